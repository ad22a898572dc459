// The pages of a user's match under a virtual display, photographed for the
// eye: the saved match-day career's squad list on the team sheet, the Fall
// of Wicket messages of the match, the match screen's worm, runs chart, bars
// of each over's runs and detailed card at the break between the innings,
// the bars again at the end, and the scorecard's Over by Over and Match
// Notes pages once the day is over; and the squad list and pool of a Sri
// Lanka career. The pictures are kept in $KESTROVE_SHOT_DIR/<run name> when
// that is set.
#include <filesystem>
#include <string>

#include "app/xvfb_match_day.h"
#include "app/xvfb_session.h"

namespace {

namespace fs = std::filesystem;

// The information view list of the match screen (461, 460, 300 wide): its
// rows open 20 pixels apart under the closed box; the graphs are rows 5, 6
// and 7 ("Runs Each Over", "Run Rate Worm", "Cumulative Score Chart").
const char* const kMatchPages = R"SH(
to_team_sheet
shot squad_list
continue_until 117
wait_log 'Screen 117'
toss_and_start
watch_nothing
# The first Fall of Wicket messages are photographed as they show.
fow_shots=0
answer_all() {
  i=0
  while [ $i -lt 40 ]; do
    i=$((i + 1))
    if message_open; then
      if [ $fow_shots -lt 3 ] && grep '^Match message [0-9]*$' "$LOG" | tail -n 1 | grep -q '1011$'; then
        fow_shots=$((fow_shots + 1))
        shot fow_$fow_shots
      fi
      key Return
    elif [ "$(opened)" -gt "$(confirmed)" ]; then answer_prompt
    else break
    fi
  done
  fix_plan
}
click 325 748
pause 1
shot autoplay
click 562 431
pause 1
shot autoplay_no
pace 8
play_until 1045
click 611 475
pause 1
shot views_open
click 611 $((490 + 20 * 6 + 10))
pause 1
shot match_worm
click 611 475
pause 1
click 611 $((490 + 20 * 7 + 10))
pause 1
shot match_cumulative
# The bars of the first innings, grown to their height (half a second), and
# the detailed card of the first innings (its spot on the header, 358, 97).
click 611 475
pause 1
click 611 $((490 + 20 * 5 + 10))
wait_log 'Match screen: information view 5020'
pause 1
shot match_bars
until_logged 'Match screen: score panel view 1 of innings 0' 3 20 click 358 97 || fail 'the first innings card'
shot match_card
click 940 745
wait_log 'the next innings begins'
play_until 1044
# The bars of both innings at the end of the match.
click 611 475
pause 1
click 611 $((490 + 20 * 5 + 10))
wait_log_count 'Match screen: information view 5020' 2
pause 1
shot match_bars_end
click 940 745
wait_log 'Screen 115' 300
shot scorecard
click 643 97
pause 1
shot over_by_over
click 962 97
pause 1
shot match_notes
click 849 97
pause 1
shot scorecard_cumulative
)SH";

using XvfbMatchPages = xvfb::MatchDayTest;

TEST_F(XvfbMatchPages, ThePagesOfAUsersMatchArePhotographed)
{
    ASSERT_NO_FATAL_FAILURE(play("match_pages", kMatchPages, 500));
    const xvfb::Run& run = day.run;
    EXPECT_EQ(0, run.exitStatus) << day.tail();
    for (const char* name : {"squad_list", "fow_1", "match_worm", "match_cumulative", "match_bars", "match_card",
                             "match_bars_end", "over_by_over", "match_notes"})
        EXPECT_TRUE(fs::exists(run.shots / (std::string(name) + ".png")) ||
                    fs::exists(run.shots / (std::string(name) + ".xwd")))
            << name;
}

// The squad list and the pool of a Sri Lanka career on its team sheet, the
// list before and after "Auto Select" (884, 691).
const char* const kSquadPages = R"SH(
to_team_sheet
shot team_selection
click 884 691
wait_log "Auto Select: the assistant's eleven for" 30
pause 0.5
shot team_selection_auto_select
click 376 95
pause 1
shot pool
)SH";

TEST_F(XvfbMatchPages, ASriLankaSquadListIsPhotographed)
{
    xvfb::MatchDayRun squad;
    squad.run = xvfb::run("sri_lanka_squad", std::string(xvfb::kMatchDayShell) + kSquadPages + xvfb::kSaveAndExit, 300,
                          [&squad](const fs::path& home) {
                              squad.career = xvfb::writeMatchDayCareer(home, 5, "Match day.scc", 31);
                          });
    ASSERT_TRUE(squad.run.started);
    ASSERT_EQ(5, squad.career.side) << "the career could not be prepared";
    EXPECT_TRUE(squad.run.stepsPassed) << squad.run.failedStep << "\n" << squad.tail();
    EXPECT_EQ(0, squad.run.exitStatus) << squad.tail();
    for (const char* name : {"team_selection", "team_selection_auto_select", "pool"})
        EXPECT_TRUE(fs::exists(squad.run.shots / (std::string(name) + ".png")) ||
                    fs::exists(squad.run.shots / (std::string(name) + ".xwd")))
            << name;
}

} // namespace
