/*
 * Serializes fixtures, validates and appends them to the global table, and maps a fixture's
 * competition id to a match format and type. Competition ids read their competition's format; 502,
 * 503, 504 and 509 have fixed answers; in custom-series mode, the format comes from the first
 * custom match; any other id is treated as a series. hasFixtureClash scans every fixture for
 * overlapping days at a ground, and a tournament's day range comes from its fixtures that are not
 * cancelled.
 */
#include "competitions/fixture.h"

#include "match/match_types.h"
#include "world/cricket.h"
#include "competitions/competition.h"
#include "competitions/custom_series.h"
#include "competitions/tournament.h"
#include "data/byte_io.h"
#include "data/tables.h"
#include "platform/log.h"

namespace {

bool isCompetitionId(int32_t c)
{
    // Ids up to 499, 505..508 and 510..549 are competitions; 500..504, 509 and 550 and above are
    // not.
    return c <= 499 || (c >= 505 && c <= 508) || (c >= 510 && c <= 549);
}

// The format of a fixture's competition. The fixture functions read an id no
// competition has as the first competition, as the id lookups do; an empty
// table has no record to stand in: format 0.
int32_t fixtureCompetitionFormat(int32_t id)
{
    if (competitionExists(id) || db_competitions.empty())
        return competitionFormat(id);
    return competitionFormat(db_competitions.front().mi_id);
}

// The series with the id, the first record for an unknown id; null when no
// series exists at all.
const CSeries* seriesOf(int32_t id)
{
    if (db_series.empty())
        return nullptr;
    return &getSeries(getSeriesIndex(id));
}

// One field order serves both writer and reader, so any change to it alters the byte layout of
// both at once.
template <class Io, class R> void fixtureFields(Io& io, R& f)
{
    io.field(f.mi_homeTeam);
    io.field(f.mi_awayTeam);
    io.field(f.mi_compo);
    io.field(f.mi_round);
    io.field(f.mi_number);
    io.field(f.mi_state);
    io.field(f.mi_ground);
    dateField(io, f.mo_date);
    io.field(f.mi_tourId);
    io.field(f.mi_matchId);
    io.field(f.mi_resultType);
    io.field(f.mi_margin);
    io.field(f.mi_winner);
}

} // namespace

void writeFixture(ByteWriter& out, const CFixture& f)
{
    fixtureFields(out, f);
}

void readFixture(ByteReader& in, CFixture& f)
{
    fixtureFields(in, f);
}

bool fixtureIsValid(const CFixture& fixture)
{
    // A fixture is rejected when a side plays itself or has an id below 1. The log gives its
    // number, sides and full date.
    if (fixture.mi_homeTeam == fixture.mi_awayTeam || fixture.mi_homeTeam < 1 || fixture.mi_awayTeam < 1) {
        const CDate& d = fixture.mo_date;
        logMessage("EROOR Adding fixture: %d %d v %d %d %d %d %d %d", fixture.mi_number, fixture.mi_homeTeam,
                   fixture.mi_awayTeam, d.mi_day, d.mi_month, d.mi_year, d.mi_season, d.mi_seasonDay);
        return false;
    }
    return true;
}

void addFixture(CFixture fixture)
{
    if (fixtureIsValid(fixture))
        db_fixtures.push_back(fixture);
}

int fixtureMatchFormat(const CFixture& fixture)
{
    int32_t c = fixture.mi_compo;
    if (isCompetitionId(c))
        return fixtureCompetitionFormat(c);
    if (c == 509)
        return 8;
    if (c == 502 || c == 504)
        return 3;
    if (c == 503)
        return 4;

    if (g_cricket && g_cricket->mi_gameMode == kGameModeCustomSeries) {
        // An empty custom list gives format 1. Otherwise the first match's format code decides for
        // every fixture.
        if (customMatchCount() == 0)
            return 1;
        switch (customMatchAt(0).mi_format) {
        case 803:
            return 2;
        case 807:
            return 8;
        default:
            return 1;
        }
    }

    const CSeries* series = seriesOf(c);
    switch (series ? series->mi_format : -1) {
    case 0:
        return 1;
    case 1:
        return 2;
    case 2:
        return 8;
    default:
        return 0;
    }
}

int fixtureMatchType(const CFixture& fixture)
{
    int32_t c = fixture.mi_compo;
    if (isCompetitionId(c)) {
        // Competition formats 1, 3 and 5 give type 0, formats 2, 4 and 6 give type 1, and any
        // other gives type 2.
        switch (fixtureCompetitionFormat(c)) {
        case 1:
        case 3:
        case 5:
            return 0;
        case 2:
        case 4:
        case 6:
            return 1;
        default:
            return 2;
        }
    }
    if (c == 509)
        return 2;
    if (c == 502 || c == 504)
        return 0;
    if (c == 503)
        return 1;

    const CSeries* series = seriesOf(c);
    int32_t type = series ? series->mi_format : -1;
    // Series formats 0..2 serve directly as the type. Any other format, or no series at all, is
    // logged and gives 0.
    if (type >= 0 && type <= 2)
        return type;
    logMessage("Error getting fixture format: compo: %d", c);
    return 0;
}

bool hasFixtureClash(int32_t ground, int32_t seasonDay, int32_t days)
{
    const int64_t a = seasonDay;
    for (const CFixture& f : db_fixtures) {
        if (f.mi_ground != ground)
            continue;
        const int64_t d = f.mo_date.mi_seasonDay;
        // The same start day always clashes whatever the lengths. Fixtures more than 7 days apart
        // are skipped before any length is worked out.
        if (d == a)
            return true;
        if (d - a > 7 || a - d > 7)
            continue;

        // Multi-day competition matches use the competition's match length, and series ids from
        // 600 with format 0 count 5 days. Everything else counts 1 day. For example, a new fixture
        // on days 10..13 clashes with a 1-day fixture on day 12.
        int64_t length = 1;
        if (f.mi_compo < 500) {
            int32_t format = fixtureCompetitionFormat(f.mi_compo);
            if (isMultiDayType(format))
                length = getCompetition(getCompetitionIndex(f.mi_compo)).mi_matchLength;
        } else if (f.mi_compo >= 600) {
            const CSeries* series = seriesOf(f.mi_compo);
            if (series && series->mi_format == 0)
                length = 5;
        }

        // [a, a + days - 1] and [d, d + length - 1] share a day.
        if (a <= d + length - 1 && d <= a + days - 1)
            return true;
    }
    return false;
}

void CTournament::computeDateRange()
{
    // 999 marks that no fixture has been found. With no fixture, both ends come out as 0 and the
    // start date is built from day 0.
    mi_firstDay = 999;
    mi_lastDay = 0;
    for (const CFixture& f : db_fixtures) {
        if (f.mi_state == kFixtureCancelled || f.mi_compo != mi_id)
            continue;
        int32_t day = f.mo_date.mi_seasonDay;
        if (day < mi_firstDay)
            mi_firstDay = day;
        if (day > mi_lastDay)
            mi_lastDay = day;
    }
    if (mi_firstDay == 999)
        mi_firstDay = 0;
    makeCurrentSeasonDate(mi_firstDay, mo_startDate);
}

void computeTournamentDateRange(CTournament& tournament)
{
    tournament.computeDateRange();
}
