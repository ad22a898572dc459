// The tour and series records' small accessors, the texts the screens and
// the news read from them, the itinerary editor's checks, and a country's
// calendar of tours and tournaments.

#include "competitions/tour.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "world/cricket.h"
#include "world/news.h"
#include "competitions/tournament.h"
#include "data/byte_io.h"
#include "data/tables.h"
#include "people/country.h"
#include "people/staff.h"
#include "platform/log.h"
#include "stats/averages.h"
#include "stats/stats_query.h"

namespace {

// "%b" or "%b %Y" of a month and year in the C locale.
void formatMonth(char* out, size_t size, int32_t month, int32_t year, bool withYear)
{
    // tm_mday is set so the struct names a real day. The month is clamped, so 0 prints as January
    // and 13 as December. If strftime cannot fit the text, the output is emptied.
    std::tm t{};
    t.tm_mday = 1;
    t.tm_mon = std::clamp(month, 1, 12) - 1;
    t.tm_year = year - 1900;
    if (std::strftime(out, size, withYear ? "%b %Y" : "%b", &t) == 0 && size > 0)
        out[0] = 0;
}

// The month range text of two dates (the months alone decide whether the
// range is one month).
void monthRange(char* out, size_t size, const CDate& start, const CDate& end)
{
    // Each buffer holds an abbreviated month, a space and a year.
    char first[19];
    char second[19];
    if (start.mi_month == end.mi_month) {
        formatMonth(out, size, start.mi_month, start.mi_year, true);
        return;
    }
    // The first month shows its year only when the years differ. A range from month 3 to month 5
    // of one year gives "Mar - May" plus the year, while month 12 to month 2 of the next year
    // names both years.
    formatMonth(first, sizeof first, start.mi_month, start.mi_year, start.mi_year != end.mi_year);
    formatMonth(second, sizeof second, end.mi_month, end.mi_year, true);
    std::snprintf(out, size, "%s - %s", first, second);
}

bool isMatchEvent(int32_t code)
{
    return code == TOUR_EVENT_TEST || code == TOUR_EVENT_ODI || code == TOUR_EVENT_T20I;
}

// The days an event occupies: [first, last]; false for a code that occupies
// none.
bool occupiedDays(const CTourEvent& e, int32_t& first, int32_t& last)
{
    // The last day counts the start day itself: a Test on day 10 occupies days 10 to 14, and a
    // three-day game on day 10 occupies 10 to 12.
    first = e.mi_day;
    switch (e.mi_code) {
    case TOUR_EVENT_ODI:
    case TOUR_EVENT_T20I:
    case TOUR_EVENT_ONE_DAY_GAME:
    case TOUR_EVENT_T20_GAME: last = e.mi_day; return true;
    case TOUR_EVENT_THREE_DAY_GAME: last = e.mi_day + 2; return true;
    case TOUR_EVENT_FOUR_DAY_GAME: last = e.mi_day + 3; return true;
    case TOUR_EVENT_TEST: last = e.mi_day + 4; return true;
    default: return false;
    }
}

// Index of the first match of the tour for the side; -1 when none.
int32_t firstMatchIndex(const CTour& tour, int32_t side)
{
    // For the visitor, three-day, four-day and one-day warm-up games count as well. The earliest
    // day wins, and the strict < keeps the first listed event when days tie.
    int32_t best = -1;
    for (size_t i = 0; i < tour.mvo_itinerary.size(); ++i) {
        const CTourEvent& e = tour.mvo_itinerary[i];
        const bool game = side == tour.mi_visitor &&
                          (e.mi_code == TOUR_EVENT_THREE_DAY_GAME || e.mi_code == TOUR_EVENT_FOUR_DAY_GAME ||
                           e.mi_code == TOUR_EVENT_ONE_DAY_GAME);
        if (!isMatchEvent(e.mi_code) && !game)
            continue;
        if (best < 0 || e.mi_day < tour.mvo_itinerary[static_cast<size_t>(best)].mi_day)
            best = static_cast<int32_t>(i);
    }
    return best;
}

bool isWorldTournamentSlot(int32_t slot)
{
    return slot >= 505 && slot <= 508;
}

} // namespace

// ---------------------------------------------------------------------------
// Records

CTourEvent& CTour::eventAt(size_t i)
{
    // A bad index logs and returns one shared static event, reset on each such call. Whatever a
    // caller writes into it is lost at the next bad call.
    if (i >= mvo_itinerary.size()) {
        logMessage("CTour::eventAt: entry %zu of %zu", i, mvo_itinerary.size());
        static CTourEvent none;
        none = CTourEvent();
        return none;
    }
    return mvo_itinerary[i];
}

