#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "career/day_fixtures.h"
#include "data/byte_io.h"
#include "data/countries_table.h"
#include "data/loader.h"
#include "data/places.h"
#include "data/player_tables.h"
#include "data/ranking_tables.h"
#include "data/staff_tables.h"
#include "data/table_file.h"
#include "data/table_folders.h"
#include "data/tables.h"
#include "people/clubs_table.h"
#include "people/selection.h"
#include "people/staff.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "stats/player_rankings.h"
#include "career/news_globals.h"
#include "stats/broken_records.h"

namespace {

// A temporary documents folder of its own for every test, holding a BASE and
// a MIRROR folder; the tables start and end empty.
class LoaderTest : public TableFoldersTest {
protected:
    void SetUp() override
    {
        TableFoldersTest::SetUp();
        if (!g_cricket) {
            m_cricket = new CCricket();
            g_cricket = m_cricket;
        }
        resetDatabase();
        startLogCapture();
    }
    void TearDown() override
    {
        stopLogCapture();
        resetDatabase();
        if (m_cricket) {
            g_cricket = nullptr;
            delete m_cricket;
        }
        TableFoldersTest::TearDown();
    }

    static void useFolders(const std::string& base, const std::string& mirror)
    {
        copyFieldText(g_basePath, base.c_str());
        copyFieldText(g_mirrorPath, mirror.c_str());
    }

    static void writeText(const std::string& path, const std::string& text)
    {
        ASSERT_TRUE(writeWholeFile(path, std::vector<uint8_t>(text.begin(), text.end()))) << path;
    }

    // Runs every step from 0 and returns the steps' results in order.
    static std::vector<int> loadAll()
    {
        std::vector<int> results;
        int step = 0;
        while (step >= 0 && step < kLoadComplete && results.size() < 40) {
            step = loadDatabase(step);
            results.push_back(step);
        }
        return results;
    }

    // Copies every file of the default database except the ones named.
    void copyDefaultDatabase(const std::string& to, const std::set<std::string>& except)
    {
        for (const DirectoryEntry& entry : listDirectory("db/wtt", "*")) {
            if (entry.isDirectory || except.count(entry.name))
                continue;
            std::vector<uint8_t> bytes;
            ASSERT_TRUE(readWholeFile("db/wtt/" + entry.name, bytes));
            ASSERT_TRUE(writeWholeFile(to + "/" + entry.name, bytes));
        }
    }

    // Empty tables, an empty MIRROR and a whole copy of the default
    // database in BASE.
    void freshDefaultDatabase()
    {
        resetDatabase();
        for (const std::string& folder : {m_mirror, m_base}) {
            std::filesystem::remove_all(folder);
            std::filesystem::create_directory(folder);
        }
        copyDefaultDatabase(m_base, {});
    }

    // Every step from 0, with the log captured afresh; the steps' results.
    static std::vector<int> loadAllLogged()
    {
        stopLogCapture();
        startLogCapture();
        return loadAll();
    }

    // The load stopped at the step, for the reason, which it logged.
    static void expectStopped(const std::vector<int>& results, int step, const std::string& reason)
    {
        ASSERT_FALSE(results.empty());
        EXPECT_EQ(-1, results.back());
        EXPECT_EQ(static_cast<size_t>(step + 1), results.size());
        EXPECT_EQ(reason, databaseLoadStopReason());
        EXPECT_TRUE(logContains(("Database load stopped: " + reason).c_str())) << capturedLog();
    }

