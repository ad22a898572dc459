// The competition screen on a played career: the October world twenty-over
// tournament of the default world played to its final, then the screen's
// views drawn headless into their draw list and its widgets used as a click
// would use them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <utility>

#include "app/navigation_globals.h"
#include "world/cricket.h"
#include "career_runner.h"
#include "competitions/competition.h"
#include "competitions/fixture.h"
#include "competitions/match_row_texts.h"
#include "competitions/tour.h"
#include "competitions/tournament.h"
#include "data/date.h"
#include "data/default_world.h"
#include "data/default_world_fixture.h"
#include "data/helpers.h"
#include "data/tables.h"
#include "gui/popup.h"
#include "gui/shell_fixture.h"
#include "app/options.h"
#include "app/screen_registry.h"
#include "app/startup.h"
#include "gui/sprite.h"
#include "match/finished_match.h"
#include "match/match.h"
#include "match/match_day_globals.h"
#include "screens/player/profile_screen.h"
#include "screens/scorecard/scorecard_screen.h"
#include "people/country.h"
#include "people/staff.h"
#include "people/team.h"
#include "screens/competition/competition_screen.h"
#include "screens/competition/competition_views.h"
#include "gui/draw_list_probe.h"
#include "stats/html_match.h"
#include "stats/html_page.h"
#include "stats/player_rankings.h"

namespace {

// Id of the twenty-over tournament that the played career runs. The same number goes to
// getCompetitionIndex and to getTournamentIndex, so it finds both the competition record and the
// tournament record.
constexpr int32_t kWorldTwenty = 508;
// Country id the career is built for, through buildTournamentCareer(kUserSide). The tests expect
// this side's names and matches in colour 7 and every other side in colour 2.
constexpr int32_t kUserSide = 1;

// Team ids of the rows in their stored order. A test compares a table's order before and after the
// screen draws it; an empty table gives an empty vector.
std::vector<int32_t> teamsOf(const std::vector<CStandingsRow>& rows)
{
    // Filled in row order, so two results are equal only when the same teams stand in the same
    // places.
    std::vector<int32_t> out;
    for (const CStandingsRow& r : rows)
        out.push_back(r.mi_team);
    return out;
}

// A club's name, found by id through the team index. The tests build the text they expect the
// screen to draw for a club with it.
const char* clubName(int32_t id)
{
    // The id is first turned into an index, because getTeam takes an index and not an id.
    return getTeam(getTeamIndex(id)).ms_name;
}

// Acts as a mouse click: the widget is marked GUI_CLICKED and one update pass runs, and the screen
// reacts to clicks in that pass. On a null widget ASSERT_NE returns only from this helper, so the
// test records the failure and goes on.
void click(CGUIObject* widget)
{
    ASSERT_NE(nullptr, widget);
    // The state is set before the update, so the update pass sees the click.
    widget->mi_state = GUI_CLICKED;
    competitionScreen_update();
}

// Acts as a choice from a drop-down: the item is selected by id, the list is marked
// DROPDOWN_PICKED, and one update pass runs with the new id already in place.
void pick(CDropDownListBox* list, int id)
{
    ASSERT_NE(nullptr, list);
    // Selection comes before the mode, so the update that handles the pick reads the new id.
    list->selectById(id);
    list->mi_mode = DROPDOWN_PICKED;
    competitionScreen_update();
}

// Ids of a drop-down's items in list order. The tests compare them with the stage and statistic
// menus the screen builds.
std::vector<int> itemIds(const CDropDownListBox* list)
{
    std::vector<int> ids;
    for (const CListItem& item : list->mv_items)
        ids.push_back(item.mi_id);
    return ids;
}

// The first count row spots shown over rows 40 apart from y 190, each 39
// high; the others hidden.
void expectRowSpots(int count, int x, int width)
{
    // Every one of the kCompetitionRowSpots spots is checked, so a spot left visible past count
    // also fails. For j = 2 the expected box is (x, 270, width, 39), one pixel less than the
    // 40-pixel pitch.
    for (int j = 0; j < kCompetitionRowSpots; ++j) {
        const CHighlightedSpot* spot = g_competitionRowSpots[j];
        // The spot's visibility must be exactly "j < count": shown below count, hidden from count
        // on.
        EXPECT_EQ(j < count, spot->mb_visible != 0) << j;
        if (j < count) {
            // Position and size are compared as one vector, so a failure prints all four values.
            EXPECT_EQ((std::vector<int>{x, 190 + 40 * j, width, 39}),
                      (std::vector<int>{spot->mi_x, spot->mi_y, spot->mi_w, spot->mi_h}))
                << j;
        }
    }
}

} // namespace

// Fixture for the tests that share one played career. The world is loaded and the October
// tournament played once per suite. Each test then works on that shared state and puts back what
// it changes, either by hand or through Restore.
class CompetitionScreenCareer : public ShellTest {
protected:
    // Runs once before the first test of the suite. Every test afterwards sees the tournament
    // played to its final.
    static void SetUpTestSuite()
    {
        // The engine's game pointer is saved and pointed at the suite's own static game.
        // TearDownTestSuite puts it back.
        s_saved = g_cricket;
        g_cricket = &s_game;
        // mkdtemp replaces the trailing XXXXXX of s_folder in place. From here until
        // TearDownTestSuite resets it, s_folder holds the real folder name.
        ASSERT_NE(nullptr, mkdtemp(s_folder));
        // The default world is loaded into the temporary folder, with the 11 passed as it stands.
        // Each of the next steps needs the one before it: squads are filled in the loaded world,
        // and the career is built on those squads.
        ASSERT_TRUE(loadDefaultWorld(s_folder, 11));
        fillDefaultSquads();
        ASSERT_TRUE(buildTournamentCareer(kUserSide));
        // Plays the October days through the tournament. TournamentDrawWithResults asserts that
        // the stage is then kStageFinal and that there is a first placing.
        runOctoberCareer();
    }

    // Undoes the setup in reverse order: database, then game pointer, then folder.
    static void TearDownTestSuite()
    {
        // Clears the world loaded for the suite before the game pointer goes back to what it held
        // before.
        resetDatabase();
        g_cricket = s_saved;
        std::error_code ignored;
        // remove_all with an error code does not throw; a failure to delete the folder does not
        // fail the suite.
        std::filesystem::remove_all(s_folder, ignored);
        // The folder's name back to its pattern, for a repeated run.
        std::memcpy(s_folder, kFolderPattern, std::strlen(kFolderPattern) + 1);
    }

    void SetUp() override
    {
        ShellTest::SetUp();
        // Zeroing the last competition shown makes each test's first entry count as a new
        // competition. A view kept by the test before therefore cannot carry over, because
        // re-entry to the same competition keeps the view (ReentryKeepsOrResetsTheView).
        g_lastCompetitionShown = 0;
    }

    void TearDown() override
    {
        // The screen is left before the shell's own teardown, so every test starts with the screen
        // not entered. Leaving twice, after a test that already left, is what the tests rely on
        // here.
        competitionScreen_leave();
        ShellTest::TearDown();
    }

    // Entering reads g_selectedCompetition, so the id is set first.
    void enter(int32_t id)
    {
        g_selectedCompetition = id;
        competitionScreen_enter();
    }

    // Draw list the screen fills on each layout or draw. The text, sprite and shape lookups in the
    // tests read this list.
    const CDrawList& list() const { return g_competitionDrawList; }

    // Must match the initial text of s_folder. TearDownTestSuite copies it back over the name that
    // mkdtemp filled in, so a repeated run can call mkdtemp again.
    static constexpr const char* kFolderPattern = "/tmp/kestrove_compscreen_XXXXXX";
    // The game object the suite's career runs in, used in place of whatever g_cricket held.
    static CCricket s_game;
    // The pointer g_cricket held before the suite; null until SetUpTestSuite saves it.
    static CCricket* s_saved;
    // Writable buffer for mkdtemp. Its size comes from the literal it is initialised with, which
    // has room for the pattern and its terminating zero.
    static char s_folder[];
};

CCricket CompetitionScreenCareer::s_game;
CCricket* CompetitionScreenCareer::s_saved = nullptr;
// The same pattern as kFolderPattern. Both must keep the same length, or the memcpy in
// TearDownTestSuite would not fit.
char CompetitionScreenCareer::s_folder[] = "/tmp/kestrove_compscreen_XXXXXX";

// After the final the tournament opens on its draw: the stage list offers
// the four groups, the two second-stage groups and the knockout; the draw
// shows both semi-finals and the final with their results and the winner.
TEST_F(CompetitionScreenCareer, TournamentDrawWithResults)
{
    // The shared career after runOctoberCareer. The two assertions below hold for it or the rest
    // of this test has nothing to check.
    const CTournament& t = getTournament(getTournamentIndex(kWorldTwenty));
    ASSERT_EQ(kStageFinal, t.mi_curstage);
    ASSERT_GT(t.mi_placings[0], 0);
    enter(kWorldTwenty);

    // After the final the screen opens on the standings view at stage 4, which is the knockout
    // draw.
    EXPECT_EQ(kCompViewStandings, g_competitionView);
    EXPECT_EQ(4, g_competitionStage);
    // Ids 10 to 13 are the first-stage groups, 20 and 21 the second-stage groups, and 3 the
    // knockout, in that order. The caption names the knockout because that is the item selected.
    EXPECT_EQ((std::vector<int>{10, 11, 12, 13, 20, 21, 3}), itemIds(g_competitionStageList));
    EXPECT_STREQ("Knockout", g_competitionStageList->ms_caption);
    // Index 4 is id 20, the first second-stage group, listed after the four first-stage groups A
    // to D.
    EXPECT_STREQ("Group E", g_competitionStageList->mv_items[4].ms_text);
    // Five view buttons 171 wide; no Rules for a tournament.
    EXPECT_FALSE(g_competitionRulesButton->mb_visible);
    // Five buttons 171 wide at a pitch of 172 from x 165. The fifth starts at 165 + 4 * 172 = 853
    // and ends at 1024, the right edge.
    EXPECT_EQ(853, g_competitionHistoryButton->mi_x);

    const CCompetition& c = getCompetition(getCompetitionIndex(kWorldTwenty));
    // The title at (512, 15) joins the competition's name and the tournament's year with one
    // space.
    EXPECT_EQ(std::string(c.ms_name) + " " + std::to_string(t.mi_year), textAtOr(list(), 512, 15));
    // No quarter-finals: the semi-finals open at 180, the final at 310.
    EXPECT_EQ(nullptr, findText(list(), "Quarter Finals"));
    EXPECT_EQ("Semi Finals", textAtOr(list(), 230, 180));
    EXPECT_EQ("Final", textAtOr(list(), 230, 310));
    // Each tie: the first side at 270, the second at 630, the verb at 450,
    // the result sentence under them.
    const int tops[3] = {200, 250, 330};
    // The three ties in drawing order: first semi-final, second semi-final, final. Each pair is
    // taken from the tournament's own slots.
    const int32_t sides[3][2] = {{t.mi_semiFinalists[0], t.mi_semiFinalists[1]},
                                 {t.mi_semiFinalists[2], t.mi_semiFinalists[3]},
                                 {t.mi_finalists[0], t.mi_finalists[1]}};
    // Tie k is drawn at tops[k]. The first side's text must start with its country name and carry
    // a bracketed score, because every tie here was played.
    for (int k = 0; k < 3; ++k) {
        const std::string first = textAtOr(list(), 270, tops[k]);
        EXPECT_EQ(0u, first.find(countryName(sides[k][0]))) << first;
        EXPECT_NE(std::string::npos, first.find(" (")) << "score beside a played side: " << first;
        EXPECT_EQ(0u, textAtOr(list(), 630, tops[k]).find(countryName(sides[k][1])));
        // The verb depends on which named side won, so either of the two words passes.
        const std::string verb = textAtOr(list(), 450, tops[k]);
        EXPECT_TRUE(verb == "beat" || verb == "lost to") << verb;
        // The result sentence is drawn 20 pixels under the tie's top and contains " won ".
        EXPECT_NE(std::string::npos, textAtOr(list(), 230, tops[k] + 20).find(" won ")) << k;
        // The user's side in yellow wherever it stands.
        for (int side = 0; side < 2; ++side) {
            const CDrawTextItem* name = textAt(list(), side == 0 ? 270 : 630, tops[k]);
            ASSERT_NE(nullptr, name);
            // This colour check is the same for either side's slot, so the user's side is checked
            // wherever the draw puts it.
            EXPECT_EQ(sides[k][side] == kUserSide ? 7 : 2, name->colour);
        }
    }
    // The winners line, centred at x 612 and y 650, names the first placing.
    EXPECT_EQ(std::string("Winners: ") + countryName(t.mi_placings[0]), textAtOr(list(), 612, 650));
    EXPECT_EQ(nullptr, findText(list(), "Knockout stage hasn't yet been reached for this competition"));

    // Row spots over the three ties.
    for (int spot = 0; spot < kCompetitionRowSpots; ++spot) {
        // Spots 4, 5 and 6 cover the two semi-finals and the final. Every other spot is hidden in
        // this draw, which has no quarter-finals.
        const bool tie = spot == 4 || spot == 5 || spot == 6;
        EXPECT_EQ(tie, g_competitionRowSpots[spot]->mb_visible != 0) << spot;
    }
    // The final's spot is at x 213 and at y 330, the final's top in tops[2].
    EXPECT_EQ(213, g_competitionRowSpots[6]->mi_x);
    EXPECT_EQ(330, g_competitionRowSpots[6]->mi_y);
}

// A first-stage group shows its table in points and net-run-rate order from
// a copy: the tournament's own group table keeps its order. A row opens the
// country.
TEST_F(CompetitionScreenCareer, GroupTableTieBreakOrderFromACopy)
{
    // A non-const reference, because this test rewrites the stored order of one group.
    CTournament& t = getTournament(getTournamentIndex(kWorldTwenty));
    ASSERT_FALSE(t.mvo_firstStage.empty());
    // Put the world's group table out of order on purpose.
    std::vector<CStandingsRow>& world = t.mvo_firstStage[1].mvo_rows;
    ASSERT_GE(world.size(), 3u);
    std::reverse(world.begin(), world.end());
    // The stored order after the reversal. It is compared after drawing and again after the click,
    // to show that the screen sorts a copy.
    const std::vector<int32_t> before = teamsOf(world);

    enter(kWorldTwenty);
    // Item 11 is the second first-stage group: stage 1, group index 1.
    pick(g_competitionStageList, 11);
    EXPECT_EQ(1, g_competitionStage);
    EXPECT_EQ(1, g_competitionGroup);
    // The group caption is drawn at (230, 160).
    EXPECT_EQ("Group Stage", textAtOr(list(), 230, 160));
    // Four groups: the stage list stays offered on a group's table.
    EXPECT_TRUE(g_competitionStageList->mb_visible);
    EXPECT_FALSE(g_competitionStageList->mb_disabled);
    // Drawing the group left the stored rows exactly as the test put them.
    EXPECT_EQ(before, teamsOf(world));

    // The expected display order comes from sortedTournamentTable applied to a copy, which is the
    // order the screen is expected to draw.
    const std::vector<CStandingsRow> shown = sortedTournamentTable(world);
    for (size_t i = 0; i < shown.size(); ++i) {
        // Row i's text line is at y = 220 + 40i: 220, 260 and 300 for the first three places.
        const int y = 220 + 40 * static_cast<int>(i);
        EXPECT_EQ(std::to_string(i + 1), textAtOr(list(), 200, y));
        EXPECT_EQ(countryName(shown[i].mi_team), textAtOr(list(), 290, y));
        EXPECT_EQ(std::to_string(shown[i].mi_points), textAtOr(list(), 810, y));
        // netRunRateText with true gives a signed text. The next line checks the sign against the
        // rate: '+' for zero or more, '-' below.
        EXPECT_EQ(netRunRateText(shown[i].mf_netRunRate, true), textAtOr(list(), 880, y));
        EXPECT_EQ('+' == textAtOr(list(), 880, y)[0], shown[i].mf_netRunRate >= 0.0f);
        // Only the points column is checked for colour, because it is yellow on every row.
        EXPECT_EQ(7, textAt(list(), 810, y)->colour);  // points always yellow
        // Points never rise down the table, and when two sides have equal points the net run rate
        // does not rise either.
        if (i > 0) {
            EXPECT_GE(shown[i - 1].mi_points, shown[i].mi_points);
            if (shown[i - 1].mi_points == shown[i].mi_points) {
                EXPECT_GE(shown[i - 1].mf_netRunRate, shown[i].mf_netRunRate);
            }
        }
        EXPECT_TRUE(g_competitionRowSpots[i]->mb_visible);
        // Each spot starts 12 pixels above its row's text: 208 + 40i against 220 + 40i.
        EXPECT_EQ(208 + 40 * static_cast<int>(i), g_competitionRowSpots[i]->mi_y);
    }
    // The spot after the last row is hidden. This also needs the group to have fewer rows than
    // there are spots.
    EXPECT_FALSE(g_competitionRowSpots[shown.size()]->mb_visible);

    // Cleared first, so only the click can set the selected country.
    g_selectedCountry = -1;
    click(g_competitionRowSpots[0]);
    EXPECT_EQ(shown[0].mi_team, g_selectedCountry);
    EXPECT_EQ(before, teamsOf(world));
    // Reverses the group back, which restores the shared career's stored order for later tests.
    std::reverse(world.begin(), world.end());
}

// The fixture list of the tournament: 27 matches, 25 lines, a scroll bar
// that one wheel notch moves by one row.
TEST_F(CompetitionScreenCareer, FixturesAndResultsRowsScroll)
{
    enter(kWorldTwenty);
    // The Fixtures button switches the view; the match rows are built for this list.
    click(g_competitionFixturesButton);
    ASSERT_EQ(kCompViewFixtures, g_competitionView);
    // 27 match rows in the tournament's list, of which 25 lines are drawn at once.
    ASSERT_EQ(27u, g_competitionMatchRows.size());
    EXPECT_EQ("Fixtures", std::string(g_competitionTitle->ms_caption));
    EXPECT_EQ("Venue / Result", textAtOr(list(), 680, 165));
    EXPECT_TRUE(g_competitionScrollBar->mb_visible);
    // The scroll maximum is rows minus lines shown: 27 - 25 = 2.
    EXPECT_EQ(2, g_competitionScrollBar->mi_maximum);
    const CStatsRow& first = g_competitionMatchRows[0];
    // Line j is at y 190 + 20j, with the teams at x 325 and the venue or result at x 680.
    EXPECT_EQ(matchRowTeamsText(first), textAtOr(list(), 325, 190));
    EXPECT_EQ(matchRowResultText(first), textAtOr(list(), 680, 190));
    // The 25th line, at 190 + 20 * 24 = 670, shows row 24.
    EXPECT_EQ(matchRowTeamsText(g_competitionMatchRows[24]), textAtOr(list(), 325, 190 + 20 * 24));
    EXPECT_EQ("<none>", textAtOr(list(), 325, 190 + 20 * 25));
    // A match of the user's side is yellow in this tournament.
    for (int j = 0; j < 25; ++j) {
        const CStatsRow& r = g_competitionMatchRows[static_cast<size_t>(j)];
        // A match is the user's when country 1 is either the home or the away side.
        const bool user = r.mi_home == kUserSide || r.mi_away == kUserSide;
        EXPECT_EQ(user ? 7 : 2, textAt(list(), 325, 190 + 20 * j)->colour) << j;
    }

    // A wheel value of -1 for one update pass counts as one notch down. It is zeroed right after,
    // so later passes do not scroll again.
    m_window->mi_wheel = -1;
    competitionScreen_update();
    m_window->mi_wheel = 0;
    // The scroll bar's value follows the notch: 0 to 1.
    EXPECT_EQ(1, g_competitionScrollBar->mi_value);
    EXPECT_EQ(matchRowTeamsText(g_competitionMatchRows[1]), textAtOr(list(), 325, 190));
    EXPECT_EQ(matchRowTeamsText(g_competitionMatchRows[25]), textAtOr(list(), 325, 190 + 20 * 24));
}

// Player statistics: the best scores, then the aggregates, overall and for
// one team of the competition.
TEST_F(CompetitionScreenCareer, TopPlayersViews)
{
    enter(kWorldTwenty);
    click(g_competitionPlayerStatsButton);
    ASSERT_EQ(kCompViewPlayerStats, g_competitionView);
    // Player stat codes are 8000 plus the list item id. The view opens on item 1, the best scores,
    // as 8001.
    ASSERT_EQ(8001, g_competitionPlayerStat);
    // Twenty rows of best scores are kept, which fills the twenty lines without a scroll bar.
    ASSERT_EQ(20u, g_competitionPlayerRows.size());
    // The score heading stands at (960, 195) and the row values under it from y 220.
    EXPECT_EQ("Score", textAtOr(list(), 960, 195));
    for (int i = 0; i < 20; ++i) {
        const CPlayerStatsRow& r = g_competitionPlayerRows[static_cast<size_t>(i)];
        // Row i's score is at y 220 + 20i and must match the row's own scoreText.
        EXPECT_EQ(r.scoreText(), textAtOr(list(), 960, 220 + 20 * i));
        // The name, or as much of it as the column holds, cut with "...".
        const std::string drawn = textAtOr(list(), 205, 220 + 20 * i);
        const std::string name = r.playerName();
        // A shortened name ends in "..." and the text before the dots is the start of the full
        // name. For example "Abcd..." passes for "Abcdefgh" because its first 4 characters match.
        const bool cut = drawn.size() > 3 && drawn.compare(drawn.size() - 3, 3, "...") == 0 &&
                         name.compare(0, drawn.size() - 3, drawn, 0, drawn.size() - 3) == 0;
        EXPECT_TRUE(drawn == name || cut) << drawn << " for " << name;
        if (i > 0) {
            // Rows are in order of performance, with equal values allowed.
            EXPECT_GE(g_competitionPlayerRows[static_cast<size_t>(i - 1)].performance(), r.performance());
        }
    }
    // One visible spot per row: exactly twenty.
    EXPECT_EQ(20, static_cast<int>(std::count_if(std::begin(g_competitionRowSpots), std::end(g_competitionRowSpots),
                                                 [](const CHighlightedSpot* s) { return s->mb_visible != 0; })));
    EXPECT_FALSE(g_competitionScrollBar->mb_visible);

    // Item 9 gives code 8009.
    pick(g_competitionPlayerStatList, 9);  // Overall Most Runs
    EXPECT_EQ(8009, g_competitionPlayerStat);
    // An overall list sets the team filter to -1, meaning every team.
    EXPECT_EQ(-1, g_competitionStatsTeam);
    EXPECT_STREQ("Overall Most Runs", g_competitionPlayerStatList->ms_caption);
    // The runs heading is at x 750, and the top row's runs and strike rate are at 750 and 900 on y
    // 220.
    EXPECT_EQ("Runs", textAtOr(list(), 750, 195));
    ASSERT_FALSE(g_competitionPlayerRows.empty());
    const CPlayerStatsRow& top = g_competitionPlayerRows[0];
    EXPECT_EQ(std::to_string(top.mi_runs), textAtOr(list(), 750, 220));
    EXPECT_EQ(strikeRateText(top.mi_runs, top.mi_balls), textAtOr(list(), 900, 220));

    // The bowling list of the competition's second entrant.
    const CCompetition& c = getCompetition(getCompetitionIndex(kWorldTwenty));
    // The competition's entrants in the order the statistic list names them.
    const std::vector<int32_t> entrants = competitionEntrants(c);
    ASSERT_GE(entrants.size(), 2u);
    // Entrant items start at 12, with batting and bowling alternating: 12 + 2e is batting and 13 +
    // 2e is bowling. So 15 is the bowling of entrant e = 1, the second entrant. Its code is 8008,
    // the bowling averages, filtered to that team.
    pick(g_competitionPlayerStatList, 15);
    EXPECT_EQ(8008, g_competitionPlayerStat);
    EXPECT_EQ(entrants[1], g_competitionStatsTeam);
    EXPECT_EQ(std::string(countryName(entrants[1])) + " Bowling", g_competitionPlayerStatList->ms_caption);
    // The bowling layout puts BB, best bowling, at x 800.
    EXPECT_EQ("BB", textAtOr(list(), 800, 195));
    // Every row kept belongs to the filtered team.
    for (const CPlayerStatsRow& r : g_competitionPlayerRows)
        EXPECT_EQ(entrants[1], r.mi_team);

    // A row opens the player's profile.
    ASSERT_FALSE(g_competitionPlayerRows.empty());
    // The first row's spot opens that row's player.
    click(g_competitionRowSpots[0]);
    EXPECT_EQ(g_competitionPlayerRows[0].mi_player, g_selectedPlayer);

    // The first overall list drops the team filter again.
    pick(g_competitionPlayerStatList, 7);
    // Item 7 gives code 8007, and the team filter returns to -1.
    EXPECT_EQ(8007, g_competitionPlayerStat);
    EXPECT_EQ(-1, g_competitionStatsTeam);
    EXPECT_STREQ("Overall Batting averages", g_competitionPlayerStatList->ms_caption);
}

// Team statistics of an international competition: the team totals only.
TEST_F(CompetitionScreenCareer, TopTeamsView)
{
    enter(kWorldTwenty);
    click(g_competitionTeamStatsButton);
    ASSERT_EQ(kCompViewTeamStats, g_competitionView);
    // Team stat codes are 9000 plus the item id. The view opens on 9005, the highest totals, and
    // an international competition offers only items 5 and 6.
    EXPECT_EQ(9005, g_competitionTeamStat);
    EXPECT_EQ((std::vector<int>{5, 6}), itemIds(g_competitionTeamStatList));
    // Twenty totals kept, one line each from y 220.
    ASSERT_EQ(20u, g_competitionTeamTotals.size());
    for (int j = 0; j < 20; ++j) {
        const CTeamTotalRow& r = g_competitionTeamTotals[static_cast<size_t>(j)];
        // Each line's score at x 930 comes from the match id, total and wickets through
        // inningsScoreText.
        EXPECT_EQ(inningsScoreText(r.mi_matchId, r.mi_total, r.mi_wickets), textAtOr(list(), 930, 220 + 20 * j));
        if (j > 0) {
            // Highest totals first, with equal totals allowed.
            EXPECT_GE(g_competitionTeamTotals[static_cast<size_t>(j - 1)].mi_total, r.mi_total);
        }
    }
    // Item 6 gives 9006, the lowest totals, which are expected in ascending order.
    pick(g_competitionTeamStatList, 6);
    EXPECT_EQ(9006, g_competitionTeamStat);
    ASSERT_FALSE(g_competitionTeamTotals.empty());
    // Ascending order means the first total is no more than the last.
    EXPECT_LE(g_competitionTeamTotals[0].mi_total, g_competitionTeamTotals.back().mi_total);
    // The lowest totals drawn as lines, the lowest first.
    competitionScreen_draw();
    const CTeamTotalRow& lowest = g_competitionTeamTotals[0];
    EXPECT_EQ(inningsScoreText(lowest.mi_matchId, lowest.mi_total, lowest.mi_wickets), textAtOr(list(), 930, 220));
}

// The statistics views each under their own title, whichever came before.
TEST_F(CompetitionScreenCareer, StatisticsViewsUnderTheirOwnTitles)
{
    enter(kWorldTwenty);
    // Team, then player, then team again. The last step shows that the title changes back after
    // another statistics view, not only when coming from the standings.
    const struct {
        CButton* button;
        int32_t view;
        const char* title;
    } views[] = {{g_competitionTeamStatsButton, kCompViewTeamStats, "Team Stats"},
                 {g_competitionPlayerStatsButton, kCompViewPlayerStats, "Player Stats"},
                 {g_competitionTeamStatsButton, kCompViewTeamStats, "Team Stats"}};
    for (const auto& v : views) {
        // Each click must switch the view and the title caption together.
        click(v.button);
        ASSERT_EQ(v.view, g_competitionView);
        EXPECT_STREQ(v.title, g_competitionTitle->ms_caption);
    }
}

