#pragma once
// The match in play: two team sheets, four innings with their batting and
// bowling lines and partnerships, the clock and sessions, weather and pitch,
// the playing conditions, the flow states, the messages for the match screen,
// the result, the event log and the working block of the delivery simulation.
// A match is created with new and held by pointer in db_matches, then in
// db_archivedMatches.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/competition_tables.h"
#include "data/date.h"
#include "match/delivery/delivery_state.h"
#include "match/delivery/match_view.h"

class ByteReader;
class ByteWriter;
struct CMatch;
struct CPitchMapBall;
struct CBowlPlan;

// Match types: 1, 3, 5 multi-day; 2, 4, 6 one-day; 7, 8, 9 twenty-over.
enum : int32_t {
    kMatchTest = 1,
    kMatchOdi = 2,
    kMatchFirstClass = 3,
    kMatchOneDay = 4,
    kMatchYouthMultiDay = 5,
    kMatchYouthOneDay = 6,
    kMatchTwenty = 7,
    kMatchT20i = 8,
    kMatchYouthTwenty = 9,
};

// mi_followOn when the side batting second was made to follow on.
constexpr int32_t kFollowOnEnforced = 401;

// Match states and play-pause states.
enum : int32_t {
    kStatePlay = 600,
    kStateWaiting = 601,
    kStateInningsBreak = 602,
    kStateMatchOver = 603,
    kStateHalted = 605,
    kStateLunch = 606,
    kStateTea = 6061,
    kStateCloseOfPlay = 607,
};

// Match event kinds written by the match record itself.
enum : int32_t {
    kEventDayStart = 3001,
    kEventInningsStart = 3002,
    kEventSessionEnd = 3004,
    kEventPowerplay = 3008,
};

// One entry of a team sheet.
struct CMatchPlayer {
    int32_t mi_player = 0;              // player index
    int32_t mi_bowlerClass = 0;         // 0 pace (and type 7), 1 finger spin, 2 wrist spin
    float mf_stamina = 0.0f;            // 0..100, the energy of the player in the match
    float mf_morale = 0.0f;             // the second in-match value
    int32_t mi_deliveryValue1 = 0;      // kept by the delivery simulation
    int32_t mi_deliveryValue2 = 0;
    float mf_startFitness = 0.0f;
    float mf_fatigue = 0.0f;            // stamina lost so far
    int32_t mi_unused[3] = {};
    float mf_opponentValue[11] = {};    // per opposing bowling slot: the batting aggression
    float mf_settled[11] = {};          // per opposing slot: how well set, 0..10
    int32_t mi_opponentValue[11] = {};
    int32_t mi_bowlPlans[11] = {};      // per batting position: the bowl plan in the class table
    int32_t mi_opponentCount[11] = {};  // per batting position: the next ball of that plan

    // Bowl plan against one batting position, one step back or on, within the
    // bowler's class table; positions above 10 change nothing.
    void prevBowlPlan(int32_t position);
    void nextBowlPlan(int32_t position);
    // Copies the plan against one position to all eleven.
    void setAllBowlPlans(int32_t position);
    // Every position to the middle plan of the class table, the plan each
    // innings starts a bowler on (startingBowlPlan).
    void resetBowlPlans();
    int32_t startingBowlPlan() const;

    // The plan a bowler of the user's side goes back to against a batting
    // position once the fielding restrictions that keep him on another one
    // end (the plan he was on when they moved him), -1 when none is kept.
    // It lives in the two spare fields after the batting lock's, eleven
    // places of base kOwnPlanBase (0 none, else the plan + 1), so that a
    // save carries it byte for byte. keepOwnBowlPlan refuses (false) a
    // position outside 0..10 or a plan outside 0..kOwnPlanBase - 2; -1
    // forgets it. The user's own changes of a plan (one step back or on, all
    // alike, the reset) forget what was kept for it.
    static constexpr uint64_t kOwnPlanBase = 56;   // 56 to the 11th stays below 2 to the 64th
    int32_t ownBowlPlan(int32_t position) const;
    bool keepOwnBowlPlan(int32_t position, int32_t plan);
    void forgetOwnBowlPlans();

    // Fatigue and recovery after each over (match/fatigue.cpp): the over's
    // bowler tires, the two batsmen tire by the weather type of the moment,
    // every other fielder recovers.
    void tireBowler();
    void tireBatsman(int32_t weatherType);
    void recover();
};

// One side's team sheet. A player's slot is also his batting line when his
// side bats and his bowling line when it fields.
struct CMatchSide {
    CMatchPlayer mc_players[11];
    int32_t mi_captainSlot[4] = {};     // per innings slot
    int32_t mi_keeperSlot[4] = {};      // per innings slot
    int32_t mi_openingBowler1 = 0;      // team-sheet slots, -1 none
    int32_t mi_openingBowler2 = 0;

