// The striker's side of a ball: aggression bonus, intent, leave and stroke,
// the stroke corrections and overrides, the dismissal chances, the draws at
// the bat and whole balls through CMatch::simulateShot.

#include <gtest/gtest.h>

#include <iterator>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "../innings_fixture.h"
#include "data/places.h"
#include "data/tables.h"
#include "match/delivery/delivery_state.h"
#include "match/delivery/geometry.h"
#include "match/delivery/match_view.h"
#include "match/delivery/shot.h"
#include "match/match.h"
#include "platform/log.h"
#include "platform/random.h"
#include "match/match_day_globals.h"

namespace {

// A seed whose first draws satisfy the predicate (which makes them through
// randomDraw), left seeded for the code under test.
unsigned int seedWhere(const std::function<bool()>& predicate)
{
    // Seeds are tried in rising order, so the smallest seed whose first draws satisfy the
    // predicate wins. The predicate itself consumes those draws, which is why a found seed is set
    // again before returning: the code under test then meets the same draws from the start.
    for (unsigned int seed = 1; seed < 200000; ++seed) {
        seedRandom(seed);
        if (predicate()) {
            seedRandom(seed);
            return seed;
        }
    }
    // When no seed below 200000 fits, the test is marked failed but goes on, with the generator
    // left at the last seed tried and its draws already taken.
    ADD_FAILURE() << "no seed found";
    return 0;
}

// The fixture adds the pieces the shot step reads on top of the innings fixture. It installs its
// own single field set-up as the current global list, gives every player the same middling skills,
// and sets a fixed good-length straight delivery. Each test then changes only the values it
// studies, and TearDown puts the shared globals back.
class ShotTest : public InningsFixture {
protected:
    void SetUp() override
    {
        InningsFixture::SetUp();
        // The global list pointer is saved here and restored in TearDown, because the fixture's
        // vector replaces it only while the test runs.
        m_savedSetups = g_curFieldSetups;
        m_setups.assign(1, CFieldSetup());
        // Every slot starts at 0, the same state setField({}) leaves, so the tests that want an
        // empty field see one by default.
        std::fill(std::begin(m_setups[0].mi_positions), std::end(m_setups[0].mi_positions), 0);
        g_curFieldSetups = &m_setups;

        // Equal front-foot, back-foot, offside and onside skills of 60 make every stroke skill 60
        // (StrokeSkillAndTheUnsettlingOfABigScore relies on this). Aggression is 50 and batting
        // hand 0, which the mirroring test treats as right-handed.
        for (CPlayer& p : db_players) {
            p.mi_frontFoot = 60;
            p.mi_backFoot = 60;
            p.mi_offside = 60;
            p.mi_onside = 60;
            p.mi_aggression = 50;
            p.mi_battingHand = 0;
            // The surname carries the player's id, so each player gets a distinct name and a
            // commentary line that names the striker can be told from one naming his partner.
            std::snprintf(p.ms_surname, sizeof p.ms_surname, "Batter%d", p.mi_id);
        }
        CMatch& m = *match;
        // Index 0 selects the single entry of m_setups, so setField changes the field the match
        // uses.
        m.mi_fieldSetup = 0;
        m.mc_conditions.mf_bounce = 5.0f;
        // Settled 5 and energy 90 are the baseline most chance tests measure against;
        // StrikerEnergyScalesTheDismissalChances treats energy 90 as fresh.
        setStriker(50.0f, 5.0f, 90.0f);
        CDeliveryState& d = m.mc_delivery;
        // The delivery defaults: bowler type 2, quality 60, a good-length straight ball arriving
        // at frame 157. Tests that need another ball overwrite single fields of this state.
        d.mi_bowlerType = 2;
        d.mf_deliveryQuality = 60.0f;
        d.mi_length = kLengthGood;
        d.mi_movement = kMoveStraight;
        d.mi_arrivalFrame = 157;
        d.mf_pitchX = 390.0f;
        // The attack mode and the in-play and hit flags are globals, so they are cleared here and
        // again in TearDown to keep one test's ball from leaking into the next.
        g_attackMode = 0;
        g_skipBallInPlay = 0;
        g_ballHit = 0;
        g_ballLineX = 391.0f;
    }

    void TearDown() override
    {
        // view() may have pushed this match's pointer into the global match list. It is removed
        // before the innings fixture tears down, so the list never holds the address of a match
        // that no longer exists.
        db_matches.erase(std::remove(db_matches.begin(), db_matches.end(), match.get()), db_matches.end());
        g_curFieldSetups = m_savedSetups;
        g_attackMode = 0;
        g_skipBallInPlay = 0;
        g_ballHit = 0;
        // The wicket and appeal markers are set by viewed balls (BowledBall,
        // LbwAppealInTheViewedMatch), so they are cleared for the next test.
        g_matchViewEvents.mb_wicketMarker = 0;
        g_matchViewEvents.mb_appealMarker = 0;
        InningsFixture::TearDown();
    }

    // The striker's team-sheet values against the current bowler.
    void setStriker(float aggression, float settled, float energy)
    {
        // The striker's team-sheet entry is reached through the current innings' batting order,
        // and the values are stored per bowler. The current bowler must therefore be set before
        // this call, or the values land under another bowler's index.
        CMatch& m = *match;
        CMatchPlayer& entry = m.mc_side1.mc_players[current().mi_battingOrder[m.mi_striker]];
        entry.mf_opponentValue[m.mi_bowler] = aggression;
        entry.mf_settled[m.mi_bowler] = settled;
        entry.mf_stamina = energy;
    }

    // playerAt turns the striker's slot into a player id, which is then used as an index into
    // db_players.
    CPlayer& strikerPlayer() { return db_players[static_cast<size_t>(playerAt(match->mi_striker))]; }

    // All slots are cleared first, then the codes are written in order from slot 0, so a shorter
    // list fully replaces a longer one left by an earlier case.
    void setField(std::initializer_list<int32_t> codes)
    {
        std::fill(std::begin(m_setups[0].mi_positions), std::end(m_setups[0].mi_positions), 0);
        int k = 0;
        for (int32_t code : codes)
            m_setups[0].mi_positions[k++] = code;
    }

    void view()
    {
        // The match is appended to the global list, and the stepped-match index is pointed at it
        // before the viewed flag is set. Viewed balls add text events
        // (UnviewedBallAddsNoTextAndDrawsAsTheViewedOneDoes), and TearDown removes the pointer
        // again.
        db_matches.push_back(match.get());
        g_steppedMatch = static_cast<int>(db_matches.size() - 1);
        match->mb_viewed = 1;
    }

    // Legal balls so far this innings, the current ball counted.
    void setLegalBalls(int32_t balls) { current().mi_legalBalls = balls; }

    // Only text events are kept, as pointers into the global event vector. They stay valid until
    // that vector changes; resetBall clears it at the start of each play().
    std::vector<const CViewEvent*> texts()
    {
        std::vector<const CViewEvent*> out;
        for (const CViewEvent& e : g_matchViewEvents.mvo_events) {
            if (e.mi_kind == kViewEventText)
                out.push_back(&e);
        }
        return out;
    }

    // Returns the first text event whose text is exactly equal, or nullptr when none matches;
    // callers assert on the nullptr before using the result.
    const CViewEvent* findText(const char* text)
    {
        for (const CViewEvent* e : texts()) {
            if (e->ms_text == text)
                return e;
        }
        return nullptr;
    }