// The twenty-over ranking table after the tournament: ten rows by rating,
// drawn from a copy; the world's ranking rows keep their order.
TEST_F(CompetitionScreenCareer, RankingTableFromACopy)
{
    // Competition 509 is the twenty-over ranking table, and the played career holds ten ranked
    // sides.
    CCompetition& c = getCompetition(getCompetitionIndex(509));
    ASSERT_EQ(10u, c.mvo_standings.size());
    // An eleventh side without matches: the table shows the first ten only.
    c.mvo_standings.push_back(CStandingsRow(11, 509));
    // Reversing puts the added row first in storage. The screen must then sort and cut to ten, not
    // take the first ten rows stored.
    std::reverse(c.mvo_standings.begin(), c.mvo_standings.end());
    const std::vector<int32_t> before = teamsOf(c.mvo_standings);
    enter(509);
    // A ranking table captions its standings button "Rankings" and offers neither Save nor Player
    // Stats.
    EXPECT_STREQ("Rankings", g_competitionStandingsButton->ms_caption);
    EXPECT_EQ(c.ms_name, textAtOr(list(), 512, 15));
    EXPECT_FALSE(g_competitionSaveButton->mb_visible);
    EXPECT_FALSE(g_competitionPlayerStatsButton->mb_visible);
    // Entry left the stored rows in the order the test put them.
    EXPECT_EQ(before, teamsOf(c.mvo_standings));
    // The expected order comes from sortedStandingsCopy, the same sort applied to a copy.
    const std::vector<CStandingsRow> shown = sortedStandingsCopy(c);
    for (int i = 0; i < 10; ++i) {
        const CStandingsRow& r = shown[static_cast<size_t>(i)];
        // Ranking rows are 40 apart from y 195. The tenth is at 555, and y 595 below it stays
        // empty.
        const int y = 195 + 40 * i;
        EXPECT_EQ(countryName(r.mi_team), textAtOr(list(), 290, y));
        // The rating shown is computed from the row's rating points and rated matches by
        // rankingRating.
        EXPECT_EQ(std::to_string(rankingRating(r.mi_ratingPoints, r.mi_ratedMatches)), textAtOr(list(), 770, y));
        EXPECT_EQ(r.mi_team == kUserSide ? 7 : 2, textAt(list(), 290, y)->colour);
        if (i > 0) {
            // Ratings never rise down the table.
            EXPECT_GE(shown[static_cast<size_t>(i) - 1].averageRating(), r.averageRating());
        }
    }
    EXPECT_EQ("<none>", textAtOr(list(), 290, 195 + 40 * 10));
    // Ten ranking spots over the rows, whatever the table holds.
    expectRowSpots(10, 182, 827);

    // For a ranking table the Results button opens the series list.
    click(g_competitionResultsButton);
    EXPECT_EQ(kCompViewSeries, g_competitionView);
    // The series list scrolls by its rows with 25 in sight: 27 reach two
    // notches, 25 none with the bar shown, 24 hide it.
    const std::vector<int32_t> series = g_competitionSeriesIds;
    struct Range {
        int n;
        int maximum;
        bool bar;
    };
    for (const auto& [n, maximum, bar] : {Range{27, 2, true}, Range{25, 0, true}, Range{24, 0, false}}) {
        // Each case fills the list with n copies of id 1 and lays the view out again. Only the
        // count matters to the scroll range and the number of spots checked here.
        g_competitionSeriesIds.assign(static_cast<size_t>(n), 1);
        layoutCompetitionView();
        EXPECT_EQ(maximum, g_competitionScrollBar->mi_maximum) << n;
        EXPECT_EQ(bar, g_competitionScrollBar->mb_visible != 0) << n;
        // One spot per series line, up to the 25 in sight.
        EXPECT_EQ(std::min(n, 25), static_cast<int>(std::count_if(
                                       std::begin(g_competitionRowSpots), std::end(g_competitionRowSpots),
                                       [](const CHighlightedSpot* s) { return s->mb_visible != 0; })))
            << n;
    }
    // The kept ids go back and the view is laid out again, so later steps see the real list.
    g_competitionSeriesIds = series;
    layoutCompetitionView();

    // For a ranking table the Fixtures button opens the future series.
    click(g_competitionFixturesButton);
    EXPECT_EQ(kCompViewFutureSeries, g_competitionView);
    // The future tours open on the game's current season.
    EXPECT_EQ(g_cricket->mo_date.mi_season, g_competitionSeason);
    // Previous starts disabled on the current season.
    EXPECT_FALSE(g_competitionPreviousSeasonButton->mb_disabled == 0);
    const int32_t season = g_competitionSeason;
    // Next moves on one season. The first Previous then returns to the current season. The second
    // Previous is pressed there, where the button is disabled, and the season must not change.
    click(g_competitionNextSeasonButton);
    EXPECT_EQ(season + 1, g_competitionSeason);
    click(g_competitionPreviousSeasonButton);
    click(g_competitionPreviousSeasonButton);
    EXPECT_EQ(season, g_competitionSeason);
    // Reversing again moves the added row back to the end, where pop_back removes it. The ranking
    // rows are left as they were stored.
    std::reverse(c.mvo_standings.begin(), c.mvo_standings.end());
    c.mvo_standings.pop_back();
}

// A club league drawn with its bars: twenty clubs scrolled by eight show
// rows 9 to 20; the promotion bar is off the page, the relegation bar above
// the last three. Eight clubs show eight rows with the bar between 6 and 7.
TEST_F(CompetitionScreenCareer, LeagueTableRowsAndBars)
{
    // Competition 1 is turned into a twenty-club league for this test. The whole record is copied
    // first and written back at the end.
    CCompetition& c = getCompetition(getCompetitionIndex(1));
    const CCompetition saved = c;
    std::vector<int32_t> clubs;
    // The first twenty teams with ids of 1001 or more, in database order; the tests take those ids
    // for clubs.
    for (const CTeam& team : db_teams)
        if (team.mi_id >= 1001 && clubs.size() < 20)
            clubs.push_back(team.mi_id);
    ASSERT_EQ(20u, clubs.size());
    // Status 2, kind 1, knockout stage 0 and format 7 make the screen draw a league table with no
    // stage list. Kind 2 is the cup kind that the cup tests use instead.
    c.mi_status = 2;
    c.mi_kind = 1;
    c.mi_knockoutStage = 0;
    c.mi_format = 7;
    c.mi_teamCount = 20;
    c.mi_promotionPlaces = 2;
    c.mi_relegationPlaces = 3;
    c.mvo_standings.clear();
    for (int k = 0; k < 20; ++k) {
        c.mai_teams[k] = clubs[static_cast<size_t>(k)];
        CStandingsRow r(clubs[static_cast<size_t>(k)], 1);
        // Points fall by two per place (40, 38, ..., 2), so the stored order is already the table
        // order and row i is clubs[i].
        r.mi_points = 40 - 2 * k;
        r.mi_won = 20 - k;
        c.mvo_standings.push_back(r);
    }
    // The club in thirteenth place. Coach record 0 names the user's club, whose row is drawn in
    // colour 7.
    const int32_t userClub = clubs[12];
    // The real club of coach 0, put back at the end.
    const int32_t savedClub = db_coaches[0].mi_club;
    db_coaches[0].mi_club = userClub;

    enter(1);
    EXPECT_TRUE(g_competitionScrollBar->mb_visible);
    // Twenty rows with twelve lines shown give a maximum of 20 - 12 = 8.
    EXPECT_EQ(8, g_competitionScrollBar->mi_maximum);
    // Scrolled by writing the table offset directly and drawing again. Rows 9 to 20 should then
    // fill the twelve lines.
    g_competitionTableScroll = 8;
    competitionScreen_draw();
    for (int i = 0; i < 12; ++i) {
        // Line i is at y 197 + 40i and shows place 9 + i, which is clubs[8 + i].
        const int y = 197 + 40 * i;
        EXPECT_EQ(std::to_string(9 + i), textAtOr(list(), 200, y));
        EXPECT_EQ(clubName(clubs[static_cast<size_t>(8 + i)]), textAtOr(list(), 235, y));
        EXPECT_EQ(clubs[static_cast<size_t>(8 + i)] == userClub ? 7 : 2, textAt(list(), 235, y)->colour);
        // Font 1 for every club name, the user's included.
        EXPECT_EQ(1, textAt(list(), 235, y)->font);
        // No runs are recorded, so every net run rate reads 0.000.
        EXPECT_EQ("0.000", textAtOr(list(), 950, y));
    }
    // Colour 18 marks the promotion bar. With two promotion places it sits above the third row,
    // and the scroll has moved that row off the page.
    EXPECT_EQ(0, countFilledRects(list(), 18));
    EXPECT_NE(nullptr, filledRectAt(list(), 182, 188 + 40 * 9, 14));

    g_competitionTableScroll = 0;
    competitionScreen_draw();
    // Unscrolled, the promotion bar is at 188 + 40 * 2 = 268, above the third row.
    EXPECT_NE(nullptr, filledRectAt(list(), 182, 188 + 40 * 2, 18));
    EXPECT_EQ(0, countFilledRects(list(), 14));  // the bottom three are off the page

    // Cut to eight clubs. Leaving and entering again lays out the bar and the spots for the
    // shorter table.
    c.mi_teamCount = 8;
    c.mvo_standings.resize(8);
    competitionScreen_leave();
    enter(1);
    EXPECT_FALSE(g_competitionScrollBar->mb_visible);
    // The eighth row at y 197 + 280 = 477 is the last drawn.
    EXPECT_EQ("8", textAtOr(list(), 200, 197 + 40 * 7));
    EXPECT_EQ("<none>", textAtOr(list(), 200, 197 + 40 * 8));
    // The relegation bar for 8 - 3 = 5 is at 188 + 40 * 5 = 388, above row index 5.
    EXPECT_NE(nullptr, filledRectAt(list(), 182, 188 + 40 * 5, 14));

    // A row opens its club.
    click(g_competitionRowSpots[2]);
    // After re-entry the table is unscrolled, so spot 2 is the third row, clubs[2].
    EXPECT_EQ(clubs[2], g_selectedTeam);

    // Coach and competition put back for later tests; the competition is assigned back whole from
    // the copy.
    db_coaches[0].mi_club = savedClub;
    c = saved;
}

// A cup draw of the club competition's own slots: semi-finals, final and
// winner without match rows, and the stage gate of each round.
TEST_F(CompetitionScreenCareer, ClubCupDraw)
{
    // Competition 2 is turned into a cup for this test and written back at the end.
    CCompetition& c = getCompetition(getCompetitionIndex(2));
    const CCompetition saved = c;
    std::vector<int32_t> clubs;
    for (const CTeam& team : db_teams)
        if (team.mi_id >= 1001 && clubs.size() < 4)
            clubs.push_back(team.mi_id);
    // Status 3 and kind 2 make the standings button read "The Draw".
    c.mi_status = 3;
    c.mi_kind = 2;
    // All knockout slots are cleared to -1 first. Slots 8 to 11 then take the four semi-finalists,
    // 12 and 13 the finalists and 14 the winner, so no quarter-final is drawn.
    std::fill(std::begin(c.mai_knockout), std::end(c.mai_knockout), -1);
    for (int k = 0; k < 4; ++k)
        c.mai_knockout[8 + k] = clubs[static_cast<size_t>(k)];
    c.mai_knockout[12] = clubs[0];
    c.mai_knockout[13] = clubs[3];
    c.mai_knockout[14] = clubs[3];

    // Knockout stage 5 lets every round up to the final be drawn.
    c.mi_knockoutStage = 5;
    enter(2);
    EXPECT_STREQ("The Draw", g_competitionStandingsButton->ms_caption);
    // The cup's draw has an empty title caption.
    EXPECT_STREQ("", g_competitionTitle->ms_caption);
    EXPECT_EQ("Semi Finals", textAtOr(list(), 230, 180));
    // The first semi-final pairs slots 8 and 9: left side at x 230, right side at x 630, both on y
    // 200.
    EXPECT_EQ(clubName(clubs[0]), textAtOr(list(), 230, 200));
    EXPECT_EQ(clubName(clubs[1]), textAtOr(list(), 630, 200));
    EXPECT_EQ("Final", textAtOr(list(), 230, 310));
    EXPECT_EQ(clubName(clubs[3]), textAtOr(list(), 630, 330));
    EXPECT_EQ(std::string("Winners: ") + clubName(clubs[3]), textAtOr(list(), 230, 630));
    // The first semi-final's spot uses index 4 and the final's index 6, the same indexes as in the
    // tournament draw.
    EXPECT_EQ(200, g_competitionRowSpots[4]->mi_y);
    EXPECT_EQ(330, g_competitionRowSpots[6]->mi_y);
    // Both spots start at x 193 and are 816 wide and 39 high.
    for (int spot : {4, 6})
        EXPECT_EQ((std::vector<int>{193, 816, 39}),
                  (std::vector<int>{g_competitionRowSpots[spot]->mi_x, g_competitionRowSpots[spot]->mi_w,
                                    g_competitionRowSpots[spot]->mi_h}))
            << spot;

    // Stage 3: the semi-finals are not drawn yet.
    c.mi_knockoutStage = 3;
    competitionScreen_draw();
    EXPECT_EQ(nullptr, findText(list(), "Semi Finals"));
    EXPECT_NE(nullptr, findText(list(), "Knockout stage hasn't yet been reached for this competition"));

    // Eight quarter-finalists: four ties from 200, then the semi-finals
    // from 410 and the final from 540; nothing between the rounds.
    for (const CTeam& team : db_teams)
        if (team.mi_id >= 1001 && clubs.size() < 8 &&
            std::find(clubs.begin(), clubs.end(), team.mi_id) == clubs.end())
            clubs.push_back(team.mi_id);
    // Four more clubs not already picked are added, so the first four keep their slots.
    ASSERT_EQ(8u, clubs.size());
    // Slots 0 to 7 hold the quarter-finalists, paired as 0-1, 2-3, 4-5 and 6-7.
    for (int k = 0; k < 8; ++k)
        c.mai_knockout[k] = clubs[static_cast<size_t>(k)];
    c.mi_knockoutStage = 5;
    // Leaving and entering again so the draw is laid out with the quarter-finals.
    competitionScreen_leave();
    enter(2);
    EXPECT_EQ("Quarter Finals", textAtOr(list(), 230, 180));
    for (int k = 0; k < 4; ++k) {
        // Quarter-final k is on y 200 + 50k: 200, 250, 300 and 350.
        EXPECT_EQ(clubName(clubs[static_cast<size_t>(2 * k)]), textAtOr(list(), 230, 200 + 50 * k)) << k;
        EXPECT_EQ(clubName(clubs[static_cast<size_t>(2 * k + 1)]), textAtOr(list(), 630, 200 + 50 * k)) << k;
    }
    // Nothing between the last quarter-final at 350 and the semi-final caption at 410.
    EXPECT_EQ("<none>", textAtOr(list(), 230, 400));
    EXPECT_EQ("<none>", textAtOr(list(), 630, 400));
    EXPECT_EQ("Semi Finals", textAtOr(list(), 230, 410));
    // Semi-final ties from y 430, then the final caption at 540 and its tie at 560.
    EXPECT_EQ(clubName(clubs[0]), textAtOr(list(), 230, 430));
    EXPECT_EQ("Final", textAtOr(list(), 230, 540));
    EXPECT_EQ(clubName(clubs[3]), textAtOr(list(), 630, 560));
    // The whole cup record goes back.
    c = saved;
}

// The overall table of a tournament: every row's played, won, lost,
// no-result, tied and bonus columns from its standings row, centred under
// the headings.
TEST_F(CompetitionScreenCareer, OverallTableColumns)
{
    // The overall table is replaced by the first group's rows, which have played results. The
    // saved table is put back at the end.
    CTournament& t = getTournament(getTournamentIndex(kWorldTwenty));
    const std::vector<CStandingsRow> saved = t.mvo_overallTable;
    ASSERT_FALSE(t.mvo_firstStage.empty());
    t.mvo_overallTable = t.mvo_firstStage[0].mvo_rows;
    // A tournament in its Super Eight opens on the overall table.
    const int32_t savedStage = t.mi_curstage;
    // Stage 2 is held only across entry; only the page the screen opens on depends on it.
    t.mi_curstage = 2;
    enter(kWorldTwenty);
    t.mi_curstage = savedStage;
    EXPECT_EQ(3, g_competitionStage);
    EXPECT_STREQ("Super Eight", g_competitionStageList->ms_caption);
    // Set and laid out again by hand, so the checks below do not depend on what entry chose.
    g_competitionStage = 3;
    layoutCompetitionView();
    EXPECT_EQ("Super Eight Stage", textAtOr(list(), 230, 160));
    // The overall table's headings at y 190, each at its own x.
    const struct {
        int x;
        const char* text;
    } heads[] = {{230, "Pos"}, {320, "Team"}, {490, "P"},   {540, "W"},   {590, "L"},
                 {640, "NR"},  {690, "T"},    {740, "Bon"}, {810, "Pts"}, {880, "NRR"}};
    for (const auto& h : heads)
        EXPECT_EQ(h.text, textAtOr(list(), h.x, 190)) << h.x;
    const std::vector<CStandingsRow> rows = sortedTournamentTable(t.mvo_overallTable);
    ASSERT_FALSE(rows.empty());
    int losses = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const CStandingsRow& r = rows[i];
        const int y = 220 + 40 * static_cast<int>(i);
        // Played is the sum of won, drawn, tied and lost.
        const int played = r.mi_won + r.mi_drawn + r.mi_tied + r.mi_lost;
        // In this layout the NR column (x 640) shows mi_drawn, and Bon (x 740) shows the two
        // bonuses added together.
        const int values[6] = {played, r.mi_won, r.mi_lost, r.mi_drawn, r.mi_tied,
                               r.mi_battingBonus + r.mi_bowlingBonus};
        const int xs[6] = {490, 540, 590, 640, 690, 740};
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(std::to_string(values[k]), textAtOr(list(), xs[k], y)) << i << " column " << xs[k];
        EXPECT_EQ(std::to_string(r.mi_points), textAtOr(list(), 810, y)) << i;
        EXPECT_EQ(countryName(r.mi_team), textAtOr(list(), 320, y)) << i;
        // Losses are summed so the final check proves that the rows compared are not all zero.
        losses += r.mi_lost;
    }
    EXPECT_GT(losses, 0) << "a played group has its losers";
    t.mvo_overallTable = saved;
}

// The qualification notes of the World Cricket League divisions follow the
// tours of the next season.
TEST_F(CompetitionScreenCareer, QualificationNotesFollowTheNextSeason)
{
    // True when any drawn text starts with the given words; rfind at position 0 is a starts-with
    // test.
    const auto shows = [this](const char* start) {
        for (const CDrawTextItem& item : list().texts())
            if (item.text.rfind(start, 0) == 0)
                return true;
        return false;
    };
    // The real tours, put back after the cases.
    const std::vector<CTour> saved = db_tours;
    const int32_t next = g_cricket->mo_date.mi_season + 1;
    std::vector<CTour> others;
    // Every tour except those of the next season. Each case then adds back only the slots it
    // wants.
    for (const CTour& tour : saved)
        if (tour.mi_season != next)
            others.push_back(tour);
    struct Case {
        int32_t competition;
        bool next505;
        bool next508;
        bool fourQualify;
        bool twoQualify;
    };
    // For 521 the top-four note appears only with slot 505 next season and no 508. For 522 the
    // top-two note appears with 505 and not with 508 alone.
    const Case cases[] = {{521, false, false, false, false}, {521, true, false, true, false},
                          {521, true, true, false, false},   {522, true, false, false, true},
                          {522, false, true, false, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.competition << " " << k.next505 << k.next508);
        db_tours = others;
        // A bare tour that sets only the slot and the season is enough for the screen to see that
        // slot held next season.
        for (const auto& [slot, held] : {std::pair{505, k.next505}, std::pair{508, k.next508}}) {
            if (!held)
                continue;
            CTour tour;
            tour.mi_slot = slot;
            tour.mi_season = next;
            db_tours.push_back(tour);
        }
        // The next season's tours are read on entry, so each case enters again.
        enter(k.competition);
        EXPECT_EQ(k.fourQualify, shows("The top four sides will all qualify"));
        EXPECT_EQ(k.twoQualify, shows("The top two sides will qualify"));
        // Leaving after each case makes the next entry work out the notes afresh.
        competitionScreen_leave();
    }
    db_tours = saved;
}

// History and rules pages of a club competition.
TEST_F(CompetitionScreenCareer, HistoryAndRules)
{
    CCompetition& c = getCompetition(getCompetitionIndex(1));
    const CCompetition saved = c;
    // Competition 1 keeps its own history, so its own list is drawn.
    c.mi_newsCompo = 1;
    c.mvo_history.clear();
    // History entries are {season, competition, champion, runner-up}. A champion of 1001 is a
    // club. -50 and -25 are drawn as "No competition" and "Shared", and 1 and 2 are country ids.
    c.mvo_history.push_back({375, 1, 1001, 0});
    c.mvo_history.push_back({374, 1, -50, 1002});
    c.mvo_history.push_back({373, 1, -25, 1002});
    c.mvo_history.push_back({372, 1, 1, 2});
    // Win 1 point, draw 0, format 7 of length 20, for the rules page below.
    c.mi_winPoints = 1;
    c.mi_drawPoints = 0;
    c.mi_format = 7;
    c.mi_matchLength = 20;
    enter(1);
    click(g_competitionHistoryButton);
    ASSERT_EQ(kCompViewHistory, g_competitionView);
    // History line j is at y 192 + 20j, with the winner at x 400 and the runner-up at x 650.
    EXPECT_EQ(clubName(1001), textAtOr(list(), 400, 192));
    // A runner-up of 0 is drawn as "-".
    EXPECT_EQ("-", textAtOr(list(), 650, 192));
    EXPECT_EQ("No competition", textAtOr(list(), 400, 212));
    // "No competition" is in colour 7 and has no runner-up beside it.
    EXPECT_EQ(7, textAt(list(), 400, 212)->colour);
    EXPECT_EQ("<none>", textAtOr(list(), 650, 212));
    EXPECT_EQ("Shared", textAtOr(list(), 400, 232));
    // Champion 1 and runner-up 2 are drawn as country names.
    EXPECT_EQ(countryName(1), textAtOr(list(), 400, 252));
    EXPECT_EQ(countryName(2), textAtOr(list(), 650, 252));
    // Four lines fit, so there is no scroll bar.
    EXPECT_FALSE(g_competitionScrollBar->mb_visible);

    click(g_competitionRulesButton);
    ASSERT_EQ(kCompViewRules, g_competitionView);
    // A win worth 1 reads in the singular, "1 point"; 0 draw points reads "0 points".
    EXPECT_EQ("1 point", textAtOr(list(), 600, 272));
    EXPECT_EQ("0 points", textAtOr(list(), 600, 292));
    // Format 7 with match length 20 reads as overs per side.
    EXPECT_EQ("20 overs per side", textAtOr(list(), 600, 352));
    // The season window line at y 252 is the text seasonWindowText gives for the record.
    EXPECT_EQ(seasonWindowText(c), textAtOr(list(), 600, 252));

    // The history is emptied and the screen entered again so the empty list is laid out.
    c.mvo_history.clear();
    competitionScreen_leave();
    enter(1);
    click(g_competitionHistoryButton);
    EXPECT_NE(nullptr, findText(list(), "No history is currently available"));
    c = saved;
}

// A competition whose history is kept under another one (a lower division
// under its league) lists that one's winners, not its own list.
TEST_F(CompetitionScreenCareer, HistoryIsTheOneOfItsHistoryCompetition)
{
    // Competition 1 holds the history that competition 2 points to.
    CCompetition& keeper = getCompetition(getCompetitionIndex(1));
    CCompetition& shown = getCompetition(getCompetitionIndex(2));
    const CCompetition savedKeeper = keeper;
    const CCompetition savedShown = shown;
    keeper.mvo_history.clear();
    keeper.mvo_history.push_back({375, 1, 1001, 1002});
    // Competition 2's history competition is set to 1, so its history view should read competition
    // 1's list.
    shown.mi_newsCompo = 1;
    shown.mvo_history.clear();
    shown.mvo_history.push_back({375, 1, 1007, 1008});
    enter(2);
    click(g_competitionHistoryButton);
    ASSERT_EQ(kCompViewHistory, g_competitionView);
    EXPECT_EQ(clubName(1001), textAtOr(list(), 400, 192));
    EXPECT_EQ(clubName(1002), textAtOr(list(), 650, 192));
    // Only the one season of competition 1 is drawn; competition 2's own entry does not appear.
    EXPECT_EQ("<none>", textAtOr(list(), 400, 212));
    // Both records go back whole.
    keeper = savedKeeper;
    shown = savedShown;
}

// A row whose match is no longer held opens nothing and the list is built
// again; a held match opens its scorecard.
TEST_F(CompetitionScreenCareer, FixtureRowOfAGoneMatchRebuildsTheList)
{
    enter(kWorldTwenty);
    click(g_competitionFixturesButton);
    ASSERT_EQ(27u, g_competitionMatchRows.size());
    // Row 3 is a finished match, and its id is kept to find it again.
    const int32_t id = g_competitionMatchRows[3].mi_matchId;
    ASSERT_EQ(kRowFinished, g_competitionMatchRows[3].mi_state);
    const int32_t index = getArchivedMatchIndex(id);
    ASSERT_GE(index, 0);
    // The match pointer is kept so it can go back into the archive.
    CMatch* held = db_archivedMatches[static_cast<size_t>(index)];
    // The match leaves the archive while the list still shows it.
    db_archivedMatches.erase(db_archivedMatches.begin() + index);
    // Cleared so that a scorecard pointer can only come from this click.
    g_scorecardMatch = nullptr;
    click(g_competitionRowSpots[3]);
    EXPECT_EQ(nullptr, g_scorecardMatch);
    // The click found the match gone and rebuilt the list, which now has 26 rows.
    EXPECT_EQ(26u, g_competitionMatchRows.size());
    // Put back at the same index so the archive order is unchanged.
    db_archivedMatches.insert(db_archivedMatches.begin() + index, held);

    // The lists are rebuilt and laid out, so row 3 maps to the archived match again.
    buildCompetitionMatchLists();
    layoutCompetitionView();
    click(g_competitionRowSpots[3]);
    ASSERT_NE(nullptr, g_scorecardMatch);
    EXPECT_EQ(id, g_scorecardMatch->mi_id);
    g_scorecardMatch = nullptr;

    // The same match still in play today opens its scorecard too.
    db_archivedMatches.erase(db_archivedMatches.begin() + index);
    // Moved into today's matches, the row is expected to be kRowInProgress. It is looked up again
    // because its place in the list may change.
    db_matches.push_back(held);
    buildCompetitionMatchLists();
    layoutCompetitionView();
    int shown = -1;
    // Only the first 25 rows have spots, so the search stops there.
    for (size_t r = 0; r < g_competitionMatchRows.size() && r < 25; ++r)
        if (g_competitionMatchRows[r].mi_matchId == id)
            shown = static_cast<int>(r);
    ASSERT_GE(shown, 0);
    EXPECT_EQ(kRowInProgress, g_competitionMatchRows[static_cast<size_t>(shown)].mi_state);
    click(g_competitionRowSpots[shown]);
    EXPECT_EQ(held, g_scorecardMatch);
    g_scorecardMatch = nullptr;
    // The match goes back from today's matches to its archive index, and the lists are rebuilt.
    db_matches.pop_back();
    db_archivedMatches.insert(db_archivedMatches.begin() + index, held);
    buildCompetitionMatchLists();
}

