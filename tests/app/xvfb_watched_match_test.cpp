// The real program under a virtual display plays a user's whole match and
// shows what the engine records of it: the pace selector stepped by one
// held click, the bowl plan editor's third row clicked, bowlers changed
// in the fielding restrictions' overs, a batsman's pitch map, and the rest
// at the fastest pace with every message and prompt answered. The saved
// career's match then says which partnerships reached fifty, and the
// program's log which messages the screen posted.
#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "app/xvfb_match_day.h"
#include "app/xvfb_session.h"

namespace {

// From the title screen to the match screen, the toss made (the user bowls
// when he wins it), nothing watched. Then one click, held half a second, on
// the right arrow of the pace selector (10, 680, 170 × 18) from "MANUAL:
// Each Ball".
const char* const kToTheMatch = R"SH(
to_team_sheet
continue_until 117
toss_and_start
pause 1
watch_nothing
answer_all
pace 0
mark pace_click
xdotool mousemove 172 689; sleep 0.15; xdotool mousedown 1; sleep 0.5; xdotool mouseup 1; sleep 0.5
mark pace_click_done
shot pace_step
pace 0
)SH";

// The parts of the match, as shell functions.
//  mark: notes how far the program's log had come (the log is the
//    program's own output; the script writes beside it).
//  field_part: the plan of bowler 1 against batsman 1 (95, 321) opened in
//    the editor, "Add" (245, 613) pressed twice, the third row (240, 365)
//    clicked, "Cancel" (755, 688); then an over at a time with another
//    bowler after each of the first three overs, and on over by over until
//    the coach's own plans come back after the sixth.
//  bat_part: three overs, then the upper name spot (100, 129) opens the
//    dialog on batsman 1 at his innings tab with the pitch map (the lower
//    spot (100, 323), batsman 2, when batsman 1 has not faced); "Close"
//    (913, 693).
const char* const kParts = R"SH(
# A named point of the run: the length of the program's log then.
mark() { echo "$1 $(wc -c < "$LOG")" >> "$LOG.marks"; }
# Whether the log holds a line at least COUNT times within SECONDS (no failure).
wait_until_count() {
  i=0
  while [ "$(grep -cF -- "$1" "$LOG" 2>/dev/null)" -lt "$2" ]; do
    i=$((i + 1)); [ $i -gt $(($3 * 10)) ] && return 1; sleep 0.1
  done
}
field_part() {
  opened_before=$(grep -c 'Bowl plan editor opened' "$LOG")
  click 95 321
  wait_log_count 'Bowl plan editor opened' $((opened_before + 1)) 20
  click 245 613
  click 245 613
  click 240 365
  wait_log 'Bowl plan editor: editing ball' 20
  shot plan_editor
  click 755 688
  pause 0.5
  mark powerplay
  pace 1
  changes=0
  for o in 1 2 3; do
    click 940 745; pause 1; answer_all
    change_bowler && changes=$((changes + 1))
  done
  [ $changes -gt 0 ] || fail "no bowler was changed in the powerplay"
  click 940 745; pause 1; answer_all
  mark powerplay_done
  # Over by over until the restrictions end and the coach's own plans come
  # back: the fielding panel as the seventh over is due.
  for o in 1 2 3 4 5 6; do
    grep -q ': plan [0-9]* given back$' "$LOG" && break
    press_main; settle; answer_all
  done
  pause 0.5
  shot plans_back
  mark plans_back
  pace 0
}
bat_part() {
  pace 1
  # Each press of the main button is repeated until the program's log shows
  # it, so that the batsmen have faced balls before their maps are opened.
  for o in 1 2 3; do
    pressed=$(grep -c 'Main button: innings' "$LOG")
    for try in 1 2 3 4 5; do
      click 940 745
      wait_until_count 'Main button: innings' $((pressed + 1)) 4 && break
    done
    pause 1; answer_all
  done
  pace 0
  click 100 129
  wait_log 'Pitch map of player' 20
  # A batsman who has not faced yet has an empty map: the other one's then.
  if grep 'Pitch map of player' "$LOG" | tail -1 | grep -q ': 0 balls'; then
    # On a busy machine a click can come and go inside one slow frame:
    # each is repeated until the program's log shows it acted.
    closed=$(grep -c 'Player dialog closed' "$LOG")
    for try in 1 2 3 4 5; do
      click 913 693
      wait_until_count 'Player dialog closed' $((closed + 1)) 4 && break
    done
    wait_log_count 'Player dialog closed' $((closed + 1)) 1
    pause 0.5
    maps=$(grep -c 'Pitch map of player' "$LOG")
    for try in 1 2 3 4 5; do
      click 100 323
      wait_until_count 'Pitch map of player' $((maps + 1)) 4 && break
    done
    wait_log_count 'Pitch map of player' $((maps + 1)) 1
  fi
  pause 1
  shot innings_tab
  click 913 693
  pause 0.5
}
fastest() { pace 8; }
slowest() { pace 0; }
)SH";

