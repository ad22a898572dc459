// The delivery: the plan ball, the quality of the ball, no balls and wides,
// the path of the ball, its count in the innings and its commentary.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "match/delivery/ball_in_play.h"
#include "match/delivery/delivery_fixture.h"
#include "platform/random.h"

namespace {

// The fixture makes both sides user sides, so the set-up step leaves plans and aggression alone.
// It gives the bowler full stamina, bowling type 1 and skill 50; the quality cases build on these
// values.
class DeliveryTest : public DeliveryFixture {
protected:
    void SetUp() override
    {
        DeliveryFixture::SetUp();
        userSides();
        // Stamina 100 is the fresh bowler whose condition factors the quality cases fold in.
        bowlerEntry().mf_stamina = 100.0f;
        bowlerRecord().mi_bowlingType = 1;
        bowlerRecord().mi_bowlSkill = 50;
    }

    // The bowler's plan against every batsman: one ball of this length,
    // movement and effort in the table of his class.
    void bowlOnly(int32_t length, int32_t movement, int32_t effort = 5)
    {
        // Type 5 maps to class 1, type 6 to class 2, and every other type to class 0. The plan
        // goes into that class's twenty-over table, db_bowlPlans[3].
        const int32_t type = bowlerRecord().mi_bowlingType;
        const int bowlerClass = type == 5 ? 1 : (type == 6 ? 2 : 0);
        // Clearing the table makes the new plan the only one there, and addPlan then gives it id
        // 1.
        db_bowlPlans[3][bowlerClass].clear();
        addPlan(bowlerClass, {{0, 0, length, movement, effort}}, false);
        // Zeroes the bowler's plan entry and opponent count for all 11 batting positions, so
        // whoever is on strike faces the plan's single ball next.
        for (int k = 0; k < 11; ++k) {
            bowlerEntry().mi_bowlPlans[k] = 0;
            bowlerEntry().mi_opponentCount[k] = 0;
        }
    }

    // No extra can be drawn: the over has had its four.
    void noExtras() { match->mi_overExtras = 4; }

    // Seven down without a run: every ball is a no ball.
    void forceNoBall()
    {
        // Marks batting entries 2 through 8 as bowled, seven dismissals. With no run on the board,
        // decideExtras turns this state into a no ball on every ball.
        for (int k = 2; k < 9; ++k)
            current().mc_batting[k].mi_dismissal = kHowOutBowled;
    }

    // Returns the first text event whose string matches exactly, or null. The pointer points into
    // g_matchViewEvents and holds only until that vector changes.
    const CViewEvent* findText(const char* text) const
    {
        for (const CViewEvent& e : g_matchViewEvents.mvo_events) {
            if (e.mi_kind == kViewEventText && std::string(e.ms_text) == text)
                return &e;
        }
        return nullptr;
    }

    // An extra's call in the watched match: the cue at the frame r itself,
    // the umpire's signal for 80 frames, the word for 20, and the warning, if
    // any, from r + 10 to r + 30.
    void expectCall(int32_t cueKind, int32_t signalKind, const char* word, const char* warning)
    {
        // A failed ASSERT returns from this helper only, so none of the later lines can
        // dereference a null event.
        const CViewEvent* cue = findCue(cueKind);
        ASSERT_NE(nullptr, cue);
        // The cue lasts a single frame, so its start frame r is also its end, and every other
        // timing is measured from r.
        const int32_t r = cue->mi_fromFrame;
        EXPECT_EQ(r, cue->mi_toFrame);
        const CViewEvent* signal = findCue(signalKind);
        ASSERT_NE(nullptr, signal);
        EXPECT_EQ(r, signal->mi_fromFrame);
        EXPECT_EQ(r + 80, signal->mi_toFrame);
        const CViewEvent* call = findText(word);
        ASSERT_NE(nullptr, call);
        EXPECT_EQ(r, call->mi_fromFrame);
        EXPECT_EQ(r + 20, call->mi_toFrame);
        // A null warning skips the check, for counts that draw no warning line.
        if (warning != nullptr) {
            const CViewEvent* line = findText(warning);
            ASSERT_NE(nullptr, line) << warning;
            EXPECT_EQ(r + 10, line->mi_fromFrame);
            EXPECT_EQ(r + 30, line->mi_toFrame);
        }
    }

