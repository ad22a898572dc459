#pragma once
// Placeholder records: each is completed by the code that owns it.

#include <cstdint>

struct CTourEvent {
    int mi_id = -1;
};

struct CTour {
    int mi_id = -1;
    int32_t mi_format = 0;     // 0 Test, 1 one-day, 2 twenty-over

    // A touring side's squad of the tour's format loses fitness: 4 to 7 a
    // player when both sides share a region group, 12 to 26 otherwise; not
    // held at 0 (competitions/squad_requests.cpp).
    void applyTravelFatigue(int32_t touringSide, int32_t otherSide) const;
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

