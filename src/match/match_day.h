#pragma once
// The match day without a screen: the play state and the autoplay clock, the
// per-ball step that advances the watched match and every other match of the
// day, the queue of match messages with their texts, the bowler and batsman
// choices, the toss and the end of the day. The match screen drives all of it
// and is reached back through MatchScreenSeam, whose headless default records
// what a screen would show, so the whole day runs and is tested without SDL.

#include <cstdint>
#include <string>
#include <vector>

struct CBowlPlan;
struct CMatch;
struct CInnings;
struct CIntRecord;

// Play modes: two manual ones and seven automatic speeds.
enum : int32_t {
    PLAYMODE_MANUAL_BALL = 2051,
    PLAYMODE_MANUAL_OVER = 2052,
    PLAYMODE_AUTO_SLOW = 2053,
    PLAYMODE_AUTO_NORMAL = 2054,
    PLAYMODE_AUTO_SWIFT = 2055,
    PLAYMODE_AUTO_FASTER = 2056,
    PLAYMODE_AUTO_PRETTY_QUICK = 2057,
    PLAYMODE_AUTO_FAST = 2058,
    PLAYMODE_AUTO_MANIC = 2059,
};
enum : int32_t { PLAYSTATE_HALTED = 3000, PLAYSTATE_RUNNING = 4000 };
enum : int32_t { USER_BATTING = 5101, USER_FIELDING = 5102 };
enum : int32_t { SELECT_NEW_BOWLER = 61, SELECT_NEXT_BATSMAN = 62 };
enum : int32_t { SCOREPANEL_CARD = 1, SCOREPANEL_SCOREBOARD = 5006, SCOREPANEL_PITCH = 5007 };
// What the information area below the scoreboard shows
// (matchview_currentview).
enum : int32_t {
    INFOVIEW_RECENT_OVERS = 5001,
    INFOVIEW_RECENT_BALLS = 5002,
    INFOVIEW_CONDITIONS = 5003,
    INFOVIEW_OTHER_SCORES = 5004,
    INFOVIEW_PARTNERSHIP = 5005,
    INFOVIEW_FALL_OF_WICKETS = 5008,
    INFOVIEW_MANHATTAN = 5020,
    INFOVIEW_WORM = 5021,
    INFOVIEW_CUMULATIVE = 5022,
};
enum : int32_t { TOSS_PENDING = 501, TOSS_WON_SIDE1 = 502, TOSS_WON_SIDE2 = 503 };
enum : int32_t { TOSS_DECISION_NONE = 510, TOSS_DECISION_BAT = 511, TOSS_DECISION_BOWL = 512 };

// Match message kinds.
enum : int32_t {
    kMessageWicket = 1011,
    kMessagePartnership = 1012,
    kMessageMilestone = 1013,
    kMessageBowlingChange = 1015,
    kMessageDeclared = 1018,
    kMessageFollowOn = 1019,
    kMessageCloseOfPlay = 1020,
    kMessageNewBallTaken = 1021,
    kMessageNewBallAvailable = 1022,
    kMessageRainOff = 1031,
    kMessageRainInspection = 1032,
    kMessageRainBackOn = 1033,
    kMessageLightOff = 1034,
    kMessageLightInspection = 1035,
    kMessageLightBackOn = 1036,
    kMessageFieldRestrictions = 1043,
    kMessageMatchCompleted = 1044,
    kMessageHalfTime = 1045,
    kMessageLunch = 10201,
    kMessageTea = 10202,
};
// The value of a fielding restrictions message: the field about to be
// bowled breaks them, or the user's plans were set aside for them.
enum : int32_t { kRestrictionsFieldBreaks = 0, kRestrictionsPlansMoved = 1 };

// The caption of a play mode ("MANUAL: Each Ball" .. "AUTO: Manic"); empty
// for a value outside 2051..2059.
const char* playModeCaption(int32_t mode);
// The main button's caption for a mode and play state.
const char* mainButtonCaption(int32_t mode, int32_t state);
// The clock's delay in ticks before the next ball, and whether the clock
// bowls at all: false in mode 2051, and in mode 2052 once the over has
// ended (overEnded, see overHasEnded). The pause between overs is added
// when the legal balls are a multiple of six.
bool clockDelay(int32_t mode, int32_t legalBalls, bool overEnded, int32_t& delay);

// One match message.
struct CMatchMessage {
    int32_t mi_kind = 0;
    int32_t mi_innings = 0;   // innings slot; for 1015 the bowler's side slot
    int32_t mi_value = 0;     // batting position (1011, 1013), partnership (1012), 1 or 2 (1015)
    int32_t mi_detail = 0;    // the partnership's step (1012)
    uint8_t mb_shown = 0;
};

// A choice in the player selection dialog: the eleven rows with their ticks
// and whether they may be picked, the row selected and the one preselected.
struct CPlayerChoice {
    int32_t mi_mode = SELECT_NEW_BOWLER;
    uint8_t mb_enabled[11] = {};
    uint8_t mb_ticked[11] = {};
    int32_t mi_selected = -1;
    int32_t mi_preselected = -1;
    // Whether the batting prompt offers "Declare" (never in limited overs).
    uint8_t mb_declareShown = 0;
};

