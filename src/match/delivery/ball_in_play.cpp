// The ball in play: the frame loop after the stroke, the fielders' chase,
// interceptions, catches and throws, and the batsmen's running between the
// wickets. The ball's own motion with its keeper takes, throws at the
// stumps, run-outs and boundaries is in run_outs.cpp.

#include "match/delivery/ball_in_play.h"
#include "match/match_types.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/tables.h"
#include "match/delivery/apply_result.h"
#include "match/delivery/geometry.h"
#include "match/delivery/match_view.h"
#include "match/delivery/view_events.h"
#include "match/display.h"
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

bool isDefensiveShot(int32_t shot)
{
    return shot == kShotForwardDefensive || shot == kShotBackFootDefensive;
}

bool isFielderFigure(int32_t k)
{
    return k >= kFigureBowler && k < kFigureBowlerUmpire;
}

bool holdsBallOrCelebrates(const CGroundFigure& f)
{
    return f.mi_state == kFigureHoldingBall || f.mi_state == kFigureCelebrating;
}

// A struck ball still in the air, not yet come down (one put down by a
// fielder included): a fielder may yet catch it, though the batsmen have
// finished running.
bool ballStillInTheAir(const CDeliveryState& d)
{
    return g_groundFigures[kFigureBall].mf_height > 0.0f && !d.mb_ballBounced;
}

const char* const kBigHitLines[5] = {
    "Wow! Massive shot, that's going all the way!....",
    "Wow! He's smashed that out of the ground!!!....",
    "Incredible shot, that's gone a mile!....",
    "Awesome power! That's out the ground....",
    "Wow! Massive shot, that's huge!!!!....",
};

// The batsmen's call before a run: 141, 142 or 143.
constexpr int32_t kRunCallEvents[3] = {141, 142, 143};

// The current innings, with the index clamped as the engine clamps it.
const CInnings& inningsInPlay(const CMatch& m)
{
    int32_t c = m.mi_curInnings;
    if (c < 0 || c > 3)
        c = 0;
    return m.mc_innings[c];
}

// The striker's batting aggression against the current bowler, from his
// team-sheet entry; the delivery's own copy when a slot is out of range.
float strikerAggression(const CMatch& m)
{
    const CDeliveryState& d = m.mc_delivery;
    if (m.mi_striker < 0 || m.mi_striker > 10 || m.mi_bowler < 0 || m.mi_bowler > 10)
        return static_cast<float>(d.mi_battingAggression);
    const int32_t line = inningsInPlay(m).mi_battingOrder[m.mi_striker];
    if (line < 0 || line > 10)
        return static_cast<float>(d.mi_battingAggression);
    const CMatchSide& side = m.mi_battingTeam == m.mi_team1 ? m.mc_side1 : m.mc_side2;
    return side.mc_players[line].mf_opponentValue[m.mi_bowler];
}

// The batsmen's running speed for the ball.
float initialRunSpeed(const CMatch& m)
{
    const CDeliveryState& d = m.mc_delivery;
    const float a = strikerAggression(m);
    float speed = 0.17f;
    if (a <= 20.0f)
        speed = 0.19f;
    else if (a <= 40.0f)
        speed = 0.2f;
    else if (a <= 60.0f)
        speed = 0.21f;
    else if (a <= 80.0f)
        speed = 0.22f;
    else if (a <= 100.0f)
        speed = 0.23f;

    const int32_t overs = d.mi_overNumber;
    const float runRate = inningsInPlay(m).getRunRate();
    if (isOneDayType(m.mi_type)) {
        if (overs < 20)
            speed += 0.02f;
        else if (overs < 39)
            speed += 0.005f;
        else
            speed += 0.05f;
        if (overs > 10) {
            if (runRate < 3.8f)
                speed += 0.3f;
            else if (runRate < 4.4f)
                speed += 0.25f;
        }
    } else if (isTwentyOverType(m.mi_type)) {
        speed += 0.06f;
        if (overs >= 15)
            speed += 0.02f;
    } else if (isMultiDayType(m.mi_type)) {
        speed += 0.03f;
        if (runRate < 2.5f)
            speed += 0.2f;
        else if (runRate < 3.05f)
            speed += 0.1f;
    }
    if (d.mi_bowlerType == 5 || d.mi_bowlerType == 6)
        speed += 0.035f;

    const float gap = d.mf_bowlerSkill - d.mf_shotSkill;
    if (gap > 40.0f)
        speed -= 0.025f;
    else if (gap > 30.0f)
        speed -= 0.015f;
    else if (gap > 15.0f)
        speed -= 0.007f;
    else if (gap < -40.0f)
        speed += 0.035f;
    else if (gap < -30.0f)
        speed += 0.023f;
    else if (gap < -15.0f)
        speed += 0.005f;
    return std::max(speed, 0.1f);
}

// The catching value of a fielder for a catch after the ball has travelled
// that far: the keeper's keeping catch, a fielder's near or far catching, a
// fifth of that and less for the bowler; at most 100.
float catchingValue(int32_t figure, float travelled)
{
    if (g_playerCount <= 0)
        return 0.0f;
    const CPlayer& p = getPlayer(checkPlayerNumber(g_groundFigures[figure].mi_player));
    float c = 0.0f;
    if (figure == kFigureKeeper) {
        c = static_cast<float>(p.mi_keepingCatching);
    } else {
        c = static_cast<float>(travelled < 85.0f ? p.mi_catchingNear : p.mi_catchingFar);
        if (figure == kFigureBowler)
            c *= 0.15f;
    }
    return std::min(c, 100.0f);
}

int32_t catchDivisor(const CMatch& m)
{
    const int32_t overs = m.mc_delivery.mi_overNumber;
    if (isOneDayType(m.mi_type))
        return overs < 31 ? 140 : 130;
    if (isTwentyOverType(m.mi_type))
        return overs >= 12 ? 110 : 125;
    return 150;
}

// A figure on a walk or a run with steps still to take.
bool isStepping(const CGroundFigure& f)
{
    return (f.mi_state == kFigureMovingToTarget || f.mi_state == kFigureWalking) && f.mi_step < f.mi_stepCount;
}

// A walking or running figure's place after the steps it has taken.
void placeAtStep(CGroundFigure& f)
{
    const float share = static_cast<float>(f.mi_step) / static_cast<float>(std::max(f.mi_stepCount, 1));
    f.mf_x = f.mf_startX + (f.mf_targetX - f.mf_startX) * share;
    f.mf_y = f.mf_startY + (f.mf_targetY - f.mf_startY) * share;
}

// The bowler on his follow-through in a frame after the release.
void followThrough(const CDeliveryState& d, CGroundFigure& bowler, int32_t now)
{
    const int32_t elapsed = now - d.mi_releaseFrame;
    const int32_t span = std::max(d.mi_followThroughFrames, 1);
    if (elapsed >= 0 && elapsed <= span) {
        const float share = static_cast<float>(elapsed) / static_cast<float>(span);
        bowler.mf_x = d.mf_releaseX + (d.mf_followThroughX - d.mf_releaseX) * share;
        bowler.mf_y = d.mf_releaseY + (d.mf_followThroughY - d.mf_releaseY) * share;
    }
}

// Places a figure on a straight walk or run from where it stands.
void sendFigure(CGroundFigure& f, int32_t state, float targetX, float targetY, int32_t steps)
{
    f.mi_state = state;
    f.mf_startX = f.mf_x;
    f.mf_startY = f.mf_y;
    f.mf_targetX = targetX;
    f.mf_targetY = targetY;
    f.mi_step = 0;
    f.mi_stepCount = steps > 0 ? steps : 1;
}

// The length of a step (dx, dy); the margins it is used with allow for its
// rounding.
float planeDistance(float dx, float dy)
{
    return std::sqrt(dx * dx + dy * dy);
}

// The frames the batsmen reckon a run takes before they look at the field:
// the running time, less a cut the striker's aggression may win on a draw
// (a draw of outcomes that wins on one value).
struct RunReckoning {
    float frames = 0.0f;    // without the cut
    int32_t outcomes = 0;   // 0: no cut to draw for
    int32_t wins = 0;
    float cut = 0.0f;
};

RunReckoning runReckoning(const CMatch& m)
{
    const CDeliveryState& d = m.mc_delivery;
    RunReckoning r;
    r.frames = static_cast<float>(framesForRun(d.mf_runSpeed));
    const int32_t overs = d.mi_overNumber;
    if (isOneDayType(m.mi_type)) {
        if (overs >= 40)
            r.frames -= 5.0f;
        if (overs >= 46)
            r.frames -= 12.0f;
    }

    const float a = strikerAggression(m);
    auto cut = [&](int32_t outcomes, int32_t wins, float frames) {
        r.outcomes = outcomes;
        r.wins = wins;
        r.cut = frames;
    };
    auto below70 = [&]() {
        if (a < 40.0f)
            cut(10, 3, 13.0f);
        else
            cut(5, 3, 13.0f);
    };
    if (isTwentyOverType(m.mi_type)) {
        if (a >= 90.0f)
            cut(3, 2, 28.0f);
        else if (a >= 70.0f)
            cut(4, 3, 22.0f);
        else
            below70();
    } else if (isOneDayType(m.mi_type)) {
        if (a >= 90.0f)
            cut(5, 3, 23.0f);
        else if (a >= 70.0f)
            cut(5, 3, 17.0f);
        else
            below70();
    } else if (isMultiDayType(m.mi_type)) {
        if (a < 75.0f)
            cut(14, 3, 15.0f);
        else
            cut(12, 3, 17.0f);
    }
    return r;
}

