/*
 * Tests how match play wears players and pitches. Bowling, batting and fielding change a match
 * entry's stamina and fatigue, and bowling also lowers the player's fitness in the shared
 * db_players table. Pitch wear shifts turn and bounce by pace and day, and intervals restore
 * stamina. The fixture clears db_players and g_playerCount around each test, so an entry's
 * mi_player must be an id returned by addPlayer for the lookups of skills and bowling type to find
 * it. Most tests run a table of cases and compare the stamina left with the starting value minus
 * the expected cost.
 */
#include <gtest/gtest.h>

#include "data/tables.h"
#include "match/fatigue.h"
#include "match/match.h"
#include "platform/log.h"

namespace {

// A small world of players: each test adds the ones it needs.
class FatigueTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Both are cleared together so that the ids handed out by addPlayer start at 0 and equal
        // their index in db_players.
        db_players.clear();
        g_playerCount = 0;
    }
    void TearDown() override
    {
        db_players.clear();
        g_playerCount = 0;
    }

    // A player whose batting skill (the mean of his six batting skills) is
    // `batting`, of the given bowling type.
    int32_t addPlayer(int32_t batting, int32_t bowlingType)
    {
        CPlayer p;
        p.mi_id = static_cast<int32_t>(db_players.size());
        // Setting all six to one value makes their mean exactly `batting`, which places the player
        // in a chosen skill band of tireBatsman.
        p.mi_frontFoot = p.mi_backFoot = p.mi_offside = p.mi_onside = p.mi_vsPace = p.mi_vsSpin = batting;
        p.mi_bowlingType = bowlingType;
        p.mf_fitness = 90.0f;
        db_players.push_back(p);
        // Kept equal to the table size so that a lookup of any id returned here is in range.
        g_playerCount = static_cast<int32_t>(db_players.size());
        return p.mi_id;
    }

    static CMatchPlayer entry(int32_t player, float stamina)
    {
        CMatchPlayer e;
        e.mi_player = player;
        e.mf_stamina = stamina;
        return e;
    }
};

TEST_F(FatigueTest, BowlerTiresByBowlingType)
{
    struct Case {
        int32_t type;
        float stamina;
        float cost;
    };
    // Types 1 to 6 each have their own cost; types 0 and 7 both cost 4.0.
    const Case cases[] = {
        {1, 60.0f, 5.0f}, {2, 60.0f, 4.8f}, {3, 60.0f, 4.6f}, {4, 60.0f, 3.0f},
        {5, 60.0f, 1.5f}, {6, 60.0f, 1.5f}, {0, 60.0f, 4.0f}, {7, 60.0f, 4.0f},
    };
    for (const Case& c : cases) {
        int32_t id = addPlayer(50, c.type);
        CMatchPlayer e = entry(id, c.stamina);
        // A non-zero start shows that fatigue is added to, not replaced: type 1 gives 2.0 + 5.0 /
        // 10 = 2.5.
        e.mf_fatigue = 2.0f;
        e.tireBowler();
        EXPECT_FLOAT_EQ(c.stamina - c.cost, e.mf_stamina) << "type " << c.type;
        EXPECT_FLOAT_EQ(2.0f + c.cost / 10.0f, e.mf_fatigue) << "type " << c.type;
        EXPECT_FLOAT_EQ(90.0f - c.cost / 10.0f, db_players[id].mf_fitness) << "type " << c.type;
    }
}

TEST_F(FatigueTest, TiredBowlerStopsAtTheFloor)
{
    int32_t id = addPlayer(50, 1);
    // Type 1 costs 5, which would take 16 down to 11, but stamina stops at 15; fatigue and fitness
    // still take the full 5 / 10 = 0.5.
    CMatchPlayer e = entry(id, 16.0f);
    e.tireBowler();
    EXPECT_FLOAT_EQ(15.0f, e.mf_stamina);
    EXPECT_FLOAT_EQ(0.5f, e.mf_fatigue);
    EXPECT_FLOAT_EQ(89.5f, db_players[id].mf_fitness);
}

TEST_F(FatigueTest, BowlerWithoutAPlayerWearsNoOnesFitness)
{
    addPlayer(50, 4);
    CMatchPlayer e = entry(7, 50.0f); // beyond the player table
    startLogCapture();
    e.tireBowler();
    stopLogCapture();
    // The bad id is logged, and no fitness is taken from any player.
    EXPECT_TRUE(logContains("Error with mi_player 7"));
    EXPECT_FLOAT_EQ(47.0f, e.mf_stamina); // player 0's type stands in
    EXPECT_FLOAT_EQ(90.0f, db_players[0].mf_fitness);
}

