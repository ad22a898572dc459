// Save games of a running career: the tours and series records, the
// match-id counter, the autosave of the 15th, and a career continued from a
// save ending in the same world as one continued from memory.
#include "kestrove_test_paths.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "world/cricket.h"
#include "data/default_world.h"
#include "career/day_fixtures.h"
#include "career/day_simulation.h"
#include "career/day_steps.h"
#include "world/shell_seam.h"
#include "career_runner.h"
#include "career_run_requests.h"
#include "competitions/competition.h"
#include "competitions/fixture.h"
#include "competitions/tour.h"
#include "competitions/tournament.h"
#include "data/byte_io.h"
#include "data/competition_readers.h"
#include "data/helpers.h"
#include "data/international.h"
#include "data/loader.h"
#include "data/places.h"
#include "data/player_tables.h"
#include "data/seasons.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "match/match.h"
#include "match/match_day_globals.h"
#include "people/clubs_table.h"
#include "people/country.h"
#include "people/history_files.h"
#include "people/player.h"
#include "people/staff.h"
#include "people/team.h"
#include "people/transfers.h"
#include "platform/log.h"
#include "platform/random.h"
#include "save/save_checks.h"
#include "save/save_game.h"
#include "save_career_fixture.h"
#include "save/save_records.h"
#include "stats/player_rankings.h"
#include "world/news.h"