    CCricket* m_cricket = nullptr;
};

// The byte images of the loaded world, table by table.
struct WorldImage {
    std::vector<uint8_t> players, teams, teamRecords, countries, staff, grounds, regions, positions, setups, seasons;
    size_t injuries = 0, extras = 0, ballRows = 0, shotRows = 0, bowlPlans = 0, auctions = 0;
    int32_t playerCount = 0, teamCount = 0;
    std::vector<int32_t> recordKinds;
};

WorldImage takeWorldImage()
{
    WorldImage image;
    ByteWriter players, teams, teamRecords, countries, staff, grounds, regions, positions, setups, seasons;
    for (const CPlayer& p : db_players)
        writePlayerBinaryRecord(players, p);
    for (const CTeam& t : db_teams) {
        t.write(teams);
        // The members the clubs' binary table carries, and the squad.
        writeTeamRecord(teamRecords, t);
        for (int32_t slot : t.mi_squad)
            teamRecords.i32(slot);
    }
    for (const CCountry& c : db_countries)
        c.write(countries);
    for (const CStaff& s : db_staff)
        writeStaffBinaryRecord(staff, s);
    for (const CGround& g : db_grounds)
        writeGroundRecord(grounds, g);
    for (const CWeatherRegion& r : db_weatherRegions)
        writeWeatherRegionRecord(regions, r);
    for (const CFieldingPosition& f : db_fieldingPositions)
        writeFieldingPositionRecord(positions, f);
    for (const auto* table : {&db_fieldSetupsMultiDay, &db_fieldSetupsOneDay, &db_fieldSetupsT20}) {
        for (const CFieldSetup& s : *table)
            writeFieldSetupRecord(setups, s);
    }
    for (const CSeason& s : db_seasons)
        writeSeason(seasons, s);
    image.players = players.bytes();
    image.teams = teams.bytes();
    image.teamRecords = teamRecords.bytes();
    image.countries = countries.bytes();
    image.staff = staff.bytes();
    image.grounds = grounds.bytes();
    image.regions = regions.bytes();
    image.positions = positions.bytes();
    image.setups = setups.bytes();
    image.seasons = seasons.bytes();
    image.injuries = db_injuries.size();
    image.extras = db_playerExtras.size();
    image.ballRows = db_ballCommentary.size();
    image.shotRows = db_shotCommentary.size();
    for (const auto& group : db_bowlPlans) {
        for (const auto& plans : group)
            image.bowlPlans += plans.size();
    }
    image.auctions = db_auctions.size();
    image.playerCount = g_playerCount;
    image.teamCount = g_teamCount;
    for (const CRecordsBasin* store : {&db_firstClassRecords, &db_testRecords, &db_listARecords, &db_odiRecords,
                                       &db_t20Records, &db_t20iRecords, &db_customTestRecords,
                                       &db_customOdiRecords, &db_customT20Records})
        image.recordKinds.push_back(store->mi_kind);
    return image;
}

// fullClubs compares every member of the clubs; otherwise only those the
// clubs' binary table carries (it has no 2nd XI ground), and the squads.
void expectSameWorld(const WorldImage& a, const WorldImage& b, bool fullClubs)
{
    EXPECT_EQ(a.playerCount, b.playerCount);
    EXPECT_EQ(a.teamCount, b.teamCount);
    EXPECT_TRUE(a.players == b.players) << "players differ";
    if (fullClubs) {
        EXPECT_TRUE(a.teams == b.teams) << "clubs differ";
    }
    EXPECT_TRUE(a.teamRecords == b.teamRecords) << "clubs differ";
    EXPECT_TRUE(a.countries == b.countries) << "countries differ";
    EXPECT_TRUE(a.staff == b.staff) << "staff differ";
    EXPECT_TRUE(a.grounds == b.grounds) << "grounds differ";
    EXPECT_TRUE(a.regions == b.regions) << "weather regions differ";
    EXPECT_TRUE(a.positions == b.positions) << "fielding positions differ";
    EXPECT_TRUE(a.setups == b.setups) << "field setups differ";
    EXPECT_TRUE(a.seasons == b.seasons) << "seasons differ";
    EXPECT_EQ(a.injuries, b.injuries);
    EXPECT_EQ(a.extras, b.extras);
    EXPECT_EQ(a.ballRows, b.ballRows);
    EXPECT_EQ(a.shotRows, b.shotRows);
    EXPECT_EQ(a.bowlPlans, b.bowlPlans);
    EXPECT_EQ(a.auctions, b.auctions);
    EXPECT_EQ(a.recordKinds, b.recordKinds);
}

// ---------------------------------------------------------------------------
// Steps and failures

TEST_F(LoaderTest, WithoutInfoFileStepZeroFailsAndReadsNothing)
{
    // Even a players table in the folder is left alone.
    copyDefaultDatabase(m_base, {"info.dbj"});
    EXPECT_EQ(-1, loadDatabase(0));
    const std::string line = "CURSEQ: 0   loadDatabase - " + m_base + " " + m_mirror;
    EXPECT_TRUE(logContains(line.c_str()));
    EXPECT_TRUE(logContains(("Database refused: no info.dbj in " + m_base).c_str()));
    EXPECT_TRUE(db_players.empty());
    EXPECT_TRUE(db_injuries.empty());
    EXPECT_EQ(0, g_databaseInfo.mb_valid);
    EXPECT_EQ(nullptr, strstr(capturedLog(), "SUCCESS"));
}

TEST_F(LoaderTest, StepsOutsideTheLoadAreLoggedAndReturnedUnchanged)
{
    writeText(m_base + "/info.dbj", "a\nb\nc\nd\n1\n0\n0\n");
    for (int step : {18, -1, 25, -7}) {
        g_useMirror = 1;
        EXPECT_EQ(step, loadDatabase(step));
        char line[64];
        snprintf(line, sizeof(line), "CURSEQ: %d   loadDatabase - ", step);
        EXPECT_TRUE(logContains(line)) << step;
        EXPECT_EQ(0, g_useMirror) << step;
    }
    EXPECT_EQ(0, g_databaseInfo.mb_valid);
    EXPECT_EQ(nullptr, strstr(capturedLog(), "SUCCESS"));
}

TEST_F(LoaderTest, InfoFileGivesFourTextsAndThreeFlags)
{
    const std::string longLine(200, 'x');
    writeText(m_base + "/info.dbj", "First\r\nSecond line\n\n" + longLine + "\n7\nnot a number\n 1\n");
    writeText(m_mirror + "/info.dbj", "Mirror\nis\nnever\nread\n0\n1\n0\n");
    CDatabaseInfo info;
    Read_DatabaseInfo(info);
    EXPECT_EQ(1, info.mb_valid);
    EXPECT_STREQ("First", info.ms_texts[0]);
    EXPECT_STREQ("Second line", info.ms_texts[1]);
    EXPECT_STREQ("", info.ms_texts[2]);
    EXPECT_EQ(std::string(127, 'x'), info.ms_texts[3]);
    EXPECT_EQ(1, info.mb_flags[0]);
    EXPECT_EQ(0, info.mb_flags[1]);
    EXPECT_EQ(1, info.mb_flags[2]);
    EXPECT_TRUE(logContains((m_base + "/info.dbj").c_str()));

    // A short file reads its missing lines as empty.
    writeText(m_base + "/info.dbj", "Only\n");
    CDatabaseInfo shortInfo;
    shortInfo.mb_flags[0] = 1;
    Read_DatabaseInfo(shortInfo);
    EXPECT_STREQ("Only", shortInfo.ms_texts[0]);
    EXPECT_STREQ("", shortInfo.ms_texts[3]);
    EXPECT_EQ(0, shortInfo.mb_flags[0]);
    EXPECT_EQ(1, shortInfo.mb_valid);
}

TEST_F(LoaderTest, EmptyDatabaseLoadsWithPlaceholderRecords)
{
    writeText(m_base + "/info.dbj", "Empty\n\n\n\n0\n0\n0\n");
    seedRandom(5);
    const std::vector<int> results = loadAll();
    std::vector<int> expected;
    for (int step = 1; step <= kLoadComplete; ++step)
        expected.push_back(step);
    EXPECT_EQ(expected, results);
    for (int step = 0; step < kLoadSteps; ++step) {
        char line[64];
        snprintf(line, sizeof(line), "CURSEQ: %d   loadDatabase - ", step);
        EXPECT_TRUE(logContains(line)) << step;
    }

    EXPECT_TRUE(logContains("Added extra team as can't exist with 0"));
    EXPECT_TRUE(logContains("Added extra country as can't exist with 0"));
    EXPECT_FALSE(logContains("Number of countries loaded"));
    EXPECT_TRUE(logContains("Added extra ground as we had none"));
    EXPECT_TRUE(logContains("Added extra weather region as we had none"));
    // A missing table is tried in both folders; the empty MIRROR is one
    // line of information for the whole load, no error per table.
    const std::string log = capturedLog();
    const std::string notice = "Information: tables without a copy in MIRROR are read from BASE";
    ASSERT_NE(std::string::npos, log.find(notice));
    EXPECT_EQ(std::string::npos, log.find(notice, log.find(notice) + 1));
    EXPECT_EQ(std::string::npos, log.find("from MIRROR... returning false"));
    EXPECT_TRUE(logContains("Error reading bbx from BASE... returning false"));

    EXPECT_EQ(1, g_databaseInfo.mb_valid);
    EXPECT_STREQ("Empty", g_databaseInfo.ms_texts[0]);
    ASSERT_EQ(1u, db_teams.size());
    EXPECT_EQ(1, g_teamCount);
    EXPECT_EQ(1u, db_grounds.size());
    EXPECT_EQ(1u, db_weatherRegions.size());
    EXPECT_EQ(0, g_playerCount);
    // Default seasons when there is no seasons.csv.
    EXPECT_EQ(size_t(kLastDefaultSeason - kFirstDefaultSeason + 1), db_seasons.size());

    // The placeholder country and, since no side has ids 1 to 10, twenty
    // affiliates named after it.
    ASSERT_EQ(21u, db_countries.size());
    const CCountry& first = db_countries[0];
    for (int32_t id = 1; id <= 10; ++id) {
        ASSERT_TRUE(countryExists(id + 100)) << id;
        const CCountry& a = db_countries[static_cast<size_t>(getCountryIndex(id + 100))];
        const CCountry& u19 = db_countries[static_cast<size_t>(getCountryIndex(id + 200))];
        EXPECT_EQ(std::string(first.ms_name) + " 'A'", a.ms_name);
        EXPECT_EQ(std::string(first.ms_name) + " U19", u19.ms_name);
        EXPECT_STREQ(first.ms_name, a.ms_parentName);
    }

    // The two auctions.
    ASSERT_EQ(2u, db_auctions.size());
    EXPECT_EQ(3, db_auctions[0].mi_kind);
    EXPECT_EQ(62, db_auctions[0].mi_id);
    EXPECT_EQ(10, db_auctions[0].mi_setting);
    EXPECT_EQ(1, db_auctions[1].mi_kind);
    EXPECT_EQ(106, db_auctions[1].mi_id);
    EXPECT_EQ(10, db_auctions[1].mi_setting);
    EXPECT_TRUE(db_auctions[0].mv_teams.empty());

    // The global stores take their kinds even without their files.
    const std::pair<const CRecordsBasin*, int32_t> kinds[] = {
        {&db_firstClassRecords, 1}, {&db_testRecords, 2},        {&db_listARecords, 3},
        {&db_odiRecords, 4},        {&db_t20Records, 7},         {&db_t20iRecords, 8},
        {&db_customTestRecords, 9}, {&db_customOdiRecords, 10}, {&db_customT20Records, 11}};
    for (const auto& [store, kind] : kinds)
        EXPECT_EQ(kind, store->mi_kind) << "store of kind " << kind;
}

TEST_F(LoaderTest, AffiliatesCopyTheirFullSide)
{
    CCountry full;
    full.mi_id = 3;
    copyFieldText(full.ms_name, "Tasmania Cove");
    copyFieldText(full.ms_shortName, "TCV");
    copyFieldText(full.ms_altName, "TasCove");
    full.mi_regionGroup = 4;
    full.mb_spareFlagA = 0;
    full.mi_testStatus = 1;
    full.mi_odiStatus = 1;
    full.mb_usesCentralContracts = 1;
    full.mb_contractsLocked = 1;
    full.mb_spareFlagC = 1;
    db_countries.push_back(full);
    CCountry other;
    other.mi_id = 12;
    copyFieldText(other.ms_name, "Longer Country Name");
    db_countries.push_back(other);

    addAffiliateCountries();
    ASSERT_EQ(22u, db_countries.size());
    // In order: 'A' then U19 for each of the ids 1 to 10.
    for (int32_t id = 1; id <= 10; ++id) {
        EXPECT_EQ(id + 100, db_countries[2 + 2 * (id - 1)].mi_id);
        EXPECT_EQ(id + 200, db_countries[3 + 2 * (id - 1)].mi_id);
    }
    const CCountry& a = db_countries[static_cast<size_t>(getCountryIndex(103))];
    const CCountry& u19 = db_countries[static_cast<size_t>(getCountryIndex(203))];
    EXPECT_STREQ("Tasmania Cove 'A'", a.ms_name);
    EXPECT_STREQ("Tasmania Cove U19", u19.ms_name);
    for (const CCountry* side : {&a, &u19}) {
        EXPECT_STREQ("Tasmania Cove", side->ms_parentName);
        EXPECT_STREQ("TCV", side->ms_shortName);
        EXPECT_STREQ("TasCove", side->ms_altName);
        EXPECT_EQ(4, side->mi_regionGroup);
        EXPECT_EQ(0, side->mb_spareFlagA);
        EXPECT_EQ(0, side->mi_testStatus);
        EXPECT_EQ(5, side->mi_odiStatus);
        EXPECT_EQ(0, side->mb_usesCentralContracts);
        EXPECT_EQ(0, side->mb_contractsLocked);
        EXPECT_EQ(0, side->mb_spareFlagC);
        for (const CRecordsBasin& store : side->mo_records)
            EXPECT_EQ(1, store.mi_noticesOff);
    }
    EXPECT_EQ(COUNTRY_KIND_A, a.mi_kind);
    EXPECT_EQ(COUNTRY_KIND_U19, u19.mi_kind);
    // A side missing from the table takes the first country's names, cut to
    // the name's width.
    const CCountry& missing = db_countries[static_cast<size_t>(getCountryIndex(201))];
    EXPECT_STREQ("Tasmania Cove U19", missing.ms_name);
    EXPECT_STREQ("Tasmania Cove", missing.ms_parentName);
}

TEST_F(LoaderTest, StepOneCleansUpClubIdsAndCoaches)
{
    writeText(m_base + "/teams.cd9",
              "1,Harbour Town,HBT,1001,1,55,0,10,0,0,0,0,1,-1\n"
              "1,Ridge Vale,RDV,1002,1,-1,0,10,0,0,0,0,2,1001\n");
    CPlayer player;
    player.mi_nhTeam = 1001;
    player.mi_shTeam = 1500;
    player.mi_islTeam = -1;
    player.mi_bblTeam = 1002;
    db_players.push_back(player);
    // A world of players takes its countries from their table.
    std::vector<uint8_t> countries;
    ASSERT_TRUE(readWholeFile("db/wtt/countries.dcc", countries));
    ASSERT_TRUE(writeWholeFile(m_base + "/countries.dcc", countries));

    EXPECT_EQ(2, loadDatabase(1));
    ASSERT_EQ(2u, db_teams.size());
    EXPECT_EQ(2, g_teamCount);
    for (const CTeam& club : db_teams) {
        EXPECT_EQ(-1, club.mi_coach) << club.mi_id;
        EXPECT_EQ(TEAM_KIND_SENIOR, club.mi_kind) << club.mi_id;
    }
    EXPECT_EQ(1001, db_players[0].mi_nhTeam);
    EXPECT_EQ(-1, db_players[0].mi_shTeam);
    EXPECT_EQ(-1, db_players[0].mi_islTeam);
    EXPECT_EQ(1002, db_players[0].mi_bblTeam);
    // The squads are rebuilt from the players' clubs.
    EXPECT_EQ(0, db_teams[0].mi_squad[0]);
    // The text table's binary copy is in MIRROR.
    EXPECT_TRUE(fileExists((m_mirror + "/db131184.dbj").c_str()));
}

TEST_F(LoaderTest, TextTablesInMirrorWinAndBinaryCopiesGoToMirror)
{
    copyDefaultDatabase(m_base, {});
    // A MIRROR players.cd9 holding the first three lines of the BASE one.
    std::vector<uint8_t> text;
    ASSERT_TRUE(readWholeFile(m_base + "/players.cd9", text));
    std::string lines(text.begin(), text.end());
    size_t cut = 0;
    for (int i = 0; i < 3; ++i)
        cut = lines.find('\n', cut) + 1;
    writeText(m_mirror + "/players.cd9", lines.substr(0, cut));

    ASSERT_EQ(1, loadDatabase(0));
    EXPECT_EQ(3u, db_players.size());
    EXPECT_TRUE(logContains("SUCCESS reading players.cd9 from MIRROR..."));
    std::vector<uint8_t> copy;
    ASSERT_TRUE(readWholeFile(m_mirror + "/db240782.dbj", copy));
    EXPECT_EQ(4 + 3 * kPlayerBinaryRecordSize, copy.size());
}

// A MIRROR binary copy is written when it is missing or older than its text
// table; a fresh one is left as it is (it holds the same bytes).
TEST_F(LoaderTest, BinaryCopiesAreWrittenOnlyWhenMissingOrStale)
{
    copyDefaultDatabase(m_base, {});
    const std::string copyPath = m_mirror + "/db240782.dbj";
    ASSERT_EQ(1, loadDatabase(0));
    std::vector<uint8_t> first;
    ASSERT_TRUE(readWholeFile(copyPath, first));

    // A copy marked (its bytes changed, its time after the text's) is fresh:
    // the next load leaves it.
    std::vector<uint8_t> marked = first;
    marked.back() ^= 0xFF;
    ASSERT_TRUE(writeWholeFile(copyPath, marked));
    resetDatabase();
    ASSERT_EQ(1, loadDatabase(0));
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(readWholeFile(copyPath, bytes));
    EXPECT_EQ(marked, bytes);

    // Once the text is newer the copy is written again, as the first was.
    const auto later = std::filesystem::last_write_time(copyPath) + std::chrono::seconds(5);
    std::filesystem::last_write_time(m_base + "/players.cd9", later);
    resetDatabase();
    ASSERT_EQ(1, loadDatabase(0));
    ASSERT_TRUE(readWholeFile(copyPath, bytes));
    EXPECT_EQ(first, bytes);

    // And when it is missing.
    std::filesystem::remove(copyPath);
    resetDatabase();
    ASSERT_EQ(1, loadDatabase(0));
    ASSERT_TRUE(readWholeFile(copyPath, bytes));
    EXPECT_EQ(first, bytes);
}

TEST_F(LoaderTest, StaffTextOnlyInMirrorIsReadFromTheBinaryTableAndRewritten)
{
    CStaff member;
    member.mi_id = 1;
    copyFieldText(member.ms_firstName, "Aldo");
    copyFieldText(member.ms_surname, "Brennick");
    member.mi_birthYear = 1960;
    ByteWriter image;
    image.i32(1);
    writeStaffBinaryRecord(image, member);
    ASSERT_TRUE(writeWholeFile(m_base + "/db200791.dbj", image.bytes()));
    writeText(m_mirror + "/staff.csv", "old,contents\n");

    EXPECT_EQ(6, loadDatabase(5));
    ASSERT_EQ(1u, db_staff.size());
    EXPECT_STREQ("Brennick", db_staff[0].ms_surname);
    std::vector<uint8_t> rewritten;
    ASSERT_TRUE(readWholeFile(m_mirror + "/staff.csv", rewritten));
    const std::string written(rewritten.begin(), rewritten.end());
    EXPECT_NE(std::string::npos, written.find("Brennick"));
    EXPECT_EQ(std::string::npos, written.find("old,contents"));
}

TEST_F(LoaderTest, TournamentsAreLookedForWhereTheCompetitionsWereFound)
{
    std::vector<uint8_t> competitions, tournaments;
    ASSERT_TRUE(readWholeFile("db/wtt/competitions.csv", competitions)) << "run from the game folder";
    ASSERT_TRUE(readWholeFile("db/wtt/tournaments.csv", tournaments));
    ASSERT_TRUE(writeWholeFile(m_base + "/competitions.csv", competitions));
    ASSERT_TRUE(writeWholeFile(m_mirror + "/tournaments.csv", tournaments));

    // Competitions read from BASE: tournaments.csv is looked for in BASE,
    // where there is none, so the binary table is tried.
    EXPECT_EQ(7, loadDatabase(6));
    EXPECT_TRUE(logContains("SUCCESS reading competitions.csv from BASE..."));
    EXPECT_TRUE(logContains("tournaments binary from BASE"));
    EXPECT_FALSE(logContains("Read Tournaments"));
    EXPECT_TRUE(db_tournaments.empty());

    // Competitions read from MIRROR: the MIRROR tournaments.csv is found.
    ASSERT_TRUE(writeWholeFile(m_mirror + "/competitions.csv", competitions));
    stopLogCapture();
    startLogCapture();
    EXPECT_EQ(7, loadDatabase(6));
    EXPECT_TRUE(logContains("SUCCESS reading competitions.csv from MIRROR..."));
    EXPECT_TRUE(logContains("SUCCESS reading Read Tournaments from MIRROR..."));
    EXPECT_FALSE(db_tournaments.empty());
}

// A table in both folders is read from MIRROR, where the user's edited copy
// lives; BASE is read only when MIRROR has none.
TEST_F(LoaderTest, AnEditedCopyInMirrorIsReadBeforeTheInstalledTable)
{
    for (int32_t id : {501, 509}) {
        CCompetition table;
        table.mi_id = id;
        table.mi_status = 1;
        db_competitions.push_back(table);
    }
    ByteWriter installedOdi, editedOdi, installedT20;
    for (ByteWriter* out : {&installedOdi, &editedOdi, &installedT20})
        out->i32(1);
    writeRankingRecord(installedOdi, 1, 10, 1200);
    writeRankingRecord(editedOdi, 4, 3, 250);
    writeRankingRecord(installedT20, 7, 5, 500);
    ASSERT_TRUE(writeWholeFile(m_base + "/db200903.dbj", installedOdi.bytes()));
    ASSERT_TRUE(writeWholeFile(m_mirror + "/db200903.dbj", editedOdi.bytes()));
    ASSERT_TRUE(writeWholeFile(m_base + "/db310710.dbj", installedT20.bytes()));

    EXPECT_EQ(15, loadDatabase(14));
    const CCompetition& odi = getCompetition(getCompetitionIndex(501));
    ASSERT_EQ(1u, odi.mvo_standings.size());
    EXPECT_EQ(4, odi.mvo_standings[0].mi_team);
    EXPECT_TRUE(logContains("SUCCESS reading ODI rankings binary from MIRROR..."));
    EXPECT_FALSE(logContains("SUCCESS reading ODI rankings binary from BASE..."));
    const CCompetition& t20 = getCompetition(getCompetitionIndex(509));
    ASSERT_EQ(1u, t20.mvo_standings.size());
    EXPECT_EQ(7, t20.mvo_standings[0].mi_team);
    EXPECT_TRUE(logContains("SUCCESS reading T20 rankings binary from BASE..."));
}

// ---------------------------------------------------------------------------
// The default database

TEST_F(LoaderTest, DefaultDatabaseLoadsInEighteenSteps)
{
    ASSERT_TRUE(fileExists("db/wtt/info.dbj")) << "run from the game folder";
    useFolders("db/wtt", m_mirror);
    seedRandom(11);
    const std::vector<int> results = loadAll();
    ASSERT_EQ(size_t(kLoadSteps), results.size());
    EXPECT_EQ(kLoadComplete, results.back());
    for (int step = 0; step < kLoadSteps; ++step) {
        const std::string line = "CURSEQ: " + std::to_string(step) + "   loadDatabase - db/wtt " + m_mirror;
        EXPECT_TRUE(logContains(line.c_str())) << step;
    }
    for (const char* line : {"SUCCESS reading players.cd9 from BASE...", "SUCCESS reading bbx from BASE...",
                             "SUCCESS reading bbs from BASE...", "Number of countries loaded: 37"})
        EXPECT_TRUE(logContains(line)) << line;
    EXPECT_FALSE(logContains("Added extra"));
    EXPECT_EQ(1, g_databaseInfo.mb_valid);
    EXPECT_STREQ("World Twenty20 Tour", g_databaseInfo.ms_texts[0]);

    // The binary copies of the text tables read from BASE.
    for (const char* name : {"db240782.dbj", "db131184.dbj", "db311202.dbj"})
        EXPECT_TRUE(fileExists((m_mirror + "/" + name).c_str())) << name;

    EXPECT_EQ(getPlayerCount(), g_playerCount);
    EXPECT_GT(g_playerCount, 1000);
    EXPECT_EQ(static_cast<int32_t>(db_teams.size()), g_teamCount);
    EXPECT_FALSE(db_ballCommentary.empty());
    EXPECT_FALSE(db_shotCommentary.empty());

    // Countries 1 to 16 named, 37 senior sides, and the twenty affiliates.
    for (int32_t id = 1; id <= 16; ++id) {
        ASSERT_TRUE(countryExists(id)) << id;
        const CCountry& c = db_countries[static_cast<size_t>(getCountryIndex(id))];
        EXPECT_GT(strlen(c.ms_name), 1u) << id;
        EXPECT_STRNE("-", c.ms_name) << id;
    }
    int seniors = 0;
    for (const CCountry& c : db_countries)
        seniors += c.mi_id < 100 ? 1 : 0;
    EXPECT_EQ(37, seniors);
    EXPECT_EQ(57u, db_countries.size());
    const CCountry& england = db_countries[static_cast<size_t>(getCountryIndex(1))];
    EXPECT_EQ(std::string(england.ms_name) + " 'A'", db_countries[static_cast<size_t>(getCountryIndex(101))].ms_name);

    // Every club and every full side has a coach after the load.
    for (const CTeam& club : db_teams)
        EXPECT_TRUE(staffExists(club.mi_coach)) << club.mi_id;
    for (int32_t id = 1; id <= 10; ++id)
        EXPECT_TRUE(staffExists(db_countries[static_cast<size_t>(getCountryIndex(id))].mi_coach)) << id;

    // No side's records stores are made by the load (they are made when a
    // side first enters a record).
    for (const CTeam& club : db_teams)
        EXPECT_FALSE(club.mo_records.inUse()) << club.mi_id;
    for (const CCountry& side : db_countries)
        EXPECT_FALSE(side.mo_records.inUse()) << side.mi_id;
}

// The players of a side who could take the field today.
std::vector<int32_t> fitPlayers(const std::vector<int32_t>& candidates)
{
    std::vector<int32_t> fit;
    for (int32_t p : candidates) {
        if (p < 0 || p >= g_playerCount)
            continue;
        const CPlayer& player = db_players[static_cast<size_t>(p)];
        if (!player.mb_injured && !player.mb_retired && player.mf_fitness > 0.0f)
            fit.push_back(p);
    }
    return fit;
}

// An eleven in the way the selections build one: the best keeper, the five
// best bowlers, then the best batsmen. Failures name the side.
void expectElevenFrom(std::vector<int32_t> fit, int32_t sideId)
{
    ASSERT_GE(fit.size(), 11u) << sideId;
    std::vector<int32_t> eleven;
    std::sort(fit.begin(), fit.end(), comparePlayersAsMatchKeeper);
    const CPlayer& keeper = db_players[static_cast<size_t>(fit[0])];
    EXPECT_TRUE(keeper.mi_keeper == 1 || keeper.mi_keeper == 2) << sideId;
    eleven.push_back(fit[0]);
    fit.erase(fit.begin());

    std::sort(fit.begin(), fit.end(), comparePlayersAsOpeningBowler);
    for (int i = 0; i < 5; ++i) {
        const CPlayer& bowler = db_players[static_cast<size_t>(fit[0])];
        const int32_t role = bowler.getRoleClass();
        EXPECT_TRUE(role == 3 || role == 4) << sideId << " bowler " << i << " role " << role;
        eleven.push_back(fit[0]);
        fit.erase(fit.begin());
    }
    std::sort(fit.begin(), fit.end(), comparePlayersAsMatchBatsman);
    for (int i = 0; i < 5; ++i)
        eleven.push_back(fit[static_cast<size_t>(i)]);
    EXPECT_EQ(11u, std::set<int32_t>(eleven.begin(), eleven.end()).size()) << sideId;
}

TEST_F(LoaderTest, DefaultWorldCanFieldElevenForEverySide)
{
    useFolders("db/wtt", m_mirror);
    seedRandom(3);
    ASSERT_EQ(kLoadComplete, loadAll().back());
    g_battingAggressionWeight = 0.45f;

    // The clubs of the database field their own players; the weak
    // opposition clubs start empty and get theirs at the career build.
    ASSERT_FALSE(db_teams.empty());
    int emptyClubs = 0;
    for (const CTeam& club : db_teams) {
        std::vector<int32_t> squad(std::begin(club.mi_squad), std::end(club.mi_squad));
        if (club.mi_squad[0] < 0) {
            EXPECT_EQ(TEAM_CLASS_SOUTHERN, club.mi_class) << club.mi_id;
            ++emptyClubs;
            continue;
        }
        expectElevenFrom(fitPlayers(squad), club.mi_id);
    }
    EXPECT_LE(emptyClubs, 3);
    topUpTeamsWithNewPlayers();
    g_playerCount = getPlayerCount();
    for (const CTeam& club : db_teams) {
        std::vector<int32_t> squad(std::begin(club.mi_squad), std::end(club.mi_squad));
        expectElevenFrom(fitPlayers(squad), club.mi_id);
    }
    for (int32_t id = 1; id <= 10; ++id) {
        std::vector<int32_t> eligible;
        for (int32_t p = 0; p < g_playerCount; ++p) {
            if (db_players[static_cast<size_t>(p)].mi_nationality == id)
                eligible.push_back(p);
        }
        expectElevenFrom(fitPlayers(eligible), id);
    }
}

TEST_F(LoaderTest, DefaultWorldHoldsTheReservedCompetitions)
{
    if (!fileExists("db/wtt/competitions.csv") && !fileExists("db/wtt/db090358.dbj"))
        GTEST_SKIP() << "the default database has no competitions table yet";
    useFolders("db/wtt", m_mirror);
    ASSERT_EQ(kLoadComplete, loadAll().back());
    for (int32_t id : {494, 495, 496, 497, 498, 499, 500, 501, 509})
        EXPECT_TRUE(competitionExists(id)) << id;
    for (int32_t id : {505, 507, 508})
        EXPECT_TRUE(competitionExists(id) || tournamentExists(id)) << id;
}

TEST_F(LoaderTest, ResetThenSecondLoadGivesTheSameTables)
{
    useFolders("db/wtt", m_mirror);
    seedRandom(21);
    ASSERT_EQ(kLoadComplete, loadAll().back());
    const WorldImage first = takeWorldImage();
    ASSERT_FALSE(first.players.empty());

    resetDatabase();
    seedRandom(21);
    ASSERT_EQ(kLoadComplete, loadAll().back());
    expectSameWorld(first, takeWorldImage(), true);
}

TEST_F(LoaderTest, SecondLoadFromTheMirrorBinaryCopiesGivesTheSameTables)
{
    useFolders("db/wtt", m_mirror);
    seedRandom(8);
    ASSERT_EQ(kLoadComplete, loadAll().back());
    const WorldImage first = takeWorldImage();

    // An installed folder without the text twins: the players, clubs and
    // grounds now come from the binary copies the first load left in MIRROR.
    copyDefaultDatabase(m_base, {"players.cd9", "teams.cd9", "grounds.csv", "db240782.dbj"});
    useFolders(m_base, m_mirror);
    resetDatabase();
    stopLogCapture();
    startLogCapture();
    seedRandom(8);
    ASSERT_EQ(kLoadComplete, loadAll().back());
    for (const char* line : {"SUCCESS reading players binary from MIRROR...", "SUCCESS reading teams binary from MIRROR...",
                             "SUCCESS reading grounds binary from MIRROR..."})
        EXPECT_TRUE(logContains(line)) << line;
    expectSameWorld(first, takeWorldImage(), false);
}

TEST_F(LoaderTest, ResetEmptiesEveryTable)
{
    useFolders("db/wtt", m_mirror);
    ASSERT_EQ(kLoadComplete, loadAll().back());
    db_matches.push_back(new CMatch());
    db_archivedMatches.push_back(new CMatch());
    db_contractOffers.emplace_back();
    db_transfers.emplace_back();
    db_coaches.emplace_back();
    db_fixtures.emplace_back();
    g_todaysFixtures.emplace_back();
    g_dayFixtureQueue.push_back({0, 1});
    g_brokenRecords.emplace_back();
    g_messageCounter = 12;
    g_shownNewsMessage = 4;
    g_newsScreenSelection = 2;
    g_cricket->mi_pendingMessage = 3;
    db_testRecords.mo_highestScores[0].mi_value = 250;
    // A day's results waiting for the rankings in every format.
    for (uint8_t& processed : g_playerRankings.mb_matchProcessed)
        processed = 1;

    resetDatabase();
    EXPECT_TRUE(db_players.empty());
    EXPECT_TRUE(db_teams.empty());
    EXPECT_TRUE(db_countries.empty());
    EXPECT_TRUE(db_staff.empty());
    EXPECT_TRUE(db_grounds.empty());
    EXPECT_TRUE(db_weatherRegions.empty());
    EXPECT_TRUE(db_seasons.empty());
    EXPECT_TRUE(db_injuries.empty());
    EXPECT_TRUE(db_playerExtras.empty());
    EXPECT_TRUE(db_fieldingPositions.empty());
    EXPECT_TRUE(db_fieldSetupsT20.empty());
    EXPECT_TRUE(db_fieldSetupsOneDay.empty());
    EXPECT_TRUE(db_fieldSetupsMultiDay.empty());
    for (const auto& group : db_bowlPlans) {
        for (const auto& plans : group)
            EXPECT_TRUE(plans.empty());
    }
    EXPECT_TRUE(db_matches.empty());
    EXPECT_TRUE(db_archivedMatches.empty());
    EXPECT_TRUE(db_contractOffers.empty());
    EXPECT_TRUE(db_transfers.empty());
    EXPECT_TRUE(db_coaches.empty());
    EXPECT_TRUE(db_fixtures.empty());
    EXPECT_TRUE(db_auctions.empty());
    EXPECT_TRUE(db_ballCommentary.empty());
    EXPECT_TRUE(db_shotCommentary.empty());
    EXPECT_TRUE(db_intRecords.empty());
    EXPECT_TRUE(g_todaysFixtures.empty());
    EXPECT_TRUE(g_dayFixtureQueue.empty());
    EXPECT_TRUE(g_brokenRecords.empty());
    EXPECT_EQ(0, g_teamCount);
    EXPECT_EQ(0, g_playerCount);
    EXPECT_EQ(0, g_messageCounter);
    EXPECT_EQ(-1, g_shownNewsMessage);
    EXPECT_EQ(0, g_newsScreenSelection);
    EXPECT_EQ(-1, g_cricket->mi_pendingMessage);
    EXPECT_EQ(-1, db_testRecords.mo_highestScores[0].mi_value);
    EXPECT_EQ(0, g_databaseInfo.mb_valid);
    for (uint8_t processed : g_playerRankings.mb_matchProcessed)
        EXPECT_EQ(0, processed);
}

} // namespace

