/*
 * Builds and runs the today's fixtures screen. It owns its widgets from enter to leave, and the
 * row builders fill g_todaysRows for the chosen filter. In the "Starting Today" view those rows
 * index g_todaysFixtures; in the "In Progress" view they index db_matches. Each draw clears the
 * draw list and writes the whole page again from the scroll bar's value. update turns clicks on
 * the view buttons, the filter, the scroll bar and the profile spot into a row rebuild and a
 * redraw, or into a switch to the coach screen.
 */
#include "screens/today/todays_fixtures_screen.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "app/navigation_globals.h"
#include "app/screen_registry.h"
#include "world/cricket.h"
#include "career/day_fixtures.h"
#include "career/todays_lists.h"
#include "competitions/fixture.h"
#include "competitions/tour.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "gui/lists.h"
#include "gui/skin.h"
#include "match/match.h"
#include "people/staff.h"
#include "platform/log.h"
#include "screens/today/career_page.h"
#include "screens/career_panels.h"
#include "match/match_types.h"

// Shared with the row builders through its use in rebuildRows. leave resets it, so each visit
// starts on "Starting Today" unless enter finds no rows for that view.
int32_t g_todaysView = VIEW_STARTING_TODAY;
CDrawList g_todaysFixturesDrawList;
CWidgetBlock g_todaysFixturesWidgets;
TodaysFixturesWidgets g_todaysFixturesUi;