TEST_F(FatigueTest, BatsmanTiresBySkillAndWeather)
{
    struct Case {
        int32_t skill;
        int32_t weather;
        float cost;
    };
    // Skill 70 and up divides its shortfall from 100 by 110, skill 50 to 69 also divides by 110
    // but with steeper weather steps, and skill below 50 divides by 50. For example, skill 49 in
    // weather 5 costs 51 / 50 + 1.55 = 2.57. Weather outside 1 to 6 costs only the band's first
    // step, with no skill part.
    const Case cases[] = {
        {80, 6, 20.0f / 110.0f + 1.32f},
        {80, 1, 20.0f / 110.0f + 1.0f},
        {80, 0, 1.0f},
        {70, 4, 30.0f / 110.0f + 1.11f},
        {69, 4, 31.0f / 110.0f + 1.15f},
        {60, 6, 40.0f / 110.0f + 1.60f},
        {50, 2, 50.0f / 110.0f + 1.05f},
        {50, 7, 1.0f},
        {49, 5, 51.0f / 50.0f + 1.55f},
        {40, 3, 2.5f},
        {40, 0, 1.2f},
        {40, -1, 1.2f},
    };
    for (const Case& c : cases) {
        int32_t id = addPlayer(c.skill, 0);
        CMatchPlayer e = entry(id, 80.0f);
        e.tireBatsman(c.weather);
        EXPECT_NEAR(80.0f - c.cost, e.mf_stamina, 1e-4f) << c.skill << " in weather " << c.weather;
        EXPECT_NEAR(c.cost, e.mf_fatigue, 1e-4f) << c.skill << " in weather " << c.weather;
    }
}

// Every weather step of each skill band's table, at the bands' edges.
TEST_F(FatigueTest, BatsmanWeatherCostOfEveryStepInEachBand)
{
    // Each band is tried at its top and bottom skill, so a shifted boundary shows up as a wrong
    // step.
    const struct {
        int32_t skill;
        float spread;
        float steps[6];
    } bands[] = {
        {70, 110.0f, {1.0f, 1.03f, 1.07f, 1.11f, 1.18f, 1.32f}},
        {99, 110.0f, {1.0f, 1.03f, 1.07f, 1.11f, 1.18f, 1.32f}},
        {50, 110.0f, {1.0f, 1.05f, 1.10f, 1.15f, 1.28f, 1.60f}},
        {69, 110.0f, {1.0f, 1.05f, 1.10f, 1.15f, 1.28f, 1.60f}},
        {49, 50.0f, {1.2f, 1.25f, 1.30f, 1.45f, 1.55f, 1.85f}},
        {10, 50.0f, {1.2f, 1.25f, 1.30f, 1.45f, 1.55f, 1.85f}},
    };
    for (const auto& band : bands) {
        const int32_t id = addPlayer(band.skill, 0);
        for (int32_t weather = 1; weather <= 6; ++weather) {
            CMatchPlayer e = entry(id, 80.0f);
            e.tireBatsman(weather);
            const float cost = (100.0f - static_cast<float>(band.skill)) / band.spread + band.steps[weather - 1];
            EXPECT_NEAR(80.0f - cost, e.mf_stamina, 1e-4f) << band.skill << " in weather " << weather;
        }
    }
}

TEST_F(FatigueTest, BatsmanFatigueCountsOnlyStaminaTaken)
{
    int32_t id = addPlayer(40, 0);
    // Here the floor is 10: the 2.5 cost would reach 8.5, so only 1 is taken, and fatigue counts
    // that 1 rather than the cost.
    CMatchPlayer e = entry(id, 11.0f);
    e.tireBatsman(3); // costs 2.5
    EXPECT_FLOAT_EQ(10.0f, e.mf_stamina);
    EXPECT_FLOAT_EQ(1.0f, e.mf_fatigue);
    // At the floor nothing more is taken, so neither value moves.
    e.tireBatsman(3);
    EXPECT_FLOAT_EQ(10.0f, e.mf_stamina);
    EXPECT_FLOAT_EQ(1.0f, e.mf_fatigue);
}

TEST_F(FatigueTest, FieldersRecoverByBowlingType)
{
    // Indexed by bowling type; type 7 gains nothing.
    const float gains[] = {1.8f, 1.97f, 2.12f, 2.12f, 2.2f, 2.25f, 2.25f, 0.0f};
    for (int32_t type = 0; type < 8; ++type) {
        CMatchPlayer e = entry(addPlayer(50, type), 50.0f);
        e.recover();
        EXPECT_FLOAT_EQ(50.0f + gains[type], e.mf_stamina) << "type " << type;
    }
    // 99 plus type 5's 2.25 would pass 100, so recovery stops at 100.
    CMatchPlayer fresh = entry(addPlayer(50, 5), 99.0f);
    fresh.recover();
    EXPECT_FLOAT_EQ(100.0f, fresh.mf_stamina);
}

