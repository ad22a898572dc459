/*
 * Shows one series on screen 127, with a schedule tab (7001) and a player statistics tab (7003).
 * On enter it fills g_seriesMatchRows and g_seriesPlayerRows through the match and player-stat
 * queries, filtered to g_selectedSeries, then creates the widgets in g_seriesWidgets.
 * layoutSeriesTabs shows, hides and places the shared row spots for the current tab and redraws.
 * The update turns clicks into tab switches, scrolling, a statistic change or a jump to another
 * screen. The draw rebuilds g_seriesDrawList from scratch each time, and the overlay paints it
 * under the widgets; leave deletes every widget made on enter.
 */
#include "screens/tours/series_screen.h"

#include <algorithm>
#include <cstdio>

#include "app/navigation_globals.h"
#include "app/screen_registry.h"
#include "world/cricket.h"
#include "competitions/match_row_texts.h"
#include "competitions/tour.h"
#include "data/helpers.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "gui/lists.h"
#include "gui/skin.h"
#include "gui/sprite.h"
#include "people/country.h"
#include "screens/career_panels.h"
#include "screens/scorecard/scorecard_screen.h"
#include "screens/tours/itinerary_screen.h"
#include "stats/averages.h"
#include "stats/player_rankings.h"

// Id of the statistic listed on the stats tab, one of the kStatistics ids; unknown ids give no
// query, no title and no rows.
int32_t g_seriesStatistic = 8001;
std::vector<CStatsRow> g_seriesMatchRows;
std::vector<CPlayerStatsRow> g_seriesPlayerRows;
// Text and shapes of the screen, cleared and refilled by each seriesScreen_draw, painted by the
// overlay.
CDrawList g_seriesDrawList;
CWidgetBlock g_seriesWidgets;
CSeriesWidgets g_seriesControls;

