#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "data/tables.h"
#include "match/duckworth_lewis.h"
#include "match/match.h"
#include "people/player.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

constexpr int32_t kHome = 1001;
constexpr int32_t kAway = 1002;

// Two clubs of eleven in db_players (home players 0..10, away players 11..21)
// and a twenty-over match at the end of its first innings: the home side has
// batted its twenty overs with batsmen 3 and 4 at the crease, the away side
// bowled the last over with slot 9. A simple resource table stands in for
// the Duckworth-Lewis table: b balls left with w wickets down are worth
// b / 3 x (1 - w / 10).
class InningsChangeTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_savedPlayers = std::move(db_players);
        m_savedCount = g_playerCount;
        std::memcpy(m_savedResources, g_dlResources, sizeof m_savedResources);
        for (int32_t row = 0; row < kDlRows; ++row) {
            for (int32_t w = 0; w < kDlColumns; ++w)
                g_dlResources[row][w] = static_cast<float>(300 - row) / 3.0f * (1.0f - 0.1f * static_cast<float>(w));
        }

        db_players.assign(22, CPlayer());
        for (int32_t k = 0; k < 22; ++k) {
            db_players[k].mi_id = k;
            db_players[k].mi_bowlSkill = 10 + 5 * (k % 11);
        }
        db_players[0].mf_bowlingForm = 6.0f;  // 16: above slot 1's 15
        g_playerCount = 22;

        match = std::make_unique<CMatch>();
        CMatch& m = *match;
        m.mi_type = kMatchT20i;
        m.mi_length = 20;
        m.mi_team1 = kHome;
        m.mi_team2 = kAway;
        m.mi_state = kStateInningsBreak;
        m.mc_playingConditions.mi_maxBowlerOvers = 4;
        for (int32_t k = 0; k < 11; ++k) {
            CMatchPlayer& home = m.mc_side1.mc_players[k];
            CMatchPlayer& away = m.mc_side2.mc_players[k];
            home.mi_player = k;
            away.mi_player = 11 + k;
            home.mf_stamina = 70.0f;
            away.mf_stamina = 60.0f;
            for (int32_t j = 0; j < 11; ++j) {
                home.mi_bowlPlans[j] = 7;
                home.mi_opponentCount[j] = 4;
                away.mf_opponentValue[j] = 12.0f;
                away.mf_settled[j] = 3.0f;
            }
            away.mi_deliveryValue1 = 5;
            away.mi_deliveryValue2 = 6;
        }
        m.mc_side1.mc_players[2].mf_stamina = 85.0f;
        m.mc_side1.mc_players[3].mf_stamina = 97.0f;
        for (int32_t slot = 0; slot < 4; ++slot) {
            m.mc_side1.mi_keeperSlot[slot] = 6;
            m.mc_side2.mi_keeperSlot[slot] = 0;
        }
        m.mc_side1.mi_openingBowler1 = 7;
        m.mc_side1.mi_openingBowler2 = 8;
        m.mc_side2.mi_openingBowler1 = 9;
        m.mc_side2.mi_openingBowler2 = 10;
        for (int32_t slot = 0; slot < 4; ++slot) {
            CInnings& innings = m.mc_innings[slot];
            const bool homeBats = slot % 2 == 0;
            innings.mp_match = &m;
            innings.mi_overs = 20;
            innings.mf_resourceAtStart = getDlResource(120, 0);
            innings.mi_battingTeam = homeBats ? kHome : kAway;
            innings.mi_fieldingTeam = homeBats ? kAway : kHome;
            for (int32_t k = 0; k < 11; ++k) {
                innings.mi_battingOrder[k] = k;
                innings.mc_batting[k].mi_player = homeBats ? k : 11 + k;
                innings.mc_bowling[k].mi_player = homeBats ? 11 + k : k;
                innings.mi_bowlersUsed[k] = -1;
            }
        }

        // The first innings as it ended: 150 for 3 in twenty overs.
        CInnings& first = m.mc_innings[0];
        first.mb_started = 1;
        first.mi_legalBalls = 120;
        for (int32_t k = 0; k < 3; ++k)
            first.mc_batting[k].mi_dismissal = kHowOutCaught;
        first.mc_batting[3].mi_dismissal = kHowOutNotOut;
        first.mc_batting[4].mi_dismissal = kHowOutNotOut;
        first.mc_batting[0].mi_strokes[0] = 50;   // 50
        first.mc_batting[3].mi_strokes[3] = 20;   // 80
        first.mc_batting[4].mi_strokes[5] = 3;    // 18
        first.mi_extras[2] = 2;                   // 150 in all
        first.mc_bowling[9].mi_balls = 24;
        m.mi_curInnings = 0;
        m.mi_battingTeam = kHome;
        m.mi_fieldingTeam = kAway;
        m.mi_batsmanA = 3;
        m.mi_batsmanB = 4;
        m.mi_striker = 4;
        m.mi_bowler = 9;
        m.mi_endBowler1 = 9;
        m.mi_endBowler2 = 10;
        m.mi_ballAge = 20;
        m.mf_ballCondition = 72.0f;
        m.mc_clock.mi_hour = 20;
        m.mc_clock.mi_minute = 50;
        m.mc_clock.mi_day = 12;
        m.mc_clock.mi_month = 6;
        m.mi_ballSeconds = 37;
        m.mb_newBallAvailable = 1;
        m.mb_newBallTaken = 1;
        m.mb_fieldNotCompliant = 1;
        m.mi_weatherMessage = 6081;
    }

    void TearDown() override
    {
        match.reset();
        db_players = std::move(m_savedPlayers);
        g_playerCount = m_savedCount;
        std::memcpy(g_dlResources, m_savedResources, sizeof m_savedResources);
        stopLogCapture();
    }

    std::unique_ptr<CMatch> match;

