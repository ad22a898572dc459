#include <benchmark/benchmark.h>

#include <vector>

#include "data/tables.h"
#include "match/match.h"
#include "platform/random.h"
#include "stats/stats_query.h"
#include "../tools/matchstats/match_runner.h"

namespace {

// Matches an October career plays: the career loop is not there yet, so the
// default world's full clubs play this many seeded twenty-over matches, each
// moved to the finished list as the day's end moves it.
constexpr int kCareerMatches = 360;

bool archiveCareerMatches()
{
    if (!loadDefaultWorld())
        return false;
    const std::vector<int32_t> sides = fullSides();
    if (sides.size() < 2)
        return false;
    seedRandom(11);
    const int n = static_cast<int>(sides.size());
    for (int i = 0; i < kCareerMatches; ++i) {
        const int a = randomDraw(n);
        const int b = (a + 1 + randomDraw(n - 1)) % n;
        CMatch* m = playComputerMatch(sides[static_cast<size_t>(a)], sides[static_cast<size_t>(b)], 400000 + i);
        if (m == nullptr)
            return false;
        // The players leave the match as the finished-match processing
        // releases them, and the match joins the archive.
        for (const CMatchSide* side : {&m->mc_side1, &m->mc_side2})
            for (const CMatchPlayer& entry : side->mc_players)
                if (entry.mi_player >= 0 && entry.mi_player < g_playerCount)
                    db_players[static_cast<size_t>(entry.mi_player)].mi_currentMatch = -1;
        db_archivedMatches.push_back(m);
        db_matches.clear();
    }
    return true;
}

// One unfiltered query of the kind over every archived match, as the
// competition and records screens ask it. Run from the game folder; the
// simulation logs on standard error: run with 2>/dev/null.
void runQuery(benchmark::State& state, int32_t kind, int32_t limit)
{
    static const bool ready = archiveCareerMatches();
    if (!ready) {
        state.SkipWithError("run from the game folder");
        return;
    }
    std::vector<CPlayerStatsRow> rows;
    std::vector<CTeamTotalRow> totals;
    CStatsQuery query;
    query.mp_results = &rows;
    query.mp_teamResults = &totals;
    query.mi_kind = kind;
    query.mi_limit = limit;
    for (auto _ : state) {
        if (kind == kQueryHighestTotals)
            queryTeamStats(query);
        else
            queryPlayerStats(query);
        benchmark::DoNotOptimize(rows.data());
        benchmark::DoNotOptimize(totals.data());
    }
    state.counters["matches"] = static_cast<double>(db_archivedMatches.size());
    state.counters["rows"] = static_cast<double>(kind == kQueryHighestTotals ? totals.size() : rows.size());
}

} // namespace

// The heaviest: every player of every match, ranked by batting average.
static void BM_StatsBattingAveragesOfTheCareer(benchmark::State& state)
{
    runQuery(state, kQueryBattingAverages, 50);
}
BENCHMARK(BM_StatsBattingAveragesOfTheCareer)->Unit(benchmark::kMillisecond);

static void BM_StatsMostRunsOfTheCareer(benchmark::State& state)
{
    runQuery(state, kQueryMostRuns, 50);
}
BENCHMARK(BM_StatsMostRunsOfTheCareer)->Unit(benchmark::kMillisecond);

static void BM_StatsMostWicketsOfTheCareer(benchmark::State& state)
{
    runQuery(state, kQueryMostWickets, 50);
}
BENCHMARK(BM_StatsMostWicketsOfTheCareer)->Unit(benchmark::kMillisecond);

static void BM_StatsHighestScoresOfTheCareer(benchmark::State& state)
{
    runQuery(state, kQueryHighestScores, 2500);
}
BENCHMARK(BM_StatsHighestScoresOfTheCareer)->Unit(benchmark::kMillisecond);

static void BM_StatsMostRunsOffAnOverOfTheCareer(benchmark::State& state)
{
    runQuery(state, kQueryMostRunsOffOver, 100);
}
BENCHMARK(BM_StatsMostRunsOffAnOverOfTheCareer)->Unit(benchmark::kMillisecond);

static void BM_StatsHighestTotalsOfTheCareer(benchmark::State& state)
{
    runQuery(state, kQueryHighestTotals, 100);
}
BENCHMARK(BM_StatsHighestTotalsOfTheCareer)->Unit(benchmark::kMillisecond);
