/*
 * Writes the profile pages of a player, an international side, a club and a series, each into an
 * HtmlPage that is opened first and finished last, so that a failed page leaves no file behind.
 * Every page starts with writePageHead and is then built from stats and match queries, whose rows
 * go through the shared table writers of html_page.h. The player page first recomputes the derived
 * figures of its career blocks and calls updatePlayerCareerStats before it reads g_profileMatches
 * and g_profileSeasonHistory. On the side pages, the per-format match counts decide which averages
 * and records sections follow.
 */
#include "stats/html_profiles.h"

#include <cstdio>
#include <vector>

#include "competitions/competition.h"
#include "competitions/tour.h"
#include "data/tables.h"
#include "match/match.h"
#include "match/match_texts.h"
#include "people/country.h"
#include "people/player.h"
#include "people/team.h"
#include "stats/averages.h"
#include "stats/html_page.h"
#include "world/cricket.h"

namespace {

// Formats with two decimals, so 33.333 gives "33.33". The width 2 is only a minimum and never cuts
// larger values, but snprintf truncates anything longer than the 32-byte buffer.
std::string fixed2(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%2.2f", value);
    return buffer;
}

// A player's name as squads and tables show it.
std::string squadName(const CPlayer& p)
{
    // The full name is escaped here, so callers write it straight into the page.
    return htmlEscape(p.getFullName());
}

// Always writes the name escaped. With links it is wrapped in a relative link one folder up, so
// folder "teams" and id 12 give "../teams/12.html".
void linkedName(std::ostream& out, bool links, const char* folder, int32_t id, const char* name)
{
    if (links)
        out << "<a href='../" << folder << "/" << id << ".html'>";
    out << htmlEscape(name);
    if (links)
        out << "</a>";
}

// Recomputes the derived figures from the block's counts. Each ratio is guarded: a denominator
// below 1 stores a marker (-1 for runs per ball, kNoFigure for the others) instead of dividing.
// Economy is runs per six balls, so 45 runs off 60 balls gives 4.5. Strike rate is balls per
// wicket, so 60 balls for 3 wickets gives 20.
void refreshCareerBlock(CHistoryRecord& r)
{
    r.calcBattingAverage();
    r.mf_runsPerBall =
        r.mi_ballsFaced < 1 ? -1.0f : static_cast<float>(r.mi_runs) / static_cast<float>(r.mi_ballsFaced);
    r.mf_bowlingAverage =
        r.mi_wickets < 1 ? kNoFigure : static_cast<float>(r.mi_runsConceded) / static_cast<float>(r.mi_wickets);
    r.md_economyRate = r.mi_ballsBowled < 1 ? static_cast<double>(kNoFigure)
                                            : static_cast<double>(r.mi_runsConceded) / r.mi_ballsBowled * 6.0;
    r.mf_bowlingStrikeRate =
        r.mi_wickets < 1 ? kNoFigure : static_cast<float>(r.mi_ballsBowled) / static_cast<float>(r.mi_wickets);
}

// The label must already hold the row opening, the format cell and the opening of the matches
// cell, because the first value written is the match count. A negative average prints as "-", and
// the high score gets a star when the not-out flag is 1.
void battingRow(std::ostream& out, const char* label, const CHistoryRecord& r)
{
    out << label << r.mi_matches << "</td><td align = right>" << r.mi_innings << "</td><td align = right>"
        << r.mi_notOuts << "</td><td align = right>" << r.mi_runs << "</td><td align = right>"
        << (r.mf_battingAverage >= 0.0f ? fixed2(r.mf_battingAverage) : std::string("-"))
        << "</td><td align = right>" << r.mi_highScore << (r.mb_highScoreNotOut == 1 ? "*" : "")
        << "</td><td align = right>" << r.mi_hundreds << "</td><td align = right>" << r.mi_fifties << "</td></tr>";
}

// Overs are written as whole overs, a dot and the leftover balls, so 45 balls gives "7.3".
// Average, economy and strike rate print "-" when they hold the kNoFigure marker set by
// refreshCareerBlock. fixedRates chooses two decimals over the stream's default formatting for
// economy and strike rate.
void bowlingRow(std::ostream& out, const char* label, const CHistoryRecord& r, bool fixedRates)
{
    out << label << r.mi_ballsBowled / 6 << "." << r.mi_ballsBowled % 6 << "</td><td>" << r.mi_maidens << "</td><td>"
        << r.mi_runsConceded << "</td><td>" << r.mi_wickets << "</td>";
    out << "<td align=right>" << (r.mf_bowlingAverage == kNoFigure ? std::string("-") : fixed2(r.mf_bowlingAverage))
        << "</td>";
    out << "<td align=right>" << r.mi_bestMatchWickets << "-" << r.mi_bestMatchRuns << "</td>";
    // The economy is stored as a double, so the marker is cast the same way refreshCareerBlock
    // cast it when storing; that keeps this equality test exact.
    if (r.md_economyRate == static_cast<double>(kNoFigure))
        out << "<td align=right>-</td>";
    else if (fixedRates)
        out << "<td align=right>" << fixed2(r.md_economyRate) << "</td>";
    else
        out << "<td align=right>" << r.md_economyRate << "</td>";
    if (r.mf_bowlingStrikeRate == kNoFigure)
        out << "<td align=right>-</td>";
    else if (fixedRates)
        out << "<td align=right>" << fixed2(r.mf_bowlingStrikeRate) << "</td>";
    else
        out << "<td align=right>" << r.mf_bowlingStrikeRate << "</td>";
    out << "<td align=right>" << r.mi_fiveWickets << "</td><td align=right>" << r.mi_tenWicketMatches << "</td></tr>";
}

// Eleven columns, one for each cell bowlingRow writes (the label cell and ten figures). It is
// shared by the seasonal and career bowling tables.
const char* kSeasonBowlingHeader =
    "<tr><th width=100>Format</th><th width=70 align=right>Overs</th><th width=70 align=right>Maidens</th>"
    "<th width=70 align=right>Runs</th><th width=70 align=right>Wickets</th><th width=70 align=right>Ave</th>"
    "<th width=70 align=right>Best</th><th>Eco</th><th>SR</th><th>5w</th><th>10w</th></tr>";

// Maps a season-history format code to its column text; an unknown code gives an empty cell.
const char* historyClassText(int32_t code)
{
    switch (code) {
    case 1: return "Tests";
    case 2: return "ODI";
    case 3: return "First Class";
    case 4: return "List-A";
    case 5: return "Non-FC";
    case 6: return "Non-LA";
    case 7: return "T20";
    case 8: return "T20I";
    case 9: return "Other-T20";
    default: return "";
    }
}

} // namespace

