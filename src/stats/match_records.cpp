#include "stats/match_records.h"

#include "match/match.h"
#include "platform/log.h"
#include "stats/records_basin.h"

// Stand-ins until the records and rankings updates are written.

void updateRecordsFromMatch(CRecordsBasin& store, const CMatch& match, int32_t sideId)
{
    logMessage("updateRecordsFromMatch kind %d: match %d side %d", store.mi_kind, match.mi_id, sideId);
}

void updatePlayerRankingsFromMatch(int32_t kind, const CMatch& match)
{
    logMessage("updatePlayerRankingsFromMatch %d: match %d", kind, match.mi_id);
}
