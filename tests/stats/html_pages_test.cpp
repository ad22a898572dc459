// Behaviour of the HTML page writers: escaping and file names, checked
// writes, the almanac's folders, and the edge cases of the tables and pages.

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <tuple>
#include <vector>

#include "world/shell_seam.h"
#include "html_world.h"
#include "stats/html_almanac.h"
#include "stats/html_competition.h"
#include "stats/html_page.h"
#include "stats/html_profiles.h"

namespace {

std::string tempDir(const char* name)
{
    const std::string dir = std::string(testing::TempDir()) + "kestrove_pages_" + name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// A disk that holds at most `bytes` bytes a file (the process's file-size
// limit; a write past it fails instead of raising its signal) for the life
// of the object; below 0 no limit is set.
class FileSizeLimit {
public:
    explicit FileSizeLimit(long bytes)
    {
        if (bytes < 0)
            return;
        m_active = getrlimit(RLIMIT_FSIZE, &m_saved) == 0;
        if (!m_active)
            return;
        m_handler = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = static_cast<rlim_t>(bytes);
        EXPECT_EQ(0, setrlimit(RLIMIT_FSIZE, &limit));
    }
    ~FileSizeLimit()
    {
        if (!m_active)
            return;
        setrlimit(RLIMIT_FSIZE, &m_saved);
        signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    bool m_active = false;
    rlimit m_saved{};
    void (*m_handler)(int) = SIG_DFL;
};

} // namespace

TEST(HtmlText, EscapesMarkupAndKeepsPlainAndLatin1Text)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Hamwick Town", "Hamwick Town"},
        {"O'Hare", "O&#39;Hare"},
        {"Fish & Chips", "Fish &amp; Chips"},
        {"<b>\"bold\"</b>", "&lt;b&gt;&quot;bold&quot;&lt;/b&gt;"},
        {"J\xF6rn \xA3" "5", "J\xF6rn \xA3" "5"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.out, htmlEscape(c.in)) << c.in;
    EXPECT_EQ("", htmlEscape(nullptr));
}

TEST(HtmlText, SanitisesFileNames)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Smith", "Smith"},
        {"2012/13", "2012_13"},
        {"..", "__"},
        {".", "_"},
        {"", "_"},
        {"../../etc", ".._.._etc"},
        {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i"},
        {"tab\there\x01", "tab_here_"},
        {"M\xFCller", "M\xFCller"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.out, sanitiseFileName(c.in)) << c.in;
}

TEST(HtmlText, AlmanacFolderName)
{
    EXPECT_EQ("Alm_201213_Hamwick Town_375_1211491", almanacFolderName("2012/13", "Hamwick Town", 375, 12, 11, 491));
    EXPECT_EQ("Alm_2013_Unemployed_376_1110", almanacFolderName("2013", nullptr, 376, 1, 1, 10));
    EXPECT_EQ("Alm_2013_A_B_376_111", almanacFolderName("2013", "A/B", 376, 1, 1, 1));
}

TEST(HtmlText, ScreenPageFileNames)
{
    EXPECT_EQ("out/comp505_201212122310.html", competitionPagePath("out", 505, "201212122310"));
    EXPECT_EQ("out/.._x_profile_201212122310.html", playerPagePath("out", "../x", "201212122310"));
    EXPECT_EQ("out/country_3A_B_201212122310.html", countryPagePath("out", 3, "A/B", "201212122310"));
    EXPECT_EQ("out/team1001_HAM_201212122310.html", clubPagePath("out", 1001, "HAM", "201212122310"));
    const std::string stamp = pageTimeStamp();
    EXPECT_EQ(12u, stamp.size());
    EXPECT_EQ(std::string::npos, stamp.find_first_not_of("0123456789"));
}

class HtmlPages : public HtmlWorld {};

TEST_F(HtmlPages, FailedWritesAreNeverReportedAsSaved)
{
    // A folder that does not exist (nothing can be created), and a disk
    // that takes the open but not one byte: the page is reported as failed
    // and no file of it is left.
    const std::string dir = tempDir("failed");
    for (bool full : {false, true}) {
        const std::string path = full ? dir + "/page.html" : std::string("/nonexistent-kestrove/page.html");
        FileSizeLimit limit(full ? 0 : -1);
        EXPECT_FALSE(writePlayerProfileHtml(db_players[3], 0, path)) << path;
        EXPECT_FALSE(writeCompetitionSeasonPage(db_tournaments[0], 0, path, 0)) << path;
        EXPECT_FALSE(writeCompetitionScreenPage(db_competitions[0], path)) << path;
        EXPECT_FALSE(writeLeaguePage(db_competitions[0], path, 0, 1)) << path;
        EXPECT_FALSE(writeTeamProfilePage(db_countries[0], 0, path, 0, 0)) << path;
        EXPECT_FALSE(writeTeamProfileHtml(db_teams[0], path)) << path;
        EXPECT_FALSE(writeSeriesPage(db_series[0], path, 0)) << path;
        // The almanac's own pages take a folder and name their page.
        const std::string folder = full ? dir : std::string("/nonexistent-kestrove");
        EXPECT_FALSE(writeAlmanacIndex(folder)) << folder;
        EXPECT_FALSE(writeRecordsPage(folder, 0)) << folder;
        EXPECT_FALSE(writeHeadToHeadsPage(folder)) << folder;
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    EXPECT_TRUE(writeTeamProfileHtml(db_teams[0], dir + "/club.html"));
    EXPECT_FALSE(std::filesystem::is_empty(dir + "/club.html"));
}

// A club's squad line names its players and skips empty slots and ids
// beyond the player table.
TEST_F(HtmlPages, ClubSquadLineSkipsEmptyAndUnknownSlots)
{
    const std::string dir = tempDir("club");
    CTeam club = db_teams[0];
    std::fill(std::begin(club.mi_squad), std::end(club.mi_squad), -1);
    club.mi_squad[0] = 0;
    club.mi_squad[2] = 1000000;
    club.mi_squad[3] = 1;
    ASSERT_TRUE(writeTeamProfileHtml(club, dir + "/club.html"));
    const std::string page = readAll(dir + "/club.html");
    EXPECT_TRUE(contains(page, "<td>F Player0, F Player1</td>")) << page.substr(0, 400);
}

// The disk fills up while the almanac is written: every page either reaches
// its folder whole or leaves no file at all (no empty page, no cut page, no
// temporary file).
TEST_F(HtmlPages, AnAlmanacOnAFullDiskLeavesNoEmptyOrCutPage)
{
    const std::string dir = tempDir("fulldisk");
    ASSERT_EQ(0, writeAlmanac(dir, "whole", 1, 1));
    std::vector<uintmax_t> sizes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir + "/whole")) {
        if (entry.is_regular_file())
            sizes.push_back(entry.file_size());
    }
    ASSERT_GT(sizes.size(), 4u);
    std::sort(sizes.begin(), sizes.end());
    // Room for the smaller half of the pages.
    int result = 0;
    {
        FileSizeLimit limit(static_cast<long>(sizes[sizes.size() / 2]));
        result = writeAlmanac(dir, "full", 1, 1);
    }
    EXPECT_EQ(-2, result);
    size_t kept = 0;
    size_t dropped = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir + "/whole")) {
        if (!entry.is_regular_file())
            continue;
        const auto other = dir + "/full/" + std::filesystem::relative(entry.path(), dir + "/whole").string();
        if (!std::filesystem::exists(other)) {
            ++dropped;
            continue;
        }
        ++kept;
        EXPECT_EQ(readAll(entry.path().string()), readAll(other)) << other;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir + "/full")) {
        if (entry.is_regular_file()) {
            EXPECT_TRUE(std::filesystem::exists(dir + "/whole/" +
                                                std::filesystem::relative(entry.path(), dir + "/full").string()))
                << entry.path();
        }
    }
    EXPECT_GT(kept, 0u);
    EXPECT_GT(dropped, 0u);
}

TEST_F(HtmlPages, AlmanacIsWrittenOnceAndStaysInsideTheOutputFolder)
{
    const std::string dir = tempDir("almanac");
    EXPECT_EQ(-1, writeAlmanac(dir + "/missing", "Alm_x", 1, 0));
    EXPECT_EQ(0, writeAlmanac(dir, "../Alm_x", 0, 0));
    EXPECT_TRUE(std::filesystem::is_directory(dir + "/.._Alm_x/players"));
    EXPECT_TRUE(std::filesystem::is_empty(dir + "/.._Alm_x/players"));   // no player pages without the switch
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir).parent_path() / "Alm_x"));
    EXPECT_EQ(-1, writeAlmanac(dir, "../Alm_x", 0, 0));
    // Without player pages, nothing links to one.
    const std::string league = readAll(dir + "/.._Alm_x/competitions/10.html");
    EXPECT_FALSE(contains(league, "players/"));
}

TEST_F(HtmlPages, PlayerTableEdgeCases)
{
    std::vector<CPlayerStatsRow> rows(25);
    for (int i = 0; i < 25; ++i)
        rows[static_cast<size_t>(i)].mi_player = i;
    std::vector<CPlayerStatsRow> none;
    const std::string bare = "<table width=1000><thead><caption><b>C</b></caption></thead></table>\n";
    std::ostringstream a, b, c, d;
    writePlayerStatsTable(none, a, 1, "C", 1, 10, true, 0);
    writePlayerStatsTable(rows, b, 1, "C", 1, 0, true, 0);
    writePlayerStatsTable(rows, c, 1, "C", 5, 10, true, 0);
    EXPECT_EQ(bare, a.str());
    EXPECT_EQ(bare, b.str());
    EXPECT_EQ(bare, c.str());
    writePlayerStatsTable(rows, d, 0, "C", 2, 10, false, 1);
    const std::string wide = d.str();
    EXPECT_TRUE(contains(wide, "<table width=1300>"));
    EXPECT_TRUE(contains(wide, "bgcolor=#CCCCCC>Oth"));
    EXPECT_FALSE(contains(wide, "<a href"));
    size_t count = 0;
    for (size_t at = wide.find("<tr><td>"); at != std::string::npos; at = wide.find("<tr><td>", at + 1))
        ++count;
    EXPECT_EQ(10u, count);

    // While an almanac is written only players with a page of their own are
    // linked; the first player of the table is one like any other.
    struct PagesBack {
        std::vector<uint8_t> saved = almanacPlayerPages();
        ~PagesBack() { almanacPlayerPages() = saved; }
    } pagesBack;
    almanacPlayerPages() = {1, 0, 1, 0};
    std::ostringstream e;
    writePlayerStatsTable(rows, e, 1, "C", 1, 5, false, 0);
    for (int player = 0; player < 5; ++player)
        EXPECT_EQ(player == 0 || player == 2,
                  contains(e.str(), "<a href='../players/" + std::to_string(player) + ".html'>"))
            << player;

    // Links without players (an almanac without player pages): the match of
    // a performance is linked, no player is.
    rows[0].mi_matchId = 100;
    std::ostringstream f;
    writePlayerStatsTable(rows, f, kLinksWithoutPlayers, "C", 3, 5, false, 0);
    EXPECT_TRUE(contains(f.str(), "<a href='../matches/100.html'>")) << f.str();
    EXPECT_FALSE(contains(f.str(), "../players/")) << f.str();
}

