/*
 * Tests the reading of the bowl-plan file and the field-setup services built on the fielding
 * positions and setups. The fixture makes a temporary folder, points the base and mirror paths at
 * it, and fills ten fielding positions and three one-day setups, copied to T20, so each plan's
 * powerplay flags can be traced to a known count of restricted fielders. planText writes one plan
 * record, and readBowlPlans files its plans into per-group, per-class tables sorted by mean
 * intensity, into all-format tables and into count arrays. The later tests check left-handed
 * mirroring, close fielders, removal of temporary setups, the default database and refusal of a
 * damaged delivery count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "data/helpers.h"
#include "data/places.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "match/bowl_plan.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace {

// Resets every table and count the readers fill and points the current setups at T20; both
// fixtures call it before and after each test so no test starts on another's rows.
void clearTables()
{
    db_fieldingPositions.clear();
    db_fieldSetupsMultiDay.clear();
    db_fieldSetupsOneDay.clear();
    db_fieldSetupsT20.clear();
    for (auto& group : db_bowlPlans) {
        for (auto& table : group)
            table.clear();
    }
    for (int32_t& n : g_bowlPlanCounts)
        n = 0;
    for (int32_t& n : g_curBowlPlanCounts)
        n = 0;
    g_curFieldSetups = &db_fieldSetupsT20;
}

// Takes the first nine entries as the setup's positions, so the vector must hold at least nine.
CFieldSetup setupOf(std::vector<int32_t> positions, int32_t valueSum = 0)
{
    CFieldSetup s;
    for (size_t k = 0; k < 9; ++k)
        s.mi_positions[k] = positions[k];
    s.mi_valueSum = valueSum;
    return s;
}

// Positions 0..9: 0..4 inside the fielding restriction, 5..9 outside, each
// at x = 100 + 10 * index, y = 50 + index.
class BowlPlanTest : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp needs a writable, NUL-terminated buffer ending in XXXXXX; the ASSERT stops the
        // test when no folder could be made.
        std::string pattern = testing::TempDir() + "kestrove_plans_XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back(0);
        ASSERT_NE(nullptr, mkdtemp(buffer.data()));
        m_root = buffer.data();
        // Base and mirror paths both name the temporary folder; g_useMirror 0 makes the readers
        // use the base path.
        copyFieldText(g_basePath, m_root.c_str());
        copyFieldText(g_mirrorPath, m_root.c_str());
        g_useMirror = 0;
        clearTables();
        // Position i stands at x = 100 + 10i, y = 50 + i, and is inside the restriction exactly
        // for i < 5.
        for (int i = 0; i < 10; ++i) {
            CFieldingPosition p;
            snprintf(p.ms_name, sizeof(p.ms_name), "Place %d", i);
            p.mi_x = 100 + 10 * i;
            p.mi_y = 50 + i;
            p.mb_restricted = i < 5 ? 1 : 0;
            p.mb_loaded = 1;
            db_fieldingPositions.push_back(p);
        }
        // One-day setups: 0 has five restricted fielders, 1 four, 2 none.
        db_fieldSetupsOneDay.push_back(setupOf({0, 1, 2, 3, 4, 5, 6, 7, 8}));
        db_fieldSetupsOneDay.push_back(setupOf({0, 1, 2, 3, 5, 6, 7, 8, 9}));
        db_fieldSetupsOneDay.push_back(setupOf({5, 6, 7, 8, 9, 5, 6, 7, 8}));
        // Deliveries name their setups by id; the table's reader numbers them.
        for (size_t k = 0; k < db_fieldSetupsOneDay.size(); ++k)
            db_fieldSetupsOneDay[k].mi_id = static_cast<int32_t>(k);
        // The T20 table gets the same three setups, so plans of either limited-overs group meet
        // the same restriction counts.
        db_fieldSetupsT20 = db_fieldSetupsOneDay;
        startLogCapture();
    }
    void TearDown() override
    {
        stopLogCapture();
        clearTables();
        std::error_code removeError;
        std::filesystem::remove_all(m_root, removeError);
    }

    // The file is always named bowlplans.csv, the name the log lines of the damaged-count test
    // carry.
    std::string writePlans(const std::string& text)
    {
        std::string path = m_root + "/bowlplans.csv";
        EXPECT_TRUE(writeWholeFile(path, std::vector<uint8_t>(text.begin(), text.end())));
        return path;
    }

    std::string m_root;
};

// A plan record: group, id, name, description, deliveries {setup, intensity}
// and the class line.
std::string planText(int group, int id, const char* name, const std::vector<std::pair<int, int>>& balls,
                     const char* classes, bool lineEnd = true)
{
    // Header line, then the delivery count, then one line per delivery: setup, 0, length 8001,
    // movement 9001, 0, intensity, and a trailing comment whose comma does not disturb the
    // delivery's fields.
    std::string text = std::to_string(group) + "," + std::to_string(id) + "," + name + ",About " + name + "\n";
    text += std::to_string(balls.size()) + "\n";
    for (const auto& ball : balls) {
        text += std::to_string(ball.first) + ",0,8001,9001,0," + std::to_string(ball.second) +
                ",a comment, with a comma\n";
    }
    // The class line holds one flag per bowler class 0..2; lineEnd false leaves the record as the
    // file's unterminated last line.
    text += classes;
    if (lineEnd)
        text += "\n";
    return text;
}

TEST_F(BowlPlanTest, EmptyFileGivesEmptyTables)
{
    // Rows and counts placed beforehand show that reading an empty file clears them rather than
    // keeping them.
    db_bowlPlans[2][1].push_back(CBowlPlan());
    g_bowlPlanCounts[4] = 3;
    ASSERT_TRUE(readBowlPlans(writePlans("").c_str()));
    EXPECT_TRUE(logContains("SUCCESS reading bowl plans from BASE..."));
    for (auto& group : db_bowlPlans) {
        for (auto& table : group)
            EXPECT_TRUE(table.empty());
    }
    for (int32_t n : g_bowlPlanCounts)
        EXPECT_EQ(0, n);
    // A first record whose name is empty ends the reading too.
    ASSERT_TRUE(readBowlPlans(writePlans("1,5,,nothing\n1\n0,0,8001,9001,0,5,x\n1,1,1\n").c_str()));
    EXPECT_TRUE(db_allBowlPlans[0].empty());
}

TEST_F(BowlPlanTest, MissingFileKeepsTheTables)
{
    // A failed read must leave this row in place; with g_useMirror 1 the failure also logs that
    // MIRROR falls back to BASE.
    db_allBowlPlans[0].push_back(CBowlPlan());
    std::string path = m_root + "/none.csv";
    EXPECT_FALSE(readBowlPlans(path.c_str()));
    EXPECT_TRUE(logContains("Error reading bowl plans from BASE... returning false"));
    g_useMirror = 1;
    EXPECT_FALSE(readBowlPlans(path.c_str()));
    EXPECT_TRUE(logContains("Information: tables without a copy in MIRROR are read from BASE"));
    EXPECT_EQ(1u, db_allBowlPlans[0].size());
}

// Group g is filed in db_bowlPlans[g + 1] under each class whose flag is 1; a flag of 2 or -1
// files nothing. Soft has mean (2 + 4) / 2 = 3 and Hard (6 + 6 + 9) / 3 = 7, so Soft comes first
// although it was read second.
TEST_F(BowlPlanTest, PlansAreFiledByGroupAndClassAndSortedByIntensity)
{
    std::string text = planText(1, 11, "Hard", {{0, 6}, {1, 6}, {2, 9}}, "1,0,1") +
                       planText(1, 12, "Soft", {{0, 2}, {2, 4}}, "1,0,0") +
                       planText(2, 13, "Twenty", {{2, 5}}, "0,1,0") +
                       planText(7, 14, "Odd group", {{0, 1}}, "1,1,1") +
                       planText(1, 15, "Nobody", {{0, 1}}, "0,2,-1", false);
    ASSERT_TRUE(readBowlPlans(writePlans(text).c_str()));

    const std::vector<CBowlPlan>& oneDayPace = db_bowlPlans[2][0];
    ASSERT_EQ(2u, oneDayPace.size());
    EXPECT_STREQ("Soft", oneDayPace[0].ms_name);
    EXPECT_FLOAT_EQ(3.0f, oneDayPace[0].mf_meanIntensity);
    EXPECT_STREQ("Hard", oneDayPace[1].ms_name);
    EXPECT_FLOAT_EQ(7.0f, oneDayPace[1].mf_meanIntensity);
    // The class-table copy holds format 0, while the all-format copy below keeps group 1.
    EXPECT_EQ(0, oneDayPace[1].mi_format);
    EXPECT_STREQ("About Hard", oneDayPace[1].ms_description);
    ASSERT_EQ(3u, oneDayPace[1].mvo_balls.size());
    EXPECT_EQ(9, oneDayPace[1].mvo_balls[2].mi_intensity);
    EXPECT_EQ(8001, oneDayPace[1].mvo_balls[2].mi_ballLength);
    EXPECT_EQ(0, oneDayPace[1].mi_currentBall);

    ASSERT_EQ(1u, db_bowlPlans[2][2].size());
    EXPECT_STREQ("Hard", db_bowlPlans[2][2][0].ms_name);
    EXPECT_TRUE(db_bowlPlans[2][1].empty());
    ASSERT_EQ(1u, db_bowlPlans[3][1].size());
    EXPECT_STREQ("Twenty", db_bowlPlans[3][1][0].ms_name);

    // The all-format tables keep the format group; the odd group is only there.
    ASSERT_EQ(3u, db_allBowlPlans[0].size());
    EXPECT_STREQ("Odd group", db_allBowlPlans[0][0].ms_name);
    EXPECT_EQ(7, db_allBowlPlans[0][0].mi_format);
    EXPECT_EQ(1, db_allBowlPlans[0][2].mi_format);
    EXPECT_EQ(2u, db_allBowlPlans[1].size());
    EXPECT_EQ(2u, db_allBowlPlans[2].size());

    // Count index (g - 1) * 3 + class for groups 1..3: 3 is group 1 class 0 (Soft, Hard), 5 group
    // 1 class 2 (Hard), 7 group 2 class 1 (Twenty); group 7 adds to none.
    const int32_t counts[9] = {0, 0, 0, 2, 0, 1, 0, 1, 0};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(counts[i], g_bowlPlanCounts[i]) << i;
    // The current counts follow the all-format class tables: 3, 2 and 2.
    EXPECT_EQ(3, g_curBowlPlanCounts[0]);
    EXPECT_EQ(2, g_curBowlPlanCounts[1]);
    EXPECT_EQ(2, g_curBowlPlanCounts[2]);
}

TEST_F(BowlPlanTest, LastRecordWithoutLineEndIsFiled)
{
    ASSERT_TRUE(readBowlPlans(writePlans(planText(2, 3, "Last", {{1, 4}}, "1,0,0", false)).c_str()));
    ASSERT_EQ(1u, db_bowlPlans[3][0].size());
    EXPECT_STREQ("Last", db_bowlPlans[3][0][0].ms_name);
}

// The first-powerplay flag is set when some delivery's setup has five restricted fielders, the
// later flag when some has four or more, wherever that delivery stands in the plan. Group 0 finds
// no multi-day setups, so its delivery is dropped, and group 9 has no table; neither sets a flag.
TEST_F(BowlPlanTest, RestrictionFlagsComeFromTheSetupsOfTheGroup)
{
    struct Case {
        int group;
        std::vector<std::pair<int, int>> balls;
        uint8_t first;
        uint8_t later;
    };
    const Case cases[] = {
        {1, {{0, 5}}, 1, 1},         // five restricted fielders: 7
        {1, {{1, 5}}, 0, 1},         // four: 6
        {1, {{2, 5}}, 0, 0},         // none: 2
        {1, {{2, 5}, {0, 5}}, 1, 1}, // one delivery is enough
        {1, {{0, 5}, {2, 5}}, 1, 1}, // ... wherever it stands in the plan
        {1, {{1, 5}, {2, 5}, {2, 5}}, 0, 1},
        {1, {{0, 5}, {1, 5}}, 1, 1}, // a later delivery with fewer does not undo it
        {1, {{2, 5}, {0, 5}, {2, 5}}, 1, 1},
        {0, {{0, 5}}, 0, 0},         // no multi-day setups: the delivery is dropped
        {9, {{0, 5}}, 0, 0},         // no table for the group: counts 2
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(readBowlPlans(writePlans(planText(c.group, 1, "Plan", c.balls, "1,0,0")).c_str()));
        // Exactly one plan each pass shows that each read replaces the plans of the pass before.
        ASSERT_EQ(1u, db_allBowlPlans[0].size());
        const CBowlPlan& plan = db_allBowlPlans[0][0];
        EXPECT_EQ(c.first, plan.mb_firstPowerplayOk) << "group " << c.group << " first ball " << c.balls[0].first;
        EXPECT_EQ(c.later, plan.mb_laterPowerplayOk) << "group " << c.group << " first ball " << c.balls[0].first;
    }
}

TEST_F(BowlPlanTest, DeliveriesNamingNoSetupAreDropped)
{
    // Setups 3 and -1 lie outside the three one-day setups, so two deliveries are dropped and
    // logged with their delivery index; the mean uses only the kept intensities, (4 + 2) / 2 = 3.
    std::string text = planText(1, 21, "Mixed", {{0, 4}, {3, 9}, {-1, 9}, {1, 2}}, "1,0,0");
    ASSERT_TRUE(readBowlPlans(writePlans(text).c_str()));
    ASSERT_EQ(1u, db_bowlPlans[2][0].size());
    const CBowlPlan& plan = db_bowlPlans[2][0][0];
    ASSERT_EQ(2u, plan.mvo_balls.size());
    EXPECT_EQ(1, plan.mvo_balls[1].mi_fieldSetup);
    EXPECT_FLOAT_EQ(3.0f, plan.mf_meanIntensity);
    EXPECT_TRUE(logContains("delivery 1 names field setup 3 outside the 3 setups of its format; dropped"));
    EXPECT_TRUE(logContains("delivery 2 names field setup -1 outside the 3 setups of its format; dropped"));
}

TEST_F(BowlPlanTest, LongNamesAreCutAndAHugeCountStopsAtTheEnd)
{
    std::string name(40, 'n');
    std::string description(150, 'd');
    // A count of two billion with one delivery line runs into the end of the file; the plan is
    // kept without a class line and so lands in no table.
    std::string text = "2,4," + name + "," + description + "\n2000000000\n0,1,8003,9002,0,6,x\n";
    ASSERT_TRUE(readBowlPlans(writePlans(text).c_str()));
    // The record is cut short by the end of the file: filed with what was read
    // (no class line, so in no table).
    EXPECT_TRUE(db_allBowlPlans[0].empty());
    text = "2,4," + name + "," + description + "\n1\n0,1,8003,9002,0,6,x\n0,0,1\n";
    ASSERT_TRUE(readBowlPlans(writePlans(text).c_str()));
    ASSERT_EQ(1u, db_allBowlPlans[2].size());
    // The 40-character name is cut to 28 and the 150-character description to 98.
    EXPECT_EQ(std::string(28, 'n'), db_allBowlPlans[2][0].ms_name);
    EXPECT_EQ(std::string(98, 'd'), db_allBowlPlans[2][0].ms_description);
}

TEST(BowlPlanRecord, CopyCarriesEverything)
{
    // A default plan has id 0 and no deliveries.
    CBowlPlan a;
    EXPECT_EQ(0, a.mi_id);
    EXPECT_TRUE(a.mvo_balls.empty());
    a.mi_id = 9;
    copyFieldText(a.ms_name, "Name");
    copyFieldText(a.ms_description, "Description");
    a.mi_currentBall = 2;
    a.mb_forClass[2] = 1;
    a.mb_laterPowerplayOk = 1;
    a.mb_userPlan = 1;
    a.mi_format = 2;
    a.mf_meanIntensity = 4.5f;
    a.mvo_balls.resize(3);
    a.mvo_balls[2].mi_intensity = 8;
    CBowlPlan b;
    b.mvo_balls.resize(7);
    // Assignment replaces b's seven deliveries with a's three, and copy construction carries the
    // same fields.
    b = a;
    EXPECT_EQ(9, b.mi_id);
    EXPECT_STREQ("Name", b.ms_name);
    EXPECT_STREQ("Description", b.ms_description);
    EXPECT_EQ(2, b.mi_currentBall);
    EXPECT_EQ(1, b.mb_forClass[2]);
    EXPECT_EQ(1, b.mb_laterPowerplayOk);
    EXPECT_EQ(1, b.mb_userPlan);
    EXPECT_EQ(2, b.mi_format);
    EXPECT_EQ(4.5f, b.mf_meanIntensity);
    ASSERT_EQ(3u, b.mvo_balls.size());
    EXPECT_EQ(8, b.mvo_balls[2].mi_intensity);
    CBowlPlan c(a);
    EXPECT_EQ(3u, c.mvo_balls.size());
    EXPECT_STREQ("Name", c.ms_name);
}

// ---------------------------------------------------------------------------
// Field-setup services

TEST_F(BowlPlanTest, LeftHandersSeeTheFieldMirrored)
{
    // A left-hander's x is 782 - x with y unchanged; for position 2, x = 120 turns into 662.
    g_curFieldSetups = &db_fieldSetupsT20;
    for (int slot = 0; slot < 9; ++slot) {
        int32_t position = db_fieldSetupsT20[0].mi_positions[slot];
        int x = 100 + 10 * position;
        EXPECT_EQ(x, fieldSetupPositionX(false, 0, slot));
        EXPECT_EQ(782 - x, fieldSetupPositionX(true, 0, slot));
        EXPECT_EQ(50 + position, fieldSetupPositionY(0, slot));
    }
    // Outside the tables: no position.
    EXPECT_EQ(0, fieldSetupPositionX(true, 3, 0));
    EXPECT_EQ(0, fieldSetupPositionX(false, 0, 9));
    EXPECT_EQ(0, fieldSetupPositionY(-1, 0));
}

// Close codes are 12, 14..20, 22..29 and 31..36, the set the default-field test checks; a code
// counts once however many slots hold it, so 23, 23, 23, 24, 24 gives 2.
TEST(FieldSetupServices, CloseFieldersCountEachCodeOnce)
{
    struct Case {
        std::vector<int32_t> positions;
        int close;
    };
    const Case cases[] = {
        {{0, 1, 2, 3, 4, 5, 6, 7, 8}, 0},
        {{12, 13, 14, 20, 21, 22, 29, 30, 31}, 6},   // 13, 21 and 30 are not catching places
        {{36, 35, 34, 33, 32, 31, 37, 11, 10}, 6},
        {{23, 23, 23, 24, 24, 4, 4, 4, 4}, 2},       // the same code twice counts once
        {{12, 14, 15, 16, 17, 18, 19, 20, 22}, 9},
    };
    for (const Case& c : cases) {
        CFieldSetup s = setupOf(c.positions);
        EXPECT_EQ(c.close, countCloseFielders(s)) << c.positions[0] << "," << c.positions[1];
    }
    // fieldHasPosition checks any of the nine slots, so the padding 0 is found as well.
    CFieldSetup s = setupOf({4, 6, 13, 29, 31, 34, 0, 0, 0});
    EXPECT_TRUE(fieldHasPosition(s, 29));
    EXPECT_TRUE(fieldHasPosition(s, 0));
    EXPECT_FALSE(fieldHasPosition(s, 28));
}

TEST(FieldSetupServices, TemporarySetupsAreRemovedEvenSideBySide)
{
    // Only a value sum equal to the mark, -100, is temporary; -99 is kept, and the two
    // neighbouring marks are both removed, leaving 5 and -99 in their order.
    std::vector<CFieldSetup> table = {
        setupOf({0, 0, 0, 0, 0, 0, 0, 0, 0}, 5),
        setupOf({0, 0, 0, 0, 0, 0, 0, 0, 0}, kTemporaryFieldSetupMark),
        setupOf({0, 0, 0, 0, 0, 0, 0, 0, 0}, kTemporaryFieldSetupMark),
        setupOf({0, 0, 0, 0, 0, 0, 0, 0, 0}, -99),
        setupOf({0, 0, 0, 0, 0, 0, 0, 0, 0}, kTemporaryFieldSetupMark),
    };
    EXPECT_EQ(-100, kTemporaryFieldSetupMark);
    EXPECT_TRUE(isTemporaryFieldSetup(table[1]));
    EXPECT_FALSE(isTemporaryFieldSetup(table[3]));
    startLogCapture();
    EXPECT_EQ(3, removeTemporaryFieldSetups(table));
    EXPECT_TRUE(logContains("found a field setup that we can delete 1"));
    EXPECT_TRUE(logContains("found a field setup that we can delete 2"));
    stopLogCapture();
    ASSERT_EQ(2u, table.size());
    EXPECT_EQ(5, table[0].mi_valueSum);
    EXPECT_EQ(-99, table[1].mi_valueSum);
}

// ---------------------------------------------------------------------------
// The default database: fielding positions where the delivery rules expect
// them, and plans for every format group and bowler class.

class DefaultFieldTest : public testing::Test {
protected:
    // Reads the shipped fielding positions, setups and plans from the relative db/wtt folder; any
    // failed read stops the test in SetUp.
    void SetUp() override
    {
        clearTables();
        copyFieldText(g_basePath, "db/wtt");
        g_useMirror = 0;
        startLogCapture();
        ASSERT_TRUE(Read_FieldingPositions());
        ASSERT_TRUE(Read_FieldSetups());
        ASSERT_TRUE(loadBowlPlans());
    }
    void TearDown() override
    {
        stopLogCapture();
        clearTables();
    }

    // at() throws on a code past the table instead of reading past it.
    const CFieldingPosition& at(int code) { return db_fieldingPositions.at(static_cast<size_t>(code)); }
    // Bearing from the striker's stumps, clockwise from decreasing y.
    double bearing(int code)
    {
        // atan2(dx, -dy) from the striker's stumps at (392, 248): a point straight up at smaller y
        // gives 0, one 10 to the right at (402, 248) gives atan2(10, 0) = 90; negatives are moved
        // into 0..360.
        double b = std::atan2(at(code).mi_x - 392.0, -(at(code).mi_y - 248.0)) * 180.0 / std::numbers::pi;
        return b < 0 ? b + 360.0 : b;
    }
    double fromStriker(int code) { return std::hypot(at(code).mi_x - 392.0, at(code).mi_y - 248.0); }
    double fromCentre(int code) { return std::hypot(at(code).mi_x - 394.0, at(code).mi_y - 280.0); }
};

TEST_F(DefaultFieldTest, PositionsStandWhereTheRulesExpectThem)
{
    ASSERT_GE(db_fieldingPositions.size(), 37u);
    for (size_t code = 0; code < db_fieldingPositions.size(); ++code) {
        const CFieldingPosition& p = db_fieldingPositions[code];
        EXPECT_EQ(1, p.mb_loaded);
        // Every place, and its mirror at 782 - x, must be within 262 of (394, 280).
        EXPECT_LT(fromCentre(static_cast<int>(code)), 262.0) << p.ms_name;
        // The mirrored place of a left-hander is inside the playing area too.
        EXPECT_LT(std::hypot(782 - p.mi_x - 394.0, p.mi_y - 280.0), 262.0) << p.ms_name;
        bool close = code == 12 || (code >= 14 && code <= 20) || (code >= 22 && code <= 29) || (code >= 31 && code <= 36);
        if (close) {
            EXPECT_EQ(1, p.mb_restricted) << p.ms_name;
            EXPECT_LT(fromStriker(static_cast<int>(code)), 100.0) << p.ms_name;
        }
        // Inside the circle exactly when flagged.
        double fromPitch = std::hypot(p.mi_x - 392.0, p.mi_y - 277.5);
        if (p.mb_restricted) {
            EXPECT_LT(fromPitch, 100.0) << p.ms_name;
        } else {
            EXPECT_GT(fromPitch, 150.0) << p.ms_name;
        }
    }
    // 4: the other bowler's place, deep behind square on the leg side.
    EXPECT_EQ(0, at(4).mb_restricted);
    EXPECT_GT(bearing(4), 0.0);
    EXPECT_LT(bearing(4), 90.0);
    // 6: deep square leg, against the sweep.
    EXPECT_EQ(0, at(6).mb_restricted);
    EXPECT_NEAR(90.0, bearing(6), 15.0);
    // 13: in the ring, fine on the leg side.
    EXPECT_EQ(1, at(13).mb_restricted);
    EXPECT_LT(bearing(13), 60.0);
    // 15 and 16 in front of square on the leg side (pull and on drive), 17
    // and 18 on the off side (off drive), 20 square on the off side (cut).
    EXPECT_GT(bearing(15), 90.0);
    EXPECT_LT(bearing(15), 150.0);
    EXPECT_GT(bearing(16), 130.0);
    EXPECT_LT(bearing(16), 180.0);
    EXPECT_GT(bearing(17), 180.0);
    EXPECT_LT(bearing(17), 240.0);
    EXPECT_NEAR(275.0, bearing(20), 20.0);
    // 22: behind square on the off side and within 60 of the bat.
    EXPECT_GT(bearing(22), 280.0);
    EXPECT_LT(fromStriker(22), 60.0);
    // 29: fine on the leg side, close: the leg glance is not played there.
    EXPECT_GT(bearing(29), 0.0);
    EXPECT_LT(bearing(29), 45.0);
    EXPECT_LT(fromStriker(29), 60.0);
    // 31 and 34: close enough to stop a run from a ball that travels 67.
    EXPECT_LT(fromStriker(31), 40.0);
    EXPECT_LT(fromStriker(34), 40.0);
    // The slips: off side, behind the striker.
    for (int code : {23, 24, 25, 36}) {
        EXPECT_LT(at(code).mi_x, 392) << code;
        EXPECT_LT(at(code).mi_y, 248) << code;
    }
}

// For groups 1..3 and classes 0..2: at least five plans, a count matching the table, ascending
// mean intensity, setups inside the group's table, labelled lengths and movements, no leg breaks
// for class 1 and no off breaks for class 2, and plans both usable and not usable in the first
// powerplay.
TEST_F(DefaultFieldTest, EveryGroupAndClassHasPlansForTheFirstPowerplay)
{
    EXPECT_TRUE(logContains("SUCCESS reading bowl plans from BASE..."));
    EXPECT_FALSE(logContains("dropped"));
    const std::vector<CFieldSetup>* setups[3] = {&db_fieldSetupsMultiDay, &db_fieldSetupsOneDay, &db_fieldSetupsT20};
    for (int group = 0; group < 3; ++group) {
        for (int cls = 0; cls < 3; ++cls) {
            const std::vector<CBowlPlan>& table = db_bowlPlans[group + 1][cls];
            ASSERT_GE(table.size(), 5u) << group << "/" << cls;
            EXPECT_EQ(static_cast<int32_t>(table.size()), g_bowlPlanCounts[group * 3 + cls]);
            int firstOk = 0, notFirst = 0;
            for (size_t i = 0; i < table.size(); ++i) {
                const CBowlPlan& plan = table[i];
                firstOk += plan.mb_firstPowerplayOk;
                notFirst += plan.mb_firstPowerplayOk ? 0 : 1;
                if (i > 0) {
                    EXPECT_LE(table[i - 1].mf_meanIntensity, plan.mf_meanIntensity);
                }
                ASSERT_FALSE(plan.mvo_balls.empty());
                for (const CBowlPlanBall& ball : plan.mvo_balls) {
                    // The size_t cast makes a negative setup fail as well.
                    EXPECT_LT(static_cast<size_t>(ball.mi_fieldSetup), setups[group]->size());
                    EXPECT_NE(0, bowlPlanLengthLabel(ball.mi_ballLength)[0]);
                    EXPECT_NE(0, bowlPlanMovementLabel(ball.mi_ballMovement)[0]);
                    // A finger spinner bowls no leg breaks, a wrist spinner no off breaks.
                    if (cls == 1) {
                        EXPECT_NE(kMoveLegBreak, ball.mi_ballMovement);
                    }
                    if (cls == 2) {
                        EXPECT_NE(kMoveOffBreak, ball.mi_ballMovement);
                    }
                }
            }
            EXPECT_GT(firstOk, 0) << group << "/" << cls;
            EXPECT_GT(notFirst, 0) << group << "/" << cls;
        }
    }
}

} // namespace

// A plan whose delivery count is damaged is refused with a line naming the
// file, and the plans after it are read as they stand.
TEST_F(BowlPlanTest, DamagedCountRefusesOnlyItsPlan)
{
    // Plan 11's count becomes INT_MAX and plan 12's count line gains a second field; both are
    // refused, and the two valid plans after them are filed as usual.
    std::string huge = planText(1, 11, "Huge", {{0, 6}, {1, 6}}, "1,0,1");
    huge.replace(huge.find("\n2\n"), 3, "\n2147483647\n");
    std::string extra = planText(1, 12, "Extra", {{0, 6}}, "1,0,1");
    extra.replace(extra.find("\n1\n"), 3, "\n1,5\n");
    const std::string text = huge + extra + planText(1, 13, "Kept", {{0, 2}, {2, 4}}, "1,0,0") +
                             planText(2, 14, "Also kept", {{2, 5}}, "0,1,0");
    ASSERT_TRUE(readBowlPlans(writePlans(text).c_str()));
    ASSERT_EQ(1u, db_bowlPlans[2][0].size());
    EXPECT_STREQ("Kept", db_bowlPlans[2][0][0].ms_name);
    EXPECT_EQ(2u, db_bowlPlans[2][0][0].mvo_balls.size());
    ASSERT_EQ(1u, db_bowlPlans[3][1].size());
    EXPECT_STREQ("Also kept", db_bowlPlans[3][1][0].ms_name);
    EXPECT_TRUE(logContains("bowlplans.csv: plan 11 (Huge) lists 2147483647 deliveries, not 0..120"));
    EXPECT_TRUE(logContains("bowlplans.csv: plan 12 (Extra) lists 1 deliveries, not 0..120"));
}

// The engine reads every bowling type but 5 and 6 as pace; a plan's cursor
// outside its deliveries names its first.
TEST(BowlPlanRules, PlanClassOfATypeAndTheBallACursorNames)
{
    // Types 5 and 6 map to classes 1 and 2; every other type, negative ones included, maps to 0.
    const struct {
        int32_t type;
        int32_t planClass;
    } classes[] = {{-1, 0}, {0, 0}, {4, 0}, {5, 1}, {6, 2}, {7, 0}, {8, 0}};
    for (const auto& c : classes)
        EXPECT_EQ(bowlerClassOfType(c.type), c.planClass) << "type " << c.type;

    // Empty plan: any cursor gives ball 0.
    CBowlPlan plan;
    EXPECT_EQ(plan.ballAtCursor(0), 0);
    EXPECT_EQ(plan.ballAtCursor(3), 0);
    plan.mvo_balls.resize(3);
    const struct {
        int32_t cursor;
        int32_t ball;
    } cursors[] = {{-1, 0}, {0, 0}, {2, 2}, {3, 0}, {7, 0}};
    for (const auto& c : cursors)
        EXPECT_EQ(plan.ballAtCursor(c.cursor), c.ball) << "cursor " << c.cursor;
}
