#pragma once
// The head-to-head record of the international game: one row per side,
// opponent and format, in db_intRecords.

#include <cstdint>

struct CIntRecord {
    int32_t mi_format = 0;       // 0 Test, 1 one-day international, 2 twenty-over international
    int32_t mi_valueA = 0;       // further values, read and stored
    int32_t mi_valueB = 0;
    int32_t mi_team = 0;         // the side whose record this is
    int32_t mi_opponent = 0;     // the opposing side
    int32_t mi_idA = -1;         // further ids, read and stored
    int32_t mi_idB = -1;
    int32_t mi_won = 0;
    int32_t mi_lost = 0;
    int32_t mi_tied = 0;
    int32_t mi_drawn = 0;
    int32_t mi_noResult = 0;
    int32_t mi_highestTotal = 0;
    int32_t mi_lowestTotal = -1; // lowest completed total; 0 or below means none yet
};
