// The season end: the yearly player turnover on small player tables, and the
// whole close of a half on the default world with synthetic dates.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "career/day_steps.h"
#include "world/cricket.h"
#include "data/default_world.h"
#include "people/affiliates.h"
#include "career/day_simulation.h"
#include "career/season_end.h"
#include "competitions/competition.h"
#include "competitions/fixture.h"
#include "competitions/tournament.h"
#include "data/date.h"
#include "data/loader.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "match/finished_match.h"
#include "match/match.h"
#include "world/news.h"
#include "people/club_management.h"
#include "people/clubs_table.h"
#include "people/country.h"
#include "people/history_files.h"
#include "people/player.h"
#include "people/staff.h"
#include "people/team.h"
#include "people/transfers.h"
#include "platform/log.h"
#include "platform/random.h"
#include "stats/html_page.h"
// The stepped-match global has lived under match/ and screens/match/.
#if __has_include("match/match_day_globals.h")
#include "match/match_day_globals.h"
#else
#include "match/match_day_globals.h"
#endif

namespace {

CPlayerContract contract(int32_t status, int32_t salary, int32_t years)
{
    CPlayerContract c;
    c.mi_status = status;
    c.mi_salary = salary;
    c.mi_years = years;
    return c;
}

// ---------------------------------------------------------------------------
// Player tables of their own.

class TurnoverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = g_cricket;
        g_cricket = &m_game;
        makeSeasonDate(377, 19, m_game.mo_date);  // 20 October 2013
        db_players.clear();
        db_teams.clear();
        db_countries.clear();
        db_transfers.clear();
        g_battingAggressionWeight = 0.0f;
    }
    void TearDown() override
    {
        db_players.clear();
        db_teams.clear();
        db_countries.clear();
        db_playerExtras.clear();
        db_transfers.clear();
        g_playerCount = 0;
        g_teamCount = 0;
        g_cricket = m_saved;
    }

    // A player of `age` on 20 October 2013 (born 1 January), batting skills
    // `bat`, bowling skills `bowl`, no keeping, fully fit.
    int32_t addPlayer(int32_t age, int32_t bat, int32_t battingPotential, int32_t bowl, int32_t bowlingPotential)
    {
        CPlayer p;
        p.initStats();
        p.mi_auxA = 0;
        p.mi_birthDay = 1;
        p.mi_birthMonth = 1;
        p.mi_birthYear = 2013 - age;
        p.mi_frontFoot = p.mi_backFoot = p.mi_offside = p.mi_onside = p.mi_vsPace = p.mi_vsSpin = bat;
        p.mi_battingPotential = battingPotential;
        p.mi_bowlSkill = p.mi_consistency = p.mi_variation = p.mi_movement = bowl;
        p.mi_bowlingPotential = bowlingPotential;
        p.mi_bowlingType = 4;
        p.mi_keeper = 0;
        p.mi_keepingCatching = 10;
        p.mi_keepingMovement = 10;
        p.mf_fitness = 100.0f;
        p.mb_retired = 0;
        p.mb_excluded = 0;
        p.mc_stats[6].mi_matches = 20;  // experience 20
        db_players.push_back(p);
        g_playerCount = static_cast<int32_t>(db_players.size());
        return g_playerCount - 1;
    }

    static CTeam& addClub(int32_t id, int32_t country)
    {
        CTeam club;
        club.reset();
        club.mi_id = id;
        club.mi_country = country;
        club.mi_class = TEAM_CLASS_NORTHERN;
        club.mi_kind = TEAM_KIND_SENIOR;
        db_teams.push_back(club);
        g_teamCount = static_cast<int32_t>(db_teams.size());
        return db_teams.back();
    }
    static CCountry& addCountry(int32_t id, int32_t regionGroup)
    {
        CCountry side;
        side.mi_id = id;
        side.mi_kind = COUNTRY_KIND_SENIOR;
        side.mi_regionGroup = regionGroup;
        for (int32_t& c : side.mi_captains)
            c = -1;
        for (auto& xi : side.mi_xi)
            for (int32_t& slot : xi)
                slot = -1;
        db_countries.push_back(side);
        return db_countries.back();
    }

    CCricket m_game;
    CCricket* m_saved = nullptr;
};

TEST_F(TurnoverTest, BattingDevelopsByAgeAndExperience)
{
    const int32_t young = addPlayer(24, 70, 86, 20, 20);   // G = 16 / 10 * 0.75 = 1.2
    const int32_t old = addPlayer(35, 70, 80, 20, 20);     // G = -1 - 1.7 = -2.7, floor 56
    const int32_t prime = addPlayer(31, 70, 80, 20, 20);   // G = 0
    db_players[static_cast<size_t>(old)].mi_vsSpin = 57;
    db_players[static_cast<size_t>(prime)].mi_vsSpin = 50;
    db_players[static_cast<size_t>(prime)].mi_vsPace = 40;  // bat (65) still above bowl + 15

    updatePlayersAtSeasonEnd();

    const CPlayer& y = db_players[static_cast<size_t>(young)];
    for (int32_t skill : {y.mi_frontFoot, y.mi_backFoot, y.mi_offside, y.mi_onside, y.mi_vsPace, y.mi_vsSpin}) {
        EXPECT_EQ(71, skill);
    }
    EXPECT_EQ(20, y.mi_bowlSkill);  // a batsman does not bowl here

    const CPlayer& o = db_players[static_cast<size_t>(old)];
    EXPECT_EQ(68, o.mi_frontFoot);
    EXPECT_EQ(56, o.mi_vsSpin);  // 55 is below the floor

    const CPlayer& p = db_players[static_cast<size_t>(prime)];
    EXPECT_EQ(70, p.mi_frontFoot);
    EXPECT_EQ(56, p.mi_vsSpin);
    EXPECT_EQ(56, p.mi_vsPace);
}

TEST_F(TurnoverTest, GrowthResetsSkillsAboveTheTargetButNotAbove97)
{
    const int32_t i = addPlayer(24, 66, 86, 20, 20);
    CPlayer& p = db_players[static_cast<size_t>(i)];
    p.mi_frontFoot = 90;  // above the target: reset near it
    p.mi_backFoot = 98;   // above 97: left alone
    p.mi_offside = 10;    // keeps the mean (the batting rating) at 66
    p.mi_vsPace = 97;     // not above 97: reset near the target too
    p.mi_vsSpin = 35;     // with vsPace, keeps the mean; grows by G = 1.5
    seedRandom(9);
    updatePlayersAtSeasonEnd();
    EXPECT_GE(p.mi_frontFoot, 84);
    EXPECT_LE(p.mi_frontFoot, 87);
    EXPECT_EQ(98, p.mi_backFoot);
    EXPECT_GE(p.mi_vsPace, 84);
    EXPECT_LE(p.mi_vsPace, 87);
    EXPECT_EQ(36, p.mi_vsSpin);
}

TEST_F(TurnoverTest, RolesDecideWhichSkillsDevelop)
{
    // A bowler (bowl 70 against bat 20): batting untouched, bowling grows by
    // (86 - 70) / 8 * 0.8 = 1.6.
    const int32_t bowler = addPlayer(24, 20, 60, 70, 86);
    // A keeper with keeping 60 and fielding 50: S = 110 gains nothing, and
    // he never bowls here.
    const int32_t keeper = addPlayer(24, 60, 80, 60, 90);
    db_players.back().mi_keeper = 1;
    db_players.back().mi_keepingCatching = 60;
    db_players.back().mi_keepingMovement = 50;
    // Non-keepers of 29 with keeping 40 and fielding 1 (S = 41): keeping and
    // fielding grow together whenever the drawn target passes 41.
    std::vector<int32_t> fielders;
    for (int k = 0; k < 12; ++k) {
        fielders.push_back(addPlayer(29, 70, 70, 20, 20));
        db_players.back().mi_keepingCatching = 40;
        db_players.back().mi_keepingMovement = 1;
    }
    // An excluded player is not developed.
    const int32_t excluded = addPlayer(24, 70, 86, 20, 20);
    db_players[static_cast<size_t>(excluded)].mb_excluded = 1;

    seedRandom(2);
    updatePlayersAtSeasonEnd();

    const CPlayer& b = db_players[static_cast<size_t>(bowler)];
    EXPECT_EQ(20, b.mi_frontFoot);
    EXPECT_EQ(71, b.mi_bowlSkill);
    EXPECT_EQ(71, b.mi_consistency);
    const CPlayer& k = db_players[static_cast<size_t>(keeper)];
    EXPECT_EQ(60, k.mi_keepingCatching);
    EXPECT_EQ(50, k.mi_keepingMovement);
    EXPECT_EQ(60, k.mi_bowlSkill);
    int grew = 0;
    for (int32_t i : fielders) {
        const CPlayer& f = db_players[static_cast<size_t>(i)];
        EXPECT_GE(f.mi_keepingCatching, 40);
        EXPECT_EQ(f.mi_keepingCatching - 40, f.mi_keepingMovement - 1);
        grew += f.mi_keepingCatching > 40 ? 1 : 0;
    }
    EXPECT_GT(grew, 0);
    EXPECT_EQ(70, db_players[static_cast<size_t>(excluded)].mi_frontFoot);
}

// The growth G of a season's development, as the rules give it (float, as
// the game keeps it); `growth` tells the growth step from the decline step.
float battingGrowthRule(int32_t age, int32_t bat, int32_t x, bool international, float e, bool& growth)
{
    const int32_t peak = age < 21 && x > 82 ? 27 : 29;
    int32_t c = peak - age;
    if (c == 0)
        c = 1;
    float g = 0.0f;
    if (age <= peak) {
        if (bat < 75 && bat < x)
            g = static_cast<float>(x - bat) / static_cast<float>(2 * c) * (international ? 1.24f : 1.0f);
        else if (bat < 95 && bat < x)
            g = static_cast<float>(x - bat) / static_cast<float>(4 * c) * (international ? 1.0f : 0.75f);
        if (bat < x && bat < 95 && e < 27.0f)
            g *= 0.75f;
    } else if (age >= 34) {
        if (!international)
            g = -1.0f;
        if (e < 27.0f)
            g -= 1.7f;
        if (age > 37)
            g -= static_cast<float>(age - 36);
    }
    if (age < 23)
        g = std::min(g, 5.0f);
    else if (age <= 29)
        g = std::min(g, 4.0f);
    if (x - bat < 8 && c > 4 && g > 1.0f) {
        growth = true;
        return 1.0f;
    }
    g = std::max(g, -5.0f);
    growth = g > 0.0f;
    return g;
}

