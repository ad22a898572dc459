// The ball in play: its globals, the services its parts share and the frame
// loop after the stroke. The parts the loop drives each frame are beside it:
// the fielders' chase, catches and throws (ball_in_play_fielders.cpp), the
// batsmen's running between the wickets (ball_in_play_running.cpp) and,
// unwatched, the frames of steady motion passed together
// (ball_in_play_quiet.cpp). The ball's own motion with its keeper takes,
// throws at the stumps, run-outs and boundaries is in run_outs.cpp.

#include "match/delivery/ball_in_play.h"
#include "match/match_types.h"

#include <algorithm>

#include "data/tables.h"
#include "match/delivery/ball_in_play_internal.h"
#include "match/delivery/geometry.h"
#include "match/delivery/match_view.h"
#include "match/delivery/view_events.h"
#include "match/match.h"
#include "people/player.h"
#include "platform/log.h"
#include "platform/random.h"

int32_t g_returnFrame = 0;
int32_t g_chaserIndex = -1;
uint8_t g_ballThrown = 0;
int32_t g_throwTarget = 0;
int32_t g_throwerIndex = -1;
float g_throwStartX = -1.0f;
float g_throwStartY = -1.0f;
float g_throwTargetX = 0.0f;
float g_throwTargetY = 0.0f;
float g_throwSpeed = 0.0f;
float g_throwHeight = 0.0f;
int32_t g_throwStep = 0;
int32_t g_throwSteps = 0;
int32_t g_holdUntilFrame = -1;
uint8_t g_runOutStopsRuns = 0;
uint8_t g_ballDead = 0;
uint8_t g_caughtFlag = 0;
int32_t g_catcherPlayer = 0;
uint8_t g_sixFlag = 0;
uint8_t g_bigHitFlag = 0;
uint8_t g_crowdCue = 0;
int32_t g_pass140Frame = -1;
CInterception g_interception;
uint8_t g_directHitStrikerEnd = 0;
uint8_t g_directHitBowlerEnd = 0;
int32_t g_directHitStrikerFrame = 0;
int32_t g_directHitBowlerFrame = 0;
int32_t g_runOutMargin = 0;
int32_t g_strikerRestFrames = 0;
bool g_passQuietFrames = true;
bool g_passWaitingFrames = true;
int32_t g_nonStrikerRestFrames = 0;
int32_t g_runCallDrawnFrame = -1;
int32_t g_runReckonedFrame = -1;
float g_runReckoned = 0.0f;

namespace {

const char* const kBigHitLines[5] = {
    "Wow! Massive shot, that's going all the way!....",
    "Wow! He's smashed that out of the ground!!!....",
    "Incredible shot, that's gone a mile!....",
    "Awesome power! That's out the ground....",
    "Wow! Massive shot, that's huge!!!!....",
};

} // namespace

void resetBallInPlayGlobals()
{
    g_returnFrame = 0;
    g_chaserIndex = -1;
    g_ballThrown = 0;
    g_throwTarget = 0;
    g_throwerIndex = -1;
    g_throwStartX = -1.0f;
    g_throwStartY = -1.0f;
    g_throwTargetX = 0.0f;
    g_throwTargetY = 0.0f;
    g_throwSpeed = 0.0f;
    g_throwHeight = 0.0f;
    g_throwStep = 0;
    g_throwSteps = 0;
    g_holdUntilFrame = -1;
    g_runOutStopsRuns = 0;
    g_ballDead = 0;
    g_caughtFlag = 0;
    g_sixFlag = 0;
    g_bigHitFlag = 0;
    g_crowdCue = 0;
    g_pass140Frame = -1;
    g_interception = CInterception();
    g_directHitStrikerEnd = 0;
    g_directHitBowlerEnd = 0;
    g_directHitStrikerFrame = 0;
    g_directHitBowlerFrame = 0;
    g_runOutMargin = 0;
    g_runCallDrawnFrame = -1;
    g_runReckonedFrame = -1;
}

void addViewCue(int32_t kind, int32_t fromFrame, int32_t toFrame, int32_t value)
{
    if (isCurrentMatchViewed())
        addMatchViewEvent(kind, -1, -1, -1, -1, fromFrame, toFrame, value);
}

