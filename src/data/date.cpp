/*
 * Builds, steps and prints the game's calendar dates. The three season constructors reset a CDate,
 * set the 1st (or day 0) of April or October, then walk forward with stepDays, whose month-end
 * rules sit beside those of daysInMonth and advanceDay. Dates cross to bytes as nine int32 in
 * member order through writeDate and readDate, and dateField lets record field lists name either
 * direction the same way. The text helpers return static buffers or literals.
 */
#include "data/date.h"

#include <cstdio>

#include "world/cricket.h"
#include "data/byte_io.h"

namespace {

// Season ids 374 and 375 both give 2012 (the division truncates toward zero).
int32_t seasonYear(int32_t season)
{
    return (season - 50) / 2 + 1850;
}

// The floor depends on the caller: makeSeasonDate and makeCurrentSeasonDate pass 1,
// makeCurrentYearDate passes 0; the ceiling is always kLastSeasonDay.
int32_t clampDay(int32_t day, int32_t lowest)
{
    if (day < 0)
        return lowest;
    if (day > kLastSeasonDay)
        return kLastSeasonDay;
    return day;
}

// Steps a day/month/year forward `steps` times: the end-of-month checks come
// first, then the day goes up by one. At most one check fires in a step.
void stepDays(CDate& date, int32_t steps)
{
    int32_t d = date.mi_day;
    int32_t m = date.mi_month;
    for (int32_t i = 0; i < steps; ++i) {
        // February ends at 28: a date of 28 February becomes month 3, day 0 here, and the
        // increment below makes it 1 March.
        if (m == 2 && d > 27) {
            m = 3;
            d = 0;
        } else if (d > 29 && (m == 4 || m == 6 || m == 9 || m == 11)) {
            ++m;
            d = 0;
        } else if (d > 30 && (m == 1 || m == 3 || m == 5 || m == 7 || m == 8 || m == 10)) {
            ++m;
            d = 0;
        } else if (m == 12 && d > 30) {
            ++date.mi_year;
            m = 1;
            d = 0;
        }
        ++d;
    }
    date.mi_day = d;
    date.mi_month = m;
}

} // namespace

