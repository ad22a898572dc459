// The bowl plan editor's rules: the ball limits, moving the edited ball, the
// change cycles by bowler class, a new plan, and saving changed plans without
// ever writing one user plan over another.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "data/helpers.h"
#include "data/places.h"
#include "data/tables.h"
#include "match/match.h"
#include "match/plan_editing.h"

namespace {

CBowlPlanBall ball(int32_t field, int32_t movement, int32_t level)
{
    return CBowlPlanBall{field, 0, kLengthGood, movement, 0, level};
}

CBowlPlan plan(const char* name, int32_t planClass, int32_t id, int balls, bool user)
{
    CBowlPlan p;
    std::snprintf(p.ms_name, sizeof p.ms_name, "%s", name);
    p.mb_forClass[planClass] = 1;
    p.mi_id = id;
    p.mb_userPlan = user ? 1 : 0;
    for (int k = 0; k < balls; ++k)
        p.mvo_balls.push_back(ball(k, kMoveStraight + k, 2 * k));
    return p;
}

class PlanEditingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        selectFormatTables(7);
        for (int c = 0; c < 3; ++c) {
            m_saved[c] = *g_curBowlPlans[c];
            g_curBowlPlans[c]->clear();
        }
        // Class 0: two built-in plans and a user plan.
        g_curBowlPlans[0]->push_back(plan("Line and length", 0, 0, 3, false));
        g_curBowlPlans[0]->push_back(plan("Short stuff", 0, 1, 2, false));
        g_curBowlPlans[0]->push_back(plan("Mine", 0, 2, 2, true));
        g_curBowlPlans[2]->push_back(plan("Wrist", 2, 0, 1, false));
    }
    void TearDown() override
    {
        for (int c = 0; c < 3; ++c)
            *g_curBowlPlans[c] = m_saved[c];
    }
    std::vector<CBowlPlan> m_saved[3];
};

TEST_F(PlanEditingTest, BallLimitsAndMovesKeepThePendingEditWithItsBall)
{
    openPlanEditing(plan("Six", 0, 0, 5, false));
    ASSERT_TRUE(addEditedBall());
    EXPECT_EQ(6u, g_editedBowlPlan.mvo_balls.size());
    EXPECT_EQ(5, g_editedBallIndex);
    EXPECT_FALSE(addEditedBall());
    EXPECT_EQ(6u, g_editedBowlPlan.mvo_balls.size());

    // Edit ball 2 and move it up: the edit travels with it.
    ASSERT_TRUE(chooseEditedBall(2));
    changeEditedSide();
    moveEditedBallUp();
    EXPECT_EQ(1, g_editedBallIndex);
    storeEditedBall();
    EXPECT_EQ(1, g_editedBowlPlan.mvo_balls[1].mi_bowlSide);
    EXPECT_EQ(2, g_editedBowlPlan.mvo_balls[1].mi_fieldSetup);
    moveEditedBallUp();
    moveEditedBallUp();  // already first: nothing
    EXPECT_EQ(0, g_editedBallIndex);
    EXPECT_FALSE(chooseEditedBall(6));

    // An index past the last ball moves nothing either way.
    g_editedBallIndex = 6;
    moveEditedBallUp();
    EXPECT_EQ(6, g_editedBallIndex);
    moveEditedBallDown();
    EXPECT_EQ(6, g_editedBallIndex);
    g_editedBallIndex = 0;

    // Down to the last and no further.
    for (int k = 0; k < 8; ++k)
        moveEditedBallDown();
    EXPECT_EQ(5, g_editedBallIndex);

    // Remove down to one ball; the last one stays.
    for (int k = 0; k < 8; ++k)
        removeEditedBall();
    EXPECT_EQ(1u, g_editedBowlPlan.mvo_balls.size());
    EXPECT_EQ(0, g_editedBallIndex);
}

