#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "world/cricket.h"
#include "competitions/competition.h"
#include "data/tables.h"
#include "people/country.h"
#include "people/generation.h"
#include "people/invitations.h"
#include "people/player.h"
#include "platform/random.h"

namespace {

class InvitationsTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_saved = g_cricket;
        g_cricket = &m_game;
        clearWorld();
        seedRandom(4);
    }
    void TearDown() override
    {
        clearWorld();
        g_cricket = m_saved;
    }
    static void clearWorld()
    {
        db_players.clear();
        db_countries.clear();
        db_teams.clear();
        db_competitions.clear();
        g_playerCount = 0;
        g_teamCount = 0;
    }
    static CCountry& addSide(int32_t id, int32_t test, int32_t odi, float quality = 40.0f)
    {
        CCountry c;
        c.mi_id = id;
        c.mi_kind = id / 100;
        c.mi_testStatus = test;
        c.mi_odiStatus = odi;
        c.mf_quality = quality;
        db_countries.push_back(c);
        return db_countries.back();
    }
    CCountry& side(int32_t id) { return db_countries[static_cast<size_t>(getCountryIndex(id))]; }

    CCricket m_game;
    CCricket* m_saved = nullptr;
};

TEST_F(InvitationsTest, InvitationAnswers)
{
    addSide(2, 1, 1);
    addSide(5, 1, 1);
    addSide(9, 0, 6);
    addSide(103, 0, 1);
    addSide(205, 0, 1);
    addSide(209, 0, 1);
    m_game.mo_date.mi_month = 6;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        seedRandom(seed);
        EXPECT_FALSE(acceptsSeriesInvitation(side(2), 5)); // busy in June
        EXPECT_FALSE(acceptsSeriesInvitation(side(2), 105)); // an 'A' side may not ask
        EXPECT_TRUE(acceptsSeriesInvitation(side(103), 5));
        EXPECT_TRUE(acceptsSeriesInvitation(side(9), 5));
        // U19 by U19 and 'A' by 'A': one draw, accepted on 2 of rand() % 3.
        seedRandom(seed);
        const bool expected = randomDraw(3) == 2;
        seedRandom(seed);
        EXPECT_EQ(expected, acceptsSeriesInvitation(side(205), 209)) << seed;
        seedRandom(seed);
        EXPECT_EQ(expected, acceptsSeriesInvitation(side(103), 109)) << seed;
    }
    // Outside the busy months a Test side accepts on 1 of rand() % 3.
    m_game.mo_date.mi_month = 10;
    seedRandom(8);
    const bool expected = randomDraw(3) == 1;
    seedRandom(8);
    EXPECT_EQ(expected, acceptsSeriesInvitation(side(2), 5));
}

// The answer to an invitation, worked out by hand for each pair of sides: a
// fixed answer, or the draws it takes (rand() % modulus) and which remainders
// accept. A second draw is taken only when the first one refuses.
struct InvitationCase {
    int32_t invited;
    int32_t inviting;
    int32_t month;
    int answer; // 1 always, 0 never, -1 drawn
    int modulus;
    std::vector<int> accepted;
    int secondModulus;
    std::vector<int> secondAccepted;
};

