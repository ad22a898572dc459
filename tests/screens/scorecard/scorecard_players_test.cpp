// The batsman and bowler pages of the scorecard: their headers, the
// running figures of the ball-by-ball lists, the tiles, scrolling and the
// spider of a batsman's shots. The sprite table holds stand-in pictures so
// that each tile can be told by its index.

#include <gtest/gtest.h>

#include <vector>

#include <algorithm>

#include "app/application.h"
#include "gui/draw.h"
#include "gui/sprite.h"
#include "screens/scorecard/scorecard_screen.h"
#include "stats/stats_world.h"

namespace {

// Matches the exact anchor point of a text item, so a label moved by one pixel reads as missing;
// the first match is returned when several items share a point.
const CDrawTextItem* textAt(int x, int y)
{
    for (const CDrawTextItem& item : g_scorecardDrawList.texts())
        if (item.x == x && item.y == y)
            return &item;
    return nullptr;
}

std::string textOf(int x, int y)
{
    const CDrawTextItem* item = textAt(x, y);
    return item != nullptr ? item->text : "<none>";
}

// Searches the whole draw list for an exact, whole-string match, for labels whose position the
// test does not care about.
bool hasText(const std::string& text)
{
    for (const CDrawTextItem& item : g_scorecardDrawList.texts())
        if (item.text == text)
            return true;
    return false;
}

// A delivery of the innings log: outcome code, hit point and tile codes.
void delivery(CInnings& in, int32_t over, int32_t ball, int32_t bowler, int32_t striker, int32_t runs,
              int32_t outcome = 0, int32_t hitX = 100, int32_t hitY = 100)
{
    // The fields left unset keep whatever CInningsSummary gives them; only kind, over, ball,
    // bowler, striker, runs, outcome, the three tile codes, the hit point and the ball record are
    // filled.
    CInningsSummary s;
    int32_t* f = s.mi_fields;
    f[kSumKind] = 1;
    f[kSumOver] = over;
    f[kSumBallInOver] = ball;
    f[kSumBowler] = bowler;
    f[kSumBatsman] = striker;
    f[kSumRuns] = runs;
    f[kSumOutcome] = outcome;
    f[kSumLength] = 8001;
    f[kSumMovement] = 9007;
    f[kSumShot] = 20104;
    // Slots 23 and 24 take the hit point that the spider page draws lines to.
    f[23] = hitX;
    f[24] = hitY;
    f[kSumBallRecord] = -1;
    // The log is appended in call order, and the pages list deliveries in that order, so each
    // test's calls set its row order.
    in.mvo_summaries.push_back(s);
}

} // namespace

// Builds on StatsWorld's players and matches, adding an application whose sprite table the
// scorecard draws from, and points the scorecard's globals at one innings.
class ScorecardPlayers : public StatsWorld {
protected:
    void SetUp() override
    {
        StatsWorld::SetUp();
        // The screen finds its sprites through this global, so it must point at the fixture's
        // application before any draw and be cleared in TearDown.
        g_application = &m_application;
        // Each tile is a separate heap object, so a drawn sprite pointer identifies its table
        // index; 210 entries cover the highest index the tests expect (174).
        for (int i = 0; i < 210; ++i)
            m_application.mvp_sprites.push_back(new CSprite);
        m_match = &addMatch(400);
        m_match->mi_length = 20;
        CInnings& in = m_match->mc_innings[0];
        in.mb_started = 1;
        for (int k = 0; k < 11; ++k) {
            in.mi_battingOrder[k] = k;
            in.mi_bowlersUsed[k] = -1;
        }
        // Scroll 0 starts each ball-by-ball list at its first delivery; tests that scroll set it
        // themselves.
        g_scorecardMatch = m_match;
        g_scorecardInnings = 0;
        g_scorecardScroll = 0;
    }