TEST_F(PlanEditingTest, MovementCyclesByClassAndTheLengthAndFieldWrap)
{
    const struct {
        int32_t planClass;
        std::vector<int32_t> cycle;
    } cases[] = {
        {0, {9001, 9002, 9003, 9004, 9005, 9006}},
        {1, {9008, 9009, 9010, 9011}},
        {2, {9007, 9009, 9010, 9011}},
    };
    for (const auto& c : cases) {
        int32_t m = c.cycle.front();
        for (size_t k = 1; k <= c.cycle.size(); ++k) {
            m = nextPlanMovement(m, c.planClass);
            EXPECT_EQ(c.cycle[k % c.cycle.size()], m) << "class " << c.planClass << " step " << k;
        }
    }
    // A finger spinner's cycle never offers the leg break, nor a wrist
    // spinner's the off break, from any start.
    for (int32_t start = 9001; start <= 9011; ++start) {
        EXPECT_NE(kMoveLegBreak, nextPlanMovement(start, 1));
        EXPECT_NE(kMoveOffBreak, nextPlanMovement(start, 2));
        EXPECT_LE(nextPlanMovement(start, 0), kMoveSlower);
    }
    EXPECT_EQ(kLengthGood, nextPlanLength(kLengthBouncer));
    EXPECT_EQ(kLengthYorker, nextPlanLength(kLengthShortOutsideOff));

    // Fields go by id through the table in its order, round to the first;
    // ids left after a removal (0, 1, 5) are stepped over without a gap.
    std::vector<CFieldSetup> setups(3);
    setups[0].mi_id = 0;
    setups[1].mi_id = 1;
    setups[2].mi_id = 5;
    openPlanEditing(plan("P", 0, 0, 1, false));
    const struct {
        int32_t from, to;
    } steps[] = {{0, 1}, {1, 5}, {5, 0}, {3, 0}};
    for (const auto& st : steps) {
        g_editedBall.mi_fieldSetup = st.from;
        changeEditedField(setups);
        EXPECT_EQ(st.to, g_editedBall.mi_fieldSetup) << st.from;
    }
    EXPECT_EQ(1, g_bowlPlanModified);
}

// "Change" on the edited ball walks the cycle of the edited plan's own class:
// a finger spinner's plan round through the off break, a wrist spinner's
// through the leg break, a seamer's through his paces.
TEST_F(PlanEditingTest, ChangeWalksTheMovementsOfTheEditedPlansClass)
{
    const struct {
        int32_t planClass;
        std::vector<int32_t> cycle;
    } cases[] = {
        {0, {kMoveStraight, 9002, 9003, 9004, 9005, kMoveSlower}},
        {1, {kMoveOffBreak, kMoveStraightOne, 9010, 9011}},
        {2, {kMoveLegBreak, kMoveStraightOne, 9010, 9011}},
    };
    for (const auto& c : cases) {
        openPlanEditing(plan("P", c.planClass, 0, 1, false));
        g_editedBall.mi_ballMovement = c.cycle.front();
        g_bowlPlanModified = 0;
        for (size_t k = 1; k <= c.cycle.size(); ++k) {
            changeEditedMovement();
            EXPECT_EQ(c.cycle[k % c.cycle.size()], g_editedBall.mi_ballMovement)
                << "class " << c.planClass << " step " << k;
        }
        EXPECT_EQ(1, g_bowlPlanModified);
    }
}

