// The scorecard screen's draw list on small fixed matches, its opening
// operations and the saved web page. The summary's header and innings
// blocks are checked by their texts and positions.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "app/application.h"
#include "app/navigation_bar.h"
#include "app/options.h"
#include "gui/draw.h"
#include "gui/popup.h"
#include "match/display.h"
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

// A panel as the renderer draws one: flag 1 (any other value fills a solid
// box).
bool hasPanel(int x1, int y1, int x2, int y2)
{
    for (const CDrawRectItem& r : g_scorecardDrawList.shapes())
        if (r.isPanel == 1 && r.x1 == x1 && r.y1 == y1 && r.x2 == x2 && r.y2 == y2)
            return true;
    return false;
}

const CDrawTextItem* textAt(int x, int y)
{
    for (const CDrawTextItem& item : g_scorecardDrawList.texts())
        if (item.x == x && item.y == y)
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
    EXPECT_EQ(56, ground->y);
    EXPECT_EQ(ALIGN_RIGHT, ground->alignment);
    EXPECT_EQ(2, ground->colour);
    EXPECT_EQ(6, ground->font);
    EXPECT_EQ(2, title->colour);
    EXPECT_EQ(2, title->font);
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
    // Each of the two innings blocks is boxed once.
    int blocks = 0;
    for (const CDrawRectItem& r : g_scorecardDrawList.shapes())
        blocks += r.isPanel == 1 && r.x1 == 167 && r.y1 == 405 && r.x2 == 1019 && r.y2 == 405 + 222;
    EXPECT_EQ(1, blocks);
}

TEST_F(ScorecardScreen, ManOfTheMatchOnlyOnceTheMatchHasBegun)
{
    // Begun: a later innings is current, or the first has had a legal ball.
    struct Case {
        int32_t curInnings;
        int32_t firstBalls;
        bool shown;
    };
    const Case cases[] = {{1, 0, true}, {0, 13, true}, {0, 0, false}};
    CMatch& m = twentyOver();
    g_scorecardMatch = &m;
    g_scorecardPage = 10;
    for (const Case& c : cases) {
        m.mi_curInnings = c.curInnings;
        m.mc_innings[0].mi_legalBalls = c.firstBalls;
        scorecardScreen_draw();
        EXPECT_EQ(c.shown, findText("MOM: First4 Player4") != nullptr) << c.curInnings << " " << c.firstBalls;
    }
}