float bowlingGrowthRule(int32_t age, int32_t bowl, int32_t y, int32_t type, bool international, float e)
{
    const int32_t peak = y > 80 && age < 24 ? 27 : 28;
    int32_t c = peak - age;
    if (c == 0)
        c = 1;
    float g = 0.0f;
    if (age <= peak) {
        if (bowl < 75 && bowl < y)
            g = static_cast<float>(y - bowl) / static_cast<float>(2 * c) * (international ? 1.1f : 1.0f);
        else if (bowl < 88 && bowl < y)
            g = static_cast<float>(y - bowl) / static_cast<float>(4 * c) * (international ? 1.0f : 0.75f);
        if (bowl < y && bowl < 88 && e < 27.0f)
            g *= 0.8f;
    } else if (age >= 33) {
        if (!international)
            g = -1.0f;
        if (e < 27.0f)
            g -= 3.5f;
        if (type == 1 || type == 2)
            g -= static_cast<float>(age - 30) + (e < 27.0f ? 1.0f : 1.5f);
    }
    return g;
}

// Sets a season of `e` matches' experience: first-class matches, plus one
// Test (seven) for an international.
void setSeason(CPlayer& p, int32_t e, bool international)
{
    for (int block = 6; block < 12; ++block)
        p.mc_stats[block].mi_matches = 0;
    p.mc_stats[6].mi_matches = international ? e - 7 : e;
    p.mc_stats[9].mi_matches = international ? 1 : 0;
}

TEST_F(TurnoverTest, BattingDevelopmentOverAgesSkillsAndSeasons)
{
    struct Start {
        int32_t bat, potential;
    };
    const int32_t ages[] = {18, 20, 21, 22, 23, 24, 26, 27, 28, 29, 30, 33, 34, 35, 37, 38, 40};
    const Start starts[] = {{40, 90}, {60, 82}, {60, 83}, {60, 86}, {60, 65}, {70, 76}, {70, 78},
                            {74, 90}, {75, 90}, {80, 86}, {94, 99}, {95, 99}, {70, 60}, {50, 90}};
    struct Made {
        int32_t index, age;
        Start start;
        int32_t e;
        bool international;
    };
    std::vector<Made> made;
    for (int32_t age : ages)
        for (const Start& s : starts)
            for (int32_t e : {20, 26, 27, 40})
                for (bool international : {false, true}) {
                    const int32_t i = addPlayer(age, s.bat, s.potential, 10, 10);
                    setSeason(db_players[static_cast<size_t>(i)], e, international);
                    made.push_back({i, age, s, e, international});
                }
    for (const Made& m : made) {
        ASSERT_EQ(m.age, db_players[static_cast<size_t>(m.index)].getAge());
        ASSERT_EQ(m.start.bat, CPlayer::getBattingRating(m.index));
    }
    seedRandom(4);
    updatePlayersAtSeasonEnd();
    for (const Made& m : made) {
        const CPlayer& p = db_players[static_cast<size_t>(m.index)];
        const int32_t bat = m.start.bat;
        const int32_t x = m.start.potential;
        bool growth = false;
        const float g = battingGrowthRule(m.age, bat, x, m.international, static_cast<float>(m.e), growth);
        SCOPED_TRACE(testing::Message() << "age " << m.age << " bat " << bat << " potential " << x << " e " << m.e
                                        << (m.international ? " international" : "") << " G " << g);
        int32_t lo, hi;
        if (growth) {
            lo = hi = x > bat ? bat + static_cast<int32_t>(g) : bat;
            if (lo > x) {
                lo = x - 2;
                hi = x + 1;
            }
        } else {
            const int32_t floor = static_cast<int32_t>(static_cast<float>(x) * (x > 85 ? 0.75f : 0.7f));
            lo = hi = std::max(std::min(bat + static_cast<int32_t>(g), 100), floor);
        }
        for (int32_t skill : {p.mi_frontFoot, p.mi_backFoot, p.mi_offside, p.mi_onside, p.mi_vsPace, p.mi_vsSpin}) {
            EXPECT_GE(skill, lo);
            EXPECT_LE(skill, hi);
        }
        EXPECT_EQ(10, p.mi_bowlSkill); // a batsman's bowling is left alone
    }
}

TEST_F(TurnoverTest, BowlingDevelopmentOverAgesSkillsTypesAndSeasons)
{
    struct Start {
        int32_t bowl, potential;
    };
    const int32_t ages[] = {20, 23, 24, 26, 27, 28, 29, 32, 33, 35, 38};
    const Start starts[] = {{40, 90}, {60, 80}, {60, 81}, {70, 86}, {74, 90}, {75, 90},
                            {87, 95}, {88, 95}, {70, 60}, {50, 50}, {50, 1}};
    struct Made {
        int32_t index, age;
        Start start;
        int32_t type, e;
        bool international;
    };
    std::vector<Made> made;
    for (int32_t age : ages)
        for (const Start& s : starts)
            for (int32_t type : {1, 2, 3, 4, 5})
                for (int32_t e : {26, 27})
                    for (bool international : {false, true}) {
                        const int32_t i = addPlayer(age, 10, 20, s.bowl, s.potential);
                        db_players[static_cast<size_t>(i)].mi_bowlingType = type;
                        setSeason(db_players[static_cast<size_t>(i)], e, international);
                        made.push_back({i, age, s, type, e, international});
                    }
    for (const Made& m : made)
        ASSERT_EQ(m.start.bowl, CPlayer::getBowlingRating(m.index));
    seedRandom(6);
    updatePlayersAtSeasonEnd();
    for (const Made& m : made) {
        const CPlayer& p = db_players[static_cast<size_t>(m.index)];
        const int32_t bowl = m.start.bowl;
        // A potential of 1 or less is unset: the first bowling skill stands in.
        const int32_t y = m.start.potential > 1 ? m.start.potential : bowl;
        const float g = bowlingGrowthRule(m.age, bowl, y, m.type, m.international, static_cast<float>(m.e));
        SCOPED_TRACE(testing::Message() << "age " << m.age << " bowl " << bowl << " potential " << y << " type "
                                        << m.type << " e " << m.e << (m.international ? " international" : "")
                                        << " G " << g);
        int32_t lo, hi;
        if (g > 0.0f) {
            lo = hi = y > bowl ? bowl + static_cast<int32_t>(g) : bowl;
            if (y > bowl && lo > y) {
                lo = y - 2;
                hi = y - 1;
            }
        } else {
            const float potential = static_cast<float>(m.start.potential);
            const int32_t floor = static_cast<int32_t>(potential * (y > 80 ? 0.75f : 0.7f));
            lo = hi = std::max(std::min(bowl + static_cast<int32_t>(g), 100), floor);
        }
        for (int32_t skill : {p.mi_bowlSkill, p.mi_consistency, p.mi_variation, p.mi_movement}) {
            EXPECT_GE(skill, lo);
            EXPECT_LE(skill, hi);
        }
        EXPECT_EQ(10, p.mi_frontFoot); // a bowler's batting is left alone
    }
}

// The keeping and fielding gain for each target the draw can give.
std::set<int32_t> keepingGainsRule(int32_t age, int32_t keeping, int32_t fielding, bool international, float e)
{
    std::set<int32_t> gains;
    const bool high = keeping > 70;
    for (int32_t r = 0; r < (high ? 8 : 13); ++r) {
        const int32_t t = keeping + r - (high ? 3 : 5);
        if (age > 30) {
            gains.insert(0);
            continue;
        }
        const int32_t c = age == 30 ? 1 : 30 - age;
        const int32_t s = keeping + fielding;
        float g = 0.0f;
        if (s < 75 && s < t)
            g = static_cast<float>(t - s) / static_cast<float>(2 * c) * (international ? 1.1f : 1.0f);
        else if (s < 88 && s < t)
            g = static_cast<float>(t - s) / static_cast<float>(4 * c) * (international ? 1.0f : 0.75f);
        if (s < t && s < 88 && e < 27.0f)
            g *= 0.75f;
        gains.insert(g > 0.0f ? static_cast<int32_t>(g) : 0);
    }
    return gains;
}

TEST_F(TurnoverTest, KeepingAndFieldingGrowTogetherTowardsTheDrawnTarget)
{
    struct Start {
        int32_t keeping, fielding, keeper;
    };
    // The first band of growth ends at a sum of 75 ({74, 1} just in it, {80, 1}
    // in the second, which ends at 88; {80, 0} gains a whole point there at
    // the most, {88, 0} none).
    const Start starts[] = {{70, 1, 1},  {71, 1, 1},  {73, 1, 1},  {74, 1, 1},  {80, 1, 1},  {80, 0, 1},
                            {88, 0, 1},  {60, 5, 1},  {40, 30, 1}, {50, 30, 1}, {75, 10, 1}, {40, 20, 0},
                            {31, 10, 0}, {30, 10, 0}};
    struct Made {
        int32_t first, age;
        Start start;
        int32_t e;
        bool international;
    };
    const int copies = 150;
    std::vector<Made> made;
    for (int32_t age : {24, 28, 29, 30, 31})
        for (const Start& s : starts)
            for (int32_t e : {20, 26, 27, 30})
                for (bool international : {false, true}) {
                    made.push_back({static_cast<int32_t>(db_players.size()), age, s, e, international});
                    for (int k = 0; k < copies; ++k) {
                        const int32_t i = addPlayer(age, 70, 70, 10, 10);
                        CPlayer& p = db_players[static_cast<size_t>(i)];
                        p.mi_keeper = s.keeper;
                        p.mi_keepingCatching = s.keeping;
                        p.mi_keepingMovement = s.fielding;
                        setSeason(p, e, international);
                    }
                }
    seedRandom(8);
    updatePlayersAtSeasonEnd();
    for (const Made& m : made) {
        SCOPED_TRACE(testing::Message() << "age " << m.age << " keeping " << m.start.keeping << " fielding "
                                        << m.start.fielding << " e " << m.e << (m.international ? " international" : ""));
        // A non-keeper of keeping 30 or less is left alone.
        const std::set<int32_t> gains = m.start.keeper == 0 && m.start.keeping <= 30
                                            ? std::set<int32_t>{0}
                                            : keepingGainsRule(m.age, m.start.keeping, m.start.fielding,
                                                               m.international, static_cast<float>(m.e));
        std::set<int32_t> seen;
        for (int k = 0; k < copies; ++k) {
            const CPlayer& p = db_players[static_cast<size_t>(m.first + k)];
            const int32_t gain = p.mi_keepingCatching - m.start.keeping;
            // A fielding of 0 that grows by a part of a point is raised to the
            // least skill there is, 1.
            if (m.start.fielding == 0 && gain == 0)
                EXPECT_LE(p.mi_keepingMovement, 1);
            else
                EXPECT_EQ(gain, p.mi_keepingMovement - m.start.fielding);
            EXPECT_TRUE(gains.count(gain)) << "gain " << gain;
            seen.insert(gain);
        }
        EXPECT_EQ(gains, seen);
    }
}

