// The front end played whole in a virtual display: a new career from the
// title screen through the set-up, and a saved career loaded through the
// title screen's Load Game.
#include "app/xvfb_session.h"

#include <filesystem>

namespace {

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
    "click 951 744\n"
    "wait_log 'Career built' 90\n"
    "pause 1\n"
    "shot career\n"
    // Save & Exit, yes, and the exit screen's five pictures.
    "click 74 702\n"
    "pause 2\n"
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

TEST(FrontEndXvfb, NewGameBuildsACareerFromTheTitleScreen)
{
    std::string reason = xvfb::skipReason();
    if (!reason.empty())
        GTEST_SKIP() << reason;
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