    // The wicket-keeper's slot in an innings; 0 for an innings outside 0..3 or
    // a stored slot outside 0..10.
    int32_t getInningsSlotB(int32_t innings) const;
    // The captain's slot in an innings, with the same rules.
    int32_t getInningsSlotA(int32_t innings) const;
    // Store the captain's or the keeper's slot of an innings; nothing is
    // stored for a slot outside 0..10 or an innings outside 0..3. Both return
    // the value given.
    int32_t setInningsSlotA(int32_t value, int32_t innings);
    int32_t setInningsSlotB(int32_t value, int32_t innings);
};

// Dismissal codes of a batting line.
enum : int32_t {
    kHowOutDidNotBat = 0,
    kHowOutNotOut = -1,
    kHowOutBowled = 1,
    kHowOutCaught = 2,
    kHowOutLbw = 3,
    kHowOutStumped = 4,
    kHowOutRunOut = 5,
    kHowOutHandledBall = 6,
    kHowOutHitWicket = 7,
    kHowOutHitBallTwice = 8,
    kHowOutObstructing = 9,
    kHowOutTimedOut = 10,
    kHowOutRetiredOut = 11,
};

// One batting line. The runs are never stored: they follow from the counts
// of scoring strokes.
struct CBattingRecord {
    int32_t mi_player = 0;
    int32_t mi_dismissal = 0;
    int32_t mi_bowlerLine = 0;          // bowling line credited with the dismissal
    int32_t mi_fielder = 0;             // player index, 0 none
    int32_t mi_seconds = 0;             // at the crease
    int32_t mi_dots = 0;
    int32_t mi_strokes[6] = {};         // strokes worth 1..6 runs
    int32_t mi_wagonWheel[6] = {};      // runs by wagon-wheel sector
    int32_t mi_nextAnnounce = 0;        // next milestone the match screen announces
    int32_t mi_spare1 = 0;
    int32_t mi_nextMilestone = 0;       // next milestone the ball step marks
    int32_t mi_runsToday = 0;
    int32_t mi_ballsToday = 0;
    float mf_dayValue = 0.0f;
    int32_t mi_spare2 = 0;

    int32_t getRuns() const;
    // Balls faced: the dots and every scoring stroke.
    int32_t getBallsFaced() const;
    // Adds runs to the sector of the shot's bearing in degrees; a bearing
    // outside 0..360 adds to none.
    void addWagonWheelRuns(int32_t runs, float angle);
};

// One bowling line.
struct CBowlingRecord {
    int32_t mi_player = 0;
    int32_t mi_balls = 0;               // legal balls
    int32_t mi_maidens = 0;
    int32_t mi_wickets = 0;
    int32_t mi_runs = 0;                // conceded
    int32_t mi_wides = 0;
    int32_t mi_noBalls = 0;
    int32_t mi_dots = 0;
    // Bowled, lbw, caught and other dismissals, each of batsmen from batting
    // positions 1 to 7 and then 8 to 11.
    int32_t mi_dismissalTallies[8] = {};
    int32_t mi_spellBalls = 0;
    int32_t mi_spellWickets = 0;
    int32_t mi_spellRuns = 0;
    int32_t mi_overRunsConceded = 0;    // in the current over
    int32_t mi_spellMaidens = 0;
    int32_t mi_ballsToday = 0;
    int32_t mi_wicketsToday = 0;
    int32_t mi_runsToday = 0;
    int32_t mi_catchesToday = 0;
    float mf_dayValue = 0.0f;
    int32_t mi_spellExtras = 0;

    // Whether the bowler delivered anything in the innings, a wide or a no
    // ball included: one who never bowled holds no bowling figures.
    bool hasBowled() const { return mi_balls > 0 || mi_wides > 0 || mi_noBalls > 0; }
};

// Partnership states.
enum : int32_t {
    kPartnershipNotBegun = 0,
    kPartnershipInProgress = 1,
    kPartnershipEnded = 2,
};

constexpr int kPartnershipMilestones = 15;  // 50, 100 .. 750 runs

// One partnership, indexed by the wickets fallen when it began; one ended by
// a wicket is also that wicket's fall-of-wicket record.
struct CPartnership {
    int32_t mi_state = 0;
    int32_t mi_batsmanA = 0;            // player indices
    int32_t mi_batsmanB = 0;
    int32_t mi_runsA = 0;
    int32_t mi_runsB = 0;
    int32_t mi_ballsA = 0;
    int32_t mi_ballsB = 0;
    int32_t mi_seconds = 0;
    int32_t mi_extras = 0;
    int32_t mi_totalAtFall = 0;         // innings total at the fall of the wicket
    int32_t mi_wicket = 0;              // 1..10
    int32_t mi_dismissed = 0;           // player index of the batsman out
    int32_t mi_overs = 0;               // overs and balls of the over at the fall
    int32_t mi_balls = 0;
    int32_t mi_lastMilestone = 0;       // the last milestone the commentary announced
    int32_t mi_milestoneShown = 0;      // the last milestone the match screen showed
    uint8_t mb_milestones[kPartnershipMilestones] = {};