TEST_F(HtmlPages, MatchListOfFixturesOnly)
{
    std::vector<CStatsRow> rows(2);
    rows[0].mi_home = kClubA;
    rows[0].mi_away = kClubB;
    rows[0].mi_matchId = -1;
    rows[1] = rows[0];
    rows[1].mi_home = -2;   // a tour entry: no page to link to
    std::ostringstream empty, unlinked, linked;
    EXPECT_EQ(0, writeMatchListTable(1, true, empty, {}));
    EXPECT_EQ("", empty.str());
    EXPECT_EQ(1, writeMatchListTable(0, true, unlinked, rows));
    EXPECT_FALSE(contains(unlinked.str(), "<a "));
    EXPECT_TRUE(contains(unlinked.str(), "<td width=350> - </td>"));
    writeMatchListTable(1, false, linked, rows);
    EXPECT_TRUE(contains(linked.str(), "<a href='../teams/1001.html'>Hamwick Town</a>"));
    EXPECT_FALSE(contains(linked.str(), "teams/-2"));
    // Each side links to its own page: home first, away after "vs".
    EXPECT_TRUE(contains(linked.str(), "<td width=420><a href='../teams/1001.html'>Hamwick Town</a> vs "
                                       "<a href='../teams/1002.html'>Oldbury Rovers</a></td>"))
        << linked.str();
}

TEST_F(HtmlPages, WinnersLineAndHighlightedPlaces)
{
    const std::string dir = tempDir("league");
    CCompetition& league = db_competitions[0];
    league.mi_promotionPlaces = 0;
    league.mi_relegationPlaces = 2;
    league.mvo_standings.clear();
    for (int i = 0; i < 8; ++i)
        league.mvo_standings.push_back(CStandingsRow(i % 2 == 0 ? kClubA : kClubB, kLeague));
    ASSERT_TRUE(writeLeaguePage(league, dir + "/league.html", 0, 0));
    const std::string page = readAll(dir + "/league.html");
    EXPECT_TRUE(contains(page, "<center><h2>Winners:<a href='../teams/1001.html'>Hamwick Town</a></h2></center>"));
    EXPECT_TRUE(contains(page, "<center><h2>Eastland Twenty 2012/13 (Eastland)</h2></center>"));
    // Positions 7 and 8 are marked on the league page...
    EXPECT_FALSE(contains(page, "<td class='pos'>6</td>"));
    EXPECT_TRUE(contains(page, "<td class='pos'>7</td>"));
    EXPECT_TRUE(contains(page, "<td class='pos'>8</td>"));
    // ...and one more on the competition screen's page.
    ASSERT_TRUE(writeCompetitionScreenPage(league, dir + "/screen.html"));
    const std::string screen = readAll(dir + "/screen.html");
    size_t marked = 0;
    for (size_t at = screen.find("<tr><td class='pos'>"); at != std::string::npos;
         at = screen.find("<tr><td class='pos'>", at + 1))
        ++marked;
    EXPECT_EQ(3u, marked);
    EXPECT_FALSE(contains(screen, "<a href"));

    league.mai_knockout[14] = 2;
    ASSERT_TRUE(writeLeaguePage(league, dir + "/league2.html", 0, 0));
    EXPECT_TRUE(contains(readAll(dir + "/league2.html"), "<h2>Winners: <a href='../teams/2.html'>Westmark</a>"));
    league.mai_knockout[14] = -1;
    ASSERT_TRUE(writeLeaguePage(league, dir + "/league3.html", 0, 0));
    EXPECT_FALSE(contains(readAll(dir + "/league3.html"), "Winners"));
}

TEST_F(HtmlPages, PlayerPagePersonalLines)
{
    const std::string dir = tempDir("player");
    CPlayer& p = db_players[20];   // a player of no match this season
    p.mi_birthDay = -1;
    p.mi_birthMonth = 3;
    p.mi_birthYear = 1987;
    p.mi_battingHand = 2;
    p.mi_daysInjuredThisSeason = 1;
    p.mi_nhTeam = kClubA;
    ASSERT_TRUE(writePlayerProfileHtml(p, 0, dir + "/p.html"));
    const std::string page = readAll(dir + "/p.html");
    EXPECT_TRUE(contains(page, "<p>Born: 3.1987(Aged: "));
    EXPECT_TRUE(contains(page, "<p>Batting Type:  </p>"));
    EXPECT_TRUE(contains(page, "<p>Injury Record: 1 day listed as injured this season</p>"));
    EXPECT_TRUE(contains(page, "<p>Team (NH): Hamwick Town</p>"));
    EXPECT_FALSE(contains(page, "Averages"));
    EXPECT_TRUE(contains(page, "</table><br><br><br><br>\n<table>\n<tr><th>Season</th>"));
    // Without links only the way back links anywhere.
    EXPECT_EQ(page.find("<a href"), page.find("<a href='../index.htm'>Back</a>"));
    EXPECT_EQ(page.rfind("<a href"), page.find("<a href='../index.htm'>Back</a>"));
}

TEST_F(HtmlPages, CompetitionLabels)
{
    const struct {
        int32_t id;
        const char* label;
    } cases[] = {{kLeague, "ET"}, {495, "FRE"}, {509, "T20I"}, {503, "Tour"}, {501, ""}, {kTournament, "CON"},
                 {600, "T20I"}};
    for (const auto& c : cases)
        EXPECT_EQ(c.label, competitionLabel(c.id)) << c.id;
}

// Multi-day competitions (formats 1, 3, 5) show draws and bonus points;
// the others do not.
TEST_F(HtmlPages, StandingsColumnsByFormat)
{
    CCompetition c = db_competitions[static_cast<size_t>(getCompetitionIndex(kLeague))];
    for (int32_t format = 1; format <= 9; ++format) {
        c.mi_format = format;
        std::ostringstream out;
        writeCompetitionStandingsTable(c, out);
        const bool multiDay = format == 1 || format == 3 || format == 5;
        EXPECT_EQ(multiDay, contains(out.str(), ">Drawn</th>")) << format;
    }
}

