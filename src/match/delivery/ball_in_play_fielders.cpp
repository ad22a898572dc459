// The fielders in each frame of the ball in play: their steps, the first
// contact with the ball, the catch chances, the interceptions worked out when
// the ball reaches the striker, the chase, the bowler's run-up and
// follow-through, and the holder's throw.

#include "match/delivery/ball_in_play_internal.h"
#include "match/match_types.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/tables.h"
#include "match/delivery/apply_result.h"
#include "match/delivery/geometry.h"
#include "match/display.h"
#include "match/match.h"
#include "people/player.h"
#include "platform/random.h"

namespace {

// True only for the two defensive strokes. moveFielders counts a stroke as played only at a power
// of 15 or more and not one of these, so a defensive push starts no interception and no chase.
bool isDefensiveShot(int32_t shot)
{
    return shot == kShotForwardDefensive || shot == kShotBackFootDefensive;
}

// The fielding side is the run of figure indices from the bowler up to, but not including, the
// bowler's umpire. The frame loop starts at the striker's index, so the figures below the bowler's
// index only take their steps there.
bool isFielderFigure(int32_t k)
{
    return k >= kFigureBowler && k < kFigureBowlerUmpire;
}

} // namespace

// The catching value of a fielder for a catch after the ball has travelled
// that far: the keeper's keeping catch, a fielder's near or far catching, a
// fifth of that and less for the bowler; at most 100.
float catchingValue(int32_t figure, float travelled)
{
    // With no players there is nobody to look up, so the value is 0.
    if (g_playerCount <= 0)
        return 0.0f;
    const CPlayer& p = getPlayer(checkPlayerNumber(g_groundFigures[figure].mi_player));
    float c = 0.0f;
    if (figure == kFigureKeeper) {
        c = static_cast<float>(p.mi_keepingCatching);
    } else {
        // At 85 or more of travel the far catching is used. A ball that has travelled 84.9 still
        // takes the near value.
        c = static_cast<float>(travelled < 85.0f ? p.mi_catchingNear : p.mi_catchingFar);
        // The bowler keeps 0.15 of his catching value. A near catching of 80 gives him 12.
        if (figure == kFigureBowler)
            c *= 0.15f;
    }
    // The clamp keeps the value at or below 100. The smallest divisor in catchDivisor is 110, so
    // the value never reaches the divisor.
    return std::min(c, 100.0f);
}

// catchChance takes a catch when a draw below this divisor falls under the catching value, so a
// smaller divisor makes catches likelier. Against 140, a value of 70 wins on the draws 0 to 69, if
// the draw runs from 0 to 139.
int32_t catchDivisor(const CMatch& m)
{
    const int32_t overs = m.mc_delivery.mi_overNumber;
    // In one-day matches the divisor is 140 while the over number is below 31, then 130. In
    // twenty-over matches it is 125 before over 12, then 110. In all other types it is 150.
    if (isOneDayType(m.mi_type))
        return overs < 31 ? 140 : 130;
    if (isTwentyOverType(m.mi_type))
        return overs >= 12 ? 110 : 125;
    return 150;
}

