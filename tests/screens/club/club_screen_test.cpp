// The club screen on the statistics world: a club the user coaches, its team
// sheet edited by drops and the captaincy menu, friendlies on the calendar,
// the squad table's views and sorting, and what each tab draws.
#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "app/application.h"
#include "app/navigation_globals.h"
#include "app/screen_registry.h"
#include "career/day_simulation.h"
#include "competitions/conditions.h"
#include "competitions/fixture.h"
#include "competitions/match_row_texts.h"
#include "data/helpers.h"
#include "people/staff.h"
#include "people/team.h"
#include "people/playing_xi.h"
#include "people/transfers.h"
#include "gui/popup.h"
#include "gui/sprite_table.h"
#include "gui/window.h"
#include "gui/toolkit_context.h"
#include "screens/club/club_screen.h"
#include "screens/club/club_screen_fixture.h"
#include "screens/records/records_screen.h"
#include "screens/scorecard/scorecard_screen.h"
#include "stats/stats_world.h"
#include "gui/draw.h"
#include "gui/draw_list_probe.h"
#include "screens/career_panels.h"

namespace {

bool drawn(const std::string& text)
{
    for (const CDrawTextItem& item : g_teamScreenDrawList.texts())
        if (item.text == text)
            return true;
    return false;
}

const CDrawTextItem* drawnText(const std::string& text)
{
    for (const CDrawTextItem& item : g_teamScreenDrawList.texts())
        if (item.text == text)
            return &item;
    return nullptr;
}

} // namespace

TEST_F(ClubScreen, DropsSwapInsidersAndHandRolesToOutsiders)
{
    teamScreen_enter();
    ASSERT_EQ(g_userControlsShownSide, 1);
    ASSERT_EQ(g_squadRowCount, 15);
    // An insider dropped on another slot swaps; the captain stays the player.
    g_dragPlayer = 3;
    dropDraggedPlayer(800, 228 + 25 * 7 + 5);
    EXPECT_EQ(club().mi_xi[2][7], 3);
    EXPECT_EQ(club().mi_xi[2][3], 7);
    EXPECT_EQ(club().mi_roleSlots[2][1], 0);
    // An outsider on the captain's slot (slot 0, player 0) becomes captain.
    g_dragPlayer = 12;
    dropDraggedPlayer(800, 230);
    EXPECT_EQ(club().mi_xi[2][0], 12);
    EXPECT_EQ(club().mi_roleSlots[2][1], 12);
    // An outsider on an empty slot takes every role nobody holds.
    club().mi_xi[2][5] = -1;
    club().mi_roleSlots[2][3] = -1;
    g_dragPlayer = 13;
    dropDraggedPlayer(800, 228 + 25 * 5 + 2);
    EXPECT_EQ(club().mi_xi[2][5], 13);
    EXPECT_EQ(club().mi_roleSlots[2][3], 13);
    // Outside the sheet nothing changes.
    g_dragPlayer = 14;
    dropDraggedPlayer(600, 300);
    EXPECT_EQ(std::count(club().mi_xi[2], club().mi_xi[2] + 11, 14), 0);
}

TEST_F(ClubScreen, CaptaincyMenuSwapsOpeningBowlers)
{
    teamScreen_enter();
    g_hoverXiSlot = 10;  // player 10, opening bowler 2
    chooseCaptainMenuItem(3);
    EXPECT_EQ(club().mi_roleSlots[2][2], 10);
    EXPECT_EQ(club().mi_roleSlots[2][3], 9);
    g_hoverXiSlot = 4;
    chooseCaptainMenuItem(1);
    EXPECT_EQ(club().mi_roleSlots[2][1], 4);
    chooseCaptainMenuItem(5);
    EXPECT_EQ(club().mi_roleSlots[2][1], 4);
    // The sheet shows the markers.
    teamScreen_draw();
    EXPECT_TRUE(drawn("C"));
    EXPECT_TRUE(drawn("W"));
    EXPECT_TRUE(drawn("B1"));
    EXPECT_TRUE(drawn("B2"));
}

// The captaincy menu as the user works it: a right click on a slot of the
// sheet opens it with the roles the player may not take greyed (a keeper
// cannot open the bowling, an opening bowler cannot keep), and a chosen item
// that is not greyed hands its role to the player of that slot.
TEST_F(ClubScreen, CaptaincyMenuFromTheSheetSkipsGreyedRoles)
{
    CWindow window;
    CWindow* savedWindow = g_window;
    g_window = &window;
    teamScreen_enter();
    CClubWidgets& c = g_clubControls;
    ASSERT_NE(nullptr, c.captainMenu);
    ASSERT_EQ(1, g_userControlsShownSide);
    // Roles at the start: keeper 1, captain 0, opening bowlers 9 and 10.
    const struct {
        int slot;
        int index;              // of the chosen item: Captain, Wicket Keeper, Opening Bowler 1 and 2
        std::vector<int> greyed;
        int32_t roles[4];       // keeper, captain, bowler 1, bowler 2 afterwards
    } cases[] = {
        {4, 0, {}, {1, 4, 9, 10}},
        {1, 2, {2, 3}, {1, 4, 9, 10}},     // the keeper may not open the bowling
        {9, 1, {1}, {1, 4, 9, 10}},        // nor an opening bowler keep wicket
        {9, 0, {1}, {1, 9, 9, 10}},
        {5, 3, {}, {1, 9, 9, 5}},
        {5, 1, {1}, {1, 9, 9, 5}},
        {6, 1, {}, {6, 9, 9, 5}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << t.slot << ", item " << t.index);
        window.mi_mouseX = 800;
        window.mi_mouseY = 227 + 25 * t.slot + 10;
        window.mb_rightButton = 1;
        teamScreen_update();
        window.mb_rightButton = 0;
        ASSERT_EQ(t.slot, g_hoverXiSlot);
        ASSERT_EQ(MENU_OPEN, c.captainMenu->mi_mode);
        std::vector<int> greyed;
        for (size_t k = 0; k < c.captainMenu->mv_items.size(); ++k)
            if (c.captainMenu->mv_items[k].mb_greyed)
                greyed.push_back(static_cast<int>(k));
        EXPECT_EQ(t.greyed, greyed);
        c.captainMenu->mi_highlighted = t.index;
        c.captainMenu->mi_mode = MENU_CHOSEN;
        teamScreen_update();
        EXPECT_NE(MENU_OPEN, c.captainMenu->mi_mode);
        EXPECT_NE(MENU_CHOSEN, c.captainMenu->mi_mode);
        EXPECT_EQ(std::vector<int32_t>(t.roles, t.roles + 4),
                  std::vector<int32_t>(club().mi_roleSlots[2], club().mi_roleSlots[2] + 4));
    }
    teamScreen_leave();
    g_hoverXiSlot = -1;
    g_window = savedWindow;
}

TEST_F(ClubScreen, FriendliesNeedFreeDaysAndThreeDaysNotice)
{
    // Today is day 10 of season 375; fixtures on days 20 and 40.
    CFixture f;
    f.mi_homeTeam = kClubA;
    f.mi_awayTeam = kClubB;
    f.mi_compo = 499;
    f.mi_number = 1;
    makeSeasonDate(375, 20, f.mo_date);
    db_fixtures.push_back(f);
    f.mi_number = 2;
    makeSeasonDate(375, 40, f.mo_date);
    db_fixtures.push_back(f);
    g_teamScreenTab = kClubTabSchedule;
    teamScreen_enter();
    ASSERT_GE(g_calendarRows.size(), 180u);
    ASSERT_TRUE(g_calendarRows[20].mb_match);
    struct Case {
        int32_t kind;
        int32_t day;
        bool accepted;
        int32_t competition;
    } cases[] = {
        {300002, 18, false, 0},   // a 3-day match would run into day 20
        {300002, 12, false, 0},   // today + 2
        {300002, 13, true, 496},  // today + 3
        {300001, 20, false, 0},   // the day holds a match
        {300006, 183, true, 499}, // the last day: days after it count as free
        // Each length ends the day before the match on day 40, or runs into it.
        {300004, 39, false, 0},
        {300003, 37, false, 0},
        {300005, 36, false, 0},
        {300004, 38, true, 497},
        {300003, 34, true, 495},
        {300005, 29, true, 494},
    };
    for (const Case& c : cases) {
        g_friendlyKind = c.kind;
        g_friendlyOpposition = 2;
        const size_t before = db_fixtures.size();
        EXPECT_EQ(scheduleFriendlyOn(c.day), c.accepted) << c.kind << " on " << c.day;
        EXPECT_EQ(db_fixtures.size(), before + (c.accepted ? 1 : 0));
        if (c.accepted) {
            const CFixture& made = db_fixtures.back();
            EXPECT_EQ(made.mi_awayTeam, -5002);
            EXPECT_EQ(made.mi_compo, c.competition);
            EXPECT_EQ(made.mo_date.mi_seasonDay, c.day);
            EXPECT_EQ(g_friendlyKind, kNoFriendly);
        }
    }
    // While a friendly waits, the calendar reads each free day.
    g_friendlyKind = 300002;
    g_clubControls.listScroll->mi_value = 0;
    teamScreen_draw();
    EXPECT_TRUE(drawn("Too soon to arrange"));
    EXPECT_TRUE(drawn("Available date"));
    EXPECT_TRUE(drawn("Would overlap next game"));
}

TEST_F(ClubScreen, SquadSortsByTheViewsColumns)
{
    teamScreen_enter();
    for (int i = 0; i < 15; ++i) {
        CHistoryRecord& s = db_players[static_cast<size_t>(i)].mc_stats[2];
        s.mi_ballsBowled = i == 4 ? 0 : 60 + i;
        s.mi_wickets = i < 3 ? 0 : i;
        s.mi_runsConceded = 100;
    }
    g_squadView = 5022;  // career T20 bowling
    fillSortSelector(g_squadView);
    // Averages are worked out as the rows are listed.
    rebuildSquadRows();
    ASSERT_TRUE(sortSquadPlayers(g_squadView, 3));
    EXPECT_STREQ(g_clubControls.sortSelector->ms_caption, "Balls");
    EXPECT_EQ(g_squadRows.front(), 14);
    ASSERT_TRUE(sortSquadPlayers(g_squadView, 11));
    EXPECT_STREQ(g_clubControls.sortSelector->ms_caption, "Strike Rate");
    // Players without a wicket come last.
    for (int k = 12; k < 15; ++k)
        EXPECT_LT(g_squadRows[static_cast<size_t>(k)], 3);
    ASSERT_TRUE(sortSquadPlayers(g_squadView, 12));
    EXPECT_EQ(g_squadRows.back(), 4);  // never bowled
    // International Duty keeps the order and sets the caption.
    std::vector<int32_t> order = g_squadRows;
    ASSERT_TRUE(sortSquadPlayers(5063, 2));
    EXPECT_EQ(g_squadRows, order);
    EXPECT_STREQ(g_clubControls.sortSelector->ms_caption, "International Duty");
    EXPECT_FALSE(sortSquadPlayers(5063, 9));
    ASSERT_TRUE(sortSquadPlayers(5065, 2));
    EXPECT_STREQ(g_clubControls.sortSelector->ms_caption, "Rating");
    // Every item the selector offers for a view sorts the squad by it.
    for (const int32_t view : {5001, 5062, 5063, 5064, 5065, 5095}) {
        fillSortSelector(view);
        const std::vector<CListItem> offered = g_clubControls.sortSelector->mv_items;
        ASSERT_FALSE(offered.empty()) << view;
        for (const CListItem& item : offered)
            EXPECT_TRUE(sortSquadPlayers(view, item.mi_id)) << view << " " << item.ms_text;
    }
    fillSortSelector(g_squadView);
}

TEST_F(ClubScreen, ContractColumnsSortByTheContractWithTheClubsClass)
{
    // The seasons left, salary and club of the contract with a club of each class.
    auto setContract = [](CPlayer& p, int32_t cls, int32_t seasons, int32_t club, int32_t salary) {
        int32_t* fields[4][3] = {{&p.mc_nhContract.mi_years, &p.mi_nhTeam, &p.mc_nhContract.mi_salary},
                                 {&p.mc_shContract.mi_years, &p.mi_shTeam, &p.mc_shContract.mi_salary},
                                 {&p.mi_islSeasons, &p.mi_islTeam, &p.mi_islWage},
                                 {&p.mi_bblSeasons, &p.mi_bblTeam, &p.mi_bblWage}};
        *fields[cls - 1][0] = seasons;
        *fields[cls - 1][1] = club;
        *fields[cls - 1][2] = salary;
    };
    teamScreen_enter();
    ASSERT_EQ(15u, g_squadRows.size());
    for (int32_t cls = 1; cls <= 4; ++cls) {
        SCOPED_TRACE(cls);
        club().mi_class = cls;
        // Player 5 has no season left with the club, player 9 none and no club
        // of the class; the others 1 to 9 seasons. Salaries 100..240, the
        // highest for player 2, the lowest for player 0.
        for (int32_t i = 0; i < 15; ++i)
            setContract(db_players[static_cast<size_t>(i)], cls, i == 5 || i == 9 ? 0 : 1 + i % 9,
                        i == 9 ? 0 : kClubA, 100 + 10 * ((i * 7) % 15));
        ASSERT_TRUE(sortSquadPlayers(5062, 2));
        EXPECT_STREQ(g_clubControls.sortSelector->ms_caption, "Contract End Date");
        EXPECT_EQ(5, g_squadRows.front()) << "no season left with the club: 0";
        EXPECT_EQ(9, g_squadRows.back()) << "no season left and no club: 10, after every contract";
        ASSERT_TRUE(sortSquadPlayers(5062, 3));
        EXPECT_STREQ(g_clubControls.sortSelector->ms_caption, "Salary");
        EXPECT_EQ(2, g_squadRows.front());
        EXPECT_EQ(0, g_squadRows.back());
    }
}

TEST_F(ClubScreen, RecentInningsViewShowsTheListedPlayersScores)
{
    CMatch& match = addMatch(1, kMatchTwenty);
    bat(match.mc_innings[0].mc_batting[0], -1, 13, 6);   // 37 not out
    bat(match.mc_innings[0].mc_batting[1], 3, 20, 4, 2); // 48 out
    bat(match.mc_innings[0].mc_batting[2], 3, 52, 2);    // 60 out
    match.mc_innings[0].mb_started = 1;
    teamScreen_enter();
    g_squadView = 208;
    buildRecentRows(7, 1);
    teamScreen_draw();
    EXPECT_TRUE(drawn("37*"));
    const CDrawTextItem* out = drawnText("48");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(2, out->colour);
    const CDrawTextItem* fifty = drawnText("60");
    ASSERT_NE(fifty, nullptr);
    EXPECT_EQ(7, fifty->colour) << "fifty and more in yellow";
    EXPECT_TRUE(drawn("DNB")) << "a batting line without an innings";

    // A later first-class match stays out of the twenty-over list.
    CMatch& test = addMatch(2, kMatchTest);
    bat(test.mc_innings[0].mc_batting[3], 3, 99);
    test.mc_innings[0].mb_started = 1;
    buildRecentRows(7, 1);
    teamScreen_draw();
    EXPECT_FALSE(drawn("99"));
    EXPECT_TRUE(drawn("37*"));
    buildRecentRows(3, 1);
    teamScreen_draw();
    EXPECT_TRUE(drawn("99"));
    EXPECT_FALSE(drawn("37*"));
}

TEST_F(ClubScreen, NextFixtureCountsTheElevensPlayersWhoDoNotQualify)
{
    // The T20 eleven's next fixture, day 20, in a competition that allows one
    // player who does not qualify for the club's country; two in the eleven
    // do not.
    CCompetition& league = addCompetition(40, "Twenty League", 40, 1);
    league.mi_format = 7;
    league.mi_overseasLimit = 1;
    CFixture f;
    f.mi_homeTeam = kClubA;
    f.mi_awayTeam = kClubB;
    f.mi_compo = 40;
    f.mi_number = 1;
    makeSeasonDate(375, 20, f.mo_date);
    db_fixtures.push_back(f);
    db_players[3].mi_nationality = 2;
    db_players[4].mi_nationality = 2;
    teamScreen_enter();
    teamScreen_draw();
    const CDrawTextItem* line = drawnText("NON QUALIFIED 2 / MAX 1");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(7, line->colour) << "above the limit: yellow";
}

TEST_F(ClubScreen, TeamSelectionTabDrawsTheTableSheetAndKey)
{
    db_players[2].mb_injured = 1;
    db_players[3].mf_fitness = 74.9f;
    teamScreen_enter();
    teamScreen_draw();
    EXPECT_TRUE(drawn("Hamwick Town"));
    EXPECT_TRUE(drawn("Ann Coach"));
    EXPECT_TRUE(drawn("T20 Team"));
    EXPECT_TRUE(drawn("Key"));
    EXPECT_TRUE(drawn("Hint: Drag and drop players onto team sheet"));
    EXPECT_TRUE(drawn("INJ"));
    const CDrawTextItem* tired = drawnText("74");
    ASSERT_NE(tired, nullptr);
    EXPECT_EQ(tired->colour, 22);
    // The injured player's row: light grey name on a dark red cell.
    const CDrawTextItem* injured = nullptr;
    for (const CDrawTextItem& item : g_teamScreenDrawList.texts())
        if (item.x == 242 && item.text.size() > 7 && item.text.compare(item.text.size() - 7, 7, "Player2") == 0)
            injured = &item;
    ASSERT_NE(injured, nullptr);
    EXPECT_EQ(6, injured->colour);
    EXPECT_NE(nullptr, filledRectAt(g_teamScreenDrawList, 173, injured->y - 2, 22));
    EXPECT_TRUE(drawn("No fixtures"));
    // At most 13 rows: 15 players show 13 names in the table.
    int names = 0;
    for (const CDrawTextItem& item : g_teamScreenDrawList.texts())
        if (item.x == 242)
            ++names;
    EXPECT_EQ(names, 13);
}

TEST_F(ClubScreen, OpensOnTheSquadWithEveryWidgetClearOfTheNavigationBar)
{
    // A coach whose saved tab names no tab (as the screen once saved before
    // any tab was chosen) still opens on the listed squad.
    const int32_t savedTab = g_teamScreenTab;
    db_coaches[0].mb_teamScreenSaved = 1;
    db_coaches[0].mi_teamScreenTab = 0;
    db_coaches[0].mi_teamScreenView = 5095;
    teamScreen_enter();
    EXPECT_EQ(g_teamScreenTab, kClubTabTeamSelection);
    ASSERT_NE(g_clubControls.sectionHeader, nullptr);
    EXPECT_EQ(std::string(g_clubControls.sectionHeader->ms_caption), "Team Selection");
    EXPECT_EQ(g_squadRowCount, 15);
    EXPECT_FALSE(drawn("No players available to select"));
    EXPECT_EQ(std::count_if(g_teamScreenDrawList.texts().begin(), g_teamScreenDrawList.texts().end(),
                            [](const CDrawTextItem& item) { return item.x == 242; }),
              13);
    // The navigation bar holds the left column up to x 147: no widget shown
    // on the club screen, the format team buttons included, reaches into it.
    for (const CGUIObject* w : g_teamScreenWidgets.mvp_widgets)
        if (w->mb_visible) {
            EXPECT_GE(w->mi_x, 150) << w->ms_caption;
        }
    for (const CButton* b : g_clubControls.formatTeams) {
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->mb_visible);
    }
    g_teamScreenTab = savedTab;
}