TEST_F(InvitationsTest, InvitationAnswersOverEverySideAndMonth)
{
    // Test sides 1, 2 and 3 (each busy in its own months) and 4; sides 7,
    // 8 and 9 without Tests (one-day status 3, 4 and 5); 'A' and U19 sides.
    addSide(1, 1, 1);
    addSide(2, 1, 1);
    addSide(3, 1, 1);
    addSide(4, 1, 1);
    addSide(7, 0, 3);
    addSide(8, 0, 4);
    addSide(9, 0, 5);
    for (int32_t id : {101, 103, 108, 109, 201, 203, 208, 209})
        addSide(id, 0, id % 100 == 9 ? 5 : 4);
    const int kAlways = 1, kNever = 0, kDrawn = -1;
    const InvitationCase cases[] = {
        // A Test side: never by an 'A' or U19 side.
        {4, 101, 10, kNever, 0, {}, 0, {}},
        {4, 201, 10, kNever, 0, {}, 0, {}},
        // By another Test side: one in three, except in its busy months.
        {4, 1, 6, kDrawn, 3, {1}, 0, {}},
        {2, 4, 6, kNever, 0, {}, 0, {}},
        {2, 4, 4, kDrawn, 3, {1}, 0, {}},
        {2, 4, 5, kNever, 0, {}, 0, {}},
        {2, 4, 8, kNever, 0, {}, 0, {}},
        {2, 4, 9, kDrawn, 3, {1}, 0, {}},
        {3, 4, 3, kDrawn, 3, {1}, 0, {}},
        {3, 4, 4, kNever, 0, {}, 0, {}},
        {3, 4, 5, kNever, 0, {}, 0, {}},
        {3, 4, 6, kDrawn, 3, {1}, 0, {}},
        {1, 4, 10, kDrawn, 3, {1}, 0, {}},
        {1, 4, 11, kNever, 0, {}, 0, {}},
        {1, 4, 12, kNever, 0, {}, 0, {}},
        {1, 4, 1, kNever, 0, {}, 0, {}},
        {1, 4, 2, kNever, 0, {}, 0, {}},
        {1, 4, 3, kDrawn, 3, {1}, 0, {}},
        // By a side without Tests: one in fifteen up to one-day status 4.
        {4, 8, 6, kDrawn, 15, {3}, 0, {}},
        {4, 7, 6, kDrawn, 15, {3}, 0, {}},
        {4, 9, 6, kNever, 0, {}, 0, {}},
        {2, 8, 6, kNever, 0, {}, 0, {}},
        {2, 8, 9, kDrawn, 15, {3}, 0, {}},
        // A U19 or 'A' side by a senior side.
        {203, 4, 6, kAlways, 0, {}, 0, {}},
        {203, 9, 6, kNever, 0, {}, 0, {}},
        {203, 8, 6, kDrawn, 2, {1}, 0, {}},
        {103, 4, 6, kAlways, 0, {}, 0, {}},
        {103, 9, 6, kNever, 0, {}, 0, {}},
        {103, 8, 6, kDrawn, 3, {1}, 0, {}},
        // ... by another 'A' or U19 side.
        {203, 209, 6, kDrawn, 3, {2}, 0, {}},
        {203, 109, 6, kDrawn, 3, {2}, 0, {}},
        {103, 109, 6, kDrawn, 3, {2}, 0, {}},
        {103, 209, 6, kDrawn, 3, {2}, 0, {}},
        {101, 109, 6, kDrawn, 3, {2}, 0, {}},
        {103, 101, 6, kDrawn, 3, {2}, 0, {}},
        {201, 209, 6, kDrawn, 3, {2}, 0, {}},
        {203, 201, 6, kDrawn, 3, {2}, 0, {}},
        // A senior side without Tests, one-day status up to 4.
        {8, 209, 6, kNever, 0, {}, 0, {}},
        {8, 103, 6, kDrawn, 10, {0, 1, 2, 3, 4, 5, 6}, 0, {}},
        {8, 109, 6, kDrawn, 30, {0, 1, 2}, 0, {}},
        {8, 4, 6, kAlways, 0, {}, 0, {}},
        {8, 7, 6, kDrawn, 3, {2}, 0, {}},
        {8, 9, 6, kDrawn, 40, {0, 1, 2}, 0, {}},
        {7, 2, 6, kAlways, 0, {}, 0, {}},
        // ... above status 4.
        {9, 4, 6, kAlways, 0, {}, 0, {}},
        {9, 8, 6, kDrawn, 2, {1}, 3, {1}},
        {9, 108, 6, kDrawn, 2, {1}, 3, {1}},
        {9, 109, 6, kDrawn, 3, {1}, 0, {}},
        {9, 209, 6, kDrawn, 3, {1}, 0, {}},
    };
    for (const InvitationCase& c : cases) {
        m_game.mo_date.mi_month = c.month;
        int accepted = 0;
        for (unsigned seed = 1; seed <= 60; ++seed) {
            bool expected = c.answer == kAlways;
            if (c.answer == kDrawn) {
                seedRandom(seed);
                const int first = randomDraw(c.modulus);
                const int second = c.secondModulus > 0 ? randomDraw(c.secondModulus) : -1;
                auto in = [](const std::vector<int>& v, int d) { return std::find(v.begin(), v.end(), d) != v.end(); };
                expected = in(c.accepted, first) || (c.secondModulus > 0 && in(c.secondAccepted, second));
            }
            seedRandom(seed);
            ASSERT_EQ(expected, acceptsSeriesInvitation(side(c.invited), c.inviting))
                << "side " << c.invited << " invited by " << c.inviting << " in month " << c.month << " seed "
                << seed;
            accepted += expected ? 1 : 0;
        }
        // Each drawn answer both accepts and refuses over the seeds.
        if (c.answer == kDrawn) {
            EXPECT_GT(accepted, 0) << c.invited << " by " << c.inviting;
            EXPECT_LT(accepted, 60) << c.invited << " by " << c.inviting;
        }
    }
}