// A table the world cannot do without that is there but gives nothing stops
// the load at its step, with a line saying why.
// A folder in the place of a text table of the default database loads as
// the database without that table does: the same step results (the load
// stopped where that table is required) and the same world, the folder's
// failed reads raising nothing.
TEST_F(LoaderTest, AFolderInPlaceOfATextTableLoadsAsIfTheTableWereMissing)
{
    ASSERT_TRUE(fileExists("db/wtt/info.dbj")) << "run from the game folder";
    copyDefaultDatabase(m_base, {});
    // The tables whose absence stops the load or changes the world, and one
    // of each way a text file is read (the shared text stream, a stream of
    // its own read by lines); every text reader reads through the shared
    // stream's guarded reads.
    const std::vector<std::string> texts = {"info.dbj",  "players.cd9", "teams.cd9", "grounds.csv",
                                            "seasons.csv", "staff.csv", "dl.dat",    "news.txt",
                                            "tour_events.csv"};
    struct Load {
        std::vector<int> results;
        WorldImage world;
    };
    auto load = [this]() {
        std::filesystem::remove_all(m_mirror);
        std::filesystem::create_directory(m_mirror);
        resetDatabase();
        seedRandom(11);
        Load done;
        done.results = loadAll();
        if (!done.results.empty() && done.results.back() == kLoadComplete)
            done.world = takeWorldImage();
        return done;
    };
    std::set<std::string> stopped;
    for (const std::string& name : texts) {
        SCOPED_TRACE(name);
        const std::string path = m_base + "/" + name;
        const std::string aside = m_root + "/" + name;
        std::filesystem::rename(path, aside);
        const Load missing = load();
        std::filesystem::create_directory(path);
        const Load folder = load();
        std::filesystem::remove(path);
        std::filesystem::rename(aside, path);
        EXPECT_EQ(missing.results, folder.results);
        if (!folder.results.empty() && folder.results.back() == kLoadComplete)
            expectSameWorld(missing.world, folder.world, true);
        else
            stopped.insert(name);
    }
    // The clubs, the grounds they play at and the information file are
    // required; the players have their binary copy beside them, the seasons
    // a default calendar.
    EXPECT_EQ((std::set<std::string>{"grounds.csv", "info.dbj", "teams.cd9"}), stopped);
}