// Chooses a competition's label by id range. Below 490 it is the competition's escaped short name,
// 490 to 499 is "FRE", and 509 is "T20I". Because 509 is tested first, only the other ids from 505
// to 549 use the short name. 502 to 504 give "Tour", while 500, 501 and 550 to 599 give "". From
// 600 up, the series format gives Test, ODI or T20I. For example, 503 gives "Tour" and 520 gives
// that competition's short name.
std::string competitionLabel(int32_t c)
{
    // Returns "" for an empty competition table instead of indexing it.
    const auto shortName = [](int32_t id) -> std::string {
        if (db_competitions.empty())
            return "";
        return htmlEscape(db_competitions[static_cast<size_t>(getCompetitionIndex(id))].ms_shortName);
    };
    if (c < 490)
        return shortName(c);
    if (c <= 499)
        return "FRE";
    if (c == 509)
        return "T20I";
    if (c >= 505 && c <= 549)
        return shortName(c);
    if (c < 600)
        return (c >= 502 && c <= 504) ? "Tour" : "";
    if (db_series.empty())
        return "";
    switch (db_series[static_cast<size_t>(getSeriesIndex(c))].mi_format) {
    case 0: return "Test";
    case 1: return "ODI";
    case 2: return "T20I";
    default: return "";
    }
}

// ---- Player profile page ----

