#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

#include "app/application.h"
#include "app/main_loop.h"
#include "app/navigation_bar.h"
#include "app/navigation_globals.h"
#include "app/screen_registry.h"
#include "career/day_simulation.h"
#include "world/cricket.h"
#include "world/news.h"
#include "data/byte_io.h"
#include "data/loader.h"
#include "data/tables.h"
#include "gui/buttons.h"
#include "gui/draw.h"
#include "gui/popup.h"
#include "gui/skin.h"
#include "match/match.h"
#include "people/staff.h"
#include "save/save_game.h"
#include "gui/shell_fixture.h"

namespace {

TEST(KeyTable, ScanCodesOfTheKeys)
{
    struct Case {
        int sym;
        std::vector<int> codes;
    };
    std::vector<Case> cases = {
        {SDLK_ESCAPE, {1}},       {SDLK_0, {11}},          {SDLK_KP_MINUS, {12, 74}}, {SDLK_BACKSPACE, {14}},
        {SDLK_TAB, {15}},         {SDLK_RETURN, {28}},     {SDLK_LCTRL, {29}},        {SDLK_SEMICOLON, {39}},
        {SDLK_LSHIFT, {42}},      {SDLK_BACKSLASH, {43}},  {SDLK_COMMA, {51}},        {SDLK_KP_PERIOD, {52}},
        {SDLK_SLASH, {53}},       {SDLK_RSHIFT, {54}},     {SDLK_KP_MULTIPLY, {55}},  {SDLK_LALT, {56}},
        {SDLK_SPACE, {57}},       {SDLK_KP_PLUS, {78}},    {SDLK_F11, {87}},          {SDLK_F12, {88}},
        {SDLK_RCTRL, {157}},      {SDLK_KP_DIVIDE, {181}}, {SDLK_RALT, {184}},        {SDLK_UP, {200}},
        {SDLK_LEFT, {203}},       {SDLK_RIGHT, {205}},     {SDLK_DOWN, {208}},        {SDLK_DELETE, {211}},
        // Keys with no flag.
        {SDLK_MINUS, {}},         {SDLK_PERIOD, {}},       {SDLK_QUOTE, {}},          {SDLK_HOME, {}},
        {SDLK_KP0, {}},           {SDLK_LEFTBRACKET, {}},  {SDLK_CAPSLOCK, {}},
    };
    // The runs of keys in a row of the keyboard.
    auto run = [&cases](const std::vector<int>& syms, int firstCode) {
        for (size_t i = 0; i < syms.size(); ++i)
            cases.push_back({syms[i], {firstCode + static_cast<int>(i)}});
    };
    run({SDLK_1, SDLK_2, SDLK_3, SDLK_4, SDLK_5, SDLK_6, SDLK_7, SDLK_8, SDLK_9}, 2);
    run({SDLK_q, SDLK_w, SDLK_e, SDLK_r, SDLK_t, SDLK_y, SDLK_u, SDLK_i, SDLK_o, SDLK_p}, 16);
    run({SDLK_a, SDLK_s, SDLK_d, SDLK_f, SDLK_g, SDLK_h, SDLK_j, SDLK_k, SDLK_l}, 30);
    run({SDLK_z, SDLK_x, SDLK_c, SDLK_v, SDLK_b, SDLK_n, SDLK_m}, 44);
    run({SDLK_F1, SDLK_F2, SDLK_F3, SDLK_F4, SDLK_F5, SDLK_F6, SDLK_F7, SDLK_F8, SDLK_F9, SDLK_F10}, 59);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sym);
        int codes[2] = {0, 0};
        int count = keyCodesForSym(c.sym, codes);
        EXPECT_EQ(std::vector<int>(codes, codes + count), c.codes);
    }
}

// A clock the test drives: sleeping moves it on, and a tick may take time.
struct DrivenClock {
    static inline int64_t now = 0;
    static inline bool highResolution = true;
    static inline uint8_t appState = SDL_APPACTIVE | SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS;
    static inline std::vector<SDL_Event> events;

    static int64_t unitsPerMs() { return highResolution ? 10000 : 1; }
    static bool frequency(int64_t* f)
    {
        *f = 10000000;
        return highResolution;
    }
    static int64_t counter() { return now; }
    static uint32_t milliseconds() { return static_cast<uint32_t>(now); }
    static void sleep(uint32_t ms) { now += ms * unitsPerMs(); }
    static uint8_t state() { return appState; }
    static inline int polls = 0;
    static bool poll(SDL_Event* event)
    {
        ++polls;
        // Time passes a little with every pass of the loop.
        now += unitsPerMs() / 10 + 1;
        if (events.empty())
            return false;
        *event = events.front();
        events.erase(events.begin());
        return true;
    }
};

const LoopClock kDriven = {DrivenClock::frequency, DrivenClock::counter, DrivenClock::milliseconds,
                           DrivenClock::sleep,     DrivenClock::state,   DrivenClock::poll};

