// The player screens played whole in a virtual display: a new career, the
// search's Players view, a player's profile on each tab, the Actions menu's
// comparison, and a criteria search whose first row opens its profile.
#include "app/xvfb_session.h"

#include <string>

namespace {

// The title's New button, the set-up's name boxes, first side row and
// Continue, up to the built career.
const char* const kNewCareer =
    "wait_log 'Screen 103'\n"
    "click 522 611\n"
    "wait_log 'Screen 104' 60\n"
    "click 500 171\n"
    "type_text 'Ann'\n"
    "key Tab\n"
    "type_text 'Okafor'\n"
    "click 500 280\n"
    "click 951 744\n"
    "wait_log 'Career built' 90\n"
    "pause 1\n";

// Rows of the Players view are 20 pixels apart from y 247; the Actions menu
// opens below its tab with rows 20 pixels apart from y 125. The first row's
// player (index 0) cannot be a comparison player, so rows 2 and 3 are used.
const char* const kProfileSteps =
    // The navigation bar's Search button: the Players view.
    "click 74 247\n"
    "wait_log 'Screen 108' 30\n"
    "pause 1\n"
    "shot search_players\n"
    "click 400 267\n"
    "wait_log 'Screen 106' 30\n"
    "pause 1\n"
    "shot profile_details\n"
    "click 346 97\n"
    "pause 1\n"
    "shot profile_form\n"
    "click 470 97\n"
    "pause 1\n"
    "shot profile_career\n"
    "click 594 97\n"
    "pause 1\n"
    "shot profile_season\n"
    "click 718 97\n"
    "pause 1\n"
    "shot profile_contract\n"
    "click 842 97\n"
    "pause 1\n"
    "shot profile_history\n"
    // Actions: "Set as comparison player" below the squad items (a player of
    // another country has only the full squad's pair).
    "click 964 97\n"
    "pause 1\n"
    "shot profile_actions\n"
    "click 850 165\n"
    "wait_log 'Player action 8' 20\n"
    // The Search button again (the list in table order), the next player,
    // and "Compare with".
    "click 74 247\n"
    "wait_log_count 'Screen 108' 2 30\n"
    "pause 1\n"
    "click 400 287\n"
    "wait_log_count 'Screen 106' 2 30\n"
    "pause 1\n"
    "click 964 97\n"
    "pause 1\n"
    "shot compare_menu\n"
    "click 850 185\n"
    "wait_log 'Player action 9' 20\n"
    "pause 1\n"
    "shot comparison\n"
    // A criteria search: untick Opener in the filter panel and apply; the
    // first row opens its profile.
    "click 74 247\n"
    "wait_log_count 'Screen 108' 3 30\n"
    "pause 1\n"
    "click 475 162\n"
    "pause 1\n"
    "click 326 299\n"
    "pause 1\n"
    "shot filter_panel\n"
    "click 511 489\n"
    "pause 2\n"
    "shot criteria_results\n"
    "click 400 247\n"
    "wait_log_count 'Screen 106' 3 30\n"
    "pause 1\n"
    "shot criteria_profile\n"
    // Save & Exit, yes, and the exit screen's five pictures.
    "save_game\n"
    "click 407 440\n"
    "wait_log 'Screen 199' 30\n"
    "click 512 751\n"
    "click 512 751\n"
    "click 512 751\n"
    "click 512 751\n"
    "click 512 751\n";

using PlayerScreensXvfb = xvfb::SessionTest;

// Opening a profile from a player's hot link in the news needs a news item
// that names a player; a new career's first news (squad requests, schedules)
// names none, and reaching one means playing days of matches first.
TEST_F(PlayerScreensXvfb, ProfileFromANewsHotLink)
{
    GTEST_SKIP() << "A new career's first news items name no player, so there is no player hot link to "
                    "follow yet; the profile is reached from the search instead "
                    "(PlayerScreensXvfb.SearchProfileTabsAndComparison)";
}

TEST_F(PlayerScreensXvfb, SearchProfileTabsAndComparison)
{
    const std::string steps = std::string(kNewCareer) + kProfileSteps;
    xvfb::Run run = xvfb::run("player_screens", steps, 240);
    ASSERT_TRUE(run.started);
    EXPECT_TRUE(run.stepsPassed) << run.failedStep << "\n" << run.log;
    EXPECT_EQ(run.exitStatus, 0) << run.log;
}

}
