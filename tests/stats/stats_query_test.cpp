#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stats/stats_query.h"
#include "stats/stats_world.h"

namespace {

using StatsQueryTest = StatsWorld;

std::vector<CPlayerStatsRow> runPlayerQuery(int32_t kind, int32_t limit, CStatsQuery query = {})
{
    std::vector<CPlayerStatsRow> rows;
    rows.push_back(CPlayerStatsRow{});   // the query empties the list first
    query.mp_results = &rows;
    query.mi_kind = kind;
    query.mi_limit = limit;
    queryPlayerStats(query);
    return rows;
}

std::vector<CTeamTotalRow> runTeamQuery(int32_t kind, int32_t limit, CStatsQuery query = {})
{
    std::vector<CTeamTotalRow> rows(3);
    query.mp_teamResults = &rows;
    query.mi_kind = kind;
    query.mi_limit = limit;
    queryTeamStats(query);
    return rows;
}

const CPlayerStatsRow* rowOf(const std::vector<CPlayerStatsRow>& rows, int32_t player)
{
    for (const CPlayerStatsRow& r : rows)
        if (r.mi_player == player)
            return &r;
    return nullptr;
}

} // namespace

TEST_F(StatsQueryTest, FiltersAcceptEverythingWhenEmptyAndOnlyTheirValuesOtherwise)
{
    CStatsQuery q;
    EXPECT_TRUE(q.acceptsCompetition(12) && q.acceptsTeam(1001) && q.acceptsPlayer(3) && q.acceptsMatchType(7) &&
                q.acceptsGround(99) && q.acceptsSeason(375) && q.acceptsGroundCountry(99));

    q.mvi_players = {0};   // one id of 0 is a filter, not an empty list
    EXPECT_TRUE(q.acceptsPlayer(0));
    EXPECT_FALSE(q.acceptsPlayer(1));

    // An unknown ground counts as the first ground of the table (country 2).
    q.mvi_groundCountries = {2};
    EXPECT_TRUE(q.acceptsGroundCountry(4242));
    EXPECT_TRUE(q.acceptsGroundCountry(kGroundB));
    EXPECT_FALSE(q.acceptsGroundCountry(kGroundA));
    CMatchQuery mq;
    mq.mvi_groundCountries = {1};
    EXPECT_FALSE(mq.acceptsGroundCountry(4242));
    EXPECT_TRUE(mq.acceptsGroundCountry(kGroundA));

    q.mb_careerTotals = 1;
    q.mi_kind = 1011;
    q.mi_limit = 5;
    q.mvi_teams = {1};
    q.reset();
    EXPECT_EQ(0, q.mb_careerTotals);
    EXPECT_TRUE(q.mvi_players.empty() && q.mvi_teams.empty() && q.mvi_groundCountries.empty());
    EXPECT_EQ(1011, q.mi_kind);
    EXPECT_EQ(5, q.mi_limit);
}

TEST_F(StatsQueryTest, InsertRankedKeepsTheBestRowsUpToItsLimit)
{
    const auto more = [](int a, int b) { return a > b; };
    std::vector<int> list;
    for (int v : {3, 9, 1, 7, 5, 8})
        insertRanked(list, v, 3, more);
    EXPECT_EQ((std::vector<int>{9, 8, 7}), list);

    std::vector<int> none;
    for (int v : {3, 9})
        insertRanked(none, v, 0, more);
    EXPECT_TRUE(none.empty());
}

