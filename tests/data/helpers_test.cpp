/*
 * Checks small shared helpers against tables of cases: selecting format tables for a match type,
 * team logo sprites, angle, float and distance helpers, player role and form icons,
 * competition-entry lookup, and clearing the watched-ball event store. Several tests write global
 * tables and weights, so each one puts back what it changed. IconTest clears the player table and
 * the aggression weight before and after each test. The competition test copies the team and
 * competition tables and restores them. The format test ends by selecting again with zeroed
 * counts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/helpers.h"
#include "data/tables.h"
#include "match/delivery/match_view.h"
#include "people/player.h"

namespace {

// Types 1, 3 and 5 form group 0, types 2, 4 and 6 form group 1, and every other value, including
// 0, 12 and -1, forms group 2. For group g, selectFormatTables points the current field setups at
// that group's set and the plans at db_bowlPlans[g + 1]. It copies counts g_bowlPlanCounts[3g +
// class] and returns the class-0 count. Example: type 4 gives group 1, counts 13, 14 and 15, and
// returns 13.
TEST(FormatTables, EachMatchTypeSelectsItsGroup)
{
    // Each slot gets a distinct count, so the test can see exactly which three slots were copied.
    for (int i = 0; i < 9; ++i)
        g_bowlPlanCounts[i] = 10 + i;
    struct Case {
        int matchType;
        int group;
    };
    const Case cases[] = {
        {1, 0}, {3, 0}, {5, 0}, {2, 1}, {4, 1}, {6, 1}, {7, 2}, {8, 2}, {9, 2}, {0, 2}, {12, 2}, {-1, 2},
    };
    std::vector<CFieldSetup>* setups[3] = {&db_fieldSetupsMultiDay, &db_fieldSetupsOneDay, &db_fieldSetupsT20};
    for (const Case& c : cases) {
        EXPECT_EQ(c.group, formatGroupOfMatchType(c.matchType)) << c.matchType;
        EXPECT_EQ(10 + 3 * c.group, selectFormatTables(c.matchType)) << c.matchType;
        EXPECT_EQ(setups[c.group], g_curFieldSetups) << c.matchType;
        for (int cls = 0; cls < 3; ++cls) {
            EXPECT_EQ(&db_bowlPlans[c.group + 1][cls], g_curBowlPlans[cls]) << c.matchType;
            EXPECT_EQ(10 + 3 * c.group + cls, g_curBowlPlanCounts[cls]) << c.matchType;
        }
    }
    // Zeroing the counts and selecting type 8 leaves the current tables on group 2 with zero
    // counts, so later tests do not see the fake counts set above.
    for (int32_t& n : g_bowlPlanCounts)
        n = 0;
    selectFormatTables(8);
}

// Selector 1 picks a side's first sprite, and any other selector, 0 or 3 included, picks its
// second. Ids 101 to 146 and 201 to 246 give the same sprites as the id 100 or 200 lower. -1 has
// its own pair, 269 and 268. Any other id outside these ranges, such as 0, 47, 100, 147, 300, 1003
// or -2, gives 235 for selector 1 and 234 otherwise.
TEST(Logos, SidesShareTheirFullSidesLogo)
{
    EXPECT_EQ(183, getTeamLogoSprite(5, 1));
    EXPECT_EQ(47, getTeamLogoSprite(5, 2));
    EXPECT_EQ(getTeamLogoSprite(5, 1), getTeamLogoSprite(105, 1));
    EXPECT_EQ(getTeamLogoSprite(5, 0), getTeamLogoSprite(205, 0));
    EXPECT_EQ(265, getTeamLogoSprite(2, 7));
    EXPECT_EQ(86, getTeamLogoSprite(30, 1));
    EXPECT_EQ(263, getTeamLogoSprite(46, 2));
    EXPECT_EQ(269, getTeamLogoSprite(-1, 1));
    EXPECT_EQ(268, getTeamLogoSprite(-1, 2));
    EXPECT_EQ(235, getTeamLogoSprite(1003, 1));
    EXPECT_EQ(234, getTeamLogoSprite(1003, 2));
    EXPECT_EQ(235, getTeamLogoSprite(47, 1));
    EXPECT_EQ(235, getTeamLogoSprite(0, 1));
    EXPECT_EQ(234, getTeamLogoSprite(-2, 2));
    // Selector 1 is set 1, anything else set 2; 'A' and U19 ids at the ends of their ranges.
    struct Case {
        int32_t side;
        int selector;
        int sprite;
    };
    const Case cases[] = {
        {1, 0, 43},    {1, 1, 179},   {1, 3, 43},    {-1, 0, 268},  {99, 1, 235},  {100, 1, 235},
        {101, 1, 179}, {146, 2, 263}, {147, 1, 235}, {199, 2, 234}, {200, 1, 235}, {201, 2, 43},
        {246, 1, 264}, {247, 1, 235}, {300, 1, 235}, {999, 2, 234},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.sprite, getTeamLogoSprite(c.side, c.selector)) << c.side << "/" << c.selector;
}

// One row for each side from 1 to 46, checked with both selectors.
TEST(Logos, EverySideHasItsOwnPairOfSprites)
{
    struct Logo {
        int32_t side;
        int first;
        int second;
    };
    const Logo logos[] = {
        {1, 179, 43}, {2, 180, 265}, {3, 181, 45}, {4, 182, 46}, {5, 183, 47}, {6, 184, 48},
        {7, 185, 49}, {8, 186, 50}, {9, 187, 51}, {10, 188, 52}, {11, 189, 53}, {12, 190, 195},
        {13, 11, 10}, {14, 191, 196}, {15, 192, 197}, {16, 193, 198}, {17, 240, 16}, {18, 194, 199},
        {19, 242, 241}, {20, 243, 244}, {21, 246, 245}, {22, 18, 17}, {23, 20, 19}, {24, 22, 21},
        {25, 24, 23}, {26, 26, 25}, {27, 28, 27}, {28, 30, 29}, {29, 32, 31}, {30, 86, 33},
        {31, 221, 220}, {32, 223, 222}, {33, 225, 224}, {34, 227, 226}, {35, 15, 14}, {36, 229, 228},
        {37, 247, 230}, {38, 249, 248}, {39, 251, 250}, {40, 253, 252}, {41, 254, 231}, {42, 256, 255},
        {43, 258, 257}, {44, 262, 261}, {45, 260, 259}, {46, 264, 263},
    };
    for (const Logo& logo : logos) {
        EXPECT_EQ(logo.first, getTeamLogoSprite(logo.side, 1)) << logo.side;
        EXPECT_EQ(logo.second, getTeamLogoSprite(logo.side, 2)) << logo.side;
    }
}

// normalizeAngle brings an angle into -180 to 180: 181 becomes -179 and 540 becomes 180, while
// -180 stays -180.
TEST(Geometry, AnglesDistancesAndFloatOrder)
{
    struct AngleCase {
        float in;
        float out;
    };
    const AngleCase angles[] = {{540.0f, 180.0f}, {-190.0f, 170.0f}, {180.0f, 180.0f}, {-180.0f, -180.0f},
                                {181.0f, -179.0f}, {725.0f, 5.0f}, {0.0f, 0.0f}};
    for (const AngleCase& c : angles) {
        float a = c.in;
        normalizeAngle(a);
        EXPECT_FLOAT_EQ(c.out, a) << c.in;
    }
    // At this size, 360 is far below the float's spacing, so adding or subtracting it leaves the
    // value unchanged; the result must still land in range.
    float huge = 3.0e30f; // stepping by 360 would never change it
    normalizeAngle(huge);
    EXPECT_LE(huge, 180.0f);
    EXPECT_GE(huge, -180.0f);

    // compareFloats gives the difference truncated toward zero: 2.9 - 2.1 = 0.8 gives 0, and 3.0 -
    // 1.5 = 1.5 gives 1.
    EXPECT_EQ(0, compareFloats(2.9f, 2.1f));
    EXPECT_EQ(1, compareFloats(3.0f, 1.5f));
    EXPECT_EQ(-1, compareFloats(1.5f, 3.0f));
    EXPECT_EQ(0, compareFloats(0.5f, 0.0f));
    EXPECT_EQ(0, compareFloats(-2.9f, -2.1f));
    // Differences beyond an int are held at its ends.
    EXPECT_EQ(2147483647, compareFloats(2.5e9f, 0.0f));
    EXPECT_EQ(-2147483647 - 1, compareFloats(0.0f, 2.5e9f));
    EXPECT_EQ(2000000000, compareFloats(2.0e9f, 0.0f));

    // Each square is truncated before the sum.
    EXPECT_EQ(0.0f, squaredDistance(0.0f, 0.0f, 0.5f, 0.5f));
    EXPECT_EQ(25.0f, squaredDistance(0.0f, 0.0f, 3.0f, 4.0f));
    EXPECT_EQ(2.0f + 6.0f, squaredDistance(1.5f, 1.5f, 0.0f, 4.0f));
    EXPECT_EQ(1.0f + 4.0f, squaredDistance(3.0f, 5.0f, 2.0f, 3.0f));
}

// Both SetUp and TearDown empty the player table and zero the aggression weight, since the icon
// functions read these globals. TearDown also zeroes g_playerCount.
class IconTest : public testing::Test {
protected:
    void SetUp() override
    {
        db_players.clear();
        g_battingAggressionWeight = 0.0f;
    }
    void TearDown() override
    {
        db_players.clear();
        g_playerCount = 0;
        g_battingAggressionWeight = 0.0f;
    }
    // A player with batting skills bat, bowling skill and consistency bowl.
    int32_t addPlayer(int32_t bat, int32_t bowl, int32_t type, int32_t position, int32_t keeper)
    {
        CPlayer p;
        p.mi_frontFoot = p.mi_backFoot = p.mi_offside = p.mi_onside = p.mi_vsPace = p.mi_vsSpin = bat;
        p.mi_bowlSkill = p.mi_consistency = bowl;
        p.mi_aggression = 0;
        p.mf_fitness = 100.0f;
        p.mi_bowlingType = type;
        p.mi_fcPosition = position;
        p.mi_keeper = keeper;
        db_players.push_back(p);
        // g_playerCount is kept equal to the table size, because the out-of-range checks use it as
        // the first invalid index.
        g_playerCount = static_cast<int32_t>(db_players.size());
        return g_playerCount - 1;
    }
};

// For a keeper, the role icon at positions 1 and 2 is 139, else 59; the match icon ignores
// keeping. If d ≥ 16, positions 1 and 2 give 101 and other positions 35. If d ≤ -16, positions 1
// and 2 give 140; otherwise types 5, 6 and 9 give 233 and types 0, 2 and 4 give 34. In between,
// types 1 to 6 give 138 at positions 1 and 2, 58 at 3 to 9 and 34 at 10 and 11; types 0 and 7 give
// 35.
TEST_F(IconTest, RoleIconsByRatingsPositionAndType)
{
    // bat - bowl is the rating difference d; both sides of d = 16 and d = -16,
    // of bowling types 1..6 and 5, and of positions 2/3 and 9/10.
    struct Case {
        int32_t bat, bowl, type, position, keeper;
        int roleIcon;
        int matchIcon;
    };
    const Case cases[] = {
        {60, 10, 0, 1, 1, 139, 101}, // keeper opener; no keeper case on the match screens
        {60, 10, 0, 2, 1, 139, 101},
        {60, 10, 0, 3, 1, 59, 35},
        {60, 10, 0, 5, 1, 59, 35},
        {30, 30, 3, 2, 1, 139, 138},
        {30, 30, 3, 9, 1, 59, 58},
        {46, 30, 3, 1, 0, 101, 101}, // d = 16: batsman
        {46, 30, 3, 2, 0, 101, 101},
        {46, 30, 3, 3, 0, 35, 35},
        {60, 10, 3, 4, 0, 35, 35},
        {45, 30, 3, 3, 0, 58, 58},   // d = 15: by type and position
        {45, 30, 0, 3, 0, 35, 35},
        {30, 46, 5, 9, 0, 233, 233}, // d = -16: bowler, spin from type 5
        {30, 46, 6, 3, 0, 233, 233},
        {30, 46, 9, 10, 0, 233, 233},
        {30, 46, 4, 9, 0, 34, 34},
        {30, 46, 0, 3, 0, 34, 34},
        {30, 46, 5, 1, 0, 140, 140},
        {30, 46, 2, 2, 0, 140, 140},
        {30, 46, 2, 3, 0, 34, 34},
        {30, 45, 0, 3, 0, 35, 35},   // d = -15: by type and position
        {30, 45, 2, 3, 0, 58, 58},
        {30, 30, 1, 1, 0, 138, 138}, // all-rounders by batting position
        {30, 30, 4, 2, 0, 138, 138},
        {30, 30, 6, 3, 0, 58, 58},
        {30, 30, 4, 9, 0, 58, 58},
        {30, 30, 4, 10, 0, 34, 34},
        {30, 30, 1, 11, 0, 34, 34},
        {30, 30, 0, 3, 0, 35, 35},
        {30, 30, 7, 2, 0, 35, 35},
        {30, 30, 7, 10, 0, 35, 35},
    };
    for (const Case& c : cases) {
        int32_t p = addPlayer(c.bat, c.bowl, c.type, c.position, c.keeper);
        EXPECT_EQ(c.roleIcon, getPlayerRoleIcon(p)) << c.bat << "/" << c.bowl << "/" << c.type << "/" << c.position;
        EXPECT_EQ(c.matchIcon, getMatchPlayerRoleIcon(p)) << c.bat << "/" << c.bowl << "/" << c.type << "/" << c.position;
    }
    // Anyone not in the table gets the batsman's icon and the middle form bands.
    EXPECT_EQ(35, getPlayerRoleIcon(-1));
    EXPECT_EQ(35, getMatchPlayerRoleIcon(g_playerCount));
    EXPECT_EQ(90, getBattingFormIcon(-1));
    EXPECT_EQ(97, getBowlingFormIcon(g_playerCount));
    EXPECT_EQ(90, getPlayerFormIconByRole(-1));
}

// With the twenty-over weight an unaggressive batsman's rating collapses:
// the list icon does not follow the weight a selection left (the player is a
// batsman whatever was picked last) and leaves it for the selections; the
// match icon resets it.
TEST_F(IconTest, MatchRoleIconResetsTheAggressionWeight)
{
    // This batting-heavy player must show the batsman's icon under every weight tried, and the
    // list icon must leave the weight exactly as set.
    int32_t p = addPlayer(60, 10, 3, 4, 0);
    for (float weight : {0.0f, 0.05f, 0.28f, 0.45f}) {
        g_battingAggressionWeight = weight;
        EXPECT_EQ(35, getPlayerRoleIcon(p)) << weight;
        EXPECT_EQ(weight, g_battingAggressionWeight);
    }
    // The match icon sets the weight to 0, which the next check confirms.
    EXPECT_EQ(35, getMatchPlayerRoleIcon(p));
    EXPECT_EQ(0.0f, g_battingAggressionWeight);
}

// Lower band edges are inclusive. Batting bands: below -16 gives 93, then 92 from -16, 91 from -8,
// 90 from -3, 89 from 3, 88 from 8 and 87 from 16. Bowling uses the same edges, giving 100, 99,
// 98, 97, 96 and 95, except that its top band, 94, starts at 15. So form 15.0 gives batting 88 and
// bowling 94.
TEST_F(IconTest, FormIconsAtTheBandEdges)
{
    // Just below and exactly on every band edge of both tables.
    struct Case {
        float form;
        int batting;
        int bowling;
    };
    const Case cases[] = {
        {-40.0f, 93, 100}, {-16.5f, 93, 100}, {-16.0f, 92, 99}, {-8.5f, 92, 99}, {-8.0f, 91, 98},
        {-3.5f, 91, 98},   {-3.0f, 90, 97},   {0.0f, 90, 97},   {2.5f, 90, 97},  {3.0f, 89, 96},
        {7.5f, 89, 96},    {8.0f, 88, 95},    {14.5f, 88, 95},  {15.0f, 88, 94}, {15.5f, 88, 94},
        {16.0f, 87, 94},   {40.0f, 87, 94},
    };
    // Rating 30/30 with type 0 at position 5: the icon under test depends only on the form values
    // set in the loop.
    int32_t p = addPlayer(30, 30, 0, 5, 0);
    for (const Case& c : cases) {
        db_players[static_cast<size_t>(p)].mf_battingForm = c.form;
        db_players[static_cast<size_t>(p)].mf_bowlingForm = c.form;
        EXPECT_EQ(c.batting, getBattingFormIcon(p)) << c.form;
        EXPECT_EQ(c.bowling, getBowlingFormIcon(p)) << c.form;
    }
}

// A keeper uses batting form. d ≥ 16 uses batting and d ≤ -16 uses bowling. In between, types 1 to
// 6 use bowling form and types 0 and 7 use batting form.
TEST_F(IconTest, FormIconByRole)
{
    // Batting form gives 87, bowling form 100, so the icon tells which was used.
    struct Case {
        int32_t bat, bowl, type, keeper;
        int icon;
    };
    const Case cases[] = {
        {10, 70, 2, 1, 87},  // a keeper always by his batting
        {46, 30, 3, 0, 87},  // d = 16
        {45, 30, 3, 0, 100}, // d = 15, a bowling type
        {45, 30, 0, 0, 87},  // d = 15, no bowling type
        {30, 46, 0, 0, 100}, // d = -16
        {30, 45, 0, 0, 87},  // d = -15
        {30, 30, 1, 0, 100}, {30, 30, 6, 0, 100}, {30, 30, 7, 0, 87}, {30, 30, 0, 0, 87},
    };
    for (const Case& c : cases) {
        int32_t p = addPlayer(c.bat, c.bowl, c.type, 7, c.keeper);
        db_players[static_cast<size_t>(p)].mf_battingForm = 20.0f;
        db_players[static_cast<size_t>(p)].mf_bowlingForm = -20.0f;
        EXPECT_EQ(c.icon, getPlayerFormIconByRole(p)) << c.bat << "/" << c.bowl << "/" << c.type << "/" << c.keeper;
    }
}

} // namespace

namespace {

// The tables are copied and restored here. All checks are EXPECTs, so a failure does not skip the
// restore at the end.
TEST(CompetitionEntry, AClubIsFoundThroughItsSecondEleven)
{
    const std::vector<CTeam> savedTeams = db_teams;
    const std::vector<CCompetition> savedCompetitions = db_competitions;
    db_teams.clear();
    db_competitions.clear();
    CTeam senior;
    senior.mi_id = 1005;
    CTeam second;
    second.mi_id = 1006;
    second.mi_kind = TEAM_KIND_SECOND_XI;
    second.mi_parent = 1005;
    CTeam other;
    other.mi_id = 1010;
    CTeam youth;
    youth.mi_id = 1012;
    youth.mi_kind = TEAM_KIND_U19;
    youth.mi_parent = 1011;
    db_teams = {senior, second, other, youth};

    CCompetition secondXiLeague;
    secondXiLeague.mi_id = 40;
    secondXiLeague.mi_kind = 2;
    secondXiLeague.mai_teams[3] = 1006;
    CCompetition international;
    international.mi_id = 500;
    international.mi_kind = 1;
    international.mai_teams[0] = 1010;
    international.mai_teams[1] = 0; // an empty slot names no club (the first one least of all)
    CCompetition youthLeague;
    youthLeague.mi_id = 60;
    youthLeague.mi_kind = 3;
    youthLeague.mai_teams[63] = 1012;
    db_competitions = {secondXiLeague, international, youthLeague};

    // With true, 1005 is found through its second eleven 1006 in competition 40, while 1006 itself
    // is not, because the entry is matched by its parent's id. With false, 1011 is found through
    // its U19 side in the last slot, 63, and a plain entry like 1010 matches directly.
    // Competitions with ids from 500 are skipped, so renaming competition 500 to 499 lets 1010 be
    // found.
    EXPECT_TRUE(isTeamInAnyCompetition(1005, true));
    EXPECT_FALSE(isTeamInAnyCompetition(1005, false));
    EXPECT_FALSE(isTeamInAnyCompetition(1006, true)); // compared by the parent's id
    EXPECT_FALSE(isTeamInAnyCompetition(1010, false)); // competitions from 500 are not looked at
    EXPECT_TRUE(isTeamInAnyCompetition(1011, false)); // a U19 side stands for its parent, last slot too
    EXPECT_FALSE(isTeamInAnyCompetition(1011, true));
    EXPECT_FALSE(isTeamInAnyCompetition(1012, false));
    db_competitions[1].mi_id = 499;
    EXPECT_TRUE(isTeamInAnyCompetition(1010, false));
    EXPECT_FALSE(isTeamInAnyCompetition(1005, false));
    db_teams = savedTeams;
    db_competitions = savedCompetitions;
}

} // namespace

namespace {

// The store is filled first, so clearing is visible: initMatchViewEvents must empty both lists and
// zero the cursor and the last frame.
TEST(WatchedBallView, StartsEmpty)
{
    g_matchViewEvents.mvo_events.resize(3);
    g_matchViewEvents.mvo_tracks.resize(2);
    g_matchViewEvents.mi_cursor = 5;
    g_matchViewEvents.mi_lastFrame = 400;
    initMatchViewEvents();
    EXPECT_TRUE(g_matchViewEvents.mvo_events.empty());
    EXPECT_TRUE(g_matchViewEvents.mvo_tracks.empty());
    EXPECT_EQ(0, g_matchViewEvents.mi_cursor);
    EXPECT_EQ(0, g_matchViewEvents.mi_lastFrame);
}

} // namespace
