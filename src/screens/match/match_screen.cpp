// The live match screen: its global widgets, the screen's side of the match
// day (the seam the play logic drives it through), and the screen callbacks
// enter, leave, overlay, post-update, the two releases and the screen record.
// The widgets are built in match_screen_widgets.cpp, the input of a tick is
// read in match_screen_input.cpp, the message dialog lives in
// match_screen_message.cpp and the watch options in
// match_screen_watch_options.cpp; the draw list is match_screen_draw.cpp's.

#include "screens/match/match_screen.h"
#include "screens/match/bowl_plan_editor_dialog.h"
#include "screens/match/field_editor_dialog.h"
#include "screens/match/match_autoplay_dialog.h"
#include "screens/match/delivery_animation.h"
#include "screens/match/match_panel_controls.h"
#include "screens/match/player_dialog.h"
#include "screens/match/player_selection_dialog.h"
#include "screens/match/match_screen_parts.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <SDL/SDL_ttf.h>

#include "app/navigation_bar.h"
#include "app/navigation_globals.h"
#include "app/main_loop.h"
#include "app/match_view.h"
#include "app/options.h"
#include "app/score_format.h"
#include "app/screen_registry.h"
#include "app/sounds.h"
#include "app/startup.h"
#include "world/cricket.h"
#include "career/day_simulation.h"
#include "data/date.h"
#include "data/helpers.h"
#include "data/places.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "gui/popup.h"
#include "gui/skin.h"
#include "gui/sprite.h"
#include "match/match.h"
#include "match/match_day.h"
#include "match/match_day_globals.h"
#include "match/match_types.h"
#include "people/player.h"
#include "platform/log.h"
#include "screens/match/match_panels.h"
#include "screens/scorecard/scorecard_screen.h"

// The screen's widget block: matchScreenRecord sets its skin and navigation panel, addWidgets
// fills it on enter, and leave empties its widget list before deleting the widgets.
CWidgetBlock g_matchWidgets;
// Slots follow the MatchPicture enum; enter and release2 load them, while leave and release free
// them and set them back to null.
CSprite* g_matchPictures[kMatchPictureCount] = {};
// Indexed by MatchPicture, so this order must match the enum: slot 0 becomes g_smallPitchPicture.
const char* const kMatchPictureFiles[kMatchPictureCount] = {
    "graphics//pics//pitch_small2.bmp",
    "graphics//pics//pitch2.bmp",
    "graphics//pics//pitchmap.bmp",
    "graphics//pics//pitchrestrict2.bmp",
};
// Set to 1 by every enter that finds a match; together with g_sessionStartSeen it decides whether
// enter bowls the set-up ball.
uint8_t g_matchStartDone = 0;

// Null until createScreenWidgets or createDialogs makes them; leave sets each back to null, and
// the seam and panels skip a null one.
CButton* g_mainButton = nullptr;
CButton* g_nextStageButton = nullptr;
CButton* g_leaveMatchButton = nullptr;
CButton* g_changeBowlerButton = nullptr;
CButton* g_newBallButton = nullptr;
CButton* g_declareButton = nullptr;
CButton* g_powerplayButton = nullptr;
CButton* g_autoplayButton = nullptr;
CButton* g_optionsButton = nullptr;
CButton* g_viewModeButton = nullptr;
CButton* g_conditionsButton = nullptr;
CScrollBar* g_playModeSlider = nullptr;
CDialog* g_messageDialog = nullptr;
CDialog* g_followOnDialog = nullptr;
CDialog* g_declareDialog = nullptr;
CDialog* g_watchOptionsDialog = nullptr;
CButton* g_messageContinueButton = nullptr;
CButton* g_viewHighlightsButton = nullptr;
CButton* g_viewWicketButton = nullptr;
CTickBox* g_watchOptionBoxes[12] = {};
CHighlightedSpot* g_inningsSpots[4] = {};
CHighlightedSpot* g_battingRowSpots[11] = {};
CHighlightedSpot* g_panelNameSpots[2] = {};
CHighlightedSpot* g_bowlPlanSpots[4] = {};
CButton* g_aggressionButtons[8] = {};
CTickBox* g_lockAggressionBoxes[2] = {};
CButton* g_batsmanInfoButtons[2] = {};
CDropDownListBox* g_infoPanelList = nullptr;
CMenu* g_rowMenu = nullptr;
// Filled with the menu so that a later choice can be applied to the row it was opened on.
int32_t g_rowMenuContext[4] = {};

// Set alongside g_panelPortraits by the portrait loaders; -1 marks an empty slot.
int32_t g_panelPortraitIds[3] = {-1, -1, -1};

using namespace matchscreen;

