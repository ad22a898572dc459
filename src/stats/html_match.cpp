/*
 * Writes a match's HTML scorecard page. The header comes first, with the sides, competition,
 * ground, days, toss, result and man of the match. Then each started innings gets a card with
 * batting, extras, total, did-not-bat list, fall of wickets and bowling. Player information, pitch
 * and over-by-over figures, stoppages, session statistics and statistical notes follow, then the
 * footer. The path overload opens an HtmlPage, hands its stream to the stream overload and returns
 * the page's finish result. Team and competition anchors depend on links alone, while a player
 * anchor also needs that player's page to exist.
 */
#include "stats/html_match.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "world/cricket.h"
#include "competitions/competition.h"
#include "data/tables.h"
#include "match/match.h"
#include "match/match_texts.h"
#include "people/player.h"
#include "platform/log.h"
#include "stats/html_page.h"
#include "match/match_types.h"

namespace {

// True only when a global cricket object exists and its game mode is custom series. In that mode
// the header drops the competition row and the dates row, and the page title drops the year.
bool customSeriesMode()
{
    return g_cricket != nullptr && g_cricket->mi_gameMode == kGameModeCustomSeries;
}

// A player index taken from a line or a log: true when it names a player,
// else logged.
bool knownPlayer(int32_t player)
{
    // The valid range is 0 to db_players.size() - 1. For example, with 22 players, index 21
    // passes, while 22 or -1 is logged and rejected.
    if (player >= 0 && player < static_cast<int32_t>(db_players.size()))
        return true;
    logMessage("Error with mi_player %d", player);
    return false;
}

// Does no range check, so callers pass an index already checked by knownPlayer or returned by
// checkPlayerIndex or checkPlayerNumber.
const CPlayer& playerAt(int32_t player)
{
    return db_players[static_cast<size_t>(player)];
}

// Formats one double with a printf-style format into a 48-byte buffer; snprintf truncates longer
// output instead of overrunning the buffer.
std::string fmt(const char* format, double value)
{
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// Writes balls in overs notation: whole overs, then the leftover balls after a dot, with no dot
// for exact overs. For example, 45 balls gives "7.3" and 42 gives "7".
std::string oversText(int32_t balls)
{
    std::string s = std::to_string(balls / 6);
    if (balls % 6 != 0)
        s += "." + std::to_string(balls % 6);
    return s;
}

std::string initialsAndSurname(const CPlayer& p)
{
    return std::string(p.ms_initials) + " " + p.ms_surname;
}

// Player links lead only to pages that exist (the almanac may write pages
// for some players only). Returns whether a link was opened.
bool openPlayerLink(std::ostream& out, int links, int32_t player)
{
    if (links == 0 || !playerPageExists(player))
        return false;
    // The href is relative, of the form ../players/<index>.html, keyed by the player's index in
    // db_players.
    out << "<a href='../players/" << player << ".html'>";
    return true;
}

// Pairs with openPlayerLink and closes only when that call reported an opened anchor, so an
// unlinked name never gets a stray </a>.
void closePlayerLink(std::ostream& out, bool opened)
{
    if (opened)
        out << "</a>";
}

// Closes on links alone, so it suits only anchors that are opened whenever links is nonzero, such
// as the team links.
void closeLink(std::ostream& out, int links)
{
    if (links != 0)
        out << "</a>";
}

// The almanac writes a page for each active competition of the current
// season; the header links only to those.
bool competitionPageWritten(int32_t competition)
{
    // A competition counts only when one entry has the same id, the current season and the active
    // flag all at once.
    const int32_t season = currentSeason();
    for (const CCompetition& c : db_competitions)
        if (c.mi_id == competition && c.mi_season == season && c.mb_active)
            return true;
    return false;
}

// Writes the header table. The competition and dates rows are skipped in custom series mode, and
// the man-of-the-match row is written only for a known player.
void writeHeader(const CMatch& m, std::ostream& out, int links)
{
    out << "<table width=1000><tr><th width = 1000>" << "<h2><b>";
    // Writes one side's name, wrapped in a team anchor when links is nonzero; closeLink closes it
    // on the same condition.
    const auto side = [&](int32_t id) {
        if (links != 0)
            out << "<a href='../teams/" << id << ".html'>";
        out << htmlEscape(m.getSideName(id));
        closeLink(out, links);
    };
    side(m.mi_team1);
    out << "</b> vs <b>";
    side(m.mi_team2);
    out << "</b></h2></th></tr>\n";
    if (!customSeriesMode()) {
        out << "<tr><td>";
        // The competition title is linked only with links on, an id below 490 and a page written
        // for it this season; otherwise it stays plain text.
        const bool linked = links != 0 && m.mi_competition < 490 && competitionPageWritten(m.mi_competition);
        if (linked)
            out << "<a href='../competitions/" << m.mi_competition << ".html'>";
        out << htmlEscape(m.getTitle());
        if (linked)
            out << "</a>";
        out << "</td></tr>\n";
    }
    out << "<tr><td>Played at ";
    // With no grounds loaded the row reads "Played at , ". Otherwise getGroundIndex maps the
    // match's ground id to an index in db_grounds.
    if (!db_grounds.empty()) {
        const CGround& g = db_grounds[static_cast<size_t>(getGroundIndex(m.mi_ground))];
        out << htmlEscape(g.ms_displayName) << ", " << htmlEscape(g.ms_town);
    } else {
        out << ", ";
    }
    out << "</td></tr>\n";
    if (!customSeriesMode()) {
        out << "<tr><td>";
        CDate day = m.mc_startDate;
        // Lists each day from the start date through mi_matchDay days later, with a negative value
        // treated as 0. A month name is written only when the next day falls in another month. For
        // example, a start on 30 June with mi_matchDay 2 gives "30 June, 1, 2 July" and then the
        // year.
        const int32_t last = m.mi_matchDay < 0 ? 0 : m.mi_matchDay;
        for (int32_t d = 0; d <= last; ++d) {
            out << day.mi_day;
            const CDate today = day;
            day.advanceDay();
            if (d < last && day.mi_month != today.mi_month)
                out << " " << monthName(&today) << ", ";
            else if (d < last)
                out << ", ";
            else {
                out << " ";
                // Undoes the last advanceDay, so the trailing month and year belong to the final
                // day and not to the day after it.
                day = today;
                break;
            }
        }
        out << monthName(&day) << " " << day.mi_year << "</td></tr>\n" << "\n";
    }
    out << "<tr><td>Toss: " << htmlEscape(m.getSideName(m.mi_tossWinner)) << " won the toss and "
        << (m.mi_tossDecision == 1 ? "chose to bat</td></tr>\n" : "chose to bowl</td></tr>\n");
    // State 603 labels the row "Result"; any other state labels it "Match State".
    out << (m.mi_state == 603 ? "<tr><td>Result: " : "<tr><td>Match State: ") << htmlEscape(m.getResultText())
        << "</td></tr>\n";
    if (m.mb_manOfTheMatchSet != 0 && m.mi_manOfTheMatch >= 0 && knownPlayer(m.mi_manOfTheMatch)) {
        out << "<tr><td>MoM: ";
        const bool playerLinked = openPlayerLink(out, links, m.mi_manOfTheMatch);
        out << htmlEscape(playerAt(m.mi_manOfTheMatch).getFullName());
        closePlayerLink(out, playerLinked);
        out << "</td></tr>\n";
    }
    out << "</table>" << "<br>\n";
}

// Compares batting positions: "*" for the captain, "+" for the keeper, and "*+" when one position
// holds both.
std::string markOf(int32_t position, int32_t captain, int32_t keeper)
{
    std::string s;
    if (position == captain)
        s += "*";
    if (position == keeper)
        s += "+";
    return s;
}

// For multi-day matches, slots 0 and 1 are first innings. Without the follow-on flag, slot 3's
// target is total(0)+total(2)-total(1)+1; for example, 300, 250 and 200 give 251. With the flag,
// slot 2 shows total(1)+total(3)-total(0)+1 and slot 3 says "Following on". Limited-overs matches
// label only slot 1.
void writeInningsLabel(const CMatch& m, int slot, std::ostream& out)
{
    const auto total = [&](int s) { return m.mc_innings[s].getTotal(); };
    if (isMultiDayType(m.mi_type)) {
        const bool followOn = m.mb_followOnOrder != 0;
        if (slot <= 1)
            out << "<th width=154>1st Innings</th>";
        else if (followOn && slot == 2)
            out << "<th width=154>2nd Innings (Target: " << total(1) + total(3) - total(0) + 1 << ")</th>";
        else if (followOn)
            out << "<th width=154>2nd Innings (Following on)</th>";
        else if (slot == 2)
            out << "<th width=154>2nd Innings</th>";
        else
            out << "<th width=154>2nd Innings (Target: " << total(0) + total(2) - total(1) + 1 << ")</th>";
        return;
    }
    if (slot == 1) {
        const CInnings& in = m.mc_innings[1];
        out << "<th width=154>Target: " << in.mi_target;
        // The DL overs appear only when DL was applied and the innings' overs are fewer than the
        // match length.
        if (m.mb_dlApplied != 0 && in.mi_overs < m.mi_length)
            out << " from " << in.mi_overs << " overs (DL)";
        out << "</th>\n";
    } else {
        out << "<th width=154></th>\n";
    }
}

// Writes two cells: how out, with a fielder surname for catches and stumpings (only catches are
// linked), then the bowler. Bowled leaves the first cell empty because the second names the
// bowler. Any code not listed, not out included, shows "not out".
void writeDismissal(const CBattingRecord& line, const CInnings& in, std::ostream& out, int links)
{
    out << "<td width=154>\n";
    const auto fielderSurname = [&](bool linked) {
        if (line.mi_fielder < 0 || line.mi_fielder >= static_cast<int32_t>(db_players.size())) {
            logMessage("Error with mi_player %d", line.mi_fielder);
            return;
        }
        const bool opened = linked && openPlayerLink(out, links, line.mi_fielder);
        out << htmlEscape(playerAt(line.mi_fielder).ms_surname);
        closePlayerLink(out, opened);
    };
    switch (line.mi_dismissal) {
    case kHowOutBowled: out << "</td>"; break;
    case kHowOutCaught: out << "c "; fielderSurname(true); out << "</td>"; break;
    case kHowOutLbw: out << "lbw</td>"; break;
    case kHowOutStumped: out << "st "; fielderSurname(false); out << "</td>"; break;
    case kHowOutRunOut: out << "run out</td>"; break;
    case kHowOutHandledBall: out << "handled ball</td>"; break;
    case kHowOutHitWicket: out << "hit wicket</td>"; break;
    case kHowOutHitBallTwice: out << "hit ball twice</td>"; break;
    case kHowOutObstructing: out << "obstructing field</td>"; break;
    case kHowOutTimedOut: out << "timed out</td>"; break;
    case kHowOutRetiredOut: out << "retired</td>"; break;
    default: out << "<i>not out</i></td>"; break;
    }
    // The bowler is credited for every code numerically between kHowOutBowled and kHowOutStumped.
    // The bowler line must also be 0 to 10 and name a known player.
    const bool credited = line.mi_dismissal >= kHowOutBowled && line.mi_dismissal <= kHowOutStumped;
    const int32_t bowlerLine = line.mi_bowlerLine;
    if (credited && bowlerLine >= 0 && bowlerLine <= 10 && knownPlayer(in.mc_bowling[bowlerLine].mi_player)) {
        const int32_t bowler = in.mc_bowling[bowlerLine].mi_player;
        out << "<td width=154>b ";
        const bool playerLinked = openPlayerLink(out, links, bowler);
        out << htmlEscape(playerAt(bowler).ms_surname);
        closePlayerLink(out, playerLinked);
        out << "</td>\n";
    } else {
        out << "<td width=154></td>\n";
    }
}

// Writes one innings card. Its tables cover batting rows in batting order, extras, the total with
// run rate, an optional list of those who did not bat, fall of wickets and bowling figures.
void writeInningsCard(const CMatch& m, int slot, std::ostream& out, int links)
{
    const CInnings& in = m.mc_innings[slot];
    const CBattingMarks marks = battingMarks(m, slot);
    const int32_t captain = marks.mi_captain;
    const int32_t keeper = marks.mi_keeper;

    out << "<table width=1000>\n" << "<tr><th colspan = 2>";
    if (links != 0)
        out << "<a href='../teams/" << in.mi_battingTeam << ".html'>";
    out << htmlEscape(htmlSideName(in.mi_battingTeam));
    closeLink(out, links);
    out << "</th>\n";
    writeInningsLabel(m, slot, out);
    out << "<th width=70 align=right>Runs</th><th width=50 align=right>Balls</th><th width=50 align=right>Mins</th>"
           "<th width=50 align=right>4s</th><th width=50 align=right>6s</th><th width=50 align=right>SR</th></tr>\n";

    bool someDidNotBat = false;
    // Batting-order entries outside 0 to 10 are skipped. Did-not-bat lines are left out of the
    // table and gathered after the total.
    for (int p = 0; p < 11; ++p) {
        const int32_t lineNo = in.mi_battingOrder[p];
        if (lineNo < 0 || lineNo > 10)
            continue;
        const CBattingRecord& line = in.mc_batting[lineNo];
        if (line.mi_dismissal == kHowOutDidNotBat) {
            someDidNotBat = true;
            continue;
        }
        const int32_t player = checkPlayerIndex(line.mi_player);
        // An empty player table writes no row, since playerAt would then index an empty vector.
        if (db_players.empty())
            continue;
        const CPlayer& pl = playerAt(player);
        out << "<tr><td width=220>";
        const bool playerLinked = openPlayerLink(out, links, player);
        // The mark compares the order position p, not the line number, against the battingMarks
        // positions.
        out << htmlEscape(pl.getShortFullName()) << markOf(p, captain, keeper);
        closePlayerLink(out, playerLinked);
        out << "</td>";
        writeDismissal(line, in, out, links);
        // Minutes are whole minutes truncated from seconds. The 4s and 6s columns read
        // mi_strokes[3] and mi_strokes[5].
        out << "<td align=right>" << line.getRuns() << "</td>" << "<td align=right>" << line.getBallsFaced()
            << "</td>" << "<td align=right>" << line.mi_seconds / 60 << "</td>" << "<td align=right>"
            << line.mi_strokes[3] << "</td>" << "<td align=right>" << line.mi_strokes[5] << "</td>"
            << "<td align=right>" << fmt("%2.1f", strikeRateFromCounts(&line)) << "</td>" << "</tr>\n";
    }

    out << "<tr><td>Extras</td><td colspan=2>\n";
    // Per the prefixes, the four extras are byes, leg byes, wides and no balls. The bracketed
    // breakdown appears only for a positive sum and skips zeros. For example, {4, 0, 2, 1} gives
    // "(b 4 w 2 nb 1)" and a total of 7.
    const int32_t* x = in.mi_extras;
    if (x[0] + x[1] + x[2] + x[3] > 0) {
        static const char* const kPrefix[4] = {"b ", "lb ", "w ", "nb "};
        out << "(";
        bool written = false;
        for (int k = 0; k < 4; ++k) {
            if (x[k] == 0)
                continue;
            out << (written ? " " : "") << kPrefix[k] << x[k];
            written = true;
        }
        out << ")";
    }
    out << "</td>" << "<td align = right>" << x[0] + x[1] + x[2] + x[3]
        << "</td><td></td><td></td><td></td><td></td><td></td></tr>\n";

    const int32_t wickets = in.countWicketsFallen();
    out << "<tr><td>Total</td><td colspan=2>\n";
    // One wicket reads "for 1 wicket" and ten read "all out"; any other count, zero included,
    // reads "for N wickets".
    if (wickets == 1)
        out << "(for 1 wicket";
    else if (wickets == 10)
        out << "(all out";
    else
        out << "(for " << wickets << " wickets";
    if (in.mi_closure == kInningsDeclared)
        out << " declared";
    out << "; " << oversText(in.mi_legalBalls) << " overs)</td>";
    // Runs per six legal balls; for example, 250 off 300 balls gives 5.00. An innings with no
    // legal balls shows 0.00, which avoids dividing by zero.
    const double rate = in.mi_legalBalls > 0 ? static_cast<double>(in.getTotal()) / in.mi_legalBalls * 6.0 : 0.0;
    out << "<td align = right>" << in.getTotal() << "</td><td colspan=5>&nbsp&nbsp&nbsp(" << fmt("%2.2f", rate)
        << " runs per over)" << "</td></tr>\n" << "</table>" << "<br>\n";

    if (someDidNotBat) {
        // A closure code of 400 heads the list "To bat"; any other closure heads it "Did not bat".
        out << "<table><tr><th width=1000>"
            << (in.mi_closure == 400 ? "To bat</th></tr><tr><td width=1000>\n"
                                     : "Did not bat</th></tr><tr><td width=1000>\n");
        bool first = true;
        for (int p = 0; p < 11; ++p) {
            const int32_t lineNo = in.mi_battingOrder[p];
            if (lineNo < 0 || lineNo > 10 || in.mc_batting[lineNo].mi_dismissal != kHowOutDidNotBat)
                continue;
            const int32_t player = checkPlayerIndex(in.mc_batting[lineNo].mi_player);
            if (db_players.empty())
                continue;
            if (!first)
                out << ", ";
            first = false;
            const bool playerLinked = openPlayerLink(out, links, player);
            out << htmlEscape(playerAt(player).getFullName()) << markOf(p, captain, keeper);
            closePlayerLink(out, playerLinked);
        }
        out << "</td></tr></table>\n<br>";
    }

    out << "<table><tr><th width=1000>Fall of wickets</th></tr><tr><td width=1000>\n";
    // Reads at most 11 partnership entries, joined by ", ". An unknown dismissed index is logged
    // and leaves the name blank, but the score and over are still written.
    for (int32_t w = 0; w < wickets && w < 11; ++w) {
        const CPartnership& fall = in.mc_partnerships[w];
        if (w > 0)
            out << " ";
        out << w + 1 << "-" << fall.mi_totalAtFall << " (";
        if (knownPlayer(fall.mi_dismissed)) {
            const bool playerLinked = openPlayerLink(out, links, fall.mi_dismissed);
            out << htmlEscape(playerAt(fall.mi_dismissed).ms_surname);
            closePlayerLink(out, playerLinked);
        }
        out << ", " << fall.mi_overs << "." << fall.mi_balls << " ov)";
        if (w + 1 < wickets)
            out << ",";
    }
    out << "</td></tr></table>\n<br>";

    out << "<table width=1000>\n"
        << "<tr><th width=230>" << htmlEscape(htmlSideName(in.mi_fieldingTeam)) << " Bowling</th>\n"
        << "<th width = 80 align=right>Overs</th><th width = 80 align=right>Maidens</th><th width = 80 "
           "align=right>Runs</th><th width = 80 align=right>Wickets</th><th width=80 align=right>Economy</th><th "
           "width = 80 align=right>Wides</th><th width = 80 align=right>No balls</th></tr>";
    // Lists bowlers in the order used, skipping lines outside 0 to 10 and unknown players. Economy
    // is runs per six balls, and a bowler with no balls shows "-".
    for (int k = 0; k < 11; ++k) {
        const int32_t lineNo = in.mi_bowlersUsed[k];
        if (lineNo < 0 || lineNo > 10)
            continue;
        const CBowlingRecord& b = in.mc_bowling[lineNo];
        if (!knownPlayer(b.mi_player))
            continue;
        out << "<tr>\n" << "<td>";
        const bool playerLinked = openPlayerLink(out, links, b.mi_player);
        out << htmlEscape(initialsAndSurname(playerAt(b.mi_player)).c_str());
        closePlayerLink(out, playerLinked);
        out << "</td>" << "<td align=right>" << oversText(b.mi_balls) << "</td>" << "<td align=right>"
            << b.mi_maidens << "</td>" << "<td align=right>" << b.mi_runs << "</td>" << "<td align=right>"
            << b.mi_wickets << "</td>";
        if (b.mi_balls > 0)
            out << "<td align=right>" << fmt("%2.1f", static_cast<double>(b.mi_runs) / b.mi_balls * 6.0) << "</td>";
        else
            out << "<td align=right>-</td>";
        out << "<td align=right>" << b.mi_wides << "</td>" << "<td align=right>" << b.mi_noBalls << "</td>"
            << "</tr>\n";
    }
    out << "</table><br>\n";
}

// Zero-pads hour and minute to two digits; for example, 9 and 5 give "09:05".
std::string clockText(int32_t hour, int32_t minute)
{
    std::string s;
    if (hour <= 9)
        s += "0";
    s += std::to_string(hour) + ":";
    if (minute <= 9)
        s += "0";
    return s + std::to_string(minute);
}

}  // namespace

// Runs per 100 balls faced; for example, 45 off 60 gives 75.0. A null line, zero balls or zero
// runs gives 0.
float strikeRateFromCounts(const CBattingRecord* line)
{
    if (line == nullptr)
        return 0.0f;
    const int32_t runs = line->getRuns();
    const int32_t balls = line->getBallsFaced();
    if (balls == 0 || runs == 0)
        return 0.0f;
    return static_cast<float>(runs) * 100.0f / static_cast<float>(balls);
}

// Month numbers 1 to 12 map to names; a null date or any other month gives "-".
const char* monthName(const CDate* date)
{
    static const char* const kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
    if (date == nullptr || date->mi_month < 1 || date->mi_month > 12)
        return "-";
    return kMonths[date->mi_month - 1];
}

// Writes one table per side. Captain and keeper default to the side's own slots for the first
// innings; if this side batted first, they are read through that innings' batting order. OB1 and
// OB2 mark the opening bowlers, inside the player anchor for the first side and after it for the
// second.
void writeHtmlPlayerInfo(std::ostream& out, const CMatch& m, int links)
{
    for (int s = 0; s < 2; ++s) {
        const CMatchSide& side = s == 0 ? m.mc_side1 : m.mc_side2;
        const int32_t sideId = s == 0 ? m.mi_team1 : m.mi_team2;
        out << "<table>" << "<thead><caption>" << htmlEscape(m.getSideName(sideId))
            << " - Player Information</caption></thead>\n"
            << "<tr><th width=150>Player</th><th width=80>BatHnd</th><th>AvBatSk</th><th>Fit</th><th>Bowl "
               "Type</th><th>BowlSk</th></tr>";
        // The captain and the keeper of the first innings by team-sheet
        // slot: the batting side's marks are batting positions, read
        // through the innings' batting order.
        int32_t captain = side.getInningsSlotA(0);
        int32_t keeper = side.getInningsSlotB(0);
        const CInnings& first = m.mc_innings[0];
        if (first.mi_battingTeam == sideId) {
            const CBattingMarks marks = battingMarks(m, 0);
            captain = first.mi_battingOrder[marks.mi_captain];
            keeper = first.mi_battingOrder[marks.mi_keeper];
        }
        for (int i = 0; i < 11; ++i) {
            if (db_players.empty())
                break;
            const int32_t player = checkPlayerNumber(side.mc_players[i].mi_player);
            const CPlayer& p = playerAt(player);
            out << "<tr>" << "<td>";
            const bool playerLinked = openPlayerLink(out, links, player);
            out << htmlEscape(p.getFullName());
            if (i == captain)
                out << " *";
            if (i == keeper)
                out << "+";
            const auto openers = [&] {
                if (i == side.mi_openingBowler1)
                    out << " OB1";
                if (i == side.mi_openingBowler2)
                    out << " OB2";
            };
            if (s == 0) {
                openers();
                closePlayerLink(out, playerLinked);
            } else {
                closePlayerLink(out, playerLinked);
                openers();
            }
            out << "</td>";
            // A batting hand of 0 shows RHB and 1 shows LHB; any other value shows a blank.
            out << "<td>" << (p.mi_battingHand == 0 ? "RHB" : p.mi_battingHand == 1 ? "LHB" : " ") << "</td>";
            // The average batting skill is the six skills summed and divided by 6 in integer
            // division; for example, a sum of 400 shows 66.
            const int32_t sum = p.mi_frontFoot + p.mi_backFoot + p.mi_offside + p.mi_onside + p.mi_vsPace + p.mi_vsSpin;
            out << "<td align=right>" << sum / 6 << "</td>" << "<td align=right>"
                << static_cast<int32_t>(side.mc_players[i].mf_stamina) << "</td>" << "<td align=right>"
                << htmlEscape(p.getBowlingTypeCode()) << "</td>" << "<td align=right>" << p.mi_bowlSkill << "</td>"
                << "</tr>\n";
        }
        out << "</table>\n";
    }
    out << "<br>";
}

// Prints the pitch values, then an over-by-over table. It has one column per slot up to the
// highest started slot, and one row per over of the longest innings. Cells hold cumulative runs
// and wickets with that over's runs; for example, overs of 4 and 7 runs give "4/0 (4)" then "11/0
// (7)". Missing overs and unstarted slots show "-".
void writeHtmlPitchInfo(const CMatch& m, std::ostream& out)
{
    out << "<p>Pitch type: " << m.mc_conditions.mf_pace << "</p>" << "<p>Initial bounce value: "
        << m.mc_conditions.mf_startBounce << "</p>" << "<p>Initial grip/turn value: " << m.mc_conditions.mf_startTurn
        << "</p>";
    out << "<table>" << "<thead><caption>Over By Over</caption></thead>\n" << "<tbody>"
        << "<tr><th width=50 align=center>Over</th>";
    int highest = -1;
    size_t rows = 0;
    for (int s = 0; s < 4; ++s)
        if (m.mc_innings[s].mb_started != 0) {
            highest = s;
            rows = std::max(rows, m.mc_innings[s].mvo_overRecords.size());
        }
    // Every column written has a heading; a slot not started inside the
    // range (the follow-on order) gets an empty one.
    for (int s = 0; s <= highest; ++s) {
        out << "<th width=120 align=center>";
        if (m.mc_innings[s].mb_started != 0)
            out << htmlEscape(m.getSideShortName(m.mc_innings[s].mi_battingTeam));
        out << "</th>";
    }
    out << "</tr>";
    int32_t runs[4] = {};
    int32_t wickets[4] = {};
    for (size_t d = 0; d < rows; ++d) {
        out << "<tr>" << "<td align=center>" << d + 1 << "</td>";
        for (int s = 0; s <= highest; ++s) {
            out << "<td align=center>";
            const auto& overs = m.mc_innings[s].mvo_overRecords;
            if (m.mc_innings[s].mb_started != 0 && d < overs.size()) {
                runs[s] += overs[d].mi_runs;
                wickets[s] += overs[d].mi_wickets;
                out << runs[s] << "/" << wickets[s] << " (" << overs[d].mi_runs << ")";
            } else {
                out << "-";
            }
            out << "</td>";
        }
        out << "</tr>\n";
    }
    out << "</tbody>" << "</table>" << "<br>";
}

// Lists each stoppage with its innings numbered from 1. Kind 0 shows Rain and any other kind shows
// Bad Light. The Off time comes from mi_hour and mi_minute, and the On time from mi_spare1 and
// mi_spare2, shown as "-" when either is negative.
void writeHtmlSuspensions(const CMatch& m, std::ostream& out)
{
    out << "<table>" << "<thead><caption>Suspensions In Play</caption></thead>\n" << "<tbody>"
        << "<tr><th width=50 align=center>Inn</th><th width=150>Type</th><th width=150>Off</th><th "
           "width=150>On</th></tr>";
    for (const CStoppage& s : m.mvo_stoppages) {
        out << "<tr>" << "<td>" << s.mi_innings + 1 << "</td>" << (s.mi_kind == 0 ? "<td>Rain</td>" : "<td>Bad Light</td>")
            << "<td>" << clockText(s.mi_hour, s.mi_minute) << "</td>" << "<td>"
            << (s.mi_spare1 < 0 || s.mi_spare2 < 0 ? std::string("-") : clockText(s.mi_spare1, s.mi_spare2))
            << "</td>" << "</tr>\n";
    }
    out << "</tbody>" << "</table>" << "<br>";
}

// Writes nothing for matches that are not multi-day, and skips sessions with no balls. The session
// within its day is mi_sessionNumber - 3*mi_day + 3; for example, day 2 with number 5 gives 2.
void writeHtmlSessionStats(const CMatch& m, std::ostream& out)
{
    if (!isMultiDayType(m.mi_type))
        return;
    out << "<table>" << "<thead><caption>Session Statistics</caption></thead>\n" << "<tbody>"
        << "<tr><th width=50 align=center>Day</th><th width=120 align=center>Session</th><th  align=right "
           "width=120>Overs</th><th  align=right width=120>Runs</th><th  align=right width=120>Wks</th><th "
           "align=right width=120>Run Rate</th></tr>";
    for (const CSessionRecord& s : m.mc_sessions) {
        if (s.mi_balls <= 0)
            continue;
        out << "<tr>" << "<td align=center>" << s.mi_day << "</td>" << "<td align=center>"
            << s.mi_sessionNumber - 3 * s.mi_day + 3 << "</td>" << "<td align=right>" << oversText(s.mi_balls)
            << "</td>" << "<td align=right>" << s.mi_runs << "</td>" << "<td align=right>" << s.mi_wickets << "</td>"
            << "<td align=right>" << fmt("%2.1f", static_cast<double>(s.mi_runs) / s.mi_balls * 6.0) << "</td>"
            << "</tr>";
    }
    out << "</tbody>" << "</table>" << "<br>";
}

// Writes each event in its own row. Kind 3001 first closes the row and starts a new bold one after
// a line break; kind 3002 is bolded inside the list. Both close the bold after the item.
void writeHtmlStatNotes(const CMatch& m, std::ostream& out)
{
    out << "<table><tr><th width = 1000>Statistical Notes</th></tr>";
    for (const CMatchEvent& e : m.mvo_events) {
        out << "<tr><td>";
        if (e.mi_kind == 3001)
            out << "</td></tr><tr><td><br><b>\n";
        out << "<ul>";
        if (e.mi_kind == 3002)
            out << "<b>";
        out << " " << "<li>" << htmlEscape(e.getText()) << "</li> ";
        if (e.mi_kind == 3002 || e.mi_kind == 3001)
            out << "</b>";
        out << "</td></tr>\n" << "</ul>";
    }
    out << "<tr><td>&nbsp;</td></tr>" << "</table>\n";
}

// Writes the sections in page order. Innings cards go in slot order for started slots only, and
// the title adds the start year unless in custom series mode.
void writeScorecardHtml(const CMatch& m, std::ostream& out, int links)
{
    std::string title = std::string("Match - ") + m.getSideName(m.mi_team1) + " vs " + m.getSideName(m.mi_team2);
    if (!customSeriesMode())
        title += " in " + std::to_string(m.mc_startDate.mi_year);
    writePageHead(out, title.c_str(), false, "<body><center>\n");
    writeHeader(m, out, links);
    for (int s = 0; s < 4; ++s)
        if (m.mc_innings[s].mb_started != 0)
            writeInningsCard(m, s, out, links);
    writeHtmlPlayerInfo(out, m, links);
    writeHtmlPitchInfo(m, out);
    writeHtmlSuspensions(m, out);
    writeHtmlSessionStats(m, out);
    writeHtmlStatNotes(m, out);
    writeHtmlFooter(out);
    out << "</center></body></html>\n";
}

// Returns false for a null match or a page that fails to open; otherwise the result is whatever
// page.finish reports after the whole scorecard is written.
bool writeScorecardHtml(const CMatch* match, const std::string& path, int links)
{
    if (match == nullptr)
        return false;
    HtmlPage page;
    if (!page.open(path))
        return false;
    writeScorecardHtml(*match, page.out(), links);
    return page.finish();
}
