#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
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

namespace {

// The eighteen steps from a reset; false when the load fails.
bool loadOnce()
{
    seedRandom(1);
    resetDatabase();
    int step = 0;
    while (step >= 0 && step < kLoadComplete)
        step = loadDatabase(step);
    return step == kLoadComplete;
}

// In the child of BM_LoadDefaultDatabaseFreshProcess (the program started
// again with KESTROVE_BENCH_LOAD_ONCE naming the edits folder): loads the
// default database once, as a new game's process does, and leaves.
void loadInTheChild()
{
    const char* mirror = getenv("KESTROVE_BENCH_LOAD_ONCE");
    if (!mirror)
        return;
    copyFieldText(g_basePath, "db/wtt");
    copyFieldText(g_mirrorPath, mirror);
    CCricket game;
    g_cricket = &game;
    const bool loaded = loadOnce();
    _exit(loaded ? 0 : 1);
}

// An edits folder of a benchmark's own under /tmp, removed with it. When
// the benchmark is not run from the game folder (db/wtt beneath it) or no
// temporary folder can be made, the benchmark is skipped and mirror left
// empty.
struct BenchMirror {
    std::string folder;
    std::string mirror;

    explicit BenchMirror(benchmark::State& state)
    {
        if (!fileExists("db/wtt/info.dbj")) {
            state.SkipWithError("run from the game folder");
            return;
        }
        char name[] = "/tmp/kestrove_loader_bench_XXXXXX";
        if (!mkdtemp(name)) {
            state.SkipWithError("no temporary folder");
            return;
        }
        folder = name;
        mirror = folder + "/wtt";
        makeDirectory(mirror.c_str());
    }
    ~BenchMirror()
    {
        std::error_code removeError;
        if (!folder.empty())
            std::filesystem::remove_all(folder, removeError);
    }
    BenchMirror(const BenchMirror&) = delete;
    BenchMirror& operator=(const BenchMirror&) = delete;
};

} // namespace

// The full load of the default database, all eighteen steps after a reset,
// run from the game folder (db/wtt beneath it) with an edits folder of its
// own. Reports the peak resident size of the process in MB. The load logs
// its lines on standard error: run with 2>/dev/null.
static void BM_LoadDefaultDatabase(benchmark::State& state)
{
    const BenchMirror bench(state);
    if (bench.mirror.empty())
        return;
    const std::string& mirror = bench.mirror;
    copyFieldText(g_basePath, "db/wtt");
    copyFieldText(g_mirrorPath, mirror.c_str());

    CCricket* saved = g_cricket;
    CCricket game;
    g_cricket = &game;
    for (auto _ : state) {
        if (!loadOnce()) {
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
}
BENCHMARK(BM_LoadDefaultDatabase)->Unit(benchmark::kMillisecond);

// The same load in a fresh process, as a player's start of the game meets
// it: the program runs itself again to load once and leave; the time is the
// child's processor time (user and system), its first run writing the
// MIRROR copies and every later one finding them. Beside the warm reload
// above, the difference is what a new process pays.
static void BM_LoadDefaultDatabaseFreshProcess(benchmark::State& state)
{
    loadInTheChild();
    const BenchMirror bench(state);
    if (bench.mirror.empty())
        return;
    const std::string& mirror = bench.mirror;
    for (auto _ : state) {
        const pid_t child = fork();
        if (child == 0) {
            setenv("KESTROVE_BENCH_LOAD_ONCE", mirror.c_str(), 1);
            // The child's own log lines are not the figure.
            if (FILE* quiet = freopen("/dev/null", "w", stderr))
                (void)quiet;
            execl("/proc/self/exe", "kestrove_bench", "--benchmark_filter=BM_LoadDefaultDatabaseFreshProcess",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        struct rusage usage {};
        if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError("the fresh process did not load the database");
            break;
        }
        const double seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                               static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_LoadDefaultDatabaseFreshProcess)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
