// The ends each batsman has reached while running, read wherever the ball in
// play asks how many runs were completed: the runs of the ball, the third
// umpire's look at a close call and the throw of a fielder with nobody
// running. A run counts only when both batsmen have made their ground, so
// each reading takes the fewer ends; every case here has the non-striker a
// run ahead of the striker (and the other way round), so that a reading of
// one batsman's ends for both gives another answer.

#include <gtest/gtest.h>

#include "data/places.h"
#include "data/tables.h"
#include "match/delivery/ball_in_play.h"
#include "match/delivery/ball_in_play_fixture.h"
#include "match/delivery/ball_in_play_internal.h"
#include "match/delivery/delivery_state.h"
#include "match/delivery/geometry.h"
#include "match/delivery/match_view.h"
#include "match/match.h"
#include "match/match_day_globals.h"
#include "platform/random.h"

namespace {

// The ball-in-play ground with a ball that arrived at frame 150 and is now
// in the field.
class RunEndsTest : public BallInPlayFixture {
protected:
    void SetUp() override
    {
        BallInPlayFixture::SetUp();
        d().mi_arrivalFrame = 150;
        d().mi_endFrame = -1;
        d().mi_deliveryPhase = 4;
    }
};

struct Ends {
    int32_t striker, nonStriker;
};

// The runs of a ball played inside the rope: the ends the slower batsman
// reached.
TEST_F(RunEndsTest, RunsOfTheBallAreTheEndsOfTheBatsmanBehind)
{
    struct Case {
        Ends ends;
        int32_t runs;
    };
    const Case cases[] = {
        {{1, 2}, 1},   // the non-striker a run ahead
        {{2, 3}, 2},
        {{0, 1}, 0},   // he has made his ground, the striker has not
        {{3, 2}, 2},   // the striker a run ahead
        {{2, 1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ends " << c.ends.striker << "/" << c.ends.nonStriker);
        d().mi_strikerRuns = c.ends.striker;
        d().mi_nonStrikerRuns = c.ends.nonStriker;
        d().mi_playOutcome = 0;
        g_groundFigures[kFigureBall].mf_x = 400.0f;
        g_groundFigures[kFigureBall].mf_y = 280.0f;
        d().mb_ballBounced = 1;
        g_sixFlag = 0;
        settleBallRuns(*match);
        EXPECT_EQ(c.runs, d().mi_runsCompleted);
    }
}

// A direct hit at the striker's end with both batsmen home is not out; the
// third umpire is asked to look only when a run was completed, both batsmen
// having reached an end.
TEST_F(RunEndsTest, ACloseCallGoesUpstairsOnlyAfterACompletedRun)
{
    struct Case {
        Ends ends;
        bool referred;
    };
    const Case cases[] = {
        {{0, 1}, false},   // the non-striker made his ground, the striker not
        {{1, 0}, false},
        {{1, 2}, true},
        {{2, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ends " << c.ends.striker << "/" << c.ends.nonStriker);
        g_matchViewEvents = CMatchViewRecord();
        resetBallInPlayGlobals();
        d().mi_playOutcome = 0;
        d().mi_endFrame = -1;
        d().mvo_frame = 300;
        // Both home, the striker at his end and the non-striker at the other.
        d().mf_strikerRunPos = 0.0f;
        d().mf_nonStrikerRunPos = 53.0f;
        d().mi_strikerRuns = c.ends.striker;
        d().mi_nonStrikerRuns = c.ends.nonStriker;
        g_throwTarget = 0;
        g_directHitStrikerEnd = 1;
        g_directHitStrikerFrame = 299;
        g_strikerRestFrames = 50;
        g_nonStrikerRestFrames = 50;
        decideRunOut(*match);
        EXPECT_EQ(0, d().mi_playOutcome) << "both batsmen are home";
        EXPECT_EQ(c.referred, hasText("That looks close, they will go to the third umpire"));
        EXPECT_EQ(c.referred, hasText("The TV umpire gives him not out"));
    }
}

// A fielder holding the ball near the striker's stumps (48 from them) with
// nobody running: after a completed run he throws at those stumps; before
// one (the batsmen's ends differing by one) he returns it to the keeper.
TEST_F(RunEndsTest, AFielderWithNobodyRunningThrowsAtTheStumpsOnlyAfterACompletedRun)
{
    struct Case {
        Ends ends;
        int32_t target;   // 0 the striker's stumps, 2 the keeper
    };
    const Case cases[] = {
        {{0, 1}, 2},
        {{1, 0}, 2},
        {{1, 2}, 0},
        {{2, 1}, 0},
    };
    CGroundFigure& holder = g_groundFigures[kFigureFirstFielder + 3];
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ends " << c.ends.striker << "/" << c.ends.nonStriker);
        resetBallInPlayGlobals();
        seedRandom(3);
        for (int32_t k = kFigureBowler; k < kFigureBowlerUmpire; ++k)
            g_groundFigures[k].mi_state = kFigureStanding;
        holder.mf_x = 392.0f;
        holder.mf_y = 200.0f;
        holder.mi_state = kFigureHoldingBall;
        g_groundFigures[kFigureBall].mf_x = 392.0f;
        g_groundFigures[kFigureBall].mf_y = 200.0f;
        g_groundFigures[kFigureBall].mf_height = 0.0f;
        d().mb_strikerRunning = 0;
        d().mb_nonStrikerRunning = 0;
        d().mf_strikerRunPos = c.ends.striker % 2 == 0 ? 0.0f : 53.0f;
        d().mf_nonStrikerRunPos = c.ends.nonStriker % 2 == 0 ? 53.0f : 0.0f;
        d().mi_strikerRuns = c.ends.striker;
        d().mi_nonStrikerRuns = c.ends.nonStriker;
        d().mf_ballDistance = 10.0f;
        d().mvo_frame = 500;
        g_holdUntilFrame = 500;
        match->moveFielders();
        ASSERT_EQ(1, g_ballThrown);
        EXPECT_EQ(c.target, g_throwTarget);
        g_ballThrown = 0;
    }
}

} // namespace
