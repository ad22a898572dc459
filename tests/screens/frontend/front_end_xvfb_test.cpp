// The front end played whole in a virtual display: a new career from the
// title screen through the set-up, and a saved career loaded through the
// title screen's Load Game.
#include "app/xvfb_session.h"
#include "app/career_home.h"

#include <filesystem>

#include "career/career_build.h"
#include "world/cricket.h"
#include "data/default_world.h"
#include "data/loader.h"
#include "people/history_files.h"
#include "save/save_game.h"

namespace {

namespace fs = std::filesystem;

// The way out of a running career: Save & Exit when the news screen is
// there, else the title screen's Exit; then the exit screen's five pictures.
const char* const kLeaveSteps =
    "if grep -qF 'Screen 105' \"$LOG\"; then save_game; shot saved; click 407 440;"
    " else click 522 711; fi\n"
    "wait_log 'Screen 199' 30\n"
    "shot farewell1\n"
    "click 512 751\n"
    "click 512 751\n"
    "click 512 751\n"
    "click 512 751\n"
    "shot farewell5\n"
    "click 512 751\n";

// The title's New button, the set-up's name boxes, first side row and
// Continue.
const char* const kNewCareerSteps =
    "wait_log 'Screen 103'\n"
    "shot title\n"
    "click 522 611\n"
    "wait_log 'Screen 104' 60\n"
    "shot setup\n"
    "click 500 171\n"
    "type_text 'Ann'\n"
    "key Tab\n"
    "type_text 'Okafor'\n"
    "click 500 280\n"
    "shot setup_chosen\n"
    // The options page: random groups.
    "click 808 97\n"
    "click 220 190\n"
    "shot setup_options\n"
    "click 376 97\n"
    "click 951 744\n"
    "wait_log 'Career built' 90\n"
    "pause 1\n"
    "shot career\n"
    // Save & Exit, yes, and the exit screen's five pictures.
    "save_game\n"
    "shot saved\n"
    "click 407 440\n"
    "wait_log 'Screen 199' 30\n"
    "shot farewell1\n"
    "click 512 751\n"
    "click 512 751\n"
    "click 512 751\n"
    "click 512 751\n"
    "shot farewell5\n"
    "click 512 751\n";

using FrontEndXvfb = xvfb::SessionTest;

TEST_F(FrontEndXvfb, NewGameBuildsACareerFromTheTitleScreen)
{
    xvfb::Run run = xvfb::run("new_game", kNewCareerSteps, 240);
    ASSERT_TRUE(run.started);
    EXPECT_TRUE(run.stepsPassed) << run.failedStep << "\n" << run.log;
    EXPECT_NE(run.log.find("Database loaded"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("User coach Ann Okafor"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("Career built: game mode 5"), std::string::npos) << run.log;
    EXPECT_EQ(run.exitStatus, 0) << run.log;
    EXPECT_NE(run.log.find("Kestrove exiting"), std::string::npos) << run.log;
    // The career was saved under the side's name.
    bool saved = false;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(run.home / "Documents" / "Kestrove" / "Saves", error))
        saved = saved || entry.path().extension() == ".scc";
    EXPECT_TRUE(saved);
}

}

namespace {

// A career of side 3 built in this process and saved into the home's save
// folder, as a finished session leaves it.
void writeCareerSave(const fs::path& home)
{
    xvfb::CareerHome career(home);
    CCricket& game = career.game();
    ASSERT_TRUE(loadDefaultWorld(career.edits().c_str(), 21));
    game = CCricket();
    game.mi_gameMode = kGameModeTournamentCareer;
    CareerSetup setup;
    setup.mi_team = 3;
    setup.ms_firstName = "Rosa";
    setup.ms_surname = "Lindqvist";
    buildNewCareer(setup, nullptr);
    EXPECT_TRUE(writeSaveGame("Loaded career.scc"));
}

TEST_F(FrontEndXvfb, LoadGameOpensASavedCareerFromTheTitleScreen)
{
    const std::string steps = std::string("wait_log 'Screen 103'\n"
                                          "click 522 661\n"
                                          "pause 1\n"
                                          "shot load_dialog\n"
                                          "click 307 445\n"
                                          "wait_log 'Loaded saved game' 60\n"
                                          "pause 1\n"
                                          "shot loaded\n") +
                              kLeaveSteps;
    xvfb::Run run = xvfb::run("load_game", steps, 240, writeCareerSave);
    ASSERT_TRUE(run.started);
    EXPECT_TRUE(run.stepsPassed) << run.failedStep << "\n" << run.log;
    EXPECT_NE(run.log.find("Loaded saved game Loaded career.scc"), std::string::npos) << run.log;
    EXPECT_EQ(run.exitStatus, 0) << run.log;
    EXPECT_NE(run.log.find("Kestrove exiting"), std::string::npos) << run.log;
}

}