namespace {

// Colour index passed to every addText of this screen.
constexpr int kWhite = 2;
// Schedule rows visible at once; more matches than this brings in the scroll bar.
constexpr int kScheduleRows = 12;
// Row spots created; the stats tab uses them all, the schedule tab only the first kScheduleRows.
constexpr int kPlayerRows = 25;
// Cap on the player rows kept, so on the stats tab spots 20 to 24 are never shown.
constexpr int kPlayerLimit = 20;

// Ties a drop-down item id to a statistic id, the query that fills it, its drop-down text and its
// heading.
struct Statistic {
    int32_t item;
    int32_t statistic;
    int32_t queryKind;
    const char* itemText;
    const char* title;
};

// In the drop-down's order.
const Statistic kStatistics[] = {
    {1, 8001, kQueryHighestScores, "Highest Batting Score", "Highest Individual Scores"},
    {2, 8002, kQueryBestBowling, "Best Bowling", "Best Bowling"},
    {3, 8003, kQueryMostFours, "Most fours in an innings", "Most fours in an innings"},
    {4, 8004, kQueryMostSixes, "Most sixes in an innings", "Most sixes in an innings"},
    {5, 8005, kQueryMostBoundaries, "Most boundaries in an innings", "Most boundaries in an innings"},
    {7, 8007, kQueryBattingAverages, "Batting averages", "Batting averages"},
    {9, 8009, kQueryMostRuns, "Most runs", "Most runs"},
    {8, 8008, kQueryBowlingAverages, "Bowling averages", "Bowling averages"},
    {10, 8010, kQueryMostWickets, "Most wickets", "Most wickets"},
};

// Linear search by statistic id; null for an id not in the table, such as 8006.
const Statistic* statisticOf(int32_t statistic)
{
    for (const Statistic& s : kStatistics)
        if (s.statistic == statistic)
            return &s;
    return nullptr;
}

// Null widgets are skipped, so callers can pass spots that were never created; hiding also
// disables, so a hidden widget takes no clicks.
void place(CGUIObject* widget, bool shown)
{
    if (!widget)
        return;
    if (shown) {
        widget->show();
        widget->enable();
    } else {
        widget->hide();
        widget->disable();
    }
}

// Allocates a widget and hands it to g_seriesWidgets, whose list seriesScreen_leave deletes; a
// null hint leaves the widget's hint untouched.
template <typename T>
T* make(const char* caption, const char* hint, int x, int y, int w, int h)
{
    T* widget = new T;
    widget->setRect(x, y, w, h);
    widget->setCaption(caption);
    if (hint)
        widget->setHint(hint);
    g_seriesWidgets.add(widget);
    return widget;
}

// Index of the first schedule row on screen, 0 while no scroll bar exists.
int32_t scrollValue()
{
    return g_seriesControls.scrollBar ? g_seriesControls.scrollBar->mi_value : 0;
}

// Formats into one static buffer, so each call overwrites the text of the one before; -1 stands
// for no average and prints "-", and 23.456 prints "23.46".
const char* averageText(float average)
{
    static char text[32];
    if (average == -1.0f)
        snprintf(text, sizeof text, "-");
    else
        snprintf(text, sizeof text, "%1.2f", average);
    return text;
}

// Draws one 19-pixel player row at y: a background from x 205 to 1000, the role icon, then columns
// that depend on g_seriesStatistic and match the headings seriesScreen_draw writes above them.
void drawPlayerRow(const CPlayerStatsRow& row, int y)
{
    CDrawList& list = g_seriesDrawList;
    list.addRect(1, 205, y, 1000, y + 19, 0, 0);
    list.addSprite(spriteAt(getPlayerRoleIcon(row.mi_player)), 210, y);
    const int32_t statistic = g_seriesStatistic;
    // Page 1 and 3 count as one-day series, where the bowling table shows four- and five-wicket
    // hauls instead of five-wicket innings and ten-wicket matches.
    const bool oneDay = g_seriesScreenPage == 1 || g_seriesScreenPage == 3;
    // Ids 8001 to 8005 list single innings, with player, ground and date; the last column is the
    // figure ranked.
    if (statistic >= 8001 && statistic <= 8005) {
        list.addText(230, y, ALIGN_LEFT, kWhite, 1, "%s", row.playerName());
        list.addText(370, y, ALIGN_LEFT, kWhite, 1, "%s", row.groundName());
        // Most boundaries needs three number columns, so its date moves left from 780 to 710.
        list.addText(statistic == 8005 ? 710 : 780, y, ALIGN_LEFT, kWhite, 1, "%s", row.matchDate());
        if (statistic == 8001)
            list.addText(930, y, ALIGN_LEFT, kWhite, 1, row.notOut() ? "%d*" : "%d", row.performance());
        else if (statistic == 8002)
            list.addText(930, y, ALIGN_LEFT, kWhite, 1, "%d/%d", row.mi_wickets, row.mi_runs);
        else if (statistic == 8005) {
            // Fours, sixes, then their total from performance().
            list.addText(850, y, ALIGN_LEFT, kWhite, 1, "%d", row.mi_fours);
            list.addText(900, y, ALIGN_LEFT, kWhite, 1, "%d", row.mi_sixes);
            list.addText(950, y, ALIGN_LEFT, kWhite, 1, "%d", row.performance());
        } else
            list.addText(930, y, ALIGN_LEFT, kWhite, 1, "%d", row.performance());
    } else if (statistic == 8007 || statistic == 8009) {
        list.addText(230, y, ALIGN_LEFT, kWhite, 1, "%s", row.playerName());
        list.addText(440, y, ALIGN_LEFT, kWhite, 1, "%s", row.teamName());
        list.addText(600, y, ALIGN_LEFT, kWhite, 1, "%d", row.mi_matches);
        list.addText(650, y, ALIGN_LEFT, kWhite, 1, "%d", row.mi_innings);
        list.addText(700, y, ALIGN_LEFT, kWhite, 1, "%d", row.mi_notOuts);
        list.addText(750, y, ALIGN_LEFT, kWhite, 1, "%d", row.mi_runs);
        list.addText(800, y, ALIGN_LEFT, kWhite, 1, row.mb_highScoreNotOut ? "%d*" : "%d", row.mi_highScore);
        list.addText(850, y, ALIGN_LEFT, kWhite, 1, "%s", averageText(statsRowBattingAverage(row)));
        list.addText(900, y, ALIGN_LEFT, kWhite, 1, "%d", row.mi_fifties);
        list.addText(950, y, ALIGN_LEFT, kWhite, 1, "%d", row.mi_hundreds);
    } else {
        list.addText(230, y, ALIGN_LEFT, kWhite, 1, "%s", row.playerName());
        list.addText(440, y, ALIGN_LEFT, kWhite, 1, "%s", row.teamName());
        // Overs from balls: 45 balls give 45/6 = 7 and 45%6 = 3, printed "7.3".
        list.addText(570, y, ALIGN_LEFT, kWhite, 1, "%d.%d", row.mi_balls / 6, row.mi_balls % 6);
        list.addText(650, y, ALIGN_LEFT, kWhite, 1, "%d", row.mi_maidens);
        list.addText(700, y, ALIGN_LEFT, kWhite, 1, "%d", row.mi_runsConceded);
        list.addText(750, y, ALIGN_LEFT, kWhite, 1, "%d", row.mi_wickets);
        list.addText(800, y, ALIGN_LEFT, kWhite, 1, "%d-%d", row.mi_bestWickets, row.mi_bestRuns);
        list.addText(850, y, ALIGN_LEFT, kWhite, 1, "%s", averageText(statsRowBowlingAverage(row)));
        list.addText(900, y, ALIGN_LEFT, kWhite, 1, "%d", oneDay ? row.fourWicketInnings() : row.mi_fiveWickets);
        list.addText(950, y, ALIGN_LEFT, kWhite, 1, "%d", oneDay ? row.mi_fiveWickets : row.mi_tenWickets);
    }
}

} // namespace

