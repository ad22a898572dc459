// The series screen on the statistics world: a series of two countries with
// its matches, and a three-country series, checked through the draw list,
// the widgets' states and the screen's tables.
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/application.h"
#include "app/navigation_globals.h"
#include "gui/draw_list_probe.h"
#include "competitions/tour.h"
#include "competitions/match_row_texts.h"
#include "screens/scorecard/scorecard_screen.h"
#include "screens/tours/itinerary_screen.h"
#include "screens/tours/series_screen.h"
#include "stats/player_rankings.h"
#include "stats/stats_world.h"

namespace {

bool drawn(const std::string& text)
{
    for (const CDrawTextItem& item : g_seriesDrawList.texts())
        if (item.text == text)
            return true;
    return false;
}

} // namespace

class SeriesScreen : public StatsWorld {
protected:
    static constexpr int32_t kSeries = 610;

    void SetUp() override
    {
        StatsWorld::SetUp();
        db_tours.clear();
        db_countries[0].mi_testStatus = 1;
        db_countries[1].mi_testStatus = 1;
        CTour tour;
        tour.mi_id = 4;
        tour.mi_host = 1;
        tour.mi_visitor = 2;
        tour.mi_format = 2;
        tour.mi_seriesId = kSeries;
        db_tours.push_back(tour);
        CSeries series;
        series.mi_id = kSeries;
        series.mi_format = 2;
        series.mi_side1 = 1;
        series.mi_side2 = 2;
        series.mi_tourId = 4;
        series.mi_matches = 3;
        db_series.push_back(series);
        g_selectedSeries = kSeries;
        g_seriesScreenTab = 7001;
        g_seriesStatistic = 8001;
        g_selectedTour = -1;
        g_itineraryReadOnly = 0;
    }

    void TearDown() override
    {
        seriesScreen_leave();
        db_tours.clear();
        g_seriesMatchRows.clear();
        g_seriesPlayerRows.clear();
        StatsWorld::TearDown();
    }

    void addSeriesMatches(int count)
    {
        for (int i = 0; i < count; ++i) {
            CMatch& m = addMatch(700 + i, kMatchTwenty, kSeries, 1, 2);
            m.mi_state = kStateMatchOver;
        }
    }
};

TEST_F(SeriesScreen, OverviewShowsTheSidesAndTheSchedule)
{
    addSeriesMatches(3);
    seriesScreen_enter();
    EXPECT_EQ(g_seriesScreenPage, 2);
    EXPECT_EQ(g_seriesMatchRows.size(), 3u);
    EXPECT_TRUE(drawn("Westmark in Eastland"));
    EXPECT_TRUE(drawn("T20 Series"));
    EXPECT_TRUE(drawn("vs"));
    for (const CDrawTextItem& t : g_seriesDrawList.texts())
        if (t.text == "vs") {
            EXPECT_EQ(611, t.x);
            EXPECT_EQ(230, t.y);
        }
    EXPECT_TRUE(drawn("1st T20"));
    EXPECT_TRUE(drawn("3rd T20"));
    EXPECT_STREQ(g_seriesControls.header->ms_caption, "Schedule");
    EXPECT_TRUE(g_seriesControls.rows[2]->mb_visible);
    EXPECT_FALSE(g_seriesControls.rows[3]->mb_visible);
    EXPECT_FALSE(g_seriesControls.scrollBar->mb_visible);
    EXPECT_FALSE(g_seriesControls.statistics->mb_visible);
}

TEST_F(SeriesScreen, MoreThanTwelveMatchesScrollOneAtATime)
{
    addSeriesMatches(14);
    // The k-th match (from 0) starts on day k + 1 of its month.
    for (CMatch* m : db_archivedMatches)
        if (m->mi_competition == kSeries)
            m->mc_startDate.mi_day = m->mi_id - 700 + 1;
    seriesScreen_enter();
    CScrollBar& bar = *g_seriesControls.scrollBar;
    EXPECT_TRUE(bar.mb_visible);
    EXPECT_EQ(bar.mi_maximum, 2);

    // The date and the label drawn on the schedule row at y, "" for none.
    auto rowText = [](int x, int y) {
        for (const CDrawTextItem& item : g_seriesDrawList.texts())
            if (item.x == x && item.y == y)
                return item.text;
        return std::string();
    };
    // The first two rows show the matches from the scroll value on; the
    // ordinals count from the first row shown.
    auto expectRowsFrom = [&](int first) {
        for (int i = 0; i < 2; ++i) {
            const std::string date = rowText(230, 400 + 40 * i);
            char day[16];
            std::snprintf(day, sizeof day, "%02d ", first + i + 1);
            EXPECT_EQ(day, date.substr(0, date.find(' ') + 1))
                << "row " << i << " at scroll " << first << ": " << date;
        }
        EXPECT_EQ("1st T20", rowText(346, 400)) << "scroll " << first;
        EXPECT_EQ("2nd T20", rowText(346, 440)) << "scroll " << first;
    };
    expectRowsFrom(0);

    CWindow window;
    g_window = &window;
    window.mi_wheel = -1;
    seriesScreen_update();
    EXPECT_EQ(bar.mi_value, 1);
    expectRowsFrom(1);
    window.mi_wheel = -1;
    seriesScreen_update();
    window.mi_wheel = -1;
    seriesScreen_update();
    EXPECT_EQ(bar.mi_value, 2);
    expectRowsFrom(2);
    window.mi_wheel = 1;
    seriesScreen_update();
    EXPECT_EQ(bar.mi_value, 1);
    expectRowsFrom(1);
    g_window = nullptr;
}

