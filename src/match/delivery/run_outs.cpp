// The ball's motion in each frame of the ball in play, with what it
// resolves: the delivery on its way to the striker, the struck ball's flight,
// the keeper taking a ball that was not hit and the stumping that may follow,
// the thrown ball reaching the stumps with its run-outs, the boundary, and the
// runs of the ball once the loop is over.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/tables.h"
#include "match/delivery/ball_in_play.h"
#include "match/delivery/geometry.h"
#include "match/delivery/match_view.h"
#include "match/match.h"
#include "people/player.h"

namespace {

// Places the ball figure in each frame of a ball and settles what its flight decides. moveBall
// branches on the delivery phase: phases 1 and 2 keep the ball off the ground at -1,-1, phase 3
// carries the delivery from release to pitch to the striker's line, and phase 4 runs the keeper's
// take, the unhit ball, the throw or the struck ball's roll, and then the boundary check. A throw
// that has landed calls decideRunOut, which sets the run-out outcome, and settleBallRuns turns the
// batsmen's run counts and the ball's last place into the runs of the ball. The functions share
// mc_delivery with globals such as g_ballHit, g_keeperTakeSet, the g_throw values, g_returnFrame
// and g_carryDistance, and mi_endFrame of -1 means no end has been fixed yet.
constexpr float kPi = 3.14159265358979323846f;

float sinDegrees(float degrees)
{
    return std::sin(degrees * kPi / 180.0f);
}

// The share of a stretch of frames done at a frame, as a percentage 0..100;
// a stretch of no frames counts as one frame.
float percentDone(int32_t now, int32_t from, int32_t to)
{
    // Clamping the span to at least one frame avoids a division by zero. For example now 15, from
    // 10 and to 20 give 50, and when from equals to any frame at or past it gives 100.
    const int32_t span = std::max(to - from, 1);
    return std::clamp(static_cast<float>(now - from) * 100.0f / static_cast<float>(span), 0.0f, 100.0f);
}

// The delivery from the bowler's hand to the striker.
void moveDelivery(const CDeliveryState& d, CGroundFigure& ball)
{
    const int32_t now = d.mvo_frame;
    // Up to the pitch frame the ball moves in a straight line from the release point to the pitch
    // point. Its height is 6·sin(80+p) degrees, so it starts near 5.9 and reaches 0 exactly at p
    // 100, when the angle hits 180.
    if (now <= d.mi_pitchFrame) {
        const float p = percentDone(now, d.mi_releaseFrame, d.mi_pitchFrame);
        ball.mf_x = d.mf_releaseX + (d.mf_pitchX - d.mf_releaseX) * p / 100.0f;
        ball.mf_y = d.mf_releaseY + (d.mf_pitchY - d.mf_releaseY) * p / 100.0f;
        ball.mf_height = 6.0f * sinDegrees(std::min(80.0f + p, 180.0f));
    } else {
        // After pitching the ball runs from the pitch point to the striker's line point. Its
        // height rises from 0 to 5·sin 60, about 4.3, at arrival.
        const float p = percentDone(now, d.mi_pitchFrame, d.mi_arrivalFrame);
        ball.mf_x = d.mf_pitchX + (g_ballLineX - d.mf_pitchX) * p / 100.0f;
        ball.mf_y = d.mf_pitchY + (g_ballLineY - d.mf_pitchY) * p / 100.0f;
        ball.mf_height = 5.0f * sinDegrees(std::min(0.6f * p, 60.0f));
    }
}

// The struck ball in flight or rolling along its bearing.
void moveStruckBall(CDeliveryState& d, CGroundFigure& ball)
{
    const int32_t now = d.mvo_frame;
    const float direction = d.mf_shotDirection;
    // Distance grows by the ball's speed each frame and is capped at the shot's power, at which
    // point the ball is marked stopped and its speed set to zero.
    d.mf_ballDistance += d.mf_ballSpeed;
    if (d.mf_ballDistance > d.mf_shotPower) {
        d.mb_ballStopped = 1;
        d.mf_ballDistance = d.mf_shotPower;
        d.mf_ballSpeed = 0.0f;
    }

    placeStruckBall(d, ball);
    // Before the chase starts and once the ball is past 20 units, the estimated return frame is
    // now plus distance/1.8 plus distance. For example a distance of 36 gives now+56.
    if (!d.mb_chaseStarted && d.mf_ballDistance > 20.0f)
        g_returnFrame = now + static_cast<int32_t>(d.mf_ballDistance / 1.8f) + static_cast<int32_t>(d.mf_ballDistance);
    // A ball still by the pitch leaves no time for a run; this holds over the
    // early estimate above.
    if (d.mf_ballDistance < 50.0f && direction >= 165.0f && direction <= 195.0f)
        g_returnFrame = now;

    // A flat shot counts as bounced at once. A lofted one counts from its carry distance on,
    // unless it is past 260 and outside the playing area, which is what lets a full carry over the
    // rope stay unbounced. A carry that is not positive falls back to 0.5.
    if (d.mf_shotHeight == 0.0f) {
        d.mb_ballBounced = 1;
    } else {
        const float carry = g_carryDistance > 0.0f ? g_carryDistance : 0.5f;
        // Over the rope on the full it has not bounced.
        if (!(d.mf_ballDistance < carry) && !(d.mf_ballDistance > 260.0f && !isInsidePlayingArea(ball.mf_x, ball.mf_y)))
            d.mb_ballBounced = 1;
    }
    // At the capped distance placeStruckBall can still give a height when the carry is longer than
    // the shot's power, so a stopped ball is forced onto the ground.
    if (d.mb_ballStopped)
        ball.mf_height = 0.0f;
}

} // namespace