// Resolves g_selectedSeries through getSeriesIndex and checks the index against db_series, so
// callers get null instead of an out-of-range element.
const CSeries* seriesShown()
{
    const int32_t index = getSeriesIndex(g_selectedSeries);
    if (index < 0 || static_cast<size_t>(index) >= db_series.size())
        return nullptr;
    return &db_series[static_cast<size_t>(index)];
}

// 0 when the statistic is not in kStatistics; buildSeriesPlayerRows treats 0 as nothing to query.
int32_t seriesStatisticQueryKind(int32_t statistic)
{
    const Statistic* s = statisticOf(statistic);
    return s ? s->queryKind : 0;
}

// Null for an unknown statistic, and the stats tab then draws no title.
const char* seriesStatisticTitle(int32_t statistic)
{
    const Statistic* s = statisticOf(statistic);
    return s ? s->title : nullptr;
}

// Every match of the selected series, in the order queryMatches returns; the list is cleared first
// so rows of an earlier series never stay.
void buildSeriesMatchRows()
{
    CMatchQuery query;
    query.reset();
    query.mvi_competitions.push_back(g_selectedSeries);
    g_seriesMatchRows.clear();
    queryMatches(g_seriesMatchRows, kQueryAllMatches, query);
}

// Fills g_seriesPlayerRows through the query's result pointer; for an unknown statistic it returns
// at once and leaves the rows as they were.
void buildSeriesPlayerRows()
{
    const int32_t kind = seriesStatisticQueryKind(g_seriesStatistic);
    if (kind == 0)
        return;
    CStatsQuery query;
    query.reset();
    query.mvi_competitions.push_back(g_selectedSeries);
    query.mp_results = &g_seriesPlayerRows;
    query.mi_kind = kind;
    query.mi_limit = kPlayerLimit;
    queryPlayerStats(query);
    // The cap is passed to the query and also enforced here, so never more than 20 rows reach the
    // table.
    if (g_seriesPlayerRows.size() > static_cast<size_t>(kPlayerLimit))
        g_seriesPlayerRows.resize(kPlayerLimit);
}

// Maps a drop-down item to its statistic; the rows are re-queried and the caption changed only
// when the statistic really changes, and an unknown item changes nothing.
void chooseSeriesStatistic(int32_t item)
{
    for (const Statistic& s : kStatistics) {
        if (s.item != item)
            continue;
        if (s.statistic != g_seriesStatistic) {
            g_seriesStatistic = s.statistic;
            buildSeriesPlayerRows();
            if (g_seriesControls.statistics)
                g_seriesControls.statistics->setCaption(s.itemText);
        }
        break;
    }
}

