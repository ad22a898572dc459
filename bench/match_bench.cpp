#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "data/tables.h"
#include "match/match.h"
#include "platform/random.h"
#include "../tools/matchstats/match_runner.h"

// Counts allocations while a match is played. Every ordinary form of new
// and delete is replaced, plain, array and nothrow, so that each allocation
// is freed by its own kind (the sanitizer build checks the pairs).
static long g_allocations = 0;
static bool g_countAllocations = false;

static void* countedAllocation(std::size_t size) noexcept
{
    if (g_countAllocations)
        ++g_allocations;
    return std::malloc(size ? size : 1);
}

void* operator new(std::size_t size)
{
    if (void* p = countedAllocation(size))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    if (void* p = countedAllocation(size))
        return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return countedAllocation(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return countedAllocation(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

// Computer-only twenty-over matches between the full sides of the default
// world, run from the game folder. Reports the time per match and per ball
// and the allocations per match. The simulation logs on standard error: run
// with 2>/dev/null.
static void BM_ComputerTwentyOverMatch(benchmark::State& state)
{
    static bool loaded = loadDefaultWorld();
    if (!loaded) {
        state.SkipWithError("run from the game folder");
        return;
    }
    const auto sides = fullSides();
    seedRandom(7);
    long balls = 0;
    long matches = 0;
    g_allocations = 0;
    for (auto _ : state) {
        const int a = randomDraw(static_cast<int>(sides.size()));
        const int b = (a + 1 + randomDraw(static_cast<int>(sides.size()) - 1)) % static_cast<int>(sides.size());
        g_countAllocations = true;
        CMatch* m = playComputerMatch(sides[a], sides[b], 200000 + static_cast<int>(matches));
        g_countAllocations = false;
        if (m)
            for (int k = 0; k < 2; ++k)
                balls += m->mc_innings[k].mi_legalBalls + m->mc_innings[k].mi_extraDeliveries;
        ++matches;
        state.PauseTiming();
        clearMatches();
        state.ResumeTiming();
    }
    state.counters["balls_per_match"] = matches ? static_cast<double>(balls) / matches : 0;
    state.counters["allocs_per_match"] = matches ? static_cast<double>(g_allocations) / matches : 0;
    state.counters["us_per_ball"] = benchmark::Counter(static_cast<double>(balls),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                      benchmark::Counter::OneK::kIs1000);
}
BENCHMARK(BM_ComputerTwentyOverMatch)->Unit(benchmark::kMillisecond);