int g_ticks = 0;
int g_frames = 0;
int g_tickCost = 0;      // counter units each tick takes
int g_firstTickCost = 0; // and the first tick besides
int64_t g_stopAt = 0;    // the title screen ends the loop at this time
int g_ticksSinceFrame = 0;
bool g_idleScreen = false; // the screen's ticks change nothing on it
int g_mostTicksBetweenFrames = 0;

void loopUpdate()
{
    ++g_ticks;
    ++g_ticksSinceFrame;
    DrivenClock::now += g_tickCost;
    if (g_ticks == 1)
        DrivenClock::now += g_firstTickCost;
    if (!g_idleScreen)
        g_window->mb_redraw = 1;
    if (DrivenClock::now >= g_stopAt)
        g_application->mb_running = 0;
}

void loopOverlay()
{
    ++g_frames;
    if (g_ticksSinceFrame > g_mostTicksBetweenFrames)
        g_mostTicksBetweenFrames = g_ticksSinceFrame;
    g_ticksSinceFrame = 0;
}

class MainLoopTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        g_cricket = &m_cricket;
        registerLoopScreen(kTitleScreen, 1);
        registerLoopScreen(kNewsScreen, 2);
        setLoopClock(&kDriven);
        DrivenClock::now = 1000;
        DrivenClock::highResolution = true;
        DrivenClock::appState = SDL_APPACTIVE | SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS;
        DrivenClock::events.clear();
        g_ticks = g_frames = g_tickCost = g_firstTickCost = 0;
        g_ticksSinceFrame = g_mostTicksBetweenFrames = 0;
        g_minimised = 0;
        m_application->mb_running = 1;
    }

    void TearDown() override
    {
        if (!m_scratch.empty()) {
            g_popupMessages.clear();
            g_pendingQuestion = 0;
            g_databaseInfo.mb_valid = 0;
            g_popupAnswer = m_savedAnswer;
            g_saveFolder = m_savedSaveFolder;
            std::error_code error;
            std::filesystem::remove_all(m_scratch, error);
        }
        setLoopClock(nullptr);
        g_cricket = nullptr;
        ShellTest::TearDown();
    }

    // A screen of `kind` that ticks and paints through the loop's counters.
    void registerLoopScreen(int id, int kind)
    {
        CScreenRecord record;
        record.mi_id = id;
        record.mi_kind = kind;
        record.mp_update = loopUpdate;
        record.mp_overlay = loopOverlay;
        registerScreen(record, m_application->mvo_screens);
    }

    // A folder of the test's own, empty when none could be made; the save
    // folder, the pop-up answer and question and the database flag are put
    // back and the folder removed after the test.
    std::string scratchFolder()
    {
        char folder[] = "/tmp/kestrove_closebox_XXXXXX";
        if (mkdtemp(folder) == nullptr)
            return std::string();
        m_scratch = folder;
        m_savedSaveFolder = g_saveFolder;
        m_savedAnswer = g_popupAnswer;
        return m_scratch;
    }

    // A career of one coach without a post, saving into a folder of the
    // test's own (scratchFolder); empty when none could be made.
    std::string careerSavingToScratch()
    {
        const std::string folder = scratchFolder();
        if (folder.empty())
            return folder;
        g_saveFolder = folder;
        g_databaseInfo.mb_valid = 1;
        m_cricket.mi_gameMode = kGameModeTournamentCareer;
        m_cricket.mi_userTeam = 0;
        db_coaches.resize(1);
        return folder;
    }

    void runFor(int64_t units)
    {
        g_stopAt = DrivenClock::now + units;
        runMainLoop();
    }

    CCricket m_cricket;

private:
    std::string m_scratch;
    std::string m_savedSaveFolder;
    int m_savedAnswer = 0;
};

TEST_F(MainLoopTest, HundredTicksAndAtMostSixtyFramesASecond)
{
    runFor(10000000);
    EXPECT_GE(g_ticks, 99);
    EXPECT_LE(g_ticks, 101);
    EXPECT_GE(g_frames, 55);
    EXPECT_LE(g_frames, 61);
    EXPECT_NEAR(m_window->mf_clock, g_ticks * 0.01f, 0.01f);
    EXPECT_EQ(m_application->mi_screenId, kTitleScreen);
    EXPECT_EQ(g_cricket->mb_matchSounds, 1);
    EXPECT_EQ(g_databaseInfo.mb_valid, 0);
}

// The Australian score format read from the options file at start-up is
// still on once the main loop runs, as the other match-day options are.
TEST_F(MainLoopTest, TheAustralianScoreFormatReadAtStartUpIsKept)
{
    const uint8_t kept = m_application->mb_australianScoreFormat;
    m_application->mb_australianScoreFormat = 1;
    runFor(100000);
    EXPECT_EQ(1, m_application->mb_australianScoreFormat);
    m_application->mb_australianScoreFormat = kept;
}

