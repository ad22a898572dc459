// The club screen's update: the widgets polled in a fixed order each tick,
// drag and drop on the team sheet, the captaincy menu, friendlies on the
// calendar, the pitch, the coaching post, the web page and the links.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

#include "app/navigation_globals.h"
#include "app/options.h"
#include "app/screen_registry.h"
#include "world/cricket.h"
#include "competitions/competition.h"
#include "competitions/fixture.h"
#include "platform/platform.h"
#include "stats/player_rankings.h"
#include "data/places.h"
#include "data/tables.h"
#include "gui/lists.h"
#include "gui/popup.h"
#include "screens/page_saved.h"
#include "match/match.h"
#include "people/player_sort_keys.h"
#include "people/playing_xi.h"
#include "people/staff.h"
#include "people/team.h"
#include "platform/log.h"
#include "screens/club/club_screen.h"
#include "screens/scorecard/scorecard_screen.h"
#include "stats/html_profiles.h"

namespace {

// The team sheet's box in screen pixels. Its rows are 25 pixels tall from y 227, so a slot is (y -
// 227) / 25: y 228 gives slot 0 and y 501 gives (274) / 25 = slot 10. Drag starts use the wider
// right edge kSheetDragRight, while hovering and dropping use kSheetRight.
constexpr int kSheetLeft = 761;
constexpr int kSheetRight = 945;
constexpr int kSheetDragRight = 985;
constexpr int kSheetTop = 228;
constexpr int kSheetBottom = 501;

// Null when g_shownTeamIndex falls outside db_teams; every public entry point below checks for
// null before touching the team.
CTeam* shownTeam()
{
    if (g_shownTeamIndex < 0 || static_cast<size_t>(g_shownTeamIndex) >= db_teams.size())
        return nullptr;
    return &db_teams[static_cast<size_t>(g_shownTeamIndex)];
}

// A missing box counts as not picked, so callers can pass widget pointers that may be null without
// checking them first.
bool picked(CDropDownListBox* box)
{
    return box && box->mi_mode == DROPDOWN_PICKED;
}

// Like picked(): a missing menu counts as nothing chosen.
bool chosen(CMenu* menu)
{
    return menu && menu->mi_mode == MENU_CHOSEN;
}

void switchTo(int id)
{
    setScreen(g_application, id);
}

// The right edge is a parameter because hovering tests against kSheetRight and a drag start tests
// against kSheetDragRight.
bool insideSheet(int x, int y, int right)
{
    return x >= kSheetLeft && x <= right && y >= kSheetTop && y <= kSheetBottom;
}

// A click on a fixture row: its scorecard, or the screen of its competition.
void openFixtureRow(const CStatsRow& row, bool calendar)
{
    // Archived matches are searched first and opened with mode 1, then live matches with mode 2;
    // the index in the vector is passed, not the match id. A match id found in neither leaves the
    // screen as it is.
    if (row.mi_matchId >= 0) {
        for (size_t k = 0; k < db_archivedMatches.size(); ++k)
            if (db_archivedMatches[k] && db_archivedMatches[k]->mi_id == row.mi_matchId) {
                openScorecardByIndex(static_cast<int>(k), 1);
                return;
            }
        for (size_t k = 0; k < db_matches.size(); ++k)
            if (db_matches[k] && db_matches[k]->mi_id == row.mi_matchId) {
                openScorecardByIndex(static_cast<int>(k), 2);
                return;
            }
        return;
    }
    // The competition code picks the screen. From the list, ordinary competitions end below 490;
    // from the calendar, below 500. So 495 opens the competition screen only from the calendar,
    // and from the list it matches no branch. 502..504 open the country screen for the row's away
    // side. Codes from 600 open the series screen, but from the calendar only up to 299999, so
    // friendly kinds (300001 and up) open nothing there.
    const int32_t c = row.mi_competition;
    g_selectedCompetition = c;
    const int32_t ordinaryLimit = calendar ? 500 : 490;
    if (c < ordinaryLimit || (c >= 505 && c <= 549)) {
        if (competitionExists(c))
            switchTo(110);
    } else if (c >= 502 && c <= 504) {
        g_selectedCountry = row.mi_away;
        switchTo(123);
    } else if (c >= 600 && (!calendar || c <= 299999)) {
        g_selectedSeries = c;
        switchTo(127);
    }
}

} // namespace

