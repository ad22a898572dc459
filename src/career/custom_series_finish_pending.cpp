// Placeholder until the match day's series finish lands: archives the match.
#include "career/custom_series_play.h"

#include "competitions/custom_series.h"
#include "data/tables.h"
#include "match/match.h"

void finishCustomSeriesMatch()
{
    if (db_matches.empty())
        return;
    if (g_customMatchIndex >= 0 && static_cast<size_t>(g_customMatchIndex) < db_customMatches.size())
        db_customMatches[static_cast<size_t>(g_customMatchIndex)].mi_state = 2;
    db_archivedMatches.push_back(db_matches.front());
    db_matches.erase(db_matches.begin());
}
