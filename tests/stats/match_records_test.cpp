// A finished match entered into records stores: ranks, tie rules, the
// tables that a result type or the side filter opens, and the notices with
// their thresholds and their de-duplication across stores.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "data/tables.h"
#include "match/match.h"
#include "stats/broken_records.h"
#include "stats/match_records.h"
#include "stats/records_basin.h"

namespace {

constexpr int32_t kSide1 = 1;
constexpr int32_t kSide2 = 2;

class MatchRecordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_players = std::move(db_players);
        db_players.assign(22, CPlayer());
        g_recordNotices.clear();
        store.mi_kind = 8;
        buildMatch();
    }

    void TearDown() override
    {
        db_players = std::move(m_players);
        g_recordNotices.clear();
    }

    // Side 1 (players 0..10) bats in slots 0 and 2, side 2 (11..21) in 1 and
    // 3; nothing scored, nothing started.
    void buildMatch()
    {
        match.mi_id = 77;
        match.mi_type = kMatchT20i;
        match.mi_team1 = kSide1;
        match.mi_team2 = kSide2;
        for (int s = 0; s < 4; ++s) {
            CInnings& in = match.mc_innings[s];
            const bool one = s % 2 == 0;
            in = CInnings();
            in.mi_battingTeam = one ? kSide1 : kSide2;
            in.mi_fieldingTeam = one ? kSide2 : kSide1;
            for (int k = 0; k < 11; ++k) {
                in.mc_batting[k].mi_player = one ? k : 11 + k;
                in.mc_batting[k].mi_dismissal = kHowOutDidNotBat;
                in.mc_bowling[k].mi_player = one ? 11 + k : k;
            }
        }
    }

    // Batting line k of a slot scores `runs` in singles.
    void bat(int slot, int k, int32_t runs, bool notOut)
    {
        CInnings& in = match.mc_innings[slot];
        in.mb_started = 1;
        in.mc_batting[k].mi_strokes[0] = runs;
        in.mc_batting[k].mi_dismissal = notOut ? kHowOutNotOut : kHowOutBowled;
    }

    void allOut(int slot)
    {
        for (int k = 0; k < 10; ++k)
            match.mc_innings[slot].mc_batting[k].mi_dismissal = kHowOutBowled;
    }

    int noticesOf(int32_t table) const
    {
        int n = 0;
        for (const CRecordNotice& notice : g_recordNotices)
            n += notice.mi_table == table;
        return n;
    }

    CRecordsBasin store;
    CMatch match;

private:
    std::vector<CPlayer> m_players;
};

TEST_F(MatchRecordsTest, EmptyStoreTakesTheBestInningsFirst)
{
    bat(0, 0, 64, false);
    bat(0, 1, 0, true);
    bat(1, 0, 12, false);
    store.updateFromMatch(match, -1);

    const CPlayerRecordEntry* scores = store.mo_highestScores;
    EXPECT_EQ(64, scores[0].mi_value);
    EXPECT_EQ(0, scores[0].mi_player);
    EXPECT_EQ(77, scores[0].mo_match.mi_id);
    EXPECT_EQ(12, scores[1].mi_value);
    EXPECT_EQ(11, scores[1].mi_player);
    // A 0 not out beats an empty entry and stands above the 0s that were out.
    bool zeroNotOut = false;
    for (int i = 2; i < 20; ++i)
        if (scores[i].mi_value == 0 && scores[i].mi_value2 == 1 && scores[i].mi_player == 1)
            zeroNotOut = true;
    EXPECT_TRUE(zeroNotOut);
    EXPECT_EQ(0, scores[2].mi_value);
    EXPECT_EQ(1, scores[2].mi_value2);

    // Notices carry the store's kind, the match, the player and the runs.
    ASSERT_GE(noticesOf(kRecHighestScores), 2);
    const CRecordNotice& first = g_recordNotices[0];
    EXPECT_EQ(kRecHighestScores, first.mi_table);
    EXPECT_EQ(1, first.mi_position);
    EXPECT_EQ(8, first.mi_kind);
    EXPECT_EQ(77, first.mi_match);
    EXPECT_EQ(0, first.mi_who);
    EXPECT_EQ(64, first.mi_value);
}

