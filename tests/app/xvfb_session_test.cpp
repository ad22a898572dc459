// The virtual-display driver itself: the program starts on the title screen,
// a screenshot is taken, and closing the window ends it cleanly.
#include "app/xvfb_session.h"

namespace {

using XvfbSession = xvfb::SessionTest;

TEST_F(XvfbSession, StartsOnTheTitleScreenAndClosesCleanly)
{
    xvfb::Run run = xvfb::run("title", "wait_log 'Screen 103'\nshot title\n", 180);
    ASSERT_TRUE(run.started);
    EXPECT_TRUE(run.stepsPassed) << run.failedStep << "\n" << run.log;
    EXPECT_EQ(run.exitStatus, 0) << run.log;
    EXPECT_NE(run.log.find("Kestrove exiting"), std::string::npos) << run.log;
}

}