TEST_F(PlanEditingTest, SavingBuiltInAndUserPlans)
{
    CMatchPlayer bowler;
    bowler.mi_bowlPlans[4] = 1;
    std::vector<CBowlPlan>& table = *g_curBowlPlans[0];

    // Unchanged built-in plan: nothing saved.
    openPlanEditing(table[1]);
    EXPECT_EQ(-1, finishPlanEditing("Short stuff", &bowler, 4));
    EXPECT_EQ(3u, table.size());

    // Renamed: a new user plan the bowler now follows; the built-in plan stays.
    openPlanEditing(table[1]);
    EXPECT_EQ(3, finishPlanEditing("Bumpers", &bowler, 4));
    ASSERT_EQ(4u, table.size());
    EXPECT_STREQ("Bumpers", table[3].ms_name);
    EXPECT_STREQ("User created", table[3].ms_description);
    EXPECT_EQ(1, table[3].mb_userPlan);
    EXPECT_EQ(3, bowler.mi_bowlPlans[4]);
    EXPECT_STREQ("Short stuff", table[1].ms_name);
    EXPECT_EQ(0, table[1].mb_userPlan);
    EXPECT_EQ(4, g_curBowlPlanCounts[0]);

    // A changed user plan is written in place; the bowler keeps his index.
    openPlanEditing(table[2]);
    changeEditedLength();
    bowler.mi_bowlPlans[4] = 2;
    EXPECT_EQ(2, finishPlanEditing("Mine", &bowler, 4));
    EXPECT_EQ(4u, table.size());
    EXPECT_EQ(kLengthShortOutsideOff, table[2].mvo_balls[0].mi_ballLength);
    EXPECT_EQ(2, bowler.mi_bowlPlans[4]);

    // A working plan is written over an entry only when both are user plans
    // with the same id: a built-in copy naming "Mine", a user plan whose
    // entry now carries another id, and ids outside the table are all added.
    table[3].mi_id = 30;
    const struct {
        int32_t id;
        bool user;
    } strays[] = {{2, false}, {3, true}, {99, true}, {-1, true}};
    for (const auto& c : strays) {
        openPlanEditing(plan("Stray", 0, c.id, 1, c.user));
        changeEditedSide();
        const size_t before = table.size();
        EXPECT_EQ(static_cast<int32_t>(before), finishPlanEditing("Stray", &bowler, 4)) << c.id;
        EXPECT_EQ(before + 1, table.size());
    }
    EXPECT_STREQ("Bumpers", table[3].ms_name);
    EXPECT_STREQ("Mine", table[2].ms_name);

    // Class 2 tests the working plan's own flag too: a built-in plan renamed
    // is added, not written over.
    openPlanEditing((*g_curBowlPlans[2])[0]);
    EXPECT_EQ(1, finishPlanEditing("Googlies", &bowler, 4));
    EXPECT_EQ(2u, g_curBowlPlans[2]->size());
    EXPECT_STREQ("Wrist", (*g_curBowlPlans[2])[0].ms_name);
}

// Saving works out the restriction flags again: the keeper and the bowler
// plus the setup's fielders inside the circle; 9 or more allow the plan in the
// first fielding restriction, 8 or more in the later ones.
TEST_F(PlanEditingTest, SavedPlanFlagsCountTheFieldersInsideTheCircle)
{
    const std::vector<CFieldSetup> savedSetups = db_fieldSetupsT20;
    const std::vector<CFieldingPosition> savedPositions = db_fieldingPositions;
    struct Case {
        int32_t inside;
        uint8_t first, later;
    };
    const Case cases[] = {{5, 0, 0}, {6, 0, 1}, {7, 1, 1}, {9, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inside << " inside the circle");
        db_fieldingPositions.assign(9, CFieldingPosition());
        for (int32_t k = 0; k < c.inside; ++k)
            db_fieldingPositions[static_cast<size_t>(k)].mb_restricted = 1;
        CFieldSetup setup;
        setup.mi_id = 0;
        for (int32_t k = 0; k < 9; ++k)
            setup.mi_positions[k] = k;
        db_fieldSetupsT20.assign(1, setup);

        CMatchPlayer bowler;
        CBowlPlan mine = plan("Mine", 0, 2, 1, true);
        mine.mvo_balls[0].mi_fieldSetup = 0;
        (*g_curBowlPlans[0])[2] = mine;
        openPlanEditing((*g_curBowlPlans[0])[2]);
        changeEditedSide();
        ASSERT_EQ(2, finishPlanEditing("Mine", &bowler, 4));
        EXPECT_EQ(c.first, (*g_curBowlPlans[0])[2].mb_firstPowerplayOk);
        EXPECT_EQ(c.later, (*g_curBowlPlans[0])[2].mb_laterPowerplayOk);
    }
    db_fieldSetupsT20 = savedSetups;
    db_fieldingPositions = savedPositions;
}

