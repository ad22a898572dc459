// A Test series rated as a whole: the scores with the series bonus, the
// rated match count, and the points against an equal or a weaker side.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "competitions/competition.h"
#include "competitions/tour.h"
#include "data/tables.h"
#include "stats/team_rankings.h"
#include "stats/test_series_rating.h"

namespace {

class TestSeriesRatingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_competitions = std::move(db_competitions);
        CCompetition c;
        c.mi_id = kTestRankingTable;
        c.mvo_standings.emplace_back(1, kTestRankingTable);
        c.mvo_standings.emplace_back(2, kTestRankingTable);
        db_competitions.assign(1, c);
    }
    void TearDown() override { db_competitions = std::move(m_competitions); }

    void rate(int32_t side, int32_t rating)
    {
        CStandingsRow& row = db_competitions[0].mvo_standings[static_cast<size_t>(side - 1)];
        row.mi_testRatedMatches = 10;
        row.mi_testRatingPoints = 10 * rating;
    }

    std::vector<CCompetition> m_competitions;
};

CSeries series(int32_t matches, int32_t wins1, int32_t wins2, int32_t draws)
{
    CSeries s;
    s.mi_side1 = 1;
    s.mi_side2 = 2;
    s.mi_matches = matches;
    s.mi_wins1 = wins1;
    s.mi_wins2 = wins2;
    s.mi_draws = draws;
    return s;
}

} // namespace

TEST_F(TestSeriesRatingTest, ScoresAndPoints)
{
    rate(1, 100);
    rate(2, 100);
    const struct {
        int32_t matches, wins1, wins2, draws;
        int32_t rated, points1, points2;
    } cases[] = {
        // One Test won against an equal side: r + 50 and r - 50.
        {1, 1, 0, 0, 1, 150, 50},
        // 2-1 over three: scores 3 and 1, four rated matches.
        {3, 2, 1, 0, 4, 3 * 150 + 1 * 50, 1 * 150 + 3 * 50},
        // 1-1 with a draw: both score 2.
        {3, 1, 1, 1, 4, 2 * 150 + 2 * 50, 2 * 150 + 2 * 50},
        // 0-2 with a draw: side 2 takes the series bonus, 0.5 against 3.5.
        {3, 0, 2, 1, 4, 250, 550},
    };
    for (const auto& c : cases) {
        CSeries s = series(c.matches, c.wins1, c.wins2, c.draws);
        s.mi_ratedMatches1 = 99;  // set, not added to
        EXPECT_EQ(c.rated, rateTestSeries(s));
        EXPECT_EQ(c.rated, s.mi_ratedMatches1);
        EXPECT_EQ(c.rated, s.mi_ratedMatches2);
        EXPECT_EQ(c.points1, s.mi_ratingPoints1);
        EXPECT_EQ(c.points2, s.mi_ratingPoints2);
    }
}

TEST_F(TestSeriesRatingTest, AStrongerSideGainsLessFromBeatingAWeakOne)
{
    rate(1, 140);
    rate(2, 100);
    CSeries s = series(1, 1, 0, 0);
    rateTestSeries(s);
    EXPECT_EQ(150, s.mi_ratingPoints1);  // 1 x (140 + 10)
    EXPECT_EQ(90, s.mi_ratingPoints2);   // 1 x (100 - 10)
}

// Within forty points each side's points are taken against the other's
// rating, and a tied Test counts half to each side as a draw does.
TEST_F(TestSeriesRatingTest, CloseSidesScoreAgainstTheOthersRatingAndTiesCountHalf)
{
    rate(1, 120);
    rate(2, 100);
    const struct {
        int32_t matches, wins1, wins2, draws, ties;
        int32_t points1, points2;
    } cases[] = {
        // One Test won by side 1: 1 x (100 + 50) and 1 x (120 - 50).
        {1, 1, 0, 0, 0, 150, 70},
        // 1-1 with a tie: both score 2 with the shared bonus.
        {3, 1, 1, 0, 1, 2 * 150 + 2 * 50, 2 * 170 + 2 * 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.matches);
        CSeries s = series(c.matches, c.wins1, c.wins2, c.draws);
        s.mi_ties = c.ties;
        rateTestSeries(s);
        EXPECT_EQ(c.points1, s.mi_ratingPoints1);
        EXPECT_EQ(c.points2, s.mi_ratingPoints2);
    }
}