// ---------------------------------------------------------------------------

const CBearing& struckBallBearing(const CDeliveryState& d)
{
    // The bearing is the same in every frame of a ball: it is worked out
    // again only when it differs from the last one.
    static float lastDirection = std::nanf("");
    static CBearing bearing;
    const float direction = d.mf_shotDirection;
    // The negated test also works for the first call: the NaN start compares unequal to every
    // direction, so a bearing is always worked out. The cache is static and shared by every
    // delivery state.
    if (!(direction == lastDirection)) {
        bearing = bearingFor(direction);
        lastDirection = direction;
    }
    return bearing;
}

void placeStruckBall(const CDeliveryState& d, CGroundFigure& ball)
{
    const CBearing& bearing = struckBallBearing(d);
    float x = 0.0f;
    float y = 0.0f;
    // The point is moved along the bearing from the striker's line by the distance travelled. It
    // is copied to the ball only inside the 0..788 square, so a point past that leaves the ball at
    // its last place in range.
    movePointAlong(bearing, g_ballLineX, g_ballLineY, d.mf_ballDistance, x, y);
    if (x >= 0.0f && x <= 788.0f && y >= 0.0f && y <= 788.0f) {
        ball.mf_x = x;
        ball.mf_y = y;
    }
    // A lofted ball follows an arc of shotHeight·sin(distance/carry·180 degrees), highest at half
    // the carry. For example with a carry of 100 it is at full height at 50 and on the ground from
    // 100 on.
    if (d.mf_shotHeight == 0.0f) {
        ball.mf_height = 0.0f;
    } else {
        const float carry = g_carryDistance > 0.0f ? g_carryDistance : 0.5f;
        if (d.mf_ballDistance < carry)
            ball.mf_height = d.mf_shotHeight * sinDegrees(std::min(d.mf_ballDistance / carry * 180.0f, 180.0f));
        else
            ball.mf_height = 0.0f;
    }
}

