// The fuzz targets' inputs, read here the way each target reads them (the
// code is the targets' own, tests/fuzz/fuzz_inputs.cpp): each target's base
// input loads whole, and each of its seeds reaches the reader it was made
// for. A new check in a reader that stops a target's inputs short of the
// parts it fuzzes fails here, not silently in the fuzzing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/application.h"
#include "app/options.h"
#include "app/start_up_globals.h"
#include "career/day_fixtures.h"
#include "career/day_simulation.h"
#include "competitions/competition.h"
#include "competitions/fixture.h"
#include "data/byte_io.h"
#include "data/competition_readers.h"
#include "data/default_world.h"
#include "data/helpers.h"
#include "data/loader.h"
#include "data/places.h"
#include "data/ranking_tables.h"
#include "data/staff_tables.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "fuzz/fuzz_inputs.h"
#include "played_world.h"
#include "kestrove_test_paths.h"
#include "match/match_day_globals.h"
#include "match/flow.h"
#include "platform/random.h"
#include "stats/milestone_commentary.h"
#include "people/playing_xi.h"
#include "people/clubs_table.h"
#include "world/news.h"
#include "data/staff_tables.h"
#include "data/places.h"
#include "match/duckworth_lewis.h"
#include "match/bowl_plan.h"
#include "match/match.h"
#include "match/aggression_lock.h"
#include "match/match_day.h"
#include "match/match_autoplay.h"
#include "people/country.h"
#include "people/history_files.h"
#include "people/player.h"
#include "people/staff.h"
#include "people/team.h"
#include "people/transfers.h"
#include "save/save_game.h"
#include "stats/player_rankings.h"
#include "stats/records_basin.h"
#include "world/cricket.h"

namespace {

// The seeds of a target, by file name.
std::map<std::string, std::vector<uint8_t>> seedsOf(const char* target)
{
    std::map<std::string, std::vector<uint8_t>> seeds;
    const std::string folder = std::string(KESTROVE_TEST_SOURCE_DIR) + "/fuzz/seeds/" + target;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(readWholeFile(entry.path().string(), bytes)) << entry.path();
        seeds[entry.path().filename().string()] = bytes;
    }
    return seeds;
}

// The names each part of the save holds in its refusals: the section an
// input's first byte picks (counted from the head, as the writer lays
// them out) and every name a refusal inside it may carry.
const std::vector<std::set<std::string>> kSaveSections = {
    {"game state", "match selection"},  // the head
    {"team sheets"},
    {"coaches", "player rankings"},  // the coaches, then the rankings' flags and dates
    {"player rankings"},
    {"player rankings"},
    {"player rankings"},
    {"clubs"},
    {"auctions"},
    {"players"},
    {"fixtures"},
    {"staff"},
    {"grounds"},
    {"signings"},
    {"seasons"},
    {"injuries"},
    {"competition events"},
    {"contract offers"},
    {"international sides"},
    {"competitions"},
    {"first spare list"},
    {"today's fixtures"},
    {"second spare list"},
    {"field setups"},
    {"field setups"},
    {"field setups"},
    {"fielding positions"},
    {"series"},
    {"three-country series"},
    {"weather regions"},
    {"bowling plans"},
    {"bowling plans"},
    {"bowling plans"},
    {"tours"},
    {"tour templates"},
    {"matches of the day"},
    {"finished matches"},
    {"tournaments"},
    {"news templates", "message selection", "options", "records"},
    {"player histories"},
    {"tour events"},
    {"player extras"},
    {"third spare list"},
    {"rating pairs"},
    {"rating pairs"},
    {"rating pairs"},
    {"international records", "team sheet cursor", "end of file"},
};

// The section a refusal names: "The save file is damaged or incomplete
// (players: birth date)" names "players".
std::string refusedSection(const std::string& error)
{
    const size_t open = error.find('(');
    const size_t colon = error.find(':', open);
    if (open == std::string::npos || colon == std::string::npos)
        return error;
    return error.substr(open + 1, colon - open - 1);
}

class FuzzInputsTest : public PlayedWorldTest {};

