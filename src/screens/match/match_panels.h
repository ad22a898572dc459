#pragma once
// The panels of the match screen: everything it shows about the watched match
// (db_matches entry g_watchedMatch), each panel adding its items to
// g_matchDrawLists from the match record. The graphs alone draw straight onto
// the screen on every painted frame.
//
// The texts, scales and mappings the panels use are plain functions below, so
// that they can be checked without a screen.

#include <cstdint>
#include <string>

#include "match/match_texts.h"
#include "screens/match/match_panel_state.h"

struct CBattingRecord;
struct CInnings;
struct CInningsSummary;
struct CMatch;

// ---------------------------------------------------------------------------
// What the panels leave for the screen's panel controls.

// The Recent Overs cells (column c, row r at c * 4 + r) and the Recent Balls
// rows (0..3): the ball record index of the ball drawn there, or -1.
inline int32_t g_overGridEvents[40] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                       -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                       -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
// The bowling line drawn in each bowling row of the innings card.
inline int32_t g_bowlingRowLines[5] = {};
// Index in db_matches of the first match the Other Scores box lists.
inline int32_t g_firstOtherScore = 0;

// ---------------------------------------------------------------------------
// The panels. Each reads the watched match and does nothing when there is
// none.

// Condition pictures: the ball-age picture and its number, the pitch's turn,
// the pitch's bounce and the weather (or rain) picture, at x, y.
void drawBallAgeIcon(int x, int y);
void drawPitchTurnIcon(int x, int y);
void drawPitchBounceIcon(int x, int y);
void drawWeatherIcon(int x, int y);
// The scoreboard and its backing panel, unless a large dialog covers it.
void drawScoreboardBlock();

// The central boxes: playing conditions with the overs needed and the
// Duckworth-Lewis par, the other games of the day, the pitch placeholder and
// the condition strip of the card.
void drawConditionsBox();
void drawOtherScores();
void drawPitchDescription();
void drawConditionStrip();

// The full score panel: frame, header score line, the score panel area, the
// information area and the result line.
void drawFullScorePanel();
void drawScoreHeader();
void drawSituationBox();

// The batting and bowling scoreboard.
void drawScoreboard();

// The left-hand column: the batsmen with their aggression (user batting) or
// the current bowler with his plans and field (user fielding).
void drawBattingPanel();
void drawBowlingPanel();
void drawFieldSetupDiagram(int32_t fieldSetupId);

// The innings card of the detailed score panel.
void drawPanelInningsCard();

// The information views.
void drawRecentOvers();
void drawRecentBalls();
void drawCurrentPartnership();
void drawPartnershipTable();

// The three graphs of the information area, straight onto the screen.
void drawMatchGraphs();
// The graph of the current view built into a list: what drawMatchGraphs
// paints.
void buildMatchGraphs(CDrawList& list);

// The aggression buttons: batsman 1 or 2 against bowler 1 or 2, one step of
// 10 up (+1) or down (-1), held within 0..100; with the batsman's lock on the
// new value is copied to every bowler. Returns false when the watched
// match's crease has no such batsman or bowler.
bool changeBattingAggression(CMatch& match, int batsman, int bowler, int direction);
// The "Lock agg" of batsman 1 or 2 at the crease as the coach set it: kept
// with the batsman in the match (locked until the coach unticks his box),
// so that it outlasts the screen, an autoplay and a save and load. False
// when the crease has no such batsman.
bool battingAggressionLocked(const CMatch& match, int batsman);
// Sets it; false when the crease has no such batsman.
bool setBattingAggressionLocked(CMatch& match, int batsman, bool locked);

// ---------------------------------------------------------------------------
// Texts, scales and mappings.

// The watched match, or null when g_watchedMatch indexes none.
CMatch* watchedMatch();


// The word of an aggression value: "Ultra Defensive" below 20 .. "All out
// attack" from 80.
const char* aggressionWord(float aggression);
// How many of the five confidence boxes are lit.
int confidenceBoxesLit(float confidence);

// "1st", "2nd", "11th", "21st".
std::string ordinalText(int32_t n);

// A fielding position's ground-view point as a dot offset on the small pitch
// picture.
void fieldDiagramPoint(int32_t x, int32_t y, int& dx, int& dy);
// The dots of the nine fielders of a field setup (named by its id, as a plan
// ball names it) as offsets on the small pitch picture; false, and no dots,
// when no setup table is loaded.
bool fieldDiagramDots(int32_t fieldSetupId, int (&dx)[9], int (&dy)[9]);

// The rain picture and words by the engine's rain value.
int rainPicture(float rain);
const char* rainWord(float rain);
// The scoreboard's weather words of a weather picture; "" for any other.
const char* weatherWord(int picture);
// The ball-age picture by match type and overs bowled with the ball.
int ballAgePicture(int32_t matchType, int32_t overs);

// The picture of a ball's outcome, -1 for none.
int outcomeTile(const CInningsSummary& ball);

// The dismissal column of the innings card for a batting line of the innings.
std::string dismissalText(const CInnings& innings, const CBattingRecord& line);
// "(2 x 4, 1 x 6)", "(2 x 4)", "(1 x 6)" or "".
std::string boundariesText(int32_t fours, int32_t sixes);
// The over line of the scoreboard: the over in progress and the innings'
// length (never below the overs done).
void overLineNumbers(int32_t legalBalls, int32_t oversAllowed, int32_t& over, int32_t& length);
// A runs-per-over rate, 0 without a ball.
float runRateOf(int32_t runs, int32_t balls);
// Whether a limited-overs innings is over: all out, its overs bowled, or the
// match over.
bool inningsOver(const CMatch& m, const CInnings& innings);
// The required rate the boards show in the chase: the engine's while the
// chase goes on. False, and no rate, once the chase is over, however it
// ended: the target reached, all out or the overs run out.
bool shownRequiredRate(const CMatch& m, float& rate);
// A short name of a player on the match screens: first name and surname for
// nationalities 5, 10 and 37, initials and surname for the others.
std::string shortPlayerName(int32_t player);