TEST_F(StatsQueryTest, RowTextsFollowTheRowAndTheMatch)
{
    CPlayerStatsRow row;
    struct Case { int32_t runs, wickets; const char* text; };
    for (const Case& c : {Case{17, 1, "17*"}, Case{17, 0, "17"}, Case{17, -1, "17"}, Case{-1, 1, "-"}}) {
        row.mi_runs = c.runs;
        row.mi_wickets = c.wickets;
        EXPECT_STREQ(c.text, row.scoreText());
    }

    row.mi_team = 999;
    EXPECT_STREQ("FAR", row.teamShortName());
    EXPECT_STREQ("Farhampton", row.teamName());
    row.mi_team = 1000;   // no club has the id: the first club of the table
    EXPECT_STREQ("HAM", row.teamShortName());
    row.mi_team = kClubB;
    const char* shortName = row.teamShortName();
    const char* name = row.teamName();
    EXPECT_STREQ("OLD", shortName);
    EXPECT_STREQ("Oldbury Rovers", name);
    row.mi_team = -1;
    EXPECT_STREQ("-", row.teamName());

    // Player names share one buffer.
    CPlayerStatsRow a, b;
    a.mi_player = 2;
    b.mi_player = 3;
    const char* first = a.playerName();
    const char* second = b.playerName();
    EXPECT_STREQ(second, first);
    EXPECT_STREQ("F Player3", first);
    a.mi_player = -1;
    EXPECT_STREQ("-", a.playerName());
    a.mi_player = kPlayers;  // beyond the table, as a row kept from before a load
    EXPECT_STREQ("-", a.playerName());

    // Without a match every match text is "-".
    EXPECT_STREQ("-", row.groundName());
    EXPECT_STREQ("-", row.matchLabel());
    EXPECT_STREQ("-", row.matchDate());

    // Sides are named by their own ids, whatever the competition.
    CMatch& m = addMatch(50, kMatchT20i, 499, 1, 2);
    m.mi_ground = kGroundB;
    row.mi_matchId = 50;
    EXPECT_STREQ("Eastland v Westmark", row.matchLabel());
    EXPECT_STREQ("Quarry Oval", row.groundName());
    EXPECT_STREQ("06 Oct 2012", row.matchDate());
    addMatch(51, kMatchTwenty, 508, kClubA, 2, 0, false);
    row.mi_matchId = 51;   // a match in progress
    EXPECT_STREQ("Hamwick Town v Westmark", row.matchLabel());
}

TEST_F(StatsQueryTest, HighestScoresListEveryLineUpToTheLimit)
{
    CMatch& m = addMatch(1);
    bat(m.mc_innings[0].mc_batting[0], kHowOutCaught, 10, 5, 1);   // 36
    bat(m.mc_innings[0].mc_batting[1], kHowOutNotOut, 17);        // 17*
    bat(m.mc_innings[1].mc_batting[0], kHowOutBowled, 40, 0, 2);  // 52

    const auto rows = runPlayerQuery(1001, 20);
    ASSERT_EQ(20u, rows.size());   // 22 lines, most of them never batted
    EXPECT_EQ(11, rows[0].mi_player);
    EXPECT_EQ(52, rows[0].mi_runs);
    EXPECT_EQ(kClubB, rows[0].mi_team);
    EXPECT_EQ(36, rows[1].mi_runs);
    EXPECT_EQ(17, rows[2].mi_runs);
    EXPECT_EQ(1, rows[2].mi_wickets);
    EXPECT_EQ(1, rows[2].mi_matchId);
    EXPECT_EQ(0, rows[19].mi_runs);
    EXPECT_EQ(0, rows[19].mi_wickets);

    // Only the innings of an accepted batting side.
    CStatsQuery q;
    q.mvi_teams = {kClubA};
    const auto clubA = runPlayerQuery(1001, 20, q);
    EXPECT_EQ(11u, clubA.size());
    EXPECT_EQ(36, clubA[0].mi_runs);
}

TEST_F(StatsQueryTest, BestBowlingRanksWicketsThenRuns)
{
    CMatch& m = addMatch(1);
    bowl(m.mc_innings[0].mc_bowling[0], 24, 5, 41);
    bowl(m.mc_innings[0].mc_bowling[1], 24, 4, 10);
    bowl(m.mc_innings[1].mc_bowling[2], 24, 5, 40);
    const auto rows = runPlayerQuery(1002, 3);
    ASSERT_EQ(3u, rows.size());
    EXPECT_EQ(2, rows[0].mi_player);
    EXPECT_EQ(40, rows[0].mi_runs);
    EXPECT_EQ(kClubA, rows[0].mi_team);   // the bowling side
    EXPECT_EQ(11, rows[1].mi_player);
    EXPECT_EQ(41, rows[1].mi_runs);
    EXPECT_EQ(4, rows[2].mi_wickets);
}

