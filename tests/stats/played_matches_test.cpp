// The queries over matches the engine really played: a few computer-only
// twenty-over matches between the default world's clubs, archived as the
// day's end archives them. Their ball records carry event and over records
// between the balls, which the runs-off-an-over walk must read right.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

#include "world/cricket.h"
#include "data/default_world_fixture.h"
#include "data/date.h"
#include "data/default_world.h"
#include "data/loader.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "match/match.h"
#include "people/clubs_table.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "match/match_day_globals.h"
#include "stats/stats_query.h"

namespace {

class PlayedMatchesTest : public DefaultWorldTest {
protected:
    PlayedMatchesTest() : DefaultWorldTest(5) {}
};

} // namespace

TEST_F(PlayedMatchesTest, QueriesAddUpToTheScorecards)
{
    std::vector<int32_t> clubs = defaultSeniorClubs();
    ASSERT_GE(clubs.size(), 8u);

    long cardRuns = 0, cardWickets = 0, positiveInnings = 0;
    std::map<int32_t, long> runsOf;
    const int kMatches = 4;
    for (int i = 0; i < kMatches; ++i) {
        // Clubs are taken in disjoint pairs (0 with 1, 2 with 3, and so on), so no club plays
        // twice. This is why the runs query expects 22 rows per match and one match per player.
        const int32_t home = clubs[static_cast<size_t>(2 * i)];
        const int32_t away = clubs[static_cast<size_t>(2 * i + 1)];
        CMatch* m = new CMatch;
        m->mi_fixture = -1;
        m->setUpFromFixture(500000 + i, 499, getTeam(getTeamIndex(home)).mi_homeGround, home, away, 14, 5, 2013, 0);
        m->selectEleven(home, 2, 0);
        m->selectEleven(away, 2, 0);
        m->prepareMatchStart();
        db_matches.push_back(m);
        g_steppedMatch = 0;
        int calls = 0;
        // The 5000-call cap ends a match that never reaches kStateMatchOver, and the assertion
        // that follows then reports it instead of the test hanging.
        while (m->mi_state != kStateMatchOver && calls < 5000) {
            m->playToNextStop();
            ++calls;
        }
        ASSERT_EQ(kStateMatchOver, m->mi_state);
        // Clearing db_matches before archiving leaves the queries reading only db_archivedMatches.
        db_matches.clear();
        db_archivedMatches.push_back(m);
        // These are twenty-over matches, so only the first two innings slots are scored; the
        // totals feed the checks on every query below.
        for (int k = 0; k < 2; ++k) {
            const CInnings& in = m->mc_innings[k];
            positiveInnings += in.getTotal() > 0;
            for (const CBattingRecord& b : in.mc_batting) {
                cardRuns += b.getRuns();
                runsOf[b.mi_player] += b.getRuns();
            }
            for (const CBowlingRecord& b : in.mc_bowling)
                cardWickets += b.mi_wickets;
        }
    }

    std::vector<CPlayerStatsRow> rows;
    CStatsQuery q;
    q.mp_results = &rows;
    q.mi_limit = 10;

    q.mi_kind = kQueryMostRuns;
    queryPlayerStats(q);
    // Each of the 4 matches lists 22 different players, and every one of them appears even with no
    // runs.
    EXPECT_EQ(static_cast<size_t>(22 * kMatches), rows.size());   // no club plays twice
    long runs = 0;
    for (const CPlayerStatsRow& r : rows) {
        runs += r.mi_runs;
        EXPECT_EQ(runsOf[r.mi_player], r.mi_runs);
        EXPECT_EQ(1, r.mi_matches);
    }
    EXPECT_EQ(cardRuns, runs);
    EXPECT_GT(runs, 0);

    q.mi_kind = kQueryMostWickets;
    queryPlayerStats(q);
    long wickets = 0;
    for (const CPlayerStatsRow& r : rows)
        wickets += r.mi_wickets;
    EXPECT_EQ(cardWickets, wickets);

    // Each listed over holds the runs of the balls of that over number.
    q.mi_kind = kQueryMostRunsOffOver;
    q.mi_limit = 1000;
    queryPlayerStats(q);
    EXPECT_FALSE(rows.empty());
    for (const CPlayerStatsRow& r : rows) {
        const CMatch* m = findStatsMatch(r.mi_matchId);
        ASSERT_NE(nullptr, m);
        long overRuns = 0;
        // Only summaries of kind 1 with the row's over number are summed, skipping the event and
        // over records between the balls.
        for (const CInningsSummary& s : m->mc_innings[r.overInningsSlot()].mvo_summaries)
            if (s.kind() == 1 && s.mi_fields[kSumOver] == r.overNumber())
                overRuns += s.mi_fields[kSumRuns];
        EXPECT_EQ(overRuns, r.mi_runs) << "over " << r.overNumber() << " of match " << r.mi_matchId;
        // Every over the query lists holds at least 7 runs and names a bowler.
        EXPECT_GE(r.mi_runs, 7);
        EXPECT_GE(r.overBowler(), 0);
    }

    std::vector<CTeamTotalRow> totals;
    q.mp_teamResults = &totals;
    q.mi_kind = kQueryHighestTotals;
    q.mi_limit = 100;
    queryTeamStats(q);
    // Only innings with a total above zero are expected among the team totals.
    EXPECT_EQ(static_cast<size_t>(positiveInnings), totals.size());
}
