#pragma once
// Which deliveries the match screen animates: a delivery seen before always,
// otherwise by the user's watch options and what the ball brought.

#include <cstdint>

struct CMatchOptions;

// What the choice reads of a delivery's record.
struct CWatchedDelivery {
    uint8_t mb_shown = 0;        // shown or passed over before: a replay
    int32_t mi_runs = 0;         // 0, 1, 2, 4 or 6 (threes and fives are not stored)
    uint8_t mb_celebration = 0;
    uint8_t mb_chance = 0;
    uint8_t mb_wicket = 0;
};

// `lastBallRuns` is the runs of the ball the engine has just scored (it
// tells the threes and fives).
bool isDeliveryAnimated(const CMatchOptions& options, const CWatchedDelivery& delivery, int32_t lastBallRuns);