TEST_F(LoaderTest, RequiredTablesThatGiveNothingStopTheLoad)
{
    struct Case {
        const char* file;
        std::string text;
        int stopStep;
        const char* line;
    } cases[] = {
        {"players.cd9", "", 0, "Database load stopped: no player was read from players.cd9 or db240782.dbj"},
        {"teams.cd9", "", 1, "Database load stopped: no club was read from teams.cd9 or db131184.dbj"},
        {"countries.dcc", "", 1, "Database load stopped: no country was read from countries.dcc"},
        {"seasons.csv", "\xEF\xBB\xBF", 4, "Database load stopped: no season was read from seasons.csv"},
        {"dl.dat", "300,50,100.0,93.4\n", 16, "Database load stopped: dl.dat does not hold its 300 rows"},
    };
    for (const Case& c : cases) {
        resetDatabase();
        copyDefaultDatabase(m_base, {});
        writeText(m_base + "/" + c.file, c.text);
        startLogCapture();
        const std::vector<int> results = loadAll();
        stopLogCapture();
        ASSERT_FALSE(results.empty()) << c.file;
        EXPECT_EQ(-1, results.back()) << c.file;
        EXPECT_EQ(static_cast<size_t>(c.stopStep + 1), results.size()) << c.file;
        EXPECT_TRUE(logContains(c.line)) << c.file;
        std::filesystem::remove_all(m_mirror);
        std::filesystem::create_directory(m_mirror);
    }
    // A world of players without its clubs table stops as well; only a
    // database without players takes the placeholder club.
    resetDatabase();
    copyDefaultDatabase(m_base, {"teams.cd9"});
    std::filesystem::remove(m_base + "/teams.cd9");
    startLogCapture();
    const std::vector<int> results = loadAll();
    stopLogCapture();
    EXPECT_EQ((std::vector<int>{1, -1}), results);
    EXPECT_TRUE(logContains("Database load stopped: no club was read from teams.cd9 or db131184.dbj"));
    EXPECT_FALSE(logContains("Added extra team as can't exist with 0"));

    // So does a world of players and clubs whose countries table is missing
    // or a folder: no placeholder country stands in for the sides.
    for (const bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "a folder" : "missing");
        resetDatabase();
        std::filesystem::remove_all(m_mirror);
        std::filesystem::create_directory(m_mirror);
        copyDefaultDatabase(m_base, {"countries.dcc"});
        std::filesystem::remove_all(m_base + "/countries.dcc");
        if (folder)
            std::filesystem::create_directory(m_base + "/countries.dcc");
        startLogCapture();
        const std::vector<int> stopped = loadAll();
        stopLogCapture();
        EXPECT_EQ((std::vector<int>{1, -1}), stopped);
        EXPECT_TRUE(logContains("Database load stopped: no country was read from countries.dcc"));
        EXPECT_FALSE(logContains("Added extra country as can't exist with 0"));
        std::filesystem::remove_all(m_base + "/countries.dcc");
    }
}

