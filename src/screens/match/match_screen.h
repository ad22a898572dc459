#pragma once
// The live match screen (id 101): the user's match of the day played ball by
// ball, over by over or at an automatic speed, with its messages, prompts
// and play controls. The play logic is the simulation's (match/match_day.h);
// this screen owns the widgets, the draw list and the input.

#include <cstdint>
#include <string>
#include <vector>

#include "app/application.h"
#include "gui/dialog.h"
#include "gui/draw_list.h"
#include "screens/match/match_panel_state.h"
#include "screens/match/match_panels.h"
#include "screens/match/player_selection_dialog.h"

class CSprite;

// The screen's widget block (its draw list is the panels' g_matchDrawLists).
extern CWidgetBlock g_matchWidgets;

// The screen's pictures, loaded by enter and freed by leave.
enum MatchPicture { kPictureSmallPitch = 0, kPicturePitch = 1, kPicturePitchMap = 2, kPictureRestrictions = 3 };
constexpr int kMatchPictureCount = 4;
extern CSprite* g_matchPictures[kMatchPictureCount];
extern const char* const kMatchPictureFiles[kMatchPictureCount];

// Set by the first enter that finds or starts a match under way.
extern uint8_t g_matchStartDone;

// The widgets the play control and the panels drive (valid between enter and
// leave).
extern CButton* g_mainButton;
extern CButton* g_nextStageButton;
extern CButton* g_leaveMatchButton;
extern CButton* g_changeBowlerButton;
extern CButton* g_newBallButton;
extern CButton* g_declareButton;
extern CButton* g_powerplayButton;
extern CButton* g_autoplayButton;
extern CButton* g_optionsButton;
extern CButton* g_viewModeButton;
extern CButton* g_conditionsButton;
extern CScrollBar* g_playModeSlider;
extern CDialog* g_messageDialog;
extern CDialog* g_followOnDialog;
extern CDialog* g_declareDialog;
extern CDialog* g_watchOptionsDialog;
extern CButton* g_messageContinueButton;
extern CButton* g_viewHighlightsButton;
extern CButton* g_viewWicketButton;
extern CTickBox* g_watchOptionBoxes[12];
extern CHighlightedSpot* g_inningsSpots[4];
extern CHighlightedSpot* g_battingRowSpots[11];
extern CHighlightedSpot* g_panelNameSpots[2];
extern CHighlightedSpot* g_bowlPlanSpots[4];
extern CButton* g_aggressionButtons[8];
extern CTickBox* g_lockAggressionBoxes[2];
extern CButton* g_batsmanInfoButtons[2];
extern CDropDownListBox* g_infoPanelList;
// The scoreboard rows' pop-up menu and what it was filled for: row kind,
// slot, watched match and innings.
extern CMenu* g_rowMenu;
extern int32_t g_rowMenuContext[4];
// The players whose pictures g_panelPortraits hold, -1 for none.
extern int32_t g_panelPortraitIds[3];

// Screen callbacks.
void matchScreen_enter();
void matchScreen_leave();
void matchScreen_overlay();
void matchScreen_update();
void matchScreen_postUpdate();
void matchScreen_draw();
void matchScreen_release();
void matchScreen_release2();
CScreenRecord matchScreenRecord(CSkinSet* skin, CWidgetBlock* navigationPanel);

// The draw list's header lines.
void drawMatchHeader();

// The view refresh and the player panel layouts.
void setMatchViewMode();
// Logs whether the coach's side fields or bats in the watched match, as the
// view was set ("Match screen: the coach's side fields"); nothing for a
// match without his side.
void logCoachRole();
void computePlanAllowed();
void layoutScoreRowSpots();
void hideScoreboardWidgets();
void hidePanelWidgets();
void showMatchPanelWidgets();
void layoutBattingViewPanels();
void layoutFieldingViewPanels();
void freePanelPortraits();
void loadPanelPortraits();
void setPanelPortraits();

// The watch options dialog.
void openWatchOptions();
void applyWatchOptions();
int tickAllWatchOptions();
int untickAllWatchOptions();

// Fills the row menu for a row of the viewed innings: kind 1 a batting line,
// 2 a bowling line, 3 a batsman at the crease; a slot outside 0..10 leaves
// it empty.
void fillRowContextMenu(int kind, int slot);

// The message dialog's layout for a kind, its content and its input.
void setMatchMessageButtons(int32_t kind);
// One row of a match message as drawn: its place from the top-left corner
// of the dialog's content, alignment, colour, application font slot, text.
struct MatchMessageRow {
    int x = 0;
    int y = 0;
    int alignment = 1;
    int colour = 2;
    int fontSlot = 0;
    std::string text;
};
// The rows of a message for a content area `height` pixels high. The
// word-wrapped lines (the career notes, the long texts) are broken at the
// width their line allows, measured in the font, and set one under another:
// each starts where it is placed or below the end of the one before, and
// when they would run past the bottom they close up from the first one's
// top and, if that is not enough, take a smaller font.
std::vector<MatchMessageRow> layoutMatchMessage(const CMessageText& text, int height);
void drawMatchMessageDialog();
void handleMatchMessageDialog();
