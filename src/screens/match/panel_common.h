#pragma once
// Shared helpers of the match screen's panels: the checked look-ups of
// players, lines and grounds, the colour and font codes, and the short ways
// of adding items to the screen's draw lists.

#include <cstdint>

#include "data/places.h"
#include "data/tables.h"
#include "gui/draw_list.h"
#include "gui/sprite.h"
#include "match/match.h"
#include "people/player.h"
#include "screens/match/match_panel_state.h"

namespace panels {

// Text colour codes.
constexpr int kWhite = 2;
constexpr int kHeading = 4;       // yellow headings
constexpr int kGrey = 6;
constexpr int kYellow = 7;
constexpr int kOlive = 8;
constexpr int kDimGrey = 9;
constexpr int kLightGrey = 10;
constexpr int kNotOut = 21;
// Fill colour codes.
constexpr int kFillBlack = 5;
constexpr int kFillDarkRed = 11;
constexpr int kFillDarkBlue = 12;
constexpr int kFillRed = 14;
constexpr int kFillBlue = 15;
constexpr int kFillNavy = 16;
constexpr int kFillGreen = 18;
constexpr int kFillDeepRed = 22;

// Text alignments.
constexpr int kLeft = 1;
constexpr int kRight = 2;
constexpr int kCentre = 3;

// The player of an index read from the match: a bad index is logged and
// player 0 is used; with no players at all a blank player stands in.
const CPlayer& playerOf(int32_t index);

// The batting line at a batting position of an innings (through its batting
// order); null for a position or line outside 0..10.
const CBattingRecord* lineAtPosition(const CInnings& innings, int32_t position);
// The batting line's slot at a batting position, -1 when there is none.
int32_t slotAtPosition(const CInnings& innings, int32_t position);

// The ground of the match, or null when the grounds table is empty.
const CGround* groundOf(const CMatch& match);


// The celebration mark of a ball's stored replay, else its chance mark;
// nothing for a replay index outside the match's ball records.
void drawReplayMark(const CMatch& m, int32_t replay, int x, int y);

// The ways of adding to the screen's lists.
inline CDrawList& list() { return g_matchDrawLists; }
// A translucent (darkening) panel.
inline void darkPanel(int x1, int y1, int x2, int y2) { g_matchDrawLists.addRect(1, x1, y1, x2, y2, 0, -1); }
// A filled rectangle in a fill colour.
inline void filled(int x1, int y1, int x2, int y2, int colour) { g_matchDrawLists.addRect(0, x1, y1, x2, y2, colour, -1); }
// A numbered picture in the front layer.
inline void frontPicture(int picture, int x, int y) { g_matchDrawLists.addSprite(spriteAt(picture), x, y); }

}  // namespace panels
