/*
 * Keeps a ranking list per international format. updatePlayerRankingsFromMatch turns a finished
 * match into one value record per player slot: runs from his batting lines, 20 per wicket from his
 * bowling lines, and his country's rating-pair count. It appends that record to the player's
 * entry, found or created by findPlayerRanking, and flags the format. On a day when a format has
 * results and no match still in play, updatePlayerRankingsDaily has recomputeList weight each
 * entry's values, apply the participation factor and keep the best ratings. recomputeList then
 * sorts by batting and then by bowling, and stores a dated history record carrying both positions.
 */
#include "stats/player_rankings.h"

#include <algorithm>

#include "world/cricket.h"
#include "data/tables.h"
#include "match/match.h"
#include "platform/log.h"
#include "stats/match_records.h"

namespace {

// List index of a match type (1, 2, 8), -1 for another.
int formatOfMatchType(int32_t matchType)
{
    // Match types 1, 2 and 8 map to list indices 0, 1 and 2.
    switch (matchType) {
    case 1: return 0;
    case 2: return 1;
    case 8: return 2;
    default: return -1;
    }
}

int32_t countPairRows(const std::vector<CRatingPair>& table, int32_t sideId)
{
    int32_t count = 0;
    for (const CRatingPair& row : table) {
        if (row.mi_side1 == sideId)
            ++count;
        if (row.mi_side2 == sideId)
            ++count;
    }
    return count;
}

// Slot k of mi_strokes counts strokes worth k+1 runs. For example, 3 ones, 2 fours and 1 six give
// 3 + 8 + 6 = 17.
int32_t lineRuns(const CBattingRecord& line)
{
    int32_t runs = 0;
    for (int k = 0; k < 6; ++k)
        runs += (k + 1) * line.mi_strokes[k];
    return runs;
}

void recomputeList(std::vector<CPlayerRanking>& list, CDate& asOf, const CDate& today)
{
    // The date is reset first so that only day, month and year come from today and every other
    // field keeps its default.
    asOf = CDate();
    asOf.mi_day = today.mi_day;
    asOf.mi_month = today.mi_month;
    asOf.mi_year = today.mi_year;

    for (CPlayerRanking& entry : list) {
        // Only entries that have received a match value are rerated; the others keep their
        // previous ratings.
        if (entry.mb_hasResults) {
            entry.mb_active = 1;
            const size_t n = entry.mvo_matches.size();
            float batting = 0.0f;
            float bowling = 0.0f;
            // Match u gets weight 0.9^(n-u), so the newest match counts 0.9 and older ones less.
            // For batting values 30, 50 and 100, that gives 21.87 + 40.5 + 90 = 152.37; divided by
            // 3 this is 50.79, and with the factor 0.25 for 3 matches the rating is about 12.70.
            for (size_t u = 0; u < n; ++u) {
                float weight = 1.0f;
                for (size_t k = 0; k < n - u; ++k)
                    weight *= 0.9f;
                batting += static_cast<float>(entry.mvo_matches[u].mi_batting) * weight;
                bowling += static_cast<float>(entry.mvo_matches[u].mi_bowling) * weight;
            }
            // The guard avoids dividing by zero for an entry with no matches; its factor would be
            // 0 anyway.
            if (n > 0) {
                batting /= static_cast<float>(n);
                bowling /= static_cast<float>(n);
            }
            const float factor = participationFactor(static_cast<int32_t>(n));
            entry.mf_batting = batting * factor;
            entry.mf_bowling = bowling * factor;
        }
        // Best ratings move only for active entries and never go down.
        if (entry.mb_active) {
            entry.mf_bestBatting = std::max(entry.mf_bestBatting, entry.mf_batting);
            entry.mf_bestBowling = std::max(entry.mf_bestBowling, entry.mf_bowling);
        }
    }

    // The sort is stable, so active entries with equal batting ratings keep their earlier relative
    // order, and inactive ones stay at the end.
    std::stable_sort(list.begin(), list.end(), [](const CPlayerRanking& a, const CPlayerRanking& b) {
        if (a.mb_active != b.mb_active)
            return a.mb_active > b.mb_active;
        return a.mf_batting > b.mf_batting;
    });
    // Positions are 1-based and count active entries only; each active entry gets one new history
    // record per recomputation.
    int32_t p = 0;
    for (CPlayerRanking& entry : list) {
        if (!entry.mb_active)
            continue;
        CPlayerRankingHistory h;
        h.mf_batting = entry.mf_batting;
        h.mi_battingPosition = ++p;
        h.mf_bowling = entry.mf_bowling;
        h.mi_year = today.mi_year;
        h.mi_day = today.mi_day;
        h.mi_month = today.mi_month;
        entry.mvo_history.push_back(h);
    }

    // The bowling position is written into the record just pushed by the batting pass. This relies
    // on the same entries being active in both passes, which holds because nothing changes
    // mb_active in between.
    std::stable_sort(list.begin(), list.end(), [](const CPlayerRanking& a, const CPlayerRanking& b) {
        if (a.mb_active != b.mb_active)
            return a.mb_active > b.mb_active;
        return a.mf_bowling > b.mf_bowling;
    });
    p = 0;
    for (CPlayerRanking& entry : list) {
        if (!entry.mb_active)
            continue;
        ++p;
        if (!entry.mvo_history.empty())
            entry.mvo_history.back().mi_bowlingPosition = p;
    }
}

} // namespace

// Any format other than 0 or 1 returns the twenty-over list.
std::vector<CPlayerRanking>& CPlayerRankings::list(int format)
{
    switch (format) {
    case 0: return db_testPlayerRankings;
    case 1: return db_odiPlayerRankings;
    default: return db_t20PlayerRankings;
    }
}

