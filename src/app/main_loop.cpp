/*
 * Runs the program from the title screen until it quits, on a fixed schedule of about 100 UI ticks
 * and 60 repaints a second, timed by a clock whose functions can be swapped out. SDL events are
 * turned into window state: a key array, mouse position and buttons, and the wheel. Each tick
 * feeds that state to the screen's widget block, the navigation panel, pop-ups and global actions.
 * renderFrame repaints the whole screen only when a tick has marked it for redraw. showProgress
 * can force a progress overlay onto the screen during long work. A quit request during a career
 * waits until no question is showing and then goes through Save & Exit.
 */
#include "app/main_loop.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

#include "app/application.h"
#include "app/navigation_bar.h"
#include "app/navigation_globals.h"
#include "app/options.h"
#include "app/screen_registry.h"
#include "world/cricket.h"
#include "data/date.h"
#include "data/loader.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "gui/buttons.h"
#include "gui/draw.h"
#include "gui/popup.h"
#include "people/history_files.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "screens/match/delivery_animation.h"
#include "screens/match/match_animation.h"
#include "career/day_simulation.h"
#include "world/news.h"

// Progress overlay state. The text is copied with snprintf, so anything past 1023 characters is
// cut off.
char g_progressText[1024] = "";
float g_progressFraction = 0.0f;
// In this file it is set to 1 only for the length of showProgress's render call, so ordinary
// repaints leave the overlay out.
uint8_t g_progressVisible = 0;
uint8_t g_progressForceRender = 0;
// Follows the SDL_APPACTIVE part of activation events: 1 after the window is iconified, 0 once it
// is restored.
uint8_t g_minimised = 0;
// Counts every repaint, both the full-screen path and the overlay-only path.
int g_framesPainted = 0;