// "HTML saved to: %s" only for a page that was written.
TEST_F(CompetitionScreenCareer, SaveAsWebPageReportsOnlyWhatWasWritten)
{
    // A writable temporary folder for the pages, removed at the end.
    char folder[] = "/tmp/kestrove_comppage_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    // The real output folder, restored before the test ends.
    const std::string savedOutput = g_outputFolder;
    g_popupMessages.clear();
    // Once for the tournament and once for club competition 1. Each save should queue exactly one
    // message, naming the file written.
    for (const int32_t id : {kWorldTwenty, 1}) {
        enter(id);
        // The output folder points to the temporary folder at the time of the click.
        std::snprintf(g_outputFolder, sizeof g_outputFolder, "%s", folder);
        click(g_competitionSaveButton);
        ASSERT_EQ(1u, g_popupMessages.size()) << id;
        const std::string text = g_popupMessages[0].ms_text;
        ASSERT_EQ(0u, text.find("HTML saved to: ")) << text;
        // 15 is the length of "HTML saved to: ", so the rest of the text is the path.
        const std::string path = text.substr(15);
        // The file name carries "comp" followed by the competition id and an underscore.
        EXPECT_NE(std::string::npos, path.find("/comp" + std::to_string(id) + "_")) << path;
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
        g_popupMessages.clear();
        // The queue is emptied and the screen left so the next id starts fresh.
        competitionScreen_leave();
    }
    // A page that cannot be written is told as the other screens tell it,
    // in the pop-up dialog.
    enter(kWorldTwenty);
    // A path two levels below a folder that does not exist, so the write is expected to fail.
    std::snprintf(g_outputFolder, sizeof g_outputFolder, "%s/missing/deeper", folder);
    CWidgetBlock popupBlock;
    // The pop-up dialog must exist for showNextPopup to show the queued failure. It is deleted
    // again at the end.
    createPopupDialog(&popupBlock);
    click(g_competitionSaveButton);
    // The button is back in its normal state after the failed save.
    EXPECT_EQ(GUI_NORMAL, g_competitionSaveButton->mi_state);
    ASSERT_EQ(1u, g_popupMessages.size());
    const std::string failed = g_popupMessages[0].ms_text;
    // The failure message starts with the full folder path followed by the page's file name
    // prefix.
    const std::string start = "The page could not be written to: " + std::string(folder) + "/missing/deeper/comp";
    EXPECT_EQ(0u, failed.find(start)) << failed;
    // Shows the first queued message. The dialog must be open, visible and showing exactly that
    // text.
    showNextPopup();
    EXPECT_TRUE(popupOpen());
    EXPECT_TRUE(g_popupDialog->mb_visible);
    EXPECT_EQ(failed, g_popupText);
    // The dialog is dismissed and deleted before the queue is cleared. Then the output folder and
    // the temporary folder are put back.
    dismissPopup();
    deletePopupDialog();
    g_popupMessages.clear();
    std::snprintf(g_outputFolder, sizeof g_outputFolder, "%s", savedOutput.c_str());
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// The league follows its scroll bar however it moves: a wheel notch moves
// the rows drawn and the row a spot opens together.
TEST_F(CompetitionScreenCareer, LeagueRowsFollowTheWheel)
{
    // Competition 1 as a fourteen-club league, written back at the end.
    CCompetition& c = getCompetition(getCompetitionIndex(1));
    const CCompetition saved = c;
    std::vector<int32_t> clubs;
    for (const CTeam& team : db_teams)
        if (team.mi_id >= 1001 && clubs.size() < 14)
            clubs.push_back(team.mi_id);
    c.mi_status = 2;
    c.mi_kind = 1;
    c.mi_knockoutStage = 0;
    c.mi_teamCount = 14;
    c.mvo_standings.clear();
    for (int k = 0; k < 14; ++k) {
        CStandingsRow r(clubs[static_cast<size_t>(k)], 1);
        // Points 30 - k keep the stored order as the table order.
        r.mi_points = 30 - k;
        c.mvo_standings.push_back(r);
    }
    enter(1);
    // Fourteen rows against twelve lines give a scroll range of 2.
    ASSERT_TRUE(g_competitionScrollBar->mb_visible);
    // One update with the wheel at -1 is one notch down.
    m_window->mi_wheel = -1;
    competitionScreen_update();
    m_window->mi_wheel = 0;
    EXPECT_EQ(1, g_competitionScrollBar->mi_value);
    // The table offset follows the scroll bar's value.
    EXPECT_EQ(1, g_competitionTableScroll);
    EXPECT_EQ("2", textAtOr(list(), 200, 197));
    EXPECT_EQ(clubName(clubs[1]), textAtOr(list(), 235, 197));
    click(g_competitionRowSpots[0]);
    EXPECT_EQ(clubs[1], g_selectedTeam);
    // Twelve spots, one over each row drawn.
    expectRowSpots(12, 183, 801);
    c = saved;
}

// Every view painted whole (skin, widgets, draw list) into the window: each
// puts something on the page. The pictures stay in
// $KESTROVE_COMPETITION_BMP_DIR when that is set.
// The role icons of the player statistics rows end clear of the names.
TEST_F(CompetitionScreenCareer, PlayerStatsIconsKeepClearOfTheNames)
{
    // loadSprites returns 0 when the sprites load.
    ASSERT_EQ(0, loadSprites(m_application));
    enter(kWorldTwenty);
    click(g_competitionPlayerStatsButton);
    ASSERT_EQ(kCompViewPlayerStats, g_competitionView);
    int rows = 0;
    // Only front sprites that have a sprite, stand at y 220 or below and lie left of x 200 count
    // as the rows' role icons. Everything else on the page is skipped.
    for (const CDrawSpriteItem& icon : list().frontSprites()) {
        if (icon.sprite == nullptr || icon.y < 220 || icon.x > 200)
            continue;
        // Row i's player's role icon at (185, 222 + 20i).
        EXPECT_EQ(185, icon.x);
        // The icons are taken in draw order, one per row, 20 apart.
        EXPECT_EQ(222 + 20 * rows, icon.y);
        // The sprite is only compared while there is a kept row for the icon. The count at the end
        // still demands exactly twenty icons.
        if (static_cast<size_t>(rows) < g_competitionPlayerRows.size()) {
            const int32_t player = g_competitionPlayerRows[static_cast<size_t>(rows)].mi_player;
            // The expected sprite is the application's sprite at the index getPlayerRoleIcon gives
            // for that row's player.
            EXPECT_EQ(m_application->mvp_sprites[static_cast<size_t>(getPlayerRoleIcon(player))], icon.sprite) << rows;
        }
        // The row's name is the nearest text to the right of the icon on the line two pixels above
        // the icon's y.
        const CDrawTextItem* name = nullptr;
        for (const CDrawTextItem& t : list().texts())
            if (t.y == icon.y - 2 && t.x > icon.x && (name == nullptr || t.x < name->x))
                name = &t;
        ASSERT_NE(nullptr, name) << icon.y;
        // At least three pixels between the icon's right edge and the start of the name.
        EXPECT_GE(name->x, icon.x + icon.sprite->mi_width + 3) << name->text;
        ++rows;
    }
    EXPECT_EQ(20, rows);
    competitionScreen_leave();
    g_resourceLoads = 1;
    freeApplicationResources(m_application);
}

TEST_F(CompetitionScreenCareer, EveryViewPaints)
{
    // Sprites are loaded for the whole paint and freed at the end.
    ASSERT_EQ(0, loadSprites(m_application));
    const char* keep = std::getenv("KESTROVE_COMPETITION_BMP_DIR");
    char folder[] = "/tmp/kestrove_compbmp_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    // Pictures go to the kept folder when the variable is set, and otherwise to the temporary
    // folder removed at the end. create_directories makes the kept folder if needed.
    const std::filesystem::path pictures = keep != nullptr ? std::filesystem::path(keep) : std::filesystem::path(folder);
    std::filesystem::create_directories(pictures);
    struct Shot {
        int32_t competition;
        int32_t view;
        int32_t stage;
        const char* name;
    };
    // For the tournament, stage 4 is the knockout draw, 1 a first-stage group and 8 a second-stage
    // group. For 509 and 1 the stage field is not used.
    const Shot shots[] = {
        {kWorldTwenty, kCompViewStandings, 4, "draw"},    {kWorldTwenty, kCompViewStandings, 1, "group"},
        {kWorldTwenty, kCompViewStandings, 8, "second"},  {kWorldTwenty, kCompViewFixtures, 4, "fixtures"},
        {kWorldTwenty, kCompViewPlayerStats, 4, "players"}, {kWorldTwenty, kCompViewTeamStats, 4, "teams"},
        {kWorldTwenty, kCompViewHistory, 4, "history"},   {509, kCompViewStandings, 1, "rankings"},
        {509, kCompViewSeries, 1, "series"},              {509, kCompViewFutureSeries, 1, "tours"},
        {1, kCompViewRules, 1, "rules"},
    };
    for (const Shot& s : shots) {
        // Marking the competition as the last one shown makes entry keep the preset view, as a
        // re-entry does.
        g_lastCompetitionShown = s.competition;
        g_competitionView = s.view;
        g_selectedCompetition = s.competition;
        competitionScreen_enter();
        // The statistics views are reached by their buttons from the standings, as a user reaches
        // them.
        if (s.view == kCompViewPlayerStats || s.view == kCompViewTeamStats) {
            g_competitionView = kCompViewStandings;
            click(s.view == kCompViewPlayerStats ? g_competitionPlayerStatsButton : g_competitionTeamStatsButton);
        }
        // For the ranking table the Fixtures button opens the future series; the rules page is
        // opened by its button.
        if (s.view == kCompViewFutureSeries)
            click(g_competitionFixturesButton);
        if (s.view == kCompViewRules)
            click(g_competitionRulesButton);
        // The tournament's standings pages are set by stage and group and laid out again.
        if (s.competition == kWorldTwenty && s.view == kCompViewStandings) {
            g_competitionStage = s.stage;
            g_competitionGroup = 0;
            layoutCompetitionView();
        }
        // The screen is cleared before painting, so the lit-pixel count sees only this view.
        clearScreen();
        competitionScreen_overlay();
        // More than 2000 lit pixels in the content area from (170, 155) to (1015, 700).
        EXPECT_GT(litPixels(170, 155, 1015, 700), 2000) << s.name;
        const std::string file = (pictures / (std::string("competition_") + s.name + ".bmp")).string();
        // SDL_SaveBMP returns 0 when the file is written.
        EXPECT_EQ(0, SDL_SaveBMP(m_window->mp_screen, file.c_str())) << file;
        competitionScreen_leave();
    }
    g_resourceLoads = 1;
    freeApplicationResources(m_application);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// Coming back to the same competition keeps the view and the statistic
// (the list then shows its first item); another competition, or a club
// competition in a statistics view, starts on the standings.
TEST_F(CompetitionScreenCareer, ReentryKeepsOrResetsTheView)
{
    enter(kWorldTwenty);
    click(g_competitionPlayerStatsButton);
    // Item 13 is 13 + 2 * 0, the first entrant's bowling: code 8008 with that entrant as the team
    // filter.
    pick(g_competitionPlayerStatList, 13);  // the first entrant's bowling
    const int32_t team = g_competitionStatsTeam;
    ASSERT_EQ(8008, g_competitionPlayerStat);
    competitionScreen_leave();

    // Coming back to the same competition keeps the view, the code and the team filter.
    enter(kWorldTwenty);
    EXPECT_EQ(kCompViewPlayerStats, g_competitionView);
    EXPECT_EQ(8008, g_competitionPlayerStat);
    EXPECT_EQ(team, g_competitionStatsTeam);
    // The kept statistic is still shown while the list caption is back on its first item.
    EXPECT_STREQ("Highest Batting Score", g_competitionPlayerStatList->ms_caption);
    for (const CPlayerStatsRow& r : g_competitionPlayerRows)
        EXPECT_EQ(team, r.mi_team);
    competitionScreen_leave();

    // A different competition starts on the standings.
    enter(509);
    EXPECT_EQ(kCompViewStandings, g_competitionView);
    competitionScreen_leave();

    // A club competition keeps the history view when entered again.
    enter(1);
    click(g_competitionHistoryButton);
    competitionScreen_leave();
    enter(1);
    EXPECT_EQ(kCompViewHistory, g_competitionView);
    // The team statistics view is set on the club competition by hand. On return it is expected to
    // fall back to the standings.
    g_competitionView = kCompViewTeamStats;
    competitionScreen_leave();
    enter(1);
    EXPECT_EQ(kCompViewStandings, g_competitionView);
}

// A tournament career in its group stage: the standings open on the user's
// group, not on group A; the fixtures show their dates in the game's one
// form, inside their column in our font.
class CompetitionScreenGroupStage : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // As in the career fixture, each test's first entry counts as a new competition.
        g_lastCompetitionShown = 0;
    }

    void TearDown() override
    {
        // The screen is left, resources freed and this test's world unloaded before the shell's
        // teardown.
        competitionScreen_leave();
        freeApplicationResources(m_application);
        m_world.unload();
        ShellTest::TearDown();
    }

    // The group of the first stage holding the side; -1 when none does.
    static int32_t groupOf(int32_t side)
    {
        // Searches the first stage's groups in order and returns the first group holding the side.
        const CTournament& t = getTournament(getTournamentIndex(kWorldTwenty));
        for (size_t g = 0; g < t.mvo_firstStage.size(); ++g)
            for (const CStandingsRow& row : t.mvo_firstStage[g].mvo_rows)
                if (row.mi_team == side)
                    return static_cast<int32_t>(g);
        return -1;
    }

    // The career of the side played by the day loop into the group stage.
    void startCareer(int32_t side)
    {
        // Unloads any world from an earlier call, so startCareer can run twice in one test.
        m_world.unload();
        ASSERT_NO_FATAL_FAILURE(m_world.load(11));
        ASSERT_TRUE(buildTournamentCareer(side));
        // Runs day by day, at most eight times, until the tournament reaches its group stage. The
        // arguments to runOctoberCareer are passed as they stand.
        for (int day = 0; day < 8 && getTournament(getTournamentIndex(kWorldTwenty)).mi_curstage < kStageGroups; ++day)
            runOctoberCareer(2000, 1);
        // Fails the setup if eight days were not enough.
        ASSERT_EQ(kStageGroups, getTournament(getTournamentIndex(kWorldTwenty)).mi_curstage);
    }

    TestWorld m_world;
};

TEST_F(CompetitionScreenGroupStage, StandingsOpenOnTheUsersGroupAndFixturesShowTheGameDate)
{
    // A side outside group A: side 1, or else a side of the second group.
    ASSERT_NO_FATAL_FAILURE(startCareer(kUserSide));
    // If side 1 is in group A, the career is rebuilt for the first side of the second group. The
    // group index is then above 0, so the screen cannot open on the right group by chance.
    int32_t side = kUserSide;
    if (groupOf(side) == 0) {
        const CTournament& t = getTournament(getTournamentIndex(kWorldTwenty));
        ASSERT_GE(t.mvo_firstStage.size(), 2u);
        ASSERT_FALSE(t.mvo_firstStage[1].mvo_rows.empty());
        side = t.mvo_firstStage[1].mvo_rows[0].mi_team;
        ASSERT_NO_FATAL_FAILURE(startCareer(side));
    }
    const int32_t group = groupOf(side);
    // A group index above 0, since group A would not tell the user's group from the first.
    ASSERT_GT(group, 0) << "side " << side;

    g_selectedCompetition = kWorldTwenty;
    competitionScreen_enter();
    EXPECT_EQ(kCompViewStandings, g_competitionView);
    EXPECT_EQ(1, g_competitionStage);
    // First-stage group items have id 10 + group index; for example group 2 is id 12.
    EXPECT_EQ(10 + group, g_competitionStageList->getSelectedId());
    EXPECT_STREQ(g_competitionStageList->mv_items[static_cast<size_t>(group)].ms_text,
                 g_competitionStageList->ms_caption);
    // The user's side stands somewhere in the drawn group.
    EXPECT_TRUE(hasText(g_competitionDrawList, getCountry(getCountryIndex(side)).ms_name));

    // The fixtures: "05 Oct 2012", never "5 Oct 2012", before the teams.
    ASSERT_EQ(0, loadSprites(m_application));
    // The same click as the helper, written out because this fixture has no click member.
    g_competitionFixturesButton->mi_state = GUI_CLICKED;
    competitionScreen_update();
    ASSERT_EQ(kCompViewFixtures, g_competitionView);
    ASSERT_FALSE(g_competitionMatchRows.empty());
    int dates = 0;
    for (const CDrawTextItem& t : g_competitionDrawList.texts()) {
        // Only texts in the date column at x 200, from the first line at y 190 down.
        if (t.x != 200 || t.y < 190)
            continue;
        ++dates;
        // 11 characters: a two-digit day, a space, a three-letter month, a space and a four-digit
        // year.
        ASSERT_EQ(11u, t.text.size()) << t.text;
        EXPECT_TRUE(isdigit(static_cast<unsigned char>(t.text[0])) && isdigit(static_cast<unsigned char>(t.text[1])))
            << t.text;
        EXPECT_NE(std::string::npos, t.text.find(" Oct 2012")) << t.text;
        // The date must end before x 325, where the teams column starts.
        EXPECT_LT(t.x + drawListTextWidth(t.font, t.text), 325) << t.text;
    }
    // More than ten fixture dates drawn in the group stage.
    EXPECT_GT(dates, 10);
}

namespace {

// The rows of each group table ("Group ..." captions) of a saved tournament
// page, in page order:
// the side's name and its points (the table's seventh cell).
std::vector<std::vector<std::pair<std::string, int>>> pageGroupRows(const std::string& page)
{
    // The non-greedy .*? keeps each match to one cell, and [^>]* lets the td tag carry attributes.
    const std::regex cell("<td[^>]*>(.*?)</td>");
    // Strips inner markup such as links, leaving the cell's text.
    const std::regex tag("<[^>]*>");
    std::vector<std::vector<std::pair<std::string, int>>> groups;
    // Each table starts at "<table width=700>" and runs to the next "</table>". If none follows,
    // find gives npos and substr takes the rest of the page.
    for (size_t at = page.find("<table width=700>"); at != std::string::npos;
         at = page.find("<table width=700>", at + 1)) {
        const std::string table = page.substr(at, page.find("</table>", at) - at);
        // Only tables captioned with a group are kept.
        if (table.find("<caption>Group") == std::string::npos)
            continue;
        std::vector<std::pair<std::string, int>> rows;
        // Rows start with "<tr><td", so heading rows made of th cells are skipped.
        for (size_t row = table.find("<tr><td"); row != std::string::npos; row = table.find("<tr><td", row + 1)) {
            const std::string line = table.substr(row, table.find("</tr>", row) - row);
            std::vector<std::string> cells;
            for (std::sregex_iterator m(line.begin(), line.end(), cell), end; m != end; ++m)
                cells.push_back(std::regex_replace((*m)[1].str(), tag, ""));
            // Only rows of exactly eight cells count. The first cell gives the name and the
            // seventh the points; std::stoi throws on a cell that is not a number.
            if (cells.size() == 8)
                rows.emplace_back(cells[0], std::stoi(cells[6]));
        }
        // A group table without eight-cell rows still adds an empty entry, so the count of groups
        // stays that of the page.
        groups.push_back(rows);
    }
    return groups;
}

} // namespace

// The tournament's web page lists each group as the standings show it, by
// points, whatever order the world's table stands in between two sorts: the
// group stage is played on by the day loop until a group's table is out of
// order, and the page is saved with the screen's own button.
TEST_F(CompetitionScreenGroupStage, TheWebPageListsEachGroupAsTheStandingsDo)
{
    ASSERT_NO_FATAL_FAILURE(startCareer(kUserSide));
    const CTournament& t = getTournament(getTournamentIndex(kWorldTwenty));
    // True once any first-stage group stores a lower points total ahead of a higher one.
    const auto outOfOrder = [&t] {
        for (const CTournamentGroup& group : t.mvo_firstStage)
            for (size_t i = 1; i < group.mvo_rows.size(); ++i)
                if (group.mvo_rows[i - 1].mi_points < group.mvo_rows[i].mi_points)
                    return true;
        return false;
    };
    // Plays on until a group is stored out of order, within the 400 given to runCareerUntil. The
    // group stage must still be under way afterwards.
    ASSERT_TRUE(runCareerUntil(outOfOrder, 400));
    ASSERT_EQ(kStageGroups, t.mi_curstage);

    char folder[] = "/tmp/kestrove_grouppage_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    const std::string savedOutput = g_outputFolder;
    std::snprintf(g_outputFolder, sizeof g_outputFolder, "%s", folder);
    // Emptied so the save's message is the only one.
    g_popupMessages.clear();
    g_selectedCompetition = kWorldTwenty;
    competitionScreen_enter();
    click(g_competitionSaveButton);
    ASSERT_EQ(1u, g_popupMessages.size());
    // The path follows the fixed "HTML saved to: " prefix.
    const std::string path = std::string(g_popupMessages[0].ms_text).substr(std::string("HTML saved to: ").size());
    g_popupMessages.clear();
    std::ifstream in(path);
    // Reads the whole file into one string.
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::snprintf(g_outputFolder, sizeof g_outputFolder, "%s", savedOutput.c_str());
    // When KESTROVE_PAGE_DIR is set, the page is copied there before the temporary folder goes.
    if (const char* keep = std::getenv("KESTROVE_PAGE_DIR"))
        std::filesystem::copy_file(path, std::string(keep) + "/group_stage_page.html",
                                   std::filesystem::copy_options::overwrite_existing);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);

    // The first stage's groups come first, the second stage's after them.
    const auto groups = pageGroupRows(page);
    // The page lists the first-stage groups and then the second-stage groups, one table each.
    ASSERT_EQ(t.mvo_firstStage.size() + t.mvo_secondStage.size(), groups.size());
    for (size_t g = 0; g < t.mvo_firstStage.size(); ++g) {
        SCOPED_TRACE("group " + std::to_string(g + 1));
        ASSERT_EQ(t.mvo_firstStage[g].mvo_rows.size(), groups[g].size());
        // Item 10 + g shows first-stage group g. Its drawn lines are compared with the page's rows
        // one by one.
        pick(g_competitionStageList, 10 + static_cast<int>(g));
        for (size_t i = 0; i < groups[g].size(); ++i) {
            const int y = 220 + 40 * static_cast<int>(i);
            // Names at x 290 and points at x 810 on line y 220 + 40i.
            EXPECT_EQ(textAtOr(g_competitionDrawList, 290, y), groups[g][i].first) << i;
            EXPECT_EQ(textAtOr(g_competitionDrawList, 810, y), std::to_string(groups[g][i].second)) << i;
            if (i > 0) {
                // Points never rise down a group on the page, although the stored table was out of
                // order.
                EXPECT_GE(groups[g][i - 1].second, groups[g][i].second) << i;
            }
        }
    }
}

namespace {

// Puts a record of the shared career back as it was, whatever the test did.
template <typename T>
struct Restore {
    // The record to put back; it must outlive this Restore.
    T& record;
    T saved;
    // The record is copied when the Restore is made.
    explicit Restore(T& r) : record(r), saved(r) {}
    // The copy is written back on destruction, also when an ASSERT returns from the test early.
    // Several Restores in one test are undone in reverse order.
    ~Restore() { record = saved; }
};

} // namespace

namespace {

// Alignment codes compared with a drawn text's alignment in expectDrawn: 1 left, 2 right, 3
// centred.
constexpr int kLeftText = 1;
constexpr int kRightText = 2;
constexpr int kCentredText = 3;

// One drawn text with everything that places and styles it.
struct Drawn {
    // Position, alignment, colour and font of one expected text.
    int x, y, alignment, colour, font;
    std::string text;
};

// A readable form of one expected text for failure messages, such as (200,220) align 1 colour 2
// font 1 "1".
std::string describe(const Drawn& d)
{
    return "(" + std::to_string(d.x) + "," + std::to_string(d.y) + ") align " + std::to_string(d.alignment) +
           " colour " + std::to_string(d.colour) + " font " + std::to_string(d.font) + " \"" + d.text + "\"";
}

// Every text drawn at exactly (x, y), described and separated by spaces, or "nothing". It is
// printed beside an item not found, so a failure shows what stands there instead.
std::string drawnAt(const CDrawList& l, int x, int y)
{
    std::string out;
    for (const CDrawTextItem& t : l.texts())
        if (t.x == x && t.y == y)
            out += describe({t.x, t.y, t.alignment, t.colour, t.font, t.text}) + " ";
    return out.empty() ? "nothing" : out;
}

// Every expected text is in the list, unboxed, with its place, alignment,
// colour and font.
void expectDrawn(const CDrawList& l, const std::vector<Drawn>& expected)
{
    for (const Drawn& d : expected) {
        bool found = false;
        // A text matches only when every field is equal and its right edge is below zero. A text
        // drawn in a box has a right edge and is not counted here.
        for (const CDrawTextItem& t : l.texts())
            found = found || (t.x == d.x && t.y == d.y && t.alignment == d.alignment && t.colour == d.colour &&
                              t.font == d.font && t.text == d.text && t.right < 0);
        EXPECT_TRUE(found) << "missing " << describe(d) << "; at that place: " << drawnAt(l, d.x, d.y);
    }
}

// A rectangle: a translucent band (panel 1, colour 0) or a filled one.
struct Shape {
    // isPanel 1 is a translucent band and 0 a filled rectangle, with corners and colour.
    int panel, x1, y1, x2, y2, colour;
};

int countShape(const CDrawList& l, const Shape& s)
{
    int n = 0;
    // Counts exact matches. For a panel the colour is not compared, so expected panels use colour
    // 0 as a placeholder.
    for (const CDrawRectItem& r : l.shapes())
        n += r.isPanel == s.panel && r.x1 == s.x1 && r.y1 == s.y1 && r.x2 == s.x2 && r.y2 == s.y2 &&
             (s.panel == 1 || r.colour == s.colour);
    return n;
}

void expectShapes(const CDrawList& l, const std::vector<Shape>& expected)
{
    // Each expected rectangle must appear exactly once, so a shape drawn twice fails just as one
    // not drawn does.
    for (const Shape& s : expected)
        EXPECT_EQ(1, countShape(l, s)) << "panel " << s.panel << " (" << s.x1 << "," << s.y1 << ")-(" << s.x2 << ","
                                       << s.y2 << ") colour " << s.colour;
}

// Up to count team ids of 1001 or more, in database order. It gives fewer when the world has
// fewer, so callers assert the size.
std::vector<int32_t> firstClubs(size_t count)
{
    std::vector<int32_t> clubs;
    for (const CTeam& team : db_teams)
        if (team.mi_id >= 1001 && clubs.size() < count)
            clubs.push_back(team.mi_id);
    return clubs;
}

} // namespace

// Every line of a club competition's rules, label and value in their
// columns; the managing country's short name only when there is one.
TEST_F(CompetitionScreenCareer, RulesLinesInTheirPlaces)
{
    CCompetition& c = getCompetition(getCompetitionIndex(1));
    // The whole competition record goes back when the test ends.
    Restore<CCompetition> restore(c);
    c.mi_teamCount = 9;
    c.mi_promotionPlaces = 2;
    c.mi_relegationPlaces = 3;
    // With no round dates, the season window line reads "No rounds".
    c.mvo_roundDates.clear();
    c.mi_winPoints = 4;
    c.mi_drawPoints = 1;
    c.mi_tiePoints = 2;
    c.mi_lossPoints = 0;
    // Format 3 with length 4 reads as days, with two innings per side.
    c.mi_format = 3;
    c.mi_matchLength = 4;
    // Country 2 manages the competition; its short name is the last line's value.
    c.mi_country = 2;
    enter(1);
    click(g_competitionRulesButton);
    ASSERT_EQ(kCompViewRules, g_competitionView);
    const struct {
        int y;
        const char* label;
        std::string value;
    } rows[] = {{192, "Number of teams", "9"},
                {212, "Promotion places", "2"},
                {232, "Relegation places", "3"},
                {252, "Season window", "No rounds"},
                {272, "Points for a win", "4 points"},
                {292, "Points for a draw/no result", "1 point"},
                {312, "Points for a tie", "2 points"},
                {332, "Points for a loss", "0 points"},
                {352, "Match length", "4 days (2 innings per side)"},
                {372, "Competition managed by", getCountry(getCountryIndex(2)).ms_altShortName}};
    // The page heading at (200, 170).
    EXPECT_EQ("Rules", textAtOr(list(), 200, 170));
    for (const auto& r : rows) {
        const CDrawTextItem* label = textAt(list(), 200, r.y);
        ASSERT_NE(nullptr, label) << r.label;
        EXPECT_EQ(r.label, label->text);
        EXPECT_EQ(2, label->colour) << r.label;
        const CDrawTextItem* value = textAt(list(), 600, r.y);
        ASSERT_NE(nullptr, value) << r.label;
        EXPECT_EQ(r.value, value->text) << r.label;
        EXPECT_EQ(7, value->colour) << r.label;
    }
    int bands = 0;
    int underlines = 0;
    for (const CDrawRectItem& r : list().shapes()) {
        // The band runs from y 190 to 392: ten lines of 20 from 190, plus two.
        bands += r.isPanel == 1 && r.x1 == 182 && r.y1 == 190 && r.x2 == 1009 && r.y2 == 392;
        // The underline from (183, 188) to (1009, 190) in colour 2.
        underlines += r.isPanel == 0 && r.x1 == 183 && r.y1 == 188 && r.x2 == 1009 && r.y2 == 190 && r.colour == 2;
    }
    EXPECT_EQ(1, bands);
    EXPECT_EQ(1, underlines);
    // With no managing country the label stays and no value is drawn.
    c.mi_country = -1;
    competitionScreen_draw();
    EXPECT_EQ("Competition managed by", textAtOr(list(), 200, 372));
    EXPECT_EQ("<none>", textAtOr(list(), 600, 372));
}