TEST_F(SeriesScreen, PlayerStatsPageAndItsStatistics)
{
    g_seriesScreenTab = 7003;
    seriesScreen_enter();
    EXPECT_STREQ(g_seriesControls.header->ms_caption, "Player Stats");
    EXPECT_TRUE(g_seriesControls.statistics->mb_visible);
    EXPECT_TRUE(drawn("Highest Individual Scores"));
    EXPECT_TRUE(drawn("No player statistics are available to display."));
    for (CHighlightedSpot* row : g_seriesControls.rows)
        EXPECT_FALSE(row->mb_visible);

    // A row left in the table survives choosing the statistic already shown.
    g_seriesPlayerRows.resize(1);
    chooseSeriesStatistic(1);
    EXPECT_EQ(g_seriesPlayerRows.size(), 1u);
    chooseSeriesStatistic(8);
    EXPECT_EQ(g_seriesStatistic, 8008);
    EXPECT_TRUE(g_seriesPlayerRows.empty());
    EXPECT_STREQ(g_seriesControls.statistics->ms_caption, "Bowling averages");
    layoutSeriesTabs();
    EXPECT_TRUE(drawn("Bowling averages"));
    EXPECT_TRUE(drawn("BB"));
    EXPECT_TRUE(drawn("5w"));
    EXPECT_TRUE(drawn("10w"));
    // An item outside the table changes nothing.
    chooseSeriesStatistic(6);
    EXPECT_EQ(g_seriesStatistic, 8008);

    // Most boundaries: the fours and sixes under their headings.
    chooseSeriesStatistic(5);
    ASSERT_EQ(g_seriesStatistic, 8005);
    g_seriesPlayerRows.resize(1);
    g_seriesPlayerRows[0].mi_fours = 3;
    g_seriesPlayerRows[0].mi_sixes = 2;
    layoutSeriesTabs();
    const auto xOf = [](const std::string& text) {
        for (const CDrawTextItem& item : g_seriesDrawList.texts())
            if (item.text == text)
                return item.x;
        return -1;
    };
    EXPECT_NE(-1, xOf("6's"));
    EXPECT_EQ(xOf("4's"), xOf("3"));
    EXPECT_EQ(xOf("6's"), xOf("2"));
    g_seriesPlayerRows.clear();
}

TEST_F(SeriesScreen, ThreeCountrySeriesHasNoItineraryAndShowsTheRules)
{
    db_series[0].mi_format = 3;
    seriesScreen_enter();
    EXPECT_TRUE(drawn("Triangular Tournament"));
    EXPECT_TRUE(drawn("Current standings"));
    EXPECT_TRUE(drawn("NRR"));
    EXPECT_TRUE(drawn("If a bonus point is awarded, the losing team scores no points."));
    // The explanation is a block of lines 20 pixels apart.
    EXPECT_EQ("Explanation", textAtOr(g_seriesDrawList, 230, 340));
    EXPECT_EQ("If a bonus point is awarded, the losing team scores no points.", textAtOr(g_seriesDrawList, 230, 400));
    // Its heading in the heading font, its lines in the body font.
    for (const auto& [y, font] : {std::make_pair(340, 2), std::make_pair(360, 1), std::make_pair(380, 1),
                                  std::make_pair(400, 1)}) {
        const CDrawTextItem* line = textAt(g_seriesDrawList, 230, y);
        ASSERT_NE(nullptr, line) << y;
        EXPECT_EQ(font, line->font) << y;
    }
    g_seriesControls.itineraryTab->mi_state = GUI_CLICKED;
    seriesScreen_update();
    EXPECT_EQ(g_selectedTour, -1);

    // A two-country series opens its tour's itinerary, read-only.
    seriesScreen_leave();
    db_series[0].mi_format = 2;
    g_itinerarySelectedDay = 4;
    g_itinerarySelectedEvent = 2;
    seriesScreen_enter();
    g_seriesControls.itineraryTab->mi_state = GUI_CLICKED;
    seriesScreen_update();
    EXPECT_EQ(g_selectedTour, 0);
    EXPECT_EQ(g_itineraryReadOnly, 1);
    EXPECT_EQ(g_itinerarySelectedDay, -1);
    EXPECT_EQ(g_itinerarySelectedEvent, -1);
    // The same tour again: its selection is kept.
    g_itinerarySelectedDay = 4;
    g_itinerarySelectedEvent = 2;
    g_seriesControls.itineraryTab->mi_state = GUI_CLICKED;
    seriesScreen_update();
    EXPECT_EQ(g_itinerarySelectedDay, 4);
    EXPECT_EQ(g_itinerarySelectedEvent, 2);
    g_itinerarySelectedDay = -1;
    g_itinerarySelectedEvent = -1;
}

