/*
 * Keeps the table of screen records and switches the window between them. setScreen calls the old
 * screen's leave callback, installs the callbacks of the record with the given id, calls its enter
 * callback and updates the history and the bar's buttons. navigateHistory moves between the back
 * and forward stacks, then calls setScreen with history recording off for that one call.
 */
#include "app/screen_registry.h"

#include "app/navigation_bar.h"
#include "platform/log.h"

namespace {
// A null callback becomes emptyScreenCallback, so every window callback slot can be called without
// a check.
ScreenCallback orEmpty(ScreenCallback callback)
{
    return callback ? callback : emptyScreenCallback;
}

bool neverRecorded(int id)
{
    return id == kPreMatchScreen || id == kScorecardScreen;
}
}

void registerScreen(const CScreenRecord& record, std::vector<CScreenRecord>& registry)
{
    registry.push_back(record);
}

void setScreen(CApplication* application, int id)
{
    if (!application || !g_window)
        return;
    // Leaving the pre-match, scorecard or auto-simulation screen empties the back history instead
    // of pushing onto it. Past kHistoryLimit the oldest entry is dropped.
    if (application->mb_recordHistory == 1 && id != application->mi_screenId) {
        int current = application->mi_screenId;
        if (current == kPreMatchScreen || current == kScorecardScreen || current == kAutoSimScreen)
            application->mvi_backHistory.clear();
        else if (application->mb_skipHistoryPush != 1)
            application->mvi_backHistory.push_back(current);
        if (application->mvi_backHistory.size() > kHistoryLimit)
            application->mvi_backHistory.erase(application->mvi_backHistory.begin());
    }
    // The skip flag holds for this one call only.
    application->mb_skipHistoryPush = 0;

    orEmpty(g_window->mp_leave)();

    // The loop does not stop at a match, so when two records share an id, the last one's callbacks
    // stand.
    for (const CScreenRecord& record : application->mvo_screens) {
        if (record.mi_id != id)
            continue;
        g_window->mp_enter = orEmpty(record.mp_enter);
        g_window->mp_overlay = orEmpty(record.mp_overlay);
        g_window->mp_postUpdate = orEmpty(record.mp_postUpdate);
        g_window->mp_draw = orEmpty(record.mp_draw);
        g_window->mp_update = orEmpty(record.mp_update);
        g_window->mp_leave = orEmpty(record.mp_leave);
        g_window->mp_release = orEmpty(record.mp_release);
        g_window->mp_release2 = orEmpty(record.mp_release2);
        g_window->mp_widgets = record.mp_widgets;
        application->mi_screenKind = record.mi_kind;
        application->mi_screenId = id;
    }
    // Recording is switched back on after navigateHistory's one-call pause.
    application->mb_recordHistory = 1;

    orEmpty(g_window->mp_enter)();
    logMessage("Screen %d", application->mi_screenId);

    updateHistoryButtons(application);
    layoutNavigationButtons(id);
    updateFastForwardButton(application);
}

void navigateHistory(int direction, CApplication* application)
{
    if (!application)
        return;
    int current = application->mi_screenId;
    if (direction == kHistoryBack) {
        std::vector<int>& back = application->mvi_backHistory;
        std::vector<int>& forward = application->mvi_forwardHistory;
        if (back.empty())
            return;
        if (forward.size() > kHistoryLimit)
            forward.erase(forward.begin());
        int target = back.back();
        back.pop_back();
        // Today's fixtures is recorded as the news screen, so going forward returns to news.
        int recorded = current == kTodaysFixturesScreen ? kNewsScreen : current;
        if (!neverRecorded(current) && (forward.empty() || forward.back() != current))
            forward.push_back(recorded);
        // Off so that setScreen does not push the screen being left onto the back stack.
        application->mb_recordHistory = 0;
        setScreen(application, target);
    } else if (direction == kHistoryForward) {
        std::vector<int>& back = application->mvi_backHistory;
        std::vector<int>& forward = application->mvi_forwardHistory;
        if (forward.empty())
            return;
        int target = forward.back();
        forward.pop_back();
        if (!neverRecorded(current) && (back.empty() || back.back() != current))
            back.push_back(current);
        application->mb_recordHistory = 0;
        setScreen(application, target);
    }
}