// A keeper over 30 keeps his keeping and fielding, but his target is drawn
// all the same, and so is that of any older player with keeping above 30:
// each such draw moves on the numbers every later player gets.
TEST_F(TurnoverTest, OlderKeepersDrawTheirTargetAndLaterPlayersGetTheNextNumbers)
{
    // A keeper of 32: batting of 50 under his floor of 56 (potential 80),
    // keeping 60 and fielding 1; one draw of 13 for his target.
    const int32_t keeper = addPlayer(32, 50, 80, 20, 20);
    db_players[static_cast<size_t>(keeper)].mi_keeper = 1;
    db_players[static_cast<size_t>(keeper)].mi_keepingCatching = 60;
    db_players[static_cast<size_t>(keeper)].mi_keepingMovement = 1;
    // A batsman of 24 growing by 1.5 towards 86, two of whose skills are
    // reset near the target by a draw of 4 each (front foot and against pace).
    auto addGrowing = [this]() {
        const int32_t i = addPlayer(24, 66, 86, 20, 20);
        CPlayer& p = db_players[static_cast<size_t>(i)];
        p.mi_frontFoot = 90;
        p.mi_backFoot = 98;
        p.mi_offside = 10;
        p.mi_vsPace = 97;
        p.mi_vsSpin = 35;
        return i;
    };
    const int32_t first = addGrowing();
    // A batsman of 35 who is no keeper but keeps above 30: his batting falls
    // by 2 without a draw, his target takes one.
    const int32_t older = addPlayer(35, 60, 80, 20, 20);
    db_players[static_cast<size_t>(older)].mi_keepingCatching = 45;
    db_players[static_cast<size_t>(older)].mi_keepingMovement = 10;
    const int32_t second = addGrowing();

    // Seed 1 gives the draws 1804289383, 846930886, 1681692777, 1714636915,
    // 1957747793, 424238335: the keeper takes the first, the first batsman
    // the next two (846930886 % 4 = 2, 1681692777 % 4 = 1), the older player
    // one, the second batsman the last two (1957747793 % 4 = 1,
    // 424238335 % 4 = 3).
    seedRandom(1);
    updatePlayersAtSeasonEnd();

    const CPlayer& k = db_players[static_cast<size_t>(keeper)];
    EXPECT_EQ(60, k.mi_keepingCatching);
    EXPECT_EQ(1, k.mi_keepingMovement);
    EXPECT_EQ(56, k.mi_frontFoot);
    EXPECT_EQ(56, k.mi_vsSpin);
    EXPECT_EQ(20, k.mi_bowlSkill);
    const CPlayer& a = db_players[static_cast<size_t>(first)];
    EXPECT_EQ(86, a.mi_frontFoot);
    EXPECT_EQ(85, a.mi_vsPace);
    EXPECT_EQ(98, a.mi_backFoot);
    EXPECT_EQ(11, a.mi_offside);
    EXPECT_EQ(67, a.mi_onside);
    EXPECT_EQ(36, a.mi_vsSpin);
    const CPlayer& o = db_players[static_cast<size_t>(older)];
    EXPECT_EQ(45, o.mi_keepingCatching);
    EXPECT_EQ(10, o.mi_keepingMovement);
    EXPECT_EQ(58, o.mi_frontFoot);
    const CPlayer& b = db_players[static_cast<size_t>(second)];
    EXPECT_EQ(85, b.mi_frontFoot);
    EXPECT_EQ(87, b.mi_vsPace);
}

TEST_F(TurnoverTest, SeasonExperienceWeighsEachKindOfMatch)
{
    // A batsman of 35 loses one point with 27 or more matches' experience
    // and two below it; an international keeps his skills at 27 or more
    // and loses one below. Test and one-day internationals make him an
    // international; twenty-over internationals do not.
    struct Case {
        int32_t fc, oneDay, t20, tests, odis, t20is;
        int32_t after;
    };
    const Case cases[] = {
        {27, 0, 0, 0, 0, 0, 69}, {26, 0, 0, 0, 0, 0, 68}, {26, 1, 0, 0, 0, 0, 68}, {26, 2, 0, 0, 0, 0, 69},
        {25, 3, 0, 0, 0, 0, 68}, {24, 6, 0, 0, 0, 0, 69}, {26, 0, 2, 0, 0, 0, 68}, {26, 0, 3, 0, 0, 0, 69},
        {24, 0, 8, 0, 0, 0, 68}, {26, 0, 0, 0, 0, 1, 69}, {19, 0, 0, 1, 0, 0, 69}, {20, 0, 0, 1, 0, 0, 70},
        {24, 0, 0, 0, 1, 0, 69}, {25, 0, 0, 0, 1, 0, 70}, {0, 0, 0, 3, 3, 0, 70},  {12, 0, 0, 2, 0, 0, 69},
    };
    std::vector<int32_t> made;
    for (const Case& c : cases) {
        const int32_t i = addPlayer(35, 70, 80, 10, 10);
        CPlayer& p = db_players[static_cast<size_t>(i)];
        p.mc_stats[6].mi_matches = c.fc;
        p.mc_stats[7].mi_matches = c.oneDay;
        p.mc_stats[8].mi_matches = c.t20;
        p.mc_stats[9].mi_matches = c.tests;
        p.mc_stats[10].mi_matches = c.odis;
        p.mc_stats[11].mi_matches = c.t20is;
        made.push_back(i);
    }
    updatePlayersAtSeasonEnd();
    for (size_t k = 0; k < made.size(); ++k)
        EXPECT_EQ(cases[k].after, db_players[static_cast<size_t>(made[k])].mi_frontFoot) << "case " << k;
}

TEST_F(TurnoverTest, YouthTrialContractsEndByAgeAndBirthMonth)
{
    CTeam club;
    club.reset();
    club.mi_id = 1001;
    club.mi_class = TEAM_CLASS_NORTHERN;
    db_teams.push_back(club);
    g_teamCount = 1;
    struct Case {
        int32_t birthDay, birthMonth, birthYear;  // age on 20 October 2013
        bool keeps;
    };
    const Case cases[] = {
        {15, 9, 1994, true},    // 19, born in September
        {5, 10, 1994, false},   // 19, born in October
        {10, 2, 1994, false},   // 19, born in February
        {1, 6, 1993, false},    // 20
        {20, 11, 1994, true},   // 18, born in November
        {1, 2, 1995, true},     // 18, born in February
    };
    for (const Case& c : cases) {
        const int32_t i = addPlayer(20, 40, 60, 40, 60);
        CPlayer& p = db_players[static_cast<size_t>(i)];
        p.mi_birthDay = c.birthDay;
        p.mi_birthMonth = c.birthMonth;
        p.mi_birthYear = c.birthYear;
        p.mi_nhTeam = 1001;
        p.mc_nhContract = contract(6, 1000, 2);
        p.mb_generated = 0;
        db_teams[0].addToSquad(i);
    }
    for (int k = 0; k < 20; ++k) {
        const int32_t i = addPlayer(28, 50, 60, 50, 60);
        db_players[static_cast<size_t>(i)].mi_nhTeam = 1001;
        db_players[static_cast<size_t>(i)].mc_nhContract = contract(1, 1000, 2);
        db_teams[0].addToSquad(i);
    }
    startLogCapture();
    releaseOverageYouthPlayers();
    stopLogCapture();
    for (size_t k = 0; k < std::size(cases); ++k) {
        const CPlayer& p = db_players[k];
        EXPECT_EQ(cases[k].keeps, p.mc_nhContract.mi_status == 6) << "case " << k;
        EXPECT_EQ(cases[k].keeps, p.mi_nhTeam == 1001) << "case " << k;
    }
}

// A senior club with its 'A' and U19 sides, 70 players between them: more
// than the 'A' side's 40 slots can take after the club's and the U19 side's
// quotas, so the overflow goes to a side with room and nobody is lost.
TEST_F(TurnoverTest, RebalancedSquadsKeepEveryPlayer)
{
    const int32_t ids[3] = {1001, 1002, 1003};
    const int32_t kinds[3] = {TEAM_KIND_SENIOR, TEAM_KIND_SECOND_XI, TEAM_KIND_U19};
    for (int k = 0; k < 3; ++k) {
        CTeam side;
        side.reset();
        side.mi_id = ids[k];
        side.mi_class = TEAM_CLASS_NORTHERN;
        side.mi_kind = kinds[k];
        side.mi_parent = k == 0 ? -1 : 1001;
        db_teams.push_back(side);
    }
    g_teamCount = 3;
    for (int n = 0; n < 70; ++n) {
        const int32_t i = addPlayer(25 + n % 10, 40 + n % 30, 80, 40, 60);
        db_teams[static_cast<size_t>(n < 40 ? 0 : 1)].addToSquad(i);
    }
    auto count = [](const CTeam& side) {
        int c = 0;
        for (int32_t slot : side.mi_squad)
            c += slot >= 0 ? 1 : 0;
        return c;
    };
    rebalanceClubSquads(1001);
    EXPECT_LE(count(db_teams[0]), 16);
    EXPECT_EQ(70, count(db_teams[0]) + count(db_teams[1]) + count(db_teams[2]));
    std::vector<int> seen(70, 0);
    for (const CTeam& side : db_teams)
        for (int32_t slot : side.mi_squad)
            if (slot >= 0)
                ++seen[static_cast<size_t>(slot)];
    for (int n = 0; n < 70; ++n) {
        EXPECT_EQ(1, seen[static_cast<size_t>(n)]) << "player " << n;
    }

    // Without a U19 side nothing moves.
    db_teams.pop_back();
    g_teamCount = 2;
    std::vector<int32_t> before(std::begin(db_teams[1].mi_squad), std::end(db_teams[1].mi_squad));
    rebalanceClubSquads(1001);
    EXPECT_EQ(before, std::vector<int32_t>(std::begin(db_teams[1].mi_squad), std::end(db_teams[1].mi_squad)));
}

