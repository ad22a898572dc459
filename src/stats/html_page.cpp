/*
 * Writes the shared pieces of the almanac's HTML pages: a page file that is only put in place once
 * fully written, text escaping, the page head with its style sheet, the footer, page file names,
 * name lookups and the team, player and match list tables. An HtmlPage is used as open, then
 * writing to its stream, then finish or discard; the target path is touched only by the rename in
 * finish. The tables take a links flag: 1 links teams, matches, competitions and players,
 * kLinksWithoutPlayers links all of these but players, and any other value links nothing. Player
 * links also need playerPageExists, which reads the shared per-player flags from
 * almanacPlayerPages. The query helpers fill a copy of a query with the kind, the limit and the
 * single result vector to be filled.
 */
#include "stats/html_page.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "world/cricket.h"
#include "data/tables.h"
#include "match/match.h"
#include "platform/log.h"
#include "stats/averages.h"
#include "stats/records_basin.h"

// A stream still open here means neither finish nor discard ran, so the half-written temporary is
// deleted and any file already at the target path stays as it was.
HtmlPage::~HtmlPage()
{
    if (m_out.is_open())
        discard();
}

// Opening again first throws away a page still being written. All writing goes to the path plus
// ".tmp", opened truncated, so a leftover temporary from an earlier run is overwritten and the
// existing page stays readable until finish. On failure the message is logged and false returned.
bool HtmlPage::open(const std::string& path)
{
    if (m_out.is_open())
        discard();
    m_path = path;
    m_temporary = path + ".tmp";
    m_out.open(m_temporary, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!m_out.is_open()) {
        logMessage("HTML page %s could not be created", path.c_str());
        std::remove(m_temporary.c_str());
        return false;
    }
    return true;
}

// Closes the stream and deletes the temporary; the page at the target path is left unchanged.
void HtmlPage::discard()
{
    m_out.close();
    std::remove(m_temporary.c_str());
}

// Returns false without an open page. The stream state is checked after the flush and again after
// the close, because closing writes out what is still buffered. Only then is the temporary renamed
// onto the target path. On any failure the temporary is deleted, the message logged and false
// returned, and the stream is closed in every case that reaches the flush.
bool HtmlPage::finish()
{
    if (!m_out.is_open())
        return false;
    m_out.flush();
    const bool good = !m_out.fail();
    m_out.close();
    if (!good || m_out.fail() || std::rename(m_temporary.c_str(), m_path.c_str()) != 0) {
        std::remove(m_temporary.c_str());
        logMessage("HTML page %s could not be written", m_path.c_str());
        return false;
    }
    return true;
}

// A null text gives an empty string. Only the five characters below are replaced and every other
// byte is copied unchanged, so a<b & "c" becomes a&lt;b &amp; &quot;c&quot;.
std::string htmlEscape(const char* text)
{
    std::string s;
    if (text == nullptr)
        return s;
    for (const char* p = text; *p != '\0'; ++p) {
        switch (*p) {
        case '&': s += "&amp;"; break;
        case '<': s += "&lt;"; break;
        case '>': s += "&gt;"; break;
        case '\'': s += "&#39;"; break;
        case '"': s += "&quot;"; break;
        default: s += *p; break;
        }
    }
    return s;
}

// Local time to the minute as twelve digits: year, month, day, hour and minute with no separators.
// This keeps the stamps of pages written in the same minute equal. localtime_r is the POSIX call.
std::string pageTimeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d%H%M", &local);
    return buffer;
}

// The stamp goes through sanitiseFileName as well, so the same text can be used for every page of
// one run. For example competition 7 gives folder/comp7_ followed by the cleaned stamp and .html.
std::string competitionPagePath(const std::string& folder, int32_t competition, const std::string& stamp)
{
    return folder + "/comp" + std::to_string(competition) + "_" + sanitiseFileName(stamp.c_str()) + ".html";
}

std::string playerPagePath(const std::string& folder, const char* surname, const std::string& stamp)
{
    return folder + "/" + sanitiseFileName(surname) + "_profile_" + sanitiseFileName(stamp.c_str()) + ".html";
}