// One line a message draws: position within the dialog, alignment (1 left,
// 2 right, 3 centred), colour and font codes, whether it is word-wrapped
// (to the x given in mi_right), and the text.
struct CMessageLine {
    int32_t mi_x = 0;
    int32_t mi_y = 0;
    int32_t mi_alignment = 1;
    int32_t mi_colour = 2;
    int32_t mi_font = 1;      // 1 the 15-point font, 2 the 34-point, 8 the 28-point
    int32_t mi_right = -1;    // the right edge of a wrapped line, -1 none
    std::string ms_text;
};
// A message's title and lines, with the rules and the one picture it draws
// (picture numbers of the application's list; -1 none; -2 the screen's
// fielding-restrictions picture; -3 the diagram of the field mi_field).
struct CMessageText {
    std::string ms_title;
    std::vector<CMessageLine> mvo_lines;
    std::vector<CMessageLine> mvo_rules;  // x1, y1 in mi_x, mi_y; x2, y2 in mi_right, mi_font
    int32_t mi_picture = -1;
    int32_t mi_field = 0;     // a field setup id, for picture -3
    int32_t mi_pictureX = 0;
    int32_t mi_pictureY = 0;
};

// The screen's side of the match day. Every operation has a headless
// default that records what it was asked, so tests read it back.
class MatchScreenSeam {
public:
    virtual ~MatchScreenSeam() = default;
    // The user's play mode (the options' value on the screen).
    virtual int32_t playMode() const { return m_playMode; }
    // The main button's caption and its return to the normal state.
    virtual void setMainCaption(const char* caption) { m_mainCaption = caption ? caption : ""; }
    virtual void mainButtonToNormal() {}
    // The message dialog, laid out for the kind of the message it now shows,
    // and its closing.
    virtual void showMessageDialog(int32_t kind) { m_messageDialogOpen = 1; m_messageKind = kind; }
    virtual void hideMessageDialog() { m_messageDialogOpen = 0; }
    // The player selection dialog opened for a choice.
    virtual void openPlayerChoice(const CPlayerChoice& choice) { m_choice = choice; m_choicesOpened.push_back(choice.mi_mode); }
    // The view refresh after a ball and the rebuild of the draw lists.
    virtual void refreshView() { ++m_refreshes; }
    virtual void redraw() { ++m_redraws; }
    // The watched match reached an innings break, its end or close of play:
    // the play controls are disabled and "Continue" shown.
    virtual void showNextStage() { m_nextStageShown = 1; }
    // The end of the day put the play controls back.
    virtual void hideNextStage() { m_nextStageShown = 0; }
    virtual void setChangeBowlerEnabled(bool enabled) { m_changeBowlerEnabled = enabled ? 1 : 0; }
    // "Take new ball".
    virtual bool newBallButtonVisible() const { return m_newBallShown != 0; }
    virtual void showNewBallButton() { m_newBallShown = 1; }
    // The follow-on question.
    virtual void showFollowOnDialog() { m_followOnShown = 1; }
    virtual bool followOnDialogVisible() const { return m_followOnShown != 0; }
    virtual void raiseFollowOnDialog() {}
    // The delivery animation: whether it covers the screen, and one step.
    virtual bool animationVisible() const { return false; }
    virtual void stepAnimation() {}
    // The busy mark while the day is finished.
    virtual void setBusy(bool busy) { m_busy = busy ? 1 : 0; }
    // Opens the scorecard of the match with this id.
    virtual void openScorecard(int32_t matchId) { m_scorecardMatchId = matchId; }
    // Switches to another screen.
    virtual void setScreen(int32_t screen) { m_screen = screen; }
    // The progress overlay while the other matches are played out.
    virtual void showProgress(const char* text, int32_t percent) { (void)text; m_progress = percent; }

    int32_t m_playMode = PLAYMODE_MANUAL_OVER;
    std::string m_mainCaption;
    uint8_t m_messageDialogOpen = 0;
    int32_t m_messageKind = 0;
    CPlayerChoice m_choice;
    std::vector<int32_t> m_choicesOpened;
    int32_t m_refreshes = 0;
    int32_t m_redraws = 0;
    uint8_t m_nextStageShown = 0;
    uint8_t m_changeBowlerEnabled = 0;
    uint8_t m_newBallShown = 0;
    uint8_t m_followOnShown = 0;
    uint8_t m_busy = 0;
    int32_t m_scorecardMatchId = -1;
    int32_t m_screen = 0;
    int32_t m_progress = -1;
};

// The handler in use: the headless one until the match screen installs its
// own (nullptr restores the headless one, which is then reset).
MatchScreenSeam& matchScreenSeam();
void installMatchScreenSeam(MatchScreenSeam* seam);

