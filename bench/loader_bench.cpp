#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "data/loader.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "platform/platform.h"
#include "platform/random.h"

// The full load of the default database, all eighteen steps after a reset,
// run from the game folder (db/wtt beneath it) with an edits folder of its
// own. Reports the peak resident size of the process in MB. The load logs
// its lines on standard error: run with 2>/dev/null.
static void BM_LoadDefaultDatabase(benchmark::State& state)
{
    if (!fileExists("db/wtt/info.dbj")) {
        state.SkipWithError("run from the game folder");
        return;
    }
    char folder[] = "/tmp/kestrove_loader_bench_XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string mirror = std::string(folder) + "/wtt";
    makeDirectory(mirror.c_str());
    copyFieldText(g_basePath, "db/wtt");
    copyFieldText(g_mirrorPath, mirror.c_str());

    CCricket* saved = g_cricket;
    CCricket game;
    g_cricket = &game;
    for (auto _ : state) {
        seedRandom(1);
        resetDatabase();
        int step = 0;
        while (step >= 0 && step < kLoadComplete)
            step = loadDatabase(step);
        if (step != kLoadComplete) {
            state.SkipWithError("the load failed");
            break;
        }
        benchmark::DoNotOptimize(db_players.data());
    }

    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["players"] = static_cast<double>(db_players.size());

    resetDatabase();
    g_cricket = saved;
    std::error_code removeError;
    std::filesystem::remove_all(folder, removeError);
}
BENCHMARK(BM_LoadDefaultDatabase)->Unit(benchmark::kMillisecond);