// Mode -1 fills the format menu from a team class: classes 1 and 2 get FC and OD, every other
// class gets only T20, and all get Close (id 3). Mode 0 fills the friendly menu for format item
// kind 0 (FC), 1 (OD) or 2 (T20). Mode 1 fills the menu for an existing friendly. The schedule
// menu is cleared in every mode, and a missing schedule menu stops even mode -1.
void fillScheduleMenu(int32_t mode, int32_t kind)
{
    CClubWidgets& c = g_clubControls;
    if (!c.scheduleMenu)
        return;
    c.scheduleMenu->mv_items.clear();
    if (mode == -1) {
        if (!c.scheduleFormatMenu)
            return;
        c.scheduleFormatMenu->mv_items.clear();
        if (kind == 1 || kind == 2) {
            c.scheduleFormatMenu->addItem("FC", 0);
            c.scheduleFormatMenu->addItem("OD", 1);
        }
        c.scheduleFormatMenu->addItem("T20", 2);
        c.scheduleFormatMenu->addItem("Close", 3);
        return;
    }
    if (mode == 0) {
        // Each item id encodes the length and the opposition at once. For example, "3 Day Match ->
        // Similar Opp" is id 10, which teamScreen_update turns into kind 300002 and opposition 10
        // / 4 = 2. Ids 16..23 are decoded with % 4 instead.
        static const char* const opposition[] = {"Own Opp", "Weak Opp", "Similar Opp", "Best Opp"};
        auto group = [&](const char* length, const int32_t ids[4]) {
            char text[64];
            for (int k = 0; k < 4; ++k) {
                snprintf(text, sizeof text, "%s -> %s", length, opposition[k]);
                c.scheduleMenu->addItem(text, ids[k]);
            }
        };
        static const int32_t twoDay[4] = {20, 21, 22, 23};
        static const int32_t threeDay[4] = {2, 6, 10, 14};
        static const int32_t fourDay[4] = {3, 7, 11, 15};
        static const int32_t fiveDay[4] = {16, 17, 18, 19};
        static const int32_t oneDay[4] = {0, 4, 8, 12};
        static const int32_t twenty[4] = {1, 5, 9, 13};
        if (kind == 0) {
            group("2 Day Match", twoDay);
            group("3 Day Match", threeDay);
            group("4 Day Match", fourDay);
            group("5 Day Match", fiveDay);
        } else if (kind == 1) {
            group("One Day Match", oneDay);
        } else if (kind == 2) {
            group("T20 Match", twenty);
        }
        c.scheduleMenu->addItem("Cancel", 100);
        return;
    }
    if (mode == 1) {
        c.scheduleMenu->addItem("Cancel Fixture", 101);
        c.scheduleMenu->addItem("Demand different opposition", 102);
        c.scheduleMenu->addItem("Cancel", 100);
    }
}

void dropDraggedPlayer(int x, int y)
{
    CTeam* team = shownTeam();
    g_dragging = 0;
    if (!team)
        return;
    if (!(x >= kSheetLeft && x <= kSheetRight && y >= kSheetTop && y <= kSheetBottom)) {
        teamScreen_draw();
        return;
    }
    // For example, y 300 gives (73) / 25 = slot 2, the third row of the sheet.
    const int32_t slot = (y - 227) / 25;
    const int32_t f = team->mi_xiFormat;
    if (slot < 0 || slot > 10 || f < 0 || f >= kFormats)
        return;
    placeOnTeamSheet(team->mi_xi[f], team->mi_roleSlots[f], g_dragPlayer, slot);
    logMessage("Team sheet: player %d in slot %d", g_dragPlayer, slot);
    // The ineligible, injured and unavailable counts are refreshed after every change to the XI.
    countClubXiProblems();
    teamScreen_draw();
}

// Acts on the player in the hovered sheet slot. Item 1 sets role 1, item 2 sets role 0, and items
// 3 and 4 set roles 2 and 3. Unknown items change nothing.
void chooseCaptainMenuItem(int32_t item)
{
    CTeam* team = shownTeam();
    if (!team || g_hoverXiSlot < 0 || g_hoverXiSlot > 10)
        return;
    const int32_t f = team->mi_xiFormat;
    if (f < 0 || f >= kFormats)
        return;
    const int32_t player = team->mi_xi[f][g_hoverXiSlot];
    if (player < 0)
        return;
    int32_t* roles = team->mi_roleSlots[f];
    switch (item) {
    case 1: roles[1] = player; break;
    case 2: roles[0] = player; break;
    case 3: {
        // Roles 2 and 3 swap rather than duplicate. With roles[2] = A and roles[3] = B, giving
        // role 2 to B leaves roles[2] = B and roles[3] = A.
        const int32_t previous = roles[2];
        roles[2] = player;
        if (roles[3] == player)
            roles[3] = previous;
        break;
    }
    case 4: {
        const int32_t previous = roles[3];
        roles[3] = player;
        if (roles[2] == player)
            roles[2] = previous;
        break;
    }
    default: break;
    }
}