// Every statistic's columns: each heading and each value of one player's
// row under it, for a twenty-over series and for a one-day one.
TEST_F(SeriesScreen, PlayerStatsColumnsOfEveryStatistic)
{
    using Cells = std::vector<std::pair<int, std::string>>;
    CPlayerStatsRow row;
    row.mi_player = 0;
    row.mi_team = 1;
    row.mi_matches = 7;
    row.mi_innings = 9;
    row.mi_notOuts = 1;
    row.mi_runs = 400;
    row.mi_wickets = 12;
    row.mi_highScore = 120;
    row.mb_highScoreNotOut = 1;
    row.mi_fifties = 2;
    row.mi_hundreds = 3;
    row.mi_fours = 44;
    row.mi_sixes = 6;
    row.mi_balls = 125;
    row.mi_maidens = 4;
    row.mi_runsConceded = 300;
    row.mi_bestWickets = 5;
    row.mi_bestRuns = 40;
    row.mi_fiveWickets = 8;
    row.mi_tenWickets = 5;
    const Cells score = {{230, "Player"}, {370, "Match"}, {780, "Date"}};
    const Cells batting = {{230, "Name"}, {440, "Team"}, {600, "M"},  {650, "I"},  {700, "NO"},
                           {750, "Runs"}, {800, "HS"},   {850, "Ave"}, {900, "50"}, {950, "100"}};
    const Cells battingRow = {{600, "7"}, {650, "9"}, {700, "1"}, {750, "400"}, {800, "120*"},
                              {850, "50.00"}, {900, "2"}, {950, "3"}};
    const struct {
        int item;
        int format;  // the series': 1 one-day, 2 twenty-over
        Cells heads;
        Cells cells;
    } cases[] = {
        {1, 2, {{930, "Score"}}, {{930, "400"}}},
        {2, 2, {{930, "Figures"}}, {{930, "12/400"}}},
        {3, 2, {{930, "4's"}}, {{930, "400"}}},
        {4, 2, {{930, "6's"}}, {{930, "400"}}},
        {5, 2, {{230, "Player"}, {370, "Match"}, {710, "Date"}, {850, "4's"}, {900, "6's"}, {950, "Total"}},
         {{850, "44"}, {900, "6"}, {950, "400"}}},
        {7, 2, batting, battingRow},
        {9, 2, batting, battingRow},
        {8, 2, {{230, "Name"}, {440, "Team"}, {570, "O"}, {650, "M"}, {700, "R"}, {750, "W"}, {800, "BB"},
                {850, "Ave"}, {900, "5w"}, {950, "10w"}},
         {{570, "20.5"}, {650, "4"}, {700, "300"}, {750, "12"}, {800, "5-40"}, {850, "25.00"}, {900, "8"},
          {950, "5"}}},
        {10, 2, {{570, "O"}, {900, "5w"}, {950, "10w"}}, {{570, "20.5"}, {900, "8"}, {950, "5"}}},
        // One-day kinds: four-wicket innings (kept in the fours' field)
        // and five-wicket ones.
        {8, 1, {{900, "4w"}, {950, "5w"}}, {{900, "44"}, {950, "8"}}},
        {8, 3, {{900, "4w"}, {950, "5w"}}, {{900, "44"}, {950, "8"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        SCOPED_TRACE(c.format);
        seriesScreen_leave();
        db_series.back().mi_format = c.format;
        g_seriesScreenTab = 7003;
        seriesScreen_enter();
        chooseSeriesStatistic(c.item);
        g_seriesPlayerRows.assign(1, row);
        layoutSeriesTabs();
        for (const auto& [x, text] : c.item <= 4 ? score : Cells{})
            EXPECT_EQ(text, textAtOr(g_seriesDrawList, x, 200)) << x;
        for (const auto& [x, text] : c.heads)
            EXPECT_EQ(text, textAtOr(g_seriesDrawList, x, 200)) << x;
        for (const auto& [x, text] : c.cells)
            EXPECT_EQ(text, textAtOr(g_seriesDrawList, x, 220)) << x;
        // Heads and cells in the small font, the title in the larger one.
        for (const CDrawTextItem& t : g_seriesDrawList.texts()) {
            if (t.y == 200 || t.y == 220) {
                EXPECT_EQ(1, t.font) << t.x << "," << t.y << " " << t.text;
            }
            if (t.y == 170) {
                EXPECT_EQ(230, t.x);
                EXPECT_EQ(2, t.font);
            }
        }
        g_seriesPlayerRows.clear();
    }
}

// The series' kind under its title and the word of its matches, by format
// and by the side ids on both sides of 99 and of 199, and by status.
TEST_F(SeriesScreen, KindAndMatchWordBySidesAndStatus)
{
    addSeriesMatches(1);
    const struct {
        int32_t format;
        int32_t side2;
        int32_t odiStatus;  // of the first side
        const char* kind;
        const char* first;
    } cases[] = {
        {0, 2, 0, "Test Series", "1st Test"},
        {0, 99, 0, "First Class Series", "1st Test"},
        {0, 100, 0, "First Class Series", "1st Match"},
        {0, 199, 0, "First Class Series", "1st Match"},
        {0, 200, 0, "Youth Test Series", "1st Match"},
        {1, 2, 0, "ODI Series", "1st ODI"},
        {1, 2, 4, "ODI Series", "1st ODI"},
        {1, 2, 5, "Limited Overs Series", "1st ODI"},
        {1, 99, 0, "ODI Series", "1st ODI"},
        {1, 100, 0, "Limited Overs Series", "1st Match"},
        {1, 199, 0, "Limited Overs Series", "1st Match"},
        {1, 200, 0, "Youth ODI Series", "1st Match"},
        {2, 100, 0, "T20 Series", "1st T20"},
        {2, 200, 0, "T20 Series", "1st T20"},
    };
    const int32_t savedStatus = db_countries[0].mi_odiStatus;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.format) + " vs " + std::to_string(c.side2));
        seriesScreen_leave();
        db_series.back().mi_format = c.format;
        db_series.back().mi_side2 = c.side2;
        db_countries[0].mi_odiStatus = c.odiStatus;
        g_seriesScreenTab = 7001;
        seriesScreen_enter();
        EXPECT_EQ(c.kind, textAtOr(g_seriesDrawList, 512, 53));
        EXPECT_EQ(c.first, textAtOr(g_seriesDrawList, 346, 400));
    }
    db_countries[0].mi_odiStatus = savedStatus;
    // The same tests hold for the first side's id and the second side's status.
    const struct {
        int32_t side1, odiStatus2;
        const char* kind;
    } others[] = {{99, 0, "ODI Series"}, {100, 0, "Limited Overs Series"}, {1, 4, "ODI Series"},
                  {1, 5, "Limited Overs Series"}};
    const int32_t savedSide1 = db_series.back().mi_side1;
    const int32_t savedStatus2 = db_countries[1].mi_odiStatus;
    for (const auto& c : others) {
        SCOPED_TRACE(std::to_string(c.side1) + " status " + std::to_string(c.odiStatus2));
        seriesScreen_leave();
        db_series.back().mi_format = 1;
        db_series.back().mi_side1 = c.side1;
        db_series.back().mi_side2 = 2;
        db_countries[0].mi_odiStatus = 0;
        db_countries[1].mi_odiStatus = c.odiStatus2;
        g_seriesScreenTab = 7001;
        seriesScreen_enter();
        EXPECT_EQ(c.kind, textAtOr(g_seriesDrawList, 512, 53));
    }
    db_series.back().mi_side1 = savedSide1;
    db_countries[0].mi_odiStatus = savedStatus;
    db_countries[1].mi_odiStatus = savedStatus2;
    // One Test country short of Test status: a first-class series.
    seriesScreen_leave();
    db_series.back().mi_format = 0;
    db_series.back().mi_side2 = 2;
    db_countries[1].mi_testStatus = 0;
    seriesScreen_enter();
    EXPECT_EQ("First Class Series", textAtOr(g_seriesDrawList, 512, 53));
}