namespace {

constexpr int kWhite = 2;
constexpr int kYellow = 7;
constexpr int kHeadingColour = 4;
constexpr int kStartingRowsShown = 12;
constexpr int kInProgressRowsShown = 4;

// Created in enter and destroyed in leave. The widget block and g_todaysFixturesUi hold only raw
// pointers to these.
std::unique_ptr<CButton> s_startingToday;
std::unique_ptr<CButton> s_inProgress;
std::unique_ptr<CHighlightedSpot> s_profile;
std::unique_ptr<CDropDownListBox> s_filter;
std::unique_ptr<CScrollBar> s_scrollBar;

void redraw()
{
    if (g_window)
        g_window->mb_redraw = 1;
}

void switchTo(int id)
{
    if (g_application)
        setScreen(g_application, id);
}

// The builders' part: the bar follows the rows (12 on view starting today,
// 4 in progress), its value left alone.
void fitScrollBar(size_t rows, int32_t visible)
{
    CScrollBar* bar = s_scrollBar.get();
    if (!bar)
        return;
    if (rows > static_cast<size_t>(visible)) {
        bar->show();
        bar->enable();
        // Only the range changes here; the current value is kept, so the update path resets it to
        // 0 itself after a filter change.
        bar->setMaximum(static_cast<int>(rows) - visible);
    } else {
        bar->hide();
    }
}

const char* seriesHeading(int32_t id, int32_t offset)
{
    if (db_series.empty())
        return "";
    // The offset is passed through to seriesMatchName; both callers here pass 0.
    return seriesMatchName(db_series[static_cast<size_t>(getSeriesIndex(id))], offset);
}

// Competition ids 494 to 499 are friendlies, each with its own length. Any other id returns null,
// so the callers fall through to their next case.
const char* friendlyHeading(int32_t c, const char* prefix)
{
    static char text[48];
    const char* days = nullptr;
    switch (c) {
    case 499: days = "T20"; break;
    case 498: days = "1 day"; break;
    case 497: days = "2 day"; break;
    case 496: days = "3 day"; break;
    case 495: days = "4 day"; break;
    case 494: days = "5 day"; break;
    default: return nullptr;
    }
    // For example, 496 with prefix "Friendly" gives "Friendly - 3 day". The static buffer is
    // reused on the next call.
    std::snprintf(text, sizeof text, "%s - %s", prefix, days);
    return text;
}

// Ids 502 to 504 and 509 have fixed headings; any other id returns null.
const char* tourHeading(int32_t c)
{
    switch (c) {
    case 502: return "Tour Match - 3 day";
    case 503: return "Tour Match - 1 day";
    case 504: return "Tour Match - 4 day";
    case 509: return "T20 International";
    default: return nullptr;
    }
}

int sideColour(int32_t duty, int32_t side)
{
    const int state = getUserDutyState(duty, side);
    // Duty states 7 and 8 each get their own colour; every other state is drawn in white.
    return state == 7 ? kYellow : state == 8 ? 8 : kWhite;
}

// One row of "Starting Today": the sides in their duty colours and the
// ground, by competition id.
void startingTodayLine(const CFixture& f, int y)
{
    CDrawList& list = g_todaysFixturesDrawList;
    const int32_t c = f.mi_compo;
    const int32_t duty = fixtureMatchType(f);
    const char* home = nullptr;
    const char* away = nullptr;
    const char* ground = nullptr;
    std::string homeText;
    // The id picks the naming. Below 500 both sides are clubs and the ground's display name is
    // shown. The international ranges show country names with the ground's town. From 502 to 504 a
    // club hosts a touring side, named for this match type. Any other id draws no row at all,
    // though the heading and the weather icon for that row are already drawn.
    if (c < 500) {
        homeText = clubName(f.mi_homeTeam);
        away = clubName(f.mi_awayTeam);
        ground = groundName(f.mi_ground);
    } else if (c == 500 || c == 501 || (c >= 505 && c <= 509) || (c >= 520 && c <= 549) ||
               (c >= 600 && c <= 300000)) {
        homeText = countryName(f.mi_homeTeam);
        away = countryName(f.mi_awayTeam);
        ground = groundPlace(f.mi_ground);
    } else if (c >= 502 && c <= 504) {
        homeText = clubName(f.mi_homeTeam);
        away = countryTouringName(f.mi_awayTeam, c);
        ground = groundPlace(f.mi_ground);
    } else {
        return;
    }
    // home points into homeText, which lives until the function returns, so the pointer stays
    // valid for the addText calls below.
    home = homeText.c_str();
    list.addText(230, y, ALIGN_LEFT, sideColour(duty, f.mi_homeTeam), 1, "%s", home);
    list.addText(450, y, ALIGN_LEFT, kWhite, 1, "vs");
    list.addText(560, y, ALIGN_LEFT, sideColour(duty, f.mi_awayTeam), 1, "%s", away);
    list.addText(780, y, ALIGN_LEFT, kWhite, 1, "%s", ground);
}

void drawStartingToday()
{
    CDrawList& list = g_todaysFixturesDrawList;
    if (g_todaysRows.empty()) {
        list.addText(230, 190, ALIGN_LEFT, kWhite, 1, "No games to show");
        return;
    }
    // The first row shown is the scroll bar's value; up to 12 rows follow.
    const int first = s_scrollBar ? s_scrollBar->mi_value : 0;
    int y = 155;
    bool any = false;
    int32_t previous = 0;
    for (int k = 0; k < kStartingRowsShown; ++k) {
        const int row = first + k;
        if (row < 0 || static_cast<size_t>(row) >= g_todaysRows.size())
            break;
        const int32_t index = g_todaysRows[static_cast<size_t>(row)];
        // A row whose index falls outside g_todaysFixtures is skipped but still uses up one of the
        // 12 slots.
        if (index < 0 || static_cast<size_t>(index) >= g_todaysFixtures.size())
            continue;
        const CFixture& f = g_todaysFixtures[static_cast<size_t>(index)];
        // A heading goes above the first row shown and above every change of competition. For
        // example, starting at y 155, the heading sits at 190 and the first row at 225; a next row
        // in the same competition sits at 245.
        if (!any || f.mi_compo != previous) {
            y += 35;
            list.addText(230, y, ALIGN_LEFT, kHeadingColour, 1, "%s", startingTodayHeading(f.mi_compo, f.mi_round));
            y += 15;
        }
        any = true;
        previous = f.mi_compo;
        y += 20;
        // The icon is drawn 3 pixels below the row's text, at the right-hand edge.
        addWeatherIcon(list, f.mi_ground, 940, y + 3);
        startingTodayLine(f, y);
    }
}

// The innings lines of one side of a multi-day card; y moves down past a
// second innings.
void inningsLines(const CMatch& m, int32_t side, int first, int second, int& y)
{
    CDrawList& list = g_todaysFixturesDrawList;
    list.addText(230, y, ALIGN_LEFT, kWhite, 1, "%s", m.getSideName(side));
    const int slots[2] = {first, second};
    const char* labels[2] = {"1st inn", "2nd inn"};
    for (int k = 0; k < 2; ++k) {
        const CInnings& in = m.mc_innings[slots[k]];
        if (!in.mb_started)
            continue;
        if (k == 1)
            y += 20;
        list.addText(450, y, ALIGN_LEFT, kWhite, 1, "%s", labels[k]);
        list.addText(530, y, ALIGN_LEFT, kWhite, 1, "%s", inningsScoreText(in));
        const char* top = in.topScorerText();
        // The top scorer is shown only above 30 runs and when the text is shorter than 17
        // characters, so it fits before the bowler column at 805.
        if (topScorerRuns(in) > 30 && std::strlen(top) < 17)
            list.addText(660, y, ALIGN_LEFT, kWhite, 1, "%s", top);
        if (bestBowlerWickets(in) > 1)
            list.addText(805, y, ALIGN_LEFT, kWhite, 1, "%s", in.bestBowlerText());
    }
}

void drawInProgress()
{
    CDrawList& list = g_todaysFixturesDrawList;
    if (g_todaysRows.empty()) {
        list.addText(230, 185, ALIGN_LEFT, kWhite, 1, "No games to show");
        return;
    }
    // Up to 4 matches per page from the scroll bar's value. Each multi-day card is drawn only
    // while its y stays within 670, and no card is started past 620.
    const int first = s_scrollBar ? s_scrollBar->mi_value : 0;
    int y = 150;
    int32_t previous = 0;
    for (int k = 0; k < kInProgressRowsShown; ++k) {
        const int row = first + k;
        if (row < 0 || static_cast<size_t>(row) >= g_todaysRows.size() || y > 620)
            break;
        const int32_t index = g_todaysRows[static_cast<size_t>(row)];
        if (index < 0 || static_cast<size_t>(index) >= db_matches.size() || !db_matches[static_cast<size_t>(index)])
            continue;
        const CMatch& m = *db_matches[static_cast<size_t>(index)];
        // Finished matches take no space, but they still use up one of the 4 slots.
        if (m.mi_state == kStateMatchOver)
            continue;
        // previous starts at 0, so the first shown match always gets a heading unless its
        // competition id is 0. For example, y goes 150, heading at 190, and the match line at 215.
        if (m.mi_competition != previous) {
            y += 40;
            list.addText(230, y, ALIGN_LEFT, kHeadingColour, 1, "%s", inProgressHeading(m.mi_competition));
            y += 5;
        }
        previous = m.mi_competition;
        y += 20;
        const bool multiDay = isMultiDayType(m.mi_type);
        if (multiDay) {
            const std::string home = m.getSideName(m.mi_team1);
            list.addText(230, y, ALIGN_LEFT, kWhite, 1, "%s vs %s", home.c_str(), m.getSideName(m.mi_team2));
            // The day shown is mi_matchDay + 2.
            list.addText(630, y, ALIGN_LEFT, kWhite, 1, "Day %d of %d", m.mi_matchDay + 2, m.mi_length);
            list.addText(800, y, ALIGN_LEFT, kWhite, 1, "%s", groundName(m.mi_ground));
        }
        y += 35;
        // A match that is not multi-day still moves y down by 55 and may add a heading, but it
        // draws no line of its own.
        if (!multiDay)
            continue;
        if (y > 670)
            break;
        // The rule goes just above the innings lines. The first batting side then uses innings 0
        // and 2, and the other side uses innings 1 and 3.
        list.addRect(0, 230, y - 8, 984, y - 6, kWhite, 0);
        inningsLines(m, m.mc_innings[0].mi_battingTeam, 0, 2, y);
        y += 30;
        if (y > 670)
            break;
        inningsLines(m, m.mc_innings[1].mi_battingTeam, 1, 3, y);
        // The result line sits 30 below the second side's last innings line.
        list.addText(230, y + 30, ALIGN_LEFT, kWhite, 1, "%s", m.getResultText());
        y += 40;
        if (y > 670)
            break;
    }
}

void rebuildRows(int32_t filter)
{
    // The filter is applied to whichever view is current, so changing the filter keeps the view.
    if (g_todaysView == VIEW_IN_PROGRESS)
        buildInProgressRows(filter);
    else
        buildTodaysFixtureRows(filter);
}

} // namespace