// Each data view heads the squad table with its own columns; the skills
// views show a player on a youth trial contract as "?" only.
TEST_F(ClubScreen, SquadTableHeadingsAndYouthTrialSkills)
{
    teamScreen_enter();
    const struct {
        int32_t view;
        int x;
        const char* heading;
    } heads[] = {{5095, 450, "Mat"},           {5001, 487, "Position"}, {5062, 487, "Contract End Date"},
                 {5063, 430, "Condition"},      {5064, 435, "Front"},    {5065, 420, "Arm"},
                 {5007, 435, "Mat"},            {5008, 460, "Overs"},    {208, 482, "Last six innings"},
                 {209, 482, "Last six bowling performances"}};
    for (const auto& h : heads) {
        g_squadView = h.view;
        teamScreen_draw();
        const CDrawTextItem* found = nullptr;
        for (const CDrawTextItem& item : g_teamScreenDrawList.texts())
            if (item.x == h.x && item.y == 245 && item.font == 4)
                found = &item;
        ASSERT_NE(nullptr, found) << h.view;
        EXPECT_EQ(h.heading, found->text) << h.view;
    }

    for (const int block : {0, 1}) {
        SCOPED_TRACE(block);
        for (int i = 0; i < 15; ++i) {
            db_players[static_cast<size_t>(i)].mc_nhContract.mi_status = 0;
            db_players[static_cast<size_t>(i)].mc_shContract.mi_status = 0;
        }
        CPlayer& trial = db_players[1];
        (block == 0 ? trial.mc_nhContract : trial.mc_shContract).mi_status = 6;
        for (const int32_t view : {5064, 5065}) {
            g_squadView = view;
            teamScreen_draw();
            std::vector<int> rows;
            for (const CDrawTextItem& item : g_teamScreenDrawList.texts())
                if (item.text == "?")
                    rows.push_back(item.y);
            const size_t marks = view == 5064 ? 7u : 5u;
            ASSERT_EQ(marks, rows.size()) << view;
            EXPECT_EQ(rows.front(), rows.back()) << "one row only";
        }
    }
}

// The data view selector's items, and the sort selector refilled for a
// view keeping its selected position.
TEST_F(ClubScreen, ViewSelectorAndSortSelectorRefill)
{
    teamScreen_enter();
    g_teamScreenFormat = 3;
    const struct {
        int32_t item;
        int32_t view;
    } views[] = {{0, 5095}, {99, 5096}, {1, 5001}, {2, 5062}, {21, 5063}, {3, 5064}, {4, 5065}, {100, 5021}};
    for (const auto& v : views) {
        chooseSquadView(v.item);
        EXPECT_EQ(v.view, g_squadView) << v.item;
    }

    CDropDownListBox* box = g_clubControls.sortSelector;
    ASSERT_NE(nullptr, box);
    const struct {
        int32_t view;
        int32_t before;
        int32_t after;
    } refills[] = {{5001, 7, 7}, {5001, 3, 3}, {5062, 2, 2}, {5064, 7, 7}};
    for (const auto& r : refills) {
        fillSortSelector(5001);
        box->mi_selected = r.before;
        fillSortSelector(r.view);
        EXPECT_EQ(r.after, box->mi_selected) << r.view << " from " << r.before;
    }
}

// The club's fixtures, one row each from the top, the opposition kept to its
// cell.
TEST_F(ClubScreen, FixtureListRowsFromTheTop)
{
    for (int day = 0; day < 3; ++day) {
        CFixture f;
        f.mi_homeTeam = day == 1 ? kClubB : kClubA;
        f.mi_awayTeam = day == 1 ? kClubA : kClubB;
        f.mi_compo = 499;
        f.mi_number = day + 1;
        makeSeasonDate(375, 20 + 10 * day, f.mo_date);
        db_fixtures.push_back(f);
    }
    g_teamScreenTab = kClubTabFixtures;
    teamScreen_enter();
    ASSERT_EQ(3u, g_fixtureRows.size());
    ASSERT_LE(g_fixtureRows.size(), 25u);
    for (size_t k = 0; k < g_fixtureRows.size(); ++k) {
        const int y = 170 + 20 * static_cast<int>(k);
        const CDrawTextItem* date = nullptr;
        const CDrawTextItem* opposition = nullptr;
        for (const CDrawTextItem& item : g_teamScreenDrawList.texts()) {
            if (item.y != y)
                continue;
            if (item.x == 175)
                date = &item;
            if (item.x == 315)
                opposition = &item;
        }
        ASSERT_NE(nullptr, date) << k;
        EXPECT_EQ(matchRowDateText(g_fixtureRows[k]), date->text) << k;
        ASSERT_NE(nullptr, opposition) << k;
        EXPECT_EQ((std::vector<int>{496, y + 17}), (std::vector<int>{opposition->right, opposition->bottom})) << k;
    }
}

// A fixture row without a match opens the screen of what it belongs to: a
// tour match its touring country, a series match its series.
TEST_F(ClubScreen, FixtureRowOpensTheTourOrTheSeries)
{
    const struct {
        int32_t competition;
        int32_t country;
        int32_t series;
    } cases[] = {{503, 2, -1}, {502, 2, -1}, {600, -1, 600}, {30001, -1, 30001}};
    CWindow window;
    CWindow* savedWindow = g_window;
    g_window = &window;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.competition);
        db_fixtures.clear();
        CFixture f;
        f.mi_homeTeam = kClubA;
        f.mi_awayTeam = 2;
        f.mi_compo = c.competition;
        f.mi_number = 1;
        makeSeasonDate(375, 20, f.mo_date);
        db_fixtures.push_back(f);
        g_teamScreenTab = kClubTabFixtures;
        teamScreen_enter();
        ASSERT_EQ(1u, g_fixtureRows.size());
        g_selectedCountry = -1;
        g_selectedSeries = -1;
        g_clubControls.rows[0]->mi_state = GUI_CLICKED;
        teamScreen_update();
        EXPECT_EQ(c.country, g_selectedCountry);
        EXPECT_EQ(c.series, g_selectedSeries);
        teamScreen_leave();
    }
    g_window = savedWindow;
}

// The fixture list and the calendar open a row's competition or series
// each over its own range: the calendar opens the competition screen for a
// friendly's competition (490 to 499), which the list leaves alone, and
// leaves alone a series id from 300000, which the list opens.
TEST_F(ClubScreen, FixtureListAndCalendarOpenTheirOwnRanges)
{
    CWindow window;
    CWindow* savedWindow = g_window;
    g_window = &window;
    CApplication application;
    CApplication* savedApplication = g_application;
    g_application = &application;
    for (const int id : {kCompetitionScreen, kSeriesScreen}) {
        CScreenRecord record;
        record.mi_id = id;
        application.mvo_screens.push_back(record);
    }
    addCompetition(495, "Hamwick Friendlies", 495, 1);
    const int32_t savedSeries = g_selectedSeries;
    const int32_t savedCompetition = g_selectedCompetition;
    const struct {
        int32_t competition;
        bool calendar;
        int screen;  // 0: the club screen stays
    } cases[] = {{495, false, 0},           {495, true, kCompetitionScreen}, {300001, false, kSeriesScreen},
                 {300001, true, 0},         {30001, true, kSeriesScreen},    {30001, false, kSeriesScreen}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.competition << (c.calendar ? " calendar" : " list"));
        db_fixtures.clear();
        CFixture f;
        f.mi_homeTeam = kClubA;
        f.mi_awayTeam = kClubB;
        f.mi_compo = c.competition;
        f.mi_number = 1;
        makeSeasonDate(375, 20, f.mo_date);
        db_fixtures.push_back(f);
        // The tab asked for, not the one the coach's last visit kept.
        db_coaches[0].mb_teamScreenSaved = 0;
        g_teamScreenTab = c.calendar ? kClubTabSchedule : kClubTabFixtures;
        teamScreen_enter();
        ASSERT_EQ(c.calendar ? kClubTabSchedule : kClubTabFixtures, g_teamScreenTab);
        ASSERT_EQ(1u, g_fixtureRows.size());
        application.mi_screenId = kTeamScreen;
        g_selectedSeries = -1;
        if (c.calendar) {
            ASSERT_GT(g_calendarRows.size(), 20u);
            ASSERT_TRUE(g_calendarRows[20].mb_match);
            g_clubControls.listScroll->mi_value = 10;
            g_clubControls.rows[10]->mi_state = GUI_CLICKED;
        } else {
            g_clubControls.rows[0]->mi_state = GUI_CLICKED;
        }
        teamScreen_update();
        EXPECT_EQ(c.screen == 0 ? kTeamScreen : c.screen, application.mi_screenId);
        EXPECT_EQ(c.screen == kSeriesScreen ? c.competition : -1, g_selectedSeries);
        teamScreen_leave();
    }
    db_competitions.pop_back();
    g_selectedSeries = savedSeries;
    g_selectedCompetition = savedCompetition;
    g_application = savedApplication;
    g_window = savedWindow;
}

// An update without input changes nothing: no friendly waits, the empty
// slot of the eleven stays empty. A pitch chosen for the club's ground
// changes that ground, and no ground when the club's ground is unknown.
TEST_F(ClubScreen, UpdateChangesOnlyWhatTheUserChose)
{
    club().mi_xi[2][5] = -1;
    teamScreen_enter();
    ASSERT_EQ(kClubTabTeamSelection, g_teamScreenTab);
    CWindow window;
    CWindow* savedWindow = g_window;
    g_window = &window;
    g_friendlyKind = kNoFriendly;
    for (int tick = 0; tick < 3; ++tick)
        teamScreen_update();
    EXPECT_EQ(-1, club().mi_xi[2][5]);
    EXPECT_EQ(kNoFriendly, g_friendlyKind);

    g_teamScreenTab = kClubTabInformation;
    showTeamScreenTab();
    ASSERT_TRUE(g_userControlsShownSide);
    const auto turns = [] {
        std::vector<int> out;
        for (const CGround& g : db_grounds)
            out.push_back(g.mb_prepared[0]);
        return out;
    };
    const std::vector<int> before = turns();
    for (const int32_t ground : {9999, static_cast<int32_t>(kGroundA)}) {
        club().mi_homeGround = ground;
        g_clubControls.pitchTurn->selectById(5);
        g_clubControls.pitchTurn->mi_mode = DROPDOWN_PICKED;
        teamScreen_update();
        if (ground == 9999) {
            EXPECT_EQ(before, turns()) << "no ground of the club: nothing changes";
        } else {
            EXPECT_NE(before, turns());
        }
    }
    g_window = savedWindow;
}

TEST(ClubPicture, PathStaysInThePicturesFolderWhateverTheClubsName)
{
    const struct {
        const char* name;
        const char* path;
    } cases[] = {{"Hamwick Town", "graphics/pics/teams/Hamwick Town.bmp"},
                 {"../../etc/passwd", "graphics/pics/teams/.._.._etc_passwd.bmp"},
                 {"..", "graphics/pics/teams/__.bmp"},
                 {"", "graphics/pics/teams/_.bmp"}};
    for (const auto& c : cases)
        EXPECT_EQ(clubPicturePath(c.name, "bmp"), c.path) << c.name;
}

TEST_F(ClubScreen, OtherTabsDrawTheirPanels)
{
    club().mi_salaryBudget = 5000;
    club().mf_balance = 0.0f;
    club().mi_captains[0] = club().mi_captains[1] = club().mi_captains[2] = -1;
    teamScreen_enter();
    g_teamScreenTab = kClubTabFinances;
    showTeamScreenTab();
    EXPECT_TRUE(drawn("Current Salary Total"));
    const CDrawTextItem* balance = nullptr;
    for (const CDrawTextItem& item : g_teamScreenDrawList.texts())
        if (item.x == 530 && item.y == 500)
            balance = &item;
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->text, "\xA3 0");
    EXPECT_EQ(balance->colour, 4);  // a balance of 0 is yellow
    g_teamScreenTab = kClubTabInformation;
    showTeamScreenTab();
    EXPECT_TRUE(drawn("No club captain has been appointed"));
    EXPECT_TRUE(drawn("Tailor Pitch"));
    g_teamScreenTab = kClubTabFixtures;
    showTeamScreenTab();
    EXPECT_TRUE(drawn("Opposition"));
    g_teamScreenTab = kClubTabTransfers;
    showTeamScreenTab();
    EXPECT_TRUE(drawn("Date Joined"));
    EXPECT_TRUE(drawn("Destination"));
    // The records tab shows the club's store in the records table.
    g_teamScreenTab = kClubTabRecords;
    fillSortSelector(kClubTabRecords);
    showTeamScreenTab();
    EXPECT_EQ(g_shownRecordsBasin, &club().mo_records[0]);
    EXPECT_FALSE(g_teamScreenDrawList.texts().empty());
}

// The club's captain line and the dragged player's box name the player by
// first name and surname.
TEST_F(ClubScreen, CaptainLineAndDraggedBoxUseFirstNameAndSurname)
{
    club().mi_captains[0] = club().mi_captains[1] = club().mi_captains[2] = 4;
    teamScreen_enter();
    g_teamScreenTab = kClubTabInformation;
    showTeamScreenTab();
    EXPECT_TRUE(drawn("First4 Player4"));
    club().mi_captains[1] = 5;
    club().mi_captains[2] = 6;
    showTeamScreenTab();
    EXPECT_TRUE(drawn("FC: First4 Player4, OD: First5 Player5, T20: First6 Player6"));

    const int32_t savedPlayer = g_dragPlayer;
    g_dragging = 1;
    g_dragPlayer = 7;
    g_dragGrabX = 10;
    g_dragGrabY = 5;
    CDrawList live;
    ASSERT_TRUE(addDraggedPlayerBox(live, 300, 300));
    EXPECT_TRUE(hasText(live, "First7 Player7"));
    EXPECT_TRUE(textAt(live, 290 + 69, 295 + 2) != nullptr);
    g_dragging = 0;
    CDrawList none;
    EXPECT_FALSE(addDraggedPlayerBox(none, 300, 300));
    g_dragPlayer = savedPlayer;
    g_dragGrabX = g_dragGrabY = 0;
}

// An inactive player is greyed in the squad table and on the team sheet; a
// player who only retires at the season's end is not.
TEST_F(ClubScreen, InactivePlayersAreGreyedAndRetiringOnesAreNot)
{
    db_players[5].mi_auxA = 1;
    db_players[6].mb_retired = 1;
    teamScreen_enter();
    teamScreen_draw();
    const auto colourAt = [](int x, const std::string& surname) {
        for (const CDrawTextItem& item : g_teamScreenDrawList.texts())
            if (item.x == x && item.text.size() >= surname.size() &&
                item.text.compare(item.text.size() - surname.size(), surname.size(), surname) == 0)
                return item.colour;
        return -1;
    };
    EXPECT_EQ(9, colourAt(242, "Player5"));   // the squad table
    EXPECT_EQ(2, colourAt(242, "Player6"));
    EXPECT_EQ(9, colourAt(829, "Player5"));   // the team sheet
    EXPECT_EQ(2, colourAt(829, "Player6"));
    db_players[5].mi_auxA = 0;
    db_players[6].mb_retired = 0;
}

// The club screen draws the skin's four frame pictures, as every screen
// does through the one helper: the header, the side bar, the navigation
// bar and the footer, each where it belongs.
TEST_F(ClubScreen, DrawsTheFourFramePictures)
{
    CApplication* saved = g_application;
    auto* app = new CApplication;
    for (int slot = 0; slot < kPanelSpriteCount; ++slot)
        app->mao_panelSprites[slot].mp_surface = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 16, 0, 0, 0, 0);
    g_application = app;
    teamScreen_enter();
    for (int tab : {kClubTabTeamSelection, kClubTabInformation}) {
        g_teamScreenTab = tab;
        teamScreen_draw();
        struct Piece {
            int slot, x, y;
        } const pieces[] = {{kFrameHeader, 0, 0}, {kFrameSideBar, 0, 81}, {kFrameNavigationBar, 165, 81},
                            {kFrameFooter, 0, 723}};
        for (const Piece& piece : pieces) {
            bool seen = false;
            for (const CDrawSpriteItem& item : g_teamScreenDrawList.rearSprites())
                seen = seen || (item.sprite == &app->mao_panelSprites[piece.slot] && item.x == piece.x &&
                                item.y == piece.y);
            EXPECT_TRUE(seen) << "tab " << tab << " slot " << piece.slot;
        }
    }
    teamScreen_leave();
    g_teamScreenDrawList.clear();
    g_application = saved;
    delete app;
}

// The information tab labels the pitch-tailoring selectors for the user's
// own club only, each label on the row of the selector it names: "Turn"
// beside the turn selector (which shows the ground's turn), "Bounce" beside
// the bounce selector, "Change Rate" beside the pace selector.
TEST_F(ClubScreen, PitchLabelsStandBesideTheSelectorsTheyName)
{
    for (CGround& g : db_grounds)
        if (g.mi_id == kGroundA) {
            g.mf_turn = 2.0f;    // "Very Low"
            g.mf_bounce = 4.0f;  // "High"
        }
    struct Case {
        int32_t coachClub;
        bool labelled;
    };
    const Case cases[] = {{kClubA, true}, {kClubB, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coachClub);
        db_coaches[0].mi_club = c.coachClub;
        teamScreen_enter();
        g_teamScreenTab = kClubTabInformation;
        showTeamScreenTab();
        const CClubWidgets& w = g_clubControls;
        const struct {
            const char* label;
            const CDropDownListBox* selector;
            int level;
        } rows[] = {{"Turn", w.pitchTurn, 1}, {"Bounce", w.pitchBounce, 4}, {"Change Rate", w.pitchPace, -1}};
        const CDrawTextItem* tailor = drawnText("Tailor Pitch");
        EXPECT_EQ(c.labelled, tailor != nullptr);
        if (tailor != nullptr) {
            EXPECT_EQ(700, tailor->x);
            EXPECT_EQ(200, tailor->y);
        }
        for (const auto& row : rows) {
            SCOPED_TRACE(row.label);
            const CDrawTextItem* label = drawnText(row.label);
            ASSERT_EQ(c.labelled, label != nullptr);
            ASSERT_NE(nullptr, row.selector);
            if (row.level > 0) {
                EXPECT_EQ(row.level, row.selector->getSelectedId());
            }
            if (label == nullptr)
                continue;
            EXPECT_EQ(600, label->x);
            EXPECT_EQ(row.selector->mi_y, label->y);
        }
        teamScreen_leave();
    }
}

