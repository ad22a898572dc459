#pragma once
// Morale changes and the news of injuries and recoveries. The operations are
// members of CPlayer (declared in people/player.h, defined in morale.cpp):
//
//   CPlayer::adjustMorale(event, amount, factor)
//     With factor kMoraleAdd the amount is added to mf_morale, otherwise
//     mf_morale is multiplied by the factor (the amount unused). Event codes
//     kMoraleResultEventLow..kMoraleResultEventHigh (series and tournament
//     results) first scale the amount by a random 0.85..1.14. The result is
//     held within 0..99.9.
//
//   CPlayer::announceInjury(player) / CPlayer::announceRecovery(player)
//     Files a news item (kind NEWS_PLAYER_INJURED or NEWS_PLAYER_RECOVERED,
//     dated tomorrow, naming the player and his current club) with the
//     career coaches of the player's northern and southern clubs, each club
//     taken as its senior club. Nothing is posted when no coach runs either
//     club.

#include <cstdint>

#include "people/player.h"

// News kinds of the announcements.
enum : int32_t {
    NEWS_PLAYER_INJURED = 4,
    NEWS_PLAYER_RECOVERED = 5,
};

// The factor that makes adjustMorale add the amount.
constexpr float kMoraleAdd = -999.0f;
// The event codes of series and tournament results.
constexpr int32_t kMoraleResultEventLow = -200;
constexpr int32_t kMoraleResultEventHigh = -150;
// Bounds of a player's morale.
constexpr float kMoraleMax = 99.9f;
constexpr float kMoraleMin = 0.0f;
