// The real program in a virtual display: a saved spectator's career is
// loaded, one day is played through its fixtures and its scoreboard, then
// Fast Forward runs the auto-simulation from the news screen to the end of
// the tournament with its progress on show.
#include "app/xvfb_session.h"
#include "app/career_home.h"

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

#include "app/application.h"
#include "app/front_end.h"
#include "app/navigation_bar.h"
#include "app/screen_registry.h"
#include "career/career_build.h"
#include "world/cricket.h"
#include "data/default_world.h"
#include "data/loader.h"
#include "data/tables.h"
#include "people/history_files.h"
#include "people/staff.h"
#include "save/save_game.h"

namespace {

namespace fs = std::filesystem;

// The screens the run passes through besides ours: the title's Load Game
// ends on the news screen.
std::string missingScreens()
{
    CApplication application;
    registerScreens(&application);
    std::string missing;
    for (int id : {kNewsScreen, kTodaysFixturesScreen, kTodaysScoreboardScreen, kAutoSimScreen})
        if (!isScreenRegistered(&application, id))
            missing += (missing.empty() ? "" : ", ") + std::to_string(id);
    return missing;
}

// A spectator's career built in this process, its inbox read and answered,
// saved into the home's save folder.
void writeSpectatorSave(const fs::path& home)
{
    xvfb::CareerHome career(home);
    ASSERT_NO_FATAL_FAILURE(xvfb::startTournamentCareer(career, 29, kSpectateOnly, "Noor", "Halvorsen"));
    for (CCoach& coach : db_coaches)
        for (CCoachMessage& message : coach.mc_messages)
            message.mb_read = message.mb_answered = 1;
    EXPECT_TRUE(writeSaveGame("Spectator.scc"));
}

using TodayScreensXvfb = xvfb::SessionTest;

TEST_F(TodayScreensXvfb, ADayOfFixturesAndScoresThenFastForwardToTheTournamentsEnd)
{
    const std::string missing = missingScreens();
    if (!missing.empty())
        GTEST_SKIP() << "this build has no screen " << missing
                     << ", so a loaded career cannot reach the day's screens yet";
    const std::string steps =
        std::string("wait_log 'Screen 103'\n"
                    "click 522 661\n"
                    "pause 1\n"
                    "click 307 445\n"
                    "wait_log 'Loaded saved game' 60\n"
                    "wait_log 'Screen 105' 30\n"
                    "pause 1\n"
                    "shot news\n") +
        "continue_until 113\n"
        "pause 1\n"
        "shot fixtures\n" +
        "continue_until 114\n"
        "pause 1\n"
        "shot scoreboard\n" +
        "continue_until 105\n"
        "pause 1\n"
        // Fast Forward: the days run with their progress until the end.
        "click 512 747\n"
        "wait_log 'Screen 128' 30\n"
        "shot auto_simulation\n"
        "wait_log 'Auto-simulation left on' 150\n"
        "pause 1\n"
        "shot tournament_over\n"
        // Save & Exit, yes, and the exit screen's pictures.
        "save_game\n"
        // The game is saved before the question comes up, which takes a
        // while on a loaded machine: Yes is clicked until the exit screen.
        "i=0; while ! grep -qF 'Screen 199' \"$LOG\"; do i=$((i+1)); [ $i -gt 30 ] && fail 'no exit screen';"
        " sleep 2; click 407 440; done\n"
        "click 512 751\n"
        "click 512 751\n"
        "click 512 751\n"
        "click 512 751\n"
        "click 512 751\n";
    xvfb::Run run = xvfb::run("today_screens", steps, 400, writeSpectatorSave);
    ASSERT_TRUE(run.started);
    EXPECT_TRUE(run.stepsPassed) << run.failedStep << "\n" << run.log;
    std::smatch m;
    // The day's fixtures and its scoreboard listed that day's matches.
    ASSERT_TRUE(std::regex_search(run.log, m, std::regex("Today's fixtures: (\\d+) starting today"))) << run.log;
    EXPECT_GT(std::stoi(m[1]), 0);
    ASSERT_TRUE(std::regex_search(run.log, m, std::regex("Today's scoreboard: (\\d+) matches"))) << run.log;
    EXPECT_GT(std::stoi(m[1]), 0);
    // The run went to the tournament's last day.
    EXPECT_NE(run.log.find("Auto-simulation from"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("Auto-simulation left on 27 Oct 2012"), std::string::npos) << run.log;
    EXPECT_EQ(run.exitStatus, 0) << run.log;
}

} // namespace
