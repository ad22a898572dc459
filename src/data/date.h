#pragma once
#include <cstdint>

// The calendar date-and-clock value: nine int32, copied by value.
struct CDate {
    int32_t mi_second = 0;
    int32_t mi_minute = 0;
    int32_t mi_hour = 0;
    int32_t mi_lostSeconds = 0;
    int32_t mi_day = 0;
    int32_t mi_month = 0;
    int32_t mi_year = 0;
    int32_t mi_season = 0;
    int32_t mi_seasonDay = 0;
};
