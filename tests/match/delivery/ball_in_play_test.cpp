#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/places.h"
#include "data/tables.h"
#include "match/delivery/ball_in_play.h"
#include "match/delivery/ball_in_play_fixture.h"
#include "match/delivery/ball_in_play_internal.h"
#include "match/delivery/delivery_state.h"
#include "match/delivery/geometry.h"
#include "match/delivery/match_view.h"
#include "match/match.h"
#include "people/player.h"
#include "platform/log.h"
#include "platform/random.h"
#include "match/match_day_globals.h"

namespace {

// The ground view laid out for a ball in play, with the fielding side's
// players named on the figures, a few named fielding positions and the
// delivery timeline of a fast bowler and a struck ball.
class BallInPlayTest : public BallInPlayFixture {
protected:
    static constexpr int32_t kArrival = 150;

    void SetUp() override
    {
        BallInPlayFixture::SetUp();
        m_positions = db_fieldingPositions;

        db_fieldingPositions.clear();
        const char* names[9] = {"slip", "point", "cover", "mid off", "mid on", "midwicket", "square leg",
                                "fine leg", "third man"};
        for (const char* name : names) {
            CFieldingPosition p;
            std::snprintf(p.ms_name, sizeof p.ms_name, "%s", name);
            db_fieldingPositions.push_back(p);
        }

        for (int32_t k = 0; k < 22; ++k) {
            CPlayer& p = db_players[k];
            std::snprintf(p.ms_surname, sizeof p.ms_surname, "P%d", k);
            p.mi_catchingNear = 50;
            p.mi_catchingFar = 50;
            p.mi_keepingCatching = 60;
        }

        match->mc_side1.mc_players[0].mf_opponentValue[10] = 50.0f;
        SetUpDelivery();
    }

    void TearDown() override
    {
        db_fieldingPositions = m_positions;
        BallInPlayFixture::TearDown();
    }

    // A ball bowled by the bowler of type 1 to the striker, arriving at
    // frame kArrival.
    void SetUpDelivery()
    {
        CDeliveryState& d = match->mc_delivery;
        d.mi_runUpFrame = 0;
        d.mi_releaseFrame = 100;
        d.mi_pitchFrame = 140;
        d.mi_arrivalFrame = kArrival;
        d.mf_releaseX = 388.0f;
        d.mf_releaseY = 307.0f;
        d.mf_runUpX = 388.0f;
        d.mf_runUpY = 330.0f;
        d.mf_followThroughX = 381.0f;
        d.mf_followThroughY = 290.0f;
        d.mf_pitchX = 390.0f;
        d.mf_pitchY = 265.0f;
        d.mi_bowlerType = 1;
        d.mf_bowlerSkill = 60.0f;
        d.mf_shotSkill = 60.0f;
        d.mi_overNumber = 2;
        d.mi_endFrame = -1;
        d.mi_strikerPlayer = 0;
        d.mi_bowlerPlayer = 21;
    }

    CGroundFigure& ball() { return g_groundFigures[kFigureBall]; }

    // A struck ball: stroke, bearing, power, height and speed.
    // A one-step throw thrown at frame 200 by the fielder at cover at the
    // target (0 the striker's stumps, 1 the bowler's, 2 the keeper, 3 the bowler).
    void throwFromCover(int32_t target)
    {
        g_ballThrown = 1;
        g_throwerIndex = kFigureFirstFielder + 2;
        g_throwTarget = target;
        g_throwSteps = 1;
        g_throwStep = 0;
        g_throwStartX = 392.0f;
        g_throwStartY = 280.0f;
        g_throwTargetX = target == 1 ? kBowlerStumpsX : kStrikerStumpsX;
        g_throwTargetY = target == 1 ? kBowlerStumpsY : kStrikerStumpsY;
    }

    void strike(int32_t shot, float direction, float power, float height, float speed)
    {
        d().mi_shotCode = shot;
        d().mf_shotDirection = direction;
        d().mf_shotPower = power;
        d().mf_shotHeight = height;
        d().mf_ballSpeed = speed;
        g_ballHit = 1;
    }

    // The ball already in the field after the arrival frame.
    void inPhaseFour(int32_t frame)
    {
        d().mi_deliveryPhase = 4;
        d().mvo_frame = frame;
    }

    // A ball in the field at frame 400, struck at direction and travelled
    // so far, with nobody running yet, at a run speed of 0.25 (a run takes
    // 212 frames).
    void readyToRun(float direction, float travelled)
    {
        inPhaseFour(400);
        d().mf_runSpeed = 0.25f;
        d().mf_shotDirection = direction;
        d().mf_ballDistance = travelled;
        d().mb_ballStopped = 0;
        d().mb_strikerRunning = 0;
        d().mb_nonStrikerRunning = 0;
        d().mb_edged = 0;
        g_ballThrown = 0;
    }

    const CViewEvent* findText(const char* text) const
    {
        for (const CViewEvent& e : g_matchViewEvents.mvo_events)
            if (e.mi_kind == kViewEventText && e.ms_text == text)
                return &e;
        return nullptr;
    }
    const CViewEvent* findEvent(int32_t kind) const
    {
        for (const CViewEvent& e : g_matchViewEvents.mvo_events)
            if (e.mi_kind == kind)
                return &e;
        return nullptr;
    }
    size_t textCount() const
    {
        size_t n = 0;
        for (const CViewEvent& e : g_matchViewEvents.mvo_events)
            n += e.mi_kind == kViewEventText ? 1 : 0;
        return n;
    }

