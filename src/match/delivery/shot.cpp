// The striker's side of a ball: after his intent and stroke
// (match/delivery/intent.cpp), the ball's dismissal chances, the stroke's
// flight (direction, power, height), the mishit and the edge, bowled, the lbw
// appeal and its verdict, the play and miss with its stumping chance, the
// match-view events of these moments, and the final values the ball in play
// starts from.

#include "match/delivery/shot.h"
#include "match/match_types.h"

#include <algorithm>

#include "data/tables.h"
#include "match/bowl_plan.h"
#include "match/delivery/commentary.h"
#include "match/delivery/delivery_state.h"
#include "match/delivery/geometry.h"
#include "match/delivery/match_view.h"
#include "match/delivery/view_events.h"
#include "match/match.h"
#include "people/player.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

using namespace shot;

// ---------------------------------------------------------------------------
// Dismissal chances

// Base of the chances by stroke skill: k / skill with the first k whose
// threshold the skill reaches.
struct CChanceBase {
    float mf_skill;
    float mf_k;
};
// The bands are read from the highest skill down, and the first threshold the skill reaches gives
// k. For example skill 75 gives k 1.05 and a = 1.05/75 = 0.014, so the bowled chance starts at
// 0.19·0.014 ≈ 0.0027; a skill below 30 gives 2.8.
const CChanceBase kChanceBase[] = {
    {87, 0.75f}, {79, 0.9f}, {70, 1.05f}, {60, 1.4f}, {50, 1.5f}, {40, 2.25f}, {30, 2.4f},
};
constexpr float kChanceBaseOtherwise = 2.8f;

// Share of the base for each chance.
constexpr float kBowledShare = 0.19f;
constexpr float kLbwShare = 0.15f;
constexpr float kMishitShare = 0.4f;
constexpr float kEdgeShare = 0.21f;
// The two other chances keep these base values, since none of the factors in
// computeDismissalChances scales them.
constexpr float kOtherAShare = 0.02f;
constexpr float kOtherBShare = 0.03f;

// Aggression factor of bowled, lbw and mishit for aggressions below 45: the
// first band the aggression is below, for a stroke skill of 65 or more and
// for a lower one.
struct CCautionFactor {
    int32_t mi_below;
    float mf_skilled;
    float mf_unskilled;
};
const CCautionFactor kCautionFactors[] = {
    {5, 0.1f, 0.5f}, {10, 0.15f, 0.55f}, {20, 0.2f, 0.6f}, {30, 0.4f, 0.8f}, {40, 0.55f, 0.85f}, {45, 0.7f, 0.7f},
};

// The four chances that move together.
struct CChances {
    float bowled;
    float lbw;
    float mishit;
    float edge;
};

// Pitch factor: m for bowled, lbw and edge, mishit for the mishit chance.
struct CPitchFactor {
    float m;
    float mishit;
};

// The formula of the top band always measures from 7.8, whatever the threshold passed in. For
// example pitch 5 with settled 4 gives (2)/10 + 1.35 + 6/100 = 1.61. Only pitches of 3 or less
// give the mishit chance its own value, 0.3 below m.
CPitchFactor pitchFactor(float pitch, float settled, float firstThreshold)
{
    CPitchFactor f{};
    if (pitch > firstThreshold)
        f.m = 0.6f - (pitch - 7.8f) * 0.0625f - settled / 110.0f;
    else if (pitch > 6.0f)
        f.m = 1.0f - (pitch - 6.0f) / 13.0f - settled / 100.0f;
    else if (pitch > 3.0f)
        f.m = (pitch - 3.0f) / 10.0f + 1.35f + (10.0f - settled) / 100.0f;
    else {
        f.m = (3.0f - pitch) / 14.0f + 1.8f + (10.0f - settled) / 110.0f;
        f.mishit = (3.0f - pitch) / 14.0f + 1.5f + (10.0f - settled) / 110.0f;
        return f;
    }
    f.mishit = f.m;
    return f;
}

// computeDismissalChances calls this twice, so the pitch factor is applied squared.
void applyPitchFactor(CChances& c, float pitch, float settled, float firstThreshold)
{
    const CPitchFactor f = pitchFactor(pitch, settled, firstThreshold);
    c.bowled *= f.m;
    c.lbw *= f.m;
    c.edge *= f.m;
    c.mishit *= f.mishit;
}

// Condition factor by the striker's energy: f for bowled and lbw, e for the
// mishit chance.
void applyConditionFactor(CChances& c, float energy, bool limited)
{
    // For example a limited-overs striker with energy 90 gets f = 1 − 90/110 ≈ 0.18. With energy
    // 40 he gets f = 2.7 and e = 2.75, and e equals f from energy 48 up.
    float f;
    float e;
    if (limited) {
        if (energy >= 80.0f)
            f = 1.0f - energy / 110.0f;
        else if (energy >= 65.0f)
            f = 1.1f - energy / 140.0f;
        else if (energy >= 48.0f)
            f = (65.0f - energy) / 90.0f + 1.41f;
        else
            f = (45.0f - energy) / 10.0f + 2.2f;
        e = energy >= 48.0f ? f : (45.0f - energy) / 10.0f + 2.25f;
    } else {
        if (energy >= 75.0f)
            f = 1.0f - energy / 110.0f;
        else if (energy >= 50.0f)
            f = 1.1f - energy / 120.0f;
        else if (energy >= 30.0f)
            f = 1.1f - energy / 150.0f;
        else
            f = 1.1f - energy / 170.0f;
        e = f;
    }
    c.bowled *= f;
    c.lbw *= f;
    c.mishit *= e;
}

