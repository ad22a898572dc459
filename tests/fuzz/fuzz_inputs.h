#pragma once
// What each libFuzzer target of this folder does with one input. The
// targets call these, and so does the headless test of the targets
// (tests/save/fuzz_inputs_test.cpp): each target's base input must load
// whole and each of its seeds must reach the reader it was made for, so a
// new check in a reader that stops a target short fails a test.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// --- The save reader ---

// The save of the small world (makeFuzzSmallWorld), cut at the start of
// every section: the head, then one section from each list the save holds at
// its top level.
struct FuzzSaveBase {
    std::vector<uint8_t> bytes;
    std::vector<size_t> starts;
};

// Fills the tables and g_cricket (which must be set) with the least world
// whose save can hold a match: one season, two international sides of
// kFuzzSidePlayers players each (players 0 to 10 the first side's, 11 to 21
// the second's, in their twenty-over squads), one ground (kFuzzGround) and
// the user's coach, who runs the first side, on the first day of the
// tournament. The state is reset first, and the random draws seeded.
constexpr int32_t kFuzzSidePlayers = 11;
constexpr int32_t kFuzzGround = 11;
void makeFuzzSmallWorld();

// The small world's save and its section starts. The player histories are
// read from g_playerHistoryFolder; the world is reset afterwards.
FuzzSaveBase buildFuzzSaveBase();

// The section an input that is not a whole save replaces: its first byte,
// counted from the head.
size_t fuzzSaveSection(const FuzzSaveBase& base, const uint8_t* data, size_t size);

// The base save with that section replaced by the rest of the input.
std::vector<uint8_t> spliceFuzzSaveSection(const FuzzSaveBase& base, const uint8_t* data, size_t size);

// --- The readers of the database tables, history files and records store ---

// The folder each of the following writes its input into, under the name of
// the file read: BASE and MIRROR point at it, and the readers choose BASE.
void prepareFuzzFile(const std::string& folder, const char* name, const uint8_t* data, size_t size);

// A table picked by an input's first byte, whether its reader read the
// rest of the input as that table (its file opened), how many records the
// table (or the tables it attaches to) holds afterwards, and how many of
// the file's records were lost (recordsLostFromTable).
struct FuzzTableRead {
    const char* name = "";
    bool read = false;
    size_t records = 0;
    int32_t lost = 0;
};

// The binary tables: the first byte picks the table, the rest is the file.
// The readers that attach their records to other tables (the rankings,
// rounds, round dates, placings and history) read over a few competitions
// and tournaments as the default world has them: leagues 1 to 10, the
// ranking tables 500, 501 and 509, and tournaments 505, 507 and 508; the
// field setups over the default world's 40 fielding positions.
FuzzTableRead readFuzzBinaryTable(const std::string& folder, const uint8_t* data, size_t size);
// How many tables the first byte picks from, and the file name of each.
size_t fuzzBinaryTableCount();
const char* fuzzBinaryTableName(size_t index);

// The text tables: the first byte picks the table, the rest is the file
// (rounds.csv read over the same competitions, pl_extra.csv over the two
// players its seed names).
FuzzTableRead readFuzzTextTable(const std::string& folder, const uint8_t* data, size_t size);

// The player history files: the first two bytes say how much of the rest
// is the index file, the remainder is the data file. The number of history
// records read for a few players.
size_t readFuzzHistoryFiles(const std::string& folder, const uint8_t* data, size_t size);

// The records store: an odd first byte reads the rest as its text file, an
// even one as its save image. Whether the store was read whole.
bool readFuzzRecordsStore(const std::string& folder, const uint8_t* data, size_t size);

// --- The readers of the records a save carries ---

// The first byte picks the record (its number, from 0 to 8, is
// kFuzzSaveImageKinds minus one at most), the rest is its image. Whether
// the reader read the record to the image's last byte.
constexpr int kFuzzSaveImageKinds = 9;
bool readFuzzSaveImage(const uint8_t* data, size_t size);

// --- The views file kept beside a save ---

// Reads the input as a views file into matches made from its own head (see
// match_views_fuzz.cpp), aborting when the reader breaks its promises.
// Whether the file was read.
bool readFuzzMatchViews(const uint8_t* data, size_t size);

// --- The options file ---

// Writes the input as "options/config12.ini" under the working folder and
// runs the start-up folder set-up, which reads it (options_input.cpp, built
// with the application's options).
void readFuzzOptions(const uint8_t* data, size_t size);