    // A one-element list whose entry is field set-up 0; setField rewrites its positions.
    std::vector<CFieldSetup> m_setups;

private:
    // The global list in place before SetUp, put back in TearDown.
    std::vector<CFieldSetup>* m_savedSetups = nullptr;
};

// ---------------------------------------------------------------------------
// Aggression bonus and intent

TEST(ShotIntentTest, AggressionBonusByPitchAndTwentyOverTotal)
{
    // Each row gives a pitch value, a match type and an innings total, with the bonus expected for
    // them.
    struct Case {
        float pitch;
        int32_t type;
        int32_t total;
        int32_t bonus;
    };
    // The pitch bands are pinned on both sides of their bounds, e.g. 9.0 gives 60 and 8.99 gives
    // 55, 4.0 gives 28 and 3.99 gives 20. Totals count only in twenty-over types: the Test at 500
    // and the ODI at 300 keep their pitch values. For a twenty-over type, pitch 4 gives 28, so a
    // total of 185 takes 10 off (18) and a total of 60 takes 5 off (23).
    const Case cases[] = {
        {9.0f, kMatchTest, 500, 60},  {8.99f, kMatchTest, 0, 55},  {8.0f, kMatchOdi, 300, 55},
        {7.0f, kMatchTest, 0, 44},    {6.0f, kMatchTest, 0, 37},   {5.0f, kMatchTest, 0, 33},
        {4.0f, kMatchTest, 0, 28},    {3.99f, kMatchTest, 0, 20},  {0.0f, kMatchOdi, 0, 20},
        // Twenty-over: totals above 50 and 100 take 5 and 10 off...
        {9.0f, kMatchT20i, 50, 60},   {9.0f, kMatchT20i, 51, 55},  {9.0f, kMatchT20i, 100, 55},
        {9.0f, kMatchT20i, 101, 50},  {4.0f, kMatchTwenty, 185, 18}, {4.0f, kMatchYouthTwenty, 60, 23},
        // ...and high totals replace the value.
        {9.0f, kMatchT20i, 186, 20},  {9.0f, kMatchT20i, 200, 20}, {9.0f, kMatchT20i, 201, 13},
        {9.0f, kMatchT20i, 220, 13},  {9.0f, kMatchT20i, 221, 4},  {9.0f, kMatchT20i, 240, 4},
        {2.0f, kMatchT20i, 241, 0},
    };
    // The failure message carries all three inputs, since several rows share a pitch or a total.
    for (const Case& c : cases) {
        EXPECT_EQ(shot::aggressionBonus(c.pitch, c.type, c.total), c.bonus)
            << "pitch " << c.pitch << " type " << c.type << " total " << c.total;
    }
}

// Each band is checked at its bound and one below: aggression 90 gets the top row and 89 the next,
// 20 and 19 differ likewise, and 10 and 9. Values below 10, even negative ones, all get the lowest
// row.
TEST(ShotIntentTest, AggressionBandsTakeTheHigherBandAtTheirBound)
{
    struct Case {
        int32_t aggression;
        float weights[5];
    };
    const Case cases[] = {
        {100, {0, 3, 20, 33, 40}}, {90, {0, 3, 20, 33, 40}}, {89, {2, 5, 24, 35, 20}},
        {80, {2, 5, 24, 35, 20}},  {70, {5, 10, 40, 30, 15}}, {60, {10, 20, 50, 30, 8}},
        {50, {13, 18, 65, 27, 5}}, {40, {20, 32, 65, 15, 3}}, {30, {20, 40, 44, 10, 3}},
        {20, {35, 60, 85, 15, 2}}, {19, {40, 70, 45, 3, 0}},  {10, {40, 70, 45, 3, 0}},
        {9, {60, 50, 12, 3, 0}},   {0, {60, 50, 12, 3, 0}},   {-5, {60, 50, 12, 3, 0}},
    };
    for (const Case& c : cases) {
        // intentWeightsFor returns a pointer to five weights, most defensive first. They are
        // compared exactly, since every listed weight is a whole number stored in a float.
        const float* w = shot::intentWeightsFor(c.aggression);
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(w[k], c.weights[k]) << "aggression " << c.aggression << " intent " << k;
    }
}

// An intent wins when its running sum is the first to exceed the draw out of 128. With the sums
// 13, 31, 96, 123 and 128, a draw of 12 is below 13 and gives the most defensive intent, while 13
// is not below 13 and moves to the defensive one.
TEST(ShotIntentTest, IntentIsTheFirstRunningSumAboveTheDraw)
{
    // Aggression 50: sums 13, 31, 96, 123, 128.
    struct Case {
        int32_t draw;
        int32_t intent;
    };
    const Case cases[] = {{0, kIntentMostDefensive},  {12, kIntentMostDefensive}, {13, kIntentDefensive},
                          {30, kIntentDefensive},     {31, kIntentBalanced},      {95, kIntentBalanced},
                          {96, kIntentAggressive},    {122, kIntentAggressive},   {123, kIntentMostAggressive},
                          {127, kIntentMostAggressive}};
    for (const Case& c : cases) {
        // The seed makes the first draw out of 128 equal to the case's draw, so drawIntent's own
        // first draw is that value.
        seedWhere([&] { return randomDraw(128) == c.draw; });
        EXPECT_EQ(shot::drawIntent(50), c.intent) << "draw " << c.draw;
        // drawIntent leaves its table in g_intentWeights: the five raw weights first (index 2 is
        // the balanced weight 65 at aggression 50), then the five running sums, index 9 holding
        // the total 128.
        EXPECT_EQ(g_intentWeights[2], 65.0f);
        EXPECT_EQ(g_intentWeights[5 + 4], 128.0f);
    }
}

// The stroke skill is a weighted mix of the four skills passed in. With front foot 80, back foot
// 40, offside 60 and onside 20, the leave weighs them 0.5, 0 (back foot), 0.1 and 0.4, giving 40 +
// 6 + 8 = 54. In the three one-day types only 60 per cent of the skill above 65 counts, e.g. the
// off drive's 66 becomes 65.6. The Test type and the twenty-over case keep the full value.
TEST(ShotIntentTest, StrokeSkillWeightsAndOneDayCap)
{
    struct Case {
        int32_t shot;
        int32_t type;
        float skill;
    };
    // Front foot 80, back foot 40, offside 60, onside 20.
    const Case cases[] = {
        {kShotLeave, kMatchT20i, 54.0f},          // 0.5 front, 0.1 off, 0.4 on
        {kShotForwardDefensive, kMatchT20i, 60.0f}, {kShotBackFootDefensive, kMatchT20i, 40.0f},
        {kShotCoverDrive, kMatchT20i, 70.0f},     {kShotOnDrive, kMatchT20i, 54.0f},
        {kShotOffDrive, kMatchT20i, 66.0f},       {kShotCut, kMatchT20i, 50.0f},
        {kShotPull, kMatchT20i, 30.0f},           {kShotSweep, kMatchT20i, 50.0f},
        {kShotCoverDrive, kMatchOdi, 68.0f},      // 65 + (70 - 65) x 0.6
        {kShotCoverDrive, kMatchYouthOneDay, 68.0f}, {kShotCoverDrive, kMatchTest, 70.0f},
        {kShotOffDrive, kMatchOneDay, 65.6f},
    };
    // A tolerance is used because the weighted sums and the one-day reduction are float
    // arithmetic.
    for (const Case& c : cases)
        EXPECT_NEAR(shot::strokeSkill(c.shot, 80, 40, 60, 20, c.type), c.skill, 1e-4) << c.shot << " " << c.type;
}

// ---------------------------------------------------------------------------
// Intent, leave and stroke on a match

TEST_F(ShotTest, TwoWicketsInTheOverHoldTheIntentAtBalancedUnlessAttacking)
{
    // readStrikerValues runs first with the innings total, so chooseIntent works from the
    // striker's values against this bowler, here a high aggression of 95. With two wickets already
    // in the over, no seed out of 200 may go above balanced, and the chosen intent is also written
    // as the shot code.
    CMatch& m = *match;
    setStriker(95.0f, 5.0f, 90.0f);
    shot::readStrikerValues(m, current().getTotal());
    current().mi_overWickets = 2;
    for (unsigned int seed = 1; seed <= 200; ++seed) {
        seedRandom(seed);
        shot::chooseIntent(m);
        EXPECT_LE(m.mc_delivery.mi_intent, kIntentBalanced);
        EXPECT_EQ(m.mc_delivery.mi_shotCode, m.mc_delivery.mi_intent);
    }
    // With attack mode 1 the same 200 seeds must give at least one aggressive intent, showing that
    // the attack mode lifts the two-wicket cap.
    g_attackMode = 1;
    bool aggressive = false;
    for (unsigned int seed = 1; seed <= 200; ++seed) {
        seedRandom(seed);
        shot::chooseIntent(m);
        aggressive = aggressive || m.mc_delivery.mi_intent > kIntentBalanced;
    }
    EXPECT_TRUE(aggressive);
}

// The fixture's match type, a twenty-over one here, leaves only on the top draw of 99 out of 100,
// and not at all once 96 legal balls are done. A low aggression skill of 20 and the most defensive
// intent are set so the draw is the only deciding factor.
TEST_F(ShotTest, TwentyOverStrikerLeavesOnlyOnTheTopDrawAndNeverInTheLastFourOvers)
{
    CMatch& m = *match;
    CDeliveryState& d = m.mc_delivery;
    // decideLeave is only studied for a ball marked leaveable; every case here sets it.
    d.mb_leaveable = 1;
    d.mi_intent = kIntentMostDefensive;
    d.mi_strikerAggressionSkill = 20;
    seedWhere([] { return randomDraw(100) == 98; });
    EXPECT_NE(m.decideLeave(), kShotLeave);
    seedWhere([] { return randomDraw(100) == 99; });
    EXPECT_EQ(m.decideLeave(), kShotLeave);
    // The earlier leave on 99 shows the draw alone would leave, so refusing it here comes from the
    // stage of the innings.
    setLegalBalls(96);  // 16 overs done of 20
    seedWhere([] { return randomDraw(100) == 99; });
    EXPECT_NE(m.decideLeave(), kShotLeave);
    // The aggressive intents never leave.
    setLegalBalls(0);
    d.mi_intent = kIntentAggressive;
    seedWhere([] { return randomDraw(100) == 99; });
    EXPECT_NE(m.decideLeave(), kShotLeave);
}

// Each row is checked at its threshold and one below, which pins the bound exactly. For example,
// Test, most defensive, aggression skill 50 gives 30, so a draw of 29 plays and 30 leaves. The
// one-day balanced row would reach 98 but is capped at 97.
TEST_F(ShotTest, LeaveThresholdByIntentAggressionAndType)
{
    CMatch& m = *match;
    CDeliveryState& d = m.mc_delivery;
    d.mb_leaveable = 1;
    struct Case {
        int32_t type;
        int32_t intent;
        int32_t aggressionSkill;
        int32_t threshold;  // leaves on a draw at or above it
    };
    const Case cases[] = {
        {kMatchTest, kIntentMostDefensive, 50, 30},
        {kMatchTest, kIntentDefensive, 50, 40},
        {kMatchTest, kIntentBalanced, 50, 78},
        {kMatchTest, kIntentMostDefensive, 66, 38},   // + (int)(66 x 0.125)
        {kMatchTest, kIntentMostDefensive, 90, 48},   // + 11 + (int)(90 / 12)
        {kMatchTest, kIntentBalanced, 90, 96},        // 78 + 11 + 7
        {kMatchOdi, kIntentMostDefensive, 50, 50},    // 42 + 8
        {kMatchOdi, kIntentDefensive, 50, 77},        // 67 + 10
        {kMatchOneDay, kIntentBalanced, 50, 97},      // 88 + 10, capped
        {kMatchT20i, kIntentMostDefensive, 10, 99},
    };
    // The type, intent and aggression skill are written straight into the match and delivery for
    // each row; everything else stays at the fixture's defaults.
    for (const Case& c : cases) {
        m.mi_type = c.type;
        d.mi_intent = c.intent;
        d.mi_strikerAggressionSkill = c.aggressionSkill;
        // Two seeds per row: one whose first draw of 100 is the threshold minus one, one whose
        // first draw is the threshold itself. decideLeave is expected to take that draw first.
        seedWhere([&] { return randomDraw(100) == c.threshold - 1; });
        EXPECT_NE(m.decideLeave(), kShotLeave) << c.type << " " << c.intent << " " << c.aggressionSkill;
        seedWhere([&] { return randomDraw(100) == c.threshold; });
        EXPECT_EQ(m.decideLeave(), kShotLeave) << c.type << " " << c.intent << " " << c.aggressionSkill;
    }
}

// In the fixture's twenty-over type, 300 seeds of the most defensive intent never give a block of
// either kind. The same seeds in a Test give at least one, so the missing blocks come from the
// match type.
TEST_F(ShotTest, TwentyOverStrokeDrawNeverDefendsOtherTypesDo)
{
    CMatch& m = *match;
    // Counts only the Test blocks; the twenty-over loop checks each stroke on its own.
    int defensive = 0;
    for (unsigned int seed = 1; seed <= 300; ++seed) {
        seedRandom(seed);
        const int32_t s = m.chooseShot(kIntentMostDefensive, kLengthGood, kMoveStraight);
        EXPECT_NE(s, kShotForwardDefensive);
        EXPECT_NE(s, kShotBackFootDefensive);
    }
    m.mi_type = kMatchTest;
    for (unsigned int seed = 1; seed <= 300; ++seed) {
        seedRandom(seed);
        const int32_t s = m.chooseShot(kIntentMostDefensive, kLengthGood, kMoveStraight);
        defensive += (s == kShotForwardDefensive || s == kShotBackFootDefensive) ? 1 : 0;
    }
    EXPECT_GT(defensive, 0);
}

// A stroke is chosen by drawing out of the sum of its weights and taking the stroke whose interval
// holds the draw. Here straight drive covers 140 to 169 and cover drive 170 to 194, so 194 is
// still a cover drive and 195 starts the on drive. Bowler type 4 is set because it turns a drawn
// sweep into a pull, which is part of the expectation.
TEST_F(ShotTest, StrokeDrawPicksTheIntervalHoldingTheDraw)
{
    CMatch& m = *match;
    m.mi_type = kMatchTest;
    m.mc_delivery.mi_bowlerType = 4;
    // Multi-day, intent 19000, straight ball of good length: weights 70, 70,
    // 30, 25, 21, 27, 20, 23, 22, 11, 9 (sums 70, 140, 170, 195, 216, 243,
    // 263, 286, 308, 319, 328).
    struct Case {
        int32_t draw;
        int32_t shot;
    };
    const Case cases[] = {{0, kShotForwardDefensive}, {69, kShotForwardDefensive}, {70, kShotBackFootDefensive},
                          {140, kShotStraightDrive},  {194, kShotCoverDrive},      {195, kShotOnDrive},
                          {216, kShotOffDrive},       {243, kShotLegGlance},       {263, kShotCut},
                          {286, kShotPull},           {308, kShotHook},            {319, kShotSweep},
                          {327, kShotSweep}};
    for (const Case& c : cases) {
        // The seed makes the first draw out of the 328 total equal to the case's draw.
        seedWhere([&] { return randomDraw(328) == c.draw; });
        // Bowler type 4 turns a drawn sweep into a pull.
        const int32_t expected = c.shot == kShotSweep ? kShotPull : c.shot;
        EXPECT_EQ(m.chooseShot(kIntentMostDefensive, kLengthGood, kMoveStraight), expected) << "draw " << c.draw;
    }
    // A bouncer: 7, 70, 30, 5, 4.2, 5.4, 4, 41.4, 39.6, 19.8, 9 (total 235.4).
    seedWhere([] { return randomDraw(235) == 76; });
    EXPECT_EQ(m.chooseShot(kIntentMostDefensive, kLengthBouncer, kMoveStraight), kShotBackFootDefensive);
    seedWhere([] { return randomDraw(235) == 77; });
    EXPECT_EQ(m.chooseShot(kIntentMostDefensive, kLengthBouncer, kMoveStraight), kShotStraightDrive);
}

// For each movement the full table is rebuilt with the two defensive weights of 70 in front. Each
// stroke's interval is then tried at its first and last draw, so every weight of the row is
// checked exactly.
TEST_F(ShotTest, StrokeDrawWeightsByMovement)
{
    CMatch& m = *match;
    m.mi_type = kMatchTest;
    // With bowler type 5 neither a hook nor a sweep is corrected, so the stroke returned is the
    // stroke drawn.
    m.mc_delivery.mi_bowlerType = 5;   // corrects neither a hook nor a sweep
    // Multi-day, intent 19000, good length: both defensive weights 70, then
    // the attacking weights of the ball's movement.
    const int32_t strokes[11] = {kShotForwardDefensive, kShotBackFootDefensive, kShotStraightDrive, kShotCoverDrive,
                                 kShotOnDrive,          kShotOffDrive,          kShotLegGlance,     kShotCut,
                                 kShotPull,             kShotHook,              kShotSweep};
    struct Case {
        int32_t movement;
        int32_t weights[9];
    };
    const Case cases[] = {
        {kMoveSlower, {30, 25, 21, 27, 20, 23, 22, 11, 9}},     {kMoveInSwing, {30, 14, 33, 19, 29, 14, 32, 15, 14}},
        {kMoveOffCutter, {30, 37, 11, 35, 3, 32, 15, 6, 2}},    {kMoveLegBreak, {30, 35, 9, 32, 9, 28, 13, 3, 15}},
        {kMoveOffBreak, {30, 9, 35, 12, 29, 3, 36, 8, 25}},     {kMoveStraightOne, {30, 13, 29, 31, 13, 6, 14, 2, 14}},
        {kMoveSpeciality, {30, 24, 29, 34, 1, 14, 23, 1, 14}}, {0, {2, 2, 3, 3, 3, 3, 3, 0, 3}},
    };
    for (const Case& c : cases) {
        // Only the first two entries are listed; the other nine start at zero and are filled from
        // the row's weights.
        int32_t weights[11] = {70, 70};
        for (int k = 0; k < 9; ++k)
            weights[2 + k] = c.weights[k];
        // The total is the range of the draw, e.g. 140 + 188 = 328 for the slower ball.
        int32_t total = 0;
        for (int32_t w : weights)
            total += w;
        int32_t from = 0;
        for (int k = 0; k < 11; ++k) {
            const int32_t to = from + weights[k];
            // The first and the last draw of each stroke's interval.
            for (int32_t draw : {from, to - 1}) {
                // A stroke of weight 0 has an empty interval (from equals to), so no draw can pick
                // it and it is skipped; the hook at movement 0 is such a case.
                if (weights[k] == 0)
                    break;
                seedWhere([&] { return randomDraw(total) == draw; });
                EXPECT_EQ(m.chooseShot(kIntentMostDefensive, kLengthGood, c.movement), strokes[k])
                    << "movement " << c.movement << ", draw " << draw << " of " << total;
            }
            // The next interval starts where this one ends, so the intervals cover 0 to total - 1
            // without gaps.
            from = to;
        }
    }
}

// Each case names the stroke drawn, the bowler type and whether the field holds position 29, with
// the stroke expected after correction. Only the leg glance with position 29 filled makes a draw,
// of 30: 14 gives a straight drive and 15 an on drive.
TEST_F(ShotTest, DrawnStrokeCorrections)
{
    CMatch& m = *match;
    struct Case {
        int32_t drawn;
        int32_t bowlerType;
        bool fineLegSlip;  // a fielder at position 29
        int32_t draw;      // the draw out of 30 for the leg glance, -1 none made
        int32_t expected;
    };
    const Case cases[] = {
        {kShotHook, 6, false, -1, kShotSweep},        // against wrist spin
        {kShotHook, 5, false, -1, kShotHook},         // finger spin keeps it here
        {kShotHook, 2, false, -1, kShotHook},
        {kShotSweep, 4, false, -1, kShotPull},        // no sweeping the seamers
        {kShotSweep, 0, false, -1, kShotPull},
        {kShotSweep, 5, false, -1, kShotSweep},
        {kShotSweep, 6, false, -1, kShotSweep},
        {kShotLegGlance, 2, true, 14, kShotStraightDrive},
        {kShotLegGlance, 2, true, 15, kShotOnDrive},
        {kShotLegGlance, 2, false, -1, kShotLegGlance},
        {kShotCoverDrive, 6, true, -1, kShotCoverDrive},
        {kShotPull, 6, true, -1, kShotPull},
    };
    for (const Case& c : cases) {
        m.mc_delivery.mi_bowlerType = c.bowlerType;
        // Both fields hold position 4 and differ only in 29 or 28, so the presence of 29 is the
        // one thing that changes.
        if (c.fineLegSlip)
            setField({4, 29});
        else
            setField({4, 28});
        int32_t next = -1;
        if (c.draw >= 0)
            seedWhere([&] { return randomDraw(30) == c.draw; });
        else {
            // When no draw is expected, the next draw of seed 7 is recorded and the seed set
            // again. The check after the call then proves that correctDrawnStroke took no draw
            // from the generator.
            seedRandom(7);
            next = randomDraw(1000);
            seedRandom(7);
        }
        EXPECT_EQ(shot::correctDrawnStroke(m, c.drawn), c.expected) << c.drawn << " type " << c.bowlerType;
        if (c.draw < 0) {
            EXPECT_EQ(randomDraw(1000), next) << "no draw expected for " << c.drawn;
        }
    }
}

// Two routes mark a stroke risky. With six close catchers, a draw makes it risky: a draw of 10 at
// skill 70, of 16 at skill 50, and of 24 at skill 50 in a Test, each succeeding on 1. Separately,
// two dot balls in a row late enough in a twenty-over innings mark it without the close field.
TEST_F(ShotTest, CloseFieldAndTwoDotBallsMarkTheStrokeRisky)
{
    CMatch& m = *match;
    CDeliveryState& d = m.mc_delivery;
    setField({23, 24, 25, 22, 28, 26});  // six close catchers
    d.mf_shotSkill = 70.0f;
    // A first draw of 1 out of 10 marks the stroke, and a draw of 2 leaves it unmarked.
    seedWhere([] { return randomDraw(10) == 1; });
    shot::markRiskyStroke(m);
    EXPECT_EQ(d.mb_riskyShot, 1);
    // The flag is cleared by hand between calls, because markRiskyStroke is only seen setting it,
    // never clearing it.
    d.mb_riskyShot = 0;
    seedWhere([] { return randomDraw(10) == 2; });
    shot::markRiskyStroke(m);
    EXPECT_EQ(d.mb_riskyShot, 0);
    d.mf_shotSkill = 50.0f;
    seedWhere([] { return randomDraw(16) == 1; });
    shot::markRiskyStroke(m);
    EXPECT_EQ(d.mb_riskyShot, 1);
    d.mb_riskyShot = 0;
    m.mi_type = kMatchTest;
    seedWhere([] { return randomDraw(24) == 1; });
    shot::markRiskyStroke(m);
    EXPECT_EQ(d.mb_riskyShot, 1);

    // Two dot balls after the third over of a twenty-over innings.
    m.mi_type = kMatchT20i;
    // Positions 0, 1 and 2 are not among the close catchers of the first part, so any marking from
    // here on comes from the dot balls.
    setField({0, 1, 2});
    d.mb_riskyShot = 0;
    CInningsSummary dot;
    // Kind 1 with no runs is a dot ball, and the single is the same summary with one run.
    dot.mi_fields[kSumKind] = 1;
    CInningsSummary single = dot;
    single.mi_fields[kSumRuns] = 1;
    // The last two summaries are dots; 12 legal balls (two overs) are too early, 18 are enough.
    current().mvo_summaries = {single, dot, dot};
    setLegalBalls(12);  // two overs done: not yet
    shot::markRiskyStroke(m);
    EXPECT_EQ(d.mb_riskyShot, 0);
    setLegalBalls(18);
    shot::markRiskyStroke(m);
    EXPECT_EQ(d.mb_riskyShot, 1);
    d.mb_riskyShot = 0;
    // Now the last two are a single and a dot, so there is no pair of dots.
    current().mvo_summaries = {dot, single, dot};
    shot::markRiskyStroke(m);
    EXPECT_EQ(d.mb_riskyShot, 0);
    CInningsSummary overEnd;
    // A summary of kind 3 ends the run of dots, so dot then kind 3 does not count.
    overEnd.mi_fields[kSumKind] = 3;
    current().mvo_summaries = {single, dot, overEnd};
    shot::markRiskyStroke(m);
    EXPECT_EQ(d.mb_riskyShot, 0);
    // The same pair of dots in an ODI marks nothing: the rule holds only for the twenty-over type.
    m.mi_type = kMatchOdi;
    current().mvo_summaries = {single, dot, dot};
    shot::markRiskyStroke(m);
    EXPECT_EQ(d.mb_riskyShot, 0);
}

// Each case sets the innings state, the drawn stroke with its risk flag and the ball, then checks
// the stroke and the risk after the overrides. When the case names a draw, the seed is chosen so
// the first draw out of drawRange equals it. When it names none (-1), the test checks that
// applyStrokeOverrides took no draw at all.
TEST_F(ShotTest, StrokeOverrides)
{
    CMatch& m = *match;
    CDeliveryState& d = m.mc_delivery;
    struct Case {
        const char* what;
        int32_t type;
        int32_t innings;
        int32_t legalBalls;  // of 120: 93 is past 76 per cent, 98 past 80
        int32_t intent;
        int32_t shot;
        uint8_t risky;
        int32_t bowlerType;
        int32_t length;
        uint8_t wide;
        int32_t attackMode;
        int32_t draws;       // the draw the override makes (-1 none)
        int32_t drawRange;
        int32_t expectedShot;
        uint8_t expectedRisky;
    };
    // A leave is kept on a draw of at most 1000 x (0.6 + 0.9) = 1500 of 2000.
    const Case cases[] = {
        {"defensive intent drops the risk", kMatchTest, 0, 0, kIntentDefensive, kShotCoverDrive, 1, 2,
         kLengthGood, 0, 0, -1, 0, kShotCoverDrive, 0},
        {"late in a limited innings the risk may stay", kMatchT20i, 0, 93, kIntentMostDefensive, kShotCoverDrive,
         1, 2, kLengthGood, 0, 0, 0, 2, kShotCoverDrive, 1},
        {"...or go", kMatchT20i, 0, 93, kIntentMostDefensive, kShotCoverDrive, 1, 2, kLengthGood, 0, 0, 1, 2,
         kShotCoverDrive, 0},
        {"balanced intent keeps the risk", kMatchTest, 0, 0, kIntentBalanced, kShotCoverDrive, 1, 2, kLengthGood,
         0, 0, -1, 0, kShotCoverDrive, 1},
        {"chase: block becomes a drive", kMatchT20i, 1, 98, kIntentBalanced, kShotForwardDefensive, 0, 2,
         kLengthGood, 0, 0, 1, 2, kShotStraightDrive, 0},
        {"chase: block becomes a pull", kMatchT20i, 1, 98, kIntentBalanced, kShotBackFootDefensive, 0, 2,
         kLengthGood, 0, 0, 0, 2, kShotPull, 0},
        {"first innings: no chase rule", kMatchT20i, 0, 98, kIntentBalanced, kShotForwardDefensive, 0, 2,
         kLengthGood, 0, 0, -1, 0, kShotForwardDefensive, 0},
        {"chase not yet late", kMatchT20i, 1, 96, kIntentBalanced, kShotBackFootDefensive, 0, 2, kLengthGood, 0, 0,
         -1, 0, kShotBackFootDefensive, 0},
        {"pull at a yorker", kMatchT20i, 0, 0, kIntentBalanced, kShotPull, 0, 2, kLengthYorker, 0, 0, -1, 0,
         kShotStraightDrive, 0},
        {"pull at a bouncer", kMatchT20i, 0, 0, kIntentBalanced, kShotPull, 0, 2, kLengthBouncer, 0, 0, -1, 0,
         kShotPull, 0},
        {"hook at finger spin", kMatchT20i, 0, 0, kIntentBalanced, kShotHook, 0, 5, kLengthGood, 0, 0, -1, 0,
         kShotSweep, 0},
        {"hook at wrist spin", kMatchT20i, 0, 0, kIntentBalanced, kShotHook, 0, 6, kLengthGood, 0, 0, -1, 0,
         kShotSweep, 0},
        {"hook at pace", kMatchT20i, 0, 0, kIntentBalanced, kShotHook, 0, 4, kLengthGood, 0, 0, -1, 0, kShotHook, 0},
        {"leave kept", kMatchT20i, 0, 0, kIntentBalanced, kShotLeave, 0, 2, kLengthGood, 0, 0, 1500, 2000,
         kShotLeave, 0},
        {"leave turned into a drive", kMatchT20i, 0, 0, kIntentBalanced, kShotLeave, 0, 2, kLengthGood, 0, 0, 1501,
         2000, kShotStraightDrive, 0},
        {"leave kept but attacking", kMatchT20i, 0, 0, kIntentBalanced, kShotLeave, 0, 2, kLengthGood, 0, 1, 0, 2000,
         kShotStraightDrive, 0},
        {"wide: no draw, stays a leave", kMatchT20i, 0, 0, kIntentBalanced, kShotLeave, 0, 2, kLengthGood, 1, 0, -1,
         0, kShotLeave, 0},
        {"wide when attacking", kMatchT20i, 0, 0, kIntentBalanced, kShotLeave, 0, 2, kLengthGood, 1, 2, -1, 0,
         kShotStraightDrive, 0},
    };
    for (const Case& c : cases) {
        m.mi_type = c.type;
        // The innings is started before the legal balls are set, so the ball count is written on
        // the innings this case uses. Innings 1 is the chasing side in the chase rows.
        startInnings(c.innings);
        setLegalBalls(c.legalBalls);
        d.mi_intent = c.intent;
        d.mi_shotCode = c.shot;
        d.mb_riskyShot = c.risky;
        d.mi_bowlerType = c.bowlerType;
        d.mi_length = c.length;
        // The skill 60 and energy 90 give the leave-keeping bound of 1500 out of 2000 stated
        // above.
        d.mb_wide = c.wide;
        d.mf_shotSkill = 60.0f;
        d.mf_strikerEnergy = 90.0f;
        g_attackMode = c.attackMode;
        int32_t next = -1;
        if (c.draws >= 0)
            seedWhere([&] { return randomDraw(c.drawRange) == c.draws; });
        else {
            // Seed 11 plays the role seed 7 plays in DrawnStrokeCorrections: the next draw is
            // recorded so that the call can be shown to have taken none.
            seedRandom(11);
            next = randomDraw(1000);
            seedRandom(11);
        }
        shot::applyStrokeOverrides(m);
        EXPECT_EQ(d.mi_shotCode, c.expectedShot) << c.what;
        EXPECT_EQ(d.mb_riskyShot, c.expectedRisky) << c.what;
        if (c.draws < 0) {
            EXPECT_EQ(randomDraw(1000), next) << c.what << ": no draw expected";
        }
    }
}

// ---------------------------------------------------------------------------
// The stroke's flight

// The drawn flights at the ends of their draws: the back-foot block, the
// hook by intent (its power from the hook's own row, with no aggression
// bonus in a limited-overs match), the straight drive's plain mishit and
// the cut's high mishit.
TEST_F(ShotTest, FlightsAtTheEndsOfTheirDraws)
{
    // Each flight is tested at its smallest and largest draws, which fixes the base and the width
    // of every range. For example, the back-foot block draws 30 for its direction (165 to 194) and
    // 27 for its power (14 to 40).
    CMatch& m = *match;
    CDeliveryState& d = m.mc_delivery;
    d.mf_shotSkill = 50.0f;
    d.mb_riskyShot = 0;

    d.mi_shotCode = kShotBackFootDefensive;
    for (const bool top : {false, true}) {
        // The seed fixes both draws together, the direction's and then the power's, to the same
        // end of their ranges.
        seedWhere([top] { return randomDraw(30) == (top ? 29 : 0) && randomDraw(27) == (top ? 26 : 0); });
        shot::CFlight f;
        shot::strokeFlight(m, f);
        EXPECT_EQ(f.direction, top ? 194.0f : 165.0f);
        EXPECT_EQ(f.power, top ? 40.0f : 14.0f);
    }

    m.mi_type = kMatchOdi;
    // The global bonus is saved and set to 9 so that its absence from the hook's power shows; it
    // is put back at 642 because the global outlives the test.
    const int32_t savedBonus = g_aggressionBonus;
    g_aggressionBonus = 9;
    d.mi_shotCode = kShotHook;
    const int32_t base[5] = {135, 150, 158, 163, 166};
    const int32_t range[5] = {100, 120, 140, 150, 160};
    // The hook's power row depends on the intent: base[i] - 35 plus a draw out of range[i]. For
    // the most defensive intent the power runs from 100 to 199, and for the most aggressive from
    // 131 to 290.
    for (int i = 0; i < 5; ++i) {
        d.mi_intent = kIntentMostDefensive + i;
        for (const bool top : {false, true}) {
            SCOPED_TRACE(testing::Message() << "intent " << d.mi_intent << (top ? ", top draws" : ", bottom draws"));
            const int32_t spread = range[i];
            // The direction draw of 80 gives 15 to 94 whatever the intent, so only the power
            // changes along the loop.
            seedWhere([top, spread] {
                return randomDraw(80) == (top ? 79 : 0) && randomDraw(spread) == (top ? spread - 1 : 0);
            });
            shot::CFlight f;
            shot::strokeFlight(m, f);
            EXPECT_EQ(f.direction, top ? 94.0f : 15.0f);
            EXPECT_EQ(f.power, static_cast<float>(base[i] - 35 + (top ? spread - 1 : 0)));
        }
    }
    g_aggressionBonus = savedBonus;

    for (const bool top : {false, true}) {
        seedWhere([top] {
            // The plain straight-drive mishit is chosen when the draw of 20 is not 3. The draw of
            // 50 >= 0 always holds and only consumes the height draw; the power draw of 120 (50 to
            // 169) and the direction draw of 30 (165 to 194) are pinned.
            return randomDraw(20) != 3 && randomDraw(50) >= 0 && randomDraw(120) == (top ? 119 : 0) &&
                   randomDraw(30) == (top ? 29 : 0);
        });
        shot::CFlight f;
        shot::mishitFlight(kShotStraightDrive, f);
        EXPECT_EQ(f.direction, top ? 194.0f : 165.0f);
        EXPECT_EQ(f.power, top ? 169.0f : 50.0f);
    }
    for (const bool top : {false, true}) {
        seedWhere([top] {
            // The cut's high mishit is chosen when the draw of 2 is 1. The height draw of 50 is
            // left free, which is why the height is only range-checked (65 to 114).
            return randomDraw(2) == 1 && randomDraw(50) >= 0 && randomDraw(140) == (top ? 139 : 0) &&
                   randomDraw(80) == (top ? 79 : 0);
        });
        shot::CFlight f;
        shot::mishitFlight(kShotCut, f);
        EXPECT_EQ(f.direction, top ? 309.0f : 230.0f);
        EXPECT_EQ(f.power, top ? 219.0f : 80.0f);
        EXPECT_TRUE(f.height >= 65.0f && f.height <= 114.0f) << f.height;
    }
}

// A risky hook by a striker of skill 50 or less is skied when the draw of
// 75 beats his skill: height 95 + r%50 and power 60 + r%20, at both ends
// of the draws; a draw of 75 equal to the skill keeps the risky height
// 35 + r%90.
TEST_F(ShotTest, ASkiedHookAtTheEndsOfItsDraws)
{
    // The setup makes the skied hook possible: skill 50, the most defensive intent and an empty
    // field, so no fielder grounds the risky stroke.
    CMatch& m = *match;
    CDeliveryState& d = m.mc_delivery;
    d.mf_shotSkill = 50.0f;
    d.mi_intent = kIntentMostDefensive;
    d.mi_shotCode = kShotHook;
    setField({});
    for (const bool top : {false, true}) {
        SCOPED_TRACE(top ? "top draws" : "bottom draws");
        // The first three draws are only consumed. The draw of 75 must exceed the skill of 50 to
        // sky the hook, and then the height draw of 50 and the power draw of 20 are pinned to one
        // end.
        seedWhere([top] {
            return randomDraw(80) >= 0 && randomDraw(100) >= 0 && randomDraw(90) >= 0 && randomDraw(75) > 50 &&
                   randomDraw(50) == (top ? 49 : 0) && randomDraw(20) == (top ? 19 : 0);
        });
        // The risky flag is set anew before every call, since strokeFlight can clear it.
        d.mb_riskyShot = 1;
        shot::CFlight f;
        shot::strokeFlight(m, f);
        EXPECT_EQ(f.height, top ? 144.0f : 95.0f);
        EXPECT_EQ(f.power, top ? 79.0f : 60.0f);
    }
    // With the draw of 75 equal to the skill the hook is not skied. The draw of 90 at 89 then sets
    // the risky height to 35 + 89 = 124.
    seedWhere([] { return randomDraw(80) >= 0 && randomDraw(100) >= 0 && randomDraw(90) == 89 && randomDraw(75) == 50; });
    d.mb_riskyShot = 1;
    shot::CFlight f;
    shot::strokeFlight(m, f);
    EXPECT_EQ(f.height, 124.0f);
    EXPECT_LT(f.power, 60.0f + 100.0f);
}

// The stroke skill, and past 86 runs the striker's settledness falling by
// (100 - skill) / 1000 + runs / 1000 for the ball; the ratio of stroke to
// delivery, 1 for a delivery of no quality.
TEST_F(ShotTest, StrokeSkillAndTheUnsettlingOfABigScore)
{
    // Every skill is 60, so the cover drive's stroke skill is 60. Past 86 runs the settled value
    // falls: at 87 runs it becomes 5 x (1 - 0.04 - 0.087) = 4.365. The ratio of stroke to delivery
    // is 60 / 40 = 1.5 at quality 40.
    CMatch& m = *match;
    CDeliveryState& d = m.mc_delivery;
    d.mi_shotCode = kShotCoverDrive;
    const float savedRatio = g_shotToDeliveryRatio;
    // The striker's batting line is found through the batting order, and its first strokes entry
    // holds the runs read here.
    CBattingRecord& line = current().mc_batting[current().mi_battingOrder[m.mi_striker]];
    for (const int32_t runs : {0, 86, 87, 140}) {
        SCOPED_TRACE(testing::Message() << runs << " runs");
        std::fill(std::begin(line.mi_strokes), std::end(line.mi_strokes), 0);
        line.mi_strokes[0] = runs;
        // Settled and quality are reset for every run because computeStrokeSkill lowers the
        // settled value in place.
        d.mf_strikerSettled = 5.0f;
        d.mf_deliveryQuality = 40.0f;
        shot::computeStrokeSkill(m);
        const float skill = d.mf_shotSkill;
        EXPECT_NEAR(skill, 60.0f, 1e-4f);  // every skill 60
        const float expected = runs > 86 ? 5.0f * (1.0f - (100.0f - skill) / 1000.0f - runs / 1000.0f) : 5.0f;
        EXPECT_NEAR(d.mf_strikerSettled, expected, 1e-4f);
        EXPECT_NEAR(g_shotToDeliveryRatio, skill / 40.0f, 1e-5f);
    }
    // At a delivery quality of 0 the ratio is set to 1 and not divided by zero.
    d.mf_deliveryQuality = 0.0f;
    shot::computeStrokeSkill(m);
    EXPECT_EQ(g_shotToDeliveryRatio, 1.0f);
    // The strokes are cleared and the ratio global restored, so later tests see no runs and the
    // earlier ratio.
    std::fill(std::begin(line.mi_strokes), std::end(line.mi_strokes), 0);
    g_shotToDeliveryRatio = savedRatio;
}

// The drawn strokes' directions and powers at both ends of their draws, and
// the cover drive through the gap when extra cover stands without a cover.
TEST_F(ShotTest, StrokeDirectionsAtTheEndsOfTheirDraws)
{
    // Each stroke's direction is its base plus a draw of n, followed by a power draw of 150, both
    // pinned to the same end. The cover drive is tried three times: on an empty field, with extra
    // cover and cover, and with extra cover alone. Only the last moves it to 240 to 259.
    CMatch& m = *match;
    CDeliveryState& d = m.mc_delivery;
    d.mf_shotSkill = 50.0f;
    d.mi_intent = kIntentMostDefensive;
    const struct {
        int32_t shot;
        int32_t base, n;
        int32_t field;  // 0 empty, 1 extra cover and cover, 2 extra cover alone
        bool bonus;
    } rows[] = {
        {kShotStraightDrive, 165, 30, 0, true}, {kShotCoverDrive, 225, 55, 0, true},
        {kShotOnDrive, 130, 40, 0, true},       {kShotOffDrive, 190, 50, 0, true},
        {kShotCut, 260, 50, 0, false},          {kShotLegGlance, 35, 45, 0, false},
        {kShotPull, 92, 48, 0, true},           {kShotCoverDrive, 225, 55, 1, true},
        {kShotCoverDrive, 240, 20, 2, true},
    };
    // In an ODI the bonus of 9 is added to the bolder strokes only; the cut and the leg glance go
    // without it.
    m.mi_type = kMatchOdi;
    const int32_t savedBonus = g_aggressionBonus;
    g_aggressionBonus = 9;
    for (const auto& row : rows) {
        if (row.field == 0)
            setField({});
        else if (row.field == 1)
            setField({18, 19});  // extra cover, cover
        else
            setField({18});
        d.mi_shotCode = row.shot;
        for (const bool top : {false, true}) {
            SCOPED_TRACE(testing::Message() << "stroke " << row.shot << " from " << row.base
                                            << (top ? ", top" : ", bottom"));
            const int32_t n = row.n;
            // The predicate takes the direction draw first and the power draw second, the order
            // strokeFlight is expected to use.
            seedWhere([n, top] { return randomDraw(n) == (top ? n - 1 : 0) && randomDraw(150) == (top ? 149 : 0); });
            d.mb_riskyShot = 0;
            shot::CFlight f;
            shot::strokeFlight(m, f);
            EXPECT_EQ(f.direction, static_cast<float>(row.base + (top ? n - 1 : 0)));
            // The most defensive power: 120 - 35, the bonus for the bolder
            // strokes in a limited-overs match, and a draw of 150.
            EXPECT_EQ(f.power, static_cast<float>(85 + (row.bonus ? 9 : 0) + (top ? 149 : 0)));
        }
    }
    g_aggressionBonus = savedBonus;
}

// A risky stroke's height over many draws, and the fielders that keep it on
// the ground.
TEST_F(ShotTest, RiskyStrokeHeightsAndTheirDeterrents)
{
    // Each stroke is hit 400 times as risky, first with each deterrent fielder alone and then on
    // an empty field. A deterrent grounds at least one hit, clearing the risk and leaving height
    // 0. On the empty field none is grounded, and the heights must reach both ends of base to base
    // + n - 1.
    CMatch& m = *match;
    CDeliveryState& d = m.mc_delivery;
    d.mf_shotSkill = 50.0f;
    d.mi_intent = kIntentMostDefensive;
    const struct {
        int32_t shot;
        int32_t base, n;
        int32_t deterrents[2];
    } rows[] = {
        {kShotStraightDrive, 15, 20, {17, 16}}, {kShotCoverDrive, 15, 20, {19, 18}},
        {kShotOnDrive, 15, 20, {16, -1}},       {kShotOffDrive, 15, 23, {17, 18}},
        {kShotCut, 15, 20, {20, -1}},           {kShotPull, 8, 35, {16, 15}},
        {kShotLegGlance, 0, 0, {-1, -1}},
    };
    for (const auto& row : rows) {
        d.mi_shotCode = row.shot;
        // Each fielder alone, then an empty field.
        for (int which = 0; which < 3; ++which) {
            // A row with one deterrent, or none, skips the missing fielders (marked -1) and runs
            // only the passes that exist.
            if (which < 2 && row.deterrents[which] < 0)
                continue;
            SCOPED_TRACE(testing::Message() << "stroke " << row.shot << ", field " << which);
            if (which < 2)
                setField({row.deterrents[which]});
            else
                setField({});
            // The low and high marks start outside every height, so the first airborne stroke sets
            // both of them.
            int32_t low = 1000, high = -1, grounded = 0;
            for (unsigned int seed = 1; seed <= 400; ++seed) {
                seedRandom(seed);
                d.mb_riskyShot = 1;
                shot::CFlight f;
                shot::strokeFlight(m, f);
                // A grounded stroke has cleared the risky flag; it is counted and left out of the
                // height range.
                if (!d.mb_riskyShot) {
                    ++grounded;
                    EXPECT_EQ(f.height, 0.0f);
                    continue;
                }
                low = std::min(low, static_cast<int32_t>(f.height));
                high = std::max(high, static_cast<int32_t>(f.height));
            }
            if (which < 2) {
                EXPECT_GT(grounded, 0);
            } else {
                EXPECT_EQ(grounded, 0);
            }
            // The leg glance has no range: its risky height stays 0 on the empty field, and
            // nothing grounds it since the flag is kept.
            if (row.n > 0) {
                EXPECT_EQ(low, row.base);
                EXPECT_EQ(high, row.base + row.n - 1);
            } else {
                EXPECT_EQ(high, 0);  // kept on the ground
            }
        }
    }
}

// Every mishit flight at both ends of each of its draws (height, power and
// direction, drawn in that order): base + 0 and base + n - 1, the other two
// within their ranges; the hook keeps the stroke's direction.
TEST_F(ShotTest, MishitFlightsOverTheirWholeRanges)
{
    // A row lists the draws of one mishit in the order they are taken: an optional variant draw,
    // then height, power and direction. Each value is pinned at both ends of its range while the
    // others are only range-checked, and the variant reported must match.
    struct Range {
        int32_t base, n;   // n 0: not drawn
    };
    struct Row {
        const char* name;
        int32_t shot;
        // The variant is chosen by whether the first draw equals preValue: the straight drive goes
        // back to the bowler on a draw of 3 out of 20, and the cut goes high on 1 out of 2 and
        // fine on 0.
        int32_t preN, preValue;   // a first draw choosing the variant, preN 0 none
        bool preEquals;           // the variant when the draw equals preValue
        Range height, power, direction;
        int32_t variant;
    };
    const Row rows[] = {
        {"straight drive back to the bowler", kShotStraightDrive, 20, 3, true, {10, 15}, {40, 20}, {175, 13},
         kMishitBackToBowler},
        {"straight drive", kShotStraightDrive, 20, 3, false, {0, 50}, {50, 120}, {165, 30}, kMishitPlain},
        {"cover drive", kShotCoverDrive, 0, 0, true, {0, 50}, {50, 120}, {225, 55}, kMishitPlain},
        {"on drive", kShotOnDrive, 0, 0, true, {0, 50}, {70, 130}, {130, 40}, kMishitPlain},
        {"off drive", kShotOffDrive, 0, 0, true, {0, 50}, {70, 130}, {190, 50}, kMishitPlain},
        {"cut, high", kShotCut, 2, 1, true, {65, 50}, {80, 140}, {230, 80}, kMishitCutHigh},
        {"cut, fine", kShotCut, 2, 1, false, {15, 30}, {40, 30}, {320, 30}, kMishitCutFine},
        {"leg glance", kShotLegGlance, 0, 0, true, {0, 20}, {15, 50}, {15, 25}, kMishitPlain},
        {"pull", kShotPull, 0, 0, true, {0, 40}, {10, 80}, {100, 60}, kMishitPlain},
        {"hook", kShotHook, 0, 0, true, {40, 30}, {35, 220}, {0, 0}, kMishitPlain},
        {"sweep", kShotSweep, 0, 0, true, {0, 10}, {5, 40}, {10, 95}, kMishitPlain},
    };
    for (const Row& row : rows) {
        const Range ranges[3] = {row.height, row.power, row.direction};
        for (int which = 0; which < 3; ++which) {
            if (ranges[which].n == 0)
                continue;
            for (const bool top : {false, true}) {
                SCOPED_TRACE(testing::Message() << row.name << ", value " << which << (top ? ", top" : ", bottom"));
                seedWhere([&] {
                    // Seeds whose variant draw gives the other variant are rejected, so the value
                    // draws that follow belong to the intended mishit.
                    if (row.preN > 0 && (randomDraw(row.preN) == row.preValue) != row.preEquals)
                        return false;
                    for (int k = 0; k < 3; ++k) {
                        if (ranges[k].n == 0)
                            continue;
                        // Every present range is drawn, in order, even when only one is pinned, so
                        // the pinned draw sits at the same place in the sequence as in
                        // mishitFlight.
                        const int32_t draw = randomDraw(ranges[k].n);
                        if (k == which && draw != (top ? ranges[k].n - 1 : 0))
                            return false;
                    }
                    return true;
                });
                shot::CFlight f;
                // The hook has no direction range, so the direction is preset to 33 to show that
                // mishitFlight leaves it unchanged.
                f.direction = 33.0f;
                shot::mishitFlight(row.shot, f);
                const float values[3] = {f.height, f.power, f.direction};
                for (int k = 0; k < 3; ++k) {
                    if (ranges[k].n == 0) {
                        EXPECT_EQ(values[k], 33.0f);
                        continue;
                    }
                    const float low = static_cast<float>(ranges[k].base);
                    const float high = static_cast<float>(ranges[k].base + ranges[k].n - 1);
                    if (k == which)
                        EXPECT_EQ(values[k], top ? high : low) << "value " << k;
                    else
                        EXPECT_TRUE(values[k] >= low && values[k] <= high) << "value " << k << ": " << values[k];
                }
                EXPECT_EQ(f.mishitVariant, row.variant);
            }
        }
    }
}

// Twenty-over strokes gain power early (under 25% of the overs) and late
// (over 80%) by the intent and the power band, and the aggressive intents'
// big strokes are lofted (40..89 high) on a draw of 1 in 10, 6 or 4; the
// two defensive intents, the middle of the innings and other match types
// are left alone. Every row is tried over a run of seeds, the loft
// expected exactly when the row's own draw comes up 1.
TEST_F(ShotTest, TwentyOverPowerAndLoftByProgressIntentAndPower)
{
    // A twenty-over stroke gains power when the innings is early (29 of 120 balls, under 25 per
    // cent) or late (97, over 80 per cent). Early, power above 140 takes the first row of factors
    // and 71 to 140 the second, with 70 left alone. Late, the bounds are 150 and 80. Only the top
    // band with an aggressive intent is lofted. The Twenty type counts as early at 0 balls, and
    // the ODI never changes.
    CMatch& m = *match;
    CDeliveryState& d = m.mc_delivery;
    d.mi_bowlerType = 2;
    d.mb_riskyShot = 0;
    struct Case {
        int32_t type, balls;   // legal balls of 120: 29 is under 25%, 97 over 80%
        float power;
        float factor[5];       // by intent, most defensive to most aggressive
        int32_t loft[5];       // the loft's chance by intent, 0 for none
    };
    const Case cases[] = {
        {kMatchT20i, 29, 141, {1, 1, 1.045f, 1.12f, 1.2f}, {0, 0, 0, 10, 6}},
        {kMatchT20i, 29, 140, {1, 1, 1.13f, 1.17f, 1.2f}, {0, 0, 0, 0, 0}},
        {kMatchT20i, 29, 71, {1, 1, 1.13f, 1.17f, 1.2f}, {0, 0, 0, 0, 0}},
        {kMatchT20i, 29, 70, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}},
        {kMatchT20i, 30, 200, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}},
        {kMatchT20i, 96, 200, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}},
        {kMatchT20i, 97, 151, {1, 1, 1.15f, 1.23f, 1.3f}, {0, 0, 0, 6, 4}},
        {kMatchT20i, 97, 150, {1, 1, 1.05f, 1.13f, 1.26f}, {0, 0, 0, 0, 0}},
        {kMatchT20i, 97, 81, {1, 1, 1.05f, 1.13f, 1.26f}, {0, 0, 0, 0, 0}},
        {kMatchT20i, 97, 80, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}},
        {kMatchTwenty, 0, 200, {1, 1, 1.045f, 1.12f, 1.2f}, {0, 0, 0, 10, 6}},
        {kMatchOdi, 0, 200, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        m.mi_type = c.type;
        current().mi_legalBalls = c.balls;
        for (int i = 0; i < 5; ++i) {
            d.mi_intent = kIntentMostDefensive + i;
            int lofts = 0;
            for (unsigned int seed = 1; seed <= 60; ++seed) {
                SCOPED_TRACE(testing::Message() << "type " << c.type << ", balls " << c.balls << ", power "
                                                << c.power << ", intent " << i << ", seed " << seed);
                seedRandom(seed);
                // The expected loft is found by replaying adjustFlight's draws from the same seed:
                // a draw of loft[i] equal to 1, then a height draw of 50 giving 40 to 89. The seed
                // is then set again for the real call.
                const bool lofted = c.loft[i] > 0 && randomDraw(c.loft[i]) == 1;
                const float height = lofted ? static_cast<float>(40 + randomDraw(50)) : 7.0f;
                lofts += lofted ? 1 : 0;
                seedRandom(seed);
                shot::CFlight f;
                f.direction = 100.0f;
                f.power = c.power;
                f.height = 7.0f;
                // The false argument is the same in every call of this test and the next, so it
                // plays no part in the comparisons.
                shot::adjustFlight(m, false, f);
                EXPECT_FLOAT_EQ(f.power, c.power * c.factor[i]);
                EXPECT_EQ(f.height, height);
                EXPECT_EQ(f.direction, 100.0f);
            }
            // Lofts must appear at least once for each intent that has a chance, so a loft can
            // never be silently lost.
            if (c.loft[i] > 0) {
                EXPECT_GT(lofts, 0);
            }
        }
    }
}

