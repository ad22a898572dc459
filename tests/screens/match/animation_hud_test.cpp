// The picture of an animated delivery, read back as the items it would draw.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/match_view.h"
#include "match/delivery/match_view.h"
#include "match/display.h"
#include "match/match_hud.h"
#include "screens/match/animation_hud.h"
#include "gui/shell_fixture.h"
#include "gui/picture_files.h"
#include "gui/sprite.h"

namespace {

// Every test here calls buildAnimationHudFor and reads back the CHudItem list it returns. That
// function reads, and for the camera also moves, global view state: the figures, the stump
// markers, the played flag and the ball queue. The fixture therefore resets those globals before
// each test, so no result depends on the order the tests run in.
class AnimationHudTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Two passes: first every figure is value-initialised, then every position is set to -1.
        // The tests below treat -1 as a figure that is not on the ground: it gets no picture and
        // no label, and for the ball it gives the camera no target.
        for (CMatchViewFigure& f : g_matchViewFigures)
            f = CMatchViewFigure{};
        for (CMatchViewFigure& f : g_matchViewFigures)
            f.mf_x = f.mf_y = -1.0f;
        // Marker values 999 and 998 give intact stumps at both ends, as the stump-marker test
        // shows; 221 or 222 would draw them broken.
        g_viewMarker221 = 999;
        g_viewMarker222 = 998;
        // Zero means the ball has not been played yet, so the panels show the score as it stood
        // before this delivery.
        g_viewFlag211 = 0;
        // An empty queue with nothing played draws no progress bar.
        g_ballAnimationQueue.clear();
        g_ballAnimationsPlayed = 0;
        g_hudMessageShown = 0;
        // Called after the globals are reset; the tests then expect the camera at ground point
        // (392, 278), which maps to the screen's centre.
        startHudDelivery();
    }

    // A four off the third ball of the sixth over: 44/2 after the ball, the
    // striker on 24 (15), the bowler 1/30.
    static CMatchViewRecord four()
    {
        // Kind 301 is a live delivery; the clock test shows kind 302 dropping the ball line. Over
        // 5 and ball 3 print as "5.3". With the flag at zero the HUD steps back one ball and takes
        // the four off total, striker and bowler: 44-4 = 40, 24-4 = 20 off 15-1 = 14 balls, and
        // 30-4 = 26. Fields not set here keep their default-constructed values.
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

    // Only items of kind kHudText are kept, in the order the HUD emits them; pictures, fills and
    // panels are skipped.
    static std::vector<std::string> texts(const std::vector<CHudItem>& items)
    {
        std::vector<std::string> out;
        for (const CHudItem& item : items)
            if (item.mi_kind == kHudText)
                out.push_back(item.ms_text);
        return out;
    }

    // A whole-string match, so "40/2" does not match a longer text such as "140/2".
    static bool hasText(const std::vector<CHudItem>& items, const std::string& text)
    {
        for (const std::string& t : texts(items))
            if (t == text)
                return true;
        return false;
    }

    // Returns the first whole or part blit of the picture; null means the picture is not drawn at
    // all.
    static const CHudItem* findPicture(const std::vector<CHudItem>& items, int32_t picture)
    {
        for (const CHudItem& item : items)
            if ((item.mi_kind == kHudBlit || item.mi_kind == kHudBlitPart) && item.mi_picture == picture)
                return &item;
        return nullptr;
    }

    // Counts every blit of the picture, for checks where exactly one copy, or none, must be drawn.
    static int countPicture(const std::vector<CHudItem>& items, int32_t picture)
    {
        int n = 0;
        for (const CHudItem& item : items)
            if ((item.mi_kind == kHudBlit || item.mi_kind == kHudBlitPart) && item.mi_picture == picture)
                ++n;
        return n;
    }

    // The event spans frames from..to; style and text default to 0 and empty for events that need
    // neither.
    static CViewEvent event(int32_t kind, int32_t from, int32_t to, int32_t style = 0, const char* text = "")
    {
        CViewEvent e;
        e.mi_kind = kind;
        e.mi_fromFrame = from;
        e.mi_toFrame = to;
        e.mi_style = style;
        e.ms_text = text;
        return e;
    }
};

// The scale is 2.2 pixels per ground unit around the camera at (392, 278). Ten units right and ten
// up move the point 22 pixels each way, to (534, 362).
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
    // 392 - 232.7 = 159.3, so x 160 lands on the screen while 158 falls off the left edge and the
    // call returns false.
    EXPECT_FALSE(groundToScreen(158.0f, 278.0f, x, y));
    // 453 - 278 = 175 units, and 175 times 2.2 is 385 pixels below the centre, past the bottom
    // edge 384 pixels down.
    EXPECT_FALSE(groundToScreen(392.0f, 453.0f, x, y));
}

// With the flag at 0 the overs read 5.2 and the figures are those from before the four; the
// non-striker's 11 (9) is untouched.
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
    // Once the ball is played, the record's own totals show unchanged.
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
    // The score panel's left edge sits at x 814.
    EXPECT_EQ(814, findPicture(items, kHudScorePanel)->mi_x);
}

