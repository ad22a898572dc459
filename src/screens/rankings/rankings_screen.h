#pragma once
// The player rankings screen (id 109): the international batting or bowling
// rankings of Tests, ODIs or T20 internationals, twenty rows at a time with
// rank, flag, name, country, rating, best rating and the movement since the
// previous ranking. A row opens the player's profile.

#include <cstdint>
#include <vector>

#include "app/application.h"
#include "gui/buttons.h"
#include "gui/draw_list.h"
#include "gui/lists.h"

struct CPlayerRanking;

extern int32_t g_rankingsDiscipline;  // 5501 batting, 5502 bowling
extern int32_t g_rankingsFormat;      // 1 Tests, 2 ODIs, 3 T20s
extern CDrawList g_rankingsDrawList;
extern CWidgetBlock g_rankingsWidgets;
// The table's entries in the order shown (indices into the table).
extern std::vector<int> g_rankingsOrder;

extern CButton* g_rankingsBattingButton;
extern CButton* g_rankingsBowlingButton;
extern CDropDownListBox* g_rankingsFormatChooser;
constexpr int kRankingsRowSpots = 20;
extern CHighlightedSpot* g_rankingsRowSpots[kRankingsRowSpots];
extern CScrollBar* g_rankingsScrollBar;
extern CHeader* g_rankingsTitle;

// The table of the format (1 Tests, 2 ODIs, 3 T20s), null for another.
std::vector<CPlayerRanking>* rankingsTable(int32_t format);

void rankingsScreen_enter();
void rankingsScreen_leave();
void rankingsScreen_update();
void rankingsScreen_draw();
void rankingsScreen_overlay();
void drawRankingsTitle();
void drawRankingsRows(const std::vector<CPlayerRanking>& table, bool batting, int first);

CScreenRecord rankingsScreenRecord();