namespace {
// A frequency of zero or below reports failure, and runMainLoop then times itself with the
// millisecond clock.
bool platformFrequency(int64_t* frequency)
{
    *frequency = queryPerformanceFrequency();
    return *frequency > 0;
}

uint8_t platformAppState()
{
    return SDL_GetAppState();
}

bool platformPoll(SDL_Event* event)
{
    return SDL_PollEvent(event) == 1;
}

void platformSleep(uint32_t ms)
{
    SDL_Delay(ms);
}

// The default clock. setLoopClock copies another set of functions over g_clock, and a null
// argument restores this one.
const LoopClock kPlatformClock = {platformFrequency, queryPerformanceCounter, timeGetTime, platformSleep,
                                  platformAppState, platformPoll};
LoopClock g_clock = kPlatformClock;

// The overlay's panel picture and the game date on it.
void drawOverlayPanelAndDate(TTF_Font* font)
{
    g_application->mo_skin.image(kSkinSimUpdate).blit(706, 23);
    CDate date = g_cricket ? g_cricket->mo_date : CDate();
    // A day of -50 or a month outside 1–12 is taken as a date not yet set, so the panel shows
    // "Setting up game" instead.
    if (date.mi_day == -50 || date.mi_month < 1 || date.mi_month > 12)
        drawText(856, 31, g_window, ALIGN_CENTRE, 2, font, "Setting up game");
    else
        drawText(856, 31, g_window, ALIGN_CENTRE, 2, font, "%s", date.toText());
}

// Shown on every repaint while the day loop works through a transfer window.
void drawTransferWindowNotice()
{
    if (!g_application || !g_window)
        return;
    TTF_Font* font = g_application->map_fonts[6];
    drawOverlayPanelAndDate(font);
    drawWrappedText(g_window, 726, 75, 986, 1, 2, font, "%s",
                    "Computing Transfer Window... this may take a few minutes!....");
}

void drawProgressOverlay()
{
    if (!g_application || !g_window)
        return;
    TTF_Font* font = g_application->map_fonts[6];
    drawOverlayPanelAndDate(font);
    // The bar's background is 250 pixels wide and the fill is 2.5 pixels per unit, so the fraction
    // runs 0–100: 40 gives a 100-pixel fill. The fill turns to colour 14 once an auto-simulation
    // stop has been requested.
    fillRect(731, 57, 731 + 250, 57 + 10, 9);
    fillRect(731, 57, 731 + static_cast<int>(2.5f * g_progressFraction), 67,
             g_autoSimStopRequested ? 14 : 7);
    drawWrappedText(g_window, 726, 75, 986, 1, 2, font, "%s", g_progressText);
}

// Returns false for a null screen or a failed lock. Surfaces that need no lock count as locked.
bool lockScreen(SDL_Surface* screen)
{
    if (!screen)
        return false;
    if (SDL_MUSTLOCK(screen))
        return SDL_LockSurface(screen) == 0;
    return true;
}

void unlockScreen(SDL_Surface* screen)
{
    if (screen && SDL_MUSTLOCK(screen))
        SDL_UnlockSurface(screen);
}

struct KeyEntry {
    int sym;
    int code;
};

// Maps SDL key symbols to the codes used as indices into the window's mab_keys array. A symbol may
// appear more than once: SDLK_KP_MINUS has two entries, so it sets two codes.
const KeyEntry kKeyTable[] = {
    {SDLK_ESCAPE, 1}, {SDLK_1, 2},  {SDLK_2, 3},  {SDLK_3, 4},  {SDLK_4, 5},  {SDLK_5, 6},
    {SDLK_6, 7},      {SDLK_7, 8},  {SDLK_8, 9},  {SDLK_9, 10}, {SDLK_0, 11}, {SDLK_KP_MINUS, 12},
    {SDLK_KP_MINUS, 74}, {SDLK_BACKSPACE, 14}, {SDLK_TAB, 15}, {SDLK_q, 16}, {SDLK_w, 17}, {SDLK_e, 18},
    {SDLK_r, 19}, {SDLK_t, 20}, {SDLK_y, 21}, {SDLK_u, 22}, {SDLK_i, 23}, {SDLK_o, 24}, {SDLK_p, 25},
    {SDLK_RETURN, 28}, {SDLK_LCTRL, 29}, {SDLK_a, 30}, {SDLK_s, 31}, {SDLK_d, 32}, {SDLK_f, 33},
    {SDLK_g, 34}, {SDLK_h, 35}, {SDLK_j, 36}, {SDLK_k, 37}, {SDLK_l, 38}, {SDLK_SEMICOLON, 39},
    {SDLK_LSHIFT, 42}, {SDLK_BACKSLASH, 43}, {SDLK_z, 44}, {SDLK_x, 45}, {SDLK_c, 46}, {SDLK_v, 47},
    {SDLK_b, 48}, {SDLK_n, 49}, {SDLK_m, 50}, {SDLK_COMMA, 51}, {SDLK_KP_PERIOD, 52}, {SDLK_SLASH, 53},
    {SDLK_RSHIFT, 54}, {SDLK_KP_MULTIPLY, 55}, {SDLK_LALT, 56}, {SDLK_SPACE, 57}, {SDLK_F1, 59},
    {SDLK_F2, 60}, {SDLK_F3, 61}, {SDLK_F4, 62}, {SDLK_F5, 63}, {SDLK_F6, 64}, {SDLK_F7, 65},
    {SDLK_F8, 66}, {SDLK_F9, 67}, {SDLK_F10, 68}, {SDLK_KP_PLUS, 78}, {SDLK_F11, 87}, {SDLK_F12, 88},
    {SDLK_RCTRL, 157}, {SDLK_KP_DIVIDE, 181}, {SDLK_RALT, 184}, {SDLK_UP, 200}, {SDLK_LEFT, 203},
    {SDLK_RIGHT, 205}, {SDLK_DOWN, 208}, {SDLK_DELETE, 211},
};

// True when a career is running: a database is loaded and a game mode set.
bool careerRunning()
{
    return g_databaseInfo.mb_valid == 1 && g_cricket && g_cricket->mi_gameMode != 0;
}


}

void setLoopClock(const LoopClock* clock)
{
    g_clock = clock ? *clock : kPlatformClock;
}

// Scans the whole table and keeps the first two matches in table order. An unlisted symbol returns
// 0 and leaves codes untouched. For example, SDLK_KP_MINUS fills {12, 74} and returns 2.
int keyCodesForSym(int sym, int codes[2])
{
    int count = 0;
    for (const KeyEntry& entry : kKeyTable)
        if (entry.sym == sym && count < 2)
            codes[count++] = entry.code;
    return count;
}

// The flag is always raised. With no career running, the program also stops at once. Otherwise
// globalUiTick acts on the flag on a later tick.
void handleQuitRequest(CApplication* application)
{
    if (!application)
        return;
    application->mb_quitRequested = 1;
    // Before a career runs there is nothing to save: the program closes at
    // once. Once one runs, the Save & Exit question decides.
    if (!careerRunning()) {
        logMessage("Window closed");
        application->mb_running = 0;
    }
}