// Outcome 181 scores no runs off the bat, yet before the ball it still takes one run off the total
// (41 becomes 40) and adds one to the runs needed (20 becomes 21). The overs read 5.2 whether
// played or not and the 16 balls stay 16, so this outcome is not counted as a ball.
TEST_F(AnimationHudTest, WideMovesNeitherTheBallCountNorTheChaseBalls)
{
    CMatchViewRecord r = four();
    r.mi_outcome = 181;
    r.mi_runs = 0;
    r.mi_total = 41;
    r.mi_note = 401;
    r.mi_noteValue1 = 20;
    r.mi_noteValue2 = 16;
    // Each case runs once with the played flag at 0 and once at 1.
    for (uint8_t played : {0, 1}) {
        g_viewFlag211 = played;
        const auto items = buildAnimationHudFor(r);
        EXPECT_TRUE(hasText(items, "5.2 overs")) << int(played);
        EXPECT_TRUE(hasText(items, played ? "20 runs to win from 16 balls" : "21 runs to win from 16 balls"));
        EXPECT_TRUE(hasText(items, played ? "41/2" : "40/2"));
    }
}

// Note 401 prints runs to win, and 402 prints a partnership line under a "Current Partnership"
// heading. A count of 1 takes the singular, and a negative ball count (-2) drops the "from ...
// balls" part. Either note puts the second panel at y 153.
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
    // Each case starts from a fresh four(), so one case's note cannot leak into the next.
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

// The four signal's event runs from frame 100 to 255. The idle umpire shows for its first 20
// frames (100..119). From 120, Four1 and Four2 alternate every 32 frames, so 152 and 216 show
// Four2 while 184 and 255 show Four1. Frame 255, the last, is still drawn; 256 is not.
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
    // Only the cursor changes from case to case; the record and its single event stay the same.
    for (const Case& c : cases) {
        r.mi_cursor = c.frame;
        const auto items = buildAnimationHudFor(r);
        const CHudItem* background = findPicture(items, kHudUmpireBackground);
        EXPECT_EQ(c.picture != kHudNoPicture, background != nullptr) << c.frame;
        if (c.picture == kHudNoPicture)
            continue;
        // The centred signal box sits at (387, 130).
        EXPECT_EQ(387, background->mi_x);
        EXPECT_EQ(130, background->mi_y);
        EXPECT_NE(nullptr, findPicture(items, c.picture)) << c.frame;
    }
    // A wide is signalled in the corner.
    CMatchViewRecord wide = four();
    // Frame 40 of the 10..90 event is past its 20 idle frames, so the code-246 picture shows, in
    // the corner box at x 5.
    wide.mvo_events.push_back(event(246, 10, 90));
    wide.mi_cursor = 40;
    const auto items = buildAnimationHudFor(wide);
    ASSERT_NE(nullptr, findPicture(items, kHudUmpireBackground));
    EXPECT_EQ(5, findPicture(items, kHudUmpireBackground)->mi_x);
    EXPECT_NE(nullptr, findPicture(items, kHudUmpireWide));
}

// The camera moves one ground unit per build toward the ball. The first build takes it from 392 to
// 393; after 300 more it has stopped at its clamp of 489 instead of reaching 700. Its y stays 278
// while the ball is within 50 units of it.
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
    // All four white-ball frames, kHudWhiteBall1 to kHudWhiteBall1 + 3, are counted, so no frame
    // of the ball can slip through.
    EXPECT_EQ(0, countPicture(items, kHudWhiteBall1) + countPicture(items, kHudWhiteBall1 + 1) +
                     countPicture(items, kHudWhiteBall1 + 2) + countPicture(items, kHudWhiteBall1 + 3));
    EXPECT_FLOAT_EQ(489.0f, g_groundCameraX);
    // The stadium picture keeps within its 1450 pixels.
    const CHudItem* stadium = findPicture(items, kHudStadiumC);
    ASSERT_NE(nullptr, stadium);
    EXPECT_LE(stadium->mi_sourceX + stadium->mi_w, 1450);
    // Without a ball on the ground the camera goes home.
    g_matchViewFigures[kFigureBall].mf_x = -1.0f;
    // Unlike the one-unit steps toward the ball, the return is immediate: a single build puts the
    // camera back at 392.
    buildAnimationHudFor(r);
    EXPECT_FLOAT_EQ(392.0f, g_groundCameraX);
}

// Marker 221 at end 0 (ground y 248) draws broken stumps, while the 998 that SetUp left at the
// other end keeps those whole. The picture is drawn 4 pixels left of and 8 above the stumps'
// screen point.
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

// A figure's picture is drawn 8 pixels left of and above its screen point. The bowler keeps
// SetUp's -1 and is not drawn. The square-leg umpire's picture is still expected, even though its
// figure is not placed here.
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

