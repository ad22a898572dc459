// The delivery animation (see delivery_animation.h).

#include "screens/match/delivery_animation.h"

#include <algorithm>

#include "app/application.h"
#include "app/main_loop.h"
#include "app/match_view.h"
#include "app/options.h"
#include "app/screen_registry.h"
#include "app/sounds.h"
#include "data/tables.h"
#include "gui/dialog.h"
#include "gui/draw.h"
#include "gui/widget.h"
#include "match/delivery/match_view.h"
#include "match/match.h"
#include "match/match_day.h"
#include "match/match_day_globals.h"
#include "platform/log.h"
#include "screens/match/animation_hud.h"
#include "screens/match/delivery_watch.h"
#include "screens/match/match_animation.h"
#include "screens/match/match_screen.h"

// Made by createAnimationDialog and cleared by forgetAnimationDialog; handleAnimationInput takes
// its click once per call, so a click held over a tick is not seen twice.
CButton* g_animationSkipButton = nullptr;
// Toggled by P in handleAnimationInput; stepBallAnimation still draws the current frame but leaves
// the cursor where it is, so a paused delivery never reaches its end.
uint8_t g_animationPaused = 0;
// Set by startBallAnimation before the watch options are checked, so it names the queued delivery
// even when that delivery is passed over.
CBallAnimationRef g_currentAnimation;

namespace {

// Mirrors g_animationDialog; both are set together in createAnimationDialog and cleared together
// in forgetAnimationDialog.
CDialog* g_dialog = nullptr;

// The longest animation played: a record that asks for more is cut here.
constexpr int32_t kMaxAnimationFrames = 3000;

// Ball records of the watched match already offered to the animation, so
// that only a new ball starts one.
int32_t g_offeredMatchId = -1;
// The watched match's record count at the last noteOfferedRecords call; startAnimationForNewBall
// compares against it to tell a new ball.
size_t g_offeredRecords = 0;

// False when there is no application object.
bool onMatchScreen()
{
    return g_application && g_application->mi_screenId == kMatchScreen;
}

// With no watched match the pair becomes -1 and 0, so the next match seen counts as a different
// match and starts nothing on that first call.
void noteOfferedRecords()
{
    const CMatch* m = watchedMatch();
    g_offeredMatchId = m ? m->mi_id : -1;
    g_offeredRecords = m ? m->mvo_ballRecords.size() : 0;
}

}  // namespace

CDialog* animationDialog()
{
    return g_dialog;
}

CMatchViewRecord* currentAnimationRecord()
{
    if (g_currentAnimation.mi_ballRecord < 0)
        return nullptr;
    return getQueuedBallRecord(g_currentAnimation);
}

// Kinds 240..249 are the umpire's signals and 300..314 the reviews; either may run past the
// record's last frame. For example, a last frame of 120 with a signal ending at frame 150 gives
// 151 frames. The result is kept within 1..3000, so a record with nothing to show still plays one
// frame.
int32_t animationFrameCount(const CMatchViewRecord& record)
{
    int32_t last = record.mi_lastFrame;
    for (const CViewEvent& e : record.mvo_events) {
        const bool signal = e.mi_kind >= 240 && e.mi_kind <= 249;
        const bool review = e.mi_kind >= 300 && e.mi_kind <= 314;
        if ((signal || review) && e.mi_toFrame > last)
            last = e.mi_toFrame;
    }
    return std::clamp(last + 1, 1, kMaxAnimationFrames);
}

bool isRecordAnimated(const CMatchViewRecord& record)
{
    // A record already superseded enters the check as shown.
    CWatchedDelivery d;
    d.mb_shown = record.mb_superseded;
    d.mi_runs = record.mi_runs;
    d.mb_celebration = record.isCelebration() ? 1 : 0;
    d.mb_chance = record.isChance() ? 1 : 0;
    d.mb_wicket = record.mb_wicketMarker;
    return isDeliveryAnimated(g_matchOptions, d, record.mi_runs);
}

CDialog* createAnimationDialog(std::vector<CGUIObject*>& created)
{
    resetMatchViewTables();
    CDialog* d = new CDialog;
    d->setRect(203, 103, 816, 592);
    d->setCaption("Highlights");
    d->mb_fixed = 1;
    d->mb_visible = 0;
    // The ground view fills the screen: no frame or title bar over it.
    d->mb_drawFrame = 0;
    d->mb_drawTitle = 0;
    d->mf_drawContent = drawAnimationHud;
    created.push_back(d);
    // ">>" sits at (863, 360) on the screen.
    g_animationSkipButton = new CButton;
    // Child coordinates are relative to the dialog's content, so the dialog origin and its title
    // height are taken off: 863 - 203 = 660 across.
    g_animationSkipButton->setRect(863 - 203, 360 - 103 - d->mi_titleHeight, 80, 23);
    g_animationSkipButton->setCaption(">>");
    g_animationSkipButton->setHint("Skip this delivery");
    created.push_back(g_animationSkipButton);
    d->addChild(g_animationSkipButton);
    g_dialog = d;
    g_animationDialog = d;
    g_animationPaused = 0;
    g_currentAnimation = CBallAnimationRef{};
    // The match on the screen keeps the view record of each of its balls,
    // which the animation plays.
    if (CMatch* m = watchedMatch())
        m->mb_viewed = 1;
    // Ball records that exist when the dialog is made count as offered, so only a ball played
    // afterwards starts an animation.
    noteOfferedRecords();
    return d;
}

