/*
 * Compares and sorts players by index into db_players for the player lists. playerComesBefore
 * resolves both indices, clamps the statistics block, then takes one of three routes: the name
 * order by byte comparison, the two best-figures orders by wickets then runs, or every other order
 * through plainValue, which yields one number per player and the direction. sortPlayersBy hands
 * that test to std::sort, except for the name order, where it first reads each listed player's
 * long name once into a map and sorts on those.
 */
#include "screens/player/player_orderings.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>

#include "data/tables.h"
#include "people/player.h"

namespace {

// Null for any index outside db_players, negatives included, so no comparison reads past the
// table.
const CPlayer* playerAt(int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= db_players.size())
        return nullptr;
    return &db_players[static_cast<size_t>(index)];
}

// A float that is not a number sorts as the figure of no figure.
float orderable(float value)
{
    // Every comparison with NaN is false, which breaks the strict ordering std::sort needs;
    // mapping it to kNoFigure makes such players compare like any other holding that figure.
    return std::isnan(value) ? kNoFigure : value;
}

int32_t bowlingTypeRank(const CPlayer& p)
{
    // No bowling type (0) ranks as 10, so in this smaller-first order those players follow every
    // type numbered below 10.
    return p.mi_bowlingType == 0 ? 10 : p.mi_bowlingType;
}

int32_t battingSum(const CPlayer& p)
{
    return p.mi_frontFoot + p.mi_backFoot + p.mi_offside + p.mi_onside + p.mi_vsPace + p.mi_vsSpin;
}

int32_t bowlingSum(const CPlayer& p)
{
    return p.mi_bowlSkill + p.mi_consistency + p.mi_variation + p.mi_movement;
}

// The value of a plain ordering and whether larger comes first.
bool plainValue(PlayerOrdering o, const CPlayer& p, const CHistoryRecord& s, double& value, bool& larger)
{
    // larger is reset on each call, so the second call for player b leaves the direction the first
    // set; false means the ordering has no plain value.
    larger = true;
    switch (o) {
    case kOrderBattingForm: value = orderable(p.mf_battingForm); return true;
    case kOrderBowlingForm: value = orderable(p.mf_bowlingForm); return true;
    case kOrderFitness: value = orderable(p.mf_fitness); return true;
    case kOrderForm: value = orderable(p.mf_morale); return true;
    case kOrderBattingPosition: larger = false; value = p.mi_fcPosition; return true;
    case kOrderBattingHand: larger = false; value = p.mi_battingHand; return true;
    case kOrderBowlingType: larger = false; value = bowlingTypeRank(p); return true;
    case kOrderBattingSum: value = battingSum(p); return true;
    case kOrderBowlingSum: value = bowlingSum(p); return true;
    case kOrderFrontFoot: value = p.mi_frontFoot; return true;
    case kOrderBackFoot: value = p.mi_backFoot; return true;
    case kOrderOffSide: value = p.mi_offside; return true;
    case kOrderOnSide: value = p.mi_onside; return true;
    case kOrderVsPace: value = p.mi_vsPace; return true;
    case kOrderVsSpin: value = p.mi_vsSpin; return true;
    case kOrderScoringSpeed: value = p.mi_aggression; return true;
    case kOrderBowlingSkill: value = p.mi_bowlSkill; return true;
    case kOrderConsistency: value = p.mi_consistency; return true;
    case kOrderVariation: value = p.mi_variation; return true;
    case kOrderMovement: value = p.mi_movement; return true;
    case kOrderMatches: value = s.mi_matches; return true;
    case kOrderInnings: value = s.mi_innings; return true;
    case kOrderNotOuts: value = s.mi_notOuts; return true;
    case kOrderRuns: value = s.mi_runs; return true;
    case kOrderHighScore: value = s.mi_highScore; return true;
    case kOrderHundreds: value = s.mi_hundreds; return true;
    case kOrderFifties: value = s.mi_fifties; return true;
    case kOrderCatches: value = s.mi_catches; return true;
    case kOrderStumpings: value = s.mi_stumpings; return true;
    case kOrderBallsBowled: value = s.mi_ballsBowled; return true;
    case kOrderRunsConceded: value = s.mi_runsConceded; return true;
    case kOrderWickets: value = s.mi_wickets; return true;
    case kOrderFiveWickets: value = s.mi_fiveWickets; return true;
    case kOrderTenWicketMatches: value = s.mi_tenWicketMatches; return true;
    case kOrderBattingAverage: value = orderable(s.mf_battingAverage); return true;
    case kOrderBowlingAverage: larger = false; value = orderable(s.mf_bowlingAverage); return true;
    default: return false;
    }
}

