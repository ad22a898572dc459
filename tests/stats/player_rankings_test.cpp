// International player rankings: the value pairs of a match, the daily
// recomputation with its weights, participation factors, best ratings and
// sorts, the list look-ups, and the rating-pair counts.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "world/cricket.h"
#include "data/loader.h"
#include "data/tables.h"
#include "match/match.h"
#include "stats/match_records.h"
#include "stats/player_rankings.h"

namespace {

// SetUp moves the real player table aside and installs 22 blank players: indices 0 to 10 take
// nationality 1 and 11 to 21 take nationality 2. It points g_cricket at a local game dated 9 July
// 2013 and empties the rankings and the three pair tables. TearDown restores the saved table and
// pointer, and clears again whatever the test added.
class PlayerRankingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The real players are moved out before the assign so that TearDown can hand them back
        // unchanged.
        m_players = std::move(db_players);
        // The nationalities match the two elevens the match tests build: side one is players 0 to
        // 10 and side two is players 11 to 21.
        db_players.assign(22, CPlayer());
        for (int k = 0; k < 22; ++k)
            db_players[static_cast<size_t>(k)].mi_nationality = k < 11 ? 1 : 2;
        // The old pointer is kept before g_cricket is redirected at m_game, so TearDown can
        // restore it.
        m_cricket = g_cricket;
        // The daily recomputation stamps this date onto each new history record and onto mo_asOf,
        // as WeightsAndParticipation checks.
        m_game.mo_date.mi_day = 9;
        m_game.mo_date.mi_month = 7;
        m_game.mo_date.mi_year = 2013;
        g_cricket = &m_game;
        g_playerRankings = CPlayerRankings();
        db_testRatingPairs.clear();
        db_odiRatingPairs.clear();
        db_t20RatingPairs.clear();
    }

    void TearDown() override
    {
        db_players = std::move(m_players);
        g_cricket = m_cricket;
        g_playerRankings = CPlayerRankings();
        db_testRatingPairs.clear();
        db_odiRatingPairs.clear();
        db_t20RatingPairs.clear();
    }

    // An entry of player p in a list with the given batting values.
    static CPlayerRanking entryWith(int32_t p, std::vector<int32_t> batting, std::vector<int32_t> bowling = {})
    {
        // Each batting value becomes one match record. A missing bowling value counts as 0, so
        // batting {30, 60} with no bowling gives two matches that both bowl 0.
        CPlayerRanking e;
        e.mb_active = 1;
        e.mb_hasResults = 1;
        e.mi_player = p;
        for (size_t i = 0; i < batting.size(); ++i) {
            CPlayerRankingMatch m;
            m.mi_batting = batting[i];
            m.mi_bowling = i < bowling.size() ? bowling[i] : 0;
            e.mvo_matches.push_back(m);
        }
        return e;
    }

    // Format index 0 is the Test list, 1 the one-day list and 2 the twenty-over list. Both flags
    // must be set, because with mb_noMatchToday at 0 the update leaves the list untouched, as the
    // quiet-day test shows.
    void recompute(int format)
    {
        g_playerRankings.mb_matchProcessed[format] = 1;
        g_playerRankings.mb_noMatchToday[format] = 1;
        updatePlayerRankingsDaily(g_playerRankings);
    }

    CCricket m_game;

private:
    std::vector<CPlayer> m_players;
    CCricket* m_cricket = nullptr;
};

