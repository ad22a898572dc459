// The last step of a ball: its outcome in the scorecard, the clock, the
// striker's settling, the ball's summary record, milestones, the after-ball
// evaluation and the watched ball's view record.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "match/delivery/apply_result.h"
#include "match/delivery/ball_result_fixture.h"
#include "match/delivery/delivery_fixture.h"
#include "match/delivery/geometry.h"
#include "match/delivery/view_events.h"
#include "match/display.h"
#include "platform/log.h"
#include "stats/milestone_commentary.h"
#include "platform/random.h"

namespace {

// Adds to the ball-result fixture the match-wide checks these tests share. Each test drives whole
// balls through bowl() and reads the scorecard, the summary records, the match events and the view
// globals afterwards. The helpers only read state, except freshMatch and watch, which reset or
// flag the match under test.
class ApplyResultTest : public BallResultFixture {
protected:
    // The fixture's state, in a match of competition 77.
    void prepare() override
    {
        // The base state comes first so that the competition set next is not overwritten. The
        // watched-ball test expects this 77 in the kept view record.
        BallResultFixture::prepare();
        match->mi_competition = 77;
    }

    // A fresh match in place of the fixture's one.
    void freshMatch()
    {
        // resetMatch may leave a different match object behind, so the first slot of db_matches is
        // pointed at the one now held before prepare() builds on it. Without this, code reading
        // db_matches would see a stale match.
        resetMatch();
        db_matches[0] = match.get();
        match->mi_fieldingTeam = kAway;
        prepare();
    }

    // Balls faced are the dots plus every scoring stroke, however many runs each was worth. For
    // example, 12 fours and no dots give 12 balls, and one more four makes the 13 the fifty event
    // reports.
    static int32_t balls(const CBattingRecord& line)
    {
        int32_t n = line.mi_dots;
        for (int32_t count : line.mi_strokes)
            n += count;
        return n;
    }

    // The totals of the innings agree with each other: the bowlers' runs and
    // the byes and leg byes, the partnerships, the wickets credited.
    void expectConsistent(const char* what)
    {
        // Three identities must hold after any ball. First, the total equals the bowlers' runs
        // plus the byes and leg byes in extras[0] and extras[1]; wides and no balls are already
        // inside the bowlers' runs. Second, the partnerships add up to the total. Third, the
        // wickets fallen equal the bowlers' wickets plus the run-outs, which no bowler is credited
        // with.
        CInnings& innings = current();
        int32_t bowlerRuns = 0;
        int32_t bowlerWickets = 0;
        for (const CBowlingRecord& line : innings.mc_bowling) {
            bowlerRuns += line.mi_runs;
            bowlerWickets += line.mi_wickets;
        }
        int32_t runOuts = 0;
        for (const CBattingRecord& line : innings.mc_batting)
            runOuts += line.mi_dismissal == kHowOutRunOut ? 1 : 0;
        int32_t partnershipRuns = 0;
        for (const CPartnership& p : innings.mc_partnerships)
            partnershipRuns += p.getRuns();
        EXPECT_EQ(innings.getTotal(), bowlerRuns + innings.mi_extras[0] + innings.mi_extras[1]) << what;
        EXPECT_EQ(innings.getTotal(), partnershipRuns) << what;
        EXPECT_EQ(innings.countWicketsFallen(), bowlerWickets + runOuts) << what;
    }

    // A wicket or a milestone appends a kind-2 record after the ball's kind-1 record, so the list
    // is searched from the back for the latest kind 1. Returns nullptr when no ball has been
    // recorded.
    const CInningsSummary* lastBallRecord()
    {
        const std::vector<CInningsSummary>& list = current().mvo_summaries;
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (it->kind() == 1)
                return &*it;
        }
        return nullptr;
    }

    // Counts the match events of one kind over the whole match, so it counts events from earlier
    // balls as well.
    int countEvents(int32_t kind) const
    {
        int n = 0;
        for (const CMatchEvent& e : match->mvo_events)
            n += e.mi_kind == kind ? 1 : 0;
        return n;
    }

    // Returns the latest event of the kind, or nullptr when there is none. The pointer points into
    // the event vector, so it is good only until the next event is added.
    const CMatchEvent* lastEvent(int32_t kind) const
    {
        const CMatchEvent* found = nullptr;
        for (const CMatchEvent& e : match->mvo_events) {
            if (e.mi_kind == kind)
                found = &e;
        }
        return found;
    }

    // mb_userSide1 decides whether the watched match is the user's. Only in the user's match does
    // a milestone halt play; otherwise play goes on.
    void watch(bool userMatch)
    {
        match->mb_viewed = 1;
        match->mb_userSide1 = userMatch ? 1 : 0;
    }
};