// ---------------------------------------------------------------------------
// The default world.

class SeasonEndWorldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = g_cricket;
        g_cricket = &m_game;
        m_savedHistoryFolder = g_playerHistoryFolder;
        char folder[] = "/tmp/kestrove_seasonend_XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(folder));
        m_folder = folder;
        copyFieldText(g_basePath, "db/wtt");
        copyFieldText(g_mirrorPath, folder);
        g_playerHistoryFolder = m_folder;
        seedRandom(41);
        resetDatabase();
        ASSERT_EQ(kLoadComplete, runLoadSteps());
        m_game.mi_gameMode = kGameModeTournamentCareer;
        m_game.mi_simulateAssociates = 1;
        makeSeasonDate(376, 183, m_game.mo_date);  // the last day of an April half
        rebuildTeamSquads();
        topUpTeamsWithNewPlayers();
        g_playerCount = static_cast<int32_t>(db_players.size());
        g_teamCount = static_cast<int32_t>(db_teams.size());
    }
    void TearDown() override
    {
        for (CMatch* m : db_matches)
            delete m;
        db_matches.clear();
        resetDatabase();
        g_playerHistoryFolder = m_savedHistoryFolder;
        g_cricket = m_saved;
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }

    // The number of records the history data file holds; -1 without a file.
    int32_t historyRecordCount() const
    {
        FILE* f = fopen(getPlayerHistoryDataPath().c_str(), "rb");
        if (f == nullptr)
            return -1;
        int32_t count = -1;
        if (fread(&count, sizeof count, 1, f) != 1)
            count = -1;
        fclose(f);
        return count;
    }

    // The whole season end as the day loop runs it: the close, the first day
    // of the new half (the date moving on to its 1st) and the opening.
    void endHalf()
    {
        const bool active = closeSeason(m_game);
        m_game.mo_date.advanceDay();
        openNewHalf(m_game, active);
    }

    // A senior club with players in both contracts' clubs.
    size_t firstSeniorClub() const
    {
        for (size_t i = 0; i < db_teams.size(); ++i)
            if (db_teams[i].mi_kind == TEAM_KIND_SENIOR && db_teams[i].mi_class == TEAM_CLASS_NORTHERN)
                return i;
        return 0;
    }

    CCricket m_game;
    CCricket* m_saved = nullptr;
    std::string m_folder;
    std::string m_savedHistoryFolder;
};

TEST_F(SeasonEndWorldTest, AprilHalfEndsIntoOctoberWithTheTurnover)
{
    const CTeam& club = db_teams[firstSeniorClub()];
    const int32_t clubId = club.mi_id;
    const int32_t retiree = club.mi_squad[0];
    const int32_t youth = club.mi_squad[1];
    const int32_t contracted = club.mi_squad[2];
    ASSERT_GE(retiree, 0);
    ASSERT_GE(youth, 0);
    ASSERT_GE(contracted, 0);

    // A retiring captain of his club and his country's Test captain.
    CPlayer& r = db_players[static_cast<size_t>(retiree)];
    r.mb_retired = 1;
    r.mb_excluded = 0;
    r.mi_auxA = 0;
    const std::string retiredName = std::string(r.ms_firstName) + " " + r.ms_surname;
    db_teams[getTeamIndex(clubId)].mi_captains[0] = retiree;
    const int32_t nationality = r.mi_nationality;
    if (countryExists(nationality))
        db_countries[getCountryIndex(nationality)].mi_captains[0] = retiree;
    r.mc_nhContract = contract(5, 100, 2);  // a central contract survives the clearing
    // He also plays for a southern club and both franchise leagues, and
    // captains the spring league club.
    int32_t southern = 0;
    for (const CTeam& t : db_teams)
        if (t.mi_class == TEAM_CLASS_SOUTHERN && southern == 0)
            southern = t.mi_id;
    ASSERT_NE(0, southern);
    for (int32_t k : {0, 1}) {
        CTeam league;
        league.reset();
        league.mi_id = 1990 + k;
        league.mi_class = k == 0 ? TEAM_CLASS_SPRING_T20 : TEAM_CLASS_WINTER_T20;
        league.mi_country = db_teams[getTeamIndex(clubId)].mi_country;
        db_teams.push_back(league);
        db_teams.back().addToSquad(retiree);
    }
    g_teamCount = static_cast<int32_t>(db_teams.size());
    db_teams[getTeamIndex(1990)].mi_captains[2] = retiree;
    CPlayer& rr = db_players[static_cast<size_t>(retiree)];
    rr.mi_shTeam = southern;
    rr.mi_islTeam = 1990;
    rr.mi_bblTeam = 1991;

    // A youth trial contract of a 20-year-old from the database.
    CPlayer& y = db_players[static_cast<size_t>(youth)];
    y.mi_auxA = 0;
    y.mb_generated = 0;
    y.mi_birthDay = 1;
    y.mi_birthMonth = 1;
    y.mi_birthYear = 1993;
    y.mc_nhContract = contract(6, 100, 2);

    CPlayer& c = db_players[static_cast<size_t>(contracted)];
    c.mc_nhContract.mi_years = 3;
    c.mc_shContract.mi_years = 3;
    c.mi_bblSeasons = 2;
    c.mi_islSeasons = 2;
    c.mc_stats[8].mi_matches = 4;  // a season block with matches: into the history

    // Records: a live global entry, a club's all-time and current-season entries.
    db_t20Records.mo_highestScores[0].mi_player = contracted;
    db_t20Records.mo_highestScores[0].mi_value = 150;
    CTeam& recordsClub = db_teams[getTeamIndex(clubId)];
    recordsClub.mo_records[2].mo_highestScores[0].mi_player = contracted;
    recordsClub.mo_records[2].mo_highestScores[0].mi_value = 120;
    for (size_t k = 3; k <= 5; ++k) {
        recordsClub.mo_records[k].mo_highestScores[0].mi_player = contracted;
        recordsClub.mo_records[k].mo_highestScores[0].mi_value = 99;
    }

    // The finished matches of the half and of an earlier one, with fixtures.
    CMatch* now = new CMatch;
    now->mi_id = 910001;
    now->mc_startDate.mi_season = 376;
    now->mi_result = 1;
    now->mi_margin = 17;
    now->mi_winner = clubId;
    CMatch* earlier = new CMatch;
    earlier->mi_id = 910002;
    earlier->mc_startDate.mi_season = 375;
    db_archivedMatches = {now, earlier};
    CFixture played;
    played.mi_matchId = 910001;
    played.mi_state = 3;
    CFixture older;
    older.mi_matchId = 910002;
    older.mi_state = 3;
    db_fixtures.push_back(played);
    db_fixtures.push_back(older);

    CTransfer move;
    move.mi_player = contracted;
    move.mi_to = clubId;
    db_transfers.push_back(move);
    const std::string movedName = std::string(c.ms_firstName) + " " + c.ms_surname;
    const size_t transfersBefore = db_transfers.size();

    if (competitionExists(65))
        db_competitions[getCompetitionIndex(65)].mb_active = 0;

    startLogCapture();
    const bool active = closeSeason(m_game);
    stopLogCapture();

    // The new season and its first day.
    EXPECT_EQ(377, m_game.mo_date.mi_season);
    EXPECT_EQ(0, m_game.mo_date.mi_seasonDay);
    EXPECT_EQ(0, m_game.mo_date.mi_day);
    EXPECT_EQ(10, m_game.mo_date.mi_month);
    EXPECT_EQ(9, m_game.mi_weatherMonth);
    m_game.mo_date.advanceDay();
    EXPECT_EQ(1, m_game.mo_date.mi_day);
    EXPECT_EQ(1, m_game.mo_date.mi_seasonDay);
    openNewHalf(m_game, active);
    // The tables may have grown: the records are read afresh.
    const CPlayer& cNow = db_players[static_cast<size_t>(contracted)];
    if (competitionExists(65)) {
        EXPECT_EQ(1, db_competitions[getCompetitionIndex(65)].mb_active);
    }

    // The retiree is replaced at his index and leaves with his name stored.
    const CPlayer& replaced = db_players[static_cast<size_t>(retiree)];
    EXPECT_EQ(0, replaced.mb_retired);
    EXPECT_EQ(1, replaced.mb_generated);
    EXPECT_NE(retiredName, std::string(replaced.ms_firstName) + " " + replaced.ms_surname);
    // Four departures, in club-class order.
    std::vector<int32_t> left;
    for (const CTransfer& t : db_transfers)
        if (t.mi_to == -1 && retiredName == t.ms_name)
            left.push_back(t.mi_from);
    EXPECT_EQ((std::vector<int32_t>{clubId, southern, 1990, 1991}), left);
    EXPECT_EQ(-1, db_teams[getTeamIndex(1990)].mi_captains[2]);
    if (countryExists(nationality)) {
        EXPECT_NE(retiree, db_countries[getCountryIndex(nationality)].mi_captains[0]);
    }
    EXPECT_EQ(5, replaced.mc_nhContract.mi_status);

    // The youth contract has ended: the player from the database is released.
    EXPECT_NE(6, db_players[static_cast<size_t>(youth)].mc_nhContract.mi_status);
    EXPECT_NE(clubId, db_players[static_cast<size_t>(youth)].mi_nhTeam);

    // Contracts count down: the class-1 contract and class-4 seasons in an
    // October half.
    EXPECT_EQ(2, cNow.mc_nhContract.mi_years);
    EXPECT_EQ(3, cNow.mc_shContract.mi_years);
    EXPECT_EQ(1, cNow.mi_bblSeasons);
    EXPECT_EQ(2, cNow.mi_islSeasons);

    // Season blocks cleared into the new season; the history holds the old.
    for (int block = 6; block < 12; ++block) {
        EXPECT_EQ(0, cNow.mc_stats[block].mi_matches);
        EXPECT_EQ(377, cNow.mc_stats[block].mi_extraA);
    }
    EXPECT_GE(historyRecordCount(), 1);

    // Records frozen into text, the current season's reset.
    EXPECT_EQ(-1, db_t20Records.mo_highestScores[0].mi_player);
    EXPECT_EQ(150, db_t20Records.mo_highestScores[0].mi_value);
    EXPECT_STRNE("-", db_t20Records.mo_highestScores[0].ms_name);
    const CTeam& after = db_teams[getTeamIndex(clubId)];
    EXPECT_EQ(-1, after.mo_records[2].mo_highestScores[0].mi_player);
    EXPECT_EQ(120, after.mo_records[2].mo_highestScores[0].mi_value);
    for (size_t k = 3; k <= 5; ++k)
        EXPECT_EQ(-1, after.mo_records[k].mo_highestScores[0].mi_value) << "store " << k;

    // The half's matches archived into their fixtures; every match destroyed.
    EXPECT_TRUE(db_archivedMatches.empty());
    const CFixture& p = db_fixtures[db_fixtures.size() - 2];
    EXPECT_EQ(-1, p.mi_matchId);
    EXPECT_EQ(2, p.mi_state);
    EXPECT_EQ(1, p.mi_resultType);
    EXPECT_EQ(17, p.mi_margin);
    EXPECT_EQ(clubId, p.mi_winner);
    EXPECT_EQ(910002, db_fixtures.back().mi_matchId);

    // Every move made before the close keeps its player's name as text.
    for (size_t k = 0; k < transfersBefore; ++k) {
        EXPECT_EQ(-1, db_transfers[k].mi_player);
    }
    EXPECT_EQ(movedName, db_transfers[transfersBefore - 1].ms_name);

    // The default world has no associate leagues: one neutral line.
    EXPECT_TRUE(logContains("tournament 521 has no first-stage group"));
}

