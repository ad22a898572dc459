#include <benchmark/benchmark.h>

#include "career_runner.h"
#include "data/loader.h"
#include "data/table_file.h"
#include "match_runner.h"
#include "platform/random.h"

// The whole October tournament career of the default world, the user
// coaching a full side, from the first day to the stop on 27 October: the
// world is loaded and the career built outside the timing, then simulateDay
// runs day by day. Run from the game folder with 2>/dev/null.
static void BM_OctoberCareer(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        seedRandom(7);
        if (!loadDefaultWorld() || !buildTournamentCareer(1)) {
            state.SkipWithError("run from the game folder");
            return;
        }
        state.ResumeTiming();
        const CareerRun run = runOctoberCareer();
        benchmark::DoNotOptimize(run.champion);
        state.counters["matches"] = run.matchesPlayed;
        state.counters["days"] = run.daysSimulated;
    }
}
BENCHMARK(BM_OctoberCareer)->Unit(benchmark::kMillisecond)->Iterations(3);
