/*
 * Writes competition HTML in three forms. The first is a tournament season page: group tables with
 * their fixtures, knockout rounds, leader lists and per-side averages. The second is a
 * competition-screen page without links: standings, fixtures split by round, leaders and averages.
 * The third is the almanac league page: table, leaders, match list, per-side averages and best
 * performances. Each form pulls the current season's matches through currentSeasonRows and sorts
 * them into sections by their fixture's round. Links are relative ("../teams/", "../matches/"), so
 * the pages must sit one folder below the almanac root. Several helpers leave a table open for the
 * caller to fill and close.
 */
#include "stats/html_competition.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "competitions/competition.h"
#include "competitions/fixture.h"
#include "competitions/tournament.h"
#include "data/tables.h"
#include "match/match_types.h"
#include "stats/html_page.h"
#include "world/cricket.h"

namespace {

// Net run rate to two decimals, e.g. 0.4567 prints as "0.46".
std::string nrrText(const CStandingsRow& row)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%1.2f", static_cast<double>(row.netRunRate()));
    return buffer;
}

const CCompetition* competitionRecord(int32_t id)
{
    // Null only when there are no competitions at all. Otherwise the pointer comes from the index
    // lookup for the id.
    if (db_competitions.empty())
        return nullptr;
    return &db_competitions[static_cast<size_t>(getCompetitionIndex(id))];
}

// Sets *valid when the row's fixture id is inside db_fixtures and returns its round. An invalid
// row gives 0, which is also a real round value, so callers must test *valid as well.
int32_t fixtureRound(const CStatsRow& row, bool* valid)
{
    *valid = row.mi_fixture >= 0 && static_cast<size_t>(row.mi_fixture) < db_fixtures.size();
    return *valid ? db_fixtures[static_cast<size_t>(row.mi_fixture)].mi_round : 0;
}

std::vector<CStatsRow> currentSeasonRows(int32_t competition)
{
    // Every match of the competition in the current season only.
    CMatchQuery query;
    query.mvi_competitions.push_back(competition);
    query.mvi_seasons.push_back(currentSeason());
    std::vector<CStatsRow> rows;
    queryMatches(rows, kQueryAllMatches, query);
    return rows;
}

void sideLink(std::ostream& out, bool withLinks, int32_t side, const char* name)
{
    // A side without a page (a negative id) is never linked.
    withLinks = withLinks && side >= 0;
    // Only the name is escaped; the id goes into the link as a number.
    if (withLinks)
        out << "<a href='../teams/" << side << ".html'>";
    out << htmlEscape(name);
    if (withLinks)
        out << "</a>";
}

// The first group (counted from 1) of a stage holding either side of a
// match, 0 for none.
int groupOf(const std::vector<CTournamentGroup>& stage, int32_t home, int32_t away)
{
    // Example: home in the second group and away in the third gives 2. groupHolds then drops such
    // cross-group matches from group 2's list.
    for (size_t g = 0; g < stage.size(); ++g)
        for (const CStandingsRow& row : stage[g].mvo_rows)
            if (row.mi_team == home || row.mi_team == away)
                return static_cast<int>(g) + 1;
    return 0;
}

bool groupHolds(const CTournamentGroup& group, int32_t side)
{
    for (const CStandingsRow& row : group.mvo_rows)
        if (row.mi_team == side)
            return true;
    return false;
}

// Six columns, in the same order as the cells fixtureRow and knockoutRow write.
const char* kFixtureHeader =
    "<tr><th width=126>Date</th><th width=140>Ground</th><th width=172></th><th width=30></th><th width=172></th>"
    "<th width=490>Result</th></tr>\n";

