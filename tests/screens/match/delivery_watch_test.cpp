// The choice of animated deliveries by the watch options.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "app/options.h"
#include "screens/match/delivery_watch.h"

namespace {

// Checks how isDeliveryAnimated picks the deliveries to animate from the match options, a
// delivery's stored fields and the runs of the engine's last ball. Each test starts from an
// options set with the nine watch flags cleared, turns on one option, and checks which deliveries
// it animates. A delivery marked as shown before is animated whatever the options. The helpers
// give each test fresh values.
CMatchOptions nothingWatched()
{
    CMatchOptions o;
    o.mb_watchAll = o.mb_watchDots = o.mb_watchSingles = o.mb_watchTwosThreesFives = 0;
    o.mb_watchFours = o.mb_watchSixes = o.mb_watchWickets = o.mb_watchChances = o.mb_watchCelebrations = 0;
    return o;
}

// Only the run count is set; every other field keeps the type's default, so the tests set wicket,
// chance, celebration and shown flags themselves.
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
    // A wicket with no runs is not animated when fours are the only kind watched.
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
    // A five is stored as 4 runs; the last ball's 5 is what makes the twos, threes and fives
    // option animate it.
    EXPECT_TRUE(isDeliveryAnimated(o, ball(4), 5));
    EXPECT_FALSE(isDeliveryAnimated(o, ball(1), 1));
    o = nothingWatched();
    o.mb_watchAll = 1;
    EXPECT_TRUE(isDeliveryAnimated(o, ball(1), 1));
}

// Each watch option alone against each kind of delivery: an option shows
// its own kind and no other.
TEST(DeliveryWatch, EveryOptionShowsItsOwnDeliveriesOnly)
{
    enum Kind { kDot, kSingle, kTwo, kThree, kFour, kFive, kSix, kWicket, kChance, kCelebration, kKinds };
    auto delivery = [](int kind, int32_t& last) {
        CWatchedDelivery d;
        // Stored runs and last-ball runs differ only for a three (0 and 3) and a five (4 and 5).
        // So the dots option also lists the three, the wicket, the chance and the celebration,
        // which all store 0 runs, and the fours option also lists the five.
        const int32_t runs[kKinds] = {0, 1, 2, 0, 4, 4, 6, 0, 0, 0};
        const int32_t lastRuns[kKinds] = {0, 1, 2, 3, 4, 5, 6, 0, 0, 0};
        d.mi_runs = runs[kind];
        last = lastRuns[kind];
        d.mb_wicket = kind == kWicket ? 1 : 0;
        d.mb_chance = kind == kChance ? 1 : 0;
        d.mb_celebration = kind == kCelebration ? 1 : 0;
        return d;
    };
    const struct {
        uint8_t CMatchOptions::*option;
        std::vector<int> shown;
    } options[] = {
        {&CMatchOptions::mb_watchDots, {kDot, kThree, kWicket, kChance, kCelebration}},
        {&CMatchOptions::mb_watchSingles, {kSingle}},
        {&CMatchOptions::mb_watchTwosThreesFives, {kTwo, kThree, kFive}},
        {&CMatchOptions::mb_watchFours, {kFour, kFive}},
        {&CMatchOptions::mb_watchSixes, {kSix}},
        {&CMatchOptions::mb_watchWickets, {kWicket}},
        {&CMatchOptions::mb_watchChances, {kChance}},
        {&CMatchOptions::mb_watchCelebrations, {kCelebration}},
        {&CMatchOptions::mb_watchAll, {kDot, kSingle, kTwo, kThree, kFour, kFive, kSix, kWicket, kChance, kCelebration}},
    };
    for (size_t o = 0; o < std::size(options); ++o) {
        CMatchOptions watched = nothingWatched();
        // The member pointer turns on just this option, so each pass tests it alone.
        watched.*options[o].option = 1;
        for (int kind = 0; kind < kKinds; ++kind) {
            int32_t last = 0;
            const CWatchedDelivery d = delivery(kind, last);
            // The expected result is whether this kind appears in the option's shown list.
            const bool expected =
                std::find(options[o].shown.begin(), options[o].shown.end(), kind) != options[o].shown.end();
            EXPECT_EQ(expected, isDeliveryAnimated(watched, d, last)) << "option " << o << ", kind " << kind;
        }
    }
    // With nothing watched only a delivery shown before comes again.
    for (int kind = 0; kind < kKinds; ++kind) {
        int32_t last = 0;
        CWatchedDelivery d = delivery(kind, last);
        EXPECT_FALSE(isDeliveryAnimated(nothingWatched(), d, last)) << kind;
        // The same delivery, once marked shown, is animated even with nothing watched.
        d.mb_shown = 1;
        EXPECT_TRUE(isDeliveryAnimated(nothingWatched(), d, last)) << kind;
    }
}

}  // namespace
