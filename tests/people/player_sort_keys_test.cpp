// The player sort keys on a handful of crafted players: directions, the
// undefined averages, best bowling, bowling type, names and ties.
#include <string>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "data/tables.h"
#include "data/table_file.h"
#include "people/player.h"
#include "people/player_sort_keys.h"

// Fixture that gives each test five players of its own in the global table while keeping the real
// table aside; ids equal table positions, so p(i) is the player with id i.
class PlayerSortKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The swap moves the real table into m_saved and leaves db_players holding m_saved's
        // previous contents, which resize then turns into five default-built players; TearDown
        // swaps back, so nothing a test writes reaches the real table.
        m_saved.swap(db_players);
        db_players.resize(5);
        for (size_t i = 0; i < db_players.size(); ++i) {
            CPlayer& p = db_players[i];
            p.mi_id = static_cast<int32_t>(i);
            p.mi_nationality = 1;
            std::snprintf(p.ms_initials, sizeof p.ms_initials, "A");
            // Distinct surnames (Player0 to Player4) with the same initials, so name ties only
            // arise where a test sets them.
            copyFieldText(p.ms_surname, ("Player" + std::to_string(i)).c_str());
        }
        // The count is kept equal to the table's size here and is reset from the restored table in
        // TearDown.
        g_playerCount = 5;
    }
    void TearDown() override
    {
        db_players.swap(m_saved);
        g_playerCount = static_cast<int32_t>(db_players.size());
    }

    // Sorts all five ids by the key through sortPlayers and returns them in the resulting order.
    static std::vector<int32_t> sorted(const CPlayerSortKey& key)
    {
        std::vector<int32_t> ids = {0, 1, 2, 3, 4};
        sortPlayers(ids, key);
        return ids;
    }
    static CPlayer& p(int i) { return db_players[static_cast<size_t>(i)]; }

    // Holds the real player table for the length of a test.
    std::vector<CPlayer> m_saved;
};

TEST_F(PlayerSortKeys, CountsDescendAndUndefinedAveragesComeLast)
{
    // Descending runs give ids 1 and 3 (50 each, in either order), then 2 (30), 0 (10) and 4 (0);
    // only positions 2 to 4 are fixed, since the tie leaves the first two open.
    const int runs[5] = {10, 50, 30, 50, 0};
    for (int i = 0; i < 5; ++i)
        p(i).mc_stats[7].mi_runs = runs[i];
    std::vector<int32_t> order = sorted(CPlayerSortKey::ofStatistic(7, SortStatistic::Runs));
    EXPECT_EQ(order[2], 2);
    EXPECT_EQ(order[3], 0);
    EXPECT_EQ(order[4], 4);
    // Equal values compare false both ways.
    const CPlayerSortKey runsKey = CPlayerSortKey::ofStatistic(7, SortStatistic::Runs);
    EXPECT_FALSE(comparePlayers(runsKey, 1, 3));
    EXPECT_FALSE(comparePlayers(runsKey, 3, 1));

    // Batting average: -1 (no completed innings) last; a stored NaN reads as -1.
    const float averages[5] = {-1.0f, 22.5f, NAN, 40.0f, 3.0f};
    for (int i = 0; i < 5; ++i)
        p(i).mc_stats[0].mf_battingAverage = averages[i];
    order = sorted(CPlayerSortKey::ofStatistic(0, SortStatistic::BattingAverage));
    EXPECT_EQ((std::vector<int32_t>{order[0], order[1], order[2]}), (std::vector<int32_t>{3, 1, 4}));
    // Bowling average and the first-class strike rate ascend, 9999.16 last.
    const float bowling[5] = {9999.16f, 25.0f, 18.0f, NAN, 31.0f};
    for (int i = 0; i < 5; ++i) {
        p(i).mc_stats[3].mf_bowlingAverage = bowling[i];
        p(i).mc_stats[0].mf_bowlingStrikeRate = bowling[i];
    }
    order = sorted(CPlayerSortKey::ofStatistic(3, SortStatistic::BowlingAverage));
    EXPECT_EQ((std::vector<int32_t>{order[0], order[1], order[2]}), (std::vector<int32_t>{2, 1, 4}));
    order = sorted(CPlayerSortKey::ofStatistic(0, SortStatistic::BowlingStrikeRate));
    EXPECT_EQ((std::vector<int32_t>{order[0], order[1], order[2]}), (std::vector<int32_t>{2, 1, 4}));
    // Runs conceded descend like every count.
    p(4).mc_stats[1].mi_runsConceded = 90;
    EXPECT_EQ(sorted(CPlayerSortKey::ofStatistic(1, SortStatistic::RunsConceded))[0], 4);
}