    // A seed whose first draw of n outcomes satisfies the test.
    template <typename Test>
    static unsigned seedWhoseFirstDraw(int n, Test test)
    {
        for (unsigned seed = 1; seed < 10000; ++seed) {
            seedRandom(seed);
            if (test(randomDraw(n)))
                return seed;
        }
        ADD_FAILURE() << "no seed found";
        return 1;
    }

private:
    std::vector<CFieldingPosition> m_positions;
};

// ---------------------------------------------------------------------------
// The meeting of a fielder and the ball

TEST(InterceptionTest, StatesAndMeetingPoints)
{
    struct Case {
        float fielderX, fielderY;
        float direction, speed, carry;
        int32_t state;
        float time, meetX, meetY;   // for a meeting
    };
    const Case cases[] = {
        // Ahead on the ball's line: a meeting 128.8 along it.
        {0, 300, 180, 5, 0, 3, 2576.1f, 2.248f, 128.78f},
        // A carry raises the time to that of the carry.
        {0, 300, 180, 5, 200, 3, 4000.0f, 3.490f, 199.97f},
        // Behind the ball: both roots negative.
        {0, -300, 180, 5, 0, 4, 0, 0, 0},
        // Beside a slow ball: one root each way.
        {50, 0, 180, 1, 0, 5, 0, 0, 0},
        // Far off the line of a fast ball: no meeting.
        {0, 100, 90, 5, 0, 1, 0, 0, 0},
        // Standing on the ball's start: the touching case.
        {0, 0, 180, 5, 0, 2, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CInterception rec;
        rec.mf_startX = 0.0f;
        rec.mf_startY = 0.0f;
        rec.mf_direction = c.direction;
        rec.mf_speed = c.speed;
        rec.mf_carry = c.carry;
        rec.mf_fielderX = c.fielderX;
        rec.mf_fielderY = c.fielderY;
        rec.mf_fielderValue = 2.0f;
        computeInterception(rec);
        EXPECT_EQ(c.state, rec.mi_state) << c.fielderX << "," << c.fielderY;
        if (c.state == 3) {
            EXPECT_NEAR(c.time, rec.mf_time, c.time * 0.003f);
            EXPECT_NEAR(c.meetX, rec.mf_meetX, 0.3f);
            EXPECT_NEAR(c.meetY, rec.mf_meetY, 0.3f);
        }
    }
}

// At the ball's arrival each fielder on the ball's side of the ground works
// out where he meets it: one who cannot, or would take 160 or less, stands;
// the others run there (time / 9.5 steps) and take over as the chaser unless
// the chaser already running is quick enough. The meeting point is held to
// the ball's run and, beyond 261 from the centre, moved 245 out; the return
// frame adds the throw, 100 beyond 140 out and the allowance of the match
// type, or is now for a meeting by the pitch. An edge sends him across the
// ball's line instead.
TEST_F(BallInPlayTest, FieldersRunToMeetTheBallAtItsArrival)
{
    struct Figure {
        int32_t k;
        float x, y;
    };
    struct Case {
        const char* name;
        int32_t type;
        float lineX, direction, power;
        bool edged;
        std::vector<Figure> figures;
        int32_t chaser;      // -1: nobody runs
        bool stands = true;  // nobody running: those placed stand, or are left alone
        float speed = 0.5f;
    };
    const float kAway = 100.0f;  // everybody else stands behind the striker
    const Case cases[] = {
        {"a fielder down the line", kMatchT20i, 391, 180, 300, false, {{7, 391, 420}}, 7},
        {"the same in a one-day match", kMatchOdi, 391, 180, 300, false, {{7, 391, 420}}, 7},
        {"held to a short run", kMatchT20i, 391, 180, 40, false, {{7, 391, 420}}, 7},
        {"far out, beyond the rope", kMatchT20i, 391, 180, 300, false, {{7, 391, 640}}, 7, true, 2.0f},
        {"far out, 140 from the middle", kMatchT20i, 391, 180, 400, false, {{7, 391, 640}}, 7},
        {"off the line, leg side", kMatchT20i, 391, 180, 300, false, {{7, 430, 400}}, 7},
        {"off the line, off side", kMatchT20i, 391, 180, 300, false, {{7, 360, 400}}, 7},
        {"the bowler", kMatchT20i, 391, 180, 300, false, {{kFigureBowler, 391, 420}}, kFigureBowler},
        {"the bowler by the bowler's stumps", kMatchT20i, 400, 180, 300, false, {{kFigureBowler, 400, 300}},
         kFigureBowler},
        {"the bowler wide of his stumps", kMatchT20i, 430, 180, 300, false, {{kFigureBowler, 430, 300}}, kFigureBowler},
        {"the bowler down the pitch", kMatchT20i, 400, 180, 300, false, {{kFigureBowler, 400, 350}}, kFigureBowler},
        {"the bowler too deep", kMatchT20i, 391, 180, 400, false, {{kFigureBowler, 391, 520}}, -1, false},
        {"by the pitch", kMatchT20i, 391, 180, 300, false, {{7, 391, 345}}, 7},
        {"too near the bat", kMatchT20i, 391, 180, 300, false, {{7, 391, 262}}, -1},
        {"behind the ball", kMatchT20i, 391, 180, 300, false, {{7, 391, 250}}, -1},
        {"an edge", kMatchT20i, 391, 180, 300, true, {{7, 420, 400}}, 7},
        {"a nearer man takes over", kMatchT20i, 391, 180, 300, false, {{6, 391, 500}, {7, 391, 380}}, 7},
        {"a farther man leaves it", kMatchT20i, 391, 180, 300, false, {{6, 391, 380}, {7, 391, 500}}, 6},
        {"wrong side of a ball to leg", kMatchT20i, 391, 200, 300, false, {{7, 415, 420}}, -1, false},
        {"wrong side of a ball to off", kMatchT20i, 391, 160, 300, false, {{7, 370, 420}}, -1, false},
        {"out of the way of a ball going up", kMatchT20i, 391, 30, 300, false, {{7, 420, 300}}, -1, false},
        {"level with a ball going up", kMatchT20i, 391, 30, 300, false, {{7, 420, 285}}, -1},
        {"square of a ball going left", kMatchT20i, 391, 270, 300, false, {{7, 300, 400}}, -1},
        // On the bounds of the sides and of the square ball's gate: each is
        // looked at, and stands.
        {"a ball at 170, off side", kMatchT20i, 391, 170, 300, false, {{7, 360, 420}}, -1},
        {"a ball at 190, leg side", kMatchT20i, 391, 190, 300, false, {{7, 420, 420}}, -1},
        {"at x 374 to a ball to off", kMatchT20i, 391, 160, 300, false, {{7, 374, 420}}, -1},
        {"at x 410 to a ball to leg", kMatchT20i, 391, 200, 300, false, {{7, 410, 420}}, -1},
        {"square of a ball at 90", kMatchT20i, 391, 90, 300, false, {{7, 480, 300}}, -1},
        {"level with the bat, behind it", kMatchT20i, 391, 180, 300, false, {{7, 391, 245}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpFigures();
        resetBallInPlayGlobals();
        for (int32_t k = kFigureBowler; k < kFigureBowlerUmpire; ++k) {
            // On the wrong side of the ball, or out of its way.
            g_groundFigures[k].mf_x = c.direction > 190.0f ? 420.0f + 12.0f * static_cast<float>(k)
                                                           : 250.0f + 9.0f * static_cast<float>(k);
            g_groundFigures[k].mf_y = kAway;
            g_groundFigures[k].mi_state = kFigureWalking;  // with no step left to take
            g_groundFigures[k].mi_step = 0;
            g_groundFigures[k].mi_stepCount = 0;
        }
        for (const Figure& f : c.figures) {
            g_groundFigures[f.k].mf_x = f.x;
            g_groundFigures[f.k].mf_y = f.y;
        }
        match->mi_type = c.type;
        g_ballLineX = c.lineX;
        g_ballLineY = 255.0f;
        strike(kShotStraightDrive, c.direction, c.power, 0.0f, c.speed);
        d().mb_edged = c.edged ? 1 : 0;
        d().mb_chaseStarted = 0;
        g_ballHit = 0;  // no chase to the ball's stop after this: only the meetings
        d().mi_deliveryPhase = 3;
        d().mvo_frame = kArrival;
        g_returnFrame = -7;
        match->moveFielders();

        EXPECT_EQ(c.chaser, g_chaserIndex);
        EXPECT_EQ(c.chaser >= 0 ? 1 : 0, d().mb_chaseStarted);
        // Everybody on the wrong side, or out of the ball's way, is left alone.
        for (int32_t k = kFigureBowler; k < kFigureBowlerUmpire; ++k) {
            bool placed = false;
            for (const Figure& f : c.figures)
                placed = placed || f.k == k;
            if (!placed) {
                EXPECT_EQ(kFigureWalking, g_groundFigures[k].mi_state) << k;
            }
        }
        if (c.chaser < 0) {
            for (const Figure& f : c.figures)
                EXPECT_EQ(c.stands ? kFigureStanding : kFigureWalking, g_groundFigures[f.k].mi_state) << f.k;
            EXPECT_EQ(-7, g_returnFrame);
            continue;
        }
        const CGroundFigure& f = g_groundFigures[c.chaser];
        float fx = 0.0f, fy = 0.0f;
        for (const Figure& p : c.figures)
            if (p.k == c.chaser) {
                fx = p.x;
                fy = p.y;
            }
        CInterception rec;
        rec.mf_startX = c.lineX;
        rec.mf_startY = 255.0f;
        rec.mf_direction = c.direction;
        rec.mf_speed = c.speed * 10.0f;
        rec.mf_carry = -1.0f;
        rec.mf_fielderX = fx;
        rec.mf_fielderY = fy;
        rec.mf_fielderValue = 2.0f;
        computeInterception(rec);
        ASSERT_EQ(3, rec.mi_state);
        float time = rec.mf_time;
        float meetX = rec.mf_meetX, meetY = rec.mf_meetY;
        ASSERT_GT(time, 160.0f);
        EXPECT_EQ(kFigureMovingToTarget, f.mi_state);
        if (c.chaser == kFigureBowler && meetX > 375.0f && meetX < 415.0f && meetY > 255.0f && meetY < 280.0f)
            time *= 7.0f;
        float targetX = meetX, targetY = meetY;
        int32_t steps = static_cast<int32_t>(rec.mf_time / 9.5f);
        if (c.edged) {
            const float own = fastDistance(fx, fy, c.lineX, 255.0f);
            movePointByAngle(c.lineX, 255.0f, c.direction, own, targetX, targetY);
            steps = static_cast<int32_t>(own / c.speed * 0.8f);
        }
        if (fastDistance(c.lineX, 255.0f, meetX, meetY) > c.power) {
            movePointByAngle(c.lineX, 255.0f, c.direction, c.power, meetX, meetY);
            if (!c.edged) {
                targetX = meetX;
                targetY = meetY;
            }
        }
        if (fastDistance(meetX, meetY, kGroundCentreX, kGroundCentreY) > 261.0f)
            movePointByAngle(c.lineX, 255.0f, c.direction, 245.0f, targetX, targetY);
        EXPECT_EQ(std::max(steps, 1), f.mi_stepCount);
        EXPECT_NEAR(targetX, f.mf_targetX, 0.01f);
        EXPECT_NEAR(targetY, f.mf_targetY, 0.01f);
        int32_t back = kArrival + static_cast<int32_t>(time) + static_cast<int32_t>(fastDistance(fx, fy, 392.0f, 274.0f) / 1.6f);
        if (fastDistance(meetX, meetY, kGroundCentreX, kGroundCentreY) > 140.0f)
            back += 100;
        const int32_t allowance = c.type == kMatchT20i ? 5 : 25;
        back += c.chaser == kFigureBowler ? -allowance : allowance;
        if (meetX >= 285.0f && meetX < 393.0f && meetY >= 250.0f && meetY < 300.0f)
            back = kArrival;
        EXPECT_EQ(back, g_returnFrame);
    }
}

// ---------------------------------------------------------------------------
// Runs of the ball

TEST_F(BallInPlayTest, RunsOfTheBallSettleFromEndsBoundaryAndCatch)
{
    struct Case {
        int32_t strikerEnds, nonStrikerEnds;
        bool outside, hit, bounced, sixFlag;
        int32_t outcome;
        int32_t runs;
    };
    const Case cases[] = {
        {2, 2, false, true, true, false, 0, 2},
        {3, 2, false, true, true, false, 0, 2},      // the fewer ends reached
        {0, -1, false, true, true, false, 0, 0},     // never below 0
        {1, 1, true, true, true, false, 0, 4},       // over the rope along the ground
        {0, 0, true, true, false, false, 0, 6},      // never bounced
        {1, 0, true, true, true, true, 0, 6},        // called a six as it crossed
        {0, 0, true, true, false, false, kOutcomeCaught, 0},
        {1, 1, false, true, true, false, kOutcomeCaught, 0},
        {1, 1, true, false, true, false, 0, 1},      // not hit: only the runs
    };
    for (const Case& c : cases) {
        d().mi_strikerRuns = c.strikerEnds;
        d().mi_nonStrikerRuns = c.nonStrikerEnds;
        ball().mf_x = c.outside ? 700.0f : 400.0f;
        ball().mf_y = 280.0f;
        g_ballHit = c.hit ? 1 : 0;
        d().mb_ballBounced = c.bounced ? 1 : 0;
        g_sixFlag = c.sixFlag ? 1 : 0;
        d().mi_playOutcome = c.outcome;
        settleBallRuns(*match);
        EXPECT_EQ(c.runs, d().mi_runsCompleted) << c.strikerEnds << "/" << c.nonStrikerEnds << " outside "
                                                << c.outside << " outcome " << c.outcome;
    }
}

// The struck ball is moved frame by frame until it crosses the rope (or
// 400 frames pass).
TEST_F(BallInPlayTest, BoundaryCallsSixFourOrNothing)
{
    struct Case {
        const char* name;
        float height, carry;
        int32_t outcome;
        bool viewed;
        const char* call;   // nullptr: no boundary
        int32_t cue;
        int32_t runs;       // -1: not settled here
    };
    const Case cases[] = {
        {"on the full", 40, 350, 0, true, "SIX!!!", 241, 6},
        {"along the ground", 0, -1, 0, true, "FOUR!", 240, 4},
        {"lofted, landed inside, rolled over", 40, 150, 0, true, "FOUR!", 240, 4},
        {"caught beyond the rope", 40, 350, kOutcomeCaught, true, nullptr, 0, 0},
        {"bowled", 0, -1, kOutcomeBowled, true, nullptr, 0, -1},
        {"not viewed", 40, 350, 0, false, nullptr, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_matchViewEvents.mvo_events.clear();
        match->mb_viewed = c.viewed ? 1 : 0;
        resetBallInPlayGlobals();
        d().mb_loopDone = 0;
        d().mb_ballStopped = 0;
        d().mb_ballBounced = 0;
        d().mb_chaseStarted = 1;
        d().mi_endFrame = -1;
        d().mf_ballDistance = 0.0f;
        d().mi_playOutcome = c.outcome;
        g_boundaryFrame = -1;
        strike(kShotPull, 90.0f, 400.0f, c.height, 2.0f);
        g_carryDistance = c.carry;
        inPhaseFour(kArrival + 1);
        int32_t frames = 0;
        while (d().mi_endFrame == -1 && !d().mb_loopDone && frames < 400) {
            match->moveBall();
            d().mvo_frame += 1;
            ++frames;
        }
        const int32_t crossed = d().mvo_frame - 1;
        if (c.call != nullptr) {
            EXPECT_TRUE(hasText(c.call));
            const CViewEvent* cue = findEvent(c.cue);
            ASSERT_NE(nullptr, cue);
            EXPECT_EQ(crossed + 5, cue->mi_fromFrame);
            EXPECT_EQ(crossed + 155, cue->mi_toFrame);
            EXPECT_EQ(crossed + 125, d().mi_endFrame);
            EXPECT_EQ(crossed + 5, d().mi_lastRunFrame);
            EXPECT_EQ(crossed, g_boundaryFrame);
            EXPECT_EQ(c.cue == 241, g_sixFlag != 0);
        } else {
            EXPECT_EQ(0u, textCount());
            if (c.viewed) {
                EXPECT_EQ(-1, g_boundaryFrame);
            }
        }
        if (!c.viewed) {
            // The boundary still counts, and ends the loop at once.
            EXPECT_EQ(1, d().mb_loopDone);
            EXPECT_NE(-1, g_boundaryFrame);
        }
        if (c.runs >= 0) {
            settleBallRuns(*match);
            EXPECT_EQ(c.runs, d().mi_runsCompleted);
        }
    }
}

// ---------------------------------------------------------------------------
// Run-outs

// A ball already caught is not run out as well: the direct hit with the
// striker short of his ground leaves the catch as the ball's outcome, with
// no run-out call and no wicket credited to the thrower.
TEST_F(BallInPlayTest, ACaughtBallIsNotAlsoRunOut)
{
    g_matchViewEvents = CMatchViewRecord();
    resetBallInPlayGlobals();
    d().mi_playOutcome = kOutcomeCaught;
    d().mi_endFrame = -1;
    d().mb_loopDone = 0;
    d().mb_noMoreRuns = 0;
    d().mf_strikerRunPos = 10.0f;
    d().mf_nonStrikerRunPos = 43.0f;
    g_strikerRestFrames = 50;
    g_nonStrikerRestFrames = 25;
    strike(kShotCoverDrive, 250.0f, 150.0f, 0.0f, 0.6f);
    throwFromCover(0);
    inPhaseFour(201);
    for (int32_t frame = 201; frame <= 203; ++frame) {
        d().mvo_frame = frame;
        match->moveBall();
    }
    ASSERT_TRUE(hasText("That's a direct hit!"));
    EXPECT_EQ(kOutcomeCaught, d().mi_playOutcome);
    EXPECT_FALSE(hasText("Run out!"));
    EXPECT_NE(403, g_matchViewEvents.mi_replayCode);
    EXPECT_NE(11 + 2, g_dismissalFielder);
}

TEST_F(BallInPlayTest, DirectHitsRunOutTheBatsmanShortOfHisGround)
{
    struct Case {
        const char* name;
        int32_t target;
        float striker, nonStriker;
        int32_t endsEach;
        int32_t strikerRest;    // the non-striker has half of it
        int32_t outcome;
        int32_t margin;
        const char* call;       // first line at now + 230, nullptr none
        int32_t replayCue;      // 0 none
        const char* verdict;    // the third umpire's word, nullptr none
    };
    const Case cases[] = {
        {"striker well short at his end", 0, 10, 43, 0, 50, kOutcomeStrikerRunOut, 10, "Run out!", 0, nullptr},
        {"striker just short at his end", 0, 3, 50, 1, 50, kOutcomeStrikerRunOut, 3,
         "Surely run out, that's going to the third umpire", 302, "The TV umpire gives him out, by a mile"},
        {"non-striker nearer the striker's end", 0, 40, 13, 0, 50, kOutcomeNonStrikerRunOut, 13, "Run out!", 0,
         nullptr},
        {"striker just short at the bowler's end", 1, 50, 3, 0, 50, kOutcomeStrikerRunOut, 3,
         "Surely run out, that's going to the third umpire", 306, "The TV umpire gives him out, by a mile"},
        {"non-striker 4 short at the bowler's end", 1, 10, 49, 0, 50, kOutcomeNonStrikerRunOut, 4,
         "Surely run out, that's going to the third umpire", 306, "The TV umpire gives him out, by a mile"},
        {"non-striker 5 short at the bowler's end", 1, 10, 48, 0, 50, kOutcomeNonStrikerRunOut, 5, "Run out!", 0,
         nullptr},
        {"striker home at the bowler's end after a run", 1, 53, 0, 1, 10, 0, -10,
         "That looks close, they will go to the third umpire", 307, "The TV umpire gives him not out"},
        {"home a long time: the margin stays", 1, 53, 0, 1, 45, 0, 0,
         "That looks close, they will go to the third umpire", 307, "The TV umpire gives him not out"},
        {"both home, no run", 0, 0, 53, 0, 10, 0, -10, nullptr, 0, nullptr},
        // The non-striker nearer the end hit and home: his own rest is the margin.
        {"non-striker home at the striker's end after a run", 0, 53, 0, 1, 20, 0, -10,
         "That looks close, they will go to the third umpire", 303, "The TV umpire gives him not out"},
        {"throw to the keeper", 2, 10, 43, 0, 50, 0, 0, nullptr, 0, nullptr},
        {"throw to the bowler", 3, 50, 3, 0, 50, 0, 0, nullptr, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_matchViewEvents = CMatchViewRecord();
        resetBallInPlayGlobals();
        d().mi_playOutcome = 0;
        d().mi_endFrame = -1;
        d().mb_loopDone = 0;
        d().mb_noMoreRuns = 0;
        d().mf_strikerRunPos = c.striker;
        d().mf_nonStrikerRunPos = c.nonStriker;
        d().mi_strikerRuns = c.endsEach;
        d().mi_nonStrikerRuns = c.endsEach;
        g_strikerRestFrames = c.strikerRest;
        g_nonStrikerRestFrames = c.strikerRest / 2;  // each batsman has his own rest
        strike(kShotCoverDrive, 250.0f, 150.0f, 0.0f, 0.6f);

        throwFromCover(c.target);
        inPhaseFour(201);
        match->moveBall();           // the one step
        d().mvo_frame = 202;
        match->moveBall();           // arrival
        EXPECT_EQ(-1, d().mi_endFrame);
        d().mvo_frame = 203;
        match->moveBall();           // the decision
        EXPECT_EQ(203 + 125, d().mi_endFrame);

        EXPECT_EQ(c.outcome, d().mi_playOutcome);
        const bool directHit = c.target == 0 || c.target == 1;
        EXPECT_EQ(directHit, hasText("That's a direct hit!"));
        // The stumps broken at the end thrown at.
        EXPECT_EQ(c.target == 0, findEvent(221) != nullptr);
        EXPECT_EQ(c.target == 1, findEvent(222) != nullptr);
        if (directHit) {
            EXPECT_EQ(c.margin, g_runOutMargin);
        }
        if (c.call != nullptr) {
            ASSERT_TRUE(hasText(c.call));
            for (const CViewEvent& e : g_matchViewEvents.mvo_events) {
                if (e.ms_text == c.call) {
                    EXPECT_EQ(203 + 230, e.mi_fromFrame);
                    EXPECT_EQ(203 + 230, e.mi_toFrame);
                }
            }
        } else {
            EXPECT_EQ(directHit ? 1u : 0u, textCount());
        }
        if (c.replayCue != 0) {
            const CViewEvent* replay = findEvent(c.replayCue);
            ASSERT_NE(nullptr, replay);
            EXPECT_EQ(203 + 250, replay->mi_fromFrame);
            EXPECT_EQ(203 + 850, replay->mi_toFrame);
            EXPECT_EQ(7, replay->mi_style);
        }
        const bool out = c.outcome != 0;
        if (c.verdict != nullptr) {
            ASSERT_TRUE(hasText(c.verdict));
            // The verdict comes well into the replay: later for an out.
            const int32_t at = 203 + (out ? 705 : 500);
            for (const CViewEvent& e : g_matchViewEvents.mvo_events) {
                if (e.ms_text == c.verdict) {
                    EXPECT_EQ(at, e.mi_fromFrame);
                    EXPECT_EQ(at, e.mi_toFrame);
                }
            }
        }
        EXPECT_EQ(out, g_matchViewEvents.mb_wicketMarker != 0);
        EXPECT_EQ(!out && c.replayCue != 0, g_matchViewEvents.mb_appealMarker != 0);
        if (out) {
            EXPECT_EQ(403, g_matchViewEvents.mi_replayCode);
            EXPECT_EQ(202, g_matchViewEvents.mi_replayFrame);
            EXPECT_EQ(static_cast<float>(c.margin), g_matchViewEvents.mf_replayMargin);
            EXPECT_EQ(1, g_runOutStopsRuns);
            EXPECT_EQ(1, g_ballDead);
            EXPECT_EQ(1, d().mb_noMoreRuns);
            EXPECT_EQ(11 + 2, g_dismissalFielder);   // the thrower
        }
    }
}

// The ball in the air: from the hand to the pitch a rise and fall of 6 over
// (80 + p) degrees, p the share of that stretch done; from the pitch to the
// bat a rise of 5 over 0.6 p degrees; a throw an arc of its height, which
// is set by its length: 5 below 10, 10 below 40, 15 below 80, else 35.
TEST_F(BallInPlayTest, HeightsOfTheDeliveryAndOfTheThrow)
{
    constexpr double kDegree = 3.14159265358979 / 180.0;
    struct Frame {
        int32_t frame;
        double height;
    };
    // Release at 100, pitch at 140, arrival at 150.
    const Frame frames[] = {{100, 6.0 * std::sin(80.0 * kDegree)},
                            {120, 6.0 * std::sin(130.0 * kDegree)},
                            {140, 0.0},
                            {145, 5.0 * std::sin(30.0 * kDegree)},
                            {150, 5.0 * std::sin(60.0 * kDegree)}};
    d().mi_deliveryPhase = 3;
    for (const Frame& f : frames) {
        d().mvo_frame = f.frame;
        match->moveBall();
        EXPECT_NEAR(ball().mf_height, f.height, 1e-3) << "frame " << f.frame;
    }

    struct Throw {
        float length, height;
    };
    const Throw throws[] = {{5, 5}, {11.5f, 10}, {30, 10}, {45, 15}, {70, 15}, {90, 35}, {130, 35}};
    for (const Throw& t : throws) {
        SCOPED_TRACE(testing::Message() << "a throw of " << t.length);
        resetBallInPlayGlobals();
        seedRandom(3);
        for (int32_t k = kFigureBowler; k < kFigureBowlerUmpire; ++k)
            g_groundFigures[k].mi_state = kFigureStanding;
        // The fielder at point holds the ball straight out from the
        // striker's stumps; the striker is coming back to them.
        CGroundFigure& holder = g_groundFigures[kFigureFirstFielder + 1];
        const float keptX = holder.mf_x;
        const float keptY = holder.mf_y;
        holder.mf_x = kStrikerStumpsX;
        holder.mf_y = kStrikerStumpsY - t.length;
        holder.mi_state = kFigureHoldingBall;
        ball().mf_x = holder.mf_x;
        ball().mf_y = holder.mf_y;
        d().mb_strikerRunning = 1;
        d().mb_nonStrikerRunning = 1;
        d().mb_strikerToBowlerEnd = 0;
        d().mb_nonStrikerToStrikerEnd = 0;
        d().mf_strikerRunPos = 30.0f;
        d().mf_nonStrikerRunPos = 23.0f;
        inPhaseFour(500);
        g_holdUntilFrame = 500;
        match->moveFielders();
        ASSERT_EQ(1, g_ballThrown);
        ASSERT_EQ(0, g_throwTarget);
        EXPECT_EQ(t.height, g_throwHeight);
        // Half way, the arc is at its height.
        g_throwSteps = 10;
        g_throwStep = 4;
        d().mvo_frame = 501;
        match->moveBall();
        EXPECT_NEAR(ball().mf_height, t.height, 1e-3);
        holder.mf_x = keptX;
        holder.mf_y = keptY;
        g_ballThrown = 0;
    }
}

// Watched, the running batsmen keep to their lines: the striker at x 393,
// the non-striker at x 400, each at y 251 plus his place along the pitch.
TEST_F(BallInPlayTest, WatchedRunnersKeepToTheirLines)
{
    readyToRun(45.0f, 120.0f);
    g_returnFrame = 2000;
    d().mb_strikerRunning = 1;
    d().mb_strikerToBowlerEnd = 1;
    d().mf_strikerRunPos = 10.0f;
    d().mb_nonStrikerRunning = 1;
    d().mb_nonStrikerToStrikerEnd = 1;
    d().mf_nonStrikerRunPos = 43.0f;
    match->runBetweenWickets();
    const CGroundFigure& striker = g_groundFigures[kFigureStriker];
    const CGroundFigure& nonStriker = g_groundFigures[kFigureNonStriker];
    EXPECT_EQ(393.0f, striker.mf_x);
    EXPECT_EQ(251.0f + 10.25f, striker.mf_y);
    EXPECT_EQ(400.0f, nonStriker.mf_x);
    EXPECT_EQ(251.0f + 42.75f, nonStriker.mf_y);
}

// A struck ball is placed on its line only while the place lies on the
// ground view (0 to 788 both ways); beyond, it keeps where it was.
TEST_F(BallInPlayTest, StruckBallIsPlacedOnlyInsideTheGroundView)
{
    int placed = 0;
    int kept = 0;
    for (int direction = 0; direction < 360; direction += 5) {
        strike(kShotCoverDrive, static_cast<float>(direction), 600.0f, 0.0f, 1.0f);
        d().mf_ballDistance = 450.0f;
        ball().mf_x = -7.0f;
        ball().mf_y = -7.0f;
        placeStruckBall(d(), ball());
        if (ball().mf_x == -7.0f && ball().mf_y == -7.0f) {
            ++kept;
            continue;
        }
        ++placed;
        EXPECT_TRUE(ball().mf_x >= 0.0f && ball().mf_x <= 788.0f && ball().mf_y >= 0.0f && ball().mf_y <= 788.0f)
            << direction << " degrees: " << ball().mf_x << ", " << ball().mf_y;
    }
    EXPECT_GT(placed, 0);
    EXPECT_GT(kept, 0);
}

TEST_F(BallInPlayTest, RunOutOfAMatchNotViewedEndsTheLoopSilently)
{
    match->mb_viewed = 0;
    d().mf_strikerRunPos = 20.0f;
    d().mf_nonStrikerRunPos = 33.0f;
    strike(kShotCoverDrive, 250.0f, 150.0f, 0.0f, 0.6f);
    g_ballThrown = 1;
    g_throwerIndex = kFigureFirstFielder;
    g_throwTarget = 0;
    g_throwSteps = 1;
    g_throwTargetX = kStrikerStumpsX;
    g_throwTargetY = kStrikerStumpsY;
    for (int32_t frame = 201; frame <= 203; ++frame) {
        inPhaseFour(frame);
        match->moveBall();
    }
    EXPECT_EQ(kOutcomeStrikerRunOut, d().mi_playOutcome);
    EXPECT_EQ(1, d().mb_loopDone);
    EXPECT_EQ(203, d().mi_endFrame);
    EXPECT_TRUE(g_matchViewEvents.mvo_events.empty());
    EXPECT_EQ(0, g_matchViewEvents.mb_wicketMarker);
}

// A run completed at either end in either direction: each batsman who
// reaches his end counts it, is placed on the crease and turns for the next
// one while there is time; only the striker's turn slows them.
TEST_F(BallInPlayTest, EachEndReachedCountsARunAndTurnsTheBatsmen)
{
    const struct {
        const char* name;
        bool strikerOut;   // the striker heading for the bowler's end
        float striker, nonStriker;
    } cases[] = {
        {"first run", true, 52.8f, 0.2f},
        {"second run, back to the ends they started from", false, 0.2f, 52.8f},
    };
    for (const bool viewed : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (viewed ? ", watched" : ", not watched"));
            match->mb_viewed = viewed ? 1 : 0;
            resetBallInPlayGlobals();
            strike(kShotCoverDrive, 250.0f, 150.0f, 0.0f, 0.6f);
            inPhaseFour(300);
            d().mb_noMoreRuns = 0;
            d().mi_lastRunFrame = 0;
            d().mb_strikerRunning = 1;
            d().mb_nonStrikerRunning = 1;
            d().mb_strikerToBowlerEnd = c.strikerOut ? 1 : 0;
            d().mb_nonStrikerToStrikerEnd = c.strikerOut ? 1 : 0;
            d().mi_strikerRuns = c.strikerOut ? 0 : 1;
            d().mi_nonStrikerRuns = c.strikerOut ? 0 : 1;
            d().mf_runSpeed = 0.5f;
            d().mf_strikerRunPos = c.striker;
            d().mf_nonStrikerRunPos = c.nonStriker;
            g_returnFrame = 2000;
            match->runBetweenWickets();
            const int32_t runs = c.strikerOut ? 1 : 2;
            EXPECT_EQ(runs, d().mi_strikerRuns);
            EXPECT_EQ(runs, d().mi_nonStrikerRuns);
            EXPECT_EQ(c.strikerOut ? 53.0f : 0.0f, d().mf_strikerRunPos);
            EXPECT_EQ(c.strikerOut ? 0.0f : 53.0f, d().mf_nonStrikerRunPos);
            EXPECT_EQ(c.strikerOut ? 0 : 1, d().mb_strikerToBowlerEnd);
            EXPECT_EQ(c.strikerOut ? 0 : 1, d().mb_nonStrikerToStrikerEnd);
            EXPECT_EQ(300, d().mi_strikerTurnFrame);
            EXPECT_EQ(300, d().mi_nonStrikerTurnFrame);
            EXPECT_EQ(1, d().mb_strikerRunning);
            EXPECT_EQ(1, d().mb_nonStrikerRunning);
            EXPECT_EQ(300, d().mi_lastRunFrame);
            EXPECT_NEAR(0.47f, d().mf_runSpeed, 1e-6f);
            EXPECT_EQ(0, d().mb_noMoreRuns);
        }
    }
}

// The rest counters run on from ball to ball: nothing clears them when a
// ball starts, nor when a batsman stops because another run cannot be made
// in time; only stopping at an end because they will not run does.
TEST_F(BallInPlayTest, RestCountersAreKeptBetweenBallsAndClearedOnlyByARefusal)
{
    g_strikerRestFrames = 30;
    g_nonStrikerRestFrames = 31;
    resetBallInPlayGlobals();
    EXPECT_EQ(30, g_strikerRestFrames);
    EXPECT_EQ(31, g_nonStrikerRestFrames);

    match->mb_viewed = 0;
    strike(kShotCoverDrive, 250.0f, 150.0f, 0.0f, 0.6f);
    inPhaseFour(300);
    d().mb_strikerRunning = 1;
    d().mb_nonStrikerRunning = 1;
    d().mb_strikerToBowlerEnd = 1;
    d().mb_nonStrikerToStrikerEnd = 1;
    d().mf_runSpeed = 0.5f;
    d().mf_strikerRunPos = 52.8f;
    d().mf_nonStrikerRunPos = 0.2f;
    g_returnFrame = 310;   // no time for another run
    match->runBetweenWickets();
    EXPECT_EQ(1, d().mi_strikerRuns);
    EXPECT_EQ(1, d().mi_nonStrikerRuns);
    EXPECT_EQ(1, d().mb_noMoreRuns);
    EXPECT_EQ(0, d().mb_strikerRunning);
    // The striker stopped on the return frame: his counter runs on. The
    // non-striker reached his end after the refusal: his is cleared.
    EXPECT_EQ(31, g_strikerRestFrames);
    EXPECT_EQ(0, g_nonStrikerRestFrames);

    // A frame of refusal counts for both.
    d().mvo_frame = 301;
    match->runBetweenWickets();
    EXPECT_EQ(32, g_strikerRestFrames);
    EXPECT_EQ(1, g_nonStrikerRestFrames);
}

// ---------------------------------------------------------------------------
// The keeper's take and stumpings

// Watched, the striker shuffles on a stumping chance: a step forward on the
// odd frames from 24 to 12 before the arrival, back on the frames 12 to 36
// after it with remainder 1 by 4, and on those 36 to 82 after it with
// remainder 1 by 8; the non-striker backs up to 308..304. Without the chance
// the striker stands still.
TEST_F(BallInPlayTest, WatchedStrikerShufflesOnAStumpingChance)
{
    // Arrivals that put each end of the three stretches on a counted frame.
    for (const int32_t arrival : {149, 150, 151}) {
        for (const bool chance : {true, false}) {
            SCOPED_TRACE(testing::Message() << (chance ? "stumping chance" : "no chance") << ", arrival " << arrival);
            SetUpFigures();
            d().mi_arrivalFrame = arrival;
            d().mi_playOutcome = chance ? kOutcomeStumped : 0;
            d().mi_shotCode = kShotLeave;
            d().mi_deliveryPhase = 3;
            CGroundFigure& striker = g_groundFigures[kFigureStriker];
            CGroundFigure& nonStriker = g_groundFigures[kFigureNonStriker];
            float expected = striker.mf_y;
            for (int32_t now = arrival - 30; now <= arrival + 90; ++now) {
                d().mvo_frame = now;
                match->runBetweenWickets();
                const int32_t t = now - arrival;
                if (chance) {
                    if (t >= -24 && t <= -12 && now % 2 != 0)
                        expected += 1.0f;
                    if (t >= 12 && t <= 36 && now % 4 == 1)
                        expected -= 1.0f;
                    if (t >= 36 && t <= 82 && now % 8 == 1)
                        expected -= 1.0f;
                }
                ASSERT_EQ(expected, striker.mf_y) << "frame " << t;
                const int backing[5] = {-24, -18, -12, -6, 0};
                for (int k = 0; k < 5; ++k)
                    if (t == backing[k]) {
                        EXPECT_EQ(308.0f - static_cast<float>(k), nonStriker.mf_y) << "frame " << t;
                    }
            }
        }
    }
    d().mi_arrivalFrame = kArrival;
}

TEST_F(BallInPlayTest, StumpingChanceBecomesAStumpingAtTheTake)
{
    g_ballHit = 0;
    g_keeperTakeSet = 1;
    g_keeperTakeFrame = kArrival + 48;
    g_keeperTakeX = 390;
    d().mi_playOutcome = kOutcomeStumped;
    inPhaseFour(kArrival + 1);
    match->moveBall();
    EXPECT_EQ(0, d().mb_loopDone);
    EXPECT_EQ(kArrival + 1, g_returnFrame);
    EXPECT_GT(ball().mf_height, 0.0f);

    inPhaseFour(kArrival + 48);
    match->moveBall();
    EXPECT_EQ(1, d().mb_loopDone);
    EXPECT_EQ(kArrival + 48 + 175, d().mi_endFrame);
    EXPECT_EQ(kOutcomeStumped, d().mi_playOutcome);
    EXPECT_EQ(20, g_dismissalFielder);
    EXPECT_EQ(kStrikerStumpsX, ball().mf_x);
    EXPECT_EQ(kStrikerStumpsY, g_groundFigures[kFigureKeeper].mf_y);
    EXPECT_TRUE(hasText("The keeper takes the bails off"));
    EXPECT_TRUE(hasText("OUT! Stumped!!!"));
    EXPECT_EQ(1, g_matchViewEvents.mb_wicketMarker);
}

TEST_F(BallInPlayTest, KeeperTakeWithoutAChanceOrUnviewedEndsQuietly)
{
    g_ballHit = 0;
    g_keeperTakeSet = 1;
    g_keeperTakeFrame = kArrival + 48;
    g_keeperTakeX = 390;
    inPhaseFour(kArrival + 48);
    match->moveBall();
    EXPECT_EQ(1, d().mb_loopDone);
    EXPECT_EQ(kArrival + 48 + 175, d().mi_endFrame);
    EXPECT_EQ(0u, textCount());

    // Not viewed and not edged: over at the first frame after the arrival.
    match->mb_viewed = 0;
    d().mb_loopDone = 0;
    d().mi_playOutcome = kOutcomeStumped;
    inPhaseFour(kArrival + 1);
    match->moveBall();
    EXPECT_EQ(1, d().mb_loopDone);
    EXPECT_EQ(kArrival + 1, d().mi_endFrame);
    EXPECT_EQ(kOutcomeStumped, d().mi_playOutcome);
}

// ---------------------------------------------------------------------------
// Running decisions

// The batsmen's running speed at the start of the ball: the striker's
// aggression of 50 gives 0.21, no skill gap; the rest by the match type, the
// overs, the run rate and a spinner.
TEST_F(BallInPlayTest, InitialRunSpeedByMatchOversRateAndSpin)
{
    struct Case {
        int32_t type, overNumber, balls, runs, bowlerType;
        float speed;
    };
    const Case cases[] = {
        {kMatchOdi, 11, 66, 33, 1, 0.21f + 0.02f + 0.3f},    // rate 3.0 after 11 overs
        {kMatchOdi, 10, 60, 30, 1, 0.21f + 0.02f},           // the same after 10: nothing
        {kMatchOdi, 11, 66, 44, 1, 0.21f + 0.02f + 0.25f},   // rate 4.0
        {kMatchOdi, 11, 66, 55, 1, 0.21f + 0.02f},           // rate 5.0
        {kMatchOdi, 30, 180, 150, 1, 0.21f + 0.005f},
        {kMatchOdi, 40, 240, 200, 1, 0.21f + 0.05f},
        {kMatchT20i, 2, 12, 12, 5, 0.21f + 0.06f + 0.035f},
        {kMatchT20i, 16, 96, 160, 6, 0.21f + 0.06f + 0.02f + 0.035f},
        {kMatchT20i, 2, 12, 12, 4, 0.21f + 0.06f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", over " << c.overNumber << ", " << c.runs
                                        << " off " << c.balls << ", bowler type " << c.bowlerType);
        match->mi_type = c.type;
        d().mi_overNumber = c.overNumber;
        d().mi_bowlerType = c.bowlerType;
        current().mi_legalBalls = c.balls;
        current().mc_batting[5].mi_strokes[0] = c.runs - (current().getTotal() - current().mc_batting[5].mi_strokes[0]);
        ASSERT_EQ(c.runs, current().getTotal());
        EXPECT_NEAR(c.speed, initialRunSpeed(*match), 1e-5f);
    }
}

// Both sides of every band of the striker's aggression against this bowler,
// of the bowler's skill over the stroke's and of the multi-day run rate, in
// a twenty-over match (+ 0.06 early on).
TEST_F(BallInPlayTest, InitialRunSpeedByAggressionSkillGapAndRunRate)
{
    CMatch& m = *match;
    m.mi_type = kMatchT20i;
    d().mi_overNumber = 2;
    d().mi_bowlerType = 1;
    float& aggression = m.mc_side1.mc_players[0].mf_opponentValue[10];
    const struct {
        float value, speed;
    } bands[] = {{0.0f, 0.19f},  {20.0f, 0.19f}, {20.5f, 0.2f},  {40.0f, 0.2f},   {40.5f, 0.21f}, {60.0f, 0.21f},
                 {60.5f, 0.22f}, {80.0f, 0.22f}, {80.5f, 0.23f}, {100.0f, 0.23f}, {100.5f, 0.17f}};
    for (const auto& band : bands) {
        aggression = band.value;
        EXPECT_NEAR(band.speed + 0.06f, initialRunSpeed(m), 1e-5f) << "aggression " << band.value;
    }

    aggression = 50.0f;
    const struct {
        float gap, change;
    } gaps[] = {{41.0f, -0.025f}, {40.0f, -0.015f}, {31.0f, -0.015f}, {30.0f, -0.007f}, {16.0f, -0.007f},
                {15.0f, 0.0f},    {0.0f, 0.0f},     {-15.0f, 0.0f},   {-16.0f, 0.005f}, {-30.0f, 0.005f},
                {-31.0f, 0.023f}, {-40.0f, 0.023f}, {-41.0f, 0.035f}};
    for (const auto& g : gaps) {
        d().mf_shotSkill = 50.0f;
        d().mf_bowlerSkill = 50.0f + g.gap;
        EXPECT_NEAR(0.21f + 0.06f + g.change, initialRunSpeed(m), 1e-5f) << "skill gap " << g.gap;
    }
    d().mf_bowlerSkill = d().mf_shotSkill = 60.0f;

    // The twenty-over bonus from the fifteenth over on.
    d().mi_overNumber = 14;
    EXPECT_NEAR(0.21f + 0.06f, initialRunSpeed(m), 1e-5f);
    d().mi_overNumber = 15;
    EXPECT_NEAR(0.21f + 0.06f + 0.02f, initialRunSpeed(m), 1e-5f);

    // One-day overs bands and multi-day run rates: 60 balls, the runs give
    // the rate.
    const struct {
        int32_t type, overNumber, runs;
        float change;
    } rates[] = {
        {kMatchFirstClass, 10, 24, 0.03f + 0.2f},  {kMatchFirstClass, 10, 25, 0.03f + 0.1f},
        {kMatchFirstClass, 10, 30, 0.03f + 0.1f},  {kMatchFirstClass, 10, 31, 0.03f},
        {kMatchTest, 10, 24, 0.03f + 0.2f},        {kMatchYouthMultiDay, 10, 31, 0.03f},
        {kMatchOneDay, 19, 60, 0.02f},             {kMatchOneDay, 20, 60, 0.005f},
        {kMatchOneDay, 38, 60, 0.005f},            {kMatchOneDay, 39, 60, 0.05f},
        {kMatchYouthOneDay, 11, 37, 0.02f + 0.3f}, {kMatchYouthOneDay, 11, 38, 0.02f + 0.25f},
        {kMatchOdi, 11, 43, 0.02f + 0.25f},        {kMatchOdi, 11, 44, 0.02f},
        {kMatchTwenty, 2, 60, 0.06f},              {kMatchYouthTwenty, 15, 60, 0.08f},
    };
    for (const auto& r : rates) {
        m.mi_type = r.type;
        d().mi_overNumber = r.overNumber;
        current().mi_legalBalls = 60;
        current().mc_batting[5].mi_strokes[0] = r.runs - (current().getTotal() - current().mc_batting[5].mi_strokes[0]);
        ASSERT_EQ(r.runs, current().getTotal());
        EXPECT_NEAR(0.21f + r.change, initialRunSpeed(m), 1e-5f)
            << "type " << r.type << ", over " << r.overNumber << ", " << r.runs << " off 10 overs";
    }
}

// The wait before a run may be called, by the match type and the over, and
// the spread of its drawn part by the attack mode: none in all-out attack.
TEST_F(BallInPlayTest, RunCallWaitByTypeOverAndAttackMode)
{
    const struct {
        int32_t type, overNumber, attackMode;
        int32_t delay, spread;
    } cases[] = {
        {kMatchOdi, 0, 0, 20, 12},         {kMatchOdi, 43, 0, 20, 12},        {kMatchOneDay, 44, 1, 12, 2},
        {kMatchYouthOneDay, 47, 2, 12, 0}, {kMatchOdi, 48, 0, 0, 12},         {kMatchT20i, 14, 0, 12, 12},
        {kMatchTwenty, 15, 1, 0, 2},       {kMatchYouthTwenty, 19, 2, 0, 0},  {kMatchTest, 43, 0, 24, 12},
        {kMatchFirstClass, 100, 2, 24, 0}, {kMatchYouthMultiDay, 5, 1, 24, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", over " << c.overNumber << ", attack mode "
                                        << c.attackMode);
        match->mi_type = c.type;
        d().mi_overNumber = c.overNumber;
        g_attackMode = c.attackMode;
        int32_t delay = -1;
        int32_t spread = -1;
        runCallTiming(*match, delay, spread);
        EXPECT_EQ(c.delay, delay);
        EXPECT_EQ(c.spread, spread);
    }
}

// The cut the striker's daring may win off the run's reckoning, on both
// sides of every aggression band of each match type.
TEST_F(BallInPlayTest, RunReckoningCutByTypeAndAggression)
{
    float& aggression = match->mc_side1.mc_players[0].mf_opponentValue[10];
    const struct {
        int32_t type;
        float aggression;
        int32_t outcomes, wins;
        float cut;
    } cases[] = {
        {kMatchT20i, 90.0f, 3, 2, 28.0f},    {kMatchT20i, 89.9f, 4, 3, 22.0f},    {kMatchTwenty, 70.0f, 4, 3, 22.0f},
        {kMatchTwenty, 69.9f, 5, 3, 13.0f},  {kMatchT20i, 40.0f, 5, 3, 13.0f},    {kMatchT20i, 39.9f, 10, 3, 13.0f},
        {kMatchOdi, 90.0f, 5, 3, 23.0f},     {kMatchOdi, 89.9f, 5, 3, 17.0f},     {kMatchOneDay, 70.0f, 5, 3, 17.0f},
        {kMatchOneDay, 69.9f, 5, 3, 13.0f},  {kMatchYouthOneDay, 39.9f, 10, 3, 13.0f},
        {kMatchTest, 74.9f, 14, 3, 15.0f},   {kMatchFirstClass, 75.0f, 12, 3, 17.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", aggression " << c.aggression);
        match->mi_type = c.type;
        aggression = c.aggression;
        const RunReckoning r = runReckoning(*match);
        EXPECT_EQ(c.outcomes, r.outcomes);
        EXPECT_EQ(c.wins, r.wins);
        EXPECT_EQ(c.cut, r.cut);
    }
}

TEST_F(BallInPlayTest, RunDecisionTable)
{
    struct Case {
        const char* name;
        int32_t attackMode;
        float direction, travelled;
        bool fielderClose;
        int32_t returnIn;     // frames from now to the return frame
        bool run;
        int32_t place = 5;    // the place of the fielder set close or far
    };
    // Speed 0.25: a run takes 212 frames.
    const Case cases[] = {
        {"time enough", 0, 45, 120, false, 400, true},
        {"not time enough", 0, 45, 120, false, 150, false},
        {"a fielder on the ball", 0, 45, 120, true, 400, false},
        {"straight back, short", 0, 180, 40, false, 400, false},
        {"all-out attack ignores the field", 2, 45, 120, true, 11, true},
        {"all-out attack still needs the time", 2, 45, 120, false, 10, false},
        {"attack takes 15 frames off", 1, 45, 120, false, 200, true},
        {"straight back, at 70", 0, 180, 70, false, 400, true},
        {"155 degrees, short", 0, 155, 69.9f, false, 400, false},
        {"205 degrees, short", 0, 205, 69.9f, false, 400, false},
        {"wide of straight, short", 0, 154.9f, 69.9f, false, 400, true},
        {"a fielder at 34, short of 67", 0, 45, 66.9f, false, 400, false, 34},
        {"a fielder at 34, at 67", 0, 45, 67, false, 400, true, 34},
        {"a fielder at 31, short of 67", 0, 45, 66.9f, false, 400, false, 31},
        {"a fielder at 22, 280 degrees, short of 60", 0, 280, 59.9f, false, 400, false, 22},
        {"a fielder at 22, 360 degrees, short of 60", 0, 360, 59.9f, false, 400, false, 22},
        {"a fielder at 22, 279.9 degrees", 0, 279.9f, 59.9f, false, 400, true, 22},
        {"a fielder at 22, at 60", 0, 300, 60, false, 400, true, 22},
        {"a fielder at 22, ball on the off side", 0, 45, 59.9f, false, 400, true, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seedRandom(77);
        g_attackMode = c.attackMode;
        g_bigHitFlag = 1;   // no call cue drawn
        readyToRun(c.direction, c.travelled);
        float bx = 0.0f;
        float by = 0.0f;
        movePointByAngle(g_ballLineX, g_ballLineY, c.direction, c.travelled, bx, by);
        ball().mf_x = bx;
        ball().mf_y = by;
        g_groundFigures[kFigureFirstFielder + 5].mf_x = c.fielderClose ? bx + 5.0f : 480.0f;
        g_groundFigures[kFigureFirstFielder + 5].mf_y = c.fielderClose ? by - 5.0f : 320.0f;
        g_groundFigures[kFigureFirstFielder + 5].mi_place = c.place;
        // The daring draw of an aggression of 50 in a twenty-over match
        // (rand() % 5 == 3) can take 13 frames off; seed 77 is fixed, so
        // the cases keep clear of that margin.
        g_returnFrame = 400 + c.returnIn;
        EXPECT_EQ(c.run, match->decideRun());
    }
}

// The figures by the ball rule out a run: the keeper or a fielder within 15
// of it both ways, and the bowler in his band of the pitch (y 230..307)
// within 10 of it across while it is less than 80 up the ground from him
// (or anywhere beyond him), in the loop's frame and in a quiet frame alike.
// The ball lies at (200, y), away from the field.
TEST_F(BallInPlayTest, FiguresByTheBallRuleOutTheRun)
{
    struct Case {
        const char* name;
        int32_t figure;
        float dx, figureY, ballY;
        bool run;
    };
    const Case cases[] = {
        {"bowler, 79.9 up from him", kFigureBowler, 0, 230, 150.1f, false},
        {"bowler, 80 up from him", kFigureBowler, 0, 230, 150, true},
        {"bowler, 10 across", kFigureBowler, 10, 240, 200, false},
        {"bowler, 10.1 across", kFigureBowler, 10.1f, 240, 200, true},
        {"bowler, 10 across the other way", kFigureBowler, -10, 240, 200, false},
        {"bowler, 10.1 across the other way", kFigureBowler, -10.1f, 240, 200, true},
        {"bowler at 229.9", kFigureBowler, 0, 229.9f, 200, true},
        {"bowler at 230", kFigureBowler, 0, 230, 200, false},
        {"bowler at 307", kFigureBowler, 0, 307, 250, false},
        {"bowler at 307.1", kFigureBowler, 0, 307.1f, 250, true},
        {"ball beyond the bowler", kFigureBowler, 0, 300, 320, false},
        {"keeper 15 across", kFigureKeeper, 15, 165, 150, false},
        {"keeper 15.1 across", kFigureKeeper, 15.1f, 150, 150, true},
        {"fielder 15 away", kFigureFirstFielder + 8, -15, 135, 150, false},
        {"fielder 15.1 away", kFigureFirstFielder + 8, 0, 134.9f, 150, true},
        {"umpire on the ball", kFigureBowlerUmpire, 0, 150, 150, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpFigures();
        seedRandom(77);
        g_bigHitFlag = 1;   // no call cue drawn
        readyToRun(45, 120);
        ball().mf_x = 200.0f;
        ball().mf_y = c.ballY;
        g_groundFigures[c.figure].mf_x = 200.0f + c.dx;
        g_groundFigures[c.figure].mf_y = c.figureY;
        g_returnFrame = 800;
        // The unwatched quiet frames rule on the same field.
        EXPECT_EQ(!c.run, fieldRulesOutRun(d(), 120.0f, false)) << "quiet frame";
        EXPECT_EQ(c.run, match->decideRun());
    }

    // A quiet frame finds a walking figure at his next step: a fielder
    // striding 20 a step across the ball's path stands 16 off it now, is 4
    // off it at his next step and 24 off it at the one after.
    SetUpFigures();
    readyToRun(45, 120);
    ball().mf_x = 200.0f;
    ball().mf_y = 150.0f;
    CGroundFigure& walker = g_groundFigures[kFigureFirstFielder + 8];
    walker.mi_state = kFigureMovingToTarget;
    walker.mf_startX = 236.0f;
    walker.mf_startY = 150.0f;
    walker.mf_targetX = 136.0f;
    walker.mf_targetY = 150.0f;
    walker.mi_stepCount = 5;
    walker.mi_step = 1;
    walker.mf_x = 216.0f;
    walker.mf_y = 150.0f;
    EXPECT_TRUE(fieldRulesOutRun(d(), 120.0f, false));
    walker.mi_step = 2;
    walker.mf_x = 196.0f;
    EXPECT_FALSE(fieldRulesOutRun(d(), 120.0f, false));

    // The close field rules too: a ball straight back short of 70.
    SetUpFigures();
    readyToRun(180, 69.9f);
    ball().mf_x = 200.0f;
    ball().mf_y = 150.0f;
    EXPECT_TRUE(fieldRulesOutRun(d(), 69.9f, false));
    EXPECT_FALSE(fieldRulesOutRun(d(), 70.0f, false));
    SetUpFigures();
}

// Unwatched frames of a run in progress passed together leave the return
// frame the last of them sets: before the chase, with the ball past 20, the
// frames the ball takes back from where it is; a ball still short of 50 and
// straight, that frame itself; once the chase is on, the ball leaves it be.
TEST_F(BallInPlayTest, PassedFramesLeaveTheReturnFrameOfTheLastFrame)
{
    struct Case {
        const char* name;
        float direction, travelled;
        bool chased;
    };
    const Case cases[] = {
        {"before the chase", 45, 30, false},
        {"straight, short of 50", 180, 25, false},
        {"chased", 45, 30, true},
    };
    match->mb_viewed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        readyToRun(c.direction, c.travelled);
        strike(kShotCoverDrive, c.direction, 200.0f, 0.0f, 0.5f);
        d().mb_chaseStarted = c.chased ? 1 : 0;
        d().mb_strikerRunning = 1;
        d().mb_strikerToBowlerEnd = 1;
        d().mf_strikerRunPos = 10.0f;
        d().mb_nonStrikerRunning = 1;
        d().mb_nonStrikerToStrikerEnd = 1;
        d().mf_nonStrikerRunPos = 43.0f;
        g_returnFrame = 777;
        const int32_t passed = passQuietFrames(*match, 2000, 1000);
        ASSERT_GT(passed, 2);
        const int32_t last = d().mvo_frame - 1;
        const float distance = d().mf_ballDistance;
        ASSERT_EQ(distance, c.travelled + 0.5f * static_cast<float>(passed));
        int32_t expected = 777;
        if (c.direction == 180.0f && distance < 50.0f)
            expected = last;
        else if (!c.chased)
            expected = last + static_cast<int32_t>(distance / 1.8f) + static_cast<int32_t>(distance);
        EXPECT_EQ(g_returnFrame, expected);
    }
}

// Unwatched frames passed together end with the last frame before the
// next event of the steady motion, which is left to the frame loop: the
// keeper, while he stands, sets off in the frame after the one that takes
// the ball past 50 (a ball already past it passes no frame); a running
// batsman gets home (53 at the bowler's end, 0 at the striker's); the ball
// rolls past its power. Ball speed 0.5, run speed 0.25.
TEST_F(BallInPlayTest, PassedFramesStopAtTheNextEventOfTheSteadyMotion)
{
    struct Runner {
        bool running;
        bool towardsBowler;
        float from;
    };
    struct Case {
        const char* name;
        float travelled, power;
        bool keeperWalks;
        Runner striker, nonStriker;
        int32_t passed;
    };
    const Runner longRun = {true, true, 10};
    const Runner longBack = {true, false, 43};
    const Runner resting = {false, true, 0};
    const Case cases[] = {
        {"keeper, ball struck", 0, 200, false, longRun, longBack, 101},
        {"keeper, ball at 20", 20, 200, false, longRun, longBack, 61},
        {"keeper, ball at 49", 49, 200, false, longRun, longBack, 3},
        {"keeper, ball past 50", 50.5f, 200, false, longRun, longBack, 0},
        {"both batsmen home", 30, 400, true, longRun, longBack, 171},
        {"striker home at the bowler's end", 30, 400, true, {true, true, 40}, resting, 51},
        {"striker home at his own end", 30, 400, true, {true, false, 13}, resting, 51},
        {"non-striker home at the striker's end", 30, 400, true, resting, {true, false, 13}, 51},
        {"non-striker home at the bowler's end", 30, 400, true, resting, {true, true, 40}, 51},
        {"ball at the end of its run", 30, 60, true, longRun, longBack, 60},
    };
    match->mb_viewed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpFigures();
        readyToRun(45, c.travelled);
        strike(kShotCoverDrive, 45, c.power, 0.0f, 0.5f);
        d().mb_chaseStarted = 1;
        d().mb_strikerRunning = c.striker.running ? 1 : 0;
        d().mb_strikerToBowlerEnd = c.striker.towardsBowler ? 1 : 0;
        d().mf_strikerRunPos = c.striker.from;
        d().mb_nonStrikerRunning = c.nonStriker.running ? 1 : 0;
        d().mb_nonStrikerToStrikerEnd = c.nonStriker.towardsBowler ? 0 : 1;
        d().mf_nonStrikerRunPos = c.nonStriker.from;
        CGroundFigure& keeper = g_groundFigures[kFigureKeeper];
        if (c.keeperWalks) {
            keeper.mi_state = kFigureWalking;
            keeper.mf_startX = keeper.mf_x;
            keeper.mf_startY = keeper.mf_y;
            keeper.mf_targetX = keeper.mf_x;
            keeper.mf_targetY = keeper.mf_y + 25.0f;
            keeper.mi_step = 0;
            keeper.mi_stepCount = 25;
        }
        g_returnFrame = 777;
        const int32_t passed = passQuietFrames(*match, 2000, 1000);
        EXPECT_EQ(passed, c.passed);
        const float frames = static_cast<float>(passed);
        EXPECT_EQ(d().mf_ballDistance, c.travelled + 0.5f * frames);
        auto at = [frames](const Runner& r, bool forwards) {
            return r.running ? r.from + (forwards ? 0.25f : -0.25f) * frames : r.from;
        };
        EXPECT_EQ(d().mf_strikerRunPos, at(c.striker, c.striker.towardsBowler));
        EXPECT_EQ(d().mf_nonStrikerRunPos, at(c.nonStriker, c.nonStriker.towardsBowler));
        if (!c.keeperWalks) {
            EXPECT_EQ(keeper.mi_state, kFigureStanding);
        }
    }
    SetUpFigures();
}

// Unwatched, a wait long past its call spread starts in each frame for sure,
// and the start gives a run uncut only when the reckoning ends before the
// return frame: ending on it, only the cut reckoning gives the run, with the
// cut's own chance (one in the reckoning's outcomes) a frame.
TEST_F(BallInPlayTest, QuietWaitPastTheCallSpreadStartsARunByTheReckoning)
{
    match->mb_viewed = 0;
    readyToRun(45.0f, 30.0f);
    strike(kShotCoverDrive, 45.0f, 200.0f, 0.0f, 0.5f);
    d().mb_chaseStarted = 1;
    const CDeliveryState start = d();
    CGroundFigure figures[kGroundFigureCount];
    std::copy(std::begin(g_groundFigures), std::end(g_groundFigures), std::begin(figures));
    const float reckonedBefore = g_runReckoned;
    const RunReckoning r = runReckoning(*match);
    ASSERT_GT(r.outcomes, 1);
    ASSERT_GT(r.cut, 1.0f);
    const int32_t now = start.mvo_frame;
    const int32_t uncutEnd = now + static_cast<int32_t>(r.frames);

    struct Case {
        const char* name;
        int32_t returnFrame;
        float reckoned;      // the reckoning every start is taken with
        double firstFrame;   // the share of starts in the first frame
    };
    const Case cases[] = {
        {"ends a frame before the return", uncutEnd + 1, r.frames, 1.0},
        {"ends on the return frame", uncutEnd, r.frames - r.cut, 1.0 / r.outcomes},
    };
    constexpr int32_t kSeeds = 3000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t first = 0;
        for (int32_t seed = 1; seed <= kSeeds; ++seed) {
            d() = start;
            std::copy(std::begin(figures), std::end(figures), std::begin(g_groundFigures));
            g_returnFrame = c.returnFrame;
            g_runCallDrawnFrame = -1;
            seedRandom(static_cast<unsigned>(seed));
            passQuietFrames(*match, 2000, 1000);
            if (g_runCallDrawnFrame == -1)
                continue;
            ASSERT_EQ(g_runCallDrawnFrame, d().mvo_frame) << "seed " << seed;
            ASSERT_EQ(c.reckoned, g_runReckoned) << "seed " << seed;
            first += g_runCallDrawnFrame == now ? 1 : 0;
        }
        EXPECT_NEAR(c.firstFrame, static_cast<double>(first) / kSeeds, 0.1 / r.outcomes);
    }
    g_runReckoned = reckonedBefore;
}

// A run in the watched match is called: 141, 142 or 143 by a draw of 30
// (below 10, below 20, the rest), five frames early in a twenty-over match.
TEST_F(BallInPlayTest, RunCallByTheDraw)
{
    struct Case {
        int32_t draw, kind;
    };
    const Case cases[] = {{0, 141}, {9, 141}, {10, 142}, {19, 142}, {20, 143}, {29, 143}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "draw " << c.draw);
        // The daring draw of an aggression of 50 comes first.
        unsigned int seed = 1;
        for (;; ++seed) {
            seedRandom(seed);
            randomDraw(5);
            if (randomDraw(30) == c.draw)
                break;
        }
        seedRandom(seed);
        g_matchViewEvents = CMatchViewRecord();
        g_attackMode = 0;
        g_bigHitFlag = 0;
        readyToRun(45.0f, 120.0f);
        float bx = 0.0f;
        float by = 0.0f;
        movePointByAngle(g_ballLineX, g_ballLineY, 45.0f, 120.0f, bx, by);
        ball().mf_x = bx;
        ball().mf_y = by;
        g_groundFigures[kFigureFirstFielder + 5].mf_x = 480.0f;
        g_groundFigures[kFigureFirstFielder + 5].mf_y = 320.0f;
        g_returnFrame = 800;
        ASSERT_TRUE(match->decideRun());
        for (int32_t kind : {141, 142, 143}) {
            const CViewEvent* e = findEvent(kind);
            EXPECT_EQ(kind == c.kind, e != nullptr) << kind;
            if (e) {
                EXPECT_EQ(395, e->mi_fromFrame);
            }
        }
    }
    g_bigHitFlag = 0;
}

TEST_F(BallInPlayTest, NothingStopsARunLikeAStoppedThrownOrEdgedBall)
{
    inPhaseFour(400);
    d().mf_runSpeed = 0.25f;
    d().mf_shotDirection = 45.0f;
    d().mf_ballDistance = 90.0f;
    ball().mf_x = 460.0f;
    ball().mf_y = 190.0f;
    g_returnFrame = 100000;
    g_bigHitFlag = 1;
    EXPECT_TRUE(match->decideRun());
    d().mb_edged = 1;
    EXPECT_FALSE(match->decideRun());
    g_attackMode = 1;
    EXPECT_TRUE(match->decideRun());   // an edge is run in attack
    d().mb_ballStopped = 1;
    EXPECT_FALSE(match->decideRun());
    d().mb_ballStopped = 0;
    g_ballThrown = 1;
    EXPECT_FALSE(match->decideRun());
    g_ballThrown = 0;
    d().mb_strikerRunning = 1;
    EXPECT_FALSE(match->decideRun());
    d().mb_strikerRunning = 0;
    // A ball not put in play gives no run, even in all-out attack, unless
    // it is on its way to the keeper.
    g_attackMode = 2;
    g_ballHit = 0;
    EXPECT_FALSE(match->decideRun());
    g_keeperTakeSet = 1;
    EXPECT_TRUE(match->decideRun());
    g_keeperTakeSet = 0;
}

TEST_F(BallInPlayTest, BallHitStraightBackSlowlyLeavesNoTimeForARun)
{
    match->mb_viewed = 0;
    g_attackMode = 2;
    seedRandom(5);
    strike(kShotForwardDefensive, 180.0f, 40.0f, 0.0f, 0.2f);
    match->runBallInPlay();
    EXPECT_EQ(0, d().mi_strikerRuns);
    EXPECT_EQ(0, d().mi_runsCompleted);
    EXPECT_EQ(0, d().mb_chaseStarted);
}

TEST_F(BallInPlayTest, AllOutAttackSetsOffAtOnce)
{
    match->mb_viewed = 0;
    g_attackMode = 2;
    seedRandom(5);
    strike(kShotCoverDrive, 45.0f, 200.0f, 0.0f, 0.6f);
    // Clear the field on that side.
    g_groundFigures[kFigureFirstFielder + 7].mf_x = 300.0f;
    g_groundFigures[kFigureFirstFielder + 7].mf_y = 420.0f;
    match->runBallInPlay();
    EXPECT_GE(d().mi_strikerRuns, 1);
    EXPECT_GE(d().mi_runsCompleted, 1);
    EXPECT_EQ(1, d().mb_chaseStarted);
}

TEST_F(BallInPlayTest, BigHitMayGoUnrun)
{
    struct Case {
        bool refused;
    };
    for (Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.refused ? "refused" : "slow running");
        const unsigned seed =
            seedWhoseFirstDraw(8, [&](int draw) { return c.refused ? draw < 3 : draw >= 3; });
        seedRandom(seed);
        match->mb_viewed = 0;
        d().mi_endFrame = -1;
        d().mvo_frame = 0;
        d().mi_playOutcome = 0;
        g_matchViewEvents = CMatchViewRecord();
        g_carryDistance = 300.0f;
        strike(kShotPull, 90.0f, 400.0f, 60.0f, 3.0f);
        match->runBallInPlay();
        EXPECT_EQ(1, g_bigHitFlag);
        if (c.refused) {
            EXPECT_EQ(0, d().mi_strikerRuns);
            EXPECT_EQ(0, d().mi_nonStrikerRuns);
            EXPECT_EQ(1, d().mb_noMoreRuns);
        }
        EXPECT_EQ(6, d().mi_runsCompleted);
        EXPECT_EQ(1, g_sixFlag);
    }
    // A run speed of 0.05 is what a big hit leaves the batsmen.
    const unsigned seed = seedWhoseFirstDraw(8, [](int draw) { return draw >= 3; });
    seedRandom(seed);
    d().mvo_frame = 0;
    d().mi_endFrame = -1;
    match->mb_viewed = 1;
    g_carryDistance = 300.0f;
    strike(kShotPull, 90.0f, 400.0f, 60.0f, 3.0f);
    match->runBallInPlay();
    EXPECT_LE(d().mf_runSpeed, 0.05f);
}

// ---------------------------------------------------------------------------
// Catches and throws

// Every catch chance of the watched match: at the first contact or after a
// run to the ball, for the keeper, the bowler and a fielder, taken or not;
// not taken, a draw of 10 makes it a drop (0, 1), a ball that fell short
// (2 to 5) or a bump ball (6 to 9). Each line and cue at its frames.
TEST_F(BallInPlayTest, EveryCatchChanceWithItsLinesAndCues)
{
    enum Kind { kCaught, kDrop, kShort, kBump };
    struct Who {
        int32_t figure;
        const char* name;
    };
    const Who keeper{kFigureKeeper, "P20"};
    const Who bowler{kFigureBowler, "P21"};
    const Who cover{kFigureFirstFielder + 2, "P13"};
    struct Row {
        bool first;
        Who who;
        Kind kind;
        int32_t kindDraw;
        const char* line;
        int32_t from, to, style;   // the line's frames after now and its style
        int32_t cue, cueFrom, cueTo;   // cue 0: none
    };
    const Row rows[] = {
        {true, keeper, kCaught, 0, "Taken by P20 behind the stumps", 55, 190, kTextCommentary, 158, 35, 190},
        {true, cover, kCaught, 0, "Caught by P13 at cover..", 55, 190, kTextCommentary, 158, 35, 190},
        {false, keeper, kCaught, 0, "Caught by P20 behind the stumps", 25, 155, kTextCommentary, 158, 25, 155},
        {false, bowler, kCaught, 0, "Return catch taken by P21..", 25, 155, kTextCommentary, 158, 25, 155},
        {false, cover, kCaught, 0, "Caught by P13 at cover..", 25, 155, kTextCommentary, 158, 25, 155},
        {true, keeper, kDrop, 0, "DROPPED!....Dropped by the keeper P20", 15, 190, kTextCommentary, 153, 25, 190},
        {true, cover, kDrop, 1, "DROPPED!.... Ball put down by P13 at cover..", 15, 190, kTextCommentary, 153, 25, 190},
        {true, keeper, kShort, 2, "The ball just falls short of the keeper P20", 15, 190, kTextCommentary, 153, 25, 190},
        {true, cover, kShort, 5, "The ball just falls short of P13 at cover!", 15, 190, kTextCommentary, 153, 25, 190},
        {true, keeper, kBump, 6, "Collected by P20 behind the stumps, an appeal, but it was a bump ball", 15, 190,
         kTextCommentary, 153, 25, 190},
        {true, cover, kBump, 9, "The crowd cheers but it was a bump ball, so no catch on offer", 15, 190,
         kTextCommentary, 153, 25, 190},
        {false, keeper, kDrop, 1, "DROPPED!...The ball is fumbled by P20..", 5, 155, kTextWicket, 153, 5, 155},
        {false, cover, kDrop, 0, "DROPPED! The ball slips through P13's fingers at cover..", 5, 155, kTextWicket, 153,
         5, 155},
        {false, keeper, kShort, 5, "The ball bounces just short of the keeper..", 5, 155, kTextCommentary, 0, 0, 0},
        {false, cover, kShort, 2, "The ball just falls short of P13 at cover..", 5, 155, kTextCommentary, 0, 0, 0},
        {false, keeper, kBump, 9,
         "P20 takes it behind the stumps but it was hit into the ground so no catch..", 5, 155, kTextCommentary, 0,
         0, 0},
        {false, cover, kBump, 6, "The crowd cheers but it was a bump ball...", 5, 155, kTextCommentary, 0, 0, 0},
    };
    constexpr int32_t kNow = 400;
    // A twenty-over match early on: the catch draw is out of 125.
    ASSERT_EQ(125, catchDivisor(*match));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        SetUpFigures();
        resetBallInPlayGlobals();
        g_matchViewEvents = CMatchViewRecord();
        d().mi_playOutcome = 0;
        d().mb_ballStopped = 0;
        d().mb_noMoreRuns = 0;
        d().mi_endFrame = -1;
        d().mf_ballDistance = 90.0f;
        d().mvo_frame = kNow;
        unsigned seed = 1;
        for (; seed < 20000; ++seed) {
            seedRandom(seed);
            // 0 is below every catching value, 124 above them all.
            const int32_t draw = randomDraw(125);
            if (row.kind == kCaught ? draw == 0 : (draw == 124 && randomDraw(10) == row.kindDraw))
                break;
        }
        seedRandom(seed);
        catchChance(*match, row.who.figure, row.first);

        const CGroundFigure& f = g_groundFigures[row.who.figure];
        EXPECT_EQ(1, d().mb_ballStopped);
        EXPECT_EQ(row.who.figure, g_chaserIndex);
        if (row.kind == kCaught) {
            EXPECT_EQ(kOutcomeCaught, d().mi_playOutcome);
            EXPECT_EQ(1, g_caughtFlag);
            EXPECT_EQ(f.mi_player, g_catcherPlayer);
            EXPECT_EQ(1, d().mb_noMoreRuns);
            EXPECT_EQ(kFigureCelebrating, f.mi_state);
            EXPECT_EQ(200, f.mi_stepCount);
            EXPECT_EQ(1, g_matchViewEvents.mb_wicketMarker);
            const CViewEvent* out = findText("OUT! Caught!");
            ASSERT_NE(nullptr, out);
            EXPECT_EQ(kNow + (row.first ? 15 : 1), out->mi_fromFrame);
            EXPECT_EQ(kNow + (row.first ? 190 : 150), out->mi_toFrame);
            EXPECT_EQ(kTextWicket, out->mi_style);
            ASSERT_NE(nullptr, findEvent(211));
            EXPECT_EQ(kNow, findEvent(211)->mi_fromFrame);
        } else {
            EXPECT_EQ(0, d().mi_playOutcome);
            EXPECT_EQ(0, g_caughtFlag);
            EXPECT_EQ(kFigureHoldingBall, f.mi_state);
            EXPECT_EQ(row.kind != kBump, g_matchViewEvents.mb_appealMarker != 0);
            EXPECT_EQ(0, g_matchViewEvents.mb_wicketMarker);
        }
        const CViewEvent* line = findText(row.line);
        ASSERT_NE(nullptr, line);
        EXPECT_EQ(kNow + row.from, line->mi_fromFrame);
        EXPECT_EQ(kNow + row.to, line->mi_toFrame);
        EXPECT_EQ(row.style, line->mi_style);
        const CViewEvent* cue = findEvent(row.kind == kCaught ? 158 : 153);
        if (row.cue == 0) {
            EXPECT_EQ(nullptr, cue);
        } else {
            ASSERT_NE(nullptr, cue);
            EXPECT_EQ(kNow + row.cueFrom, cue->mi_fromFrame);
            EXPECT_EQ(kNow + row.cueTo, cue->mi_toFrame);
        }
    }
}

