#pragma once
// The narrow way the career simulation reaches the program's shell: screen
// switches, pop-up messages, redraws of the progress overlay, the state of
// the "Continue" button and the stop key. The shell installs its own handler;
// until it does, a headless handler records every request so that the
// simulation runs (and is tested) without any screen.

#include <cstdint>
#include <string>
#include <vector>

// Screen numbers the day simulation asks for.
enum : int32_t {
    kScreenMatch = 101,
    kScreenClub = 102,
    kScreenNews = 105,
    kScreenTodaysFixtures = 113,
    kScreenTodaysScoreboard = 114,
    kScreenScorecard = 115,
    kScreenPreMatch = 117,
    kScreenCountry = 123,
    kScreenAutoSimulation = 128,
};

// One request as the headless handler records it.
struct ShellRequest {
    enum Kind : int32_t { Screen, Popup, Redraw, DisableContinue };
    Kind kind = Screen;
    int32_t value = 0;    // screen number, pop-up value or overlay percentage
    std::string text;     // pop-up or overlay text
};

class ShellSeam {
public:
    virtual ~ShellSeam() = default;
    // Switches to a screen; it becomes the current screen.
    virtual void setScreen(int32_t screen);
    virtual int32_t currentScreen() const { return m_current; }
    // Whether the next screen switch leaves the screen it leaves out of the
    // back history (1) or records it (0); a switch clears it.
    virtual void setSkipHistoryPush(uint8_t skip) { m_skipHistoryPush = skip; }
    uint8_t skipHistoryPush() const { return m_skipHistoryPush; }
    // A pop-up message with its value and text.
    virtual void popup(int32_t value, const char* text);
    // The progress overlay: its text and percentage, one frame rendered.
    virtual void redraw(const char* text, int32_t percent);
    virtual void disableContinue();
    // The navigation bar's list of the matches in play follows db_matches.
    virtual void layoutLiveMatches() {}
    // True while the stop key (space bar) is held.
    virtual bool stopKeyHeld() const { return false; }

    // What the headless handler has recorded, oldest first.
    std::vector<ShellRequest> m_requests;

protected:
    int32_t m_current = 0;
    uint8_t m_skipHistoryPush = 0;
};

// The handler in use: the headless one until the shell installs its own
// (nullptr restores the headless one). The seam does not own the handler.
ShellSeam& shellSeam();
void installShellSeam(ShellSeam* seam);
