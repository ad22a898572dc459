/*
 * Helpers the rankings screen calls with a ranking table and no window. rankingsDisplayOrder sorts
 * indices rather than entries, so each shown row maps back to its table entry. rankingMovement
 * compares the last two history records, and rankingsTitleText builds the header caption.
 */
#include "screens/rankings/rankings_rows.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "data/date.h"
#include "stats/player_rankings.h"

std::vector<int> rankingsDisplayOrder(const std::vector<CPlayerRanking>& table, bool batting)
{
    std::vector<int> order(table.size());
    std::iota(order.begin(), order.end(), 0);
    // stable_sort keeps equal entries in table order; an active entry sorts first because true
    // compares greater than false.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const CPlayerRanking& x = table[static_cast<size_t>(a)];
        const CPlayerRanking& y = table[static_cast<size_t>(b)];
        if (x.mb_active != y.mb_active)
            return x.mb_active > y.mb_active;
        return batting ? x.mf_batting > y.mf_batting : x.mf_bowling > y.mf_bowling;
    });
    return order;
}

int rankingMovement(const CPlayerRanking& entry, bool batting)
{
    const size_t n = entry.mvo_history.size();
    if (n < 2)
        return 0;
    const CPlayerRankingHistory& last = entry.mvo_history[n - 1];
    const CPlayerRankingHistory& before = entry.mvo_history[n - 2];
    // Example: position 3 in the last record and 5 in the one before give 3 - 5 = -2, a rise of
    // two places.
    return batting ? last.mi_battingPosition - before.mi_battingPosition
                   : last.mi_bowlingPosition - before.mi_bowlingPosition;
}

std::string rankingsTitleText(int32_t format, bool batting, bool hasEntries, const CDate& asOf)
{
    // Any format other than 2 or 3 is titled "Test".
    const char* name = format == 2 ? "ODI" : format == 3 ? "T20" : "Test";
    char text[96];
    if (hasEntries)
        std::snprintf(text, sizeof text, "%s %s Rankings - as of %s", name, batting ? "Batting" : "Bowling",
                      asOf.toText());
    else
        std::snprintf(text, sizeof text, "%s %s Rankings", name, batting ? "Batting" : "Bowling");
    return text;
}
