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

// The full international sides of the world (senior sides with Test
// status), each with its twenty-over squad named and confirmed as the career
// names one for a series. Sides with no squad are left out.
std::vector<int32_t> internationalFullSides();

// How a computer-only match is set up.
struct MatchRunOptions {
    // A twenty-over international (competition 509) between two
    // international sides at the home side's main ground; otherwise a
    // twenty-over friendly between two clubs at the home club's ground.
    bool international = false;
    // The bowler's values refreshed every ball, as in a user's match,
    // instead of once an over.
    bool userStyle = false;
    // The match date; the weather month follows it.
    int day = 14;
    int month = 5;
    int year = 2013;
};

// Sets up a twenty-over match between two sides, both elevens picked by the
// computer, and plays it with playToNextStop until it is over. The match is
// left in db_matches; calls counts the playToNextStop calls. Returns the
// match, or null when the side ids are unknown.
CMatch* playComputerMatch(int32_t home, int32_t away, int32_t matchId, const MatchRunOptions& options,
                          int* calls = nullptr);
// A twenty-over friendly between two clubs on 14 May 2013.
CMatch* playComputerMatch(int32_t home, int32_t away, int32_t matchId, int* calls = nullptr);

// The ground the home side plays at: a club's home ground, an international
// side's most important ground (0 when it has none).
int32_t homeGroundOf(int32_t home);

// Empties db_matches (deleting the matches).
void clearMatches();
