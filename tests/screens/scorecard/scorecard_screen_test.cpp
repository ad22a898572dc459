// The scorecard screen's draw list on small fixed matches, its opening
// operations and the saved web page. The summary's header and innings
// blocks are checked by their texts and positions.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/options.h"
#include "gui/draw.h"
#include "gui/popup.h"
#include "screens/scorecard/scorecard_screen.h"
#include "stats/stats_world.h"

namespace {

const CDrawTextItem* findText(const std::string& text)
{
    for (const CDrawTextItem& item : g_scorecardDrawList.texts())
        if (item.text == text)
            return &item;
    return nullptr;
}

} // namespace

class ScorecardScreen : public StatsWorld {
protected:
    void SetUp() override
    {
        StatsWorld::SetUp();
        g_popupMessages.clear();
        CGround& g = db_grounds[static_cast<size_t>(getGroundIndex(kGroundA))];
        std::snprintf(g.ms_displayName, sizeof g.ms_displayName, "Mill Lane");
        std::snprintf(g.ms_town, sizeof g.ms_town, "Hamwick");
    }
    void TearDown() override
    {
        g_scorecardMatch = nullptr;
        g_scorecardDrawList.clear();
        g_popupMessages.clear();
        StatsWorld::TearDown();
    }

    // A finished twenty-over match: side 1 13 legal balls for 1, side 2
    // chasing a revised target of 40 from 12 overs, all out.
    CMatch& twentyOver()
    {
        CMatch& m = addMatch(300);
        m.mi_length = 20;
        m.mi_state = kStateMatchOver;
        m.mi_curInnings = 1;
        m.mb_dlApplied = 1;
        m.mi_manOfTheMatch = 4;
        m.mb_manOfTheMatchSet = 1;
        CInnings& a = m.mc_innings[0];
        a.mb_started = 1;
        a.mi_legalBalls = 13;
        bat(a.mc_batting[0], kHowOutBowled, 5, 2);
        bat(a.mc_batting[1], kHowOutNotOut, 3);
        bowl(a.mc_bowling[2], 13, 1, 21);
        CInnings& b = m.mc_innings[1];
        b.mb_started = 1;
        b.mi_legalBalls = 6;
        b.mi_target = 40;
        b.mi_overs = 12;
        for (int k = 0; k < 10; ++k)
            bat(b.mc_batting[k], kHowOutLbw, 0);
        return m;
    }
};

TEST_F(ScorecardScreen, SummaryHeaderAndLimitedOversBlocks)
{
    g_scorecardMatch = &twentyOver();
    g_scorecardPage = 10;
    scorecardScreen_draw();
    const CDrawTextItem* title = findText("Hamwick Town vs Oldbury Rovers");
    ASSERT_NE(nullptr, title);
    EXPECT_EQ(512, title->x);
    EXPECT_EQ(15, title->y);
    EXPECT_EQ(ALIGN_CENTRE, title->alignment);
    const CDrawTextItem* ground = findText("Mill Lane, Hamwick");
    ASSERT_NE(nullptr, ground);
    EXPECT_EQ(1005, ground->x);
    EXPECT_EQ(ALIGN_RIGHT, ground->alignment);
    const CDrawTextItem* revised = findText("Target revised after D/L calculations. 40 to win from 12 overs");
    ASSERT_NE(nullptr, revised);
    EXPECT_EQ(590, revised->y);
    // Scores: wickets shown below ten, the total alone at ten; overs forms.
    const CDrawTextItem* first = findText("16/1");
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(730, first->x);
    EXPECT_EQ(182, first->y);
    ASSERT_NE(nullptr, findText("0"));
    EXPECT_EQ(412, findText("0")->y);
    EXPECT_NE(nullptr, findText("2.1 overs"));
    EXPECT_NE(nullptr, findText("1 over"));
    // Top performers: the not-out batsman's runs with a star, the bowler's
    // figures.
    EXPECT_NE(nullptr, findText("3*"));
    EXPECT_NE(nullptr, findText("1/21"));
    EXPECT_NE(nullptr, findText("MOM: First4 Player4"));
}

