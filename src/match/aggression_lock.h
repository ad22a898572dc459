#pragma once
// The coach's "Lock agg" of a batsman: while it holds, the batsman plays
// every bowler alike, one aggression against all eleven. It lives with him
// in the match, in the first of his team-sheet entry's three spare fields:
// 0 (as every entry is set up) while he is locked, 1 once the coach has
// unticked it. The save carries the entry byte for byte, so the lock
// outlasts a load.

#include "match/match.h"

inline bool aggressionLocked(const CMatchPlayer& entry)
{
    return entry.mi_unused[0] == 0;
}

inline void setAggressionLocked(CMatchPlayer& entry, bool locked)
{
    entry.mi_unused[0] = locked ? 0 : 1;
}

// An aggression set against one bowler: against every bowler while the
// batsman is locked.
inline void setBatsmanAggression(CMatchPlayer& entry, int32_t bowlerSlot, float value)
{
    if (aggressionLocked(entry)) {
        for (float& each : entry.mf_opponentValue)
            each = value;
    } else if (bowlerSlot >= 0 && bowlerSlot <= 10) {
        entry.mf_opponentValue[bowlerSlot] = value;
    }
}
