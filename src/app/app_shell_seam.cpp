/*
 * Forwards the simulation seam's calls to the shell through g_application, most first passing the
 * call to the ShellSeam base. setScreen and currentScreen share m_requested, m_shownWhenRequested
 * and m_recordedOnly, so a request that caused no switch is still reported until the shown screen
 * changes.
 */
#include "app/app_shell_seam.h"

#include "app/application.h"
#include "app/main_loop.h"
#include "app/navigation_bar.h"
#include "app/screen_registry.h"
#include "gui/popup.h"

CAppShellSeam g_appShellSeam;

namespace {
constexpr int kKeySpace = 57;
}

void CAppShellSeam::setScreen(int32_t screen)
{
    ShellSeam::setScreen(screen);
    if (!g_application)
        return;
    if (g_application->mi_screenKind != 2) {
        m_requested = screen;
        m_shownWhenRequested = g_application->mi_screenId;
        m_recordedOnly = true;
        return;
    }
    // The leading :: calls the shell's free setScreen, not this override.
    m_recordedOnly = false;
    ::setScreen(g_application, screen);
    m_requested = screen;
    m_shownWhenRequested = g_application->mi_screenId;
}

int32_t CAppShellSeam::currentScreen() const
{
    if (!g_application)
        return m_current;
    const int32_t shown = g_application->mi_screenId;
    // Example: 131 asked for while screen 100 of kind 1 shows; 131 is reported until mi_screenId
    // leaves 100, then the shown id wins.
    if (m_requested != 0 && (m_recordedOnly || !isScreenRegistered(g_application, m_requested)) &&
        shown == m_shownWhenRequested)
        return m_requested;
    return shown;
}

void CAppShellSeam::setSkipHistoryPush(uint8_t skip)
{
    ShellSeam::setSkipHistoryPush(skip);
    if (g_application)
        g_application->mb_skipHistoryPush = skip;
}

void CAppShellSeam::popup(int32_t value, const char* text)
{
    ShellSeam::popup(value, text);
    // A null text is posted as an empty message.
    postPopupMessage(text ? text : "", value);
}

void CAppShellSeam::redraw(const char* text, int32_t percent)
{
    if (text)
        showProgress(text, static_cast<float>(percent));
}

void CAppShellSeam::disableContinue()
{
    ShellSeam::disableContinue();
    updateContinueButton();
}

void CAppShellSeam::layoutLiveMatches()
{
    layoutLiveMatchButtons();
}

bool CAppShellSeam::stopKeyHeld() const
{
    return g_window && g_window->mab_keys[kKeySpace] != 0;
}
