// The field editor's rules on the default world's fielding positions: the
// leg-side rule, picking and dropping fielders, and keeping user fields with
// ids that are never given twice.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "world/cricket.h"
#include "data/default_world.h"
#include "data/places.h"
#include "data/tables.h"
#include "match/bowl_plan.h"
#include "match/field_editing.h"

namespace {

class FieldEditingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_NE(nullptr, mkdtemp(s_folder));
        s_savedGame = g_cricket;
        g_cricket = &s_game;
        ASSERT_TRUE(loadDefaultWorld(s_folder, 3));
    }
    static void TearDownTestSuite()
    {
        resetDatabase();
        g_cricket = s_savedGame;
        std::error_code ignored;
        std::filesystem::remove_all(s_folder, ignored);
    }

    // Positions of the table flagged behind square on the leg side, and some
    // that are not.
    static std::vector<int32_t> positions(bool legBehind)
    {
        std::vector<int32_t> out;
        for (size_t j = 0; j < db_fieldingPositions.size(); ++j)
            if ((db_fieldingPositions[j].mb_legBehindSquare != 0) == legBehind)
                out.push_back(static_cast<int32_t>(j));
        return out;
    }

    // A field of nine distinct positions, `legBehind` of them behind square.
    static CFieldSetup field(int legBehind)
    {
        const std::vector<int32_t> behind = positions(true);
        const std::vector<int32_t> other = positions(false);
        CFieldSetup s;
        std::snprintf(s.ms_name, sizeof s.ms_name, "%s", "Standard");
        for (int k = 0; k < 9; ++k)
            s.mi_positions[k] = k < legBehind ? behind[static_cast<size_t>(k)] : other[static_cast<size_t>(k)];
        return s;
    }

    static char s_folder[];
    static CCricket s_game;
    static CCricket* s_savedGame;
};

char FieldEditingTest::s_folder[] = "/tmp/kestrove_fieldedit_XXXXXX";
CCricket FieldEditingTest::s_game;
CCricket* FieldEditingTest::s_savedGame = nullptr;

TEST_F(FieldEditingTest, TheMakersPositionsHoldSeveralBehindSquareOnTheLegSide)
{
    EXPECT_GE(positions(true).size(), 3u);
    EXPECT_GE(positions(false).size(), 9u);
}

TEST_F(FieldEditingTest, DoneAcceptsTwoBehindSquareAndRefusesThree)
{
    for (int legBehind : {0, 2, 3, 4}) {
        SCOPED_TRACE(legBehind);
        std::vector<CFieldSetup> table(3);
        for (int k = 0; k < 3; ++k)
            table[static_cast<size_t>(k)].mi_id = k;
        CFieldSetup working = field(legBehind);
        working.mi_id = 1;
        uint8_t modified = 1;
        int32_t ballField = 1;
        const bool accepted = finishFieldEditing(working, "Mine", modified, table, ballField);
        EXPECT_EQ(legBehind <= 2, accepted);
        if (accepted) {
            // Not a user field yet: added as a new one with a fresh id.
            ASSERT_EQ(4u, table.size());
            EXPECT_EQ(3, ballField);
            EXPECT_EQ(3, table[3].mi_id);
            EXPECT_STREQ("Mine", table[3].ms_name);
            EXPECT_EQ(1, table[3].mb_userSetup);
            EXPECT_EQ(0, modified);
        } else {
            EXPECT_EQ(3u, table.size());
            EXPECT_EQ(1, ballField);
            EXPECT_EQ(1, modified);
            EXPECT_STREQ("Standard", working.ms_name);
        }
    }
}

TEST_F(FieldEditingTest, DropsSwapOntoFieldersAndMoveToTheNearestPosition)
{
    CFieldSetup s = field(0);
    const CFieldingPosition& p0 = db_fieldingPositions[static_cast<size_t>(s.mi_positions[0])];
    const CFieldingPosition& p4 = db_fieldingPositions[static_cast<size_t>(s.mi_positions[4])];
    EXPECT_EQ(0, fieldSlotAt(s, p0.mi_x + 7, p0.mi_y - 7));
    EXPECT_EQ(-1, fieldSlotAt(s, p0.mi_x + 8, p0.mi_y));

    // Exactly on another fielder: the two exchange, nothing counts as changed.
    uint8_t modified = 0;
    const int32_t first = s.mi_positions[0];
    const int32_t fifth = s.mi_positions[4];
    dropFielder(s, 0, fieldDropPosition(p4.mi_x, p4.mi_y), modified);
    EXPECT_EQ(fifth, s.mi_positions[0]);
    EXPECT_EQ(first, s.mi_positions[4]);
    EXPECT_EQ(0, modified);

    // Near a free position: the fielder moves there and the field changes.
    int32_t free = -1;
    for (size_t j = 0; j < db_fieldingPositions.size() && free < 0; ++j) {
        bool used = false;
        for (int32_t p : s.mi_positions)
            used = used || p == static_cast<int32_t>(j);
        if (!used)
            free = static_cast<int32_t>(j);
    }
    ASSERT_GE(free, 0);
    const CFieldingPosition& target = db_fieldingPositions[static_cast<size_t>(free)];
    EXPECT_EQ(free, fieldDropPosition(target.mi_x, target.mi_y));
    const int32_t near = fieldDropPosition(target.mi_x + 1, target.mi_y + 1);
    dropFielder(s, 2, near, modified);
    EXPECT_EQ(near, s.mi_positions[2]);
    EXPECT_EQ(1, modified);
}

