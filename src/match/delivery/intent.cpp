// The striker's decision at a ball: the batting side's aggression bonus, his
// intent (five levels from most defensive to most aggressive), whether he
// leaves the ball, the stroke he plays with its corrections by bowler and
// field, his skill for that stroke, and the overrides of the stroke by the
// match situation once the ball's chances are known.

#include <algorithm>
#include <iterator>
#include <vector>

#include "data/tables.h"
#include "match/match_types.h"
#include "match/bowl_plan.h"
#include "match/delivery/delivery_state.h"
#include "match/delivery/shot.h"
#include "match/match.h"
#include "people/player.h"
#include "platform/random.h"

namespace shot {

const CIntentPower kIntentPower[5] = {
    {kIntentMostDefensive, 120, 150},
    {kIntentDefensive, 130, 180},
    {kIntentBalanced, 140, 190},
    {kIntentAggressive, 150, 205},
    {kIntentMostAggressive, 160, 225},
};

} // namespace shot

namespace {

using namespace shot;

// Aggression bonus by the pitch's batting value: the first band whose
// threshold the value reaches.
struct CPitchBonus {
    float mf_pitch;
    int32_t mi_bonus;
};
const CPitchBonus kPitchBonus[] = {
    {9.0f, 60}, {8.0f, 55}, {7.0f, 44}, {6.0f, 37}, {5.0f, 33}, {4.0f, 28},
};
constexpr int32_t kPitchBonusOtherwise = 20;

// High twenty-over totals replace the bonus: the first total exceeded.
struct CTotalBonus {
    int32_t mi_total;
    int32_t mi_bonus;
};
const CTotalBonus kTwentyOverTotalBonus[] = {{240, 0}, {220, 4}, {200, 13}, {185, 20}};

// Intent weights (19000..19004) by batting aggression: the first band whose
// lower bound the aggression reaches.
struct CIntentBand {
    int32_t mi_from;
    float mf_weights[5];
};
const CIntentBand kIntentBands[] = {
    {90, {0, 3, 20, 33, 40}},
    {80, {2, 5, 24, 35, 20}},
    {70, {5, 10, 40, 30, 15}},
    {60, {10, 20, 50, 30, 8}},
    {50, {13, 18, 65, 27, 5}},
    {40, {20, 32, 65, 15, 3}},
    {30, {20, 40, 44, 10, 3}},
    {20, {35, 60, 85, 15, 2}},
    {10, {40, 70, 45, 3, 0}},
    {-2147483647 - 1, {60, 50, 12, 3, 0}},
};

// Leave thresholds by intent: multi-day types, then the others. The two
// most aggressive intents never leave the ball.
struct CLeaveThreshold {
    int32_t mi_intent;
    int32_t mi_multiDay;
    int32_t mi_other;
};
const CLeaveThreshold kLeaveThresholds[] = {
    {kIntentMostDefensive, 30, 42},
    {kIntentDefensive, 40, 67},
    {kIntentBalanced, 78, 88},
};

// The strokes of the draw, in the order of their weights.
constexpr int kDrawnStrokes = 11;
const int32_t kStrokeOrder[kDrawnStrokes] = {
    kShotForwardDefensive, kShotBackFootDefensive, kShotStraightDrive, kShotCoverDrive,
    kShotOnDrive,          kShotOffDrive,          kShotLegGlance,     kShotCut,
    kShotPull,             kShotHook,              kShotSweep,
};

// Weight of the two defensive strokes by intent: multi-day types, others.
struct CDefensiveWeight {
    int32_t mi_intent;
    float mf_multiDay;
    float mf_other;
};
const CDefensiveWeight kDefensiveWeights[] = {
    {kIntentMostDefensive, 70, 65}, {kIntentDefensive, 20, 15}, {kIntentBalanced, 11, 7},
    {kIntentAggressive, 7, 3},      {kIntentMostAggressive, 5, 0},
};

// Attacking weights (the nine strokes after the two defensive ones) by the
// ball's movement; a movement of no row takes kOtherMovementWeights.
struct CMovementWeights {
    int32_t mi_movements[2];
    float mf_weights[9];
};
const CMovementWeights kMovementWeights[] = {
    {{kMoveStraight, kMoveSlower}, {30, 25, 21, 27, 20, 23, 22, 11, 9}},
    {{kMoveInSwing, kMoveLegCutter}, {30, 14, 33, 19, 29, 14, 32, 15, 14}},
    {{kMoveOutSwing, kMoveOffCutter}, {30, 37, 11, 35, 3, 32, 15, 6, 2}},
    {{kMoveLegBreak, kMoveLegBreak}, {30, 35, 9, 32, 9, 28, 13, 3, 15}},
    {{kMoveOffBreak, kMoveOffBreak}, {30, 9, 35, 12, 29, 3, 36, 8, 25}},
    {{kMoveStraightOne, kMoveStraightOne}, {30, 13, 29, 31, 13, 6, 14, 2, 14}},
    {{kMoveWrongun, kMoveSpeciality}, {30, 24, 29, 34, 1, 14, 23, 1, 14}},
};
const float kOtherMovementWeights[9] = {2, 2, 3, 3, 3, 3, 3, 0, 3};

// Multipliers of all eleven weights by length; a good length keeps them.
struct CLengthMultipliers {
    int32_t mi_length;
    float mf_factors[kDrawnStrokes];
};
const CLengthMultipliers kLengthMultipliers[] = {
    {kLengthShortOutsideOff, {0.3f, 1.4f, 1, 1.2f, 0.6f, 0.6f, 1, 1.3f, 1.3f, 1.3f, 1}},
    {kLengthYorker, {1, 1, 1, 1.1f, 1.3f, 1.3f, 1.3f, 0.2f, 0.2f, 0.2f, 1}},
    {kLengthBouncer, {0.1f, 1, 1, 0.2f, 0.2f, 0.2f, 0.2f, 1.8f, 1.8f, 1.8f, 1}},
};

// Skill weights of a stroke: Front foot, Back foot, Offside shots, Onside
// shots. A code of no row (the leave among them) takes kDefaultSkillWeights.
struct CSkillWeights {
    int32_t mi_shot;
    float mf_weights[4];
};
const CSkillWeights kSkillWeights[] = {
    {kShotForwardDefensive, {0.5f, 0, 0.25f, 0.25f}}, {kShotBackFootDefensive, {0, 0.5f, 0.25f, 0.25f}},
    {kShotStraightDrive, {0.5f, 0, 0.25f, 0.25f}},    {kShotCoverDrive, {0.5f, 0, 0.5f, 0}},
    {kShotOnDrive, {0.5f, 0, 0.1f, 0.4f}},            {kShotOffDrive, {0.5f, 0, 0.4f, 0.1f}},
    {kShotLegGlance, {0.5f, 0, 0.1f, 0.4f}},          {kShotCut, {0, 0.5f, 0.5f, 0}},
    {kShotPull, {0, 0.5f, 0, 0.5f}},                  {kShotHook, {0, 0.5f, 0, 0.5f}},
    {kShotSweep, {0.5f, 0, 0, 0.5f}},
};
const float kDefaultSkillWeights[4] = {0.5f, 0, 0.1f, 0.4f};

constexpr int32_t kFieldPositionFineLeg = 29;  // the fielder who stops the leg glance
constexpr int kCloseFieldForRisk = 6;

// The batting side: side 2 when the innings' batting side is the match's
// second side.

// The striker's batting line (his team-sheet slot); callers have checked it
// with strikerInRange.
int32_t strikerLine(CMatch& m)
{
    return m.currentInnings().mi_battingOrder[m.mi_striker];
}

// The stroke that a running sum of weights picks for a draw.
int32_t pickWeighted(const float* weights, const int32_t* codes, int count)
{
    float sums[kDrawnStrokes] = {};
    float total = 0.0f;
    for (int k = 0; k < count; ++k) {
        total += weights[k];
        sums[k] = total;
    }
    int32_t outcomes = static_cast<int32_t>(total);
    if (outcomes < 1)
        outcomes = 1;
    const int32_t d = randomDraw(outcomes);
    for (int k = 0; k < count; ++k) {
        if (sums[k] > static_cast<float>(d))
            return codes[k];
    }
    return codes[count - 1];
}

} // namespace

