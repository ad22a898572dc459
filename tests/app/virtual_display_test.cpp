// Starts the real program in a virtual X display, closes its window with the
// close box and checks that it ended cleanly and wrote its options file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "app/xvfb_session.h"

namespace {

bool onPath(const char* program)
{
    std::string command = std::string("command -v ") + program + " >/dev/null 2>&1";
    return system(command.c_str()) == 0;
}

TEST(VirtualDisplay, ProgramOpensItsWindowAndTheCloseBoxEndsIt)
{
    if (!onPath("xvfb-run"))
        GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb): the program is not started";
    // The tests run in the game folder.
    namespace fs = std::filesystem;
    fs::path game = fs::current_path();
    fs::path closer = game.parent_path() / "tools" / "kestrove_closewindow";
    if (!fs::exists(closer))
        GTEST_SKIP() << "kestrove_closewindow was not built (no X11 development files)";
    ASSERT_TRUE(fs::exists(game / "kestrove"));

    char pattern[] = "/tmp/kestrove_home_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    fs::path home(pattern);
    fs::path shot = home / "screen.xwd";
    // The program runs from its game folder with a home of its own; the
    // window is found by its caption and asked to close. Leak detection is
    // on (xvfb_session.h).
    const std::string suppressions = xvfb::kLeakSuppressions;
    std::string script =
        "cd '" + game.string() + "' && HOME='" + home.string() + "' XDG_DOCUMENTS_DIR='" +
        (home / "Documents").string() +
        "' SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions='" + suppressions + "' ./kestrove > '" +
        (home / "run.log").string() + "' 2>&1 & pid=$!; '" + closer.string() +
        "' Kestrove 30; sleep 1; '" + closer.string() + "' Kestrove 1 >/dev/null 2>&1; wait $pid; echo $? > '" +
        (home / "status").string() + "'";
    std::string command = "timeout 120 xvfb-run -a -s '-screen 0 1024x768x24' sh -c \"" + script + "\"";
    int rc = system(command.c_str());
    ASSERT_NE(rc, -1);

    FILE* status = fopen((home / "status").c_str(), "r");
    ASSERT_NE(status, nullptr) << "the program did not end";
    int exitStatus = -1;
    ASSERT_EQ(fscanf(status, "%d", &exitStatus), 1);
    fclose(status);
    EXPECT_EQ(exitStatus, 0);
    EXPECT_TRUE(fs::exists(home / "Documents/Kestrove/Options/config12.ini"))
        << "the options file was not written";
    // Shutdown ran to its end: the options were written back at exit.
    FILE* log = fopen((home / "run.log").c_str(), "r");
    ASSERT_NE(log, nullptr);
    std::string text;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, log))
        text += buffer;
    fclose(log);
    EXPECT_NE(text.find("Window closed"), std::string::npos) << text;
    EXPECT_NE(text.find("Kestrove exiting"), std::string::npos) << text;
    std::error_code error;
    fs::remove_all(home, error);
}

}
