#pragma once
// Runs the real program in a virtual X display and drives it with synthetic
// mouse and key events from a small shell script, for tests that try the game
// whole as a player would. The script's steps are shell commands with these
// helpers:
//   wait_log TEXT [SECONDS]   waits until the program's log holds TEXT
//                              (fails the run after SECONDS, 120 by default)
//   wait_log_count TEXT N [SECONDS]  waits until TEXT is in the log N times
//   click X Y                 moves the pointer to (X, Y) and clicks button 1
//   rclick X Y                the same with the right button
//   drag X1 Y1 X2 Y2          presses at (X1, Y1), moves to (X2, Y2), releases
//   key NAME...               presses keys (xdotool names: Return, space, F5)
//   type_text TEXT            types text
//   shot NAME                 screenshot NAME.png in the shots folder
//   pause SECONDS             waits
//   continue_until SCREEN     clicks "Continue" until the screen comes up
//   until_logged TEXT N T CMD runs CMD until the log shows TEXT once more
//   pace N                    sets the match screen's pace with the arrow keys
//   save_game                 Save & Exit until the game is logged as saved
//   new_onlooker_career       New game as Pat Coach with no side, to the news
// The program logs "Screen <id>" on every screen switch, so a step can wait
// for a screen. A failed step stops the script; the window is then closed
// and the run reports which step failed.
#include "kestrove_test_paths.h"
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

namespace xvfb {

// In a sanitizer build the program runs with leak detection on: a leak at
// exit makes its status other than 0, except the few strings libX11 itself
// never frees.
inline constexpr const char* kLeakSuppressions = KESTROVE_TEST_SOURCE_DIR "/app/x11_leaks.supp";

inline bool onPath(const char* program)
{
    std::string command = std::string("command -v ") + program + " >/dev/null 2>&1";
    return system(command.c_str()) == 0;
}

struct Run {
    bool started = false;      // the program was started
    bool stepsPassed = false;  // every step ran
    int exitStatus = -1;       // the program's exit status
    std::string failedStep;    // the step that failed, if one did
    std::string log;           // the program's output
    std::filesystem::path home;   // its home folder (see `keeper`)
    std::filesystem::path shots;  // where the screenshots are
    // Removes the home folder when the last copy of the run goes, unless the
    // test that made it has failed by then: a failed run's log, saves and
    // screenshots stay to be looked at, a passed one's do not pile up.
    std::shared_ptr<const std::filesystem::path> keeper;

    // The end of the program's log, for the failure messages.
    std::string tail() const { return log.substr(log.size() > 6000 ? log.size() - 6000 : 0); }
};

// Why a virtual-display run cannot happen here, or empty when it can.
inline std::string skipReason()
{
    namespace fs = std::filesystem;
    if (!onPath("xvfb-run"))
        return "xvfb-run is not installed (Debian package xvfb)";
    if (!onPath("xdotool"))
        return "xdotool is not installed";
    if (!fs::exists(fs::current_path() / "kestrove"))
        return "the program was not built into the game folder";
    if (!fs::exists(fs::current_path().parent_path() / "tools" / "kestrove_closewindow"))
        return "kestrove_closewindow was not built (no X11 development files)";
    return "";
}

// A test that runs the program in a virtual display: skipped where no run
// can happen here.
class SessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string reason = skipReason();
        if (!reason.empty())
            GTEST_SKIP() << reason;
    }
};

inline std::string readText(const std::filesystem::path& path)
{
    std::string text;
    FILE* file = fopen(path.c_str(), "r");
    if (!file)
        return text;
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, got);
    fclose(file);
    return text;
}

