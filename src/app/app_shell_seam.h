#pragma once
// The program's handler of the simulation's requests: screen switches go
// through the registry, pop-ups to the message queue, progress to the
// overlay, and the stop key is the space bar.

#include "career/shell_seam.h"

class AppShellSeam : public ShellSeam {
public:
    void setScreen(int32_t screen) override;
    int32_t currentScreen() const override;
    void popup(int32_t value, const char* text) override;
    void redraw(const char* text, int32_t percent) override;
    void disableContinue() override;
    bool stopKeyHeld() const override;

private:
    // A screen asked for that this build does not have, or asked for from a
    // page without the navigation panel: the day goes on as though it were
    // current until the application moves to another screen.
    int32_t m_missing = -1;
    int32_t m_missingFrom = -1;
    // "Continue" was disabled just before a switch: the screen left (the
    // auto-simulation restores the panel) must not enable it again.
    bool m_continueDisabled = false;
};

// Installs the program's handler (setUpFrontEnd does) and takes it back.
void installAppShellSeam();
void removeAppShellSeam();