namespace shot {

int32_t aggressionBonus(float pitch, int32_t matchType, int32_t total)
{
    int32_t bonus = kPitchBonusOtherwise;
    for (const CPitchBonus& band : kPitchBonus) {
        if (pitch >= band.mf_pitch) {
            bonus = band.mi_bonus;
            break;
        }
    }
    if (!isTwentyOverType(matchType))
        return bonus;
    if (total > 100)
        bonus -= 10;
    else if (total > 50)
        bonus -= 5;
    for (const CTotalBonus& band : kTwentyOverTotalBonus) {
        if (total > band.mi_total)
            return band.mi_bonus;
    }
    return bonus;
}

const float* intentWeightsFor(int32_t aggression)
{
    for (const CIntentBand& band : kIntentBands) {
        if (aggression >= band.mi_from)
            return band.mf_weights;
    }
    return kIntentBands[std::size(kIntentBands) - 1].mf_weights;
}

int32_t drawIntent(int32_t aggression)
{
    const float* weights = intentWeightsFor(aggression);
    float total = 0.0f;
    for (int k = 0; k < 5; ++k) {
        g_intentWeights[k] = weights[k];
        total += weights[k];
        g_intentWeights[5 + k] = total;
    }
    int32_t outcomes = static_cast<int32_t>(total);
    if (outcomes < 1)
        outcomes = 1;
    const int32_t d = randomDraw(outcomes);
    for (int k = 0; k < 5; ++k) {
        if (g_intentWeights[5 + k] > static_cast<float>(d))
            return kIntentMostDefensive + k;
    }
    return kIntentMostAggressive;
}

float strokeSkill(int32_t shot, int32_t frontFoot, int32_t backFoot, int32_t offside, int32_t onside,
                  int32_t matchType)
{
    const float* weights = kDefaultSkillWeights;
    for (const CSkillWeights& row : kSkillWeights) {
        if (row.mi_shot == shot) {
            weights = row.mf_weights;
            break;
        }
    }
    float skill = weights[0] * static_cast<float>(frontFoot) + weights[1] * static_cast<float>(backFoot) +
                  weights[2] * static_cast<float>(offside) + weights[3] * static_cast<float>(onside);
    if (isOneDayType(matchType) && skill > 65.0f)
        skill = 65.0f + (skill - 65.0f) * 0.6f;
    return skill;
}

void resetShotState(CMatch& m)
{
    CDeliveryState& d = m.mc_delivery;
    g_pass140Frame = -1;
    d.mf_ballSpeed = -0.1f;
    g_bowledFlag = 0;
    g_lbwOutFlag = 0;
    g_lbwNotOutFlag = 0;
    g_carryDistance = -1.0f;
    d.mi_playOutcome = kOutcomeNone;
    d.mb_edged = 0;
}

const CPlayer& strikerRecord(CMatch& m)
{
    return getPlayer(checkPlayerNumber(m.battingSheet().mc_players[strikerLine(m)].mi_player));
}

bool strikerInRange(const CMatch& m)
{
    if (m.mi_curInnings < 0 || m.mi_curInnings > 3)
        return false;
    if (m.mi_striker < 0 || m.mi_striker > 10 || m.mi_bowler < 0 || m.mi_bowler > 10)
        return false;
    const int32_t line = m.mc_innings[m.mi_curInnings].mi_battingOrder[m.mi_striker];
    return line >= 0 && line <= 10;
}

void readStrikerValues(CMatch& m, int32_t inningsTotal)
{
    CDeliveryState& d = m.mc_delivery;
    g_aggressionBonus = aggressionBonus(m.mc_conditions.mf_bounce, m.mi_type, inningsTotal);
    const CMatchPlayer& entry = m.battingSheet().mc_players[strikerLine(m)];
    d.mi_battingAggression = static_cast<int32_t>(entry.mf_opponentValue[m.mi_bowler]);
    d.mf_strikerSettled = entry.mf_settled[m.mi_bowler];
    d.mf_strikerEnergy = entry.mf_stamina;
    d.mi_strikerAggressionSkill = strikerRecord(m).mi_aggression;
}

void chooseIntent(CMatch& m)
{
    CDeliveryState& d = m.mc_delivery;
    int32_t intent = drawIntent(d.mi_battingAggression);
    // Two wickets in the over calm the batsman down unless his side is
    // attacking.
    if (m.currentInnings().mi_overWickets >= 2 && g_attackMode == 0 && intent > kIntentBalanced)
        intent = kIntentBalanced;
    d.mi_intent = intent;
    d.mi_shotCode = intent;
    d.mb_riskyShot = 0;
}

void chooseStroke(CMatch& m)
{
    CDeliveryState& d = m.mc_delivery;
    int32_t shot = m.decideLeave();
    if (d.mb_wide || d.mb_noBall)
        shot = kShotLeave;  // no stroke at a wide or a no ball
    d.mi_shotCode = shot;
}

void computeStrokeSkill(CMatch& m)
{
    CDeliveryState& d = m.mc_delivery;
    const CPlayer& striker = strikerRecord(m);
    const float skill = strokeSkill(d.mi_shotCode, striker.mi_frontFoot, striker.mi_backFoot, striker.mi_offside,
                                    striker.mi_onside, m.mi_type);
    d.mf_shotSkill = skill;
    const int32_t runs = m.currentInnings().mc_batting[strikerLine(m)].getRuns();
    if (runs > 86)
        d.mf_strikerSettled *= 1.0f - (100.0f - skill) / 1000.0f - static_cast<float>(runs) / 1000.0f;
    g_shotToDeliveryRatio = d.mf_deliveryQuality > 0.0f ? skill / d.mf_deliveryQuality : 1.0f;
}

int32_t correctDrawnStroke(CMatch& m, int32_t shot)
{
    const int32_t bowlerType = m.mc_delivery.mi_bowlerType;
    if (shot == kShotHook && bowlerType > 5)
        return kShotSweep;  // and no further correction
    if (shot == kShotSweep && bowlerType < 5)
        return kShotPull;
    if (shot == kShotLegGlance && m.fieldHasPosition(kFieldPositionFineLeg))
        return randomDraw(30) >= 15 ? kShotOnDrive : kShotStraightDrive;
    return shot;
}

void markRiskyStroke(CMatch& m)
{
    CDeliveryState& d = m.mc_delivery;
    // mf_shotSkill still holds the previous ball's value here.
    if (m.countCloseFielders() >= kCloseFieldForRisk) {
        const bool skilled = d.mf_shotSkill >= 60.0f;
        bool risky;
        if (isLimitedOversType(m.mi_type))
            risky = skilled ? randomDraw(10) <= 1 : randomDraw(16) == 1;
        else
            risky = skilled ? randomDraw(40) <= 1 : randomDraw(24) == 1;
        if (risky)
            d.mb_riskyShot = 1;
    }
    // Two dot balls in a row push a twenty-over batsman to take a risk.
    const CInnings& innings = m.currentInnings();
    if (isTwentyOverType(m.mi_type) && innings.mi_legalBalls / 6 > 2) {
        const std::vector<CInningsSummary>& list = innings.mvo_summaries;
        const size_t n = list.size();
        if (n > 2 && list[n - 1].kind() == 1 && list[n - 1].mi_fields[kSumRuns] == 0 &&
            list[n - 2].mi_fields[kSumRuns] == 0)
            d.mb_riskyShot = 1;
    }
}

void applyStrokeOverrides(CMatch& m)
{
    CDeliveryState& d = m.mc_delivery;
    const bool limited = isLimitedOversType(m.mi_type);
    const float progress = m.getProgressPercent();

    if (d.mi_intent == kIntentMostDefensive || d.mi_intent == kIntentDefensive) {
        const bool keepRisk = limited && progress > 76.0f && randomDraw(2) == 0;
        if (!keepRisk)
            d.mb_riskyShot = 0;
    }
    // A chase near its end has no room for blocking.
    if (m.mi_curInnings == 1 && limited && progress > 80.0f &&
        (d.mi_shotCode == kShotLeave || d.mi_shotCode == kShotForwardDefensive ||
         d.mi_shotCode == kShotBackFootDefensive))
        d.mi_shotCode = randomDraw(2) == 1 ? kShotStraightDrive : kShotPull;
    if (d.mi_shotCode == kShotPull && d.mi_length == kLengthYorker)
        d.mi_shotCode = kShotStraightDrive;
    if (d.mi_shotCode == kShotHook && (d.mi_bowlerType == 5 || d.mi_bowlerType == 6))
        d.mi_shotCode = kShotSweep;
    if (d.mi_shotCode == kShotLeave) {
        if (!d.mb_wide) {
            const float keep = 1000.0f * (d.mf_shotSkill / 100.0f + d.mf_strikerEnergy / 100.0f);
            if (!(static_cast<float>(randomDraw(2000)) <= keep))
                d.mi_shotCode = kShotStraightDrive;
        }
        if (d.mi_shotCode == kShotLeave && g_attackMode != 0)
            d.mi_shotCode = kShotStraightDrive;
    }
}

} // namespace shot

