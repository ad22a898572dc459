// Every test process runs with the build's own home and documents folders
// and SDL's headless drivers, so no test reads or writes the real user's
// folders. (CTest's per-test environment list cannot carry more than one
// entry through test discovery, so the values are set here instead.)
#include "kestrove_test_paths.h"
#include <cstdlib>

namespace {

struct TestEnvironment {
    TestEnvironment()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("HOME", KESTROVE_TEST_HOME, 1);
        setenv("XDG_DOCUMENTS_DIR", KESTROVE_TEST_HOME "/Documents", 1);
        setenv("KESTROVE_GAME_DIR", KESTROVE_TEST_GAME_DIR, 1);
    }
};

const TestEnvironment g_testEnvironment;

} // namespace

// A test that leaves the game-state pointer other than it found it (a fixture
// pointing it at its own object and not putting it back) fails here: the
// next test would read a freed object.
#include <gtest/gtest.h>

#include "world/cricket.h"

namespace {

class GameStateGuard : public ::testing::EmptyTestEventListener {
    CCricket* m_before = nullptr;
    void OnTestStart(const ::testing::TestInfo&) override { m_before = g_cricket; }
    void OnTestEnd(const ::testing::TestInfo& info) override
    {
        if (g_cricket != m_before) {
            ADD_FAILURE() << info.test_suite_name() << "." << info.name()
                          << " left the game-state pointer changed";
            g_cricket = m_before;
        }
    }
};

struct GameStateGuardInstaller {
    GameStateGuardInstaller() { ::testing::UnitTest::GetInstance()->listeners().Append(new GameStateGuard); }
};

const GameStateGuardInstaller g_gameStateGuardInstaller;

} // namespace