bool writePlayerProfileHtml(CPlayer& p, int withLinks, const std::string& path)
{
    // If the file cannot be created, the function returns false and nothing is written.
    HtmlPage page;
    if (!page.open(path))
        return false;
    std::ostream& out = page.out();
    // Links are written only when withLinks is exactly 1.
    const bool links = withLinks == 1;
    const std::string name = std::string(p.ms_firstName) + " " + p.ms_surname;
    writePageHead(out, (name + " - Player Profile").c_str(), true, "<body>\n<center>\n");
    // Refreshes the derived figures of blocks 0 to 5, the ones the career tables read. This
    // changes the player passed in.
    for (int b = 0; b < 6; ++b)
        refreshCareerBlock(p.mc_stats[b]);
    out << "<center><h2>" << htmlEscape(name.c_str()) << "</h2></center>\n";

    out << "<table width=600>\n<tr><td><p>Born: ";
    // A birth day of -1 prints only the month and year.
    if (p.mi_birthDay == -1)
        out << p.mi_birthMonth << "." << p.mi_birthYear << "(Aged: ";
    else
        out << p.mi_birthDay << "." << p.mi_birthMonth << "." << p.mi_birthYear << " (Aged: ";
    out << p.getAge() << ")</p>";
    // A nationality is shown, and linked to its team page, only when its id is positive.
    if (p.mi_nationality > 0) {
        out << "<p>Nationality: ";
        linkedName(out, links, "teams", p.mi_nationality, htmlCountryName(p.mi_nationality));
        out << "</p>";
    }
    if (p.mi_secondNationality > 0) {
        out << "<p>Other Nationality: ";
        linkedName(out, links, "teams", p.mi_secondNationality, htmlCountryName(p.mi_secondNationality));
        out << "</p>";
    }
    // Each of the four club slots is printed with its label only when it holds a positive club id.
    const struct {
        const char* label;
        int32_t club;
    } clubs[] = {{"NH", p.mi_nhTeam}, {"SH", p.mi_shTeam}, {"ISL", p.mi_islTeam}, {"BBL", p.mi_bblTeam}};
    for (const auto& club : clubs) {
        if (club.club <= 0)
            continue;
        out << "<p>Team (" << club.label << "): ";
        linkedName(out, links, "teams", club.club, htmlSideName(club.club));
        out << "</p>";
    }
    // Hand 0 is right-handed and 1 is left-handed; any other value prints a blank.
    out << "<p>Batting Type: " << (p.mi_battingHand == 0 ? "RHB" : p.mi_battingHand == 1 ? "LHB" : " ") << "</p>";
    out << "<p>Bowling Type: " << htmlEscape(p.getBowlingTypeText()) << "</p>";
    out << "<p>Fielding Type: " << htmlEscape(p.getFieldingPositionText()) << "</p>";
    out << "<p>Batting Position (FC): " << htmlEscape(p.getFirstClassPositionText()) << "</p>";
    out << "<p>Batting Position (OD/T20): " << htmlEscape(p.getLimitedPositionText()) << "</p>";
    out << "<p>Injury Record: ";
    // Two or more days use the plural sentence, exactly 1 the singular, and 0 or less the "not out
    // injured" text.
    const int32_t days = p.mi_daysInjuredThisSeason;
    if (days >= 2)
        out << days << " days listed as injured this season</p>";
    else if (days == 1)
        out << "1 day listed as injured this season</p>";
    else
        out << "Player has not been out injured during the season</p>";
    out << "</center></td></tr></table>";

    // Each label array is indexed by the block's offset from the table's first block, in the order
    // first class, List A, T20, Test, ODI, international T20.
    static const char* seasonBatLabels[6] = {"First Class", "List A", "T20", "Test Matches", "ODIs", "T20I"};
    static const char* careerBatLabels[6] = {"First Class", "List A", "T20", "Tests", "ODIs", "Int T20s"};
    static const char* bowlLabels[6] = {"First Class", "List A", "T20", "Test Matches", "ODIs", "Int T20s"};
    // Writes nothing when no block in the six has a match. Otherwise it writes the heading, the
    // table header and one row for each block with matches. Each label is wrapped in the row tags
    // that battingRow expects.
    const auto batTable = [&](int first, const char* opening, const char* header, const char* const* labels) {
        bool any = false;
        for (int b = first; b < first + 6; ++b)
            any = any || p.mc_stats[b].mi_matches > 0;
        if (!any)
            return;
        out << opening << "<table>\n" << header;
        for (int b = first; b < first + 6; ++b)
            if (p.mc_stats[b].mi_matches > 0)
                battingRow(out, (std::string("<tr><td>") + labels[b - first] + "</td><td align = right>").c_str(),
                           p.mc_stats[b]);
        out << "</table>\n";
    };
    // Works like batTable, but a block counts only when it has balls bowled. In the career table,
    // offsets 1 to 4 (List A, T20, Test, ODI) get two-decimal economy and strike rate; the other
    // career rows and every seasonal row use the stream's default formatting.
    const auto bowlTable = [&](int first, const char* opening, bool career) {
        bool any = false;
        for (int b = first; b < first + 6; ++b)
            any = any || p.mc_stats[b].mi_ballsBowled > 0;
        if (!any)
            return;
        out << opening << "<table>\n" << kSeasonBowlingHeader;
        for (int b = first; b < first + 6; ++b)
            if (p.mc_stats[b].mi_ballsBowled > 0) {
                const int k = b - first;
                bowlingRow(out, (std::string("<tr><td>") + bowlLabels[k] + "</td><td>").c_str(), p.mc_stats[b],
                           career && k >= 1 && k <= 4);
            }
        out << "</table>";
    };
    // The seasonal tables read blocks 6 to 11, and the career tables below read blocks 0 to 5.
    batTable(6, "<p><b>Seasonal Batting Averages</b></p>",
             "<tr><th width=100>Format</th><th width=70 align = right>Mat</th><th align = right  width=70>Inn</th>"
             "<th align = right  width=70>NO</th><th align = right  width=70>Runs</th>"
             "<th align = right  width=70>Ave</th><th align = right  width=70>HS</th>"
             "<th align = right width=70>100s</th><th align = right width=70>50s</th></tr>\n",
             seasonBatLabels);
    bowlTable(6, "<p><b>Seasonal Bowling Averages</b></p>", false);
    batTable(0, "<p><b>Career Batting Averages</b></p>",
             "<tr><th width=200>Format</th><th  width=70 align = right>Mat</th><th align = right  width=70>Inn</th>"
             "<th align = right  width=70>NO</th><th align = right  width=70>Runs</th>"
             "<th align = right  width=70>Ave</th><th align = right  width=70>HS</th>"
             "<th align = right width=70>100s</th><th align = right width=70>50s</th></tr>\n",
             careerBatLabels);
    bowlTable(0, "<p><b>Career Bowling Averages</b></p>", true);

    // Called with the player's id after the averages tables and before the match and season lists
    // are read from the shared profile globals.
    updatePlayerCareerStats(p.mi_id);

    // Writes the first three cells of a performance row: the date as day.month.year, the two side
    // names (linked to the match page when links is set) and the competition label. The caller
    // appends the figures and closes the row.
    const auto commonCells = [&](const CMatch& m) {
        out << "<tr><td>" << m.mc_startDate.mi_day << "." << m.mc_startDate.mi_month << "." << m.mc_startDate.mi_year
            << "</td><td>";
        if (links)
            out << "<a href='../matches/" << m.mi_id << ".html'>";
        out << htmlEscape(m.getSideName(m.mi_team1)) << " vs " << htmlEscape(m.getSideName(m.mi_team2));
        if (links)
            out << "</a>";
        out << "</td><td>" << competitionLabel(m.mi_competition) << "</td>";
    };
    // Resolves an entry to its match. It returns null when the match is not found, the innings
    // slot is outside 0 to 3 or the line is outside 0 to 10, so those values are checked before
    // they index mc_innings and its records.
    const auto lineMatch = [](const CProfileMatchEntry& e) -> const CMatch* {
        const CMatch* m = findMatchExactly(e.mi_matchId);
        if (m == nullptr || e.mi_inningsSlot < 0 || e.mi_inningsSlot > 3 || e.mi_line < 0 || e.mi_line > 10)
            return nullptr;
        return m;
    };
    bool opened = false;
    // Kind 0 entries are batting lines. The table header is written once, on the first entry that
    // resolves, so no table appears when none resolves.
    for (const CProfileMatchEntry& e : g_profileMatches) {
        const CMatch* m = e.mi_kind == 0 ? lineMatch(e) : nullptr;
        if (m == nullptr)
            continue;
        if (!opened)
            out << "<p><b>Seasonal Batting Performances</b></p><table width=820><tr><th width=100>Date</th>"
                   "<th width=250>Match</th><th width=70>Comp</th><th width=70 align=right>Runs</th>"
                   "<th width=70 align=right>Balls</th><th width=70 align=right>Mins</th><th width=90>How Out</th>"
                   "<th width=50 align=right>4s</th><th width=5 align=right>6s</th></tr>\n";
        opened = true;
        const CBattingRecord& b = m->mc_innings[e.mi_inningsSlot].mc_batting[e.mi_line];
        commonCells(*m);
        // A dismissal of -1 stars the runs as not out. Minutes are whole seconds over 60, so 125
        // seconds show as 2. Stroke slots 3 and 5 fill the 4s and 6s columns.
        out << "<td align=right>" << b.getRuns() << (b.mi_dismissal == -1 ? "*</td>" : "</td>") << "<td align=right>"
            << b.getBallsFaced() << "</td><td align=right>" << b.mi_seconds / 60 << "</td><td align=left>"
            << htmlEscape(howOutLongText(b.mi_dismissal)) << "</td><td align=right>" << b.mi_strokes[3]
            << "</td><td align=right>" << b.mi_strokes[5] << "</td></tr>";
    }
    if (opened)
        out << "</table>";
    out << "<br><br>";
    opened = false;
    // Kind 1 entries are bowling lines, and their table follows the same open-on-first-entry rule.
    for (const CProfileMatchEntry& e : g_profileMatches) {
        const CMatch* m = e.mi_kind == 1 ? lineMatch(e) : nullptr;
        if (m == nullptr)
            continue;
        if (!opened)
            out << "<p><b>Seasonal Bowling Performances</b></p><table><tr><th>Date</th><th>Match</th><th>Comp</th>"
                   "<th>Overs</th><th>Maidens</th><th>Runs</th><th>Wks</th></tr>\n";
        opened = true;
        const CBowlingRecord& b = m->mc_innings[e.mi_inningsSlot].mc_bowling[e.mi_line];
        commonCells(*m);
        // Whole overs print without a dot, so 24 balls give "4" and 27 balls give "4.3".
        out << "<td>" << b.mi_balls / 6;
        if (b.mi_balls % 6 != 0)
            out << "." << b.mi_balls % 6;
        out << "</td><td>" << b.mi_maidens << "</td><td>" << b.mi_runs << "</td><td>" << b.mi_wickets << "</td></tr>";
    }
    if (opened)
        out << "</table>";
    out << "<br><br>\n";

    // The season-history header is written even when the history is empty.
    out << "<table>\n<tr><th>Season</th><th>Format</th><th>Team(s)</th><th>Mat</th><th>Inn</th><th>NO</th>"
           "<th>Runs</th><th>BatAv</th><th>HS</th><th>50</th><th>100</th><th>4s</th><th>6s</th><th>Cat</th>"
           "<th>Ov</th><th>Ma</th><th>Runs</th><th>Wick</th><th>5wm</th><th>10wm</th></tr>\n";
    for (const CHistoryRecord& r : g_profileSeasonHistory) {
        // mi_extraA carries the season id and mi_extraB the format code shown by historyClassText.
        out << "<tr><td>" << htmlEscape(seasonDisplayName(r.mi_extraA)) << "</td><td align=center>"
            << historyClassText(r.mi_extraB) << "</td><td>" << htmlEscape(sideShortName(r.mi_teams[0]));
        // The second team is appended when it differs from the first and is not -1.
        if (r.mi_teams[1] != r.mi_teams[0] && r.mi_teams[1] != -1)
            out << " / " << htmlEscape(sideShortName(r.mi_teams[1]));
        // The third team needs the second to differ from the first as well, so teams {5, 5, 7}
        // show only the first.
        if (r.mi_teams[2] != r.mi_teams[0] && r.mi_teams[1] != r.mi_teams[0] && r.mi_teams[2] != -1)
            out << " / " << htmlEscape(sideShortName(r.mi_teams[2]));
        out << "</td>";
        // A generic lambda, so the same cell writer takes both counts and the formatted strings.
        const auto cell = [&out](const auto& v) { out << "<td align=right>" << v << "</td>"; };
        cell(r.mi_matches);
        cell(r.mi_innings);
        cell(r.mi_notOuts);
        cell(r.mi_runs);
        cell(r.mf_battingAverage >= 0.0f ? fixed2(r.mf_battingAverage) : std::string("-"));
        cell(std::to_string(r.mi_highScore) + (r.mb_highScoreNotOut == 1 ? "*" : ""));
        // Fifties come before hundreds to match the "50" and "100" headers.
        cell(r.mi_fifties);
        cell(r.mi_hundreds);
        cell(r.mi_fours);
        cell(r.mi_sixes);
        cell(r.mi_catches);
        cell(std::to_string(r.mi_ballsBowled / 6) + "." + std::to_string(r.mi_ballsBowled % 6));
        cell(r.mi_maidens);
        cell(r.mi_runsConceded);
        cell(r.mi_wickets);
        cell(r.mi_fiveWickets);
        cell(r.mi_tenWicketMatches);
        out << "</tr>\n";
    }
    // The back link is written whether or not the page has links.
    out << "</table>\n<p><a href='../index.htm'>Back</a></p></body></html>\n";
    // The page's success is the result of finish(), so the caller learns whether the page actually
    // replaced any older one.
    return page.finish();
}