    void TearDown() override
    {
        // Cleared before StatsWorld tears down so no scorecard global is left pointing at the
        // match after this test.
        g_scorecardMatch = nullptr;
        g_scorecardDrawList.clear();
        // The sprites were allocated with new in SetUp; the vector is emptied too, so the
        // application holds no freed pointers.
        for (CSprite* s : m_application.mvp_sprites)
            delete s;
        m_application.mvp_sprites.clear();
        g_application = nullptr;
        StatsWorld::TearDown();
    }

    // The index in the sprite table of the front sprite drawn at (x, y).
    int tileAt(int x, int y) const
    {
        // Only front sprites are searched; a sprite drawn there that is not in mvp_sprites, or no
        // sprite at all, gives -1.
        for (const CDrawSpriteItem& item : g_scorecardDrawList.frontSprites())
            if (item.x == x && item.y == y)
                for (size_t i = 0; i < m_application.mvp_sprites.size(); ++i)
                    if (m_application.mvp_sprites[i] == item.sprite)
                        return static_cast<int>(i);
        return -1;
    }

    // Page 21 is the batsman page and g_scorecardLine his batting place; view 200 shows the
    // ball-by-ball list and 201 the spider.
    void drawBatsman(int position, int view = 200)
    {
        g_scorecardPage = 21;
        g_scorecardView = view;
        g_scorecardLine = position;
        scorecardScreen_draw();
    }

    CApplication m_application;
    CMatch* m_match = nullptr;
};

TEST_F(ScorecardPlayers, BatsmanHeaderDismissalsAndTeamScore)
{
    CInnings& in = m_match->mc_innings[0];
    in.mc_batting[0].mi_bowlerLine = 2;   // bowled by player 13
    struct Case {
        int32_t howOut;
        int32_t fielder;
        const char* dismissal;   // nullptr: nothing at (611, 207)
        const char* score;
    };
    const Case cases[] = {
        {kHowOutNotOut, 0, "Not Out", "14*"},
        {kHowOutBowled, 0, "b Player13", "14"},
        {kHowOutLbw, 0, "lbw b Player13", "14"},
        {kHowOutStumped, 20, "st Player20 b Player13", "14"},
        {kHowOutCaught, 20, "c Player20 b Player13", "14"},
        {kHowOutCaught, 13, "c & b Player13", "14"},
        {kHowOutRunOut, 20, "run out", "14"},
        {kHowOutDidNotBat, 0, nullptr, "14"},
    };
    for (const Case& c : cases) {
        // This record gives 14 runs from 10 balls, so the strike rate reads 14 / 10 * 100 = 140.0.
        bat(in.mc_batting[0], c.howOut, 2, 3, 0, 5);
        in.mc_batting[0].mi_fielder = c.fielder;
        // 1250 seconds is 20.8 minutes, shown as "20", so minutes are truncated rather than
        // rounded.
        in.mc_batting[0].mi_seconds = 1250;
        drawBatsman(0);
        EXPECT_EQ("F Player0", textOf(611, 160));
        // Only the not-out case carries the "*" after the score.
        EXPECT_EQ(c.score, textOf(922, 160)) << c.howOut;
        EXPECT_EQ(c.dismissal != nullptr ? c.dismissal : "<none>", textOf(611, 207)) << c.howOut;
        EXPECT_EQ("10", textOf(380, 165));     // balls: 5 dots and 5 scoring strokes
        EXPECT_EQ("20", textOf(380, 185));     // minutes
        EXPECT_EQ("140.0", textOf(380, 205));
        // The figures and the dismissal in the standard font.
        for (const auto& [x, y] : {std::pair{380, 165}, {380, 185}, {380, 205}, {611, 207}})
            if (const CDrawTextItem* t = textAt(x, y)) {
                // Skipped where nothing is drawn, as for the did-not-bat dismissal.
                EXPECT_EQ(1, t->font) << x << "," << y;
            }
    }
    // The first bowling line takes wickets too.
    bat(in.mc_batting[0], kHowOutBowled, 2, 3, 0, 5);
    in.mc_batting[0].mi_bowlerLine = 0;
    drawBatsman(0);
    EXPECT_EQ("b Player11", textOf(611, 207));
    in.mc_batting[0].mi_bowlerLine = 10;
    drawBatsman(0);
    EXPECT_EQ("b Player21", textOf(611, 207));
    in.mc_batting[0].mi_bowlerLine = 2;
    // Batsman 0 keeps his 14 runs but, as did not bat, adds no wicket to the team score below.
    bat(in.mc_batting[0], kHowOutDidNotBat, 2, 3, 0, 5);
    // The team's score: declared with the "d", all out without wickets.
    bat(in.mc_batting[1], kHowOutBowled, 1);
    // Player1's bowled single makes the total 14 + 1 = 15 for 1 wicket, with the "d" for the
    // declaration.
    in.mi_closure = kInningsDeclared;
    drawBatsman(0);
    EXPECT_EQ("HAM 15/1d", textOf(922, 207));
    // With all ten others out the total is 14 + 10 = 24 and the wickets are dropped, and the "d"
    // goes too although mi_closure still says declared.
    for (int k = 1; k < 11; ++k)
        bat(in.mc_batting[k], kHowOutBowled, 1);
    drawBatsman(0);
    EXPECT_EQ("HAM 24", textOf(922, 207));
}