// The side number and the cleaned short name are joined with no separator between them, as in
// country_3 followed by the name.
std::string countryPagePath(const std::string& folder, int32_t side, const char* shortName, const std::string& stamp)
{
    return folder + "/country_" + std::to_string(side) + sanitiseFileName(shortName) + "_" +
           sanitiseFileName(stamp.c_str()) + ".html";
}

std::string clubPagePath(const std::string& folder, int32_t club, const char* shortName, const std::string& stamp)
{
    return folder + "/team" + std::to_string(club) + "_" + sanitiseFileName(shortName) + "_" +
           sanitiseFileName(stamp.c_str()) + ".html";
}

// An empty seasons table gives "", so pages can be written before the tables are loaded; otherwise
// the name is read at the index returned by getSeasonIndex.
const char* seasonDisplayName(int32_t seasonId)
{
    if (db_seasons.empty())
        return "";
    return db_seasons[static_cast<size_t>(getSeasonIndex(seasonId))].ms_name;
}

const char* htmlCountryName(int32_t side)
{
    if (db_countries.empty())
        return "";
    return db_countries[static_cast<size_t>(getCountryIndex(side))].ms_name;
}

// Ids of 1000 and above are looked up as clubs in db_teams; lower ids are treated as countries.
const char* htmlSideName(int32_t side)
{
    if (side >= 1000) {
        if (db_teams.empty())
            return "";
        return db_teams[static_cast<size_t>(getTeamIndex(side))].ms_name;
    }
    return htmlCountryName(side);
}

// With noBreak set, the style block follows the title on the same line. The body text is written
// verbatim after the head, so the caller supplies the opening body tag and any attributes it
// needs.
void writePageHead(std::ostream& out, const char* title, bool noBreak, const char* body)
{
    out << "<html><head><meta http-equiv='Content-Type' content='text/html; charset=ISO-8859-1'>\n"
        << "<title>" << htmlEscape(title) << "</title>";
    if (!noBreak)
        out << "\n";
    writeCssBlock(out);
    out << "</head>\n" << body;
}

void writeHtmlHead(std::ostream& out, const char* title)
{
    writePageHead(out, title, false, "<body>\n");
}

// Each rule is written as its opening text, then its lines indented by a tab, then a closing
// brace. The table is static, so it is built once. Only the rule whose opening text equals "thead
// th:hover {" gets a blank line before its brace; the match is on the text itself, so renaming
// that rule drops the blank line.
void writeCssBlock(std::ostream& out)
{
    struct Rule {
        const char* open;
        std::vector<const char*> lines;
    };
    static const Rule rules[] = {
        {"p\n{", {"font-family: Arial, sans-serif;", "font-size:15px;"}},
        {"h2\n{", {"font-family: Arial, sans-serif;", "font-size:22px;"}},
        {"h3\n{", {"font-family: Arial, sans-serif;", "font-size:20px;"}},
        {"table {",
         {"font: 100% Verdana, Arial, Helvetica, sans-serif;", "color: #000;", "text-align: left;",
          "border: 1px solid #666666;"}},
        {"table a {", {"text-decoration: underline;"}},
        {"table a:visited {", {"text-decoration: none;"}},
        {"tr.odd {", {"background-color: #ebf3ff;"}},
        {"tr a {", {"color: #000000;"}},
        {"tr:hover a {", {"color: #ffffff;"}},
        {"tr:hover, tr.odd:hover {", {"background-color: #3d80df;", "color: #ffffff;"}},
        {"caption {",
         {"height: 45px;", "line-height: 44px;", "color: #60634E;", "font-weight: bold;", "text-align: center;",
          "width: 100%;", "margin: 0;", "padding: 0;", "margin-left: -1px;"}},
        {"thead th {",
         {"font-size: 105%;", "font-weight: bold;", "color: #000;", "background: gray;", "height: 33px;"}},
        {"thead th:hover {", {}},
        {"tr {", {"vertical-align: top;"}},
        {"tr,th,td {", {}},
        {"td {", {"border-left: 1px solid #dadada;"}},
        {".pos {", {"align: left;", "background: #EEEEEE;"}},
        {"tfoot td, tfoot th{", {"color: #000;", "border: 0px;"}},
    };
    out << "<style type='text/css'>\n";
    for (const Rule& rule : rules) {
        out << rule.open << "\n";
        for (const char* line : rule.lines)
            out << "\t" << line << "\n";
        if (std::strcmp(rule.open, "thead th:hover {") == 0)
            out << "\n";
        out << "}\n";
    }
    out << "</style>\n";
}