// Here each commentary event (201) lasts a single frame. At cursor 40 the lines from frames 10 and
// 30 show; the one at frame 90 has not come yet.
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
    // Text sits 5 pixels below its box's top. The line from frame 10 keeps the bottom box at 683,
    // and the line from frame 30 sits one 35-pixel row above it, at 648 + 5.
    EXPECT_EQ(683 + 5, yDriven);
    EXPECT_EQ(683 - 35 + 5, yFour);
    EXPECT_FALSE(hasText(items, "Later"));

    // One delivery: no progress bar; the second of three: 100 x 2 / 3.
    auto bars = [](const std::vector<CHudItem>& list) {
        // A bar is a fill one pixel high on the top row (y 0 to 1); the lambda collects its right
        // end.
        std::vector<int> ends;
        for (const CHudItem& item : list)
            if (item.mi_kind == kHudFill && item.mi_y == 0 && item.mi_y2 == 1)
                ends.push_back(item.mi_x2);
        return ends;
    };
    // A single queued delivery draws no bar at all.
    g_ballAnimationQueue.push_back(CBallAnimationRef{1, 0});
    g_ballAnimationsPlayed = 1;
    EXPECT_TRUE(bars(buildAnimationHudFor(r)).empty());
    g_ballAnimationQueue.push_back(CBallAnimationRef{1, 1});
    // Two fills come back. The first runs across the screen to x 1022; the second ends at ten
    // times the percentage, minus one. In integer division 100 * 2 / 3 is 66, so it ends at 659.
    const std::vector<int> ends = bars(buildAnimationHudFor(r));
    ASSERT_EQ(2u, ends.size());
    EXPECT_EQ(1022, ends[0]);
    EXPECT_EQ(10 * (100 * 2 / 3) - 1, ends[1]);
}

// The bat's bottom edge stays at 255 + 130 = 385: an offset of n draws it n rows lower and cuts n
// rows off its top, so a shrinking offset makes it rise. The first run (t 0..100) rises one row
// per frame: 153 at t 0, 103 at t 50, 83 at t 70. The second (t 100..300) goes half as fast: 103
// at t 200, 78 at t 250. The third starts at 100 and settles at 75 from about t 400, and the
// verdict turns from On to Off late in each run.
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
                 {300, 100, kHudThirdUmpireOn}, {301, 99, kHudThirdUmpireOn},  {396, 76, kHudThirdUmpireOn},
                 {401, 75, kHudThirdUmpireOff}, {599, 75, kHudThirdUmpireOff}};
    for (const Case& c : cases) {
        // t counts from the event's first frame, 100.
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
        EXPECT_EQ(407, bat->mi_x) << c.t;
        EXPECT_EQ(255 + c.offset, bat->mi_y) << c.t;
        EXPECT_EQ(0, bat->mi_sourceX) << c.t;
        EXPECT_EQ(c.offset, bat->mi_sourceY) << c.t;  // its top rows cut
        EXPECT_EQ(40, bat->mi_w) << c.t;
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
    // Frame 800, the event's last, already draws nothing, unlike the umpire signals, whose last
    // frame is still shown.
    r.mi_cursor = 800;
    EXPECT_EQ(nullptr, findPicture(buildAnimationHudFor(r), kHudThirdUmpire));
}