TEST_F(MatchRecordsTest, EqualScoresGoAboveOnlyWhenNotOut)
{
    store.mo_highestScores[0].mi_value = 90;
    store.mo_highestScores[0].mi_value2 = 0;
    store.mo_highestScores[0].mi_player = 5;
    store.mo_highestScores[1].mi_value = 80;

    bat(1, 0, 90, true);   // player 11, not out: above the existing 90
    bat(1, 1, 90, false);  // player 12, out: below both
    store.updateFromMatch(match, kSide2);
    EXPECT_EQ(11, store.mo_highestScores[0].mi_player);
    EXPECT_EQ(1, store.mo_highestScores[0].mi_value2);
    EXPECT_EQ(5, store.mo_highestScores[1].mi_player);
    EXPECT_EQ(12, store.mo_highestScores[2].mi_player);
    EXPECT_EQ(80, store.mo_highestScores[3].mi_value);
}

TEST_F(MatchRecordsTest, EqualPartnershipReplacesOnlyWhenUnbroken)
{
    store.mo_partnerships[0].mi_runs = 50;
    store.mo_partnerships[0].mi_player1 = 3;
    store.mo_partnerships[1].mi_runs = 40;
    store.mo_partnerships[1].mi_player1 = 3;

    CInnings& in = match.mc_innings[0];
    in.mb_started = 1;
    in.mc_partnerships[0] = CPartnership();
    in.mc_partnerships[0].mi_state = kPartnershipEnded;
    in.mc_partnerships[0].mi_batsmanA = 0;
    in.mc_partnerships[0].mi_batsmanB = 1;
    in.mc_partnerships[0].mi_runsA = 30;
    in.mc_partnerships[0].mi_runsB = 20;
    in.mc_partnerships[1] = CPartnership();
    in.mc_partnerships[1].mi_state = kPartnershipInProgress;
    in.mc_partnerships[1].mi_batsmanA = 1;
    in.mc_partnerships[1].mi_batsmanB = 2;
    in.mc_partnerships[1].mi_runsA = 25;
    in.mc_partnerships[1].mi_extras = 15;
    store.updateFromMatch(match, -1);

    EXPECT_EQ(3, store.mo_partnerships[0].mi_player1);  // equal and broken: kept
    EXPECT_EQ(1, store.mo_partnerships[1].mi_player1);  // equal and unbroken: replaced
    EXPECT_EQ(2, store.mo_partnerships[1].mi_player2);
    EXPECT_EQ(40, store.mo_partnerships[1].mi_runs);
    EXPECT_EQ(0, store.mo_partnerships[1].mb_ended);
    EXPECT_EQ(-1, store.mo_partnerships[2].mi_runs);
    ASSERT_EQ(1, noticesOf(kRecPartnerships));
    for (const CRecordNotice& n : g_recordNotices) {
        if (n.mi_table != kRecPartnerships)
            continue;
        EXPECT_EQ(2, n.mi_position);
        EXPECT_EQ(1, n.mi_who);
        EXPECT_EQ(2, n.mi_value);
        EXPECT_EQ(40, n.mi_value2);
    }
}

// A side's store keeps the partnerships of its own batsmen only.
TEST_F(MatchRecordsTest, SideStoreTakesOnlyItsOwnPartnerships)
{
    for (int slot : {0, 1}) {
        CInnings& in = match.mc_innings[slot];
        in.mb_started = 1;
        in.mc_partnerships[0] = CPartnership();
        in.mc_partnerships[0].mi_state = kPartnershipEnded;
        in.mc_partnerships[0].mi_batsmanA = slot == 0 ? 0 : 11;
        in.mc_partnerships[0].mi_batsmanB = slot == 0 ? 1 : 12;
        in.mc_partnerships[0].mi_runsA = slot == 0 ? 30 : 90;
    }
    store.updateFromMatch(match, kSide1);
    EXPECT_EQ(30, store.mo_partnerships[0].mi_runs);
    EXPECT_EQ(0, store.mo_partnerships[0].mi_player1);
    EXPECT_EQ(1, store.mo_partnerships[0].mi_player2);
}

