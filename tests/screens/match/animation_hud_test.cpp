// The picture of an animated delivery, read back as the items it would draw.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/match_view.h"
#include "match/delivery/match_view.h"
#include "match/display.h"
#include "screens/match/animation_hud.h"

namespace {

class AnimationHudTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (CMatchViewFigure& f : g_matchViewFigures)
            f = CMatchViewFigure{};
        for (CMatchViewFigure& f : g_matchViewFigures)
            f.mf_x = f.mf_y = -1.0f;
        g_viewMarker221 = 999;
        g_viewMarker222 = 998;
        g_viewFlag211 = 0;
        g_ballAnimationQueue.clear();
        g_ballAnimationsPlayed = 0;
        g_hudMessageShown = 0;
        startHudDelivery();
    }

    // A four off the third ball of the sixth over: 44/2 after the ball, the
    // striker on 24 (15), the bowler 1/30.
    static CMatchViewRecord four()
    {
        CMatchViewRecord r;
        r.mi_kind = 301;
        r.mi_overNumber = 5;
        r.mi_ballInOver = 3;
        r.mi_runs = 4;
        r.mi_total = 44;
        r.mi_wickets = 2;
        r.mi_strikerRuns = 24;
        r.mi_strikerBalls = 15;
        r.mi_nonStrikerRuns = 11;
        r.mi_nonStrikerBalls = 9;
        r.mi_bowlerWickets = 1;
        r.mi_bowlerRuns = 30;
        r.mi_striker = 1;
        r.mi_batsman1 = 2;
        r.mi_batsman2 = 1;
        r.mi_hour = 9;
        r.mi_minute = 5;
        return r;
    }

    static std::vector<std::string> texts(const std::vector<CHudItem>& items)
    {
        std::vector<std::string> out;
        for (const CHudItem& item : items)
            if (item.mi_kind == kHudText)
                out.push_back(item.ms_text);
        return out;
    }

    static bool hasText(const std::vector<CHudItem>& items, const std::string& text)
    {
        for (const std::string& t : texts(items))
            if (t == text)
                return true;
        return false;
    }

    static const CHudItem* findPicture(const std::vector<CHudItem>& items, int32_t picture)
    {
        for (const CHudItem& item : items)
            if ((item.mi_kind == kHudBlit || item.mi_kind == kHudBlitPart) && item.mi_picture == picture)
                return &item;
        return nullptr;
    }

    static int countPicture(const std::vector<CHudItem>& items, int32_t picture)
    {
        int n = 0;
        for (const CHudItem& item : items)
            if ((item.mi_kind == kHudBlit || item.mi_kind == kHudBlitPart) && item.mi_picture == picture)
                ++n;
        return n;
    }

    static CViewEvent event(int32_t kind, int32_t from, int32_t to, int32_t style = 0, const char* text = "")
    {
        CViewEvent e;
        e.mi_kind = kind;
        e.mi_fromFrame = from;
        e.mi_toFrame = to;
        e.mi_style = style;
        std::snprintf(e.ms_text, sizeof e.ms_text, "%s", text);
        return e;
    }
};

TEST_F(AnimationHudTest, GroundPointsMapAroundTheCamera)
{
    int x = 0, y = 0;
    EXPECT_TRUE(groundToScreen(392.0f, 278.0f, x, y));
    EXPECT_EQ(512, x);
    EXPECT_EQ(384, y);
    EXPECT_TRUE(groundToScreen(402.0f, 268.0f, x, y));
    EXPECT_EQ(534, x);
    EXPECT_EQ(362, y);
    // 512 / 2.2 = 232.7 ground units to the left edge.
    EXPECT_TRUE(groundToScreen(160.0f, 278.0f, x, y));
    EXPECT_FALSE(groundToScreen(158.0f, 278.0f, x, y));
    EXPECT_FALSE(groundToScreen(392.0f, 453.0f, x, y));
}