// Every signal code: the background in the middle, or in the corner for
// 244..248; the idle umpire for the first 20 frames; then the code's
// picture, the alternating ones changing every 32 or 16 frames; 249 the
// background alone; the last frame still shown.
TEST_F(AnimationHudTest, EverySignalCodeWithItsPictureAndPlace)
{
    // Code 240 alternates Four1 and Four2 every 32 frames from frame 20 (20..51, 52..83, 84 on).
    // Code 248 alternates NoRight and NoRight2 every 16 (20..35, 36..51, 52 on). Code 247 keeps
    // the idle umpire even after 20 frames.
    struct Case {
        int32_t code, elapsed, picture;
        bool corner;
    } cases[] = {
        {240, 19, kHudUmpireIdle, false},   {240, 20, kHudUmpireFour1, false},  {240, 51, kHudUmpireFour1, false},
        {240, 52, kHudUmpireFour2, false},  {240, 84, kHudUmpireFour1, false},  {241, 19, kHudUmpireIdle, false},
        {241, 20, kHudUmpireSix, false},    {242, 20, kHudUmpireLegBye, false}, {243, 20, kHudUmpireNewBall, false},
        {243, 0, kHudUmpireIdle, false},    {244, 20, kHudUmpireNoBall, true},  {244, 19, kHudUmpireIdle, true},
        {245, 20, kHudUmpireOut, true},     {246, 20, kHudUmpireWide, true},    {247, 20, kHudUmpireIdle, true},
        {248, 19, kHudUmpireIdle, true},    {248, 20, kHudUmpireNoRight, true}, {248, 35, kHudUmpireNoRight, true},
        {248, 36, kHudUmpireNoRight2, true}, {248, 52, kHudUmpireNoRight, true}, {249, 20, kHudNoPicture, false},
        {249, 5, kHudNoPicture, false},
    };
    const int32_t signals[] = {kHudUmpireIdle,   kHudUmpireFour1, kHudUmpireFour2,   kHudUmpireSix,
                               kHudUmpireLegBye, kHudUmpireNewBall, kHudUmpireNoBall, kHudUmpireOut,
                               kHudUmpireWide,   kHudUmpireNoRight, kHudUmpireNoRight2};
    // Each case is a fresh four() with one event over frames 100..200, and the cursor set to 100
    // plus the case's elapsed frames.
    for (const Case& c : cases) {
        CMatchViewRecord r = four();
        r.mvo_events.push_back(event(c.code, 100, 200));
        r.mi_cursor = 100 + c.elapsed;
        const auto items = buildAnimationHudFor(r);
        const CHudItem* background = findPicture(items, kHudUmpireBackground);
        ASSERT_NE(nullptr, background) << c.code << " at " << c.elapsed;
        // The corner box is at (5, 5) and the centred one at (387, 130); inside either, the signal
        // picture goes 12 right and 11 down.
        const int x = c.corner ? 5 : 387, y = c.corner ? 5 : 130;
        EXPECT_EQ(x, background->mi_x) << c.code;
        EXPECT_EQ(y, background->mi_y) << c.code;
        // Every signal picture is counted, so exactly one must show: never both alternates at
        // once, and none for code 249.
        int shown = 0;
        for (int32_t picture : signals)
            shown += countPicture(items, picture);
        EXPECT_EQ(c.picture == kHudNoPicture ? 0 : 1, shown) << c.code << " at " << c.elapsed;
        if (c.picture == kHudNoPicture)
            continue;
        const CHudItem* signal = findPicture(items, c.picture);
        ASSERT_NE(nullptr, signal) << c.code << " at " << c.elapsed;
        EXPECT_EQ(x + 12, signal->mi_x) << c.code;
        EXPECT_EQ(y + 11, signal->mi_y) << c.code;
    }
    // From the first frame to the last inclusive; codes beside the range
    // signal nothing.
    for (int32_t code : {239, 240, 249, 250})
        for (int32_t frame : {99, 100, 200, 201}) {
            CMatchViewRecord r = four();
            r.mvo_events.push_back(event(code, 100, 200));
            r.mi_cursor = frame;
            // Codes 239 and 250 lie just outside 240..249. Frames 99 and 201 lie just outside
            // 100..200, while 100 and 200 themselves are drawn.
            const bool shown = code >= 240 && code <= 249 && frame >= 100 && frame <= 200;
            EXPECT_EQ(shown, findPicture(buildAnimationHudFor(r), kHudUmpireBackground) != nullptr)
                << code << " at " << frame;
        }
}

// The clock with a leading zero for an hour or a minute below 10, on its
// panel; the ball line of a live delivery on the panel beside it.
TEST_F(AnimationHudTest, TheClockAndTheBallLine)
{
    // Hour and minute each get two digits, so 9:5 prints "09:05" and 10:9 prints "10:09".
    const struct {
        int32_t hour, minute;
        const char* text;
    } clocks[] = {{9, 5, "09:05"}, {9, 10, "09:10"}, {10, 9, "10:09"}, {10, 10, "10:10"}, {14, 45, "14:45"}};
    // True only for a panel with exactly these four corners.
    auto findPanel = [](const std::vector<CHudItem>& items, int x1, int y1, int x2, int y2) {
        for (const CHudItem& item : items)
            if (item.mi_kind == kHudPanel && item.mi_x == x1 && item.mi_y == y1 && item.mi_x2 == x2 &&
                item.mi_y2 == y2)
                return true;
        return false;
    };
    for (const auto& c : clocks) {
        CMatchViewRecord r = four();
        r.mi_hour = c.hour;
        r.mi_minute = c.minute;
        const auto items = buildAnimationHudFor(r);
        EXPECT_TRUE(hasText(items, c.text)) << c.text;
        // The clock panel spans x 252..337 and the ball-line panel x 342..772, both on rows
        // 731..759.
        EXPECT_TRUE(findPanel(items, 252, 731, 337, 759));
        EXPECT_TRUE(findPanel(items, 342, 731, 772, 759));
        EXPECT_TRUE(hasText(items, "5.3  to "));
    }
    CMatchViewRecord replay = four();
    // Kind 302 keeps the clock panel but draws neither the ball-line panel nor its text.
    replay.mi_kind = 302;
    const auto items = buildAnimationHudFor(replay);
    EXPECT_TRUE(findPanel(items, 252, 731, 337, 759));
    EXPECT_FALSE(findPanel(items, 342, 731, 772, 759));
    EXPECT_FALSE(hasText(items, "5.3  to "));
}

