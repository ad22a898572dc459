// The set-up of a delivery: the per-ball state cleared, a computer side's bowl
// plan and batting aggression, the plan ball about to be bowled (which fixes
// the field setup and the side of the stumps), the attack mode, and who bowls
// to whom at which ball of the over.

#include <vector>

#include "data/helpers.h"
#include "match/match_types.h"
#include "data/tables.h"
#include "match/aggression_lock.h"
#include "match/bowl_plan.h"
#include "match/delivery/delivery_state.h"
#include "match/delivery/match_view.h"
#include "match/match.h"
#include "people/player.h"
#include "platform/log.h"

namespace {

bool planHasMovement(const CBowlPlan& plan, int32_t movement)
{
    for (const CBowlPlanBall& ball : plan.mvo_balls) {
        if (ball.mi_ballMovement == movement)
            return true;
    }
    return false;
}

// The spin a bowler of this type must not be asked to bowl: a finger spinner
// bowls no leg break, a wrist spinner no off break; 0 for anyone else.
int32_t forbiddenMovement(int32_t type)
{
    if (type == 5)
        return kMoveLegBreak;
    if (type == 6)
        return kMoveOffBreak;
    return 0;
}

// The plan a computer-run bowler follows: the plan of the attack level, moved
// off a plan with the wrong kind of spin, and under the fielding restrictions
// the next plan that may be bowled inside them.
int32_t chooseComputerPlan(const std::vector<CBowlPlan>& table, int32_t bowlingType, float attack,
                           float progress)
{
    const int32_t last = static_cast<int32_t>(table.size()) - 1;
    int32_t o = static_cast<int32_t>(static_cast<float>(last) / 100.0f * attack);
    if (o > last)
        o = last;
    if (o < 0)
        o = 0;

    if (bowlingType == 5 && planHasMovement(table[o], kMoveLegBreak)) {
        o -= 1;
        if (o < 0)
            o = 0;
        if (o > last)
            o = last;
    } else if (bowlingType == 6 && planHasMovement(table[o], kMoveOffBreak)) {
        o += 1;
        if (o > last)
            o = 0;
    }

    if (progress <= 30.0f && !table[o].mb_firstPowerplayOk) {
        const int32_t avoid = forbiddenMovement(bowlingType);
        int32_t chosen = 0;
        for (int32_t step = 1; step <= last; ++step) {
            const CBowlPlan& plan = table[(o + step) % (last + 1)];
            if (plan.mb_firstPowerplayOk && (avoid == 0 || !planHasMovement(plan, avoid))) {
                chosen = (o + step) % (last + 1);
                break;
            }
        }
        o = chosen;
    }
    return o;
}

// The batting aggression of a computer-run striker: by wickets down, the
// powerplay and the chase, raised near the end of an innings and held back
// while he is new.
int32_t computerBattingAggression(const CMatch& m, const CInnings& innings, int32_t ballsFaced, float progress)
{
    const int32_t w = innings.countWicketsFallen();
    const bool powerplay = innings.inPowerplay();
    float a = 0.0f;
    if (m.mi_curInnings == 0) {
        if (powerplay) {
            if (w == 0)
                a = 100.0f;
            else if (w <= 2)
                a = 95.0f;
            else if (w <= 4)
                a = 90.0f;
            else if (w <= 6)
                a = 85.0f;
            else
                a = 70.0f;
        } else {
            a = w < 5 ? 90.0f - 10.0f * w : 90.0f - 5.0f * w;
        }
        if (progress >= 70.0f)
            a = 100.0f;
    } else {
        // In the powerplay the chase goes by the rate still needed, which is
        // worked out only there.
        if (powerplay) {
            const float requiredRate = m.getRequiredRunRate();
            if (requiredRate <= 3.0f)
                a = 45.0f;
            else if (requiredRate <= 4.0f)
                a = 60.0f;
            else
                a = 100.0f - 5.0f * w;
        } else {
            a = w < 5 ? 100.0f - 10.0f * w : 90.0f - 5.0f * w;
        }
        if (progress >= 80.0f)
            a = 100.0f;
    }
    if (ballsFaced == 0 && a > 60.0f)
        a = 60.0f;
    if (ballsFaced < 3 && a > 70.0f)
        a = 70.0f;
    int32_t value = static_cast<int32_t>(a);
    if (value < 0)
        value = 0;
    if (value > 100)
        value = 100;
    return value;
}

} // namespace