    // Matches text and cue events alike by kind. When several events share a kind, only the
    // earliest added is returned.
    const CViewEvent* findCue(int32_t kind) const
    {
        for (const CViewEvent& e : g_matchViewEvents.mvo_events) {
            if (e.mi_kind == kind)
                return &e;
        }
        return nullptr;
    }
};

// ---------------------------------------------------------------------------
// Extras

TEST_F(DeliveryTest, ExtrasChanceByTypeSkillEffortAndRecord)
{
    // The expected chances are written as products of factors, so each row shows which factors
    // apply to its type, skill, effort and counts.
    struct Case {
        int32_t type;
        float skill;
        int32_t effort;
        int32_t noBallsSoFar;
        int32_t widesSoFar;
        float noBall;
        float wide;
    };
    // Row 2 traced: type 1 at skill 55 and effort 5 keeps the no-ball base 0.023 with no effort
    // factor. Its wide chance is 0.016, times 1.25 below skill 60, times 1.45 for three wides so
    // far. Type 7 takes the flat 0.0106 no-ball chance and gains 1.2 on wides below skill 50.
    const Case cases[] = {
        {1, 95.0f, 9, 0, 0, 0.018f * 1.4f, 0.016f * 1.4f},
        {1, 55.0f, 5, 0, 3, 0.023f, 0.016f * 1.25f * 1.45f},
        {2, 85.0f, 8, 2, 0, 0.0172f * 1.3f * 1.27f, 0.016f * 0.8f},
        {3, 65.0f, 7, 0, 5, 0.016f * 1.15f, 0.016f * 1.6f},
        {4, 75.0f, 1, 3, 0, 0.0165f * 0.3f * 1.45f, 0.016f * 0.5f},
        {5, 40.0f, 2, 4, 2, 0.018f * 0.8f * 1.65f, 0.002f * 0.75f * 1.2f * 1.27f},
        {6, 95.0f, 0, 0, 0, 0.001f, 0.002f * 0.3f * 0.8f * 0.85f},
        {0, 50.0f, 10, 0, 0, 0.03f, 0.035f * 2.5f},
        {7, 30.0f, 4, 0, 0, 0.0106f, 0.002f * 1.2f},
        {6, 90.0f, 5, 0, 0, 0.002f, 0.002f * 0.8f},   // 90 is not above 90
    };
    // The chances are read back from the delivery state. The counts so far come from the bowler's
    // line in the current innings.
    CDeliveryState& d = match->mc_delivery;
    CBowlingRecord& line = current().mc_bowling[match->mi_bowler];
    for (const Case& c : cases) {
        d.mi_bowlerType = c.type;
        d.mf_bowlerSkill = c.skill;
        d.mi_ballEffort = c.effort;
        line.mi_noBalls = c.noBallsSoFar;
        line.mi_wides = c.widesSoFar;
        // decideExtras also draws the extras; this test compares only the chances it stores.
        match->decideExtras();
        EXPECT_NEAR(c.noBall, d.mf_noBallChance, 1e-6) << "type " << c.type;
        EXPECT_NEAR(c.wide, d.mf_wideChance, 1e-6) << "type " << c.type;
    }
}

// The whole table of the extras' chances: every bowling type, both sides of
// every skill bound, every effort and every count of extras so far.
TEST_F(DeliveryTest, ExtrasChanceTableOverEveryTypeSkillEffortAndCount)
{
    // One row for each of types 1 to 4. Each holds the base no-ball chance, the lower chances used
    // above skills 90, 80 and 70, and the multipliers for efforts 9, 8, 7, 2 and 1. Any other
    // effort leaves the chance unchanged.
    struct PaceRow {
        float base, above90, above80, above70;
        float effort[5];   // efforts 9, 8, 7, 2, 1
    };
    const PaceRow pace[4] = {
        {0.023f, 0.018f, 0.02f, 0.02f, {1.4f, 1.25f, 1.1f, 0.6f, 0.3f}},
        {0.02f, 0.014f, 0.0172f, 0.0185f, {1.5f, 1.3f, 1.15f, 0.7f, 0.4f}},
        {0.016f, 0.012f, 0.014f, 0.015f, {1.5f, 1.3f, 1.15f, 0.7f, 0.4f}},
        {0.017f, 0.012f, 0.0155f, 0.0165f, {1.65f, 1.35f, 1.2f, 0.6f, 0.3f}},
    };
    const float spinEffort[5] = {1.5f, 1.2f, 1.1f, 0.8f, 0.6f};
    const int32_t efforts[5] = {9, 8, 7, 2, 1};
    // The reference no-ball chance works as follows. Type 0 is a flat 0.03. Types 1 to 4 use their
    // pace row. Types 5 and 6 start at 0.013 below skill 60 and at 0.003 otherwise, add 0.005
    // below 45, and subtract 0.001 above 80 and another 0.001 above 90. Any other type takes
    // 0.0106. For example, type 5 at skill 44.5 and effort 9 gives (0.013 + 0.005) × 1.5 = 0.027.
    auto noBallChance = [&](int32_t type, float s, int32_t effort, int32_t soFar) {
        double c = 0.0106;
        if (type == 0) {
            c = 0.03;
        } else if (type >= 1 && type <= 4) {
            const PaceRow& row = pace[type - 1];
            c = s > 90 ? row.above90 : s > 80 ? row.above80 : s > 70 ? row.above70 : row.base;
            // At most one listed effort can match, so the loop applies a single factor or none.
            for (int k = 0; k < 5; ++k)
                c *= effort == efforts[k] ? row.effort[k] : 1.0f;
        } else if (type == 5 || type == 6) {
            c = s < 60 ? 0.013 : 0.003;
            c += s < 45 ? 0.005 : 0.0;
            c -= s > 80 ? 0.001 : 0.0;
            c -= s > 90 ? 0.001 : 0.0;
            for (int k = 0; k < 5; ++k)
                c *= effort == efforts[k] ? spinEffort[k] : 1.0f;
        }
        // No balls so far scale the chance by 1.27 for two, 1.45 for three, and 1.65 for four or
        // more; zero or one leaves it unchanged.
        return c * (soFar == 2 ? 1.27 : soFar == 3 ? 1.45 : soFar > 3 ? 1.65 : 1.0);
    };
    // The reference wide chance starts at 0.035 for type 0, 0.016 up to type 4, and 0.002 beyond.
    // Effort then scales it. Type 1 gains 1.25 below skill 60. Every other type takes 0.8 above
    // 80, a further 0.85 above 90, and 1.2 below 50. Wides so far scale it by 1.27, 1.45, or 1.6
    // for four or more.
    auto wideChance = [](int32_t type, float s, int32_t effort, int32_t soFar) {
        double c = type == 0 ? 0.035 : (type <= 4 ? 0.016 : 0.002);
        const double byEffort[11] = {0.3, 0.5, 0.75, 1, 1, 1, 1, 1, 1, 1.4, 2.5};
        // byEffort is indexed by the effort itself, so effort must stay within 0 to 10, as the
        // loop below keeps it.
        c *= byEffort[effort];
        if (type == 1) {
            c *= s < 60 ? 1.25 : 1.0;
        } else {
            c *= s > 80 ? 0.8 : 1.0;
            c *= s > 90 ? 0.85 : 1.0;
            c *= s < 50 ? 1.2 : 1.0;
        }
        return c * (soFar == 2 ? 1.27 : soFar == 3 ? 1.45 : soFar > 3 ? 1.6 : 1.0);
    };
    // The skills sit on and just beside each bound at 45, 50, 60, 70, 80 and 90, so a strict
    // comparison and a non-strict one give different results.
    const float skills[] = {30.0f, 44.5f, 45.0f, 49.5f, 50.0f, 59.5f, 60.0f, 70.0f,
                            70.5f, 80.0f, 80.5f, 90.0f, 90.5f, 99.0f};
    CDeliveryState& d = match->mc_delivery;
    CBowlingRecord& line = current().mc_bowling[match->mi_bowler];
    for (int32_t type = 0; type <= 7; ++type) {
        for (const float s : skills) {
            for (int32_t effort = 0; effort <= 10; ++effort) {
                for (int32_t soFar = 0; soFar <= 5; ++soFar) {
                    d.mi_bowlerType = type;
                    d.mf_bowlerSkill = s;
                    d.mi_ballEffort = effort;
                    line.mi_noBalls = soFar;
                    line.mi_wides = soFar;
                    // Each call starts the over with no extras, so the draws are never blocked.
                    match->mi_overExtras = 0;
                    match->decideExtras();
                    const double noBall = noBallChance(type, s, effort, soFar);
                    const double wide = wideChance(type, s, effort, soFar);
                    // The tolerance is relative because the chances differ by over a hundredfold.
                    // The first mismatch stops the test and prints all four inputs.
                    ASSERT_NEAR(noBall, d.mf_noBallChance, noBall * 1e-5)
                        << "no ball: type " << type << ", skill " << s << ", effort " << effort << ", " << soFar;
                    ASSERT_NEAR(wide, d.mf_wideChance, wide * 1e-5)
                        << "wide: type " << type << ", skill " << s << ", effort " << effort << ", " << soFar;
                }
            }
        }
    }
}

// Each extra is a draw from 1001 outcomes against its chance x 1000: the no
// ball first, then the wide, dropped when the ball is already a no ball.
TEST_F(DeliveryTest, ExtrasDrawsNeverBothAndAtMostFourExtrasInAnOver)
{
    // Type 0 at skill 40, effort 10, with five of each extra so far, sets the no-ball chance to
    // 0.03 × 1.65 = 0.0495. The wide chance becomes 0.035 × 2.5 × 1.2 × 1.6 = 0.168.
    CDeliveryState& d = match->mc_delivery;
    d.mi_bowlerType = 0;
    d.mf_bowlerSkill = 40.0f;
    d.mi_ballEffort = 10;
    current().mc_bowling[match->mi_bowler].mi_noBalls = 5;
    current().mc_bowling[match->mi_bowler].mi_wides = 5;
    // Reseeding with the same value before decideExtras and again before the reference draws
    // replays the same stream. The first draw is tested against the no-ball chance times 1000, the
    // second against the wide chance times 1000.
    for (unsigned int seed = 1; seed <= 200; ++seed) {
        seedRandom(seed);
        match->decideExtras();
        const float noBall = d.mf_noBallChance * 1000.0f;
        const float wide = d.mf_wideChance * 1000.0f;
        seedRandom(seed);
        // With the no-ball chance at 49.5 per thousand, draws 0 to 49 of the 1001 outcomes give a
        // no ball.
        const bool expectNoBall = static_cast<float>(randomDraw(1001)) < noBall;
        const bool expectWide = static_cast<float>(randomDraw(1001)) < wide && !expectNoBall;
        ASSERT_EQ(expectNoBall, d.mb_noBall != 0) << "seed " << seed;
        ASSERT_EQ(expectWide, d.mb_wide != 0) << "seed " << seed;
    }

    // Over 3000 balls at these chances about 150 no balls and nearly 480 wides are expected, far
    // above the two lower bounds.
    seedRandom(7);
    int noBalls = 0;
    int wides = 0;
    for (int i = 0; i < 3000; ++i) {
        match->decideExtras();
        EXPECT_FALSE(d.mb_noBall && d.mb_wide);
        noBalls += d.mb_noBall;
        wides += d.mb_wide;
    }
    EXPECT_GT(noBalls, 50);
    EXPECT_GT(wides, 200);

    // Four extras already in the over block both extras whatever the chances.
    match->mi_overExtras = 4;
    for (int i = 0; i < 500; ++i) {
        match->decideExtras();
        ASSERT_EQ(0, d.mb_noBall);
        ASSERT_EQ(0, d.mb_wide);
    }
}

// Five wides so far would make a wide likely, yet the forced state gives a no ball every time and
// never a wide.
TEST_F(DeliveryTest, SevenDownWithoutARunEveryBallIsANoBall)
{
    CDeliveryState& d = match->mc_delivery;
    d.mi_bowlerType = 0;
    d.mf_bowlerSkill = 40.0f;
    d.mi_ballEffort = 10;
    current().mc_bowling[match->mi_bowler].mi_wides = 5;
    forceNoBall();
    seedRandom(3);
    for (int i = 0; i < 300; ++i) {
        match->decideExtras();
        ASSERT_EQ(1, d.mb_noBall);
        ASSERT_EQ(0, d.mb_wide);
    }
    // Even after four extras in the over.
    match->mi_overExtras = 6;
    match->decideExtras();
    EXPECT_EQ(1, d.mb_noBall);

    // A run on the board ends it.
    current().mi_extras[0] = 1;
    // With four extras in the over the ordinary draw cannot give a no ball either, so zero is
    // certain once the forced state ends.
    match->mi_overExtras = 4;
    match->decideExtras();
    EXPECT_EQ(0, d.mb_noBall);
}

// ---------------------------------------------------------------------------
// The ball counted in the innings

TEST_F(DeliveryTest, LegalBallsAndExtrasAreCountedApart)
{
    // A good-length straight ball with the extras capped is always legal. The previous ball is
    // marked as an extra to check that the flag gets cleared.
    bowlOnly(kLengthGood, kMoveStraight);
    CInnings& innings = current();
    CBowlingRecord& line = innings.mc_bowling[match->mi_bowler];
    noExtras();
    match->mb_lastBallExtra = 1;
    firstSteps();
    // A legal ball counts in the innings, in the bowler's balls and in his spell, but not in extra
    // deliveries. It leaves overExtras at its cap.
    EXPECT_EQ(1, innings.mi_legalBalls);
    EXPECT_EQ(1, line.mi_balls);
    EXPECT_EQ(1, line.mi_spellBalls);
    EXPECT_EQ(0, innings.mi_extraDeliveries);
    EXPECT_EQ(4, match->mi_overExtras);
    EXPECT_EQ(0, match->mb_lastBallExtra);

    // With one extra in the over, the forced no ball raises overExtras from 1 to 2 and adds one
    // extra delivery. Legal balls and the bowler's balls stay at 1.
    match->mi_overExtras = 1;
    forceNoBall();
    firstSteps();
    EXPECT_EQ(1, match->mc_delivery.mb_noBall);
    EXPECT_EQ(1, innings.mi_legalBalls);
    EXPECT_EQ(1, line.mi_balls);
    EXPECT_EQ(1, innings.mi_extraDeliveries);
    EXPECT_EQ(2, match->mi_overExtras);
    EXPECT_EQ(1, match->mb_lastBallExtra);
    // The no ball was the second ball of the over and the next is too.
    match->prepareDelivery();
    EXPECT_EQ(2, match->mc_delivery.mi_ballInOver);
}

// ---------------------------------------------------------------------------
// The plan ball

TEST_F(DeliveryTest, PlanIsBowledInTurnAndEachBatsmanHasHisOwnCursor)
{
    // Builds a three-ball plan for class 0, which matches the type 1 bowler. Its third ball uses
    // field setup 1, the keeper-up setup that DeliveryFixture adds.
    addPlan(0,
            {{0, 0, kLengthGood, kMoveInSwing, 3},
             {0, 0, kLengthShortOutsideOff, kMoveOutSwing, 6},
             {1, 0, kLengthYorker, kMoveSlower, 9}},
            false);
    CDeliveryState& d = match->mc_delivery;
    // The five balls run past the plan's end, so balls 4 and 5 repeat balls 1 and 2.
    const int32_t lengths[] = {kLengthGood, kLengthShortOutsideOff, kLengthYorker, kLengthGood,
                               kLengthShortOutsideOff};
    const int32_t efforts[] = {3, 6, 9, 3, 6};
    for (int i = 0; i < 5; ++i) {
        firstSteps();
        EXPECT_EQ(lengths[i], d.mi_length) << i;
        EXPECT_EQ(efforts[i], d.mi_ballEffort) << i;
        // The cursor after ball i reads 1, 2, 3, 1, 2, with 0 shown as 3. For example, i = 2 gives
        // (3) % 3 = 0, which is read as 3.
        EXPECT_EQ((i + 1) % 3 == 0 ? 3 : (i + 1) % 3, bowlerEntry().mi_opponentCount[0]) << i;
    }
    // The third ball's field was set up for it by the set-up step.
    bowlerEntry().mi_opponentCount[0] = 2;
    match->prepareDelivery();
    EXPECT_EQ(1, match->mi_fieldSetup);

    // Striker 1 has his own cursor at 0, so he faces the plan's first ball. Striker 0's cursor
    // stays at 2.
    match->mi_striker = 1;
    firstSteps();
    EXPECT_EQ(kLengthGood, d.mi_length);
    EXPECT_EQ(kMoveInSwing, d.mi_movement);
    EXPECT_EQ(1, bowlerEntry().mi_opponentCount[1]);
    EXPECT_EQ(2, bowlerEntry().mi_opponentCount[0]);
}

TEST_F(DeliveryTest, BowlerWithoutATypeBowlsNoPlanBall)
{
    // bowlOnly puts the bouncer plan in the class-0 table. Type 9 then still bowls the default
    // good-length straight ball and moves no cursor.
    bowlOnly(kLengthBouncer, kMoveOffCutter);
    bowlerRecord().mi_bowlingType = 9;
    firstSteps();
    EXPECT_EQ(kLengthGood, match->mc_delivery.mi_length);
    EXPECT_EQ(kMoveStraight, match->mc_delivery.mi_movement);
    EXPECT_EQ(0, bowlerEntry().mi_opponentCount[0]);
}

// ---------------------------------------------------------------------------
// Quality of the ball

TEST_F(DeliveryTest, QualityFromSkillPitchBallAgeAndWeather)
{
    // No ground: the weather type stays as set. A fresh bowler with no
    // form and confidence: the condition factors 0.95 and 0.975.
    const float condition = 0.95f * 0.975f;
    // Each expected quality multiplies the skill by the band, pitch, turn, ball-age and weather
    // factors, times the condition factors.
    struct Case {
        int32_t type;
        int32_t skill;
        int32_t movementSkill;
        int32_t movement;
        float bounce;
        float turn;
        int32_t ballAge;
        int32_t weather;
        float quality;
    };
    // Row 3 traced: bounce 2 gives the spin factor 1.1 + (3 − 2)/30. Turn 4 at skill 72 gives
    // 1.016 + (1.5 − 1)/25 = 1.036. Very cloudy weather gives 0.35, and a 30-over ball gives
    // spinners 1.
    const Case cases[] = {
        // 40..50 skill band; pace on a bounce of 4; new ball; sunny.
        {1, 50, 0, kMoveStraight, 4.0f, 0.0f, 0, 4, 50.0f * 0.8f * 1.02f * 1.28f * 0.98f * condition},
        // Top skill; a bouncy pitch; a ball of 12 overs; cloudy.
        {2, 85, 50, kMoveStraight, 8.0f, 5.0f, 12, 2, 85.0f * 1.17f * 0.7f * 0.95f * 1.073f * condition},
        // Finger spin on a low pitch that turns a little; old ball; very
        // cloudy skies hurt the spinner.
        {5, 72, 0, kMoveOffBreak, 2.0f, 4.0f, 30, 1, 72.0f * (1.1f + 1.0f / 30.0f) * 1.036f * 0.35f * condition},
        // A wrist spinner feels the turn only when he turns the ball.
        {6, 72, 0, kMoveLegBreak, 2.0f, 4.0f, 30, 1, 72.0f * (1.1f + 1.0f / 30.0f) * 1.036f * 0.35f * condition},
        {6, 72, 0, kMoveStraight, 2.0f, 4.0f, 30, 1, 72.0f * (1.1f + 1.0f / 30.0f) * 0.35f * condition},
        // A poor wrist spinner bowling straight (no turn factor), clamped at 1.
        {6, 20, 0, kMoveStraight, 6.0f, 9.0f, 5, 6, 1.0f},
        // 75..80 band; a ball of 60 overs; overcast.
        {3, 78, 100, kMoveStraight, 5.0f, 0.0f, 60, 3,
         78.0f * 1.078f * (1.2f - 5.0f / 14.0f) * 0.7f * 1.113f * condition},
    };
    // The quality is compared within 1e-3, so float rounding in the long products does not matter.
    CDeliveryState& d = match->mc_delivery;
    for (const Case& c : cases) {
        bowlerRecord().mi_bowlingType = c.type;
        bowlerRecord().mi_bowlSkill = c.skill;
        bowlerRecord().mi_movement = c.movementSkill;
        // bowlOnly runs after the type is set because it picks the plan table from that type.
        bowlOnly(kLengthGood, c.movement);
        match->mc_conditions.mf_bounce = c.bounce;
        match->mc_conditions.mf_turn = c.turn;
        match->mc_conditions.mi_weatherType = c.weather;
        match->mi_ballAge = c.ballAge;
        firstSteps();
        EXPECT_NEAR(c.quality, d.mf_deliveryQuality, 1e-3) << "type " << c.type;
    }
}

// On a bouncy pitch (7.5 and more) each type loses a tenth of the bounce from
// its own factor: 1.6 for the fast types, 1.5 medium, 1.4 slow medium and
// 1.05 for the spinners. Two bounces give the factor apart from the rest.
TEST_F(DeliveryTest, BouncyPitchFactorByType)
{
    // Only the bounce changes between the two balls, so every other factor cancels in their ratio.
    // That leaves (f − 0.8)/(f − 0.9); for type 1 this is 0.8/0.7 ≈ 1.143.
    const struct {
        int32_t type;
        float factor;
    } cases[] = {{1, 1.6f}, {2, 1.5f}, {3, 1.5f}, {4, 1.4f}, {5, 1.05f}, {6, 1.05f}};
    CDeliveryState& d = match->mc_delivery;
    for (const auto& c : cases) {
        bowlerRecord().mi_bowlingType = c.type;
        bowlerRecord().mi_bowlSkill = 70;
        bowlerRecord().mi_movement = 0;
        match->mc_conditions.mf_turn = 0.0f;
        match->mc_conditions.mi_weatherType = 4;
        match->mi_ballAge = 10;
        float quality[2] = {0.0f, 0.0f};
        const float bounces[2] = {8.0f, 9.0f};
        for (int k = 0; k < 2; ++k) {
            bowlOnly(kLengthGood, kMoveStraight);
            match->mc_conditions.mf_bounce = bounces[k];
            firstSteps();
            quality[k] = d.mf_deliveryQuality;
        }
        // Guards the division below against a zero quality.
        ASSERT_GT(quality[1], 0.0f) << "type " << c.type;
        EXPECT_NEAR(quality[0] / quality[1], (c.factor - 0.8f) / (c.factor - 0.9f), 1e-3) << "type " << c.type;
    }
}

// The pitch, ball-age and weather factors of the delivery's quality, row by
// row and on both sides of each bound, each read as the ratio of two
// qualities that differ in that input only.
TEST_F(DeliveryTest, QualityFactorsOfPitchBallAgeAndWeatherRowByRow)
{
    // The defaults give a pace bowler of type 1 at skill 70 bowling straight, with bounce 8, turn
    // 8, a 30-over ball and sunny weather. Each check changes one field of these.
    CDeliveryState& d = match->mc_delivery;
    struct Input {
        int32_t type = 1;
        int32_t skill = 70;
        int32_t movement = kMoveStraight;
        float bounce = 8.0f;
        float turn = 8.0f;
        int32_t age = 30;
        int32_t weather = 4;
    };
    auto quality = [&](const Input& in) {
        bowlerRecord().mi_bowlingType = in.type;
        bowlerRecord().mi_bowlSkill = in.skill;
        bowlerRecord().mi_movement = 0;
        bowlOnly(kLengthGood, in.movement);
        match->mc_conditions.mf_bounce = in.bounce;
        match->mc_conditions.mf_turn = in.turn;
        match->mc_conditions.mi_weatherType = in.weather;
        match->mi_ballAge = in.age;
        firstSteps();
        return d.mf_deliveryQuality;
    };
    // A zero reference quality makes the ratio 0. The following expectation then fails instead of
    // dividing by zero.
    auto ratio = [&](Input changed, const Input& reference) {
        const float base = quality(reference);
        return base > 0.0f ? quality(changed) / base : 0.0f;
    };

    // Bounce, against 8 (pace 1.6 - 0.8, a finger spinner 1.05 - 0.8).
    for (const float v : {2.9f, 3.0f, 4.9f, 5.0f, 7.4f, 7.5f}) {
        // Reference bounce 8 gives pace 1.6 − 0.8 = 0.8, so the expected ratio is pace / 0.8. At v
        // = 5, 1.2 − 5/14 ≈ 0.843 gives a ratio of about 1.054.
        const float pace = v < 3.0f   ? 1.1f + (1.5f - v) / 25.0f
                           : v < 5.0f ? 1.0f + (1.5f - (v - 3.0f)) / 25.0f
                           : v < 7.5f ? 1.2f - v / 14.0f
                                      : 1.6f - v / 10.0f;
        // Reference bounce 8 gives a spin factor of 1.05 − 0.8 = 0.25. At v = 2.9 the factor is
        // 1.1 + 0.1/30 ≈ 1.103.
        const float spin = v < 3.0f   ? 1.1f + (3.0f - v) / 30.0f
                           : v < 5.0f ? 1.0f + (1.25f - (v - 3.0f)) / 25.0f
                           : v < 7.5f ? 1.01f - v / 13.0f
                                      : 1.05f - v / 10.0f;
        Input in;
        in.bounce = v;
        EXPECT_NEAR(pace / 0.8f, ratio(in, Input{}), 1e-4) << "pace, bounce " << v;
        Input spinner;
        spinner.type = 5;
        spinner.movement = kMoveOffBreak;
        Input at = spinner;
        at.bounce = v;
        EXPECT_NEAR(spin / 0.25f, ratio(at, spinner), 1e-4) << "spin, bounce " << v;
    }

    // Turn for a finger spinner by his skill band, against 8 (1.035 - 0.8).
    for (const int32_t skill : {85, 80, 79, 70, 69}) {
        // The turn factor has skill bands at 80 and 70 below turn 5. Skill 85 at t = 2.9 gives
        // 1.05 − 1.4/25 = 0.994. Skill 70 there gives 1.023 − 1.9/25 = 0.947.
        for (const float t : {2.9f, 3.0f, 4.9f, 5.0f, 7.4f, 7.5f}) {
            const float u = 1.5f - (t - 3.0f);
            float f = 0.0f;
            if (t < 3.0f)
                f = (skill >= 80 ? 1.05f + (1.5f - t) / 25.0f : skill >= 70 ? 1.023f : 1.015f) +
                    (skill >= 80 ? 0.0f : (1.0f - t) / 25.0f);
            else if (t < 5.0f)
                f = (skill >= 80 ? 1.03f : skill >= 70 ? 1.016f : 1.006f) + u / 25.0f;
            else if (t < 7.5f)
                f = 1.0f - t / 12.5f;
            else
                f = 1.035f - t / 10.0f;
            Input spinner;
            spinner.type = 5;
            spinner.skill = skill;
            spinner.movement = kMoveOffBreak;
            // Bounce is held at 6 on both sides, so only the turn factor differs between the two
            // qualities.
            spinner.bounce = 6.0f;
            Input at = spinner;
            at.turn = t;
            EXPECT_NEAR(f / 0.235f, ratio(at, spinner), 1e-4) << "skill " << skill << ", turn " << t;
        }
    }

    // Age of the ball, against 30 overs (pace 1.23 - 0.3; spinners none).
    const struct {
        int32_t age;
        float pace, spin;
    } ages[] = {{9, 1.28f, 0.38f + 70.0f / 400.0f}, {10, 0.9f, 0.62f}, {24, 0.9f, 0.62f},
                {25, 1.23f - 0.25f, 1.0f},       {49, 1.23f - 0.49f, 1.0f}, {50, 0.73f - 50.0f / 2000.0f, 1.0f}};
    for (const auto& a : ages) {
        Input in;
        in.age = a.age;
        EXPECT_NEAR(a.pace / 0.93f, ratio(in, Input{}), 1e-4) << "pace, age " << a.age;
        Input spinner;
        spinner.type = 6;
        spinner.movement = kMoveLegBreak;
        Input at = spinner;
        at.age = a.age;
        EXPECT_NEAR(a.spin, ratio(at, spinner), 1e-4) << "spin, age " << a.age;
    }

    // Weather, against a sunny day (0.98).
    const float cloud[3][5] = {{1.017f, 1.033f, 1.024f, 1.013f, 0.35f},
                               {1.008f, 1.023f, 1.02f, 1.011f, 0.65f},
                               {1.008f, 1.02f, 1.013f, 1.002f, 0.67f}};
    for (int32_t w = 1; w <= 6; ++w) {
        for (int32_t type = 1; type <= 5; ++type) {
            Input in;
            in.type = type;
            in.movement = type == 5 ? kMoveOffBreak : kMoveStraight;
            Input at = in;
            at.weather = w;
            const float f = w <= 3 ? cloud[w - 1][type - 1] : w == 4 ? 0.98f : w == 5 ? 0.97f : 0.94f;
            EXPECT_NEAR(f / 0.98f, ratio(at, in), 1e-4) << "type " << type << ", weather " << w;
        }
    }
}

// With mi_bowlerRefresh set, the bowler's skill, energy, confidence and form are read at the
// over's first ball and kept for the rest of the over.
TEST_F(DeliveryTest, ConditionFactorsAndTheBowlerAreReadAtTheOverStartWhenNoUserPlays)
{
    bowlOnly(kLengthGood, kMoveStraight);
    match->mi_bowlerRefresh = 1;
    match->mc_conditions.mf_bounce = 4.0f;
    match->mc_conditions.mi_weatherType = 4;
    bowlerEntry().mf_stamina = 80.0f;
    bowlerEntry().mf_morale = 40.0f;
    bowlerRecord().mf_bowlingForm = 4.0f;
    CDeliveryState& d = match->mc_delivery;
    // Uses the same pitch, age and sunny factors as the first quality row. The three condition
    // factors then follow from stamina 80, morale 40 and form 4.
    const float base = 50.0f * 0.8f * 1.02f * 1.28f * 0.98f;

    // First ball of the over (no extra yet): the bowler's condition counts.
    match->mi_overExtras = 0;
    firstSteps();
    EXPECT_NEAR(base * 0.95f * 0.97f * 0.995f, d.mf_deliveryQuality, 1e-3);
    EXPECT_EQ(4.0f, d.mf_bowlerForm);

    // Later balls of the over: the bowler and his condition as they were at
    // its start, though his record and entry have changed since.
    bowlerRecord().mi_bowlSkill = 90;
    bowlerEntry().mf_stamina = 20.0f;
    bowlerRecord().mf_bowlingForm = -8.0f;
    // One legal ball and four extras mean this is not the over's first ball, so the values read
    // earlier still stand.
    current().mi_legalBalls = 1;
    match->mi_overExtras = 4;
    firstSteps();
    EXPECT_NEAR(base * 0.95f * 0.97f * 0.995f, d.mf_deliveryQuality, 1e-3);
    EXPECT_EQ(4.0f, d.mf_bowlerForm);
    EXPECT_EQ(80.0f, d.mf_bowlerEnergy);
    EXPECT_EQ(40.0f, d.mf_bowlerConfidence);
    EXPECT_EQ(50.0f, d.mf_bowlerSkill);

    // In a user's match the bowler is read every ball.
    match->mi_bowlerRefresh = 0;
    firstSteps();
    // Skill, energy and form now take the record's values from this very ball.
    EXPECT_EQ(90.0f, d.mf_bowlerSkill);
    EXPECT_EQ(20.0f, d.mf_bowlerEnergy);
    EXPECT_EQ(-8.0f, d.mf_bowlerForm);
}

TEST_F(DeliveryTest, WeatherTypeIsWorkedOutAgainAtTheStartOfAnOver)
{
    // A ground whose region is unknown gives weather type 3.
    CGround ground;
    // The ground is given no region, so reading it yields weather type 3.
    ground.mi_id = 5;
    db_grounds.push_back(ground);
    match->mi_ground = 5;
    bowlOnly(kLengthGood, kMoveStraight);
    match->mi_bowlerRefresh = 1;
    match->mc_conditions.mi_weatherType = 6;
    // Three legal balls is mid-over, so the weather type 6 set by hand is kept.
    current().mi_legalBalls = 3;
    noExtras();
    firstSteps();
    EXPECT_EQ(6, match->mc_conditions.mi_weatherType);

    // Six legal balls with no extras make this the start of a new over, where the weather type is
    // read again from the ground.
    current().mi_legalBalls = 6;
    match->mi_overExtras = 0;
    firstSteps();
    EXPECT_EQ(3, match->mc_conditions.mi_weatherType);
}

// ---------------------------------------------------------------------------
// The path of the ball

TEST_F(DeliveryTest, TimelineAndRunUpByBowlingType)
{
    struct Case {
        int32_t type;
        float runUpX;
        float runUpY;
        int32_t release;
        int32_t pitch;
        int32_t arrival;
    };
    // Types 0 to 4 release at frame 100 and spinners at 89. Slower types pitch and arrive later,
    // and the run-up y moves in from 334 to 322.
    const Case cases[] = {
        {0, 388.0f, 334.0f, 100, 140, 150}, {1, 388.0f, 330.0f, 100, 140, 150},
        {2, 388.0f, 329.0f, 100, 143, 157}, {3, 388.0f, 327.0f, 100, 150, 164},
        {4, 388.0f, 325.0f, 100, 152, 169}, {5, 382.0f, 322.0f, 89, 146, 164},
        {6, 395.0f, 322.0f, 89, 146, 164},
    };
    CDeliveryState& d = match->mc_delivery;
    seedRandom(11);
    for (const Case& c : cases) {
        d.mi_bowlerType = c.type;
        d.mi_length = kLengthGood;
        d.mi_movement = kMoveStraight;
        // The run-up frame is anchored at 0 and the near side is used, so the frames match the
        // table as written.
        d.mi_runUpFrame = 0;
        match->mb_otherSide = 0;
        match->setDeliveryPath();
        EXPECT_EQ(c.runUpX, d.mf_runUpX) << c.type;
        EXPECT_EQ(c.runUpY, d.mf_runUpY) << c.type;
        EXPECT_EQ(c.release, d.mi_releaseFrame) << c.type;
        EXPECT_EQ(c.pitch, d.mi_pitchFrame) << c.type;
        EXPECT_EQ(c.arrival, d.mi_arrivalFrame) << c.type;
        EXPECT_GE(d.mf_pitchX, 389.0f);
        EXPECT_LT(d.mf_pitchX, 393.0f);
        EXPECT_GE(d.mf_pitchY, 259.0f);
        EXPECT_LT(d.mf_pitchY, 266.0f);
        // The ball and the bowler start at the run-up.
        EXPECT_EQ(c.runUpX, g_groundFigures[kFigureBall].mf_x);
        EXPECT_EQ(c.runUpY, g_groundFigures[kFigureBowler].mf_y);
        EXPECT_EQ(-1.0f, g_groundFigures[kFigureBowler].mf_lastX);
        EXPECT_EQ(d.mf_pitchX, g_matchViewEvents.mf_pitchX);
    }
}

TEST_F(DeliveryTest, YorkerArrivesAsItPitchesAndBouncerPitchesShort)
{
    // A yorker from type 2 pitches as it arrives at 143. A bouncer pitches 30% of the way into the
    // 57-frame flight, at 100 + 17 = 117, and lands farther from the line y of 255.
    CDeliveryState& d = match->mc_delivery;
    d.mi_bowlerType = 2;
    d.mi_movement = kMoveStraight;
    d.mi_length = kLengthYorker;
    match->setDeliveryPath();
    EXPECT_EQ(143, d.mi_pitchFrame);
    EXPECT_EQ(143, d.mi_arrivalFrame);
    EXPECT_GE(d.mf_pitchY, 254.0f);
    EXPECT_LT(d.mf_pitchY, 256.0f);

    d.mi_length = kLengthBouncer;
    match->setDeliveryPath();
    EXPECT_EQ(100 + static_cast<int32_t>(0.3f * 57), d.mi_pitchFrame);
    EXPECT_EQ(157, d.mi_arrivalFrame);
    EXPECT_GT(d.mf_pitchY, 274.0f);
    EXPECT_LE(d.mf_pitchY, 284.0f);
    EXPECT_GE(d.mf_pitchX, 390.0f);
    EXPECT_LT(d.mf_pitchX, 394.0f);
}

TEST_F(DeliveryTest, LineOfTheBallByMovementAndSideOfTheStumps)
{
    struct Case {
        int32_t movement;
        uint8_t otherSide;
        float line;
    };
    // Straight-running movements cross the line at 388, and movement 0 at 391. Only three
    // movements are checked from the other side.
    const Case cases[] = {
        {kMoveStraight, 0, 388.0f},    {kMoveStraightOne, 0, 388.0f}, {kMoveWrongun, 0, 388.0f},
        {kMoveInSwing, 0, 393.0f},     {kMoveLegCutter, 0, 393.0f},   {kMoveOutSwing, 0, 388.0f},
        {kMoveOffCutter, 0, 388.0f},   {kMoveSlower, 0, 391.0f},      {kMoveLegBreak, 0, 392.0f},
        {kMoveOffBreak, 0, 395.0f},    {kMoveSpeciality, 0, 395.0f},  {0, 0, 391.0f},
        // From the other side: released at 396, everything mirrored about 393.
        {kMoveStraight, 1, 390.0f},    {kMoveInSwing, 1, 393.0f},     {kMoveOffBreak, 1, 391.0f},
    };
    CDeliveryState& d = match->mc_delivery;
    d.mi_bowlerType = 1;
    d.mi_length = kLengthGood;
    for (const Case& c : cases) {
        d.mi_movement = c.movement;
        match->mb_otherSide = c.otherSide;
        match->setDeliveryPath();
        EXPECT_EQ(c.line, g_ballLineX) << c.movement << " " << int(c.otherSide);
        EXPECT_EQ(255.0f, g_ballLineY);
        // Release, run-up and follow-through x change with the side of the stumps the bowler
        // delivers from.
        EXPECT_EQ(c.otherSide ? 396.0f : 388.0f, d.mf_releaseX);
        EXPECT_EQ(c.otherSide ? 398.0f : 388.0f, d.mf_runUpX);
        EXPECT_EQ(c.otherSide ? 405.0f : 381.0f, d.mf_followThroughX);
    }
}

TEST_F(DeliveryTest, WideGoesDownTheLegOrOffSideToTheKeeper)
{
    // The keeper stands 47 units from the line (255 − 208).
    CDeliveryState& d = match->mc_delivery;
    d.mi_bowlerType = 1;
    d.mb_wide = 1;
    g_groundFigures[kFigureKeeper].mf_y = 208.0f;
    seedRandom(5);
    // In-swing sends the wide down the leg side, pitching at 398 to 400 and crossing the line at
    // 403 to 406. Out-swing goes to the off side at 385 to 387 and 378 to 381. Both lengths give
    // the same ranges.
    for (int32_t movement : {kMoveInSwing, kMoveOutSwing}) {
        d.mi_movement = movement;
        for (int32_t length : {kLengthGood, kLengthShortOutsideOff}) {
            d.mi_length = length;
            // Clearing the flag first shows that setDeliveryPath sets it for a wide.
            g_keeperTakeSet = 0;
            match->setDeliveryPath();
            const bool legSide = movement == kMoveInSwing;
            EXPECT_GE(d.mf_pitchX, legSide ? 398.0f : 385.0f);
            EXPECT_LE(d.mf_pitchX, legSide ? 400.0f : 387.0f);
            EXPECT_GE(g_ballLineX, legSide ? 403.0f : 378.0f);
            EXPECT_LE(g_ballLineX, legSide ? 406.0f : 381.0f);
            // 47 units from the line to the keeper against at most 17 from
            // the pitch to the line: the ratio is held at 2.
            ASSERT_LE(static_cast<int32_t>(d.mf_pitchY - 255.0f), 23);
            // With the ratio held at 2, a line x of 404 and a pitch x of 399 give a take x of 404
            // + 5 × 2 = 414.
            EXPECT_EQ(static_cast<int32_t>(g_ballLineX + (g_ballLineX - d.mf_pitchX) * 2.0f), g_keeperTakeX);
            EXPECT_EQ(1, g_keeperTakeSet);
        }
    }

    // With the keeper right at the line the ratio is held at its lower end.
    g_groundFigures[kFigureKeeper].mf_y = 254.5f;
    d.mi_movement = kMoveOutSwing;
    d.mi_length = kLengthBouncer;
    match->setDeliveryPath();
    EXPECT_EQ(static_cast<int32_t>(g_ballLineX + (g_ballLineX - d.mf_pitchX) * 0.5f), g_keeperTakeX);
}

TEST_F(DeliveryTest, KeeperTakesTheBallUpOrBack)
{
    // Frames from arrival to the take for types 0 to 6. Setup 1 is the fixture's keeper-up setup
    // and setup 0 the keeper-back one; type 7 gives 0.
    const int32_t up[7] = {14, 15, 15, 16, 18, 19, 20};
    const int32_t back[7] = {62, 48, 50, 52, 56, 71, 72};
    CDeliveryState& d = match->mc_delivery;
    for (int32_t type = 0; type < 7; ++type) {
        d.mi_bowlerType = type;
        match->mi_fieldSetup = 1;
        EXPECT_EQ(up[type], match->keeperTakeFrames());
        match->mi_fieldSetup = 0;
        EXPECT_EQ(back[type], match->keeperTakeFrames());
    }
    d.mi_bowlerType = 7;
    EXPECT_EQ(0, match->keeperTakeFrames());

    // The take point: off the line by the movement's deviation.
    struct Case {
        int32_t movement;
        int32_t low;
        int32_t high;
    };
    const Case cases[] = {
        {kMoveStraight, -1, 0},  {kMoveInSwing, 1, 3},    {kMoveOutSwing, -2, -1}, {kMoveOffCutter, -3, -1},
        {kMoveLegCutter, 1, 2},  {kMoveOffBreak, 0, 2},   {kMoveSpeciality, -2, 1}, {0, 0, 0},
    };
    // mi_fieldSetup was left at 0 by the loop above, so type 1 takes 48 frames: 150 + 48 gives the
    // take frame 198.
    d.mi_bowlerType = 1;
    d.mi_arrivalFrame = 150;
    g_ballLineX = 391.5f;
    seedRandom(9);
    // The take x truncates 391.5 plus the movement's deviation. Straight balls land at 390 or 391,
    // and movement 0 lands exactly at 391.
    for (const Case& c : cases) {
        d.mi_movement = c.movement;
        for (int i = 0; i < 20; ++i) {
            match->setKeeperTake();
            EXPECT_EQ(1, g_keeperTakeSet);
            EXPECT_EQ(198, g_keeperTakeFrame);
            EXPECT_EQ(198 + 115, d.mi_endFrame);
            EXPECT_GE(g_keeperTakeX, 391 + c.low) << c.movement;
            EXPECT_LE(g_keeperTakeX, 391 + c.high) << c.movement;
        }
    }
}

// ---------------------------------------------------------------------------
// Commentary

TEST_F(DeliveryTest, NoBallCallAndTheBowlersWarnings)
{
    // The ordinal is one past the count before the ball. The third no ball draws "captain won't be
    // happy", the fourth "problem", and the sixth and fourteenth "not good at all". A fifteenth
    // draws no warning.
    match->mb_viewed = 1;
    bowlOnly(kLengthGood, kMoveStraight);
    forceNoBall();
    struct Case {
        int32_t noBallsBefore;
        const char* warning;
    };
    const Case cases[] = {
        {1, nullptr},
        {2, "That's his 3rd of the innings, captain won't be happy"},
        {3, "That's his 4th of the innings, he's got a problem there"},
        {5, "That's his 6th so far this innings, not good at all"},
        {13, "That's his 14th so far this innings, not good at all"},
        {14, nullptr},
    };
    CDeliveryState& d = match->mc_delivery;
    for (const Case& c : cases) {
        current().mc_bowling[match->mi_bowler].mi_noBalls = c.noBallsBefore;
        firstSteps();
        ASSERT_EQ(1, d.mb_noBall);
        EXPECT_TRUE(hasText("NO BALL!"));
        // The call cue comes 10 to 19 frames after the release, and the signal ends 80 frames
        // after the call.
        const CViewEvent* call = findCue(103);
        ASSERT_NE(nullptr, call);
        EXPECT_GE(call->mi_fromFrame, d.mi_releaseFrame + 10);
        EXPECT_LT(call->mi_fromFrame, d.mi_releaseFrame + 20);
        ASSERT_NE(nullptr, findCue(244));
        EXPECT_EQ(call->mi_fromFrame + 80, findCue(244)->mi_toFrame);
        expectCall(103, 244, "NO BALL!", c.warning);
        // The call, the run-up line and any warning.
        EXPECT_EQ(c.warning ? 3 : 2, countTexts()) << c.noBallsBefore;
        // In the watched match the no ball goes through to the keeper.
        EXPECT_EQ(1, g_keeperTakeSet);
        // The take is timed with keeperTakeFrames, and the ball ends 115 frames after it.
        EXPECT_EQ(d.mi_arrivalFrame + match->keeperTakeFrames(), g_keeperTakeFrame);
        EXPECT_EQ(g_keeperTakeFrame + 115, d.mi_endFrame);
    }

    // The call comes 10 to 19 frames after the release, both ends reached.
    current().mc_bowling[match->mi_bowler].mi_noBalls = 0;
    // Tracks the earliest and latest call offsets across 100 seeds, so both ends of the ten
    // possible offsets must appear.
    int32_t low = 1000, high = -1;
    for (unsigned int seed = 1; seed <= 100; ++seed) {
        seedRandom(seed);
        firstSteps();
        ASSERT_EQ(1, d.mb_noBall);
        const CViewEvent* call = findCue(103);
        ASSERT_NE(nullptr, call);
        low = std::min(low, call->mi_fromFrame - d.mi_releaseFrame);
        high = std::max(high, call->mi_fromFrame - d.mi_releaseFrame);
    }
    EXPECT_EQ(10, low);
    EXPECT_EQ(19, high);
}

// Type 0 at skill 40 and effort 10 with an out-swinger gives a high wide chance. Seeds are tried
// until a wide comes, with overExtras reset on each try so the draw is never blocked.
TEST_F(DeliveryTest, WideCallInTheWatchedMatch)
{
    match->mb_viewed = 1;
    bowlerRecord().mi_bowlingType = 0;
    bowlerRecord().mi_bowlSkill = 40;
    bowlOnly(kLengthGood, kMoveOutSwing, 10);
    struct Case {
        int32_t widesBefore;
        const char* warning;
    };
    const Case cases[] = {
        {1, nullptr},
        {2, "That's his 3rd wide of the innings, captain won't be happy"},
        {3, "That's his 4th wide of the innings, he's got a problem there"},
        {4, "That's his 5th wide so far this innings, not good at all"},
        {13, "That's his 14th wide so far this innings, not good at all"},
        {14, nullptr},
    };
    CDeliveryState& d = match->mc_delivery;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.widesBefore << " wides before");
        current().mc_bowling[match->mi_bowler].mi_wides = c.widesBefore;
        bool seen = false;
        // Up to 399 seeds are tried. Stopping at the first wide leaves its events in place for
        // expectCall.
        for (unsigned seed = 1; seed < 400 && !seen; ++seed) {
            seedRandom(seed);
            match->mi_overExtras = 0;
            firstSteps();
            seen = d.mb_wide != 0;
        }
        ASSERT_TRUE(seen);
        expectCall(105, 246, "WIDE!", c.warning);
        // The call, the run-up line and any warning.
        EXPECT_EQ(c.warning ? 3 : 2, countTexts());
    }
    // After the loop, the events are those of the last case's wide. The wide call is timed from
    // the arrival, 5 to 12 frames after it, not from the release.
    const CViewEvent* call = findCue(105);
    ASSERT_NE(nullptr, call);
    EXPECT_GE(call->mi_fromFrame, d.mi_arrivalFrame + 5);
    EXPECT_LT(call->mi_fromFrame, d.mi_arrivalFrame + 13);
    ASSERT_NE(nullptr, findCue(246));
    EXPECT_EQ(1, g_keeperTakeSet);
    EXPECT_EQ(d.mi_arrivalFrame + match->keeperTakeFrames(), g_keeperTakeFrame);
    EXPECT_EQ(0, d.mb_noBall);
}

