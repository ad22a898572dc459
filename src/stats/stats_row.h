#pragma once
// One result row of the match query: a stored match (in play or finished)
// or a fixture, with the ids and dates the match lists show; team-total rows
// also carry runs and wickets.

#include <cstdint>

#include "data/date.h"

// Row states.
constexpr int32_t kRowFixture = 0;        // fixture not yet played
constexpr int32_t kRowInProgress = 1;     // match in db_matches
constexpr int32_t kRowFinished = 2;       // match in db_archivedMatches
constexpr int32_t kRowFixtureResult = 3;  // played fixture, result kept in the fixture

struct CStatsRow {
    int32_t mi_source = 0;    // source kind
    int32_t mi_fixture = -1;  // index in db_fixtures of the row's fixture
    int32_t mi_match = -1;    // match id, -1 for a fixture not yet played
    int32_t mi_state = kRowFixture;
    int32_t mi_home = -1;
    int32_t mi_away = -1;
    int32_t mi_compo = 0;
    int32_t mi_ground = -1;
    CDate mo_start;
    CDate mo_end;
    int32_t mi_runs = 0;      // team-total rows
    int32_t mi_wickets = 0;
};
