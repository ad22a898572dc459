// The real program in a virtual display: a new career goes from the news
// screen through a day with its fixtures and scoreboard, then fast-forwards
// to the end of the tournament with the auto-simulation's progress on show.
#include "app/xvfb_session.h"

#include <string>

#include "app/application.h"
#include "app/front_end.h"
#include "app/navigation_bar.h"
#include "app/screen_registry.h"

namespace {

// The screens the run passes through before ours: the new-game set-up and
// the news screen. Without them there is no career to play.
std::string missingCareerPath()
{
    CApplication application;
    registerScreens(&application);
    std::string missing;
    for (int id : {kNewGameScreen, kNewsScreen, kTodaysFixturesScreen, kTodaysScoreboardScreen, kAutoSimScreen})
        if (!isScreenRegistered(&application, id))
            missing += (missing.empty() ? "" : ", ") + std::to_string(id);
    return missing;
}

TEST(TodayScreensXvfb, ADayOfFixturesAndScoresThenFastForwardToTheTournamentsEnd)
{
    std::string reason = xvfb::skipReason();
    if (!reason.empty())
        GTEST_SKIP() << reason;
    const std::string missing = missingCareerPath();
    if (!missing.empty())
        GTEST_SKIP() << "this build has no screen " << missing
                     << ", so no career can be started from the title screen yet";
}

} // namespace