// Items 100..103 index the per-format tables by format - 1, and the clamp keeps that index within
// 0..5. For example, format 3 with item 100 gives 5021. Any unknown item returns before the view
// or the sort selector changes.
void chooseSquadView(int32_t item)
{
    const int32_t format = std::clamp(g_teamScreenFormat, 1, 6);
    static const int32_t careerBatting[6] = {5005, 5007, 5021, 5009, 5011, 5023};
    static const int32_t careerBowling[6] = {5006, 5008, 5022, 5010, 5012, 5024};
    static const int32_t seasonBatting[6] = {5013, 5015, 5025, 5017, 5019, 5027};
    static const int32_t seasonBowling[6] = {5014, 5016, 5026, 5018, 5020, 5028};
    // The recent-rows group for each format 1..6, also used by chooseClubFormat; format 1 reads
    // group 3.
    static const int32_t groups[6] = {3, 4, 7, 1, 2, 8};
    switch (item) {
    case 0: g_squadView = 5095; break;
    case 99: g_squadView = 5096; break;
    case 1: g_squadView = 5001; break;
    case 2: g_squadView = 5062; break;
    case 21: g_squadView = 5063; break;
    case 3: g_squadView = 5064; break;
    case 4: g_squadView = 5065; break;
    case 100: g_squadView = careerBatting[format - 1]; break;
    case 101: g_squadView = careerBowling[format - 1]; break;
    case 102: g_squadView = seasonBatting[format - 1]; break;
    case 103: g_squadView = seasonBowling[format - 1]; break;
    // 208 builds the recent rows with the batting flag set and 209 with it cleared.
    case 208:
        g_squadView = 208;
        buildRecentRows(groups[format - 1], 1);
        break;
    case 209:
        g_squadView = 209;
        buildRecentRows(groups[format - 1], 0);
        break;
    default: return;
    }
    fillSortSelector(g_squadView);
}

// Formats outside 1..6 are ignored. The squad rows are re-sorted by batting average in block
// format - 1, since the block table maps each format to its own index. Recent rows are rebuilt
// only while view 208 or 209 is shown.
void chooseClubFormat(int32_t format)
{
    if (format < 1 || format > 6)
        return;
    g_teamScreenFormat = format;
    static const int32_t blocks[6] = {0, 1, 2, 3, 4, 5};
    sortPlayers(g_squadRows, CPlayerSortKey::ofStatistic(blocks[format - 1], SortStatistic::BattingAverage));
    static const int32_t groups[6] = {3, 4, 7, 1, 2, 8};
    if (g_squadView == 208 || g_squadView == 209)
        buildRecentRows(groups[format - 1], g_squadView == 208 ? 1 : 0);
}

// Refuses the friendly, returning false, when any of these hold: no friendly is pending, the day
// is negative, the day already has a match, any of the following length - 1 days has one, or the
// day is fewer than 3 days after the current season day. Days past the end of g_calendarRows count
// as free.
bool scheduleFriendlyOn(int32_t day)
{
    CTeam* team = shownTeam();
    if (!team || g_friendlyKind == kNoFriendly || day < 0)
        return false;
    if (static_cast<size_t>(day) < g_calendarRows.size() && g_calendarRows[static_cast<size_t>(day)].mb_match)
        return false;
    const int32_t length = friendlyDays(g_friendlyKind);
    // A 4-day friendly on day 50 checks days 51..53 here; day 50 itself was checked above.
    for (int32_t d = day + 1; d < day + length; ++d)
        if (static_cast<size_t>(d) < g_calendarRows.size() && g_calendarRows[static_cast<size_t>(d)].mb_match)
            return false;
    if (day < currentSeasonDay() + 3)
        return false;
    CFixture fixture;
    fixture.mi_homeTeam = g_selectedTeam;
    // The opposition strength is stored as -5000 - opposition, so Similar Opp (2) is written as
    // -5002.
    fixture.mi_awayTeam = -5000 - g_friendlyOpposition;
    fixture.mi_compo = friendlyCompetition(g_friendlyKind);
    fixture.mi_number = static_cast<int32_t>(db_fixtures.size()) + 1;
    fixture.mi_state = kFixtureScheduled;
    fixture.mi_ground = team->mi_homeGround;
    // Season 374 is used when there is no g_cricket, as everywhere else on this screen.
    makeSeasonDate(g_cricket ? g_cricket->mo_date.mi_season : 374, day, fixture.mo_date);
    // The away side is a placeholder the day loop replaces, so the checked
    // appender (which refuses ids below 1) is not used here.
    db_fixtures.push_back(fixture);
    // The cached season is set to -1 so it matches no season before the rows are rebuilt.
    g_fixtureRowsSeason = -1;
    // Clearing the pending kind here means the next calendar click opens a row instead of
    // scheduling a second friendly.
    g_friendlyKind = kNoFriendly;
    refreshFixtureRows(g_cricket ? g_cricket->mo_date.mi_season : 374);
    showTeamScreenTab();
    return true;
}