float reckonedRunFrames(const CMatch& m)
{
    const RunReckoning r = runReckoning(m);
    if (r.outcomes > 0 && randomDraw(r.outcomes) == r.wins)
        return r.frames - r.cut;
    return r.frames;
}

// The batsmen's wait before they may call a run, in frames after the ball
// reaches the striker, and the spread of the drawn part of it (0 when they
// set off at once).
void runCallTiming(const CMatch& m, int32_t& delay, int32_t& spread)
{
    delay = 24;
    if (isOneDayType(m.mi_type))
        delay = m.mc_delivery.mi_overNumber <= 43 ? 20 : (m.mc_delivery.mi_overNumber <= 47 ? 12 : 0);
    else if (isTwentyOverType(m.mi_type))
        delay = m.mc_delivery.mi_overNumber >= 15 ? 0 : 12;
    spread = 12;
    if (g_attackMode == 2)
        spread = 0;
    else if (g_attackMode == 1)
        spread = 2;
}

// The frames of steady motion before its next event falls due, as the
// share of what is left to a frame's step: a batsman running home, the ball
// at the end of its run, the keeper setting off once the ball is past 50
// (at once when it already is). The loops round it with margins of their
// own; a large number when nothing comes.
float framesToNextEvent(const CDeliveryState& d)
{
    float frames = 1.0e6f;
    auto upTo = [&frames](float room, float step) {
        if (step > 0.0f)
            frames = std::min(frames, room / step);
    };
    if (d.mb_strikerRunning)
        upTo(d.mb_strikerToBowlerEnd ? 53.0f - d.mf_strikerRunPos : d.mf_strikerRunPos, d.mf_runSpeed);
    if (d.mb_nonStrikerRunning)
        upTo(d.mb_nonStrikerToStrikerEnd ? d.mf_nonStrikerRunPos : 53.0f - d.mf_nonStrikerRunPos, d.mf_runSpeed);
    if (!d.mb_ballStopped)
        upTo(d.mf_shotPower - d.mf_ballDistance, d.mf_ballSpeed);
    if (g_groundFigures[kFigureKeeper].mi_state == kFigureStanding) {
        if (d.mf_ballDistance > 50.0f)
            frames = 0.0f;
        else if (!d.mb_ballStopped)
            upTo(50.0f - d.mf_ballDistance, d.mf_ballSpeed);
    }
    return frames;
}

// Unwatched frames with no chance of a start: the running and the ball's roll
// added up frame by frame, as passQuietFrames's loop adds them, up to the
// frame of the next event or most frames, and what those frames leave (the
// figures' steps, the return frame, the bounce, the rest counters) set at
// once. A fielder holding the ball holds it up to the frame he throws, and
// has the last word on the return frame. The movers are the figures on the
// move in the frame's order; moved marks those that stepped. Batsmen still
// waiting to start (resting false) are not resting. Returns the frames
// passed.
int32_t passSteadyFrames(CMatch& m, int32_t most, bool held, const int32_t* movers, int32_t moverCount, bool* moved,
                         bool resting = true)
{
    CDeliveryState& d = m.mc_delivery;
    const int32_t first = d.mvo_frame;
    // The holder sets the moment of his throw in the first frame he holds.
    const int32_t throwFrame = g_holdUntilFrame >= 0 ? g_holdUntilFrame : first + 95;
    if (held)
        most = std::min(most, throwFrame - first);
    const bool striking = d.mb_strikerRunning != 0;
    const bool backing = d.mb_nonStrikerRunning != 0;
    const bool ballMoving = !d.mb_ballStopped;
    const bool keeperWaits = g_groundFigures[kFigureKeeper].mi_state == kFigureStanding;
    const float runSpeed = d.mf_runSpeed;
    const float ballStep = d.mf_ballSpeed;
    float strikerPos = d.mf_strikerRunPos;
    float nonStrikerPos = d.mf_nonStrikerRunPos;
    float distance = d.mf_ballDistance;
    int32_t lastShort = -1;   // the last frame with the ball short of 50
    int32_t first140 = -1;    // the first frame with the ball past 140
    int32_t n = 0;
    // The frames two or more short of the next event are summed without the
    // tests (a difference is the sum with the step's negative, to the bit);
    // a ball that does not roll outwards is left to the tests.
    int32_t plain = std::min(most, static_cast<int32_t>(framesToNextEvent(d)) - 2);
    if (ballMoving && !(ballStep > 0.0f))
        plain = 0;
    const float strikerStep = striking ? (d.mb_strikerToBowlerEnd ? runSpeed : -runSpeed) : 0.0f;
    const float nonStrikerStep = backing ? (d.mb_nonStrikerToStrikerEnd ? -runSpeed : runSpeed) : 0.0f;
    for (; n < plain; ++n) {
        if (striking)
            strikerPos += strikerStep;
        if (backing)
            nonStrikerPos += nonStrikerStep;
        if (ballMoving) {
            distance += ballStep;
            if (distance < 50.0f)
                lastShort = n;
        }
        if (first140 < 0 && distance > 140.0f)
            first140 = n;
    }
    while (n < most) {
        if (keeperWaits && distance > 50.0f)
            break;
        float s = strikerPos;
        float ns = nonStrikerPos;
        float dist = distance;
        if (striking) {
            if (d.mb_strikerToBowlerEnd) {
                s += runSpeed;
                if (s >= 53.0f)
                    break;
            } else {
                s -= runSpeed;
                if (s <= 0.0f)
                    break;
            }
        }
        if (backing) {
            if (d.mb_nonStrikerToStrikerEnd) {
                ns -= runSpeed;
                if (ns <= 0.0f)
                    break;
            } else {
                ns += runSpeed;
                if (ns >= 53.0f)
                    break;
            }
        }
        if (ballMoving) {
            dist += ballStep;
            if (dist > d.mf_shotPower)
                break;
            if (dist < 50.0f)
                lastShort = n;
        }
        if (first140 < 0 && dist > 140.0f)
            first140 = n;
        strikerPos = s;
        nonStrikerPos = ns;
        distance = dist;
        ++n;
    }
    if (n == 0)
        return 0;

    // The return frame the last frame leaves. A figure stepping sets the
    // same one in every frame it steps, the last figure in the frame's order
    // having the last word; the ball has it after the figures.
    int32_t returnFrame = g_returnFrame;
    int32_t setAt = -1;
    for (int32_t i = 0; i < moverCount; ++i) {
        CGroundFigure& f = g_groundFigures[movers[i]];
        const int32_t left = f.mi_stepCount - f.mi_step;
        const int32_t taken = std::min(n, left);
        if (taken <= 0)
            continue;
        f.mi_step += taken;
        moved[movers[i]] = true;
        if (taken - 1 >= setAt) {
            setAt = taken - 1;
            returnFrame = first + left - 1;
        }
    }
    if (ballMoving) {
        // The ball only goes further out: its estimate, once it holds,
        // holds to the last frame, and being short of 50 holds from the first.
        const int32_t last = n - 1;
        const bool straight = d.mf_shotDirection >= 165.0f && d.mf_shotDirection <= 195.0f;
        if (!d.mb_chaseStarted && distance > 20.0f) {
            returnFrame = first + last + static_cast<int32_t>(distance / 1.8f) + static_cast<int32_t>(distance);
            if (straight && lastShort == last)
                returnFrame = first + last;
        } else if (straight && lastShort >= 0 && lastShort >= setAt) {
            returnFrame = first + lastShort;
        }
        d.mf_ballDistance = distance;
        const float carry = g_carryDistance > 0.0f ? g_carryDistance : 0.5f;
        if (d.mf_shotHeight == 0.0f || !(distance < carry))
            d.mb_ballBounced = 1;
    }
    if (held) {
        g_holdUntilFrame = throwFrame;
        returnFrame = first + n - 1;
    }
    g_returnFrame = returnFrame;
    d.mf_strikerRunPos = strikerPos;
    d.mf_nonStrikerRunPos = nonStrikerPos;
    if (resting) {
        g_strikerRestFrames += n;
        g_nonStrikerRestFrames += n;
    }
    if (g_pass140Frame == -1 && first140 >= 0)
        g_pass140Frame = first + first140;
    d.mvo_frame += n;
    d.mi_loopFrames += n;
    return n;
}

