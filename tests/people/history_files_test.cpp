#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/byte_io.h"
#include "data/tables.h"
#include "people/history_files.h"
#include "people/player.h"
#include "platform/log.h"

namespace {

// ---------------------------------------------------------------------------
// Adding innings and bowling figures

TEST(HistoryRecordAdd, InningsCountsRunsAndHighScore)
{
    struct Case {
        int32_t code, runs;
        int32_t innings, notOuts, fifties, hundreds, highScore;
        uint8_t highNotOut;
    };
    // Each case starts from a record with a high score of 60 (out).
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 60, 0},    // did not bat: nothing counts
        {-1, 100, 1, 1, 0, 1, 100, 1}, // not out hundred: a new high score marked not out
        {3, 100, 1, 0, 0, 1, 100, 0},  // out for a hundred
        {-1, 60, 1, 1, 1, 0, 60, 0},   // equal score: the high score keeps its mark
        {2, 50, 1, 0, 1, 0, 60, 0},
        {2, 99, 1, 0, 1, 0, 99, 0},
        {2, 49, 1, 0, 0, 0, 60, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " runs " << c.runs);
        CHistoryRecord r;
        r.mi_highScore = 60;
        r.addInnings(c.code, c.runs, 80, 4, 1);
        EXPECT_EQ(c.innings, r.mi_innings);
        EXPECT_EQ(c.notOuts, r.mi_notOuts);
        EXPECT_EQ(c.fifties, r.mi_fifties);
        EXPECT_EQ(c.hundreds, r.mi_hundreds);
        EXPECT_EQ(c.highScore, r.mi_highScore);
        EXPECT_EQ(c.highNotOut, r.mb_highScoreNotOut);
        EXPECT_EQ(c.runs, r.mi_runs);
        EXPECT_EQ(80, r.mi_ballsFaced);
        EXPECT_EQ(4, r.mi_fours);
        EXPECT_EQ(1, r.mi_sixes);
    }
}

TEST(HistoryRecordAdd, BowlingBestInningsFigures)
{
    CHistoryRecord r;
    r.mi_bestWickets = 3;
    r.mi_bestRuns = 25;
    r.addBowling(24, 3, 1, 30, 1, 0, 0, 0, false);
    EXPECT_EQ(3, r.mi_bestWickets);
    EXPECT_EQ(25, r.mi_bestRuns);
    r.addBowling(24, 3, 0, 20, 0, 1, 0, 0, false);
    EXPECT_EQ(3, r.mi_bestWickets);
    EXPECT_EQ(20, r.mi_bestRuns);
    r.addBowling(30, 4, 0, 40, 0, 0, 0, 0, false);
    EXPECT_EQ(4, r.mi_bestWickets);
    EXPECT_EQ(40, r.mi_bestRuns);

    EXPECT_EQ(78, r.mi_ballsBowled);
    EXPECT_EQ(1, r.mi_maidens);
    EXPECT_EQ(10, r.mi_wickets);
    EXPECT_EQ(90, r.mi_runsConceded);
    EXPECT_EQ(1, r.mi_catches);
    EXPECT_EQ(1, r.mi_stumpings);
    EXPECT_EQ(1, r.mi_fourWickets);
    EXPECT_EQ(0, r.mi_fiveWickets);
    // Without the combine flag the match figures are not touched.
    EXPECT_EQ(0, r.mi_bestMatchWickets);
    EXPECT_EQ(0, r.mi_bestMatchRuns);
    EXPECT_EQ(0, r.mi_tenWicketMatches);
}

TEST(HistoryRecordAdd, BowlingMatchFiguresAndTenWicketMatches)
{
    struct Case {
        int32_t wickets, firstWickets;
        bool combine;
        int32_t tens, fives, bestMatchWickets;
    };
    const Case cases[] = {
        {6, 5, true, 1, 1, 11},  // the match makes ten
        {10, 2, true, 1, 1, 12}, // the innings counted it: once only
        {4, 5, true, 0, 0, 9},
        {6, 5, false, 0, 1, 0},
        {0, 10, true, 0, 0, 10}, // the first innings already made ten on its own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wickets << " + " << c.firstWickets << " combine " << c.combine);
        CHistoryRecord r;
        r.addBowling(60, c.wickets, 0, 50, 0, 0, c.firstWickets, 40, c.combine);
        EXPECT_EQ(c.tens, r.mi_tenWicketMatches);
        EXPECT_EQ(c.fives, r.mi_fiveWickets);
        EXPECT_EQ(c.bestMatchWickets, r.mi_bestMatchWickets);
        EXPECT_EQ(c.combine ? 90 : 0, r.mi_bestMatchRuns);
    }
    // Equal match wickets: fewer runs win.
    CHistoryRecord r;
    r.mi_bestMatchWickets = 7;
    r.mi_bestMatchRuns = 80;
    r.addBowling(60, 4, 0, 30, 0, 0, 3, 40, true);
    EXPECT_EQ(70, r.mi_bestMatchRuns);
    r.addBowling(60, 4, 0, 50, 0, 0, 3, 40, true);
    EXPECT_EQ(70, r.mi_bestMatchRuns);
}

