/*
 * Checks CRecordsBasin, a fixed-size store with a two-int header, a partnership table, player
 * tables (ids 101, 102, 103, 110, 111) and team tables (104–108, 120–123). The tests cover the
 * byte image that save writes and load reads back, CSideRecords holding kSideRecordStores such
 * stores, reset, and the CSV reader that fills the tables by position and clamps or cuts damaged
 * fields. They also cover the loader that tries the edits folder before the installed one, and
 * storeNamesAsText, which turns live player, side and match ids into stored text using the db_
 * globals. Most tests compare whole images from imageOf rather than single fields.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/byte_io.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "stats/records_basin.h"

namespace {

// Turns a store into its save bytes. Comparing two images compares every table and the header in
// one step.
std::vector<uint8_t> imageOf(const CRecordsBasin& store)
{
    ByteWriter out;
    store.save(out);
    return out.bytes();
}

int32_t int32At(const std::vector<uint8_t>& bytes, size_t offset)
{
    // Reads four bytes as a little-endian int32, lowest byte first. For example, bytes 04 00 00 00
    // give 4, and FF FF FF FF give -1 through the final cast. There is no bounds check, so offset
    // + 3 must lie inside the image.
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<uint32_t>(bytes[offset + i]) << (8 * i);
    return static_cast<int32_t>(u);
}

std::string textAt(const std::vector<uint8_t>& bytes, size_t offset)
{
    // Reads up to the first NUL from offset. The fields it is pointed at hold short texts like
    // "-", so the terminator is within the field.
    return std::string(reinterpret_cast<const char*>(bytes.data()) + offset);
}

std::string tempPath(const char* name)
{
    // No separator is inserted, so the name is appended directly to whatever TempDir returns.
    return std::string(testing::TempDir()) + name;
}

void writeText(const std::string& path, const std::string& text)
{
    std::vector<uint8_t> bytes(text.begin(), text.end());
    // ASSERT_TRUE in a void helper returns only from this helper, so the calling test carries on
    // after a failed write.
    ASSERT_TRUE(writeWholeFile(path, bytes));
}

// Puts a recognisable value into every entry of every table.
void fillStore(CRecordsBasin& store)
{
    // These header values differ from a new store's, so the reset and CSV tests can show that they
    // survive.
    store.mi_kind = 8;
    store.mi_noticesOff = 1;
    // n keeps counting across every table, so no two entries share a value. The 10 partnerships
    // take 0..9, and the 20 rows of table 101 then take 10..29.
    int n = 0;
    for (CPartnershipRecordEntry& e : store.mo_partnerships) {
        snprintf(e.ms_name1, sizeof e.ms_name1, "Opener %d", n);
        snprintf(e.ms_name2, sizeof e.ms_name2, "Partner %d", n);
        e.mi_player1 = n;
        e.mi_player2 = n + 1;
        e.mi_runs = 300 - n;
        // Alternates the ended flag: entries with odd n get 1.
        e.mb_ended = n % 2;
        e.mo_match.mi_id = 1000 + n;
        snprintf(e.mo_match.ms_match, sizeof e.mo_match.ms_match, "Match %d", n);
        ++n;
    }
    for (int id : {101, 102, 103, 110, 111}) {
        int rows = 0;
        // playerTable returns the table's first row and writes its row count through the second
        // argument.
        CPlayerRecordEntry* t = store.playerTable(id, &rows);
        for (int i = 0; i < rows; ++i, ++n) {
            snprintf(t[i].ms_name, sizeof t[i].ms_name, "P%d", n);
            t[i].mi_player = n;
            t[i].mi_value = n * 3;
            t[i].mi_value2 = n % 5;
            t[i].mo_match.mi_id = n;
            snprintf(t[i].mo_match.ms_ground, sizeof t[i].mo_match.ms_ground, "Ground %d", n);
            // Two-digit seasons: n = 15 gives "2015" and n = 115 gives "2015" as well, since n %
            // 100 is used.
            snprintf(t[i].mo_match.ms_season, sizeof t[i].mo_match.ms_season, "20%02d", n % 100);
        }
    }
    for (int id : {104, 105, 106, 107, 108, 120, 121, 122, 123}) {
        int rows = 0;
        CTeamRecordEntry* t = store.teamTable(id, &rows);
        for (int i = 0; i < rows; ++i, ++n) {
            snprintf(t[i].ms_name, sizeof t[i].ms_name, "Side %d", n);
            t[i].mi_side = 1000 + n;
            t[i].mi_value = n * 7;
            t[i].mi_value2 = n % 10;
            t[i].mb_flag = n % 2;
            t[i].mo_match.mi_id = n;
        }
    }
}

// The empty state of a player entry, as reset leaves it: every text is "-", every id and the value
// are -1, and value2 is 0.
void expectEmptyPlayerEntry(const CPlayerRecordEntry& e)
{
    EXPECT_STREQ("-", e.ms_name);
    EXPECT_EQ(-1, e.mi_player);
    EXPECT_EQ(-1, e.mi_value);
    EXPECT_EQ(0, e.mi_value2);
    EXPECT_EQ(-1, e.mo_match.mi_id);
    EXPECT_STREQ("-", e.mo_match.ms_match);
    EXPECT_STREQ("-", e.mo_match.ms_ground);
    EXPECT_STREQ("-", e.mo_match.ms_season);
}

} // namespace

// The save image: exact sizes, every table at its offset, in store order.
TEST(RecordsBasinSave, ImageHasTheStoreLayout)
{
    // Each entry kind, default-made, must serialise to exactly its declared size. The offsets
    // below are sums of these sizes.
    ByteWriter ref;
    CMatchReference().write(ref);
    EXPECT_EQ(kMatchReferenceBytes, ref.size());
    ByteWriter part;
    CPartnershipRecordEntry().write(part);
    EXPECT_EQ(kPartnershipRecordBytes, part.size());
    ByteWriter player;
    CPlayerRecordEntry().write(player);
    EXPECT_EQ(kPlayerRecordBytes, player.size());
    ByteWriter team;
    CTeamRecordEntry().write(team);
    EXPECT_EQ(kTeamRecordBytes, team.size());

    auto store = std::make_unique<CRecordsBasin>();
    store->mi_kind = 4;
    store->mi_noticesOff = 1;
    // Mark the first entry of each table with its table id.
    store->mo_partnerships[0].mi_runs = 100;
    store->mo_partnerships[0].mb_ended = 0;
    // A null row-count pointer is accepted when only the table is needed.
    for (int id : {101, 102, 103, 110, 111})
        store->playerTable(id, nullptr)[0].mi_value = id;
    // Ids listed in save order, which is not numeric order: the offsets in the table below rise in
    // this sequence.
    for (int id : {104, 120, 121, 122, 108, 107, 123, 105, 106})
        store->teamTable(id, nullptr)[0].mi_value = id;
    std::vector<uint8_t> image = imageOf(*store);
    ASSERT_EQ(kRecordsBasinBytes, image.size());
    // The header is two int32s: the kind at 0 and the notices flag at 4. The tables start at byte
    // 8.
    EXPECT_EQ(4, int32At(image, 0));
    EXPECT_EQ(1, int32At(image, 4));

    // Partnership: names at 0 and 24, runs at 48, ended at 52, reference at 56.
    EXPECT_EQ("-", textAt(image, 8));
    // Bytes 20..23 of a partnership entry follow its 20-byte first name and hold the first player
    // id, -1 when empty.
    EXPECT_EQ(-1, int32At(image, 8 + 20));
    EXPECT_EQ(100, int32At(image, 8 + 48));
    // The ended flag is one byte. The second entry, 176 bytes on, still holds the default 1, which
    // also pins the entry size at 176.
    EXPECT_EQ(0, image[8 + 52]);
    EXPECT_EQ(1, image[8 + 176 + 52]);
    EXPECT_EQ(-1, int32At(image, 8 + 56));
    EXPECT_EQ("-", textAt(image, 8 + 56 + 4));

    // Worked sizes: the 10 partnerships fill 8..1767. Player entries are 152 bytes (name 20, id 4,
    // reference 120, value and value2), so 20 rows take 1768..4807. Team entries are 176 bytes
    // with the reference first, so 10 rows take 1760 bytes. The last table, 111, ends at 26728 +
    // 3040.
    struct Table { int id; size_t offset; size_t valueAt; } tables[] = {
        {101, 1768, 144}, {102, 4808, 144}, {103, 6328, 144}, {104, 7848, 164},
        {120, 9608, 164}, {121, 11368, 164}, {122, 13128, 164}, {108, 14888, 164},
        {107, 16648, 164}, {123, 18408, 164}, {105, 20168, 164}, {106, 21928, 164},
        {110, 23688, 144}, {111, 26728, 144},
    };
    for (const Table& t : tables) {
        EXPECT_EQ(t.id, int32At(image, t.offset + t.valueAt)) << t.id;
        // In a team entry the 120-byte match reference comes first, then the 40-byte side name at
        // 120, the side id at 160, the value at 164, value2 at 168 and the flag byte at 172.
        if (t.valueAt == 164) {  // team entry: side name at 120, flag at 172
            EXPECT_EQ("-", textAt(image, t.offset + 120)) << t.id;
            EXPECT_EQ(-1, int32At(image, t.offset + 160)) << t.id;
            EXPECT_EQ(0, image[t.offset + 172]) << t.id;
        } else {  // player entry: name at 0, player at 20, reference at 24
            EXPECT_EQ(-1, int32At(image, t.offset + 20)) << t.id;
            EXPECT_EQ(-1, int32At(image, t.offset + 24)) << t.id;
        }
    }
}

TEST(RecordsBasinSave, RoundTripReproducesTheImage)
{
    auto store = std::make_unique<CRecordsBasin>();
    fillStore(*store);
    // Texts that fill their fields to the last character.
    snprintf(store->mo_highestScores[3].ms_name, 20, "%s", "ABCDEFGHIJKLMNOPQRS");
    // 39 and 59 characters fill the 40-byte team name and the 60-byte match text in the same way.
    snprintf(store->mo_lowestTotals[9].ms_name, 40, "%s", std::string(39, 'x').c_str());
    snprintf(store->mo_lowestTotals[9].mo_match.ms_match, 60, "%s", std::string(59, 'm').c_str());
    std::vector<uint8_t> image = imageOf(*store);
    ASSERT_EQ(kRecordsBasinBytes, image.size());

    auto loaded = std::make_unique<CRecordsBasin>();
    ByteReader in(image);
    loaded->load(in);
    EXPECT_TRUE(in.ok());
    // A load consumes exactly one store image and no more. This is what lets several stores sit
    // back to back in one stream.
    EXPECT_EQ(kRecordsBasinBytes, in.position());
    EXPECT_EQ(image, imageOf(*loaded));
    EXPECT_EQ(8, loaded->mi_kind);
    EXPECT_EQ(1, loaded->mi_noticesOff);
    EXPECT_STREQ("ABCDEFGHIJKLMNOPQRS", loaded->mo_highestScores[3].ms_name);
    EXPECT_EQ(store->mo_bestMatchBowling[19].mi_player, loaded->mo_bestMatchBowling[19].mi_player);
    EXPECT_EQ(std::string(39, 'x'), loaded->mo_lowestTotals[9].ms_name);
    EXPECT_EQ(store->mo_partnerships[9].mb_ended, loaded->mo_partnerships[9].mb_ended);

    // Two stores back to back, as the save file holds them.
    ByteWriter two;
    store->save(two);
    // A default store after the filled one: each load must stop at its own boundary, or the second
    // would read shifted bytes.
    CRecordsBasin().save(two);
    ByteReader twoIn(two.bytes());
    auto first = std::make_unique<CRecordsBasin>();
    auto second = std::make_unique<CRecordsBasin>();
    first->load(twoIn);
    second->load(twoIn);
    EXPECT_TRUE(twoIn.ok());
    EXPECT_EQ(image, imageOf(*first));
    EXPECT_EQ(imageOf(CRecordsBasin()), imageOf(*second));
}

TEST(RecordsBasinSave, ImageCutShortLeavesTheStore)
{
    auto store = std::make_unique<CRecordsBasin>();
    fillStore(*store);
    std::vector<uint8_t> image = imageOf(*store);
    // One byte short of a full image.
    image.resize(kRecordsBasinBytes - 1);

    auto target = std::make_unique<CRecordsBasin>();
    target->mi_kind = 2;
    // The image taken before the load; a failed load must leave every byte of the target,
    // including mi_kind 2, as it was.
    std::vector<uint8_t> before = imageOf(*target);
    ByteReader in(image);
    target->load(in);
    EXPECT_FALSE(in.ok());
    EXPECT_EQ(before, imageOf(*target));
}

// The same helper for the stores of a side: their images are concatenated in index order.
std::vector<uint8_t> imageOf(const CSideRecords& stores)
{
    ByteWriter out;
    stores.save(out);
    return out.bytes();
}

// A side's stores that were never used save as the six stores would once
// made, with the notices flag given before or after; emptying them or
// setting the flag does not make them.
TEST(SideRecords, UnusedStoresSaveAsMadeEmptyStores)
{
    // Runs once with the flag off and once with it on, because the flag has to appear in every
    // saved store.
    for (int32_t off : {0, 1}) {
        CSideRecords unused;
        // Setting the flag and resetting an unused holder must not create its stores. Saving must
        // not create them either, as the check after the save shows.
        unused.setNoticesOff(off);
        unused.reset();
        EXPECT_FALSE(unused.inUse()) << off;
        const std::vector<uint8_t> image = imageOf(unused);
        EXPECT_FALSE(unused.inUse()) << off;
        // Even unused, the holder writes a full image for each of the kSideRecordStores stores, so
        // a reader can always load that many.
        ASSERT_EQ(kSideRecordStores * kRecordsBasinBytes, image.size()) << off;

        auto one = std::make_unique<CRecordsBasin>();
        one->mi_noticesOff = off;
        // The expected image: the same default store, with the flag set, written kSideRecordStores
        // times.
        std::vector<uint8_t> six;
        for (int k = 0; k < kSideRecordStores; ++k) {
            const std::vector<uint8_t> store = imageOf(*one);
            six.insert(six.end(), store.begin(), store.end());
        }
        EXPECT_EQ(six, image) << off;

        CSideRecords made;
        made.setNoticesOff(off);
        // Indexing creates the stores and hands each one the flag given earlier.
        EXPECT_EQ(off, made[4].mi_noticesOff) << off;
        EXPECT_TRUE(made.inUse()) << off;
        EXPECT_EQ(image, imageOf(made)) << off;
    }
}

// Copies of used stores are whole and their own; a load makes the stores and
// reproduces the image.
TEST(SideRecords, CopiesAndLoadsKeepEveryStore)
{
    CSideRecords stores;
    // Every store is filled, so a copy that dropped or shared any one of them would change the
    // image or the later check.
    for (int k = 0; k < kSideRecordStores; ++k)
        fillStore(stores[static_cast<size_t>(k)]);
    stores[5].mo_highestScores[3].mi_value = 77;
    const std::vector<uint8_t> image = imageOf(stores);

    CSideRecords copy(stores);
    EXPECT_EQ(image, imageOf(copy));
    // Changing the copy leaves the source at 77, so the copy owns its own stores.
    copy[5].mo_highestScores[3].mi_value = 78;
    EXPECT_EQ(77, stores[5].mo_highestScores[3].mi_value);
    CSideRecords assigned;
    assigned = copy;
    EXPECT_EQ(78, assigned[5].mo_highestScores[3].mi_value);
    // Assigning a default-made holder returns it to the unused state.
    assigned = CSideRecords();
    EXPECT_FALSE(assigned.inUse());

    CSideRecords back;
    ByteReader in(image);
    // Loading into an unused holder creates the stores before reading them.
    back.load(in);
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(image, imageOf(back));
}

TEST(RecordsBasinReset, EmptiesEveryTableAndKeepsKindAndNoticesFlag)
{
    auto store = std::make_unique<CRecordsBasin>();
    fillStore(*store);
    // Reset empties the tables but, as the checks show, keeps the header fields.
    store->reset();
    EXPECT_EQ(8, store->mi_kind);
    EXPECT_EQ(1, store->mi_noticesOff);
    for (const CPartnershipRecordEntry& e : store->mo_partnerships) {
        EXPECT_STREQ("-", e.ms_name1);
        EXPECT_STREQ("-", e.ms_name2);
        EXPECT_EQ(-1, e.mi_player1);
        EXPECT_EQ(-1, e.mi_player2);
        EXPECT_EQ(-1, e.mi_runs);
        // An empty partnership counts as ended (1), unlike an empty team entry's flag, which is 0.
        EXPECT_EQ(1, e.mb_ended);
        EXPECT_EQ(-1, e.mo_match.mi_id);
        EXPECT_STREQ("-", e.mo_match.ms_match);
    }
    for (int id : {101, 102, 103, 110, 111}) {
        int rows = 0;
        const CPlayerRecordEntry* t = store->playerTable(id, &rows);
        // Tables 101, 110 and 111 have 20 rows; 102 and 103 have 10.
        EXPECT_EQ((id == 101 || id >= 110) ? 20 : 10, rows);
        for (int i = 0; i < rows; ++i)
            expectEmptyPlayerEntry(t[i]);
    }
    for (int id : {104, 105, 106, 107, 108, 120, 121, 122, 123}) {
        int rows = 0;
        const CTeamRecordEntry* t = store->teamTable(id, &rows);
        ASSERT_EQ(10, rows);
        for (int i = 0; i < rows; ++i) {
            EXPECT_STREQ("-", t[i].ms_name);
            EXPECT_EQ(-1, t[i].mi_side);
            EXPECT_EQ(-1, t[i].mi_value);
            EXPECT_EQ(0, t[i].mi_value2);
            EXPECT_EQ(0, t[i].mb_flag);
            EXPECT_EQ(-1, t[i].mo_match.mi_id);
            EXPECT_STREQ("-", t[i].mo_match.ms_season);
        }
    }
    // Asking for a table with the wrong kind of lookup, or an id with no table, gives nullptr
    // rather than some other table.
    EXPECT_EQ(nullptr, store->playerTable(104, nullptr));
    EXPECT_EQ(nullptr, store->teamTable(101, nullptr));
    EXPECT_EQ(nullptr, store->teamTable(100, nullptr));

    // A new store is the same image as a reset one.
    auto fresh = std::make_unique<CRecordsBasin>();
    fresh->mi_kind = 8;
    fresh->mi_noticesOff = 1;
    EXPECT_EQ(imageOf(*fresh), imageOf(*store));
}

namespace {

// A records file whose sections each carry values of their own.
std::string fixtureCsv()
{
    std::string csv;
    // Each section is one heading line followed by its rows. The damaged-file test below shows
    // that the heading text is not matched, so sections are taken by position.
    auto heading = [&](const char* text) { csv += text; csv += "\n"; };
    // A generic lambda, so each section can pass its own row-maker taking the row index.
    auto rows = [&](int count, auto makeRow) {
        for (int i = 0; i < count; ++i)
            csv += makeRow(i) + "\n";
    };
    auto num = [](int v) { return std::to_string(v); };
    heading("Highest scores");
    // Highest-scores columns: value, value2, name, match, ground, season. Only row 0 has value2 =
    // 1.
    rows(20, [&](int i) { return num(400 - i) + "," + (i == 0 ? "1" : "0") + ",Batter " + num(i) + ",North vs South,Oakfield,2001"; });
    heading("Partnerships");
    rows(10, [&](int i) {
        // Partnership columns: runs, not-out flag, name1, name2, match, ground, season. The first
        // three rows probe the flag with the values 1, 0 and 7.
        if (i == 0) return std::string("180,1,Ann Able,Ben Baker,East vs West,Kingsmead Park,1999/00");
        if (i == 1) return std::string("180,0,Cat Cole,Dan Dale,East vs West,Kingsmead Park,1999/00");
        if (i == 2) return std::string("90,7,Eve Ely,Fay Fox,East vs West,Kingsmead Park,1999/00");
        return num(50 - i) + ",0,A" + num(i) + ",B" + num(i) + ",M,G,S";
    });
    heading("Innings wins");
    // The four win and draw sections carry value, side name, match, ground and season, with no
    // value2 or flag column.
    rows(10, [&](int i) { return num(1200 + i) + ",Side " + num(i) + ",M,G,S"; });
    heading("Runs wins");
    rows(10, [&](int i) { return num(1210 + i) + ",Side,M,G,S"; });
    heading("Narrowest wins");
    rows(10, [&](int i) { return num(1220 + i) + ",Side,M,G,S"; });
    heading("Closest draws");
    rows(10, [&](int i) { return num(1230 + i) + ",Side,M,G,S"; });
    heading("Highest totals");
    // Highest totals carry value, value2 (7), a flag (1 in row 0, 2 in row 1, 0 after), the side
    // name, then the match fields.
    rows(10, [&](int i) { return num(1040 + i) + ",7," + (i == 0 ? "1" : (i == 1 ? "2" : "0")) + ",Harbour Town,M,G,S"; });
    heading("Fourth innings wins");
    rows(10, [&](int i) { return num(1050 + i) + ",4,Chasers,M,G,S"; });
    heading("Highest aggregates");
    // Both aggregate sections carry value and value2 but no side name.
    rows(10, [&](int i) { return num(1080 + i) + ",30,M,G,S"; });
    heading("Lowest totals");
    // Lowest totals carry value and side name, with no value2.
    rows(10, [&](int i) { return num(1060 + i) + ",Collapsers,M,G,S"; });
    heading("Lowest aggregates");
    rows(10, [&](int i) { return num(1070 + i) + ",40,M,G,S"; });
    heading("Fastest fifties");
    rows(10, [&](int i) { return num(1020 + i) + ",Quick,M,G,S"; });
    heading("Fastest hundreds");
    rows(10, [&](int i) { return num(1030 + i) + ",Quicker,M,G,S"; });
    heading("Best innings bowling");
    // Both bowling sections are 20 rows of value, value2 and name. The sections total 20 + 10 + 11
    // × 10 + 20 + 20 = 180 rows.
    rows(20, [&](int i) { return num(1100 + i) + ",12,Bowler,M,G,S"; });
    heading("Best match bowling");
    rows(20, [&](int i) { return num(1110 + i) + ",34,Spinner,M,G,S"; });
    return csv;
}

} // namespace

TEST(RecordsBasinCsv, ReadsTheFifteenSectionsInOrder)
{
    std::string path = tempPath("records_fixture.csv");
    writeText(path, fixtureCsv());
    auto store = std::make_unique<CRecordsBasin>();
    // fillStore gives every entry real ids, so the checks further down show that the read sets
    // each one back to -1.
    fillStore(*store);  // every id set: the file must drop them all
    // A header value the file has no place for: the read must leave it at 3.
    store->mi_kind = 3;
    std::string aggregateNameBefore = store->mo_highestAggregates[0].ms_name;
    int lowestTotalWicketsBefore = store->mo_lowestTotals[5].mi_value2;

    startLogCapture();
    EXPECT_TRUE(store->readCsvFile(path.c_str(), "BASE"));
    stopLogCapture();
    // The success line names the folder label that was passed in.
    EXPECT_TRUE(logContains("SUCCESS reading CRecordsBasin from BASE..."));
    EXPECT_EQ(3, store->mi_kind);

    EXPECT_EQ(400, store->mo_highestScores[0].mi_value);
    EXPECT_EQ(1, store->mo_highestScores[0].mi_value2);
    EXPECT_EQ(381, store->mo_highestScores[19].mi_value);
    EXPECT_EQ(0, store->mo_highestScores[19].mi_value2);
    EXPECT_STREQ("Batter 19", store->mo_highestScores[19].ms_name);
    EXPECT_STREQ("North vs South", store->mo_highestScores[0].mo_match.ms_match);
    EXPECT_STREQ("Oakfield", store->mo_highestScores[0].mo_match.ms_ground);
    EXPECT_STREQ("2001", store->mo_highestScores[0].mo_match.ms_season);

    // 180 and 1: an unbroken 180; 180 and 0, or any other number: ended.
    const CPartnershipRecordEntry& p0 = store->mo_partnerships[0];
    EXPECT_EQ(180, p0.mi_runs);
    EXPECT_EQ(0, p0.mb_ended);
    EXPECT_STREQ("Ann Able", p0.ms_name1);
    EXPECT_STREQ("Ben Baker", p0.ms_name2);
    EXPECT_STREQ("1999/00", p0.mo_match.ms_season);
    EXPECT_EQ(1, store->mo_partnerships[1].mb_ended);
    EXPECT_EQ(1, store->mo_partnerships[2].mb_ended);
    // Row 9 of the partnerships: 50 − 9 = 41.
    EXPECT_EQ(41, store->mo_partnerships[9].mi_runs);

    // Section-to-table mapping, shown by each table's first value: innings, runs and narrowest
    // wins and closest draws go to 120–123, highest totals to 104, fourth-innings wins to 105,
    // aggregates to 108, lowest totals to 106 and lowest aggregates to 107.
    struct Expect { int table; int first; } teams[] = {
        {120, 1200}, {121, 1210}, {122, 1220}, {123, 1230}, {104, 1040},
        {105, 1050}, {108, 1080}, {106, 1060}, {107, 1070},
    };
    for (const Expect& e : teams) {
        const CTeamRecordEntry* t = store->teamTable(e.table, nullptr);
        EXPECT_EQ(e.first, t[0].mi_value) << e.table;
        EXPECT_EQ(e.first + 9, t[9].mi_value) << e.table;
    }
    struct Expect2 { int table; int first; int rows; } players[] = {
        {102, 1020, 10}, {103, 1030, 10}, {110, 1100, 20}, {111, 1110, 20},
    };
    for (const Expect2& e : players) {
        const CPlayerRecordEntry* t = store->playerTable(e.table, nullptr);
        EXPECT_EQ(e.first, t[0].mi_value) << e.table;
        EXPECT_EQ(e.first + e.rows - 1, t[e.rows - 1].mi_value) << e.table;
    }
    EXPECT_STREQ("Side 3", store->mo_inningsWins[3].ms_name);
    EXPECT_EQ(7, store->mo_highestTotals[0].mi_value2);
    // Only a flag field of exactly "1" sets the flag: row 1 had "2" and reads as 0.
    EXPECT_EQ(1, store->mo_highestTotals[0].mb_flag);
    EXPECT_EQ(0, store->mo_highestTotals[1].mb_flag);
    EXPECT_STREQ("Harbour Town", store->mo_highestTotals[0].ms_name);
    EXPECT_EQ(4, store->mo_fourthInningsWins[0].mi_value2);
    EXPECT_STREQ("Chasers", store->mo_fourthInningsWins[0].ms_name);
    EXPECT_EQ(30, store->mo_highestAggregates[0].mi_value2);
    EXPECT_EQ(40, store->mo_lowestAggregates[0].mi_value2);
    EXPECT_STREQ("Collapsers", store->mo_lowestTotals[0].ms_name);
    EXPECT_STREQ("Quicker", store->mo_fastestHundreds[0].ms_name);
    EXPECT_EQ(12, store->mo_bestInningsBowling[0].mi_value2);
    EXPECT_EQ(34, store->mo_bestMatchBowling[19].mi_value2);

    // Columns the file does not carry keep their values: the aggregates have
    // no side name, the lowest totals no wickets.
    EXPECT_STREQ(aggregateNameBefore.c_str(), store->mo_highestAggregates[0].ms_name);
    EXPECT_EQ(lowestTotalWicketsBefore, store->mo_lowestTotals[5].mi_value2);

    // Every id of a file entry is -1: no links to players, sides or matches.
    for (const CPartnershipRecordEntry& e : store->mo_partnerships) {
        EXPECT_EQ(-1, e.mi_player1);
        EXPECT_EQ(-1, e.mi_player2);
        EXPECT_EQ(-1, e.mo_match.mi_id);
    }
    for (int id : {101, 102, 103, 110, 111}) {
        int rows = 0;
        const CPlayerRecordEntry* t = store->playerTable(id, &rows);
        for (int i = 0; i < rows; ++i) {
            EXPECT_EQ(-1, t[i].mi_player) << id;
            EXPECT_EQ(-1, t[i].mo_match.mi_id) << id;
        }
    }
    for (int id : {104, 105, 106, 107, 108, 120, 121, 122, 123}) {
        int rows = 0;
        const CTeamRecordEntry* t = store->teamTable(id, &rows);
        for (int i = 0; i < rows; ++i) {
            EXPECT_EQ(-1, t[i].mi_side) << id;
            EXPECT_EQ(-1, t[i].mo_match.mi_id) << id;
        }
    }
}

TEST(RecordsBasinCsv, DamagedFieldsAreCutOrReadAsZero)
{
    std::string longName(30, 'N');
    std::string longSide(60, 'S');
    std::string longMatch(80, 'M');
    std::string longGround(50, 'G');
    std::string longSeason(25, 'Y');
    std::string csv = "heading\n";
    // "abc" reads as 0 and " 42x" as 42, so leading spaces and trailing junk are ignored. Overlong
    // texts are cut to their field size minus one: 30 → 19, 80 → 59, 50 → 39, 25 → 15.
    csv += "abc, 42x," + longName + "," + longMatch + "," + longGround + "," + longSeason + "\n";
    csv += "  77,1\n";                           // a row with two fields only
    // The last field takes the rest of the line, commas included, and is cut to 15 characters.
    csv += "-5,0,Short,M,G,Season,with,commas\n"; // the last field runs to the end
    // An empty row still uses up a row: entry 3 gets value 0. Together with the 16 rows of the
    // loop, this keeps the section at 20 rows.
    csv += "\r\n";                                // an empty row
    for (int i = 4; i < 20; ++i)
        csv += "1,0,x,m,g,s\n";
    csv += "partnerships\n";
    // The flag 1 makes the partnership unbroken (ended 0). The trailing carriage return is
    // stripped from the season.
    csv += "12,1," + longName + "," + longName + ",M,G,S\r\n";
    for (int i = 1; i < 10; ++i)
        csv += "1,0,a,b,m,g,s\n";
    csv += "innings wins\n";
    // An 11-digit count overflows int32. The log shows it saturating to 2147483647 first, then
    // being held at 10000000. The file then ends one row into the third section.
    csv += "99999999999," + longSide + ",M,G,S\n";

    std::string path = tempPath("records_damaged.csv");
    writeText(path, csv);
    auto store = std::make_unique<CRecordsBasin>();
    startLogCapture();
    // A file that ends early is still a successful read.
    EXPECT_TRUE(store->readCsvFile(path.c_str(), "MIRROR"));
    stopLogCapture();

    const CPlayerRecordEntry& r0 = store->mo_highestScores[0];
    EXPECT_EQ(0, r0.mi_value);
    EXPECT_EQ(42, r0.mi_value2);
    EXPECT_EQ(longName.substr(0, 19), r0.ms_name);
    EXPECT_EQ(longMatch.substr(0, 59), r0.mo_match.ms_match);
    EXPECT_EQ(longGround.substr(0, 39), r0.mo_match.ms_ground);
    EXPECT_EQ(longSeason.substr(0, 15), r0.mo_match.ms_season);

    const CPlayerRecordEntry& r1 = store->mo_highestScores[1];
    EXPECT_EQ(77, r1.mi_value);
    EXPECT_EQ(1, r1.mi_value2);
    EXPECT_STREQ("-", r1.ms_name);  // columns missing from the row keep their values
    EXPECT_STREQ("-", r1.mo_match.ms_season);

    EXPECT_EQ(-5, store->mo_highestScores[2].mi_value);
    EXPECT_STREQ("Season,with,com", store->mo_highestScores[2].mo_match.ms_season);
    // Entry 3 is the empty line's row, read as 0.
    EXPECT_EQ(0, store->mo_highestScores[3].mi_value);

    const CPartnershipRecordEntry& p = store->mo_partnerships[0];
    EXPECT_EQ(12, p.mi_runs);
    EXPECT_EQ(0, p.mb_ended);
    EXPECT_EQ(longName.substr(0, 19), p.ms_name1);
    EXPECT_EQ(longName.substr(0, 19), p.ms_name2);
    EXPECT_STREQ("S", p.mo_match.ms_season);  // the carriage return is not text

    EXPECT_EQ(10000000, store->mo_inningsWins[0].mi_value); // held at the counts' limit, logged
    EXPECT_TRUE(logContains("records_damaged.csv: 2147483647 to 10000000"));
    EXPECT_EQ(longSide.substr(0, 39), store->mo_inningsWins[0].ms_name);
    EXPECT_STREQ("S", store->mo_inningsWins[0].mo_match.ms_season);
}

TEST(RecordsBasinCsv, ShortFileKeepsWhatItRead)
{
    std::string full = fixtureCsv();
    // Cut in the middle of the third section (innings wins), after four rows.
    size_t cut = 0;
    int lines = 0;
    // Stops after 37 newlines: heading and 20 rows, heading and 10 rows, then the innings-wins
    // heading and its rows 0..3.
    while (lines < 1 + 20 + 1 + 10 + 1 + 4) {
        cut = full.find('\n', cut) + 1;
        ++lines;
    }
    std::string path = tempPath("records_short.csv");
    // The appended text has no newline, so it is read as innings-wins row 4.
    writeText(path, full.substr(0, cut) + "1299,Half a row");

    auto store = std::make_unique<CRecordsBasin>();
    fillStore(*store);
    int runsWinsBefore = store->mo_runsWins[0].mi_value;
    int lastInningsWinBefore = store->mo_inningsWins[9].mi_value;
    EXPECT_TRUE(store->readCsvFile(path.c_str(), "BASE"));
    EXPECT_EQ(400, store->mo_highestScores[0].mi_value);
    EXPECT_EQ(180, store->mo_partnerships[0].mi_runs);
    EXPECT_EQ(1203, store->mo_inningsWins[3].mi_value);
    EXPECT_EQ(1299, store->mo_inningsWins[4].mi_value);  // the unterminated last line
    EXPECT_STREQ("Half a row", store->mo_inningsWins[4].ms_name);
    EXPECT_EQ(lastInningsWinBefore, store->mo_inningsWins[9].mi_value);
    // Rows past the cut keep their fillStore ids as well as their values, so ids are cleared only
    // in rows actually read.
    EXPECT_NE(-1, store->mo_inningsWins[9].mi_side);
    EXPECT_EQ(runsWinsBefore, store->mo_runsWins[0].mi_value);

    // An empty file, or one empty line, opens: nothing is read and the
    // store stays as it was.
    std::vector<uint8_t> before = imageOf(*store);
    // The empty file and the single newline both open and read nothing; a lone line is taken as a
    // heading with no rows.
    for (const char* text : {"", "\n"}) {
        writeText(path, text);
        EXPECT_TRUE(store->readCsvFile(path.c_str(), "BASE"));
        EXPECT_EQ(before, imageOf(*store));
    }
}

TEST(RecordsBasinCsv, MissingFileLeavesTheStoreAndLogsTheFolder)
{
    auto store = std::make_unique<CRecordsBasin>();
    fillStore(*store);
    std::vector<uint8_t> before = imageOf(*store);
    std::string path = tempPath("no_such_records.csv");
    // Makes sure the file is absent, whatever an earlier run left.
    remove(path.c_str());
    // The notice is given once per folder: an earlier test may have had it.
    resetMirrorNotice();
    startLogCapture();
    // The MIRROR attempt gives the one-time folder notice; the BASE attempt gives the error line.
    EXPECT_FALSE(store->readCsvFile(path.c_str(), "MIRROR"));
    EXPECT_FALSE(store->readCsvFile(path.c_str(), "BASE"));
    stopLogCapture();
    EXPECT_TRUE(logContains("Information: tables without a copy in MIRROR are read from BASE"));
    EXPECT_TRUE(logContains("Error reading CRecordsBasin from BASE... returning false"));
    EXPECT_FALSE(logContains("SUCCESS"));
    EXPECT_EQ(before, imageOf(*store));
}

// The default database's records files hold a history in the file layout:
// a read replaces every column the file has, whatever the store held, and
// the tables a kind of match can fill start with entries.
TEST(RecordsBasinCsv, DefaultDatabaseFilesReadAsWholeStoresWithAHistory)
{
    for (const char* name : {"fcrecs.csv", "terecs.csv", "larecs.csv", "odrecs.csv", "t2recs.csv",
                             "tirecs.csv", "cusser_te.csv", "cusser_od.csv", "cusser_20.csv"}) {
        // Relative to the test's working directory, which must hold the default database.
        std::string path = std::string("db/wtt/") + name;
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(readWholeFile(path, bytes)) << path;
        int lineCount = 0;
        for (uint8_t b : bytes)
            lineCount += (b == '\n');
        // 195 newlines: fifteen headings and 180 rows, the same shape as fixtureCsv.
        EXPECT_EQ(15 + 180, lineCount) << name;  // fifteen headings, 180 rows

        auto fresh = std::make_unique<CRecordsBasin>();
        EXPECT_TRUE(fresh->readCsvFile(path.c_str(), "BASE"));
        const std::vector<uint8_t> read = imageOf(*fresh);
        // A positive top value in both tables shows that each file holds real entries rather than
        // empty ones.
        EXPECT_GT(fresh->mo_highestScores[0].mi_value, 0) << name;
        EXPECT_GT(fresh->mo_highestTotals[0].mi_value, 0) << name;

        auto store = std::make_unique<CRecordsBasin>();
        fillStore(*store);
        store->mi_kind = 0;
        store->mi_noticesOff = 0;
        EXPECT_TRUE(store->readCsvFile(path.c_str(), "BASE")) << name;
        // Every column of the file layout is read over what the store held;
        // the only columns the file lacks (side names of the aggregates,
        // wickets of the lowest totals) keep it, and are put back here.
        for (CTeamRecordEntry& e : store->mo_highestAggregates)
            snprintf(e.ms_name, sizeof e.ms_name, "-");
        for (CTeamRecordEntry& e : store->mo_lowestAggregates)
            snprintf(e.ms_name, sizeof e.ms_name, "-");
        // The win and draw sections and the lowest totals have no value2 or flag field.
        for (int id : {106, 120, 121, 122, 123}) {
            for (int i = 0; i < 10; ++i) {
                store->teamTable(id, nullptr)[i].mi_value2 = 0;
                store->teamTable(id, nullptr)[i].mb_flag = 0;
            }
        }
        // The fourth-innings and aggregate sections have no flag field.
        for (int id : {105, 107, 108}) {
            for (int i = 0; i < 10; ++i)
                store->teamTable(id, nullptr)[i].mb_flag = 0;
        }
        // Fastest fifties and hundreds have no value2 field.
        for (int id : {102, 103}) {
            for (int i = 0; i < 10; ++i)
                store->playerTable(id, nullptr)[i].mi_value2 = 0;
        }
        EXPECT_EQ(read, imageOf(*store)) << name;
    }
}

// The loader's two-folder try: the edits folder first, the installed folder
// when the file is not there.
TEST(RecordsBasinCsv, ReadsFromTheFolderTheLoaderSelects)
{
    char savedBase[kTableFolderSize];
    char savedMirror[kTableFolderSize];
    // The folder globals are saved here and restored at the end, so later tests see the folders
    // they expect.
    memcpy(savedBase, g_basePath, sizeof savedBase);
    memcpy(savedMirror, g_mirrorPath, sizeof savedMirror);
    uint8_t savedUse = g_useMirror;

    std::string mirror = tempPath("records_mirror");
    makeDirectory(mirror.c_str());
    // Removes any copy a previous run left, so the first read has to fall back to BASE.
    remove((mirror + "/terecs.csv").c_str());
    copyFieldText(g_basePath, "db/wtt");
    copyFieldText(g_mirrorPath, mirror.c_str());

    auto store = std::make_unique<CRecordsBasin>();
    fillStore(*store);
    startLogCapture();
    // The loader runs the lambda with MIRROR and, when that fails, with BASE. readCsv takes the
    // bare file name and finds it in the selected folder.
    EXPECT_TRUE(readMirrorThenBase([&] { return store->readCsv("terecs.csv"); }));
    stopLogCapture();
    EXPECT_TRUE(logContains("Information: tables without a copy in MIRROR are read from BASE"));
    EXPECT_TRUE(logContains("SUCCESS reading CRecordsBasin from BASE..."));
    auto installed = std::make_unique<CRecordsBasin>();
    EXPECT_TRUE(installed->readCsvFile("db/wtt/terecs.csv", "BASE"));
    EXPECT_EQ(installed->mo_highestScores[0].mi_value, store->mo_highestScores[0].mi_value);
    // 400 is the fixture's top score; its absence shows the fixture has not been read yet.
    EXPECT_NE(400, store->mo_highestScores[0].mi_value);

    // A copy in the edits folder wins.
    writeText(mirror + "/terecs.csv", fixtureCsv());
    startLogCapture();
    EXPECT_TRUE(readMirrorThenBase([&] { return store->readCsv("terecs.csv"); }));
    stopLogCapture();
    EXPECT_TRUE(logContains("SUCCESS reading CRecordsBasin from MIRROR..."));
    // With the mirror copy present, BASE is never tried.
    EXPECT_FALSE(logContains("from BASE"));
    EXPECT_EQ(400, store->mo_highestScores[0].mi_value);

    memcpy(g_basePath, savedBase, sizeof savedBase);
    memcpy(g_mirrorPath, savedMirror, sizeof savedMirror);
    g_useMirror = savedUse;
}

namespace {

// A small world: three players, a club, a country, a ground, a season, a
// match in play and an archived one.
class RecordsWorldTest : public ::testing::Test {
protected:
    // Fills the db_ globals that the entry-text functions read. Each vector is cleared first, so
    // nothing from another test remains.
    void SetUp() override
    {
        db_players.clear();
        db_players.resize(3);
        // Nationality 5 selects the first-name form of a player's name; the others use initials
        // (see the cases in EntryTextsFollowTheLiveIds).
        setPlayer(0, "Tom", "T", "Hardy", 5);
        setPlayer(1, "John", "JR", "Cole", 12);
        setPlayer(2, "Amos", "A", "Teller", 37);

        db_teams.clear();
        db_teams.resize(1);
        db_teams[0].mi_id = 1001;
        copyFieldText(db_teams[0].ms_name, "Harbour Town");
        db_countries.clear();
        db_countries.resize(1);
        db_countries[0].mi_id = 3;
        copyFieldText(db_countries[0].ms_name, "Westland");
        copyFieldText(db_countries[0].ms_competitionName, "Westland Select");
        db_grounds.clear();
        db_grounds.resize(1);
        db_grounds[0].mi_id = 7;
        copyFieldText(db_grounds[0].ms_name, "Kingsmead Park");
        db_seasons.clear();
        db_seasons.resize(1);
        db_seasons[0].mi_id = 374;
        copyFieldText(db_seasons[0].ms_name, "2012");

        // Matches are held by raw pointer in the globals, and TearDown deletes them.
        CMatch* live = new CMatch();
        live->mi_id = 500;
        live->mi_team1 = 1001;
        live->mi_team2 = 3;
        live->mi_competition = 10;
        live->mi_ground = 7;
        // Season 374 exists in db_seasons, so the live match's date text is "2012".
        live->mc_startDate.mi_season = 374;
        db_matches.push_back(live);
        CMatch* archived = new CMatch();
        archived->mi_id = 501;
        archived->mi_team1 = 3;
        archived->mi_team2 = 1001;
        // The archived match's competition, 502, shows the country by its competition name. Its
        // season, 999, is not in db_seasons.
        archived->mi_competition = 502;
        archived->mi_ground = 7;
        archived->mc_startDate.mi_season = 999;
        db_archivedMatches.push_back(archived);
    }
    void TearDown() override
    {
        // TearDown deletes and then clears. A second call, such as gtest's own after the explicit
        // call in the freeze test, finds empty vectors and deletes nothing again.
        for (CMatch* m : db_matches)
            delete m;
        for (CMatch* m : db_archivedMatches)
            delete m;
        db_matches.clear();
        db_archivedMatches.clear();
        db_players.clear();
        db_teams.clear();
        db_countries.clear();
        db_grounds.clear();
        db_seasons.clear();
    }
    static void setPlayer(int index, const char* first, const char* initials, const char* surname, int nationality)
    {
        // db_players must already hold index + 1 entries.
        CPlayer& p = db_players[index];
        copyFieldText(p.ms_firstName, first);
        copyFieldText(p.ms_initials, initials);
        copyFieldText(p.ms_surname, surname);
        p.mi_nationality = nationality;
    }
    // Puts the same text into all three match fields, so any field that gets replaced stands out.
    static void setMatch(CMatchReference& ref, int32_t id, const char* text)
    {
        ref.mi_id = id;
        copyFieldText(ref.ms_match, text);
        copyFieldText(ref.ms_ground, text);
        copyFieldText(ref.ms_season, text);
    }
};

bool looksLikeDayMonthYear(const char* text)
{
    int d = 0, m = 0, y = 0;
    char rest = 0;
    // Exactly three numbers must be read. Any character after the year fills %c and makes the
    // count 4. For example, "05/03/2024" gives d 5, m 3, y 2024 and passes.
    return sscanf(text, "%d/%d/%d%c", &d, &m, &y, &rest) == 3 && d >= 1 && d <= 31 && m >= 1 && m <= 12 && y >= 2000;
}

} // namespace

TEST_F(RecordsWorldTest, EntryTextsFollowTheLiveIds)
{
    struct Case { int32_t player; const char* name; } players[] = {
        {0, "Tom Hardy"},   // nationality 5: first name and surname
        {1, "JR Cole"},     // any other: initials and surname
        {2, "Amos Teller"}, // 37
        {3, "Error"},       // outside db_players
        {-7, "Error"},
        {-1, "stored"},
    };
    for (const Case& c : players) {
        // The id -1 leaves the buffer's text alone. Ids outside db_players overwrite it with
        // "Error".
        char name[20] = "stored";
        EXPECT_STREQ(c.name, recordEntryPlayerName(name, c.player)) << c.player;
        EXPECT_STREQ(c.name, name) << c.player;
    }

    // 30000 gives "Error", while 29999, 1500, 42 and -1 match no club or country and leave the
    // stored name.
    struct TeamCase { int32_t side; const char* name; } sides[] = {
        {1001, "Harbour Town"}, {3, "Westland"}, {30000, "Error"},
        {-1, "stored"}, {1500, "stored"}, {42, "stored"},  // no such club or country
        {29999, "stored"},                                 // still a club id
    };
    for (const TeamCase& c : sides) {
        CTeamRecordEntry e;
        e.mi_side = c.side;
        copyFieldText(e.ms_name, "stored");
        EXPECT_STREQ(c.name, recordEntryTeamName(e)) << c.side;
        // Looking up the name never changes the side id.
        EXPECT_EQ(c.side, e.mi_side);
    }

    // A match in play: texts derived, the id kept.
    CMatchReference live;
    setMatch(live, 500, "old");
    // A live match's text is "team1 vs team2": club 1001's name, then country 3's name.
    EXPECT_STREQ("Harbour Town vs Westland", recordEntryMatchText(live));
    EXPECT_STREQ("Kingsmead Park", recordEntryGroundText(live));
    EXPECT_STREQ("2012", recordEntryDateText(live));
    EXPECT_EQ(500, live.mi_id);

    // An archived match in a competition that shows countries by their
    // competition name, outside the calendar: today's date.
    CMatchReference archived;
    setMatch(archived, 501, "old");
    EXPECT_STREQ("Westland Select vs Harbour Town", recordEntryMatchText(archived));
    EXPECT_TRUE(looksLikeDayMonthYear(recordEntryDateText(archived))) << archived.ms_season;

    // A match in neither list, and a file entry: the stored texts.
    for (int32_t id : {777, -1}) {
        CMatchReference ref;
        setMatch(ref, id, "stored");
        EXPECT_STREQ("stored", recordEntryMatchText(ref));
        EXPECT_STREQ("stored", recordEntryGroundText(ref));
        EXPECT_STREQ("stored", recordEntryDateText(ref));
    }
}

TEST_F(RecordsWorldTest, FreezingTurnsLiveEntriesIntoTextOnce)
{
    auto store = std::make_unique<CRecordsBasin>();
    store->mi_kind = 2;
    CPartnershipRecordEntry& p = store->mo_partnerships[4];
    p.mi_player1 = 0;
    p.mi_player2 = 1;
    p.mi_runs = 180;
    p.mb_ended = 0;
    setMatch(p.mo_match, 500, "-");
    CPlayerRecordEntry& score = store->mo_highestScores[0];
    score.mi_player = 2;
    score.mi_value = 210;
    // 777 matches no stored match: its texts stay, but freezing still sets the id to -1.
    setMatch(score.mo_match, 777, "Old Match");  // no longer stored
    CPlayerRecordEntry& bowling = store->mo_bestMatchBowling[19];
    // 99 is outside db_players, so the frozen name is "Error".
    bowling.mi_player = 99;
    setMatch(bowling.mo_match, 501, "-");
    CTeamRecordEntry& total = store->mo_highestTotals[0];
    total.mi_side = 1001;
    total.mi_value = 512;
    total.mb_flag = 1;
    setMatch(total.mo_match, 500, "-");
    CTeamRecordEntry& draw = store->mo_closestDraws[9];
    // Only the side is set here. The match reference keeps whatever a new entry holds.
    draw.mi_side = 3;
    CTeamRecordEntry& aggregate = store->mo_lowestAggregates[2];
    aggregate.mi_value = 300;
    setMatch(aggregate.mo_match, 500, "-");  // no side: only the match is frozen

    // Replaces each live id with its text and sets the id to -1, for the partnership, player and
    // team tables alike.
    store->storeNamesAsText();

    EXPECT_STREQ("Tom Hardy", p.ms_name1);
    EXPECT_STREQ("JR Cole", p.ms_name2);
    EXPECT_EQ(-1, p.mi_player1);
    EXPECT_EQ(-1, p.mi_player2);
    EXPECT_EQ(180, p.mi_runs);
    EXPECT_EQ(0, p.mb_ended);
    EXPECT_EQ(-1, p.mo_match.mi_id);
    EXPECT_STREQ("Harbour Town vs Westland", p.mo_match.ms_match);
    EXPECT_STREQ("Kingsmead Park", p.mo_match.ms_ground);
    EXPECT_STREQ("2012", p.mo_match.ms_season);

    EXPECT_STREQ("Amos Teller", score.ms_name);
    EXPECT_EQ(-1, score.mo_match.mi_id);
    EXPECT_STREQ("Old Match", score.mo_match.ms_match);
    EXPECT_STREQ("Error", bowling.ms_name);
    EXPECT_EQ(-1, bowling.mi_player);
    EXPECT_STREQ("Westland Select vs Harbour Town", bowling.mo_match.ms_match);
    EXPECT_TRUE(looksLikeDayMonthYear(bowling.mo_match.ms_season));

    EXPECT_STREQ("Harbour Town", total.ms_name);
    EXPECT_EQ(-1, total.mi_side);
    EXPECT_EQ(1, total.mb_flag);
    EXPECT_STREQ("Westland", draw.ms_name);
    EXPECT_EQ(-1, draw.mi_side);
    EXPECT_STREQ("-", aggregate.ms_name);
    EXPECT_STREQ("Harbour Town vs Westland", aggregate.mo_match.ms_match);
    EXPECT_EQ(2, store->mi_kind);

    // Frozen entries no longer depend on the world: the second freeze, after
    // the players, sides and matches are gone, changes nothing.
    std::vector<uint8_t> frozen = imageOf(*store);
    // Empties the world, so any id still live would now produce "Error" or change the text.
    TearDown();
    store->storeNamesAsText();
    EXPECT_EQ(frozen, imageOf(*store));
    // With the id now -1, the stored name comes back as it is.
    EXPECT_STREQ("Tom Hardy", recordEntryPlayerName(p.ms_name1, p.mi_player1));
}