int32_t daysInMonth(int32_t month)
{
    if (month == 2)
        return 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

void CDate::advanceDay()
{
    ++mi_day;
    if (mi_day == daysInMonth(mi_month) + 1) {
        mi_day = 1;
        ++mi_month;
        if (mi_month == 13) {
            mi_month = 1;
            ++mi_year;
        }
    }
    ++mi_seasonDay;
    // The day within the season wraps at 364, staying in 0..363 whatever the calendar month.
    if (mi_seasonDay == 364)
        mi_seasonDay = 0;
}

bool formatGameDate(char* text, size_t size, int32_t day, int32_t month, int32_t year)
{
    static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (!text || size == 0 || month < 1 || month > 12)
        return false;
    snprintf(text, size, "%02d %s %d", day, kMonths[month - 1], year);
    return true;
}

void formatBirthDate(char* text, size_t size, int32_t day, int32_t month, int32_t year)
{
    if (!text || size == 0)
        return;
    char full[32];
    // A day of -1 is printed as 1, so the text always begins with the three characters "01 " that
    // the step below skips.
    if (!formatGameDate(full, sizeof full, day == -1 ? 1 : day, month, year)) {
        snprintf(text, size, "%d", year);
        return;
    }
    // "01 " goes when the day is not known.
    snprintf(text, size, "%s", day == -1 ? full + 3 : full);
}

const char* CDate::toText() const
{
    static char buffer[30];
    // A day of 0 prints as 01; a month outside 1..12 leaves an empty text rather than the previous
    // call's.
    if (!formatGameDate(buffer, sizeof buffer, mi_day == 0 ? 1 : mi_day, mi_month, mi_year))
        buffer[0] = 0;
    return buffer;
}

const char* CDate::timeText() const
{
    static char buffer[32];
    const char* format;
    // Each part gets a leading zero below 10: hour 9, minute 5 gives 09:05; hour 14, minute 30
    // gives 14:30.
    if (mi_hour >= 10)
        format = mi_minute >= 10 ? "%d:%d" : "%d:0%d";
    else
        format = mi_minute >= 10 ? "0%d:%d" : "0%d:0%d";
    snprintf(buffer, sizeof buffer, format, mi_hour, mi_minute);
    return buffer;
}

void dateField(ByteWriter& out, const CDate& date)
{
    writeDate(out, date);
}

void dateField(ByteReader& in, CDate& date)
{
    date = readDate(in);
}

void writeDate(ByteWriter& out, const CDate& date)
{
    // Member order here must match readDate; nine int32 of 4 bytes make the 36 of kDateImageSize.
    out.i32(date.mi_second);
    out.i32(date.mi_minute);
    out.i32(date.mi_hour);
    out.i32(date.mi_lostSeconds);
    out.i32(date.mi_day);
    out.i32(date.mi_month);
    out.i32(date.mi_year);
    out.i32(date.mi_season);
    out.i32(date.mi_seasonDay);
}

CDate readDate(ByteReader& in)
{
    CDate date;
    date.mi_second = in.i32();
    date.mi_minute = in.i32();
    date.mi_hour = in.i32();
    date.mi_lostSeconds = in.i32();
    date.mi_day = in.i32();
    date.mi_month = in.i32();
    date.mi_year = in.i32();
    date.mi_season = in.i32();
    date.mi_seasonDay = in.i32();
    return date;
}

void makeSeasonDate(int32_t season, int32_t day, CDate& date)
{
    date = CDate();
    date.mi_season = season;
    date.mi_day = 1;
    // Worked example: season 374, day 5 starts at 1 April 2012 and steps five times to 6 April
    // 2012; day 0 stays on 1 April.
    date.mi_month = season % 2 == 0 ? 4 : 10;
    date.mi_year = seasonYear(season);
    day = clampDay(day, 1);
    date.mi_seasonDay = day;
    stepDays(date, day);
}

void makeCurrentYearDate(bool fromApril, int32_t day, CDate& date)
{
    const CDate& now = g_cricket->mo_date;
    int32_t year = now.mi_year;
    int32_t season = now.mi_season;
    date = CDate();
    date.mi_season = season;
    // Starting from day 0 makes day 1 land on the 1st, since one step moves 0 to 1; a day of 0
    // leaves the date on day 0 of the month.
    date.mi_day = 0;
    date.mi_month = fromApril ? 4 : 10;
    date.mi_year = year;
    day = clampDay(day, 0);
    date.mi_seasonDay = day;
    stepDays(date, day);
}

void makeCurrentSeasonDate(int32_t day, CDate& date)
{
    const CDate& now = g_cricket->mo_date;
    int32_t season = now.mi_season;
    // Worked example: a game date of 15 February 2013 gives year 2012, and the month follows the
    // season's parity rather than the current month.
    int32_t year = now.mi_month < 4 ? now.mi_year - 1 : now.mi_year;
    date = CDate();
    date.mi_season = season;
    date.mi_day = 1;
    date.mi_month = season % 2 == 0 ? 4 : 10;
    date.mi_year = year;
    day = clampDay(day, 1);
    date.mi_seasonDay = day;
    stepDays(date, day);
}

const char* getOrdinalSuffix(int32_t number)
{
    // Widened to 64 bits so that negating the lowest int32 cannot overflow.
    int64_t n = number < 0 ? -static_cast<int64_t>(number) : number;
    int64_t lastTwo = n % 100;
    // The teens are checked before the last digit: 112 takes th, 102 takes nd.
    if (lastTwo == 11 || lastTwo == 12 || lastTwo == 13)
        return "th";
    switch (n % 10) {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    default:
        return "th";
    }
}

const char* getOrdinalText(int32_t number)
{
    if (number == 10)
        return "10th";
    return getOrdinalText9(number);
}

const char* getOrdinalText9(int32_t number)
{
    static const char* const texts[] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th"};
    if (number >= 1 && number <= 9)
        return texts[number - 1];
    return "xth";
}

std::string intToString(int32_t number)
{
    return std::to_string(number);
}