TEST(PitchWear, ByPaceProfileAndDay)
{
    struct Case {
        float pace;
        int32_t day;
        float turn;
        float expected;
    };
    // Turn and bounce take the same change for a given pace profile and day. Day 0 changes
    // nothing, results stay within 0 to 10, and a pace outside every profile leaves the pitch as
    // it was.
    const Case cases[] = {
        {2.7f, 2, 5.0f, 5.0f - 0.015f},
        {2.7f, 0, 5.0f, 5.0f},
        {2.7f, 2, 0.01f, 0.0f},           // worn flat, not below 0
        {0.0f, 1, 5.0f, 5.0f - 0.004f},
        {1.5f, 3, 5.0f, 5.0f - 0.003f},
        {3.0f, 1, 5.0f, 5.0f + 0.005f},   // a pitch that firms up on day 2
        {3.9f, 4, 5.0f, 5.0f - 0.018f},
        {4.0f, 1, 5.0f, 5.0f},
        {4.0f, 9, 5.0f, 5.0f + 0.003f},   // every day after the fifth as the fifth
        {5.0f, 4, 9.995f, 10.0f},         // not above 10
        {6.0f, 3, 5.0f, 5.0f},            // no such profile
        {-1.5f, 3, 5.0f, 5.0f},
    };
    for (const Case& c : cases) {
        CMatchConditions pitch;
        pitch.mf_pace = c.pace;
        pitch.mf_turn = c.turn;
        pitch.mf_bounce = c.turn;
        pitch.wearPitch(c.day);
        EXPECT_NEAR(c.expected, pitch.mf_turn, 1e-5f) << "pace " << c.pace << " day " << c.day;
        EXPECT_NEAR(c.expected, pitch.mf_bounce, 1e-5f) << "pace " << c.pace << " day " << c.day;
        // Wear never alters the pace itself.
        EXPECT_FLOAT_EQ(c.pace, pitch.mf_pace);
    }
}

TEST_F(FatigueTest, IntervalsRestEveryoneAndUnsettleTheBatsmen)
{
    const int32_t batsman = addPlayer(50, 0);
    const int32_t other = addPlayer(80, 0);
    struct Case {
        int32_t kind;
        float settled;
        float stamina;
    };
    // Lunch and tea cut the batsmen's settled values from 4.0 to 2.6, and a night cuts them to
    // 0.92. Each of these restores every player's stamina to 100; kinds 0 and 4 change nothing.
    const Case cases[] = {
        {kIntervalLunch, 2.6f, 100.0f},
        {kIntervalTea, 2.6f, 100.0f},
        {kIntervalNight, 0.92f, 100.0f},
        {0, 4.0f, 40.0f},
        {4, 4.0f, 40.0f},
    };
    for (const Case& c : cases) {
        CMatch m;
        m.mi_team1 = 1001;
        m.mi_team2 = 1002;
        // Innings slot 1 is batted by team 1002, which is mi_team2, so mc_side2 is the batting
        // side, and its slots 3 and 6 are mi_batsmanA and mi_batsmanB.
        m.mi_curInnings = 1;
        m.mc_innings[1].mi_battingTeam = 1002;
        m.mi_batsmanA = 3;
        m.mi_batsmanB = 6;
        for (CMatchSide* side : {&m.mc_side1, &m.mc_side2}) {
            for (CMatchPlayer& e : side->mc_players) {
                e.mi_player = other;
                e.mf_stamina = 40.0f;
                for (float& s : e.mf_settled)
                    s = 4.0f;
            }
        }
        // Both batsmen's slots name the same skill-50 player; every other slot in both sides holds
        // the skill-80 one.
        m.mc_side2.mc_players[3].mi_player = batsman;
        m.mc_side2.mc_players[6].mi_player = batsman;

        m.restAtInterval(c.kind);
        for (int slot = 0; slot < 11; ++slot) {
            EXPECT_FLOAT_EQ(c.stamina, m.mc_side1.mc_players[slot].mf_stamina) << c.kind;
            EXPECT_FLOAT_EQ(c.stamina, m.mc_side2.mc_players[slot].mf_stamina) << c.kind;
            EXPECT_FLOAT_EQ(4.0f, m.mc_side1.mc_players[slot].mf_settled[slot]) << c.kind;
        }
        for (int opponent = 0; opponent < 11; ++opponent) {
            EXPECT_NEAR(c.settled, m.mc_side2.mc_players[3].mf_settled[opponent], 1e-5f) << c.kind;
            EXPECT_NEAR(c.settled, m.mc_side2.mc_players[6].mf_settled[opponent], 1e-5f) << c.kind;
            // Slot 2 of the batting side is not at the crease, so it keeps its settled values.
            EXPECT_FLOAT_EQ(4.0f, m.mc_side2.mc_players[2].mf_settled[opponent]) << c.kind;
        }
    }
}

} // namespace