namespace {

// Places a figure on a straight walk or run from where it stands.
void sendFigure(CGroundFigure& f, int32_t state, float targetX, float targetY, int32_t steps)
{
    // The walk starts from the figure's current spot with the step counter at 0, so placeAtStep
    // interpolates from there to the target.
    f.mi_state = state;
    f.mf_startX = f.mf_x;
    f.mf_startY = f.mf_y;
    f.mf_targetX = targetX;
    f.mf_targetY = targetY;
    f.mi_step = 0;
    // The step count is forced to at least 1. With 0, isStepping would never hold and the figure
    // would not move.
    f.mi_stepCount = steps > 0 ? steps : 1;
}

} // namespace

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

    // No catch is taken off a no ball, however the draw falls.
    if (static_cast<float>(randomDraw(catchDivisor(m))) < c && !d.mb_noBall) {
        d.mb_noMoreRuns = 1;
        d.mi_playOutcome = kOutcomeCaught;
        g_caughtFlag = 1;
        g_catcherPlayer = player;
        g_dismissalFielder = player;
        if (viewed)
            g_matchViewEvents.mb_wicketMarker = 1;
        // The ball stops, but only unwatched is the end frame fixed at once, to the frame of the
        // catch.
        d.mb_ballStopped = 1;
        if (!viewed)
            d.mi_endFrame = now;
        // At first contact the fielder was only within 4 of the ball on each axis, so he is moved
        // onto it.
        if (firstContact) {
            f.mf_x = ball.mf_x;
            f.mf_y = ball.mf_y;
        }
        addViewCue(211, now, now);
        // The step count doubles as the celebration's end. moveFielders compares the current frame
        // with this 200, raising the ball before it and lowering it after, until the fielder
        // stands again.
        f.mi_state = kFigureCelebrating;
        f.mi_stepCount = 200;
        g_chaserIndex = k;
        if (viewed)
            startFigureWalk(1, k);   // the others walk towards the catcher

        // At first contact the texts start 15 and 55 frames later and run to 190. After a run to
        // the ball they start at once and end near 150.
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

    // A chance not taken still leaves the ball stopped in this fielder's hands as the chaser.
    // moveFielders then has him throw it in.
    d.mb_ballStopped = 1;
    f.mi_state = kFigureHoldingBall;
    g_chaserIndex = k;
    // Of ten draws, 0 and 1 are a drop, 2 to 5 a ball that falls short, and 6 to 9 a bump ball.
    const int32_t draw = randomDraw(10);
    enum { kDrop, kShort, kBump } kind = draw < 2 ? kDrop : (draw < 6 ? kShort : kBump);
    // A bump ball was never a chance, so it sets no appeal marker.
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

    // After a run to the ball, only a drop is shown in the wicket style and gets the sound cue.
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

namespace {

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
    // A batsman's run position counts from 0 at the striker's end to 53 at the bowler's end. A
    // striker at 20 heading for the bowler's end still has 33 to run.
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

    // Targets are 0 for the striker's stumps, 1 for the bowler's stumps, 2 for near the keeper and
    // 3 for near the bowler. With nobody running and no run completed, the keeper returns to the
    // bowler and any other fielder to the keeper. Otherwise the throw goes at stumps a batsman is
    // still more than 7 from, when they lie within 140, the striker's end first.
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
        // A throw to the keeper or the bowler lands up to 20 either way off his spot and flies at
        // 1.25 a step rather than 1.5.
        const int32_t offsetX = randomDraw(40) - 20;
        const int32_t offsetY = randomDraw(40) - 20;
        tx = catcher.mf_x + static_cast<float>(offsetX);
        ty = catcher.mf_y + static_cast<float>(offsetY);
        speed = 1.25f;
    }

    const float distance = fastDistance(f.mf_x, f.mf_y, tx, ty);
    // The arc's height grows with the distance: 5 under 10, 10 under 40, 15 under 80, and 35
    // beyond that.
    g_throwHeight = distance < 10.0f ? 5.0f : (distance < 40.0f ? 10.0f : (distance < 80.0f ? 15.0f : 35.0f));
    // The steps are the distance over the speed plus one. A throw of 60 at 1.5 takes 41 steps.
    g_throwSteps = static_cast<int32_t>(distance / speed) + 1;
    g_throwStep = 0;
    g_throwSpeed = speed;
    g_throwTarget = target;
    g_throwerIndex = k;
    g_throwStartX = f.mf_x;
    g_throwStartY = f.mf_y;
    g_throwTargetX = tx;
    g_throwTargetY = ty;
    // The return frame is 8 frames before the last step. At frame 300 with 41 steps it is 333.
    g_returnFrame = now - 8 + g_throwSteps;
    f.mi_state = kFigureStanding;
    // Once thrown, the ball is out of every fielder's reach in moveFielders, and nobody can hold
    // it or throw it again.
    g_ballThrown = 1;
    d.mb_ballStopped = 1;
    // Only a throw at the striker's stumps sets the flag for that end.
    d.mb_throwToStrikerEnd = target == 0 ? 1 : 0;

    char line[kViewTextSize];
    std::snprintf(line, sizeof line, "%s returns the ball...", figureName(k));
    addMatchViewText(line, now, now, kTextCommentary);
}

} // namespace