TEST_F(MatchRecordsTest, EqualTotalsRankByWicketsAndTheFlagStaysInPlace)
{
    store.mo_highestTotals[0].mi_value = 150;
    store.mo_highestTotals[0].mi_value2 = 5;
    store.mo_highestTotals[0].mi_side = 9;
    store.mo_highestTotals[0].mb_flag = 1;

    bat(0, 0, 150, true);  // 150 for 0: above the 150 for 5
    store.updateFromMatch(match, kSide1);
    int32_t noticedAt = 0;
    for (const CRecordNotice& n : g_recordNotices)
        if (n.mi_table == kRecHighestTotals)
            noticedAt = n.mi_position;
    EXPECT_EQ(1, noticedAt);  // the notice names the place taken, from 1
    EXPECT_EQ(kSide1, store.mo_highestTotals[0].mi_side);
    EXPECT_EQ(0, store.mo_highestTotals[0].mi_value2);
    EXPECT_EQ(1, store.mo_highestTotals[0].mb_flag);
    EXPECT_EQ(9, store.mo_highestTotals[1].mi_side);
    EXPECT_EQ(0, store.mo_highestTotals[1].mb_flag);

    // 150 all out goes below both.
    buildMatch();
    bat(0, 0, 150, false);
    allOut(0);
    store.updateFromMatch(match, kSide1);
    EXPECT_EQ(kSide1, store.mo_highestTotals[0].mi_side);
    EXPECT_EQ(9, store.mo_highestTotals[1].mi_side);
    EXPECT_EQ(10, store.mo_highestTotals[2].mi_value2);
    // ... and is the lowest completed total.
    EXPECT_EQ(150, store.mo_lowestTotals[0].mi_value);
}

// Side 1 bowled out for 119, side 2 chasing it down at 120 for 3: each
// team innings' notices name the batting side and the side it batted
// against, and only the total of the side bowled out is a completed total.
TEST_F(MatchRecordsTest, TeamInningsNoticesNameTheOpponentAndOnlyAllOutTotalsAreLowest)
{
    bat(0, 0, 119, false);
    allOut(0);
    bat(1, 0, 60, false);
    bat(1, 1, 30, false);
    bat(1, 2, 30, false);
    bat(1, 3, 0, true);
    match.mi_result = 1;
    match.mi_winner = kSide2;
    store.updateFromMatch(match, -1);

    EXPECT_EQ(kSide2, store.mo_highestTotals[0].mi_side);
    EXPECT_EQ(120, store.mo_highestTotals[0].mi_value);
    EXPECT_EQ(kSide1, store.mo_highestTotals[1].mi_side);
    EXPECT_EQ(kSide1, store.mo_lowestTotals[0].mi_side);
    EXPECT_EQ(119, store.mo_lowestTotals[0].mi_value);
    for (const CTeamRecordEntry& e : store.mo_lowestTotals)
        EXPECT_NE(kSide2, e.mi_side) << "the chase at " << e.mi_value << " for " << e.mi_value2;

    struct Expected {
        int32_t table, who, value, wickets, opponent;
    };
    const Expected expected[] = {{kRecHighestTotals, kSide1, 119, 10, kSide2},
                                 {kRecHighestTotals, kSide2, 120, 3, kSide1},
                                 {kRecLowestTotals, kSide1, 119, 10, kSide2}};
    for (const Expected& e : expected) {
        SCOPED_TRACE(testing::Message() << "table " << e.table << ", side " << e.who);
        const CRecordNotice* found = nullptr;
        for (const CRecordNotice& n : g_recordNotices)
            if (n.mi_table == e.table && n.mi_who == e.who)
                found = &n;
        ASSERT_NE(nullptr, found);
        EXPECT_EQ(e.value, found->mi_value);
        EXPECT_EQ(e.wickets, found->mi_value2);
        EXPECT_EQ(e.opponent, found->mi_opponent);
    }
    EXPECT_EQ(2, noticesOf(kRecHighestTotals));
    EXPECT_EQ(1, noticesOf(kRecLowestTotals));
}

