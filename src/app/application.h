#pragma once
// The application and window objects. For now they hold the option values the
// options file reads and writes; the shell fills in the rest.

#include <cstdint>

class CApplication {
public:
    char ms_skinName[256] = "std";
    uint8_t mb_australianScoreFormat = 0;
    uint8_t mb_skillsOutOf20 = 0;
};

class CWindow {
public:
    uint8_t mb_windowed = 0;
};

extern CApplication* g_application;
extern CWindow* g_window;
