#pragma once
// A scheduled match of a career, in db_fixtures. The members are those its
// readers need so far; the fixture code completes the record.

#include <cstdint>

#include "data/date.h"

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