// A competition of no country names none in its page heading.
TEST_F(HtmlPages, CompetitionHeadingNamesItsCountry)
{
    const std::string dir = tempDir("heading");
    const struct {
        int32_t id;
        const char* heading;
    } cases[] = {{kTournament, "<h2>Cup of Nations 2012/13</h2>"}, {kLeague, "<h2>Eastland Twenty 2012/13 (Eastland)</h2>"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(writeCompetitionScreenPage(getCompetition(getCompetitionIndex(c.id)), dir + "/c.html"));
        EXPECT_TRUE(contains(readAll(dir + "/c.html"), c.heading)) << readAll(dir + "/c.html").substr(0, 600);
    }
}

TEST_F(HtmlPages, CountryPageWithoutLinks)
{
    const std::string dir = tempDir("country");
    ASSERT_TRUE(writeTeamProfilePage(db_countries[0], 0, dir + "/c.html", 0, 0));
    const std::string page = readAll(dir + "/c.html");
    // Only the side's own domestic competition is linked.
    EXPECT_EQ(page.find("<a href"), page.find("<a href='../competitions/10.html'>Eastland Twenty</a>"));
    EXPECT_EQ(page.rfind("<a href"), page.find("<a href='../competitions/10.html'>"));
    // The twenty-over squad: names with a blank after each.
    EXPECT_TRUE(contains(page, "<tr><td>F Player0 , F Player1 , F O&#39;Hare &lt;&amp;&gt; </td></tr>"));
    EXPECT_TRUE(contains(page, "<p>T20 Matches</p>\n"));
    EXPECT_TRUE(contains(page, "<h2>T20I Records</h2>"));
    EXPECT_FALSE(contains(page, "ODI Records"));
    EXPECT_TRUE(contains(page, "Most Recent Squads"));

    // A side with no squad has no squads heading.
    CCountry unnamed = db_countries[0];
    for (std::vector<int32_t>& squad : unnamed.mi_squads)
        squad.clear();
    ASSERT_TRUE(writeTeamProfilePage(unnamed, 0, dir + "/u.html", 0, 0));
    EXPECT_FALSE(contains(readAll(dir + "/u.html"), "Most Recent Squads"));
}

TEST_F(HtmlPages, SeriesWithoutMatches)
{
    const std::string dir = tempDir("series");
    db_series[0].mi_id = 602;
    ASSERT_TRUE(writeSeriesPage(db_series[0], dir + "/0.html", 0));
    const std::string page = readAll(dir + "/0.html");
    EXPECT_TRUE(contains(page, "<p><b>Matches</b></p>\n<p><b>Averages</b></p>\n<br>\n"));
    EXPECT_TRUE(contains(page, "<p><b>T20 Series - </b></p>\n"));
    EXPECT_TRUE(contains(page, "<caption>Lowest Completed Team Totals</caption>"));
}

// A tour of the series with its itinerary running from the season's day 0 to
// day 40; its series id picks the matches its performances come from.
static void addSeriesTour(int32_t id, int32_t seriesId)
{
    CTour tour;
    tour.mi_id = id;
    tour.mi_seriesId = seriesId;
    tour.addEvent(TOUR_EVENT_T20I, 0);
    tour.addEvent(TOUR_EVENT_T20I, 40);
    db_tours.push_back(tour);
}

TEST_F(HtmlPages, SeriesPageReadsItsTour)
{
    const std::string dir = tempDir("series_tour");
    // Best performances and side totals follow the tour's series id; the
    // matches and averages keep to the series' own id, which has no match.
    addSeriesTour(3, 1);
    addSeriesTour(7, kTournament);
    db_series[0].mi_id = 602;
    db_series[0].mi_tourId = 7;
    ASSERT_TRUE(writeSeriesPage(db_series[0], dir + "/0.html", 0));
    std::string page = readAll(dir + "/0.html");
    EXPECT_TRUE(contains(page, "<p><b>T20 Series - Oct - Nov 2012</b></p>\n"))
        << page;
    EXPECT_TRUE(contains(page, "<p><b>Matches</b></p>\n<p><b>Averages</b></p>\n<br>\n"));
    const size_t batting = page.find("Best Batting Performances");
    ASSERT_NE(std::string::npos, batting);
    EXPECT_NE(std::string::npos, page.find("O&#39;Hare &lt;&amp;&gt;", batting));
    // Scores with the not-out mark, best bowling as wickets-runs.
    const size_t bowling = page.find("Best Bowling Performances");
    ASSERT_NE(std::string::npos, bowling);
    const std::string battingTable = page.substr(batting, bowling - batting);
    EXPECT_TRUE(contains(battingTable, "<td align = right>45*</td>")) << battingTable;
    EXPECT_TRUE(contains(page.substr(bowling), "<td align = right>2-30</td>"));
    const size_t highest = page.find("Highest Team Totals");
    ASSERT_NE(std::string::npos, highest);
    EXPECT_NE(std::string::npos, page.find("matches/200.html", highest));

    // A pairing of a three-country series has no tour of its own: its page
    // shows its own dates and keeps every table to its own id; the format
    // line holds the date range alone.
    CSeries pairing = db_series[0];
    pairing.mi_format = 3;
    pairing.mi_tourId = 0;
    pairing.mi_triSeriesId = 4;
    pairing.mo_startDate = {};
    pairing.mo_endDate = {};
    pairing.mo_startDate.mi_month = 2;
    pairing.mo_startDate.mi_year = 2013;
    pairing.mo_endDate = pairing.mo_startDate;
    ASSERT_TRUE(writeSeriesPage(pairing, dir + "/1.html", 0));
    page = readAll(dir + "/1.html");
    EXPECT_TRUE(contains(page, "<body><center><p><b>Feb 2013</b></p>\n")) << page;
    EXPECT_FALSE(contains(page, "O&#39;Hare"));
    EXPECT_TRUE(contains(page, "<caption>Lowest Completed Team Totals</caption>"));
}

// A pairing of a three-country series in a format other than the
// three-country one (its three-country id set, no tour of its own) keeps to
// its own dates and matches too, not those of the first tour held.
TEST_F(HtmlPages, SeriesPairingOfAnyFormatKeepsToItself)
{
    const std::string dir = tempDir(("series_pairing_" + std::to_string(getpid())).c_str());
    addSeriesTour(7, kTournament);
    CSeries pairing = db_series[0];
    pairing.mi_id = 602;
    pairing.mi_format = 1;
    pairing.mi_tourId = 0;
    pairing.mi_triSeriesId = 4;
    pairing.mo_startDate = {};
    pairing.mo_startDate.mi_month = 2;
    pairing.mo_startDate.mi_year = 2013;
    pairing.mo_endDate = pairing.mo_startDate;
    ASSERT_TRUE(writeSeriesPage(pairing, dir + "/p.html", 0));
    const std::string page = readAll(dir + "/p.html");
    EXPECT_TRUE(contains(page, "<p><b>ODI Series - Feb 2013</b></p>\n")) << page;
    EXPECT_FALSE(contains(page, "O&#39;Hare"));
    std::filesystem::remove_all(dir);
}

TEST_F(HtmlPages, AlmanacIndexListsTheSeasonsSeries)
{
    const std::string dir = tempDir("almanac_series");
    addSeriesTour(7, 600);
    db_series[0].mi_tourId = 7;
    db_series[0].mi_played = 1;
    db_series[0].mi_wins2 = 1;
    CSeries other = db_series[0];
    other.mi_season = kSeason - 1;   // last season's series: written, not listed
    db_series.push_back(other);
    CSeries pairing = db_series[0];
    pairing.mi_format = 3;           // pairing of a three-country series: written, not listed
    db_series.push_back(pairing);
    ASSERT_EQ(0, writeAlmanac(dir, "Alm", 0, 0));
    const std::string index = readAll(dir + "/Alm/index.htm");
    const std::string line = "<tr><td><center>Oct - Nov 2012 - <a href='series/0.html'>Eastland vs Westmark - "
                             "Westmark lead the series 1-0</a>\n</center></td></tr>\n";
    EXPECT_TRUE(contains(index, line)) << index;
    EXPECT_FALSE(contains(index, "series/1.html"));
    EXPECT_FALSE(contains(index, "series/2.html"));
    for (const char* page : {"0.html", "1.html", "2.html"})
        EXPECT_TRUE(std::filesystem::exists(dir + "/Alm/series/" + page)) << page;
}

TEST_F(HtmlPages, HeadToHeadOrderAndPercentages)
{
    CHeadToHead a;
    a.mi_won = 2;
    a.mi_lost = 1;
    EXPECT_EQ("66.67", a.winPercentText());
    CHeadToHead b = a;
    b.mi_drawn = 0;
    a.mi_won = 4;
    a.mi_lost = 1;
    a.mi_drawn = 1;   // 4 of 6 = 66.67 too, with a draw
    EXPECT_TRUE(compareHeadToHead(a, b));
    EXPECT_FALSE(compareHeadToHead(b, a));
    // Equal percentage, draws and losses: more results first (1 of 2 below
    // 2 of 4 with a tie).
    CHeadToHead fewer;
    fewer.mi_won = 1;
    fewer.mi_lost = 1;
    CHeadToHead more = fewer;
    more.mi_won = 2;
    more.mi_tied = 1;
    EXPECT_TRUE(compareHeadToHead(more, fewer));
    EXPECT_FALSE(compareHeadToHead(fewer, more));
    CHeadToHead noResult;
    noResult.mi_noResult = 1;
    EXPECT_EQ("0.00", noResult.winPercentText());
    std::ostringstream out;
    writeHeadToHeadTables(out, 2);
    const std::string text = out.str();
    EXPECT_TRUE(contains(text, "<p><b>T20</b></p>"));
    EXPECT_LT(text.find("teams/1.html"), text.find("teams/2.html"));
    EXPECT_FALSE(contains(text, "teams/999.html"));   // no results in the format
}

TEST_F(HtmlPages, TournamentStagesAndKnockouts)
{
    CTournament& t = db_tournaments[0];
    t.mvo_secondStage.resize(2);
    t.mvo_secondStage[0].mvo_rows = {CStandingsRow(1, kTournament), CStandingsRow(2, kTournament),
                                     CStandingsRow(999, kTournament)};
    t.mi_quarterFinalists[2] = 999;      // a tie with one side only: no row
    t.mi_semiFinalists[0] = 2;           // a tie no match was played for
    t.mi_semiFinalists[1] = 999;
    t.mi_placings[0] = -1;
    std::ostringstream out;
    writeCompetitionLeagueTables(t, out, true);
    const std::string text = out.str();
    EXPECT_TRUE(contains(text, "<caption>Group B</caption>"));
    EXPECT_TRUE(contains(text, "<caption>Group C</caption>"));
    // The second stage marks its first two rows, whatever the places.
    EXPECT_TRUE(contains(text, "<td class='pos'><a href='../teams/2.html'>Westmark</a>"));
    EXPECT_TRUE(contains(text, "<td><a href='../teams/999.html'>Farhampton</a>"));
    const size_t quarter = text.find("<caption>Quarter Finals</caption>");
    ASSERT_NE(std::string::npos, quarter);
    EXPECT_EQ(text.find("</table><br>", quarter), text.find("</tr>\n</table><br>", quarter) + 6);
    EXPECT_TRUE(contains(text, "<tr><td></td><td></td><td><a href='../teams/2.html'>Westmark</a></td>"
                               "<td align=center>vs</td><td><a href='../teams/999.html'>Farhampton</a></td>"
                               "<td></td></tr>"));
    EXPECT_FALSE(contains(text, "Winners"));
}

// The progress overlay follows the almanac's steps, players every 64.
TEST_F(HtmlPages, AlmanacShowsItsProgress)
{
    struct Recorder : ShellSeam {
        std::vector<std::pair<std::string, int32_t>> shown;
        void redraw(const char* text, int32_t percent) override { shown.emplace_back(text, percent); }
    } recorder;
    const std::string dir = tempDir("almanac_progress");
    installShellSeam(&recorder);
    EXPECT_EQ(0, writeAlmanac(dir, "Alm_progress", 1, 0));
    installShellSeam(nullptr);
    const std::vector<std::pair<std::string, int32_t>>& shown = recorder.shown;
    ASSERT_GE(shown.size(), 6u);
    EXPECT_EQ(std::make_pair(std::string("Outputting almanac"), 5), shown[0]);
    EXPECT_EQ(std::make_pair(std::string("Outputting almanac... players"), 7), shown[1]);
    EXPECT_EQ(std::make_pair(std::string("Outputting almanac.. players"), 5), shown[2]);
    const size_t end = shown.size();
    EXPECT_EQ(std::make_pair(std::string("Outputting almanac.. matches"), 93), shown[end - 3]);
    EXPECT_EQ(std::make_pair(std::string("Outputting almanac.. matches"), 97), shown[end - 2]);
    EXPECT_EQ(std::make_pair(std::string("Outputting almanac.. done"), 99), shown[end - 1]);
    EXPECT_EQ(2 + (db_players.size() + 63) / 64 + 3, shown.size());
}

// Each group table lists the fixtures of its own stage: round 0 in the first
// stage, round -81 in the second.
TEST_F(HtmlPages, EachStageListsTheFixturesOfItsOwnRound)
{
    CTournament& t = db_tournaments[0];
    t.mvo_secondStage.resize(1);
    t.mvo_secondStage[0].mvo_rows = {CStandingsRow(1, kTournament), CStandingsRow(2, kTournament)};
    CFixture second;
    second.mi_round = -81;
    second.mi_compo = 9999;
    db_fixtures.push_back(second);
    playedMatch(202, kMatchT20i, kTournament, 1, 2, 0, 2);
    std::ostringstream out;
    writeCompetitionLeagueTables(t, out, true);
    const std::string text = out.str();
    const size_t secondStage = text.find("<caption>Second Stage</caption>");
    ASSERT_NE(std::string::npos, secondStage);
    const size_t secondFixtures = text.find("Fixtures and Results", secondStage);
    ASSERT_NE(std::string::npos, secondFixtures);
    const std::string first = text.substr(0, secondStage);
    // The second stage up to the end of its fixture table (the final after
    // it is a row of the same two sides).
    const std::string rest = text.substr(secondStage, text.find("</table>", secondFixtures) - secondStage);
    EXPECT_TRUE(contains(first, "<a href='../matches/200.html'>"));
    EXPECT_FALSE(contains(first, "<a href='../matches/202.html'>"));
    EXPECT_TRUE(contains(rest, "<a href='../matches/202.html'>"));
    EXPECT_FALSE(contains(rest, "<a href='../matches/200.html'>"));
}

// Each match list of the club page takes its format and the second type of
// the same class: 5 with the first-class matches, 6 with the limited-overs
// ones, 9 with the twenty-over ones.
TEST_F(HtmlPages, ClubMatchListsTakeBothTypesOfTheirClass)
{
    const struct {
        int32_t id;
        int32_t type;
        int day;
    } matches[] = {{102, 5, 7}, {103, 6, 8}, {101, 9, 9}};
    for (const auto& m : matches)
        makeSeasonDate(kSeason, m.day, playedMatch(m.id, m.type, kLeague, kClubA, kClubB, 20, 0).mc_startDate);
    const std::string dir = tempDir("clubtypes");
    ASSERT_TRUE(writeTeamProfileHtml(db_teams[0], dir + "/club.html"));
    const std::string page = readAll(dir + "/club.html");
    const size_t firstClass = page.find("<p>First Class / Non First Class Matches</p>");
    const size_t limited = page.find("<p>Limited Overs Matches</p>");
    const size_t twenty = page.find("<p>T20 Matches</p>");
    ASSERT_NE(std::string::npos, firstClass);
    ASSERT_NE(std::string::npos, limited);
    ASSERT_NE(std::string::npos, twenty);
    ASSERT_LT(firstClass, limited);
    ASSERT_LT(limited, twenty);
    const std::string fc = page.substr(firstClass, limited - firstClass);
    const std::string lo = page.substr(limited, twenty - limited);
    const std::string t20 = page.substr(twenty, page.find("</table>", twenty) - twenty);
    EXPECT_TRUE(contains(fc, "08 Oct 2012"));
    EXPECT_FALSE(contains(fc, "09 Oct 2012"));
    EXPECT_TRUE(contains(lo, "09 Oct 2012"));
    EXPECT_FALSE(contains(lo, "08 Oct 2012"));
    EXPECT_TRUE(contains(t20, "06 Oct 2012"));
    EXPECT_TRUE(contains(t20, "10 Oct 2012"));
}

// The side's seasonal results pair each international type with its
// domestic partner: 1 with 3, 2 with 4, 8 with 7.
TEST_F(HtmlPages, CountryResultsPairEachInternationalTypeWithItsDomesticOne)
{
    for (CMatch* m : db_archivedMatches)
        delete m;
    db_archivedMatches.clear();
    const struct {
        int32_t id;
        int32_t type;
        int day;
    } matches[] = {{301, 1, 1}, {302, 3, 2}, {303, 2, 3}, {304, 4, 4}, {305, 8, 6}, {306, 7, 7}, {307, 9, 8}};
    for (const auto& m : matches)
        makeSeasonDate(kSeason, m.day, playedMatch(m.id, m.type, 600, 1, 2, 0, 0).mc_startDate);
    const std::string dir = tempDir("countrytypes");
    writeTeamProfilePage(db_countries[0], 0, dir + "/country.html", 0, 0);
    const std::string page = readAll(dir + "/country.html");
    const size_t test = page.find("<p>Test / First Class</p>");
    const size_t oneDay = page.find("<p>One Day International / List-A Matches</p>");
    const size_t twenty = page.find("<p>T20 Matches</p>");
    const size_t averages = page.find("<p><b>National Team Averages</b></p>");
    ASSERT_NE(std::string::npos, test);
    ASSERT_NE(std::string::npos, oneDay);
    ASSERT_NE(std::string::npos, twenty);
    ASSERT_NE(std::string::npos, averages);
    ASSERT_LT(test, oneDay);
    ASSERT_LT(oneDay, twenty);
    ASSERT_LT(twenty, averages);
    const std::string sections[3] = {page.substr(test, oneDay - test), page.substr(oneDay, twenty - oneDay),
                                     page.substr(twenty, averages - twenty)};
    const char* dates[7] = {"02 Oct 2012", "03 Oct 2012", "04 Oct 2012", "05 Oct 2012",
                            "07 Oct 2012", "08 Oct 2012", "09 Oct 2012"};
    // Dates of matches 301..307 and the section each belongs to (-1 none).
    const int section[7] = {0, 0, 1, 1, 2, 2, -1};
    for (int k = 0; k < 7; ++k)
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(section[k] == s, contains(sections[s], dates[k])) << "match " << 301 + k << ", section " << s;
}

// The index lists this season's running competitions: below 490 as domestic
// ones, from 490 as international ones; another season's or an inactive one
// is not listed.
TEST_F(HtmlPages, AlmanacIndexSortsCompetitionsByTheirIds)
{
    const struct {
        int32_t id;
        const char* name;
        int32_t season;
        uint8_t active;
    } competitions[] = {
        {489, "Shires Cup", kSeason, 1},      {490, "Ocean Trophy", kSeason, 1},  {491, "Reef Shield", kSeason, 1},
        {30, "Last Year Cup", kSeason - 1, 1}, {31, "Dormant Cup", kSeason, 0}, {495, "Old Friendly", kSeason - 1, 1},
    };
    for (const auto& c : competitions) {
        CCompetition& added = addCompetition(c.id, c.name, c.id, -1);
        added.mi_season = c.season;
        added.mb_active = c.active;
    }
    const std::string dir = tempDir("almanac_index");
    ASSERT_TRUE(writeAlmanacIndex(dir));
    const std::string index = readAll(dir + "/index.htm");
    const size_t international = index.find("<b>International Competitions</b>");
    ASSERT_NE(std::string::npos, international);
    const std::string domestic = index.substr(0, international);
    const std::string abroad = index.substr(international);
    EXPECT_TRUE(contains(domestic, "Eastland Twenty"));
    EXPECT_TRUE(contains(domestic, "Shires Cup"));
    EXPECT_FALSE(contains(domestic, "Ocean Trophy"));
    EXPECT_TRUE(contains(abroad, "Ocean Trophy"));
    EXPECT_TRUE(contains(abroad, "Reef Shield"));
    EXPECT_TRUE(contains(abroad, "Cup of Nations"));
    EXPECT_FALSE(contains(abroad, "Shires Cup"));
    for (const char* gone : {"Last Year Cup", "Dormant Cup", "Old Friendly"})
        EXPECT_FALSE(contains(index, gone)) << gone;
}

// A win percentage counts wins, defeats, ties and draws as results, and no
// results not at all.
TEST_F(HtmlPages, WinPercentagesOverEveryKindOfResult)
{
    const struct {
        int32_t won, lost, tied, drawn, noResult;
        const char* text;
    } cases[] = {
        {1, 1, 1, 1, 0, "25.00"}, {2, 1, 1, 1, 5, "40.00"}, {3, 0, 0, 1, 0, "75.00"},
        {3, 0, 1, 0, 0, "75.00"}, {1, 2, 0, 0, 0, "33.33"}, {0, 2, 1, 1, 0, "0.00"},
    };
    for (const auto& c : cases) {
        CHeadToHead h;
        h.mi_won = c.won;
        h.mi_lost = c.lost;
        h.mi_tied = c.tied;
        h.mi_drawn = c.drawn;
        h.mi_noResult = c.noResult;
        EXPECT_EQ(c.text, h.winPercentText()) << c.won << "/" << c.lost << "/" << c.tied << "/" << c.drawn;
    }
}

// A team total shows its wickets unless all ten fell, beside its own
// match; a total whose match is gone is a row of dashes.
TEST_F(HtmlPages, TeamTotalsShowWicketsUnlessAllOut)
{
    // Another side's match still in play is looked up first.
    addMatch(300, kMatchT20i, kTournament, 1, 2, 0, false);
    const struct {
        int32_t wickets;
        const char* total;
    } cases[] = {{0, "<td align = right>121/0</td>"}, {9, "<td align = right>121/9</td>"},
                 {10, "<td align = right>121</td>"}};
    for (const auto& c : cases) {
        CTeamTotalRow row;
        row.mi_matchId = 100;
        row.mi_team = kClubA;
        row.mi_total = 121;
        row.mi_wickets = c.wickets;
        std::ostringstream out;
        writeTeamStatsTable(out, {row}, 0, "Totals");
        EXPECT_TRUE(contains(out.str(), c.total)) << c.wickets << "\n" << out.str();
        EXPECT_TRUE(contains(out.str(), "<tr><td>Hamwick Town</td>")) << out.str();
        EXPECT_TRUE(contains(out.str(), "<td align = right>Hamwick Town v Oldbury Rovers</td>")) << out.str();
    }
    CTeamTotalRow gone;
    gone.mi_matchId = 999;
    gone.mi_team = kClubA;
    gone.mi_total = 121;
    std::ostringstream out;
    writeTeamStatsTable(out, {gone}, 0, "Totals");
    EXPECT_TRUE(contains(out.str(), "<tr><td>-</td><td align = right>-</td><td align = right>-</td>"
                                    "<td align = right>-</td></tr>"))
        << out.str();
}

// The almanac's player pages link their country, the teams page beside them.
TEST_F(HtmlPages, AlmanacPlayerPagesLinkTheirCountry)
{
    const std::string dir = tempDir("almanac_players");
    ASSERT_EQ(0, writeAlmanac(dir, "AlmP", 1, 0));
    const std::string page = readAll(dir + "/AlmP/players/3.html");
    ASSERT_FALSE(page.empty());
    EXPECT_TRUE(contains(page, "<a href='../teams/1.html'>Eastland</a>")) << page.substr(0, 1500);
}

// The history's sides: the second when it differs from the first, the third
// only when both the second and the third differ from the first.
TEST_F(HtmlPages, HistorySidesColumn)
{
    const std::string dir = tempDir("history_sides");
    const struct {
        int32_t teams[3];
        const char* cell;
    } cases[] = {
        {{kClubA, -1, -1}, "<td>HAM</td>"},           {{kClubA, kClubB, -1}, "<td>HAM / OLD</td>"},
        {{kClubA, kClubB, 1}, "<td>HAM / OLD / EAS</td>"}, {{kClubA, kClubB, kClubA}, "<td>HAM / OLD</td>"},
        {{kClubA, kClubA, 1}, "<td>HAM</td>"},        {{1, kClubA, kClubA}, "<td>EAS / HAM / HAM</td>"},
    };
    CPlayer& p = db_players[2];
    CHistoryRecord& r = p.mc_stats[6];
    r.mi_player = 2;
    r.mi_matches = 1;
    r.mi_extraA = kSeason;
    r.mi_extraB = 3;
    for (const auto& c : cases) {
        std::copy(std::begin(c.teams), std::end(c.teams), r.mi_teams);
        ASSERT_TRUE(writePlayerProfileHtml(p, 0, dir + "/p.html"));
        const std::string page = readAll(dir + "/p.html");
        EXPECT_TRUE(contains(page, std::string("<td align=center>First Class</td>") + c.cell)) << c.cell;
    }
}

// A country's head-to-head line counts every kind of result among its
// matches, no results too.
TEST_F(HtmlPages, HeadToHeadMatchesCountEveryResult)
{
    CIntRecord& record = db_intRecords[0];   // country 1 against 2, twenty-over
    record.mi_won = 3;
    record.mi_lost = 2;
    record.mi_tied = 1;
    record.mi_drawn = 4;
    record.mi_noResult = 5;
    std::ostringstream out;
    writeHeadToHeadTables(out, 2);
    EXPECT_TRUE(contains(out.str(), "teams/1.html'>EAS</a></td><td align=right>15</td><td align=right>3</td>"
                                    "<td align=right>4</td><td align=right>2</td><td align=right>1</td>"))
        << out.str();
}

// The knockout tables of a league hold the rows of their own round only.
TEST_F(HtmlPages, StandingsKnockoutRoundsHoldTheirOwnMatches)
{
    const CCompetition& league = db_competitions[static_cast<size_t>(getCompetitionIndex(kLeague))];
    std::ostringstream plain;
    writeCompetitionStandingsTable(league, plain);
    for (const char* caption : {"Quarter Finals", "Semi Finals", "Final"})
        EXPECT_FALSE(contains(plain.str(), std::string("<caption>") + caption + "</caption>")) << caption;

    playedMatch(101, kMatchTwenty, kLeague, kClubB, kClubA, 20, 1);   // the final's fixture
    std::ostringstream out;
    writeCompetitionStandingsTable(league, out);
    const std::string text = out.str();
    EXPECT_FALSE(contains(text, "<caption>Quarter Finals</caption>"));
    EXPECT_FALSE(contains(text, "<caption>Semi Finals</caption>"));
    const size_t final = text.find("<caption>Final</caption>");
    ASSERT_NE(std::string::npos, final);
    // One match under the final (Oldbury at home); the league match before it.
    EXPECT_EQ(final, text.rfind("<caption>"));
    EXPECT_EQ(text.find("<tr><td>", final), text.rfind("<tr><td>"));
    EXPECT_TRUE(contains(text.substr(final), "<td>Oldbury Rovers</td><td>Hamwick Town</td>"));
    EXPECT_FALSE(contains(text.substr(0, final), "<td>Oldbury Rovers</td><td>Hamwick Town</td>"));

    // A quarter-final (Hamwick at home) and a semi-final (Oldbury at home):
    // each under its own caption, in the order of the rounds.
    CFixture quarter;
    quarter.mi_round = -84;
    quarter.mi_compo = 9999;
    CFixture semi = quarter;
    semi.mi_round = -87;
    db_fixtures.push_back(quarter);
    db_fixtures.push_back(semi);
    playedMatch(102, kMatchTwenty, kLeague, kClubA, kClubB, 20, 2);
    playedMatch(103, kMatchTwenty, kLeague, kClubB, kClubA, 20, 3);
    std::ostringstream rounds;
    writeCompetitionStandingsTable(league, rounds);
    const std::string all = rounds.str();
    const size_t quarters = all.find("<caption>Quarter Finals</caption>");
    const size_t semis = all.find("<caption>Semi Finals</caption>");
    const size_t finals = all.find("<caption>Final</caption>");
    ASSERT_NE(std::string::npos, quarters);
    ASSERT_NE(std::string::npos, semis);
    ASSERT_LT(quarters, semis);
    ASSERT_LT(semis, finals);
    const std::string quarterRows = all.substr(quarters, semis - quarters);
    const std::string semiRows = all.substr(semis, finals - semis);
    EXPECT_TRUE(contains(quarterRows, "<td>Hamwick Town</td><td>Oldbury Rovers</td>")) << quarterRows;
    EXPECT_FALSE(contains(quarterRows, "<td>Oldbury Rovers</td><td>Hamwick Town</td>")) << quarterRows;
    EXPECT_TRUE(contains(semiRows, "<td>Oldbury Rovers</td><td>Hamwick Town</td>")) << semiRows;
    EXPECT_FALSE(contains(semiRows, "<td>Hamwick Town</td><td>Oldbury Rovers</td>")) << semiRows;
}

// The competition page lists this season's matches only: last season's
// league match and final of the same competition stay off both the fixtures
// table and the knockout tables.
TEST_F(HtmlPages, StandingsListOnlyThisSeasonsMatches)
{
    const CCompetition& league = db_competitions[static_cast<size_t>(getCompetitionIndex(kLeague))];
    CMatch& oldLeague = playedMatch(104, kMatchTwenty, kLeague, kClubB, kClubA, 20, 0);
    CMatch& oldFinal = playedMatch(105, kMatchTwenty, kLeague, kClubB, kClubA, 20, 1);
    makeSeasonDate(kSeason - 1, 5, oldLeague.mc_startDate);
    makeSeasonDate(kSeason - 1, 9, oldFinal.mc_startDate);
    std::ostringstream out;
    writeCompetitionStandingsTable(league, out);
    const std::string text = out.str();
    const size_t fixtures = text.find("<caption>Fixtures and Results</caption>");
    ASSERT_NE(std::string::npos, fixtures) << text;
    EXPECT_TRUE(contains(text.substr(fixtures), "<td>Hamwick Town</td><td>Oldbury Rovers</td>")) << text;
    EXPECT_FALSE(contains(text, "<td>Oldbury Rovers</td><td>Hamwick Town</td>")) << text;
    EXPECT_FALSE(contains(text, "<caption>Final</caption>")) << text;
}

namespace {

// The rows of the first table of a fragment, "+" for a row whose first cell
// is highlighted and "-" for any other.
std::string rowMarks(const std::string& html)
{
    std::string out;
    const size_t end = html.find("</table>");
    for (size_t at = html.find("<tr><td"); at != std::string::npos && at < end; at = html.find("<tr><td", at + 1))
        out += html.compare(at, 20, "<tr><td class='pos'>") == 0 ? '+' : '-';
    return out;
}

} // namespace

// The promotion and relegation bands of each standings table: the league
// page and the tournament's groups mark the relegation places, the
// competition screen's page one row more; a table too short for the band
// marks nothing at the bottom. The tournament's second stage marks its top
// two whatever the places.
TEST_F(HtmlPages, PromotionAndRelegationBandsOfEveryStandingsTable)
{
    const struct {
        int n, promotion, relegation;
        const char* screen;
        const char* league;
    } cases[] = {
        {10, 0, 1, "--------++", "---------+"}, {10, 0, 0, "----------", "----------"},
        {10, 3, 0, "+++-------", "+++-------"}, {5, 1, 1, "+--++", "+---+"},
        {3, 0, 2, "+++", "-++"},                {2, 0, 2, "--", "++"},
        {1, 0, 2, "-", "-"},                    {4, -1, -1, "----", "----"},
    };
    CCompetition league = db_competitions[static_cast<size_t>(getCompetitionIndex(kLeague))];
    CCompetition& cup = db_competitions[static_cast<size_t>(getCompetitionIndex(kTournament))];
    CTournament& tournament = db_tournaments[0];
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " rows, " << c.promotion << " up, " << c.relegation << " down");
        league.mi_promotionPlaces = cup.mi_promotionPlaces = c.promotion;
        league.mi_relegationPlaces = cup.mi_relegationPlaces = c.relegation;
        league.mvo_standings.assign(static_cast<size_t>(c.n), CStandingsRow(kClubA, kLeague));
        std::ostringstream screen, table;
        writeCompetitionStandingsTable(league, screen);
        EXPECT_EQ(c.screen, rowMarks(screen.str()));
        writeLeagueTable(league, false, table);
        EXPECT_EQ(c.league, rowMarks(table.str()));
        tournament.mvo_firstStage.resize(1);
        tournament.mvo_secondStage.clear();
        tournament.mvo_firstStage[0].mvo_rows.assign(static_cast<size_t>(c.n), CStandingsRow(1, kTournament));
        std::ostringstream groups;
        writeCompetitionLeagueTables(tournament, groups, false);
        EXPECT_EQ(c.league, rowMarks(groups.str()));
        tournament.mvo_firstStage.clear();
        tournament.mvo_secondStage.resize(1);
        tournament.mvo_secondStage[0].mvo_rows.assign(static_cast<size_t>(c.n), CStandingsRow(1, kTournament));
        std::ostringstream second;
        writeCompetitionLeagueTables(tournament, second, false);
        EXPECT_EQ(std::string(static_cast<size_t>(std::min(c.n, 2)), '+') + std::string(static_cast<size_t>(std::max(c.n - 2, 0)), '-'),
                  rowMarks(second.str()));
    }
}