// Every widget of the screen: place, size, caption and hint; the statistics
// drop-down's items in their order; the row areas of each page.
TEST_F(SeriesScreen, WidgetsInTheirPlacesOnBothPages)
{
    addSeriesMatches(2);
    seriesScreen_enter();
    const CSeriesWidgets& c = g_seriesControls;
    const struct {
        const CGUIObject* widget;
        int x, y, w, h;
        const char* caption;
        const char* hint;
    } widgets[] = {
        {c.header, 209, 100, 808, 30, "Schedule", nullptr},
        {c.itineraryTab, 220, 130, 150, 23, "Itinerary", "View itinerary"},
        {c.overviewTab, 380, 130, 200, 23, "Overview and Schedule", "View series overview"},
        {c.statsTab, 590, 130, 150, 23, "Player Stats", "View series player statistics"},
        {c.logos[0], 311, 170, 200, 115, nullptr, nullptr},
        {c.logos[1], 711, 170, 200, 115, nullptr, nullptr},
        {c.scrollBar, 1002, 388, 18, 500, nullptr, nullptr},
        {c.statistics, 780, 165, 220, 25, "Highest Batting Score", nullptr},
    };
    for (const auto& w : widgets) {
        ASSERT_NE(nullptr, w.widget);
        SCOPED_TRACE(w.caption ? w.caption : "");
        EXPECT_EQ((std::vector<int>{w.x, w.y, w.w, w.h}),
                  (std::vector<int>{w.widget->mi_x, w.widget->mi_y, w.widget->mi_w, w.widget->mi_h}));
        if (w.caption) {
            EXPECT_STREQ(w.caption, w.widget->ms_caption);
        }
        if (w.hint) {
            EXPECT_STREQ(w.hint, w.widget->ms_hint);
        }
    }
    EXPECT_TRUE(c.logos[0]->mb_visible);
    EXPECT_TRUE(c.logos[1]->mb_visible);
    EXPECT_EQ(0, c.scrollBar->mb_horizontal);
    EXPECT_EQ(0, c.scrollBar->mi_maximum);

    const std::vector<std::pair<int, std::string>> items = {
        {1, "Highest Batting Score"}, {2, "Best Bowling"},
        {3, "Most fours in an innings"}, {4, "Most sixes in an innings"},
        {5, "Most boundaries in an innings"}, {7, "Batting averages"},
        {9, "Most runs"}, {8, "Bowling averages"}, {10, "Most wickets"}};
    std::vector<std::pair<int, std::string>> listed;
    for (const CListItem& item : c.statistics->mv_items)
        listed.emplace_back(item.mi_id, item.ms_text);
    EXPECT_EQ(items, listed);
    // Each control once in the screen's block.
    std::vector<const CGUIObject*> expected = {c.header, c.itineraryTab, c.overviewTab, c.statsTab,
                                               c.logos[0], c.logos[1], c.scrollBar, c.statistics};
    for (const CHighlightedSpot* row : c.rows)
        expected.push_back(row);
    std::vector<const CGUIObject*> block(g_seriesWidgets.mvp_widgets.begin(), g_seriesWidgets.mvp_widgets.end());
    std::sort(expected.begin(), expected.end());
    std::sort(block.begin(), block.end());
    EXPECT_EQ(expected, block);

    // The schedule's twelve row areas, 40 pixels apart; those without a
    // match are hidden and disabled, the rest beyond twelve always so.
    for (int i = 0; i < 25; ++i) {
        SCOPED_TRACE(i);
        const CHighlightedSpot& row = *c.rows[i];
        if (i < 12) {
            EXPECT_EQ((std::vector<int>{230, 388 + 40 * i, 770, 39}),
                      (std::vector<int>{row.mi_x, row.mi_y, row.mi_w, row.mi_h}));
        }
        EXPECT_EQ(i < 2, row.mb_visible != 0);
        EXPECT_EQ(i >= 2, row.mb_disabled != 0);
    }

    // The player page: rows 20 pixels apart, one per player row, no logos.
    g_seriesPlayerRows.resize(3);
    c.statsTab->mi_state = GUI_CLICKED;
    seriesScreen_update();
    EXPECT_EQ(7003, g_seriesScreenTab);
    EXPECT_STREQ("Player Stats", c.header->ms_caption);
    EXPECT_TRUE(c.statistics->mb_visible);
    EXPECT_FALSE(c.logos[0]->mb_visible);
    EXPECT_FALSE(c.logos[1]->mb_visible);
    for (int i = 0; i < 25; ++i) {
        SCOPED_TRACE(i);
        const CHighlightedSpot& row = *c.rows[i];
        EXPECT_EQ((std::vector<int>{230, 218 + 20 * i, 770, 19}),
                  (std::vector<int>{row.mi_x, row.mi_y, row.mi_w, row.mi_h}));
        EXPECT_EQ(i < 3, row.mb_visible != 0);
        EXPECT_EQ(i >= 3, row.mb_disabled != 0);
    }
    c.overviewTab->mi_state = GUI_CLICKED;
    seriesScreen_update();
    EXPECT_EQ(7001, g_seriesScreenTab);
    EXPECT_STREQ("Schedule", c.header->ms_caption);
    EXPECT_FALSE(c.statistics->mb_visible);
    EXPECT_TRUE(c.logos[0]->mb_visible);
    // The logos back where they were: the player page moved only its rows.
    for (int s = 0; s < 2; ++s) {
        const CGUIObject& logo = *c.logos[s];
        EXPECT_EQ((std::vector<int>{311 + 400 * s, 170, 200, 115}),
                  (std::vector<int>{logo.mi_x, logo.mi_y, logo.mi_w, logo.mi_h}))
            << s;
    }
    g_seriesPlayerRows.clear();
}