bool wicketThisBall(const CMatch& m)
{
    switch (m.mc_delivery.mi_playOutcome) {
    case kOutcomeBowled:
    case kOutcomeLbw:
    case kOutcomeStumped:
    case kOutcomeCaught:
    case kOutcomeStrikerRunOut:
    case kOutcomeNonStrikerRunOut:
        return true;
    default:
        return m.mb_viewed && g_matchViewEvents.mb_wicketMarker;
    }
}

int32_t framesForRun(float runSpeed)
{
    constexpr int32_t kNever = 1000000;
    if (!(runSpeed > 0.0f))
        return kNever;
    const float frames = 53.0f / runSpeed;
    return frames < static_cast<float>(kNever) ? static_cast<int32_t>(frames) : kNever;
}

const char* figureName(int32_t figure)
{
    if (figure < 0 || figure >= kGroundFigureCount || g_playerCount <= 0)
        return "";
    return getPlayer(checkPlayerNumber(g_groundFigures[figure].mi_player)).ms_surname;
}

// ---------------------------------------------------------------------------
// The frame loop

void CMatch::runBallInPlay()
{
    CDeliveryState& d = mc_delivery;
    const bool viewed = mb_viewed != 0;

    // Set-up. The frame counter carries on from the delivery.
    resetBallInPlayGlobals();
    d.mi_lastRunFrame = 0;
    d.mi_deliveryPhase = 1;
    d.mf_strikerRunPos = 0.0f;
    d.mf_nonStrikerRunPos = 53.0f;
    d.mb_strikerToBowlerEnd = 1;
    d.mb_nonStrikerToStrikerEnd = 1;
    d.mi_strikerRuns = 0;
    d.mi_nonStrikerRuns = 0;
    d.mb_strikerRunning = 0;
    d.mb_nonStrikerRunning = 0;
    d.mb_noMoreRuns = 0;
    d.mb_ballStopped = 0;
    d.mb_ballBounced = 0;
    d.mb_chaseStarted = 0;
    d.mb_throwToStrikerEnd = 0;
    d.mb_loopDone = 0;
    d.mi_loopFrames = 0;
    d.mf_runSpeed = initialRunSpeed(*this);

    CGroundFigure& ball = g_groundFigures[kFigureBall];
    ball.mf_x = g_ballLineX;
    ball.mf_y = g_ballLineY;
    d.mf_ballDistance = 0.0f;
    d.mi_followThroughFrames = (d.mi_bowlerType >= 5 && d.mi_bowlerType <= 7) ? 80 : 50;

    const bool outAtTheBat = d.mi_playOutcome == kOutcomeBowled || d.mi_playOutcome == kOutcomeLbw;
    if (g_carryDistance > 280.0f && d.mf_shotHeight > 50.0f) {
        g_bigHitFlag = 1;
        if (randomDraw(8) < 3)
            d.mb_noMoreRuns = 1;
        else
            d.mf_runSpeed = 0.05f;
        if (!outAtTheBat) {
            const int32_t frame = d.mi_arrivalFrame + 100;
            addMatchViewText(kBigHitLines[randomDraw(5)], frame, frame, kTextCommentary);
        }
    }

    if (!viewed) {
        d.mvo_frame = d.mi_arrivalFrame - 2;
        d.mi_deliveryPhase = 3;
        // Where the frames skipped would have left the bowler: as far on his
        // follow-through as they go (slower bowlers finish it before the
        // ball reaches the striker).
        followThrough(d, g_groundFigures[kFigureBowler],
                      std::min(d.mvo_frame - 1, d.mi_releaseFrame + d.mi_followThroughFrames));
    }

    // The loop.
    const int32_t frameLimit = viewed ? kViewedFrameLimit : kUnviewedFrameLimit;
    int32_t passes = 0;

    // Unwatched, the frames before the one in which the ball reaches the
    // striker move only the ball on its way and the bowler on his
    // follow-through while nobody else is on the move or has the ball: the
    // rest of those frames has nothing to do.
    if (!viewed && d.mi_endFrame == -1 && !d.mb_noMoreRuns) {
        bool still = true;
        for (int32_t k = kFigureStriker; k < kFigureBowlerUmpire; ++k)
            still = still && !isStepping(g_groundFigures[k]) && !holdsBallOrCelebrates(g_groundFigures[k]);
        while (still && d.mvo_frame < d.mi_arrivalFrame && d.mvo_frame <= frameLimit) {
            followThrough(d, g_groundFigures[kFigureBowler], d.mvo_frame);
            moveBall();
            d.mvo_frame += 1;
            d.mi_loopFrames += 1;
            ++passes;
        }
    }
    while (!d.mb_loopDone) {
        if ((d.mi_strikerRuns > 3 && d.mi_nonStrikerRuns > 3) || d.mvo_frame > frameLimit ||
            (d.mi_endFrame != -1 && d.mvo_frame > d.mi_endFrame))
            d.mb_loopDone = 1;

        moveFielders();
        moveBall();
        runBetweenWickets();
        advanceDeliveryPhase();
        if (viewed)
            addCrowdCues();

        if (g_pass140Frame == -1 && d.mf_ballDistance > 140.0f)
            g_pass140Frame = d.mvo_frame;
        // Unwatched, the loop ends once the batsmen have done running and the
        // ball cannot reach the rope, unless it is still in the air: a
        // fielder may yet catch it, as he would in the watched match.
        if (!viewed && d.mb_noMoreRuns && !d.mb_strikerRunning && !d.mb_nonStrikerRunning &&
            d.mf_shotPower < 230.0f && !ballStillInTheAir(d))
            d.mb_loopDone = 1;
        // Unwatched, a dead ball ends the loop: once the ball is stopped with
        // nobody running no run can start, the ball goes no further and a
        // throw runs nobody out, so the hold, the throw and the tail that
        // the animation would show settle nothing. A ball put down and still
        // in the air may yet be caught by another fielder: it plays on.
        if (!viewed && d.mb_ballStopped && !d.mb_strikerRunning && !d.mb_nonStrikerRunning &&
            !ballStillInTheAir(d))
            d.mb_loopDone = 1;

        if (viewed)
            recordFigureTracks(*this);
        d.mvo_frame += 1;
        d.mi_loopFrames += 1;

        if (++passes >= kMaxBallInPlayPasses && !d.mb_loopDone) {
            logMessage("Ball in play of match %d stopped after %d frames at frame %d", mi_id, passes, d.mvo_frame);
            d.mb_loopDone = 1;
        }
        if (!viewed && g_passQuietFrames)
            passes += passQuietFrames(*this, frameLimit, kMaxBallInPlayPasses - passes);
    }

    // After the loop.
    if (g_matchViewEvents.mvo_events.empty())
        d.mi_endFrame = 0;
    if (g_bigHitFlag && g_pass140Frame == -1)
        g_pass140Frame = d.mi_arrivalFrame + 50;
    settleBallRuns(*this);
    if (d.mi_runsCompleted > 0)
        addViewCue(211, d.mi_lastRunFrame, d.mi_lastRunFrame);
}

void CMatch::advanceDeliveryPhase()
{
    CDeliveryState& d = mc_delivery;
    if (d.mi_deliveryPhase == 1 && d.mvo_frame >= d.mi_runUpFrame)
        d.mi_deliveryPhase = 2;
    else if (d.mi_deliveryPhase == 2 && d.mvo_frame >= d.mi_releaseFrame)
        d.mi_deliveryPhase = 3;
    else if (d.mi_deliveryPhase == 3 && d.mvo_frame >= d.mi_arrivalFrame)
        d.mi_deliveryPhase = 4;
}

void CMatch::addCrowdCues()
{
    if (!mb_viewed)
        return;
    const CDeliveryState& d = mc_delivery;
    const int32_t now = d.mvo_frame;
    if (now == 1)
        addViewCue(154, now, now);
    if (g_crowdCue || now <= d.mi_arrivalFrame + 15)
        return;
    const bool running = d.mb_strikerRunning || d.mb_nonStrikerRunning;
    if ((d.mf_shotPower > 90.0f && running) || (g_bigHitFlag && now > d.mi_arrivalFrame + 140)) {
        g_crowdCue = 1;
        addViewCue(170, now, now);
        addViewCue(171, now + 30, now + 30);
    }
}