TEST_F(SeasonEndWorldTest, OctoberHalfEndsIntoAprilWithoutTheTurnover)
{
    makeSeasonDate(377, 182, m_game.mo_date);
    const CTeam& club = db_teams[firstSeniorClub()];
    const int32_t retiree = club.mi_squad[0];
    const int32_t contracted = club.mi_squad[1];
    ASSERT_GE(retiree, 0);
    db_players[static_cast<size_t>(retiree)].mb_retired = 1;
    CPlayer& c = db_players[static_cast<size_t>(contracted)];
    c.mc_nhContract.mi_years = 3;
    c.mc_shContract.mi_years = 3;
    c.mi_bblSeasons = 2;
    c.mi_islSeasons = 2;

    db_coaches.clear();  // no coach has a side: the auto-simulation starts
    m_game.mb_autoSimulating = 0;
    m_game.mi_almanacMode = 1;
    const int32_t savedMode = g_autoSimMode, savedSeason = g_autoSimSeason;
    g_autoSimMode = 0;
    g_autoSimSeason = 0;
    startLogCapture();
    endHalf();
    stopLogCapture();
    // As the auto-simulation screen's own start: to the end of the new season.
    EXPECT_EQ(1, m_game.mb_autoSimulating);
    EXPECT_EQ(2, g_autoSimMode);
    EXPECT_EQ(378, g_autoSimSeason);
    g_autoSimMode = savedMode;
    g_autoSimSeason = savedSeason;
    EXPECT_TRUE(logContains("Season almanac Alm_"));
    const CPlayer& cNow = db_players[static_cast<size_t>(contracted)];

    EXPECT_EQ(378, m_game.mo_date.mi_season);
    EXPECT_EQ(4, m_game.mo_date.mi_month);
    EXPECT_EQ(1, m_game.mo_date.mi_day);
    EXPECT_EQ(1, db_players[static_cast<size_t>(retiree)].mb_retired);
    EXPECT_EQ(3, cNow.mc_nhContract.mi_years);
    EXPECT_EQ(2, cNow.mc_shContract.mi_years);
    EXPECT_EQ(2, cNow.mi_bblSeasons);
    EXPECT_EQ(1, cNow.mi_islSeasons);
}

TEST_F(SeasonEndWorldTest, AlmanacFolderNames)
{
    m_game.mi_stampDay = 3;
    m_game.mi_stampMonth = 11;
    m_game.mi_stampNumber = 42;
    m_game.mi_userTeam = 0;
    const std::string unemployed = almanacFolderName(m_game);
    EXPECT_EQ(0u, unemployed.find("Alm_"));
    EXPECT_NE(std::string::npos, unemployed.find("_Unemployed_376_31142"));
    EXPECT_EQ(std::string::npos, unemployed.find('/'));

    m_game.mi_userTeam = db_teams[firstSeniorClub()].mi_id;
    const std::string club = almanacFolderName(m_game);
    EXPECT_EQ(std::string::npos, club.find("Unemployed"));
    EXPECT_NE(std::string::npos, club.find("_376_31142"));
}

// The season end writes the almanac its option asks for: none when off,
// the mini-almanac without player pages, or the full almanac with a page for
// every player of the national squads.
TEST_F(SeasonEndWorldTest, TheAlmanacOptionDecidesWhetherPlayersGetPages)
{
    struct RestoreOutput {
        std::string saved = g_htmlOutputFolder;
        ~RestoreOutput() { g_htmlOutputFolder = saved; }
    } restore;
    struct Case {
        int32_t mode;
        bool written;
        bool players;
    } cases[] = {{0, false, false}, {1, true, false}, {2, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "almanac mode " << c.mode);
        TearDown();
        SetUp();
        makeSeasonDate(377, 182, m_game.mo_date);
        g_htmlOutputFolder = m_folder + "/html";
        std::filesystem::create_directory(g_htmlOutputFolder);
        m_game.mi_almanacMode = c.mode;
        // A player of a club named in his country's squad.
        const int32_t squadPlayer = db_teams[firstSeniorClub()].mi_squad[0];
        ASSERT_GE(squadPlayer, 0);
        ASSERT_FALSE(db_countries.empty());
        db_countries.front().mi_squads[0].push_back(squadPlayer);
        closeSeason(m_game);

        std::vector<std::filesystem::path> almanacs;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(g_htmlOutputFolder, error))
            almanacs.push_back(entry.path());
        ASSERT_EQ(c.written ? 1u : 0u, almanacs.size());
        if (!c.written)
            continue;
        const std::filesystem::path& almanac = almanacs.front();
        EXPECT_EQ(0u, almanac.filename().string().find("Alm_"));
        EXPECT_TRUE(std::filesystem::exists(almanac / "teams"));
        EXPECT_EQ(c.players, std::filesystem::exists(almanac / "players" / (std::to_string(squadPlayer) + ".html")));
        EXPECT_EQ(c.players, !std::filesystem::is_empty(almanac / "players"));
    }
}

// At the close of a half the computer's clubs have their captains picked
// afresh; the club the user's coach runs keeps the captains he chose. Both
// clubs start with a captain the pick would not make.
TEST_F(SeasonEndWorldTest, OnlyComputerClubsHaveTheirCaptainsPickedAtTheClose)
{
    makeSeasonDate(377, 182, m_game.mo_date);
    std::vector<int32_t> clubs;
    for (const CTeam& t : db_teams)
        if (t.mi_kind == TEAM_KIND_SENIOR && t.mi_class == TEAM_CLASS_NORTHERN && clubs.size() < 2)
            clubs.push_back(t.mi_id);
    ASSERT_EQ(2u, clubs.size());
    const int32_t user = clubs[0];
    if (db_coaches.empty())
        db_coaches.resize(1);
    db_coaches[0].mi_club = user;
    ASSERT_TRUE(isTeamControlledByCoach(user, 0));
    ASSERT_FALSE(isTeamControlledByCoach(clubs[1], 0));

    std::map<int32_t, std::array<int32_t, kFormats>> picked, chosen;
    for (int32_t id : clubs) {
        CTeam& club = db_teams[getTeamIndex(id)];
        club.ensureCaptains(-1);
        std::copy(std::begin(club.mi_captains), std::end(club.mi_captains), picked[id].begin());
        // A squad player whom the pick makes captain in no format.
        const int32_t* other = std::find_if(std::begin(club.mi_squad), std::end(club.mi_squad), [&](int32_t i) {
            return i >= 0 && std::find(picked[id].begin(), picked[id].end(), i) == picked[id].end();
        });
        ASSERT_NE(std::end(club.mi_squad), other);
        chosen[id].fill(*other);
        std::fill(std::begin(club.mi_captains), std::end(club.mi_captains), *other);
    }

    closeSeason(m_game);

    for (int32_t id : clubs) {
        const CTeam& club = db_teams[getTeamIndex(id)];
        const std::array<int32_t, kFormats> after{club.mi_captains[0], club.mi_captains[1], club.mi_captains[2]};
        EXPECT_EQ(id == user ? chosen[id] : picked[id], after) << "club " << id;
    }
}

// The associate leagues on top of the default world: a first
// intercontinental tournament, the second, and two chains of six divisions,
// each with a table of six sides and a seeding list of them.
class AssociateSeasonEndTest : public SeasonEndWorldTest {
protected:
    void SetUp() override
    {
        SeasonEndWorldTest::SetUp();
        int32_t next = 11;
        for (int32_t id : {520, 527, 521, 522, 523, 524, 525, 526, 531, 532, 533, 534, 535, 536}) {
            CTournament t;
            t.mi_id = id;
            CTournamentGroup group;
            initTournamentSubRecord(group);
            for (int k = 0; k < 6; ++k) {
                CStandingsRow row;
                row.mi_team = next;
                row.mi_position = k + 1;
                group.mvo_rows.push_back(row);
                t.mvo_entrants.push_back({1, 10000 + next, k + 1});
                ++next;
            }
            t.mvo_firstStage.push_back(group);
            t.mi_firstStageGroupCount = 1;
            db_tournaments.push_back(t);
            CCompetition c;
            c.mi_id = id;
            db_competitions.push_back(c);
        }
    }

    const CTournament& tournament(int32_t id) { return db_tournaments[getTournamentIndex(id)]; }
    int32_t side(int32_t id, int position) { return tournament(id).mvo_firstStage[0].mvo_rows[position - 1].mi_team; }
    bool seeded(int32_t id, int32_t s)
    {
        for (const CTournamentEntrant& e : tournament(id).mvo_entrants)
            if (e.mi_source == 10000 + s)
                return true;
        return false;
    }
};