// The overview page item by item: the sides, their logos, the state of the
// series, the schedule's heads and each match row on its panel.
TEST_F(SeriesScreen, OverviewItemsInTheirPlaces)
{
    addSeriesMatches(5);
    seriesScreen_enter();
    const CDrawList& list = g_seriesDrawList;
    const struct {
        int x, y, font, alignment;
        std::string text;
    } texts[] = {
        {512, 15, 4, ALIGN_CENTRE, "Westmark in Eastland"},
        {512, 53, 2, ALIGN_CENTRE, "T20 Series"},
        {411, 180, 2, ALIGN_CENTRE, "Eastland"},
        {611, 230, 4, ALIGN_CENTRE, "vs"},
        {811, 180, 2, ALIGN_CENTRE, "Westmark"},
        {611, 675, 2, ALIGN_CENTRE, db_series.back().stateText()},
        {230, 370, 1, ALIGN_LEFT, "Date"},
        {346, 370, 1, ALIGN_LEFT, "Match"},
        {430, 370, 1, ALIGN_LEFT, "Venue"},
        {650, 370, 1, ALIGN_LEFT, "Result"},
        {346, 400, 1, ALIGN_LEFT, "1st T20"},
        {346, 440, 1, ALIGN_LEFT, "2nd T20"},
        {346, 480, 1, ALIGN_LEFT, "3rd T20"},
        {346, 520, 1, ALIGN_LEFT, "4th T20"},
        {346, 560, 1, ALIGN_LEFT, "5th T20"},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.text);
        const CDrawTextItem* item = textAt(list, t.x, t.y);
        ASSERT_NE(nullptr, item);
        EXPECT_EQ(t.text, item->text);
        EXPECT_EQ(t.font, item->font);
        EXPECT_EQ(t.alignment, item->alignment);
    }
    // Each match row: its date, ground and result in their columns, on a
    // panel around the row.
    ASSERT_EQ(5u, g_seriesMatchRows.size());
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const int y = 400 + 40 * i;
        const CStatsRow& row = g_seriesMatchRows[static_cast<size_t>(i)];
        EXPECT_EQ(matchRowDateText(row), textAtOr(list, 230, y));
        EXPECT_EQ(matchRowGroundText(row), textAtOr(list, 430, y));
        EXPECT_EQ(matchRowResultText(row), textAtOr(list, 650, y));
        bool panel = false;
        for (const CDrawRectItem& r : list.shapes())
            panel = panel || (r.isPanel == 1 && r.x1 == 225 && r.y1 == y - 8 && r.x2 == 1000 && r.y2 == y + 27);
        EXPECT_TRUE(panel);
    }
    EXPECT_EQ(nullptr, textAt(list, 346, 600));
    // The schedule is written in the small font.
    for (const CDrawTextItem& t : list.texts())
        if (t.y >= 370 && t.y < 675) {
            EXPECT_EQ(1, t.font) << t.x << "," << t.y << " " << t.text;
        }
    bool background = false;
    for (const CDrawRectItem& r : list.shapes())
        background = background || (r.isPanel == 1 && r.x1 == 209 && r.y1 == 165 && r.x2 == 1017 && r.y2 == 700);
    EXPECT_TRUE(background);
    // With the date shown: the date and the clock in the corner.
    {
        CApplication application;
        application.mb_showDate = 1;
        CApplication* const saved = g_application;
        g_application = &application;
        seriesScreen_draw();
        g_application = saved;
        EXPECT_EQ(std::string(g_cricket->mo_date.toText()), textAtOr(g_seriesDrawList, 13, 14));
        EXPECT_EQ(std::string(g_cricket->mo_date.timeText()), textAtOr(g_seriesDrawList, 13, 34));
        for (const CDrawTextItem& t : g_seriesDrawList.texts())
            if (t.x == 13) {
                EXPECT_EQ(1, t.font);
                EXPECT_EQ(ALIGN_LEFT, t.alignment);
            }
    }

    // The three-country standings heads along y 170.
    seriesScreen_leave();
    db_series.back().mi_format = 3;
    seriesScreen_enter();
    const std::vector<std::pair<int, std::string>> heads = {
        {230, "Team"}, {500, "Plyd"}, {560, "Won"}, {620, "Lost"}, {680, "NR"},
        {740, "Tied"}, {800, "Bon"}, {860, "Pts"}, {920, "NRR"}};
    for (const auto& [x, text] : heads)
        EXPECT_EQ(text, textAtOr(g_seriesDrawList, x, 170)) << x;
    EXPECT_EQ("Current standings", textAtOr(g_seriesDrawList, 230, 150));
    EXPECT_EQ("1st ", textAtOr(g_seriesDrawList, 346, 400));
}

