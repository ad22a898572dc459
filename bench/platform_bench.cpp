/*
 * Times seeded randomDraw(100) calls, results kept from being optimised away.
 */
#include <benchmark/benchmark.h>

#include "platform/random.h"

static void BM_RandomDraw(benchmark::State& state)
{
    seedRandom(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(randomDraw(100));
}
BENCHMARK(BM_RandomDraw);
