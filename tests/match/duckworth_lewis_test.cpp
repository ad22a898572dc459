#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/table_file.h"
#include "data/table_folders.h"
#include "match/duckworth_lewis.h"
#include "match/match.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace {

// Reads the default database's table (made by the database maker) from the
// installed folder.
class DuckworthLewisTest : public testing::Test {
protected:
    void SetUp() override
    {
        copyFieldText(g_basePath, "db/wtt");
        copyFieldText(g_mirrorPath, "db/no-such-edits-folder");
        g_useMirror = 0;
        ASSERT_TRUE(readDuckworthLewis());
    }
    void TearDown() override { g_useMirror = 0; }
};

TEST_F(DuckworthLewisTest, DefaultTableFollowsTheStandardEdition)
{
    struct Case {
        int balls;
        int wickets;
        float resource;
    };
    const Case cases[] = {
        {300, 0, 100.0f}, // a full fifty-over innings
        {120, 0, 56.6f},  // a twenty-over innings
        {300, 8, 11.9f},
        {60, 3, 29.8f},   // ten overs left
        {6, 0, 3.6f},     // one over left
        {297, 0, 99.5f},  // half-way by balls between 50 and 45 overs
        {117, 1, 53.8f},  // half-way between 20 and 19 overs: (54.8 + 52.8) / 2
        {300, 9, 4.7f},   // nine down: the published value, below the eight-wicket one
        {6, 9, 3.2f},     // nine down: never above the eight-wicket value
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.resource, getDlResource(c.balls, c.wickets), 0.001f) << c.balls << " balls, " << c.wickets;
}

TEST_F(DuckworthLewisTest, LookupBounds)
{
    EXPECT_EQ(getDlResource(1, 0), getDlResource(0, 0));
    EXPECT_GT(getDlResource(0, 0), 0.0f);
    EXPECT_EQ(getDlResource(300, 0), getDlResource(301, 0));
    EXPECT_EQ(getDlResource(300, 4), getDlResource(100000, 4));
    EXPECT_EQ(0.0f, getDlResource(-6, 0));
    EXPECT_EQ(0.0f, getDlResource(60, 10));
    EXPECT_EQ(0.0f, getDlResource(60, -1));
}

TEST_F(DuckworthLewisTest, ResourcesFallWithBallsAndWickets)
{
    for (int w = 0; w < 9; ++w) {
        for (int b = 2; b <= 300; ++b)
            ASSERT_GE(getDlResource(b, w), getDlResource(b - 1, w)) << b << " balls, " << w;
    }
    for (int b = 1; b <= 300; ++b) {
        for (int w = 1; w <= 9; ++w)
            ASSERT_LE(getDlResource(b, w), getDlResource(b, w - 1)) << b << " balls, " << w;
    }
}

// A one-day match: innings slot 0 made `total`, each innings had its overs.
CMatch limitedOversMatch(int32_t type, int32_t length, int32_t total)
{
    CMatch m;
    m.mi_type = type;
    m.mi_length = length;
    m.mc_innings[0].mi_overs = length;
    m.mc_innings[1].mi_overs = length;
    m.mc_innings[0].mi_extras[0] = total;
    return m;
}

CStoppage stoppage(int32_t innings, float atStop, float atRestart)
{
    CStoppage s;
    s.mi_innings = innings;
    s.mf_resourceAtStop = atStop;
    s.mf_resourceAtRestart = atRestart;
    return s;
}

TEST(DuckworthLewisTarget, Targets)
{
    struct Case {
        const char* name;
        float start1, start2;
        std::vector<CStoppage> stoppages;
        int32_t total;
        int32_t target;
    };
    const Case cases[] = {
        {"second side had less", 100.0f, 80.0f, {}, 250, 201},
        {"second side had more", 70.0f, 80.0f, {}, 200, 224},
        {"equal resources", 90.0f, 90.0f, {}, 180, 181},
        {"stoppage in the first innings", 100.0f, 80.0f, {stoppage(0, 60.0f, 40.0f)}, 160, 161},
        {"stoppages in both innings", 100.0f, 100.0f, {stoppage(0, 50.0f, 40.0f), stoppage(1, 30.0f, 0.0f)}, 180, 141},
        {"stoppage of another slot ignored", 100.0f, 100.0f, {stoppage(2, 50.0f, 0.0f)}, 150, 151},
        {"no second innings left", 100.0f, 0.0f, {}, 250, 1},
        {"table never read", 0.0f, 0.0f, {}, 250, 251},
    };
    for (const Case& c : cases) {
        CMatch m = limitedOversMatch(kMatchOdi, 50, c.total);
        m.mc_innings[0].mf_resourceAtStart = c.start1;
        m.mc_innings[1].mf_resourceAtStart = c.start2;
        m.mvo_stoppages = c.stoppages;
        m.computeDlTarget();
        EXPECT_EQ(c.target, m.mc_innings[1].mi_target) << c.name;
        EXPECT_EQ(0, m.mb_dlApplied) << c.name; // the overs were never reduced
    }
}