// Starts by hiding every row spot, both logos and the scroll bar, so nothing of the other tab
// stays clickable, then shows what the current tab needs and redraws.
void layoutSeriesTabs()
{
    CSeriesWidgets& c = g_seriesControls;
    for (CHighlightedSpot* row : c.rows)
        place(row, false);
    place(c.logos[0], false);
    place(c.logos[1], false);
    if (c.scrollBar)
        c.scrollBar->hide();
    if (g_seriesScreenTab == 7001) {
        place(c.logos[0], true);
        place(c.logos[1], true);
        if (c.header)
            c.header->setCaption("Schedule");
        // Schedule spots are 39 high at a 40-pixel step from y 388, and only slots with a match
        // behind them are shown.
        for (int i = 0; i < kScheduleRows; ++i) {
            if (!c.rows[i])
                continue;
            c.rows[i]->setRect(230, 388 + 40 * i, 770, 39);
            place(c.rows[i], static_cast<size_t>(i) < g_seriesMatchRows.size());
        }
        // With 12 matches or fewer the bar stays hidden and scrollValue stays at its value, so the
        // rows and the wheel handling both see a static list.
        if (c.scrollBar && g_seriesMatchRows.size() > static_cast<size_t>(kScheduleRows)) {
            c.scrollBar->show();
            c.scrollBar->enable();
        }
    }
    if (g_seriesScreenTab == 7003) {
        if (c.header)
            c.header->setCaption("Player Stats");
        place(c.statistics, true);
        // Stats spots are 19 high at a 20-pixel step from y 218, lining up with the rows
        // drawPlayerRow draws from y 220.
        for (int i = 0; i < kPlayerRows; ++i) {
            if (!c.rows[i])
                continue;
            c.rows[i]->setRect(230, 218 + 20 * i, 770, 19);
            place(c.rows[i], static_cast<size_t>(i) < g_seriesPlayerRows.size());
        }
    } else if (c.statistics) {
        c.statistics->hide();
    }
    seriesScreen_draw();
}

// The rows are built before the widgets because the scroll bar's range comes from the match count.
void seriesScreen_enter()
{
    buildSeriesPlayerRows();
    buildSeriesMatchRows();
    CSeriesWidgets& c = g_seriesControls;
    c.header = make<CHeader>("Schedule", nullptr, 209, 100, 808, 30);
    c.itineraryTab = make<CButton>("Itinerary", "View itinerary", 220, 130, 150, 23);
    c.overviewTab = make<CButton>("Overview and Schedule", "View series overview", 380, 130, 200, 23);
    c.statsTab = make<CButton>("Player Stats", "View series player statistics", 590, 130, 150, 23);
    // All 25 row spots are made at the stats-tab places; layoutSeriesTabs moves them for the
    // schedule tab.
    for (int i = 0; i < kPlayerRows; ++i) {
        c.rows[i] = new CHighlightedSpot;
        c.rows[i]->setRect(230, 218 + 20 * i, 770, 19);
        g_seriesWidgets.add(c.rows[i]);
    }
    // The two logos are the click areas of the two sides on the schedule tab.
    c.logos[0] = new CHighlightedSpot;
    c.logos[0]->setRect(311, 170, 200, 115);
    g_seriesWidgets.add(c.logos[0]);
    c.logos[1] = new CHighlightedSpot;
    c.logos[1]->setRect(711, 170, 200, 115);
    g_seriesWidgets.add(c.logos[1]);
    c.scrollBar = make<CScrollBar>("", nullptr, 1002, 388, 18, 500);
    c.scrollBar->mb_horizontal = 0;
    // Range of the first visible row: 15 matches give 15 - 12 = 3, so the view runs from rows 0 to
    // 11 up to rows 3 to 14; with 12 or fewer it is 0.
    const int32_t most = static_cast<int32_t>(g_seriesMatchRows.size()) - kScheduleRows;
    c.scrollBar->mi_maximum = std::max(most, 0);
    c.scrollBar->hide();
    c.statistics = make<CDropDownListBox>("", nullptr, 780, 165, 220, 25);
    for (const Statistic& s : kStatistics)
        c.statistics->addItem(s.itemText, s.item);
    // Shows the statistic kept from an earlier visit as both the selection and the caption.
    if (const Statistic* s = statisticOf(g_seriesStatistic)) {
        c.statistics->selectById(s->item);
        c.statistics->setCaption(s->itemText);
    }
    c.statistics->hide();
    // Turns on the date and clock lines that seriesScreen_draw prints at the top left.
    if (g_application)
        g_application->mb_showDate = 1;
    // The series format becomes the page that picks the titles, match words and bowling columns.
    if (const CSeries* series = seriesShown())
        g_seriesScreenPage = series->mi_format;
    layoutSeriesTabs();
}