private:
    std::vector<CPlayer> m_savedPlayers;
    int32_t m_savedCount = 0;
    float m_savedResources[kDlRows][kDlColumns] = {};
};

TEST_F(InningsChangeTest, TwentyOverFirstInningsHandsOverToTheChase)
{
    CMatch& m = *match;
    m.startNextInnings();

    // The last over is filed, as no end-of-over step ran for it.
    ASSERT_EQ(1u, m.mc_innings[0].mvo_summaries.size());
    EXPECT_EQ(3, m.mc_innings[0].mvo_summaries[0].kind());

    // The chase: 151 to win off twenty overs, no Duckworth-Lewis.
    const CInnings& chase = m.mc_innings[1];
    EXPECT_EQ(1, m.mi_curInnings);
    EXPECT_EQ(151, chase.mi_target);
    EXPECT_EQ(0, m.mb_dlApplied);
    EXPECT_FLOAT_EQ(getDlResource(120, 0), chase.mf_resourceAtStart);
    ASSERT_FALSE(m.mvo_events.empty());
    EXPECT_EQ(kEventInningsStart, m.mvo_events.back().mi_kind);
    EXPECT_EQ(-1, m.mvo_events.back().mi_values[0]);
    EXPECT_EQ(kAway, m.mvo_events.back().mi_values[1]);
    EXPECT_EQ(0, chase.mb_powerplayTaken[0]);

    // The openers go in.
    EXPECT_EQ(kAway, m.mi_battingTeam);
    EXPECT_EQ(kHome, m.mi_fieldingTeam);
    EXPECT_EQ(0, m.mi_batsmanA);
    EXPECT_EQ(1, m.mi_batsmanB);
    EXPECT_EQ(0, m.mi_striker);
    EXPECT_EQ(kHowOutNotOut, chase.mc_batting[0].mi_dismissal);
    EXPECT_EQ(kHowOutNotOut, chase.mc_batting[1].mi_dismissal);
    EXPECT_EQ(kHowOutDidNotBat, chase.mc_batting[2].mi_dismissal);
    EXPECT_EQ(1, chase.mb_started);
    EXPECT_EQ(kPartnershipInProgress, chase.mc_partnerships[0].mi_state);
    EXPECT_EQ(11, chase.mc_partnerships[0].mi_batsmanA);
    EXPECT_EQ(12, chase.mc_partnerships[0].mi_batsmanB);
    for (int32_t used : chase.mi_bowlersUsed)
        EXPECT_EQ(-1, used);

    // Team sheets: the batsmen start fresh, the fielders get at least 92.
    CMatchPlayer reset;
    reset.resetBowlPlans();
    for (int32_t k = 0; k < 11; ++k) {
        const CMatchPlayer& batsman = m.mc_side2.mc_players[k];
        EXPECT_FLOAT_EQ(100.0f, batsman.mf_stamina) << k;
        for (int32_t j = 0; j < 11; ++j) {
            EXPECT_FLOAT_EQ(40.0f, batsman.mf_opponentValue[j]);
            EXPECT_FLOAT_EQ(0.0f, batsman.mf_settled[j]);
        }
        EXPECT_EQ(0, batsman.mi_deliveryValue1);
        EXPECT_EQ(0, batsman.mi_deliveryValue2);
        const CMatchPlayer& fielder = m.mc_side1.mc_players[k];
        const float stamina = k == 3 ? 97.0f : 92.0f;
        EXPECT_FLOAT_EQ(stamina, fielder.mf_stamina) << k;
        for (int32_t j = 0; j < 11; ++j) {
            EXPECT_EQ(reset.mi_bowlPlans[j], fielder.mi_bowlPlans[j]);
            EXPECT_EQ(0, fielder.mi_opponentCount[j]);
        }
    }

    // A new ball, the home side's opening bowlers, its bowlers best first
    // with the keeper (slot 6) last.
    EXPECT_EQ(0, m.mi_ballAge);
    EXPECT_FLOAT_EQ(100.0f, m.mf_ballCondition);
    EXPECT_EQ(7, m.mi_endBowler1);
    EXPECT_EQ(8, m.mi_endBowler2);
    EXPECT_EQ(7, m.mi_bowler);
    const int32_t preference[11] = {10, 9, 8, 7, 5, 4, 3, 2, 0, 1, 6};
    for (int32_t k = 0; k < 11; ++k)
        EXPECT_EQ(preference[k], m.mi_bowlingPreference[k]) << k;

    // Fifteen minutes between the innings, and play goes on at once.
    EXPECT_EQ(21, m.mc_clock.mi_hour);
    EXPECT_EQ(5, m.mc_clock.mi_minute);
    EXPECT_EQ(12, m.mc_clock.mi_day);
    EXPECT_EQ(37 + 900, m.mi_ballSeconds);
    EXPECT_EQ(kStatePlay, m.mi_state);
    EXPECT_EQ(0, m.mb_newBallAvailable);
    EXPECT_EQ(0, m.mb_newBallTaken);
    EXPECT_EQ(0, m.mb_fieldNotCompliant);
    EXPECT_EQ(0, m.mi_weatherMessage);
}

