#pragma once
// Services of the ball in play shared by its parts: the frame loop
// (ball_in_play.cpp) with the fielders (ball_in_play_fielders.cpp), the
// running (ball_in_play_running.cpp) and the unwatched frames passed together
// (ball_in_play_quiet.cpp), and the ball's motion with its keeper takes,
// throws, run-outs and boundaries (run_outs.cpp). The CMatch members of the
// loop are declared in match/match.h.

#include <cstdint>

#include "match/delivery/delivery_state.h"

struct CBearing;

struct CMatch;
struct CGroundFigure;

// The longest a ball in play may run, in passes of its loop: well beyond the
// frame limits of the loop itself, so that only a fault can reach it.
constexpr int32_t kMaxBallInPlayPasses = 5000;

// Frame limits of the loop.
constexpr int32_t kViewedFrameLimit = 2200;
constexpr int32_t kUnviewedFrameLimit = 1600;

// Unwatched, frames of steady motion are passed together rather than one by
// one, to the same end (on by default; tests turn it off to compare).
extern bool g_passQuietFrames;
// Among them the frames in which the batsmen wait to start, which take one
// draw for the whole wait (on by default; tests turn it off to compare the
// other passes with stepping, which they match exactly).
extern bool g_passWaitingFrames;

// Match type groups.

// Clears the globals of the ball in play for a new ball; the most recent
// catcher and the batsmen's rest counters are kept.
void resetBallInPlayGlobals();

// Solves the meeting of a fielder and the struck ball on the record: its
// state, and for a meeting (state 3) the time and the meeting point.
void computeInterception(CInterception& rec);

// Appends a movement or sound cue without a position when the match being
// simulated is the viewed one.
void addViewCue(int32_t kind, int32_t fromFrame, int32_t toFrame, int32_t value = 0);

// True when a wicket has fallen to this ball (bowled, lbw, stumped, caught or
// run out), or the watched ball's wicket marker is set.
bool wicketThisBall(const CMatch& m);

// The frames one run takes at a run speed; a speed of 0 or less can never
// complete a run.
int32_t framesForRun(float runSpeed);

// The thrown ball has reached its target: the run-out decision, once per
// ball (it sets the end frame). Only a direct hit at the stumps can run a
// batsman out.
void decideRunOut(CMatch& m);

// The runs of the ball after the loop: the runs both batsmen completed, then
// the boundary and catch corrections.
void settleBallRuns(CMatch& m);

// The struck ball's position and height for its distance, as each frame of
// its flight or roll leaves them.
void placeStruckBall(const CDeliveryState& d, CGroundFigure& ball);
// The struck ball's bearing, the same in every frame of a ball.
const CBearing& struckBallBearing(const CDeliveryState& d);

// The surname of a player of the ground view (player index checked).
const char* figureName(int32_t figure);