// The catching value: the keeper's keeping catch, a fielder's near catching
// for a ball short of 85 and far beyond, the bowler 0.15 of his; at most
// 100. The divisor of the draw by match type and overs.
TEST_F(BallInPlayTest, CatchingValueAndTheDivisorOfTheCatchDraw)
{
    db_players[20].mi_keepingCatching = 70;
    db_players[13].mi_catchingNear = 40;
    db_players[13].mi_catchingFar = 80;
    db_players[21].mi_catchingNear = 60;
    db_players[21].mi_catchingFar = 90;
    const int32_t coverFigure = kFigureFirstFielder + 2;
    EXPECT_FLOAT_EQ(70.0f, catchingValue(kFigureKeeper, 10.0f));
    EXPECT_FLOAT_EQ(70.0f, catchingValue(kFigureKeeper, 200.0f));
    EXPECT_FLOAT_EQ(40.0f, catchingValue(coverFigure, 84.9f));
    EXPECT_FLOAT_EQ(80.0f, catchingValue(coverFigure, 85.0f));
    EXPECT_FLOAT_EQ(60.0f * 0.15f, catchingValue(kFigureBowler, 84.0f));
    EXPECT_FLOAT_EQ(90.0f * 0.15f, catchingValue(kFigureBowler, 86.0f));
    db_players[13].mi_catchingFar = 130;
    EXPECT_FLOAT_EQ(100.0f, catchingValue(coverFigure, 100.0f));

    const struct {
        int32_t type, over, divisor;
    } cases[] = {
        {kMatchOdi, 30, 140},       {kMatchOdi, 31, 130},    {kMatchOneDay, 0, 140},   {kMatchYouthOneDay, 45, 130},
        {kMatchT20i, 11, 125},      {kMatchT20i, 12, 110},   {kMatchTwenty, 0, 125},   {kMatchYouthTwenty, 19, 110},
        {kMatchTest, 0, 150},       {kMatchFirstClass, 80, 150}, {kMatchYouthMultiDay, 40, 150},
    };
    for (const auto& c : cases) {
        match->mi_type = c.type;
        d().mi_overNumber = c.over;
        EXPECT_EQ(c.divisor, catchDivisor(*match)) << "type " << c.type << ", over " << c.over;
    }
}