// ---- Country profile page ----

namespace {

// Maps a side format code to the international and domestic match types it queries, and to the
// headings its sections print.
struct FormatInfo {
    int format;
    int32_t international;
    int32_t domestic;
    const char* results;
    const char* overall;
    const char* fallback;
    const char* averages;
};

// Knows codes 1, 2 and 8 only; any other code gives null, and every caller then writes nothing.
const FormatInfo* formatInfo(int format)
{
    static const FormatInfo infos[] = {
        {1, 1, 3, "<p>Test / First Class</p>\n", "<p><b>First Class</b></p>", "<p>First Class</p>",
         "<p>Test Match Averages</p>"},
        {2, 2, 4, "<p>One Day International / List-A Matches</p>\n", "<p><b>List A</b></p>", "<p>List A</p>",
         "<p>ODI Averages</p>"},
        {8, 8, 7, "<p>T20 Matches</p>\n", "<p><b>T20</b></p>", "<p>T20</p>", "<p>T20 Averages</p>"},
    };
    for (const FormatInfo& info : infos)
        if (info.format == format)
            return &info;
    return nullptr;
}

} // namespace

// Lists the side's matches of the current season in either match type of the format. The heading
// and table appear only when rows were found. The row count is returned so the caller can decide
// which averages and records sections to write.
int writeTeamMatchLists(const CCountry& side, int format, std::ostream& out, bool withLinks)
{
    const FormatInfo* info = formatInfo(format);
    if (info == nullptr)
        return 0;
    CMatchQuery query;
    query.mvi_teams.push_back(side.mi_id);
    query.mvi_seasons.push_back(currentSeason());
    query.mvi_matchTypes.push_back(info->international);
    query.mvi_matchTypes.push_back(info->domestic);
    std::vector<CStatsRow> rows;
    queryMatches(rows, kQueryAllMatches, query);
    if (!rows.empty()) {
        out << info->results;
        writeMatchListTable(withLinks ? 1 : 0, false, out, rows);
    }
    return static_cast<int>(rows.size());
}

