#pragma once
// A scheduled match of a career, in db_fixtures: the record with its save
// image, the one checked way of appending a fixture, the match format and
// match type a fixture is played in, and the ground-clash test of the
// schedule generators.
//
// Fixtures are never removed or reordered: a fixture's position in
// db_fixtures is stable for the life of a career.
//
// Ids of mi_compo: below 490 an ordinary competition; 490 to 499, 505 to 508
// and 510 to 549 international competitions (494 to 497 friendlies of 5, 4, 3
// and 2 days, 498 one day, 499 twenty overs); 500, 501 and 509 the Test, ODI
// and twenty-over ranking tables (509 also twenty-over internationals); 502,
// 503 and 504 tour matches of 3 days, 1 day and 4 days; 600 and above a series.

#include <cstddef>
#include <cstdint>

#include "data/date.h"

class ByteReader;
class ByteWriter;
struct CTournament;

// Fixture states.
constexpr int32_t kFixtureScheduled = 0;
constexpr int32_t kFixtureReleased = 2;  // played, match released, result kept here
constexpr int32_t kFixturePlayed = 3;    // played, match in db_archivedMatches
constexpr int32_t kFixtureCancelled = 5;

// Built empty: every field 0, the date zeroed, mi_tourId -1.
struct CFixture {
    int32_t mi_homeTeam = 0;   // home side id (1000 and above a club)
    int32_t mi_awayTeam = 0;   // away side id, or a placeholder below -4999
    int32_t mi_compo = 0;      // competition, tournament or series id
    int32_t mi_round = 0;      // round code
    int32_t mi_number = 0;     // fixture number, the fixture's id
    int32_t mi_state = 0;      // 0 scheduled .. 5 cancelled
    int32_t mi_ground = 0;     // ground id; 0 none chosen
    CDate mo_date;             // start of the match, with its season id
    int32_t mi_tourId = -1;    // tour that built it; -1 any other code
    int32_t mi_matchId = 0;
    int32_t mi_resultType = 0;
    int32_t mi_margin = 0;
    int32_t mi_winner = 0;
};

// Bytes of a fixture's save image.
constexpr size_t kFixtureImageSize = 84;
void writeFixture(ByteWriter& out, const CFixture& fixture);
// On a short read the reader's ok() turns false.
void readFixture(ByteReader& in, CFixture& fixture);

// False, with a log line, when the fixture's home and away ids are equal or
// either is below 1 (a placeholder side included).
bool fixtureIsValid(const CFixture& fixture);
// Appends the fixture to db_fixtures when fixtureIsValid; a rejected fixture
// is logged and dropped.
void addFixture(CFixture fixture);

// The match format code (1 to 9) the fixture is played in.
int fixtureMatchFormat(const CFixture& fixture);
// The match type: 0 multi-day, 1 one-day, 2 twenty-over.
int fixtureMatchType(const CFixture& fixture);

// True when a fixture of any season at the ground, on day `seasonDay` within
// the season or within a week of it, overlaps a new fixture of `days` days
// starting that day.
bool hasFixtureClash(int32_t ground, int32_t seasonDay, int32_t days);

// The first and last season day of a tournament's open (not cancelled)
// fixtures, both 0 when it has none, and its start date from the first day:
// CTournament::computeDateRange.
void computeTournamentDateRange(CTournament& tournament);