TEST_F(BallInPlayTest, CatchChanceOffANoBallIsNeverTakenOrMentioned)
{
    CGroundFigure& cover = g_groundFigures[kFigureFirstFielder + 2];
    db_players[cover.mi_player].mi_catchingFar = 100;
    d().mb_noBall = 1;
    strike(kShotCoverDrive, 250.0f, 150.0f, 20.0f, 0.6f);
    inPhaseFour(kArrival + 40);
    d().mf_ballDistance = 90.0f;
    ball().mf_x = cover.mf_x + 2.0f;
    ball().mf_y = cover.mf_y;
    ball().mf_height = 3.0f;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        match->moveFielders();
        EXPECT_NE(kOutcomeCaught, d().mi_playOutcome);
        EXPECT_EQ(kFigureStanding, cover.mi_state);
    }
    EXPECT_TRUE(g_matchViewEvents.mvo_events.empty());
    EXPECT_EQ(0, d().mb_ballStopped);
}

TEST_F(BallInPlayTest, CatchAtFirstContactScoresNothing)
{
    CGroundFigure& cover = g_groundFigures[kFigureFirstFielder + 2];
    db_players[cover.mi_player].mi_catchingFar = 100;
    strike(kShotCoverDrive, 250.0f, 150.0f, 20.0f, 0.6f);
    inPhaseFour(kArrival + 40);
    d().mf_ballDistance = 90.0f;
    d().mi_strikerRuns = 1;
    d().mi_nonStrikerRuns = 1;
    ball().mf_x = cover.mf_x + 2.0f;
    ball().mf_y = cover.mf_y - 3.0f;
    ball().mf_height = 3.0f;
    seedRandom(seedWhoseFirstDraw(125, [](int draw) { return draw < 100; }));
    match->moveFielders();
    EXPECT_EQ(kOutcomeCaught, d().mi_playOutcome);
    EXPECT_EQ(1, g_caughtFlag);
    EXPECT_EQ(cover.mi_player, g_catcherPlayer);
    EXPECT_EQ(cover.mi_player, g_dismissalFielder);
    EXPECT_EQ(kFigureCelebrating, cover.mi_state);
    EXPECT_EQ(ball().mf_x, cover.mf_x);   // he takes the ball's place
    EXPECT_EQ(1, d().mb_noMoreRuns);
    EXPECT_TRUE(hasText("OUT! Caught!"));
    EXPECT_TRUE(hasText("Caught by P13 at cover.."));
    ASSERT_NE(nullptr, findEvent(211));
    settleBallRuns(*match);
    EXPECT_EQ(0, d().mi_runsCompleted);
}