TEST_F(AssociateSeasonEndTest, DivisionsExchangeSidesAndTheWorldEventsAreSeeded)
{
    // updateTables may reorder the tables by their (equal) results; the
    // expectations read the tables as they stand after the close.
    closeSeason(m_game);

    // Promotion and relegation between divisions 521 and 522.
    EXPECT_TRUE(seeded(521, side(522, 1)));
    EXPECT_TRUE(seeded(521, side(522, 2)));
    EXPECT_FALSE(seeded(521, side(521, 5)));
    EXPECT_TRUE(seeded(522, side(521, 5)));
    EXPECT_TRUE(seeded(522, side(521, 6)));
    EXPECT_FALSE(seeded(522, side(522, 1)));
    // Between the intercontinental tournaments.
    EXPECT_TRUE(seeded(520, side(527, 1)));
    EXPECT_FALSE(seeded(520, side(520, 6)));
    EXPECT_FALSE(seeded(527, side(527, 6)));
    // Its sixth place goes to the first side of the divisions, from 521 on,
    // that neither intercontinental table holds: the top of 521.
    EXPECT_TRUE(seeded(527, side(521, 1)));
    for (int32_t division : {522, 523, 524, 525, 526})
        EXPECT_FALSE(seeded(527, side(division, 1))) << division;

    // Honours of every associate tournament for the ending season.
    const CCompetition& honours = db_competitions[getCompetitionIndex(523)];
    ASSERT_EQ(1u, honours.mvo_history.size());
    EXPECT_EQ(376, honours.mvo_history[0].mi_season);
    EXPECT_EQ(side(523, 1), honours.mvo_history[0].mi_champion);
    EXPECT_EQ(side(523, 2), honours.mvo_history[0].mi_runnerUp);

    // The world twenty-over tournament seeded from the one-day ranks (or
    // left alone, with a line, when the data are short).
    const CCompetition& ranks = db_competitions[getCompetitionIndex(501)];
    const CTournament& world = tournament(508);
    if (ranks.mvo_standings.size() >= 10 && world.mvo_entrants.size() >= 12) {
        // Group, rank in the one-day table (0: a side of division 531), its
        // place in 531, and the entry's selector, entry by entry.
        const int32_t seeds[12][4] = {{1, 1, 0, 1},  {1, 8, 0, 8}, {1, 0, 2, 4}, {2, 2, 0, 2},
                                      {2, 7, 0, 7},  {2, 0, 1, 1}, {3, 3, 0, 3}, {3, 6, 0, 6},
                                      {3, 10, 0, 10}, {4, 4, 0, 4}, {4, 5, 0, 5}, {4, 9, 0, 9}};
        for (int k = 0; k < 12; ++k) {
            const CTournamentEntrant& e = world.mvo_entrants[static_cast<size_t>(k)];
            const int32_t rank = seeds[k][1];
            const int32_t source = rank > 0 ? ranks.mvo_standings[static_cast<size_t>(rank - 1)].mi_team
                                            : side(531, seeds[k][2]);
            EXPECT_EQ(seeds[k][0], e.mi_group) << "entry " << k + 1;
            EXPECT_EQ(10000 + source, e.mi_source) << "entry " << k + 1;
            EXPECT_EQ(seeds[k][3], e.mi_position) << "entry " << k + 1;
        }
    }
    EXPECT_FALSE(tournament(508).mb_started);
}

// The news of the division changes, dated the next day: for every division
// that sends sides up its first two and the division they go up to, for every
// division that sends sides down its fifth and sixth and the one they go down
// to.
TEST_F(AssociateSeasonEndTest, DivisionNewsNamesThePromotedAndRelegatedSides)
{
    if (db_coaches.empty())
        db_coaches.resize(1);  // the user's coach, unemployed
    std::map<int32_t, std::array<int32_t, 4>> before;  // division -> sides 1, 2, 5, 6
    for (int32_t d : {521, 522, 523, 524, 525, 526, 531, 532, 533, 534, 535, 536})
        before[d] = {side(d, 1), side(d, 2), side(d, 5), side(d, 6)};
    const size_t newsBefore = db_coaches[0].mc_news.size();
    closeSeason(m_game);
    std::map<std::pair<int32_t, int32_t>, const CNewsItem*> told;  // (kind, division)
    for (size_t k = newsBefore; k < db_coaches[0].mc_news.size(); ++k) {
        const CNewsItem& item = db_coaches[0].mc_news[k];
        if (item.mi_kind == 9902 || item.mi_kind == 9903)
            told[{item.mi_kind, item.mi_number1}] = &item;
    }
    EXPECT_EQ(20u, told.size());
    for (int32_t first : {521, 531}) {
        for (int32_t d = first; d <= first + 5; ++d) {
            SCOPED_TRACE(testing::Message() << "division " << d);
            if (d > first) {
                const auto up = told.find({9902, d});
                ASSERT_NE(told.end(), up);
                EXPECT_EQ(before[d][0], up->second->mi_side1);
                EXPECT_EQ(before[d][1], up->second->mi_side2);
                EXPECT_EQ(d - 1, up->second->mi_number2);
            }
            if (d < first + 5) {
                const auto down = told.find({9903, d});
                ASSERT_NE(told.end(), down);
                EXPECT_EQ(before[d][2], down->second->mi_side1);
                EXPECT_EQ(before[d][3], down->second->mi_side2);
                EXPECT_EQ(d + 1, down->second->mi_number2);
            }
        }
    }
}

TEST_F(AssociateSeasonEndTest, ChampionsAndWorldOneDayEntriesFollowTheRanks)
{
    closeSeason(m_game);
    const CCompetition& ranks = db_competitions[getCompetitionIndex(501)];
    ASSERT_GE(ranks.mvo_standings.size(), 10u);
    // Group, rank in the one-day table (0: a side of division `from`), the
    // division, its place there, and the entry's selector.
    struct Seed {
        int32_t group, rank, from, place, selector;
    };
    const Seed champions[] = {{1, 1, 0, 0, 1}, {1, 8, 0, 0, 8}, {1, 4, 0, 0, 4}, {1, 5, 0, 0, 5},
                              {2, 2, 0, 0, 2}, {2, 7, 0, 0, 7}, {2, 3, 0, 0, 3}, {2, 6, 0, 0, 6}};
    const Seed oneDay[] = {{1, 1, 0, 0, 1},   {1, 5, 0, 0, 5}, {1, 0, 521, 2, 2}, {1, 0, 522, 2, 6},
                           {2, 2, 0, 0, 2},   {2, 8, 0, 0, 8}, {2, 0, 521, 1, 1}, {2, 0, 522, 1, 5},
                           {3, 3, 0, 0, 3},   {3, 7, 0, 0, 7}, {3, 10, 0, 0, 10}, {3, 0, 521, 4, 4},
                           {4, 4, 0, 0, 4},   {4, 6, 0, 0, 6}};
    const auto check = [&](int32_t id, const Seed* seeds, size_t count) {
        const CTournament& t = tournament(id);
        ASSERT_GE(t.mvo_entrants.size(), count) << id;
        for (size_t k = 0; k < count; ++k) {
            const Seed& want = seeds[k];
            const CTournamentEntrant& e = t.mvo_entrants[k];
            const int32_t source = want.rank > 0
                                       ? ranks.mvo_standings[static_cast<size_t>(want.rank - 1)].mi_team
                                       : side(want.from, want.place);
            EXPECT_EQ(want.group, e.mi_group) << id << " entry " << k + 1;
            EXPECT_EQ(10000 + source, e.mi_source) << id << " entry " << k + 1;
            EXPECT_EQ(want.selector, e.mi_position) << id << " entry " << k + 1;
        }
    };
    check(507, champions, std::size(champions));
    check(505, oneDay, std::size(oneDay));
}

TEST_F(AssociateSeasonEndTest, ThreeTitlesInARowBringTestStatus)
{
    const int32_t champion = side(520, 1);
    CCompetition& honours = db_competitions[getCompetitionIndex(520)];
    honours.mvo_history = {{375, 520, champion, 0}, {374, 520, champion, 0}};
    const CCompetition& tests = db_competitions[getCompetitionIndex(500)];
    if (tests.mvo_standings.size() < 10 || !countryExists(champion))
        GTEST_SKIP() << "the default Test table has fewer than ten rows";
    // The associate events that seed the champion seed the side that loses
    // its Test status in its place.
    const int32_t events[] = {520, 521, 522, 523, 524, 525, 526, 531, 532, 533, 534, 535, 536};
    // Every one of them seeds the champion at a seventh entry of its own.
    std::vector<int32_t> held;
    for (int32_t id : events) {
        if (!seeded(id, champion))
            db_tournaments[getTournamentIndex(id)].mvo_entrants.push_back({1, 10000 + champion, 7});
        held.push_back(id);
    }
    std::vector<int32_t> testSides;
    for (const CCountry& c : db_countries)
        if (c.mi_testStatus == 1)
            testSides.push_back(c.mi_id);
    closeSeason(m_game);
    ASSERT_TRUE(countryExists(champion));
    EXPECT_EQ(1, db_countries[getCountryIndex(champion)].mi_testStatus);
    int32_t demoted = -1;
    for (int32_t id : testSides)
        if (db_countries[getCountryIndex(id)].mi_testStatus == 2)
            demoted = id;
    ASSERT_NE(-1, demoted);
    ASSERT_FALSE(held.empty());
    for (int32_t id : events)
        EXPECT_FALSE(seeded(id, champion)) << id;
    for (int32_t id : held)
        EXPECT_TRUE(seeded(id, demoted)) << id;
    bool inTable = false;
    for (const CStandingsRow& row : db_competitions[getCompetitionIndex(500)].mvo_standings)
        inTable = inTable || row.mi_team == champion;
    EXPECT_TRUE(inTable);
}

TEST_F(AssociateSeasonEndTest, ABrokenRunOfTitlesChangesNothing)
{
    const int32_t champion = side(520, 1);
    ASSERT_TRUE(countryExists(champion));
    const int32_t status = db_countries[getCountryIndex(champion)].mi_testStatus;
    CCompetition& honours = db_competitions[getCompetitionIndex(520)];
    honours.mvo_history = {{375, 520, side(520, 2), 0}, {374, 520, champion, 0}};
    closeSeason(m_game);
    EXPECT_EQ(status, db_countries[getCountryIndex(champion)].mi_testStatus);
    for (const CStandingsRow& row : db_competitions[getCompetitionIndex(500)].mvo_standings) {
        EXPECT_NE(champion, row.mi_team);
    }
}

TEST_F(AssociateSeasonEndTest, ShortDataSkipWithALine)
{
    // Division 524 loses its table: the exchanges around it are skipped.
    db_tournaments[getTournamentIndex(524)].mvo_firstStage[0].mvo_rows.resize(3);
    // The champions tournament's seeding list is too short to seed.
    db_tournaments[getTournamentIndex(507)].mvo_entrants.resize(2);
    startLogCapture();
    closeSeason(m_game);
    stopLogCapture();
    EXPECT_TRUE(logContains("division 524 keeps its list"));
    EXPECT_TRUE(logContains("tournament 507 not seeded"));
    const CCompetition& honours = db_competitions[getCompetitionIndex(524)];
    ASSERT_EQ(1u, honours.mvo_history.size());
    EXPECT_NE(-1, honours.mvo_history[0].mi_runnerUp);
}

