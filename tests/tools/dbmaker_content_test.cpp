// The default world the database maker writes: twenty-over fields and
// bowling plans as a coach sets them, and player ratings in the ranges the
// player generator draws from.

#include <gtest/gtest.h>

#include <cstdlib>

#include "data/helpers.h"
#include "data/places.h"
#include "data/player_tables.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "match/bowl_plan.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace {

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
    db_players.clear();
    g_playerCount = 0;
}

class MakerContentTest : public testing::Test {
protected:
    void SetUp() override
    {
        clearTables();
        // Tests run in the game folder, which holds the default database.
        copyFieldText(g_basePath, "db/wtt");
        g_useMirror = 0;
        startLogCapture();
    }
    void TearDown() override
    {
        stopLogCapture();
        clearTables();
    }

    static int outsideRing(const CFieldSetup& setup)
    {
        int outside = 0;
        for (int32_t p : setup.mi_positions)
            outside += db_fieldingPositions.at(static_cast<size_t>(p)).mb_restricted ? 0 : 1;
        return outside;
    }
};

TEST_F(MakerContentTest, TwentyOverPlansSetTheFieldsACoachWould)
{
    ASSERT_TRUE(Read_FieldingPositions());
    ASSERT_TRUE(Read_FieldSetups());
    ASSERT_TRUE(loadBowlPlans());
    ASSERT_FALSE(db_fieldSetupsT20.empty());

    // Setup 0, where a bowler's field falls back to, is a general field.
    const int generalOut = outsideRing(db_fieldSetupsT20[0]);
    EXPECT_GE(generalOut, 4);
    EXPECT_LE(generalOut, 5);

    constexpr float kMiddleIntensity = 5.0f;
    for (int cls = 0; cls < kBowlerClasses; ++cls) {
        const std::vector<CBowlPlan>& table = db_bowlPlans[3][cls];
        ASSERT_GE(table.size(), 4u) << cls;
        // The plan a computer bowler takes outside the first six overs is a
        // stock plan, not one for the fielding restrictions.
        EXPECT_EQ(0, table[0].mb_firstPowerplayOk) << cls;
        int flagged = 0;
        for (const CBowlPlan& plan : table) {
            for (const CBowlPlanBall& ball : plan.mvo_balls) {
                ASSERT_LT(static_cast<size_t>(ball.mi_fieldSetup), db_fieldSetupsT20.size()) << plan.ms_name;
                const int out = outsideRing(db_fieldSetupsT20[static_cast<size_t>(ball.mi_fieldSetup)]);
                if (plan.mb_firstPowerplayOk) {
                    EXPECT_LE(out, 2) << plan.ms_name;
                } else if (plan.mf_meanIntensity < kMiddleIntensity) {
                    EXPECT_GE(out, 4) << plan.ms_name;
                    EXPECT_LE(out, 5) << plan.ms_name;
                }
                // Catchers round the bat only at the hardest efforts.
                const CFieldSetup& setup = db_fieldSetupsT20[static_cast<size_t>(ball.mi_fieldSetup)];
                int catchers = 0;
                for (int32_t p : setup.mi_positions)
                    catchers += db_fieldingPositions[static_cast<size_t>(p)].mi_value >= 6 ? 1 : 0;
                if (catchers >= 2 && !plan.mb_firstPowerplayOk) {
                    EXPECT_GE(plan.mf_meanIntensity, kMiddleIntensity) << plan.ms_name;
                }
            }
            flagged += plan.mb_firstPowerplayOk;
        }
        EXPECT_GT(flagged, 0) << cls;
    }
}

TEST_F(MakerContentTest, RatingsLieInTheGeneratorsRanges)
{
    ASSERT_TRUE(Read_Players());
    ASSERT_GT(db_players.size(), 1000u);
    auto within = [](int value, int base) { return std::abs(value - base) <= 2; };
    for (const CPlayer& p : db_players) {
        const std::string who = std::string(p.ms_firstName) + " " + p.ms_surname;
        EXPECT_GE(p.mi_aggression, 27) << who;
        EXPECT_LE(p.mi_aggression, 56) << who;
        EXPECT_GE(p.mi_baseAggression, 25) << who;
        EXPECT_LE(p.mi_baseAggression, 54) << who;
        for (int v : {p.mi_frontFoot, p.mi_backFoot, p.mi_offside, p.mi_onside, p.mi_vsPace, p.mi_vsSpin}) {
            EXPECT_TRUE(within(v, p.mi_baseBatting)) << who << ": " << v << " from " << p.mi_baseBatting;
            EXPECT_GE(v, 5) << who;
        }
        for (int v : {p.mi_throwing, p.mi_speed, p.mi_catchingNear, p.mi_catchingFar})
            EXPECT_TRUE(within(v, p.mi_baseFielding)) << who << ": " << v << " from " << p.mi_baseFielding;
        // Whoever bowls has the bowling type of his style; a player of type
        // 0 does not bowl and has only the generator's token skills.
        if (p.mi_bowlingType == 0) {
            EXPECT_EQ(0, p.mi_baseBowling) << who;
            for (int v : {p.mi_bowlSkill, p.mi_consistency, p.mi_variation, p.mi_movement}) {
                EXPECT_GE(v, 5) << who;
                EXPECT_LE(v, 12) << who;
            }
        } else {
            EXPECT_LE(p.mi_bowlingType, 6) << who;
            for (int v : {p.mi_bowlSkill, p.mi_consistency, p.mi_variation, p.mi_movement})
                EXPECT_TRUE(within(v, p.mi_baseBowling)) << who << ": " << v << " from " << p.mi_baseBowling;
        }
        if (p.mi_keeper != 1) {
            EXPECT_GE(p.mi_keepingCatching, 1) << who;
            EXPECT_LE(p.mi_keepingCatching, 10) << who;
            EXPECT_GE(p.mi_keepingMovement, 1) << who;
            EXPECT_LE(p.mi_keepingMovement, 10) << who;
        }
        // Specialist bowlers (batting at nine or lower): the generator's
        // tail batting and its bowling floors.
        if (p.mi_fcPosition >= 9 && p.mi_bowlingType >= 1) {
            EXPECT_LE(p.mi_baseBatting, 24) << who;
            EXPECT_GE(p.mi_baseBowling, p.mi_bowlingType >= 5 ? 24 : 15) << who;
        }
    }
}

} // namespace