// The save reader's base, the save of its small world, loads whole, and so
// does every section of it put back in its place by the splice.
TEST_F(FuzzInputsTest, TheSaveReadersSmallWorldLoadsWholeSectionBySection)
{
    const FuzzSaveBase base = buildFuzzSaveBase();
    ASSERT_EQ(kSaveSections.size(), base.starts.size());
    ASSERT_TRUE(readSaveImage(base.bytes, false)) << g_saveLoadError;
    EXPECT_EQ(static_cast<size_t>(2 * kFuzzSidePlayers), db_players.size());
    EXPECT_EQ(2u, db_countries.size());
    EXPECT_EQ(1u, db_coaches.size());
    for (size_t k = 0; k < base.starts.size(); ++k) {
        SCOPED_TRACE("section " + std::to_string(k));
        const size_t end = k + 1 < base.starts.size() ? base.starts[k + 1] : base.bytes.size();
        std::vector<uint8_t> input = {static_cast<uint8_t>(k)};
        input.insert(input.end(), base.bytes.begin() + static_cast<long>(base.starts[k]),
                     base.bytes.begin() + static_cast<long>(end));
        EXPECT_EQ(k, fuzzSaveSection(base, input.data(), input.size()));
        const std::vector<uint8_t> spliced = spliceFuzzSaveSection(base, input.data(), input.size());
        EXPECT_EQ(base.bytes, spliced);
        EXPECT_TRUE(readSaveImage(spliced, false)) << g_saveLoadError;
    }
}

// What each seed of the save reader comes to, spliced into the small
// world's save: the seeds named here are refused, each with its refusal, in
// the part it replaces (the section seeds after the whole file is read, at
// the checks of the loaded world against the small world); every other
// seed loads whole. A new check in the reader that refuses a seed changes
// this.
const std::map<std::string, std::string> kRefusedSaveSeeds = {
    {"career_magic", "(game state: the file ends inside it)"},
    {"custom_magic", "(custom series: the file ends inside it)"},
    {"played_00", "(match selection: plan counts)"},
    {"section_00", "(match selection: plan counts)"},
    {"section_29", "(bowling plans: field setup)"},
    {"section_30", "(bowling plans: field setup)"},
    {"section_31", "(bowling plans: field setup)"},
    {"section_36", "(tournaments: knockout sides)"},
    {"tour_start_day_overflow", "(tours: start day)"},
};

// The records a seed of the save reader carries into the section it
// replaces: the items of the list the section starts with (its count, none
// for a count below 0), the game state of a whole head, and for the section
// of the news templates those with the global records stores that hold a
// record (a store that differs from an empty one of its kind).
size_t recordsCarried(size_t section, const std::vector<uint8_t>& seed)
{
    if (section == 0)
        return seed.size() >= 1 + kSaveStep4Offset ? 1 : 0;
    ByteReader in(seed.data() + 1, seed.size() - 1);
    const int32_t count = in.i32();
    if (!in.ok() || count <= 0)
        return 0;
    size_t records = static_cast<size_t>(count);
    if (section != 37)
        return records;
    // The templates (16 bytes and a 512-byte text each), the selection and
    // the options, then the stores.
    in.skip(static_cast<size_t>(count) * (16 + 512) + 8 + 7 + 4 + 1 + 12);
    for (CRecordsBasin* store : kGlobalStores) {
        ByteWriter empty;
        CRecordsBasin made;
        made.mi_kind = store->mi_kind;
        made.save(empty);
        const std::vector<uint8_t> image = empty.release();
        const size_t at = in.position();
        in.skip(kRecordsBasinBytes);
        if (in.ok() && !std::equal(image.begin() + 8, image.end(), seed.begin() + 1 + static_cast<long>(at) + 8))
            ++records;
    }
    return records;
}

// What a loaded match holds, for the lines the seed test writes out.
std::string matchLine(const CMatch& m)
{
    int32_t balls = 0, overs = 0, summaries = 0;
    for (const CInnings& innings : m.mc_innings) {
        balls += innings.mi_legalBalls;
        overs += static_cast<int32_t>(innings.mvo_overRecords.size());
        summaries += static_cast<int32_t>(innings.mvo_summaries.size());
    }
    char line[200];
    snprintf(line, sizeof line, "match %d, state %d, innings %d, %d legal balls, %d overs, %d ball and over records, %zu events",
             m.mi_id, m.mi_state, m.mi_curInnings + 1, balls, overs, summaries, m.mvo_events.size());
    return line;
}