// One delivery with enough fielders inside the circle is enough, wherever it
// stands in the plan: a later delivery with fewer does not take the flag away.
TEST_F(PlanEditingTest, SavedPlanFlagsComeFromAnyOfItsDeliveries)
{
    // The tables are put back however the test ends.
    struct Restore {
        std::vector<CFieldSetup> setups = db_fieldSetupsT20;
        std::vector<CFieldingPosition> positions = db_fieldingPositions;
        ~Restore()
        {
            db_fieldSetupsT20 = setups;
            db_fieldingPositions = positions;
        }
    } restore;
    struct Case {
        int32_t firstInside, secondInside;
        uint8_t first, later;
    };
    const Case cases[] = {{7, 0, 1, 1}, {6, 0, 0, 1}, {7, 6, 1, 1}, {6, 5, 0, 1}, {0, 7, 1, 1}, {5, 5, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firstInside << " then " << c.secondInside << " inside the circle");
        // Setup 0 stands on positions 0..8, setup 1 on positions 9..17.
        db_fieldingPositions.assign(18, CFieldingPosition());
        for (int32_t k = 0; k < c.firstInside; ++k)
            db_fieldingPositions[static_cast<size_t>(k)].mb_restricted = 1;
        for (int32_t k = 0; k < c.secondInside; ++k)
            db_fieldingPositions[static_cast<size_t>(9 + k)].mb_restricted = 1;
        db_fieldSetupsT20.assign(2, CFieldSetup());
        for (int32_t s = 0; s < 2; ++s) {
            db_fieldSetupsT20[static_cast<size_t>(s)].mi_id = s;
            for (int32_t k = 0; k < 9; ++k)
                db_fieldSetupsT20[static_cast<size_t>(s)].mi_positions[k] = 9 * s + k;
        }

        CMatchPlayer bowler;
        CBowlPlan mine = plan("Mine", 0, 2, 2, true);
        mine.mvo_balls[0].mi_fieldSetup = 0;
        mine.mvo_balls[1].mi_fieldSetup = 1;
        (*g_curBowlPlans[0])[2] = mine;
        openPlanEditing((*g_curBowlPlans[0])[2]);
        changeEditedSide();
        ASSERT_EQ(2, finishPlanEditing("Mine", &bowler, 4));
        EXPECT_EQ(c.first, (*g_curBowlPlans[0])[2].mb_firstPowerplayOk);
        EXPECT_EQ(c.later, (*g_curBowlPlans[0])[2].mb_laterPowerplayOk);
    }
}

TEST_F(PlanEditingTest, NewPlansAndAPlanWithoutBalls)
{
    std::vector<CBowlPlan>& wrist = *g_curBowlPlans[2];
    openPlanEditing(wrist[0]);
    createNewPlan(7);
    ASSERT_EQ(2u, wrist.size());
    EXPECT_STREQ("New Plan", wrist[1].ms_name);
    EXPECT_EQ(1, wrist[1].mi_id);
    EXPECT_EQ(2, wrist[1].mi_format);
    ASSERT_EQ(1u, wrist[1].mvo_balls.size());
    EXPECT_EQ(kMoveStraightOne, wrist[1].mvo_balls[0].mi_ballMovement);
    EXPECT_EQ(5, wrist[1].mvo_balls[0].mi_intensity);
    // A second new plan is another entry; "Done" on it writes in place.
    createNewPlan(7);
    ASSERT_EQ(3u, wrist.size());
    changeEditedMovement();
    EXPECT_EQ(2, finishPlanEditing("New Plan", nullptr, 0));
    EXPECT_EQ(3u, wrist.size());
    EXPECT_EQ(kMoveWrongun, wrist[2].mvo_balls[0].mi_ballMovement);

    // "Done" on a plan without balls keeps the edited ball as its first.
    openPlanEditing(plan("Empty", 0, 0, 0, false));
    EXPECT_EQ(5, g_editedBall.mi_intensity);
    finishPlanEditing("Empty", nullptr, 0);
    EXPECT_EQ(1u, g_editedBowlPlan.mvo_balls.size());
    EXPECT_FLOAT_EQ(5.0f, g_editedBowlPlan.mf_meanIntensity);
}

