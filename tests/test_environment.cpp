// Every test process works in folders of its own, so that two test
// processes on one build never meet and no test reads or writes the real
// user's folders. At start-up the process makes a fresh root under $TMPDIR
// (else /tmp) holding
//   home/       its home; the documents folder is home/Documents,
//   tmp/        the folder testing::TempDir() names,
//   game/       its working folder: the build's game folder over again, every
//               folder its own and every file a link to the build's,
//   tools/      a link to the build's tools (the virtual-display runs find
//               the window closer at ../tools from the game folder),
// and runs in game/, so that what a test writes beside the game's files
// (saves, histories, options, pages, pictures, copied skins) stays in the
// process. The root goes when the process ends. SDL runs on its headless
// drivers. (CTest's per-test environment list cannot carry more than one
// entry through test discovery, so the values are set here instead.)
#include "kestrove_test_paths.h"
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

[[noreturn]] void environmentFailed(const std::string& what, const std::error_code& error = {})
{
    std::fprintf(stderr, "test environment: %s%s%s\n", what.c_str(), error ? ": " : "",
                 error ? error.message().c_str() : "");
    std::abort();
}

// The build's game folder over again at `to`: its folders made, its files
// linked.
void linkGameFolder(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    fs::create_directories(to, error);
    if (error)
        environmentFailed("cannot make " + to.string(), error);
    for (auto it = fs::recursive_directory_iterator(from, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        const fs::path target = to / it->path().lexically_relative(from);
        if (it->is_directory())
            fs::create_directory(target, error);
        else
            fs::create_symlink(it->path(), target, error);
        if (error)
            environmentFailed("cannot mirror " + it->path().string(), error);
    }
    if (error)
        environmentFailed("cannot read the game folder " + from.string(), error);
}

struct TestEnvironment {
    TestEnvironment()
    {
        const char* tmp = std::getenv("TMPDIR");
        const std::string base = tmp && *tmp ? tmp : "/tmp";
        std::string pattern = base + "/kestrove_tests_" + std::to_string(getpid()) + "_XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (!mkdtemp(buffer.data()))
            environmentFailed("cannot make a folder like " + pattern);
        m_root = buffer.data();
        m_owner = getpid();

        std::error_code error;
        m_original = fs::current_path(error);
        const fs::path home = m_root / "home";
        const fs::path temporary = m_root / "tmp";
        const fs::path game = m_root / "game";
        fs::create_directories(home, error);
        fs::create_directories(temporary, error);
        if (error)
            environmentFailed("cannot make the folders of " + m_root.string(), error);
        linkGameFolder(KESTROVE_TEST_GAME_DIR, game);
        fs::create_directory_symlink(fs::path(KESTROVE_TEST_GAME_DIR).parent_path() / "tools", m_root / "tools", error);
        fs::current_path(game, error);
        if (error)
            environmentFailed("cannot work in " + game.string(), error);

        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_DOCUMENTS_DIR", (home / "Documents").c_str(), 1);
        setenv("TEST_TMPDIR", temporary.c_str(), 1);
    }

    ~TestEnvironment()
    {
        // A child the process forked (a death test) leaves the root alone.
        if (getpid() != m_owner)
            return;
        std::error_code error;
        if (!m_original.empty())
            fs::current_path(m_original, error);
        fs::remove_all(m_root, error);
    }

    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    fs::path m_root;
    fs::path m_original;
    pid_t m_owner = 0;
};

const TestEnvironment g_testEnvironment;

} // namespace

// A test that leaves the game-state pointer other than it found it (a fixture
// pointing it at its own object and not putting it back) fails here: the
// next test would read a freed object. So does one that leaves the seconds
// of the watched ball set by a match day it stepped: the next test's matches
// would run ahead of their calls. So does one that leaves the watch options
// or the play mode changed (the options dialog's "Done", the pace
// selector): the next test's match would stop on other balls.
#include <gtest/gtest.h>

#include "app/options.h"
#include "world/cricket.h"
#include "match/flow.h"

namespace {

bool sameWatchOptions(const CMatchOptions& a, const CMatchOptions& b)
{
    return a.mb_watchAll == b.mb_watchAll && a.mb_watchDots == b.mb_watchDots &&
           a.mb_watchSingles == b.mb_watchSingles && a.mb_watchTwosThreesFives == b.mb_watchTwosThreesFives &&
           a.mb_watchFours == b.mb_watchFours && a.mb_watchSixes == b.mb_watchSixes &&
           a.mb_watchWickets == b.mb_watchWickets && a.mb_watchChances == b.mb_watchChances &&
           a.mb_watchCelebrations == b.mb_watchCelebrations && a.mi_animationOption == b.mi_animationOption;
}

class GameStateGuard : public ::testing::EmptyTestEventListener {
    CCricket* m_before = nullptr;
    int32_t m_watchedSecondsBefore = 0;
    CMatchOptions m_watchOptionsBefore;
    int32_t m_playModeBefore = 0;
    void OnTestStart(const ::testing::TestInfo&) override
    {
        m_before = g_cricket;
        m_watchedSecondsBefore = g_watchedBallSeconds;
        m_watchOptionsBefore = g_matchOptions;
        m_playModeBefore = g_playMode;
    }
    void OnTestEnd(const ::testing::TestInfo& info) override
    {
        if (g_cricket != m_before) {
            ADD_FAILURE() << info.test_suite_name() << "." << info.name()
                          << " left the game-state pointer changed";
            g_cricket = m_before;
        }
        if (g_watchedBallSeconds != m_watchedSecondsBefore) {
            ADD_FAILURE() << info.test_suite_name() << "." << info.name() << " left the watched ball's seconds at "
                          << g_watchedBallSeconds;
            g_watchedBallSeconds = m_watchedSecondsBefore;
        }
        if (!sameWatchOptions(g_matchOptions, m_watchOptionsBefore)) {
            ADD_FAILURE() << info.test_suite_name() << "." << info.name() << " left the watch options changed";
            g_matchOptions = m_watchOptionsBefore;
        }
        if (g_playMode != m_playModeBefore) {
            ADD_FAILURE() << info.test_suite_name() << "." << info.name() << " left the play mode at " << g_playMode;
            g_playMode = m_playModeBefore;
        }
    }
};

struct GameStateGuardInstaller {
    GameStateGuardInstaller() { ::testing::UnitTest::GetInstance()->listeners().Append(new GameStateGuard); }
};

const GameStateGuardInstaller g_gameStateGuardInstaller;

} // namespace