// The box of a commentary line by its kind: two that blink with the clock,
// two framed, and a darkened panel for the rest; 600 by 27 pixels.
TEST_F(AnimationHudTest, CommentaryBoxesByKind)
{
    // Kind 7 blinks on a 32-frame cycle: colour 14 at frame 0, a white box (2) with dark text at
    // 16, and 14 again at 32. Kind 18 is colour 18 up to frame 15 and white from 16. Kinds 19 and
    // 21 draw an outer fill plus an inner one inset 2 pixels on each side, 214..810 by 685..708.
    // Kinds 2 and 20 draw no fill but a single panel over the same 212..812 box.
    struct Fill {
        int x1, y1, x2, y2, colour;
    };
    // The text is dark (20) on a white box, white (2) otherwise.
    const struct {
        int32_t kind, frame;
        std::vector<Fill> fills;
        int textColour;
    } cases[] = {
        {7, 0, {{212, 683, 812, 710, 14}}, 2},
        {7, 16, {{212, 683, 812, 710, 2}}, 20},
        {7, 32, {{212, 683, 812, 710, 14}}, 2},
        {18, 15, {{212, 683, 812, 710, 18}}, 20},
        {18, 16, {{212, 683, 812, 710, 2}}, 20},
        {19, 0, {{212, 683, 812, 710, 17}, {214, 685, 810, 708, 19}}, 2},
        {21, 16, {{212, 683, 812, 710, 22}, {214, 685, 810, 708, 11}}, 2},
        {2, 0, {}, 2},
        {20, 0, {}, 2},
    };
    for (const auto& c : cases) {
        CMatchViewRecord r = four();
        // The event sits at frame 0 but is still drawn at later cursors, so here the cursor only
        // drives the blinking.
        r.mvo_events.push_back(event(201, 0, 0, c.kind, "Line"));
        r.mi_cursor = c.frame;
        const auto items = buildAnimationHudFor(r);
        std::vector<const CHudItem*> fills, panels;
        for (const CHudItem& item : items) {
            // Only items whose top edge falls between 683 and 700 are counted, so the HUD's other
            // fills and panels stay out of the lists.
            if (item.mi_y < 683 || item.mi_y > 700)
                continue;
            if (item.mi_kind == kHudFill)
                fills.push_back(&item);
            if (item.mi_kind == kHudPanel)
                panels.push_back(&item);
        }
        ASSERT_EQ(c.fills.size(), fills.size()) << c.kind << " at " << c.frame;
        for (size_t k = 0; k < fills.size(); ++k) {
            EXPECT_EQ(c.fills[k].x1, fills[k]->mi_x) << c.kind;
            EXPECT_EQ(c.fills[k].y1, fills[k]->mi_y) << c.kind;
            EXPECT_EQ(c.fills[k].x2, fills[k]->mi_x2) << c.kind;
            EXPECT_EQ(c.fills[k].y2, fills[k]->mi_y2) << c.kind;
            EXPECT_EQ(c.fills[k].colour, fills[k]->mi_colour) << c.kind << " at " << c.frame;
        }
        if (c.fills.empty()) {
            ASSERT_EQ(1u, panels.size()) << c.kind;
            EXPECT_EQ(212, panels[0]->mi_x);
            EXPECT_EQ(812, panels[0]->mi_x2);
            EXPECT_EQ(710, panels[0]->mi_y2);
        } else {
            EXPECT_TRUE(panels.empty()) << c.kind;
        }
        // The text centred on the box.
        const CHudItem* line = nullptr;
        for (const CHudItem& item : items)
            if (item.mi_kind == kHudText && std::string(item.ms_text) == "Line")
                line = &item;
        ASSERT_NE(nullptr, line);
        // 512 is the middle of 212..812, and 688 is 5 pixels below the box's top.
        EXPECT_EQ(512, line->mi_x);
        EXPECT_EQ(688, line->mi_y);
        EXPECT_EQ(3, line->mi_alignment);
        EXPECT_EQ(c.textColour, line->mi_colour) << c.kind << " at " << c.frame;
    }
}