TEST_F(ScorecardScreen, MultiDayFollowOnRowsAndCloseOfPlay)
{
    CMatch& m = addMatch(301, kMatchFirstClass);
    m.mi_length = 4;
    m.mi_matchDay = 1;
    m.mi_state = 607;
    m.mi_followOn = 401;
    m.mb_followOnOrder = 1;
    m.mb_manOfTheMatchSet = 0;
    for (int s : {0, 1, 3})
        m.mc_innings[s].mb_started = 1;
    bat(m.mc_innings[0].mc_batting[0], kHowOutNotOut, 100);
    m.mc_innings[0].mi_closure = kInningsDeclared;
    bat(m.mc_innings[1].mc_batting[0], kHowOutBowled, 30);
    bat(m.mc_innings[3].mc_batting[0], kHowOutNotOut, 12);
    m.mi_curInnings = 3;
    g_scorecardMatch = &m;
    g_scorecardPage = 10;
    scorecardScreen_draw();
    EXPECT_NE(nullptr, findText("100/0 dec"));
    // Slot 3 follows on in the third row (top 397), slot 2 is an empty box
    // in the fourth.
    const CDrawTextItem* following = findText("Following on");
    ASSERT_NE(nullptr, following);
    EXPECT_EQ(397 + 26, following->y);
    EXPECT_EQ(nullptr, findText("MOM: First0 Player0"));
    const std::string result = m.getResultText();
    EXPECT_NE(nullptr, findText("End of Day 2 of 4 - " + result));
}

TEST_F(ScorecardScreen, OpeningFindsTheMatchOrLeavesThingsAlone)
{
    CMatch& archived = twentyOver();
    CMatch& today = addMatch(300, kMatchTwenty, 499, kClubA, kClubB, 0, false);
    g_scorecardMatch = nullptr;
    g_scorecardPage = 15;
    g_scorecardView = 113;
    openScorecardByMatchId(300);
    EXPECT_EQ(&today, g_scorecardMatch);
    EXPECT_EQ(2, g_scorecardListKind);
    EXPECT_EQ(10, g_scorecardPage);
    EXPECT_EQ(111, g_scorecardView);
    g_scorecardMatch = nullptr;
    openScorecardByMatchId(999);
    EXPECT_EQ(nullptr, g_scorecardMatch);
    openScorecardByIndex(0, 1);
    EXPECT_EQ(&archived, g_scorecardMatch);
    EXPECT_EQ(1, g_scorecardListKind);
    g_scorecardMatch = nullptr;
    openScorecardByIndex(5, 2);
    EXPECT_EQ(nullptr, g_scorecardMatch);
}

TEST_F(ScorecardScreen, SaveAsWebPageReportsOnlyWhatWasWritten)
{
    g_scorecardMatch = &twentyOver();
    const std::string dir = std::string(testing::TempDir()) + "kestrove_scorecard_save";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::snprintf(g_outputFolder, sizeof g_outputFolder, "%s", dir.c_str());
    ASSERT_TRUE(saveScorecardAsWebPage());
    ASSERT_EQ(1u, g_popupMessages.size());
    const std::string saved = g_popupMessages[0].ms_text;
    EXPECT_EQ(0u, saved.rfind("Scorecard saved to: " + dir + "/HAM v OLD ", 0));
    const std::string path = saved.substr(std::string("Scorecard saved to: ").size());
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    std::snprintf(g_outputFolder, sizeof g_outputFolder, "%s/missing", dir.c_str());
    EXPECT_FALSE(saveScorecardAsWebPage());
    ASSERT_EQ(2u, g_popupMessages.size());
    EXPECT_EQ(std::string::npos, std::string(g_popupMessages[1].ms_text).find("Scorecard saved to:"));
    EXPECT_NE(std::string::npos, std::string(g_popupMessages[1].ms_text).find(dir + "/missing/"));
    // A side's short name with a path separator stays one file name.
    std::snprintf(db_teams[static_cast<size_t>(getTeamIndex(kClubA))].ms_shortName, 6, "A/..");
    EXPECT_EQ("out/A_.. v OLD 1.html", scorecardPagePath("out", *g_scorecardMatch, "1"));
    std::filesystem::remove_all(dir);
}
