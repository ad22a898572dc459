// The set-up of a delivery and the field placed for it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "match/delivery/delivery_fixture.h"
#include "platform/log.h"

namespace {

using SetupTest = DeliveryFixture;

TEST_F(SetupTest, ClearsTheLastBallAndSaysWhoBowlsToWhom)
{
    userSides();
    addPlan(0, {{0, 0, kLengthGood, kMoveStraight, 5}}, true);
    CDeliveryState& d = match->mc_delivery;
    d.mi_arrivalFrame = 157;
    d.mi_releaseFrame = 100;
    d.mf_pitchX = 390.0f;
    d.mi_runsCompleted = 4;
    d.mi_recordsAfterBall = 2;
    d.mb_strikerRunning = 1;
    d.mb_ballStopped = 1;
    g_ballHit = 1;
    g_skipBallInPlay = 1;
    g_keeperTakeSet = 1;
    g_keeperTakeFrame = 200;
    g_attackMode = 2;
    for (CGroundFigure& figure : g_groundFigures) {
        figure.mi_state = kFigureCelebrating;
        figure.mf_lastX = figure.mf_lastY = figure.mf_lastHeight = 5.0f;
    }
    g_matchViewEvents.mvo_events.resize(3);
    current().mi_legalBalls = 13;

    match->prepareDelivery();

    EXPECT_EQ(0, d.mvo_frame);
    for (int i = 0; i < kFigureSquareLegUmpire; ++i) {
        EXPECT_EQ(kFigureStanding, g_groundFigures[i].mi_state) << i;
        EXPECT_EQ(-1.0f, g_groundFigures[i].mf_lastX) << i;
    }
    EXPECT_EQ(kFigureCelebrating, g_groundFigures[kFigureSquareLegUmpire].mi_state);
    EXPECT_TRUE(g_matchViewEvents.mvo_events.empty());
    EXPECT_EQ(0, g_ballHit);
    EXPECT_EQ(0, g_skipBallInPlay);
    EXPECT_EQ(0, g_keeperTakeSet);
    EXPECT_EQ(0, g_keeperTakeFrame);
    EXPECT_EQ(-1, d.mi_endFrame);
    EXPECT_EQ(0.0f, d.mf_strikerRunPos);
    EXPECT_EQ(53.0f, d.mf_nonStrikerRunPos);
    EXPECT_EQ(0, d.mb_strikerRunning);
    EXPECT_EQ(0, d.mb_ballStopped);
    EXPECT_EQ(1, d.mb_strikerToBowlerEnd);
    EXPECT_EQ(1, d.mb_nonStrikerToStrikerEnd);
    // Both batsmen turn at the previous ball's arrival frame.
    EXPECT_EQ(157, d.mi_strikerTurnFrame);
    EXPECT_EQ(157, d.mi_nonStrikerTurnFrame);
    EXPECT_EQ(0, d.mi_arrivalFrame);
    EXPECT_EQ(0, d.mi_releaseFrame);
    EXPECT_EQ(0.0f, d.mf_pitchX);
    EXPECT_EQ(0, d.mi_runsCompleted);
    EXPECT_EQ(0, d.mi_recordsAfterBall);

    EXPECT_EQ(playerAt(0), d.mi_strikerPlayer);
    EXPECT_EQ(21, d.mi_bowlerPlayer);
    EXPECT_EQ(2, d.mi_overNumber);
    EXPECT_EQ(2, d.mi_ballInOver);
    EXPECT_EQ(1, match->mb_lastBallExtra);

    // The first ball of an over, also after that over's extras.
    current().mi_legalBalls = 18;
    match->mi_overExtras = 2;
    match->prepareDelivery();
    EXPECT_EQ(3, d.mi_overNumber);
    EXPECT_EQ(1, d.mi_ballInOver);
}

TEST_F(SetupTest, ComputerBowlerTakesARestrictedPlanEarlyInTheMatch)
{
    // Plans 0 and 1 may not be bowled inside the fielding restriction,
    // plan 2 may.
    addPlan(0, {{0, 0, kLengthGood, kMoveStraight, 2}}, false);
    addPlan(0, {{0, 0, kLengthGood, kMoveStraight, 4}}, false);
    addPlan(0, {{1, 0, kLengthGood, kMoveStraight, 6}}, true);
    CMatchPlayer& entry = bowlerEntry();
    entry.mi_bowlPlans[0] = 1;
    entry.mi_opponentCount[0] = 5;

    match->prepareDelivery();
    EXPECT_EQ(0.0f, g_aiBowlingAttack);
    EXPECT_EQ(2, entry.mi_bowlPlans[0]);
    EXPECT_EQ(0, entry.mi_opponentCount[0]);
    EXPECT_EQ(1, match->mi_fieldSetup);

    // Unchanged choice: the cursor is left where the bowler is.
    entry.mi_opponentCount[0] = 1;
    match->prepareDelivery();
    EXPECT_EQ(2, entry.mi_bowlPlans[0]);
    EXPECT_EQ(1, entry.mi_opponentCount[0]);

    // Past 30 per cent of the innings the attack level alone decides.
    current().mi_legalBalls = 40;
    match->prepareDelivery();
    EXPECT_EQ(0, entry.mi_bowlPlans[0]);
    EXPECT_EQ(0, entry.mi_opponentCount[0]);
}

TEST_F(SetupTest, NoRestrictedPlanFallsBackToTheFirst)
{
    addPlan(0, {{0, 0, kLengthGood, kMoveStraight, 2}}, false);
    addPlan(0, {{1, 0, kLengthGood, kMoveStraight, 4}}, false);
    bowlerEntry().mi_bowlPlans[0] = 1;
    match->prepareDelivery();
    EXPECT_EQ(0, bowlerEntry().mi_bowlPlans[0]);
    EXPECT_EQ(0, match->mi_fieldSetup);
}

// The computer chooses the plan of its own bowler only: with the user
// batting, the computer's bowler is given a plan; with the user bowling,
// the plan the user set is left as it stands.
TEST_F(SetupTest, OnlyTheComputersBowlerHasHisPlanChosen)
{
    addPlan(0, {{0, 0, kLengthGood, kMoveStraight, 2}}, false);
    addPlan(0, {{1, 0, kLengthGood, kMoveStraight, 4}}, false);
    struct Case {
        const char* name;
        uint8_t userSide1, userSide2; // side 1 bats
        int32_t plan;
        float attack;
    };
    const Case cases[] = {
        {"user bats", 1, 0, 0, 0.0f},
        {"user bowls", 0, 1, 1, 50.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        match->mb_userSide1 = c.userSide1;
        match->mb_userSide2 = c.userSide2;
        bowlerEntry().mi_bowlPlans[0] = 1;
        match->prepareDelivery();
        EXPECT_EQ(c.plan, bowlerEntry().mi_bowlPlans[0]);
        EXPECT_EQ(c.attack, g_aiBowlingAttack);
    }
}

TEST_F(SetupTest, SpinnersKeepClearOfTheOtherKindOfSpin)
{
    // A finger spinner skips a restricted plan with a leg break in it.
    bowlerRecord().mi_bowlingType = 5;
    addPlan(1, {{0, 0, kLengthGood, kMoveOffBreak, 2}}, false);
    addPlan(1, {{0, 0, kLengthGood, kMoveLegBreak, 3}}, true);
    addPlan(1, {{1, 0, kLengthGood, kMoveOffBreak, 4}}, true);
    match->prepareDelivery();
    EXPECT_EQ(2, bowlerEntry().mi_bowlPlans[0]);

    // A wrist spinner whose first plan holds an off break moves one on;
    // past the restriction that plan stands.
    bowlerRecord().mi_bowlingType = 6;
    addPlan(2, {{0, 0, kLengthGood, kMoveOffBreak, 2}}, true);
    addPlan(2, {{1, 0, kLengthGood, kMoveLegBreak, 3}}, true);
    current().mi_legalBalls = 60;
    match->prepareDelivery();
    EXPECT_EQ(1, bowlerEntry().mi_bowlPlans[0]);
}

TEST_F(SetupTest, TheUsersPlanBallFixesTheFieldAndTheSideOfTheStumps)
{
    userSides();
    addSetup({0, 1, 2, 3, 4, 5, 6, 7, 9}, false);  // id 2, the first ball's field
    CBowlPlan& plan = addPlan(0, {{2, 1, kLengthGood, kMoveStraight, 5}, {1, 0, kLengthYorker, kMoveStraight, 5}},
                              false);
    bowlerEntry().mi_bowlPlans[0] = 0;
    bowlerEntry().mi_opponentCount[0] = 1;

    // The field comes from the ball at the bowler's cursor; the side from
    // the ball at the plan's own cursor.
    struct Case {
        int32_t planCursor;
        int32_t arm;
        uint8_t otherSide;
    };
    const Case cases[] = {
        {0, 0, 1}, // right-armer round the wicket
        {0, 1, 0}, // left-armer round the wicket
        {1, 0, 0}, // right-armer over the wicket
        {1, 1, 1}, // left-armer over the wicket
    };
    for (const Case& c : cases) {
        plan.mi_currentBall = c.planCursor;
        bowlerRecord().mi_bowlingArm = c.arm;
        match->prepareDelivery();
        EXPECT_EQ(1, match->mi_fieldSetup);
        EXPECT_EQ(c.otherSide, match->mb_otherSide) << c.planCursor << " " << c.arm;
    }
    EXPECT_EQ(0, bowlerEntry().mi_bowlPlans[0]);
    EXPECT_EQ(1, bowlerEntry().mi_opponentCount[0]);

    // A cursor at or past the end of the plan is about to wrap to its
    // first ball, whose field it takes (not field setup 0).
    for (int32_t cursor : {2, 7}) {
        bowlerEntry().mi_opponentCount[0] = cursor;
        match->prepareDelivery();
        EXPECT_EQ(2, match->mi_fieldSetup) << cursor;
    }
}

// The plan ball, and so the field, is the bowler's own plan against the
// striker, read from the sheet of the side in the field: the away side's in
// the first innings, the home side's in the second. The other side's entry
// for the same slot holds a plan on the other field.
TEST_F(SetupTest, FieldComesFromThePlanOfTheSideInTheField)
{
    userSides();
    addPlan(0, {{0, 0, kLengthGood, kMoveStraight, 5}}, true);
    addPlan(0, {{1, 0, kLengthGood, kMoveStraight, 5}}, true);
    for (int32_t c = 0; c < 2; ++c) {
        SCOPED_TRACE(c == 0 ? "first innings" : "second innings");
        startInnings(c);
        CMatchSide& fielding = c == 0 ? match->mc_side2 : match->mc_side1;
        CMatchSide& batting = c == 0 ? match->mc_side1 : match->mc_side2;
        fielding.mc_players[10].mi_bowlPlans[0] = 1;
        batting.mc_players[10].mi_bowlPlans[0] = 0;
        match->prepareDelivery();
        EXPECT_EQ(1, match->mi_fieldSetup);
        EXPECT_EQ(fielding.mc_players[10].mi_player, match->mc_delivery.mi_bowlerPlayer);
    }
}

TEST_F(SetupTest, ComputerBatsmanAggression)
{
    match->mb_userSide2 = 1; // the bowling side is the user's
    addPlan(0, {{0, 0, kLengthGood, kMoveStraight, 5}}, false);
    struct Case {
        int32_t innings;
        bool powerplay;
        int32_t wickets;
        int32_t ballsFaced;
        int32_t legalBalls;
        int32_t runsNeeded; // second innings
        int32_t expected;
    };
    const Case cases[] = {
        // The opener in the powerplay with nobody out: capped while new.
        {0, true, 0, 0, 0, 0, 60},
        {0, true, 0, 1, 6, 0, 70},
        {0, true, 0, 2, 6, 0, 70},
        {0, true, 0, 3, 6, 0, 100},
        {0, true, 2, 10, 12, 0, 95},
        {0, true, 7, 10, 12, 0, 70},
        {0, false, 3, 10, 40, 0, 60},
        {0, false, 6, 10, 40, 0, 60},
        {0, false, 6, 10, 84, 0, 100}, // 70 per cent of the innings
        // A chase needing under 3 an over in the powerplay.
        {1, true, 1, 10, 12, 20, 45},
        {1, true, 1, 10, 12, 100, 95},
        // The same chase outside the powerplay: the wickets rule.
        {1, false, 2, 10, 12, 20, 80},
        {1, false, 2, 10, 96, 5, 100}, // 80 per cent of the innings
    };
    for (const Case& c : cases) {
        startInnings(c.innings);
        CInnings& innings = current();
        innings.mb_powerplayTaken[0] = c.powerplay ? 1 : 0;
        innings.mi_powerplayStart[0] = 0;
        innings.mi_legalBalls = c.legalBalls;
        for (int k = 2; k < 11; ++k)
            innings.mc_batting[k].mi_dismissal = k - 2 < c.wickets ? kHowOutBowled : kHowOutDidNotBat;
        CBattingRecord& line = innings.mc_batting[innings.mi_battingOrder[0]];
        line.mi_dots = c.ballsFaced;
        if (c.innings == 1)
            innings.mi_target = c.runsNeeded;
        CMatchSide& batting = c.innings == 0 ? match->mc_side1 : match->mc_side2;
        batting.mc_players[innings.mi_battingOrder[0]].mf_opponentValue[match->mi_bowler] = -1.0f;
        if (c.innings == 1)
            match->mb_userSide2 = 0, match->mb_userSide1 = 1;
        else
            match->mb_userSide1 = 0, match->mb_userSide2 = 1;

        match->prepareDelivery();
        EXPECT_EQ(static_cast<float>(c.expected),
                  batting.mc_players[innings.mi_battingOrder[0]].mf_opponentValue[match->mi_bowler])
            << "innings " << c.innings << " wickets " << c.wickets << " balls faced " << c.ballsFaced;
    }
}

// The computer striker's aggression against the bowler is kept on his own
// sheet line, the one his batting position points to, where the shot reads
// it; no other line changes. Positions and lines differ here, as after the
// order has been changed. (Seen failing with the value put on the sheet
// entry of the batting position.)
TEST_F(SetupTest, ComputerAggressionIsKeptOnTheStrikersOwnLine)
{
    match->mb_userSide2 = 1; // the bowling side is the user's
    addPlan(0, {{0, 0, kLengthGood, kMoveStraight, 5}}, false);
    CInnings& innings = current();
    std::swap(innings.mi_battingOrder[0], innings.mi_battingOrder[4]);
    std::swap(innings.mi_battingOrder[1], innings.mi_battingOrder[7]);
    for (int32_t line : {4, 7})
        innings.mc_batting[line].mi_dismissal = kHowOutNotOut;
    const int32_t bowler = match->mi_bowler;
    CMatchSide& batting = match->mc_side1;
    for (int32_t position : {0, 1}) {
        SCOPED_TRACE("striker at position " + std::to_string(position));
        match->mi_striker = position;
        for (CMatchPlayer& entry : batting.mc_players)
            entry.mf_opponentValue[bowler] = -1.0f;
        const int32_t own = innings.mi_battingOrder[position];
        match->prepareDelivery();
        for (int32_t line = 0; line < 11; ++line)
            EXPECT_EQ(line == own ? 60.0f : -1.0f, batting.mc_players[line].mf_opponentValue[bowler]) << "line " << line;
        // What the shot reads for the striker is the value just set.
        EXPECT_EQ(60.0f, strikerEntry().mf_opponentValue[bowler]);
        // The ball is faced by the man on that line, not by the line of the position's number.
        ASSERT_NE(innings.mc_batting[own].mi_player, innings.mc_batting[position].mi_player);
        EXPECT_EQ(innings.mc_batting[own].mi_player, match->mc_delivery.mi_strikerPlayer);
    }
}

TEST_F(SetupTest, AttackModeByProgressAndAggression)
{
    userSides();
    addPlan(0, {{0, 0, kLengthGood, kMoveStraight, 5}}, false);
    struct Case {
        int32_t legalBalls;
        float aggression;
        int32_t mode;
    };
    const Case cases[] = {
        {112, 70.0f, 2}, // 93.3 per cent
        {111, 70.0f, 1}, // 92.5
        {93, 70.9f, 1},  // 77.5
        {92, 100.0f, 0}, // 76.7
        {115, 69.9f, 0}, // truncated to 69
    };
    for (const Case& c : cases) {
        current().mi_legalBalls = c.legalBalls;
        strikerEntry().mf_opponentValue[match->mi_bowler] = c.aggression;
        match->prepareDelivery();
        EXPECT_EQ(c.mode, g_attackMode) << c.legalBalls << " " << c.aggression;
    }
}

TEST_F(SetupTest, WatchedMatchStartsTheBallsTracksAndMarksAfresh)
{
    userSides();
    addPlan(0, {{0, 0, kLengthGood, kMoveStraight, 5}}, false);
    g_matchViewEvents.mvo_tracks.resize(4);
    g_matchViewEvents.mb_message = 1;
    g_matchViewEvents.mb_runOut = 1;
    g_matchViewEvents.mb_wicketMarker = 1;
    g_matchViewEvents.mi_runs = 4;

    match->prepareDelivery();
    EXPECT_EQ(4u, g_matchViewEvents.mvo_tracks.size());
    EXPECT_EQ(1, g_matchViewEvents.mb_message);

    match->mb_viewed = 1;
    match->prepareDelivery();
    EXPECT_TRUE(g_matchViewEvents.mvo_tracks.empty());
    EXPECT_EQ(0, g_matchViewEvents.mb_message);
    EXPECT_EQ(0, g_matchViewEvents.mb_runOut);
    EXPECT_EQ(0, g_matchViewEvents.mb_wicketMarker);
    EXPECT_EQ(0, g_matchViewEvents.mi_runs);
}

TEST_F(SetupTest, IllegalBowlerOrStrikerIsReportedAndIndexesNothing)
{
    addPlan(0, {{1, 0, kLengthGood, kMoveStraight, 5}}, true);
    match->mi_fieldSetup = 1;
    match->mi_bowler = 11;
    startLogCapture();
    match->prepareDelivery();
    stopLogCapture();
    EXPECT_TRUE(logContains("Illegal bowler! 11 match 1001 v 1002 innings 0"));
    EXPECT_EQ(0, match->mi_fieldSetup);
    EXPECT_EQ(0, match->mc_delivery.mi_bowlerPlayer);

    match->mi_bowler = 10;
    match->mi_striker = -1;
    match->mi_fieldSetup = 1;
    startLogCapture();
    match->prepareDelivery();
    stopLogCapture();
    EXPECT_TRUE(logContains("Illegal batsman facing!"));
    EXPECT_FALSE(logContains("Illegal bowler!"));
    EXPECT_EQ(0, match->mi_fieldSetup);
    EXPECT_EQ(0, match->mc_delivery.mi_strikerPlayer);
}

// ---------------------------------------------------------------------------
// The field

using PlacementTest = DeliveryFixture;

TEST_F(PlacementTest, FixedFiguresAndTheFieldMirroredForALeftHander)
{
    match->mi_fieldSetup = 0;
    match->mc_delivery.mi_strikerPlayer = 0;
    match->mb_otherSide = 0;
    match->placeFieldersForDelivery();
    EXPECT_EQ(394.0f, g_groundFigures[kFigureStriker].mf_x);
    EXPECT_EQ(251.0f, g_groundFigures[kFigureStriker].mf_y);
    EXPECT_EQ(400.0f, g_groundFigures[kFigureNonStriker].mf_x);
    EXPECT_EQ(520.0f, g_groundFigures[kFigureSquareLegUmpire].mf_x);
    EXPECT_EQ(395.0f, g_groundFigures[kFigureBowlerUmpire].mf_x);
    EXPECT_EQ(330.0f, g_groundFigures[kFigureBowlerUmpire].mf_y);
    EXPECT_EQ(-1.0f, g_groundFigures[kFigureBall].mf_x);
    EXPECT_EQ(-1.0f, g_groundFigures[kFigureBowler].mf_y);
    EXPECT_EQ(-1, g_groundFigures[kFigureBowler].mi_place);
    EXPECT_EQ(-2, g_groundFigures[kFigureKeeper].mi_place);
    EXPECT_EQ(208.0f, g_groundFigures[kFigureKeeper].mf_y);
    EXPECT_EQ(-2, g_fieldPlacements[1].mi_position);
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(k, g_groundFigures[kFigureFirstFielder + k].mi_place);
        EXPECT_EQ(100.0f + 10 * k, g_groundFigures[kFigureFirstFielder + k].mf_x);
        EXPECT_EQ(50.0f + 5 * k, g_groundFigures[kFigureFirstFielder + k].mf_y);
        EXPECT_EQ(k, g_fieldPlacements[2 + k].mi_position);
        EXPECT_EQ(100.0f + 10 * k, g_fieldPlacements[2 + k].mf_x);
    }

    db_players[0].mi_battingHand = 1;
    match->mb_otherSide = 1;
    match->mi_fieldSetup = 1;
    match->placeFieldersForDelivery();
    EXPECT_EQ(391.0f, g_groundFigures[kFigureStriker].mf_x);
    EXPECT_EQ(393.0f, g_groundFigures[kFigureNonStriker].mf_x);
    EXPECT_EQ(270.0f, g_groundFigures[kFigureSquareLegUmpire].mf_x);
    EXPECT_EQ(245.0f, g_groundFigures[kFigureKeeper].mf_y);
    EXPECT_EQ(245.0f, g_fieldPlacements[1].mf_y);
    for (int k = 0; k < 9; ++k) {
        const int32_t position = 11 - k;
        EXPECT_EQ(position, g_groundFigures[kFigureFirstFielder + k].mi_place);
        EXPECT_EQ(782.0f - (100.0f + 10 * position), g_groundFigures[kFigureFirstFielder + k].mf_x);
        EXPECT_EQ(50.0f + 5 * position, g_fieldPlacements[2 + k].mf_y);
    }
}

TEST_F(PlacementTest, FieldersChosenAtTheStartOfTheOver)
{
    // The fielding side is the away sheet: players 11..21; the keeper sits
    // in slot 9 and the bowler in slot 10, the other current bowler in 1.
    match->mi_endBowler1 = 10;
    match->mi_endBowler2 = 1;
    match->mi_fieldSetup = 0;
    for (int j = 0; j < 11; ++j) {
        CPlayer& p = db_players[11 + j];
        p.mi_throwing = 10 + j;
        p.mi_catchingNear = 20 + j;
        p.mi_catchingFar = 30 + j;
    }
    db_players[11 + 3].mi_fieldingPreference = 1; // slips
    db_players[11 + 5].mi_fieldingPreference = 2; // mid/covers
    db_players[11 + 6].mi_fieldingPreference = 3; // boundary

    match->placeFieldersForDelivery();
    EXPECT_EQ(1, match->mb_reassignFielders);
    EXPECT_EQ(20, g_groundFigures[kFigureKeeper].mi_player);
    EXPECT_EQ(21, g_groundFigures[kFigureBowler].mi_player);
    EXPECT_EQ(21, g_fieldPlacements[0].mi_player);

    // Slots 0..3 are group A (a player preferring nothing scores 500 plus
    // his throwing, so the best thrower not yet used); slot 4 holds position
    // 4, taken by the resting bowler; slots 5..7 group B (boundary and slips
    // players first); slot 8 group C (mid/covers first).
    const int32_t expected[9] = {11 + 8, 11 + 7, 11 + 4, 11 + 2, 11 + 1, 11 + 6, 11 + 3, 11 + 0, 11 + 5};
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(expected[k], g_groundFigures[kFigureFirstFielder + k].mi_player) << k;
        EXPECT_EQ(expected[k], g_fieldPlacements[2 + k].mi_player) << k;
        EXPECT_EQ(expected[k], match->mi_cachedFielders[k]) << k;
    }