// Which side the user takes first is the toss's, as the match screen's log
// says.
const char* const kPlay = R"SH(
if coach_fields; then
  field_part
  fastest
  play_until 1045
  shot half_time
  click 940 745
  wait_log 'the next innings begins'
  slowest
  pause 1
  answer_all
  bat_part
else
  bat_part
  fastest
  play_until 1045
  click 940 745
  wait_log 'the next innings begins'
  slowest
  pause 1
  answer_all
  field_part
fi
shot match_screen
fastest
play_until 1044
shot match_over
click 940 745
wait_log 'Screen 115' 300
continue_until 114
continue_until 105
)SH";

size_t countOf(const std::string& log, const std::string& text, size_t from = 0, size_t to = std::string::npos)
{
    size_t n = 0;
    for (size_t at = log.find(text, from); at != std::string::npos && at < to; at = log.find(text, at + 1))
        ++n;
    return n;
}

using XvfbWatchedMatch = xvfb::MatchDayTest;

TEST_F(XvfbWatchedMatch, TheScreensShowWhatTheEngineRecordsAndTheControlsActOnce)
{
    ASSERT_NO_FATAL_FAILURE(play("watched_match", std::string(kParts) + kToTheMatch + kPlay, 600));
    const xvfb::Run& run = day.run;
    const std::string tail = day.tail();
    const std::string& log = run.log;

    // The script's marks: the log's length at each.
    std::map<std::string, size_t> marks;
    {
        std::istringstream in(xvfb::readText(run.home / "run.log.marks"));
        std::string name;
        size_t at = 0;
        while (in >> name >> at)
            marks[name] = std::min(at, log.size());
    }
    for (const char* name : {"pace_click", "pace_click_done", "powerplay", "powerplay_done"})
        ASSERT_EQ(1u, marks.count(name)) << name << "\n" << tail;

    // One held click on the pace selector is one step.
    const size_t pace = marks["pace_click"];
    const size_t paceDone = marks["pace_click_done"];
    EXPECT_EQ(1u, countOf(log, "Play pace:", pace, paceDone)) << log.substr(pace, paceDone - pace);
    EXPECT_NE(std::string::npos, log.find("Play pace: MANUAL: Each Over", pace));

    // A click on the editor's third row edits the third ball.
    EXPECT_NE(std::string::npos, log.find("Bowl plan editor: editing ball 3 of ")) << tail;

    // Bowlers changed in the fielding restrictions' overs bowl on: no
    // restrictions message from the first change to the end of those overs.
    const size_t changes = marks["powerplay"];
    const size_t changesDone = marks["powerplay_done"];
    const size_t firstChange = log.find("Player selection confirmed: mode 61", changes);
    ASSERT_LT(firstChange, changesDone);
    EXPECT_EQ(0u, countOf(log, "Match message 1043\n", firstChange, changesDone));

    // The plans set aside for the restrictions were told, and come back
    // with the sixth over's last ball: the press that played it was made in
    // the sixth over, and none was made in the seventh before.
    EXPECT_NE(std::string::npos, log.find("Match message 1043: plans set aside")) << tail;
    ASSERT_EQ(1u, marks.count("plans_back")) << tail;
    const size_t back = log.find(" given back\n", changesDone);
    ASSERT_LT(back, marks["plans_back"]) << tail;
    const size_t press = log.rfind("Main button: innings ", back);
    ASSERT_NE(std::string::npos, press);
    const std::string pressLine = log.substr(press, log.find('\n', press) - press);
    EXPECT_NE(std::string::npos, pressLine.find(", 5.")) << pressLine;

    // The batsman's pitch map lists the balls he faced.
    const size_t map = log.rfind("Pitch map of player");
    ASSERT_NE(std::string::npos, map);
    const size_t balls = log.find(": ", log.find("innings", map));
    EXPECT_GT(std::stoi(log.substr(balls + 2)), 0) << log.substr(map, 80);

    // The engine's chances reached the screen.
    EXPECT_NE(std::string::npos, log.find("a chance went begging")) << tail;

    // A fall of wicket with the career notes of its ball.
    bool noted = false;
    for (size_t at = log.find("Match message 1011\n"); at != std::string::npos && !noted;
         at = log.find("Match message 1011\n", at + 1))
        noted = log.compare(at + 19, 12, "Career note:") == 0;
    EXPECT_TRUE(noted) << "no fall of wicket came with a career note";

    // One "Partnership" message for each fifty step the engine recorded.
    std::smatch over;
    ASSERT_TRUE(std::regex_search(log, over, std::regex("Match day over: match (\\d+)"))) << tail;
    xvfb::SavedCareer saved(run.home, "Match day.scc");
    ASSERT_TRUE(saved.loaded) << saved.error;
    const CMatch* match = xvfb::savedMatch(std::stoi(over[1]));
    ASSERT_NE(nullptr, match);
    size_t steps50 = 0;
    for (const CInnings& innings : match->mc_innings)
        for (const CPartnership& p : innings.mc_partnerships)
            for (uint8_t reached : p.mb_milestones)
                steps50 += reached;
    EXPECT_EQ(steps50, countOf(log, "Match message 1012\n"));
}

} // namespace
