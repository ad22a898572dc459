#pragma once
// The steps of a chart's scale.

#include <cstdint>

// A chart scale's step: 1, 2 or 5 times a power of ten, the smallest that
// divides `top` into at most `marks` steps.
int32_t chartScaleStep(int32_t top, int32_t marks);