// The optional break separates the footer from a table that ends just above it.
void writeHtmlFooter(std::ostream& out, bool leadingBreak)
{
    if (leadingBreak)
        out << "<br>\n";
    out << "<center><table><tr><th width = 1000>Generated by Kestrove - A free cricket coaching game</th></tr>"
        << "<tr><td>Kestrove pages are written by the game itself for reading in any browser.</td></tr>"
        << "<tr><td>All data is fictional and generated by a computer simulation.</td>"
        << "</tr></table>\n";
}

// Negative ids never match. Current matches are searched before archived ones, the first with an
// equal id wins and null entries are skipped. Null is returned when neither list holds the id.
const CMatch* findMatchExactly(int32_t matchId)
{
    if (matchId < 0)
        return nullptr;
    for (const CMatch* m : db_matches)
        if (m != nullptr && m->mi_id == matchId)
            return m;
    for (const CMatch* m : db_archivedMatches)
        if (m != nullptr && m->mi_id == matchId)
            return m;
    return nullptr;
}

// One byte per player id, shared by every caller; a nonzero byte marks a player whose page is
// written.
std::vector<uint8_t>& almanacPlayerPages()
{
    static std::vector<uint8_t> pages;
    return pages;
}

// An empty list means no record is kept, and then every player counts as having a page. Otherwise
// only ids inside the list whose byte is nonzero do, so negative or too large ids never get a
// link.
bool playerPageExists(int32_t player)
{
    const std::vector<uint8_t>& pages = almanacPlayerPages();
    if (pages.empty())
        return true;
    return player >= 0 && static_cast<size_t>(player) < pages.size() && pages[static_cast<size_t>(player)] != 0;
}

namespace {

// A negative value or kNoFigure prints as "-". Otherwise the value is written with two decimals
// into the caller's buffer and that buffer is returned, so the text is valid only while the buffer
// is and until the next call overwrites it.
const char* bowlingNumber(float value, char* buffer, size_t size)
{
    if (value < 0.0f || value == kNoFigure)
        return "-";
    std::snprintf(buffer, size, "%2.2f", static_cast<double>(value));
    return buffer;
}

} // namespace

// At most the first ten rows are shown. A row whose match is not found in either match list gets a
// dash in all four cells. Fewer than ten wickets adds them to the total, so 250 for 7 shows 250/7
// while 250 all out shows just 250. Side names come from the row's own match.
void writeTeamStatsTable(std::ostream& out, const std::vector<CTeamTotalRow>& rows, int links, const char* caption)
{
    const bool linked = links == 1 || links == kLinksWithoutPlayers;
    out << "<table width=1000><thead><caption>" << htmlEscape(caption) << "</caption></thead>";
    out << "<tr><th width=220>Team</th><th width=90 align = right>Total</th><th align = right>Match</th>"
           "<th align = right>Date</th></tr>\n";
    const size_t count = rows.size() < 10 ? rows.size() : 10;
    for (size_t i = 0; i < count; ++i) {
        const CTeamTotalRow& row = rows[i];
        const CMatch* match = findMatchExactly(row.mi_matchId);
        out << "<tr><td>";
        if (match == nullptr) {
            out << "-</td><td align = right>-</td><td align = right>-</td><td align = right>-</td></tr>";
            continue;
        }
        if (linked)
            out << "<a href='../teams/" << row.mi_team << ".html'>";
        out << htmlEscape(match->getSideName(row.mi_team));
        if (linked)
            out << "</a>";
        out << "</td><td align = right>" << row.mi_total;
        if (row.mi_wickets < 10)
            out << "/" << row.mi_wickets;
        out << "</td><td align = right>";
        if (linked)
            out << "<a href='../matches/" << row.mi_matchId << ".html'>";
        out << htmlEscape(match->getSideName(match->mi_team1)) << " v " << htmlEscape(match->getSideName(match->mi_team2));
        if (linked)
            out << "</a>";
        out << "</td><td align = right>" << match->mc_startDate.toText() << "</td></tr>";
    }
    out << "</table>\n";
}

