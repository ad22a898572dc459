#pragma once
// The selection globals the navigation bar writes before it switches to a
// screen (each owned by its target screen), the return screens of the custom
// series, and the question the handler waits on.

#include <cstdint>

// g_selectedTeam, g_teamScreenTab (club screen 102), g_selectedCountry and
// g_countryScreenPage (country screen 123) are set by the day loop too, and
// live with it.
#include "career/day_simulation.h"

inline int32_t g_selectedCompetition = -1;  // competition screen 110
inline int32_t g_selectedSeries = -1;       // series screen 127
inline int32_t g_selectedSeriesKind = 0;    // 0 Test, 1 one-day, 2 twenty-over, 3 three-country
inline int32_t g_seriesScreenPage = 0;
inline int32_t g_seriesScreenTab = 7001;    // 7001 overview and schedule, 7003 player stats
inline int32_t g_selectedTour = -1;         // itinerary screen 129: index in db_tours
inline uint8_t g_itineraryReadOnly = 0;     // 1: the itinerary is only shown
inline int32_t g_selectedGround = -1;       // ground screen 132
inline int32_t g_coachScreenStaff = -1;     // coach screen 116: staff id
inline int32_t g_jobMarketPage = 4001;      // job market 122: 4001 jobs, 4002 coaches
inline int32_t g_recordsKind = 0;           // records screen 131
inline int32_t g_recordsBasin = 0;
inline int32_t g_recordsStore = 0;
inline int32_t g_selectedDatabase = -1;
inline int32_t g_selectedSave = -1;
inline int32_t g_selectedNewsMessage = -1;
// Where the custom series' profile and country screens return to; -1 unset.
inline int32_t g_profileReturnScreen = -1;
inline int32_t g_countryReturnScreen = -1;
// The index in db_teams of the club the club screen shows, -1 none.
inline int32_t g_teamScreenClubIndex = -1;

// 7001 while the exit question after a save waits for its answer, else 0.
constexpr int32_t kExitQuestion = 7001;
inline int32_t g_pendingQuestion = 0;

// The coach screen (116): the staff member shown and its page (2000
// Overview, 2001 Record of Achievement, 2002 Job Settings).
inline int32_t g_selectedStaff = -1;
inline int32_t g_coachScreenPage = 2000;

// A new game or a load: every selection above back to its start value (the
// title screen's own choice of database and save is kept for the load).
inline void resetNavigationSelections()
{
    g_selectedCompetition = -1;
    g_selectedSeries = -1;
    g_selectedSeriesKind = 0;
    g_seriesScreenPage = 0;
    g_seriesScreenTab = 7001;
    g_selectedTour = -1;
    g_itineraryReadOnly = 0;
    g_selectedGround = -1;
    g_coachScreenStaff = -1;
    g_jobMarketPage = 4001;
    g_recordsKind = 0;
    g_recordsBasin = 0;
    g_recordsStore = 0;
    g_selectedNewsMessage = -1;
    g_profileReturnScreen = -1;
    g_countryReturnScreen = -1;
    g_teamScreenClubIndex = -1;
    g_pendingQuestion = 0;
    g_selectedStaff = -1;
    g_coachScreenPage = 2000;
}
