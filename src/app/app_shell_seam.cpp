#include "app/app_shell_seam.h"

#include "app/main_loop.h"
#include "app/navigation_bar.h"
#include "app/screen_registry.h"
#include "gui/popup.h"
#include "platform/log.h"

namespace {
constexpr int kSpaceKey = 57;
AppShellSeam s_appSeam;
}

void AppShellSeam::setScreen(int32_t screen)
{
    if (!g_application)
        return;
    // A page without the navigation panel (the set-up screen while it builds
    // a career) owns the switch that follows its job; the day's requests are
    // only remembered, as are those for screens this build lacks.
    const bool registered = isScreenRegistered(g_application, screen);
    if (!registered || g_application->mi_screenKind != 2) {
        if (!registered)
            logMessage("Screen %d is not in this build", screen);
        m_missing = screen;
        m_missingFrom = g_application->mi_screenId;
        return;
    }
    m_missing = -1;
    ::setScreen(g_application, screen);
    if (m_continueDisabled)
        g_navigationBar.continueButton.disable();
    m_continueDisabled = false;
}

int32_t AppShellSeam::currentScreen() const
{
    if (!g_application)
        return 0;
    if (m_missing != -1 && g_application->mi_screenId == m_missingFrom)
        return m_missing;
    return g_application->mi_screenId;
}

void AppShellSeam::popup(int32_t value, const char* text)
{
    postPopupMessage(text ? text : "", value);
}

void AppShellSeam::redraw(const char* text, int32_t percent)
{
    showProgress(text, static_cast<float>(percent));
}

void AppShellSeam::disableContinue()
{
    g_navigationBar.continueButton.disable();
    m_continueDisabled = true;
}

bool AppShellSeam::stopKeyHeld() const
{
    return g_window && g_window->mab_keys[kSpaceKey] != 0;
}

void installAppShellSeam()
{
    installShellSeam(&s_appSeam);
}

void removeAppShellSeam()
{
    installShellSeam(nullptr);
}
