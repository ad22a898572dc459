// The match screen's input of one logic tick (matchScreen_update): the keys
// and their latches, the question dialogs, the screen's own buttons and the
// play pace selector, and which open dialog takes the tick.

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

using namespace matchscreen;

namespace {

// Screen ids passed to switchScreenOrNews when leaving the match.
constexpr int kSeriesScreenId = 127;
constexpr int kCountryScreenId = 123;
// One flag per Latch, where 1 means armed. Every latch starts armed so the first press acts.
// matchScreen_update re-arms a latch only when its key, or the right mouse button for kLatchRight,
// is up.
uint8_t g_matchKeyLatches[kLatchCount] = {1, 1, 1, 1, 1, 1, 1, 1};
// Let each press of Left or Right step the pace once. Cleared when the key is released.
uint8_t g_arrowLeftDone = 0;
uint8_t g_arrowRightDone = 0;
// The play pace selector took the click now held (see handleScreenWidgets).
uint8_t g_paceClickTaken = 0;

} // namespace

namespace matchscreen {

// False when there is no window.
bool keyHeld(int code)
{
    return g_window && g_window->mab_keys[code] != 0;
}

// A key held with its latch armed: disarms the latch and acts.
bool keyPressed(int code, Latch latch)
{
    // Holding a key acts once: the latch stays disarmed until the key is released.
    if (!keyHeld(code) || !g_matchKeyLatches[latch])
        return false;
    g_matchKeyLatches[latch] = 0;
    return true;
}

// Uses the same latch rule as keyPressed, but for the right mouse button under kLatchRight.
bool rightPressed()
{
    if (!g_window || !g_window->mb_rightButton || !g_matchKeyLatches[kLatchRight])
        return false;
    g_matchKeyLatches[kLatchRight] = 0;
    return true;
}

void switchScreen(int id)
{
    if (g_application)
        setScreen(g_application, id);
}

} // namespace matchscreen