    int32_t getRuns() const { return mi_runsA + mi_runsB + mi_extras; }
};

// One weather stoppage.
struct CStoppage {
    int32_t mi_kind = 0;                // 0 rain
    int32_t mi_innings = 0;
    int32_t mi_hour = 0;
    int32_t mi_minute = 0;
    int32_t mi_spare1 = -1;
    int32_t mi_spare2 = -1;
    float mf_resourceAtStop = 0.0f;     // batting side's resource at the stop
    float mf_resourceAtRestart = 0.0f;  // 0 when play did not restart in the innings
};

// One session of play.
struct CSessionRecord {
    int32_t mi_day = 0;                 // 1..5
    int32_t mi_sessionNumber = 0;       // 1..15
    int32_t mi_runs = 0;
    int32_t mi_wickets = 0;
    int32_t mi_seconds = 0;
    int32_t mi_balls = 0;
    float mf_turn = 0.0f;               // conditions at the start of the session
    float mf_bounce = 0.0f;
    float mf_pace = 0.0f;
    int32_t mi_weatherType = 0;
    float mf_rain = 0.0f;

    // Runs per six balls; -1 without a ball.
    float getRunsPerOver() const;
};

// One entry of the match's event log: a kind and ten values by kind.
struct CMatchEvent {
    int32_t mi_kind = 0;
    int32_t mi_values[10] = {};

    // The line shown for the entry on the scorecards (match/match_texts.cpp).
    const char* getText() const;
};

// The weather and the pitch of a match.
struct CMatchConditions {
    int32_t mi_weatherType = 0;         // 1 very cloudy .. 6 tropical, 0 unset
    float mf_climate = 0.0f;
    float mf_regionValue = 0.0f;
    float mf_rain = 0.0f;               // above 0.5 stops play; -30 no more rain
    float mf_turn = 0.0f;               // 0..10
    float mf_bounce = 0.0f;             // 0..10
    float mf_pace = 0.0f;
    float mf_startBounce = 0.0f;        // as read from the ground
    float mf_startTurn = 0.0f;

    // Turn and bounce after an over of a multi-day match on a day counted
    // from 0 (match/fatigue.cpp).
    void wearPitch(int32_t day);
};

// One over of an innings: the tally of the current over and the list of
// finished overs.
struct COverTally {
    int32_t mi_runs = 0;
    int32_t mi_wickets = 0;
    int32_t mi_bowler = 0;              // player index
    float mf_bounce = 0.0f;             // conditions of the over
    float mf_turn = 0.0f;
    int32_t mi_weatherType = 0;
};

// One record of an innings' summary list: 26 fields whose meaning follows the
// kind in field 0 (1 a ball, 2 an event, 3 the end of an over).
constexpr int kSummaryFields = 26;
struct CInningsSummary {
    int32_t mi_fields[kSummaryFields] = {};

    int32_t kind() const { return mi_fields[0]; }
};

// Places of the fields of a summary record.
enum : int {
    kSumKind = 0,
    kSumOver = 1,           // overs completed, or the interval code of an event 14
    kSumBallInOver = 2,
    kSumBowler = 3,
    kSumBatsman = 4,
    kSumOutcome = 5,
    kSumRuns = 6,           // runs of the ball, or the milestone value
    kSumEventCode = 7,      // 11 dismissal, 14 interval, 15 milestone
    kSumMilestoneKind = 8,  // 1 batting, 2 bowling
    kSumNonStriker = 12,
    kSumChances = 15,       // a float: the sum of the ball's chances
    kSumSession = 16,
    kSumDay = 17,
    kSumInnings = 18,
    kSumLength = 19,
    kSumMovement = 20,
    kSumShot = 21,
    kSumBallRecord = 25,    // index in the match's ball records, -1 none
};

// Places of a dismissal record (kind 2, event code 11); the kind, the overs
// completed, the bowler, the batsman out, his runs and the event code sit at
// the places above.
enum : int {
    kSumWicketBalls = 8,    // balls faced
    kSumWicketMinutes = 9,  // minutes at the crease
    kSumWicketFours = 10,
    kSumWicketSixes = 11,
    kSumWicketHowOut = 12,
    kSumWicketFielder = 13, // catcher, keeper or run-out fielder, 0 none
};