TEST_F(MatchRecordsTest, WinsByRunsAndTheirNoticeThresholds)
{
    struct Case {
        int32_t margin;
        bool runsWinNotice;
        bool narrowNotice;
    } cases[] = {{8, false, true}, {9, false, true}, {10, false, false}, {150, false, false},
                 {151, true, false}, {160, true, false}};
    for (const Case& c : cases) {
        CRecordsBasin fresh;
        g_recordNotices.clear();
        buildMatch();
        bat(0, 0, 170, true);
        bat(1, 0, 170 - c.margin, false);
        match.mi_result = 2;
        match.mi_winner = kSide1;
        match.mi_margin = c.margin;
        fresh.updateFromMatch(match, -1);
        EXPECT_EQ(c.margin, fresh.mo_runsWins[0].mi_value) << c.margin;
        EXPECT_EQ(kSide1, fresh.mo_runsWins[0].mi_side) << c.margin;
        EXPECT_EQ(c.margin, fresh.mo_narrowestWins[0].mi_value) << c.margin;
        EXPECT_EQ(c.runsWinNotice ? 1 : 0, noticesOf(kRecRunsWins)) << c.margin;
        EXPECT_EQ(c.narrowNotice ? 1 : 0, noticesOf(kRecNarrowestWins)) << c.margin;
        // The notice names the winner and, as its second value, the side beaten.
        for (const CRecordNotice& n : g_recordNotices) {
            if (n.mi_table == kRecRunsWins || n.mi_table == kRecNarrowestWins) {
                EXPECT_EQ(kSide1, n.mi_who) << c.margin;
                EXPECT_EQ(kSide2, n.mi_value2) << c.margin;
            }
        }
    }

    // A side's store takes results only when that side won.
    CRecordsBasin loser;
    loser.updateFromMatch(match, kSide2);
    EXPECT_EQ(-1, loser.mo_runsWins[0].mi_value);
    EXPECT_EQ(-1, loser.mo_narrowestWins[0].mi_value);
    // Aggregates are not filtered.
    EXPECT_EQ(170 + 10, loser.mo_highestAggregates[0].mi_value);
}

TEST_F(MatchRecordsTest, NarrowestWinsRankSmallestFirstAndEqualsGoBelow)
{
    store.mo_narrowestWins[0].mi_value = 3;
    store.mo_narrowestWins[0].mi_side = 9;
    store.mo_runsWins[0].mi_value = 3;
    store.mo_runsWins[0].mi_side = 9;
    bat(0, 0, 100, true);
    bat(1, 0, 97, false);
    match.mi_result = 2;
    match.mi_winner = kSide1;
    match.mi_margin = 3;
    store.updateFromMatch(match, -1);
    EXPECT_EQ(9, store.mo_narrowestWins[0].mi_side);
    EXPECT_EQ(kSide1, store.mo_narrowestWins[1].mi_side);
    // An equal margin goes below among the largest wins too.
    EXPECT_EQ(9, store.mo_runsWins[0].mi_side);
    EXPECT_EQ(kSide1, store.mo_runsWins[1].mi_side);
}

TEST_F(MatchRecordsTest, DrawLevelOnAggregatesIsShortByOne)
{
    match.mi_type = kMatchTest;
    bat(0, 0, 200, false);
    bat(1, 0, 150, false);
    bat(2, 0, 100, false);
    bat(3, 0, 150, true);  // level on 300 with the target 301
    match.mi_result = 4;
    store.updateFromMatch(match, -1);
    EXPECT_EQ(1, store.mo_closestDraws[0].mi_value);
    EXPECT_EQ(kSide2, store.mo_closestDraws[0].mi_side);
    EXPECT_EQ(600, store.mo_highestAggregates[0].mi_value);
    // A draw sets no lowest aggregate.
    EXPECT_EQ(-1, store.mo_lowestAggregates[0].mi_value);
}

TEST_F(MatchRecordsTest, FastestFiftiesFromMilestonesAndBowlingOrder)
{
    CMatchEvent fifty;
    fifty.mi_kind = 3005;
    fifty.mi_values[0] = 4;
    fifty.mi_values[1] = 50;
    fifty.mi_values[2] = 21;
    fifty.mi_values[6] = kSide1;
    match.mvo_events.push_back(fifty);
    CMatchEvent hundred = fifty;
    hundred.mi_values[1] = 100;
    hundred.mi_values[2] = 48;
    hundred.mi_values[6] = kSide2;
    match.mvo_events.push_back(hundred);
    store.mo_fastestFifties[0].mi_value = 21;
    store.mo_fastestFifties[0].mi_player = 9;

    CInnings& in = match.mc_innings[1];
    in.mb_started = 1;
    for (int k = 0; k < 3; ++k)
        in.mc_bowling[k].mi_balls = 24;
    in.mc_bowling[0].mi_wickets = 3;
    in.mc_bowling[0].mi_runs = 20;
    in.mc_bowling[1].mi_wickets = 3;
    in.mc_bowling[1].mi_runs = 18;
    in.mc_bowling[2].mi_wickets = 4;
    in.mc_bowling[2].mi_runs = 40;

    store.updateFromMatch(match, kSide1);
    EXPECT_EQ(9, store.mo_fastestFifties[0].mi_player);  // equal balls stay below
    EXPECT_EQ(4, store.mo_fastestFifties[1].mi_player);
    EXPECT_EQ(-1, store.mo_fastestHundreds[0].mi_value);  // side 2's hundred is filtered out
    // Side 1 fielded in slot 1: its bowlers ranked by wickets, then fewer runs.
    EXPECT_EQ(2, store.mo_bestInningsBowling[0].mi_player);
    EXPECT_EQ(1, store.mo_bestInningsBowling[1].mi_player);
    EXPECT_EQ(0, store.mo_bestInningsBowling[2].mi_player);
    EXPECT_EQ(18, store.mo_bestInningsBowling[1].mi_value2);
    // The eight who did not bowl hold no figures: no 0-0 entry, no notice.
    EXPECT_EQ(-1, store.mo_bestInningsBowling[3].mi_value);
    EXPECT_EQ(3, noticesOf(kRecBestInningsBowling));
}

