#pragma once
// The application and window objects. For now they hold the option values the
// options file reads and writes; the shell fills in the rest.

#include <cstdint>

class CApplication {
public:
    // Name of the current skin folder under "graphics/gui/" (at most 49
    // characters).
    char ms_skinName[52] = "std";
    uint8_t mb_australianScoreFormat = 0;
    uint8_t mb_skillsOutOf20 = 0;
};

class CWindow {
public:
    // 1 windowed, 0 full screen.
    uint8_t mb_windowed = 0;
    // 1 when the native window handle could be obtained; the documents folder
    // is only looked for then.
    uint8_t mb_hasWindowHandle = 0;
};

extern CApplication* g_application;
extern CWindow* g_window;
