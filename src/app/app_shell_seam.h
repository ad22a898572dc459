#pragma once
// The shell's side of the simulation's seam: the day loop's screen requests
// become screen switches, its pop-ups the pop-up queue, its progress the
// progress overlay, and the stop key the space bar.

#include "world/shell_seam.h"

class CAppShellSeam : public ShellSeam {
public:
    // Switches while a career screen (one with the navigation panel) is
    // showing; during the long jobs of the title and set-up screens the
    // request is only recorded. A screen still to come leaves the current
    // one re-entered, and the day loop goes on as if it had been shown.
    void setScreen(int32_t screen) override;
    // The screen last asked for when it is not registered and the shell has
    // not moved since; otherwise the shell's current screen.
    int32_t currentScreen() const override;
    // The application's no-history-push byte.
    void setSkipHistoryPush(uint8_t skip) override;
    void popup(int32_t value, const char* text) override;
    void redraw(const char* text, int32_t percent) override;
    void disableContinue() override;
    void layoutLiveMatches() override;
    bool stopKeyHeld() const override;

private:
    int32_t m_requested = 0;
    int32_t m_shownWhenRequested = 0;
    // The request was only recorded (a page without the navigation panel
    // was showing): the day goes on as if it had been shown.
    bool m_recordedOnly = false;
};

// The seam the front end installs.
extern CAppShellSeam g_appShellSeam;
