#pragma once
// The calendar date-and-clock value of the whole game, the season calendar
// that maps a season id to its first day, and the small texts for dates,
// times and ordinal numbers.
//
// The calendar has no leap years: February always has 28 days. A season id s
// names one half of a playing year: its year is (s - 50) / 2 + 1850; an even
// id begins on 1 April, an odd one on 1 October.

#include <cstddef>
#include <cstdint>
#include <string>

class ByteReader;
class ByteWriter;

// The calendar date-and-clock value: nine int32, copied by value.
struct CDate {
    int32_t mi_second = 0;      // 0..59, kept 0 outside the match clock
    int32_t mi_minute = 0;      // 0..59
    int32_t mi_hour = 0;        // 0..23
    int32_t mi_lostSeconds = 0; // every second of a match so far (match clock only)
    int32_t mi_day = 0;         // day of the month, 1..31 (0 is shown as the 1st)
    int32_t mi_month = 0;       // 1..12
    int32_t mi_year = 0;        // four digits
    int32_t mi_season = 0;      // season id
    int32_t mi_seasonDay = 0;   // day within the season half, 0..363

    // Moves the date on to the next day; the clock is not touched.
    void advanceDay();
    // The game's date form (formatGameDate: "05 Apr 2012"), a day of 0
    // shown as 01; empty for a month outside 1 to 12. The text lives in a
    // static buffer that the next call overwrites.
    const char* toText() const;
    // "HH:MM", each part at least two digits (08:45). Static buffer.
    const char* timeText() const;

    // Match clock (defined with the match record): advances the clock by n
    // seconds, days through advanceDay; moves it back by n minutes, days
    // through stepDateBack.
    void addSeconds(int32_t n);
    void subtractMinutes(int32_t n);
};

// Days of the month in the game's calendar: 28 in February, 30 in April,
// June, September and November, 31 in the others (and for a month outside
// 1 to 12).
int32_t daysInMonth(int32_t month);

// Moves a date one day back; the day within the season not below 0 (defined
// with the match record).
void stepDateBack(CDate& date);

// Bytes of a date's image in table and save files.
constexpr size_t kDateImageSize = 36;

// The nine members in order, little-endian.
void writeDate(ByteWriter& out, const CDate& date);
// Reads the nine members; on a short read the reader's ok() turns false.
CDate readDate(ByteReader& in);
// The date as a field of a record's field list, in either direction.
void dateField(ByteWriter& out, const CDate& date);
void dateField(ByteReader& in, CDate& date);

// The days the game counts in: a day within a season half, and a day
// offset from a start day (of a tour, a tournament, a round), lie within
// -kLastSeasonDay..kLastSeasonDay; a date is made of any of them clamped to
// 0..kLastSeasonDay. A day read from a file outside that range is refused,
// so that a start day plus an offset always stays a small number.
constexpr int32_t kLastSeasonDay = 365;
constexpr bool isCountedDay(int32_t day) { return day >= -kLastSeasonDay && day <= kLastSeasonDay; }

// Day `day` of season `season`: day 0 is 1 April (even id) or 1 October (odd
// id) of the season's year. A day below 0 counts as 1, above 365 as 365.
void makeSeasonDate(int32_t season, int32_t day, CDate& date);
// A date counted from 1 April (fromApril) or 1 October of the game's current
// year, in the game's current season: day 1 is the first of the month, day 0
// stays day 0 of it. A day below 0 counts as 0, above 365 as 365.
void makeCurrentYearDate(bool fromApril, int32_t day, CDate& date);
// The game's one way of writing a date on screen, as CDate::toText writes
// it: the day with two digits, the month's three letters, the year ("05 Jan
// 2012"). False, with the text untouched, for a month outside 1 to 12.
bool formatGameDate(char* text, size_t size, int32_t day, int32_t month, int32_t year);
// A date of birth in the same form; a day not known (-1) leaves the month
// and year ("Jan 1983"). A month outside 1 to 12 leaves the year alone.
void formatBirthDate(char* text, size_t size, int32_t day, int32_t month, int32_t year);

// Day `day` of the game's current season; January to March belong to the half
// that began the previous October. A day below 0 counts as 1, above 365 as 365.
void makeCurrentSeasonDate(int32_t day, CDate& date);

// "st", "nd", "rd" or "th" for the number (its absolute value).
const char* getOrdinalSuffix(int32_t number);
// "1st" .. "9th", "10th"; "xth" for anything else.
const char* getOrdinalText(int32_t number);
// "1st" .. "9th"; "xth" for anything else, 10 included.
const char* getOrdinalText9(int32_t number);
// The decimal text of the number.
std::string intToString(int32_t number);