// The heading for a "Starting Today" group. Below 490 it is the competition's name. Tour ids and
// 509 come before the friendlies. From 505 to 549 the round code adds a stage: -90 Final, -87
// Semi-Final, -84 Quarter-Final. Every other id falls back to the series' match name. Both this
// static buffer and the friendlies' buffer are overwritten on the next call.
const char* startingTodayHeading(int32_t c, int32_t round)
{
    static char text[64];
    if (c < 490)
        return competitionName(c);
    if (const char* tour = tourHeading(c))
        return tour;
    if (const char* friendly = friendlyHeading(c, "Friendly"))
        return friendly;
    if (c >= 505 && c <= 549) {
        const char* format = round == -90 ? "%s Final" : round == -87 ? "%s Semi-Final" : round == -84 ? "%s Quarter-Final" : "%s";
        std::snprintf(text, sizeof text, format, competitionName(c));
        return text;
    }
    return seriesHeading(c, 0);
}

// Like startingTodayHeading but with no round suffix, and friendlies read "Friendly Match - ...".
// Ids 505 to 549, including 509, get the plain competition name here, because tourHeading only
// matches 509 after the friendlies are checked.
const char* inProgressHeading(int32_t c)
{
    if (c < 490)
        return competitionName(c);
    if (const char* friendly = friendlyHeading(c, "Friendly Match"))
        return friendly;
    if (const char* tour = tourHeading(c))
        return tour;
    if (c >= 505 && c <= 549)
        return competitionName(c);
    return seriesHeading(c, 0);
}

