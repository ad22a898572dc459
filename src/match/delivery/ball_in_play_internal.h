#pragma once
// What the parts of the ball in play share among themselves: the frame loop
// (ball_in_play.cpp), the running between the wickets
// (ball_in_play_running.cpp), the fielders with their catches and throws
// (ball_in_play_fielders.cpp) and the unwatched frames passed together
// (ball_in_play_quiet.cpp). Nothing outside them includes it.

#include <algorithm>
#include <cstdint>

#include "match/delivery/ball_in_play.h"
#include "match/delivery/delivery_state.h"
#include "match/delivery/match_view.h"

struct CMatch;

// Unwatched, a start of the running drawn while quiet frames were passed, and
// the reckoning drawn with it: the frame of each and the frames reckoned,
// for the loop's own frame to take as drawn.
extern int32_t g_runCallDrawnFrame;
extern int32_t g_runReckonedFrame;
extern float g_runReckoned;

inline bool holdsBallOrCelebrates(const CGroundFigure& f)
{
    return f.mi_state == kFigureHoldingBall || f.mi_state == kFigureCelebrating;
}

// A struck ball still in the air, not yet come down (one put down by a
// fielder included): a fielder may yet catch it, though the batsmen have
// finished running.
inline bool ballStillInTheAir(const CDeliveryState& d)
{
    return g_groundFigures[kFigureBall].mf_height > 0.0f && !d.mb_ballBounced;
}

// A figure on a walk or a run with steps still to take.
inline bool isStepping(const CGroundFigure& f)
{
    return (f.mi_state == kFigureMovingToTarget || f.mi_state == kFigureWalking) && f.mi_step < f.mi_stepCount;
}

// A walking or running figure's place after the steps it has taken.
inline void placeAtStep(CGroundFigure& f)
{
    const float share = static_cast<float>(f.mi_step) / static_cast<float>(std::max(f.mi_stepCount, 1));
    f.mf_x = f.mf_startX + (f.mf_targetX - f.mf_startX) * share;
    f.mf_y = f.mf_startY + (f.mf_targetY - f.mf_startY) * share;
}

// The bowler on his follow-through in a frame after the release.
inline void followThrough(const CDeliveryState& d, CGroundFigure& bowler, int32_t now)
{
    const int32_t elapsed = now - d.mi_releaseFrame;
    const int32_t span = std::max(d.mi_followThroughFrames, 1);
    if (elapsed >= 0 && elapsed <= span) {
        const float share = static_cast<float>(elapsed) / static_cast<float>(span);
        bowler.mf_x = d.mf_releaseX + (d.mf_followThroughX - d.mf_releaseX) * share;
        bowler.mf_y = d.mf_releaseY + (d.mf_followThroughY - d.mf_releaseY) * share;
    }
}

// ---------------------------------------------------------------------------
// The running (ball_in_play_running.cpp)

// The batsmen's running speed for the ball.
float initialRunSpeed(const CMatch& m);

// The frames the batsmen reckon a run takes before they look at the field:
// the running time, less a cut the striker's aggression may win on a draw
// (a draw of outcomes that wins on one value).
struct RunReckoning {
    float frames = 0.0f;    // without the cut
    int32_t outcomes = 0;   // 0: no cut to draw for
    int32_t wins = 0;
    float cut = 0.0f;
};

RunReckoning runReckoning(const CMatch& m);

// Whether the close field or the line leaves no time for a run with the
// ball this far out: a ball straight back (155 to 205 degrees) short of 70,
// a fielder at place 34 or 31 with the ball short of 67, or one at place 22
// with the ball between 280 and 360 degrees and short of 60.
bool closeFieldRulesOutRun(float direction, float travelled);

// The batsmen's wait before they may call a run, in frames after the ball
// reaches the striker, and the spread of the drawn part of it (0 when they
// set off at once).
void runCallTiming(const CMatch& m, int32_t& delay, int32_t& spread);

// ---------------------------------------------------------------------------
// The unwatched frames passed together (ball_in_play_quiet.cpp)

// Unwatched, the frames of a run in progress (or of a ball rolling on with
// the running over) in which nothing can happen but steady motion are passed
// together instead of one by one: the figures' walks and runs, the ball's
// roll or flight and the batsmen's running go on exactly as the frames would
// take them, and the frame that holds the next event (a batsman home, the
// ball stopping, a fielder within reach of the ball, the ball near the rope,
// the keeper setting off, a start that may give a run, the frame limit) is
// left to the loop. Returns the frames passed.
int32_t passQuietFrames(CMatch& m, int32_t frameLimit, int32_t passesLeft);

// Whether the field rules a run out in a quiet frame, as decideRun finds it
// in the loop's own frame, the ball at distance and the figures on the move
// at their next step (the all-out attack overrides it).
bool fieldRulesOutRun(CDeliveryState& d, float distance, bool ballMoving);

// The catches (ball_in_play_fielders.cpp). The catching value of figure k
// for a ball that has travelled that far, at most 100; the divisor of the
// catch draw by the match type and the overs; a catch chance of figure k at
// his first contact with the ball in the air, or after running to it.
float catchingValue(int32_t figure, float travelled);
int32_t catchDivisor(const CMatch& m);
void catchChance(CMatch& m, int32_t k, bool firstContact);