void seriesScreen_update()
{
    CSeriesWidgets& c = g_seriesControls;
    const CSeries* series = seriesShown();
    // The wheel scrolls the schedule unless the left button is held over the bar, so a drag on the
    // bar is not fought by the wheel; the wheel value is zeroed so the step is taken once.
    if (c.scrollBar && c.scrollBar->mb_visible && wheelStep() != 0 &&
        !(g_window->mb_leftButton && c.scrollBar->contains(g_window->mi_mouseX, g_window->mi_mouseY))) {
        scrollByWheel(*c.scrollBar);
        g_window->mi_wheel = 0;
        seriesScreen_draw();
        g_window->mb_redraw = 1;
    }
    if (takeClick(c.scrollBar)) {
        seriesScreen_draw();
        if (g_window)
            g_window->mb_redraw = 1;
    }
    // Triangular tournaments (format 3) have no itinerary; other series open their tour on screen
    // 129, read only.
    if (takeClick(c.itineraryTab) && series && series->mi_format != 3) {
        const int32_t tour = getTourIndex(series->mi_tourId);
        if (tour >= 0) {
            // The itinerary's selected day and event are cleared only when the tour changes, so
            // returning to the same tour keeps them.
            if (tour != g_selectedTour) {
                g_itinerarySelectedDay = -1;
                g_itinerarySelectedEvent = -1;
            }
            g_selectedTour = tour;
            g_itineraryReadOnly = 1;
            setScreen(g_application, 129);
            return;
        }
    }
    if (g_seriesScreenTab == 7001 && series) {
        // Clicking a side's logo opens that country on screen 123 at page 5504.
        for (int s = 0; s < 2; ++s) {
            if (!takeClick(c.logos[s]))
                continue;
            g_selectedCountry = s == 0 ? series->mi_side1 : series->mi_side2;
            g_countryScreenPage = 5504;
            setScreen(g_application, 123);
            return;
        }
        for (int i = 0; i < kScheduleRows; ++i) {
            if (!takeClick(c.rows[i]))
                continue;
            // Spot i shows row i plus the scroll offset, the same sum seriesScreen_draw uses.
            const size_t index = static_cast<size_t>(i + scrollValue());
            if (index >= g_seriesMatchRows.size())
                continue;
            const CStatsRow& row = g_seriesMatchRows[index];
            // Finished matches are looked up in the archive and opened with mode 1, matches in
            // progress in db_matches with mode 2; other states, and ids not found, do nothing.
            if (row.mi_state == kRowFinished) {
                for (size_t k = 0; k < db_archivedMatches.size(); ++k)
                    if (db_archivedMatches[k]->mi_id == row.mi_matchId) {
                        openScorecardByIndex(static_cast<int>(k), 1);
                        return;
                    }
            } else if (row.mi_state == kRowInProgress) {
                for (size_t k = 0; k < db_matches.size(); ++k)
                    if (db_matches[k]->mi_id == row.mi_matchId) {
                        openScorecardByIndex(static_cast<int>(k), 2);
                        return;
                    }
            }
        }
    }
    if (g_seriesScreenTab == 7003) {
        // Player rows do not scroll, so spot i is row i; a click opens that player on screen 106.
        for (int i = 0; i < kPlayerRows; ++i) {
            if (!takeClick(c.rows[i]))
                continue;
            if (static_cast<size_t>(i) >= g_seriesPlayerRows.size())
                continue;
            g_selectedPlayer = g_seriesPlayerRows[static_cast<size_t>(i)].mi_player;
            setScreen(g_application, 106);
            return;
        }
        // A pick in the drop-down is taken once: the statistic is applied, the list closed and the
        // tab laid out again for the new row count.
        if (c.statistics && c.statistics->mi_mode == DROPDOWN_PICKED) {
            chooseSeriesStatistic(c.statistics->getSelectedId());
            c.statistics->close();
            layoutSeriesTabs();
            if (g_window)
                g_window->mb_redraw = 1;
        }
    }
    if (takeClick(c.overviewTab)) {
        g_seriesScreenTab = 7001;
        layoutSeriesTabs();
    }
    if (takeClick(c.statsTab)) {
        g_seriesScreenTab = 7003;
        layoutSeriesTabs();
    }
}

