#pragma once
// Where a finished match's result is entered into the competition it belongs
// to: a domestic competition's standings, a tournament's stage, a
// three-country series table, an international series and its ranking
// table.
//
// A domestic competition's result goes into its table or knockout slots, a
// tournament's into its group tables or knockout slots, a three-country
// series' into its table (CTriSeries::recordResult).

#include <cstdint>

struct CCompetition;
struct CTournament;
struct CTriSeries;
struct CSeries;

// The figures of one result as the tables take them. Bonus points: batting
// of side 1 and side 2, then bowling of side 1 and side 2. Runs and balls of
// each side's first innings; wickets each side lost in the match.
struct CMatchResultFigures {
    int32_t mi_side1 = 0;
    int32_t mi_side2 = 0;
    int32_t mi_winner = 0;
    int32_t mi_result = 0;
    int32_t mi_bonus[4] = {};
    int32_t mi_side1Runs = 0;
    int32_t mi_side1Balls = 0;
    int32_t mi_side1Wickets = 0;
    int32_t mi_side2Runs = 0;
    int32_t mi_side2Balls = 0;
    int32_t mi_side2Wickets = 0;
};

// A domestic competition match into the competition's standings
// (CCompetition::recordResult).
void recordCompetitionResult(CCompetition& competition, const CMatchResultFigures& figures);
// A match into the stage of the tournament in progress
// (CTournament::recordResult).
void recordTournamentResult(CTournament& tournament, const CMatchResultFigures& figures);
// A match into a three-country series table.
void recordTriSeriesResult(CTriSeries& table, const CMatchResultFigures& figures);
// An international match into its series (a win for result codes 1, 2, 5, 7
// and 8, a tie for 3, a draw for 4) and the ranking table of its format.
void recordInternationalResult(CSeries& series, int32_t winner, int32_t result);