namespace {

// Linear search of the application's screen records for the id. False without an application.
bool isRegistered(int id)
{
    if (!g_application)
        return false;
    for (const CScreenRecord& r : g_application->mvo_screens)
        if (r.mi_id == id)
            return true;
    return false;
}

// The screen itself, or the news screen when that one is not there.
void switchScreenOrNews(int id)
{
    // When neither screen is registered, the failure is only logged and the match screen stays.
    if (isRegistered(id))
        switchScreen(id);
    else if (isRegistered(kNewsScreen))
        switchScreen(kNewsScreen);
    else
        logMessage("Match screen: neither screen %d nor the news screen is there to go to", id);
}

// True when any of the nine match dialogs is visible.
bool anyDialogOpen()
{
    for (CGUIObject* d : {static_cast<CGUIObject*>(g_watchOptionsDialog), static_cast<CGUIObject*>(g_playerSelectDialog),
                          static_cast<CGUIObject*>(g_messageDialog), static_cast<CGUIObject*>(g_followOnDialog),
                          static_cast<CGUIObject*>(g_declareDialog), static_cast<CGUIObject*>(g_autoplayDialog),
                          static_cast<CGUIObject*>(g_playerDialogBox), static_cast<CGUIObject*>(g_fieldEditorDialog),
                          static_cast<CGUIObject*>(g_bowlPlanEditorDialog)})
        if (visible(d))
            return true;
    return false;
}

// Clamps the step to 0..8, so 9 becomes 8. It then syncs the slider and sets g_playMode as an
// offset from PLAYMODE_MANUAL_BALL. Play is halted and a redraw requested.
void stepPlayMode(int value)
{
    value = std::clamp(value, 0, 8);
    if (g_playModeSlider)
        g_playModeSlider->setValue(value);
    g_playMode = PLAYMODE_MANUAL_BALL + value;
    logMessage("Play pace: %s (%d)", playModeCaption(g_playMode), value);
    haltPlay();
    g_redrawRequested = true;
}

void handleWatchOptionsDialog()
{
    // Takes each child's click. Id 3 applies the options, 1 ticks all and 2 unticks all.
    for (CGUIObject* child : g_watchOptionsDialog->mvp_children) {
        if (!takeClick(child))
            continue;
        if (child->mi_id == 3)
            applyWatchOptions();
        else if (child->mi_id == 1)
            tickAllWatchOptions();
        else if (child->mi_id == 2)
            untickAllWatchOptions();
    }
}

// The keys the player selection dialog reads: Up, Down, Return.
bool selectKeyPressed(int key)
{
    // Index 0 reads Up, 1 reads Down, and any other value reads Enter.
    if (key == 0)
        return keyPressed(kKeyUp, kLatchUp);
    if (key == 1)
        return keyPressed(kKeyDown, kLatchDown);
    return keyPressed(kKeyEnter, kLatchEnter);
}

// The follow-on question is checked before the declare question. Enter or "yes" sets
// kFollowOnEnforced before the next innings starts. "No" starts it without setting mi_followOn.
void handleQuestionDialogs()
{
    CMatch* m = watchedMatch();
    if (!m)
        return;
    if (visible(g_followOnDialog)) {
        CGUIObject* yes = g_followOnDialog->mvp_children[0];
        CGUIObject* no = g_followOnDialog->mvp_children[1];
        const bool enter = keyPressed(kKeyEnter, kLatchEnter);
        if (enter || takeClick(yes)) {
            // Also takes a pending click on "no", so it cannot act in a later tick.
            takeClick(no);
            g_followOnDialog->reset();
            m->mi_playState = kStatePlay;
            m->mi_followOn = kFollowOnEnforced;
            m->startNextInnings();
        } else if (takeClick(no)) {
            g_followOnDialog->reset();
            m->mi_playState = kStatePlay;
            m->startNextInnings();
        }
    } else if (visible(g_declareDialog)) {
        if (takeClick(g_declareDialog->mvp_children[0])) {
            g_declareDialog->reset();
            // The screen switches to the next stage button only when declareInnings succeeds. That
            // hides the main and leave buttons and posts the declared message.
            if (m->declareInnings()) {
                enableWidget(g_mainButton, false);
                showWidget(g_mainButton, false);
                enableWidget(g_declareButton, false);
                enableWidget(g_changeBowlerButton, false);
                enableWidget(g_leaveMatchButton, false);
                showWidget(g_leaveMatchButton, false);
                showWidget(g_nextStageButton, true);
                enableWidget(g_nextStageButton, true);
                postMatchMessage(0, kMessageDeclared, 0);
            }
        } else if (takeClick(g_declareDialog->mvp_children[1])) {
            g_declareDialog->reset();
        }
    }
}

// The screen's own widgets; true when the tick ends here.
bool handleScreenWidgets()
{
    CMatch* m = watchedMatch();
    if (!m)
        return true;
    if (takeClick(g_autoplayButton)) {
        haltPlay();
        openAutoplayDialog();
    }
    if (takeClick(g_changeBowlerButton)) {
        promptNewBowler();
        g_redrawRequested = true;
    }
    if (takeClick(g_optionsButton)) {
        haltPlay();
        openWatchOptions();
    }
    {
        // Up and Down reach the panel controls only while the info scroll bar exists and is
        // enabled. Otherwise keyPressed is not called and those latches stay armed.
        const bool barLive = g_infoPanelScrollBar && !g_infoPanelScrollBar->mb_disabled;
        const bool up = barLive && keyPressed(kKeyUp, kLatchUp);
        const bool down = barLive && keyPressed(kKeyDown, kLatchDown);
        if (handlePanelControls(up, down))
            return true;
    }
    if (takeClick(g_leaveMatchButton)) {
        haltPlay();
        const int32_t mode = g_cricket ? g_cricket->mi_gameMode : 0;
        // Three exits. Classic mode asks first through a popup, and matchScreen_update acts on the
        // answer. Custom series mode goes to the series screen. Otherwise the back and forward
        // history are cleared and the user's own side is opened.
        if (mode == kGameModeClassicMatch) {
            // A classic match asks first, then goes back to the title screen.
            g_popupAnswer = 0;
            postPopupMessage("Leave this match and return to the title screen?", POPUP_YES_NO);
            g_leaveQuestionOpen = true;
        } else if (mode == kGameModeCustomSeries) {
            switchScreenOrNews(kSeriesScreenId);
        } else {
            if (g_application) {
                g_application->mvi_backHistory.clear();
                g_application->mvi_forwardHistory.clear();
            }
            // The user's own side: a club on its squad tab, an international
            // side on its team selection page.
            const int32_t side = g_cricket ? g_cricket->mi_userTeam : 0;
            // Ids of 1000 or more open the team screen on tab 5041. Lower ids open the country
            // screen on page 5504.
            if (side >= 1000) {
                g_selectedTeam = side;
                g_teamScreenTab = 5041;
            } else {
                g_selectedCountry = side;
                g_countryScreenPage = 5504;
            }
            switchScreenOrNews(side >= 1000 ? kTeamScreen : kCountryScreenId);
        }
        return true;
    }
    // One click is one step: the selector's arrows repeat while the button
    // is held, and a click can last several ticks; only the press counts,
    // the repeats are put back.
    if (g_playModeSlider && g_playModeSlider->mi_state == GUI_CLICKED) {
        g_playModeSlider->mi_state = GUI_NORMAL;
        // g_paceClickTaken clears only when both mouse buttons are up. Later GUI_CLICKED states
        // within the same hold put the slider back to the current pace instead of stepping.
        if (g_paceClickTaken) {
            g_playModeSlider->setValue(g_playMode - PLAYMODE_MANUAL_BALL);
        } else {
            g_paceClickTaken = 1;
            stepPlayMode(g_playModeSlider->mi_value);
        }
    }
    if (takeClick(g_nextStageButton)) {
        // At an innings break, the playing layout is restored: portraits are reloaded, the main,
        // leave and autoplay buttons come back and the view mode is recomputed. Match over or
        // close of play ends the tick.
        const int32_t state = continueToNextStage();
        if (state == kStateInningsBreak) {
            logMessage("Match screen: the next innings begins");
            loadPanelPortraits();
            enableWidget(g_nextStageButton, false);
            showWidget(g_nextStageButton, false);
            showWidget(g_mainButton, true);
            enableWidget(g_mainButton, true);
            enableWidget(g_leaveMatchButton, true);
            showWidget(g_leaveMatchButton, true);
            showWidget(g_autoplayButton, true);
            showWidget(g_newBallButton, false);
            setMatchViewMode();
            logCoachRole();
            g_redrawRequested = true;
        }
        if (state == kStateMatchOver || state == kStateCloseOfPlay)
            return true;
    }
    const bool space = keyPressed(kKeySpace, kLatchSpace);
    // Space acts like a click while the main button is enabled. Resetting the state to normal
    // makes one click act once. starting is read before the toggle.
    if (g_mainButton && !g_mainButton->mb_disabled && (g_mainButton->mi_state == GUI_CLICKED || space)) {
        g_mainButton->mi_state = GUI_NORMAL;
        const bool starting = g_playState != PLAYSTATE_RUNNING;
        togglePlayPause();
        startAnimationForNewBall();
        const CInnings& innings = m->currentInnings();
        logMessage("Main button: innings %d, %d.%d overs, %d/%d", m->mi_curInnings + 1, innings.mi_legalBalls / 6,
                   innings.mi_legalBalls % 6, innings.getTotal(), innings.countWicketsFallen());
        // The recent overs and balls scroll back to their top.
        if (starting && g_infoPanelScrollBar &&
            (matchview_currentview == INFOVIEW_RECENT_OVERS || matchview_currentview == INFOVIEW_RECENT_BALLS) &&
            g_infoPanelScrollBar->mi_minimum < 1 && g_infoPanelScrollBar->mi_maximum >= 0)
            g_infoPanelScrollBar->setValue(0);
    }
    if (takeClick(g_declareButton)) {
        haltPlay();
        g_declareDialog->show();
    }
    if (takeClick(g_powerplayButton)) {
        haltPlay();
        CInnings& innings = m->currentInnings();
        // Only when no powerplay is running. The user's fielding side takes entry 1 and the user's
        // batting side entry 2. A user who runs both sides takes both.
        if (!innings.inPowerplay()) {
            if (m->isRunByUser(innings.mi_fieldingTeam))
                innings.takePowerplay(1);
            if (m->isRunByUser(innings.mi_battingTeam))
                innings.takePowerplay(2);
            g_powerplayButton->disable();
            g_redrawRequested = true;
        }
    }
    // Taking the new ball resets its condition to 100 and its age to 0, and uses up the offer.
    if (takeClick(g_newBallButton)) {
        haltPlay();
        m->mb_newBallAvailable = 0;
        m->mf_ballCondition = 100.0f;
        m->mi_ballAge = 0;
        m->mb_newBallTaken = 1;
        g_newBallButton->hide();
        g_redrawRequested = true;
    }
    return false;
}

} // namespace

