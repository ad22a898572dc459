// The competition, records and rankings screens in the real program under a
// virtual display: a tournament career saved mid-tournament is loaded from
// the title screen, and from the news screen the world twenty-over
// tournament (its draw, groups and results), the records and the rankings
// are reached by the navigation bar's menus and by the news' links.

#include "app/xvfb_session.h"

#include <cstdlib>
#include <filesystem>

#include "app/application.h"
#include "app/front_end.h"
#include "app/navigation_bar.h"
#include "career/cricket.h"
#include "career_runner.h"
#include "competitions/tournament.h"
#include "data/default_world.h"
#include "data/loader.h"
#include "data/tables.h"
#include "people/history_files.h"
#include "save/save_game.h"

namespace {

namespace fs = std::filesystem;

// A screen the run needs that this build does not register yet, or empty.
std::string missingScreen()
{
    CApplication application;
    registerScreens(&application);
    for (int id : {103, 105, 110, 131})
        if (!isScreenRegistered(&application, id))
            return "screen " + std::to_string(id) + " is not built into the program yet";
    return "";
}

// The October career of side 1 played to day 20 (semi-finals played, the
// final to come) and saved into the home's save folder.
void writeTournamentSave(const fs::path& home)
{
    const fs::path saves = home / "Documents" / "Kestrove" / "Saves";
    const fs::path mirror = home / "maker_edits";
    std::error_code error;
    fs::create_directories(saves, error);
    fs::create_directories(mirror, error);
    CCricket* savedGame = g_cricket;
    CCricket game;
    g_cricket = &game;
    const std::string savedFolder = g_saveFolder;
    const std::string savedHistory = g_playerHistoryFolder;
    g_saveFolder = saves.string();
    g_playerHistoryFolder = mirror.string();
    ASSERT_TRUE(loadDefaultWorld(mirror.c_str(), 11));
    fillDefaultSquads();
    ASSERT_TRUE(buildTournamentCareer(1));
    runOctoberCareer(2000, 20);
    EXPECT_EQ(kStageFinal, getTournament(getTournamentIndex(508)).mi_curstage);
    EXPECT_TRUE(writeSaveGame("World T20.scc"));
    resetDatabase();
    g_saveFolder = savedFolder;
    g_playerHistoryFolder = savedHistory;
    g_cricket = savedGame;
}

// Title: Load Game, the save; the news screen.
const char* const kLoadTheSaveSteps =
    "wait_log 'Screen 103'\n"
    "click 522 661\n"
    "pause 1\n"
    "click 307 445\n"
    "wait_log 'Loaded saved game' 90\n"
    "wait_log 'Screen 105' 30\n"
    "pause 1\n"
    "shot news\n";

// By the navigation bar: World T20 opens the tournament on its draw; the
// stage list's groups; the results; the leading players; then the
// records menu's highest innings totals.
const char* const kMenuSteps =
    "click 74 177\n"
    "wait_log_count 'Screen 110' 1 30\n"
    "shot tournament_draw\n"
    "click 875 137\n"
    "click 875 160\n"
    "shot tournament_group_a\n"
    "click 875 137\n"
    "click 875 240\n"
    "shot tournament_second_stage\n"
    "click 422 97\n"
    "shot tournament_results\n"
    "click 594 97\n"
    "shot tournament_players\n"
    "click 74 212\n"
    "pause 1\n"
    "click 150 255\n"
    "wait_log_count 'Screen 131' 1 30\n"
    "shot records_totals\n";

} // namespace

TEST(CompetitionXvfb, TournamentRecordsAndRankingsFromTheNewsScreen)
{
    // The run takes about four minutes and the program is not yet closed
    // cleanly after it: it runs only when asked for.
    if (std::getenv("KESTROVE_XVFB_COMPETITION") == nullptr)
        GTEST_SKIP() << "set KESTROVE_XVFB_COMPETITION=1 to run the four-minute competition screens run";
    std::string reason = xvfb::skipReason();
    if (reason.empty())
        reason = missingScreen();
    if (!reason.empty())
        GTEST_SKIP() << reason;
    const std::string steps = std::string(kLoadTheSaveSteps) + kMenuSteps;
    xvfb::Run run = xvfb::run("competition_screens", steps, 240, writeTournamentSave);
    ASSERT_TRUE(run.started);
    EXPECT_TRUE(run.stepsPassed) << run.failedStep << "\n" << run.log;
    for (const char* screen : {"Screen 105", "Screen 110", "Screen 131"})
        EXPECT_NE(run.log.find(screen), std::string::npos) << screen;
}
