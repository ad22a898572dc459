// A finished match entered into a records store: each table is scanned from
// the top and the new entry goes in before the first entry it beats, the
// entries below moving down one place; every improvement raises a record
// notice, once across all the stores the match is entered into.

#include "stats/match_records.h"

#include <cstring>

#include "data/tables.h"
#include "match/finished_match.h"
#include "match/match.h"
#include "match/match_types.h"
#include "platform/log.h"
#include "stats/broken_records.h"
#include "stats/records_basin.h"

namespace {

// In a milestone event, value 0 is the player, 1 the milestone runs, 2 the balls taken and 6 the
// side.
constexpr int32_t kMilestoneEvent = 3005;

// The live player index of a line, player 0 for one outside db_players.
int32_t checkedPlayer(int32_t player)
{
    // An index outside db_players is logged and replaced by player 0, so the entry is still
    // recorded.
    if (player < 0 || static_cast<size_t>(player) >= db_players.size()) {
        logMessage("Error with mi_player %d", player);
        return 0;
    }
    return player;
}

// Counts the lines with a positive dismissal. Not-out lines hold -1, so seven dismissed batsmen
// give 7 wickets.
int32_t inningsWickets(const CInnings& innings)
{
    int32_t out = 0;
    for (const CBattingRecord& line : innings.mc_batting)
        if (line.mi_dismissal > 0)
            ++out;
    return out;
}

// Whether a side passes the store's side filter.
bool passes(int32_t sideFilter, int32_t side)
{
    // A filter of -1 accepts every side.
    return sideFilter == -1 || sideFilter == side;
}

// Binds one store, one match and the store's side filter for a single update pass.
struct Updater {
    CRecordsBasin& store;
    const CMatch& match;
    int32_t side;

    void notice(int32_t table, int32_t position, int32_t who, int32_t value, int32_t value2, int32_t opponent)
    {
        // Notices are off when mi_noticesOff is 1. The duplicate check on table, match, person and
        // value means a match entered into several stores raises each notice once.
        if (store.mi_noticesOff == 1)
            return;
        for (const CRecordNotice& n : g_recordNotices) {
            if (n.mi_table == table && n.mi_match == match.mi_id && n.mi_who == who && n.mi_value == value)
                return;
        }
        CRecordNotice n;
        n.mi_table = table;
        n.mi_position = position;
        n.mi_kind = store.mi_kind;
        n.mi_match = match.mi_id;
        n.mi_who = who;
        n.mi_value = value;
        n.mi_value2 = value2;
        n.mi_opponent = opponent;
        g_recordNotices.push_back(n);
    }

    // Inserts into a player table; the 1-based rank, 0 when nothing was beaten.
    template <class Beats>
    int insertPlayer(int tableId, int32_t value, int32_t value2, int32_t player, Beats beats)
    {
        // Takes the first row the new entry beats. The rows below it shift down one place and the
        // last row drops off: with 10 rows and a win at index 2, rows 2–8 move to 3–9, row 9 is
        // lost, and 3 is returned. The fields that are not set here are reset.
        int rows = 0;
        CPlayerRecordEntry* table = store.playerTable(tableId, &rows);
        for (int i = 0; i < rows; ++i) {
            if (!beats(table[i]))
                continue;
            for (int j = rows - 1; j > i; --j)
                table[j] = table[j - 1];
            table[i].reset();
            table[i].mi_value = value;
            table[i].mi_value2 = value2;
            table[i].mi_player = player;
            table[i].mo_match.mi_id = match.mi_id;
            return i + 1;
        }
        return 0;
    }

    // Inserts into a team table; the flag byte stays with its position.
    template <class Beats>
    int insertTeam(int tableId, int32_t value, int32_t value2, int32_t teamSide, Beats beats)
    {
        int rows = 0;
        CTeamRecordEntry* table = store.teamTable(tableId, &rows);
        for (int i = 0; i < rows; ++i) {
            if (!beats(table[i]))
                continue;
            // The flags are saved before the shift and restored after it, so each mb_flag stays
            // with its place in the table, not with the entry that moves.
            uint8_t flags[10];
            for (int j = 0; j < rows; ++j)
                flags[j] = table[j].mb_flag;
            for (int j = rows - 1; j > i; --j)
                table[j] = table[j - 1];
            table[i].reset();
            for (int j = 0; j < rows; ++j)
                table[j].mb_flag = flags[j];
            table[i].mi_value = value;
            table[i].mi_value2 = value2;
            table[i].mi_side = teamSide;
            table[i].mo_match.mi_id = match.mi_id;
            return i + 1;
        }
        return 0;
    }

