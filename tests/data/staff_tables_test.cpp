/*
 * Checks the season and staff tables: the default seasons, seasons.csv, the binary staff table and
 * its record layout, staff.csv in both directions, and generateRandomStaff. The fixture clears the
 * global staff, season, club and country tables and captures the log. addClub and addCountry
 * create employers whose job security shows whether a reader made an appointment. makeStaff and
 * staffBinary build records and a count-prefixed binary image with a count chosen by the test.
 * Readers pick BASE or MIRROR from g_useMirror. Random draws are checked by seeding, drawing the
 * same numbers and seeding again before the call.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "data/byte_io.h"
#include "data/seasons.h"
#include "data/staff_tables.h"
#include "data/table_file.h"
#include "data/table_folders.h"
#include "data/tables.h"
#include "people/name_lists.h"
#include "people/staff.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/random.h"

namespace {

// A BASE and a MIRROR folder of its own for every test; the staff, season,
// club and country tables start and end empty.
class StaffTablesTest : public TableFoldersTest {
protected:
    void SetUp() override
    {
        TableFoldersTest::SetUp();
        clearTables();
        // The name counts are global too, so they are emptied to keep one test's names from
        // reaching the next.
        g_firstNameCount.clear();
        g_surnameCount.clear();
        startLogCapture();
    }
    void TearDown() override
    {
        stopLogCapture();
        clearTables();
        TableFoldersTest::TearDown();
    }

    // g_teamCount is zeroed with db_teams because addClub keeps the two equal.
    static void clearTables()
    {
        db_staff.clear();
        db_seasons.clear();
        db_teams.clear();
        db_countries.clear();
        g_teamCount = 0;
    }

    // A new club starts at job security 50, so a test can tell an appointment, which sets 100,
    // from a club left alone.
    static void addClub(int32_t id)
    {
        CTeam team;
        team.mi_id = id;
        team.mf_jobSecurity = 50.0f;
        db_teams.push_back(team);
        g_teamCount = static_cast<int32_t>(db_teams.size());
    }
    // A new country starts at job security 0, so an appointment shows as 100. Its quality feeds
    // the skill of a random free agent of that nationality.
    static void addCountry(int32_t id, float quality = 60.0f)
    {
        CCountry country;
        country.mi_id = id;
        country.mf_quality = quality;
        country.mf_jobSecurity = 0.0f;
        db_countries.push_back(country);
    }
};

// Every record shares the same birth date, nationality 2 and kept value 3. The id is left for the
// test to set.
CStaff makeStaff(const char* first, const char* surname, int32_t club, int32_t country, float reputation,
                 float skill)
{
    CStaff staff;
    copyFieldText(staff.ms_firstName, first);
    copyFieldText(staff.ms_surname, surname);
    staff.mi_birthDay = 4;
    staff.mi_birthMonth = 9;
    staff.mi_birthYear = 1958;
    staff.mi_nationality = 2;
    staff.mi_staffExtra = 3;
    // Employed when either post is positive: club -1 with country 1 gives 1, club 0 with country
    // 77 gives 1, and -1 with -1 gives 0.
    staff.mi_employed = (club > 0 || country > 0) ? 1 : 0;
    staff.mi_club = club;
    staff.mi_countryPost = country;
    staff.mf_reputation = reputation;
    staff.mf_skill = skill;
    return staff;
}

// The count is written apart from the records, so a test can claim more records than the image
// holds.
std::vector<uint8_t> staffBinary(const std::vector<CStaff>& staff, int32_t count)
{
    ByteWriter out;
    out.i32(count);
    for (const CStaff& s : staff)
        writeStaffBinaryRecord(out, s);
    return out.bytes();
}

// ---------------------------------------------------------------------------
// Seasons

TEST_F(StaffTablesTest, DefaultSeasonsNameEveryIdFrom100To599)
{
    // The stray season shows that the table is replaced, not added to.
    CSeason stray;
    stray.mi_id = 7;
    db_seasons.push_back(stray);
    EXPECT_TRUE(makeDefaultSeasons());
    ASSERT_EQ(500u, db_seasons.size());
    EXPECT_EQ(100, db_seasons.front().mi_id);
    EXPECT_EQ(599, db_seasons.back().mi_id);
    // An even id is a single year, 1875 + (id - 100) / 2, so 374 gives 2012. An odd id is a split
    // season that starts at 1875 + (id - 101) / 2, so 399 gives 2024/25.
    const std::map<int32_t, std::string> names = {
        {100, "1875"}, {101, "1875/76"}, {374, "2012"}, {375, "2012/13"}, {379, "2014/15"},
        {397, "2023/24"}, {399, "2024/25"}, {598, "2124"}, {599, "2124/25"},
    };
    for (const auto& [id, name] : names)
        EXPECT_STREQ(name.c_str(), getSeason(getSeasonIndex(id)).ms_name) << id;
}

// A season writes to exactly kSeasonImageSize bytes and reads back to the same id and name.
TEST_F(StaffTablesTest, SeasonImageIsSixteenBytes)
{
    CSeason season;
    season.mi_id = 375;
    copyFieldText(season.ms_name, "2012/13");
    ByteWriter out;
    writeSeason(out, season);
    ASSERT_EQ(kSeasonImageSize, out.size());
    CSeason back;
    ByteReader in(out.bytes());
    readSeason(in, back);
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(375, back.mi_id);
    EXPECT_STREQ("2012/13", back.ms_name);
}

// The seasons CSV appends after seasons already held, strips a CR before the line end, cuts a long
// name, and stops at id 0 before reading 376.
TEST_F(StaffTablesTest, SeasonsCsvReadsToTheFirstIdThatIsNotPositive)
{
    db_seasons.push_back(CSeason{50, "kept"});
    writeText(m_mirror, "seasons.csv", "374,2012\r\n375,A name far too long\n0,stop\n376,2013\n");
    g_useMirror = 1;
    EXPECT_TRUE(Read_Seasons());
    EXPECT_TRUE(logContains("SUCCESS reading seasons.csv from MIRROR..."));
    ASSERT_EQ(3u, db_seasons.size());
    EXPECT_EQ(50, db_seasons[0].mi_id);
    EXPECT_EQ(374, db_seasons[1].mi_id);
    EXPECT_STREQ("2012", db_seasons[1].ms_name);
    EXPECT_EQ(375, db_seasons[2].mi_id);
    EXPECT_STREQ("A name far ", db_seasons[2].ms_name); // cut to 11 characters

    g_useMirror = 0;
    // BASE has no seasons.csv, so the read fails and logs.
    EXPECT_FALSE(Read_Seasons());
    EXPECT_TRUE(logContains("Error reading seasons.csv from BASE... returning false"));
}

// A damaged id (negative or beyond 2^30) is one refused line, logged; the
// seasons after it are still read.
TEST_F(StaffTablesTest, SeasonsCsvRefusesDamagedIdsAndReadsOn)
{
    // The bytes before the first id do not stop 374 from being read. The two bad ids are each
    // refused and logged, and 375 after them is still read.
    writeText(m_base, "seasons.csv", "\xEF\xBB\xBF" "374,2012\n-1,bad\n2147483647,bad\n375,2012/13\n");
    EXPECT_TRUE(Read_Seasons());
    ASSERT_EQ(2u, db_seasons.size());
    EXPECT_EQ(374, db_seasons[0].mi_id);
    EXPECT_EQ(375, db_seasons[1].mi_id);
    EXPECT_TRUE(logContains("seasons.csv: season id -1 outside 1..1073741823"));
    EXPECT_TRUE(logContains("seasons.csv: season id 2147483647 outside 1..1073741823"));
}

// A season id of 0 ends the table whatever else its line holds: a name, an
// empty field or nothing at all. The seasons after it are never read.
TEST_F(StaffTablesTest, ASeasonIdOfZeroEndsTheTableWhateverTheLineHolds)
{
    const char* stops[] = {"0,stop\n", "0,\n", "0\n", "0"};
    for (const char* stop : stops) {
        db_seasons.clear();
        // stop[1] is zero only for the bare "0", so that case ends the file on the zero with
        // nothing after it. Every other case has a line for 376 after it that must not be read.
        writeText(m_base, "seasons.csv", std::string("374,2012\n") + stop + (stop[1] ? "376,2013\n" : ""));
        EXPECT_TRUE(Read_Seasons()) << stop;
        ASSERT_EQ(1u, db_seasons.size()) << stop;
        EXPECT_EQ(374, db_seasons[0].mi_id) << stop;
    }
}

// A blank first line ends the table at once, so 374 is never read. An empty file also succeeds
// with no seasons.
TEST_F(StaffTablesTest, SeasonsCsvWithAnEmptyFirstLineHoldsNoSeason)
{
    writeText(m_base, "seasons.csv", "\n374,2012\n");
    EXPECT_TRUE(Read_Seasons());
    EXPECT_TRUE(db_seasons.empty());
    writeText(m_base, "seasons.csv", "");
    EXPECT_TRUE(Read_Seasons());
    EXPECT_TRUE(db_seasons.empty());
}

// ---------------------------------------------------------------------------
// Staff binary table

// A coach from abroad coaches the side that employs him: his post names the
// side, never his nationality.
TEST_F(StaffTablesTest, ForeignCoachTakesThePostOfTheSideThatEmploysHim)
{
    // Countries 1 and 2 sit at indexes 0 and 1. The coach's post names country 1, so he takes
    // index 0 even though his nationality is 2.
    addCountry(1);
    addCountry(2);
    db_staff.push_back(CStaff()); // the reader empties the table
    std::vector<CStaff> file = {makeStaff("Gideon", "Galloway", -1, 1, 55.0f, 65.0f)}; // of country 2
    file[0].mi_id = 21;
    ASSERT_EQ(2, file[0].mi_nationality);
    writeFile(m_base, "db200791.dbj", staffBinary(file, 1));

    EXPECT_TRUE(Read_StaffBinary());
    ASSERT_EQ(1u, db_staff.size());
    EXPECT_EQ(1, db_staff[0].mi_countryPost);
    EXPECT_EQ(21, getCountry(0).mi_coach);
    EXPECT_FLOAT_EQ(100.0f, getCountry(0).mf_jobSecurity);
    EXPECT_EQ(-1, getCountry(1).mi_coach) << "his own country's post stays vacant";
    EXPECT_FLOAT_EQ(0.0f, getCountry(1).mf_jobSecurity);
}

// Posts are filled in file order, and only when vacant. Alden takes club 1001, so Bertram loses
// his club but keeps his employed flag. Cedric cannot take 1002, which already has coach 40.
// Dorian's unknown club becomes -1, but country 2 is vacant, so he takes it as id 14. Edmund's
// unknown country becomes -1. Fergus finds country 2 taken.
TEST_F(StaffTablesTest, BinaryStaffAppointsToVacantPostsOnly)
{
    addClub(1001);
    addClub(1002);
    addCountry(1);
    addCountry(2);
    // Index 1 is club 1002, the second club added.
    getTeam(1).mi_coach = 40; // club 1002 has a coach already
    db_staff.push_back(CStaff()); // the reader empties the table

    std::vector<CStaff> file = {
        makeStaff("Alden", "Ashwell", 1001, -1, 50.0f, 60.0f),
        makeStaff("Bertram", "Brackley", 1001, -1, 51.0f, 61.0f),  // same club: second loses it
        makeStaff("Cedric", "Carrowwood", 1002, -1, 52.0f, 62.0f), // club has a coach
        makeStaff("Dorian", "Dunby", 1999, 2, 53.0f, 63.0f),       // no such club; country vacant
        makeStaff("Edmund", "Eldercroft", 0, 77, 54.0f, 64.0f),    // no such country
        makeStaff("Fergus", "Fennstone", -1, 2, 0.0f, -2.0f),      // ratings drawn; country taken by Dunby
    };
    for (size_t i = 0; i < file.size(); ++i)
        file[i].mi_id = static_cast<int32_t>(i) + 11;
    writeFile(m_base, "db200791.dbj", staffBinary(file, 6));

    // The reader is expected to make these two draws, reputation first and then skill, for
    // Fergus's zero reputation and negative skill; reseeding lines its draws up with these.
    seedRandom(77);
    const int reputationDraw = randomDraw(100);
    const int skillDraw = randomDraw(100);
    seedRandom(77);
    EXPECT_TRUE(Read_StaffBinary());
    EXPECT_TRUE(logContains("SUCCESS reading staff binary from BASE..."));
    ASSERT_EQ(6u, db_staff.size());

    EXPECT_EQ(11, db_staff[0].mi_id);
    EXPECT_EQ(1001, db_staff[0].mi_club);
    EXPECT_EQ(11, getTeam(0).mi_coach);
    EXPECT_FLOAT_EQ(100.0f, getTeam(0).mf_jobSecurity);
    EXPECT_EQ(-1, db_staff[1].mi_club);
    EXPECT_EQ(1, db_staff[1].mi_employed); // the flag keeps the value read
    EXPECT_EQ(-1, db_staff[2].mi_club);
    EXPECT_EQ(40, getTeam(1).mi_coach);
    EXPECT_FLOAT_EQ(50.0f, getTeam(1).mf_jobSecurity);
    EXPECT_EQ(-1, db_staff[3].mi_club);
    EXPECT_EQ(2, db_staff[3].mi_countryPost);
    EXPECT_EQ(14, getCountry(1).mi_coach);
    EXPECT_FLOAT_EQ(100.0f, getCountry(1).mf_jobSecurity);
    EXPECT_EQ(0, db_staff[4].mi_club); // 0 or less stays as read
    EXPECT_EQ(-1, db_staff[4].mi_countryPost);
    EXPECT_EQ(-1, getCountry(0).mi_coach);
    EXPECT_EQ(-1, db_staff[5].mi_countryPost);
    EXPECT_FLOAT_EQ(static_cast<float>(reputationDraw), db_staff[5].mf_reputation);
    EXPECT_FLOAT_EQ(static_cast<float>(skillDraw), db_staff[5].mf_skill);

    EXPECT_STREQ("Bertram", db_staff[1].ms_firstName);
    EXPECT_STREQ("Brackley", db_staff[1].ms_surname);
    EXPECT_EQ(1958, db_staff[1].mi_birthYear);
    EXPECT_EQ(2, db_staff[1].mi_nationality);
    EXPECT_EQ(3, db_staff[1].mi_staffExtra);
    // No record read from the binary table is marked as a career coach.
    for (const CStaff& s : db_staff)
        EXPECT_EQ(0, s.mb_careerCoach);
}

// Checks the fixed binary layout: id at offset 0, then 38 bytes passed over up to the birth day at
// 42. Month and year are skipped to reach the later fields, and the two floats come last. Reading
// the record back cuts the 24-character first name to the field's size.
TEST_F(StaffTablesTest, BinaryStaffRecordLayout)
{
    CStaff staff = makeStaff("A first name of 25 chars", "Surname", 1001, 3, 12.5f, 7.0f);
    staff.mi_id = 9;
    ByteWriter out;
    writeStaffBinaryRecord(out, staff);
    ASSERT_EQ(kStaffBinaryRecordSize, out.size());
    ByteReader peek(out.bytes());
    EXPECT_EQ(9, peek.i32());
    peek.skip(38);
    EXPECT_EQ(4, peek.i32());    // birth day at 42
    peek.skip(8);
    EXPECT_EQ(2, peek.i32());    // nationality at 54
    EXPECT_EQ(3, peek.i32());    // the kept value at 58
    EXPECT_EQ(1, peek.i32());    // employed at 62
    EXPECT_EQ(1001, peek.i32()); // club at 66
    EXPECT_EQ(1, peek.i32());    // employed again at 70
    EXPECT_EQ(3, peek.i32());    // country at 74
    EXPECT_FLOAT_EQ(12.5f, peek.f32());
    EXPECT_FLOAT_EQ(7.0f, peek.f32());

    CStaff back;
    ByteReader in(out.bytes());
    readStaffBinaryRecord(in, back);
    EXPECT_STREQ("A first name of 25 ", back.ms_firstName); // the field holds 19
}

// The header claims 1000 records, but the second record is 10 bytes short. Only the whole first
// record is loaded, the count is logged as refused, and the read still succeeds.
TEST_F(StaffTablesTest, BinaryStaffCountBeyondTheFileIsBounded)
{
    std::vector<CStaff> file = {makeStaff("Alden", "Ashwell", -1, -1, 5.0f, 5.0f),
                                makeStaff("Ivo", "Ingsby", -1, -1, 6.0f, 6.0f)};
    std::vector<uint8_t> bytes = staffBinary(file, 1000);
    bytes.resize(bytes.size() - 10); // the second record is cut short
    writeFile(m_mirror, "db200791.dbj", bytes);
    g_useMirror = 1;
    EXPECT_TRUE(Read_StaffBinary());
    ASSERT_EQ(1u, db_staff.size());
    EXPECT_STREQ("Alden", db_staff[0].ms_firstName);
    EXPECT_TRUE(logContains("Refused record count 1000"));

    // readMirrorThenBase succeeds while MIRROR still holds the file.
    EXPECT_TRUE(readMirrorThenBase(Read_StaffBinary));
    g_useMirror = 0;
    std::remove((m_mirror + "/db200791.dbj").c_str());
    // With g_useMirror 0 the reader looks only in BASE, which has no staff file, so it fails and
    // logs.
    EXPECT_FALSE(Read_StaffBinary());
    EXPECT_TRUE(logContains("Error reading staffs binary from BASE... returning false"));
}

// ---------------------------------------------------------------------------
// Staff text table

TEST_F(StaffTablesTest, StaffCsvAppendsAndNumbersOnFromTheTable)
{
    addClub(1001);
    addCountry(4);
    db_staff.push_back(CStaff());
    db_staff.back().mi_id = 1;
    writeText(m_base, "staff.csv",
              "Gideon,Gorsewell,3,2,1955,4,8,1,1001,1,-1,55.5,70.25\r\n"
              "Hollis,Hatherley,9,12,1961,4,0,1,1999,1,4,0,33\n"
              "\n"
              "Ivo,Ingsby,1,1,1960,4,0,0,0,0,0,10,10\n");
    // Hollis has reputation 0, which the reader replaces with its first draw; reseeding makes that
    // draw equal reputationDraw.
    seedRandom(5);
    const int reputationDraw = randomDraw(100);
    seedRandom(5);
    EXPECT_TRUE(Read_Staff());
    EXPECT_TRUE(logContains("SUCCESS reading staff.csv from BASE..."));
    ASSERT_EQ(3u, db_staff.size()); // the empty line ends the table
    const CStaff& g = db_staff[1];
    EXPECT_EQ(2, g.mi_id);
    EXPECT_STREQ("Gideon", g.ms_firstName);
    EXPECT_STREQ("Gorsewell", g.ms_surname);
    EXPECT_EQ(3, g.mi_birthDay);
    EXPECT_EQ(2, g.mi_birthMonth);
    EXPECT_EQ(1955, g.mi_birthYear);
    EXPECT_EQ(4, g.mi_nationality);
    EXPECT_EQ(8, g.mi_staffExtra);
    EXPECT_EQ(1001, g.mi_club);
    EXPECT_EQ(-1, g.mi_countryPost);
    EXPECT_FLOAT_EQ(55.5f, g.mf_reputation);
    EXPECT_FLOAT_EQ(70.25f, g.mf_skill);
    EXPECT_EQ(2, getTeam(0).mi_coach);
    const CStaff& h = db_staff[2];
    EXPECT_EQ(3, h.mi_id);
    // Club 1999 does not exist, so the club becomes -1, while the vacant country 4 takes Hollis as
    // coach id 3.
    EXPECT_EQ(-1, h.mi_club);
    EXPECT_EQ(4, h.mi_countryPost);
    EXPECT_EQ(3, getCountry(0).mi_coach);
    EXPECT_FLOAT_EQ(static_cast<float>(reputationDraw), h.mf_reputation); // reputation 0 is drawn
    EXPECT_FLOAT_EQ(33.0f, h.mf_skill);

    g_useMirror = 1;
    // MIRROR has no staff.csv, so the text reader fails.
    EXPECT_FALSE(Read_Staff());
    EXPECT_TRUE(logContains("Information: tables without a copy in MIRROR are read from BASE"));
}

// With no MIRROR copy, readMirrorThenBase reads the binary table from BASE and leaves g_useMirror
// at 1. Write_Staff then writes staff.csv to MIRROR, and the text reader, after the table is
// emptied, gives the same fields back with ids renumbered 1 to 3.
TEST_F(StaffTablesTest, BinaryTableCopiedAsTextReadsBackEqual)
{
    addClub(1001);
    addCountry(2);
    std::vector<CStaff> file = {
        makeStaff("Jasper", "Kellwood", 1001, -1, 61.25f, 48.5f),
        makeStaff("Keaton", "Lang, the elder", -1, 2, 88.125f, 90.0f),
        makeStaff("Lionel", "A surname of 19 chr", -1, -1, 12.0f, 99.75f),
    };
    // The third record is unemployed with a negative kept value, to show that both survive the
    // text copy.
    file[2].mi_employed = 0;
    file[2].mi_staffExtra = -4;
    writeFile(m_base, "db200791.dbj", staffBinary(file, 3));
    EXPECT_TRUE(readMirrorThenBase(Read_StaffBinary));
    ASSERT_EQ(3u, db_staff.size());
    EXPECT_TRUE(Write_Staff());
    EXPECT_EQ(1, g_useMirror);
    const std::vector<CStaff> first = db_staff;

    // The copy in MIRROR reads back into the same members; the appointments
    // are made again by the reader.
    db_staff.clear();
    // The coaches are cleared so the appointments seen after the reread can only come from the
    // text reader.
    getTeam(0).mi_coach = -1;
    getCountry(0).mi_coach = -1;
    EXPECT_TRUE(Read_Staff());
    EXPECT_TRUE(logContains("SUCCESS reading staff.csv from MIRROR..."));
    ASSERT_EQ(first.size(), db_staff.size());
    for (size_t i = 0; i < first.size(); ++i) {
        const CStaff& a = first[i];
        const CStaff& b = db_staff[i];
        EXPECT_EQ(static_cast<int32_t>(i) + 1, b.mi_id);
        EXPECT_STREQ(a.ms_firstName, b.ms_firstName);
        EXPECT_EQ(a.mi_birthDay, b.mi_birthDay);
        EXPECT_EQ(a.mi_birthMonth, b.mi_birthMonth);
        EXPECT_EQ(a.mi_birthYear, b.mi_birthYear);
        EXPECT_EQ(a.mi_nationality, b.mi_nationality);
        EXPECT_EQ(a.mi_staffExtra, b.mi_staffExtra);
        EXPECT_EQ(a.mi_employed, b.mi_employed);
        EXPECT_EQ(a.mi_club, b.mi_club);
        EXPECT_EQ(a.mi_countryPost, b.mi_countryPost);
        EXPECT_EQ(a.mf_reputation, b.mf_reputation);
        EXPECT_EQ(a.mf_skill, b.mf_skill);
    }
    EXPECT_STREQ("Kellwood", db_staff[0].ms_surname);
    EXPECT_STREQ("Lang  the elder", db_staff[1].ms_surname); // a comma would split the line
    EXPECT_STREQ("A surname of 19 chr", db_staff[2].ms_surname);
    EXPECT_EQ(1, getTeam(0).mi_coach);
    EXPECT_EQ(2, getCountry(0).mi_coach);
}

// Reals are written with six significant digits, so 61.123456 becomes 61.1235 and 100 becomes 100.
// Writing into a folder that does not exist fails and is logged.
TEST_F(StaffTablesTest, StaffCsvRealsUseSixSignificantDigits)
{
    CStaff staff = makeStaff("Magnus", "Morrowby", -1, -1, 61.123456f, 100.0f);
    db_staff.push_back(staff);
    ASSERT_TRUE(Write_Staff());
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(readWholeFile(m_mirror + "/staff.csv", bytes));
    EXPECT_EQ("Magnus,Morrowby,4,9,1958,2,3,0,-1,0,-1,61.1235,100\n", std::string(bytes.begin(), bytes.end()));

    copyFieldText(g_mirrorPath, (m_root + "/no such folder").c_str());
    EXPECT_FALSE(Write_Staff());
    EXPECT_TRUE(logContains("Error writing"));
}

// ---------------------------------------------------------------------------
// Random staff

TEST_F(StaffTablesTest, RandomStaffByEmployer)
{
    addClub(1001);
    addCountry(3, 70.0f);
    db_staff.push_back(CStaff());
    db_staff.back().mi_id = 1;

    // generateRandomStaff is expected to draw day, month, year, skill and reputation in that
    // order; the five rand() values recorded after the same seed predict them. With country 3 at
    // quality 70, skill is draw % 10 + 50, that is quality - 20 plus the draw.
    seedRandom(11);
    int draws[5];
    for (int& d : draws)
        d = rand();
    seedRandom(11);
    generateRandomStaff(3, -1);
    // A free agent gets the next id, 2, no employer, a first name of "-", and the given
    // nationality.
    const CStaff& free = db_staff.back();
    EXPECT_EQ(2, free.mi_id);
    EXPECT_EQ(0, free.mi_employed);
    EXPECT_EQ(0, free.mi_club);
    EXPECT_EQ(0, free.mi_countryPost);
    EXPECT_EQ(3, free.mi_nationality);
    EXPECT_STREQ("-", free.ms_firstName);
    EXPECT_EQ(draws[0] % 27 + 1, free.mi_birthDay);
    EXPECT_EQ(draws[1] % 12 + 1, free.mi_birthMonth);
    EXPECT_EQ(draws[2] % 15 + 1955, free.mi_birthYear);
    EXPECT_FLOAT_EQ(static_cast<float>(draws[3] % 10) + 50.0f, free.mf_skill);
    EXPECT_FLOAT_EQ(static_cast<float>(draws[4] % 30) + 20.0f, free.mf_reputation);

    // Employer 3 names a country: the new coach takes its post, its coach becomes id 3, and its
    // job security becomes 100.
    generateRandomStaff(3, 3);
    EXPECT_EQ(3, db_staff.back().mi_id);
    EXPECT_EQ(1, db_staff.back().mi_employed);
    EXPECT_EQ(-1, db_staff.back().mi_club);
    EXPECT_EQ(3, db_staff.back().mi_countryPost);
    EXPECT_EQ(3, getCountry(0).mi_coach);
    EXPECT_FLOAT_EQ(100.0f, getCountry(0).mf_jobSecurity);

    // A club coach's skill and reputation are both the squad average ability of his club instead
    // of random draws.
    generateRandomStaff(3, 1001);
    EXPECT_EQ(1, db_staff.back().mi_employed);
    EXPECT_EQ(1001, db_staff.back().mi_club);
    EXPECT_EQ(-1, db_staff.back().mi_countryPost);
    const float ability = getTeam(0).getSquadAverageAbility();
    EXPECT_FLOAT_EQ(ability, db_staff.back().mf_skill);
    EXPECT_FLOAT_EQ(ability, db_staff.back().mf_reputation);
    EXPECT_EQ(4, getTeam(0).mi_coach);

    // An employer that does not exist gets no coach.
    generateRandomStaff(3, 44);
    EXPECT_TRUE(logContains("country 44 does not exist"));
    EXPECT_EQ(3, getCountry(0).mi_coach);
    EXPECT_EQ(5u, db_staff.size());

    // Club ids start at 1000.
    addClub(1000);
    // 1000 is already a club id, so the coach goes to the club, and country 3's coach is
    // unchanged.
    generateRandomStaff(3, 1000);
    EXPECT_EQ(1, db_staff.back().mi_employed);
    EXPECT_EQ(1000, db_staff.back().mi_club);
    EXPECT_EQ(-1, db_staff.back().mi_countryPost);
    EXPECT_EQ(6, getTeam(getTeamIndex(1000)).mi_coach);
    EXPECT_FLOAT_EQ(100.0f, getTeam(getTeamIndex(1000)).mf_jobSecurity);
    EXPECT_EQ(3, getCountry(0).mi_coach);

    // A free agent's skill follows the quality of his own country, not the
    // first one in the table.
    addCountry(8, 40.0f);
    seedRandom(12);
    for (int& d : draws)
        d = rand();
    seedRandom(12);
    generateRandomStaff(8, -1);
    EXPECT_EQ(8, db_staff.back().mi_nationality);
    EXPECT_FLOAT_EQ(static_cast<float>(draws[3] % 10) + 20.0f, db_staff.back().mf_skill);
}

// The new id is one above the highest held: 40 + 1 = 41.
TEST_F(StaffTablesTest, RandomStaffIdIsAboveTheHighestInUse)
{
    for (int32_t id : {7, 2, 40}) {
        db_staff.push_back(CStaff());
        db_staff.back().mi_id = id;
    }
    generateRandomStaff(3, -1);
    EXPECT_EQ(41, db_staff.back().mi_id);

    // With the highest id taken, the new id is the lowest one free: ids
    // never wrap round to one already held.
    db_staff.clear();
    // INT32_MAX is held, so one above it cannot be used. The ids 1, 2 and 4 are taken, so 3 is the
    // lowest free id, and after it comes 5.
    for (int32_t id : {INT32_MAX, 1, 2, 4}) {
        db_staff.push_back(CStaff());
        db_staff.back().mi_id = id;
    }
    generateRandomStaff(3, -1);
    EXPECT_EQ(3, db_staff.back().mi_id);
    generateRandomStaff(3, -1);
    EXPECT_EQ(5, db_staff.back().mi_id);
}

// Ids at or beyond 2^30 are refused when read, so that one above the
// highest never overflows; other numbers are clamped, each change logged.
TEST_F(StaffTablesTest, BinaryStaffOutOfRangeIsRefusedOrClamped)
{
    std::vector<CStaff> file = {makeStaff("Alden", "Ashwell", -1, -1, 5.0f, 5.0f),
                                makeStaff("Ivo", "Ingsby", -1, -1, 1e30f, 6.0f)};
    file[0].mi_id = INT32_MAX;
    file[1].mi_id = 9;
    file[1].mi_birthYear = INT32_MIN;
    writeFile(m_mirror, "db200791.dbj", staffBinary(file, 2));
    g_useMirror = 1;
    startLogCapture();
    EXPECT_TRUE(Read_StaffBinary());
    stopLogCapture();
    ASSERT_EQ(1u, db_staff.size());
    EXPECT_EQ(9, db_staff[0].mi_id);
    EXPECT_EQ(1900, db_staff[0].mi_birthYear);
    EXPECT_FLOAT_EQ(100.0f, db_staff[0].mf_reputation);
    EXPECT_TRUE(logContains("Refused record 0 of "));
    EXPECT_TRUE(logContains("db200791.dbj: staff id 2147483647 outside 0..1073741823"));
    EXPECT_TRUE(logContains("Clamped birth year of record 0 in "));
    generateRandomStaff(3, -1);
    EXPECT_EQ(10, db_staff.back().mi_id);
}

// ---------------------------------------------------------------------------
// The default database

TEST(DefaultStaffTest, StaffAndSeasonsOfTheDefaultDatabase)
{
    db_staff.clear();
    db_seasons.clear();
    db_teams.clear();
    db_countries.clear();
    for (int32_t id = 1; id <= 16; ++id) {
        CCountry country;
        country.mi_id = id;
        db_countries.push_back(country);
    }
    for (int32_t id = 1001; id <= 1010; ++id) {
        CTeam club;
        club.mi_id = id;
        db_teams.push_back(club);
    }
    copyFieldText(g_basePath, "db/wtt");
    copyFieldText(g_mirrorPath, "db/no-mirror");
    // Reading comes from BASE only; MIRROR is pointed at a separate folder.
    g_useMirror = 0;

    ASSERT_TRUE(Read_Seasons());
    for (int32_t id = 374; id <= 379; ++id)
        ASSERT_EQ(id, getSeason(getSeasonIndex(id)).mi_id);
    EXPECT_STREQ("2012", getSeason(getSeasonIndex(374)).ms_name);
    EXPECT_STREQ("2012/13", getSeason(getSeasonIndex(375)).ms_name);
    EXPECT_STREQ("2014/15", getSeason(getSeasonIndex(379)).ms_name);

    ASSERT_TRUE(Read_Staff());
    std::map<int32_t, int> perNationality;
    std::map<std::string, int> names;
    for (const CStaff& s : db_staff) {
        perNationality[s.mi_nationality] += 1;
        names[std::string(s.ms_firstName) + " " + s.ms_surname] += 1;
        EXPECT_GT(s.mf_reputation, 0.0f);
        EXPECT_LE(s.mf_reputation, 100.0f);
        EXPECT_GT(s.mf_skill, 0.0f);
        EXPECT_LE(s.mf_skill, 100.0f);
        EXPECT_GE(s.mi_birthYear, 1940);
        EXPECT_LE(s.mi_birthYear, 1980);
    }
    for (int32_t id = 1; id <= 10; ++id) {
        EXPECT_GE(perNationality[id], 3) << id;
        EXPECT_TRUE(staffExists(getCountry(getCountryIndex(id)).mi_coach)) << id;
    }
    for (const auto& [name, count] : names)
        EXPECT_EQ(1, count) << name;
    for (const CTeam& club : db_teams)
        EXPECT_TRUE(staffExists(club.mi_coach)) << club.mi_id;

    // No fixture clears these global tables, so the test empties them itself.
    db_staff.clear();
    db_seasons.clear();
    db_countries.clear();
    db_teams.clear();
}

} // namespace