TEST_F(PlayerRankingsTest, WeightsAndParticipation)
{
    auto& list = g_playerRankings.db_odiPlayerRankings;
    list.push_back(entryWith(1, {30, 60}));
    list.push_back(entryWith(2, {30, 60, 90}, {20, 0, 40}));
    std::vector<int32_t> sixteen(16, 10);
    list.push_back(entryWith(3, sixteen));
    recompute(1);

    ASSERT_EQ(3u, list.size());
    // The oldest match takes 0.9 cubed and the newest 0.9. For player 2: 30*0.729 + 60*0.81 +
    // 90*0.9 = 151.47, divided by 3 is 50.49, times the 0.25 participation factor for three
    // matches is about 12.62.
    const float expected = (30 * 0.729f + 60 * 0.81f + 90 * 0.9f) / 3 * 0.25f;
    // Batting order: 2, then 3, then 1 (rating 0 with two matches).
    for (const CPlayerRanking& e : list) {
        if (e.mi_player == 1) {
            // Two matches fall in the band with factor 0, so the rating is 0 and the player ranks
            // third in batting.
            EXPECT_FLOAT_EQ(0.0f, e.mf_batting);
            EXPECT_EQ(3, e.mvo_history.back().mi_battingPosition);
        } else if (e.mi_player == 2) {
            EXPECT_NEAR(expected, e.mf_batting, 1e-4);
            // The zero match still counts in the divisor: 20*0.729 + 40*0.9 = 50.58, divided by 3
            // is 16.86, times 0.25 is about 4.22.
            EXPECT_NEAR((20 * 0.729f + 40 * 0.9f) / 3 * 0.25f, e.mf_bowling, 1e-4);
            EXPECT_EQ(1, e.mvo_history.back().mi_battingPosition);
            EXPECT_EQ(1, e.mvo_history.back().mi_bowlingPosition);
        } else {
            // The sixteen weights run from 0.9 up to 0.9 to the sixteenth power, the same
            // oldest-gets-highest-power pattern as above.
            float sum = 0.0f, w = 1.0f;
            for (int i = 0; i < 16; ++i) {
                w *= 0.9f;
                sum += 10 * w;
            }
            EXPECT_NEAR(sum / 16, e.mf_batting, 1e-4);  // no reduction from 16 matches
            EXPECT_EQ(2, e.mvo_history.back().mi_battingPosition);
        }
        EXPECT_EQ(2013, e.mvo_history.back().mi_year);
        EXPECT_EQ(7, e.mvo_history.back().mi_month);
        EXPECT_EQ(9, e.mvo_history.back().mi_day);
    }
    // The list ends in bowling order; flags and "as of" date.
    EXPECT_EQ(2, list[0].mi_player);
    // A finished recomputation clears the processed flag for its format.
    EXPECT_EQ(0, g_playerRankings.mb_matchProcessed[1]);
    EXPECT_EQ(9, g_playerRankings.mo_asOf[1].mi_day);
    EXPECT_EQ(2013, g_playerRankings.mo_asOf[1].mi_year);

    // The participation factor is 0 for 0 to 2 matches, 0.25 for 3 to 6, 0.65 for 7 to 12, 0.9 for
    // 13 to 15 and 1 from 16 on. Each pair in the table sits at a band edge.
    struct Factor {
        int32_t n;
        float f;
    } factors[] = {{0, 0.0f}, {2, 0.0f}, {3, 0.25f}, {6, 0.25f}, {7, 0.65f},
                   {12, 0.65f}, {13, 0.9f}, {15, 0.9f}, {16, 1.0f}, {40, 1.0f}};
    for (const Factor& f : factors)
        EXPECT_FLOAT_EQ(f.f, participationFactor(f.n)) << f.n;
}

TEST_F(PlayerRankingsTest, BestRatingsStableOrderAndQuietDays)
{
    auto& list = g_playerRankings.db_testPlayerRankings;
    // Players 5 and 6 have identical matches and so tie; the sort must keep 5 before 6.
    list.push_back(entryWith(5, {40, 40, 40}));
    list.push_back(entryWith(6, {40, 40, 40}));
    // Only mi_player is set on this entry. It is inserted first so that the sort has to move it
    // past both active entries; its empty history shows it got no record for the day.
    CPlayerRanking idle;
    idle.mi_player = 7;
    list.insert(list.begin(), idle);
    recompute(0);
    // Inactive entries sink; equal ratings keep their order.
    EXPECT_EQ(5, list[0].mi_player);
    EXPECT_EQ(6, list[1].mi_player);
    EXPECT_EQ(7, list[2].mi_player);
    EXPECT_TRUE(list[2].mvo_history.empty());
    const float best = list[0].mf_batting;
    EXPECT_FLOAT_EQ(best, list[0].mf_bestBatting);

    // A poor match lowers the rating; the best stays.
    list[0].mvo_matches.push_back({0, 0, 0});
    // With matches 40, 40, 40, 0 the weights become 0.6561, 0.729, 0.81 and 0.9. That gives
    // 40*2.1951/4*0.25, about 5.49, below the earlier 40*2.439/3*0.25, about 8.13.
    recompute(0);
    for (const CPlayerRanking& e : list) {
        if (e.mi_player == 5) {
            EXPECT_LT(e.mf_batting, best);
            EXPECT_FLOAT_EQ(best, e.mf_bestBatting);
            // Each completed recomputation appends one history record, so this second one gives
            // two.
            EXPECT_EQ(2u, e.mvo_history.size());
        }
    }

    // A Test still in play: the list waits, its flag stays set.
    g_playerRankings.mb_matchProcessed[0] = 1;
    // A zero here marks a Test still in play. The update skips the list, leaves the flag at 1 and
    // adds no third history record.
    g_playerRankings.mb_noMatchToday[0] = 0;
    updatePlayerRankingsDaily(g_playerRankings);
    EXPECT_EQ(1, g_playerRankings.mb_matchProcessed[0]);
    EXPECT_EQ(2u, list[0].mvo_history.size());
}