// One standings row in each table and format: played counts every result,
// the drawn column of the screen's multi-day table adds the ties, its bonus
// column both bonuses; the league page keeps the two bonuses apart in
// multi-day formats and adds them otherwise.
TEST_F(HtmlPages, StandingsRowValuesOfEachTableAndFormat)
{
    CCompetition league = db_competitions[static_cast<size_t>(getCompetitionIndex(kLeague))];
    league.mi_promotionPlaces = 0;
    league.mi_relegationPlaces = 0;
    CStandingsRow row(kClubA, kLeague);
    row.mi_won = 5;
    row.mi_drawn = 2;
    row.mi_tied = 1;
    row.mi_lost = 3;
    row.mi_points = 40;
    row.mi_battingBonus = 6;
    row.mi_bowlingBonus = 7;
    league.mvo_standings = {row};
    const std::string name = "<td>Hamwick Town</td>";
    const auto cells = [](std::initializer_list<int> values) {
        std::string out;
        for (int v : values)
            out += "<td align=right>" + std::to_string(v) + "</td>";
        return out;
    };
    for (const int32_t format : {1, 3, 5, 2, 8}) {
        SCOPED_TRACE(format);
        const bool multiDay = format == 1 || format == 3 || format == 5;
        league.mi_format = format;
        std::ostringstream screen, table;
        writeCompetitionStandingsTable(league, screen);
        writeLeagueTable(league, false, table);
        if (multiDay) {
            EXPECT_TRUE(contains(screen.str(), "<tr>" + name + cells({11, 5, 3, 3, 13, 40}) + "</tr>")) << screen.str();
            EXPECT_TRUE(contains(table.str(), "<tr><td>1</td>" + name + cells({11, 5, 2, 1, 3, 6, 7, 40}) + "</tr>\n"))
                << table.str();
        } else {
            EXPECT_TRUE(contains(screen.str(), "<tr>" + name + cells({11, 5, 3, 1, 2, 40}) + "<td align=right>"))
                << screen.str();
            EXPECT_TRUE(contains(table.str(), "<tr><td>1</td>" + name + cells({11, 5, 3, 2, 1, 13, 40}) + "<td align=right>"))
                << table.str();
        }
    }
    // A tournament's group tables, first and second stage: played, won,
    // lost, then the ties under "Tied" and the drawn or abandoned matches
    // under "N/R", points last.
    CCompetition& cup = db_competitions[static_cast<size_t>(getCompetitionIndex(kTournament))];
    cup.mi_promotionPlaces = 0;
    cup.mi_relegationPlaces = 0;
    CTournament& tournament = db_tournaments[0];
    CStandingsRow side(1, kTournament);
    side.mi_won = 5;
    side.mi_drawn = 2;
    side.mi_tied = 1;
    side.mi_lost = 3;
    side.mi_points = 21;
    CStandingsRow other(2, kTournament);
    other.mi_won = 1;
    other.mi_tied = 4;
    other.mi_lost = 2;
    other.mi_points = 6;
    const auto groupRow = [](const char* cell, const char* team, std::initializer_list<int> values) {
        std::string out = std::string("<tr>") + cell + team + "</td>";
        for (int v : values)
            out += cell + std::to_string(v) + "</td>";
        return out;
    };
    for (const bool secondStage : {false, true}) {
        SCOPED_TRACE(secondStage ? "second stage" : "first stage");
        tournament.mvo_firstStage.clear();
        tournament.mvo_secondStage.clear();
        (secondStage ? tournament.mvo_secondStage : tournament.mvo_firstStage).resize(1);
        (secondStage ? tournament.mvo_secondStage : tournament.mvo_firstStage)[0].mvo_rows = {side, other};
        std::ostringstream groups;
        writeCompetitionLeagueTables(tournament, groups, false);
        const char* cell = secondStage ? "<td class='pos'>" : "<td>";
        EXPECT_TRUE(contains(groups.str(), "<th width=70>Tied</th><th width=70>N/R</th><th width=70>Pts</th>"));
        EXPECT_TRUE(contains(groups.str(), groupRow(cell, "Eastland", {11, 5, 3, 1, 2, 21}))) << groups.str();
        EXPECT_TRUE(contains(groups.str(), groupRow(cell, "Westmark", {7, 1, 2, 4, 0, 6}))) << groups.str();
    }
    // Only leagues below 490 have a league table.
    for (const auto& [id, kind, written] : std::vector<std::tuple<int32_t, int32_t, bool>>{
             {489, 1, true}, {490, 1, false}, {kLeague, 2, false}, {kLeague, 0, false}}) {
        league.mi_id = id;
        league.mi_kind = kind;
        std::ostringstream out;
        writeLeagueTable(league, false, out);
        EXPECT_EQ(written, !out.str().empty()) << id << " kind " << kind;
    }
}

