/*
 * Brings the program up and takes it down: runProgram allocates the game state, the window and the
 * application, opens the libraries and the video mode through initVideo, runs the front end's main
 * loop, then saves the options and tears everything down. Video modes go through setMode, which
 * calls g_setVideoMode when a setter is installed and SDL otherwise, so initVideo and
 * toggleFullScreen can run without a display. loadSprites and freeApplicationResources are paired
 * through the g_resourceLoads counter, and a release does nothing unless a load has run.
 */
#include "app/startup.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <set>
#include <thread>

#include <SDL/SDL.h>
#include <SDL/SDL_image.h>
#include <SDL/SDL_mixer.h>
#include <SDL/SDL_net.h>
#include <SDL/SDL_syswm.h>
#include <SDL/SDL_ttf.h>

#include "app/application.h"
#include "app/front_end.h"
#include "app/main_loop.h"
#include "app/match_view.h"
#include "app/options.h"
#include "app/sounds.h"
#include "platform/sdl/audio.h"
#include "world/cricket.h"
#include "gui/draw.h"
#include "gui/sprite.h"
#include "platform/log.h"
#include "platform/platform.h"

int g_resourceLoads = 0;
VideoModeSetter g_setVideoMode = nullptr;

namespace {
// Full screen asks for a double-buffered hardware surface; the windowed mode passes no flags at
// all.
constexpr Uint32 kFullScreenFlags = SDL_FULLSCREEN | SDL_DOUBLEBUF | SDL_HWSURFACE | SDL_SRCCOLORKEY;

SDL_Surface* setModeWithSdl(bool windowed)
{
    return SDL_SetVideoMode(1024, 768, 16, windowed ? 0 : kFullScreenFlags);
}

SDL_Surface* setMode(bool windowed)
{
    return (g_setVideoMode ? g_setVideoMode : setModeWithSdl)(windowed);
}

// A display server that has only just started may refuse the first
// connection: the opening is tried once more before the game gives up, and
// the reason is then written to the log and to the terminal. The game sets
// no SDL timers (its clock and waits need none), so the timer subsystem,
// whose thread wakes every millisecond, is not started.
bool openDisplay()
{
    if (SDL_Init(SDL_INIT_VIDEO) == 0)
        return true;
    logMessage("The display did not open (%s): trying once more", SDL_GetError());
    SDL_Quit();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    if (SDL_Init(SDL_INIT_VIDEO) == 0)
        return true;
    // DISPLAY is reported as "not set" both when it is missing and when it is empty, so the
    // message always names a value.
    const char* display = getenv("DISPLAY");
    char why[512];
    snprintf(why, sizeof why, "%s (DISPLAY is %s)", SDL_GetError(), display && *display ? display : "not set");
    logMessage("The display could not be opened: %s", why);
    fprintf(stderr, "Kestrove: the display could not be opened: %s\n", why);
    return false;
}

bool desktopTooSmall()
{
    int w = g_window->mi_desktopWidth;
    int h = g_window->mi_desktopHeight;
    // A width or height below 1 never counts as too small; otherwise either dimension under 1024 x
    // 768 does, so a 1280 x 720 desktop is too small by its height.
    return (w >= 1 && w <= 1023) || (h >= 1 && h <= 767);
}
}

int parseCommandLine(const char* firstWord)
{
    // The word is capped at 254 characters so it fits the buffer with its terminator; a null or
    // empty argument leaves it empty and gives 0.
    char word[255] = "";
    if (firstWord)
        sscanf(firstWord, "%254s", word);
    return strcmp(word, "window") == 0 ? 1 : 0;
}

void shutDownLibraries()
{
    // The audio device is released before SDL shuts down, and mb_audioOpen is cleared with it so
    // the released device is not treated as open.
    if (g_window && g_window->mp_audioDevice) {
        releaseAudioDevice(g_window->mp_audioDevice);
        g_window->mb_audioOpen = 0;
    }
    TTF_Quit();
    SDLNet_Quit();
    SDL_Quit();
}