// Every statistics view reads its own block, and a format change moves a
// view to the same figures of the new format; each friendly kind has its
// competition and its length.
TEST(ClubViews, StatisticsBlocksFormatsAndFriendlies)
{
    // Batting code, bowling code, block: career first-class, List A, T20,
    // Test, ODI, T20I, then the same for the season.
    const int32_t codes[12][2] = {{5005, 5006}, {5007, 5008}, {5021, 5022}, {5009, 5010}, {5011, 5012}, {5023, 5024},
                                  {5013, 5014}, {5015, 5016}, {5025, 5026}, {5017, 5018}, {5019, 5020}, {5027, 5028}};
    for (int32_t block = 0; block < 12; ++block)
        for (int side = 0; side < 2; ++side) {
            const int32_t view = codes[block][side];
            EXPECT_EQ(block, squadViewBlock(view)) << view;
            for (int32_t format = 1; format <= 6; ++format)
                EXPECT_EQ(codes[6 * (block / 6) + format - 1][side], squadViewForFormat(view, format))
                    << view << " in format " << format;
            EXPECT_EQ(view, squadViewForFormat(view, 0));
            EXPECT_EQ(view, squadViewForFormat(view, 7));
        }
    for (const int32_t view : {5001, 5062, 5063, 5064, 5065, 208, 209, 5004, 5029})
        EXPECT_EQ(-1, squadViewBlock(view)) << view;
    EXPECT_EQ(5095, squadViewForFormat(5095, 2));
    const int32_t savedFormat = g_teamScreenFormat;
    for (int32_t format = 1; format <= 6; ++format) {
        g_teamScreenFormat = format;
        EXPECT_EQ(format - 1, squadViewBlock(5095)) << format;
        EXPECT_EQ(format + 5, squadViewBlock(5096)) << format;
    }
    g_teamScreenFormat = savedFormat;

    const struct {
        int32_t kind, competition, days;
    } friendlies[] = {{300001, 498, 1}, {300006, 499, 1}, {300004, 497, 2}, {300002, 496, 3},
                      {300003, 495, 4}, {300005, 494, 5}, {300000, -1, 1}};
    for (const auto& f : friendlies) {
        EXPECT_EQ(f.competition, friendlyCompetition(f.kind)) << f.kind;
        EXPECT_EQ(f.days, friendlyDays(f.kind)) << f.kind;
    }
}

// The side selector opens the chosen side of the club's family.
TEST_F(ClubScreen, SideSelectorOpensEachSideOfTheFamily)
{
    addClub(1003, "Hamwick Town 2nd XI", "HA2");
    addClub(1004, "Hamwick Town U19", "HAU");
    db_teams[2].mi_parent = kClubA;
    db_teams[2].mi_kind = TEAM_KIND_SECOND_XI;
    db_teams[3].mi_parent = kClubA;
    db_teams[3].mi_kind = TEAM_KIND_U19;
    g_teamCount = static_cast<int32_t>(db_teams.size());
    CWindow window;
    CWindow* savedWindow = g_window;
    g_window = &window;
    const struct {
        int32_t item;
        int32_t side;
    } cases[] = {{1, 1003}, {2, 1004}, {-1, kClubA}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        g_selectedTeam = kClubA;
        teamScreen_enter();
        ASSERT_NE(nullptr, g_clubControls.sideSelector);
        ASSERT_EQ(3u, g_clubControls.sideSelector->mv_items.size());
        g_teamScreenTab = kClubTabFinances;
        g_clubControls.sideSelector->selectById(c.item);
        g_clubControls.sideSelector->mi_mode = DROPDOWN_PICKED;
        teamScreen_update();
        EXPECT_EQ(c.side, g_selectedTeam);
        EXPECT_EQ(kClubTabTeamSelection, g_teamScreenTab);
        teamScreen_leave();
    }
    g_selectedTeam = kClubA;
    g_window = savedWindow;
}

// A fixture row of a played match opens that match's scorecard, a finished
// one from the archive and one in play from today's matches.
TEST_F(ClubScreen, FixtureRowOpensItsOwnMatchsScorecard)
{
    addMatch(11);
    addMatch(12);
    addMatch(13, kMatchTwenty, 499, kClubA, kClubB, 0, false);
    CMatch* const savedMatch = g_scorecardMatch;
    const int savedKind = g_scorecardListKind;
    const int savedIndex = g_scorecardListIndex;
    const int savedPage = g_scorecardPage;
    const int savedView = g_scorecardView;
    CWindow window;
    CWindow* savedWindow = g_window;
    g_window = &window;
    g_teamScreenTab = kClubTabFixtures;
    teamScreen_enter();
    const struct {
        int32_t match;
        int kind;
        int index;
    } cases[] = {{12, 1, 1}, {11, 1, 0}, {13, 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.match);
        size_t row = g_fixtureRows.size();
        for (size_t k = 0; k < g_fixtureRows.size(); ++k)
            if (g_fixtureRows[k].mi_matchId == c.match)
                row = k;
        ASSERT_LT(row, std::min<size_t>(25, g_fixtureRows.size()));
        ASSERT_NE(nullptr, g_clubControls.rows[row]);
        g_scorecardMatch = nullptr;
        g_clubControls.rows[row]->mi_state = GUI_CLICKED;
        teamScreen_update();
        ASSERT_NE(nullptr, g_scorecardMatch);
        EXPECT_EQ(c.match, g_scorecardMatch->mi_id);
        EXPECT_EQ(c.kind, g_scorecardListKind);
        EXPECT_EQ(c.index, g_scorecardListIndex);
    }
    g_window = savedWindow;
    g_scorecardMatch = savedMatch;
    g_scorecardListKind = savedKind;
    g_scorecardListIndex = savedIndex;
    g_scorecardPage = savedPage;
    g_scorecardView = savedView;
}

// The hover band over the team sheet's slot follows the mouse only while it
// is over the sheet: from x 761 to 985 and y 228 to 501.
TEST_F(ClubScreen, HoverBandOnlyOverTheSheet)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO));
    CWindow window;
    window.mp_screen = SDL_SetVideoMode(1024, 768, 16, 0);
    ASSERT_NE(nullptr, window.mp_screen);
    CWindow* savedWindow = g_window;
    g_window = &window;
    // The screen's widgets keep the skin of whichever test registered the
    // screen last, whose pictures may be freed by now: the band is drawn
    // without them.
    CSkinSet* savedSkin = g_teamScreenWidgets.mp_skin;
    g_teamScreenWidgets.mp_skin = nullptr;
    teamScreen_enter();
    g_hoverXiSlot = 0;
    // The colour of a pixel of slot 0's row, away from its texts.
    const auto rowPixel = [&window](int mx, int my) {
        window.mi_mouseX = mx;
        window.mi_mouseY = my;
        SDL_FillRect(window.mp_screen, nullptr, 0);
        teamScreen_overlay();
        SDL_Surface* s = window.mp_screen;
        return static_cast<Uint16*>(s->pixels)[240 * s->pitch / 2 + 770];
    };
    const Uint16 plain = rowPixel(700, 600);
    const struct {
        int x, y;
        bool band;
    } cases[] = {{761, 228, true},  {985, 228, true},  {800, 501, true},  {760, 300, false},
                 {986, 300, false}, {800, 227, false}, {800, 502, false}, {870, 350, true}};
    for (const auto& c : cases)
        EXPECT_EQ(c.band, rowPixel(c.x, c.y) != plain) << c.x << "," << c.y;
    // The last slot's band, in its own row.
    g_hoverXiSlot = 10;
    const auto lastRowPixel = [&window](int mx, int my) {
        window.mi_mouseX = mx;
        window.mi_mouseY = my;
        SDL_FillRect(window.mp_screen, nullptr, 0);
        teamScreen_overlay();
        SDL_Surface* s = window.mp_screen;
        return static_cast<Uint16*>(s->pixels)[(227 + 250 + 13) * s->pitch / 2 + 770];
    };
    EXPECT_NE(lastRowPixel(700, 600), lastRowPixel(870, 490));
    teamScreen_leave();
    g_hoverXiSlot = -1;
    g_window = savedWindow;
    g_teamScreenWidgets.mp_skin = savedSkin;
    SDL_Quit();
}

// The labels the overlay writes straight to the screen beside each tab's
// selectors and tick boxes, in yellow in the table font: painted over the
// screen's list and widgets exactly as those labels alone would paint.
TEST_F(ClubScreen, OverlayLabelsOfEachTab)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO));
    ASSERT_EQ(0, TTF_Init());
    CWindow window;
    window.mp_screen = SDL_SetVideoMode(1024, 768, 16, 0);
    ASSERT_NE(nullptr, window.mp_screen);
    CApplication application;
    for (int slot = 0; slot < kApplicationFontCount; ++slot)
        application.map_fonts[slot] = TTF_OpenFont(kFontFile, kApplicationFontSizes[slot]);
    const bool fontsOpen = application.map_fonts[0] != nullptr;
    CWindow* savedWindow = g_window;
    CApplication* savedApplication = g_application;
    g_window = &window;
    g_application = &application;
    CSkinSet* savedSkin = g_teamScreenWidgets.mp_skin;
    g_teamScreenWidgets.mp_skin = nullptr;
    const auto pixels = [&window] {
        SDL_Surface* s = window.mp_screen;
        const auto* first = static_cast<const uint8_t*>(s->pixels);
        return std::vector<uint8_t>(first, first + s->pitch * s->h);
    };
    // A grey screen to start from, so that a band shows wherever it lies.
    const Uint32 grey = SDL_MapRGB(window.mp_screen->format, 128, 128, 128);
    const auto overlay = [&] {
        SDL_FillRect(window.mp_screen, nullptr, grey);
        teamScreen_overlay();
        return pixels();
    };
    // What the overlay paints under its labels, then the hover band of a
    // sheet slot (-1 none) and the labels given.
    const auto expected = [&](const std::vector<std::tuple<int, int, const char*>>& labels, int band = -1) {
        SDL_FillRect(window.mp_screen, nullptr, grey);
        application.mo_skin.image(kSkinBackground).blit(0, 0);
        if (g_teamPictureLoaded)
            g_teamPicture.blit(47, 450);
        g_teamScreenDrawList.render();
        g_teamScreenWidgets.draw();
        CDrawList drawn;
        if (band >= 0)
            drawn.addRect(1, 760, 227 + 25 * band, 986, 250 + 25 * band, 0, 0);
        for (const auto& [x, y, text] : labels)
            drawn.addText(x, y, ALIGN_LEFT, 7, 1, "%s", text);
        drawn.render();
        return pixels();
    };
    if (fontsOpen) {
        teamScreen_enter();
        // The mouse away from the sheet: no hover band.
        window.mi_mouseX = 100;
        window.mi_mouseY = 700;
        const struct {
            int32_t tab;
            std::vector<std::tuple<int, int, const char*>> labels;
        } tabs[] = {
            {kClubTabTeamSelection, {{430, 121, "View:"}}},
            {kClubTabRecords, {{340, 123, "Format:"}, {600, 123, "Record:"}}},
            {kClubTabSchedule, {{290, 123, "Day by Day:"}, {460, 123, "Fixture List:"}}},
            {kClubTabFixtures, {{290, 123, "Day by Day:"}, {460, 123, "Fixture List:"}}},
            {kClubTabFinances, {}},
            {kClubTabTransfers, {}},
            {kClubTabInformation, {}},
        };
        const int savedSlot = g_hoverXiSlot;
        g_hoverXiSlot = 4;
        for (const auto& t : tabs) {
            SCOPED_TRACE(t.tab);
            g_teamScreenTab = t.tab;
            showTeamScreenTab();
            const std::vector<uint8_t> painted = overlay();
            EXPECT_TRUE(painted == expected(t.labels));
            if (!t.labels.empty()) {
                EXPECT_FALSE(painted == expected({})) << "the labels show";
            }
        }
        // Team Selection: the band over the hovered slot while the mouse is
        // strictly inside the sheet, x 760..986 and y 227..502, and the slot
        // is one of the eleven; on other tabs never.
        const std::vector<std::tuple<int, int, const char*>> view = {{430, 121, "View:"}};
        const struct {
            int32_t tab;
            int x, y, slot;
            bool band;
        } hovers[] = {
            {kClubTabTeamSelection, 761, 228, 0, true},   {kClubTabTeamSelection, 985, 501, 10, true},
            {kClubTabTeamSelection, 870, 350, 4, true},   {kClubTabTeamSelection, 760, 350, 4, false},
            {kClubTabTeamSelection, 986, 350, 4, false},  {kClubTabTeamSelection, 870, 227, 4, false},
            {kClubTabTeamSelection, 870, 502, 4, false},  {kClubTabTeamSelection, 870, 350, -1, false},
            {kClubTabTeamSelection, 870, 350, 11, false}, {kClubTabInformation, 870, 350, 4, false},
        };
        for (const auto& h : hovers) {
            SCOPED_TRACE(testing::Message() << h.tab << " at " << h.x << "," << h.y << " slot " << h.slot);
            g_teamScreenTab = h.tab;
            showTeamScreenTab();
            g_hoverXiSlot = h.slot;
            window.mi_mouseX = h.x;
            window.mi_mouseY = h.y;
            const std::vector<std::tuple<int, int, const char*>> labels =
                h.tab == kClubTabTeamSelection ? view : std::vector<std::tuple<int, int, const char*>>{};
            EXPECT_TRUE(overlay() == expected(labels, h.band ? h.slot : -1));
        }
        g_hoverXiSlot = savedSlot;
        teamScreen_leave();
    }
    for (TTF_Font*& font : application.map_fonts) {
        if (font != nullptr)
            TTF_CloseFont(font);
        font = nullptr;
    }
    g_teamScreenTab = kClubTabTeamSelection;
    g_teamScreenWidgets.mp_skin = savedSkin;
    g_window = savedWindow;
    g_application = savedApplication;
    TTF_Quit();
    SDL_Quit();
    EXPECT_TRUE(fontsOpen) << "misc/font.ttf not in the game folder";
}

namespace {

// The size of the sprite table the club screen's pictures are drawn from.
constexpr int kClubSprites = 210;

} // namespace

// The key under the squad table: each icon with its label beside it.
TEST_F(ClubScreen, KeyIconsWithTheirLabels)
{
    SpriteTable sprites(kClubSprites);
    teamScreen_enter();
    teamScreen_draw();
    const CDrawTextItem* key = textAt(g_teamScreenDrawList, 240, 635);
    ASSERT_NE(nullptr, key);
    EXPECT_EQ("Key", key->text);
    const struct {
        int sprite, x, y;
        const char* label;
    } keys[] = {{153, 240, 655, "Centrally Contracted"}, {154, 240, 675, "On International Duty"},
                {155, 240, 695, "Contract Running out"}, {156, 460, 655, "Overseas player"},
                {157, 460, 675, "Injured"},              {158, 460, 695, "Transferred"}};
    for (const auto& k : keys) {
        EXPECT_EQ(k.sprite, sprites.at(g_teamScreenDrawList, k.x, k.y)) << k.label;
        const CDrawTextItem* label = textAt(g_teamScreenDrawList, k.x + 20, k.y);
        ASSERT_NE(nullptr, label) << k.label;
        EXPECT_EQ(k.label, label->text);
        EXPECT_EQ(4, label->font);
        EXPECT_EQ(2, label->colour);
    }
    EXPECT_NE(nullptr, textAt(g_teamScreenDrawList, 512, 15)) << "the club's name";
    EXPECT_EQ("Hamwick Town", textAtOr(g_teamScreenDrawList, 512, 15));
    EXPECT_EQ(2, textAt(g_teamScreenDrawList, 512, 15)->font);
    EXPECT_EQ("Squad", textAtOr(g_teamScreenDrawList, 490, 198));
}

// Each slot of the team sheet: its shading by availability, the fitness
// figure, the name's colour and the picture that says why he cannot play.
TEST_F(ClubScreen, TeamSheetSlotsByAvailability)
{
    SpriteTable sprites(kClubSprites);
    enum Kind { Fit, Injured, Duty, League500, League501, Rested, Foreigner, Inactive };
    const struct {
        Kind kind;
        int32_t clubClass;
        float fitness;
        int fill;            // the slot's shading
        const char* figure;  // the fitness cell
        int figureColour;
        int nameColour;
        int picture;         // at (955, y1 + 5), -1 none
    } cases[] = {
        {Fit, 1, 90.0f, 13, "90", 2, 2, -1},
        {Fit, 1, 75.0f, 13, "75", 2, 2, -1},
        {Fit, 1, 74.9f, 13, "74", 22, 2, -1},
        {Fit, 1, 40.0f, 13, "40", 22, 2, -1},
        {Fit, 1, 39.9f, 13, "39", 14, 2, -1},
        {Injured, 1, 90.0f, 22, "INJ", 7, 6, 157},
        {Duty, 1, 90.0f, 22, "90", 2, 6, 154},
        {League500, 1, 90.0f, 22, "90", 2, 6, 9},
        {League500, 3, 90.0f, 13, "90", 2, 6, 9},
        {League501, 1, 90.0f, 22, "90", 2, 2, -1},
        {League501, 4, 90.0f, 13, "90", 2, 2, -1},
        {Rested, 1, 90.0f, 22, "90", 2, 6, 102},
        {Foreigner, 1, 90.0f, 13, "90", 2, 2, 156},
        {Inactive, 1, 90.0f, 13, "90", 2, 9, -1},
    };
    const int y1 = 227 + 25;  // slot 1, player 1
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " class " << c.clubClass << " fitness " << c.fitness);
        CPlayer& p = db_players[1];
        p.mb_injured = c.kind == Injured;
        p.mb_away = c.kind == Duty || c.kind == League500 || c.kind == League501;
        p.mi_awayKind = c.kind == Duty ? 1 : c.kind == League500 ? 500 : 501;
        p.mb_restedByCountry = c.kind == Rested;
        p.mi_nationality = c.kind == Foreigner ? 2 : 1;
        p.mi_auxA = c.kind == Inactive ? 1 : 0;
        p.mf_fitness = c.fitness;
        club().mi_class = c.clubClass;
        teamScreen_enter();
        teamScreen_draw();
        const CDrawList& list = g_teamScreenDrawList;
        const CDrawRectItem* fill = nullptr;
        for (const CDrawRectItem& r : list.shapes())
            if (r.isPanel == 0 && r.x1 == 760 && r.y1 == y1 && r.x2 == 986 && r.y2 == y1 + 23)
                fill = &r;
        ASSERT_NE(nullptr, fill);
        EXPECT_EQ(c.fill, fill->colour);
        const CDrawTextItem* figure = textAt(list, 771, y1 + 5);
        ASSERT_NE(nullptr, figure);
        EXPECT_EQ(c.figure, figure->text);
        EXPECT_EQ(c.figureColour, figure->colour);
        EXPECT_EQ(6, figure->font);
        EXPECT_EQ(ALIGN_CENTRE, figure->alignment);
        const CDrawTextItem* name = textAt(list, 829, y1 + 2);
        ASSERT_NE(nullptr, name);
        EXPECT_EQ(c.nameColour, name->colour);
        EXPECT_EQ(c.picture, sprites.at(list, 955, y1 + 5));
        EXPECT_NE(-1, sprites.at(list, 785, y1 + 3)) << "form icon";
        EXPECT_NE(-1, sprites.at(list, 809, y1 + 5)) << "role icon";
        teamScreen_leave();
    }
    CPlayer& p = db_players[1];
    p.mb_injured = 0;
    p.mb_away = 0;
    p.mb_restedByCountry = 0;
    p.mi_nationality = 1;
    p.mi_auxA = 0;
}

