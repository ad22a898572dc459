// Placeholder until the match day's series finish lands: archives the match.
#include "career/custom_series_play.h"

#include "data/tables.h"
#include "match/match.h"

void finishCustomSeriesMatch()
{
    if (db_matches.empty())
        return;
    db_archivedMatches.push_back(db_matches.front());
    db_matches.erase(db_matches.begin());
}
