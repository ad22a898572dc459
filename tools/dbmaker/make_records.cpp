#include <cstdio>
#include <string>

#include "maker.h"

// The nine initial records files. The default world starts with no records:
// every file holds the fifteen sections, each a heading line followed by its
// rows, every row an empty entry (value -1, texts "-").
namespace {

struct RecordsSection {
    const char* heading;
    int rows;
    const char* emptyRow;
};

const RecordsSection kSections[] = {
    {"Highest individual scores: runs,not out,player,match,ground,season", 20, "-1,0,-,-,-,-"},
    {"Highest partnership for each wicket: runs,unbroken,batsman,batsman,match,ground,season", 10, "-1,0,-,-,-,-,-"},
    {"Largest wins by an innings: margin,side,match,ground,season", 10, "-1,-,-,-,-"},
    {"Largest wins by runs: margin,side,match,ground,season", 10, "-1,-,-,-,-"},
    {"Narrowest wins by runs: margin,side,match,ground,season", 10, "-1,-,-,-,-"},
    {"Closest draws: runs short,side,match,ground,season", 10, "-1,-,-,-,-"},
    {"Highest innings totals: runs,wickets,flag,side,match,ground,season", 10, "-1,0,0,-,-,-,-"},
    {"Highest fourth innings totals to win: runs,wickets,side,match,ground,season", 10, "-1,0,-,-,-,-"},
    {"Highest match aggregates: runs,wickets,match,ground,season", 10, "-1,0,-,-,-"},
    {"Lowest completed innings totals: runs,side,match,ground,season", 10, "-1,-,-,-,-"},
    {"Lowest match aggregates: runs,wickets,match,ground,season", 10, "-1,0,-,-,-"},
    {"Fastest fifties: balls,player,match,ground,season", 10, "-1,-,-,-,-"},
    {"Fastest hundreds: balls,player,match,ground,season", 10, "-1,-,-,-,-"},
    {"Best bowling in an innings: wickets,runs,player,match,ground,season", 20, "-1,0,-,-,-,-"},
    {"Best bowling in a match: wickets,runs,player,match,ground,season", 20, "-1,0,-,-,-,-"},
};

const char* const kRecordsFiles[] = {
    "fcrecs.csv", "terecs.csv", "larecs.csv", "odrecs.csv", "t2recs.csv",
    "tirecs.csv", "cusser_te.csv", "cusser_od.csv", "cusser_20.csv",
};

} // namespace

void makeRecords(const MakerContext& ctx)
{
    for (const char* name : kRecordsFiles) {
        std::string path = ctx.dbDir + "/" + name;
        FILE* f = fopen(path.c_str(), "wb");
        if (!f) {
            fprintf(stderr, "cannot write %s\n", path.c_str());
            continue;
        }
        for (const RecordsSection& section : kSections) {
            fprintf(f, "%s\n", section.heading);
            for (int r = 0; r < section.rows; ++r)
                fprintf(f, "%s\n", section.emptyRow);
        }
        fclose(f);
    }
}
