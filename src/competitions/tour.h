#pragma once
// Placeholder records: each is completed by the code that owns it.

#include <cstdint>

struct CTourEvent {
    int mi_id = -1;
};

struct CTour {
    int mi_id = -1;
};

struct CSeries {
    int32_t mi_format = 0;     // 0 Test, 1 one-day, 2 twenty-over, 3 pairing of a three-country series
    int mi_id = -1;
    int32_t mi_side1 = 0;      // first side (the host of a bilateral series)
    int32_t mi_side2 = 0;      // second side
};

struct CTriSeries {
    int mi_id = -1;
};

