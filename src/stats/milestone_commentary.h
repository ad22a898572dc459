#pragma once
// The career line shown when a player of the watched match reaches a
// milestone: a batsman's fifty, hundred or a later multiple of fifty, a
// batsman's dismissal, a bowler's wicket.

#include <cstdint>

// Milestone kinds.
enum : int32_t {
    kMilestoneFifty = 1,
    kMilestoneHundred = 2,
    kMilestoneDismissal = 3,
    kMilestoneWicket = 4,
    kMilestone150 = 5,      // 5 .. 10: 150, 200, 250, 300, 350, 400
    kMilestone400 = 10,
};

// Composes the player's career line for a milestone of the given kind in a
// match of that type and competition. Called only for the watched match.
void milestoneCommentary(int32_t player, int32_t matchType, int32_t competition, int32_t kind);