// The team statistics of a club competition: the streak codes under their
// two headings with each row's own counter, the totals under four.
TEST_F(CompetitionScreenCareer, TeamStatsHeadingsAndStreakCounters)
{
    CCompetition& c = getCompetition(getCompetitionIndex(1));
    Restore<CCompetition> restore(c);
    // The team stat code is kept across entries, so it is restored after the picks change it.
    Restore<int32_t> code(g_competitionTeamStat);
    c.mvo_standings.clear();
    // The first four teams of the database, in order, as the competition's only rows.
    for (size_t k = 0; k < 4; ++k)
        c.mvo_standings.emplace_back(db_teams[k].mi_id, 1);
    // Each counter peaks at its own row.
    for (size_t k = 0; k < c.mvo_standings.size(); ++k) {
        CStandingsRow& row = c.mvo_standings[k];
        // Each counter peaks in one row: win streak 9 in row 0, loss streak 8 in row 1, winless
        // run 7 in row 2. The unbeaten run is 6 in rows 1 to 3, so its top team is not fixed.
        row.mi_winStreak = k == 0 ? 9 : 1;
        row.mi_lossStreak = k == 1 ? 8 : 1;
        row.mi_winlessRun = k == 2 ? 7 : 1;
        row.mi_unbeatenRun = k == 0 ? 1 : 6;
    }
    // -1 in the fourth place marks the unbeaten list, whose first team is not checked.
    const int32_t teams[4] = {c.mvo_standings[0].mi_team, c.mvo_standings[1].mi_team, c.mvo_standings[2].mi_team, -1};
    enter(1);
    click(g_competitionTeamStatsButton);
    ASSERT_EQ(kCompViewTeamStats, g_competitionView);
    // A club competition offers all six team statistics.
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6}), itemIds(g_competitionTeamStatList));
    // Items 1 to 4 are the win streak, loss streak, winless run and unbeaten run, with the top
    // value each must show.
    const struct {
        int item;
        const char* top;
        int32_t team;  // the first row's, -1 any
    } streaks[] = {{1, "9", teams[0]}, {2, "8", teams[1]}, {3, "7", teams[2]}, {4, "6", -1}};
    for (const auto& s : streaks) {
        pick(g_competitionTeamStatList, s.item);
        // The code is 9000 plus the item id.
        EXPECT_EQ(9000 + s.item, g_competitionTeamStat);
        EXPECT_EQ("Team", textAtOr(list(), 210, 185)) << s.item;
        EXPECT_EQ("Games", textAtOr(list(), 930, 185)) << s.item;
        // The run counter views draw no Match heading at (370, 165).
        EXPECT_EQ("<none>", textAtOr(list(), 370, 165)) << s.item;
        EXPECT_EQ(s.top, textAtOr(list(), 930, 220)) << s.item;
        if (s.team > 0) {
            EXPECT_EQ(clubName(s.team), textAtOr(list(), 210, 220)) << s.item;
        }
        // One counter line per standings row, up to twenty; four here.
        EXPECT_EQ(std::min<size_t>(20, c.mvo_standings.size()), column(list(), 930, 220).size()) << s.item;
    }
    // Items 5 and 6 are the totals, with their headings at y 165.
    for (int item : {5, 6}) {
        pick(g_competitionTeamStatList, item);
        EXPECT_EQ(9000 + item, g_competitionTeamStat);
        const struct {
            int x;
            const char* text;
        } heads[] = {{210, "Team"}, {370, "Match"}, {780, "Date"}, {930, "Total"}};
        for (const auto& h : heads)
            EXPECT_EQ(h.text, textAtOr(list(), h.x, 165)) << item;
        // The totals views draw no "Games" heading at (930, 185).
        EXPECT_EQ("<none>", textAtOr(list(), 930, 185)) << item;
    }
}