void fixtureRow(std::ostream& out, const CStatsRow& row, bool withLinks)
{
    // Date, ground, home, "vs", away, result: the six columns of kFixtureHeader.
    out << "<tr><td>" << matchRowDateText(row) << "</td><td>" << htmlEscape(matchRowGroundPlaceText(row)) << "</td><td>";
    sideLink(out, withLinks, row.mi_home, matchRowHomeName(row));
    out << "</td><td align=center>vs</td><td>";
    sideLink(out, withLinks, row.mi_away, matchRowAwayName(row));
    out << "</td><td>";
    // A fixture not yet played has no match page to link to.
    const bool matchLink = withLinks && row.mi_matchId >= 0;
    if (matchLink)
        out << "<a href='../matches/" << row.mi_matchId << ".html'>";
    out << htmlEscape(matchRowResultText(row));
    if (matchLink)
        out << "</a>";
    out << "</td></tr>\n";
}

void knockoutRow(std::ostream& out, const std::vector<CStatsRow>& rows, int32_t a, int32_t b, bool withLinks)
{
    const CStatsRow* match = nullptr;
    // No break, so the last row with a at home and b away wins. A row with the sides reversed is
    // not matched.
    for (const CStatsRow& row : rows)
        if (row.mi_home == a && row.mi_away == b)
            match = &row;
    out << "<tr><td>";
    // Without a matching match the row still shows both sides, with empty date, ground and result
    // cells.
    if (match != nullptr)
        out << matchRowDateText(*match);
    out << "</td><td>";
    if (match != nullptr)
        out << htmlEscape(matchRowGroundPlaceText(*match));
    out << "</td><td>";
    sideLink(out, withLinks, a, htmlCountryName(a));
    out << "</td><td align=center>vs</td><td>";
    sideLink(out, withLinks, b, htmlCountryName(b));
    out << "</td><td>";
    if (match != nullptr) {
        if (withLinks && match->mi_matchId >= 0)
            out << "<a href='../matches/" << match->mi_matchId << ".html'>";
        out << htmlEscape(matchRowResultText(*match));
        if (withLinks && match->mi_matchId >= 0)
            out << "</a>";
    }
    // The row is left open; each caller closes it with "</tr>".
    out << "</td>";
}

void groupTable(std::ostream& out, const CTournamentGroup& group, const std::string& caption, bool withLinks,
                int promotion, int relegation, bool topTwoOnly)
{
    // Two tables are opened: the standings, which are closed here, and the fixture table. The
    // fixture table is left open after its header for the caller's rows and closing tag.
    out << "<table width=700><thead><caption>" << caption << "</caption></thead>";
    out << "<tr><th width=210>&nbsp</th><th width=70>Mat</th><th width=70>Won</th><th width=70>Lost</th>"
           "<th width=70>Tied</th><th width=70>N/R</th><th width=70>Pts</th><th width=70>NRR</th></tr>";
    // The rows as the competition screen shows them: a copy in the table's
    // one order (points, then net run rate), whatever order the stored table
    // is in between two sorts.
    std::vector<CStandingsRow> rows = group.mvo_rows;
    sortTournamentTable(rows);
    const int n = static_cast<int>(rows.size());
    for (int i = 0; i < n; ++i) {
        const CStandingsRow& row = rows[static_cast<size_t>(i)];
        bool high;
        if (topTwoOnly)
            high = i < 2;
        else
            high = (promotion > 0 && i < promotion) || (relegation > 0 && n >= relegation && i >= n - relegation);
        const char* c = high ? "<td class='pos'>" : "<td>";
        out << "<tr>" << c;
        sideLink(out, withLinks, row.mi_team, htmlCountryName(row.mi_team));
        // Mat is won + drawn + tied + lost.
        out << "</td>" << c << row.mi_won + row.mi_drawn + row.mi_tied + row.mi_lost << "</td>" << c << row.mi_won
            << "</td>" << c << row.mi_lost << "</td>" << c << row.mi_tied << "</td>" << c << row.mi_drawn << "</td>"
            << c << row.mi_points << "</td>" << c << nrrText(row) << "</td></tr>";
    }
    out << "</table><br><table width=1130>\n<thead><caption>Fixtures and Results</caption></thead>\n" << kFixtureHeader;
}

