// The player side of the statistics engine: ranked single-innings
// performances (1001 .. 1006) and one aggregated row per player (1009 ..
// 1012), from the scorecards of the finished matches and of the matches in
// progress.
#include <algorithm>
#include <vector>

#include "data/tables.h"
#include "match/finished_match.h"
#include "match/match.h"
#include "match/match_types.h"
#include "stats/averages.h"
#include "stats/stats_query.h"

namespace {

constexpr int32_t kMinOverRuns = 7;   // an over is listed from this many runs

// Both lists are filtered the same way: a match counts only if all five of the query's filters
// accept it, and any one refusal drops it.
bool matchUsed(const CMatch& m, const CStatsQuery& q)
{
    return q.acceptsCompetition(m.mi_competition) && q.acceptsMatchType(filedMatchType(m)) &&
           q.acceptsGround(m.mi_ground) &&
           q.acceptsGroundCountry(m.mi_ground) && q.acceptsSeason(m.mc_startDate.mi_season);
}

// Innings slots 0 and 1 always; 2 and 3 only in the multi-day types.
int usedSlots(const CMatch& m)
{
    return isMultiDayType(m.mi_type) ? 4 : 2;
}

// These are the three kinds whose rows describe bowlers. Every other kind describes batsmen, and
// inningsUsed and aggregate switch on this test.
bool bowlingKind(int32_t kind)
{
    return kind == kQueryBestBowling || kind == kQueryBowlingAverages || kind == kQueryMostWickets;
}

// For a bowling kind the fielding side's players did the bowling, so the team filter looks at the
// fielding team; for every other kind it looks at the batting team.
bool inningsUsed(const CInnings& innings, const CStatsQuery& q)
{
    return q.acceptsTeam(bowlingKind(q.mi_kind) ? innings.mi_fieldingTeam : innings.mi_battingTeam);
}

bool byRunsDescending(const CPlayerStatsRow& a, const CPlayerStatsRow& b)
{
    return a.mi_runs > b.mi_runs;
}

// More wickets rank first, and fewer runs conceded break a tie. For example, 5 for 40 ranks above
// 5 for 52, which ranks above 4 for 10.
bool byBowlingFigures(const CPlayerStatsRow& a, const CPlayerStatsRow& b)
{
    if (a.mi_wickets != b.mi_wickets)
        return a.mi_wickets > b.mi_wickets;
    return a.mi_runs < b.mi_runs;
}

// Each match of the finished list (unless skipped) and then of the list in
// progress that passes the match filter.
template <class Visit>
void forEachUsedMatch(const CStatsQuery& q, bool finished, Visit visit)
{
    // The archived list is skipped when finished is false, which is how the career-totals mode
    // leaves it out. Null entries in either list are passed over.
    if (finished)
        for (const CMatch* m : db_archivedMatches)
            if (m != nullptr && matchUsed(*m, q))
                visit(*m);
    for (const CMatch* m : db_matches)
        if (m != nullptr && matchUsed(*m, q))
            visit(*m);
}

// ---------------------------------------------------------------------------
// Innings performances

void offerInningsPerformances(const CMatch& m, std::vector<CPlayerStatsRow>& list, const CStatsQuery& q)
{
    const int slots = usedSlots(m);
    for (int slot = 0; slot < slots; ++slot) {
        const CInnings& innings = m.mc_innings[slot];
        if (!inningsUsed(innings, q))
            continue;
        // Every one of the 11 batting or bowling lines of an accepted innings offers at most one
        // row.
        for (int k = 0; k < 11; ++k) {
            CPlayerStatsRow row;
            row.mi_matchId = m.mi_id;
            if (q.mi_kind == kQueryBestBowling) {
                // A player who never bowled in the innings has no figures.
                const CBowlingRecord& line = innings.mc_bowling[k];
                if (!line.hasBowled())
                    continue;
                row.mi_player = line.mi_player;
                row.mi_team = innings.mi_fieldingTeam;
                row.mi_runs = line.mi_runs;
                row.mi_wickets = line.mi_wickets;
                insertRanked(list, row, q.mi_limit, byBowlingFigures);
                continue;
            }
            const CBattingRecord& line = innings.mc_batting[k];
            const int32_t fours = line.mi_strokes[3];
            const int32_t sixes = line.mi_strokes[5];
            switch (q.mi_kind) {
            case kQueryHighestScores:
                row.mi_runs = line.getRuns();
                // In a highest-scores row, mi_wickets is not a wicket count: 1 marks an innings
                // that ended not out, and 0 marks any other dismissal.
                row.mi_wickets = line.mi_dismissal == kHowOutNotOut ? 1 : 0;
                break;
            case kQueryMostFours:
                if (fours < 1)
                    continue;
                row.mi_runs = fours;
                // Fours and sixes rows carry -1 in mi_wickets, since they have no second value.
                row.mi_wickets = -1;
                break;
            case kQueryMostSixes:
                if (sixes < 1)
                    continue;
                row.mi_runs = sixes;
                row.mi_wickets = -1;
                break;
            // Boundary rows rank on fours plus sixes and keep the fours in mi_wickets. For
            // example, 3 fours and 2 sixes give mi_runs 5 and mi_wickets 3, and the sixes are
            // mi_runs minus mi_wickets.
            default:  // boundaries
                if (fours + sixes < 1)
                    continue;
                row.mi_runs = fours + sixes;
                row.mi_wickets = fours;
                break;
            }
            // The batting line's player goes through checkPlayerIndex, but the bowling branch
            // above stores its player number unchecked.
            row.mi_player = checkPlayerIndex(line.mi_player);
            row.mi_team = innings.mi_battingTeam;
            insertRanked(list, row, q.mi_limit, byRunsDescending);
        }
    }
}

// The overs of an innings, from its ball records in the order of play. A
// record whose over number differs from the current over's closes it and
// opens the over of that record, so that a list whose numbers jump or go
// back still ends.
void offerOvers(const CMatch& m, int slot, std::vector<CPlayerStatsRow>& list, const CStatsQuery& q)
{
    const CInnings& innings = m.mc_innings[slot];
    const std::vector<CInningsSummary>& records = innings.mvo_summaries;

    // over starts at 0, so the first record only closes an over if its own over number is not 0.
    // That close finds runs at 0 and lists nothing.
    int32_t over = 0;
    int32_t runs = 0;
    int32_t bowler = -1;
    int32_t batsmen[3] = {-1, -1, -1};
    int32_t lastRecord = -1;

    // close lists the current over only if it reached kMinOverRuns, and then clears the tallies
    // for the next over. The row reuses fields to carry the over: mi_player holds the fielding
    // team, mi_wickets the over number, mi_dismissalOther the index of its last record,
    // mi_hundreds, mi_fifties and mi_catches up to three batsmen, and mi_maidens the bowler.
    auto close = [&]() {
        if (runs >= kMinOverRuns) {
            CPlayerStatsRow row;
            row.mi_player = innings.mi_fieldingTeam;
            row.mi_matchId = m.mi_id;
            row.mi_team = innings.mi_battingTeam;
            row.mi_runs = runs;
            row.mi_wickets = over;
            row.mi_innings = slot;
            row.mi_dismissalOther = lastRecord;
            row.mi_hundreds = batsmen[0];
            row.mi_fifties = batsmen[1];
            row.mi_catches = batsmen[2];
            row.mi_maidens = bowler;
            insertRanked(list, row, q.mi_limit, byRunsDescending);
        }
        runs = 0;
        bowler = -1;
        batsmen[0] = batsmen[1] = batsmen[2] = -1;
        lastRecord = -1;
    };

    for (size_t i = 0; i < records.size(); ++i) {
        const int32_t* f = records[i].mi_fields;
        if (f[kSumOver] != over) {
            close();
            over = f[kSumOver];
        }
        // Records of every kind advance lastRecord. Only records of kind 1 add runs and name the
        // bowler and batsman.
        lastRecord = static_cast<int32_t>(i);
        if (f[kSumKind] != 1)
            continue;
        runs += f[kSumRuns];
        bowler = f[kSumBowler];
        const int32_t striker = f[kSumBatsman];
        // Up to three different strikers are kept, in the order they first faced. The third slot
        // fills only once the second is taken, so a pair of batsmen never takes a third slot.
        if (batsmen[0] < 0)
            batsmen[0] = striker;
        else if (batsmen[1] < 0 && striker != batsmen[0])
            batsmen[1] = striker;
        else if (batsmen[1] >= 0 && batsmen[2] < 0 && striker != batsmen[0] && striker != batsmen[1])
            batsmen[2] = striker;
    }
    // The last over has no later record to close it, so it is closed here. A list with no records
    // has no over to close.
    if (!records.empty())
        close();
}

// ---------------------------------------------------------------------------
// Aggregates

void addBatting(CPlayerStatsRow& row, const CBattingRecord& line, int slot)
{
    // Only innings slots 0 and 1 add a match. Because of this, a player who bats in both innings
    // of a four-innings match is counted in one match, not two.
    if (slot <= 1)
        ++row.mi_matches;
    if (line.mi_dismissal == kHowOutDidNotBat)
        return;
    const int32_t runs = line.getRuns();
    ++row.mi_innings;
    row.mi_runs += runs;
    row.mi_balls += line.getBallsFaced();
    row.mi_fours += line.mi_strokes[3];
    row.mi_sixes += line.mi_strokes[5];
    for (int s = 0; s < 6; ++s)
        row.mi_areaRuns[s] += line.mi_wagonWheel[s];
    if (runs == 0)
        ++row.mi_ducks;
    if (line.mi_dismissal == kHowOutNotOut)
        ++row.mi_notOuts;
    // The high score keeps the first innings that reached it, and its not-out mark comes with it.
    // For example, 87 and then 87 not out keeps the plain 87.
    if (runs > row.mi_highScore) {
        row.mi_highScore = runs;
        row.mb_highScoreNotOut = line.mi_dismissal == kHowOutNotOut ? 1 : 0;
    }
    if (runs >= 100)
        ++row.mi_hundreds;
    else if (runs >= 50)
        ++row.mi_fifties;
}

void takeBestFigures(CPlayerStatsRow& row, int32_t wickets, int32_t runs)
{
    if (wickets > row.mi_bestWickets || (wickets == row.mi_bestWickets && runs < row.mi_bestRuns)) {
        row.mi_bestWickets = wickets;
        row.mi_bestRuns = runs;
    }
}

void addBowling(CPlayerStatsRow& row, const CBowlingRecord& line, int slot, int32_t matchType)
{
    if (slot <= 1)
        ++row.mi_matches;
    if (line.mi_balls < 1)
        return;
    ++row.mi_innings;
    row.mi_balls += line.mi_balls;
    row.mi_maidens += line.mi_maidens;
    row.mi_runsConceded += line.mi_runs;
    row.mi_wickets += line.mi_wickets;
    // The line's eight dismissal tallies are added by position into the row fields shown. For a
    // bowling kind these fields hold those tallies, not batting figures.
    const int32_t* t = line.mi_dismissalTallies;
    row.mi_notOuts += t[0];
    row.mi_runs += t[1];
    row.mi_highScore += t[2];
    row.mi_dismissalOther += t[3];
    row.mi_ducks += t[4];
    row.mi_fifties += t[5];
    row.mi_hundreds += t[6];
    row.mi_sixes += t[7];
    takeBestFigures(row, line.mi_wickets, line.mi_runs);
    // mi_fours counts innings of four or more wickets. In one-day types the two haul counters take
    // five-plus and four-wicket innings, and in other types they take ten-plus and five-to-nine.
    if (line.mi_wickets >= 4)
        ++row.mi_fours;
    if (isOneDayType(matchType)) {
        if (line.mi_wickets >= 5)
            ++row.mi_tenWickets;
        else if (line.mi_wickets == 4)
            ++row.mi_fiveWickets;
    } else {
        if (line.mi_wickets >= 10)
            ++row.mi_tenWickets;
        else if (line.mi_wickets >= 5)
            ++row.mi_fiveWickets;
    }
}

// The career block of a match type: 1 Test, 3 first-class, 2 one-day
// international, 4 domestic one-day, 7 domestic twenty-over, 8 twenty-over
// international; -1 for the types without one.
int careerBlockOf(int32_t type)
{
    // Each type maps to its index in the player's mc_stats: Test 3, first-class 0, one-day
    // international 4, domestic one-day 1, twenty-over 2, twenty-over international 5.
    switch (type) {
    case kMatchTest: return 3;
    case kMatchFirstClass: return 0;
    case kMatchOdi: return 4;
    case kMatchOneDay: return 1;
    case kMatchTwenty: return 2;
    case kMatchT20i: return 5;
    default: return -1;
    }
}

void addCareerBlocks(CPlayerStatsRow& row, const CStatsQuery& q)
{
    if (!isPlayerRecord(row.mi_player))
        return;
    const CPlayer& p = db_players[static_cast<size_t>(row.mi_player)];
    // Only these six types are visited, so careerBlockOf never returns -1 here. Each block the
    // query's type filter accepts is added to the row, while the best figures and high score are
    // compared rather than summed.
    for (int32_t type : {kMatchTest, kMatchFirstClass, kMatchOdi, kMatchOneDay, kMatchTwenty, kMatchT20i}) {
        if (!q.acceptsMatchType(type))
            continue;
        const CHistoryRecord& b = p.mc_stats[careerBlockOf(type)];
        row.mi_runs += b.mi_runs;
        row.mi_wickets += b.mi_wickets;
        row.mi_innings += b.mi_innings;
        row.mi_matches += b.mi_matches;
        row.mi_notOuts += b.mi_notOuts;
        row.mi_fifties += b.mi_fifties;
        row.mi_hundreds += b.mi_hundreds;
        row.mi_fours += b.mi_fours;
        row.mi_sixes += b.mi_sixes;
        row.mi_catches += b.mi_catches;
        row.mi_stumpings += b.mi_stumpings;
        row.mi_balls += b.mi_ballsBowled;
        row.mi_maidens += b.mi_maidens;
        row.mi_runsConceded += b.mi_runsConceded;
        row.mi_fiveWickets += b.mi_fiveWickets;
        row.mi_tenWickets += b.mi_tenWicketMatches;
        if (b.mi_highScore > row.mi_highScore) {
            row.mi_highScore = b.mi_highScore;
            row.mb_highScoreNotOut = b.mb_highScoreNotOut;
        }
        takeBestFigures(row, b.mi_bestWickets, b.mi_bestRuns);
    }
}

void aggregate(std::vector<CPlayerStatsRow>& list, const CStatsQuery& q)
{
    // A request for career totals skips the archived matches, and the player's stored career
    // blocks are added at the end instead.
    const bool finished = q.mb_careerTotals == 0;

    // A row for every player of every used team sheet.
    forEachUsedMatch(q, finished, [&](const CMatch& m) {
        for (int s = 0; s < 2; ++s) {
            const int32_t side = s == 0 ? m.mi_team1 : m.mi_team2;
            if (!q.acceptsTeam(side))
                continue;
            const CMatchSide& sheet = s == 0 ? m.mc_side1 : m.mc_side2;
            for (const CMatchPlayer& entry : sheet.mc_players) {
                const int32_t player = checkPlayerNumber(entry.mi_player);
                if (!q.acceptsPlayer(player))
                    continue;
                CPlayerStatsRow row;
                row.mi_player = player;
                row.mi_team = side;
                list.push_back(row);
            }
        }
    });

    // One row per player: his last one, the survivors in list order.
    // Player numbers come checked (0 when out of range), so they index this.
    std::vector<int32_t> rowOf(std::max<size_t>({db_players.size(), static_cast<size_t>(std::max(g_playerCount, 0)), 1}),
                               -1);
    // rowOf ends up holding each player's last index. The copy then keeps only that row, in list
    // order. For example, players [5, 7, 5] give rowOf[5]=2 and rowOf[7]=1, so the list kept is
    // [7, 5].
    for (size_t i = 0; i < list.size(); ++i)
        rowOf[static_cast<size_t>(list[i].mi_player)] = static_cast<int32_t>(i);
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i)
        if (rowOf[static_cast<size_t>(list[i].mi_player)] == static_cast<int32_t>(i))
            list[kept++] = list[i];
    list.resize(kept);
    // rowOf is rebuilt for the shortened list. runs and wickets are cleared so that the totals
    // below start from zero.
    for (size_t i = 0; i < list.size(); ++i) {
        rowOf[static_cast<size_t>(list[i].mi_player)] = static_cast<int32_t>(i);
        list[i].mi_runs = 0;
        list[i].mi_wickets = 0;
    }