TEST(HistoryRecordAdd, ClearTotalsZeroesFourWicketInnings)
{
    CHistoryRecord r;
    r.addBowling(24, 4, 0, 20, 0, 0, 0, 0, false);
    ASSERT_EQ(1, r.mi_fourWickets);
    r.clearTotals();
    EXPECT_EQ(0, r.mi_fourWickets);
}

// ---------------------------------------------------------------------------
// The files

// A temporary history folder and a table of players; both are undone after
// each test.
class HistoryFilesTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = testing::TempDir() + "kestrove_history_XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back(0);
        ASSERT_NE(nullptr, mkdtemp(buffer.data()));
        m_root = buffer.data();
        m_savedFolder = g_playerHistoryFolder;
        g_playerHistoryFolder = m_root;
        m_savedCount = g_playerCount;
        db_players.clear();
        startLogCapture();
    }
    void TearDown() override
    {
        stopLogCapture();
        db_players.clear();
        g_playerCount = m_savedCount;
        g_playerHistoryFolder = m_savedFolder;
        std::error_code removeError;
        std::filesystem::remove_all(m_root, removeError);
    }

    static void makePlayers(int count)
    {
        db_players.assign(static_cast<size_t>(count), CPlayer());
        for (int i = 0; i < count; ++i)
            db_players[static_cast<size_t>(i)].mi_id = i;
        g_playerCount = count;
    }

    static CHistoryRecord record(int32_t player, int32_t season, int32_t type, int32_t runs)
    {
        CHistoryRecord r;
        r.mi_player = player;
        r.mi_extraA = season;
        r.mi_extraB = type;
        r.mi_matches = 1;
        r.mi_runs = runs;
        return r;
    }

    static std::vector<uint8_t> fileBytes(const std::string& path)
    {
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(readWholeFile(path, bytes)) << path;
        return bytes;
    }

    static std::vector<uint8_t> ints(std::initializer_list<int32_t> values)
    {
        ByteWriter w;
        for (int32_t v : values)
            w.i32(v);
        return w.bytes();
    }

    static void writeFile(const std::string& path, const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(writeWholeFile(path, bytes));
    }

    std::string m_root;
    std::string m_savedFolder;
    int32_t m_savedCount = 0;
};

TEST_F(HistoryFilesTest, PathsJoinFolderAndFileName)
{
    EXPECT_EQ(m_root + "/playerhistories_data.hist", getPlayerHistoryDataPath());
    EXPECT_EQ(m_root + "/playerhistories_index.hist", getPlayerHistoryIndexPath());
}

TEST_F(HistoryFilesTest, FilesFromSaveHaveTheLayout)
{
    makePlayers(3);
    // Given out of order: the writer sorts by player.
    const std::vector<CHistoryRecord> records = {record(2, 374, 8, 30), record(0, 372, 3, 10),
                                                 record(0, 373, 7, 20)};
    ASSERT_TRUE(Write_PlayerHistoriesFromSave(records));

    const std::vector<uint8_t> data = fileBytes(getPlayerHistoryDataPath());
    ASSERT_EQ(4 + 3 * kHistoryRecordImageSize, data.size());
    ByteWriter expected;
    expected.i32(3);
    writeHistoryRecord(expected, records[1]);
    writeHistoryRecord(expected, records[2]);
    writeHistoryRecord(expected, records[0]);
    EXPECT_EQ(expected.bytes(), data);
    // Spot checks of the record layout: player at 12, season at 136, type at 140.
    ByteReader in(data.data() + 4 + 2 * kHistoryRecordImageSize, kHistoryRecordImageSize);
    in.skip(12);
    EXPECT_EQ(2, in.i32());
    in.skip(136 - 16);
    EXPECT_EQ(374, in.i32());
    EXPECT_EQ(8, in.i32());

    EXPECT_EQ(ints({0, 0, 1, -1, 2, 2}), fileBytes(getPlayerHistoryIndexPath()));

    const std::vector<CHistoryRecord> first = Read_PlayerHistory(0);
    ASSERT_EQ(2u, first.size());
    EXPECT_EQ(10, first[0].mi_runs);
    EXPECT_EQ(20, first[1].mi_runs);
    EXPECT_TRUE(Read_PlayerHistory(1).empty());
    // The highest player with records finds them through his own entry.
    const std::vector<CHistoryRecord> last = Read_PlayerHistory(2);
    ASSERT_EQ(1u, last.size());
    EXPECT_EQ(30, last[0].mi_runs);
    EXPECT_EQ(374, last[0].mi_extraA);
    EXPECT_TRUE(Read_PlayerHistory(3).empty());
    EXPECT_TRUE(Read_PlayerHistory(-1).empty());
}

