#pragma once
// Globals of the match-day screen that the match engine reads or writes. They
// are plain values with no SDL behind them, so the simulation library can use
// them without linking the screens.

// Index in db_matches of the match shown on the match screen.
inline int g_watchedMatch = 0;
// Index in db_matches of the match the match-day step is advancing now; a
// bowling change raises its message only when this is the watched match.
inline int g_steppedMatch = 0;
// Player indices of the bowler taken off and of the one brought on by the
// last bowling change of the watched match, with its bowling-change flag.
inline int g_bowlerOffPlayer = 0;
inline int g_bowlerOnPlayer = 0;
// The match screen's current-innings selection: an innings slot 0..3, or -1
// for every innings; the wagon-wheel list reads it.
inline int g_selectedInnings = -1;
