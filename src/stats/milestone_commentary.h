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

constexpr int kMilestoneTextSize = 512;

// The two text slots of the match message dialog, each with its pending
// flag: the batsman's line (kinds 1, 2, 3 and 5 to 10) and the bowler's
// (kind 4).
extern char g_battingMilestoneText[kMilestoneTextSize];
extern uint8_t g_battingMilestonePending;
extern char g_bowlingMilestoneText[kMilestoneTextSize];
extern uint8_t g_bowlingMilestonePending;

// Composes the player's career line for a milestone of the given kind in a
// match of that type and competition, leaves it in the kind's slot and sets
// the slot's pending flag. Any other kind, or a player the query finds no
// row for, leaves both slots as they are. Called only for the watched match.
void milestoneCommentary(int32_t player, int32_t matchType, int32_t competition, int32_t kind);
// Clears both pending flags: the notes belong to one ball of the watched
// match and are cleared before the next.
void clearMilestoneNotes();