    // The second ball of the over: the same players at their slots, the
    // slots laid out for the new field setup.
    current().mi_legalBalls = 1;
    match->mi_fieldSetup = 1;
    db_players[11 + 7].mi_throwing = 0;
    match->placeFieldersForDelivery();
    EXPECT_EQ(0, match->mb_reassignFielders);
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(expected[k], g_groundFigures[kFigureFirstFielder + k].mi_player) << k;
        EXPECT_EQ(11 - k, g_groundFigures[kFigureFirstFielder + k].mi_place) << k;
    }

    // A cached index that is not a player is not copied.
    match->mi_cachedFielders[0] = 500;
    match->mi_cachedFielders[1] = -3;
    match->placeFieldersForDelivery();
    EXPECT_EQ(expected[0], g_groundFigures[kFigureFirstFielder].mi_player);
    EXPECT_EQ(expected[1], g_groundFigures[kFigureFirstFielder + 1].mi_player);
}

// A slips or boundary fielder claims a place of group B by his near
// catching, a mid/covers fielder a place of group C by his far catching.
// Each pair here ranks the other way round by the other skill.
TEST_F(PlacementTest, SlipsAndBoundaryGoByNearCatchingMidAndCoversByFar)
{
    // Slots 0..3 group A, 4 the resting bowler's, 5 and 6 group B, 7 and 8
    // group C.
    addSetup({0, 1, 2, 3, 4, 5, 6, 8, 9}, false);
    match->mi_fieldSetup = 2;
    match->mi_endBowler1 = 10;
    match->mi_endBowler2 = 1;
    struct Fielder {
        int32_t slot, preference, throwing, near, far;
    };
    const Fielder fielders[] = {
        {0, 0, 50, 0, 0},  {4, 0, 60, 0, 0},  {7, 0, 70, 0, 0},   {8, 0, 80, 0, 0},
        {2, 1, 0, 90, 10}, {3, 3, 0, 40, 95}, // slips, boundary
        {5, 2, 0, 10, 90}, {6, 2, 0, 95, 40}, // mid/covers
        {1, 0, 0, 0, 0},   {9, 0, 0, 0, 0},   {10, 0, 0, 0, 0}, // the other end's bowler, the keeper, the bowler
    };
    for (const Fielder& f : fielders) {
        CPlayer& p = db_players[static_cast<size_t>(11 + f.slot)];
        p.mi_fieldingPreference = f.preference;
        p.mi_throwing = f.throwing;
        p.mi_catchingNear = f.near;
        p.mi_catchingFar = f.far;
    }
    match->placeFieldersForDelivery();
    const int32_t expected[9] = {11 + 8, 11 + 7, 11 + 4, 11 + 0, 11 + 1, 11 + 2, 11 + 3, 11 + 5, 11 + 6};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(expected[k], g_fieldPlacements[2 + k].mi_player) << "slot " << k;
}