// The sheet's title by the eleven's format, the role markers in their two
// columns, the role boxes; another side's sheet is all dark green bars with
// no fitness figures, an empty slot of the user's side a darker row.
TEST_F(ClubScreen, TeamSheetTitlesMarkersAndOtherSides)
{
    const char* titles[3] = {"FC Team", "One Day Team", "T20 Team"};
    for (int32_t f = 0; f < 3; ++f) {
        for (int k = 0; k < kXiSlots; ++k)
            club().mi_xi[f][k] = k;
        const int32_t roles[4] = {2, 2, 3, 3};  // keeper and captain, both opening bowlers
        for (int r = 0; r < 4; ++r)
            club().mi_roleSlots[f][r] = roles[r];
        club().mi_xiFormat = f;
        teamScreen_enter();
        teamScreen_draw();
        const CDrawList& list = g_teamScreenDrawList;
        EXPECT_EQ(titles[f], textAtOr(list, 904, 173));
        EXPECT_EQ(8, textAt(list, 904, 173)->font);
        EXPECT_EQ("C", textAtOr(list, 983, 227 + 50 + 3));
        EXPECT_EQ("W", textAtOr(list, 1003, 227 + 50 + 3));
        EXPECT_EQ("B1", textAtOr(list, 1003, 227 + 75 + 3));
        EXPECT_EQ("<none>", textAtOr(list, 983, 227 + 75 + 3));
        int boxes = 0;
        for (const CDrawRectItem& r : list.shapes())
            boxes += r.isPanel == 1 && r.x1 == 947 && r.x2 == 1008 && (r.y1 - 227) % 25 == 0 && r.y2 == r.y1 + 23;
        EXPECT_EQ(11, boxes);
        teamScreen_leave();
    }
    // An empty slot of the user's side: two panels, no figure.
    club().mi_xi[2][4] = -1;
    club().mi_xiFormat = 2;
    teamScreen_enter();
    teamScreen_draw();
    int darker = 0;
    for (const CDrawRectItem& r : g_teamScreenDrawList.shapes())
        darker += r.isPanel == 1 && r.x1 == 760 && r.y1 == 327 && r.x2 == 986 && r.y2 == 350;
    EXPECT_EQ(2, darker);
    EXPECT_EQ(nullptr, textAt(g_teamScreenDrawList, 771, 332));
    teamScreen_leave();
    // Another club's sheet.
    db_coaches[0].mi_club = kClubB;
    club().mi_coach = 0;
    teamScreen_enter();
    teamScreen_draw();
    ASSERT_EQ(0, g_userControlsShownSide);
    int bars = 0;
    for (const CDrawRectItem& r : g_teamScreenDrawList.shapes())
        bars += r.isPanel == 0 && r.x1 == 760 && r.x2 == 986 && r.colour == 13;
    EXPECT_EQ(11, bars);
    for (int s = 0; s < kXiSlots; ++s)
        EXPECT_EQ(nullptr, textAt(g_teamScreenDrawList, 771, 232 + 25 * s)) << s;
    EXPECT_NE(nullptr, textAt(g_teamScreenDrawList, 829, 229)) << "names are still drawn";
}

// The finance statement line by line: this month's entry and the year's
// sum of each table, the balance and the salary position.
TEST_F(ClubScreen, FinanceStatementRowByRow)
{
    CTeam& c = club();
    for (int m = 0; m < 12; ++m) {
        c.mf_gateReceipts[m] = 100.0f * (m + 1);  // year 7800
        c.mf_handouts[m] = 10.0f * (m + 1);       // year 780
        c.mf_wages[m] = 1000.0f + m;              // year 12066
        c.mf_penalties[m] = m == 9 ? 50.0f : 0.0f;
        c.mf_prizeMoney[m] = 999.0f;
    }
    ASSERT_EQ(10, m_game.mo_date.mi_month);
    const auto money = [](int value) { return std::string("\xA3") + std::to_string(value); };
    const struct {
        float balance;
        int budgetOffset;  // the budget against the squad's salary total
        int balanceColour, totalColour;
        std::string line;
        int lineColour;
    } cases[] = {{250.0f, 0, 2, 4, "", 0},
                 {0.0f, 300, 4, 2, "\xA3" "300 under salary budget", 2},
                 {-20.0f, -45, 4, 4, "\xA3" "45 over salary budget", 4}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.budgetOffset);
        c.mf_balance = k.balance;
        teamScreen_enter();
        const int32_t total = g_salaryTotal;
        c.mi_salaryBudget = total + k.budgetOffset;
        teamScreen_leave();
        teamScreen_enter();
        g_teamScreenTab = kClubTabFinances;
        showTeamScreenTab();
        const CDrawList& list = g_teamScreenDrawList;
        const struct {
            int y;
            const char* label;
            std::string month, year;
            int colour;
        } rows[] = {
            {240, "Gate receipts", money(1000), money(7800), 2},
            {260, "National Association Handout", money(100), money(780), 2},
            {440, "Player wages", money(1009), money(12066), 4},
            {460, "Home board penalties", money(50), money(50), 4},
        };
        for (const auto& r : rows) {
            EXPECT_EQ(r.label, textAtOr(list, 230, r.y));
            EXPECT_EQ(r.month, textAtOr(list, 530, r.y)) << r.label;
            EXPECT_EQ(r.year, textAtOr(list, 730, r.y)) << r.label;
            EXPECT_EQ(r.colour, textAt(list, 530, r.y)->colour) << r.label;
            EXPECT_EQ(r.colour, textAt(list, 730, r.y)->colour) << r.label;
        }
        for (const auto& [y, text, colour] : std::vector<std::tuple<int, std::string, int>>{
                 {200, "Income", 7}, {240, "Gate receipts", 2}, {260, "National Association Handout", 2},
                 {400, "Expenditure", 7}, {440, "Player wages", 2}, {460, "Home board penalties", 2},
                 {500, "Balance", 7}, {530, "Salary Budget", 2}, {560, "Current Salary Total", 2}}) {
            const CDrawTextItem* label = textAt(list, 230, y);
            ASSERT_NE(nullptr, label) << text;
            EXPECT_EQ(text, label->text);
            EXPECT_EQ(colour, label->colour) << text;
            EXPECT_EQ(4, label->font) << text;
        }
        for (const int y : {240, 260, 440, 460, 500, 530, 560})
            for (const int x : {530, 730})
                if (const CDrawTextItem* figure = textAt(list, x, y)) {
                    EXPECT_EQ(x == 730 && y == 560 ? 4 : 1, figure->font) << x << "," << y;
                }
        EXPECT_EQ("This Month", textAtOr(list, 530, 180));
        EXPECT_EQ("Year Total", textAtOr(list, 730, 180));
        ASSERT_NE(nullptr, textAt(list, 530, 500));
        EXPECT_EQ(k.balanceColour, textAt(list, 530, 500)->colour);
        EXPECT_EQ(money(c.mi_salaryBudget), textAtOr(list, 530, 530));
        ASSERT_NE(nullptr, textAt(list, 530, 560));
        EXPECT_EQ(money(total), textAt(list, 530, 560)->text);
        EXPECT_EQ(k.totalColour, textAt(list, 530, 560)->colour);
        const CDrawTextItem* line = textAt(list, 730, 560);
        if (k.line.empty()) {
            EXPECT_EQ(nullptr, line);
        } else {
            ASSERT_NE(nullptr, line);
            EXPECT_EQ(k.line, line->text);
            EXPECT_EQ(k.lineColour, line->colour);
        }
        const int panels[3][4] = {{168, 178, 968, 380}, {168, 398, 968, 480}, {168, 498, 968, 580}};
        for (const auto& panel : panels) {
            bool found = false;
            for (const CDrawRectItem& r : list.shapes())
                found |= r.isPanel == 1 && r.x1 == panel[0] && r.y1 == panel[1] && r.x2 == panel[2] && r.y2 == panel[3];
            EXPECT_TRUE(found) << panel[1];
        }
        teamScreen_leave();
    }
}

// Players in and out: where each came from and where each went, coded or
// by the club's name, a row every 20 pixels under each heading.
TEST_F(ClubScreen, TransfersNameWhereEachCameFromAndWent)
{
    std::vector<CTransfer> saved;
    saved.swap(db_transfers);
    const int32_t from[5] = {0, -2, -3, -4, kClubB};
    const char* origins[5] = {"None", "Youth", "Chairman purchased (None)", "Player Auction", "Oldbury Rovers"};
    const int32_t to[4] = {0, -1, -2, kClubB};
    const char* destinations[4] = {"Released", "Retired", "Contract Ended", "Oldbury Rovers"};
    for (int k = 0; k < 5; ++k) {
        CTransfer t;
        makeSeasonDate(375, 2 + k, t.mo_date);
        t.mi_from = from[k];
        t.mi_to = kClubA;
        t.mi_player = 20 + k;
        db_transfers.push_back(t);
    }
    for (int k = 0; k < 4; ++k) {
        CTransfer t;
        makeSeasonDate(375, 2 + k, t.mo_date);
        t.mi_from = kClubA;
        t.mi_to = to[k];
        t.mi_player = 30 + k;
        db_transfers.push_back(t);
    }
    teamScreen_enter();
    g_teamScreenTab = kClubTabTransfers;
    showTeamScreenTab();
    const CDrawList& list = g_teamScreenDrawList;
    ASSERT_EQ(5u, g_transfersIn.size());
    ASSERT_EQ(4u, g_transfersOut.size());
    EXPECT_EQ((std::vector<std::string>{"Signed From", "None", "Youth", "Chairman purchased (None)", "Player Auction",
                                        "Oldbury Rovers", "Destination", "Released", "Retired", "Contract Ended",
                                        "Oldbury Rovers"}),
              column(list, 600, 150));
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(origins[k], textAtOr(list, 600, 200 + 20 * k)) << k;
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(destinations[k], textAtOr(list, 600, 440 + 20 * k)) << k;
    const struct {
        int x, y;
        const char* text;
    } heads[] = {{230, 160, "In"},  {230, 180, "Date Joined"}, {350, 180, "Player"}, {600, 180, "Signed From"},
                 {230, 400, "Out"}, {230, 420, "Date Left"},   {350, 420, "Player"}, {600, 420, "Destination"}};
    // Titles and headings alike in the caption font and colour.
    for (const auto& h : heads) {
        const CDrawTextItem* item = textAt(list, h.x, h.y);
        ASSERT_NE(nullptr, item) << h.x << "," << h.y;
        EXPECT_EQ(h.text, item->text) << h.x << "," << h.y;
        EXPECT_EQ(4, item->font) << h.text << " at " << h.y;
        EXPECT_EQ(4, item->colour) << h.text << " at " << h.y;
    }
    EXPECT_EQ(db_transfers[0].mo_date.toText(), textAtOr(list, 230, 200));
    EXPECT_EQ(db_transfers[0].getPlayerName(), textAtOr(list, 350, 200));
    teamScreen_leave();
    db_transfers.swap(saved);
}

// The fixture list's headings and columns, its rows coloured by venue and
// by whether they have been played; the calendar's headings, its tallies
// and, while a friendly waits, the colour of each day's verdict.
TEST_F(ClubScreen, FixtureListAndCalendarColumnsAndColours)
{
    for (int k = 0; k < 2; ++k) {
        CFixture f;
        f.mi_homeTeam = k == 0 ? kClubA : kClubB;
        f.mi_awayTeam = k == 0 ? kClubB : kClubA;
        f.mi_compo = 499;
        f.mi_number = k + 1;
        makeSeasonDate(375, 30 + 10 * k, f.mo_date);
        db_fixtures.push_back(f);
    }
    addMatch(21);  // played on day 5, at home
    g_teamScreenTab = kClubTabFixtures;
    teamScreen_enter();
    ASSERT_EQ(3u, g_fixtureRows.size());
    const CDrawList& list = g_teamScreenDrawList;
    const struct {
        int x;
        const char* text;
    } heads[] = {{175, "Date"}, {315, "Opposition"}, {505, "Venue"}, {625, "Comp"}, {685, "Result"}};
    for (const auto& h : heads) {
        const CDrawTextItem* item = textAt(list, h.x, 150);
        ASSERT_NE(nullptr, item) << h.text;
        EXPECT_EQ(h.text, item->text);
        EXPECT_EQ(4, item->colour);
    }
    for (size_t k = 0; k < g_fixtureRows.size(); ++k) {
        const CStatsRow& row = g_fixtureRows[k];
        const int y = 170 + 20 * static_cast<int>(k);
        const int colour = row.mi_matchId >= 0 ? 6 : row.mi_home == kClubA ? 7 : 2;
        for (const int x : {175, 315, 505, 625, 685}) {
            const CDrawTextItem* item = textAt(list, x, y);
            ASSERT_NE(nullptr, item) << k << " at " << x;
            if (x != 685) {
                EXPECT_EQ(colour, item->colour) << k << " at " << x;
            }
        }
        // Every text but the date is kept to its cell's box.
        const int boxes[4][2] = {{315, 496}, {505, 616}, {625, 676}, {685, 980}};
        for (const auto& b : boxes) {
            const CDrawTextItem* item = textAt(list, b[0], y);
            ASSERT_NE(nullptr, item) << k << " at " << b[0];
            EXPECT_EQ(b[1], item->right) << k << " at " << b[0];
            EXPECT_EQ(y + 17, item->bottom) << k << " at " << b[0];
            EXPECT_EQ(1, item->font) << k << " at " << b[0];
        }
        EXPECT_EQ("Oldbury Rovers", textAtOr(list, 315, y)) << "the other side, home or away: " << k;
        const int panels[5][2] = {{168, 306}, {308, 496}, {498, 616}, {618, 676}, {678, 980}};
        for (const auto& p : panels) {
            bool found = false;
            for (const CDrawRectItem& r : list.shapes())
                found |= r.isPanel == 1 && r.x1 == p[0] && r.x2 == p[1] && r.y1 == y - 2 && r.y2 == y + 17;
            EXPECT_TRUE(found) << k << " panel " << p[0];
        }
    }
    std::vector<int> colours;
    for (const CStatsRow& row : g_fixtureRows)
        colours.push_back(row.mi_matchId >= 0 ? 6 : row.mi_home == kClubA ? 7 : 2);
    std::sort(colours.begin(), colours.end());
    EXPECT_EQ((std::vector<int>{2, 6, 7}), colours) << "away, played, at home";

    // The calendar.
    g_teamScreenTab = kClubTabSchedule;
    showTeamScreenTab();
    const struct {
        int x;
        const char* text;
    } calendarHeads[] = {{175, "Date"}, {275, "Ground"}, {452, "Comp"}, {504, "Opposition"}, {713, "Result"}};
    for (const auto& h : calendarHeads)
        EXPECT_EQ(h.text, textAtOr(list, h.x, 150)) << h.x;
    EXPECT_EQ("Rest Days: " + std::to_string(g_calendarRestDays), textAtOr(list, 230, 670));
    EXPECT_EQ("One Day: " + std::to_string(g_calendarOneDayDays), textAtOr(list, 440, 670));
    EXPECT_EQ("Multiday: " + std::to_string(g_calendarMultidayDays), textAtOr(list, 650, 670));
    EXPECT_EQ(3, g_calendarOneDayDays);
    // Days 0..24 shown; today is day 10; a one-day friendly waits.
    g_friendlyKind = 300001;
    g_clubControls.listScroll->mi_value = 0;
    teamScreen_draw();
    for (int day = 0; day < 25; ++day) {
        const int y = 170 + 20 * day;
        const CDrawTextItem* verdict = textAt(list, 504, y);
        if (day == 5) {
            ASSERT_NE(nullptr, verdict);
            EXPECT_EQ("Hamwick Town v Oldbury Rovers", verdict->text);
            EXPECT_EQ(2, verdict->colour);
            continue;
        }
        ASSERT_NE(nullptr, verdict) << day;
        EXPECT_EQ(day < 13 ? "Too soon to arrange" : "Available date", verdict->text) << day;
        EXPECT_EQ(day < 13 ? 6 : 7, verdict->colour) << day;
    }
    // A three-day friendly needs the two days after its first free: the days
    // just before the fixture on day 30 would run into it.
    g_friendlyKind = 300002;
    teamScreen_draw();
    const struct {
        int day;
        const char* verdict;
    } threeDays[] = {{26, "Available date"}, {27, "Available date"}, {28, "Would overlap next game"},
                     {29, "Would overlap next game"}};
    g_clubControls.listScroll->mi_value = 20;
    teamScreen_draw();
    for (const auto& t : threeDays)
        EXPECT_EQ(t.verdict, textAtOr(list, 504, 170 + 20 * (t.day - 20))) << t.day;
    g_friendlyKind = kNoFriendly;
}