// Runs one input tick. First re-arms the latches of released keys and buttons. Escape ends the
// tick at once. An open leave question blocks everything until its popup closes. Q and the
// animation are handled next, then the first visible dialog, else the screen's widgets. Then come
// the arrow pace steps and the redraw.
void matchScreen_update()
{
    if (!g_window)
        return;
    // One key per latch in latch order. The kLatchRight entry is read from the right mouse button
    // instead.
    const int keys[kLatchCount] = {kKeyEscape, kKeySpace, kKeyP, -1, kKeyEnter, kKeyQ, kKeyUp, kKeyDown};
    for (int k = 0; k < kLatchCount; ++k) {
        const bool held = k == kLatchRight ? g_window->mb_rightButton != 0 : keyHeld(keys[k]);
        if (!held)
            g_matchKeyLatches[k] = 1;
    }
    if (!keyHeld(kKeyLeft))
        g_arrowLeftDone = 0;
    if (!keyHeld(kKeyRight))
        g_arrowRightDone = 0;
    if (!g_window->mb_leftButton && !g_window->mb_rightButton)
        g_paceClickTaken = 0;
    g_redrawRequested = false;

    if (keyPressed(kKeyEscape, kLatchEscape))
        return;
    if (g_leaveQuestionOpen) {
        if (popupOpen())
            return;
        g_leaveQuestionOpen = false;
        // The answer is read once and reset. Only a yes leaves for the title screen; otherwise the
        // tick continues.
        const bool leave = g_popupAnswer == POPUP_ANSWER_YES;
        g_popupAnswer = 0;
        if (leave) {
            switchScreen(kTitleScreen);
            return;
        }
    }
    // Q arms the pause at the end of the over only while play is not halted and the pace is beyond
    // PLAYMODE_MANUAL_OVER. It uses the Q latch directly.
    if (keyHeld(kKeyQ) && g_matchKeyLatches[kLatchQ] && g_playState != PLAYSTATE_HALTED && g_playMode > PLAYMODE_MANUAL_OVER) {
        g_pauseAtOverEnd = 1;
        g_matchKeyLatches[kLatchQ] = 0;
        g_redrawRequested = true;
    }
    if (animationDialogVisible()) {
        const bool p = keyPressed(kKeyP, kLatchP);
        bool skip = keyPressed(kKeySpace, kLatchSpace);
        // A right click also disarms the Space latch, so Space held with it does not skip again in
        // the next tick.
        if (rightPressed()) {
            g_matchKeyLatches[kLatchSpace] = 0;
            skip = true;
        }
        handleAnimationInput(p, skip);
        return;
    }

    // Only the first visible dialog in this order takes the tick.
    if (visible(g_bowlPlanEditorDialog)) {
        handleBowlPlanEditor();
    } else if (visible(g_playerDialogBox)) {
        handlePlayerDialog();
    } else if (visible(g_watchOptionsDialog)) {
        handleWatchOptionsDialog();
    } else if (visible(g_fieldEditorDialog)) {
        handleFieldEditor();
    } else if (visible(g_playerSelectDialog)) {
        CSelectKeys keys;
        keys.pressed = selectKeyPressed;
        handlePlayerSelectDialog(keys);
    } else if (visible(g_messageDialog)) {
        handleMatchMessageDialog();
    } else if (visible(g_followOnDialog) || visible(g_declareDialog)) {
        handleQuestionDialogs();
    } else if (visible(g_autoplayDialog)) {
        if (runAutoplay())
            g_redrawRequested = true;
    } else if (handleScreenWidgets()) {
        return;
    }

    // Spends any right click still armed, so it cannot count as a press in a later tick.
    rightPressed();
    // The Left and Right arrows step the pace only when no dialog is open, one step per press.
    if (!anyDialogOpen() && g_playModeSlider) {
        if (keyHeld(kKeyLeft) && !g_arrowLeftDone) {
            g_arrowLeftDone = 1;
            stepPlayMode(g_playModeSlider->mi_value - 1);
        }
        if (keyHeld(kKeyRight) && !g_arrowRightDone) {
            g_arrowRightDone = 1;
            stepPlayMode(g_playModeSlider->mi_value + 1);
        }
    }
    if (g_redrawRequested) {
        matchScreen_draw();
        g_window->mb_redraw = 1;
    }
}