int32_t CTour::formatCode() const
{
    return mi_format >= 0 && mi_format <= 3 ? mi_format : -1;
}

int32_t CTour::matchCount() const
{
    // Format 3 and unknown formats have no count here and give 0.
    switch (mi_format) {
    case 0: return mi_testCount;
    case 1: return mi_odiCount;
    case 2: return mi_t20Count;
    default: return 0;
    }
}

namespace {

// 0 "Test", 1 "Match", 2 "ODI", 3 "T20", 4 "-".
int wordKind(const CTour& t)
{
    // Format 0 reads "Test" only when both sides are below 100, exist and have test status 1;
    // otherwise it reads "Match". Format 1 reads "Match" when a side is 100 or above or has ODI
    // status above 4, and "ODI" otherwise. Format 3 uses the ODI word.
    switch (t.mi_format) {
    case 0: {
        const bool tests = t.mi_host < 100 && t.mi_visitor < 100 && countryExists(t.mi_host) &&
                           countryExists(t.mi_visitor) &&
                           db_countries[static_cast<size_t>(getCountryIndex(t.mi_host))].mi_testStatus == 1 &&
                           db_countries[static_cast<size_t>(getCountryIndex(t.mi_visitor))].mi_testStatus == 1;
        return tests ? 0 : 1;
    }
    case 1: {
        if (t.mi_host >= 100 || t.mi_visitor >= 100)
            return 1;
        for (int32_t side : {t.mi_host, t.mi_visitor})
            if (countryExists(side) && db_countries[static_cast<size_t>(getCountryIndex(side))].mi_odiStatus > 4)
                return 1;
        return 2;
    }
    case 2: return 3;
    case 3: return 2;
    default: return 4;
    }
}

} // namespace

const char* CTour::matchWord() const
{
    // wordKind only returns 0 to 4, so the index stays inside the table.
    static const char* const words[] = {"Test", "Match", "ODI", "T20", "-"};
    return words[wordKind(*this)];
}

const char* CTour::matchesWord() const
{
    static const char* const words[] = {"Tests", "Matches", "ODIs", "T20s", "-"};
    return words[wordKind(*this)];
}

int32_t CTour::lastDay() const
{
    // The largest event day offset is added to the start day. An empty itinerary gives the start
    // day itself.
    int32_t largest = 0;
    for (const CTourEvent& e : mvo_itinerary)
        largest = std::max(largest, e.mi_day);
    return mi_startDay + largest;
}

int32_t findTourBySlot(int32_t slot)
{
    // Only tours of the current season are searched, and the first one in the table with the slot
    // is returned.
    for (size_t i = 0; i < db_tours.size(); ++i)
        if (db_tours[i].mi_season == currentSeason() && db_tours[i].mi_slot == slot)
            return static_cast<int32_t>(i);
    return -1;
}

// Only the two dates are reset; every count and id keeps its value.
void CSeries::clear()
{
    mo_startDate = CDate();
    mo_endDate = CDate();
}

void writeSeries(ByteWriter& out, const CSeries& s)
{
    // The field order is the save layout, eighteen 32-bit values and then two dates. readSeries
    // reads the same order, so the two functions must change together.
    for (int32_t v : {s.mi_format, s.mi_id, s.mi_season, s.mi_state, s.mi_side1, s.mi_side2, s.mi_tourId,
                      s.mi_matches, s.mi_played, s.mi_wins1, s.mi_wins2, s.mi_draws, s.mi_ties,
                      s.mi_ratedMatches1, s.mi_ratingPoints1, s.mi_ratedMatches2, s.mi_ratingPoints2,
                      s.mi_triSeriesId})
        out.i32(v);
    writeDate(out, s.mo_startDate);
    writeDate(out, s.mo_endDate);
}

void readSeries(ByteReader& in, CSeries& s)
{
    for (int32_t* v : {&s.mi_format, &s.mi_id, &s.mi_season, &s.mi_state, &s.mi_side1, &s.mi_side2,
                       &s.mi_tourId, &s.mi_matches, &s.mi_played, &s.mi_wins1, &s.mi_wins2, &s.mi_draws,
                       &s.mi_ties, &s.mi_ratedMatches1, &s.mi_ratingPoints1, &s.mi_ratedMatches2,
                       &s.mi_ratingPoints2, &s.mi_triSeriesId})
        *v = in.i32();
    s.mo_startDate = readDate(in);
    s.mo_endDate = readDate(in);
}

