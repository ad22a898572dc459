/*
 * Unpacks a CMatchResultFigures into the argument list of each table's recordResult. Bonus points
 * go in the order batting side 1, batting side 2, bowling side 1, bowling side 2. Each table takes
 * a different subset of the figures.
 */
#include "competitions/match_results.h"

#include "competitions/competition.h"
#include "competitions/tour.h"
#include "competitions/tournament.h"
#include "platform/log.h"

// The only entry point of these three that passes the wickets of both sides, after each side's
// runs and balls.
void recordCompetitionResult(CCompetition& competition, const CMatchResultFigures& figures)
{
    const CMatchResultFigures& f = figures;
    competition.recordResult(f.mi_side1, f.mi_side2, f.mi_winner, f.mi_result, f.mi_bonus[0], f.mi_bonus[1],
                             f.mi_bonus[2], f.mi_bonus[3], f.mi_side1Runs, f.mi_side1Balls, f.mi_side1Wickets,
                             f.mi_side2Runs, f.mi_side2Balls, f.mi_side2Wickets);
}

// Passes all four bonus values and runs and balls, but neither side's wickets.
void recordTournamentResult(CTournament& tournament, const CMatchResultFigures& figures)
{
    const CMatchResultFigures& f = figures;
    tournament.recordResult(f.mi_side1, f.mi_side2, f.mi_winner, f.mi_result, f.mi_bonus[0], f.mi_bonus[1],
                            f.mi_bonus[2], f.mi_bonus[3], f.mi_side1Runs, f.mi_side1Balls, f.mi_side2Runs,
                            f.mi_side2Balls);
}

// Passes only the two batting bonuses (mi_bonus[0] and [1]) plus runs and balls. The bowling
// bonuses and the wickets are not passed.
void recordTriSeriesResult(CTriSeries& table, const CMatchResultFigures& figures)
{
    const CMatchResultFigures& f = figures;
    table.recordResult(f.mi_side1, f.mi_side2, f.mi_winner, f.mi_result, f.mi_bonus[0], f.mi_bonus[1],
                       f.mi_side1Runs, f.mi_side1Balls, f.mi_side2Runs, f.mi_side2Balls);
}

// recordInternationalResult: stats/team_rankings.cpp.