// Whether the field rules a run out in a quiet frame, as decideRun finds it
// in the loop's own frame (the all-out attack overrides it):
// a fielder placed close in with the ball short, a straight ball short, or a
// figure by the ball where the frame's steps and roll leave them. The figures
// on the move are placed at their next step, the ball at distance.
bool fieldRulesOutRun(CDeliveryState& d, float distance, bool ballMoving)
{
    const float direction = d.mf_shotDirection;
    if (direction >= 155.0f && direction <= 205.0f && distance < 70.0f)
        return true;
    for (int32_t k = kFigureFirstFielder; k < kFigureBowlerUmpire; ++k) {
        const int32_t place = g_groundFigures[k].mi_place;
        if ((place == 34 || place == 31) && distance < 67.0f)
            return true;
        if (place == 22 && direction >= 280.0f && direction <= 360.0f && distance < 60.0f)
            return true;
    }
    CGroundFigure ball = g_groundFigures[kFigureBall];
    if (ballMoving) {
        const float was = d.mf_ballDistance;
        d.mf_ballDistance = distance;
        placeStruckBall(d, ball);
        d.mf_ballDistance = was;
    }
    auto placed = [](const CGroundFigure& f, float& x, float& y) {
        if (isStepping(f)) {
            CGroundFigure next = f;
            next.mi_step += 1;
            placeAtStep(next);
            x = next.mf_x;
            y = next.mf_y;
        } else {
            x = f.mf_x;
            y = f.mf_y;
        }
    };
    float x = 0.0f;
    float y = 0.0f;
    for (int32_t k = kFigureKeeper; k < kFigureBowlerUmpire; ++k) {
        placed(g_groundFigures[k], x, y);
        if (std::fabs(x - ball.mf_x) <= 15.0f && std::fabs(y - ball.mf_y) <= 15.0f)
            return true;
    }
    placed(g_groundFigures[kFigureBowler], x, y);
    return y >= 230.0f && y <= 307.0f && std::fabs(x - ball.mf_x) <= 10.0f && y - ball.mf_y < 80.0f;
}

// Half the side of the square around the ball in which a fielder may touch
// it (4), with a margin for the rounding of the stepped places.
constexpr float kReachBox = 4.25f;

// The struck ball as the frames to come find it: the next frame where the
// last one left it, the frames after on its line, which it follows by a
// frame's step. Just after the stroke the two differ (the ball is where the
// delivery arrived).
struct BallCourse {
    float x = 0.0f;       // where the next frame finds it
    float y = 0.0f;
    float lineX = 0.0f;   // where its line puts it now
    float lineY = 0.0f;
    float stepX = 0.0f;   // a frame's roll
    float stepY = 0.0f;
    float speed = 0.0f;   // the sum of the step's sizes
    float lineReach = 0.0f;   // the step's length times the box's half diagonal

    bool offLine() const { return x != lineX || y != lineY; }
};

// The first frame, counting the next one as 1, in which a figure could
// touch the ball as moveFielders looks for it: stand within 4 of it either
// way, the figure taking its step before the ball moves in each frame, from
// the frame from on, the ball at (ballX, ballY) now and going on along its
// course. The figure walks its straight line to the end of its steps and
// stands there. Rounding of the stepped places is covered by a margin of a
// quarter. Returns limit when the figure cannot reach the ball before.
// Taken into the loops that ask it, as it is asked for every figure in
// every frame that may pass.
[[gnu::always_inline]] inline float firstReachFrame(const CGroundFigure& f, float ballX, float ballY,
                                                    const BallCourse& c, float from, float limit)
{
    constexpr float kBox = kReachBox;
    if (!(from < limit))
        return limit;
    // The frames of [lo, hi] in which x + j * wx and y + j * wy both stay
    // within the box; the first of them, or limit.
    auto firstIn = [limit](float x, float y, float wx, float wy, float lo, float hi) {
        // One axis; false when its gap never closes to the box.
        auto axis = [&lo, &hi](float p, float w) {
            if (!(std::fabs(p) < kBox) && !(p * w < 0.0f))
                return false;
            if (w != 0.0f) {
                float a = (-kBox - p) / w;
                float b = (kBox - p) / w;
                if (a > b)
                    std::swap(a, b);
                lo = std::max(lo, a);
                hi = std::min(hi, b);
            }
            return true;
        };
        if (!axis(x, wx) || !axis(y, wy) || !(lo <= hi))
            return limit;
        return std::min(limit, std::floor(lo));
    };
    // The figure in frame j against the ball as the frame before left it.
    const float dx = f.mf_x - ballX + c.stepX;
    const float dy = f.mf_y - ballY + c.stepY;
    if (!isStepping(f)) {
        // Further off the ball's line than the box's corners: never.
        if (std::fabs(dx * c.stepY - dy * c.stepX) > c.lineReach)
            return limit;
        return std::max(firstIn(dx, dy, -c.stepX, -c.stepY, from, limit), from);
    }

    // Nothing to work out when the gap cannot close within the limit: it
    // closes by at most the figure's step and the ball's a frame.
    const float steps = static_cast<float>(std::max(f.mi_stepCount, 1));
    const float spanX = f.mf_targetX - f.mf_startX;
    const float spanY = f.mf_targetY - f.mf_startY;
    const float gap = std::max(std::fabs(dx), std::fabs(dy)) - kBox - c.speed;
    if (gap > 0.0f && gap * steps >= (std::fabs(spanX) + std::fabs(spanY) + c.speed * steps) * limit)
        return limit;
    const float stepX = spanX / steps;
    const float stepY = spanY / steps;
    const int32_t left = f.mi_stepCount - f.mi_step;
    float first = limit;
    if (static_cast<float>(left) >= from)
        first = firstIn(dx, dy, stepX - c.stepX, stepY - c.stepY, from, static_cast<float>(left));
    if (first < limit)
        return std::max(first, from);
    // Standing at the end of the steps.
    const float sx = dx + static_cast<float>(left) * stepX;
    const float sy = dy + static_cast<float>(left) * stepY;
    first = firstIn(sx, sy, -c.stepX, -c.stepY, std::max(static_cast<float>(left + 1), from), limit);
    return std::max(first, from);
}

// Whether a figure could touch the ball in the next frame, the ball where
// it is (kept out of the loops: it is asked only just after the stroke).
[[gnu::noinline]] bool touchesNextFrame(const CGroundFigure& f, const BallCourse& c)
{
    return firstReachFrame(f, c.x, c.y, c, 1.0f, 2.0f) < 2.0f;
}

// A figure's first frame within reach of the ball on its course, from the
// frame from on (the next frame always counts just after the stroke).
[[gnu::always_inline]] inline float reachOfFigure(const CGroundFigure& f, const BallCourse& c, float from,
                                                  float limit)
{
    if (c.offLine() && touchesNextFrame(f, c))
        return 1.0f;
    return firstReachFrame(f, c.lineX, c.lineY, c, from, limit);
}