// Each seed of the save reader, spliced into the small world's save, loads
// whole or is refused inside the section it replaces; the two seeds that
// are whole saves cut short are refused in their heads. The test writes out
// the records each seed carries and, for the matches, what the loaded ones
// hold; every section of the save has seeds that carry records.
TEST_F(FuzzInputsTest, EachSaveReaderSeedReachesItsOwnSection)
{
    const FuzzSaveBase base = buildFuzzSaveBase();
    ASSERT_EQ(kSaveSections.size(), base.starts.size());
    const auto seeds = seedsOf("save_reader");
    ASSERT_GE(seeds.size(), 40u);
    std::vector<size_t> carried(kSaveSections.size());
    for (const auto& [name, bytes] : seeds) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(bytes.empty());
        const auto refused = kRefusedSaveSeeds.find(name);
        if (name == "career_magic" || name == "custom_magic") {
            const bool custom = name == "custom_magic";
            EXPECT_FALSE(readSaveImage(bytes, custom));
            EXPECT_EQ(custom ? "custom series" : "game state", refusedSection(g_saveLoadError)) << g_saveLoadError;
            ASSERT_NE(kRefusedSaveSeeds.end(), refused);
            EXPECT_NE(std::string::npos, g_saveLoadError.find(refused->second)) << g_saveLoadError;
            continue;
        }
        const size_t section = fuzzSaveSection(base, bytes.data(), bytes.size());
        // A seed cut from a section keeps its number in its name.
        for (const std::string prefix : {"section_", "played_", "spare_"}) {
            if (name.rfind(prefix, 0) == 0) {
                EXPECT_EQ(name.substr(prefix.size()), (section < 10 ? "0" : "") + std::to_string(section));
            }
        }
        const size_t records = recordsCarried(section, bytes);
        carried[section] += records;
        const bool read = readSaveImage(spliceFuzzSaveSection(base, bytes.data(), bytes.size()), false);
        printf("save_reader seed %s: section %zu, %zu records, %s\n", name.c_str(), section, records,
               read ? "loads whole" : g_saveLoadError.c_str());
        if (read && (section == 34 || section == 35)) {
            for (const CMatch* m : section == 34 ? db_matches : db_archivedMatches)
                printf("  %s\n", matchLine(*m).c_str());
        }
        if (refused == kRefusedSaveSeeds.end()) {
            EXPECT_TRUE(read) << "section " << section << ": " << g_saveLoadError;
            continue;
        }
        EXPECT_FALSE(read);
        EXPECT_TRUE(kSaveSections[section].count(refusedSection(g_saveLoadError)))
            << "section " << section << ": " << g_saveLoadError;
        EXPECT_NE(std::string::npos, g_saveLoadError.find(refused->second)) << g_saveLoadError;
    }
    for (size_t section = 0; section < carried.size(); ++section)
        EXPECT_GT(carried[section], 0u) << "no seed carries a record of section " << section;
}

// The sections of the played world's save that the seeds of the save
// reader take from it, by number: every section whose list the played world
// fills (the head too) but for the lists that reach the base's through the
// sections of a real career's save (section_NN: auctions, grounds, seasons,
// injuries, competition events, competitions, field setups, fielding
// positions, weather regions, bowling plans, tours, tournaments, tour
// events, player extras).
const size_t kPlayedSections[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 12, 16, 17, 20, 26, 27, 34, 35, 37, 38, 42, 43, 44, 45};

// The three spare lists the game never fills, each with the size of its
// items: their seeds carry two items of zeros, as a file may.
const std::pair<size_t, size_t> kSpareLists[] = {{19, 236}, {21, 4}, {41, 20}};

