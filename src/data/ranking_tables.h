#pragma once
// The starting international team rankings ("db070504.dbj" Tests,
// "db200903.dbj" one-day internationals, "db310710.dbj" twenty-over
// internationals), the standings of competitions 500, 501 and 509; and the
// round dates of the competitions ("rounds.csv", binary "db290103.dbj").
// None of these readers empties anything: each appends to competitions the
// competitions readers created, and skips with a log line what names a
// competition the table does not hold.

#include <cstddef>
#include <cstdint>

class ByteWriter;

// A ranking row: side id, rated matches, rating points.
constexpr size_t kRankingRecordSize = 12;
// A round date: round number, day of the season, competition id.
constexpr size_t kRoundsRecordSize = 12;
// Round days run from 0 to this.
constexpr int32_t kLastRoundDay = 182;

void writeRankingRecord(ByteWriter& out, int32_t team, int32_t ratedMatches, int32_t ratingPoints);
void writeRoundsRecord(ByteWriter& out, int32_t round, int32_t day, int32_t competition);

bool Read_TestRankings();
bool Read_ODIRankings();
bool Read_T20Rankings();

// Days above 182 become 182.
bool Read_RoundsBinary();
// Logs "reading text rounds" first; a negative round number ends the table,
// days above 182 lose 182.
bool Read_Rounds();
// Writes every competition's round dates into MIRROR as "db290103.dbj".
bool Write_RoundsBinary();
