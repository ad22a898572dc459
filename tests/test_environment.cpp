// Every test process runs with the build's own home and documents folders
// and SDL's headless drivers, so no test reads or writes the real user's
// folders. (CTest's per-test environment list cannot carry more than one
// entry through test discovery, so the values are set here instead.)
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
