#pragma once
// Set while the match view's ball animation runs.
#include <cstdint>

inline uint8_t g_ballAnimationOn = 0;