TEST_F(ScorecardScreen, VersusLineByCompetition)
{
    // No "vs" line for the Test and one-day international ids and for
    // 550 to 599.
    struct Case {
        int32_t competition;
        bool line;
    };
    const Case cases[] = {{499, true}, {500, false}, {501, false}, {502, true},
                          {549, true}, {550, false}, {599, false}, {600, true}};
    CMatch& m = twentyOver();
    g_scorecardMatch = &m;
    g_scorecardPage = 10;
    for (const Case& c : cases) {
        m.mi_competition = c.competition;
        scorecardScreen_draw();
        EXPECT_EQ(c.line, findText("Hamwick Town vs Oldbury Rovers") != nullptr) << c.competition;
    }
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
    // Overs under the score of each row, at the row's top + 15.
    m.mc_innings[0].mi_legalBalls = 13;
    scorecardScreen_draw();
    const CDrawTextItem* overs = findText("2.1 overs");
    ASSERT_NE(nullptr, overs);
    EXPECT_EQ(900, overs->x);
    EXPECT_EQ(157 + 15, overs->y);
    // Slot 3 follows on in the third row (top 397), slot 2 is an empty box
    // in the fourth.
    const CDrawTextItem* following = findText("Following on");
    ASSERT_NE(nullptr, following);
    EXPECT_EQ(397 + 26, following->y);
    // The follow-on innings has its heading raised above that line.
    ASSERT_NE(nullptr, textAt(590, 397 + 6));
    EXPECT_EQ("2nd Innings", textAt(590, 397 + 6)->text);
    EXPECT_EQ(nullptr, findText("MOM: First0 Player0"));
    const std::string result = m.getResultText();
    EXPECT_NE(nullptr, findText("End of Day 2 of 4 - " + result));
    // Slot 2 begun after the follow-on: its target in the fourth row.
    m.mc_innings[2].mb_started = 1;
    scorecardScreen_draw();
    const CDrawTextItem* target = findText("TARGET: " + std::to_string(30 + 12 - 100 + 1));
    ASSERT_NE(nullptr, target);
    EXPECT_EQ(555, target->x);
    EXPECT_EQ(157 + 120 * 3 + 26, target->y);
    // Without the follow-on slot 3 chases in the fourth row.
    m.mi_followOn = 0;
    m.mb_followOnOrder = 0;
    scorecardScreen_draw();
    target = findText("TARGET: " + std::to_string(100 + 0 - 30 + 1));
    ASSERT_NE(nullptr, target);
    EXPECT_EQ(555, target->x);
    EXPECT_EQ(157 + 120 * 3 + 26, target->y);
    ASSERT_NE(nullptr, textAt(590, 157 + 120 * 3 + 6));
    EXPECT_EQ("2nd Innings", textAt(590, 157 + 120 * 3 + 6)->text);
    ASSERT_NE(nullptr, textAt(590, 157 + 120 * 2 + 18));
    EXPECT_EQ("2nd Innings", textAt(590, 157 + 120 * 2 + 18)->text);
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

namespace {

int countTexts(const std::string& text)
{
    int n = 0;
    for (const CDrawTextItem& item : g_scorecardDrawList.texts())
        n += item.text == text;
    return n;
}

// The solid bars of a chart (panel flag off, not the white axes).
std::vector<CDrawRectItem> barsOf(int colour)
{
    std::vector<CDrawRectItem> bars;
    for (const CDrawRectItem& r : g_scorecardDrawList.shapes())
        if (r.isPanel == 0 && r.colour == colour && r.kind != kDrawLineKind)
            bars.push_back(r);
    return bars;
}

// A wicket note of the ball list: batsman 0 out, bowler 13.
CInningsSummary& addWicketNote(CInnings& in, int32_t howOut, int32_t fielder = 0)
{
    CInningsSummary wicket;
    wicket.mi_fields[kSumKind] = 2;
    wicket.mi_fields[kSumEventCode] = 11;
    wicket.mi_fields[kSumBatsman] = 0;
    wicket.mi_fields[kSumBowler] = 13;
    wicket.mi_fields[kSumWicketFielder] = fielder;
    wicket.mi_fields[kSumWicketHowOut] = howOut;
    in.mvo_summaries.push_back(wicket);
    return in.mvo_summaries.back();
}

void addOvers(CInnings& in, std::initializer_list<std::pair<int, int>> tallies)
{
    for (const auto& [runs, wickets] : tallies) {
        COverTally t;
        t.mi_runs = runs;
        t.mi_wickets = wickets;
        in.mvo_overRecords.push_back(t);
    }
}

} // namespace

TEST_F(ScorecardScreen, InningsCardBattingRowsTotalsAndFallOfWickets)
{
    CMatch& m = twentyOver();
    CInnings& a = m.mc_innings[0];
    for (int k = 0; k < 11; ++k)
        a.mi_battingOrder[k] = k;
    a.mc_batting[0].mi_bowlerLine = 2;
    bat(a.mc_batting[2], kHowOutCaught, 1);
    a.mc_batting[2].mi_fielder = a.mc_bowling[2].mi_player;
    a.mc_batting[2].mi_bowlerLine = 2;
    a.mi_extras[1] = 2;
    for (int w = 0; w < 7; ++w) {
        a.mc_partnerships[w].mi_totalAtFall = 10 * (w + 1);
        a.mc_partnerships[w].mi_dismissed = w;
    }
    for (int k = 3; k < 8; ++k)
        bat(a.mc_batting[k], kHowOutBowled, 0, 0, 0, 1);
    // The first and the last bowling lines take wickets too.
    a.mc_batting[3].mi_bowlerLine = 0;
    a.mc_batting[7].mi_bowlerLine = 10;
    g_scorecardMatch = &m;
    g_scorecardPage = 11;
    g_scorecardView = 111;
    scorecardScreen_draw();
    // Row 0: dismissed (white), his bowler; row 1 not out in colour 21.
    // Position 0 is the captain's (the sheet's default). The card writes
    // first names; the fall of wickets initials.
    const CDrawTextItem* opener = findText("First0 Player0 *");
    ASSERT_NE(nullptr, opener);
    EXPECT_EQ(180, opener->y);
    EXPECT_EQ(2, opener->colour);
    EXPECT_EQ(21, findText("First1 Player1")->colour);
    EXPECT_EQ(10, findText("First10 Player10")->colour);
    EXPECT_NE(nullptr, findText("c & b Player13"));
    ASSERT_NE(nullptr, findText("b Player13"));
    EXPECT_EQ(600, findText("b Player13")->x);
    ASSERT_NE(nullptr, textAt(600, 240));
    EXPECT_EQ("b Player11", textAt(600, 240)->text);
    ASSERT_NE(nullptr, textAt(600, 320));
    EXPECT_EQ("b Player21", textAt(600, 320)->text);
    // The Total row's boxes.
    int totalBoxes = 0;
    for (const CDrawRectItem& r : g_scorecardDrawList.shapes())
        totalBoxes += r.isPanel == 1 && r.y1 == 418 && r.y2 == 437 && ((r.x1 == 388 && r.x2 == 746) || (r.x1 == 748 && r.x2 == 1019));
    EXPECT_EQ(2, totalBoxes);
    EXPECT_NE(nullptr, findText("(b 0, lb 2, w 0, nb 0)"));
    EXPECT_NE(nullptr, findText("(for 7 wickets, 2.1 overs)"));
    EXPECT_NE(nullptr, findText("12 overs maximum"));
    // Wickets 1 to 5 on the left, 6 and 7 on the right from the top.
    const CDrawTextItem* fifth = findText("5 - 50 (F Player4, 0.0 ov)");
    ASSERT_NE(nullptr, fifth);
    EXPECT_EQ(230, fifth->x);
    const CDrawTextItem* sixth = findText("6 - 60 (F Player5, 0.0 ov)");
    ASSERT_NE(nullptr, sixth);
    EXPECT_EQ(651, sixth->x);
    EXPECT_EQ(480, sixth->y);

    // The bowling card of a twenty-over match: R, W, Dots.
    g_scorecardView = 113;
    a.mi_bowlersUsed[0] = 2;
    for (int k = 1; k < 11; ++k)
        a.mi_bowlersUsed[k] = -1;
    a.mc_bowling[2].mi_noBalls = 1;
    a.mc_bowling[2].mi_wides = 2;
    scorecardScreen_draw();
    EXPECT_NE(nullptr, findText("Dots"));
    EXPECT_EQ(nullptr, findText("M"));
    EXPECT_NE(nullptr, findText("(1nb, 2w)"));
    EXPECT_NE(nullptr, findText("2.1"));
    a.mc_bowling[2].mi_wides = 0;
    scorecardScreen_draw();
    ASSERT_NE(nullptr, findText("(1nb)"));
    const CDrawTextItem* noBalls = findText("(1nb)");
    EXPECT_EQ((std::vector<int>{820, 200, ALIGN_LEFT, 2, 1}),
              (std::vector<int>{noBalls->x, noBalls->y, noBalls->alignment, noBalls->colour, noBalls->font}));
    EXPECT_EQ(nullptr, findText("(1nb, 0w)"));

    // The second innings card shows the target line.
    g_scorecardPage = 12;
    g_scorecardView = 111;
    scorecardScreen_draw();
    EXPECT_NE(nullptr, findText("Target 40 runs from 12 overs"));
    EXPECT_NE(nullptr, findText("(all out, 1.0 overs)"));

    // A declared total says so, with "wicket" singular only for one; with
    // ten wickets down the innings is all out whatever its closure.
    struct Declared {
        int page;
        int32_t notOutFrom;   // batting lines from here on are not out (rows narrow down)
        const char* line;
    };
    const Declared declared[] = {
        {11, 8, "(for 7 wickets declared, 2.1 overs)"},
        {12, 11, "(all out, 1.0 overs)"},
        {12, 3, "(for 3 wickets declared, 1.0 overs)"},
        {12, 1, "(for 1 wicket declared, 1.0 overs)"},
    };
    for (const Declared& d : declared) {
        CInnings& in = m.mc_innings[d.page - 11];
        in.mi_closure = kInningsDeclared;
        for (int k = d.notOutFrom; k < 11; ++k)
            in.mc_batting[k].mi_dismissal = kHowOutNotOut;
        g_scorecardPage = d.page;
        scorecardScreen_draw();
        const CDrawTextItem* total = findText(d.line);
        ASSERT_NE(nullptr, total) << d.line;
        EXPECT_EQ(420, total->x);
        EXPECT_EQ(420, total->y);
    }
}

// The bowling card's three figure columns by the match type: the
// twenty-over types show runs, wickets and dots, every other type maidens,
// runs and wickets.
TEST_F(ScorecardScreen, BowlingColumnsFollowTheMatchType)
{
    const int savedPage = g_scorecardPage;
    const int savedView = g_scorecardView;
    CMatch& m = twentyOver();
    CInnings& a = m.mc_innings[0];
    a.mi_bowlersUsed[0] = 2;
    for (int k = 1; k < 11; ++k)
        a.mi_bowlersUsed[k] = -1;
    bowl(a.mc_bowling[2], 13, 1, 21, 3);
    a.mc_bowling[2].mi_dots = 7;
    g_scorecardMatch = &m;
    g_scorecardPage = 11;
    g_scorecardView = 113;
    for (int32_t type = 1; type <= 9; ++type) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        m.mi_type = type;
        scorecardScreen_draw();
        const bool twenty = type >= 7;
        const std::vector<std::string> heads = twenty ? std::vector<std::string>{"R", "W", "Dots"}
                                                      : std::vector<std::string>{"M", "R", "W"};
        const std::vector<std::string> figures = twenty ? std::vector<std::string>{"21", "1", "7"}
                                                        : std::vector<std::string>{"3", "21", "1"};
        for (int c = 0; c < 3; ++c) {
            const CDrawTextItem* head = textAt(580 + 50 * c, 180);
            ASSERT_NE(nullptr, head);
            EXPECT_EQ(heads[static_cast<size_t>(c)], head->text);
            const CDrawTextItem* figure = textAt(580 + 50 * c, 200);
            ASSERT_NE(nullptr, figure);
            EXPECT_EQ(figures[static_cast<size_t>(c)], figure->text);
        }
    }
    g_scorecardPage = savedPage;
    g_scorecardView = savedView;
}

TEST_F(ScorecardScreen, BallByBallRowsAndOverSummaries)
{
    CMatch& m = twentyOver();
    CInnings& a = m.mc_innings[0];
    ball(a, 0, 13, 0, 4);
    a.mvo_summaries.back().mi_fields[kSumBallInOver] = 1;
    addWicketNote(a, kHowOutRunOut).mi_fields[kSumRuns] = 17;
    CInningsSummary snap;
    snap.mi_fields[kSumKind] = 3;
    snap.mi_fields[kSnapOver] = 0;
    snap.mi_fields[kSnapOverRuns] = 1;
    snap.mi_fields[kSnapTotal] = 8;
    snap.mi_fields[kSnapWickets] = 1;
    snap.mi_fields[kSnapBatsmanA] = 1;
    snap.mi_fields[kSnapRunsA] = 5;
    snap.mi_fields[kSnapBallsA] = 4;
    snap.mi_fields[kSnapFoursA] = 1;
    snap.mi_fields[kSnapBatsmanB] = 2;
    snap.mi_fields[kSnapSixesB] = 2;
    snap.mi_fields[kSnapBowler] = 13;
    snap.mi_fields[kSnapBowlerOvers] = 1;
    snap.mi_fields[kSnapBowlerRuns] = 8;
    snap.mi_fields[kSnapBowlerWickets] = 1;
    a.mvo_summaries.push_back(snap);
    g_scorecardMatch = &m;
    g_scorecardPage = 11;
    g_scorecardView = 116;
    g_scorecardScroll = 0;
    scorecardScreen_draw();
    const CDrawTextItem* first = findText("0.1");
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(220, first->y);
    EXPECT_NE(nullptr, findText("to"));
    // The run-out note: name and "Run out", nothing more.
    EXPECT_EQ(260, findText("Run out")->y);
    EXPECT_EQ(nullptr, findText("17"));
    // The over summary, packed into the third slot.
    const CDrawTextItem* over = findText("End Of Over 1");
    ASSERT_NE(nullptr, over);
    EXPECT_EQ(300, over->y);
    for (const auto& [left, right] : {std::pair{212, 333}, {335, 463}, {465, 708}, {710, 885}, {887, 967}})
        EXPECT_TRUE(hasPanel(left, 300 - 12, right, 300 + 26)) << left;
    const CDrawTextItem* runs = findText("1 run");
    ASSERT_NE(nullptr, runs);
    EXPECT_EQ(401, runs->x);
    EXPECT_EQ(300, runs->y);
    EXPECT_EQ(ALIGN_CENTRE, runs->alignment);
    EXPECT_EQ(7, runs->colour);
    EXPECT_EQ(1, runs->font);
    EXPECT_NE(nullptr, findText("8/1"));
    EXPECT_NE(nullptr, findText("5 (4)"));
    EXPECT_NE(nullptr, findText("(1 x 4)"));
    EXPECT_NE(nullptr, findText("(2 x 6)"));
    EXPECT_NE(nullptr, findText("1-0-8-1"));
    // Scrolled past the end: the header row only.
    g_scorecardScroll = 3;
    scorecardScreen_draw();
    EXPECT_NE(nullptr, findText("Outcome"));
    EXPECT_EQ(nullptr, findText("0.1"));
    g_scorecardScroll = 0;
}