// A ball lofted towards cover, who stands where it comes down: the
// batsmen run while it is up and have finished running before it reaches
// him. Watched or not, he still gets his chance of the catch, and nothing
// is scored off a catch.
TEST_F(BallInPlayTest, BallStillInTheAirAfterTheRunningIsStillCatchable)
{
    for (bool viewed : {true, false}) {
        SCOPED_TRACE(viewed ? "watched" : "not watched");
        g_matchViewEvents = CMatchViewRecord();
        SetUpFigures();
        resetBallInPlayGlobals();
        d() = CDeliveryState();
        SetUpDelivery();
        g_attackMode = 0;
        match->mb_viewed = viewed ? 1 : 0;
        g_carryDistance = 150.0f;
        strike(kShotCoverDrive, 250.0f, 200.0f, 30.0f, 0.5f);
        CGroundFigure& cover = g_groundFigures[kFigureFirstFielder + 2];
        movePointByAngle(g_ballLineX, g_ballLineY, 250.0f, 146.0f, cover.mf_x, cover.mf_y);
        seedRandom(5);
        match->runBallInPlay();
        EXPECT_GE(std::min(d().mi_strikerRuns, d().mi_nonStrikerRuns), 1);   // they ran while it was up
        EXPECT_EQ(1, d().mb_noMoreRuns);
        EXPECT_EQ(kFigureFirstFielder + 2, g_chaserIndex);
        // He met it before it came down: it stopped in his hands, caught or
        // put down.
        EXPECT_EQ(1, d().mb_ballStopped);
        EXPECT_LT(d().mf_ballDistance, g_carryDistance);
        if (d().mi_playOutcome == kOutcomeCaught) {
            EXPECT_EQ(0, d().mi_runsCompleted);
        }
    }
}