// The all-out attack hits harder the more the striker is settled: above 8
// by 1.8, above 6 by 1.5, above 4 by 1.2; the other modes leave the power.
TEST_F(ShotTest, AllOutAttackPowerBySettled)
{
    // Mode 2, the all-out attack, scales the power by the settled value with strict bounds: 9
    // gives 1.8, 8 gives only 1.5, 6 gives 1.2 and 4 gives 1. Modes 0 and 1 leave the power
    // unchanged.
    CMatch& m = *match;
    CDeliveryState& d = m.mc_delivery;
    // An ODI with a straight-bowling type and no risk keeps the twenty-over progress factors and
    // the loft out of the power.
    m.mi_type = kMatchOdi;
    d.mi_bowlerType = 2;
    d.mb_riskyShot = 0;
    struct Case {
        int32_t mode;
        float settled, factor;
    };
    const Case cases[] = {{2, 9.0f, 1.8f}, {2, 8.0f, 1.5f}, {2, 7.0f, 1.5f}, {2, 6.0f, 1.2f},
                          {2, 5.0f, 1.2f}, {2, 4.0f, 1.0f}, {1, 9.0f, 1.0f}, {0, 9.0f, 1.0f}};
    for (const Case& c : cases) {
        g_attackMode = c.mode;
        d.mf_strikerSettled = c.settled;
        shot::CFlight f;
        f.direction = 100.0f;
        f.power = 100.0f;
        shot::adjustFlight(m, false, f);
        EXPECT_FLOAT_EQ(f.power, 100.0f * c.factor) << "mode " << c.mode << ", settled " << c.settled;
        EXPECT_EQ(f.direction, 100.0f);
    }
    g_attackMode = 0;
}

