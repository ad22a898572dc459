/*
 * Checks CDate's calendar arithmetic and its text helpers against tables of cases: stepping a date
 * one day forward and back, building a date from a season id or from the current game date plus a
 * day number, formatting dates, times and ordinals, and writing the date as a binary image and
 * reading it back. Most tests run each case through one call and attach SCOPED_TRACE or streamed
 * values, so a failure names its case. The tests that read the current date use CurrentDateTest,
 * which points g_cricket at a game state the test owns and restores the old pointer afterwards.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "data/byte_io.h"
#include "data/date.h"

namespace {

// Sets only day, month and year; every other field keeps the value CDate's default construction
// gives it, which is enough for the text and month checks that use this helper.
CDate dayMonthYear(int32_t day, int32_t month, int32_t year)
{
    CDate date;
    date.mi_day = day;
    date.mi_month = month;
    date.mi_year = year;
    return date;
}

// Gives the date makers a game state whose current date the test chooses.
class CurrentDateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The previous pointer is kept so TearDown can restore it; without this, later tests in
        // the same binary would read a game state that no longer exists.
        m_saved = g_cricket;
        g_cricket = &m_game;
    }
    void TearDown() override { g_cricket = m_saved; }
    // Call only after SetUp. It writes the local game's date and season; the season day and time
    // keep their constructed values.
    void setNow(int32_t day, int32_t month, int32_t year, int32_t season)
    {
        m_game.mo_date = dayMonthYear(day, month, year);
        m_game.mo_date.mi_season = season;
    }

    CCricket m_game;
    CCricket* m_saved = nullptr;
};

} // namespace

// The season number and the time fields are set to marker values so each case also proves that
// advanceDay leaves them alone. Example: 31/12/2012 with season day 91 becomes 1/1/2013 with
// season day 92. February ends on the 28th in 2012 and 2016 alike. Season day 363 becomes 0 rather
// than 364. 30 February becomes 31 February, because only the month's exact last day rolls over.
TEST(Date, AdvanceDayCrossesMonthYearAndSeasonEnds)
{
    struct Case {
        int day, month, year, seasonDay;
        int nextDay, nextMonth, nextYear, nextSeasonDay;
    } cases[] = {
        {28, 2, 2012, 10, 1, 3, 2012, 11},    // no leap years
        {28, 2, 2016, 10, 1, 3, 2016, 11},
        {27, 2, 2012, 0, 28, 2, 2012, 1},
        {30, 4, 2012, 29, 1, 5, 2012, 30},
        {29, 4, 2012, 0, 30, 4, 2012, 1},
        {30, 9, 2012, 182, 1, 10, 2012, 183},
        {30, 1, 2013, 0, 31, 1, 2013, 1},
        {31, 3, 2013, 362, 1, 4, 2013, 363},
        {31, 12, 2012, 91, 1, 1, 2013, 92},
        {15, 6, 2012, 363, 16, 6, 2012, 0},   // the season day wraps after 363
        {30, 2, 2012, 5, 31, 2, 2012, 6},     // a day past the month's end is not corrected
    };
    for (const Case& c : cases) {
        CDate date = dayMonthYear(c.day, c.month, c.year);
        date.mi_seasonDay = c.seasonDay;
        date.mi_season = 374;
        date.mi_hour = 8;
        date.mi_minute = 45;
        date.mi_second = 12;
        date.mi_lostSeconds = 99;
        // Only day, month, year and season day may change; the later checks compare every other
        // field with the markers set above.
        date.advanceDay();
        SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month));
        EXPECT_EQ(c.nextDay, date.mi_day);
        EXPECT_EQ(c.nextMonth, date.mi_month);
        EXPECT_EQ(c.nextYear, date.mi_year);
        EXPECT_EQ(c.nextSeasonDay, date.mi_seasonDay);
        EXPECT_EQ(374, date.mi_season);
        EXPECT_EQ(8, date.mi_hour);
        EXPECT_EQ(45, date.mi_minute);
        EXPECT_EQ(12, date.mi_second);
        EXPECT_EQ(99, date.mi_lostSeconds);
    }
}

// Each month is checked in two ways: its length from daysInMonth, and its last day stepping
// forward to the 1st and back again. Months outside 1 to 12 report 31 days.
TEST(Date, MonthLengthsWithoutLeapYears)
{
    const int32_t days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int32_t month = 1; month <= 12; ++month) {
        EXPECT_EQ(days[month - 1], daysInMonth(month)) << "month " << month;
        // The last day of the month goes on to the 1st of the next.
        CDate date;
        date.mi_year = 2011;
        date.mi_month = month;
        date.mi_day = days[month - 1];
        date.advanceDay();
        EXPECT_EQ(1, date.mi_day) << "month " << month;
        // month % 12 + 1 wraps December to January, for example 12 % 12 + 1 = 1, while every other
        // month just gains one.
        EXPECT_EQ(month % 12 + 1, date.mi_month);
        // And stepping back from the 1st lands on it again.
        stepDateBack(date);
        EXPECT_EQ(days[month - 1], date.mi_day) << "month " << month;
        EXPECT_EQ(month, date.mi_month);
    }
    EXPECT_EQ(31, daysInMonth(0));
    EXPECT_EQ(31, daysInMonth(13));
}

// From the rows, an even id starts on 1 April and the odd id after it starts on 1 October of the
// same year (374 and 375 are both 2012). The day number counts from that start, with February
// fixed at 28 days: 374 with day 334 is 1 March 2013. Negative day numbers become 1 and numbers
// over 365 become 365. The 49 row lands on the same date as 51.
TEST(Date, SeasonIdsToDates)
{
    struct Case {
        int season, dayNumber;
        int day, month, year, seasonDay;
    } cases[] = {
        {374, 0, 1, 4, 2012, 0},
        {375, 0, 1, 10, 2012, 0},     // 374 and 375 are both 2012
        {374, 30, 1, 5, 2012, 30},
        {375, 92, 1, 1, 2013, 92},
        {374, 333, 28, 2, 2013, 333},
        {374, 334, 1, 3, 2013, 334},
        {381, 151, 1, 3, 2016, 151},  // no 29 February in 2016 either
        {376, 0, 1, 4, 2013, 0},
        {373, 0, 1, 10, 2011, 0},
        {374, -5, 2, 4, 2012, 1},     // below 0 counts as day 1
        {374, 400, 1, 4, 2013, 365},  // above 365 counts as 365
        {375, 365, 1, 10, 2013, 365},
        {51, 0, 1, 10, 1850, 0},
        {49, 0, 1, 10, 1850, 0},      // the division truncates toward zero
    };
    for (const Case& c : cases) {
        CDate date;
        // These nonzero values let the checks below show that makeSeasonDate resets the hour and
        // lostSeconds to 0.
        date.mi_hour = 9;
        date.mi_lostSeconds = 7;
        makeSeasonDate(c.season, c.dayNumber, date);
        SCOPED_TRACE(std::to_string(c.season) + " day " + std::to_string(c.dayNumber));
        EXPECT_EQ(c.day, date.mi_day);
        EXPECT_EQ(c.month, date.mi_month);
        EXPECT_EQ(c.year, date.mi_year);
        EXPECT_EQ(c.seasonDay, date.mi_seasonDay);
        EXPECT_EQ(c.season, date.mi_season);
        EXPECT_EQ(0, date.mi_hour);
        EXPECT_EQ(0, date.mi_lostSeconds);
    }
}

// Building a date directly from each day number must match walking there one advanceDay at a time.
// The walk stops at 363 because advanceDay wraps the season day to 0 after that. ASSERT stops at
// the first mismatch, so one drifting month gives one failure instead of hundreds.
TEST(Date, SeasonDateAgreesWithDayByDayAdvance)
{
    for (int season : {374, 375}) {
        CDate walked;
        makeSeasonDate(season, 0, walked);
        for (int n = 1; n <= 363; ++n) {
            walked.advanceDay();
            CDate made;
            makeSeasonDate(season, n, made);
            ASSERT_EQ(made.mi_day, walked.mi_day) << season << " day " << n;
            ASSERT_EQ(made.mi_month, walked.mi_month) << season << " day " << n;
            ASSERT_EQ(made.mi_year, walked.mi_year) << season << " day " << n;
            ASSERT_EQ(made.mi_seasonDay, walked.mi_seasonDay) << season << " day " << n;
        }
    }
}

// Counts from 1 April (fromApril true) or 1 October of the current date's year, here 2013. Unlike
// makeSeasonDate, day 0 gives day 0 of April, negatives clamp to 0 rather than 1, and the season
// is copied from the current date. 400 clamps to 365 and lands on 31 March 2014.
TEST_F(CurrentDateTest, CurrentYearDateCountsFromDayZero)
{
    setNow(10, 2, 2013, 375);
    struct Case {
        bool fromApril;
        int dayNumber;
        int day, month, year, seasonDay;
    } cases[] = {
        {true, 1, 1, 4, 2013, 1},
        {true, 0, 0, 4, 2013, 0},
        {true, -3, 0, 4, 2013, 0},
        {true, 31, 1, 5, 2013, 31},
        {true, 400, 31, 3, 2014, 365},
        {false, 1, 1, 10, 2013, 1},
        {false, 31, 31, 10, 2013, 31},
        {false, 93, 1, 1, 2014, 93},
    };
    for (const Case& c : cases) {
        CDate date;
        makeCurrentYearDate(c.fromApril, c.dayNumber, date);
        SCOPED_TRACE(std::to_string(c.fromApril) + " day " + std::to_string(c.dayNumber));
        EXPECT_EQ(c.day, date.mi_day);
        EXPECT_EQ(c.month, date.mi_month);
        EXPECT_EQ(c.year, date.mi_year);
        EXPECT_EQ(c.seasonDay, date.mi_seasonDay);
        EXPECT_EQ(375, date.mi_season);
    }
    CDate dayZero;
    makeCurrentYearDate(true, 0, dayZero);
    // A day of 0 is printed as 01, as in the DateText cases.
    EXPECT_STREQ("01 Apr 2013", dayZero.toText());
}

// In the rows, a current date from January to March with season 375 counts from 1 October of the
// year before (10 Feb 2013 gives 1 Oct 2012). October to December counts from the same year's
// October, and season 374 counts from 1 April. Day -1 clamps to 1, giving 2 October, and 500
// clamps to 365. The season is copied from the current date.
TEST_F(CurrentDateTest, CurrentSeasonDateUsesTheHalfThatBeganLastOctober)
{
    struct Case {
        int nowDay, nowMonth, nowYear, nowSeason, dayNumber;
        int day, month, year, seasonDay;
    } cases[] = {
        {10, 2, 2013, 375, 0, 1, 10, 2012, 0},    // February belongs to last October's half
        {10, 2, 2013, 375, 92, 1, 1, 2013, 92},
        {31, 3, 2013, 375, -1, 2, 10, 2012, 1},
        {1, 10, 2012, 375, 0, 1, 10, 2012, 0},
        {20, 12, 2012, 375, 5, 6, 10, 2012, 5},
        {1, 4, 2012, 374, 0, 1, 4, 2012, 0},
        {15, 7, 2012, 374, 500, 1, 4, 2013, 365},
    };
    for (const Case& c : cases) {
        setNow(c.nowDay, c.nowMonth, c.nowYear, c.nowSeason);
        CDate date;
        makeCurrentSeasonDate(c.dayNumber, date);
        SCOPED_TRACE(std::to_string(c.nowMonth) + "/" + std::to_string(c.nowYear) + " day " +
                     std::to_string(c.dayNumber));
        EXPECT_EQ(c.day, date.mi_day);
        EXPECT_EQ(c.month, date.mi_month);
        EXPECT_EQ(c.year, date.mi_year);
        EXPECT_EQ(c.seasonDay, date.mi_seasonDay);
        EXPECT_EQ(c.nowSeason, date.mi_season);
    }
}

// toText writes a two-digit day, a three-letter month and the year; day 0 is written as 01.
TEST(Date, DateText)
{
    struct Case {
        int day, month, year;
        const char* text;
    } cases[] = {
        {5, 4, 2012, "05 Apr 2012"},
        {0, 4, 2012, "01 Apr 2012"},
        {1, 10, 2012, "01 Oct 2012"},
        {31, 12, 2013, "31 Dec 2013"},
        {28, 2, 1999, "28 Feb 1999"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.text, dayMonthYear(c.day, c.month, c.year).toText());
}

// Hour and minute are each zero-padded to two digits, so 9:05 reads "09:05".
TEST(Date, TimeText)
{
    struct Case {
        int hour, minute;
        const char* text;
    } cases[] = {
        {8, 45, "08:45"}, {9, 5, "09:05"}, {23, 45, "23:45"},
        {12, 7, "12:07"}, {10, 10, "10:10"}, {0, 0, "00:00"},
    };
    for (const Case& c : cases) {
        CDate date;
        date.mi_hour = c.hour;
        date.mi_minute = c.minute;
        EXPECT_STREQ(c.text, date.timeText());
    }
}

// 11, 12 and 13 take "th", including 111 to 113; otherwise the last digit decides. Negative
// numbers follow their magnitude (-1 "st", -11 "th"). INT_MIN and INT_MAX both give "th".
TEST(Date, OrdinalSuffixes)
{
    struct Case {
        int number;
        const char* suffix;
    } cases[] = {
        {1, "st"}, {2, "nd"}, {3, "rd"}, {4, "th"}, {0, "th"},
        {11, "th"}, {12, "th"}, {13, "th"}, {21, "st"}, {22, "nd"}, {23, "rd"},
        {101, "st"}, {102, "nd"}, {111, "th"}, {112, "th"}, {113, "th"},
        {-1, "st"}, {-2, "nd"}, {-11, "th"}, {INT_MIN, "th"}, {INT_MAX, "th"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.suffix, getOrdinalSuffix(c.number)) << c.number;
}

// getOrdinalText covers 1 to 10 and getOrdinalText9 only 1 to 9; every other number, zero and
// negatives included, gives "xth". intToString's result is compared as a string.
TEST(Date, OrdinalTexts)
{
    const char* const upToTen[] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th"};
    for (int n = 1; n <= 9; ++n) {
        EXPECT_STREQ(upToTen[n - 1], getOrdinalText(n));
        EXPECT_STREQ(upToTen[n - 1], getOrdinalText9(n));
    }
    EXPECT_STREQ("10th", getOrdinalText(10));
    EXPECT_STREQ("xth", getOrdinalText9(10));
    for (int n : {0, 11, -1, 21, INT_MIN}) {
        EXPECT_STREQ("xth", getOrdinalText(n)) << n;
        EXPECT_STREQ("xth", getOrdinalText9(n)) << n;
    }
    EXPECT_EQ("-42", intToString(-42));
    EXPECT_EQ("0", intToString(0));
    EXPECT_EQ("2147483647", intToString(INT_MAX));
}

// The byte offsets checked show each field stored as a four-byte little-endian word, in the order
// second, minute, hour, lostSeconds, day, month, year, season, season day. So the hour is at 8,
// the day at 16, the year's low byte 0xDC at 24, and the -1 season day fills the last word up to
// byte 35.
TEST(Date, ImageIsNineWordsInOrder)
{
    CDate date;
    date.mi_second = 1;
    date.mi_minute = 2;
    date.mi_hour = 3;
    date.mi_lostSeconds = 4;
    date.mi_day = 5;
    date.mi_month = 6;
    date.mi_year = 2012;
    date.mi_season = 374;
    date.mi_seasonDay = -1;
    ByteWriter out;
    writeDate(out, date);
    ASSERT_EQ(kDateImageSize, out.size());
    const std::vector<uint8_t>& bytes = out.bytes();
    EXPECT_EQ(3, bytes[8]);
    EXPECT_EQ(5, bytes[16]);
    EXPECT_EQ(0xDC, bytes[24]); // 2012 = 0x07DC
    EXPECT_EQ(0x07, bytes[25]);
    EXPECT_EQ(0xFF, bytes[35]);

    ByteReader in(bytes);
    CDate back = readDate(in);
    // A full read must succeed and use every byte, so reading and writing agree on the image's
    // size.
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(0u, in.remaining());
    EXPECT_EQ(1, back.mi_second);
    EXPECT_EQ(4, back.mi_lostSeconds);
    EXPECT_EQ(374, back.mi_season);
    EXPECT_EQ(-1, back.mi_seasonDay);

    // A source one byte short must leave the reader in a failed state instead of returning a
    // partial date silently.
    ByteReader shortIn(bytes.data(), kDateImageSize - 1);
    readDate(shortIn);
    EXPECT_FALSE(shortIn.ok());
}

// The game's date form for every month, the ends of the month range, a
// birth date with no day or no month, and texts cut to their room; no text
// is written without room or without a buffer.
TEST(Date, GameAndBirthDateTexts)
{
    const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int month = 1; month <= 12; ++month) {
        // The sentinel text shows whether formatGameDate wrote anything; a failed call must leave
        // it untouched.
        char text[32] = "untouched";
        ASSERT_TRUE(formatGameDate(text, sizeof text, 9, month, 2012)) << month;
        EXPECT_EQ(std::string("09 ") + months[month - 1] + " 2012", text);
        EXPECT_EQ(std::string("09 ") + months[month - 1] + " 2012", dayMonthYear(9, month, 2012).toText());
        char born[32];
        // A day of -1 leaves the day out of a birth date, giving only the month and year.
        formatBirthDate(born, sizeof born, -1, month, 1983);
        EXPECT_EQ(std::string(months[month - 1]) + " 1983", born);
    }
    // Months 0, 13 and -1 are outside the name table. formatGameDate then returns false and writes
    // nothing, toText gives an empty string, and the birth date keeps only the year.
    for (int month : {0, 13, -1}) {
        char text[32] = "untouched";
        EXPECT_FALSE(formatGameDate(text, sizeof text, 9, month, 2012)) << month;
        EXPECT_STREQ("untouched", text);
        EXPECT_STREQ("", dayMonthYear(9, month, 2012).toText()) << month;
        char born[32];
        formatBirthDate(born, sizeof born, 9, month, 1983);
        EXPECT_STREQ("1983", born);
    }
    char born[32];
    formatBirthDate(born, sizeof born, 7, 4, 1970);
    EXPECT_STREQ("07 Apr 1970", born);
    formatBirthDate(born, sizeof born, 31, 12, 2001);
    EXPECT_STREQ("31 Dec 2001", born);
    // Cut to the room given, always ended.
    char small[7];
    ASSERT_TRUE(formatGameDate(small, sizeof small, 5, 4, 2012));
    EXPECT_STREQ("05 Apr", small);
    formatBirthDate(small, sizeof small, 5, 4, 2012);
    EXPECT_STREQ("05 Apr", small);
    formatBirthDate(small, sizeof small, -1, 4, 2012);
    EXPECT_STREQ("Apr 20", small);
    // No room, no buffer: nothing written, nothing read.
    char none[4] = "abc";
    EXPECT_FALSE(formatGameDate(none, 0, 5, 4, 2012));
    EXPECT_STREQ("abc", none);
    formatBirthDate(none, 0, 5, 4, 2012);
    EXPECT_STREQ("abc", none);
    EXPECT_FALSE(formatGameDate(nullptr, 12, 5, 4, 2012));
    formatBirthDate(nullptr, 12, 5, 4, 2012);
}
