#pragma once
// The short texts of one match row of the fixture and result lists: dates,
// sides, ground, kind of match, result verb, scores and the result
// sentence. Each operation writes into a static buffer of its own that its
// next call overwrites.

#include <cstdint>

struct CStatsRow;

const char* matchRowDateText(const CStatsRow& row);
const char* matchRowTeamsText(const CStatsRow& row);
const char* matchRowGroundText(const CStatsRow& row);
const char* matchRowGroundPlaceText(const CStatsRow& row);
const char* matchRowKindText(const CStatsRow& row);
const char* matchRowHomeName(const CStatsRow& row);
const char* matchRowAwayName(const CStatsRow& row);
// "vs", "beat", "lost to", "drew with" or "are playing", for the home side.
const char* matchRowResultVerb(const CStatsRow& row);
// The short title of a schedule row of the club and country screens.
const char* matchRowTitleText(int32_t kind, int32_t value, int32_t competition);
// The result as the side sees it.
const char* matchRowResultReason(const CStatsRow& row, int32_t side);
const char* matchRowHomeScoreText(const CStatsRow& row);
const char* matchRowAwayScoreText(const CStatsRow& row);
const char* matchRowResultText(const CStatsRow& row);
// The name of one of a fixture's two sides, in the home or the away buffer.
const char* fixtureSideName(int32_t home, int32_t away, int32_t side);
const char* archivedMatchDateText(int32_t matchId);
const char* archivedMatchSideName(int32_t matchId, int32_t side);
const char* matchRowVersusText(int32_t matchId);
// "%d" for 10 wickets, else "%d/%d"; "-" for a negative id.
const char* inningsScoreText(int32_t id, int32_t runs, int32_t wickets);

// A side's name: a club's for 1000 and above, a country's below; "TBC" for a
// negative id.
const char* sideNameOf(int32_t side);
