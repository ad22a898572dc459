// The date-ordered match list of the fixtures-and-results views: finished
// matches, matches in progress, scheduled fixtures and the dated entries of
// tour itineraries.
#include <algorithm>
#include <vector>

#include "world/cricket.h"
#include "competitions/competition.h"
#include "competitions/tour.h"
#include "data/tables.h"
#include "match/match.h"
#include "match/match_types.h"
#include "stats/stats_query.h"

namespace {

// Fixture states this list tests beside those of the fixture table.
constexpr int32_t kFixtureStarted = 1;
// A fixture in this state stays listed on an earlier day of the current month; any other state is
// dropped by fixtureStillDue.
constexpr int32_t kFixtureUserSide = 4;

// Every filter of the query must accept the match. The team filter passes when either side is
// accepted, and the season is taken from the start date.
bool matchTaken(const CMatch& m, const CMatchQuery& q)
{
    return q.acceptsCompetition(m.mi_competition) && q.acceptsMatchType(m.mi_type) && q.acceptsGround(m.mi_ground) &&
           q.acceptsGroundCountry(m.mi_ground) && (q.acceptsTeam(m.mi_team1) || q.acceptsTeam(m.mi_team2)) &&
           q.acceptsSeason(m.mc_startDate.mi_season);
}

// A date with the day, month, year and day within the season of another and
// everything else 0.
CDate dayOf(const CDate& from)
{
    // Leaves every other field 0, so rows compare and show by calendar day alone.
    CDate date;
    date.mi_day = from.mi_day;
    date.mi_month = from.mi_month;
    date.mi_year = from.mi_year;
    date.mi_seasonDay = from.mi_seasonDay;
    return date;
}

// Steps one day at a time through CDate::advanceDay, so month and year changes are left to CDate.
// A count of 0 or less leaves the date as it is.
void advanceDays(CDate& date, int32_t days)
{
    for (int32_t i = 0; i < days; ++i)
        date.advanceDay();
}

// The end date is the start plus length-1 days for multi-day types. A five-day match starting on
// the 10th ends on the 14th; one-day types end on their start day.
CStatsRow matchRow(const CMatch& m, bool finished)
{
    CStatsRow row;
    row.mb_scheduled = 0;
    row.mi_fixture = m.mi_fixture;
    row.mi_matchId = m.mi_id;
    row.mi_state = finished ? kRowFinished : kRowInProgress;
    row.mi_home = m.mi_team1;
    row.mi_away = m.mi_team2;
    row.mi_competition = m.mi_competition;
    row.mi_ground = m.mi_ground;
    row.mo_start = dayOf(m.mc_startDate);
    row.mo_end = row.mo_start;
    const int32_t spread = m.mi_length - 1;
    if (finished) {
        if (isMultiDayType(m.mi_type))
            advanceDays(row.mo_end, spread);
        return row;
    }
    // Matches in progress end by their own length in competitions below 500 and in 505–549. From
    // 600 up, only a Test is stretched, to four days after its start. Competitions 500–504 and
    // 550–599 always stay on a single day.
    const int32_t c = m.mi_competition;
    if (c < 500 || (c >= 505 && c <= 549)) {
        if (isMultiDayType(m.mi_type))
            advanceDays(row.mo_end, spread);
    } else if (c >= 600) {
        if (m.mi_type == kMatchTest)
            advanceDays(row.mo_end, 4);
    }
    return row;
}

// The days a fixture's last day lies after its first, by its competition.
int32_t fixtureSpread(int32_t compo)
{
    // Codes below 490 are read from the competition table; an unknown code gives 0.
    if (compo < 490) {
        if (!competitionExists(compo))
            return 0;
        const CCompetition& c = getCompetition(getCompetitionIndex(compo));
        return isMultiDayType(c.mi_format) ? c.mi_matchLength - 1 : 0;
    }
    switch (compo) {
    case 494: return 4;
    case 495: return 3;
    case 496: return 2;
    case 497: return 1;
    case 498: case 499: case 503: return 0;
    case 502: return 2;
    case 504: return 3;
    case 505: case 506: case 507: case 508: case 509: return 0;
    default: break;
    }
    // In 520–599 a Test format spans three days after its start; any other format spans none.
    if (compo >= 520 && compo <= 599)
        return competitionFormat(compo) == kMatchTest ? 3 : 0;
    // Any remaining code is looked up as a series. Format 0 spans four extra days. An empty series
    // table gives 0 before any lookup.
    if (db_series.empty())
        return 0;
    return getSeries(getSeriesIndex(compo)).mi_format == 0 ? 4 : 0;
}

// A fixture not yet played is listed from the current game day on.
bool fixtureStillDue(const CFixture& f)
{
    // A released fixture is always listed, and so is every fixture when there is no game state.
    if (f.mi_state == kFixtureReleased || g_cricket == nullptr)
        return true;
    const CDate& today = g_cricket->mo_date;
    const CDate& d = f.mo_date;
    // Years and months compare in turn. A fixture from an earlier day of the current month is kept
    // only in the user-side state, while one from an earlier month or year is dropped in every
    // state.
    if (d.mi_year < today.mi_year)
        return false;
    if (d.mi_year == today.mi_year) {
        if (d.mi_month < today.mi_month)
            return false;
        if (d.mi_month == today.mi_month && d.mi_day < today.mi_day && f.mi_state != kFixtureUserSide)
            return false;
    }
    // A started fixture is dropped once the game's next step is beyond 1.
    if (f.mi_state == kFixtureStarted && g_cricket->mi_nextStep > 1)
        return false;
    return true;
}

// Orders by start year, month and day only. With stable_sort, rows on the same day keep their
// order of entry: archived matches, live matches, fixtures, then tour entries.
bool earlierDay(const CStatsRow& a, const CStatsRow& b)
{
    if (a.mo_start.mi_year != b.mo_start.mi_year)
        return a.mo_start.mi_year < b.mo_start.mi_year;
    if (a.mo_start.mi_month != b.mo_start.mi_month)
        return a.mo_start.mi_month < b.mo_start.mi_month;
    return a.mo_start.mi_day < b.mo_start.mi_day;
}

} // namespace

