// Golden-file tests of the HTML pages on the small fixed world of
// html_world.h. The expected pages live in tests/stats/golden; run the tests
// with KESTROVE_UPDATE_GOLDEN=1 to rewrite them after a deliberate change
// (and read the difference before committing it).

#include "kestrove_test_paths.h"
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "html_world.h"
#include "stats/html_almanac.h"
#include "stats/html_competition.h"
#include "stats/html_page.h"
#include "stats/html_profiles.h"
#include "stats/records_basin.h"

namespace {

std::string goldenPath(const char* name)
{
    return std::string(KESTROVE_TEST_SOURCE_DIR) + "/stats/golden/" + name;
}

void expectGolden(const char* name, const std::string& actual)
{
    const std::string path = goldenPath(name);
    if (std::getenv("KESTROVE_UPDATE_GOLDEN") != nullptr) {
        std::ofstream out(path, std::ios::binary);
        out << actual;
        ASSERT_TRUE(out.good()) << path;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in.is_open()) << "missing golden file " << path;
    std::ostringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(expected.str(), actual) << "page differs from " << path;
}

std::string tempDir(const char* name)
{
    const std::string dir = std::string(testing::TempDir()) + "kestrove_html_" + name;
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

} // namespace

class HtmlGolden : public HtmlWorld {};

TEST_F(HtmlGolden, HeadAndStyleBlock)
{
    std::ostringstream out;
    writeHtmlHead(out, "Scores & <Notes>");
    expectGolden("head.html", out.str());
}

TEST_F(HtmlGolden, RecordsTables)
{
    CRecordsBasin store;
    // A live entry (linked to its player and match) and a frozen one.
    CPlayerRecordEntry& live = store.mo_highestScores[0];
    live.mi_player = 3;
    live.mi_value = 45;
    live.mi_value2 = 1;
    live.mo_match.mi_id = 200;
    CPlayerRecordEntry& frozen = store.mo_highestScores[1];
    std::snprintf(frozen.ms_name, sizeof frozen.ms_name, "A Smith");
    frozen.mi_value = 40;
    std::snprintf(frozen.mo_match.ms_match, sizeof frozen.mo_match.ms_match, "Old & New v Rest");
    std::snprintf(frozen.mo_match.ms_ground, sizeof frozen.mo_match.ms_ground, "Mill Lane");
    std::snprintf(frozen.mo_match.ms_season, sizeof frozen.mo_match.ms_season, "2011");
    CTeamRecordEntry& allOut = store.mo_highestTotals[0];
    allOut.mi_side = 2;
    allOut.mi_value = 250;
    allOut.mi_value2 = 10;
    allOut.mo_match.mi_id = 201;
    CTeamRecordEntry& seven = store.mo_highestTotals[1];
    seven.mi_side = 1;
    seven.mi_value = 245;
    seven.mi_value2 = 7;
    seven.mo_match.mi_id = 200;
    store.mo_lowestAggregates[0] = seven;
    store.mo_partnerships[2].mi_player1 = 3;
    store.mo_partnerships[2].mi_player2 = 4;
    store.mo_partnerships[2].mi_runs = 77;
    store.mo_partnerships[2].mb_ended = 0;
    store.mo_partnerships[2].mo_match.mi_id = 200;
    store.mo_bestInningsBowling[0].mi_player = 12;
    store.mo_bestInningsBowling[0].mi_value = 3;
    store.mo_bestInningsBowling[0].mi_value2 = 25;
    store.mo_bestInningsBowling[0].mo_match.mi_id = 200;

    std::ostringstream out;
    for (int id : {100, 101, 104, 106, 107, 110})
        writeRecordsHtmlTable(id, store, out, true, true, false);
    out << "<!-- side column left out, links off -->\n";
    writeRecordsHtmlTable(104, store, out, false, false, true);
    out << "<!-- an empty store -->\n";
    CRecordsBasin empty;
    for (int id : {100, 102, 103, 105, 108, 111})
        writeRecordsHtmlTable(id, empty, out, true, true, false);
    out << "<!-- tables without an HTML layout -->\n";
    for (int id : {120, 123, 99})
        writeRecordsHtmlTable(id, store, out, true, true, false);
    expectGolden("records_tables.html", out.str());
}

TEST_F(HtmlGolden, TournamentSeasonPage)
{
    const std::string dir = tempDir("tournament");
    // The fixture rows' Ground column gives the ground's place, not its name.
    for (CGround& ground : db_grounds)
        std::snprintf(ground.ms_town, sizeof ground.ms_town, "%s", "Millbridge");
    ASSERT_TRUE(writeCompetitionSeasonPage(db_tournaments[0], 1, dir + "/505.html", 0));
    expectGolden("tournament.html", readAll(dir + "/505.html"));
    // The competition screen's copy carries no links at all.
    ASSERT_TRUE(writeCompetitionSeasonPage(db_tournaments[0], 0, dir + "/screen.html", 0));
    EXPECT_EQ(std::string::npos, readAll(dir + "/screen.html").find("<a href"));
}

TEST_F(HtmlGolden, PlayerPage)
{
    const std::string dir = tempDir("player");
    ASSERT_TRUE(writePlayerProfileHtml(db_players[3], 1, dir + "/3.html"));
    expectGolden("player.html", readAll(dir + "/3.html"));
}

// A club with a twenty-over league match this season: the squad line, the
// match list, the batting and bowling averages (no team after the names) and
// the season's twenty-over records; no other format has a heading.
TEST_F(HtmlGolden, ClubProfilePage)
{
    const std::string dir = tempDir("club");
    CTeam& club = db_teams[0];
    std::fill(std::begin(club.mi_squad), std::end(club.mi_squad), -1);
    club.mi_squad[0] = 3;
    club.mi_squad[1] = 0;
    ASSERT_TRUE(writeTeamProfileHtml(club, dir + "/club.html"));
    expectGolden("club.html", readAll(dir + "/club.html"));
}

// The club page's records sections are the season's stores: the all-time
// records of the same format stay off it.
namespace {

void setTopScore(CRecordsBasin& store, const char* name, int32_t runs)
{
    CPlayerRecordEntry& e = store.mo_highestScores[0];
    std::snprintf(e.ms_name, sizeof e.ms_name, "%s", name);
    e.mi_value = runs;
    e.mi_value2 = 0;
}

} // namespace

TEST_F(HtmlGolden, ClubProfilePageRecordsAreTheSeasons)
{
    const std::string dir = tempDir("club-season");
    CTeam club = db_teams[0];
    setTopScore(club.mo_records[2], "Alltime Hitter", 199);  // all-time twenty-over
    setTopScore(club.mo_records[5], "Season Hitter", 88);    // this season's twenty-over
    // A first-class match this season opens the first-class records, which
    // alone carry the multi-day tables.
    playedMatch(300, kMatchFirstClass, kLeague, kClubA, kClubB, 0, 0);
    ASSERT_TRUE(writeTeamProfileHtml(club, dir + "/club.html"));
    const std::string page = readAll(dir + "/club.html");
    EXPECT_NE(std::string::npos, page.find("<h2>T20 Records</h2>"));
    EXPECT_NE(std::string::npos, page.find("Season Hitter"));
    EXPECT_NE(std::string::npos, page.find("<td>88</td>"));
    EXPECT_EQ(std::string::npos, page.find("Alltime Hitter"));
    const size_t firstClass = page.find("<h2>First Class / Non First Class Records</h2>");
    const size_t twenty = page.find("<h2>T20 Records</h2>");
    ASSERT_NE(std::string::npos, firstClass);
    ASSERT_LT(firstClass, twenty);
    EXPECT_EQ(std::string::npos, page.find("<h2>Limited Overs Records</h2>"));
    for (const char* multiDay : {"<p>Highest Fourth Innings Total to Win</p>", "<p>Best Bowling Figures in a match</p>"}) {
        EXPECT_NE(std::string::npos, page.substr(firstClass, twenty - firstClass).find(multiDay)) << multiDay;
        EXPECT_EQ(std::string::npos, page.substr(twenty).find(multiDay)) << multiDay;
    }
}

// The country page's records are the side's season stores (3 to 5), never
// its all-time ones (0 to 2).
TEST_F(HtmlGolden, CountryProfilePageRecordsAreTheSeasons)
{
    const std::string dir = tempDir("country-season");
    CCountry side = db_countries[0];
    setTopScore(side.mo_records[2], "Alltime Hitter", 199);  // all-time twenty-over international
    setTopScore(side.mo_records[5], "Season Hitter", 88);    // this season's twenty-over international
    ASSERT_TRUE(writeTeamProfilePage(side, 0, dir + "/country.html", 0, 0));
    const std::string page = readAll(dir + "/country.html");
    EXPECT_NE(std::string::npos, page.find("<h2>T20I Records</h2>"));
    EXPECT_NE(std::string::npos, page.find("Season Hitter"));
    EXPECT_EQ(std::string::npos, page.find("Alltime Hitter"));
}

TEST_F(HtmlGolden, AlmanacFolderTree)
{
    const std::string dir = tempDir("almanac");
    // An inactive league of this season and an active one of last season get
    // no page: the tree is the same as without them.
    CCompetition& inactive = addCompetition(11, "Eastland Reserve League", 11, 1);
    inactive.mi_kind = 1;
    inactive.mi_season = kSeason;
    inactive.mb_active = 0;
    CCompetition& past = addCompetition(12, "Eastland Old League", 12, 1);
    past.mi_kind = 1;
    past.mi_season = kSeason - 1;
    past.mb_active = 1;
    ASSERT_EQ(0, writeAlmanac(dir, "Alm_2012/13_Hamwick", 1, 0));
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        files.push_back(std::filesystem::relative(entry.path(), dir).generic_string() +
                        (entry.is_directory() ? "/" : ""));
    std::sort(files.begin(), files.end());
    std::string tree;
    for (const std::string& f : files)
        tree += f + "\n";
    expectGolden("almanac_tree.txt", tree);
}