TEST_F(AnimationHudTest, AFourShowsTheOldScoreUntilTheBallIsPlayed)
{
    const CMatchViewRecord r = four();
    g_viewFlag211 = 0;
    auto items = buildAnimationHudFor(r);
    EXPECT_TRUE(hasText(items, "40/2"));
    EXPECT_TRUE(hasText(items, "5.2 overs"));
    EXPECT_TRUE(hasText(items, "20 (14)"));   // the striker before the ball
    EXPECT_TRUE(hasText(items, "11 (9)"));    // his partner does not change
    EXPECT_TRUE(hasText(items, "1/26"));
    g_viewFlag211 = 1;
    items = buildAnimationHudFor(r);
    EXPECT_TRUE(hasText(items, "44/2"));
    EXPECT_TRUE(hasText(items, "5.3 overs"));
    EXPECT_TRUE(hasText(items, "24 (15)"));
    EXPECT_TRUE(hasText(items, "1/30"));
    // The clock and the ball line.
    EXPECT_TRUE(hasText(items, "09:05"));
    EXPECT_TRUE(hasText(items, "5.3  to "));
    ASSERT_NE(nullptr, findPicture(items, kHudScorePanel));
    EXPECT_EQ(814, findPicture(items, kHudScorePanel)->mi_x);
}

TEST_F(AnimationHudTest, WideMovesNeitherTheBallCountNorTheChaseBalls)
{
    CMatchViewRecord r = four();
    r.mi_outcome = 181;
    r.mi_runs = 0;
    r.mi_total = 41;
    r.mi_note = 401;
    r.mi_noteValue1 = 20;
    r.mi_noteValue2 = 16;
    for (uint8_t played : {0, 1}) {
        g_viewFlag211 = played;
        const auto items = buildAnimationHudFor(r);
        EXPECT_TRUE(hasText(items, "5.2 overs")) << int(played);
        EXPECT_TRUE(hasText(items, played ? "20 runs to win from 16 balls" : "21 runs to win from 16 balls"));
        EXPECT_TRUE(hasText(items, played ? "41/2" : "40/2"));
    }
}

TEST_F(AnimationHudTest, ChaseAndPartnershipLines)
{
    g_viewFlag211 = 1;
    struct Case {
        int32_t note, runs, balls;
        const char* text;
    } cases[] = {
        {401, 1, 1, "1 run to win from 1 ball"},  {401, 1, 5, "1 run to win from 5 balls"},
        {401, 7, 1, "7 runs to win from 1 ball"}, {401, 12, -2, "12 runs to win"},
        {401, 1, -2, "1 run to win"},             {402, 1, 1, "1 run from 1 ball"},
        {402, 51, 40, "51 runs from 40 balls"},
    };
    for (const Case& c : cases) {
        CMatchViewRecord r = four();
        r.mi_note = c.note;
        r.mi_noteValue1 = c.runs;
        r.mi_noteValue2 = c.balls;
        const auto items = buildAnimationHudFor(r);
        EXPECT_TRUE(hasText(items, c.text)) << c.text;
        EXPECT_EQ(c.note == 402, hasText(items, "Current Partnership")) << c.text;
        ASSERT_NE(nullptr, findPicture(items, kHudChasePanel));
        EXPECT_EQ(153, findPicture(items, kHudChasePanel)->mi_y);
    }
    // No line, no second panel.
    EXPECT_EQ(nullptr, findPicture(buildAnimationHudFor(four()), kHudChasePanel));
}

TEST_F(AnimationHudTest, TheUmpireSignalsAFourAfterStandingStill)
{
    CMatchViewRecord r = four();
    r.mvo_events.push_back(event(240, 100, 255));
    struct Case {
        int32_t frame, picture;
    } cases[] = {{99, kHudNoPicture},   {100, kHudUmpireIdle},  {119, kHudUmpireIdle}, {120, kHudUmpireFour1},
                 {151, kHudUmpireFour1}, {152, kHudUmpireFour2}, {184, kHudUmpireFour1}, {216, kHudUmpireFour2},
                 {255, kHudUmpireFour1},
                 {256, kHudNoPicture}};
    for (const Case& c : cases) {
        r.mi_cursor = c.frame;
        const auto items = buildAnimationHudFor(r);
        const CHudItem* background = findPicture(items, kHudUmpireBackground);
        EXPECT_EQ(c.picture != kHudNoPicture, background != nullptr) << c.frame;
        if (c.picture == kHudNoPicture)
            continue;
        EXPECT_EQ(387, background->mi_x);
        EXPECT_EQ(130, background->mi_y);
        EXPECT_NE(nullptr, findPicture(items, c.picture)) << c.frame;
    }
    // A wide is signalled in the corner.
    CMatchViewRecord wide = four();
    wide.mvo_events.push_back(event(246, 10, 90));
    wide.mi_cursor = 40;
    const auto items = buildAnimationHudFor(wide);
    ASSERT_NE(nullptr, findPicture(items, kHudUmpireBackground));
    EXPECT_EQ(5, findPicture(items, kHudUmpireBackground)->mi_x);
    EXPECT_NE(nullptr, findPicture(items, kHudUmpireWide));
}