TEST_F(ScorecardPlayers, BatsmanBallByBallRunsAndTeamColumn)
{
    CInnings& in = m_match->mc_innings[0];
    bat(in.mc_batting[0], kHowOutCaught, 0, 1, 1);
    // His rows are only deliveries where he is the striker, but the team column counts every
    // delivery: the partner's single, the wide and the bye raise it to 6/0 and 7/0 though his runs
    // stay 4.
    delivery(in, 0, 1, 13, 0, 4);
    delivery(in, 0, 2, 13, 1, 1);            // his partner's single
    delivery(in, 0, 3, 13, 0, 0, 181);       // a wide: one run, no ball faced
    delivery(in, 0, 3, 13, 0, 0, 298);       // a bye to the team only
    delivery(in, 0, 4, 14, 0, 6);
    delivery(in, 0, 5, 14, 0, 0, 400);       // caught
    in.mvo_summaries[5].mi_fields[kSumShot] = 20110;   // a shot with no tile
    in.mvo_summaries[5].mi_fields[kSumLength] = 7000;
    delivery(in, 1, 1, 13, 0, 0);            // a dot ball
    delivery(in, 1, 2, 13, 0, 0, 350);       // an outcome with no tile of its own
    drawBatsman(0);
    EXPECT_TRUE(hasText("Ball by Ball Breakdown"));
    struct Row {
        const char* ball;
        const char* runs;
        const char* balls;
        const char* fours;
        const char* sixes;
        const char* rate;
        const char* team;
    };
    const Row rows[] = {
        {"0.1", "4", "1", "1", "0", "400.0", "4/0"},
        {"0.3", "4", "1", "1", "0", "200.0", "6/0"},
        {"0.3", "4", "2", "1", "0", "133.3", "7/0"},
        {"0.4", "10", "3", "1", "1", "250.0", "13/0"},
        {"0.5", "10", "4", "1", "1", "200.0", "13/1"},
    };
    // Rows are 40 pixels apart from y 295, so row r sits at 295 + 40r.
    for (int r = 0; r < 5; ++r) {
        const int y = 295 + 40 * r;
        EXPECT_EQ(rows[r].ball, textOf(225, y)) << r;
        EXPECT_EQ(rows[r].runs, textOf(710, y)) << r;
        EXPECT_EQ(rows[r].balls, textOf(760, y)) << r;
        EXPECT_EQ(rows[r].fours, textOf(810, y)) << r;
        EXPECT_EQ(rows[r].sixes, textOf(860, y)) << r;
        EXPECT_EQ(rows[r].rate, textOf(910, y)) << r;
        EXPECT_EQ(rows[r].team, textOf(960, y)) << r;
    }
    // His seventh delivery (1.2) lands at 295 + 40 * 6 = 535, and nothing follows at 575.
    EXPECT_EQ("1.2", textOf(225, 535));
    EXPECT_EQ("<none>", textOf(225, 575));
    // The bowler's name is a text box up to x 725.
    const CDrawTextItem* bowler = textAt(285, 295);
    ASSERT_NE(nullptr, bowler);
    EXPECT_EQ("F Player13", bowler->text);
    // The right edge is checked so long names are bounded before the Length tile column at 480.
    EXPECT_EQ(725, bowler->right);
    // Tiles: length, movement, shot (right-handed cover drive), outcome.
    EXPECT_EQ(68, tileAt(480, 290));
    EXPECT_EQ(134, tileAt(530, 290));
    EXPECT_EQ(173, tileAt(580, 290));
    EXPECT_EQ(40, tileAt(630, 290));
    EXPECT_EQ(64, tileAt(630, 330));
    EXPECT_EQ(65, tileAt(630, 370));
    EXPECT_EQ(63, tileAt(630, 450));
    EXPECT_EQ(36, tileAt(630, 490));
    EXPECT_EQ(0, tileAt(630, 530));
    // Unknown codes show the table's first picture.
    EXPECT_EQ(0, tileAt(480, 450));
    EXPECT_EQ(0, tileAt(580, 450));
    // Nine row panels whether or not rows follow.
    int rowPanels = 0;
    // Counts only full-width row frames (x 215 to 978); seven rows of deliveries still get nine
    // frames.
    for (const CDrawRectItem& r : g_scorecardDrawList.shapes())
        rowPanels += r.isPanel == 1 && r.x1 == 215 && r.x2 == 978;
    EXPECT_EQ(9, rowPanels);
    // A left-hander's cover drive has its own tile.
    db_players[0].mi_battingHand = 1;
    drawBatsman(0);
    EXPECT_EQ(174, tileAt(580, 290));
}