// Places of an over snapshot (kind 3), appended when an over is closed.
enum : int {
    kSnapOver = 1,          // the over just completed, 0 first
    kSnapTotal = 2,
    kSnapBowler = 3,
    kSnapBatsmanA = 4,
    kSnapWickets = 5,
    kSnapOverRuns = 6,
    kSnapFoursA = 7,
    kSnapRunsA = 8,
    kSnapBallsA = 9,
    kSnapFoursB = 10,
    kSnapBallsB = 11,
    kSnapRunsB = 12,
    kSnapBattingTeam = 13,
    kSnapFieldingTeam = 14,
    kSnapBowlerOvers = 15,
    kSnapBowlerMaidens = 16,
    kSnapBowlerRuns = 17,
    kSnapBatsmanB = 18,
    kSnapSixesA = 19,
    kSnapSixesB = 20,
    kSnapBowlerWickets = 21,
};

// Innings closures.
enum : int32_t {
    kInningsOpen = 0,
    kInningsDeclared = 402,
    kInningsAllOut = 403,
};

struct CInnings {
    int32_t mi_overs = 0;               // overs allowed (limited overs)
    int32_t mi_target = 0;              // runs needed, second innings of limited overs
    float mf_resourceAtStart = 0.0f;
    float mf_spare = 0.0f;
    int32_t mi_fieldingTeam = 0;
    int32_t mi_battingTeam = 0;
    CBowlingRecord mc_bowling[11];
    CBattingRecord mc_batting[11];
    CPartnership mc_partnerships[11];
    int32_t mi_battingOrder[11] = {};   // batting position -> batting line
    int32_t mi_extras[4] = {};          // byes, leg byes, wides, no balls
    int32_t mi_legalBalls = 0;
    int32_t mi_extraDeliveries = 0;     // wides and no balls bowled
    int32_t mi_bowlersUsed[11] = {};    // bowling lines in order of first use, -1 empty
    uint8_t mb_started = 0;
    int32_t mi_closure = 0;
    int32_t mi_topBatsmen[3] = {};
    int32_t mi_topBowlers[3] = {};
    uint8_t mb_powerplayTaken[3] = {};
    int32_t mi_powerplayOver[3] = {};
    int32_t mi_powerplayBall[3] = {};
    int32_t mi_powerplayStart[3] = {};
    int32_t mi_powerplayCount = 0;
    CMatch* mp_match = nullptr;         // the owning match
    std::vector<CInningsSummary> mvo_summaries;
    std::vector<COverTally> mvo_overRecords;
    // The tally of the current over.
    int32_t mi_overRuns = 0;
    int32_t mi_overWickets = 0;
    int32_t mi_seqNo = -1;              // the over's bowler (player index), -1 none
    float mf_overBounce = 0.0f;
    float mf_overTurn = 0.0f;
    int32_t mi_overWeatherType = 0;

    int32_t getTotal() const;
    int32_t countWicketsFallen() const;
    // The legal balls still to come of the overs allowed (reduced overs
    // included); 0 or less once they are bowled.
    int32_t ballsLeft() const { return 6 * mi_overs - mi_legalBalls; }
    // The partnership in progress: the one after the wickets fallen (at most
    // the eleventh).
    CPartnership& currentPartnership();
    float getRunRate() const;
    // Adds runs and a ball to batsman A or B of a partnership, or the runs to
    // its extras for anyone else, then sets the milestone flags reached.
    void addPartnershipRuns(CPartnership& partnership, int32_t player, int32_t runs);
    bool inPowerplay() const;
    void takePowerplay(int32_t kind);

    // The three best batsmen and bowlers into mi_topBatsmen and
    // mi_topBowlers, and the short texts of the first of each
    // (match/match_texts.cpp).
    void findTopPerformers();
    const char* topScorerText() const;
    const char* bestBowlerText() const;
};

struct CMatch {
    int32_t mi_fixture = 0;
    int32_t mi_competition = 0;
    int32_t mi_round = 0;
    CDate mc_startDate;
    CDate mc_endDate;
    CDate mc_clock;                     // its mi_lostSeconds counts every second of the match
    int32_t mi_matchDay = 0;
    int32_t mi_session = 0;             // 0 before lunch, 1 before tea, 2 after tea
    int32_t mi_id = 0;
    int32_t mi_type = 0;                // the ball step sets 8 before every ball
    int32_t mi_setUpType = 0;           // the type the set-up gave, 0 unknown; files the match
    int32_t mi_team1 = 0;
    int32_t mi_team2 = 0;
    int32_t mi_sidesKind = 0;           // 0 two clubs, 1 two countries, 2 mixed
    int32_t mi_startKey = 0;
    int32_t mi_length = 0;              // days, or overs per innings
    int32_t mi_state = 0;
    int32_t mi_playState = 0;
    uint8_t mb_dlApplied = 0;
    int32_t mi_minOvers = 0;
    CMatchSide mc_side1;
    CMatchSide mc_side2;
    int32_t mi_curInnings = 0;
    CMatchConditions mc_conditions;
    CPlayingConditions mc_playingConditions;
    float mf_ballCondition = 100.0f;
    int32_t mi_ballAge = 0;