// Aggression factor of bowled, lbw and mishit; the most aggressive batsmen
// who are not well set also edge more.
void applyAggressionFactor(CChances& c, int32_t aggression, float skill, float settled)
{
    // For example aggression 75 at settled 3 multiplies by 10. Aggression 90 or more at settled 7
    // multiplies by 40 and leaves the edge alone, while at settled 3 it multiplies by 60 and
    // scales the edge too.
    float g = 1.0f;
    bool edgeToo = false;
    if (aggression < 45) {
        for (const CCautionFactor& band : kCautionFactors) {
            if (aggression < band.mi_below) {
                g = skill >= 65.0f ? band.mf_skilled : band.mf_unskilled;
                break;
            }
        }
    } else if (aggression <= 55)
        g = 1.0f;
    else if (aggression <= 59)
        g = 1.25f;
    else if (aggression <= 69)
        g = settled > 4.0f ? 1.6f : 2.0f;
    else if (aggression <= 79)
        g = settled > 4.0f ? 6.5f : 10.0f;
    else if (aggression <= 89)
        g = settled > 5.0f ? 20.0f : 25.0f;
    else if (settled >= 7.0f)
        g = 40.0f;
    else {
        g = settled >= 4.0f ? 41.0f : 60.0f;
        edgeToo = true;
    }
    c.bowled *= g;
    c.lbw *= g;
    c.mishit *= g;
    if (edgeToo)
        c.edge *= g;
}

// A higher quality raises the chances: 90 multiplies all four by 90/26 ≈ 3.46. In the 48..70 band,
// 60 gives bowled and lbw 60/130+0.1 ≈ 0.56 and edge and mishit 0.7, and 47 or less gives 2q/100.
void applyDeliveryFactor(CChances& c, float quality)
{
    float all = 0.0f;
    if (quality > 95.0f)
        all = quality / 23.0f;
    else if (quality > 82.0f)
        all = quality / 26.0f;
    else if (quality > 70.0f)
        all = quality / 35.0f;
    else if (quality > 47.0f) {
        c.bowled *= quality / 130.0f + 0.1f;
        c.lbw *= quality / 130.0f + 0.1f;
        c.edge *= quality / 100.0f + 0.1f;
        c.mishit *= quality / 100.0f + 0.1f;
        return;
    } else
        all = 2.0f * quality / 100.0f;
    c.bowled *= all;
    c.lbw *= all;
    c.mishit *= all;
    c.edge *= all;
}

void scaleAll(CChances& c, float factor)
{
    c.bowled *= factor;
    c.lbw *= factor;
    c.mishit *= factor;
    c.edge *= factor;
}

// ---------------------------------------------------------------------------
// Stroke flight

constexpr int32_t kViewKindDefensive = 121;
constexpr int32_t kViewKindDrive = 122;
constexpr int32_t kViewKindOffDrive = 123;
constexpr int32_t kViewKindPull = 124;
constexpr int32_t kViewKindHook = 125;
// The edge shares the defensive value, so the 121..125 test in simulateShot counts an edged ball
// as struck.
constexpr int32_t kViewKindEdge = 121;

// The flight of a stroke whose direction is a plain draw: direction base and
// spread, base power and range by intent, whether the aggression bonus
// counts, the height of a risky stroke (base and spread; spread 0 keeps it
// on the ground), the fielders that deter the risk and the view kind.
struct CStrokeFlight {
    int32_t mi_shot;
    int32_t mi_directionBase;
    int32_t mi_directionSpread;
    // Both five-entry arrays are indexed by intentIndex, starting with the most defensive intent.
    int32_t mi_basePower[5];
    int32_t mi_powerRange[5];
    bool mb_aggressionBonus;
    int32_t mi_riskyHeightBase;
    int32_t mi_riskyHeightSpread;
    int32_t mi_deterrents[2];  // fielding position codes, -1 none
    int32_t mi_viewKind;
};

// The macros fill rows that share numbers and are undefined after the table.
#define DRIVE_POWER {120, 130, 140, 150, 160}
#define GLANCE_POWER {120, 130, 140, 147, 155}
#define WIDE_RANGE {150, 180, 190, 205, 225}
#define NARROW_RANGE {150, 180, 190, 205, 215}

// Each row is found by flightOf. A stroke without a row, such as the leave, gets no flight, and
// the leg glance's height spread of 0 keeps it on the ground.
const CStrokeFlight kStrokeFlights[] = {
    {kShotStraightDrive, 165, 30, DRIVE_POWER, WIDE_RANGE, true, 15, 20, {17, 16}, kViewKindDrive},
    {kShotCoverDrive, 225, 55, DRIVE_POWER, WIDE_RANGE, true, 15, 20, {19, 18}, kViewKindDrive},
    {kShotOnDrive, 130, 40, DRIVE_POWER, NARROW_RANGE, true, 15, 20, {16, -1}, kViewKindDrive},
    {kShotOffDrive, 190, 50, DRIVE_POWER, NARROW_RANGE, true, 15, 23, {17, 18}, kViewKindOffDrive},
    {kShotCut, 260, 50, DRIVE_POWER, NARROW_RANGE, false, 15, 20, {20, -1}, kViewKindDrive},
    {kShotLegGlance, 35, 45, GLANCE_POWER, NARROW_RANGE, false, 0, 0, {-1, -1}, kViewKindDrive},
    {kShotPull, 92, 48, GLANCE_POWER, WIDE_RANGE, true, 8, 35, {16, 15}, kViewKindPull},
    {kShotHook, 15, 80, {135, 150, 158, 163, 166}, {100, 120, 140, 150, 160}, false, 35, 90, {-1, -1},
     kViewKindHook},
    {kShotSweep, 20, 65, GLANCE_POWER, {150, 180, 190, 200, 215}, true, 5, 10, {-1, -1}, kViewKindDrive},
};

#undef DRIVE_POWER
#undef GLANCE_POWER
#undef WIDE_RANGE
#undef NARROW_RANGE

