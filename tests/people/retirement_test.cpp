/*
 * Tests the retirement rules: the base chance for an age, bowling type and batting position, the
 * corrections considerRetirement makes to it, the earliest-retirement-age extra, the
 * processRetirements pass and which retirements become news. The fixture points g_cricket at a
 * local game and empties the player tables, so each test builds its own players. Outcomes are made
 * repeatable by seeding the generator. The tests then replay the same seed to compare the draws
 * with the result.
 */
#include <gtest/gtest.h>

#include "world/cricket.h"
#include "data/tables.h"
#include "people/player.h"
#include "people/retirement.h"
#include "platform/random.h"

namespace {

class RetirementTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The global game is swapped for m_game so tests can set options such as mb_noRetirements;
        // TearDown puts the saved pointer back.
        m_saved = g_cricket;
        g_cricket = &m_game;
        db_players.clear();
        db_playerExtras.clear();
        db_coaches.clear();
        g_playerCount = 0;
    }
    void TearDown() override
    {
        db_players.clear();
        db_playerExtras.clear();
        g_playerCount = 0;
        g_cricket = m_saved;
    }
    // A player of the given age on 1 April 2012 who bats at 8 and bowls
    // (bowling 60) better than he bats (every batting skill 30), or the
    // other way round.
    static CPlayer makePlayer(int32_t age, int32_t bowlingType, bool batsman)
    {
        CPlayer p;
        p.mi_id = static_cast<int32_t>(db_players.size());
        p.mi_birthDay = 1;
        p.mi_birthMonth = 1;
        // Born on 1 January of 2012 minus the age, so on 1 April 2012 he is exactly that age.
        p.mi_birthYear = 2012 - age;
        p.mi_bowlingType = bowlingType;
        // Position 8 counts as a tail-ender: the table gives a 34-year-old fast bowler 8 per cent
        // at 8 but 0 at 7.
        p.mi_fcPosition = 8;
        for (int32_t* skill : {&p.mi_frontFoot, &p.mi_backFoot, &p.mi_offside, &p.mi_onside, &p.mi_vsPace, &p.mi_vsSpin})
            *skill = batsman ? 70 : 30;
        p.mi_bowlSkill = 60;
        p.mi_islTeam = 0;
        p.mi_nhTeam = 0;
        p.mi_shTeam = 0;
        p.mb_retired = 0;
        p.mb_excluded = 0;
        return p;
    }
    // Whether he retires under the seed, checked against the draw the seed
    // gives and the expected chance.
    static void expectChance(CPlayer p, int32_t chance)
    {
        // For each of 60 seeds, the first randomDraw(100) is taken and then the seed is reset, so
        // considerRetirement sees the same stream. He must retire exactly when that draw is below
        // the chance, so 0 never retires and 100 always does.
        for (unsigned seed = 1; seed <= 60; ++seed) {
            seedRandom(seed);
            const int32_t draw = randomDraw(100);
            seedRandom(seed);
            // The same copy is reused for every seed, so the flag is cleared before each try.
            p.mb_retired = 0;
            considerRetirement(p);
            SCOPED_TRACE(testing::Message() << "seed " << seed << " draw " << draw);
            EXPECT_EQ(draw < chance ? 1 : 0, p.mb_retired);
        }
    }

    CCricket m_game;
    CCricket* m_saved = nullptr;
};

TEST_F(RetirementTest, BaseChanceTable)
{
    struct Case {
        int32_t age, type, position, chance;
    } cases[] = {
        {32, 1, 8, 0},  {33, 1, 8, 8},  {34, 2, 8, 4},  {34, 3, 9, 3},  {33, 4, 10, 2}, {34, 1, 7, 0},
        {35, 1, 3, 17}, {36, 2, 8, 8},  {35, 3, 8, 5},  {36, 0, 8, 3},  {37, 1, 8, 55}, {39, 2, 1, 40},
        {38, 3, 8, 30}, {39, 6, 8, 20}, {40, 1, 8, 70}, {44, 5, 1, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "age " << c.age << " type " << c.type << " position " << c.position);
        // For example, a fast bowler (type 1) batting at 8 goes from 0 at 32 to 8 at 33 and 55 at
        // 37. From 40 the chance is 70 whatever his type or position.
        EXPECT_EQ(c.chance, getBaseRetirementChance(c.age, c.type, c.position));
    }
}