bool bestBefore(int32_t wicketsA, int32_t runsA, int32_t wicketsB, int32_t runsB)
{
    // Example: 5 for 60 comes before 4 for 10, and 5 for 40 before 5 for 60; equal wickets and
    // runs return false both ways.
    if (wicketsA != wicketsB)
        return wicketsA > wicketsB;
    return runsA < runsB;
}

} // namespace

bool playerComesBefore(PlayerOrdering ordering, int32_t block, int32_t a, int32_t b)
{
    const CPlayer* pa = playerAt(a);
    const CPlayer* pb = playerAt(b);
    // Valid before invalid: a valid a against an invalid b is true, the reverse false, and two
    // invalid indices fall back to index order, e.g. -3 before 9000.
    if (pa == nullptr || pb == nullptr)
        return pb == nullptr && (pa != nullptr || a < b);
    // Blocks outside 0..11 read block 0 instead, so mc_stats is never indexed outside its twelve
    // blocks.
    if (block < 0 || block > 11)
        block = 0;
    const CHistoryRecord& sa = pa->mc_stats[block];
    const CHistoryRecord& sb = pb->mc_stats[block];
    if (ordering == kOrderName) {
        const std::string nameA = pa->getLongName();
        return std::strcmp(nameA.c_str(), pb->getLongName()) < 0;
    }
    if (ordering == kOrderBestInnings)
        return bestBefore(sa.mi_bestWickets, sa.mi_bestRuns, sb.mi_bestWickets, sb.mi_bestRuns);
    if (ordering == kOrderBestMatch)
        return bestBefore(sa.mi_bestMatchWickets, sa.mi_bestMatchRuns, sb.mi_bestMatchWickets, sb.mi_bestMatchRuns);
    double va = 0.0, vb = 0.0;
    bool larger = true;
    // An ordering plainValue does not know makes every pair compare false, i.e. all equal, so
    // std::sort leaves their order unspecified.
    if (!plainValue(ordering, *pa, sa, va, larger))
        return false;
    plainValue(ordering, *pb, sb, vb, larger);
    return larger ? va > vb : va < vb;
}

void sortPlayersBy(std::vector<int32_t>& players, PlayerOrdering ordering, int32_t block)
{
    if (ordering != kOrderName) {
        std::sort(players.begin(), players.end(),
                  [&](int32_t a, int32_t b) { return playerComesBefore(ordering, block, a, b); });
        return;
    }
    // Each name is fetched once per listed player rather than twice per comparison; indices with
    // no player get no entry, and nameOf gives null for them.
    std::unordered_map<int32_t, std::string> names;
    for (int32_t p : players)
        if (const CPlayer* player = playerAt(p))
            names.emplace(p, player->getLongName());
    auto nameOf = [&](int32_t p) -> const std::string* {
        const auto it = names.find(p);
        return it == names.end() ? nullptr : &it->second;
    };
    std::sort(players.begin(), players.end(), [&](int32_t a, int32_t b) {
        const std::string* na = nameOf(a);
        const std::string* nb = nameOf(b);
        // The same placement as playerComesBefore: named players first, then invalid indices in
        // index order.
        if (na == nullptr || nb == nullptr)
            return nb == nullptr && (na != nullptr || a < b);
        return std::strcmp(na->c_str(), nb->c_str()) < 0;
    });
}