namespace {

// Tour itinerary events that a match list shows.
constexpr int32_t kTourEventTest = 4;
constexpr int32_t kTourEventOneDay = 7;
constexpr int32_t kTourEventTwenty = 14;
constexpr int32_t kTourEventGameOneDay = 12;
constexpr int32_t kTourEventGameFourDay = 11;
constexpr int32_t kTourEventGameThreeDay = 5;

// The dated entries of the itineraries of the tours still waiting to start,
// listed only when the query asks for an international side.
void appendTourEntries(std::vector<CStatsRow>& results, const CMatchQuery& query)
{
    // Tour entries are added only when the team filter names an id below 1000. An empty team list
    // therefore adds none.
    if (std::none_of(query.mvi_teams.begin(), query.mvi_teams.end(), [](int32_t id) { return id < 1000; }))
        return;
    // Only tours still waiting to start, in an accepted season, with the host or visitor accepted,
    // are listed.
    for (const CTour& tour : db_tours) {
        if (tour.mi_state != kTourWaiting || !query.acceptsSeason(tour.mi_season) ||
            !(query.acceptsTeam(tour.mi_host) || query.acceptsTeam(tour.mi_visitor)))
            continue;
        // Tests, one-day internationals and T20s are numbered separately within each tour. The row
        // is reused, so every field is set again for each event.
        int32_t tests = 0, oneDays = 0, twenties = 0;
        CStatsRow row;
        for (const CTourEvent& event : tour.mvo_itinerary) {
            CDate date;
            // An event's date is its day offset plus the tour's start day within the tour's
            // season.
            makeSeasonDate(tour.mi_season, event.mi_day + tour.mi_startDay, date);
            row.mb_scheduled = 0;
            row.mi_state = kRowScheduled;
            row.mi_matchId = -1;
            row.mi_fixture = -1;
            row.mi_ground = -1;
            row.mo_start = dayOf(date);
            row.mo_end = row.mo_start;
            int32_t extraDays = 0;
            int32_t type = 0;
            const bool visitorTaken = query.acceptsTeam(tour.mi_visitor);
            switch (event.mi_code) {
            case kTourEventGameOneDay:
            case kTourEventGameFourDay:
            case kTourEventGameThreeDay:
                // Tour games against other opposition appear only when the visitor itself is
                // accepted. Home -2 marks that opposition, and fixture -1000, -1001 and -1002 tell
                // one-day, three-day and four-day games apart. The four-day game spans 3 extra
                // days and the three-day game 2.
                if (!visitorTaken)
                    continue;
                row.mi_fixture = event.mi_code == kTourEventGameOneDay    ? -1000
                                 : event.mi_code == kTourEventGameFourDay ? -1002
                                                                          : -1001;
                row.mi_home = -2;
                row.mi_away = tour.mi_visitor;
                extraDays = event.mi_code == kTourEventGameOneDay ? 0 : event.mi_code == kTourEventGameFourDay ? 3 : 2;
                type = event.mi_code == kTourEventGameOneDay ? kMatchOneDay : kMatchFirstClass;
                break;
            case kTourEventTest:
                // The numbering is negative, so the third Test of a tour gets fixture -3. A Test
                // spans four extra days; one-day internationals and T20s span none.
                row.mi_fixture = -(++tests);
                extraDays = 4;
                type = kMatchTest;
                break;
            case kTourEventOneDay:
                row.mi_fixture = -(++oneDays);
                type = kMatchOdi;
                break;
            case kTourEventTwenty:
                row.mi_fixture = -(++twenties);
                type = kMatchT20i;
                break;
            default:
                continue;
            }
            if (event.mi_code == kTourEventTest || event.mi_code == kTourEventOneDay ||
                event.mi_code == kTourEventTwenty) {
                row.mi_home = tour.mi_host;
                row.mi_away = tour.mi_visitor;
            }
            advanceDays(row.mo_end, extraDays);
            row.mi_competition = tour.mi_id;
            // The ground comes from the event's second argument. The ground and type filters apply
            // last; the competition filter is never applied to tour entries.
            row.mi_ground = event.mi_arg2;
            if (query.acceptsGround(row.mi_ground) && query.acceptsGroundCountry(row.mi_ground) &&
                query.acceptsMatchType(type))
                results.push_back(row);
        }
    }
}

} // namespace