// The batting and bowling aggregate rows of the player tables, cell by
// cell, narrow and with the extended columns (the run shares by area, the
// dismissals of the top order and the tail), and the figures that have no
// value.
TEST_F(HtmlPages, PlayerTableAggregateRowsCellByCell)
{
    const auto rowOf = [](const CPlayerStatsRow& r, int kind, int extended) {
        std::ostringstream out;
        writePlayerStatsTable({r}, out, 0, "C", kind, 10, false, extended);
        const std::string html = out.str();
        const size_t from = html.find("<tr><td>");
        const size_t to = html.find("</tr>", from);
        return from == std::string::npos || to == std::string::npos ? html : html.substr(from, to + 5 - from);
    };
    const auto cells = [](std::initializer_list<const char*> values) {
        std::string out;
        for (const char* v : values)
            out += v;
        return out;
    };
    CPlayerStatsRow bat;
    bat.mi_player = 5;
    bat.mi_matches = 12;
    bat.mi_innings = 10;
    bat.mi_notOuts = 2;
    bat.mi_runs = 400;
    bat.mi_balls = 500;
    bat.mi_highScore = 120;
    bat.mb_highScoreNotOut = 1;
    bat.mi_hundreds = 1;
    bat.mi_fifties = 2;
    bat.mi_ducks = 3;
    bat.mi_fours = 30;
    bat.mi_sixes = 4;
    const int32_t areas[6] = {100, 50, 0, 250, 0, 0};
    std::copy(areas, areas + 6, bat.mi_areaRuns);
    const std::string name = "<tr><td>" + htmlEscape(bat.playerName());
    const std::string batting = cells({"</td><td align = right>12</td><td align = right>10</td><td align = right>2",
                                       "</td><td align = right>400</td><td align = right>50.00</td><td align = right>80.00",
                                       "</td><td align = right>120*</td><td align = right>1</td><td align = right>2</td>",
                                       "<td align=right>3</td><td align=right>30</td><td align=right>4</td>"});
    EXPECT_EQ(name + batting + "</tr>", rowOf(bat, 1, 0));
    EXPECT_EQ(name + batting +
                  cells({"<td align=right bgcolor=#CCFFFF>25.0%</td>", "<td align=right bgcolor=#CCFFFF>12.5%</td>",
                         "<td align=right bgcolor=#CCFFFF>0.0%</td>", "<td align=right bgcolor=#CCFFFF>62.5%</td>",
                         "<td align=right bgcolor=#CCFFFF>0.0%</td>", "<td align=right bgcolor=#CCFFFF>0.0%</td>"}) +
                  "</tr>",
              rowOf(bat, 1, 1));
    // No average without an out innings or without runs; no balls, no rate.
    CPlayerStatsRow quiet = bat;
    quiet.mi_notOuts = 10;
    quiet.mi_balls = 0;
    quiet.mb_highScoreNotOut = 0;
    EXPECT_NE(std::string::npos,
              rowOf(quiet, 1, 0).find("<td align = right>400</td><td align = right>-</td><td align = right>0.00"
                                      "</td><td align = right>120</td>"));
    quiet.mi_notOuts = 9;
    EXPECT_NE(std::string::npos, rowOf(quiet, 1, 0).find("<td align = right>400</td><td align = right>400.00</td>"));
    quiet.mi_runs = 0;
    EXPECT_NE(std::string::npos, rowOf(quiet, 1, 0).find("<td align = right>0</td><td align = right>-</td>"));

    CPlayerStatsRow bowl;
    bowl.mi_player = 5;
    bowl.mi_matches = 8;
    bowl.mi_balls = 301;
    bowl.mi_maidens = 7;
    bowl.mi_runsConceded = 240;
    bowl.mi_wickets = 12;
    bowl.mi_bestWickets = 5;
    bowl.mi_bestRuns = 40;
    bowl.mi_fiveWickets = 1;
    bowl.mi_tenWickets = 2;
    bowl.mi_notOuts = 3;        // bowled, top order
    bowl.mi_runs = 4;           // leg before, top order
    bowl.mi_highScore = 5;      // caught, top order
    bowl.mi_dismissalOther = 6; // other, top order
    bowl.mi_ducks = 7;          // bowled, tail
    bowl.mi_fifties = 8;        // leg before, tail
    bowl.mi_hundreds = 9;       // caught, tail
    bowl.mi_sixes = 10;         // other, tail
    char economy[16], strike[16];
    std::snprintf(economy, sizeof economy, "%2.2f", static_cast<double>(240.0f / 301.0f * 6.0f));
    std::snprintf(strike, sizeof strike, "%2.2f", static_cast<double>(301.0f / 12.0f));
    const std::string bowling = "</td><td align = right>8</td><td align = right>50.1</td><td align = right>7"
                                "</td><td align = right>240</td><td align = right>12</td><td align = right>20.00"
                                "</td><td align = right>5/40</td><td align = right>\n" +
                                std::string(economy) + "</td><td align = right>" + strike +
                                "</td><td align = right>1</td><td align = right>2</td>";
    EXPECT_EQ(name + bowling + "</tr>", rowOf(bowl, 2, 0));
    std::string extended;
    for (int v = 3; v <= 6; ++v)
        extended += "<td align=right bgcolor=#CCFFFF>" + std::to_string(v) + "</td>";
    for (int v = 7; v <= 10; ++v)
        extended += "<td align=right bgcolor=#CCCCCC>" + std::to_string(v) + "</td>";
    EXPECT_EQ(name + bowling + extended + "</tr>", rowOf(bowl, 2, 1));
    // No wickets: no average and no strike rate; no balls: no economy.
    CPlayerStatsRow idle = bowl;
    idle.mi_wickets = 0;
    idle.mi_balls = 0;
    EXPECT_NE(std::string::npos, rowOf(idle, 2, 0).find("<td align = right>0</td><td align = right>-</td><td align = right>5/40"
                                                        "</td><td align = right>\n-</td><td align = right>-</td>"));
    // No runs conceded: no average, but an economy of nothing.
    idle = bowl;
    idle.mi_runsConceded = 0;
    EXPECT_NE(std::string::npos, rowOf(idle, 2, 0).find("<td align = right>12</td><td align = right>-</td>"));
    EXPECT_NE(std::string::npos, rowOf(idle, 2, 0).find("<td align = right>\n0.00</td>"));
}

