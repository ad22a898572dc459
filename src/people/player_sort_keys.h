#pragma once
// The player sort keys: one comparator over player indices, driven by a key
// that names what it reads (a statistic of one of a player's twelve
// statistics blocks, an attribute, a sum of attributes, or the long name)
// and the direction that belongs to it. Every sortable player table orders
// its players with it.

#include <cstdint>
#include <vector>

// Statistics of a block that keys read.
enum class SortStatistic : int32_t {
    Matches,
    Innings,
    NotOuts,
    Runs,
    HighestScore,
    Hundreds,
    Fifties,
    Catches,
    Stumpings,
    BattingAverage,
    BallsBowled,
    RunsConceded,
    Wickets,
    BowlingAverage,
    FiveWicketInnings,
    TenWicketMatches,
    BestInningsBowling,
    BestMatchBowling,
    BowlingStrikeRate,   // career first-class only
};

// Attribute, sum and name keys.
enum class SortAttribute : int32_t {
    None,
    Name,                   // ascending
    FirstClassPosition,     // ascending
    BattingHand,            // ascending: right-handers first
    BattingForm,
    BowlingForm,
    BattingSkillTotal,
    BowlingSkillTotal,
    BattingSkillsWithForm,
    BowlingSkillWithForm,
    BowlingType,            // ascending, no bowling type last
    FitnessDescending,
    FitnessAscending,
    Morale,
    FrontFoot,
    BackFoot,
    OffSide,
    OnSide,
    VersusPace,
    VersusSpin,
    ScoringSpeed,
    BowlingSkill,
    BowlingConsistency,
    BowlingVariation,
    BowlingMovement,
};

// Statistics blocks: 0..5 career first-class, List A, T20, Test, ODI, T20I;
// 6..11 the same classes in the current season.
constexpr int32_t kCareerBlock = 0;
constexpr int32_t kSeasonBlock = 6;

struct CPlayerSortKey {
    SortAttribute attribute = SortAttribute::Name;
    SortStatistic statistic = SortStatistic::Matches;
    int32_t block = -1;   // 0..11 for a statistics key, -1 for an attribute key

    static CPlayerSortKey ofStatistic(int32_t block, SortStatistic statistic)
    {
        CPlayerSortKey key;
        key.attribute = SortAttribute::None;
        key.statistic = statistic;
        key.block = block;
        return key;
    }
    static CPlayerSortKey ofAttribute(SortAttribute attribute)
    {
        CPlayerSortKey key;
        key.attribute = attribute;
        return key;
    }
    bool operator==(const CPlayerSortKey&) const = default;
};

// True when player a goes strictly before player b under the key. Both ids
// must be ids of existing players.
bool comparePlayers(const CPlayerSortKey& key, int32_t a, int32_t b);
// Sorts the player ids in place under the key (not stable).
void sortPlayers(std::vector<int32_t>& players, const CPlayerSortKey& key);
