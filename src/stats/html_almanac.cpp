/*
 * Writes the season almanac as a folder tree of linked HTML pages. writeAlmanac creates the
 * subfolders one by one and writes player, match, side, series and competition pages into them. It
 * then writes the index, records and head-to-head pages at the root. Player pages are chosen
 * before any page is written, in a shared flag list that other writers consult when deciding
 * whether to link a player. The list is cleared when writeAlmanac returns. Head-to-head tables sum
 * each country's stored international records for one format and sort them with compareHeadToHead.
 */
#include "stats/html_almanac.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "world/shell_seam.h"
#include "competitions/competition.h"
#include "competitions/tour.h"
#include "competitions/tournament.h"
#include "data/tables.h"
#include "match/match.h"
#include "people/country.h"
#include "people/player.h"
#include "people/team.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "stats/html_competition.h"
#include "stats/html_match.h"
#include "stats/html_page.h"
#include "stats/html_profiles.h"
#include "stats/records_basin.h"
#include "world/cricket.h"

// Example: season "A/B", side "X", id 7, day 3, month 11, number 2 gives "Alm_AB_X_7_3112" once
// sanitised. The three stamp numbers are joined without separators.
std::string almanacFolderName(const char* seasonName, const char* sideName, int32_t seasonId, int32_t stampDay,
                              int32_t stampMonth, int32_t stampNumber)
{
    std::string season;
    for (const char* p = seasonName != nullptr ? seasonName : ""; *p != '\0'; ++p)
        if (*p != '/')
            season += *p;
    const char* side = sideName != nullptr && sideName[0] != '\0' ? sideName : "Unemployed";
    char tail[64];
    std::snprintf(tail, sizeof tail, "_%d_%d%d%d", seasonId, stampDay, stampMonth, stampNumber);
    return "Alm_" + sanitiseFileName(season.c_str()) + "_" + sanitiseFileName(side) + tail;
}

namespace {

bool makeFolder(const std::string& path)
{
    // Anything other than kDirCreated counts as failure, so a folder that already exists stops the
    // almanac.
    if (makeDirectory(path.c_str()) != kDirCreated) {
        logMessage("Almanac folder %s could not be created", path.c_str());
        return false;
    }
    return true;
}

// Example: folder "F", sub "players", id 12 gives "F/players/12.html". The link texts on the pages
// use the same layout.
std::string pagePath(const std::string& folder, const char* sub, int32_t id)
{
    return folder + "/" + sub + "/" + std::to_string(id) + ".html";
}

void backLink(std::ostream& out)
{
    out << "<p><a href='index.htm'>Back</a></p>";
}

} // namespace

std::string CHeadToHead::winPercentText() const
{
    // No-results are left out of the divisor. Example: 3 won, 2 lost, 1 tied, 2 drawn gives 3/8 =
    // "37.50"; no wins gives "0.00".
    const int32_t results = mi_won + mi_lost + mi_tied + mi_drawn;
    float percent = 0.0f;
    if (mi_won >= 1 && results > 0)
        percent = static_cast<float>(mi_won) / static_cast<float>(results) * 100.0f;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(percent));
    return buffer;
}

bool compareHeadToHead(const CHeadToHead& a, const CHeadToHead& b)
{
    // The same percentage as winPercentText, used as a float. Ties are broken by more draws, then
    // fewer defeats, then more results in all.
    const auto percent = [](const CHeadToHead& r) {
        const int32_t results = r.mi_won + r.mi_lost + r.mi_tied + r.mi_drawn;
        return r.mi_won < 1 || results <= 0 ? 0.0f : static_cast<float>(r.mi_won) / static_cast<float>(results) * 100.0f;
    };
    const float pa = percent(a);
    const float pb = percent(b);
    if (pa != pb)
        return pa > pb;
    if (a.mi_drawn != b.mi_drawn)
        return a.mi_drawn > b.mi_drawn;
    if (a.mi_lost != b.mi_lost)
        return a.mi_lost < b.mi_lost;
    return a.mi_won + a.mi_lost + a.mi_tied + a.mi_drawn > b.mi_won + b.mi_lost + b.mi_tied + b.mi_drawn;
}