// The rounds of a tournament's draw by the first round filled: each
// caption at its place, the not-reached line when no side is drawn.
TEST_F(CompetitionScreenCareer, TournamentDrawRoundsByTheFirstRoundFilled)
{
    CTournament& t = getTournament(getTournamentIndex(kWorldTwenty));
    Restore<CTournament> restore(t);
    enter(kWorldTwenty);
    // The played career opens on the knockout draw, stage 4.
    ASSERT_EQ(4, g_competitionStage);
    struct Caption {
        const char* text;
        int x, y;
    };
    const struct {
        const char* name;
        bool quarters, semis, final;
        std::vector<Caption> captions;
        std::vector<const char*> absent;
    } cases[] = {
        {"quarter-finals", true, true, true,
         {{"Quarter Finals", 230, 160}, {"Semi Finals", 230, 410}, {"Final", 230, 540}}, {}},
        {"semi-finals", false, true, true, {{"Semi Finals", 230, 180}, {"Final", 230, 310}}, {"Quarter Finals"}},
        {"final", false, false, true, {{"Final", 230, 180}}, {"Quarter Finals", "Semi Finals"}},
        {"none", false, false, false,
         {{"Semi Finals", 230, 180},
          {"Final", 230, 310},
          {"Knockout stage hasn't yet been reached for this competition", 230, 200}},
         {"Quarter Finals"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case fills a round with placeholder ids 1, 2, ... or with -1 for an empty round.
        // The champion is cleared so no winners line is drawn.
        for (int k = 0; k < 8; ++k)
            t.mi_quarterFinalists[k] = c.quarters ? 1 + k : -1;
        for (int k = 0; k < 4; ++k)
            t.mi_semiFinalists[k] = c.semis ? 1 + k : -1;
        for (int k = 0; k < 2; ++k)
            t.mi_finalists[k] = c.final ? 1 + k : -1;
        t.mi_placings[0] = -1;
        // Redrawn without re-entering; the draw reads the tournament's slots directly.
        competitionScreen_draw();
        for (const Caption& caption : c.captions)
            EXPECT_EQ(caption.text, textAtOr(list(), caption.x, caption.y));
        for (const char* text : c.absent)
            EXPECT_EQ(nullptr, findText(list(), text)) << text;
        // No winners line in any case, whichever round is filled.
        EXPECT_EQ(nullptr, findText(list(), "Winners: " + std::string(countryName(1))));
    }
}

// The ODI table's triangular tournaments: none to show, said on one band.
TEST_F(CompetitionScreenCareer, EmptySeriesListSaysSoOnItsBand)
{
    Restore<int32_t> kind(g_competitionSeriesKind);
    // Competition 501 is the one-day ranking table.
    enter(501);
    click(g_competitionResultsButton);
    ASSERT_EQ(kCompViewSeries, g_competitionView);
    // Item 2 of the series kind list is the triangular list, and the career has none, so the empty
    // line is drawn.
    pick(g_competitionSeriesKindList, 2);
    ASSERT_EQ(2, g_competitionSeriesKind);
    EXPECT_EQ("No results to show", textAtOr(list(), 380, 190));
    int bands = 0;
    for (const CDrawRectItem& r : list().shapes())
        bands += r.isPanel == 1 && r.x1 == 182 && r.y1 == 190 && r.x2 == 989 && r.y2 == 212;
    EXPECT_EQ(1, bands);
    int underlines = 0;
    for (const CDrawRectItem& r : list().shapes())
        underlines += r.isPanel == 0 && r.x1 == 183 && r.y1 == 188 && r.x2 == 989 && r.y2 == 190;
    EXPECT_EQ(1, underlines);
    const struct {
        int x;
        const char* text;
    } heads[] = {{200, "Date"}, {380, "Tour details"}, {700, "Status"}};
    for (const auto& h : heads)
        EXPECT_EQ(h.text, textAtOr(list(), h.x, 166));
    // No spot is shown over an empty list.
    for (int spot = 0; spot < kCompetitionRowSpots; ++spot)
        EXPECT_FALSE(g_competitionRowSpots[spot]->mb_visible) << spot;
}

// The screen's widgets for each class of competition: place, size, caption
// point, caption and hint of every button and list.
TEST_F(CompetitionScreenCareer, WidgetsOfEachClassOfCompetition)
{
    struct Widget {
        const char* name;
        const CGUIObject* widget;
        int x, y, w, h, cx, cy;
        const char* caption;  // nullptr: not checked
        const char* hint;     // nullptr: not checked
        bool visible;
    };
    // Position, size and caption point are compared as one vector, so a failure prints all six.
    // Caption and hint are compared only when given.
    auto check = [](const std::vector<Widget>& widgets) {
        for (const Widget& w : widgets) {
            SCOPED_TRACE(w.name);
            const CGUIObject* o = w.widget;
            ASSERT_NE(nullptr, o);
            EXPECT_EQ((std::vector<int>{w.x, w.y, w.w, w.h, w.cx, w.cy}),
                      (std::vector<int>{o->mi_x, o->mi_y, o->mi_w, o->mi_h, o->mi_captionX, o->mi_captionY}));
            if (w.caption) {
                EXPECT_STREQ(w.caption, o->ms_caption);
            }
            if (w.hint) {
                EXPECT_STREQ(w.hint, o->ms_hint);
            }
            EXPECT_EQ(w.visible, o->mb_visible != 0);
        }
    };
    // Shared by every class.
    auto common = []() {
        // Widgets every class shares. On a standings view the season buttons and the statistic
        // lists are hidden.
        return std::vector<Widget>{
        {"title", g_competitionTitle, 160, 125, 864, 25, 592, 129, nullptr, nullptr, true},
        {"previous", g_competitionPreviousSeasonButton, 210, 660, 300, 20, 360, 662, "Previous Season",
         "View previous season", false},
        {"next", g_competitionNextSeasonButton, 510, 660, 300, 20, 660, 662, "Next Season",
         "View next season", false},
        {"current", g_competitionCurrentSeasonButton, 810, 660, 200, 20, 910, 662, "Current Season",
         "View current season", false},
        {"player stat list", g_competitionPlayerStatList, 740, 124, 260, 25, 870, 128, nullptr, nullptr,
         false},
        {"team stat list", g_competitionTeamStatList, 740, 124, 260, 25, 870, 128, nullptr, nullptr, false},
        {"series kind list", g_competitionSeriesKindList, 740, 124, 260, 25, 870, 128, nullptr, nullptr,
         false},
        };
    };

    enter(1);
    ASSERT_EQ(kCompViewStandings, g_competitionView);
    check(common());
    const CCompetition& club = getCompetition(getCompetitionIndex(1));
    // The club competition's kind decides the standings button's caption and hint: kind 2 gives
    // "The Draw".
    const bool cup = club.mi_kind == 2;
    // Seven buttons 144 wide from x 160: 160, 304, 448, 592, 736 and 880, ending at 1024. Results
    // and Player Stats share 448, with Results hidden. The caption x is the middle (160 + 72 =
    // 232) and the caption y is 81 + 8 = 89.
    check({
        {"standings", g_competitionStandingsButton, 160, 81, 144, 33, 232, 89, cup ? "The Draw" : "Standings",
         cup ? "View knockout stages" : "View current standings", true},
        {"fixtures", g_competitionFixturesButton, 304, 81, 144, 33, 376, 89, "Fixtures", nullptr, true},
        {"results", g_competitionResultsButton, 448, 81, 144, 33, 520, 89, "Results", nullptr, false},
        {"player stats", g_competitionPlayerStatsButton, 448, 81, 144, 33, 520, 89, "Player Stats",
         "View player stats", true},
        {"team stats", g_competitionTeamStatsButton, 592, 81, 144, 33, 664, 89, "Team Stats",
         "View team stats", true},
        {"history", g_competitionHistoryButton, 736, 81, 144, 33, 808, 89, "History",
         "View competition history", true},
        {"rules", g_competitionRulesButton, 880, 81, 144, 33, 952, 89, "Rules",
         "View overview of competition's rules", true},
        {"save", g_competitionSaveButton, 870, 10, 143, 23, 941, 13, "Save As Web Page", nullptr, true},
    });
    // The hidden Results button is also disabled for a club competition.
    EXPECT_TRUE(g_competitionResultsButton->mb_disabled);
    for (CButton* b : {g_competitionStandingsButton, g_competitionFixturesButton, g_competitionRulesButton})
        EXPECT_EQ(2, b->mi_style) << b->ms_caption;
    EXPECT_EQ(0, g_competitionSaveButton->mi_style);
    competitionScreen_leave();

    enter(kWorldTwenty);
    check(common());
    // Tournament: five buttons 171 wide at a pitch of 172 from 165, with caption x at x + 85, for
    // example 337 + 85 = 422.
    check({
        {"standings", g_competitionStandingsButton, 165, 81, 171, 33, 250, 89,
         getCompetition(getCompetitionIndex(kWorldTwenty)).mi_kind == 2 ? "The Draw" : "Standings", nullptr, true},
        {"fixtures", g_competitionFixturesButton, 337, 81, 171, 33, 422, 89, "Fixtures", nullptr, true},
        {"player stats", g_competitionPlayerStatsButton, 509, 81, 171, 33, 594, 89, "Player Stats", nullptr,
         true},
        {"team stats", g_competitionTeamStatsButton, 681, 81, 171, 33, 766, 89, "Team Stats", nullptr, true},
        {"history", g_competitionHistoryButton, 853, 81, 171, 33, 938, 89, "History", nullptr, true},
        {"stage list", g_competitionStageList, 800, 125, 150, 25, 875, 129, "Knockout", nullptr, true},
        {"save", g_competitionSaveButton, 870, 10, 143, 23, 941, 13, "Save As Web Page", nullptr, true},
    });
    EXPECT_FALSE(g_competitionRulesButton->mb_visible);
    competitionScreen_leave();

    enter(501);
    check(common());
    // Ranking table: three buttons 288 wide at 160, 448 and 736, with caption x at x + 144.
    check({
        {"rankings", g_competitionStandingsButton, 160, 81, 288, 33, 304, 89, "Rankings", nullptr, true},
        {"current/past", g_competitionResultsButton, 448, 81, 288, 33, 592, 89, "Current/Past Series", nullptr,
         true},
        {"future", g_competitionFixturesButton, 736, 81, 288, 33, 880, 89, "Future Series", nullptr, true},
    });
    // Results is enabled here, as the series list.
    EXPECT_FALSE(g_competitionResultsButton->mb_disabled);
    // A ranking table offers no statistics, history, rules or save.
    for (CButton* b : {g_competitionPlayerStatsButton, g_competitionTeamStatsButton, g_competitionHistoryButton,
                       g_competitionRulesButton, g_competitionSaveButton})
        EXPECT_FALSE(b->mb_visible) << b->ms_caption;
}

// A club competition's history: 25 seasons fit, the 26th brings the
// scroll bar with one step.
TEST_F(CompetitionScreenCareer, HistoryScrollsFromTwentySixSeasons)
{
    CCompetition& c = getCompetition(getCompetitionIndex(1));
    Restore<CCompetition> restore(c);
    c.mi_newsCompo = 1;
    c.mvo_history.clear();
    // Twenty-five seasons from 375 down to 351.
    for (int k = 0; k < 25; ++k)
        c.mvo_history.push_back({375 - k, 1, 1001, 1002});
    enter(1);
    click(g_competitionHistoryButton);
    ASSERT_EQ(kCompViewHistory, g_competitionView);
    EXPECT_FALSE(g_competitionScrollBar->mb_visible);
    // Twenty-five texts in the season column from y 192.
    EXPECT_EQ(25u, column(list(), 200, 192).size());
    competitionScreen_leave();
    // A 26th season is added after leaving, so the next entry lays out the longer list: maximum 26
    // - 25 = 1.
    c.mvo_history.push_back({350, 1, 1001, 1002});
    enter(1);
    click(g_competitionHistoryButton);
    EXPECT_TRUE(g_competitionScrollBar->mb_visible);
    EXPECT_EQ(1, g_competitionScrollBar->mi_maximum);
    // Still 25 lines drawn; the 26th season is reached by scrolling.
    EXPECT_EQ(25u, column(list(), 200, 192).size());
}

// The history list follows its scroll bar: after two wheel notches down
// the 25 lines run from the third season on.
TEST_F(CompetitionScreenCareer, HistoryRowsFollowTheWheel)
{
    CCompetition& c = getCompetition(getCompetitionIndex(1));
    Restore<CCompetition> restore(c);
    // Thirty distinct clubs, one champion per season.
    const std::vector<int32_t> clubs = firstClubs(30);
    ASSERT_EQ(30u, clubs.size());
    c.mi_newsCompo = 1;
    c.mvo_history.clear();
    // Seasons 375 down to 346; season k's champion is clubs[k], with no runner-up.
    for (int k = 0; k < 30; ++k)
        c.mvo_history.push_back({375 - k, 1, clubs[static_cast<size_t>(k)], 0});
    enter(1);
    click(g_competitionHistoryButton);
    ASSERT_EQ(kCompViewHistory, g_competitionView);
    ASSERT_TRUE(g_competitionScrollBar->mb_visible);
    // Two update passes with the wheel at -1 make two notches.
    m_window->mi_wheel = -1;
    competitionScreen_update();
    competitionScreen_update();
    m_window->mi_wheel = 0;
    ASSERT_EQ(2, g_competitionScrollBar->mi_value);
    EXPECT_EQ(clubName(clubs[2]), textAtOr(list(), 400, 192));
    EXPECT_EQ(clubName(clubs[26]), textAtOr(list(), 400, 192 + 20 * 24));
}

// A ranking table's series list shows 25 series at most, one band each.
TEST_F(CompetitionScreenCareer, SeriesListShowsTwentyFiveRows)
{
    Restore<std::vector<CSeries>> series(db_series);
    Restore<int32_t> kind(g_competitionSeriesKind);
    CSeries s;
    s.mi_id = 990;
    s.mi_side1 = 1;
    s.mi_side2 = 2;
    // Series 990 between countries 1 and 2, so a list repeating its id can be drawn.
    db_series.push_back(s);
    enter(501);
    click(g_competitionResultsButton);
    ASSERT_EQ(kCompViewSeries, g_competitionView);
    // Twenty-seven copies of one id, set after the Results click, so only the draw sees them.
    g_competitionSeriesIds.assign(27, 990);
    competitionScreen_draw();
    // Twenty-five status texts at x 700, one per line drawn.
    EXPECT_EQ(25u, column(list(), 700, 190).size());
    int bands = 0;
    for (const CDrawRectItem& r : list().shapes())
        bands += r.isPanel == 1 && r.x1 == 182 && r.x2 == 989 && r.y2 == r.y1 + 19;
    EXPECT_EQ(25, bands);
}

// The player statistics view: for every statistic its headings and one
// row's cells, each at its column with its alignment and colour.
TEST_F(CompetitionScreenCareer, PlayerStatsColumnsOfEveryStatistic)
{
    enter(kWorldTwenty);
    click(g_competitionPlayerStatsButton);
    ASSERT_EQ(kCompViewPlayerStats, g_competitionView);
    const CCompetition& c = getCompetition(getCompetitionIndex(kWorldTwenty));
    // Formats 4 and 6 count four- and five-wicket hauls.
    const bool fourHauls = c.mi_format == 4 || c.mi_format == 6;
    // A single made-up row with known counts. Runs and wickets are set per case, because each
    // statistic reads them differently.
    CPlayerStatsRow row;
    row.mi_player = 0;
    row.mi_team = 1;
    row.mi_matches = 7;
    row.mi_innings = 9;
    row.mi_notOuts = 1;
    row.mi_highScore = 120;
    row.mb_highScoreNotOut = 1;
    row.mi_balls = 320;
    row.mi_fifties = 2;
    row.mi_hundreds = 3;
    row.mi_maidens = 4;
    row.mi_runsConceded = 300;
    row.mi_bestWickets = 5;
    row.mi_bestRuns = 40;
    row.mi_fiveWickets = 8;
    row.mi_tenWickets = 5;
    row.mi_fours = 6;
    struct Cell {
        int x;
        std::string text;
        int alignment;
        int colour;
    };
    const int L = ALIGN_LEFT;
    const int R = ALIGN_RIGHT;
    const int C = ALIGN_CENTRE;
    // Batting headings, all right-aligned in colour 4.
    const std::vector<Cell> batting = {{600, "M", R, 4},    {650, "I", R, 4},  {700, "NO", R, 4}, {750, "Runs", R, 4},
                                       {800, "HS", R, 4},   {850, "Ave", R, 4}, {900, "100", R, 4}, {950, "50", R, 4}};
    // With runs 400 the average is 400 / (9 innings - 1 not out) = 50.00, and 400 runs off 320
    // balls is 125.00 per hundred balls. A high score of 120 with the not-out flag shows "120*".
    const std::vector<Cell> battingRow = {{600, "7", R, 2},       {650, "9", R, 2},      {700, "1", R, 2},
                                          {750, "400", R, 2},     {800, "120*", R, 2},   {850, "50.00", R, 7},
                                          {900, "125.00", R, 7},  {940, "3", R, 2},      {980, "2", R, 2}};
    // 320 balls are 53 overs and 2 balls, "53.2". 300 runs for 12 wickets average 25.00, and the
    // best is 5/40. In formats 4 and 6 the haul columns read 6 and 8; otherwise 8 and 5, the five-
    // and ten-wicket counts set above. The only field set to 6 is mi_fours.
    const std::vector<Cell> bowlingRow = {{570, "53.2", R, 2},  {650, "4", R, 2},  {700, "300", R, 2},
                                          {750, "12", R, 2},    {800, "5/40", R, 2}, {865, "25.00", R, 7},
                                          {900, fourHauls ? "6" : "8", R, 2}, {950, fourHauls ? "8" : "5", R, 2}};
    // For the single-performance lists (items 1 to 5) runs hold the performance and wickets its
    // companion. For item 1 that is a not-out flag (1 gives "104*"), for item 2 the wickets
    // ("6/23"), and for item 5 the fours, with sixes as the rest: 10 - 7 = 3.
    const struct {
        int item;
        int32_t runs, wickets;  // performance and companion, or aggregates
        std::vector<Cell> heads, cells;
    } cases[] = {
        {1, 104, 1, {{520, "Match", L, 4}, {780, "Date", L, 4}, {960, "Score", R, 4}}, {{960, "104*", R, 2}}},
        {1, 104, 0, {}, {{960, "104", R, 2}}},
        {2, 23, 6, {{780, "Date", L, 4}, {960, "Figures", R, 4}}, {{960, "6/23", R, 2}}},
        {3, 9, 0, {{960, "4's", R, 4}}, {{960, "9", R, 2}}},
        {4, 5, 0, {{960, "6's", R, 4}}, {{960, "5", R, 2}}},
        {5, 10, 7, {{710, "Date", L, 4}, {850, "4's", C, 4}, {900, "6's", C, 4}, {960, "Total", R, 4}},
         {{850, "7", R, 2}, {900, "3", R, 2}, {960, "10", R, 2}}},
        {7, 400, 12, batting, battingRow},
        {9, 400, 12, batting, battingRow},
        {8, 400, 12, {{570, "O", R, 4}, {650, "M", R, 4}, {700, "R", R, 4}, {750, "W", R, 4}, {800, "BB", R, 4},
                      {850, "Ave", R, 4}, {900, fourHauls ? "4w" : "5w", R, 4}, {950, fourHauls ? "5w" : "10w", R, 4}},
         bowlingRow},
        {10, 400, 12, {{865, "Ave", R, 4}}, bowlingRow},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.item);
        // The list is picked first and the row replaced afterwards, because the pick refills
        // g_competitionPlayerRows.
        pick(g_competitionPlayerStatList, k.item);
        CPlayerStatsRow r = row;
        r.mi_runs = k.runs;
        r.mi_wickets = k.wickets;
        // Exactly one row, so only the first line and its band are drawn.
        g_competitionPlayerRows.assign(1, r);
        competitionScreen_draw();
        EXPECT_EQ("Player", textAtOr(list(), 205, 195));
        EXPECT_EQ("Team", textAtOr(list(), 380, 195));
        // Headings at y 195 in font 4, cells at y 220 in font 1.
        for (const auto& [cells, y] : {std::make_pair(&k.heads, 195), std::make_pair(&k.cells, 220)})
            for (const Cell& cell : *cells) {
                const CDrawTextItem* t = textAt(list(), cell.x, y);
                ASSERT_NE(nullptr, t) << cell.text << " at " << cell.x << "," << y;
                EXPECT_EQ(cell.text, t->text) << cell.x << "," << y;
                EXPECT_EQ(cell.alignment, t->alignment) << cell.text;
                EXPECT_EQ(cell.colour, t->colour) << cell.text;
                EXPECT_EQ(y == 195 ? 4 : 1, t->font) << cell.text;
            }
        expectDrawn(list(), {{205, 195, kLeftText, 4, 4, "Player"}, {380, 195, kLeftText, 4, 4, "Team"},
                             {380, 220, kLeftText, 2, 1, r.teamName()}});
        // The underline at y 214 to 216 and the band of the single row from 220 to 239.
        expectShapes(list(), {{0, 183, 214, 1009, 216, 2}, {1, 182, 220, 984, 239, 0}});
        // The match title at x 520 and the date at x 780 (710 for item 5) are drawn only for the
        // single-performance lists.
        if (k.item <= 5)
            expectDrawn(list(), {{520, 220, kLeftText, 2, 1, r.matchTitle()},
                                 {k.item == 5 ? 710 : 780, 220, kLeftText, 2, 1, r.matchDate()}});
    }
    // With no rows the empty sentence is drawn on a 22-high band.
    g_competitionPlayerRows.clear();
    competitionScreen_draw();
    EXPECT_EQ("No statistics available", textAtOr(list(), 200, 220));
    int bands = 0;
    for (const CDrawRectItem& b : list().shapes())
        bands += b.isPanel == 1 && b.x1 == 182 && b.y1 == 220 && b.x2 == 1009 && b.y2 == 242;
    EXPECT_EQ(1, bands);
    // Back on item 1, because the chosen statistic persists across entries and later tests expect
    // the first one.
    pick(g_competitionPlayerStatList, 1);
}

// The season buttons of the future series: Previous off on the current
// season, Next off on the last season; Current goes back, Next on again.
TEST_F(CompetitionScreenCareer, FutureSeriesSeasonButtons)
{
    Restore<int32_t> season(g_competitionSeason);
    const int32_t current = s_game.mo_date.mi_season;
    // The last season in the database, where Next stops.
    const int32_t last = db_seasons.back().mi_id;
    ASSERT_LT(current, last);
    enter(501);
    click(g_competitionFixturesButton);
    ASSERT_EQ(kCompViewFutureSeries, g_competitionView);
    EXPECT_EQ(current, g_competitionSeason);
    for (CButton* b : {g_competitionPreviousSeasonButton, g_competitionNextSeasonButton,
                       g_competitionCurrentSeasonButton})
        EXPECT_TRUE(b->mb_visible) << b->ms_caption;
    // Previous is disabled on the current season and Next is enabled.
    EXPECT_TRUE(g_competitionPreviousSeasonButton->mb_disabled);
    EXPECT_FALSE(g_competitionNextSeasonButton->mb_disabled);
    // Clicks Next until the last season. The bound of a thousand clicks stops the loop if Next
    // stops moving.
    for (int k = 0; k < 1000 && g_competitionSeason < last; ++k)
        click(g_competitionNextSeasonButton);
    EXPECT_EQ(last, g_competitionSeason);
    EXPECT_TRUE(g_competitionNextSeasonButton->mb_disabled);
    EXPECT_FALSE(g_competitionPreviousSeasonButton->mb_disabled);
    // Current returns to the game's season and sets the two buttons back.
    click(g_competitionCurrentSeasonButton);
    EXPECT_EQ(current, g_competitionSeason);
    EXPECT_TRUE(g_competitionPreviousSeasonButton->mb_disabled);
    EXPECT_FALSE(g_competitionNextSeasonButton->mb_disabled);

    // A season without tours says so on a band under the headings.
    Restore<std::vector<CTour>> tours(db_tours);
    db_tours.clear();
    // Clicking Current builds the list again for a season with no tours.
    click(g_competitionCurrentSeasonButton);
    ASSERT_TRUE(g_competitionFutureTours.empty());
    EXPECT_EQ("No fixtures to show", textAtOr(list(), 350, 190));
    int bands = 0;
    for (const CDrawRectItem& r : list().shapes())
        bands += r.isPanel == 1 && r.x1 == 182 && r.y1 == 190 && r.x2 == 989 && r.y2 == 212;
    EXPECT_EQ(1, bands);
}

// The history and fixtures views of a club competition: their headings,
// the underline, and the band of an empty list.
TEST_F(CompetitionScreenCareer, HistoryAndFixturesHeadingsAndEmptyLists)
{
    CCompetition& c = getCompetition(getCompetitionIndex(1));
    Restore<CCompetition> restore(c);
    c.mi_newsCompo = 1;
    c.mvo_history.clear();
    enter(1);
    click(g_competitionHistoryButton);
    ASSERT_EQ(kCompViewHistory, g_competitionView);
    // Counts rectangles by kind and corners, whatever their colour.
    auto rectAt = [this](int isPanel, int x1, int y1, int x2, int y2) {
        int n = 0;
        for (const CDrawRectItem& r : list().shapes())
            n += r.isPanel == isPanel && r.x1 == x1 && r.y1 == y1 && r.x2 == x2 && r.y2 == y2;
        return n;
    };
    const struct {
        int x;
        const char* text;
    } history[] = {{200, "Season"}, {400, "Winner"}, {650, "Runner-up"}};
    for (const auto& h : history)
        EXPECT_EQ(h.text, textAtOr(list(), h.x, 165));
    // The history underline at y 188 to 190 and the empty band from 190 to 212.
    EXPECT_EQ(1, rectAt(0, 183, 188, 1009, 190));
    EXPECT_EQ(1, rectAt(1, 183, 190, 1009, 212));
    EXPECT_EQ("No history is currently available", textAtOr(list(), 200, 192));

    // The fixtures view is switched to by hand and laid out without a click.
    g_competitionView = kCompViewFixtures;
    layoutCompetitionView();
    const struct {
        int x;
        const char* text;
    } fixtures[] = {{200, "Date"}, {325, "Teams"}, {680, "Venue / Result"}};
    for (const auto& f : fixtures)
        EXPECT_EQ(f.text, textAtOr(list(), f.x, 165));
    // The fixtures underline sits two pixels higher than the history's, at 186 to 188.
    EXPECT_EQ(1, rectAt(0, 183, 186, 1009, 188));
    // Either branch has its own band: a 22-high empty band, or the first line's 19-high band
    // ending at x 986.
    if (g_competitionMatchRows.empty()) {
        EXPECT_EQ(1, rectAt(1, 183, 190, 1009, 212));
        EXPECT_EQ("No fixtures available", textAtOr(list(), 200, 190));
    } else {
        EXPECT_EQ(1, rectAt(1, 183, 190, 986, 209));
    }
}

// An international competition in status 1 keeps the spots of its match
// rows (only a club competition in that state loses them).
TEST_F(CompetitionScreenCareer, FixtureSpotsOfAnInternationalCompetitionInStatusOne)
{
    CCompetition& c = getCompetition(getCompetitionIndex(kWorldTwenty));
    ASSERT_EQ(kWorldTwenty, c.mi_id);
    Restore<CCompetition> restore(c);
    // Status 1 on an international competition, the state where a club competition shows no spots.
    c.mi_status = 1;
    enter(kWorldTwenty);
    click(g_competitionFixturesButton);
    ASSERT_EQ(kCompViewFixtures, g_competitionView);
    ASSERT_FALSE(g_competitionMatchRows.empty());
    EXPECT_TRUE(g_competitionRowSpots[0]->mb_visible);
}

// Every heading, cell, band and bar of a club league table, in the one-day
// layout and in the multi-day layout under each points scheme: place,
// alignment, colour and font of each item.
TEST_F(CompetitionScreenCareer, LeagueTableEveryItemOfEachLayout)
{
    CCompetition& c = getCompetition(getCompetitionIndex(1));
    Restore<CCompetition> restore(c);
    Restore<int32_t> coachClub(db_coaches[0].mi_club);
    // Three clubs make a table that fits on one page.
    const std::vector<int32_t> clubs = firstClubs(3);
    ASSERT_EQ(3u, clubs.size());
    // clubs[1] is the user's club, drawn in colour 7 in the second row.
    db_coaches[0].mi_club = clubs[1];
    c.mi_status = 2;
    c.mi_kind = 1;
    c.mi_knockoutStage = 0;
    c.mi_teamCount = 3;
    c.mi_promotionPlaces = 1;
    c.mi_relegationPlaces = 1;
    c.mvo_standings.clear();
    for (int k = 0; k < 3; ++k) {
        c.mai_teams[k] = clubs[static_cast<size_t>(k)];
        CStandingsRow r(clubs[static_cast<size_t>(k)], 1);
        // Played is 8 for club 0 (6 + 0 + 0 + 2), 10 for club 1 (5 + 1 + 1 + 3) and 10 for club 2
        // (4 + 2 + 0 + 4).
        r.mi_won = 6 - k;
        r.mi_drawn = k;
        r.mi_tied = k == 1 ? 1 : 0;
        r.mi_lost = 2 + k;
        r.mi_battingBonus = 375 + 100 * k;
        r.mi_bowlingBonus = 20 + k;
        // Points 1250, 1150, 1050 keep the stored order as the table order.
        r.mi_points = 1250 - 100 * k;
        // Run rates 7.5 against 6.0, 6.0 against 6.0 and 6.0 against 7.5.
        r.mi_runsFor = k == 2 ? 240 : 300;
        r.mi_ballsFaced = k == 2 ? 240 : (k == 0 ? 240 : 300);
        r.mi_runsAgainst = k == 2 ? 300 : 240;
        r.mi_ballsBowled = 240;
        r.mi_wicketsLost = 10 + k;
        r.mi_wicketsTaken = 12 - k;
        c.mvo_standings.push_back(r);
    }
    // Six times runs over balls: club 0 has 300 / 240 * 6 = 7.5 for and 240 / 240 * 6 = 6.0
    // against, giving 1.500.
    const char* nrr[3] = {"1.500", "0.000", "-1.500"};

    struct Layout {
        int format, scheme;
        std::vector<std::pair<int, const char*>> heads;  // centred headings after Team
    };
    // Format 7 is the one-day layout and the others are multi-day. The points scheme, 0 to 5,
    // chooses the columns after L.
    const Layout layouts[] = {
        {7, 0, {{530, "P"}, {590, "W"}, {650, "L"}, {710, "NR"}, {770, "T"}, {830, "Bon"}, {890, "Pts"}, {950, "NRR"}}},
        {1, 0, {{530, "P"}, {590, "W"}, {650, "D"}, {710, "T"}, {770, "L"}, {950, "Pts"}}},
        {3, 1, {{530, "P"}, {590, "W"}, {650, "D"}, {710, "T"}, {770, "L"}, {830, "Bat"}, {890, "Bowl"}, {950, "Pts"}}},
        {5, 5, {{530, "P"}, {590, "W"}, {650, "D"}, {710, "T"}, {770, "L"}, {830, "Bat"}, {890, "Bowl"}, {950, "Pts"}}},
        {1, 2, {{530, "P"}, {590, "W"}, {650, "D"}, {710, "T"}, {770, "L"}, {830, "Quo"}, {950, "Pts"}}},
        {1, 3, {{530, "P"}, {590, "W"}, {650, "D"}, {710, "T"}, {770, "L"}, {830, "Q-Dif"}, {950, "Pts"}}},
        {1, 4, {{530, "P"}, {590, "W"}, {650, "D"}, {710, "T"}, {770, "L"}, {830, "NetRR"}, {950, "Pts"}}},
    };
    enter(1);
    ASSERT_EQ(kCompViewStandings, g_competitionView);
    for (const Layout& layout : layouts) {
        SCOPED_TRACE("format " + std::to_string(layout.format) + " scheme " + std::to_string(layout.scheme));
        // The same entry is redrawn for each layout after setting format and scheme.
        c.mi_format = layout.format;
        c.mi_pointsSystem = layout.scheme;
        competitionScreen_draw();
        const bool multiDay = layout.format != 7;
        // Pos at x 196 and Team at 235 on the heading line y 166.
        std::vector<Drawn> expected = {{196, 166, kLeftText, 4, 4, "Pos"}, {235, 166, kLeftText, 4, 4, "Team"}};
        for (const auto& [x, head] : layout.heads)
            expected.push_back({x, 166, kCentredText, 4, 4, head});
        int headings = 0;
        // Every text at y 166 counts as a heading, so an extra heading fails too.
        for (const CDrawTextItem& t : list().texts())
            headings += t.y == 166;
        EXPECT_EQ(static_cast<int>(expected.size()), headings);

        // The underline in colour 2. The promotion bar (colour 18) is at 228, above row 1, and the
        // relegation bar (colour 14) at 268, above row 2, for one place each out of three.
        std::vector<Shape> shapes = {{0, 182, 188, 1009, 190, 2}, {0, 182, 228, 1009, 230, 18},
                                     {0, 182, 268, 1009, 270, 14}};
        for (int i = 0; i < 3; ++i) {
            const CStandingsRow& r = c.mvo_standings[static_cast<size_t>(i)];
            const int y = 197 + 40 * i;
            // Each row's band runs from y - 7 to y + 32.
            shapes.push_back({1, 182, y - 7, 1009, y + 32, 0});
            expected.push_back({200, y, kLeftText, 2, 1, std::to_string(i + 1)});
            expected.push_back({235, y, kLeftText, i == 1 ? 7 : 2, 1, clubName(clubs[static_cast<size_t>(i)])});
            const int played = r.mi_won + r.mi_drawn + r.mi_tied + r.mi_lost;
            auto cell = [&](int x, const std::string& s, int colour = 2) {
                expected.push_back({x, y, kCentredText, colour, 1, s});
            };
            cell(530, std::to_string(played));
            cell(590, std::to_string(r.mi_won));
            if (!multiDay) {
                cell(650, std::to_string(r.mi_lost));
                cell(710, std::to_string(r.mi_drawn));
                cell(770, std::to_string(r.mi_tied));
                cell(830, std::to_string(r.mi_battingBonus + r.mi_bowlingBonus));
                cell(890, std::to_string(r.mi_points), 7);
                cell(950, nrr[i]);
                continue;
            }
            cell(650, std::to_string(r.mi_drawn));
            cell(710, std::to_string(r.mi_tied));
            cell(770, std::to_string(r.mi_lost));
            char buffer[32];
            CStandingsRow copy = r;
            switch (layout.scheme) {
            case 1:
                cell(830, std::to_string(r.mi_battingBonus));
                cell(890, std::to_string(r.mi_bowlingBonus));
                break;
            case 5:
                // Scheme 5 shows the batting bonus in hundredths: 375 + 100i reads 3.75, 4.75 and
                // 5.75.
                std::snprintf(buffer, sizeof buffer, "%d.75", 3 + i);
                cell(830, buffer);
                cell(890, std::to_string(r.mi_bowlingBonus));
                break;
            case 2:
                // Schemes 2, 3 and 4 print their ratio, difference or net run rate with %2.1f.
                std::snprintf(buffer, sizeof buffer, "%2.1f", static_cast<double>(r.runsPerWicketRatio()));
                cell(830, buffer);
                break;
            case 3:
                std::snprintf(buffer, sizeof buffer, "%2.1f", static_cast<double>(r.runsPerWicketDifference()));
                cell(830, buffer);
                break;
            case 4:
                // The net run rate is computed on a copy, which leaves the stored row untouched.
                std::snprintf(buffer, sizeof buffer, "%2.1f", static_cast<double>(copy.computeNetRunRate()));
                cell(830, buffer);
                break;
            default: break;
            }
            // Scheme 5 keeps points in hundredths: 1250 shows 12.50.
            cell(950, layout.scheme == 5 ? std::to_string(12 - i) + ".50" : std::to_string(r.mi_points), 7);
        }
        expectDrawn(list(), expected);
        expectShapes(list(), shapes);
    }
}

namespace {

// Three rows of a tournament table in points order with net run rates of
// +1.5, 0 and -1.5 (from their runs and balls as well as stored).
std::vector<CStandingsRow> threeTournamentRows(int32_t competition)
{
    std::vector<CStandingsRow> rows;
    for (int k = 0; k < 3; ++k) {
        // Team ids 1 to 3 in the given competition, in points order 30, 20, 10.
        CStandingsRow r(1 + k, competition);
        r.mi_won = 4 - k;
        r.mi_drawn = k;
        r.mi_tied = k == 1 ? 1 : 0;
        r.mi_lost = 1 + k;
        r.mi_battingBonus = 5 + k;
        r.mi_bowlingBonus = 10 + k;
        r.mi_points = 30 - 10 * k;
        // From runs and balls: team 1 has 300/240 for and 240/240 against (7.5 and 6.0), team 2
        // has 300/300 and 240/240, team 3 has 240/240 and 300/240. These match the stored rates.
        r.mi_runsFor = k == 2 ? 240 : 300;
        r.mi_ballsFaced = k == 1 ? 300 : 240;
        r.mi_runsAgainst = k == 2 ? 300 : 240;
        r.mi_ballsBowled = 240;
        r.mf_netRunRate = k == 0 ? 1.5f : k == 1 ? 0.0f : -1.5f;
        rows.push_back(r);
    }
    return rows;
}

} // namespace

// The tournament tables whole: the heading and host line, a first-stage
// group in the one-day and the multi-day layouts (with and without bonus
// columns), a second-stage group, an empty second-stage group and the
// overall table; every item's place, alignment, colour and font.
TEST_F(CompetitionScreenCareer, TournamentTablesEveryItem)
{
    CTournament& t = getTournament(getTournamentIndex(kWorldTwenty));
    Restore<CTournament> restoreTournament(t);
    CCompetition& c = getCompetition(getCompetitionIndex(kWorldTwenty));
    Restore<CCompetition> restoreCompetition(c);
    ASSERT_FALSE(t.mvo_firstStage.empty());
    ASSERT_FALSE(t.mvo_secondStage.empty());
    const std::vector<CStandingsRow> rows = threeTournamentRows(kWorldTwenty);
    // The same three rows in the first-stage group, the second-stage group and the overall table.
    t.mvo_firstStage[0].mvo_rows = rows;
    t.mvo_secondStage[0].mvo_rows = rows;
    t.mvo_overallTable = rows;
    // Host country 2 gives the line "In" and the country's name.
    t.mi_host = 2;
    // Two promotion places and one relegation place out of three rows.
    c.mi_promotionPlaces = 2;
    c.mi_relegationPlaces = 1;
    enter(kWorldTwenty);
    g_competitionGroup = 0;
    // Signed texts in the one-day tables: +1.500, +0.000 and -1.500.
    const char* nrr[3] = {"+1.500", "+0.000", "-1.500"};

    // Heading and host, whatever the table.
    g_competitionStage = 1;
    c.mi_format = 8;
    competitionScreen_draw();
    // The title in font 2 at y 15 and the host line in font 1 at y 53.
    expectDrawn(list(), {{512, 15, kCentredText, 2, 2, std::string(c.ms_name) + " " + std::to_string(t.mi_year)},
                         {512, 53, kCentredText, 2, 1, std::string("In ") + countryName(2)}});
    // Without a host, no host line.
    t.mi_host = -1;
    competitionScreen_draw();
    // With host -1 nothing is drawn at the host line.
    EXPECT_EQ("<none>", textAtOr(list(), 512, 53));
    t.mi_host = 2;

    struct Table {
        const char* name;
        int stage, format, scheme;
        const char* caption;
        int captionX;
        std::vector<std::pair<int, const char*>> heads;  // right-aligned number headings
        Shape mark;
    };
    // One-day headings from P to NRR, right-aligned on y 190.
    const std::vector<std::pair<int, const char*>> oneDay = {{490, "P"}, {540, "W"}, {590, "L"},   {640, "NR"},
                                                             {690, "T"}, {740, "Bon"}, {810, "Pts"}, {880, "NRR"}};
    // Each table's caption, its heading columns and the mark expected under its second row.
    const Table tables[] = {
        {"first stage, one-day", 1, 8, 0, "Group Stage", 230, oneDay,
         {0, 182, 290, 1014, 291, 2}},
        {"first stage, multi-day", 1, 1, 0, "Group Stage", 230,
         {{490, "P"}, {540, "W"}, {590, "D"}, {640, "T"}, {690, "L"}, {810, "Pts"}},
         {0, 182, 290, 1014, 291, 2}},
        {"first stage, multi-day with bonus", 1, 3, 1, "Group Stage", 230,
         {{490, "P"}, {540, "W"}, {590, "D"}, {640, "T"}, {690, "L"}, {760, "Bat"}, {830, "Bowl"}, {930, "Pts"}},
         {0, 182, 290, 1014, 291, 2}},
        {"second stage", 8, 8, 0, "Second Group Stage", 200, oneDay,
         {0, 182, 290, 1014, 291, 2}},
    };
    for (const Table& table : tables) {
        SCOPED_TRACE(table.name);
        g_competitionStage = table.stage;
        c.mi_format = table.format;
        c.mi_pointsSystem = table.scheme;
        competitionScreen_draw();
        std::vector<Drawn> expected = {{table.captionX, 160, kLeftText, 7, 1, table.caption},
                                       {200, 190, kLeftText, 4, 4, "Pos"},
                                       {290, 190, kLeftText, 4, 4, "Team"}};
        for (const auto& [x, head] : table.heads)
            expected.push_back({x, 190, kRightText, 4, 4, head});
        int headings = 0;
        for (const CDrawTextItem& t190 : list().texts())
            headings += t190.y == 190;
        // Pos and Team plus the number headings, and no other text at y 190.
        EXPECT_EQ(static_cast<int>(table.heads.size()) + 2, headings);
        std::vector<Shape> shapes = {{0, 182, 208, 1014, 210, 2}};
        // First stage: a mark under the promotion places and one over the
        // relegation places (2 and 1 of 3: both under the second row).
        // Second stage: under the second row always.
        EXPECT_EQ(table.stage == 1 ? 2 : 1, countShape(list(), table.mark));
        const bool multiDay = table.format != 8;
        // Points move to x 930 in a multi-day layout with bonus columns, and stay at 810
        // otherwise.
        const int ptsX = table.scheme > 0 && multiDay ? 930 : 810;
        for (int i = 0; i < 3; ++i) {
            const CStandingsRow& r = rows[static_cast<size_t>(i)];
            const int y = 220 + 40 * i;
            // Each row's band runs from y - 12 to y + 27.
            shapes.push_back({1, 182, y - 12, 1014, y + 27, 0});
            expected.push_back({200, y, kLeftText, 2, 1, std::to_string(i + 1)});
            // Team 1 is the user's side and is yellow.
            expected.push_back({290, y, kLeftText, i == 0 ? 7 : 2, 1, countryName(1 + i)});
            auto cell = [&](int x, const std::string& s, int colour = 2) {
                expected.push_back({x, y, kRightText, colour, 1, s});
            };
            cell(490, std::to_string(r.mi_won + r.mi_drawn + r.mi_tied + r.mi_lost));
            cell(540, std::to_string(r.mi_won));
            if (!multiDay) {
                cell(590, std::to_string(r.mi_lost));
                cell(640, std::to_string(r.mi_drawn));
                cell(690, std::to_string(r.mi_tied));
                cell(740, std::to_string(r.mi_battingBonus + r.mi_bowlingBonus));
                cell(880, nrr[i]);
            } else {
                cell(590, std::to_string(r.mi_drawn));
                cell(640, std::to_string(r.mi_tied));
                cell(690, std::to_string(r.mi_lost));
                if (table.scheme > 0) {
                    cell(760, std::to_string(r.mi_battingBonus));
                    cell(830, std::to_string(r.mi_bowlingBonus));
                }
                // Multi-day layouts have no net run rate column.
                EXPECT_EQ("<none>", textAtOr(list(), 880, y));
            }
            cell(ptsX, std::to_string(r.mi_points), 7);
        }
        expectDrawn(list(), expected);
        expectShapes(list(), shapes);
    }

    // A first stage drawn without promotion or relegation places has no
    // marks; a format the first stage does not know shows no table.
    g_competitionStage = 1;
    c.mi_format = 8;
    c.mi_promotionPlaces = 0;
    c.mi_relegationPlaces = 0;
    competitionScreen_draw();
    // No mark under the second row or the third.
    EXPECT_EQ(0, countShape(list(), {0, 182, 290, 1014, 291, 2}));
    EXPECT_EQ(0, countShape(list(), {0, 182, 330, 1014, 331, 2}));
    // Format 6 draws no table, so there is no Pos heading.
    c.mi_format = 6;
    competitionScreen_draw();
    EXPECT_EQ(nullptr, findText(list(), "Pos"));
    // Every format: the multi-day ones (1, 3, 5) without the run-rate
    // column, the one-day ones (2, 4, 7, 8, 9) with it, the rest no table.
    c.mi_pointsSystem = 0;
    // Formats 0 to 10: 1, 3 and 5 multi-day; 2, 4, 7, 8 and 9 one-day; 0, 6 and 10 no table.
    for (int32_t format = 0; format <= 10; ++format) {
        SCOPED_TRACE(format);
        c.mi_format = format;
        competitionScreen_draw();
        const bool multiDay = format == 1 || format == 3 || format == 5;
        const bool oneDayTable = format == 2 || format == 4 || format == 7 || format == 8 || format == 9;
        EXPECT_EQ(multiDay || oneDayTable, findText(list(), "Pos") != nullptr);
        EXPECT_EQ(oneDayTable, textAtOr(list(), 880, 190) == "NRR");
        EXPECT_EQ(multiDay || oneDayTable ? "Pts" : "<none>", textAtOr(list(), 810, 190));
    }
    // Back to format 6 for the cases below.
    c.mi_format = 6;

    // An empty second-stage group: the one line and nothing else.
    t.mvo_secondStage[0].mvo_rows.clear();
    g_competitionStage = 8;
    competitionScreen_draw();
    expectDrawn(list(), {{230, 170, kLeftText, 7, 1, "No data to show"}});
    EXPECT_EQ(nullptr, findText(list(), "Second Group Stage"));
    EXPECT_EQ(nullptr, findText(list(), "Pos"));
    EXPECT_EQ(0, countShape(list(), {0, 182, 290, 1014, 291, 2}));
    // A group either stage does not have: the second stage says so, the
    // first stage shows nothing.
    for (const int32_t group : {-1, static_cast<int32_t>(t.mvo_secondStage.size())}) {
        // Group -1 and a group one past the end are both out of range.
        SCOPED_TRACE(group);
        g_competitionGroup = group;
        g_competitionStage = 8;
        competitionScreen_draw();
        expectDrawn(list(), {{230, 170, kLeftText, 7, 1, "No data to show"}});
        EXPECT_EQ(nullptr, findText(list(), "Pos"));
    }
    for (const int32_t group : {-1, static_cast<int32_t>(t.mvo_firstStage.size())}) {
        SCOPED_TRACE(group);
        g_competitionGroup = group;
        g_competitionStage = 1;
        c.mi_format = 8;
        competitionScreen_draw();
        EXPECT_EQ(nullptr, findText(list(), "Pos"));
        EXPECT_EQ(nullptr, findText(list(), "No data to show"));
    }
    // Format 6 and group 0 again before the overall table.
    c.mi_format = 6;
    g_competitionGroup = 0;

    // The overall table: headings right-aligned, numbers centred under them.
    g_competitionStage = 3;
    competitionScreen_draw();
    std::vector<Drawn> expected = {{230, 160, kLeftText, 7, 1, "Super Eight Stage"},
                                   {230, 190, kLeftText, 4, 4, "Pos"},
                                   {320, 190, kLeftText, 4, 4, "Team"}};
    for (const auto& [x, head] : oneDay)
        expected.push_back({x, 190, kRightText, 4, 4, head});
    // The overall underline, and a closing line at 369 to 370. Bands and marks start at x 212
    // here.
    std::vector<Shape> shapes = {{0, 212, 208, 1014, 210, 2}, {0, 212, 369, 1014, 370, 2}};
    for (int i = 0; i < 3; ++i) {
        const CStandingsRow& r = rows[static_cast<size_t>(i)];
        const int y = 220 + 40 * i;
        // Each row's band runs from y - 10 to y + 29.
        shapes.push_back({1, 212, y - 10, 1014, y + 29, 0});
        expected.push_back({230, y, kLeftText, 2, 1, std::to_string(i + 1)});
        expected.push_back({320, y, kLeftText, i == 0 ? 7 : 2, 1, countryName(1 + i)});
        // Played, W, L, NR (mi_drawn), T and the bonus sum, centred under the one-day headings.
        const int values[6] = {r.mi_won + r.mi_drawn + r.mi_tied + r.mi_lost, r.mi_won, r.mi_lost, r.mi_drawn,
                               r.mi_tied, r.mi_battingBonus + r.mi_bowlingBonus};
        for (int k = 0; k < 6; ++k)
            expected.push_back({oneDay[static_cast<size_t>(k)].first, y, kCentredText, 2, 1, std::to_string(values[k])});
        expected.push_back({810, y, kCentredText, 7, 1, std::to_string(r.mi_points)});
        expected.push_back({880, y, kCentredText, 2, 1, nrr[i]});
    }
    expectDrawn(list(), expected);
    expectShapes(list(), shapes);
}

namespace {

// The last match row between two sides, optionally of one round only.
const CStatsRow* lastRowBetween(int32_t a, int32_t b, int round = 0)
{
    // Walks the whole list and keeps the last row between the pair, in either home and away order.
    // For a pairing met twice, the later row in list order wins.
    const CStatsRow* found = nullptr;
    for (const CStatsRow& row : g_competitionMatchRows) {
        if (!((row.mi_home == a && row.mi_away == b) || (row.mi_home == b && row.mi_away == a)))
            continue;
        // With a round given, a row counts only if its fixture index is in range and that
        // fixture's round equals the one given. A bad index skips the row.
        if (round != 0 && (row.mi_fixture < 0 || row.mi_fixture >= static_cast<int32_t>(db_fixtures.size()) ||
                           db_fixtures[static_cast<size_t>(row.mi_fixture)].mi_round != round))
            continue;
        found = &row;
    }
    return found;
}

CMatch* archivedMatchOf(const CStatsRow& row)
{
    // Searches the archive for the row's match id and skips null entries; gives null when the
    // match is not archived.
    for (CMatch* m : db_archivedMatches)
        if (m != nullptr && m->mi_id == row.mi_matchId)
            return m;
    return nullptr;
}

// A side's one innings made a given score: runs and wickets on a clean card.
void setInnings(CMatch& m, int32_t side, int runs, int wickets)
{
    for (CInnings& in : m.mc_innings) {
        // Only the first started innings of the side is changed. A side with none leaves the match
        // untouched.
        if (!in.mb_started || in.mi_battingTeam != side)
            continue;
        for (CBattingRecord& line : in.mc_batting) {
            // Every stroke and dismissal is cleared. Then all runs go on the first batter's first
            // stroke and the first `wickets` batters are marked out: 9 and 2 make 9 for 2.
            std::fill(std::begin(line.mi_strokes), std::end(line.mi_strokes), 0);
            line.mi_dismissal = 0;
        }
        // Extras are cleared so the innings totals exactly the runs given.
        std::fill(std::begin(in.mi_extras), std::end(in.mi_extras), 0);
        in.mc_batting[0].mi_strokes[0] = runs;
        for (int k = 0; k < wickets; ++k)
            in.mc_batting[k].mi_dismissal = 1;
        return;
    }
}

} // namespace

// The overall table drawn in table order however the tournament holds it:
// the leader stored last comes first, and of two sides level on points the
// better net run rate goes above.
TEST_F(CompetitionScreenCareer, OverallTableInPointsThenRunRateOrder)
{
    CTournament& t = getTournament(getTournamentIndex(kWorldTwenty));
    Restore<CTournament> restore(t);
    std::vector<CStandingsRow> rows = threeTournamentRows(kWorldTwenty);
    // Teams 1 and 2 level on 30 points.
    rows[1].mi_points = rows[0].mi_points;
    // Stored last to first: team 3, team 2, team 1.
    t.mvo_overallTable = {rows[2], rows[1], rows[0]};
    // Stage 2 makes entry open on page 3, the overall table.
    t.mi_curstage = 2;
    enter(kWorldTwenty);
    ASSERT_EQ(3, g_competitionStage);
    ASSERT_EQ("Super Eight Stage", textAtOr(list(), 230, 160));
    for (int i = 0; i < 3; ++i) {
        const int y = 220 + 40 * i;
        // The expected order is team 1, then team 2 (equal points, net rate 1.5 above 0.0), then
        // team 3.
        EXPECT_EQ(std::to_string(i + 1), textAtOr(list(), 230, y));
        EXPECT_EQ(countryName(rows[static_cast<size_t>(i)].mi_team), textAtOr(list(), 320, y)) << i;
    }
}

// The tournament draw whole: captions, each tie's verb, ground, date,
// result sentence and named sides with their scores, in their places,
// colours and fonts; the first quarter-final tie's verb in the larger font.
TEST_F(CompetitionScreenCareer, TournamentDrawEveryItemOfEachTie)
{
    CTournament& t = getTournament(getTournamentIndex(kWorldTwenty));
    Restore<CTournament> restore(t);
    enter(kWorldTwenty);
    ASSERT_EQ(4, g_competitionStage);
    expectDrawn(list(), {{230, 180, kLeftText, 4, 4, "Semi Finals"}, {230, 310, kLeftText, 4, 4, "Final"}});
    // The three ties with the sides in slot order: left first, right second.
    const int32_t pairs[3][2] = {{t.mi_semiFinalists[0], t.mi_semiFinalists[1]},
                                 {t.mi_semiFinalists[2], t.mi_semiFinalists[3]},
                                 {t.mi_finalists[0], t.mi_finalists[1]}};
    const int tops[3] = {200, 250, 330};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // Semi-final ties look up a match of round -87 and the final one of round -90.
        const CStatsRow* row = lastRowBetween(pairs[k][0], pairs[k][1], k < 2 ? -87 : -90);
        ASSERT_NE(nullptr, row);
        const int y = tops[k];
        // When the stored home side is the second named side, the home and away score texts swap,
        // so each name keeps its own score.
        const bool swapped = row->mi_home == pairs[k][1];
        const std::string home = matchRowHomeScoreText(*row);
        const std::string away = matchRowAwayScoreText(*row);
        const std::string scoreA = swapped ? away : home;
        const std::string scoreB = swapped ? home : away;
        // Verb at x 450 in font 5, ground and date at x 880 in colour 8, the result sentence at
        // 230 in colour 7, 20 below.
        expectDrawn(list(), {{450, y, kLeftText, 2, 5, matchRowResultVerb(*row)},
                             {880, y, kLeftText, 8, 1, matchRowGroundPlaceText(*row)},
                             {880, y + 20, kLeftText, 8, 1, matchRowDateText(*row)},
                             {230, y + 20, kLeftText, 7, 1, matchRowResultText(*row)},
                             {270, y, kLeftText, pairs[k][0] == kUserSide ? 7 : 2, 1,
                              std::string(countryName(pairs[k][0])) + " (" + scoreA + ")"},
                             {630, y, kLeftText, pairs[k][1] == kUserSide ? 7 : 2, 1,
                              std::string(countryName(pairs[k][1])) + " (" + scoreB + ")"}});
    }
    // The winners line is in colour 7 when the champion is the user's side.
    const int32_t champion = t.mi_placings[0];
    expectDrawn(list(), {{612, 650, kCentredText, champion == kUserSide ? 7 : 2, 1,
                          std::string("Winners: ") + countryName(champion)}});

    // The semi-final pairs as quarter-finals: a quarter-final matches on the
    // sides alone, its verb stands at 490, large on the first tie only.
    for (int k = 0; k < 4; ++k) {
        // The semi-final pairs are copied into the first four quarter-final slots, and the other
        // four are cleared.
        t.mi_quarterFinalists[k] = t.mi_semiFinalists[k];
        t.mi_quarterFinalists[4 + k] = -1;
    }
    competitionScreen_draw();
    expectDrawn(list(), {{230, 160, kLeftText, 4, 4, "Quarter Finals"},
                         {230, 410, kLeftText, 4, 4, "Semi Finals"},
                         {230, 540, kLeftText, 4, 4, "Final"}});
    for (int k = 0; k < 2; ++k) {
        // No round filter, because a quarter-final matches on the sides alone.
        const CStatsRow* row = lastRowBetween(pairs[k][0], pairs[k][1]);
        ASSERT_NE(nullptr, row);
        // The quarter-final verbs stand at x 490, 50 apart.
        expectDrawn(list(), {{490, 200 + 50 * k, kLeftText, 2, k == 0 ? 1 : 5, matchRowResultVerb(*row)}});
    }
    // The third quarter-final tie at y 300 holds -1 sides and shows no verb.
    EXPECT_EQ("<none>", textAtOr(list(), 490, 300));
    // The verb leaves x 450 in the quarter-final layout.
    EXPECT_EQ("<none>", textAtOr(list(), 450, 200));
}