// ---------------------------------------------------------------------------
// Series texts

const char* seriesMatchName(const CSeries& series, int32_t offset)
{
    // The name lives in one static buffer that the next call overwrites. When no name applies, the
    // buffer keeps its previous text, which is empty before any name is written.
    static char buffer[64];
    // With played 2 and offset 0, k is 2 and the name uses getOrdinalText(3). ODIs name up to 8
    // games, Tests and T20s up to 7.
    const int32_t k = series.mi_played - offset;
    // The larger side id picks the family: below 100 full internationals, below 200 unofficial,
    // below 300 youth. Ids of 300 or more get no ODI or Test name, and T20 only splits at 100.
    const int32_t larger = std::max(series.mi_side1, series.mi_side2);
    const char* family = nullptr;
    int32_t names = 0;
    switch (series.mi_format) {
    case 1:
        // ODIs that belong to a three-country series get no name.
        if (series.mi_triSeriesId > 0)
            break;
        names = 8;
        family = larger < 100 ? "One Day International" : larger < 200 ? "unofficial ODI"
                                                         : larger < 300 ? "Youth ODI" : nullptr;
        break;
    case 0:
        names = 7;
        family = larger < 100 ? "Test Match" : larger < 200 ? "unofficial Test" : larger < 300 ? "Youth Test" : nullptr;
        break;
    case 2:
        names = 7;
        family = larger < 100 ? "T20I" : "T20";
        break;
    default: break;
    }
    if (family != nullptr && k >= 0 && k < names)
        std::snprintf(buffer, sizeof buffer, "%s %s", getOrdinalText(k + 1), family);
    return buffer;
}

const char* CSeries::stateText() const
{
    // A finished series says won or drawn, and a series with nothing played has its own text. The
    // static buffer is overwritten by each call.
    static char buffer[96];
    const int32_t w1 = mi_wins1;
    const int32_t w2 = mi_wins2;
    if (mi_state == kSeriesDone) {
        if (w1 > w2)
            std::snprintf(buffer, sizeof buffer, "%s won the series %d-%d", countryName(mi_side1), w1, w2);
        else if (w2 > w1)
            std::snprintf(buffer, sizeof buffer, "%s won the series %d-%d", countryName(mi_side2), w2, w1);
        else
            std::snprintf(buffer, sizeof buffer, "Series drawn %d-%d", w1, w2);
    } else if (mi_played == 0) {
        std::snprintf(buffer, sizeof buffer, "The series is level at 0-0");
    } else if (w1 > w2) {
        std::snprintf(buffer, sizeof buffer, "%s lead the series %d-%d", countryName(mi_side1), w1, w2);
    } else if (w2 > w1) {
        std::snprintf(buffer, sizeof buffer, "%s lead the series %d-%d", countryName(mi_side2), w2, w1);
    } else {
        std::snprintf(buffer, sizeof buffer, "Series is level at %d-%d", w1, w2);
    }
    return buffer;
}

const char* CSeries::dateRangeText() const
{
    static char buffer[48];
    monthRange(buffer, sizeof buffer, mo_startDate, mo_endDate);
    return buffer;
}

const char* CTournament::dateRangeText() const
{
    static char buffer[48];
    CDate start;
    CDate end;
    // The tournament's day numbers become dates of the current season before the months are
    // compared.
    makeCurrentSeasonDate(mi_firstDay, start);
    makeCurrentSeasonDate(mi_lastDay, end);
    monthRange(buffer, sizeof buffer, start, end);
    return buffer;
}

// ---------------------------------------------------------------------------
// Itinerary queries and the editor's checks

int32_t CTour::matchNumber(int32_t i) const
{
    // A bad index or a non-match event gives 1.
    if (i < 0 || static_cast<size_t>(i) >= mvo_itinerary.size())
        return 1;
    const CTourEvent& e = mvo_itinerary[static_cast<size_t>(i)];
    if (!isMatchEvent(e.mi_code))
        return 1;
    // One plus the events of the same code on strictly earlier days: with Tests on days 1, 10 and
    // 20, the day 20 event is number 3. Events of one code on the same day share a number.
    int32_t n = 1;
    for (size_t j = 0; j < mvo_itinerary.size(); ++j)
        if (static_cast<int32_t>(j) != i && mvo_itinerary[j].mi_code == e.mi_code &&
            mvo_itinerary[j].mi_day < e.mi_day)
            ++n;
    return n;
}