    // Messages for the match screen, cleared by the screen once posted.
    uint8_t mb_followOnDecision = 0;
    uint8_t mb_newBallAvailable = 0;
    uint8_t mb_newBallTaken = 0;
    uint8_t mb_fieldNotCompliant = 0;
    uint8_t mb_wicketFell = 0;
    uint8_t mb_declared = 0;
    uint8_t mb_followOnEnforced = 0;
    int32_t mi_weatherMessage = 0;      // 6081 rain stopped play, 6083 play resumes
    uint8_t mb_lunchTaken = 0;
    uint8_t mb_teaTaken = 0;
    uint8_t mb_closeOfPlay = 0;
    uint8_t mb_bowlingChangeEvent = 0;  // the watched user match changed its bowler
    int32_t mi_changedEnd = 0;          // the end whose bowler the last choice changed, 1 or 2

    uint8_t mb_commentary = 0;
    uint8_t mb_aiOnly = 0;
    uint8_t mb_dayStarted = 0;
    uint8_t mb_resultRequired = 0;
    uint8_t mb_intervalDue = 0;
    uint8_t mb_end = 0;
    int32_t mi_weather = 0;             // 5001 play possible .. 6000 abandoned
    CDate mc_inspection;
    int32_t mi_dismissedPos = 0;
    uint8_t mb_userSide1 = 0;
    uint8_t mb_userSide2 = 0;
    uint8_t mb_stepped = 0;
    std::vector<CStoppage> mvo_stoppages;
    int32_t mi_ground = 0;
    int32_t mi_tossWinner = 0;
    int32_t mi_tossDecision = 0;        // 1 bat, 2 bowl
    int32_t mi_battingTeam = 0;
    int32_t mi_fieldingTeam = 0;
    int32_t mi_lostMinutes = 0;
    uint8_t mb_teaMoved = 0;
    int32_t mi_oversLeftToday = 0;
    int32_t mi_pendingSeconds = 0;
    int32_t mi_syncCountdown = 0;
    int32_t mi_ballSeconds = 0;
    int32_t mi_sessionNo = 0;           // 0..15
    int32_t mi_bowler = 0;              // bowling line of the current over's bowler
    int32_t mi_striker = 0;             // batting positions
    int32_t mi_batsmanA = 0;
    int32_t mi_batsmanB = 0;
    int32_t mi_endBowler1 = 0;
    int32_t mi_endBowler2 = 0;
    int32_t mi_bowlingPreference[11] = {};
    uint8_t mb_nightwatchmanUsed = 0;
    int32_t mi_minutesLostAtStop = 0;
    int32_t mi_oversLostAtStop = 0;
    int32_t mi_fieldSetup = 0;
    CInnings mc_innings[4];
    CSessionRecord mc_sessions[16];
    int32_t mi_bonusPoints[4] = {};
    int32_t mi_sideTotals[4] = {};
    int32_t mi_winner = 0;
    int32_t mi_loser = 0;
    int32_t mi_result = 0;
    int32_t mi_margin = 0;
    int32_t mi_pendingResult[5] = {};   // winner, loser, result, margin, state
    int32_t mi_manOfTheMatch = 0;
    uint8_t mb_manOfTheMatchSet = 0;
    int32_t mi_followOnMargin = 0;
    int32_t mi_followOn = 0;
    uint8_t mb_followOnOrder = 0;
    std::vector<CMatchViewRecord> mvo_ballRecords;
    std::vector<CMatchEvent> mvo_events;
    CDeliveryState mc_delivery;

    // What the delivery simulation keeps in the match between balls.
    uint8_t mb_viewed = 0;              // the match is the one on the match screen
    uint8_t mb_otherSide = 0;           // the bowler delivers from the other side of the stumps
    uint8_t mb_lastBallExtra = 0;       // the last delivery was a wide or a no ball
    int32_t mi_overExtras = 0;          // extra deliveries in the current over
    int32_t mi_bowlerRefresh = 0;       // 0 every ball, 1 at the start of each over
    uint8_t mb_reassignFielders = 0;
    int32_t mi_cachedFielders[9] = {};  // player indices of the nine fielders

    // Set by the match screen's play control for the engine: the keep-playing
    // flag (play was started in the each-over mode, so a user's match is not
    // halted after every ball) and the autoplay value (1 while the autoplay
    // plays the match).
    uint8_t mb_overByOver = 0;
    int32_t mi_autoplaying = 0;