TEST_F(InvitationsTest, NewCountryGetsTheRoleMixInOrder)
{
    addSide(4, 1, 1, 60.0f);
    addSide(104, 0, 1);
    generateInternationalPlayers(0);
    ASSERT_EQ(28u, db_players.size());
    const int32_t expected[] = {10, 10, 10, 10, 14, 14, 14, 12, 12, 12, 12, 12, 12, 12,
                                24, 24, 24, 24, 24, 24, 24, 24, 21, 21, 21, 2,  2,  2};
    for (size_t i = 0; i < db_players.size(); ++i) {
        EXPECT_EQ(expected[i], db_players[i].mi_roleOverride) << i;
        EXPECT_EQ(4, db_players[i].mi_nationality);
    }
    // Sides other than senior ones get nothing of their own.
    for (const CPlayer& p : db_players)
        EXPECT_NE(104, p.mi_nationality);
}

TEST_F(InvitationsTest, QualityFactorsCycleFromARandomStart)
{
    // The same players are made by hand with the quality of each round:
    // the country's quality times the factor of the cycle, the first taken
    // at rand() % 6.
    const float kFactors[7] = {1.05f, 1.03f, 0.96f, 0.93f, 0.95f, 0.85f, 1.1f};
    struct RoleCount {
        int32_t role;
        int count;
    };
    const RoleCount order[] = {{kRoleOpener, 4},  {kRoleAllRounder, 3}, {kRoleBatsman, 7},
                               {kRoleSeamer, 8},  {kRoleSpinner, 3},    {kRoleKeeper, 3}};
    addSide(4, 1, 1, 60.0f);
    for (unsigned seed : {3u, 11u, 20u}) {
        db_players.clear();
        g_playerCount = 0;
        seedRandom(seed);
        generateInternationalPlayers(0);
        const std::vector<CPlayer> made = db_players;
        ASSERT_EQ(28u, made.size());

        db_players.clear();
        g_playerCount = 0;
        seedRandom(seed);
        int position = randomDraw(6);
        for (const RoleCount& r : order)
            for (int i = 0; i < r.count; ++i) {
                createRandomPlayer(4, kAgeClassSenior, r.role, 60.0f * kFactors[position], -1, 0);
                position = (position + 1) % 7;
            }
        ASSERT_EQ(made.size(), db_players.size());
        for (size_t i = 0; i < made.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " player " << i);
            EXPECT_EQ(made[i].mi_frontFoot, db_players[i].mi_frontFoot);
            EXPECT_EQ(made[i].mi_battingPotential, db_players[i].mi_battingPotential);
            EXPECT_EQ(made[i].mi_bowlSkill, db_players[i].mi_bowlSkill);
            EXPECT_EQ(made[i].mi_bowlingPotential, db_players[i].mi_bowlingPotential);
        }
    }
}

