#pragma once
// The stamp a career gets when it is made (day, month and number of the game
// state): screens that keep results between visits compare it to tell one
// career from the next.

#include <cstdint>

#include "world/cricket.h"

struct CareerStamp {
    int32_t day = -1;
    int32_t month = -1;
    int32_t number = -1;
    bool operator==(const CareerStamp&) const = default;
};

// The running career's stamp; all -1 without a game state.
inline CareerStamp currentCareer()
{
    CareerStamp stamp;
    if (g_cricket != nullptr) {
        stamp.day = g_cricket->mi_stampDay;
        stamp.month = g_cricket->mi_stampMonth;
        stamp.number = g_cricket->mi_stampNumber;
    }
    return stamp;
}