// ---------------------------------------------------------------------------
// Dismissal chances and the draws at the bat

TEST_F(ShotTest, DismissalChances)
{
    // Each row fixes every input of computeDismissalChances and checks the four chances to a
    // relative 1e-4. Seed 3 is set before each call because the chances include a draw, e.g. the
    // total's 720 + 0..49 in the second row.
    CMatch& m = *match;
    CDeliveryState& d = m.mc_delivery;
    struct Case {
        int32_t type;
        float skill, settled, pitch;
        int32_t aggression;
        float quality, energy;
        int32_t total;
        float bowled, lbw, mishit, edge;
    };
    const Case cases[] = {
        // Plain twenty-over ball: the pitch factor 1.6 twice, energy 90.
        {kMatchT20i, 70, 5, 5, 50, 60, 90, 0, 0.000744906294f, 0.000588083916f, 0.00195490909f, 0.0056448f},
        // Multi-day, slow pitch, reckless striker not set (edge too), total
        // beyond any draw of 720 + 0..49.
        {kMatchTest, 45, 3, 2, 95, 90, 40, 800, 73.8813978f, 58.3274193f, 111.050474f, 97.9900645f},
        // One-day: settled capped at 10, heavy total.
        {kMatchOdi, 88, 12, 8, 75, 97, 70, 370, 0.0197042306f, 0.0155559715f, 0.0414825908f, 0.00558419491f},
        // Pitch between 7.8 and 7.9 takes both formulas; twenty-over total.
        {kMatchT20i, 60, 9, 7.85f, 62, 75, 50, 221, 0.0805461394f, 0.0635890574f, 0.16957082f, 0.0352899103f},
        // Cautious weak striker, tired.
        {kMatchT20i, 35, 6, 4, 3, 40, 30, 0, 0.0428086025f, 0.0337962651f, 0.0913412571f, 0.025575552f},
    };
    for (const Case& c : cases) {
        m.mi_type = c.type;
        d.mb_wide = 0;
        d.mf_shotSkill = c.skill;
        d.mf_strikerSettled = c.settled;
        m.mc_conditions.mf_bounce = c.pitch;
        d.mi_battingAggression = c.aggression;
        d.mf_deliveryQuality = c.quality;
        d.mf_strikerEnergy = c.energy;
        // The total is set through the first extras entry, so getTotal passes exactly that value.
        current().mi_extras[0] = c.total;
        seedRandom(3);
        m.computeDismissalChances(current().getTotal());
        EXPECT_NEAR(d.mf_bowledChance, c.bowled, c.bowled * 1e-4) << c.type << " " << c.skill;
        EXPECT_NEAR(d.mf_lbwChance, c.lbw, c.lbw * 1e-4) << c.type << " " << c.skill;
        EXPECT_NEAR(d.mf_mishitChance, c.mishit, c.mishit * 1e-4) << c.type << " " << c.skill;
        EXPECT_NEAR(d.mf_edgeChance, c.edge, c.edge * 1e-4) << c.type << " " << c.skill;
        // However high the settled input, such as 12 in the one-day row, the stored settled value
        // is capped at 10.
        EXPECT_LE(d.mf_strikerSettled, 10.0f);
    }
    // The two further values keep their share of the base (skill 35).
    EXPECT_NEAR(d.mf_otherChanceA, 0.02f * 2.4f / 35.0f, 1e-7);
    EXPECT_NEAR(d.mf_otherChanceB, 0.03f * 2.4f / 35.0f, 1e-7);
}

