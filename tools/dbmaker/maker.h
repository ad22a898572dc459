#pragma once
// The default database maker: each table group has its own maker function,
// called in turn by main with the database folder to fill.

#include <string>

struct MakerContext {
    std::string gameDir;   // the game folder (db/, misc/ beneath it)
    std::string dbDir;     // gameDir + "/db/wtt"
    std::string sourceDir; // tools/dbmaker in the source tree (reference data)
};

void makeInfo(const MakerContext& ctx);
void makeRecords(const MakerContext& ctx);
void makeDuckworthLewis(const MakerContext& ctx);