// Side names ordered as the averages want them: by country name when all
// are international sides, by club name when all are clubs, else unchanged.
void orderSides(std::vector<int32_t>& sides)
{
    // Ids of 1000 and above count as clubs here; the rest count as countries.
    bool allCountries = true;
    bool allClubs = true;
    for (int32_t s : sides) {
        if (s >= 1000)
            allCountries = false;
        else
            allClubs = false;
    }
    // An empty or mixed list keeps its order of insertion.
    if (sides.empty() || (!allCountries && !allClubs))
        return;
    // Stable, so sides with equal names keep their insertion order.
    std::stable_sort(sides.begin(), sides.end(),
                     [](int32_t a, int32_t b) { return std::strcmp(htmlSideName(a), htmlSideName(b)) < 0; });
}

void sideAverages(std::ostream& out, int32_t competition, int32_t side, int links, int detailed)
{
    CStatsQuery query;
    query.mvi_competitions.push_back(competition);
    query.mvi_teams.push_back(side);
    std::vector<CPlayerStatsRow> rows;
    char caption[96];
    // Up to 99 rows per table. The same row vector is reused for the bowling query.
    runPlayerQuery(query, kQueryBattingAverages, 99, rows);
    // The caption is cut to 95 characters by snprintf when the side name is long.
    std::snprintf(caption, sizeof caption, "%s Batting Averages", htmlSideName(side));
    writePlayerStatsTable(rows, out, links, caption, 1, 99, false, detailed);
    runPlayerQuery(query, kQueryBowlingAverages, 99, rows);
    std::snprintf(caption, sizeof caption, "%s Bowling Averages", htmlSideName(side));
    writePlayerStatsTable(rows, out, links, caption, 2, 99, false, detailed);
}

void eightLeaders(std::ostream& out, int32_t competition, int links, int detailed)
{
    CStatsQuery query;
    query.mvi_competitions.push_back(competition);
    std::vector<CPlayerStatsRow> rows;
    struct List {
        const char* caption;
        int32_t kind;
        int column;
    };
    // Six player lists of ten rows. The last number picks the column set writePlayerStatsTable
    // uses for each: 1 batting, 2 bowling, 3 and 4 single performances.
    static const List lists[] = {
        {"Leading Run Scorers", kQueryMostRuns, 1},       {"Leading Wicket Takers", kQueryMostWickets, 2},
        {"Best Batting Averages", kQueryBattingAverages, 1}, {"Best Bowling Averages", kQueryBowlingAverages, 2},
        {"Best Batting Performances", kQueryHighestScores, 3}, {"Best Bowling Performances", kQueryBestBowling, 4},
    };
    for (const List& list : lists) {
        runPlayerQuery(query, list.kind, 10, rows);
        writePlayerStatsTable(rows, out, links, list.caption, list.column, 10, true, detailed);
    }
    std::vector<CTeamTotalRow> totals;
    // With the two team-total tables these make eight tables in all.
    runTeamQuery(query, kQueryHighestTotals, 10, totals);
    writeTeamStatsTable(out, totals, links, "Best Team Totals");
    runTeamQuery(query, kQueryLowestTotals, 10, totals);
    writeTeamStatsTable(out, totals, links, "Worst Completed Team Totals");
}

void competitionHeading(std::ostream& out, const CCompetition& c)
{
    out << "<center><h2>" << htmlEscape(c.ms_name);
    // The season appears only when it is not negative, the country only when it is not -1.
    if (c.mi_season >= 0)
        out << " " << htmlEscape(seasonDisplayName(c.mi_season));
    if (c.mi_country != -1)
        out << " (" << htmlEscape(htmlCountryName(c.mi_country)) << ")";
    out << "</h2></center>";
}

} // namespace

