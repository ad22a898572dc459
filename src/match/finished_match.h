#pragma once
// A finished match written into the rest of the game: the players' career
// and season statistics, morale and form (match/career_stats.cpp), and the
// competition tables, gate receipts, records stores, rankings, head-to-head
// rows and result news (match/finished_match.cpp).

#include <cstdint>

struct CMatch;

// The match points of every batting and bowling line of the four innings
// slots; 0 for a slot that has not started.
struct CMatchPoints {
    int32_t mi_batting[4][11] = {};
    int32_t mi_bowling[4][11] = {};
};

// Points of one batting line: runs of an innings total, whether the line is
// not out and whether its side won. Truncated toward zero.
int32_t battingMatchPoints(int32_t runs, int32_t inningsTotal, bool notOut, bool won);
// Points of one bowling line: wickets, runs conceded and whether its side
// won. Truncated toward zero.
int32_t bowlingMatchPoints(int32_t wickets, int32_t runs, bool won);
// The points of every line of the started innings of the match.
void computeMatchPoints(const CMatch& match, CMatchPoints& points);

// The kind of match a match is filed under by every step after play
// (statistics blocks, gate receipts, records stores, rankings, head-to-head
// rows, the statistics queries and the texts that name the kind). Every match
// is played as a twenty-over international (type 8) and filed as the type it
// was set up as (mi_setUpType). When that is not known, a match of type 8
// between two clubs is filed as the clubs' twenty-over match (type 7) and
// any other under its type.
int32_t filedMatchType(const CMatch& match);

// The players' side of a finished match: match points and the man of the
// match, morale by the result, batting and bowling form, the match counted
// in the statistics blocks of its format with the sides played for, the date
// of the last match, and every innings added to the blocks.
void updateCareerStats(CMatch& match);
// Clears the match-today marks of the match's two sides (clubs, international
// sides or one of each, by the kind of match).
void clearPlayingToday(const CMatch& match);

// Writes the match at the index of db_matches into the rest of the game once
// it is over (state 603); any other state, or an index outside db_matches,
// changes nothing. Call it once per finished match.
void processFinishedMatch(int32_t matchIndex);

// The head-to-head rows of the two sides of an international match (types 1,
// 2 and 8): wins, losses, draws (ties included) and no results, the highest
// total and the lowest completed total.
void updateHeadToHeadRecords(const CMatch& match);

// The index in db_intRecords of the row of the side against the opponent in
// the format of the match type (1 Test, 2 one-day international, 8
// twenty-over international); the last such row when several match; a new
// row appended when none does.
int32_t findOrAddIntRecord(int32_t side, int32_t opponent, int32_t matchType);
