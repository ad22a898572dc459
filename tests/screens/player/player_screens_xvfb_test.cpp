// The player screens played whole in a virtual display: a new career, the
// search's Players view, a player's profile on each tab, the Actions menu's
// comparison, a criteria search whose first row opens its profile, and a
// profile opened from a player's link in a news story.
#include "app/xvfb_match_day.h"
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

// A career saved on its match day loads onto the news, whose story on show
// names players (the days before the match were played). The story's first
// player link, found by its centre in the log ("1:<player>@x,y"), is
// clicked: that player's profile opens; "<<<" goes back to the news.
const char* const kProfileFromTheNews = R"SH(
wait_log 'Screen 103'
click 522 661; pause 1
click 307 445
wait_log 'Loaded saved game' 90
wait_log 'Screen 105' 30
pause 1
link=$(grep 'Story of message' "$LOG" | tail -1 | grep -o ' 1:[0-9]*@[0-9]*,[0-9]*' | head -1)
[ -n "$link" ] || fail 'no player link in the story on show'
player=${link#* 1:}; player=${player%@*}
echo "$player" > "${LOG%/*}/linked_player"
xy=${link#*@}
click "${xy%,*}" "${xy#*,}"
wait_log 'Screen 106' 20
pause 1
shot profile_from_news
click 395 747
wait_log_count 'Screen 105' 2 20
)SH";

using PlayerScreensXvfb = xvfb::MatchDayTest;

TEST_F(PlayerScreensXvfb, ProfileFromANewsHotLink)
{
    ASSERT_NO_FATAL_FAILURE(play("profile_from_news", kProfileFromTheNews, 240));
    const xvfb::Run& run = day.run;
    EXPECT_EQ(0, run.exitStatus) << day.tail();
    const std::string linked = xvfb::readText(run.home / "linked_player");
    ASSERT_FALSE(linked.empty()) << day.tail();
    const int player = std::stoi(linked);
    // The profile that opened is the linked player's (the screen logs its
    // player as it opens, before the screen's own line).
    const size_t opened = run.log.find("Screen 106");
    ASSERT_NE(std::string::npos, opened) << day.tail();
    const size_t shown = run.log.rfind("Player profile: ", opened);
    ASSERT_NE(std::string::npos, shown) << day.tail();
    EXPECT_EQ("Player profile: player " + std::to_string(player),
              run.log.substr(shown, run.log.find('\n', shown) - shown));
    EXPECT_EQ(std::string::npos, run.log.find("who does not exist")) << day.tail();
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