    // Innings slots 0–3 are held in order of play.
    const CInnings& slot(int s) const { return match.mc_innings[s]; }
    // Any id other than team1 gives team1.
    int32_t otherSide(int32_t s) const { return s == match.mi_team1 ? match.mi_team2 : match.mi_team1; }

    void partnerships()
    {
        // Each wicket has one record. A state of 0 or less marks a stand that never started. A new
        // stand replaces the record with more runs, or with equal runs when unbroken, so an
        // unbroken 150 displaces an ended 150. The notice carries both batsmen and the runs.
        for (int s = 0; s < 4; ++s) {
            const CInnings& innings = slot(s);
            if (!passes(side, innings.mi_battingTeam))
                continue;
            for (int w = 0; w < 10; ++w) {
                const CPartnership& p = innings.mc_partnerships[w];
                if (p.mi_state <= 0)
                    continue;
                const int32_t runs = p.getRuns();
                const bool unbroken = p.mi_state == kPartnershipInProgress;
                CPartnershipRecordEntry& entry = store.mo_partnerships[w];
                if (!(runs > entry.mi_runs || (runs == entry.mi_runs && unbroken)))
                    continue;
                entry.reset();
                entry.mi_runs = runs;
                entry.mb_ended = unbroken ? 0 : 1;
                entry.mi_player1 = p.mi_batsmanA;
                entry.mi_player2 = p.mi_batsmanB;
                entry.mo_match.mi_id = match.mi_id;
                notice(kRecPartnerships, w + 1, p.mi_batsmanA, p.mi_batsmanB, runs, -1);
            }
        }
    }

    void highestScores()
    {
        for (int s = 0; s < 4; ++s) {
            const CInnings& innings = slot(s);
            if (!innings.mb_started || !passes(side, innings.mi_battingTeam))
                continue;
            for (const CBattingRecord& line : innings.mc_batting) {
                const int32_t runs = line.getRuns();
                // A dismissal of -1 means not out. On equal runs only a not-out innings displaces
                // the entry; a dismissed equal score ranks below it.
                const int32_t notOut = line.mi_dismissal == -1 ? 1 : 0;
                const int32_t player = checkedPlayer(line.mi_player);
                const int rank = insertPlayer(kRecHighestScores, runs, notOut, player, [&](const CPlayerRecordEntry& e) {
                    return e.mi_value < runs || (e.mi_value == runs && notOut == 1);
                });
                if (rank > 0)
                    notice(kRecHighestScores, rank, player, runs, notOut, -1);
            }
        }
    }

    void fastestMilestones()
    {
        for (const CMatchEvent& event : match.mvo_events) {
            if (event.mi_kind != kMilestoneEvent || !passes(side, event.mi_values[6]))
                continue;
            int tableId;
            if (event.mi_values[1] == 50)
                tableId = kRecFastestFifties;
            else if (event.mi_values[1] == 100)
                tableId = kRecFastestHundreds;
            else
                continue;
            const int32_t player = event.mi_values[0];
            const int32_t balls = event.mi_values[2];
            // Fewer balls ranks higher, and a row with a value below 1 is empty, so any milestone
            // fills it.
            const int rank = insertPlayer(tableId, balls, 0, player, [&](const CPlayerRecordEntry& e) {
                return e.mi_value > balls || e.mi_value < 1;
            });
            if (rank > 0)
                notice(tableId, rank, player, balls, 0, -1);
        }
    }