    // The user's plans last set aside for the fielding restrictions of an
    // innings' first overs, one line a plan with the bowlers who go back to
    // it ("Rope Trick (your own plan): Smith, Jones"), and whether the user
    // is still to be told of them. Not saved: the note is told in the step
    // that moved the plans.
    std::vector<std::string> mvs_movedPlans;
    uint8_t mb_movedPlansUntold = 0;

    // Counts the matches alive in the process (copies included), so a test
    // can tell that whoever holds matches frees them.
    struct CLiveCount {
        CLiveCount();
        CLiveCount(const CLiveCount&);
        CLiveCount& operator=(const CLiveCount&) { return *this; }
        ~CLiveCount();
    };
    CLiveCount mc_liveCount;
    static int32_t liveCount();

    CMatch();

    // The team sheet of the side with this id: side 1 for team 1, else side 2.
    CMatchSide& sheetOf(int32_t side) { return side == mi_team1 ? mc_side1 : mc_side2; }
    const CMatchSide& sheetOf(int32_t side) const { return side == mi_team1 ? mc_side1 : mc_side2; }
    // The sheets of the side batting now and of the side in the field.
    CMatchSide& battingSheet() { return sheetOf(mi_battingTeam); }
    CMatchSide& fieldingSheet() { return mi_battingTeam == mi_team1 ? mc_side2 : mc_side1; }
    // Whether the user runs the side with this id (team 1's flag for team 1,
    // else team 2's).
    bool isRunByUser(int32_t side) const { return side == mi_team1 ? mb_userSide1 != 0 : mb_userSide2 != 0; }
    // Whether the batting side is one of the two and the computer runs it.
    bool isBattingSideRunByComputer() const
    {
        return (mi_battingTeam == mi_team1 && !mb_userSide1) || (mi_battingTeam == mi_team2 && !mb_userSide2);
    }
    // The innings in play (the slot held to 0..3).
    CInnings& currentInnings() { return mc_innings[mi_curInnings < 0 ? 0 : mi_curInnings > 3 ? 3 : mi_curInnings]; }
    const CInnings& currentInnings() const
    {
        return mc_innings[mi_curInnings < 0 ? 0 : mi_curInnings > 3 ? 3 : mi_curInnings];
    }

    // The set-up of a match from a fixture (match/setup.cpp), called in this
    // order: setUpFromFixture (type and length by competition, sides, ground,
    // conditions, dates), an eleven for each side (pickPlayingEleven for a
    // side the user runs, else selectEleven), then prepareMatchStart (user
    // sides, the toss between computer sides, playing conditions, clock,
    // sessions, first events). A match with a user side is tossed later with
    // doToss.
    void setUpFromFixture(int32_t matchId, int32_t competition, int32_t ground, int32_t home, int32_t away,
                          int32_t day, int32_t month, int32_t year, int32_t startKey);
    void pickPlayingEleven(int32_t sideId, uint8_t international);
    void selectEleven(int32_t sideId, int32_t format, uint8_t international);
    // Fills team sheet 1 or 2 from an eleven (an entry of -1 becomes 0, in
    // the array as well) with the positions 0..10 of the captain, keeper and
    // opening bowlers.
    void fillTeamSheet(int32_t side, int32_t* eleven, int32_t captain, int32_t keeper, int32_t opener1,
                       int32_t opener2);
    void prepareMatchStart();
    void autoToss();
    void doToss();
    // Batting and bowling lines of the four innings from the team sheets,
    // after the toss.
    void lineUpInnings();
    // The bowling order of the side fielding in the current innings
    // (mi_bowlingPreference): its eleven slots by bowling skill plus bowling
    // form, best first, equal values in team-sheet order, its keeper in the
    // innings valued 0. Made at the toss and at each innings change; a load
    // makes it again, as the save does not hold it.
    void rateBowlingPreference();

    // The first three steps of a ball (match/delivery): the set-up of the
    // delivery (computer sides' bowl plan and batting aggression, the plan
    // ball with its field setup and side, the attack mode), the field for
    // it, and the delivery itself with its extras, path and commentary.
    void prepareDelivery();
    void placeFieldersForDelivery();
    void simulateDelivery();
    // Parts of the delivery: the no-ball and wide draws, the ball's path and
    // timeline in the ground view, and the point where the wicket-keeper
    // takes a ball that goes through to him.
    void decideExtras();
    void setDeliveryPath();
    int32_t keeperTakeFrames() const;
    void setKeeperTake();

