#pragma once
// The player history files of the running career: the statistics of every
// season before the current one, one CHistoryRecord per player, season and
// match type, outside the player records.
//
// "playerhistories_data.hist": int32 count, then the records' 144-byte images
// back to back, grouped by ascending player id.
// "playerhistories_index.hist": for each id k from 0 up to the highest player
// id with a record, two int32: k and the number of k's first record in the
// data file (-1 when k has none). No header.
//
// Two empty forms both mean no history at all: a data file holding count 0
// with an empty index (a season end without records), and an empty data
// file with an index holding the single int32 -1 (a new game or a save
// without records).

#include <cstdint>
#include <string>
#include <vector>

#include "people/player.h"

// The folder that holds both files (the program's folder in the user's
// documents). The application sets it at start-up; until then the current
// folder is used.
extern std::string g_playerHistoryFolder;

// "<folder>/playerhistories_data.hist" and "<folder>/playerhistories_index.hist"; the
// program's end deletes both.
std::string getPlayerHistoryDataPath();
std::string getPlayerHistoryIndexPath();

// The season end: reads the data file (a missing file is an empty history),
// drops the records of retired and excluded players, appends every other
// player's season blocks with matches (first-class, List A, Test, one-day
// international, twenty-over, twenty-over international), sorts by player
// and writes both files. Call before the season blocks are cleared. False
// when a file cannot be written.
bool updatePlayerHistories();

// Writes both files from the records carried in a saved game; with no
// records, the new-game form (an empty data file, an index holding -1). The records
// are sorted by player before the index is built. Call after the players
// are read: records of a player outside db_players are dropped with a log
// line. False when a file cannot be written.
bool Write_PlayerHistoriesFromSave(const std::vector<CHistoryRecord>& records);

// The past-season records of player p in file order; empty when he has none
// or the files are missing or damaged.
std::vector<CHistoryRecord> Read_PlayerHistory(int32_t player);