void CMatch::moveBall()
{
    CDeliveryState& d = mc_delivery;
    const bool viewed = mb_viewed != 0;
    const int32_t now = d.mvo_frame;
    CGroundFigure& ball = g_groundFigures[kFigureBall];

    // In phases 1 and 2 the ball is taken off the ground at -1,-1. Phase 3 moves it only from the
    // release frame on, and phases other than 1 to 4 change nothing.
    if (d.mi_deliveryPhase == 1 || d.mi_deliveryPhase == 2) {
        ball.mf_x = -1.0f;
        ball.mf_y = -1.0f;
        ball.mf_height = 0.0f;
        return;
    }
    if (d.mi_deliveryPhase == 3) {
        if (now >= d.mi_releaseFrame)
            moveDelivery(d, ball);
        return;
    }
    if (d.mi_deliveryPhase != 4)
        return;

    // The keeper takes a ball the striker did not hit.
    if (g_keeperTakeSet) {
        // An unwatched ball that was not edged ends the loop at this frame without animating the
        // take.
        if (!viewed && !d.mb_edged) {
            d.mb_loopDone = 1;
            d.mi_endFrame = now;
            return;
        }
        g_returnFrame = now;
        CGroundFigure& keeper = g_groundFigures[kFigureKeeper];
        // Before the take frame the ball travels from the striker's line to the take x and the
        // keeper's y on a low arc of 4.8·sin(p degrees). The keeper steps one unit a frame toward
        // the take x and never overshoots it.
        if (now < g_keeperTakeFrame) {
            const float p = percentDone(now, d.mi_arrivalFrame, g_keeperTakeFrame);
            const float takeX = static_cast<float>(g_keeperTakeX);
            ball.mf_x = g_ballLineX + (takeX - g_ballLineX) * p / 100.0f;
            ball.mf_y = g_ballLineY + (keeper.mf_y - g_ballLineY) * p / 100.0f;
            ball.mf_height = 0.8f * 6.0f * sinDegrees(p);
            if (keeper.mf_x < takeX)
                keeper.mf_x = std::min(keeper.mf_x + 1.0f, takeX);
            else if (keeper.mf_x > takeX)
                keeper.mf_x = std::max(keeper.mf_x - 1.0f, takeX);
            return;
        }
        // At the take a stumping puts both ball and keeper on the striker's stumps, credits the
        // keeper when there are players, and queues the commentary. Either way the loop is marked
        // done, with its end 175 frames ahead.
        if (d.mi_playOutcome == kOutcomeStumped) {
            ball.mf_x = keeper.mf_x = kStrikerStumpsX;
            ball.mf_y = keeper.mf_y = kStrikerStumpsY;
            ball.mf_height = 0.0f;
            if (g_playerCount > 0)
                g_dismissalFielder = checkPlayerNumber(keeper.mi_player);
            if (viewed)
                g_matchViewEvents.mb_wicketMarker = 1;
            addMatchViewText("The keeper takes the bails off", now + 5, now + 190, kTextCommentary);
            addMatchViewText("OUT! Stumped!!!", now + 50, now + 190, kTextWicket);
            addViewCue(158, now + 10, now + 50);
        }
        d.mb_loopDone = 1;
        d.mi_endFrame = now + 175;
        return;
    }

    // A ball that was not hit has nothing more to do.
    if (!g_ballHit) {
        // An unhit ball ends the loop at once when unwatched. When watched it ends 100 frames
        // later, and the -1 test keeps the first end frame set.
        if (!viewed)
            d.mb_loopDone = 1;
        else if (d.mi_endFrame == -1)
            d.mi_endFrame = now + 100;
        return;
    }

    if (g_ballThrown) {
        // Clamping the steps to one prevents a division by zero. Each frame advances the throw one
        // step along a straight line with an arc of throwHeight·sin(share·180). For example with 4
        // steps, step 2 is the midpoint at full height.
        const int32_t steps = std::max(g_throwSteps, 1);
        g_throwStep += 1;
        if (g_throwStep <= steps) {
            const float share = static_cast<float>(g_throwStep) / static_cast<float>(steps);
            ball.mf_x = g_throwStartX + (g_throwTargetX - g_throwStartX) * share;
            ball.mf_y = g_throwStartY + (g_throwTargetY - g_throwStartY) * share;
            ball.mf_height = g_throwHeight * sinDegrees(share * 180.0f);
            g_returnFrame = now - g_throwStep - 5 + g_throwSteps;
        } else {
            // On the first frame past the last step the ball sits on the target. A direct hit is
            // recorded once per end, end 0 at the striker's stumps and end 1 at the bowler's,
            // together with its frame.
            if (g_throwStep == steps + 1) {
                ball.mf_x = g_throwTargetX;
                ball.mf_y = g_throwTargetY;
                ball.mf_height = 0.0f;
                if (g_throwTarget == 0 && !g_directHitStrikerEnd) {
                    g_directHitStrikerEnd = 1;
                    g_directHitStrikerFrame = now;
                    addViewCue(221, now, now);
                    addViewCue(149, now, now);
                    addMatchViewText("That's a direct hit!", now, now, kTextPlain);
                } else if (g_throwTarget == 1 && !g_directHitBowlerEnd) {
                    g_directHitBowlerEnd = 1;
                    g_directHitBowlerFrame = now;
                    addViewCue(222, now, now);
                    addViewCue(149, now, now);
                    addMatchViewText("That's a direct hit!", now, now, kTextPlain);
                }
            }
            g_returnFrame = now;
            // From the next frame on the run-out is judged. decideRunOut sets the end frame as its
            // first act, so the -1 test lets it run only once.
            if (g_throwStep > steps + 1 && d.mi_endFrame == -1)
                decideRunOut(*this);
        }
    } else if (!d.mb_ballStopped) {
        moveStruckBall(d, ball);
    }

    // The boundary.
    const bool outAtTheBat = d.mi_playOutcome == kOutcomeBowled || d.mi_playOutcome == kOutcomeLbw;
    // A boundary is taken only once, for a ball past 180 units and outside the playing area, and
    // never on a ball out bowled or lbw or one with a wicket. It is a six while the ball is in the
    // air and has not bounced, and a four otherwise.
    if (d.mi_endFrame == -1 && d.mf_ballDistance > 180.0f && !isInsidePlayingArea(ball.mf_x, ball.mf_y) &&
        !outAtTheBat && !wicketThisBall(*this)) {
        d.mi_endFrame = now + 125;
        g_boundaryFrame = now;
        if (ball.mf_height > 0.0f && !d.mb_ballBounced) {
            addMatchViewText("SIX!!!", now, now, kTextBoundary);
            addViewCue(241, now + 5, now + 155);
            g_sixFlag = 1;
        } else {
            addMatchViewText("FOUR!", now, now, kTextBoundary);
            addViewCue(240, now + 5, now + 155);
        }
        d.mi_lastRunFrame = now + 5;
        if (!viewed)
            d.mb_loopDone = 1;
    }
}