TEST_F(InningsChangeTest, AllOutBeforeTheLastOverFilesNoOver)
{
    CMatch& m = *match;
    m.mc_innings[0].mi_legalBalls = 94;
    m.startNextInnings();
    EXPECT_TRUE(m.mc_innings[0].mvo_summaries.empty());
    EXPECT_EQ(151, m.mc_innings[1].mi_target);
}

// A first innings all out inside an over that had extras: the chase's first
// over starts without them, so a computer match reads its opening bowler
// afresh on the first ball instead of the last bowler of the first innings.
TEST_F(InningsChangeTest, TheChaseStartsItsFirstOverWithoutExtras)
{
    CMatch& m = *match;
    m.mc_innings[0].mi_legalBalls = 94;
    m.mi_overExtras = 2;
    m.mi_bowlerRefresh = 1;
    m.mc_delivery.mi_bowlerType = 6;
    db_players[7].mi_bowlingType = 1;   // home slot 7 opens the bowling
    m.startNextInnings();
    EXPECT_EQ(0, m.mi_overExtras);

    seedRandom(3);
    m.simulateDelivery();
    EXPECT_EQ(1, m.mc_delivery.mi_bowlerType);
    EXPECT_FLOAT_EQ(45.0f, m.mc_delivery.mf_bowlerSkill);
}

