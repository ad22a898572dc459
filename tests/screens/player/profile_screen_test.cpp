// The player profile's pages on the small statistics world: the header's
// club line, the form rows of archived matches, the figures of the career
// and season blocks, the history rows and their scrolling, the details and
// comparison pages, and the frame's comparison actions.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/application.h"
#include "app/options.h"
#include "career/player_actions.h"
#include "data/player_tables.h"
#include "match/match.h"
#include "screens/player/profile_screen.h"
#include "stats/averages.h"
#include "stats/player_rankings.h"
#include "stats/stats_world.h"

namespace {

const CDrawTextItem* findText(const std::string& text)
{
    for (const CDrawTextItem& item : g_profileDrawList.texts())
        if (item.text == text)
            return &item;
    return nullptr;
}

const CDrawTextItem* textAt(int x, int y)
{
    for (const CDrawTextItem& item : g_profileDrawList.texts())
        if (item.x == x && item.y == y)
            return &item;
    return nullptr;
}

void addExtra(int32_t player, int32_t type)
{
    CPlayerExtra extra;
    extra.mi_player = player;
    extra.mi_type = type;
    db_playerExtras.push_back(extra);
}

} // namespace

class ProfileScreen : public StatsWorld {
protected:
    void SetUp() override
    {
        StatsWorld::SetUp();
        addClub(1003, "Ashby Castle", "ASH");
        addClub(1004, "Brenton Rays", "BRE");
        db_playerExtras.clear();
        g_profileMatches.clear();
        g_profileSeasonHistory.clear();
        g_historyRows.clear();
        g_selectedPlayer = 3;
        g_comparisonPlayer = 0;
        g_profilePictureShown = 0;
        g_profileHideSkills = 0;
        std::snprintf(g_shortFormatName, sizeof g_shortFormatName, "T20");
    }
    void TearDown() override
    {
        delete g_profileWidgets;
        g_profileWidgets = nullptr;
        g_profileBlock.mvp_widgets.clear();
        db_playerExtras.clear();
        g_profileMatches.clear();
        g_profileSeasonHistory.clear();
        g_historyRows.clear();
        g_profileDrawList.clear();
        g_comparisonPlayer = 0;
        g_selectedPlayer = -1;
        StatsWorld::TearDown();
    }
    static CPlayer& p(int i) { return db_players[static_cast<size_t>(i)]; }
    void draw(int32_t tab)
    {
        g_profileTab = tab;
        profileScreen_draw();
    }
};

TEST_F(ProfileScreen, TeamLineNamesTheClubsWithTheirTags)
{
    CPlayer& x = p(3);
    x.mi_nhTeam = x.mi_shTeam = x.mi_islTeam = x.mi_bblTeam = 0;
    EXPECT_EQ(profileTeamLine(x), "Free agent");
    x.mi_islTeam = 1003;
    x.mi_bblTeam = 1004;
    EXPECT_EQ(profileTeamLine(x), "Brenton Rays & Ashby Castle");
    x.mi_nhTeam = kClubA;
    x.mi_shTeam = kClubB;
    EXPECT_EQ(profileTeamLine(x), "Hamwick Town, Oldbury Rovers, Brenton Rays & Ashby Castle");
    x.mi_islTeam = x.mi_bblTeam = 0;
    // A limited-overs tag on A alone is not shown beside an untagged B.
    addExtra(3, 32);
    EXPECT_EQ(profileTeamLine(x), "Hamwick Town & Oldbury Rovers");
    addExtra(3, 31);
    EXPECT_EQ(profileTeamLine(x), "Hamwick Town (LOs) & Oldbury Rovers (T20s)");
    x.mi_shTeam = 0;
    EXPECT_EQ(profileTeamLine(x), "Hamwick Town (LOs)");
}