    // Totals from the scorecards: for each used innings, the first line
    // of each listed player.
    const bool bowling = bowlingKind(q.mi_kind);
    forEachUsedMatch(q, finished, [&](const CMatch& m) {
        const int slots = usedSlots(m);
        for (int slot = 0; slot < slots; ++slot) {
            const CInnings& innings = m.mc_innings[slot];
            if (!inningsUsed(innings, q))
                continue;
            // A player may appear in more than one line of the same innings. Only his first line
            // counts, so one innings adds at most once per player.
            int32_t seen[11];
            int seenCount = 0;
            for (int k = 0; k < 11; ++k) {
                int32_t player;
                if (bowling) {
                    player = innings.mc_bowling[k].mi_player;
                    // Bowling player numbers arrive unchecked, so any that fall outside rowOf are
                    // skipped rather than used as an index.
                    if (player < 0 || static_cast<size_t>(player) >= rowOf.size())
                        continue;
                } else {
                    player = checkPlayerIndex(innings.mc_batting[k].mi_player);
                }
                const int32_t r = rowOf[static_cast<size_t>(player)];
                if (r < 0 || std::find(seen, seen + seenCount, player) != seen + seenCount)
                    continue;
                seen[seenCount++] = player;
                CPlayerStatsRow& row = list[static_cast<size_t>(r)];
                if (bowling) {
                    addBowling(row, innings.mc_bowling[k], slot, filedMatchType(m));
                    continue;
                }
                const CBattingRecord& line = innings.mc_batting[k];
                addBatting(row, line, slot);
                // A catch or stumping is credited to the fielder only if the fielder has a row of
                // his own.
                if (line.mi_dismissal == kHowOutCaught || line.mi_dismissal == kHowOutStumped) {
                    const int32_t fielder = line.mi_fielder;
                    if (fielder >= 0 && static_cast<size_t>(fielder) < rowOf.size() &&
                        rowOf[static_cast<size_t>(fielder)] >= 0) {
                        CPlayerStatsRow& catcher = list[static_cast<size_t>(rowOf[static_cast<size_t>(fielder)])];
                        if (line.mi_dismissal == kHowOutCaught)
                            ++catcher.mi_catches;
                        else
                            ++catcher.mi_stumpings;
                    }
                }
            }
        }
    });
    // The career blocks are added only in career-totals mode, after the scorecard totals.
    if (!finished)
        for (CPlayerStatsRow& row : list)
            addCareerBlocks(row, q);