TEST_F(ScorecardScreen, WicketAndMilestoneNotes)
{
    struct Case {
        int32_t howOut;
        const char* atFielder;   // the text at x 380, nullptr for none
    };
    const Case cases[] = {
        {kHowOutCaught, "c First20 Player20"},
        {kHowOutStumped, "st First20 Player20"},
        {kHowOutLbw, "lbw"},
        {kHowOutBowled, nullptr},
    };
    CMatch& m = twentyOver();
    CInnings& a = m.mc_innings[0];
    g_scorecardMatch = &m;
    g_scorecardPage = 11;
    g_scorecardView = 116;
    g_scorecardScroll = 0;
    for (const Case& c : cases) {
        a.mvo_summaries.clear();
        addWicketNote(a, c.howOut, 20).mi_fields[kSumRuns] = 17;
        scorecardScreen_draw();
        const CDrawTextItem* batsman = findText("First0 Player0");
        ASSERT_NE(nullptr, batsman) << c.howOut;
        // Three cells of one height under the row, and the batsman's runs
        // right-aligned in the third.
        for (const auto& [left, right] : {std::pair{212, 368}, {370, 678}, {680, 967}})
            EXPECT_TRUE(hasPanel(left, batsman->y - 12, right, batsman->y + 26)) << c.howOut << " " << left;
        const CDrawTextItem* runs = findText("17");
        ASSERT_NE(nullptr, runs) << c.howOut;
        EXPECT_EQ((std::vector<int>{740, batsman->y - 7, ALIGN_RIGHT, 7, 6}),
                  (std::vector<int>{runs->x, runs->y, runs->alignment, runs->colour, runs->font}))
            << c.howOut;
        const CDrawTextItem* fielder = textAt(380, batsman->y);
        if (c.atFielder == nullptr) {
            EXPECT_EQ(nullptr, fielder) << c.howOut;
        } else {
            ASSERT_NE(nullptr, fielder) << c.howOut;
            EXPECT_EQ(c.atFielder, fielder->text);
            EXPECT_EQ(1, fielder->font);
            EXPECT_EQ(7, fielder->colour);
        }
        ASSERT_NE(nullptr, textAt(520, batsman->y)) << c.howOut;
        EXPECT_EQ("b First13 Player13", textAt(520, batsman->y)->text);
    }
    // A batsman's milestone: one panel across the row.
    a.mvo_summaries.clear();
    CInningsSummary milestone;
    milestone.mi_fields[kSumKind] = 2;
    milestone.mi_fields[kSumEventCode] = 15;
    milestone.mi_fields[kSumMilestoneKind] = 1;
    milestone.mi_fields[kSumRuns] = 50;
    milestone.mi_fields[kSumBatsman] = 0;
    a.mvo_summaries.push_back(milestone);
    scorecardScreen_draw();
    const CDrawTextItem* fifty = findText("That's 50 runs for First0 Player0");
    ASSERT_NE(nullptr, fifty);
    EXPECT_TRUE(hasPanel(208, fifty->y - 12, 967, fifty->y + 26));

    // A bowler's milestone as the match logs it names the bowler, never the
    // batsman of the record (left at player 0).
    a.mvo_summaries.clear();
    m.mi_curInnings = 0;
    m.logInningsEvent(kMilestoneEvent, 2, 13, 5);
    ASSERT_EQ(1u, a.mvo_summaries.size());
    scorecardScreen_draw();
    const CDrawTextItem* five = findText("That's 5 wickets for First13 Player13");
    ASSERT_NE(nullptr, five);
    EXPECT_TRUE(hasPanel(208, five->y - 12, 967, five->y + 26));
    EXPECT_EQ(nullptr, findText("That's 5 wickets for First0 Player0"));
}

TEST_F(ScorecardScreen, IntervalNotesFromTheMatchLog)
{
    CMatch& m = twentyOver();
    m.mi_curInnings = 0;
    CInnings& a = m.mc_innings[0];
    a.mvo_summaries.clear();
    for (int code = 1; code <= 3; ++code)
        m.logInningsEvent(kIntervalEvent, code, 0, 0);
    g_scorecardMatch = &m;
    g_scorecardPage = 11;
    g_scorecardView = 116;
    g_scorecardScroll = 0;
    scorecardScreen_draw();
    for (const char* name : {"Lunch", "Tea", "Close"}) {
        const CDrawTextItem* note = findText(name);
        ASSERT_NE(nullptr, note) << name;
        EXPECT_EQ(593, note->x) << name;
        EXPECT_EQ(ALIGN_CENTRE, note->alignment) << name;
        EXPECT_TRUE(hasPanel(212, note->y - 12, 967, note->y + 26)) << name;
    }
}

TEST_F(ScorecardScreen, MatchNotesRowsFromTheScrollValue)
{
    CMatch& m = twentyOver();
    m.mvo_events.resize(30);
    m.mvo_events[0].mi_kind = 3001;
    m.mvo_events[2].mi_kind = 3002;
    for (size_t k = 3; k < m.mvo_events.size(); ++k)
        m.mvo_events[k].mi_kind = 3003;
    g_scorecardMatch = &m;
    g_scorecardPage = 15;
    g_scorecardScroll = 0;
    scorecardScreen_draw();
    // Headings in yellow at x 215, other records in white at x 235.
    const struct {
        int x;
        int y;
        int colour;
    } rows[] = {{215, 150, 7}, {235, 170, 2}, {215, 190, 7}, {235, 210, 2}, {235, 150 + 20 * 27, 2}};
    for (const auto& r : rows) {
        const CDrawTextItem* t = textAt(r.x, r.y);
        ASSERT_NE(nullptr, t) << r.y;
        EXPECT_EQ(r.colour, t->colour) << r.y;
        EXPECT_EQ(1, t->font) << r.y;
    }
    EXPECT_EQ(nullptr, textAt(235, 150 + 20 * 28));
    // Scrolled by two: the second heading moves to the first row.
    g_scorecardScroll = 2;
    scorecardScreen_draw();
    EXPECT_NE(nullptr, textAt(215, 150));
    EXPECT_EQ(nullptr, textAt(215, 190));
    g_scorecardScroll = 0;
}

