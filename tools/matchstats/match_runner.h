#pragma once
// Plays computer-only twenty-over matches of the default world without any
// screen: shared by the match benchmark and the matchstats program.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CMatch;
class MatchFigures;

// Loads the default database from the game folder (db/wtt), or the database
// folder given, with a temporary edits folder, creating the game state when
// there is none. False when the database cannot be loaded.
bool loadDefaultWorld(const char* databaseFolder = "db/wtt");
// What a tool says when loadDefaultWorld of the folder failed: the table
// that stopped the load, where one did.
std::string worldLoadFailureText(const char* databaseFolder = "db/wtt");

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
    // The match is the one on the match screen, as the ball animation marks
    // the coach's match: commentary, view events and figure tracks are made
    // and each ball in play runs to the end of its animation.
    bool watched = false;
    // The match date; the weather month follows it.
    int day = 14;
    int month = 5;
    int year = 2013;
    // Called with the match once both elevens are on their team sheets and
    // it is ready to start, before its first ball.
    std::function<void(const CMatch&)> atStart;
    // Called by a run with each match once it is over, after its figures
    // are added.
    std::function<void(const CMatch&)> atEnd;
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

// A run of seeded matches between randomly drawn sides of the loaded world,
// each started from the same world: bowling wears a player's fitness, and
// without the career's daily recovery the squads would tire from match to
// match, so every player's fitness is put back as it was when the run began
// before each match (it is the only player value a match changes).
class MatchStatsRun {
public:
    // Picks the sides (the international sides with their squads, or the
    // senior clubs) and keeps the players' fitness. Call with the world
    // loaded and the random draws seeded.
    explicit MatchStatsRun(const MatchRunOptions& options);
    const std::vector<int32_t>& sides() const { return m_sides; }
    // How the next matches are set up (the sides stay those picked).
    MatchRunOptions& options() { return m_options; }
    // Each player's fitness as the run found it.
    const std::vector<float>& loadedFitness() const { return m_fitness; }
    // Draws two different sides, puts the players' fitness back, plays
    // match number `index` of the run and adds its figures. False when
    // there are fewer than two sides.
    bool playMatch(int index, MatchFigures& figures);

private:
    MatchRunOptions m_options;
    std::vector<int32_t> m_sides;
    std::vector<float> m_fitness;
};
