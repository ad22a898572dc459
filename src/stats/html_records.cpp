// Records stores as HTML tables, and the records sections of the almanac
// and the side pages.

#include "stats/html_page.h"
#include "stats/records_basin.h"

namespace {

// Which anchors the cells may emit: players gates links to player pages, while matches gates both
// the side links and the match links.
struct Links {
    bool players;
    bool matches;
};

// Escapes the stored name first. It links only when player links are on, the id is not -1 and a
// player page exists, so a record holder with no page stays plain text even when links are on.
void playerCell(std::ostream& out, char (&name)[20], int32_t player, const Links& links)
{
    const std::string text = htmlEscape(recordEntryPlayerName(name, player));
    if (links.players && player != -1 && playerPageExists(player))
        out << "<a href='../players/" << player << ".html'>" << text << "</a>";
    else
        out << text;
}

// Side links follow the matches flag; there is no flag of their own. A side id of -1 is written as
// plain text.
void sideCell(std::ostream& out, CTeamRecordEntry& entry, const Links& links)
{
    const std::string text = htmlEscape(recordEntryTeamName(entry));
    if (links.matches && entry.mi_side != -1)
        out << "<a href='../teams/" << entry.mi_side << ".html'>" << text << "</a>";
    else
        out << text;
}

// The match, ground and season cells that end every row.
void matchCells(std::ostream& out, CMatchReference& ref, const Links& links, bool partnership)
{
    // An id of -1 marks a reference with no match page, so its text is written unlinked even when
    // match links are on.
    const int32_t id = ref.mi_id;
    const std::string match = htmlEscape(recordEntryMatchText(ref));
    if (links.matches && id != -1)
        out << "<td><a href='../matches/" << id << ".html'>" << match << "</a></td>\n";
    else
        out << "<td>" << match << "</td>\n";
    out << "<td>" << htmlEscape(recordEntryGroundText(ref)) << "</td>";
    // Only partnership rows break the line between the ground and season cells; the cells are the
    // same either way.
    if (partnership)
        out << "\n";
    out << "<td>" << htmlEscape(recordEntryDateText(ref)) << "</td></tr>\n";
}

} // namespace