// A screen whose ticks change nothing, with no input: an idle second keeps
// its hundred ticks, paints no frame (after the first) and wakes the loop
// about as often as a tick or a frame is due, not every millisecond.
TEST_F(MainLoopTest, AnIdleSecondPaintsNothingAndWakesOnlyWhenDue)
{
    g_idleScreen = true;
    runFor(1000000);
    const int frames = g_framesPainted;
    const int polls = DrivenClock::polls;
    g_ticks = 0;
    m_application->mb_running = 1;
    runFor(10000000);
    g_idleScreen = false;
    EXPECT_GE(g_ticks, 99);
    EXPECT_LE(g_ticks, 101);
    EXPECT_EQ(0, g_framesPainted - frames) << "frames painted in an idle second";
    // A pass does one thing (a tick, a frame or a wait): about two passes
    // for each of the hundred ticks and sixty frames due, against a
    // thousand and more when the loop wakes every millisecond.
    EXPECT_LE(DrivenClock::polls - polls, 350) << "passes of the loop in an idle second";
}

TEST_F(MainLoopTest, MillisecondClockWithoutTheCounter)
{
    DrivenClock::highResolution = false;
    runFor(1000);
    EXPECT_GE(g_ticks, 99);
    EXPECT_LE(g_ticks, 101);
    EXPECT_GE(g_frames, 55);
    EXPECT_LE(g_frames, 63);
}

TEST_F(MainLoopTest, SlowTicksCatchUpBeforeAnyFrame)
{
    g_tickCost = 150000;  // 15 ms a tick
    runFor(10000000);
    // Ticks run back to back: the logic never lets a frame in.
    EXPECT_EQ(g_frames, 0);
    EXPECT_GE(g_ticks, 60);
}

TEST_F(MainLoopTest, TicksThatFellBehindRunBeforeAFrameButNotDuringAutoSimulation)
{
    // One tick of 300 ms leaves thirty ticks due.
    g_firstTickCost = 3000000;
    runFor(10000000);
    EXPECT_GE(g_mostTicksBetweenFrames, 25);

    g_ticks = g_frames = 0;
    g_ticksSinceFrame = g_mostTicksBetweenFrames = 0;
    m_cricket.mb_autoSimulating = 1;
    m_application->mb_running = 1;
    runFor(10000000);
    EXPECT_LE(g_mostTicksBetweenFrames, 3);
    EXPECT_GT(g_frames, 40);
}

TEST_F(MainLoopTest, MinimisedGameScreenStopsTheLogic)
{
    // The first switch goes to the title screen; move on to a game screen.
    CScreenRecord& title = m_application->mvo_screens[0];
    title.mp_enter = [] { setScreen(g_application, kNewsScreen); };
    DrivenClock::appState = SDL_APPMOUSEFOCUS;
    g_minimised = 1;
    SDL_Event key;
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    DrivenClock::events.push_back(key);
    // Nothing ends the loop while no tick runs: stop it from the clock.
    g_stopAt = DrivenClock::now + 10000000;
    LoopClock stopping = kDriven;
    stopping.sleep = [](uint32_t ms) {
        DrivenClock::sleep(ms);
        if (DrivenClock::now >= g_stopAt)
            g_application->mb_running = 0;
    };
    setLoopClock(&stopping);
    runMainLoop();
    EXPECT_EQ(g_ticks, 0);
    EXPECT_EQ(g_frames, 0);
    // The event that arrived meanwhile was discarded.
    EXPECT_TRUE(DrivenClock::events.empty());
    EXPECT_EQ(m_window->mab_keys[1], 0);
}

TEST_F(MainLoopTest, CloseBoxEndsTheLoopBeforeACareer)
{
    SDL_Event quit;
    quit.type = SDL_QUIT;
    DrivenClock::events.push_back(quit);
    runFor(10000000);
    EXPECT_EQ(m_application->mb_quitRequested, 1);
    EXPECT_EQ(m_application->mb_running, 0);
    EXPECT_LT(g_ticks, 5);
}

TEST_F(MainLoopTest, CloseBoxOnlyAsksOnceACareerRuns)
{
    g_databaseInfo.mb_valid = 1;
    m_cricket.mi_gameMode = 5;
    handleQuitRequest(m_application);
    EXPECT_EQ(m_application->mb_quitRequested, 1);
    EXPECT_EQ(m_application->mb_running, 1);
    g_databaseInfo.mb_valid = 0;
}