// Kind 1 is batting, 2 bowling, 3 single innings and 4 single bowling figures. The row count is
// the smaller of limit and the row count, with a negative limit counting as 0. With no rows to
// show, or a kind outside 1..4, only an empty captioned table is written. An extended value of 1
// widens the table to 1300, and any value of 1 or more adds the extra columns.
void writePlayerStatsTable(const std::vector<CPlayerStatsRow>& rows, std::ostream& out, int links, const char* caption,
                           int kind, int limit, bool teamSuffix, int extended)
{
    const bool linkPlayers = links == 1;
    const bool linked = links == 1 || links == kLinksWithoutPlayers;
    out << "<table width=" << (extended == 1 ? 1300 : 1000) << "><thead><caption><b>" << htmlEscape(caption)
        << "</b></caption></thead>";
    size_t count = limit < 0 ? 0 : static_cast<size_t>(limit);
    if (rows.size() < count)
        count = rows.size();
    if (count < 1 || kind < 1 || kind > 4) {
        out << "</table>\n";
        return;
    }
    const bool wide = extended >= 1;
    switch (kind) {
    case 1:
        out << "<tr><th width=220>Player</th><th width=90 align = right>Matches</th><th align = right>Innings</th>"
               "<th align = right>NOs</th><th align = right>Runs</th><th align = right>Average</th>"
               "<th align=right>SR</th><th align = right>High Sc</th><th align = right>100</th>"
               "<th align = right>50</th><th align = right>0</th><th align = right>4s</th><th align = right>6s</th>";
        if (wide)
            for (int a = 1; a <= 6; ++a)
                out << "<th align=right bgcolor=#CCFFFF>Ar" << a << "</th>";
        out << "</tr>\n";
        break;
    case 2:
        out << "<tr><th width=220>Player</th><th width=90 align=right>Matches</th><th align = right>Overs</th>"
               "<th align = right>Maidens</th><th align = right>Runs</th><th align = right>Wickets</th>"
               "<th align = right>Average</th><th align = right>Best</th><th align = right>Eco</th>"
               "<th align = right>SR</th><th align = right>5w</th><th align = right>10w</th>";
        if (wide)
            out << "<th align=right bgcolor=#CCFFFF>Bwd</th><th align=right bgcolor=#CCFFFF>LBW</th>"
                   "<th align=right bgcolor=#CCFFFF>CT</th><th align=right bgcolor=#CCFFFF>Oth</th>"
                   "<th align=right bgcolor=#CCCCCC>Bwd</th><th align=right  bgcolor=#CCCCCC>LBW</th>"
                   "<th align=right  bgcolor=#CCCCCC>CT</th><th  bgcolor=#CCCCCC>Oth</th>\n";
        out << "</tr>\n";
        break;
    default:
        out << "<tr><th width=220>Player</th><th width=90 align = right>Score</th>"
               "<th align = right width=350>Match</th><th align = right width=150>Date</th>"
               "<th align = right>Ground</th></tr>\n";
        break;
    }
    char buffer[32];
    // Player links need links equal to 1 and a written player page. Match links in kinds 3 and 4
    // also follow kLinksWithoutPlayers.
    for (size_t i = 0; i < count; ++i) {
        const CPlayerStatsRow& row = rows[i];
        out << "<tr><td>";
        const bool linkPlayer = linkPlayers && playerPageExists(row.mi_player);
        if (linkPlayer)
            out << "<a href='../players/" << row.mi_player << ".html'>";
        out << htmlEscape(row.playerName());
        if (linkPlayer)
            out << "</a>";
        if (teamSuffix)
            out << " (" << htmlEscape(row.teamShortName()) << ")";
        if (kind == 1) {
            out << "</td><td align = right>" << row.mi_matches << "</td><td align = right>" << row.mi_innings
                << "</td><td align = right>" << row.mi_notOuts << "</td><td align = right>" << row.mi_runs
                << "</td><td align = right>";
            // The average shows a dash with no runs, without a completed innings or when the
            // average comes back negative.
            const float average = statsRowBattingAverage(row);
            if (row.mi_runs == 0 || row.mi_innings - row.mi_notOuts < 1 || average < 0.0f)
                out << "-";
            else {
                std::snprintf(buffer, sizeof buffer, "%2.2f", static_cast<double>(average));
                out << buffer;
            }
            out << "</td><td align = right>";
            // Strike rate is runs per 100 balls, so 45 runs off 60 balls gives 75.00; with no
            // balls it prints 0.00 rather than dividing by zero.
            if (row.mi_balls == 0)
                out << "0.00";
            else {
                const float rate = static_cast<float>(row.mi_runs) / static_cast<float>(row.mi_balls) * 100.0f;
                if (rate < 0.0f)
                    out << "-";
                else {
                    std::snprintf(buffer, sizeof buffer, "%2.2f", static_cast<double>(rate));
                    out << buffer;
                }
            }
            out << "</td><td align = right>" << row.mi_highScore << (row.mb_highScoreNotOut == 1 ? "*" : "")
                << "</td><td align = right>" << row.mi_hundreds << "</td><td align = right>" << row.mi_fifties
                << "</td><td align=right>" << row.mi_ducks << "</td><td align=right>" << row.mi_fours
                << "</td><td align=right>" << row.mi_sixes << "</td>";
            // Each area's runs are shown as a share of the summed area runs. For example areas of
            // 30 and 10 with the rest at zero give 75.0% and 25.0%, and an all-zero row shows 0.0%
            // in every area cell.
            if (wide) {
                int32_t sum = 0;
                for (int32_t v : row.mi_areaRuns)
                    sum += v;
                for (int32_t v : row.mi_areaRuns) {
                    float share = 0.0f;
                    if (v > 0 && sum > 0)
                        share = 100.0f / static_cast<float>(sum) * static_cast<float>(v);
                    std::snprintf(buffer, sizeof buffer, "%2.1f", static_cast<double>(share));
                    out << "<td align=right bgcolor=#CCFFFF>" << buffer << "%</td>";
                }
            }
        } else if (kind == 2) {
            // Overs come from balls as whole overs and leftover balls, so 45 balls shows 7.3.
            out << "</td><td align = right>" << row.mi_matches << "</td><td align = right>" << row.mi_balls / 6 << "."
                << row.mi_balls % 6 << "</td><td align = right>" << row.mi_maidens << "</td><td align = right>"
                << row.mi_runsConceded << "</td><td align = right>" << row.mi_wickets << "</td><td align = right>";
            // The average is left to bowlingNumber only when both wickets and runs conceded are
            // nonzero.
            if (row.mi_wickets == 0 || row.mi_runsConceded == 0)
                out << "-";
            else
                out << bowlingNumber(statsRowBowlingAverage(row), buffer, sizeof buffer);
            out << "</td><td align = right>" << row.mi_bestWickets << "/" << row.mi_bestRuns
                << "</td><td align = right>\n";
            // Economy is runs per six balls, so 30 runs off 36 balls gives 5.00; bowling strike
            // rate is balls per wicket.
            if (row.mi_balls == 0)
                out << "-";
            else
                out << bowlingNumber(static_cast<float>(row.mi_runsConceded) / static_cast<float>(row.mi_balls) * 6.0f,
                                     buffer, sizeof buffer);
            out << "</td><td align = right>";
            if (row.mi_wickets == 0)
                out << "-";
            else
                out << bowlingNumber(static_cast<float>(row.mi_balls) / static_cast<float>(row.mi_wickets), buffer,
                                     sizeof buffer);
            out << "</td><td align = right>" << row.mi_fiveWickets << "</td><td align = right>" << row.mi_tenWickets
                << "</td>";
            // The four top counts come first and then the four tail counts, in the order of the
            // two coloured header groups.
            if (wide) {
                const int32_t top[4] = {row.bowledTop(), row.lbwTop(), row.caughtTop(), row.otherTop()};
                const int32_t tail[4] = {row.bowledTail(), row.lbwTail(), row.caughtTail(), row.otherTail()};
                for (int32_t v : top)
                    out << "<td align=right bgcolor=#CCFFFF>" << v << "</td>";
                for (int32_t v : tail)
                    out << "<td align=right bgcolor=#CCCCCC>" << v << "</td>";
            }
        } else {
            out << "</td><td align = right>";
            // In kind 3, mi_wickets set to 1 marks a not-out score with a star; kind 4 shows
            // wickets-runs, such as 5-42.
            if (kind == 3)
                out << row.mi_runs << (row.mi_wickets == 1 ? "*</td>" : "</td>");
            else
                out << row.mi_wickets << "-" << row.mi_runs << "</td>";
            out << "<td align = right>";
            if (linked)
                out << "<a href='../matches/" << row.mi_matchId << ".html'>";
            out << htmlEscape(row.matchLabel());
            if (linked)
                out << "</a>";
            out << "</td><td align = right>" << row.matchDate() << "</td><td align = right>"
                << htmlEscape(row.groundName()) << "</td>";
        }
        out << "</tr>";
    }
    out << "</table>\n";
}