// Each day's history record holds a batting position from the batting order
// and a bowling position from the bowling order; the list ends in bowling order.
TEST_F(PlayerRankingsTest, HistoryPositionsFollowTheirOwnOrder)
{
    auto& list = g_playerRankings.db_odiPlayerRankings;
    list.push_back(entryWith(5, {60, 60, 60}, {0, 0, 0}));     // best batsman, no wickets
    list.push_back(entryWith(6, {10, 10, 10}, {40, 40, 40}));  // the better bowler
    list.push_back(entryWith(7, {30, 30, 30}, {20, 20, 20}));
    recompute(1);
    ASSERT_EQ(3u, list.size());
    const struct {
        int32_t player, batting, bowling;
    } expected[] = {{6, 3, 1}, {7, 2, 2}, {5, 1, 3}};
    for (size_t i = 0; i < 3; ++i) {
        const CPlayerRanking& e = list[i];
        EXPECT_EQ(expected[i].player, e.mi_player) << i;
        ASSERT_EQ(1u, e.mvo_history.size()) << i;
        EXPECT_EQ(expected[i].batting, e.mvo_history[0].mi_battingPosition) << e.mi_player;
        EXPECT_EQ(expected[i].bowling, e.mvo_history[0].mi_bowlingPosition) << e.mi_player;
    }
}

