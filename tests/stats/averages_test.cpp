/*
 * Checks the statistics code that turns run, innings and wicket counts into averages and rankings,
 * and that builds a player's career figures and profile lists. Row helpers compute a batting or
 * bowling average and return a marker when there is no figure. The comparison functions order rows
 * so that rows without a figure come last. updatePlayerCareerStats fills each stats slot of one
 * player and rebuilds g_profileMatches and g_profileSeasonHistory from the matches the StatsWorld
 * fixture holds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "stats/averages.h"
#include "stats/stats_query.h"
#include "stats/stats_world.h"

namespace {

using AveragesTest = StatsWorld;

// Only the three batting counts are set, so each case depends on runs, innings and not-outs alone.
CPlayerStatsRow battingRow(int32_t runs, int32_t innings, int32_t notOuts)
{
    CPlayerStatsRow r;
    r.mi_runs = runs;
    r.mi_innings = innings;
    r.mi_notOuts = notOuts;
    return r;
}

// Sets only wickets and runs conceded, the two inputs of the bowling average.
CPlayerStatsRow bowlingRow(int32_t wickets, int32_t conceded)
{
    CPlayerStatsRow r;
    r.mi_wickets = wickets;
    r.mi_runsConceded = conceded;
    return r;
}

} // namespace

TEST_F(AveragesTest, RowAveragesAndTheirMarkers)
{
    struct Bat { int32_t runs, innings, notOuts; float average; };
    // Average is runs over completed innings (innings minus not-outs): 120/(4-1) = 40 and 7/(3-1)
    // = 3.5. No completed innings (4 of 4 not out) or no runs gives -1.
    for (const Bat& c : {Bat{120, 4, 1, 40.0f}, Bat{120, 4, 4, -1.0f}, Bat{0, 3, 0, -1.0f}, Bat{7, 3, 1, 3.5f}})
        EXPECT_FLOAT_EQ(c.average, statsRowBattingAverage(battingRow(c.runs, c.innings, c.notOuts)));

    struct Bowl { int32_t wickets, conceded; float average; };
    // Conceded over wickets: 45/3 = 15. Zero wickets and zero runs conceded both give kNoFigure,
    // even with 2 wickets taken.
    for (const Bowl& c : {Bowl{2, 0, kNoFigure}, Bowl{0, 30, kNoFigure}, Bowl{3, 45, 15.0f}})
        EXPECT_FLOAT_EQ(c.average, statsRowBowlingAverage(bowlingRow(c.wickets, c.conceded)));
}

TEST_F(AveragesTest, OrderingsPutMissingFiguresLast)
{
    std::vector<CPlayerStatsRow> bats = {battingRow(0, 2, 0), battingRow(10, 1, 1), battingRow(90, 3, 0),
                                         battingRow(100, 2, 0)};
    // std::sort needs compareBattingAverage to be a strict weak ordering. The pair-by-pair test
    // below checks this in both directions.
    std::sort(bats.begin(), bats.end(), compareBattingAverage);
    // 100/2 = 50 ranks ahead of 90/3 = 30.
    EXPECT_EQ(100, bats[0].mi_runs);
    EXPECT_EQ(90, bats[1].mi_runs);
    EXPECT_EQ(10, bats[2].mi_runs);   // never dismissed: after every completed innings
    EXPECT_EQ(0, bats[3].mi_runs);

    // Any real figure, even 9999, comes before a row with no figure, and never the other way
    // round.
    EXPECT_TRUE(compareBowlingAverage(bowlingRow(1, 9999), bowlingRow(0, 0)));
    EXPECT_FALSE(compareBowlingAverage(bowlingRow(0, 0), bowlingRow(1, 9999)));
    // 40/4 = 10 beats 30/2 = 15, so a lower bowling average ranks first.
    EXPECT_TRUE(compareBowlingAverage(bowlingRow(4, 40), bowlingRow(2, 30)));
}

// Each step of the batting order in both directions: no runs last, then no
// completed innings (one completed innings is enough), then by average.
TEST_F(AveragesTest, BattingOrderPairByPair)
{
    // aFirst and bFirst are the expected results of comparing a with b and b with a. Both false
    // means the two rows tie.
    struct Case {
        CPlayerStatsRow a;
        CPlayerStatsRow b;
        bool aFirst;
        bool bFirst;
    } cases[] = {
        {battingRow(50, 1, 0), battingRow(60, 2, 0), true, false},   // one dismissal: 50 against 30
        {battingRow(50, 2, 1), battingRow(60, 3, 1), true, false},
        {battingRow(10, 1, 1), battingRow(5, 1, 0), false, true},    // never out after out once
        {battingRow(10, 2, 3), battingRow(5, 1, 0), false, true},
        {battingRow(0, 1, 0), battingRow(10, 1, 1), false, true},    // no runs after never out
        {battingRow(1, 1, 0), battingRow(0, 5, 0), true, false},
        {battingRow(40, 1, 0), battingRow(80, 2, 0), false, false},  // equal averages
    };
    for (const Case& c : cases) {
        // On failure this prints both rows as runs/innings/not-outs, so the failing case can be
        // seen.
        SCOPED_TRACE(testing::Message() << c.a.mi_runs << "/" << c.a.mi_innings << "/" << c.a.mi_notOuts << " v "
                                        << c.b.mi_runs << "/" << c.b.mi_innings << "/" << c.b.mi_notOuts);
        EXPECT_EQ(c.aFirst, compareBattingAverage(c.a, c.b));
        EXPECT_EQ(c.bFirst, compareBattingAverage(c.b, c.a));
    }
}

TEST_F(AveragesTest, CareerFiguresAndProfileLists)
{
    // Slot 0 has no runs over three innings and no bowling. Slot 5 has full batting and bowling
    // counts. Slot 8 is used for the season rate.
    CPlayer& p = db_players[4];
    p.mc_stats[0].mi_runs = 0;
    p.mc_stats[0].mi_innings = 3;
    p.mc_stats[5].mi_runs = 120;
    p.mc_stats[5].mi_innings = 4;
    p.mc_stats[5].mi_notOuts = 1;
    p.mc_stats[5].mi_ballsBowled = 60;
    p.mc_stats[5].mi_runsConceded = 50;
    p.mc_stats[5].mi_wickets = 2;
    p.mc_stats[8].mi_matches = 2;        // this season's twenty-over block
    p.mc_stats[8].mi_runs = 30;
    p.mc_stats[8].mi_ballsFaced = 20;
    p.mc_stats[8].mi_extraA = 375;

    // Player 4 bats and bowls in match 1; only bats in match 3.
    CMatch& m1 = addMatch(1);
    m1.mc_innings[0].mb_started = 1;
    m1.mc_innings[1].mb_started = 1;
    bat(m1.mc_innings[0].mc_batting[4], kHowOutBowled, 3);
    bowl(m1.mc_innings[1].mc_bowling[4], 12, 1, 10);
    CMatch& m3 = addMatch(3);
    m3.mc_innings[0].mb_started = 1;
    bat(m3.mc_innings[0].mc_batting[4], kHowOutNotOut, 3);
    bowl(m3.mc_innings[1].mc_bowling[4], 12, 1, 10);   // an innings not started

    // Derives the averages, rates and profile lists for player 4 from the slot counts and the
    // matches added above.
    updatePlayerCareerStats(4);
    // The career average is 0 here, not the -1 that statsRowBattingAverage gives for a row with no
    // runs.
    EXPECT_FLOAT_EQ(0.0f, p.mc_stats[0].mf_battingAverage);
    EXPECT_FLOAT_EQ(kNoFigure, p.mc_stats[0].mf_bowlingStrikeRate);
    EXPECT_DOUBLE_EQ(9999.16015625, p.mc_stats[0].md_economyRate);
    // 120/(4-1) = 40; bowling 50/2 = 25; strike rate 60/2 = 30 balls per wicket; economy 50 runs
    // over 10 overs = 5.
    EXPECT_FLOAT_EQ(40.0f, p.mc_stats[5].mf_battingAverage);
    EXPECT_FLOAT_EQ(25.0f, p.mc_stats[5].mf_bowlingAverage);
    EXPECT_FLOAT_EQ(30.0f, p.mc_stats[5].mf_bowlingStrikeRate);
    EXPECT_DOUBLE_EQ(5.0, p.mc_stats[5].md_economyRate);

    // There are three entries: match 3 batting only, because its bowling innings never started,
    // then match 1 batting and match 1 bowling.
    ASSERT_EQ(3u, g_profileMatches.size());
    // Match 3 is listed before match 1.
    EXPECT_EQ(3, getProfileMatchEntry(0).mi_matchId);
    EXPECT_EQ(0, getProfileMatchEntry(0).mi_kind);
    EXPECT_EQ(4, getProfileMatchEntry(0).mi_line);
    EXPECT_EQ(0, getProfileMatchEntry(0).mi_inningsSlot);
    // Match 1: his batting line in the first innings, then his bowling line
    // in the second, each with its own innings and kind.
    EXPECT_EQ(1, getProfileMatchEntry(1).mi_matchId);
    EXPECT_EQ(0, getProfileMatchEntry(1).mi_kind);
    EXPECT_EQ(0, getProfileMatchEntry(1).mi_inningsSlot);
    EXPECT_EQ(1, getProfileMatchEntry(2).mi_matchId);
    EXPECT_EQ(1, getProfileMatchEntry(2).mi_kind);
    EXPECT_EQ(1, getProfileMatchEntry(2).mi_inningsSlot);
    EXPECT_EQ(4, getProfileMatchEntry(2).mi_line);
    // Reading past the end of the list gives an entry whose kind is -1.
    EXPECT_EQ(-1, getProfileMatchEntry(3).mi_kind);

    ASSERT_EQ(1u, g_profileSeasonHistory.size());
    // 30 runs from 20 balls faced gives 1.5.
    EXPECT_FLOAT_EQ(1.5f, g_profileSeasonHistory[0].mf_runsPerBall);

    // Nobody else has played this season: no season rows.
    updatePlayerCareerStats(5);
    // With no season figures for player 5, the history from player 4's call is cleared, not kept.
    EXPECT_TRUE(g_profileSeasonHistory.empty());
}