// A section of a save as a seed of the save reader: its number, then its
// bytes.
std::vector<uint8_t> sectionSeed(const std::vector<uint8_t>& image, const std::vector<size_t>& starts, size_t k)
{
    const size_t end = k + 1 < starts.size() ? starts[k + 1] : image.size();
    std::vector<uint8_t> seed = {static_cast<uint8_t>(k)};
    seed.insert(seed.end(), image.begin() + static_cast<long>(starts[k]), image.begin() + static_cast<long>(end));
    return seed;
}

// The played world is what its seeds say: the match of the day stands
// inside the second innings with the user's side in the field, both team
// sheets full, a batsman's aggression unlocked and the plans moved for the
// fielding restrictions kept as the user's own, its overs, balls and events
// recorded; the first day's match is over and archived, its records in the
// global stores. Each section the seeds take, put in the base's place,
// loads whole (the head is refused for the plan counts its plans give,
// which the base has no plans for), and so does each spare list with two
// items. With KESTROVE_WRITE_FUZZ_PLAYED_SEEDS set to the save reader's
// seeds folder, the sections are written there as "played_NN" and the
// spare lists as "spare_NN".
TEST_F(FuzzInputsTest, TheSaveReadersPlayedSeedsComeFromRealPlayAndLoadInTheBase)
{
    PlayedWorld world;
    playWorld(m_folder, world);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(kSaveSections.size(), world.starts.size());
    ASSERT_EQ(1u, db_matches.size());
    const CMatch& m = *db_matches[0];
    EXPECT_EQ(1, m.mi_curInnings);
    EXPECT_EQ(m.mi_team1, m.mi_fieldingTeam);
    EXPECT_NE(kStateMatchOver, m.mi_state);
    const CInnings& innings = m.mc_innings[1];
    EXPECT_GT(innings.mi_legalBalls, 0);
    EXPECT_LT(innings.mi_legalBalls, 6 * innings.mi_overs);
    EXPECT_EQ(2, innings.countWicketsFallen());
    EXPECT_FALSE(innings.mvo_overRecords.empty());
    EXPECT_FALSE(innings.mvo_summaries.empty());
    EXPECT_FALSE(m.mvo_events.empty());
    int unlocked = 0, keptPlans = 0;
    for (const CMatchSide* side : {&m.mc_side1, &m.mc_side2}) {
        std::set<int32_t> players;
        for (const CMatchPlayer& entry : side->mc_players) {
            players.insert(entry.mi_player);
            unlocked += aggressionLocked(entry) ? 0 : 1;
            for (int32_t position = 0; position < 11; ++position)
                keptPlans += entry.ownBowlPlan(position) >= 0 ? 1 : 0;
        }
        EXPECT_EQ(11u, players.size());
        EXPECT_LT(*players.rbegin(), 2 * kFuzzSidePlayers);
    }
    EXPECT_EQ(1, unlocked);
    EXPECT_GT(keptPlans, 0);
    ASSERT_EQ(1u, db_archivedMatches.size());
    EXPECT_EQ(kStateMatchOver, db_archivedMatches[0]->mi_state);
    EXPECT_FALSE(g_playerRankings.list(2).empty());
    EXPECT_FALSE(db_intRecords.empty());

    const FuzzSaveBase base = buildFuzzSaveBase();
    for (size_t k : kPlayedSections) {
        SCOPED_TRACE("section " + std::to_string(k));
        const std::vector<uint8_t> seed = sectionSeed(world.image, world.starts, k);
        const bool read = readSaveImage(spliceFuzzSaveSection(base, seed.data(), seed.size()), false);
        if (k == 0) {
            EXPECT_FALSE(read);
            EXPECT_EQ("The save file is damaged or incomplete (match selection: plan counts)", g_saveLoadError);
        } else {
            EXPECT_TRUE(read) << g_saveLoadError;
        }
        if (const char* folder = getenv("KESTROVE_WRITE_FUZZ_PLAYED_SEEDS")) {
            char name[32];
            snprintf(name, sizeof name, "/played_%02zu", k);
            EXPECT_TRUE(writeWholeFile(folder + std::string(name), seed));
        }
    }
    for (const auto& [k, itemSize] : kSpareLists) {
        SCOPED_TRACE("spare list " + std::to_string(k));
        std::vector<uint8_t> seed = {static_cast<uint8_t>(k), 2, 0, 0, 0};
        seed.resize(seed.size() + 2 * itemSize);
        EXPECT_TRUE(readSaveImage(spliceFuzzSaveSection(base, seed.data(), seed.size()), false)) << g_saveLoadError;
        if (const char* folder = getenv("KESTROVE_WRITE_FUZZ_PLAYED_SEEDS")) {
            char name[32];
            snprintf(name, sizeof name, "/spare_%02zu", k);
            EXPECT_TRUE(writeWholeFile(folder + std::string(name), seed));
        }
    }
}