namespace {

// The screen's side of the match day.
class ScreenSeam : public MatchScreenSeam {
public:
    int32_t playMode() const override { return g_playMode; }
    void setMainCaption(const char* caption) override
    {
        if (g_mainButton)
            g_mainButton->setCaption(caption);
    }
    void mainButtonToNormal() override
    {
        if (g_mainButton)
            g_mainButton->mi_state = GUI_NORMAL;
    }
    // The dialog's buttons are set for the message kind before it is shown, so its first drawn
    // frame already has the right layout.
    void showMessageDialog(int32_t kind) override
    {
        setMatchMessageButtons(kind);
        if (g_messageDialog)
            g_messageDialog->show();
    }
    void hideMessageDialog() override
    {
        if (g_messageDialog)
            g_messageDialog->reset();
    }
    // The redraw flag is raised so the selection dialog shows on the next painted frame.
    void openPlayerChoice(const CPlayerChoice& choice) override
    {
        openPlayerSelectDialog(choice);
        g_redrawRequested = true;
    }
    void refreshView() override { setMatchViewMode(); }
    bool animationVisible() const override { return animationDialogVisible(); }
    void stepAnimation() override { stepBallAnimation(1); }
    void redraw() override { matchScreen_draw(); }
    // The four buttons are reset to normal first so none stays drawn pressed once disabled; the
    // main and leave buttons then give way to the next-stage button. The new-ball button is hidden
    // only at an innings break.
    void showNextStage() override
    {
        const CMatch* m = watchedMatch();
        for (CButton* b : {g_mainButton, g_declareButton, g_changeBowlerButton, g_powerplayButton})
            if (b)
                b->mi_state = GUI_NORMAL;
        enableWidget(g_powerplayButton, false);
        if (m && m->mi_state == kStateInningsBreak)
            showWidget(g_newBallButton, false);
        for (CButton* b : g_aggressionButtons)
            enableWidget(b, false);
        enableWidget(g_mainButton, false);
        showWidget(g_mainButton, false);
        enableWidget(g_leaveMatchButton, false);
        showWidget(g_leaveMatchButton, false);
        showWidget(g_nextStageButton, true);
        enableWidget(g_nextStageButton, true);
        enableWidget(g_changeBowlerButton, false);
        enableWidget(g_declareButton, false);
    }
    // Restores the leave button; the main button is not shown again here.
    void hideNextStage() override
    {
        enableWidget(g_nextStageButton, false);
        showWidget(g_nextStageButton, false);
        enableWidget(g_leaveMatchButton, true);
        showWidget(g_leaveMatchButton, true);
    }
    void setChangeBowlerEnabled(bool enabled) override { enableWidget(g_changeBowlerButton, enabled); }
    bool newBallButtonVisible() const override { return visible(g_newBallButton); }
    void showNewBallButton() override { showWidget(g_newBallButton, true); }
    void showFollowOnDialog() override
    {
        if (g_followOnDialog)
            g_followOnDialog->show();
    }
    bool followOnDialogVisible() const override { return visible(g_followOnDialog); }
    // Only a switch to busy forces a redraw and renders a frame at once, so the busy state is on
    // screen before the caller's long work starts; clearing busy waits for the normal loop.
    void setBusy(bool busy) override
    {
        if (g_application)
            g_application->mb_busy = busy ? 1 : 0;
        if (busy && g_application && g_window) {
            g_window->mb_redraw = 1;
            renderFrame(g_application);
        }
    }
    void openScorecard(int32_t matchId) override { openScorecardByMatchId(matchId); }
    void setScreen(int32_t screen) override { switchScreen(screen); }
    // A null text hides the progress display; the percent is passed on as a float.
    void showProgress(const char* text, int32_t percent) override
    {
        if (text)
            ::showProgress(text, static_cast<float>(percent));
        else
            g_progressVisible = 0;
    }
};

// The one seam instance, installed by enter and removed by leave.
ScreenSeam g_screenSeam;

} // namespace

namespace matchscreen {

// A null widget counts as hidden, so callers need no separate null check.
bool visible(const CGUIObject* w)
{
    return w && w->mb_visible;
}


} // namespace matchscreen

// ---------------------------------------------------------------------------
// Callbacks