// Returns 0 and writes nothing for an empty list, otherwise 1 after writing the whole table. The
// competition column is written only when showCompetition is set.
int writeMatchListTable(int links, bool showCompetition, std::ostream& out, const std::vector<CStatsRow>& rows)
{
    if (rows.empty())
        return 0;
    const bool linked = links == 1 || links == kLinksWithoutPlayers;
    out << "<table><tr><th>Date</th><th>Ground</th>";
    if (showCompetition)
        out << "<th>Competition</th>";
    out << "<th>Teams</th><th>Result</th></tr>\n";
    for (const CStatsRow& row : rows) {
        out << "<tr><td width=140>" << matchRowDateText(row) << "</td><td width=170>"
            << htmlEscape(matchRowGroundText(row)) << "</td>";
        if (showCompetition) {
            if (linked)
                out << "<td width=250><a href='../competitions/" << row.mi_competition << ".html'>"
                    << htmlEscape(matchRowKindText(row)) << "</a></td>";
            else
                out << "<td width=250>" << htmlEscape(matchRowKindText(row)) << "</td>";
        }
        out << "<td width=420>";
        // Sides without a page (negative ids of tour entries) stay unlinked.
        const auto side = [&](int32_t id, const char* name) {
            if (linked && id >= 0)
                out << "<a href='../teams/" << id << ".html'>" << htmlEscape(name) << "</a>";
            else
                out << htmlEscape(name);
        };
        side(row.mi_home, matchRowHomeName(row));
        out << " vs ";
        side(row.mi_away, matchRowAwayName(row));
        // A result is shown, and linked when links are on, only for a finished or running match
        // with a non-negative id; every other row shows " - " in the result cell.
        const bool played = row.mi_state == kRowFinished || row.mi_state == kRowInProgress;
        if (played && row.mi_matchId >= 0) {
            if (linked)
                out << "</td><td width=350><a href='../matches/" << row.mi_matchId << ".html'>"
                    << htmlEscape(matchRowResultText(row)) << "</a></td>\n";
            else
                out << "</td><td width=350>" << htmlEscape(matchRowResultText(row)) << "</td>\n";
        } else {
            out << "</td><td width=350> - </td>\n";
        }
        out << "</tr>";
    }
    out << "</table>";
    return 1;
}

// The query is taken by value, so the caller's query keeps its own kind, limit and result
// pointers. The rows are cleared first and the team result pointer is set to null, so
// queryPlayerStats is given only rows to fill.
void runPlayerQuery(CStatsQuery query, int32_t kind, int32_t limit, std::vector<CPlayerStatsRow>& rows)
{
    rows.clear();
    query.mi_kind = kind;
    query.mi_limit = limit;
    query.mp_results = &rows;
    query.mp_teamResults = nullptr;
    queryPlayerStats(query);
}

// The same as runPlayerQuery for team totals: rows are cleared, only the team result vector is
// given, and the player result pointer is set to null.
void runTeamQuery(CStatsQuery query, int32_t kind, int32_t limit, std::vector<CTeamTotalRow>& rows)
{
    rows.clear();
    query.mi_kind = kind;
    query.mi_limit = limit;
    query.mp_teamResults = &rows;
    query.mp_results = nullptr;
    queryTeamStats(query);
}