// A cover drive goes squarer when extra cover is set and cover is open.
constexpr int32_t kCoverGapDirection = 240;
constexpr int32_t kCoverGapSpread = 20;
constexpr int32_t kPosExtraCover = 18;
constexpr int32_t kPosCover = 19;
// An on drive hit harder than this shows as a pull.
constexpr float kOnDrivePullPower = 230.0f;
// Hook: fine leg deters it, the close leg-side catchers tempt it.
constexpr int32_t kPosFineLeg = 4;
constexpr int32_t kPosShortLeg = 28;
constexpr int32_t kPosLegSlip = 29;
// Sweep: squarer with short leg or short fine leg set, mid wicket in and no
// deep square leg.
constexpr int32_t kPosShortFineLeg = 13;
constexpr int32_t kPosMidWicket = 15;
constexpr int32_t kPosDeepSquareLeg = 6;

// Returns nullptr for a stroke code that has no row.
const CStrokeFlight* flightOf(int32_t shotCode)
{
    for (const CStrokeFlight& row : kStrokeFlights) {
        if (row.mi_shot == shotCode)
            return &row;
    }
    return nullptr;
}

int intentIndex(int32_t intent)
{
    // The clamp makes any intent read a valid column of the five-entry tables.
    return std::clamp(intent - kIntentMostDefensive, 0, 4);
}

using shot::CFlight;

bool anyFielderAt(const CMatch& m, const int32_t* codes, int count)
{
    for (int k = 0; k < count; ++k) {
        // Codes of -1 mark an empty slot and are skipped.
        if (codes[k] >= 0 && m.fieldHasPosition(codes[k]))
            return true;
    }
    return false;
}

} // namespace

namespace shot {

void strokeFlight(CMatch& m, CFlight& f)
{
    CDeliveryState& d = m.mc_delivery;
    const float skill = d.mf_shotSkill;
    const int32_t shotCode = d.mi_shotCode;

    // The two defensive strokes set only a direction, a power and their view kind, and return
    // before any height is given.
    if (shotCode == kShotForwardDefensive) {
        f.direction = static_cast<float>(167 + randomDraw(28));
        f.power = static_cast<float>(18 + randomDraw(45));
        f.viewKind = kViewKindDefensive;
        return;
    }
    if (shotCode == kShotBackFootDefensive) {
        f.direction = static_cast<float>(165 + randomDraw(30));
        f.power = static_cast<float>(14 + randomDraw(27));
        f.viewKind = kViewKindDefensive;
        return;
    }
    const CStrokeFlight* row = flightOf(shotCode);
    if (row == nullptr)
        return;  // the leave: no flight

    bool sweepSquare = false;
    // The sweep goes square when a short leg or short fine leg is set, mid wicket is in and deep
    // square leg is absent. A skilful striker may then also make it risky.
    if (shotCode == kShotSweep) {
        sweepSquare = (m.fieldHasPosition(kPosShortLeg) || m.fieldHasPosition(kPosShortFineLeg)) &&
                      m.fieldHasPosition(kPosMidWicket) && !m.fieldHasPosition(kPosDeepSquareLeg);
        if (sweepSquare && static_cast<float>(randomDraw(100)) < skill && randomDraw(3) == 0)
            d.mb_riskyShot = 1;
    }

    if (shotCode == kShotCoverDrive && m.fieldHasPosition(kPosExtraCover) && !m.fieldHasPosition(kPosCover))
        f.direction = static_cast<float>(kCoverGapDirection + randomDraw(kCoverGapSpread));
    else if (sweepSquare)
        f.direction = static_cast<float>(90 + randomDraw(20));
    else
        f.direction = static_cast<float>(row->mi_directionBase + randomDraw(row->mi_directionSpread));

    // Power is basePower−35, plus the aggression bonus on limited-overs rows that carry the flag,
    // plus (skill−50)/2, plus a draw of range+skill−50, which is at least 1. For example a cover
    // drive at intent index 2 with skill 70 gives 105+10 = 115 plus a draw of 210.
    const int i = intentIndex(d.mi_intent);
    float power = static_cast<float>(row->mi_basePower[i] - 35);
    if (row->mb_aggressionBonus && isLimitedOversType(m.mi_type))
        power += static_cast<float>(g_aggressionBonus);
    power += (skill - 50.0f) / 2.0f;
    power += static_cast<float>(randomDraw(std::max(1, static_cast<int32_t>(static_cast<float>(row->mi_powerRange[i]) + skill - 50.0f))));
    f.power = power;

    // The hook turns risky when fine leg is absent and a close leg-side catcher tempts it, and a
    // set fine leg can talk the striker out of it. A risky hook by a striker of skill 50 or less
    // can become a skier. The hook returns here, so the deterrent check below never applies to it.
    if (shotCode == kShotHook) {
        const bool fineLeg = m.fieldHasPosition(kPosFineLeg);
        if (!fineLeg && (m.fieldHasPosition(kPosShortLeg) || m.fieldHasPosition(kPosLegSlip))) {
            if (static_cast<float>(randomDraw(100)) < skill)
                d.mb_riskyShot = 1;
        } else if (fineLeg) {
            if (static_cast<float>(randomDraw(100)) < skill)
                d.mb_riskyShot = 0;
        }
        if (d.mb_riskyShot) {
            f.height = static_cast<float>(35 + randomDraw(90));
            if (skill <= 50.0f && static_cast<float>(randomDraw(75)) > skill) {
                // A skier.
                f.height = static_cast<float>(95 + randomDraw(50));
                f.power = static_cast<float>(60 + randomDraw(20));
            }
        } else if (randomDraw(4) == 0)
            f.height = static_cast<float>(20 + randomDraw(30));
        f.viewKind = row->mi_viewKind;
        return;
    }

    // Fielders in the way keep a risky stroke on the ground.
    if (row->mi_deterrents[0] >= 0 && d.mb_riskyShot && static_cast<float>(randomDraw(100)) < skill &&
        randomDraw(3) == 0 && anyFielderAt(m, row->mi_deterrents, 2))
        d.mb_riskyShot = 0;
    // A risky stroke gets its height only when its row has a non-zero spread.
    if (d.mb_riskyShot && row->mi_riskyHeightSpread > 0)
        f.height = static_cast<float>(row->mi_riskyHeightBase + randomDraw(row->mi_riskyHeightSpread));
    f.viewKind = row->mi_viewKind;
}

// A mishit replaces the stroke's flight.
void mishitFlight(int32_t shotCode, CFlight& f)
{
    // A mishit replaces height, power and direction for each stroke, except the hook, which keeps
    // its direction. Only the ball back to the bowler and the two cut variants set a mishit
    // variant.
    switch (shotCode) {
    case kShotStraightDrive:
        if (randomDraw(20) == 3) {
            f.height = static_cast<float>(10 + randomDraw(15));
            f.power = static_cast<float>(40 + randomDraw(20));
            f.direction = static_cast<float>(175 + randomDraw(13));
            f.mishitVariant = kMishitBackToBowler;
        } else {
            f.height = static_cast<float>(randomDraw(50));
            f.power = static_cast<float>(50 + randomDraw(120));
            f.direction = static_cast<float>(165 + randomDraw(30));
        }
        break;
    case kShotCoverDrive:
        f.height = static_cast<float>(randomDraw(50));
        f.power = static_cast<float>(50 + randomDraw(120));
        f.direction = static_cast<float>(225 + randomDraw(55));
        break;
    case kShotOnDrive:
        f.height = static_cast<float>(randomDraw(50));
        f.power = static_cast<float>(70 + randomDraw(130));
        f.direction = static_cast<float>(130 + randomDraw(40));
        break;
    case kShotOffDrive:
        f.height = static_cast<float>(randomDraw(50));
        f.power = static_cast<float>(70 + randomDraw(130));
        f.direction = static_cast<float>(190 + randomDraw(50));
        break;
    case kShotCut:
        if (randomDraw(2) == 1) {
            f.height = static_cast<float>(65 + randomDraw(50));
            f.power = static_cast<float>(80 + randomDraw(140));
            f.direction = static_cast<float>(230 + randomDraw(80));
            f.mishitVariant = kMishitCutHigh;
        } else {
            f.height = static_cast<float>(15 + randomDraw(30));
            f.power = static_cast<float>(40 + randomDraw(30));
            f.direction = static_cast<float>(320 + randomDraw(30));
            f.mishitVariant = kMishitCutFine;
        }
        break;
    case kShotLegGlance:
        f.height = static_cast<float>(randomDraw(20));
        f.power = static_cast<float>(15 + randomDraw(50));
        f.direction = static_cast<float>(15 + randomDraw(25));
        break;
    case kShotPull:
        f.height = static_cast<float>(randomDraw(40));
        f.power = static_cast<float>(10 + randomDraw(80));
        f.direction = static_cast<float>(100 + randomDraw(60));
        break;
    case kShotHook:
        f.height = static_cast<float>(40 + randomDraw(30));
        f.power = static_cast<float>(35 + randomDraw(220));
        break;
    case kShotSweep:
        f.height = static_cast<float>(randomDraw(10));
        f.power = static_cast<float>(5 + randomDraw(40));
        f.direction = static_cast<float>(10 + randomDraw(95));
        break;
    default:
        break;  // the leave and the defensive strokes are never mishit
    }
}

} // namespace shot

