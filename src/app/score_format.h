#pragma once
// The "Australian Score Format?" option of the match day, read wherever a
// score of runs and wickets is written.

// True when scores are written wickets first.
bool australianScoreFormat();
