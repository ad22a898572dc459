#pragma once
// Player-related records of the database: injury kinds and player extras.

#include <cstdint>

// An injury kind.
struct CInjury {
    int32_t mi_id = 0;
    char ms_name[32] = {};  // zero-terminated
    int32_t mi_days = 0;    // typical length in days
};

// A fact about a player read with the database or recorded during play.
struct CPlayerExtra {
    int32_t mi_player = 0; // player index
    int32_t mi_type = 0;   // 40 captaincy to apply at load, 41 former captaincy,
                           // 30 twenty-over contract only, 32 limited-overs
                           // contract only, 60 earliest retirement age
    int32_t mi_value = 0;  // a side id (types 40 and 41), the age (type 60)
    int32_t mi_kind = 0;   // format of types 40 and 41: 1 first-class or Test, 2 one-day, 3 twenty-over
};