    // Only bowlers who bowled are kept; then the one sort of the kind.
    if (bowling)
        list.erase(std::remove_if(list.begin(), list.end(), [](const CPlayerStatsRow& r) { return r.mi_balls == 0; }),
                   list.end());
    switch (q.mi_kind) {
    case kQueryBattingAverages: std::sort(list.begin(), list.end(), compareBattingAverage); break;
    case kQueryBowlingAverages: std::sort(list.begin(), list.end(), compareBowlingAverage); break;
    case kQueryMostRuns: std::sort(list.begin(), list.end(), byRunsDescending); break;
    // The most-wickets kind, the only remaining kind that reaches aggregate, ranks on wickets
    // alone.
    default:
        std::sort(list.begin(), list.end(),
                  [](const CPlayerStatsRow& a, const CPlayerStatsRow& b) { return a.mi_wickets > b.mi_wickets; });
        break;
    }
}

} // namespace

void queryPlayerStats(CStatsQuery query)
{
    // The query is taken by value and writes only through mp_results. A query without a result
    // list does nothing.
    if (query.mp_results == nullptr)
        return;
    std::vector<CPlayerStatsRow>& list = *query.mp_results;
    list.clear();
    switch (query.mi_kind) {
    case kQueryHighestScores:
    case kQueryBestBowling:
    case kQueryMostFours:
    case kQueryMostSixes:
    case kQueryMostBoundaries:
        // Single-innings performances always read both lists, whatever the career-totals flag
        // says.
        forEachUsedMatch(query, true, [&](const CMatch& m) { offerInningsPerformances(m, list, query); });
        break;
    case kQueryMostRunsOffOver:
        forEachUsedMatch(query, true, [&](const CMatch& m) {
            // All four slots are tried whatever the match type, and only the batting team is
            // filtered here, not the fielding team. A slot with no ball records adds nothing.
            for (int slot = 0; slot < 4; ++slot)
                if (query.acceptsTeam(m.mc_innings[slot].mi_battingTeam))
                    offerOvers(m, slot, list, query);
        });
        break;
    case kQueryBattingAverages:
    case kQueryBowlingAverages:
    case kQueryMostRuns:
    case kQueryMostWickets:
        aggregate(list, query);
        break;
    // An unknown kind leaves the list cleared.
    default:
        break;
    }
}