// Scores stand beside the names unless both sides' score texts are shorter
// than three characters: one side all out for three figures, or for a
// score like 9/2, is enough.
TEST_F(CompetitionScreenCareer, TournamentFinalScoresByTheirLength)
{
    CTournament& t = getTournament(getTournamentIndex(kWorldTwenty));
    enter(kWorldTwenty);
    ASSERT_EQ(4, g_competitionStage);
    const int32_t a = t.mi_finalists[0];
    const int32_t b = t.mi_finalists[1];
    const CStatsRow* row = lastRowBetween(a, b, -90);
    ASSERT_NE(nullptr, row);
    // The result sentence is longer than three characters, so the last check shows that it stays
    // whatever the scores are.
    ASSERT_GT(std::string(matchRowResultText(*row)).size(), 3u);
    CMatch* m = archivedMatchOf(*row);
    ASSERT_NE(nullptr, m);
    // The final's four innings are copied and put back at the end, because the cases rewrite its
    // scores.
    CInnings saved[4];
    std::copy(std::begin(m->mc_innings), std::end(m->mc_innings), saved);
    const int32_t home = row->mi_home;
    const int32_t away = row->mi_away;
    // A score of three characters or more on either side shows both scores. 150 against 87 does,
    // 9/2 against 8 does, and 87 against 99 (two characters each) shows the names alone.
    const struct {
        int homeRuns, homeWickets, awayRuns, awayWickets;
        const char *homeScore, *awayScore;
    } cases[] = {
        {150, 10, 87, 10, "150", "87"},   {87, 10, 150, 10, "87", "150"}, {9, 2, 8, 10, "9/2", "8"},
        {8, 10, 9, 2, "8", "9/2"},        {87, 10, 99, 10, nullptr, nullptr}, {150, 10, 151, 4, "150", "151/4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.homeRuns) + " against " + std::to_string(c.awayRuns));
        // Each side's single innings is set to the case's runs and wickets.
        setInnings(*m, home, c.homeRuns, c.homeWickets);
        setInnings(*m, away, c.awayRuns, c.awayWickets);
        competitionScreen_draw();
        auto shown = [&](int32_t side) {
            const char* score = side == home ? c.homeScore : c.awayScore;
            return score == nullptr ? std::string(countryName(side))
                                    : std::string(countryName(side)) + " (" + score + ")";
        };
        EXPECT_EQ(shown(a), textAtOr(list(), 270, 330));
        EXPECT_EQ(shown(b), textAtOr(list(), 630, 330));
        // The result sentence stands either way.
        EXPECT_EQ(matchRowResultText(*row), textAtOr(list(), 230, 350));
    }
    std::copy(std::begin(saved), std::end(saved), m->mc_innings);
}

// A tournament's semi-final and final ties show only a match of their own
// round: sides known for the last rounds who met in a group show no result
// there until they meet again. (A quarter-final matches on the sides alone.)
TEST_F(CompetitionScreenCareer, TournamentLastRoundsTieShowsOnlyAMatchOfItsRound)
{
    CTournament& t = getTournament(getTournamentIndex(kWorldTwenty));
    Restore<CTournament> restore(t);
    enter(kWorldTwenty);
    ASSERT_EQ(4, g_competitionStage);
    // Looks for a played row outside the last rounds between two sides who met in neither the
    // semi-finals (-87) nor the final (-90), with a result longer than three characters. Rows
    // without a match or with a bad fixture index are skipped, as are rows of rounds -87, -90 and
    // -84.
    const CStatsRow* group = nullptr;
    for (const CStatsRow& row : g_competitionMatchRows) {
        if (row.mi_matchId == -1 || row.mi_fixture < 0 || row.mi_fixture >= static_cast<int32_t>(db_fixtures.size()))
            continue;
        const int32_t round = db_fixtures[static_cast<size_t>(row.mi_fixture)].mi_round;
        if (round == -87 || round == -90 || round == -84)
            continue;
        if (lastRowBetween(row.mi_home, row.mi_away, -87) == nullptr &&
            lastRowBetween(row.mi_home, row.mi_away, -90) == nullptr &&
            std::string(matchRowResultText(row)).size() > 3) {
            group = &row;
            break;
        }
    }
    ASSERT_NE(nullptr, group);
    const int32_t a = group->mi_home;
    const int32_t b = group->mi_away;
    // The group match must be the last row between them, so any result shown for the tie could
    // only come from it.
    ASSERT_EQ(group, lastRowBetween(a, b));
    // The pair is put into both the first semi-final and the final.
    t.mi_semiFinalists[0] = a;
    t.mi_semiFinalists[1] = b;
    t.mi_finalists[0] = a;
    t.mi_finalists[1] = b;
    competitionScreen_draw();
    for (const int top : {200, 330}) {
        SCOPED_TRACE(top == 200 ? "semi-final" : "final");
        EXPECT_EQ(countryName(a), textAtOr(list(), 270, top));
        EXPECT_EQ(countryName(b), textAtOr(list(), 630, top));
        // No verb, result sentence or ground on either tie.
        EXPECT_EQ("<none>", textAtOr(list(), 450, top));
        EXPECT_EQ("<none>", textAtOr(list(), 230, top + 20));
        EXPECT_EQ("<none>", textAtOr(list(), 880, top));
    }
    // Each of the two rounds reads its own code: the sides of the final
    // drawn as the first semi-final, and the first semi-final's as the
    // final, show no result either.
    const CTournament& played = restore.saved;
    // The played finalists did meet in round -90, and the played first semi-finalists in round
    // -87.
    ASSERT_NE(nullptr, lastRowBetween(played.mi_finalists[0], played.mi_finalists[1], -90));
    ASSERT_NE(nullptr, lastRowBetween(played.mi_semiFinalists[0], played.mi_semiFinalists[1], -87));
    // The two pairs are swapped between the rounds, so each tie's sides met only in the other
    // round.
    t.mi_semiFinalists[0] = played.mi_finalists[0];
    t.mi_semiFinalists[1] = played.mi_finalists[1];
    t.mi_finalists[0] = played.mi_semiFinalists[0];
    t.mi_finalists[1] = played.mi_semiFinalists[1];
    competitionScreen_draw();
    EXPECT_EQ("<none>", textAtOr(list(), 450, 200));
    EXPECT_EQ("<none>", textAtOr(list(), 450, 330));
}

// The bowling lists count four- and five-wicket hauls in a competition of
// format 4 or 6, five- and ten-wicket hauls in any other: headings and the
// top row's cells alike, for each format.
TEST_F(CompetitionScreenCareer, BowlingHaulColumnsFollowTheFormat)
{
    CCompetition& c = getCompetition(getCompetitionIndex(kWorldTwenty));
    Restore<CCompetition> restore(c);
    enter(kWorldTwenty);
    click(g_competitionPlayerStatsButton);
    ASSERT_EQ(kCompViewPlayerStats, g_competitionView);
    // The top row stays fixed while only the format changes and the view is redrawn.
    pick(g_competitionPlayerStatList, 10);  // Overall Most Wickets
    ASSERT_FALSE(g_competitionPlayerRows.empty());
    const CPlayerStatsRow& top = g_competitionPlayerRows[0];
    for (const int32_t format : {1, 3, 4, 6, 7}) {
        SCOPED_TRACE(format);
        c.mi_format = format;
        competitionScreen_draw();
        const bool fourHauls = format == 4 || format == 6;
        EXPECT_EQ(fourHauls ? "4w" : "5w", textAtOr(list(), 900, 195));
        EXPECT_EQ(fourHauls ? "5w" : "10w", textAtOr(list(), 950, 195));
        // In formats 4 and 6 the columns are four- and five-wicket innings; otherwise five and
        // ten.
        EXPECT_EQ(std::to_string(fourHauls ? top.fourWicketInnings() : top.mi_fiveWickets), textAtOr(list(), 900, 220));
        EXPECT_EQ(std::to_string(fourHauls ? top.mi_fiveWickets : top.mi_tenWickets), textAtOr(list(), 950, 220));
    }
}

// A club cup's draw round by round as its knockout stage moves on: the
// panel, each round's caption and ties gated by the stage, the sides' names
// in their colours, the not-reached line and the winner line.
TEST_F(CompetitionScreenCareer, ClubCupDrawEveryItemByStage)
{
    CCompetition& c = getCompetition(getCompetitionIndex(2));
    Restore<CCompetition> restore(c);
    Restore<int32_t> coachClub(db_coaches[0].mi_club);
    // Eight clubs for the quarter-finals.
    const std::vector<int32_t> clubs = firstClubs(8);
    ASSERT_EQ(8u, clubs.size());
    // clubs[3] is the user's club, yellow wherever it stands.
    db_coaches[0].mi_club = clubs[3];
    c.mi_status = 3;
    c.mi_kind = 2;
    for (int k = 0; k < 8; ++k)
        c.mai_knockout[k] = clubs[static_cast<size_t>(k)];
    // Semi slots 8 to 11 hold each quarter-final's second club: clubs 1, 3, 5 and 7. The final
    // slots hold clubs 1 and 3, and slot 14, the winner, is empty.
    for (int k = 0; k < 4; ++k)
        c.mai_knockout[8 + k] = clubs[static_cast<size_t>(2 * k + 1)];
    c.mai_knockout[12] = clubs[1];
    c.mai_knockout[13] = clubs[3];
    c.mai_knockout[14] = -1;
    // The expected name text: left-aligned, font 1, colour 7 for the user's club and 2 for the
    // rest.
    auto name = [&](int32_t club, int x, int y) {
        return Drawn{x, y, kLeftText, club == clubs[3] ? 7 : 2, 1, clubName(club)};
    };
    const Drawn notReached = {230, 200, kLeftText, 7, 1, "Knockout stage hasn't yet been reached for this competition"};
    // Entry at stage 2, then the stage is raised between redraws without entering again.
    c.mi_knockoutStage = 2;
    enter(2);
    ASSERT_EQ(kCompViewStandings, g_competitionView);
    for (int stage = 2; stage <= 5; ++stage) {
        SCOPED_TRACE(stage);
        c.mi_knockoutStage = stage;
        competitionScreen_draw();
        // The panel from (182, 150) to (1009, 600) at every stage.
        expectShapes(list(), {{1, 182, 150, 1009, 600, 0}});
        // The quarter-final caption stands at y 180 at every stage.
        expectDrawn(list(), {{230, 180, kLeftText, 4, 4, "Quarter Finals"}});
        // Below stage 3 the not-reached line stands where the first tie would be, and no
        // right-hand side is drawn at y 350.
        if (stage < 3) {
            expectDrawn(list(), {notReached});
            EXPECT_EQ("<none>", textAtOr(list(), 630, 350));
        } else {
            EXPECT_EQ(nullptr, findText(list(), notReached.text));
            for (int k = 0; k < 4; ++k)
                expectDrawn(list(), {name(clubs[static_cast<size_t>(2 * k)], 230, 200 + 50 * k),
                                     name(clubs[static_cast<size_t>(2 * k + 1)], 630, 200 + 50 * k)});
        }
        // Semi-finals from stage 4, ties at 430 and 480.
        if (stage >= 4)
            expectDrawn(list(), {{230, 410, kLeftText, 4, 4, "Semi Finals"},
                                 name(clubs[1], 230, 430),
                                 name(clubs[3], 630, 430),
                                 name(clubs[5], 230, 480),
                                 name(clubs[7], 630, 480)});
        else
            EXPECT_EQ(nullptr, findText(list(), "Semi Finals"));
        // The final from stage 5, its tie at 560.
        if (stage >= 5)
            expectDrawn(list(), {{230, 540, kLeftText, 4, 4, "Final"}, name(clubs[1], 230, 560),
                                 name(clubs[3], 630, 560)});
        else
            EXPECT_EQ(nullptr, findText(list(), "Final"));
        // No winners line while slot 14 is empty.
        EXPECT_EQ("<none>", textAtOr(list(), 230, 630));
    }
    // The winner line, in the user's colour or not.
    for (const int32_t winner : {clubs[3], clubs[1]}) {
        c.mai_knockout[14] = winner;
        competitionScreen_draw();
        expectDrawn(list(), {{230, 630, kLeftText, winner == clubs[3] ? 7 : 2, 1,
                              std::string("Winners: ") + clubName(winner)}});
    }
}

// The frame every page shares: the panel behind the content, the game date
// and clock while the display flag is set, the competition's name and its
// season; a competition not begun says so instead of a table.
TEST_F(CompetitionScreenCareer, FrameAndOrdinaryHeading)
{
    CCompetition& c = getCompetition(getCompetitionIndex(1));
    Restore<CCompetition> restore(c);
    // The record's season is set to the game's, so the season line can be drawn.
    c.mi_season = s_game.mo_date.mi_season;
    enter(1);
    // The date flag is on at this point; it is switched off further down.
    ASSERT_NE(0, g_application->mb_showDate);
    // The frame's panel runs from (167, 150) to (1019, 715).
    expectShapes(list(), {{1, 167, 150, 1019, 715, 0}});
    // The season line is the season's name followed by " season".
    const std::string season = std::string(getSeason(getSeasonIndex(c.mi_season)).ms_name) + " season";
    expectDrawn(list(), {{13, 14, kLeftText, 2, 1, s_game.mo_date.toText()},
                         {13, 34, kLeftText, 2, 1, s_game.mo_date.timeText()},
                         {512, 15, kCentredText, 2, 2, c.ms_name},
                         {512, 53, kCentredText, 2, 1, season}});

    // Date flag off, season -1 and status 1: no date, clock or season line, and the not-begun
    // sentence instead of a table.
    g_application->mb_showDate = 0;
    c.mi_season = -1;
    c.mi_status = 1;
    competitionScreen_draw();
    EXPECT_EQ("<none>", textAtOr(list(), 13, 14));
    EXPECT_EQ("<none>", textAtOr(list(), 13, 34));
    EXPECT_EQ("<none>", textAtOr(list(), 512, 53));
    expectDrawn(list(), {{200, 240, kLeftText, 2, 1,
                          "There are currently no results or standings for this competition"}});
    EXPECT_EQ(nullptr, findText(list(), "Pos"));
    EXPECT_EQ(nullptr, findText(list(), "Quarter Finals"));
}

namespace {

struct Boxed {
    // The box's corners and the wrapped text inside it.
    int x1, y1, x2, y2;
    std::string text;
};

// The wrapped, centred white boxes of the list, as they were drawn.
std::vector<std::string> boxedTexts(const CDrawList& l)
{
    std::vector<std::string> out;
    // Texts with a right edge of 0 or more are the boxed ones. Each is described with its box,
    // alignment, colour and font in the same form boxedText builds.
    for (const CDrawTextItem& t : l.texts())
        if (t.right >= 0)
            out.push_back("(" + std::to_string(t.x) + "," + std::to_string(t.y) + ")-(" + std::to_string(t.right) + "," +
                          std::to_string(t.bottom) + ") align " + std::to_string(t.alignment) + " colour " +
                          std::to_string(t.colour) + " font " + std::to_string(t.font) + " " + t.text);
    return out;
}

std::string boxedText(const Boxed& b)
{
    // The expected description of a boxed note. Alignment 3, colour 2 and font 1 are fixed, so a
    // note in another style fails.
    return "(" + std::to_string(b.x1) + "," + std::to_string(b.y1) + ")-(" + std::to_string(b.x2) + "," +
           std::to_string(b.y2) + ") align 3 colour 2 font 1 " + b.text;
}

} // namespace

// The qualification notes under a tournament's standings: which note each
// tournament shows for the next season's tournaments, in which box. The
// notes follow the id alone, whether or not that tournament is in the world.
TEST_F(CompetitionScreenCareer, TournamentQualificationNotes)
{
    // The two next-season flags are set per case and put back at the end.
    Restore<bool> has505(g_nextSeasonHas505);
    Restore<bool> has508(g_nextSeasonHas508);
    auto name = [](int32_t id) { return std::string(getCompetition(getCompetitionIndex(id)).ms_name); };
    // The Test status note's box from (252, 600) to (974, 750).
    const Boxed test = {252, 600, 974, 750,
                        "Winning the " + name(520) +
                            " three years in a row will lead to the country being given Test Match status for a "
                            "period of at least 18 months at the expense of the worst performing nation currently "
                            "in the World Test Championship"};
    const Boxed league = {252, 600, 974, 750,
                          "The World Cricket League structure enables lower ranked countries to rise to a position "
                          "from where they can qualify for the " +
                              name(505) + " and " + name(508) + " competitions"};
    // The qualifying notes start higher, from y 550, than the league note from 600.
    const Boxed topTwo508 = {252, 550, 974, 750, "The top two sides will qualify for the next " + name(508)};
    const Boxed topTwo505 = {252, 550, 974, 750, "The top two sides will qualify for the next " + name(505)};
    const Boxed topFour = {252, 550, 974, 750, "The top four sides will all qualify for the next " + name(505)};
    const Boxed promotion = {252, 600, 974, 715,
                             "Winning the " + name(527) + " results in promotion to the " + name(520) +
                                 ". From which Test Match status can be earnt"};
    // The relegation note's box from (252, 650) to (974, 770).
    const Boxed last = {252, 650, 974, 770,
                        "Finishing last in the " + name(527) +
                            " will result in removal from the competition to be replaced by the highest placed "
                            "country in the World Cricket League not already playing Test cricket or in the " +
                            name(520) + " or " + name(527)};
    // Each case compares the whole ordered list of boxed texts, so an empty list is as exact a
    // check as a list of two.
    const struct {
        int32_t id;
        bool next505, next508;
        std::vector<Boxed> notes;
    } cases[] = {
        {520, false, false, {test}},
        {531, false, true, {topTwo508}},
        {531, true, false, {}},
        {521, true, false, {topFour, league}},
        {521, true, true, {league}},
        {522, true, true, {topTwo505, league}},
        {522, false, true, {league}},
        {526, true, true, {league}},
        {527, true, true, {promotion, last}},
        {528, true, true, {}},
        {519, true, true, {}},
        {kWorldTwenty, true, true, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.id) + (k.next505 ? " 505" : "") + (k.next508 ? " 508" : ""));
        // The flags, the selected competition and the view are set directly and drawn without
        // entering.
        g_nextSeasonHas505 = k.next505;
        g_nextSeasonHas508 = k.next508;
        g_selectedCompetition = k.id;
        g_competitionView = kCompViewStandings;
        competitionScreen_draw();
        std::vector<std::string> expected;
        for (const Boxed& b : k.notes)
            expected.push_back(boxedText(b));
        EXPECT_EQ(expected, boxedTexts(list()));
    }
}

// The fixture list and the team totals of the tournament, every item of
// their lines: band, texts in their columns, the user's matches in yellow;
// the headings and underline of each.
TEST_F(CompetitionScreenCareer, FixturesAndTeamTotalsEveryItem)
{
    enter(kWorldTwenty);
    click(g_competitionFixturesButton);
    ASSERT_EQ(kCompViewFixtures, g_competitionView);
    // At least 25 rows, so every line is filled.
    ASSERT_GE(g_competitionMatchRows.size(), 25u);
    const CScrollBar* bar = g_competitionScrollBar;
    // Scroll bar at x 990, y 190, 17 wide and 500 high (25 lines of 20). Its caption point is 990
    // + 8 = 998 and 190 + 250 - 8 = 432.
    EXPECT_EQ((std::vector<int>{990, 190, 17, 500, 998, 432}),
              (std::vector<int>{bar->mi_x, bar->mi_y, bar->mi_w, bar->mi_h, bar->mi_captionX, bar->mi_captionY}));
    expectDrawn(list(), {{200, 165, kLeftText, 4, 4, "Date"},
                         {325, 165, kLeftText, 4, 4, "Teams"},
                         {680, 165, kLeftText, 4, 4, "Venue / Result"}});
    expectShapes(list(), {{0, 183, 186, 1009, 188, 2}});
    int users = 0;
    for (int j = 0; j < 25; ++j) {
        const CStatsRow& r = g_competitionMatchRows[static_cast<size_t>(j)];
        const int y = 190 + 20 * j;
        const int colour = r.mi_home == kUserSide || r.mi_away == kUserSide ? 7 : 2;
        users += colour == 7;
        // Line j's band runs from x 183 to 986 and y to y + 19.
        expectShapes(list(), {{1, 183, y, 986, y + 19, 0}});
        expectDrawn(list(), {{200, y, kLeftText, colour, 1, matchRowDateText(r)},
                             {325, y, kLeftText, colour, 1, matchRowTeamsText(r)},
                             {680, y, kLeftText, colour, 1,
                              r.mi_matchId == -1 ? matchRowGroundText(r) : matchRowResultText(r)}});
    }
    // Some but not all of the first 25 matches are the user's, so both colours are checked.
    EXPECT_GT(users, 0);
    EXPECT_LT(users, 25);
    // No band for a 26th line.
    EXPECT_EQ(0, countShape(list(), {1, 183, 190 + 20 * 25, 986, 209 + 20 * 25, 0}));
    // Each line's spot, its caption point in its middle.
    for (int j : {0, 24}) {
        const CHighlightedSpot* spot = g_competitionRowSpots[j];
        // The spot's caption point is the box's middle, raised by 8 in y: 183 + 400 = 583 and 190
        // + 20j + 9 - 8.
        EXPECT_EQ((std::vector<int>{183, 190 + 20 * j, 801, 19, 183 + 801 / 2, 190 + 20 * j + 19 / 2 - 8}),
                  (std::vector<int>{spot->mi_x, spot->mi_y, spot->mi_w, spot->mi_h, spot->mi_captionX,
                                    spot->mi_captionY}))
            << j;
    }
    // The user's matches stand out in club competitions and tournaments,
    // not under the ids 500 to 504.
    const CStatsRow* usersRow = nullptr;
    for (int j = 0; j < 25 && usersRow == nullptr; ++j) {
        const CStatsRow& r = g_competitionMatchRows[static_cast<size_t>(j)];
        if (r.mi_home == kUserSide || r.mi_away == kUserSide)
            usersRow = &r;
    }
    ASSERT_NE(nullptr, usersRow);
    // The selected id changes without entering again, so the same rows are drawn under each id.
    // 499 and 505 give yellow, 500 and 504 do not.
    for (const auto& [id, colour] : {std::make_pair(499, 7), std::make_pair(500, 2), std::make_pair(504, 2),
                                     std::make_pair(505, 7)}) {
        g_selectedCompetition = id;
        competitionScreen_draw();
        const CDrawTextItem* teams = findText(list(), matchRowTeamsText(*usersRow));
        ASSERT_NE(nullptr, teams) << id;
        EXPECT_EQ(colour, teams->colour) << id;
    }
    g_selectedCompetition = kWorldTwenty;

    click(g_competitionTeamStatsButton);
    // The team statistics open on 9005, the highest totals.
    ASSERT_EQ(9005, g_competitionTeamStat);
    ASSERT_FALSE(g_competitionTeamTotals.empty());
    expectDrawn(list(), {{210, 165, kLeftText, 4, 4, "Team"},
                         {370, 165, kLeftText, 4, 4, "Match"},
                         {780, 165, kLeftText, 4, 4, "Date"},
                         {930, 165, kLeftText, 4, 4, "Total"}});
    expectShapes(list(), {{0, 182, 214, 1009, 216, 2}});
    // Up to twenty totals, 20 apart from y 220.
    const size_t n = std::min<size_t>(20, g_competitionTeamTotals.size());
    for (size_t j = 0; j < n; ++j) {
        const CTeamTotalRow& r = g_competitionTeamTotals[j];
        const int y = 220 + 20 * static_cast<int>(j);
        expectShapes(list(), {{1, 182, y, 1009, y + 19, 0}});
        // Side, match, date and score of each total, all from the match id.
        expectDrawn(list(), {{210, y, kLeftText, 2, 1, archivedMatchSideName(r.mi_matchId, r.mi_team)},
                             {370, y, kLeftText, 2, 1, matchRowVersusText(r.mi_matchId)},
                             {780, y, kLeftText, 2, 1, archivedMatchDateText(r.mi_matchId)},
                             {930, y, kLeftText, 2, 1, inningsScoreText(r.mi_matchId, r.mi_total, r.mi_wickets)}});
    }
    // No totals: the line that says so on its band.
    g_competitionTeamTotals.clear();
    competitionScreen_draw();
    expectShapes(list(), {{1, 182, 220, 1009, 242, 0}});
    expectDrawn(list(), {{210, 220, kLeftText, 2, 1, "No statistics available"}});
    // The run counters belong to club competitions: an international one
    // draws their headings and no lines.
    g_competitionTeamStat = 9001;
    g_competitionStreakRows = getCompetition(getCompetitionIndex(kWorldTwenty)).mvo_standings;
    competitionScreen_draw();
    expectDrawn(list(), {{210, 185, kLeftText, 4, 4, "Team"}, {930, 185, kLeftText, 4, 4, "Games"}});
    EXPECT_EQ("<none>", textAtOr(list(), 210, 220));
    // The streak rows are cleared and the statistics query run again, which rebuilds the lists.
    g_competitionStreakRows.clear();
    runCompetitionStatsQuery();
}

