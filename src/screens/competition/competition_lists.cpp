// The competition screen's lists: the player and team statistics of the
// statistics views, the season's matches and, for the ranking tables, the
// series and the future tours.

#include "app/navigation_globals.h"
#include "world/cricket.h"
#include "competitions/tour.h"
#include "data/tables.h"
#include "screens/competition/competition_screen.h"
#include "screens/competition/competition_views.h"

namespace {

// Maps a player statistic code to its query kind; 8006 and any code outside 8001 to 8010 map to 0,
// which the caller takes to mean no query is run.
int32_t playerQueryKind(int32_t code)
{
    switch (code) {
    case 8001: return kQueryHighestScores;
    case 8002: return kQueryBestBowling;
    case 8003: return kQueryMostFours;
    case 8004: return kQueryMostSixes;
    case 8005: return kQueryMostBoundaries;
    case 8007: return kQueryBattingAverages;
    case 8008: return kQueryBowlingAverages;
    case 8009: return kQueryMostRuns;
    case 8010: return kQueryMostWickets;
    default: return 0;
    }
}

} // namespace

void runCompetitionStatsQuery()
{
    CStatsQuery& q = g_competitionStatsQuery;
    q.reset();
    q.mvi_competitions.push_back(g_selectedCompetition);
    if (g_competitionView == kCompViewPlayerStats) {
        const int32_t code = g_competitionPlayerStat;
        // Only the codes 8007 to 8010 are narrowed to a team, and only when g_competitionStatsTeam
        // is not -1; otherwise no team is added to the query.
        if (code >= 8007 && code <= 8010 && g_competitionStatsTeam != -1)
            q.mvi_teams.push_back(g_competitionStatsTeam);
        q.mp_results = &g_competitionPlayerRows;
        q.mi_kind = playerQueryKind(code);
        q.mi_limit = 20;
        // With kind 0 the rows are cleared instead of queried, so rows from an earlier statistic
        // are not left on screen.
        if (q.mi_kind != 0)
            queryPlayerStats(q);
        else
            g_competitionPlayerRows.clear();
    } else if (g_competitionView == kCompViewTeamStats) {
        const int32_t code = g_competitionTeamStat;
        if (code >= 9001 && code <= 9004) {
            // A copy in streak order: the competition's own table is left
            // as the simulation keeps it.
            g_competitionStreakRows.clear();
            // shownCompetition() is reached only when db_competitions has entries; with none, the
            // streak list stays empty.
            if (!db_competitions.empty())
                g_competitionStreakRows = streakOrder(shownCompetition()->mvo_standings, code);
        } else if (code == 9005 || code == 9006) {
            q.mp_teamResults = &g_competitionTeamTotals;
            q.mi_kind = code == 9005 ? kQueryHighestTotals : kQueryLowestTotals;
            q.mi_limit = 20;
            queryTeamStats(q);
        }
    }
}

void buildCompetitionMatchLists()
{
    // These lists are emptied before the ranking-table check, so a competition that returns early
    // shows no series or tours.
    g_competitionFutureTours.clear();
    g_competitionSeriesIds.clear();
    g_competitionTriSeriesIds.clear();
    CMatchQuery& q = g_competitionMatchQuery;
    q.reset();
    q.mvi_competitions.push_back(g_selectedCompetition);
    // Competition 505 always lists the current season's matches; every other competition uses
    // g_competitionMatchSeason.
    q.mvi_seasons.push_back(g_selectedCompetition == 505 ? currentSeason() : g_competitionMatchSeason);
    queryMatches(g_competitionMatchRows, kQueryAllMatches, q);

    if (!isRankingTableId(g_selectedCompetition))
        return;
    // 500 selects format 0, 501 format 1, and any other ranking table format 2.
    const int32_t format = g_selectedCompetition == 500 ? 0 : g_selectedCompetition == 501 ? 1 : 2;
    for (const CSeries& series : db_series)
        if (series.mi_format == format)
            g_competitionSeriesIds.push_back(series.mi_id);
    // Tours are filtered by g_competitionSeason, not the match season used above, and only waiting
    // tours of this format are kept.
    for (const CTour& tour : db_tours)
        if (tour.mi_format == format && tour.mi_state == kTourWaiting && tour.mi_season == g_competitionSeason)
            g_competitionFutureTours.push_back(tour.mi_id);
}