namespace {

// Twenty-over power (and lofting) by the innings' progress and the intent.
void twentyOverPower(float progress, int32_t intent, CFlight& f)
{
    // The loft gives a height of 40 plus a draw of 50 when the draw of the given chance comes up
    // 1.
    const auto loft = [&f](int32_t chance) {
        if (randomDraw(chance) == 1)
            f.height = static_cast<float>(40 + randomDraw(50));
    };
    // Only the first quarter and the last fifth of the innings change anything, and the defensive
    // intents are never changed. For example at progress 90, power 160 with the most aggressive
    // intent becomes 208 and gets a loft chance.
    if (progress < 25.0f) {
        if (f.power > 140.0f) {
            if (intent == kIntentBalanced)
                f.power *= 1.045f;
            else if (intent == kIntentAggressive) {
                f.power *= 1.12f;
                loft(10);
            } else if (intent == kIntentMostAggressive) {
                f.power *= 1.2f;
                loft(6);
            }
        } else if (f.power > 70.0f) {
            if (intent == kIntentBalanced)
                f.power *= 1.13f;
            else if (intent == kIntentAggressive)
                f.power *= 1.17f;
            else if (intent == kIntentMostAggressive)
                f.power *= 1.2f;
        }
    } else if (progress > 80.0f) {
        if (f.power > 150.0f) {
            if (intent == kIntentBalanced)
                f.power *= 1.15f;
            else if (intent == kIntentAggressive) {
                f.power *= 1.23f;
                loft(6);
            } else if (intent == kIntentMostAggressive) {
                f.power *= 1.3f;
                loft(4);
            }
        } else if (f.power > 80.0f) {
            if (intent == kIntentBalanced)
                f.power *= 1.05f;
            else if (intent == kIntentAggressive)
                f.power *= 1.13f;
            else if (intent == kIntentMostAggressive)
                f.power *= 1.26f;
        }
    }
}

} // namespace