// A ball over the rope is a boundary: nobody near it beyond the rope takes
// it, on the ground or in the air, nor brings it back into play.
// The chaser runs to where the struck ball would stop; a ball that would stop
// beyond the rope sends him 245 out along its line instead.
TEST_F(BallInPlayTest, ChaserRunsToTheBallOrToTheRopeSideOfIt)
{
    g_ballLineX = kGroundCentreX;
    g_ballLineY = kGroundCentreY;
    for (const float direction : {90.0f, 45.0f}) {
        for (const float power : {100.0f, 200.0f, 300.0f}) {
            SCOPED_TRACE(testing::Message() << "direction " << direction << ", power " << power);
            strike(kShotPull, direction, power, 0.0f, 1.0f);
            inPhaseFour(kArrival + 20);
            match->startChase();
            ASSERT_GE(g_chaserIndex, 0);
            const CGroundFigure& f = g_groundFigures[g_chaserIndex];
            float x = 0.0f, y = 0.0f;
            movePointByAngle(g_ballLineX, g_ballLineY, direction, power < kPlayingAreaRadius ? power : 245.0f, x, y);
            EXPECT_NEAR(f.mf_targetX, x, 0.01f);
            EXPECT_NEAR(f.mf_targetY, y, 0.01f);
        }
    }
}