// Play state and the clock.
extern int32_t g_playState;
extern uint8_t g_readyForBall;
extern int32_t g_ballTickCount;
extern int32_t g_graphGrowthTicks;
extern uint8_t g_pauseAtOverEnd;
// The per-ball step's flags.
extern int32_t g_viewedInnings;
extern uint8_t g_sessionStartSeen;
extern uint8_t g_matchOverPosted;
extern uint8_t g_halfTimePosted;
extern uint8_t g_newBowlerPending;
extern uint8_t g_nextBatsmanPending;
// The view: whose side the user has in the field, the scoreboard's view and
// the information panel's view (saved with the career). g_viewedInnings is
// the innings slot the card, the scoreboard and the innings views show;
// g_graphGrowthTicks the logic ticks since a graph view was chosen, at most
// 50.
extern int32_t g_userRole;
extern int32_t g_scorePanelView;
extern int32_t matchview_currentview;
// The message queue, oldest first; the index of the message shown (the last
// one), -1 for none; the copy the dialog last drew.
extern std::vector<CMatchMessage> g_matchMessages;
extern int32_t g_currentMessage;
extern CMatchMessage g_shownMessage;
// The date a career match day ended on: day, month, year.
extern int32_t g_dayEndDate[3];

// The watched match (db_matches at g_watchedMatch), or null when the index
// is outside the table.
CMatch* watchedMatch();

// Whether the current over of the match's innings has ended, so that the
// next ball begins a new one: the legal balls are a multiple of six (none
// at the start of an innings) and no wide or no-ball of the next over has
// been bowled yet. Each Over halts, and a bowling change is offered, only
// then.
bool overHasEnded(const CMatch& match);

// Halts play: halted state, no pause at the over's end, the caption.
void haltPlay();
void relabelMainButton();
// One logic tick of the clock (the match screen's postUpdate). Returns true
// when it started a ball.
bool matchDayClockTick();
// The main button: starts or halts play.
void togglePlayPause();

// The per-ball step and its watched-match part.
void bowlNextBall();
void playWatchedBall();

// The message queue: a message of its kind about the innings slot, with
// its value and detail (see CMatchMessage).
void postMatchMessage(int32_t innings, int32_t kind, int32_t value, int32_t detail = 0);
// The plan the bowler of the over follows against the striker (null when
// there is none or it has no ball), and the ball of it he bowls next (the
// first when his cursor has run past the last).
const CBowlPlan* nextPlanToStriker(const CMatch& m);
int32_t nextPlanBallToStriker(const CMatch& m);
void dismissMatchMessage();
// The message shown; a default message when the queue is empty.
const CMatchMessage& currentMatchMessage();
void clearMatchMessages();
// Title and lines of the message shown, from the live state of the match;
// also copies it into g_shownMessage. With an empty queue the title is
// "Error" and there are no lines. The Australian order writes the fall of
// a wicket wickets first.
CMessageText matchMessageText(const CMatch& match, bool australian = false);

// The prompts: the rows the user may pick and the one preselected.
CPlayerChoice newBowlerChoice(const CMatch& match);
CPlayerChoice nextBatsmanChoice(const CMatch& match);
void promptNewBowler();
void promptNextBatsman();
// The batsman prompt kept pending behind the bowler's, opened once the new
// bowler is confirmed and his prompt closed.
void promptPendingBatsman();
// Confirms the choice: a new bowler (false when he may not bowl: over limit,
// the bowler of the last over, the keeper; nothing changes then) or the next
// batsman at a batting position (false for a row outside 0..10 or one that
// has already batted).
bool confirmNewBowler(CMatch& match, int32_t row, int32_t preselected);
bool confirmNextBatsman(CMatch& match, int32_t row);

// The toss of the pre-match screen: the coin, then the user's choice (1 bat,
// 2 bowl) when he won it; the start of the first innings on "Continue".
void tossTheCoin(CMatch& match, int32_t& tossState, int32_t& tossDecision, bool& userWon);
void chooseTossDecision(CMatch& match, int32_t decision, int32_t& tossDecision);
void recordFirstInningsStart(CMatch& match);
// The head-to-head lines of two international sides for a match type (1, 2
// or 8; none for any other), the first number side 1's, the second side
// 2's; the format line first.
std::vector<std::string> headToHeadLines(int32_t type, const CIntRecord& side1, const CIntRecord& side2);
// 100 x won / (won + lost + tied + drawn) with two decimals; "0.00" without
// a win.
std::string winPercentText(const CIntRecord& row);

// The custom series' name of its current match: "3rd T20" (the ordinal of
// the matches played plus one), "Only Test", "Only ODI" or "Only T20 Match";
// empty for another format or when the series has no current match.
std::string customSeriesMatchTitle();

// The end of the match day, from the match screen's "Continue" when the
// watched match is over or at close of play.
void endMatchDay();
// The match screen's "Continue" (the next stage): halts play; at an innings
// break the watched match plays on (the screen then shows its play controls
// again); over or at close of play the day ends. Returns the match state it
// acted on, 0 for none.
int32_t continueToNextStage();
// Every loop that plays a match on to its stop at the end of the day stops
// after this many engine calls, with a log line.
constexpr int32_t kEndOfDayCallCap = 20000;
