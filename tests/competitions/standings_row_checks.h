// Checks shared by the league and tournament tests of a standings row.
#pragma once

#include <gtest/gtest.h>
#include "competitions/competition.h"

// The rows after a match the second side won: the first side made 150 in
// 120 balls, the second 151 in 114; batting bonuses 1 (first) and 2
// (second), bowling bonuses 3 and 4; a loss is worth 1 point. Every figure
// must land on the row of the side it belongs to.
inline void expectSecondSideWinRows(const CStandingsRow& first, const CStandingsRow& second)
{
    EXPECT_EQ(0, first.mi_won);
    EXPECT_EQ(1, first.mi_lost);
    EXPECT_EQ(1, second.mi_won);
    EXPECT_EQ(0, second.mi_lost);
    EXPECT_EQ(1 + 1 + 3, first.mi_points);
    EXPECT_EQ(2 + 2 + 4, second.mi_points);
    EXPECT_EQ(1, first.mi_battingBonus);
    EXPECT_EQ(3, first.mi_bowlingBonus);
    EXPECT_EQ(2, second.mi_battingBonus);
    EXPECT_EQ(4, second.mi_bowlingBonus);
    EXPECT_EQ(0, first.mi_winStreak);
    EXPECT_EQ(1, first.mi_lossStreak);
    EXPECT_EQ(1, first.mi_winlessRun);
    EXPECT_EQ(1, second.mi_winStreak);
    EXPECT_EQ(0, second.mi_lossStreak);
    EXPECT_EQ(1, second.mi_unbeatenRun);
    const int32_t figures[2][4] = {{first.mi_runsFor, first.mi_ballsFaced, first.mi_runsAgainst, first.mi_ballsBowled},
                                   {second.mi_runsFor, second.mi_ballsFaced, second.mi_runsAgainst,
                                    second.mi_ballsBowled}};
    const int32_t expected[2][4] = {{150, 120, 151, 114}, {151, 114, 150, 120}};
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(expected[side][k], figures[side][k]) << "side " << side + 1 << ", figure " << k;
}
