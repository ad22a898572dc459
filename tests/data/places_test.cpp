/*
 * Tests how the place tables are loaded: grounds, weather regions, fielding positions and field
 * setups. It also checks the record byte sizes and the corrections the readers make to
 * out-of-range values. Helpers build records with distinct known values and write them in the
 * binary layout the readers take, which is a 32-bit count followed by fixed-size records. Each
 * test writes its files into a per-test BASE folder, calls a Read_ function, then checks the
 * global db_ tables and the captured log text. A second fixture points BASE at the shipped
 * database and checks its contents. Field setups index into the fielding position table, so that
 * table must be filled first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "data/byte_io.h"
#include "data/places.h"
#include "data/table_file.h"
#include "data/table_folders.h"
#include "data/tables.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace {

// Empties all six global place tables, so rows left by one test cannot reach the next.
void clearPlaceTables()
{
    db_grounds.clear();
    db_weatherRegions.clear();
    db_fieldingPositions.clear();
    db_fieldSetupsMultiDay.clear();
    db_fieldSetupsOneDay.clear();
    db_fieldSetupsT20.clear();
}

// A BASE and a MIRROR folder of its own for every test; the place tables
// start and end empty.
class PlacesTest : public TableFoldersTest {
protected:
    void SetUp() override
    {
        // The folders are set up first and log capture starts last, so only lines logged by the
        // test body are captured.
        TableFoldersTest::SetUp();
        clearPlaceTables();
        startLogCapture();
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse order. The folders go last, after the tables that were read from
        // them are emptied.
        stopLogCapture();
        clearPlaceTables();
        TableFoldersTest::TearDown();
    }
};

// clearConditions runs first because it zeroes every non-text field. The texts and numbers set
// after it give each field a different value, so a field read into the wrong slot fails a check.
// mi_valueD is negative to show that signed values survive.
CGround makeGround(int32_t id, const char* end1, const char* end2)
{
    CGround g;
    g.clearConditions();
    g.mi_id = id;
    copyFieldText(g.ms_name, "Testbury Oval");
    copyFieldText(g.ms_displayName, "Testbury");
    copyFieldText(g.ms_town, "Testbury");
    copyFieldText(g.ms_countryText, "Testland");
    copyFieldText(g.ms_endName1, end1);
    copyFieldText(g.ms_endName2, end2);
    g.mi_country = 3;
    g.mi_weatherRegion = 2;
    g.mi_size1 = 100;
    g.mi_size2 = 200;
    g.mi_importance = 40;
    g.mi_valueC = 7;
    g.mi_valueD = -1;
    g.mf_turn = 5.5f;
    g.mf_bounce = 4.5f;
    for (int i = 0; i < 5; ++i)
        g.mi_viewValues[i] = 10 + i;
    g.mi_valueE = 21;
    g.mi_valueF = 22;
    return g;
}

// Builds a grounds file in the layout Read_GroundsBinary reads: a 32-bit record count, then one
// writeGroundRecord image per ground, in vector order.
std::vector<uint8_t> groundsFile(const std::vector<CGround>& grounds)
{
    ByteWriter out;
    out.i32(static_cast<int32_t>(grounds.size()));
    for (const CGround& g : grounds)
        writeGroundRecord(out, g);
    return out.bytes();
}

CFieldingPosition makePosition(const char* name, int32_t value, uint8_t restricted)
{
    CFieldingPosition p;
    copyFieldText(p.ms_name, name);
    p.mi_x = 300;
    p.mi_y = 200;
    p.mi_value = value;
    p.mb_restricted = restricted;
    return p;
}

// positions must hold at least nine entries. Only the first nine are copied, and any extra ones
// are ignored.
CFieldSetup makeSetup(int32_t format, const char* name, std::vector<int32_t> positions)
{
    CFieldSetup s;
    s.mi_format = format;
    copyFieldText(s.ms_name, name);
    for (size_t k = 0; k < 9; ++k)
        s.mi_positions[k] = positions[k];
    return s;
}

// Builds a setups file with the same count-then-records layout as groundsFile, using
// writeFieldSetupRecord.
std::vector<uint8_t> setupsFile(const std::vector<CFieldSetup>& setups)
{
    ByteWriter out;
    out.i32(static_cast<int32_t>(setups.size()));
    for (const CFieldSetup& s : setups)
        writeFieldSetupRecord(out, s);
    return out.bytes();
}

// Default-constructed records are enough here, because the image size is fixed whatever the field
// values are.
TEST(PlaceRecords, ByteImagesHaveTheFileSizes)
{
    CGround ground;
    CWeatherRegion region;
    CFieldingPosition position;
    CFieldSetup setup;
    ByteWriter g, r, p, s;
    writeGroundRecord(g, ground);
    writeWeatherRegionRecord(r, region); // no monthly entries: twelve are written anyway
    writeFieldingPositionRecord(p, position);
    writeFieldSetupRecord(s, setup);
    EXPECT_EQ(kGroundRecordSize, g.size());
    EXPECT_EQ(277u, g.size());
    EXPECT_EQ(173u, r.size());
    EXPECT_EQ(53u, p.size());
    EXPECT_EQ(344u, s.size());
}

// A placeholder counts only in its own slot, and matching ignores case. "end 1" as the first end
// and "end 2" as the second both fail, but "End 2"/"End 1" swapped are named. "-" and "0" are also
// rejected.
TEST(PlaceRecords, NamedEndsNeedTwoProperNames)
{
    struct Case {
        const char* end1;
        const char* end2;
        bool named;
    };
    const Case cases[] = {
        {"Pavilion End", "River End", true}, {"Pavilion End", "End 2", false}, {"end 1", "River End", false},
        {"-", "River End", false},           {"Pavilion End", "0", false},     {"End 2", "End 1", true},
        {"Pavilion End", "end 2", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.named, hasNamedEnds(c.end1, c.end2)) << c.end1 << " / " << c.end2;
}

// The ground has both texts and conditions set. After the call every number, flag and pitch array
// is zero, while the name and end texts are kept.
TEST(PlaceRecords, ClearConditionsKeepsTheTexts)
{
    CGround g = makeGround(9, "A End", "B End");
    g.mf_pace = 4.0f;
    g.mb_prepared[1] = 1;
    g.mf_saved[2] = 3.0f;
    g.mf_target[0] = 2.0f;
    g.mb_namedEnds = 1;
    g.clearConditions();
    EXPECT_EQ(0, g.mi_id);
    EXPECT_EQ(0, g.mi_country);
    EXPECT_EQ(0, g.mi_viewValues[4]);
    EXPECT_EQ(0.0f, g.mf_turn);
    EXPECT_EQ(0.0f, g.mf_pace);
    EXPECT_EQ(0, g.mb_prepared[1]);
    EXPECT_EQ(0.0f, g.mf_saved[2]);
    EXPECT_EQ(0.0f, g.mf_target[0]);
    EXPECT_EQ(0, g.mb_namedEnds);
    EXPECT_STREQ("Testbury Oval", g.ms_name);
    EXPECT_STREQ("B End", g.ms_endName2);
}

// Ground a has out-of-range pitch values (turn 0, bounce 11) and a second size below the first.
// Ground b is valid. Their values after the read show the corrections.
TEST_F(PlacesTest, BinaryGroundsAreFixedUpWhenRead)
{
    CGround a = makeGround(1, "Pavilion End", "End 2");
    a.mf_turn = 0.0f;
    a.mf_bounce = 11.0f;
    a.mi_size1 = 8000;
    a.mi_size2 = 5000;
    CGround b = makeGround(2, "Pavilion End", "Lake End");
    b.mf_turn = 10.0f;
    b.mf_bounce = 3.25f;
    writeBase("db311202.dbj", groundsFile({a, b}));

    ASSERT_TRUE(Read_GroundsBinary());
    EXPECT_TRUE(logContains("SUCCESS reading grounds binary from BASE..."));
    ASSERT_EQ(2u, db_grounds.size());
    const CGround& ra = db_grounds[0];
    // Binary reading turns a turn of 0 and a bounce of 11 into 6. The text reader clamps instead,
    // as TextGroundsStopAtAnIdOfZero shows.
    EXPECT_EQ(6.0f, ra.mf_turn);
    EXPECT_EQ(6.0f, ra.mf_bounce);
    EXPECT_EQ(8000, ra.mi_size1);
    // A second size below the first is raised to it (5000 to 8000), while b's 100/200 stay as
    // written.
    EXPECT_EQ(8000, ra.mi_size2);
    // mb_namedEnds is worked out at read time from the end names. "End 2" in the second slot is a
    // placeholder, so a gets 0.
    EXPECT_EQ(0, ra.mb_namedEnds);
    const CGround& rb = db_grounds[1];
    EXPECT_EQ(10.0f, rb.mf_turn);
    EXPECT_EQ(3.25f, rb.mf_bounce);
    EXPECT_EQ(1, rb.mb_namedEnds);
    EXPECT_EQ(200, rb.mi_size2);
    EXPECT_EQ(12, rb.mi_viewValues[2]);
    EXPECT_EQ(22, rb.mi_valueF);
    EXPECT_STREQ("Testbury", rb.ms_displayName);
    // The pitch's day-to-day values start from the values read.
    EXPECT_EQ(10.0f, rb.mf_saved[0]);
    EXPECT_EQ(3.25f, rb.mf_saved[1]);
    EXPECT_EQ(10.0f, rb.mf_target[0]);
    EXPECT_EQ(3.25f, rb.mf_target[1]);
    EXPECT_EQ(0.0f, rb.mf_pace);
}

TEST_F(PlacesTest, BinaryGroundNamesAreTerminated)
{
    // A name that fills its 55-byte field has no terminator in the file.
    CGround g = makeGround(4, "A End", "B End");
    // copyFieldText lets the member hold 59 characters, four more than the file field, so the
    // writer must cut the name.
    std::string longName(59, 'N');
    copyFieldText(g.ms_name, longName.c_str());
    ASSERT_EQ(59u, strlen(g.ms_name));
    writeBase("db311202.dbj", groundsFile({g}));
    ASSERT_TRUE(Read_GroundsBinary());
    ASSERT_EQ(1u, db_grounds.size());
    // The reader adds the terminator itself, so the member ends after the 55 bytes taken from the
    // file.
    EXPECT_EQ(std::string(55, 'N'), db_grounds[0].ms_name);
}

TEST_F(PlacesTest, MissingGroundFilesReportTheFolder)
{
    // A stale ground shows that the table is emptied even when the file is missing.
    db_grounds.push_back(makeGround(3, "A", "B"));
    EXPECT_FALSE(Read_GroundsBinary());
    EXPECT_TRUE(logContains("Error reading grounds binary from BASE... returning false"));
    EXPECT_TRUE(db_grounds.empty()); // emptied before the open
    // With the mirror switched on, each reader still fails: neither folder holds a file, and the
    // log notes that BASE is used for tables with no mirror copy.
    g_useMirror = 1;
    EXPECT_FALSE(Read_Grounds());
    EXPECT_TRUE(logContains("Information: tables without a copy in MIRROR are read from BASE"));
    EXPECT_FALSE(Read_WeatherRegions());
    EXPECT_TRUE(logContains("Information: tables without a copy in MIRROR are read from BASE"));
    EXPECT_FALSE(Read_FieldingPositions());
    EXPECT_TRUE(logContains("Information: tables without a copy in MIRROR are read from BASE"));
    EXPECT_FALSE(Read_FieldSetups());
    EXPECT_TRUE(logContains("Information: tables without a copy in MIRROR are read from BASE"));
}

TEST_F(PlacesTest, TextGroundsStopAtAnIdOfZero)
{
    // Columns in order: id, mi_valueC, name, display name, an unchecked text, weather region, two
    // sizes, two end names, town, country text, mi_valueD, turn, bounce, five zeros, importance
    // and country. The row with id 0 ends the read, so the id-7 row after it is never loaded.
    std::string csv =
        "5,3,Long Field,Long Field Display,x,2,8000,5000,Pavilion End,River End,Townby,Landia,-1,12.5,-1.0,0,0,0,0,0,"
        "80,7\n"
        "6,0,Short Field,Short,x,1,100,200,end 1,River End,Towny,Landia,-1,5.0,6.0,0,0,0,0,0,60,7\n"
        "0,0,Ignored,Ignored,x,1,1,1,a,b,c,d,0,1,1,0,0,0,0,0,1,1\n"
        "7,0,After,After,x,1,1,1,a,b,c,d,0,1,1,0,0,0,0,0,1,1\n";
    writeBaseText("grounds.csv", csv);
    ASSERT_TRUE(Read_Grounds());
    EXPECT_TRUE(logContains("SUCCESS reading grounds.csv from BASE..."));
    ASSERT_EQ(2u, db_grounds.size());
    const CGround& a = db_grounds[0];
    EXPECT_EQ(5, a.mi_id);
    EXPECT_EQ(3, a.mi_valueC);
    EXPECT_STREQ("Long Field", a.ms_name);
    EXPECT_STREQ("Long Field Display", a.ms_displayName);
    EXPECT_EQ(2, a.mi_weatherRegion);
    EXPECT_EQ(8000, a.mi_size2);
    EXPECT_STREQ("Townby", a.ms_town);
    EXPECT_STREQ("Landia", a.ms_countryText);
    // Pitch values outside 0..10 are clamped, each with a line naming the file.
    EXPECT_EQ(10.0f, a.mf_turn);
    EXPECT_EQ(0.0f, a.mf_bounce);
    EXPECT_TRUE(logContains("Clamped turn of record 0 in "));
    EXPECT_TRUE(logContains("grounds.csv: 12.5 to 10"));
    EXPECT_EQ(80, a.mi_importance);
    EXPECT_EQ(7, a.mi_country);
    EXPECT_EQ(1, a.mb_namedEnds);
    // "end 1" is the first end's placeholder, so the second ground gets no named ends. Its sizes
    // 100/200 stay unchanged.
    EXPECT_EQ(0, db_grounds[1].mb_namedEnds);
    EXPECT_EQ(200, db_grounds[1].mi_size2);
}

TEST_F(PlacesTest, LongTextFieldsAreCutToTheirMembers)
{
    std::string longEnd(40, 'E');
    // Name, first end and town are longer than their members (70, 40 and 30 characters). The later
    // columns must still land in the right fields, as the final country of 2 shows.
    std::string csv = "5,0," + std::string(70, 'N') + ",Short,x,1,1,1," + longEnd + ",River End," +
                      std::string(30, 'T') + ",Landia,0,5,5,0,0,0,0,0,1,2\n";
    writeBaseText("grounds.csv", csv);
    ASSERT_TRUE(Read_Grounds());
    ASSERT_EQ(1u, db_grounds.size());
    // Each text is cut to its member's capacity: 59 for the name, 24 for an end name and 21 for
    // the town.
    EXPECT_EQ(std::string(59, 'N'), db_grounds[0].ms_name);
    EXPECT_EQ(std::string(24, 'E'), db_grounds[0].ms_endName1);
    EXPECT_EQ(std::string(21, 'T'), db_grounds[0].ms_town);
    EXPECT_STREQ("River End", db_grounds[0].ms_endName2);
    EXPECT_EQ(2, db_grounds[0].mi_country);
}

TEST_F(PlacesTest, DefaultsNameEachOther)
{
    // The region is added first so that the default ground can refer to its id, 1.
    addDefaultWeatherRegion();
    addDefaultGround();
    ASSERT_EQ(1u, db_weatherRegions.size());
    const CWeatherRegion& r = db_weatherRegions[0];
    EXPECT_EQ(1, r.mi_id);
    EXPECT_STREQ("-", r.ms_name);
    EXPECT_EQ(20.0f, r.mf_variation);
    const int32_t thresholds[5] = {28, 35, 50, 64, 80};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(thresholds[i], r.mi_thresholds[i]);
    // The default region always has twelve monthly entries. The last one, for example, has kind 3
    // and value 65.
    ASSERT_EQ(12u, r.mvo_monthly.size());
    EXPECT_EQ(3, r.mvo_monthly[11].mi_kind);
    EXPECT_EQ(65.0f, r.mvo_monthly[11].mf_value);
    EXPECT_TRUE(r.mvf_daily.empty());

    ASSERT_EQ(1u, db_grounds.size());
    const CGround& g = db_grounds[0];
    EXPECT_EQ(1, g.mi_id);
    EXPECT_EQ(r.mi_id, g.mi_weatherRegion);
    EXPECT_EQ(1, g.mi_country);
    EXPECT_STREQ("-", g.ms_name);
    EXPECT_STREQ("-", g.ms_endName2);
    EXPECT_EQ(5000, g.mi_size1);
    EXPECT_EQ(1000, g.mi_size2);
    EXPECT_EQ(0, g.mb_namedEnds);
    EXPECT_EQ(10, g.mi_importance);
    EXPECT_EQ(-1, g.mi_valueD);
    EXPECT_EQ(7.0f, g.mf_turn);
    EXPECT_EQ(7.0f, g.mf_bounce);
    // A second default ground gets id 2, so ids are not fixed at 1.
    addDefaultGround();
    EXPECT_EQ(2, db_grounds[1].mi_id);
}

TEST_F(PlacesTest, WeatherRegionsReadTwelveMonths)
{
    CWeatherRegion region;
    region.mi_id = 4;
    // 51 characters fit in the member but not in the 49-byte file field, so the read gives back
    // 49.
    copyFieldText(region.ms_name, std::string(51, 'R').c_str());
    region.mf_variation = 12.5f;
    for (int i = 0; i < 5; ++i)
        region.mi_thresholds[i] = 10 * (i + 1);
    for (int m = 0; m < 12; ++m)
        region.mvo_monthly.push_back(CMonthlyClimate{m % 4, 5.0f * static_cast<float>(m)});
    // Monthly values run 0..100: the top stays, values outside are clamped.
    region.mvo_monthly[9].mf_value = 100.0f;
    region.mvo_monthly[10].mf_value = 110.0f;
    region.mvo_monthly[11].mf_value = -4.0f;
    ByteWriter out;
    out.i32(1);
    writeWeatherRegionRecord(out, region);
    writeBase("db020803.dbj", out.bytes());
    // A pre-existing region is still gone after the read, which shows that this table is replaced
    // rather than appended to.
    db_weatherRegions.push_back(CWeatherRegion());

    ASSERT_TRUE(Read_WeatherRegions());
    EXPECT_TRUE(logContains("SUCCESS reading weather regions binary from BASE..."));
    ASSERT_EQ(1u, db_weatherRegions.size());
    const CWeatherRegion& r = db_weatherRegions[0];
    EXPECT_EQ(4, r.mi_id);
    EXPECT_EQ(std::string(49, 'R'), r.ms_name); // the 49-byte field, terminated in the member
    EXPECT_EQ(12.5f, r.mf_variation);
    EXPECT_EQ(50, r.mi_thresholds[4]);
    ASSERT_EQ(12u, r.mvo_monthly.size());
    EXPECT_EQ(3, r.mvo_monthly[7].mi_kind);
    EXPECT_EQ(40.0f, r.mvo_monthly[8].mf_value);
    EXPECT_EQ(100.0f, r.mvo_monthly[9].mf_value);
    EXPECT_EQ(100.0f, r.mvo_monthly[10].mf_value);
    EXPECT_EQ(0.0f, r.mvo_monthly[11].mf_value);
    EXPECT_TRUE(r.mvf_daily.empty());
}

TEST_F(PlacesTest, FieldingPositionsAreAppendedAndMarkedLoaded)
{
    ByteWriter out;
    out.i32(2);
    // The first name is written as "Bad/Pad". The reader stores it as "Bat/Pad", as checked below.
    writeFieldingPositionRecord(out, makePosition("Bad/Pad", 3, 1));
    writeFieldingPositionRecord(out, makePosition(std::string(39, 'P').c_str(), -2, 0));
    writeBase("db080106.dbj", out.bytes());
    // A position already in the table shows that this read appends rather than replaces.
    db_fieldingPositions.push_back(makePosition("Earlier", 0, 0));

    ASSERT_TRUE(Read_FieldingPositions());
    EXPECT_TRUE(logContains("SUCCESS reading fielding positions from BASE..."));
    ASSERT_EQ(3u, db_fieldingPositions.size());
    EXPECT_STREQ("Earlier", db_fieldingPositions[0].ms_name);
    EXPECT_STREQ("Bat/Pad", db_fieldingPositions[1].ms_name);
    // Every position read from the file gets mb_loaded set to 1.
    EXPECT_EQ(1, db_fieldingPositions[1].mb_loaded);
    EXPECT_EQ(1, db_fieldingPositions[1].mb_restricted);
    EXPECT_EQ(300, db_fieldingPositions[1].mi_x);
    EXPECT_EQ(std::string(39, 'P'), db_fieldingPositions[2].ms_name);
    EXPECT_EQ(-2, db_fieldingPositions[2].mi_value);
}

TEST_F(PlacesTest, FieldSetupsAreFiledByGroupAndRenumbered)
{
    // Five positions make 0..4 the valid indices and give values 0, 10, 20, 30 and 40.
    for (int i = 0; i < 5; ++i)
        db_fieldingPositions.push_back(makePosition("P", i * 10, 0));
    CFieldSetup described = makeSetup(2, "Second", {1, 1, 1, 1, 1, 1, 1, 1, 1});
    std::string longDescription(300, 'd');
    // memcpy fills the whole member with no terminator, so the reader has to cut it and add one.
    memcpy(described.ms_description, longDescription.data(), sizeof(described.ms_description));
    // Formats 0, 1 and 2 go to the multi-day, one-day and T20 tables. Format 3 is filed in none of
    // them. The setups naming index 5 and index -1 are dropped with a log line.
    writeBase("db250601.dbj", setupsFile({
                                  makeSetup(2, "First", {0, 1, 2, 3, 4, 4, 0, 0, 0}),
                                  makeSetup(3, "Odd group", {0, 0, 0, 0, 0, 0, 0, 0, 0}),
                                  makeSetup(0, "Multi", {4, 4, 4, 4, 4, 4, 4, 4, 4}),
                                  makeSetup(2, "Bad position", {0, 1, 2, 3, 5, 0, 0, 0, 0}),
                                  described,
                                  makeSetup(1, "One day", {2, 2, 2, 2, 2, 2, 2, 2, -1}),
                              }));
    // A stale one-day setup must not survive: the tables are cleared before filing.
    db_fieldSetupsOneDay.push_back(makeSetup(1, "Stale", {0, 0, 0, 0, 0, 0, 0, 0, 0}));

    ASSERT_TRUE(Read_FieldSetups());
    EXPECT_TRUE(logContains("SUCCESS reading field setups binary from BASE..."));
    ASSERT_EQ(2u, db_fieldSetupsT20.size());
    ASSERT_EQ(1u, db_fieldSetupsMultiDay.size());
    EXPECT_TRUE(db_fieldSetupsOneDay.empty()); // its only setup names position -1
    EXPECT_STREQ("First", db_fieldSetupsT20[0].ms_name);
    EXPECT_STREQ("Second", db_fieldSetupsT20[1].ms_name);
    // Ids are renumbered from 0 within each table, in file order. "First" is 0 and "Second" is 1,
    // while the multi-day setup is also 0.
    EXPECT_EQ(0, db_fieldSetupsT20[0].mi_id);
    EXPECT_EQ(1, db_fieldSetupsT20[1].mi_id);
    EXPECT_EQ(0, db_fieldSetupsMultiDay[0].mi_id);
    // Values 0..40 by position; a position used twice counts twice.
    EXPECT_EQ(0 + 10 + 20 + 30 + 40 + 40, db_fieldSetupsT20[0].mi_valueSum);
    EXPECT_EQ(9 * 40, db_fieldSetupsMultiDay[0].mi_valueSum);
    EXPECT_EQ(0, db_fieldSetupsT20[0].mb_userSetup);
    // The description fills its field: cut to the member and terminated.
    EXPECT_EQ(std::string(253, 'd'), db_fieldSetupsT20[1].ms_description);
    EXPECT_TRUE(logContains("names fielding position 5 outside the 5 positions; dropped"));
    EXPECT_TRUE(logContains("names fielding position -1 outside the 5 positions; dropped"));
}

// ---------------------------------------------------------------------------
// The default database's tables

class DefaultPlacesTest : public PlacesTest {
protected:
    // g_basePath is replaced after the base SetUp, so BASE reads come from the shipped tables
    // while MIRROR stays the test's own folder.
    void SetUp() override
    {
        PlacesTest::SetUp();
        // Tests run in the game folder, which holds the default database.
        copyFieldText(g_basePath, "db/wtt");
    }
};

TEST_F(DefaultPlacesTest, GroundsLoadAndTheirBinaryCopyReadsBackEqual)
{
    ASSERT_TRUE(Read_Grounds());
    EXPECT_TRUE(logContains("SUCCESS reading grounds.csv from BASE..."));
    std::vector<CGround> fromText = db_grounds;
    ASSERT_GE(fromText.size(), 34u);

    // The write goes to MIRROR. Turning the mirror on makes the next read take that copy, as the
    // log line confirms.
    ASSERT_TRUE(Write_GroundsBinary());
    g_useMirror = 1;
    ASSERT_TRUE(Read_GroundsBinary());
    EXPECT_TRUE(logContains("SUCCESS reading grounds binary from MIRROR..."));
    ASSERT_EQ(fromText.size(), db_grounds.size());
    for (size_t i = 0; i < fromText.size(); ++i) {
        ByteWriter a, b;
        writeGroundRecord(a, fromText[i]);
        writeGroundRecord(b, db_grounds[i]);
        // The record images are compared byte for byte. The values worked out on reading are also
        // compared one by one, so both read paths must derive them the same way.
        EXPECT_EQ(a.bytes(), b.bytes()) << "ground " << fromText[i].mi_id;
        EXPECT_EQ(fromText[i].mb_namedEnds, db_grounds[i].mb_namedEnds);
        EXPECT_EQ(fromText[i].mf_saved[0], db_grounds[i].mf_saved[0]);
        EXPECT_EQ(fromText[i].mf_target[1], db_grounds[i].mf_target[1]);
    }
}

TEST_F(DefaultPlacesTest, EveryCountryHasGroundsWithDifferingPitches)
{
    ASSERT_TRUE(Read_Grounds());
    ASSERT_TRUE(Read_WeatherRegions());
    float minTurn = 10, maxTurn = 0, minBounce = 10, maxBounce = 0;
    // Every country of the default world, the ten full sides with more grounds.
    for (int country = 1; country <= 37; ++country) {
        int count = 0;
        for (const CGround& g : db_grounds) {
            if (g.mi_country == country)
                ++count;
        }
        EXPECT_GE(count, country <= 10 ? 4 : 2) << "country " << country;
    }
    bool has183 = false, has187 = false;
    for (const CGround& g : db_grounds) {
        has183 = has183 || g.mi_id == 183;
        has187 = has187 || g.mi_id == 187;
        // Every shipped pitch must lie in (0, 10], and every ground must have named ends and a
        // weather region that exists.
        EXPECT_GT(g.mf_turn, 0.0f);
        EXPECT_LE(g.mf_turn, 10.0f);
        EXPECT_GT(g.mf_bounce, 0.0f);
        EXPECT_LE(g.mf_bounce, 10.0f);
        minTurn = std::min(minTurn, g.mf_turn);
        maxTurn = std::max(maxTurn, g.mf_turn);
        minBounce = std::min(minBounce, g.mf_bounce);
        maxBounce = std::max(maxBounce, g.mf_bounce);
        EXPECT_EQ(1, g.mb_namedEnds) << g.ms_name;
        bool regionFound = false;
        for (const CWeatherRegion& r : db_weatherRegions)
            regionFound = regionFound || r.mi_id == g.mi_weatherRegion;
        EXPECT_TRUE(regionFound) << g.ms_name;
    }
    EXPECT_TRUE(has183);
    EXPECT_TRUE(has187);
    // Varied by ground, within the range real pitches show.
    EXPECT_GE(minTurn, 3.8f);
    EXPECT_LE(maxTurn, 7.8f);
    EXPECT_GT(maxTurn - minTurn, 2.0f);
    EXPECT_GE(minBounce, 3.8f);
    EXPECT_LE(maxBounce, 7.8f);
    EXPECT_GT(maxBounce - minBounce, 2.0f);
}

TEST_F(DefaultPlacesTest, WeatherRegionsRunFromHotToCool)
{
    ASSERT_TRUE(Read_WeatherRegions());
    ASSERT_GE(db_weatherRegions.size(), 4u);
    float hottest = 0, coolest = 100;
    for (const CWeatherRegion& r : db_weatherRegions) {
        ASSERT_EQ(12u, r.mvo_monthly.size());
        // Each region's five thresholds must rise strictly.
        for (int i = 1; i < 5; ++i)
            EXPECT_LT(r.mi_thresholds[i - 1], r.mi_thresholds[i]) << r.ms_name;
        float sum = 0;
        for (const CMonthlyClimate& m : r.mvo_monthly) {
            EXPECT_GE(m.mf_value, 0.0f);
            EXPECT_LE(m.mf_value, 100.0f);
            sum += m.mf_value;
            // The month's kind is the rain level the match flow reads: from
            // 1 in a dry month to 4 in the wet season, hot or cool.
            EXPECT_GE(m.mi_kind, 1) << r.ms_name;
            EXPECT_LE(m.mi_kind, 4) << r.ms_name;
        }
        // Each region's yearly mean of the monthly values is tracked. The warmest mean must exceed
        // 70 and the coolest must be below 45.
        hottest = std::max(hottest, sum / 12);
        coolest = std::min(coolest, sum / 12);
        EXPECT_GT(r.mf_variation, 0.0f);
    }
    EXPECT_GT(hottest, 70.0f);
    EXPECT_LT(coolest, 45.0f);
}

TEST_F(DefaultPlacesTest, FieldSetupsCoverEveryFormatGroup)
{
    // Positions are read first because each setup's slots index into db_fieldingPositions.
    ASSERT_TRUE(Read_FieldingPositions());
    ASSERT_TRUE(Read_FieldSetups());
    EXPECT_FALSE(logContains("dropped"));
    const std::vector<CFieldSetup>* tables[3] = {&db_fieldSetupsMultiDay, &db_fieldSetupsOneDay, &db_fieldSetupsT20};
    for (const std::vector<CFieldSetup>* table : tables) {
        ASSERT_GE(table->size(), 8u);
        int keeperUp = 0, restrictedOk = 0, defensive = 0;
        for (const CFieldSetup& s : *table) {
            keeperUp += s.mb_keeperUp;
            int inside = 0;
            for (int32_t p : s.mi_positions)
                inside += db_fieldingPositions[static_cast<size_t>(p)].mb_restricted;
            // Passes when at least five of the nine slots are restricted; with inside = 5, 5 + 2 =
            // 7.
            if (inside + 2 >= 7)
                ++restrictedOk;
            if (inside <= 4)
                ++defensive;
            EXPECT_NE(0, s.ms_name[0]);
            EXPECT_NE(kTemporaryFieldSetupMark, s.mi_valueSum);
        }
        // In every table, some setups have the keeper up and some do not.
        EXPECT_GT(keeperUp, 0);
        EXPECT_LT(keeperUp, static_cast<int>(table->size()));
        EXPECT_GT(restrictedOk, 0);
        EXPECT_GT(defensive, 0);
    }
}

} // namespace