TEST_F(ScorecardScreen, OverByOverChartScales)
{
    struct Case {
        int32_t limit;
        int32_t legalBalls;
        int pitch;         // distance between bars
        size_t bars;
        int labels;        // over numbers written
    };
    const Case cases[] = {
        {20, 38, 37, 7, 7},   // six overs and two balls: an extra bar
        {20, 36, 37, 6, 6},   // ended at an over's end: no extra bar
        {50, 36, 15, 6, 6},
        {0, 36, 125, 6, 6},   // no limit: scaled by the overs played
    };
    for (const Case& c : cases) {
        CMatch& m = twentyOver();
        m.mi_length = c.limit;
        CInnings& a = m.mc_innings[0];
        a.mi_legalBalls = c.legalBalls;
        addOvers(a, {{0, 0}, {24, 0}, {61, 1}, {3, 2}, {1, 0}, {2, 0}});
        g_scorecardMatch = &m;
        g_scorecardPage = 23;
        scorecardScreen_draw();
        const std::vector<CDrawRectItem> bars = barsOf(11);
        ASSERT_EQ(c.bars, bars.size()) << c.limit << " " << c.legalBalls;
        EXPECT_EQ(c.pitch, bars[1].x1 - bars[0].x1) << c.limit;
        // Twelve pixels a run up from the axis: a maiden's bar has no
        // height; 24 and 61 runs are capped at 15 with labels 24 and 59.
        EXPECT_EQ(386 - 1, bars[0].y1);
        EXPECT_EQ(386 - 12 * 15 - 1, bars[1].y1);
        EXPECT_EQ(386 - 12 * 3 - 1, bars[3].y1);
        for (const CDrawRectItem& b : bars)
            EXPECT_EQ(386 - 1, b.y2);
        ASSERT_NE(nullptr, findText("24"));
        EXPECT_EQ(386 - 208, findText("24")->y);
        EXPECT_NE(nullptr, findText("59"));
        EXPECT_NE(nullptr, findText("2W"));
        EXPECT_EQ(3, countTexts("6"));   // two y labels and the sixth over
        db_archivedMatches.pop_back();
        delete &m;
    }
}

TEST_F(ScorecardScreen, WormAndCumulativeChartScales)
{
    CMatch& m = twentyOver();
    CInnings& a = m.mc_innings[0];
    for (int k = 0; k < 6; ++k)
        ball(a, 0, 13, 0, 6);
    g_scorecardMatch = &m;
    g_scorecardPage = 24;
    scorecardScreen_draw();
    // Slot 0's worm: six steps of 750 / 120 pixels. Its 36 an over at the
    // end of the first over lifts the rate scale past 16 to 0 to 40 in
    // fives, the "40" at the top (y 180), so the worm runs at
    // 660 - 36 x 480 / 40.
    std::vector<CDrawRectItem> worm;
    for (const CDrawRectItem& r : g_scorecardDrawList.shapes())
        if (r.kind == kDrawLineKind && r.colour == 14)
            worm.push_back(r);
    ASSERT_EQ(6u, worm.size());
    EXPECT_EQ(250, worm[0].x1);
    EXPECT_EQ(660, worm[0].y1);
    EXPECT_EQ(250 + static_cast<int>(5 * 6.25f), worm[5].x2);
    for (const CDrawRectItem& r : worm)
        EXPECT_EQ(228, r.y2);
    EXPECT_EQ("40", textAt(220, 180) ? textAt(220, 180)->text : "");
    EXPECT_EQ("20", textAt(220, 420) ? textAt(220, 420)->text : "");
    for (const CDrawTextItem& t : g_scorecardDrawList.texts())
        EXPECT_FALSE(t.x == 220 && t.text == "16") << "no rate label of 16 at y " << t.y;

    // Over numbers under the worm, two overs apart up to the twentieth.
    for (const char* over : {"2", "10", "18", "20"})
        EXPECT_NE(nullptr, textAt(250 + static_cast<int>(std::stoi(over) * 37.5f), 664)) << over;
    // The second legend: its score and rate 400 pixels right of the first.
    const CDrawTextItem* second = textAt(820, 157);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ("0", second->text);
    ASSERT_NE(nullptr, textAt(880, 157));
    EXPECT_EQ("RR: 0.00", textAt(880, 157)->text);

    // The cumulative chart places each ball by its over and ball: the six
    // balls of the first over, 770 / 120 pixels apart on a twenty-over
    // scale; the runs of the balls (36, above the stated total of 16) set
    // the run scale, 0 to 40 in fives, over 375 pixels.
    for (size_t k = 0; k < a.mvo_summaries.size(); ++k)
        a.mvo_summaries[k].mi_fields[kSumBallInOver] = static_cast<int32_t>(k) + 1;
    g_scorecardPage = 25;
    scorecardScreen_draw();
    EXPECT_TRUE(hasPanel(207, 150, 1019, 695));
    std::vector<CDrawRectItem> line;
    for (const CDrawRectItem& r : g_scorecardDrawList.shapes())
        if (r.kind == kDrawLineKind && r.colour == 14)
            line.push_back(r);
    ASSERT_EQ(6u, line.size());
    EXPECT_EQ(230, line[0].x1);
    EXPECT_EQ(660, line[0].y1);
    EXPECT_EQ(230 + static_cast<int>(6.0f * (770.0f / 120.0f)), line[5].x2);
    EXPECT_EQ(660 - static_cast<int>(36.0f * (375.0f / 40.0f)), line[5].y2);
    for (const char* mark : {"0", "5", "40", "20"})
        EXPECT_NE(nullptr, findText(mark)) << mark;
    EXPECT_EQ(nullptr, findText("45"));
    EXPECT_EQ(nullptr, findText("22"));
    EXPECT_NE(nullptr, findText("2.1 ov"));
    EXPECT_NE(nullptr, textAt(530, 182));   // the score column of the key
}

// The worm's rate scale rises to 16 an over, or past it to the highest rate
// a worm reaches after its first over: its top label at y 180, the worm at
// its rate on that scale.
TEST_F(ScorecardScreen, WormRateScaleReachesSixteenOrTheFastestRate)
{
    struct Case {
        int32_t runs;         // off each of the 12 balls
        const char* top;      // the label at y 180
        int y;                // the worm's height
    };
    const Case cases[] = {
        {1, "16", 660 - 6 * 30},        // 6 an over on 0 to 16
        {3, "20", 660 - 18 * 480 / 20}, // 18 an over on 0 to 20 in fives
    };
    CMatch& m = twentyOver();
    CInnings& a = m.mc_innings[0];
    g_scorecardMatch = &m;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runs);
        a.mvo_summaries.clear();
        for (int k = 0; k < 12; ++k)
            ball(a, k / 6, 13, 0, c.runs);
        g_scorecardPage = 24;
        scorecardScreen_draw();
        ASSERT_NE(nullptr, textAt(220, 180));
        EXPECT_EQ(c.top, textAt(220, 180)->text);
        int lastY = -1;
        for (const CDrawRectItem& r : g_scorecardDrawList.shapes())
            if (r.kind == kDrawLineKind && r.colour == 14)
                lastY = r.y2;
        EXPECT_EQ(c.y, lastY);
    }
}

// The worm's overs scale: the first innings' legal balls (at least 120);
// while the second innings is being played, its legal balls stretch the
// scale when they are more, so a long chase stays on the chart. Wides and
// no-balls stretch nothing.
TEST_F(ScorecardScreen, WormOversScaleStretchesForTheCurrentSecondInnings)
{
    struct Case {
        int32_t curInnings;
        const char* lastLabel;   // the over number at the right end, x 1000
        int lastX;               // where the chase's worm ends
    };
    // 310 deliveries in the chase: 300 legal balls, 6 wides, 4 no-balls.
    const Case cases[] = {
        {1, "50", 250 + static_cast<int>(299.0f * (750.0f / 300.0f))},
        {0, "20", 250 + static_cast<int>(299.0f * (750.0f / 120.0f))},
    };
    CMatch& m = twentyOver();
    m.mi_length = 50;
    CInnings& b = m.mc_innings[1];
    b.mi_legalBalls = 300;
    b.mi_extras[2] = 6;
    b.mi_extras[3] = 4;
    for (int k = 0; k < 310; ++k) {
        ball(b, k / 6, 2, 12, 0);
        if (k % 31 == 30)
            b.mvo_summaries.back().mi_fields[kSumOutcome] = k < 186 ? 181 : 180;
    }
    g_scorecardMatch = &m;
    for (const Case& c : cases) {
        m.mi_curInnings = c.curInnings;
        g_scorecardPage = 24;
        scorecardScreen_draw();
        const CDrawTextItem* right = textAt(1000, 664);
        ASSERT_NE(nullptr, right) << c.curInnings;
        EXPECT_EQ(c.lastLabel, right->text) << c.curInnings;
        int lastX = -1;
        for (const CDrawRectItem& r : g_scorecardDrawList.shapes())
            if (r.kind == kDrawLineKind && r.colour == 16)
                lastX = r.x2;
        EXPECT_EQ(c.lastX, lastX) << c.curInnings;
    }
}