// A click on a logo opens that side's selection page; a click on a
// schedule row opens the scorecard of the match shown there, finished or in
// progress, counting from the scroll value; a click on a player row opens
// that player, and rows beyond the table do nothing.
TEST_F(SeriesScreen, ClicksOpenTheSidesTheScorecardsAndThePlayers)
{
    CMatch* const savedMatch = g_scorecardMatch;
    const int savedKind = g_scorecardListKind;
    const int savedIndex = g_scorecardListIndex;
    const int32_t savedCountry = g_selectedCountry;
    const int32_t savedPage = g_countryScreenPage;
    const int32_t savedPlayer = g_selectedPlayer;
    addMatch(650, kMatchTwenty, 499, 1, 2);  // another competition's, first in the archive
    addSeriesMatches(13);
    CMatch& live = addMatch(720, kMatchTwenty, kSeries, 1, 2, 0, false);
    live.mi_state = 1;
    seriesScreen_enter();
    ASSERT_EQ(14u, g_seriesMatchRows.size());
    CSeriesWidgets& c = g_seriesControls;

    for (int s = 0; s < 2; ++s) {
        g_selectedCountry = -1;
        g_countryScreenPage = 0;
        c.logos[s]->mi_state = GUI_CLICKED;
        seriesScreen_update();
        EXPECT_EQ(s == 0 ? 1 : 2, g_selectedCountry) << s;
        EXPECT_EQ(5504, g_countryScreenPage) << s;
    }

    // Which match each row holds, by id.
    auto clickRow = [&](int i) {
        g_scorecardMatch = nullptr;
        c.rows[i]->mi_state = GUI_CLICKED;
        seriesScreen_update();
        return g_scorecardMatch ? g_scorecardMatch->mi_id : -1;
    };
    const int32_t second = g_seriesMatchRows[1].mi_matchId;
    EXPECT_EQ(second, clickRow(1));
    EXPECT_EQ(1, g_scorecardListKind);
    EXPECT_EQ(db_archivedMatches[static_cast<size_t>(g_scorecardListIndex)]->mi_id, second);
    c.scrollBar->mi_value = 2;
    const int32_t last = g_seriesMatchRows[13].mi_matchId;
    EXPECT_EQ(last, clickRow(11));
    EXPECT_EQ(720, last);
    EXPECT_EQ(2, g_scorecardListKind);
    EXPECT_EQ(0, g_scorecardListIndex);
    EXPECT_EQ(g_seriesMatchRows[3].mi_matchId, clickRow(1));

    // The player page.
    c.statsTab->mi_state = GUI_CLICKED;
    seriesScreen_update();
    g_seriesPlayerRows.resize(2);
    g_seriesPlayerRows[0].mi_player = 7;
    g_seriesPlayerRows[1].mi_player = 12;
    layoutSeriesTabs();
    g_selectedPlayer = -1;
    c.rows[1]->mi_state = GUI_CLICKED;
    seriesScreen_update();
    EXPECT_EQ(12, g_selectedPlayer);
    g_selectedPlayer = -1;
    c.rows[2]->mi_state = GUI_CLICKED;
    seriesScreen_update();
    EXPECT_EQ(-1, g_selectedPlayer);
    // The logo areas do nothing on this page.
    g_selectedCountry = -1;
    c.logos[0]->mi_state = GUI_CLICKED;
    seriesScreen_update();
    EXPECT_EQ(-1, g_selectedCountry);

    g_seriesPlayerRows.clear();
    g_scorecardMatch = savedMatch;
    g_scorecardListKind = savedKind;
    g_scorecardListIndex = savedIndex;
    g_selectedCountry = savedCountry;
    g_countryScreenPage = savedPage;
    g_selectedPlayer = savedPlayer;
}

