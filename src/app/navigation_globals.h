#pragma once
// The selection globals the navigation bar writes before it switches to a
// screen (each owned by its target screen), the return screens of the custom
// series, and the question the handler waits on.

#include <cstdint>

// g_selectedTeam (club screen 102) is set by the day loop too, and lives
// with it.
#include "career/day_simulation.h"

inline int32_t g_selectedCompetition = -1;  // competition screen 110
inline int32_t g_selectedSeries = -1;       // series screen 127
inline int32_t g_seriesScreenPage = 0;
inline int32_t g_seriesScreenTab = 7001;    // 7001 overview and schedule, 7003 player stats
inline int32_t g_selectedTour = -1;         // itinerary screen 129: index in db_tours
inline uint8_t g_itineraryReadOnly = 0;     // 1: the itinerary is only shown
inline int32_t g_teamScreenTab = 0;
inline int32_t g_selectedCountry = -1;      // country screen 123
inline int32_t g_countryScreenPage = 0;
inline int32_t g_selectedGround = -1;       // ground screen 132
inline int32_t g_selectedStaff = -1;       // coach screen 116, by staff id
inline int32_t g_coachScreenPage = 2000;    // 2000 overview, 2001 achievements, 2002 job settings
inline int32_t g_jobMarketPage = 4001;      // job market 122: 4001 jobs, 4002 coaches
// The day the news screen last worked out the user's next fixture; -1 asks
// it to work it out again.
inline int32_t g_nextFixtureCheckedDay = -1;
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