TEST_F(ScorecardPlayers, NoBallsAndWidesAreNotBallsFaced)
{
    CInnings& in = m_match->mc_innings[0];
    bat(in.mc_batting[0], kHowOutNotOut, 1);
    delivery(in, 0, 1, 13, 0, 0, 180);   // a no ball
    delivery(in, 0, 1, 13, 0, 0, 181);   // a wide
    delivery(in, 0, 1, 13, 0, 1);
    drawBatsman(0);
    // The balls column stays 0 through the no ball and the wide and reaches 1 only with the legal
    // delivery.
    EXPECT_EQ("0", textOf(760, 295));
    EXPECT_EQ("0", textOf(760, 335));
    EXPECT_EQ("1", textOf(760, 375));
}

TEST_F(ScorecardPlayers, BatsmanListScrollsByHisDeliveries)
{
    CInnings& in = m_match->mc_innings[0];
    bat(in.mc_batting[0], kHowOutNotOut, 12);
    // Each over number is b / 6 and ball b % 6 + 1, giving 0.1 to 1.6 for both batsmen,
    // interleaved.
    for (int b = 0; b < 12; ++b) {
        delivery(in, b / 6, b % 6 + 1, 13, 0, 1);
        delivery(in, b / 6, b % 6 + 1, 13, 1, 0);   // the partner's balls are skipped
    }
    // Scroll counts his own deliveries only: skipping three of his puts his fourth (cumulative 4
    // runs) first, and the ninth row shows his twelfth, 12 runs.
    g_scorecardScroll = 3;
    drawBatsman(0);
    EXPECT_EQ("4", textOf(710, 295));    // his fourth delivery first
    EXPECT_EQ("12", textOf(710, 295 + 40 * 8));
    EXPECT_EQ("4/0", textOf(960, 295));
}