// A player row of each kind of statistic: its panel and the
// texts that name the player, the match or the side, 20 pixels a row.
TEST_F(SeriesScreen, PlayerRowsNameThePlayerTheMatchAndTheSide)
{
    CMatch& m = addMatch(700, kMatchTwenty, kSeries, 1, 2);
    m.mi_state = kStateMatchOver;
    g_seriesScreenTab = 7003;
    seriesScreen_enter();
    CPlayerStatsRow row;
    row.mi_player = 3;
    row.mi_team = 1;
    row.mi_matchId = 700;
    const struct {
        int item;
        std::vector<int> nameX, groundX, dateX, teamX;
    } cases[] = {
        {1, {230}, {370}, {780}, {}},
        {5, {230}, {370}, {710}, {}},
        {7, {230}, {}, {}, {440}},
        {10, {230}, {}, {}, {440}},
    };
    for (const auto& cs : cases) {
        SCOPED_TRACE(cs.item);
        chooseSeriesStatistic(cs.item);
        g_seriesPlayerRows.assign(2, row);
        g_seriesPlayerRows[1].mi_player = 4;
        layoutSeriesTabs();
        const CDrawList& list = g_seriesDrawList;
        for (int r = 0; r < 2; ++r) {
            SCOPED_TRACE(r);
            const int y = 220 + 20 * r;
            const CPlayerStatsRow& shown = g_seriesPlayerRows[static_cast<size_t>(r)];
            for (int x : cs.nameX)
                EXPECT_EQ(shown.playerName(), textAtOr(list, x, y));
            for (int x : cs.groundX)
                EXPECT_EQ(shown.groundName(), textAtOr(list, x, y));
            for (int x : cs.dateX)
                EXPECT_EQ(shown.matchDate(), textAtOr(list, x, y));
            for (int x : cs.teamX)
                EXPECT_EQ(shown.teamName(), textAtOr(list, x, y));
            bool panel = false;
            for (const CDrawRectItem& rect : list.shapes())
                panel = panel || (rect.isPanel == 1 && rect.x1 == 205 && rect.y1 == y && rect.x2 == 1000 &&
                                  rect.y2 == y + 19);
            EXPECT_TRUE(panel);
        }
        EXPECT_EQ(nullptr, textAt(list, 230, 260));
    }
    g_seriesPlayerRows.clear();
}

