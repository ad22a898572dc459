#include "competitions/match_results.h"

#include "competitions/competition.h"
#include "competitions/tour.h"
#include "competitions/tournament.h"
#include "platform/log.h"

// Stand-ins until the standings code is written: they record nothing.

void recordCompetitionResult(CCompetition& competition, const CMatchResultFigures& figures)
{
    logMessage("recordCompetitionResult %d: %d v %d, winner %d, result %d", competition.mi_id,
               figures.mi_side1, figures.mi_side2, figures.mi_winner, figures.mi_result);
}

void recordTournamentResult(CTournament& tournament, const CMatchResultFigures& figures)
{
    logMessage("recordTournamentResult %d: %d v %d, winner %d, result %d", tournament.mi_id,
               figures.mi_side1, figures.mi_side2, figures.mi_winner, figures.mi_result);
}

void recordTriSeriesResult(CTriSeries& table, const CMatchResultFigures& figures)
{
    logMessage("recordTriSeriesResult %d: %d v %d, winner %d, result %d", table.mi_id, figures.mi_side1,
               figures.mi_side2, figures.mi_winner, figures.mi_result);
}

// recordInternationalResult: stats/team_rankings.cpp.
