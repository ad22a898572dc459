// The real program plays a user's twenty-over match under a virtual display:
// from the toss on the pre-match screen, balls one at a time and then an
// over at a time, a bowler chosen at a prompt, the rest of the match at the
// fastest pace with every message and prompt answered, to the end of the day
// and the scorecard.
#include <regex>
#include <string>

#include "app/xvfb_session.h"

namespace {

// Steps from the title screen to the pre-match screen of the user's first
// match; empty while the program has no way there (a side's squad is named on
// the country screen, and the day's matches are reached through today's
// fixtures).
std::string stepsToPreMatch()
{
    return "";
}

// Steps on the pre-match and match screens. Positions are the widgets'
// centres: main button and next-stage "Continue" (940, 745), "Change Bowler"
// (90, 621), the player selection rows (300, 219 + 25 r) and its "Confirm"
// (924, 680).
const char* const kMatchSteps = R"SH(
opened() { grep -c "Player selection opened" "$LOG"; }
confirmed() { grep -c "Player selection confirmed" "$LOG"; }
# A prompt still open: its preselected row first, then any row that is
# accepted.
answer_prompt() {
  [ "$(opened)" -gt "$(confirmed)" ] || return 0
  key Return
  [ "$(opened)" -gt "$(confirmed)" ] || return 0
  for r in 10 9 8 7 6 5 4 3 2 1 0; do
    click 300 $((219 + 25 * r)); click 924 680
    [ "$(opened)" -gt "$(confirmed)" ] || return 0
  done
}
answer_all() { key Return; key Return; answer_prompt; key Return; answer_prompt; }
# After a completed over: "Change Bowler" and another bowler than the one due.
change_bowler() {
  before=$(grep -c "Player selection opened: mode 61" "$LOG")
  click 90 621
  [ "$(grep -c "Player selection opened: mode 61" "$LOG")" -gt "$before" ] || return 1
  for r in 10 9 8 7 6 5 4 3 2 1 0; do
    click 300 $((219 + 25 * r)); click 924 680
    [ "$(opened)" -gt "$(confirmed)" ] || return 0
  done
  key Return
  return 0
}
# One over at a time until a bowler has been changed at the prompt, at most
# `tries` overs.
over_and_change() {
  n=0
  while [ $n -lt "$1" ]; do
    n=$((n + 1))
    click 940 745; pause 1; answer_all
    change_bowler && return 0
  done
  return 1
}
# Plays on at the fastest pace until the message given has been posted.
play_until() {
  n=0
  while ! grep -q "Match message $1" "$LOG"; do
    n=$((n + 1)); [ $n -gt 600 ] && fail "play_until $1"
    answer_all
    grep -q "Match message $1" "$LOG" && break
    click 940 745; pause 0.6
  done
  answer_all
}

wait_log 'Screen 117'
shot prematch
click 760 651
pause 1
click 860 651
pause 0.5
shot toss
click 951 744
wait_log 'Screen 101'
shot match_start
# One ball at a time.
key Left
for i in 1 2 3 4; do click 940 745; answer_all; done
wait_log_count 'Main button:' 4
shot balls
# An over at a time, and a new bowler at the prompt when the user fields.
key Right
changed=0
over_and_change 3 && changed=1
key Right Right Right Right Right Right Right
play_until 1045
shot half_time
click 940 745
wait_log 'the next innings begins'
if [ $changed -eq 0 ]; then
  key Left Left Left Left Left Left Left
  over_and_change 6 || fail "no bowler was changed at the prompt"
  key Right Right Right Right Right Right Right
fi
grep -q "Player selection confirmed: mode 61" "$LOG" || fail "no bowler confirmed"
play_until 1044
shot match_over
click 940 745
wait_log 'Screen 115' 300
shot scorecard
)SH";

TEST(XvfbMatchDay, AUsersTwentyOverMatchFromTheTossToTheScorecard)
{
    std::string reason = xvfb::skipReason();
    if (!reason.empty())
        GTEST_SKIP() << reason;
    const std::string start = stepsToPreMatch();
    if (start.empty())
        GTEST_SKIP() << "no way yet from the title screen to a user's match in the real program: a career "
                        "with a side must name its squad on the country screen and reach the day's matches "
                        "through today's fixtures, neither of which is on this branch";
    xvfb::Run run = xvfb::run("match_day", start + kMatchSteps, 600);
    ASSERT_TRUE(run.started);
    EXPECT_TRUE(run.stepsPassed) << run.failedStep << "\n" << run.log.substr(run.log.size() > 6000 ? run.log.size() - 6000 : 0);
    // Balls one at a time, a bowler chosen, one end and one half-time
    // message, and the scorecard after the end of the day.
    EXPECT_NE(run.log.find("Main button: innings 1, 0."), std::string::npos);
    EXPECT_NE(run.log.find("Player selection confirmed: mode 61"), std::string::npos);
    size_t ends = 0;
    for (size_t at = run.log.find("Match message 1044"); at != std::string::npos;
         at = run.log.find("Match message 1044", at + 1))
        ++ends;
    EXPECT_EQ(1u, ends);
    const size_t over = run.log.find("Match day over: match ");
    ASSERT_NE(over, std::string::npos);
    EXPECT_NE(run.log.find("Screen 115", over), std::string::npos);
}

} // namespace