// ---- Tournament season page ----

void writeCompetitionLeagueTables(const CTournament& t, std::ostream& out, bool withLinks)
{
    // One query serves all the sections below; each section filters the rows by round.
    const std::vector<CStatsRow> rows = currentSeasonRows(t.mi_id);
    const CCompetition* c = competitionRecord(t.mi_id);
    const int promotion = c != nullptr ? c->mi_promotionPlaces : 0;
    const int relegation = c != nullptr ? c->mi_relegationPlaces : 0;

    const size_t firstGroups = t.mvo_firstStage.size();
    for (size_t g = 0; g < firstGroups; ++g) {
        const CTournamentGroup& group = t.mvo_firstStage[g];
        // A single first-stage group is captioned "League Table"; several get their groupLabel.
        const std::string caption = firstGroups == 1 ? "League Table" : groupLabel(static_cast<int>(g));
        groupTable(out, group, caption, withLinks, promotion, relegation, false);
        for (const CStatsRow& row : rows) {
            bool valid;
            // Round 0 rows belong to the first stage. Invalid fixtures are dropped, although
            // fixtureRound also returns 0 for them.
            if (fixtureRound(row, &valid) != 0 || !valid)
                continue;
            // Both the first group holding either side and full membership of both sides are
            // required. A match between groups therefore appears in neither.
            if (groupOf(t.mvo_firstStage, row.mi_home, row.mi_away) != static_cast<int>(g) + 1)
                continue;
            if (groupHolds(group, row.mi_home) && groupHolds(group, row.mi_away))
                fixtureRow(out, row, withLinks);
        }
        out << "</table>\n<br>";
    }
    out << "<br>";
    const size_t secondGroups = t.mvo_secondStage.size();
    for (size_t g = 0; g < secondGroups; ++g) {
        const CTournamentGroup& group = t.mvo_secondStage[g];
        const std::string caption =
            secondGroups == 1 ? "Second Stage" : groupLabel(static_cast<int>(firstGroups + g));
        groupTable(out, group, caption, withLinks, 0, 0, true);
        for (const CStatsRow& row : rows) {
            bool valid;
            // Second-stage rows are those of round -81. These groups highlight only their top two.
            if (fixtureRound(row, &valid) != -81 || !valid)
                continue;
            if (groupOf(t.mvo_secondStage, row.mi_home, row.mi_away) != static_cast<int>(g) + 1)
                continue;
            if (groupHolds(group, row.mi_home) && groupHolds(group, row.mi_away))
                fixtureRow(out, row, withLinks);
        }
        out << "</table>\n";
    }

    bool any = false;
    // The Quarter Finals table appears once any slot is filled.
    for (int32_t s : t.mi_quarterFinalists)
        any = any || s != -1;
    if (any) {
        out << "<br><table width=1130><thead><caption>Quarter Finals</caption></thead>" << kFixtureHeader;
        // Pairs are slots 0-1, 2-3, 4-5 and 6-7; a pair is written only when both sides are known.
        for (int k = 0; k < 8; k += 2)
            if (t.mi_quarterFinalists[k] != -1 && t.mi_quarterFinalists[k + 1] != -1) {
                knockoutRow(out, rows, t.mi_quarterFinalists[k], t.mi_quarterFinalists[k + 1], withLinks);
                out << "</tr>";
            }
        out << "</table><br>";
    }
    any = false;
    for (int32_t s : t.mi_semiFinalists)
        any = any || s != -1;
    if (any) {
        out << "<br><table width=1130><thead><caption>Semi Finals</caption></thead>" << kFixtureHeader;
        for (int k = 0; k < 4; k += 2)
            if (t.mi_semiFinalists[k] != -1 && t.mi_semiFinalists[k + 1] != -1) {
                knockoutRow(out, rows, t.mi_semiFinalists[k], t.mi_semiFinalists[k + 1], withLinks);
                out << "</tr>";
            }
        out << "</table><br>\n";
    }
    // The Final table appears with one finalist known, but its row needs both.
    if (t.mi_finalists[0] != -1 || t.mi_finalists[1] != -1) {
        out << "<table width=1130>\n<thead><caption>Final</caption></thead>" << kFixtureHeader;
        if (t.mi_finalists[0] != -1 && t.mi_finalists[1] != -1) {
            knockoutRow(out, rows, t.mi_finalists[0], t.mi_finalists[1], withLinks);
            out << "</tr>\n";
        }
        out << "</table><br>\n";
    }
    // Winners come from the first placing, when one is set.
    if (t.mi_placings[0] != -1) {
        out << "<h2>Winners: ";
        sideLink(out, withLinks, t.mi_placings[0], htmlCountryName(t.mi_placings[0]));
        out << "</h2>\n";
    }
}

