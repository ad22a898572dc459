#pragma once
// The default world ("db/wtt") loaded for a test that plays or processes
// real matches: its binary copies go to the test's own folder, the random
// draws are seeded, and the date is a day of season 376. g_cricket must be
// set first.

#include <cstdint>
#include <vector>

#include "world/cricket.h"
#include "data/date.h"
#include "data/loader.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "people/clubs_table.h"
#include "people/team.h"
#include "platform/random.h"

// Every step of a database load from the first, until one fails or the load
// is complete (at most forty steps); the last step's result.
inline int runLoadSteps()
{
    int step = 0;
    for (int k = 0; k < 40 && step >= 0 && step < kLoadComplete; ++k)
        step = loadDatabase(step);
    return step;
}

// True when every load step succeeded.
inline bool loadDefaultWorld(const char* mirrorFolder, unsigned seed)
{
    copyFieldText(g_basePath, "db/wtt");
    copyFieldText(g_mirrorPath, mirrorFolder);
    seedRandom(seed);
    resetDatabase();
    if (runLoadSteps() != kLoadComplete)
        return false;
    makeSeasonDate(376, 44, g_cricket->mo_date);
    return true;
}

// The clubs' squads rebuilt and topped up, as a career start leaves them.
inline void fillDefaultSquads()
{
    rebuildTeamSquads();
    topUpTeamsWithNewPlayers();
}

// The senior clubs of the default world (ids 1001 to 1060).
inline std::vector<int32_t> defaultSeniorClubs()
{
    std::vector<int32_t> clubs;
    for (const CTeam& team : db_teams)
        if (team.mi_kind == -1 && team.mi_id >= 1001 && team.mi_id <= 1060)
            clubs.push_back(team.mi_id);
    return clubs;
}
