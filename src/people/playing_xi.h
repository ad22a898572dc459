#pragma once
// The automatic choice of a side's playing eleven.

#include <cstdint>

// Chooses the eleven of a club (id 1000 and above) or an international side
// for a match of the format (0 first-class or Test, 1 one-day, 2 twenty-over)
// at the ground (0 or less: none), with at most maxOverseas players not
// eligible for the side's country (-1 no limit; -10 the unconditional mode).
// out[0..10] receive the eleven in batting order, out[11..14] the positions
// within them of the captain, the wicket-keeper and the two opening bowlers;
// all fifteen are -1 when no eleven can be chosen. Returns out.
int32_t* selectPlayingXi(int32_t* out, int32_t sideId, int32_t format, int32_t groundId, int32_t maxOverseas);
