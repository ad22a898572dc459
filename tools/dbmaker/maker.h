#pragma once
// The default database maker: each table group has its own maker function,
// called in turn by main with the database folder to fill.

#include <string>
#include <vector>

struct MakerContext {
    std::string gameDir;   // the game folder (db/, misc/ beneath it)
    std::string dbDir;     // gameDir + "/db/wtt"
    std::string sourceDir; // tools/dbmaker in the source tree (reference data)
};

// A small deterministic generator for the tables the maker invents.
struct Rng {
    unsigned long long state;
    explicit Rng(unsigned long long seed) : state(seed) {}
    // 0..bound-1; 0 for a bound below 1.
    int next(int bound)
    {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return bound > 0 ? static_cast<int>((state >> 33) % static_cast<unsigned long long>(bound)) : 0;
    }
    // lo..hi inclusive.
    int range(int lo, int hi) { return lo + next(hi - lo + 1); }
    bool chance(int percent) { return next(100) < percent; }
};

void makeInfo(const MakerContext& ctx);
void makeRecords(const MakerContext& ctx);
// One seeded innings total of the records files: the side that made it,
// its opponent and the runs.
struct SeededTotal {
    int side;
    int opponent;
    int runs;
};
// The ten highest (or lowest completed) innings totals the records files
// hold for an international format (0 Test, 1 one-day, 2 twenty-over), as
// they are written; empty for any other format.
std::vector<SeededTotal> seededTeamTotals(int format, bool highest);
// The matches two full members played against each other in an
// international format (0 Test, 1 one-day, 2 twenty-over) before the world
// begins; and those a full member played against all the others in the
// seasons from a year on. 0 for a side that is not a full member.
int plannedMatchesBetween(int side, int opponent, int format);
int plannedMatchesSince(int side, int format, int year);
void makeDuckworthLewis(const MakerContext& ctx);
// Grounds, weather regions, fielding positions, field setups and bowling plans.
void makePlaces(const MakerContext& ctx);
// The ids of the default grounds of a country of the world plan, its main
// ground first; empty for any other id.
std::vector<int> defaultGroundIdsOfCountry(int country);
// The names of those grounds, in the same order.
std::vector<std::string> defaultGroundNamesOfCountry(int country);
// Staff members, with the coaches of the planned countries and clubs
// (staff.csv), and the seasons (seasons.csv).
void makeStaff(const MakerContext& ctx);
// Name lists under misc/names/ for every planned country, and the England
// lists that stand in for a country without lists.
void makeNames(const MakerContext& ctx);
// The invented names of a planned country (any other id: the England lists).
const std::vector<std::string>& plannedFirstNames(int country);
const std::vector<std::string>& plannedSurnames(int country);
// The family of sounds (an index of nameFamilies()) of each of those names,
// so that a player's first name and surname sound of one family.
const std::vector<int>& plannedFirstNameFamilies(int country);
const std::vector<int>& plannedSurnameFamilies(int country);
// Players, player extras and injury kinds.
void makePlayers(const MakerContext& ctx);
// The international sides ("countries.dcc") and the empty head-to-head table
// ("intrecs.csv").
void makeCountries(const MakerContext& ctx);
// The clubs ("teams.cd9"), at the grounds of their countries.
void makeClubs(const MakerContext& ctx);
// The ball-by-ball data files ("bbbc_ball.csv", "bbbc_shot.csv").
void makeBallByBall(const MakerContext& ctx);
// Competitions, tournaments, their rounds, events, playing conditions and
// past winners.
void makeCompetitions(const MakerContext& ctx);
// The starting team rankings (db070504.dbj, db200903.dbj, db310710.dbj).
void makeRankings(const MakerContext& ctx);
// The news templates ("news.txt").
void makeNews(const MakerContext& ctx);
// The tours, tour events and their text form (db170795.dbj, db010105.dbj,
// tour_events.csv).
void makeTours(const MakerContext& ctx);