// The wheel leaves the schedule alone while the bar is being dragged, and
// moves it again once the button is up or away from the bar.
TEST_F(SeriesScreen, TheWheelWaitsWhileTheBarIsDragged)
{
    addSeriesMatches(14);
    seriesScreen_enter();
    CScrollBar& bar = *g_seriesControls.scrollBar;
    ASSERT_TRUE(bar.mb_visible);
    CWindow window;
    g_window = &window;
    window.mb_leftButton = 1;
    window.mi_mouseX = bar.mi_x + bar.mi_w / 2;
    window.mi_mouseY = bar.mi_y + bar.mi_h / 2;
    window.mi_wheel = -1;
    seriesScreen_update();
    EXPECT_EQ(0, bar.mi_value);
    // The button held elsewhere: the wheel works.
    window.mi_mouseX = 300;
    window.mi_wheel = -1;
    seriesScreen_update();
    EXPECT_EQ(1, bar.mi_value);
    window.mb_leftButton = 0;
    window.mi_mouseX = bar.mi_x + bar.mi_w / 2;
    window.mi_wheel = -1;
    seriesScreen_update();
    EXPECT_EQ(2, bar.mi_value);
    g_window = nullptr;
}

// "Most runs" and "Most wickets" picked from the drop-down each run their own
// query over the series' scorecards: the run-scorers by runs under the
// batting heads, the wicket-takers by wickets under the bowling ones.
TEST_F(SeriesScreen, MostRunsAndMostWicketsListTheirOwnLeaders)
{
    CMatch& m = addMatch(700, kMatchTwenty, kSeries, 1, 2);
    m.mi_state = kStateMatchOver;
    bat(m.mc_innings[0].mc_batting[0], kHowOutBowled, 10, 5);  // player 0: 30
    bat(m.mc_innings[0].mc_batting[1], -1, 20, 10, 3);         // player 1: 78
    bat(m.mc_innings[1].mc_batting[0], kHowOutBowled, 2);      // player 11: 2
    bowl(m.mc_innings[0].mc_bowling[0], 24, 1, 40);            // player 11
    bowl(m.mc_innings[1].mc_bowling[3], 24, 4, 18);            // player 3
    g_seriesScreenTab = 7003;
    seriesScreen_enter();
    CDropDownListBox& statistics = *g_seriesControls.statistics;
    const struct {
        int item;
        std::vector<int32_t> players;
        int x;  // the column of the ordering figure
        std::vector<std::string> figures;
    } cases[] = {
        {9, {1, 0, 11}, 750, {"78", "30", "2"}},
        {10, {3, 11}, 750, {"4", "1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        statistics.selectById(c.item);
        statistics.mi_mode = DROPDOWN_PICKED;
        seriesScreen_update();
        ASSERT_GE(g_seriesPlayerRows.size(), c.players.size());
        for (size_t r = 0; r < c.players.size(); ++r) {
            EXPECT_EQ(c.players[r], g_seriesPlayerRows[r].mi_player) << "row " << r;
            EXPECT_EQ(c.figures[r], textAtOr(g_seriesDrawList, c.x, 220 + 20 * static_cast<int>(r))) << "row " << r;
        }
    }
}