// Only players who bowled have bowling figures: a wicketless spell and an
// over of nothing but a wide are listed, a fielder who never bowled is not
// (he would read 0-0, above every real wicketless spell).
TEST_F(StatsQueryTest, BestBowlingListsOnlyThoseWhoBowled)
{
    CMatch& m = addMatch(1);
    bowl(m.mc_innings[0].mc_bowling[0], 24, 0, 30);
    CBowlingRecord& wideOnly = m.mc_innings[0].mc_bowling[1];
    wideOnly.mi_wides = 1;
    wideOnly.mi_runs = 1;
    const auto rows = runPlayerQuery(1002, 30);
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ(12, rows[0].mi_player);
    EXPECT_EQ(1, rows[0].mi_runs);
    EXPECT_EQ(11, rows[1].mi_player);
    EXPECT_EQ(30, rows[1].mi_runs);
    EXPECT_EQ(0, rows[1].mi_wickets);
}

TEST_F(StatsQueryTest, BoundaryKindsListOnlyInningsWithBoundaries)
{
    CMatch& m = addMatch(1);
    bat(m.mc_innings[0].mc_batting[0], kHowOutCaught, 10, 3, 1);
    bat(m.mc_innings[0].mc_batting[1], kHowOutCaught, 10, 0, 2);
    bat(m.mc_innings[0].mc_batting[2], kHowOutCaught, 30);

    const auto fours = runPlayerQuery(1003, 10);
    ASSERT_EQ(1u, fours.size());
    EXPECT_EQ(3, fours[0].mi_runs);
    EXPECT_EQ(-1, fours[0].mi_wickets);
    const auto sixes = runPlayerQuery(1004, 10);
    ASSERT_EQ(2u, sixes.size());
    EXPECT_EQ(2, sixes[0].mi_runs);
    EXPECT_EQ(1, sixes[1].mi_runs);
    for (const CPlayerStatsRow& r : sixes)
        EXPECT_EQ(-1, r.mi_wickets);
    const auto boundaries = runPlayerQuery(1005, 10);
    ASSERT_EQ(2u, boundaries.size());
    EXPECT_EQ(4, boundaries[0].mi_runs);
    EXPECT_EQ(3, boundaries[0].mi_wickets);   // the fours of them
    EXPECT_TRUE(runPlayerQuery(1007, 10).empty());
}

TEST_F(StatsQueryTest, RunsOffAnOverListSevenAndNotSix)
{
    CMatch& m = addMatch(1);
    CInnings& in = m.mc_innings[0];
    // Over 0: 6 runs. Over 1: 7 runs, bowler 12 then 13, three batsmen.
    // Over 2 (the last): 8 runs with an event record in it.
    for (int k = 0; k < 6; ++k)
        ball(in, 0, 11, 0, 1);
    ball(in, 1, 12, 0, 4);
    ball(in, 1, 12, 1, 1);
    ball(in, 1, 13, 0, 0);
    ball(in, 1, 13, 0, 2, 2);    // an event: its runs do not count
    ball(in, 1, 13, 2, 2);
    ball(in, 2, 14, 2, 6);
    ball(in, 2, 14, 2, 2);

    const auto rows = runPlayerQuery(1006, 10);
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ(8, rows[0].mi_runs);
    EXPECT_EQ(2, rows[0].overNumber());
    EXPECT_EQ(12, rows[0].overLastBallRecord());
    // One batsman faced the whole over: no second or third.
    EXPECT_EQ(2, rows[0].overBatsman(0));
    EXPECT_EQ(-1, rows[0].overBatsman(1));
    EXPECT_EQ(-1, rows[0].overBatsman(2));
    const CPlayerStatsRow& over = rows[1];
    EXPECT_EQ(7, over.mi_runs);
    EXPECT_EQ(1, over.overNumber());
    EXPECT_EQ(0, over.overInningsSlot());
    EXPECT_EQ(kClubB, over.overBowlingSide());
    EXPECT_EQ(kClubA, over.mi_team);
    EXPECT_EQ(13, over.overBowler());
    EXPECT_EQ(0, over.overBatsman(0));
    EXPECT_EQ(1, over.overBatsman(1));
    EXPECT_EQ(2, over.overBatsman(2));
    EXPECT_EQ(10, over.overLastBallRecord());
}

