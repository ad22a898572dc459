#pragma once
// The competition screen's view logic that needs no window: the sorted
// copies of tables that the views show (the world's tables keep their own
// order), the knockout layout, the texts of cells and lines, and the scroll
// ranges. The screen draws and lays out from these.

#include <cstdint>
#include <string>
#include <vector>

#include "competitions/tournament.h"

struct CCompetition;
struct CStandingsRow;
struct CTournament;
struct CSeries;

// The sides in a competition's team slots, in slot order, empty slots
// skipped: the first mi_teamCount slots of a club competition; every slot of
// a tournament, whose schedule fills the slots without counting them.
std::vector<int32_t> competitionEntrants(const CCompetition& competition);

// Competition classes by id.
bool isRankingTableId(int32_t id);     // 500, 501, 509
bool isTournamentId(int32_t id);       // 505 to 549 except 509

// The competition's table in its own sort order (the ranking tables by
// rating, leagues by their points scheme), as a copy.
std::vector<CStandingsRow> sortedStandingsCopy(const CCompetition& competition);
// A tournament table (group or overall) by points, then net run rate, as a
// copy.
std::vector<CStandingsRow> sortedTournamentTable(const std::vector<CStandingsRow>& rows);
// The run counter a team statistic code 9001 to 9004 ranks by; 0 for any
// other code.
int32_t streakCounter(const CStandingsRow& row, int32_t code);
// The rows ordered by the code's run counter, highest first; rows with equal
// counters keep their table order.
std::vector<CStandingsRow> streakOrder(const std::vector<CStandingsRow>& rows, int32_t code);

// Knockout rounds: the round a draw opens with.
enum KnockoutOpening { kOpensNone = 0, kOpensQuarterFinals = 1, kOpensSemiFinals = 2, kOpensFinal = 3 };
// From 15 slots (1..8 quarter-finalists, 9..12 semi-finalists, 13 and 14
// finalists) filled when at least `filledFrom`: 0 for the row spots of an
// ordinary competition, 1 for its drawing.
int knockoutOpening(const int32_t* slots, int32_t filledFrom);
// The same from a tournament's own slots (filled when above 0).
int tournamentKnockoutOpening(const CTournament& tournament);
// The top of tie spot 0..6 (quarter-finals 0..3, semi-finals 4 and 5, the
// final 6) for a draw opening with the round; -1 when the tie is not shown.
// kOpensNone lays out as if the semi-finals came first.
int knockoutSpotTop(int opening, int spot);

// Standings cells.
std::string netRunRateText(float rate, bool signedPositive);
// points (hundredths under scheme 5) as the table prints them.
std::string pointsText(int32_t points, bool hundredths);

// Rules lines.
std::string pointsWord(int32_t points);  // "1 point", "%d points"
std::string matchLengthText(int32_t format, int32_t length);
// "d.m.y to d.m.y" of the first and last round dates in the current game
// year; "No rounds" without round dates.
std::string seasonWindowText(const CCompetition& competition);

// Ranking table rating: points / matches truncated; 0 below one match.
int32_t rankingRating(int32_t points, int32_t matches);
// The ranking row's points and matches: Test counters for 500, the rating
// counters otherwise.
int32_t rankingPoints(const CStandingsRow& row, int32_t competition);
int32_t rankingMatches(const CStandingsRow& row, int32_t competition);

// A series line: "%s to host %s" before its first match, "%s are playing
// %s" while it runs, "%s hosted %s" once finished or retired, with the two
// countries' names.
std::string seriesDetailText(const CSeries& series, const char* first, const char* second);

// Player statistics cells.
std::string oversText(int32_t balls);                 // "%d.%d"
std::string averageText(float average);               // "%1.2f", "-" when negative
std::string strikeRateText(int32_t runs, int32_t balls);
std::string bowlingAverageText(float average);        // "-" for the no-wickets value

// A scroll bar's maximum for a list of rows with `visible` shown: rows -
// visible, 0 when that is not positive.
int scrollMaximumFor(int rows, int visible);
