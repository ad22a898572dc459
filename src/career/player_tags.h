#pragma once
// Tags that stand for a player in news texts.

#include <cstdint>

// Tag kinds: the player's name, his full name.
enum : int32_t {
    PLAYER_TAG_NAME = 0,
    PLAYER_TAG_FULL_NAME = 2,
};

// "<PL#" (kind 0) or "<PLF#" (kind 2) followed by the player id in six digits
// and ">". Static buffer.
const char* makePlayerTag(int32_t kind, int32_t player);