// Rebuilds every widget from scratch and registers the scroll bar hook before any rows are built.
// The hook must already point at this screen's bar when buildTodaysFixtureRows runs.
void todaysFixturesScreen_enter()
{
    if (g_application) {
        g_application->mvi_backHistory.clear();
        g_application->mb_showDate = 1;
    }
    CWidgetBlock& block = g_todaysFixturesWidgets;
    block.mvp_widgets.clear();
    s_startingToday = std::make_unique<CButton>();
    s_startingToday->setRect(485, 138, 130, 23);
    s_startingToday->setCaption("Starting Today");
    s_inProgress = std::make_unique<CButton>();
    s_inProgress->setRect(485, 113, 130, 23);
    s_inProgress->setCaption("In Progress");
    s_profile = std::make_unique<CHighlightedSpot>();
    s_profile->setRect(382, 51, 260, 23);
    s_profile->setHint("Visit profile page");
    s_filter = std::make_unique<CDropDownListBox>();
    s_filter->setRect(770, 127, 200, 25);
    fillTodaysFilter(*s_filter);
    s_scrollBar = std::make_unique<CScrollBar>();
    s_scrollBar->setRect(988, 180, 18, 495);
    s_scrollBar->mb_horizontal = 0;
    s_scrollBar->mi_value = 0;
    s_scrollBar->hide();
    block.add(s_startingToday.get());
    block.add(s_inProgress.get());
    block.add(s_profile.get());
    block.add(s_scrollBar.get());
    block.add(s_filter.get());
    g_todaysFixturesUi = {s_startingToday.get(), s_inProgress.get(), s_profile.get(), s_filter.get(), s_scrollBar.get()};
    g_todaysListWidgets.fixtureRowsBuilt = fitScrollBar;

    // "Starting Today" is tried first. With no row it falls back to "In Progress" and disables the
    // button for the empty view.
    buildTodaysFixtureRows(FILTER_LOCAL_AND_INT);
    if (!g_todaysRows.empty()) {
        g_todaysView = VIEW_STARTING_TODAY;
    } else {
        buildInProgressRows(FILTER_LOCAL_AND_INT);
        s_startingToday->disable();
        g_todaysView = VIEW_IN_PROGRESS;
    }
    // With no matches at all, "In Progress" cannot be chosen.
    if (db_matches.empty())
        s_inProgress->disable();
    logMessage("Today's fixtures: %zu %s", g_todaysRows.size(),
               g_todaysView == VIEW_IN_PROGRESS ? "in progress" : "starting today");
    // The bar is sized here for the view just chosen: more rows than fit shows it, with the
    // maximum set to rows minus the visible count.
    const int visible = g_todaysView == VIEW_IN_PROGRESS ? 3 : kStartingRowsShown;
    if (g_todaysRows.size() > static_cast<size_t>(visible)) {
        s_scrollBar->show();
        s_scrollBar->setMaximum(static_cast<int>(g_todaysRows.size()) - visible);
    } else {
        s_scrollBar->hide();
    }
    // The page is drawn at once, so the first overlay after entering has content.
    todaysFixturesScreen_draw();
}

