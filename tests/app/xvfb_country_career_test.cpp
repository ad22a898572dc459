// The real program under a virtual display, as an international coach: a
// new career, the squad for the tournament named from the pool on the
// country screen and confirmed on the news screen, every change to the
// confirmed squad refused on the country screen, the eleven set by dragging
// with its roles, and Continue to the side's match; the save left at the end
// shows that match played by that eleven.
#include <algorithm>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/front_end.h"
#include "app/navigation_bar.h"
#include "app/screen_registry.h"
#include "app/xvfb_match_day.h"
#include "app/xvfb_session.h"
#include "world/cricket.h"
#include "data/tables.h"
#include "match/match.h"

namespace {

// The screens the run goes through that this build does not register.
std::string missingScreens()
{
    CApplication application;
    registerScreens(&application);
    std::string missing;
    const struct {
        int id;
        const char* name;
    } needed[] = {{kNewGameScreen, "new game"}, {kCountryScreen, "country"}};
    for (const auto& screen : needed)
        if (!isScreenRegistered(&application, screen.id))
            missing += std::string(missing.empty() ? "" : ", ") + screen.name;
    return missing;
}

// Helpers of the drive: a right click, a drag with the left button, and the
// first item of a menu opened at the pointer.
const char* const kHelpers =
    "rclick() { xdotool mousemove \"$1\" \"$2\"; sleep 0.15; xdotool mousedown 3; sleep 0.2; xdotool mouseup 3;"
    " sleep 0.4; }\n"
    "drag() { xdotool mousemove \"$1\" \"$2\"; sleep 0.2; xdotool mousedown 1; sleep 0.2;"
    " xdotool mousemove 600 400; sleep 0.2; xdotool mousemove \"$3\" \"$4\"; sleep 0.2;"
    " xdotool mouseup 1; sleep 0.4; }\n";

// A new career with the first side of the set-up list, then the Squad
// button of the navigation bar.
const char* const kToCountryScreen =
    "click 522 611\n"
    "wait_log 'Screen 104' 60\n"
    "click 500 171\n"
    "type_text 'Pat'\n"
    "key Tab\n"
    "type_text 'Coach'\n"
    "click 500 280\n"
    "click 951 744\n"
    "wait_log 'Career built' 90\n"
    "pause 1\n"
    "click 74 142\n"
    "wait_log 'Country screen: side' 30\n"
    "shot team_selection_start\n";

// The eleven the run dragged onto the sheet, by slot, from the country
// screen's log lines; -1 for a slot the log does not fill.
std::vector<int32_t> draggedEleven(const std::string& log)
{
    std::vector<int32_t> eleven(11, -1);
    const std::regex placed("player (\\d+) placed in slot (\\d+)");
    for (auto it = std::sregex_iterator(log.begin(), log.end(), placed); it != std::sregex_iterator(); ++it) {
        const int slot = std::atoi((*it)[2].str().c_str());
        if (slot >= 0 && slot < 11)
            eleven[static_cast<size_t>(slot)] = std::atoi((*it)[1].str().c_str());
    }
    return eleven;
}

// The players of the side in its match of the loaded career (a finished
// match first, else one of the day), sorted; empty when it has none.
std::vector<int32_t> matchEleven(int32_t side)
{
    std::vector<int32_t> players;
    for (const std::vector<CMatch*>* list : {&db_archivedMatches, &db_matches}) {
        for (const CMatch* match : *list) {
            if (match == nullptr || !players.empty())
                continue;
            const CMatchSide* ours = match->mi_team1 == side   ? &match->mc_side1
                                     : match->mi_team2 == side ? &match->mc_side2
                                                               : nullptr;
            if (ours != nullptr)
                for (const CMatchPlayer& player : ours->mc_players)
                    players.push_back(player.mi_player);
        }
    }
    std::sort(players.begin(), players.end());
    return players;
}

using XvfbCountryCareer = xvfb::SessionTest;

TEST_F(XvfbCountryCareer, SquadConfirmedElevenDraggedAndTheMatchPlayedWithIt)
{
    const std::string missing = missingScreens();
    if (!missing.empty())
        GTEST_SKIP() << "the career cannot be reached yet: no " << missing << " screen in this build";
    std::string steps = std::string(xvfb::kMatchDayShell) + kHelpers + kToCountryScreen;
    // Clear the squad, then name sixteen players from the pool: the thirteen
    // rows shown, then three more after scrolling three rows down.
    steps += "click 550 696\nclick 376 97\npause 1\nshot pool\n";
    // Filters: untick "Allow injuries", so that every row shown may be named.
    steps += "click 905 691\npause 1\nshot filters\nclick 227 439\nclick 412 490\npause 1\n";
    for (int row = 0; row < 13; ++row) {
        const int y = 280 + 25 * row;
        steps += "rclick 300 " + std::to_string(y) + "\n";
        if (row == 0)
            steps += "shot squad_menu\n";
        steps += "click 330 " + std::to_string(y + 10) + "\n";
        steps += "wait_log 'now holds " + std::to_string(row + 1) + " players' 10\n";
    }
    // Three rows down by the scroll bar's lower arrow.
    steps += "click 729 582\nclick 729 582\nclick 729 582\n";
    for (int row = 10; row < 13; ++row) {
        const int y = 280 + 25 * row;
        steps += "rclick 300 " + std::to_string(y) + "\nclick 330 " + std::to_string(y + 10) + "\n";
        steps += "wait_log 'now holds " + std::to_string(row + 4) + " players' 10\n";
    }
    steps += "shot pool_named\n";
    // Team Selection: drag squad rows 0..10 onto sheet slots 0..10.
    steps += "click 232 97\npause 1\nshot squad\n";
    for (int slot = 0; slot < 11; ++slot) {
        steps += "drag 300 " + std::to_string(280 + 25 * slot) + " 850 " + std::to_string(237 + 25 * slot) + "\n";
        steps += "wait_log 'placed in slot " + std::to_string(slot) + "' 10\n";
    }
    // Roles from the sheet's menu: captain, keeper, the opening bowlers.
    const int roleSlots[4] = {0, 1, 9, 10};
    for (int role = 0; role < 4; ++role) {
        const int y = 237 + 25 * roleSlots[role];
        steps += "xdotool mousemove 850 " + std::to_string(y) + "; sleep 0.3\n";
        steps += "rclick 850 " + std::to_string(y) + "\n";
        if (role == 0)
            steps += "shot role_menu\n";
        steps += "click 870 " + std::to_string(y + 20 * role + 10) + "\n";
        steps += "wait_log 'role " + std::to_string(role) + " given' 10\n";
    }
    steps += "pause 1\nshot eleven\n";
    // The side's season day by day, and its records.
    steps += "click 520 97\npause 1\nclick 400 132\npause 1\nshot day_by_day\nclick 808 97\npause 1\nshot records\n";
    // The news screen: the squad request is the first headline; submit the
    // squad named.
    steps += "click 74 106\nwait_log 'Screen 105' 20\nclick 400 286\npause 1\nshot squad_request\n";
    steps += "click 320 621\nwait_log 'Squad answer: the squad of side' 10\npause 1\nshot squad_answered\n";
    steps += "grep -q 'is confirmed' \"$LOG\" || fail 'the squad was refused'\n";
    // The confirmed squad on the country screen: "Clear squad", "Auto select
    // squad" and a right click on a pool row are each refused with a pop-up,
    // answered with its OK (497, 440). Then back to the news.
    steps += "click 74 142\nwait_log 'squad type 6 of 16 players, confirmed' 30\nclick 232 97\npause 1\n";
    steps += "click 550 696\nwait_log 'Clear squad refused' 10\nshot refused_clear_squad\nclick 497 440\n";
    steps += "click 330 696\nwait_log 'Auto select squad refused' 10\nshot refused_auto_select_squad\nclick 497 440\n";
    steps += "click 376 97\npause 1\nxdotool mousemove 300 280; sleep 0.3\nrclick 300 280\n"
             "wait_log 'the squad menu refused' 10\nshot refused_pool_row\nclick 497 440\n";
    steps += "click 74 106\ni=0; while [ \"$(grep -o 'Screen [0-9]*' \"$LOG\" | tail -1)\" != 'Screen 105' ]; do"
             " i=$((i+1)); [ $i -gt 100 ] && fail 'back to the news'; sleep 0.2; done\n";
    // Continue to the match day.
    steps += "i=0; while ! grep -q 'Screen 117' \"$LOG\"; do"
             " [ \"$(grep -o 'Screen [0-9]*' \"$LOG\" | tail -1)\" = 'Screen 105' ] && click 625 696;"
             " click 951 744; sleep 1.5; i=$((i+1));"
             " [ $i -gt 20 ] && { shot continue_stuck; fail 'continue to the match'; }; done\n";
    // The match from the toss to the scorecard, then Save & Exit.
    steps += xvfb::kPlayUsersMatch;
    steps += xvfb::kSaveAndExit;
    xvfb::Run run = xvfb::run("country_career", steps, 600);
    // A loaded machine sometimes leaves the program without a display at
    // its start: it never shows its first screen. That run is tried again.
    if (run.log.find("Screen ") == std::string::npos)
        run = xvfb::run("country_career", steps, 600);
    ASSERT_TRUE(run.started);
    EXPECT_TRUE(run.stepsPassed) << run.failedStep << "\n" << run.log;
    // One refusal told for each try.
    for (const char* refusal : {"Clear squad refused", "Auto select squad refused", "the squad menu refused"}) {
        const size_t first = run.log.find(refusal);
        EXPECT_NE(std::string::npos, first) << refusal;
        EXPECT_EQ(std::string::npos, run.log.find(refusal, first + 1)) << refusal << " twice";
    }

    // The saved career's match of the user's side was played by the eleven
    // dragged onto the sheet.
    std::vector<int32_t> eleven = draggedEleven(run.log);
    ASSERT_EQ(eleven.end(), std::find(eleven.begin(), eleven.end(), -1)) << "a slot was not filled";
    std::sort(eleven.begin(), eleven.end());
    const xvfb::SavedCareer saved(run.home, "");
    ASSERT_TRUE(saved.loaded) << saved.error;
    ASSERT_NE(nullptr, g_cricket);
    const int32_t side = g_cricket->mi_userTeam;
    const std::vector<int32_t> played = matchEleven(side);
    ASSERT_FALSE(played.empty()) << "no match of side " << side << " in the save";
    EXPECT_EQ(eleven, played);
}

} // namespace