TEST_F(MatchRecordsTest, NoticesOnceAcrossStoresAndNoneWhenOff)
{
    bat(0, 0, 70, false);
    CRecordsBasin global;
    global.mi_kind = 8;
    CRecordsBasin side;
    side.mi_kind = 0;
    global.updateFromMatch(match, -1);
    const size_t once = g_recordNotices.size();
    side.updateFromMatch(match, kSide1);
    EXPECT_EQ(once, g_recordNotices.size());
    EXPECT_EQ(70, side.mo_highestScores[0].mi_value);

    g_recordNotices.clear();
    CRecordsBasin quiet;
    quiet.mi_noticesOff = 1;
    quiet.updateFromMatch(match, -1);
    EXPECT_TRUE(g_recordNotices.empty());
    EXPECT_EQ(70, quiet.mo_highestScores[0].mi_value);

    // The stand-in entry point does the same.
    CRecordsBasin viaFunction;
    updateRecordsFromMatch(viaFunction, match, kSide1);
    EXPECT_EQ(70, viaFunction.mo_highestScores[0].mi_value);
}

TEST_F(MatchRecordsTest, InningsWinsAndTheirNoticeThreshold)
{
    const struct {
        int32_t margin;
        bool notice;
    } cases[] = {{40, false}, {75, false}, {76, true}, {120, true}};
    for (const auto& c : cases) {
        CRecordsBasin fresh;
        g_recordNotices.clear();
        buildMatch();
        match.mi_type = kMatchTest;
        bat(0, 0, 300, false);
        bat(1, 0, 100, false);
        bat(3, 0, 200 - c.margin, false);
        match.mi_result = 5;
        match.mi_winner = kSide1;
        match.mi_margin = c.margin;
        fresh.updateFromMatch(match, -1);
        EXPECT_EQ(c.margin, fresh.mo_inningsWins[0].mi_value) << c.margin;
        EXPECT_EQ(kSide1, fresh.mo_inningsWins[0].mi_side) << c.margin;
        EXPECT_EQ(c.notice ? 1 : 0, noticesOf(kRecInningsWins)) << c.margin;
        // An innings win is no win by runs.
        EXPECT_EQ(-1, fresh.mo_runsWins[0].mi_value) << c.margin;
        CRecordsBasin loser;
        loser.updateFromMatch(match, kSide2);
        EXPECT_EQ(-1, loser.mo_inningsWins[0].mi_value) << c.margin;
    }
}

// The fourth innings won with wickets in hand: only slot 3, only a win by
// wickets, never all out; a notice from 301.
TEST_F(MatchRecordsTest, FourthInningsWinsAndTheirNoticeThreshold)
{
    const struct {
        int32_t total;
        int32_t result;
        bool allOutLast;
        int32_t entered;
        bool notice;
    } cases[] = {
        {300, 1, false, 300, false}, {301, 1, false, 301, true}, {350, 2, false, -1, false},
        {350, 7, false, -1, false},  {350, 1, true, -1, false},
    };
    for (const auto& c : cases) {
        CRecordsBasin fresh;
        g_recordNotices.clear();
        buildMatch();
        match.mi_type = kMatchTest;
        bat(0, 0, 200, false);
        bat(1, 0, 150, false);
        bat(2, 0, 150, false);
        bat(3, 0, c.total, true);
        if (c.allOutLast)
            allOut(3);
        match.mi_result = c.result;
        match.mi_winner = kSide2;
        match.mi_margin = 5;
        fresh.updateFromMatch(match, -1);
        SCOPED_TRACE(testing::Message() << c.total << ", result " << c.result);
        EXPECT_EQ(c.entered, fresh.mo_fourthInningsWins[0].mi_value);
        if (c.entered > 0) {
            EXPECT_EQ(kSide2, fresh.mo_fourthInningsWins[0].mi_side);
            EXPECT_EQ(0, fresh.mo_fourthInningsWins[0].mi_value2);  // no wicket down
        }
        EXPECT_EQ(c.notice ? 1 : 0, noticesOf(kRecFourthInningsWins));
    }
}