// Every kind of outcome reaches the scorecard with the totals consistent.
TEST_F(ApplyResultTest, EveryOutcomeReachesTheScorecardConsistently)
{
    // One row per outcome: the changes expected in the total, the wickets and the striker's balls,
    // and the byes afterwards.
    struct Case {
        const char* name;
        int32_t outcome;
        int32_t runs;
        Delivery delivery;
        int32_t totalGain;
        int32_t wicketsGain;
        int32_t strikerBallsGain;   // balls faced by the batsman on strike
        int32_t byes;               // byes and leg byes afterwards
    };
    const Case cases[] = {
        {"dot", 0, 0, kLegal, 0, 0, 1, 0},
        {"one", 0, 1, kLegal, 1, 0, 1, 0},
        {"two", 0, 2, kLegal, 2, 0, 1, 0},
        {"three", 0, 3, kLegal, 3, 0, 1, 0},
        {"four", 0, 4, kLegal, 4, 0, 1, 0},
        {"five run", 0, 5, kLegal, 5, 0, 1, 0},
        {"six", 0, 6, kLegal, 6, 0, 1, 0},
        {"wide", kOutcomeWide, 0, kWideDelivery, 1, 0, 0, 0},
        {"no ball", kOutcomeNoBall, 0, kNoBallDelivery, 1, 0, 0, 0},
        // The delivery never yields byes or leg byes: an outcome of that kind
        // is credited to nobody and leaves both counters at 0.
        {"bye code", 298, 2, kLegal, 0, 0, 0, 0},
        {"bowled", kOutcomeBowled, 0, kLegal, 0, 1, 1, 0},
        {"lbw", kOutcomeLbw, 0, kLegal, 0, 1, 1, 0},
        {"stumped", kOutcomeStumped, 0, kLegal, 0, 1, 1, 0},
        {"caught", kOutcomeCaught, 0, kLegal, 0, 1, 1, 0},
        {"striker run out", kOutcomeStrikerRunOut, 1, kLegal, 0, 1, 1, 0},
        {"non-striker run out", kOutcomeNonStrikerRunOut, 1, kLegal, 0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh match, so one case's wicket or extras never carry into the
        // next case.
        freshMatch();
        match->mb_commentary = 1;
        // The dismissal fielder is set before the ball, so a catch or run-out in the case has a
        // fielder to credit.
        g_dismissalFielder = 15;
        // A two first puts runs into the total and the partnership while keeping the same batsman
        // on strike.
        bowl(0, 2);
        CInnings& innings = current();
        const int32_t total = innings.getTotal();
        const int32_t strikerBalls = balls(lineOf(match->mi_striker));
        // The reference is taken before the ball because a wicket or run can change mi_striker. It
        // keeps hold of the batsman who actually faced.
        CBattingRecord& striker = lineOf(match->mi_striker);

        bowl(c.outcome, c.runs, c.delivery);

        EXPECT_EQ(total + c.totalGain, innings.getTotal()) << c.name;
        EXPECT_EQ(c.wicketsGain, innings.countWicketsFallen()) << c.name;
        EXPECT_EQ(strikerBalls + c.strikerBallsGain, balls(striker)) << c.name;
        EXPECT_EQ(c.byes, innings.mi_extras[0] + innings.mi_extras[1]) << c.name;
        expectConsistent(c.name);

        // The ball's own record, ahead of the dismissal record of the ball.
        const CInningsSummary* ball = lastBallRecord();
        ASSERT_NE(nullptr, ball) << c.name;
        EXPECT_EQ(c.outcome, ball->mi_fields[kSumOutcome]) << c.name;
        // The ball record holds runs only for outcome 0. So the run-out cases, which carry a run,
        // record 0 runs.
        EXPECT_EQ(c.outcome == 0 ? c.runs : 0, ball->mi_fields[kSumRuns]) << c.name;
        const std::vector<CInningsSummary>& list = innings.mvo_summaries;
        // A dismissal adds a kind-2 record right after the ball's own record, so the ball record
        // sits second from the end.
        if (c.wicketsGain > 0) {
            ASSERT_GE(list.size(), 2u) << c.name;
            EXPECT_EQ(1, list[list.size() - 2].kind()) << c.name;
            EXPECT_EQ(2, list.back().kind()) << c.name;
        } else {
            EXPECT_EQ(1, list.back().kind()) << c.name;
        }
    }
}

TEST_F(ApplyResultTest, ExtrasGoToTheBowlerThePartnershipAndTheSessionButCountNoBall)
{
    match->mi_sessionNo = 2;
    bowl(kOutcomeNoBall, 0, kNoBallDelivery);
    bowl(kOutcomeWide, 0, kWideDelivery);
    CInnings& innings = current();
    const CBowlingRecord& bowler = innings.mc_bowling[match->mi_bowler];
    // Both deliveries use the clock of bowler type 1, which is 37 seconds per the clock test
    // below. Each batsman and the session therefore gain 74 seconds.
    const int32_t s = ballSecondsForType(1);

    EXPECT_EQ(1, innings.mi_extras[3]);  // no balls
    EXPECT_EQ(1, innings.mi_extras[2]);  // wides
    EXPECT_EQ(2, bowler.mi_runs);
    EXPECT_EQ(2, bowler.mi_spellRuns);
    EXPECT_EQ(2, bowler.mi_spellExtras);
    EXPECT_EQ(1, bowler.mi_noBalls);
    EXPECT_EQ(1, bowler.mi_wides);
    // Neither extra is a legal ball. The bowler's balls, the innings' legal balls, the
    // partnership's balls and the striker's faced balls all stay at 0.
    EXPECT_EQ(0, bowler.mi_balls);
    EXPECT_EQ(0, innings.mi_legalBalls);
    EXPECT_EQ(2, innings.mc_partnerships[0].mi_extras);
    EXPECT_EQ(0, innings.mc_partnerships[0].mi_ballsA + innings.mc_partnerships[0].mi_ballsB);
    EXPECT_EQ(2 * s, lineOf(0).mi_seconds);
    EXPECT_EQ(2 * s, lineOf(1).mi_seconds);
    EXPECT_EQ(2, match->mc_sessions[2].mi_runs);
    EXPECT_EQ(2 * s, match->mc_sessions[2].mi_seconds);
    EXPECT_EQ(0, balls(lineOf(0)));

    // Beyond the sixteenth session nothing is tallied.
    match->mi_sessionNo = 16;
    // The wide still reaches the total, which becomes 3. Yet no session record gains a run: each
    // one stays at or below the 2 it had.
    bowl(kOutcomeWide, 0, kWideDelivery);
    EXPECT_EQ(3, innings.getTotal());
    for (const CSessionRecord& session : match->mc_sessions)
        EXPECT_LE(session.mi_runs, 2);
}

// A maiden is an over without runs off the bat from its bowler: a wide or a
// no ball in it (debited to his figures, not to his runs in the over) leaves
// it a maiden, a single does not.
TEST_F(ApplyResultTest, TheOversMaidenFollowsTheBowlersRunsOffTheBat)
{
    struct Case {
        const char* what;
        int32_t outcome;
        int32_t runs;
        Delivery delivery;
        int32_t maidens;
    };
    // A one-run extra in every case, so the over and the bowler each hold exactly 1 run. Only the
    // kind of that run decides the maiden.
    const Case cases[] = {
        {"a wide and six dots", kOutcomeWide, 0, kWideDelivery, 1},
        {"a no ball and six dots", kOutcomeNoBall, 0, kNoBallDelivery, 1},
        {"a single and five dots", 0, 1, kLegal, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshMatch();
        match->mi_weather = 5001;   // play possible
        CInnings& innings = current();
        const int32_t bowler = match->mi_bowler;
        bowl(c.outcome, c.runs, c.delivery);
        // Dots are bowled until six legal balls; the wide and the no ball do not count towards
        // this. So those cases bowl seven deliveries.
        while (innings.mi_legalBalls < 6)
            bowl(0, 0);
        // afterBall closes the over, which writes the over record and settles the maiden figures.
        match->afterBall(true);
        ASSERT_EQ(1u, innings.mvo_overRecords.size());
        EXPECT_EQ(1, innings.mvo_overRecords[0].mi_runs);   // the over's own tally has the run
        EXPECT_EQ(1, innings.mc_bowling[bowler].mi_runs);
        EXPECT_EQ(c.maidens, innings.mc_bowling[bowler].mi_maidens);
        EXPECT_EQ(c.maidens, innings.mc_bowling[bowler].mi_spellMaidens);
        // The bowler's running tally for the over is back to 0 once the over is closed.
        EXPECT_EQ(0, innings.mc_bowling[bowler].mi_overRunsConceded);
    }
}

TEST_F(ApplyResultTest, TheClockRunsByTheBowlersType)
{
    // Seconds per ball for bowler types 0 to 7. The last entry, 40, is also what type -1 gets
    // below.
    const int32_t seconds[] = {30, 37, 35, 35, 28, 25, 25, 40};
    // The pending seconds add up across balls. For example, after types 0 and 1 the total is 30 +
    // 37 = 67, and the clock's lost seconds must match this running sum.
    int32_t pending = 0;
    for (int32_t type = 0; type < 8; ++type) {
        match->mc_delivery.mi_bowlerType = type;
        const int32_t before = lineOf(0).mi_seconds;
        bowl(0, 0);
        pending += seconds[type];
        EXPECT_EQ(seconds[type], match->mi_ballSeconds) << type;
        EXPECT_EQ(seconds[type], lineOf(0).mi_seconds - before) << type;
        EXPECT_EQ(pending, match->mi_pendingSeconds) << type;
        EXPECT_EQ(pending, match->mc_clock.mi_lostSeconds) << type;
    }
    EXPECT_EQ(40, ballSecondsForType(-1));
}

TEST_F(ApplyResultTest, TheBatsmanWhoFacedSettles)
{
    CMatchPlayer& opener = match->mc_side1.mc_players[0];
    const int32_t bowler = match->mi_bowler;
    // Start values chosen to show each rule. 4.9 in the bowler's slot climbs 0.13 to 5.03. 9.95 in
    // slot 3 stops at 10.0. The untouched slot 0 gains 0.1.
    opener.mf_settled[bowler] = 4.9f;
    opener.mf_settled[3] = 9.95f;
    // The opponent values sit next to the settled values and must come through unchanged.
    for (int32_t k = 0; k < 11; ++k)
        opener.mi_opponentValue[k] = 40 + k;
    bowl(0, 1);  // he faced, then the strike changed
    for (int32_t k = 0; k < 11; ++k)
        EXPECT_EQ(40 + k, opener.mi_opponentValue[k]) << "the field after the settled values, " << k;
    EXPECT_NEAR(5.03f, opener.mf_settled[bowler], 1e-4f);
    EXPECT_NEAR(10.0f, opener.mf_settled[3], 1e-6f);
    EXPECT_NEAR(0.1f, opener.mf_settled[0], 1e-6f);
    // Only the batsman who faced settles; the partner's slot stays 0.
    EXPECT_EQ(0.0f, match->mc_side1.mc_players[1].mf_settled[bowler]);

    opener.mf_settled[bowler] = 5.0f;
    // The single of the previous ball gave the partner the strike, so this ball leaves the opener
    // alone.
    bowl(0, 1);  // the partner faced
    EXPECT_EQ(5.0f, opener.mf_settled[bowler]);
    bowl(0, 0);  // the opener again, from 5 the smaller step
    // From exactly 5.0 the step is smaller: 0.11 rather than the 0.13 seen from 4.9.
    EXPECT_NEAR(5.11f, opener.mf_settled[bowler], 1e-4f);
}

TEST_F(ApplyResultTest, TheBallRecordDescribesTheBall)
{
    CDeliveryState& d = match->mc_delivery;
    d.mi_length = 8003;
    d.mi_movement = 9004;
    d.mi_shotCode = kShotPull;
    d.mf_bowledChance = 0.25f;
    d.mf_lbwChance = 0.125f;
    d.mf_otherChanceA = 0.0625f;
    d.mf_mishitChance = 0.5f;
    d.mf_edgeChance = 0.03125f;
    d.mf_otherChanceB = 0.015625f;
    match->mi_fieldSetup = 1;
    match->mi_matchDay = 0;
    match->mi_session = 2;
    g_catcherPlayer = 17;
    g_groundFigures[kFigureBall].mf_x = 120.7f;
    g_groundFigures[kFigureBall].mf_y = 88.2f;
    bowl(0, 3);

    const CInningsSummary* ball = lastBallRecord();
    ASSERT_NE(nullptr, ball);
    const int32_t* f = ball->mi_fields;
    EXPECT_EQ(0, f[kSumOver]);
    EXPECT_EQ(1, f[kSumBallInOver]);
    EXPECT_EQ(21, f[kSumBowler]);       // bowling line 10 of the away side
    EXPECT_EQ(0, f[kSumBatsman]);
    EXPECT_EQ(3, f[kSumRuns]);
    EXPECT_EQ(0, f[7] + f[8] + f[9]);
    EXPECT_EQ(17, f[10]);               // the most recent catcher
    EXPECT_EQ(20, f[11]);               // the away side's keeper, slot 9
    EXPECT_EQ(1, f[kSumNonStriker]);
    EXPECT_EQ(kHome, f[13]);
    EXPECT_EQ(kAway, f[14]);
    float chances = 0.0f;
    // The chances are stored as a float's bits in an int field, so memcpy recovers them. Expected
    // value: 0.25 + 0.125 + 0.0625 + 0.5 + 0.03125 + 0.015625 = 0.984375.
    std::memcpy(&chances, &f[kSumChances], sizeof chances);
    EXPECT_FLOAT_EQ(0.984375f, chances);
    EXPECT_EQ(2, f[kSumSession]);
    EXPECT_EQ(0, f[kSumDay]);
    EXPECT_EQ(0, f[kSumInnings]);
    EXPECT_EQ(8003, f[kSumLength]);
    EXPECT_EQ(9004, f[kSumMovement]);
    EXPECT_EQ(kShotPull, f[kSumShot]);
    EXPECT_EQ(1, f[22]);
    // The ball figure's coordinates are cut to whole numbers: 120.7 becomes 120 and 88.2 becomes
    // 88.
    EXPECT_EQ(120, f[23]);              // no chase: where the ball figure is
    EXPECT_EQ(88, f[24]);
    EXPECT_EQ(-1, f[kSumBallRecord]);   // a match not watched keeps no view
}

// The innings keeps the conditions of its latest ball, each in its own
// field; a chased ball lands where the stroke took it, a boundary (four or
// six alike) where the ball figure ended.
TEST_F(ApplyResultTest, TheInningsConditionsAndWhereTheBallLanded)
{
    match->mc_conditions.mf_bounce = 0.75f;
    match->mc_conditions.mf_turn = 0.25f;
    match->mc_conditions.mi_weatherType = 3;
    bowl(0, 0);
    EXPECT_FLOAT_EQ(0.75f, current().mf_overBounce);
    EXPECT_FLOAT_EQ(0.25f, current().mf_overTurn);
    EXPECT_EQ(3, current().mi_overWeatherType);

    CDeliveryState& d = match->mc_delivery;
    g_ballLineX = 391.0f;
    g_ballLineY = 240.0f;
    d.mf_shotDirection = 60.0f;
    d.mf_shotPower = 50.0f;
    float strokeX = 0.0f;
    float strokeY = 0.0f;
    // The stroke's landing point is worked out the same way the ball record is expected to work it
    // out.
    movePointByAngle(g_ballLineX, g_ballLineY, d.mf_shotDirection, d.mf_shotPower, strokeX, strokeY);
    ASSERT_TRUE(isInsidePlayingArea(strokeX, strokeY));
    g_groundFigures[kFigureBall].mf_x = 30.5f;
    g_groundFigures[kFigureBall].mf_y = 400.5f;
    // The ball figure is set away from the landing point, so a record at the wrong place would
    // fail.
    ASSERT_NE(30, static_cast<int32_t>(strokeX));
    const struct {
        int32_t runs;
        bool atTheFigure;
    } cases[] = {{2, false}, {4, true}, {6, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.runs);
        // Set again before every ball so that each case is a chased ball.
        d.mb_chaseStarted = 1;
        bowl(0, c.runs);
        const int32_t* f = lastBallRecord()->mi_fields;
        EXPECT_EQ(c.atTheFigure ? 30 : static_cast<int32_t>(strokeX), f[23]);
        EXPECT_EQ(c.atTheFigure ? 400 : static_cast<int32_t>(strokeY), f[24]);
    }
}

TEST_F(ApplyResultTest, ABatsmanIsAnnouncedOncePerMilestone)
{
    CBattingRecord& opener = lineOf(0);
    // Twelve fours give 48 runs off 12 balls. The four bowled next reaches 52 and passes the next
    // milestone of 50.
    opener.mi_strokes[3] = 12;  // 48
    opener.mi_seconds = 3600;
    bowl(0, 4);                 // 52
    ASSERT_EQ(1, countEvents(3005));
    const CMatchEvent* e = lastEvent(3005);
    EXPECT_EQ(0, e->mi_values[0]);
    EXPECT_EQ(50, e->mi_values[1]);
    EXPECT_EQ(13, e->mi_values[2]);
    // Minutes are whole: the 3600 seconds already batted plus this ball's 37 come to 3637, and
    // 3637 / 60 is 60.
    EXPECT_EQ((3600 + 37) / 60, e->mi_values[3]);
    EXPECT_EQ(13, e->mi_values[4]);
    EXPECT_EQ(kHome, e->mi_values[6]);
    EXPECT_EQ(100, opener.mi_nextMilestone);
    const CInningsSummary& logged = current().mvo_summaries.back();
    EXPECT_EQ(2, logged.kind());
    EXPECT_EQ(kMilestoneEvent, logged.mi_fields[kSumEventCode]);
    EXPECT_EQ(50, logged.mi_fields[kSumRuns]);
    EXPECT_EQ(0, logged.mi_fields[kSumBatsman]);

    // Still at 52 with the mark now at 100, so no event follows.
    bowl(0, 0);                 // still 52: nothing new
    EXPECT_EQ(1, countEvents(3005));

    // Twelve more fours make 96. Three more take him past 100 to 103, and the event reports the
    // 100.
    opener.mi_strokes[3] += 12; // 100 on the way to 103
    bowl(0, 3);
    ASSERT_EQ(2, countEvents(3005));
    EXPECT_EQ(100, lastEvent(3005)->mi_values[1]);
    EXPECT_EQ(150, opener.mi_nextMilestone);
}

// In the watched match each batting milestone up to 400 brings the batsman's
// career line of its kind (50, 100, then the later multiples alike); 450 and
// 500 bring none. The line is read off the note slot the message dialog
// shows: the later multiples give the career summary with its fifties and
// hundreds, which neither the fifty's nor the hundred's line holds.
TEST_F(ApplyResultTest, BattingMilestonesBringTheCareerLineOfTheirKind)
{
    const struct {
        int32_t milestone;
        const char* says;   // nullptr: no line
    } cases[] = {
        {50, "has passed 50"},   {100, "100 in International T20s"}, {150, " runs, with "},
        {200, " runs, with "},   {250, " runs, with "},               {300, " runs, with "},
        {350, " runs, with "},   {400, " runs, with "},               {450, nullptr},
        {500, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.milestone);
        freshMatch();
        watch(false);
        match->mi_type = kMatchT20i;
        match->mi_setUpType = kMatchT20i;  // set up as a twenty-over international
        CBattingRecord& opener = lineOf(0);
        // Singles two short of the milestone, with the mark set to it, so the two bowled lands
        // exactly on the milestone.
        opener.mi_strokes[0] = c.milestone - 2;
        opener.mi_nextMilestone = c.milestone;
        // The notes and the text are cleared before each case, so a line left by an earlier
        // milestone cannot satisfy a later case.
        clearMilestoneNotes();
        g_battingMilestoneText[0] = '\0';
        bowl(0, 2);
        ASSERT_EQ(c.milestone, lastEvent(3005)->mi_values[1]);
        if (c.says == nullptr) {
            EXPECT_EQ(0, g_battingMilestonePending);
        } else {
            EXPECT_EQ(1, g_battingMilestonePending);
            EXPECT_NE(std::string(g_battingMilestoneText).find(c.says), std::string::npos) << g_battingMilestoneText;
        }
    }
    // The notes and text are cleared again so the milestone globals do not carry into later tests.
    clearMilestoneNotes();
    g_battingMilestoneText[0] = '\0';
}

TEST_F(ApplyResultTest, TheLastBattingMilestoneIsAnnouncedOnce)
{
    CBattingRecord& opener = lineOf(0);
    // 83 sixes make 498, and the two bowled reaches 500. Eight more sixes and another two reach
    // 550, where the mark stays at 550 and no second event is raised.
    opener.mi_strokes[5] = 83;  // 498
    opener.mi_nextMilestone = 500;
    bowl(0, 2);
    EXPECT_EQ(500, lastEvent(3005)->mi_values[1]);
    EXPECT_EQ(550, opener.mi_nextMilestone);
    opener.mi_strokes[5] += 8;  // 548 + 2 = 550
    bowl(0, 2);
    EXPECT_EQ(550, opener.mi_nextMilestone);
    bowl(0, 0);                 // at 550 the mark no longer moves
    EXPECT_EQ(1, countEvents(3005));
}

TEST_F(ApplyResultTest, APartnershipIsAnnouncedAtEachFiftyOnce)
{
    // 30 + 18 runs in 20 + 15 balls. The two bowled makes 50 runs in 36 balls, with the striker,
    // index 0, on 32.
    CPartnership& p = current().mc_partnerships[0];
    p.mi_runsA = 30;
    p.mi_runsB = 18;
    p.mi_ballsA = 20;
    p.mi_ballsB = 15;
    lineOf(0).mi_strokes[0] = 30;
    lineOf(1).mi_strokes[0] = 18;
    bowl(0, 2);                 // 50
    ASSERT_EQ(1, countEvents(3007));
    const CMatchEvent* e = lastEvent(3007);
    EXPECT_EQ(1, e->mi_values[0]);  // the first wicket's partnership
    EXPECT_EQ(50, e->mi_values[1]);
    EXPECT_EQ(36, e->mi_values[2]);
    EXPECT_EQ(0, e->mi_values[3]);
    EXPECT_EQ(32, e->mi_values[4]);
    EXPECT_EQ(1, e->mi_values[5]);
    EXPECT_EQ(18, e->mi_values[6]);
    EXPECT_EQ(0, e->mi_values[7]);
    EXPECT_EQ(50, p.mi_lastMilestone);
    EXPECT_STREQ("1st Wicket: 50 runs in 36 balls (Bat0 32, Bat1 18, Extras 0)", e->getText());

    // The 50 flag has been set, so reaching 56 raises nothing.
    bowl(0, 6);                 // 56: only the 50 flag is set
    EXPECT_EQ(1, countEvents(3007));
    // Only the partnership's runs are raised: 56 + 40 = 96, and the four bowled makes 100.
    p.mi_runsA += 40;
    bowl(0, 4);                 // 100
    ASSERT_EQ(2, countEvents(3007));
    EXPECT_EQ(100, lastEvent(3007)->mi_values[1]);
    EXPECT_EQ(100, p.mi_lastMilestone);
}

TEST_F(ApplyResultTest, AMilestoneInTheUsersWatchedMatchHaltsPlay)
{
    watch(true);
    lineOf(0).mi_strokes[3] = 12;
    lineOf(0).mi_seconds = 600;
    // Twelve fours plus this four make 50 off 13 balls. 600 + 37 seconds make 10 minutes, as the
    // announced text says.
    bowl(0, 4);
    EXPECT_EQ(kStateHalted, match->mi_playState);
    // The milestone stretches the ball's end frame from 300 to 425.
    EXPECT_EQ(300 + 125, match->mc_delivery.mi_endFrame);
    EXPECT_TRUE(hasText("...and that's 50 for Bat0! coming off 13 balls in 10 mins"));
    EXPECT_EQ(1, g_matchViewEvents.mb_message);
    bool cue = false;
    for (const CViewEvent& event : g_matchViewEvents.mvo_events) {
        if (event.mi_kind == kViewEventText && std::string(event.ms_text).find("50 for") != std::string::npos) {
            EXPECT_EQ(300 - 15, event.mi_fromFrame);
            EXPECT_EQ(300 + 200, event.mi_toFrame);
            EXPECT_EQ(kTextNotOut, event.mi_style);
        }
        // Cue 160 spans the ten frames up to the ball's end frame, 300.
        if (event.mi_kind == 160) {
            cue = true;
            EXPECT_EQ(290, event.mi_fromFrame);
            EXPECT_EQ(300, event.mi_toFrame);
        }
    }
    EXPECT_TRUE(cue);
}

TEST_F(ApplyResultTest, AComputerMatchIsNeverHalted)
{
    watch(false);
    lineOf(0).mi_strokes[3] = 12;
    bowl(0, 4);
    EXPECT_EQ(kStatePlay, match->mi_playState);
    EXPECT_EQ(300 + 125, match->mc_delivery.mi_endFrame);
    // The ball is kept but not queued for the user's animation.
    EXPECT_EQ(1u, match->mvo_ballRecords.size());
    EXPECT_TRUE(g_ballAnimationQueue.empty());
}

TEST_F(ApplyResultTest, AMatchNotWatchedRecordsNoTextEvents)
{
    // Cleared first, so a 1 afterwards could only come from this ball.
    g_matchViewEvents.mb_message = 0;
    CPartnership& p = current().mc_partnerships[0];
    p.mi_runsA = 48;
    lineOf(0).mi_strokes[0] = 48;
    bowl(0, 2);                 // a partnership and a batting milestone
    // A run-out in the unwatched match must not set the run-out flag or add any view event either.
    bowl(kOutcomeStrikerRunOut, 0);
    EXPECT_EQ(1, countEvents(3005));
    EXPECT_EQ(1, countEvents(3007));
    EXPECT_EQ(0, countTexts());
    EXPECT_TRUE(g_matchViewEvents.mvo_events.empty());
    EXPECT_EQ(0, g_matchViewEvents.mb_message);
    EXPECT_EQ(0, g_matchViewEvents.mb_runOut);
    EXPECT_TRUE(match->mvo_ballRecords.empty());
    EXPECT_EQ(kStatePlay, match->mi_playState);
    // With nothing announced, the end frame stays at 300 rather than the 425 a watched milestone
    // gives.
    EXPECT_EQ(300, match->mc_delivery.mi_endFrame);
}

TEST_F(ApplyResultTest, TheWatchedBallIsKeptAndQueued)
{
    watch(true);
    // Sides kind 2 is what makes the side flags come out 0 and 1 in the kept view record.
    match->mi_sidesKind = 2;
    bowl(0, 1);
    ASSERT_EQ(1u, match->mvo_ballRecords.size());
    // The hand-set event 221 and replay frame 180 are what the kept view's event 403 from frame
    // 180 is checked against.
    g_matchViewEvents.mvo_events.clear();
    addMatchViewEvent(221, -1, -1, -1, -1, 20, 400, 0);
    g_matchViewEvents.mi_replayFrame = 180;
    bowl(kOutcomeStrikerRunOut, 1);  // out going for a second run: the one run completed is not scored

    ASSERT_EQ(2u, match->mvo_ballRecords.size());
    // A later watched ball marks the earlier kept record as superseded and does not remove it.
    EXPECT_EQ(1, match->mvo_ballRecords[0].mb_superseded);
    const CMatchViewRecord& view = match->mvo_ballRecords[1];
    EXPECT_EQ(0, view.mb_superseded);
    EXPECT_EQ(kOutcomeStrikerRunOut, view.mi_outcome);
    EXPECT_EQ(301, view.mi_kind);
    EXPECT_EQ(1, view.mb_runOut);
    EXPECT_EQ(1, view.mi_striker);      // the partner had the strike after the single
    EXPECT_EQ(21, view.mi_bowler);
    EXPECT_EQ(2, view.mi_ballInOver);
    EXPECT_EQ(1, view.mi_total);
    EXPECT_EQ(1, view.mi_wickets);
    EXPECT_EQ(kHome, view.mi_battingTeam);
    EXPECT_EQ(kAway, view.mi_bowlingTeam);
    EXPECT_EQ(0, view.mi_runs);
    EXPECT_EQ(1, view.mi_bowlerRuns);
    EXPECT_EQ(0, view.mi_bowlerWickets);
    EXPECT_EQ(0, view.mb_side1Flag);    // mixed sides, team 1 batting
    EXPECT_EQ(1, view.mb_side2Flag);
    EXPECT_EQ(77, view.mi_competition);
    EXPECT_EQ(2, view.mi_format);
    EXPECT_EQ(-1, view.mi_cursor);
    EXPECT_EQ(300, view.mi_lastFrame);  // raised to the end of the ball
    bool cue = false;
    for (const CViewEvent& event : view.mvo_events)
        cue = cue || (event.mi_kind == 403 && event.mi_fromFrame == 180);
    EXPECT_TRUE(cue);
    // The summary record names the view it will have.
    EXPECT_EQ(1, lastBallRecord()->mi_fields[kSumBallRecord]);
    ASSERT_EQ(1u, g_ballAnimationQueue.size());
    EXPECT_EQ(1, g_ballAnimationQueue.front().mi_ballRecord);
    EXPECT_EQ(match->mi_id, g_ballAnimationQueue.front().mi_matchId);
}

TEST_F(ApplyResultTest, TheChaseNoteAndTheEndOfTheMatch)
{
    watch(false);
    CInnings& first = match->mc_innings[0];
    // The first innings made 150 in 120 balls, so the chase target is 151.
    first.mi_legalBalls = 120;
    first.mc_batting[0].mi_strokes[0] = 150;
    startInnings(1);
    CInnings& chase = current();
    chase.mi_target = 151;
    chase.mi_legalBalls = 90;
    // With 120 scored and 91 legal balls bowled after this dot, 151 − 120 = 31 runs are needed
    // from 120 − 91 = 29 balls.
    chase.mc_batting[0].mi_strokes[5] = 20;  // 120: 31 needed from 29 balls after this one
    // The mark is pushed to 550 so that no batting milestone comes into the chase note.
    chase.mc_batting[0].mi_nextMilestone = 550;
    bowl(0, 0);
    const CMatchViewRecord& note = match->mvo_ballRecords.back();
    EXPECT_EQ(401, note.mi_note);
    EXPECT_EQ(31, note.mi_noteValue1);
    EXPECT_EQ(29, note.mi_noteValue2);
    EXPECT_EQ(0, note.mb_message);

    // Five more sixes make 150, and the single bowled reaches the target of 151.
    chase.mc_batting[0].mi_strokes[5] += 5;  // 150: the winning runs follow
    bowl(0, 1);
    const CMatchViewRecord& won = match->mvo_ballRecords.back();
    EXPECT_EQ(1, won.mb_message);
    EXPECT_EQ(kStatePlay, match->mi_pendingResult[4]);
    EXPECT_EQ(kStatePlay, match->mi_state);  // only evaluated here
}

TEST_F(ApplyResultTest, APartnershipNearAFiftyIsAlwaysNoted)
{
    // A fixed seed makes the near-fifty cases that are only sometimes noted repeatable.
    seedRandom(11);
    watch(false);
    struct Case {
        int32_t runs;
        bool always;
    };
    const Case cases[] = {{45, false}, {46, true}, {50, true}, {51, false}, {396, true}, {400, true}, {446, false}};
    for (const Case& c : cases) {
        int noted = 0;
        for (int k = 0; k < 40; ++k) {
            CPartnership& p = current().mc_partnerships[0];
            p.mi_runsA = c.runs;
            p.mi_runsB = 0;
            p.mi_ballsA = 30;
            p.mi_ballsB = 12;
            // The milestone flags are cleared and the last milestone is set to 750, so no
            // partnership milestone at 50 or 400 takes the place of the note.
            for (uint8_t& flag : p.mb_milestones)
                flag = 0;
            p.mi_lastMilestone = 750;
            bowl(0, 0);
            const CMatchViewRecord& view = match->mvo_ballRecords.back();
            if (view.mi_note != 402)
                continue;
            ++noted;
            // The partnership's runs and the balls of both its batsmen.
            EXPECT_EQ(c.runs, view.mi_noteValue1) << c.runs;
            // The 30 + 12 balls already faced plus the dot just bowled make 43.
            EXPECT_EQ(43, view.mi_noteValue2) << c.runs;
        }
        if (c.always)
            EXPECT_EQ(40, noted) << c.runs;
        else
            EXPECT_LT(noted, 40) << c.runs;
    }
}

TEST_F(ApplyResultTest, AnIllegalBowlerTouchesNoLine)
{
    match->mi_bowler = 11;
    startLogCapture();
    bowl(0, 4);
    stopLogCapture();
    EXPECT_TRUE(logContains("illegal bowler 11"));
    EXPECT_EQ(0, current().getTotal());
    EXPECT_EQ(0, balls(lineOf(0)));
    EXPECT_NE(nullptr, lastBallRecord());
}

TEST_F(ApplyResultTest, RunsBeyondSixAreCreditedAsSix)
{
    startLogCapture();
    // Seven completed runs are logged and credited as a single six: the total becomes 6 and one
    // six is counted.
    bowl(0, 7);
    stopLogCapture();
    EXPECT_TRUE(logContains("7 runs completed"));
    EXPECT_EQ(6, current().getTotal());
    EXPECT_EQ(1, lineOf(0).mi_strokes[5]);
    expectConsistent("seven");
}

TEST_F(ApplyResultTest, FiguresWalkToTheCatcherOrOff)
{
    for (int i = 0; i < kGroundFigureCount; ++i) {
        g_groundFigures[i].mf_x = 390.0f;
        g_groundFigures[i].mf_y = 200.0f + 4.0f * i;
        g_groundFigures[i].mi_state = kFigureStanding;
    }
    // Figure 12 is moved beyond the distance at which it still walks, so it stays standing.
    g_groundFigures[12].mf_y = 500.0f;   // more than 250 steps from the catcher
    startFigureWalk(kWalkToFigure, 7);
    EXPECT_EQ(kFigureStanding, g_groundFigures[7].mi_state);
    EXPECT_EQ(kFigureStanding, g_groundFigures[2].mi_state);
    EXPECT_EQ(kFigureStanding, g_groundFigures[14].mi_state);
    EXPECT_EQ(kFigureStanding, g_groundFigures[12].mi_state);
    const CGroundFigure& walker = g_groundFigures[3];
    EXPECT_EQ(kFigureWalking, walker.mi_state);
    EXPECT_EQ(390.0f, walker.mf_targetX);
    EXPECT_EQ(228.0f, walker.mf_targetY);
    EXPECT_EQ(212.0f, walker.mf_startY);
    EXPECT_EQ(0, walker.mi_step);
    // A walk of 16 at 0.2 a step, plus 2, gives about 82 steps.
    EXPECT_NEAR(2 + 16 / 0.2f, walker.mi_stepCount, 1);

    // Walking off from (390, 204) heads for (100, 200), about 290 away, which gives about 1452
    // steps.
    startFigureWalk(kWalkOff, 1);
    EXPECT_EQ(kFigureWalking, g_groundFigures[1].mi_state);
    EXPECT_EQ(100.0f, g_groundFigures[1].mf_targetX);
    EXPECT_EQ(200.0f, g_groundFigures[1].mf_targetY);
    EXPECT_NEAR(290.0f / 0.2f + 2, g_groundFigures[1].mi_stepCount, 2);

    g_groundFigures[2].mi_state = kFigureStanding;
    // Walk kind 3 and a walk-off of figure 16 leave the reset figure 2 standing.
    startFigureWalk(3, 2);
    startFigureWalk(kWalkOff, 16);
    EXPECT_EQ(kFigureStanding, g_groundFigures[2].mi_state);
}

}  // namespace
