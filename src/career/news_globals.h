#pragma once
// Globals of the news screen that the database reset sets back. They are
// plain values with no SDL behind them, so the simulation library can use
// them without linking the screens.

// Index of the message shown on the news screen, -1 none.
inline int g_shownNewsMessage = -1;
// The news screen's selection.
inline int g_newsScreenSelection = 0;
