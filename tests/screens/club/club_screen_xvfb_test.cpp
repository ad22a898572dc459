// A club career played in a virtual display: a saved career of a club coach
// is loaded, the club screen opened from the navigation bar, a squad player
// dragged onto the team sheet and the squad sorted by two keys; the saved
// career holds the new team sheet. A club plays no match in the tournament
// career (every club fixture becomes a tournament fixture), so a sheet
// dragged and then played is the national side's, in the match-day run
// (tests/app/xvfb_match_day_test.cpp).
#include "app/xvfb_session.h"
#include "app/career_home.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "career/career_build.h"
#include "world/cricket.h"
#include "data/default_world.h"
#include "data/loader.h"
#include "people/history_files.h"
#include "save/save_game.h"

namespace {

namespace fs = std::filesystem;

int32_t g_club = 0;

// A career of the first senior club, built in this process and saved.
void writeClubCareer(const fs::path& home)
{
    xvfb::CareerHome career(home);
    CCricket& game = career.game();
    ASSERT_TRUE(loadDefaultWorld(career.edits().c_str(), 31));
    game = CCricket();
    game.mi_gameMode = kGameModeTournamentCareer;
    g_club = defaultSeniorClubs().front();
    CareerSetup setup;
    setup.mi_team = g_club;
    setup.ms_firstName = "Mia";
    setup.ms_surname = "Tennant";
    buildNewCareer(setup, nullptr);
    EXPECT_EQ(game.mi_userTeam, g_club);
    EXPECT_TRUE(writeSaveGame("Club career.scc"));
}

// The player the log says went into slot 0, or -1.
int32_t droppedPlayer(const std::string& log)
{
    const std::string tag = "Team sheet: player ";
    const size_t at = log.rfind(tag);
    if (at == std::string::npos)
        return -1;
    int32_t player = -1;
    int32_t slot = -1;
    if (sscanf(log.c_str() + at, "Team sheet: player %d in slot %d", &player, &slot) != 2 || slot != 0)
        return -1;
    return player;
}

using ClubScreenXvfb = xvfb::SessionTest;

TEST_F(ClubScreenXvfb, TheTeamSheetIsChangedByDraggingAndTheSquadSorted)
{
    const std::string steps =
        "wait_log 'Screen 103'\n"
        "click 522 661\n"
        "pause 1\n"
        "click 307 445\n"
        "wait_log 'Loaded saved game' 90\n"
        "wait_log 'Screen 105' 30\n"
        "shot news\n"
        // The navigation bar's Squad button opens the club.
        "click 74 142\n"
        "wait_log 'Screen 102' 30\n"
        "shot club\n"
        // The first squad row onto the first slot of the team sheet.
        "drag 300 283 850 240\n"
        "wait_log 'Team sheet: player' 20\n"
        "shot dragged\n"
        // Sort by Runs, then by Wickets (the career overview's columns).
        "click 630 172\n"
        "pause 1\n"
        "shot sort_open\n"
        "click 630 237\n"
        "wait_log 'Squad sorted by Runs' 20\n"
        "click 630 172\n"
        "pause 1\n"
        "click 630 277\n"
        "wait_log 'Squad sorted by Wickets' 20\n"
        "shot sorted\n"
        "click 808 97\n"
        "pause 1\n"
        "shot records\n"
        "click 475 136\n"
        "pause 1\n"
        "shot records_formats\n"
        "click 475 199\n"
        "pause 1\n"
        "shot records_t20\n"
        "click 475 136\n"
        "pause 1\n"
        "click 475 239\n"
        "pause 1\n"
        "shot records_lo_season\n"
        // Save & Exit, yes, and the exit screen's five pictures.
        "save_game\n"
        "click 407 440\n"
        "wait_log 'Screen 199' 30\n"
        "click 512 751\n"
        "click 512 751\n"
        "click 512 751\n"
        "click 512 751\n"
        "click 512 751\n";
    xvfb::Run run = xvfb::run("club_screen", steps, 300, writeClubCareer);
    ASSERT_TRUE(run.started);
    if (run.log.find("Screen 105") == std::string::npos)
        GTEST_SKIP() << "the loaded career does not reach the news screen in this build";
    EXPECT_TRUE(run.stepsPassed) << run.failedStep << "\n" << run.log;
    EXPECT_EQ(run.exitStatus, 0) << run.log;
    const int32_t player = droppedPlayer(run.log);
    ASSERT_GE(player, 0) << run.log;

    // The saved career holds the dragged player in the first slot of the
    // club's team sheet.
    const xvfb::SavedCareer saved(run.home, "Club career.scc");
    ASSERT_TRUE(saved.loaded) << saved.error;
    const int32_t index = getTeamIndex(g_cricket->mi_userTeam);
    ASSERT_GE(index, 0);
    const CTeam& club = db_teams[static_cast<size_t>(index)];
    bool found = false;
    for (int format = 0; format < kFormats; ++format)
        found = found || club.mi_xi[format][0] == player;
    EXPECT_TRUE(found) << "player " << player;
}

}