// Only acts for a side the user controls. The next fixture, when valid, supplies the ground and,
// for an existing competition below 500, its overseas limit. Otherwise the ground stays 0 and the
// limit -1.
void autoSelectClubXi()
{
    CTeam* team = shownTeam();
    if (!team || !g_userControlsShownSide)
        return;
    const int32_t f = team->mi_xiFormat;
    if (f < 0 || f >= kFormats)
        return;
    int32_t ground = 0;
    int32_t overseas = -1;
    if (g_nextFixture >= 0 && static_cast<size_t>(g_nextFixture) < db_fixtures.size()) {
        const CFixture& next = db_fixtures[static_cast<size_t>(g_nextFixture)];
        ground = next.mi_ground;
        if (next.mi_compo < 500 && competitionExists(next.mi_compo))
            overseas = getCompetition(getCompetitionIndex(next.mi_compo)).mi_overseasLimit;
    }
    // The first kXiSlots entries are players. Entries 11..14 are positions within the XI for roles
    // 1, 0, 2 and 3.
    int32_t out[15];
    selectPlayingXi(out, g_selectedTeam, f, ground, overseas);
    // The advice is also the selector's choice for the coming match.
    for (int k = 0; k < kXiSlots; ++k)
        team->mi_xi[f][k] = team->mi_sheetXi[f][k] = out[k];
    // Turns a role position into the player at that position, or -1 when it is out of range. For
    // example, out[11] = 3 makes role 1 the player in out[3].
    auto at = [&](int32_t position) { return position >= 0 && position < kXiSlots ? out[position] : -1; };
    team->mi_roleSlots[f][1] = at(out[11]);
    team->mi_roleSlots[f][0] = at(out[12]);
    team->mi_roleSlots[f][2] = at(out[13]);
    team->mi_roleSlots[f][3] = at(out[14]);
    countClubXiProblems();
    showTeamScreenTab();
}