TEST_F(ScorecardScreen, CumulativeOversScaleOfAMultiDayMatchEndsWithItsLongestInnings)
{
    // Ten overs reach the right end of the axis; a ball more adds an over
    // to the scale.
    struct Case {
        int32_t balls;
        int lastX;
    };
    const Case cases[] = {{60, 1000}, {61, 230 + static_cast<int>(61.0f * (770.0f / 66.0f))}};
    for (const Case& c : cases) {
        CMatch& m = addMatch(310 + c.balls, kMatchFirstClass);
        CInnings& a = m.mc_innings[0];
        a.mb_started = 1;
        a.mi_legalBalls = c.balls;
        for (int k = 0; k < c.balls; ++k)
            ball(a, k / 6, 13, 0, 1);
        g_scorecardMatch = &m;
        g_scorecardPage = 25;
        scorecardScreen_draw();
        int lastX = -1;
        for (const CDrawRectItem& r : g_scorecardDrawList.shapes())
            if (r.kind == kDrawLineKind && r.colour == 14)
                lastX = r.x2;
        EXPECT_EQ(c.lastX, lastX) << c.balls;
    }
}

// Rain cut the first innings to 16 overs and the second was then given 20:
// with few balls bowled, the cumulative chart's overs scale still runs to
// the second innings' 20 (the innings of the third and fourth slots, never
// played, have none).
TEST_F(ScorecardScreen, CumulativeOversScaleRunsToTheLongestInningsAllowed)
{
    CMatch& m = twentyOver();
    m.mc_innings[0].mi_overs = 16;
    m.mc_innings[1].mi_overs = 20;
    m.mc_innings[2].mi_overs = 0;
    m.mc_innings[3].mi_overs = 0;
    g_scorecardMatch = &m;
    g_scorecardPage = 25;
    scorecardScreen_draw();
    const CDrawTextItem* last = textAt(1000, 665);
    ASSERT_NE(nullptr, last);
    EXPECT_EQ("20", last->text);
}

TEST_F(ScorecardScreen, TabsAndTitlesFollowTheMatchType)
{
    CMatch& t20 = twentyOver();
    g_scorecardMatch = &t20;
    g_scorecardView = 113;
    selectScorecardTab(1);
    EXPECT_EQ(11, g_scorecardPage);
    EXPECT_EQ(111, g_scorecardView);
    EXPECT_EQ("Hamwick Town Innings", scorecardPageTitle());
    g_scorecardView = 113;
    EXPECT_EQ("Hamwick Town Innings - Bowling Figures", scorecardPageTitle());
    // A limited-overs match's third and fourth tabs open the charts.
    selectScorecardTab(3);
    EXPECT_EQ(23, g_scorecardPage);
    EXPECT_EQ("Over by Over Analysis", scorecardPageTitle());
    selectScorecardTab(4);
    EXPECT_EQ(24, g_scorecardPage);
    selectScorecardTab(5);
    EXPECT_EQ("Cumulative Innings Analysis", scorecardPageTitle());
    selectScorecardTab(0);
    EXPECT_EQ("Match Played: 06 Oct 2012", scorecardPageTitle());

    CMatch& multi = addMatch(302, kMatchFirstClass);
    multi.mi_followOn = 401;
    g_scorecardMatch = &multi;
    selectScorecardTab(4);
    EXPECT_EQ(14, g_scorecardPage);
    EXPECT_EQ("Oldbury Rovers 2nd Innings (following on)", scorecardPageTitle());
    layoutScorecardSubTabs(21);
    EXPECT_EQ(200, g_scorecardView);
}

TEST_F(ScorecardScreen, CountriesHeaderAndBonusPoints)
{
    // Two countries in an international competition: their flags with a
    // "v" between them, and the "%s vs %s" line of their names.
    CMatch& m = addMatch(303, kMatchTwenty, 510, 1, 2);
    m.mi_bonusPoints[0] = 2;   // batting, side 1
    m.mi_bonusPoints[3] = 1;   // bowling, side 2
    addCompetition(510, "Island Trophy", 510, 1).mi_pointsSystem = 1;
    g_scorecardMatch = &m;
    g_scorecardPage = 10;
    scorecardScreen_draw();
    const CDrawTextItem* v = findText("v");
    ASSERT_NE(nullptr, v);
    EXPECT_EQ(960, v->x);
    EXPECT_EQ(11, v->y);
    EXPECT_NE(nullptr, findText("Eastland vs Westmark"));
    const CDrawTextItem* bonus = findText("Bonus Points");
    ASSERT_NE(nullptr, bonus);
    EXPECT_EQ(642, bonus->y);
    EXPECT_EQ(657, findText("Eastland: 2")->y);
    EXPECT_EQ(672, findText("Westmark: 1")->y);
    // Without a bonus scheme, or between clubs of a competition outside
    // the ranges, no bonus lines.
    db_competitions.back().mi_pointsSystem = 0;
    scorecardScreen_draw();
    EXPECT_EQ(nullptr, findText("Bonus Points"));
    CMatch& clubs = twentyOver();
    clubs.mi_bonusPoints[0] = 3;
    clubs.mi_competition = 495;
    g_scorecardMatch = &clubs;
    scorecardScreen_draw();
    EXPECT_EQ(nullptr, findText("Bonus Points"));
    EXPECT_EQ(nullptr, findText("v"));

    // The competitions that name countries by their long names show none.
    g_scorecardMatch = &m;
    for (const auto& [id, shown] : {std::pair{504, false}, std::pair{505, true}}) {
        addCompetition(id, "Cup", id, 1).mi_pointsSystem = 1;
        m.mi_competition = id;
        scorecardScreen_draw();
        EXPECT_EQ(shown, findText("Bonus Points") != nullptr) << id;
    }
}

// The bonus-points lines: each side's batting and bowling points summed,
// every item in its place and style, and the lines only for a competition
// that awards them, id by id on both sides of each bound.
TEST_F(ScorecardScreen, BonusPointsSumBothKindsAndFollowTheCompetitionId)
{
    CMatch& m = addMatch(306, kMatchTwenty, 510, 1, 2);
    m.mi_bonusPoints[0] = 2;   // batting, side 1
    m.mi_bonusPoints[1] = 1;   // batting, side 2
    m.mi_bonusPoints[2] = 4;   // bowling, side 1
    m.mi_bonusPoints[3] = 8;   // bowling, side 2
    addCompetition(510, "Island Trophy", 510, 1).mi_pointsSystem = 1;
    g_scorecardMatch = &m;
    g_scorecardPage = 10;
    scorecardScreen_draw();
    struct Line {
        const char* text;
        int x, y, alignment, colour;
    };
    const Line lines[] = {{"Bonus Points", 980, 642, ALIGN_CENTRE, 7},
                          {"Eastland: 6", 980, 657, ALIGN_RIGHT, 2},
                          {"Westmark: 9", 980, 672, ALIGN_RIGHT, 2}};
    for (const Line& l : lines) {
        const CDrawTextItem* item = findText(l.text);
        ASSERT_NE(nullptr, item) << l.text;
        EXPECT_EQ(l.x, item->x) << l.text;
        EXPECT_EQ(l.y, item->y) << l.text;
        EXPECT_EQ(l.alignment, item->alignment) << l.text;
        EXPECT_EQ(l.colour, item->colour) << l.text;
        EXPECT_EQ(6, item->font) << l.text;
    }

    // Points for one side only still show both lines.
    for (int32_t& points : m.mi_bonusPoints)
        points = 0;
    m.mi_bonusPoints[3] = 1;
    scorecardScreen_draw();
    EXPECT_NE(nullptr, findText("Eastland: 0"));
    EXPECT_NE(nullptr, findText("Westmark: 1"));
    m.mi_bonusPoints[3] = 0;
    scorecardScreen_draw();
    EXPECT_EQ(nullptr, findText("Bonus Points"));
    m.mi_bonusPoints[0] = 1;

    const std::pair<int32_t, bool> ids[] = {{489, true},  {490, false}, {500, false}, {501, true}, {502, false},
                                            {504, false}, {505, true},  {599, true},  {600, false}};
    for (const auto& [id, shown] : ids) {
        addCompetition(id, "Cup", id, 1).mi_pointsSystem = 1;
        m.mi_competition = id;
        scorecardScreen_draw();
        EXPECT_EQ(shown, findText("Bonus Points") != nullptr) << id;
        EXPECT_EQ(shown, findText("Eastland: 1") != nullptr) << id;
        db_competitions.back().mi_pointsSystem = 0;
        scorecardScreen_draw();
        EXPECT_EQ(nullptr, findText("Bonus Points")) << id << " without a bonus scheme";
    }
}