void addAnimationDialog(CWidgetBlock& block)
{
    if (!g_dialog)
        return;
    // The children get the same block pointer as the dialog, so the ">>" button belongs to the
    // screen's block too.
    block.mvp_widgets.insert(block.mvp_widgets.begin(), g_dialog);
    g_dialog->mp_block = &block;
    for (CGUIObject* child : g_dialog->mvp_children)
        child->mp_block = &block;
}

// Null entries in the archive are skipped.
void forgetAnimationDialog()
{
    // The frames of finished matches are never animated again: only the
    // marks the scorecards read stay.
    for (CMatch* m : db_archivedMatches)
        if (m)
            for (CMatchViewRecord& record : m->mvo_ballRecords)
                destroyRecordLists(record);
    g_dialog = nullptr;
    g_animationDialog = nullptr;
    g_animationSkipButton = nullptr;
    g_animationPaused = 0;
    g_currentAnimation = CBallAnimationRef{};
    // Cleared with the dialog, so the next createAnimationDialog starts counting from the match it
    // finds.
    g_offeredMatchId = -1;
    g_offeredRecords = 0;
}

bool animationDialogVisible()
{
    return g_dialog && g_dialog->mb_visible;
}

void startBallAnimation(uint8_t show)
{
    if (show && !onMatchScreen())
        show = 0;
    // The counter is not raised for an empty queue, but it is raised when the record turns out to
    // be gone.
    if (g_ballAnimationQueue.empty())
        return;
    ++g_ballAnimationsPlayed;
    // When not shown, g_ballAnimationOn is set so that the shell steps the delivery instead of the
    // screen's clock.
    if (!show)
        g_ballAnimationOn = 1;
    const CBallAnimationRef ref = g_ballAnimationQueue.back();
    CMatchViewRecord* record = getQueuedBallRecord(ref);
    // A missing record is dropped from the queue and the shell flag cleared; the deliveries under
    // it wait for a later start.
    if (!record) {
        logMessage("Delivery animation: ball record %d of match %d is gone", ref.mi_ballRecord, ref.mi_matchId);
        g_ballAnimationQueue.pop_back();
        g_ballAnimationOn = 0;
        return;
    }

    // The figures start off the ground until the record's first frame
    // places them.
    for (int i = 0; i < kFigureBowlerUmpire + 1; ++i) {
        g_matchViewFigures[i].mf_x = -1.0f;
        g_matchViewFigures[i].mf_y = -1.0f;
        g_matchViewFigures[i].mf_z = -1.0f;
    }
    // The cursor and the view's markers and flags return to their starting values before the first
    // frame is drawn.
    record->mi_cursor = 0;
    g_viewMarker221 = 999;
    g_viewMarker222 = 998;
    g_viewFlag211 = 0;
    g_viewFlag212 = 0;
    g_keyframeScanStart = 0;
    g_currentAnimation = ref;
    startHudDelivery();

    if (!isRecordAnimated(*record))
        return;
    // Rearms every event so that each one fires again when its frame comes round.
    for (CViewEvent& e : record->mvo_events)
        e.mb_started = 0;
    g_animationPaused = 0;

    // Without the dialog, the frames are left to the shell's stepping.
    if (!show || !g_dialog)
        return;
    logMessage("Delivery animation: ball record %d of match %d, %d runs, %d frames", ref.mi_ballRecord,
               ref.mi_matchId, record->mi_runs, animationFrameCount(*record));
    hideScoreboardWidgets();
    hidePanelWidgets();
    g_dialog->show();
    g_dialog->mb_modal = 1;
    if (g_animationSkipButton) {
        g_animationSkipButton->show();
        g_animationSkipButton->mi_state = GUI_NORMAL;
    }
    // Only a playing match is halted; endBallAnimation turns only a halted match back to play, so
    // a match paused by other means stays paused.
    if (CMatch* m = watchedMatch())
        if (m->mi_playState == kStatePlay)
            m->mi_playState = kStateHalted;
    if (record->mb_superseded)
        relabelMainButton();
    if (g_window)
        g_window->mb_redraw = 1;
}