TEST_F(InvitationsTest, YouthPassCountsPlayersOfNineteenOrLess)
{
    addSide(4, 1, 1, 60.0f);
    addSide(204, 0, 1);
    m_game.mo_date.mi_day = 1;
    m_game.mo_date.mi_month = 6;
    m_game.mo_date.mi_year = 2012;
    generateInternationalPlayers(0);
    ASSERT_EQ(28u, db_players.size());
    // The first four are openers: two of 19 count against the youth needs,
    // one of 20 does not.
    for (CPlayer& p : db_players) {
        p.mi_birthDay = 1;
        p.mi_birthMonth = 1;
        p.mi_birthYear = 1980;
    }
    db_players[0].mi_birthYear = 1993;
    db_players[1].mi_birthYear = 1993;
    db_players[2].mi_birthYear = 1992;
    ASSERT_EQ(19, db_players[0].getAge());
    ASSERT_EQ(20, db_players[2].getAge());
    generateInternationalPlayers(2);
    EXPECT_EQ(28u + 26u, db_players.size());
}

TEST_F(InvitationsTest, PassesSkipSidesWithoutThatLevel)
{
    addSide(4, 1, 1, 60.0f);
    generateInternationalPlayers(1);
    generateInternationalPlayers(2);
    EXPECT_TRUE(db_players.empty());
    addSide(204, 0, 1);
    generateInternationalPlayers(2);
    EXPECT_EQ(28u, db_players.size());
    for (const CPlayer& p : db_players)
        EXPECT_LE(p.getAge(), 19);
}

TEST_F(InvitationsTest, CountsOfClubsAndCompetitions)
{
    for (int32_t kind : {TEAM_KIND_SENIOR, TEAM_KIND_SENIOR, TEAM_KIND_SECOND_XI, TEAM_KIND_U19}) {
        CTeam t;
        t.mi_id = 1000 + static_cast<int32_t>(db_teams.size());
        t.mi_country = 3;
        t.mi_kind = kind;
        t.mb_offered = kind == TEAM_KIND_SENIOR ? 1 : 0;
        db_teams.push_back(t);
    }
    db_teams.back().mi_country = 4;
    g_teamCount = static_cast<int32_t>(db_teams.size());
    EXPECT_EQ(2, countTeamsOfCountry(3, 0));
    EXPECT_EQ(1, countTeamsOfCountry(3, 1));
    EXPECT_EQ(0, countTeamsOfCountry(3, 2));
    EXPECT_EQ(1, countTeamsOfCountry(4, 2));
    EXPECT_EQ(0, countTeamsOfCountry(3, 3));
    EXPECT_EQ(2, countFlaggedTeamsOfCountry(3));

    struct {
        int32_t id;
        uint8_t active;
        int32_t side;
    } competitions[] = {{10, 1, 3}, {11, 0, 3}, {12, 1, 4}, {499, 1, 3}, {500, 1, 3}};
    for (const auto& c : competitions) {
        CCompetition compo;
        compo.mi_id = c.id;
        compo.mb_active = c.active;
        compo.mi_country = c.side;
        db_competitions.push_back(compo);
    }
    EXPECT_EQ(2, countActiveCompetitionsOfSide(3));
}

