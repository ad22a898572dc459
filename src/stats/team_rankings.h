#pragma once
// The international team rankings: the rows of the Test (500), one-day (501)
// and twenty-over (509) ranking tables. Every series match is recorded in
// its series and rows; one-day and twenty-over internationals move rating
// points between the two sides; once a year the tables are rebuilt from the
// series of the last years with age weights.

#include <cstdint>

struct CSeries;
struct CStandingsRow;

constexpr int32_t kTestRankingTable = 500;
constexpr int32_t kOdiRankingTable = 501;
constexpr int32_t kT20RankingTable = 509;

// Rating points per rated match, truncated toward zero; 0 with no rated
// matches. The one-day pair, and the Test pair.
int32_t oneDayRating(const CStandingsRow& row);
int32_t testRating(const CStandingsRow& row);

// The row of a side in a ranking table; null (after a log line) when the
// table or the row does not exist.
CStandingsRow* findRankingRow(int32_t table, int32_t side);

// A finished series match: series score, the rows' counts and runs, the
// coaches' records and job security, the one-day exchange, the match played.
// Results: 1, 2, 5, 7, 8 wins; 3 a tie; 4 a draw; anything else only counts
// as played.
void recordInternationalResult(CSeries& series, int32_t winner, int32_t result);

// The per-match exchange of rating points in table 501 or 509: into the
// series accumulators and the two rows. Only a win by either side or a tie
// (type 3) exchanges anything.
void exchangeOdiRatingPoints(int32_t winner, CSeries& series, int32_t result);
void exchangeT20RatingPoints(int32_t winner, CSeries& series, int32_t result);

// Rebuilds the rating pair of every row of format 0 (Test), 1 (one-day) or
// 2 (twenty-over) from the finished series of the last three years; older
// series are retired (state 502).
void recomputeTeamRankings(int32_t format);