TEST_F(PlacementTest, AnEarlierSlotCanTakeTheRestingBowler)
{
    // The first position is position 4 as well: the resting bowler goes
    // there, and the later slot of position 4 gets someone else.
    addSetup({4, 0, 1, 2, 4, 5, 6, 7, 8}, false);
    match->mi_fieldSetup = 2;
    match->mi_endBowler1 = 10;
    match->mi_endBowler2 = 1;
    match->placeFieldersForDelivery();
    EXPECT_EQ(11 + 1, g_groundFigures[kFigureFirstFielder].mi_player);
    EXPECT_NE(11 + 1, g_groundFigures[kFigureFirstFielder + 4].mi_player);
}

// The side in the field supplies the keeper, the bowler and the nine
// fielders, in either innings: in the first the away side (players 11..21),
// in the second the home side (0..10), each with its keeper slot of that
// innings (slot 3 here; slot 6 in the home side's sheet for the first
// innings). At the start of an over the bowler resting at the other end
// stands at position 4 (slot 4 of setup 0), whichever end that is: the
// engine's own end of the over brings the other end's bowler on, and the
// one who bowled the first over goes there. The two bowlers (slots 10 and 1)
// throw worst, so no other position takes them first, and nobody else takes
// position 4 but by the rest rule.
TEST_F(PlacementTest, TheSideInTheFieldPlacesItsPlayersInEitherInningsAndEitherEnd)
{
    userSides();
    for (int32_t k = 0; k < 22; ++k)
        db_players[k].mi_throwing = (k % 11 == 1 || k % 11 == 10) ? 0 : 50;
    match->mc_side1.mi_keeperSlot[1] = 3;
    match->mc_side2.mi_keeperSlot[0] = 3;
    for (int32_t c = 0; c < 2; ++c) {
        SCOPED_TRACE(c == 0 ? "first innings" : "second innings");
        startInnings(c);
        match->mi_endBowler1 = 10;
        match->mi_endBowler2 = 1;
        const CMatchSide& side = c == 0 ? match->mc_side2 : match->mc_side1;
        for (int32_t over = 0; over < 2; ++over) {
            SCOPED_TRACE(over == 0 ? "first over" : "second over");
            if (over == 1) {
                current().mi_legalBalls = 6;
                match->makeBowlingChange();
                ASSERT_EQ(1, match->mi_bowler);
            }
            const int32_t resting = over == 0 ? 1 : 10;
            match->mi_fieldSetup = 0;
            match->placeFieldersForDelivery();
            EXPECT_EQ(1, match->mb_reassignFielders);
            EXPECT_EQ(side.mc_players[3].mi_player, g_groundFigures[kFigureKeeper].mi_player);
            EXPECT_EQ(side.mc_players[match->mi_bowler].mi_player, g_groundFigures[kFigureBowler].mi_player);
            EXPECT_EQ(side.mc_players[resting].mi_player, g_fieldPlacements[2 + 4].mi_player);
            // Eleven different players of that side.
            std::vector<int32_t> players = {g_groundFigures[kFigureKeeper].mi_player,
                                            g_groundFigures[kFigureBowler].mi_player};
            for (int k = 0; k < 9; ++k)
                players.push_back(g_fieldPlacements[2 + k].mi_player);
            std::sort(players.begin(), players.end());
            std::vector<int32_t> sheet;
            for (const CMatchPlayer& entry : side.mc_players)
                sheet.push_back(entry.mi_player);
            std::sort(sheet.begin(), sheet.end());
            EXPECT_EQ(sheet, players);
        }
    }
}

} // namespace