void writeCompetitionLeaders(const CTournament& t, std::ostream& out, bool withLinks, int detailed, bool playerPages)
{
    eightLeaders(out, t.mi_id, playerTableLinks(withLinks, playerPages), detailed);
}

void writeCompetitionAverages(const CTournament& t, std::ostream& out, bool withLinks, int detailed, bool playerPages)
{
    std::vector<int32_t> sides;
    // First-stage sides are taken as stored; knockout slots add only ids above 0. addUniqueInt
    // keeps each side once.
    for (const CTournamentGroup& group : t.mvo_firstStage)
        for (const CStandingsRow& row : group.mvo_rows)
            addUniqueInt(row.mi_team, sides);
    for (int32_t s : t.mi_quarterFinalists)
        if (s > 0)
            addUniqueInt(s, sides);
    for (int32_t s : t.mi_semiFinalists)
        if (s > 0)
            addUniqueInt(s, sides);
    for (int32_t s : t.mi_finalists)
        if (s > 0)
            addUniqueInt(s, sides);
    orderSides(sides);
    for (int32_t side : sides)
        sideAverages(out, t.mi_id, side, playerTableLinks(withLinks, playerPages), detailed);
}

bool writeCompetitionSeasonPage(const CTournament& t, int withLinks, const std::string& path, int detailed,
                                int playerPages)
{
    HtmlPage page;
    if (!page.open(path))
        return false;
    std::ostream& out = page.out();
    const CCompetition* c = competitionRecord(t.mi_id);
    const char* name = c != nullptr ? c->ms_name : "";
    char title[64];
    // The title is cut at 63 characters; an unknown competition gives an empty name.
    std::snprintf(title, sizeof title, "%s %d", name, t.mi_year);
    writeHtmlHead(out, title);
    out << "<center><h2>" << htmlEscape(name) << " " << t.mi_year << "</h2>";
    // Only a withLinks of 1 turns links on; any other value writes plain names.
    const bool links = withLinks == 1;
    writeCompetitionLeagueTables(t, out, links);
    writeCompetitionLeaders(t, out, links, detailed, playerPages != 0);
    writeCompetitionAverages(t, out, links, detailed, playerPages != 0);
    writeHtmlFooter(out);
    out << "</center></body></html>\n";
    return page.finish();
}

// ---- Competition-screen page ----

namespace {

void resultRow(std::ostream& out, const CStatsRow& row)
{
    out << "<tr><td>" << matchRowDateText(row) << "</td><td>" << htmlEscape(matchRowHomeName(row)) << "</td><td>"
        << htmlEscape(matchRowAwayName(row)) << "</td><td>" << htmlEscape(matchRowResultText(row))
        << "</td><td>" << htmlEscape(matchRowGroundPlaceText(row)) << "</td></tr>\n";
}

const char* kResultHeader =
    "<tr><th width=126>Date</th><th width=182>Team 1</th><th width=182>Team 2</th><th width=380>Result</th>"
    "<th width=130>Ground</th></tr>\n";

} // namespace