// The club screen's widgets where the screen makes them, with the items of
// the selectors and menus that are filled once.
TEST_F(ClubScreen, EveryWidgetWhereItIsMade)
{
    teamScreen_enter();
    ASSERT_EQ(kClubTabTeamSelection, g_teamScreenTab);
    const CClubWidgets& c = g_clubControls;
    using Geometry = std::vector<int>;
    const struct {
        const char* name;
        const CGUIObject* widget;
        Geometry at;
    } places[] = {
        {"save as web page", c.saveWebPage, {870, 10, 143, 23}},
        {"section header", c.sectionHeader, {160, 120, 864, 25}},
        {"coach", c.userCoachSpot, {382, 51, 260, 20}},
        {"view selector", c.viewSelector, {500, 118, 204, 25}},
        {"sort selector", c.sortSelector, {560, 160, 161, 25}},
        {"transfer seasons", c.transferSeasonSelector, {800, 116, 150, 25}},
        {"team selection", c.teamSelectionTab, {160, 81, 144, 33}},
        {"fixtures", c.fixturesTab, {304, 81, 144, 33}},
        {"finances", c.financesTab, {448, 81, 144, 33}},
        {"transfers", c.transfersTab, {592, 81, 144, 33}},
        {"records", c.recordsTab, {736, 81, 144, 33}},
        {"info", c.infoTab, {880, 81, 144, 33}},
        {"auto select", c.autoSelect, {794, 680, 180, 20}},
        {"apply", c.apply, {775, 10, 90, 20}},
        {"turn", c.pitchTurn, {700, 220, 200, 25}},
        {"bounce", c.pitchBounce, {700, 240, 200, 25}},
        {"pace", c.pitchPace, {700, 260, 200, 25}},
        {"format selector", c.formatSelector, {300, 160, 140, 25}},
        {"scope selector", c.scopeSelector, {200, 190, 100, 25}},
        {"fixture list tick", c.fixtureListTick, {570, 121, 20, 23}},
        {"day by day tick", c.dayByDayTick, {390, 121, 20, 23}},
        {"side selector", c.sideSelector, {835, 55, 180, 25}},
        {"schedule game", c.scheduleGame, {650, 120, 130, 23}},
    };
    for (const auto& p : places) {
        ASSERT_NE(nullptr, p.widget) << p.name;
        EXPECT_EQ(p.at, (Geometry{p.widget->mi_x, p.widget->mi_y, p.widget->mi_w, p.widget->mi_h})) << p.name;
    }
    using Items = std::vector<std::pair<int32_t, std::string>>;
    const auto items = [](const std::vector<CListItem>& list) {
        Items out;
        for (const CListItem& item : list)
            out.emplace_back(item.mi_id, item.ms_text);
        return out;
    };
    EXPECT_EQ((Items{{0, "Career Overview"},
                     {99, "Season Overview"},
                     {1, "Basic"},
                     {2, "Contract"},
                     {21, "Availability"},
                     {3, "Batting skills"},
                     {4, "Bowling skills"},
                     {100, "Career Batting/Fielding"},
                     {101, "Career Bowling"},
                     {102, "Season Batting/Fielding"},
                     {103, "Season Bowling"},
                     {208, "Recent Innings"},
                     {209, "Recent Bowling Performances"}}),
              items(c.viewSelector->mv_items));
    EXPECT_EQ((Items{{1, "First Class"}, {2, "Limited Overs"}, {3, "T20"}, {4, "Tests"}, {5, "ODIs"}, {6, "Int T20"}}),
              items(c.formatSelector->mv_items));
    const Items levels = {{1, "Very Low"}, {2, "Low"}, {3, "Normal"}, {4, "High"}, {5, "Very High"}};
    for (const CDropDownListBox* box : {c.pitchTurn, c.pitchBounce, c.pitchPace})
        EXPECT_EQ(levels, items(box->mv_items));
    EXPECT_EQ((Items{{1, "Captain"}, {2, "Wicket Keeper"}, {3, "Opening Bowler 1"}, {4, "Opening Bowler 2"}, {5, "Cancel"}}),
              items(c.captainMenu->mv_items));
    EXPECT_EQ(150, c.captainMenu->mi_w);
    EXPECT_EQ(220, c.scheduleMenu->mi_w);
}

// The information tab: each label with its value, and the week's forecast
// for the ground's region, a row every 45 pixels with the day, the picture
// and the words for the day's weather.
TEST_F(ClubScreen, InformationLabelsAndTheForecastRows)
{
    SpriteTable sprites(kClubSprites);
    std::vector<CWeatherRegion> savedRegions;
    savedRegions.swap(db_weatherRegions);
    CWeatherRegion region;
    region.mi_id = 4;
    std::snprintf(region.ms_name, sizeof region.ms_name, "%s", "Northern Plains");
    const int32_t thresholds[5] = {10, 20, 30, 40, 50};
    std::copy(thresholds, thresholds + 5, region.mi_thresholds);
    region.mvf_daily = {5.0f, 15.0f, 25.0f, 35.0f, 45.0f, 55.0f, 12.0f};
    db_weatherRegions.push_back(region);
    for (CGround& g : db_grounds)
        if (g.mi_id == kGroundA) {
            g.mi_weatherRegion = 4;
            std::snprintf(g.ms_displayName, sizeof g.ms_displayName, "%s", "Mill Lane Ground");
            std::snprintf(g.ms_town, sizeof g.ms_town, "%s", "Millbridge");
        }
    club().mi_captains[0] = club().mi_captains[1] = club().mi_captains[2] = -1;
    teamScreen_enter();
    g_teamScreenTab = kClubTabInformation;
    showTeamScreenTab();
    const CDrawList& list = g_teamScreenDrawList;
    const struct {
        int y;
        const char* label;
        const char* value;
        int font;
    } rows[] = {{200, "Name", "Hamwick Town", 1},
                {220, "Coach", "Ann Coach", 1},
                {240, "Captain", "No club captain has been appointed", 4},
                {260, "Ground", "Mill Lane Ground", 1},
                {300, "Region", "Northern Plains", 1}};
    for (const auto& r : rows) {
        const CDrawTextItem* label = textAt(list, 230, r.y);
        ASSERT_NE(nullptr, label) << r.label;
        EXPECT_EQ(r.label, label->text);
        EXPECT_EQ(10, label->colour);
        EXPECT_EQ(4, label->font);
        const CDrawTextItem* value = textAt(list, 300, r.y);
        ASSERT_NE(nullptr, value) << r.label;
        EXPECT_EQ(r.value, value->text);
        EXPECT_EQ(2, value->colour);
        EXPECT_EQ(r.font, value->font) << r.label;
    }
    EXPECT_EQ("Millbridge", textAtOr(list, 300, 280));
    EXPECT_EQ("Non playing information", textAtOr(list, 230, 160));
    EXPECT_EQ("7 day weather forecast for Northern Plains", textAtOr(list, 230, 338));
    const char* words[7] = {"Raining",
                            "Very cloudy. Big help for pace bowlers.",
                            "Cloudy. Some help for fast bowlers.",
                            "Overcast. Will suit seamers",
                            "A sunny day. Good for batting",
                            "A very hot day. Excellent for batting",
                            "Tropical conditions. Ideal for batting"};
    const CGround& ground = db_grounds[static_cast<size_t>(getGroundIndex(kGroundA))];
    std::vector<std::string> seen;
    for (size_t k = 0; k < region.mvf_daily.size(); ++k) {
        SCOPED_TRACE(k);
        const int y = 390 + 45 * static_cast<int>(k);
        const int type = weatherType(ground, region.mvf_daily[k]);
        ASSERT_GE(type, 0);
        ASSERT_LE(type, 6);
        const CDrawTextItem* text = textAt(list, 500, y);
        ASSERT_NE(nullptr, text);
        EXPECT_EQ(words[type], text->text);
        seen.push_back(text->text);
        const CDrawTextItem* day = textAt(list, 230, y);
        ASSERT_NE(nullptr, day);
        EXPECT_EQ(7, day->colour);
        EXPECT_EQ(4, day->font);
        EXPECT_NE(-1, sprites.at(list, 400, y));
        bool panel = false;
        for (const CDrawRectItem& r : list.shapes())
            panel |= r.isPanel == 1 && r.x1 == 210 && r.y1 == y - 5 && r.x2 == 1000 && r.y2 == y + 25;
        EXPECT_TRUE(panel);
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(6, std::unique(seen.begin(), seen.end()) - seen.begin()) << "every band of the region's weather";
    EXPECT_EQ(nullptr, textAt(list, 500, 390 + 45 * 7));
    teamScreen_leave();
    db_weatherRegions.swap(savedRegions);
}

// The date and the clock in the corner when the application shows them.
TEST_F(ClubScreen, DateAndClockInTheCorner)
{
    SpriteTable sprites(kClubSprites);
    g_application->mb_showDate = 1;
    teamScreen_enter();
    teamScreen_draw();
    EXPECT_EQ(m_game.mo_date.toText(), textAtOr(g_teamScreenDrawList, 13, 14));
    EXPECT_EQ(m_game.mo_date.timeText(), textAtOr(g_teamScreenDrawList, 13, 34));
    teamScreen_leave();
}

// Each figure column of the statistics views sorts the squad by that figure
// of the view's block, largest first, and captions the sort selector.
TEST_F(ClubScreen, StatisticsColumnsSortByTheirFigure)
{
    teamScreen_enter();
    ASSERT_EQ(15u, g_squadRows.size());
    using Field = int32_t CHistoryRecord::*;
    const struct {
        int32_t view;
        int32_t block;
        int32_t column;
        Field field;
        const char* caption;
    } cases[] = {
        {5095, 2, 2, &CHistoryRecord::mi_matches, "Matches"},
        {5095, 2, 3, &CHistoryRecord::mi_runs, "Runs"},
        {5095, 2, 5, &CHistoryRecord::mi_wickets, "Wickets"},
        {5096, 8, 3, &CHistoryRecord::mi_runs, "Runs"},
        {5011, 4, 2, &CHistoryRecord::mi_matches, "Matches"},
        {5011, 4, 5, &CHistoryRecord::mi_runs, "Runs"},
        {5011, 4, 7, &CHistoryRecord::mi_highScore, "Highest Score"},
        {5011, 4, 8, &CHistoryRecord::mi_hundreds, "100's"},
        {5011, 4, 9, &CHistoryRecord::mi_fifties, "50's"},
        {5011, 4, 10, &CHistoryRecord::mi_catches, "Catches"},
        {5025, 8, 8, &CHistoryRecord::mi_hundreds, "100's"},
        {5012, 4, 2, &CHistoryRecord::mi_matches, "Matches"},
        {5012, 4, 3, &CHistoryRecord::mi_ballsBowled, "Balls"},
        {5012, 4, 4, &CHistoryRecord::mi_runsConceded, nullptr},
        {5012, 4, 5, &CHistoryRecord::mi_wickets, "Wickets"},
    };
    g_teamScreenFormat = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.view << " column " << c.column);
        for (int i = 0; i < 15; ++i) {
            CPlayer& p = db_players[static_cast<size_t>(i)];
            for (CHistoryRecord& s : p.mc_stats)
                s = CHistoryRecord();
            // Every other figure of the table in the block runs the other
            // way (player 0 leads it), so a sort by a neighbouring column
            // puts the wrong player first.
            for (const auto& other : cases)
                p.mc_stats[c.block].*other.field = 14 - (i * 7) % 15;
            p.mc_stats[c.block].*c.field = (i * 7) % 15;          // player 2 has 14, player 0 none
            p.mc_stats[c.block ^ 1].*c.field = i == 0 ? 99 : 0;   // another block: not read
        }
        fillSortSelector(c.view);
        ASSERT_TRUE(sortSquadPlayers(c.view, c.column));
        EXPECT_EQ(2, g_squadRows.front());
        EXPECT_EQ(0, g_squadRows.back());
        if (c.caption != nullptr) {
            EXPECT_STREQ(c.caption, g_clubControls.sortSelector->ms_caption);
        }
    }
    // The batting average (runs over outs) and the batting rating read
    // their own figures: player 14 has the most runs and is the best bowler,
    // player 0 the best average and the best batsman.
    const std::vector<CPlayer> saved(db_players.begin(), db_players.begin() + 15);
    for (int i = 0; i < 15; ++i) {
        CPlayer& p = db_players[static_cast<size_t>(i)];
        for (CHistoryRecord& s : p.mc_stats)
            s = CHistoryRecord();
        CHistoryRecord& s = p.mc_stats[4];
        s.mi_runs = 100 + i;
        s.mi_innings = i + 2;
        s.mi_notOuts = 1;
        p.mi_frontFoot = p.mi_backFoot = p.mi_offside = p.mi_onside = p.mi_vsPace = p.mi_vsSpin = 50 - i;
        p.mi_bowlSkill = p.mi_consistency = p.mi_variation = p.mi_movement = 20 + i;
    }
    rebuildSquadRows();
    const struct {
        int32_t view, column;
        const char* caption;
    } own[] = {{5011, 6, "Average"}, {5001, 3, "Batting Rating"}};
    for (const auto& c : own) {
        SCOPED_TRACE(c.caption);
        fillSortSelector(c.view);
        ASSERT_TRUE(sortSquadPlayers(c.view, c.column));
        EXPECT_STREQ(c.caption, g_clubControls.sortSelector->ms_caption);
        EXPECT_EQ(0, g_squadRows.front());
        EXPECT_EQ(14, g_squadRows.back());
    }
    std::copy(saved.begin(), saved.end(), db_players.begin());
    for (CPlayer& p : db_players)
        for (CHistoryRecord& s : p.mc_stats)
            s = CHistoryRecord();
}

// The schedule menus: the formats a club's class offers, every friendly
// item of each format with its id, and each item choosing its friendly's
// length and opposition.
TEST_F(ClubScreen, ScheduleMenusOfferEveryFriendly)
{
    CWindow window;
    CWindow* savedWindow = g_window;
    g_window = &window;
    g_teamScreenTab = kClubTabSchedule;
    teamScreen_enter();
    CClubWidgets& c = g_clubControls;
    using Items = std::vector<std::pair<int32_t, std::string>>;
    const auto items = [](const CMenu& menu) {
        Items out;
        for (const CListItem& item : menu.mv_items)
            out.emplace_back(item.mi_id, item.ms_text);
        return out;
    };
    for (const int32_t cls : {1, 2, 3, 4}) {
        fillScheduleMenu(-1, cls);
        const Items expected = cls <= 2 ? Items{{0, "FC"}, {1, "OD"}, {2, "T20"}, {3, "Close"}}
                                        : Items{{2, "T20"}, {3, "Close"}};
        EXPECT_EQ(expected, items(*c.scheduleFormatMenu)) << cls;
    }
    const char* opposition[4] = {"Own Opp", "Weak Opp", "Similar Opp", "Best Opp"};
    const struct {
        int32_t kind;
        const char* length;
        int32_t ids[4];
        int32_t friendly;
    } groups[] = {{0, "2 Day Match", {20, 21, 22, 23}, 300004},   {0, "3 Day Match", {2, 6, 10, 14}, 300002},
                  {0, "4 Day Match", {3, 7, 11, 15}, 300003},     {0, "5 Day Match", {16, 17, 18, 19}, 300005},
                  {1, "One Day Match", {0, 4, 8, 12}, 300001},    {2, "T20 Match", {1, 5, 9, 13}, 300006}};
    for (const int32_t kind : {0, 1, 2}) {
        Items expected;
        for (const auto& g : groups)
            if (g.kind == kind)
                for (int k = 0; k < 4; ++k)
                    expected.emplace_back(g.ids[k], std::string(g.length) + " -> " + opposition[k]);
        expected.emplace_back(100, "Cancel");
        fillScheduleMenu(0, kind);
        EXPECT_EQ(expected, items(*c.scheduleMenu)) << kind;
        for (const auto& g : groups) {
            if (g.kind != kind)
                continue;
            for (int k = 0; k < 4; ++k) {
                fillScheduleMenu(0, kind);
                const auto& list = c.scheduleMenu->mv_items;
                const auto at = std::find_if(list.begin(), list.end(), [&](const CListItem& i) { return i.mi_id == g.ids[k]; });
                ASSERT_NE(list.end(), at);
                g_friendlyKind = kNoFriendly;
                g_friendlyOpposition = -1;
                c.scheduleMenu->mi_highlighted = static_cast<int32_t>(at - list.begin());
                c.scheduleMenu->mi_mode = MENU_CHOSEN;
                teamScreen_update();
                EXPECT_EQ(g.friendly, g_friendlyKind) << g.length << " " << k;
                EXPECT_EQ(k, g_friendlyOpposition) << g.length << " " << k;
            }
        }
    }
    fillScheduleMenu(1, 0);
    EXPECT_EQ((Items{{101, "Cancel Fixture"}, {102, "Demand different opposition"}, {100, "Cancel"}}),
              items(*c.scheduleMenu));
    g_friendlyKind = kNoFriendly;
    teamScreen_leave();
    g_window = savedWindow;
}

// A right click on the calendar day of a scheduled friendly offers to
// cancel it, the first fixture of the list included.
TEST_F(ClubScreen, RightClickOnAScheduledFriendlyOffersToCancelIt)
{
    CWindow window;
    CWindow* savedWindow = g_window;
    g_window = &window;
    CFixture f;
    f.mi_homeTeam = kClubA;
    f.mi_awayTeam = kClubB;
    f.mi_compo = 499;
    f.mi_number = 1;
    makeSeasonDate(375, 20, f.mo_date);
    db_fixtures.clear();
    db_fixtures.push_back(f);
    g_teamScreenTab = kClubTabSchedule;
    teamScreen_enter();
    CClubWidgets& c = g_clubControls;
    ASSERT_NE(nullptr, c.scheduleMenu);
    ASSERT_GT(g_calendarRows.size(), 20u);
    ASSERT_TRUE(g_calendarRows[20].mb_match);
    c.listScroll->mi_value = 10;
    g_fixtureMenuTarget = -1;
    c.rows[10]->mi_state = GUI_RIGHT_CLICKED;
    teamScreen_update();
    EXPECT_EQ(0, g_fixtureMenuTarget);
    EXPECT_EQ(MENU_OPEN, c.scheduleMenu->mi_mode);
    ASSERT_FALSE(c.scheduleMenu->mv_items.empty());
    EXPECT_STREQ("Cancel Fixture", c.scheduleMenu->mv_items[0].ms_text);
    // "Demand different opposition" leaves the fixture standing with its
    // opponent to be found; "Cancel Fixture" cancels it.
    const int32_t state = db_fixtures[0].mi_state;
    c.scheduleMenu->mi_highlighted = 1;
    c.scheduleMenu->mi_mode = MENU_CHOSEN;
    teamScreen_update();
    EXPECT_EQ(-5000, db_fixtures[0].mi_awayTeam);
    EXPECT_EQ(state, db_fixtures[0].mi_state);
    db_fixtures[0].mi_awayTeam = kClubB;
    c.scheduleMenu->open(0, 0);
    c.scheduleMenu->mi_highlighted = 0;
    c.scheduleMenu->mi_mode = MENU_CHOSEN;
    teamScreen_update();
    EXPECT_EQ(kFixtureCancelled, db_fixtures[0].mi_state);
    EXPECT_EQ(kClubB, db_fixtures[0].mi_awayTeam);
    c.scheduleMenu->close();
    g_fixtureMenuTarget = -1;
    teamScreen_leave();
    g_window = savedWindow;
}

// Each pitch selector of the Information tab prepares its own property of
// the club's home ground.
TEST_F(ClubScreen, PitchSelectorsPrepareTheirOwnProperty)
{
    CWindow window;
    CWindow* savedWindow = g_window;
    g_window = &window;
    CGround& ground = db_grounds[static_cast<size_t>(getGroundIndex(kGroundA))];
    const CGround saved = ground;
    teamScreen_enter();
    g_teamScreenTab = kClubTabInformation;
    showTeamScreenTab();
    CClubWidgets& c = g_clubControls;
    CDropDownListBox* boxes[3] = {c.pitchTurn, c.pitchBounce, c.pitchPace};
    void (CGround::*const prepare[3])(int) = {&CGround::setTurnPreparation, &CGround::setBouncePreparation,
                                              &CGround::setPacePreparation};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ground = saved;
        ASSERT_GE(boxes[i]->mv_items.size(), 5u);
        const int32_t level = boxes[i]->mv_items[0].mi_id;  // "Very Low"
        CGround expected = saved;
        (expected.*prepare[i])(level);
        boxes[i]->mi_selected = 0;
        boxes[i]->mi_mode = DROPDOWN_PICKED;
        teamScreen_update();
        for (size_t k = 0; k < std::size(ground.mf_target); ++k)
            EXPECT_FLOAT_EQ(expected.mf_target[k], ground.mf_target[k]) << k;
    }
    ground = saved;
    teamScreen_leave();
    g_window = savedWindow;
}