    // The ball in play (match/delivery/ball_in_play.cpp, run_outs.cpp): the
    // frame loop of the ball after the stroke, with the fielders' movement,
    // catches and throws, the batsmen's running, run-outs, stumpings and
    // boundaries; the runs of the ball are left in mi_runsCompleted.
    void runBallInPlay();
    void moveFielders();
    void moveBall();
    void runBetweenWickets();
    void advanceDeliveryPhase();
    void addCrowdCues();
    void startChase();
    bool decideRun();

    // The fourth step of a ball (match/delivery): the striker's intent and
    // stroke, the stroke's flight, the dismissals at the bat and the ball's
    // outcome; sets g_skipBallInPlay when no fielding follows.
    void simulateShot();
    // The stroke of the ball: the leave code when the striker lets a
    // leaveable ball go, else a drawn stroke (which may be marked risky).
    int32_t decideLeave();
    int32_t chooseShot(int32_t intent, int32_t length, int32_t movement);
    // The ball's chances of bowled, lbw, mishit and edge, with the innings
    // total so far.
    void computeDismissalChances(int32_t total);
    // "OUT! Bowled" at that frame of the watched ball.
    void announceBowled(int32_t frame);

    // The last step of a ball (match/delivery/apply_result.cpp): the outcome
    // into the scorecard, the clock, the batsman's settling, the ball's
    // summary record and milestones, then the engine's after-ball
    // evaluation; for the watched match also the ball's view record.
    void applyBallResult();

    void recordEvent(int32_t kind, int32_t v1 = 0, int32_t v2 = 0, int32_t v3 = 0, int32_t v4 = 0,
                     int32_t v5 = 0, int32_t v6 = 0, int32_t v7 = 0, int32_t v8 = 0, int32_t v9 = 0,
                     int32_t v10 = 0);
    // The i-th event, or the i-th finished over of an innings; nullptr for an
    // index out of range.
    const CMatchEvent* getEventRecord(int32_t i) const;
    const COverTally* getOverRecord(int32_t innings, int32_t i) const;
    float getRequiredRunRate() const;
    bool fieldHasPosition(int32_t position) const;
    int32_t countCloseFielders() const;

    // The Duckworth-Lewis target of innings slot 1 (match/duckworth_lewis.cpp).
    void computeDlTarget();
    // Rest at an interval: 1 lunch, 2 tea, 3 close of play or start of a day
    // (match/fatigue.cpp).
    void restAtInterval(int32_t kind);

    // The scorecard of one ball (match/scorecard.cpp): a ball with that many
    // runs off the bat, or a dismissal with the ball's outcome code.
    void scoreDotBall();
    void scoreOne();
    void scoreTwo();
    void scoreThree();
    void scoreFour();
    void scoreFive();
    void scoreSix();
    void scoreWicket(int32_t code);

    // The end of the innings and the match after a ball
    // (match/innings_end.cpp). The evaluation writes the state and the result
    // when committing, else only the pending copies; afterBall returns true
    // when the pending state says the ball ended the innings or the match.
    bool afterBall(bool commit);
    void evaluateInningsEnd(bool commit);
    // A computer-run batting side's declaration of the current innings.
    void applyDeclarationRules();
    bool isBonusPointCompetition() const;
    bool isNearBonusPoint() const;
    // Appends the snapshot of the over just completed to the current
    // innings' summary list.
    void recordInningsSnapshot();

    // The computer captain's bowler for the next over (match/bowler_choice.cpp):
    // the bowler due at this end stays on or the best one not bowling comes on.
    void chooseBowler();
    // Closes the innings just ended and sets up the next one: openers, team
    // sheets, new ball, opening bowlers, the interval (match/innings_change.cpp).
    void startNextInnings();
    // How far the current innings (limited overs) or the match (multi-day)
    // has gone, 0..100.
    float getProgressPercent() const;
    // The batting and bowling bonus points of the competitions that award them.
    void updateBonusPoints();

    // The match flow (match/flow.cpp): plays passes (a ball, or four minutes
    // of a stoppage) until the next stop; ends an interval or a day; the rain
    // model; the bowler for the next over (0 he may bowl it, 1 he must be
    // changed, 2 he is tired) and the user's choice of him (g_chosenBowler);
    // the bowl plans allowed under the fielding restrictions; a declaration
    // asked for by the match screen.
    void playToNextStop();
    void resumeAfterInterval();
    void updateRain();
    int32_t checkNextBowler() const;
    bool setChosenBowler();
    bool isBowlPlanCompliant() const;
    bool canUseBowlPlan(int32_t bowlerSlot, int32_t position) const;
    // The plan the bowler in a slot of the side fielding now uses against a
    // batting position, in his class table of the current format tables; null
    // when there is none.
    const CBowlPlan* bowlPlanAgainst(int32_t bowlerSlot, int32_t position) const;
    bool declareInnings();
    // One ball and the end of the over (match/ball_step.cpp): the ball with
    // every step of the delivery; the committing half of the after-ball step
    // (end of the over, declarations, the next innings, halts); the end of
    // the over itself.
    void bowlOneBall();
    void commitAfterBall();
    void makeBowlingChange();