// The stadium of the record's ground, cut around the camera; the pitch, the
// boundary and the four creases at their ground points; the stumps by
// their markers at both ends.
TEST_F(AnimationHudTest, GroundPicturesCreasesAndStumpMarkers)
{
    // Ground values 1 and 2 choose stadiums A and B; 0 and 3 both fall to C, and only one stadium
    // picture is drawn.
    for (int32_t ground : {0, 1, 2, 3}) {
        CMatchViewRecord r = four();
        r.mi_groundValue = ground;
        const auto items = buildAnimationHudFor(r);
        const int32_t stadium = ground == 1 ? kHudStadiumA : ground == 2 ? kHudStadiumB : kHudStadiumC;
        const CHudItem* picture = findPicture(items, stadium);
        ASSERT_NE(nullptr, picture) << ground;
        EXPECT_EQ(1, countPicture(items, kHudStadiumA) + countPicture(items, kHudStadiumB) +
                         countPicture(items, kHudStadiumC));
        // The camera at its start: the point (392, 278) is the screen's centre.
        EXPECT_EQ(725 - 512, picture->mi_sourceX);
        // The ground point (392, 278) lies at stadium pixel (725, 669), so a 1024 by 768 cut
        // centred on it starts at (213, 285).
        EXPECT_EQ(669 - 384, picture->mi_sourceY);
        EXPECT_EQ(1024, picture->mi_w);
        EXPECT_EQ(768, picture->mi_h);
    }
    CMatchViewRecord r = four();
    auto items = buildAnimationHudFor(r);
    int x = 0, y = 0;
    // The pitch picture's top left is placed at ground (385, 244).
    groundToScreen(385.0f, 244.0f, x, y);
    const CHudItem* pitch = findPicture(items, kHudPitch);
    ASSERT_NE(nullptr, pitch);
    EXPECT_EQ(x, pitch->mi_x);
    EXPECT_EQ(y, pitch->mi_y);
    const CHudItem* circle = nullptr;
    std::vector<const CHudItem*> lines;
    for (const CHudItem& item : items) {
        if (item.mi_kind == kHudCircle)
            circle = &item;
        if (item.mi_kind == kHudLine)
            lines.push_back(&item);
    }
    ASSERT_NE(nullptr, circle);
    // The boundary circle is centred on ground (394, 280), with mi_w 576.
    groundToScreen(394.0f, 280.0f, x, y);
    EXPECT_EQ(x, circle->mi_x);
    EXPECT_EQ(y, circle->mi_y);
    EXPECT_EQ(576, circle->mi_w);
    // The four lines come in this order: ground y 251 and 304 in colour 2, then 248 and 307 in
    // colour 6. Each runs from ground x 386 to 398.
    const struct {
        float y;
        int colour;
    } creases[] = {{251.0f, 2}, {304.0f, 2}, {248.0f, 6}, {307.0f, 6}};
    ASSERT_EQ(4u, lines.size());
    for (size_t k = 0; k < 4; ++k) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        groundToScreen(386.0f, creases[k].y, x1, y1);
        groundToScreen(398.0f, creases[k].y, x2, y2);
        EXPECT_EQ(x1, lines[k]->mi_x) << k;
        EXPECT_EQ(y1, lines[k]->mi_y) << k;
        EXPECT_EQ(x2, lines[k]->mi_x2) << k;
        EXPECT_EQ(y2, lines[k]->mi_y2) << k;
        EXPECT_EQ(creases[k].colour, lines[k]->mi_colour) << k;
    }

    // Stumps: 999 and 998 intact, 221 and 222 broken, anything else none.
    const struct {
        int32_t marker;
        int32_t picture;
    } markers[] = {{999, kHudStumpsIntact}, {998, kHudStumpsIntact}, {221, kHudStumpsBroken},
                   {222, kHudStumpsBroken}, {0, kHudNoPicture},      {997, kHudNoPicture}};
    // Each marker is tried alone at one end, with the other end's marker at 0, which draws nothing
    // there. End 0 stands at ground y 248 and end 1 at 307, on the colour-6 lines. Any of the four
    // drawing values works at either end.
    for (int end = 0; end < 2; ++end)
        for (const auto& m : markers) {
            g_viewMarker221 = end == 0 ? m.marker : 0;
            g_viewMarker222 = end == 1 ? m.marker : 0;
            items = buildAnimationHudFor(r);
            const int stumps = countPicture(items, kHudStumpsIntact) + countPicture(items, kHudStumpsBroken);
            EXPECT_EQ(m.picture == kHudNoPicture ? 0 : 1, stumps) << end << ": " << m.marker;
            if (m.picture == kHudNoPicture)
                continue;
            const CHudItem* s = findPicture(items, m.picture);
            ASSERT_NE(nullptr, s);
            groundToScreen(392.0f, end == 0 ? 248.0f : 307.0f, x, y);
            EXPECT_EQ(x - 4, s->mi_x) << end << ": " << m.marker;
            EXPECT_EQ(y - 8, s->mi_y) << end << ": " << m.marker;
        }
}