// Every item of the data view selector in every format: the view it sets,
// and the sort selector refilled for it at its place with "Name" first and
// the view's own sort keys after.
TEST_F(ClubScreen, EveryViewItemSetsItsViewAndItsSortKeys)
{
    teamScreen_enter();
    CDropDownListBox* box = g_clubControls.sortSelector;
    ASSERT_NE(nullptr, box);
    using Items = std::vector<std::pair<std::string, int32_t>>;
    const Items overview = {{"Name", 1}, {"Matches", 2}, {"Runs", 3}, {"Bat Average", 4}, {"Wickets", 5},
                            {"Bowl Average", 6}};
    const Items batting = {{"Name", 1}, {"Matches", 2}, {"Runs", 5}, {"Average", 6}, {"Highest Score", 7},
                           {"100's", 8}, {"50's", 9}, {"Catches", 10}};
    const std::vector<int32_t> bowlingIds = {1, 2, 3, 4, 5, 6, 7, 11, 12};
    const struct {
        int32_t item;
        int32_t views[6];  // by format 1..6
        Items sort;        // empty: the bowling keys, checked by id
    } cases[] = {
        {0, {5095, 5095, 5095, 5095, 5095, 5095}, overview},
        {99, {5096, 5096, 5096, 5096, 5096, 5096}, overview},
        {1, {5001, 5001, 5001, 5001, 5001, 5001},
         {{"Name", 1}, {"Batting Form", 2}, {"Batting Rating", 3}, {"Batting Position", 4}, {"Batting Hand", 5},
          {"Bowling Form", 6}, {"Bowling Classification", 7}, {"Bowling Rating", 8}}},
        {2, {5062, 5062, 5062, 5062, 5062, 5062}, {{"Name", 1}, {"Contract End Date", 2}, {"Salary", 3}}},
        {21, {5063, 5063, 5063, 5063, 5063, 5063},
         {{"Name", 1}, {"International Duty", 2}, {"Condition", 3}, {"Morale", 4}}},
        {3, {5064, 5064, 5064, 5064, 5064, 5064},
         {{"Name", 1}, {"Front Foot", 2}, {"Back Foot", 3}, {"Off Side", 4}, {"On Side", 5}, {"vs Pace", 6},
          {"vs Spin", 7}, {"Scoring Speed", 8}}},
        {4, {5065, 5065, 5065, 5065, 5065, 5065},
         {{"Name", 1}, {"Bowling Rating", 2}, {"Bowling Classification", 3}, {"Skill", 4}, {"Consistency", 5},
          {"Variation", 6}, {"Movement", 7}}},
        {100, {5005, 5007, 5021, 5009, 5011, 5023}, batting},
        {101, {5006, 5008, 5022, 5010, 5012, 5024}, {}},
        {102, {5013, 5015, 5025, 5017, 5019, 5027}, batting},
        {103, {5014, 5016, 5026, 5018, 5020, 5028}, {}},
        {208, {208, 208, 208, 208, 208, 208}, {{"Name", 1}, {"Batting Form", 2}}},
        {209, {209, 209, 209, 209, 209, 209}, {{"Name", 1}, {"Bowling Form", 2}}},
    };
    for (int32_t format = 1; format <= 6; ++format) {
        g_teamScreenFormat = format;
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "item " << c.item << " in format " << format);
            g_squadView = 0;
            chooseSquadView(c.item);
            EXPECT_EQ(c.views[format - 1], g_squadView);
            EXPECT_EQ(560, box->mi_x);
            EXPECT_EQ(160, box->mi_y);
            EXPECT_EQ(161, box->mi_w);
            EXPECT_EQ(25, box->mi_h);
            EXPECT_STREQ("Name", box->ms_caption);
            Items items;
            std::vector<int32_t> ids;
            for (const CListItem& item : box->mv_items) {
                items.emplace_back(item.ms_text, item.mi_id);
                ids.push_back(item.mi_id);
            }
            if (c.sort.empty())
                EXPECT_EQ(bowlingIds, ids);
            else
                EXPECT_EQ(c.sort, items);
        }
    }
    // An unknown item changes nothing.
    g_squadView = 5064;
    chooseSquadView(7);
    EXPECT_EQ(5064, g_squadView);
}

// An empty squad: the line in place of the table, the key, the sheet and
// the next-fixture panel still drawn.
TEST_F(ClubScreen, EmptySquadLineInPlaceOfTheTable)
{
    for (int k = 0; k < kSquadSlots; ++k)
        club().mi_squad[k] = -1;
    teamScreen_enter();
    ASSERT_TRUE(g_squadRows.empty());
    const CDrawTextItem* line = drawnText("No players available to select");
    ASSERT_NE(nullptr, line);
    EXPECT_EQ((std::vector<int>{458, 350, ALIGN_CENTRE, 2, 1}),
              (std::vector<int>{line->x, line->y, line->alignment, line->colour, line->font}));
    EXPECT_FALSE(drawn("Name")) << "no table header";
    EXPECT_TRUE(drawn("Key"));
    EXPECT_TRUE(drawn("T20 Team"));
    EXPECT_NE(nullptr, textAt(g_teamScreenDrawList, 884, 552)) << "the next-fixture panel";
    club().mi_squad[0] = 0;
    teamScreen_leave();
    teamScreen_enter();
    ASSERT_FALSE(g_squadRows.empty());
    EXPECT_FALSE(drawn("No players available to select"));
}

// The fixture and schedule tabs: a clickable row every 20 pixels from 168
// for each listed row up to 25, the rest hidden; the list's scroll bar for
// rows past 25; the season selector beside the view ticks.
TEST_F(ClubScreen, FixtureTabsPlaceARowSpotForEachRow)
{
    for (int day = 0; day < 27; ++day) {
        CFixture f;
        f.mi_homeTeam = day % 2 == 0 ? kClubA : kClubB;
        f.mi_awayTeam = day % 2 == 0 ? kClubB : kClubA;
        f.mi_compo = 499;
        f.mi_number = day + 1;
        makeSeasonDate(375, 20 + 2 * day, f.mo_date);
        db_fixtures.push_back(f);
    }
    for (const size_t keep : {27u, 3u}) {
        SCOPED_TRACE(keep);
        db_fixtures.resize(keep);
        g_teamScreenTab = kClubTabFixtures;
        teamScreen_enter();
        ASSERT_EQ(keep, g_fixtureRows.size());
        const CClubWidgets& c = g_clubControls;
        for (int i = 0; i < 25; ++i) {
            SCOPED_TRACE(i);
            ASSERT_NE(nullptr, c.rows[i]);
            const bool shown = static_cast<size_t>(i) < keep;
            EXPECT_EQ(shown, c.rows[i]->mb_visible != 0);
            if (shown) {
                EXPECT_EQ((std::vector<int>{168, 168 + 20 * i, 812, 19}),
                          (std::vector<int>{c.rows[i]->mi_x, c.rows[i]->mi_y, c.rows[i]->mi_w, c.rows[i]->mi_h}));
            }
        }
        ASSERT_NE(nullptr, c.listScroll);
        EXPECT_EQ((std::vector<int>{990, 170, 18, 500}),
                  (std::vector<int>{c.listScroll->mi_x, c.listScroll->mi_y, c.listScroll->mi_w, c.listScroll->mi_h}));
        if (keep > 25) {
            EXPECT_EQ(2, c.listScroll->mi_maximum);
        }
        ASSERT_NE(nullptr, c.fixtureSeasonSelector);
        EXPECT_EQ((std::vector<int>{800, 120, 150, 25}),
                  (std::vector<int>{c.fixtureSeasonSelector->mi_x, c.fixtureSeasonSelector->mi_y,
                                    c.fixtureSeasonSelector->mi_w, c.fixtureSeasonSelector->mi_h}));
        teamScreen_leave();
    }
}

// The records tab: its sort selector lists the record kinds at its own place,
// the four first-class kinds only for the first-class stores; each format
// choice picks its store and format and words the selector.
TEST_F(ClubScreen, RecordsTabFormatChoicesAndTheirRecordKinds)
{
    const int32_t savedFormat = g_recordsFormat, savedStore = g_clubRecordsStore, savedKind = g_clubRecordsKind,
                  savedRecordsKind = g_recordsKind;
    CRecordsBasin* savedBasin = g_shownRecordsBasin;
    CWindow window;
    CWindow* savedWindow = g_window;
    g_window = &window;
    teamScreen_enter();
    const CClubWidgets& c = g_clubControls;
    g_clubRecordsKind = 0;
    c.recordsTab->mi_state = GUI_CLICKED;
    teamScreen_update();
    ASSERT_EQ(kClubTabRecords, g_teamScreenTab);
    EXPECT_EQ(104, g_clubRecordsKind);
    EXPECT_EQ(1, g_recordsFormat);
    EXPECT_EQ(0, g_clubRecordsStore);
    CDropDownListBox* box = c.sortSelector;
    EXPECT_EQ((std::vector<int>{670, 121, 300, 25}), (std::vector<int>{box->mi_x, box->mi_y, box->mi_w, box->mi_h}));
    EXPECT_STREQ("Highest Innings Totals", box->ms_caption);
    // The format box, wide enough for its longest caption, between the
    // "Format:" label (340) and the "Record:" label (600).
    const CDropDownListBox* format = c.recordsFormatSelector;
    EXPECT_EQ((std::vector<int>{403, 124, 193, 25}),
              (std::vector<int>{format->mi_x, format->mi_y, format->mi_w, format->mi_h}));
    using Items = std::vector<std::pair<int32_t, std::string>>;
    const Items all = {{120, "Highest Winning Margin By An Innings"},
                       {121, "Highest Winning Margin By Runs"},
                       {122, "Narrowest Winning Margin By Runs"},
                       {123, "Closest Draw By Runs Remaining"},
                       {104, "Highest Innings Totals"},
                       {105, "Highest Fourth Innings To Win"},
                       {108, "Highest Match Aggregate"},
                       {106, "Lowest Completed Innings Total"},
                       {107, "Lowest Match Aggregate"},
                       {101, "Highest Individual Score"},
                       {100, "Highest Partnership Per Wicket"},
                       {102, "Fastest 50 (Balls)"},
                       {103, "Fastest 100 (Balls)"},
                       {110, "Best Bowling (Innings)"},
                       {111, "Best Bowling (Match)"}};
    Items limited;
    for (const auto& item : all)
        if (item.first != 120 && item.first != 123 && item.first != 105 && item.first != 110)
            limited.push_back(item);
    const auto items = [&] {
        Items out;
        for (const CListItem& item : box->mv_items)
            out.emplace_back(item.mi_id, item.ms_text);
        return out;
    };
    EXPECT_EQ(all, items());
    const char* captions[6] = {"First Class", "Limited Overs", "T20", "First Class (This Season)",
                               "Limited Overs (This Season)", "T20 (This Season)"};
    for (int32_t choice = 1; choice <= 6; ++choice) {
        SCOPED_TRACE(choice);
        c.recordsFormatSelector->selectById(choice);
        c.recordsFormatSelector->mi_mode = DROPDOWN_PICKED;
        teamScreen_update();
        EXPECT_EQ((choice - 1) % 3 + 1, g_recordsFormat);
        EXPECT_EQ(choice - 1, g_clubRecordsStore);
        EXPECT_STREQ(captions[choice - 1], c.recordsFormatSelector->ms_caption);
        EXPECT_EQ((choice - 1) % 3 == 0 ? all : limited, items());
        EXPECT_EQ(104, g_clubRecordsKind);
    }
    teamScreen_leave();
    g_window = savedWindow;
    g_recordsFormat = savedFormat;
    g_clubRecordsStore = savedStore;
    g_clubRecordsKind = savedKind;
    g_recordsKind = savedRecordsKind;
    g_shownRecordsBasin = savedBasin;
}

// The sheet follows the mouse over x 761..945 and y 228..501, a slot every
// 25 pixels from 227; anywhere else lets the slot go.
TEST_F(ClubScreen, HoveredSlotFollowsTheMouseOverTheSheet)
{
    CWindow window;
    CWindow* savedWindow = g_window;
    g_window = &window;
    teamScreen_enter();
    ASSERT_EQ(1, g_userControlsShownSide);
    const struct {
        int x, y, slot;
    } cases[] = {{761, 228, 0}, {945, 228, 0}, {800, 251, 0}, {800, 252, 1}, {800, 477, 10},
                 {800, 501, 10}, {760, 300, -1}, {946, 300, -1}, {800, 227, -1}, {800, 502, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        g_hoverXiSlot = 5;
        window.mi_mouseX = c.x;
        window.mi_mouseY = c.y;
        teamScreen_update();
        EXPECT_EQ(c.slot, g_hoverXiSlot);
    }
    teamScreen_leave();
    g_hoverXiSlot = -1;
    g_window = savedWindow;
}

// Each tab shows its own widgets under its own header and hides the
// others': the squad selectors, Auto Select and the format selector on the
// team selection, the record selectors on the records, the view ticks on
// the fixture tabs (Schedule Game only on the calendar of a class 1 or 2
// club), the coach link and the pitch selectors on the information.
TEST_F(ClubScreen, EachTabShowsItsOwnWidgets)
{
    CWindow window;
    CWindow* savedWindow = g_window;
    g_window = &window;
    CRecordsBasin* savedBasin = g_shownRecordsBasin;
    const int32_t savedRecordsKind = g_recordsKind;
    teamScreen_enter();
    ASSERT_EQ(1, g_userControlsShownSide);
    const CClubWidgets& c = g_clubControls;
    const struct {
        const char* name;
        const CGUIObject* widget;
    } widgets[] = {
        {"view", c.viewSelector},         {"sort", c.sortSelector},           {"scope", c.scopeSelector},
        {"auto select", c.autoSelect},    {"format", c.formatSelector},       {"fixture tick", c.fixtureListTick},
        {"day tick", c.dayByDayTick},     {"records format", c.recordsFormatSelector},
        {"coach link", c.coachLinkSpot},  {"schedule", c.scheduleGame},       {"turn", c.pitchTurn},
        {"bounce", c.pitchBounce},        {"pace", c.pitchPace},
    };
    const struct {
        int32_t tab;
        const char* header;
        std::vector<std::string> shown;
    } tabs[] = {
        {kClubTabTeamSelection, "Team Selection", {"view", "sort", "scope", "auto select", "format"}},
        {kClubTabRecords, "Records", {"sort", "records format"}},
        {kClubTabTransfers, "Players In/Out", {}},
        {kClubTabSchedule, "Schedule", {"fixture tick", "day tick", "schedule"}},
        {kClubTabFixtures, "Fixtures", {"fixture tick", "day tick"}},
        {kClubTabInformation, "General Information", {"coach link", "turn", "bounce", "pace"}},
        {kClubTabFinances, "Finances", {}},
    };
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.header);
        g_teamScreenTab = t.tab;
        showTeamScreenTab();
        EXPECT_STREQ(t.header, c.sectionHeader->ms_caption);
        for (const auto& w : widgets) {
            ASSERT_NE(nullptr, w.widget) << w.name;
            const bool expected = std::find(t.shown.begin(), t.shown.end(), w.name) != t.shown.end();
            EXPECT_EQ(expected, w.widget->mb_visible != 0) << w.name;
        }
        if (t.tab == kClubTabTeamSelection)
            for (const CButton* b : c.formatTeams) {
                ASSERT_NE(nullptr, b);
                EXPECT_NE(0, b->mb_visible);
                EXPECT_EQ(0, b->mb_disabled);
            }
    }
    // Schedule Game is for class 1 and 2 clubs only.
    for (const int32_t cls : {2, 3, 4}) {
        club().mi_class = cls;
        g_teamScreenTab = kClubTabSchedule;
        showTeamScreenTab();
        EXPECT_EQ(cls <= 2, c.scheduleGame->mb_visible != 0) << cls;
    }
    club().mi_class = 1;
    teamScreen_leave();
    g_window = savedWindow;
    g_shownRecordsBasin = savedBasin;
    g_recordsKind = savedRecordsKind;
}

// The recent performances of a listed player: the matches of the group
// (3: first-class and Tests, 4: List A and one-day internationals, 7: both
// twenty-over types; no other group holds a match), most recent first,
// every started innings, the walk ending after the match that brought the
// fifth row; bowling spells only with a ball bowled. The views and the
// format choice rebuild them for the format's group.
TEST_F(ClubScreen, RecentRowsByGroupMostRecentFirst)
{
    const int32_t types[] = {kMatchTest, kMatchOdi, kMatchFirstClass, kMatchOneDay, kMatchTwenty, kMatchT20i, 9};
    for (size_t k = 0; k < std::size(types); ++k)
        addMatch(100 + static_cast<int32_t>(k), types[k]).mc_innings[0].mb_started = 1;
    teamScreen_enter();
    const auto rowsOf = [](int32_t player) {
        std::vector<int32_t> out;
        for (const CRecentRow& row : g_recentRows)
            if (row.mi_player == player)
                out.push_back(row.mi_match);
        return out;
    };
    const struct {
        int32_t group;
        std::vector<int32_t> matches;
    } groups[] = {{3, {2, 0}}, {4, {3, 1}}, {7, {5, 4}}, {1, {}}, {2, {}}, {8, {}}};
    for (const auto& g : groups) {
        buildRecentRows(g.group, 1);
        EXPECT_EQ(g.matches, rowsOf(2)) << "group " << g.group;
    }
    // Three later twenty-over matches with two innings each: six rows, the
    // walk stopping after the match of the fifth.
    for (int k = 0; k < 3; ++k) {
        CMatch& m = addMatch(200 + k, kMatchTwenty);
        m.mc_innings[0].mb_started = 1;
        m.mc_innings[2].mb_started = 1;
    }
    buildRecentRows(7, 1);
    EXPECT_EQ((std::vector<int32_t>{9, 9, 8, 8, 7, 7}), rowsOf(2));
    // Bowling: a spell of a ball or more only.
    db_archivedMatches[4]->mc_innings[1].mb_started = 1;
    db_archivedMatches[4]->mc_innings[1].mc_bowling[2].mi_balls = 6;
    db_archivedMatches[5]->mc_innings[1].mb_started = 1;
    db_archivedMatches[5]->mc_innings[1].mc_bowling[2].mi_balls = 0;
    buildRecentRows(7, 0);
    EXPECT_EQ((std::vector<int32_t>{4}), rowsOf(2));
    // The views and the format choice take the format's group.
    for (int k = 7; k <= 9; ++k)
        db_archivedMatches[static_cast<size_t>(k)]->mc_innings[2].mb_started = 0;
    const struct {
        int32_t format;
        std::vector<int32_t> batting;
    } formats[] = {{1, {2, 0}}, {2, {3, 1}}, {3, {9, 8, 7, 5, 4}}, {4, {}}, {5, {}}, {6, {}}};
    for (const auto& f : formats) {
        SCOPED_TRACE(f.format);
        g_teamScreenFormat = f.format;
        chooseSquadView(208);
        EXPECT_EQ(208, g_squadView);
        EXPECT_EQ(f.batting, rowsOf(2));
        chooseSquadView(209);
        EXPECT_EQ(209, g_squadView);
        EXPECT_EQ(f.format == 3 ? std::vector<int32_t>{4} : std::vector<int32_t>{}, rowsOf(2));
        g_squadView = 208;
        g_teamScreenFormat = 0;
        chooseClubFormat(f.format);
        EXPECT_EQ(f.format, g_teamScreenFormat);
        EXPECT_EQ(f.batting, rowsOf(2)) << "the format choice";
    }
    teamScreen_leave();
    g_recentRows.clear();
    g_teamScreenFormat = 3;
}