void writeCompetitionStandingsTable(const CCompetition& c, std::ostream& out)
{
    const int promotion = c.mi_promotionPlaces;
    const int relegation = c.mi_relegationPlaces;
    const bool multiDay = isMultiDayType(c.mi_format);
    out << "<table width=700><tr><th width=210>&nbsp</th><th width=70 align=right>Mat</th>"
           "<th width=70 align=right>Won</th>";
    if (multiDay)
        out << "<th width=70 align=right>Drawn</th><th width=70 align=right>Lost</th><th width=100 align=right>Bon</th>"
               "<th width=110 align=right>Pts</th>";
    else
        out << "<th width=70 align=right>Lost</th><th width=70 align=right>Tied</th><th width=70 align=right>N/R</th>"
               "<th width=70 align=right>Pts</th><th width=70 align=right>NRR</th>";
    out << "</tr>";
    const int n = static_cast<int>(c.mvo_standings.size());
    for (int i = 0; i < n; ++i) {
        const CStandingsRow& row = c.mvo_standings[static_cast<size_t>(i)];
        // The bottom band is one row wider than the relegation places: the
        // side that goes into the play-off is marked too.
        const bool high =
            (promotion > 0 && i < promotion) || (relegation > 0 && n >= relegation + 1 && i >= n - relegation - 1);
        const char* v = high ? "<td class='pos' align=right>" : "<td align=right>";
        out << "<tr>" << (high ? "<td class='pos'>" : "<td>") << htmlEscape(htmlSideName(row.mi_team)) << "</td>";
        out << v << row.mi_won + row.mi_drawn + row.mi_tied + row.mi_lost << "</td>" << v << row.mi_won << "</td>";
        // In multi-day form draws and ties share one column, and Bon sums the batting and bowling
        // bonus.
        if (multiDay)
            out << v << row.mi_drawn + row.mi_tied << "</td>" << v << row.mi_lost << "</td>" << v
                << row.mi_battingBonus + row.mi_bowlingBonus << "</td>" << v << row.mi_points << "</td>";
        else
            out << v << row.mi_lost << "</td>" << v << row.mi_tied << "</td>" << v << row.mi_drawn << "</td>" << v
                << row.mi_points << "</td>" << v << nrrText(row) << "</td>";
        out << "</tr>";
    }
    out << "</table><br><table width=1000>\n<thead><caption>Fixtures and Results</caption></thead>\n"
        << kResultHeader;
    const std::vector<CStatsRow> rows = currentSeasonRows(c.mi_id);
    for (const CStatsRow& row : rows) {
        bool valid;
        // Round 0 rows go in the main fixture table.
        if (fixtureRound(row, &valid) == 0 && valid)
            resultRow(out, row);
    }
    out << "</table>\n";
    struct Round {
        int32_t code;
        const char* caption;
    };
    // The knockout tables, in this order. Each is opened only when at least one valid row of its
    // round exists, so empty rounds leave no trace.
    static const Round rounds[] = {{-84, "Quarter Finals"}, {-87, "Semi Finals"}, {-90, "Final"}};
    for (const Round& round : rounds) {
        bool opened = false;
        for (const CStatsRow& row : rows) {
            bool valid;
            if (fixtureRound(row, &valid) != round.code || !valid)
                continue;
            if (!opened)
                out << "<table width=1000>\n<thead><caption>" << round.caption << "</caption></thead>\n"
                    << kResultHeader;
            opened = true;
            resultRow(out, row);
        }
        if (opened)
            out << "</table>\n";
    }
    out << "<br>";
}

void writeCompetitionScreenLeaders(const CCompetition& c, std::ostream& out)
{
    // No links and no detail on the screen page.
    eightLeaders(out, c.mi_id, 0, 0);
}