void matchScreen_enter()
{
    // The seam is installed before anything else, so it is in place even when the no-match return
    // below leaves the widgets unmade; every seam method checks its widgets for null for that
    // reason, and leave uninstalls it.
    installMatchScreenSeam(&g_screenSeam);
    hideNavigationBar();
    if (g_application)
        g_application->mb_recordHistory = 0;
    // -1 means no view has been chosen yet; a first visit starts on Recent Overs.
    if (matchview_currentview == -1)
        matchview_currentview = INFOVIEW_RECENT_OVERS;
    CMatch* m = watchedMatch();
    // Without a match, enter returns before loading pictures or making widgets, so every widget
    // pointer stays null for this visit.
    if (!m) {
        logMessage("Match screen: no match at index %d", g_watchedMatch);
        return;
    }
    selectFormatTables(m->mi_type);
    // Loaded fresh on every enter because leave frees them.
    for (int k = 0; k < kMatchPictureCount; ++k) {
        g_matchPictures[k] = new CSprite;
        g_matchPictures[k]->load(kMatchPictureFiles[k]);
    }
    g_smallPitchPicture = g_matchPictures[kPictureSmallPitch];
    // g_created collects the widgets leave deletes; clearing it first means it holds only this
    // visit's widgets.
    g_created.clear();
    createDialogs(*m);
    createScreenWidgets(*m);
    addWidgets();

    // The slider defaults to position 4; a play mode in the slider's range maps to its offset from
    // PLAYMODE_MANUAL_BALL, so PLAYMODE_MANUAL_BALL itself gives 0.
    g_playModeSlider->setValue(4);
    if (g_playMode >= PLAYMODE_MANUAL_BALL && g_playMode <= PLAYMODE_AUTO_MANIC)
        g_playModeSlider->setValue(g_playMode - PLAYMODE_MANUAL_BALL);
    // Each visit starts halted, with no pending pause at the over's end.
    g_playState = PLAYSTATE_HALTED;
    g_pauseAtOverEnd = 0;
    relabelMainButton();

    if (g_cricket)
        g_cricket->mb_autoSimulating = 0;
    // The viewed innings follows the current one before the view mode is set from it.
    g_viewedInnings = m->mi_curInnings;
    setMatchViewMode();
    logCoachRole();

    // The session number is held within 0..15 before it indexes mc_sessions.
    const int32_t session = std::clamp(m->mi_sessionNo, 0, 15);
    // A fresh match gets its set-up step here, every match of the run (the
    // step clears at the end of each match day), so that the first press of
    // the main button bowls.
    if (m->mc_sessions[session].mi_balls > 0 || m->mi_session != 0) {
        // Balls bowled in this session, or a session past the first, mean the match is under way:
        // it is only marked started and no ball is bowled.
        g_matchStartDone = 1;
    } else if (!g_matchStartDone || !g_sessionStartSeen) {
        g_matchStartDone = 1;
        bowlNextBall();
    }
    // Row spots are laid out first, then the panels of the user's role (batting or fielding).
    layoutScoreRowSpots();
    if (g_userRole == USER_BATTING)
        layoutBattingViewPanels();
    else
        layoutFieldingViewPanels();
    showWidget(g_mainButton, true);
    showWidget(g_playModeSlider, true);
    // A day resumed at its stop shows "Continue" again.
    if (m->mi_state == kStateInningsBreak || m->mi_state == kStateMatchOver || m->mi_state == kStateCloseOfPlay)
        matchScreenSeam().showNextStage();
    // Only the latest queued message is shown again, by its kind.
    if (!g_matchMessages.empty())
        matchScreenSeam().showMessageDialog(g_matchMessages.back().mi_kind);
    // Portraits load after the role layout has decided which players are on view; the screen is
    // then drawn once.
    loadPanelPortraits();
    matchScreen_draw();
}