// Where each figure's name goes: the striker's left of him, the
// non-striker's 25 pixels to the side he is walking from, the bowler's
// below, the keeper's above, a fielder's above at six positions and below
// at the others; umpires have none.
TEST_F(AnimationHudTest, NameLabelsBesideEachFigure)
{
    // A name label is a text in font 6 left of x 800; the x bound leaves out texts further right.
    auto labelsOf = [](const std::vector<CHudItem>& items) {
        std::vector<const CHudItem*> out;
        for (const CHudItem& item : items)
            if (item.mi_kind == kHudText && item.mi_font == 6 && item.mi_x < 800)
                out.push_back(&item);
        return out;
    };
    // Fielder positions 23, 24, 25, 28, 34 and 36 put the label above, at -24. Positions 22, 26,
    // 27, 35 and 37 put it below, at +14. The non-striker's side flips between ground x 396 and
    // 397.
    const struct {
        int figure;
        float x;
        int32_t position;
        int dx, dy, alignment;
    } cases[] = {
        {kFigureStriker, 392.0f, 0, -12, -8, 2},       {kFigureNonStriker, 397.0f, 0, 25, -8, 1},
        {kFigureNonStriker, 396.0f, 0, -25, -8, 2},    {kFigureBowler, 392.0f, 0, 0, 14, 3},
        {kFigureKeeper, 392.0f, 0, 0, -24, 3},         {kFigureFirstFielder, 392.0f, 23, 0, -24, 3},
        {kFigureFirstFielder + 1, 392.0f, 24, 0, -24, 3}, {kFigureFirstFielder + 2, 392.0f, 25, 0, -24, 3},
        {kFigureFirstFielder + 3, 392.0f, 28, 0, -24, 3}, {kFigureFirstFielder + 4, 392.0f, 34, 0, -24, 3},
        {kFigureFirstFielder + 8, 392.0f, 36, 0, -24, 3}, {kFigureFirstFielder, 392.0f, 22, 0, 14, 3},
        {kFigureFirstFielder + 5, 392.0f, 26, 0, 14, 3},  {kFigureFirstFielder + 6, 392.0f, 27, 0, 14, 3},
        {kFigureFirstFielder + 7, 392.0f, 35, 0, 14, 3},  {kFigureFirstFielder + 2, 392.0f, 37, 0, 14, 3},
    };
    for (const auto& c : cases) {
        for (CMatchViewFigure& f : g_matchViewFigures)
            f.mf_x = f.mf_y = -1.0f;
        CMatchViewRecord r = four();
        // Every placement gets player 3, so each fielder has someone to name.
        for (CFieldPlacement& place : r.mc_placements)
            place.mi_player = 3;
        // Fielder k reads placement 2 + k, so the first fielder's position comes from
        // placements[2].
        if (c.figure >= kFigureFirstFielder)
            r.mc_placements[2 + c.figure - kFigureFirstFielder].mi_position = c.position;
        g_matchViewFigures[c.figure].mf_x = c.x;
        g_matchViewFigures[c.figure].mf_y = 270.0f;
        const auto items = buildAnimationHudFor(r);
        int sx = 0, sy = 0;
        // The ground x values are whole, so truncating before the mapping changes nothing here.
        groundToScreen(static_cast<float>(static_cast<int>(c.x)), 270.0f, sx, sy);
        const auto labels = labelsOf(items);
        ASSERT_EQ(1u, labels.size()) << c.figure << " at " << c.x;
        EXPECT_EQ(sx + c.dx, labels[0]->mi_x) << c.figure << " at " << c.x << ", position " << c.position;
        EXPECT_EQ(sy + c.dy, labels[0]->mi_y) << c.figure << " at " << c.x << ", position " << c.position;
        EXPECT_EQ(c.alignment, labels[0]->mi_alignment) << c.figure << " at " << c.x;
    }
    // Umpires placed at the same point get their picture but no label.
    for (int umpire : {kFigureBowlerUmpire, kFigureSquareLegUmpire}) {
        for (CMatchViewFigure& f : g_matchViewFigures)
            f.mf_x = f.mf_y = -1.0f;
        g_matchViewFigures[umpire].mf_x = 392.0f;
        g_matchViewFigures[umpire].mf_y = 270.0f;
        const auto items = buildAnimationHudFor(four());
        EXPECT_TRUE(labelsOf(items).empty()) << umpire;
        EXPECT_NE(nullptr, findPicture(items, umpire == kFigureBowlerUmpire ? kHudBowlerEndUmpire
                                                                            : kHudSquareLegUmpire));
    }
}

// Before the ball is played the panel takes the ball's wicket off the total
// for every wicket code, and off the bowler's figures only for the codes
// credited to him (490 and 491 are not).
TEST_F(AnimationHudTest, WicketCodesBeforeTheBall)
{
    // Codes 300 to 600 are wickets; 299 and 601 are not. Before the ball, every wicket code takes
    // one off the total's 3 wickets, and all but 490 and 491 also take one off the bowler's 2.
    // With no runs scored, the total stays 40 in every case.
    const struct {
        int32_t outcome;
        bool wicket, credited;
    } cases[] = {{299, false, false}, {300, true, true},   {489, true, true},   {490, true, false},
                 {491, true, false},  {492, true, true},   {600, true, true},   {601, false, false}};
    for (const auto& c : cases) {
        CMatchViewRecord r = four();
        r.mi_runs = 0;
        r.mi_outcome = c.outcome;
        r.mi_total = 40;
        r.mi_wickets = 3;
        r.mi_bowlerWickets = 2;
        r.mi_bowlerRuns = 26;
        g_viewFlag211 = 0;
        auto items = buildAnimationHudFor(r);
        EXPECT_TRUE(hasText(items, c.wicket ? "40/2" : "40/3")) << c.outcome;
        EXPECT_TRUE(hasText(items, c.credited ? "1/26" : "2/26")) << c.outcome;
        // Once played, the record's 40/3 and 2/26 show whatever the code.
        g_viewFlag211 = 1;
        items = buildAnimationHudFor(r);
        EXPECT_TRUE(hasText(items, "40/3")) << c.outcome;
        EXPECT_TRUE(hasText(items, "2/26")) << c.outcome;
    }
}

// The boundary circle is plotted up to the screen's edges: a circle that
// touches each edge lights the pixel on it.
class AnimationHudScreenTest : public ShellTest {};

