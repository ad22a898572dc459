/*
 * Builds the tag that stands for a player in news texts: the prefix chosen by style (and, for
 * information tags, by match class), then the zero-padded index, then ">".
 */
#include "world/player_tags.h"

#include <cstdio>

const char* makePlayerTag(int32_t matchClass, int32_t player, int32_t style)
{
    const char* prefix = "";
    if (style == PLAYER_TAG_NAME) {
        prefix = "<PL#";
    } else if (style == PLAYER_TAG_FULL_NAME) {
        prefix = "<PLF#";
    } else if (style == PLAYER_TAG_INFO) {
        if (matchClass == 3 || matchClass == 4)
            prefix = "<PLINFO#";
        else if (matchClass == 7 || matchClass == 8)
            prefix = "<PLINFT#";
        else
            prefix = "<PLINFF#";
    }
    // Pads to six digits up to 99999, e.g. player 42 takes "0000" and gives "<PL#000042>"; from
    // 100000 on one zero is still added, so the digits run to seven or more.
    const char* zeros = player <= 9 ? "00000" : player <= 99 ? "0000" : player <= 999 ? "000"
                        : player <= 9999 ? "00" : "0";
    // One buffer serves every call, so each call overwrites the text the last one returned.
    static char text[40];
    std::snprintf(text, sizeof text, "%s%s%d>", prefix, zeros, static_cast<int>(player));
    return text;
}