// The chance that each kind of invitation is accepted, worked out from the
// rules' own steps (not from a copy of them) and measured over 4000 answers
// each: certain answers always, the drawn ones near their chance.
TEST_F(InvitationsTest, AcceptanceChanceOfEveryKindOfInvitation)
{
    addSide(1, 1, 1);
    addSide(2, 1, 1);
    addSide(3, 1, 1);
    addSide(4, 1, 1);
    addSide(7, 0, 3);
    addSide(8, 0, 4);
    addSide(9, 0, 5);
    addSide(101, 0, 4);
    addSide(103, 0, 4);
    addSide(108, 0, 4);
    addSide(201, 0, 4);
    addSide(203, 0, 4);
    struct Case {
        const char* what;
        int32_t invited, asking, month;
        double chance;
    };
    const Case cases[] = {
        // A Test side.
        {"Test side asked by an 'A' side", 4, 101, 10, 0.0},
        {"Test side asked by a Test side", 4, 1, 10, 1.0 / 3},
        {"side 1 in November", 1, 4, 11, 0.0},
        {"side 1 in February", 1, 4, 2, 0.0},
        {"side 1 in March", 1, 4, 3, 1.0 / 3},
        {"side 1 in October", 1, 4, 10, 1.0 / 3},
        {"side 2 in May", 2, 4, 5, 0.0},
        {"side 2 in August", 2, 4, 8, 0.0},
        {"side 2 in April", 2, 4, 4, 1.0 / 3},
        {"side 2 in September", 2, 4, 9, 1.0 / 3},
        {"side 3 in April", 3, 4, 4, 0.0},
        {"side 3 in May", 3, 4, 5, 0.0},
        {"side 3 in June", 3, 4, 6, 1.0 / 3},
        {"Test side asked by one-day status 4", 4, 8, 10, 1.0 / 15},
        {"Test side asked by one-day status 5", 4, 9, 10, 0.0},
        {"busy Test side asked by one-day status 3", 3, 7, 4, 0.0},
        // 'A' and U19 sides asked by senior sides.
        {"U19 side asked by a Test side", 201, 4, 10, 1.0},
        {"U19 side asked by one-day status 5", 201, 9, 10, 0.0},
        {"U19 side asked by one-day status 4", 201, 8, 10, 0.5},
        {"'A' side asked by a Test side", 101, 4, 10, 1.0},
        {"'A' side asked by one-day status 5", 101, 9, 10, 0.0},
        {"'A' side asked by one-day status 3", 101, 7, 10, 1.0 / 3},
        // By each other.
        {"U19 side asked by a U19 side", 201, 203, 10, 1.0 / 3},
        {"'A' side asked by an 'A' side", 101, 103, 10, 1.0 / 3},
        {"U19 side asked by an 'A' side", 201, 103, 10, 1.0 / 3},
        {"'A' side asked by a U19 side", 101, 203, 10, 1.0 / 3},
        // Senior sides without Tests, one-day status 4 or less.
        {"status 3 asked by a U19 side", 7, 201, 10, 0.0},
        {"status 3 asked by the 'A' side of a Test side", 7, 101, 10, 0.7},
        {"status 3 asked by another 'A' side", 7, 108, 10, 0.1},
        {"status 3 asked by a Test side", 7, 4, 10, 1.0},
        {"status 3 asked by status 4", 7, 8, 10, 1.0 / 3},
        {"status 4 asked by status 5", 8, 9, 10, 3.0 / 40},
        // One-day status above 4.
        {"status 5 asked by a Test side", 9, 4, 10, 1.0},
        {"status 5 asked by status 4", 9, 8, 10, 0.5 + 0.5 / 3},
        {"status 5 asked by status 3", 9, 7, 10, 0.5 + 0.5 / 3},
        {"status 5 asked by status 5", 9, 9, 10, 1.0 / 3},
    };
    const int answers = 4000;
    for (const Case& c : cases) {
        m_game.mo_date.mi_month = c.month;
        seedRandom(17);
        int accepted = 0;
        for (int k = 0; k < answers; ++k)
            accepted += acceptsSeriesInvitation(side(c.invited), c.asking) ? 1 : 0;
        const double rate = static_cast<double>(accepted) / answers;
        if (c.chance == 0.0 || c.chance == 1.0)
            EXPECT_EQ(c.chance, rate) << c.what;
        else
            EXPECT_NEAR(c.chance, rate, 0.025) << c.what;
    }
}