// With the application's date display on, every page's header carries the
// game's date and clock top left; with it off, with no application, and in
// a custom series, neither.
TEST_F(ScorecardScreen, HeaderDateAndClockOnEveryPageWhileTheDisplayIsOn)
{
    CApplication application;
    struct Restore {
        CApplication* kept = g_application;
        ~Restore() { g_application = kept; }
    } restore;
    application.mb_showDate = 1;
    g_application = &application;
    m_game.mo_date.mi_hour = 9;
    m_game.mo_date.mi_minute = 5;
    CMatch& m = twentyOver();
    g_scorecardMatch = &m;
    const std::string title = m.getTitle();
    for (int page : {10, 11, 15, 23, 25, 99}) {
        SCOPED_TRACE("page " + std::to_string(page));
        g_scorecardPage = page;
        scorecardScreen_draw();
        const CDrawTextItem* date = findText("11 Oct 2012");
        ASSERT_NE(nullptr, date);
        EXPECT_EQ(13, date->x);
        EXPECT_EQ(14, date->y);
        const CDrawTextItem* clock = findText("09:05");
        ASSERT_NE(nullptr, clock);
        EXPECT_EQ(13, clock->x);
        EXPECT_EQ(34, clock->y);
        const CDrawTextItem* heading = findText(title);
        ASSERT_NE(nullptr, heading);
        EXPECT_EQ(512, heading->x);
        EXPECT_EQ(53, heading->y);
        EXPECT_EQ(ALIGN_CENTRE, heading->alignment);
        EXPECT_EQ(6, heading->font);
        for (const CDrawTextItem* item : {date, clock}) {
            EXPECT_EQ(ALIGN_LEFT, item->alignment);
            EXPECT_EQ(2, item->colour);
            EXPECT_EQ(1, item->font);
        }
        EXPECT_EQ(2, heading->colour);
    }
    g_scorecardPage = 10;
    application.mb_showDate = 0;
    scorecardScreen_draw();
    EXPECT_EQ(nullptr, findText("11 Oct 2012"));
    EXPECT_EQ(nullptr, findText("09:05"));
    application.mb_showDate = 1;
    m_game.mi_gameMode = kGameModeCustomSeries;
    scorecardScreen_draw();
    EXPECT_EQ(nullptr, findText("11 Oct 2012"));
    EXPECT_EQ(nullptr, findText(title));
    m_game.mi_gameMode = 0;
    g_application = nullptr;
    scorecardScreen_draw();
    EXPECT_EQ(nullptr, findText("11 Oct 2012"));
    ASSERT_NE(nullptr, findText(title));

    // Two countries: the "v" between their flags; a custom series names
    // them on the "vs" line whatever the competition, and shows no "v".
    CMatch& countries = addMatch(307, kMatchTwenty, 500, 1, 2);
    g_scorecardMatch = &countries;
    scorecardScreen_draw();
    const CDrawTextItem* v = findText("v");
    ASSERT_NE(nullptr, v);
    EXPECT_EQ(960, v->x);
    EXPECT_EQ(11, v->y);
    EXPECT_EQ(ALIGN_CENTRE, v->alignment);
    EXPECT_EQ(2, v->colour);
    EXPECT_EQ(6, v->font);
    EXPECT_EQ(nullptr, findText("Eastland vs Westmark"));
    m_game.mi_gameMode = kGameModeCustomSeries;
    scorecardScreen_draw();
    EXPECT_EQ(nullptr, findText("v"));
    const CDrawTextItem* versus = findText("Eastland vs Westmark");
    ASSERT_NE(nullptr, versus);
    EXPECT_EQ(512, versus->x);
    EXPECT_EQ(15, versus->y);
    EXPECT_EQ(ALIGN_CENTRE, versus->alignment);
    EXPECT_EQ(2, versus->font);
}

// A country's name in a chart legend stands right of its flag: on every
// chart, for both innings.
TEST_F(ScorecardScreen, ChartLegendsOfCountriesLeaveRoomForTheFlag)
{
    CMatch& m = addMatch(304, kMatchTwenty, 510, 1, 2);
    m.mi_length = 20;
    m.mi_curInnings = 1;
    for (int s = 0; s < 2; ++s) {
        m.mc_innings[s].mb_started = 1;
        m.mc_innings[s].mi_legalBalls = 12;
    }
    g_scorecardMatch = &m;
    struct Case {
        int page;
        int x1, y1, x2, y2, font;
    };
    for (const Case& c : {Case{23, 280, 157, 280, 430, 5}, Case{24, 300, 157, 700, 157, 5},
                          Case{25, 350, 182, 350, 202, 1}}) {
        SCOPED_TRACE(c.page);
        g_scorecardPage = c.page;
        scorecardScreen_draw();
        const CDrawTextItem* first = findText("Eastland");
        const CDrawTextItem* second = findText("Westmark");
        ASSERT_NE(nullptr, first);
        ASSERT_NE(nullptr, second);
        EXPECT_EQ((std::vector<int>{first->x, first->y, first->alignment, first->colour, first->font}),
                  (std::vector<int>{c.x1, c.y1, ALIGN_LEFT, 2, c.font}));
        EXPECT_EQ((std::vector<int>{second->x, second->y, second->alignment, second->colour, second->font}),
                  (std::vector<int>{c.x2, c.y2, ALIGN_LEFT, 2, c.font}));
    }
}

// Every row of the picture tables of the ball list, and codes beside them
// that have no picture (-1).
TEST(ScorecardTiles, EveryCodeHasItsPicture)
{
    for (const auto& [code, tile] : std::vector<std::pair<int, int>>{
             {8000, -1}, {8001, 68}, {8002, 69}, {8003, 70}, {8004, 71}, {8005, -1}})
        EXPECT_EQ(tile, lengthTile(code)) << code;
    for (const auto& [code, tile] : std::vector<std::pair<int, int>>{
             {9000, -1}, {9001, 72}, {9002, 73}, {9003, 74}, {9004, 75}, {9005, 76}, {9006, 77},
             {9007, 134}, {9008, 133}, {9009, 135}, {9010, 136}, {9011, 137}, {9012, -1}})
        EXPECT_EQ(tile, movementTile(code)) << code;
    struct Shot {
        int code, right, left;
    };
    for (const Shot& s : {Shot{20099, -1, -1}, Shot{20100, 170, 171}, Shot{20101, 161, 161}, Shot{20102, 162, 162},
                          Shot{20103, 172, 172}, Shot{20104, 173, 174}, Shot{20105, 83, 166}, Shot{20106, 81, 163},
                          Shot{20107, 80, 168}, Shot{20108, 79, 165}, Shot{20109, 82, 169}, Shot{20110, -1, -1},
                          Shot{20111, 84, 167}, Shot{20112, 78, 164}, Shot{20113, -1, -1}}) {
        EXPECT_EQ(s.right, shotTile(s.code, false)) << s.code;
        EXPECT_EQ(s.left, shotTile(s.code, true)) << s.code << " left-handed";
    }
    // Outcomes first (extras and dismissals), then the runs, then a dot.
    struct Outcome {
        int outcome, runs, tile;
    };
    for (const Outcome& o : {Outcome{298, 0, 65}, Outcome{298, 2, 65}, Outcome{180, 0, 60}, Outcome{180, 4, 60},
                             Outcome{181, 0, 64}, Outcome{181, 1, 64}, Outcome{320, 0, 62}, Outcome{330, 0, 61},
                             Outcome{345, 0, 66}, Outcome{400, 0, 63}, Outcome{490, 1, 67}, Outcome{491, 0, 67},
                             Outcome{492, 0, 67}, Outcome{0, 0, 36}, Outcome{0, 1, 37}, Outcome{0, 2, 38},
                             Outcome{0, 3, 39}, Outcome{0, 4, 40}, Outcome{0, 5, 41}, Outcome{0, 6, 42},
                             Outcome{0, 7, 36}, Outcome{0, -1, 36}, Outcome{310, 0, -1}, Outcome{310, 4, 40},
                             Outcome{493, 0, -1}, Outcome{489, 0, -1}, Outcome{1, 0, -1}})
        EXPECT_EQ(o.tile, outcomeTile(o.outcome, o.runs)) << o.outcome << " " << o.runs;
}