// A meeting with the ball's line solves |e + t·d|² = v·t², where d is the ball's move for one unit
// of speed from its start, e is the fielder-to-start vector and v is mf_fielderValue. The state
// records the result: 1 for no solution, 2 for a single one, 3 for a meeting, 4 when both times
// are negative and 5 when the signs differ.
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
    // disc is (v − d·d)·(e·e) + (d·e)². Its sign decides whether any meeting exists.
    const float disc = (rec.mf_fielderValue - dd) * ee + de * de;
    // The time is cleared first, so every state other than 3 leaves it at 0 and the meeting point
    // untouched.
    rec.mf_time = 0.0f;
    if (disc < 0.0f) {
        rec.mi_state = 1;
        return;
    }
    if (disc == 0.0f) {
        rec.mi_state = 2;
        return;
    }
    // The reciprocal of the fast inverse square root gives the root itself.
    const float root = 1.0f / fastInvSqrt(disc);
    const float t1 = root - 2.0f * de;
    const float t2 = -root - 2.0f * de;
    if (t1 >= 0.0f && t2 >= 0.0f) {
        rec.mi_state = 3;
        // The earlier time is taken, but never earlier than the ball's carry over a tenth of its
        // speed, times 10. At speed 50 with a carry of 20, perFrame is 5 and carried is 40, so a
        // time of 30 becomes 40.
        float time = std::min(t1, t2);
        const float perFrame = rec.mf_speed / 10.0f;
        if (rec.mf_carry > 0.0f && perFrame > 0.0f) {
            const float carried = rec.mf_carry / perFrame * 10.0f;
            if (carried > time)
                time = carried;
        }
        rec.mf_time = time;
        // In that example the meeting point lies 5 × 4 = 20 along the direction from the start.
        movePointByAngle(rec.mf_startX, rec.mf_startY, rec.mf_direction, perFrame * (time / 10.0f), rec.mf_meetX,
                         rec.mf_meetY);
    } else if (t1 < 0.0f && t2 < 0.0f) {
        rec.mi_state = 4;
    } else {
        rec.mi_state = 5;
    }
}