void handleEvent(const SDL_Event& event)
{
    if (!g_window)
        return;
    switch (event.type) {
    case SDL_ACTIVEEVENT:
        // Only iconify and restore matter here; changes of input or mouse focus are ignored.
        if (event.active.state & SDL_APPACTIVE)
            g_minimised = event.active.gain ? 0 : 1;
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        int codes[2];
        int count = keyCodesForSym(event.key.keysym.sym, codes);
        for (int i = 0; i < count; ++i)
            g_window->mab_keys[codes[i]] = event.type == SDL_KEYDOWN ? 1 : 0;
        break;
    }
    case SDL_MOUSEMOTION:
        g_window->mi_mouseX = event.motion.x;
        g_window->mi_mouseY = event.motion.y;
        break;
    // SDL 1.2 reports the wheel as button presses. mi_wheel holds +1 or -1 until the matching
    // release sets it back to 0.
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            g_window->mb_leftButton = 1;
        else if (event.button.button == SDL_BUTTON_RIGHT)
            g_window->mb_rightButton = 1;
        else if (event.button.button == SDL_BUTTON_WHEELUP)
            g_window->mi_wheel = 1;
        else if (event.button.button == SDL_BUTTON_WHEELDOWN)
            g_window->mi_wheel = -1;
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            g_window->mb_leftButton = 0;
        else if (event.button.button == SDL_BUTTON_RIGHT)
            g_window->mb_rightButton = 0;
        else if (event.button.button == SDL_BUTTON_WHEELUP || event.button.button == SDL_BUTTON_WHEELDOWN)
            g_window->mi_wheel = 0;
        break;
    case SDL_QUIT:
        handleQuitRequest(g_application);
        break;
    default:
        break;
    }
}

// The order within a tick: the screen's widgets get the mouse, then the navigation panel, then the
// update callback runs, then any deferred quit is handled, then pop-up buttons or global actions.
// The dim flag is cleared at the end of every tick, so it lasts only if something sets it again.
void globalUiTick(CApplication* application)
{
    if (!application || !g_window)
        return;
    int x = g_window->mi_mouseX;
    int y = g_window->mi_mouseY;
    int left = g_window->mb_leftButton;
    int right = g_window->mb_rightButton;
    if (CWidgetBlock* block = g_window->mp_widgets)
        block->handleMouse(x, y, left, right);
    // The pop-up dialog lives in the navigation panel's block and is handled
    // over every screen.
    if (application->mi_screenKind == 2 || popupOpen())
        application->mo_navigationPanel.handleMouse(x, y, left, right);
    if (g_window->mp_update)
        g_window->mp_update();
    // The window's close box, or a polite kill, during a career: the same
    // save and question as Save & Exit, once no other question is on show.
    if (application->mb_quitRequested && !popupOpen() && g_pendingQuestion == 0) {
        application->mb_quitRequested = 0;
        // The set-up screen has no career to save yet, the exit screen has
        // saved it: both end as the title screen does.
        if (careerRunning() && !db_coaches.empty() && application->mi_screenId != kExitScreen) {
            logMessage("Close box during a career: Save & Exit");
            saveAndExit(application, true);
        }
        else
            application->mb_running = 0;
    }
    if (popupOpen())
        handlePopupButtons();
    else
        runGlobalActions(application);
    application->mb_dimScreen = 0;
}

// Gathers each widget block's dirty state into the window's single redraw flag, which renderFrame
// checks. The navigation panel counts only on screens of kind 2, where it is drawn.
void screenTick(CApplication* application)
{
    if (!application || !g_window)
        return;
    showNextPopup();
    if (CWidgetBlock* block = g_window->mp_widgets) {
        block->takeDirty();
        if (block->mb_redraw) {
            block->mb_redraw = 0;
            g_window->mb_redraw = 1;
        }
    }
    if (application->mi_screenKind == 2) {
        CWidgetBlock& panel = application->mo_navigationPanel;
        panel.takeDirty();
        if (panel.mb_redraw) {
            panel.mb_redraw = 0;
            g_window->mb_redraw = 1;
        }
    }
    // A delivery animated away from the match screen runs its frames unseen.
    if (g_ballAnimationOn)
        stepBallAnimation(0);
    if (g_window->mp_postUpdate)
        g_window->mp_postUpdate();
}

