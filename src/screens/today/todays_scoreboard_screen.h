#pragma once
// The today's scoreboard (114): at the end of a day, a card for each match
// played today with the sides, the ground, the innings with the top scorer
// and best bowler, and the result or state. A card opens its scorecard.

#include <cstdint>
#include <string>

#include "app/application.h"
#include "gui/buttons.h"
#include "gui/draw_list.h"
#include "gui/lists.h"

struct CMatch;

constexpr int kScoreboardSpotCount = 10;

extern uint8_t g_scoreboardOpen;
extern CDrawList g_todaysScoreboardDrawList;
extern CWidgetBlock g_todaysScoreboardWidgets;

// The screen's widgets while it is open (null otherwise).
struct TodaysScoreboardWidgets {
    CHighlightedSpot* cards[kScoreboardSpotCount] = {};
    CHighlightedSpot* profile = nullptr;
    CDropDownListBox* filter = nullptr;
    CScrollBar* scrollBar = nullptr;
};
extern TodaysScoreboardWidgets g_todaysScoreboardUi;

void todaysScoreboardScreen_enter();
void todaysScoreboardScreen_draw();
void todaysScoreboardScreen_overlay();
void todaysScoreboardScreen_update();
void todaysScoreboardScreen_leave();

// Places card spot `card` (below 10) over a card cut off by the page's
// bottom, from its top to the list's foot. Always true: the page ends.
bool placeScoreboardHotSpot(int card, int top);
// The name a card gives one side of its match (home or away), by the
// match's competition and length: a club's, a touring side's or a country's.
std::string scoreboardSideName(const CMatch& m, int32_t side, bool home);
// The heading of a card for its match.
const char* scoreboardHeading(int32_t competition, int32_t round, int32_t state);

CScreenRecord todaysScoreboardScreenRecord();