void matchScreen_leave()
{
    // The block's list is emptied before the widgets are deleted, so it never holds freed
    // pointers; g_smallPitchPicture is cleared because it aliases picture slot 0.
    g_matchWidgets.mvp_widgets.clear();
    g_smallPitchPicture = nullptr;
    for (CSprite*& picture : g_matchPictures) {
        deleteSpriteHolder(picture);
        picture = nullptr;
    }
    g_smallPitchPicture = nullptr;
    freePanelPortraits();
    // Deletes every widget made on enter; the forget calls then drop the dialogs held in other
    // files, and each pointer is nulled so that null checks skip them until the next enter.
    for (CGUIObject* widget : g_created)
        delete widget;
    g_created.clear();
    forgetAutoplayDialog();
    forgetPlayerDialog();
    forgetFieldEditorDialog();
    forgetBowlPlanEditorDialog();
    forgetAnimationDialog();
    g_mainButton = g_nextStageButton = g_leaveMatchButton = g_changeBowlerButton = g_newBallButton = nullptr;
    g_declareButton = g_powerplayButton = g_autoplayButton = g_optionsButton = g_viewModeButton = nullptr;
    g_conditionsButton = nullptr;
    g_messageContinueButton = g_viewHighlightsButton = g_viewWicketButton = nullptr;
    forgetPlayerSelectDialog();
    g_leaveQuestionOpen = false;
    g_playModeSlider = g_infoPanelScrollBar = g_bowlingRowsScrollBar = nullptr;
    g_messageDialog = g_followOnDialog = g_declareDialog = g_watchOptionsDialog = nullptr;
    g_infoPanelList = nullptr;
    g_rowMenu = nullptr;
    std::fill(std::begin(g_watchOptionBoxes), std::end(g_watchOptionBoxes), nullptr);
    std::fill(std::begin(g_inningsSpots), std::end(g_inningsSpots), nullptr);
    std::fill(std::begin(g_battingRowSpots), std::end(g_battingRowSpots), nullptr);
    std::fill(std::begin(g_bowlingRowSpots), std::end(g_bowlingRowSpots), nullptr);
    std::fill(std::begin(g_panelNameSpots), std::end(g_panelNameSpots), nullptr);
    std::fill(std::begin(g_bowlPlanSpots), std::end(g_bowlPlanSpots), nullptr);
    std::fill(std::begin(g_aggressionButtons), std::end(g_aggressionButtons), nullptr);
    std::fill(std::begin(g_lockAggressionBoxes), std::end(g_lockAggressionBoxes), nullptr);
    std::fill(std::begin(g_batsmanInfoButtons), std::end(g_batsmanInfoButtons), nullptr);
    // Mirrors enter: the seam goes away and the navigation bar comes back.
    installMatchScreenSeam(nullptr);
    showNavigationBar();
}

void matchScreen_overlay()
{
    // While the animation overlay draws, nothing else does. Otherwise the order is draw lists,
    // then graphs, then widgets on top, then the drag marker last.
    if (drawAnimationOverlay())
        return;
    g_matchDrawLists.render();
    drawMatchGraphs();
    // The message dialog's title follows the message it shows.
    if (visible(g_messageDialog))
        if (const CMatch* m = watchedMatch())
            g_messageDialog->setCaption(matchMessageText(*m, australianScoreFormat()).ms_title.c_str());
    g_matchWidgets.draw();
    drawFieldEditorDragMarker();
    // The play mode caption shows only for modes in the slider's range; modes up to
    // PLAYMODE_MANUAL_OVER pass 7 and the automatic ones 18 to the draw call.
    if (g_application && g_playMode >= PLAYMODE_MANUAL_BALL && g_playMode <= PLAYMODE_AUTO_MANIC)
        // Under the play-mode slider (10, 680, 170 x 18), clear of its knob.
        drawTextAt(g_application->map_fonts[6], ALIGN_CENTRE, g_window, 97, 701,
                   g_playMode <= PLAYMODE_MANUAL_OVER ? 7 : 18, "%s", playModeCaption(g_playMode));
}

void matchScreen_postUpdate()
{
    // A new ball's animation starts only on a tick that reports true.
    if (matchDayClockTick())
        startAnimationForNewBall();
}

// Frees the pictures and portraits but keeps the widgets; release2 loads them again.
void matchScreen_release()
{
    g_smallPitchPicture = nullptr;
    for (CSprite*& picture : g_matchPictures) {
        deleteSpriteHolder(picture);
        picture = nullptr;
    }
    g_smallPitchPicture = nullptr;
    freePanelPortraits();
}

void matchScreen_release2()
{
    // Each slot is freed before it is reloaded, so a slot still loaded when release2 runs is not
    // leaked.
    for (int k = 0; k < kMatchPictureCount; ++k) {
        deleteSpriteHolder(g_matchPictures[k]);
        g_matchPictures[k] = new CSprite;
        g_matchPictures[k]->load(kMatchPictureFiles[k]);
    }
    g_smallPitchPicture = g_matchPictures[kPictureSmallPitch];
    loadPanelPortraits();
    initMatchViewTables();
}

// Stores the skin and navigation panel in the widget block and wires every callback defined here
// into the record.
CScreenRecord matchScreenRecord(CSkinSet* skin, CWidgetBlock* navigationPanel)
{
    g_matchWidgets.mp_skin = skin;
    g_matchWidgets.mp_navigationPanel = navigationPanel;
    CScreenRecord record;
    record.mi_id = kMatchScreen;
    record.mi_kind = 2;
    record.mp_overlay = matchScreen_overlay;
    record.mp_update = matchScreen_update;
    record.mp_postUpdate = matchScreen_postUpdate;
    record.mp_enter = matchScreen_enter;
    record.mp_leave = matchScreen_leave;
    record.mp_draw = matchScreen_draw;
    record.mp_release = matchScreen_release;
    record.mp_release2 = matchScreen_release2;
    record.mp_widgets = &g_matchWidgets;
    return record;
}

