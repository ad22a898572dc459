#include "match_runner.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "career/cricket.h"
#include "data/date.h"
#include "data/loader.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "match/match.h"
#include "people/clubs_table.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "match/match_day_globals.h"

namespace {
constexpr int32_t kTwentyOverFriendly = 499;
constexpr int kMaxCalls = 100000;

// The temporary edits folder of the loaded world, removed when the program
// ends.
std::string g_worldFolder;

void removeWorldFolder()
{
    std::error_code error;
    std::filesystem::remove_all(g_worldFolder, error);
}
}

bool loadDefaultWorld()
{
    if (!fileExists("db/wtt/info.dbj"))
        return false;
    if (!g_cricket)
        g_cricket = new CCricket;
    char folder[] = "/tmp/kestrove_world_XXXXXX";
    if (!mkdtemp(folder))
        return false;
    if (g_worldFolder.empty())
        std::atexit(removeWorldFolder);
    else
        removeWorldFolder();
    g_worldFolder = folder;
    const std::string mirror = std::string(folder) + "/wtt";
    makeDirectory(mirror.c_str());
    copyFieldText(g_basePath, "db/wtt");
    copyFieldText(g_mirrorPath, mirror.c_str());
    resetDatabase();
    int step = 0;
    while (step >= 0 && step < kLoadComplete)
        step = loadDatabase(step);
    if (step != kLoadComplete)
        return false;
    // A day in May 2013, in the northern season, with the clubs' squads
    // filled as a new career fills them.
    makeSeasonDate(376, 44, g_cricket->mo_date);
    rebuildTeamSquads();
    topUpTeamsWithNewPlayers();
    return true;
}

std::vector<int32_t> fullSides()
{
    std::vector<int32_t> sides;
    for (const CTeam& team : db_teams) {
        if (team.mi_kind != -1)
            continue;
        int players = 0;
        for (int32_t slot : team.mi_squad)
            if (slot >= 0 && slot < g_playerCount)
                ++players;
        if (players >= 11)
            sides.push_back(team.mi_id);
    }
    return sides;
}

CMatch* playComputerMatch(int32_t home, int32_t away, int32_t matchId, int* calls)
{
    if (!teamExists(home) || !teamExists(away))
        return nullptr;
    const int32_t ground = getTeam(getTeamIndex(home)).mi_homeGround;

    CMatch* match = new CMatch;
    match->mi_fixture = -1;
    match->setUpFromFixture(matchId, kTwentyOverFriendly, ground, home, away, 14, 5, 2013, 0);
    match->selectEleven(home, 2, 0);
    match->selectEleven(away, 2, 0);
    match->prepareMatchStart();
    db_matches.push_back(match);
    g_steppedMatch = static_cast<int>(db_matches.size()) - 1;

    int n = 0;
    while (match->mi_state != kStateMatchOver && n < kMaxCalls) {
        match->playToNextStop();
        ++n;
    }
    if (n == kMaxCalls)
        logMessage("Match %d v %d did not end after %d calls", home, away, kMaxCalls);
    if (calls)
        *calls = n;
    return match;
}

void clearMatches()
{
    // The players leave their matches, as the finished-match processing
    // releases them.
    for (CMatch* match : db_matches) {
        for (const CMatchSide* side : {&match->mc_side1, &match->mc_side2})
            for (const CMatchPlayer& entry : side->mc_players)
                if (entry.mi_player >= 0 && entry.mi_player < g_playerCount)
                    db_players[static_cast<size_t>(entry.mi_player)].mi_currentMatch = -1;
        delete match;
    }
    db_matches.clear();
}