// A required table that gives only part of itself (cut short, or lines whose
// first number cannot be read) stops the load at its step, naming the table
// and how many records it lost; the whole default database does not stop,
// and a club line of class 0 as written is left out with a line of its own
// while the load goes on.
TEST_F(LoaderTest, DamagedRequiredTablesStopTheLoadNamingTheTable)
{
    ASSERT_TRUE(fileExists("db/wtt/info.dbj")) << "run from the game folder";
    auto bytesOf = [](const std::string& path) {
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(readWholeFile(path, bytes)) << path;
        return bytes;
    };
    // The first half of a file, cut inside a line of a text table.
    auto cutInHalf = [&](const std::string& path) {
        std::vector<uint8_t> bytes = bytesOf(path);
        size_t half = bytes.size() / 2;
        while (half > 0 && (bytes[half - 1] == '\n' || bytes[half] == '\n'))
            ++half;
        bytes.resize(half);
        ASSERT_TRUE(writeWholeFile(path, bytes)) << path;
    };
    // The records a binary table's first half holds whole, fewer than its
    // count.
    auto binaryHalf = [&](const std::string& path, size_t recordSize) {
        const std::vector<uint8_t> bytes = bytesOf(path);
        int32_t count = 0;
        std::memcpy(&count, bytes.data(), sizeof count);
        const auto whole = static_cast<int32_t>((bytes.size() / 2 - 4) / recordSize);
        EXPECT_GT(count, whole) << path;
        return whole;
    };
    struct Case {
        const char* what;
        std::function<void()> damage;
        int32_t stopStep;
        std::string reason;
    };
    const int32_t countryHalf = binaryHalf("db/wtt/countries.dcc", kCountryRecordSize);
    const int32_t playerHalf = binaryHalf("db/wtt/db240782.dbj", kPlayerBinaryRecordSize);
    const std::vector<Case> cases = {
        {"countries.dcc cut in half", [&] { cutInHalf(m_base + "/countries.dcc"); }, 1,
         "countries.dcc is damaged: it holds " + std::to_string(countryHalf) +
             " whole records, fewer than its record count"},
        {"players.cd9 cut in half", [&] { cutInHalf(m_base + "/players.cd9"); }, 0,
         "players.cd9 is damaged: 1 record could not be read"},
        {"the players' binary table cut in half",
         [&] {
             std::filesystem::remove(m_base + "/players.cd9");
             cutInHalf(m_base + "/db240782.dbj");
         },
         0, "db240782.dbj is damaged: it holds " + std::to_string(playerHalf) +
                " whole records, fewer than its record count"},
        {"teams.cd9 cut in half", [&] { cutInHalf(m_base + "/teams.cd9"); }, 1,
         "teams.cd9 is damaged: 1 record could not be read"},
        {"teams.cd9 with the class of lines 2 to 60 unreadable",
         [&] {
             const std::vector<uint8_t> bytes = bytesOf(m_base + "/teams.cd9");
             std::string text(bytes.begin(), bytes.end()), out;
             size_t line = 0, at = 0;
             while (at < text.size()) {
                 size_t end = text.find('\n', at);
                 end = end == std::string::npos ? text.size() : end + 1;
                 std::string row = text.substr(at, end - at);
                 if (++line >= 2 && line <= 60)
                     row = "x" + row.substr(row.find(','));
                 out += row;
                 at = end;
             }
             writeText(m_base + "/teams.cd9", out);
         },
         1, "teams.cd9 is damaged: 59 records could not be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshDefaultDatabase();
        c.damage();
        expectStopped(loadAllLogged(), c.stopStep, c.reason);
    }

    // The whole database loads and leaves no reason behind; a club whose
    // class is written as 0 is dropped with a line and the load goes on.
    freshDefaultDatabase();
    const std::vector<uint8_t> bytes = bytesOf(m_base + "/teams.cd9");
    std::string text(bytes.begin(), bytes.end());
    const size_t second = text.find('\n') + 1;
    ASSERT_EQ('1', text[second]);
    text[second] = '0';
    writeText(m_base + "/teams.cd9", text);
    startLogCapture();
    const std::vector<int> results = loadAll();
    stopLogCapture();
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(kLoadComplete, results.back());
    EXPECT_EQ("", databaseLoadStopReason());
    EXPECT_TRUE(logContains("Dropped record 1 of ")) << capturedLog();
    EXPECT_TRUE(logContains("teams.cd9: club 1002 (Highcombe Cricket Club) has class 0"));
    EXPECT_TRUE(std::none_of(db_teams.begin(), db_teams.end(), [](const CTeam& t) { return t.mi_id == 1002; }));
    EXPECT_TRUE(std::any_of(db_teams.begin(), db_teams.end(), [](const CTeam& t) { return t.mi_id == 1003; }));
}

namespace {

// The bytes of a file, and the file written from bytes.
std::vector<uint8_t> fileBytes(const std::string& path)
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(readWholeFile(path, bytes)) << path;
    return bytes;
}

void putBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    ASSERT_TRUE(writeWholeFile(path, bytes)) << path;
}