int32_t CMatch::decideLeave()
{
    CDeliveryState& d = mc_delivery;
    if (d.mb_leaveable) {
        const CLeaveThreshold* row = nullptr;
        for (const CLeaveThreshold& t : kLeaveThresholds) {
            if (t.mi_intent == d.mi_intent)
                row = &t;
        }
        if (row != nullptr) {
            int32_t c = isMultiDayType(mi_type) ? row->mi_multiDay : row->mi_other;
            const int32_t g = d.mi_strikerAggressionSkill;
            if (g > 65)
                c += static_cast<int32_t>(static_cast<float>(g) * 0.125f);
            if (g > 85)
                c += static_cast<int32_t>(static_cast<float>(g) / 12.0f);
            if (isOneDayType(mi_type))
                c += c > 55 ? 10 : (c > 25 ? 8 : 5);
            c = std::min(c, 97);
            if (isTwentyOverType(mi_type))
                c = 99;
            else
                c = std::max(c, 2);
            bool leaves = randomDraw(100) >= c;
            // No leaving in the last four overs of a limited-overs innings.
            const CInnings& innings = mc_innings[std::clamp(mi_curInnings, 0, 3)];
            if (isLimitedOversType(mi_type) && innings.mi_legalBalls / 6 >= innings.mi_overs - 4)
                leaves = false;
            if (leaves)
                return kShotLeave;
        }
    }
    return chooseShot(d.mi_intent, d.mi_length, d.mi_movement);
}