// Uses the side's international matches only, with no season filter. The format heading is written
// once, before whichever of the batting and bowling tables comes first.
void writeTeamInternationalAverages(const CCountry& side, std::ostream& out, int format, bool withLinks, int detail)
{
    const FormatInfo* info = formatInfo(format);
    if (info == nullptr)
        return;
    CStatsQuery query;
    query.mvi_teams.push_back(side.mi_id);
    query.mvi_matchTypes.push_back(info->international);
    std::vector<CPlayerStatsRow> rows;
    runPlayerQuery(query, kQueryBattingAverages, 999, rows);
    const bool batting = !rows.empty();
    if (batting) {
        out << info->averages;
        writePlayerStatsTable(rows, out, withLinks ? 1 : 0, "Batting Averages", 1, 999, false, detail);
    }
    // The bowling query is capped at 500 rows, while the table is still given a limit of 999.
    runPlayerQuery(query, kQueryBowlingAverages, 500, rows);
    if (!rows.empty()) {
        if (!batting)
            out << info->averages;
        writePlayerStatsTable(rows, out, withLinks ? 1 : 0, "Bowling Averages", 2, 999, false, detail);
    }
}

// Filters by ground country instead of by team, over both match types, so the leaders are the
// players who played in that country. The bold heading goes before the run scorers, and the plain
// fallback heading is used only when there are wicket takers but no run scorers.
void writeTeamLeaders(const CCountry& side, std::ostream& out, int format, bool withLinks, int detail)
{
    const FormatInfo* info = formatInfo(format);
    if (info == nullptr)
        return;
    CStatsQuery query;
    query.mvi_groundCountries.push_back(side.mi_id);
    query.mvi_matchTypes.push_back(info->international);
    query.mvi_matchTypes.push_back(info->domestic);
    std::vector<CPlayerStatsRow> rows;
    runPlayerQuery(query, kQueryMostRuns, 2500, rows);
    const bool batting = !rows.empty();
    if (batting) {
        out << info->overall;
        writePlayerStatsTable(rows, out, withLinks ? 1 : 0, "Leading Run Scorers", 1, 2500, true, detail);
    }
    runPlayerQuery(query, kQueryMostWickets, 2500, rows);
    if (!rows.empty()) {
        if (!batting)
            out << info->fallback;
        writePlayerStatsTable(rows, out, withLinks ? 1 : 0, "Leading Wicket Takers", 2, 2500, true, detail);
    }
}