TEST_F(AnimationHudTest, CameraFollowsTheBallUpToItsClampAndTheBallLeavesTheView)
{
    CMatchViewRecord r = four();
    g_matchViewFigures[kFigureBall].mf_x = 700.0f;
    g_matchViewFigures[kFigureBall].mf_y = 300.0f;
    buildAnimationHudFor(r);
    EXPECT_FLOAT_EQ(393.0f, g_groundCameraX);
    EXPECT_FLOAT_EQ(278.0f, g_groundCameraY);  // 300 is inside 228..328
    for (int k = 0; k < 300; ++k)
        buildAnimationHudFor(r);
    EXPECT_FLOAT_EQ(489.0f, g_groundCameraX);
    EXPECT_EQ(1, countPicture(buildAnimationHudFor(r), kHudBallShadow));
    // Beyond 740 the ball is gone; the camera stays at its clamp.
    g_matchViewFigures[kFigureBall].mf_x = 745.0f;
    const auto items = buildAnimationHudFor(r);
    EXPECT_EQ(0, countPicture(items, kHudBallShadow));
    EXPECT_EQ(0, countPicture(items, kHudWhiteBall1) + countPicture(items, kHudWhiteBall1 + 1) +
                     countPicture(items, kHudWhiteBall1 + 2) + countPicture(items, kHudWhiteBall1 + 3));
    EXPECT_FLOAT_EQ(489.0f, g_groundCameraX);
    // The stadium picture keeps within its 1450 pixels.
    const CHudItem* stadium = findPicture(items, kHudStadiumC);
    ASSERT_NE(nullptr, stadium);
    EXPECT_LE(stadium->mi_sourceX + stadium->mi_w, 1450);
    // Without a ball on the ground the camera goes home.
    g_matchViewFigures[kFigureBall].mf_x = -1.0f;
    buildAnimationHudFor(r);
    EXPECT_FLOAT_EQ(392.0f, g_groundCameraX);
}

TEST_F(AnimationHudTest, BrokenStumpsAtOneEndLeaveTheOtherIntact)
{
    g_viewMarker221 = 221;
    const auto items = buildAnimationHudFor(four());
    EXPECT_EQ(1, countPicture(items, kHudStumpsBroken));
    EXPECT_EQ(1, countPicture(items, kHudStumpsIntact));
    const CHudItem* broken = findPicture(items, kHudStumpsBroken);
    int x = 0, y = 0;
    groundToScreen(392.0f, 248.0f, x, y);
    EXPECT_EQ(x - 4, broken->mi_x);
    EXPECT_EQ(y - 8, broken->mi_y);
}

TEST_F(AnimationHudTest, FiguresWithTheirPicturesAndTheBallAboveItsShadow)
{
    CMatchViewRecord r = four();
    g_matchViewFigures[kFigureStriker].mf_x = 394.0f;
    g_matchViewFigures[kFigureStriker].mf_y = 251.0f;
    g_matchViewFigures[kFigureKeeper].mf_x = 394.0f;
    g_matchViewFigures[kFigureKeeper].mf_y = 240.0f;
    g_matchViewFigures[kFigureBall].mf_x = 400.0f;
    g_matchViewFigures[kFigureBall].mf_y = 280.0f;
    g_matchViewFigures[kFigureBall].mf_z = 10.0f;  // in the air
    const auto items = buildAnimationHudFor(r);
    int sx = 0, sy = 0;
    groundToScreen(394.0f, 251.0f, sx, sy);
    const CHudItem* striker = findPicture(items, kHudStriker);
    ASSERT_NE(nullptr, striker);
    EXPECT_EQ(sx - 8, striker->mi_x);
    EXPECT_EQ(sy - 8, striker->mi_y);
    EXPECT_NE(nullptr, findPicture(items, kHudKeeper));
    EXPECT_EQ(nullptr, findPicture(items, kHudBowler));  // not on the ground yet
    EXPECT_NE(nullptr, findPicture(items, kHudSquareLegUmpire));
    const CHudItem* shadow = findPicture(items, kHudBallShadow);
    const CHudItem* ball = findPicture(items, kHudWhiteBall1);
    ASSERT_NE(nullptr, shadow);
    ASSERT_NE(nullptr, ball);
    EXPECT_LT(ball->mi_y + 4, shadow->mi_y + 2);  // 5 ground units up and left
}