// Does nothing without a team, the section header and a window, or while a popup is open. Widgets
// are polled in a fixed order. After any switchTo() it returns at once, so no later widget acts on
// the screen being left.
void teamScreen_update()
{
    CClubWidgets& c = g_clubControls;
    CTeam* team = shownTeam();
    if (!team || !c.sectionHeader || !g_window)
        return;
    if (popupOpen())
        return;
    const int mx = g_window->mi_mouseX;
    const int my = g_window->mi_mouseY;
    const bool leftDown = g_window->mb_leftButton != 0;
    // g_clickArmed is set while the left button is up and cleared by the dropdown handlers below.
    // The press that closes a dropdown therefore cannot also open a profile or start a drag.
    if (!leftDown)
        g_clickArmed = 1;

    // The side selector.
    if (picked(c.sideSelector)) {
        const int32_t kind = c.sideSelector->getSelectedId();
        c.sideSelector->close();
        // Id -1 means the senior side, 1 the 2nd XI, and anything else the U19 side. A side that
        // does not exist only closes the selector.
        const int32_t side = kind == -1 ? g_clubFirstXiId : kind == 1 ? g_clubSecondXiId : g_clubU19Id;
        if (side != -1 && getTeamIndex(side) >= 0) {
            g_teamScreenTab = kClubTabTeamSelection;
            g_selectedTeam = side;
            switchTo(kTeamScreen);
            return;
        }
    }
    // The data view.
    if (picked(c.viewSelector)) {
        const int32_t item = c.viewSelector->getSelectedId();
        // The caption comes from the picked item's text before the view changes, and an
        // out-of-range index leaves it unchanged.
        if (c.viewSelector->mi_selected >= 0 &&
            static_cast<size_t>(c.viewSelector->mi_selected) < c.viewSelector->mv_items.size())
            c.viewSelector->setCaption(c.viewSelector->mv_items[static_cast<size_t>(c.viewSelector->mi_selected)].ms_text);
        chooseSquadView(item);
        c.viewSelector->close();
        teamScreen_draw();
        g_clickArmed = 0;
    }
    // The sort selector.
    if (picked(c.sortSelector)) {
        // The sort selector serves two tabs. On the records tab it sets the records kind and its
        // caption ("Error" for an out-of-range index). On team selection it sorts the squad by the
        // picked column.
        if (g_teamScreenTab == kClubTabRecords) {
            g_clubRecordsKind = c.sortSelector->getSelectedId();
            const int32_t at = c.sortSelector->mi_selected;
            c.sortSelector->setCaption(at >= 0 && static_cast<size_t>(at) < c.sortSelector->mv_items.size()
                                           ? c.sortSelector->mv_items[static_cast<size_t>(at)].ms_text
                                           : "Error");
        } else if (g_teamScreenTab == kClubTabTeamSelection) {
            sortSquadPlayers(g_squadView, c.sortSelector->getSelectedId());
        }
        c.sortSelector->close();
        teamScreen_draw();
        g_clickArmed = 0;
    }
    // The two views of the fixtures.
    if (takeClick(c.fixtureListTick)) {
        // The two ticks act as a pair: checking one unchecks the other and moves between the list
        // tab and the calendar tab.
        c.fixtureListTick->mb_checked = 1;
        c.dayByDayTick->mb_checked = 0;
        g_teamScreenTab = kClubTabFixtures;
        showTeamScreenTab();
    }
    if (takeClick(c.dayByDayTick)) {
        c.dayByDayTick->mb_checked = 1;
        c.fixtureListTick->mb_checked = 0;
        g_teamScreenTab = kClubTabSchedule;
        showTeamScreenTab();
    }
    // The web page.
    if (takeClick(c.saveWebPage)) {
        // The stamp runs from year down to minute, so saves made in different minutes get
        // different names. The name is sanitised before it is joined to the output folder.
        char stamp[32];
        const time_t now = time(nullptr);
        strftime(stamp, sizeof stamp, "%Y%m%d%H%M", localtime(&now));
        char name[160];
        snprintf(name, sizeof name, "team%d_%s_%s.html", g_selectedTeam, team->ms_shortName, stamp);
        const std::string path = std::string(g_outputFolder) + "/" + sanitiseFileName(name);
        postPageSavedMessage(writeTeamProfileHtml(*team, path), path.c_str());
    }
    // The format.
    if (picked(c.formatSelector)) {
        chooseClubFormat(c.formatSelector->getSelectedId());
        c.formatSelector->close();
        showTeamScreenTab();
        // Clearing the drag and the armed click keeps the press on the format dropdown from acting
        // as a drag or a row click.
        g_dragging = 0;
        g_clickArmed = 0;
    }
    // A player dragged from the squad and let go: a click on him opens his
    // profile, a drag drops him where the button was let go.
    if (g_userControlsShownSide && g_dragging == 1 && !leftDown) {
        const bool menuOpen = c.captainMenu && c.captainMenu->mi_mode != MENU_CLOSED;
        // A release at exactly the press point, with the captaincy menu closed, is a click, and it
        // opens the profile only when armed. Drags started on the sheet store a press of (0, 0),
        // so they are treated as drops unless released at (0, 0).
        if (!menuOpen && mx == g_dragPressX && my == g_dragPressY) {
            g_selectedPlayer = g_dragPlayer;
            g_dragging = 0;
            if (g_clickArmed) {
                switchTo(kProfileScreen);
                return;
            }
        } else {
            dropDraggedPlayer(mx, my);
        }
    }
    // The mouse wheel scrolls the squad list.
    if (c.listScroll && !c.listScroll->mb_disabled) {
        // The wheel is zeroed once used so it is not applied again. The scroll value is copied
        // every tick, whether or not the wheel moved.
        if (scrollByWheel(*c.listScroll)) {
            g_window->mi_wheel = 0;
            teamScreen_draw();
            g_window->mb_redraw = 1;
        }
        g_squadScroll = c.listScroll->mi_value;
    }
    // The user's coach.
    if (takeClick(c.userCoachSpot) && userCoach()) {
        g_selectedStaff = userCoach()->mi_id;
        switchTo(116);
        return;
    }
    const int32_t season = g_cricket ? g_cricket->mo_date.mi_season : 374;
    // "Fixture List".
    if (takeClick(c.fixturesTab)) {
        buildSeasonSelectors();
        refreshFixtureRows(season);
        // The fixtures tab returns to whichever view's tick is checked; without the list tick, it
        // shows the calendar.
        g_teamScreenTab = c.fixtureListTick && c.fixtureListTick->mb_checked ? kClubTabFixtures : kClubTabSchedule;
        showTeamScreenTab();
    }
    // "Schedule Game".
    if (takeClick(c.scheduleGame) && c.scheduleFormatMenu) {
        // The format menu's items depend on the team's class, and it opens 23 pixels below the
        // button.
        fillScheduleMenu(-1, team->mi_class);
        c.scheduleFormatMenu->show();
        c.scheduleFormatMenu->open(c.scheduleGame->mi_x, c.scheduleGame->mi_y + 23);
    }
    // The schedule format menu.
    if (chosen(c.scheduleFormatMenu)) {
        const int32_t item = c.scheduleFormatMenu->getHighlightedId();
        const int x = c.scheduleFormatMenu->mi_x + 100;
        const int y = c.scheduleFormatMenu->mi_y;
        c.scheduleFormatMenu->close();
        // Items 0..2 open the friendly menu 100 pixels to the right and 20 pixels lower per item,
        // level with the chosen row. Close (3) only closes.
        if (item >= 0 && item <= 2 && c.scheduleMenu) {
            fillScheduleMenu(0, item);
            c.scheduleMenu->show();
            c.scheduleMenu->open(x, y + 20 * item);
        }
        showTeamScreenTab();
    }
    // The scope.
    if (picked(c.scopeSelector)) {
        g_squadScope = c.scopeSelector->getSelectedId();
        rebuildSquadRows();
        c.scopeSelector->close();
        showTeamScreenTab();
    }
    // The schedule menu.
    if (chosen(c.scheduleMenu)) {
        const int32_t item = c.scheduleMenu->getHighlightedId();
        // 101 and 102 act only on a valid fixture index from g_fixtureMenuTarget. 102 writes
        // -5000, the same code scheduleFriendlyOn writes for opposition 0.
        const bool target = g_fixtureMenuTarget >= 0 && static_cast<size_t>(g_fixtureMenuTarget) < db_fixtures.size();
        if (item == 101 && target) {
            db_fixtures[static_cast<size_t>(g_fixtureMenuTarget)].mi_state = kFixtureCancelled;
        } else if (item == 102 && target) {
            db_fixtures[static_cast<size_t>(g_fixtureMenuTarget)].mi_awayTeam = -5000;
        } else if (item >= 0 && item <= 23) {
            // The pending kind for each id. One-day ids 0, 4, 8 and 12 all give 300001, and ids
            // 20..23 (2 days) give 300004. Cancel (100) matches no branch.
            static const int32_t kinds[24] = {300001, 300006, 300002, 300003, 300001, 300006, 300002, 300003,
                                              300001, 300006, 300002, 300003, 300001, 300006, 300002, 300003,
                                              300005, 300005, 300005, 300005, 300004, 300004, 300004, 300004};
            g_friendlyKind = kinds[item];
            // For example, item 10 gives kind 300002 and opposition 2, while item 17 gives 300005
            // and 17 % 4 = 1. The friendly then waits for a left click on a calendar day.
            g_friendlyOpposition = item >= 16 ? item % 4 : item / 4;
        }
        c.scheduleMenu->close();
        showTeamScreenTab();
    }
    // The tabs: team selection, records and the others.
    if (takeClick(c.teamSelectionTab)) {
        g_teamScreenTab = kClubTabTeamSelection;
        fillSortSelector(g_squadView);
        showTeamScreenTab();
    }
    if (takeClick(c.recordsTab)) {
        // Opening the records tab always resets the kind to 104, the format to 1 and the store to
        // 0.
        g_clubRecordsKind = 104;
        g_recordsFormat = 1;
        g_clubRecordsStore = 0;
        g_teamScreenTab = kClubTabRecords;
        fillSortSelector(kClubTabRecords);
        buildSeasonSelectors();
        showTeamScreenTab();
    }
    if (takeClick(c.financesTab)) {
        g_teamScreenTab = kClubTabFinances;
        showTeamScreenTab();
    }
    // The pitch.
    if (g_userControlsShownSide) {
        // The pitch is only polled for a side the user controls. A preparation is applied only
        // when the looked-up ground's id matches the home ground. The caption is updated and the
        // box closed either way.
        CDropDownListBox* pitches[3] = {c.pitchTurn, c.pitchBounce, c.pitchPace};
        for (int i = 0; i < 3; ++i) {
            if (!picked(pitches[i]))
                continue;
            const int32_t choice = pitches[i]->getSelectedId();
            const int32_t gi = getGroundIndex(team->mi_homeGround);
            if (gi >= 0 && static_cast<size_t>(gi) < db_grounds.size() && db_grounds[static_cast<size_t>(gi)].mi_id == team->mi_homeGround) {
                CGround& ground = db_grounds[static_cast<size_t>(gi)];
                if (i == 0)
                    ground.setTurnPreparation(choice);
                else if (i == 1)
                    ground.setBouncePreparation(choice);
                else
                    ground.setPacePreparation(choice);
            }
            const int32_t at = pitches[i]->mi_selected;
            if (at >= 0 && static_cast<size_t>(at) < pitches[i]->mv_items.size())
                pitches[i]->setCaption(pitches[i]->mv_items[static_cast<size_t>(at)].ms_text);
            pitches[i]->close();
        }
    }
    // Players in and out, information.
    if (takeClick(c.transfersInScroll) || takeClick(c.transfersOutScroll))
        teamScreen_draw();
    // The transfers tab only switches the tab. The season selector below only recaptions itself
    // and redraws the tab.
    if (takeClick(c.transfersTab)) {
        g_teamScreenTab = kClubTabTransfers;
        showTeamScreenTab();
    }
    if (picked(c.transferSeasonSelector)) {
        const int32_t at = c.transferSeasonSelector->mi_selected;
        if (at >= 0 && static_cast<size_t>(at) < c.transferSeasonSelector->mv_items.size())
            c.transferSeasonSelector->setCaption(c.transferSeasonSelector->mv_items[static_cast<size_t>(at)].ms_text);
        c.transferSeasonSelector->close();
        showTeamScreenTab();
    }
    if (takeClick(c.infoTab)) {
        g_teamScreenTab = kClubTabInformation;
        showTeamScreenTab();
    }
    if (takeClick(c.listScroll))
        teamScreen_draw();
    // The format team buttons.
    for (int i = 0; i < 3; ++i) {
        if (!takeClick(c.formatTeams[i]))
            continue;
        g_teamScreenTab = kClubTabTeamSelection;
        g_teamScreenFormat = i + 1;
        team->mi_xiFormat = i;
        rebuildSquadRows();
        countClubXiProblems();
        static const int32_t groups[3] = {3, 4, 7};
        buildRecentRows(groups[i], g_squadView == 209 ? 0 : 1);
        fillSortSelector(g_squadView);
        showTeamScreenTab();
    }
    // Hovering the team sheet and the captaincy menu.
    if (g_teamScreenTab == kClubTabTeamSelection) {
        // With the menu closed and the mouse off the sheet, the hover is cleared. Inside the
        // sheet, the hovered slot follows the mouse, clamped to 0..10, and a redraw is requested
        // only when it changes.
        const bool menuVisible = c.captainMenu && c.captainMenu->mi_mode != MENU_CLOSED;
        const bool inSheet = insideSheet(mx, my, kSheetRight);
        if (!menuVisible && !inSheet && g_hoverXiSlot != -1) {
            g_hoverXiSlot = -1;
            g_window->mb_redraw = 1;
        }
        if (g_userControlsShownSide && inSheet && c.captainMenu) {
            if (!menuVisible) {
                const int32_t slot = std::clamp((my - 227) / 25, 0, 10);
                if (slot != g_hoverXiSlot) {
                    g_hoverXiSlot = slot;
                    g_window->mb_redraw = 1;
                }
                // A right click opens the captaincy menu at x no more than 869. Row 1 is greyed
                // for a player holding role 2 or 3, and rows 2 and 3 for the player holding role
                // 0.
                if (g_window->mb_rightButton) {
                    const int32_t f = team->mi_xiFormat;
                    const int32_t player = f >= 0 && f < kFormats ? team->mi_xi[f][g_hoverXiSlot] : -1;
                    const int32_t* roles = f >= 0 && f < kFormats ? team->mi_roleSlots[f] : nullptr;
                    const bool bowler = roles && player >= 0 && (roles[2] == player || roles[3] == player);
                    const bool keeper = roles && player >= 0 && roles[0] == player;
                    c.captainMenu->mv_items[1].mb_greyed = bowler ? 1 : 0;
                    c.captainMenu->mv_items[2].mb_greyed = keeper ? 1 : 0;
                    c.captainMenu->mv_items[3].mb_greyed = keeper ? 1 : 0;
                    c.captainMenu->show();
                    c.captainMenu->open(std::min(mx, 869), my);
                }
            }
        }
        if (chosen(c.captainMenu)) {
            const int32_t item = c.captainMenu->getHighlightedId();
            // Item ids are one more than their rows. A greyed item is ignored, but the menu still
            // closes and the screen redraws.
            const int32_t row = item - 1;
            const bool greyed = row >= 0 && static_cast<size_t>(row) < c.captainMenu->mv_items.size() &&
                                c.captainMenu->mv_items[static_cast<size_t>(row)].mb_greyed;
            if (!greyed)
                chooseCaptainMenuItem(item);
            c.captainMenu->close();
            teamScreen_draw();
        }
    }
    // The club coach.
    if (takeClick(c.coachLinkSpot) && team->mi_coach > 0) {
        g_selectedStaff = team->mi_coach;
        switchTo(116);
        return;
    }
    // Squad rows and drag starts.
    const int32_t scroll = c.listScroll ? c.listScroll->mi_value : 0;
    if (g_teamScreenTab == kClubTabTeamSelection) {
        for (int i = 0; i < 13; ++i) {
            if (!takeClick(c.rows[i]))
                continue;
            const int32_t r = i + scroll;
            if (r >= 0 && r < static_cast<int32_t>(g_squadRows.size()) && g_squadRows[static_cast<size_t>(r)] >= 0) {
                g_selectedPlayer = g_squadRows[static_cast<size_t>(r)];
                if (g_clickArmed && c.viewSelector && c.viewSelector->mi_mode == DROPDOWN_CLOSED) {
                    switchTo(kProfileScreen);
                    return;
                }
            }
        }
        const bool selectorsClosed = (!c.formatSelector || c.formatSelector->mi_mode == DROPDOWN_CLOSED) &&
                                     (!c.scopeSelector || c.scopeSelector->mi_mode == DROPDOWN_CLOSED) &&
                                     (!c.viewSelector || c.viewSelector->mi_mode == DROPDOWN_CLOSED) &&
                                     (!c.sortSelector || c.sortSelector->mi_mode == DROPDOWN_CLOSED);
        // Drags start only while no selector is open, the button is down and the click is armed.
        // In the squad table, my 300 gives q = (30) / 25 = 1. The grab offset is taken from that
        // row's corner at (173, 268 + 25q), so the dragged box keeps its place under the mouse.
        if (g_userControlsShownSide && g_dragging == 0 && selectorsClosed && leftDown && g_clickArmed) {
            if (mx >= 174 && mx <= 709 && my >= 271 && my <= 593) {
                const int32_t q = (my - 270) / 25;
                const int32_t r = q + scroll;
                if (r >= 0 && r < static_cast<int32_t>(g_squadRows.size())) {
                    g_dragging = 1;
                    g_dragFromXi = 0;
                    g_dragPlayer = g_squadRows[static_cast<size_t>(r)];
                    g_dragGrabX = mx - 173;
                    g_dragGrabY = my - 25 * q - 268;
                    g_dragPressX = mx;
                    g_dragPressY = my;
                }
            } else if ((!c.captainMenu || c.captainMenu->mi_mode == MENU_CLOSED) &&
                       insideSheet(mx, my, kSheetDragRight)) {
                const int32_t s = (my - 227) / 25;
                const int32_t f = team->mi_xiFormat;
                if (s >= 0 && s <= 10 && f >= 0 && f < kFormats) {
                    const int32_t p = team->mi_xi[f][s];
                    if (p >= 0 && static_cast<size_t>(p) < db_players.size()) {
                        g_dragging = 1;
                        g_dragFromXi = 1;
                        g_dragPlayer = p;
                        g_dragGrabX = mx - 760;
                        g_dragGrabY = my - 25 * s - 227;
                        g_dragPressX = 0;
                        g_dragPressY = 0;
                        return;
                    }
                }
            }
        }
    }
    // The fixture list.
    if (g_teamScreenTab == kClubTabFixtures || g_teamScreenTab == kClubTabSchedule) {
        // Each spot is reset to normal once read. In the list view, only a left click acts. In the
        // calendar, with no friendly pending, a right click on a scheduled friendly row
        // (competitions 494..499) opens the cancel menu and a left click opens the row. With a
        // friendly pending, a left click on a day without a match schedules it.
        const bool calendar = g_teamScreenTab == kClubTabSchedule;
        if (picked(c.fixtureSeasonSelector)) {
            refreshFixtureRows(c.fixtureSeasonSelector->getSelectedId());
            c.fixtureSeasonSelector->close();
            showTeamScreenTab();
        }
        for (int i = 0; i < 25; ++i) {
            CHighlightedSpot* spot = c.rows[i];
            if (!spot)
                continue;
            const int32_t r = i + scroll;
            const bool right = spot->mi_state == GUI_RIGHT_CLICKED;
            const bool left = spot->mi_state == GUI_CLICKED;
            if (!right && !left)
                continue;
            spot->mi_state = GUI_NORMAL;
            if (!calendar) {
                if (left && r >= 0 && static_cast<size_t>(r) < g_fixtureRows.size()) {
                    openFixtureRow(g_fixtureRows[static_cast<size_t>(r)], false);
                    return;
                }
                continue;
            }
            if (r < 0 || static_cast<size_t>(r) >= g_calendarRows.size())
                continue;
            const CCalendarRow& day = g_calendarRows[static_cast<size_t>(r)];
            const bool hasRow = day.mi_row >= 0 && static_cast<size_t>(day.mi_row) < g_fixtureRows.size();
            if (right && g_friendlyKind == kNoFriendly && hasRow) {
                const CStatsRow& row = g_fixtureRows[static_cast<size_t>(day.mi_row)];
                if (row.mi_competition >= 494 && row.mi_competition <= 499 && row.mb_scheduled &&
                    row.mi_fixture >= 0) {
                    g_fixtureMenuTarget = row.mi_fixture;
                    fillScheduleMenu(1, 0);
                    if (c.scheduleMenu) {
                        c.scheduleMenu->show();
                        c.scheduleMenu->open(mx, my);
                    }
                }
            } else if (left && g_friendlyKind == kNoFriendly && hasRow) {
                openFixtureRow(g_fixtureRows[static_cast<size_t>(day.mi_row)], true);
                return;
            } else if (left && g_friendlyKind != kNoFriendly && !day.mb_match) {
                scheduleFriendlyOn(r);
            }
        }
    }
    // Applying for the post.
    if (takeClick(c.apply) && g_cricket) {
        // Applies for the coaching post of the senior side whatever side is shown, then disables
        // the button.
        const int32_t si = getTeamIndex(g_clubFirstXiId);
        if (si >= 0 && static_cast<size_t>(si) < db_teams.size() && userCoach()) {
            db_teams[static_cast<size_t>(si)].applyForCoachJob(userCoach()->mi_id);
            postPopupMessage("You have applied for this job", 201);
            c.apply->disable();
        }
    }
    // The records format.
    if (g_teamScreenTab == kClubTabRecords && picked(c.recordsFormatSelector)) {
        // Choices 1..6 stand for three formats, each in all seasons and then this season only.
        // Choice 5 gives format (4 % 3) + 1 = 2, store 4 and the caption "Limited Overs (This
        // Season)". A choice outside 1..6 keeps the previous format and store.
        const int32_t choice = c.recordsFormatSelector->getSelectedId();
        static const char* const captions[] = {"First Class", "Limited Overs", "T20", "First Class (This Season)",
                                               "Limited Overs (This Season)", "T20 (This Season)"};
        // Closing re-selects the item, caption and all: close first, then
        // caption the selector as the screen words it.
        c.recordsFormatSelector->close();
        if (choice >= 1 && choice <= 6) {
            g_recordsFormat = (choice - 1) % 3 + 1;
            g_clubRecordsStore = choice - 1;
            c.recordsFormatSelector->setCaption(captions[choice - 1]);
        }
        fillSortSelector(kClubTabRecords);
        showTeamScreenTab();
    }
    // Auto Select.
    if (g_teamScreenTab == kClubTabTeamSelection && takeClick(c.autoSelect))
        autoSelectClubXi();
}