TEST_F(PlayerRankingsTest, MatchValuesOfBothSides)
{
    CMatch match;
    match.mi_type = kMatchT20i;
    // Innings 0 and 2 are batted by side one with side two bowling; innings 1 and 3 are the
    // reverse.
    for (int s = 0; s < 4; ++s) {
        const bool one = s % 2 == 0;
        for (int k = 0; k < 11; ++k) {
            match.mc_innings[s].mc_batting[k].mi_player = one ? k : 11 + k;
            match.mc_innings[s].mc_bowling[k].mi_player = one ? 11 + k : k;
        }
    }
    match.mc_innings[0].mc_batting[2].mi_strokes[3] = 5;  // player 2: 20 runs
    match.mc_innings[1].mc_bowling[2].mi_wickets = 3;     // line 2 of side 1's fielding
    match.mc_innings[0].mc_bowling[4].mi_wickets = 1;     // line 4 of side 2's fielding
    match.mc_innings[1].mc_batting[0].mi_player = 99;     // outside db_players
    db_t20RatingPairs.push_back({CDate(), 1, 2, 0, 0, {}});
    db_t20RatingPairs.push_back({CDate(), 1, 1, 0, 0, {}});
    // Each list counts the pairs of its own format's table.
    db_testRatingPairs.push_back({CDate(), 2, 1, 0, 0, {}});
    db_odiRatingPairs.push_back({CDate(), 1, 3, 0, 0, {}});
    db_odiRatingPairs.push_back({CDate(), 4, 1, 0, 0, {}});
    db_odiRatingPairs.push_back({CDate(), 1, 4, 0, 0, {}});

    updatePlayerRankingsFromMatch(8, match);
    EXPECT_EQ(1, g_playerRankings.mb_matchProcessed[2]);
    auto& list = g_playerRankings.db_t20PlayerRankings;
    ASSERT_EQ(21u, list.size());  // player 0 twice: his own line and the bad one
    EXPECT_EQ(2, list[2].mi_player);
    ASSERT_EQ(1u, list[2].mvo_matches.size());
    EXPECT_EQ(20, list[2].mvo_matches[0].mi_batting);
    // Three wickets at 20 each give 60, the same 20-per-wicket rate that the Test case checks.
    EXPECT_EQ(60, list[2].mvo_matches[0].mi_bowling);
    // mi_count counts how often the player's nationality appears in the format's pair table. For
    // nationality 1 in the twenty-over table, row (1,2) gives one and row (1,1) gives two, so the
    // count is 3.
    EXPECT_EQ(3, list[2].mvo_matches[0].mi_count);
    EXPECT_EQ(1, list[2].mb_hasResults);
    EXPECT_EQ(2u, list[0].mvo_matches.size());
    const int32_t p15 = findPlayerRanking(3, 15);
    EXPECT_EQ(20, list[static_cast<size_t>(p15)].mvo_matches[0].mi_bowling);
    EXPECT_EQ(1, list[static_cast<size_t>(p15)].mvo_matches[0].mi_count);

    // Another match type adds nothing.
    updatePlayerRankingsFromMatch(7, match);
    EXPECT_EQ(21u, list.size());
    EXPECT_TRUE(g_playerRankings.db_odiPlayerRankings.empty());

    // Each list by its match type: 1 the Test list, 2 the one-day list.
    updatePlayerRankingsFromMatch(1, match);
    EXPECT_EQ(1, g_playerRankings.mb_matchProcessed[0]);
    EXPECT_EQ(21u, g_playerRankings.db_testPlayerRankings.size());
    // The Test pair table holds only (2,1), so nationality 1 counts 1. In the one-day table, rows
    // (1,3), (4,1) and (1,4) give 3.
    EXPECT_EQ(1, g_playerRankings.db_testPlayerRankings[2].mvo_matches[0].mi_count);
    EXPECT_TRUE(g_playerRankings.db_odiPlayerRankings.empty());
    updatePlayerRankingsFromMatch(2, match);
    EXPECT_EQ(1, g_playerRankings.mb_matchProcessed[1]);
    EXPECT_EQ(21u, g_playerRankings.db_odiPlayerRankings.size());
    EXPECT_EQ(3, g_playerRankings.db_odiPlayerRankings[2].mvo_matches[0].mi_count);
    EXPECT_EQ(21u, list.size());
}

// A Test's four innings: each side's batting value adds the runs of its own
// two batting innings and its bowling value the wickets of its own two
// fielding innings, never those of the other side's.
TEST_F(PlayerRankingsTest, TestMatchValuesAddBothInningsOfTheirOwnSide)
{
    CMatch match;
    match.mi_type = kMatchTest;
    for (int s = 0; s < 4; ++s) {
        const bool one = s % 2 == 0;
        for (int k = 0; k < 11; ++k) {
            match.mc_innings[s].mc_batting[k].mi_player = one ? k : 11 + k;
            match.mc_innings[s].mc_bowling[k].mi_player = one ? 11 + k : k;
        }
        match.mc_innings[s].mc_bowling[3].mi_wickets = 1 << s;  // 1, 2, 4, 8
        match.mc_innings[s].mc_batting[3].mi_strokes[0] = 1 << s;  // 1, 2, 4, 8 singles
    }
    updatePlayerRankingsFromMatch(kMatchTest, match);
    const auto& list = g_playerRankings.db_testPlayerRankings;
    const struct {
        int32_t player, runs, wickets;
    } cases[] = {{3, 1 + 4, 2 + 8}, {14, 2 + 8, 1 + 4}, {4, 0, 0}, {15, 0, 0}};
    for (const auto& c : cases) {
        const int32_t at = findPlayerRanking(1, c.player);
        // The index is checked before it is used below.
        ASSERT_GE(at, 0) << c.player;
        ASSERT_EQ(1u, list[static_cast<size_t>(at)].mvo_matches.size()) << c.player;
        EXPECT_EQ(c.runs, list[static_cast<size_t>(at)].mvo_matches[0].mi_batting) << c.player;
        EXPECT_EQ(20 * c.wickets, list[static_cast<size_t>(at)].mvo_matches[0].mi_bowling) << c.player;
    }
}

