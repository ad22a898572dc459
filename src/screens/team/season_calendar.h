#pragma once
// The day-by-day calendar of a side's season that the club and country
// screens show: one row per day of the season half, each naming the match
// row of that day, and the rows drawn with their opponent and result.

#include <cstdint>
#include <vector>

#include "data/date.h"
#include "stats/stats_query.h"

class CDrawList;

// Days of a season half on the calendar.
constexpr int32_t kCalendarDays = 184;

// One day of the season on the calendar.
struct CCalendarRow {
    uint8_t mb_match = 0;     // the side has a match or fixture that day
    int32_t mi_row = -1;      // its row in the season's match rows
    int32_t mi_matchDay = -1; // day within a multi-day match; -1 one-day match
    CDate mo_date;
};

// The days of the season from its first day, marked from the match rows'
// start and end days; a later row on the same day wins.
void buildSeasonCalendar(int32_t season, const std::vector<CStatsRow>& rows, std::vector<CCalendarRow>& days);

struct CCalendarTally {
    int32_t restDays = 0;
    int32_t oneDayDays = 0;
    int32_t multiDayDays = 0;
};
CCalendarTally countCalendarDays(const std::vector<CCalendarRow>& days);

// The texts of a match day at y for the side: date, ground and competition
// in white at home and yellow away, the opponent at opponentX ("(Day n)" on
// a day of a longer match) and, on a match's first day, its result.
void drawCalendarMatchDay(CDrawList& list, const CCalendarRow& day, const CStatsRow& match, int32_t sideId, int y,
                          int opponentX);
