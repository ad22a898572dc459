// The statistics tables' cell texts: the "-" of an empty average, strike
// rate, economy or best figures, and the "*" of a high score not out.

#include <gtest/gtest.h>

#include "people/player.h"
#include "screens/match/player_stats_texts.h"

namespace {

CHistoryRecord block()
{
    CHistoryRecord b{};
    b.mi_matches = 12;
    b.mi_innings = 11;
    b.mi_notOuts = 2;
    b.mi_runs = 403;
    b.mi_highScore = 88;
    b.mi_ballsBowled = 125;
    b.mi_runsConceded = 160;
    b.mi_wickets = 7;
    b.mi_bestWickets = 3;
    b.mi_bestRuns = 21;
    return b;
}

TEST(PlayerStatsTexts, MarkersOfEmptyFiguresAndNotOutScores)
{
    CHistoryRecord b = block();
    b.mf_battingAverage = -1.0f;
    b.mb_highScoreNotOut = 1;
    b.mf_bowlingAverage = 9999.16f;
    b.mf_bowlingStrikeRate = 9999.16f;
    b.md_economyRate = 9999.16;
    const auto bat = battingStatCells(b);
    EXPECT_EQ("88*", bat[4]);
    EXPECT_EQ("-", bat[5]);
    EXPECT_EQ("403", bat[3]);
    const auto bowl = bowlingStatCells(b);
    EXPECT_EQ("20.5", bowl[0]);
    EXPECT_EQ("-", bowl[3]);
    EXPECT_EQ("3-21", bowl[4]);
    EXPECT_EQ("-", bowl[5]);  // no best match figures
    EXPECT_EQ("-", bowl[8]);
    EXPECT_EQ("-", bowl[9]);

    b.mb_highScoreNotOut = 0;
    b.mf_battingAverage = 44.777f;
    b.mf_bowlingAverage = 22.857f;
    b.mf_bowlingStrikeRate = 17.8f;
    b.md_economyRate = 7.68;
    b.mi_bestWickets = 0;
    EXPECT_EQ("88", battingStatCells(b)[4]);
    EXPECT_EQ("44.78", battingStatCells(b)[5]);
    const auto figures = bowlingStatCells(b);
    EXPECT_EQ("22.86", figures[3]);
    EXPECT_EQ("-", figures[4]);
    EXPECT_EQ("17.80", figures[8]);
    EXPECT_EQ("7.68", figures[9]);

    // The economy of a record without a ball, as the record works it out.
    b.mi_ballsBowled = 0;
    b.calcEconomyRate();
    EXPECT_EQ("-", bowlingStatCells(b)[9]);
}

}  // namespace
