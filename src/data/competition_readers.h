#pragma once
// The competition tables of a database: competitions ("competitions.csv",
// binary "db090358.dbj"), tournaments ("tournaments.csv", binary
// "db141202.dbj"), the last editions' placings of the tournaments
// ("db090803.dbj"), the tournaments' round dates ("db281159.dbj"), the dated
// competition events ("db010170.dbj"), the playing conditions
// ("db290806.dbj") and the competitions' past winners ("db190804.dbj").
//
// Each reader opens its file in the folder g_useMirror chooses (unless said
// otherwise), logs its success or error line and returns false only when the
// file does not open. Records that name a competition or tournament the
// tables do not hold are skipped with a log line.

#include <cstddef>
#include <cstdint>
#include <string>

class ByteReader;
class ByteWriter;
struct CCompetition;
struct CTournament;
struct CCompoEvent;
struct CPlayingConditions;
struct CTournamentRoundDate;

// Most groups a tournament stage holds: the round codes of the tournament
// rounds table address ten groups per stage.
constexpr int32_t kMaxTournamentGroups = 10;

// Bytes of a competition in db090358.dbj before its side ids (int32 each).
constexpr size_t kCompetitionBinaryFixedSize = 148;
// Bytes of a tournament in db141202.dbj before its entrants (12 bytes each).
constexpr size_t kTournamentBinaryFixedSize = 20;
constexpr size_t kGameFixRecordSize = 12;
constexpr size_t kTournamentRoundRecordSize = 16;
constexpr size_t kCompoEventRecordSize = 32;
constexpr size_t kConditionsRecordSize = 76;
constexpr size_t kHistoryRecordSize = 16;

// One competition of db090358.dbj: every field in file order, a points
// system of -1 turned into 0, side ids of 0 turned into -1. A competition
// naming more than 64 sides keeps the first 64 (logged). False when its side
// count is negative or more than the bytes left hold.
bool readCompetitionBinaryRecord(ByteReader& in, CCompetition& competition);
// Writes the team slots 0 .. mi_teamCount - 1 (at most 64).
void writeCompetitionBinaryRecord(ByteWriter& out, const CCompetition& competition);

// One tournament of db141202.dbj: id, group counts (at most ten groups per
// stage are created, logged), the kept number and the entrants. False when
// the entrant count is refused.
bool readTournamentBinaryRecord(ByteReader& in, CTournament& tournament);
void writeTournamentBinaryRecord(ByteWriter& out, const CTournament& tournament);

// One record of db090803.dbj: kind 1 champion, 2 runner-up, 3 to 5 the
// further places.
void writeGameFixRecord(ByteWriter& out, int32_t tournament, int32_t kind, int32_t side);
// One record of db281159.dbj.
void writeTournamentRoundRecord(ByteWriter& out, int32_t tournament, const CTournamentRoundDate& date);
// One event of db010170.dbj (file order: code, day, season selector,
// competition, the four arguments; the done flag is not stored).
void readCompoEventRecord(ByteReader& in, CCompoEvent& event);
void writeCompoEventRecord(ByteWriter& out, const CCompoEvent& event);
// One record of db290806.dbj: competition id, the second member, hour and
// minute of the six times of day, then the five overs values.
void readConditionsRecord(ByteReader& in, CPlayingConditions& conditions);
void writeConditionsRecord(ByteWriter& out, const CPlayingConditions& conditions);

// Empties db_competitions and reads "competitions.csv". An empty name ends
// the table.
bool Read_Competitions();
// Reads "db090358.dbj" from the folder g_useMirror chooses.
bool Read_CompetitionsBinary();
// Empties db_competitions and reads the binary competitions at path; only
// competition 508 is kept, as a twenty-over competition of 20 overs.
bool Read_CompetitionsBinaryFile(const std::string& path);
// Writes db_competitions into MIRROR as "db090358.dbj".
bool Write_CompetitionsBinary();

// Empties db_tournaments and reads "tournaments.csv"; an id outside 505 to
// 550 ends the table.
bool Read_Tournaments();
// Empties db_tournaments and reads "db141202.dbj", always from BASE.
bool Read_TournamentsBinary();
// Writes db_tournaments into MIRROR as "db141202.dbj".
bool Write_TournamentsBinary();

// Presets the tournaments' placings from "db090803.dbj".
bool Read_GameFix();
// Files the round dates of "db281159.dbj", always from BASE, by their kind.
bool Read_TournamentRounds();
// Empties db_compoEvents and reads "db010170.dbj".
bool Read_CompoEvents();
// Appends the records of "db290806.dbj" to their competitions' conditions.
bool Read_Conditions();
bool Read_ConditionsFile(const std::string& path);
// Appends the records of "db190804.dbj" to their competitions' history
// (competition 506 to none), then orders every history newest first.
bool Read_CompetitionsHistory();