bool initVideo()
{
    g_window->mi_width = 1024;
    g_window->mi_height = 768;
    g_window->mb_windowed = 0;
    if (!openDisplay())
        return false;
    // Each failure shuts down exactly the libraries opened before it, in reverse order, so a false
    // return leaves none of them running.
    if (SDLNet_Init() != 0) {
        SDL_Quit();
        return false;
    }
    if (TTF_Init() != 0) {
        SDLNet_Quit();
        SDL_Quit();
        return false;
    }
    if (SDL_Surface* icon = IMG_Load(kWindowIconFile)) {
        SDL_WM_SetIcon(icon, nullptr);
        SDL_FreeSurface(icon);
    }
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // A missing window handle is only recorded in mb_hasWindowHandle and logged; start-up goes on.
    if (SDL_GetWMInfo(&info) != 1) {
        g_window->mb_hasWindowHandle = 0;
        logMessage("Big error getting Window handle....");
    } else {
        g_window->mb_hasWindowHandle = 1;
    }
    setUpDocumentFolders();

    // The desktop size is stored only when SDL reports video info; desktopTooSmall reads these two
    // fields.
    const SDL_VideoInfo* video = SDL_GetVideoInfo();
    if (video) {
        logMessage(video->hw_available ? "HW accelaration available" : "SW only");
        g_window->mi_desktopWidth = video->current_w;
        g_window->mi_desktopHeight = video->current_h;
    }
    if (g_window->mb_windowed == 1 && desktopTooSmall()) {
        char text[512];
        snprintf(text, sizeof text,
                 "Warning: Your desktop resolution appears to be %d x %d. The minimum required to play %s in "
                 "windowed mode is 1024 x 768. It may be possible to increase your resolution. Switching to "
                 "full screen.",
                 g_window->mi_desktopWidth, g_window->mi_desktopHeight, "Kestrove");
        showMessageBox("Kestrove", text);
        g_window->mb_windowed = 0;
    }
    // When the chosen mode is refused, the other mode is tried once before start-up fails;
    // mb_windowed is flipped first so that it matches whichever mode succeeds.
    SDL_Surface* screen = setMode(g_window->mb_windowed == 1);
    if (!screen) {
        g_window->mb_windowed = g_window->mb_windowed ? 0 : 1;
        screen = setMode(g_window->mb_windowed == 1);
        if (!screen) {
            logMessage("The game's screen could not be set up: %s", SDL_GetError());
            fprintf(stderr, "Kestrove: the game's screen could not be set up: %s\n", SDL_GetError());
            TTF_Quit();
            SDLNet_Quit();
            SDL_Quit();
            return false;
        }
    }
    g_window->mp_screen = screen;
    g_window->mb_redraw = 1;
    SDL_WM_SetCaption("Kestrove", "Kestrove");
    SDL_SetColorKey(screen, SDL_SRCCOLORKEY, SDL_MapRGB(screen->format, 255, 0, 255));

    // Having no audio device is not fatal: mp_audioDevice stays null, and loadSounds and
    // shutDownLibraries both check for that.
    g_window->mp_audioDevice = AdrOpenDevice();
    if (g_window->mp_audioDevice) {
        g_window->mb_audioOpen = 1;
    } else {
        logMessage("Failed to start audiere - no sound");
    }
    return true;
}

bool toggleFullScreen()
{
    logMessage("Attempting to toggle full screen");
    // The old mode is saved so that a refused switch can restore both the flag and the screen.
    uint8_t oldWindowed = g_window->mb_windowed;
    g_window->mb_windowed = oldWindowed ? 0 : 1;
    const Uint8* keys = SDL_GetKeyState(nullptr);
    // Holding left Shift overrides the too-small-desktop check and allows the windowed switch
    // anyway.
    bool leftShift = keys && keys[SDLK_LSHIFT];
    if (desktopTooSmall() && !leftShift && g_window->mb_windowed == 1) {
        logMessage("Resolution is too small to go to run in a desktop mode");
        g_window->mb_windowed = 0;
    }
    logMessage(g_window->mb_windowed ? "Trying to go to windowed mode" : "Trying to go to full screen");
    SDL_Surface* screen = setMode(g_window->mb_windowed == 1);
    if (!screen) {
        fprintf(stderr, "Couldn't set 1024x768x16 video mode: %s\n", SDL_GetError());
        // The old mode stays: the game goes on in it, and only a window that
        // cannot be given back at all ends the loop.
        g_window->mb_windowed = oldWindowed;
        screen = setMode(oldWindowed == 1);
        // mp_screen is replaced even when the restore fails, so it is null whenever false is
        // returned.
        g_window->mp_screen = screen;
        if (!screen) {
            logMessage("Neither video mode could be set: %s", SDL_GetError());
            return false;
        }
        logMessage("The switch was refused: the old mode stays");
        g_window->mb_redraw = 1;
        return true;
    }
    g_window->mp_screen = screen;
    g_window->mb_redraw = 1;
    return true;
}

