#pragma once
// International captains: one per format of a side (CCountry::mi_captains:
// Test, one-day, twenty-over), appointed and removed by the CCountry members
// declared in people/country.h. A removed captain leaves a former-captain
// record (a player extra of type 41 holding the side id and the format
// index) that keeps the automatic choice from bringing him back.

#include <cstdint>

// News kinds of captaincy changes, each + the kind (0 all formats, 1 Test,
// 2 one-day, 3 twenty-over).
enum : int32_t {
    NEWS_CAPTAIN_APPOINTED = 9201,
    NEWS_CAPTAIN_SACKED = 9205,
    NEWS_CAPTAIN_RESIGNED = 9209,
};

// Modes of CCountry::removeCaptain; any other mode removes without news.
enum : int32_t {
    CAPTAIN_REMOVAL_SACKED = 1,
    CAPTAIN_REMOVAL_RESIGNED = 2,
};
