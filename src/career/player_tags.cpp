/*
 * Builds the news-text tag for a player in one static buffer, which each call overwrites.
 */
#include "career/player_tags.h"

#include <cstdio>

const char* makePlayerTag(int32_t kind, int32_t player)
{
    static char text[32];
    std::snprintf(text, sizeof text, "%s%06d>", kind == PLAYER_TAG_FULL_NAME ? "<PLF#" : "<PL#",
                  static_cast<int>(player));
    return text;
}