TEST_F(PlayerSortKeys, BestBowlingIsMoreWicketsThenFewerRuns)
{
    // Wickets decide before runs: 5 for 30 (ids 2 and 4, tied) ahead of 5 for 41 (id 1), then 4
    // for 10 (id 0) ahead of 0 for 0 (id 3), even though 10 runs is fewer than 41.
    const int figures[5][2] = {{4, 10}, {5, 41}, {5, 30}, {0, 0}, {5, 30}};
    for (int i = 0; i < 5; ++i) {
        p(i).mc_stats[11].mi_bestWickets = figures[i][0];
        p(i).mc_stats[11].mi_bestRuns = figures[i][1];
        p(i).mc_stats[5].mi_bestMatchWickets = figures[i][0];
        p(i).mc_stats[5].mi_bestMatchRuns = figures[i][1];
    }
    // The same figures sit in both the innings and the match slots, so both keys must give the
    // same order.
    for (const CPlayerSortKey& key : {CPlayerSortKey::ofStatistic(11, SortStatistic::BestInningsBowling),
                                      CPlayerSortKey::ofStatistic(5, SortStatistic::BestMatchBowling)}) {
        std::vector<int32_t> order = sorted(key);
        EXPECT_EQ((std::vector<int32_t>{order[2], order[3], order[4]}), (std::vector<int32_t>{1, 0, 3}));
        EXPECT_FALSE(comparePlayers(key, 2, 4));
        EXPECT_FALSE(comparePlayers(key, 4, 2));
    }
}

TEST_F(PlayerSortKeys, AttributeKeysAndTheirDirections)
{
    // Types 1, 3 and 6 (ids 2, 3, 1) come first in ascending order, and the two type 0 players
    // (ids 0 and 4) are expected after them.
    const int types[5] = {0, 6, 1, 3, 0};
    for (int i = 0; i < 5; ++i)
        p(i).mi_bowlingType = types[i];
    std::vector<int32_t> order = sorted(CPlayerSortKey::ofAttribute(SortAttribute::BowlingType));
    EXPECT_EQ((std::vector<int32_t>{order[0], order[1], order[2]}), (std::vector<int32_t>{2, 3, 1}));

    // Player 2 keeps the hand he was built with and is expected before player 0, whose hand is 1,
    // and not the other way round.
    p(0).mi_battingHand = 1;
    p(1).mi_battingHand = 1;
    EXPECT_FALSE(comparePlayers(CPlayerSortKey::ofAttribute(SortAttribute::BattingHand), 0, 2));
    EXPECT_TRUE(comparePlayers(CPlayerSortKey::ofAttribute(SortAttribute::BattingHand), 2, 0));

    // First-class position ascends: position 1 goes before position 11.
    p(3).mi_fcPosition = 1;
    p(2).mi_fcPosition = 11;
    EXPECT_TRUE(comparePlayers(CPlayerSortKey::ofAttribute(SortAttribute::FirstClassPosition), 3, 2));

    // The same fitness values give opposite answers under the two fitness keys.
    p(0).mf_fitness = 90.0f;
    p(1).mf_fitness = 40.0f;
    EXPECT_TRUE(comparePlayers(CPlayerSortKey::ofAttribute(SortAttribute::FitnessDescending), 0, 1));
    EXPECT_TRUE(comparePlayers(CPlayerSortKey::ofAttribute(SortAttribute::FitnessAscending), 1, 0));

    // Sums: six batting skills; with form each skill carries the form.
    p(0).mi_frontFoot = 60;
    p(1).mi_vsSpin = 50;
    p(1).mf_battingForm = 2.5f;
    EXPECT_TRUE(comparePlayers(CPlayerSortKey::ofAttribute(SortAttribute::BattingSkillTotal), 0, 1));
    EXPECT_TRUE(comparePlayers(CPlayerSortKey::ofAttribute(SortAttribute::BattingSkillsWithForm), 1, 0));
    // Player 2's aggression of 70 puts him first on scoring speed.
    p(2).mi_aggression = 70;
    EXPECT_EQ(sorted(CPlayerSortKey::ofAttribute(SortAttribute::ScoringSpeed))[0], 2);
}