// The list is cleared first, so every call draws the whole screen afresh; without a series only
// the date lines remain.
void seriesScreen_draw()
{
    CDrawList& list = g_seriesDrawList;
    list.clear();
    if (g_application && g_application->mb_showDate && g_cricket) {
        list.addText(13, 14, ALIGN_LEFT, kWhite, 1, "%s", g_cricket->mo_date.toText());
        list.addText(13, 34, ALIGN_LEFT, kWhite, 1, "%s", pageClockText());
    }
    const CSeries* series = seriesShown();
    if (!series)
        return;
    const int32_t kind = g_seriesScreenPage;
    const int32_t a = series->mi_side1;
    const int32_t b = series->mi_side2;
    // Two-side series read as side 2 in the senior side of side 1, the tour's host.
    if (kind == 3) {
        list.addText(512, 15, ALIGN_CENTRE, kWhite, 4, "Triangular Tournament");
    } else {
        list.addText(512, 15, ALIGN_CENTRE, kWhite, 4, "%s in %s", countryName(b), countryName(seniorSide(a)));
    }
    const CCountry* first = findCountry(a);
    const CCountry* second = findCountry(b);
    const char* kindText = nullptr;
    // Ids above 199 give youth names and ids above 99 first-class or limited-overs names; a Test
    // series needs both sides with Test status 1, and an ODI series needs neither side's ODI
    // status above 4.
    if (kind == 0) {
        if (a > 199 || b > 199)
            kindText = "Youth Test Series";
        else if (a > 99 || b > 99)
            kindText = "First Class Series";
        else
            kindText = first && second && first->mi_testStatus == 1 && second->mi_testStatus == 1
                           ? "Test Series"
                           : "First Class Series";
    } else if (kind == 1) {
        if (a > 199 || b > 199)
            kindText = "Youth ODI Series";
        else if (a > 99 || b > 99 || (first && first->mi_odiStatus > 4) || (second && second->mi_odiStatus > 4))
            kindText = "Limited Overs Series";
        else
            kindText = "ODI Series";
    } else if (kind == 2) {
        kindText = "T20 Series";
    }
    if (kindText)
        list.addText(512, 53, ALIGN_CENTRE, kWhite, 2, "%s", kindText);

    // Two-side series show both names and logos with the series state; a triangular tournament
    // shows the standings headings and the points rules.
    if (g_seriesScreenTab == 7001) {
        if (kind != 3) {
            list.addRect(1, 209, 165, 1017, 700, 0, 0);
            list.addText(411, 180, ALIGN_CENTRE, kWhite, 2, "%s", countryName(a));
            list.addSprite(spriteAt(getTeamLogoSprite(a, 1)), 376, 230);
            list.addText(611, 230, ALIGN_CENTRE, kWhite, 4, "vs");
            list.addSprite(spriteAt(getTeamLogoSprite(b, 1)), 776, 230);
            list.addText(811, 180, ALIGN_CENTRE, kWhite, 2, "%s", countryName(b));
            list.addText(611, 675, ALIGN_CENTRE, kWhite, 2, "%s", series->stateText());
        } else {
            list.addRect(1, 209, 165, 1017, 700, 0, 0);
            list.addText(230, 150, ALIGN_LEFT, kWhite, 2, "Current standings");
            static const char* const heads[] = {"Team", "Plyd", "Won", "Lost", "NR", "Tied", "Bon", "Pts", "NRR"};
            static const int xs[] = {230, 500, 560, 620, 680, 740, 800, 860, 920};
            for (int i = 0; i < 9; ++i)
                list.addText(xs[i], 170, ALIGN_LEFT, kWhite, 1, "%s", heads[i]);
            list.addText(230, 340, ALIGN_LEFT, kWhite, 2, "Explanation");
            list.addText(230, 360, ALIGN_LEFT, kWhite, 1,
                         "Each team scores 5 points for a win, 3 points for a tie or no result and one point for a loss.");
            list.addText(230, 380, ALIGN_LEFT, kWhite, 1,
                         "The team that achieves a run rate of 1.25 times that of the opposition shall be awarded one bonus point.");
            list.addText(230, 400, ALIGN_LEFT, kWhite, 1,
                         "If a bonus point is awarded, the losing team scores no points.");
        }
        // The schedule headings sit at y 370, above the 12 row slots that follow.
        static const char* const heads[] = {"Date", "Match", "Venue", "Result"};
        static const int xs[] = {230, 346, 430, 650};
        for (int i = 0; i < 4; ++i)
            list.addText(xs[i], 370, ALIGN_LEFT, kWhite, 1, "%s", heads[i]);
        const int32_t scroll = scrollValue();
        for (int i = 0; i < kScheduleRows; ++i) {
            const size_t index = static_cast<size_t>(scroll + i);
            if (index >= g_seriesMatchRows.size())
                break;
            const CStatsRow& row = g_seriesMatchRows[index];
            // Rows sit 40 pixels apart from y 400; each background reaches 8 pixels above the text
            // line.
            const int y = 400 + 40 * i;
            list.addRect(1, 225, y - 8, 1000, y + 27, 0, 0);
            list.addText(230, y, ALIGN_LEFT, kWhite, 1, "%s", matchRowDateText(row));
            const char* word = "";
            if (kind == 0)
                word = "Test";
            else if (kind == 1)
                word = "ODI";
            else if (kind == 2)
                word = "T20";
            // Sides with ids above 99 play a "Match", not a Test or ODI.
            if ((kind == 0 || kind == 1) && (a > 99 || b > 99))
                word = "Match";
            // Ordinals come from the slot number: 1 gives "1st Test", 2 "2nd", 3 "3rd" and 4 to 12
            // "4th" to "12th".
            const int n = i + 1;
            char label[32];
            if (n == 1)
                snprintf(label, sizeof label, "1st %s", word);
            else if (n == 2)
                snprintf(label, sizeof label, "2nd %s", word);
            else if (n == 3)
                snprintf(label, sizeof label, "3rd %s", word);
            else
                snprintf(label, sizeof label, "%dth %s", n, word);
            list.addText(346, y, ALIGN_LEFT, kWhite, 1, "%s", label);
            list.addText(430, y, ALIGN_LEFT, kWhite, 1, "%s", matchRowGroundText(row));
            list.addText(650, y, ALIGN_LEFT, kWhite, 1, "%s", matchRowResultText(row));
        }
    } else if (g_seriesScreenTab == 7003) {
        if (const char* title = seriesStatisticTitle(g_seriesStatistic))
            list.addText(230, 170, ALIGN_LEFT, kWhite, 2, "%s", title);
        const int32_t s = g_seriesStatistic;
        // Ids 8001 to 8004 index last[], so 8002 heads the final column "Figures".
        if (s >= 8001 && s <= 8004) {
            static const char* const last[] = {"Score", "Figures", "4's", "6's"};
            list.addText(230, 200, ALIGN_LEFT, kWhite, 1, "Player");
            list.addText(370, 200, ALIGN_LEFT, kWhite, 1, "Match");
            list.addText(780, 200, ALIGN_LEFT, kWhite, 1, "Date");
            list.addText(930, 200, ALIGN_LEFT, kWhite, 1, "%s", last[s - 8001]);
        } else if (s == 8005) {
            list.addText(230, 200, ALIGN_LEFT, kWhite, 1, "Player");
            list.addText(370, 200, ALIGN_LEFT, kWhite, 1, "Match");
            list.addText(710, 200, ALIGN_LEFT, kWhite, 1, "Date");
            list.addText(850, 200, ALIGN_LEFT, kWhite, 1, "4's");
            list.addText(900, 200, ALIGN_LEFT, kWhite, 1, "6's");
            list.addText(950, 200, ALIGN_LEFT, kWhite, 1, "Total");
        } else if (s == 8007 || s == 8009) {
            list.addText(230, 200, ALIGN_LEFT, kWhite, 1, "Name");
            list.addText(440, 200, ALIGN_LEFT, kWhite, 1, "Team");
            static const char* const heads[] = {"M", "I", "NO", "Runs", "HS", "Ave", "50", "100"};
            for (int i = 0; i < 8; ++i)
                list.addText(600 + 50 * i, 200, ALIGN_LEFT, kWhite, 1, "%s", heads[i]);
        } else {
            list.addText(230, 200, ALIGN_LEFT, kWhite, 1, "Name");
            list.addText(440, 200, ALIGN_LEFT, kWhite, 1, "Team");
            list.addText(570, 200, ALIGN_LEFT, kWhite, 1, "O");
            static const char* const heads[] = {"M", "R", "W", "BB", "Ave"};
            for (int i = 0; i < 5; ++i)
                list.addText(650 + 50 * i, 200, ALIGN_LEFT, kWhite, 1, "%s", heads[i]);
            // Same one-day test as drawPlayerRow, so the two bowling headings match the columns
            // below them.
            const bool oneDay = kind == 1 || kind == 3;
            list.addText(900, 200, ALIGN_LEFT, kWhite, 1, oneDay ? "4w" : "5w");
            list.addText(950, 200, ALIGN_LEFT, kWhite, 1, oneDay ? "5w" : "10w");
        }
        // With no rows a single boxed line replaces the table.
        if (g_seriesPlayerRows.empty()) {
            list.addRect(1, 225, 220, 1000, 250, 0, 0);
            list.addText(240, 225, ALIGN_LEFT, kWhite, 1, "No player statistics are available to display.");
        } else {
            for (size_t i = 0; i < g_seriesPlayerRows.size() && i < static_cast<size_t>(kPlayerRows); ++i)
                drawPlayerRow(g_seriesPlayerRows[i], 220 + 20 * static_cast<int>(i));
        }
    }
}