// Match bowling figures sum a bowler's two innings, only in the multi-day
// types 1 and 3.
TEST_F(MatchRecordsTest, MatchBowlingOnlyInMultiDayMatches)
{
    for (int32_t type : {int32_t{kMatchTest}, int32_t{kMatchFirstClass}, int32_t{kMatchOdi}, int32_t{kMatchT20i}, 5}) {
        CRecordsBasin fresh;
        buildMatch();
        match.mi_type = type;
        for (int slot : {1, 3}) {
            CInnings& in = match.mc_innings[slot];
            in.mb_started = 1;
            in.mc_bowling[2].mi_balls = 60;
            in.mc_bowling[2].mi_wickets = slot == 1 ? 4 : 3;
            in.mc_bowling[2].mi_runs = slot == 1 ? 50 : 30;
        }
        fresh.updateFromMatch(match, -1);
        const bool multiDay = type == kMatchTest || type == kMatchFirstClass;
        EXPECT_EQ(multiDay ? 7 : -1, fresh.mo_bestMatchBowling[0].mi_value) << type;
        if (multiDay) {
            EXPECT_EQ(80, fresh.mo_bestMatchBowling[0].mi_value2) << type;
            EXPECT_EQ(2, fresh.mo_bestMatchBowling[0].mi_player) << type;
        }
        EXPECT_EQ(4, fresh.mo_bestInningsBowling[0].mi_value) << type;
    }

    // A side's store takes the match figures of its own bowlers only: side 2
    // bowls in slots 0 and 2 with better figures than side 1's bowler.
    buildMatch();
    match.mi_type = kMatchTest;
    for (int slot : {0, 1, 2, 3}) {
        CInnings& in = match.mc_innings[slot];
        in.mb_started = 1;
        const int k = slot % 2 == 0 ? 5 : 2;
        in.mc_bowling[k].mi_balls = 60;
        in.mc_bowling[k].mi_wickets = slot % 2 == 0 ? 5 : 3;
        in.mc_bowling[k].mi_runs = 40;
    }
    for (const auto& c : {std::pair<int32_t, int32_t>{kSide1, 2}, {kSide2, 16}}) {
        CRecordsBasin sideStore;
        sideStore.updateFromMatch(match, c.first);
        EXPECT_EQ(c.second, sideStore.mo_bestMatchBowling[0].mi_player) << c.first;
        EXPECT_EQ(-1, sideStore.mo_bestMatchBowling[1].mi_value) << c.first;
    }
}

// Lowest aggregates leave out draws and no results; the closest draw after
// a follow-on is counted for the side that followed on.
TEST_F(MatchRecordsTest, LowestAggregatesAndTheClosestDrawAfterAFollowOn)
{
    for (int32_t result : {1, 2, 3, 4, 5, 6, 7, 8}) {
        CRecordsBasin fresh;
        buildMatch();
        bat(0, 0, 90, false);
        bat(1, 0, 80, false);
        match.mi_result = result;
        match.mi_winner = kSide1;
        match.mi_margin = 10;
        fresh.updateFromMatch(match, -1);
        const bool level = result == 4 || result == 6;
        EXPECT_EQ(level ? -1 : 170, fresh.mo_lowestAggregates[0].mi_value) << result;
        EXPECT_EQ(170, fresh.mo_highestAggregates[0].mi_value) << result;
    }

    CRecordsBasin draw;
    buildMatch();
    match.mi_type = kMatchTest;
    match.mi_followOn = 401;  // enforced, as the innings end marks it
    bat(0, 0, 400, false);
    bat(1, 0, 150, false);
    bat(3, 0, 300, false);  // side 2 follows on and leads by 50
    bat(2, 0, 50, true);    // side 1 ends one run short of 51
    match.mi_result = 4;
    draw.updateFromMatch(match, -1);
    EXPECT_EQ(1, draw.mo_closestDraws[0].mi_value);
    EXPECT_EQ(kSide1, draw.mo_closestDraws[0].mi_side);
}

} // namespace