// The first half of a file, cut where it falls (inside a record or a line).
void cutInHalf(const std::string& path)
{
    std::vector<uint8_t> bytes = fileBytes(path);
    size_t half = bytes.size() / 2;
    while (half > 0 && (bytes[half - 1] == '\n' || bytes[half] == '\n'))
        ++half;
    bytes.resize(half);
    putBytes(path, bytes);
}

// A text table cut at the end of its first line.
void keepFirstLine(const std::string& path)
{
    std::vector<uint8_t> bytes = fileBytes(path);
    const auto end = std::find(bytes.begin(), bytes.end(), '\n');
    ASSERT_NE(bytes.end(), end) << path;
    bytes.erase(end + 1, bytes.end());
    putBytes(path, bytes);
}

int32_t intAt(const uint8_t* bytes)
{
    int32_t v = 0;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

int32_t intAt(const std::vector<uint8_t>& bytes, size_t at)
{
    return intAt(bytes.data() + at);
}

// A binary table of fixed-size records rewritten with only the records the
// test keeps, its count set to match: a table that is whole as a file.
void keepRecords(const std::string& path, size_t recordBytes, const std::function<bool(const uint8_t*)>& keep)
{
    const std::vector<uint8_t> bytes = fileBytes(path);
    ByteWriter out;
    int32_t kept = 0;
    std::vector<uint8_t> records;
    for (size_t at = 4; at + recordBytes <= bytes.size(); at += recordBytes) {
        if (!keep(bytes.data() + at))
            continue;
        records.insert(records.end(), bytes.begin() + static_cast<long>(at),
                       bytes.begin() + static_cast<long>(at + recordBytes));
        ++kept;
    }
    out.i32(kept);
    out.raw(records.data(), records.size());
    putBytes(path, out.bytes());
}

// The records the first half of a binary table of fixed-size records holds
// whole, fewer than its count.
int32_t halfWhole(const std::string& path, size_t recordBytes)
{
    const std::vector<uint8_t> bytes = fileBytes(path);
    const auto whole = static_cast<int32_t>((bytes.size() / 2 - 4) / recordBytes);
    EXPECT_GT(intAt(bytes, 0), whole) << path;
    return whole;
}

// The same for the tours table, whose records are 24 bytes long for a
// format up to 2, 32 for format 3 and 20 for any other.
int32_t toursHalfWhole(const std::string& path)
{
    const std::vector<uint8_t> bytes = fileBytes(path);
    const size_t half = bytes.size() / 2;
    int32_t whole = 0;
    size_t at = 4;
    while (at + 20 <= half) {
        const int32_t format = intAt(bytes, at + 4);
        const size_t size = format <= 2 ? 24 : format == 3 ? 32 : 20;
        if (at + size > half)
            break;
        at += size;
        ++whole;
    }
    EXPECT_GT(intAt(bytes, 0), whole) << path;
    return whole;
}

} // namespace

