/*
 * These tests drive the scorecard of one innings a ball at a time through the InningsFixture
 * helpers runs() and wicket(), then read back the batting, bowling, partnership and session
 * records and check them against each other. Before a ball, a test sets the match fields and
 * globals that decide how the ball is credited, such as the striker, the bowler,
 * g_dismissalFielder and the commentary and view flags. Tests that loop over cases call
 * resetMatch() at the start of each case, so balls from one case do not leak into the next.
 * Globals a test swaps out are put back before its fatal assertion.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "match/innings_fixture.h"
#include "platform/log.h"
#include "platform/random.h"
#include "match/match_day_globals.h"

namespace {

using ScorecardTest = InningsFixture;

// Balls faced are not stored; they are derived as dot balls plus scoring strokes of every value.
// For example, 2 dots and strokes {1,0,0,1,0,0} give 4 balls. The run-out tests rely on the wicket
// ball landing in this count for the striker.
int32_t ballsFaced(const CBattingRecord& line)
{
    int32_t balls = line.mi_dots;
    for (int32_t strokes : line.mi_strokes)
        balls += strokes;
    return balls;
}

// A long scripted innings of random balls: after every ball the lines, the
// partnerships, the session and the over agree with what was bowled.
TEST_F(ScorecardTest, RandomInningsKeepsEveryTallyConsistent)
{
    // Values 0 to 6 are runs off the bat, and values from 300 up are the dismissal codes passed to
    // wicket(). Repeats set the odds: three of the 20 entries give a dot ball.
    const int32_t outcomes[] = {0, 0, 0, 1, 1, 1, 2, 2, 3, 4, 4, 5, 6, 6, 320, 330, 345, 400, 490, 491};
    const int32_t count = sizeof(outcomes) / sizeof(outcomes[0]);
    CMatch& m = *match;
    CInnings& innings = current();
    // The extras total 4 + 2 + 3 + 1 = 10. No ball in the loop adds extras, which is why every
    // total check below is runsOffBat + 10.
    innings.mi_extras[0] = 4;
    innings.mi_extras[1] = 2;
    innings.mi_extras[2] = 3;
    innings.mi_extras[3] = 1;
    // A fixed seed makes the innings repeatable, so a ball number reported by SCOPED_TRACE
    // reproduces the same failure.
    seedRandom(1234);

    int32_t runsOffBat = 0;
    int32_t wickets = 0;
    int32_t bowlerWickets = 0;
    int32_t fours = 0;
    // The innings stops after 120 balls or ten wickets, whichever comes first.
    for (int32_t ball = 0; ball < 120 && wickets < 10; ++ball) {
        int32_t outcome = outcomes[randomDraw(count)];
        // Keep the wickets rare enough for long partnerships.
        if (outcome >= 300 && randomDraw(3) != 0)
            outcome = 0;
        m.mi_bowler = (ball / 6) % 2 == 0 ? 10 : 9;
        if (outcome >= 300) {
            // The fielder is drawn from all 11 fielding lines, so the bowler can take the catch
            // himself.
            g_dismissalFielder = innings.mc_bowling[randomDraw(11)].mi_player;
            wicket(outcome);
            wickets += 1;
            // 490 and 491 are run outs, which EachDismissalIsCreditedByItsCode shows are not
            // credited to the bowler. They count as wickets fallen but not as bowler wickets.
            if (outcome != 490 && outcome != 491)
                bowlerWickets += 1;
        } else {
            runs(outcome);
            runsOffBat += outcome;
            fours += outcome == 4;
        }
        // The trace is added after the ball, so any failing assertion below names the ball and the
        // outcome that broke the tally.
        SCOPED_TRACE(testing::Message() << "ball " << ball << " outcome " << outcome);

        ASSERT_EQ(innings.getTotal(), runsOffBat + 10);
        ASSERT_EQ(innings.countWicketsFallen(), wickets);

        // Summed over every batting line, runs must equal runs off the bat, derived balls must
        // equal legal balls, and fours must match. Strokes are indexed by runs minus one, so
        // mi_strokes[3] holds fours. Wagon-wheel sectors hold runs, not strokes.
        int32_t lineRuns = 0, lineBalls = 0, lineFours = 0, wheel = 0;
        for (const CBattingRecord& line : innings.mc_batting) {
            lineRuns += line.getRuns();
            lineBalls += ballsFaced(line);
            lineFours += line.mi_strokes[3];
            for (int32_t sector : line.mi_wagonWheel)
                wheel += sector;
        }
        ASSERT_EQ(lineRuns, runsOffBat);
        ASSERT_EQ(lineBalls, innings.mi_legalBalls);
        ASSERT_EQ(lineFours, fours);
        ASSERT_EQ(wheel, runsOffBat);

        // Each bowling line's today and over counters must equal its whole-innings counts, because
        // every ball here is bowled from a fresh match in one stretch.
        int32_t conceded = 0, taken = 0, ballsToday = 0, dots = 0, tallies = 0;
        for (const CBowlingRecord& line : innings.mc_bowling) {
            conceded += line.mi_runs;
            taken += line.mi_wickets;
            ballsToday += line.mi_ballsToday;
            dots += line.mi_dots;
            for (int32_t tally : line.mi_dismissalTallies)
                tallies += tally;
            ASSERT_EQ(line.mi_runsToday, line.mi_runs);
            ASSERT_EQ(line.mi_overRunsConceded, line.mi_runs);
            ASSERT_EQ(line.mi_wicketsToday, line.mi_wickets);
        }
        ASSERT_EQ(conceded, runsOffBat);
        ASSERT_EQ(taken, bowlerWickets);
        ASSERT_EQ(ballsToday, innings.mi_legalBalls);
        // Dismissal tallies include run outs, even though run outs add nothing to mi_wickets. So
        // the tallies sum to all wickets fallen, not just the bowler's wickets.
        ASSERT_EQ(tallies, wickets);
        ASSERT_EQ(innings.mi_overRuns, runsOffBat);
        ASSERT_EQ(innings.mi_overWickets, wickets);

        // Partnerships: the ended ones are the falls of wickets in order, and
        // together they hold every run, ball and second of the innings.
        int32_t partnershipRuns = 0, partnershipBalls = 0, partnershipSeconds = 0, lastTotal = 0;
        // Entries 0 to wickets are walked, with at most 11 read. The entry at index wickets is the
        // partnership still in progress. After ten wickets that entry is index 10, which
        // TenthWicketSendsNobodyIn shows is never begun.
        for (int32_t k = 0; k <= wickets && k < 11; ++k) {
            const CPartnership& p = innings.mc_partnerships[k];
            partnershipRuns += p.getRuns();
            partnershipBalls += p.mi_ballsA + p.mi_ballsB;
            partnershipSeconds += p.mi_seconds;
            if (k < wickets) {
                ASSERT_EQ(p.mi_state, kPartnershipEnded);
                ASSERT_EQ(p.mi_wicket, k + 1);
                // Totals at the fall may repeat when wickets fall without runs between them, but
                // they never go down.
                ASSERT_GE(p.mi_totalAtFall, lastTotal);
                lastTotal = p.mi_totalAtFall;
            }
        }
        ASSERT_EQ(partnershipRuns, runsOffBat);
        ASSERT_EQ(partnershipBalls, innings.mi_legalBalls);
        // Every legal ball adds kBallSeconds to the partnership at the crease, so the seconds
        // across all partnerships equal legal balls times kBallSeconds.
        ASSERT_EQ(partnershipSeconds, innings.mi_legalBalls * kBallSeconds);

        // Only session 0 is read, because every ball of this test is expected to be recorded
        // there.
        const CSessionRecord& session = m.mc_sessions[0];
        ASSERT_EQ(session.mi_balls, innings.mi_legalBalls);
        ASSERT_EQ(session.mi_runs, runsOffBat);
        ASSERT_EQ(session.mi_wickets, wickets);
        ASSERT_EQ(session.mi_seconds, innings.mi_legalBalls * kBallSeconds);

        // While the innings is alive, the two batsmen are distinct, both not out, and one of them
        // is on strike. The current partnership must name their player numbers, which playerAt
        // maps from batting positions.
        if (wickets < 10) {
            ASSERT_TRUE(m.mi_striker == m.mi_batsmanA || m.mi_striker == m.mi_batsmanB);
            ASSERT_NE(m.mi_batsmanA, m.mi_batsmanB);
            ASSERT_EQ(innings.mc_batting[m.mi_batsmanA].mi_dismissal, kHowOutNotOut);
            ASSERT_EQ(innings.mc_batting[m.mi_batsmanB].mi_dismissal, kHowOutNotOut);
            const CPartnership& now = innings.mc_partnerships[wickets];
            ASSERT_EQ(now.mi_state, kPartnershipInProgress);
            ASSERT_EQ(now.mi_batsmanA, playerAt(m.mi_batsmanA));
            ASSERT_EQ(now.mi_batsmanB, playerAt(m.mi_batsmanB));
        }
    }
    // These loose bounds confirm that seed 1234 gives an innings with several wickets and a real
    // score, rather than an early collapse that would test little.
    EXPECT_GT(wickets, 2);
    EXPECT_GT(runsOffBat, 60);
}

TEST_F(ScorecardTest, DotBallCountsABallAndKeepsTheStrike)
{
    runs(0);
    const CInnings& innings = current();
    EXPECT_EQ(innings.mc_batting[0].mi_dots, 1);
    EXPECT_EQ(innings.mc_batting[0].mi_ballsToday, 1);
    EXPECT_EQ(innings.mc_batting[0].getRuns(), 0);
    EXPECT_EQ(innings.mc_bowling[10].mi_dots, 1);
    EXPECT_EQ(innings.mc_bowling[10].mi_runs, 0);
    EXPECT_EQ(innings.mc_partnerships[0].mi_ballsA, 1);
    EXPECT_EQ(innings.mc_partnerships[0].getRuns(), 0);
    // Both batsmen gain time at the crease on every ball, not only the striker.
    EXPECT_EQ(innings.mc_batting[0].mi_seconds, kBallSeconds);
    EXPECT_EQ(innings.mc_batting[1].mi_seconds, kBallSeconds);
    EXPECT_EQ(match->mi_striker, 0);
}

TEST_F(ScorecardTest, OddRunsChangeTheStrike)
{
    struct Case {
        int32_t runs;
        bool changes;
    };
    const Case cases[] = {{0, false}, {1, true}, {2, false}, {3, true}, {4, false}, {5, true}, {6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runs);
        // The striker is reset to B before each case, so the changes flag always compares against
        // the same starting end.
        match->mi_striker = match->mi_batsmanB;
        runs(c.runs);
        EXPECT_EQ(match->mi_striker, c.changes ? match->mi_batsmanA : match->mi_batsmanB);
        // For 0 runs, strokes[0] must still read 0, which shows a dot adds no single. Each value
        // from 1 to 6 is played once, so each stroke slot reads exactly 1.
        EXPECT_EQ(current().mc_batting[1].mi_strokes[c.runs > 0 ? c.runs - 1 : 0], c.runs > 0 ? 1 : 0);
    }
    // The striker's line holds one stroke of each value: 1 + 2 + 3 + 4 + 5 + 6.
    EXPECT_EQ(current().mc_batting[1].getRuns(), 21);
    EXPECT_EQ(current().mc_bowling[10].mi_runs, 21);
}

TEST_F(ScorecardTest, FiveRunsAreKeptInTheCountOfFives)
{
    runs(5);
    const CInnings& innings = current();
    EXPECT_EQ(innings.mc_batting[0].mi_strokes[4], 1);
    EXPECT_EQ(innings.getTotal(), 5);
    EXPECT_EQ(innings.mc_partnerships[0].mi_runsA, 5);
    EXPECT_EQ(innings.mc_bowling[10].mi_runs, 5);
    EXPECT_EQ(match->mc_sessions[0].mi_runs, 5);
    // Five is odd, so the strike passes from position 0 to position 1.
    EXPECT_EQ(match->mi_striker, 1);
}

TEST_F(ScorecardTest, BoundariesCueTheViewOnlyWithCommentary)
{
    // The match is the one being stepped and shown on the match screen.
    std::vector<CMatch*> savedMatches = std::move(db_matches);
    const int savedStepped = g_steppedMatch;
    db_matches = {match.get()};
    g_steppedMatch = 0;
    match->mb_viewed = 1;

    // The cue frames are checked against fixed values below, so this start frame must stay as it
    // is.
    g_boundaryFrame = 100;
    runs(4);
    // Without commentary, a four adds no cue and g_viewBallRuns is left at 0.
    EXPECT_TRUE(g_matchViewEvents.mvo_events.empty());
    EXPECT_EQ(g_viewBallRuns, 0);

    match->mb_commentary = 1;
    runs(4);
    runs(6);
    runs(5);
    runs(1);
    // A match with commentary that is not on the screen adds no cue.
    match->mb_viewed = 0;
    runs(6);
    // Only the four and six played with commentary on screen add cues; the 5 and the 1 add none.
    // The final six, bowled with mb_viewed cleared, adds no cue, and g_viewBallRuns ends at 6.
    EXPECT_EQ(g_viewBallRuns, 6);

    db_matches = std::move(savedMatches);
    g_steppedMatch = savedStepped;
    ASSERT_EQ(g_matchViewEvents.mvo_events.size(), 2u);
    for (const CViewEvent& event : g_matchViewEvents.mvo_events) {
        EXPECT_EQ(event.mi_kind, 155);
        EXPECT_EQ(event.mi_fromFrame, 80);
        EXPECT_EQ(event.mi_toFrame, 80);
        EXPECT_EQ(event.mf_x1, -1.0f);
    }
}

TEST_F(ScorecardTest, EachDismissalIsCreditedByItsCode)
{
    struct Case {
        int32_t code;
        int32_t position;   // of the striker
        int32_t howOut;
        int32_t fielder;
        bool credited;
        int32_t tally;      // index into the bowler's dismissal tallies
    };
    // The away side fields: its keeper is slot 9 (player 20); the catcher
    // or run-out fielder of the ball is player 15.
    const Case cases[] = {
        {320, 0, kHowOutBowled, 0, true, 0},   {320, 8, kHowOutBowled, 0, true, 4},
        {330, 0, kHowOutLbw, 0, true, 1},      {330, 7, kHowOutLbw, 0, true, 5},
        {400, 0, kHowOutCaught, 15, true, 2},  {400, 10, kHowOutCaught, 15, true, 6},
        {345, 6, kHowOutStumped, 20, true, 3}, {345, 7, kHowOutStumped, 20, true, 7},
        {490, 0, kHowOutRunOut, 0, false, 3},  {490, 9, kHowOutRunOut, 0, false, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " position " << c.position);
        resetMatch();
        CMatch& m = *match;
        CInnings& innings = current();
        m.mi_batsmanA = c.position;
        m.mi_striker = c.position;
        // The chosen position is marked not out so it stands as a live batsman. Lines beyond the
        // openers may start as did-not-bat, as UserSideChoosesItsOwnBatsmanAndPlayHalts shows.
        innings.mc_batting[c.position].mi_dismissal = kHowOutNotOut;
        g_dismissalFielder = 15;
        wicket(c.code);

        const CBattingRecord& out = innings.mc_batting[c.position];
        const CBowlingRecord& bowler = innings.mc_bowling[10];
        EXPECT_EQ(out.mi_dismissal, c.howOut);
        EXPECT_EQ(out.mi_fielder, c.fielder);
        EXPECT_EQ(out.mi_bowlerLine, c.credited ? 10 : 0);
        EXPECT_EQ(bowler.mi_wickets, c.credited ? 1 : 0);
        EXPECT_EQ(bowler.mi_spellWickets, c.credited ? 1 : 0);
        EXPECT_EQ(bowler.mi_wicketsToday, c.credited ? 1 : 0);
        for (int32_t k = 0; k < 8; ++k)
            EXPECT_EQ(bowler.mi_dismissalTallies[k], k == c.tally ? 1 : 0) << "tally " << k;
        // The wicket ball also counts as a dot for both the bowler and the batsman.
        EXPECT_EQ(bowler.mi_dots, 1);
        EXPECT_EQ(out.mi_dots, 1);
        EXPECT_EQ(m.mi_dismissedPos, c.position);
    }
}

TEST_F(ScorecardTest, CatchGoesOnTheCatchersOwnLine)
{
    CInnings& innings = current();
    // Catches are recorded on the catcher's own bowling line, found by the player number on that
    // line.
    g_dismissalFielder = innings.mc_bowling[3].mi_player;
    wicket(400);
    EXPECT_EQ(innings.mc_bowling[3].mi_catchesToday, 1);
    EXPECT_EQ(innings.mc_bowling[10].mi_catchesToday, 0);

    // The bowler caught it himself: one wicket and exactly one catch.
    g_dismissalFielder = innings.mc_bowling[10].mi_player;
    wicket(400);
    EXPECT_EQ(innings.mc_bowling[10].mi_catchesToday, 1);
    EXPECT_EQ(innings.mc_bowling[10].mi_wickets, 2);
}

TEST_F(ScorecardTest, RunOutOfTheNonStriker)
{
    CMatch& m = *match;
    CInnings& innings = current();
    // Two runs are even, so position 0 keeps the strike.
    runs(2);
    g_dismissalFielder = 17;
    wicket(491);

    EXPECT_EQ(innings.mc_batting[1].mi_dismissal, kHowOutRunOut);
    EXPECT_EQ(innings.mc_batting[1].mi_fielder, 17);
    EXPECT_EQ(innings.mc_batting[0].mi_dismissal, kHowOutNotOut);
    EXPECT_EQ(innings.mc_bowling[10].mi_wickets, 0);
    // The run out is not a bowler wicket, but it still fills the shared tally slot 3.
    EXPECT_EQ(innings.mc_bowling[10].mi_dismissalTallies[3], 1);
    // The ball is the striker's.
    EXPECT_EQ(ballsFaced(innings.mc_batting[0]), 2);
    EXPECT_EQ(ballsFaced(innings.mc_batting[1]), 0);
    EXPECT_EQ(m.mi_dismissedPos, 1);
    // The new batsman replaces the non-striker and takes strike.
    EXPECT_EQ(m.mi_batsmanA, 0);
    EXPECT_EQ(m.mi_batsmanB, 2);
    EXPECT_EQ(m.mi_striker, 2);
    EXPECT_EQ(innings.mc_batting[2].mi_dismissal, kHowOutNotOut);
    EXPECT_EQ(innings.mc_partnerships[0].mi_dismissed, 1);
}

// A run out with either batsman on strike: the striker (490) or the other
// batsman (491) is out, the third batsman takes the place of the one out and
// comes in on strike, and the ball is always the striker's.
TEST_F(ScorecardTest, ARunOutTakesTheRightBatsmanWhicheverIsOnStrike)
{
    struct Case {
        bool strikerIsB;
        int32_t code;
        int32_t out;            // batting position run out
        int32_t stays;          // batting position still in
        int32_t a, b;           // the batsmen afterwards
    };
    const Case cases[] = {
        {false, 490, 0, 1, 2, 1}, {false, 491, 1, 0, 0, 2},
        {true, 490, 1, 0, 0, 2},  {true, 491, 0, 1, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << (c.strikerIsB ? ", B on strike" : ", A on strike"));
        resetMatch();
        CMatch& m = *match;
        CInnings& innings = current();
        if (c.strikerIsB)
            runs(1);
        const int32_t striker = m.mi_striker;
        const int32_t strikerBalls = ballsFaced(innings.mc_batting[striker]);
        g_dismissalFielder = 17;
        wicket(c.code);

        EXPECT_EQ(kHowOutRunOut, innings.mc_batting[c.out].mi_dismissal);
        EXPECT_EQ(kHowOutNotOut, innings.mc_batting[c.stays].mi_dismissal);
        EXPECT_EQ(c.out, m.mi_dismissedPos);
        EXPECT_EQ(playerAt(c.out), innings.mc_partnerships[0].mi_dismissed);
        // Whichever batsman is run out, the ball is added to the striker's count.
        EXPECT_EQ(strikerBalls + 1, ballsFaced(innings.mc_batting[striker]));
        EXPECT_EQ(c.a, m.mi_batsmanA);
        EXPECT_EQ(c.b, m.mi_batsmanB);
        EXPECT_EQ(2, m.mi_striker);
        EXPECT_EQ(playerAt(c.a), innings.mc_partnerships[1].mi_batsmanA);
        EXPECT_EQ(playerAt(c.b), innings.mc_partnerships[1].mi_batsmanB);
    }
}

TEST_F(ScorecardTest, WicketRecordsTheFallAndStartsTheNextPartnership)
{
    CMatch& m = *match;
    CInnings& innings = current();
    // The trace runs as follows. Position 0 scores 4 and then 1, so position 1 takes strike and
    // plays a dot. Two extras are added, then position 1 is bowled. The total at the fall is 4 + 1
    // + 2 = 7 from four balls, two faced by each batsman.
    runs(4);
    runs(1);   // batsman B on strike
    runs(0);
    innings.mi_extras[2] = 2;
    wicket(320);

    const CPartnership& fall = innings.mc_partnerships[0];
    EXPECT_EQ(fall.mi_state, kPartnershipEnded);
    EXPECT_EQ(fall.mi_wicket, 1);
    EXPECT_EQ(fall.mi_totalAtFall, 7);
    EXPECT_EQ(fall.mi_dismissed, 1);
    EXPECT_EQ(fall.mi_overs, 0);
    EXPECT_EQ(fall.mi_balls, 4);
    EXPECT_EQ(fall.mi_runsA, 5);
    EXPECT_EQ(fall.mi_runsB, 0);
    EXPECT_EQ(fall.mi_ballsA, 2);
    EXPECT_EQ(fall.mi_ballsB, 2);
    EXPECT_EQ(fall.mi_seconds, 4 * kBallSeconds);

    // Batsman B was out on strike: the third batsman replaces him.
    EXPECT_EQ(m.mi_batsmanA, 0);
    EXPECT_EQ(m.mi_batsmanB, 2);
    EXPECT_EQ(m.mi_striker, 2);
    const CPartnership& next = innings.mc_partnerships[1];
    EXPECT_EQ(next.mi_state, kPartnershipInProgress);
    EXPECT_EQ(next.mi_batsmanA, 0);
    EXPECT_EQ(next.mi_batsmanB, 2);
    // With two computer sides, play goes on at once and the wicket flag is cleared again.
    EXPECT_EQ(m.mb_wicketFell, 0);
    EXPECT_EQ(m.mi_playState, kStatePlay);
}

TEST_F(ScorecardTest, TenthWicketSendsNobodyIn)
{
    CMatch& m = *match;
    CInnings& innings = current();
    // Each bowled striker is replaced by the next position on strike, so after nine wickets
    // position 10 is in.
    for (int32_t k = 0; k < 9; ++k)
        wicket(320);
    EXPECT_EQ(innings.countWicketsFallen(), 9);
    EXPECT_EQ(m.mi_striker, 10);

    wicket(330);
    EXPECT_EQ(innings.countWicketsFallen(), 10);
    EXPECT_EQ(innings.mc_partnerships[9].mi_state, kPartnershipEnded);
    EXPECT_EQ(innings.mc_partnerships[9].mi_wicket, 10);
    // With ten wickets down nobody comes in, partnership 10 is never begun, and exactly one
    // batsman is left not out.
    EXPECT_EQ(innings.mc_partnerships[10].mi_state, kPartnershipNotBegun);
    EXPECT_EQ(m.mi_striker, 10);
    int32_t notOut = 0;
    for (const CBattingRecord& line : innings.mc_batting)
        notOut += line.mi_dismissal == kHowOutNotOut;
    EXPECT_EQ(notOut, 1);
}

TEST_F(ScorecardTest, UserSideChoosesItsOwnBatsmanAndPlayHalts)
{
    CMatch& m = *match;
    m.mb_userSide1 = 1;
    wicket(320);
    EXPECT_EQ(m.mb_wicketFell, 1);
    EXPECT_EQ(m.mi_playState, kStateHalted);
    EXPECT_EQ(current().mc_batting[2].mi_dismissal, kHowOutDidNotBat);
    EXPECT_EQ(current().mc_partnerships[1].mi_state, kPartnershipNotBegun);

    // A user side in the field halts play too, and the computer's batsman
    // comes in.
    resetMatch();
    match->mb_userSide2 = 1;
    wicket(320);
    EXPECT_EQ(match->mb_wicketFell, 1);
    EXPECT_EQ(match->mi_playState, kStateHalted);
    // A fielding user side also halts play, but the computer's next batsman comes in as usual.
    EXPECT_EQ(current().mc_batting[2].mi_dismissal, kHowOutNotOut);
}

TEST_F(ScorecardTest, NightwatchmanComesInLateInTheDay)
{
    CMatch& m = *match;
    m.mi_type = kMatchFirstClass;
    m.mi_length = 4;
    m.mi_oversLeftToday = 3;
    // With the flag set, the first two wickets take the normal order. Clearing it before the third
    // wicket lets that wicket bring in the nightwatchman.
    m.mb_nightwatchmanUsed = 1;   // the first wickets fall before it matters
    m.mc_side1.mi_captainSlot[0] = 5;
    m.mc_side1.mi_keeperSlot[0] = 7;
    wicket(320);
    wicket(320);
    m.mb_nightwatchmanUsed = 0;
    wicket(320);

    CInnings& innings = current();
    // The eighth batsman (line 7) comes in at position 4; lines 4 to 6 move
    // one place down.
    const int32_t expected[11] = {0, 1, 2, 3, 7, 4, 5, 6, 8, 9, 10};
    for (int32_t k = 0; k < 11; ++k)
        EXPECT_EQ(innings.mi_battingOrder[k], expected[k]) << "position " << k;
    EXPECT_EQ(m.mi_striker, 4);
    EXPECT_EQ(innings.mc_batting[7].mi_dismissal, kHowOutNotOut);
    // The captain and keeper slots follow the moved lines: the captain goes from 5 to 6, and the
    // keeper from 7 to 4.
    EXPECT_EQ(m.mc_side1.getInningsSlotA(0), 6);
    EXPECT_EQ(m.mc_side1.getInningsSlotB(0), 4);
    EXPECT_EQ(m.mb_nightwatchmanUsed, 1);

    // A second wicket the same day brings in the normal next batsman.
    wicket(320);
    EXPECT_EQ(m.mi_striker, 5);
    EXPECT_EQ(innings.mc_batting[4].mi_dismissal, kHowOutNotOut);
    EXPECT_EQ(innings.mi_battingOrder[5], 4);
}

TEST_F(ScorecardTest, NoNightwatchmanInLimitedOversOrEarlyInTheDay)
{
    struct Case {
        int32_t type;
        int32_t oversLeft;
    };
    // There is no nightwatchman in T20i or ODI matches, even with 0 or 3 overs left. A Test with 5
    // or 40 overs left is too early in the day.
    const Case cases[] = {{kMatchT20i, 3}, {kMatchOdi, 0}, {kMatchTest, 5}, {kMatchTest, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " overs left " << c.oversLeft);
        resetMatch();
        match->mi_type = c.type;
        match->mi_oversLeftToday = c.oversLeft;
        wicket(320);
        EXPECT_EQ(current().mi_battingOrder[2], 2);
        EXPECT_EQ(match->mi_striker, 2);
        EXPECT_EQ(match->mb_nightwatchmanUsed, 0);
    }
}

TEST_F(ScorecardTest, CaptainAndKeeperSlotAccessors)
{
    CMatchSide side;
    // Setters return the value passed even when it is rejected. Values 11, -1 and 12 are not
    // stored; getInningsSlotA(4) and getInningsSlotA(-1) read 0; and a stored out-of-range 25 also
    // reads as 0.
    EXPECT_EQ(side.setInningsSlotA(4, 2), 4);
    EXPECT_EQ(side.getInningsSlotA(2), 4);
    EXPECT_EQ(side.setInningsSlotA(11, 2), 11);
    EXPECT_EQ(side.setInningsSlotA(-1, 2), -1);
    EXPECT_EQ(side.getInningsSlotA(2), 4);
    EXPECT_EQ(side.setInningsSlotA(3, 4), 3);
    EXPECT_EQ(side.getInningsSlotA(4), 0);
    EXPECT_EQ(side.getInningsSlotA(-1), 0);

    EXPECT_EQ(side.setInningsSlotB(10, 0), 10);
    EXPECT_EQ(side.getInningsSlotB(0), 10);
    side.setInningsSlotB(12, 0);
    EXPECT_EQ(side.getInningsSlotB(0), 10);
    side.mi_captainSlot[1] = 25;
    EXPECT_EQ(side.getInningsSlotA(1), 0);
}

TEST_F(ScorecardTest, BadPlayerIndicesAreLoggedAndReadAsPlayerZero)
{
    CMatch& m = *match;
    CInnings& innings = current();
    // Player 500 on the batting line and -3 on the keeper are out of range. Each is logged with
    // the quoted message and read as player 0. So the partnership still credits its side A, and
    // the stumping names fielder 0.
    innings.mc_batting[0].mi_player = 500;
    innings.mc_partnerships[0].mi_batsmanA = 0;
    m.mc_side2.mc_players[9].mi_player = -3;
    startLogCapture();
    runs(2);
    wicket(345);
    // The log is searched before stopLogCapture, while the captured text is still held.
    const bool logged = logContains("Error with mi_player 500");
    const bool keeperLogged = logContains("Error: illegal player number -3");
    stopLogCapture();
    EXPECT_TRUE(logged);
    EXPECT_TRUE(keeperLogged);
    EXPECT_EQ(innings.mc_partnerships[0].mi_runsA, 2);
    EXPECT_EQ(innings.mc_partnerships[0].mi_dismissed, 0);
    EXPECT_EQ(innings.mc_batting[0].mi_fielder, 0);
    EXPECT_EQ(innings.mc_batting[0].mi_dismissal, kHowOutStumped);
}

TEST_F(ScorecardTest, OutOfRangePositionsAndSessionsAreSurvived)
{
    CMatch& m = *match;
    // Session 16 and position 14 are out of range. runs(1) must not write to any session, and the
    // bad position reads as 0, so the odd run leaves the strike at 0.
    m.mi_sessionNo = 16;
    m.mi_batsmanA = 0;
    m.mi_batsmanB = 14;
    m.mi_striker = 0;
    runs(1);
    EXPECT_EQ(m.mi_striker, 0);   // the other batsman's bad position reads as 0
    for (const CSessionRecord& session : m.mc_sessions)
        EXPECT_EQ(session.mi_balls, 0);
}

TEST_F(ScorecardTest, PartnershipMilestonesAreFlaggedTogether)
{
    CInnings& innings = current();
    for (int32_t k = 0; k < 8; ++k)
        runs(6);
    EXPECT_EQ(innings.mc_partnerships[0].mb_milestones[0], 0);
    // 48 from eight sixes, plus 50 added directly, skips past the ball-by-ball check. The single
    // ball of 2 then sets the first two flags together and leaves the third clear.
    innings.mc_partnerships[0].mi_runsA += 50;   // 98 without a flag yet
    runs(2);
    EXPECT_EQ(innings.mc_partnerships[0].getRuns(), 100);
    EXPECT_EQ(innings.mc_partnerships[0].mb_milestones[0], 1);
    EXPECT_EQ(innings.mc_partnerships[0].mb_milestones[1], 1);
    EXPECT_EQ(innings.mc_partnerships[0].mb_milestones[2], 0);
}

TEST_F(ScorecardTest, DismissalRecordIsKeptWithCommentary)
{
    CMatch& m = *match;
    CInnings& innings = current();
    runs(4);
    wicket(320);
    // Without commentary, a wicket adds no dismissal summary.
    EXPECT_TRUE(innings.mvo_summaries.empty());

    // After the first wicket, position 2 is on strike. The 6 and the 4 plus the wicket ball make
    // 10 runs from 3 balls, and the extra 600 seconds gives (600 + 3 * kBallSeconds) / 60 whole
    // minutes.
    m.mb_commentary = 1;
    runs(6);
    runs(4);
    innings.mc_batting[2].mi_seconds += 600;
    g_dismissalFielder = 14;
    wicket(400);
    ASSERT_EQ(innings.mvo_summaries.size(), 1u);
    const int32_t* f = innings.mvo_summaries[0].mi_fields;
    EXPECT_EQ(f[kSumKind], 2);
    EXPECT_EQ(f[kSumEventCode], 11);
    EXPECT_EQ(f[kSumOver], 0);
    EXPECT_EQ(f[kSumBatsman], 2);
    EXPECT_EQ(f[kSumBowler], 21);
    EXPECT_EQ(f[kSumRuns], 10);
    EXPECT_EQ(f[kSumWicketBalls], 3);
    EXPECT_EQ(f[kSumWicketMinutes], (600 + 3 * kBallSeconds) / 60);
    EXPECT_EQ(f[kSumWicketFours], 1);
    EXPECT_EQ(f[kSumWicketSixes], 1);
    EXPECT_EQ(f[kSumWicketHowOut], kHowOutCaught);
    EXPECT_EQ(f[kSumWicketFielder], 14);
    EXPECT_EQ(m.mc_delivery.mi_recordsAfterBall, 1);

    // A run-out non-striker's record names him, not the striker.
    wicket(491);
    ASSERT_EQ(innings.mvo_summaries.size(), 2u);
    EXPECT_EQ(innings.mvo_summaries[1].mi_fields[kSumBatsman], playerAt(1));
    // When the non-striker is run out, the summary names him, which differs from the striker
    // recorded on the delivery.
    EXPECT_NE(playerAt(1), m.mc_delivery.mi_strikerPlayer);
}

TEST_F(ScorecardTest, OverRunsStayZeroWithoutRunsOffTheBat)
{
    CInnings& innings = current();
    // A dot, a wicket and a dot leave over and spell runs at zero, yet the over's wicket is still
    // counted on the innings. The single then adds 1 to the bowler's over and spell runs and to
    // the innings over runs.
    runs(0);
    wicket(320);
    runs(0);
    EXPECT_EQ(innings.mc_bowling[10].mi_overRunsConceded, 0);
    EXPECT_EQ(innings.mi_overRuns, 0);
    EXPECT_EQ(innings.mi_overWickets, 1);
    runs(1);
    EXPECT_EQ(innings.mc_bowling[10].mi_overRunsConceded, 1);
    EXPECT_EQ(innings.mc_bowling[10].mi_spellRuns, 1);
    EXPECT_EQ(innings.mi_overRuns, 1);
}

} // namespace
