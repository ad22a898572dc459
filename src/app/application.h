#pragma once
// The application and window objects: the two singletons every screen reaches
// through g_application and g_window.

#include <cstdint>
#include <vector>

#include "gui/skin.h"
#include "gui/sprite.h"
#include "gui/widget_block.h"

struct SDL_Surface;
class AdrDevice;
class AdrSound;
typedef struct _TTF_Font TTF_Font;

using ScreenCallback = void (*)();

// One registered screen: its id, kind and callbacks, copied by value.
struct CScreenRecord {
    int mi_id = 0;
    // 1: a page without the navigation panel; 2: a page with it.
    int mi_kind = 1;
    ScreenCallback mp_overlay = nullptr;
    ScreenCallback mp_update = nullptr;
    ScreenCallback mp_postUpdate = nullptr;
    ScreenCallback mp_enter = nullptr;
    ScreenCallback mp_leave = nullptr;
    ScreenCallback mp_release = nullptr;
    ScreenCallback mp_release2 = nullptr;
    ScreenCallback mp_draw = nullptr;
    CWidgetBlock* mp_widgets = nullptr;
};

// Does nothing: the callback of a role a screen does not fill.
void emptyScreenCallback();

constexpr int kApplicationFontCount = 12;
constexpr int kPanelSpriteCount = 9;

class CApplication {
public:
    CApplication();
    ~CApplication();
    CApplication(const CApplication&) = delete;
    CApplication& operator=(const CApplication&) = delete;

    // Id of the current screen; 0 before the first switch, which then records
    // nothing.
    int mi_screenId = 0;
    uint8_t mb_running = 0;
    uint8_t mb_paused = 0;
    uint8_t mb_australianScoreFormat = 0;
    uint8_t mb_skillsOutOf20 = 0;
    // Set when the window's close box is used.
    uint8_t mb_quitRequested = 0;
    uint8_t mb_skipHistoryPush = 0;
    uint8_t mb_dimScreen = 0;
    std::vector<int> mvi_backHistory;
    std::vector<int> mvi_forwardHistory;
    uint8_t mb_recordHistory = 0;
    // 1 header, 2 sidebar2, 3 sidebar_bat, 4 sidebar_bowl, 5 navbar,
    // 6 footer, 7 the bad-picture marker, 8 the pitch picture.
    CSprite mao_panelSprites[kPanelSpriteCount];
    CSkinSet mo_skin;
    CWidgetBlock mo_navigationPanel;
    // The second application block (the options dialog's).
    CWidgetBlock mo_optionsBlock;
    int mi_screenKind = 1;
    // The numbered sprite list, owned.
    std::vector<CSprite*> mvp_sprites;
    std::vector<CScreenRecord> mvo_screens;
    // Name of the current skin folder under "graphics/gui/" (at most 49
    // characters).
    char ms_skinName[52] = "std";
    TTF_Font* map_fonts[kApplicationFontCount] = {};
    uint8_t mb_showDate = 0;
    // The match view's sounds by index (0..31), each holding one reference;
    // a sound that could not be opened leaves a null in its place.
    std::vector<AdrSound*> mvo_sounds;
};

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

extern CApplication* g_application;
extern CWindow* g_window;
