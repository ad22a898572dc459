/*
 * Tests how the clubs table is read, written and repaired: the text table teams.cd9, its binary
 * copy db131184.dbj, squads rebuilt from players' club ids, free and newly made players placed at
 * short clubs, and missing coaches created. Each test runs in ClubsTableTest, which points
 * g_cricket at the fixture's own game, empties the tables, seeds the random generator with 17 and
 * captures the log, then undoes all of this in TearDown. The helpers below build small tables
 * directly in the global vectors. Each test then calls one table function and checks the resulting
 * tables and the captured log.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "data/byte_io.h"
#include "data/countries_table.h"
#include "data/places.h"
#include "data/table_file.h"
#include "data/table_folders.h"
#include "data/tables.h"
#include "people/clubs_table.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/random.h"

namespace {

// Empties every global table these tests touch and resets g_playerCount, which addPlayer keeps
// equal to the number of players; SetUp and TearDown both call it, so no test sees another's rows.
void clearTables()
{
    db_teams.clear();
    db_players.clear();
    db_countries.clear();
    db_transfers.clear();
    db_staff.clear();
    db_grounds.clear();
    g_playerCount = 0;
}

// A BASE and a MIRROR folder of its own for every test, a game state on
// 1 April 2012, and empty tables.
class ClubsTableTest : public TableFoldersTest {
protected:
    void SetUp() override
    {
        TableFoldersTest::SetUp();
        // The previous game pointer is saved so TearDown can restore it, since m_game lives only
        // as long as the fixture.
        m_savedGame = g_cricket;
        g_cricket = &m_game;
        clearTables();
        // A fixed seed makes the random balances and contracts repeat on every run, so range
        // checks such as a balance of 600000 to 620000 hold.
        seedRandom(17);
        startLogCapture();
    }
    void TearDown() override
    {
        // Teardown runs in the reverse order of SetUp: capture stops first and the global game
        // pointer is restored last.
        stopLogCapture();
        clearTables();
        g_cricket = m_savedGame;
        TableFoldersTest::TearDown();
    }

    CCricket m_game;
    CCricket* m_savedGame = nullptr;
};

// Appends a club with a fixed name, home ground 1 and a balance of 400000; a parent of -1 means
// the club has none.
CTeam& addClub(int32_t id, int32_t country, int32_t clubClass, int32_t kind = TEAM_KIND_SENIOR, int32_t parent = -1)
{
    db_teams.emplace_back();
    CTeam& t = db_teams.back();
    t.mi_id = id;
    copyFieldText(t.ms_name, "Club");
    t.mi_country = country;
    t.mi_class = clubClass;
    t.mi_kind = kind;
    t.mi_parent = parent;
    t.mi_homeGround = 1;
    t.mf_balance = 400000.0f;
    return t;
}

// Appends a country with quality 60; the region group decides which season's club slot a club of
// that country fills in the assignment tests.
CCountry& addCountry(int32_t id, int32_t regionGroup, int32_t kind = COUNTRY_KIND_SENIOR)
{
    db_countries.emplace_back();
    CCountry& c = db_countries.back();
    c.mi_id = id;
    c.mi_kind = kind;
    c.mi_regionGroup = regionGroup;
    c.mf_quality = 60.0f;
    copyFieldText(c.ms_name, "Country");
    return c;
}

// A player born on 1 June of the year, with his two season clubs.
int32_t addPlayer(int32_t nationality, int32_t birthYear, int32_t nhTeam = 0, int32_t shTeam = 0)
{
    db_players.emplace_back();
    CPlayer& p = db_players.back();
    // A player's id equals his index in db_players, and squads and transfers store that index.
    p.mi_id = static_cast<int32_t>(db_players.size()) - 1;
    copyFieldText(p.ms_firstName, "Test");
    copyFieldText(p.ms_surname, "Player");
    p.mi_nationality = nationality;
    p.mi_birthDay = 1;
    p.mi_birthMonth = 6;
    p.mi_birthYear = birthYear;
    // A season club of 0 is what the assignment tests treat as having no club for that season.
    p.mi_nhTeam = nhTeam;
    p.mi_shTeam = shTeam;
    // The two league clubs start at -1, and the squad rebuild leaves them unlooked-up until a test
    // sets an id.
    p.mi_islTeam = -1;
    p.mi_bblTeam = -1;
    g_playerCount = static_cast<int32_t>(db_players.size());
    return p.mi_id;
}

// Counts the squad slots holding a player index; empty slots hold a negative value.
int filledSlots(const CTeam& team)
{
    int n = 0;
    for (int32_t slot : team.mi_squad) {
        if (slot >= 0)
            ++n;
    }
    return n;
}

// Fills the first count slots with players born in 1985 whose season clubs are both 9999, so they
// are not taken as free players by the assignment code.
void fillSquad(CTeam& team, int count, int32_t nationality)
{
    for (int i = 0; i < count; ++i)
        team.mi_squad[i] = addPlayer(nationality, 1985, 9999, 9999);
}

} // namespace

TEST_F(ClubsTableTest, TextTableReadsItsFourteenFieldsAndEndsAtAnEmptyName)
{
    // Five lines: the first is kept; the second has class 0 and is left out; the third is kept
    // despite its non-numeric ninth and tenth fields; the fourth has an empty name and ends the
    // table, so the fifth is never read.
    writeBaseText("teams.cd9", "1,North County,NC,1001,4,0,41,12,0,0,0,-1,2,1500\n"
                               "0,Left Out,LO,1002,4,7,42,10,0,0,0,-1,-1,-1\n"
                               "2,South Rovers,SR,1003,5,23,51,3,1,x,y,55,-1,-1\n"
                               "1,,XX,1004,4,0,41,10,0,0,0,-1,-1,-1\n"
                               "1,After The End,AE,1005,4,0,41,10,0,0,0,-1,-1,-1\n");
    // A stale club placed before the read shows that Read_Teams replaces the table rather than
    // appending to it, since only the two read clubs remain.
    db_teams.emplace_back();
    ASSERT_TRUE(Read_Teams());
    EXPECT_TRUE(logContains("SUCCESS reading teams.cd9 from BASE..."));
    ASSERT_EQ(2u, db_teams.size());

    const CTeam& a = db_teams[0];
    EXPECT_EQ(1, a.mi_class);
    EXPECT_STREQ("North County", a.ms_name);
    EXPECT_STREQ("NC", a.ms_shortName);
    EXPECT_EQ(1001, a.mi_id);
    EXPECT_EQ(4, a.mi_country);
    // A coach field of 0 is read as -1, while the third line's coach of 23 is kept.
    EXPECT_EQ(-1, a.mi_coach);
    EXPECT_EQ(41, a.mi_homeGround);
    EXPECT_EQ(12, a.mi_tier);
    EXPECT_EQ(1, a.mb_offered);
    // A second XI ground of -1 falls back to the home ground, and the U19 ground follows the
    // second XI ground, as the third line shows with 55 for both.
    EXPECT_EQ(41, a.mi_secondXiGround);
    EXPECT_EQ(41, a.mi_u19Ground);
    EXPECT_EQ(41, a.mi_spareGround);
    EXPECT_EQ(TEAM_KIND_SENIOR, a.mi_kind);
    EXPECT_EQ(1500, a.mi_parent);
    EXPECT_GE(a.mf_balance, 600000.0f);
    EXPECT_LT(a.mf_balance, 620000.0f);
    EXPECT_EQ(100.0f, a.mf_jobSecurity);

    const CTeam& b = db_teams[1];
    EXPECT_EQ(1003, b.mi_id);
    EXPECT_EQ(23, b.mi_coach);
    EXPECT_EQ(0, b.mb_offered);
    EXPECT_EQ(5, b.mi_tier); // tier 3 opens as tier 5
    EXPECT_GE(b.mf_balance, 425000.0f);
    EXPECT_LT(b.mf_balance, 445000.0f);
    EXPECT_EQ(55, b.mi_secondXiGround);
    EXPECT_EQ(55, b.mi_u19Ground);
}

TEST_F(ClubsTableTest, TextFieldsLongerThanTheirMembersAreCut)
{
    // The name member keeps at most 49 characters and the short name 5; a 4000-character name must
    // not spill into the later fields, so the second line's id 1002 is still read.
    const std::string longName(60, 'N');
    writeBaseText("teams.cd9", "1," + longName + ",LONGSHORT,1001,4,0,41,12,0,0,0,-1,-1,-1\n" + "1," +
                                   std::string(4000, 'Z') + ",S,1002,4,0,41,12,0,0,0,-1,-1,-1\n");
    ASSERT_TRUE(Read_Teams());
    ASSERT_EQ(2u, db_teams.size());
    EXPECT_EQ(std::string(49, 'N'), db_teams[0].ms_name);
    EXPECT_STREQ("LONGS", db_teams[0].ms_shortName);
    EXPECT_EQ(std::string(49, 'Z'), db_teams[1].ms_name);
    EXPECT_EQ(1002, db_teams[1].mi_id);
}

TEST_F(ClubsTableTest, MissingTablesLogTheirFolders)
{
    // With MIRROR in use and teams.cd9 in neither folder, Read_Teams fails, logs where tables are
    // read from and still empties the pre-seeded table.
    g_useMirror = 1;
    db_teams.emplace_back();
    EXPECT_FALSE(Read_Teams());
    EXPECT_TRUE(logContains("Information: tables without a copy in MIRROR are read from BASE"));
    EXPECT_TRUE(db_teams.empty());
    g_useMirror = 0;
    EXPECT_FALSE(Read_TeamsBinary());
    EXPECT_TRUE(logContains("Error reading teams binary from BASE... returning false"));
}

TEST_F(ClubsTableTest, BinaryCopyReadsBackTheTextTable)
{
    writeBaseText("teams.cd9", "1,North County,NC,1001,4,12,41,12,0,0,0,44,-1,-1\n"
                               "2,South Rovers,SOUTH,1003,5,0,51,20,1,0,0,-1,-1,-1\n");
    ASSERT_TRUE(Read_Teams());
    ASSERT_EQ(2u, db_teams.size());
    // Each record read from text is serialised with writeTeamRecord as the reference against which
    // the binary read-back is compared byte for byte.
    std::vector<std::vector<uint8_t>> fromText;
    for (const CTeam& t : db_teams) {
        ByteWriter out;
        writeTeamRecord(out, t);
        EXPECT_EQ(kTeamRecordSize, out.size());
        fromText.push_back(out.bytes());
    }

    g_useMirror = 0;
    ASSERT_TRUE(Write_TeamsBinary());
    // Write_TeamsBinary leaves g_useMirror set, so the following binary read comes from MIRROR.
    EXPECT_EQ(1, g_useMirror);
    std::vector<uint8_t> file;
    ASSERT_TRUE(readWholeFile(m_mirror + "/db131184.dbj", file));
    // The file is a 4-byte count followed by fixed-size records, with nothing else: here 4 + 2 ×
    // kTeamRecordSize bytes.
    EXPECT_EQ(4 + 2 * kTeamRecordSize, file.size());

    ASSERT_TRUE(Read_TeamsBinary());
    EXPECT_TRUE(logContains("SUCCESS reading teams binary from MIRROR..."));
    EXPECT_TRUE(logContains("db_teams.size = 2"));
    ASSERT_EQ(2u, db_teams.size());
    for (size_t i = 0; i < db_teams.size(); ++i) {
        ByteWriter out;
        writeTeamRecord(out, db_teams[i]);
        EXPECT_EQ(fromText[i], out.bytes()) << i;
    }
    // The binary table carries no further grounds: all three are the home
    // ground.
    EXPECT_EQ(41, db_teams[0].mi_secondXiGround);
    EXPECT_EQ(41, db_teams[0].mi_u19Ground);
    EXPECT_EQ(41, db_teams[0].mi_spareGround);
    EXPECT_EQ(-1, db_teams[0].mi_parent);
}

TEST_F(ClubsTableTest, DamagedBinaryTablesKeepTheirWholeRecords)
{
    auto club = std::make_unique<CTeam>();
    club->mi_id = 1001;
    copyFieldText(club->ms_name, "Whole");
    club->mi_class = 1;
    auto skipped = std::make_unique<CTeam>();
    skipped->mi_id = 1002;
    skipped->mi_class = 0;

    // Builds a binary table whose stated count and number of written records can differ; the
    // record at index 1 is the class-0 club, so it is dropped on reading.
    auto file = [&](int32_t count, int records) {
        ByteWriter out;
        out.i32(count);
        for (int i = 0; i < records; ++i)
            writeTeamRecord(out, i == 1 ? *skipped : *club);
        return out.bytes();
    };
    // Three records with the last 10 bytes removed leave two whole records, one of them class 0,
    // so one club is kept.
    std::vector<uint8_t> cut = file(3, 3);
    cut.resize(cut.size() - 10);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        size_t clubs;
    };
    // Every case must still read successfully; only whole records with a nonzero class count. A
    // huge count reads just the three records present, keeping records 0 and 2, and a negative
    // count reads none.
    const Case cases[] = {
        {"empty file", {}, 0},
        {"class 0 record skipped", file(2, 2), 1},
        {"last record cut short", cut, 1},
        {"huge count", file(0x7fffffff, 3), 2},
        {"negative count", file(-1, 3), 0},
    };
    for (const Case& c : cases) {
        // Each case overwrites the binary table in BASE, and each read replaces db_teams, so the
        // counts do not accumulate.
        writeBase("db131184.dbj", c.bytes);
        EXPECT_TRUE(Read_TeamsBinary()) << c.what;
        EXPECT_EQ(c.clubs, db_teams.size()) << c.what;
    }
}

TEST_F(ClubsTableTest, DefaultTeamStandsInForAnEmptyTable)
{
    // Appends a placeholder club with id 6998, name "-", class 1, marked as offered, and a random
    // balance near 660000.
    addDefaultTeam();
    ASSERT_EQ(1u, db_teams.size());
    const CTeam& t = db_teams[0];
    EXPECT_EQ(6998, t.mi_id);
    EXPECT_STREQ("-", t.ms_name);
    EXPECT_STREQ("-", t.ms_shortName);
    EXPECT_EQ(1, t.mi_country);
    EXPECT_EQ(-1, t.mi_coach);
    EXPECT_EQ(1, t.mi_homeGround);
    EXPECT_EQ(1, t.mi_secondXiGround);
    EXPECT_EQ(10, t.mi_tier);
    EXPECT_EQ(1, t.mi_class);
    EXPECT_EQ(1, t.mb_offered);
    EXPECT_EQ(TEAM_KIND_SENIOR, t.mi_kind);
    EXPECT_EQ(-1, t.mi_parent);
    EXPECT_GE(t.mf_balance, 650000.0f);
    EXPECT_LT(t.mf_balance, 670000.0f);
}

TEST_F(ClubsTableTest, SquadsAreRebuiltFromThePlayersClubIds)
{
    addClub(1001, 4, 1);
    addClub(2001, 5, 2);
    addClub(3001, 4, 3);
    // Slot 5 holds 77 only to show that the rebuild clears every squad before refilling it.
    db_teams[0].mi_squad[5] = 77; // a stale entry goes
    const int32_t a = addPlayer(4, 1985, 1001, 2001);
    const int32_t b = addPlayer(4, 1985, 1001, 0);
    db_players[b].mi_islTeam = 3001;
    db_players[b].mi_bblTeam = 4999; // names no club
    // With a, b and these 40 players, 42 players name club 1001, yet only 40 end up in its squad,
    // filled in player order with a and b first.
    for (int i = 0; i < 40; ++i)
        addPlayer(4, 1985, 1001, 0);

    EXPECT_TRUE(rebuildTeamSquads());
    EXPECT_EQ(40, filledSlots(db_teams[0]));
    EXPECT_EQ(a, db_teams[0].mi_squad[0]);
    EXPECT_EQ(b, db_teams[0].mi_squad[1]);
    EXPECT_EQ(1, filledSlots(db_teams[1]));
    EXPECT_EQ(a, db_teams[1].mi_squad[0]);
    EXPECT_EQ(1, filledSlots(db_teams[2]));
    EXPECT_EQ(b, db_teams[2].mi_squad[0]);
    // A club id that matches no club is logged, and the player is simply left out of any squad.
    EXPECT_TRUE(logContains("names club 4999, which does not exist"));

    // Ids up to 999 are international sides, never looked up as clubs; from
    // 1000 they are clubs.
    db_players[b].mi_bblTeam = 999;
    db_players[a].mi_islTeam = 1000;
    EXPECT_TRUE(rebuildTeamSquads());
    // The trailing comma keeps this check from matching a longer number such as 9990.
    EXPECT_FALSE(logContains("names club 999,"));
    EXPECT_TRUE(logContains("names club 1000, which does not exist"));
}

TEST_F(ClubsTableTest, AssignedPlayersComeFromTheClubsCountryFirst)
{
    addCountry(4, 4);
    addCountry(5, 1);
    CTeam& club = addClub(1001, 4, 1);
    // Fourteen fillers leave the club short, so the round can place players there.
    fillSquad(club, 14, 9);
    const int32_t foreignFree = addPlayer(5, 1985);
    const int32_t homeSouthern = addPlayer(4, 1985, 0, 2001);
    const int32_t homeFree = addPlayer(4, 1984);
    // The season is set so that each recorded move can be checked to carry the game date's season.
    m_game.mo_date.mi_season = 380;

    assignPlayersToTeams();
    // The club's slot is the northern-season club: its country is in region
    // group 4.
    EXPECT_EQ(1001, db_players[homeFree].mi_nhTeam);
    EXPECT_EQ(1001, db_players[homeSouthern].mi_nhTeam);
    EXPECT_EQ(2001, db_players[homeSouthern].mi_shTeam);
    // Of the three free players, only the foreign one stays without a club; homeSouthern keeps his
    // southern club 2001.
    EXPECT_EQ(0, db_players[foreignFree].mi_nhTeam);
    ASSERT_EQ(2u, db_transfers.size());
    // homeFree's move is recorded first, although he was added after homeSouthern.
    EXPECT_EQ(homeFree, db_transfers[0].mi_player);
    EXPECT_EQ(homeSouthern, db_transfers[1].mi_player);
    for (const CTransfer& move : db_transfers) {
        EXPECT_EQ(-3, move.mi_from);
        EXPECT_EQ(1001, move.mi_to);
        EXPECT_EQ(380, move.mo_date.mi_season);
    }
    const CPlayerContract& contract = db_players[homeFree].mc_nhContract;
    EXPECT_GE(contract.mi_salary, 10000);
    EXPECT_GE(contract.mi_years, 1);
    EXPECT_LE(contract.mi_years, 4);
}

TEST_F(ClubsTableTest, U19SideTakesOnlyYouthPlayersAndRunsOutLoudly)
{
    addCountry(4, 4);
    addCountry(5, 1);
    CTeam& senior = addClub(1001, 4, 1);
    // Sixteen players leave the senior club taking no one in the first round, while the U19 side
    // with 15 still takes the youths.
    fillSquad(senior, 16, 9);
    CTeam& youth = addClub(1002, 4, 1, TEAM_KIND_U19, 1001);
    fillSquad(youth, 15, 9);
    const int32_t seniorFree = addPlayer(4, 1980);
    const int32_t youthForeign = addPlayer(5, 1995);
    const int32_t youthHome = addPlayer(4, 1995);

    assignPlayersToTeams();
    EXPECT_EQ(1002, db_players[youthHome].mi_nhTeam);
    // The foreign youth joins the U19 side as well, but no transfer is recorded for him.
    EXPECT_EQ(1002, db_players[youthForeign].mi_nhTeam);
    EXPECT_EQ(0, db_players[seniorFree].mi_nhTeam);
    // Only the home player's move is recorded; a U19 side gives a youth trial
    // contract.
    ASSERT_EQ(1u, db_transfers.size());
    EXPECT_EQ(youthHome, db_transfers[0].mi_player);
    EXPECT_EQ(6, db_players[youthHome].mc_nhContract.mi_status);
    EXPECT_EQ(1, db_players[youthHome].mc_nhContract.mi_years);
    EXPECT_EQ(0, db_players[youthHome].mc_nhContract.mi_salary);
    EXPECT_FALSE(logContains("We've ran out of players"));

    // Squads follow only after a rebuild; with nobody left the club stays
    // short.
    db_teams[0].mi_squad[15] = -1;
    db_teams[0].mi_squad[14] = -1;
    assignPlayersToTeams();
    EXPECT_EQ(1001, db_players[seniorFree].mi_nhTeam);
    EXPECT_TRUE(logContains("We've ran out of players to assign, extremely unlikely but maybe trouble ahead"));
}

TEST_F(ClubsTableTest, ShortClubsAreToppedUpWithNewPlayers)
{
    addCountry(4, 4);
    struct Case {
        const char* what;
        int32_t reserveSides;
        bool withU19;
        int generated;
    };
    const Case cases[] = {
        {"affiliates, no U19 side", 1, false, 6},
        {"affiliates, a U19 side", 1, true, 2},
        {"no affiliates", 0, false, 8},
    };
    // For each case the new players made match the count expected, so reserve sides and a U19 side
    // both change how many the senior club receives, while the class-3 club added last never gains
    // any.
    for (const Case& c : cases) {
        // clearTables also empties the countries, so country 4 is added again for each case.
        clearTables();
        addCountry(4, 4);
        m_game.mi_simulateReserveSides = c.reserveSides;
        CTeam& club = addClub(1001, 4, 1);
        fillSquad(club, 12, 9);
        if (c.withU19) {
            CTeam& youth = addClub(1002, 4, 1, TEAM_KIND_U19, 1001);
            fillSquad(youth, 14, 9);
        }
        CTeam& league = addClub(3001, 4, 3);
        fillSquad(league, 2, 9);
        const size_t before = db_players.size();
        topUpTeamsWithNewPlayers();
        EXPECT_EQ(before + static_cast<size_t>(c.generated), db_players.size()) << c.what;
        EXPECT_EQ(2, filledSlots(db_teams.back())) << c.what;
    }
}

TEST_F(ClubsTableTest, MissingCoachesAreMadeWithAPoolOfUnemployedCoaches)
{
    addCountry(1, 4);
    addCountry(101, 4, COUNTRY_KIND_A);
    addCountry(30, 1);
    // Club 1001 has no coach, 1002 has coach 99 and 1003 is 1001's U19 side.
    addClub(1001, 1, 1);
    CTeam& coached = addClub(1002, 1, 1);
    coached.mi_coach = 99;
    addClub(1003, 1, 1, TEAM_KIND_U19, 1001);

    createMissingCoaches();
    EXPECT_GT(db_teams[0].mi_coach, 0);
    EXPECT_TRUE(staffExists(db_teams[0].mi_coach));
    EXPECT_EQ(99, db_teams[1].mi_coach);
    // The U19 side stays without a coach, and kind-A country 101 gets none either.
    EXPECT_EQ(-1, db_teams[2].mi_coach);
    EXPECT_TRUE(staffExists(db_countries[0].mi_coach));
    EXPECT_EQ(-1, db_countries[1].mi_coach);
    EXPECT_TRUE(staffExists(db_countries[2].mi_coach));
    // One club coach, two country coaches; country 1: two senior clubs plus
    // 2, country 30: no club plus 1.
    ASSERT_EQ(3u + 4u + 1u, db_staff.size());
    int unemployed = 0;
    for (const CStaff& s : db_staff) {
        if (s.mi_employed == 0)
            ++unemployed;
    }
    EXPECT_EQ(5, unemployed);
}

TEST_F(ClubsTableTest, DefaultDatabaseClubsLoadAtTheirCountriesGrounds)
{
    // Tests run in the game folder, which holds the default database.
    copyFieldText(g_basePath, "db/wtt");
    // Reads the shipped database: the text table from BASE, with a binary copy written into MIRROR
    // that is read back at the end; countries and grounds are needed for the checks below.
    ASSERT_TRUE(readTextOrBinaryTable("teams.cd9", Read_Teams, Write_TeamsBinary, Read_TeamsBinary, nullptr));
    EXPECT_TRUE(logContains("Information: tables without a copy in MIRROR are read from BASE"));
    EXPECT_TRUE(logContains("SUCCESS reading teams.cd9 from BASE..."));
    ASSERT_TRUE(readMirrorThenBase(Read_CountriesBinary));
    ASSERT_TRUE(readMirrorThenBase(Read_Grounds));

    ASSERT_GE(db_teams.size(), 60u);
    std::set<int32_t> ids;
    std::set<std::string> shortNames;
    int offered = 0;
    // Every club must have a unique id of at least 1001, a unique short name, class 1 or 2, a name
    // of more than three characters and an existing country.
    for (const CTeam& t : db_teams) {
        EXPECT_TRUE(ids.insert(t.mi_id).second) << t.mi_id;
        EXPECT_TRUE(shortNames.insert(t.ms_shortName).second) << t.ms_shortName;
        EXPECT_GE(t.mi_id, 1001);
        EXPECT_TRUE(t.mi_class == 1 || t.mi_class == 2) << t.mi_id;
        EXPECT_GT(strlen(t.ms_name), 3u);
        ASSERT_TRUE(countryExists(t.mi_country)) << t.mi_id;
        // Both the home and second XI grounds must resolve to a ground of the same id in the
        // club's own country.
        for (int32_t ground : {t.mi_homeGround, t.mi_secondXiGround}) {
            const CGround& g = db_grounds[getGroundIndex(ground)];
            EXPECT_EQ(ground, g.mi_id) << t.mi_id;
            EXPECT_EQ(t.mi_country, g.mi_country) << t.mi_id;
        }
        offered += t.mb_offered;
    }
    for (int32_t id = 1315; id <= 1317; ++id)
        EXPECT_TRUE(teamExists(id)) << id;
    for (int32_t country = 1; country <= 10; ++country) {
        bool hasClub = false;
        for (const CTeam& t : db_teams)
            hasClub = hasClub || t.mi_country == country;
        EXPECT_TRUE(hasClub) << country;
    }
    EXPECT_GE(offered, 60);

    // The binary copy written into MIRROR reads back the same clubs.
    std::vector<std::vector<uint8_t>> fromText;
    for (const CTeam& t : db_teams) {
        ByteWriter out;
        writeTeamRecord(out, t);
        fromText.push_back(out.bytes());
    }
    // Reading the named file directly bypasses the folder choice, so it checks the MIRROR copy the
    // earlier read wrote.
    ASSERT_TRUE(Read_TeamsBinaryFile((m_mirror + "/db131184.dbj").c_str()));
    ASSERT_EQ(fromText.size(), db_teams.size());
    for (size_t i = 0; i < db_teams.size(); ++i) {
        ByteWriter out;
        writeTeamRecord(out, db_teams[i]);
        EXPECT_EQ(fromText[i], out.bytes()) << i;
    }
}

// Clubs are large records: a table of any length reads at most 640 of
// them, and says so; a club with an id the game cannot use is refused.
TEST_F(ClubsTableTest, TextTableIsCappedAndDamagedIdsRefused)
{
    // The cap counts kept clubs, not lines: the refused first line still leaves 640 clubs, 1001 to
    // 1640.
    std::string text = "1,Bad Id,BAD,2147483647,1,0,11,18,0,0,0,13,-1,-1\n";
    for (int i = 0; i < 700; ++i)
        text += "1,Club " + std::to_string(i) + ",C," + std::to_string(1001 + i) + ",1,0,11,18,0,0,0,13,-1,-1\n";
    writeText(m_base, "teams.cd9", text);
    ASSERT_TRUE(Read_TeamsFile((m_base + "/teams.cd9").c_str()));
    EXPECT_EQ(640u, db_teams.size());
    EXPECT_EQ(1001, db_teams[0].mi_id);
    EXPECT_TRUE(logContains("teams.cd9: club id 2147483647 outside 1..1073741823"));
    EXPECT_TRUE(logContains("teams.cd9 holds more than 640 records: only the first 640 are read"));
}

// The club ids the game can use run from 1 to one below the table id limit:
// both ends are kept, the ids beyond them refused.
TEST_F(ClubsTableTest, ClubIdsAreKeptFromOneToBelowTheLimit)
{
    // The log's upper bound of 1073741823 is kTableIdLimit - 1; kept ids stay in file order.
    const int32_t ids[] = {0, 1, kTableIdLimit - 1, kTableIdLimit, -5, 1001};
    std::string text;
    for (int32_t id : ids)
        text += "1,Club " + std::to_string(id) + ",C," + std::to_string(id) + ",1,0,11,18,0,0,0,13,-1,-1\n";
    writeText(m_base, "teams.cd9", text);
    ASSERT_TRUE(Read_TeamsFile((m_base + "/teams.cd9").c_str()));
    std::vector<int32_t> kept;
    for (const CTeam& t : db_teams)
        kept.push_back(t.mi_id);
    EXPECT_EQ((std::vector<int32_t>{1, kTableIdLimit - 1, 1001}), kept);
    for (int32_t refused : {0, kTableIdLimit, -5})
        EXPECT_TRUE(logContains(("club id " + std::to_string(refused) + " outside 1..1073741823").c_str())) << refused;
}

// A club's numbers are held inside the ranges the game uses: class 0 to 4
// (a class of 0 or less leaves the club out), country from 0, grounds and
// parent from -1.
TEST_F(ClubsTableTest, ClubNumbersAreHeldInsideTheirRanges)
{
    // Class 5 is cut to 4, class -2 drops its line, country -3 becomes 0, and home ground -5 and
    // parent -9 become -1.
    writeBaseText("teams.cd9", "4,Four,F4,1001,4,0,41,12,0,0,0,-1,-1,-1\n"
                               "5,Five,F5,1002,4,0,41,12,0,0,0,-1,-1,-1\n"
                               "-2,Below,BL,1003,4,0,41,12,0,0,0,-1,-1,-1\n"
                               "1,Low Numbers,LN,1004,-3,0,-5,12,0,0,0,-4,-1,-9\n");
    ASSERT_TRUE(Read_Teams());
    std::vector<int32_t> ids;
    for (const CTeam& t : db_teams)
        ids.push_back(t.mi_id);
    ASSERT_EQ((std::vector<int32_t>{1001, 1002, 1004}), ids);
    EXPECT_EQ(4, db_teams[0].mi_class);
    EXPECT_EQ(4, db_teams[1].mi_class);
    const CTeam& low = db_teams[2];
    EXPECT_EQ(0, low.mi_country);
    EXPECT_EQ(-1, low.mi_homeGround);
    EXPECT_EQ(-1, low.mi_parent);
}

// A refused club line is named by its own place in the table, whatever was
// kept before it: here the first two lines are refused, the third kept and
// the fourth refused.
TEST_F(ClubsTableTest, RefusedLinesAreNamedByTheirLine)
{
    // The first line fails on its class and the second and fourth lack fields; record numbers
    // count from 0 and line numbers from 1.
    writeBaseText("teams.cd9", "x,Unclassed,UN,1001,1,0,11,18,0,0,0,13,-1,-1\n"
                               "1,Short Line,SL,1002,1\n"
                               "1,Whole,WH,1003,1,0,11,18,0,0,0,13,-1,-1\n"
                               "1,Cut Off,CO,1004,1,0,11\n");
    ASSERT_TRUE(Read_Teams());
    ASSERT_EQ(1u, db_teams.size());
    EXPECT_EQ(1003, db_teams[0].mi_id);
    // Three lines were refused, so three records are reported lost.
    EXPECT_EQ(3, recordsLostFromTable());
    const std::string path = m_base + "/teams.cd9";
    for (const std::string& line :
         {"Refused record 0 of " + path + ": line 1 (club 1001, Unclassed): its class is no number",
          "Refused record 1 of " + path + ": line 2 (club 1002, Short Line) lacks fields",
          "Refused record 3 of " + path + ": line 4 (club 1004, Cut Off) lacks fields"})
        EXPECT_TRUE(logContains(line.c_str())) << line << "\n" << capturedLog();
}

// The clubs table came out short of its file when the file ends inside a
// line that gave no whole club, or lines follow the one that ended the
// table; a last line with every field but no line end, or blank lines after
// the last club, are a whole table. Read from the binary table, it never
// did.
TEST_F(ClubsTableTest, ATableThatCameOutShortOfItsFileIsMarked)
{
    const std::string first = "1,Whole,WH,1001,1,0,11,18,0,0,0,13,-1,-1\n";
    const struct {
        std::string text;
        size_t clubs;
        bool cut;
    } cases[] = {
        {first, 1, false},
        {first + "1,Last,LA,1002,1,0,11,18,0,0,0,13,-1,-1", 2, false},
        {first + "\n\n \n", 1, false},
        {first + "2", 1, true},
        {first + "2,", 1, true},
        {first + "\n1,After,AF,1002,1,0,11,18,0,0,0,13,-1,-1\n", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        writeBaseText("teams.cd9", c.text);
        ASSERT_TRUE(Read_Teams());
        EXPECT_EQ(c.clubs, db_teams.size());
        EXPECT_EQ(c.cut, clubsTableCameOutShort());
        EXPECT_EQ(0, recordsLostFromTable());
    }
    // A binary read after the last text case, which was marked short, clears the mark.
    ByteWriter out;
    out.i32(1);
    CTeam club;
    club.mi_id = 1001;
    club.mi_class = 1;
    writeTeamRecord(out, club);
    writeBase("db131184.dbj", out);
    ASSERT_TRUE(Read_TeamsBinary());
    EXPECT_EQ(1u, db_teams.size());
    EXPECT_FALSE(clubsTableCameOutShort());
}