// The format buttons above the team sheet: with the recent innings open,
// each button fills the list from the matches of its own format (first
// class with Tests, one-day with ODIs, twenty-over with T20 internationals),
// with his innings at the crease in the batting view (208) and his spells
// in the bowling view (209).
TEST_F(ClubScreen, FormatButtonsRefillTheRecentInningsOfTheirFormat)
{
    CWindow window;
    CWindow* savedWindow = g_window;
    const int32_t savedView = g_squadView;
    const int32_t savedFormat = g_teamScreenFormat;
    g_window = &window;
    const int32_t types[] = {kMatchTest, kMatchOdi, kMatchFirstClass, kMatchOneDay, kMatchTwenty, kMatchT20i, 9};
    for (size_t k = 0; k < std::size(types); ++k) {
        CMatch& m = addMatch(100 + static_cast<int32_t>(k), types[k]);
        // Player 2 bats in the first innings and bowls in the second.
        m.mc_innings[0].mb_started = 1;
        m.mc_innings[1].mb_started = 1;
        ASSERT_EQ(2, m.mc_innings[1].mc_bowling[2].mi_player);
        m.mc_innings[1].mc_bowling[2].mi_balls = 12;
    }
    teamScreen_enter();
    CClubWidgets& c = g_clubControls;
    const std::vector<int32_t> expected[3] = {{2, 0}, {3, 1}, {5, 4}};
    for (const int32_t view : {208, 209}) {
        for (const int i : {0, 1, 2, 0}) {
            SCOPED_TRACE(testing::Message() << "view " << view << " button " << i);
            ASSERT_NE(nullptr, c.formatTeams[i]);
            g_squadView = view;
            g_recentRows.clear();
            c.formatTeams[i]->mi_state = GUI_CLICKED;
            teamScreen_update();
            EXPECT_EQ(i + 1, g_teamScreenFormat);
            EXPECT_EQ(i, club().mi_xiFormat);
            std::vector<int32_t> matches;
            for (const CRecentRow& row : g_recentRows)
                if (row.mi_player == 2) {
                    matches.push_back(row.mi_match);
                    EXPECT_EQ(view == 208 ? 0 : 1, row.mi_innings);
                    EXPECT_EQ(2, row.mi_slot);
                }
            EXPECT_EQ(expected[i], matches);
        }
    }
    // Entering on the recent bowling view lists spells too.
    teamScreen_leave();
    db_coaches[0].mb_teamScreenSaved = 0;
    g_teamScreenTab = kClubTabTeamSelection;
    g_squadView = 209;
    teamScreen_enter();
    std::vector<int32_t> entered;
    for (const CRecentRow& row : g_recentRows)
        if (row.mi_player == 2) {
            entered.push_back(row.mi_match);
            EXPECT_EQ(1, row.mi_innings);
        }
    EXPECT_EQ(expected[0], entered);
    teamScreen_leave();
    g_recentRows.clear();
    g_squadView = savedView;
    g_teamScreenFormat = savedFormat;
    g_window = savedWindow;
}

// The fixture list and the calendar in their fonts: the headings and the
// calendar's three tallies in the caption font and colour, every row text
// in the table font; a day without a match in light grey.
TEST_F(ClubScreen, FixtureListAndCalendarFonts)
{
    for (int k = 0; k < 2; ++k) {
        CFixture f;
        f.mi_homeTeam = k == 0 ? kClubA : kClubB;
        f.mi_awayTeam = k == 0 ? kClubB : kClubA;
        f.mi_compo = 499;
        f.mi_number = k + 1;
        makeSeasonDate(375, 30 + 10 * k, f.mo_date);
        db_fixtures.push_back(f);
    }
    addMatch(21);
    g_teamScreenTab = kClubTabFixtures;
    teamScreen_enter();
    for (const int32_t tab : {kClubTabFixtures, kClubTabSchedule}) {
        SCOPED_TRACE(tab);
        g_teamScreenTab = tab;
        showTeamScreenTab();
        ASSERT_FALSE(g_fixtureRows.empty());
        const std::vector<int> heads = tab == kClubTabFixtures ? std::vector<int>{175, 315, 505, 625, 685}
                                                               : std::vector<int>{175, 275, 452, 504, 713};
        size_t rowTexts = 0, greyDays = 0;
        for (const CDrawTextItem& item : g_teamScreenDrawList.texts()) {
            SCOPED_TRACE(testing::Message() << item.text << " at " << item.x << "," << item.y);
            if (item.y == 150) {
                EXPECT_NE(heads.end(), std::find(heads.begin(), heads.end(), item.x));
                EXPECT_EQ(4, item.font);
                EXPECT_EQ(4, item.colour);
                EXPECT_EQ(ALIGN_LEFT, item.alignment);
            } else if (item.y == 670) {
                EXPECT_EQ(kClubTabSchedule, tab);
                EXPECT_EQ(4, item.font);
                EXPECT_EQ(4, item.colour);
            } else if (item.y >= 170 && item.y < 670) {
                EXPECT_EQ(1, item.font);
                ++rowTexts;
                greyDays += item.colour == 6 && item.x == 175 ? 1 : 0;
            }
        }
        EXPECT_GE(rowTexts, 2u);
        if (tab == kClubTabSchedule) {
            EXPECT_GE(greyDays, 1u);
            for (const auto& [x, prefix] : std::vector<std::pair<int, std::string>>{
                     {230, "Rest Days: "}, {440, "One Day: "}, {650, "Multiday: "}})
                EXPECT_EQ(0u, textAtOr(g_teamScreenDrawList, x, 670).find(prefix)) << x;
        }
    }
    teamScreen_leave();
}

// A left press starts a drag from the squad list (x 174..709, y 271..593,
// a row every 25 pixels from 270) or from the sheet (x 761..985, y
// 228..501), taking the player under the mouse and the grab point inside
// his row; anywhere else starts nothing.
TEST_F(ClubScreen, DragStartsFromTheRowOrSlotUnderTheMouse)
{
    CWindow window;
    CWindow* savedWindow = g_window;
    g_window = &window;
    teamScreen_enter();
    ASSERT_EQ(1, g_userControlsShownSide);
    ASSERT_GE(g_squadRows.size(), 13u);
    const int32_t* xi = club().mi_xi[club().mi_xiFormat];
    const struct {
        int x, y;
        int fromXi;     // -1: no drag
        int index;      // list row or sheet slot
        int grabX, grabY;
    } cases[] = {
        {174, 271, 0, 0, 1, 3},    {709, 294, 0, 0, 536, 26},  {300, 295, 0, 1, 127, 2},  {300, 593, 0, 12, 127, 25},
        {173, 300, -1, 0, 0, 0},   {710, 300, -1, 0, 0, 0},    {300, 270, -1, 0, 0, 0},   {300, 594, -1, 0, 0, 0},
        {761, 228, 1, 0, 1, 1},    {985, 251, 1, 0, 225, 24},  {800, 252, 1, 1, 40, 0},   {800, 501, 1, 10, 40, 24},
        {986, 300, -1, 0, 0, 0},   {800, 502, -1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        g_dragging = 0;
        g_dragPlayer = -1;
        window.mb_leftButton = 0;
        teamScreen_update();  // arms the click
        window.mi_mouseX = c.x;
        window.mi_mouseY = c.y;
        window.mb_leftButton = 1;
        teamScreen_update();
        if (c.fromXi < 0) {
            EXPECT_EQ(0, g_dragging);
            continue;
        }
        ASSERT_EQ(1, g_dragging);
        EXPECT_EQ(c.fromXi, g_dragFromXi);
        EXPECT_EQ(c.fromXi ? xi[c.index] : g_squadRows[static_cast<size_t>(c.index)], g_dragPlayer);
        EXPECT_EQ((std::vector<int>{c.grabX, c.grabY}), (std::vector<int>{g_dragGrabX, g_dragGrabY}));
    }
    g_dragging = 0;
    window.mb_leftButton = 0;
    teamScreen_leave();
    // A press below the last row of a short squad starts nothing.
    for (int k = 5; k < kSquadSlots; ++k)
        club().mi_squad[k] = -1;
    teamScreen_enter();
    ASSERT_EQ(5u, g_squadRows.size());
    for (const int row : {4, 5}) {
        g_dragging = 0;
        window.mb_leftButton = 0;
        teamScreen_update();
        window.mi_mouseX = 300;
        window.mi_mouseY = 280 + 25 * row;
        window.mb_leftButton = 1;
        teamScreen_update();
        EXPECT_EQ(row < 5 ? 1 : 0, g_dragging) << row;
    }
    g_dragging = 0;
    window.mb_leftButton = 0;
    teamScreen_leave();
    g_window = savedWindow;
}

// The scope and side selectors by the family: a senior side lists all
// contracted players only with an affiliate and each affiliate it has; a 2nd
// XI its own team and the U19 side when there is one; a U19 side itself.
TEST_F(ClubScreen, ScopeAndSideSelectorsFollowTheFamily)
{
    using Items = std::vector<std::pair<int32_t, std::string>>;
    const auto items = [](const CDropDownListBox* box) {
        Items out;
        for (const CListItem& item : box->mv_items)
            out.emplace_back(item.mi_id, item.ms_text);
        return out;
    };
    const int32_t savedScope = g_squadScope;
    g_squadScope = 0;
    // Alone.
    teamScreen_enter();
    EXPECT_EQ((Items{{0, "First Team"}}), items(g_clubControls.scopeSelector));
    EXPECT_EQ((Items{{-1, "1st XI"}}), items(g_clubControls.sideSelector));
    teamScreen_leave();
    // With a 2nd XI only, then with both.
    addClub(1003, "Hamwick Town 2nd XI", "HA2");
    db_teams.back().mi_parent = kClubA;
    db_teams.back().mi_kind = TEAM_KIND_SECOND_XI;
    g_teamCount = static_cast<int32_t>(db_teams.size());
    teamScreen_enter();
    EXPECT_EQ((Items{{4, "All Contracted"}, {0, "First Team"}, {1, "Inc 2nd XI"}}), items(g_clubControls.scopeSelector));
    EXPECT_EQ((Items{{-1, "1st XI"}, {1, "2nd XI"}}), items(g_clubControls.sideSelector));
    teamScreen_leave();
    g_selectedTeam = 1003;
    teamScreen_enter();
    EXPECT_EQ((Items{{0, "2nd XI Team"}}), items(g_clubControls.scopeSelector));
    teamScreen_leave();
    addClub(1004, "Hamwick Town U19", "HAU");
    db_teams.back().mi_parent = kClubA;
    db_teams.back().mi_kind = TEAM_KIND_U19;
    g_teamCount = static_cast<int32_t>(db_teams.size());
    teamScreen_enter();
    EXPECT_EQ((Items{{0, "2nd XI Team"}, {3, "Inc U19"}}), items(g_clubControls.scopeSelector));
    EXPECT_EQ((Items{{-1, "1st XI"}, {1, "2nd XI"}, {2, "U19"}}), items(g_clubControls.sideSelector));
    teamScreen_leave();
    g_selectedTeam = 1004;
    teamScreen_enter();
    EXPECT_EQ((Items{{0, "U19"}}), items(g_clubControls.scopeSelector));
    teamScreen_leave();
    g_selectedTeam = kClubA;
    teamScreen_enter();
    EXPECT_EQ((Items{{4, "All Contracted"}, {0, "First Team"}, {1, "Inc 2nd XI"}, {2, "Inc U19"}}),
              items(g_clubControls.scopeSelector));
    EXPECT_STREQ("First Team", g_clubControls.scopeSelector->ms_caption);
    teamScreen_leave();
    g_squadScope = savedScope;
}

// The team selection tab's frame: the panels behind the table, the sheet
// and the next fixture; the titles of the table and the sheet; the side's
// name and the coach's in the header; the other tabs' one panel instead.
TEST_F(ClubScreen, TeamSelectionFramePanelsAndTitles)
{
    teamScreen_enter();
    teamScreen_draw();
    const auto panel = [](int x1, int y1, int x2, int y2) {
        int n = 0;
        for (const CDrawRectItem& r : g_teamScreenDrawList.shapes())
            n += r.isPanel == 1 && r.x1 == x1 && r.y1 == y1 && r.x2 == x2 && r.y2 == y2 ? 1 : 0;
        return n;
    };
    EXPECT_EQ(1, panel(167, 133, 748, 715));
    EXPECT_EQ(1, panel(750, 133, 1019, 523));
    EXPECT_EQ(1, panel(750, 525, 1019, 715));
    EXPECT_EQ(0, panel(162, 150, 1019, 715));
    const struct {
        const char* text;
        int x, y, alignment, colour, font;
    } texts[] = {{"Squad", 490, 198, ALIGN_CENTRE, 2, 8},        {"T20 Team", 904, 173, ALIGN_CENTRE, 2, 8},
                 {"Hamwick Town", 512, 15, ALIGN_CENTRE, 2, 2},  {"Ann Coach", 512, 53, ALIGN_CENTRE, 2, 1},
                 {"Key", 240, 635, ALIGN_LEFT, 2, 4}};
    for (const auto& t : texts) {
        const CDrawTextItem* item = drawnText(t.text);
        ASSERT_NE(nullptr, item) << t.text;
        EXPECT_EQ((std::vector<int>{t.x, t.y, t.alignment, t.colour, t.font}),
                  (std::vector<int>{item->x, item->y, item->alignment, item->colour, item->font}))
            << t.text;
    }
    // A clickable spot over each squad row.
    ASSERT_EQ(15, g_squadRowCount);
    for (int i = 0; i < 25; ++i) {
        const CHighlightedSpot* spot = g_clubControls.rows[i];
        ASSERT_NE(nullptr, spot) << i;
        EXPECT_EQ(i < 15, spot->mb_visible != 0) << i;
        if (i < 15) {
            EXPECT_EQ((std::vector<int>{173, 268 + 25 * i, 226, 24}),
                      (std::vector<int>{spot->mi_x, spot->mi_y, spot->mi_w, spot->mi_h}))
                << i;
        }
    }
    for (const int32_t tab : {kClubTabFixtures, kClubTabFinances, kClubTabInformation}) {
        g_teamScreenTab = tab;
        teamScreen_draw();
        EXPECT_EQ(1, panel(162, 150, 1019, 715)) << tab;
        EXPECT_EQ(0, panel(750, 133, 1019, 523)) << tab;
    }
    teamScreen_leave();
}

// The dragged player's box, item by item: its panel, his fitness figure (or
// "INJ") in the small font, his form and role icons, his name in grey when
// he is inactive.
TEST_F(ClubScreen, DraggedPlayerBoxItemByItem)
{
    SpriteTable sprites(kClubSprites);
    const int32_t savedPlayer = g_dragPlayer;
    g_dragging = 1;
    g_dragPlayer = 7;
    g_dragGrabX = 30;
    g_dragGrabY = 12;
    CPlayer& p = db_players[7];
    const struct {
        uint8_t injured;
        int32_t inactive;
        float fitness;
        const char* figure;
        int figureColour, nameColour;
    } cases[] = {{0, 0, 88.6f, "88", 2, 2}, {1, 0, 88.6f, "INJ", 7, 2}, {0, 1, 42.0f, "42", 2, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.figure);
        p.mb_injured = c.injured;
        p.mi_auxA = c.inactive;
        p.mf_fitness = c.fitness;
        CDrawList live;
        ASSERT_TRUE(addDraggedPlayerBox(live, 400, 300));
        const int x0 = 370, y0 = 288;
        ASSERT_EQ(1u, live.shapes().size());
        const CDrawRectItem& box = live.shapes()[0];
        EXPECT_EQ((std::vector<int>{1, x0, y0, x0 + 226, y0 + 24}),
                  (std::vector<int>{box.isPanel, box.x1, box.y1, box.x2, box.y2}));
        const CDrawTextItem* figure = textAt(live, x0 + 11, y0 + 4);
        ASSERT_NE(nullptr, figure);
        EXPECT_EQ(c.figure, figure->text);
        EXPECT_EQ((std::vector<int>{ALIGN_CENTRE, c.figureColour, 6}),
                  (std::vector<int>{figure->alignment, figure->colour, figure->font}));
        const CDrawTextItem* name = textAt(live, x0 + 69, y0 + 2);
        ASSERT_NE(nullptr, name);
        EXPECT_EQ("First7 Player7", name->text);
        EXPECT_EQ((std::vector<int>{ALIGN_LEFT, c.nameColour, 1}),
                  (std::vector<int>{name->alignment, name->colour, name->font}));
        EXPECT_EQ(getPlayerFormIconByRole(7), sprites.at(live, x0 + 26, y0 + 3));
        EXPECT_EQ(getPlayerRoleIcon(7), sprites.at(live, x0 + 50, y0 + 5));
        EXPECT_EQ(2u, live.texts().size());
    }
    p.mb_injured = 0;
    p.mi_auxA = 0;
    g_dragging = 0;
    g_dragPlayer = savedPlayer;
    g_dragGrabX = g_dragGrabY = 0;
}

// Another club: no Auto Select, the pitch selectors and the coach link
// disabled, no Finances; "Apply" only for a club whose senior side has no
// coach, and once applied it stays disabled, also on the next visit.
TEST_F(ClubScreen, AnotherClubOffersOnlyTheApplication)
{
    CWindow window;
    CWindow* savedWindow = g_window;
    g_window = &window;
    db_coaches[0].mi_club = kClubB;
    club().mi_coach = 0;
    teamScreen_enter();
    ASSERT_EQ(0, g_userControlsShownSide);
    const CClubWidgets& c = g_clubControls;
    EXPECT_EQ(0, c.autoSelect->mb_visible);
    for (const CDropDownListBox* box : {c.pitchTurn, c.pitchBounce, c.pitchPace})
        EXPECT_NE(0, box->mb_disabled);
    EXPECT_NE(0, c.userCoachSpot->mb_disabled);
    EXPECT_NE(0, c.financesTab->mb_disabled);
    EXPECT_NE(0, c.apply->mb_visible) << "the senior side has no coach";
    EXPECT_EQ(0, c.apply->mb_disabled);
    c.apply->mi_state = GUI_CLICKED;
    teamScreen_update();
    EXPECT_NE(0, c.apply->mb_disabled);
    ASSERT_FALSE(club().mc_jobs.empty());
    EXPECT_EQ(77, club().mc_jobs.back().mi_staff);
    EXPECT_EQ(0, club().mc_jobs.back().mi_kind);
    ASSERT_FALSE(g_popupMessages.empty());
    EXPECT_EQ("You have applied for this job", std::string(g_popupMessages.back().ms_text));
    g_popupMessages.clear();
    teamScreen_leave();
    teamScreen_enter();
    EXPECT_NE(0, c.apply->mb_visible);
    EXPECT_NE(0, c.apply->mb_disabled) << "already applied";
    teamScreen_leave();
    // A club with a coach takes no applications; the user's own club shows
    // its pitch selectors and Finances.
    club().mi_coach = 55;
    teamScreen_enter();
    EXPECT_EQ(0, c.apply->mb_visible);
    teamScreen_leave();
    db_coaches[0].mi_club = kClubA;
    club().mi_coach = 77;
    teamScreen_enter();
    ASSERT_EQ(1, g_userControlsShownSide);
    EXPECT_EQ(0, c.apply->mb_visible);
    EXPECT_EQ(0, c.financesTab->mb_disabled);
    for (const CDropDownListBox* box : {c.pitchTurn, c.pitchBounce, c.pitchPace})
        EXPECT_EQ(0, box->mb_disabled);
    EXPECT_EQ(0, c.userCoachSpot->mb_disabled);
    teamScreen_leave();
    g_window = savedWindow;
}

// The pitch can be tailored on the Information tab of the user's own club
// only: another club's tab shows no selectors at all.
TEST_F(ClubScreen, InformationTabOffersThePitchOnlyToTheClubsCoach)
{
    for (const bool own : {true, false}) {
        SCOPED_TRACE(own);
        db_coaches[0].mi_club = own ? kClubA : kClubB;
        club().mi_coach = own ? 77 : 55;
        teamScreen_enter();
        ASSERT_EQ(own ? 1 : 0, g_userControlsShownSide);
        g_teamScreenTab = kClubTabInformation;
        showTeamScreenTab();
        const CClubWidgets& c = g_clubControls;
        for (const CDropDownListBox* box : {c.pitchTurn, c.pitchBounce, c.pitchPace})
            EXPECT_EQ(own ? 1 : 0, box->mb_visible);
        EXPECT_EQ(own, drawn("Tailor Pitch"));
        teamScreen_leave();
    }
    db_coaches[0].mi_club = kClubA;
    club().mi_coach = 77;
}

// A club's 2nd XI and U19 side answer to the senior side: Finances opens to
// the senior side's coach and "Apply" follows the senior side's post (the
// application going to it), whoever coaches the side shown; each side of
// the family finds the other two.
TEST_F(ClubScreen, AffiliatesLookToTheSeniorSide)
{
    addClub(1003, "Hamwick Town 2nd XI", "HA2");
    db_teams.back().mi_parent = kClubA;
    db_teams.back().mi_kind = TEAM_KIND_SECOND_XI;
    db_teams.back().mi_coach = 0;
    addClub(1004, "Hamwick Town U19", "HAU");
    db_teams.back().mi_parent = kClubA;
    db_teams.back().mi_kind = TEAM_KIND_U19;
    db_teams.back().mi_coach = 0;
    g_teamCount = static_cast<int32_t>(db_teams.size());
    CWindow window;
    CWindow* savedWindow = g_window;
    g_window = &window;
    const CClubWidgets& c = g_clubControls;
    for (const int32_t shown : {1003, 1004, kClubA}) {
        SCOPED_TRACE(shown);
        g_selectedTeam = shown;
        teamScreen_enter();
        EXPECT_EQ(kClubA, g_clubFirstXiId);
        EXPECT_EQ(1003, g_clubSecondXiId);
        EXPECT_EQ(1004, g_clubU19Id);
        EXPECT_EQ(0, c.financesTab->mb_disabled) << "the user coaches the senior side";
        EXPECT_EQ(0, c.apply->mb_visible) << "the senior side has a coach";
        teamScreen_leave();
    }
    // The senior side without a coach, its 2nd XI with one.
    CTeam& second = db_teams[static_cast<size_t>(getTeamIndex(1003))];
    second.mi_coach = 55;
    club().mi_coach = 0;
    db_coaches[0].mi_club = kClubB;
    g_selectedTeam = 1003;
    teamScreen_enter();
    EXPECT_NE(0, c.financesTab->mb_disabled);
    ASSERT_NE(0, c.apply->mb_visible);
    c.apply->mi_state = GUI_CLICKED;
    teamScreen_update();
    ASSERT_EQ(1u, club().mc_jobs.size());
    EXPECT_EQ(77, club().mc_jobs.back().mi_staff);
    EXPECT_TRUE(second.mc_jobs.empty());
    g_popupMessages.clear();
    teamScreen_leave();
    db_coaches[0].mi_club = kClubA;
    club().mi_coach = 77;
    g_selectedTeam = kClubA;
    g_window = savedWindow;
}

// The statement on a 2nd XI's Finances tab is the club's: the senior
// side's takings, not the shown side's own figures.
TEST_F(ClubScreen, AffiliatesFinancesAreTheClubsStatement)
{
    addClub(1003, "Hamwick Town 2nd XI", "HA2");
    db_teams.back().mi_parent = kClubA;
    db_teams.back().mi_kind = TEAM_KIND_SECOND_XI;
    g_teamCount = static_cast<int32_t>(db_teams.size());
    CTeam& second = db_teams.back();
    for (int m = 0; m < 12; ++m) {
        club().mf_gateReceipts[m] = 100.0f;
        second.mf_gateReceipts[m] = 7.0f;
    }
    g_selectedTeam = 1003;
    teamScreen_enter();
    g_teamScreenTab = kClubTabFinances;
    showTeamScreenTab();
    EXPECT_EQ("\xA3" "100", textAtOr(g_teamScreenDrawList, 530, 240));
    EXPECT_EQ("\xA3" "1200", textAtOr(g_teamScreenDrawList, 730, 240));
    teamScreen_leave();
    g_selectedTeam = kClubA;
}

// The sheet marks the captain "C" and the keeper "W" on their own rows.
TEST_F(ClubScreen, SheetMarksTheCaptainAndTheKeeperOnTheirRows)
{
    // Player 1 keeps wicket, player 0 captains (slots 1 and 0).
    teamScreen_enter();
    const auto at = [](int x, int slot) { return textAtOr(g_teamScreenDrawList, x, 230 + 25 * slot); };
    EXPECT_EQ("C", at(983, 0));
    EXPECT_EQ("<none>", at(1003, 0));
    EXPECT_EQ("W", at(1003, 1));
    EXPECT_EQ("<none>", at(983, 1));
    teamScreen_leave();
}

// The day loop asking for the user's team sheet opens the team selection
// whatever tab the coach left open; on any other visit his tab comes back.
TEST_F(ClubScreen, TeamSheetAskedForOpensOverTheSavedTab)
{
    const int32_t savedTab = g_teamScreenTab;
    m_game.mi_userTeam = kClubA;
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked);
        db_coaches[0].mb_teamScreenSaved = 1;
        db_coaches[0].mi_teamScreenTab = kClubTabFinances;
        db_coaches[0].mi_teamScreenView = 5095;
        m_game.mi_nextStep = asked ? kStepCheckSheet : 0;
        g_teamScreenTab = kClubTabTeamSelection;
        teamScreen_enter();
        EXPECT_EQ(asked ? kClubTabTeamSelection : kClubTabFinances, g_teamScreenTab);
        teamScreen_leave();
    }
    m_game.mi_nextStep = 0;
    g_teamScreenTab = savedTab;
}

