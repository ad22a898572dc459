#pragma once
// The clubs table and the filling of club squads.
//
// "teams.cd9" (text): one club per line, fourteen fields: class, name (49
// characters at most), short name (5), id, country, coach staff id, home
// ground, tier, hidden mark (0: offered to coach), two unused fields, 2nd XI
// ground, kind, parent club. An empty name ends the table; a club of class
// 0 or less is read and left out.
//
// "db131184.dbj" (binary): an int32 count, then 81 bytes per club: id,
// name char[50], short name char[6], country, coach, home ground, tier
// (int32), offered flag (byte), class (int32).

#include <cstddef>
#include <cstdint>

#include "people/team.h"

class ByteReader;
class ByteWriter;

// Bytes of one club in db131184.dbj.
constexpr size_t kTeamRecordSize = 81;

// One club's fields in db131184.dbj order.
void writeTeamRecord(ByteWriter& out, const CTeam& team);
void readTeamRecord(ByteReader& in, CTeam& team);

// Reads "teams.cd9" from the folder g_useMirror chooses into an emptied
// db_teams. False, after the error line, when the file does not open.
bool Read_Teams();
bool Read_TeamsFile(const char* path);
// Reads "db131184.dbj" from the folder g_useMirror chooses.
bool Read_TeamsBinary();
// Empties db_teams and reads the binary clubs table at path. False, after
// the error line, when the file does not open.
bool Read_TeamsBinaryFile(const char* path);
// True when the last read of the clubs table left the club out by its
// class (0 or less), as the table means it to be: no loss.
bool isDroppedClub(int32_t id);
// True when the last read of "teams.cd9" came out short of its file: the
// file ends inside a line that gave no whole club (it was cut there), or
// lines follow the one that ended the table. A club such a table lacks may
// be one it lost, not a stray id.
bool clubsTableCameOutShort();
// Writes db_teams as "db131184.dbj" into MIRROR (g_useMirror becomes 1).
bool Write_TeamsBinary();

// Appends a copy of the club to db_teams.
void addTeam(const CTeam& team);
// Appends the club that stands in when the table holds none (id 6998).
void addDefaultTeam();

// Empties every squad and puts every player into the squads of the clubs his
// four club ids name. Always true.
bool rebuildTeamSquads();
// The career build: clubs short of players get new ones generated.
void topUpTeamsWithNewPlayers();
// The season roll-over: clubs of classes 1 and 2 short of players get
// players from the pool.
void assignPlayersToTeams();
// At load: a coach for every club and full country without one, and a pool
// of unemployed coaches of every full country.
void createMissingCoaches();