TEST_F(BallInPlayTest, NobodyFieldsABallOverTheRope)
{
    CGroundFigure& deep = g_groundFigures[kFigureFirstFielder + 7];
    db_players[deep.mi_player].mi_catchingFar = 100;
    strike(kShotPull, 30.0f, 400.0f, 20.0f, 1.0f);
    inPhaseFour(kArrival + 200);
    d().mf_ballDistance = 270.0f;
    struct Case {
        float height;
        bool bounced;
        int32_t runs;
    };
    for (const Case& c : {Case{0.0f, true, 4}, Case{3.0f, false, 6}}) {
        SCOPED_TRACE(c.height);
        d().mb_ballBounced = c.bounced ? 1 : 0;
        ball().mf_x = 560.0f;
        ball().mf_y = 60.0f;   // beyond the rope
        ASSERT_FALSE(isInsidePlayingArea(ball().mf_x, ball().mf_y));
        ball().mf_height = c.height;
        deep.mf_x = ball().mf_x + 2.0f;
        deep.mf_y = ball().mf_y;
        deep.mi_state = kFigureMovingToTarget;
        for (unsigned seed = 1; seed <= 10; ++seed) {
            seedRandom(seed);
            match->moveFielders();
        }
        EXPECT_NE(kOutcomeCaught, d().mi_playOutcome);
        EXPECT_EQ(0, d().mb_ballStopped);
        EXPECT_NE(kFigureHoldingBall, deep.mi_state);
        settleBallRuns(*match);
        EXPECT_EQ(c.runs, d().mi_runsCompleted);
    }
}

