#pragma once
// The working block of one delivery, held whole in every match and rewritten
// ball by ball, and the globals that the steps of a ball share. The steps run
// for one match at a time, so the globals describe the ball being simulated.

#include <cstdint>

// Ball outcome codes left in mi_playOutcome.
enum : int32_t {
    kOutcomeNone = 0,
    kOutcomeNoBall = 180,
    kOutcomeWide = 181,
    kOutcomeBowled = 320,
    kOutcomeLbw = 330,
    kOutcomeStumped = 345,
    kOutcomeCaught = 400,
    kOutcomeStrikerRunOut = 490,
    kOutcomeNonStrikerRunOut = 491,
};

// The batsman's intent (mi_intent, and mi_shotCode until the stroke is chosen).
enum : int32_t {
    kIntentMostDefensive = 19000,
    kIntentDefensive = 19001,
    kIntentBalanced = 19002,
    kIntentAggressive = 19003,
    kIntentMostAggressive = 19004,
};

// Strokes left in mi_shotCode (20110 is not used).
enum : int32_t {
    kShotLeave = 20100,
    kShotForwardDefensive = 20101,
    kShotBackFootDefensive = 20102,
    kShotStraightDrive = 20103,
    kShotCoverDrive = 20104,
    kShotLegGlance = 20105,
    kShotCut = 20106,
    kShotPull = 20107,
    kShotHook = 20108,
    kShotSweep = 20109,
    kShotOnDrive = 20111,
    kShotOffDrive = 20112,
};

struct CDeliveryState {
    // The bowler, set by the delivery step.
    float mf_bowlerSkill = 0.0f;        // bowling skill, 1..100
    float mf_bowlerForm = 0.0f;         // form modifier of the player record
    float mf_bowlerEnergy = 0.0f;       // in-match energy of his team-sheet entry
    float mf_bowlerConfidence = 0.0f;   // second in-match value of his entry
    int32_t mi_bowlerType = 0;          // 0 none, 1..4 pace, 5 finger spin, 6 wrist spin
    int32_t mi_ballEffort = 0;          // effort 0..10 of the bowl-plan ball
    float mf_bowlerMovement = 0.0f;     // movement skill

    // The striker and his intent, set by the shot step.
    int32_t mi_battingAggression = 0;   // 0..100 against the current bowler
    int32_t mi_strikerAggressionSkill = 0;
    float mf_shotSkill = 0.0f;
    float mf_strikerEnergy = 0.0f;
    int32_t mi_intent = 0;              // 19000 (defensive) .. 19004 (aggressive)
    uint8_t mb_riskyShot = 0;
    float mf_strikerSettled = 0.0f;     // 0..10 against this bowler

    // Outcome and chances.
    int32_t mi_playOutcome = 0;         // kOutcome... codes
    float mf_wideChance = 0.0f;
    float mf_bowledChance = 0.0f;
    float mf_lbwChance = 0.0f;
    float mf_otherChanceA = 0.0f;
    float mf_mishitChance = 0.0f;
    float mf_edgeChance = 0.0f;
    float mf_otherChanceB = 0.0f;
    uint8_t mb_noBall = 0;
    uint8_t mb_wide = 0;
    int32_t mi_recordsAfterBall = 0;    // summary records the dismissal step added this ball

    // Timeline and path of the delivery, in animation frames and ground-view
    // coordinates.
    int32_t mi_runUpFrame = 0;
    int32_t mi_releaseFrame = 0;
    int32_t mi_pitchFrame = 0;
    int32_t mi_arrivalFrame = 0;
    float mf_pitchX = 0.0f;
    float mf_pitchY = 0.0f;

    // The ball in play.
    int32_t mvo_frame = 0;              // frame counter of the ball in play
    int32_t mi_strikerTurnFrame = 0;
    int32_t mi_nonStrikerTurnFrame = 0;
    float mf_runSpeed = 0.0f;
    int32_t mi_followThroughFrames = 0;
    int32_t mi_lastRunFrame = 0;
    uint8_t mb_ballBounced = 0;
    float mf_noBallChance = 0.0f;
    float mf_deliveryQuality = 0.0f;    // 1..100
    int32_t mi_length = 0;              // 8001 good length .. 8004 bouncer
    int32_t mi_movement = 0;            // 9001 straight .. 9011 speciality
    int32_t mi_endFrame = 0;            // -1 while unset
    int32_t mi_shotCode = 0;            // the intent, then the stroke 20100..20112
    int32_t mi_runsCompleted = 0;       // 0, 1, 2, 3, 4 or 6
    float mf_shotDirection = 0.0f;      // bearing of the struck ball in degrees
    float mf_ballDistance = 0.0f;
    float mf_shotPower = 0.0f;
    float mf_shotHeight = 0.0f;
    int32_t mi_strikerPlayer = 0;       // player indices
    int32_t mi_bowlerPlayer = 0;
    int32_t mi_overNumber = 0;          // legal balls / 6 before this ball
    int32_t mi_ballInOver = 0;          // 1..6
    float mf_ballSpeed = 0.0f;          // -0.1 while unset
    int32_t mi_deliveryPhase = 0;       // 1 run-up, 2 stride, 3 to the striker, 4 after the bat
    uint8_t mb_chaseStarted = 0;
    int32_t mi_loopFrames = 0;
    uint8_t mb_leaveable = 0;
    float mf_strikerRunPos = 0.0f;      // 0 at the striker's crease, 53 at the bowler's
    float mf_nonStrikerRunPos = 0.0f;
    int32_t mi_strikerRuns = 0;
    int32_t mi_nonStrikerRuns = 0;
    uint8_t mb_strikerRunning = 0;
    uint8_t mb_nonStrikerRunning = 0;
    uint8_t mb_noMoreRuns = 0;
    uint8_t mb_strikerToBowlerEnd = 0;
    uint8_t mb_nonStrikerToStrikerEnd = 0;
    uint8_t mb_throwToStrikerEnd = 0;
    uint8_t mb_ballStopped = 0;
    uint8_t mb_edged = 0;
    uint8_t mb_loopDone = 0;
    float mf_releaseX = 0.0f;
    float mf_releaseY = 0.0f;
    float mf_runUpX = 0.0f;
    float mf_runUpY = 0.0f;
    float mf_followThroughX = 0.0f;
    float mf_followThroughY = 0.0f;
};