TEST_F(MainLoopTest, EventsSetTheWindowsInputState)
{
    SDL_Event e;
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_KP_MINUS;
    handleEvent(e);
    EXPECT_EQ(m_window->mab_keys[12], 1);
    EXPECT_EQ(m_window->mab_keys[74], 1);
    e.type = SDL_KEYUP;
    handleEvent(e);
    EXPECT_EQ(m_window->mab_keys[12], 0);
    EXPECT_EQ(m_window->mab_keys[74], 0);

    // The wheel away from the user scrolls up (+1), towards the user down (-1).
    for (const auto& [button, wheel] : {std::pair{SDL_BUTTON_WHEELUP, 1}, std::pair{SDL_BUTTON_WHEELDOWN, -1}}) {
        SCOPED_TRACE(wheel);
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = static_cast<Uint8>(button);
        handleEvent(e);
        EXPECT_EQ(m_window->mi_wheel, wheel);
        EXPECT_EQ(m_window->mb_leftButton, 0);
        EXPECT_EQ(m_window->mb_rightButton, 0);
        e.type = SDL_MOUSEBUTTONUP;
        handleEvent(e);
        EXPECT_EQ(m_window->mi_wheel, 0);
    }
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    handleEvent(e);
    EXPECT_EQ(m_window->mb_rightButton, 1);
    EXPECT_EQ(m_window->mb_leftButton, 0);
    e.type = SDL_MOUSEBUTTONUP;
    handleEvent(e);
    EXPECT_EQ(m_window->mb_rightButton, 0);
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    handleEvent(e);
    EXPECT_EQ(m_window->mb_leftButton, 1);
    e.button.button = SDL_BUTTON_MIDDLE;
    handleEvent(e);
    EXPECT_EQ(m_window->mb_rightButton, 0);

    e.type = SDL_MOUSEMOTION;
    e.motion.x = 300;
    e.motion.y = 200;
    handleEvent(e);
    EXPECT_EQ(m_window->mi_mouseX, 300);
    EXPECT_EQ(m_window->mi_mouseY, 200);

    e.type = SDL_ACTIVEEVENT;
    e.active.state = SDL_APPACTIVE;
    e.active.gain = 0;
    handleEvent(e);
    EXPECT_EQ(g_minimised, 1);
    e.active.gain = 1;
    handleEvent(e);
    EXPECT_EQ(g_minimised, 0);
}

// On the platform's own clock the loop takes the events SDL holds.
TEST_F(MainLoopTest, ThePlatformClockTakesTheQueuedEvents)
{
    setLoopClock(nullptr);
    struct Drained {
        ~Drained()
        {
            SDL_Event left;
            while (SDL_PollEvent(&left) == 1) {
            }
        }
    } drained;
    SDL_Event motion = {};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 321;
    motion.motion.y = 123;
    ASSERT_EQ(0, SDL_PushEvent(&motion));
    // The screen stops the loop after a few ticks of its own.
    DrivenClock::now = 0;
    g_tickCost = 1;
    g_stopAt = 3;
    runMainLoop();
    EXPECT_EQ(321, m_window->mi_mouseX);
    EXPECT_EQ(123, m_window->mi_mouseY);
}

// The progress text is word-wrapped in its band: a text too long for one
// line goes on below it, and nothing is drawn right of the band.
TEST_F(MainLoopTest, ProgressTextWrapsWithinItsBand)
{
    setScreen(m_application, kTitleScreen);
    TTF_Font* font = m_application->map_fonts[6];
    ASSERT_NE(nullptr, font);
    const int skip = TTF_FontLineSkip(font);
    std::string keptText = g_progressText;
    // White text pixels in the rectangle after the progress of the text.
    auto white = [&](const char* text, int x1, int x2, int y1, int y2) {
        m_window->mb_redraw = 0;
        showProgress(text, 40.0f);
        int count = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) {
                const SDL_Color c = pixel(x, y);
                count += c.r > 230 && c.g > 230 && c.b > 230 ? 1 : 0;
            }
        return count;
    };
    const char* longText = "Simulating the fixtures of the day for every club and country of the world";
    EXPECT_GT(white(longText, 726, 986, 75 + skip, 75 + 2 * skip), white("Short", 726, 986, 75 + skip, 75 + 2 * skip) + 50);
    EXPECT_EQ(white("Short", 987, 1024, 75, 75 + 3 * skip), white(longText, 987, 1024, 75, 75 + 3 * skip));
    snprintf(g_progressText, sizeof g_progressText, "%s", keptText.c_str());
}

TEST_F(MainLoopTest, ProgressPaintsOnlyItsRectangleUnlessARepaintIsPending)
{
    setScreen(m_application, kTitleScreen);
    g_frames = 0;
    m_window->mb_redraw = 0;
    showProgress("Loading", 40.0f);
    EXPECT_EQ(g_frames, 0);
    EXPECT_EQ(g_progressVisible, 0);
    EXPECT_EQ(g_progressForceRender, 0);
    // The bar: 2.5 pixels a per cent from x 731 in colour 7 (yellow).
    SDL_Color bar = pixel(731 + 90, 60);
    EXPECT_GT(bar.r, 200);
    EXPECT_GT(bar.g, 200);
    EXPECT_LT(bar.b, 60);
    SDL_Color rest = pixel(731 + 110, 60);
    EXPECT_LT(rest.r, 200);

    m_window->mb_redraw = 1;
    showProgress("Loading", 50.0f);
    EXPECT_EQ(g_frames, 1);
    EXPECT_EQ(m_window->mb_redraw, 0);
}

}