void CMatch::prepareDelivery()
{
    CDeliveryState& d = mc_delivery;

    // What the previous ball left behind is cleared.
    d.mvo_frame = 0;
    for (int i = 0; i < kFigureSquareLegUmpire; ++i) {
        CGroundFigure& figure = g_groundFigures[i];
        figure.mi_state = kFigureStanding;
        figure.mf_lastX = -1.0f;
        figure.mf_lastY = -1.0f;
        figure.mf_lastHeight = -1.0f;
    }
    g_matchViewEvents.mvo_events.clear();
    g_ballHit = 0;
    d.mi_endFrame = -1;
    g_attackMode = 0;
    g_skipBallInPlay = 0;
    g_keeperTakeSet = 0;
    g_keeperTakeFrame = 0;
    g_keeperTakeX = 0;
    d.mf_strikerRunPos = 0.0f;
    d.mf_nonStrikerRunPos = 53.0f;
    d.mi_strikerRuns = 0;
    d.mi_nonStrikerRuns = 0;
    d.mb_strikerRunning = 0;
    d.mb_nonStrikerRunning = 0;
    d.mb_noMoreRuns = 0;
    d.mb_ballStopped = 0;
    d.mb_strikerToBowlerEnd = 1;
    d.mb_nonStrikerToStrikerEnd = 1;
    d.mi_strikerTurnFrame = d.mi_arrivalFrame;
    d.mi_nonStrikerTurnFrame = d.mi_arrivalFrame;
    d.mf_pitchX = 0.0f;
    d.mf_pitchY = 0.0f;
    d.mi_runsCompleted = 0;
    d.mi_recordsAfterBall = 0;
    d.mi_runUpFrame = 0;
    d.mi_releaseFrame = 0;
    d.mi_pitchFrame = 0;
    d.mi_arrivalFrame = 0;

    const int32_t inningsIndex = (mi_curInnings >= 0 && mi_curInnings <= 3) ? mi_curInnings : 0;
    CInnings& innings = mc_innings[inningsIndex];
    CMatchSide& battingSide = mi_battingTeam == mi_team1 ? mc_side1 : mc_side2;
    CMatchSide& bowlingSide = mi_battingTeam == mi_team1 ? mc_side2 : mc_side1;
    // Nothing is indexed with a bowler slot or striker entry outside the
    // eleven; such a ball is bowled on field setup 0 and reported below.
    const bool bowlerValid = isSlot(mi_bowler);
    const bool strikerValid = isSlot(mi_striker) && isSlot(innings.mi_battingOrder[mi_striker]);
    const bool linesValid = bowlerValid && strikerValid;

    // The sides no user controls.
    const bool battingByComputer =
        (mi_battingTeam == mi_team1 && mb_userSide1 == 0) || (mi_battingTeam == mi_team2 && mb_userSide2 == 0);
    const bool bowlingByComputer =
        (mi_fieldingTeam == mi_team1 && mb_userSide1 == 0) || (mi_fieldingTeam == mi_team2 && mb_userSide2 == 0);

    // The computer's batting aggression and bowling attack start even, and
    // the innings' progress is read once for both.
    g_aiBattingAggression = 50.0f;
    g_aiBowlingAttack = 50.0f;
    const float progress = getProgressPercent();

    const int32_t strikerLine = strikerValid ? innings.mi_battingOrder[mi_striker] : 0;

    // The bowler's class table of the current format.
    int32_t bowlingType = 0;
    bool leftArm = false;
    if (bowlerValid) {
        CBowlingRecord& bowlerLine = innings.mc_bowling[mi_bowler];
        if (bowlingByComputer && linesValid && bowlerLine.mi_player < 0)
            bowlerLine.mi_player = 0;
        const CPlayer& bowler = getPlayer(checkPlayerNumber(bowlerLine.mi_player));
        bowlingType = bowler.mi_bowlingType;
        leftArm = bowler.mi_bowlingArm == 1;
    }
    const std::vector<CBowlPlan>* table = g_curBowlPlans[bowlerClassOfType(bowlingType)];

    // A computer-run bowler's plan against this batsman.
    if (bowlingByComputer && linesValid) {
        g_aiBowlingAttack = 0.0f;
        if (table && !table->empty()) {
            CMatchPlayer& entry = bowlingSide.mc_players[mi_bowler];
            int32_t plan = chooseComputerPlan(*table, bowlingType, g_aiBowlingAttack, progress);
            if (plan != entry.mi_bowlPlans[mi_striker]) {
                if (plan > static_cast<int32_t>(table->size()) - 1)
                    plan = 0;
                entry.mi_bowlPlans[mi_striker] = plan;
                entry.mi_opponentCount[mi_striker] = 0;
            }
        }
    }

    // The plan ball about to be bowled: its field setup and the side of
    // the stumps the bowler delivers from.
    mi_fieldSetup = 0;
    if (linesValid) {
        const CMatchPlayer& entry = bowlingSide.mc_players[mi_bowler];
        const int32_t planIndex = entry.mi_bowlPlans[mi_striker];
        int32_t side = 0;
        if (table && planIndex >= 0 && static_cast<size_t>(planIndex) < table->size()) {
            const CBowlPlan& plan = (*table)[static_cast<size_t>(planIndex)];
            // The delivery step wraps a cursor that has run past the plan's
            // last ball back to its first; the field is that ball's too. A
            // negative cursor is read as it stands (no ball: no field).
            int32_t cursor = entry.mi_opponentCount[mi_striker];
            if (cursor >= 0)
                cursor = plan.ballAtCursor(cursor);
            // A ball names its field by id; user fields keep theirs when
            // others are removed, so the id is turned into a place here.
            mi_fieldSetup = getFieldSetupIndex(plan.getBallField(cursor));
            side = plan.getCurrentBallSide();
        } else {
            logMessage("Bowl plan %d of bowler %d is not in the plan table", planIndex, mi_bowler);
        }
        mb_otherSide = side != 1 ? (leftArm ? 1 : 0) : (leftArm ? 0 : 1);
    }

    // A computer-run striker's batting aggression against this bowler; a
    // batsman the coach has locked (his side run by the computer through an
    // autoplay) plays every bowler alike, as the coach's own steps do.
    if (battingByComputer && linesValid) {
        const int32_t value =
            computerBattingAggression(*this, innings, innings.mc_batting[strikerLine].getBallsFaced(), progress);
        g_aiBattingAggression = static_cast<float>(value);
        setBatsmanAggression(battingSide.mc_players[strikerLine], mi_bowler, static_cast<float>(value));
    }

    // Attack mode near the end of the innings.
    int32_t aggression = 0;
    if (linesValid)
        aggression = static_cast<int32_t>(battingSide.mc_players[strikerLine].mf_opponentValue[mi_bowler]);
    if (progress >= 93.0f && aggression >= 70)
        g_attackMode = 2;
    else if (progress >= 77.0f && aggression >= 70)
        g_attackMode = 1;
    else
        g_attackMode = 0;

    // The watched ball's own lists and marks start empty.
    if (mb_viewed) {
        g_matchViewEvents.mvo_tracks.clear();
        g_matchViewEvents.mb_message = 0;
        g_matchViewEvents.mb_runOut = 0;
        g_matchViewEvents.mb_wicketMarker = 0;
        g_matchViewEvents.mb_appealMarker = 0;
        g_matchViewEvents.mi_runs = 0;
    }

    // Who bowls to whom, and where in the over.
    d.mi_strikerPlayer = strikerValid ? checkPlayerNumber(innings.mc_batting[strikerLine].mi_player) : 0;
    d.mi_bowlerPlayer = bowlerValid ? checkPlayerNumber(innings.mc_bowling[mi_bowler].mi_player) : 0;
    d.mi_overNumber = innings.mi_legalBalls / 6;
    d.mi_ballInOver = innings.mi_legalBalls % 6 + 1;
    d.mi_runUpFrame = 0;
    d.mi_releaseFrame = 0;
    d.mi_pitchFrame = 0;
    d.mi_arrivalFrame = 0;
    d.mf_pitchX = 0.0f;
    d.mf_pitchY = 0.0f;
    mb_lastBallExtra = 1;

    // A bowler slot or striker outside the eleven is logged.
    if (!bowlerValid)
        logMessage("Illegal bowler! %d match %d v %d innings %d", mi_bowler, mi_team1, mi_team2, mi_curInnings);
    if (!strikerValid)
        logMessage("Illegal batsman facing!");
}