TEST_F(DeliveryTest, RunUpLineNamesTheBowlerAndTheEnd)
{
    match->mb_viewed = 1;
    bowlOnly(kLengthGood, kMoveStraight);
    noExtras();
    // The expected lines name player 21, so that record is the bowler in this fixture.
    std::strcpy(db_players[21].ms_surname, "Quarrie");
    std::strcpy(db_players[playerAt(0)].ms_surname, "Ollerton");
    std::strcpy(db_players[playerAt(1)].ms_surname, "Brindle");
    CGround ground;
    ground.mi_id = 9;
    ground.mb_namedEnds = 1;
    std::strcpy(ground.ms_endName1, "Mill Lane End");
    std::strcpy(ground.ms_endName2, "Pavilion End");
    db_grounds.push_back(ground);
    match->mi_ground = 9;

    // The end the over is bowled from and the batsman on strike, either
    // way round.
    struct Case {
        uint8_t end;
        int32_t striker;
        const char* toBatsman;
        const char* fromEnd;
    };
    // End 1 names ms_endName2 and end 0 names ms_endName1. The striker decides which surname
    // follows "to bowl to".
    const Case cases[] = {
        {1, 0, "Quarrie runs in to bowl to Ollerton", "Quarrie runs in from the Pavilion End"},
        {0, 1, "Quarrie runs in to bowl to Brindle", "Quarrie runs in from the Mill Lane End"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fromEnd);
        match->mb_end = c.end;
        match->mi_striker = c.striker;
        // Each of the three run-up lines must appear within 59 seeds, and any other text fails.
        // noExtras keeps the run-up line the only text event, at frame 0.
        bool seen[3] = {};
        for (unsigned seed = 1; seed < 60; ++seed) {
            seedRandom(seed);
            firstSteps();
            ASSERT_EQ(1, countTexts());
            const CViewEvent& line = g_matchViewEvents.mvo_events.back();
            EXPECT_EQ(0, line.mi_fromFrame);
            EXPECT_EQ(0, line.mi_toFrame);
            const std::string text = line.ms_text;
            if (text == c.toBatsman)
                seen[0] = true;
            else if (text == "Quarrie on his way in")
                seen[1] = true;
            else if (text == c.fromEnd)
                seen[2] = true;
            else
                ADD_FAILURE() << text;
        }
        EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    }

    // Once the ground has no named ends, the plain line must appear among the choices.
    db_grounds.back().mb_namedEnds = 0;
    bool plain = false;
    for (unsigned seed = 1; seed < 60 && !plain; ++seed) {
        seedRandom(seed);
        firstSteps();
        plain = std::string(g_matchViewEvents.mvo_events.back().ms_text) == "Quarrie runs in";
    }
    EXPECT_TRUE(plain);
}

