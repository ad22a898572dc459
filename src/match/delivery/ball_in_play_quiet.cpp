// Unwatched, the frames of a ball in play in which nothing can happen but
// steady motion are passed together instead of one by one, to the same end
// as the frame loop would come to: the next event of the motion, the reach
// of each figure to the ball on its course, the field's ruling on a run, and
// the single draw for the batsmen's start over a wait.

#include "match/delivery/ball_in_play_internal.h"
#include "match/match_types.h"

#include <algorithm>
#include <cmath>

#include "match/delivery/geometry.h"
#include "match/match.h"
#include "platform/random.h"

namespace {

// The length of a step (dx, dy); the margins it is used with allow for its
// rounding.
float planeDistance(float dx, float dy)
{
    return std::sqrt(dx * dx + dy * dy);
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

} // namespace

// Whether the field rules a run out in a quiet frame, as decideRun finds it
// in the loop's own frame (the all-out attack overrides it):
// a fielder placed close in with the ball short, a straight ball short, or a
// figure by the ball where the frame's steps and roll leave them. The figures
// on the move are placed at their next step, the ball at distance.
bool fieldRulesOutRun(CDeliveryState& d, float distance, bool ballMoving)
{
    if (closeFieldRulesOutRun(d.mf_shotDirection, distance))
        return true;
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

namespace {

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

} // namespace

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