// Runs the program with a fresh home and the steps. `prepare` may fill the
// home before the start (a save to load, say). Screenshots go to
// $KESTROVE_SHOT_DIR/<name> when that is set, else to <home>/shots (gone with
// the home when the test passes).
inline Run run(const std::string& name, const std::string& steps, int timeoutSeconds = 600,
               const std::function<void(const std::filesystem::path& home)>& prepare = {})
{
    namespace fs = std::filesystem;
    Run result;
    fs::path game = fs::current_path();
    fs::path closer = game.parent_path() / "tools" / "kestrove_closewindow";

    std::string pattern = "/tmp/kestrove_" + name + "_XXXXXX";
    std::string buffer = pattern;
    if (!mkdtemp(buffer.data()))
        return result;
    result.home = buffer;
    result.keeper = std::shared_ptr<const fs::path>(new fs::path(result.home), [](const fs::path* home) {
        if (!::testing::Test::HasFailure()) {
            std::error_code ignored;
            fs::remove_all(*home, ignored);
        }
        delete home;
    });
    const char* shotRoot = getenv("KESTROVE_SHOT_DIR");
    result.shots = shotRoot && *shotRoot ? fs::path(shotRoot) / name : result.home / "shots";
    std::error_code error;
    fs::create_directories(result.shots, error);
    fs::create_directories(result.home / "Documents", error);
    if (prepare)
        prepare(result.home);

    fs::path logPath = result.home / "run.log";
    fs::path script = result.home / "steps.sh";
    FILE* file = fopen(script.c_str(), "w");
    if (!file)
        return result;
    fprintf(file,
            "LOG='%s'\nSHOTS='%s'\nSTEP_FAIL='%s'\n"
            "fail() { echo \"$1\" > \"$STEP_FAIL\"; exit 1; }\n"
            "wait_log() { t=${2:-120}; i=0; while ! grep -qF -- \"$1\" \"$LOG\" 2>/dev/null; do"
            " i=$((i+1)); [ $i -gt $((t*10)) ] && fail \"wait_log $1\"; sleep 0.1; done; }\n"
            "wait_log_count() { t=${3:-120}; i=0; while [ \"$(grep -cF -- \"$1\" \"$LOG\" 2>/dev/null)\" -lt \"$2\" ]; do"
            " i=$((i+1)); [ $i -gt $((t*10)) ] && fail \"wait_log_count $1 $2\"; sleep 0.1; done; }\n"
            // The program reads buttons and keys once per logic tick (10 ms):
            // each press is held long enough for a tick to see it.
            "click() { xdotool mousemove \"$1\" \"$2\"; sleep 0.15; xdotool mousedown 1; sleep 0.08;"
            " xdotool mouseup 1; sleep 0.4; }\n"
            "rclick() { xdotool mousemove \"$1\" \"$2\"; sleep 0.15; xdotool mousedown 3; sleep 0.08;"
            " xdotool mouseup 3; sleep 0.4; }\n"
            "drag() { xdotool mousemove \"$1\" \"$2\"; sleep 0.15; xdotool mousedown 1; sleep 0.15;"
            " xdotool mousemove $((($1+$3)/2)) $((($2+$4)/2)); sleep 0.15; xdotool mousemove \"$3\" \"$4\";"
            " sleep 0.15; xdotool mouseup 1; sleep 0.4; }\n"
            "key() { for k in \"$@\"; do xdotool keydown \"$k\"; sleep 0.08; xdotool keyup \"$k\"; sleep 0.05;"
            " done; sleep 0.3; }\n"
            "type_text() { s=\"$1\"; while [ -n \"$s\" ]; do c=\"${s%%\"${s#?}\"}\"; s=\"${s#?}\";"
            " [ \"$c\" = ' ' ] && c=space; xdotool keydown \"$c\"; sleep 0.06; xdotool keyup \"$c\"; sleep 0.04;"
            " done; sleep 0.3; }\n"
            "shot() { sleep 0.5; import -window root \"$SHOTS/$1.png\" 2>/dev/null ||"
            " xwd -root -silent > \"$SHOTS/$1.xwd\" 2>/dev/null; }\n"
            "pause() { sleep \"$1\"; }\n"
            // COMMAND... run until the log holds PATTERN (a fixed string)
            // once more than before: at most TRIES runs, each waited on for
            // TENTHS tenths of a second; returns 1 when the tries run out. A
            // click or key taken while a slow tick is drawn is lost, so the
            // steps press until the program logs that it acted. Its
            // variables are its own: the helpers call each other.
            "until_logged() { local pat=\"$1\" tries=\"$2\" tenths=\"$3\" before try waited; shift 3;"
            " before=$(grep -cF -- \"$pat\" \"$LOG\"); try=0;"
            " while [ \"$(grep -cF -- \"$pat\" \"$LOG\")\" -le \"$before\" ]; do"
            " try=$((try+1)); [ $try -gt \"$tries\" ] && return 1; \"$@\"; waited=0;"
            " while [ \"$(grep -cF -- \"$pat\" \"$LOG\")\" -le \"$before\" ] && [ $waited -lt \"$tenths\" ]; do"
            " sleep 0.1; waited=$((waited+1)); done; done; }\n"
            // The match screen's pace (0 a ball at a time, 1 an over, up to
            // 8), stepped with the arrow keys until the log shows it.
            "press_key() { xdotool keydown \"$1\"; sleep 0.08; xdotool keyup \"$1\"; }\n"
            "pace() { local cur steps=0; while :; do"
            " cur=$(grep '^Play pace: ' \"$LOG\" | tail -n 1 | sed 's/.*(\\([0-9]\\))$/\\1/');"
            " [ \"$cur\" = \"$1\" ] && return 0; steps=$((steps+1)); [ $steps -gt 12 ] && fail \"pace $1\";"
            " if [ -n \"$cur\" ] && [ \"$cur\" -lt \"$1\" ] || { [ -z \"$cur\" ] && [ \"$1\" -gt 4 ]; };"
            " then until_logged 'Play pace: ' 3 20 press_key Right; else until_logged 'Play pace: ' 3 20 press_key Left; fi;"
            " done; }\n"
            // New game from the title screen, a coach named Pat Coach who
            // takes no side (an onlooker), until the news screen opens.
            "new_onlooker_career() { click 522 611; wait_log 'Screen 104' 60; click 500 171; type_text 'Pat';"
            " key Tab; type_text 'Coach'; click 570 690; click 951 744; wait_log 'Career built' 120;"
            " wait_log 'Screen 105' 30; }\n"
            // Save & Exit on the navigation bar (74, 702) until the game is
            // logged as saved (a save takes a while on a loaded machine); its
            // question is then on show.
            "save_game() { until_logged 'Game saved as ' 5 600 click 74 702 || fail save_game; pause 0.5; }\n"
            // "Continue" on the navigation bar (951, 744) until the screen
            // given is switched to once more than before (at most eight
            // clicks, each given two seconds).
            "continue_until() { until_logged \"Screen $1\" 8 20 click 951 744 || fail \"continue_until $1\"; }\n"
            "i=0; while ! grep -qF 'Screen ' \"$LOG\" 2>/dev/null; do"
            " grep -qF 'The display could not be opened' \"$LOG\" 2>/dev/null && fail 'no display';"
            " i=$((i+1)); [ $i -gt 1200 ] && fail 'wait_log Screen'; sleep 0.1; done\n"
            "%s\n",
            logPath.c_str(), result.shots.c_str(), (result.home / "failed_step").c_str(),
            steps.c_str());
    fclose(file);

    fs::path runner = result.home / "run.sh";
    file = fopen(runner.c_str(), "w");
    if (!file)
        return result;
    fprintf(file,
            "cd '%s' || exit 1\n"
            "HOME='%s' XDG_DOCUMENTS_DIR='%s/Documents' SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy"
            " LSAN_OPTIONS=suppressions='%s' ./kestrove > '%s' 2>&1 & pid=$!\n"
            "sh '%s'; echo $? > '%s/steps_status'\n"
            // A program still running when the steps end is asked to close
            // as its close box does, and once more when it is still there a
            // second later. One that has ended already (Save & Exit) is not
            // waited for: the closer would look for its window in vain.
            // (An ended program stays a zombie until waited for.)
            "alive() { [ -r /proc/$pid/stat ] && ! grep -q ') Z ' /proc/$pid/stat 2>/dev/null; }\n"
            "gone_within() { i=0; while alive && [ $i -lt $(($1*10)) ]; do sleep 0.1; i=$((i+1)); done; ! alive; }\n"
            "alive && '%s' Kestrove 10 >/dev/null 2>&1\n"
            "gone_within 1 || '%s' Kestrove 1 >/dev/null 2>&1\n"
            // A program that does not end when asked (during a career the
            // close box, and a plain kill that SDL turns into the same
            // request, bring up the Save & Exit question) is stopped after a
            // grace period, for good after a little more.
            "( sleep 30; kill $pid 2>/dev/null; sleep 5; kill -9 $pid 2>/dev/null ) & killer=$!\n"
            "wait $pid; echo $? > '%s/status'; kill $killer 2>/dev/null\n",
            game.c_str(), result.home.c_str(), result.home.c_str(), kLeakSuppressions, logPath.c_str(), script.c_str(),
            result.home.c_str(), closer.c_str(), closer.c_str(), result.home.c_str());
    fclose(file);

    // Runs started at the same moment would race for the first free display
    // number: each process starts its search at a number of its own.
    std::string command = "timeout " + std::to_string(timeoutSeconds) +
                          " xvfb-run -a -n " + std::to_string(100 + getpid() % 4000) +
                          " -s '-screen 0 1024x768x24' sh '" + runner.string() + "'";
    int rc = system(command.c_str());
    // A server that was not ready for the program (seen on a loaded machine)
    // leaves it without a display: the run is made again, a few times.
    for (int again = 0; again < 3 && readText(logPath).find("The display could not be opened") != std::string::npos;
         ++again) {
        std::error_code ignored;
        fs::remove(result.home / "failed_step", ignored);
        fs::remove(result.home / "steps_status", ignored);
        fs::remove(result.home / "status", ignored);
        sleep(1);
        rc = system(command.c_str());
    }
    result.started = rc != -1;
    result.log = readText(logPath);
    result.failedStep = readText(result.home / "failed_step");
    std::string stepsStatus = readText(result.home / "steps_status");
    result.stepsPassed = !stepsStatus.empty() && atoi(stepsStatus.c_str()) == 0;
    std::string status = readText(result.home / "status");
    if (!status.empty())
        result.exitStatus = atoi(status.c_str());
    return result;
}

}
