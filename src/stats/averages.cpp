/*
 * Orders aggregated player rows by batting and bowling average and gives a row's two averages as
 * they are printed. It also refreshes one player's derived figures and rebuilds the two file-wide
 * lists his profile reads. updatePlayerCareerStats clears and refills g_profileMatches from the
 * archived matches. It fills g_profileSeasonHistory from the stored history plus the current
 * blocks that have matches. getProfileMatchEntry only reads the first list, so it reflects
 * whichever player was refreshed last.
 */
#include "stats/averages.h"

#include <algorithm>

#include "data/tables.h"
#include "match/match.h"
#include "people/history_files.h"
#include "platform/log.h"
#include "stats/stats_query.h"

std::vector<CProfileMatchEntry> g_profileMatches;
std::vector<CHistoryRecord> g_profileSeasonHistory;

namespace {

// Sort key for a row without wickets. It is larger than any realistic bowling average, so such
// rows fall behind every bowler with a wicket.
constexpr float kNoWicketKey = 10000.0f;

// Runs conceded per wicket as the sort key: 250 runs for 10 wickets gives 25.0.
float bowlingKey(const CPlayerStatsRow& row)
{
    if (row.mi_wickets > 0)
        return static_cast<float>(static_cast<double>(row.mi_runsConceded) / row.mi_wickets);
    return kNoWicketKey;
}

// The figures of a block or season row: batting average, runs per ball,
// bowling average, strike rate and economy.
void writeDerivedFigures(CHistoryRecord& r, bool runsPerBall)
{
    r.calcBattingAverage();
    // Only season rows get runs per ball; a row with no balls faced gets -1.0 instead of a
    // division by zero.
    if (runsPerBall)
        r.mf_runsPerBall =
            r.mi_ballsFaced < 1 ? -1.0f : static_cast<float>(static_cast<double>(r.mi_runs) / r.mi_ballsFaced);
    r.calcBowlingAverage();
    r.mf_bowlingStrikeRate =
        r.mi_wickets > 0 ? static_cast<float>(static_cast<double>(r.mi_ballsBowled) / r.mi_wickets) : kNoFigure;
    r.calcEconomyRate();
}

} // namespace

bool compareBattingAverage(const CPlayerStatsRow& a, const CPlayerStatsRow& b)
{
    // The checks run in order: no runs first, then never dismissed. Two rows that both fail the
    // same check compare false both ways, so they stay tied. Example: 300 runs from 10 innings
    // with 2 not outs is 37.5. That ranks after 200 runs from 5 innings with 1 not out, which is
    // 50.0.
    if (a.mi_runs == 0)
        return false;
    if (b.mi_runs == 0)
        return true;
    const int32_t outsA = a.mi_innings - a.mi_notOuts;
    const int32_t outsB = b.mi_innings - b.mi_notOuts;
    if (outsA < 1)
        return false;
    if (outsB < 1)
        return true;
    return static_cast<long double>(a.mi_runs) / outsA > static_cast<long double>(b.mi_runs) / outsB;
}

bool compareBowlingAverage(const CPlayerStatsRow& a, const CPlayerStatsRow& b)
{
    return bowlingKey(a) < bowlingKey(b);
}

float statsRowBattingAverage(const CPlayerStatsRow& row)
{
    const int32_t outs = row.mi_innings - row.mi_notOuts;
    // Both cases give -1.0, so a row with runs but no completed innings prints the same as a row
    // without runs.
    if (row.mi_runs == 0 || outs < 1)
        return -1.0f;
    return static_cast<float>(static_cast<double>(row.mi_runs) / outs);
}

float statsRowBowlingAverage(const CPlayerStatsRow& row)
{
    if (row.mi_wickets == 0 || row.mi_runsConceded == 0)
        return kNoFigure;
    return static_cast<float>(static_cast<double>(row.mi_runsConceded) / row.mi_wickets);
}

CProfileMatchEntry getProfileMatchEntry(int32_t index)
{
    // Negative or too-large indexes are logged and answered with a default entry whose kind -1
    // marks it as none.
    if (index < 0 || static_cast<size_t>(index) >= g_profileMatches.size()) {
        logMessage("getProfileMatchEntry: no entry %d", index);
        CProfileMatchEntry none;
        none.mi_kind = -1;
        return none;
    }
    return g_profileMatches[static_cast<size_t>(index)];
}

void updatePlayerCareerStats(int32_t player)
{
    if (!isPlayerRecord(player)) {
        logMessage("updatePlayerCareerStats: no player %d", player);
        return;
    }
    CPlayer& p = db_players[static_cast<size_t>(player)];
    for (CHistoryRecord& block : p.mc_stats)
        writeDerivedFigures(block, false);

    // The list is rebuilt on each call, so it only ever holds the lines of the player passed last.
    g_profileMatches.clear();
    for (const CMatch* m : db_archivedMatches) {
        if (m == nullptr)
            continue;
        for (int slot = 0; slot < 4; ++slot) {
            const CInnings& innings = m->mc_innings[slot];
            if (!innings.mb_started)
                continue;
            for (int k = 0; k < 11; ++k) {
                const CBattingRecord& bat = innings.mc_batting[k];
                // A batting line counts only when the player took part, that is, when the
                // dismissal is not kHowOutDidNotBat.
                if (checkPlayerIndex(bat.mi_player) == player && bat.mi_dismissal != kHowOutDidNotBat)
                    g_profileMatches.push_back({0, m->mi_id, slot, k});
                const CBowlingRecord& bowl = innings.mc_bowling[k];
                if (bowl.mi_player == player && bowl.mi_balls > 0)
                    g_profileMatches.push_back({1, m->mi_id, slot, k});
            }
        }
    }
    // The sort is stable, so entries of one match keep their push order: innings slot, then line,
    // with batting before bowling on the same line.
    std::stable_sort(g_profileMatches.begin(), g_profileMatches.end(),
                     [](const CProfileMatchEntry& a, const CProfileMatchEntry& b) { return a.mi_matchId > b.mi_matchId; });

    g_profileSeasonHistory = Read_PlayerHistory(player);
    // Blocks 6 to 11 are appended after the stored history, and only when they have at least one
    // match.
    for (int k = 6; k < 12; ++k)
        if (p.mc_stats[k].mi_matches > 0)
            g_profileSeasonHistory.push_back(p.mc_stats[k]);
    for (CHistoryRecord& row : g_profileSeasonHistory)
        writeDerivedFigures(row, true);
    // Descending by mi_extraA; the sort is stable, so equal keys keep the stored-then-current
    // order.
    std::stable_sort(g_profileSeasonHistory.begin(), g_profileSeasonHistory.end(),
                     [](const CHistoryRecord& a, const CHistoryRecord& b) { return a.mi_extraA > b.mi_extraA; });
}
