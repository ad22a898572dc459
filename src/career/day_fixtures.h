#pragma once
// The day simulation's lists of today's fixtures: emptied by the database
// reset before every load.

#include <cstdint>
#include <utility>
#include <vector>

#include "competitions/fixture.h"

// Today's fixtures.
inline std::vector<CFixture> g_todaysFixtures;
// The queue of {index into g_todaysFixtures, value} pairs the day works
// through.
inline std::vector<std::pair<int32_t, int32_t>> g_dayFixtureQueue;
// The position reached in g_dayFixtureQueue (g_dayFixtureCursor) is kept
// with the day loop, in career/day_simulation.h, and in every save.