TEST_F(FieldEditingTest, CreateTwiceThenDoneUpdatesTheSecondAndIdsAreNotReused)
{
    std::vector<CFieldSetup> table(2);
    table[0].mi_id = 0;
    table[1].mi_id = 1;
    CFieldSetup working = field(1);
    int32_t ballField = 0;
    createNewUserField(working, table, ballField);
    createNewUserField(working, table, ballField);
    ASSERT_EQ(4u, table.size());
    EXPECT_STREQ("New field", table[2].ms_name);
    EXPECT_STREQ("New field", table[3].ms_name);
    EXPECT_STREQ("User created", table[3].ms_description);
    EXPECT_EQ(2, table[2].mi_id);
    EXPECT_EQ(3, table[3].mi_id);
    EXPECT_EQ(3, ballField);

    uint8_t modified = 1;
    working.mi_positions[8] = working.mi_positions[7] + 0;  // any change
    ASSERT_TRUE(finishFieldEditing(working, "Leg trap", modified, table, ballField));
    EXPECT_EQ(4u, table.size());
    EXPECT_EQ(3, ballField);
    EXPECT_STREQ("Leg trap", table[3].ms_name);
    EXPECT_STREQ("New field", table[2].ms_name);

    // The first user field goes (as temporary fields do after a match): the
    // next new field takes an id above every one left, not the freed one.
    table[2].mi_valueSum = kTemporaryFieldSetupMark;
    removeTemporaryFieldSetups(table);
    ASSERT_EQ(3u, table.size());
    EXPECT_EQ(2, fieldSetupIndexOfId(table, 3));
    EXPECT_EQ(-1, fieldSetupIndexOfId(table, 2));
    CFieldSetup another = field(0);
    createNewUserField(another, table, ballField);
    EXPECT_EQ(4, table.back().mi_id);

    // A working copy whose id no longer names a user field is added, never
    // written over another field.
    CFieldSetup stale = field(0);
    stale.mb_userSetup = 1;
    stale.mi_id = 2;
    modified = 1;
    ASSERT_TRUE(finishFieldEditing(stale, "Stale", modified, table, ballField));
    EXPECT_EQ(5u, table.size());
    EXPECT_EQ(5, table.back().mi_id);
    EXPECT_STREQ("Leg trap", table[2].ms_name);
}

// A changed built-in field is added as a new user field even when the
// table's first field is a user's; an unchanged one adds nothing.
TEST_F(FieldEditingTest, DoneOnABuiltInFieldNeverWritesOverTheFirstUserField)
{
    std::vector<CFieldSetup> table(3);
    for (int k = 0; k < 3; ++k)
        table[static_cast<size_t>(k)].mi_id = k;
    table[0].mb_userSetup = 1;
    std::snprintf(table[0].ms_name, sizeof table[0].ms_name, "%s", "Users own");
    CFieldSetup working = field(1);
    working.mi_id = 0;
    working.mb_userSetup = 0;
    uint8_t modified = 0;
    int32_t ballField = 0;
    ASSERT_TRUE(finishFieldEditing(working, "Unchanged", modified, table, ballField));
    EXPECT_EQ(3u, table.size());
    EXPECT_EQ(0, ballField);
    EXPECT_STREQ("Users own", table[0].ms_name);

    modified = 1;
    ASSERT_TRUE(finishFieldEditing(working, "Changed", modified, table, ballField));
    ASSERT_EQ(4u, table.size());
    EXPECT_STREQ("Users own", table[0].ms_name);
    EXPECT_STREQ("Changed", table[3].ms_name);
    EXPECT_EQ(3, table[3].mi_id);
    EXPECT_EQ(3, ballField);
    EXPECT_EQ(0, modified);
}

}  // namespace