// A club competition's run counters in their styles: each line's band,
// club name and counter.
TEST_F(CompetitionScreenCareer, StreakLinesEveryItem)
{
    CCompetition& c = getCompetition(getCompetitionIndex(1));
    Restore<CCompetition> restore(c);
    c.mvo_standings.clear();
    // The first three teams, with loss streaks 5, 4 and 3.
    for (size_t k = 0; k < 3; ++k) {
        c.mvo_standings.emplace_back(db_teams[k].mi_id, 1);
        c.mvo_standings.back().mi_lossStreak = 5 - static_cast<int32_t>(k);
    }
    enter(1);
    click(g_competitionTeamStatsButton);
    // Item 2 is the loss streak, code 9002.
    pick(g_competitionTeamStatList, 2);
    ASSERT_EQ(9002, g_competitionTeamStat);
    expectShapes(list(), {{0, 182, 214, 1009, 216, 2}});
    for (int j = 0; j < 3; ++j) {
        const int y = 220 + 20 * j;
        expectShapes(list(), {{1, 182, y, 1009, y + 19, 0}});
        expectDrawn(list(), {{210, y, kLeftText, 2, 1, clubName(db_teams[static_cast<size_t>(j)].mi_id)},
                             {930, y, kLeftText, 2, 1, std::to_string(5 - j)}});
    }
    // No band for a fourth line at y 280.
    EXPECT_EQ(0, countShape(list(), {1, 182, 280, 1009, 299, 0}));

    // Twenty-two clubs: the first twenty lines only.
    c.mvo_standings.clear();
    // Twenty-two teams, two more than the lines shown.
    for (size_t k = 0; k < 22; ++k)
        c.mvo_standings.emplace_back(db_teams[k].mi_id, 1);
    // Entering again so the query reads the new standings.
    competitionScreen_leave();
    enter(1);
    click(g_competitionTeamStatsButton);
    pick(g_competitionTeamStatList, 2);
    EXPECT_EQ(20u, column(list(), 930, 220).size());
    EXPECT_EQ(1, countShape(list(), {1, 182, 600, 1009, 619, 0}));
    EXPECT_EQ(0, countShape(list(), {1, 182, 620, 1009, 639, 0}));
}

// Every line of the history list: the season, the winner and runner-up by
// club or country name, and the lines of a season not held, a shared
// title and a season without a recorded winner.
TEST_F(CompetitionScreenCareer, HistoryLinesEveryItem)
{
    CCompetition& c = getCompetition(getCompetitionIndex(1));
    Restore<CCompetition> restore(c);
    const std::vector<int32_t> clubs = firstClubs(2);
    // At least five seasons for the five entries.
    ASSERT_GE(db_seasons.size(), 5u);
    c.mi_newsCompo = 1;
    c.mvo_history.clear();
    // A club pair, "No competition", "Shared", champion and runner-up 0, and countries 3 and 4.
    const int32_t entries[5][2] = {{clubs[0], clubs[1]}, {-50, clubs[1]}, {-25, clubs[0]}, {0, 0}, {3, 4}};
    for (int k = 0; k < 5; ++k) {
        CCompetitionHistory h;
        // Entry k takes the database's season k, whose name is drawn at x 200.
        h.mi_season = db_seasons[static_cast<size_t>(k)].mi_id;
        h.mi_compo = 1;
        h.mi_champion = entries[k][0];
        h.mi_runnerUp = entries[k][1];
        c.mvo_history.push_back(h);
    }
    enter(1);
    click(g_competitionHistoryButton);
    ASSERT_EQ(kCompViewHistory, g_competitionView);
    expectDrawn(list(), {{200, 165, kLeftText, 4, 4, "Season"},
                         {400, 165, kLeftText, 4, 4, "Winner"},
                         {650, 165, kLeftText, 4, 4, "Runner-up"}});
    expectShapes(list(), {{0, 183, 188, 1009, 190, 2}});
    const struct {
        Drawn winner;
        const char* runnerUp;  // nullptr: none drawn
    } lines[] = {
        {{400, 0, kLeftText, 2, 1, clubName(clubs[0])}, clubName(clubs[1])},
        {{400, 0, kLeftText, 7, 1, "No competition"}, nullptr},
        {{400, 0, kLeftText, 7, 1, "Shared"}, nullptr},
        {{400, 0, kLeftText, 2, 1, ""}, "-"},
        {{400, 0, kLeftText, 2, 1, countryName(3)}, countryName(4)},
    };
    for (int j = 0; j < 5; ++j) {
        SCOPED_TRACE(j);
        const int y = 192 + 20 * j;
        Drawn winner = lines[j].winner;
        winner.y = y;
        // The band for each line runs from x 183 to 989, y - 2 to y + 17.
        expectShapes(list(), {{1, 183, y - 2, 989, y + 17, 0}});
        expectDrawn(list(), {{200, y, kLeftText, 2, 1, db_seasons[static_cast<size_t>(j)].ms_name}, winner});
        if (lines[j].runnerUp != nullptr)
            expectDrawn(list(), {{650, y, kLeftText, 2, 1, lines[j].runnerUp}});
        else
            EXPECT_EQ("<none>", textAtOr(list(), 650, y));
    }
    // No sixth line.
    EXPECT_EQ("<none>", textAtOr(list(), 200, 192 + 20 * 5));
}

// The one-day table learns on entry whether next season holds the
// qualifying tournament; the Test table has no such line.
TEST_F(CompetitionScreenCareer, NextSeasonTournamentFoundOnEntry)
{
    Restore<std::vector<CTour>> tours(db_tours);
    Restore<bool> has507(g_nextSeasonHas507);
    CTour next;
    // A next-season tour in slot 507, the tournament the one-day table's line names.
    next.mi_season = currentSeason() + 1;
    next.mi_slot = 507;
    db_tours.push_back(next);
    const std::string note = "The top eight countries as of the end of this season will qualify for the next " +
                             std::string(getCompetition(getCompetitionIndex(507)).ms_name);
    for (const auto& [id, found] : {std::make_pair(501, true), std::make_pair(500, false)}) {
        SCOPED_TRACE(id);
        // The flag starts opposite to the expected value, so only the entry can set it right: true
        // after entering 501, false after 500.
        g_nextSeasonHas507 = !found;
        enter(id);
        EXPECT_EQ(found, g_nextSeasonHas507);
        EXPECT_EQ(found, findText(list(), note) != nullptr);
        competitionScreen_leave();
    }
}

// The ranking tables whole: headings, every row's band, name, matches,
// points and rating in their styles, what stands under each table, and the
// future tours and series lines.
TEST_F(CompetitionScreenCareer, RankingViewsEveryItem)
{
    Restore<bool> has507(g_nextSeasonHas507);
    for (const int32_t id : {500, 501, 509}) {
        SCOPED_TRACE(id);
        const CCompetition& c = getCompetition(getCompetitionIndex(id));
        enter(id);
        ASSERT_EQ(kCompViewStandings, g_competitionView);
        // Headings in font 1 colour 4, except Rating in colour 7.
        expectDrawn(list(), {{512, 15, kCentredText, 2, 2, c.ms_name},
                             {320, 166, kLeftText, 4, 1, "Team"},
                             {570, 166, kCentredText, 4, 1, "Matches"},
                             {670, 166, kCentredText, 4, 1, "Points"},
                             {770, 166, kCentredText, 7, 1, "Rating"}});
        expectShapes(list(), {{0, 182, 188, 1009, 190, 2}});
        const std::vector<CStandingsRow> rows = sortedStandingsCopy(c);
        ASSERT_FALSE(rows.empty());
        // Up to ten rows drawn.
        const int shown = std::min(10, static_cast<int>(rows.size()));
        for (int i = 0; i < shown; ++i) {
            const CStandingsRow& r = rows[static_cast<size_t>(i)];
            const int y = 195 + 40 * i;
            // Points and matches come from rankingPoints and rankingMatches for this table, and
            // the rating from those two.
            const int32_t points = rankingPoints(r, id);
            const int32_t matches = rankingMatches(r, id);
            // Each row's band runs from y - 5 to y + 34.
            expectShapes(list(), {{1, 182, y - 5, 1009, y + 34, 0}});
            expectDrawn(list(), {{290, y, kLeftText, r.mi_team == kUserSide ? 7 : 2, 1, countryName(r.mi_team)},
                                 {570, y, kCentredText, 2, 1, std::to_string(matches)},
                                 {670, y, kCentredText, 2, 1, std::to_string(points)},
                                 {770, y, kCentredText, 7, 1, std::to_string(rankingRating(points, matches))}});
        }
        // Under the Test table an empty band; under the ODI table the
        // qualification line while the next season has its tournament.
        EXPECT_EQ(id == 500 ? 1 : 0, countShape(list(), {1, 182, 598, 1009, 682, 0}));
        const std::string note = "The top eight countries as of the end of this season will qualify for the next " +
                                 std::string(getCompetition(getCompetitionIndex(507)).ms_name);
        // The flag is flipped and the page redrawn for each value, without entering again.
        for (const bool next : {false, true}) {
            g_nextSeasonHas507 = next;
            competitionScreen_draw();
            if (id == 501 && next)
                expectDrawn(list(), {{230, 600, kLeftText, 2, 1, note}});
            else
                EXPECT_EQ(nullptr, findText(list(), note)) << next;
        }
        competitionScreen_leave();
    }

    // The future tours of the twenty-over table, season by season until one
    // has any.
    // A waiting twenty-over tour ten seasons on and a waiting one-day tour of
    // this season are in no season's list of this table.
    Restore<std::vector<CTour>> savedTours(db_tours);
    ASSERT_FALSE(db_tours.empty());
    // A copy of a stored tour with a new id, format 2 and waiting, ten seasons on. Five one-day
    // copies follow for this season and the next four, ids 99992 to 99996.
    CTour later = db_tours.front();
    later.mi_id = 99991;
    later.mi_format = 2;
    later.mi_state = kTourWaiting;
    later.mi_season = currentSeason() + 10;
    CTour oneDay = later;
    oneDay.mi_id = 99992;
    oneDay.mi_format = 1;
    db_tours.push_back(later);
    for (int k = 0; k < 5; ++k) {
        oneDay.mi_season = currentSeason() + k;
        db_tours.push_back(oneDay);
        ++oneDay.mi_id;
    }
    enter(509);
    click(g_competitionFixturesButton);
    ASSERT_EQ(kCompViewFutureSeries, g_competitionView);
    // Up to four Next clicks until some season lists a tour. The list must then hold only waiting
    // twenty-over tours of the season shown.
    for (int k = 0; k < 4 && g_competitionFutureTours.empty(); ++k)
        click(g_competitionNextSeasonButton);
    ASSERT_FALSE(g_competitionFutureTours.empty());
    for (const int32_t id : g_competitionFutureTours) {
        const CTour& tour = db_tours[static_cast<size_t>(getTourIndex(id))];
        EXPECT_EQ(id, tour.mi_id);
        EXPECT_EQ(g_competitionSeason, tour.mi_season) << id;
        EXPECT_EQ(2, tour.mi_format) << id;
        EXPECT_EQ(kTourWaiting, tour.mi_state) << id;
    }
    expectDrawn(list(), {{512, 53, kCentredText, 2, 1,
                          std::string("Tours in ") + getSeason(getSeasonIndex(g_competitionSeason)).ms_name},
                         {200, 166, kLeftText, 4, 4, "Date"},
                         {350, 166, kLeftText, 4, 4, "Tour details"}});
    expectShapes(list(), {{0, 183, 188, 989, 190, 2}});
    const size_t tours = std::min<size_t>(25, g_competitionFutureTours.size());
    for (size_t i = 0; i < tours; ++i) {
        const CTour& tour = db_tours[static_cast<size_t>(getTourIndex(g_competitionFutureTours[i]))];
        const int y = 190 + 20 * static_cast<int>(i);
        CDate date;
        // The date comes from the season and the start day, and is shown as month name and year.
        makeSeasonDate(tour.mi_season, tour.mi_startDay, date);
        expectShapes(list(), {{1, 182, y, 989, y + 19, 0}});
        expectDrawn(list(), {{200, y, kLeftText, 2, 1, std::string(monthName(&date)) + " " + std::to_string(date.mi_year)},
                             {350, y, kLeftText, 2, 1,
                              std::string(countryName(tour.mi_host)) + " host " + countryName(tour.mi_visitor)}});
    }
    // With the list emptied, the draw shows the empty line on its band.
    g_competitionFutureTours.clear();
    competitionScreen_draw();
    expectShapes(list(), {{1, 182, 190, 989, 212, 0}});
    expectDrawn(list(), {{350, 190, kLeftText, 2, 1, "No fixtures to show"}});

    // The one-day table's series: one not begun, one under way, one over.
    Restore<std::vector<CSeries>> savedSeries(db_series);
    // Three one-day series of countries 1 and 2. With 0 of 3 played and state 500 the line reads
    // "to host", with 2 played "are playing", and with state 501 "hosted".
    const struct {
        int32_t id, played, state;
        const char* details;
    } kinds[] = {{991, 0, 500, "%s to host %s"}, {992, 2, 500, "%s are playing %s"}, {993, 3, 501, "%s hosted %s"}};
    for (const auto& k : kinds) {
        CSeries s;
        s.mi_id = k.id;
        s.mi_format = 1;
        s.mi_side1 = 1;
        s.mi_side2 = 2;
        s.mi_matches = 3;
        s.mi_played = k.played;
        s.mi_state = k.state;
        s.mo_startDate = s_game.mo_date;
        db_series.push_back(s);
    }
    // A Test series and a twenty-over series of the same sides stay off the
    // one-day table's list.
    for (const int32_t format : {0, 2}) {
        // Copies of the last series added (993) with format 0 (id 994) and format 2 (id 996).
        CSeries s = db_series.back();
        s.mi_id = 994 + format;
        s.mi_format = format;
        db_series.push_back(s);
    }
    // Entering the one-day table again builds its series list with the added series.
    competitionScreen_leave();
    enter(501);
    click(g_competitionResultsButton);
    ASSERT_EQ(kCompViewSeries, g_competitionView);
    ASSERT_FALSE(g_competitionSeriesIds.empty());
    for (const int32_t id : g_competitionSeriesIds)
        EXPECT_EQ(1, getSeries(getSeriesIndex(id)).mi_format) << id;
    expectDrawn(list(), {{200, 166, kLeftText, 4, 4, "Date"},
                         {380, 166, kLeftText, 4, 4, "Tour details"},
                         {700, 166, kLeftText, 4, 4, "Status"}});
    expectShapes(list(), {{0, 183, 188, 989, 190, 2}});
    int found = 0;
    const size_t series = std::min<size_t>(25, g_competitionSeriesIds.size());
    for (size_t i = 0; i < series; ++i) {
        const CSeries& s = getSeries(getSeriesIndex(g_competitionSeriesIds[i]));
        const int y = 190 + 20 * static_cast<int>(i);
        expectShapes(list(), {{1, 182, y, 989, y + 19, 0}});
        expectDrawn(list(), {{200, y, kLeftText, 2, 1,
                              std::string(monthName(&s.mo_startDate)) + " " + std::to_string(s.mo_startDate.mi_year)},
                             {700, y, kLeftText, 7, 1, s.stateText()}});
        for (const auto& k : kinds) {
            if (k.id != s.mi_id)
                continue;
            char details[128];
            std::snprintf(details, sizeof details, k.details, countryName(1), countryName(2));
            expectDrawn(list(), {{380, y, kLeftText, 2, 1, details}});
            ++found;
        }
    }
    // All three one-day series are found among the first 25 lines.
    EXPECT_EQ(3, found);
}

// A club league two fixtures into its season: the fixtures played by the
// engine with computer sides and archived as the day loop archives them.
class CompetitionScreenClubSeason : public ShellTest {
protected:
    // The league played in this fixture is competition 1.
    static constexpr int32_t kLeague = 1;

    void SetUp() override
    {
        ShellTest::SetUp();
        g_lastCompetitionShown = 0;
        ASSERT_NO_FATAL_FAILURE(m_world.load(11));
        // Season 374, day 0: the league is begun and started in that season.
        makeSeasonDate(374, 0, m_world.game.mo_date);
        CCompetition& c = getCompetition(getCompetitionIndex(kLeague));
        c.begin();
        c.start();
        // Status 2 after begin and start.
        ASSERT_EQ(2, c.mi_status);
        std::vector<size_t> order;
        // Indexes of the league's scheduled fixtures, stably sorted by season day, so fixtures of
        // one day keep their database order.
        for (size_t i = 0; i < db_fixtures.size(); ++i)
            if (db_fixtures[i].mi_compo == kLeague && db_fixtures[i].mi_state == kFixtureScheduled)
                order.push_back(i);
        std::stable_sort(order.begin(), order.end(), [](size_t a, size_t b) {
            return db_fixtures[a].mo_date.mi_seasonDay < db_fixtures[b].mo_date.mi_seasonDay;
        });
        ASSERT_GT(order.size(), 2u);
        // The first two fixtures are played, with match ids 600000 and 600001.
        for (size_t k = 0; k < 2; ++k)
            ASSERT_NO_FATAL_FAILURE(play(order[k], 600000 + static_cast<int32_t>(k)));
        m_played = {order[0], order[1]};
    }

    void TearDown() override
    {
        competitionScreen_leave();
        m_world.unload();
        ShellTest::TearDown();
    }

    void play(size_t index, int32_t matchId)
    {
        CFixture& f = db_fixtures[index];
        // The game date moves to the fixture's day before the match is made.
        makeSeasonDate(374, f.mo_date.mi_seasonDay, m_world.game.mo_date);
        CMatch* m = new CMatch;
        // The match is in today's matches while it is played and moves to the archive once it is
        // processed.
        db_matches.push_back(m);
        m->mi_fixture = static_cast<int32_t>(index);
        m->setUpFromFixture(matchId, f.mi_compo, f.mi_ground, f.mi_homeTeam, f.mi_awayTeam, f.mo_date.mi_day,
                            f.mo_date.mi_month, f.mo_date.mi_year, 0);
        // Both elevens are picked with the arguments 2 and 0, as passed here.
        m->selectEleven(f.mi_homeTeam, 2, 0);
        m->selectEleven(f.mi_awayTeam, 2, 0);
        m->prepareMatchStart();
        g_steppedMatch = 0;
        // Steps to each stop, at most 5000 times. A close of play is set back to play, so a long
        // match runs to its end in this loop.
        for (int calls = 0; m->mi_state != kStateMatchOver && calls < 5000; ++calls) {
            m->playToNextStop();
            if (m->mi_state == kStateCloseOfPlay)
                m->mi_state = kStatePlay;
        }
        ASSERT_EQ(kStateMatchOver, m->mi_state);
        // The fixture records the match and the played state before the match is processed.
        f.mi_matchId = m->mi_id;
        f.mi_state = kFixturePlayed;
        processFinishedMatch(0);
        // Today's matches are emptied entirely, so play expects no other match in progress.
        db_matches.clear();
        db_archivedMatches.push_back(m);
        // The day is over.
        makeSeasonDate(374, db_fixtures[index].mo_date.mi_seasonDay + 1, m_world.game.mo_date);
    }

    void enter()
    {
        g_selectedCompetition = kLeague;
        competitionScreen_enter();
    }

    const CDrawList& list() const { return g_competitionDrawList; }

    TestWorld m_world;
    std::vector<size_t> m_played;
};

// The fixture list of a club league under way: the played fixtures with
// their results, the others with their grounds, the user's club in yellow;
// a row spot over each line while the league runs, none while it is still
// in its loaded state.
TEST_F(CompetitionScreenClubSeason, FixturesPlayedAndToPlay)
{
    // The first played fixture; its home club becomes the user's club.
    const CFixture& first = db_fixtures[m_played[0]];
    // The user's coach at the home side of the first match.
    ASSERT_TRUE(db_coaches.empty());
    CCoach coach;
    coach.mi_club = first.mi_homeTeam;
    db_coaches.push_back(coach);
    // A side counts as the user's when its parent team is the coach's club.
    auto userClub = [&](int32_t side) { return getTeam(getTeamIndex(side)).getParentTeamId() == coach.mi_club; };
    enter();
    click(g_competitionFixturesButton);
    ASSERT_EQ(kCompViewFixtures, g_competitionView);
    const int n = static_cast<int>(g_competitionMatchRows.size());
    ASSERT_GT(n, 2);
    int played = 0;
    int users = 0;
    // Only the first 25 rows are drawn.
    for (int j = 0; j < std::min(n, 25); ++j) {
        const CStatsRow& r = g_competitionMatchRows[static_cast<size_t>(j)];
        const int y = 190 + 20 * j;
        const bool user = userClub(r.mi_home) || userClub(r.mi_away);
        users += user;
        // A row with a match id is played; the two fixtures played in SetUp must be the only ones.
        played += r.mi_matchId != -1;
        const std::string last = r.mi_matchId == -1 ? matchRowGroundText(r) : matchRowResultText(r);
        expectDrawn(list(), {{200, y, kLeftText, user ? 7 : 2, 1, matchRowDateText(r)},
                             {325, y, kLeftText, user ? 7 : 2, 1, matchRowTeamsText(r)},
                             {680, y, kLeftText, user ? 7 : 2, 1, last}});
        EXPECT_TRUE(g_competitionRowSpots[j]->mb_visible) << j;
    }
    EXPECT_EQ(2, played);
    EXPECT_GT(users, 0);
    // Spots past the last row are hidden.
    for (int j = n; j < kCompetitionRowSpots; ++j)
        EXPECT_FALSE(g_competitionRowSpots[j]->mb_visible) << j;

    // A club competition back in its loaded state keeps its lines but
    // offers no row to open.
    CCompetition& c = getCompetition(getCompetitionIndex(kLeague));
    // Status 1, laid out again without entering.
    c.mi_status = 1;
    layoutCompetitionView();
    EXPECT_EQ(matchRowTeamsText(g_competitionMatchRows[0]), textAtOr(list(), 325, 190));
    for (int j = 0; j < kCompetitionRowSpots; ++j)
        EXPECT_FALSE(g_competitionRowSpots[j]->mb_visible) << j;
    // Back to status 2 for the teardown.
    c.mi_status = 2;
}

// A league's knockout drawn over its played matches: the tie of two sides
// that met home and away shows the last of their matches with its verb,
// ground, date, result and each side's own score beside its name, in the
// ordinary draw's places and styles, whichever way round the slots hold them.
TEST_F(CompetitionScreenClubSeason, KnockoutTieOverAPlayedMatch)
{
    CCompetition& c = getCompetition(getCompetitionIndex(kLeague));
    const CFixture f = db_fixtures[m_played[0]];
    // The last league fixture with the first played match's home and away teams reversed.
    size_t reverse = db_fixtures.size();
    for (size_t i = 0; i < db_fixtures.size(); ++i)
        if (db_fixtures[i].mi_compo == kLeague && db_fixtures[i].mi_homeTeam == f.mi_awayTeam &&
            db_fixtures[i].mi_awayTeam == f.mi_homeTeam)
            reverse = i;
    ASSERT_LT(reverse, db_fixtures.size());
    // That fixture is played as match 600010, after the first.
    ASSERT_NO_FATAL_FAILURE(play(reverse, 600010));
    // Knockout slots cleared and the stage set to 4.
    std::fill(std::begin(c.mai_knockout), std::end(c.mai_knockout), -1);
    c.mi_knockoutStage = 4;
    enter();
    // Both orders of the two sides in slots 8 and 9.
    for (const bool swapped : {false, true}) {
        SCOPED_TRACE(swapped);
        const int32_t a = swapped ? f.mi_homeTeam : f.mi_awayTeam;
        const int32_t b = swapped ? f.mi_awayTeam : f.mi_homeTeam;
        c.mai_knockout[8] = a;
        c.mai_knockout[9] = b;
        // Stage 3 is set by hand before each draw.
        g_competitionStage = 3;
        competitionScreen_draw();
        const CStatsRow* row = lastRowBetween(a, b);
        ASSERT_NE(nullptr, row);
        // The last row between the two sides is the reversed fixture's match.
        ASSERT_EQ(db_fixtures[reverse].mi_matchId, row->mi_matchId);
        const std::string home = matchRowHomeScoreText(*row);
        const std::string away = matchRowAwayScoreText(*row);
        // At least one score text of three characters or more, so scores stand beside the names.
        ASSERT_TRUE(home.size() >= 3 || away.size() >= 3) << home << " " << away;
        // Each name takes its own side's score, whichever side was home.
        const std::string& scoreA = row->mi_home == a ? home : away;
        const std::string& scoreB = row->mi_home == a ? away : home;
        expectDrawn(list(), {{230, 180, kLeftText, 4, 4, "Semi Finals"},
                             {450, 200, kLeftText, 2, 5, matchRowResultVerb(*row)},
                             {880, 200, kLeftText, 8, 1, matchRowGroundPlaceText(*row)},
                             {880, 220, kLeftText, 8, 1, matchRowDateText(*row)},
                             {230, 220, kLeftText, 7, 1, matchRowResultText(*row)},
                             {230, 200, kLeftText, 2, 1, std::string(clubName(a)) + " (" + scoreA + ")"},
                             {630, 200, kLeftText, 2, 1, std::string(clubName(b)) + " (" + scoreB + ")"}});
    }
    // The tie's spot opens that last match's scorecard.
    g_scorecardMatch = nullptr;
    // Spot 4 covers the first semi-final tie.
    click(g_competitionRowSpots[4]);
    ASSERT_NE(nullptr, g_scorecardMatch);
    EXPECT_EQ(db_fixtures[reverse].mi_matchId, g_scorecardMatch->mi_id);
    g_scorecardMatch = nullptr;
    // The league table again with the stage list on "League".
    g_competitionStage = 1;
    competitionScreen_draw();
    EXPECT_EQ(nullptr, findText(list(), "Semi Finals"));
    // The league's Pos heading at (196, 166).
    EXPECT_EQ("Pos", textAtOr(list(), 196, 166));
}