// Each seed of a table target is read whole by the reader of the table its
// first byte picks, and gives that table (or the tables it attaches to) its
// records.
TEST_F(FuzzInputsTest, EachTableSeedIsReadByItsTable)
{
    struct Seed {
        const char* target;
        const char* seed;
        const char* table;
        size_t records;
        int32_t lost = 0;
    };
    const Seed cases[] = {
        {"binary_tables", "countries.dcc", "countries.dcc", 37},
        {"binary_tables", "db010170.dbj", "db010170.dbj", 20},
        {"binary_tables", "db020803.dbj", "db020803.dbj", 9},
        {"binary_tables", "db070504.dbj", "db070504.dbj", 10},
        {"binary_tables", "db080106.dbj", "db080106.dbj", 40},
        {"binary_tables", "db090803.dbj", "db090803.dbj", 10},
        {"binary_tables", "db190804.dbj", "db190804.dbj", 36},
        {"binary_tables", "db200903.dbj", "db200903.dbj", 10},
        {"binary_tables", "db240782.dbj", "db240782.dbj", 2},
        {"binary_tables", "db281159.dbj", "db281159.dbj", 51},
        {"binary_tables", "db291299.dbj", "db291299.dbj", 36},
        {"binary_tables", "db310710.dbj", "db310710.dbj", 10},
        {"binary_tables", "db131184.dbj", "db131184.dbj", 3},
        {"binary_tables", "db311202.dbj", "db311202.dbj", 3},
        {"binary_tables", "db250601.dbj", "db250601.dbj", 43},
        {"binary_tables", "db200791.dbj", "db200791.dbj", 3},
        {"binary_tables", "db090358.dbj", "db090358.dbj", 1},
        {"binary_tables", "db141202.dbj", "db141202.dbj", 3},
        {"binary_tables", "db290103.dbj", "db290103.dbj", 12},
        {"binary_tables", "db170795.dbj", "db170795.dbj", 40},
        {"binary_tables", "db010105.dbj", "db010105.dbj", 15},
        {"text_tables", "bowlplans.csv", "bowlplans.csv", 4},
        {"text_tables", "competitions.csv", "competitions.csv", 4},
        // Four rows of the 300: the fifth is short.
        {"text_tables", "dl.dat", "dl.dat", 4, 1},
        {"text_tables", "dl_full.dat", "dl.dat", 300},
        {"text_tables", "grounds.csv", "grounds.csv", 4},
        {"text_tables", "intrecs.csv", "intrecs.csv", 4},
        {"text_tables", "pl_extra.csv", "pl_extra.csv", 4},
        {"text_tables", "players.cd9", "players.cd9", 4},
        {"text_tables", "rounds.csv", "rounds.csv", 4},
        {"text_tables", "seasons.csv", "seasons.csv", 4},
        {"text_tables", "staff.csv", "staff.csv", 4},
        {"text_tables", "teams.cd9", "teams.cd9", 4},
        {"text_tables", "tournaments.csv", "tournaments.csv", 3},
    };
    std::map<std::string, std::set<std::string>> tested;
    for (const Seed& c : cases) {
        SCOPED_TRACE(std::string(c.target) + "/" + c.seed);
        tested[c.target].insert(c.seed);
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(readWholeFile(std::string(KESTROVE_TEST_SOURCE_DIR) + "/fuzz/seeds/" + c.target + "/" + c.seed, bytes));
        const bool binary = std::string(c.target) == "binary_tables";
        const FuzzTableRead read = binary ? readFuzzBinaryTable(m_folder, bytes.data(), bytes.size())
                                          : readFuzzTextTable(m_folder, bytes.data(), bytes.size());
        EXPECT_STREQ(c.table, read.name);
        EXPECT_TRUE(read.read);
        EXPECT_EQ(c.records, read.records);
        EXPECT_EQ(c.lost, read.lost);
        closeTextTable();
        resetDatabase();
    }
    // A seed added to a target is added here too.
    for (const char* target : {"binary_tables", "text_tables"}) {
        std::set<std::string> names;
        for (const auto& [name, bytes] : seedsOf(target))
            names.insert(name);
        EXPECT_EQ(tested[target], names) << target;
    }
}