// A round of matches, then two season ends in a row.
TEST_F(SeasonEndWorldTest, TwoHalfSeasonsAfterARoundOfMatches)
{
    std::vector<int32_t> clubs;
    for (const CTeam& team : db_teams)
        if (team.mi_kind == TEAM_KIND_SENIOR && team.mi_id >= 1001 && team.mi_id <= 1060)
            clubs.push_back(team.mi_id);
    ASSERT_GE(clubs.size(), 8u);
    for (int i = 0; i < 4; ++i) {
        const int32_t home = clubs[static_cast<size_t>(2 * i)];
        const int32_t away = clubs[static_cast<size_t>(2 * i + 1)];
        CMatch* m = new CMatch;
        m->mi_fixture = -1;
        m->setUpFromFixture(400000 + i, 509, getTeam(getTeamIndex(home)).mi_homeGround, home, away, 14, 5, 2013, 0);
        m->selectEleven(home, 2, 0);
        m->selectEleven(away, 2, 0);
        m->prepareMatchStart();
        db_matches.push_back(m);
        g_steppedMatch = static_cast<int>(db_matches.size()) - 1;
        int calls = 0;
        while (m->mi_state != kStateMatchOver && calls < 5000) {
            m->playToNextStop();
            ++calls;
        }
        ASSERT_EQ(kStateMatchOver, m->mi_state);
    }
    for (size_t i = 0; i < db_matches.size(); ++i)
        processFinishedMatch(static_cast<int32_t>(i));
    // The day's end moves the finished matches into the archive.
    for (CMatch* m : db_matches) {
        m->mc_startDate.mi_season = m_game.mo_date.mi_season;
        db_archivedMatches.push_back(m);
    }
    db_matches.clear();

    auto activePlayers = [] {
        int n = 0;
        for (const CPlayer& p : db_players)
            n += p.mi_auxA < 1 ? 1 : 0;
        return n;
    };
    auto squadSize = [](const CTeam& team) {
        int n = 0;
        for (int32_t slot : team.mi_squad)
            n += slot >= 0 ? 1 : 0;
        return n;
    };
    std::vector<int32_t> fullClubs;
    for (const CTeam& team : db_teams)
        if (team.mi_kind == TEAM_KIND_SENIOR && squadSize(team) >= 11)
            fullClubs.push_back(team.mi_id);
    ASSERT_FALSE(fullClubs.empty());
    const int startPlayers = activePlayers();

    startLogCapture();
    endHalf();
    const int32_t historiesAfterFirst = historyRecordCount();
    endHalf();
    const int32_t historiesAfterSecond = historyRecordCount();
    stopLogCapture();

    EXPECT_EQ(378, m_game.mo_date.mi_season);
    EXPECT_EQ(4, m_game.mo_date.mi_month);
    for (int32_t id : fullClubs) {
        const CTeam& team = db_teams[getTeamIndex(id)];
        EXPECT_GE(squadSize(team), 11) << "club " << id;
        for (int32_t slot : team.mi_squad)
            if (slot >= 0) {
                EXPECT_LT(slot, g_playerCount);
            }
    }
    // Every full international side still has eleven players of its own.
    for (const CCountry& side : db_countries) {
        if (side.mi_kind != COUNTRY_KIND_SENIOR || side.mi_testStatus != 1)
            continue;
        int own = 0;
        for (const CPlayer& p : db_players)
            own += (p.mi_nationality == side.mi_id && p.mi_auxA < 1 && !p.mb_retired) ? 1 : 0;
        EXPECT_GE(own, 11) << side.ms_name;
    }
    const int endPlayers = activePlayers();
    EXPECT_LE(std::abs(endPlayers - startPlayers) * 10, startPlayers);
    for (const CPlayer& p : db_players)
        if (p.mi_auxA < 1 && !p.mb_retired) {
            EXPECT_LE(p.getAge(), 45) << p.ms_surname;
        }
    // The round's matches reached the history once: the second season end
    // had no new matches to add.
    EXPECT_GT(historiesAfterFirst, 0);
    EXPECT_EQ(historiesAfterFirst, historiesAfterSecond);
    EXPECT_TRUE(db_archivedMatches.empty());

    const std::string log = capturedLog();
    for (const char* marker : {"illegal", "out of range", "Out of range", "outside", "no player", "does not exist",
                               "dodgy"})
        EXPECT_EQ(std::string::npos, log.find(marker)) << marker << " in:\n" << log;
}

} // namespace

// Divisions without a table seed the world events with the stored side codes
// of their places.
// The sixth place of the second intercontinental tournament passes over the
// division sides either intercontinental table already holds: with all of
// division 521 in the first one, it goes to the top of 522.
TEST_F(AssociateSeasonEndTest, TheSecondIntercontinentalsSixthPlaceSkipsSidesAlreadyIn)
{
    std::vector<CStandingsRow>& top = db_tournaments[getTournamentIndex(521)].mvo_firstStage[0].mvo_rows;
    for (int k = 0; k < 6; ++k)
        top[static_cast<size_t>(k)].mi_team = side(520, k + 1);
    const int32_t next = side(522, 1);
    const int32_t sixth = side(527, 6);
    closeSeason(m_game);
    EXPECT_TRUE(seeded(527, next));
    EXPECT_FALSE(seeded(527, sixth));
    for (const CTournamentEntrant& e : tournament(527).mvo_entrants)
        EXPECT_GT(e.mi_source, 10000);
}

TEST_F(AssociateSeasonEndTest, ShortDivisionTablesSeedTheStoredSides)
{
    for (int32_t id : {521, 522, 531})
        db_tournaments[getTournamentIndex(id)].mvo_firstStage[0].mvo_rows.clear();
    closeSeason(m_game);
    const struct {
        int32_t tournament;
        size_t entry;  // from 0
        int32_t source;
    } cases[] = {{505, 2, 10033}, {505, 3, 10034}, {505, 6, 10025}, {505, 7, 10026}, {505, 11, 10036},
                 {508, 2, 10030}, {508, 5, 10031}};
    for (const auto& c : cases) {
        const CTournament& t = tournament(c.tournament);
        if (t.mvo_entrants.size() <= c.entry)
            continue;
        EXPECT_EQ(c.source, t.mvo_entrants[c.entry].mi_source) << c.tournament << " entry " << c.entry + 1;
    }
    ASSERT_GE(tournament(505).mvo_entrants.size(), 12u);
    ASSERT_GE(tournament(508).mvo_entrants.size(), 6u);
}

// Batting development of a batsman whose six skills are equal, worked out by
// hand from the rules' steps for each case (peak age, the two bands, the
// international and inexperience factors, the caps, the decline by age and
// its floor), not from a model of them.
TEST_F(TurnoverTest, BattingDevelopmentWorkedCases)
{
    struct Case {
        const char* working;
        int32_t age, bat, potential, e;
        bool international;
        int32_t after;
    };
    const Case cases[] = {
        {"c 4: 30/8 = 3.75", 25, 60, 90, 30, false, 63},
        {"x 1.24 = 4.65, cap 4", 25, 60, 90, 30, true, 64},
        {"x 0.75 = 2.81", 25, 60, 90, 20, false, 62},
        {"x 1.24 x 0.75 = 3.49", 25, 60, 90, 20, true, 63},
        {"second band, c 1: 10/4 x 0.75 = 1.88", 28, 80, 90, 30, false, 81},
        {"second band, international: 2.5", 28, 80, 90, 30, true, 82},
        {"second band, inexperienced: 1.88", 28, 80, 90, 20, true, 81},
        {"peak 27 above 82: c 7, 33/14 = 2.36", 20, 50, 83, 30, false, 52},
        {"peak 29 at 82: c 9, 32/18 = 1.78", 20, 50, 82, 30, false, 51},
        {"at the peak c is 1: 15, cap 4", 29, 60, 90, 30, false, 64},
        {"under 23: 4.93", 22, 30, 99, 30, false, 34},
        {"under 23: 6.11, cap 5", 22, 30, 99, 30, true, 35},
        {"23: 7.13, cap 4", 23, 30, 99, 30, true, 34},
        {"33: no change", 33, 70, 80, 30, false, 70},
        {"34: -1", 34, 70, 80, 30, false, 69},
        {"34, international: 0", 34, 70, 80, 30, true, 70},
        {"35, inexperienced: -2.7", 35, 70, 80, 20, false, 68},
        {"37, international: 0", 37, 70, 80, 30, true, 70},
        {"38, international: -2", 38, 70, 80, 30, true, 68},
        {"40: -6.7, held at -5", 40, 70, 80, 20, false, 65},
        {"40, international: -4", 40, 70, 80, 30, true, 66},
        {"floor 80 x 0.7 = 56", 40, 58, 80, 20, false, 56},
        {"floor 90 x 0.75 = 67", 40, 70, 90, 20, false, 67},
    };
    std::vector<int32_t> made;
    for (const Case& c : cases) {
        const int32_t i = addPlayer(c.age, c.bat, c.potential, 10, 10);
        setSeason(db_players[static_cast<size_t>(i)], c.e, c.international);
        made.push_back(i);
    }
    seedRandom(9);
    updatePlayersAtSeasonEnd();
    for (size_t k = 0; k < made.size(); ++k) {
        const CPlayer& p = db_players[static_cast<size_t>(made[k])];
        const Case& c = cases[k];
        EXPECT_EQ((std::vector<int32_t>(6, c.after)),
                  (std::vector<int32_t>{p.mi_frontFoot, p.mi_backFoot, p.mi_offside, p.mi_onside, p.mi_vsPace,
                                        p.mi_vsSpin}))
            << c.working;
    }
}