// Unwatched, the frames of a run in progress (or of a ball rolling on with
// the running over) in which nothing can happen but steady motion are passed
// together instead of one by one: the figures' walks and runs, the ball's
// roll or flight and the batsmen's running go on exactly as the frames would
// take them, and the frame that holds the next event (a batsman home, the
// ball stopping, a fielder within reach of the ball, the ball near the rope,
// the keeper setting off, a start that may give a run, the frame limit) is
// left to the loop. Returns the frames passed.
int32_t passQuietFrames(CMatch& m, int32_t frameLimit, int32_t passesLeft)
{
    CDeliveryState& d = m.mc_delivery;
    const bool striking = d.mb_strikerRunning != 0;
    const bool backing = d.mb_nonStrikerRunning != 0;
    if (d.mb_loopDone || d.mi_deliveryPhase != 4 || d.mvo_frame <= d.mi_arrivalFrame || g_keeperTakeSet ||
        !g_ballHit || g_ballThrown || d.mi_endFrame != -1 || d.mi_playOutcome == kOutcomeCaught ||
        (d.mi_strikerRuns > 3 && d.mi_nonStrikerRuns > 3))
        return 0;
    const bool waiting = !striking && !backing && !d.mb_noMoreRuns;
    if (waiting && !g_passWaitingFrames)
        return 0;
    // With the running over, the ball at rest or short of the rope ends the
    // loop in its next frame, or is played frame by frame while it is still
    // in the air.
    if (!striking && !backing && d.mb_noMoreRuns && (d.mf_shotPower < 230.0f || d.mb_ballStopped))
        return 0;
    int32_t callDelay = 0;
    int32_t callSpread = 0;
    if (waiting)
        runCallTiming(m, callDelay, callSpread);
    const int32_t arrival = d.mi_arrivalFrame;

    // How many frames can pass with no fielder coming within reach of the
    // ball and the ball staying well inside the rope.
    CGroundFigure& ball = g_groundFigures[kFigureBall];
    const bool ballMoving = !d.mb_ballStopped;
    BallCourse course;
    course.x = course.lineX = ball.mf_x;
    course.y = course.lineY = ball.mf_y;
    if (ballMoving) {
        movePointAlong(struckBallBearing(d), 0.0f, 0.0f, d.mf_ballSpeed, course.stepX, course.stepY);
        CGroundFigure placed = ball;
        placeStruckBall(d, placed);
        course.lineX = placed.mf_x;
        course.lineY = placed.mf_y;
    }
    course.speed = std::fabs(course.stepX) + std::fabs(course.stepY);
    course.lineReach = 1.4143f * kReachBox * planeDistance(course.stepX, course.stepY);
    float horizon = static_cast<float>(std::min(frameLimit - d.mvo_frame + 1, passesLeft - 1));
    // No pass goes beyond the next event of the steady motion (a batsman
    // home, the ball at the end of its run, the keeper setting off, the
    // throw), so no figure need be followed further; frames to spare allow
    // for the rounding of the running sums.
    horizon = std::min(horizon, std::floor(framesToNextEvent(d)) + 3.0f);
    if (!ballMoving && g_holdUntilFrame >= d.mvo_frame)
        horizon = std::min(horizon, static_cast<float>(g_holdUntilFrame - d.mvo_frame) + 3.0f);
    // A ball in the air above a fielder's reach (5 high) cannot be touched
    // before it comes down to that height: frames before that are out of
    // anyone's reach. A length to spare covers the rounding.
    float aloft = 1.0f;
    if (ballMoving && d.mf_ballSpeed > 0.0f && d.mf_shotHeight > 5.0f && !d.mb_ballBounced) {
        const float carry = g_carryDistance > 0.0f ? g_carryDistance : 0.5f;
        const float rise = static_cast<float>(std::asin(5.0 / d.mf_shotHeight) / 3.14159265358979);
        const float up = carry * rise;
        const float down = carry * (1.0f - rise);
        if (d.mf_ballDistance > up + 1.0f && d.mf_ballDistance < down - 1.0f)
            aloft = std::max(1.0f, std::floor((down - 1.0f - d.mf_ballDistance) / d.mf_ballSpeed));
    }
    // The figure that last kept the frames from passing is tried first: it
    // most often keeps them again.
    static int32_t lastNear = -1;
    if (lastNear >= kFigureBowler && lastNear < kFigureBowlerUmpire) {
        const CGroundFigure& f = g_groundFigures[lastNear];
        if (!holdsBallOrCelebrates(f) && reachOfFigure(f, course, aloft, 2.0f) < 2.0f)
            return 0;
    }
    // A fielder holding the stopped ball while the batsmen run does nothing
    // but hold it until he throws; he is no mover and needs no reach test.
    // The ball at rest stays where the loop last found it inside the rope.
    int32_t holder = -1;
    for (int32_t k = kFigureBowler; k < kFigureBowlerUmpire; ++k) {
        const CGroundFigure& f = g_groundFigures[k];
        if (f.mi_state == kFigureHoldingBall && holder < 0 && !ballMoving && !waiting && g_chaserIndex == k) {
            holder = k;
            continue;
        }
        if (holdsBallOrCelebrates(f))
            return 0;
        const float reach = reachOfFigure(f, course, aloft, horizon);
        if (reach < horizon) {
            horizon = reach;
            if (horizon < 2.0f) {
                lastNear = k;
                return 0;
            }
        }
    }
    if (ballMoving) {
        const float room =
            kPlayingAreaRadius - 0.25f -
            planeDistance(course.lineX - kGroundCentreX, course.lineY - kGroundCentreY);
        if (!(room > 0.0f))
            return 0;
        const float roll = 1.05f * std::fabs(d.mf_ballSpeed);
        if (roll > 0.0f)
            horizon = std::min(horizon, room / roll);
    }
    const int32_t most = static_cast<int32_t>(horizon) - 1;
    if (most < 1)
        return 0;

    // The figures on the move, in the frame's order.
    int32_t movers[kGroundFigureCount];
    int32_t moverCount = 0;
    for (int32_t k = kFigureStriker; k < kFigureBowlerUmpire; ++k)
        if (isStepping(g_groundFigures[k]))
            movers[moverCount++] = k;
    bool moved[kGroundFigureCount] = {};

    const CGroundFigure& keeper = g_groundFigures[kFigureKeeper];
    const float carry = g_carryDistance > 0.0f ? g_carryDistance : 0.5f;
    const float direction = d.mf_shotDirection;
    // The reckoning is the same in every waiting frame; it is worked out at
    // the first frame that needs it.
    RunReckoning reckoning;
    bool reckoned = false;
    CChanceRun startRun;
    int32_t passed = 0;
    // With nobody waiting to start, the frames are passed in one go.
    const bool steady = !waiting && (!ballMoving || d.mf_ballSpeed > 0.0f);
    if (holder >= 0 && !steady)
        return 0;
    if (steady)
        passed = passSteadyFrames(m, most, holder >= 0, movers, moverCount, moved);
    // Waiting, the frames up to the first with a chance of a start draw
    // nothing and pass in one go; the frames with a chance are taken below.
    if (waiting && (!ballMoving || d.mf_ballSpeed > 0.0f)) {
        const int32_t lastUnlikely = arrival + (callSpread == 0 ? 0 : callDelay);
        const int32_t unlikely = std::min(most, lastUnlikely - d.mvo_frame + 1);
        if (unlikely > 0)
            passed = passSteadyFrames(m, unlikely, false, movers, moverCount, moved, false);
    }
    while (!steady && passed < most) {
        const int32_t now = d.mvo_frame;
        // The keeper sets off back to the stumps in this frame.
        if (keeper.mi_state == kFigureStanding && d.mf_ballDistance > 50.0f)
            break;
        // A batsman home in this frame.
        float strikerPos = d.mf_strikerRunPos;
        float nonStrikerPos = d.mf_nonStrikerRunPos;
        if (striking) {
            if (d.mb_strikerToBowlerEnd) {
                strikerPos += d.mf_runSpeed;
                if (strikerPos >= 53.0f)
                    break;
            } else {
                strikerPos -= d.mf_runSpeed;
                if (strikerPos <= 0.0f)
                    break;
            }
        }
        if (backing) {
            if (d.mb_nonStrikerToStrikerEnd) {
                nonStrikerPos -= d.mf_runSpeed;
                if (nonStrikerPos <= 0.0f)
                    break;
            } else {
                nonStrikerPos += d.mf_runSpeed;
                if (nonStrikerPos >= 53.0f)
                    break;
            }
        }
        // The ball stopping, or far enough out to need the rope's test.
        float distance = d.mf_ballDistance;
        if (ballMoving) {
            distance += d.mf_ballSpeed;
            if (distance > d.mf_shotPower)
                break;
        }
        // The batsmen's start and the run it may give. A frame's start
        // chance grows by a share of the spread a frame; a start gives a run
        // when the reckoning, cut or not, ends before the ball's return (the
        // field can only rule it out, in the loop's own frame). The frames
        // in which no run starts draw nothing: one draw for the whole wait
        // picks the frame of the first start that may give a run with the
        // chance the frame-by-frame draws give it, and that frame is left to
        // the loop with the start and the reckoning taken as drawn.
        if (waiting) {
            double startChance = 0.0;
            if (callSpread == 0) {
                startChance = now > arrival ? 1.0 : 0.0;
            } else {
                const int32_t waited = std::clamp(now - arrival - callDelay, 0, callSpread);
                startChance =
                    waited >= callSpread ? 1.0 : static_cast<double>(waited) / static_cast<double>(callSpread);
            }
            if (startChance > 0.0) {
                int32_t returnFrame = g_returnFrame;
                int32_t stepsLeft = 0;   // of the last figure with steps left
                for (int32_t i = 0; i < moverCount; ++i) {
                    const CGroundFigure& f = g_groundFigures[movers[i]];
                    if (f.mi_step < f.mi_stepCount) {
                        returnFrame = now + f.mi_stepCount - (f.mi_step + 1);
                        stepsLeft = f.mi_stepCount - f.mi_step;
                    }
                }
                const int32_t figuresReturn = returnFrame;
                if (ballMoving) {
                    if (!d.mb_chaseStarted && distance > 20.0f)
                        returnFrame = now + static_cast<int32_t>(distance / 1.8f) + static_cast<int32_t>(distance);
                    if (distance < 50.0f && direction >= 165.0f && direction <= 195.0f)
                        returnFrame = now;
                }
                // A start with the ball at rest or at the end of its run may
                // end the running: the loop's frame takes it with its draws.
                if (!(distance < d.mf_shotPower) || d.mb_ballStopped)
                    break;
                const bool edgeClose = d.mb_edged && distance < 100.0f && g_attackMode == 0;
                if (!edgeClose) {
                    if (!reckoned) {
                        reckoning = runReckoning(m);
                        reckoned = true;
                    }
                    auto inTime = [&](float t) {
                        float shortest = t;
                        if (g_attackMode == 2)
                            shortest = 10.0f;
                        else if (g_attackMode == 1)
                            shortest = std::min(t - 15.0f, 10000.0f - 15.0f);
                        return static_cast<int32_t>(shortest) + now < returnFrame;
                    };
                    const bool uncut = inTime(reckoning.frames);
                    double runChance = uncut ? 1.0 : 0.0;
                    if (!uncut && reckoning.outcomes > 0 && inTime(reckoning.frames - reckoning.cut))
                        runChance = 1.0 / static_cast<double>(reckoning.outcomes);
                    // Too late for a run, with the chase on: the return frame
                    // is the figures' (the last one's with steps left, the
                    // same in each frame he steps, else the last one set) or
                    // the frame itself for a ball by the pitch, so later
                    // frames are too late as well, up to the last step of
                    // the figure who sets it, and pass together, this one
                    // first. They stop a frame short of the next event.
                    const float shortest =
                        reckoning.outcomes > 0 ? reckoning.frames - reckoning.cut : reckoning.frames;
                    if (runChance == 0.0 && g_attackMode == 0 && d.mb_chaseStarted && shortest >= 0.0f &&
                        (!ballMoving || d.mf_ballSpeed > 0.0f) &&
                        static_cast<int32_t>(shortest) + now >= figuresReturn) {
                        int32_t count =
                            std::min(most - passed, static_cast<int32_t>(framesToNextEvent(d)) - 1);
                        if (stepsLeft > 0)
                            count = std::min(count, stepsLeft);
                        if (count >= 1) {
                            passed += passSteadyFrames(m, count, false, movers, moverCount, moved, false);
                            continue;
                        }
                    }
                    // A start the field rules out gives no run: the frame
                    // has no chance and draws nothing. Only the all-out
                    // attack runs regardless; the other attacking mode's
                    // 15 frames off leave the field's no-run far beyond any
                    // return frame.
                    if (runChance > 0.0 && g_attackMode != 2 && fieldRulesOutRun(d, distance, ballMoving))
                        runChance = 0.0;
                    if (startRun.chance(startChance * runChance)) {
                        g_runCallDrawnFrame = now;
                        g_runReckonedFrame = now;
                        g_runReckoned = uncut ? reckoning.frames : reckoning.frames - reckoning.cut;
                        break;
                    }
                }
            }
        }

        // The frame: the figures' steps, the ball, the running.
        for (int32_t i = 0; i < moverCount; ++i) {
            CGroundFigure& f = g_groundFigures[movers[i]];
            if (f.mi_step >= f.mi_stepCount)
                continue;
            f.mi_step += 1;
            moved[movers[i]] = true;
            g_returnFrame = now + f.mi_stepCount - f.mi_step;
        }
        if (ballMoving) {
            d.mf_ballDistance = distance;
            if (!d.mb_chaseStarted && distance > 20.0f)
                g_returnFrame = now + static_cast<int32_t>(distance / 1.8f) + static_cast<int32_t>(distance);
            if (distance < 50.0f && direction >= 165.0f && direction <= 195.0f)
                g_returnFrame = now;
            // Inside the rope, a ball past its carry has bounced.
            if (d.mf_shotHeight == 0.0f || !(distance < carry))
                d.mb_ballBounced = 1;
        }
        d.mf_strikerRunPos = strikerPos;
        d.mf_nonStrikerRunPos = nonStrikerPos;
        if (!waiting) {
            g_strikerRestFrames += 1;
            g_nonStrikerRestFrames += 1;
        }
        if (g_pass140Frame == -1 && d.mf_ballDistance > 140.0f)
            g_pass140Frame = now;
        d.mvo_frame += 1;
        d.mi_loopFrames += 1;
        ++passed;
    }

    // The places the last frame passed leaves.
    if (passed == 0)
        return 0;
    for (int32_t i = 0; i < moverCount; ++i)
        if (moved[movers[i]])
            placeAtStep(g_groundFigures[movers[i]]);
    if (ballMoving)
        placeStruckBall(d, ball);
    return passed;
}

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