TEST_F(StatsQueryTest, RunsOffAnOverEndsOnRecordsWhoseOversGoBack)
{
    CMatch& m = addMatch(1);
    CInnings& in = m.mc_innings[1];
    ball(in, 3, 1, 11, 6);
    ball(in, 1, 1, 11, 4);   // back to an earlier over: a new over starts here
    ball(in, 1, 1, 11, 4);
    ball(in, 3, 1, 11, 1);
    const auto rows = runPlayerQuery(1006, 10);
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(8, rows[0].mi_runs);
    EXPECT_EQ(1, rows[0].overNumber());
    EXPECT_EQ(1, rows[0].overInningsSlot());
}

TEST_F(StatsQueryTest, RunAggregatesCoverEveryPlayerWithCatchesAndStumpings)
{
    CMatch& m1 = addMatch(1);
    bat(m1.mc_innings[0].mc_batting[0], kHowOutCaught, 20, 5, 2);   // 52, caught by 12
    m1.mc_innings[0].mc_batting[0].mi_fielder = 12;
    m1.mc_innings[0].mc_batting[0].mi_wagonWheel[2] = 30;
    bat(m1.mc_innings[0].mc_batting[1], kHowOutStumped, 0, 0, 0, 3); // a duck, stumped by 21
    m1.mc_innings[0].mc_batting[1].mi_fielder = 21;
    bat(m1.mc_innings[1].mc_batting[1], kHowOutNotOut, 10);         // player 12
    bat(m1.mc_innings[1].mc_batting[0], kHowOutCaught, 0);          // player 11, caught by 0
    m1.mc_innings[1].mc_batting[0].mi_fielder = 0;
    CMatch& m2 = addMatch(2);
    bat(m2.mc_innings[0].mc_batting[0], kHowOutNotOut, 40, 15, 0);  // 100*

    const auto rows = runPlayerQuery(1011, 1);
    EXPECT_EQ(22u, rows.size());   // every player, whatever the limit
    const CPlayerStatsRow& top = rows[0];
    EXPECT_EQ(0, top.mi_player);
    EXPECT_EQ(152, top.mi_runs);
    EXPECT_EQ(2, top.mi_matches);
    EXPECT_EQ(2, top.mi_innings);
    EXPECT_EQ(1, top.mi_notOuts);
    EXPECT_EQ(100, top.mi_highScore);
    EXPECT_EQ(1, top.mb_highScoreNotOut);
    EXPECT_EQ(1, top.mi_hundreds);
    EXPECT_EQ(1, top.mi_fifties);
    EXPECT_EQ(20, top.mi_fours);
    EXPECT_EQ(2, top.mi_sixes);
    EXPECT_EQ(30, top.mi_areaRuns[2]);
    EXPECT_EQ(1, top.mi_catches);   // the first player listed holds catches too
    EXPECT_EQ(-1, top.mi_matchId);
    EXPECT_EQ(0, rows.back().mi_runs);

    const CPlayerStatsRow* duck = rowOf(rows, 1);
    ASSERT_NE(nullptr, duck);
    EXPECT_EQ(1, duck->mi_ducks);
    EXPECT_EQ(3, duck->mi_balls);
    EXPECT_EQ(1, rowOf(rows, 12)->mi_catches);
    EXPECT_EQ(1, rowOf(rows, 21)->mi_stumpings);

    // A catch counts only when the caught batsman's innings is used.
    CStatsQuery q;
    q.mvi_teams = {kClubB};
    const auto clubB = runPlayerQuery(1011, 10, q);
    EXPECT_EQ(11u, clubB.size());
    EXPECT_EQ(0, rowOf(clubB, 12)->mi_catches);
    EXPECT_EQ(10, rowOf(clubB, 12)->mi_runs);
}