// Shared by the steps of a ball.
extern float g_aiBattingAggression;   // computer sides' batting aggression, 0..100
extern float g_aiBowlingAttack;       // computer sides' attack level, 0..100
extern int32_t g_attackMode;          // 0 normal, 1 attack, 2 all-out attack
extern float g_ballLineX;             // where the ball's line crosses the striker's end
extern float g_ballLineY;
extern uint8_t g_keeperTakeSet;       // the keeper takes the ball at this frame and x
extern int32_t g_keeperTakeFrame;
extern int32_t g_keeperTakeX;
extern uint8_t g_skipBallInPlay;      // the ball needs no fielding step
extern uint8_t g_ballHit;             // the striker hit the ball

// Read by the scorecard of the match engine.
extern int32_t g_boundaryFrame;       // frame the ball reached the boundary, -1 until then
extern int32_t g_dismissalFielder;    // catcher or run-out fielder of the ball
extern int32_t g_viewBallRuns;        // runs off the bat of the viewed match's last ball

// The batsman's intent and stroke (shot step).
extern int32_t g_aggressionBonus;     // batting side's aggression bonus of the ball
extern float g_intentWeights[10];     // five intent weights, then their running sums
extern float g_shotToDeliveryRatio;   // stroke skill / delivery quality
// Events at the bat (shot step); cleared at the start of every ball.
extern uint8_t g_bowledFlag;
extern uint8_t g_lbwOutFlag;
extern uint8_t g_lbwNotOutFlag;
extern float g_carryDistance;         // distance a lofted ball stays in the air, -1 unset
// The first frame the struck ball has travelled 140; -1 none (ball in play).
extern int32_t g_pass140Frame;

// The ball in play (match/delivery/ball_in_play.cpp, run_outs.cpp); cleared
// when the ball in play starts, except where noted.
// The meeting of a fielder and the struck ball.
struct CInterception {
    float mf_startX = 0.0f;             // where the ball starts
    float mf_startY = 0.0f;
    float mf_direction = 0.0f;          // its bearing
    float mf_speed = 0.0f;              // its speed x 10
    float mf_carry = 0.0f;              // its carry, 0 or less none
    float mf_fielderX = 0.0f;
    float mf_fielderY = 0.0f;
    float mf_fielderValue = 0.0f;
    int32_t mi_state = 0;               // 1 no meeting, 2 touching, 3 meeting, 4 behind, 5 one each way
    float mf_time = 0.0f;
    float mf_meetX = 0.0f;              // the meeting point
    float mf_meetY = 0.0f;
};
extern int32_t g_returnFrame;         // the frame the ball is expected back at the stumps
extern int32_t g_chaserIndex;         // figure chasing or holding the ball, -1 none
extern uint8_t g_ballThrown;
extern int32_t g_throwTarget;         // 0 striker's stumps, 1 bowler's stumps, 2 keeper, 3 bowler
extern int32_t g_throwerIndex;        // figure that threw the ball, -1 none
extern float g_throwStartX;           // -1 when no throw
extern float g_throwStartY;
extern float g_throwTargetX;
extern float g_throwTargetY;
extern float g_throwSpeed;
extern float g_throwHeight;
extern int32_t g_throwStep;
extern int32_t g_throwSteps;
extern int32_t g_holdUntilFrame;      // the holder throws from this frame, -1 unset
extern uint8_t g_runOutStopsRuns;     // no further run counts after a run-out
extern uint8_t g_ballDead;
extern uint8_t g_caughtFlag;
extern int32_t g_catcherPlayer;       // the most recent catch of the match (kept between balls)
extern uint8_t g_sixFlag;
extern uint8_t g_bigHitFlag;          // carried beyond 280 and higher than 50
extern uint8_t g_crowdCue;            // the crowd has been cued this ball
extern CInterception g_interception;  // the last meeting worked out
// Run-outs.
extern uint8_t g_directHitStrikerEnd; // one direct hit at each end per ball
extern uint8_t g_directHitBowlerEnd;
extern int32_t g_directHitStrikerFrame;
extern int32_t g_directHitBowlerFrame;
extern int32_t g_runOutMargin;
// Frames each batsman has rested or run; kept from ball to ball.
extern int32_t g_strikerRestFrames;
extern int32_t g_nonStrikerRestFrames;