// The query is taken by value and results is cleared first. Archived matches are skipped for the
// coming-matches kind, while live matches are always checked. The rows are then sorted by start
// day.
void queryMatches(std::vector<CStatsRow>& results, int32_t kind, CMatchQuery query)
{
    results.clear();
    if (kind != kQueryComingMatches)
        for (const CMatch* m : db_archivedMatches)
            if (m != nullptr && matchTaken(*m, query))
                results.push_back(matchRow(*m, true));
    for (const CMatch* m : db_matches)
        if (m != nullptr && matchTaken(*m, query))
            results.push_back(matchRow(*m, false));

    for (size_t i = 0; i < db_fixtures.size(); ++i) {
        const CFixture& f = db_fixtures[i];
        // Cancelled fixtures are never listed.
        if (f.mi_state == kFixtureCancelled)
            continue;
        if (!query.acceptsCompetition(f.mi_compo) || !query.acceptsMatchType(fixtureMatchFormat(f)) ||
            !query.acceptsGround(f.mi_ground) || !query.acceptsGroundCountry(f.mi_ground) ||
            !(query.acceptsTeam(f.mi_homeTeam) || query.acceptsTeam(f.mi_awayTeam)) ||
            !query.acceptsSeason(f.mo_date.mi_season))
            continue;
        if (!fixtureStillDue(f))
            continue;
        CStatsRow row;
        row.mb_scheduled = 1;
        // For a fixture row, mi_fixture holds its index in db_fixtures, and mi_matchId is -1.
        row.mi_fixture = static_cast<int32_t>(i);
        row.mi_matchId = -1;
        // A released fixture shows as a stored result instead of a scheduled one.
        row.mi_state = f.mi_state == kFixtureReleased ? kRowResultStored : kRowScheduled;
        row.mi_home = f.mi_homeTeam;
        row.mi_away = f.mi_awayTeam;
        row.mi_competition = f.mi_compo;
        row.mi_ground = f.mi_ground;
        row.mo_start = dayOf(f.mo_date);
        row.mo_end = row.mo_start;
        advanceDays(row.mo_end, fixtureSpread(f.mi_compo));
        results.push_back(row);
    }

    appendTourEntries(results, query);

    std::stable_sort(results.begin(), results.end(), earlierDay);
}