// A player who has changed sides has one row, under the side of his latest
// match.
TEST_F(StatsQueryTest, AnAggregateRowNamesThePlayersLatestSide)
{
    CMatch& first = addMatch(1);
    bat(first.mc_innings[0].mc_batting[0], kHowOutCaught, 20);
    CMatch& second = addMatch(2, kMatchTwenty, 499, kClubB, kClubA);   // players 0 .. 10 now for the other side
    bat(second.mc_innings[0].mc_batting[0], kHowOutCaught, 30);
    const auto rows = runPlayerQuery(1011, 5);
    EXPECT_EQ(22u, rows.size());
    ASSERT_NE(nullptr, rowOf(rows, 0));
    EXPECT_EQ(kClubB, rowOf(rows, 0)->mi_team);
    EXPECT_EQ(50, rowOf(rows, 0)->mi_runs);
    EXPECT_EQ(2, rowOf(rows, 0)->mi_matches);
    EXPECT_EQ(kClubA, rowOf(rows, 11)->mi_team);
}

TEST_F(StatsQueryTest, WicketAggregatesKeepBestFiguresAndHauls)
{
    // Player 11 bowls in slot 0 of each match: 3/30, 3/20, 4/50.
    const int32_t spells[3][2] = {{3, 30}, {3, 20}, {4, 50}};
    for (int i = 0; i < 3; ++i) {
        CMatch& m = addMatch(i + 1);
        bowl(m.mc_innings[0].mc_bowling[0], 24, spells[i][0], spells[i][1]);
        m.mc_innings[0].mc_bowling[0].mi_dismissalTallies[2] = 2;   // caught, top order
        m.mc_innings[0].mc_bowling[0].mi_dismissalTallies[4] = 1;   // bowled, tail
    }
    auto rows = runPlayerQuery(1012, 5);
    ASSERT_EQ(1u, rows.size());   // nobody else bowled a ball
    EXPECT_EQ(10, rows[0].mi_wickets);
    EXPECT_EQ(4, rows[0].mi_bestWickets);
    EXPECT_EQ(50, rows[0].mi_bestRuns);
    EXPECT_EQ(3, rows[0].mi_matches);
    EXPECT_EQ(72, rows[0].mi_balls);
    EXPECT_EQ(100, rows[0].mi_runsConceded);
    EXPECT_EQ(6, rows[0].caughtTop());
    EXPECT_EQ(3, rows[0].bowledTail());
    EXPECT_EQ(1, rows[0].fourWicketInnings());
    EXPECT_EQ(0, rows[0].mi_fiveWickets);   // twenty-over: 4 wickets is no haul

    CStatsQuery twoMatches;
    twoMatches.mvi_seasons = {375};
    db_archivedMatches.back()->mc_startDate.mi_season = 377;
    rows = runPlayerQuery(1012, 5, twoMatches);
    EXPECT_EQ(3, rows[0].mi_bestWickets);
    EXPECT_EQ(20, rows[0].mi_bestRuns);

    // A side's bowling: the innings it fielded in, not those it batted in.
    bowl(db_archivedMatches.front()->mc_innings[1].mc_bowling[5], 18, 2, 25);   // player 5 of the batting side
    CStatsQuery sideB;
    sideB.mvi_teams = {kClubB};
    rows = runPlayerQuery(1012, 5, sideB);
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(11, rows[0].mi_player);
    EXPECT_EQ(kClubB, rows[0].mi_team);
    EXPECT_EQ(3, rows[0].mi_matches);
    CStatsQuery sideA;
    sideA.mvi_teams = {kClubA};
    rows = runPlayerQuery(1012, 5, sideA);
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(5, rows[0].mi_player);
    EXPECT_EQ(2, rows[0].mi_wickets);

    // One-day internationals: 5 wickets is the big haul, 4 the small one.
    CMatch& odi = addMatch(9, kMatchOdi);
    bowl(odi.mc_innings[1].mc_bowling[3], 60, 5, 30);
    bowl(odi.mc_innings[1].mc_bowling[4], 60, 4, 30);
    CStatsQuery oneDay;
    oneDay.mvi_matchTypes = {kMatchOdi};
    rows = runPlayerQuery(1012, 5, oneDay);
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ(1, rows[0].mi_tenWickets);
    EXPECT_EQ(0, rows[0].mi_fiveWickets);
    EXPECT_EQ(1, rows[1].mi_fiveWickets);
}