TEST_F(HistoryFilesTest, EmptyFormsMeanNoHistory)
{
    makePlayers(2);
    ASSERT_TRUE(Write_PlayerHistoriesFromSave({}));
    EXPECT_TRUE(fileBytes(getPlayerHistoryDataPath()).empty());
    EXPECT_EQ(ints({-1}), fileBytes(getPlayerHistoryIndexPath()));
    EXPECT_TRUE(Read_PlayerHistory(0).empty());

    // Season end with nothing to file: count 0 and an empty index. The
    // empty data file of the new game reads as no records.
    ASSERT_TRUE(updatePlayerHistories());
    EXPECT_EQ(ints({0}), fileBytes(getPlayerHistoryDataPath()));
    EXPECT_TRUE(fileBytes(getPlayerHistoryIndexPath()).empty());
    EXPECT_TRUE(Read_PlayerHistory(0).empty());

    // No files at all.
    remove(getPlayerHistoryDataPath().c_str());
    remove(getPlayerHistoryIndexPath().c_str());
    EXPECT_TRUE(Read_PlayerHistory(0).empty());
    ASSERT_TRUE(updatePlayerHistories());
    EXPECT_EQ(ints({0}), fileBytes(getPlayerHistoryDataPath()));
}

TEST_F(HistoryFilesTest, SeasonEndAppendsBlocksAndDropsRetiredPlayers)
{
    makePlayers(4);
    ASSERT_TRUE(Write_PlayerHistoriesFromSave({record(1, 372, 3, 11), record(2, 372, 3, 22), record(3, 372, 3, 33)}));
    db_players[2].mb_retired = 1;
    db_players[3].mb_excluded = 1;
    // Player 0: the twenty-over and first-class blocks played, the List A
    // block not. Player 2 played too but has retired.
    for (int block : {6, 8}) {
        CHistoryRecord& b = db_players[0].mc_stats[block];
        b.mi_player = 0;
        b.mi_extraA = 374;
        b.mi_extraB = block == 6 ? 3 : 7;
        b.mi_matches = 2;
        b.mi_runs = block;
    }
    db_players[0].mc_stats[7].mi_player = 0;
    db_players[0].mc_stats[7].mi_matches = 0;
    db_players[2].mc_stats[6].mi_player = 2;
    db_players[2].mc_stats[6].mi_matches = 5;

    ASSERT_TRUE(updatePlayerHistories());
    const std::vector<uint8_t> data = fileBytes(getPlayerHistoryDataPath());
    ASSERT_EQ(4 + 3 * kHistoryRecordImageSize, data.size());
    EXPECT_EQ(ints({0, 0, 1, 2}), fileBytes(getPlayerHistoryIndexPath()));

    const std::vector<CHistoryRecord> first = Read_PlayerHistory(0);
    ASSERT_EQ(2u, first.size());
    EXPECT_EQ(6, first[0].mi_runs);
    EXPECT_EQ(8, first[1].mi_runs);
    const std::vector<CHistoryRecord> second = Read_PlayerHistory(1);
    ASSERT_EQ(1u, second.size());
    EXPECT_EQ(11, second[0].mi_runs);
    EXPECT_TRUE(Read_PlayerHistory(2).empty());
    EXPECT_TRUE(Read_PlayerHistory(3).empty());
}

