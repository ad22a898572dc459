#pragma once
// Tags that stand for a player in news texts, replaced when the text is
// expanded (career/news_tags.h).

#include <cstdint>

// Tag styles.
enum : int32_t {
    PLAYER_TAG_NAME = 0,       // "<PL#": his name
    PLAYER_TAG_INFO = 1,       // "<PLINFO#", "<PLINFT#" or "<PLINFF#" by class: a paragraph about him
    PLAYER_TAG_FULL_NAME = 2,  // "<PLF#": first name and surname
};

// The tag of the style for the player: the prefix (for the information style
// by match class: 3 or 4 "<PLINFO#", 7 or 8 "<PLINFT#", any other class
// "<PLINFF#"; no prefix for an unknown style), the player index padded with
// zeros to six digits for indices up to 99999, and ">". Static buffer.
const char* makePlayerTag(int32_t matchClass, int32_t player, int32_t style);