// A match day on the calendar: its date, ground, competition, the opponent
// with the day of a longer match, and the result on its first day, each in
// its column; the home side's rows white, the away side's yellow.
TEST_F(ClubScreen, CalendarMatchDayColumns)
{
    CFixture f;
    f.mi_homeTeam = kClubB;
    f.mi_awayTeam = kClubA;
    f.mi_compo = 499;
    f.mi_number = 1;
    makeSeasonDate(375, 20, f.mo_date);
    db_fixtures.push_back(f);
    g_teamScreenTab = kClubTabSchedule;
    teamScreen_enter();
    g_teamScreenTab = kClubTabSchedule;
    showTeamScreenTab();
    int found = 0;
    for (size_t k = 0; k < g_calendarRows.size() && k < 25; ++k) {
        const CCalendarRow& day = g_calendarRows[k];
        if (!day.mb_match)
            continue;
        ++found;
        const int y = 170 + 20 * static_cast<int>(k);
        for (const int x : {175, 275, 452, 504}) {
            const CDrawTextItem* item = textAt(g_teamScreenDrawList, x, y);
            ASSERT_NE(nullptr, item) << x;
            EXPECT_EQ(7, item->colour) << x;
            EXPECT_EQ(1, item->font) << x;
        }
        EXPECT_EQ(0u, textAtOr(g_teamScreenDrawList, 504, y).find("Oldbury Rovers"));
        EXPECT_EQ(day.mi_matchDay <= 0, textAt(g_teamScreenDrawList, 713, y) != nullptr);
    }
    EXPECT_GE(found, 1);
    teamScreen_leave();
}

// The squad rows of each scope: the side alone, the first team with the 2nd
// XI or with the U19 side, the 2nd XI with the U19 side, or the whole
// family, each side's squad in squad order; a choice in the scope selector
// rebuilds them.
TEST_F(ClubScreen, SquadRowsOfEachScope)
{
    CWindow window;
    CWindow* savedWindow = g_window;
    g_window = &window;
    const int32_t savedScope = g_squadScope;
    addClub(1003, "Hamwick Town 2nd XI", "HA2");
    db_teams.back().mi_parent = kClubA;
    db_teams.back().mi_kind = TEAM_KIND_SECOND_XI;
    addClub(1004, "Hamwick Town U19", "HAU");
    db_teams.back().mi_parent = kClubA;
    db_teams.back().mi_kind = TEAM_KIND_U19;
    g_teamCount = static_cast<int32_t>(db_teams.size());
    CTeam& second = db_teams[db_teams.size() - 2];
    CTeam& youth = db_teams.back();
    for (int k = 0; k < kSquadSlots; ++k) {
        second.mi_squad[k] = k < 3 ? 15 + k : -1;
        youth.mi_squad[k] = k < 2 ? 18 + k : -1;
    }
    second.mi_xiFormat = youth.mi_xiFormat = 2;
    std::vector<int32_t> first, seconds = {15, 16, 17}, youths = {18, 19};
    for (int32_t p = 0; p < 15; ++p)
        first.push_back(p);
    const auto join = [](std::vector<int32_t> a, const std::vector<int32_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const struct {
        int32_t scope;
        std::vector<int32_t> rows;
    } scopes[] = {{0, first}, {1, join(first, seconds)}, {2, join(first, youths)},
                  {4, join(join(first, seconds), youths)}};
    g_squadScope = 0;
    teamScreen_enter();
    const auto sorted = [](std::vector<int32_t> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    for (const auto& s : scopes) {
        SCOPED_TRACE(s.scope);
        g_squadScope = s.scope;
        rebuildSquadRows();
        EXPECT_EQ(s.rows, g_squadRows);
        EXPECT_EQ(static_cast<int32_t>(s.rows.size()), g_squadRowCount);
        // The same through the selector, whatever order the table is sorted in.
        g_squadScope = 0;
        rebuildSquadRows();
        g_clubControls.scopeSelector->selectById(s.scope);
        g_clubControls.scopeSelector->mi_mode = DROPDOWN_PICKED;
        teamScreen_update();
        EXPECT_EQ(s.scope, g_squadScope);
        EXPECT_EQ(sorted(s.rows), sorted(g_squadRows));
    }
    teamScreen_leave();
    // The 2nd XI with the U19 side.
    g_selectedTeam = 1003;
    g_squadScope = 3;
    teamScreen_enter();
    EXPECT_EQ(join(seconds, youths), g_squadRows);
    teamScreen_leave();
    g_selectedTeam = kClubA;
    g_squadScope = savedScope;
    g_window = savedWindow;
}

// Who the squad table lists, by the eleven's format and the club's class:
// not a player barred from the format, nor one whose contract keeps him to
// twenty-over matches (extras 30 and 31, by class 1 and 2) outside them, nor
// one kept to limited overs (32 and 33) in first-class cricket.
TEST_F(ClubScreen, SquadListLeavesOutWhoCannotPlayTheFormat)
{
    teamScreen_enter();
    std::vector<CPlayerExtra> savedExtras = db_playerExtras;
    CPlayer& p = db_players[3];
    ASSERT_EQ(3, p.mi_id);
    enum Bar { None, NoFirstClass, NoOneDay, NoT20, Extra30, Extra31, Extra32, Extra33 };
    const struct {
        int32_t format, cls;
        Bar bar;
        bool listed;
    } cases[] = {
        {0, 1, None, true},        {0, 1, NoFirstClass, false}, {1, 1, NoFirstClass, true}, {1, 1, NoOneDay, false},
        {2, 1, NoOneDay, true},    {2, 1, NoT20, false},        {0, 1, NoT20, true},        {0, 1, Extra30, false},
        {1, 1, Extra30, false},    {2, 1, Extra30, true},       {0, 1, Extra31, true},      {0, 1, Extra32, false},
        {1, 1, Extra32, true},     {0, 1, Extra33, true},       {0, 2, Extra31, false},     {1, 2, Extra31, false},
        {2, 2, Extra31, true},     {0, 2, Extra30, true},       {0, 2, Extra33, false},     {1, 2, Extra33, true},
        {0, 2, Extra32, true},     {0, 3, Extra30, true},       {0, 3, Extra32, true},      {1, 4, Extra31, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << " class " << c.cls << " bar " << c.bar);
        club().mi_xiFormat = c.format;
        club().mi_class = c.cls;
        p.mb_noFirstClass = c.bar == NoFirstClass;
        p.mb_noOneDay = c.bar == NoOneDay;
        p.mb_noT20 = c.bar == NoT20;
        db_playerExtras = savedExtras;
        if (c.bar >= Extra30) {
            CPlayerExtra extra;
            extra.mi_player = 3;
            extra.mi_type = 30 + (c.bar - Extra30);
            db_playerExtras.push_back(extra);
        }
        rebuildSquadRows();
        EXPECT_EQ(c.listed, std::find(g_squadRows.begin(), g_squadRows.end(), 3) != g_squadRows.end());
        EXPECT_EQ(c.listed ? 15 : 14, g_squadRowCount);
    }
    p.mb_noFirstClass = p.mb_noOneDay = p.mb_noT20 = 0;
    db_playerExtras = savedExtras;
    club().mi_class = 1;
    club().mi_xiFormat = 2;
    teamScreen_leave();
}

// Auto Select puts the selector's own eleven on the sheet (the match sheet and
// the coach's sheet alike) and hands each of the four roles to the player the
// selector named for it: captain, keeper, and the two opening bowlers in their
// order. The expected eleven comes from the selector on the same squad.
TEST_F(ClubScreen, AutoSelectTakesTheSelectorsElevenAndItsFourRoles)
{
    CWindow window;
    CWindow* savedWindow = g_window;
    g_window = &window;
    teamScreen_enter();
    ASSERT_EQ(1, g_userControlsShownSide);
    ASSERT_EQ(kClubTabTeamSelection, g_teamScreenTab);
    ASSERT_EQ(-1, g_nextFixture) << "no fixture: no ground and no overseas limit";
    for (int32_t& role : club().mi_roleSlots[2])
        role = -1;
    int32_t out[15];
    selectPlayingXi(out, kClubA, 2, 0, -1);
    ASSERT_GE(out[0], 0);
    for (int r = 11; r < 15; ++r)
        ASSERT_TRUE(out[r] >= 0 && out[r] < kXiSlots) << r;
    ASSERT_NE(out[13], out[14]) << "two different opening bowlers";

    g_clubControls.autoSelect->mi_state = GUI_CLICKED;
    teamScreen_update();
    EXPECT_EQ(std::vector<int32_t>(out, out + kXiSlots), std::vector<int32_t>(club().mi_xi[2], club().mi_xi[2] + kXiSlots));
    EXPECT_EQ(std::vector<int32_t>(out, out + kXiSlots),
              std::vector<int32_t>(club().mi_sheetXi[2], club().mi_sheetXi[2] + kXiSlots));
    const std::vector<int32_t> roles = {out[out[12]], out[out[11]], out[out[13]], out[out[14]]};
    EXPECT_EQ(roles, std::vector<int32_t>(club().mi_roleSlots[2], club().mi_roleSlots[2] + 4))
        << "keeper, captain, opening bowler 1, opening bowler 2";
    teamScreen_leave();
    g_window = savedWindow;
}

// The calendar numbers the days of a multi-day match from its first day: the
// first day's row reads "(Day 1)" and alone carries the result column, the
// last reads "(Day 3)"; a one-day match names the opponent alone.
TEST_F(ClubScreen, CalendarCountsTheDaysOfAMatchFromItsFirstDay)
{
    CFixture threeDays;
    threeDays.mi_homeTeam = kClubB;
    threeDays.mi_awayTeam = kClubA;
    threeDays.mi_compo = 496;  // a three-day friendly
    threeDays.mi_number = 1;
    makeSeasonDate(375, 12, threeDays.mo_date);
    db_fixtures.push_back(threeDays);
    CFixture oneDay = threeDays;
    oneDay.mi_compo = 499;
    oneDay.mi_number = 2;
    makeSeasonDate(375, 20, oneDay.mo_date);
    db_fixtures.push_back(oneDay);
    g_teamScreenTab = kClubTabSchedule;
    teamScreen_enter();
    g_teamScreenTab = kClubTabSchedule;
    showTeamScreenTab();
    const struct {
        int day;
        const char* opponent;
        bool result;
    } rows[] = {
        {12, "Oldbury Rovers (Day 1)", true},
        {13, "Oldbury Rovers (Day 2)", false},
        {14, "Oldbury Rovers (Day 3)", false},
        {20, "Oldbury Rovers", true},
    };
    for (const auto& r : rows) {
        const int y = 170 + 20 * r.day;
        EXPECT_EQ(r.opponent, textAtOr(g_teamScreenDrawList, 504, y)) << "day " << r.day;
        EXPECT_EQ(r.result, textAt(g_teamScreenDrawList, 713, y) != nullptr) << "day " << r.day;
    }
    EXPECT_EQ(nullptr, textAt(g_teamScreenDrawList, 504, 170 + 20 * 15)) << "the day after is a rest day";
    teamScreen_leave();
}