TEST_F(RetirementTest, RetiresByTheChanceAfterItsCorrections)
{
    // A 34-year-old fast bowler batting at 8: 8 per cent; at 7 he stays.
    expectChance(makePlayer(34, 1, false), 8);
    CPlayer topOrder = makePlayer(34, 1, false);
    topOrder.mi_fcPosition = 7;
    expectChance(topOrder, 0);
    // A 38-year-old leg spinner who bats better than he bowls: 20 - 15 - 15.
    expectChance(makePlayer(38, 6, true), 0);
    // A 37-year-old medium pacer who bats better: 40 - 15.
    expectChance(makePlayer(37, 2, true), 25);
    // A spring-league player of 39 stays; at 45 he goes all the same.
    CPlayer spring = makePlayer(39, 1, false);
    // A spring-league club: at 39 the chance is cancelled, but past 40 he still always goes.
    spring.mi_islTeam = 4100;
    expectChance(spring, 0);
    spring = makePlayer(45, 1, false);
    spring.mi_islTeam = 4100;
    expectChance(spring, 100);
    // 40 years old: 70; older than 40: always.
    expectChance(makePlayer(40, 4, true), 70 - 15);
    expectChance(makePlayer(41, 4, true), 100);
}

TEST_F(RetirementTest, EarliestRetirementAgeUndoesIt)
{
    // Both are 41, so without the extra each would always retire.
    db_players.push_back(makePlayer(41, 1, false));
    db_players.push_back(makePlayer(41, 1, false));
    g_playerCount = 2;
    CPlayerExtra floor;
    floor.mi_player = 0;
    // Extra type 60 holds an earliest retirement age. Player 0's 43 is above his age, so his
    // retirement is undone. Player 1's 41 equals his age, so it is kept.
    floor.mi_type = 60;
    floor.mi_value = 43;
    db_playerExtras.push_back(floor);
    floor.mi_player = 1;
    floor.mi_value = 41; // not below his age
    db_playerExtras.push_back(floor);
    seedRandom(3);
    considerRetirement(db_players[0]);
    considerRetirement(db_players[1]);
    EXPECT_EQ(0, db_players[0].mb_retired);
    EXPECT_EQ(1, db_players[1].mb_retired);
}

TEST_F(RetirementTest, PassSkipsExcludedPlayersAndHonoursTheOption)
{
    db_players.push_back(makePlayer(42, 1, false));
    db_players.push_back(makePlayer(42, 1, false));
    db_players[1].mb_excluded = 1;
    db_players.push_back(makePlayer(25, 1, false));
    db_players[2].mb_retired = 1; // already retired: stays so
    g_playerCount = 3;

    // With the option set the whole pass changes nothing, even for a 42-year-old.
    m_game.mb_noRetirements = 1;
    processRetirements();
    EXPECT_EQ(0, db_players[0].mb_retired);

    m_game.mb_noRetirements = 0;
    seedRandom(9);
    processRetirements();
    // The 42-year-old always retires, the excluded player is passed over, and the 25-year-old's
    // earlier retirement is not reverted.
    EXPECT_EQ(1, db_players[0].mb_retired);
    EXPECT_EQ(0, db_players[1].mb_retired);
    EXPECT_EQ(1, db_players[2].mb_retired);
}