// The aggression factor of the dismissal chances, every band on both sides
// of its bounds, read against a striker of aggression 50 (factor 1): the
// cautious bands by the stroke skill (65 and above the first value), the
// aggressive ones by how settled he is; only the two most reckless rows
// raise the edge chance too.
TEST_F(ShotTest, AggressionFactorOfTheChancesBandByBand)
{
    // The factor is measured as a ratio, with every other input equal, against aggression 50,
    // whose factor is 1. Below 45 the skill picks between two values: at aggression 4, skill 65
    // gives 0.1 and 64.5 gives 0.5. From 60 upward the settled value does the choosing, e.g. at
    // 90, settled 7 gives 40 and settled 4 gives 41 with the edge raised.
    CMatch& m = *match;
    CDeliveryState& d = m.mc_delivery;
    struct Case {
        int32_t aggression;
        float skill, settled, factor;
        bool edge;
    };
    const Case cases[] = {
        {4, 70, 5, 0.1f, false},   {4, 65, 5, 0.1f, false},    {4, 64.5f, 5, 0.5f, false}, {5, 70, 5, 0.15f, false},
        {9, 60, 5, 0.55f, false},  {10, 70, 5, 0.2f, false},   {19, 60, 5, 0.6f, false},   {20, 70, 5, 0.4f, false},
        {29, 60, 5, 0.8f, false},  {30, 70, 5, 0.55f, false},  {39, 60, 5, 0.85f, false},  {40, 70, 5, 0.7f, false},
        {44, 60, 5, 0.7f, false},  {45, 70, 5, 1.0f, false},   {55, 60, 5, 1.0f, false},   {56, 70, 5, 1.25f, false},
        {59, 70, 5, 1.25f, false}, {60, 70, 4.5f, 1.6f, false}, {69, 70, 4, 2.0f, false},  {70, 70, 4.5f, 6.5f, false},
        {79, 70, 4, 10.0f, false}, {80, 70, 5.5f, 20.0f, false}, {89, 70, 5, 25.0f, false}, {90, 70, 7, 40.0f, false},
        {100, 70, 6.9f, 41.0f, true}, {90, 70, 4, 41.0f, true}, {95, 70, 3.9f, 60.0f, true},
    };
    m.mi_type = kMatchT20i;
    m.mc_conditions.mf_bounce = 5.0f;
    d.mb_wide = 0;
    d.mf_deliveryQuality = 60.0f;
    d.mf_strikerEnergy = 90.0f;
    current().mi_extras[0] = 0;
    // Seed 3 is set before each call so the random parts of both runs are the same and cancel in
    // the ratio.
    auto chances = [&](int32_t aggression, float skill, float settled) {
        d.mf_shotSkill = skill;
        d.mf_strikerSettled = settled;
        d.mi_battingAggression = aggression;
        seedRandom(3);
        m.computeDismissalChances(current().getTotal());
        return std::array<float, 4>{d.mf_bowledChance, d.mf_lbwChance, d.mf_mishitChance, d.mf_edgeChance};
    };
    for (const Case& c : cases) {
        const std::array<float, 4> base = chances(50, c.skill, c.settled);
        const std::array<float, 4> got = chances(c.aggression, c.skill, c.settled);
        // Bowled, lbw and mishit all take the factor; the edge is checked apart, below.
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(c.factor, got[k] / base[k], c.factor * 1e-4)
                << "aggression " << c.aggression << ", skill " << c.skill << ", settled " << c.settled << ", chance " << k;
        EXPECT_NEAR(c.edge ? c.factor : 1.0f, got[3] / base[3], 1e-4 * c.factor)
            << "aggression " << c.aggression << ", settled " << c.settled << ", edge";
    }
}


// The base of the chances is k / skill with k by the band the stroke skill
// reaches: on a ball where nothing else changes, each chance times the skill
// over k is the same on both sides of every band's bound.
TEST_F(ShotTest, ChanceBaseBandsBySkill)
{
    // With everything else fixed, each chance times skill / k is the same value for every band.
    // This shows the base is k / skill, with k changing at each bound: 87 takes 0.75 and 86.5
    // takes 0.9, 30 takes 2.4 and 29.5 takes 2.8.
    CMatch& m = *match;
    CDeliveryState& d = m.mc_delivery;
    const struct {
        float skill, k;
    } bands[] = {{99.0f, 0.75f}, {87.0f, 0.75f}, {86.5f, 0.9f},  {79.0f, 0.9f},  {78.5f, 1.05f},
                 {70.0f, 1.05f}, {69.5f, 1.4f},  {60.0f, 1.4f},  {59.5f, 1.5f},  {50.0f, 1.5f},
                 {49.5f, 2.25f}, {40.0f, 2.25f}, {39.5f, 2.4f},  {30.0f, 2.4f},  {29.5f, 2.8f},
                 {10.0f, 2.8f}};
    float unit[4] = {};
    for (const auto& band : bands) {
        // Every input is reset in each iteration because computeDismissalChances changes the
        // settled value in place.
        m.mi_type = kMatchT20i;
        d.mb_wide = 0;
        d.mf_shotSkill = band.skill;
        d.mf_strikerSettled = 5.0f;
        m.mc_conditions.mf_bounce = 5.0f;
        d.mi_battingAggression = 50;
        d.mf_deliveryQuality = 60.0f;
        d.mf_strikerEnergy = 90.0f;
        seedRandom(3);
        m.computeDismissalChances(current().getTotal());
        const float scale = band.skill / band.k;
        const float perUnit[4] = {d.mf_bowledChance * scale, d.mf_lbwChance * scale, d.mf_mishitChance * scale,
                                  d.mf_edgeChance * scale};
        // The first band, skill 99, sets the reference units, and every later band must match
        // them. The check at 1131 makes sure that reference is not zero.
        if (unit[0] == 0.0f)
            std::copy(std::begin(perUnit), std::end(perUnit), std::begin(unit));
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(perUnit[i], unit[i], unit[i] * 1e-4f) << "skill " << band.skill << ", chance " << i;
        // The two further chances use the same base times fixed shares of 0.02 and 0.03.
        EXPECT_NEAR(d.mf_otherChanceA, 0.02f * band.k / band.skill, 1e-7f) << band.skill;
        EXPECT_NEAR(d.mf_otherChanceB, 0.03f * band.k / band.skill, 1e-7f) << band.skill;
    }
    EXPECT_GT(unit[0], 0.0f);
}

// The striker's energy scales bowled and lbw by f and the mishit chance by e,
// measured against a fresh striker (energy 90) on the same ball; the edge
// chance stays.
TEST_F(ShotTest, StrikerEnergyScalesTheDismissalChances)
{
    // Each case is compared with a fresh striker, energy 90, on the same ball, where the factor is
    // 1 - 90/110, about 0.182, in both kinds of match. A tired Test striker at 75 has 1 - 75/110,
    // about 0.318, so bowled and lbw rise by about 1.75. At energy 40 in a twenty-over match the
    // mishit factor (2.75) differs from the bowled one (2.7).
    CMatch& m = *match;
    CDeliveryState& d = m.mc_delivery;
    struct Case {
        int32_t type;
        float energy, f, e;
    };
    const float fresh = 1.0f - 90.0f / 110.0f;   // both kinds of match
    const Case cases[] = {
        {kMatchTest, 75, 1.0f - 75.0f / 110.0f, 1.0f - 75.0f / 110.0f},
        {kMatchTest, 60, 1.1f - 60.0f / 120.0f, 1.1f - 60.0f / 120.0f},
        {kMatchTest, 40, 1.1f - 40.0f / 150.0f, 1.1f - 40.0f / 150.0f},
        {kMatchTest, 20, 1.1f - 20.0f / 170.0f, 1.1f - 20.0f / 170.0f},
        {kMatchT20i, 70, 1.1f - 70.0f / 140.0f, 1.1f - 70.0f / 140.0f},
        {kMatchT20i, 50, 15.0f / 90.0f + 1.41f, 15.0f / 90.0f + 1.41f},
        {kMatchT20i, 40, 0.5f + 2.2f, 0.5f + 2.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", energy " << c.energy);
        m.mi_type = c.type;
        d.mb_wide = 0;
        d.mf_shotSkill = 70.0f;
        m.mc_conditions.mf_bounce = 5.0f;
        d.mi_battingAggression = 50;
        d.mf_deliveryQuality = 60.0f;
        // The settled value is reset inside the lambda, since each call changes it, and the total
        // is passed as 0 directly.
        auto chances = [&](float energy) {
            d.mf_strikerSettled = 5.0f;
            d.mf_strikerEnergy = energy;
            seedRandom(3);
            m.computeDismissalChances(0);
            return std::vector<float>{d.mf_bowledChance, d.mf_lbwChance, d.mf_mishitChance, d.mf_edgeChance};
        };
        const std::vector<float> base = chances(90.0f);
        const std::vector<float> tired = chances(c.energy);
        EXPECT_NEAR(tired[0] / base[0], c.f / fresh, 1e-3f);
        EXPECT_NEAR(tired[1] / base[1], c.f / fresh, 1e-3f);
        EXPECT_NEAR(tired[2] / base[2], c.e / fresh, 1e-3f);
        // The edge chance must not move with energy, within a relative 1e-5.
        EXPECT_NEAR(tired[3], base[3], base[3] * 1e-5f);
    }
}

// A twenty-over innings total raises every chance in two steps: above 195
// by 2.5, above 220 by 8.5; at the boundary itself the lower step holds.
TEST_F(ShotTest, TwentyOverTotalsRaiseTheChancesAboveTheirBoundaries)
{
    // The steps use strict bounds: 195 leaves the chances, 196 and 220 multiply all four by 2.5,
    // and 221 and above by 8.5.
    CMatch& m = *match;
    CDeliveryState& d = m.mc_delivery;
    auto chances = [&](int32_t total) {
        m.mi_type = kMatchT20i;
        d.mb_wide = 0;
        d.mf_shotSkill = 70;
        d.mf_strikerSettled = 5;
        m.mc_conditions.mf_bounce = 5;
        d.mi_battingAggression = 50;
        d.mf_deliveryQuality = 60;
        d.mf_strikerEnergy = 90;
        current().mi_extras[0] = total;
        seedRandom(3);
        m.computeDismissalChances(current().getTotal());
        return std::array<float, 4>{d.mf_bowledChance, d.mf_lbwChance, d.mf_mishitChance, d.mf_edgeChance};
    };
    const std::array<float, 4> base = chances(0);
    const struct {
        int32_t total;
        float factor;
    } cases[] = {{195, 1.0f}, {196, 2.5f}, {220, 2.5f}, {221, 8.5f}, {260, 8.5f}};
    for (const auto& c : cases) {
        const std::array<float, 4> got = chances(c.total);
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i] / base[i], c.factor, 1e-4) << "total " << c.total << " chance " << i;
    }
}