TEST_F(AnimationHudTest, CommentaryLinesStackUpwardAndTheReelShowsItsProgress)
{
    CMatchViewRecord r = four();
    r.mvo_events.push_back(event(201, 10, 10, 2, "Driven"));
    r.mvo_events.push_back(event(201, 30, 30, 18, "FOUR!"));
    r.mvo_events.push_back(event(201, 90, 90, 2, "Later"));
    r.mi_cursor = 40;
    auto items = buildAnimationHudFor(r);
    int yDriven = -1, yFour = -1;
    for (const CHudItem& item : items) {
        if (item.mi_kind == kHudText && std::string(item.ms_text) == "Driven")
            yDriven = item.mi_y;
        if (item.mi_kind == kHudText && std::string(item.ms_text) == "FOUR!")
            yFour = item.mi_y;
    }
    EXPECT_EQ(683 + 5, yDriven);
    EXPECT_EQ(683 - 35 + 5, yFour);
    EXPECT_FALSE(hasText(items, "Later"));

    // One delivery: no progress bar; the second of three: 100 x 2 / 3.
    auto bars = [](const std::vector<CHudItem>& list) {
        std::vector<int> ends;
        for (const CHudItem& item : list)
            if (item.mi_kind == kHudFill && item.mi_y == 0 && item.mi_y2 == 1)
                ends.push_back(item.mi_x2);
        return ends;
    };
    g_ballAnimationQueue.push_back(CBallAnimationRef{1, 0});
    g_ballAnimationsPlayed = 1;
    EXPECT_TRUE(bars(buildAnimationHudFor(r)).empty());
    g_ballAnimationQueue.push_back(CBallAnimationRef{1, 1});
    const std::vector<int> ends = bars(buildAnimationHudFor(r));
    ASSERT_EQ(2u, ends.size());
    EXPECT_EQ(1022, ends[0]);
    EXPECT_EQ(10 * (100 * 2 / 3) - 1, ends[1]);
}

TEST_F(AnimationHudTest, TheThirdUmpireReplaySlidesTheBatSlowerEachRun)
{
    CMatchViewRecord r = four();
    r.mf_replayMargin = 2.0f;
    r.mvo_events.push_back(event(302, 100, 800));
    struct Case {
        int32_t t, offset;
        int32_t screen;
    } cases[] = {{0, -1, kHudThirdUmpireOn},    {50, 103, kHudThirdUmpireOn},   {70, 83, kHudThirdUmpireOff},
                 {100, -1, kHudThirdUmpireOn},  {200, 103, kHudThirdUmpireOn},  {250, 78, kHudThirdUmpireOff},
                 {300, 100, kHudThirdUmpireOn}, {401, 75, kHudThirdUmpireOff}, {599, 75, kHudThirdUmpireOff}};
    for (const Case& c : cases) {
        r.mi_cursor = 100 + c.t;
        const auto items = buildAnimationHudFor(r);
        ASSERT_NE(nullptr, findPicture(items, kHudThirdUmpire)) << c.t;
        EXPECT_NE(nullptr, findPicture(items, c.screen)) << c.t;
        const CHudItem* bat = findPicture(items, kHudBat);
        if (c.offset < 0) {
            EXPECT_EQ(nullptr, bat) << c.t;  // 153 rows down: out of the picture
            continue;
        }
        ASSERT_NE(nullptr, bat) << c.t;
        EXPECT_EQ(255 + c.offset, bat->mi_y) << c.t;
        EXPECT_EQ(130 - c.offset, bat->mi_h) << c.t;
    }
    // From 600 frames on the screen shows neither bat nor verdict; the
    // review ends at its last frame.
    r.mi_cursor = 100 + 600;
    auto items = buildAnimationHudFor(r);
    EXPECT_NE(nullptr, findPicture(items, kHudThirdUmpire));
    EXPECT_EQ(nullptr, findPicture(items, kHudBat));
    EXPECT_EQ(nullptr, findPicture(items, kHudThirdUmpireOn));
    EXPECT_EQ(nullptr, findPicture(items, kHudThirdUmpireOff));
    r.mi_cursor = 800;
    EXPECT_EQ(nullptr, findPicture(buildAnimationHudFor(r), kHudThirdUmpire));
}

} // namespace