void todaysFixturesScreen_draw()
{
    CDrawList& list = g_todaysFixturesDrawList;
    list.clear();
    addScreenFrame(list);
    // Two dark panels: a band under the header and the list area, which runs from y 170 to 695.
    list.addRect(1, 167, 110, 1019, 168, 0, 0);
    list.addRect(1, 167, 170, 1019, 695, 0, 0);
    // The corner clock always reads "08:45" on this screen.
    addCornerDate(list, "08:45");
    list.addText(512, 53, ALIGN_CENTRE, kWhite, 6, "%s", userCoachName());
    list.addText(512, 15, ALIGN_CENTRE, kWhite, 2, "Today's Fixtures");
    if (g_cricket)
        list.addText(230, 120, ALIGN_LEFT, kWhite, 1, "%s", g_cricket->mo_date.toText());
    list.addText(700, 127, ALIGN_LEFT, kWhite, 1, "Filter");
    if (g_todaysView == VIEW_IN_PROGRESS)
        drawInProgress();
    else
        drawStartingToday();
    // The window is flagged for a repaint after every rebuild of the list.
    redraw();
}

void todaysFixturesScreen_overlay()
{
    // The background goes first, so the draw list and then the widgets are painted over it.
    if (g_application)
        g_application->mo_skin.image(kSkinBackground).blit(0, 0);
    g_todaysFixturesDrawList.render();
    g_todaysFixturesWidgets.draw();
}

void todaysFixturesScreen_update()
{
    CScrollBar* bar = s_scrollBar.get();
    if (!bar)
        return;
    // A click or a wheel step on the bar only moves its value, so a redraw with the new first row
    // is enough; no rows are rebuilt.
    if (takeClick(bar)) {
        todaysFixturesScreen_draw();
    }
    if (bar->mb_visible && scrollByWheel(*bar))
        todaysFixturesScreen_draw();
    if (isClicked(s_inProgress.get())) {
        s_inProgress->mi_state = GUI_NORMAL;
        // The rows are rebuilt with g_todaysFilter before the view changes, so the draw that
        // follows reads rows of the new kind.
        buildInProgressRows(g_todaysFilter);
        g_todaysView = VIEW_IN_PROGRESS;
        todaysFixturesScreen_draw();
    }
    if (isClicked(s_startingToday.get())) {
        s_startingToday->mi_state = GUI_NORMAL;
        buildTodaysFixtureRows(g_todaysFilter);
        g_todaysView = VIEW_STARTING_TODAY;
        todaysFixturesScreen_draw();
    }
    if (isClicked(s_profile.get())) {
        s_profile->mi_state = GUI_NORMAL;
        g_selectedStaff = userCoachStaffId();
        switchTo(kCoachScreen);
        // Returns at once, so nothing below runs after another screen has been asked for.
        return;
    }
    CDropDownListBox* filter = s_filter.get();
    // A pick is handled once: close() ends the picked mode before the rows are rebuilt for the new
    // filter value.
    if (filter && filter->mi_mode == DROPDOWN_PICKED) {
        const int32_t value = filter->getSelectedId();
        filter->close();
        filter->setCaption(todaysFilterCaption(value, "International"));
        rebuildRows(value);
        // The scroll position goes back to the top, so an old value cannot point past the shorter
        // new list.
        if (bar->mi_minimum < 1 && bar->mi_maximum >= 0)
            bar->mi_value = 0;
        todaysFixturesScreen_draw();
    }
}

void todaysFixturesScreen_leave()
{
    g_todaysView = VIEW_STARTING_TODAY;
    // The block's raw pointers are dropped before the widgets they point to are destroyed.
    g_todaysFixturesWidgets.mvp_widgets.clear();
    // Unhooked here, so rows built while this screen is closed do not reach a destroyed scroll
    // bar.
    g_todaysListWidgets.fixtureRowsBuilt = nullptr;
    g_todaysFixturesUi = {};
    s_startingToday.reset();
    s_inProgress.reset();
    s_profile.reset();
    s_filter.reset();
    s_scrollBar.reset();
}

CScreenRecord todaysFixturesScreenRecord()
{
    CScreenRecord record;
    record.mi_id = kTodaysFixturesScreen;
    record.mi_kind = 2;
    record.mp_enter = todaysFixturesScreen_enter;
    record.mp_overlay = todaysFixturesScreen_overlay;
    record.mp_update = todaysFixturesScreen_update;
    record.mp_draw = todaysFixturesScreen_draw;
    record.mp_leave = todaysFixturesScreen_leave;
    record.mp_widgets = &g_todaysFixturesWidgets;
    // The skin and navigation panel are linked only when the application already exists at the
    // time the record is made.
    if (g_application) {
        g_todaysFixturesWidgets.mp_skin = &g_application->mo_skin;
        g_todaysFixturesWidgets.mp_navigationPanel = &g_application->mo_navigationPanel;
    }
    return record;
}
