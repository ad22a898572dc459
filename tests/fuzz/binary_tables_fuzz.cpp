// Fuzzes the binary table readers: the first byte picks the table, the rest
// is the file.

#include "fuzz_folder.h"

#include "data/competition_readers.h"
#include "data/countries_table.h"
#include "data/places.h"
#include "data/player_tables.h"
#include "data/ranking_tables.h"
#include "data/staff_tables.h"
#include "data/tables.h"
#include "people/clubs_table.h"

namespace {

// Pairs a file name with the reader that loads that file.
struct BinaryTable {
    const char* name;
    bool (*read)();
};

// The first input byte selects an entry by position, so reordering these entries changes which
// reader each saved input exercises.
const BinaryTable kTables[] = {
    {"db240782.dbj", Read_PlayersBinary},      {"db131184.dbj", Read_TeamsBinary},
    {"countries.dcc", Read_CountriesBinary},   {"db311202.dbj", Read_GroundsBinary},
    {"db020803.dbj", Read_WeatherRegions},     {"db080106.dbj", Read_FieldingPositions},
    {"db250601.dbj", Read_FieldSetups},        {"db200791.dbj", Read_StaffBinary},
    {"db291299.dbj", Read_Injuries},           {"db090358.dbj", Read_CompetitionsBinary},
    {"db141202.dbj", Read_TournamentsBinary},  {"db090803.dbj", Read_GameFix},
    {"db070504.dbj", Read_TestRankings},       {"db200903.dbj", Read_ODIRankings},
    {"db310710.dbj", Read_T20Rankings},        {"db290103.dbj", Read_RoundsBinary},
    {"db281159.dbj", Read_TournamentRounds},   {"db010170.dbj", Read_CompoEvents},
    {"db190804.dbj", Read_CompetitionsHistory},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An empty input has no selector byte.
    if (size < 1)
        return 0;
    // With 19 entries, a first byte of 20 selects index 1, the teams reader.
    const BinaryTable& table = kTables[data[0] % (sizeof kTables / sizeof kTables[0])];
    // The remaining size - 1 bytes are placed under the chosen name before the reader runs. Its
    // result is ignored; only crashes count.
    prepareFuzzTable(table.name, data + 1, size - 1);
    table.read();
    return 0;
}