TEST_F(ProfileScreen, FormRowsComeFromTheArchivedMatches)
{
    CMatch& m = addMatch(40);
    bat(m.mc_innings[0].mc_batting[3], kHowOutNotOut, 25, 5, 0, 0); // 45* from 30 balls
    bowl(m.mc_innings[1].mc_bowling[3], 7, 2, 30, 0);
    g_profileMatches.push_back({0, 40, 0, 3});
    g_profileMatches.push_back({1, 40, 1, 3});
    // A match no longer archived leaves its row out.
    g_profileMatches.push_back({0, 77, 0, 3});
    draw(kProfileTabForm);
    ASSERT_NE(textAt(650, 200), nullptr);
    EXPECT_EQ(textAt(650, 200)->text, "45* (30)");
    EXPECT_EQ(textAt(850, 200)->text, "5");
    EXPECT_EQ(textAt(300, 200)->text, "HAM v OLD");
    // The match's date in the game's one form.
    ASSERT_NE(textAt(194, 200), nullptr);
    EXPECT_EQ(textAt(194, 200)->text, m.mc_startDate.toText());
    EXPECT_EQ(textAt(194, 200)->text.find('/'), std::string::npos);
    EXPECT_EQ(textAt(420, 200)->text, "FRE");
    EXPECT_EQ(textAt(650, 470)->text, "1.1");
    EXPECT_EQ(textAt(800, 470)->text, "2");
    EXPECT_EQ(textAt(650, 220), nullptr);
    EXPECT_EQ(findText("Player hasn't batted yet this season"), nullptr);

    g_profileMatches.clear();
    g_profileMatches.push_back({1, 40, 1, 3});
    draw(kProfileTabForm);
    EXPECT_NE(findText("Player hasn't batted yet this season"), nullptr);
    EXPECT_EQ(findText("Player hasn't bowled yet this season"), nullptr);
}

TEST_F(ProfileScreen, StatsPagesShowTheBlocksOfTheirScope)
{
    CHistoryRecord& seasonT20 = p(3).mc_stats[8];
    seasonT20.mi_matches = 6;
    seasonT20.mi_runs = 212;
    seasonT20.mf_battingAverage = 42.4f;
    seasonT20.mi_ballsBowled = 73;
    seasonT20.mf_bowlingAverage = kNoFigure;
    CHistoryRecord& careerTest = p(3).mc_stats[3];
    careerTest.mi_runs = 1999;
    draw(kProfileTabSeason);
    EXPECT_EQ(textAt(580, 240)->text, "212");
    EXPECT_EQ(textAt(680, 240)->text, "42.40");
    EXPECT_EQ(textAt(430, 490)->text, "12.1");
    EXPECT_EQ(textAt(612, 490)->text, "-");
    EXPECT_EQ(textAt(230, 320)->text, "Int T20");
    draw(kProfileTabCareer);
    EXPECT_EQ(textAt(580, 280)->text, "1999");
    EXPECT_EQ(textAt(580, 240)->text, "0");
}

TEST_F(ProfileScreen, HistoryRowsFilterAndScroll)
{
    g_profileWidgets = new CProfileWidgets;
    for (int k = 0; k < 30; ++k) {
        CHistoryRecord r;
        r.mi_teams[0] = kClubA;
        r.mi_teams[1] = k == 0 ? kClubB : -1;
        r.mi_teams[2] = -1;
        r.mi_extraA = 340 + k;
        r.mi_extraB = k < 22 ? 7 : 3;
        r.mi_runs = k;
        r.mf_battingAverage = -1.0f;
        g_profileSeasonHistory.push_back(r);
    }
    g_profileHistoryView = 99105;
    filterProfileHistory();
    EXPECT_EQ(g_historyRows.size(), 22u);
    EXPECT_EQ(g_profileWidgets->historyScroll.mb_visible, 1);
    EXPECT_EQ(g_profileWidgets->historyScroll.mi_maximum, 1);
    g_profileHistoryView = 99101;
    filterProfileHistory();
    EXPECT_EQ(g_historyRows.size(), 8u);
    EXPECT_EQ(g_profileWidgets->historyScroll.mb_visible, 0);

    g_profileHistoryView = 99105;
    filterProfileHistory();
    draw(kProfileTabHistory);
    EXPECT_EQ(textAt(220, 200)->text, "HAM / OLD");
    EXPECT_EQ(textAt(220, 220)->text, "Hamwick Town");
    EXPECT_EQ(textAt(690, 200)->text, "-");
    EXPECT_NE(findText("Player History - T20 Batting Statistics by Season"), nullptr);
    // 21 rows drawn, the career row below them.
    EXPECT_EQ(textAt(380, 240 + 20 * 21)->text, "Career");
    g_profileWidgets->historyScroll.mi_value = 1;
    draw(kProfileTabHistory);
    EXPECT_EQ(textAt(625, 200)->text, "1");

    // No rows of the view: the career row alone, at 240.
    g_profileHistoryView = 99112;
    filterProfileHistory();
    draw(kProfileTabHistory);
    EXPECT_EQ(textAt(380, 240)->text, "Career");
}

