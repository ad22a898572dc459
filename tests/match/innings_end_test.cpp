/*
 * Tests how a match ends an innings and decides a result: limited-overs chases, multi-day innings
 * and match results, the follow-on, declarations and the bonus-point checks behind them. Each case
 * rebuilds the match with the fixture's resetMatch and startInnings, shapes innings totals,
 * wickets and balls with setInnings, and then drives the match. afterBall(false) only fills
 * mi_pendingResult, while afterBall(true) or evaluateInningsEnd(true) commits the state, winner,
 * loser, result code and margin. The declaration sweeps seed the random generator and replay the
 * same draws through a local model of the rules, so each threshold is checked on both sides. The
 * global competition list is emptied for every test and put back afterwards.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "competitions/competition.h"
#include "match/innings_fixture.h"
#include "platform/random.h"

namespace {

// Adds only the saving and restoring of db_competitions to the shared innings fixture, so
// competitions added by one test never reach another.
class InningsEndTest : public InningsFixture {
protected:
    // The base fixture is set up first, then the global competitions are moved aside.
    void SetUp() override
    {
        InningsFixture::SetUp();
        m_savedCompetitions = std::move(db_competitions);
        // A moved-from vector is valid but unspecified, so it is cleared to be sure each test
        // starts with no competitions.
        db_competitions.clear();
    }

    // Undoes SetUp in reverse order: competitions come back before the base fixture tears down.
    void TearDown() override
    {
        db_competitions = std::move(m_savedCompetitions);
        InningsFixture::TearDown();
    }

    // Innings slot k as it stands: its total (all singles of line 2, so the
    // openers keep their own runs), its wickets and its legal balls.
    void setInnings(int32_t k, int32_t total, int32_t wickets, int32_t legalBalls)
    {
        // Only the four inputs are set; nothing else in the innings slot is touched.
        CInnings& innings = match->mc_innings[k];
        // Every line is reset to did-not-bat with no singles first, so a slot reused across cases
        // carries nothing from the last one.
        for (int32_t line = 0; line < 11; ++line) {
            innings.mc_batting[line].mi_strokes[0] = 0;
            innings.mc_batting[line].mi_dismissal = kHowOutDidNotBat;
        }
        innings.mc_batting[2].mi_strokes[0] = total;
        // Lines 3.. are the ones out, so the openers stay in.
        for (int32_t w = 0; w < wickets; ++w)
            innings.mc_batting[w < 8 ? 3 + w : w - 8].mi_dismissal = kHowOutBowled;
        innings.mi_legalBalls = legalBalls;
        // The innings is flagged as started, as the result and declaration checks read it as one
        // in progress.
        innings.mb_started = 1;
    }

    // Appends a competition with just an id and a points system; the match finds it through
    // mi_competition.
    void addCompetition(int32_t id, int32_t pointsSystem)
    {
        CCompetition competition;
        competition.mi_id = id;
        competition.mi_pointsSystem = pointsSystem;
        db_competitions.push_back(competition);
    }

    // The pending result is read as winner [0], loser [1], result code [2], margin [3] and state
    // [4], the layout every check below relies on.
    int32_t pendingState() const { return match->mi_pendingResult[4]; }

    // The away side bats in slots 0 and 2, the home side in 1 and 3.
    void awayBatsFirst()
    {
        // For each of the four innings, the batting and fielding team ids are swapped, and so are
        // the player numbers on each batting and bowling line.
        for (CInnings& innings : match->mc_innings) {
            std::swap(innings.mi_battingTeam, innings.mi_fieldingTeam);
            for (int32_t k = 0; k < 11; ++k)
                std::swap(innings.mc_batting[k].mi_player, innings.mc_bowling[k].mi_player);
        }
    }

private:
    std::vector<CCompetition> m_savedCompetitions;
};

// One expected outcome. State 600 is play going on, 602 is an innings over and 603 is a match
// decided. Winner and loser are team ids, 0 or -1 when there is none.
struct Result {
    // Codes seen here: 1 the side batting second or last wins, 2 the other side wins, 3 a tie, 5
    // an innings win, 7 and 8 are 1 and 2 under Duckworth-Lewis.
    int32_t state;
    int32_t winner;
    int32_t loser;
    int32_t code;
    // Wickets left or runs short when a side wins outright, 0 for a tie, and a negative value
    // naming the tie-break on level scores: -25 balls, -50 wickets, -75 first-innings totals, -100
    // balls across innings, -125 a coin toss.
    int32_t margin;
};

constexpr int32_t H = InningsFixture::kHome;
constexpr int32_t A = InningsFixture::kAway;
// Preset on the match so the evaluate-only call can be seen to leave the committed margin alone.
constexpr int32_t kUnchanged = 99;   // the margin the match held before

// ---------------------------------------------------------------------------
// Limited overs

struct ChaseCase {
    // Shown by SCOPED_TRACE, so a failure names its case.
    const char* name;
    // The first innings: total, wickets and legal balls.
    int32_t firstTotal, firstWickets, firstBalls;
    // The chase: its target, then total, wickets and legal balls.
    int32_t target, total, wickets, balls;
    // dl sets mb_dlApplied, which only moves codes 1 and 2 to 7 and 8. required sets
    // mb_resultRequired, which breaks level scores instead of calling a tie.
    bool dl, required;
    Result expected;
};

// Worked cases: 120 chasing 151 after all 120 balls loses by 150 - 120 = 30 runs. 150 level with
// the first side all out in 120 balls and the chase all out in 110 makes the chase the winner with
// margin -25, as fewer balls decide it.
TEST_F(InningsEndTest, LimitedOversChaseResults)
{
    // The home side batted first; the away side chases in slot 1.
    const ChaseCase cases[] = {
        {"target reached", 150, 6, 120, 151, 151, 4, 100, false, false, {603, A, H, 1, 6}},
        {"target reached under D/L", 150, 6, 120, 151, 151, 4, 100, true, false, {603, A, H, 7, 6}},
        {"target reached off the last ball", 150, 6, 120, 151, 154, 9, 120, false, false, {603, A, H, 1, 1}},
        {"all out short", 150, 6, 120, 151, 149, 10, 110, false, false, {603, H, A, 2, 1}},
        {"overs used up short", 150, 6, 120, 151, 120, 5, 120, false, false, {603, H, A, 2, 30}},
        {"short under D/L", 150, 6, 120, 151, 120, 5, 120, true, false, {603, H, A, 8, 30}},
        {"tie", 150, 6, 120, 151, 150, 10, 110, false, false, {603, 0, 0, 3, 0}},
        {"tie under D/L stays a tie", 150, 6, 120, 151, 150, 7, 120, true, false, {603, 0, 0, 3, 0}},
        {"level, chase faster", 150, 10, 120, 151, 150, 10, 110, false, true, {603, A, H, 1, -25}},
        {"level, chase faster under D/L", 150, 10, 120, 151, 150, 10, 110, true, true, {603, A, H, 7, -25}},
        {"level, first innings faster", 150, 10, 100, 151, 150, 5, 120, false, true, {603, H, A, 2, -25}},
        {"level, first innings faster under D/L", 150, 10, 100, 151, 150, 5, 120, true, true, {603, H, A, 8, -25}},
        {"level, chase fewer wickets", 150, 6, 120, 151, 150, 4, 120, false, true, {603, A, H, 1, -50}},
        {"level, first innings fewer wickets", 150, 3, 120, 151, 150, 7, 120, false, true, {603, H, A, 2, -50}},
        {"chase in progress", 150, 6, 120, 151, 100, 3, 60, false, false, {600, 0, 0, 0, kUnchanged}},
        {"chase in progress after 119 balls", 150, 6, 120, 151, 140, 9, 119, false, false, {600, 0, 0, 0, kUnchanged}},
    };
    for (const ChaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a freshly built match, so state committed by the last case cannot
        // leak in.
        resetMatch();
        CMatch& m = *match;
        setInnings(0, c.firstTotal, c.firstWickets, c.firstBalls);
        startInnings(1);
        setInnings(1, c.total, c.wickets, c.balls);
        m.mc_innings[1].mi_target = c.target;
        m.mb_dlApplied = c.dl;
        m.mb_resultRequired = c.required;
        // Both the committed margin and the pending margin begin at the sentinel, so a case that
        // does not end shows kUnchanged in both.
        m.mi_margin = kUnchanged;
        m.mi_pendingResult[3] = kUnchanged;
        // The pending state starts as play; afterBall(false) must leave 600 there when the innings
        // goes on.
        m.mi_pendingResult[4] = 600;
        // 600 means the ball ended nothing, and then afterBall(false) must return false.
        const bool ends = c.expected.state != 600;

        // Evaluate only: the pending copy alone.
        EXPECT_EQ(m.afterBall(false), ends);
        // Evaluation must not move the committed state, result or margin; only the pending copy
        // below changes.
        EXPECT_EQ(m.mi_state, 600);
        EXPECT_EQ(m.mi_result, 0);
        EXPECT_EQ(m.mi_margin, kUnchanged);
        EXPECT_EQ(pendingState(), c.expected.state);
        EXPECT_EQ(m.mi_pendingResult[0], c.expected.winner);
        EXPECT_EQ(m.mi_pendingResult[1], c.expected.loser);
        EXPECT_EQ(m.mi_pendingResult[2], c.expected.code);
        EXPECT_EQ(m.mi_pendingResult[3], c.expected.margin);

        // The pending state is put back to play so the committing call starts from the same point
        // the evaluation did.
        m.mi_pendingResult[4] = 600;
        m.afterBall(true);
        EXPECT_EQ(m.mi_state, c.expected.state);
        EXPECT_EQ(m.mi_winner, c.expected.winner);
        EXPECT_EQ(m.mi_loser, c.expected.loser);
        EXPECT_EQ(m.mi_result, c.expected.code);
        EXPECT_EQ(m.mi_margin, c.expected.margin);
    }
}

// Level scores with equal balls and wickets and a result required go to a random draw: 0 gives the
// side batting second the win with code 1, anything else the first side with code 2, and the
// margin is -125 either way.
TEST_F(InningsEndTest, LimitedOversLevelScoresWithEverythingEqualGoToTheCoinToss)
{
    // Collects the committed winners over twenty seeds; both sides must turn up, so the draw is
    // not fixed to one side.
    std::set<int32_t> winners;
    for (unsigned int seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        resetMatch();
        CMatch& m = *match;
        setInnings(0, 150, 6, 120);
        startInnings(1);
        setInnings(1, 150, 6, 120);
        m.mc_innings[1].mi_target = 151;
        m.mb_resultRequired = 1;

        // The two draws are previewed and the seed is reset, so the match consumes the same
        // numbers. Evaluation uses the first draw and the commit the second, which is why they may
        // name different winners.
        seedRandom(seed);
        const int32_t evaluateDraw = randomDraw(2);
        const int32_t commitDraw = randomDraw(2);
        seedRandom(seed);
        EXPECT_TRUE(m.afterBall(false));
        EXPECT_EQ(m.mi_pendingResult[0], evaluateDraw == 0 ? A : H);
        EXPECT_EQ(m.mi_pendingResult[3], -125);
        m.afterBall(true);
        EXPECT_EQ(m.mi_state, 603);
        EXPECT_EQ(m.mi_winner, commitDraw == 0 ? A : H);
        EXPECT_EQ(m.mi_loser, commitDraw == 0 ? H : A);
        EXPECT_EQ(m.mi_result, commitDraw == 0 ? 1 : 2);
        EXPECT_EQ(m.mi_margin, -125);
        winners.insert(m.mi_winner);
    }
    EXPECT_EQ(winners.size(), 2u);
}

// The result names the sides by the innings they batted, not by home and
// away: each case is played with the home side batting first and again with
// the away side batting first.
TEST_F(InningsEndTest, TheWinnerIsTheSideThatBattedWhicheverSideThatWas)
{
    // kFirst is the side batting in slot 0 and kSecond the side batting in slot 1, whichever of
    // home and away that is.
    enum Side { kFirst, kSecond };
    struct Case {
        const char* name;
        int32_t type;
        int32_t slot;                 // the innings in play
        // Per innings slot 0 to 3; only slots up to the one in play are written.
        int32_t totals[4], wickets[4], balls[4];
        int32_t target;
        bool required;
        Side winner;
        int32_t code;
    };
    const Case cases[] = {
        {"twenty overs, target reached", kMatchT20i, 1, {150, 151, 0, 0}, {6, 4, 0, 0}, {120, 100, 0, 0}, 151, false,
         kSecond, 1},
        {"twenty overs, all out short", kMatchT20i, 1, {150, 140, 0, 0}, {6, 10, 0, 0}, {120, 100, 0, 0}, 151, false,
         kFirst, 2},
        {"twenty overs, level, chase faster", kMatchT20i, 1, {150, 150, 0, 0}, {10, 10, 0, 0}, {120, 110, 0, 0}, 151,
         true, kSecond, 1},
        {"twenty overs, level, first innings fewer wickets", kMatchT20i, 1, {150, 150, 0, 0}, {3, 7, 0, 0},
         {120, 120, 0, 0}, 151, true, kFirst, 2},
        {"four days, an innings win for the side batting second", kMatchFirstClass, 2, {200, 500, 250, 0},
         {10, 10, 10, 0}, {1, 1, 1, 0}, 0, false, kSecond, 5},
        {"four days, the last innings all out short", kMatchFirstClass, 3, {300, 250, 250, 200}, {10, 10, 10, 10},
         {1, 1, 1, 1}, 0, false, kFirst, 2},
        {"four days, level, the bigger first innings", kMatchFirstClass, 3, {300, 250, 250, 300}, {10, 10, 10, 10},
         {1, 1, 1, 1}, 0, true, kFirst, 2},
        {"four days, the last innings chase won", kMatchFirstClass, 3, {300, 250, 250, 301}, {10, 10, 10, 8},
         {1, 1, 1, 1}, 0, false, kSecond, 1},
    };
    // Each case runs twice, with home batting first and then away, so a result read by home or
    // away instead of batting order fails in one of the two runs.
    for (bool awayFirst : {false, true}) {
        const int32_t first = awayFirst ? A : H;
        const int32_t second = awayFirst ? H : A;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (awayFirst ? ", away side first" : ", home side first"));
            resetMatch();
            CMatch& m = *match;
            m.mi_type = c.type;
            m.mi_length = c.type == kMatchFirstClass ? 4 : 20;
            if (awayFirst)
                awayBatsFirst();
            startInnings(c.slot);
            // Innings are shaped after startInnings so its own set-up of the slot cannot overwrite
            // them.
            for (int32_t k = 0; k <= c.slot; ++k)
                setInnings(k, c.totals[k], c.wickets[k], c.balls[k]);
            // Only slot 1 carries a target; the multi-day cases leave it at 0.
            m.mc_innings[1].mi_target = c.target;
            m.mb_resultRequired = c.required;
            // Commits directly without afterBall, so only the result rules are under test here.
            m.evaluateInningsEnd(true);
            EXPECT_EQ(603, m.mi_state);
            EXPECT_EQ(c.winner == kFirst ? first : second, m.mi_winner);
            EXPECT_EQ(c.winner == kFirst ? second : first, m.mi_loser);
            EXPECT_EQ(c.code, m.mi_result);
        }
    }
}

// A limited-overs first innings ends at ten wickets or at 120 legal balls; nine down after 119 or
// three down after none goes on.
TEST_F(InningsEndTest, LimitedOversFirstInningsEndsOnWicketsOrOvers)
{
    struct Case {
        int32_t wickets, balls, state;
    };
    const Case cases[] = {{10, 80, 602}, {4, 120, 602}, {9, 119, 600}, {3, 0, 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wickets << " down after " << c.balls);
        resetMatch();
        CMatch& m = *match;
        setInnings(0, 140, c.wickets, c.balls);
        m.mi_pendingResult[4] = 600;
        EXPECT_EQ(m.afterBall(false), c.state == 602);
        EXPECT_EQ(m.mi_state, 600);
        m.evaluateInningsEnd(true);   // the committed state, before the innings change
        EXPECT_EQ(m.mi_state, c.state);
        // No closure is recorded for a limited-overs innings, even when it is all out.
        EXPECT_EQ(m.mc_innings[0].mi_closure, 0);
        EXPECT_EQ(m.mi_result, 0);
    }
}

// A chase that uses its 120 balls short files its last over once, on the commit only. The total is
// 150 singles plus 14 from opener A's two fours and a six, 164, so it loses by 180 - 164 = 16.
TEST_F(InningsEndTest, LastOverOfAChaseThatFallsShortIsFiledOnce)
{
    CMatch& m = *match;
    setInnings(0, 180, 5, 120);
    startInnings(1);
    setInnings(1, 150, 6, 120);
    CInnings& chase = m.mc_innings[1];
    chase.mi_target = 181;
    // Nine runs in the last over, read back as the snapshot's over runs.
    chase.mi_overRuns = 9;
    chase.mc_batting[0].mi_strokes[3] = 2;   // opener A: two fours, a six, a dot
    chase.mc_batting[0].mi_strokes[5] = 1;
    chase.mc_batting[0].mi_dots = 1;
    // Twenty-four balls appear in the snapshot as four overs.
    chase.mc_bowling[10].mi_balls = 24;
    chase.mc_bowling[10].mi_runs = 33;
    chase.mc_bowling[10].mi_wickets = 2;

    EXPECT_TRUE(m.afterBall(false));
    // The evaluating call must not file the over, or committing would file it a second time.
    EXPECT_TRUE(chase.mvo_summaries.empty());
    m.afterBall(true);
    ASSERT_EQ(chase.mvo_summaries.size(), 1u);
    EXPECT_EQ(m.mi_state, 603);
    EXPECT_EQ(m.mi_margin, 16);

    // The snapshot is a flat int array read through named offsets.
    const int32_t* f = chase.mvo_summaries[0].mi_fields;
    EXPECT_EQ(f[kSumKind], 3);
    // 19 after 120 legal balls, with total and wickets taken as the innings stands at its end.
    EXPECT_EQ(f[kSnapOver], 19);
    EXPECT_EQ(f[kSnapTotal], 164);
    EXPECT_EQ(f[kSnapWickets], 6);
    EXPECT_EQ(f[kSnapOverRuns], 9);
    EXPECT_EQ(f[kSnapBatsmanA], playerAt(0));
    EXPECT_EQ(f[kSnapBatsmanB], playerAt(1));
    EXPECT_EQ(f[kSnapRunsA], 14);
    // Four balls faced: two fours, a six and a dot.
    EXPECT_EQ(f[kSnapBallsA], 4);
    EXPECT_EQ(f[kSnapFoursA], 2);
    EXPECT_EQ(f[kSnapSixesA], 1);
    EXPECT_EQ(f[kSnapBowler], chase.mc_bowling[10].mi_player);
    EXPECT_EQ(f[kSnapBowlerOvers], 4);
    EXPECT_EQ(f[kSnapBowlerRuns], 33);
    EXPECT_EQ(f[kSnapBowlerWickets], 2);
    EXPECT_EQ(f[kSnapBattingTeam], A);
    EXPECT_EQ(f[kSnapFieldingTeam], H);

    // All out inside the overs: the end-of-over step is not skipped, no
    // snapshot here.
    resetMatch();
    setInnings(0, 180, 5, 120);
    startInnings(1);
    setInnings(1, 150, 10, 100);
    match->mc_innings[1].mi_target = 181;
    match->afterBall(true);
    EXPECT_EQ(match->mi_state, 603);
    EXPECT_TRUE(match->mc_innings[1].mvo_summaries.empty());
}

// ---------------------------------------------------------------------------
// Multi-day

struct MultiDayCase {
    const char* name;
    // The innings slot in play; totals, wickets and balls are set for all four slots.
    int32_t slot;
    // Sets mi_followOn to 401, which reorders the innings so that slot 3 comes before slot 2.
    bool followOn;
    bool required;
    int32_t totals[4];
    int32_t wickets[4];
    int32_t balls[4];
    Result expected;
};

// Worked cases: home 200 and 250 against away's 500 is an innings defeat by 50, code 5. After the
// follow-on, home's 400 and 101 against away's 200 and 300 wins the chase with 10 - 3 = 7 wickets
// left. Away's 250 and 301 against home's 550 wins by 2 wickets.
TEST_F(InningsEndTest, MultiDayInningsAndMatchResults)
{
    // Slots 0 and 2 are the home side's innings, 1 and 3 the away side's.
    const MultiDayCase cases[] = {
        {"first innings all out", 0, false, false, {300, 0, 0, 0}, {10, 0, 0, 0}, {500, 0, 0, 0}, {602, 0, 0, 0, 0}},
        {"first innings going on", 0, false, false, {300, 0, 0, 0}, {9, 0, 0, 0}, {500, 0, 0, 0}, {600, 0, 0, 0, 0}},
        {"second innings all out", 1, false, false, {300, 280, 0, 0}, {10, 10, 0, 0}, {500, 500, 0, 0}, {602, 0, 0, 0, 0}},
        {"third innings all out, still behind: an innings", 2, false, false, {200, 500, 250, 0}, {10, 10, 10, 0}, {1, 1, 1, 0},
         {603, A, H, 5, 50}},
        {"third innings all out ahead", 2, false, false, {300, 350, 200, 0}, {10, 10, 10, 0}, {1, 1, 1, 0}, {602, 0, 0, 0, 0}},
        {"following on, all out behind: an innings", 3, true, false, {500, 200, 0, 250}, {10, 10, 0, 10}, {1, 1, 0, 1},
         {603, H, A, 5, 50}},
        {"following on, all out ahead", 3, true, false, {400, 200, 0, 300}, {10, 10, 0, 10}, {1, 1, 0, 1}, {602, 0, 0, 0, 0}},
        {"after the follow-on, last innings all out short", 2, true, false, {400, 200, 50, 300}, {10, 10, 10, 10}, {1, 1, 1, 1},
         {603, A, H, 2, 50}},
        {"after the follow-on, last innings all out level", 2, true, false, {400, 200, 100, 300}, {10, 10, 10, 10}, {1, 1, 1, 1},
         {603, -1, -1, 3, 0}},
        {"after the follow-on, the chase is won", 2, true, false, {400, 200, 101, 300}, {10, 10, 3, 10}, {1, 1, 1, 1},
         {603, H, A, 1, 7}},
        {"last innings all out short", 3, false, false, {300, 250, 250, 200}, {10, 10, 10, 10}, {1, 1, 1, 1}, {603, H, A, 2, 100}},
        {"last innings all out level", 3, false, false, {300, 250, 250, 300}, {10, 10, 10, 10}, {1, 1, 1, 1}, {603, -1, -1, 3, 0}},
        {"level, decided by the first innings total", 3, false, true, {300, 250, 250, 300}, {10, 10, 10, 10}, {1, 1, 1, 1},
         {603, H, A, 2, -75}},
        {"level, the side batting last had the bigger first innings", 3, false, true, {250, 300, 300, 250}, {10, 10, 10, 10},
         {1, 1, 1, 1}, {603, A, H, 1, -75}},
        {"level, equal first innings, first side faster", 3, false, true, {300, 300, 250, 250}, {10, 10, 10, 10},
         {480, 600, 1, 1}, {603, H, A, 2, -100}},
        {"level, equal first innings, second side not slower", 3, false, true, {300, 300, 250, 250}, {10, 10, 10, 10},
         {600, 600, 1, 1}, {603, A, H, 1, -100}},
        {"last innings chase won", 3, false, false, {300, 250, 250, 301}, {10, 10, 10, 8}, {1, 1, 1, 1}, {603, A, H, 1, 2}},
        {"last innings going on", 3, false, false, {300, 250, 250, 200}, {10, 10, 10, 8}, {1, 1, 1, 1}, {600, 0, 0, 0, 0}},
    };
    for (const MultiDayCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetMatch();
        CMatch& m = *match;
        m.mi_type = kMatchFirstClass;
        m.mi_length = 4;
        m.mb_resultRequired = c.required;
        m.mi_followOn = c.followOn ? 401 : 0;
        // The slot in play is started before all four innings are shaped, so startInnings cannot
        // clear the totals just set.
        startInnings(c.slot);
        for (int32_t k = 0; k < 4; ++k)
            setInnings(k, c.totals[k], c.wickets[k], c.balls[k]);
        // As in the chase test, the pending state starts as play.
        m.mi_pendingResult[4] = 600;
        const bool ends = c.expected.state != 600;

        EXPECT_EQ(m.afterBall(false), ends);
        EXPECT_EQ(m.mi_state, 600);
        // Evaluating alone records no closure for the innings in play.
        EXPECT_EQ(m.mc_innings[c.slot].mi_closure, 0);
        EXPECT_EQ(pendingState(), c.expected.state);
        // Winner, code and margin are only checked in the pending copy when the match ends.
        if (c.expected.state == 603) {
            EXPECT_EQ(m.mi_pendingResult[0], c.expected.winner);
            EXPECT_EQ(m.mi_pendingResult[2], c.expected.code);
            EXPECT_EQ(m.mi_pendingResult[3], c.expected.margin);
        }

        m.evaluateInningsEnd(true);   // the committed state, before the innings change
        EXPECT_EQ(m.mi_state, c.expected.state);
        EXPECT_EQ(m.mi_winner, c.expected.winner);
        EXPECT_EQ(m.mi_loser, c.expected.loser);
        EXPECT_EQ(m.mi_result, c.expected.code);
        EXPECT_EQ(m.mi_margin, c.expected.margin);
        // On commit, an all-out innings gets closure 403 and one still going keeps 0.
        EXPECT_EQ(m.mc_innings[c.slot].mi_closure, c.wickets[c.slot] >= 10 ? 403 : 0);
    }
}

// The first innings makes 400. The trailing side follows on only when it is more than
// mi_followOnMargin behind: 200 behind a margin of 150 does, exactly 150 does not, and against 200
// a deficit of 201 does while 190 does not.
TEST_F(InningsEndTest, FollowOn)
{
    struct Case {
        const char* name;
        int32_t type;
        int32_t margin;
        int32_t secondTotal;
        bool userLeading;
        bool userTrailing;
        // With a computer side leading, 401 is set at once. A user's leading side gets
        // mb_followOnDecision instead, and a user's trailing side gets 401 with
        // mb_followOnEnforced raised.
        int32_t followOn;
        bool decision;
        bool enforcedFlag;
    };
    const Case cases[] = {
        {"computer sides enforce", kMatchFirstClass, 150, 200, false, false, 401, false, false},
        {"a user's leading side is asked", kMatchFirstClass, 150, 200, true, false, 0, true, false},
        {"a user's trailing side is told", kMatchFirstClass, 150, 200, false, true, 401, false, true},
        {"exactly the margin behind", kMatchFirstClass, 150, 250, false, false, 0, false, false},
        {"a Test needs 200", kMatchTest, 200, 210, false, false, 0, false, false},
        {"a Test follow-on", kMatchTest, 200, 199, false, false, 401, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetMatch();
        CMatch& m = *match;
        m.mi_type = c.type;
        m.mi_length = c.type == kMatchTest ? 5 : 4;
        m.mi_followOnMargin = c.margin;
        m.mb_userSide1 = c.userLeading;
        m.mb_userSide2 = c.userTrailing;
        setInnings(0, 400, 10, 600);
        startInnings(1);
        setInnings(1, c.secondTotal, 10, 400);

        // Evaluating alone must not touch any of the three follow-on fields.
        m.afterBall(false);
        EXPECT_EQ(m.mi_followOn, 0);
        EXPECT_EQ(m.mb_followOnDecision, 0);
        EXPECT_EQ(m.mb_followOnEnforced, 0);

        m.evaluateInningsEnd(true);   // the committed state, before the innings change
        EXPECT_EQ(m.mi_state, 602);
        EXPECT_EQ(m.mi_followOn, c.followOn);
        EXPECT_EQ(m.mb_followOnDecision, c.decision);
        EXPECT_EQ(m.mb_followOnEnforced, c.enforcedFlag);
    }
}

// The follow-on question goes to the user's side when it leads and the
// order to it when it trails, whether it is the home or the away side and
// whichever batted first.
TEST_F(InningsEndTest, TheFollowOnReachesTheUsersSideWhereverItBats)
{
    // The leading side is whichever batted first, so which side is asked depends both on who
    // batted first and on which side the user runs.
    struct Case {
        bool awayFirst;
        bool userHome;     // else the user runs the away side
        bool asked;        // else told to follow on
    };
    const Case cases[] = {
        {false, true, true}, {false, false, false}, {true, false, true}, {true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.awayFirst ? "away side first" : "home side first") << ", user runs "
                                        << (c.userHome ? "home" : "away"));
        resetMatch();
        CMatch& m = *match;
        m.mi_type = kMatchFirstClass;
        m.mi_length = 4;
        m.mi_followOnMargin = 150;
        if (c.awayFirst)
            awayBatsFirst();
        m.mb_userSide1 = c.userHome ? 1 : 0;
        m.mb_userSide2 = c.userHome ? 0 : 1;
        setInnings(0, 400, 10, 600);
        startInnings(1);
        setInnings(1, 200, 10, 400);
        m.evaluateInningsEnd(true);
        EXPECT_EQ(602, m.mi_state);
        EXPECT_EQ(c.asked ? 0 : 401, m.mi_followOn);
        EXPECT_EQ(c.asked ? 1 : 0, m.mb_followOnDecision);
        EXPECT_EQ(c.asked ? 0 : 1, m.mb_followOnEnforced);
    }
}

// ---------------------------------------------------------------------------
// Declarations

// The first two innings' declaration rules over every day, length, session
// and overs-left band that changes them, and every total from well below to
// well above each threshold. Each threshold is base + rand() % n drawn in the
// order the rules are listed; the expectation draws the same numbers from the
// same seed, so every total just at and just past a drawn threshold is met.
class DeclarationRule {
public:
    // Seeds the generator the match code draws from, so above() replays the match's own draws in
    // order.
    explicit DeclarationRule(unsigned seed) { seedRandom(seed); }
    // One draw per call, strictly above base plus the draw. Calls placed after && in the models
    // below draw only when the conditions before them hold, which matches the match code's
    // consumption only while the model keeps the same order and guards.
    bool above(int32_t value, int32_t base, int32_t n) { return value > base + randomDraw(n); }
};

// Match day d counts from 0, so day 0 never declares and no draw is made. From d of 2, one draw
// decides: 455 plus at most 49, so 505 always declares.
bool firstInningsDeclares(unsigned seed, int32_t d, int32_t length, int32_t s, int32_t left, int32_t t0)
{
    DeclarationRule r(seed);
    if (d == 0)
        return false;
    bool wish = false;
    // On d of 1 the 752 draw is always made first, then the length, session and overs-left rules
    // each draw only when they apply.
    if (d == 1) {
        wish = r.above(t0, 752, 40);
        if (length <= 3 && s >= 1 && r.above(t0, 350, 25))
            wish = true;
        if (length > 3 && s >= 2) {
            if (length == 4 && left > 5 && r.above(t0, 520, 80))
                wish = true;
            if (length >= 5) {
                if (r.above(t0, 650, 20))
                    wish = true;
                if (left > 5 && left < 15 && r.above(t0, 530, 150))
                    wish = true;
                if (r.above(t0, 650, 20))
                    wish = true;
            }
        }
    }
    // With d of 1 the first test is false, so no 455 draw is made on that day.
    return (d >= 2 && r.above(t0, 455, 50)) || wish;
}

// A side behind (a negative lead) returns before any draw. On days 0 and 1, a first innings under
// 150 adds a draw against 380 before the 700 draw. Later days set thresholds on the lead, and day
// 3 and beyond are mostly decided without a draw.
bool secondInningsDeclares(unsigned seed, int32_t d, int32_t length, int32_t s, int32_t left, int32_t t0, int32_t t1)
{
    DeclarationRule r(seed);
    const int32_t lead = t1 - t0;
    if (lead < 0)
        return false;
    bool wish = false;
    if (d < 2) {
        wish = t0 < 150 && r.above(t1, 380, 100);
        return r.above(t1, 700, 50) || wish;
    }
    // A three-day match on day 2 declares on a lead above 100 plus the draw after the first
    // session, and with more than 20 overs left in the last session a lead above 75 plus its own
    // draw also suffices.
    if (d == 2 && length == 3) {
        wish = s > 0 && r.above(lead, 100, 30);
        if (s == 2 && left > 20)
            return r.above(lead, 75, 30) || wish;
        return wish;
    }
    if (d == 2 && length == 4)
        return r.above(lead, 230, 100);
    if (d == 2) {
        wish = lead > 150 && t1 > 600;
        if (lead > 100 && r.above(t1, 600, 80))
            wish = true;
        return r.above(t1, 700, 50) || wish;
    }
    // The 650 draw is made even when wish is already true, keeping the consumption fixed.
    wish = (lead > 50 && t1 > 650) || lead > 100;
    return r.above(t1, 650, 10) || wish;
}

// Sweeps seed, match day, length, session and overs left (5 and 6, 14 and 15 straddle the band
// edges) over every total from 340 to 800, covering each threshold from 350 up to 752 plus 39.
TEST_F(InningsEndTest, FirstInningsDeclarationThresholds)
{
    int32_t declared = 0;
    for (unsigned seed : {3u, 17u, 40u}) {
        for (int32_t d = 0; d <= 2; ++d) {
            for (int32_t length : {3, 4, 5}) {
                for (int32_t s = 0; s <= 2; ++s) {
                    for (int32_t left : {5, 6, 14, 15}) {
                        resetMatch();
                        CMatch& m = *match;
                        m.mi_type = kMatchFirstClass;
                        m.mi_matchDay = d;
                        m.mi_length = length;
                        m.mi_session = s;
                        m.mi_oversLeftToday = left;
                        for (int32_t t0 = 340; t0 <= 800; ++t0) {
                            setInnings(0, t0, 3, 600);
                            m.mc_innings[0].mi_closure = 0;
                            m.mi_state = kStatePlay;
                            // Reseeded before every call, so each total sees the same draws the
                            // model replays.
                            seedRandom(seed);
                            m.applyDeclarationRules();
                            const bool expected = firstInningsDeclares(seed, d, length, s, left, t0);
                            declared += expected;
                            // Closure 402 marks a declaration and must match the model for each
                            // combination.
                            ASSERT_EQ(m.mc_innings[0].mi_closure == 402, expected)
                                << "seed " << seed << " day " << d << " length " << length << " session " << s
                                << " overs left " << left << " total " << t0;
                            ASSERT_EQ(m.mi_state, expected ? 602 : 600);
                        }
                    }
                }
            }
        }
    }
    // Guards against a sweep that passes only because nothing ever declares.
    EXPECT_GT(declared, 0);
}

TEST_F(InningsEndTest, SecondInningsDeclarationThresholds)
{
    int32_t declared = 0;
    for (unsigned seed : {3u, 17u}) {
        for (int32_t d = 0; d <= 3; ++d) {
            for (int32_t length : {3, 4, 5}) {
                for (int32_t s = 0; s <= 2; ++s) {
                    for (int32_t left : {20, 21}) {
                        // Only day 2 of a three-day match in the last session reads the overs
                        // left, so 21 is tried only there.
                        if ((s != 2 || d != 2 || length != 3) && left == 21)
                            continue;   // the overs left matter only there
                        resetMatch();
                        CMatch& m = *match;
                        m.mi_type = kMatchFirstClass;
                        m.mi_matchDay = d;
                        m.mi_length = length;
                        m.mi_session = s;
                        m.mi_oversLeftToday = left;
                        // A first innings all out is in place before the second starts; its total
                        // is set for each t0 below.
                        setInnings(0, 0, 10, 600);
                        startInnings(1);
                        // 149 and 150 straddle the under-150 rule on the first two days; 500 tests
                        // large first innings.
                        for (int32_t t0 : {149, 150, 500}) {
                            setInnings(0, t0, 10, 600);
                            // Starting one below t0 covers a lead of -1, which must never declare.
                            for (int32_t t1 = t0 - 1; t1 <= 800; ++t1) {
                                setInnings(1, t1, 3, 600);
                                m.mc_innings[1].mi_closure = 0;
                                m.mi_state = kStatePlay;
                                seedRandom(seed);
                                m.applyDeclarationRules();
                                const bool expected = secondInningsDeclares(seed, d, length, s, left, t0, t1);
                                declared += expected;
                                ASSERT_EQ(m.mc_innings[1].mi_closure == 402, expected)
                                    << "seed " << seed << " day " << d << " length " << length << " session "
                                    << s << " overs left " << left << " totals " << t0 << ", " << t1;
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(declared, 0);
}

// The lead is 400 on the last day of four, so a declaration is due. It is held off when a not-out
// opener stands on 90, 99, 195, 290 or 299, and goes ahead on 89, 100, 189, 250 or 300.
TEST_F(InningsEndTest, NoDeclarationWithABatsmanNearHisHundred)
{
    struct Case {
        int32_t runs;
        bool declares;
    };
    const Case cases[] = {{89, true}, {90, false}, {99, false}, {100, true}, {189, true},
                          {195, false}, {250, true}, {290, false}, {299, false}, {300, true}};
    for (const Case& c : cases) {
        for (int32_t batsman = 0; batsman < 2; ++batsman) {
            SCOPED_TRACE(testing::Message() << c.runs << " by batsman " << batsman);
            resetMatch();
            CMatch& m = *match;
            m.mi_type = kMatchFirstClass;
            m.mi_length = 4;
            m.mi_matchDay = 3;
            seedRandom(5);
            setInnings(0, 300, 10, 600);
            startInnings(1);
            // A lead of 400 late in the match: a computer side declares.
            setInnings(1, 700 - c.runs, 2, 600);
            m.mc_innings[1].mc_batting[batsman].mi_strokes[0] = c.runs;
            m.applyDeclarationRules();   // the declaration alone, before the innings change
            EXPECT_EQ(m.mc_innings[1].mi_closure, c.declares ? 402 : 0);
            EXPECT_EQ(m.mi_state, c.declares ? 602 : 600);
            // With no user side in the match, no flag is raised.
            EXPECT_EQ(m.mb_declared, 0);
        }
    }
}

// When the user's side fields, a computer declaration raises mb_declared.
TEST_F(InningsEndTest, DeclarationRaisesTheFlagOnlyInAUsersMatch)
{
    CMatch& m = *match;
    m.mi_type = kMatchFirstClass;
    m.mi_length = 4;
    m.mi_matchDay = 3;
    m.mb_userSide1 = 1;   // the user's side fields
    setInnings(0, 300, 10, 600);
    startInnings(1);
    setInnings(1, 800, 2, 900);
    m.afterBall(true);
    EXPECT_EQ(m.mc_innings[1].mi_closure, 402);
    EXPECT_EQ(m.mi_state, 602);
    EXPECT_EQ(m.mb_declared, 1);

    // The user's own batting side never declares by these rules.
    resetMatch();
    match->mi_type = kMatchFirstClass;
    match->mi_length = 4;
    match->mi_matchDay = 3;
    match->mb_userSide2 = 1;
    setInnings(0, 300, 10, 600);
    startInnings(1);
    setInnings(1, 800, 2, 900);
    match->afterBall(true);
    EXPECT_EQ(match->mc_innings[1].mi_closure, 0);
    EXPECT_EQ(match->mi_state, 600);
}

// Day 0 never declares even at 900. From day index 2 the single draw is 455 plus at most 49, so
// 505 declares.
TEST_F(InningsEndTest, FirstAndLastInningsDeclarations)
{
    CMatch& m = *match;
    m.mi_type = kMatchFirstClass;
    m.mi_length = 4;
    // The first day: never, whatever the total.
    setInnings(0, 900, 3, 900);
    m.afterBall(true);
    EXPECT_EQ(m.mc_innings[0].mi_closure, 0);
    // From the third day 505 is always enough.
    m.mi_matchDay = 2;
    setInnings(0, 505, 3, 900);
    m.afterBall(true);
    EXPECT_EQ(m.mc_innings[0].mi_closure, 402);

    // The last innings never declares.
    resetMatch();
    match->mi_type = kMatchFirstClass;
    match->mi_length = 4;
    match->mi_matchDay = 3;
    setInnings(0, 100, 10, 300);
    setInnings(1, 300, 10, 300);
    setInnings(2, 900, 10, 900);
    startInnings(3);
    // A last innings with 900 on the board behind it still does not declare.
    setInnings(3, 600, 2, 900);   // 100 short of the target, 800 on the side's two innings
    match->afterBall(true);
    EXPECT_EQ(match->mc_innings[3].mi_closure, 0);
    EXPECT_EQ(match->mi_state, 600);
}

// On day 0 of four a second innings needs only a total above 700 plus at most 49, so 760 always
// clears it, but a negative lead (760 against 761 or 900) never declares; a lead of 0 does.
TEST_F(InningsEndTest, SecondInningsBehindNeverDeclares)
{
    struct Case {
        int32_t first, second;
        bool declares;
    };
    // Day 1 of four: 750 or more always declares, but only with a lead.
    const Case cases[] = {{300, 760, true}, {900, 760, false}, {760, 760, true}, {761, 760, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " against " << c.second);
        resetMatch();
        CMatch& m = *match;
        m.mi_type = kMatchFirstClass;
        m.mi_length = 4;
        m.mi_matchDay = 0;
        setInnings(0, c.first, 10, 900);
        startInnings(1);
        setInnings(1, c.second, 2, 900);
        m.applyDeclarationRules();
        EXPECT_EQ(m.mc_innings[1].mi_closure, c.declares ? 402 : 0);
    }
}

// With points system 1 the competition counts as bonus-point, and a total on 395 or 398 is held
// back while 399 declares. Systems 0 and 5 declare at 395.
TEST_F(InningsEndTest, NoDeclarationJustShortOfABonusPoint)
{
    struct Case {
        int32_t pointsSystem;
        int32_t total;
        bool declares;
    };
    // Day 2 of a three-day match after lunch: a first innings of 375 or more
    // is always enough.
    const Case cases[] = {{0, 395, true}, {1, 395, false}, {1, 398, false}, {1, 399, true}, {5, 395, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "points system " << c.pointsSystem << ", " << c.total);
        resetMatch();
        // Cleared per case, so the lookup of 77 finds only this case's competition.
        db_competitions.clear();
        addCompetition(77, c.pointsSystem);
        CMatch& m = *match;
        m.mi_type = kMatchFirstClass;
        m.mi_competition = 77;
        m.mi_length = 3;
        m.mi_matchDay = 1;
        // Session 1 of a three-day match brings in the 350 rule on top of the 752 draw.
        m.mi_session = 1;
        setInnings(0, c.total, 4, 600);
        m.afterBall(true);
        EXPECT_EQ(m.mc_innings[0].mi_closure, c.declares ? 402 : 0);
    }
}

// With R overs left, the third-innings lead must pass 4R up to 130, 5R at 50, 6R at 20 and 11R at
// 5, never less than 180. Beyond those cases, such as R of 110 or 200, it must pass 500.
TEST_F(InningsEndTest, ThirdInningsLeadNeededFollowsTheOversLeft)
{
    struct Case {
        int32_t length, day, oversLeft;
        int32_t needed;   // the lead must pass this
    };
    // 90 overs in a day; R = (length - day - 1) x 90 + overs left today.
    const Case cases[] = {
        {4, 2, 30, 480},    // R 120: 4R
        {4, 3, 50, 250},    // R 50: 5R
        {4, 3, 110, 500},   // R 110: the 500 of no band
        {4, 2, 40, 520},    // R 130: 4R
        {4, 3, 20, 180},    // R 20: 6R = 120, raised to 180
        {4, 3, 5, 180},     // R 5: 11R = 55, raised to 180
        {5, 2, 20, 500},    // R 200
    };
    for (const Case& c : cases) {
        for (int32_t extra = 0; extra <= 1; ++extra) {
            SCOPED_TRACE(testing::Message() << "length " << c.length << " day " << c.day << " overs left "
                                            << c.oversLeft << " lead " << c.needed + extra);
            resetMatch();
            CMatch& m = *match;
            m.mi_type = kMatchFirstClass;
            m.mi_length = c.length;
            m.mi_matchDay = c.day;
            m.mi_oversLeftToday = c.oversLeft;
            // 90 overs a day is what R's formula uses: length 4, day 2, 30 left gives (4 - 2 - 1)
            // x 90 + 30 = 120.
            m.mc_playingConditions.mi_oversInDay = 90;
            setInnings(0, 300, 10, 600);
            setInnings(1, 300, 10, 600);
            startInnings(2);
            // Both first innings are 300, so the lead equals the third-innings total.
            setInnings(2, c.needed + extra, 3, 600);   // lead = T2 - T1 + T0
            m.afterBall(true);
            // The exact threshold must not declare and one run more must.
            EXPECT_EQ(m.mc_innings[2].mi_closure, extra ? 402 : 0);
        }
    }

    // Before the third day a lead below 500 is never enough.
    resetMatch();
    CMatch& m = *match;
    m.mi_type = kMatchFirstClass;
    m.mi_length = 3;
    m.mi_matchDay = 1;
    m.mc_playingConditions.mi_oversInDay = 90;
    setInnings(0, 300, 10, 600);
    setInnings(1, 300, 10, 600);
    startInnings(2);
    setInnings(2, 499, 3, 600);
    m.afterBall(true);
    EXPECT_EQ(m.mc_innings[2].mi_closure, 0);
    setInnings(2, 501, 3, 600);
    m.afterBall(true);
    EXPECT_EQ(m.mc_innings[2].mi_closure, 402);

    // A side that followed on bats its second innings in slot 3, and its
    // lead counts both its innings: T1 + T3 - T0. With 50 overs left on the
    // last day the lead must pass 250.
    for (int32_t extra = 0; extra <= 1; ++extra) {
        SCOPED_TRACE(testing::Message() << "following on, lead " << 250 + extra);
        resetMatch();
        CMatch& f = *match;
        f.mi_type = kMatchFirstClass;
        f.mi_length = 4;
        f.mi_matchDay = 3;
        f.mi_oversLeftToday = 50;
        f.mc_playingConditions.mi_oversInDay = 90;
        f.mi_followOn = 401;
        setInnings(0, 500, 10, 600);
        setInnings(1, 200, 10, 400);
        startInnings(3);
        setInnings(3, 550 + extra, 3, 600);
        f.afterBall(true);
        EXPECT_EQ(f.mc_innings[3].mi_closure, extra ? 402 : 0);
    }
}

// Points system 1 counts as bonus-point and system 5 does not. An unknown competition id reads the
// first competition's system.
TEST_F(InningsEndTest, BonusPointTests)
{
    CMatch& m = *match;
    m.mi_competition = 40;
    // No competition at all: no bonus points, and no lookup of a missing one.
    EXPECT_FALSE(m.isBonusPointCompetition());
    EXPECT_FALSE(m.isNearBonusPoint());

    addCompetition(12, 1);
    addCompetition(40, 5);
    EXPECT_FALSE(m.isBonusPointCompetition());
    m.mi_competition = 12;
    EXPECT_TRUE(m.isBonusPointCompetition());
    m.mi_competition = 999;   // unknown: the first competition's system
    EXPECT_TRUE(m.isBonusPointCompetition());

    struct Case {
        int32_t slot, total, balls;
        bool near;
    };
    // Nearness comes only in the first two innings: 190 to 198 is near and 189 and 199 are not,
    // 240 and 348 are near in slot 1, and 398 is near after 785 balls while 395 after 786 is not.
    const Case cases[] = {{0, 189, 600, false}, {0, 190, 600, true},  {0, 198, 600, true},  {0, 199, 600, false},
                          {1, 240, 600, true},  {1, 348, 600, true},  {0, 398, 785, true},  {0, 399, 600, false},
                          {0, 395, 786, false}, {2, 395, 600, false}, {3, 195, 100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " total " << c.total << " balls " << c.balls);
        // No reset between cases: mi_competition stays 999, so every case runs under the first
        // competition's points system 1.
        setInnings(c.slot, c.total, 2, c.balls);
        m.mi_curInnings = c.slot;
        EXPECT_EQ(m.isNearBonusPoint(), c.near);
    }
}

} // namespace
