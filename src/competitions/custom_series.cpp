/*
 * Holds the custom-series matches, with their count and checked access. An index outside the table
 * is logged and aborts the program.
 */
#include "competitions/custom_series.h"

#include <cstdlib>

#include "platform/log.h"

std::vector<CCustomMatch> db_customMatches;

int customMatchCount()
{
    return static_cast<int>(db_customMatches.size());
}

CCustomMatch& customMatchAt(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= db_customMatches.size()) {
        logMessage("Error: index %d outside db_customMatches of %d records", index, customMatchCount());
        std::abort();
    }
    return db_customMatches[static_cast<size_t>(index)];
}
