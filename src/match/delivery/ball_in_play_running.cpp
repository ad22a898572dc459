// The batsmen's running between the wickets: their speed, the reckoning of
// a run and the wait before they call one, the decision to run, and each
// frame of the running with the runs it completes.

#include "match/delivery/ball_in_play_internal.h"
#include "match/match_types.h"

#include <algorithm>
#include <cmath>

#include "match/match.h"
#include "platform/random.h"

namespace {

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

float reckonedRunFrames(const CMatch& m)
{
    const RunReckoning r = runReckoning(m);
    if (r.outcomes > 0 && randomDraw(r.outcomes) == r.wins)
        return r.frames - r.cut;
    return r.frames;
}

} // namespace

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

bool closeFieldRulesOutRun(float direction, float travelled)
{
    if (direction >= 155.0f && direction <= 205.0f && travelled < 70.0f)
        return true;
    for (int32_t k = kFigureFirstFielder; k < kFigureBowlerUmpire; ++k) {
        const int32_t place = g_groundFigures[k].mi_place;
        if ((place == 34 || place == 31) && travelled < 67.0f)
            return true;
        if (place == 22 && direction >= 280.0f && direction <= 360.0f && travelled < 60.0f)
            return true;
    }
    return false;
}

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
    if (closeFieldRulesOutRun(d.mf_shotDirection, d.mf_ballDistance))
        t = kNoRun;
    for (int32_t k = kFigureKeeper; k < kFigureBowlerUmpire; ++k) {
        const CGroundFigure& f = g_groundFigures[k];
        if (std::fabs(f.mf_x - ball.mf_x) <= 15.0f && std::fabs(f.mf_y - ball.mf_y) <= 15.0f)
            t = kNoRun;
    }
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