// The country page from head to foot: the title with no line break, the
// heading, the side's own running domestic competitions of this season
// below 490, the squads (full names for nationalities 5, 10 and 37, a blank
// after each one-day and twenty-over name, links only with the player
// switch), the four sections in order and the way back only with links.
TEST_F(HtmlPages, CountryPageFromHeadToFoot)
{
    const std::string dir = tempDir("country_whole");
    const struct {
        int32_t id;
        int32_t country;
        int32_t season;
        uint8_t active;
        bool listed;
    } competitions[] = {{489, 1, kSeason, 1, true},  {490, 1, kSeason, 1, false}, {488, 1, 374, 1, false},
                        {487, 1, kSeason, 0, false}, {486, 2, kSeason, 1, false}};
    for (const auto& c : competitions) {
        CCompetition& added = addCompetition(c.id, ("Comp " + std::to_string(c.id)).c_str(), c.id, c.country);
        added.mi_season = c.season;
        added.mb_active = c.active;
    }
    CCountry side = db_countries[0];
    side.mi_squads[0] = {0, 1};
    side.mi_squads[1].clear();
    side.mi_squads[2] = {0, 1};
    db_players[0].mi_nationality = 5;
    db_players[1].mi_nationality = 3;
    const std::string full = std::string(db_players[0].ms_firstName) + " " + db_players[0].ms_surname;
    const std::string brief = std::string(db_players[1].ms_initials) + " " + db_players[1].ms_surname;
    ASSERT_NE(full, std::string(db_players[0].ms_initials) + " " + db_players[0].ms_surname);
    for (const int links : {0, 1}) {
        SCOPED_TRACE(links);
        ASSERT_TRUE(writeTeamProfilePage(side, links, dir + "/c.html", 0, links));
        const std::string page = readAll(dir + "/c.html");
        const std::string name = side.ms_name;
        EXPECT_EQ(0u, page.find("<html><head>"));
        EXPECT_TRUE(contains(page, "<title>" + name + " - Team Profile</title><style type='text/css'>"));
        EXPECT_TRUE(contains(page, "</head>\n<body>\n<center><h2>" + name + " - 2012/13</h2></center><center>"));
        std::string domestic = "<table>\n<tr>\n<td width=650><center><b>Domestic Competitions</b></center></td>\n</tr>\n";
        for (const CCompetition& c : db_competitions)
            if (c.mi_country == 1 && c.mi_id < 490 && c.mi_season == kSeason && c.mb_active)
                domestic += "<tr><td><center><a href='../competitions/" + std::to_string(c.mi_id) + ".html'>" +
                            htmlEscape(c.ms_name) + "</a>\n</center></td></tr>\n";
        domestic += "</table>\n";
        EXPECT_TRUE(contains(page, domestic)) << page.substr(0, 2500);
        EXPECT_TRUE(contains(domestic, "Comp 489"));
        for (const auto& c : competitions)
            EXPECT_EQ(c.listed, contains(page, "Comp " + std::to_string(c.id))) << c.id;
        const auto linked = [&](int32_t id, const std::string& text) {
            return links ? "<a href='../players/" + std::to_string(id) + ".html'>" + text + "</a>" : text;
        };
        EXPECT_TRUE(contains(page, "<p><b>Most Recent Squads</b></p><table width=650>\n<tr>\n"
                                   "<td width=650><center><b>First Class Squad</b></center></td>\n</tr>\n<tr><td>" +
                                       linked(0, full) + ", " + linked(1, brief) + "</td></tr></table><br>"));
        EXPECT_FALSE(contains(page, "One Day Squad"));
        EXPECT_TRUE(contains(page, "<td width=650><center><b>T20 Squad</b></center></td>\n</tr>\n<tr><td>" +
                                       linked(0, full) + " , " + linked(1, brief) + " </td></tr></table><br>"));
        size_t at = 0;
        for (const char* section : {"<p><b>Seasonal Results</b></p>", "<p>T20 Matches</p>\n",
                                    "<p><b>National Team Averages</b></p>", "<p>T20 Averages</p>",
                                    "<p><b>Overall Country Averages</b></p>", "<p><b>T20</b></p>",
                                    "<caption><b>Leading Run Scorers</b>", "<caption><b>Leading Wicket Takers</b>",
                                    "<p><b>Records</b></p>", "T20I Records",
                                    "</center>"}) {
            const size_t next = page.find(section, at);
            EXPECT_NE(std::string::npos, next) << section;
            if (next != std::string::npos)
                at = next;
        }
        EXPECT_FALSE(contains(page, "<p>Test Match Averages</p>"));
        EXPECT_FALSE(contains(page, "<p>ODI Averages</p>"));
        const std::string foot = links ? "</center><p><a href='../index.htm'>Back</a></p></body>\n</html>\n"
                                       : "</center></body>\n</html>\n";
        EXPECT_EQ(page.size() - foot.size(), page.rfind(foot));
    }
}

