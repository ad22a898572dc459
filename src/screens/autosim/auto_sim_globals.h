#pragma once
// Set while the user has asked the auto-simulation to stop; the progress bar
// turns red.
#include <cstdint>

inline uint8_t g_autoSimStopRequested = 0;