// Paint order sets layering: background, panel, the draw list, then the widgets on top.
void seriesScreen_overlay()
{
    if (g_application)
        g_application->mo_skin.image(kSkinBackground).blit(0, 0);
    drawPanel(209, 90, 1017, 713);
    g_seriesDrawList.render();
    g_seriesWidgets.draw();
}

// The list is copied and cleared before the deletes, so g_seriesWidgets never holds a deleted
// pointer; resetting the controls nulls every pointer that the null checks elsewhere rely on.
void seriesScreen_leave()
{
    std::vector<CGUIObject*> widgets = g_seriesWidgets.mvp_widgets;
    g_seriesWidgets.mvp_widgets.clear();
    for (CGUIObject* w : widgets)
        delete w;
    g_seriesControls = CSeriesWidgets();
}

// Binds the skin and navigation panel to the widget block and registers the screen as id 127 with
// its five handlers.
CScreenRecord seriesScreenRecord(CSkinSet* skin, CWidgetBlock* navigationPanel)
{
    g_seriesWidgets.mp_skin = skin;
    g_seriesWidgets.mp_navigationPanel = navigationPanel;
    CScreenRecord record;
    record.mi_id = 127;
    record.mi_kind = 2;
    record.mp_enter = seriesScreen_enter;
    record.mp_update = seriesScreen_update;
    record.mp_draw = seriesScreen_draw;
    record.mp_overlay = seriesScreen_overlay;
    record.mp_leave = seriesScreen_leave;
    record.mp_widgets = &g_seriesWidgets;
    return record;
}