// The league page's performance lists name each player's side after him.
TEST_F(HtmlPages, LeaguePerformancesNameThePlayersSide)
{
    const std::string dir = tempDir("league_performances");
    const CCompetition& league = db_competitions[static_cast<size_t>(getCompetitionIndex(kLeague))];
    ASSERT_TRUE(writeLeaguePage(league, dir + "/league.html", 0, 0));
    const std::string page = readAll(dir + "/league.html");
    for (const char* caption : {"Best Batting Performances", "Best Bowling Performances"}) {
        SCOPED_TRACE(caption);
        const size_t from = page.find(std::string("<b>") + caption + "</b>");
        ASSERT_NE(std::string::npos, from);
        const size_t to = page.find("</table>", from);
        const std::string table = page.substr(from, to - from);
        size_t rows = 0;
        for (size_t at = table.find("<tr><td>"); at != std::string::npos; at = table.find("<tr><td>", at + 1)) {
            const size_t end = table.find("</td>", at);
            const std::string name = table.substr(at + 8, end - at - 8);
            EXPECT_EQ(')', name.back()) << name;
            EXPECT_NE(std::string::npos, name.find(" (")) << name;
            ++rows;
        }
        EXPECT_GE(rows, 1u);
    }
}

// Every tie of the knockout rounds gets its row, the second semi-final and
// the last quarter-final included, in the order of the ties.
TEST_F(HtmlPages, KnockoutRoundsListEveryTieInOrder)
{
    CTournament& t = db_tournaments[0];
    const int32_t quarters[8] = {1, 2, 999, 1, 2, 999, 1, 999};
    const int32_t semis[4] = {2, 999, 999, 1};
    std::copy(std::begin(quarters), std::end(quarters), t.mi_quarterFinalists);
    std::copy(std::begin(semis), std::end(semis), t.mi_semiFinalists);
    std::ostringstream out;
    writeCompetitionLeagueTables(t, out, false);
    const std::string text = out.str();
    const auto ties = [&text](const char* caption) {
        std::vector<std::string> found;
        const size_t from = text.find(std::string("<caption>") + caption + "</caption>");
        if (from == std::string::npos)
            return found;
        const size_t to = text.find("</table>", from);
        const std::string vs = "</td><td align=center>vs</td><td>";
        for (size_t at = text.find(vs, from); at < to; at = text.find(vs, at + 1)) {
            const size_t a = text.rfind("<td>", at) + 4;
            const size_t b = at + vs.size();
            found.push_back(text.substr(a, at - a) + " v " + text.substr(b, text.find("</td>", b) - b));
        }
        return found;
    };
    EXPECT_EQ((std::vector<std::string>{"Eastland v Westmark", "Farhampton v Eastland", "Westmark v Farhampton",
                                        "Eastland v Farhampton"}),
              ties("Quarter Finals"));
    EXPECT_EQ((std::vector<std::string>{"Westmark v Farhampton", "Farhampton v Eastland"}), ties("Semi Finals"));
    EXPECT_EQ((std::vector<std::string>{"Eastland v Westmark"}), ties("Final"));
}

// The rates of a bowling row (19 runs off 26 balls for one wicket: economy
// 4.38462, strike rate 26): the season table writes them in the stream's
// plain form in every row; the career table fixes two decimals in its List A,
// twenty-over, Test and one-day international rows only.
TEST_F(HtmlPages, BowlingRatesFixedOnlyInTheMiddleCareerRows)
{
    const std::string dir = tempDir("rates");
    CPlayer& p = db_players[20];
    for (int b = 0; b < 12; ++b) {
        CHistoryRecord& r = p.mc_stats[b];
        r.mi_ballsBowled = 26;
        r.mi_runsConceded = 19;
        r.mi_wickets = 1;
        r.mf_bowlingAverage = 19.0f;
        r.md_economyRate = 19.0 * 6 / 26;
        r.mf_bowlingStrikeRate = 26.0f;
    }
    ASSERT_TRUE(writePlayerProfileHtml(p, 0, dir + "/p.html"));
    const std::string page = readAll(dir + "/p.html");
    const size_t season = page.find("<p><b>Seasonal Bowling Averages</b></p>");
    const size_t career = page.find("<p><b>Career Bowling Averages</b></p>");
    ASSERT_NE(std::string::npos, season);
    ASSERT_NE(std::string::npos, career);
    const char* labels[6] = {"First Class", "List A", "T20", "Test Matches", "ODIs", "Int T20s"};
    for (int k = 0; k < 6; ++k)
        for (const size_t table : {season, career}) {
            const bool fixed = table == career && k >= 1 && k <= 4;
            SCOPED_TRACE(testing::Message() << labels[k] << (table == career ? " career" : " season"));
            const size_t row = page.find(std::string("<tr><td>") + labels[k] + "</td><td>4.2</td>", table);
            ASSERT_NE(std::string::npos, row);
            const std::string cells = page.substr(row, page.find("</tr>", row) - row);
            EXPECT_TRUE(contains(cells, fixed ? "<td align=right>4.38</td><td align=right>26.00</td>"
                                              : "<td align=right>4.38462</td><td align=right>26</td>"))
                << cells;
        }
}

// Each format's head-to-head table sums that format's records only: a
// country with Test results and twenty-over results shows each in its own
// table, and a format it has not played leaves it out.
TEST_F(HtmlPages, HeadToHeadTablesCountOnlyTheirOwnFormat)
{
    CIntRecord test;   // country 1 against 2 in Tests: 1 win, 3 draws
    test.mi_format = 0;
    test.mi_team = 1;
    test.mi_opponent = 2;
    test.mi_won = 1;
    test.mi_drawn = 3;
    db_intRecords.push_back(test);
    // Twenty-over records of the world: 1 beat 2 twice and lost once.
    const auto lineOf = [](int format) {
        std::ostringstream out;
        writeHeadToHeadTables(out, format);
        return out.str();
    };
    const std::string tests = lineOf(0);
    EXPECT_TRUE(contains(tests, "teams/1.html'>EAS</a></td><td align=right>4</td><td align=right>1</td>"
                                "<td align=right>3</td><td align=right>0</td><td align=right>0</td>"))
        << tests;
    EXPECT_FALSE(contains(tests, "teams/2.html")) << "no Test record of country 2";
    const std::string odis = lineOf(1);
    EXPECT_FALSE(contains(odis, "teams/1.html")) << odis;
    const std::string twenties = lineOf(2);
    EXPECT_TRUE(contains(twenties, "teams/1.html'>EAS</a></td><td align=right>3</td><td align=right>2</td>"
                                   "<td align=right>0</td><td align=right>1</td><td align=right>0</td>"))
        << twenties;
    db_intRecords.pop_back();
}

// The bowling tables' "Best" column gives the best match figures of each
// row's block (wickets-runs), not the best innings.
TEST_F(HtmlPages, BowlingBestColumnGivesTheBestMatchFigures)
{
    const std::string dir = tempDir("best_match");
    CPlayer& p = db_players[20];
    for (int b = 0; b < 12; ++b) {
        CHistoryRecord& r = p.mc_stats[b];
        r.mi_ballsBowled = 60 + b;
        r.mi_runsConceded = 90;
        r.mi_wickets = 9;
        r.mi_bestWickets = 5;
        r.mi_bestRuns = 30 + b;
        r.mi_bestMatchWickets = 7;
        r.mi_bestMatchRuns = 80 + b;
    }
    ASSERT_TRUE(writePlayerProfileHtml(p, 0, dir + "/p.html"));
    const std::string page = readAll(dir + "/p.html");
    for (const char* heading : {"<p><b>Seasonal Bowling Averages</b></p>", "<p><b>Career Bowling Averages</b></p>"}) {
        const size_t table = page.find(heading);
        ASSERT_NE(std::string::npos, table) << heading;
        const int first = std::string(heading).find("Seasonal") != std::string::npos ? 6 : 0;
        for (int k = 0; k < 6; ++k) {
            const int b = first + k;
            SCOPED_TRACE(testing::Message() << heading << " block " << b);
            const std::string overs = std::to_string((60 + b) / 6) + "." + std::to_string((60 + b) % 6);
            const size_t row = page.find("</td><td>" + overs + "</td>", table);
            ASSERT_NE(std::string::npos, row);
            const std::string cells = page.substr(row, page.find("</tr>", row) - row);
            EXPECT_TRUE(contains(cells, "<td align=right>7-" + std::to_string(80 + b) + "</td>")) << cells;
            EXPECT_FALSE(contains(cells, "5-" + std::to_string(30 + b))) << cells;
        }
    }
}