void decideRunOut(CMatch& m)
{
    CDeliveryState& d = m.mc_delivery;
    const bool viewed = m.mb_viewed != 0;
    const int32_t now = d.mvo_frame;
    // The end frame is set before anything else, so even a throw that missed stops moveBall from
    // calling this again.
    d.mi_endFrame = now + 125;

    // Only a direct hit at the end the throw was aimed at can run anyone out.
    const bool strikerEnd = g_throwTarget == 0 && g_directHitStrikerEnd;
    const bool bowlerEnd = g_throwTarget == 1 && g_directHitBowlerEnd;
    if (!strikerEnd && !bowlerEnd)
        return;

    // Positions run along 0..53, with the striker's end at 0 and the bowler's at 53. The batsman
    // nearer the broken end is at risk, and he is out when he has not reached it. For example a
    // hit at the bowler's end with s 48.5 and n 5 puts the striker at risk, out, with margin 53−48
    // = 5 because the cast truncates.
    const float s = d.mf_strikerRunPos;
    const float n = d.mf_nonStrikerRunPos;
    bool strikerAtRisk = false;
    bool out = false;
    int32_t margin = 0;
    if (strikerEnd) {
        if (n > s) {
            strikerAtRisk = true;
            out = s > 0.0f;
            margin = static_cast<int32_t>(s);
        } else {
            out = n > 0.0f;
            margin = static_cast<int32_t>(n);
        }
    } else {
        if (n < s) {
            strikerAtRisk = true;
            out = s < 53.0f;
            margin = 53 - static_cast<int32_t>(s);
        } else {
            out = n < 53.0f;
            margin = 53 - static_cast<int32_t>(n);
        }
    }
    // A batsman who is home gets a margin of minus his rest frames when he has stood there for
    // under 40 frames. Otherwise the margin keeps his distance, which is 0.
    if (!out) {
        // Home: how long he has stood there stands in for the margin.
        const int32_t rest = strikerAtRisk ? g_strikerRestFrames : g_nonStrikerRestFrames;
        if (rest < 40)
            margin = -rest;
    }
    g_runOutMargin = margin;
    const int32_t hitFrame = strikerEnd ? g_directHitStrikerFrame : g_directHitBowlerFrame;

    // A caught ball keeps its outcome. Otherwise the batsman at risk is run out, and the thrower
    // is credited when his index is known.
    if (out && d.mi_playOutcome != kOutcomeCaught) {
        d.mi_playOutcome = strikerAtRisk ? kOutcomeStrikerRunOut : kOutcomeNonStrikerRunOut;
        if (g_throwerIndex >= 0 && g_playerCount > 0)
            g_dismissalFielder = checkPlayerNumber(g_groundFigures[g_throwerIndex].mi_player);
        if (viewed) {
            g_matchViewEvents.mb_wicketMarker = 1;
            g_matchViewEvents.mb_appealMarker = 0;
            g_matchViewEvents.mi_replayCode = 403;
            g_matchViewEvents.mi_replayFrame = hitFrame;
            g_matchViewEvents.mf_replayMargin = static_cast<float>(margin);
        }
        // A margin above 4 is called plainly. Smaller margins go through the third-umpire
        // sequence, with its cue chosen by the end.
        if (margin > 4) {
            addMatchViewText("Run out!", now + 230, now + 230, kTextPlain);
        } else {
            addMatchViewText("Surely run out, that's going to the third umpire", now + 230, now + 230, kTextPlain);
            addViewCue(strikerEnd ? 302 : 306, now + 250, now + 850, 7);
            addMatchViewText("The TV umpire gives him out, by a mile", now + 705, now + 705, kTextPlain);
        }
        // A watched ball is made dead with no more runs, and an unwatched one ends the loop at
        // this frame.
        if (viewed) {
            g_runOutStopsRuns = 1;
            g_ballDead = 1;
            d.mb_noMoreRuns = 1;
        } else {
            d.mb_loopDone = 1;
            d.mi_endFrame = now;
        }
        return;
    }

    // When nobody is out but both batsmen have completed at least one run, the close call is
    // referred and given not out.
    if (!out && std::min(d.mi_strikerRuns, d.mi_nonStrikerRuns) >= 1) {
        if (viewed)
            g_matchViewEvents.mb_appealMarker = 1;
        addMatchViewText("That looks close, they will go to the third umpire", now + 230, now + 230, kTextPlain);
        addViewCue(strikerEnd ? 303 : 307, now + 250, now + 850, 7);
        addMatchViewText("The TV umpire gives him not out", now + 500, now + 500, kTextPlain);
    }
}

void settleBallRuns(CMatch& m)
{
    CDeliveryState& d = m.mc_delivery;
    const CGroundFigure& ball = g_groundFigures[kFigureBall];
    // Runs completed are the smaller of the two batsmen's counts, never below 0; for example 3 and
    // 2 give 2. A catch scores none, and a hit ball ending outside the area scores 6 when it never
    // bounced or the six flag is set, and 4 otherwise.
    d.mi_runsCompleted = std::max(0, std::min(d.mi_strikerRuns, d.mi_nonStrikerRuns));
    if (d.mi_playOutcome == kOutcomeCaught) {
        d.mi_runsCompleted = 0;
        return;
    }
    if (!isInsidePlayingArea(ball.mf_x, ball.mf_y) && g_ballHit)
        d.mi_runsCompleted = (!d.mb_ballBounced || g_sixFlag) ? 6 : 4;
}