TEST_F(StatsQueryTest, CareerTotalsComeFromTheMatchesInProgressAndTheBlocks)
{
    addMatch(1);
    CStatsQuery q;
    q.mb_careerTotals = 1;
    q.mvi_players = {3};
    EXPECT_TRUE(runPlayerQuery(1011, 2, q).empty());

    db_players[3].mc_stats[3].mi_runs = 900;       // Test career
    db_players[3].mc_stats[3].mi_fifties = 4;
    db_players[3].mc_stats[2].mi_runs = 5000;      // domestic twenty-over career
    CMatch& live = addMatch(2, kMatchTest, 600, 1, 2, 0, false);
    bat(live.mc_innings[0].mc_batting[3], kHowOutNotOut, 20, 5);
    q.mvi_matchTypes = {kMatchTest};
    const auto rows = runPlayerQuery(1011, 2, q);
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(940, rows[0].mi_runs);
    EXPECT_EQ(4, rows[0].mi_fifties);

    // The high score over the blocks: an equal score in a later block
    // keeps the first one's not-out mark; a higher one brings its own.
    db_players[3].mc_stats[3].mi_highScore = 77;   // Test, not out
    db_players[3].mc_stats[3].mb_highScoreNotOut = 1;
    db_players[3].mc_stats[0].mi_highScore = 77;   // first-class, out
    db_players[3].mc_stats[0].mb_highScoreNotOut = 0;
    q.mvi_matchTypes = {kMatchTest, kMatchFirstClass};
    auto both = runPlayerQuery(1011, 2, q);
    ASSERT_EQ(1u, both.size());
    EXPECT_EQ(77, both[0].mi_highScore);
    EXPECT_EQ(1, both[0].mb_highScoreNotOut);
    db_players[3].mc_stats[0].mi_highScore = 78;
    both = runPlayerQuery(1011, 2, q);
    ASSERT_EQ(1u, both.size());
    EXPECT_EQ(78, both[0].mi_highScore);
    EXPECT_EQ(0, both[0].mb_highScoreNotOut);
}

TEST_F(StatsQueryTest, TeamTotalsRankAndTellCompletedInnings)
{
    struct Innings { int32_t runs, wickets, balls; };
    // Twenty-over matches: first innings, then the chase.
    const Innings plays[][2] = {
        {{250, 8, 120}, {140, 6, 120}},   // 140/6 in 20 overs: completed
        {{250, 5, 120}, {141, 4, 110}},   // 141/4 in 18.2 overs: not completed
        {{0, 10, 40}, {1, 0, 1}},         // a total of 0 is never listed
    };
    int id = 1;
    for (const auto& play : plays) {
        CMatch& m = addMatch(id++);
        for (int slot = 0; slot < 2; ++slot) {
            CInnings& in = m.mc_innings[slot];
            in.mi_extras[2] = play[slot].runs;   // the runs as wides keep the lines simple
            for (int k = 0; k < play[slot].wickets; ++k)
                in.mc_batting[k].mi_dismissal = kHowOutBowled;
            in.mi_legalBalls = play[slot].balls;
        }
    }
    auto high = runTeamQuery(1007, 10);
    ASSERT_EQ(5u, high.size());
    EXPECT_EQ(250, high[0].mi_total);
    EXPECT_EQ(5, high[0].mi_wickets);
    EXPECT_EQ(8, high[1].mi_wickets);
    EXPECT_EQ(2, high[0].mi_matchId);
    EXPECT_EQ(120, high[0].mi_legalBalls);

    auto low = runTeamQuery(1008, 10);
    ASSERT_EQ(3u, low.size());   // neither 141/4 in 18.2 overs nor 1/0 after a ball
    EXPECT_EQ(140, low[0].mi_total);
    EXPECT_EQ(1, low[0].mi_inningsSlot);
    EXPECT_EQ(8, low[1].mi_wickets);
    EXPECT_EQ(5, low[2].mi_wickets);

    // A one-day first innings of 150/3 is completed; a declared 400/7 of a
    // multi-day match is a high total only.
    CMatch& odi = addMatch(id++, kMatchOdi, 12);
    odi.mc_innings[0].mi_extras[0] = 150;
    for (int k = 0; k < 3; ++k)
        odi.mc_innings[0].mc_batting[k].mi_dismissal = kHowOutCaught;
    CMatch& test = addMatch(id++, kMatchFirstClass, 13);
    test.mc_innings[2].mi_extras[0] = 400;
    for (int k = 0; k < 7; ++k)
        test.mc_innings[2].mc_batting[k].mi_dismissal = kHowOutCaught;
    test.mc_innings[2].mi_closure = kInningsDeclared;
    CStatsQuery q;
    q.mvi_competitions = {12, 13};
    q.mvi_teams = {4242};   // no effect on this query
    low = runTeamQuery(1008, 10, q);
    ASSERT_EQ(1u, low.size());
    EXPECT_EQ(150, low[0].mi_total);
    high = runTeamQuery(1007, 10, q);
    ASSERT_EQ(2u, high.size());
    EXPECT_EQ(400, high[0].mi_total);
    EXPECT_EQ(2, high[0].mi_inningsSlot);
}

