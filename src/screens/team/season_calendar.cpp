/*
 * Builds the day-by-day calendar of a season half from a side's match rows, tallies its days by
 * kind, and draws the texts of one match day. buildSeasonCalendar has to run first: the other two
 * functions read the rows it fills, and a day's mi_row indexes the same rows vector whose entry is
 * later passed to drawCalendarMatchDay.
 */
#include "screens/team/season_calendar.h"

#include "competitions/match_row_texts.h"
#include "gui/draw.h"
#include "gui/draw_list.h"

void buildSeasonCalendar(int32_t season, const std::vector<CStatsRow>& rows, std::vector<CCalendarRow>& days)
{
    // Resetting every day means a day that no match row covers keeps mi_row -1 and is tallied as a
    // rest day.
    days.assign(kCalendarDays, CCalendarRow());
    CDate date;
    makeSeasonDate(season, 0, date);
    for (CCalendarRow& row : days) {
        row.mo_date = date;
        date.advanceDay();
    }
    for (size_t r = 0; r < rows.size(); ++r) {
        const CStatsRow& row = rows[r];
        const int32_t first = row.mo_start.mi_seasonDay;
        int32_t last = row.mo_end.mi_seasonDay;
        // An end day before the start day is read as a one-day match on the start day.
        if (last < first)
            last = first;
        for (int32_t d = first; d <= last; ++d) {
            // Days outside the half are dropped without shortening the match. For example, a row
            // spanning days 182..185 marks only days 182 and 183, with match days 0 and 1.
            if (d < 0 || d >= kCalendarDays)
                continue;
            CCalendarRow& day = days[static_cast<size_t>(d)];
            day.mb_match = 1;
            day.mi_row = static_cast<int32_t>(r);
            // For example, with first 10 and last 13, day 12 gets 2, which is drawn as "(Day 3)".
            // A match starting and ending on the same day gets -1.
            day.mi_matchDay = last == first ? -1 : d - first;
        }
    }
}

CCalendarTally countCalendarDays(const std::vector<CCalendarRow>& days)
{
    CCalendarTally tally;
    for (const CCalendarRow& row : days) {
        if (row.mi_row < 0)
            ++tally.restDays;
        else if (row.mi_matchDay == -1)
            ++tally.oneDayDays;
        else
            ++tally.multiDayDays;
    }
    return tally;
}

void drawCalendarMatchDay(CDrawList& list, const CCalendarRow& day, const CStatsRow& m, int32_t sideId, int y,
                          int opponentX)
{
    constexpr int kWhite = 2;
    constexpr int kYellow = 7;
    CStatsRow dateRow;
    dateRow.mo_start = day.mo_date;
    dateRow.mi_matchId = -1;
    const bool home = m.mi_home == sideId;
    const int c = home ? kWhite : kYellow;
    list.addText(175, y, ALIGN_LEFT, c, 1, "%s", matchRowDateText(dateRow));
    list.addText(275, y, ALIGN_LEFT, c, 1, "%s", matchRowGroundText(m));
    list.addText(452, y, ALIGN_LEFT, c, 1, "%s", matchRowTitleText(0, m.mi_fixture, m.mi_competition));
    const char* opponent = home ? matchRowAwayName(m) : matchRowHomeName(m);
    if (day.mi_matchDay == -1)
        list.addText(opponentX, y, ALIGN_LEFT, c, 1, "%s", opponent);
    else
        list.addText(opponentX, y, ALIGN_LEFT, c, 1, "%s (Day %d)", opponent, day.mi_matchDay + 1);
    // The result shows on a match's first day (0) and on one-day matches (-1), so a long match
    // gives one result line and not one per day.
    if (day.mi_matchDay <= 0)
        list.addText(713, y, ALIGN_LEFT, kWhite, 1, "%s", matchRowResultReason(m, sideId));
}
