#pragma once
// Placeholder records: each is completed by the code that owns it.

#include <cstdint>

struct CStandingsRow {
    int mi_id = -1;
};

struct CCompetition {
    int mi_id = -1;
    int32_t mi_kind = 0;       // 1 a league, 2 a second-XI competition
    char ms_name[40] = {};     // display name, zero-terminated
    int32_t mi_pointsSystem = 0; // 0 none, 1 first-innings bonus points within 110 overs, 5 the other scale
    int32_t mi_teams[64] = {}; // side ids; 0 or less is an empty slot
};

struct CTournament {
    int mi_id = -1;
};

struct CCompoEvent {
    int mi_id = -1;
};

