#pragma once
// The application object, the singleton every screen reaches through
// g_application; the window object beside it is the toolkit's (gui/window.h).

#include <cstdint>
#include <vector>

#include "gui/skin.h"
#include "gui/sprite.h"
#include "gui/toolkit_context.h"
#include "gui/widget_block.h"
#include "gui/window.h"

class AdrSound;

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

constexpr int kPanelSpriteCount = 9;

// Its base holds the fonts, the sprite list and the skill scale: what the
// application hands to the widgets.
class CApplication : public CToolkitContext {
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
    // Set when the window's close box is used.
    uint8_t mb_quitRequested = 0;
    uint8_t mb_skipHistoryPush = 0;
    uint8_t mb_dimScreen = 0;
    // Long work inside one tick (the end of a match day, an autoplay): the
    // frame drawn before it shows the busy mouse pointer.
    uint8_t mb_busy = 0;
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
    std::vector<CScreenRecord> mvo_screens;
    // Name of the current skin folder under "graphics/gui/" (at most 49
    // characters).
    char ms_skinName[52] = "std";
    uint8_t mb_showDate = 0;
    // The match view's sounds by index (0..31), each holding one reference;
    // a sound that could not be opened leaves a null in its place.
    std::vector<AdrSound*> mvo_sounds;
};

extern CApplication* g_application;