// Sends the fielder nearest to the end of the shot's line (shotPower along shotDirection from the
// ball's line point) running there. It also sets the return frame, and it marks the chase as
// started so it runs once per ball.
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
        // On a shot of more than 60 power the bowler is left out.
        if (k == kFigureBowler && d.mf_shotPower > 60.0f)
            continue;
        const CGroundFigure& f = g_groundFigures[k];
        const float dx = f.mf_x - lx;
        const float dy = f.mf_y - ly;
        // The squared distance is compared in 64-bit integers, so whole units decide ties and the
        // first figure found keeps a tie.
        const int64_t value = static_cast<int64_t>(dx * dx) + static_cast<int64_t>(dy * dy);
        // On a lofted shot, a fielder at place 31 is left out unless his squared distance is 55 or
        // less.
        if (f.mi_place == 31 && value > 55 && d.mf_shotHeight > 0.0f)
            continue;
        if (chaser < 0 || value < best) {
            chaser = k;
            best = value;
        }
    }
    // If every figure was left out, the keeper chases.
    if (chaser < 0)
        chaser = kFigureKeeper;

    // A target on or beyond the rope is pulled back to 245 along the shot. The point (−1, −1) is
    // exempt from the test.
    if (!(lx == -1.0f && ly == -1.0f)) {
        const float cx = lx - kGroundCentreX;
        const float cy = ly - kGroundCentreY;
        if (cx * cx + cy * cy >= kPlayingAreaRadius * kPlayingAreaRadius)
            movePointByAngle(g_ballLineX, g_ballLineY, d.mf_shotDirection, 245.0f, lx, ly);
    }

    CGroundFigure& f = g_groundFigures[chaser];
    // The run is at 0.2 a step plus one step. A target 30 away takes 151 steps.
    const int32_t steps = static_cast<int32_t>(fastDistance(f.mf_x, f.mf_y, lx, ly) / 0.2f) + 1;
    sendFigure(f, kFigureMovingToTarget, lx, ly, steps);
    // The return frame adds the run, the distance from (392, 274) over 1.6, and 20 frames, or 45
    // fewer for the bowler.
    g_returnFrame = now + f.mi_stepCount + static_cast<int32_t>(fastDistance(lx, ly, 392.0f, 274.0f) / 1.6f) +
                    (chaser == kFigureBowler ? -45 : 20);
    const CInterception& meet = g_interception;
    // This box test reads the interception record as the last pass left it.
    if (meet.mf_meetX >= 295.0f && meet.mf_meetX < 383.0f && meet.mf_meetY >= 250.0f && meet.mf_meetY < 300.0f)
        g_returnFrame = now;
    g_chaserIndex = chaser;

    char line[kViewTextSize];
    std::snprintf(line, sizeof line, "%s races after the ball...", figureName(chaser));
    addMatchViewText(line, now, now, kTextCommentary);
    d.mb_chaseStarted = 1;
}

