#pragma once
// What kind of match a match type is, and whether a value names a place on a
// team sheet: the small tests every part of the match code asks.

#include <cstdint>

#include "match/match.h"

inline bool isMultiDayType(int32_t type)
{
    return type == kMatchTest || type == kMatchFirstClass || type == kMatchYouthMultiDay;
}

inline bool isOneDayType(int32_t type)
{
    return type == kMatchOdi || type == kMatchOneDay || type == kMatchYouthOneDay;
}

inline bool isTwentyOverType(int32_t type)
{
    return type == kMatchTwenty || type == kMatchT20i || type == kMatchYouthTwenty;
}

inline bool isLimitedOversType(int32_t type)
{
    return isOneDayType(type) || isTwentyOverType(type);
}

// A place 0..10 on a team sheet.
inline bool isSlot(int32_t value)
{
    return value >= 0 && value <= 10;
}