// withLinks equal to 1 controls the records links and the back link. A nonzero playerLinks
// controls the squad links and is passed as the links flag of the match, averages and leaders
// sections.
bool writeTeamProfilePage(const CCountry& side, int withLinks, const std::string& path, int detail, int playerLinks)
{
    HtmlPage page;
    if (!page.open(path))
        return false;
    std::ostream& out = page.out();
    const bool players = playerLinks != 0;
    writePageHead(out, (std::string(side.ms_name) + " - Team Profile").c_str(), true, "<body>\n");
    const int32_t season = currentSeason();
    out << "<center><h2>" << htmlEscape(side.ms_name) << " - " << htmlEscape(seasonDisplayName(season))
        << "</h2></center><center>";
    // Domestic competitions are those with ids below 490 that belong to the current season, are
    // active and are in this side's country.
    std::vector<const CCompetition*> own;
    for (const CCompetition& c : db_competitions)
        if (c.mi_id < 490 && c.mi_season == season && c.mb_active && c.mi_country == side.mi_id)
            own.push_back(&c);
    if (!own.empty()) {
        out << "<table>\n<tr>\n<td width=650><center><b>Domestic Competitions</b></center></td>\n</tr>\n";
        for (const CCompetition* c : own)
            out << "<tr><td><center><a href='../competitions/" << c->mi_id << ".html'>" << htmlEscape(c->ms_name)
                << "</a>\n</center></td></tr>\n";
        out << "</table>\n";
    }
    static const char* squadCaptions[3] = {"First Class Squad", "One Day Squad", "T20 Squad"};
    bool anySquad = false;
    // The squads block is written only when at least one of the three lists is non-empty.
    for (int f = 0; f < 3; ++f)
        anySquad = anySquad || !side.mi_squads[f].empty();
    if (anySquad) {
        out << "<p><b>Most Recent Squads</b></p>";
        for (int f = 0; f < 3; ++f) {
            if (side.mi_squads[f].empty())
                continue;
            out << "<table width=650>\n<tr>\n<td width=650><center><b>" << squadCaptions[f]
                << "</b></center></td>\n</tr>\n<tr><td>";
            bool first = true;
            for (int32_t id : side.mi_squads[f]) {
                // Ids that are not player records are skipped before the separator logic, so no
                // stray comma is written.
                if (!isPlayerRecord(id))
                    continue;
                if (!first)
                    out << ", ";
                first = false;
                if (players)
                    out << "<a href='../players/" << id << ".html'>";
                out << squadName(db_players[static_cast<size_t>(id)]);
                if (players)
                    out << "</a>";
                // In the one-day and T20 squads, each name is followed by an extra space.
                if (f > 0)
                    out << " ";
            }
            out << "</td></tr></table><br>";
        }
    }
    out << "<p><b>Seasonal Results</b></p>";
    // Index k ties together the format, its match count, the record store 3 + k and the record
    // title; format 1 (k 0) is the multi-day one.
    const int formats[3] = {1, 2, 8};
    int counts[3];
    for (int k = 0; k < 3; ++k)
        counts[k] = writeTeamMatchLists(side, formats[k], out, players);
    out << "<p><b>National Team Averages</b></p>";
    // Averages are written only for formats with matches this season.
    for (int k = 0; k < 3; ++k)
        if (counts[k] > 0)
            writeTeamInternationalAverages(side, out, formats[k], players, detail);
    out << "<p><b>Overall Country Averages</b></p>";
    for (int format : formats)
        writeTeamLeaders(side, out, format, players, detail);
    out << "<p><b>Records</b></p>";
    // The side's season stores: Test, one-day international, twenty-over
    // international (copied so that refreshing live entry texts does not
    // need the side to be writable).
    static const char* recordTitles[3] = {"Test Match Records", "ODI Records", "T20I Records"};
    for (int k = 0; k < 3; ++k) {
        if (counts[k] <= 0)
            continue;
        CRecordsBasin store = side.mo_records[3 + k];
        // The records links flag is 1 only when withLinks is exactly 1.
        writeRecordsSections(out, withLinks == 1 ? 1 : 0, store, k == 0, recordTitles[k], playerLinks, true);
    }
    out << "</center>";
    if (withLinks == 1)
        out << "<p><a href='../index.htm'>Back</a></p>";
    out << "</body>\n</html>\n";
    return page.finish();
}