// A retiring player leaves his club's squad, team sheets and captaincies and
// his country's captaincy, current XI, squads and central contracts; a
// team-mate in the same places keeps all of his. The record is reused for a
// new player of the country.
TEST_F(TurnoverTest, ARetiredPlayerLeavesEveryPlaceOfHisClubAndCountry)
{
    addCountry(1, 4);
    addClub(1001, 1);
    addClub(1002, 1); // his club of the other half
    const int32_t r = addPlayer(36, 50, 60, 30, 40);
    const int32_t mate = addPlayer(28, 50, 60, 30, 40);
    db_players[static_cast<size_t>(r)].mi_shTeam = 1002;
    db_teams[1].mi_captains[1] = r;
    db_teams[1].mi_xi[1][7] = r;
    for (int32_t i : {r, mate}) {
        CPlayer& p = db_players[static_cast<size_t>(i)];
        p.mi_nationality = 1;
        p.mi_nhTeam = 1001;
        p.mc_nhContract = contract(1, 1000, 2);
        db_teams[0].addToSquad(i);
    }
    db_players[static_cast<size_t>(r)].mb_retired = 1;
    db_players[static_cast<size_t>(r)].mb_centralContract = 1;
    CTeam& club = db_teams[0];
    club.mi_captains[0] = r;
    club.mi_captains[1] = mate;
    club.mi_captains[2] = r;
    club.mi_xi[0][3] = r;
    club.mi_xi[0][4] = mate;
    club.mi_xi[2][0] = r;
    CCountry& side = db_countries[0];
    side.mi_captains[0] = r;
    side.mi_captains[1] = mate;
    side.mi_xiFormat = 1;
    side.mi_xi[1][2] = r;
    side.mi_xi[1][5] = mate;
    side.mi_squads[0] = {mate, r};
    side.mi_squads[2] = {r};
    side.mi_centralContracts = {r, mate};

    seedRandom(4);
    startLogCapture();
    updatePlayersAtSeasonEnd();
    stopLogCapture();

    const CTeam& after = db_teams[0];
    EXPECT_EQ((std::vector<int32_t>{-1, mate, -1}),
              (std::vector<int32_t>{after.mi_captains[0], after.mi_captains[1], after.mi_captains[2]}));
    EXPECT_EQ(-1, after.mi_xi[0][3]);
    EXPECT_EQ(mate, after.mi_xi[0][4]);
    EXPECT_EQ(-1, after.mi_xi[2][0]);
    EXPECT_EQ(1, std::count(std::begin(after.mi_squad), std::end(after.mi_squad), mate));
    EXPECT_EQ(-1, db_teams[1].mi_captains[1]);
    EXPECT_EQ(-1, db_teams[1].mi_xi[1][7]);
    const CCountry& country = db_countries[0];
    EXPECT_EQ(-1, country.mi_captains[0]);
    EXPECT_EQ(mate, country.mi_captains[1]);
    EXPECT_EQ(-1, country.mi_xi[1][2]);
    EXPECT_EQ(mate, country.mi_xi[1][5]);
    EXPECT_EQ((std::vector<int32_t>{mate}), country.mi_squads[0]);
    EXPECT_TRUE(country.mi_squads[2].empty());
    EXPECT_EQ((std::vector<int32_t>{mate}), country.mi_centralContracts);

    // The record now holds a new young player of the country, without the
    // old one's central contract (the club's squad may take him on).
    const CPlayer& fresh = db_players[static_cast<size_t>(r)];
    EXPECT_EQ(0, fresh.mb_retired);
    EXPECT_EQ(1, fresh.mb_generated);
    EXPECT_EQ(1, fresh.mi_nationality);
    EXPECT_EQ(0, fresh.mb_centralContract);
    EXPECT_EQ(1001, db_players[static_cast<size_t>(mate)].mi_nhTeam);
    // His departure from the club is the first move on the transfer list.
    ASSERT_FALSE(db_transfers.empty());
    EXPECT_EQ(1001, db_transfers[0].mi_from);
    EXPECT_EQ(-1, db_transfers[0].mi_to);
}

// The season end closes every active player's season: the injury days count
// from nothing again and nobody is still away; an inactive record is left
// as it stands.
TEST_F(TurnoverTest, TheSeasonEndClearsInjuryDaysAndAbsencesOfActivePlayers)
{
    const int32_t active = addPlayer(25, 50, 60, 30, 40);
    const int32_t inactive = addPlayer(25, 50, 60, 30, 40);
    for (int32_t i : {active, inactive}) {
        db_players[static_cast<size_t>(i)].mi_daysInjuredThisSeason = 12;
        db_players[static_cast<size_t>(i)].mb_away = 1;
    }
    db_players[static_cast<size_t>(inactive)].mi_auxA = 1;
    seedRandom(4);
    updatePlayersAtSeasonEnd();
    EXPECT_EQ(0, db_players[static_cast<size_t>(active)].mi_daysInjuredThisSeason);
    EXPECT_EQ(0, db_players[static_cast<size_t>(active)].mb_away);
    EXPECT_EQ(12, db_players[static_cast<size_t>(inactive)].mi_daysInjuredThisSeason);
    EXPECT_EQ(1, db_players[static_cast<size_t>(inactive)].mb_away);
}

// A youth trial player who is too old for it and was made by the game is
// made again for the club of the contract that ended, northern or southern;
// one from the database is released from that club.
TEST_F(TurnoverTest, OverageYouthPlayersMadeByTheGameAreRemadeForTheirOwnClub)
{
    addCountry(1, 4);  // northern
    addCountry(2, 1);  // southern
    addClub(1001, 1);
    addClub(2001, 2).mi_class = TEAM_CLASS_SOUTHERN;
    // Twenty on 20 October 2013: too old for either youth contract.
    struct Case {
        int32_t club;
        bool generated;
    } cases[] = {{1001, true}, {2001, true}, {2001, false}};
    std::vector<int32_t> made;
    for (const Case& c : cases) {
        const int32_t i = addPlayer(20, 40, 60, 40, 60);
        CPlayer& p = db_players[static_cast<size_t>(i)];
        p.mi_birthMonth = 6;
        p.mi_birthYear = 1993;
        p.mi_nationality = c.club == 1001 ? 1 : 2;
        p.mb_generated = c.generated ? 1 : 0;
        if (c.club == 1001) {
            p.mi_nhTeam = 1001;
            p.mc_nhContract = contract(6, 1000, 2);
        } else {
            p.mi_shTeam = 2001;
            p.mc_shContract = contract(6, 1000, 2);
        }
        db_teams[static_cast<size_t>(getTeamIndex(c.club))].addToSquad(i);
        made.push_back(i);
    }
    // Each club has a senior squad besides, so a release leaves enough.
    for (int32_t club : {1001, 2001})
        for (int k = 0; k < 20; ++k) {
            const int32_t i = addPlayer(28, 50, 60, 50, 60);
            CPlayer& p = db_players[static_cast<size_t>(i)];
            (club == 1001 ? p.mi_nhTeam : p.mi_shTeam) = club;
            (club == 1001 ? p.mc_nhContract : p.mc_shContract) = contract(1, 1000, 2);
            db_teams[static_cast<size_t>(getTeamIndex(club))].addToSquad(i);
        }
    seedRandom(6);
    startLogCapture();
    releaseOverageYouthPlayers();
    stopLogCapture();
    auto inSquad = [](int32_t club, int32_t i) {
        const CTeam& t = db_teams[static_cast<size_t>(getTeamIndex(club))];
        return std::count(std::begin(t.mi_squad), std::end(t.mi_squad), i) >= 1;
    };
    // Remade for 1001: a new young player of its country on a new contract.
    const CPlayer& north = db_players[static_cast<size_t>(made[0])];
    EXPECT_EQ(1001, north.mi_nhTeam);
    EXPECT_EQ(1, north.mi_nationality);
    EXPECT_NE(6, north.mc_nhContract.mi_status);
    EXPECT_TRUE(inSquad(1001, made[0]));
    // Remade for 2001, his southern club.
    const CPlayer& south = db_players[static_cast<size_t>(made[1])];
    EXPECT_EQ(2001, south.mi_shTeam);
    EXPECT_EQ(0, south.mi_nhTeam);
    EXPECT_EQ(2, south.mi_nationality);
    EXPECT_NE(6, south.mc_shContract.mi_status);
    EXPECT_TRUE(inSquad(2001, made[1]));
    EXPECT_FALSE(inSquad(1001, made[1]));
    // Released from 2001.
    const CPlayer& released = db_players[static_cast<size_t>(made[2])];
    EXPECT_EQ(0, released.mi_shTeam);
    EXPECT_FALSE(inSquad(2001, made[2]));
    EXPECT_EQ(0, released.mb_generated);
    EXPECT_EQ(20, released.getAge());
}

// A retiring player who captains franchise sides loses the twenty-over
// captaincy of each, with the club's news of it; a team-mate captaining
// another franchise keeps his.
TEST_F(TurnoverTest, ARetiredFranchiseCaptainLeavesHisCaptaincies)
{
    addCountry(1, 4);
    addClub(1990, 1).mi_class = TEAM_CLASS_SPRING_T20;
    addClub(1991, 1).mi_class = TEAM_CLASS_WINTER_T20;
    addClub(1992, 1).mi_class = TEAM_CLASS_SPRING_T20;
    const int32_t r = addPlayer(36, 50, 60, 30, 40);
    const int32_t mate = addPlayer(28, 50, 60, 30, 40);
    db_players[static_cast<size_t>(r)].mb_retired = 1;
    db_players[static_cast<size_t>(r)].mi_islTeam = 1990;
    db_players[static_cast<size_t>(r)].mi_bblTeam = 1991;
    db_players[static_cast<size_t>(mate)].mi_islTeam = 1992;
    for (size_t k = 0; k < 3; ++k) {
        const int32_t captain = k == 2 ? mate : r;
        db_teams[k].addToSquad(captain);
        db_teams[k].mi_captains[2] = captain;
        db_teams[k].mi_xi[2][0] = captain;
    }
    db_coaches.resize(1);
    seedRandom(4);
    startLogCapture();
    updatePlayersAtSeasonEnd();
    stopLogCapture();
    std::vector<int32_t> told;
    for (const CCoachMessage& message : db_coaches[0].mc_messages)
        if (message.mi_kind == NEWS_CLUB_CAPTAIN_REMOVED + 3 && message.mi_player1 == r)
            told.push_back(message.mi_side1);
    db_coaches.clear();
    EXPECT_EQ((std::vector<int32_t>{1990, 1991}), told);
    for (size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(-1, db_teams[k].mi_captains[2]) << db_teams[k].mi_id;
        EXPECT_EQ(-1, db_teams[k].mi_xi[2][0]) << db_teams[k].mi_id;
    }
    EXPECT_EQ(mate, db_teams[2].mi_captains[2]);
    EXPECT_EQ(mate, db_teams[2].mi_xi[2][0]);
}
