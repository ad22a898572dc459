/*
 * Rates a finished Test series from its results and both sides' current ratings in table 500. A
 * win scores 1 and a draw or tie half a point to each side. A series of two or more matches counts
 * one extra match, whose point goes to the side with more wins, or half to each. For example, a
 * 2-1 series gives scores 3 and 1 over 4 matches, and at ratings 100 and 90 points of
 * 3*140+1*40=460 and 1*150+3*50=300.
 */
#include "stats/test_series_rating.h"

#include "competitions/tour.h"
#include "stats/team_rankings.h"

namespace {

// A missing row (already logged by findRankingRow) rates the side 0.
int32_t sideTestRating(int32_t side)
{
    const CStandingsRow* row = findRankingRow(kTestRankingTable, side);
    return row != nullptr ? testRating(*row) : 0;
}

} // namespace

int32_t rateTestSeries(CSeries& series)
{
    float score1 = static_cast<float>(series.mi_wins1) + static_cast<float>(series.mi_draws + series.mi_ties) * 0.5f;
    float score2 = static_cast<float>(series.mi_wins2) + static_cast<float>(series.mi_draws + series.mi_ties) * 0.5f;
    int32_t n = series.mi_matches;
    if (n > 1) {
        ++n;
        if (series.mi_wins1 > series.mi_wins2) {
            score1 += 1.0f;
        } else if (series.mi_wins2 > series.mi_wins1) {
            score2 += 1.0f;
        } else {
            score1 += 0.5f;
            score2 += 0.5f;
        }
    }
    const float r1 = static_cast<float>(sideTestRating(series.mi_side1));
    const float r2 = static_cast<float>(sideTestRating(series.mi_side2));
    float points1;
    float points2;
    // A gap of 40 or more pays the stronger side rs+10 per own point and rs-90 per opponent point,
    // and the weaker rw+90 and rw-10.
    if (r1 - r2 >= 40.0f || r2 - r1 >= 40.0f) {
        const bool oneStronger = r1 > r2;
        const float rs = oneStronger ? r1 : r2;
        const float rw = oneStronger ? r2 : r1;
        const float ss = oneStronger ? score1 : score2;
        const float sw = oneStronger ? score2 : score1;
        const float strong = ss * (rs + 10.0f) + sw * (rs - 90.0f);
        const float weak = sw * (rw + 90.0f) + ss * (rw - 10.0f);
        points1 = oneStronger ? strong : weak;
        points2 = oneStronger ? weak : strong;
    } else {
        points1 = score1 * (r2 + 50.0f) + score2 * (r2 - 50.0f);
        points2 = score2 * (r1 + 50.0f) + score1 * (r1 - 50.0f);
    }
    // The casts truncate toward zero.
    series.mi_ratingPoints1 = static_cast<int32_t>(points1);
    series.mi_ratingPoints2 = static_cast<int32_t>(points2);
    series.mi_ratedMatches1 = n;
    series.mi_ratedMatches2 = n;
    return n;
}