// ---- Club profile page ----

int writeTeamProfileMatches(const CTeam& club, int format, std::ostream& out, int links)
{
    // Each club format is paired with a second match type: 3 with 5, 4 with 6, and anything else
    // (7 here) with 9. For example, format 4 queries types 4 and 6.
    const int32_t partner = format == 3 ? 5 : format == 4 ? 6 : 9;
    CMatchQuery query;
    query.mvi_teams.push_back(club.mi_id);
    query.mvi_seasons.push_back(currentSeason());
    query.mvi_matchTypes.push_back(format);
    query.mvi_matchTypes.push_back(partner);
    std::vector<CStatsRow> rows;
    queryMatches(rows, kQueryAllMatches, query);
    // Only the heading depends on rows being found; writeMatchListTable itself writes nothing for
    // an empty list.
    if (!rows.empty())
        out << (format == 3   ? "<p>First Class / Non First Class Matches</p>\n"
                : format == 4 ? "<p>Limited Overs Matches</p>\n"
                              : "<p>T20 Matches</p>\n");
    writeMatchListTable(links, true, out, rows);
    return static_cast<int>(rows.size());
}

// Writes the club's averages for one match type, with no links. Type 3 is headed first class, type
// 4 List-A, and any other type T20. The bowling table uses the most-wickets query.
void writeTeamProfileAverages(const CTeam& club, std::ostream& out, int format)
{
    CStatsQuery query;
    query.mvi_teams.push_back(club.mi_id);
    query.mvi_matchTypes.push_back(format);
    const char* heading = format == 3   ? "<p><b>First Class Averages</b></p>"
                          : format == 4 ? "<p><b>List-A Averages</b></p>"
                                        : "<p><b>T20 Averages</b></p>";
    std::vector<CPlayerStatsRow> rows;
    runPlayerQuery(query, kQueryBattingAverages, 999, rows);
    const bool batting = !rows.empty();
    if (batting) {
        out << heading;
        writePlayerStatsTable(rows, out, 0, "Batting Averages", 1, 999, false, 0);
    }
    runPlayerQuery(query, kQueryMostWickets, 999, rows);
    if (!rows.empty()) {
        if (!batting)
            out << heading;
        writePlayerStatsTable(rows, out, 0, "Bowling Averages", 2, 999, false, 0);
    }
}

// Builds the club page with no links at all: the squad names, the match lists and the records are
// all written unlinked, and there is no back link.
bool writeTeamProfileHtml(CTeam& club, const std::string& path)
{
    HtmlPage page;
    if (!page.open(path))
        return false;
    std::ostream& out = page.out();
    writePageHead(out, (std::string(club.ms_name) + " - Team Profile").c_str(), true, "<body>\n");
    out << "<center><h2>" << htmlEscape(club.ms_name) << "</h2></center><center>";
    out << "<table width=600><tr><td width=600>Squad</td></tr><tr><td>";
    bool first = true;
    for (int32_t id : club.mi_squad) {
        // Negative ids are rejected before the player-record check.
        if (id < 0 || !isPlayerRecord(id))
            continue;
        if (!first)
            out << ", ";
        first = false;
        out << squadName(db_players[static_cast<size_t>(id)]);
    }
    out << "</td></tr></table>";
    const int formats[3] = {3, 4, 7};
    int counts[3];
    for (int k = 0; k < 3; ++k)
        counts[k] = writeTeamProfileMatches(club, formats[k], out, 0);
    for (int k = 0; k < 3; ++k)
        if (counts[k] > 0)
            writeTeamProfileAverages(club, out, formats[k]);
    static const char* titles[3] = {"First Class / Non First Class Records", "Limited Overs Records", "T20 Records"};
    for (int k = 0; k < 3; ++k)
        if (counts[k] > 0)
            writeRecordsSections(out, 0, club.mo_records[3 + k], k == 0, titles[k], 0, true);
    out << "</center>\n</body>\n</html>\n";
    return page.finish();
}