namespace shot {

void adjustFlight(CMatch& m, bool leftHanded, CFlight& f)
{
    const CDeliveryState& d = m.mc_delivery;
    const float skill = d.mf_shotSkill;
    // A bowler type above 4 flattens the stroke on one outcome of a two-way draw.
    if (d.mi_bowlerType > 4 && randomDraw(2) == 1)
        f.height = 0.0f;
    // A risky stroke gains skill/100·15+6, and more when the shot-to-delivery ratio is above 2 or
    // 3. For example skill 80 with a ratio of 3.5 adds 18 and then 14, with a further 28 on one
    // outcome of a draw of 5.
    if (d.mb_riskyShot) {
        f.power += skill / 100.0f * 15.0f + 6.0f;
        const float ratio = g_shotToDeliveryRatio;
        if (ratio > 3.0f) {
            f.power += skill / 100.0f * 5.0f + 10.0f;
            if (randomDraw(5) == 2)
                f.power += skill / 100.0f * 10.0f + 20.0f;
        } else if (ratio > 2.0f) {
            f.power += skill / 100.0f * 5.0f + 3.0f;
            if (randomDraw(12) == 2)
                f.power += skill / 100.0f * 5.0f + 10.0f;
        }
    }
    // A left-hander mirrors the direction, so 225 becomes 135. The twenty-over and attack-mode
    // power changes come after this and do not depend on direction.
    if (leftHanded)
        f.direction = 360.0f - f.direction;
    if (isTwentyOverType(m.mi_type))
        twentyOverPower(m.getProgressPercent(), d.mi_intent, f);
    if (g_attackMode == 2) {
        const float settled = d.mf_strikerSettled;
        if (settled > 8.0f)
            f.power *= 1.8f;
        else if (settled > 6.0f)
            f.power *= 1.5f;
        else if (settled > 4.0f)
            f.power *= 1.2f;
    }
}

} // namespace shot

namespace {

// ---------------------------------------------------------------------------
// Final values

// Speed of the struck ball by intent: power below 80, 80..149, 150 and more.
const float kBallSpeeds[5][3] = {
    {0.18f, 0.45f, 0.43f}, {0.2f, 0.45f, 0.53f}, {0.2f, 0.45f, 0.58f}, {0.3f, 0.47f, 0.59f}, {0.4f, 0.6f, 0.69f},
};

// Carry of a lofted ball as a share of its power by the ball's speed: the
// first speed exceeded.
struct CCarryShare {
    float mf_speed;
    float mf_share;
};
// The rows are read from the fastest speed down. For example 0.45 exceeds 0.4 and gives 0.65,
// while exactly 0.2 exceeds none and gives 0.35.
const CCarryShare kCarryShares[] = {{0.6f, 0.75f}, {0.5f, 0.7f}, {0.4f, 0.65f}, {0.2f, 0.5f}};
constexpr float kCarryShareOtherwise = 0.35f;

// Big-hit weight by match type group and the intent factors.
const float kBigHitIntent[5] = {0.1f, 0.7f, 1.5f, 3.0f, 5.0f};

// Caps applied to the final power and ball speed in simulateShot.
constexpr float kMaxPower = 400.0f;
constexpr float kMaxBallSpeed = 6.5f;
// Power at or above this gets a chance at a big hit.
constexpr float kBigHitPower = 255.0f;

// For example g 90 gives 90/95+1.15 ≈ 2.10, g 60 gives 1.24, and g 10 gives 1−15/18 ≈ 0.17.
float aggressionSkillFactor(int32_t g)
{
    const float gf = static_cast<float>(g);
    if (g > 85)
        return gf / 95.0f + 1.15f;
    if (g > 72)
        return gf / 180.0f + 1.04f;
    if (g > 53)
        return gf / 250.0f + 1.0f;
    if (g > 25)
        return 1.0f - (51.0f - gf) / 140.0f;
    return 1.0f - (25.0f - gf) / 18.0f;
}

// ---------------------------------------------------------------------------
// Commentary of the ball

// Adds a cue of the watched ball without a position.
void viewCue(int32_t kind, int32_t from, int32_t to)
{
    // Passes -1 for all four position values and 0 for the last argument.
    addMatchViewEvent(kind, -1, -1, -1, -1, from, to, 0);
}

// simulateShot allows a stumping only while fewer than two batsmen of the innings are out stumped.
int32_t stumpedCount(const CInnings& innings)
{
    int32_t count = 0;
    for (const CBattingRecord& line : innings.mc_batting) {
        if (line.mi_dismissal == kHowOutStumped)
            ++count;
    }
    return count;
}

} // namespace

namespace shot {

bool drawPerMille(float chance)
{
    // The chance is read per unit: for example 0.003 passes only when the draw of 1001 is below 3.
    return static_cast<float>(randomDraw(1001)) < 1000.0f * chance;
}

int32_t drawLbwAppeal(float chance, float pitchX)
{
    // The appeal is drawn at four times the lbw chance. It is given out only on one outcome of a
    // draw of 4 and only when the pitch x is 385 or more; otherwise it is not out.
    if (!(static_cast<float>(randomDraw(1001)) < 4000.0f * chance))
        return kNoAppeal;
    return (randomDraw(4) == 2 && pitchX >= 385.0f) ? kLbwOut : kLbwNotOut;
}

bool drawEdge(float chance)
{
    // Unlike the others, this chance is compared directly with a draw of 100, so it reads as a
    // percentage.
    return static_cast<float>(randomDraw(100)) < chance;
}

bool drawHeldDown(float direction, float power, float height)
{
    // A straight, soft, low stroke in the 170..190 direction has its height removed when the draw
    // of 30 falls below 28.
    return direction >= 170.0f && direction <= 190.0f && power < 80.0f && height < 40.0f && randomDraw(30) < 28;
}

// For example an aggressive intent at skill 60 gives 190, a twenty-over match makes it 123.5, and
// settled 5 makes it about 111. The caller compares the result against a draw of 4000. The
// balanced case truncates skill−50 to a whole number.
float playAndMissThreshold(int32_t intent, float skill, float settled, bool twentyOver)
{
    float t;
    switch (intent) {
    case kIntentMostDefensive: t = 60.0f; break;
    case kIntentDefensive: t = 100.0f; break;
    case kIntentBalanced: t = 150.0f - static_cast<float>(static_cast<int32_t>(skill - 50.0f)); break;
    case kIntentAggressive: t = skill > 50.0f ? 200.0f - (skill - 50.0f) : 200.0f + 2.0f * (50.0f - skill); break;
    default:
        t = skill > 50.0f ? 320.0f - static_cast<float>(static_cast<int32_t>((skill - 30.0f) * 1.5f))
                          : 340.0f + 3.0f * (50.0f - skill);
        break;
    }
    if (twentyOver)
        t *= 0.65f;
    if (settled >= 8.0f)
        t *= 0.1f;
    else if (settled >= 6.0f)
        t *= 0.3f;
    else if (settled >= 4.0f)
        t *= 0.9f;
    else if (settled >= 2.0f)
        t *= 1.75f;
    else
        t *= 2.8f;
    return t;
}

float stillBallSpeed(int32_t intent, float power, int32_t matchType, int32_t oversAllowed, float pitch)
{
    // Power bands follow kBallSpeeds: below 80, up to 149, and 150 or more. For example the most
    // aggressive intent at power 160 gives 0.69, and a twenty-over match adds 0.14 to make 0.83.
    // The pitch bonus applies only to formats that are neither one-day nor twenty-over.
    const int band = power < 80.0f ? 0 : (power < 150.0f ? 1 : 2);
    float speed = kBallSpeeds[intentIndex(intent)][band];
    if (matchType == kMatchOneDay || matchType == kMatchYouthOneDay)
        speed += oversAllowed >= 41 ? 0.03f : 0.09f;
    else if (isTwentyOverType(matchType))
        speed += 0.14f;
    else if (pitch > 8.0f)
        speed += 0.04f;
    return speed;
}

float carryShare(float ballSpeed)
{
    for (const CCarryShare& row : kCarryShares) {
        if (ballSpeed > row.mf_speed)
            return row.mf_share;
    }
    return kCarryShareOtherwise;
}

float bigHitWeight(int32_t matchType, int32_t aggressionSkill, int32_t intent, float settled)
{
    // For example a one-day match gives 8. An aggression skill of 80 gives a factor of about 1.48,
    // and intent index 3 multiplies by 3, for about 35.6. simulateShot then accepts a draw of 1000
    // at or below 356.
    float h = isMultiDayType(matchType) ? 5.5f : (isOneDayType(matchType) ? 8.0f : 16.0f);
    h *= aggressionSkillFactor(aggressionSkill);
    h *= kBigHitIntent[intentIndex(intent)];
    if (settled >= 8.0f)
        h *= 1.5f;
    return h;
}

} // namespace shot