void writeCompetitionScreenAverages(const CCompetition& c, std::ostream& out)
{
    std::vector<int32_t> sides;
    for (const CStandingsRow& row : c.mvo_standings)
        addUniqueInt(row.mi_team, sides);
    // Knockout slots 0 to 13; only ids above 0 are added.
    for (int k = 0; k < 14; ++k)
        if (c.mai_knockout[k] > 0)
            addUniqueInt(c.mai_knockout[k], sides);
    orderSides(sides);
    for (int32_t side : sides)
        sideAverages(out, c.mi_id, side, 0, 0);
}

bool writeCompetitionScreenPage(const CCompetition& c, const std::string& path)
{
    HtmlPage page;
    if (!page.open(path))
        return false;
    std::ostream& out = page.out();
    writeHtmlHead(out, c.ms_name);
    competitionHeading(out, c);
    out << "<center>\n";
    writeCompetitionStandingsTable(c, out);
    writeCompetitionScreenLeaders(c, out);
    writeCompetitionScreenAverages(c, out);
    writeHtmlFooter(out);
    out << "</center></body></html>\n";
    return page.finish();
}

// ---- Almanac league page ----

void writeLeagueTable(const CCompetition& c, bool withLinks, std::ostream& out)
{
    // Only competitions with id below 490 and kind 1 get a table; others write nothing here.
    if (c.mi_id >= 490 || c.mi_kind != 1)
        return;
    const int promotion = c.mi_promotionPlaces;
    const int relegation = c.mi_relegationPlaces;
    const bool multiDay = isMultiDayType(c.mi_format);
    out << "<table><thead><caption>League Table</caption></thead>";
    if (multiDay)
        out << "<tr><th width=70>Pos</th><th width=270>Team</th><th width=70 align=right>P</th>"
               "<th width=70 align=right>W</th><th width=70 align=right>D</th><th width=70 align=right>T</th>"
               "<th width=70 align=right>L</th><th width=70 align=right>Bat</th><th width=70 align=right>Bowl</th>"
               "<th width=70 align=right>Pts</th></tr>\n";
    else
        out << "<tr><th width=70>Pos</th><th width=270>Team</th><th width=70 align=right>P</th>"
               "<th width=70 align=right>W</th><th width=70 align=right>L</th><th width=70 align=right>NR</th>"
               "<th width=70 align=right>Tie</th><th width=70 align=right>Bonus</th><th width=70 align=right>Pts</th>"
               "<th width=70 align=right>NRR</th></tr>\n";
    const int n = static_cast<int>(c.mvo_standings.size());
    for (int i = 0; i < n; ++i) {
        const CStandingsRow& row = c.mvo_standings[static_cast<size_t>(i)];
        const bool high =
            (promotion > 0 && i < promotion) || (relegation > 0 && n >= relegation && i >= n - relegation);
        out << "<tr>" << (high ? "<td class='pos'>" : "<td>") << i + 1 << "</td><td>";
        sideLink(out, withLinks, row.mi_team, htmlSideName(row.mi_team));
        out << "</td>";
        // The generic lambda prints ints and the net run rate text alike.
        const auto cell = [&out](auto value) { out << "<td align=right>" << value << "</td>"; };
        cell(row.mi_won + row.mi_drawn + row.mi_tied + row.mi_lost);
        cell(row.mi_won);
        if (multiDay) {
            cell(row.mi_drawn);
            cell(row.mi_tied);
            cell(row.mi_lost);
            cell(row.mi_battingBonus);
            cell(row.mi_bowlingBonus);
            cell(row.mi_points);
        } else {
            cell(row.mi_lost);
            cell(row.mi_drawn);
            cell(row.mi_tied);
            // Limited-overs rows show one Bonus column holding batting plus bowling bonus.
            cell(row.mi_battingBonus + row.mi_bowlingBonus);
            cell(row.mi_points);
            cell(nrrText(row));
        }
        out << "</tr>\n";
    }
    out << "</table>";
}