    void teamInnings()
    {
        for (int s = 0; s < 4; ++s) {
            const CInnings& innings = slot(s);
            if (!innings.mb_started || !passes(side, innings.mi_battingTeam))
                continue;
            const int32_t total = innings.getTotal();
            const int32_t wickets = inningsWickets(innings);
            const int32_t batting = innings.mi_battingTeam;
            const int32_t opponent = otherSide(batting);
            // More runs ranks higher; on equal runs, fewer wickets ranks higher.
            auto highest = [&](const CTeamRecordEntry& e) {
                return e.mi_value < total || (e.mi_value == total && e.mi_value2 > wickets);
            };
            int rank = insertTeam(kRecHighestTotals, total, wickets, batting, highest);
            if (rank > 0)
                notice(kRecHighestTotals, rank, batting, total, wickets, opponent);
            // Only all-out innings count for lowest totals. Rows below 1 are empty and are beaten
            // by any total.
            if (wickets == 10) {
                rank = insertTeam(kRecLowestTotals, total, wickets, batting, [&](const CTeamRecordEntry& e) {
                    return e.mi_value > total || e.mi_value < 1;
                });
                if (rank > 0)
                    notice(kRecLowestTotals, rank, batting, total, wickets, opponent);
            }
            // Only a fourth innings not all out, in a match won by the side batting last, counts.
            // It is notified only from 301 runs up, and the notice carries the opponent in place
            // of the wickets.
            if (s == 3 && wickets < 10 && match.mi_result == kResultBattingLastWon) {
                rank = insertTeam(kRecFourthInningsWins, total, wickets, batting, highest);
                if (rank > 0 && total >= 301)
                    notice(kRecFourthInningsWins, rank, batting, total, opponent, -1);
            }
        }
    }

    void closestDraw()
    {
        if (match.mi_result != kResultDraw)
            return;
        int32_t runsShort;
        int32_t drawSide;
        // runsShort is how far the side batting third (after the follow-on) or fourth was from
        // winning. Without the follow-on, totals 300, 250, 200 and 220 give 300+200+1-250-220 =
        // 31. A negative value means the target was passed, so nothing is entered.
        if (match.mi_followOn == kFollowOnEnforced && slot(2).mb_started) {
            runsShort = slot(1).getTotal() + slot(3).getTotal() + 1 - slot(0).getTotal() - slot(2).getTotal();
            drawSide = slot(2).mi_battingTeam;
        } else if (slot(3).mb_started) {
            runsShort = slot(0).getTotal() + slot(2).getTotal() + 1 - slot(1).getTotal() - slot(3).getTotal();
            drawSide = slot(3).mi_battingTeam;
        } else {
            return;
        }
        if (runsShort < 0)
            return;
        const int rank = insertTeam(kRecClosestDraws, runsShort, 0, drawSide, [&](const CTeamRecordEntry& e) {
            return e.mi_value < 0 || e.mi_value > runsShort;
        });
        if (rank > 0)
            notice(kRecClosestDraws, rank, drawSide, runsShort, otherSide(drawSide), -1);
    }

    void aggregates()
    {
        int32_t runs = 0;
        int32_t wickets = 0;
        for (int s = 0; s < 4; ++s) {
            runs += slot(s).getTotal();
            wickets += inningsWickets(slot(s));
        }
        // Sums all four slots. The highest aggregate ranks by more runs, then fewer wickets, and
        // is stored with side -1.
        int rank = insertTeam(kRecHighestAggregates, runs, wickets, -1, [&](const CTeamRecordEntry& e) {
            return e.mi_value < runs || (e.mi_value == runs && e.mi_value2 > wickets);
        });
        if (rank > 0)
            notice(kRecHighestAggregates, rank, match.mi_team1, runs, wickets, match.mi_team2);
        // Lowest aggregates count only decided matches. They rank by fewer runs, then more
        // wickets, and rows below 0 are empty.
        if (match.mi_result == kResultDraw || match.mi_result == kResultNoResult)
            return;
        rank = insertTeam(kRecLowestAggregates, runs, wickets, -1, [&](const CTeamRecordEntry& e) {
            return e.mi_value < 0 || e.mi_value > runs || (e.mi_value == runs && e.mi_value2 < wickets);
        });
        if (rank > 0)
            notice(kRecLowestAggregates, rank, match.mi_team1, runs, wickets, match.mi_team2);
    }