TEST_F(InningsChangeTest, UserMatchHoldsTheInningsBreak)
{
    for (int side = 1; side <= 2; ++side) {
        SCOPED_TRACE(side);
        TearDown();
        SetUp();
        CMatch& m = *match;
        (side == 1 ? m.mb_userSide1 : m.mb_userSide2) = 1;
        m.startNextInnings();
        EXPECT_EQ(kStateInningsBreak, m.mi_state);
        EXPECT_EQ(1, m.mi_curInnings);
    }
}

TEST_F(InningsChangeTest, OpeningBowlerSlotsFallBackToNineAndTen)
{
    struct Case {
        int32_t first, second;
        int32_t end1, end2;
    };
    const Case cases[] = {
        {7, 8, 7, 8},
        {-1, -1, 9, 10},
        {3, 3, 9, 10},
        {12, 4, 9, 4},
        {2, -1, 2, 10},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        CMatch& m = *match;
        m.mc_side1.mi_openingBowler1 = c.first;
        m.mc_side1.mi_openingBowler2 = c.second;
        m.startNextInnings();
        EXPECT_EQ(c.end1, m.mi_endBowler1) << c.first << " " << c.second;
        EXPECT_EQ(c.end2, m.mi_endBowler2) << c.first << " " << c.second;
        EXPECT_EQ(c.end1, m.mi_bowler) << c.first << " " << c.second;
    }
}

// Rain in the first innings cut both innings from twenty overs to twelve:
// the flow reduced the overs, gave the chase the resource of twelve overs and
// recorded the resources at the stop and at the restart. The first innings
// was all but over at the stop (eight overs, two down), so the chase gets
// less than the runs scored.
TEST_F(InningsChangeTest, DuckworthLewisTargetWhenOversWereLost)
{
    CMatch& m = *match;
    CInnings& first = m.mc_innings[0];
    first.mi_overs = 12;
    first.mi_legalBalls = 72;
    m.mc_innings[1].mi_overs = 12;
    m.mc_innings[1].mf_resourceAtStart = getDlResource(72, 0);
    CStoppage stop;
    stop.mi_innings = 0;
    stop.mf_resourceAtStop = getDlResource(72, 2);     // 19.2 with 72 balls left
    stop.mf_resourceAtRestart = getDlResource(24, 2);  // 6.4 with 24 left
    m.mvo_stoppages.push_back(stop);

    m.startNextInnings();

    // R1 = 40 - (19.2 - 6.4) = 27.2, R2 = 24: 150 x 24 / 27.2 + 1 = 133.4.
    EXPECT_EQ(133, m.mc_innings[1].mi_target);
    EXPECT_EQ(1, m.mb_dlApplied);
    EXPECT_FLOAT_EQ(getDlResource(72, 0), m.mc_innings[1].mf_resourceAtStart);
    EXPECT_EQ(1u, first.mvo_summaries.size());
}

// Twelve overs for the chase that the flow has not yet priced: the innings
// change gives it the resource of its full allowance.
TEST_F(InningsChangeTest, ChaseResourceFollowsItsAllowance)
{
    struct Case {
        int32_t overs;
        float resource;
    };
    const Case cases[] = {{12, 24.0f}, {0, getDlResource(1, 0)}, {60, 100.0f}, {-2, 0.0f}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        CMatch& m = *match;
        m.mc_innings[1].mi_overs = c.overs;
        m.startNextInnings();
        EXPECT_FLOAT_EQ(c.resource, m.mc_innings[1].mf_resourceAtStart) << c.overs;
    }
}

TEST_F(InningsChangeTest, OneDayInternationalTakesItsFirstPowerplay)
{
    CMatch& m = *match;
    m.mi_type = kMatchOdi;
    m.mi_length = 50;
    m.startNextInnings();
    EXPECT_EQ(1, m.mc_innings[1].mb_powerplayTaken[0]);
    EXPECT_EQ(1, m.mc_innings[1].mi_powerplayCount);
    EXPECT_EQ(21, m.mc_clock.mi_hour);
    EXPECT_EQ(35, m.mc_clock.mi_minute);
    EXPECT_EQ(37 + 2700, m.mi_ballSeconds);
}

