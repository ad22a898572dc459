/*
 * Checks the game's condition reports: text and icon lookups for pitch turn, bounce, ball age and
 * weather codes, weather bands against a region's thresholds, the rolling seven-day weather list,
 * pitch levels and preparations, the daily pitch drift and per-country ground lists. The fixture
 * points the global game at its own instance and rebuilds the ground and weather-region tables
 * before each test. It restores the global pointer afterwards. Randomness is seeded with a fixed
 * value, so drift and variable-weather results repeat from run to run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "world/cricket.h"
#include "competitions/conditions.h"
#include "data/places.h"
#include "data/tables.h"
#include "platform/random.h"

namespace {

// NaN fails every comparison, so each lookup is expected to give its empty text or default icon
// for it instead of landing in a band.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(ConditionTexts, TurnAtTheBandEdges)
{
    struct Case {
        float v;
        const char* text;
        int icon;
    };
    // Turn bands are two wide and include their lower bound: 1.99 stays in the lowest band while
    // 2.0 moves up. Values below zero or above 8 keep the end bands, and NaN gives empty text with
    // icon 86.
    const Case cases[] = {
        {-1.0f, "Spinners paradise, turning like a corkscrew", 128},
        {1.99f, "Spinners paradise, turning like a corkscrew", 128},
        {2.0f, "Turning a fair bit, spinners into the game", 129},
        {4.0f, "Moderate turn", 130},
        {5.99f, "Moderate turn", 130},
        {6.0f, "Not much happening, good for batsmen", 131},
        {8.0f, "No movement, great for batting", 132},
        {11.0f, "No movement, great for batting", 132},
        {kNaN, "", 86},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.text, pitchTurnText(c.v)) << c.v;
        EXPECT_EQ(c.icon, pitchTurnIcon(c.v)) << c.v;
    }
}

TEST(ConditionTexts, BounceAtTheBandEdges)
{
    struct Case {
        float v;
        const char* text;
        int icon;
    };
    // 0.99 gets a text of its own but shares icon 123 with the band from 1 to 2. From 6 upwards
    // the icons jump to 236..239, and 8.99 still reads as the band starting at 8.
    const Case cases[] = {
        {0.99f, "Terribly uneven bounce, easy for the bowlers", 123},
        {1.0f, "Extremely uneven bounce, very hard to bat", 123},
        {1.5f, "Extremely uneven bounce, very hard to bat", 123},
        {2.0f, "Very unpredictable bounce, dodgy batting conditions", 124},
        {3.0f, "Low bounce and unpredictable, good for bowling", 125},
        {4.0f, "Inconsistent bounce, not good for batting", 126},
        {5.0f, "Occasional difficult bounce, will help bowlers", 127},
        {6.0f, "Moderate bounce, predictable but something in it for the bowler", 236},
        {7.0f, "Even bounce, good for batting", 237},
        {8.0f, "Pitch doing very little, great for batting", 238},
        {8.99f, "Pitch doing very little, great for batting", 238},
        {9.0f, "Pitch doing nothing, batting paradise", 239},
        {9.5f, "Pitch doing nothing, batting paradise", 239},
        {kNaN, "", 86},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.text, pitchBounceText(c.v)) << c.v;
        EXPECT_EQ(c.icon, pitchBounceIcon(c.v)) << c.v;
    }
}

TEST(ConditionTexts, BallAgeAndWeather)
{
    struct Case {
        float hardness;
        const char* text;
    };
    // Hardness is truncated before the bands are compared. That is why 73.9 counts as 73 and drops
    // below the 74 band, and 37.5 counts as 37, below 38.
    const Case cases[] = {
        {100.0f, "New Ball, still very hard"},
        {86.0f, "New Ball, still very hard"},
        {85.9f, "New Ball, but starting to lose the shine"}, // truncated to 85
        {74.0f, "New Ball, but starting to lose the shine"},
        {73.9f, "Ball has lost shine and is softening"},
        {54.0f, "Ball has lost shine and is softening"},
        {53.0f, "Older Ball, not doing much"},
        {38.0f, "Older Ball, not doing much"},
        {37.5f, "Old Ball, starting to soften up"},
        {27.0f, "Old Ball, starting to soften up"},
        {26.9f, "Very old Ball, extremely soft"},
        {-5.0f, "Very old Ball, extremely soft"},
        {kNaN, ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.text, ballAgeText(c.hardness)) << c.hardness;

    // Only codes 0 to 6 have a text; 7 and negative codes give the empty string.
    EXPECT_STREQ("Raining", weatherText(0));
    EXPECT_STREQ("Very cloudy. Big help for pace bowlers.", weatherText(1));
    EXPECT_STREQ("Overcast. Will suit seamers", weatherText(3));
    EXPECT_STREQ("Tropical conditions. Ideal for batting", weatherText(6));
    EXPECT_STREQ("", weatherText(7));
    EXPECT_STREQ("", weatherText(-1));
}

// A world with one weather region (thresholds 20, 30, 50, 70, 90) and the
// grounds a test adds; the game state at a chosen day and month.
class ConditionsTest : public testing::Test {
protected:
    // The global game pointer is kept so TearDown can put it back. Region id 4 is the one
    // addGround assigns to every ground. Month index m gets climate value 10*m, so May (index 4)
    // is 40, July (6) is 60 and August (7) is 70.
    void SetUp() override
    {
        m_saved = g_cricket;
        g_cricket = &m_game;
        db_grounds.clear();
        db_weatherRegions.clear();
        CWeatherRegion region;
        region.mi_id = 4;
        const int32_t thresholds[5] = {20, 30, 50, 70, 90};
        for (int i = 0; i < 5; ++i)
            region.mi_thresholds[i] = thresholds[i];
        for (int m = 0; m < 12; ++m)
            region.mvo_monthly.push_back(CMonthlyClimate{3, 10.0f * static_cast<float>(m)});
        db_weatherRegions.push_back(region);
        // A fixed seed makes every random step in the tests repeatable.
        seedRandom(7);
    }
    void TearDown() override
    {
        db_grounds.clear();
        db_weatherRegions.clear();
        g_cricket = m_saved;
    }
    // Each ground is linked to the single region 4, so weather lookups for it read that region's
    // thresholds.
    CGround& addGround(int32_t id, int32_t country, int32_t importance)
    {
        CGround g;
        g.mi_id = id;
        g.mi_country = country;
        g.mi_importance = importance;
        g.mi_weatherRegion = 4;
        db_grounds.push_back(g);
        return db_grounds.back();
    }
    // The weather month is the zero-based index of the calendar month, so June gives index 5.
    void setDay(int day, int month)
    {
        m_game.mo_date.mi_day = day;
        m_game.mo_date.mi_month = month;
        m_game.mi_weatherMonth = month - 1;
    }
    CWeatherRegion& region() { return db_weatherRegions[0]; }

    CCricket m_game;
    CCricket* m_saved = nullptr;
};

TEST_F(ConditionsTest, WeatherTypesAndIconsAgainstTheThresholds)
{
    const CGround& g = addGround(1, 1, 0);
    struct Case {
        float value;
        int type;
        int icon;
        int smallIcon;
    };
    // Thresholds 20, 30, 50, 70 and 90 split values into types 1..6, each threshold starting a
    // band. The large icon is 104 plus the type and the small one 113 plus the type. NaN gives
    // type 3 with icon 17 in both sizes.
    const Case cases[] = {
        {19.9f, 1, 105, 114}, {20.0f, 2, 106, 115}, {30.0f, 3, 107, 116}, {49.9f, 3, 107, 116},
        {50.0f, 4, 108, 117}, {70.0f, 5, 109, 118}, {90.0f, 6, 110, 119}, {150.0f, 6, 110, 119},
        {-5.0f, 1, 105, 114}, {kNaN, 3, 17, 17},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.type, weatherType(g, c.value)) << c.value;
        EXPECT_EQ(c.icon, weatherIcon(g, c.value, false)) << c.value;
        EXPECT_EQ(c.smallIcon, weatherIcon(g, c.value, true)) << c.value;
    }
    // The icon clamps the value to 0..100 first; the type does not.
    region().mi_thresholds[4] = 120;
    // With the top threshold at 120, 150 is still type 6 because the type reads the raw value. The
    // icon clamps 150 to 100, which falls below 120, so it shows type 5's icon 109.
    EXPECT_EQ(6, weatherType(g, 150.0f));
    EXPECT_EQ(109, weatherIcon(g, 150.0f, false));
    EXPECT_EQ(5, weatherType(g, 110.0f));
    // No region at all: no band fits.
    db_weatherRegions.clear();
    // An empty region table answers like NaN: type 3 and icon 17.
    EXPECT_EQ(3, weatherType(g, 50.0f));
    EXPECT_EQ(17, weatherIcon(g, 50.0f, true));
}

TEST_F(ConditionsTest, FirstWeekWithoutVariationRepeatsOneValue)
{
    // Zero variation makes every generated day equal its month's climate exactly.
    region().mf_variation = 0.0f;
    setDay(10, 6); // June, before the 15th: May's value
    // An empty list is filled with seven days. On the 10th of June the source month is index 4,
    // giving 40; from the 15th it is index 6, giving 60.
    region().updateDailyWeather();
    ASSERT_EQ(7u, region().mvf_daily.size());
    for (float v : region().mvf_daily)
        EXPECT_EQ(40.0f, v);
    region().mvf_daily.clear();
    setDay(15, 6); // from the 15th: July's value
    region().updateDailyWeather();
    EXPECT_EQ(60.0f, region().mvf_daily.front());
}

TEST_F(ConditionsTest, TheWeekRollsOnByOneDay)
{
    region().mf_variation = 0.0f;
    region().mvf_daily = {11.0f, 12.0f, 13.0f, 14.0f, 15.0f, 16.0f, 17.0f};
    setDay(20, 3);
    // The dropped first entry seeds the new last day, unchanged here because the variation is
    // zero.
    region().updateDailyWeather();
    // The first entry goes; the new day starts from it.
    const std::vector<float> expected = {12.0f, 13.0f, 14.0f, 15.0f, 16.0f, 17.0f, 11.0f};
    EXPECT_EQ(expected, region().mvf_daily);
    // After the 27th the new day starts from next month's climate.
    setDay(28, 12);
    // The month after December wraps to January, index 0, whose value is 0.
    region().updateDailyWeather();
    EXPECT_EQ(0.0f, region().mvf_daily.back()); // January
    EXPECT_EQ(7u, region().mvf_daily.size());
}

TEST_F(ConditionsTest, VariableWeatherStaysInRange)
{
    // A large variation and a May value of 99, the source month for early June, push the random
    // steps against the upper limit, so sixty updates test that each day is clamped to 0..100.
    region().mf_variation = 60.0f;
    region().mvo_monthly[4].mf_value = 99.0f;
    setDay(2, 6);
    for (int day = 0; day < 60; ++day) {
        region().updateDailyWeather();
        ASSERT_EQ(7u, region().mvf_daily.size());
        for (float v : region().mvf_daily) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LE(v, 100.0f);
        }
    }
    // The same seed gives the same week.
    std::vector<float> first = region().mvf_daily;
    // Reseeding and clearing the list must replay the same sixty updates exactly, so an update
    // depends only on the generator and the list.
    seedRandom(7);
    region().mvf_daily.clear();
    for (int day = 0; day < 60; ++day)
        region().updateDailyWeather();
    EXPECT_EQ(first, region().mvf_daily);
}

TEST_F(ConditionsTest, TodaysClimateFallsBackToTheMonth)
{
    setDay(3, 8);
    // With no daily entries the value comes from the month, index 7, giving 70; once entries
    // exist, the first one counts as today.
    EXPECT_EQ(70.0f, region().currentClimate());
    region().mvf_daily = {33.0f, 44.0f};
    EXPECT_EQ(33.0f, region().currentClimate());
}

TEST_F(ConditionsTest, PitchLevelsAtTheirEdges)
{
    CGround g;
    struct Case {
        float v;
        int turn;
        int bounce;
        int pace;
    };
    // Turn and pace rise from level 1 to 5 and bounce runs the other way, but their edges differ:
    // at 7.5 turn is already 5 while pace is 4. A value above 10 reads as the middle level 3,
    // which is why 10.1 serves as the neutral filler.
    const Case cases[] = {
        {3.0f, 1, 5, 1},  {3.5f, 2, 5, 2},  {4.99f, 2, 4, 2}, {5.0f, 3, 3, 3},   {6.0f, 3, 3, 3},
        {7.0f, 4, 2, 4},  {7.5f, 5, 2, 4},  {7.6f, 5, 1, 5},  {10.0f, 5, 1, 5},  {10.1f, 3, 3, 3},
        {-2.0f, 1, 5, 1},
    };
    // Each level reads its own value: the other two stand at a value of
    // their middle level.
    for (const Case& c : cases) {
        // Resetting all three fields before each check keeps one field's case from leaking into
        // another level.
        g.mf_turn = g.mf_bounce = g.mf_pace = 10.1f;
        g.mf_turn = c.v;
        EXPECT_EQ(c.turn, g.turnLevel()) << c.v;
        g.mf_turn = 10.1f;
        g.mf_bounce = c.v;
        EXPECT_EQ(c.bounce, g.bounceLevel()) << c.v;
        g.mf_bounce = 10.1f;
        g.mf_pace = c.v;
        EXPECT_EQ(c.pace, g.paceLevel()) << c.v;
    }
}

TEST_F(ConditionsTest, PreparationsRememberWhatTheyReplaced)
{
    CGround g;
    g.mf_saved[0] = 8.0f;
    g.mf_target[0] = 6.5f;
    g.mf_target[1] = 5.5f;
    g.mf_pace = 4.4f;
    // The first preparation sets the flag and copies the value it replaces into the saved slot;
    // the old 8.0 in that slot is overwritten. Turn choice 1 sets the target to 3.0 and choice 5
    // sets it to 7.5.
    g.setTurnPreparation(1);
    EXPECT_EQ(1, g.mb_prepared[0]);
    EXPECT_EQ(6.5f, g.mf_saved[0]); // the base turn takes the old target
    EXPECT_EQ(3.0f, g.mf_target[0]);
    g.setTurnPreparation(5);
    EXPECT_EQ(6.5f, g.mf_saved[0]); // only the first time
    EXPECT_EQ(7.5f, g.mf_target[0]);

    // Bounce choices run inverted: 2 gives 7.5 and 5 gives 3.5. Its saved value comes from the
    // bounce target.
    g.setBouncePreparation(2);
    EXPECT_EQ(5.5f, g.mf_saved[1]);
    EXPECT_EQ(7.5f, g.mf_target[1]);
    g.setBouncePreparation(5);
    EXPECT_EQ(3.5f, g.mf_target[1]);

    // Pace has no target slot; the preparation writes the current pace itself: 4 gives 7.5 and 1
    // gives 3.0.
    g.setPacePreparation(4);
    EXPECT_EQ(1, g.mb_prepared[2]);
    EXPECT_EQ(4.4f, g.mf_saved[2]);
    EXPECT_EQ(7.5f, g.mf_pace);
    g.setPacePreparation(1);
    EXPECT_EQ(4.4f, g.mf_saved[2]);
    EXPECT_EQ(3.0f, g.mf_pace);

    // A choice outside 1..5 changes nothing.
    CGround h;
    // Out-of-range choices on both sides leave every flag at zero.
    h.setTurnPreparation(0);
    h.setBouncePreparation(6);
    h.setPacePreparation(-1);
    EXPECT_EQ(0, h.mb_prepared[0] + h.mb_prepared[1] + h.mb_prepared[2]);
}

// Each preparation keeps its own flag and its own saved value, whichever of
// the others was ordered before it: a second choice never moves what was
// saved, so cancelling the orders puts back the ground as it was.
TEST_F(ConditionsTest, EachPreparationKeepsItsOwnFlagInAnyOrder)
{
    using Prepare = void (CGround::*)(int);
    // Member-function pointers let one loop call the three setters, and next_permutation from the
    // sorted start visits all six orders. Choice 5 ends at 7.5 for turn, 3.5 for bounce and 8.0
    // for pace.
    const Prepare kinds[3] = {&CGround::setTurnPreparation, &CGround::setBouncePreparation,
                              &CGround::setPacePreparation};
    int order[3] = {0, 1, 2};
    do {
        SCOPED_TRACE(testing::Message() << order[0] << order[1] << order[2]);
        CGround g;
        g.mf_target[0] = 6.5f;
        g.mf_target[1] = 5.5f;
        g.mf_pace = 4.4f;
        for (int k : order)
            (g.*kinds[k])(1);
        for (int k : order)
            (g.*kinds[k])(5);
        const std::vector<int> flags{g.mb_prepared[0], g.mb_prepared[1], g.mb_prepared[2]};
        EXPECT_EQ((std::vector<int>{1, 1, 1}), flags);
        const std::vector<float> saved{g.mf_saved[0], g.mf_saved[1], g.mf_saved[2]};
        EXPECT_EQ((std::vector<float>{6.5f, 5.5f, 4.4f}), saved);
        const std::vector<float> now{g.mf_target[0], g.mf_target[1], g.mf_pace};
        EXPECT_EQ((std::vector<float>{7.5f, 3.5f, 8.0f}), now);
    } while (std::next_permutation(order, order + 3));
}

TEST_F(ConditionsTest, PitchDriftsTowardsItsTargets)
{
    struct Case {
        float turn;
        float bounce;
        float turnStep;   // 0 for the random small step
        float bounceStep;
    };
    // Both targets are 5. Turn outside 3..6 moves 0.3 back towards the target, and inside it takes
    // a random step of 0.1 either way. Bounce follows the same rule with a narrower band: 5.9 and
    // 2.7 fall outside it, while 5.75 and 2.85 fall inside.
    const Case cases[] = {
        {6.1f, 5.9f, -0.3f, -0.3f}, // above target + 1, above target + 0.8
        {2.9f, 2.7f, 0.3f, 0.3f},   // below target - 2, below target - 2.2
        {6.0f, 5.75f, 0.0f, 0.0f},  // turn at the band's top edge, bounce inside
        {3.0f, 2.85f, 0.0f, 0.0f},  // turn at the band's bottom edge, bounce inside
    };
    for (const Case& c : cases) {
        CGround g;
        g.mf_target[0] = 5.0f;
        g.mf_target[1] = 5.0f;
        g.mf_saved[0] = c.turn;
        g.mf_saved[1] = c.bounce;
        g.driftPitch();
        float dt = g.mf_saved[0] - c.turn;
        float db = g.mf_saved[1] - c.bounce;
        // Where the case expects the random step, the sign of the measured change picks the
        // expected value, so only the size of 0.1 is checked.
        EXPECT_NEAR(c.turnStep != 0.0f ? c.turnStep : dt > 0 ? 0.1f : -0.1f, dt, 1e-5) << c.turn;
        EXPECT_NEAR(c.bounceStep != 0.0f ? c.bounceStep : db > 0 ? 0.1f : -0.1f, db, 1e-5) << c.bounce;
    }
    // Over many days the base stays near its target.
    CGround g;
    g.mf_target[0] = 7.5f;
    g.mf_target[1] = 3.5f;
    // Four hundred daily steps from the default base must end within 2.5 of each target.
    for (int day = 0; day < 400; ++day)
        g.driftPitch();
    EXPECT_NEAR(7.5f, g.mf_saved[0], 2.5f);
    EXPECT_NEAR(3.5f, g.mf_saved[1], 2.5f);
    // The current values are left for the match day.
    EXPECT_EQ(0.0f, g.mf_turn);
    EXPECT_EQ(0.0f, g.mf_bounce);
}

TEST_F(ConditionsTest, CountryGroundListsAreSortedTrimmedAndRepeated)
{
    // With no ground of the country the list falls back to 187. When there are fewer grounds than
    // wanted, the sorted list repeats count / grounds + 2 times: 5 / 1 + 2 gives seven entries.
    std::vector<int32_t> list;
    // No ground: 187, repeated past the wanted count.
    listCountryGrounds(list, 3, 5, 0, {});
    EXPECT_EQ(std::vector<int32_t>(7, 187), list);

    addGround(10, 3, 20);
    addGround(11, 3, 90);
    addGround(12, 4, 99);
    addGround(13, 3, 50);
    // Ground 12 belongs to another country. The rest sort by importance, highest first: 11 (90),
    // 13 (50), 10 (20). With one ground wanted the list appears once.
    listCountryGrounds(list, 3, 1, 0, {});
    EXPECT_EQ((std::vector<int32_t>{11, 13, 10}), list);
    listCountryGrounds(list, 3, 3, 0, {11});
    EXPECT_EQ((std::vector<int32_t>{13, 10, 13, 10, 13, 10}), list); // 2 x (1 + 2)
    listCountryGrounds(list, 3, 4, 0, {});
    EXPECT_EQ(9u, list.size()); // 3 x ((int)(4 / 3) + 2)
    // The comparison is true when the first ground ranks above the second.
    EXPECT_TRUE(compareGroundsByRanking(11, 13));
    EXPECT_FALSE(compareGroundsByRanking(10, 13));

    // Trimming keeps at least five, at most 10 (mode 1) or 20 (mode 2) removed.
    db_grounds.clear();
    for (int i = 0; i < 30; ++i)
        addGround(100 + i, 5, i);
    // The thirty grounds sort from 129 down to 100. Mode 1 removes the top ten, so the list starts
    // at 119; mode 2 removes twenty and starts at 109.
    listCountryGrounds(list, 5, 0, 1, {});
    ASSERT_EQ(20u, list.size());
    EXPECT_EQ(119, list.front());
    listCountryGrounds(list, 5, 0, 2, {});
    ASSERT_EQ(10u, list.size());
    EXPECT_EQ(109, list.front());
    // Resizing keeps ids 100..107. Mode 1 can then remove only three, leaving the five
    // lowest-ranked.
    db_grounds.resize(8);
    listCountryGrounds(list, 5, 0, 1, {});
    EXPECT_EQ((std::vector<int32_t>{104, 103, 102, 101, 100}), list);
}

} // namespace
