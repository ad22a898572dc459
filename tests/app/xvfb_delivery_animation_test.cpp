// The real program under a virtual display: in a user's twenty-over match
// with only fours watched, balls are bowled one at a time until a four is
// animated on the ground view; the ball is seen on its way to the boundary
// and the umpire's signal is held on screen with P.
#include <filesystem>
#include <string>

#include "app/xvfb_match_day.h"
#include "app/xvfb_session.h"

namespace {

namespace fs = std::filesystem;

// From the title screen to the pre-match screen of the user's match: the
// saved career loaded, "Continue" through today's fixtures, a squad player
// dragged onto the team sheet, and "Continue".
const char* const kToPreMatch = R"SH(
to_team_sheet
drag 300 380 850 362
wait_log 'placed in slot' 20
continue_until 117
)SH";

// Positions: "Options" (198, 748); in its dialog the watch box of row k
// (447, 195 + 30 k) and "Done" (512, 601); the main button (940, 745).
const char* const kWatchAFour = R"SH(
# The boxes given change over.
toggle_watch() {
  click 198 748; pause 0.5
  for k in "$@"; do click 447 $((195 + 30 * k)); done
}
fours() { grep -c ", 4 runs," "$LOG"; }
signals() { grep -c "Umpire's signal 240" "$LOG"; }
ended() { grep -c "Delivery animation ended" "$LOG"; }

wait_log 'Screen 117'
toss_and_start
# Only fours: from the defaults (fours, sixes, chances, wickets and
# celebrations) the last four are unticked.
toggle_watch 5 6 7 8
shot options_only_fours
click 512 601
# One ball at a time until a four reaches the boundary with the umpire's
# signal (a four run between the wickets has none).
pace 0
n=0
while [ "$(signals)" -eq 0 ]; do
  n=$((n + 1)); [ $n -gt 400 ] && fail "no four was signalled"
  answer_all
  before=$(fours); done_before=$(ended)
  click 940 745
  grep -qE "Delivery animation: .*, [^4,]+ runs," "$LOG" && fail "a ball other than a four was animated"
  [ "$(fours)" -gt "$before" ] || continue
  pause 1.2
  key p
  shot four_in_flight
  key p
  i=0
  while [ "$(signals)" -eq 0 ] && [ "$(ended)" -eq "$done_before" ] && [ $i -lt 200 ]; do
    sleep 0.1; i=$((i + 1))
  done
  if [ "$(signals)" -gt 0 ]; then
    pause 0.5
    key p
    shot four_umpire_signal
    key p
  fi
  j=0; while [ "$(ended)" -eq "$done_before" ] && [ $j -lt 200 ]; do sleep 0.1; j=$((j + 1)); done
done
shot four_over
# "Main Screen" to the country screen, where the navigation bar saves and
# exits.
answer_all
click 69 748
wait_log_count 'Screen 123' 2 30
)SH";

using XvfbDeliveryAnimation = xvfb::MatchDayTest;

TEST_F(XvfbDeliveryAnimation, AFourIsWatchedToTheBoundaryWithTheUmpiresSignal)
{
    ASSERT_NO_FATAL_FAILURE(play("delivery_animation", std::string(kToPreMatch) + kWatchAFour, 400));
    const xvfb::Run& run = day.run;
    const std::string tail = day.tail();
    EXPECT_EQ(0, run.exitStatus) << tail;
    // The signal came with a four's animation, which then ended.
    const size_t signal = run.log.find("Umpire's signal 240");
    ASSERT_NE(signal, std::string::npos);
    const size_t four = run.log.rfind("Delivery animation: ", signal);
    ASSERT_NE(four, std::string::npos);
    EXPECT_NE(run.log.find(", 4 runs,", four), std::string::npos);
    EXPECT_LT(run.log.find(", 4 runs,", four), signal);
    EXPECT_NE(run.log.find("Delivery animation ended", signal), std::string::npos);
}

} // namespace
