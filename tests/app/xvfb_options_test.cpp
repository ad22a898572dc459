// The real program under a virtual display: the Options dialog's "Windowed
// mode" tick, clicked and confirmed with Done, switches the display as
// Alt+Return does, and the switch is logged; that one Done also closes the
// dialog in the new mode, and Save & Exit ends the program.
#include <string>

#include "app/xvfb_session.h"

namespace {

using XvfbOptions = xvfb::SessionTest;

const char* const kSteps = R"SH(
new_onlooker_career
pause 1
click 74 667
pause 1
shot options_open
click 542 349
pause 1
shot options_ticked
click 522 544
wait_log 'Trying to go to windowed mode' 20
pause 1
shot options_done
save_game
click 407 440
)SH";

TEST_F(XvfbOptions, TheWindowedTickSwitchesTheDisplay)
{
    xvfb::Run run = xvfb::run("options", kSteps, 600);
    ASSERT_TRUE(run.started);
    EXPECT_TRUE(run.stepsPassed) << run.failedStep << "\n" << run.tail();
    EXPECT_NE(run.log.find("Attempting to toggle full screen"), std::string::npos) << run.tail();
    EXPECT_EQ(run.exitStatus, 0) << run.tail();
}

} // namespace
