#pragma once
// Cue events of the delivery animation, added while a ball is simulated.

#include <cstdint>

// Appends a movement or sound cue to the watched ball's view record when the
// match being simulated is the one on the match screen: the start and end
// points as ground-view coordinates (-1 for none), the first and last frame,
// and the caller's value. Kinds 1 and 2 are ignored.
void addMatchViewEvent(int32_t kind, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t fromFrame,
                       int32_t toFrame, int32_t value);
