// The ball step's frame and the end of the over: closing an over once,
// maidens, strike and ends, fatigue, ball and pitch wear, the new ball, the
// mandatory powerplays, the next innings and the halts for the user.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "match/delivery/delivery_fixture.h"
#include "match/innings_fixture.h"
#include "platform/random.h"

namespace {

class BallStepTest : public InningsFixture {
protected:
    void SetUp() override
    {
        InningsFixture::SetUp();
        prepare();
    }

    // The hand-built match as the ball step meets it between balls.
    void prepare()
    {
        CMatch& m = *match;
        m.mi_weather = 5001;
        m.mc_playingConditions.mi_maxBowlerOvers = 4;
        for (int32_t& line : current().mi_bowlersUsed)
            line = -1;
        for (CMatchSide* side : {&m.mc_side1, &m.mc_side2}) {
            for (CMatchPlayer& entry : side->mc_players)
                entry.mf_stamina = 70.0f;
        }
        seedRandom(11);
    }

    // A legal ball of the current bowler as the delivery steps leave it:
    // scored, with its ball record in the summary list.
    void ball(int32_t r)
    {
        CMatch& m = *match;
        const int32_t bowler = current().mc_bowling[m.mi_bowler].mi_player;
        runs(r);
        m.mb_lastBallExtra = 0;
        addBallRecord(bowler);
    }

    void addBallRecord(int32_t bowlerPlayer)
    {
        CInningsSummary record;
        record.mi_fields[kSumKind] = 1;
        record.mi_fields[kSumBowler] = bowlerPlayer;
        current().mvo_summaries.push_back(record);
    }

    void over(std::initializer_list<int32_t> balls)
    {
        for (int32_t r : balls)
            ball(r);
    }