// Each table of the tournament calendar, damaged each way a file can be,
// stops the load at its step naming the table; so do a clubs table and a
// players table cut at a line end (they lose records no count tells of), by
// what the world's rules rely on: the clubs its players and leagues name,
// and the players of each side entered in the tournament.
TEST_F(LoaderTest, DamagedCalendarTablesAndTablesCutAtALineEndStopTheLoadNamingTheTable)
{
    ASSERT_TRUE(fileExists("db/wtt/info.dbj")) << "run from the game folder";
    const std::string junk = "not a table at all\n";
    // The record count the junk's first four bytes give a binary table.
    const int32_t junkCount = intAt(std::vector<uint8_t>(junk.begin(), junk.end()), 0);
    ASSERT_EQ(0x20746f6e, junkCount);
    auto base = [this](const char* file) { return m_base + "/" + file; };
    auto remove = [base](const char* file) { std::filesystem::remove(base(file)); };
    auto folder = [base](const char* file) {
        std::filesystem::remove(base(file));
        std::filesystem::create_directory(base(file));
    };
    auto write = [base](const char* file, const std::string& text) { writeText(base(file), text); };
    // What the first half of each table holds whole.
    auto halfHolds = [](int32_t whole) {
        return "it holds " + std::to_string(whole) + " whole records, fewer than its record count";
    };
    const std::string roundsHalf = halfHolds(halfWhole("db/wtt/db281159.dbj", 16));
    const std::string eventsHalf = halfHolds(halfWhole("db/wtt/db010105.dbj", 20));
    const std::string toursHalf = halfHolds(toursHalfWhole("db/wtt/db170795.dbj"));

    struct Case {
        const char* what;
        std::function<void()> damage;
        int stopStep;
        std::string reason;
    };
    const std::string noTournament = "no tournament was read from tournaments.csv or db141202.dbj";
    const std::string noRound = "no tournament round was read from db281159.dbj";
    const std::string noEvent = "no tour event was read from db010105.dbj";
    const std::string noTour = "no tour was read from db170795.dbj";
    // The junk's count is never told as records lost: the file holds none.
    const std::string junkLoss = "it holds 0 whole records, fewer than its record count";
    const std::vector<Case> cases = {
        {"tournaments.csv missing", [&] { remove("tournaments.csv"); }, 6, noTournament},
        {"tournaments.csv empty", [&] { write("tournaments.csv", ""); }, 6, noTournament},
        {"tournaments.csv junk", [&] { write("tournaments.csv", junk); }, 6, noTournament},
        {"tournaments.csv a folder", [&] { folder("tournaments.csv"); }, 6, noTournament},
        {"tournaments.csv cut in half", [&] { cutInHalf(base("tournaments.csv")); }, 6,
         "tournaments.csv is damaged: 1 record could not be read"},
        {"tournaments.csv with a line of id 9999",
         [&] { write("tournaments.csv", "505,2,0,0,1,1,501,1,0\n9999,4,2,0,0,0\n"); }, 6,
         "tournaments.csv is damaged: 1 record could not be read"},
        {"tournaments.csv cut at the end of its first line", [&] { keepFirstLine(base("tournaments.csv")); }, 12,
         "tournaments.csv has lost tournament 508, which the tours of db170795.dbj visit"},

        {"db281159.dbj missing", [&] { remove("db281159.dbj"); }, 17, "db281159.dbj is missing"},
        {"db281159.dbj a folder", [&] { folder("db281159.dbj"); }, 17, "db281159.dbj is missing"},
        {"db281159.dbj empty", [&] { write("db281159.dbj", ""); }, 17, noRound},
        {"db281159.dbj junk", [&] { write("db281159.dbj", junk); }, 17, "db281159.dbj is damaged: " + junkLoss},
        {"db281159.dbj cut in half", [&] { cutInHalf(base("db281159.dbj")); }, 17,
         "db281159.dbj is damaged: " + roundsHalf},
        {"db281159.dbj whole but without tournament 508's rounds",
         [&] { keepRecords(base("db281159.dbj"), 16, [](const uint8_t* r) { return intAt(r) != 508; }); },
         17, "db281159.dbj gives no round date to group 1 of tournament 508"},

        {"db170795.dbj missing", [&] { remove("db170795.dbj"); }, 12, noTour},
        {"db170795.dbj empty", [&] { write("db170795.dbj", ""); }, 12, noTour},
        {"db170795.dbj junk", [&] { write("db170795.dbj", junk); }, 12, "db170795.dbj is damaged: " + junkLoss},
        {"db170795.dbj a folder", [&] { folder("db170795.dbj"); }, 12, noTour},
        {"db170795.dbj cut in half", [&] { cutInHalf(base("db170795.dbj")); }, 12,
         "db170795.dbj is damaged: " + toursHalf},

        {"db010105.dbj missing", [&] { remove("db010105.dbj"); }, 12, noEvent},
        {"db010105.dbj empty", [&] { write("db010105.dbj", ""); }, 12, noEvent},
        {"db010105.dbj junk", [&] { write("db010105.dbj", junk); }, 12, "db010105.dbj is damaged: " + junkLoss},
        {"db010105.dbj a folder", [&] { folder("db010105.dbj"); }, 12, noEvent},
        {"db010105.dbj cut in half", [&] { cutInHalf(base("db010105.dbj")); }, 12,
         "db010105.dbj is damaged: " + eventsHalf},
        {"db010105.dbj whole but without the events of slot 508",
         [&] { keepRecords(base("db010105.dbj"), 20, [](const uint8_t* r) { return intAt(r) != 508; }); },
         12, "db010105.dbj holds no event of tour slot 508, which the tours of db170795.dbj name"},

        {"teams.cd9 cut at the end of its first line", [&] { keepFirstLine(base("teams.cd9")); }, 1,
         "teams.cd9 has lost club 1002, which 22 players of players.cd9 play for"},
        {"a league naming a club that teams.cd9 does not hold",
         [&] {
             std::vector<uint8_t> bytes = fileBytes(base("competitions.csv"));
             std::string text(bytes.begin(), bytes.end());
             const size_t at = text.find(",1001,");
             ASSERT_NE(std::string::npos, at);
             text.replace(at, 6, ",1099,");
             write("competitions.csv", text);
         },
         6, "teams.cd9 has lost club 1099, which competition 1 of competitions.csv holds"},
        {"players.cd9 cut at the end of its first line", [&] { keepFirstLine(base("players.cd9")); }, 17,
         "players.cd9 holds 1 player of England, entered in tournament 508: most of its squad of 15 would be made up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshDefaultDatabase();
        c.damage();
        expectStopped(loadAllLogged(), c.stopStep, c.reason);
    }
}

// A side entered in the tournament needs eight players of its country, so
// that no more than seven of a squad of fifteen are made up: England (side
// 1, an entrant of tournament 508) with seven players stops the load, with
// eight it loads.
TEST_F(LoaderTest, ATournamentEntrantNeedsEightPlayersOfItsCountry)
{
    ASSERT_TRUE(fileExists("db/wtt/info.dbj")) << "run from the game folder";
    const std::vector<uint8_t> bytes = fileBytes("db/wtt/players.cd9");
    const std::string text(bytes.begin(), bytes.end());
    for (const int kept : {7, 8}) {
        SCOPED_TRACE(kept);
        freshDefaultDatabase();
        // Every line, but only the first `kept` of nationality 1 (the
        // seventh column).
        std::string out;
        int english = 0;
        for (size_t at = 0; at < text.size();) {
            size_t end = text.find('\n', at);
            end = end == std::string::npos ? text.size() : end + 1;
            const std::string line = text.substr(at, end - at);
            size_t column = 0;
            for (int commas = 0; commas < 6 && column != std::string::npos; ++commas)
                column = line.find(',', column) + 1;
            const bool englishman = line.compare(column, 2, "1,") == 0;
            if (!englishman || ++english <= kept)
                out += line;
            at = end;
        }
        ASSERT_GT(english, 8);
        writeText(m_base + "/players.cd9", out);
        stopLogCapture();
        startLogCapture();
        const std::vector<int> results = loadAll();
        ASSERT_FALSE(results.empty());
        if (kept == 7) {
            EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, -1}), results);
            EXPECT_EQ("players.cd9 holds 7 players of England, entered in tournament 508: most of its squad of 15 "
                      "would be made up",
                      databaseLoadStopReason());
        } else {
            EXPECT_EQ(kLoadComplete, results.back()) << databaseLoadStopReason();
        }
    }
}