// ---- Series page ----

namespace {

// The tour a series page reads its date range and its performance filter
// from: the series' own tour. A pairing of a three-country series carries no
// tour of its own (mi_tourId 0), so its page keeps to the pairing itself: its
// own dates and its own matches. 0 for a pairing and when there are no tours.
bool isSeriesPairing(const CSeries& series)
{
    return series.mi_format == 3 || series.mi_triSeriesId != 0;
}

// Looks the tour up by the series' mi_tourId through getTourIndex, unless the series is a pairing
// or the tour table is empty.
const CTour* seriesPageTour(const CSeries& series)
{
    if (isSeriesPairing(series) || db_tours.empty())
        return nullptr;
    return &db_tours[static_cast<size_t>(getTourIndex(series.mi_tourId))];
}

} // namespace

bool writeSeriesPage(const CSeries& series, const std::string& path, int detail, int playerPages)
{
    // Player tables link to player pages only when those pages exist (otherwise
    // kLinksWithoutPlayers). The match list and team totals always use links value 1.
    const int links = playerTableLinks(true, playerPages != 0);
    HtmlPage page;
    if (!page.open(path))
        return false;
    std::ostream& out = page.out();
    const char* side1 = htmlCountryName(series.mi_side1);
    const char* side2 = htmlCountryName(series.mi_side2);
    // The centre block stays open to the end.
    writePageHead(out, (std::string(side1) + " vs " + side2).c_str(), false, "<body><center>");
    const CTour* tour = seriesPageTour(series);
    // Formats 0 to 2 get a series label and any other format gets none. The date range comes from
    // the tour, else from the pairing's own dates, else it is empty.
    out << "<p><b>"
        << (series.mi_format == 0   ? "Test Series - "
            : series.mi_format == 1 ? "ODI Series - "
            : series.mi_format == 2 ? "T20 Series - "
                                    : "")
        << htmlEscape(tour                        ? tour->dateRangeText()
                      : isSeriesPairing(series) ? series.dateRangeText()
                                                   : "")
        << "</b></p>\n";
    out << "<p><b><a href='../teams/" << series.mi_side1 << ".html'><h2>" << htmlEscape(side1) << "</a>\n vs "
        << "<a href='../teams/" << series.mi_side2 << ".html'>" << htmlEscape(side2) << "</h2></a>\n</b></p>\n";
    CMatchQuery matchQuery;
    matchQuery.mvi_competitions.push_back(series.mi_id);
    std::vector<CStatsRow> matches;
    queryMatches(matches, kQueryAllMatches, matchQuery);
    out << "<p><b>Matches</b></p>\n";
    writeMatchListTable(1, false, out, matches);
    out << "<p><b>Averages</b></p>\n";
    std::vector<CPlayerStatsRow> rows;
    char caption[96];
    // For each side in turn, writes batting and then bowling averages limited to this series and
    // that side. The caption is cut by snprintf if it would go past 95 characters.
    for (int32_t side : {series.mi_side1, series.mi_side2}) {
        CStatsQuery query;
        query.mvi_competitions.push_back(series.mi_id);
        query.mvi_teams.push_back(side);
        runPlayerQuery(query, kQueryBattingAverages, 999, rows);
        if (!rows.empty()) {
            std::snprintf(caption, sizeof caption, "%s Batting Averages", htmlCountryName(side));
            writePlayerStatsTable(rows, out, links, caption, 1, 999, false, detail);
        }
        runPlayerQuery(query, kQueryBowlingAverages, 999, rows);
        if (!rows.empty()) {
            std::snprintf(caption, sizeof caption, "%s Bowling Averages", htmlCountryName(side));
            writePlayerStatsTable(rows, out, links, caption, 2, 999, false, detail);
        }
    }
    out << "<br>\n";
    // Best performances and side totals are those of the tour's series (for a
    // bilateral tour the series' own id).
    CStatsQuery query;
    query.mvi_competitions.push_back(tour ? tour->mi_seriesId : series.mi_id);
    runPlayerQuery(query, kQueryHighestScores, 10, rows);
    writePlayerStatsTable(rows, out, links, "Best Batting Performances", 3, 10, true, detail);
    runPlayerQuery(query, kQueryBestBowling, 10, rows);
    writePlayerStatsTable(rows, out, links, "Best Bowling Performances", 4, 10, true, detail);
    std::vector<CTeamTotalRow> totals;
    runTeamQuery(query, kQueryHighestTotals, 10, totals);
    // The team totals tables always pass 1 as the links flag.
    writeTeamStatsTable(out, totals, 1, "Highest Team Totals");
    runTeamQuery(query, kQueryLowestTotals, 10, totals);
    writeTeamStatsTable(out, totals, 1, "Lowest Completed Team Totals");
    out << "<p><a href='../index.htm'>Back</a></p>";
    writeHtmlFooter(out);
    // Closes the centre block opened in the page head.
    out << "</center></body></html>\n";
    return page.finish();
}