void writeLeagueLeadersAndMatches(const CCompetition& c, bool withLinks, std::ostream& out, int detailed)
{
    const int links = withLinks ? 1 : 0;
    out << "<center>";
    CStatsQuery query;
    query.mvi_competitions.push_back(c.mi_id);
    std::vector<CPlayerStatsRow> rows;
    // Up to 999 rows per list. Empty results write no table at all.
    runPlayerQuery(query, kQueryMostRuns, 999, rows);
    if (!rows.empty())
        writePlayerStatsTable(rows, out, links, "Leading Run Scorers", 1, 999, true, detailed);
    runPlayerQuery(query, kQueryMostWickets, 999, rows);
    if (!rows.empty())
        writePlayerStatsTable(rows, out, links, "Leading Wicket Takers", 2, 999, true, detailed);
    const std::vector<CStatsRow> matches = currentSeasonRows(c.mi_id);
    // The match list and its heading are skipped when the season has no matches yet.
    if (!matches.empty()) {
        out << "<p>Matches</p>\n";
        writeMatchListTable(links, false, out, matches);
    }
    std::vector<int32_t> sides;
    // Sides come from the team slots and knockout slots with ids above 0, unique and in order of
    // appearance.
    for (int32_t s : c.mai_teams)
        if (s > 0)
            addUniqueInt(s, sides);
    for (int k = 0; k < 14; ++k)
        if (c.mai_knockout[k] > 0)
            addUniqueInt(c.mai_knockout[k], sides);
    for (int32_t side : sides)
        sideAverages(out, c.mi_id, side, links, detailed);
    out << "</center>";
}

bool writeLeaguePage(const CCompetition& c, const std::string& path, int detailed, int withLinks)
{
    HtmlPage page;
    if (!page.open(path))
        return false;
    std::ostream& out = page.out();
    writePageHead(out, c.ms_name, false, "<body>");
    competitionHeading(out, c);
    // The champion is read from knockout slot 14 and shown only when above 0.
    const int32_t champion = c.mai_knockout[14];
    if (champion > 0) {
        // A country champion gets a space after "Winners:", a club champion none.
        out << (champion < 1000 ? "<center><h2>Winners: " : "<center><h2>Winners:");
        sideLink(out, true, champion, htmlSideName(champion));
        out << "</h2></center>";
    }
    out << "<center>";
    // The league table and the champion always link their sides, whatever withLinks says.
    writeLeagueTable(c, true, out);
    out << "</center>\n<center>";
    writeLeagueLeadersAndMatches(c, withLinks == 1, out, detailed);
    CStatsQuery query;
    query.mvi_competitions.push_back(c.mi_id);
    std::vector<CPlayerStatsRow> rows;
    // The performance lists always link their matches; their players only
    // when the almanac has player pages.
    const int performanceLinks = playerTableLinks(true, withLinks == 1);
    runPlayerQuery(query, kQueryHighestScores, 10, rows);
    writePlayerStatsTable(rows, out, performanceLinks, "Best Batting Performances", 3, 10, true, detailed);
    runPlayerQuery(query, kQueryBestBowling, 10, rows);
    writePlayerStatsTable(rows, out, performanceLinks, "Best Bowling Performances", 4, 10, true, detailed);
    std::vector<CTeamTotalRow> totals;
    runTeamQuery(query, kQueryHighestTotals, 10, totals);
    // Team totals are always written with links switched on.
    writeTeamStatsTable(out, totals, 1, "Highest Team Totals");
    runTeamQuery(query, kQueryLowestTotals, 10, totals);
    writeTeamStatsTable(out, totals, 1, "Lowest Completed Team Totals");
    // The back link climbs one folder, to the almanac root's index.
    out << "</center>\n<p><a href='../index.htm'>Back</a></p>";
    writeHtmlFooter(out);
    out << "</body></html>\n";
    return page.finish();
}
