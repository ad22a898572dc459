// The club screen on the statistics world: a club the user coaches, its team
// sheet edited by drops and the captaincy menu, friendlies on the calendar,
// the squad table's views and sorting, and what each tab draws.
#include <gtest/gtest.h>

#include <SDL/SDL.h>

#include <algorithm>
#include <string>

#include "app/navigation_globals.h"
#include "competitions/fixture.h"
#include "competitions/match_row_texts.h"
#include "people/staff.h"
#include "screens/club/club_screen.h"
#include "screens/records/records_screen.h"
#include "stats/stats_world.h"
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

class ClubScreen : public StatsWorld {
protected:
    void SetUp() override
    {
        StatsWorld::SetUp();
        db_coaches.clear();
        db_staff.clear();
        db_seasons.clear();
        db_seasons.push_back(CSeason{374, "2012"});
        db_seasons.push_back(CSeason{375, "2012/13"});
        m_game.mi_gameMode = kGameModeTournamentCareer;
        CCoach coach;
        coach.mi_id = 77;
        coach.mi_club = kClubA;
        std::snprintf(coach.ms_firstName, sizeof coach.ms_firstName, "Ann");
        std::snprintf(coach.ms_surname, sizeof coach.ms_surname, "Coach");
        db_coaches.push_back(coach);
        db_staff.push_back(static_cast<CStaff&>(coach));
        m_game.mi_userCoach = 0;
        CTeam& club = db_teams[0];
        club.mi_class = 1;
        club.mi_country = 1;
        club.mi_coach = 77;
        club.mi_homeGround = kGroundA;
        for (int k = 0; k < kSquadSlots; ++k)
            club.mi_squad[k] = k < 15 ? k : -1;
        club.mi_xiFormat = 2;
        for (int k = 0; k < kXiSlots; ++k)
            club.mi_xi[2][k] = k;
        const int32_t roles[4] = {1, 0, 9, 10};
        for (int r = 0; r < 4; ++r)
            club.mi_roleSlots[2][r] = roles[r];
        for (int i = 0; i < 15; ++i)
            db_players[static_cast<size_t>(i)].mf_fitness = 90.0f;
        g_selectedTeam = kClubA;
        g_teamScreenTab = kClubTabTeamSelection;
        g_squadView = 5095;
        g_squadScope = 0;
        g_teamScreenFormat = 3;
        g_squadScroll = -1;
    }
    void TearDown() override
    {
        teamScreen_leave();
        db_coaches.clear();
        db_staff.clear();
        db_seasons.clear();
        StatsWorld::TearDown();
    }
    CTeam& club() { return db_teams[0]; }
};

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