// Left unwatched, the match records nothing for the third no ball: no events, no tracks, no keeper
// take, and the end frame stays at −1.
TEST_F(DeliveryTest, UnwatchedMatchAddsNoEventsAndSetsNoKeeperTakeForANoBall)
{
    bowlOnly(kLengthGood, kMoveStraight);
    forceNoBall();
    current().mc_bowling[match->mi_bowler].mi_noBalls = 2;
    firstSteps();
    EXPECT_EQ(1, match->mc_delivery.mb_noBall);
    EXPECT_TRUE(g_matchViewEvents.mvo_events.empty());
    EXPECT_TRUE(g_matchViewEvents.mvo_tracks.empty());
    EXPECT_EQ(0, g_keeperTakeSet);
    EXPECT_EQ(-1, match->mc_delivery.mi_endFrame);
}

// ---------------------------------------------------------------------------
// May the striker leave it?

// The share of balls the striker may leave, over 400 seeded balls: an out
// swinger and an off cutter always; a slower ball, a leg break and an off
// break on 2 draws in 10; otherwise by length: a bouncer always, short
// outside off on 6 in 20, a yorker on 17 in 20, a good length never.
TEST_F(DeliveryTest, LeaveableByMovementAndLength)
{
    struct Case {
        int32_t length;
        int32_t movement;
        double share;
    };
    // Shares of 0 and 1 are compared exactly. The others allow ±0.06, about three standard
    // deviations for a share of 0.2 over 400 balls.
    const Case cases[] = {
        {kLengthGood, kMoveOutSwing, 1.0},          {kLengthGood, kMoveOffCutter, 1.0},
        {kLengthBouncer, kMoveStraight, 1.0},       {kLengthGood, kMoveStraight, 0.0},
        {kLengthGood, kMoveInSwing, 0.0},           {kLengthGood, kMoveSlower, 0.2},
        {kLengthGood, kMoveLegBreak, 0.2},          {kLengthGood, kMoveOffBreak, 0.2},
        {kLengthShortOutsideOff, kMoveStraight, 0.3}, {kLengthYorker, kMoveLegCutter, 0.85},
        {kLengthBouncer, kMoveLegBreak, 1.0},
    };
    for (const Case& c : cases) {
        bowlOnly(c.length, c.movement);
        int yes = 0;
        const int balls = 400;
        for (int i = 0; i < balls; ++i) {
            seedRandom(100 + i);
            // Four extras in the over keep each ball legal, so it reaches the leave decision.
            match->mi_overExtras = 4;
            firstSteps();
            yes += match->mc_delivery.mb_leaveable;
        }
        if (c.share == 1.0 || c.share == 0.0) {
            EXPECT_EQ(static_cast<int>(c.share * balls), yes) << c.length << " " << c.movement;
        } else {
            EXPECT_NEAR(c.share, static_cast<double>(yes) / balls, 0.06) << c.length << " " << c.movement;
        }
    }
}

