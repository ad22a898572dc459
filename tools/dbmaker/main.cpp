// Writes the default database "wtt" into <game folder>/db/wtt.
#include <cstdio>
#include <string>

#include "maker.h"
#include "platform/platform.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: %s <game folder> <maker source folder>\n", argv[0]);
        return 2;
    }
    // The database goes to <game folder>/db/wtt, and the source folder is only passed on to the
    // makers.
    MakerContext ctx;
    ctx.gameDir = argv[1];
    ctx.dbDir = ctx.gameDir + "/db/wtt";
    ctx.sourceDir = argv[2];
    // Creates "db" before "db/wtt" so that the second directory has its parent.
    makeDirectory((ctx.gameDir + "/db").c_str());
    makeDirectory(ctx.dbDir.c_str());
    makeDirectory((ctx.gameDir + "/misc").c_str());

    // The makers run in this fixed order and return nothing, so the program exits 0 even when one
    // of them fails.
    makeInfo(ctx);
    makeRecords(ctx);
    makePlaces(ctx);
    makeDuckworthLewis(ctx);
    makeNames(ctx);
    makePlayers(ctx);
    makeStaff(ctx);
    makeCountries(ctx);
    makeClubs(ctx);
    makeCompetitions(ctx);
    makeRankings(ctx);
    makeTours(ctx);
    makeBallByBall(ctx);
    makeNews(ctx);
    return 0;
}