TEST_F(ShotTest, WideHasNoLbwChanceAndSkipsTheFactors)
{
    CMatch& m = *match;
    CDeliveryState& d = m.mc_delivery;
    // A wide with settled 14 and a total of 900 would trigger both the settled cap and the total's
    // draw on a normal ball; both are expected not to happen.
    d.mb_wide = 1;
    d.mf_shotSkill = 50.0f;
    d.mf_strikerSettled = 14.0f;
    current().mi_extras[0] = 900;
    // Seed 5's next draw is recorded so the call can be shown to have consumed none.
    seedRandom(5);
    const int32_t next = randomDraw(1000);
    seedRandom(5);
    m.computeDismissalChances(current().getTotal());
    // On a wide, each chance is a fixed share times 0.03, and the lbw chance is exactly 0.
    EXPECT_FLOAT_EQ(d.mf_bowledChance, 0.19f * 0.03f);
    EXPECT_EQ(d.mf_lbwChance, 0.0f);
    EXPECT_FLOAT_EQ(d.mf_mishitChance, 0.4f * 0.03f);
    EXPECT_FLOAT_EQ(d.mf_edgeChance, 0.21f * 0.03f);
    EXPECT_EQ(d.mf_strikerSettled, 14.0f);  // the function ended before the cap
    EXPECT_EQ(randomDraw(1000), next);       // and before the total's draw
}

TEST(ShotDrawTest, PerMilleDrawOfATinyChanceSucceedsOnlyOnZero)
{
    // The draw is out of 1001. A chance of 0.0005 succeeds on draw 0 and fails on 1, and a chance
    // of 0 fails even on draw 0, so a zero chance can never succeed.
    seedWhere([] { return randomDraw(1001) == 0; });
    EXPECT_TRUE(shot::drawPerMille(0.0005f));
    seedWhere([] { return randomDraw(1001) == 1; });
    EXPECT_FALSE(shot::drawPerMille(0.0005f));
    seedWhere([] { return randomDraw(1001) == 0; });
    EXPECT_FALSE(shot::drawPerMille(0.0f));
}

TEST(ShotDrawTest, EdgeDrawComparesTheChanceItself)
{
    // Any chance above 0 edges on a draw of 0; a chance of 0.3 on nothing else.
    seedWhere([] { return randomDraw(100) == 0; });
    // The draw out of 100 is compared with the chance as it stands, without scaling: 0 against
    // 0.0001 edges, 1 against 0.3 does not, and a chance of 0 never edges.
    EXPECT_TRUE(shot::drawEdge(0.0001f));
    seedWhere([] { return randomDraw(100) == 1; });
    EXPECT_FALSE(shot::drawEdge(0.3f));
    seedWhere([] { return randomDraw(100) == 0; });
    EXPECT_FALSE(shot::drawEdge(0.0f));
    // A chance of 1.5 edges on draws 0 and 1.
    seedWhere([] { return randomDraw(100) == 1; });
    EXPECT_TRUE(shot::drawEdge(1.5f));
    seedWhere([] { return randomDraw(100) == 2; });
    EXPECT_FALSE(shot::drawEdge(1.5f));
}

// The threshold a draw out of 4000 must fall below for a play and miss: the
// intent's base from the stroke skill (the balanced and most aggressive ones
// truncate), the twenty-over easing, then the settled bands at their bounds.
TEST(ShotDrawTest, PlayAndMissThresholdByIntentSkillTypeAndSettled)
{
    // Each case gives the threshold for one intent, skill, settled value and match type. The
    // balanced intent truncates: skill 70.5 and 30.5 give bases of 130 and 169. A twenty-over
    // match multiplies the result by 0.65. For the defensive intent at skill 70, settled 8 or more
    // gives 10, 6 to 7.9 gives 30, 4 to 5.9 gives 90, 2 to 3.9 gives 175 and below 2 gives 280.
    struct Case {
        int32_t intent;
        float skill, settled;
        bool twentyOver;
        float threshold;
    };
    const Case cases[] = {
        {kIntentMostDefensive, 70.0f, 5.0f, false, 60.0f * 0.9f},
        {kIntentDefensive, 70.0f, 5.0f, false, 100.0f * 0.9f},
        {kIntentBalanced, 70.5f, 5.0f, false, 130.0f * 0.9f},
        {kIntentBalanced, 30.5f, 5.0f, false, 169.0f * 0.9f},
        {kIntentAggressive, 70.0f, 5.0f, false, 180.0f * 0.9f},
        {kIntentAggressive, 50.0f, 5.0f, false, 200.0f * 0.9f},
        {kIntentAggressive, 40.0f, 5.0f, false, 220.0f * 0.9f},
        {kIntentMostAggressive, 71.0f, 5.0f, false, 259.0f * 0.9f},
        {kIntentMostAggressive, 50.0f, 5.0f, false, 340.0f * 0.9f},
        {kIntentMostAggressive, 40.0f, 5.0f, false, 370.0f * 0.9f},
        {kIntentDefensive, 70.0f, 5.0f, true, 100.0f * 0.65f * 0.9f},
        {kIntentDefensive, 70.0f, 8.0f, false, 10.0f},
        {kIntentDefensive, 70.0f, 7.9f, false, 30.0f},
        {kIntentDefensive, 70.0f, 6.0f, false, 30.0f},
        {kIntentDefensive, 70.0f, 5.9f, false, 90.0f},
        {kIntentDefensive, 70.0f, 4.0f, false, 90.0f},
        {kIntentDefensive, 70.0f, 3.9f, false, 175.0f},
        {kIntentDefensive, 70.0f, 2.0f, false, 175.0f},
        {kIntentDefensive, 70.0f, 1.9f, false, 280.0f},
        {kIntentDefensive, 70.0f, 0.0f, false, 280.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "intent " << c.intent << " skill " << c.skill << " settled " << c.settled
                                        << (c.twentyOver ? " twenty-over" : ""));
        // Compared with EXPECT_FLOAT_EQ, because the expected values are products such as 100 x
        // 0.65 x 0.9.
        EXPECT_FLOAT_EQ(shot::playAndMissThreshold(c.intent, c.skill, c.settled, c.twentyOver), c.threshold);
    }
}

// A gentle straight stroke stays on the ground on draws 0 to 27 out of 30;
// outside the arc, at power 80 or height 40 nothing is drawn.
TEST(ShotDrawTest, GentleStraightStrokeIsHeldDownByTheDraw)
{
    // A stroke is held down only inside the arc 170 to 190 degrees, below power 80 and below
    // height 40; draws 0 to 27 out of 30 hold it and 28 and 29 do not. Outside those limits no
    // draw is taken at all.
    struct Case {
        float direction, power, height;
        int draw;        // the draw out of 30, or -1 when none is taken
        bool heldDown;
    };
    const Case cases[] = {
        {180.0f, 50.0f, 20.0f, 0, true},     {180.0f, 50.0f, 20.0f, 27, true},
        {180.0f, 50.0f, 20.0f, 28, false},   {180.0f, 50.0f, 20.0f, 29, false},
        {170.0f, 79.9f, 39.9f, 27, true},    {190.0f, 79.9f, 39.9f, 27, true},
        {169.9f, 50.0f, 20.0f, -1, false},   {190.1f, 50.0f, 20.0f, -1, false},
        {180.0f, 80.0f, 20.0f, -1, false},   {180.0f, 50.0f, 40.0f, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction << " degrees, power " << c.power << ", height " << c.height
                                        << ", draw " << c.draw);
        // When no draw is wanted the predicate holds at once, so seed 1 is used. The next draw
        // after the call is then compared with the same seed's first draw, proving none was taken.
        const unsigned int seed = seedWhere([&c] { return c.draw < 0 || randomDraw(30) == c.draw; });
        EXPECT_EQ(shot::drawHeldDown(c.direction, c.power, c.height), c.heldDown);
        if (c.draw < 0) {
            const int next = randomDraw(1000);
            seedRandom(seed);
            EXPECT_EQ(next, randomDraw(1000)) << "a draw was taken";
        }
    }
}

TEST(ShotDrawTest, LbwIsNeverOutLeftOfTheLine)
{
    // Across 400 seeds, position 384.9 is never given out while 385.0 is out at least once, which
    // pins the bound at 385.
    int outs = 0;
    for (unsigned int seed = 1; seed <= 400; ++seed) {
        seedRandom(seed);
        EXPECT_NE(shot::drawLbwAppeal(1.0f, 384.9f), shot::kLbwOut);
        seedRandom(seed);
        outs += shot::drawLbwAppeal(1.0f, 385.0f) == shot::kLbwOut ? 1 : 0;
    }
    EXPECT_GT(outs, 0);
    // The appeal itself: four times the chance against a draw out of 1001.
    seedWhere([] { return randomDraw(1001) == 3; });
    EXPECT_NE(shot::drawLbwAppeal(0.001f, 390.0f), shot::kNoAppeal);
    seedWhere([] { return randomDraw(1001) == 4; });
    EXPECT_EQ(shot::drawLbwAppeal(0.001f, 390.0f), shot::kNoAppeal);
    seedWhere([] { return randomDraw(1001) == 0 && randomDraw(4) == 2; });
    EXPECT_EQ(shot::drawLbwAppeal(0.001f, 390.0f), shot::kLbwOut);
    seedWhere([] { return randomDraw(1001) == 0 && randomDraw(4) == 1; });
    EXPECT_EQ(shot::drawLbwAppeal(0.001f, 390.0f), shot::kLbwNotOut);
}

// The final values of a struck ball: the speed of a ball left still by
// intent and power band with the match type's addition, the carry share by
// the ball's speed, and the big hit's weight.
TEST(ShotFinalTest, StillBallSpeedByIntentPowerAndMatchType)
{
    // The base speed comes from the intent (rows) and the power band (columns, below 80, 80 to
    // 149.9, 150 and up). Each match type then adds a fixed amount. Domestic one-day adds 0.03 at
    // 41 overs and 0.09 at 40. The ODI adds 0 on pitch 5 and 0.04 on 8.5, and the multi-day types
    // add 0.04 only above pitch 8. The twenty-over types always add 0.14.
    const float speeds[5][3] = {{0.18f, 0.45f, 0.43f}, {0.2f, 0.45f, 0.53f}, {0.2f, 0.45f, 0.58f},
                                {0.3f, 0.47f, 0.59f},  {0.4f, 0.6f, 0.69f}};
    const struct {
        float power;
        int band;
    } powers[] = {{0.0f, 0}, {79.9f, 0}, {80.0f, 1}, {149.9f, 1}, {150.0f, 2}, {400.0f, 2}};
    const struct {
        int32_t type, overs;
        float pitch, add;
    } types[] = {
        {kMatchOneDay, 41, 5.0f, 0.03f},      {kMatchOneDay, 40, 5.0f, 0.09f},  {kMatchYouthOneDay, 50, 9.0f, 0.03f},
        {kMatchYouthOneDay, 40, 9.0f, 0.09f}, {kMatchOdi, 50, 5.0f, 0.0f},      {kMatchOdi, 50, 8.5f, 0.04f},
        {kMatchTwenty, 20, 9.0f, 0.14f},      {kMatchT20i, 20, 5.0f, 0.14f},    {kMatchYouthTwenty, 20, 5.0f, 0.14f},
        {kMatchTest, 90, 8.0f, 0.0f},         {kMatchFirstClass, 90, 8.1f, 0.04f},
        {kMatchYouthMultiDay, 90, 9.0f, 0.04f},
    };
    for (int i = 0; i < 5; ++i) {
        for (const auto& p : powers) {
            for (const auto& t : types) {
                EXPECT_FLOAT_EQ(shot::stillBallSpeed(kIntentMostDefensive + i, p.power, t.type, t.overs, t.pitch),
                                speeds[i][p.band] + t.add)
                    << "intent " << i << ", power " << p.power << ", type " << t.type << ", overs " << t.overs
                    << ", pitch " << t.pitch;
            }
        }
    }
}

