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

void makeInfo(const MakerContext& ctx);
void makeRecords(const MakerContext& ctx);
void makeDuckworthLewis(const MakerContext& ctx);
// Grounds, weather regions, fielding positions, field setups and bowling plans.
void makePlaces(const MakerContext& ctx);
// The ids of the default grounds of a country (1..16), its main ground first.
std::vector<int> defaultGroundIdsOfCountry(int country);