TEST_F(StatsQueryTest, TeamTotalsKeepExactlyTheBestOfMany)
{
    for (int i = 0; i < 15; ++i) {
        CMatch& m = addMatch(i + 1);
        m.mc_innings[0].mi_extras[1] = 100 + i;
        m.mc_innings[1].mi_extras[1] = 200 + i;
    }
    const auto rows = runTeamQuery(1007, 10);
    ASSERT_EQ(10u, rows.size());
    EXPECT_EQ(214, rows.front().mi_total);
    EXPECT_EQ(205, rows.back().mi_total);
}

// A multi-day match's second innings (slots 2 and 3) count in the
// aggregates and the performance lists; a limited-overs match's never do,
// and a player's two innings make one match.
TEST_F(StatsQueryTest, SecondInningsCountOnlyInMultiDayMatches)
{
    const struct {
        int32_t type;
        bool multiDay;
    } cases[] = {{kMatchFirstClass, true}, {kMatchTwenty, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        CMatch& m = addMatch(1, c.type);
        bat(m.mc_innings[0].mc_batting[0], kHowOutBowled, 10);
        bat(m.mc_innings[2].mc_batting[0], kHowOutBowled, 30);
        bowl(m.mc_innings[1].mc_bowling[0], 12, 1, 15);  // side 1's first man
        bowl(m.mc_innings[3].mc_bowling[0], 18, 2, 10);
        const auto runs = runPlayerQuery(kQueryMostRuns, 99);
        const auto wickets = runPlayerQuery(kQueryMostWickets, 99);
        const auto scores = runPlayerQuery(kQueryHighestScores, 99);
        delete db_archivedMatches.back();
        db_archivedMatches.pop_back();

        const CPlayerStatsRow* batting = rowOf(runs, 0);
        ASSERT_NE(nullptr, batting);
        EXPECT_EQ(c.multiDay ? 40 : 10, batting->mi_runs);
        EXPECT_EQ(c.multiDay ? 2 : 1, batting->mi_innings);
        EXPECT_EQ(1, batting->mi_matches);
        const CPlayerStatsRow* bowling = rowOf(wickets, 0);
        ASSERT_NE(nullptr, bowling);
        EXPECT_EQ(c.multiDay ? 3 : 1, bowling->mi_wickets);
        EXPECT_EQ(c.multiDay ? 30 : 12, bowling->mi_balls);
        EXPECT_EQ(1, bowling->mi_matches);
        ASSERT_FALSE(scores.empty());
        EXPECT_EQ(c.multiDay ? 30 : 10, scores[0].mi_runs);
        EXPECT_EQ(0, scores[0].mi_player);
    }
}
