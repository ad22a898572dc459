#pragma once
// The match screen's player dialog: one batsman (a batting line) or one
// bowler (a bowling line) of the watched match on a large tabbed panel. A
// batsman has his innings statistics and his statistics and skills; a bowler
// his tactics (while a bowling change may be made) and his statistics and
// skills. Everything is read from the live match on every frame.

#include <cstdint>
#include <vector>

#include "match/match_texts.h"

class CButton;
class CDialog;
class CDrawList;
class CDropDownListBox;
class CGUIObject;
class CScrollBar;
struct CBowlPlan;
struct CMatch;

// Subject kinds.
enum : int32_t {
    PLAYERDIALOG_BATSMAN1 = 501,
    PLAYERDIALOG_BATSMAN2 = 502,
    PLAYERDIALOG_OTHER_BATSMAN = 503,
    PLAYERDIALOG_BOWLER1 = 504,
    PLAYERDIALOG_BOWLER2 = 505,
    PLAYERDIALOG_OTHER_BOWLER = 506,
};

// The subject (kind, innings slot, batting or bowling line) set before the
// dialog opens, and the tab shown (1 "Tactics", 2 "Innings Statistics",
// 4 "Statistics and Skills").
extern int32_t g_playerDialogKind;
extern int32_t g_playerDialogInnings;
extern int32_t g_playerDialogSlot;
extern int32_t g_playerDialogTab;
// The batsman's balls of the innings, filled when the dialog opens on him.
extern std::vector<CPitchMapBall> g_pitchMapBalls;

extern CDialog* g_playerDialogBox;
extern CButton* g_playerDialogClose;
extern CButton* g_playerDialogTabs[4];
extern CScrollBar* g_planScrollBar1;
extern CScrollBar* g_planScrollBar2;
extern CButton* g_planPrevButton1;
extern CButton* g_planNextButton1;
extern CButton* g_planPrevButton2;
extern CButton* g_planNextButton2;
extern CButton* g_planEditButton1;
extern CButton* g_planEditButton2;
extern CDropDownListBox* g_playerStatsList;

// Makes the hidden dialog with its children, appending every widget made to
// `created` (the screen deletes them on leave).
CDialog* createPlayerDialog(std::vector<CGUIObject*>& created);
void forgetPlayerDialog();

// Opens the dialog on the subject set: 5101 a batsman, 5102 a bowler.
void openPlayerDialog(int32_t kind);
// Shows the controls of a tab for the subject's kind.
void showPlayerDialogTab(int32_t tab);
// Empties and refills g_pitchMapBalls with a batsman's balls of an innings.
void fillPitchMapBalls(const CMatch& match, int32_t player, int32_t innings);

// The content at the fixed dialog's place: header and the page of the tab.
void buildPlayerDialogContent(CDrawList& list, const CMatch& match);
void drawPlayerDialog();
// One tick of input while the dialog is open.
void handlePlayerDialog();

// The pages (screen positions of the fixed dialog).
void buildTacticsPage(CDrawList& list, const CMatch& match);
void buildInningsStatsPage(CDrawList& list, const CMatch& match);
void buildStatsAndSkillsPage(CDrawList& list, const CMatch& match, bool batsman);
// A plan's name, description and up to four balls from `first` at row y.
void addBowlPlanBallsToList(CDrawList& list, const CBowlPlan& plan, int y, int first);

// The plan table of a bowling type: class 0 below 5 and for 7, 1 for 5, 2 for
// 6; -1 for any other type.
int32_t planClassOfBowlingType(int32_t bowlingType);

// Hands the bowler's plan against batting position `position` (batsman row
// 0 or 1) to the bowl plan editor; `fromDialog` is the editor's return to
// the player dialog. The bowler is the entry `slot` of the side that fields
// in innings `innings`.
void handPlanToEditor(CMatch& match, int32_t innings, int32_t slot, int32_t batsmanRow, int32_t position,
                      bool fromDialog);