namespace {

// True when nothing of a career is left: what a refused load must leave.
bool worldIsEmpty()
{
    return db_players.empty() && db_teams.empty() && db_countries.empty() && db_competitions.empty() &&
           db_fixtures.empty() && db_tournaments.empty() && db_tours.empty() && db_matches.empty() &&
           db_archivedMatches.empty() && db_coaches.empty() && db_newsTemplates.empty() && g_dayFixtureQueue.empty();
}

// The offset of every top-level section of a save image (the head first,
// then each list the save holds at its top level), from the writer's count
// marks.
std::vector<size_t> sectionStarts(const std::vector<CCountMark>& marks)
{
    std::vector<size_t> starts{0};
    for (const CCountMark& mark : marks) {
        if (std::string(mark.ms_file).find("save/save_game.cpp") != std::string::npos)
            starts.push_back(mark.mi_offset);
    }
    return starts;
}

int32_t wordAt(const std::vector<uint8_t>& bytes, size_t offset)
{
    ByteReader in(bytes.data() + offset, 4);
    return in.i32();
}

void putWord(std::vector<uint8_t>& bytes, size_t offset, int32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

// Line `line` (from 1) of a source file, or "" when it cannot be read.
std::string sourceLine(const std::string& path, uint32_t line)
{
    std::ifstream file(path);
    std::string text;
    for (uint32_t k = 0; k < line && std::getline(file, text); ++k) {
    }
    return file ? text : std::string();
}

// The writer's mark of the count written by a line of src/<file> that holds
// word, or null.
const CCountMark* countMark(const std::vector<CCountMark>& marks, const std::string& file, const std::string& word)
{
    const std::string source = std::string(KESTROVE_TEST_SOURCE_DIR) + "/../src/" + file;
    for (const CCountMark& mark : marks) {
        const std::string written = mark.ms_file;
        if (written.size() < file.size() || written.compare(written.size() - file.size(), std::string::npos, file) != 0)
            continue;
        if (sourceLine(source, mark.mi_line).find(word) != std::string::npos)
            return &mark;
    }
    return nullptr;
}

using SaveCareerTest = SaveCareerFixture;

// Records the day loop's screen requests, as the headless default does.
class RecordingSeam : public ShellSeam {};

CSeries makeSeries(int32_t id, int32_t format, int32_t side1, int32_t side2, int32_t table)
{
    CSeries s;
    s.mi_format = format;
    s.mi_id = id;
    s.mi_season = 375;
    s.mi_state = kSeriesRunning;
    s.mi_side1 = side1;
    s.mi_side2 = side2;
    s.mi_tourId = table == 0 ? 3 : 0;
    s.mi_matches = 3;
    s.mi_played = 2;
    s.mi_wins1 = 1;
    s.mi_wins2 = 1;
    s.mi_draws = 0;
    s.mi_ties = 0;
    s.mi_ratedMatches1 = 2;
    s.mi_ratingPoints1 = 97;
    s.mi_ratedMatches2 = 2;
    s.mi_ratingPoints2 = 103;
    s.mi_triSeriesId = table;
    s.mo_startDate.mi_day = 4;
    s.mo_startDate.mi_month = 10;
    s.mo_startDate.mi_year = 2012;
    s.mo_endDate.mi_day = 19;
    s.mo_endDate.mi_month = 10;
    s.mo_endDate.mi_year = 2012;
    s.mo_endDate.mi_hour = 11;
    return s;
}

TEST_F(SaveCareerTest, ToursSeriesAndAThreeCountryTableSurviveSaveAndLoad)
{
    buildCareer(7);
    ASSERT_FALSE(db_tours.empty());
    // A started bilateral tour, a three-country series with its table and
    // pairings, and loaded tour events of every kind the reader treats.
    CTour& tour = db_tours[0];
    tour.mi_state = kTourStarted;
    tour.mb_started = 1;
    tour.mi_third = 7;
    tour.mi_seriesId = 600;
    tour.mi_tableId = 602;
    tour.mi_triSetting1 = 2;
    tour.mi_triSetting2 = 3;
    tour.mi_hostStartRank = 4;
    tour.mi_visitorStartRank = 6;
    tour.mi_hostEndRank = 3;
    tour.mi_visitorEndRank = 7;
    tour.mi_hostRangeState = 1;
    tour.mi_visitorRangeState = 2;
    tour.mi_hostMinMatches = 2;
    tour.mi_visitorMinMatches = 3;
    tour.mi_hostMaxMatches = 5;
    tour.mi_visitorMaxMatches = 6;
    CTourEvent odi;
    odi.mi_code = TOUR_EVENT_ODI;
    odi.mi_day = 9;
    odi.mi_arg2 = 12;
    tour.mvo_itinerary.push_back(odi);
    tour.countMatches();
    tour.mi_host = 2;
    tour.mi_visitor = 5;
    const CTour before = tour;
    // The tour programme's templates go through the same writer.
    ASSERT_FALSE(db_tourTemplates.empty());
    db_tourTemplates[0].mi_host = 3;
    db_tourTemplates[0].mi_visitor = 8;

    db_series.clear();
    db_series.push_back(makeSeries(600, 1, 2, 5, 0));
    for (auto [a, b] : {std::pair{2, 5}, std::pair{7, 5}, std::pair{2, 7}})
        db_series.push_back(makeSeries(602, 3, a, b, 602));
    CTriSeries table;
    table.mi_id = 602;
    table.mi_tourId = 1;
    table.mi_season = 375;
    table.mvi_sides = {2, 5, 7};
    table.mi_host = 2;
    table.mi_winPoints = 5;
    table.mi_tiePoints = 3;
    table.mi_lossPoints = 1;
    table.mi_noResultPoints = 3;
    table.mi_setting1 = 2;
    table.mi_finalsLeft = 3;
    table.mo_startDate.mi_day = 2;
    table.mo_startDate.mi_month = 10;
    table.mo_startDate.mi_year = 2012;
    table.mi_finalWins1 = 1;
    table.mvi_finalists = {2, 7};
    // Entries of the spare list the table does not use: the reader steps
    // over each whole one to the league table behind them.
    table.mvo_spare = {41, 42};
    for (int32_t side : table.mvi_sides) {
        table.mvo_table.emplace_back(side, 602);
        table.mvo_table.back().mi_won = side;
    }
    db_triSeries = {table};

    db_tourEvents.clear();
    for (int32_t code : {0, 1, 2, 3, 7, 13, 20}) {
        CTourEvent e;
        e.mi_slot = 9;
        e.mi_code = code;
        e.mi_day = 5;
        e.mb_flag = 1;
        db_tourEvents.push_back(e);
    }

    const std::vector<uint8_t> first = saved("Tours.scc");
    freshProgram();
    ASSERT_TRUE(readSaveGame("Tours.scc", false)) << g_saveLoadError;

    ASSERT_EQ(4u, db_series.size());
    EXPECT_EQ(97, db_series[1].mi_ratingPoints1);
    EXPECT_EQ(602, db_series[3].mi_triSeriesId);
    EXPECT_EQ(19, db_series[0].mo_endDate.mi_day);
    ASSERT_EQ(1u, db_triSeries.size());
    EXPECT_EQ((std::vector<int32_t>{2, 7}), db_triSeries[0].mvi_finalists);
    EXPECT_EQ((std::vector<int32_t>{41, 42}), db_triSeries[0].mvo_spare);
    ASSERT_EQ(3u, db_triSeries[0].mvo_table.size());
    EXPECT_EQ(7, db_triSeries[0].mvo_table[2].mi_won);
    EXPECT_EQ(3, db_triSeries[0].mi_finalsLeft);
    const CTour& after = db_tours[0];
    // Who tours whom: the host and the visitor each come back in their place.
    EXPECT_EQ(2, after.mi_host);
    EXPECT_EQ(5, after.mi_visitor);
    EXPECT_EQ(7, after.mi_third);
    ASSERT_FALSE(db_tourTemplates.empty());
    EXPECT_EQ(3, db_tourTemplates[0].mi_host);
    EXPECT_EQ(8, db_tourTemplates[0].mi_visitor);
    EXPECT_EQ(before.mi_tableId, after.mi_tableId);
    EXPECT_EQ(before.mi_visitorMaxMatches, after.mi_visitorMaxMatches);
    EXPECT_EQ(before.mi_hostEndRank, after.mi_hostEndRank);
    EXPECT_EQ(1, after.mb_started);
    ASSERT_EQ(before.mvo_itinerary.size(), after.mvo_itinerary.size());
    EXPECT_EQ(12, after.mvo_itinerary.back().mi_arg2);
    // The match counts are recounted from the itinerary.
    EXPECT_EQ(before.mi_odiCount, after.mi_odiCount);
    EXPECT_GE(after.mi_odiCount, 1);
    // Codes 0, 2, 3 and 13 are dropped; a party-named event starts on day 0.
    ASSERT_EQ(3u, db_tourEvents.size());
    EXPECT_EQ(TOUR_EVENT_PARTY_NAMED, db_tourEvents[0].mi_code);
    EXPECT_EQ(0, db_tourEvents[0].mi_day);
    EXPECT_EQ(5, db_tourEvents[1].mi_day);
    EXPECT_EQ(0, db_tourEvents[1].mb_flag);
    EXPECT_EQ(20, db_tourEvents[2].mi_code);

    // With the dropped events gone the world saves the same way again.
    const std::vector<uint8_t> second = saved("Tours2.scc");
    freshProgram();
    ASSERT_TRUE(readSaveGame("Tours2.scc", false)) << g_saveLoadError;
    EXPECT_EQ(second, saved("Tours3.scc"));
    EXPECT_EQ(first.size() - 4 * 20, second.size());
}

TEST_F(SaveCareerTest, TheMatchIdCounterGoesOnAfterALoad)
{
    buildCareer(5);
    runOctoberCareer(2000, 4);
    ASSERT_FALSE(db_archivedMatches.empty());
    const int32_t next = g_nextMatchId;
    // A fixture names a match above every match still held (its match was
    // released with the archive).
    db_fixtures.front().mi_matchId = next + 40;
    saved("Ids.scc");
    freshProgram();
    ASSERT_TRUE(readSaveGame("Ids.scc", false)) << g_saveLoadError;
    EXPECT_EQ(next + 41, g_nextMatchId);
    EXPECT_EQ(next + 41, takeNextMatchId());

    // Without the fixture the counter follows the highest match held.
    db_fixtures.front().mi_matchId = 0;
    int32_t highest = 0;
    for (const CMatch* m : db_archivedMatches)
        highest = std::max(highest, m->mi_id);
    for (const CMatch* m : db_matches)
        highest = std::max(highest, m->mi_id);
    for (const CFixture& f : db_fixtures)
        highest = std::max(highest, f.mi_matchId);
    deriveNextMatchId();
    EXPECT_EQ(highest + 1, g_nextMatchId);
    EXPECT_EQ(next, g_nextMatchId);
}

// The two match lists own their matches: a load over a running career, a
// refused load (cut anywhere, inside the matches too), a new game and a world
// reset each free every match they drop, and no match lives outside them.
TEST_F(SaveCareerTest, TheMatchListsFreeEveryMatchTheyDrop)
{
    const int32_t before = CMatch::liveCount();
    const auto held = [before] {
        return before + static_cast<int32_t>(db_matches.size() + db_archivedMatches.size());
    };
    buildCareer(8);
    runOctoberCareer(2000, 3);
    ASSERT_FALSE(db_archivedMatches.empty());
    EXPECT_EQ(held(), CMatch::liveCount());
    const std::vector<uint8_t> image = saved("Owned.scc");

    runOctoberCareer(2000, 3);
    const size_t later = db_archivedMatches.size();
    ASSERT_TRUE(readSaveGame("Owned.scc", false)) << g_saveLoadError;
    EXPECT_LT(db_archivedMatches.size(), later);
    EXPECT_EQ(held(), CMatch::liveCount());

    for (size_t cut = image.size() / 16; cut < image.size(); cut += image.size() / 16) {
        SCOPED_TRACE(cut);
        EXPECT_FALSE(readSaveImage(std::vector<uint8_t>(image.begin(), image.begin() + static_cast<long>(cut)), false));
        EXPECT_EQ(before, CMatch::liveCount());
        ASSERT_TRUE(readSaveImage(image, false)) << g_saveLoadError;
        EXPECT_EQ(held(), CMatch::liveCount());
    }

    resetGameState();
    EXPECT_TRUE(db_matches.empty() && db_archivedMatches.empty());
    EXPECT_EQ(before, CMatch::liveCount());

    buildCareer(8);
    runOctoberCareer(2000, 3);
    ASSERT_GT(held(), before);
    resetDatabase();
    EXPECT_TRUE(db_matches.empty() && db_archivedMatches.empty());
    EXPECT_EQ(before, CMatch::liveCount());
}

// An autosave that cannot be written is told to the player: the day that
// fails it asks for a pop-up before it opens the news screen.
TEST_F(SaveCareerTest, AFailedAutosaveIsToldBeforeTheNewsScreenOpens)
{
    buildCareer(3);
    m_game.mb_autosave = 1;
    const std::string path = g_saveFolder + "/Autosave.scc";
    std::filesystem::create_directory(path + ".tmp");
    runOctoberCareer(2000, 13);
    for (const ShellRequest& r : lastCareerRunRequests())
        EXPECT_NE(ShellRequest::Popup, r.kind) << r.text;
    // The 14th ends on the 15th: the autosave fails.
    runOctoberCareer(2000, 2);
    ASSERT_GE(m_game.mo_date.mi_day, 15);
    const std::vector<ShellRequest> requests = lastCareerRunRequests();
    EXPECT_FALSE(std::filesystem::exists(path));
    size_t told = requests.size();
    for (size_t k = 0; k < requests.size(); ++k)
        if (requests[k].kind == ShellRequest::Popup &&
            requests[k].text == "The monthly autosave (Autosave.scc) could not be written.") {
            EXPECT_EQ(told, requests.size()) << "told twice";
            EXPECT_EQ(201, requests[k].value);  // an OK pop-up
            told = k;
        }
    ASSERT_LT(told, requests.size());
    // The day then ends on the news screen, where the pop-up shows.
    ASSERT_LT(told + 1, requests.size());
    EXPECT_EQ(ShellRequest::Screen, requests[told + 1].kind);
    EXPECT_EQ(kScreenNews, requests[told + 1].value);
    std::filesystem::remove_all(path + ".tmp");
}

TEST_F(SaveCareerTest, TheAutosaveIsWrittenOnTheFifteenthAndAFailureKeepsThePreviousFile)
{
    buildCareer(3);
    m_game.mb_autosave = 1;
    const std::string path = g_saveFolder + "/Autosave.scc";
    // The career starts on the 1st: after 13 days no autosave yet.
    runOctoberCareer(2000, 13);
    EXPECT_FALSE(std::filesystem::exists(path));
    runOctoberCareer(2000, 2);
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(0, g_autosaveRequested);
    std::vector<uint8_t> autosave;
    ASSERT_TRUE(readWholeFile(path, autosave));
    CSaveHeader header = readSaveHeaderBytes(autosave.data(), autosave.size());
    EXPECT_EQ(1, header.mi_kind);
    EXPECT_EQ(15, header.mi_day);

    // A month later the write fails: the 15 October file stays.
    std::filesystem::create_directory(path + ".tmp");
    runOctoberCareer(2000, 31);
    std::vector<uint8_t> after;
    ASSERT_TRUE(readWholeFile(path, after));
    EXPECT_EQ(autosave, after);
    EXPECT_EQ(0, g_autosaveRequested);

    // The writer's answer: true when nothing was asked, false for a write
    // that failed, true once it is written; each answer clears the request.
    EXPECT_TRUE(writeRequestedAutosave());
    g_autosaveRequested = 1;
    EXPECT_FALSE(writeRequestedAutosave());
    EXPECT_EQ(0, g_autosaveRequested);
    std::filesystem::remove_all(path + ".tmp");
    g_autosaveRequested = 1;
    EXPECT_TRUE(writeRequestedAutosave());
    EXPECT_EQ(0, g_autosaveRequested);
    ASSERT_TRUE(readWholeFile(path, after));
    EXPECT_NE(autosave, after);
}

// A career saved on a day and continued for ten days from memory and from
// the loaded save, each reseeded alike, ends in the same world, byte for
// byte: the save holds the whole world.
TEST_F(SaveCareerTest, ACareerContinuedFromItsSaveEndsInTheSameWorld)
{
    buildCareer(9);
    runOctoberCareer(2000, 6);
    saved("Day.scc");

    seedRandom(1234);
    runOctoberCareer(2000, 10);
    const std::vector<uint8_t> fromMemory = saved("FromMemory.scc");

    freshProgram();
    ASSERT_TRUE(readSaveGame("Day.scc", false)) << g_saveLoadError;
    seedRandom(1234);
    runOctoberCareer(2000, 10);
    const std::vector<uint8_t> fromSave = saved("FromSave.scc");

    EXPECT_EQ(fromMemory.size(), fromSave.size());
    size_t diff = 0;
    while (diff < fromMemory.size() && diff < fromSave.size() && fromMemory[diff] == fromSave[diff])
        ++diff;
    EXPECT_EQ(fromMemory.size(), diff) << "first difference at byte " << diff;
    if (getenv("KESTROVE_KEEP_SAVES")) {
        writeWholeFile("/tmp/from_memory.scc", fromMemory);
        writeWholeFile("/tmp/from_save.scc", fromSave);
    }
}

// A real career's save with each list count the writer wrote one higher and
// one lower: every load is refused with a message and leaves an empty game.
// Every count at a line of the writer that writes a few is changed; of a
// line that writes many (a coach's messages, a side's squads), the first,
// the middle and the last. A history count of -1 (no history) read as 0 is
// the same empty list and is not a damage.
TEST_F(SaveCareerTest, EveryListCountOneOffIsRefusedAndLeavesAnEmptyGame)
{
    buildCareer(4);
    runOctoberCareer(2000, 1);
    std::vector<CCountMark> marks;
    const std::vector<uint8_t> image = buildSaveImage(&marks);
    ASSERT_TRUE(readSaveImage(image, false)) << g_saveLoadError;

    std::map<std::string, std::vector<size_t>> bySite;
    for (const CCountMark& mark : marks)
        bySite[std::string(mark.ms_file) + ":" + std::to_string(mark.mi_line)].push_back(mark.mi_offset);
    ASSERT_GT(bySite.size(), 40u);
    // One copy of the save is damaged and mended again around each load (a
    // save is megabytes, a copy of it per load most of the test's time).
    std::vector<uint8_t> damaged = image;
    int loads = 0;
    for (const auto& [site, offsets] : bySite) {
        std::vector<size_t> picked = offsets;
        if (picked.size() > 6)
            picked = {offsets.front(), offsets[offsets.size() / 2], offsets.back()};
        for (size_t offset : picked) {
            const int32_t count = wordAt(image, offset);
            for (int32_t delta : {1, -1}) {
                if (count == -1 && delta == 1)
                    continue;
                SCOPED_TRACE(site + " at " + std::to_string(offset) + ": " + std::to_string(count) + " by " +
                             std::to_string(delta));
                ++loads;
                putWord(damaged, offset, count + delta);
                EXPECT_FALSE(readSaveImage(damaged, false));
                putWord(damaged, offset, count);
                EXPECT_NE("", g_saveLoadError);
                EXPECT_TRUE(worldIsEmpty());
            }
        }
    }
    EXPECT_GT(loads, 100);

    // The seeds of the save reader's fuzz target: each top-level section of
    // this save, behind its number.
    if (const char* folder = getenv("KESTROVE_WRITE_FUZZ_SEEDS")) {
        const std::vector<size_t> starts = sectionStarts(marks);
        for (size_t k = 0; k < starts.size(); ++k) {
            const size_t end = k + 1 < starts.size() ? starts[k + 1] : image.size();
            if (end - starts[k] >= 65535)
                continue;
            std::vector<uint8_t> seed(1 + end - starts[k]);
            seed[0] = static_cast<uint8_t>(k);
            memcpy(seed.data() + 1, image.data() + starts[k], end - starts[k]);
            char name[32];
            snprintf(name, sizeof name, "/section_%02zu", k);
            writeWholeFile(folder + std::string(name), seed);
        }
    }
}

// A damaged count in a real career's save (one beyond the bytes left, below
// zero, or at the top of the range) is refused where it stands: the refusal
// names the count and the section it lies in, not a later section read from
// the wrong place.
TEST_F(SaveCareerTest, ADamagedCountIsRefusedUnderItsOwnName)
{
    buildCareer(4);
    runOctoberCareer(2000, 1);
    std::vector<CCountMark> marks;
    const std::vector<uint8_t> image = buildSaveImage(&marks);
    ASSERT_TRUE(readSaveImage(image, false)) << g_saveLoadError;

    // Each count by the line that wrote it: its file and a word of that line.
    struct Case {
        const char* file;
        const char* word;
        int32_t value;
        const char* named;
    };
    const Case cases[] = {
        {"save/save_game.cpp", "db_players,", INT32_MAX, "(players: count)"},
        {"save/save_game.cpp", "db_fixtures,", -2, "(fixtures: count)"},
        {"save/save_game.cpp", "histories.empty()", -2, "(player histories: count)"},
        {"save/save_game.cpp", "matches.size()", 1 << 24, "(matches of the day: count)"},
        {"save/save_game.cpp", "db_playerExtras", 1 << 24, "(player extras: count)"},
        {"people/team.cpp", "mc_jobs", 1 << 24, "(clubs: jobs count)"},
        {"people/staff.cpp", "mc_messages", 1 << 24, "(coaches: messages count)"},
        {"people/country.cpp", "mi_centralContracts", -1, "(international sides: contracts count)"},
        {"save/save_records.cpp", "mvo_monthly", -1, "(weather regions: months count)"},
        {"save/save_records.cpp", "t.mvo_entrants", 1 << 24, "(tournaments: entrants count)"},
    };
    std::vector<uint8_t> damaged = image;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.word);
        const CCountMark* found = countMark(marks, c.file, c.word);
        ASSERT_NE(nullptr, found);
        putWord(damaged, found->mi_offset, c.value);
        const bool read = readSaveImage(damaged, false);
        putWord(damaged, found->mi_offset, wordAt(image, found->mi_offset));
        EXPECT_FALSE(read);
        EXPECT_NE(std::string::npos, g_saveLoadError.find(c.named)) << g_saveLoadError;
        EXPECT_TRUE(worldIsEmpty());
    }
}