// The par of the chase with the default table: the first innings' total
// scaled by the share of the resources the chase has used at its balls and
// wickets. A chase that has used little is far below the target, one near
// its end close to it; more wickets down at the same ball raise the par.
TEST_F(DuckworthLewisTest, ParScoreAtKnownBallsAndWickets)
{
    struct Case {
        int32_t type, overs, total, bowled, wickets, par;
    };
    const Case cases[] = {
        // Before the first ball: the total scaled by the lookup's resource
        // at no balls, read as one ball (0.6), plus one.
        {kMatchT20i, 20, 160, 0, 0, 1},      // 160 x 0.006 = 0.96
        {kMatchT20i, 20, 208, 0, 0, 2},      // 208 x 0.006 = 1.25
        {kMatchOdi, 50, 250, 0, 0, 2},       // 250 x 0.006 = 1.5
        {kMatchT20i, 20, 160, 60, 3, 76},    // (56.6 - 29.8) / 56.6 of 160
        {kMatchT20i, 20, 160, 72, 4, 93},    // (56.6 - 23.8) / 56.6 of 160
        {kMatchT20i, 20, 160, 72, 0, 86},    // (56.6 - 26.4) / 56.6 of 160
        {kMatchOdi, 50, 250, 150, 2, 99},    // (100 - 60.5) / 100 of 250
        {kMatchOdi, 50, 250, 294, 5, 242},   // one over left, five down: 250 x 0.965
    };
    for (const Case& c : cases) {
        CMatch m = limitedOversMatch(c.type, c.overs, c.total);
        m.mc_innings[0].mf_resourceAtStart = getDlResource(6 * c.overs, 0);
        m.mc_innings[1].mf_resourceAtStart = getDlResource(6 * c.overs, 0);
        m.mi_curInnings = 1;
        m.mc_innings[1].mi_legalBalls = c.bowled;
        for (int k = 0; k < c.wickets; ++k)
            m.mc_innings[1].mc_batting[k].mi_dismissal = kHowOutBowled;
        EXPECT_EQ(c.par, dlParScore(m)) << c.bowled << " balls, " << c.wickets << " down";
    }

    // The chase's own resources count, less what its stoppage took, against
    // the first side's whole: 150 balls in, two down, after a stop that took
    // 10 of the chase's 100, it has used 90 - 60.5 of 100.
    CMatch m = limitedOversMatch(kMatchOdi, 50, 250);
    m.mc_innings[0].mf_resourceAtStart = getDlResource(300, 0);
    m.mc_innings[1].mf_resourceAtStart = getDlResource(300, 0);
    m.mvo_stoppages = {stoppage(0, 40.0f, 40.0f), stoppage(1, 70.0f, 60.0f)};
    m.mi_curInnings = 1;
    m.mc_innings[1].mi_legalBalls = 150;
    m.mc_innings[1].mc_batting[0].mi_dismissal = kHowOutBowled;
    m.mc_innings[1].mc_batting[1].mi_dismissal = kHowOutBowled;
    EXPECT_EQ(74, dlParScore(m));
}

TEST(DuckworthLewisTarget, MultiDayMatchKeepsItsTarget)
{
    CMatch m = limitedOversMatch(kMatchTest, 5, 300);
    m.mc_innings[0].mi_overs = 0;
    m.mc_innings[1].mi_overs = 0;
    m.mc_innings[1].mi_target = 17;
    m.computeDlTarget();
    EXPECT_EQ(17, m.mc_innings[1].mi_target);
    EXPECT_EQ(0, m.mb_dlApplied);
}

