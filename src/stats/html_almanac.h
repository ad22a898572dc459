#pragma once
// The season almanac: a folder of linked HTML pages about one season (an
// index, records, head-to-heads, and one page per player, match, side,
// series and competition).

#include <cstdint>
#include <ostream>
#include <string>

#include "data/international.h"

struct CRecordsBasin;

// "Alm_<season>_<side>_<season id>_<day><month><number>", the season's "/"
// dropped and every part a sanitised file name; a side name of null or ""
// gives "Unemployed".
std::string almanacFolderName(const char* seasonName, const char* sideName, int32_t seasonId, int32_t stampDay,
                              int32_t stampMonth, int32_t stampNumber);

// Writes the almanac into outputFolder/name. 0 when every folder was made
// and every page written; -1 when a folder could not be created (it exists
// already, or the output folder is missing), -2 when a page failed to
// write. The name is sanitised before use.
int writeAlmanac(const std::string& outputFolder, const std::string& name, int withPlayers, int extended);

bool writeAlmanacIndex(const std::string& folder);
// playerPages 0: players stay unlinked (the almanac has no player pages).
bool writeRecordsPage(const std::string& folder, int playerPages);
bool writeHeadToHeadsPage(const std::string& folder);
void writeHeadToHeadTables(std::ostream& out, int format);

// One side's all-time head-to-head total.
struct CHeadToHead : CIntRecord {
    std::string winPercentText() const;
};
bool compareHeadToHead(const CHeadToHead& a, const CHeadToHead& b);