TEST(ShotFinalTest, CarryShareBySpeed)
{
    // Each share starts strictly above its bound: 0.61 carries 0.75 and 0.6 carries 0.7, and
    // likewise at 0.5, 0.4 and 0.2. Speeds of 0.2 and below carry 0.35.
    const struct {
        float speed, share;
    } cases[] = {{6.5f, 0.75f}, {0.61f, 0.75f}, {0.6f, 0.7f},  {0.51f, 0.7f},  {0.5f, 0.65f},
                 {0.41f, 0.65f}, {0.4f, 0.5f},  {0.21f, 0.5f}, {0.2f, 0.35f}, {0.0f, 0.35f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(shot::carryShare(c.speed), c.share) << "speed " << c.speed;
}

TEST(ShotFinalTest, BigHitWeightByTypeAggressionIntentAndSettled)
{
    // The weight is the type's base (5.5 multi-day, 8 one-day, 16 twenty-over) times an aggression
    // factor, times the intent's multiplier, times 1.5 when settled is 8 or more. For example,
    // aggression 86 in a Test at the most defensive intent with settled 8 gives 5.5 x (86/95 +
    // 1.15) x 0.1 x 1.5, about 1.70.
    const struct {
        int32_t aggression;
        float factor;
    } skills[] = {
        {100, 100.0f / 95.0f + 1.15f}, {86, 86.0f / 95.0f + 1.15f},       {85, 85.0f / 180.0f + 1.04f},
        {73, 73.0f / 180.0f + 1.04f},  {72, 72.0f / 250.0f + 1.0f},       {54, 54.0f / 250.0f + 1.0f},
        {53, 1.0f - (51.0f - 53.0f) / 140.0f}, {26, 1.0f - (51.0f - 26.0f) / 140.0f},
        {25, 1.0f}, {10, 1.0f - 15.0f / 18.0f},
    };
    const struct {
        int32_t type;
        float base;
    } types[] = {{kMatchTest, 5.5f},   {kMatchFirstClass, 5.5f}, {kMatchYouthMultiDay, 5.5f},
                 {kMatchOdi, 8.0f},    {kMatchOneDay, 8.0f},     {kMatchYouthOneDay, 8.0f},
                 {kMatchTwenty, 16.0f}, {kMatchT20i, 16.0f},      {kMatchYouthTwenty, 16.0f}};
    const float intents[5] = {0.1f, 0.7f, 1.5f, 3.0f, 5.0f};
    for (const auto& t : types) {
        for (const auto& s : skills) {
            for (int i = 0; i < 5; ++i) {
                for (const float settled : {7.9f, 8.0f}) {
                    const float expected = t.base * s.factor * intents[i] * (settled >= 8.0f ? 1.5f : 1.0f);
                    EXPECT_NEAR(shot::bigHitWeight(t.type, s.aggression, kIntentMostDefensive + i, settled), expected,
                                expected * 1e-5f)
                        << "type " << t.type << ", aggression " << s.aggression << ", intent " << i << ", settled "
                        << settled;
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Whole balls

class ShotBallTest : public ShotTest {
protected:
    // A snapshot of one simulated ball, taken from the delivery state and the globals straight
    // after simulateShot.
    struct Ball {
        int32_t intent = 0;
        int32_t shot = 0;
        int32_t outcome = 0;
        float direction = 0.0f;
        float power = 0.0f;
        float height = 0.0f;
        float speed = 0.0f;
        uint8_t edged = 0;
        uint8_t hit = 0;
        uint8_t skip = 0;
        bool atTheBat = false;  // bowled or an lbw appeal
        // The draw after the ball: two runs from the same seed that end with the same value here
        // consumed, with high likelihood, the same sequence of draws.
        int32_t next = 0;       // the draw after the ball
    };

    // Every player, the striker's partner included, gets the same four stroke skills and
    // aggression.
    void setSkills(int32_t skill, int32_t aggressionSkill)
    {
        for (CPlayer& p : db_players) {
            p.mi_frontFoot = skill;
            p.mi_backFoot = skill;
            p.mi_offside = skill;
            p.mi_onside = skill;
            p.mi_aggression = aggressionSkill;
        }
    }

    // What the set-up and delivery steps leave before the shot step.
    void resetBall()
    {
        // resetBall clears the result fields and the keeper, hit and text globals, so a ball never
        // inherits values from the previous play().
        CDeliveryState& d = match->mc_delivery;
        d.mf_shotSkill = 0.0f;
        d.mi_shotCode = 0;
        d.mb_riskyShot = 0;
        d.mi_endFrame = -1;
        g_ballHit = 0;
        g_skipBallInPlay = 0;
        g_keeperTakeSet = 0;
        g_keeperTakeFrame = 0;
        g_keeperTakeX = 0;
        g_matchViewEvents.mvo_events.clear();
        g_matchViewEvents.mb_wicketMarker = 0;
        g_matchViewEvents.mb_appealMarker = 0;
    }

    // A ball is played as reset, seed, simulate, then the results are copied. The extra draw of
    // 100000 at the end fingerprints where the generator was left.
    Ball play(unsigned int seed)
    {
        resetBall();
        seedRandom(seed);
        match->simulateShot();
        const CDeliveryState& d = match->mc_delivery;
        Ball b;
        b.intent = d.mi_intent;
        b.shot = d.mi_shotCode;
        b.outcome = d.mi_playOutcome;
        b.direction = d.mf_shotDirection;
        b.power = d.mf_shotPower;
        b.height = d.mf_shotHeight;
        b.speed = d.mf_ballSpeed;
        b.edged = d.mb_edged;
        b.hit = g_ballHit;
        b.skip = g_skipBallInPlay;
        b.atTheBat = g_bowledFlag || g_lbwOutFlag || g_lbwNotOutFlag;
        b.next = randomDraw(100000);
        return b;
    }
};

TEST_F(ShotBallTest, UnviewedBallAddsNoTextAndDrawsAsTheViewedOneDoes)
{
    // The same 300 seeds are played unviewed and viewed. Only the viewed run may add text events.
    // Where the ball ends at the bat the comparison stops, since the screen lines there take
    // draws. Otherwise the stroke, outcome, flight and following draw must agree exactly.
    CMatch& m = *match;
    setStriker(85.0f, 3.0f, 60.0f);
    m.mc_delivery.mb_leaveable = 1;
    // The match is registered by hand, without view(), since the viewed flag is switched on and
    // off for each run.
    db_matches.push_back(match.get());
    g_steppedMatch = static_cast<int>(db_matches.size() - 1);
    int compared = 0;
    for (unsigned int seed = 1; seed <= 300; ++seed) {
        m.mb_viewed = 0;
        const Ball quiet = play(seed);
        EXPECT_TRUE(g_matchViewEvents.mvo_events.empty()) << "seed " << seed;
        m.mb_viewed = 1;
        const Ball shown = play(seed);
        EXPECT_FALSE(g_matchViewEvents.mvo_events.empty()) << "seed " << seed;
        EXPECT_EQ(quiet.atTheBat, shown.atTheBat) << "seed " << seed;
        if (shown.atTheBat) {
            // Bowled or appealed against, the ball is not in play either way.
            EXPECT_EQ(0, quiet.hit) << "seed " << seed;
            EXPECT_EQ(0, shown.hit) << "seed " << seed;
            continue;  // the bowled and lbw lines are drawn only for the screen
        }
        ++compared;
        EXPECT_EQ(quiet.shot, shown.shot) << "seed " << seed;
        EXPECT_EQ(quiet.outcome, shown.outcome) << "seed " << seed;
        EXPECT_EQ(quiet.direction, shown.direction) << "seed " << seed;
        EXPECT_EQ(quiet.power, shown.power) << "seed " << seed;
        EXPECT_EQ(quiet.height, shown.height) << "seed " << seed;
        EXPECT_EQ(quiet.next, shown.next) << "seed " << seed;
        // The ball is in play (or not, after an lbw appeal) alike.
        EXPECT_EQ(quiet.hit, shown.hit) << "seed " << seed;
    }
    // At least 51 of the balls must reach the full comparison, so the test cannot pass by skipping
    // them all.
    EXPECT_GT(compared, 50);
}

// The watched ball's line at the arrival frame: the edge line for an edged
// ball, a play-and-miss line for a miss, else the stroke's own line.
TEST_F(ShotBallTest, WatchedBallShowsTheEdgeMissOrStrokeLineAtArrival)
{
    // Exactly one commentary line must stand at the arrival frame for each ball that is neither a
    // leave nor ended at the bat. An edge says the striker edges it, a miss (direction 359 with
    // power 0) says he plays or swings and misses, and any other stroke's line never names the
    // partner.
    CMatch& m = *match;
    setSkills(40, 50);
    setStriker(85.0f, 3.0f, 100.0f);
    view();
    // The batsman at the other end has a name of his own: no line names him.
    const int32_t other = m.mi_striker == m.mi_batsmanA ? m.mi_batsmanB : m.mi_batsmanA;
    const std::string partner = "Partner";
    // sizeof on the member is not evaluated, so naming CPlayer::ms_surname here reads no object.
    std::snprintf(db_players[static_cast<size_t>(playerAt(other))].ms_surname, sizeof(CPlayer::ms_surname), "%s",
                  partner.c_str());
    const std::string surname = strikerPlayer().ms_surname;
    ASSERT_NE(surname, partner);
    const int32_t arrival = m.mc_delivery.mi_arrivalFrame;
    int edges = 0, misses = 0, strokes = 0, named = 0;
    for (unsigned int seed = 1; seed <= 1500; ++seed) {
        const Ball b = play(seed);
        if (b.atTheBat || b.shot == kShotLeave)
            continue;
        std::vector<std::string> lines;
        for (const CViewEvent* e : texts()) {
            if (e->mi_fromFrame == arrival && e->mi_toFrame == arrival && e->mi_style == kTextCommentary)
                lines.emplace_back(e->ms_text);
        }
        // More than one line at arrival would make the ball's line ambiguous, so the check stops
        // this test at the first such seed.
        ASSERT_EQ(lines.size(), 1u) << "seed " << seed;
        const std::string& line = lines[0];
        if (b.edged) {
            EXPECT_EQ(line, surname + " edges it") << "seed " << seed;
            ++edges;
        } else if (b.direction == 359.0f && b.power == 0.0f) {
            EXPECT_TRUE(line == surname + " plays and misses" || line == surname + " swings and misses")
                << "seed " << seed << ": " << line;
            ++misses;
        } else {
            EXPECT_FALSE(line.empty()) << "seed " << seed;
            EXPECT_EQ(line.find(" edges it"), std::string::npos) << "seed " << seed;
            EXPECT_EQ(line.find(" and misses"), std::string::npos) << "seed " << seed;
            EXPECT_EQ(line.find(partner), std::string::npos) << "seed " << seed << ": " << line;
            named += line.find(surname) != std::string::npos ? 1 : 0;
            ++strokes;
        }
    }
    EXPECT_GT(edges, 0);
    EXPECT_GT(misses, 0);
    EXPECT_GT(strokes, 0);
    EXPECT_GT(named, 0);
}

// The stroke's line names the stroke finally played: a pull at a yorker is
// driven and a hook at finger spin is swept, and the line says so.
TEST_F(ShotBallTest, StrokeLineNamesTheStrokeAfterTheOverrides)
{
    // A high-aggression striker in a twenty-over match plays many strokes, so the overridden ones
    // turn up over 1500 seeds. Each played stroke's line must be one that composeStrokeLine can
    // build for that stroke.
    CMatch& m = *match;
    m.mi_type = kMatchT20i;
    setSkills(60, 90);
    setStriker(95.0f, 20.0f, 100.0f);
    view();
    const std::string surname = strikerPlayer().ms_surname;
    struct Case {
        const char* what;
        int32_t bowlerType;
        int32_t length;
        int32_t overridden;   // the stroke the override turns into
    };
    const Case cases[] = {
        {"pull at a yorker", 2, kLengthYorker, kShotStraightDrive},
        {"hook at finger spin", 5, kLengthGood, kShotSweep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m.mc_delivery.mi_bowlerType = c.bowlerType;
        m.mc_delivery.mi_length = c.length;
        const int32_t arrival = m.mc_delivery.mi_arrivalFrame;
        int overridden = 0;
        for (unsigned int seed = 1; seed <= 1500; ++seed) {
            const Ball b = play(seed);
            // Edges, misses, leaves and balls ended at the bat have lines of their own, so they
            // are left out.
            if (b.atTheBat || b.edged || b.shot == kShotLeave || (b.direction == 359.0f && b.power == 0.0f))
                continue;
            std::string line;
            for (const CViewEvent* e : texts()) {
                if (e->mi_fromFrame == arrival && e->mi_toFrame == arrival && e->mi_style == kTextCommentary)
                    line = e->ms_text;
            }
            // Every line the played stroke may be given, clean or mishit.
            bool known = false;
            // Every column 0 to 3 is tried with variant -1 for a clean stroke, then each mishit
            // variant up to the fine cut. The loops stop at the first match.
            for (int32_t column = 0; column < 4 && !known; ++column) {
                for (int32_t variant = -1; variant <= kMishitCutFine && !known; ++variant) {
                    char text[kCommentaryLineSize];
                    composeStrokeLine(text, sizeof text, b.shot, column, variant >= 0, std::max(variant, 0),
                                      surname.c_str());
                    known = line == text;
                }
            }
            EXPECT_TRUE(known) << "seed " << seed << ": shot " << b.shot << " shown as \"" << line << "\"";
            overridden += b.shot == c.overridden ? 1 : 0;
        }
        // At least one ball must play the overridden stroke, so the override is shown to reach the
        // commentary.
        EXPECT_GT(overridden, 0);
    }
}

TEST_F(ShotBallTest, BowledBall)
{
    // The weakest conditions (skill 20, settled 0, energy 20, bounce 1, quality 100) give a bowled
    // ball on seed 1. Unviewed, it skips the ball in play and adds no text.
    CMatch& m = *match;
    setSkills(20, 50);
    setStriker(95.0f, 0.0f, 20.0f);
    m.mc_conditions.mf_bounce = 1.0f;
    m.mc_delivery.mf_deliveryQuality = 100.0f;
    const Ball quiet = play(1);
    EXPECT_EQ(quiet.outcome, kOutcomeBowled);
    EXPECT_EQ(quiet.power, 0.0f);
    EXPECT_EQ(quiet.hit, 0);
    EXPECT_EQ(quiet.skip, 1);
    EXPECT_TRUE(g_matchViewEvents.mvo_events.empty());

    view();
    // Viewed, the same seed is still bowled but does not skip the ball in play, and the result is
    // shown as a sequence of timed events.
    const Ball shown = play(1);
    const int32_t arrival = m.mc_delivery.mi_arrivalFrame;
    EXPECT_EQ(shown.outcome, kOutcomeBowled);
    EXPECT_EQ(shown.skip, 0);
    const CViewEvent* out = findText("OUT! Bowled");
    ASSERT_NE(out, nullptr);
    // The OUT line stands at arrival + 25 and one follow-up runs from arrival + 55 to arrival +
    // 190, while the ball itself ends at arrival + 160.
    EXPECT_EQ(out->mi_fromFrame, arrival + 25);
    EXPECT_EQ(out->mi_style, 7);
    int followUps = 0;
    for (const CViewEvent* e : texts()) {
        if (e->mi_fromFrame == arrival + 55 && e->mi_toFrame == arrival + 190 && e->mi_style == 2)
            ++followUps;
    }
    EXPECT_EQ(followUps, 1);
    EXPECT_EQ(m.mc_delivery.mi_endFrame, arrival + 160);
    EXPECT_EQ(g_matchViewEvents.mb_wicketMarker, 1);
}

TEST_F(ShotBallTest, WideAndNoBall)
{
    CMatch& m = *match;
    CDeliveryState& d = m.mc_delivery;
    // A wide always comes out as a wide that is left: no power, no hit, skipped play, no lbw
    // chance and no bowled flag, whatever the seed.
    d.mb_wide = 1;
    for (unsigned int seed = 1; seed <= 50; ++seed) {
        const Ball b = play(seed);
        EXPECT_EQ(b.outcome, kOutcomeWide);
        EXPECT_EQ(b.shot, kShotLeave);
        EXPECT_EQ(b.power, 0.0f);
        EXPECT_EQ(b.hit, 0);
        EXPECT_EQ(b.skip, 1);
        EXPECT_EQ(d.mf_lbwChance, 0.0f);
        EXPECT_EQ(g_bowledFlag, 0);
    }
    // A no ball is never out, even when the stumps are hit.
    d.mb_wide = 0;
    // With the bowled test's conditions but a no ball, the outcome stays a no ball with no lbw
    // flag raised on any of the 50 seeds.
    d.mb_noBall = 1;
    setSkills(20, 50);
    setStriker(95.0f, 0.0f, 20.0f);
    m.mc_conditions.mf_bounce = 1.0f;
    d.mf_deliveryQuality = 100.0f;
    for (unsigned int seed = 1; seed <= 50; ++seed) {
        const Ball b = play(seed);
        EXPECT_EQ(b.outcome, kOutcomeNoBall);
        EXPECT_EQ(b.power, 0.0f);
        EXPECT_EQ(g_lbwOutFlag, 0);
        EXPECT_EQ(g_lbwNotOutFlag, 0);
        EXPECT_EQ(b.skip, 1);
    }
}

// The striker plays no stroke of his own at a wide or a no ball: the
// stroke he would have drawn is dropped for a leave. At a wide he leaves it,
// nothing is edged and no stroke line is shown; at a no ball the leave may
// still become the straight drive of the overrides, and nothing else. The
// striker here plays many other strokes at legal balls. (Seen failing with
// the no ball dropped from the rule.)
TEST_F(ShotBallTest, NoStrokeOfHisOwnAtAWideOrANoBall)
{
    CMatch& m = *match;
    CDeliveryState& d = m.mc_delivery;
    setSkills(40, 50);
    setStriker(85.0f, 3.0f, 100.0f);
    view();
    const std::string surname = strikerPlayer().ms_surname;
    int otherStrokes = 0;
    // First the striker must play more than ten strokes other than a leave or a straight drive at
    // legal balls, so the limits below come from the extras and not from the striker.
    for (unsigned int seed = 1; seed <= 40; ++seed) {
        const int32_t shot = play(seed).shot;
        otherStrokes += shot != kShotLeave && shot != kShotStraightDrive ? 1 : 0;
    }
    ASSERT_GT(otherStrokes, 10);

    const struct {
        const char* name;
        uint8_t wide, noBall;
    } extras[] = {{"wide", 1, 0}, {"no ball", 0, 1}};
    for (const auto& e : extras) {
        SCOPED_TRACE(e.name);
        d.mb_wide = e.wide;
        d.mb_noBall = e.noBall;
        for (unsigned int seed = 1; seed <= 40; ++seed) {
            const Ball b = play(seed);
            // At a wide no text may name the striker, so neither a stroke line nor an edge line is
            // shown.
            if (e.wide) {
                EXPECT_EQ(kShotLeave, b.shot) << "seed " << seed;
                EXPECT_EQ(0, b.edged) << "seed " << seed;
                for (const CViewEvent* t : texts())
                    EXPECT_EQ(std::string::npos, std::string(t->ms_text).find(surname)) << "seed " << seed;
            } else {
                EXPECT_TRUE(b.shot == kShotLeave || b.shot == kShotStraightDrive) << "seed " << seed << ": " << b.shot;
            }
        }
    }
    // The extras flags are cleared for any later use of the same match in this test.
    d.mb_wide = 0;
    d.mb_noBall = 0;
}

TEST_F(ShotBallTest, LbwAppealInTheViewedMatch)
{
    // Over 300 seeds both appeal results must occur, each after a stroke as well as after a leave.
    // Either result puts the appeal line at arrival + 25 and a commentary line at arrival + 65,
    // and no commentary line at the arrival frame itself.
    CMatch& m = *match;
    setStriker(85.0f, 3.0f, 60.0f);
    view();
    const int32_t arrival = m.mc_delivery.mi_arrivalFrame;
    int outs = 0;
    int notOuts = 0;
    int outStrokes = 0, notOutStrokes = 0; // appeals at a stroke played, not a leave
    for (unsigned int seed = 1; seed <= 300; ++seed) {
        const Ball b = play(seed);
        // An appealed ball must have power of at most 30, while the bound of 1000 leaves other
        // balls effectively unchecked.
        EXPECT_LE(b.power, g_lbwOutFlag || g_lbwNotOutFlag ? 30.0f : 1000.0f);
        if (g_lbwOutFlag || g_lbwNotOutFlag) {
            // The appeal at arrival + 25, the line about the pads at + 65.
            int appealLines = 0, padLines = 0;
            for (const CViewEvent* e : texts()) {
                appealLines += e->mi_style == kTextAppeal && e->mi_fromFrame == arrival + 25 &&
                                       e->mi_toFrame == arrival + 25
                                   ? 1
                                   : 0;
                padLines += e->mi_style == kTextCommentary && e->mi_fromFrame == arrival + 65 &&
                                    e->mi_toFrame == arrival + 65
                                ? 1
                                : 0;
            }
            EXPECT_EQ(1, appealLines) << "seed " << seed;
            EXPECT_EQ(1, padLines) << "seed " << seed;
            // The appeal, given or not, takes the place of the stroke's
            // line, which would stand at the ball's arrival.
            for (const CViewEvent* e : texts())
                EXPECT_FALSE(e->mi_style == kTextCommentary && e->mi_fromFrame == arrival)
                    << "seed " << seed << ": " << e->ms_text;
            (g_lbwOutFlag ? outStrokes : notOutStrokes) += b.shot != kShotLeave ? 1 : 0;
        }
        if (g_lbwOutFlag) {
            ++outs;
            EXPECT_EQ(b.outcome, kOutcomeLbw);
            EXPECT_EQ(b.power, 0.0f);
            EXPECT_EQ(b.hit, 0);
            EXPECT_EQ(g_matchViewEvents.mb_wicketMarker, 1);
            bool given = false;
            for (const CViewEvent* e : texts())
                given = given || (e->mi_style == 7 && e->ms_text.rfind("OUT!", 0) == 0);
            EXPECT_TRUE(given);
            // The end frame must be at least arrival + 350, i.e. 65 + 285 frames after arrival.
            EXPECT_GT(m.mc_delivery.mi_endFrame, arrival + 65 + 285 - 1);
        } else if (g_lbwNotOutFlag) {
            ++notOuts;
            EXPECT_NE(b.outcome, kOutcomeLbw);
            const CViewEvent* e = findText("NOT OUT!");
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->mi_style, 19);
            EXPECT_EQ(g_matchViewEvents.mb_appealMarker, 1);
            // The ball ends with the appeal, unless it then goes through to
            // the keeper (a leave, or a play and miss after the appeal).
            if (g_keeperTakeSet) {
                // When the ball then reaches the keeper, it ends 115 frames after the take, the
                // same gap as after a plain miss.
                EXPECT_EQ(m.mc_delivery.mi_endFrame, g_keeperTakeFrame + 115);
            } else {
                // Otherwise the end is tied to the NOT OUT line: 275 frames after a point 70
                // frames before that line.
                EXPECT_EQ(m.mc_delivery.mi_endFrame, e->mi_fromFrame - 70 + 275);
            }
        }
    }
    EXPECT_GT(outs, 0);
    EXPECT_GT(notOuts, 0);
    EXPECT_GT(outStrokes, 0);
    EXPECT_GT(notOutStrokes, 0);
}

TEST_F(ShotBallTest, LeftHandedStrikerMirrorsTheStroke)
{
    // Each seed is played right- then left-handed. Skipping edges, leaves and misses (direction
    // 359), a left-hander's direction must be 360 minus the right-hander's, with the same power.
    int compared = 0;
    for (unsigned int seed = 1; seed <= 200; ++seed) {
        strikerPlayer().mi_battingHand = 0;
        const Ball right = play(seed);
        strikerPlayer().mi_battingHand = 1;
        const Ball left = play(seed);
        if (right.edged || right.shot == kShotLeave || right.direction == 359.0f)
            continue;
        ++compared;
        EXPECT_EQ(left.direction, 360.0f - right.direction) << "seed " << seed;
        EXPECT_EQ(left.power, right.power) << "seed " << seed;
    }
    EXPECT_GT(compared, 50);
}

// An edge flies behind the wicket, finely (350..359, a left-hander 0..9)
// on three draws in five, else wider (308..341, a left-hander 16..49), 4
// high (an edged leg glance stays down), with the power and speed of the bowler's type: below 3 95..114 at
// 0.63, below 6 70..89 at 0.53, else 25..40 at 0.33. A striker fresher than
// fresh (energy 110) has no bowled, lbw or mishit chance left, and with the
// other factors at their worst every stroke he plays is edged; each range
// is met at both its ends.
TEST_F(ShotBallTest, EdgesFlyBehindTheWicketByHandAndBowlerType)
{
    // Energy 110 removes the bowled, lbw and mishit chances. Skill 10, aggression 95, bounce 0,
    // quality 99 and a total of 250 push the edge chance high enough that every stroke played is
    // edged. Each of the six bowler types is checked for both hands.
    CMatch& m = *match;
    CDeliveryState& d = m.mc_delivery;
    setSkills(10, 95);
    setStriker(95.0f, 2.0f, 110.0f);
    m.mc_conditions.mf_bounce = 0.0f;
    d.mf_deliveryQuality = 99.0f;
    current().mi_extras[0] = 250;
    setLegalBalls(40);
    struct Band {
        int32_t type;
        float low, high, speed;
    };
    const Band bands[] = {{0, 95, 114, 0.63f}, {2, 95, 114, 0.63f}, {3, 70, 89, 0.53f},
                          {5, 70, 89, 0.53f},  {6, 25, 40, 0.33f},  {7, 25, 40, 0.33f}};
    for (const int32_t hand : {0, 1}) {
        strikerPlayer().mi_battingHand = hand;
        const float fineLow = hand == 0 ? 350.0f : 0.0f;
        const float wideLow = hand == 0 ? 308.0f : 16.0f;
        for (const Band& band : bands) {
            SCOPED_TRACE(testing::Message() << (hand ? "left" : "right") << "-handed, bowler type " << band.type);
            float fine[2] = {999, -1};
            float wide[2] = {999, -1};
            float power[2] = {999, -1};
            int edges = 0;
            int fines = 0;
            for (unsigned int seed = 1; seed <= 400; ++seed) {
                // The bowler type is set before every ball, inside the seed loop.
                d.mi_bowlerType = band.type;
                const Ball b = play(seed);
                if (b.shot == kShotLeave)
                    continue;
                ASSERT_EQ(b.edged, 1) << "seed " << seed;
                ++edges;
                const bool isFine = b.direction >= fineLow && b.direction <= fineLow + 9.0f;
                const bool isWide = b.direction >= wideLow && b.direction <= wideLow + 33.0f;
                // An edge outside both the fine and the wide arc stops this case at once.
                ASSERT_TRUE(isFine || isWide) << "seed " << seed << ": " << b.direction;
                fines += isFine ? 1 : 0;
                float* range = isFine ? fine : wide;
                range[0] = std::min(range[0], b.direction);
                range[1] = std::max(range[1], b.direction);
                power[0] = std::min(power[0], b.power);
                power[1] = std::max(power[1], b.power);
                EXPECT_EQ(b.speed, band.speed) << "seed " << seed;
                EXPECT_EQ(b.height, b.shot == kShotLegGlance ? 0.0f : 4.0f) << "seed " << seed;
            }
            EXPECT_GT(edges, 300);
            // About three edges in five must go fine, within 0.07 over the more than 300 edges
            // counted.
            EXPECT_NEAR(static_cast<double>(fines) / edges, 0.6, 0.07);
            EXPECT_EQ(fine[0], fineLow);
            EXPECT_EQ(fine[1], fineLow + 9.0f);
            EXPECT_EQ(wide[0], wideLow);
            EXPECT_EQ(wide[1], wideLow + 33.0f);
            EXPECT_EQ(power[0], band.low);
            EXPECT_EQ(power[1], band.high);
        }
    }
}

TEST_F(ShotBallTest, FlightLimits)
{
    // Skill 100, aggression 100, settled 10, attack mode 2 and bounce 9 drive the power to its
    // limit. No ball may go past 512, which is 400 times 1.28, and at least one must reach it.
    CMatch& m = *match;
    // A set, powerful, all-out attacking striker on a batting pitch.
    setSkills(100, 100);
    setStriker(95.0f, 10.0f, 90.0f);
    m.mc_conditions.mf_bounce = 9.0f;
    g_attackMode = 2;
    setLegalBalls(40);
    float most = 0.0f;
    int glances = 0;
    for (unsigned int seed = 1; seed <= 400; ++seed) {
        // The attack mode is set again before each ball so every seed plays under mode 2.
        g_attackMode = 2;
        const Ball b = play(seed);
        EXPECT_LE(b.power, 512.0f + 1e-3f) << "seed " << seed;
        EXPECT_LE(b.speed, 6.5f);
        most = std::max(most, b.power);
        if (b.shot == kShotLegGlance) {
            ++glances;
            EXPECT_EQ(b.height, 0.0f) << "seed " << seed;
        }
    }
    // Capped at 400, then a big hit of 1.28 times that.
    EXPECT_NEAR(most, 512.0f, 1e-3f);
    EXPECT_GT(glances, 0);

    // The first three legal balls of an innings keep a hard hit on the ground.
    for (int32_t balls = 1; balls <= 4; ++balls) {
        setLegalBalls(balls);
        bool lofted = false;
        for (unsigned int seed = 1; seed <= 200; ++seed) {
            g_attackMode = 2;
            const Ball b = play(seed);
            if (b.power > 120.0f * 1.28f + 1.0f && b.height > 0.0f)
                lofted = true;
            if (balls <= 3 && b.power > 120.0f) {
                EXPECT_EQ(b.height, 0.0f) << "ball " << balls << " seed " << seed;
            }
        }
        EXPECT_EQ(lofted, balls == 4) << "ball " << balls;
    }
}

TEST_F(ShotBallTest, PlayAndMissAndTheStumpingChance)
{
    // Bounce 10 and quality 10 make play-and-misses common. Every miss sets the keeper take at
    // arrival plus keeperTakeFrames(), and the ball ends 115 frames after it. Stumpings are
    // counted per bowler type: only aggressive intents at drives or the sweep may be stumped.
    CMatch& m = *match;
    CDeliveryState& d = m.mc_delivery;
    setSkills(40, 50);
    setStriker(85.0f, 3.0f, 100.0f);
    m.mc_conditions.mf_bounce = 10.0f;
    d.mf_deliveryQuality = 10.0f;
    auto stumpings = [&](int32_t bowlerType) {
        int count = 0;
        int misses = 0;
        for (unsigned int seed = 1; seed <= 2000; ++seed) {
            d.mi_bowlerType = bowlerType;
            const Ball b = play(seed);
            if (b.direction == 359.0f && b.power == 0.0f && !b.edged) {
                ++misses;
                EXPECT_EQ(g_keeperTakeSet, 1);
                EXPECT_EQ(g_keeperTakeFrame, d.mi_arrivalFrame + m.keeperTakeFrames());
                EXPECT_EQ(d.mi_endFrame, g_keeperTakeFrame + 115);
            }
            if (b.outcome == kOutcomeStumped) {
                ++count;
                EXPECT_TRUE(b.intent == kIntentAggressive || b.intent == kIntentMostAggressive);
                EXPECT_TRUE(b.shot == kShotStraightDrive || b.shot == kShotCoverDrive || b.shot == kShotOnDrive ||
                            b.shot == kShotOffDrive || b.shot == kShotSweep);
            }
        }
        EXPECT_GT(misses, 0);
        return count;
    };
    // Bowler type 5 gives stumpings over the 2000 seeds, and type 4 gives none.
    EXPECT_GT(stumpings(5), 0);
    EXPECT_EQ(stumpings(4), 0);
    // Two batsmen already stumped: no third chance; nor for a set batsman.
    current().mc_batting[5].mi_dismissal = kHowOutStumped;
    EXPECT_GT(stumpings(6), 0);
    current().mc_batting[6].mi_dismissal = kHowOutStumped;
    EXPECT_EQ(stumpings(6), 0);
    // The second stumping is undone before the settled check, so only the settled value differs
    // from the run at 1968.
    current().mc_batting[6].mi_dismissal = 0;
    setStriker(85.0f, 6.0f, 100.0f);
    EXPECT_EQ(stumpings(6), 0);
}

TEST_F(ShotBallTest, StrikerOutOfRangeIsRefused)
{
    CMatch& m = *match;
    // Striker 11 is refused with a logged message, and the ball becomes a skipped leave with no
    // outcome.
    m.mi_striker = 11;
    startLogCapture();
    const Ball b = play(1);
    EXPECT_TRUE(logContains("Illegal striker 11"));
    stopLogCapture();
    EXPECT_EQ(b.shot, kShotLeave);
    EXPECT_EQ(b.outcome, kOutcomeNone);
    EXPECT_EQ(b.skip, 1);
    m.mi_striker = 0;
    // Bowler -1 also makes the ball skip.
    m.mi_bowler = -1;
    EXPECT_EQ(play(1).skip, 1);
    // With bowler 10, batting-order slot 0 set to 12 and a wide, the ball still comes out as a
    // wide.
    m.mi_bowler = 10;
    current().mi_battingOrder[0] = 12;
    m.mc_delivery.mb_wide = 1;
    EXPECT_EQ(play(1).outcome, kOutcomeWide);
}

} // namespace