// The seeds of the binary tables the game writes (the clubs, grounds,
// staff, competitions, tournaments and rounds), made by their writers from
// a few records of the default world, and of those the database maker
// writes (the field setups, tours and tour events), its files of the
// default world: each is read whole by the table its first byte picks.
// With KESTROVE_WRITE_FUZZ_TABLE_SEEDS set to the seeds folder
// (tests/fuzz/seeds), they are written there as the binary tables' seeds.
TEST_F(FuzzInputsTest, TheBinaryTableSeedsOfTheirWritersAreReadWhole)
{
    ASSERT_TRUE(loadDefaultWorld(m_folder.c_str(), 3));
    // A few records of each table; the competitions keep the one the
    // binary table reads (508) and the league whose rounds are written.
    db_teams.resize(3);
    db_grounds.resize(3);
    db_staff.resize(3);
    std::erase_if(db_competitions, [](const CCompetition& c) { return c.mi_id != 1 && c.mi_id != 508; });
    ASSERT_EQ(2u, db_competitions.size());
    ASSERT_EQ(3u, db_tournaments.size());
    ASSERT_TRUE(Write_TeamsBinary());
    ASSERT_TRUE(Write_GroundsBinary());
    ASSERT_TRUE(writeBinaryTable("db200791.dbj", db_staff, writeStaffBinaryRecord));
    ASSERT_TRUE(Write_CompetitionsBinary());
    ASSERT_TRUE(Write_TournamentsBinary());
    ASSERT_TRUE(Write_RoundsBinary());

    struct Table {
        const char* name;
        std::string folder;  // where its writer put it
        size_t records;      // what the table reads of it
    };
    const Table tables[] = {
        {"db131184.dbj", m_folder, 3},   {"db311202.dbj", m_folder, 3},    {"db200791.dbj", m_folder, 3},
        {"db090358.dbj", m_folder, 1},   {"db141202.dbj", m_folder, 3},    {"db290103.dbj", m_folder, 12},
        {"db250601.dbj", "db/wtt", 43}, {"db170795.dbj", "db/wtt", 40}, {"db010105.dbj", "db/wtt", 15},
    };
    std::map<std::string, std::vector<uint8_t>> inputs;
    for (const Table& table : tables) {
        std::vector<uint8_t> file;
        ASSERT_TRUE(readWholeFile(table.folder + "/" + table.name, file)) << table.name;
        size_t pick = 0;
        while (pick < fuzzBinaryTableCount() && std::string(fuzzBinaryTableName(pick)) != table.name)
            ++pick;
        ASSERT_LT(pick, fuzzBinaryTableCount()) << table.name;
        std::vector<uint8_t> input = {static_cast<uint8_t>(pick)};
        input.insert(input.end(), file.begin(), file.end());
        inputs[table.name] = input;
    }
    resetDatabase();
    for (const Table& table : tables) {
        SCOPED_TRACE(table.name);
        const std::vector<uint8_t>& input = inputs[table.name];
        const FuzzTableRead read = readFuzzBinaryTable(m_folder, input.data(), input.size());
        EXPECT_STREQ(table.name, read.name);
        EXPECT_TRUE(read.read);
        EXPECT_EQ(table.records, read.records);
        EXPECT_EQ(0, read.lost);
        // Cut by a byte, its last record is lost.
        const FuzzTableRead cut = readFuzzBinaryTable(m_folder, input.data(), input.size() - 1);
        EXPECT_EQ(1, cut.lost);
        resetDatabase();
    }
    if (const char* folder = getenv("KESTROVE_WRITE_FUZZ_TABLE_SEEDS")) {
        for (const auto& [name, bytes] : inputs)
            EXPECT_TRUE(writeWholeFile(std::string(folder) + "/binary_tables/" + name, bytes)) << name;
    }
}

