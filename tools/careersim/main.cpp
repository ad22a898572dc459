// careersim <seed> [side]: runs the October tournament career of the default
// world (run from the game folder) without any screen, the user coaching the
// international side (default 1; 0 for a user without a post), and prints
// the champion, the matches played, the days simulated and the time taken.
// With CAREERSIM_TRACE=1 in the environment it also prints every call of the
// day simulation (step, date, clock) and the tournament fixtures on standard
// error.
#include <cstdio>
#include <cstdlib>

#include "career_runner.h"
#include "data/tables.h"
#include "match_runner.h"
#include "people/country.h"
#include "platform/platform.h"
#include "platform/random.h"

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        fprintf(stderr, "usage: %s <seed> [side]\n", argv[0]);
        return 2;
    }
    const unsigned seed = static_cast<unsigned>(strtoul(argv[1], nullptr, 10));
    const int32_t side = argc == 3 ? static_cast<int32_t>(strtol(argv[2], nullptr, 10)) : 1;
    seedRandom(seed);
    if (!loadDefaultWorld()) {
        fprintf(stderr, "cannot load the default database (run from the game folder)\n");
        return 1;
    }
    if (!buildTournamentCareer(side)) {
        fprintf(stderr, "cannot build the career for side %d\n", side);
        return 1;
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
    return 0;
}
