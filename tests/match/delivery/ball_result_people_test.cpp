// Who the last step of a ball names and credits: the milestone lines of the
// watched match name the right batsmen, and the ball's records give each
// player and side his own part.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "match/delivery/apply_result.h"
#include "match/delivery/ball_result_fixture.h"
#include "match/delivery/view_events.h"
#include "match/display.h"
#include "stats/milestone_commentary.h"

namespace {

class BallResultPeopleTest : public BallResultFixture {
protected:
    void SetUp() override
    {
        BallResultFixture::SetUp();
        match->mb_viewed = 1;
    }

    void bowlRuns(int32_t runs, int32_t outcome = kOutcomeNone) { bowl(outcome, runs); }
    void bowlExtra(bool wide) { bowl(kOutcomeNone, 0, wide ? kWideDelivery : kNoBallDelivery); }
};

// The partnership line of the watched match names both batsmen of the
// partnership, in its own order, whichever of them reached the fifty.
TEST_F(BallResultPeopleTest, PartnershipLineNamesBothBatsmen)
{
    // Openers at positions 0 and 1 are players 3 and 7 of the home side.
    current().mi_battingOrder[0] = 3;
    current().mi_battingOrder[1] = 7;
    current().mi_battingOrder[3] = 0;
    current().mi_battingOrder[7] = 1;
    CPartnership& p = current().mc_partnerships[0];
    p.mi_batsmanA = 3;
    p.mi_batsmanB = 7;
    p.mi_runsA = 18;
    p.mi_runsB = 30;
    lineOf(0).mi_strokes[0] = 18;
    lineOf(1).mi_strokes[0] = 30;
    bowlRuns(2);  // the striker (Bat3) takes it to 50
    EXPECT_TRUE(hasText("...and that's the 50 partnership for Bat3 and Bat7"));
}

// A batting milestone is announced for whichever batsman reached it: here
// the batsman at the second position, on strike after a single.
TEST_F(BallResultPeopleTest, MilestoneOfTheSecondBatsmanIsAnnounced)
{
    match->mi_striker = match->mi_batsmanB;
    lineOf(1).mi_strokes[0] = 48;
    lineOf(1).mi_seconds = 3000;
    lineOf(0).mi_strokes[0] = 10;
    bowlRuns(2);
    EXPECT_TRUE(hasText("...and that's 50 for Bat1! coming off 49 balls in 50 mins"));
    int events = 0;
    for (const CMatchEvent& e : match->mvo_events) {
        if (e.mi_kind == 3005) {
            ++events;
            EXPECT_EQ(1, e.mi_values[0]) << "the batsman who reached it";
            EXPECT_EQ(50, e.mi_values[1]);
        }
    }
    EXPECT_EQ(1, events);
    EXPECT_EQ(100, lineOf(1).mi_nextMilestone);
    EXPECT_EQ(50, lineOf(0).mi_nextMilestone);
}

// A milestone the partner stands on is his, also when the other batsman
// faced the ball: the line, the event and the career line all name him.
TEST_F(BallResultPeopleTest, MilestoneOfThePartnerNamesHimNotTheBatsmanWhoFaced)
{
    lineOf(0).mi_strokes[0] = 7;   // the striker, Bat0, faces a dot ball
    lineOf(1).mi_strokes[0] = 50;  // his partner, Bat1, stands on 50
    clearMilestoneNotes();
    g_battingMilestoneText[0] = '\0';
    bowlRuns(0);
    EXPECT_TRUE(hasText("...and that's 50 for Bat1! coming off 50 balls in 0 mins"));
    const std::string career = g_battingMilestoneText;
    EXPECT_NE(std::string::npos, career.find("Bat1 ")) << career;
    EXPECT_EQ(std::string::npos, career.find("Bat0 ")) << career;
    EXPECT_EQ(100, lineOf(1).mi_nextMilestone);
    EXPECT_EQ(50, lineOf(0).mi_nextMilestone);
    clearMilestoneNotes();
    g_battingMilestoneText[0] = '\0';
}

// The watched ball's record carries the figures of the batsman who faced as
// the striker's and his partner's as the non-striker's.
TEST_F(BallResultPeopleTest, ViewRecordKeepsStrikerAndPartnerApart)
{
    lineOf(0).mi_strokes[0] = 10;  // striker: 10 off 10
    lineOf(1).mi_strokes[1] = 2;   // partner: 4 off 2
    lineOf(1).mi_dots = 3;         // ... and 5 balls
    bowlRuns(4);
    ASSERT_FALSE(match->mvo_ballRecords.empty());
    const CMatchViewRecord& view = match->mvo_ballRecords.back();
    EXPECT_EQ(14, view.mi_strikerRuns);
    EXPECT_EQ(11, view.mi_strikerBalls);
    EXPECT_EQ(4, view.mi_nonStrikerRuns);
    EXPECT_EQ(5, view.mi_nonStrikerBalls);
}

// The bowler's career line follows a wicket he took, never a run-out; the
// batsman's dismissal line follows both.
TEST_F(BallResultPeopleTest, RunOutBringsNoWicketLineForTheBowler)
{
    const struct {
        int32_t outcome;
        bool bowlerLine;
    } cases[] = {{kOutcomeStrikerRunOut, false}, {kOutcomeNonStrikerRunOut, false}, {kOutcomeBowled, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outcome);
        clearMilestoneNotes();
        g_bowlingMilestoneText[0] = '\0';
        g_battingMilestoneText[0] = '\0';
        bowlRuns(0, c.outcome);
        EXPECT_EQ(c.bowlerLine ? 1 : 0, g_bowlingMilestonePending);
        EXPECT_EQ(1, g_battingMilestonePending);
    }
    clearMilestoneNotes();
    g_bowlingMilestoneText[0] = '\0';
    g_battingMilestoneText[0] = '\0';
}

// The dismissal line of the watched match is the career line of the batsman
// who is out: the striker when he is bowled or run out, his partner when the
// non-striker is run out; never the batsman who stays in.
TEST_F(BallResultPeopleTest, DismissalLineNamesTheBatsmanWhoIsOut)
{
    const struct {
        int32_t outcome;
        bool strikerOut;
    } cases[] = {{kOutcomeBowled, true}, {kOutcomeStrikerRunOut, true}, {kOutcomeNonStrikerRunOut, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outcome);
        CMatch& m = *match;
        const int32_t strikerPos = m.mi_striker;
        const int32_t partnerPos = m.mi_striker == m.mi_batsmanA ? m.mi_batsmanB : m.mi_batsmanA;
        const int32_t outPos = c.strikerOut ? strikerPos : partnerPos;
        const int32_t inPos = c.strikerOut ? partnerPos : strikerPos;
        const std::string outName = std::string(db_players[lineOf(outPos).mi_player].ms_surname) + " now has";
        const std::string inName = std::string(db_players[lineOf(inPos).mi_player].ms_surname) + " now has";
        clearMilestoneNotes();
        g_battingMilestoneText[0] = '\0';

        bowlRuns(0, c.outcome);

        ASSERT_NE(kHowOutNotOut, lineOf(outPos).mi_dismissal);
        EXPECT_EQ(kHowOutNotOut, lineOf(inPos).mi_dismissal);
        ASSERT_EQ(1, g_battingMilestonePending);
        const std::string text = g_battingMilestoneText;
        EXPECT_NE(std::string::npos, text.find(outName)) << text;
        EXPECT_EQ(std::string::npos, text.find(inName)) << text;
    }
    clearMilestoneNotes();
    g_battingMilestoneText[0] = '\0';
}

// A wide goes on the bowler's wides and a no ball on his no balls, each
// with the innings' own extras counter.
TEST_F(BallResultPeopleTest, WidesAndNoBallsGoOnTheirOwnCounters)
{
    bowlExtra(true);
    bowlExtra(true);
    bowlExtra(false);
    const CBowlingRecord& bowler = current().mc_bowling[match->mi_bowler];
    EXPECT_EQ(2, bowler.mi_wides);
    EXPECT_EQ(1, bowler.mi_noBalls);
    EXPECT_EQ(3, bowler.mi_runs);
    EXPECT_EQ(2, current().mi_extras[2]);
    EXPECT_EQ(1, current().mi_extras[3]);
}

} // namespace