// The season end files a player's season blocks in the order first-class,
// List A, Test, one-day international, twenty-over, twenty-over
// international: the twenty-over block (8) after the international blocks
// 9 and 10, not in block order.
TEST_F(HistoryFilesTest, SeasonBlocksAreFiledInTheirFormatOrder)
{
    makePlayers(1);
    ASSERT_TRUE(Write_PlayerHistoriesFromSave({}));
    for (int block = 6; block < 12; ++block) {
        CHistoryRecord& b = db_players[0].mc_stats[block];
        b.mi_player = 0;
        b.mi_extraA = 374;
        b.mi_matches = 1;
        b.mi_runs = block;
    }
    ASSERT_TRUE(updatePlayerHistories());
    std::vector<int32_t> order;
    for (const CHistoryRecord& r : Read_PlayerHistory(0))
        order.push_back(r.mi_runs);
    EXPECT_EQ((std::vector<int32_t>{6, 7, 9, 10, 8, 11}), order);
}

TEST_F(HistoryFilesTest, DamagedFilesReadWithoutCrash)
{
    makePlayers(3);
    ByteWriter oneRecord;
    writeHistoryRecord(oneRecord, record(1, 372, 3, 11));

    // Index entries that point beyond the data, at a huge record number, or
    // are cut short find nothing.
    {
        std::vector<uint8_t> data = ints({1});
        data.insert(data.end(), oneRecord.bytes().begin(), oneRecord.bytes().end());
        writeFile(getPlayerHistoryDataPath(), data);
    }
    writeFile(getPlayerHistoryIndexPath(), ints({0, 5, 1, INT_MAX, 2}));
    EXPECT_TRUE(Read_PlayerHistory(0).empty());
    EXPECT_TRUE(Read_PlayerHistory(1).empty());
    EXPECT_TRUE(Read_PlayerHistory(2).empty());
    EXPECT_TRUE(Read_PlayerHistory(INT_MAX).empty());
    // An index that begins with a negative value has nothing.
    writeFile(getPlayerHistoryIndexPath(), ints({-1, 0, 1, 0}));
    EXPECT_TRUE(Read_PlayerHistory(1).empty());
    writeFile(getPlayerHistoryIndexPath(), ints({0, -1, 1, 0}));
    ASSERT_EQ(1u, Read_PlayerHistory(1).size());

    // A data file whose last record is cut short: the whole records are read.
    {
        std::vector<uint8_t> data = ints({2});
        data.insert(data.end(), oneRecord.bytes().begin(), oneRecord.bytes().end());
        data.insert(data.end(), oneRecord.bytes().begin(), oneRecord.bytes().begin() + 100);
        writeFile(getPlayerHistoryDataPath(), data);
    }
    EXPECT_EQ(1u, Read_PlayerHistory(1).size());

    // At the season end a count larger than the file is bounded by the
    // records it holds, and a record of an unknown player is dropped rather
    // than stretching the index.
    {
        ByteWriter data;
        data.i32(1000000000);
        writeHistoryRecord(data, record(1, 372, 3, 11));
        writeHistoryRecord(data, record(2000000000, 372, 3, 99));
        writeHistoryRecord(data, record(-4, 372, 3, 99));
        data.zeros(50);
        writeFile(getPlayerHistoryDataPath(), data.bytes());
    }
    ASSERT_TRUE(updatePlayerHistories());
    EXPECT_EQ(4 + kHistoryRecordImageSize, fileBytes(getPlayerHistoryDataPath()).size());
    EXPECT_EQ(ints({0, -1, 1, 0}), fileBytes(getPlayerHistoryIndexPath()));
    EXPECT_TRUE(logContains("unknown player 2000000000"));
    ASSERT_EQ(1u, Read_PlayerHistory(1).size());

    // A negative count and a file too short for a count read as empty.
    writeFile(getPlayerHistoryDataPath(), ints({-7}));
    ASSERT_TRUE(updatePlayerHistories());
    EXPECT_EQ(ints({0}), fileBytes(getPlayerHistoryDataPath()));
    writeFile(getPlayerHistoryDataPath(), {1, 0});
    ASSERT_TRUE(updatePlayerHistories());
    EXPECT_EQ(ints({0}), fileBytes(getPlayerHistoryDataPath()));
}

TEST_F(HistoryFilesTest, UnwritableFolderIsReported)
{
    makePlayers(1);
    g_playerHistoryFolder = m_root + "/missing";
    EXPECT_FALSE(Write_PlayerHistoriesFromSave({record(0, 372, 3, 1)}));
    EXPECT_FALSE(updatePlayerHistories());
    EXPECT_TRUE(logContains("cannot write"));
}

} // namespace
