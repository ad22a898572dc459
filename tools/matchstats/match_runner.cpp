/*
 * Loads a copy of the default world and plays computer-only twenty-over matches in it with no
 * screen. loadDefaultWorld must succeed first: it loads the tables with a fresh temporary edits
 * folder and sets the season date. MatchStatsRun then picks the sides once and keeps every
 * player's fitness. Each playMatch draws two sides, puts fitness back, plays one match through
 * playComputerMatch, and hands the match to MatchFigures and the atEnd hook. It then clears
 * db_matches, so each match starts from an empty list.
 */
#include "match_runner.h"

#include "match_figures.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "world/cricket.h"
#include "competitions/fixture.h"
#include "competitions/tour.h"
#include "data/date.h"
#include "data/loader.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "match/match.h"
#include "people/clubs_table.h"
#include "people/country.h"
#include "people/squad_selection.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "match/match_day_globals.h"

namespace {
constexpr int32_t kTwentyOverFriendly = 499;
constexpr int32_t kTwentyOverInternational = 509;
constexpr int32_t kTwentyOverFormat = 2;
// An upper bound on playToNextStop calls for one match; a match still running when it is reached
// is returned unfinished.
constexpr int kMaxCalls = 100000;

// The temporary edits folder of the loaded world, removed when the program
// ends.
std::string g_worldFolder;

void removeWorldFolder()
{
    std::error_code error;
    // The error_code overload reports a failed removal instead of throwing during exit.
    std::filesystem::remove_all(g_worldFolder, error);
}
}