namespace {

// The close box (or a polite kill, which SDL turns into the same request)
// during a career saves the game and asks as Save & Exit does; the program
// goes on until the answer.
TEST_F(MainLoopTest, CloseBoxDuringACareerSavesAndAsksAsSaveAndExit)
{
    const std::string folder = careerSavingToScratch();
    ASSERT_FALSE(folder.empty());
    // An answer an earlier pop-up left unread does not answer the question.
    g_popupAnswer = POPUP_ANSWER_NO;

    // SDL delivers a polite kill as the close request when it handles the
    // signal (it does unless the program set a handler of its own).
    struct sigaction current = {};
    sigaction(SIGTERM, nullptr, &current);
    if (current.sa_handler != SIG_DFL && current.sa_handler != SIG_IGN) {
        raise(SIGTERM);
        SDL_Event event;
        bool quit = false;
        for (int k = 0; k < 100 && !quit; ++k)
            while (SDL_PollEvent(&event))
                if (event.type == SDL_QUIT) {
                    quit = true;
                    handleEvent(event);
                }
        EXPECT_TRUE(quit);
    } else {
        SDL_Event quit;
        quit.type = SDL_QUIT;
        handleEvent(quit);
    }
    EXPECT_EQ(1, m_application->mb_quitRequested);
    EXPECT_EQ(1, m_application->mb_running);

    globalUiTick(m_application);
    EXPECT_EQ(0, m_application->mb_quitRequested);
    EXPECT_EQ(1, m_application->mb_running);
    EXPECT_EQ(kExitQuestion, g_pendingQuestion);
    ASSERT_FALSE(g_popupMessages.empty());
    EXPECT_STREQ("Game saved. Are you sure you wish to exit?", g_popupMessages.back().ms_text);
    EXPECT_TRUE(std::filesystem::exists(std::string(folder) + "/Unemployed 000.scc"));

    g_popupMessages.clear();
    g_pendingQuestion = 0;

    // On the exit screen the career is saved already: the close box ends the
    // program there without saving or asking again.
    std::filesystem::remove(std::string(folder) + "/Unemployed 000.scc");
    registerLoopScreen(kExitScreen, 1);
    setScreen(m_application, kExitScreen);
    m_application->mb_quitRequested = 1;
    globalUiTick(m_application);
    EXPECT_EQ(0, m_application->mb_running);
    EXPECT_EQ(0, g_pendingQuestion);
    EXPECT_TRUE(g_popupMessages.empty());
    EXPECT_FALSE(std::filesystem::exists(std::string(folder) + "/Unemployed 000.scc"));
    m_application->mb_running = 1;

    // Before the career is built (the set-up screen) there is nothing to
    // save: the close box ends the program.
    db_coaches.clear();
    m_application->mb_quitRequested = 1;
    globalUiTick(m_application);
    EXPECT_EQ(0, m_application->mb_running);
    EXPECT_TRUE(g_popupMessages.empty());
}

// A save at the close box that fails (the documents folder cannot be
// written) asks whether to leave without saving: No keeps the game, Yes
// leaves; the Save & Exit button's failure still only says the game goes on.
TEST_F(MainLoopTest, CloseBoxWhoseSaveFailsOffersToLeaveWithoutSaving)
{
    const std::string folder = scratchFolder();
    ASSERT_FALSE(folder.empty());
    // A folder under a plain file can never be made or written.
    const std::string blocker = folder + "/file";
    ASSERT_TRUE(writeWholeFile(blocker, std::vector<uint8_t>{1}));
    g_saveFolder = blocker + "/saves";
    g_databaseInfo.mb_valid = 1;
    m_cricket.mi_gameMode = kGameModeTournamentCareer;
    db_coaches.resize(1);
    registerLoopScreen(kExitScreen, 1);
    const int startScreen = m_application->mi_screenId;

    for (const int answer : {POPUP_ANSWER_NO, POPUP_ANSWER_YES}) {
        SCOPED_TRACE(answer);
        g_popupMessages.clear();
        m_application->mb_quitRequested = 1;
        globalUiTick(m_application);
        EXPECT_EQ(1, m_application->mb_running);
        EXPECT_EQ(kExitQuestion, g_pendingQuestion);
        ASSERT_EQ(1u, g_popupMessages.size());
        const std::string text = g_popupMessages[0].ms_text;
        EXPECT_NE(std::string::npos, text.find("could not be saved")) << text;
        EXPECT_NE(std::string::npos, text.find("Leave without saving?")) << text;
        // The answer, once the pop-up is closed.
        g_popupMessages.clear();
        g_popupAnswer = answer;
        globalUiTick(m_application);
        EXPECT_EQ(0, g_pendingQuestion);
        EXPECT_EQ(answer == POPUP_ANSWER_YES ? kExitScreen : startScreen, m_application->mi_screenId);
    }
    db_coaches.clear();
}

// A save written without its views file (the replays and Recent Overs
// marks of the matches) stands, and the player is told before he leaves,
// from the Save & Exit button as from the close box; with the views file
// written the question is the plain one. The told question fits the pop-up
// above its buttons.
TEST_F(MainLoopTest, ASaveWithoutItsViewsFileIsToldOnSaveAndExitAndAtTheCloseBox)
{
    const std::string folder = careerSavingToScratch();
    ASSERT_FALSE(folder.empty());
    // The pop-up, and a match of the day with one watched ball, whose views
    // file is due; both gone at the end, as the coach is.
    struct DayWithAWatchedBall {
        CMatch match;
        DayWithAWatchedBall(CWidgetBlock* panel)
        {
            createPopupDialog(panel);
            match.mvo_ballRecords.resize(1);
            db_matches.push_back(&match);
        }
        ~DayWithAWatchedBall()
        {
            db_matches.clear();
            db_coaches.clear();
            deletePopupDialog();
        }
    } day(&m_application->mo_navigationPanel);
    const std::string save = folder + "/Unemployed 000.scc";
    const std::string views = save + ".views";

    struct Path {
        const char* name;
        std::function<void()> press;
    };
    const Path paths[] = {
        {"Save & Exit", [this] {
             g_navigationBar.saveExitButton.mi_state = GUI_CLICKED;
             globalUiTick(m_application);
         }},
        {"close box", [this] {
             m_application->mb_quitRequested = 1;
             globalUiTick(m_application);
         }},
    };
    for (const bool viewsFail : {true, false}) {
        // A folder holding a file stands where the views file goes: it can
        // be neither replaced nor removed.
        if (viewsFail)
            std::filesystem::create_directories(views + "/kept");
        for (const Path& path : paths) {
            SCOPED_TRACE(std::string(path.name) + (viewsFail ? ", views file failing" : ", views file written"));
            std::filesystem::remove(save);
            g_popupMessages.clear();
            g_pendingQuestion = 0;
            path.press();
            EXPECT_TRUE(std::filesystem::is_regular_file(save)) << "the save stands";
            EXPECT_EQ(kExitQuestion, g_pendingQuestion);
            ASSERT_EQ(1u, g_popupMessages.size());
            EXPECT_EQ(POPUP_YES_NO, g_popupMessages[0].mi_kind);
            const std::string text = g_popupMessages[0].ms_text;
            if (!viewsFail) {
                EXPECT_EQ("Game saved. Are you sure you wish to exit?", text);
                EXPECT_TRUE(std::filesystem::is_regular_file(views));
                continue;
            }
            EXPECT_EQ(0u, text.find("Game saved, but without the replays and Recent Overs marks")) << text;
            EXPECT_NE(std::string::npos, text.find("Are you sure you wish to exit?")) << text;
            EXPECT_TRUE(std::filesystem::is_directory(views));
            // Set as the pop-up sets it: from 45 below the dialog's top, in
            // its band, ending above its Yes button.
            TTF_Font* font = m_application->map_fonts[0];
            int spaceWidth = 0;
            int height = 0;
            TTF_SizeText(font, " ", &spaceWidth, &height);
            const std::vector<std::string> lines =
                wrapTextLines(text.c_str(), g_popupDialog->mi_w - 20, 1, spaceWidth, [font](const std::string& word) {
                    int w = 0;
                    int h = 0;
                    TTF_SizeText(font, word.c_str(), &w, &h);
                    return w;
                });
            const int buttonTop = g_popupDialog->mi_titleHeight + g_popupButtons[3]->mi_y;
            EXPECT_LE(45 + static_cast<int>(lines.size()) * TTF_FontLineSkip(font), buttonTop) << lines.size();
        }
        std::filesystem::remove_all(views);
    }
}

} // namespace