TEST_F(ScorecardPlayers, SpiderLinesByRunsAndClampedToThePicture)
{
    CInnings& in = m_match->mc_innings[0];
    bat(in.mc_batting[0], kHowOutNotOut, 1);
    delivery(in, 0, 1, 13, 0, 0, 0, 10, 200);
    delivery(in, 0, 2, 13, 0, 1, 0, -500, 900);    // pulled onto the border
    delivery(in, 0, 3, 13, 0, 4, 0, 291, 230);     // lands on the stumps: skipped
    delivery(in, 0, 4, 13, 0, 5, 0, 50, 50);       // fives draw nothing
    delivery(in, 0, 5, 13, 0, 6, 0, 700, 300);
    delivery(in, 0, 6, 13, 1, 2, 0, 60, 60);       // the partner's
    drawBatsman(0, 201);
    std::vector<CDrawRectItem> lines;
    for (const CDrawRectItem& r : g_scorecardDrawList.shapes())
        if (r.kind == kDrawLineKind)
            lines.push_back(r);
    // Of six deliveries only three give lines: the stump hit, the five and the partner's shot are
    // left out.
    ASSERT_EQ(3u, lines.size());
    for (const CDrawRectItem& l : lines) {
        // Every line starts from the same point, whatever the hit.
        EXPECT_EQ(613, l.x1);
        EXPECT_EQ(407, l.y1);
    }
    // Colour follows runs: 9 for the dot, 7 for the single, 14 for the six; here hit (10, 200)
    // ends at (231, 354) and the six's x of 700 at 921.
    EXPECT_EQ(9, lines[0].colour);
    EXPECT_EQ(231, lines[0].x2);
    EXPECT_EQ(354, lines[0].y2);
    EXPECT_EQ(7, lines[1].colour);
    // The hit at (-500, 900) is clamped to (213, 685) at the picture's edge.
    EXPECT_EQ(213, lines[1].x2);
    EXPECT_EQ(685, lines[1].y2);
    EXPECT_EQ(14, lines[2].colour);
    EXPECT_EQ(921, lines[2].x2);
    // View 201 replaces the ball-by-ball list with the spider.
    EXPECT_FALSE(hasText("Ball by Ball Breakdown"));
    // The small pitch picture behind the lines.
    int pictures = 0;
    // The pitch picture is a rear sprite from mao_panelSprites, not the sprite table, so tileAt
    // would not find it.
    for (const CDrawSpriteItem& item : g_scorecardDrawList.rearSprites())
        if (item.sprite == &m_application.mao_panelSprites[8]) {
            ++pictures;
            EXPECT_EQ(219, item.x);
            EXPECT_EQ(150, item.y);
        }
    EXPECT_EQ(1, pictures);
}

TEST_F(ScorecardPlayers, BowlerRunningFiguresCountByesAndRunOuts)
{
    CInnings& in = m_match->mc_innings[0];
    // The header reads the bowling record (1/9, 1.0 overs, economy 9.0) while the rows rebuild
    // running figures from the log, so the two need not agree.
    bowl(in.mc_bowling[2], 6, 1, 9);
    bat(in.mc_batting[0], kHowOutRunOut, 2);
    bat(in.mc_batting[1], kHowOutNotOut, 5);
    // The team total in the header is 2 + 5 runs plus these two extras, 9, for the one run out:
    // "HAM 9/1".
    in.mi_extras[0] = 1;
    in.mi_extras[2] = 1;
    delivery(in, 0, 1, 13, 0, 0, 181);   // opens with a wide
    delivery(in, 0, 1, 13, 0, 1);
    delivery(in, 0, 2, 14, 1, 4);        // another bowler: the team only
    delivery(in, 0, 2, 13, 1, 0, 298);   // a bye: one run to his figures here
    delivery(in, 0, 3, 13, 0, 0, 490);   // run out: a wicket to his figures here
    delivery(in, 0, 4, 13, 2, 2);
    delivery(in, 0, 5, 13, 2, 0);
    delivery(in, 0, 6, 13, 2, 1);
    g_scorecardPage = 22;
    g_scorecardLine = 2;
    scorecardScreen_draw();
    EXPECT_EQ("F Player13", textOf(611, 160));
    EXPECT_EQ("1/9", textOf(922, 160));
    EXPECT_EQ("1.0", textOf(380, 165));
    EXPECT_EQ("9.0", textOf(380, 205));
    EXPECT_EQ("HAM 9/1", textOf(922, 207));
    // The wide leaves overs at 0.0 and figures at 0/1; the bye and the run out add to his running
    // figures (0/3, then 1/3); the other bowler's four shows only in the team column (2 + 4 + 1 =
    // 7).
    const char* const overs[7] = {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "1.0"};
    const char* const figures[7] = {"0/1", "0/2", "0/3", "1/3", "1/5", "1/5", "1/6"};
    const char* const team[7] = {"1/0", "2/0", "7/0", "7/1", "9/1", "9/1", "10/1"};
    for (int r = 0; r < 7; ++r) {
        const int y = 295 + 40 * r;
        EXPECT_EQ(overs[r], textOf(760, y)) << r;
        EXPECT_EQ(figures[r], textOf(860, y)) << r;
        EXPECT_EQ(team[r], textOf(960, y)) << r;
    }
    // The striker always by initials and surname.
    db_players[2].mi_nationality = 5;
    scorecardScreen_draw();
    // Row 5 is the 0.6 delivery, faced by Player2, whose name keeps the same form after his
    // nationality changes.
    EXPECT_EQ("F Player2", textOf(285, 295 + 40 * 5));
    // No ball bowled: overs and economy 0.
    bowl(in.mc_bowling[2], 0, 0, 0);
    scorecardScreen_draw();
    EXPECT_EQ("0.0", textOf(380, 165));
    EXPECT_EQ("0.0", textOf(380, 205));
}