    // Display services (match/display.cpp). The name of side 1 or side 2 of
    // the match, each side in a buffer of its own that stays valid until the
    // next call for the same side; any other id gives side 2's buffer as it
    // stands.
    const char* getSideName(int32_t side) const;
    const char* getSideShortName(int32_t side) const;
    // Adds an interval (event 14) or milestone (event 15) record to the
    // current innings' summary list; any other event adds nothing.
    void logInningsEvent(int32_t event, int32_t code, int32_t value, int32_t extra);

    // The match title, the highlight selections for the match view and the
    // balls of one batsman for his wagon wheel (match/match_texts.cpp).
    const char* getTitle() const;
    void getHighlightsText(int32_t mode, int32_t a, int32_t b, int32_t c);
    void listMatchRecords(std::vector<CPitchMapBall>& list, int32_t batsman) const;
    // The result or state of the match as one line, and the first-innings
    // runs and balls of each side (match/result_texts.cpp).
    const char* getResultText() const;
    void computeInningsTotals();
};

// A player index read from a line or team-sheet entry: itself when it lies in
// 0 .. g_playerCount - 1, else logged and 0.
int32_t checkPlayerIndex(int32_t player);
int32_t checkPlayerNumber(int32_t player);

// Byte images of the match records as saves store them.
constexpr size_t kMatchPlayerImageSize = 264;
constexpr size_t kMatchSideImageSize = 2944;
constexpr size_t kBattingRecordImageSize = 100;
constexpr size_t kBowlingRecordImageSize = 108;
constexpr size_t kPartnershipImageSize = 80;
constexpr size_t kStoppageImageSize = 32;
constexpr size_t kSessionRecordImageSize = 44;
constexpr size_t kMatchEventImageSize = 44;
constexpr size_t kMatchConditionsImageSize = 40;
constexpr size_t kOverTallyImageSize = 24;
constexpr size_t kInningsSummaryImageSize = 104;

void writeMatchPlayer(ByteWriter& w, const CMatchPlayer& p);
void readMatchPlayer(ByteReader& r, CMatchPlayer& p);
void writeMatchSide(ByteWriter& w, const CMatchSide& s);
void readMatchSide(ByteReader& r, CMatchSide& s);
void writeBattingRecord(ByteWriter& w, const CBattingRecord& b);
void readBattingRecord(ByteReader& r, CBattingRecord& b);
void writeBowlingRecord(ByteWriter& w, const CBowlingRecord& b);
void readBowlingRecord(ByteReader& r, CBowlingRecord& b);
void writePartnership(ByteWriter& w, const CPartnership& p);
void readPartnership(ByteReader& r, CPartnership& p);
void writeStoppage(ByteWriter& w, const CStoppage& s);
void readStoppage(ByteReader& r, CStoppage& s);
void writeSessionRecord(ByteWriter& w, const CSessionRecord& s);
void readSessionRecord(ByteReader& r, CSessionRecord& s);
void writeMatchEvent(ByteWriter& w, const CMatchEvent& e);
void readMatchEvent(ByteReader& r, CMatchEvent& e);
void writeMatchConditions(ByteWriter& w, const CMatchConditions& c);
void readMatchConditions(ByteReader& r, CMatchConditions& c);
void writeOverTally(ByteWriter& w, const COverTally& t);
void readOverTally(ByteReader& r, COverTally& t);
void writeInningsSummary(ByteWriter& w, const CInningsSummary& s);
void readInningsSummary(ByteReader& r, CInningsSummary& s);

// One innings as a save stores it; the reader fails on a short read or a list
// count the remaining bytes cannot hold.
void writeInnings(ByteWriter& w, const CInnings& innings);
bool readInnings(ByteReader& r, CInnings& innings);

// A whole match as a save stores it: live for the matches of the day, which
// carry a few values more than the finished ones. The reader fills a freshly
// constructed match and links its innings to it.
void writeMatch(ByteWriter& w, const CMatch& match, bool live);
bool readMatch(ByteReader& r, CMatch& match, bool live);

// The computer captain's tests when he weighs a bowling change
// (bowler_choice.cpp): the factor of the ball's age for a bowling type in a
// multi-day match, and whether the bowler due is tired (stamina), expensive
// (his spell) or has bowled a long enough spell for the match type. The
// draws are made only as far as each test reaches.
float ballAgeFactor(int32_t age, int32_t type);
bool isTired(float stamina);
bool isExpensive(const CBowlingRecord& line);
bool isLongSpell(int32_t matchType, int32_t spellBalls);