// The base inputs of the targets of the history files, the records store
// and the records a save carries: each made by its writer from the default
// world, and read whole by the target. With KESTROVE_WRITE_FUZZ_RECORD_SEEDS
// set to the seeds folder (tests/fuzz/seeds), they are written there as the
// targets' seeds.
TEST_F(FuzzInputsTest, TheRecordTargetsBaseInputsAreReadWhole)
{
    ASSERT_TRUE(loadDefaultWorld(m_folder.c_str(), 3));
    std::map<std::string, std::vector<uint8_t>> inputs;

    // Two seasons of the first player: the history files as a save's load
    // writes them, the index's length in two bytes ahead of both files.
    std::vector<CHistoryRecord> histories(2);
    for (size_t k = 0; k < histories.size(); ++k) {
        CHistoryRecord& record = histories[k];
        record = CHistoryRecord{};
        record.mi_player = 0;
        record.mi_teams[0] = db_countries.at(0).mi_id;
        record.mi_teams[1] = -1;
        record.mi_teams[2] = -1;
        record.mi_matches = 5 + static_cast<int32_t>(k);
        record.mi_innings = 8;
        record.mi_runs = 412;
        record.mi_highScore = 133;
        record.mi_ballsBowled = 120;
        record.mi_wickets = 3;
    }
    ASSERT_TRUE(Write_PlayerHistoriesFromSave(histories));
    std::vector<uint8_t> index, data;
    ASSERT_TRUE(readWholeFile(getPlayerHistoryIndexPath(), index));
    ASSERT_TRUE(readWholeFile(getPlayerHistoryDataPath(), data));
    ASSERT_LT(index.size(), 65536u);
    std::vector<uint8_t> history = {static_cast<uint8_t>(index.size() & 0xff), static_cast<uint8_t>(index.size() >> 8)};
    history.insert(history.end(), index.begin(), index.end());
    history.insert(history.end(), data.begin(), data.end());
    inputs["history_files/one_player"] = history;

    // The twenty-over records store of the world, as a save holds it.
    ByteWriter store;
    store.u8(0);
    db_t20Records.save(store);
    inputs["records_store/image"] = store.release();

    // One record of each kind the save carries, from the world where it
    // has one.
    CCoach coach;
    copyFieldText(coach.ms_firstName, "Ada");
    copyFieldText(coach.ms_surname, "Quill");
    CFixture fixture;
    fixture.mi_homeTeam = db_countries.at(0).mi_id;
    fixture.mi_awayTeam = db_countries.at(1).mi_id;
    fixture.mi_compo = 1;
    fixture.mi_number = 7;
    fixture.mo_date = g_cricket->mo_date;
    CTransfer transfer;
    transfer.mo_date = g_cricket->mo_date;
    transfer.mi_from = db_teams.at(0).mi_id;
    transfer.mi_to = db_teams.at(1).mi_id;
    transfer.mi_player = 0;
    ASSERT_FALSE(db_staff.empty());
    ASSERT_FALSE(db_compoEvents.empty());
    for (int kind = 0; kind < kFuzzSaveImageKinds; ++kind) {
        ByteWriter out;
        out.u8(static_cast<uint8_t>(kind));
        switch (kind) {
        case 0: writeCricket(out, *g_cricket); break;
        case 1: db_teams.at(0).write(out); break;
        case 2: db_countries.at(0).write(out); break;
        case 3: writePlayer(out, db_players.at(0)); break;
        case 4: db_staff.at(0).write(out); break;
        case 5: coach.write(out); break;
        case 6: writeFixture(out, fixture); break;
        case 7: writeTransfer(out, transfer); break;
        default: writeCompoEvent(out, db_compoEvents.at(0)); break;
        }
        inputs["save_images/record" + std::to_string(kind)] = out.release();
    }

    const auto readWhole = [this](const std::string& name, const std::vector<uint8_t>& bytes) {
        if (name.rfind("history_files/", 0) == 0)
            return readFuzzHistoryFiles(m_folder, bytes.data(), bytes.size()) == 2;
        if (name.rfind("records_store/", 0) == 0)
            return readFuzzRecordsStore(m_folder, bytes.data(), bytes.size());
        return readFuzzSaveImage(bytes.data(), bytes.size());
    };
    for (const auto& [name, bytes] : inputs) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(readWhole(name, bytes));
        // Each input cut by a byte is refused.
        const std::vector<uint8_t> cut(bytes.begin(), bytes.end() - 1);
        if (name.rfind("history_files/", 0) != 0) {
            EXPECT_FALSE(readWhole(name, cut));
        }
    }
    if (const char* folder = getenv("KESTROVE_WRITE_FUZZ_RECORD_SEEDS")) {
        for (const auto& [name, bytes] : inputs)
            EXPECT_TRUE(writeWholeFile(std::string(folder) + "/" + name, bytes)) << name;
    }
}