void CTour::sortItinerary()
{
    // The stable sort keeps events that share a day in their existing order.
    std::stable_sort(mvo_itinerary.begin(), mvo_itinerary.end(),
                     [](const CTourEvent& a, const CTourEvent& b) { return a.mi_day < b.mi_day; });
}

int32_t CTour::lastMatchDay() const
{
    // Unlike lastDay, the result is an offset from the start day, and END events are left out.
    int32_t largest = 0;
    for (const CTourEvent& e : mvo_itinerary)
        if (e.mi_code != TOUR_EVENT_END)
            largest = std::max(largest, e.mi_day);
    return largest;
}

int32_t CTour::firstMatchOpponent(int32_t side) const
{
    // A visitor whose first game is a warm-up gets -1, because warm-ups are not match events.
    const int32_t i = firstMatchIndex(*this, side);
    if (i < 0)
        return -1;
    if (!isMatchEvent(mvo_itinerary[static_cast<size_t>(i)].mi_code))
        return -1;
    return side == mi_host ? mi_visitor : mi_host;
}

CDate CTour::firstMatchDate(int32_t side) const
{
    const int32_t i = firstMatchIndex(*this, side);
    CDate date;
    // With no match at all, the date is 999 days past the tour's start day.
    makeCurrentSeasonDate(mi_startDay + (i < 0 ? 999 : mvo_itinerary[static_cast<size_t>(i)].mi_day), date);
    return date;
}

int32_t CTour::firstMatchCode(int32_t side) const
{
    const int32_t i = firstMatchIndex(*this, side);
    return i < 0 ? -1 : mvo_itinerary[static_cast<size_t>(i)].mi_code;
}

int32_t CTour::firstMatchGround(int32_t side) const
{
    const int32_t i = firstMatchIndex(*this, side);
    // The ground is 0 when the side has no first game.
    return i < 0 ? 0 : mvo_itinerary[static_cast<size_t>(i)].mi_arg2;
}

const char* CTour::venueText() const
{
    // The text is a static string, so the returned pointer holds only until the next call. Three
    // grounds read A, B and C; two read A and B; one uses the singular wording.
    static std::string text;
    int32_t n = 0;
    for (const CTourEvent& e : mvo_itinerary)
        n += isMatchEvent(e.mi_code);
    text = n < 2 ? "The game will be played at " : "The games will be played at ";
    int32_t k = 0;
    for (const CTourEvent& e : mvo_itinerary) {
        if (!isMatchEvent(e.mi_code))
            continue;
        ++k;
        if (k == n && n >= 2)
            text += " and ";
        else if (k > 1)
            text += ", ";
        // A ground of -1 is still unset and prints as (tbc).
        if (e.mi_arg2 == -1) {
            text += "(tbc)";
        } else {
            char tag[24];
            // Zero-padded to four digits, so ground 12 becomes <GR#0012>.
            std::snprintf(tag, sizeof tag, "<GR#%04d>", e.mi_arg2);
            text += tag;
        }
    }
    return text.c_str();
}

const char* CTour::dateRangeText() const
{
    static char buffer[48];
    CDate start;
    CDate end;
    makeCurrentSeasonDate(mi_startDay, start);
    makeCurrentSeasonDate(lastDay(), end);
    monthRange(buffer, sizeof buffer, start, end);
    return buffer;
}

void CTour::addEvent(int32_t code, int32_t day)
{
    // Both arguments start unset at -1. countMatches follows so the match counts include the new
    // event.
    CTourEvent e;
    e.mi_slot = 0;
    e.mi_code = code;
    e.mi_day = day;
    e.mb_flag = 0;
    e.mi_arg1 = -1;
    e.mi_arg2 = -1;
    mvo_itinerary.push_back(e);
    countMatches();
}

bool CTour::canMoveEventEarlier(int32_t day, int32_t count) const
{
    // The days from day-count to day-1 must all be free. For day 10 and count 2 that is days 8 and
    // 9, which a Test starting on day 5 (days 5 to 9) blocks. A window reaching before day 1 is
    // refused.
    if (day - count < 1)
        return false;
    for (const CTourEvent& e : mvo_itinerary) {
        int32_t first, last;
        if (!occupiedDays(e, first, last))
            continue;
        if (first <= day - 1 && last >= day - count)
            return false;
    }
    return true;
}

