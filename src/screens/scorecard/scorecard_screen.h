#pragma once
// The scorecard screen (id 115): one match, running or finished, shown as a
// summary, the innings, the match notes and the saved web page. The screen
// never owns the match; it reads it afresh at every draw.

#include <string>

#include "app/application.h"
#include "gui/draw_list.h"

struct CMatch;
class CButton;
class CHeader;
class CHighlightedSpot;
class CDropDownListBox;
class CScrollBar;

extern CMatch* g_scorecardMatch;
extern int g_scorecardListKind;   // 1 archived matches, else today's matches
extern int g_scorecardListIndex;
extern int g_scorecardPage;       // 10 summary, 11..14 innings, 15 notes, 21..25 detail and charts
extern int g_scorecardView;       // 111 batting card, ...
extern int g_scorecardInnings;
extern int g_scorecardLine;
extern int g_scorecardScroll;     // the scroll bar's value: first row shown
extern CDrawList g_scorecardDrawList;

// The screen's widgets, created on entry and deleted on leaving: tabs 0
// Summary, 1..4 Innings 1..4, 5 Cumulative, 6 Match Notes; 35 invisible
// spots placed over the rows of the current page.
constexpr int kScorecardTabCount = 7;
constexpr int kScorecardRowSpots = 35;
extern CWidgetBlock g_scorecardWidgets;
extern CHeader* g_scorecardTitle;
extern CButton* g_scorecardSaveButton;
extern CButton* g_scorecardPageTabs[kScorecardTabCount];
extern CHighlightedSpot* g_scorecardGroundSpot;
extern CHighlightedSpot* g_scorecardCompetitionSpot;
extern CDropDownListBox* g_scorecardViewList;
extern CScrollBar* g_scorecardScrollBar;
extern CHighlightedSpot* g_scorecardRowSpots[kScorecardRowSpots];

// Opens the match with this id, today's matches searched first; an unknown
// id changes nothing but the page and view.
void openScorecardByMatchId(int matchId);
// Opens entry index of the archived matches (list kind 1) or today's
// matches (any other kind); an index outside the list shows the news.
void openScorecardByIndex(int index, int listKind);

// Rebuilds the draw list: the header, then the current page.
void scorecardScreen_draw();
void drawScorecardSummary();
// Pages 11 to 14: innings 1 to 4 in the view of g_scorecardView (111
// batting, 112 partnerships, 113 bowling, 116 ball by ball).
void drawInningsCard(int innings);
// The innings' log (view 116): twelve rows from g_scorecardScroll of
// deliveries with their tiles, wicket, interval and milestone notes and
// end-of-over summaries.
void drawBallByBall(int slot);
// Pages 23 to 25: runs per over of the first two innings, their run-rate
// worms, and every innings' cumulative runs.
void drawOverByOverChart();
// Page 21: the batsman at batting position g_scorecardLine of innings slot
// g_scorecardInnings, ball by ball (view 200) or as a spider (201); page
// 22: the bowler of bowling line g_scorecardLine, ball by ball.
void drawBatsmanDetail();
void drawBowlerDetail();
// The players of those pages (checked indices), -1 without a match, and
// the deliveries one of them faced or bowled in the shown innings.
int32_t scorecardBatsmanPlayer();
int32_t scorecardBowlerPlayer();
int scorecardDeliveriesOf(int32_t player, bool asBowler);
void drawRunRateWorm();
void drawCumulativeChart();

// Navigation. The innings title of a slot ("%s Innings", "%s 1st
// Innings", ...); the title of the current page and view; the page change
// of a page's view list (page 21 starts at ball by ball, an innings page at
// its batting card); a tab clicked (0 Summary, 1..4 Innings 1..4, which in a
// limited-overs match are the two innings and the two per-over charts, 5
// Cumulative, 6 Match Notes), followed by a redraw.
std::string scorecardInningsTitle(int slot);
std::string scorecardPageTitle();
void layoutScorecardSubTabs(int page);
void selectScorecardTab(int tab);
// Places the row spots and the scroll bar for the current page, sets the
// title and redraws. Works without the widgets too (tests draw that way).
void refreshScorecardPage();
// The club screen for a club, the country screen's team selection for a
// country.
void openTeamFromScorecard(int32_t side);

// The file the shown match is saved to: "<folder>/<side 1> v <side 2>
// <stamp>.html", the side names sanitised.
std::string scorecardPagePath(const std::string& folder, const CMatch& match, const std::string& stamp);
// Writes the shown match as a web page into the output folder; pops up
// "Scorecard saved to: %s" when it was written, an error naming the path
// otherwise. Returns whether it was written.
bool saveScorecardAsWebPage();

// The picture of a delivery's length, movement, shot (by the striker's
// hand) and outcome codes in the ball-by-ball tiles; -1 for an unknown code.
int lengthTile(int32_t code);
int movementTile(int32_t code);
int shotTile(int32_t code, bool leftHanded);
int outcomeTile(int32_t outcome, int32_t runs);

CScreenRecord scorecardScreenRecord();