// white(x, y) reads back the screen the shell painted. The circle's mi_w of 100 works as its
// radius here, since each centre sits 100 pixels from the edge it must light: x 0, y 0, x 1023 or
// y 767.
TEST_F(AnimationHudScreenTest, TheBoundaryCircleReachesEveryEdgeOfTheScreen)
{
    auto white = [this](int x, int y) {
        const SDL_Color c = pixel(x, y);
        return c.r == 255 && c.g == 255 && c.b == 255;
    };
    std::vector<CHudItem> items(1);
    items[0].mi_kind = kHudCircle;
    items[0].mi_w = 100;
    const struct {
        int cx, cy;
        int edgeX, edgeY;
    } circles[] = {{100, 300, 0, 300}, {400, 100, 400, 0}, {923, 300, 1023, 300}, {400, 667, 400, 767}};
    for (const auto& c : circles) {
        // The screen is cleared before each circle, so a pixel lit by the previous circle cannot
        // pass the check.
        clearScreen();
        items[0].mi_x = c.cx;
        items[0].mi_y = c.cy;
        paintHudItems(items);
        EXPECT_TRUE(white(c.edgeX, c.edgeY)) << c.edgeX << "," << c.edgeY;
    }
}

// Every picture of the HUD comes from the sprite of its own file: the
// animation's sprites and the numbered list are stood in for by distinct
// sprites, and each picture must pick the one loaded from its file.
TEST_F(AnimationHudScreenTest, EveryPictureIsTheSpriteOfItsFile)
{
    // The list sprites are appended to the application's mvp_sprites and the animation sprites are
    // swapped into g_animSprites. Each is a distinct object, so a picture that picks the wrong
    // table or index fails the pointer comparison.
    std::vector<std::unique_ptr<CSprite>> listSprites;
    for (int k = 0; k < kSpriteListSize; ++k) {
        listSprites.push_back(std::make_unique<CSprite>());
        m_application->mvp_sprites.push_back(listSprites.back().get());
    }
    CSprite animSprites[kAnimSpriteCount];
    // The original pointers are kept here and put back before the local sprites go out of scope.
    CSprite* kept[kAnimSpriteCount];
    for (int k = 0; k < kAnimSpriteCount; ++k) {
        kept[k] = g_animSprites[k];
        g_animSprites[k] = &animSprites[k];
    }
    // A file is looked up first among the animation files, then among the list files; a file found
    // in neither table fails the test.
    for (int32_t picture = 1; picture < kHudPictureCount; ++picture) {
        const std::string file = hudPictureFile(picture);
        const CSprite* expected = nullptr;
        for (int k = 0; k < kAnimSpriteCount && !expected; ++k)
            if (file == kAnimSpriteFiles[k])
                expected = &animSprites[k];
        for (int k = 0; k < kSpriteListSize && !expected; ++k)
            if (file == kSpriteListFiles[k])
                expected = listSprites[static_cast<size_t>(k)].get();
        ASSERT_NE(nullptr, expected) << file << " is loaded by no table";
        EXPECT_EQ(expected, hudSprite(picture)) << file;
    }
    // Both ends of the range, kHudNoPicture and kHudPictureCount, give no sprite.
    EXPECT_EQ(nullptr, hudSprite(kHudNoPicture));
    EXPECT_EQ(nullptr, hudSprite(kHudPictureCount));
    for (int k = 0; k < kAnimSpriteCount; ++k)
        g_animSprites[k] = kept[k];
    m_application->mvp_sprites.clear();
}

// The message line over the ground view, centred at the top in yellow while
// it is shown and has words; a blank or hidden line draws nothing.
TEST_F(AnimationHudTest, TheMessageLineWhileShownAndWithWords)
{
    // The message is global, so its text is saved here and put back at the end.
    const std::string keptMessage = g_hudMessage;
    const CMatchViewRecord r = four();
    auto lineAt = [](const std::vector<CHudItem>& items) -> const CHudItem* {
        for (const CHudItem& item : items)
            if (item.mi_kind == kHudText && item.mi_x == 512 && item.mi_y == 8)
                return &item;
        return nullptr;
    };
    // Setting a message also shows it: SetUp left the line hidden, yet it is drawn after this
    // call.
    setMatchHudMessage("FIFTY for the opener");
    std::vector<CHudItem> items = buildAnimationHudFor(r);
    const CHudItem* line = lineAt(items);
    ASSERT_NE(nullptr, line);
    EXPECT_STREQ("FIFTY for the opener", line->ms_text);
    EXPECT_EQ(3, line->mi_alignment);
    // Colour 4 in font 1, centred at (512, 8).
    EXPECT_EQ(4, line->mi_colour);
    EXPECT_EQ(1, line->mi_font);
    g_hudMessageShown = 0;
    EXPECT_EQ(nullptr, lineAt(buildAnimationHudFor(r))) << "hidden";
    // A lone space counts as blank, just as the empty string does.
    for (const char* blank : {"", " "}) {
        setMatchHudMessage(blank);
        EXPECT_EQ(nullptr, lineAt(buildAnimationHudFor(r))) << "\"" << blank << "\"";
    }
    // Hidden again so that later tests start with no message.
    g_hudMessageShown = 0;
    g_hudMessage = keptMessage;
}

} // namespace