// A top-level list count one off in a real career's save file moves every
// read after it, and the read fails in a later section: the refusal names
// the section whose count is off, the trials that find it leave an empty
// game, and the save as written still loads after them.
TEST_F(SaveCareerTest, AListCountOneOffIsRefusedUnderItsOwnSection)
{
    buildCareer(4);
    runOctoberCareer(2000, 10);
    std::vector<CCountMark> marks;
    const std::vector<uint8_t> image = buildSaveImage(&marks);
    ASSERT_TRUE(readSaveImage(image, false)) << g_saveLoadError;

    // Each count by a word of the writer's line that wrote it.
    struct Case {
        const char* word;
        int32_t delta;
        const char* named;
    };
    const Case cases[] = {
        {"g_dayFixtureQueue", 1, "(team sheets: count)"},
        {"g_dayFixtureQueue", -1, "(team sheets: count)"},
        {"db_fixtures", 1, "(fixtures: count)"},
        // Lists of records read without a check of their own: the read
        // fails many sections on.
        {"db_teams, [", 1, "(clubs: count)"},
        {"db_players,", 1, "(players: count)"},
        {"db_grounds,", 1, "(grounds: count)"},
        {"db_grounds,", -1, "(grounds: count)"},
        {"db_seasons", -1, "(seasons: count)"},
        {"db_tournaments", 1, "(tournaments: count)"},
        {"db_intRecords", 1, "(international records: count)"},
    };
    std::vector<uint8_t> damaged = image;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " by " + std::to_string(c.delta));
        const CCountMark* found = countMark(marks, "save/save_game.cpp", c.word);
        ASSERT_NE(nullptr, found);
        const int32_t count = wordAt(image, found->mi_offset);
        ASSERT_GE(count + c.delta, 0);
        putWord(damaged, found->mi_offset, count + c.delta);
        ASSERT_TRUE(writeWholeFile(g_saveFolder + "/Damaged.scc", damaged));
        putWord(damaged, found->mi_offset, count);
        EXPECT_FALSE(readSaveGame("Damaged.scc", false));
        EXPECT_NE(std::string::npos, g_saveLoadError.find(c.named)) << g_saveLoadError;
        EXPECT_TRUE(worldIsEmpty());
    }
    ASSERT_TRUE(writeWholeFile(g_saveFolder + "/Whole.scc", image));
    ASSERT_TRUE(readSaveGame("Whole.scc", false)) << g_saveLoadError;
    std::vector<CCountMark> again;
    EXPECT_EQ(image, buildSaveImage(&again));
}