    int32_t snapshots()
    {
        const auto& list = current().mvo_summaries;
        return static_cast<int32_t>(
            std::count_if(list.begin(), list.end(), [](const CInningsSummary& s) { return s.kind() == 3; }));
    }
};

TEST_F(BallStepTest, SixthLegalBallClosesTheOverOnce)
{
    CMatch& m = *match;
    CInnings& innings = current();
    const int32_t end = m.mb_end;
    over({0, 0, 0, 0, 0, 0});
    EXPECT_EQ(m.mi_striker, 0);

    m.afterBall(true);
    ASSERT_EQ(innings.mvo_overRecords.size(), 1u);
    EXPECT_EQ(snapshots(), 1);
    EXPECT_EQ(m.mi_striker, 1);                      // the strike changes
    EXPECT_EQ(innings.mc_bowling[10].mi_maidens, 1); // a runless over
    EXPECT_EQ(innings.mc_bowling[10].mi_spellMaidens, 1);
    EXPECT_EQ(m.mi_bowler, 9);                       // the other end's bowler
    EXPECT_EQ(m.mb_end, end ? 0 : 1);
    EXPECT_EQ(m.mi_ballAge, 1);
    EXPECT_NEAR(m.mf_ballCondition, 100.0f - 1.386f, 1e-4f);
    EXPECT_EQ(innings.mi_bowlersUsed[0], 10);
    EXPECT_EQ(innings.mi_seqNo, innings.mc_bowling[9].mi_player);
    EXPECT_EQ(m.mi_state, 600);
    EXPECT_EQ(m.mi_playState, 600);                  // no user side: no halt

    // A second committing step without a ball changes nothing.
    m.afterBall(true);
    m.afterBall(true);
    EXPECT_EQ(innings.mvo_overRecords.size(), 1u);
    EXPECT_EQ(snapshots(), 1);
    EXPECT_EQ(m.mi_striker, 1);
    EXPECT_EQ(m.mi_bowler, 9);
    EXPECT_EQ(m.mi_ballAge, 1);
    EXPECT_EQ(innings.mc_bowling[10].mi_maidens, 1);
}

TEST_F(BallStepTest, MaidenOnlyForAnOverWithoutRunsOffTheBat)
{
    CMatch& m = *match;
    CInnings& innings = current();
    over({0, 0, 2, 0, 0, 0});
    m.afterBall(true);
    EXPECT_EQ(innings.mc_bowling[10].mi_maidens, 0);
    EXPECT_EQ(innings.mc_bowling[10].mi_overRunsConceded, 0);
    EXPECT_EQ(innings.mvo_overRecords[0].mi_runs, 2);
    EXPECT_EQ(innings.mi_overRuns, 0);
    EXPECT_EQ(innings.mi_seqNo, innings.mc_bowling[9].mi_player);

    // The next over from the other end: the single off its last ball turns
    // the strike, and the end of the over turns it back.
    over({0, 0, 0, 0, 0, 1});
    const int32_t strikerBefore = m.mi_striker;
    m.afterBall(true);
    EXPECT_EQ(innings.mvo_overRecords.size(), 2u);
    EXPECT_EQ(m.mi_striker, strikerBefore == m.mi_batsmanA ? m.mi_batsmanB : m.mi_batsmanA);
    EXPECT_EQ(innings.mc_bowling[9].mi_maidens, 0);
    EXPECT_EQ(m.mi_bowler, 10);
    EXPECT_EQ(innings.mi_bowlersUsed[1], 9);
}

TEST_F(BallStepTest, NoCloseWithoutACompletedOverOrPlay)
{
    struct Case {
        const char* name;
        int32_t legalBalls;
        bool lastExtra;
        int32_t weather;
    };
    const Case cases[] = {
        {"five balls", 5, false, 5001},
        {"no ball yet", 0, false, 5001},
        {"an extra after the sixth ball", 6, true, 5001},
        {"rain", 6, false, 5003},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetMatch();
        prepare();
        CMatch& m = *match;
        for (int32_t k = 0; k < c.legalBalls; ++k)
            ball(0);
        m.mb_lastBallExtra = c.lastExtra;
        m.mi_weather = c.weather;
        m.afterBall(true);
        EXPECT_TRUE(current().mvo_overRecords.empty());
        EXPECT_EQ(m.mi_bowler, 10);
    }
}

TEST_F(BallStepTest, WideOpeningTheNextOverDoesNotCloseIt)
{
    CMatch& m = *match;
    CInnings& innings = current();
    over({1, 0, 0, 0, 0, 0});
    m.afterBall(true);
    ASSERT_EQ(m.mi_bowler, 9);
    // A wide by the new bowler: his ball record is the newest, the legal
    // balls are still six.
    m.mb_lastBallExtra = 1;
    m.mi_overExtras = 1;
    addBallRecord(innings.mc_bowling[9].mi_player);
    m.afterBall(true);
    EXPECT_EQ(innings.mvo_overRecords.size(), 1u);
    EXPECT_EQ(m.mi_bowler, 9);
    EXPECT_EQ(m.mi_overExtras, 1);
}

// In either innings: the home side bats first and fields second.
TEST_F(BallStepTest, EndOfOverTiresTheBowlerAndBatsmenAndRestsTheOthers)
{
    for (int32_t c = 0; c < 2; ++c) {
        SCOPED_TRACE(c == 0 ? "first innings" : "second innings");
        resetMatch();
        prepare();
        if (c == 1) {
            // A first innings of 30 to chase.
            for (int32_t k = 0; k < 5; ++k)
                runs(6);
            startInnings(1);
            current().mi_target = 31;
        }
        CMatch& m = *match;
        for (int32_t k = 0; k < 22; ++k) {
            db_players[k].mi_bowlingType = 1;
            db_players[k].mf_fitness = 90.0f;
        }
        over({0, 0, 0, 0, 0, 0});
        m.afterBall(true);
        ASSERT_EQ(kStatePlay, m.mi_state);
        CMatchSide& fielding = c == 0 ? m.mc_side2 : m.mc_side1;
        CMatchSide& batting = c == 0 ? m.mc_side1 : m.mc_side2;
        const CMatchPlayer* fielders = fielding.mc_players;
        const CMatchPlayer* batsmen = batting.mc_players;
        EXPECT_FLOAT_EQ(fielders[10].mf_stamina, 65.0f);   // a fast bowler's over
        EXPECT_FLOAT_EQ(fielders[9].mf_stamina, 70.0f);    // in operation at the other end
        EXPECT_FLOAT_EQ(fielders[3].mf_stamina, 71.97f);   // recovers
        EXPECT_FLOAT_EQ(batsmen[5].mf_stamina, 87.5f);     // waiting: x 1.25
        EXPECT_LT(batsmen[0].mf_stamina, 70.0f);           // at the crease
        EXPECT_LT(batsmen[1].mf_stamina, 70.0f);
        EXPECT_FLOAT_EQ(db_players[fielders[10].mi_player].mf_fitness, 89.5f);

        // The waiting batsmen never pass 100.
        for (CMatchPlayer& entry : batting.mc_players)
            entry.mf_stamina = 90.0f;
        over({0, 0, 0, 0, 0, 0});
        m.afterBall(true);
        EXPECT_FLOAT_EQ(batsmen[5].mf_stamina, 100.0f);
    }
}

TEST_F(BallStepTest, PitchStaysInRangeInLimitedOversAndWearsInMultiDay)
{
    CMatch& m = *match;
    m.mc_conditions.mf_turn = 12.0f;
    m.mc_conditions.mf_bounce = -1.0f;
    over({0, 0, 0, 0, 0, 0});
    m.afterBall(true);
    EXPECT_FLOAT_EQ(m.mc_conditions.mf_turn, 10.0f);
    EXPECT_FLOAT_EQ(m.mc_conditions.mf_bounce, 0.0f);

    resetMatch();
    prepare();
    CMatch& md = *match;
    md.mi_type = kMatchFirstClass;
    md.mi_matchDay = 1;
    md.mi_oversLeftToday = 90;
    md.mc_playingConditions.mi_newBallOvers = 80;
    md.mc_conditions.mf_pace = 2.0f;   // wears 0.013 a day-2 over
    md.mc_conditions.mf_turn = 5.0f;
    md.mc_conditions.mf_bounce = 5.0f;
    over({0, 0, 0, 0, 0, 0});
    md.afterBall(true);
    EXPECT_NEAR(md.mc_conditions.mf_turn, 4.987f, 1e-4f);
    EXPECT_NEAR(md.mf_ballCondition, 100.0f - 1.104f, 1e-4f);
    EXPECT_EQ(md.mi_oversLeftToday, 89);
}

TEST_F(BallStepTest, NewBallInMultiDayMatches)
{
    for (bool userFields : {false, true}) {
        SCOPED_TRACE(userFields ? "user fields" : "computer fields");
        resetMatch();
        prepare();
        CMatch& m = *match;
        m.mi_type = kMatchFirstClass;
        m.mc_playingConditions.mi_newBallOvers = 80;
        m.mi_ballAge = 79;
        m.mf_ballCondition = 20.0f;
        m.mb_userSide2 = userFields;   // the away side fields in slot 0
        m.mb_overByOver = 1;
        over({4, 0, 0, 0, 0, 0});
        m.afterBall(true);
        if (userFields) {
            EXPECT_EQ(m.mb_newBallAvailable, 1);
            EXPECT_EQ(m.mi_ballAge, 80);
            EXPECT_TRUE(m.mvo_events.empty());
        } else {
            EXPECT_EQ(m.mb_newBallAvailable, 0);
            EXPECT_EQ(m.mb_newBallTaken, 0);   // no user side to tell
            EXPECT_EQ(m.mi_ballAge, 0);
            EXPECT_FLOAT_EQ(m.mf_ballCondition, 100.0f);
            ASSERT_EQ(m.mvo_events.size(), 1u);
            const CMatchEvent& e = m.mvo_events[0];
            EXPECT_EQ(e.mi_kind, 3006);
            EXPECT_EQ(e.mi_values[0], kHome);
            EXPECT_EQ(e.mi_values[1], 4);
            EXPECT_EQ(e.mi_values[3], 1);   // overs
            EXPECT_EQ(e.mi_values[4], 0);   // balls
            EXPECT_EQ(e.mi_values[5], playerAt(0));
            EXPECT_EQ(e.mi_values[6], 4);
            EXPECT_EQ(e.mi_values[7], playerAt(1));
        }
    }
}

TEST_F(BallStepTest, MandatoryPowerplaysOfAOneDayInternational)
{
    CMatch& m = *match;
    m.mi_type = kMatchOdi;
    CInnings& innings = current();
    innings.mi_overs = 50;
    innings.mi_legalBalls = 234;   // the 40th over is next
    over({0, 0, 0, 0, 0, 0});
    m.afterBall(true);
    EXPECT_EQ(innings.mb_powerplayTaken[1], 1);
    EXPECT_EQ(innings.mb_powerplayTaken[2], 0);
    innings.mi_legalBalls = 264;   // the 45th
    over({0, 0, 0, 0, 0, 0});
    m.afterBall(true);
    EXPECT_EQ(innings.mb_powerplayTaken[2], 1);
}

TEST_F(BallStepTest, HaltsForTheUser)
{
    struct Case {
        const char* name;
        bool user;
        bool keepPlaying;
        int32_t autoplay;
        int32_t balls;   // 6 ends the over
        int32_t expected;
    };
    const Case cases[] = {
        {"computer match", false, false, 0, 3, 600},
        {"user match, each ball", true, false, 0, 3, 605},
        {"user match, keep playing", true, true, 0, 3, 600},
        {"user match, keep playing, over end", true, true, 0, 6, 605},
        {"autoplay, each ball", false, false, 1, 3, 605},
        {"autoplay, keep playing, over end", false, true, 1, 6, 605},
        {"autoplay, keep playing", false, true, 1, 3, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetMatch();
        prepare();
        CMatch& m = *match;
        m.mb_userSide1 = c.user;
        m.mb_overByOver = c.keepPlaying;
        m.mi_autoplaying = c.autoplay;
        for (int32_t k = 0; k < c.balls; ++k)
            ball(0);
        m.afterBall(true);
        EXPECT_EQ(m.mi_playState, c.expected);
    }

    // A message waiting halts a user's match that keeps playing.
    resetMatch();
    prepare();
    match->mb_userSide1 = 1;
    match->mb_overByOver = 1;
    match->mi_weatherMessage = 6081;
    ball(0);
    match->afterBall(true);
    EXPECT_EQ(match->mi_playState, 605);
}

TEST_F(BallStepTest, InningsBreakStartsTheNextInningsUnlessTheUserMustAnswer)
{
    CMatch& m = *match;
    over({6, 6, 6, 6, 6, 6});
    current().mi_legalBalls = 120;
    m.afterBall(true);
    EXPECT_EQ(m.mi_curInnings, 1);
    EXPECT_EQ(m.mi_state, 600);
    EXPECT_EQ(m.mc_innings[1].mi_target, 37);
    EXPECT_TRUE(m.mc_innings[0].mvo_overRecords.empty());   // the last over is filed with the change

    // A multi-day side all out 400 behind: the user's leading side is asked
    // about the follow-on first, and the next innings waits.
    resetMatch();
    prepare();
    CMatch& md = *match;
    md.mi_type = kMatchFirstClass;
    md.mi_length = 4;
    md.mb_userSide1 = 1;
    md.mb_overByOver = 1;
    md.mc_innings[0].mc_batting[2].mi_strokes[0] = 400;
    startInnings(1);
    for (int32_t k = 0; k < 10; ++k)
        current().mc_batting[k].mi_dismissal = kHowOutBowled;
    md.afterBall(true);
    EXPECT_EQ(md.mb_followOnDecision, 1);
    EXPECT_EQ(md.mi_state, 602);
    EXPECT_EQ(md.mi_curInnings, 1);
    EXPECT_EQ(md.mi_playState, 605);
}

TEST_F(BallStepTest, BallStepOutsidePlayRunsNoStep)
{
    CMatch& m = *match;
    // A slot past the last is brought back to the last, the first one past
    // it included; the last slot itself stays.
    for (const auto& [from, to] : {std::pair{3, 3}, std::pair{4, 3}, std::pair{7, 3}}) {
        m.mi_type = kMatchFirstClass;
        m.mi_curInnings = from;
        m.mi_state = kStateMatchOver;
        m.bowlOneBall();
        EXPECT_EQ(m.mi_type, kMatchT20i);
        EXPECT_EQ(m.mi_curInnings, to) << from;
    }
    EXPECT_EQ(m.mc_innings[3].mi_legalBalls, 0);
    EXPECT_EQ(m.mc_innings[0].mi_legalBalls, 0);
    EXPECT_TRUE(m.mc_innings[3].mvo_summaries.empty());
}

// ---------------------------------------------------------------------------
// The field of each ball

// The ball step lays the field out for the ball it bowls: the plan ball about
// to be bowled to the batsman now on strike names the field, mirrored when
// he bats left-handed, whatever the ball before was bowled on. The opener
// (right-handed) has the plan {setup 0, setup 1}, his partner (left-handed)
// {setup 1}; the first ball, on setup 0, goes to the opener. A single brings
// the left-hander on strike; a ball not run off keeps the opener there for
// his plan's second ball. Either way the second ball is bowled on setup 1:
// positions 11 down to 3, the keeper up.
class BallStepFieldTest : public DeliveryFixture {
protected:
    void SetUp() override
    {
        DeliveryFixture::SetUp();
        userSides();
        CMatch& m = *match;
        m.mi_weather = 5001;
        m.mc_playingConditions.mi_maxBowlerOvers = 4;
        for (CMatchSide* side : {&m.mc_side1, &m.mc_side2}) {
            for (CMatchPlayer& entry : side->mc_players)
                entry.mf_stamina = 100.0f;
        }
        // Strong batsmen against a weak attack: most balls are struck.
        for (CPlayer& p : db_players) {
            p.mi_frontFoot = p.mi_backFoot = p.mi_offside = p.mi_onside = 95;
            p.mi_bowlSkill = 5;
        }
        bowlerRecord().mi_bowlingType = 1;
        db_players[playerAt(1)].mi_battingHand = 1;
        addPlan(0, {{0, 0, kLengthGood, kMoveStraight, 5}, {1, 0, kLengthGood, kMoveStraight, 5}}, true);
        addPlan(0, {{1, 0, kLengthGood, kMoveStraight, 5}}, true);
        for (int k = 0; k < 11; ++k) {
            bowlerEntry().mi_bowlPlans[k] = k == 1 ? 1 : 0;
            bowlerEntry().mi_opponentCount[k] = 0;
        }
        // The over has had its extras: both balls are legal.
        m.mi_overExtras = 4;
    }
};

TEST_F(BallStepFieldTest, EachBallIsFieldedOnItsOwnPlanBallAndStriker)
{
    CMatch& m = *match;
    const CMatch start = m;
    bool seen[2] = {false, false};  // the opener kept the strike, the left-hander took it
    for (unsigned seed = 1; seed <= 300 && !(seen[0] && seen[1]); ++seed) {
        m = start;
        seedRandom(seed);
        m.bowlOneBall();
        const CDeliveryState& d = m.mc_delivery;
        if (d.mb_noBall || d.mb_wide || d.mi_playOutcome != kOutcomeNone)
            continue;
        // The first ball was laid out on setup 0 for the right-hander.
        ASSERT_EQ(0, m.mi_fieldSetup);
        ASSERT_EQ(100.0f, g_fieldPlacements[2].mf_x);
        const bool leftHander = m.mi_striker != 0;
        if (seen[leftHander ? 1 : 0])
            continue;
        seen[leftHander ? 1 : 0] = true;
        SCOPED_TRACE(testing::Message() << (leftHander ? "the left-hander on strike" : "the opener kept the strike")
                                        << ", seed " << seed);
        m.afterBall(true);
        ASSERT_EQ(kStatePlay, m.mi_state);

        m.bowlOneBall();
        EXPECT_EQ(playerAt(leftHander ? 1 : 0), m.mc_delivery.mi_strikerPlayer);
        EXPECT_EQ(1, m.mi_fieldSetup);
        EXPECT_EQ(245.0f, g_fieldPlacements[1].mf_y);
        for (int k = 0; k < 9; ++k) {
            const int32_t position = 11 - k;
            const float x = 100.0f + 10.0f * static_cast<float>(position);
            EXPECT_EQ(position, g_fieldPlacements[2 + k].mi_position) << k;
            EXPECT_EQ(leftHander ? 782.0f - x : x, g_fieldPlacements[2 + k].mf_x) << k;
            EXPECT_EQ(50.0f + 5.0f * static_cast<float>(position), g_fieldPlacements[2 + k].mf_y) << k;
        }
    }
    EXPECT_TRUE(seen[0]);
    EXPECT_TRUE(seen[1]);
    m = start;
}

} // namespace
