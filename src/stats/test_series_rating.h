#pragma once
// A Test series rated as a whole when it ends.

#include <cstdint>

struct CSeries;

// Rates a finished Test series into its rating accumulators (set, not added
// to) from the two sides' Test ratings in table 500; returns the rated match
// count.
int32_t rateTestSeries(CSeries& series);
