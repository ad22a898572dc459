/*
 * Supports a user-arranged series. It lists the start days a side's calendar leaves open, picks
 * the other sides that accept and are free for the run, and appends the chosen tour to db_tours
 * with its news item. offeredSeriesStartDays and isCalendarRunFree read calendars with one entry
 * per day, where -1 means free; willingSeriesOpponents builds one calendar per accepting side and
 * tests it with isCalendarRunFree. createArrangedTour runs last, with a day and opponent taken
 * from those lists.
 */
#include "competitions/arranged_tours.h"

#include "world/cricket.h"
#include "world/news.h"
#include "competitions/tour.h"
#include "data/tables.h"
#include "people/country.h"
#include "people/invitations.h"
#include "platform/log.h"

int32_t arrangedSeriesRun(int32_t kind)
{
    return kind == 0 ? 8 : 5;
}

std::vector<int32_t> offeredSeriesStartDays(const std::vector<int32_t>& calendar, int32_t today, int32_t minRun)
{
    std::vector<int32_t> days;
    int32_t run = 0;
    const int32_t length = static_cast<int32_t>(calendar.size());
    // The scan runs backwards so that run holds the count of free days just after d. A busy day
    // resets it, while days past the calendar's end are skipped without resetting it. For example,
    // with minRun 5 and days 100 to 110 free between busy days, the scan offers 100 to 105.
    for (int32_t d = kLastArrangedDay; d >= today + 2; --d) {
        if (d >= length)
            continue;
        if (calendar[static_cast<size_t>(d)] == -1) {
            // Inserting at the front keeps the list ascending although the scan descends.
            if (run >= minRun)
                days.insert(days.begin(), d);
            ++run;
        } else {
            run = 0;
        }
    }
    return days;
}

bool isCalendarRunFree(const std::vector<int32_t>& calendar, int32_t start, int32_t length)
{
    const int32_t size = static_cast<int32_t>(calendar.size());
    // Needs an entry beyond the run too. With 181 entries, start 170 and length 10 pass, but start
    // 171 does not.
    if (start < 0 || start >= size || start + length >= size)
        return false;
    for (int32_t d = start; d < start + length; ++d)
        if (calendar[static_cast<size_t>(d)] != -1)
            return false;
    return true;
}

std::vector<int32_t> willingSeriesOpponents(int32_t invitingId, int32_t startDay, int32_t length)
{
    std::vector<int32_t> ids;
    std::vector<int32_t> calendar;
    for (const CCountry& side : db_countries) {
        if (side.mi_id == invitingId)
            continue;
        // The acceptance test comes before the calendar is built, so only sides that accept cost a
        // calendar build.
        if (!acceptsSeriesInvitation(side, invitingId))
            continue;
        buildCountryCalendar(side.mi_id, calendar);
        if (isCalendarRunFree(calendar, startDay, length))
            ids.push_back(side.mi_id);
    }
    return ids;
}

int32_t createArrangedTour(int32_t code, int32_t visitorId, int32_t startDay, int32_t hostId, int32_t kind)
{
    if (hostId <= 0 || visitorId <= 0) {
        logMessage("No series arranged: host %d, visitor %d", hostId, visitorId);
        return -1;
    }
    CTour tour;
    // mi_id equals the index returned below, since it is read before the push.
    tour.mi_id = static_cast<int32_t>(db_tours.size());
    tour.mi_state = kTourWaiting;
    const int32_t season = currentSeason();
    tour.mi_season = season;
    tour.mi_runSeason = season;
    tour.mi_startDay = startDay;
    tour.mi_host = hostId;
    tour.mi_visitor = visitorId;
    tour.mi_fromFile = code;  // 2 or 3: arranged by the user, never from the tours file
    switch (kind) {
    case 0: tour.mi_slot = 1102; tour.mi_format = 0; break;
    case 1: tour.mi_slot = 1106; tour.mi_format = 1; break;
    case 2: tour.mi_slot = 1105; tour.mi_format = 2; break;
    // Any other kind leaves slot and format at CTour's defaults.
    default: break;
    }
    db_tours.push_back(tour);
    CTour& made = db_tours.back();
    made.reset();
    made.setAcceptableMatchRange();
    const int32_t index = static_cast<int32_t>(db_tours.size()) - 1;

    CNewsItem item;
    item.setKindAndDate(NEWS_SERIES_ARRANGED);
    item.mi_side1 = hostId;
    item.mi_side2 = visitorId;
    // The news item carries the tour's index in mi_player2.
    item.mi_player2 = index;
    item.addEntry(NEWS_ENTRY_COUNTRY, hostId);
    item.addEntry(NEWS_ENTRY_COUNTRY, visitorId);
    postNews(item);
    return index;
}