// Only the lists and dates are reset; the per-format flags keep their values.
void initPlayerRankings()
{
    g_playerRankings.db_testPlayerRankings.clear();
    g_playerRankings.db_odiPlayerRankings.clear();
    g_playerRankings.db_t20PlayerRankings.clear();
    for (CDate& date : g_playerRankings.mo_asOf)
        date = CDate();
}

void destroyPlayerRankings()
{
    g_playerRankings.db_t20PlayerRankings.clear();
    g_playerRankings.db_odiPlayerRankings.clear();
    g_playerRankings.db_testPlayerRankings.clear();
}

int32_t countTestPairRows(int32_t sideId)
{
    return countPairRows(db_testRatingPairs, sideId);
}

int32_t countOdiPairRows(int32_t sideId)
{
    return countPairRows(db_odiRatingPairs, sideId);
}

int32_t countT20PairRows(int32_t sideId)
{
    return countPairRows(db_t20RatingPairs, sideId);
}

// Fewer than 3 matches give 0, 3 to 6 give 0.25, 7 to 12 give 0.65, 13 to 15 give 0.9, and 16 or
// more give 1.
float participationFactor(int32_t matches)
{
    if (matches < 3)
        return 0.0f;
    if (matches <= 6)
        return 0.25f;
    if (matches <= 12)
        return 0.65f;
    if (matches <= 15)
        return 0.9f;
    return 1.0f;
}

// Returns the first entry matching g_selectedPlayer in the list of that match type.
int32_t findSelectedPlayerRanking(int32_t matchType)
{
    const int format = formatOfMatchType(matchType);
    if (format < 0)
        return -1;
    const std::vector<CPlayerRanking>& list = g_playerRankings.list(format);
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].mi_player == g_selectedPlayer)
            return static_cast<int32_t>(i);
    }
    return -1;
}

// Types run 1 to 3, one above the list index used elsewhere; callers holding a format index pass
// format + 1.
int32_t findPlayerRanking(int32_t type, int32_t player)
{
    if (type < 1 || type > 3)
        return 0;
    std::vector<CPlayerRanking>& list = g_playerRankings.list(type - 1);
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].mi_player == player)
            return static_cast<int32_t>(i);
    }
    // A new entry is appended at the end, so its index is size - 1. Because an append can move the
    // list's elements, callers index the list only after this returns.
    CPlayerRanking entry;
    entry.mb_active = 1;
    entry.mi_player = player;
    entry.mi_refMonth = -1;
    entry.mi_refYear = -1;
    list.push_back(entry);
    return static_cast<int32_t>(list.size()) - 1;
}

void updatePlayerRankingsFromMatch(int32_t kind, const CMatch& match)
{
    const int format = formatOfMatchType(kind);
    if (format < 0)
        return;
    // The flag is raised before the values are added, and stays up until the daily update rerates
    // the list.
    g_playerRankings.mb_matchProcessed[format] = 1;
    // Pass 0 takes the side batting in innings 0 and 2, which fields in innings 1 and 3; pass 1
    // takes the other side. Batting slot k is paired with bowling slot k of the innings the side
    // fielded in.
    for (int first = 0; first < 2; ++first) {
        const CInnings& batFirst = match.mc_innings[first];
        const CInnings& batSecond = match.mc_innings[first + 2];
        const CInnings& fieldFirst = match.mc_innings[1 - first];
        const CInnings& fieldSecond = match.mc_innings[3 - first];
        for (int k = 0; k < 11; ++k) {
            int32_t player = batFirst.mc_batting[k].mi_player;
            // An out-of-range id is logged and replaced by 0, so its value is credited to player
            // 0's entry.
            if (player < 0 || static_cast<size_t>(player) >= db_players.size()) {
                logMessage("Error with mi_player %d", player);
                player = 0;
            }
            CPlayerRankingMatch value;
            value.mi_batting = lineRuns(batFirst.mc_batting[k]) + lineRuns(batSecond.mc_batting[k]);
            // Each wicket in either fielding innings is worth 20, whatever its cost in runs.
            value.mi_bowling = 20 * (fieldFirst.mc_bowling[k].mi_wickets + fieldSecond.mc_bowling[k].mi_wickets);
            // With an empty player table the count stays 0.
            if (!db_players.empty()) {
                const int32_t nation = db_players[static_cast<size_t>(player)].mi_nationality;
                value.mi_count = format == 0   ? countTestPairRows(nation)
                                 : format == 1 ? countOdiPairRows(nation)
                                               : countT20PairRows(nation);
            }
            std::vector<CPlayerRanking>& list = g_playerRankings.list(format);
            CPlayerRanking& entry = list[static_cast<size_t>(findPlayerRanking(format + 1, player))];
            entry.mvo_matches.push_back(value);
            entry.mb_hasResults = 1;
        }
    }
}

void updatePlayerRankingsDaily(CPlayerRankings& rankings)
{
    // One date serves all three lists recomputed today.
    const CDate today = currentGameDate();
    for (int format = 0; format < 3; ++format) {
        // A format is rerated only when it has new results and its quiet flag is set. Clearing the
        // results flag afterwards keeps it from being rerated again until another match arrives.
        if (!rankings.mb_matchProcessed[format] || !rankings.mb_noMatchToday[format])
            continue;
        recomputeList(rankings.list(format), rankings.mo_asOf[format], today);
        rankings.mb_matchProcessed[format] = 0;
    }
}