    void results()
    {
        const int32_t winner = match.mi_winner;
        // Only winners that pass the side filter count. Notices need an innings margin of at least
        // 76 and a runs margin of at least 151. The narrowest wins take only positive margins and
        // are notified at 9 or fewer.
        if (!passes(side, winner))
            return;
        const int32_t margin = match.mi_margin;
        const int32_t loser = otherSide(winner);
        auto larger = [&](const CTeamRecordEntry& e) { return e.mi_value < margin; };
        if (match.mi_result == kResultInnings) {
            const int rank = insertTeam(kRecInningsWins, margin, 0, winner, larger);
            if (rank > 0 && margin >= 76)
                notice(kRecInningsWins, rank, winner, margin, loser, -1);
        }
        if (match.mi_result == kResultFieldingLastWon) {
            int rank = insertTeam(kRecRunsWins, margin, 0, winner, larger);
            if (rank > 0 && margin >= 151)
                notice(kRecRunsWins, rank, winner, margin, loser, -1);
            if (margin > 0) {
                rank = insertTeam(kRecNarrowestWins, margin, 0, winner, [&](const CTeamRecordEntry& e) {
                    return e.mi_value < 0 || e.mi_value > margin;
                });
                if (rank > 0 && margin <= 9)
                    notice(kRecNarrowestWins, rank, winner, margin, loser, -1);
            }
        }
    }

    // More wickets ranks higher; on equal wickets, fewer runs ranks higher. The notice carries
    // runs before wickets.
    int enterBowling(int tableId, int32_t wickets, int32_t runs, int32_t player)
    {
        const int rank = insertPlayer(tableId, wickets, runs, player, [&](const CPlayerRecordEntry& e) {
            return e.mi_value < wickets || (e.mi_value == wickets && e.mi_value2 > runs);
        });
        if (rank > 0)
            notice(tableId, rank, player, runs, wickets, -1);
        return rank;
    }

    void bowling()
    {
        for (int s = 0; s < 4; ++s) {
            const CInnings& innings = slot(s);
            // Slots never started hold no bowling.
            if (!innings.mb_started || !passes(side, innings.mi_fieldingTeam))
                continue;
            for (const CBowlingRecord& line : innings.mc_bowling)
                if (line.hasBowled())
                    enterBowling(kRecBestInningsBowling, line.mi_wickets, line.mi_runs, line.mi_player);
        }
        // Match figures count only for Test and first-class types. Slot 0 pairs with 2 and slot 1
        // with 3, by bowling line index k, and the second innings adds in only once it has
        // started.
        const int32_t type = filedMatchType(match);
        if (type != kMatchTest && type != kMatchFirstClass)
            return;
        for (int first : {0, 1}) {
            const CInnings& a = slot(first);
            const CInnings& b = slot(first + 2);
            if (!a.mb_started || !passes(side, a.mi_fieldingTeam))
                continue;
            for (int k = 0; k < 11; ++k) {
                int32_t wickets = a.mc_bowling[k].mi_wickets;
                int32_t runs = a.mc_bowling[k].mi_runs;
                bool bowledInMatch = a.mc_bowling[k].hasBowled();
                if (b.mb_started) {
                    bowledInMatch = bowledInMatch || b.mc_bowling[k].hasBowled();
                    wickets += b.mc_bowling[k].mi_wickets;
                    runs += b.mc_bowling[k].mi_runs;
                }
                if (bowledInMatch)
                    enterBowling(kRecBestMatchBowling, wickets, runs, a.mc_bowling[k].mi_player);
            }
        }
    }
};

} // namespace

// Lists the kinds of store this code treats as records stores.
bool isRecordsKind(int32_t kind)
{
    switch (kind) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
        return true;
    default:
        return false;
    }
}

// Runs the sections in this fixed order. They fill separate tables, so the order shows only in the
// order of the notices added to g_recordNotices.
void CRecordsBasin::updateFromMatch(const CMatch& match, int32_t side)
{
    Updater u{*this, match, side};
    u.partnerships();
    u.highestScores();
    u.fastestMilestones();
    u.teamInnings();
    u.closestDraw();
    u.aggregates();
    u.results();
    u.bowling();
}

// Enters a match into the store through updateFromMatch, with sideId as its side filter.
void updateRecordsFromMatch(CRecordsBasin& store, const CMatch& match, int32_t sideId)
{
    store.updateFromMatch(match, sideId);
}