// A country's own players count against each role's target (an excluded
// player, one home-qualified abroad and a spinner's override do not): only
// the missing roles are made, in the order openers, all-rounders, other
// batsmen, seamers, spinners, keepers.
TEST_F(InvitationsTest, ExistingPlayersCountAgainstTheirRolesTargets)
{
    addSide(4, 1, 1, 60.0f);
    const struct {
        int32_t role;
        int count;
    } have[] = {{10, 1}, {14, 2}, {12, 3}, {24, 8}, {2, 1}, {21, 1}};
    for (const auto& h : have)
        for (int i = 0; i < h.count; ++i) {
            CPlayer p;
            p.mi_nationality = 4;
            p.mi_roleOverride = h.role;
            db_players.push_back(p);
        }
    for (int i = 0; i < 2; ++i) {
        CPlayer p;
        p.mi_nationality = 4;
        p.mi_roleOverride = 10;
        (i == 0 ? p.mb_excluded : p.mb_homeQualifiedAbroad) = 1;
        db_players.push_back(p);
    }
    const size_t before = db_players.size();
    g_playerCount = static_cast<int32_t>(before);
    generateInternationalPlayers(0);
    std::vector<int32_t> made;
    for (size_t i = before; i < db_players.size(); ++i)
        made.push_back(db_players[i].mi_roleOverride);
    // Targets 4, 3, 7, 8, 3, 3 less 1, 2, 3, 8, 0, 1.
    EXPECT_EQ((std::vector<int32_t>{10, 10, 10, 14, 12, 12, 12, 12, 21, 21, 21, 2, 2}), made);
}

// Once a country has as many counted players as the pass's bound (18 in the
// senior pass, 25 in the A pass, 2 youths in the youth pass) every addition
// is weak: its quality is cut to 0.45 of the round's. One short of the bound
// the additions keep the full quality.
TEST_F(InvitationsTest, AdditionsAreWeakFromEachPassBound)
{
    const float kFactors[7] = {1.05f, 1.03f, 0.96f, 0.93f, 0.95f, 0.85f, 1.1f};
    addSide(4, 1, 1, 60.0f);
    addSide(104, 0, 1);
    addSide(204, 0, 1);
    m_game.mo_date.mi_day = 1;
    m_game.mo_date.mi_month = 6;
    m_game.mo_date.mi_year = 2012;
    const struct {
        int32_t pass;
        int bound;
    } cases[] = {{0, 18}, {1, 25}, {2, 2}};
    for (const auto& c : cases)
        for (const int n : {c.bound - 1, c.bound}) {
            SCOPED_TRACE(testing::Message() << "pass " << c.pass << ", " << n << " players");
            // Seamers of 19, more than any pass wants: the first addition is
            // an opener.
            db_players.clear();
            for (int i = 0; i < n; ++i) {
                CPlayer p;
                p.mi_nationality = 4;
                p.mi_roleOverride = kRoleSeamer;
                p.mi_birthDay = 1;
                p.mi_birthMonth = 1;
                p.mi_birthYear = 1993;
                db_players.push_back(p);
            }
            const std::vector<CPlayer> before = db_players;
            g_playerCount = n;
            seedRandom(9);
            generateInternationalPlayers(c.pass);
            ASSERT_GT(db_players.size(), before.size());
            const CPlayer made = db_players[before.size()];

            db_players = before;
            g_playerCount = n;
            seedRandom(9);
            const int position = randomDraw(6);
            float quality = 60.0f * kFactors[position];
            if (n >= c.bound)
                quality *= 0.45f;
            createRandomPlayer(4, c.pass == 2 ? kAgeClassYouth : kAgeClassSenior, kRoleOpener, quality, -1, 0);
            ASSERT_EQ(before.size() + 1, db_players.size());
            const CPlayer& expected = db_players.back();
            EXPECT_EQ(kRoleOpener, made.mi_roleOverride);
            EXPECT_EQ(expected.mi_frontFoot, made.mi_frontFoot);
            EXPECT_EQ(expected.mi_backFoot, made.mi_backFoot);
            EXPECT_EQ(expected.mi_battingPotential, made.mi_battingPotential);
            EXPECT_EQ(expected.mi_bowlingPotential, made.mi_bowlingPotential);
        }
}

} // namespace