TEST_F(ScorecardScreen, HeaderListsTodaysMatchesUnderTheNavigationPanel)
{
    // Two matches in progress today and a finished one shown: the header
    // carries a line for each of today's, from the panel's list position.
    CMatch& today1 = addMatch(304, kMatchTwenty, 499, kClubA, kClubB, 0, false);
    CMatch& today2 = addMatch(305, kMatchTwenty, 510, 1, 2, 0, false);
    g_scorecardMatch = &twentyOver();
    g_scorecardPage = 10;
    g_navigationBar.listScrollBar.mi_value = 0;
    scorecardScreen_draw();
    const std::string line1 = std::string(today1.getSideShortName(kClubA)) + " v " + today1.getSideShortName(kClubB);
    const std::string line2 = std::string(today2.getSideShortName(1)) + " v " + today2.getSideShortName(2);
    const CDrawTextItem* first = findText(line1);
    ASSERT_NE(nullptr, first) << line1;
    EXPECT_EQ(10, first->x);
    EXPECT_EQ(440, first->y);
    const CDrawTextItem* second = findText(line2);
    ASSERT_NE(nullptr, second) << line2;
    EXPECT_EQ(460, second->y);
    // Scrolled on by one, the second match heads the lines; every page
    // keeps them.
    g_navigationBar.listScrollBar.mi_value = 1;
    g_scorecardPage = 25;
    scorecardScreen_draw();
    EXPECT_EQ(nullptr, findText(line1));
    ASSERT_NE(nullptr, findText(line2));
    EXPECT_EQ(440, findText(line2)->y);
    g_navigationBar.listScrollBar.mi_value = 0;
}

// The first innings card of a limited-overs match states the chase's
// overs: those allowed, or those bowled when the chase ran past them.
TEST_F(ScorecardScreen, MaximumOversLineOfTheFirstCard)
{
    CMatch& m = twentyOver();
    g_scorecardMatch = &m;
    g_scorecardPage = 11;
    g_scorecardView = 111;
    const struct {
        int allowed, balls;
        const char* text;
    } cases[] = {
        {12, 71, "12 overs maximum"},   {12, 72, "12 overs maximum"},   {12, 73, "12.1 overs maximum"},
        {11, 72, "12.0 overs maximum"}, {11, 71, "11.5 overs maximum"},  {13, 73, "13 overs maximum"},
        {0, 0, "0 overs maximum"},      {0, 5, "0.5 overs maximum"},
    };
    for (const auto& c : cases) {
        m.mc_innings[1].mi_overs = c.allowed;
        m.mc_innings[1].mi_legalBalls = c.balls;
        scorecardScreen_draw();
        const CDrawTextItem* line = textAt(390, 160);
        ASSERT_NE(nullptr, line) << c.allowed << " " << c.balls;
        EXPECT_EQ(c.text, line->text) << c.allowed << " " << c.balls;
        EXPECT_EQ(ALIGN_LEFT, line->alignment);
        EXPECT_EQ(2, line->colour);
        EXPECT_EQ(1, line->font);
    }
    // Only on the batting, partnership and bowling views of the first card.
    g_scorecardView = 116;
    scorecardScreen_draw();
    EXPECT_EQ(nullptr, textAt(390, 160));
}

// Every how-out of the batting card: the dismissal texts at 435 and 600 (or
// "Not Out" at 530), the row colour, and the figures only for those who batted.
TEST_F(ScorecardScreen, BattingCardRowOfEveryHowOut)
{
    CMatch& m = twentyOver();
    CInnings& a = m.mc_innings[0];
    for (int k = 0; k < 11; ++k) {
        a.mi_battingOrder[k] = k;
        a.mc_batting[k].mi_bowlerLine = 2;   // Player13
        a.mc_batting[k].mi_fielder = 15;     // Player15
    }
    const struct {
        int32_t howOut;
        bool byTheBowler;
        const char* at435;
        const char* at530;
        const char* at600;
        int colour;
    } rows[] = {
        {kHowOutNotOut, false, nullptr, "Not Out", nullptr, 21},
        {kHowOutBowled, false, nullptr, nullptr, "b Player13", 2},
        {kHowOutCaught, false, "c Player15", nullptr, "b Player13", 2},
        {kHowOutCaught, true, nullptr, nullptr, "c & b Player13", 2},
        {kHowOutLbw, false, "lbw", nullptr, "b Player13", 2},
        {kHowOutStumped, false, "st Player15", nullptr, "b Player13", 2},
        {kHowOutRunOut, false, "run out", nullptr, nullptr, 2},
        {kHowOutHitWicket, false, nullptr, nullptr, nullptr, 2},
        {kHowOutDidNotBat, false, nullptr, nullptr, nullptr, 10},
    };
    for (size_t c = 0; c < std::size(rows); ++c) {
        bat(a.mc_batting[c], rows[c].howOut, rows[c].howOut == kHowOutDidNotBat ? 0 : 3);
        if (rows[c].byTheBowler)
            a.mc_batting[c].mi_fielder = a.mc_bowling[2].mi_player;
    }
    g_scorecardMatch = &m;
    g_scorecardPage = 11;
    g_scorecardView = 111;
    scorecardScreen_draw();
    const auto expectAt = [](int x, int y, const char* text, int colour) {
        const CDrawTextItem* item = textAt(x, y);
        if (text == nullptr) {
            EXPECT_EQ(nullptr, item) << x << "," << y << ": " << (item ? item->text : "");
            return;
        }
        ASSERT_NE(nullptr, item) << x << "," << y << " " << text;
        EXPECT_EQ(text, item->text);
        EXPECT_EQ(colour, item->colour);
        EXPECT_EQ(ALIGN_LEFT, item->alignment);
        EXPECT_EQ(1, item->font);
    };
    for (size_t c = 0; c < std::size(rows); ++c) {
        SCOPED_TRACE(testing::Message() << "row " << c);
        const int y = 180 + 20 * static_cast<int>(c);
        expectAt(435, y, rows[c].at435, rows[c].colour);
        expectAt(530, y, rows[c].at530, rows[c].colour);
        expectAt(600, y, rows[c].at600, rows[c].colour);
        const CDrawTextItem* name = textAt(190, y);
        ASSERT_NE(nullptr, name);
        EXPECT_EQ(rows[c].colour, name->colour);
        const CDrawTextItem* runs = textAt(780, y);
        if (rows[c].howOut == kHowOutDidNotBat) {
            EXPECT_EQ(nullptr, runs);
        } else {
            ASSERT_NE(nullptr, runs);
            EXPECT_EQ("3", runs->text);
            EXPECT_EQ(rows[c].colour, runs->colour);
            EXPECT_EQ(ALIGN_RIGHT, runs->alignment);
            EXPECT_EQ(1, runs->font);
        }
        EXPECT_EQ(1, name->font);
    }
}

