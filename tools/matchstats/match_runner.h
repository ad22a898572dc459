#pragma once
// Plays computer-only twenty-over matches of the default world without any
// screen: shared by the match benchmark and the matchstats program.

#include <cstdint>
#include <string>
#include <vector>

class CMatch;

// Loads the default database from the game folder (db/wtt) with a temporary
// edits folder, creating the game state when there is none. False when the
// database cannot be loaded.
bool loadDefaultWorld();

// The full sides of the world: the senior clubs with at least eleven
// players in their squads.
std::vector<int32_t> fullSides();

// Sets up a twenty-over friendly between two clubs at the home club's
// ground, both elevens picked by the computer,
// and plays it with playToNextStop until it is over. The match is left in
// db_matches; calls counts the playToNextStop calls. Returns the match, or
// null when the side ids are unknown.
CMatch* playComputerMatch(int32_t home, int32_t away, int32_t matchId, int* calls = nullptr);

// Empties db_matches (deleting the matches).
void clearMatches();