TEST_F(BallInPlayTest, ThrowGoesWhereTheRunnersAre)
{
    struct Case {
        const char* name;
        int32_t holder;
        float x, y;
        bool running;
        float striker;
        int32_t target;
    };
    const Case cases[] = {
        {"keeper, nobody running", kFigureKeeper, 392, 225, false, 0, 3},
        {"fielder, nobody running", kFigureFirstFielder + 2, 320, 330, false, 0, 2},
        {"near the striker's end, striker coming back", kFigureFirstFielder + 1, 330, 250, true, 30, 0},
        {"near the bowler's end, striker going there", kFigureFirstFielder + 3, 392, 400, true, 20, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetBallInPlayGlobals();
        seedRandom(3);
        for (int32_t k = kFigureBowler; k < kFigureBowlerUmpire; ++k)
            g_groundFigures[k].mi_state = kFigureStanding;
        CGroundFigure& holder = g_groundFigures[c.holder];
        const float keptX = holder.mf_x;
        const float keptY = holder.mf_y;
        holder.mf_x = c.x;
        holder.mf_y = c.y;
        holder.mi_state = kFigureHoldingBall;
        ball().mf_x = c.x;
        ball().mf_y = c.y;
        ball().mf_height = 0.0f;
        d().mb_strikerRunning = c.running ? 1 : 0;
        d().mb_nonStrikerRunning = c.running ? 1 : 0;
        // Going to the bowler's end for the second case of a run, coming
        // back for the first.
        d().mb_strikerToBowlerEnd = c.target == 1 ? 1 : 0;
        d().mb_nonStrikerToStrikerEnd = c.target == 1 ? 1 : 0;
        d().mf_strikerRunPos = c.striker;
        d().mf_nonStrikerRunPos = 53.0f - c.striker;
        d().mf_ballDistance = 10.0f;
        inPhaseFour(500);
        g_holdUntilFrame = 500;
        match->moveFielders();
        EXPECT_EQ(1, g_ballThrown);
        EXPECT_EQ(c.target, g_throwTarget);
        EXPECT_EQ(c.holder, g_throwerIndex);
        EXPECT_EQ(kFigureStanding, holder.mi_state);
        EXPECT_EQ(1, d().mb_ballStopped);
        holder.mf_x = keptX;
        holder.mf_y = keptY;
        g_ballThrown = 0;
    }
}

// Where the holder throws, on both sides of each test: at the stumps of an
// end a batsman is more than 7 short of, when the holder is within 140 of
// them (the striker's end first), else to whichever of bowler and keeper
// the distance and the runs still to make favour. Nobody running after a run
// is a throw at the stumps too.
TEST_F(BallInPlayTest, ThrowTargetOnBothSidesOfEachTest)
{
    struct Case {
        const char* name;
        float x, y;
        bool running;
        float striker, nonStriker;   // striker coming back, non-striker going out
        int32_t runsDone;
        int32_t target;
    };
    // (392, 200) is 48 from the striker's stumps and 107 from the bowler's;
    // (392, 600) is 352 and 293.
    const Case cases[] = {
        {"both 7 short: the keeper, nearer", 392, 200, true, 7.0f, 46.0f, 1, 2},
        {"striker 7.5 short: his stumps", 392, 200, true, 7.5f, 46.0f, 1, 0},
        {"non-striker 7.5 short: his stumps", 392, 200, true, 7.0f, 45.5f, 1, 1},
        {"far out, the bowler's end closer in all", 392, 600, true, 30.0f, 30.0f, 1, 3},
        {"far out, the striker nearly home", 392, 600, true, 10.0f, 13.0f, 1, 2},
        {"nobody running after a run", 392, 200, false, 0.0f, 53.0f, 1, 0},
        // (392, 100): 148 and 207, both beyond 140: a tenth of each distance
        // and the runs still to make, 20 by the striker.
        {"beyond 140, the keeper just the better", 392, 100, true, 20.0f, 37.0f, 1, 2},
        {"beyond 140, the bowler just the better", 392, 100, true, 20.0f, 39.5f, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetBallInPlayGlobals();
        seedRandom(3);
        for (int32_t k = kFigureBowler; k < kFigureBowlerUmpire; ++k)
            g_groundFigures[k].mi_state = kFigureStanding;
        CGroundFigure& holder = g_groundFigures[kFigureFirstFielder + 3];
        const float keptX = holder.mf_x;
        const float keptY = holder.mf_y;
        holder.mf_x = c.x;
        holder.mf_y = c.y;
        holder.mi_state = kFigureHoldingBall;
        ball().mf_x = c.x;
        ball().mf_y = c.y;
        ball().mf_height = 0.0f;
        d().mb_strikerRunning = c.running ? 1 : 0;
        d().mb_nonStrikerRunning = c.running ? 1 : 0;
        d().mb_strikerToBowlerEnd = 0;
        d().mb_nonStrikerToStrikerEnd = 0;
        d().mf_strikerRunPos = c.striker;
        d().mf_nonStrikerRunPos = c.nonStriker;
        d().mi_strikerRuns = c.runsDone;
        d().mi_nonStrikerRuns = c.runsDone;
        d().mf_ballDistance = 10.0f;
        inPhaseFour(500);
        g_holdUntilFrame = 500;
        match->moveFielders();
        EXPECT_EQ(1, g_ballThrown);
        EXPECT_EQ(c.target, g_throwTarget);
        holder.mf_x = keptX;
        holder.mf_y = keptY;
        g_ballThrown = 0;
    }
}

// Where the ball is thrown, with the batsmen where their own running leaves
// them: they set off from their ends at a quarter a frame, the fielder at
// (330, 300) picks the ball up at frame 500, holds it and throws at 595, and
// the frames go on until the throw has landed. Each end is judged by the
// distance still to run of the batsman heading for it. In the middle of the
// first run the non-striker is 28 short of the striker's end: the stumps
// there, and he is run out. Late in a run both are about 5 from home (the
// one batsman about 48 from the end the other makes for): the throw goes to
// the bowler, nearer than the keeper, and the run stands.
TEST_F(BallInPlayTest, ThrowJudgesEachEndByTheBatsmanHeadingForIt)
{
    struct Case {
        const char* name;
        int32_t setOff;     // the frame the batsmen set off
        int32_t target;
        int32_t outcome;
        int32_t runs;
    };
    const Case cases[] = {
        // Striker 25 out, non-striker 28 still to go at the throw.
        {"middle of the first run", 495, 0, kOutcomeNonStrikerRunOut, 0},
        // Striker 48 out to the bowler's end, non-striker 5 from the striker's.
        {"late in the first run", 403, 3, 0, 1},
        // Turned at frame 371 (the striker) and 372; then 0.22 a frame: the
        // striker about 4 from his end, the non-striker about 4 from the other.
        {"late in the second run", 160, 3, 0, 2},
    };
    CGroundFigure& holder = g_groundFigures[kFigureFirstFielder + 2];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpFigures();
        g_matchViewEvents = CMatchViewRecord();
        resetBallInPlayGlobals();
        strike(kShotCoverDrive, 250.0f, 150.0f, 0.0f, 0.6f);
        CDeliveryState& ds = d();
        ds.mi_playOutcome = 0;
        ds.mi_endFrame = -1;
        ds.mb_loopDone = 0;
        ds.mb_noMoreRuns = 0;
        ds.mb_ballStopped = 0;
        ds.mb_ballBounced = 1;
        ds.mf_ballDistance = 40.0f;
        ds.mf_runSpeed = 0.25f;
        ds.mf_strikerRunPos = 0.0f;
        ds.mf_nonStrikerRunPos = 53.0f;
        ds.mb_strikerToBowlerEnd = 1;
        ds.mb_nonStrikerToStrikerEnd = 1;
        ds.mi_strikerRuns = 0;
        ds.mi_nonStrikerRuns = 0;
        // The chase leaves time for more than one run.
        g_returnFrame = 5000;
        inPhaseFour(c.setOff);
        ds.mb_strikerRunning = 1;
        ds.mb_nonStrikerRunning = 1;
        ds.mi_strikerTurnFrame = c.setOff;
        ds.mi_nonStrikerTurnFrame = c.setOff;

        // The ball on its way to him: only the batsmen move.
        for (; ds.mvo_frame < 500; ++ds.mvo_frame)
            match->runBetweenWickets();
        holder.mf_x = 330.0f;
        holder.mf_y = 300.0f;
        ball().mf_x = 330.0f;
        ball().mf_y = 300.0f;
        ball().mf_height = 0.0f;
        // Then the frames as the loop takes them, until the throw has landed
        // and been judged.
        for (; ds.mvo_frame < 800 && ds.mi_endFrame == -1; ++ds.mvo_frame) {
            match->moveFielders();
            match->moveBall();
            match->runBetweenWickets();
            if (ds.mvo_frame == 500) {
                ASSERT_EQ(kFigureHoldingBall, holder.mi_state);
            }
            if (ds.mvo_frame == 594) {
                ASSERT_EQ(0, g_ballThrown);
            }
        }
        ASSERT_EQ(1, g_ballThrown);
        EXPECT_EQ(kFigureFirstFielder + 2, g_throwerIndex);
        EXPECT_EQ(c.target, g_throwTarget);
        EXPECT_EQ(c.target == 0, g_directHitStrikerEnd != 0);
        EXPECT_EQ(c.target == 1, g_directHitBowlerEnd != 0);
        EXPECT_EQ(c.target <= 1, hasText("That's a direct hit!"));
        EXPECT_EQ(c.outcome, ds.mi_playOutcome);
        // The batsmen finish what they are on.
        for (; ds.mvo_frame < 800 && (ds.mb_strikerRunning || ds.mb_nonStrikerRunning); ++ds.mvo_frame)
            match->runBetweenWickets();
        settleBallRuns(*match);
        EXPECT_EQ(c.runs, ds.mi_runsCompleted);
    }
    SetUpFigures();
}

TEST_F(BallInPlayTest, HolderWaitsBeforeThrowing)
{
    CGroundFigure& cover = g_groundFigures[kFigureFirstFielder + 2];
    cover.mi_state = kFigureHoldingBall;
    inPhaseFour(400);
    match->moveFielders();
    EXPECT_EQ(495, g_holdUntilFrame);
    EXPECT_EQ(400, g_returnFrame);
    EXPECT_EQ(0, g_ballThrown);
    inPhaseFour(495);
    match->moveFielders();
    EXPECT_EQ(1, g_ballThrown);
    EXPECT_TRUE(hasText("P13 returns the ball..."));
}

// ---------------------------------------------------------------------------
// The whole loop

TEST_F(BallInPlayTest, UnviewedMatchRecordsNothingButDrawsTheSameNumbers)
{
    // The same ball twice, simulated as the watched ball: once while it is
    // the match being stepped, once while another match is.
    auto play = [&](bool recording) {
        g_matchViewEvents = CMatchViewRecord();
        for (int32_t k = 0; k < kGroundFigureCount; ++k)
            g_groundFigures[k].mi_state = kFigureStanding;
        SetUpFigures();
        d().mvo_frame = 0;
        d().mi_endFrame = -1;
        d().mi_playOutcome = 0;
        g_carryDistance = 300.0f;
        strike(kShotCoverDrive, 250.0f, 330.0f, 60.0f, 1.2f);
        g_steppedMatch = recording ? 0 : 1;
        seedRandom(2024);
        match->runBallInPlay();
        const int next = randomDraw(1000000);
        g_steppedMatch = 0;
        return next;
    };
    CMatch other;
    db_matches.push_back(&other);

    const int recordedNext = play(true);
    const int32_t recordedRuns = d().mi_runsCompleted;
    const int32_t recordedFrames = d().mi_loopFrames;
    EXPECT_FALSE(g_matchViewEvents.mvo_events.empty());
    EXPECT_GT(textCount(), 0u);

    const int silentNext = play(false);
    EXPECT_EQ(recordedNext, silentNext);
    EXPECT_EQ(recordedRuns, d().mi_runsCompleted);
    EXPECT_EQ(recordedFrames, d().mi_loopFrames);
    EXPECT_TRUE(g_matchViewEvents.mvo_events.empty());

    // A match that is not viewed records neither events nor tracks.
    match->mb_viewed = 0;
    play(true);
    EXPECT_TRUE(g_matchViewEvents.mvo_events.empty());
    EXPECT_TRUE(g_matchViewEvents.mvo_tracks.empty());
}

TEST_F(BallInPlayTest, ViewedBallRunsToTheEndOfItsAnimation)
{
    seedRandom(11);
    strike(kShotCoverDrive, 250.0f, 150.0f, 0.0f, 0.6f);
    match->runBallInPlay();
    EXPECT_EQ(1, d().mb_loopDone);
    EXPECT_LE(d().mvo_frame, kViewedFrameLimit + 2);
    EXPECT_GT(d().mvo_frame, kArrival);
    EXPECT_EQ(4, d().mi_deliveryPhase);
    EXPECT_FALSE(g_matchViewEvents.mvo_tracks.empty());
    ASSERT_NE(nullptr, findEvent(154));   // the crowd at frame 1
    EXPECT_TRUE(hasText("P12 races after the ball..."));   // point is nearest the ball's end
}

// The crowd is cued once a ball, only after the ball has arrived: a hard
// drive the batsmen run for rouses it once (170, with 171 thirty frames
// on), however many frames they go on running; a soft push rouses nobody.
TEST_F(BallInPlayTest, TheCrowdIsCuedOnceABallAndNotBeforeItArrives)
{
    const auto cues = [](int32_t kind) {
        std::vector<const CViewEvent*> found;
        for (const CViewEvent& e : g_matchViewEvents.mvo_events)
            if (e.mi_kind == kind)
                found.push_back(&e);
        return found;
    };
    seedRandom(11);
    strike(kShotCoverDrive, 250.0f, 150.0f, 0.0f, 0.6f);
    match->runBallInPlay();
    ASSERT_GT(d().mi_runsCompleted, 0) << "the batsmen ran";
    const std::vector<const CViewEvent*> roars = cues(170);
    const std::vector<const CViewEvent*> echoes = cues(171);
    ASSERT_EQ(1u, roars.size());
    ASSERT_EQ(1u, echoes.size());
    EXPECT_GT(roars[0]->mi_fromFrame, kArrival + 15);
    EXPECT_EQ(roars[0]->mi_fromFrame + 30, echoes[0]->mi_fromFrame);

    // Running from before the arrival does not bring the cue forward.
    g_matchViewEvents = CMatchViewRecord();
    resetBallInPlayGlobals();
    d().mf_shotPower = 150.0f;
    d().mb_strikerRunning = 1;
    for (int32_t frame = 2; frame <= kArrival + 15; ++frame) {
        d().mvo_frame = frame;
        match->addCrowdCues();
    }
    EXPECT_TRUE(cues(170).empty());
    d().mvo_frame = kArrival + 16;
    match->addCrowdCues();
    d().mvo_frame = kArrival + 17;
    match->addCrowdCues();
    EXPECT_EQ(1u, cues(170).size());
    d().mb_strikerRunning = 0;
}

TEST_F(BallInPlayTest, LoopAlwaysEndsEvenFromAWildFrame)
{
    // A frame counter far below the delivery's frames never reaches a
    // phase of its own, nor any limit of the loop.
    g_ballHit = 0;
    d().mvo_frame = INT_MIN / 2;
    startLogCapture();
    match->runBallInPlay();
    stopLogCapture();
    EXPECT_EQ(1, d().mb_loopDone);
    EXPECT_EQ(kMaxBallInPlayPasses, d().mi_loopFrames);
    EXPECT_TRUE(logContains("Ball in play of match"));
}

} // namespace
