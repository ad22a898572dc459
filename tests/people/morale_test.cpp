/*
 * Checks how CPlayer::adjustMorale clamps, scales and randomises a morale change, and how
 * CPlayer::announceInjury and announceRecovery file news with the coaches of a player's clubs. The
 * news fixture points g_cricket at a local game and rebuilds the team, coach and player tables.
 * TearDown restores the saved globals, so each news test starts from the same clubs, three coaches
 * and three blank players. Random cases reseed the generator and replay its draws to predict
 * exactly what adjustMorale takes. Log capture spans each news test so logContains can check what
 * an unknown player index writes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "world/cricket.h"
#include "world/news.h"
#include "data/tables.h"
#include "people/morale.h"
#include "people/player.h"
#include "people/staff.h"
#include "people/team.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// ---------------------------------------------------------------------------
// Morale

TEST(Morale, AddsOrScalesWithinTheBounds)
{
    // With kMoraleAdd the amount is added; any other factor multiplies the current morale and the
    // amount is ignored, as the 0.5 rows show (60 becomes 30 for +30 and for -50 alike).
    struct Case {
        float start;
        int32_t event;
        float amount, factor, expected;
    };
    // Results are held between 0 and 99.9: 95 + 10 stops at 99.9, 95 - 120 stops at 0, and 80 × 2
    // stops at 99.9. Events -149 and -201 sit one step outside the -150 to -200 codes the next
    // test treats as results, so their amounts stay exact.
    const Case cases[] = {
        {95.0f, 0, 10.0f, kMoraleAdd, 99.9f},   // held at the top
        {95.0f, 0, -120.0f, kMoraleAdd, 0.0f},  // held at the bottom
        {50.0f, 0, 5.0f, kMoraleAdd, 55.0f},
        {60.0f, 0, 30.0f, 0.5f, 30.0f},         // a factor halves whatever the amount
        {60.0f, 0, -50.0f, 0.5f, 30.0f},
        {80.0f, 0, 0.0f, 2.0f, 99.9f},
        {60.0f, -100, -20.0f, kMoraleAdd, 40.0f}, // not a result event: exact
        {60.0f, -149, -20.0f, kMoraleAdd, 40.0f},
        {60.0f, -201, -20.0f, kMoraleAdd, 40.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " event " << c.event << " amount " << c.amount
                                        << " factor " << c.factor);
        // A fresh player per case, so nothing from one row carries into the next.
        CPlayer p;
        p.mf_morale = c.start;
        p.adjustMorale(c.event, c.amount, c.factor);
        EXPECT_FLOAT_EQ(c.expected, p.mf_morale);
    }
}

// For a result event the amount is scaled by (draw + 85) / 100 with draw = randomDraw(30): draw 0
// gives a drop of 17, draw 29 a drop of 22.8, and draw 10 takes 60 down to 41.
TEST(Morale, ResultEventsScaleTheAmountByADraw)
{
    for (int32_t event : {-150, -175, -200}) {
        for (unsigned seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(testing::Message() << "event " << event << " seed " << seed);
            seedRandom(seed);
            const int draw = randomDraw(30);
            // Reseeding to the same seed makes the draw inside adjustMorale equal the one just
            // taken.
            seedRandom(seed);
            CPlayer p;
            p.mf_morale = 60.0f;
            p.adjustMorale(event, -20.0f, kMoraleAdd);
            const float drop = 60.0f - p.mf_morale;
            // The small tolerance absorbs float rounding in the scaled amount.
            EXPECT_GE(drop, 17.0f - 1e-4f);
            EXPECT_LE(drop, 22.8f + 1e-4f);
            EXPECT_NEAR(20.0f * static_cast<float>(draw + 85) / 100.0f, drop, 1e-4f);
        }
    }
    // With a factor the draw is still taken, and the amount unused.
    seedRandom(7);
    (void)randomDraw(30);
    // The value that follows one randomDraw(30) is kept; matching it after adjustMorale shows the
    // factor path consumed exactly one draw.
    const int next = randomDraw(1000);
    seedRandom(7);
    CPlayer p;
    p.mf_morale = 60.0f;
    p.adjustMorale(-160, -20.0f, 0.5f);
    // 60 × 0.5: the factor, not the scaled -20, decides the result.
    EXPECT_FLOAT_EQ(30.0f, p.mf_morale);
    EXPECT_EQ(next, randomDraw(1000)); // exactly one draw was taken
}

// ---------------------------------------------------------------------------
// Injury and recovery news

// Clubs 1001 (senior) with its U19 side 1003, 1004 and 1005; coaches of
// 1001 (index 0), 1004 (index 1) and one without a club (index 2).
class InjuryNewsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Globals are saved before anything is replaced, since clearWorld zeroes g_teamCount and
        // the fixture sets g_playerCount itself.
        m_savedGame = g_cricket;
        g_cricket = &m_game;
        // Game date 10 June 2012, so news filed now is dated a day later.
        m_game.mo_date.mi_day = 10;
        m_game.mo_date.mi_month = 6;
        m_game.mo_date.mi_year = 2012;
        m_game.mo_date.mi_seasonDay = 70;
        m_savedTeamCount = g_teamCount;
        m_savedPlayerCount = g_playerCount;
        clearWorld();
        addClub(1001, TEAM_KIND_SENIOR, -1);
        addClub(1003, TEAM_KIND_U19, 1001);
        addClub(1004, TEAM_KIND_SENIOR, -1);
        addClub(1005, TEAM_KIND_SENIOR, -1);
        addCoach(11, 1001);
        addCoach(12, 1004);
        addCoach(13, -1);
        // Three blank players make indices 0 to 2 valid; 3 and -1 fall outside for the
        // unknown-player test.
        db_players.assign(3, CPlayer());
        g_playerCount = 3;
        // Capture starts after the world is built and stops in TearDown before it is torn down.
        startLogCapture();
    }
    void TearDown() override
    {
        stopLogCapture();
        clearWorld();
        g_teamCount = m_savedTeamCount;
        g_playerCount = m_savedPlayerCount;
        g_cricket = m_savedGame;
    }

    // Leaves g_playerCount for the caller to set.
    static void clearWorld()
    {
        db_teams.clear();
        db_coaches.clear();
        db_players.clear();
        g_teamCount = 0;
    }
    static void addClub(int32_t id, int32_t kind, int32_t parent)
    {
        CTeam team;
        team.mi_id = id;
        team.mi_kind = kind;
        team.mi_parent = parent;
        db_teams.push_back(team);
        // g_teamCount is kept equal to the table size after every push so club lookups reach the
        // new club.
        g_teamCount = static_cast<int32_t>(db_teams.size());
    }
    static void addCoach(int32_t staffId, int32_t club)
    {
        CCoach coach;
        coach.mi_id = staffId;
        coach.mi_club = club;
        db_coaches.push_back(coach);
    }
    // Takes an index into db_coaches, not the staff id: coach 0 is staff 11.
    static size_t newsOf(size_t coach) { return db_coaches[coach].mc_news.size(); }

    CCricket m_game;
    CCricket* m_savedGame = nullptr;
    int32_t m_savedTeamCount = 0;
    int32_t m_savedPlayerCount = 0;
};

// Northern club 1003 is the U19 side of 1001, so coach 0 hears through the parent club and coach 1
// directly through 1004; the clubless coach 2 hears nothing.
TEST_F(InjuryNewsTest, CoachesOfBothClubsHearOfAnInjury)
{
    // Northern club the U19 side: its senior club's coach is told.
    db_players[1].mi_nhTeam = 1003;
    db_players[1].mi_shTeam = 1004;
    CPlayer::announceInjury(1);
    ASSERT_EQ(1u, newsOf(0));
    ASSERT_EQ(1u, newsOf(1));
    EXPECT_EQ(0u, newsOf(2));

    const CNewsItem& item = db_coaches[0].mc_news[0];
    EXPECT_EQ(NEWS_PLAYER_INJURED, item.mi_kind);
    EXPECT_EQ(NEWS_PLAYER_INJURED, item.mi_bodyKind);
    EXPECT_EQ(11, item.mi_day); // tomorrow
    EXPECT_EQ(6, item.mi_month);
    EXPECT_EQ(2012, item.mi_year);
    ASSERT_EQ(2u, item.mv_entries.size());
    EXPECT_EQ(NEWS_ENTRY_PLAYER, item.mv_entries[0].mi_kind);
    EXPECT_EQ(1, item.mv_entries[0].mi_value);
    EXPECT_EQ(NEWS_ENTRY_CLUB, item.mv_entries[1].mi_kind);
    // The club entry is whatever getCurrentClub reports, not a fixed club.
    EXPECT_EQ(db_players[1].getCurrentClub(), item.mv_entries[1].mi_value);
}

// Both clubs resolve to 1001 (1003 through its parent), yet coach 0 receives one item; 30 June
// rolls over to 1 July.
TEST_F(InjuryNewsTest, RecoveryNewsAndACoachOfBothClubs)
{
    db_players[0].mi_nhTeam = 1001;
    db_players[0].mi_shTeam = 1003;
    m_game.mo_date.mi_day = 30;
    CPlayer::announceRecovery(0);
    ASSERT_EQ(1u, newsOf(0)); // listed twice, filed once
    EXPECT_EQ(0u, newsOf(1));
    EXPECT_EQ(NEWS_PLAYER_RECOVERED, db_coaches[0].mc_news[0].mi_kind);
    EXPECT_EQ(1, db_coaches[0].mc_news[0].mi_day);
    EXPECT_EQ(7, db_coaches[0].mc_news[0].mi_month);
}

TEST_F(InjuryNewsTest, NoCoachNoNews)
{
    struct Case {
        int32_t northern, southern;
    };
    // Clubs without a coach, a club unknown to the table, and no clubs at
    // all (the coach without a post is not told).
    const Case cases[] = {{1005, 1005}, {4242, 0}, {0, 0}, {-1, -1}};
    // No news is cleared between rows, so the zero counts hold across all of them; a player club
    // of -1 must not match coach 2, whose club is also -1.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.northern << " / " << c.southern);
        db_players[2].mi_nhTeam = c.northern;
        db_players[2].mi_shTeam = c.southern;
        CPlayer::announceInjury(2);
        CPlayer::announceRecovery(2);
        for (size_t coach = 0; coach < db_coaches.size(); ++coach)
            EXPECT_EQ(0u, newsOf(coach));
    }
}

TEST_F(InjuryNewsTest, UnknownPlayerIsLoggedAndSkipped)
{
    // Index 3 equals g_playerCount and -1 is below zero; each is logged with its index and files
    // nothing.
    CPlayer::announceInjury(3);
    CPlayer::announceRecovery(-1);
    for (size_t coach = 0; coach < db_coaches.size(); ++coach)
        EXPECT_EQ(0u, newsOf(coach));
    EXPECT_TRUE(logContains("no player 3"));
    EXPECT_TRUE(logContains("no player -1"));
}

} // namespace