// The scales of the worm and cumulative charts: the axes, and a tick beside
// every scale number, in white.
TEST_F(ScorecardScreen, ChartAxesAndATickAtEveryScaleNumber)
{
    CMatch& m = twentyOver();
    CInnings& a = m.mc_innings[0];
    for (int k = 0; k < 6; ++k)
        ball(a, 0, 13, 0, 6);
    g_scorecardMatch = &m;
    const auto hasLine = [](int x1, int y1, int x2, int y2) {
        for (const CDrawRectItem& r : g_scorecardDrawList.shapes())
            if (r.kind == kDrawLineKind && r.colour == 2 && r.x1 == x1 && r.y1 == y1 && r.x2 == x2 && r.y2 == y2)
                return true;
        return false;
    };
    // The worm: its axes, and a tick above each over number.
    g_scorecardPage = 24;
    scorecardScreen_draw();
    EXPECT_TRUE(hasLine(249, 661, 999, 661));
    EXPECT_TRUE(hasLine(249, 661, 249, 180));
    int overNumbers = 0;
    for (const CDrawTextItem& t : g_scorecardDrawList.texts())
        if (t.y == 664 && t.alignment == ALIGN_CENTRE) {
            ++overNumbers;
            EXPECT_TRUE(hasLine(t.x, 661, t.x, 665)) << "over " << t.text;
        }
    EXPECT_EQ(11, overNumbers);  // 0 to 20 in twos
    ASSERT_NE(nullptr, findText("Overs"));
    EXPECT_EQ(630, findText("Overs")->x);
    EXPECT_EQ(678, findText("Overs")->y);

    // The cumulative chart: the runs 0 to 40 in fives left of the axis, each
    // with its tick, and the overs under it with theirs.
    for (size_t k = 0; k < a.mvo_summaries.size(); ++k)
        a.mvo_summaries[k].mi_fields[kSumBallInOver] = static_cast<int32_t>(k) + 1;
    g_scorecardPage = 25;
    scorecardScreen_draw();
    EXPECT_TRUE(hasLine(230, 285, 230, 660));
    EXPECT_TRUE(hasLine(230, 660, 1000, 660));
    int runNumbers = 0, overMarks = 0;
    for (const CDrawTextItem& t : g_scorecardDrawList.texts()) {
        if (t.x == 224 && t.alignment == ALIGN_RIGHT) {
            const int runs = std::stoi(t.text);
            const int y = 660 - static_cast<int>(static_cast<float>(runs) * (375.0f / 40.0f));
            EXPECT_EQ(y - 7, t.y) << runs;
            EXPECT_TRUE(hasLine(226, y, 230, y)) << "runs " << runs;
            EXPECT_EQ(1, t.font);
            EXPECT_EQ(2, t.colour);
            ++runNumbers;
        }
        if (t.y == 665 && t.alignment == ALIGN_CENTRE) {
            EXPECT_TRUE(hasLine(t.x, 660, t.x, 664)) << "over " << t.text;
            // Twenty overs of six balls span the 770 pixels.
            EXPECT_EQ(1, t.font);
            EXPECT_EQ(2, t.colour);
            const int over = std::stoi(t.text);
            EXPECT_EQ(230 + static_cast<int>(static_cast<float>(6 * over) * (770.0f / 120.0f)), t.x) << over;
            ++overMarks;
        }
    }
    EXPECT_EQ(9, runNumbers);
    EXPECT_GE(overMarks, 3);
    const CDrawTextItem* overs = textAt(615, 679);
    ASSERT_NE(nullptr, overs);
    EXPECT_EQ("Overs", overs->text);
    ASSERT_NE(nullptr, findText("Runs"));
    EXPECT_EQ(212, findText("Runs")->x);
    EXPECT_EQ(263, findText("Runs")->y);
    EXPECT_EQ(1, findText("Runs")->font);
    EXPECT_EQ(1, overs->font);
}

// The batting card marks the captain's batting position with a star; the
// wicket-keeper's position has his own icon and no star.
TEST_F(ScorecardScreen, BattingCardStarsTheCaptainNotTheKeeper)
{
    CMatch& m = twentyOver();
    // The batting side's captain at 1; the fielding side's marks elsewhere,
    // so that a card reading the other sheet shows.
    const bool side1Bats = m.mc_innings[0].mi_battingTeam == m.mi_team1;
    CMatchSide& batting = side1Bats ? m.mc_side1 : m.mc_side2;
    CMatchSide& fielding = side1Bats ? m.mc_side2 : m.mc_side1;
    batting.mi_captainSlot[0] = 1;
    batting.mi_keeperSlot[0] = 0;
    fielding.mi_captainSlot[0] = 4;
    fielding.mi_keeperSlot[0] = 1;
    g_scorecardMatch = &m;
    g_scorecardPage = 11;
    g_scorecardView = 111;
    scorecardScreen_draw();
    const auto starred = [](int row) {
        const CDrawTextItem* name = textAt(190, 180 + 20 * row);
        return name != nullptr && name->text.size() > 2 && name->text.compare(name->text.size() - 2, 2, " *") == 0;
    };
    ASSERT_NE(nullptr, textAt(190, 180));
    EXPECT_FALSE(starred(0)) << textAt(190, 180)->text;
    EXPECT_TRUE(starred(1));
    for (int row = 2; row < 11; ++row)
        EXPECT_FALSE(starred(row)) << row;
}

// The man of the match is named only once the match is over: at close of
// play, or while it is in play, the choice already made stays hidden.
TEST_F(ScorecardScreen, ManOfTheMatchOnlyInAFinishedMatch)
{
    const int32_t states[] = {607, 0, kStateMatchOver};
    CMatch& m = twentyOver();
    g_scorecardMatch = &m;
    g_scorecardPage = 10;
    for (int32_t state : states) {
        m.mi_state = state;
        scorecardScreen_draw();
        EXPECT_EQ(state == kStateMatchOver, findText("MOM: First4 Player4") != nullptr) << state;
    }
}

// A multi-day card names the chasing innings' target: the fourth innings
// in turn, the third after a follow-on, never the side following on.
TEST_F(ScorecardScreen, MultiDayCardTargetOnlyOnTheChasingInnings)
{
    CMatch& m = addMatch(302, kMatchFirstClass);
    for (int s = 0; s < 4; ++s) {
        m.mc_innings[s].mb_started = 1;
        m.mc_innings[s].mi_legalBalls = 30;
    }
    bat(m.mc_innings[0].mc_batting[0], kHowOutBowled, 200);
    bat(m.mc_innings[1].mc_batting[0], kHowOutBowled, 50);
    bat(m.mc_innings[2].mc_batting[0], kHowOutNotOut, 20);
    bat(m.mc_innings[3].mc_batting[0], kHowOutBowled, 190);
    g_scorecardMatch = &m;
    g_scorecardView = 111;
    struct Case {
        bool followOn;
        int page;
        const char* target;
    };
    const Case cases[] = {{false, 14, "Target 171"}, {false, 13, nullptr}, {true, 13, "Target 41"}, {true, 14, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        m.mi_followOn = c.followOn ? 401 : 0;
        m.mb_followOnOrder = c.followOn ? 1 : 0;
        g_scorecardPage = c.page;
        scorecardScreen_draw();
        const CDrawTextItem* item = textAt(540, 157);
        if (c.target == nullptr) {
            EXPECT_EQ(nullptr, item) << c.followOn;
        } else {
            ASSERT_NE(nullptr, item) << c.followOn;
            EXPECT_EQ(c.target, item->text);
        }
    }
}

// The innings titles of a multi-day match: each side's first and second
// innings, and "(following on)" on the fourth slot only when the follow-on
// was enforced (401); a limited-overs innings has no number.
TEST_F(ScorecardScreen, InningsTitlesNameTheFollowOnOnlyWhenItWasEnforced)
{
    CMatch& multi = addMatch(320, kMatchFirstClass);
    g_scorecardMatch = &multi;
    const struct {
        int32_t followOn;
        const char* titles[4];
    } cases[] = {
        {0,
         {"Hamwick Town 1st Innings", "Oldbury Rovers 1st Innings", "Hamwick Town 2nd Innings",
          "Oldbury Rovers 2nd Innings"}},
        {401,
         {"Hamwick Town 1st Innings", "Oldbury Rovers 1st Innings", "Hamwick Town 2nd Innings",
          "Oldbury Rovers 2nd Innings (following on)"}},
    };
    for (const auto& c : cases) {
        multi.mi_followOn = c.followOn;
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_EQ(c.titles[slot], scorecardInningsTitle(slot)) << "follow-on " << c.followOn << ", slot " << slot;
    }
    CMatch& t20 = addMatch(321, kMatchTwenty);
    t20.mi_followOn = 401;
    g_scorecardMatch = &t20;
    EXPECT_EQ("Oldbury Rovers Innings", scorecardInningsTitle(1));
}
