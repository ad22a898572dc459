/*
 * Tests the loader of the two commentary tables: ball rows from bbbc_ball.csv and shot rows from
 * bbbc_shot.csv, each record being a text, a '#', then comma-separated numbers. The fixture
 * empties both tables and captures the log around every test, so the tests can check which rows
 * exist and which log lines were written. They check how values land in their slots, where reading
 * stops, how long text is cut, the mirror-then-base fallback and the rows of the default files.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "data/byte_io.h"
#include "data/table_file.h"
#include "data/table_folders.h"
#include "data/tables.h"
#include "match/bbb_files.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace {

// TableFoldersTest supplies the m_base and m_mirror folders the tests write into; the tables are
// emptied on both sides so rows from one test cannot reach the next.
class BallByBallTest : public TableFoldersTest {
protected:
    void SetUp() override
    {
        TableFoldersTest::SetUp();
        db_ballCommentary.clear();
        db_shotCommentary.clear();
        // Capture starts after the folders exist and stops in TearDown before they go, so
        // logContains sees only this test's lines.
        startLogCapture();
    }
    void TearDown() override
    {
        stopLogCapture();
        db_ballCommentary.clear();
        db_shotCommentary.clear();
        TableFoldersTest::TearDown();
    }
};

TEST_F(BallByBallTest, ValuesTakeTheirSlotsAndCommentsAreSkipped)
{
    // Lines opening with '%' are skipped even when they carry a '#' and values; the last record's
    // text runs over a line break and ends in CRLF.
    writeText(m_base, "bbbc_ball.csv",
              "% a comment#9,9,9\n"
              "full and straight#1,2,3\n"
              "%another#\n"
              "runs over\ntwo lines#4,x,6\r\n");
    // The shot file's middle line is a comment and its last line has no line end.
    writeText(m_base, "bbbc_shot.csv", "drives#1,2,3,4,5\n% none#0\npulls#10,20,30,40,50");
    ASSERT_TRUE(loadBallByBallData());
    EXPECT_TRUE(logContains("SUCCESS reading bbx from BASE..."));
    EXPECT_TRUE(logContains("SUCCESS reading bbs from BASE..."));

    ASSERT_EQ(2u, db_ballCommentary.size());
    const CBallCommentRow& first = db_ballCommentary[0];
    EXPECT_EQ("full and straight", first.ms_text);
    // The three ball values are stored rotated: "1,2,3" gives slot 0 = 3, slot 1 = 1, slot 2 = 2.
    EXPECT_EQ(3, first.mi_values[0]);
    EXPECT_EQ(1, first.mi_values[1]);
    EXPECT_EQ(2, first.mi_values[2]);
    EXPECT_EQ(0, first.mi_reserved);
    // A text may span lines; a value that is no number reads as 0.
    const CBallCommentRow& second = db_ballCommentary[1];
    EXPECT_EQ("runs over\ntwo lines", second.ms_text);
    // "4,x,6" follows the same rotation: 6, 4, and the unreadable second value as 0 in slot 2.
    EXPECT_EQ(6, second.mi_values[0]);
    EXPECT_EQ(4, second.mi_values[1]);
    EXPECT_EQ(0, second.mi_values[2]);

    // The shot values in the order first, second, fourth, third, fifth; the
    // last line has no line end.
    ASSERT_EQ(2u, db_shotCommentary.size());
    EXPECT_EQ("drives", db_shotCommentary[0].ms_text);
    const std::vector<int32_t> drives(db_shotCommentary[0].mi_values, db_shotCommentary[0].mi_values + 5);
    EXPECT_EQ((std::vector<int32_t>{1, 2, 4, 3, 5}), drives);
    const std::vector<int32_t> pulls(db_shotCommentary[1].mi_values, db_shotCommentary[1].mi_values + 5);
    EXPECT_EQ((std::vector<int32_t>{10, 20, 40, 30, 50}), pulls);
}

// Each case ends the reading at a different point: an empty text before '#' stops it and drops the
// rows after, a trailing line without '#' adds nothing, blank lines at the end add nothing, and an
// empty file loads with no rows. Every case still counts as a successful load.
TEST_F(BallByBallTest, ReadingEnds)
{
    struct Case {
        const char* what;
        const char* text;
        size_t rows;
    };
    const Case cases[] = {
        {"a record starting with '#'", "one#1,2,3\n#4,5,6\nlater#7,8,9\n", 1},
        {"a text without its '#'", "one#1,2,3\ntrailing words\n", 1},
        {"blank lines at the end", "one#1,2,3\ntwo#4,5,6\n\n\n", 2},
        {"an empty file", "", 0},
    };
    // An empty shot file lets every load succeed while the shot table stays empty.
    writeText(m_base, "bbbc_shot.csv", "");
    for (const Case& c : cases) {
        db_ballCommentary.clear();
        writeText(m_base, "bbbc_ball.csv", c.text);
        EXPECT_TRUE(loadBallByBallData()) << c.what;
        EXPECT_EQ(c.rows, db_ballCommentary.size()) << c.what;
    }
    EXPECT_TRUE(db_shotCommentary.empty());
}

// 300 characters are cut to 254, yet the values of the cut record and the whole next record are
// still read.
TEST_F(BallByBallTest, LongTextIsCutAndTheRecordKept)
{
    const std::string text(300, 'w');
    writeText(m_base, "bbbc_ball.csv", text + "#1,2,3\nnext#4,5,6\n");
    writeText(m_base, "bbbc_shot.csv", "");
    ASSERT_TRUE(loadBallByBallData());
    ASSERT_EQ(2u, db_ballCommentary.size());
    EXPECT_EQ(std::string(254, 'w'), db_ballCommentary[0].ms_text);
    EXPECT_EQ(3, db_ballCommentary[0].mi_values[0]);
    EXPECT_EQ("next", db_ballCommentary[1].ms_text);
}

TEST_F(BallByBallTest, MissingFilesAndTheTwoFolderTry)
{
    // No ball file: the shot file is not tried.
    writeText(m_base, "bbbc_shot.csv", "drives#1,2,3,4,5\n");
    // Only the shot file exists in BASE, so the load fails on the ball file and never reaches the
    // shot file.
    EXPECT_FALSE(loadBallByBallData());
    EXPECT_TRUE(logContains("Error reading bbx from BASE... returning false"));
    EXPECT_FALSE(logContains("bbs"));
    EXPECT_TRUE(db_shotCommentary.empty());

    // A ball file in MIRROR without its shot file: the second try reads BASE
    // into emptied tables, so only BASE's rows remain, each once.
    writeText(m_mirror, "bbbc_ball.csv", "mirror#1,2,3\n");
    writeText(m_base, "bbbc_ball.csv", "base#4,5,6\n");
    EXPECT_TRUE(readMirrorThenBase(loadBallByBallData));
    EXPECT_TRUE(logContains("SUCCESS reading bbx from MIRROR..."));
    EXPECT_TRUE(logContains("Information: tables without a copy in MIRROR are read from BASE"));
    EXPECT_TRUE(logContains("SUCCESS reading bbs from BASE..."));
    ASSERT_EQ(1u, db_ballCommentary.size());
    EXPECT_EQ("base", db_ballCommentary[0].ms_text);
    EXPECT_EQ(1u, db_shotCommentary.size());

    // Reading the same folder twice leaves one copy of each row.
    ASSERT_TRUE(loadBallByBallData());
    ASSERT_TRUE(loadBallByBallData());
    ASSERT_EQ(1u, db_ballCommentary.size());
    EXPECT_EQ("base", db_ballCommentary[0].ms_text);
    ASSERT_EQ(1u, db_shotCommentary.size());
    EXPECT_EQ("drives", db_shotCommentary[0].ms_text);
}

TEST(DefaultBallByBallTest, DefaultFilesHaveRows)
{
    // The path is relative, so the test must run with the game folder as working directory; with
    // g_useMirror 0 only the base path is read.
    ASSERT_TRUE(fileExists("db/wtt/bbbc_ball.csv")) << "run from the game folder";
    db_ballCommentary.clear();
    db_shotCommentary.clear();
    g_useMirror = 0;
    copyFieldText(g_basePath, "db/wtt");
    ASSERT_TRUE(loadBallByBallData());
    EXPECT_GE(db_ballCommentary.size(), 20u);
    EXPECT_GE(db_shotCommentary.size(), 20u);
    for (const CBallCommentRow& row : db_ballCommentary) {
        EXPECT_FALSE(row.ms_text.empty());
        EXPECT_NE('%', row.ms_text[0]);
        EXPECT_EQ(std::string::npos, row.ms_text.find('\n'));
    }
    db_ballCommentary.clear();
    db_shotCommentary.clear();
}

} // namespace