TEST_F(DuckworthLewisTest, ReducedOversMarkTheResult)
{
    // Rain in the first innings of a fifty-over match at 20 overs, no wicket
    // down; both sides then have 40 overs.
    CMatch m = limitedOversMatch(kMatchOdi, 50, 220);
    m.mc_innings[0].mf_resourceAtStart = getDlResource(300, 0);
    m.mvo_stoppages.push_back(stoppage(0, getDlResource(180, 0), getDlResource(120, 0)));
    m.mc_innings[0].mi_overs = 40;
    m.mc_innings[1].mi_overs = 40;
    m.mc_innings[1].mf_resourceAtStart = getDlResource(240, 0);
    ASSERT_LT(getDlResource(240, 0), 100.0f);
    m.computeDlTarget();
    EXPECT_EQ(1, m.mb_dlApplied);
    // R1 = 100 - (75.1 - 56.6) = 81.5 below R2 = 89.3: 220 + 7.8 x 2.35 + 1.
    EXPECT_EQ(239, m.mc_innings[1].mi_target);

    // Rain between the innings: only the chase is cut to 40 overs, and the
    // first side's full resources scale its total down.
    CMatch cut = limitedOversMatch(kMatchOdi, 50, 220);
    cut.mc_innings[0].mf_resourceAtStart = getDlResource(300, 0);
    cut.mc_innings[1].mi_overs = 40;
    cut.mc_innings[1].mf_resourceAtStart = getDlResource(240, 0);
    cut.computeDlTarget();
    EXPECT_EQ(1, cut.mb_dlApplied);
    EXPECT_EQ(static_cast<int32_t>(220.0 * getDlResource(240, 0) / getDlResource(300, 0) + 1.0),
              cut.mc_innings[1].mi_target);
    EXPECT_LT(cut.mc_innings[1].mi_target, 221);

    // A twenty-over match played in full is no Duckworth-Lewis result.
    CMatch full = limitedOversMatch(kMatchT20i, 20, 150);
    full.mc_innings[0].mf_resourceAtStart = getDlResource(120, 0);
    full.mc_innings[1].mf_resourceAtStart = getDlResource(120, 0);
    full.computeDlTarget();
    EXPECT_EQ(151, full.mc_innings[1].mi_target);
    EXPECT_EQ(0, full.mb_dlApplied);
}

// Reading from a folder of the test's own.
class DuckworthLewisFileTest : public TableFoldersTest {
protected:
    void SetUp() override
    {
        TableFoldersTest::SetUp();
        startLogCapture();
    }
    void TearDown() override
    {
        stopLogCapture();
        TableFoldersTest::TearDown();
        g_useMirror = 0;
    }
};

TEST_F(DuckworthLewisFileTest, MissingFileIsReportedByFolder)
{
    g_useMirror = 1;
    EXPECT_FALSE(readDuckworthLewis());
    EXPECT_TRUE(logContains("Information: tables without a copy in MIRROR are read from BASE"));
    g_useMirror = 0;
    EXPECT_FALSE(readDuckworthLewis());
    EXPECT_TRUE(logContains("Error reading DL from BASE... returning false"));
}

TEST_F(DuckworthLewisFileTest, RowsByBallsLeftAndLinesAfterThe300thIgnored)
{
    // Line r holds r / 10 + w / 100 for w wickets; line 301 would overwrite
    // row 0.
    std::string text;
    char line[256];
    for (int r = 0; r < 301; ++r) {
        snprintf(line, sizeof line, "%d,%d,", 300 - r, (300 - r) / 6);
        text += line;
        for (int w = 0; w < 9; ++w) {
            snprintf(line, sizeof line, "%.2f,", r / 10.0 + w / 100.0);
            text += line;
        }
        text += "0\n";
    }
    writeMirrorText("dl.dat", text);
    g_useMirror = 1;
    ASSERT_TRUE(readDuckworthLewis());
    EXPECT_TRUE(logContains("SUCCESS reading DL from MIRROR..."));
    EXPECT_FLOAT_EQ(0.0f, g_dlResources[0][0]);
    EXPECT_FLOAT_EQ(0.08f, getDlResource(300, 8));
    EXPECT_FLOAT_EQ(29.93f, getDlResource(1, 3));
    EXPECT_FLOAT_EQ(18.05f, getDlResource(120, 5));
}

TEST_F(DuckworthLewisFileTest, ShortFileLeavesTheRestZero)
{
    writeBaseText("dl.dat",
                  "300,50,100,93.4,85.1,74.9,62.7,49,34.9,22,11.9,0\n"
                  "299,49,99.9,93.3,85.0,74.8,62.6,48.9,34.8,21.9,11.8,5\n");
    g_useMirror = 0;
    ASSERT_TRUE(readDuckworthLewis());
    EXPECT_TRUE(logContains("SUCCESS reading DL from BASE..."));
    EXPECT_FLOAT_EQ(93.4f, getDlResource(300, 1));
    EXPECT_FLOAT_EQ(11.8f, getDlResource(299, 8));
    EXPECT_FLOAT_EQ(0.0f, getDlResource(298, 0));
    EXPECT_FLOAT_EQ(0.0f, getDlResource(1, 0));
}

} // namespace