// The frames, labels and column headings of the two player pages, each where
// the page puts it, with the nine row frames of the list drawn whether or not
// rows follow.
TEST_F(ScorecardPlayers, PlayerPagesLayOutTheirFramesLabelsAndHeadings)
{
    // Alignment, colour and font are compared as one vector so a mismatch shows all three at once.
    struct Text {
        int x, y, alignment, colour, font;
        const char* text;
    };
    struct Page {
        int page;
        std::vector<std::vector<int>> panels;
        std::vector<Text> texts;
    };
    CInnings& in = m_match->mc_innings[0];
    bat(in.mc_batting[0], kHowOutNotOut, 2);
    bowl(in.mc_bowling[2], 6, 0, 2);
    const Page pages[] = {
        {21,
         {{167, 150, 1019, 695}, {411, 163, 811, 198}, {411, 207, 811, 227}, {220, 163, 387, 227},
          {835, 163, 1010, 200}, {835, 207, 1010, 227}, {980, 288, 1006, 648}},
         {{611, 160, 3, 2, 2, "F Player0"}, {922, 160, 3, 2, 2, "2*"}, {922, 207, 3, 2, 1, "HAM 2/0"},
          {230, 165, 1, 7, 1, "Balls"}, {230, 185, 1, 7, 1, "Minutes"}, {230, 205, 1, 7, 1, "Strike Rate"},
          {380, 165, 2, 2, 1, "2"}, {380, 185, 2, 2, 1, "0"}, {380, 205, 2, 2, 1, "100.0"},
          {611, 207, 3, 2, 1, "Not Out"}, {611, 245, 3, 7, 1, "Ball by Ball Breakdown"},
          {225, 273, 1, 7, 6, "Ball"}, {285, 273, 1, 7, 6, "Bowler"}, {480, 273, 1, 7, 6, "Length"},
          {530, 273, 1, 7, 6, "Mov"}, {580, 273, 1, 7, 6, "Shot"}, {630, 273, 1, 7, 6, "Outcome"},
          {710, 273, 2, 7, 6, "Runs"}, {760, 273, 2, 7, 6, "Balls"}, {810, 273, 2, 7, 6, "4s"},
          {860, 273, 2, 7, 6, "6s"}, {910, 273, 2, 7, 6, "SR"}, {960, 273, 2, 7, 6, "Team"}}},
        {22,
         {{167, 150, 1019, 695}, {411, 163, 811, 198}, {835, 207, 1010, 227}, {220, 163, 387, 227},
          {980, 288, 1006, 648}, {835, 163, 1010, 200}},
         {{611, 160, 3, 2, 2, "F Player13"}, {922, 160, 3, 2, 2, "0/2"}, {922, 207, 3, 2, 1, "HAM 2/0"},
          {230, 165, 1, 7, 1, "Overs Bowled:"}, {230, 185, 1, 7, 1, "Maidens:"}, {230, 205, 1, 7, 1, "Economy:"},
          {380, 165, 2, 2, 1, "1.0"}, {380, 185, 2, 2, 1, "0"}, {380, 205, 2, 2, 1, "2.0"},
          {225, 273, 1, 7, 6, "Ball"}, {285, 273, 1, 7, 6, "Batsman"}, {480, 273, 1, 7, 6, "Length"},
          {530, 273, 1, 7, 6, "Mov"}, {580, 273, 1, 7, 6, "Shot"}, {630, 273, 1, 7, 6, "Outcome"},
          {760, 273, 2, 7, 6, "Balls"}, {860, 273, 2, 7, 6, "Figures"}, {960, 273, 2, 7, 6, "Team"}}},
    };
    for (const Page& p : pages) {
        SCOPED_TRACE(p.page);
        g_scorecardPage = p.page;
        g_scorecardView = 200;
        g_scorecardLine = p.page == 21 ? 0 : 2;
        scorecardScreen_draw();
        std::vector<std::vector<int>> panels;
        for (const CDrawRectItem& r : g_scorecardDrawList.shapes())
            if (r.isPanel == 1)   // as the renderer draws a panel
                panels.push_back({r.x1, r.y1, r.x2, r.y2});
        std::vector<std::vector<int>> expected = p.panels;
        // The ninth frame spans y 607 to 645, and both lists are sorted so draw order does not
        // matter.
        for (int k = 0; k < 9; ++k)
            expected.push_back({215, 287 + 40 * k, 978, 325 + 40 * k});
        std::sort(panels.begin(), panels.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(expected, panels);
        for (const Text& t : p.texts) {
            const CDrawTextItem* item = textAt(t.x, t.y);
            ASSERT_NE(nullptr, item) << t.text;
            EXPECT_EQ((std::vector<int>{item->alignment, item->colour, item->font}),
                      (std::vector<int>{t.alignment, t.colour, t.font}))
                << t.text;
            EXPECT_EQ(t.text, item->text);
        }
    }
}

// The bowler's list shows nine of his deliveries from the scroll value on,
// however many he bowled.
TEST_F(ScorecardPlayers, BowlerListShowsNineDeliveriesFromTheScrollValue)
{
    CInnings& in = m_match->mc_innings[0];
    // Twelve balls, 0.1 to 1.6, each a single by Player0.
    bowl(in.mc_bowling[2], 12, 0, 12);
    for (int over = 0; over < 2; ++over)
        for (int ball = 1; ball <= 6; ++ball)
            delivery(in, over, ball, 13, 0, 1);
    g_scorecardPage = 22;
    g_scorecardLine = 2;
    const struct {
        int scroll, rows;
        const char* first;
        const char* last;
    } cases[] = {{0, 9, "0.1", "1.3"}, {3, 9, "0.4", "1.6"}, {5, 7, "0.6", "1.6"}, {11, 1, "1.6", "1.6"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scroll " << c.scroll);
        g_scorecardScroll = c.scroll;
        scorecardScreen_draw();
        int rows = 0;
        for (const CDrawTextItem& item : g_scorecardDrawList.texts())
            rows += item.x == 225 && item.y >= 295;
        EXPECT_EQ(c.rows, rows);
        EXPECT_EQ(c.first, textOf(225, 295));
        EXPECT_EQ(c.last, textOf(225, 295 + 40 * (c.rows - 1)));
        EXPECT_EQ("<none>", textOf(225, 295 + 40 * c.rows));
        // Each row's four tiles, 5 pixels above its texts.
        for (int r = 0; r <= c.rows; ++r)
            for (int x : {480, 530, 580, 630})
                EXPECT_EQ(r < c.rows, tileAt(x, 290 + 40 * r) >= 0) << "row " << r << " x " << x;
    }
    // This fixture's SetUp sets it again, but the global is shared with other fixtures.
    g_scorecardScroll = 0;
}