// Centres the unread count just right of the caption, between x 130 and the bar's edge. Worked
// example: the caption ends at 140 and the count is 9 pixels wide. That gives max(130, 140+4+5) =
// 149, and the cap is max(130, 163−5) = 158, so the centre is 149. If either font is missing or
// text sizing fails, it falls back to 130.
int unreadCountCentreX(TTF_Font* captionFont, TTF_Font* countFont, int captionX, const char* caption,
                       const char* count)
{
    constexpr int kCountX = 130;
    constexpr int kBarRight = 163; // the navigation bar's frame
    constexpr int kGap = 4;
    int captionWidth = 0;
    int countWidth = 0;
    int height = 0;
    if (!captionFont || !countFont || TTF_SizeText(captionFont, caption, &captionWidth, &height) != 0 ||
        TTF_SizeText(countFont, count, &countWidth, &height) != 0)
        return kCountX;
    const int captionEnd = captionX + captionWidth;
    const int x = std::max(kCountX, captionEnd + kGap + (countWidth + 1) / 2);
    return std::min(x, std::max(kCountX, kBarRight - (countWidth + 1) / 2));
}

// The number of unread messages on the navigation bar's News button, except
// in a custom series and on the match and auto-simulation screens.
static void drawUnreadMessageCount(CApplication* application)
{
    countUnreadMessages();
    if (g_unreadMessages <= 0 || (g_cricket && g_cricket->mi_gameMode == 2) || application->mi_screenId == 101 ||
        application->mi_screenId == 128)
        return;
    char count[16];
    std::snprintf(count, sizeof count, "%d", g_unreadMessages);
    const CButton& news = g_navigationBar.newsButton;
    const int x = unreadCountCentreX(g_font12, application->map_fonts[6], news.mi_x + kSideBarCaptionX,
                                     news.ms_caption, count);
    drawText(x, 97, g_window, ALIGN_CENTRE, 7, application->map_fonts[6], "%s", count);
}

// Two paths. A pending redraw paints the overlay callback, the panel or pop-up, dimming, progress,
// busy pointer and transfer notice, then updates the full 1024×768 screen. Otherwise a forced
// progress render repaints just the overlay's rectangle.
void renderFrame(CApplication* application)
{
    // While paused, nothing is drawn, and both redraw flags stay set for later.
    if (!application || !g_window || application->mb_paused == 1)
        return;
    SDL_Surface* screen = g_window->mp_screen;
    if (g_window->mb_redraw) {
        g_window->mb_redraw = 0;
        // The redraw flag is already cleared here, so a failed lock drops this frame until
        // something marks the window dirty again.
        if (!lockScreen(screen))
            return;
        if (g_window->mp_overlay)
            g_window->mp_overlay();
        if (application->mi_screenKind == 2) {
            application->mo_navigationPanel.draw();
            drawUnreadMessageCount(application);
        } else if (popupOpen())
            g_popupDialog->draw();
        if (application->mb_dimScreen == 1)
            drawPanel(0, 0, 1023, 767);
        if (g_progressVisible == 1)
            drawProgressOverlay();
        if (application->mb_busy == 1)
            g_window->mo_mousePointerBusy.blit(g_window->mi_mouseX, g_window->mi_mouseY);
        if (g_transferWindowNotice)
            drawTransferWindowNotice();
        unlockScreen(screen);
        SDL_UpdateRect(screen, 0, 0, 1024, 768);
        ++g_framesPainted;
    } else if (g_progressForceRender) {
        if (!lockScreen(screen))
            return;
        if (g_progressVisible == 1)
            drawProgressOverlay();
        unlockScreen(screen);
        g_progressForceRender = 0;
        // Only the 300×100 rectangle at (706, 23) that holds the progress panel is pushed to the
        // display.
        SDL_UpdateRect(screen, 706, 23, 300, 100);
        ++g_framesPainted;
    }
}

// Paints at once from inside long-running work, when the loop is not ticking. If a full redraw is
// pending, that paint includes the overlay. The overlay is hidden again as soon as the call
// returns.
void showProgress(const char* text, float percent)
{
    snprintf(g_progressText, sizeof g_progressText, "%s", text ? text : "");
    g_progressFraction = percent;
    g_progressVisible = 1;
    g_progressForceRender = 1;
    renderFrame(g_application);
    g_progressVisible = 0;
}