void writeHeadToHeadTables(std::ostream& out, int format)
{
    // One zeroed total per country, in table order. The records are summed into these by country
    // index.
    std::vector<CHeadToHead> totals;
    for (const CCountry& country : db_countries) {
        CHeadToHead row;
        row.mi_format = -1;
        row.mi_opponent = -1;
        row.mi_team = country.mi_id;
        row.mi_won = row.mi_lost = row.mi_tied = row.mi_drawn = row.mi_noResult = 0;
        totals.push_back(row);
    }
    if (totals.empty())
        return;
    for (const CIntRecord& record : db_intRecords) {
        // Only records of the requested format (0, 1 or 2) are summed.
        if (record.mi_format != format)
            continue;
        CHeadToHead& total = totals[static_cast<size_t>(getCountryIndex(record.mi_team))];
        total.mi_won += record.mi_won;
        total.mi_lost += record.mi_lost;
        total.mi_tied += record.mi_tied;
        total.mi_drawn += record.mi_drawn;
        total.mi_noResult += record.mi_noResult;
    }
    // The sort must run after summing, since the order depends on the totals.
    std::sort(totals.begin(), totals.end(), compareHeadToHead);
    out << (format == 0 ? "<p><b>Tests</b></p>" : format == 1 ? "<p><b>ODI</b></p>" : "<p><b>T20</b></p>");
    out << "<table width=310><tr><td align=right width=70>Country</td><td align=right width=40>M</td>"
           "<td align=right width=40>W</td><td align=right width=40>D</td><td align=right width=40>L</td>"
           "<td align=right width=40>T</td><td align=right width=40>%</td></tr>";
    for (const CHeadToHead& t : totals) {
        // M counts no-results as well, although the percentage leaves them out. A country with no
        // matches at all gets no row.
        const int32_t matches = t.mi_won + t.mi_lost + t.mi_tied + t.mi_drawn + t.mi_noResult;
        if (matches <= 0)
            continue;
        out << "<tr><td><a href='teams/" << t.mi_team << ".html'>" << htmlEscape(sideShortName(t.mi_team))
            << "</a></td>";
        for (int32_t v : {matches, t.mi_won, t.mi_drawn, t.mi_lost, t.mi_tied})
            out << "<td align=right>" << v << "</td>";
        out << "<td align=right>" << t.winPercentText() << "</td></tr>";
    }
    out << "</table>";
}

bool writeHeadToHeadsPage(const std::string& folder)
{
    HtmlPage page;
    if (!page.open(folder + "/headtoheads.html"))
        return false;
    std::ostream& out = page.out();
    writePageHead(out, "Kestrove International Head-To-Head", false, "<body><font face='arial'>\n");
    out << "<center><p>All Time Historical International Head-to-Head Records</p>";
    // One table per format, 0 to 2, each under its own heading.
    for (int format = 0; format < 3; ++format)
        writeHeadToHeadTables(out, format);
    out << "</center>\n";
    backLink(out);
    out << "</font></body></html>\n";
    return page.finish();
}

bool writeRecordsPage(const std::string& folder, int playerPages)
{
    HtmlPage page;
    if (!page.open(folder + "/records.html"))
        return false;
    std::ostream& out = page.out();
    writePageHead(out, "Kestrove Records", false, "<body><font face='arial'>\n");
    writeRecordsSections(out, 1, db_firstClassRecords, true, "First Class Records", playerPages, false);
    writeRecordsSections(out, 1, db_testRecords, true, "Test Match Records", playerPages, false);
    writeRecordsSections(out, 1, db_listARecords, false, "List-A Limited Overs Records", playerPages, false);
    writeRecordsSections(out, 1, db_odiRecords, false, "One Day International Records", playerPages, false);
    backLink(out);
    out << "</font></body></html>\n";
    return page.finish();
}

