// matchstats <matches> <seed> [--clubs] [--user-style]: plays that many
// seeded computer-only twenty-over matches of the default world (run from the
// game folder) and prints the figures of the innings, one "name: value" line
// each, so anyone can see whether the engine plays like real cricket.
//
// By default the matches are twenty-over internationals between randomly
// drawn full international sides, each with the twenty-over squad the career
// would name and the eleven it would choose from it; --clubs plays
// twenty-over friendlies between randomly drawn senior clubs instead.
// --user-style refreshes the bowler's values every ball, as a match with a
// user's side does, instead of once an over.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "data/tables.h"
#include "match/match.h"
#include "people/player.h"
#include "match_runner.h"
#include "platform/random.h"

namespace {

struct Figure {
    double sum = 0;
    double sumSquares = 0;
    int count = 0;
    void add(double v)
    {
        sum += v;
        sumSquares += v * v;
        ++count;
    }
    double mean() const { return count ? sum / count : 0; }
    double spread() const
    {
        if (count < 2)
            return 0;
        double m = mean();
        double var = (sumSquares - count * m * m) / (count - 1);
        return var > 0 ? std::sqrt(var) : 0;
    }
};

void print(const char* name, const Figure& f)
{
    printf("%s mean: %.2f\n", name, f.mean());
    printf("%s spread: %.2f\n", name, f.spread());
}

} // namespace

int main(int argc, char** argv)
{
    MatchRunOptions options;
    options.international = true;
    bool usage = argc < 3;
    for (int k = 3; k < argc; ++k) {
        if (strcmp(argv[k], "--clubs") == 0)
            options.international = false;
        else if (strcmp(argv[k], "--user-style") == 0)
            options.userStyle = true;
        else
            usage = true;
    }
    if (usage) {
        fprintf(stderr, "usage: %s <matches> <seed> [--clubs] [--user-style]\n", argv[0]);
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
        fprintf(stderr, "cannot load the default database (run from the game folder)\n");
        return 1;
    }
    const std::vector<int32_t> sides = options.international ? internationalFullSides() : fullSides();
    if (sides.size() < 2) {
        fprintf(stderr, "the world has fewer than two %s\n", options.international ? "full sides" : "senior clubs");
        return 1;
    }
    seedRandom(seed);

    if (options.international)
        printf("sides: %d full international sides, twenty-over internationals, squads and elevens chosen as "
               "in a career\n",
               static_cast<int>(sides.size()));
    else
        printf("sides: %d senior clubs, twenty-over friendlies\n", static_cast<int>(sides.size()));
    printf("bowler values: %s\n", options.userStyle ? "refreshed every ball (user's match)"
                                                    : "refreshed once an over (computer-only match)");
    printf("date: %02d/%02d/%d, weather of that month\n", options.day, options.month, options.year);
    printf("pitch: the match-day pitch of each match, drawn around the home ground's base turn and bounce\n");

    Figure total, firstTotal, secondTotal, wickets, rr1, rr2, rr3, wides, noBalls, byes, legByes, fours, sixes, dots;
    long dismissals[12] = {};
    long allDismissals = 0;
    long keeperCatches = 0;
    int allOut = 0, innings = 0, chasesWon = 0, decided = 0, unfinished = 0;

    for (int i = 0; i < matches; ++i) {
        int a = randomDraw(static_cast<int>(sides.size()));
        int b = randomDraw(static_cast<int>(sides.size()) - 1);
        if (b >= a)
            ++b;
        int calls = 0;
        CMatch* m = playComputerMatch(sides[a], sides[b], 100000 + i, options, &calls);
        if (!m)
            continue;
        if (m->mi_state != kStateMatchOver)
            ++unfinished;
        for (int k = 0; k < 2; ++k) {
            const CInnings& in = m->mc_innings[k];
            if (in.mi_legalBalls == 0 && in.getTotal() == 0)
                continue;
            ++innings;
            total.add(in.getTotal());
            (k == 0 ? firstTotal : secondTotal).add(in.getTotal());
            const int w = in.countWicketsFallen();
            wickets.add(w);
            if (w >= 10)
                ++allOut;
            wides.add(in.mi_extras[2]);
            noBalls.add(in.mi_extras[3]);
            byes.add(in.mi_extras[0]);
            legByes.add(in.mi_extras[1]);
            int f4 = 0, f6 = 0, dotBalls = 0, faced = 0;
            for (const CBattingRecord& bat : in.mc_batting) {
                f4 += bat.mi_strokes[3];
                f6 += bat.mi_strokes[5];
                dotBalls += bat.mi_dots;
                int strokes = 0;
                for (int s : bat.mi_strokes)
                    strokes += s;
                faced += bat.mi_dots + strokes;
                if (bat.mi_dismissal > 0 && bat.mi_dismissal < 12) {
                    ++dismissals[bat.mi_dismissal];
                    ++allDismissals;
                    if (bat.mi_dismissal == kHowOutCaught && bat.mi_fielder > 0 && bat.mi_fielder < g_playerCount &&
                        getPlayer(bat.mi_fielder).mi_keeper == 1)
                        ++keeperCatches;
                }
            }
            fours.add(f4);
            sixes.add(f6);
            dots.add(faced ? 100.0 * dotBalls / faced : 0);
            int r1 = 0, r2 = 0, r3 = 0, o1 = 0, o2 = 0, o3 = 0;
            for (size_t o = 0; o < in.mvo_overRecords.size(); ++o) {
                const int runs = in.mvo_overRecords[o].mi_runs;
                if (o < 6) { r1 += runs; ++o1; }
                else if (o < 15) { r2 += runs; ++o2; }
                else { r3 += runs; ++o3; }
            }
            if (o1) rr1.add(static_cast<double>(r1) / o1);
            if (o2) rr2.add(static_cast<double>(r2) / o2);
            if (o3) rr3.add(static_cast<double>(r3) / o3);
        }
        if (m->mi_result == 1 || m->mi_result == 7) {
            ++chasesWon;
            ++decided;
        } else if (m->mi_result == 2 || m->mi_result == 8) {
            ++decided;
        }
        clearMatches();
    }

    printf("matches: %d\n", matches);
    printf("innings: %d\n", innings);
    printf("unfinished matches: %d\n", unfinished);
    print("total", total);
    print("first-innings total", firstTotal);
    print("second-innings total", secondTotal);
    print("wickets", wickets);
    print("run rate overs 1-6", rr1);
    print("run rate overs 7-15", rr2);
    print("run rate overs 16-20", rr3);
    print("wides", wides);
    print("no balls", noBalls);
    print("byes", byes);
    print("leg byes", legByes);
    print("fours", fours);
    print("sixes", sixes);
    print("dot-ball share %", dots);
    auto share = [&](int code) { return allDismissals ? 100.0 * dismissals[code] / allDismissals : 0.0; };
    printf("caught share %%: %.1f\n", share(kHowOutCaught));
    printf("caught by a keeper share %%: %.1f\n", allDismissals ? 100.0 * keeperCatches / allDismissals : 0.0);
    printf("bowled share %%: %.1f\n", share(kHowOutBowled));
    printf("lbw share %%: %.1f\n", share(kHowOutLbw));
    printf("run out share %%: %.1f\n", share(kHowOutRunOut));
    printf("stumped share %%: %.1f\n", share(kHowOutStumped));
    printf("all-out innings share %%: %.1f\n", innings ? 100.0 * allOut / innings : 0.0);
    printf("won batting second share %%: %.1f\n", decided ? 100.0 * chasesWon / decided : 0.0);
    return 0;
}
