// Innings totals of the finished matches: the highest (1007) and the lowest
// completed (1008).
#include <vector>

#include "data/tables.h"
#include "match/match.h"
#include "match/match_types.h"
#include "stats/stats_query.h"

namespace {

// Highest total first; at equal totals fewer wickets ranks higher, so 300/4 comes before 300/7.
bool higherTotal(const CTeamTotalRow& a, const CTeamTotalRow& b)
{
    if (a.mi_total != b.mi_total)
        return a.mi_total > b.mi_total;
    return a.mi_wickets < b.mi_wickets;
}

// Lowest total first; at equal totals more wickets ranks higher, so 80/10 comes before 80/9.
bool lowerTotal(const CTeamTotalRow& a, const CTeamTotalRow& b)
{
    if (a.mi_total != b.mi_total)
        return a.mi_total < b.mi_total;
    return a.mi_wickets > b.mi_wickets;
}

// A limited-overs innings is completed when it batted first, or when it used
// all its overs or lost ten wickets; any other innings when it lost ten.
bool isCompleted(const CMatch& m, const CInnings& innings, int slot, int32_t wickets)
{
    if (isLimitedOversType(m.mi_type)) {
        if (slot == 0)
            return true;
        // Integer division counts completed overs: 300 legal balls of a 50-over innings gives
        // 300/6 = 50, which is completed. Limited-overs slots beyond 1 never count as completed.
        if (slot == 1)
            return innings.mi_legalBalls / 6 == innings.mi_overs || wickets >= 10;
        return false;
    }
    return wickets >= 10;
}

} // namespace

void queryTeamStats(CStatsQuery query)
{
    if (query.mp_teamResults == nullptr)
        return;
    std::vector<CTeamTotalRow>& list = *query.mp_teamResults;
    list.clear();
    const int32_t kind = query.mi_kind;
    if (kind != kQueryHighestTotals && kind != kQueryLowestTotals)
        return;
    for (const CMatch* m : db_archivedMatches) {
        if (m == nullptr || !query.acceptsCompetition(m->mi_competition))
            continue;
        // Multi-day matches are scanned over four innings slots, all others over two.
        const int slots = isMultiDayType(m->mi_type) ? 4 : 2;
        for (int slot = 0; slot < slots; ++slot) {
            const CInnings& innings = m->mc_innings[slot];
            CTeamTotalRow row;
            row.mi_matchId = m->mi_id;
            row.mi_team = innings.mi_battingTeam;
            row.mi_total = innings.getTotal();
            // Wickets are the batting lines with a dismissal code above 0.
            row.mi_wickets = 0;
            for (const CBattingRecord& line : innings.mc_batting)
                if (line.mi_dismissal > 0)
                    ++row.mi_wickets;
            row.mi_legalBalls = innings.mi_legalBalls;
            row.mi_inningsSlot = slot;
            // Totals below 1 never enter either list.
            if (row.mi_total < 1)
                continue;
            // Every innings may enter the highest list; only completed innings enter the lowest,
            // each capped at query.mi_limit.
            if (kind == kQueryHighestTotals)
                insertRanked(list, row, query.mi_limit, higherTotal);
            else if (isCompleted(*m, innings, slot, row.mi_wickets))
                insertRanked(list, row, query.mi_limit, lowerTotal);
        }
    }
}
