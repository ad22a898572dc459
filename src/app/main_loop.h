#pragma once
// The main loop: 100 logic ticks a second, at most 60 painted frames a second
// when a repaint is pending, one input event per pass.

#include <cstdint>

union SDL_Event;

// Where the loop reads time and the window's state. The default reads the
// platform's 10 MHz counter; tests install a clock they drive.
struct LoopClock {
    // True with the counter's frequency when there is a high-resolution
    // counter.
    bool (*counterFrequency)(int64_t* frequency);
    int64_t (*counter)();
    // Milliseconds, for machines without the counter.
    uint32_t (*milliseconds)();
    void (*sleep)(uint32_t milliseconds);
    // The SDL application state bits.
    uint8_t (*appState)();
    // Takes one event; false when the queue is empty.
    bool (*pollEvent)(SDL_Event* event);
};
// Installs a clock; null puts the platform's back.
void setLoopClock(const LoopClock* clock);

// The progress overlay.
extern char g_progressText[1024];
extern float g_progressFraction;
extern uint8_t g_progressVisible;
extern uint8_t g_progressForceRender;
// 1 after the window reported losing its active state.
extern uint8_t g_minimised;

// Frames painted so far and the last updated rectangle's size, for tests.
extern int g_framesPainted;

void runMainLoop();
// The first half of a logic tick: the widget blocks take the mouse and keys,
// the screen's update runs, and an open pop-up takes its answer.
void globalUiTick(class CApplication* application);
// The second half of a logic tick.
void screenTick(class CApplication* application);
// Paints one frame when a repaint is pending.
void renderFrame(class CApplication* application);
// The centre of the unread count beside the News button's caption (which
// starts at captionX): 130, or further right, as far as the navigation bar's
// edge, when a long first name would run into it.
int unreadCountCentreX(struct _TTF_Font* captionFont, struct _TTF_Font* countFont, int captionX, const char* caption,
                       const char* count);
// Shows the progress overlay with the text and per cent, painting one frame.
void showProgress(const char* text, float percent);

// The key codes (PC scan codes) an SDL key sets: 0, 1 or 2 of them.
int keyCodesForSym(int sym, int codes[2]);
// Takes one event into the window object.
void handleEvent(const SDL_Event& event);
// What the window's close box does: the question once a career runs, else
// the loop ends at once.
void handleQuitRequest(class CApplication* application);
