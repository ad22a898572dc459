#pragma once
// Series the national coach arranges himself from the country screen: the
// start days his side's calendar leaves free, the sides that accept and are
// free, and the tour made for the chosen date and opponent.

#include <cstdint>
#include <vector>

// Arrangement codes of a tour the user arranged.
enum : int32_t {
    TOUR_ARRANGED_HOME = 2,
    TOUR_ARRANGED_AWAY = 3,
};

// News kind of an arranged series.
constexpr int32_t NEWS_SERIES_ARRANGED = 6100;

// The last day of a season half a series may start on or run to.
constexpr int32_t kLastArrangedDay = 180;

// Days a series of the kind (0 Test or first-class, 1 one-day, 2 twenty-over)
// needs free after its first day: 8 for kind 0, 5 otherwise.
int32_t arrangedSeriesRun(int32_t kind);

// The start days a calendar (one entry per day of the half, -1 free) offers,
// ascending: a day from today + 2 to kLastArrangedDay that is free with the
// minRun days after it, up to kLastArrangedDay, all free.
std::vector<int32_t> offeredSeriesStartDays(const std::vector<int32_t>& calendar, int32_t today, int32_t minRun);

// Whether the days start .. start + length - 1 are free and start + length
// still lies within the calendar.
bool isCalendarRunFree(const std::vector<int32_t>& calendar, int32_t start, int32_t length);

// The ids, in table order, of the sides other than the inviting one that
// accept a series (a partly random answer) and are free from the start day
// for the length.
std::vector<int32_t> willingSeriesOpponents(int32_t invitingId, int32_t startDay, int32_t length);

// Makes the tour: code TOUR_ARRANGED_HOME or TOUR_ARRANGED_AWAY, the
// visiting and host side ids, the start day and the kind (0 Test, 1 one-day,
// 2 twenty-over). Appends it to db_tours with its itinerary, posts the news
// and returns its index; -1, with nothing made, when host or visitor is not
// a side (0 or less).
int32_t createArrangedTour(int32_t code, int32_t visitorId, int32_t startDay, int32_t hostId, int32_t kind);