void computeInterception(CInterception& rec)
{
    float px = 0.0f;
    float py = 0.0f;
    movePointByAngle(rec.mf_startX, rec.mf_startY, rec.mf_direction, rec.mf_speed, px, py);
    const float dx = px - rec.mf_startX;
    const float dy = py - rec.mf_startY;
    const float ex = rec.mf_startX - rec.mf_fielderX;
    const float ey = rec.mf_startY - rec.mf_fielderY;
    const float dd = dx * dx + dy * dy;
    const float ee = ex * ex + ey * ey;
    const float de = dx * ex + dy * ey;
    const float disc = (rec.mf_fielderValue - dd) * ee + de * de;
    rec.mf_time = 0.0f;
    if (disc < 0.0f) {
        rec.mi_state = 1;
        return;
    }
    if (disc == 0.0f) {
        rec.mi_state = 2;
        return;
    }
    const float root = 1.0f / fastInvSqrt(disc);
    const float t1 = root - 2.0f * de;
    const float t2 = -root - 2.0f * de;
    if (t1 >= 0.0f && t2 >= 0.0f) {
        rec.mi_state = 3;
        float time = std::min(t1, t2);
        const float perFrame = rec.mf_speed / 10.0f;
        if (rec.mf_carry > 0.0f && perFrame > 0.0f) {
            const float carried = rec.mf_carry / perFrame * 10.0f;
            if (carried > time)
                time = carried;
        }
        rec.mf_time = time;
        movePointByAngle(rec.mf_startX, rec.mf_startY, rec.mf_direction, perFrame * (time / 10.0f), rec.mf_meetX,
                         rec.mf_meetY);
    } else if (t1 < 0.0f && t2 < 0.0f) {
        rec.mi_state = 4;
    } else {
        rec.mi_state = 5;
    }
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

// ---------------------------------------------------------------------------
// Running between the wickets

bool CMatch::decideRun()
{
    CDeliveryState& d = mc_delivery;
    const int32_t now = d.mvo_frame;
    if (d.mb_edged && d.mf_ballDistance < 100.0f && g_attackMode == 0)
        return false;
    // A ball not put in play, and not on its way to the keeper, gives no
    // run: unwatched its loop is already over, and the watched match only
    // shows the rest of it.
    if (!g_ballHit && !g_keeperTakeSet)
        return false;
    if (d.mb_ballStopped || d.mb_strikerRunning || d.mb_nonStrikerRunning || g_ballThrown)
        return false;

    constexpr float kNoRun = 10000.0f;
    // Unwatched, the reckoning may have been drawn already for this frame
    // while quiet frames were passed.
    float t = !mb_viewed && g_runReckonedFrame == now ? g_runReckoned : reckonedRunFrames(*this);

    // Fielders too close for a run.
    const CGroundFigure& ball = g_groundFigures[kFigureBall];
    const float travelled = d.mf_ballDistance;
    const float direction = d.mf_shotDirection;
    for (int32_t k = kFigureFirstFielder; k < kFigureBowlerUmpire; ++k) {
        const int32_t place = g_groundFigures[k].mi_place;
        if ((place == 34 || place == 31) && travelled < 67.0f)
            t = kNoRun;
        if (place == 22 && direction >= 280.0f && direction <= 360.0f && travelled < 60.0f)
            t = kNoRun;
    }
    for (int32_t k = kFigureKeeper; k < kFigureBowlerUmpire; ++k) {
        const CGroundFigure& f = g_groundFigures[k];
        if (std::fabs(f.mf_x - ball.mf_x) <= 15.0f && std::fabs(f.mf_y - ball.mf_y) <= 15.0f)
            t = kNoRun;
    }
    if (direction >= 155.0f && direction <= 205.0f && travelled < 70.0f)
        t = kNoRun;
    const CGroundFigure& bowler = g_groundFigures[kFigureBowler];
    if (bowler.mf_y >= 230.0f && bowler.mf_y <= 307.0f && std::fabs(bowler.mf_x - ball.mf_x) <= 10.0f &&
        bowler.mf_y - ball.mf_y < 80.0f)
        t = kNoRun;

    if (g_attackMode == 2)
        t = 10.0f;
    else if (g_attackMode == 1)
        t -= 15.0f;

    const bool run = t != kNoRun && static_cast<int32_t>(t) + now < g_returnFrame;
    if (run && !g_bigHitFlag) {
        const int32_t draw = randomDraw(30);
        const int32_t kind = kRunCallEvents[draw < 10 ? 0 : (draw < 20 ? 1 : 2)];
        const int32_t lead = isMultiDayType(mi_type) ? 15 : (isOneDayType(mi_type) ? 10 : 5);
        addViewCue(kind, now - lead, now - lead);
    }
    return run;
}

void CMatch::runBetweenWickets()
{
    CDeliveryState& d = mc_delivery;
    const bool viewed = mb_viewed != 0;
    const int32_t now = d.mvo_frame;
    const int32_t arrival = d.mi_arrivalFrame;
    CGroundFigure& striker = g_groundFigures[kFigureStriker];
    CGroundFigure& nonStriker = g_groundFigures[kFigureNonStriker];

    // The batsmen's stance while the ball comes down.
    if (viewed) {
        static const int32_t kBackingUp[5][2] = {{-24, 308}, {-18, 307}, {-12, 306}, {-6, 305}, {0, 304}};
        for (const auto& step : kBackingUp)
            if (now == arrival + step[0])
                nonStriker.mf_y = static_cast<float>(step[1]);
        const bool stumpingChance = d.mi_playOutcome == kOutcomeStumped;
        if (stumpingChance) {
            if (now >= arrival - 24 && now <= arrival - 12 && now % 2 != 0)
                striker.mf_y += 1.0f;
            if (now >= arrival + 12 && now <= arrival + 36 && now % 4 == 1)
                striker.mf_y -= 1.0f;
            if (now >= arrival + 36 && now <= arrival + 82 && now % 8 == 1)
                striker.mf_y -= 1.0f;
        }
        const bool outAtTheBat = d.mi_playOutcome == kOutcomeBowled || d.mi_playOutcome == kOutcomeLbw;
        if (d.mi_deliveryPhase == 3 && now == arrival - 3 && !stumpingChance && !outAtTheBat) {
            switch (d.mi_shotCode) {
            case kShotForwardDefensive:
            case kShotStraightDrive:
            case kShotCoverDrive:
            case kShotOnDrive:
            case kShotOffDrive:
            case kShotLegGlance:
                striker.mf_x = g_ballLineX;
                striker.mf_y += 1.0f;
                break;
            case kShotBackFootDefensive:
            case kShotCut:
            case kShotPull:
            case kShotHook:
            case kShotSweep:
                striker.mf_x = g_ballLineX;
                striker.mf_y -= 1.0f;
                break;
            default:
                striker.mf_x = g_ballLineX;
                break;
            }
        }
    }
    if (d.mi_deliveryPhase != 4)
        return;

    // Rest counters: every frame of a refusal or a run.
    if (d.mb_noMoreRuns || d.mb_strikerRunning || d.mb_nonStrikerRunning) {
        g_strikerRestFrames += 1;
        g_nonStrikerRestFrames += 1;
    }

    // The decision to run.
    if (!d.mb_strikerRunning && !d.mb_nonStrikerRunning && !d.mb_noMoreRuns) {
        // The batsmen wait a drawn number of frames, drawn afresh in every
        // frame: a start chance that grows by a twelfth (a half when
        // attacking) a frame. Unwatched, the frames whose draw cannot
        // matter, where every draw or none lets them start, draw nothing,
        // and a start drawn while quiet frames were passed is taken as drawn.
        int32_t delay = 0;
        int32_t spread = 0;
        runCallTiming(*this, delay, spread);
        bool start = false;
        if (spread == 0)
            start = now > arrival;
        else if (!viewed && g_runCallDrawnFrame == now)
            start = true;
        else if (!viewed && now <= arrival + delay)
            start = false;
        else if (!viewed && now > arrival + delay + spread - 1)
            start = true;
        else
            start = now > arrival + delay + randomDraw(spread);
        if (start) {
            if (decideRun()) {
                d.mb_strikerRunning = 1;
                d.mb_nonStrikerRunning = 1;
                d.mi_strikerTurnFrame = now;
                d.mi_nonStrikerTurnFrame = now;
            } else if (d.mf_ballDistance >= d.mf_shotPower) {
                d.mb_noMoreRuns = 1;
            }
        }
    } else if (!viewed && d.mb_noMoreRuns && !d.mb_strikerRunning && !d.mb_nonStrikerRunning &&
               (d.mf_shotPower < 230.0f || d.mb_ballStopped) && !ballStillInTheAir(d)) {
        // Nothing more can happen to a ball that is stopped or cannot reach
        // the rope; one still on its way may yet be a boundary, and one still
        // in the air may yet be caught.
        d.mb_loopDone = 1;
    }

    // The striker first, then the non-striker, at the shared speed.
    if (d.mb_strikerRunning) {
        const float speed = d.mf_runSpeed;
        bool home = false;
        if (d.mb_strikerToBowlerEnd) {
            d.mf_strikerRunPos += speed;
            if (d.mf_strikerRunPos >= 53.0f) {
                d.mf_strikerRunPos = 53.0f;
                home = true;
            }
        } else {
            d.mf_strikerRunPos -= speed;
            if (d.mf_strikerRunPos <= 0.0f) {
                d.mf_strikerRunPos = 0.0f;
                home = true;
            }
        }
        if (viewed) {
            striker.mf_x = 393.0f;
            striker.mf_y = 251.0f + d.mf_strikerRunPos;
        }
        if (home) {
            if (!g_runOutStopsRuns) {
                d.mi_strikerRuns += 1;
                d.mi_lastRunFrame = now;
            }
            if (d.mb_noMoreRuns) {
                d.mb_strikerRunning = 0;
                g_strikerRestFrames = 0;
            } else if (now + framesForRun(d.mf_runSpeed) > g_returnFrame) {
                d.mb_strikerRunning = 0;
                d.mb_noMoreRuns = 1;
            } else if (!g_ballDead) {
                d.mi_strikerTurnFrame = now;
                d.mb_strikerToBowlerEnd = d.mb_strikerToBowlerEnd ? 0 : 1;
                d.mf_runSpeed -= 0.03f;
            } else {
                d.mb_loopDone = 1;
            }
        }
    }

    if (d.mb_nonStrikerRunning) {
        const float speed = d.mf_runSpeed;
        bool home = false;
        bool atStrikerEnd = false;
        if (d.mb_nonStrikerToStrikerEnd) {
            d.mf_nonStrikerRunPos -= speed;
            if (d.mf_nonStrikerRunPos <= 0.0f) {
                d.mf_nonStrikerRunPos = 0.0f;
                home = true;
                atStrikerEnd = true;
            }
        } else {
            d.mf_nonStrikerRunPos += speed;
            if (d.mf_nonStrikerRunPos >= 53.0f) {
                d.mf_nonStrikerRunPos = 53.0f;
                home = true;
            }
        }
        if (viewed) {
            nonStriker.mf_x = 400.0f;
            nonStriker.mf_y = 251.0f + d.mf_nonStrikerRunPos;
        }
        if (home) {
            if (!g_runOutStopsRuns) {
                d.mi_nonStrikerRuns += 1;
                if (atStrikerEnd)
                    d.mi_lastRunFrame = now;
            }
            if (d.mb_noMoreRuns) {
                d.mb_nonStrikerRunning = 0;
                g_nonStrikerRestFrames = 0;
            } else if (!g_ballDead) {
                d.mi_nonStrikerTurnFrame = now;
                d.mb_nonStrikerToStrikerEnd = d.mb_nonStrikerToStrikerEnd ? 0 : 1;
            } else {
                d.mb_loopDone = 1;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// The fielders

namespace {

// A catch chance for a fielder: at his first contact with the ball in the
// air, or after running to it.
void catchChance(CMatch& m, int32_t k, bool firstContact)
{
    CDeliveryState& d = m.mc_delivery;
    const bool viewed = m.mb_viewed != 0;
    const int32_t now = d.mvo_frame;
    CGroundFigure& f = g_groundFigures[k];
    CGroundFigure& ball = g_groundFigures[kFigureBall];
    const float c = catchingValue(k, d.mf_ballDistance);
    const int32_t player = g_playerCount > 0 ? checkPlayerNumber(f.mi_player) : 0;
    const char* name = figureName(k);
    char line[kViewTextSize];

    if (static_cast<float>(randomDraw(catchDivisor(m))) < c && !d.mb_noBall) {
        d.mb_noMoreRuns = 1;
        d.mi_playOutcome = kOutcomeCaught;
        g_caughtFlag = 1;
        g_catcherPlayer = player;
        g_dismissalFielder = player;
        if (viewed)
            g_matchViewEvents.mb_wicketMarker = 1;
        d.mb_ballStopped = 1;
        if (!viewed)
            d.mi_endFrame = now;
        if (firstContact) {
            f.mf_x = ball.mf_x;
            f.mf_y = ball.mf_y;
        }
        addViewCue(211, now, now);
        f.mi_state = kFigureCelebrating;
        f.mi_stepCount = 200;
        g_chaserIndex = k;
        if (viewed)
            startFigureWalk(1, k);   // the others walk towards the catcher

        if (firstContact) {
            addViewCue(158, now + 35, now + 190);
            addMatchViewText("OUT! Caught!", now + 15, now + 190, kTextWicket);
            if (k == kFigureKeeper)
                std::snprintf(line, sizeof line, "Taken by %s behind the stumps", name);
            else
                std::snprintf(line, sizeof line, "Caught by %s at %s..", name, fielderPlaceText(f.mi_place));
            addMatchViewText(line, now + 55, now + 190, kTextCommentary);
        } else {
            addViewCue(158, now + 25, now + 155);
            addMatchViewText("OUT! Caught!", now + 1, now + 150, kTextWicket);
            if (k == kFigureKeeper)
                std::snprintf(line, sizeof line, "Caught by %s behind the stumps", name);
            else if (k == kFigureBowler)
                std::snprintf(line, sizeof line, "Return catch taken by %s..", name);
            else
                std::snprintf(line, sizeof line, "Caught by %s at %s..", name, fielderPlaceText(f.mi_place));
            addMatchViewText(line, now + 25, now + 155, kTextCommentary);
        }
        return;
    }

    // A chance off a no ball is never taken and never mentioned.
    if (d.mb_noBall)
        return;

    d.mb_ballStopped = 1;
    f.mi_state = kFigureHoldingBall;
    g_chaserIndex = k;
    const int32_t draw = randomDraw(10);
    enum { kDrop, kShort, kBump } kind = draw < 2 ? kDrop : (draw < 6 ? kShort : kBump);
    if (kind != kBump && viewed)
        g_matchViewEvents.mb_appealMarker = 1;

    const bool keeper = k == kFigureKeeper;
    const char* place = fielderPlaceText(f.mi_place);
    if (firstContact) {
        switch (kind) {
        case kDrop:
            if (keeper)
                std::snprintf(line, sizeof line, "DROPPED!....Dropped by the keeper %s", name);
            else
                std::snprintf(line, sizeof line, "DROPPED!.... Ball put down by %s at %s..", name, place);
            break;
        case kShort:
            if (keeper)
                std::snprintf(line, sizeof line, "The ball just falls short of the keeper %s", name);
            else
                std::snprintf(line, sizeof line, "The ball just falls short of %s at %s!", name, place);
            break;
        default:
            if (keeper)
                std::snprintf(line, sizeof line,
                              "Collected by %s behind the stumps, an appeal, but it was a bump ball", name);
            else
                std::snprintf(line, sizeof line, "The crowd cheers but it was a bump ball, so no catch on offer");
            break;
        }
        addMatchViewText(line, now + 15, now + 190, kTextCommentary);
        addViewCue(153, now + 25, now + 190);
        return;
    }

    int32_t style = kTextCommentary;
    switch (kind) {
    case kDrop:
        style = kTextWicket;
        if (keeper)
            std::snprintf(line, sizeof line, "DROPPED!...The ball is fumbled by %s..", name);
        else
            std::snprintf(line, sizeof line, "DROPPED! The ball slips through %s's fingers at %s..", name, place);
        break;
    case kShort:
        if (keeper)
            std::snprintf(line, sizeof line, "The ball bounces just short of the keeper..");
        else
            std::snprintf(line, sizeof line, "The ball just falls short of %s at %s..", name, place);
        break;
    default:
        if (keeper)
            std::snprintf(line, sizeof line, "%s takes it behind the stumps but it was hit into the ground so no catch..",
                          name);
        else
            std::snprintf(line, sizeof line, "The crowd cheers but it was a bump ball...");
        break;
    }
    addMatchViewText(line, now + 5, now + 155, style);
    if (kind == kDrop)
        addViewCue(153, now + 5, now + 155);
}

// The holder of the ball throws it in: at the stumps a batsman is running
// to, or to the keeper or the bowler.
void throwBall(CMatch& m, int32_t k)
{
    CDeliveryState& d = m.mc_delivery;
    const int32_t now = d.mvo_frame;
    CGroundFigure& f = g_groundFigures[k];

    // Distances still to run to each end, 9999 when nobody is heading there.
    float toStrikerEnd = 9999.0f;
    float toBowlerEnd = 9999.0f;
    if (d.mb_strikerRunning) {
        if (d.mb_strikerToBowlerEnd)
            toBowlerEnd = 53.0f - d.mf_strikerRunPos;
        else
            toStrikerEnd = d.mf_strikerRunPos;
    }
    if (d.mb_nonStrikerRunning) {
        if (d.mb_nonStrikerToStrikerEnd)
            toStrikerEnd = d.mf_nonStrikerRunPos;
        else
            toBowlerEnd = 53.0f - d.mf_nonStrikerRunPos;
    }
    const float d1 = fastDistance(f.mf_x, f.mf_y, kStrikerStumpsX, kStrikerStumpsY);
    const float d2 = fastDistance(f.mf_x, f.mf_y, kBowlerStumpsX, kBowlerStumpsY);
    const bool nobodyRunning = !d.mb_strikerRunning && !d.mb_nonStrikerRunning;
    const bool noRunCompleted = std::min(d.mi_strikerRuns, d.mi_nonStrikerRuns) <= 0;

    int32_t target = 2;
    if (nobodyRunning && noRunCompleted)
        target = k == kFigureKeeper ? 3 : 2;
    else if (toStrikerEnd > 7.0f && d1 < 140.0f)
        target = 0;
    else if (toBowlerEnd > 7.0f && d2 < 140.0f)
        target = 1;
    else
        target = (d2 / 10.0f + toBowlerEnd < d1 / 10.0f + toStrikerEnd) ? 3 : 2;

    float tx = 0.0f;
    float ty = 0.0f;
    float speed = 1.5f;
    if (target == 0) {
        tx = kStrikerStumpsX;
        ty = kStrikerStumpsY;
    } else if (target == 1) {
        tx = kBowlerStumpsX;
        ty = kBowlerStumpsY;
    } else {
        const CGroundFigure& catcher = g_groundFigures[target == 2 ? kFigureKeeper : kFigureBowler];
        const int32_t offsetX = randomDraw(40) - 20;
        const int32_t offsetY = randomDraw(40) - 20;
        tx = catcher.mf_x + static_cast<float>(offsetX);
        ty = catcher.mf_y + static_cast<float>(offsetY);
        speed = 1.25f;
    }

    const float distance = fastDistance(f.mf_x, f.mf_y, tx, ty);
    g_throwHeight = distance < 10.0f ? 5.0f : (distance < 40.0f ? 10.0f : (distance < 80.0f ? 15.0f : 35.0f));
    g_throwSteps = static_cast<int32_t>(distance / speed) + 1;
    g_throwStep = 0;
    g_throwSpeed = speed;
    g_throwTarget = target;
    g_throwerIndex = k;
    g_throwStartX = f.mf_x;
    g_throwStartY = f.mf_y;
    g_throwTargetX = tx;
    g_throwTargetY = ty;
    g_returnFrame = now - 8 + g_throwSteps;
    f.mi_state = kFigureStanding;
    g_ballThrown = 1;
    d.mb_ballStopped = 1;
    d.mb_throwToStrikerEnd = target == 0 ? 1 : 0;

    char line[kViewTextSize];
    std::snprintf(line, sizeof line, "%s returns the ball...", figureName(k));
    addMatchViewText(line, now, now, kTextCommentary);
}

} // namespace

void CMatch::startChase()
{
    CDeliveryState& d = mc_delivery;
    const int32_t now = d.mvo_frame;
    float lx = 0.0f;
    float ly = 0.0f;
    movePointByAngle(g_ballLineX, g_ballLineY, d.mf_shotDirection, d.mf_shotPower, lx, ly);

    int32_t chaser = -1;
    int64_t best = 0;
    for (int32_t k = kFigureBowler; k < kFigureBowlerUmpire; ++k) {
        if (k == kFigureBowler && d.mf_shotPower > 60.0f)
            continue;
        const CGroundFigure& f = g_groundFigures[k];
        const float dx = f.mf_x - lx;
        const float dy = f.mf_y - ly;
        const int64_t value = static_cast<int64_t>(dx * dx) + static_cast<int64_t>(dy * dy);
        if (f.mi_place == 31 && value > 55 && d.mf_shotHeight > 0.0f)
            continue;
        if (chaser < 0 || value < best) {
            chaser = k;
            best = value;
        }
    }
    if (chaser < 0)
        chaser = kFigureKeeper;

    if (!(lx == -1.0f && ly == -1.0f)) {
        const float cx = lx - kGroundCentreX;
        const float cy = ly - kGroundCentreY;
        if (cx * cx + cy * cy >= kPlayingAreaRadius * kPlayingAreaRadius)
            movePointByAngle(g_ballLineX, g_ballLineY, d.mf_shotDirection, 245.0f, lx, ly);
    }

    CGroundFigure& f = g_groundFigures[chaser];
    const int32_t steps = static_cast<int32_t>(fastDistance(f.mf_x, f.mf_y, lx, ly) / 0.2f) + 1;
    sendFigure(f, kFigureMovingToTarget, lx, ly, steps);
    g_returnFrame = now + f.mi_stepCount + static_cast<int32_t>(fastDistance(lx, ly, 392.0f, 274.0f) / 1.6f) +
                    (chaser == kFigureBowler ? -45 : 20);
    const CInterception& meet = g_interception;
    if (meet.mf_meetX >= 295.0f && meet.mf_meetX < 383.0f && meet.mf_meetY >= 250.0f && meet.mf_meetY < 300.0f)
        g_returnFrame = now;
    g_chaserIndex = chaser;

    char line[kViewTextSize];
    std::snprintf(line, sizeof line, "%s races after the ball...", figureName(chaser));
    addMatchViewText(line, now, now, kTextCommentary);
    d.mb_chaseStarted = 1;
}

void CMatch::moveFielders()
{
    CDeliveryState& d = mc_delivery;
    const int32_t now = d.mvo_frame;
    const int32_t phase = d.mi_deliveryPhase;
    CGroundFigure& ball = g_groundFigures[kFigureBall];
    const bool strokePlayed = d.mf_shotPower >= 15.0f && !isDefensiveShot(d.mi_shotCode);

    // Nothing in the loop below moves the ball or throws it, so whether a
    // fielder can reach it at all is known before the loop: only in the
    // field phase, with the ball not thrown, low enough and not over the
    // rope (a ball beyond it is a boundary: nobody catches it or brings it
    // back into play).
    const float ballX = ball.mf_x;
    const float ballY = ball.mf_y;
    const float ballHeight = ball.mf_height;
    const bool ballWithinReach =
        phase == 4 && !g_ballThrown && ballHeight <= 5.0f && isInsidePlayingArea(ballX, ballY);

    // Whether a fielder holds the ball or celebrates a catch when the loop
    // is done. Only a fielder's own turn in the loop puts him in either
    // state, and nothing between the loop and the throw below does, so
    // without such a fielder the throw loop has nothing to do.
    bool holderOrCatcher = false;

    for (int32_t k = kFigureStriker; k < kFigureBowlerUmpire; ++k) {
        CGroundFigure& f = g_groundFigures[k];

        // One step of a walk or a run.
        if (isStepping(f)) {
            f.mi_step += 1;
            placeAtStep(f);
            g_returnFrame = now + f.mi_stepCount - f.mi_step;
        }

        if (!isFielderFigure(k))
            continue;
        if (!ballWithinReach) {
            holderOrCatcher |= holdsBallOrCelebrates(f);
            continue;
        }

        // First contact with the ball. The distance, which rules out nearly
        // every fielder, is tested first; the tests have no side effects.
        if (std::fabs(f.mf_x - ballX) <= 4.0f && std::fabs(f.mf_y - ballY) <= 4.0f &&
            d.mi_playOutcome != kOutcomeCaught && f.mi_state != kFigureHoldingBall) {
            if (ballHeight == 0.0f) {
                f.mf_x = ballX;
                f.mf_y = ballY;
                g_chaserIndex = k;
                f.mi_state = kFigureHoldingBall;
                d.mb_ballStopped = 1;
                g_returnFrame = now + static_cast<int32_t>(d.mf_ballDistance / 2.0f);
                for (int32_t j = kFigureBowler; j < kFigureBowlerUmpire; ++j) {
                    CGroundFigure& other = g_groundFigures[j];
                    if (j != k && (other.mi_state == kFigureMovingToTarget || other.mi_state == kFigureHoldingBall))
                        other.mi_state = kFigureStanding;
                }
            } else if (!d.mb_ballBounced && g_ballHit) {
                catchChance(*this, k, true);
            }
        }

        // A fielder who has run to the ball. Only a loose ball can be reached:
        // not one thrown, caught or held by another.
        if (f.mi_state == kFigureMovingToTarget && d.mi_playOutcome != kOutcomeCaught &&
            !(g_chaserIndex >= 0 && g_chaserIndex != k &&
              g_groundFigures[g_chaserIndex].mi_state == kFigureHoldingBall) &&
            std::abs(static_cast<int32_t>(f.mf_x - ballX)) < 4 && std::abs(static_cast<int32_t>(f.mf_y - ballY)) < 4) {
            if (ballHeight == 0.0f) {
                f.mi_state = kFigureHoldingBall;
                g_chaserIndex = k;
                d.mb_ballStopped = 1;
                g_returnFrame = now;
            } else if (d.mb_ballBounced) {
                f.mi_state = kFigureHoldingBall;
                g_chaserIndex = k;
                d.mb_ballStopped = 1;
            } else {
                catchChance(*this, k, false);
            }
        }
        holderOrCatcher |= holdsBallOrCelebrates(f);
    }

    // Interceptions, worked out when the ball reaches the striker.
    if (now == d.mi_arrivalFrame && strokePlayed) {
        const float direction = d.mf_shotDirection;
        for (int32_t k = kFigureBowler; k < kFigureBowlerUmpire; ++k) {
            CGroundFigure& f = g_groundFigures[k];
            const bool wrongSide = (direction > 190.0f && f.mf_x > 410.0f) || (direction < 170.0f && f.mf_x < 374.0f) ||
                                   (direction > 120.0f && direction < 250.0f && f.mf_y < 245.0f);
            if (wrongSide)
                continue;
            if (!((direction >= 90.0f && direction <= 270.0f) || f.mf_y <= 285.0f))
                continue;

            CInterception& rec = g_interception;
            rec.mf_startX = g_ballLineX;
            rec.mf_startY = g_ballLineY;
            rec.mf_direction = direction;
            rec.mf_speed = d.mf_ballSpeed * 10.0f;
            rec.mf_carry = g_carryDistance;
            rec.mf_fielderX = f.mf_x;
            rec.mf_fielderY = f.mf_y;
            rec.mf_fielderValue = 2.0f;
            computeInterception(rec);
            if (rec.mi_state != 3 || rec.mf_time <= 160.0f) {
                f.mi_state = kFigureStanding;
                continue;
            }
            float time = rec.mf_time;
            float meetX = rec.mf_meetX;
            float meetY = rec.mf_meetY;
            if (k == kFigureBowler && meetY >= 350.0f)
                continue;
            if (g_chaserIndex >= 0 && static_cast<float>(g_groundFigures[g_chaserIndex].mi_stepCount) <= time * 0.125f)
                continue;

            sendFigure(f, kFigureMovingToTarget, meetX, meetY, static_cast<int32_t>(time / 9.5f));
            g_chaserIndex = k;
            if (k == kFigureBowler && meetX > 375.0f && meetX < 415.0f && meetY > 255.0f && meetY < 280.0f)
                time *= 7.0f;
            // An edge sends him across the ball's line, watched or not.
            if (d.mb_edged) {
                const float own = fastDistance(f.mf_x, f.mf_y, g_ballLineX, g_ballLineY);
                movePointByAngle(g_ballLineX, g_ballLineY, direction, own, f.mf_targetX, f.mf_targetY);
                const int32_t steps = d.mf_ballSpeed > 0.0f ? static_cast<int32_t>(own / d.mf_ballSpeed * 0.8f) : 1;
                f.mi_stepCount = steps > 0 ? steps : 1;
            }
            if (fastDistance(g_ballLineX, g_ballLineY, meetX, meetY) > d.mf_shotPower) {
                movePointByAngle(g_ballLineX, g_ballLineY, direction, d.mf_shotPower, meetX, meetY);
                if (!d.mb_edged) {
                    f.mf_targetX = meetX;
                    f.mf_targetY = meetY;
                }
            }
            if (fastDistance(meetX, meetY, kGroundCentreX, kGroundCentreY) > 261.0f)
                movePointByAngle(g_ballLineX, g_ballLineY, direction, 245.0f, f.mf_targetX, f.mf_targetY);

            int32_t throwTime = static_cast<int32_t>(fastDistance(f.mf_x, f.mf_y, 392.0f, 274.0f) / 1.6f);
            if (fastDistance(meetX, meetY, kGroundCentreX, kGroundCentreY) > 140.0f)
                throwTime += 100;
            g_returnFrame = now + static_cast<int32_t>(time) + throwTime;
            const int32_t allowance = isTwentyOverType(mi_type) ? 5 : 25;
            g_returnFrame += k == kFigureBowler ? -allowance : allowance;
            if (meetX >= 285.0f && meetX < 393.0f && meetY >= 250.0f && meetY < 300.0f)
                g_returnFrame = now;
            d.mb_chaseStarted = 1;
        }
    }

    // The bowler's run-up and follow-through; the keeper or the bowler
    // moving to take a long throw.
    CGroundFigure& bowler = g_groundFigures[kFigureBowler];
    if (phase == 2) {
        const int32_t span = std::max(d.mi_releaseFrame - d.mi_runUpFrame, 1);
        const float share = std::clamp(static_cast<float>(now - d.mi_runUpFrame) / static_cast<float>(span), 0.0f, 1.0f);
        bowler.mf_x = d.mf_runUpX + (d.mf_releaseX - d.mf_runUpX) * share;
        bowler.mf_y = d.mf_runUpY + (d.mf_releaseY - d.mf_runUpY) * share;
    } else if (phase == 3) {
        followThrough(d, bowler, now);
    } else if (phase == 4 && g_ballThrown && g_throwSteps - g_throwStep > 20 &&
               (g_throwTarget == 2 || g_throwTarget == 3)) {
        CGroundFigure& taker = g_groundFigures[g_throwTarget == 2 ? kFigureKeeper : kFigureBowler];
        const float share = static_cast<float>(g_throwStep) / static_cast<float>(std::max(g_throwSteps, 1));
        taker.mf_x += (g_throwTargetX - taker.mf_x) * share;
        taker.mf_y += (g_throwTargetY - taker.mf_y) * share;
    }

    // The keeper goes back to the stumps once the ball is away.
    CGroundFigure& keeper = g_groundFigures[kFigureKeeper];
    if (!g_ballThrown && keeper.mi_state == kFigureStanding && d.mf_ballDistance > 50.0f) {
        float tx = 0.0f;
        float ty = 0.0f;
        movePointByAngle(kStrikerStumpsX, kStrikerStumpsY, d.mf_shotDirection + 180.0f, 10.0f, tx, ty);
        sendFigure(keeper, kFigureWalking, tx, ty, static_cast<int32_t>(fastDistance(keeper.mf_x, keeper.mf_y, tx, ty)));
    }

    // The holder of the ball throws it after a moment; a catcher celebrates.
    for (int32_t k = kFigureBowler; holderOrCatcher && k < kFigureBowlerUmpire; ++k) {
        CGroundFigure& f = g_groundFigures[k];
        if (f.mi_state == kFigureHoldingBall && !g_ballThrown) {
            if (g_holdUntilFrame < 0)
                g_holdUntilFrame = now + 95;
            if (now < g_holdUntilFrame)
                g_returnFrame = now;
            else
                throwBall(*this, k);
        } else if (f.mi_state == kFigureCelebrating) {
            if (now < f.mi_stepCount) {
                ball.mf_height += 0.25f;
            } else {
                ball.mf_height -= 0.25f;
                if (ball.mf_height <= 0.0f) {
                    ball.mf_height = 0.0f;
                    f.mi_state = kFigureStanding;
                }
            }
        }
    }

    // The chase starts when the ball reaches the striker.
    if (now == d.mi_arrivalFrame && strokePlayed && !d.mb_chaseStarted && g_ballHit)
        startChase();
}
