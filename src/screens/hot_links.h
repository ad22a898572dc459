#pragma once
// Links in hot-linked texts: a click stores the link, and the screen that
// owns the text follows it at the end of its own update through the one
// dispatcher below.
//
// Link types: 1 player (index), 2 club, 3 international side, 4 staff
// member, 5 competition, tournament or series, 6 match, 7 ground, 10 a
// screen (5116: the Job Settings page of the user's own coach), 11 a records
// table (store number * 1000 + table id).

#include <cstdint>

extern int32_t g_hotLinkType;
extern int32_t g_hotLinkValue;
extern uint8_t g_hotLinkPending;

// The click callback of a hot-linked text: stores the link and raises
// g_hotLinkPending.
void onHotLinkClicked(int type, int value);
// Opens the screen of the stored link, with its selection set. A link that
// names no record, or whose screen is not there, does nothing. The caller
// clears g_hotLinkPending first.
void followHotLink();