// One frame of the field. Every figure takes its step, then come the contacts and catches, the
// interceptions at the ball's arrival, the bowler's and the keeper's moves, the holder's throw or
// the catcher's celebration, and last the chase.
void CMatch::moveFielders()
{
    CDeliveryState& d = mc_delivery;
    const int32_t now = d.mvo_frame;
    const int32_t phase = d.mi_deliveryPhase;
    CGroundFigure& ball = g_groundFigures[kFigureBall];
    // A stroke counts as played only at a power of 15 or more and not defensive. Only such a
    // stroke starts interceptions or a chase.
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
            // Each stepping figure overwrites the return frame with its own remaining steps, so
            // the last one in index order decides it.
            g_returnFrame = now + f.mi_stepCount - f.mi_step;
        }

        if (!isFielderFigure(k))
            continue;
        // Out of reach, only the tally of a holder or catcher is kept.
        if (!ballWithinReach) {
            holderOrCatcher |= holdsBallOrCelebrates(f);
            continue;
        }

        // First contact with the ball. The distance, which rules out nearly
        // every fielder, is tested first; the tests have no side effects.
        if (std::fabs(f.mf_x - ballX) <= 4.0f && std::fabs(f.mf_y - ballY) <= 4.0f &&
            d.mi_playOutcome != kOutcomeCaught && f.mi_state != kFigureHoldingBall) {
            // A grounded ball is gathered. Its return frame is half the distance it has travelled
            // ahead, so at 80 it is 40 frames on.
            if (ballHeight == 0.0f) {
                f.mf_x = ballX;
                f.mf_y = ballY;
                g_chaserIndex = k;
                f.mi_state = kFigureHoldingBall;
                d.mb_ballStopped = 1;
                g_returnFrame = now + static_cast<int32_t>(d.mf_ballDistance / 2.0f);
                // The others stand down, so only the gatherer goes on to throw.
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
            // Reached on the ground, the ball stops and the return frame is this frame.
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
        // Each fielder on the shot's side of the field gets one interception pass as the ball
        // reaches the striker.
        const float direction = d.mf_shotDirection;
        for (int32_t k = kFigureBowler; k < kFigureBowlerUmpire; ++k) {
            CGroundFigure& f = g_groundFigures[k];
            // A fielder is on the wrong side when, for example, a shot over 190 degrees leaves him
            // with x above 410.
            const bool wrongSide = (direction > 190.0f && f.mf_x > 410.0f) || (direction < 170.0f && f.mf_x < 374.0f) ||
                                   (direction > 120.0f && direction < 250.0f && f.mf_y < 245.0f);
            if (wrongSide)
                continue;
            // Unless the shot lies between 90 and 270 degrees, only fielders with y at or below
            // 285 are tried.
            if (!((direction >= 90.0f && direction <= 270.0f) || f.mf_y <= 285.0f))
                continue;

            CInterception& rec = g_interception;
            rec.mf_startX = g_ballLineX;
            rec.mf_startY = g_ballLineY;
            rec.mf_direction = direction;
            // The speed is scaled by 10 to match the time units of computeInterception, and v is 2
            // for every fielder.
            rec.mf_speed = d.mf_ballSpeed * 10.0f;
            rec.mf_carry = g_carryDistance;
            rec.mf_fielderX = f.mf_x;
            rec.mf_fielderY = f.mf_y;
            rec.mf_fielderValue = 2.0f;
            computeInterception(rec);
            // Only meetings at a time beyond 160 are run for. Everyone else is stood still.
            if (rec.mi_state != 3 || rec.mf_time <= 160.0f) {
                f.mi_state = kFigureStanding;
                continue;
            }
            float time = rec.mf_time;
            float meetX = rec.mf_meetX;
            float meetY = rec.mf_meetY;
            if (k == kFigureBowler && meetY >= 350.0f)
                continue;
            // The fielder is skipped when the current chaser's steps are no more than an eighth of
            // this time. For a time of 240, that is 30 steps or fewer.
            if (g_chaserIndex >= 0 && static_cast<float>(g_groundFigures[g_chaserIndex].mi_stepCount) <= time * 0.125f)
                continue;

            // He takes a step per 9.5 of time, so a time of 240 gives 25 steps.
            sendFigure(f, kFigureMovingToTarget, meetX, meetY, static_cast<int32_t>(time / 9.5f));
            g_chaserIndex = k;
            // The sevenfold time only lengthens the bowler's return frame.
            if (k == kFigureBowler && meetX > 375.0f && meetX < 415.0f && meetY > 255.0f && meetY < 280.0f)
                time *= 7.0f;
            // An edge sends him across the ball's line, watched or not.
            if (d.mb_edged) {
                const float own = fastDistance(f.mf_x, f.mf_y, g_ballLineX, g_ballLineY);
                movePointByAngle(g_ballLineX, g_ballLineY, direction, own, f.mf_targetX, f.mf_targetY);
                // Off an edge, his steps are his distance from the line point over the ball's
                // speed, times 0.8, and at least 1.
                const int32_t steps = d.mf_ballSpeed > 0.0f ? static_cast<int32_t>(own / d.mf_ballSpeed * 0.8f) : 1;
                f.mi_stepCount = steps > 0 ? steps : 1;
            }
            // A meeting farther than the shot's power is moved back to that power along the line.
            // The target follows it unless the ball was edged.
            if (fastDistance(g_ballLineX, g_ballLineY, meetX, meetY) > d.mf_shotPower) {
                movePointByAngle(g_ballLineX, g_ballLineY, direction, d.mf_shotPower, meetX, meetY);
                if (!d.mb_edged) {
                    f.mf_targetX = meetX;
                    f.mf_targetY = meetY;
                }
            }
            // A meeting more than 261 from the centre puts the target at 245 along the line.
            if (fastDistance(meetX, meetY, kGroundCentreX, kGroundCentreY) > 261.0f)
                movePointByAngle(g_ballLineX, g_ballLineY, direction, 245.0f, f.mf_targetX, f.mf_targetY);

            int32_t throwTime = static_cast<int32_t>(fastDistance(f.mf_x, f.mf_y, 392.0f, 274.0f) / 1.6f);
            // A meeting more than 140 from the centre adds 100 frames for the longer return.
            if (fastDistance(meetX, meetY, kGroundCentreX, kGroundCentreY) > 140.0f)
                throwTime += 100;
            g_returnFrame = now + static_cast<int32_t>(time) + throwTime;
            // The allowance is 5 in twenty-over matches and 25 otherwise. It is taken off for the
            // bowler and added for anyone else. A time of 200 with a throw time of 50 gives now +
            // 275 for a fielder outside twenty-over matches.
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
        // The span is at least 1 and the share is held between 0 and 1, so the bowler stays
        // between his run-up mark and the release point.
        const int32_t span = std::max(d.mi_releaseFrame - d.mi_runUpFrame, 1);
        const float share = std::clamp(static_cast<float>(now - d.mi_runUpFrame) / static_cast<float>(span), 0.0f, 1.0f);
        bowler.mf_x = d.mf_runUpX + (d.mf_releaseX - d.mf_runUpX) * share;
        bowler.mf_y = d.mf_runUpY + (d.mf_releaseY - d.mf_runUpY) * share;
    } else if (phase == 3) {
        followThrough(d, bowler, now);
    } else if (phase == 4 && g_ballThrown && g_throwSteps - g_throwStep > 20 &&
               (g_throwTarget == 2 || g_throwTarget == 3)) {
        CGroundFigure& taker = g_groundFigures[g_throwTarget == 2 ? kFigureKeeper : kFigureBowler];
        // Each frame the taker closes this share of his remaining gap, so he moves faster as the
        // throw goes on. At step 10 of 50 he closes a fifth of what is left.
        const float share = static_cast<float>(g_throwStep) / static_cast<float>(std::max(g_throwSteps, 1));
        taker.mf_x += (g_throwTargetX - taker.mf_x) * share;
        taker.mf_y += (g_throwTargetY - taker.mf_y) * share;
    }

    // The keeper goes back to the stumps once the ball is away.
    CGroundFigure& keeper = g_groundFigures[kFigureKeeper];
    // The keeper, standing while the ball is not yet thrown and is more than 50 out, walks to 10
    // behind the striker's stumps, opposite the shot. He takes one step per unit of distance.
    if (!g_ballThrown && keeper.mi_state == kFigureStanding && d.mf_ballDistance > 50.0f) {
        float tx = 0.0f;
        float ty = 0.0f;
        movePointByAngle(kStrikerStumpsX, kStrikerStumpsY, d.mf_shotDirection + 180.0f, 10.0f, tx, ty);
        sendFigure(keeper, kFigureWalking, tx, ty, static_cast<int32_t>(fastDistance(keeper.mf_x, keeper.mf_y, tx, ty)));
    }

    // The holder of the ball throws it after a moment; a catcher celebrates.
    for (int32_t k = kFigureBowler; holderOrCatcher && k < kFigureBowlerUmpire; ++k) {
        CGroundFigure& f = g_groundFigures[k];
        // Only when the loop above found a holder or a catcher does this pass do anything.
        if (f.mi_state == kFigureHoldingBall && !g_ballThrown) {
            // A negative hold frame means none is set. The first holder's frame sets it 95 ahead,
            // and the return frame stays at the current frame until then.
            if (g_holdUntilFrame < 0)
                g_holdUntilFrame = now + 95;
            if (now < g_holdUntilFrame)
                g_returnFrame = now;
            else
                throwBall(*this, k);
        } else if (f.mi_state == kFigureCelebrating) {
            // While the frame is below the catcher's step count the ball rises 0.25 a frame. After
            // that it falls at the same rate, and at 0 the catcher stands again.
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
