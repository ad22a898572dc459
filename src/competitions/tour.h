#pragma once
// Placeholder records: each is completed by the code that owns it.

#include <cstdint>

#include "data/date.h"

struct CTourEvent {
    int mi_id = -1;
};

struct CTour {
    int mi_id = -1;
    // Fields the texts read (completed with the tours code).
    int32_t mi_host = 0;       // host country id
    int32_t mi_visitor = 0;    // touring country id
    int32_t mi_format = 0;     // 0 Test, 1 one-day, 2 twenty-over, 3 three-country one-day series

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
    // Fields the rankings read and write (completed with the series code).
    int32_t mi_state = 500;    // 500 running, 501 finished, 502 retired from the rankings
    int32_t mi_matches = 0;    // matches scheduled
    int32_t mi_played = 0;
    int32_t mi_wins1 = 0;
    int32_t mi_wins2 = 0;
    int32_t mi_draws = 0;
    int32_t mi_ties = 0;
    int32_t mi_ratedMatches1 = 0;
    int32_t mi_ratingPoints1 = 0;
    int32_t mi_ratedMatches2 = 0;
    int32_t mi_ratingPoints2 = 0;
    CDate mo_startDate;
};

struct CTriSeries {
    int mi_id = -1;
};

