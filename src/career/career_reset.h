#pragma once
// The career-level state of the simulation outside the world tables: the day
// loop's cursors and flags, the match day's watched match and message queue,
// the news selections and counters, the player-action dialogs' subjects.
// A new game and every load start from it, so that nothing of an earlier
// career in the same run reaches the next one.

// Puts every such global back to its value at program start.
void resetCareerGlobals();