// Writes one table in three layouts, chosen by tableId. An unknown id returns before anything is
// written, so no unmatched closing tag appears.
void writeRecordsHtmlTable(int tableId, CRecordsBasin& store, std::ostream& out, bool playerLinks, bool matchLinks,
                           bool omitSideColumn)
{
    const Links links{playerLinks, matchLinks};
    switch (tableId) {
    case kRecPartnerships:
        out << "<table width=920>";
        out << "<tr><th colspan = 6>Highest Partnerships Per Wicket</th></tr>\n"
               "<tr><th>Wicket</th><th>Batsman 1</th><th>Batsman 2</th><th>Runs</th><th>Match</th><th>Ground</th>"
               "<th>Season</th></tr>\n";
        // The partnership store has ten fixed slots, one per wicket: slot k is wicket k+1.
        // Negative runs mark a slot never filled, and it is skipped.
        for (int k = 0; k < 10; ++k) {
            CPartnershipRecordEntry& e = store.mo_partnerships[k];
            if (e.mi_runs < 0)
                continue;
            out << "<tr><td>" << k + 1 << "</td><td>";
            playerCell(out, e.ms_name1, e.mi_player1, links);
            out << "</td><td>";
            playerCell(out, e.ms_name2, e.mi_player2, links);
            // An ended value of 0 marks an unbroken stand, shown with an asterisk: 120 runs with
            // ended 0 prints "120*".
            out << "</td><td align=right>" << e.mi_runs << (e.mb_ended == 0 ? "*" : "") << "</td>";
            matchCells(out, e.mo_match, links, true);
        }
        break;
    case kRecHighestScores:
    case kRecFastestFifties:
    case kRecFastestHundreds:
    case kRecBestInningsBowling:
    case kRecBestMatchBowling: {
        out << "<table width=720>";
        if (tableId == kRecHighestScores)
            out << "<tr><th>Player</th><th>Score</th><th>Match</th><th>Ground</th><th>Season</th></tr>\n";
        else if (tableId == kRecFastestFifties || tableId == kRecFastestHundreds)
            out << "<tr><th>Player</th><th>Balls</th><th>Match</th><th>Ground</th><th>Season</th></tr>\n";
        else
            out << "<tr><th>Player</th><th>Figures</th><th>Match</th><th>Ground</th><th>Season</th></tr>\n";
        int rows = 0;
        // The row count comes back through rows. A null table leaves only the header row.
        CPlayerRecordEntry* table = store.playerTable(tableId, &rows);
        for (int k = 0; table != nullptr && k < rows; ++k) {
            CPlayerRecordEntry& e = table[k];
            // A value of 0 or less marks an unused row.
            if (e.mi_value <= 0)
                continue;
            out << "<tr>\n<td>";
            playerCell(out, e.ms_name, e.mi_player, links);
            out << "</td>\n<td>";
            // Highest scores use value2 == 1 as the not-out asterisk. Bowling rows print
            // wickets/runs, for example 7/45. The fastest tables print the balls alone.
            if (tableId == kRecHighestScores)
                out << e.mi_value << (e.mi_value2 == 1 ? "*" : "");
            else if (tableId == kRecBestInningsBowling || tableId == kRecBestMatchBowling)
                out << e.mi_value << "/" << e.mi_value2;
            else
                out << e.mi_value;
            out << "</td>";
            matchCells(out, e.mo_match, links, false);
        }
        break;
    }
    case kRecHighestTotals:
    case kRecFourthInningsWins:
    case kRecLowestTotals:
    case kRecLowestAggregates:
    case kRecHighestAggregates: {
        out << "<table width=720>";
        // Aggregate rows belong to a match, not a side, so they never get a Team column.
        // omitSideColumn drops that column from the other team tables.
        const bool aggregate = tableId == kRecLowestAggregates || tableId == kRecHighestAggregates;
        const bool sideColumn = !aggregate && !omitSideColumn;
        out << "<tr>";
        if (sideColumn)
            out << "<th>Team</th>";
        out << "<th>Score</th><th>Match</th><th>Ground</th><th>Season</th></tr>\n";
        int rows = 0;
        CTeamRecordEntry* table = store.teamTable(tableId, &rows);
        for (int k = 0; table != nullptr && k < rows; ++k) {
            CTeamRecordEntry& e = table[k];
            if (e.mi_value <= 0)
                continue;
            out << "<tr>\n";
            if (sideColumn) {
                out << "<td>";
                sideCell(out, e, links);
                out << "</td>\n";
            }
            out << "<td>" << e.mi_value;
            // Aggregates print runs-wickets, for example 1400-35. Other totals add /wickets only
            // when fewer than 10 fell, so 350 for 6 prints 350/6. Lowest totals never do, because
            // that table is filled only from all-out innings.
            if (aggregate)
                out << "-" << e.mi_value2;
            else if (tableId != kRecLowestTotals && e.mi_value2 < 10)
                out << "/" << e.mi_value2;
            out << "</td>";
            matchCells(out, e.mo_match, links, false);
        }
        break;
    }
    default:
        return;
    }
    out << "</table>\n";
}

void writeRecordsSections(std::ostream& out, int links, CRecordsBasin& store, bool multiDay, const char* title,
                          int playerLinks, bool omitSideColumn)
{
    // Only links == 1 turns on match and side links. Any nonzero playerLinks turns on player
    // links.
    const bool matchLinks = links == 1;
    const bool players = playerLinks != 0;
    auto table = [&](const char* heading, int id) {
        out << heading;
        writeRecordsHtmlTable(id, store, out, players, matchLinks, omitSideColumn);
    };
    out << "<h2>" << htmlEscape(title) << "</h2>\n";
    out << "<p>Team Records</p>\n";
    table("<p>Highest Innings Total</p>\n", kRecHighestTotals);
    // The fourth-innings chase table and the match-bowling table are written only for multi-day
    // records.
    if (multiDay)
        table("<p>Highest Fourth Innings Total to Win</p>\n", kRecFourthInningsWins);
    table("<p>Lowest Completed Innings Total</p>\n", kRecLowestTotals);
    table("<p>Highest Match Aggregate</p>\n", kRecHighestAggregates);
    table("<p>Lowest Match Aggregate</p>\n", kRecLowestAggregates);
    out << "<p>Batting Records</p>\n";
    table("<p>Highest Individual Innings</p>\n", kRecHighestScores);
    table("<p>Fastest 50 (in balls)</p>\n", kRecFastestFifties);
    table("<p>Fastest 100 (in balls)</p>\n", kRecFastestHundreds);
    out << "<p>Partnership Records</p>\n";
    table("<p>Highest Partnership For Each Wicket</p>\n", kRecPartnerships);
    table("<p>Best Bowling Figures in an innings</p>\n", kRecBestInningsBowling);
    if (multiDay)
        table("<p>Best Bowling Figures in a match</p>\n", kRecBestMatchBowling);
    out << "\n";
}
