// The real program under a virtual display: in a user's twenty-over match
// with only fours watched, balls are bowled one at a time until a four is
// animated on the ground view; the ball is seen on its way to the boundary
// and the umpire's signal is held on screen with P. The watch options are
// put back to their defaults before the program ends (it writes them to the
// game folder's options file).
#include <string>

#include "app/xvfb_session.h"

namespace {

// Steps from the title screen to the pre-match screen of the user's first
// match; empty while the program has no way there.
std::string stepsToPreMatch()
{
    return "";
}

// Positions: "Options" (198, 748); in its dialog "Select None" (580, 466),
// the watch boxes (447, 195 + 30 k) for row k and "Done" (512, 601); the
// main button (940, 745).
const char* const kAnimationSteps = R"SH(
opened() { grep -c "Player selection opened" "$LOG"; }
confirmed() { grep -c "Player selection confirmed" "$LOG"; }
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
watch_only() {
  click 198 748; pause 0.5
  click 580 466
  for k in "$@"; do click 447 $((195 + 30 * k)); done
}

wait_log 'Screen 117'
click 760 651
pause 1
click 860 651
pause 0.5
click 951 744
wait_log 'Screen 101'
# Only fours.
watch_only 4
shot options_only_fours
click 512 601
# One ball at a time until a four is animated.
key Left Left Left Left Left Left Left Left
n=0
while ! grep -q ", 4 runs," "$LOG"; do
  n=$((n + 1)); [ $n -gt 400 ] && fail "no four was animated"
  answer_all
  click 940 745; pause 0.3
  grep -qE "Delivery animation: .*, [^4,]+ runs," "$LOG" && fail "a ball other than a four was animated"
done
pause 1.5
key p
shot four_in_flight
key p
wait_log "Umpire's signal 240" 30
pause 0.4
key p
shot four_umpire_signal
key p
wait_log 'Delivery animation ended' 30
shot four_over
# The defaults again: fours, sixes, chances, wickets, celebrations.
answer_all
watch_only 4 5 6 7 8
click 512 601
)SH";

TEST(XvfbDeliveryAnimation, AFourIsWatchedToTheBoundaryWithTheUmpiresSignal)
{
    std::string reason = xvfb::skipReason();
    if (!reason.empty())
        GTEST_SKIP() << reason;
    const std::string start = stepsToPreMatch();
    if (start.empty())
        GTEST_SKIP() << "no way yet from the title screen to a user's match in the real program";
    xvfb::Run run = xvfb::run("delivery_animation", start + kAnimationSteps, 600);
    ASSERT_TRUE(run.started);
    EXPECT_TRUE(run.stepsPassed) << run.failedStep << "\n"
                                 << run.log.substr(run.log.size() > 6000 ? run.log.size() - 6000 : 0);
    const size_t four = run.log.find(", 4 runs,");
    ASSERT_NE(four, std::string::npos);
    EXPECT_NE(run.log.find("Umpire's signal 240", four), std::string::npos);
    EXPECT_NE(run.log.find("Delivery animation ended", four), std::string::npos);
}

} // namespace
