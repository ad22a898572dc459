// The day's news of the players the user follows.
#include "career/day_simulation.h"
#include "career/day_steps.h"
#include "world/news.h"
#include "data/tables.h"
#include "match/match.h"
#include "platform/log.h"

namespace {

// Folds three yes/no facts into one of eight kinds. For example, batted and bowled without a catch
// gives 11003; batted with a catch but no bowling gives 11002.
int32_t watchedKind(bool batted, bool bowled, bool fourth)
{
    if (batted)
        return bowled ? (fourth ? 11001 : 11003) : (fourth ? 11002 : 11004);
    return bowled ? (fourth ? 11006 : 11005) : (fourth ? 11007 : 11008);
}

} // namespace

void postDailyRunsNews(const CWatchedPlayer& entry)
{
    // Only watch entries of kind 1 post anything. One item is posted per match, holding totals
    // over all its innings.
    if (entry.mi_kind != 1)
        return;
    const int32_t watched = entry.mi_player;
    const int32_t count = static_cast<int32_t>(db_players.size());
    for (const CMatch* m : db_matches) {
        bool found = false;
        int32_t runs = 0, balls = 0, wickets = 0, conceded = 0, fourth = 0, bowled = 0;
        for (const CInnings& innings : m->mc_innings) {
            for (const CBattingRecord& line : innings.mc_batting) {
                int32_t p = line.mi_player;
                // An index outside db_players is logged and replaced by 0, which keeps the surname
                // read below inside the table.
                if (p < 0 || p >= count) {
                    logMessage("Error with mi_player %d", p);
                    p = 0;
                }
                if (p != watched)
                    continue;
                found = true;
                const int32_t faced = line.getBallsFaced();
                // A line with no balls faced still marks him found, so he gets an item with zero
                // runs.
                if (faced > 0) {
                    logMessage("%s - Runs today %d", db_players[static_cast<size_t>(p)].ms_surname, line.getRuns());
                    runs += line.getRuns();
                    balls += faced;
                }
            }
            // The day's counts of his bowling line: balls, wickets, runs
            // conceded and the catches he held. Every fielder has a line, so
            // a catch counts whether or not he bowled.
            for (const CBowlingRecord& line : innings.mc_bowling) {
                if (line.mi_player != watched)
                    continue;
                found = true;
                fourth += line.mi_catchesToday;
                if (line.mi_ballsToday > 0) {
                    bowled += line.mi_ballsToday;
                    wickets += line.mi_wicketsToday;
                    conceded += line.mi_runsToday;
                }
            }
        }
        if (!found)
            continue;
        CNewsItem item;
        // mi_kind and mi_bodyKind are set again below from watchedKind.
        item.setKindAndDate(11001);
        item.mi_player1 = watched;
        item.mi_number1 = runs;
        item.mb_flag = 1;
        // The counts travel in fields with other names: balls faced in mi_player2, conceded runs
        // in mi_player3, catches in mi_variant and balls bowled in mi_class.
        item.mi_player2 = balls;
        item.mi_number2 = wickets;
        item.mi_player3 = conceded;
        item.mi_variant = fourth;
        item.mi_class = bowled;
        item.mi_match = m->mi_id;
        item.mi_competition = m->mi_competition;
        item.mi_kind = item.mi_bodyKind = watchedKind(balls > 0, bowled > 0, fourth > 0);
        postNews(item);
    }
}