// Short outside off on 6 draws in 20, over enough balls to tell it from
// one in three.
TEST_F(DeliveryTest, ShortOutsideOffIsLeaveableSixTimesInTwenty)
{
    // Over 4000 balls the share at 0.3 has a standard deviation near 0.0072. A true share of 1/3
    // sits 0.033 away and would fall outside ±0.015.
    bowlOnly(kLengthShortOutsideOff, kMoveStraight);
    int yes = 0;
    const int balls = 4000;
    for (int i = 0; i < balls; ++i) {
        seedRandom(5000 + i);
        match->mi_overExtras = 4;
        firstSteps();
        yes += match->mc_delivery.mb_leaveable;
    }
    EXPECT_NEAR(0.3, static_cast<double>(yes) / balls, 0.015);
}

// ---------------------------------------------------------------------------
// Whole balls not watched

// A ball not watched passes its frames of steady motion together; without
// the single draw over a wait it must end exactly as stepping every frame
// ends it: the outcome, the runs, the frames, the return frame, the
// pass-140 frame and every figure where stepping leaves it.
TEST_F(DeliveryTest, QuietFramesPassedTogetherEndTheBallAsSteppedFrames)
{
    CMatch& m = *match;
    m.mb_viewed = 0;
    // Equal middling batting skills and aggression for every player let the outcomes vary across
    // seeds without any player dominating.
    for (CPlayer& p : db_players) {
        p.mi_frontFoot = 60;
        p.mi_backFoot = 60;
        p.mi_offside = 60;
        p.mi_onside = 60;
        p.mi_aggression = 60;
    }
    bowlOnly(kLengthGood, kMoveStraight);
    // The match, the figures and both rest counts are saved, so each play starts from the same
    // state.
    const CMatch start = m;
    CGroundFigure figures[16];
    std::copy(std::begin(g_groundFigures), std::end(g_groundFigures), std::begin(figures));
    const int32_t rest[2] = {g_strikerRestFrames, g_nonStrikerRestFrames};

    // The waiting-frame pass stays off in both runs, because its single draw over a wait would
    // shift the random stream. Both flags end true after each play. Each play collects its
    // outcome, runs, frames, flags and every figure's x, y and state into one vector for
    // comparison.
    auto play = [&](bool together, unsigned seed) {
        m = start;
        std::copy(std::begin(figures), std::end(figures), std::begin(g_groundFigures));
        g_strikerRestFrames = rest[0];
        g_nonStrikerRestFrames = rest[1];
        g_passQuietFrames = together;
        g_passWaitingFrames = false;
        seedRandom(seed);
        firstSteps();
        m.simulateShot();
        // The ball in play runs only when the shot step has not set g_skipBallInPlay.
        if (!g_skipBallInPlay)
            m.runBallInPlay();
        g_passQuietFrames = true;
        g_passWaitingFrames = true;
        const CDeliveryState& d = m.mc_delivery;
        std::vector<float> end = {static_cast<float>(d.mi_playOutcome), static_cast<float>(d.mi_runsCompleted),
                                  static_cast<float>(d.mi_endFrame),   static_cast<float>(d.mi_lastRunFrame),
                                  static_cast<float>(d.mvo_frame),     static_cast<float>(d.mi_strikerRuns),
                                  static_cast<float>(d.mi_nonStrikerRuns), static_cast<float>(g_pass140Frame),
                                  static_cast<float>(g_returnFrame),   static_cast<float>(g_caughtFlag),
                                  static_cast<float>(g_sixFlag),       d.mf_ballDistance,
                                  static_cast<float>(d.mb_ballBounced), static_cast<float>(g_strikerRestFrames),
                                  static_cast<float>(g_nonStrikerRestFrames), d.mf_runSpeed};
        for (const CGroundFigure& f : g_groundFigures) {
            end.push_back(f.mf_x);
            end.push_back(f.mf_y);
            end.push_back(static_cast<float>(f.mi_state));
        }
        return end;
    };
    // Counts seeds on which runs were completed, so more than 10 of 150 shows the running itself
    // was exercised.
    int32_t run = 0;
    for (unsigned seed = 1; seed <= 150; ++seed) {
        const std::vector<float> stepped = play(false, seed);
        run += m.mc_delivery.mi_runsCompleted > 0 ? 1 : 0;
        EXPECT_EQ(stepped, play(true, seed)) << "seed " << seed;
    }
    // Restores the saved state after the last play, so the shared globals are left as they were
    // found.
    m = start;
    std::copy(std::begin(figures), std::end(figures), std::begin(g_groundFigures));
    g_strikerRestFrames = rest[0];
    g_nonStrikerRestFrames = rest[1];
    EXPECT_GT(run, 10);
}

} // namespace

