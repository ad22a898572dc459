#pragma once
// The series screen (127): one series between two international sides, or a
// three-country series, on two pages: the overview with its schedule and
// results, and the leading players under nine statistics. A third tab opens
// the tour's itinerary for viewing.

#include <cstdint>
#include <vector>

#include "app/application.h"
#include "gui/buttons.h"
#include "gui/draw_list.h"
#include "gui/lists.h"
#include "stats/stats_query.h"

class CSkinSet;
struct CSeries;

// The series' kind as entered: 0 Test, 1 one-day, 2 twenty-over, 3 three-country.
// (g_selectedSeries, g_seriesScreenPage and g_seriesScreenTab live in
// app/navigation_globals.h.)
extern int32_t g_seriesStatistic;  // 8001 .. 8010
extern std::vector<CStatsRow> g_seriesMatchRows;
extern std::vector<CPlayerStatsRow> g_seriesPlayerRows;
extern CDrawList g_seriesDrawList;
extern CWidgetBlock g_seriesWidgets;

struct CSeriesWidgets {
    CHeader* header = nullptr;
    CButton* itineraryTab = nullptr;
    CButton* overviewTab = nullptr;
    CButton* statsTab = nullptr;
    CHighlightedSpot* rows[25] = {};
    CHighlightedSpot* logos[2] = {};
    CDropDownListBox* statistics = nullptr;
    CScrollBar* scrollBar = nullptr;
};
extern CSeriesWidgets g_seriesControls;

CScreenRecord seriesScreenRecord(CSkinSet* skin, CWidgetBlock* navigationPanel);

// The series shown, or null when no series has the id.
const CSeries* seriesShown();
// The statistics query kind and page title of a statistic (0 and null for
// one outside the table).
int32_t seriesStatisticQueryKind(int32_t statistic);
const char* seriesStatisticTitle(int32_t statistic);
void buildSeriesMatchRows();
void buildSeriesPlayerRows();
// A choice in the statistics drop-down: its item id (1..10).
void chooseSeriesStatistic(int32_t item);

void seriesScreen_enter();
void layoutSeriesTabs();
void seriesScreen_update();
void seriesScreen_draw();
void seriesScreen_overlay();
void seriesScreen_leave();