// The unread count stands at 130 beside a short caption and moves right,
// clear of the caption, for a long first name, never past the bar's frame.
namespace {

// The progress overlay: the panel picture at (706, 23), the game date (or
// "Setting up game" before there is one) centred at (856, 31), a grey bar
// from x 731 to 981 filled 2.5 pixels a per cent in yellow (red while a stop
// of the auto-simulation is asked for), and the text wrapped from (726, 75)
// to x 986. The transfer window's notice stands in the same place. The
// screen matches one drawn of those pieces by hand.
TEST_F(MainLoopTest, TheProgressOverlayAndTheTransferNoticeDrawTheirPieces)
{
    setScreen(m_application, kTitleScreen);
    ASSERT_EQ(0, loadSkin(&m_application->mo_skin, "std"));
    TTF_Font* font = m_application->map_fonts[6];
    const std::string keptText = g_progressText;
    const uint8_t keptStop = g_autoSimStopRequested;
    const CDate keptDate = m_cricket.mo_date;
    CDate date;
    date.mi_day = 14;
    date.mi_month = 6;
    date.mi_year = 2012;
    CDate none;
    none.mi_day = -50;
    const char* const longText = "Simulating the fixtures of the day for every club and country of the world";
    auto region = [&] {
        std::vector<uint16_t> out;
        const SDL_Surface* s = m_window->mp_screen;
        for (int y = 0; y < 160; ++y)
            for (int x = 680; x < 1024; ++x)
                out.push_back(static_cast<const Uint16*>(s->pixels)[y * s->pitch / 2 + x]);
        return out;
    };
    auto panelAndDate = [&](const CDate& shown) {
        m_application->mo_skin.image(kSkinSimUpdate).blit(706, 23);
        if (shown.mi_day == -50)
            drawText(856, 31, m_window, ALIGN_CENTRE, 2, font, "Setting up game");
        else
            drawText(856, 31, m_window, ALIGN_CENTRE, 2, font, "%s", shown.toText());
    };
    const struct {
        float percent;
        bool stop, dated;
        const char* text;
    } cases[] = {{0.0f, false, true, "Loading"}, {40.0f, false, true, longText}, {100.0f, false, false, "Done"},
                 {55.5f, true, true, "Stopping"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        m_cricket.mo_date = c.dated ? date : none;
        g_autoSimStopRequested = c.stop ? 1 : 0;
        clearScreen();
        panelAndDate(m_cricket.mo_date);
        fillRect(731, 57, 981, 67, 9);
        fillRect(731, 57, 731 + static_cast<int>(2.5f * c.percent), 67, c.stop ? 14 : 7);
        drawWrappedText(m_window, 726, 75, 986, 1, 2, font, "%s", c.text);
        const std::vector<uint16_t> expected = region();
        clearScreen();
        m_window->mb_redraw = 0;
        showProgress(c.text, c.percent);
        EXPECT_TRUE(expected == region());
        EXPECT_STREQ(c.text, g_progressText);
    }

    // The transfer window's notice on a full repaint.
    m_cricket.mo_date = date;
    clearScreen();
    panelAndDate(date);
    drawWrappedText(m_window, 726, 75, 986, 1, 2, font, "%s",
                    "Computing Transfer Window... this may take a few minutes!....");
    const std::vector<uint16_t> expected = region();
    clearScreen();
    g_transferWindowNotice = 1;
    m_window->mb_redraw = 1;
    renderFrame(m_application);
    g_transferWindowNotice = 0;
    EXPECT_TRUE(expected == region());

    snprintf(g_progressText, sizeof g_progressText, "%s", keptText.c_str());
    g_autoSimStopRequested = keptStop;
    m_cricket.mo_date = keptDate;
    freeSkin(&m_application->mo_skin);
}

} // namespace

namespace {

// Saving at the close box dims the screen and shows the progress overlay at
// 20 per cent with its text for one frame; then the text is a blank and the
// overlay hidden, and the screen is no longer dimmed.
TEST_F(MainLoopTest, TheSaveShowsItsProgressAtTwentyPerCentOverADimmedScreen)
{
    const std::string folder = careerSavingToScratch();
    ASSERT_FALSE(folder.empty());
    setScreen(m_application, kNewsScreen);
    TTF_Font* font = m_application->map_fonts[6];
    auto region = [&] {
        std::vector<uint16_t> out;
        const SDL_Surface* s = m_window->mp_screen;
        for (int y = 0; y < 200; ++y)
            for (int x = 600; x < 1024; ++x)
                out.push_back(static_cast<const Uint16*>(s->pixels)[y * s->pitch / 2 + x]);
        return out;
    };
    clearScreen(90, 140, 200);
    drawPanel(0, 0, 1023, 767);
    drawText(856, 31, m_window, ALIGN_CENTRE, 2, font, "Setting up game");
    fillRect(731, 57, 981, 67, 9);
    fillRect(731, 57, 731 + 50, 67, 7);
    drawWrappedText(m_window, 726, 75, 986, 1, 2, font, "%s", "Saving game file, please wait.....");
    const std::vector<uint16_t> expected = region();

    clearScreen(90, 140, 200);
    m_cricket.mo_date.mi_day = -50;
    m_window->mb_redraw = 0;
    m_application->mb_quitRequested = 1;
    globalUiTick(m_application);
    EXPECT_EQ(kExitQuestion, g_pendingQuestion);
    EXPECT_TRUE(expected == region());
    EXPECT_EQ(20.0f, g_progressFraction);
    EXPECT_STREQ(" ", g_progressText);
    EXPECT_EQ(0, g_progressVisible);
    EXPECT_EQ(0, m_application->mb_dimScreen);
    g_popupMessages.clear();
    g_pendingQuestion = 0;
    // Without an application there is nothing to save or ask.
    saveAndExit(nullptr, true);
    EXPECT_TRUE(g_popupMessages.empty());
    EXPECT_EQ(0, g_pendingQuestion);
    db_coaches.clear();
    snprintf(g_progressText, sizeof g_progressText, "%s", "");
    g_progressFraction = 0.0f;
}

} // namespace

namespace {

// The number of unread messages stands on the News button on every page of
// the career, but not in a custom series, nor on the match or the
// auto-simulation screens, nor when every message is read.
TEST_F(MainLoopTest, TheUnreadCountShowsWhereItBelongs)
{
    registerLoopScreen(kMatchScreen, 2);
    registerLoopScreen(kAutoSimScreen, 2);
    db_coaches.resize(1);
    CCoachMessage message;
    message.mb_read = 0;
    const struct {
        int screen, mode, unread;
        bool shown;
    } cases[] = {
        {kNewsScreen, 1, 3, true},    {kNewsScreen, 5, 1, true},     {kNewsScreen, 2, 3, false},
        {kMatchScreen, 1, 3, false},  {kAutoSimScreen, 1, 3, false}, {kNewsScreen, 1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "screen " << c.screen << ", mode " << c.mode << ", " << c.unread);
        db_coaches[0].mc_messages.assign(static_cast<size_t>(c.unread), message);
        db_coaches[0].mc_messages.push_back(CCoachMessage());
        db_coaches[0].mc_messages.back().mb_read = 1;
        m_cricket.mi_gameMode = c.mode;
        setScreen(m_application, c.screen);
        clearScreen();
        m_window->mb_redraw = 1;
        renderFrame(m_application);
        int yellow = 0;
        for (int y = 92; y < 125; ++y)
            for (int x = 100; x < 170; ++x) {
                const SDL_Color p = pixel(x, y);
                yellow += p.r > 200 && p.g > 200 && p.b < 80 ? 1 : 0;
            }
        EXPECT_EQ(c.shown, yellow > 0);
        EXPECT_EQ(c.unread, g_unreadMessages);
    }
    db_coaches.clear();
    countUnreadMessages();
}

} // namespace

TEST(UnreadCount, StandsClearOfTheNewsCaption)
{
    ASSERT_EQ(0, TTF_Init());
    TTF_Font* captionFont = TTF_OpenFont(kFontFile, 12);
    TTF_Font* countFont = TTF_OpenFont(kFontFile, kApplicationFontSizes[6]);
    ASSERT_NE(nullptr, captionFont);
    ASSERT_NE(nullptr, countFont);
    const int captionX = 1 + kSideBarCaptionX; // the News button's place
    struct Case {
        const char* caption;
        const char* count;
        bool atItsPlace;
    } cases[] = {{"Pat's News", "3", true},       {"Ann's News", "12", true},  {"Declan's News", "2", false},
                 {"Declan's News", "148", false}, {"Marcus's News", "9", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " " + c.count);
        int captionWidth = 0, countWidth = 0, h = 0;
        ASSERT_EQ(0, TTF_SizeText(captionFont, c.caption, &captionWidth, &h));
        ASSERT_EQ(0, TTF_SizeText(countFont, c.count, &countWidth, &h));
        const int x = unreadCountCentreX(captionFont, countFont, captionX, c.caption, c.count);
        if (c.atItsPlace) {
            EXPECT_EQ(130, x);
        } else {
            // Pushed right: its left half (rounded up) 4 pixels past the caption.
            EXPECT_EQ(captionX + captionWidth + 4 + (countWidth + 1) / 2, x);
        }
        EXPECT_GE(x - countWidth / 2, captionX + captionWidth + 2);
        EXPECT_LE(x + (countWidth + 1) / 2, 164);
    }
    // A caption too long for the count beside it: the count stands against
    // the bar's frame (right edge 163), over the caption's end, but never
    // left of its own place.
    const struct {
        const char* caption;
        const char* count;
    } crowded[] = {{"Bartholomew's News", "3"}, {"Bartholomew's News", "148"}, {"Maximilian's News", "27"}};
    for (const auto& c : crowded) {
        SCOPED_TRACE(std::string(c.caption) + " " + c.count);
        int captionWidth = 0, countWidth = 0, h = 0;
        ASSERT_EQ(0, TTF_SizeText(captionFont, c.caption, &captionWidth, &h));
        ASSERT_EQ(0, TTF_SizeText(countFont, c.count, &countWidth, &h));
        const int half = (countWidth + 1) / 2;
        ASSERT_GT(captionX + captionWidth + 4 + half, 163 - half);
        ASSERT_GT(163 - half, 130);
        EXPECT_EQ(163 - half, unreadCountCentreX(captionFont, countFont, captionX, c.caption, c.count));
    }
    EXPECT_EQ(130, unreadCountCentreX(captionFont, countFont, captionX, "Bartholomew's News", "1234567890123"));
    // Without its fonts the count keeps its place.
    EXPECT_EQ(130, unreadCountCentreX(nullptr, countFont, captionX, "Declan's News", "2"));
    TTF_CloseFont(captionFont);
    TTF_CloseFont(countFont);
    TTF_Quit();
}
