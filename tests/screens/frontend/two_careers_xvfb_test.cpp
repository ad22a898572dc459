// Two careers played whole in a virtual display, one after the other in the
// same home: each is started from the title screen and left with the
// window's close box, which saves and asks as Save & Exit does. Both saves
// then load.
#include "app/xvfb_session.h"
#include "app/career_home.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "data/default_world.h"
#include "people/staff.h"
#include "save/save_game.h"

namespace {

namespace fs = std::filesystem;

// A new career from the title screen for the coach on the side row at y,
// then the close box: the game is saved and the exit question answered Yes.
std::string newCareerThenCloseSteps(const char* first, const char* last, int rowY, const char* tag)
{
    char text[2048];
    std::snprintf(text, sizeof text,
                  "wait_log 'Screen 103'\n"
                  "click 522 611\n"
                  "wait_log 'Screen 104' 60\n"
                  "click 500 171\n"
                  "type_text '%s'\n"
                  "key Tab\n"
                  "type_text '%s'\n"
                  "click 500 %d\n"
                  "click 951 744\n"
                  "wait_log 'Career built' 90\n"
                  "pause 1\n"
                  "shot %s_career\n"
                  "../tools/kestrove_closewindow Kestrove 10 || fail 'close box'\n"
                  "wait_log 'Close box during a career' 30\n"
                  "pause 2\n"
                  "shot %s_question\n"
                  "i=0; while ! grep -qF 'Screen 199' \"$LOG\"; do i=$((i+1)); [ $i -gt 30 ] && fail 'no exit screen';"
                  " sleep 2; click 407 440; done\n"
                  "click 512 751\n"
                  "click 512 751\n"
                  "click 512 751\n"
                  "click 512 751\n"
                  "click 512 751\n",
                  first, last, rowY, tag, tag);
    return text;
}

std::vector<std::string> savesIn(const fs::path& home)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(home / "Documents" / "Kestrove" / "Saves", error))
        if (entry.path().extension() == ".scc")
            names.push_back(entry.path().filename().string());
    return names;
}

using TwoCareersXvfb = xvfb::SessionTest;

TEST_F(TwoCareersXvfb, EachCareerIsSavedByTheCloseBoxAndBothSavesLoad)
{

    xvfb::Run first = xvfb::run("first_career", newCareerThenCloseSteps("Ann", "Okafor", 280, "first"), 300);
    ASSERT_TRUE(first.started);
    EXPECT_TRUE(first.stepsPassed) << first.failedStep << "\n" << first.log;
    EXPECT_EQ(0, first.exitStatus) << first.log;
    const std::vector<std::string> firstSaves = savesIn(first.home);
    ASSERT_EQ(1u, firstSaves.size()) << first.log;

    // The second career starts in a home that holds the first one's save.
    const fs::path firstSave = first.home / "Documents" / "Kestrove" / "Saves" / firstSaves.front();
    xvfb::Run second = xvfb::run("second_career", newCareerThenCloseSteps("Ben", "Achebe", 320, "second"), 300,
                                 [&firstSave](const fs::path& home) {
                                     const fs::path saves = home / "Documents" / "Kestrove" / "Saves";
                                     std::error_code error;
                                     fs::create_directories(saves, error);
                                     fs::copy_file(firstSave, saves / firstSave.filename(), error);
                                 });
    ASSERT_TRUE(second.started);
    EXPECT_TRUE(second.stepsPassed) << second.failedStep << "\n" << second.log;
    EXPECT_EQ(0, second.exitStatus) << second.log;
    const std::vector<std::string> saves = savesIn(second.home);
    ASSERT_EQ(2u, saves.size()) << second.log;

    // Both careers load, each with its own coach.
    xvfb::CareerHome home(second.home, "check_edits");
    std::set<std::string> coaches;
    for (const std::string& name : saves) {
        // As Load Game does: the database first, then the save over it.
        ASSERT_TRUE(loadDefaultWorld(home.edits().c_str(), 31));
        ASSERT_TRUE(readSaveGame(name, false)) << name << ": " << g_saveLoadError;
        ASSERT_FALSE(db_coaches.empty());
        coaches.insert(std::string(db_coaches[0].ms_firstName) + " " + db_coaches[0].ms_surname);
        EXPECT_EQ(kGameModeTournamentCareer, home.game().mi_gameMode) << name;
    }
    EXPECT_EQ((std::set<std::string>{"Ann Okafor", "Ben Achebe"}), coaches);
}

} // namespace