// The statistic lists of each class of competition: the player list's nine
// fixed statistics, then for a club competition or a tournament a batting and
// a bowling item for each entrant in turn; the team list's run counters for
// a club competition only, which it opens on.
TEST_F(CompetitionScreenCareer, PlayerStatListItemsOfEachClassOfCompetition)
{
    // The nine fixed player statistics; ids 6 and 11 are not used.
    const std::vector<std::pair<std::string, int>> fixed = {
        {"Highest Batting Score", 1},     {"Best Bowling Figures", 2},     {"Most fours in an innings", 3},
        {"Most sixes in an innings", 4},  {"Most boundaries in an innings", 5}, {"Overall Batting averages", 7},
        {"Overall Bowling averages", 8},  {"Overall Most Runs", 9},       {"Overall Most Wickets", 10}};
    const struct {
        int32_t id;
        bool entrants, clubs;
    } cases[] = {{1, true, true}, {kWorldTwenty, true, false}, {500, false, false}, {501, false, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.id);
        enter(k.id);
        // The team list: the run counters for a club competition only.
        std::vector<std::pair<std::string, int>> teamExpected = {{"Highest team totals", 5},
                                                                 {"Lowest team totals", 6}};
        // The club competition's run counters come before the two totals.
        if (k.clubs)
            teamExpected.insert(teamExpected.begin(), {{"Games won in a row", 1},
                                                       {"Games lost in a row", 2},
                                                       {"Games without winning", 3},
                                                       {"Games without losing", 4}});
        std::vector<std::pair<std::string, int>> teamItems;
        for (const CListItem& item : g_competitionTeamStatList->mv_items)
            teamItems.emplace_back(item.ms_text, item.mi_id);
        EXPECT_EQ(teamExpected, teamItems);
        // A club competition's team list opens on item 1; others open on item 5.
        EXPECT_EQ(k.clubs ? 1 : 5, g_competitionTeamStatList->getSelectedId());
        EXPECT_EQ(1, g_competitionPlayerStatList->getSelectedId());
        std::vector<std::pair<std::string, int>> expected = fixed;
        if (k.entrants) {
            const std::vector<int32_t> sides = competitionEntrants(getCompetition(getCompetitionIndex(k.id)));
            EXPECT_GE(sides.size(), 2u);
            for (size_t e = 0; e < sides.size(); ++e) {
                const std::string name = k.clubs ? clubName(sides[e]) : countryName(sides[e]);
                // Entrant e's items: 12 + 2e for batting and 13 + 2e for bowling, named by club or
                // country.
                expected.emplace_back(name + " Batting", 12 + 2 * static_cast<int>(e));
                expected.emplace_back(name + " Bowling", 13 + 2 * static_cast<int>(e));
            }
        }
        std::vector<std::pair<std::string, int>> items;
        for (const CListItem& item : g_competitionPlayerStatList->mv_items)
            items.emplace_back(item.ms_text, item.mi_id);
        EXPECT_EQ(expected, items);
        competitionScreen_leave();
    }
}

// The statistic lists open on their first statistic: the team list of a
// club competition on the run counters, of any other on the highest
// totals; a list closes to its box, its caption centred in it.
TEST_F(CompetitionScreenCareer, StatisticListsOpenAndCloseInTheirBoxes)
{
    // The team list's first item and caption on entry, for a club competition and for the
    // tournament.
    const struct {
        int32_t id;
        int teamStat;
        const char* caption;
    } cases[] = {{1, 1, "Games won in a row"}, {kWorldTwenty, 5, "Highest team totals"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.id);
        enter(k.id);
        EXPECT_EQ(k.teamStat, g_competitionTeamStatList->getSelectedId());
        EXPECT_STREQ(k.caption, g_competitionTeamStatList->ms_caption);
        EXPECT_EQ(1, g_competitionPlayerStatList->getSelectedId());
        competitionScreen_leave();
    }
    // The one-day table's series list opens on the standard series.
    enter(501);
    EXPECT_EQ(1, g_competitionSeriesKindList->getSelectedId());
    EXPECT_STREQ("Standard series", g_competitionSeriesKindList->ms_caption);
    competitionScreen_leave();
    enter(kWorldTwenty);
    click(g_competitionPlayerStatsButton);
    for (int item : {2, 1}) {
        // The list's height is set to 300, as an opened drop-down would have it; a pick must close
        // it to 25.
        g_competitionPlayerStatList->mi_h = 300;
        pick(g_competitionPlayerStatList, item);
        EXPECT_EQ(8000 + item, g_competitionPlayerStat);
        EXPECT_EQ(25, g_competitionPlayerStatList->mi_h);
        // Caption point: 740 + 130 = 870 and 124 + 12 - 8 = 128.
        EXPECT_EQ(740 + 260 / 2, g_competitionPlayerStatList->mi_captionX);
        EXPECT_EQ(124 + 25 / 2 - 8, g_competitionPlayerStatList->mi_captionY);
    }
}

// Every item of the tournament's stage list leads to its page: a group of
// the first stage, a group of the second, the knockout draw.
TEST_F(CompetitionScreenCareer, StageListItemsOpenTheirPages)
{
    const CTournament& t = getTournament(getTournamentIndex(kWorldTwenty));
    // Two second-stage groups for items 20 and 21.
    ASSERT_GE(t.mvo_secondStage.size(), 2u);
    enter(kWorldTwenty);
    // Item 13 is group index 3. Items 20 and 21 are second-stage groups 0 and 1 at stage 8. Item 3
    // is the knockout, stage 4, with no group checked. The last case returns to group 1.
    const struct {
        int item;
        int32_t stage, group;
        const char* caption;  // drawn at (230,160) or (200,160)
        int x;
    } cases[] = {{10, 1, 0, "Group Stage", 230}, {13, 1, 3, "Group Stage", 230},
                 {20, 8, 0, "Second Group Stage", 200}, {21, 8, 1, "Second Group Stage", 200},
                 {3, 4, -1, nullptr, 0}, {11, 1, 1, "Group Stage", 230}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.item);
        pick(g_competitionStageList, k.item);
        EXPECT_EQ(k.stage, g_competitionStage);
        if (k.group >= 0) {
            EXPECT_EQ(k.group, g_competitionGroup);
            EXPECT_EQ(k.caption, textAtOr(list(), k.x, 160));
            const std::vector<CStandingsRow>& rows =
                (k.stage == 1 ? t.mvo_firstStage : t.mvo_secondStage)[static_cast<size_t>(k.group)].mvo_rows;
            ASSERT_FALSE(rows.empty());
            // The top of the sorted group is drawn at (290, 220).
            EXPECT_EQ(countryName(sortedTournamentTable(rows)[0].mi_team), textAtOr(list(), 290, 220));
            if (k.stage == 1) {
                // A spot over each row of the group.
                for (int j = 0; j < static_cast<int>(rows.size()); ++j) {
                    const CHighlightedSpot* spot = g_competitionRowSpots[j];
                    // First-stage spots start at x 182 and y 208 + 40j, and are 832 wide and 39
                    // high.
                    EXPECT_EQ((std::vector<int>{182, 208 + 40 * j, 832, 39}),
                              (std::vector<int>{spot->mi_x, spot->mi_y, spot->mi_w, spot->mi_h}))
                        << j;
                }
            }
        } else {
            EXPECT_EQ("Final", textAtOr(list(), 230, 310));
        }
        // The list is closed, height 25, after every pick.
        EXPECT_EQ(25, g_competitionStageList->mi_h);
    }
}

// A tournament of a single group during its group stage: its league table
// without the stage list.
TEST_F(CompetitionScreenCareer, SingleGroupTournamentHidesTheStageList)
{
    CTournament& t = getTournament(getTournamentIndex(kWorldTwenty));
    Restore<CTournament> restore(t);
    Restore<int32_t> stage(g_competitionStage);
    Restore<int32_t> group(g_competitionGroup);
    ASSERT_FALSE(t.mvo_firstStage.empty());
    // Only the first group is kept, and the group count is set to match.
    t.mvo_firstStage.resize(1);
    t.mi_firstStageGroupCount = 1;
    t.mi_curstage = kStageGroups;
    enter(kWorldTwenty);
    // Page 1, group 0, laid out again after entry.
    g_competitionStage = 1;
    g_competitionGroup = 0;
    layoutCompetitionView();
    EXPECT_FALSE(g_competitionStageList->mb_visible);
    EXPECT_TRUE(g_competitionStageList->mb_disabled);
    competitionScreen_leave();
}

// A club league's stage list: its two items once the league has a
// knockout stage and has begun, opening on the knockout; "League" and "Knockout"
// switch the page.
TEST_F(CompetitionScreenCareer, LeagueStageListOnceTheKnockoutIsReached)
{
    CCompetition& c = getCompetition(getCompetitionIndex(1));
    Restore<CCompetition> restore(c);
    Restore<int32_t> stage(g_competitionStage);
    // The list is offered with status 2 or 3, kind 1 and a knockout stage above 0. Status 1, kind
    // 2 or stage 0 each withhold it.
    const struct {
        int32_t status, kind, knockoutStage;
        bool offered;
    } cases[] = {{2, 1, 4, true}, {3, 1, 5, true}, {2, 1, 1, true},
                 {1, 1, 4, false}, {2, 2, 4, false}, {2, 1, 0, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.status) + " " + std::to_string(k.kind) + " " + std::to_string(k.knockoutStage));
        c.mi_status = k.status;
        c.mi_kind = k.kind;
        c.mi_knockoutStage = k.knockoutStage;
        // The stage is set to 1 before each entry, so a stage 4 afterwards comes from the entry
        // itself.
        g_competitionStage = 1;
        enter(1);
        if (k.offered) {
            EXPECT_TRUE(g_competitionStageList->mb_visible);
            EXPECT_EQ((std::vector<int>{1, 4}), itemIds(g_competitionStageList));
            EXPECT_EQ(4, g_competitionStageList->getSelectedId());
            EXPECT_EQ(4, g_competitionStage);
        } else {
            EXPECT_TRUE(itemIds(g_competitionStageList).empty());
            EXPECT_EQ(1, g_competitionStage);
        }
        competitionScreen_leave();
    }
    // A running league at knockout stage 4 in format 7.
    c.mi_status = 2;
    c.mi_kind = 1;
    c.mi_knockoutStage = 4;
    c.mi_format = 7;
    enter(1);
    pick(g_competitionStageList, 1);
    EXPECT_EQ(1, g_competitionStage);
    EXPECT_EQ("Pos", textAtOr(list(), 196, 166));
    pick(g_competitionStageList, 4);
    EXPECT_EQ(4, g_competitionStage);
    EXPECT_EQ(nullptr, findText(list(), "Pos"));
    EXPECT_NE(nullptr, findText(list(), "Semi Finals"));
}

// A series line opens the series screen with the series and its kind: Test,
// one-day or twenty-over by the table, the three-country kind from the
// one-day table's triangular list; a retired series opens nothing.
TEST_F(CompetitionScreenCareer, SeriesLinesOpenTheSeriesOfTheirKind)
{
    Restore<std::vector<CSeries>> series(db_series);
    Restore<int32_t> kind(g_competitionSeriesKind);
    Restore<int32_t> selected(g_selectedSeries);
    Restore<int32_t> selectedKind(g_selectedSeriesKind);
    // Three series of countries 1 and 2, formats 0, 1 and 2, with ids 980 to 982.
    for (int32_t format = 0; format < 3; ++format) {
        CSeries s;
        s.mi_id = 980 + format;
        s.mi_format = format;
        s.mi_side1 = 1;
        s.mi_side2 = 2;
        db_series.push_back(s);
    }
    // A retired one-day series, id 985.
    CSeries retired;
    retired.mi_id = 985;
    retired.mi_format = 1;
    retired.mi_state = kSeriesRetiredState;
    db_series.push_back(retired);
    // The Test table 500 opens format 0 as kind 0, the one-day table 501 format 1 as kind 1, and
    // the twenty-over table 509 format 2 as kind 2.
    const struct {
        int32_t id, series, kind;
    } cases[] = {{500, 980, 0}, {501, 981, 1}, {509, 982, 2}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.id);
        enter(k.id);
        click(g_competitionResultsButton);
        ASSERT_EQ(kCompViewSeries, g_competitionView);
        const auto at = std::find(g_competitionSeriesIds.begin(), g_competitionSeriesIds.end(), k.series);
        ASSERT_NE(g_competitionSeriesIds.end(), at);
        const int row = static_cast<int>(at - g_competitionSeriesIds.begin());
        // Within the first 25 lines, so the row has a spot.
        ASSERT_LT(row, 25);
        // A spot over each line of the list, 20 apart.
        const int n = static_cast<int>(g_competitionSeriesIds.size());
        for (int j = 0; j < kCompetitionRowSpots; ++j) {
            const CHighlightedSpot* spot = g_competitionRowSpots[j];
            EXPECT_EQ(j < n, spot->mb_visible != 0) << j;
            if (j < n) {
                // Series spots start at x 213 and y 190 + 20j, and are 776 wide and 19 high.
                EXPECT_EQ((std::vector<int>{213, 190 + 20 * j, 776, 19}),
                          (std::vector<int>{spot->mi_x, spot->mi_y, spot->mi_w, spot->mi_h}))
                    << j;
            }
        }
        // Preset to -1, so the click alone sets them.
        g_selectedSeries = -1;
        g_selectedSeriesKind = -1;
        click(g_competitionRowSpots[row]);
        EXPECT_EQ(k.series, g_selectedSeries);
        EXPECT_EQ(k.kind, g_selectedSeriesKind);
        competitionScreen_leave();
    }
    // The retired one-day series stays closed.
    enter(501);
    click(g_competitionResultsButton);
    const auto at = std::find(g_competitionSeriesIds.begin(), g_competitionSeriesIds.end(), 985);
    ASSERT_NE(g_competitionSeriesIds.end(), at);
    g_selectedSeries = -1;
    // The retired series is listed, but its line selects nothing.
    click(g_competitionRowSpots[at - g_competitionSeriesIds.begin()]);
    EXPECT_EQ(-1, g_selectedSeries);
    // The triangular list: its first line opens the three-country kind.
    g_competitionTriSeriesIds = {977};
    g_competitionSeriesKind = 2;
    layoutCompetitionView();
    click(g_competitionRowSpots[0]);
    EXPECT_EQ(977, g_selectedSeries);
    // The triangular list opens its series as kind 3.
    EXPECT_EQ(3, g_selectedSeriesKind);
}

// With the sprites loaded, each side's logo stands beside it: the knockout
// ties and the champion, a group's rows, the ranking table's rows, and the
// managing country on a club competition's heading and rules.
TEST_F(CompetitionScreenCareer, LogosBesideTheirSides)
{
    // Frees the application's resources at the end of the scope, also after a failed ASSERT.
    struct Sprites {
        CApplication* app;
        ~Sprites() { freeApplicationResources(app); }
    } sprites{m_application};
    ASSERT_EQ(0, loadSprites(m_application));
    // The first front sprite at exactly (x, y), or null.
    auto logoAt = [this](int x, int y) -> CSprite* {
        for (const CDrawSpriteItem& s : list().frontSprites())
            if (s.x == x && s.y == y)
                return s.sprite;
        return nullptr;
    };
    // The sprite for a side's logo. Selector 1 is used beside ties and table rows, and 0 in the
    // ranking table and the heading.
    auto logoOf = [](int32_t side, int selector) { return spriteAt(getTeamLogoSprite(side, selector)); };

    const CTournament& t = getTournament(getTournamentIndex(kWorldTwenty));
    enter(kWorldTwenty);
    ASSERT_EQ(4, g_competitionStage);
    const int32_t pairs[3][2] = {{t.mi_semiFinalists[0], t.mi_semiFinalists[1]},
                                 {t.mi_semiFinalists[2], t.mi_semiFinalists[3]},
                                 {t.mi_finalists[0], t.mi_finalists[1]}};
    const int tops[3] = {200, 250, 330};
    for (int k = 0; k < 3; ++k) {
        // The first side's logo must exist, so the equalities below cannot pass on two nulls.
        ASSERT_NE(nullptr, logoOf(pairs[k][0], 1));
        // Logos stand 50 left of the names: 220 before 270 and 580 before 630.
        EXPECT_EQ(logoOf(pairs[k][0], 1), logoAt(220, tops[k])) << k;
        EXPECT_EQ(logoOf(pairs[k][1], 1), logoAt(580, tops[k])) << k;
    }
    // The champion's logo at (470, 650).
    EXPECT_EQ(logoOf(t.mi_placings[0], 1), logoAt(470, 650));

    // Item 10 is the first first-stage group.
    pick(g_competitionStageList, 10);
    const std::vector<CStandingsRow> rows = sortedTournamentTable(t.mvo_firstStage[0].mvo_rows);
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(logoOf(rows[i].mi_team, 1), logoAt(230, 220 + 40 * static_cast<int>(i))) << i;
    // The overall table's logos, from the first group's rows.
    CTournament& shown = getTournament(getTournamentIndex(kWorldTwenty));
    Restore<std::vector<CStandingsRow>> overall(shown.mvo_overallTable);
    shown.mvo_overallTable = t.mvo_firstStage[0].mvo_rows;
    g_competitionStage = 3;
    competitionScreen_draw();
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(logoOf(rows[i].mi_team, 1), logoAt(260, 220 + 40 * static_cast<int>(i))) << i;
    competitionScreen_leave();

    enter(509);
    const std::vector<CStandingsRow> ranked = sortedStandingsCopy(getCompetition(getCompetitionIndex(509)));
    for (size_t i = 0; i < std::min<size_t>(10, ranked.size()); ++i)
        EXPECT_EQ(logoOf(ranked[i].mi_team, 0), logoAt(200, 190 + 40 * static_cast<int>(i))) << i;
    competitionScreen_leave();

    CCompetition& c = getCompetition(getCompetitionIndex(1));
    Restore<CCompetition> restore(c);
    // Country 2 manages competition 1, so its logo appears on the heading and on the rules page.
    c.mi_country = 2;
    enter(1);
    // Heading logo at (932, 37) and rules logo at (660, 372), beside the managing country's value.
    EXPECT_EQ(logoOf(2, 0), logoAt(932, 37));
    click(g_competitionRulesButton);
    EXPECT_EQ(logoOf(2, 1), logoAt(660, 372));
}

// The most boundaries in an innings: each line's fours within its
// boundaries, in order, and the best at least the best fours and the best
// sixes of the competition.
TEST_F(CompetitionScreenCareer, MostBoundariesOutdoFoursAndSixes)
{
    enter(kWorldTwenty);
    click(g_competitionPlayerStatsButton);
    int32_t best[2] = {0, 0};
    for (int item : {3, 4}) {
        pick(g_competitionPlayerStatList, item);
        ASSERT_FALSE(g_competitionPlayerRows.empty()) << item;
        // Items 3 and 4 are the most fours and the most sixes; each top row's performance is kept.
        best[item - 3] = g_competitionPlayerRows[0].performance();
    }
    pick(g_competitionPlayerStatList, 5);
    ASSERT_EQ(8005, g_competitionPlayerStat);
    ASSERT_FALSE(g_competitionPlayerRows.empty());
    for (size_t i = 0; i < g_competitionPlayerRows.size(); ++i) {
        const CPlayerStatsRow& r = g_competitionPlayerRows[i];
        // For item 5 mi_wickets holds the fours, so each line's boundaries are at least its fours,
        // and the fours are never negative.
        EXPECT_GE(r.performance(), r.mi_wickets) << i;
        EXPECT_GE(r.mi_wickets, 0) << i;
        if (i > 0) {
            EXPECT_GE(g_competitionPlayerRows[i - 1].performance(), r.performance()) << i;
        }
    }
    // The top boundaries are at least both bests kept above.
    EXPECT_GE(g_competitionPlayerRows[0].performance(), best[0]);
    EXPECT_GE(g_competitionPlayerRows[0].performance(), best[1]);
}

// A player's row opens the profile on that row's player: the profile,
// entered on the click, shows him and not the player selected before.
TEST_F(CompetitionScreenCareer, PlayerRowOpensTheProfileOfItsPlayer)
{
    // Registering the profile screen lets the click switch to it.
    registerScreen(profileScreenRecord(), m_application->mvo_screens);
    Restore<int32_t> selected(g_selectedPlayer);
    // Runs the profile's leave callback when the test ends and resets it to the empty callback, so
    // the profile does not stay entered. Declared after the Restore, it runs before the player is
    // restored.
    struct LeaveProfile {
        CWindow* window;
        ~LeaveProfile()
        {
            if (window->mp_leave != nullptr)
                window->mp_leave();
            window->mp_leave = emptyScreenCallback;
        }
    } leave{m_window};
    enter(kWorldTwenty);
    click(g_competitionPlayerStatsButton);
    ASSERT_EQ(kCompViewPlayerStats, g_competitionView);
    const std::vector<CPlayerStatsRow> rows = g_competitionPlayerRows;
    ASSERT_FALSE(rows.empty());
    // A row further down whose player is not the first row's.
    size_t r = 1;
    while (r < rows.size() && rows[r].mi_player == rows[0].mi_player)
        ++r;
    ASSERT_LT(r, rows.size());
    const auto fullName = [](int32_t id) {
        // Players are looked up with the id as the index into db_players.
        const CPlayer& p = db_players[static_cast<size_t>(id)];
        return std::string(p.ms_firstName) + " " + p.ms_surname;
    };
    ASSERT_NE(fullName(rows[0].mi_player), fullName(rows[r].mi_player));
    // Row 0's player is preselected, so a profile of row r's player can only come from the click.
    g_selectedPlayer = rows[0].mi_player;
    click(g_competitionRowSpots[r]);
    // The click switched the application to the profile screen.
    ASSERT_EQ(kProfileScreen, m_application->mi_screenId);
    // The profile's title at (512, 15) is row r's full name.
    EXPECT_EQ(fullName(rows[r].mi_player), textAtOr(g_profileDrawList, 512, 15));
    EXPECT_EQ(rows[r].mi_player, g_selectedPlayer);
}

// The most wickets: the competition's bowlers in order of their wickets.
TEST_F(CompetitionScreenCareer, MostWicketsInOrder)
{
    enter(kWorldTwenty);
    click(g_competitionPlayerStatsButton);
    pick(g_competitionPlayerStatList, 10);
    ASSERT_EQ(8010, g_competitionPlayerStat);
    ASSERT_FALSE(g_competitionPlayerRows.empty());
    // The top bowler took at least one wicket.
    EXPECT_GT(g_competitionPlayerRows[0].mi_wickets, 0);
    for (size_t i = 1; i < g_competitionPlayerRows.size(); ++i)
        EXPECT_GE(g_competitionPlayerRows[i - 1].mi_wickets, g_competitionPlayerRows[i].mi_wickets) << i;
    // For item 10 the wickets column is at x 750 on the first line.
    EXPECT_EQ(std::to_string(g_competitionPlayerRows[0].mi_wickets), textAtOr(list(), 750, 220));
}

// Statistics are those of the competition shown: the club league, with no
// match played yet, lists no player and no team total, though the twenty-over
// tournament's are full.
TEST_F(CompetitionScreenCareer, StatisticsOnlyOfTheCompetitionShown)
{
    enter(kWorldTwenty);
    click(g_competitionPlayerStatsButton);
    pick(g_competitionPlayerStatList, 10);
    // The tournament has bowlers, so an empty list below comes from the competition and not from
    // the career.
    ASSERT_FALSE(g_competitionPlayerRows.empty());
    competitionScreen_leave();
    // Club competition 1 has no match played in this career.
    enter(1);
    click(g_competitionPlayerStatsButton);
    ASSERT_EQ(kCompViewPlayerStats, g_competitionView);
    pick(g_competitionPlayerStatList, 10);
    ASSERT_EQ(8010, g_competitionPlayerStat);
    EXPECT_TRUE(g_competitionPlayerRows.empty()) << g_competitionPlayerRows.size();
    click(g_competitionTeamStatsButton);
    ASSERT_EQ(kCompViewTeamStats, g_competitionView);
    pick(g_competitionTeamStatList, 5);
    ASSERT_EQ(9005, g_competitionTeamStat);
    EXPECT_TRUE(g_competitionTeamTotals.empty()) << g_competitionTeamTotals.size();
}

// The fixtures of competition 505 are always those of the game's current
// season, whichever season its record was last begun in; any other
// competition lists the season of its record. Each is given a fixture of the
// current season still to be played and a record begun the season before.
TEST_F(CompetitionScreenCareer, OnlyTheWorldCupListsTheCurrentSeasonWhateverItsRecord)
{
    // The current season; the season before must exist.
    const int32_t season = currentSeason();
    ASSERT_GT(season - 1, 0);
    Restore<std::vector<CFixture>> fixtures(db_fixtures);
    CDate due;
    // Twenty days on is still in the current season.
    makeSeasonDate(season, s_game.mo_date.mi_seasonDay + 20, due);
    ASSERT_EQ(season, due.mi_season);
    const struct {
        int32_t id;
        bool listed;
    } cases[] = {{505, true}, {kWorldTwenty, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.id);
        CCompetition& c = getCompetition(getCompetitionIndex(k.id));
        ASSERT_EQ(k.id, c.mi_id);
        Restore<CCompetition> restore(c);
        // The record is dated to the season before.
        c.mi_season = season - 1;
        CFixture f;
        f.mi_homeTeam = 2;
        f.mi_awayTeam = 3;
        f.mi_compo = k.id;
        // A fixture number one past the list size, due 20 days on and scheduled.
        f.mi_number = static_cast<int32_t>(db_fixtures.size()) + 1;
        f.mi_state = kFixtureScheduled;
        f.mo_date = due;
        db_fixtures.push_back(f);
        // Index of the added fixture, matched against each row's fixture.
        const int32_t added = static_cast<int32_t>(db_fixtures.size()) - 1;

        enter(k.id);
        click(g_competitionFixturesButton);
        ASSERT_EQ(kCompViewFixtures, g_competitionView);
        int line = -1;
        for (size_t r = 0; r < g_competitionMatchRows.size(); ++r)
            if (g_competitionMatchRows[r].mi_fixture == added)
                line = static_cast<int>(r);
        EXPECT_EQ(k.listed, line >= 0);
        // When listed within the first 25 lines, its teams are drawn on its line.
        if (line >= 0 && line < 25) {
            EXPECT_EQ(matchRowTeamsText(g_competitionMatchRows[static_cast<size_t>(line)]),
                      textAtOr(list(), 325, 190 + 20 * line));
        }
        competitionScreen_leave();
        // The added fixture is removed before the next case.
        db_fixtures.pop_back();
    }
}

// The history view is kept on coming back to a club competition or a
// tournament, but an international competition below 505 starts again on
// its standings. The world has no such competition, so one is added: a copy
// of the tournament's record under id 502 (every view button offered).
TEST_F(CompetitionScreenCareer, HistoryKeptOnReentryOnlyWhereTheClassKeepsIt)
{
    Restore<std::vector<CCompetition>> all(db_competitions);
    // A copy of the tournament's record given id 502, so an international id below 505 exists with
    // every view button.
    CCompetition other = getCompetition(getCompetitionIndex(kWorldTwenty));
    other.mi_id = 502;
    db_competitions.push_back(other);
    const struct {
        int32_t id;
        int32_t viewOnReturn;
    } cases[] = {{502, kCompViewStandings}, {kWorldTwenty, kCompViewHistory}, {1, kCompViewHistory}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.id);
        enter(k.id);
        ASSERT_TRUE(g_competitionHistoryButton->mb_visible);
        click(g_competitionHistoryButton);
        ASSERT_EQ(kCompViewHistory, g_competitionView);
        EXPECT_STREQ("History", g_competitionTitle->ms_caption);
        competitionScreen_leave();
        enter(k.id);
        EXPECT_EQ(k.viewOnReturn, g_competitionView);
        EXPECT_STREQ(k.viewOnReturn == kCompViewHistory ? "History" : "Standings", g_competitionTitle->ms_caption);
        competitionScreen_leave();
    }
}

// A club competition whose record is not of the current season (an old
// edition, or none begun) offers no fixtures, player or team statistics;
// one of the current season offers them, and so does an international
// competition whatever its season.
TEST_F(CompetitionScreenCareer, StatisticsAndFixturesOfferedOnlyForAClubCompetitionOfThisSeason)
{
    const int32_t season = currentSeason();
    const struct {
        int32_t id;
        int32_t recordSeason;
        bool offered;
    } cases[] = {{1, season, true}, {1, season - 1, false}, {1, -1, false}, {kWorldTwenty, season - 1, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.id << " season " << k.recordSeason);
        CCompetition& c = getCompetition(getCompetitionIndex(k.id));
        ASSERT_EQ(k.id, c.mi_id);
        Restore<CCompetition> restore(c);
        c.mi_season = k.recordSeason;
        enter(k.id);
        for (const CButton* b : {g_competitionFixturesButton, g_competitionPlayerStatsButton,
                                 g_competitionTeamStatsButton})
            EXPECT_EQ(!k.offered, b->mb_disabled != 0) << b->ms_caption;
        EXPECT_FALSE(g_competitionStandingsButton->mb_disabled);
        EXPECT_FALSE(g_competitionHistoryButton->mb_disabled);
        // Going to the history and back does not offer them again.
        click(g_competitionHistoryButton);
        click(g_competitionStandingsButton);
        EXPECT_EQ(!k.offered, g_competitionPlayerStatsButton->mb_disabled != 0);
        competitionScreen_leave();
    }
}
