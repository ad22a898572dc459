/*
 * Tests the loaders for the countries binary table and the head-to-head CSV table against files
 * written into per-test folders. Helpers build a side with every file field set and serialize
 * sides behind a record count that need not match the records that follow, so damaged headers can
 * be produced. Each test writes a file to BASE, calls Read_CountriesBinary or Read_IntRecs, then
 * checks db_countries or db_intRecords and the captured log. The fixture clears both global tables
 * before and after each test, so rows from one test do not reach the next.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/byte_io.h"
#include "data/countries_table.h"
#include "data/table_file.h"
#include "data/table_folders.h"
#include "data/tables.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace {

// A BASE and a MIRROR folder of its own for every test; the two tables start
// and end empty.
class CountriesTableTest : public TableFoldersTest {
protected:
    // The base fixture runs first so the folders exist; the tables are cleared and log capture
    // started only after that.
    void SetUp() override
    {
        TableFoldersTest::SetUp();
        db_countries.clear();
        db_intRecords.clear();
        startLogCapture();
    }
    void TearDown() override
    {
        // Teardown runs in the reverse order of SetUp: capture stops first and the base fixture's
        // folders go last.
        stopLogCapture();
        db_countries.clear();
        db_intRecords.clear();
        TableFoldersTest::TearDown();
    }
};

// A side with every field of the table set to a value of its own.
std::unique_ptr<CCountry> makeCountry(int32_t id, const char* name)
{
    // Values are nonzero where possible and mostly differ from each other, so a field read from
    // the wrong offset usually shows up as a wrong value; mb_tableSetting4 is the one zero.
    auto c = std::make_unique<CCountry>();
    c->mi_id = id;
    copyFieldText(c->ms_name, name);
    copyFieldText(c->ms_shortName, "SHRT");
    copyFieldText(c->ms_altName, "Second name");
    copyFieldText(c->ms_competitionName, "Tour name");
    copyFieldText(c->ms_altShortName, "ALT");
    c->mi_regionGroup = 4;
    c->mi_testStatus = 1;
    c->mf_quality = 71.5f;
    c->mi_odiStatus = 3;
    c->mb_regionEligibility = 1;
    c->mb_acceptsHomeQualified = 1;
    c->mi_tableSetting1 = 7;
    c->mi_tableSetting2 = -8;
    c->mb_tableSetting3 = 1;
    c->mb_tableSetting4 = 0;
    c->mi_tableSetting5 = 9;
    c->mb_tableSetting6 = 1;
    c->mi_tableSetting7 = 33;
    c->mi_tableSetting8 = 12;
    c->mb_usesCentralContracts = 1;
    c->mi_contractLimit = 18;
    return c;
}

// Writes the count as a 4-byte integer, then each record in order; the count can disagree with the
// records, which lets tests build truncated or lying headers.
std::vector<uint8_t> countriesFile(const std::vector<const CCountry*>& sides, int32_t count)
{
    ByteWriter out;
    out.i32(count);
    for (const CCountry* c : sides)
        writeCountryRecord(out, *c);
    return out.bytes();
}

// The consistent file: the count equals the number of records.
std::vector<uint8_t> countriesFile(const std::vector<const CCountry*>& sides)
{
    return countriesFile(sides, static_cast<int32_t>(sides.size()));
}

} // namespace

// Traced offsets: name 0..19, short name 20..25, alternative name 26..45, competition name 46..65,
// alternative short name 66..71, five 4-byte fields from 72 to 91, two bytes at 92 and 93,
// settings from 94, and the limit at 118, ending at 118 + 4 = 122.
TEST_F(CountriesTableTest, RecordIsOneHundredAndTwentyTwoBytesInFileOrder)
{
    auto c = makeCountry(3, "Averland");
    ByteWriter out;
    writeCountryRecord(out, *c);
    ASSERT_EQ(kCountryRecordSize, out.size());
    const std::vector<uint8_t>& b = out.bytes();
    // Each length includes the terminator, e.g. 9 for the 8 letters of Averland, so the zero after
    // the text is checked too.
    EXPECT_EQ(0, memcmp(b.data(), "Averland", 9));
    EXPECT_EQ(0, memcmp(b.data() + 20, "SHRT", 5));
    EXPECT_EQ(0, memcmp(b.data() + 26, "Second name", 12));
    EXPECT_EQ(0, memcmp(b.data() + 46, "Tour name", 10));
    EXPECT_EQ(0, memcmp(b.data() + 66, "ALT", 4));
    ByteReader at(b);
    at.skip(72);
    EXPECT_EQ(4, at.i32());     // region group
    EXPECT_EQ(1, at.i32());     // Test status
    EXPECT_EQ(3, at.i32());     // id
    EXPECT_EQ(71.5f, at.f32()); // quality
    EXPECT_EQ(3, at.i32());     // one-day status
    EXPECT_EQ(1, at.u8());
    EXPECT_EQ(1, at.u8());
    EXPECT_EQ(7, at.i32()); // settings from offset 94
    // After setting 1 the reader stands at 98; skipping 15 bytes lands on setting 8 at 113,
    // passing settings 2 to 7 unchecked.
    at.skip(113 - 98);
    EXPECT_EQ(12, at.i32()); // setting 8 at 113
    EXPECT_EQ(1, at.u8());   // central contracts at 117
    EXPECT_EQ(18, at.i32()); // limit at 118
}

TEST_F(CountriesTableTest, KeepsSeniorSidesOnlyAndReadsBackEveryField)
{
    auto senior = makeCountry(3, "Caldoria");
    auto aSide = makeCountry(103, "Caldoria 'A'");
    auto youth = makeCountry(203, "Caldoria U19");
    // Ids 103 and 203 are read but not kept; only id 3 is taken as a senior side.
    writeBase("countries.dcc", countriesFile({senior.get(), aSide.get(), youth.get()}));

    // A side already in the table is replaced.
    db_countries.emplace_back();
    ASSERT_TRUE(Read_CountriesBinary());
    EXPECT_TRUE(logContains("SUCCESS reading countries binary from BASE..."));
    ASSERT_EQ(1u, db_countries.size());
    const CCountry& c = db_countries[0];
    EXPECT_EQ(3, c.mi_id);
    EXPECT_EQ(COUNTRY_KIND_SENIOR, c.mi_kind);
    EXPECT_STREQ("Caldoria", c.ms_name);
    EXPECT_STREQ("Caldoria", c.ms_parentName);
    // Fields that are not in the file get defaults on load: not playing today, job security 100
    // and no coach (-1); a senior side's parent name is its own name.
    EXPECT_EQ(0, c.mb_playingToday);
    EXPECT_EQ(100.0f, c.mf_jobSecurity);
    EXPECT_EQ(-1, c.mi_coach);

    // Writing the loaded side back must give the same 122 bytes as the source side, which covers
    // every file field at once.
    ByteWriter a, b;
    writeCountryRecord(a, *senior);
    writeCountryRecord(b, c);
    EXPECT_EQ(a.bytes(), b.bytes());
}

TEST_F(CountriesTableTest, EverySideStartsWithoutXiOrSheetsAndQuietRecordsStores)
{
    auto c = makeCountry(5, "Estmark");
    writeBase("countries.dcc", countriesFile({c.get()}));
    ASSERT_TRUE(Read_CountriesBinary());
    ASSERT_EQ(1u, db_countries.size());
    // Every format and XI slot of all three lineup arrays starts at -1.
    for (int f = 0; f < kFormats; ++f) {
        for (int s = 0; s < kXiSlots; ++s) {
            EXPECT_EQ(-1, db_countries[0].mi_xi[f][s]);
            EXPECT_EQ(-1, db_countries[0].mi_matchSheet[f][s]);
            EXPECT_EQ(-1, db_countries[0].mi_matchXi[f][s]);
        }
    }
    for (const CRecordsBasin& store : db_countries[0].mo_records)
        EXPECT_EQ(1, store.mi_noticesOff);
}

TEST_F(CountriesTableTest, KindFollowsTheIdAndANameFillingItsFieldStaysTerminated)
{
    // A name of exactly 20 characters has no terminator in the file.
    auto c = makeCountry(9, "ABCDEFGHIJKLMNOPQRST");
    ByteWriter out;
    out.i32(1);
    writeCountryRecord(out, *c);
    std::vector<uint8_t> bytes = out.bytes();
    // The 4 skips the count; the 20 letters fill the whole name field and overwrite its terminator
    // in the file.
    memcpy(bytes.data() + 4, "ABCDEFGHIJKLMNOPQRST", 20);
    writeBase("countries.dcc", bytes);
    ASSERT_TRUE(Read_CountriesBinary());
    ASSERT_EQ(1u, db_countries.size());
    // The loader keeps 19 characters plus a terminator, and the next field still reads whole, so
    // the name did not spill into it.
    EXPECT_STREQ("ABCDEFGHIJKLMNOPQRS", db_countries[0].ms_name);
    EXPECT_STREQ("Second name", db_countries[0].ms_altName);
}

TEST_F(CountriesTableTest, MissingFileLogsTheFolderAndReturnsFalse)
{
    // With the mirror on and no file in either folder, the read fails, logs its fallback to BASE,
    // and still empties the table.
    g_useMirror = 1;
    db_countries.emplace_back();
    EXPECT_FALSE(Read_CountriesBinary());
    EXPECT_TRUE(logContains("Information: tables without a copy in MIRROR are read from BASE"));
    EXPECT_TRUE(db_countries.empty());
}

TEST_F(CountriesTableTest, DamagedFilesReadOnlyTheirWholeRecords)
{
    auto one = makeCountry(1, "One");
    auto two = makeCountry(2, "Two");
    std::vector<uint8_t> full = countriesFile({one.get(), two.get()});

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        size_t sides;
    };
    // The full file is 4 + 2 * 122 = 248 bytes; dropping 50 leaves 198, so the second record keeps
    // only 72 of its 122 bytes and is not read.
    std::vector<uint8_t> cut(full.begin(), full.end() - 50);
    // The count claims far more records than exist; reading stops at the end of the data and both
    // sides are kept.
    std::vector<uint8_t> huge = countriesFile({one.get(), two.get()}, 0x7fffffff);
    std::vector<uint8_t> negative = countriesFile({one.get()}, -5);
    const Case cases[] = {
        {"empty file", {}, 0},
        {"count 0", countriesFile({}), 0},
        {"second record cut short", cut, 1},
        {"huge count", huge, 2},
        {"negative count", negative, 0},
        {"count alone, no records", {3, 0, 0, 0}, 0},
    };
    // Every damaged case still reports success; only the number of sides kept differs.
    for (const Case& c : cases) {
        writeBase("countries.dcc", c.bytes);
        EXPECT_TRUE(Read_CountriesBinary()) << c.what;
        EXPECT_EQ(c.sides, db_countries.size()) << c.what;
    }
}

TEST_F(CountriesTableTest, PlaceholderCountryStandsInForAnEmptyTable)
{
    // On an empty table the placeholder gets id 1, '-' in every name field and fixed defaults.
    addPlaceholderCountry();
    ASSERT_EQ(1u, db_countries.size());
    const CCountry& c = db_countries[0];
    EXPECT_EQ(1, c.mi_id);
    EXPECT_EQ(COUNTRY_KIND_SENIOR, c.mi_kind);
    for (const char* name : {c.ms_name, c.ms_parentName, c.ms_shortName, c.ms_altName, c.ms_competitionName,
                             c.ms_altShortName})
        EXPECT_STREQ("-", name);
    EXPECT_EQ(50.0f, c.mf_quality);
    EXPECT_EQ(100.0f, c.mf_jobSecurity);
    EXPECT_EQ(1, c.mi_regionGroup);
    EXPECT_EQ(1, c.mi_testStatus);
    EXPECT_EQ(0, c.mi_odiStatus);
    EXPECT_EQ(20, c.mi_contractLimit);
    EXPECT_EQ(0, c.mb_usesCentralContracts);
    EXPECT_EQ(1, c.mi_tableSetting1);
    EXPECT_EQ(3, c.mi_tableSetting2);
    EXPECT_EQ(1, c.mb_tableSetting3);
    EXPECT_EQ(1, c.mb_tableSetting4);
    EXPECT_EQ(1, c.mi_tableSetting5);
    EXPECT_EQ(0, c.mb_tableSetting6);
    EXPECT_EQ(20, c.mi_tableSetting7);
    EXPECT_EQ(10, c.mi_tableSetting8);

    // A second placeholder takes the next id, 2.
    addPlaceholderCountry();
    EXPECT_EQ(2, db_countries[1].mi_id);
}

TEST_F(CountriesTableTest, HeadToHeadRowsReadInDeclaredOrder)
{
    // Columns in order: format, two values, team, opponent, two ids, won, lost, tied, drawn, no
    // result, highest total and lowest total; the second line ends in CR LF, which must not
    // disturb its last number.
    writeBaseText("intrecs.csv", "1,0,0,4,5,-1,-1,3,2,0,1,0,410,120\n"
                                 "2,7,8,1,2,9,10,0,1,1,0,3,220,95\r\n");
    // The five stale rows must give way to the two read from the file.
    db_intRecords.resize(5);
    ASSERT_TRUE(Read_IntRecs());
    EXPECT_TRUE(logContains("SUCCESS reading intrecs.csv from BASE..."));
    ASSERT_EQ(2u, db_intRecords.size());
    const CIntRecord& r = db_intRecords[0];
    EXPECT_EQ(1, r.mi_format);
    EXPECT_EQ(4, r.mi_team);
    EXPECT_EQ(5, r.mi_opponent);
    EXPECT_EQ(-1, r.mi_idA);
    EXPECT_EQ(-1, r.mi_idB);
    EXPECT_EQ(3, r.mi_won);
    EXPECT_EQ(2, r.mi_lost);
    EXPECT_EQ(0, r.mi_tied);
    EXPECT_EQ(1, r.mi_drawn);
    EXPECT_EQ(0, r.mi_noResult);
    EXPECT_EQ(410, r.mi_highestTotal);
    EXPECT_EQ(120, r.mi_lowestTotal);
    const CIntRecord& s = db_intRecords[1];
    EXPECT_EQ(7, s.mi_valueA);
    EXPECT_EQ(8, s.mi_valueB);
    EXPECT_EQ(9, s.mi_idA);
    EXPECT_EQ(10, s.mi_idB);
    EXPECT_EQ(3, s.mi_noResult);
    EXPECT_EQ(95, s.mi_lowestTotal);
}

TEST_F(CountriesTableTest, HeadToHeadFileMissingOrDamaged)
{
    g_useMirror = 1;
    db_intRecords.resize(2);
    EXPECT_FALSE(Read_IntRecs());
    EXPECT_TRUE(logContains("Information: tables without a copy in MIRROR are read from BASE"));
    EXPECT_TRUE(db_intRecords.empty());

    // An over-long field and a text that is no number neither overrun nor
    // stop the reader; the file ends without its last line break.
    g_useMirror = 0;
    // The first field is 5000 digits and the second is "x"; the row is still kept, with "x" read
    // as 0, while the second line has only 5 of its 14 fields.
    writeBaseText("intrecs.csv", std::string(5000, '7') + ",x,0,4,5,-1,-1,3,2,0,1,0,410,120\n2,0,0,6,7");
    ASSERT_TRUE(Read_IntRecs());
    ASSERT_EQ(1u, db_intRecords.size()); // the line cut short is refused
    // Records are counted from 0, so record 1 is the second line.
    EXPECT_TRUE(logContains("Refused record 1 of "));
    EXPECT_EQ(0, db_intRecords[0].mi_valueA);
    EXPECT_EQ(120, db_intRecords[0].mi_lowestTotal);
}

TEST_F(CountriesTableTest, DefaultDatabaseCountriesLoadFromTheGameFolder)
{
    // Tests run in the game folder, which holds the default database.
    copyFieldText(g_basePath, "db/wtt");
    // The log lines show that the table came from BASE and not from MIRROR.
    ASSERT_TRUE(readMirrorThenBase(Read_CountriesBinary));
    EXPECT_TRUE(logContains("Information: tables without a copy in MIRROR are read from BASE"));
    EXPECT_TRUE(logContains("SUCCESS reading countries binary from BASE..."));
    ASSERT_GE(db_countries.size(), 37u);
    for (int32_t id = 1; id <= 37; ++id)
        ASSERT_TRUE(countryExists(id)) << id;
    for (int32_t id = 1; id <= 16; ++id) {
        const CCountry& c = db_countries[getCountryIndex(id)];
        EXPECT_GT(strlen(c.ms_name), 1u) << id;
        EXPECT_GT(c.mf_quality, 0.0f) << id;
        // In the default data ids 1 to 10 have Test status and 11 to 16 do not.
        EXPECT_EQ(id <= 10 ? 1 : 0, c.mi_testStatus) << id;
    }
    // Only senior sides are kept, and each of them has an id below 100.
    for (const CCountry& c : db_countries)
        EXPECT_LT(c.mi_id, 100);

    ASSERT_TRUE(readMirrorThenBase(Read_IntRecs));
    EXPECT_TRUE(logContains("SUCCESS reading intrecs.csv from BASE..."));
}

// A side's id is 1 to 2^30 - 1: a record with any other id is refused and
// logged with its id and the range; the others read on.
TEST_F(CountriesTableTest, SideIdsOutsideTheIdRangeAreRefused)
{
    std::vector<std::unique_ptr<CCountry>> sides;
    // The file holds records 0 to 6; ids 0, -5, 2^30 and INT32_MIN fall outside the range, at
    // records 0, 2, 4 and 6.
    for (int32_t id : {0, 1, -5, (1 << 30) - 1, 1 << 30, 7, INT32_MIN})
        sides.push_back(makeCountry(id, "Side"));
    std::vector<const CCountry*> records;
    for (const auto& side : sides)
        records.push_back(side.get());
    writeBase("countries.dcc", countriesFile(records));
    ASSERT_TRUE(Read_CountriesBinary());
    std::vector<int32_t> kept;
    for (const CCountry& c : db_countries)
        kept.push_back(c.mi_id);
    // 2^30 - 1 is a usable id, but no senior side's: it is read and not kept.
    EXPECT_EQ((std::vector<int32_t>{1, 7}), kept);
    for (const auto& [record, id] : {std::pair{0, 0}, std::pair{2, -5}, std::pair{4, 1 << 30}, std::pair{6, INT32_MIN}}) {
        EXPECT_TRUE(logContains(("Refused record " + std::to_string(record) + " of ").c_str())) << record;
        EXPECT_TRUE(logContains((": side id " + std::to_string(id) + " outside 1..1073741823").c_str())) << record;
    }
    // Records 1, 3 and 5 pass the range check; record 3 is then dropped without a log line because
    // it is not a senior side.
    for (int record : {1, 3, 5})
        EXPECT_FALSE(logContains(("Refused record " + std::to_string(record) + " of ").c_str())) << record;
}

// The countries table reads at most 400 records: a senior side in record
// 401 is not read, and the log says so.
TEST_F(CountriesTableTest, AtMostFourHundredRecordsAreRead)
{
    for (int32_t total : {400, 401}) {
        SCOPED_TRACE(total);
        std::vector<std::unique_ptr<CCountry>> sides;
        // With total 400 the sides are ids 100 to 498 plus id 5 as record 399, the last one read;
        // with 401, id 5 sits at record 400 and is never read, so no senior side remains.
        for (int32_t i = 0; i + 1 < total; ++i)
            sides.push_back(makeCountry(100 + i, "Other side"));
        sides.push_back(makeCountry(5, "Last"));
        std::vector<const CCountry*> records;
        for (const auto& side : sides)
            records.push_back(side.get());
        writeBase("countries.dcc", countriesFile(records));
        // Capture is started again for each pass, so each pass checks its log after its own read.
        startLogCapture();
        ASSERT_TRUE(Read_CountriesBinary());
        if (total == 400) {
            ASSERT_EQ(1u, db_countries.size());
            EXPECT_EQ(5, db_countries[0].mi_id);
            EXPECT_FALSE(logContains("only the first"));
        } else {
            EXPECT_TRUE(db_countries.empty());
            EXPECT_TRUE(logContains("holds 401 records: only the first 400 are read")) << capturedLog();
        }
    }
}
