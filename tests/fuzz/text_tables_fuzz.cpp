// Fuzzes the text table readers: the first byte picks the table, the rest
// is the file.

#include "fuzz_folder.h"

#include "data/competition_readers.h"
#include "data/countries_table.h"
#include "data/places.h"
#include "data/player_tables.h"
#include "data/ranking_tables.h"
#include "data/seasons.h"
#include "data/staff_tables.h"
#include "data/tables.h"
#include "match/bowl_plan.h"
#include "match/duckworth_lewis.h"
#include "people/clubs_table.h"

namespace {

struct TextTable {
    const char* name;
    bool (*read)();
};

const TextTable kTables[] = {
    {"players.cd9", Read_Players},   {"teams.cd9", Read_Teams},         {"grounds.csv", Read_Grounds},
    {"seasons.csv", Read_Seasons},   {"staff.csv", Read_Staff},         {"competitions.csv", Read_Competitions},
    {"tournaments.csv", Read_Tournaments}, {"rounds.csv", Read_Rounds}, {"intrecs.csv", Read_IntRecs},
    {"pl_extra.csv", Read_PlayerExtras},   {"bowlplans.csv", loadBowlPlans}, {"dl.dat", readDuckworthLewis},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const TextTable& table = kTables[data[0] % (sizeof kTables / sizeof kTables[0])];
    prepareFuzzTable(table.name, data + 1, size - 1);
    // Tables read one by one start empty, as after resetDatabase.
    db_seasons.clear();
    db_staff.clear();
    db_grounds.clear();
    table.read();
    closeTextTable();
    return 0;
}