TEST_F(RetirementTest, NotableRetirementDrawsTheNewsDate)
{
    // A 41-year-old with 60 Tests: the retirement draw, then the news date's.
    CPlayer p = makePlayer(41, 1, false);
    p.mc_stats[3].mi_matches = 60;
    db_players.push_back(p);
    CPlayer quiet = makePlayer(41, 1, false);
    quiet.mc_stats[3].mi_matches = 60;
    quiet.mi_islTeam = 4550; // a club whose players' retirements make no news
    db_players.push_back(quiet);
    g_playerCount = 2;

    // A notable retirement takes its retirement draw and then one more for the news date. So the
    // next draw after it must match the third draw of a fresh stream with the same seed.
    seedRandom(11);
    considerRetirement(db_players[0]);
    const int afterNotable = randomDraw(1000);
    seedRandom(11);
    randomDraw(100);
    randomDraw(100);
    EXPECT_EQ(randomDraw(1000), afterNotable);

    seedRandom(11);
    // The quiet club's retirement makes no news, so only the retirement draw is taken.
    considerRetirement(db_players[1]);
    const int afterQuiet = randomDraw(1000);
    seedRandom(11);
    randomDraw(100);
    EXPECT_EQ(randomDraw(1000), afterQuiet);
    EXPECT_EQ(1, db_players[0].mb_retired);
    EXPECT_EQ(1, db_players[1].mb_retired);
}

// Which retirements are news: a player of the user's clubs, or one with 60
// Tests, 160 one-day or 160 twenty-over internationals; never one of the
// quiet spring-league clubs 4501 to 4599.
TEST_F(RetirementTest, NotableRetirementsByCapsAndClubs)
{
    // Coaches and teams are swapped out and swapped back at the end. The single coach manages club
    // 1001, which also exists as a team.
    std::vector<CCoach> savedCoaches;
    std::vector<CTeam> savedTeams;
    savedCoaches.swap(db_coaches);
    savedTeams.swap(db_teams);
    db_coaches.emplace_back();
    db_coaches[0].mi_club = 1001;
    db_teams.emplace_back();
    db_teams.back().mi_id = 1001;
    const struct {
        const char* what;
        int32_t tests, odis, t20is, nhTeam, islTeam;
        bool news;
    } cases[] = {
        {"59 Tests", 59, 0, 0, 0, 0, false},
        {"60 Tests", 60, 0, 0, 0, 0, true},
        {"159 one-day internationals", 0, 159, 0, 0, 0, false},
        {"160 one-day internationals", 0, 160, 0, 0, 0, true},
        {"159 twenty-over internationals", 0, 0, 159, 0, 0, false},
        {"160 twenty-over internationals", 0, 0, 160, 0, 0, true},
        {"the user's club", 0, 0, 0, 1001, 0, true},
        {"another club", 0, 0, 0, 1002, 0, false},
        {"spring club 4500", 60, 0, 0, 0, 4500, true},
        {"quiet spring club 4501", 60, 0, 0, 0, 4501, false},
        {"quiet spring club 4599", 60, 0, 0, 0, 4599, false},
        {"spring club 4600", 60, 0, 0, 0, 4600, true},
        {"quiet spring club, the user's club", 0, 0, 0, 1001, 4550, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        db_coaches[0].mc_news.clear();
        db_coaches[0].mc_messages.clear();
        db_players.clear();
        // At 45 he always retires, so only the news can vary. Stats slots 3, 4 and 5 hold Tests,
        // one-day and twenty-over internationals.
        CPlayer p = makePlayer(45, 1, false);
        p.mc_stats[3].mi_matches = c.tests;
        p.mc_stats[4].mi_matches = c.odis;
        p.mc_stats[5].mi_matches = c.t20is;
        p.mi_nhTeam = c.nhTeam;
        p.mi_islTeam = c.islTeam;
        db_players.push_back(p);
        g_playerCount = 1;
        seedRandom(5);
        considerRetirement(db_players[0]);
        ASSERT_EQ(1, db_players[0].mb_retired);
        // A news item and a message count alike; a notable retirement must give exactly one of
        // them.
        const size_t items = db_coaches[0].mc_news.size() + db_coaches[0].mc_messages.size();
        EXPECT_EQ(c.news ? 1u : 0u, items);
    }
    db_coaches.swap(savedCoaches);
    db_teams.swap(savedTeams);
}

} // namespace