bool writeAlmanacIndex(const std::string& folder)
{
    HtmlPage page;
    if (!page.open(folder + "/index.htm"))
        return false;
    std::ostream& out = page.out();
    const int32_t season = currentSeason();
    writePageHead(out, "Kestrove Almanack", false, "<body><font face='arial'>\n");
    out << "<center><h2>Kestrove Almanack</h2></center>\n<center><p>Season: " << htmlEscape(seasonDisplayName(season))
        << "</p></center>\n";
    out << "<center><table><tr>\n<td width=650><center><b>Domestic Competitions</b></center></td>\n</tr>\n";
    for (const CCompetition& c : db_competitions) {
        // Only active competitions of the current season with ids below 490 are listed here.
        // writeAlmanac writes league pages for exactly these, so every link has a page.
        if (c.mi_id >= 490 || c.mi_season != season || !c.mb_active)
            continue;
        out << "<tr><td><center><a href='competitions/" << c.mi_id << ".html'>" << htmlEscape(c.ms_name) << "</a>";
        // The host link is written only when the index lookup really returns the country with that
        // id, and never on an empty country table.
        const bool hostPage = c.mi_country >= 0 && !db_countries.empty() &&
                              db_countries[static_cast<size_t>(getCountryIndex(c.mi_country))].mi_id == c.mi_country;
        if (hostPage)
            out << " - (<a href='teams/" << c.mi_country << ".html'>" << htmlEscape(sideShortName(c.mi_country))
                << "</a>)";
        out << "\n</center></td></tr>\n";
    }
    out << "</table>\n</center>\n<br>\n";
    static const char* sections[3] = {"Test Series", "ODI Series", "T20I Series"};
    out << "<center>\n";
    for (int format = 0; format < 3; ++format) {
        out << "<table>\n<tr>\n<td width=650><center><b>" << sections[format] << "</b></center></td></tr>\n";
        // Series links use the position in db_series, matching the file names writeAlmanac gives
        // the series pages.
        for (size_t i = 0; i < db_series.size(); ++i) {
            const CSeries& s = db_series[i];
            if (s.mi_season != season || s.mi_format != format)
                continue;
            // Both texts come from static buffers: each is written out before
            // the next is made.
            out << "<tr><td><center>";
            if (!db_tours.empty())
                out << htmlEscape(db_tours[static_cast<size_t>(getTourIndex(s.mi_tourId))].dateRangeText());
            out << " - <a href='series/" << i << ".html'>" << htmlEscape(htmlCountryName(s.mi_side1)) << " vs "
                << htmlEscape(htmlCountryName(s.mi_side2)) << " - ";
            out << htmlEscape(s.stateText()) << "</a>\n</center></td></tr>\n";
        }
        out << "</table>\n<br>\n";
    }
    out << "</center><br>\n";
    out << "<center><table><tr>\n<td width=650><center><b>International Competitions</b></center></td>\n</tr>\n";
    for (const CCompetition& c : db_competitions) {
        // Ids of 490 and above are listed here, under the second heading.
        if (c.mi_id < 490 || c.mi_season != season || !c.mb_active)
            continue;
        // Only competitions with a page of their own (the tournaments) are
        // linked.
        bool hasPage = false;
        // A tournament sharing the competition's id is what gets a page in writeAlmanac, so only
        // those are linked.
        for (const CTournament& t : db_tournaments)
            hasPage = hasPage || t.mi_id == c.mi_id;
        out << "<tr><td><center>";
        if (hasPage)
            out << "<a href='competitions/" << c.mi_id << ".html'>" << htmlEscape(c.ms_name) << "</a>";
        else
            out << htmlEscape(c.ms_name);
        out << "<br>\n</center></td></tr>\n";
    }
    out << "</table>\n";
    out << "<p><a href='records.html'>Records</a></p><p><a href='headtoheads.html'>Head-to-Head</a></p><br>\n";
    writeHtmlFooter(out, false);
    out << "</center></font></body></html>\n";
    return page.finish();
}