void stepBallAnimation(uint8_t shown)
{
    if (shown && g_matchOptions.mi_animationOption == 0)
        g_matchOptions.mi_animationOption = 2;
    if (g_window)
        g_window->mb_redraw = 1;
    CMatchViewRecord* record = currentAnimationRecord();
    int32_t frames = 0;
    if (record) {
        // Logs each umpire's signal whose start frame is the current cursor and that has not yet
        // started, before this frame is animated.
        for (const CViewEvent& e : record->mvo_events)
            if (e.mi_kind >= 240 && e.mi_kind <= 249 && e.mi_fromFrame == record->mi_cursor && !e.mb_started)
                logMessage("Umpire's signal %d", e.mi_kind);
        animateMatchView(*record);
        if (!g_animationPaused)
            ++record->mi_cursor;
        // The count is worked out again each tick. With 151 frames the cursor runs from 0 to 150,
        // and the tick that brings it to 151 ends the delivery.
        frames = animationFrameCount(*record);
        if (record->mi_cursor < frames)
            return;
        record->mi_cursor = 0;
    }
    // Ending marks the record superseded, so isRecordAnimated treats it as seen. The finished
    // delivery is then popped from the back of the queue, and the next one starts with the same
    // shown value. A vanished record ends the delivery at once.
    if (!shown)
        g_ballAnimationOn = 0;
    endBallAnimation(shown);
    stopAllSounds();
    if (record)
        record->mb_superseded = 1;
    if (!g_ballAnimationQueue.empty())
        g_ballAnimationQueue.pop_back();
    if (!g_ballAnimationQueue.empty())
        startBallAnimation(shown);
}

void endBallAnimation(uint8_t close)
{
    if (close && g_dialog) {
        if (g_dialog->mb_visible)
            logMessage("Delivery animation ended");
        g_dialog->mb_modal = 0;
        g_dialog->reset();
    }
    stopAllSounds();
    // Without close, or with no main button, only the sounds are stopped.
    if (!close || !g_mainButton)
        return;
    showMatchPanelWidgets();
    if (g_userRole == USER_BATTING)
        layoutBattingViewPanels();
    else
        layoutFieldingViewPanels();
    g_mainButton->show();
    if (g_playModeSlider)
        g_playModeSlider->show();
    // When the next-stage button is offered and the main button is disabled, the main button is
    // hidden again.
    if (g_nextStageButton && g_nextStageButton->mb_visible && !g_nextStageButton->mb_disabled &&
        g_mainButton->mb_disabled)
        g_mainButton->hide();
    if (CMatch* m = watchedMatch())
        if (m->mi_playState == kStateHalted)
            m->mi_playState = kStatePlay;
    matchScreen_draw();
    if (g_window)
        g_window->mb_redraw = 1;
    if (onMatchScreen())
        renderFrame(g_application);
}

// Unlike the natural end in stepBallAnimation, this always passes 1 to the next start or to the
// end, so the dialog path is taken.
void skipBallAnimation()
{
    if (CMatchViewRecord* record = currentAnimationRecord()) {
        record->mb_superseded = 1;
        record->mi_cursor = 0;
    }
    if (!g_ballAnimationQueue.empty())
        g_ballAnimationQueue.pop_back();
    if (g_ballAnimationQueue.empty())
        endBallAnimation(1);
    else
        startBallAnimation(1);
}

void handleAnimationInput(bool pPressed, bool skipRequested)
{
    if (pPressed)
        g_animationPaused = g_animationPaused ? 0 : 1;
    if (takeClick(g_animationSkipButton))
        skipRequested = true;
    if (skipRequested)
        skipBallAnimation();
}

bool startAnimationForNewBall()
{
    const CMatch* m = watchedMatch();
    if (!m)
        return false;
    const bool sameMatch = m->mi_id == g_offeredMatchId;
    // noteOfferedRecords runs on every call, so each growth in the record count is acted on once.
    // For example, with 10 records noted and 11 now, the queue's back must name record 10 of this
    // match for the animation to start.
    const bool grown = sameMatch && m->mvo_ballRecords.size() > g_offeredRecords;
    noteOfferedRecords();
    // With no new ball, with an animation already showing, or with an empty queue, the call only
    // reports whether the dialog is up.
    if (!grown || animationDialogVisible() || g_ballAnimationQueue.empty())
        return animationDialogVisible();
    // Only the ball just played: after an autoplay the queue may still name
    // an older one.
    const CBallAnimationRef& newest = g_ballAnimationQueue.back();
    if (newest.mi_matchId != m->mi_id ||
        newest.mi_ballRecord != static_cast<int32_t>(m->mvo_ballRecords.size()) - 1)
        return false;
    if (m->mvo_ballRecords.back().isChance())
        logMessage("Ball %zu of match %d: a chance went begging", m->mvo_ballRecords.size(), m->mi_id);
    startBallAnimation(1);
    return animationDialogVisible();
}

bool drawAnimationOverlay()
{
    if (!animationDialogVisible())
        return false;
    g_dialog->draw();
    return true;
}

void playHighlightReel(const char* title)
{
    setMatchHudMessage(title ? title : " ");
    // The option is raised only for this call and restored afterwards; the isRecordAnimated check
    // inside startBallAnimation reads it while it is raised. A null title shows as a single space.
    const uint8_t saved = g_matchOptions.mb_watchAll;
    g_matchOptions.mb_watchAll = 1;
    startBallAnimation(1);
    g_matchOptions.mb_watchAll = saved;
}
