#pragma once
// The window object: the screen surface, the mouse and keys as last read, the
// clock and the current screen's callbacks. The widgets draw on and read
// g_window.

#include <cstdint>

#include "gui/sprite.h"

struct SDL_Surface;
class AdrDevice;
class CWidgetBlock;

using ScreenCallback = void (*)();

// Does nothing: the callback of a role a screen does not fill.
void emptyScreenCallback();

class CWindow {
public:
    CWindow();
    ~CWindow();
    CWindow(const CWindow&) = delete;
    CWindow& operator=(const CWindow&) = delete;

    SDL_Surface* mp_screen = nullptr;
    // The audio output: SDL_mixer's device once opened.
    uint8_t mb_audioOpen = 0;
    // The output device, null when none could be opened.
    AdrDevice* mp_audioDevice = nullptr;
    uint8_t mb_redraw = 0;
    float mf_clock = 0.0f;
    int mi_width = 1024;
    int mi_height = 768;
    int mi_desktopWidth = 0;
    int mi_desktopHeight = 0;
    // 1 windowed, 0 full screen.
    uint8_t mb_windowed = 0;
    // 1 when the native window handle could be obtained; the documents folder
    // is only looked for then.
    uint8_t mb_hasWindowHandle = 0;
    uint8_t mb_leftButton = 0;
    uint8_t mb_rightButton = 0;
    uint8_t mb_clickTaken = 0;
    int mi_mouseX = 0;
    int mi_mouseY = 0;
    int mi_wheel = 0;
    // One flag per key, indexed by PC keyboard scan code.
    uint8_t mab_keys[256] = {};
    uint8_t mb_soundOff = 0;
    int64_t ml_now = 0;
    int64_t ml_nextTick = 0;
    ScreenCallback mp_overlay = emptyScreenCallback;
    ScreenCallback mp_draw = emptyScreenCallback;
    ScreenCallback mp_update = emptyScreenCallback;
    ScreenCallback mp_postUpdate = emptyScreenCallback;
    ScreenCallback mp_enter = emptyScreenCallback;
    ScreenCallback mp_leave = emptyScreenCallback;
    ScreenCallback mp_release = emptyScreenCallback;
    ScreenCallback mp_release2 = emptyScreenCallback;
    CWidgetBlock* mp_widgets = nullptr;
    CSprite mo_mousePointer;
    CSprite mo_mousePointerBusy;
};

extern CWindow* g_window;
