// The choice of animated deliveries by the watch options.

#include <gtest/gtest.h>

#include "app/options.h"
#include "screens/match/delivery_watch.h"

namespace {

CMatchOptions nothingWatched()
{
    CMatchOptions o;
    o.mb_watchAll = o.mb_watchDots = o.mb_watchSingles = o.mb_watchTwosThreesFives = 0;
    o.mb_watchFours = o.mb_watchSixes = o.mb_watchWickets = o.mb_watchChances = o.mb_watchCelebrations = 0;
    return o;
}

CWatchedDelivery ball(int32_t runs)
{
    CWatchedDelivery d;
    d.mi_runs = runs;
    return d;
}

TEST(DeliveryWatch, OnlyFoursWatched)
{
    CMatchOptions o = nothingWatched();
    o.mb_watchFours = 1;
    EXPECT_TRUE(isDeliveryAnimated(o, ball(4), 4));
    EXPECT_FALSE(isDeliveryAnimated(o, ball(6), 6));
    EXPECT_FALSE(isDeliveryAnimated(o, ball(1), 1));
    CWatchedDelivery wicket = ball(0);
    wicket.mb_wicket = 1;
    EXPECT_FALSE(isDeliveryAnimated(o, wicket, 0));
    // A delivery seen before is shown again whatever the options.
    CWatchedDelivery replay = ball(6);
    replay.mb_shown = 1;
    EXPECT_TRUE(isDeliveryAnimated(o, replay, 6));
}

TEST(DeliveryWatch, TwosThreesAndFivesByTheBallJustScored)
{
    CMatchOptions o = nothingWatched();
    o.mb_watchTwosThreesFives = 1;
    EXPECT_TRUE(isDeliveryAnimated(o, ball(2), 2));
    // Threes and fives are stored as other run counts; the engine's last
    // ball tells them.
    EXPECT_TRUE(isDeliveryAnimated(o, ball(0), 3));
    EXPECT_TRUE(isDeliveryAnimated(o, ball(4), 5));
    EXPECT_FALSE(isDeliveryAnimated(o, ball(1), 1));
    o = nothingWatched();
    o.mb_watchAll = 1;
    EXPECT_TRUE(isDeliveryAnimated(o, ball(1), 1));
}

}  // namespace
