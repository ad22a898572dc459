/*
 * Checks the readers that load the test, ODI and T20 ranking files and the binary and text round
 * files into the global db_competitions table. The fixture fills that table with five competitions
 * of status 1 and captures the log. Each test writes a file into BASE with writeBase or
 * writeBaseText, calls a reader, then checks the standings rows, round dates, status and logged
 * lines. Setting g_useMirror to 1 makes a reader look in MIRROR instead; when MIRROR holds no
 * copy, the reader returns false and logs an information line. The two helpers build
 * count-prefixed images of three-number records.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/byte_io.h"
#include "data/competition_readers.h"
#include "data/ranking_tables.h"
#include "data/table_file.h"
#include "data/table_folders.h"
#include "data/tables.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace {

// A BASE and a MIRROR folder of its own for every test; the competitions
// 500, 501, 509 and 12 are there to attach to.
class RankingTablesTest : public TableFoldersTest {
protected:
    // The order 12, 500, 501, 509, 14 matters: one test erases index 1 expecting it to be
    // competition 500. Every competition starts at status 1 so a test can see a reader raise it to
    // 2.
    void SetUp() override
    {
        TableFoldersTest::SetUp();
        // db_competitions is global, so anything an earlier test left behind is dropped first.
        db_competitions.clear();
        for (int32_t id : {12, 500, 501, 509, 14}) {
            CCompetition c;
            c.mi_id = id;
            c.mi_status = 1;
            db_competitions.push_back(c);
        }
        startLogCapture();
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp, so the folders outlive the capture and the table.
        stopLogCapture();
        db_competitions.clear();
        TableFoldersTest::TearDown();
    }

    // Looks a competition up by id through its index, so tests need not know where it sits in the
    // table.
    static CCompetition& competition(int32_t id) { return getCompetition(getCompetitionIndex(id)); }
};

// Builds a ranking image: an i32 record count, then each row's first three values passed to
// writeRankingRecord in the order side, rated matches, rating points. Every row must hold at least
// three values.
ByteWriter rankingFile(const std::vector<std::vector<int32_t>>& rows)
{
    ByteWriter out;
    // The count always equals the rows written; the damaged-file test writes its own counts to get
    // a mismatch.
    out.i32(static_cast<int32_t>(rows.size()));
    for (const std::vector<int32_t>& r : rows)
        writeRankingRecord(out, r[0], r[1], r[2]);
    return out;
}

// Same layout as rankingFile, but each row is round, day and competition id; for example {1, 200,
// 12} is round 1 of competition 12 on day 200.
ByteWriter roundsFile(const std::vector<std::vector<int32_t>>& rows)
{
    ByteWriter out;
    out.i32(static_cast<int32_t>(rows.size()));
    for (const std::vector<int32_t>& r : rows)
        writeRoundsRecord(out, r[0], r[1], r[2]);
    return out;
}

} // namespace

// Every ranking reader appends one row per record to its own competition and raises its status to
// 2. Net run rate and points stay zero. Test rankings fill the test pair of fields, and ODI and
// T20 rankings fill the plain pair.
TEST_F(RankingTablesTest, EachRankingFileFillsItsTableAndRatingPair)
{
    struct Case {
        const char* file;
        bool (*reader)();
        int32_t competition;
        bool testPair;
        const char* success;
    };
    // Each case names the file, its reader, the competition it fills and whether it fills the test
    // pair.
    const Case cases[] = {
        {"db070504.dbj", Read_TestRankings, 500, true, "SUCCESS reading test rankings from BASE..."},
        {"db200903.dbj", Read_ODIRankings, 501, false, "SUCCESS reading ODI rankings binary from BASE..."},
        {"db310710.dbj", Read_T20Rankings, 509, false, "SUCCESS reading T20 rankings binary from BASE..."},
    };
    for (const Case& c : cases) {
        // Each reader gets the same two rows, so any difference between cases comes from the
        // reader alone.
        writeBase(c.file, rankingFile({{1, 10, 1200}, {4, 3, 250}}));
        ASSERT_TRUE(c.reader()) << c.file;
        EXPECT_TRUE(logContains(c.success)) << c.file;
        const CCompetition& table = competition(c.competition);
        EXPECT_EQ(2, table.mi_status) << c.file;
        ASSERT_EQ(2u, table.mvo_standings.size()) << c.file;
        const CStandingsRow& row = table.mvo_standings[0];
        EXPECT_EQ(1, row.mi_team);
        EXPECT_EQ(c.competition, row.mi_compo);
        EXPECT_EQ(0.0f, row.mf_netRunRate);
        EXPECT_EQ(0, row.mi_points);
        // The file's matches and points, each in the pair of its table.
        EXPECT_EQ(10, c.testPair ? row.mi_testRatedMatches : row.mi_ratedMatches) << c.file;
        EXPECT_EQ(1200, c.testPair ? row.mi_testRatingPoints : row.mi_ratingPoints) << c.file;
        EXPECT_EQ(0, c.testPair ? row.mi_ratingPoints : row.mi_testRatingPoints) << c.file;
        EXPECT_EQ(0, c.testPair ? row.mi_ratedMatches : row.mi_testRatedMatches) << c.file;
        EXPECT_EQ(4, table.mvo_standings[1].mi_team);
    }
    // Competition 12 takes no ranking rows, so readers touch only their own competition.
    EXPECT_TRUE(competition(12).mvo_standings.empty());

    // Nothing is emptied: a second read appends.
    ASSERT_TRUE(Read_T20Rankings());
    // The two rows already read plus the two read again make 4.
    EXPECT_EQ(4u, competition(509).mvo_standings.size());
}

// An empty file is a successful read that adds nothing and leaves status at 1. A ranking file
// missing from MIRROR makes each reader fail.
TEST_F(RankingTablesTest, EmptyOrMissingRankingFilesLeaveTheTable)
{
    writeBase("db070504.dbj", rankingFile({}));
    ASSERT_TRUE(Read_TestRankings());
    EXPECT_EQ(1, competition(500).mi_status);
    EXPECT_TRUE(competition(500).mvo_standings.empty());

    g_useMirror = 1;
    EXPECT_FALSE(Read_TestRankings());
    EXPECT_TRUE(logContains("Information: tables without a copy in MIRROR are read from BASE"));
    EXPECT_FALSE(Read_ODIRankings());
    EXPECT_TRUE(logContains("Information: tables without a copy in MIRROR are read from BASE"));
    EXPECT_FALSE(Read_T20Rankings());
    EXPECT_TRUE(logContains("Information: tables without a copy in MIRROR are read from BASE"));

    // No ranking competition: the rows attach nowhere.
    db_competitions.erase(db_competitions.begin() + 1); // 500
    g_useMirror = 0;
    writeBase("db070504.dbj", rankingFile({{1, 10, 1200}}));
    ASSERT_TRUE(Read_TestRankings());
    EXPECT_TRUE(logContains("Skipped ranking row of competition 500: no such competition"));
    for (const CCompetition& c : db_competitions)
        EXPECT_TRUE(c.mvo_standings.empty()) << c.mi_id;
}

// The binary round reader holds the day at 182 at most and skips rows whose competition is
// unknown. Write_RoundsBinary puts a copy in MIRROR that reads back to the same dates.
TEST_F(RankingTablesTest, BinaryRoundsClampTheDayAndRoundTrip)
{
    // Tracing the rows: day 200 is held to 182, day 182 stays, and the row for competition 99 is
    // skipped. That leaves two dates for 12 and one for 14.
    writeBase("db290103.dbj", roundsFile({{1, 200, 12}, {2, 182, 12}, {3, 40, 14}, {4, 10, 99}}));
    ASSERT_TRUE(Read_RoundsBinary());
    EXPECT_TRUE(logContains("SUCCESS reading rounds binary from BASE..."));
    EXPECT_TRUE(logContains("Skipped round date of competition 99: no such competition"));
    const std::vector<CRoundDate>& dates = competition(12).mvo_roundDates;
    ASSERT_EQ(2u, dates.size());
    EXPECT_EQ(1, dates[0].mi_round);
    EXPECT_EQ(12, dates[0].mi_compo);
    EXPECT_EQ(182, dates[0].mi_day);
    EXPECT_EQ(182, dates[1].mi_day);
    ASSERT_EQ(1u, competition(14).mvo_roundDates.size());
    EXPECT_EQ(40, competition(14).mvo_roundDates[0].mi_day);

    // The binary copy in MIRROR reads back to the same dates.
    ASSERT_TRUE(Write_RoundsBinary());
    // The dates are cleared so the counts below show only what the MIRROR read adds.
    for (CCompetition& c : db_competitions)
        c.mvo_roundDates.clear();
    g_useMirror = 1;
    ASSERT_TRUE(Read_RoundsBinary());
    EXPECT_TRUE(logContains("SUCCESS reading rounds binary from MIRROR..."));
    ASSERT_EQ(2u, competition(12).mvo_roundDates.size());
    EXPECT_EQ(2, competition(12).mvo_roundDates[1].mi_round);
    EXPECT_EQ(40, competition(14).mvo_roundDates[0].mi_day);

    // With the MIRROR copy removed, the reader fails rather than reading BASE.
    std::string missing = m_mirror + "/db290103.dbj";
    ASSERT_EQ(0, remove(missing.c_str()));
    EXPECT_FALSE(Read_RoundsBinary());
    EXPECT_TRUE(logContains("Information: tables without a copy in MIRROR are read from BASE"));
}

// The text reader wraps a day past 182 instead of holding it, and it skips a blank line. A round
// of -1 ends the file, so the row for round 5 is never read. Competition 77 is unknown and gets
// nothing.
TEST_F(RankingTablesTest, TextRoundsWrapTheDayAndEndAtANegativeRound)
{
    writeBaseText("rounds.csv", "1,200,12\n"
                                "2,182,12\n"
                                "\n"
                                "3,30,77\n"
                                "4,40,14\n"
                                "-1,50,12\n"
                                "5,60,12\n");
    ASSERT_TRUE(Read_Rounds());
    EXPECT_TRUE(logContains("reading text rounds"));
    EXPECT_TRUE(logContains("SUCCESS reading rounds.csv from BASE..."));
    const std::vector<CRoundDate>& dates = competition(12).mvo_roundDates;
    ASSERT_EQ(2u, dates.size());
    // 200 wraps to 200 - 182 = 18, where the binary reader would give 182.
    EXPECT_EQ(18, dates[0].mi_day);
    EXPECT_EQ(182, dates[1].mi_day);
    ASSERT_EQ(1u, competition(14).mvo_roundDates.size());
    EXPECT_EQ(4, competition(14).mvo_roundDates[0].mi_round);
    EXPECT_TRUE(competition(500).mvo_roundDates.empty());

    g_useMirror = 1;
    EXPECT_FALSE(Read_Rounds());
    EXPECT_TRUE(logContains("Information: tables without a copy in MIRROR are read from BASE"));
}

// Side is held to 0..kTableIdLimit-1, rated matches to 0..1000000 and rating points to
// 0..100000000. A record at the top ends is kept, values past the top take the top, and values
// below 0 become 0.
TEST_F(RankingTablesTest, DamagedNumbersAreHeldToTheEndsOfTheirRanges)
{
    // Side, rated matches and rating points: at the ends of their ranges,
    // then past them on either side.
    const int32_t kSideMax = kTableIdLimit - 1;
    writeBase("db200903.dbj", rankingFile({{kSideMax, 1000000, 100000000},
                                           {INT32_MAX, INT32_MAX, INT32_MAX},
                                           {INT32_MIN, INT32_MIN, INT32_MIN},
                                           {0, 0, 0}}));
    ASSERT_TRUE(Read_ODIRankings());
    const std::vector<CStandingsRow>& rows = competition(501).mvo_standings;
    ASSERT_EQ(4u, rows.size());
    const int32_t expected[4][3] = {{kSideMax, 1000000, 100000000}, {kSideMax, 1000000, 100000000}, {0, 0, 0}, {0, 0, 0}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(expected[i][0], rows[i].mi_team) << i;
        EXPECT_EQ(expected[i][1], rows[i].mi_ratedMatches) << i;
        EXPECT_EQ(expected[i][2], rows[i].mi_ratingPoints) << i;
    }

    // Round 0..1000 and day 0..182 in the binary rounds.
    writeBase("db290103.dbj", roundsFile({{1000, 0, 12}, {1001, -1, 12}, {-1, 182, 12}}));
    ASSERT_TRUE(Read_RoundsBinary());
    const std::vector<CRoundDate>& dates = competition(12).mvo_roundDates;
    ASSERT_EQ(3u, dates.size());
    EXPECT_EQ(1000, dates[0].mi_round);
    EXPECT_EQ(0, dates[0].mi_day);
    EXPECT_EQ(1000, dates[1].mi_round);
    EXPECT_EQ(0, dates[1].mi_day);
    EXPECT_EQ(0, dates[2].mi_round);
    EXPECT_EQ(182, dates[2].mi_day);
}

// A file cut inside a record loads its whole records and logs how many it read. A negative record
// count is refused and logged, yet the reader still returns true.
TEST_F(RankingTablesTest, DamagedRankingAndRoundsFilesLoadWithoutHarm)
{
    struct Case {
        const char* file;
        bool (*reader)();
    };
    const Case cases[] = {
        {"db070504.dbj", Read_TestRankings},
        {"db200903.dbj", Read_ODIRankings},
        {"db310710.dbj", Read_T20Rankings},
        {"db290103.dbj", Read_RoundsBinary},
    };
    for (const Case& c : cases) {
        ByteWriter cut;
        // The header claims 3 records but only seven values follow: two whole records of three and
        // one stray value.
        cut.i32(3);
        for (int32_t v : {1, 12, 500, 2, 12, 501, 3})
            cut.i32(v);
        writeBase(c.file, cut);
        EXPECT_TRUE(c.reader()) << c.file;
        EXPECT_TRUE(logContains("reading the 2 whole records")) << c.file;

        ByteWriter huge;
        huge.i32(-5);
        huge.i32(1);
        writeBase(c.file, huge);
        EXPECT_TRUE(c.reader()) << c.file;
        EXPECT_TRUE(logContains("Refused record count -5")) << c.file;
    }
    // Only the test rankings attach to 500; its two rows come from the cut file, and the refused
    // count adds none.
    EXPECT_EQ(2u, competition(500).mvo_standings.size());

    // An over-long field and a text cut inside a line.
    writeBaseText("rounds.csv", std::string(3000, 'a') + ",5,12\n7,8");
    ASSERT_TRUE(Read_Rounds());
    EXPECT_FALSE(competition(12).mvo_roundDates.empty());
}

// Loads the game folder's own tables. Each ranking competition gets ten sides numbered 1 to 10 in
// order, and every side averages more than 50 and less than 150 points per rated match.
TEST(DefaultRankingsTest, TheMakersRankingsAndRoundsLoadFromTheGameFolder)
{
    db_competitions.clear();
    // BASE is the game folder; with g_useMirror 0, every read comes from BASE.
    copyFieldText(g_basePath, "db/wtt");
    copyFieldText(g_mirrorPath, "db/no-mirror");
    g_useMirror = 0;
    startLogCapture();
    ASSERT_TRUE(Read_Competitions());
    ASSERT_TRUE(Read_Rounds());
    ASSERT_TRUE(Read_TestRankings());
    ASSERT_TRUE(Read_ODIRankings());
    ASSERT_TRUE(Read_T20Rankings());
    for (const char* line : {"SUCCESS reading test rankings from BASE...",
                             "SUCCESS reading ODI rankings binary from BASE...",
                             "SUCCESS reading T20 rankings binary from BASE...", "SUCCESS reading rounds.csv from BASE..."})
        EXPECT_TRUE(logContains(line)) << line;
    // No row or date is skipped, so every competition the files name exists.
    EXPECT_FALSE(logContains("Skipped"));

    for (int32_t id : {500, 501, 509}) {
        const CCompetition& table = getCompetition(getCompetitionIndex(id));
        ASSERT_EQ(id, table.mi_id);
        EXPECT_EQ(2, table.mi_status);
        ASSERT_EQ(10u, table.mvo_standings.size()) << id;
        for (int32_t k = 0; k < 10; ++k) {
            const CStandingsRow& row = table.mvo_standings[static_cast<size_t>(k)];
            EXPECT_EQ(k + 1, row.mi_team);
            // Competition 500 holds test rankings, so its figures are in the test pair.
            const int32_t matches = id == 500 ? row.mi_testRatedMatches : row.mi_ratedMatches;
            const int32_t points = id == 500 ? row.mi_testRatingPoints : row.mi_ratingPoints;
            ASSERT_GT(matches, 0);
            // Integer division, for example 1200 points over 10 matches is 120.
            EXPECT_GT(points / matches, 50) << id << " side " << k + 1;
            EXPECT_LT(points / matches, 150) << id << " side " << k + 1;
        }
    }
    stopLogCapture();
    // This test has no fixture, so it empties the global table itself.
    db_competitions.clear();
}