// ---------------------------------------------------------------------------

void CMatch::computeDismissalChances(int32_t total)
{
    CDeliveryState& d = mc_delivery;
    const float skill = d.mf_shotSkill;
    float k = kChanceBaseOtherwise;
    for (const CChanceBase& band : kChanceBase) {
        if (skill >= band.mf_skill) {
            k = band.mf_k;
            break;
        }
    }
    const float a = k / skill;
    d.mf_bowledChance = kBowledShare * a;
    d.mf_lbwChance = kLbwShare * a;
    d.mf_mishitChance = kMishitShare * a;
    d.mf_edgeChance = kEdgeShare * a;
    d.mf_otherChanceA = kOtherAShare * a;
    d.mf_otherChanceB = kOtherBShare * a;
    // A wide has no lbw chance, and its other chances keep their base values without any factors.
    if (d.mb_wide) {
        d.mf_lbwChance = 0.0f;
        return;
    }
    // The cap is written back into the delivery state, so later reads of settled also see at most
    // 10.
    if (d.mf_strikerSettled > 10.0f)
        d.mf_strikerSettled = 10.0f;
    const float settled = d.mf_strikerSettled;
    const float pitch = mc_conditions.mf_bounce;

    CChances c{d.mf_bowledChance, d.mf_lbwChance, d.mf_mishitChance, d.mf_edgeChance};
    // The pitch factor wraps the other three factors, first with a 7.8 threshold and then with
    // 7.9.
    applyPitchFactor(c, pitch, settled, 7.8f);
    applyConditionFactor(c, d.mf_strikerEnergy, isLimitedOversType(mi_type));
    applyAggressionFactor(c, d.mi_battingAggression, skill, settled);
    applyDeliveryFactor(c, d.mf_deliveryQuality);
    applyPitchFactor(c, pitch, settled, 7.9f);
    // High totals scale all four chances up. In one-day matches a total over 310 does so only with
    // fewer than three wickets down, and any format over 720 plus a draw of 50 multiplies them by
    // 12.
    if (isOneDayType(mi_type)) {
        if (total > 400)
            scaleAll(c, 6.0f);
        else if (total > 360)
            scaleAll(c, 3.0f);
        else if (total > 310 && mc_innings[std::clamp(mi_curInnings, 0, 3)].countWicketsFallen() < 3)
            scaleAll(c, 2.3f);
    }
    if (isTwentyOverType(mi_type)) {
        if (total > 220)
            scaleAll(c, 8.5f);
        else if (total > 195)
            scaleAll(c, 2.5f);
    }
    if (total > 720 + randomDraw(50))
        scaleAll(c, 12.0f);
    d.mf_bowledChance = c.bowled;
    d.mf_lbwChance = c.lbw;
    d.mf_mishitChance = c.mishit;
    d.mf_edgeChance = c.edge;
}

void CMatch::announceBowled(int32_t frame)
{
    if (mb_viewed)
        addMatchViewText(kBowledLine, frame, frame, kTextWicket);
}