int loadSprites(CApplication* application)
{
    ++g_resourceLoads;
    // Every load uses the standard skin, whatever name runProgram copied from the options
    // beforehand.
    snprintf(application->ms_skinName, sizeof application->ms_skinName, "%s", kStandardSkinName);

    // A positive result from loadSkin is a failure: -1 is returned before any other picture or
    // font is touched, but g_resourceLoads has already been raised, so a later release still runs.
    if (loadSkin(&application->mo_skin, application->ms_skinName) > 0)
        return -1;
    application->mo_navigationPanel.mp_skin = &application->mo_skin;
    application->mo_optionsBlock.mp_skin = &application->mo_skin;

    for (int i = 0; i < kAnimSpriteCount; ++i) {
        // Each animation sprite is deleted and replaced, so a second load does not keep the
        // objects from the first one.
        deleteSpriteHolder(g_animSprites[i]);
        g_animSprites[i] = new CSprite;
        g_animSprites[i]->load(kAnimSpriteFiles[i]);
    }

    CSprite* panels = application->mao_panelSprites;
    // Panel slots 7 and 8 get fixed files; each entry of kSkinPanelFiles fills its own slot with a
    // path built from the skin name.
    panels[7].freeSurface();
    panels[7].load(kBadPictureFile);
    panels[8].freeSurface();
    panels[8].load(kPitchPictureFile);
    if (g_window) {
        g_window->mo_mousePointer.freeSurface();
        g_window->mo_mousePointer.load(kMousePointerFile);
        g_window->mo_mousePointerBusy.freeSurface();
        g_window->mo_mousePointerBusy.load(kMousePointerBusyFile);
    }
    for (const SkinPanelFile& panel : kSkinPanelFiles) {
        char path[320];
        snprintf(path, sizeof path, panel.format, application->ms_skinName);
        panels[panel.slot].freeSurface();
        panels[panel.slot].load(path);
    }

    loadFont();
    for (int slot = 0; slot < kApplicationFontCount; ++slot) {
        // Fonts that are already open are kept, so a repeated load opens only the missing sizes;
        // the first size that cannot be opened ends the load with -2 and leaves the later slots
        // empty.
        if (application->map_fonts[slot])
            continue;
        application->map_fonts[slot] = TTF_OpenFont(kFontFile, kApplicationFontSizes[slot]);
        if (!application->map_fonts[slot]) {
            logMessage("Couldn't load font from %s: %s", kFontFile, SDL_GetError());
            return -2;
        }
        TTF_SetFontStyle(application->map_fonts[slot], TTF_STYLE_NORMAL);
    }

    for (const char* file : kSpriteListFiles)
        addSpriteToList(file, application);
    return 0;
}

void freeApplicationResources(CApplication* application)
{
    if (!application || g_resourceLoads <= 0)
        return;
    --g_resourceLoads;
    freeSkin(&application->mo_skin);
    for (int i = 1; i <= 8; ++i)
        application->mao_panelSprites[i].freeSurface();
    if (g_window) {
        g_window->mo_mousePointer.freeSurface();
        g_window->mo_mousePointerBusy.freeSurface();
    }
    for (CSprite*& sprite : g_animSprites) {
        deleteSpriteHolder(sprite);
        sprite = nullptr;
    }
    // A gap in the list holds the first entry again: free each picture once.
    std::set<CSprite*> freed;
    for (CSprite* sprite : application->mvp_sprites)
        if (freed.insert(sprite).second)
            deleteSpriteHolder(sprite);
    application->mvp_sprites.clear();
    // Each font is closed and its slot set to null, so the next loadSprites opens every size
    // again.
    for (TTF_Font*& font : application->map_fonts) {
        if (font)
            TTF_CloseFont(font);
        font = nullptr;
    }
    closeFonts();
}

int runProgram(int argc, char** argv)
{
    g_cricket = nullptr;
    g_cricket = new (std::nothrow) CCricket;
    if (!g_cricket)
        return 1;
    parseCommandLine(argc > 1 ? argv[1] : nullptr);
    resetMatchViewTables();
    g_window = new (std::nothrow) CWindow;
    if (!g_window) {
        delete g_cricket;
        g_cricket = nullptr;
        return 1;
    }
    // A failed application allocation is checked only after initVideo, so that path shuts the
    // libraries down itself.
    g_application = new (std::nothrow) CApplication;
    if (g_application)
        g_application->mb_paused = 0;
    // initVideo has already shut its libraries down when it fails, so this path only deletes the
    // objects.
    if (!initVideo()) {
        delete g_application;
        g_application = nullptr;
        delete g_cricket;
        g_cricket = nullptr;
        delete g_window;
        g_window = nullptr;
        return 1;
    }
    if (!g_application) {
        delete g_cricket;
        g_cricket = nullptr;
        shutDownLibraries();
        delete g_window;
        g_window = nullptr;
        return 1;
    }
    snprintf(g_application->ms_skinName, sizeof g_application->ms_skinName, "%.*s", kOptionsSkinNameChars,
             g_optionsSkinName);
    g_application->mb_running = 1;
    // The main loop runs only when the front end sets up; the shutdown below runs in both cases.
    if (setUpFrontEnd())
        runMainLoop();

    // Teardown runs in this order: the front end, the accessibility keys, the options file, the
    // game objects, the libraries, and last the window, which shutDownLibraries still reads for
    // the audio device.
    shutDownFrontEnd();
    restoreAccessibilityKeys();
    writeOptionsFile();
    delete g_application;
    g_application = nullptr;
    delete g_cricket;
    g_cricket = nullptr;
    shutDownLibraries();
    delete g_window;
    g_window = nullptr;
    logMessage("Kestrove exiting");
    return 0;
}
