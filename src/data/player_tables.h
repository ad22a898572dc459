#pragma once
// Player-related records of the database and their table files: the players
// in text form ("players.cd9", 201 columns a line) and in binary form
// (db240782.dbj, 1,661 bytes a player), the player extras ("pl_extra.csv")
// and the injury kinds (db291299.dbj).
//
// Every reader follows the table-file conventions of data/table_file.h: it
// reads from the folder g_useMirror chooses, logs its one line, returns false
// only when its file does not open, and never trusts a count or a field
// width taken from the file.

#include <cstddef>
#include <cstdint>

class ByteReader;
class ByteWriter;
struct CPlayer;

// An injury kind.
struct CInjury {
    int32_t mi_id = 0;
    char ms_name[32] = {};  // zero-terminated
    int32_t mi_days = 0;    // typical length in days
};

// A fact about a player read with the database or recorded during play.
struct CPlayerExtra {
    int32_t mi_player = 0; // player index
    int32_t mi_type = 0;   // 40 captaincy to apply at load, 41 former captaincy,
                           // 30 twenty-over contract only, 32 limited-overs
                           // contract only, 60 earliest retirement age
    int32_t mi_value = 0;  // a side id (types 40 and 41), the age (type 60)
    int32_t mi_kind = 0;   // format of types 40 and 41: 1 first-class or Test, 2 one-day, 3 twenty-over
};

// Kinds of player extra.
constexpr int32_t kExtraCaptaincy = 40;
constexpr int32_t kExtraFormerCaptaincy = 41;
constexpr int32_t kExtraT20ContractOnly = 30;
constexpr int32_t kExtraLimitedOversOnly = 32;
constexpr int32_t kExtraRetirementAge = 60;

// Columns of a "players.cd9" line, and of one statistics block in it.
constexpr int kPlayerTextColumns = 201;
constexpr int kStatsBlockTextColumns = 23;

// Bytes of one record of db240782.dbj, of one statistics block in it, and of
// one record of db291299.dbj.
constexpr size_t kPlayerBinaryRecordSize = 1661;
constexpr size_t kPlayerBinaryStatsBlockSize = 109;
constexpr size_t kInjuryRecordSize = 36;

// The players table room reserved before reading.
constexpr size_t kPlayerTableReserve = 5000;

// One player record of db240782.dbj, field by field. Writing does not change
// the player (a home-qualified player's second nationality is written as -5);
// reading fills the fields the file carries over the record and applies no
// fix-up.
void writePlayerBinaryRecord(ByteWriter& out, const CPlayer& player);
void readPlayerBinaryRecord(ByteReader& in, CPlayer& player);

// One injury record of db291299.dbj (the name is cut to 28 characters).
void writeInjuryRecord(ByteWriter& out, const CInjury& injury);
void readInjuryRecord(ByteReader& in, CInjury& injury);

// Reads "players.cd9" into db_players (emptied first, even when the file
// does not open). Stops at the end of the file or at a line whose first
// column is empty.
bool Read_Players();
// Writes db240782.dbj into MIRROR: every player not made by the game, in
// table order. False when the file cannot be written.
bool Write_PlayersBinary();
// Reads db240782.dbj from the folder g_useMirror chooses.
bool Read_PlayersBinary();
// Reads a players binary file into db_players (emptied first, even when the
// file does not open). Records whose surname ends up shorter than two
// characters are dropped; the others take their index as id.
bool Read_PlayersBinaryFile(const char* path);

// Clamps every number of a player read from a table into the range the game
// uses (dates 1900-2100, skills 0..100, ids below 2^30, statistics counts
// far from overflow), logging each change against the table being read.
void checkPlayerRanges(CPlayer& p, int32_t record);

// Reads "pl_extra.csv" into db_playerExtras (emptied first); lines naming no
// player are dropped.
bool Read_PlayerExtras();
// The index of the first player whose surname (exact bytes) and birth date
// are the given ones; -1 when none.
int32_t findPlayerBySurnameAndBirth(const char* surname, int32_t day, int32_t month, int32_t year);
// Applies the captaincies of type 40 to the countries (a side id below
// 1000) and clubs they name; an extra naming a side that does not exist is
// logged and skipped.
void applyPlayerExtras();

// Reads db291299.dbj into db_injuries (emptied once the file opened).
bool Read_Injuries();
