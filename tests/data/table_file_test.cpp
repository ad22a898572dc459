/*
 * Tests the table file layer, which loads game tables from a base folder and an edits folder
 * called MIRROR, either as binary files (an int32 record count, then the records) or as
 * comma-separated text read field by field through one shared text stream. Each fixture test
 * captures the log from SetUp onward and compares the lines it gets, so the wording of log lines
 * is part of what is checked. The global g_useMirror picks the folder that tablePath resolves into
 * and the folder word the log lines carry. Tests set it before a read, and readMirrorThenBase sets
 * it itself. Binary and text writes land in the MIRROR folder, and TearDown closes the text stream
 * so no test inherits another's open file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "data/byte_io.h"
#include "data/table_file.h"
#include "data/table_folders.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace {

// One record of every binary field kind.
struct Sample {
    int32_t id = 0;
    char name[21] = {}; // a 20-byte field, one more for the terminator
    float weight = 0.0f;
    uint8_t flag = 0;
};
// Bytes one Sample takes in a file: 4 + 20 + 4 + 1 = 29. This is not sizeof(Sample), because the
// name member is 21 bytes and the struct may be padded.
constexpr size_t kSampleBytes = 4 + 20 + 4 + 1;

// Writes the fields in file order and width. readSample must read them in the same order, since
// the two are used as a pair by the table writer and reader.
void writeSample(ByteWriter& out, const Sample& s)
{
    out.i32(s.id);
    // Exactly 20 bytes go out from the 21-byte member, so a name that fills the field is stored
    // without its terminator.
    writeCharField(out, s.name, 20);
    out.f32(s.weight);
    out.u8(s.flag);
}

void readSample(ByteReader& in, Sample& s)
{
    s.id = in.i32();
    // Reads the 20-byte field into the 21-byte member and terminates it, so a 20-character name
    // comes back whole.
    readCharField(in, s.name, 20);
    s.weight = in.f32();
    s.flag = in.u8();
}

// Builds a binary table image by hand. The count is written as given and need not match
// records.size(), which lets the damage cases claim more or fewer records than follow.
std::vector<uint8_t> sampleFile(int32_t count, const std::vector<Sample>& records)
{
    ByteWriter out;
    out.i32(count);
    for (const Sample& s : records)
        writeSample(out, s);
    return out.bytes();
}

Sample makeSample(int32_t id, const char* name, float weight, uint8_t flag)
{
    Sample s;
    s.id = id;
    copyFieldText(s.name, name);
    s.weight = weight;
    s.flag = flag;
    return s;
}

class TableFileTest : public TableFoldersTest {
protected:
    void SetUp() override
    {
        TableFoldersTest::SetUp();
        startLogCapture();
    }
    void TearDown() override
    {
        stopLogCapture();
        // Closes any text table a test left open, so that stream state cannot leak into the next
        // test.
        closeTextTable();
        TableFoldersTest::TearDown();
    }

    // Both helpers resolve a path into one folder directly, whatever g_useMirror holds, so a test
    // can place a file exactly where it wants it.
    std::string basePath(const char* name) const { return std::string(g_basePath) + "/" + name; }
    std::string mirrorPath(const char* name) const { return std::string(g_mirrorPath) + "/" + name; }

    static void writeText(const std::string& path, const std::string& text)
    {
        std::vector<uint8_t> bytes(text.begin(), text.end());
        // An ASSERT inside a void helper returns only from the helper, so the calling test goes on
        // after a failed write.
        ASSERT_TRUE(writeWholeFile(path, bytes));
    }

    // Reads a sample table from the folder g_useMirror chooses.
    static bool readSamples(std::vector<Sample>& table)
    {
        // tablePath is resolved at the call, so g_useMirror must be set first. Each whole record
        // is handed to the lambda, which appends it to table.
        return readBinaryTable(tablePath("samples.dbj"), "samples binary", kSampleBytes,
                               [&](ByteReader& in, int32_t) {
                                   Sample s;
                                   readSample(in, s);
                                   table.push_back(s);
                               });
    }
};

TEST_F(TableFileTest, PathsAndLogLinesFollowTheFolderByte)
{
    g_useMirror = 1;
    EXPECT_STREQ("MIRROR", tableFolderWord());
    EXPECT_EQ(std::string(g_mirrorPath) + "/grounds.csv", tablePath("grounds.csv"));
    // A success line while MIRROR is chosen names MIRROR.
    logTableSuccess("grounds binary");
    // An error while MIRROR is chosen is not logged as an error. It becomes the information line
    // saying that BASE is used instead, as the expected log shows.
    logTableError("staff.csv");
    g_useMirror = 0;
    EXPECT_STREQ("BASE", tableFolderWord());
    EXPECT_EQ(std::string(g_basePath) + "/grounds.csv", tablePath("grounds.csv"));
    // mirrorTablePath ignores g_useMirror, which is 0 here.
    EXPECT_EQ(std::string(g_mirrorPath) + "/db311202.dbj", mirrorTablePath("db311202.dbj"));
    logTableSuccess("fielding positions");
    logTableError("weather regions binary");
    EXPECT_EQ(std::string("SUCCESS reading grounds binary from MIRROR...\n"
                          "Information: tables without a copy in MIRROR are read from BASE\n"
                          "SUCCESS reading fielding positions from BASE...\n"
                          "Error reading weather regions binary from BASE... returning false\n"),
              capturedLog());
}

TEST_F(TableFileTest, BinaryRoundTripOfEveryFieldKind)
{
    // The records cover a negative id, an empty name, the int32 maximum, a 19-character name and a
    // name that fills its 20-byte field.
    std::vector<Sample> table = {
        makeSample(7, "Northgate", 1.5f, 1),
        makeSample(-3, "", -0.25f, 0),
        makeSample(2147483647, "ABCDEFGHIJKLMNOPQRS", 3.0e7f, 1), // 19 characters
        makeSample(0, "ABCDEFGHIJKLMNOPQRST", 0.0f, 0),          // fills the field
    };
    ASSERT_TRUE(writeBinaryTable("samples.dbj", table, writeSample));
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(readWholeFile(mirrorPath("samples.dbj"), bytes));
    // 4 + 4 * 29 = 120 bytes: the count and four fixed-size records.
    ASSERT_EQ(4 + 4 * kSampleBytes, bytes.size());
    // A 19-character text in a 20-byte field ends with one zero byte; a
    // 20-character text fills the field and has none.
    size_t third = 4 + 2 * kSampleBytes + 4;
    // third is 4 + 2 * 29 + 4 = 66: past the count, two records and the third record's id, which
    // puts it at the start of the third name.
    EXPECT_EQ(0, memcmp(&bytes[third], "ABCDEFGHIJKLMNOPQRS", 19));
    EXPECT_EQ(0, bytes[third + 19]);
    size_t fourth = 4 + 3 * kSampleBytes + 4;
    EXPECT_EQ(0, memcmp(&bytes[fourth], "ABCDEFGHIJKLMNOPQRST", 20));
    EXPECT_EQ(0, bytes[fourth + 20]); // the float that follows

    // writeBinaryTable wrote into the MIRROR folder, so reading the file back needs g_useMirror
    // set to 1.
    g_useMirror = 1;
    std::vector<Sample> back;
    ASSERT_TRUE(readSamples(back));
    ASSERT_EQ(4u, back.size());
    for (size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(table[i].id, back[i].id);
        EXPECT_STREQ(table[i].name, back[i].name);
        // Exact float equality holds because the four bytes of each float are copied through
        // unchanged.
        EXPECT_EQ(table[i].weight, back[i].weight);
        EXPECT_EQ(table[i].flag, back[i].flag);
    }
    EXPECT_TRUE(logContains("SUCCESS reading samples binary from MIRROR..."));
}

TEST_F(TableFileTest, WriterKeepsOnlyIncludedRecordsInTheCount)
{
    std::vector<Sample> table = {makeSample(1, "a", 0, 0), makeSample(2, "b", 0, 1), makeSample(3, "c", 0, 0)};
    // The predicate keeps only records with flag 0. The count written is that of the kept records,
    // 2 of 3, not the table size.
    ASSERT_TRUE(writeBinaryTable("samples.dbj", table, writeSample, [](const Sample& s) { return s.flag == 0; }));
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(readWholeFile(mirrorPath("samples.dbj"), bytes));
    ByteReader in(bytes);
    EXPECT_EQ(2, in.i32());
    // 4 + 2 * 29 = 62 bytes: the excluded record leaves no bytes behind.
    EXPECT_EQ(4 + 2 * kSampleBytes, bytes.size());
}

TEST_F(TableFileTest, CharacterFieldsOfOtherWidthsThanTheirMembers)
{
    // A 20-character member written into a 19-byte field keeps its 19
    // characters with no terminator in the file.
    char member[20];
    // A 20-byte member holds the 19 characters and the terminator.
    copyFieldText(member, "ABCDEFGHIJKLMNOPQRS");
    ByteWriter out;
    // The field is one byte narrower than the member, so the terminator is not written.
    writeCharField(out, member, 19);
    ASSERT_EQ(19u, out.size());
    EXPECT_EQ('S', out.bytes()[18]);
    // A member wider than the field is cut to the field.
    char wide[60];
    copyFieldText(wide, "A ground name longer than the field");
    // The output already holds 19 bytes, so the 8-byte field brings it to 27.
    writeCharField(out, wide, 8);
    ASSERT_EQ(27u, out.size());
    EXPECT_EQ(0, memcmp(out.bytes().data() + 19, "A ground", 8));

    // Back into a member of the field's width plus one: whole.
    ByteReader in(out.bytes());
    char back[20];
    // A 20-byte member takes the 19-byte field and adds the terminator.
    readCharField(in, back, 19);
    EXPECT_STREQ("ABCDEFGHIJKLMNOPQRS", back);
    // Into a member of the field's own width: cut and terminated.
    char narrow[8];
    // An 8-byte member keeps 7 characters, "A groun", yet all 8 field bytes are consumed, as
    // remaining() == 0 shows.
    readCharField(in, narrow, 8);
    EXPECT_STREQ("A groun", narrow);
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(0u, in.remaining());
}

TEST_F(TableFileTest, CountOfZeroGivesAnEmptyTable)
{
    // A count of 0 with no records is a valid, empty table and is logged as a success.
    ASSERT_TRUE(writeWholeFile(basePath("samples.dbj"), sampleFile(0, {})));
    std::vector<Sample> table;
    EXPECT_TRUE(readSamples(table));
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(std::string("SUCCESS reading samples binary from BASE...\n"), capturedLog());
}

TEST_F(TableFileTest, MissingBinaryFileLogsErrorAndReturnsFalse)
{
    std::vector<Sample> table;
    g_useMirror = 1;
    EXPECT_FALSE(readSamples(table));
    // With only MIRROR chosen, a missing file fails without falling back to BASE and logs just the
    // information line.
    EXPECT_EQ(std::string("Information: tables without a copy in MIRROR are read from BASE\n"), capturedLog());
}

TEST_F(TableFileTest, SuccessAndErrorWordsMayDiffer)
{
    // The first word is used in the success line and the second in the error line.
    TableWords words("competitions", "competitions binary");
    std::vector<uint8_t> bytes;
    // The first open fails on the missing file and logs the error word. The second open finds a
    // file and logs the success word.
    EXPECT_FALSE(openBinaryTable(basePath("db090358.dbj"), words, bytes));
    ASSERT_TRUE(writeWholeFile(basePath("db090358.dbj"), sampleFile(0, {})));
    EXPECT_TRUE(openBinaryTable(basePath("db090358.dbj"), words, bytes));
    EXPECT_EQ(std::string("Error reading competitions binary from BASE... returning false\n"
                          "SUCCESS reading competitions from BASE...\n"),
              capturedLog());
}

TEST_F(TableFileTest, ShortOrDamagedBinaryFilesKeepOnlyWholeRecords)
{
    std::vector<Sample> three = {makeSample(1, "one", 1, 1), makeSample(2, "two", 2, 0), makeSample(3, "three", 3, 1)};
    std::vector<uint8_t> full = sampleFile(3, three);

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        size_t kept;
        const char* logLine;
        int32_t whole;  // tableWholeRecords: -1 while the count is borne out
    };
    std::vector<uint8_t> cut = full;
    // 4 + 2 * 29 + 10 = 72 bytes: two whole records and the first 10 bytes of the third.
    cut.resize(4 + 2 * kSampleBytes + 10); // the third record cut short
    // The count claims 10^9 records but only 3 follow. All 3 are kept, and tableWholeRecords
    // reports 3.
    std::vector<uint8_t> huge = sampleFile(1000000000, three);
    // A negative count is refused outright: no record is read, although three follow.
    std::vector<uint8_t> negative = sampleFile(-1, three);
    // Two bytes cannot hold the 4-byte count.
    std::vector<uint8_t> noCount = {1, 0};
    const Case cases[] = {
        {"whole file", full, 3, nullptr, -1},
        {"last record cut", cut, 2, "Refused record count 3 of ", 2},
        {"count beyond the file", huge, 3, "Refused record count 1000000000 of ", 3},
        {"negative count", negative, 0, "Refused record count -1 of ", -1},
        {"no count", noCount, 0, "No record count in ", -1},
        {"empty file", {}, 0, "No record count in ", -1},
    };
    for (const Case& c : cases) {
        // Capture restarts so that each case checks only its own log lines.
        stopLogCapture();
        startLogCapture();
        ASSERT_TRUE(writeWholeFile(basePath("samples.dbj"), c.bytes));
        std::vector<Sample> table;
        // Every case still returns true: a damaged file yields the whole records it holds,
        // possibly none.
        EXPECT_TRUE(readSamples(table)) << c.what;
        EXPECT_EQ(c.whole, tableWholeRecords()) << c.what;
        ASSERT_EQ(c.kept, table.size()) << c.what;
        for (size_t i = 0; i < table.size(); ++i) {
            EXPECT_EQ(three[i].id, table[i].id) << c.what;
            EXPECT_STREQ(three[i].name, table[i].name) << c.what;
        }
        if (c.logLine) {
            EXPECT_TRUE(logContains(c.logLine)) << c.what << ": " << capturedLog();
        } else {
            // A file whose count matches its bytes logs no refusal.
            EXPECT_FALSE(logContains("Refused")) << c.what;
        }
    }
}

// A record with a nested list: an id, then an int32 count and that many
// int32 items.
struct Listed {
    int32_t id = 0;
    std::vector<int32_t> items;
};

std::vector<uint8_t> listedFile(int32_t count, const std::vector<std::vector<int32_t>>& records)
{
    ByteWriter out;
    out.i32(count);
    // Record ids are numbered from 1 in file order.
    int32_t id = 1;
    for (const std::vector<int32_t>& items : records) {
        out.i32(id++);
        out.i32(static_cast<int32_t>(items.size()));
        for (int32_t v : items)
            out.i32(v);
    }
    return out.bytes();
}

bool readListed(const std::string& path, std::vector<Listed>& table)
{
    // working lives outside both lambdas so that the second one can store the record the first one
    // just finished.
    Listed working;
    return readVariableBinaryTable(
        path, "listed binary", 8,
        [&](ByteReader& in, int32_t) {
            // Reset so that items from the previous record do not carry over.
            working = Listed();
            working.id = in.i32();
            int32_t n;
            // A list count the remaining bytes cannot hold at 4 bytes per item is refused.
            // Returning false stops the table at this record.
            if (!readListCount(in, 4, n))
                return false;
            for (int32_t i = 0; i < n; ++i)
                working.items.push_back(in.i32());
            return true;
        },
        [&](int32_t) { table.push_back(working); });
}

TEST_F(TableFileTest, VariableRecordsStopAtTheFirstDamagedRecord)
{
    std::string path = basePath("listed.dbj");

    // Three records with two items, none and one item.
    ASSERT_TRUE(writeWholeFile(path, listedFile(3, {{5, 6}, {}, {7}})));
    std::vector<Listed> table;
    ASSERT_TRUE(readListed(path, table));
    ASSERT_EQ(3u, table.size());
    EXPECT_EQ((std::vector<int32_t>{5, 6}), table[0].items);
    EXPECT_TRUE(table[1].items.empty());
    EXPECT_EQ(3, table[2].id);

    // The second record's list claims more items than the file holds.
    ByteWriter damaged;
    // Count 3. Record 1 is id 1 with one item, 9. Record 2 is id 2 and claims 500000000 items, yet
    // only 12 bytes (8, 3, 0) follow.
    damaged.i32(3);
    damaged.i32(1);
    damaged.i32(1);
    damaged.i32(9);
    damaged.i32(2);
    damaged.i32(500000000);
    damaged.i32(8);
    damaged.i32(3);
    damaged.i32(0);
    ASSERT_TRUE(writeWholeFile(path, damaged.bytes()));
    table.clear();
    ASSERT_TRUE(readListed(path, table));
    ASSERT_EQ(1u, table.size());
    EXPECT_EQ((std::vector<int32_t>{9}), table[0].items);
    EXPECT_TRUE(logContains("Kept 1 whole records of the 3 counted in "));
    // What the file held before the damage, and what it lost.
    EXPECT_EQ(1, tableWholeRecords());
    EXPECT_EQ(2, recordsLostFromTable());
    EXPECT_EQ(0, recordsRefusedFromTable());

    // The last record ends in the middle of its list.
    std::vector<uint8_t> cut = listedFile(2, {{1}, {2, 3, 4}});
    // Dropping the last 4 bytes cuts item 4 from the second list, so only the first record is
    // kept.
    cut.resize(cut.size() - 4);
    ASSERT_TRUE(writeWholeFile(path, cut));
    table.clear();
    ASSERT_TRUE(readListed(path, table));
    EXPECT_EQ(1u, table.size());
}

TEST_F(TableFileTest, ReadListCountRefusesCountsTheBytesCannotHold)
{
    ByteWriter out;
    out.i32(2);
    out.i32(10);
    out.i32(11);
    // n is preset to -5 to show that every call overwrites it.
    int32_t n = -5;
    ByteReader fits(out.bytes());
    EXPECT_TRUE(readListCount(fits, 4, n));
    EXPECT_EQ(2, n);
    ByteReader tooWide(out.bytes());
    // After the count 2 is read, 8 bytes remain, and 2 * 8 = 16 > 8, so the count is refused and n
    // is set to 0.
    EXPECT_FALSE(readListCount(tooWide, 8, n));
    EXPECT_EQ(0, n);
    ByteWriter negative;
    negative.i32(-1);
    ByteReader neg(negative.bytes());
    EXPECT_FALSE(readListCount(neg, 4, n));
    ByteReader empty(nullptr, 0);
    // With no bytes there is no count to read, so this fails too.
    EXPECT_FALSE(readListCount(empty, 4, n));
}

TEST_F(TableFileTest, MirrorIsTriedBeforeBase)
{
    ASSERT_TRUE(writeWholeFile(basePath("samples.dbj"), sampleFile(1, {makeSample(10, "base", 0, 0)})));
    std::vector<Sample> table;
    // MIRROR has no copy, which gives the information line, so the read is retried in BASE and
    // succeeds there.
    EXPECT_TRUE(readMirrorThenBase([&] { return readSamples(table); }));
    ASSERT_EQ(1u, table.size());
    EXPECT_EQ(10, table[0].id);
    // g_useMirror is left on the folder the read succeeded in.
    EXPECT_EQ(0, g_useMirror);
    EXPECT_EQ(std::string("Information: tables without a copy in MIRROR are read from BASE\n"
                          "SUCCESS reading samples binary from BASE...\n"),
              capturedLog());

    // A copy in the edits folder wins and the installed one is not read.
    ASSERT_TRUE(writeWholeFile(mirrorPath("samples.dbj"), sampleFile(1, {makeSample(20, "mirror", 0, 0)})));
    table.clear();
    stopLogCapture();
    startLogCapture();
    // Once MIRROR holds a copy, it is read and BASE is never tried.
    EXPECT_TRUE(readMirrorThenBase([&] { return readSamples(table); }));
    ASSERT_EQ(1u, table.size());
    EXPECT_EQ(20, table[0].id);
    EXPECT_EQ(1, g_useMirror);
    EXPECT_EQ(std::string("SUCCESS reading samples binary from MIRROR...\n"), capturedLog());

    // Missing from both: false, and the error line of BASE (the notice of
    // this MIRROR folder was given above).
    stopLogCapture();
    startLogCapture();
    // Both folders miss. Only the BASE error line appears, because the MIRROR notice was already
    // given once.
    EXPECT_FALSE(readMirrorThenBase([&] { return readBinaryTable(tablePath("none.dbj"), "none", 4,
                                                                 [](ByteReader&, int32_t) {}); }));
    EXPECT_EQ(std::string("Error reading none from BASE... returning false\n"),
              capturedLog());
}

TEST_F(TableFileTest, TextFormInBaseIsPreferredAndItsBinaryCopyWritten)
{
    std::vector<std::string> calls;
    // Makes a reader that records its name with the current folder word and succeeds only if its
    // file exists in that folder.
    auto reader = [&](const char* name) {
        return [&calls, name] {
            calls.push_back(std::string(name) + "@" + tableFolderWord());
            const char* file = strcmp(name, "text") == 0     ? "staff.csv"
                               : strcmp(name, "binary") == 0 ? "db200791.dbj"
                                                             : "none.dbj";
            return fileExists(tablePath(file).c_str());
        };
    };
    // Makes a follow-up step that records its name and succeeds.
    auto after = [&](const char* name) {
        return [&calls, name] {
            calls.push_back(name);
            return true;
        };
    };

    // Only the binary form: read from BASE after MIRROR failed, then its follow-up.
    writeText(basePath("db200791.dbj"), "");
    // BASE has no staff.csv, so the binary form is read, MIRROR first and then BASE, and then the
    // text copy is written.
    EXPECT_TRUE(readTextOrBinaryTable("staff.csv", reader("text"), after("write binary"), reader("binary"),
                                      after("write text")));
    EXPECT_EQ((std::vector<std::string>{"binary@MIRROR", "binary@BASE", "write text"}), calls);

    // A text file only in the edits folder is not looked for there.
    calls.clear();
    // A text copy in MIRROR alone does not switch to the text form; only BASE is checked for it.
    writeText(mirrorPath("staff.csv"), "x\n");
    EXPECT_TRUE(readTextOrBinaryTable("staff.csv", reader("text"), after("write binary"), reader("binary"),
                                      after("write text")));
    EXPECT_EQ((std::vector<std::string>{"binary@MIRROR", "binary@BASE", "write text"}), calls);

    // Text in BASE: the text form is read (the MIRROR copy wins) and the
    // binary copy written.
    calls.clear();
    writeText(basePath("staff.csv"), "y\n");
    // With staff.csv in BASE, the text reader runs with MIRROR chosen first and finds the MIRROR
    // copy there, so one call suffices before the binary copy is written.
    EXPECT_TRUE(readTextOrBinaryTable("staff.csv", reader("text"), after("write binary"), reader("binary"),
                                      after("write text")));
    EXPECT_EQ((std::vector<std::string>{"text@MIRROR", "write binary"}), calls);

    // No follow-up when the table could not be read at all.
    calls.clear();
    // seasons.csv is not in BASE and the binary reader fails in both folders, so neither follow-up
    // runs.
    EXPECT_FALSE(readTextOrBinaryTable("seasons.csv", reader("text"), nullptr, reader("none"), after("never")));
    EXPECT_EQ((std::vector<std::string>{"none@MIRROR", "none@BASE"}), calls);
}

TEST_F(TableFileTest, TextTableInFolderTestsOneFolder)
{
    writeText(basePath("players.cd9"), "a\n");
    // Only the named folder is checked, and the shared text stream is not left open.
    EXPECT_TRUE(textTableInFolder(g_basePath, "players.cd9"));
    EXPECT_FALSE(textTableInFolder(g_mirrorPath, "players.cd9"));
    EXPECT_FALSE(g_dbStream.is_open());
}

TEST_F(TableFileTest, TextFieldsReadAsNumbersAndTexts)
{
    // Line one has an empty middle field. Line two has leading blanks, a non-number "x9", a
    // decimal and an exponent. Line three ends with a field that contains commas.
    writeText(basePath("t.csv"), "12,,7\n  42,x9,3.25,-1.5e2\nname,rest, with commas\n");
    ASSERT_TRUE(openTextTable(basePath("t.csv"), "t.csv"));
    EXPECT_EQ(std::string("SUCCESS reading t.csv from BASE...\n"), capturedLog());
    EXPECT_EQ(12, readIntField());
    // The empty field between the commas reads as 0.
    EXPECT_EQ(0, readIntField());
    EXPECT_EQ(7, readIntField('\n'));
    EXPECT_EQ(42, readIntField());
    // "x9" does not start with a number, so it reads as 0.
    EXPECT_EQ(0, readIntField());
    EXPECT_DOUBLE_EQ(3.25, readRealField());
    EXPECT_DOUBLE_EQ(-150.0, readRealField('\n'));
    char name[5];
    // readTextFieldInto takes its limit from the member: a 5-byte member holds the 4 characters of
    // "name".
    readTextFieldInto(name);
    EXPECT_STREQ("name", name);
    char rest[kTextFieldSize];
    // With '\n' as the end mark, commas are part of the field, so the rest of the line is read.
    EXPECT_TRUE(readTextField(rest, '\n'));
    EXPECT_STREQ("rest, with commas", rest);
    EXPECT_FALSE(textTableHasMore());
    // Past the end every field reads as empty.
    EXPECT_FALSE(readTextField(rest));
    EXPECT_STREQ("", rest);
    EXPECT_EQ(0, readIntField());
    closeTextTable();
}

TEST_F(TableFileTest, LongTextFieldsAreCutNeverOverrun)
{
    std::string longField(300, 'a');
    writeText(basePath("t.csv"), longField + ",5\n" + "abcdefghijklmnopqrstuvwxyz,6\n");
    ASSERT_TRUE(openTextTable(basePath("t.csv"), "t.csv"));
    char field[kTextFieldSize];
    EXPECT_TRUE(readTextField(field));
    // 300 characters are cut to the 254 that fit.
    EXPECT_EQ(std::string(254, 'a'), field);
    // The rest of the long field is skipped: the next field is read intact.
    EXPECT_EQ(5, readIntField('\n'));
    char member[20];
    // The 20-byte member keeps 19 letters. "tuvwxyz" is skipped up to the comma.
    readTextFieldInto(member);
    EXPECT_STREQ("abcdefghijklmnopqrs", member); // cut to 19 characters
    EXPECT_EQ(6, readIntField('\n'));
    EXPECT_FALSE(textTableHasMore());
    closeTextTable();

    // The same for a last field, read to the end of its line.
    writeText(basePath("t.csv"), "7," + longField + "\n" + std::string(254, 'b') + "\n8\n");
    ASSERT_TRUE(openTextTable(basePath("t.csv"), "t.csv"));
    EXPECT_EQ(7, readIntField());
    EXPECT_TRUE(readTextField(field, '\n'));
    EXPECT_EQ(std::string(254, 'a'), field);
    EXPECT_TRUE(readTextField(field, '\n'));
    EXPECT_EQ(std::string(254, 'b'), field);
    EXPECT_EQ(8, readIntField('\n'));
    closeTextTable();
}

TEST_F(TableFileTest, EndOfFileEndsTheLinesWithoutAPhantomRecord)
{
    struct Case {
        const char* text;
        int lines;
    } cases[] = {
        {"1,2\n3,4\n", 2},
        {"1,2\n3,4", 2},       // the last line has no line end
        {"1,2\r\n3,4\r\n", 2}, // CRLF line ends
        {"", 0},
        {"\n", 1},             // one empty line
    };
    for (const Case& c : cases) {
        writeText(basePath("t.csv"), c.text);
        ASSERT_TRUE(openTextTable(basePath("t.csv"), "t.csv"));
        int lines = 0;
        int sum = 0;
        // textTableHasMore must turn false after the last line, so a final line end adds no empty
        // record.
        while (textTableHasMore()) {
            sum += readIntField();
            char last[kTextFieldSize];
            readTextField(last, '\n');
            if (last[0]) {
                // A one-character value must come back without a '\r' left over from a CRLF line
                // end.
                EXPECT_EQ(std::string(1, last[0]), last) << c.text; // no '\r' left
            }
            sum += atoi(last);
            ++lines;
        }
        EXPECT_EQ(c.lines, lines) << c.text;
        if (c.lines == 2) {
            // 1 + 2 + 3 + 4 = 10 whatever the line ends are.
            EXPECT_EQ(10, sum) << c.text;
        }
        closeTextTable();
    }
}

// A file whose last line has no line end (cut there, whatever the reader
// made of what is left of the line) is noted, once, with a log line; what
// a reader that stopped at its end mark left unread counts only when it is
// more than blanks and line ends.
TEST_F(TableFileTest, AFileEndingInsideALineAndTextLeftUnreadAreNoted)
{
    const struct {
        const char* text;
        bool endedInside;
    } ends[] = {
        {"1,2\n3,4\n", false}, {"1,2\r\n3,4\r\n", false}, {"", false},     {"1,2\n\n\n", false},
        {"1,2\n3,4", true},     {"1,2\n3", true},         {"1,2\n3,", true}, {"1,2,", true},
    };
    for (const auto& c : ends) {
        SCOPED_TRACE(c.text);
        writeText(basePath("t.csv"), c.text);
        stopLogCapture();
        startLogCapture();
        ASSERT_TRUE(openTextTable(basePath("t.csv"), "t.csv"));
        // Reads every line as two integer fields until the table reports no more.
        while (textTableHasMore()) {
            readIntField();
            readIntField('\n');
        }
        // Only files whose last line lacks a line end count, and that includes a last line cut
        // right after a comma.
        EXPECT_EQ(c.endedInside, textTableEndedInsideLine());
        // The log line names the file and appears exactly when the file ended inside a line.
        EXPECT_EQ(c.endedInside, logContains("/t.csv has no line end")) << capturedLog();
        closeTextTable();
    }
    const struct {
        const char* text;
        bool unread;
    } rests[] = {
        {"1,2\n", false}, {"1,2\n \t\r\n\n", false}, {"1,2\n0\n5,6\n", true}, {"1,2\n\n7", true},
    };
    for (const auto& c : rests) {
        SCOPED_TRACE(c.text);
        writeText(basePath("t.csv"), c.text);
        ASSERT_TRUE(openTextTable(basePath("t.csv"), "t.csv"));
        EXPECT_EQ(1, readIntField());
        EXPECT_EQ(2, readIntField('\n'));
        // Blanks, tabs, CRs and empty lines after the read part do not count as unread text. Any
        // other character, even a lone "0", does.
        EXPECT_EQ(c.unread, textTableHasUnreadText());
        closeTextTable();
    }
}

TEST_F(TableFileTest, MissingTrailingFieldAtEndOfFileReadsEmpty)
{
    // The second field is the end of the file, with no line end after it.
    writeText(basePath("t.csv"), "9,8");
    ASSERT_TRUE(openTextTable(basePath("t.csv"), "t.csv"));
    EXPECT_EQ(9, readIntField());
    EXPECT_EQ(8, readIntField());
    char field[kTextFieldSize];
    readTextField(field, '\n');
    // The third field, which is missing, reads as empty.
    EXPECT_STREQ("", field);
    closeTextTable();
}

TEST_F(TableFileTest, MissingTextFileLogsErrorAndClearsAFailedStream)
{
    g_useMirror = 1;
    // The missing MIRROR file fails the open with just the information line, and leaves no table
    // to read.
    EXPECT_FALSE(openTextTable(tablePath("staff.csv"), "staff.csv"));
    EXPECT_EQ(std::string("Information: tables without a copy in MIRROR are read from BASE\n"), capturedLog());
    EXPECT_FALSE(textTableHasMore());
    // A later open starts from a clear stream.
    writeText(mirrorPath("staff.csv"), "5\n");
    // The earlier failed open does not poison the stream: a MIRROR copy written now opens and
    // reads.
    EXPECT_TRUE(openTextTable(tablePath("staff.csv"), "staff.csv"));
    EXPECT_EQ(5, readIntLine());
    closeTextTable();
}

// A folder where a text table is expected is no table: the existence test
// passes it over and the open fails with the error line, as for a missing
// file. A file whose reads fail (the process's own memory at address 0)
// opens, and every read of it ends the table with a log line, never with an
// exception; the next table opens on a clear stream.
TEST_F(TableFileTest, AFolderOrAFailedReadEndsATextTableWithoutAnException)
{
    // A folder now stands where staff.csv would be.
    ASSERT_EQ(kDirCreated, makeDirectory(basePath("staff.csv").c_str()));
    EXPECT_FALSE(textTableInFolder(g_basePath, "staff.csv"));
    EXPECT_FALSE(openTextTable(tablePath("staff.csv"), "staff.csv"));
    EXPECT_TRUE(logContains("Error reading staff.csv from BASE... returning false"));
    EXPECT_FALSE(textTableHasMore());

    char field[kTextFieldSize];
    // The special file opens, but its first read fails. The table then reports the failure and
    // ends, with no exception.
    ASSERT_TRUE(openTextTable("/proc/self/mem", "memory"));
    EXPECT_TRUE(logContains("Error reading /proc/self/mem: the table ends here"));
    EXPECT_FALSE(textTableHasMore());
    EXPECT_FALSE(readTextField(field, ','));
    EXPECT_STREQ("", field);
    EXPECT_FALSE(readTextField(field, '\n'));
    closeTextTable();
    startLogCapture();
    ASSERT_TRUE(openTableStream("/proc/self/mem"));
    // startTableChecks gives the name that the following log lines use.
    startTableChecks("/proc/self/mem");
    EXPECT_FALSE(readTextField(field, ','));
    // A failed ',' read marks the line as ended, so the following '\n' read counts the line as
    // short.
    EXPECT_TRUE(textLineEnded());
    EXPECT_FALSE(readTextField(field, '\n'));
    EXPECT_TRUE(textLineWasShort());
    EXPECT_TRUE(logContains("Error reading /proc/self/mem: the table ends here"));
    EXPECT_FALSE(textTableHasMore());

    // A new table opens on a clear stream after the failed one.
    writeText(basePath("rounds.csv"), "5\n");
    EXPECT_TRUE(openTextTable(tablePath("rounds.csv"), "rounds.csv"));
    EXPECT_EQ(5, readIntLine());
    closeTextTable();
}

TEST_F(TableFileTest, ReadIntLineReadsOneValuePerLine)
{
    // The lines are "1", "  -20", "abc", 400 sevens and then "3" without a line end.
    writeText(basePath("config.ini"), "1\n  -20\nabc\n" + std::string(400, '7') + "\n3");
    ASSERT_TRUE(openTextTable(basePath("config.ini"), "config"));
    EXPECT_EQ(1, readIntLine());
    EXPECT_EQ(-20, readIntLine());
    // Text that is no number reads as 0.
    EXPECT_EQ(0, readIntLine());
    readIntLine(); // an overlong line is cut; only the next line matters
    EXPECT_EQ(3, readIntLine());
    // Past the last line, readIntLine reads 0.
    EXPECT_EQ(0, readIntLine());
    closeTextTable();
}

TEST_F(TableFileTest, TextRoundTripThroughTheMirrorOutput)
{
    // Opens the staff.csv output in the MIRROR folder. Values are then written through the global
    // g_dbOutStream.
    ASSERT_TRUE(openMirrorTextOutput("staff.csv"));
    // Floats go out at the default stream precision of six significant digits, so 0.1234567f is
    // written as 0.123457.
    g_dbOutStream << "Ann" << ',' << 1977 << ',' << 63.25f << ',' << 0.1234567f << '\n';
    g_dbOutStream << "Bo" << ',' << -1 << ',' << 0.0f << ',' << 100.0f << '\n';
    ASSERT_TRUE(closeTextOutput());

    // The file was written into MIRROR, so it must be read from there.
    g_useMirror = 1;
    ASSERT_TRUE(openTextTable(tablePath("staff.csv"), "staff.csv"));
    char name[20];
    readTextFieldInto(name);
    EXPECT_STREQ("Ann", name);
    EXPECT_EQ(1977, readIntField());
    EXPECT_FLOAT_EQ(63.25f, static_cast<float>(readRealField()));
    EXPECT_FLOAT_EQ(0.123457f, static_cast<float>(readRealField('\n'))); // six significant digits
    readTextFieldInto(name);
    EXPECT_STREQ("Bo", name);
    EXPECT_EQ(-1, readIntField());
    EXPECT_EQ(0.0, readRealField());
    EXPECT_EQ(100.0, readRealField('\n'));
    EXPECT_FALSE(textTableHasMore());
    closeTextTable();
}

TEST_F(TableFileTest, WritingIntoAMissingMirrorFolderFails)
{
    // Points the MIRROR path at a folder that does not exist under the fixture root.
    copyFieldText(g_mirrorPath, (m_root + "/absent").c_str());
    std::vector<Sample> table = {makeSample(1, "a", 0, 0)};
    // The binary write fails and logs an error line. The text output also fails to open.
    EXPECT_FALSE(writeBinaryTable("samples.dbj", table, writeSample));
    EXPECT_TRUE(logContains("Error writing "));
    EXPECT_FALSE(openMirrorTextOutput("staff.csv"));
}

TEST(TableFileText, CopyFieldTextCutsAndTerminates)
{
    char member[6];
    // Filling the member with 'x' shows that a terminator is written each time.
    memset(member, 'x', sizeof member);
    // A 6-byte member keeps 5 characters: "Lanca".
    copyFieldText(member, "Lancaster");
    EXPECT_STREQ("Lanca", member);
    copyFieldText(member, "");
    EXPECT_STREQ("", member);
    // A null source gives an empty text.
    copyFieldText(member, nullptr);
    EXPECT_STREQ("", member);
    copyFieldText(member, "12345");
    EXPECT_STREQ("12345", member);
}

} // namespace

// A ',' field stops at its line's end: the fields missing from a short line
// read empty, the line is marked short, and the next line starts whole.
TEST_F(TableFileTest, ShortLinesEndAtTheirLineAndAreMarked)
{
    // A byte-order mark, a CRLF line, a two-field line and a last line without a line end.
    writeText(basePath("lines.csv"), "\xEF\xBB\xBF" "1,2,3\r\n4,5\n6,7,8");
    ASSERT_TRUE(openTextTable(basePath("lines.csv"), "lines"));
    struct Line {
        int32_t a, b, c;
        bool shortLine;
    } expected[] = {{1, 2, 3, false}, {4, 5, 0, true}, {6, 7, 8, false}};
    for (const Line& line : expected) {
        const int32_t a = readIntField();
        const int32_t b = readIntField();
        // After b, only the short line "4,5" has reached its line end, because the ',' read of 5
        // stopped at '\n'.
        EXPECT_EQ(line.shortLine, textLineEnded()) << line.a;
        // On a short line the missing third field reads as 0.
        const int32_t c = readIntField('\n');
        EXPECT_EQ(line.a, a); // the byte-order mark is no part of the first field
        EXPECT_EQ(line.b, b);
        EXPECT_EQ(line.c, c);
        EXPECT_EQ(line.shortLine, textLineWasShort()) << line.a;
        // Reading to '\n' clears the ended mark for the next line.
        EXPECT_FALSE(textLineEnded());
    }
    EXPECT_FALSE(textTableHasMore());
}

TEST_F(TableFileTest, FieldsThatAreNoNumberAreLoggedAndHeldInRange)
{
    // Fields out of the int32 range, a number with trailing text, NaN, a double overflow, an empty
    // field and a plain 7.
    writeText(basePath("numbers.csv"), "99999999999,-99999999999,12x,nan,1e400,,7\n");
    ASSERT_TRUE(openTextTable(basePath("numbers.csv"), "numbers"));
    // Values beyond the int32 range are held at its limits, INT32_MAX here and INT32_MIN next.
    EXPECT_EQ(INT32_MAX, readIntField());
    EXPECT_EQ(INT32_MIN, readIntField());
    // "12x" reads its leading 12 and is logged.
    EXPECT_EQ(12, readIntField());
    // NaN and 1e400, which is beyond the double range, both read as 0.0 and are logged.
    EXPECT_EQ(0.0, readRealField());
    EXPECT_EQ(0.0, readRealField());
    EXPECT_EQ(0, readIntField()); // an empty field is 0 and no fault
    EXPECT_EQ(7, readIntField('\n'));
    for (const char* text : {"\"99999999999\"", "\"12x\"", "\"nan\"", "\"1e400\""})
        EXPECT_TRUE(logContains(text)) << text;
    // An empty field produces no log line.
    EXPECT_FALSE(logContains("\"\" in"));
}

// Plain decimals and the texts beside them read as the C library reads
// them; only what is no whole number in the int32 range is logged.
TEST_F(TableFileTest, NumbersReadAsTheLibraryReadsThem)
{
    struct Case {
        const char* text;
        int32_t value;
        bool logged;
    } cases[] = {
        {"0", 0, false},           {"-0", 0, false},
        {"007", 7, false},         {"123456789", 123456789, false},
        {"-123456789", -123456789, false}, {"1234567890", 1234567890, false},
        {"2147483647", INT32_MAX, false}, {"-2147483648", INT32_MIN, false},
        {"2147483648", INT32_MAX, true},  {"+5", 5, false},
        {" 6", 6, false},          {"8 ", 8, false},
        {"-", 0, true},            {"3-", 3, true},
        {"4.5", 4, true},          {"1x", 1, true},
    };
    std::string line;
    // All cases go on one line as ',' fields, with a final 9 read to the line end.
    for (const Case& c : cases)
        line += std::string(c.text) + ",";
    line += "9\n";
    writeText(basePath("plain.csv"), line);
    ASSERT_TRUE(openTextTable(basePath("plain.csv"), "plain"));
    for (const Case& c : cases) {
        EXPECT_EQ(c.value, readIntField()) << c.text;
        // A logged field is quoted and followed by " in".
        const std::string quoted = "\"" + std::string(c.text) + "\" in";
        EXPECT_EQ(c.logged, logContains(quoted.c_str())) << c.text;
    }
    EXPECT_EQ(9, readIntField('\n'));
}

TEST_F(TableFileTest, ChecksClampLogAndStopLoggingAfterTheirShare)
{
    // Sets the table name used in the messages below.
    startTableChecks("/x/table.csv");
    EXPECT_EQ(5, checkedInt(5, 1, 10, 0, "v"));
    // Out-of-range values are clamped to the bounds and logged with the field name, the record
    // number, the old value and the new one.
    EXPECT_EQ(10, checkedInt(INT32_MAX, 1, 10, 3, "skill"));
    EXPECT_TRUE(logContains("Clamped skill of record 3 in /x/table.csv: 2147483647 to 10"));
    // NaN takes the fallback 6, not a bound.
    EXPECT_EQ(6.0f, checkedReal(std::numeric_limits<float>::quiet_NaN(), 0.0f, 10.0f, 6.0f, 4, "turn"));
    // A finite value above the maximum is clamped to 10.
    EXPECT_EQ(10.0f, checkedReal(1e30f, 0.0f, 10.0f, 6.0f, 5, "turn"));
    // Minus infinity takes the fallback 0.0, not the minimum -1: non-finite values use the
    // fallback.
    EXPECT_EQ(0.0f, checkedReal(-std::numeric_limits<float>::infinity(), -1.0f, 10.0f, 0.0f, 6, "turn"));
    logRecordRefused(7, "id %d", -3);
    EXPECT_TRUE(logContains("Refused record 7 of /x/table.csv: id -3"));
    // Records 100 to 199 are all clamped. The log still shows record 130 but not record 140, then
    // one notice that further corrections go unlogged.
    for (int i = 0; i < 100; ++i)
        checkedInt(-1, 0, 1, 100 + i, "flag");
    EXPECT_TRUE(logContains("record 130 "));
    EXPECT_FALSE(logContains("record 140 "));
    EXPECT_TRUE(logContains("More corrected values in /x/table.csv are not logged"));

    // The record cap stops a table and says so once.
    EXPECT_TRUE(tableHasRoom(2, 3));
    EXPECT_FALSE(tableHasRoom(3, 3));
    EXPECT_FALSE(tableHasRoom(4, 3));
    EXPECT_FALSE(tableHasRoom(5, 3));
    EXPECT_TRUE(logContains("Table /x/table.csv holds more than 3 records: only the first 3 are read"));
    const std::string log = capturedLog();
    size_t lines = 0;
    // Counts how often "holds more than" appears in the log, to show the cap message was given
    // once.
    for (size_t at = log.find("holds more than"); at != std::string::npos; at = log.find("holds more than", at + 1))
        ++lines;
    EXPECT_EQ(1u, lines) << log;
}

TEST_F(TableFileTest, BinaryCountBeyondTheCapReadsTheCap)
{
    ByteWriter out;
    out.i32(5);
    for (int i = 0; i < 5; ++i)
        out.zeros(kSampleBytes);
    ByteReader in(out.bytes());
    // The count says 5 and five zeroed records follow, but the cap of 3 is returned, and the log
    // says so.
    EXPECT_EQ(3, readTableCount(in, kSampleBytes, "samples.dbj", 3));
    EXPECT_TRUE(logContains("Table samples.dbj holds 5 records: only the first 3 are read"));
}