// A plan is saved in the table of the class it was opened for, whatever its
// own class flags say: a plan for pace and wrist spin, and one whose flags
// an older save left empty, both from the wrist spinners' table, are kept
// there, as is a new plan made from them (for wrist spin alone). Opened for
// no class, a plan without flags saves nothing.
TEST_F(PlanEditingTest, APlanIsSavedForTheClassItWasOpenedFor)
{
    std::vector<CBowlPlan>& pace = *g_curBowlPlans[0];
    std::vector<CBowlPlan>& wrist = *g_curBowlPlans[2];
    CBowlPlan both = plan("Both", 2, 1, 2, false);
    both.mb_forClass[0] = 1;
    CBowlPlan none = plan("Unmarked", 2, 2, 2, false);
    none.mb_forClass[2] = 0;
    wrist.push_back(both);
    wrist.push_back(none);
    const struct {
        size_t index;
        const char* name;
    } cases[] = {{1, "Both mine"}, {2, "Unmarked mine"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CMatchPlayer bowler;
        const size_t paceBefore = pace.size();
        const size_t before = wrist.size();
        openPlanEditing(wrist[c.index], 2);
        changeEditedLength();
        EXPECT_EQ(static_cast<int32_t>(before), finishPlanEditing(c.name, &bowler, 4));
        ASSERT_EQ(before + 1, wrist.size());
        EXPECT_STREQ(c.name, wrist.back().ms_name);
        EXPECT_EQ(1, wrist.back().mb_forClass[2]);
        EXPECT_EQ(static_cast<int32_t>(before), bowler.mi_bowlPlans[4]);
        EXPECT_EQ(paceBefore, pace.size());

        openPlanEditing(wrist[c.index], 2);
        createNewPlan(7);
        ASSERT_EQ(before + 2, wrist.size());
        EXPECT_EQ(0, wrist.back().mb_forClass[0]);
        EXPECT_EQ(1, wrist.back().mb_forClass[2]);
        EXPECT_EQ(kMoveStraightOne, wrist.back().mvo_balls[0].mi_ballMovement);
        EXPECT_EQ(paceBefore, pace.size());
    }

    CMatchPlayer bowler;
    const size_t total = pace.size() + g_curBowlPlans[1]->size() + wrist.size();
    openPlanEditing(none);
    changeEditedLength();
    EXPECT_EQ(-1, finishPlanEditing("Nowhere", &bowler, 4));
    EXPECT_EQ(total, pace.size() + g_curBowlPlans[1]->size() + wrist.size());
}

}  // namespace

namespace {

// A plan the coach saves from the editor against a batsman is his newest
// choice there: a plan of his kept aside for the fielding restrictions
// against that batsman is forgotten (it would otherwise come back over the
// new one when the restrictions end), while what is kept against the other
// batsmen stays. Both ways of saving: a new plan and a user plan changed in
// place.
TEST_F(PlanEditingTest, APlanSavedFromTheEditorForgetsThePlanKeptAgainstThatBatsmanOnly)
{
    std::vector<CBowlPlan>& table = *g_curBowlPlans[0];
    CMatchPlayer bowler;
    bowler.mi_bowlPlans[4] = 0;
    bowler.mi_bowlPlans[5] = 0;
    ASSERT_TRUE(bowler.keepOwnBowlPlan(4, 1));
    ASSERT_TRUE(bowler.keepOwnBowlPlan(5, 2));

    openPlanEditing(table[0]);
    EXPECT_EQ(3, finishPlanEditing("Fresh", &bowler, 4));
    EXPECT_EQ(3, bowler.mi_bowlPlans[4]);
    EXPECT_EQ(-1, bowler.ownBowlPlan(4));
    EXPECT_EQ(2, bowler.ownBowlPlan(5));
    EXPECT_EQ(0, bowler.mi_bowlPlans[5]);

    ASSERT_TRUE(bowler.keepOwnBowlPlan(4, 1));
    openPlanEditing(table[2]);
    changeEditedLength();
    EXPECT_EQ(2, finishPlanEditing("Mine", &bowler, 5));
    EXPECT_EQ(2, bowler.mi_bowlPlans[5]);
    EXPECT_EQ(-1, bowler.ownBowlPlan(5));
    EXPECT_EQ(1, bowler.ownBowlPlan(4));
}

}  // namespace