// The season history table gives each row's fifties under "50" and its
// hundreds under "100", between the high score and the fours.
TEST_F(HtmlPages, HistoryRowsGiveFiftiesAndHundredsUnderTheirOwnHeadings)
{
    const std::string dir = tempDir("history_fifties");
    const struct {
        int block, historyClass, fifties, hundreds;
        const char* label;
    } cases[] = {{6, 3, 4, 1, "First Class"}, {7, 4, 0, 2, "List-A"}};
    CPlayer& p = db_players[2];
    for (const auto& c : cases) {
        CHistoryRecord& r = p.mc_stats[c.block];
        r.mi_player = 2;
        r.mi_matches = 5;
        r.mi_extraA = kSeason;
        r.mi_extraB = c.historyClass;
        r.mi_highScore = 123;
        r.mi_fifties = c.fifties;
        r.mi_hundreds = c.hundreds;
        r.mi_fours = 17;
    }
    ASSERT_TRUE(writePlayerProfileHtml(p, 0, dir + "/p.html"));
    const std::string page = readAll(dir + "/p.html");
    EXPECT_TRUE(contains(page, "<th>HS</th><th>50</th><th>100</th><th>4s</th>"));
    for (const auto& c : cases) {
        const size_t row = page.find(std::string("<td align=center>") + c.label + "</td>");
        ASSERT_NE(std::string::npos, row) << c.label;
        const std::string cells = page.substr(row, page.find("</tr>", row) - row);
        EXPECT_TRUE(contains(cells, "<td align=right>123</td><td align=right>" + std::to_string(c.fifties) +
                                        "</td><td align=right>" + std::to_string(c.hundreds) +
                                        "</td><td align=right>17</td>"))
            << cells;
    }
}

// A country's overall leaders are the players of the matches on its own
// grounds, whoever plays them: a club match at home counts, the national
// side's match abroad does not.
TEST_F(HtmlPages, CountryLeadersComeFromTheMatchesOnItsGrounds)
{
    CMatch& home = playedMatch(901, kMatchTwenty, kLeague, kClubA, kClubB, 0, -1);
    home.mi_ground = kGroundA;  // in country 1
    CMatch& abroad = playedMatch(902, kMatchT20i, 509, 1, 2, 18, -1);
    abroad.mi_ground = kGroundB;  // in country 2
    std::ostringstream out;
    writeTeamLeaders(db_countries[0], out, 8, false, 0);
    const std::string page = out.str();
    EXPECT_TRUE(contains(page, "<caption><b>Leading Run Scorers</b>")) << page;
    EXPECT_TRUE(contains(page, " (HAM)</td>")) << page;
    EXPECT_TRUE(contains(page, " (OLD)</td>")) << page;
    EXPECT_FALSE(contains(page, " (EAS)")) << page;
    EXPECT_FALSE(contains(page, " (WES)")) << page;
}

// The series page gives each side its own averages, side 1 first: its
// batsmen under its batting caption, the other side's under theirs.
TEST_F(HtmlPages, SeriesAveragesOfEachSideInTurn)
{
    const std::string dir = tempDir("series_sides");
    playedMatch(300, kMatchT20i, 600, 1, 2, 0, 0);
    ASSERT_TRUE(writeSeriesPage(db_series[0], dir + "/0.html", 0));
    const std::string page = readAll(dir + "/0.html");
    size_t at[5] = {};
    const char* captions[4] = {"Eastland Batting Averages", "Eastland Bowling Averages", "Westmark Batting Averages",
                               "Westmark Bowling Averages"};
    for (int k = 0; k < 4; ++k) {
        at[k] = page.find(captions[k]);
        ASSERT_NE(std::string::npos, at[k]) << captions[k];
        if (k > 0) {
            EXPECT_LT(at[k - 1], at[k]) << captions[k];
        }
    }
    at[4] = page.find("Best Batting Performances");
    const std::string eastBatting = page.substr(at[0], at[1] - at[0]);
    const std::string westBatting = page.substr(at[2], at[3] - at[2]);
    EXPECT_TRUE(contains(eastBatting, "F O&#39;Hare &lt;&amp;&gt;<")) << eastBatting;
    EXPECT_FALSE(contains(eastBatting, "F Player11<")) << eastBatting;
    EXPECT_TRUE(contains(westBatting, "F Player11<")) << westBatting;
    EXPECT_FALSE(contains(westBatting, "O&#39;Hare")) << westBatting;
    // Side 1's bowlers are its own players 7 .. 10.
    const std::string westBowling = page.substr(at[3], at[4] - at[3]);
    EXPECT_TRUE(contains(page.substr(at[1], at[2] - at[1]), "F Player7<"));
    EXPECT_FALSE(contains(westBowling, "F Player7<")) << westBowling;
}

// The league page gives averages to every side of the league and of its
// knockout rounds: a side that only played the knockout keeps its tables.
TEST_F(HtmlPages, LeagueAveragesTakeTheKnockoutSidesToo)
{
    CCompetition& league = db_competitions[static_cast<size_t>(getCompetitionIndex(kLeague))];
    league.mai_teams[1] = 0;
    league.mai_knockout[0] = kClubB;
    std::ostringstream out;
    writeLeagueLeadersAndMatches(league, false, out, 0);
    const std::string page = out.str();
    const size_t home = page.find("Hamwick Town Batting Averages");
    const size_t knockout = page.find("Oldbury Rovers Batting Averages");
    ASSERT_NE(std::string::npos, home) << page;
    ASSERT_NE(std::string::npos, knockout) << page;
    EXPECT_LT(home, knockout);
    EXPECT_NE(std::string::npos, page.find("Oldbury Rovers Bowling Averages", knockout));
}

// The almanac's league page gives the sides' averages in the order of the
// team slots, not in the order they finished: here the champion of the table
// stands in the second slot.
TEST_F(HtmlPages, LeagueAveragesFollowTheTeamSlotsNotTheTable)
{
    const std::string dir = tempDir("league_slots");
    CCompetition& league = db_competitions[static_cast<size_t>(getCompetitionIndex(kLeague))];
    league.mai_teams[0] = kClubB;
    league.mai_teams[1] = kClubA;
    ASSERT_EQ(kClubA, league.mvo_standings[0].mi_team);
    ASSERT_TRUE(writeLeaguePage(league, dir + "/league.html", 0, 1));
    const std::string page = readAll(dir + "/league.html");
    const size_t table = page.find("<caption>League Table</caption>");
    ASSERT_NE(std::string::npos, table);
    EXPECT_LT(page.find("Hamwick Town", table), page.find("Oldbury Rovers", table)) << "the table by finish";
    const size_t first = page.find("Oldbury Rovers Batting Averages");
    const size_t second = page.find("Hamwick Town Batting Averages");
    ASSERT_NE(std::string::npos, first) << page;
    ASSERT_NE(std::string::npos, second) << page;
    EXPECT_LT(first, page.find("Oldbury Rovers Bowling Averages"));
    EXPECT_LT(page.find("Oldbury Rovers Bowling Averages"), second);
}

// The league page's two team-total tables: the highest of every innings, the
// lowest of the completed ones only (the chase of 114/4 was not completed).
TEST_F(HtmlPages, LeagueTotalsHighestAndLowestCompleted)
{
    const std::string dir = tempDir("league_totals");
    const CCompetition& league = db_competitions[static_cast<size_t>(getCompetitionIndex(kLeague))];
    ASSERT_TRUE(writeLeaguePage(league, dir + "/l.html", 0, 0));
    const std::string page = readAll(dir + "/l.html");
    const size_t highest = page.find("<caption>Highest Team Totals</caption>");
    const size_t lowest = page.find("<caption>Lowest Completed Team Totals</caption>");
    ASSERT_NE(std::string::npos, highest);
    ASSERT_NE(std::string::npos, lowest);
    const std::string highRows = page.substr(highest, lowest - highest);
    const std::string lowRows = page.substr(lowest, page.find("</table>", lowest) - lowest);
    const size_t chase = highRows.find("<td align = right>114/4</td>");
    ASSERT_NE(std::string::npos, chase) << highRows;
    EXPECT_LT(chase, highRows.find("<td align = right>97/6</td>")) << highRows;
    EXPECT_NE(std::string::npos, lowRows.find("<td align = right>97/6</td>")) << lowRows;
    EXPECT_EQ(std::string::npos, lowRows.find("114")) << lowRows;
    // The league table links its sides even on a page written without links.
    const size_t table = page.find("<caption>League Table</caption>");
    ASSERT_NE(std::string::npos, table);
    const std::string leagueTable = page.substr(table, page.find("</table>", table) - table);
    EXPECT_NE(std::string::npos, leagueTable.find("<td><a href='../teams/1002.html'>Oldbury Rovers</a></td>"))
        << leagueTable;
}

// A match still in progress is listed with its result cell linked to its
// page, as a finished one; a fixture not yet played shows " - ".
TEST_F(HtmlPages, MatchListLinksFinishedAndRunningMatches)
{
    addMatch(700, kMatchTwenty, kLeague, kClubB, kClubA, 0, false);
    CMatchQuery query;
    query.mvi_competitions.push_back(kLeague);
    std::vector<CStatsRow> rows;
    queryMatches(rows, kQueryAllMatches, query);
    ASSERT_EQ(2u, rows.size());
    std::ostringstream out;
    writeMatchListTable(1, false, out, rows);
    const std::string text = out.str();
    for (int32_t id : {100, 700})
        EXPECT_TRUE(contains(text, "<td width=350><a href='../matches/" + std::to_string(id) + ".html'>")) << id;
    EXPECT_FALSE(contains(text, "<td width=350> - </td>")) << text;
}

// The almanac's records page gives each class its own store: the
// first-class section lists the first-class records, the Test section the
// Test ones.
TEST_F(HtmlPages, AlmanacRecordsSectionsReadTheirOwnStores)
{
    const CRecordsBasin savedFirstClass = db_firstClassRecords;
    const CRecordsBasin savedTest = db_testRecords;
    db_firstClassRecords = CRecordsBasin();
    db_testRecords = CRecordsBasin();
    CPlayerRecordEntry& county = db_firstClassRecords.mo_highestScores[0];
    std::snprintf(county.ms_name, sizeof county.ms_name, "County Opener");
    county.mi_value = 301;
    CPlayerRecordEntry& test = db_testRecords.mo_highestScores[0];
    std::snprintf(test.ms_name, sizeof test.ms_name, "Test Opener");
    test.mi_value = 256;

    const std::string dir = tempDir("almanac_records");
    const bool written = writeRecordsPage(dir, 0);
    db_firstClassRecords = savedFirstClass;
    db_testRecords = savedTest;
    ASSERT_TRUE(written);
    const std::string page = readAll(dir + "/records.html");
    const size_t firstClass = page.find("<h2>First Class Records</h2>");
    const size_t tests = page.find("<h2>Test Match Records</h2>");
    const size_t listA = page.find("<h2>List-A Limited Overs Records</h2>");
    ASSERT_NE(std::string::npos, firstClass);
    ASSERT_NE(std::string::npos, tests);
    ASSERT_NE(std::string::npos, listA);
    ASSERT_LT(firstClass, tests);
    ASSERT_LT(tests, listA);
    const std::string firstClassRows = page.substr(firstClass, tests - firstClass);
    const std::string testRows = page.substr(tests, listA - tests);
    EXPECT_NE(std::string::npos, firstClassRows.find("County Opener")) << firstClassRows;
    EXPECT_EQ(std::string::npos, firstClassRows.find("Test Opener")) << firstClassRows;
    EXPECT_NE(std::string::npos, testRows.find("Test Opener")) << testRows;
    EXPECT_EQ(std::string::npos, testRows.find("County Opener")) << testRows;
}