// The engine's one ball runs the ball in play before the result is applied:
// the runs the batsmen complete while the ball is in play are the runs the
// innings is given.
TEST_F(DeliveryTest, TheBallInPlayRunsBeforeItsResultIsScored)
{
    CMatch& m = *match;
    // Strong batsmen against a weak attack: most balls are struck.
    for (CPlayer& p : db_players) {
        p.mi_frontFoot = p.mi_backFoot = p.mi_offside = p.mi_onside = 95;
        p.mi_bowlSkill = 5;
    }
    int scoring = 0;
    // Stops after three scoring balls or 60 seeds, and each ball starts in kStatePlay. Extras, any
    // outcome and balls with no runs completed are skipped.
    for (unsigned int seed = 1; seed <= 60 && scoring < 3; ++seed) {
        m.mi_state = kStatePlay;
        seedRandom(seed);
        const int32_t before = current().getTotal();
        m.bowlOneBall();
        const CDeliveryState& d = m.mc_delivery;
        if (d.mb_noBall || d.mb_wide || d.mi_playOutcome != kOutcomeNone || d.mi_runsCompleted == 0)
            continue;
        ++scoring;
        // The innings total rises by exactly the runs completed while the ball was in play.
        EXPECT_EQ(before + d.mi_runsCompleted, current().getTotal()) << "seed " << seed;
    }
    // At least one scoring ball must have been found, or the check above never ran.
    EXPECT_GT(scoring, 0);
}
