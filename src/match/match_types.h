#pragma once
// What kind of match a match type is, the result and margin codes of a
// finished match and whether a result code is a win, and whether a value
// names a place on a team sheet: the small tests every part of the match
// code asks.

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

// The result codes of a match (mi_result): the side batting last won (by
// wickets), the side fielding last won (by runs), a tie, a draw, a win by an
// innings, no result, and the two wins of a rain-reduced chase.
enum : int32_t {
    kResultBattingLastWon = 1,
    kResultFieldingLastWon = 2,
    kResultTie = 3,
    kResultDraw = 4,
    kResultInnings = 5,
    kResultNoResult = 6,
    kResultDlBattingLastWon = 7,
    kResultDlFieldingLastWon = 8,
};

// The margin (mi_margin) of a win decided by a tie-break instead of runs or
// wickets; every margin below 0 is one of these.
enum : int32_t {
    kMarginRunRate = -25,
    kMarginWicketsDown = -50,
    kMarginFirstInningsTotal = -75,
    kMarginFirstInningsRate = -100,
    kMarginCoinToss = -125,
};

// A result code that one side won: by wickets, by runs, by an innings, or
// either win of a rain-reduced chase; the rest are a tie, a draw and no
// result.
inline bool isWinResult(int32_t result)
{
    return result == kResultBattingLastWon || result == kResultFieldingLastWon || result == kResultInnings ||
           result == kResultDlBattingLastWon || result == kResultDlFieldingLastWon;
}

// A place 0..10 on a team sheet.
inline bool isSlot(int32_t value)
{
    return value >= 0 && value <= 10;
}
