// Which deliveries the match screen animates (see delivery_watch.h).

#include "screens/match/delivery_watch.h"

#include "app/options.h"

// A replay (mb_shown == 1) or the watch-all option animates whatever the ball brought.
bool isDeliveryAnimated(const CMatchOptions& o, const CWatchedDelivery& d, int32_t lastBallRuns)
{
    if (d.mb_shown == 1 || o.mb_watchAll)
        return true;
    if ((d.mb_celebration && o.mb_watchCelebrations) || (d.mb_wicket && o.mb_watchWickets) ||
        (d.mb_chance && o.mb_watchChances))
        return true;
    if (d.mi_runs == 0 && o.mb_watchDots)
        return true;
    if (d.mi_runs == 1 && o.mb_watchSingles)
        return true;
    // Twos are read from the stored runs, but threes and fives from lastBallRuns; one option
    // covers all three.
    if (o.mb_watchTwosThreesFives && (d.mi_runs == 2 || lastBallRuns == 3 || lastBallRuns == 5))
        return true;
    if (d.mi_runs == 4 && o.mb_watchFours)
        return true;
    // Any other stored value ends here false unless an earlier case matched.
    return d.mi_runs == 6 && o.mb_watchSixes;
}