TEST_F(PlayerSortKeys, NamesSortByCharacterCode)
{
    // Names compare by surname and then by initials on raw character codes: the Abbotts come first
    // (A before B, so id 4 third), then Zeller, and "de Villa" last because lower case sorts after
    // every capital.
    std::snprintf(p(0).ms_surname, sizeof p(0).ms_surname, "de Villa");
    std::snprintf(p(1).ms_surname, sizeof p(1).ms_surname, "Zeller");
    std::snprintf(p(2).ms_surname, sizeof p(2).ms_surname, "Abbott");
    std::snprintf(p(3).ms_surname, sizeof p(3).ms_surname, "Abbott");
    std::snprintf(p(4).ms_surname, sizeof p(4).ms_surname, "Abbott");
    std::snprintf(p(4).ms_initials, sizeof p(4).ms_initials, "B");
    std::vector<int32_t> order = sorted(CPlayerSortKey::ofAttribute(SortAttribute::Name));
    EXPECT_EQ(order[3], 1);
    EXPECT_EQ(order[4], 0);  // lower case after every capital
    EXPECT_EQ(order[2], 4);
    const CPlayerSortKey name = CPlayerSortKey::ofAttribute(SortAttribute::Name);
    EXPECT_FALSE(comparePlayers(name, 2, 3));
    EXPECT_FALSE(comparePlayers(name, 3, 2));
}

// The batting skill total counts each of the six skills: a point more in
// any one of them puts a player first; the bowling total likewise with its
// four skills.
TEST_F(PlayerSortKeys, SkillTotalsCountEverySkill)
{
    // Member pointers let one check set any skill by position.
    int32_t CPlayer::*const batting[6] = {&CPlayer::mi_frontFoot, &CPlayer::mi_backFoot, &CPlayer::mi_offside,
                                         &CPlayer::mi_onside,    &CPlayer::mi_vsPace,   &CPlayer::mi_vsSpin};
    int32_t CPlayer::*const bowling[4] = {&CPlayer::mi_bowlSkill, &CPlayer::mi_consistency, &CPlayer::mi_variation,
                                         &CPlayer::mi_movement};
    // For each skill in turn, both players are reset to 50 in every skill and player 0 gets 51 in
    // just that one, so any skill left out of the total would show as a failed strict order.
    const auto check = [this](SortAttribute key, int32_t CPlayer::*const* skills, int count) {
        for (int k = 0; k < count; ++k) {
            for (int i = 0; i < 2; ++i)
                for (int j = 0; j < count; ++j)
                    p(i).*skills[j] = 50;
            p(0).*skills[k] = 51;
            EXPECT_TRUE(comparePlayers(CPlayerSortKey::ofAttribute(key), 0, 1)) << k;
            EXPECT_FALSE(comparePlayers(CPlayerSortKey::ofAttribute(key), 1, 0)) << k;
        }
    };
    check(SortAttribute::BattingSkillTotal, batting, 6);
    check(SortAttribute::BowlingSkillTotal, bowling, 4);
}

// The two form orders put the better form first and leave equal forms in
// no order.
TEST_F(PlayerSortKeys, FormOrdersAreStrict)
{
    for (const SortAttribute key : {SortAttribute::BattingForm, SortAttribute::BowlingForm}) {
        const bool batting = key == SortAttribute::BattingForm;
        for (int i = 0; i < 2; ++i)
            (batting ? p(i).mf_battingForm : p(i).mf_bowlingForm) = 3.5f;
        EXPECT_FALSE(comparePlayers(CPlayerSortKey::ofAttribute(key), 0, 1));
        EXPECT_FALSE(comparePlayers(CPlayerSortKey::ofAttribute(key), 1, 0));
        (batting ? p(0).mf_battingForm : p(0).mf_bowlingForm) = 4.0f;
        EXPECT_TRUE(comparePlayers(CPlayerSortKey::ofAttribute(key), 0, 1));
        EXPECT_FALSE(comparePlayers(CPlayerSortKey::ofAttribute(key), 1, 0));
    }
}
