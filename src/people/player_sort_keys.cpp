/*
 * Orders player ids under a CPlayerSortKey by reading fields of the players' records.
 * comparePlayers routes a key with a block of 0 or more to the statistic comparison of that block
 * and any other key to the attribute comparison; sortPlayers hands it to std::sort. Counts and
 * skills sort highest first, the marked ascending keys lowest first, and each float read through
 * figure has NaN mapped to a fixed value, keeping the order strict weak as std::sort requires.
 */
#include "people/player_sort_keys.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <cstring>

#include "data/tables.h"
#include "people/player.h"

namespace {

const CPlayer& playerOf(int32_t id)
{
    return getPlayer(id);
}

// Undefined values sit at the end of their order: a batting average of -1 sorts after every real
// one in the descending key, a bowling figure of 9999.16 after every real one in the ascending
// keys.
constexpr float kUndefinedBattingAverage = -1.0f;
constexpr float kUndefinedBowlingFigure = 9999.16f;

// A stored figure that is not a number reads as the figure's undefined
// value, so that every key stays a strict weak order.
float figure(float value, float undefined)
{
    return std::isnan(value) ? undefined : value;
}

bool descending(double a, double b)
{
    return a > b;
}

bool ascending(double a, double b)
{
    return a < b;
}

// More wickets is better; on equal wickets fewer runs is better, so 5 for 40 beats both 5 for 60
// and 4 for 10.
bool betterBowling(int32_t wicketsA, int32_t runsA, int32_t wicketsB, int32_t runsB)
{
    if (wicketsA != wicketsB)
        return wicketsA > wicketsB;
    return runsA < runsB;
}

bool compareStatistic(const CPlayerSortKey& key, const CPlayer& pa, const CPlayer& pb)
{
    // Blocks above 11 read block 11; negative blocks never arrive here, since comparePlayers sends
    // those keys to the attribute comparison.
    const int32_t block = std::clamp(key.block, 0, 11);
    const CHistoryRecord& a = pa.mc_stats[block];
    const CHistoryRecord& b = pb.mc_stats[block];
    switch (key.statistic) {
    case SortStatistic::Matches: return descending(a.mi_matches, b.mi_matches);
    case SortStatistic::Innings: return descending(a.mi_innings, b.mi_innings);
    case SortStatistic::NotOuts: return descending(a.mi_notOuts, b.mi_notOuts);
    case SortStatistic::Runs: return descending(a.mi_runs, b.mi_runs);
    case SortStatistic::HighestScore: return descending(a.mi_highScore, b.mi_highScore);
    case SortStatistic::Hundreds: return descending(a.mi_hundreds, b.mi_hundreds);
    case SortStatistic::Fifties: return descending(a.mi_fifties, b.mi_fifties);
    case SortStatistic::Catches: return descending(a.mi_catches, b.mi_catches);
    case SortStatistic::Stumpings: return descending(a.mi_stumpings, b.mi_stumpings);
    case SortStatistic::BattingAverage:
        return figure(a.mf_battingAverage, kUndefinedBattingAverage) >
               figure(b.mf_battingAverage, kUndefinedBattingAverage);
    case SortStatistic::BallsBowled: return descending(a.mi_ballsBowled, b.mi_ballsBowled);
    case SortStatistic::RunsConceded: return descending(a.mi_runsConceded, b.mi_runsConceded);
    case SortStatistic::Wickets: return descending(a.mi_wickets, b.mi_wickets);
    case SortStatistic::BowlingAverage:
        return figure(a.mf_bowlingAverage, kUndefinedBowlingFigure) <
               figure(b.mf_bowlingAverage, kUndefinedBowlingFigure);
    case SortStatistic::FiveWicketInnings: return descending(a.mi_fiveWickets, b.mi_fiveWickets);
    case SortStatistic::TenWicketMatches: return descending(a.mi_tenWicketMatches, b.mi_tenWicketMatches);
    case SortStatistic::BestInningsBowling:
        return betterBowling(a.mi_bestWickets, a.mi_bestRuns, b.mi_bestWickets, b.mi_bestRuns);
    case SortStatistic::BestMatchBowling:
        return betterBowling(a.mi_bestMatchWickets, a.mi_bestMatchRuns, b.mi_bestMatchWickets, b.mi_bestMatchRuns);
    case SortStatistic::BowlingStrikeRate: {
        // Only the career first-class block has a strike-rate key.
        const CHistoryRecord& fa = pa.mc_stats[kCareerBlock];
        const CHistoryRecord& fb = pb.mc_stats[kCareerBlock];
        return figure(fa.mf_bowlingStrikeRate, kUndefinedBowlingFigure) <
               figure(fb.mf_bowlingStrikeRate, kUndefinedBowlingFigure);
    }
    }
    // A statistic value outside the enumeration compares as equal.
    return false;
}

int32_t battingSkillTotal(const CPlayer& p)
{
    return p.mi_frontFoot + p.mi_backFoot + p.mi_offside + p.mi_onside + p.mi_vsPace + p.mi_vsSpin;
}

// Form is added once per skill, so the total is the skill sum plus six times the form: skills
// totalling 300 with form 2.5 give 315; NaN form counts as 0.
double battingSkillsWithForm(const CPlayer& p)
{
    const double form = figure(p.mf_battingForm, 0.0f);
    const int32_t skills[6] = {p.mi_frontFoot, p.mi_backFoot, p.mi_offside, p.mi_onside, p.mi_vsPace, p.mi_vsSpin};
    double total = 0.0;
    for (int32_t skill : skills)
        total += static_cast<double>(skill) + form;
    return total;
}

int32_t bowlingTypeOrder(const CPlayer& p)
{
    // Type 0 is moved to 10, past types 1..6, so players without a bowling type come last.
    return p.mi_bowlingType == 0 ? 10 : p.mi_bowlingType;
}

bool compareNames(const CPlayer& pa, const CPlayer& pb)
{
    char a[100];
    char b[100];
    // Names are copied into 100-byte buffers, so only their first 99 bytes take part in the
    // comparison.
    snprintf(a, sizeof a, "%s", pa.getLongName());
    snprintf(b, sizeof b, "%s", pb.getLongName());
    // By character code: the bytes compare as unsigned values.
    return strcmp(a, b) < 0;
}

bool compareAttribute(SortAttribute attribute, const CPlayer& a, const CPlayer& b)
{
    switch (attribute) {
    // None ties every pair.
    case SortAttribute::None: return false;
    case SortAttribute::Name: return compareNames(a, b);
    case SortAttribute::FirstClassPosition: return ascending(a.mi_fcPosition, b.mi_fcPosition);
    case SortAttribute::BattingHand: return ascending(a.mi_battingHand, b.mi_battingHand);
    case SortAttribute::BattingForm: return figure(a.mf_battingForm, 0.0f) > figure(b.mf_battingForm, 0.0f);
    case SortAttribute::BowlingForm: return figure(a.mf_bowlingForm, 0.0f) > figure(b.mf_bowlingForm, 0.0f);
    case SortAttribute::BattingSkillTotal: return descending(battingSkillTotal(a), battingSkillTotal(b));
    case SortAttribute::BowlingSkillTotal:
        return descending(a.mi_bowlSkill + a.mi_consistency + a.mi_variation + a.mi_movement,
                          b.mi_bowlSkill + b.mi_consistency + b.mi_variation + b.mi_movement);
    case SortAttribute::BattingSkillsWithForm: return battingSkillsWithForm(a) > battingSkillsWithForm(b);
    case SortAttribute::BowlingSkillWithForm:
        return static_cast<double>(a.mi_bowlSkill) + figure(a.mf_bowlingForm, 0.0f) >
               static_cast<double>(b.mi_bowlSkill) + figure(b.mf_bowlingForm, 0.0f);
    case SortAttribute::BowlingType: return ascending(bowlingTypeOrder(a), bowlingTypeOrder(b));
    // Fitness has a key in each direction; NaN fitness counts as 0 in both.
    case SortAttribute::FitnessDescending: return figure(a.mf_fitness, 0.0f) > figure(b.mf_fitness, 0.0f);
    case SortAttribute::FitnessAscending: return figure(a.mf_fitness, 0.0f) < figure(b.mf_fitness, 0.0f);
    case SortAttribute::Morale: return figure(a.mf_morale, 0.0f) > figure(b.mf_morale, 0.0f);
    case SortAttribute::FrontFoot: return descending(a.mi_frontFoot, b.mi_frontFoot);
    case SortAttribute::BackFoot: return descending(a.mi_backFoot, b.mi_backFoot);
    case SortAttribute::OffSide: return descending(a.mi_offside, b.mi_offside);
    case SortAttribute::OnSide: return descending(a.mi_onside, b.mi_onside);
    case SortAttribute::VersusPace: return descending(a.mi_vsPace, b.mi_vsPace);
    case SortAttribute::VersusSpin: return descending(a.mi_vsSpin, b.mi_vsSpin);
    case SortAttribute::ScoringSpeed: return descending(a.mi_aggression, b.mi_aggression);
    case SortAttribute::BowlingSkill: return descending(a.mi_bowlSkill, b.mi_bowlSkill);
    case SortAttribute::BowlingConsistency: return descending(a.mi_consistency, b.mi_consistency);
    case SortAttribute::BowlingVariation: return descending(a.mi_variation, b.mi_variation);
    case SortAttribute::BowlingMovement: return descending(a.mi_movement, b.mi_movement);
    }
    return false;
}

} // namespace

bool comparePlayers(const CPlayerSortKey& key, int32_t a, int32_t b)
{
    const CPlayer& pa = playerOf(a);
    const CPlayer& pb = playerOf(b);
    if (key.block >= 0)
        return compareStatistic(key, pa, pb);
    return compareAttribute(key.attribute, pa, pb);
}

void sortPlayers(std::vector<int32_t>& players, const CPlayerSortKey& key)
{
    // std::sort is not stable, so players a key ranks equal, such as every pair under None, end in
    // no defined order.
    std::sort(players.begin(), players.end(),
              [&key](int32_t a, int32_t b) { return comparePlayers(key, a, b); });
}
