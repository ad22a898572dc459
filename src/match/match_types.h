#pragma once
// What kind of match a match type is, whether a result code is a win and
// whether a value names a place on a team sheet: the small tests every part
// of the match code asks.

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

// A result code that one side won: by wickets (1), by runs (2), by an
// innings (5), or on a tie-break of either kind (7, 8); 3 is a tie, 4 a draw
// and 6 no result.
inline bool isWinResult(int32_t result)
{
    return result == 1 || result == 2 || result == 5 || result == 7 || result == 8;
}

// A place 0..10 on a team sheet.
inline bool isSlot(int32_t value)
{
    return value >= 0 && value <= 10;
}