TEST_F(PlayerRankingsTest, LookUps)
{
    // Type 8 returns 0 here yet leaves the twenty-over list empty, so this look-up adds nothing.
    EXPECT_EQ(0, findPlayerRanking(8, 4));
    EXPECT_TRUE(g_playerRankings.db_t20PlayerRankings.empty());
    // Type 3 appends a new entry for player 4 and returns its index. Its defaults are checked
    // below.
    EXPECT_EQ(0, findPlayerRanking(3, 4));
    const CPlayerRanking& e = g_playerRankings.db_t20PlayerRankings[0];
    EXPECT_EQ(1, e.mb_active);
    EXPECT_EQ(-1, e.mi_refMonth);
    EXPECT_EQ(-1, e.mi_refYear);
    EXPECT_EQ(-1, e.mo_ref1.mi_id);
    EXPECT_EQ(1, findPlayerRanking(3, 6));
    // Looking up player 4 again finds the existing entry without adding one; the list still has
    // two entries at the size check below.
    EXPECT_EQ(0, findPlayerRanking(3, 4));
    // Types 1 and 2 are the Test and the one-day lists.
    EXPECT_EQ(0, findPlayerRanking(1, 7));
    EXPECT_EQ(0, findPlayerRanking(2, 8));
    ASSERT_EQ(1u, g_playerRankings.db_testPlayerRankings.size());
    ASSERT_EQ(1u, g_playerRankings.db_odiPlayerRankings.size());
    EXPECT_EQ(7, g_playerRankings.db_testPlayerRankings[0].mi_player);
    EXPECT_EQ(8, g_playerRankings.db_odiPlayerRankings[0].mi_player);
    EXPECT_EQ(2u, g_playerRankings.db_t20PlayerRankings.size());

    // The selected player 6 is found at index 1 through type 8, but types 3 and 1 give -1. The
    // global is put back to -1 afterwards so that later tests start clean.
    g_selectedPlayer = 6;
    EXPECT_EQ(1, findSelectedPlayerRanking(8));
    EXPECT_EQ(-1, findSelectedPlayerRanking(3));
    EXPECT_EQ(-1, findSelectedPlayerRanking(1));
    g_selectedPlayer = -1;

    // Initialising empties the lists and zeroes each "as of" year.
    initPlayerRankings();
    EXPECT_TRUE(g_playerRankings.db_t20PlayerRankings.empty());
    EXPECT_EQ(0, g_playerRankings.mo_asOf[2].mi_year);
}

TEST_F(PlayerRankingsTest, PairCounts)
{
    EXPECT_EQ(0, countTestPairRows(1));
    EXPECT_EQ(0, countOdiPairRows(1));
    const int32_t a = 3, b = 4, c = 5;
    db_testRatingPairs.push_back({CDate(), a, b, 0, 0, {}});
    db_testRatingPairs.push_back({CDate(), b, c, 0, 0, {}});
    // A row pairing a value with itself counts twice. So a scores 1 + 2 = 3, b appears in two rows
    // for 2, and c in one row for 1.
    db_testRatingPairs.push_back({CDate(), a, a, 0, 0, {}});
    EXPECT_EQ(3, countTestPairRows(a));
    EXPECT_EQ(2, countTestPairRows(b));
    EXPECT_EQ(1, countTestPairRows(c));
    EXPECT_EQ(0, countTestPairRows(6));
    // Each format has its own table, so rows in the Test table leave the one-day and twenty-over
    // counts at 0.
    EXPECT_EQ(0, countOdiPairRows(a));
    EXPECT_EQ(0, countT20PairRows(a));
}

} // namespace

namespace {

TEST(PlayerRankingsResetTest, DatabaseResetEmptiesListsAndPairTables)
{
    // No fixture runs here. This look-up leaves an entry in the Test list so that the reset has
    // something to empty.
    findPlayerRanking(1, 3);
    g_playerRankings.mb_matchProcessed[1] = 1;
    g_playerRankings.mo_asOf[0].mi_year = 2014;
    db_odiRatingPairs.push_back({CDate(), 1, 2, 0, 0, {}});
    resetDatabase();
    EXPECT_TRUE(g_playerRankings.db_testPlayerRankings.empty());
    EXPECT_EQ(0, g_playerRankings.mb_matchProcessed[1]);
    EXPECT_EQ(0, g_playerRankings.mo_asOf[0].mi_year);
    EXPECT_TRUE(db_odiRatingPairs.empty());
    EXPECT_EQ(0, countOdiPairRows(1));
}

} // namespace