namespace {

// A text table's lines, each with its line end.
std::vector<std::string> linesOf(const std::string& path)
{
    const std::vector<uint8_t> bytes = fileBytes(path);
    std::vector<std::string> lines;
    for (size_t at = 0; at < bytes.size();) {
        const auto end = std::find(bytes.begin() + static_cast<long>(at), bytes.end(), '\n');
        const size_t next = end == bytes.end() ? bytes.size() : static_cast<size_t>(end - bytes.begin()) + 1;
        lines.emplace_back(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(next));
        at = next;
    }
    return lines;
}

void putLines(const std::string& path, const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line;
    putBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// A text table with only its first n lines.
void keepLines(const std::string& path, size_t n)
{
    std::vector<std::string> lines = linesOf(path);
    ASSERT_LE(n, lines.size()) << path;
    lines.resize(n);
    putLines(path, lines);
}

// The line of a text table (from 0) with its column (from 0) replaced.
void setColumn(const std::string& path, size_t line, size_t column, const std::string& value)
{
    std::vector<std::string> lines = linesOf(path);
    ASSERT_LT(line, lines.size()) << path;
    std::string& text = lines[line];
    size_t from = 0;
    for (size_t k = 0; k < column; ++k) {
        from = text.find(',', from);
        ASSERT_NE(std::string::npos, from) << path << " line " << line;
        ++from;
    }
    size_t to = text.find_first_of(",\n", from);
    text.replace(from, to - from, value);
    putLines(path, lines);
}

// A field of every tour of the slot in the tours table (whose records are 24
// bytes long for a format up to 2, 32 for format 3 and 20 for any other):
// the start day (at byte 12) or the host (at 16). How many it set.
constexpr size_t kTourStartDay = 12;
constexpr size_t kTourHost = 16;
int32_t setTourField(const std::string& path, int32_t slot, size_t field, int32_t value)
{
    std::vector<uint8_t> bytes = fileBytes(path);
    int32_t set = 0;
    for (size_t at = 4; at + 20 <= bytes.size();) {
        const int32_t format = intAt(bytes, at + 4);
        if (intAt(bytes, at) == slot) {
            std::memcpy(bytes.data() + at + field, &value, sizeof value);
            ++set;
        }
        at += format <= 2 ? 24 : format == 3 ? 32 : 20;
    }
    putBytes(path, bytes);
    return set;
}

// The day of the first record of the tour events (20 bytes each).
void setFirstEventDay(const std::string& path, int32_t day)
{
    std::vector<uint8_t> bytes = fileBytes(path);
    std::memcpy(bytes.data() + 4 + 8, &day, sizeof day);
    putBytes(path, bytes);
}

} // namespace

// A tour's start day and an event's day are the days the game counts from
// (a day within a season half, -365 to 365, as a save holds them): a day
// beyond them refuses its record, and the table that lost it stops the
// load at step 12, named. What a table with a damaged count held is said,
// never the count it claimed.
TEST_F(LoaderTest, TourDaysBeyondTheGamesDaysStopTheLoadNamingTheTable)
{
    ASSERT_TRUE(fileExists("db/wtt/info.dbj")) << "run from the game folder";
    auto base = [this](const char* file) { return m_base + "/" + file; };
    struct Case {
        const char* what;
        std::function<void()> damage;
        std::string reason;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"every tour of slot 508 starting on day 2,147,483,632",
         [&] { EXPECT_EQ(40, setTourField(base("db170795.dbj"), 508, kTourStartDay, 2147483632)); },
         "db170795.dbj is damaged: 40 records could not be read",
         "db170795.dbj: start day 2147483632 of the tour of season 374 outside -365..365"},
        {"the first tour event on day 2,147,483,632", [&] { setFirstEventDay(base("db010105.dbj"), 2147483632); },
         "db010105.dbj is damaged: 1 record could not be read",
         "db010105.dbj: day 2147483632 of tour slot 508 outside -365..365"},
        {"the tour events' count 2,147,483,596",
         [&] {
             std::vector<uint8_t> bytes = fileBytes(base("db010105.dbj"));
             const int32_t count = 2147483596;
             std::memcpy(bytes.data(), &count, sizeof count);
             putBytes(base("db010105.dbj"), bytes);
         },
         "db010105.dbj is damaged: it holds 15 whole records, fewer than its record count",
         "Refused record count 2147483596 of "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshDefaultDatabase();
        c.damage();
        expectStopped(loadAllLogged(), 12, c.reason);
        EXPECT_TRUE(logContains(c.logged)) << capturedLog();
    }
    // The last days the game counts load: tours starting on day 365, an
    // event on day -365 of its tour.
    freshDefaultDatabase();
    setTourField(base("db170795.dbj"), 508, kTourStartDay, 365);
    setFirstEventDay(base("db010105.dbj"), -365);
    EXPECT_EQ(kLoadComplete, loadAll().back()) << databaseLoadStopReason();
    ASSERT_EQ(40u, db_tours.size());
    EXPECT_EQ(365, db_tours.front().mi_startDay);
    ASSERT_FALSE(db_tourEvents.empty());
    EXPECT_EQ(-365, db_tourEvents.front().mi_day);
}

// A table that lost part of itself stops the load, named, where what is
// left breaks what the world relies on: a club its players or staff name
// that a clubs table cut short lacks, a ground its clubs or a tour's host
// name, a competition a tournament is played in, a season the tours reach.
// A loss that nothing names is logged and the load goes on; with the clubs
// table whole, a player or a staff member naming a club it lacks is a
// stray id and cleaned up.
TEST_F(LoaderTest, ATableThatLostWhatTheWorldNamesStopsTheLoadNamingIt)
{
    ASSERT_TRUE(fileExists("db/wtt/info.dbj")) << "run from the game folder";
    auto base = [this](const char* file) { return m_base + "/" + file; };
    // teams.cd9 cut inside its last line (club 1317, which no player or
    // staff member of the default world names): its class is all that is
    // left.
    auto cutLastClub = [&] {
        std::vector<std::string> lines = linesOf(base("teams.cd9"));
        ASSERT_EQ(63u, lines.size());
        ASSERT_EQ(0u, lines.back().find("2,Scotland Select XI,SSXI,1317,"));
        lines.back() = "2";
        putLines(base("teams.cd9"), lines);
    };
    struct Case {
        const char* what;
        std::function<void()> damage;
        int stopStep;        // -1: the load completes
        std::string reason;  // or the line logged
        std::function<void()> check = {};  // the world loaded
    };
    auto hasClub = [](int32_t id) {
        return std::any_of(db_teams.begin(), db_teams.end(), [id](const CTeam& t) { return t.mi_id == id; });
    };
    const std::vector<Case> cases = {
        {"teams.cd9 cut inside the last line, and a player naming its club",
         [&] {
             cutLastClub();
             setColumn(base("players.cd9"), 0, 8, "1317");
         },
         1, "teams.cd9 has lost club 1317, which 1 player of players.cd9 plays for"},
        {"teams.cd9 cut inside the last line, and a staff member naming its club",
         [&] {
             cutLastClub();
             setColumn(base("staff.csv"), 4, 8, "1317");
         },
         5, "teams.cd9 has lost club 1317, which staff member 5 of staff.csv works for"},
        {"teams.cd9 cut inside the last line, its club named by nothing", cutLastClub, -1,
         "Database table damaged, the load goes on: teams.cd9 came out short of its file, and no player names a "
         "club it lacks",
         [&] {
             EXPECT_FALSE(hasClub(1317));
             EXPECT_TRUE(hasClub(1316));
         }},
        {"teams.cd9 whole, ten players and a staff member naming club 1399, a club's 2nd XI ground 0",
         [&] {
             for (size_t line = 0; line < 10; ++line)
                 setColumn(base("players.cd9"), line, 8, "1399");
             setColumn(base("staff.csv"), 4, 8, "1399");
             setColumn(base("teams.cd9"), 0, 11, "0");
         },
         -1, "SUCCESS reading staff.csv from BASE...",
         [&] {
             EXPECT_TRUE(hasClub(1317));
             EXPECT_EQ(-1, db_players.at(0).mi_shTeam);
             EXPECT_EQ(-1, db_players.at(9).mi_shTeam);
             EXPECT_EQ(-1, db_staff.at(4).mi_club);
             EXPECT_FALSE(logContains("came out short"));
         }},
        {"teams.cd9 whole, and eleven players naming club 1399",
         [&] {
             for (size_t line = 0; line < 11; ++line)
                 setColumn(base("players.cd9"), line, 8, "1399");
         },
         1, "teams.cd9 has lost club 1399, which 11 players of players.cd9 play for"},

        {"grounds.csv missing", [&] { std::filesystem::remove(base("grounds.csv")); }, 3,
         "no ground was read from grounds.csv or db311202.dbj"},
        {"grounds.csv junk", [&] { writeText(base("grounds.csv"), "not a table at all\n"); }, 3,
         "no ground was read from grounds.csv or db311202.dbj"},
        {"grounds.csv cut to its first 50 lines", [&] { keepLines(base("grounds.csv"), 50); }, 3,
         "grounds.csv has lost ground 111, which club 1315 of teams.cd9 plays at"},
        {"Ireland's grounds moved to Afghanistan, and Ireland hosting the tours",
         [&] {
             setColumn(base("grounds.csv"), 50, 21, "12");
             setColumn(base("grounds.csv"), 51, 21, "12");
             EXPECT_EQ(40, setTourField(base("db170795.dbj"), 508, kTourHost, 11));
         },
         12, "grounds.csv holds no ground of Ireland, which hosts the tour of season 374 of db170795.dbj"},

        {"competitions.csv cut to its first 10 lines", [&] { keepLines(base("competitions.csv"), 10); }, 12,
         "competitions.csv has lost competition 508, which tournament 508 of tournaments.csv is played in"},
        {"seasons.csv cut to its first 250 lines", [&] { keepLines(base("seasons.csv"), 250); }, 12,
         "seasons.csv has lost season 374, which the tours of db170795.dbj reach"},
        {"competitions.csv emptied", [&] { keepLines(base("competitions.csv"), 0); }, 12,
         "competitions.csv has lost competition 508, which tournament 508 of tournaments.csv is played in"},
        {"teams.cd9 without its last line, and eighteen players naming its club",
         [&] {
             keepLines(base("teams.cd9"), 62);
             for (size_t line = 0; line < 18; ++line)
                 setColumn(base("players.cd9"), line, 8, "1317");
         },
         1, "teams.cd9 has lost club 1317, which 18 players of players.cd9 play for"},
        // The cut keeps lines 1 to 63: the coach of club 1060 (line 97) and
        // of side 37 (line 127) are lost, and the clubs and sides name no
        // coach of their own, so they get new coaches with the others
        // missing one, never an id the table lost.
        {"staff.csv cut in half", [&] { cutInHalf(base("staff.csv")); }, -1,
         "Database table damaged, the load goes on: staff.csv is damaged: 1 record could not be read",
         [&] {
             const int32_t clubCoach = getTeam(getTeamIndex(1060)).mi_coach;
             const int32_t sideCoach = getCountry(getCountryIndex(37)).mi_coach;
             EXPECT_GT(clubCoach, 63);
             EXPECT_GT(sideCoach, 63);
             EXPECT_TRUE(staffExists(clubCoach));
             EXPECT_TRUE(staffExists(sideCoach));
             EXPECT_EQ(1060, getStaff(getStaffIndex(clubCoach)).mi_club);
             EXPECT_EQ(37, getStaff(getStaffIndex(sideCoach)).mi_countryPost);
             for (const CTeam& club : db_teams)
                 EXPECT_TRUE(staffExists(club.mi_coach)) << club.mi_id;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshDefaultDatabase();
        c.damage();
        const std::vector<int> results = loadAllLogged();
        if (c.stopStep >= 0) {
            expectStopped(results, c.stopStep, c.reason);
            continue;
        }
        ASSERT_FALSE(results.empty());
        EXPECT_EQ(kLoadComplete, results.back()) << databaseLoadStopReason();
        EXPECT_TRUE(logContains(c.reason.c_str())) << capturedLog();
        if (c.check)
            c.check();
    }
}