// Bytes of a real career's save changed at random, a few in every section:
// each load is refused cleanly (an empty game) or gives a world that passes
// the checks and plays on.
TEST_F(SaveCareerTest, ChangedBytesAreRefusedOrLoadAWorldThatPlays)
{
    buildCareer(6);
    runOctoberCareer(2000, 1);
    std::vector<CCountMark> marks;
    const std::vector<uint8_t> image = buildSaveImage(&marks);
    const std::vector<size_t> starts = sectionStarts(marks);
    ASSERT_GT(starts.size(), 40u);

    // One copy of the save, each byte changed put back after its load.
    std::vector<uint8_t> damaged = image;
    seedRandom(52);
    int refused = 0;
    int loaded = 0;
    for (size_t k = 0; k < starts.size(); ++k) {
        // The head's magic is left alone: a file of another kind is no
        // save at all.
        const size_t from = k == 0 ? kSaveMagicSize : starts[k];
        const size_t end = k + 1 < starts.size() ? starts[k + 1] : image.size();
        bool played = false;
        for (int trial = 0; trial < 6; ++trial) {
            const size_t at = from + static_cast<size_t>(randomDraw(1 << 30)) % (end - from);
            damaged[at] = static_cast<uint8_t>(damaged[at] ^ (1 + randomDraw(255)));
            SCOPED_TRACE("section " + std::to_string(k) + ", byte " + std::to_string(at));
            const bool read = readSaveImage(damaged, false);
            damaged[at] = image[at];
            if (!read) {
                ++refused;
                EXPECT_NE("", g_saveLoadError);
                EXPECT_TRUE(worldIsEmpty());
                continue;
            }
            ++loaded;
            EXPECT_EQ("", checkLoadedWorld());
            // One day played on from the first world of each section that loads.
            if (!played) {
                played = true;
                const int32_t days = m_game.mi_daysSimulated;
                runOctoberCareer(2000, 1);
                EXPECT_LE(days, m_game.mi_daysSimulated);
            }
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(loaded, 0);
}

// Each value of the game state in a real career's save set to one below and
// one above what was saved, to 0, to -1 and to the top of the range: the load
// refuses it, naming the field, or the career plays on for a day from it.
TEST_F(SaveCareerTest, EveryGameStateValueOutOfItsRangeIsRefusedOrPlaysOn)
{
    buildCareer(4);
    runOctoberCareer(2000, 1);
    const std::vector<uint8_t> image = buildSaveImage();
    // The game state's words (offset in its image, the field a refusal
    // names) and its single bytes; the options a later section of the save
    // holds again are read from there.
    struct Value {
        size_t offset;
        bool word;
        const char* field;
        const char* alsoField = nullptr;  // a season's year is checked against it
    };
    const Value values[] = {
        {0, true, "game mode"},       {8, true, "host"},          {16, true, "second"},
        {20, true, "minute"},         {24, true, "hour"},         {28, true, "lost seconds"},
        {32, true, "day"},            {36, true, "month"},        {40, true, "year"},
        {44, true, "season", "year"}, {48, true, "day of the season"},
        {52, false, "options"},       {56, true, "stamp"},        {60, true, "stamp"},
        {64, true, "stamp"},          {68, false, "options"},     {72, true, "days simulated"},
        {76, true, "transfer rule"},  {80, true, "user side"},    {88, true, "user coach"},
        {92, true, "weather month"},  {96, true, "pending message"}, {100, true, "next step"},
        {104, false, "options"},      {105, false, "options"},    {106, false, "options"},
        {107, false, "options"},      {108, false, "options"},    {109, false, "options"},
        {110, false, "options"},      {111, false, "options"},    {112, false, "options"},
        {113, false, "options"},      {116, true, "options"},     {120, false, "options"},
        {124, true, "options"},       {128, true, "options"},
    };
    std::vector<uint8_t> damaged = image;
    int refused = 0;
    int played = 0;
    for (const Value& value : values) {
        const size_t at = kSaveMagicSize + value.offset;
        const int32_t old = value.word ? wordAt(image, at) : image[at];
        for (int32_t changed : {old - 1, old + 1, 0, -1, INT32_MAX}) {
            if (!value.word)
                changed &= 0xff;
            if (changed == old)
                continue;
            SCOPED_TRACE(std::string(value.field) + " at " + std::to_string(value.offset) + ": " +
                         std::to_string(old) + " to " + std::to_string(changed));
            if (value.word)
                putWord(damaged, at, changed);
            else
                damaged[at] = static_cast<uint8_t>(changed);
            const bool read = readSaveImage(damaged, false);
            std::copy(image.begin() + static_cast<long>(at), image.begin() + static_cast<long>(at + 4),
                      damaged.begin() + static_cast<long>(at));
            if (!read) {
                ++refused;
                const bool named =
                    g_saveLoadError.find(std::string("game state: ") + value.field) != std::string::npos ||
                    (value.alsoField &&
                     g_saveLoadError.find(std::string("game state: ") + value.alsoField) != std::string::npos);
                EXPECT_TRUE(named) << g_saveLoadError;
                EXPECT_TRUE(worldIsEmpty());
                continue;
            }
            ++played;
            ASSERT_EQ("", checkLoadedWorld());
            const CDate before = m_game.mo_date;
            const CareerRun run = runOctoberCareer(400, 1);
            EXPECT_LT(run.calls, 400);
            EXPECT_TRUE(before.mi_day != m_game.mo_date.mi_day || before.mi_month != m_game.mo_date.mi_month)
                << "no day played";
        }
    }
    EXPECT_GT(refused, 50);
    EXPECT_GT(played, 10);
}

// Save, load and save again give the same file, whether the career was
// saved on its first day or on its tenth.
TEST_F(SaveCareerTest, SaveLoadSaveIsByteIdenticalOnDayOneAndDayTen)
{
    for (int32_t days : {1, 10}) {
        SCOPED_TRACE(days);
        freshProgram();
        buildCareer(8);
        runOctoberCareer(2000, days);
        const std::vector<uint8_t> first = saved("First.scc");
        freshProgram();
        ASSERT_TRUE(readSaveGame("First.scc", false)) << g_saveLoadError;
        const std::vector<uint8_t> second = saved("Second.scc");
        EXPECT_EQ(first.size(), second.size());
        size_t diff = 0;
        while (diff < first.size() && diff < second.size() && first[diff] == second[diff])
            ++diff;
        EXPECT_EQ(first.size(), diff) << "first difference at byte " << diff;
    }
}

} // namespace

// Two careers in one run of the program: the second starts as a new game
// does, from the reset world, and nothing of the first (the message the
// auto-simulation last selected, the day's queue) reaches its save. Both
// saves load.
TEST_F(SaveCareerTest, ASecondCareerOfTheSameRunSavesAndLoadsCleanly)
{
    buildCareer(5);
    RecordingSeam seam;
    installShellSeam(&seam);
    autoSimulateUntil(400, [&] { return m_game.mo_date.mi_day >= 12; });
    installShellSeam(nullptr);
    ASSERT_GT(g_selectedMessage, 0u);
    const size_t firstMessages = db_coaches[0].mc_messages.size();
    const int32_t firstDay = m_game.mo_date.mi_day;
    saved("First.scc");

    buildCareer(6);
    EXPECT_EQ(0u, g_selectedMessage);
    EXPECT_EQ(0, g_autoSimMode);
    const size_t secondMessages = db_coaches[0].mc_messages.size();
    const int32_t secondDay = m_game.mo_date.mi_day;
    ASSERT_NE(firstMessages, secondMessages);
    ASSERT_NE(firstDay, secondDay);
    saved("Second.scc");

    freshProgram();
    ASSERT_TRUE(readSaveGame("Second.scc", false)) << g_saveLoadError;
    EXPECT_EQ(secondMessages, db_coaches[0].mc_messages.size());
    EXPECT_EQ(secondDay, m_game.mo_date.mi_day);
    ASSERT_TRUE(readSaveGame("First.scc", false)) << g_saveLoadError;
    EXPECT_EQ(firstMessages, db_coaches[0].mc_messages.size());
    EXPECT_EQ(firstDay, m_game.mo_date.mi_day);
}

// The end of a day keeps the matches that go on tomorrow: the watched and
// stepped matches then name one of them (the one they named, where it now
// stands, or the first), and a save written there loads.
TEST_F(SaveCareerTest, AnEndOfDayThatKeepsMatchesSavesIndicesThatLoad)
{
    buildCareer(5);
    RecordingSeam seam;
    installShellSeam(&seam);
    // Auto-simulation stops with code 15 on a day of matches, before its end.
    autoSimulateUntil(200, [&] { return m_game.mi_nextStep == kStepEndOfDay && db_matches.size() >= 3; });
    ASSERT_EQ(kStepEndOfDay, m_game.mi_nextStep);
    ASSERT_GE(db_matches.size(), 3u);
    // The last match stopped for the night and is the watched one; the
    // stepped match is a finished one before it.
    const size_t last = db_matches.size() - 1;
    const int32_t goesOn = db_matches[last]->mi_id;
    db_matches[last]->mi_state = kStateCloseOfPlay;
    int finished = -1;
    for (size_t i = 0; i < last && finished < 0; ++i)
        if (db_matches[i]->mi_state == kStateMatchOver)
            finished = static_cast<int>(i);
    ASSERT_GE(finished, 0);
    size_t kept = 0;
    for (const CMatch* m : db_matches)
        kept += m->mi_state == kStateMatchOver ? 0 : 1;
    g_watchedMatch = static_cast<int>(last);
    g_steppedMatch = finished;
    simulateDay();
    installShellSeam(nullptr);
    ASSERT_EQ(kStepNewDay, m_game.mi_nextStep);
    ASSERT_EQ(kept, db_matches.size());
    ASSERT_LT(static_cast<size_t>(g_watchedMatch), kept);
    EXPECT_EQ(goesOn, db_matches[static_cast<size_t>(g_watchedMatch)]->mi_id);
    EXPECT_EQ(0, g_steppedMatch);
    saved("Overnight.scc");

    freshProgram();
    ASSERT_TRUE(readSaveGame("Overnight.scc", false)) << g_saveLoadError;
    ASSERT_EQ(kept, db_matches.size());
    EXPECT_EQ(goesOn, db_matches[static_cast<size_t>(g_watchedMatch)]->mi_id);
}

// Fixtures of ordinary competitions in a save become tournament fixtures as
// it loads, never with a side against itself.
TEST_F(SaveCareerTest, ALoadRewritesOrdinaryFixturesWithoutASidePlayingItself)
{
    buildCareer(7);
    for (int k = 0; k < 200; ++k) {
        CFixture f;
        f.mi_number = static_cast<int32_t>(db_fixtures.size()) + 1;
        f.mi_compo = 12;
        f.mi_homeTeam = 1001;
        f.mi_awayTeam = 1001;
        db_fixtures.push_back(f);
    }
    saved("Ordinary.scc");
    freshProgram();
    ASSERT_TRUE(readSaveGame("Ordinary.scc", false)) << g_saveLoadError;
    for (const CFixture& f : db_fixtures) {
        EXPECT_GE(f.mi_compo, 500);
        EXPECT_NE(f.mi_homeTeam, f.mi_awayTeam) << f.mi_number;
    }
}

namespace {

// The game state's date words in a save: the day of the month, the year and
// the day of the season.
constexpr size_t kSavedDay = kSaveMagicSize + 32;
constexpr size_t kSavedYear = kSaveMagicSize + 40;
constexpr size_t kSavedSeasonDay = kSaveMagicSize + 48;

} // namespace

// A ten-day career's save with its date fields each in range but at odds
// with each other (a day of the month or a day of the season moved, the
// year moved on): every one is refused with the fields it names, and the
// save as written plays on to the tournament's end with every match played.
TEST_F(SaveCareerTest, DateFieldsThatDisagreeAreRefusedAndTheSavedDatePlaysToTheEnd)
{
    buildCareer(4);
    runOctoberCareer(2000, 10);
    const std::vector<uint8_t> image = buildSaveImage();
    const int32_t day = wordAt(image, kSavedDay);
    const int32_t seasonDay = wordAt(image, kSavedSeasonDay);
    ASSERT_EQ(10, seasonDay);
    ASSERT_EQ(10, day);
    ASSERT_EQ(2012, wordAt(image, kSavedYear));

    struct Damage {
        size_t offset;
        int32_t value;
        const char* named;
    };
    std::vector<Damage> damages;
    for (int32_t value = 0; value <= 31; ++value)
        damages.push_back({kSavedDay, value, "(game state: day of the season against the day and month)"});
    for (int32_t value = 0; value <= 20; ++value)
        damages.push_back({kSavedSeasonDay, value, "(game state: day of the season against the day and month)"});
    damages.push_back({kSavedYear, 2013, "(game state: year against the season)"});

    std::vector<uint8_t> damaged = image;
    int refused = 0;
    for (const Damage& d : damages) {
        if (d.value == wordAt(image, d.offset))
            continue;
        SCOPED_TRACE(std::to_string(d.offset - kSaveMagicSize) + " to " + std::to_string(d.value));
        putWord(damaged, d.offset, d.value);
        const bool read = readSaveImage(damaged, false);
        putWord(damaged, d.offset, wordAt(image, d.offset));
        EXPECT_FALSE(read);
        EXPECT_NE(std::string::npos, g_saveLoadError.find(d.named)) << g_saveLoadError;
        EXPECT_TRUE(worldIsEmpty());
        ++refused;
    }
    EXPECT_EQ(32 + 21 + 1 - 2, refused);

    ASSERT_TRUE(readSaveImage(image, false)) << g_saveLoadError;
    const CareerRun run = runOctoberCareer(2000);
    EXPECT_TRUE(run.stopped);
    EXPECT_TRUE(run.finalPlayed);
    EXPECT_EQ(27, run.matchesPlayed);
}

// A career whose day of the month runs behind its day of the season (what
// the check above refuses in a save) reaches a day on which the user's side
// has a fixture but no match of the day is his: the day is played without
// him and the loop goes on to the tournament's end instead of waiting on
// that step at every "Continue".
TEST_F(SaveCareerTest, TheDayLoopNeverWaitsOnAMatchItCannotGoTo)
{
    buildCareer(4);
    runOctoberCareer(2000, 10);
    m_game.mo_date.mi_day = 3;
    startLogCapture();
    const CareerRun run = runOctoberCareer(600);
    stopLogCapture();
    EXPECT_TRUE(run.stopped);
    EXPECT_LT(run.calls, 600);
    EXPECT_TRUE(logContains("Go to match: no match of the day has a side of the user's"));
}

// A career saved with one of a side's records stores holding a kind no
// side's store takes, its notices on: the load is refused naming the side's
// table, whichever of the six stores it is, a club's or an international
// side's, and leaves an empty game.
TEST_F(SaveCareerTest, ASideRecordsStoreOfAnotherKindIsRefused)
{
    buildCareer(4);
    runOctoberCareer(2000, 2);
    const std::vector<uint8_t> image = buildSaveImage();
    struct Damaged {
        std::vector<uint8_t> image;
        std::string named;
        std::string what;
    };
    std::vector<Damaged> saves;
    CCountry& side = db_countries[static_cast<size_t>(getCountryIndex(1))];
    CTeam& club = db_teams.front();
    for (CSideRecords* stores : {&side.mo_records, &club.mo_records}) {
        const bool ofClub = stores == &club.mo_records;
        for (size_t k : {size_t{0}, size_t{5}}) {
            for (int32_t kind : {INT32_MAX, 8, -1}) {
                CRecordsBasin& store = (*stores)[k];
                const CRecordsBasin before = store;
                store.mi_kind = kind;
                store.mi_noticesOff = 0;
                saves.push_back({buildSaveImage(), ofClub ? "(clubs: records kind)" : "(international sides: records kind)",
                                 std::string(ofClub ? "club" : "side") + " store " + std::to_string(k) + " kind " +
                                     std::to_string(kind)});
                store = before;
            }
        }
    }
    EXPECT_TRUE(buildSaveImage() == image);
    for (const Damaged& save : saves) {
        SCOPED_TRACE(save.what);
        EXPECT_FALSE(readSaveImage(save.image, false));
        EXPECT_NE(std::string::npos, g_saveLoadError.find(save.named)) << g_saveLoadError;
        EXPECT_TRUE(worldIsEmpty());
    }
    EXPECT_TRUE(readSaveImage(image, false)) << g_saveLoadError;
}

// A file that starts as a save but is larger than any save the game writes
// (3 GB, kept sparse) is refused before it is read, and the career loaded
// before it is kept; a file one byte over the bound is refused the same
// way, and the save itself still loads.
TEST_F(SaveCareerTest, AFileLargerThanAnySaveIsRefusedWithoutBeingRead)
{
    buildCareer(4);
    runOctoberCareer(2000, 1);
    const std::vector<uint8_t> image = saved("Career.scc");
    const CDate date = m_game.mo_date;
    const size_t players = db_players.size();
    for (const uint64_t size : {uint64_t{3} << 30, uint64_t{kMaxSaveFileBytes} + 1}) {
        SCOPED_TRACE(size);
        const std::string path = g_saveFolder + "/Large.scc";
        ASSERT_TRUE(writeWholeFile(path, image));
        std::filesystem::resize_file(path, size);
        EXPECT_FALSE(readSaveGame("Large.scc", false));
        EXPECT_NE(std::string::npos, g_saveLoadError.find("(file size: larger than any save)")) << g_saveLoadError;
        EXPECT_EQ(size, std::filesystem::file_size(path));
        std::filesystem::remove(path);
        EXPECT_EQ(players, db_players.size());
        EXPECT_EQ(date.mi_day, m_game.mo_date.mi_day);
        EXPECT_EQ("", checkLoadedWorld());
    }
    EXPECT_TRUE(readSaveGame("Career.scc", false)) << g_saveLoadError;
}// Each value the world check guards, set just outside its range in a real
// career, is refused under its own name; the value at the edge of the range
// is not.
TEST_F(SaveCareerTest, TheWorldCheckNamesTheFirstValueOutOfItsRange)
{
    buildCareer(4);
    runOctoberCareer(2000, 1);
    ASSERT_EQ("", checkLoadedWorld());
    auto named = [](int32_t& field, int32_t value) {
        const int32_t kept = field;
        field = value;
        const std::string fault = checkLoadedWorld();
        field = kept;
        return fault;
    };
    const int32_t players = static_cast<int32_t>(db_players.size());
    CTeam& club = db_teams[0];
    EXPECT_EQ("clubs: squad", named(club.mi_squad[0], players));
    EXPECT_EQ("clubs: squad", named(club.mi_squad[0], -2));
    EXPECT_EQ("", named(club.mi_squad[0], -1));
    EXPECT_EQ("", named(club.mi_squad[0], players - 1));
    EXPECT_EQ("clubs: coach", named(club.mi_coach, 1 << 30));
    EXPECT_EQ("", named(club.mi_coach, 0));

    CDate& date = m_game.mo_date;
    EXPECT_EQ("game state: season", named(date.mi_season, -5));
    EXPECT_EQ("game state: minute", named(date.mi_minute, 60));
    EXPECT_EQ("", named(date.mi_minute, 59));
    EXPECT_EQ("", named(date.mi_minute, 0));

    // The four places of a finished match: one out of range is enough.
    std::vector<const CTeam*> clubs;
    for (const CTeam& team : db_teams)
        if (team.mi_kind == -1 && team.mi_id >= 1001 && team.mi_id <= 1060)
            clubs.push_back(&team);
    ASSERT_GE(clubs.size(), 2u);
    const int32_t home = clubs[0]->mi_id;
    const int32_t away = clubs[1]->mi_id;
    CMatch* made = new CMatch;
    made->mi_fixture = -1;
    made->setUpFromFixture(400000, 499, clubs[0]->mi_homeGround, home, away, 3, 10, 2012, 0);
    made->selectEleven(home, 2, 0);
    made->selectEleven(away, 2, 0);
    made->prepareMatchStart();
    db_archivedMatches.push_back(made);
    ASSERT_EQ("", checkLoadedWorld());
    const std::string section = "finished matches";
    CMatch& match = *made;
    for (int32_t* place : {&match.mi_bowler, &match.mi_striker, &match.mi_batsmanA, &match.mi_batsmanB}) {
        EXPECT_EQ(section + ": batsmen and bowler", named(*place, 11));
        EXPECT_EQ(section + ": batsmen and bowler", named(*place, -1));
    }
    // Every one of an innings' eleven lines names a player.
    for (int line : {0, 10}) {
        CInnings& innings = match.mc_innings[0];
        EXPECT_EQ(section + ": innings lines", named(innings.mc_batting[line].mi_player, players)) << line;
        EXPECT_EQ(section + ": innings lines", named(innings.mc_bowling[line].mi_player, -1)) << line;
        EXPECT_EQ(section + ": batting order", named(innings.mi_battingOrder[line], 11)) << line;
    }

    // A fixture of a tournament id needs that tournament; other ids below
    // 600 are not looked up.
    db_fixtures.push_back(CFixture{});
    ASSERT_EQ("", checkLoadedWorld());
    std::vector<CTournament> tournaments = std::move(db_tournaments);
    db_tournaments.clear();
    const struct {
        int32_t compo;
        bool lookedUp;
    } compos[] = {{504, false}, {505, true}, {508, true}, {509, false}, {510, true}, {550, true}, {551, false}};
    for (const auto& c : compos) {
        const std::string fault = named(db_fixtures.back().mi_compo, c.compo);
        EXPECT_EQ(c.lookedUp, fault == "fixtures: tournament") << c.compo << " " << fault;
    }
    db_tournaments = std::move(tournaments);
    db_fixtures.pop_back();

    // A plan's ball names a field setup of its own format's table.
    const std::vector<CFieldSetup>* setups[3] = {&db_fieldSetupsMultiDay, &db_fieldSetupsOneDay, &db_fieldSetupsT20};
    CBowlPlan* plan = nullptr;
    for (std::vector<CBowlPlan>& plans : db_allBowlPlans)
        for (CBowlPlan& p : plans)
            if (!plan && !p.mvo_balls.empty())
                plan = &p;
    ASSERT_NE(nullptr, plan);
    const int32_t fields = static_cast<int32_t>(setups[plan->mi_format]->size());
    EXPECT_EQ("bowling plans: field setup", named(plan->mvo_balls[0].mi_fieldSetup, fields));
    EXPECT_EQ("bowling plans: field setup", named(plan->mvo_balls[0].mi_fieldSetup, -1));
    EXPECT_EQ("", named(plan->mvo_balls[0].mi_fieldSetup, fields - 1));
    EXPECT_EQ("", checkLoadedWorld());
}

// Every value the world check bounds, at the ends of its range and just
// past them: the ends pass, one past names the value's section and field.
TEST_F(SaveCareerTest, EveryCheckedValueIsRefusedJustPastTheEndsOfItsRange)
{
    buildCareer(4);
    runOctoberCareer(2000, 1);
    ASSERT_EQ("", checkLoadedWorld());
    struct Case {
        int32_t value;
        const char* fault; // "" when the value passes
    };
    auto check = [](auto& field, std::initializer_list<Case> cases, const char* what) {
        for (const Case& c : cases) {
            const auto kept = field;
            field = static_cast<std::remove_reference_t<decltype(field)>>(c.value);
            const std::string fault = checkLoadedWorld();
            field = kept;
            EXPECT_EQ(c.fault, fault) << what << " = " << c.value;
        }
    };

    CCricket& game = m_game;
    check(game.mi_gameMode, {{-1, "game state: game mode"}, {4, "game state: game mode"}, {6, "game state: game mode"},
                             {0, ""}, {1, ""}, {2, ""}, {3, ""}, {5, ""}}, "game mode");
    CDate& date = game.mo_date;
    check(date.mi_month, {{0, "game state: month"}, {13, "game state: month"}}, "month");
    check(date.mi_year, {{date.mi_year - 1, "game state: year"}, {date.mi_year + 2, "game state: year"}}, "year");
    check(date.mi_day, {{-1, "game state: day"}, {32, "game state: day"}}, "day");
    check(date.mi_seasonDay, {{-1, "game state: day of the season"}, {364, "game state: day of the season"}},
          "day of the season");
    check(date.mi_hour, {{-1, "game state: hour"}, {24, "game state: hour"}, {0, ""}, {23, ""}}, "hour");
    check(date.mi_second, {{-1, "game state: second"}, {60, "game state: second"}, {0, ""}, {59, ""}}, "second");
    check(date.mi_lostSeconds, {{1, "game state: lost seconds"}, {0, ""}}, "lost seconds");
    check(game.mi_stampDay, {{-1, "game state: stamp"}, {32, "game state: stamp"}, {0, ""}, {31, ""}}, "stamp day");
    check(game.mi_stampMonth, {{-1, "game state: stamp"}, {13, "game state: stamp"}, {0, ""}, {12, ""}},
          "stamp month");
    check(game.mi_stampNumber, {{-1, "game state: stamp"}, {777, "game state: stamp"}, {0, ""}, {776, ""}},
          "stamp number");
    check(game.mi_daysSimulated, {{-1, "game state: days simulated"}, {0, ""}}, "days simulated");
    check(game.mi_transferRule,
          {{-1, "game state: transfer rule"}, {3, "game state: transfer rule"}, {99, "game state: transfer rule"},
           {103, "game state: transfer rule"}, {299, "game state: transfer rule"}, {303, "game state: transfer rule"},
           {0, ""}, {2, ""}, {100, ""}, {102, ""}, {300, ""}, {302, ""}},
          "transfer rule");
    check(game.mi_userTeam, {{5000, "game state: user side"}, {0, ""}, {-2, ""}}, "user side");
    check(game.mi_tournamentHost, {{999, "game state: host"}, {0, ""}}, "host");
    const int32_t coaches = static_cast<int32_t>(db_coaches.size());
    check(game.mi_userCoach, {{-1, "game state: user coach"}, {coaches, "game state: user coach"}, {0, ""}},
          "user coach");
    check(game.mi_weatherMonth, {{-1, "game state: weather month"}, {12, "game state: weather month"}, {0, ""},
                                 {11, ""}}, "weather month");
    const int32_t messages = static_cast<int32_t>(db_coaches[0].mc_messages.size());
    check(game.mi_pendingMessage, {{-2, "game state: pending message"}, {messages, "game state: pending message"},
                                   {-1, ""}}, "pending message");
    for (uint8_t* flag : {&game.mb_keepLowPlayerValues, &game.mb_autosave, &game.mb_noAuctionsYearOne})
        check(*flag, {{2, "game state: options"}, {0, ""}, {1, ""}}, "option flag");
    for (int32_t* option : {&game.mi_simulateReserveSides, &game.mi_simulateAssociates, &game.mi_almanacMode})
        check(*option, {{-1, "game state: options"}, {3, "game state: options"}, {0, ""}, {2, ""}}, "option");

    // A finished match.
    std::vector<const CTeam*> clubs;
    for (const CTeam& team : db_teams)
        if (team.mi_kind == -1 && team.mi_id >= 1001 && team.mi_id <= 1060)
            clubs.push_back(&team);
    ASSERT_GE(clubs.size(), 2u);
    CMatch* made = new CMatch;
    made->mi_fixture = -1;
    made->setUpFromFixture(400000, 499, clubs[0]->mi_homeGround, clubs[0]->mi_id, clubs[1]->mi_id, 3, 10, 2012, 0);
    made->selectEleven(clubs[0]->mi_id, 2, 0);
    made->selectEleven(clubs[1]->mi_id, 2, 0);
    made->prepareMatchStart();
    db_archivedMatches.push_back(made);
    ASSERT_EQ("", checkLoadedWorld());
    CMatch& match = *made;
    db_fixtures.push_back(CFixture{});
    ASSERT_EQ("", checkLoadedWorld());
    const int32_t fixtures = static_cast<int32_t>(db_fixtures.size());
    const int32_t players = static_cast<int32_t>(db_players.size());
    check(match.mi_team1, {{5000, "finished matches: sides"}, {0, "finished matches: sides"}}, "side 1");
    check(match.mi_team2, {{999, "finished matches: sides"}}, "side 2");
    check(match.mi_fixture, {{-2, "finished matches: fixture"}, {fixtures, "finished matches: fixture"}, {-1, ""},
                             {fixtures - 1, ""}}, "fixture");
    check(match.mi_ground, {{999999, "finished matches: ground"}, {0, ""}, {-3, ""}}, "ground");
    check(match.mi_curInnings, {{-1, "finished matches: innings"}, {4, "finished matches: innings"}, {0, ""},
                                {3, ""}}, "innings");
    check(match.mi_sessionNo, {{-1, "finished matches: session"}, {16, "finished matches: session"}, {0, ""},
                               {15, ""}}, "session");
    for (int32_t* place : {&match.mi_bowler, &match.mi_striker, &match.mi_batsmanA, &match.mi_batsmanB})
        check(*place, {{0, ""}, {10, ""}}, "batsman or bowler");
    check(match.mc_side2.mc_players[0].mi_player, {{-1, "finished matches: team sheet"},
                                                   {players, "finished matches: team sheet"}}, "team sheet");
    CInnings& innings = match.mc_innings[3];
    for (int line : {0, 10}) {
        check(innings.mc_batting[line].mi_player, {{-1, "finished matches: innings lines"}, {0, ""}, {players - 1, ""}},
              "batting line");
        check(innings.mc_bowling[line].mi_player, {{players, "finished matches: innings lines"}}, "bowling line");
        check(innings.mc_batting[line].mi_fielder, {{-2, "finished matches: fielder"},
                                                    {players, "finished matches: fielder"}, {-1, ""},
                                                    {players - 1, ""}}, "fielder");
        check(innings.mi_battingOrder[line], {{-1, "finished matches: batting order"}, {0, ""}, {10, ""}},
              "batting order");
        check(innings.mi_bowlersUsed[line], {{-2, "finished matches: bowlers used"},
                                             {11, "finished matches: bowlers used"}, {-1, ""}, {10, ""}},
              "bowlers used");
    }

    // A fixture's sides and ground.
    CFixture& fixture = db_fixtures.back();
    check(fixture.mi_homeTeam, {{5000, "fixtures: home side"}, {0, ""}, {-3, ""}}, "home side");
    check(fixture.mi_awayTeam, {{999, "fixtures: away side"}, {0, ""}, {-3, ""}}, "away side");
    check(fixture.mi_ground, {{999999, "fixtures: ground"}, {0, ""}}, "fixture ground");
    db_fixtures.pop_back();

    // A tournament's state.
    ASSERT_FALSE(db_tournaments.empty());
    CTournament& tournament = db_tournaments[0];
    check(tournament.mb_started, {{2, "tournaments: started"}, {0, ""}, {1, ""}}, "started");
    check(tournament.mi_curstage, {{-1, "tournaments: stage"}, {9, "tournaments: stage"}, {0, ""}, {8, ""}},
          "stage");
    check(tournament.mi_id, {{504, "tournaments: id"}, {551, "tournaments: id"}}, "tournament id");
    check(tournament.mi_host, {{999, "tournaments: host"}, {0, ""}, {-1, ""}}, "tournament host");
    check(tournament.mi_quarterFinalists[7], {{999, "tournaments: knockout sides"}, {0, ""}, {-1, ""}}, "quarter");
    check(tournament.mi_placings[4], {{999, "tournaments: knockout sides"}, {0, ""}}, "placing");
    // Each stage's group count on its own, the other stage's count as saved.
    for (int32_t* count : {&tournament.mi_firstStageGroupCount, &tournament.mi_secondStageGroupCount})
        check(*count, {{-1, "tournaments: group counts"}, {kMaxTournamentGroups + 1, "tournaments: group counts"},
                       {0, ""}, {kMaxTournamentGroups, ""}}, "group count");
    // A knockout round date sits in the list of its own kind: the extra
    // round 25, the quarter-finals 45, the semi-finals 50, the final 75.
    const std::pair<std::vector<CTournamentRoundDate>*, int32_t> knockouts[] = {
        {&tournament.mvo_extraRoundDates, 25},
        {&tournament.mvo_quarterFinalDates, 45},
        {&tournament.mvo_semiFinalDates, 50},
        {&tournament.mvo_finalDates, 75}};
    for (const auto& [dates, kind] : knockouts) {
        const size_t held = dates->size();
        CTournamentRoundDate date;
        date.mi_kind = kind;
        dates->push_back(date);
        const std::string what = "round date of kind " + std::to_string(kind);
        check(dates->back().mi_kind, {{kind, ""}, {kind - 1, "tournaments: round dates"},
                                      {kind + 1, "tournaments: round dates"}, {0, "tournaments: round dates"}},
              what.c_str());
        for (const auto& [other, otherKind] : knockouts)
            if (other != dates)
                check(dates->back().mi_kind, {{otherKind, "tournaments: round dates"}}, what.c_str());
        dates->resize(held);
    }

    // A tour names a tournament that is held, and once started a series or
    // three-country table that is held.
    const size_t seriesHeld = db_series.size();
    const size_t tablesHeld = db_triSeries.size();
    const size_t toursHeld = db_tours.size();
    CSeries series;
    series.mi_id = 700;
    series.mi_side1 = clubs[0]->mi_id;
    series.mi_side2 = clubs[1]->mi_id;
    db_series.push_back(series);
    CTriSeries table;
    table.mi_id = 800;
    db_triSeries.push_back(table);
    db_tours.push_back(CTour{});
    CTour& tour = db_tours.back();
    tour.mb_started = 1;
    ASSERT_EQ("", checkLoadedWorld());
    check(db_series.back().mi_side2, {{5000, "series: sides"}, {0, "series: sides"}}, "series side");
    check(tour.mi_seriesId, {{600, "tours: series"}, {701, "tours: series"}, {801, "tours: series"}, {599, ""},
                             {700, ""}, {800, ""}}, "started tour's series");
    tour.mb_started = 0;
    check(tour.mi_seriesId, {{600, ""}, {701, ""}}, "series of a tour not started");
    check(tour.mi_format, {{551, "tours: tournament"}, {tournament.mi_id, ""}, {504, ""}, {3, ""}}, "tour format");
    db_tours.resize(toursHeld);
    db_triSeries.resize(tablesHeld);
    db_series.resize(seriesHeld);

    // A bowling plan's format and its balls' side of the wicket and effort.
    CBowlPlan* plan = nullptr;
    for (std::vector<CBowlPlan>& plans : db_allBowlPlans)
        for (CBowlPlan& p : plans)
            if (!plan && !p.mvo_balls.empty())
                plan = &p;
    ASSERT_NE(nullptr, plan);
    check(plan->mi_format, {{-1, "bowling plans: format"}, {3, "bowling plans: format"}}, "plan format");
    CBowlPlanBall& ball = plan->mvo_balls.back();
    check(ball.mi_bowlSide, {{-1, "bowling plans: side of the wicket"}, {2, "bowling plans: side of the wicket"},
                             {0, ""}, {1, ""}}, "side of the wicket");
    check(ball.mi_intensity, {{-1, "bowling plans: effort"}, {11, "bowling plans: effort"}, {0, ""}, {10, ""}},
          "effort");
    EXPECT_EQ("", checkLoadedWorld());
}

// A competition's four table settings each come back in their own place.
TEST_F(SaveCareerTest, ACompetitionsFourSettingsComeBackInTheirPlaces)
{
    CCompetition written;
    for (int k = 0; k < 4; ++k)
        written.mai_settings[k] = 10 + k;
    ByteWriter out;
    writeSavedCompetition(out, written);
    ByteReader in(out.bytes().data(), out.size());
    CCompetition read;
    ASSERT_TRUE(readSavedCompetition(in, read));
    EXPECT_EQ(0u, in.remaining());
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(10 + k, read.mai_settings[k]) << "setting " << k;
}

// The career's options are written again after the selected message and the
// match view, each in its own place, and a load takes them from there: the
// copies inside the game state at the head of the file give way to them.
TEST_F(SaveCareerTest, TheOptionsAfterTheMessageSelectionWinOverTheHead)
{
    buildCareer(5);
    const uint8_t flags[7] = {1, 0, 1, 0, 1, 1, 0};
    uint8_t* const members[7] = {&m_game.mb_autosave,           &m_game.mb_spareOption,
                                 &m_game.mb_matchSounds,        &m_game.mb_regenerationAppends,
                                 &m_game.mb_allSkillsVisible,   &m_game.mb_noSackings,
                                 &m_game.mb_noRetirements};
    for (int k = 0; k < 7; ++k)
        *members[k] = flags[k];
    m_game.mi_simulateReserveSides = 2;
    m_game.mb_noAuctionsYearOne = 1;
    m_game.mi_simulateAssociates = 0;
    m_game.mi_almanacMode = 1;
    m_game.mi_daysSimulated = 9;
    std::vector<CCountMark> marks;
    std::vector<uint8_t> image = buildSaveImage(&marks);
    const CCountMark* templates = countMark(marks, "save/save_game.cpp", "db_newsTemplates");
    ASSERT_NE(nullptr, templates);
    // Each news template takes four words and a 512-byte text; the selected
    // message and the match view follow.
    const size_t templateCount = static_cast<size_t>(wordAt(image, templates->mi_offset));
    const size_t at = templates->mi_offset + 4 + templateCount * (16 + 512) + 8;
    ASSERT_LT(at + 24, image.size());
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(flags[k], image[at + static_cast<size_t>(k)]) << "option byte " << k;
    EXPECT_EQ(2, wordAt(image, at + 7));
    EXPECT_EQ(1, image[at + 11]);
    EXPECT_EQ(0, wordAt(image, at + 12));
    EXPECT_EQ(1, wordAt(image, at + 16));
    EXPECT_EQ(9, wordAt(image, at + 20));

    // Changed there only, the options load as changed.
    image[at] = 0;
    image[at + 5] = 0;
    image[at + 6] = 1;
    putWord(image, at + 16, 2);
    putWord(image, at + 20, 12);
    ASSERT_TRUE(readSaveImage(image, false)) << g_saveLoadError;
    EXPECT_EQ(0, m_game.mb_autosave);
    EXPECT_EQ(1, m_game.mb_matchSounds);
    EXPECT_EQ(0, m_game.mb_noSackings);
    EXPECT_EQ(1, m_game.mb_noRetirements);
    EXPECT_EQ(2, m_game.mi_almanacMode);
    EXPECT_EQ(12, m_game.mi_daysSimulated);
}

// A list's count is refused where it stands exactly when the bytes left
// cannot hold that many of the smallest item the writer writes: a save cut
// after c smallest items reads a count of c past the count, and refuses a
// count of c + 1 under the count's own name.
TEST_F(SaveCareerTest, AListCountIsBoundByItsSmallestItem)
{
    buildCareer(4);
    runOctoberCareer(2000, 1);
    std::vector<CCountMark> marks;
    const std::vector<uint8_t> image = buildSaveImage(&marks);
    struct Case {
        const char* word;
        const char* section;
        std::function<void(ByteWriter&)> writeSmallest;
    };
    const Case cases[] = {
        {"g_playerRankings", "player rankings", [](ByteWriter& o) { writeSavedPlayerRanking(o, CPlayerRanking{}); }},
        {"db_auctions", "auctions", [](ByteWriter& o) { writeSavedAuction(o, CAuction{}); }},
        {"db_competitions", "competitions", [](ByteWriter& o) { writeSavedCompetition(o, CCompetition{}); }},
        {"db_tours,", "tours", [](ByteWriter& o) { writeSavedTour(o, CTour{}, false); }},
        {"db_tourTemplates", "tour templates", [](ByteWriter& o) { writeSavedTour(o, CTour{}, true); }},
        {"db_tournaments", "tournaments", [](ByteWriter& o) { writeSavedTournament(o, CTournament{}); }},
        {"db_newsTemplates", "news templates", [](ByteWriter& o) { writeSavedNewsTemplate(o, CNewsTemplate{}); }},
        {"db_triSeries", "three-country series", [](ByteWriter& o) { writeSavedTriSeries(o, CTriSeries{}); }},
        {"db_weatherRegions", "weather regions", [](ByteWriter& o) { writeSavedWeatherRegion(o, CWeatherRegion{}); }},
        // The lists of fixed-size items, and the spare lists whose items are
        // skipped unread.
        {"g_dayFixtureQueue", "team sheets", [](ByteWriter& o) { o.i32(0); o.i32(0); }},
        {"db_coaches", "coaches", [](ByteWriter& o) { CCoach{}.write(o); }},
        {"db_teams", "clubs", [](ByteWriter& o) { CTeam{}.write(o); }},
        {"db_players,", "players", [](ByteWriter& o) { writePlayer(o, CPlayer{}); }},
        {"db_fixtures,", "fixtures", [](ByteWriter& o) { writeFixture(o, CFixture{}); }},
        {"db_staff", "staff", [](ByteWriter& o) { CStaff{}.write(o); }},
        {"db_grounds", "grounds", [](ByteWriter& o) { writeSavedGround(o, CGround{}); }},
        {"db_transfers", "signings", [](ByteWriter& o) { writeTransfer(o, CTransfer{}); }},
        {"db_seasons", "seasons", [](ByteWriter& o) { writeSeason(o, CSeason{}); }},
        {"db_injuries", "injuries", [](ByteWriter& o) { writeSavedInjury(o, CInjury{}); }},
        {"db_compoEvents", "competition events", [](ByteWriter& o) { writeCompoEvent(o, CCompoEvent{}); }},
        {"db_contractOffers", "contract offers", [](ByteWriter& o) { writeSavedContractOffer(o, CContractOffer{}); }},
        {"db_countries", "international sides", [](ByteWriter& o) { CCountry{}.write(o); }},
        {"first spare list", "first spare list", [](ByteWriter& o) { o.raw(std::vector<uint8_t>(236).data(), 236); }},
        {"g_todaysFixtures", "today's fixtures", [](ByteWriter& o) { writeFixture(o, CFixture{}); }},
        {"second spare list", "second spare list", [](ByteWriter& o) { o.i32(0); }},
        {"db_fieldSetupsMultiDay", "field setups", [](ByteWriter& o) { writeSavedFieldSetup(o, CFieldSetup{}); }},
        {"db_fieldSetupsOneDay", "field setups", [](ByteWriter& o) { writeSavedFieldSetup(o, CFieldSetup{}); }},
        {"db_fieldSetupsT20", "field setups", [](ByteWriter& o) { writeSavedFieldSetup(o, CFieldSetup{}); }},
        {"db_fieldingPositions", "fielding positions",
         [](ByteWriter& o) { writeSavedFieldingPosition(o, CFieldingPosition{}); }},
        {"db_series,", "series", [](ByteWriter& o) { writeSavedSeries(o, CSeries{}); }},
        {"writeSavedBowlPlan", "bowling plans", [](ByteWriter& o) { writeSavedBowlPlan(o, CBowlPlan{}); }},
        {"db_tourEvents", "tour events", [](ByteWriter& o) { writeSavedTourEvent(o, CTourEvent{}); }},
        {"db_playerExtras", "player extras", [](ByteWriter& o) { writeSavedPlayerExtra(o, CPlayerExtra{}); }},
        {"third spare list", "third spare list", [](ByteWriter& o) { o.raw(std::vector<uint8_t>(20).data(), 20); }},
        {"db_testRatingPairs", "rating pairs", [](ByteWriter& o) { writeSavedRatingPair(o, CRatingPair{}); }},
        {"db_odiRatingPairs", "rating pairs", [](ByteWriter& o) { writeSavedRatingPair(o, CRatingPair{}); }},
        {"db_t20RatingPairs", "rating pairs", [](ByteWriter& o) { writeSavedRatingPair(o, CRatingPair{}); }},
        {"db_intRecords", "international records", [](ByteWriter& o) { writeSavedIntRecord(o, CIntRecord{}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        const CCountMark* found = countMark(marks, "save/save_game.cpp", c.word);
        ASSERT_NE(nullptr, found);
        ByteWriter smallest;
        c.writeSmallest(smallest);
        ASSERT_GT(smallest.size(), 0u);
        SCOPED_TRACE("the smallest item takes " + std::to_string(smallest.size()) + " bytes");
        // Enough items that a bound loose by a single byte an item lets the
        // count of one more item through, fewer of the largest items (a club
        // or a side carries its records stores).
        const int32_t items = smallest.size() > 10000 ? 4 : 600;
        std::vector<uint8_t> cut(image.begin(), image.begin() + static_cast<long>(found->mi_offset) + 4);
        for (int32_t k = 0; k < items; ++k)
            cut.insert(cut.end(), smallest.bytes().begin(), smallest.bytes().end());
        const std::string refused = std::string("(") + c.section + ": count)";
        for (const int32_t count : {items, items + 1}) {
            putWord(cut, found->mi_offset, count);
            EXPECT_FALSE(readSaveImage(cut, false));
            EXPECT_EQ(count > items, g_saveLoadError.find(refused) != std::string::npos)
                << count << ": " << g_saveLoadError;
            EXPECT_TRUE(worldIsEmpty());
        }
    }
}

// The day's selections a save holds (the watched and stepped matches, the
// queue of the day's team sheets, each format's ranked players, the selected
// message and the two plan counts) load at both ends of their range and are
// refused, under their own names, just past either end.
TEST_F(SaveCareerTest, TheDaysSelectionsAreRefusedJustPastTheEndsOfTheirRanges)
{
    // Globals a load sets and the fixture does not put back.
    const uint32_t keptMessage = g_selectedMessage;
    const int32_t keptView = g_matchViewCurrentView;
    int32_t keptPlanCounts[3];
    std::copy(std::begin(g_curBowlPlanCounts), std::end(g_curBowlPlanCounts), keptPlanCounts);
    const std::vector<CFixture> keptToday = g_todaysFixtures;
    const auto keptQueue = g_dayFixtureQueue;

    // A day under way: its matches made, its fixtures and team sheets queued.
    buildCareer(4);
    ASSERT_TRUE(runCareerUntil([] {
        return !db_matches.empty() && !g_todaysFixtures.empty() && !g_dayFixtureQueue.empty() &&
               !db_coaches.empty() && !db_coaches[0].mc_messages.empty();
    }));
    const std::vector<uint8_t> base = buildSaveImage();
    ASSERT_TRUE(readSaveImage(base, false)) << g_saveLoadError;
    const int32_t matches = static_cast<int32_t>(db_matches.size());
    const int32_t players = static_cast<int32_t>(db_players.size());
    const int32_t today = static_cast<int32_t>(g_todaysFixtures.size());
    ASSERT_GT(matches, 0);
    ASSERT_GT(today, 0);
    ASSERT_FALSE(g_dayFixtureQueue.empty());
    ASSERT_FALSE(db_coaches.empty());
    const int32_t messages = static_cast<int32_t>(db_coaches[0].mc_messages.size());
    ASSERT_GT(messages, 0);
    const int32_t plans0 = static_cast<int32_t>(db_allBowlPlans[0].size());
    const int32_t plans1 = static_cast<int32_t>(db_allBowlPlans[1].size());

    struct Case {
        std::string what;
        std::function<void(int32_t)> set;  // the value into the world before it is saved
        int32_t value;
        const char* fault;  // "" when the save loads
    };
    auto watched = [](int32_t v) { g_watchedMatch = v; };
    auto stepped = [](int32_t v) { g_steppedMatch = v; };
    auto sheet = [](int32_t v) { g_dayFixtureQueue.back().first = v; };
    auto message = [](int32_t v) { g_selectedMessage = static_cast<uint32_t>(v); };
    auto plan0 = [](int32_t v) { g_curBowlPlanCounts[0] = v; };
    auto plan1 = [](int32_t v) { g_curBowlPlanCounts[1] = v; };
    std::vector<Case> cases = {
        {"watched", watched, 0, ""},
        {"watched", watched, matches - 1, ""},
        {"watched", watched, -1, "match selection: watched match"},
        {"watched", watched, matches, "match selection: watched match"},
        {"stepped", stepped, matches - 1, ""},
        {"stepped", stepped, -1, "match selection: watched match"},
        {"stepped", stepped, matches, "match selection: watched match"},
        {"team sheet", sheet, -1, ""},
        {"team sheet", sheet, today - 1, ""},
        {"team sheet", sheet, -2, "team sheets: fixture of the day"},
        {"team sheet", sheet, today, "team sheets: fixture of the day"},
        {"message", message, -1, ""},
        {"message", message, messages - 1, ""},
        {"message", message, -2, "message selection: selected message"},
        {"message", message, messages, "message selection: selected message"},
        {"plan count 0", plan0, 0, ""},
        {"plan count 0", plan0, plans0, ""},
        {"plan count 0", plan0, -1, "match selection: plan counts"},
        {"plan count 0", plan0, plans0 + 1, "match selection: plan counts"},
        {"plan count 1", plan1, plans1, ""},
        {"plan count 1", plan1, -1, "match selection: plan counts"},
        {"plan count 1", plan1, plans1 + 1, "match selection: plan counts"},
    };
    for (int format = 0; format < 3; ++format) {
        // An entry of its own at the end of the format's list.
        auto ranked = [format](int32_t v) {
            CPlayerRanking entry;
            entry.mi_player = v;
            g_playerRankings.list(format).push_back(entry);
        };
        const std::string what = "ranked player of format " + std::to_string(format);
        cases.push_back({what, ranked, -1, ""});
        cases.push_back({what, ranked, players - 1, ""});
        cases.push_back({what, ranked, -2, "player rankings: player"});
        cases.push_back({what, ranked, players, "player rankings: player"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what + " = " + std::to_string(c.value));
        // Each case saves the world as the base save loads it, one value changed.
        ASSERT_TRUE(readSaveImage(base, false)) << g_saveLoadError;
        c.set(c.value);
        const std::vector<uint8_t> image = buildSaveImage();
        const bool read = readSaveImage(image, false);
        EXPECT_EQ(c.fault[0] == '\0', read) << g_saveLoadError;
        if (c.fault[0] != '\0') {
            EXPECT_NE(std::string::npos, g_saveLoadError.find(std::string("(") + c.fault + ")")) << g_saveLoadError;
            EXPECT_TRUE(worldIsEmpty());
        }
    }

    g_selectedMessage = keptMessage;
    g_matchViewCurrentView = keptView;
    std::copy(std::begin(keptPlanCounts), std::end(keptPlanCounts), g_curBowlPlanCounts);
    g_todaysFixtures = keptToday;
    g_dayFixtureQueue = keptQueue;
}