bool loadDefaultWorld(const char* databaseFolder)
{
    if (!fileExists(joinTablePath(databaseFolder, "info.dbj").c_str()))
        return false;
    // An existing game state is reused, so a second load works on the same CCricket.
    if (!g_cricket)
        g_cricket = new CCricket;
    char folder[] = "/tmp/kestrove_world_XXXXXX";
    // mkdtemp fills in the XXXXXX in place, so folder then holds the created path.
    if (!mkdtemp(folder))
        return false;
    // The exit hook is registered only on the first load; a later load removes the previous folder
    // at once, so only one such folder exists at a time.
    if (g_worldFolder.empty())
        std::atexit(removeWorldFolder);
    else
        removeWorldFolder();
    g_worldFolder = folder;
    const std::string mirror = std::string(folder) + "/wtt";
    makeDirectory(mirror.c_str());
    copyFieldText(g_basePath, databaseFolder);
    copyFieldText(g_mirrorPath, mirror.c_str());
    resetDatabase();
    int step = 0;
    // loadDatabase returns the next step, or a negative one when a table stops the load; any end
    // other than kLoadComplete fails, and worldLoadFailureText reports the stop reason.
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

std::string worldLoadFailureText(const char* databaseFolder)
{
    const std::string& reason = databaseLoadStopReason();
    // The bare hint is used when the info file is missing or the loader gave no reason.
    if (!fileExists(joinTablePath(databaseFolder, "info.dbj").c_str()) || reason.empty())
        return std::string("cannot load the database ") + databaseFolder + " (run from the game folder)";
    return std::string("cannot load the database ") + databaseFolder + ": " + reason;
}

std::vector<int32_t> fullSides()
{
    std::vector<int32_t> sides;
    for (const CTeam& team : db_teams) {
        // Only teams of kind -1 are considered; a squad slot counts when it holds a valid player
        // index.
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

std::vector<int32_t> internationalFullSides()
{
    std::vector<int32_t> sides;
    for (CCountry& side : db_countries) {
        if (side.mi_kind != COUNTRY_KIND_SENIOR || side.mi_testStatus != 1)
            continue;
        // Naming the squad writes it into the country record; the side is kept only when that
        // twenty-over squad has at least eleven players.
        pickT20Squad(side, false);
        if (side.mi_squads[kTwentyOverFormat].size() >= 11)
            sides.push_back(side.mi_id);
    }
    return sides;
}

int32_t homeGroundOf(int32_t home)
{
    // Ids of 1000 and above are treated as clubs and lower ids as countries; an unknown club gives
    // ground 0.
    if (home >= 1000)
        return teamExists(home) ? getTeam(getTeamIndex(home)).mi_homeGround : 0;
    int32_t best = 0;
    int32_t bestImportance = 0;
    for (const CGround& ground : db_grounds) {
        // The first ground of the country is taken whatever its importance, and a later one
        // replaces it only when strictly more important, so a tie keeps the earliest in
        // db_grounds.
        if (ground.mi_country == home && (best == 0 || ground.mi_importance > bestImportance)) {
            best = ground.mi_id;
            bestImportance = ground.mi_importance;
        }
    }
    return best;
}

namespace {

// The pitch of the match day: the ground's turn and bounce drawn around its
// base values for the kind of match, as the day simulation draws them before
// the engine copies them into the match.
void prepareMatchDayPitch(int32_t ground, int32_t competition, int32_t home, int32_t away)
{
    // The index lookup falls back to the first ground for an unknown id.
    const int32_t index = getGroundIndex(ground);
    // When the found ground's id differs from the one asked for, nothing is drawn, and the pitch
    // conditions already in place stay.
    if (index < 0 || static_cast<size_t>(index) >= db_grounds.size() || getGround(index).mi_id != ground)
        return;
    CFixture fixture;
    fixture.mi_homeTeam = home;
    fixture.mi_awayTeam = away;
    fixture.mi_compo = competition;
    fixture.mi_ground = ground;
    generateMatchConditions(getGround(index), fixture);
}

} // namespace

CMatch* playComputerMatch(int32_t home, int32_t away, int32_t matchId, int* calls)
{
    return playComputerMatch(home, away, matchId, MatchRunOptions{}, calls);
}

CMatch* playComputerMatch(int32_t home, int32_t away, int32_t matchId, const MatchRunOptions& options, int* calls)
{
    const bool known = options.international ? countryExists(home) && countryExists(away)
                                             : teamExists(home) && teamExists(away);
    if (!known)
        return nullptr;
    const int32_t competition = options.international ? kTwentyOverInternational : kTwentyOverFriendly;
    const int32_t ground = homeGroundOf(home);

    // The weather of the match's month.
    if (g_cricket)
        g_cricket->mi_weatherMonth = options.month >= 1 && options.month <= 12 ? options.month - 1 : 0;
    // The pitch is drawn before setUpFromFixture so that the match starts with this day's
    // conditions.
    prepareMatchDayPitch(ground, competition, home, away);

    CMatch* match = new CMatch;
    match->mi_fixture = -1;
    match->setUpFromFixture(matchId, competition, ground, home, away, options.day, options.month, options.year, 0);
    const uint8_t international = options.international ? 1 : 0;
    // Both elevens are on their sheets before prepareMatchStart, and atStart runs only after it,
    // as MatchRunOptions promises.
    match->selectEleven(home, kTwentyOverFormat, international);
    match->selectEleven(away, kTwentyOverFormat, international);
    match->prepareMatchStart();
    if (options.userStyle)
        match->mi_bowlerRefresh = 0;
    if (options.watched)
        match->mb_viewed = 1;
    db_matches.push_back(match);
    g_steppedMatch = static_cast<int>(db_matches.size()) - 1;
    if (options.atStart)
        options.atStart(*match);

    int n = 0;
    while (match->mi_state != kStateMatchOver && n < kMaxCalls) {
        match->playToNextStop();
        ++n;
    }
    // A match that reaches the limit is logged and still returned, so MatchFigures counts it as
    // unfinished.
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
    for (const CMatch* match : db_matches)
        for (const CMatchSide* side : {&match->mc_side1, &match->mc_side2})
            for (const CMatchPlayer& entry : side->mc_players)
                if (entry.mi_player >= 0 && entry.mi_player < g_playerCount)
                    db_players[static_cast<size_t>(entry.mi_player)].mi_currentMatch = -1;
    // Each listed player's mi_currentMatch is reset before the matches are freed, so no player is
    // left marked as being in a deleted match.
    freeMatches(db_matches);
}

MatchStatsRun::MatchStatsRun(const MatchRunOptions& options)
    : m_options(options), m_sides(options.international ? internationalFullSides() : fullSides())
{
    // The snapshot is indexed like db_players as it stands when the run is built.
    m_fitness.reserve(db_players.size());
    for (const CPlayer& player : db_players)
        m_fitness.push_back(player.mf_fitness);
}

bool MatchStatsRun::playMatch(int index, MatchFigures& figures)
{
    if (m_sides.size() < 2)
        return false;
    const int a = randomDraw(static_cast<int>(m_sides.size()));
    // b is drawn from one fewer side and shifted past a, so it is a different side with equal
    // chances. With 5 sides and a = 2, draws 0-1 stay as they are and draws 2-3 become 3-4.
    int b = randomDraw(static_cast<int>(m_sides.size()) - 1);
    if (b >= a)
        ++b;
    // Only players present both in the snapshot and in db_players now are restored.
    const size_t kept = std::min(m_fitness.size(), db_players.size());
    for (size_t i = 0; i < kept; ++i)
        db_players[i].mf_fitness = m_fitness[i];
    CMatch* m = playComputerMatch(m_sides[static_cast<size_t>(a)], m_sides[static_cast<size_t>(b)], 100000 + index,
                                  m_options);
    if (m) {
        figures.add(*m);
        if (m_options.atEnd)
            m_options.atEnd(*m);
    }
    // Clearing after every match, including one that was never created, keeps db_matches from
    // growing across the run.
    clearMatches();
    return true;
}
