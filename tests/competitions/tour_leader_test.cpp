// A tour's series leaders: the run scorer and wicket taker of the matches of
// its own series, read through the player statistics query.

#include <gtest/gtest.h>

#include "competitions/tour.h"
#include "stats/stats_world.h"

namespace {

class TourLeaderTest : public StatsWorld {
protected:
    static constexpr int32_t kSeriesId = 602;

    void SetUp() override
    {
        StatsWorld::SetUp();
        for (int32_t id : {600, kSeriesId}) {
            CSeries s;
            s.mi_id = id;
            s.mi_format = 2;
            db_series.push_back(s);
        }
        m_tour.mi_seriesId = kSeriesId;
    }

    CTour m_tour;
};

TEST_F(TourLeaderTest, LeadersComeFromTheSeriesMatchesOnly)
{
    // Two matches of the series: player 0 makes 40 (out) and 25 (out),
    // player 1 makes 30 not out; player 11 takes 3 for 45 and 2 for 20.
    CMatch& m1 = addMatch(1, kMatchTwenty, kSeriesId, 1, 2);
    bat(m1.mc_innings[0].mc_batting[0], kHowOutBowled, 40);
    bat(m1.mc_innings[0].mc_batting[1], kHowOutNotOut, 30);
    bowl(m1.mc_innings[0].mc_bowling[0], 24, 3, 45);
    CMatch& m2 = addMatch(2, kMatchTwenty, kSeriesId, 1, 2);
    bat(m2.mc_innings[0].mc_batting[0], kHowOutCaught, 25);
    bowl(m2.mc_innings[0].mc_bowling[0], 24, 2, 20);
    bowl(m2.mc_innings[0].mc_bowling[1], 12, 1, 10);
    // Another series' match, bigger in every figure, is not counted.
    CMatch& other = addMatch(3, kMatchTwenty, 600, 1, 2);
    bat(other.mc_innings[0].mc_batting[2], kHowOutBowled, 90);
    bowl(other.mc_innings[0].mc_bowling[2], 24, 6, 12);

    const struct {
        int32_t code;
        int32_t expected;
    } cases[] = {
        {2001, 0},   // the leading run scorer
        {2002, 65},  // his runs
        {2003, 32},  // 65 in two completed innings: 32.5, fraction dropped
        {2301, 11},  // the leading wicket taker
        {2302, 5},   // his wickets
        {2303, 13},  // 65 conceded for 5 wickets
        {2004, -1},  // codes outside the two ranges
        {2300, -1},
        {0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, m_tour.leaderStatistic(c.code)) << c.code;
}

TEST_F(TourLeaderTest, NoLeaderWithoutMatchesOrWithoutItsSeries)
{
    // The series has no match yet.
    EXPECT_EQ(-1, m_tour.leaderStatistic(2001));
    EXPECT_EQ(-1, m_tour.leaderStatistic(2301));

    // A tour that has not started its series does not read the first
    // series of the table instead.
    CMatch& m = addMatch(1, kMatchTwenty, 600, 1, 2);
    bat(m.mc_innings[0].mc_batting[0], kHowOutBowled, 40);
    bowl(m.mc_innings[0].mc_bowling[0], 24, 3, 45);
    for (int32_t seriesId : {-1, 604}) {
        m_tour.mi_seriesId = seriesId;
        EXPECT_EQ(-1, m_tour.leaderStatistic(2002)) << seriesId;
        EXPECT_EQ(-1, m_tour.leaderStatistic(2302)) << seriesId;
    }
    m_tour.mi_seriesId = 600;
    EXPECT_EQ(40, m_tour.leaderStatistic(2002));
    EXPECT_EQ(3, m_tour.leaderStatistic(2302));
}

} // namespace
