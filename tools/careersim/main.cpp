// careersim <seed> [side]: runs the October tournament career of the default
// world (run from the game folder) without any screen, the user coaching the
// international side (default 1; 0 for a user without a post), and prints
// the champion, the matches played, the days simulated and the time taken.
// With CAREERSIM_TRACE=1 in the environment it also prints every call of the
// day simulation (step, date, clock) and the tournament fixtures on standard
// error. "--save <file>" writes the career to that save file (in the
// save folder, "saves" under the game folder) at the end of the run;
// "--load <file>" starts from that save instead of a new career.
// The coach's matches are played by the computer with the bowler's values
// read every ball, as the game reads them in a match with the user's side.
// At the end it prints the figures of the tournament's matches (as matchstats
// prints them), all matches first and then those between full members, and
// each side's matches played and won. "--innings <file>" writes a line for
// each innings of the tournament to that file (as matchstats writes them).
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "career_runner.h"
#include "data/tables.h"
#include "competitions/tournament_hosts.h"
#include "data/places.h"
#include "match/match.h"
#include "match_figures.h"
#include "match_runner.h"
#include "people/country.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "save/save_game.h"

int main(int argc, char** argv)
{
    std::string saveName;
    std::string loadName;
    std::string inningsName;
    char* args[3] = {};
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        if ((strcmp(argv[i], "--save") == 0 || strcmp(argv[i], "--load") == 0) && i + 1 < argc) {
            (argv[i][2] == 's' ? saveName : loadName) = argv[i + 1];
            ++i;
        } else if (strcmp(argv[i], "--innings") == 0 && i + 1 < argc) {
            inningsName = argv[++i];
        } else if (count < 3) {
            args[count++] = argv[i];
        } else {
            count = 3;
        }
    }
    if (count < 1 || count > 2) {
        fprintf(stderr, "usage: %s <seed> [side] [--load <file>] [--save <file>] [--innings <file>]\n", argv[0]);
        return 2;
    }
    const unsigned seed = static_cast<unsigned>(strtoul(args[0], nullptr, 10));
    const int32_t side = count == 2 ? static_cast<int32_t>(strtol(args[1], nullptr, 10)) : 1;
    seedRandom(seed);
    if (!loadDefaultWorld()) {
        fprintf(stderr, "%s\n", worldLoadFailureText().c_str());
        return 1;
    }
    if (!buildTournamentCareer(side)) {
        fprintf(stderr, "cannot build the career for side %d\n", side);
        return 1;
    }
    if (!loadName.empty()) {
        if (!readSaveGame(loadName, false)) {
            fprintf(stderr, "cannot load %s: %s\n", loadName.c_str(), g_saveLoadError.c_str());
            return 1;
        }
        seedRandom(seed);
    }
    const int64_t start = queryPerformanceCounter();
    const CareerRun run = runOctoberCareer();
    const int64_t ticks = queryPerformanceCounter() - start;
    const char* champion = "none";
    if (run.champion > 0 && countryExists(run.champion))
        champion = db_countries[static_cast<size_t>(getCountryIndex(run.champion))].ms_name;
    printf("champion: %s\n", champion);
    printf("matches played: %d\n", run.matchesPlayed);
    printf("days simulated: %d\n", run.daysSimulated);
    printf("time taken: %.3f s\n", static_cast<double>(ticks) / 1e7);
    // The tournament's matches: every one, then full members against full
    // members.
    MatchFigures all;
    MatchFigures full;
    auto fullMember = [](int32_t side) {
        return countryExists(side) && db_countries[static_cast<size_t>(getCountryIndex(side))].mi_testStatus == 1;
    };
    for (const CMatch* m : db_archivedMatches) {
        if (!m || m->mi_competition != kWorldT20Tournament)
            continue;
        all.add(*m);
        if (fullMember(m->mi_team1) && fullMember(m->mi_team2))
            full.add(*m);
    }
    // The pitch and the weather the tournament's matches started with: how
    // many began at the lowest turn a twenty-over match day allows, and the
    // weather type of each first over, by the country of the ground.
    int atFloor = 0;
    int started = 0;
    std::map<std::string, std::array<int, 7>> weather;
    for (const CMatch* m : db_archivedMatches) {
        if (!m || m->mi_competition != kWorldT20Tournament)
            continue;
        ++started;
        if (m->mc_conditions.mf_startTurn <= 3.8f + 1e-4f)
            ++atFloor;
        std::string country = "?";
        if (!db_grounds.empty()) {
            const CGround& g = db_grounds[static_cast<size_t>(getGroundIndex(m->mi_ground))];
            country = countryName(g.mi_country);
        }
        const std::vector<COverTally>& overs = m->mc_innings[0].mvo_overRecords;
        const int32_t type = overs.empty() ? 0 : std::clamp(overs.front().mi_weatherType, 0, 6);
        weather[country][static_cast<size_t>(type)] += 1;
    }
    printf("tournament matches starting at the lowest turn: %d of %d\n", atFloor, started);
    for (const auto& [country, counts] : weather)
        printf("tournament weather in %s (types 1-6): %d %d %d %d %d %d\n", country.c_str(), counts[1], counts[2],
               counts[3], counts[4], counts[5], counts[6]);
    printf("tournament matches:\n");
    all.print(stdout);
    printf("tournament matches, full members against full members:\n");
    full.print(stdout);
    // Each side's matches in the tournament and the matches it won.
    std::map<int32_t, std::pair<int, int>> record;
    for (const CMatch* m : db_archivedMatches) {
        if (!m || m->mi_competition != kWorldT20Tournament)
            continue;
        for (int32_t side : {m->mi_team1, m->mi_team2}) {
            record[side].first += 1;
            record[side].second += m->mi_winner == side ? 1 : 0;
        }
    }
    for (const auto& [side, counts] : record)
        printf("side %s: played %d, won %d\n", countryName(side), counts.first, counts.second);
    if (!inningsName.empty()) {
        FILE* innings = fopen(inningsName.c_str(), "w");
        if (!innings) {
            fprintf(stderr, "cannot write %s\n", inningsName.c_str());
            return 1;
        }
        for (const CMatch* m : db_archivedMatches) {
            if (m && m->mi_competition == kWorldT20Tournament)
                writeInningsLines(innings, *m);
        }
        fclose(innings);
    }
    if (!saveName.empty()) {
        if (!writeSaveGame(saveName)) {
            fprintf(stderr, "cannot write %s\n", g_saveFilePath.c_str());
            return 1;
        }
        printf("saved: %s\n", g_saveFilePath.c_str());
    }
    return 0;
}