int32_t CMatch::chooseShot(int32_t intent, int32_t length, int32_t movement)
{
    float weights[kDrawnStrokes] = {};
    float defensive = 0.0f;
    for (const CDefensiveWeight& row : kDefensiveWeights) {
        if (row.mi_intent == intent)
            defensive = isMultiDayType(mi_type) ? row.mf_multiDay : row.mf_other;
    }
    if (mi_type == kMatchOdi || mi_type == kMatchOneDay)
        defensive *= 0.4f;
    weights[0] = defensive;
    weights[1] = defensive;

    const float* attacking = kOtherMovementWeights;
    for (const CMovementWeights& row : kMovementWeights) {
        if (row.mi_movements[0] == movement || row.mi_movements[1] == movement) {
            attacking = row.mf_weights;
            break;
        }
    }
    for (int k = 0; k < 9; ++k)
        weights[2 + k] = attacking[k];

    for (const CLengthMultipliers& row : kLengthMultipliers) {
        if (row.mi_length == length) {
            for (int k = 0; k < kDrawnStrokes; ++k)
                weights[k] *= row.mf_factors[k];
        }
    }
    if (isTwentyOverType(mi_type)) {
        weights[0] = 0.0f;
        weights[1] = 0.0f;
    }

    int32_t shot = pickWeighted(weights, kStrokeOrder, kDrawnStrokes);
    shot = correctDrawnStroke(*this, shot);
    markRiskyStroke(*this);
    return shot;
}