void runMainLoop()
{
    CApplication* application = g_application;
    if (!application || !g_window)
        return;
    // Fixed start-up settings for a new session; no database counts as loaded until one is.
    snprintf(g_basePath, sizeof g_basePath, "%s", "wtt");
    snprintf(g_shortFormatName, sizeof g_shortFormatName, "%s", "T20");
    g_databaseInfo.mb_valid = 0;
    application->mb_paused = 0;
    // The Australian score format keeps what the options file read, as the
    // other match-day options do.
    application->mb_dimScreen = 0;

    setScreen(application, kTitleScreen);

    g_window->mf_clock = 0.0f;
    seedRandom(static_cast<unsigned>(time(nullptr)));
    if (g_cricket) {
        g_cricket->mb_autosave = 0;
        g_cricket->mb_matchSounds = 1;
    }

    int64_t frequency = 0;
    bool highResolution = g_clock.counterFrequency(&frequency) && frequency > 0;
    // Ticks are 1/100 s and frames 1/60 s in counter units. For example, a frequency of 10,000,000
    // gives 100,000 and 166,666. With no high-resolution counter they are 10 ms and 16 ms.
    uint32_t tickLength = highResolution ? static_cast<uint32_t>(frequency / 100) : 10u;
    uint32_t frameLength = highResolution ? static_cast<uint32_t>(frequency / 60) : 16u;
    auto now = [&]() -> int64_t {
        return highResolution ? g_clock.counter() : static_cast<int64_t>(g_clock.milliseconds());
    };
    g_window->ml_nextTick = now();
    int64_t nextFrame = g_window->ml_nextTick;

    g_window->mb_leftButton = 0;
    g_window->mb_rightButton = 0;
    g_window->mb_clickTaken = 0;
    g_window->mi_wheel = 0;
    bool eventWaiting = false;

    while (application->mb_running == 1) {
        bool active = (g_clock.appState() & SDL_APPACTIVE) != 0;
        // Away from the blank and title screens, an inactive window idles in 100 ms sleeps. So
        // does any minimised one.
        if (!active && (g_minimised == 1 ||
                        (application->mi_screenId != kBlankScreen && application->mi_screenId != kTitleScreen))) {
            g_clock.sleep(100);
            SDL_Event discarded;
            // Input is dropped while the window is away, a close request is not.
            if (g_clock.pollEvent(&discarded) && discarded.type == SDL_QUIT)
                handleQuitRequest(application);
            continue;
        }
        g_window->ml_now = now();
        // Ticks come before rendering. A late tick schedule advances by one tick per pass, so
        // missed ticks are replayed one after another. During auto-simulation the schedule jumps
        // ahead instead, so the backlog is skipped.
        if (g_window->ml_now > g_window->ml_nextTick) {
            g_window->mf_clock += 0.01f;
            globalUiTick(application);
            screenTick(application);
            g_window->ml_nextTick += tickLength;
            if (g_cricket && g_cricket->mb_autoSimulating && g_window->ml_nextTick < g_window->ml_now)
                g_window->ml_nextTick = g_window->ml_now + tickLength;
        } else if (application->mb_paused == 1) {
            g_clock.sleep(100);
        } else if (g_window->ml_now > nextFrame) {
            nextFrame += frameLength;
            renderFrame(application);
            // Frames are never replayed: a late frame schedule restarts from now.
            if (nextFrame < g_window->ml_now)
                nextFrame = g_window->ml_now + frameLength;
        } else if (!eventWaiting) {
            // Nothing is due and no input came: the loop waits for the next
            // tick or frame, whichever is sooner (at least 1 ms), rather than
            // waking every millisecond.
            const int64_t due = std::min(g_window->ml_nextTick, nextFrame) - g_window->ml_now;
            // Work is due once the clock has passed its time: the wait ends
            // just after it, so one wait serves each tick or frame.
            const int64_t perMs = highResolution ? frequency / 1000 : 1;
            // Converts counter units to whole milliseconds plus one, clamped to 1–16. For example,
            // with a frequency of 10,000,000, perMs is 10,000, and a tick due in 45,000 units
            // gives 4 + 1 = 5 ms.
            const int64_t ms = due / perMs + 1;
            g_clock.sleep(static_cast<uint32_t>(std::clamp<int64_t>(ms, 1, 16)));
        }
        if (active) {
            SDL_Event event;
            // While events come, the queue is read on the next pass without
            // a wait.
            eventWaiting = g_clock.pollEvent(&event);
            // At most one event is handled per pass, and the next pass skips the wait while events
            // keep arriving.
            if (eventWaiting)
                handleEvent(event);
            // A zero-length sleep gives up the rest of the time slice without delaying the loop.
            g_clock.sleep(0);
        } else {
            // An inactive title or blank screen still pumps the queue so the
            // window can become active again.
            SDL_PumpEvents();
        }
    }

    // The career's player history files end with the program.
    remove(getPlayerHistoryDataPath().c_str());
    // Deleted once the loop ends, whatever way it ended, before the window's leave callback runs.
    remove(getPlayerHistoryIndexPath().c_str());
    if (g_window->mp_leave)
        g_window->mp_leave();
}