bool CTour::canMoveEventLater(int32_t span, int32_t day, int32_t excludedEntry) const
{
    // The window is day+1 to day+span. It must end before the last event's offset. excludedEntry
    // is skipped so the moving event does not block itself.
    if (day + span >= lastDay() - mi_startDay)
        return false;
    for (size_t i = 0; i < mvo_itinerary.size(); ++i) {
        if (static_cast<int32_t>(i) == excludedEntry)
            continue;
        int32_t first, last;
        if (!occupiedDays(mvo_itinerary[i], first, last))
            continue;
        if (first <= day + span && last >= day + 1)
            return false;
    }
    return true;
}

void CTour::setAcceptableMatchRange()
{
    if (mi_format < 0 || mi_format > 2)
        return;
    // n is this tour's match count, and t is the side's matches of the same format this season.
    // Only sides that no coach controls get new limits.
    const int32_t n = matchCount();
    const int32_t code = mi_format == 0 ? -4 : mi_format == 1 ? -5 : -6;
    const int32_t busy = mi_format == 0 ? 7 : mi_format == 1 ? 14 : 20;
    if (!isTeamControlledByCoach(mi_host, 0)) {
        const int32_t t = countCountryToursOfFormat(mi_host, code);
        mi_hostRangeState = 0;
        // Few matches give n up to 5 (the visitor may reach 7 outside Tests). A middling load
        // gives n±1, and a busy side gets 1 to n. The host's busy mark depends on format: with 10
        // ODIs and n 3, 10 < 14 gives 2 to 4. The visitor's mark is 7 in every format.
        if (t <= 2) {
            mi_hostMinMatches = n;
            mi_hostMaxMatches = 5;
        } else if (t < busy) {
            mi_hostMinMatches = n - 1;
            mi_hostMaxMatches = n + 1;
        } else {
            mi_hostMinMatches = 1;
            mi_hostMaxMatches = n;
        }
    }
    if (!isTeamControlledByCoach(mi_visitor, 0)) {
        const int32_t t = countCountryToursOfFormat(mi_visitor, code);
        mi_visitorRangeState = 0;
        if (t <= 2) {
            mi_visitorMinMatches = n;
            mi_visitorMaxMatches = mi_format == 0 ? 5 : 7;
        } else if (t < 7) {
            mi_visitorMinMatches = n - 1;
            mi_visitorMaxMatches = n + 1;
        } else {
            mi_visitorMinMatches = 1;
            mi_visitorMaxMatches = n;
        }
    }
}

int32_t CTour::leaderStatistic(int32_t code) const
{
    // Codes 2001 to 2003 ask about batting and 2301 to 2303 about bowling; any other code gives
    // -1.
    const bool batting = code >= 2001 && code <= 2003;
    const bool bowling = code >= 2301 && code <= 2303;
    if (!batting && !bowling)
        return -1;
    // A tour that has not started its series (or whose series is gone) has
    // no matches to lead: no look-up falls back on another series.
    if (db_series.empty() || getSeries(getSeriesIndex(mi_seriesId)).mi_id != mi_seriesId)
        return -1;

    std::vector<CPlayerStatsRow> rows;
    CStatsQuery query;
    query.reset();
    query.mvi_competitions.push_back(getSeries(getSeriesIndex(mi_seriesId)).mi_id);
    query.mp_results = &rows;
    query.mi_kind = batting ? kQueryMostRuns : kQueryMostWickets;
    // Only the first row is read, whichever limit is set. Averages are truncated to whole numbers.
    query.mi_limit = batting ? 1 : 10;
    queryPlayerStats(query);
    if (rows.empty())
        return -1;

    const CPlayerStatsRow& leader = rows.front();
    switch (code) {
    case 2001:
    case 2301: return leader.mi_player;
    case 2002: return leader.mi_runs;
    case 2003: return static_cast<int32_t>(statsRowBattingAverage(leader));
    case 2302: return leader.mi_wickets;
    case 2303: return static_cast<int32_t>(statsRowBowlingAverage(leader));
    default: return -1;
    }
}

// ---------------------------------------------------------------------------
// The country calendar

