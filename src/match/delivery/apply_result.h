#pragma once
// The last step of a ball (CMatch::applyBallResult, declared with the match
// record) and the walks of the ground-view figures that the fielding uses.

#include <cstdint>

// Seconds a ball takes by the bowler's bowling type (0..6; any other type 40).
int32_t ballSecondsForType(int32_t bowlerType);

// Walks of the ground-view figures:
// mode 1 sends every figure 3..13 other than n walking towards figure n (a
// figure more than 250 steps away stays standing); mode 2 sends batsman
// figure n walking off towards (100, 200). Other modes, and a figure outside
// the ground view, do nothing.
enum : int32_t {
    kWalkToFigure = 1,
    kWalkOff = 2,
};
void startFigureWalk(int32_t mode, int32_t n);
