// matchstats <matches> <seed> [--clubs] [--user-style] [--watched] [--innings <file>]: plays that many
// seeded computer-only twenty-over matches of the default world (run from the
// game folder) and prints the figures of the innings, one "name: value" line
// each, so anyone can see whether the engine plays like real cricket.
//
// By default the matches are twenty-over internationals between randomly
// drawn full international sides, each with the twenty-over squad the career
// would name and the eleven it would choose from it; --clubs plays
// twenty-over friendlies between randomly drawn senior clubs instead.
// --user-style refreshes the bowler's values every ball, as a match with a
// user's side does, instead of once an over; --watched plays each match as
// the one on the match screen (commentary, view events and the whole
// animation of every ball); --innings writes a line for each innings to the
// file (see writeInningsLines). Every match starts from the world as loaded:
// each player's fitness is put back before it.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "match_figures.h"
#include "match_runner.h"
#include "platform/random.h"

int main(int argc, char** argv)
{
    MatchRunOptions options;
    options.international = true;
    bool usage = argc < 3;
    const char* inningsFile = nullptr;
    for (int k = 3; k < argc; ++k) {
        if (strcmp(argv[k], "--innings") == 0 && k + 1 < argc)
            inningsFile = argv[++k];
        else if (strcmp(argv[k], "--clubs") == 0)
            options.international = false;
        else if (strcmp(argv[k], "--user-style") == 0)
            options.userStyle = true;
        else if (strcmp(argv[k], "--watched") == 0)
            options.watched = true;
        else
            usage = true;
    }
    if (usage) {
        fprintf(stderr, "usage: %s <matches> <seed> [--clubs] [--user-style] [--watched] [--innings <file>]\n",
                argv[0]);
        return 2;
    }
    const int matches = atoi(argv[1]);
    const unsigned seed = static_cast<unsigned>(strtoul(argv[2], nullptr, 10));
    if (matches <= 0) {
        fprintf(stderr, "matches must be positive\n");
        return 2;
    }
    seedRandom(seed);
    if (!loadDefaultWorld()) {
        fprintf(stderr, "%s\n", worldLoadFailureText().c_str());
        return 1;
    }
    FILE* innings = nullptr;
    if (inningsFile) {
        innings = fopen(inningsFile, "w");
        if (!innings) {
            fprintf(stderr, "cannot write %s\n", inningsFile);
            return 1;
        }
        options.atEnd = [innings](const CMatch& m) { writeInningsLines(innings, m); };
    }
    MatchStatsRun run(options);
    if (run.sides().size() < 2) {
        fprintf(stderr, "the world has fewer than two %s\n", options.international ? "full sides" : "senior clubs");
        return 1;
    }
    seedRandom(seed);

    if (options.international)
        printf("sides: %d full international sides, twenty-over internationals, squads and elevens chosen as "
               "in a career\n",
               static_cast<int>(run.sides().size()));
    else
        printf("sides: %d senior clubs, twenty-over friendlies\n", static_cast<int>(run.sides().size()));
    printf("fitness: every player's fitness put back as loaded before each match (no wear carried between "
           "matches)\n");
    printf("bowler values: %s\n", options.userStyle ? "refreshed every ball (user's match)"
                                                    : "refreshed once an over (computer-only match)");
    printf("view: %s\n", options.watched ? "watched (commentary, view events, each ball played to the end of "
                                           "its animation)"
                                         : "not watched (computer's matches)");
    printf("date: %02d/%02d/%d, weather of that month\n", options.day, options.month, options.year);
    printf("pitch: the match-day pitch of each match, drawn around the home ground's base turn and bounce\n");

    MatchFigures figures;
    for (int i = 0; i < matches; ++i)
        run.playMatch(i, figures);
    figures.print(stdout);
    if (innings)
        fclose(innings);
    return 0;
}