void CMatch::simulateShot()
{
    CDeliveryState& d = mc_delivery;
    resetShotState(*this);
    // Once this branch returns, the ball in play is skipped, and the outcome is only a no-ball, a
    // wide or nothing.
    if (!strikerInRange(*this)) {
        // Nothing can be read for a striker or bowler out of range: the ball
        // passes without a stroke.
        logMessage("Illegal striker %d or bowler %d at the shot, match %d v %d", mi_striker, mi_bowler, mi_team1,
                   mi_team2);
        d.mi_shotCode = kShotLeave;
        d.mi_playOutcome = d.mb_noBall ? kOutcomeNoBall : (d.mb_wide ? kOutcomeWide : kOutcomeNone);
        d.mf_shotDirection = 0.0f;
        d.mf_shotPower = 0.0f;
        d.mf_shotHeight = 0.0f;
        g_ballHit = 0;
        g_skipBallInPlay = 1;
        return;
    }
    CInnings& innings = mc_innings[mi_curInnings];
    const bool viewed = mb_viewed != 0;

    // No run is scored before the ball is played: one count of the total
    // serves the striker's aggression and the dismissal chances.
    const int32_t total = innings.getTotal();
    readStrikerValues(*this, total);
    chooseIntent(*this);
    chooseStroke(*this);
    computeStrokeSkill(*this);
    computeDismissalChances(total);

    // The commentary column and the mishit are drawn before the overrides.
    const int32_t column = commentaryColumn(randomDraw(100));
    const bool mishit = drawPerMille(d.mf_mishitChance);
    applyStrokeOverrides(*this);

    const CPlayer& striker = strikerRecord(*this);
    const bool leftHanded = striker.mi_battingHand == 1;
    const char* surname = striker.ms_surname;
    const float settled = d.mf_strikerSettled;
    const float skill = d.mf_shotSkill;
    const int32_t arrival = d.mi_arrivalFrame;

    // The flight is built in order: the stroke, then a mishit replacing it, then an on drive
    // harder than 230 shown as a pull, then the adjustments.
    shot::CFlight f;
    shot::strokeFlight(*this, f);
    if (mishit)
        shot::mishitFlight(d.mi_shotCode, f);
    if (d.mi_shotCode == kShotOnDrive && f.power > kOnDrivePullPower)
        f.viewKind = kViewKindPull;
    shot::adjustFlight(*this, leftHanded, f);

    // The ball's commentary line is shown only in a watched match: an
    // unwatched one makes the same draws but writes no text.
    char line[kCommentaryLineSize];
    line[0] = '\0';
    if (viewed)
        composeStrokeLine(line, sizeof line, d.mi_shotCode, column, mishit, f.mishitVariant, surname);

    // Bowled, or an lbw appeal.
    if (drawPerMille(d.mf_bowledChance))
        g_bowledFlag = 1;
    else {
        const int32_t appealed = drawLbwAppeal(d.mf_lbwChance, d.mf_pitchX);
        g_lbwOutFlag = appealed == kLbwOut;
        g_lbwNotOutFlag = appealed == kLbwNotOut;
    }
    if (d.mb_noBall) {
        g_lbwOutFlag = 0;
        g_lbwNotOutFlag = 0;
    }
    if (d.mb_wide)
        g_bowledFlag = 0;

    // Only a watched ball gets the cues, the wicket marker and an end frame here. A bowler type
    // below 4 shows stumps cue 148 when the draw of 100 is below 75.
    if (g_bowledFlag) {
        if (viewed) {
            viewCue(221, arrival + 1, arrival + 1);
            announceBowled(arrival + 25);
            addMatchViewText(bowledFollowUpLine(randomDraw(3)), arrival + 55, arrival + 190, kTextCommentary);
            viewCue(211, arrival + 35, arrival + 35);
            d.mi_endFrame = arrival + 160;
            g_matchViewEvents.mb_wicketMarker = 1;
            int32_t stumpsCue = 149;
            if (d.mi_bowlerType < 4 && randomDraw(100) < 75)
                stumpsCue = 148;
            viewCue(stumpsCue, arrival + 1, arrival + 1);
        }
        d.mi_playOutcome = kOutcomeBowled;
    }

    // The umpire's delay is drawn once and every later cue is timed from it. Out ends 285 frames
    // after the delay and not out ends 275 frames after it.
    if (g_lbwOutFlag || g_lbwNotOutFlag) {
        if (viewed) {
            const int32_t delay = 65 + randomDraw(90);
            const int32_t base = arrival + delay;
            viewCue(144 + randomDraw(4), arrival + 25, arrival + 25);
            addMatchViewText(lbwAppealLine(randomDraw(12)), arrival + 25, arrival + 25, kTextAppeal);
            addMatchViewText(lbwPadLine(randomDraw(5)), arrival + 65, arrival + 65, kTextCommentary);
            viewCue(247, arrival + 27, arrival + 70 + delay);
            if (g_lbwOutFlag) {
                d.mi_endFrame = base + 285;
                addMatchViewText(lbwGivenLine(randomDraw(4)), base + 83, base + 130, kTextWicket);
                viewCue(245, base + 50, base + 275);
                viewCue(101, base + 60, base + 85);
                viewCue(211, base + 55, base + 55);
                g_matchViewEvents.mb_wicketMarker = 1;
            } else {
                addMatchViewText(kNotOutLine, base + 70, base + 70, kTextNotOut);
                if (d.mi_movement == kMoveStraight &&
                    (d.mi_length == kLengthShortOutsideOff || d.mi_length == kLengthBouncer))
                    addMatchViewText(lbwOverTheStumpsLine(randomDraw(3)), base + 115, base + 115, kTextAppeal);
                d.mi_endFrame = base + 275;
                viewCue(248, base + 70, base + 275);
                g_matchViewEvents.mb_appealMarker = 1;
            }
        }
        if (g_lbwOutFlag)
            d.mi_playOutcome = kOutcomeLbw;
    }

    const bool appeal = g_lbwOutFlag || g_lbwNotOutFlag;
    // The leave gets its own line only when no wide, no-ball or appeal takes its place.
    if (viewed && d.mi_shotCode == kShotLeave && !d.mb_wide && !d.mb_noBall && !appeal) {
        char leaves[kCommentaryLineSize];
        composeLeaveLine(leaves, sizeof leaves, surname);
        addMatchViewText(leaves, arrival, arrival + 15, kTextCommentary);
    }

    // A no-ball or wide replaces any outcome set above, including bowled on a no-ball, whose
    // bowled flag stays set.
    if (d.mb_noBall)
        d.mi_playOutcome = kOutcomeNoBall;
    if (d.mb_wide)
        d.mi_playOutcome = kOutcomeWide;
    // An appeal keeps a stroke weak, at a power of no more than 30.
    if (appeal && f.power > 30.0f)
        f.power = 30.0f;

    // The edge.
    if (!g_bowledFlag && !g_lbwOutFlag && d.mi_shotCode != kShotLeave && !g_lbwNotOutFlag &&
        drawEdge(d.mf_edgeChance)) {
        d.mb_edged = 1;
        if (viewed)
            composeEdgeLine(line, sizeof line, surname);
        f.viewKind = kViewKindEdge;
        d.mf_bowledChance = 0.0f;
        if (randomDraw(5) < 3)
            f.direction = static_cast<float>((leftHanded ? 0 : 350) + randomDraw(10));
        else
            f.direction = static_cast<float>((leftHanded ? 16 : 308) + randomDraw(34));
        if (d.mi_bowlerType < 3) {
            f.power = static_cast<float>(95 + randomDraw(20));
            d.mf_ballSpeed = 0.63f;
        } else if (d.mi_bowlerType < 6) {
            f.power = static_cast<float>(70 + randomDraw(20));
            d.mf_ballSpeed = 0.53f;
        } else {
            f.power = static_cast<float>(25 + randomDraw(16));
            d.mf_ballSpeed = 0.33f;
        }
        f.height = 4.0f;
    }

    // The play and miss, and the keeper taking the ball.
    if (!d.mb_edged && !g_bowledFlag && !g_lbwOutFlag && !d.mb_wide && !d.mb_noBall) {
        if (d.mi_shotCode != kShotLeave) {
            const float t = shot::playAndMissThreshold(d.mi_intent, skill, settled, isTwentyOverType(mi_type));
            if (static_cast<float>(randomDraw(4000)) < t) {
                f.direction = 359.0f;
                f.power = 0.0f;
                f.viewKind = 0;
                const int32_t missLine = randomDraw(2);
                if (viewed)
                    composePlayAndMissLine(line, sizeof line, missLine, surname);
                const int32_t s = d.mi_shotCode;
                const bool stumpable = s == kShotStraightDrive || s == kShotCoverDrive || s == kShotOnDrive ||
                                       s == kShotOffDrive || s == kShotSweep;
                if (d.mi_bowlerType >= 5 && !g_lbwNotOutFlag &&
                    (d.mi_intent == kIntentAggressive || d.mi_intent == kIntentMostAggressive) && stumpable &&
                    randomDraw(5) == 2 && settled < 6.0f && stumpedCount(innings) < 2) {
                    d.mi_playOutcome = kOutcomeStumped;
                    if (viewed)
                        g_matchViewEvents.mb_wicketMarker = 1;
                }
                setKeeperTake();
            }
        } else
            setKeeperTake();
    }

    // The stroke's line and its movement cue. The ball is in play when the
    // stroke moves it, watched or not: after an lbw appeal it is not (the
    // watched ball shows the appeal instead of a stroke).
    const bool struck = f.viewKind >= 121 && f.viewKind <= 125 && !d.mb_wide && !appeal;
    if (viewed) {
        if (strokeLineShown(g_bowledFlag, appeal, d.mi_shotCode))
            addMatchViewText(line, arrival, arrival, kTextCommentary);
        if (struck)
            viewCue(f.viewKind, arrival + 1, arrival + 1);
    }
    // The wide test repeats the struck condition, so a wide never counts as hit.
    if (struck)
        g_ballHit = 1;
    if (d.mb_wide)
        g_ballHit = 0;

    // Final values.
    f.power = std::min(f.power, kMaxPower);
    d.mf_ballSpeed = std::min(d.mf_ballSpeed, kMaxBallSpeed);
    // A speed left at -0.1 is replaced by the one for the intent, power and format.
    if (d.mf_ballSpeed == -0.1f)
        d.mf_ballSpeed = shot::stillBallSpeed(d.mi_intent, f.power, mi_type, innings.mi_overs, mc_conditions.mf_bounce);
    if (d.mb_wide || d.mb_noBall)
        f.power = 0.0f;
    if (d.mi_shotCode == kShotLegGlance)
        f.height = 0.0f;
    // Carry is the power times the share for the ball's speed. For example power 150 at speed 0.53
    // carries 0.7·150 = 105.
    if (f.height > 0.0f)
        g_carryDistance = f.power * shot::carryShare(d.mf_ballSpeed);
    // A big hit carries its whole original power, and only then are power and height raised by
    // 1.28 and 3.2.
    if (f.power >= kBigHitPower) {
        const float h = shot::bigHitWeight(mi_type, d.mi_strikerAggressionSkill, d.mi_intent, settled);
        if (static_cast<float>(randomDraw(1000)) <= 10.0f * h) {
            g_carryDistance = f.power;
            f.power *= 1.28f;
            f.height *= 3.2f;
        }
    }
    if (g_bowledFlag || g_lbwOutFlag) {
        f.power = 0.0f;
        g_ballHit = 0;
    }
    if (shot::drawHeldDown(f.direction, f.power, f.height))
        f.height = 0.0f;
    // The legal-ball count is reduced by one when this ball is legal. For example mi_legalBalls 2
    // on a legal ball gives 1, so a stroke harder than 120 is kept on the ground.
    const int32_t legalBefore = innings.mi_legalBalls - ((d.mb_wide || d.mb_noBall) ? 0 : 1);
    if (legalBefore < 3 && f.power > 120.0f)
        f.height = 0.0f;
    // A watched high ball of power below 230 gets cue 150.
    if (viewed && f.height > 30.0f && f.power < 230.0f)
        viewCue(150, arrival + 25, arrival + 25);
    // An unwatched ball with nothing to run skips the ball in play.
    if (!viewed && (g_bowledFlag || g_lbwOutFlag || d.mb_noBall || d.mb_wide || d.mi_shotCode == kShotLeave))
        g_skipBallInPlay = 1;

    // The ball in play starts from these three values.
    d.mf_shotDirection = f.direction;
    d.mf_shotPower = f.power;
    d.mf_shotHeight = f.height;
}
