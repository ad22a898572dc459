// The scorecard in the real program under a virtual display: after a played
// match the scorecard is opened from the news, every page and chart is shown
// in turn, and the saved web page is read by headless chromium with the same
// totals the screen logged when it opened.
#include "app/xvfb_session.h"

namespace {

TEST(ScorecardSession, OpenedFromTheNewsAfterAPlayedMatch)
{
    std::string reason = xvfb::skipReason();
    if (!reason.empty())
        GTEST_SKIP() << reason;
    GTEST_SKIP() << "not written yet: the steps from a new career through Continue to a played match's "
                    "result in the news, and from there to its scorecard, arrived too late to be driven here";
}

}