TEST_F(ProfileScreen, DetailsPageRows)
{
    CPlayer& x = p(3);
    x.mi_nationality = 10;
    x.mi_birthDay = -1;
    x.mi_frontFoot = 74;
    x.mi_keeper = 2;
    draw(kProfileTabDetails);
    EXPECT_EQ(findText("Initials"), nullptr);
    EXPECT_EQ(textAt(233, 200)->text, "Surname");
    // A birth date known to the month: the month and the year.
    EXPECT_EQ(textAt(400, 240)->text.find("Jan 1985 ("), 0u) << textAt(400, 240)->text;
    x.mi_birthDay = 25;
    draw(kProfileTabDetails);
    EXPECT_EQ(textAt(400, 240)->text.find("25 Jan 1985 ("), 0u) << textAt(400, 240)->text;
    EXPECT_EQ(textAt(415, 380)->text, "74");
    EXPECT_NE(findText("Occasional Keeper"), nullptr);
    EXPECT_NE(findText("Keeping Movement"), nullptr);

    CApplication application;
    application.mb_skillsOutOf20 = 1;
    CApplication* saved = g_application;
    g_application = &application;
    draw(kProfileTabDetails);
    g_application = saved;
    EXPECT_EQ(textAt(415, 380)->text, "14");

    g_profileHideSkills = 1;
    draw(kProfileTabDetails);
    EXPECT_EQ(findText("Front foot"), nullptr);
    EXPECT_EQ(findText("Bowling Form"), nullptr);
    EXPECT_NE(findText("Occasional Keeper"), nullptr);
    EXPECT_NE(findText("Batting Form"), nullptr);

    x.mb_injured = 0;
    x.mf_fitness = 87.6f;
    g_profilePictureShown = 1;
    draw(kProfileTabDetails);
    EXPECT_NE(findText("87 per cent fit"), nullptr);
    EXPECT_EQ(textAt(233, 335)->text, "Surname");
    EXPECT_EQ(textAt(455, 170)->text, "Availability");
}

TEST_F(ProfileScreen, ComparisonBarsAndTheCompareAction)
{
    g_profileWidgets = new CProfileWidgets;
    const struct {
        int32_t difference;
        int right;
    } cases[] = {{0, 650}, {1, 650}, {-1, 650}, {40, 670}, {-40, 630}};
    for (const auto& c : cases) {
        g_profileDrawList.clear();
        drawComparisonBar(c.difference, 330);
        ASSERT_EQ(g_profileDrawList.shapes().size(), 3u);
        EXPECT_EQ(g_profileDrawList.shapes()[1].x2, c.right) << c.difference;
    }

    // Player 5 is marked, then compared from player 3's menu.
    g_selectedPlayer = 5;
    buildPlayerActionsMenu();
    chooseProfileAction(ACTION_SET_COMPARISON);
    EXPECT_EQ(g_comparisonPlayer, 5);
    g_selectedPlayer = 3;
    buildPlayerActionsMenu();
    const CListItem* compare = nullptr;
    for (const CListItem& item : g_profileWidgets->actionsMenu.mv_items)
        if (item.mi_id == ACTION_COMPARE)
            compare = &item;
    ASSERT_NE(compare, nullptr);
    EXPECT_STREQ(compare->ms_text, "Compare with Player5");
    p(3).mi_backFoot = 60;
    p(5).mi_backFoot = 40;
    chooseProfileAction(ACTION_COMPARE);
    EXPECT_EQ(g_profileTab, kProfileTabComparison);
    EXPECT_STREQ(g_profileWidgets->header.ms_caption, "Player Comparison");
    EXPECT_EQ(textAt(500, 170)->text, "First3 Player3");
    EXPECT_EQ(textAt(800, 170)->text, "First5 Player5");
    EXPECT_EQ(textAt(500, 350)->text, "60");

    // Marking the shown player while the compare item is there greys both.
    chooseProfileAction(ACTION_SET_COMPARISON);
    for (const CListItem& item : g_profileWidgets->actionsMenu.mv_items) {
        if (item.mi_id == ACTION_COMPARE) {
            EXPECT_STREQ(item.ms_text, "Compare with self");
            EXPECT_EQ(item.mb_greyed, 1);
        }
        if (item.mi_id == ACTION_SET_COMPARISON) {
            EXPECT_EQ(item.mb_greyed, 1);
        }
    }
}