// A multi-day match with the follow-on enforced: after the first innings of
// the side batting second comes its second innings (slot 3), then slot 2. The
// ten-minute interval runs past midnight into the next day.
TEST_F(InningsChangeTest, FollowOnOrderInAMultiDayMatch)
{
    CMatch& m = *match;
    m.mi_type = kMatchFirstClass;
    m.mi_length = 4;
    m.mi_followOn = 401;
    m.mi_curInnings = 1;
    m.mi_oversLeftToday = 50;
    m.mc_playingConditions.mi_oversDeductedAtChange = 2;
    m.mc_clock.mi_hour = 23;
    m.mc_clock.mi_minute = 55;
    m.mc_innings[1].mi_legalBalls = 300;
    m.mc_innings[1].mi_target = 77;

    m.startNextInnings();
    EXPECT_EQ(3, m.mi_curInnings);
    EXPECT_EQ(1, m.mb_followOnOrder);
    EXPECT_EQ(kAway, m.mi_battingTeam);
    EXPECT_EQ(kEventInningsStart, m.mvo_events.back().mi_kind);
    EXPECT_EQ(3, m.mvo_events.back().mi_values[0]);
    EXPECT_EQ(kAway, m.mvo_events.back().mi_values[1]);
    EXPECT_EQ(48, m.mi_oversLeftToday);
    EXPECT_EQ(0, m.mc_clock.mi_hour);
    EXPECT_EQ(5, m.mc_clock.mi_minute);
    EXPECT_EQ(13, m.mc_clock.mi_day);
    EXPECT_EQ(37 + 600, m.mi_ballSeconds);
    // No over to file and no chase to price in a multi-day match.
    EXPECT_TRUE(m.mc_innings[1].mvo_summaries.empty());
    EXPECT_EQ(77, m.mc_innings[1].mi_target);

    m.startNextInnings();
    EXPECT_EQ(2, m.mi_curInnings);
    EXPECT_EQ(kHome, m.mi_battingTeam);
    EXPECT_EQ(2, m.mvo_events.back().mi_values[0]);
}

TEST_F(InningsChangeTest, NoInningsAfterTheFourth)
{
    CMatch& m = *match;
    m.mi_type = kMatchFirstClass;
    m.mi_curInnings = 3;
    startLogCapture();
    m.startNextInnings();
    EXPECT_EQ(3, m.mi_curInnings);
    EXPECT_TRUE(logContains("no innings follows innings 3"));
}

TEST_F(InningsChangeTest, UnknownPlayersAreLoggedAndReadAsPlayerZero)
{
    CMatch& m = *match;
    m.mc_innings[1].mc_batting[1].mi_player = 99;
    m.mc_side1.mc_players[4].mi_player = -3;
    startLogCapture();
    m.startNextInnings();
    EXPECT_TRUE(logContains("Error with mi_player 99"));
    EXPECT_TRUE(logContains("Error: illegal player number -3"));
    EXPECT_EQ(0, m.mc_innings[1].mc_partnerships[0].mi_batsmanB);
    // Slot 4 is rated as player 0 (16), level with slot 0, between slots 2
    // (20) and 1 (15); level ratings come in either order.
    const int32_t preference[11] = {10, 9, 8, 7, 5, 3, 2, -1, -1, 1, 6};
    for (int32_t k = 0; k < 11; ++k) {
        if (preference[k] >= 0) {
            EXPECT_EQ(preference[k], m.mi_bowlingPreference[k]) << k;
        }
    }
    EXPECT_EQ(4, m.mi_bowlingPreference[7] + m.mi_bowlingPreference[8]);
    EXPECT_EQ(0, m.mi_bowlingPreference[7] * m.mi_bowlingPreference[8]);
}

} // namespace
