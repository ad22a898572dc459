#pragma once
// Fatigue, recovery and pitch wear: the small models run after every over
// and at every interval. The operations are members of the match records
// (match/match.h): CMatchPlayer::tireBowler, tireBatsman and recover,
// CMatchConditions::wearPitch and CMatch::restAtInterval.

#include <cstdint>

// Kinds of interval for CMatch::restAtInterval.
enum : int32_t {
    kIntervalLunch = 1,
    kIntervalTea = 2,
    kIntervalNight = 3, // the close of play or the start of a day
};

// Stamina never falls below these by bowling or batting.
constexpr float kBowlerStaminaFloor = 15.0f;
constexpr float kBatsmanStaminaFloor = 10.0f;

// A player starts a match with his fitness as his stamina, kept within
// these: travel or a long run of matches can leave fitness far below 0 (or
// a table above 100), and the stamina scales the dismissal chances and the
// bowler's deliveries, which a value out of this range would blow up.
constexpr float kStartStaminaLowest = 10.0f;
constexpr float kStartStaminaHighest = 100.0f;