int writeAlmanac(const std::string& outputFolder, const std::string& name, int withPlayers, int extended)
{
    // The almanac name is sanitised before it becomes a folder name.
    const std::string folder = outputFolder + "/" + sanitiseFileName(name.c_str());
    shellSeam().redraw("Outputting almanac", 5);
    // The root and players folders must both be new; failing either returns -1 before any page is
    // written.
    if (!makeFolder(folder) || !makeFolder(folder + "/players"))
        return -1;
    shellSeam().redraw("Outputting almanac... players", 7);
    bool ok = true;
    // Which players get a page, known before any page links to one.
    std::vector<uint8_t>& pages = almanacPlayerPages();
    // One flag per player index, all 0 unless withPlayers is 1. In that case only players in some
    // country's squad get a page. Ids outside the player table are skipped.
    pages.assign(db_players.size() + 1, 0);
    if (withPlayers == 1)
        for (const CCountry& country : db_countries)
            for (const std::vector<int32_t>& squad : country.mi_squads)
                for (int32_t id : squad)
                    if (id >= 0 && static_cast<size_t>(id) < db_players.size())
                        pages[static_cast<size_t>(id)] = 1;
    // The flag list is cleared on every return from here on, including the early -1 returns.
    struct Reset {
        ~Reset() { almanacPlayerPages().clear(); }
    } reset;
    for (size_t i = 0; i < db_players.size(); ++i) {
        // Progress moves one step every 64 players: player 640 shows 5 + 10 = 15.
        if (withPlayers == 1 && i % 64 == 0)
            shellSeam().redraw("Outputting almanac.. players", 5 + static_cast<int32_t>(i / 64));
        if (pages[i] != 0)
            ok = writePlayerProfileHtml(db_players[i], 1, pagePath(folder, "players", static_cast<int32_t>(i))) && ok;
    }
    if (!makeFolder(folder + "/matches"))
        return -1;
    shellSeam().redraw("Outputting almanac.. matches", 93);
    // Archived matches first, then current ones; null entries are skipped.
    for (const std::vector<CMatch*>* list : {&db_archivedMatches, &db_matches})
        for (const CMatch* m : *list)
            if (m != nullptr)
                ok = writeScorecardHtml(m, pagePath(folder, "matches", m->mi_id), 1) && ok;
    if (!makeFolder(folder + "/teams"))
        return -1;
    // Every country gets a team page, whatever withPlayers is.
    for (const CCountry& country : db_countries)
        ok = writeTeamProfilePage(country, 1, pagePath(folder, "teams", country.mi_id), extended, withPlayers) && ok;
    // Clubs get their profile page too, so that the links to them from the
    // league pages and match lists lead somewhere.
    for (CTeam& club : db_teams)
        ok = writeTeamProfileHtml(club, pagePath(folder, "teams", club.mi_id)) && ok;
    shellSeam().redraw("Outputting almanac.. matches", 97);
    if (!makeFolder(folder + "/series"))
        return -1;
    // Each series page is named by its index, as the index page links it.
    for (size_t i = 0; i < db_series.size(); ++i)
        ok = writeSeriesPage(db_series[i], pagePath(folder, "series", static_cast<int32_t>(i)), extended, withPlayers) &&
             ok;
    if (!makeFolder(folder + "/competitions"))
        return -1;
    const int32_t season = currentSeason();
    // The same filter as the index page's first list, so each linked league has a page.
    for (const CCompetition& c : db_competitions)
        if (c.mi_id < 490 && c.mi_season == season && c.mb_active)
            ok = writeLeaguePage(c, pagePath(folder, "competitions", c.mi_id), extended, withPlayers) && ok;
    // Tournament pages are written under their own ids into the same competitions folder.
    for (const CTournament& t : db_tournaments)
        ok = writeCompetitionSeasonPage(t, 1, pagePath(folder, "competitions", t.mi_id), extended, withPlayers) && ok;
    // The index is written after all the pages it links to.
    ok = writeAlmanacIndex(folder) && ok;
    // The overlay's percentages are whole: 99.9 shows as 99.
    shellSeam().redraw("Outputting almanac.. done", 99);
    ok = writeRecordsPage(folder, withPlayers) && ok;
    ok = writeHeadToHeadsPage(folder) && ok;
    // A failed page gives -2 only after all pages were tried; folder failures return -1 earlier
    // and leave the pages already written in place.
    return ok ? 0 : -2;
}