void buildCountryCalendar(int32_t country, std::vector<int32_t>& calendar)
{
    // Days 0 to 183 each hold -1, a tournament id from 520 to 537 or a tour's table index. Tours
    // are written after tournaments and overwrite them on shared days.
    calendar.assign(184, -1);
    for (int32_t id = 520; id <= 537; ++id) {
        if (!tournamentExists(id))
            continue;
        const CTournament& t = getTournament(getTournamentIndex(id));
        if (t.mvo_firstStage.empty())
            continue;
        bool plays = false;
        // A country plays a tournament when it has a row in the first group of the first stage.
        for (const CStandingsRow& row : t.mvo_firstStage.front().mvo_rows)
            plays = plays || row.mi_team == country;
        if (!plays)
            continue;
        for (int32_t d = std::max(0, t.mi_firstDay); d <= t.mi_lastDay && d <= 183; ++d)
            calendar[static_cast<size_t>(d)] = id;
    }
    for (size_t i = 0; i < db_tours.size(); ++i) {
        const CTour& tour = db_tours[i];
        if (tour.mi_runSeason != currentSeason())
            continue;
        bool occupies;
        // Tours in world tournament slots fill every country's calendar. For format 2 the third
        // side also counts.
        if (isWorldTournamentSlot(tour.mi_slot))
            occupies = true;
        else if (tour.mi_format == 2)
            occupies = country == tour.mi_host || country == tour.mi_visitor || country == tour.mi_third;
        else
            occupies = country == tour.mi_host || country == tour.mi_visitor;
        if (!occupies)
            continue;
        const int32_t first = std::max(0, tour.mi_startDay);
        // The last day is clamped to 184, and the loop stops at 183.
        const int32_t last = std::min(184, tour.lastDay());
        for (int32_t d = first; d <= last && d <= 183; ++d)
            calendar[static_cast<size_t>(d)] = static_cast<int32_t>(i);
    }
}

int32_t nextCountryEngagement(int32_t country)
{
    std::vector<int32_t> calendar;
    buildCountryCalendar(country, calendar);
    // The scan starts at today, clamped to day 0, and returns the first filled day's entry.
    for (int32_t d = std::max(0, currentSeasonDay()); d <= 183; ++d)
        if (calendar[static_cast<size_t>(d)] != -1)
            return calendar[static_cast<size_t>(d)];
    return -1;
}

int32_t newsCountryNextEngagement(int32_t country)
{
    // The result is always -1; the only effect is the news. With no engagement, only sides without
    // test status 1 get news 10001.
    const int32_t b = nextCountryEngagement(country);
    if (b == -1) {
        const bool testSide =
            countryExists(country) && db_countries[static_cast<size_t>(getCountryIndex(country))].mi_testStatus == 1;
        if (!testSide) {
            CNewsItem item;
            item.setKindAndDate(10001);
            item.mi_side1 = country;
            postNews(item);
        }
        return -1;
    }
    // A value that is not a tour index posts nothing. A world tournament slot posts nothing
    // either. Other tours post 10002 to the host or 10003 to the visitor, with the opponent and
    // the start day.
    if (b >= 0 && static_cast<size_t>(b) < db_tours.size()) {
        const CTour& tour = db_tours[static_cast<size_t>(b)];
        if (isWorldTournamentSlot(tour.mi_slot))
            return -1;
        CNewsItem item;
        item.setKindAndDate(country == tour.mi_host ? 10002 : 10003);
        item.mi_side1 = country;
        item.mi_side2 = country == tour.mi_host ? tour.mi_visitor : tour.mi_host;
        item.mi_player2 = b;               // the tour's index
        item.mi_player3 = tour.mi_startDay;
        postNews(item);
    }
    return -1;
}

int32_t countCountryToursOfFormat(int32_t country, int32_t code)
{
    int32_t count = 0;
    // Each counted tour has countMatches run before its counts are read, which is why the tours
    // are not const. World slots 505 to 508 and format 3 tours are skipped.
    for (CTour& tour : db_tours) {
        if (tour.mi_runSeason != currentSeason() || (tour.mi_slot >= 505 && tour.mi_slot <= 508) ||
            tour.mi_format == 3)
            continue;
        if (country != tour.mi_host && country != tour.mi_visitor)
            continue;
        tour.countMatches();
        // -4, -5 and -6 add up the matches of this season's Test, ODI and T20 tours. A code of 0
        // or more instead counts the tours between the country and that opponent, whoever hosted.
        if (code == -4 && tour.formatCode() == 0)
            count += tour.mi_testCount;
        else if (code == -5 && tour.formatCode() == 1)
            count += tour.mi_odiCount;
        else if (code == -6 && tour.formatCode() == 2)
            count += tour.mi_t20Count;
        else if (code >= 0) {
            count += (country == tour.mi_host && code == tour.mi_visitor) ? 1 : 0;
            count += (country == tour.mi_visitor && code == tour.mi_host) ? 1 : 0;
        }
    }
    return count;
}