// The seeds of the history files, the records store, the records a save
// carries and the views file are each read whole by their readers.
TEST_F(FuzzInputsTest, EachRecordSeedIsReadWhole)
{
    // Two seasons of the first player.
    const auto history = seedsOf("history_files");
    ASSERT_EQ(1u, history.size());
    EXPECT_EQ(2u, readFuzzHistoryFiles(m_folder, history.at("one_player").data(), history.at("one_player").size()));

    const auto records = seedsOf("records_store");
    ASSERT_EQ(2u, records.size());
    for (const auto& [name, bytes] : records) {
        SCOPED_TRACE(name);
        EXPECT_EQ(name == "t2recs.csv" ? 1 : 0, bytes.at(0) & 1);
        EXPECT_TRUE(readFuzzRecordsStore(m_folder, bytes.data(), bytes.size()));
    }

    const auto images = seedsOf("save_images");
    ASSERT_EQ(static_cast<size_t>(kFuzzSaveImageKinds), images.size());
    for (int kind = 0; kind < kFuzzSaveImageKinds; ++kind) {
        const std::string name = "record" + std::to_string(kind);
        SCOPED_TRACE(name);
        const std::vector<uint8_t>& bytes = images.at(name);
        EXPECT_EQ(kind, bytes.at(0) % kFuzzSaveImageKinds);
        EXPECT_TRUE(readFuzzSaveImage(bytes.data(), bytes.size()));
    }

    const auto views = seedsOf("match_views");
    ASSERT_EQ(3u, views.size());
    for (const auto& [name, bytes] : views) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(readFuzzMatchViews(bytes.data(), bytes.size()));
    }
}

// The options seed is read to its last line: every value it holds replaces
// the one set before.
TEST_F(FuzzInputsTest, TheOptionsSeedIsReadToItsLastLine)
{
    const auto seeds = seedsOf("options");
    ASSERT_EQ(1u, seeds.size());
    const std::vector<uint8_t>& bytes = seeds.at("config12.ini");

    StartUpGlobals saved;
    char cwd[4096];
    ASSERT_NE(nullptr, getcwd(cwd, sizeof cwd));
    CWindow* const savedWindow = g_window;
    CApplication* const savedApplication = g_application;
    CWindow window;
    window.mb_hasWindowHandle = 0;  // no documents folder: the working folder's
    window.mb_windowed = 0;
    CApplication application;
    application.mb_skillsOutOf20 = 1;
    g_window = &window;
    g_application = &application;
    snprintf(g_optionsSkinName, sizeof g_optionsSkinName, "%s", "other");
    snprintf(g_shortFormatName, sizeof g_shortFormatName, "%s", "Other");
    g_playMode = 2055;

    ASSERT_EQ(0, chdir(m_folder.c_str()));
    readFuzzOptions(bytes.data(), bytes.size());
    EXPECT_EQ(0, chdir(cwd));
    g_window = savedWindow;
    g_application = savedApplication;

    EXPECT_STREQ("std", g_optionsSkinName);
    EXPECT_EQ(2052, g_playMode);
    EXPECT_STREQ("T20", g_shortFormatName);
    EXPECT_EQ(0, application.mb_skillsOutOf20);
    EXPECT_EQ(1, window.mb_windowed);
}

} // namespace
