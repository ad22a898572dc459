/*
 * Tests the players, player extras and injuries tables: the players.cd9 text reader, the
 * db240782.dbj binary writer and reader, the pl_extra.csv reader with applyPlayerExtras, and the
 * db291299.dbj injury reader. PlayerLine builds a text row column by column, and the fixture
 * writes rows or binary images into its BASE folder. Each test then calls a loader and checks
 * db_players and the other global tables, along with the captured log. Fixture tests point
 * g_cricket at their own game and empty the people tables in both SetUp and TearDown, so no test
 * sees another's rows. DefaultPlayersTest instead reads the shipped tables under db/wtt and must
 * run from the game folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "data/byte_io.h"
#include "data/player_tables.h"
#include "data/table_file.h"
#include "data/table_folders.h"
#include "data/tables.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/random.h"

namespace {

// Empties every global people table and zeroes both counts, so a test never sees players, extras,
// injuries, countries or teams loaded by an earlier one.
void clearPeopleTables()
{
    db_players.clear();
    db_playerExtras.clear();
    db_injuries.clear();
    db_countries.clear();
    db_teams.clear();
    g_playerCount = 0;
    g_teamCount = 0;
}

// One line of "players.cd9" built column by column (1-based, as the file
// is documented), starting from a plain valid player.
struct PlayerLine {
    // One string per column, at index column - 1; a column never set stays "0".
    std::vector<std::string> cols;

    PlayerLine(const char* first, const char* surname)
    {
        // All kPlayerTextColumns columns exist before any set(), so set() can reach any column up
        // to that count. The tests below show columns 4 to 6 hold day, month and year of birth
        // (12/6/1985 here), 20 and 21 the two batting positions, and 192 the alternative surname.
        cols.assign(kPlayerTextColumns, "0");
        set(1, first).set(2, "A").set(3, surname);
        set(4, 12).set(5, 6).set(6, 1985).set(7, 3);
        set(10, 40).set(12, 0).set(13, 20);
        set(14, 60).set(15, 55).set(16, 30).set(17, 50).set(18, 65);
        set(20, 4).set(21, 4);
        // Columns 22 to 27 get 60, 61, 62, 58, 59, 60 (58 + c % 5), which keeps them in the skill
        // range without all being equal.
        for (int c = 22; c <= 27; ++c)
            set(c, 58 + c % 5);
        set(28, 62).set(29, 35).set(31, 4);
        // Columns 32 to 35 get 32, 30, 31, 32.
        for (int c = 32; c <= 35; ++c)
            set(c, 30 + c % 3);
        set(36, 2);
        // Columns 37 to 40 get 87 to 90.
        for (int c = 37; c <= 40; ++c)
            set(c, 50 + c);
        set(42, 7).set(43, 8);
        set(185, "unused").set(192, "-");
    }
    // No range check: column must lie in 1..kPlayerTextColumns. Returning *this lets the
    // constructor and tests chain calls.
    PlayerLine& set(int column, const std::string& value)
    {
        cols[static_cast<size_t>(column - 1)] = value;
        return *this;
    }
    // Numbers are written in decimal through std::to_string, so negative values keep their minus
    // sign in the row.
    PlayerLine& set(int column, int value) { return set(column, std::to_string(value)); }
    // Column of statistic `field` (0-based within the 23) of block `block`.
    PlayerLine& stat(int block, int field, int value) { return set(44 + block * 23 + field, value); }

    // Columns are joined with commas and no quoting, so a value containing a comma would shift
    // later columns. Each row ends with one "\n"; tests append "\r" or blank lines after it to
    // build other line ends.
    std::string text() const
    {
        std::string line;
        for (size_t i = 0; i < cols.size(); ++i) {
            if (i > 0)
                line += ",";
            line += cols[i];
        }
        return line + "\n";
    }
};

// The bytes of a player's record in db240782.dbj.
std::vector<uint8_t> recordBytes(const CPlayer& p)
{
    // A fresh writer holds exactly one record, so the returned size is the record size that the
    // first test checks.
    ByteWriter out;
    writePlayerBinaryRecord(out, p);
    return out.bytes();
}

// Reads four bytes at offset through ByteReader::i32, so the checks compare values as the reader
// decodes them; offset + 4 must not pass the end of bytes.
int32_t int32At(const std::vector<uint8_t>& bytes, size_t offset)
{
    ByteReader in(bytes.data() + offset, 4);
    return in.i32();
}

// BASE and MIRROR folders of its own for every test, a game state, and the
// people tables empty before and after.
class PlayerTablesTest : public TableFoldersTest {
protected:
    // The base SetUp runs first so the folders exist. The old g_cricket is saved before it is
    // replaced so TearDown can put it back. seedRandom(11) makes the draws at load (leadership,
    // injuries) repeatable, and capture starts last so the log holds only the test's own lines.
    void SetUp() override
    {
        TableFoldersTest::SetUp();
        m_savedGame = g_cricket;
        g_cricket = &m_game;
        clearPeopleTables();
        seedRandom(11);
        startLogCapture();
    }
    // Undoes SetUp in reverse order, ending with the base TearDown that removes the folders.
    void TearDown() override
    {
        stopLogCapture();
        // Closes any text table a reader left open, so it does not carry into the next test.
        closeTextTable();
        clearPeopleTables();
        g_cricket = m_savedGame;
        TableFoldersTest::TearDown();
    }

    using TableFoldersTest::writeBase;
    // The using declaration keeps the base class's byte-vector writeBase overloads visible;
    // without it this text overload would hide them.
    void writeBase(const char* name, const std::string& text) const { writeBaseText(name, text); }
    // Rows go into the file in vector order, so a row's index in lines is its record number in the
    // log.
    void writePlayersText(const std::vector<PlayerLine>& lines)
    {
        std::string text;
        for (const PlayerLine& line : lines)
            text += line.text();
        writeBase("players.cd9", text);
    }
    // A binary players table of the records, with the given count.
    static std::vector<uint8_t> playersBinary(int32_t count, const std::vector<CPlayer>& records)
    {
        // The count is written first and need not match the records that follow, which lets tests
        // build tables whose count lies.
        ByteWriter out;
        out.i32(count);
        for (const CPlayer& p : records)
            writePlayerBinaryRecord(out, p);
        return out.bytes();
    }
    // Birth 3/4/1990 matches the "3,4,1990" in the pl_extra.csv rows below. Leadership 30 lies
    // above the values the binary reader redraws.
    static CPlayer namedPlayer(const char* first, const char* surname)
    {
        CPlayer p;
        copyFieldText(p.ms_firstName, first);
        copyFieldText(p.ms_surname, surname);
        p.mi_birthDay = 3;
        p.mi_birthMonth = 4;
        p.mi_birthYear = 1990;
        p.mi_leadership = 30;
        p.mi_fcPosition = p.mi_loPosition = 5;
        p.mi_battingPotential = 50;
        return p;
    }

    // g_cricket points here for the whole test; m_savedGame holds the pointer it had before.
    CCricket m_game;
    CCricket* m_savedGame = nullptr;
};

// ---------------------------------------------------------------------------
// Record layouts

TEST(PlayerTableRecords, ByteImagesHaveTheFileSizesAndOffsets)
{
    CPlayer p;
    // Nineteen characters plus the terminator fill the 20-byte first-name field that starts at
    // offset 4, so the zero lands at byte 23.
    copyFieldText(p.ms_firstName, "ABCDEFGHIJKLMNOPQRS"); // 19 characters
    copyFieldText(p.ms_altSurname, "Zed");
    p.mi_secondNationality = 9;
    p.mb_homeQualifiedAbroad = 1;
    p.mi_keeper = 1;
    p.mb_noT20 = 1;
    p.mc_stats[0].mi_matches = 41;
    p.mc_stats[6].mi_matches = 42;
    p.mc_stats[11].mi_extraB = 43;
    p.mi_bblWage = 44;
    const std::vector<uint8_t> bytes = recordBytes(p);
    ASSERT_EQ(kPlayerBinaryRecordSize, bytes.size());
    EXPECT_EQ(0, bytes[4 + 19]);                    // a 19-character name ends with one zero byte
    // The flag is written as -5 in the second-nationality slot in place of the 9 the record holds,
    // matching the -5 in text column 12 that sets the flag when read.
    EXPECT_EQ(-5, int32At(bytes, 66));              // home qualified abroad
    EXPECT_EQ(1, int32At(bytes, 274));              // keeper
    EXPECT_EQ(1, bytes[303]);                       // no twenty-over matches
    // Block 0 starts at 305; matches sits at +8, after the first team (+0) and player (+4).
    EXPECT_EQ(41, int32At(bytes, 305 + 8));         // block 0 first
    // The second block in the file is season block 6, not career block 1.
    EXPECT_EQ(42, int32At(bytes, 305 + 109 + 8));   // then its season block 6
    // File position 11 holds mc_stats[11], so 305 + 11 * 109 + 105 is that block's mi_extraB.
    EXPECT_EQ(43, int32At(bytes, 305 + 11 * 109 + 105));
    // The alternative surname starts at 1613, straight after the twelfth block (305 + 12 * 109).
    EXPECT_EQ('Z', bytes[1613]);
    EXPECT_EQ(44, int32At(bytes, 1657));
    EXPECT_EQ(9, p.mi_secondNationality); // the record itself is not changed

    // Only the size of a default injury record is checked here; its fields are read back in the
    // injury tests.
    CInjury injury;
    ByteWriter out;
    writeInjuryRecord(out, injury);
    EXPECT_EQ(kInjuryRecordSize, out.size());
}

// Every statistics block at its place in the record (a career block, then
// its season block), each of its fields at its offset in the block, and the
// same blocks back from the file.
TEST_F(PlayerTablesTest, EveryStatisticsBlockLiesAtItsPlaceAndReadsBack)
{
    // File position at holds block kFileOrder[at]: career block k (0..5), then its season block k
    // + 6, so position 1 holds block 6 and position 10 holds block 5.
    const int kFileOrder[12] = {0, 6, 1, 7, 2, 8, 3, 9, 4, 10, 5, 11};
    CPlayer p = namedPlayer("Blake", "Orde");
    // The 18 counts that lie one after another from block offset 29, listed in file order.
    auto fieldsOf = [](CHistoryRecord& b) {
        return std::vector<int32_t*>{&b.mi_ballsFaced, &b.mi_hundreds, &b.mi_fifties, &b.mi_catches,
                                     &b.mi_stumpings, &b.mi_fours, &b.mi_sixes, &b.mi_ballsBowled,
                                     &b.mi_maidens, &b.mi_runsConceded, &b.mi_wickets, &b.mi_bestWickets,
                                     &b.mi_bestRuns, &b.mi_bestMatchWickets, &b.mi_bestMatchRuns,
                                     &b.mi_fourWickets, &b.mi_fiveWickets, &b.mi_tenWicketMatches};
    };
    for (int k = 0; k < 12; ++k) {
        CHistoryRecord& b = p.mc_stats[k];
        // Each block gets its own values, e.g. block 2: matches 3001, runs 3004 and the 18 counts
        // 3010 to 3027, so a block at the wrong place shows up.
        const int32_t base = 1000 * (k + 1);
        b.mi_teams[0] = 1001 + k;
        b.mi_player = 0;
        b.mi_matches = base + 1;
        b.mi_innings = base + 2;
        b.mi_notOuts = base + 3;
        b.mi_runs = base + 4;
        b.mi_highScore = base + 5;
        // The not-out flag alternates 0 and 1 so a swapped pair of blocks also differs in that
        // byte.
        b.mb_highScoreNotOut = static_cast<uint8_t>(k % 2);
        int32_t n = 10;
        for (int32_t* field : fieldsOf(b))
            *field = base + n++;
        b.mi_extraA = base + 50;
        b.mi_extraB = base + 51;
    }
    const std::vector<uint8_t> bytes = recordBytes(p);
    for (int at = 0; at < 12; ++at) {
        const int k = kFileOrder[at];
        // Blocks are 109 bytes each from offset 305, so position 11 starts at 1504.
        const size_t block = 305 + 109 * static_cast<size_t>(at);
        const int32_t base = 1000 * (k + 1);
        EXPECT_EQ(1001 + k, int32At(bytes, block)) << at;
        EXPECT_EQ(0, int32At(bytes, block + 4)) << at;
        // Matches, innings, not-outs, runs and high score are the five counts at +8 to +24.
        for (int32_t n = 1; n <= 5; ++n)
            EXPECT_EQ(base + n, int32At(bytes, block + 4 + 4 * static_cast<size_t>(n))) << at << "/" << n;
        // The flag is one byte at +28, so the 18 counts start at the odd offset +29 and end at
        // +101.
        EXPECT_EQ(k % 2, bytes[block + 28]) << at;
        for (int32_t n = 0; n < 18; ++n)
            EXPECT_EQ(base + 10 + n, int32At(bytes, block + 29 + 4 * static_cast<size_t>(n))) << at << "/" << n;
        // The two extra fields fill the last eight bytes, +101 and +105, closing the 109-byte
        // block.
        EXPECT_EQ(base + 50, int32At(bytes, block + 101)) << at;
        EXPECT_EQ(base + 51, int32At(bytes, block + 105)) << at;
    }

    // The image goes into BASE and is read back through the normal binary loader, checking every
    // block against the values set above.
    writeBase("db240782.dbj", playersBinary(1, {p}));
    ASSERT_TRUE(Read_PlayersBinary());
    ASSERT_EQ(1u, db_players.size());
    for (int k = 0; k < 12; ++k) {
        CHistoryRecord& b = db_players[0].mc_stats[k];
        const int32_t base = 1000 * (k + 1);
        EXPECT_EQ(1001 + k, b.mi_teams[0]) << k;
        EXPECT_EQ(base + 1, b.mi_matches) << k;
        EXPECT_EQ(base + 5, b.mi_highScore) << k;
        EXPECT_EQ(k % 2, b.mb_highScoreNotOut) << k;
        int32_t n = 10;
        for (int32_t* field : fieldsOf(b))
            EXPECT_EQ(base + n++, *field) << k << "/" << n;
        EXPECT_EQ(base + 50, b.mi_extraA) << k;
        EXPECT_EQ(base + 51, b.mi_extraB) << k;
    }
}

// ---------------------------------------------------------------------------
// players.cd9

TEST_F(PlayerTablesTest, TextColumnsAreFixedUpWhileRead)
{
    // Tobias has no surname and Ben has none either; the checks show the six-letter name moves
    // into the surname while the three-letter one stays as the first name.
    PlayerLine moved("Tobias", "");
    PlayerLine shortName("Ben", "");
    PlayerLine nationality51("Carl", "Ferrow");
    // Nationality 51 and second nationality -5 are read as nationality 2, no second nationality
    // and the home-qualified-abroad flag. Column 187 keeps 4500, and column 10 at 1 makes the
    // reader draw a leadership of 5 to 24.
    nationality51.set(7, 51).set(12, -5).set(187, 4500).set(188, 3).set(189, 77).set(10, 1);
    PlayerLine nationality50("Dan", "Gessop");
    // Nationality 50 stays, and a second nationality of -1 gives 0 without the flag. Columns 182,
    // 183 and 198 feed the retirement flags checked below, where the 2 in column 198 leaves its
    // flag clear.
    nationality50.set(7, 50).set(12, -1).set(198, 2).set(182, 1).set(183, 2);
    // The last three columns: not available for first-class, one-day and
    // twenty-over matches.
    nationality51.set(199, 1).set(201, 1);
    nationality50.set(200, 1);
    // Best innings 6 for 40, best match 5 for 80, in block 0 and block 3.
    for (int block : {0, 3})
        nationality50.stat(block, 16, 6).stat(block, 17, 40).stat(block, 18, 5).stat(block, 19, 80);
    // The block fields 16 to 19 hold best innings and best match; the checks expect the match best
    // to come out as 6 for 40 in both blocks, the innings figures.
    writePlayersText({moved, shortName, nationality51, nationality50});

    ASSERT_TRUE(Read_Players());
    EXPECT_TRUE(logContains("SUCCESS reading players.cd9 from BASE..."));
    ASSERT_EQ(4u, db_players.size());
    for (int i = 0; i < 4; ++i) {
        // Ids are the running row numbers, and no text player is marked generated.
        EXPECT_EQ(i, db_players[i].mi_id);
        EXPECT_EQ(0, db_players[i].mb_generated);
    }
    EXPECT_STREQ("Tobias", db_players[0].ms_surname);
    EXPECT_STREQ("", db_players[0].ms_firstName);
    EXPECT_STREQ("Ben", db_players[1].ms_firstName);
    EXPECT_STREQ("", db_players[1].ms_surname);

    const CPlayer& c = db_players[2];
    EXPECT_EQ(2, c.mi_nationality);
    EXPECT_EQ(0, c.mi_secondNationality);
    EXPECT_EQ(1, c.mb_homeQualifiedAbroad);
    EXPECT_EQ(4500, c.mi_islTeam); // only the binary reader drops these
    EXPECT_EQ(0, c.mi_islWage);
    EXPECT_GE(c.mi_leadership, 5);
    EXPECT_LE(c.mi_leadership, 24);
    EXPECT_EQ(1, c.mb_noFirstClass);
    EXPECT_EQ(0, c.mb_noOneDay);
    EXPECT_EQ(1, c.mb_noT20);

    const CPlayer& d = db_players[3];
    EXPECT_EQ(50, d.mi_nationality);
    EXPECT_EQ(0, d.mi_secondNationality);
    EXPECT_EQ(0, d.mb_homeQualifiedAbroad);
    EXPECT_EQ(1, d.mb_retiredT20i);
    EXPECT_EQ(1, d.mb_retiredTest);
    EXPECT_EQ(0, d.mb_retiredOdi); // only a 1 sets it
    EXPECT_EQ(0, d.mb_noFirstClass);
    EXPECT_EQ(1, d.mb_noOneDay);
    EXPECT_EQ(0, d.mb_noT20);
    EXPECT_EQ(6, d.mc_stats[0].mi_bestMatchWickets);
    EXPECT_EQ(40, d.mc_stats[0].mi_bestMatchRuns);
    EXPECT_EQ(5, d.mc_stats[3].mi_bestMatchWickets);
    EXPECT_EQ(80, d.mc_stats[3].mi_bestMatchRuns);
}

TEST_F(PlayerTablesTest, TextReadingStopsAtAnEmptyFirstColumn)
{
    // The empty first name on the second row ends the read, so the valid third row is never
    // loaded.
    writePlayersText({PlayerLine("Amos", "Brack"), PlayerLine("", "Hidden"), PlayerLine("Cyril", "Dunmore")});
    ASSERT_TRUE(Read_Players());
    ASSERT_EQ(1u, db_players.size());
    EXPECT_STREQ("Brack", db_players[0].ms_surname);
}

TEST_F(PlayerTablesTest, BlankLinesAreNoPlayers)
{
    // Unlike an empty first column, the empty line ended by "\r\n" and the blank line at the end
    // are skipped and reading goes on.
    writeBase("players.cd9", PlayerLine("Amos", "Brack").text() + "\r\n" + PlayerLine("Cyril", "Dunmore").text() + "\n\n");
    ASSERT_TRUE(Read_Players());
    ASSERT_EQ(2u, db_players.size());
    EXPECT_STREQ("Cyril", db_players[1].ms_firstName);
}

// A stray carriage return where a line starts (a file with LF-CR line ends)
// is no part of the first name; a lone one closing the file is no player
// and no refused record.
TEST_F(PlayerTablesTest, StrayCarriageReturnsAreNoPartOfTheFirstName)
{
    // The rows run "\n\r", "\n\r\r" and a closing "\r", so each row after the first would start
    // with carriage returns.
    writeBase("players.cd9", PlayerLine("Amos", "Brack").text() + "\r" + PlayerLine("Cyril", "Dunmore").text() +
                                 "\r\r" + PlayerLine("Edwin", "Fairley").text() + "\r");
    ASSERT_TRUE(Read_Players());
    ASSERT_EQ(3u, db_players.size());
    const char* firstNames[3] = {"Amos", "Cyril", "Edwin"};
    const char* surnames[3] = {"Brack", "Dunmore", "Fairley"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_STREQ(firstNames[i], db_players[i].ms_firstName);
        EXPECT_STREQ(surnames[i], db_players[i].ms_surname);
        // The same birth year on every row shows no column moved along.
        EXPECT_EQ(1985, db_players[i].mi_birthYear);
    }
    EXPECT_FALSE(logContains("lacks columns")) << capturedLog();
}

TEST_F(PlayerTablesTest, InjuriesDrawnAtLoadNameTheInjuryById)
{
    // Injuries with ids 100 and 101 are loaded before the players, so the load can attach one of
    // them by id.
    for (int32_t id : {100, 101}) {
        CInjury injury;
        injury.mi_id = id;
        injury.mi_days = 10;
        db_injuries.push_back(injury);
    }
    std::vector<PlayerLine> lines;
    for (int i = 0; i < 400; ++i)
        lines.push_back(PlayerLine("Amos", "Brack").set(13, 90));
    writePlayersText(lines);
    ASSERT_TRUE(Read_Players());
    int injured = 0;
    for (const CPlayer& p : db_players) {
        if (!p.mb_injured)
            continue;
        ++injured;
        EXPECT_TRUE(p.mi_injuryId == 100 || p.mi_injuryId == 101) << p.mi_injuryId;
        EXPECT_EQ(10, p.mi_injuryDays);
    }
    EXPECT_GT(injured, 0);
}

TEST_F(PlayerTablesTest, TextPositionBelowOneReadsAsTen)
{
    PlayerLine line("Amos", "Brack");
    // Columns 20 and 21 are the two positions; both 0 and -3 are read as 10.
    line.set(20, 0).set(21, -3);
    writePlayersText({line});
    ASSERT_TRUE(Read_Players());
    ASSERT_EQ(1u, db_players.size());
    EXPECT_EQ(10, db_players[0].mi_fcPosition);
    EXPECT_EQ(10, db_players[0].mi_loPosition);
}

TEST_F(PlayerTablesTest, MissingTextTableEmptiesThePlayersAndSaysSo)
{
    // Three leftover players show that a failed read empties the table instead of leaving it.
    db_players.resize(3);
    // With MIRROR in use and the file in neither folder, the read fails but still logs the MIRROR
    // notice.
    g_useMirror = 1;
    EXPECT_FALSE(Read_Players());
    EXPECT_TRUE(db_players.empty());
    EXPECT_TRUE(logContains("Information: tables without a copy in MIRROR are read from BASE"));
}

// Damaged text: an over-long field is cut to its member and the columns
// after it stay in place; a line cut short at the end of the file is read
// without running on.
TEST_F(PlayerTablesTest, DamagedTextTablesLoadWithinBounds)
{
    // Each over-long value is cut to its field less the terminator: 300 and 40 letters to 19, 12
    // initials to 5, 30 to 19. Nationality in column 7 shows the columns after them stayed in
    // place.
    PlayerLine longNames(std::string(300, 'F').c_str(), std::string(40, 'S').c_str());
    longNames.set(2, std::string(12, 'I')).set(192, std::string(30, 'Z')).set(7, 4);
    std::string text = longNames.text();
    // Seven columns with no line end make record 1, which is refused in the log rather than read
    // past the end of the text.
    text += "Eli,E,Pardow,1,2,1990,5"; // seven columns and no line end
    writeBase("players.cd9", text);

    ASSERT_TRUE(Read_Players());
    ASSERT_EQ(1u, db_players.size()); // the line cut short is refused
    EXPECT_TRUE(logContains("Refused record 1 of "));
    EXPECT_EQ(std::string(19, 'F'), db_players[0].ms_firstName);
    EXPECT_EQ(std::string(19, 'S'), db_players[0].ms_surname);
    EXPECT_EQ(std::string(5, 'I'), db_players[0].ms_initials);
    EXPECT_EQ(std::string(19, 'Z'), db_players[0].ms_altSurname);
    EXPECT_EQ(4, db_players[0].mi_nationality);
}

// ---------------------------------------------------------------------------
// db240782.dbj

TEST_F(PlayerTablesTest, TextPlayersRoundTripThroughTheBinaryCopy)
{
    PlayerLine a("Amos", "Brack");
    // Column 12 is the -5 that stands for home-qualified-abroad, and block 2 gets 100 to 122 in
    // its 23 text fields. The other columns carry nonzero values so the byte images below compare
    // them too.
    a.set(8, 1003).set(12, -5).set(186, 2).set(187, 4600).set(193, 1201).set(194, 2);
    for (int field = 0; field < 23; ++field)
        a.stat(2, field, 100 + field);
    // A one-letter surname loads from text but is dropped by the binary reader.
    PlayerLine oneLetter("Quill", "Q");
    PlayerLine c("Cyril", "Dunmore");
    // Column 41, the three format columns and the alternative surname are set so these fields also
    // take part in the round trip.
    c.set(41, 1).set(199, 1).set(200, 1).set(201, 1).set(192, "Dunmorre");
    writePlayersText({a, oneLetter, c});
    ASSERT_TRUE(Read_Players());
    ASSERT_EQ(3u, db_players.size());
    // A copy of the text read, compared with the binary reread below.
    std::vector<CPlayer> fromText = db_players;

    // The binary copy is written into MIRROR, as the path read next shows.
    ASSERT_TRUE(Write_PlayersBinary());
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(readWholeFile(m_mirror + "/db240782.dbj", bytes));
    // A four-byte count and three whole records; the writer keeps the one-letter surname the
    // reader later drops.
    ASSERT_EQ(4 + 3 * kPlayerBinaryRecordSize, bytes.size());
    EXPECT_EQ(-5, int32At(bytes, 4 + 66));

    ASSERT_TRUE(Read_PlayersBinaryFile((m_mirror + "/db240782.dbj").c_str()));
    // The log names BASE even when the file is read from the MIRROR path.
    EXPECT_TRUE(logContains("SUCCESS reading players binary from BASE..."));
    // The one-letter surname is dropped and the next player closes up.
    ASSERT_EQ(2u, db_players.size());
    EXPECT_EQ(1, db_players[1].mi_id);
    EXPECT_STREQ("Dunmore", db_players[1].ms_surname);
    EXPECT_EQ(1, db_players[0].mb_homeQualifiedAbroad);
    EXPECT_EQ(0, db_players[0].mi_secondNationality);

    // Cyril differs from his text read only in the id he gets after Quill is dropped, so every
    // other byte of the records must match.
    CPlayer expectedC = fromText[2];
    expectedC.mi_id = 1;
    EXPECT_EQ(recordBytes(fromText[0]), recordBytes(db_players[0]));
    EXPECT_EQ(recordBytes(expectedC), recordBytes(db_players[1]));
}

TEST_F(PlayerTablesTest, GeneratedPlayersStayOutOfTheBinaryCopy)
{
    db_players.push_back(namedPlayer("Amos", "Brack"));
    db_players.push_back(namedPlayer("Gen", "Erated"));
    // Only the middle player is marked, so the reread shows the players on either side are written
    // in order.
    db_players.back().mb_generated = 1;
    db_players.push_back(namedPlayer("Cyril", "Dunmore"));
    ASSERT_TRUE(Write_PlayersBinary());
    ASSERT_TRUE(Read_PlayersBinaryFile((m_mirror + "/db240782.dbj").c_str()));
    ASSERT_EQ(2u, db_players.size());
    EXPECT_STREQ("Dunmore", db_players[1].ms_surname);
}

TEST_F(PlayerTablesTest, BinaryRecordsAreFixedUpWhileRead)
{
    std::vector<CPlayer> records = {namedPlayer("Tobias", ""), namedPlayer("Ben", ""),
                                    namedPlayer("Carl", "Ferrow"), namedPlayer("Dan", "Gessop")};
    // Ben has an empty surname and is dropped, so records 2 and 3 become players 1 and 2; Carl's
    // 4500 is read as 0 and his -1 as 0, while Dan's 4600 stays.
    records[2].mi_islTeam = 4500;
    records[2].mi_secondNationality = -1;
    // Leadership of 1 or less is drawn afresh; 2 is a real value.
    records[0].mi_leadership = 2;
    records[2].mi_leadership = 0;
    records[3].mi_leadership = 1;
    records[3].mi_islTeam = 4600;
    records[3].mi_id = 77; // replaced by the running number
    writeBase("db240782.dbj", playersBinary(4, records));

    ASSERT_TRUE(Read_PlayersBinary());
    // A three-letter first name stays, and its empty surname drops him.
    ASSERT_EQ(3u, db_players.size());
    EXPECT_STREQ("Tobias", db_players[0].ms_surname);
    // The reader moves Tobias into the surname and leaves a single space as his first name.
    EXPECT_STREQ(" ", db_players[0].ms_firstName);
    EXPECT_EQ(0, db_players[1].mi_islTeam);
    EXPECT_EQ(0, db_players[1].mi_secondNationality);
    EXPECT_EQ(2, db_players[0].mi_leadership);
    for (size_t i : {1u, 2u}) {
        EXPECT_GE(db_players[i].mi_leadership, 5) << i;
        EXPECT_LE(db_players[i].mi_leadership, 24) << i;
    }
    EXPECT_EQ(4600, db_players[2].mi_islTeam);
    EXPECT_EQ(2, db_players[2].mi_id);
}

TEST_F(PlayerTablesTest, DamagedBinaryTablesLoadWithinBounds)
{
    CPlayer p = namedPlayer("Amos", "Brack");
    // The count says 3 but the file holds one record and 100 bytes of a second, so one player
    // loads and the count is logged as refused.
    std::vector<uint8_t> bytes = playersBinary(3, {p, p});
    bytes.resize(4 + kPlayerBinaryRecordSize + 100); // one whole record and a part
    writeBase("db240782.dbj", bytes);
    ASSERT_TRUE(Read_PlayersBinary());
    EXPECT_EQ(1u, db_players.size());
    EXPECT_TRUE(logContains("Refused record count 3"));

    // A count near INT32_MAX with one record behind it still loads only that record.
    writeBase("db240782.dbj", playersBinary(0x7fffffff, {p}));
    ASSERT_TRUE(Read_PlayersBinary());
    EXPECT_EQ(1u, db_players.size());

    // Two bytes are shorter than the count itself; the read still succeeds with no players.
    writeBase("db240782.dbj", std::vector<uint8_t>{1, 0});
    ASSERT_TRUE(Read_PlayersBinary());
    EXPECT_TRUE(db_players.empty());

    // Names that fill their fields, without terminators.
    std::vector<uint8_t> full = playersBinary(1, {p});
    // Offsets are 4 for the count plus the field offset: first name at 4 (20 bytes), initials at
    // 24 (6), surname at 30 (20), alternative surname at 1613 (20). Each name loses its last byte
    // to the terminator.
    memset(full.data() + 4 + 4, 'F', 20);
    memset(full.data() + 4 + 24, 'I', 6);
    memset(full.data() + 4 + 30, 'S', 20);
    memset(full.data() + 4 + 1613, 'Z', 20);
    writeBase("db240782.dbj", full);
    ASSERT_TRUE(Read_PlayersBinary());
    ASSERT_EQ(1u, db_players.size());
    EXPECT_EQ(std::string(19, 'F'), db_players[0].ms_firstName);
    EXPECT_EQ(std::string(5, 'I'), db_players[0].ms_initials);
    EXPECT_EQ(std::string(19, 'S'), db_players[0].ms_surname);
    EXPECT_EQ(std::string(19, 'Z'), db_players[0].ms_altSurname);
}

// ---------------------------------------------------------------------------
// pl_extra.csv

TEST_F(PlayerTablesTest, ExtrasFindTheirPlayersAndApplyCaptaincies)
{
    db_players.push_back(namedPlayer("Amos", "Brack"));
    db_players.push_back(namedPlayer("Cyril", "Dunmore"));
    // Players 1 and 2 are the same, so the row for Cyril must take index 1.
    db_players.push_back(namedPlayer("Cyril", "Dunmore")); // the first one is found
    for (int id : {3, 7}) {
        CCountry country;
        country.mi_id = id;
        db_countries.push_back(country);
    }
    CTeam club;
    club.mi_id = 1004;
    db_teams.push_back(club);
    // Columns are first name, surname, day, month and year of birth, type, side id and format. The
    // surname match is case-sensitive and the birth must match too. The unknown country and the
    // format 5 are kept here and judged only when applied, which leaves five extras.
    writeBase("pl_extra.csv", "Amos,Brack,3,4,1990,40,7,2\n"
                              "Cyril,Dunmore,3,4,1990,40,1004,3\n"
                              "Cyril,dunmore,3,4,1990,40,7,1\n"      // case differs: dropped
                              "Amos,Brack,3,4,1991,40,7,1\n"          // birth differs: dropped
                              "Amos,Brack,3,4,1990,40,9,1\n"          // no such country
                              "Amos,Brack,3,4,1990,60,36,0\n"
                              "Amos,Brack,3,4,1990,40,3,5\n");        // no such format

    ASSERT_TRUE(Read_PlayerExtras());
    EXPECT_TRUE(logContains("SUCCESS reading pl_extra.csv from BASE..."));
    ASSERT_EQ(5u, db_playerExtras.size());
    EXPECT_EQ(1, db_playerExtras[1].mi_player);
    EXPECT_EQ(60, db_playerExtras[3].mi_type);
    EXPECT_EQ(36, db_playerExtras[3].mi_value);

    // Format f goes to mi_captains[f - 1]: Amos becomes the format-2 captain of country 7, Cyril
    // the format-3 captain of club 1004. Country 9 is logged, and neither type 60 nor format 5
    // names anyone.
    applyPlayerExtras();
    EXPECT_EQ(0, db_countries[1].mi_captains[1]);
    EXPECT_EQ(-1, db_countries[1].mi_captains[0]);
    EXPECT_EQ(-1, db_countries[0].mi_captains[0]);
    EXPECT_EQ(1, db_teams[0].mi_captains[2]);
    EXPECT_TRUE(logContains("no country 9"));

    // Ids from 1000 are clubs, below are international sides.
    club.mi_id = 1000;
    db_teams.push_back(club);
    CCountry side;
    side.mi_id = 999;
    db_countries.push_back(side);
    db_playerExtras.clear();
    // addPlayerExtra takes player, side id and format; only the first two get type 40 set
    // afterwards, so the third names nobody.
    addPlayerExtra(2, 1000, 1);
    addPlayerExtra(1, 999, 3);
    addPlayerExtra(0, 1000, 2);
    db_playerExtras[0].mi_type = kExtraCaptaincy;
    db_playerExtras[1].mi_type = kExtraCaptaincy; // the last one is no captaincy
    applyPlayerExtras();
    EXPECT_EQ(2, db_teams[1].mi_captains[0]);
    EXPECT_EQ(-1, db_teams[1].mi_captains[1]);
    EXPECT_EQ(1, db_countries[2].mi_captains[2]);
}

// Only a captaincy (type 40) of a format 1 to 3 names a captain: of the
// international side for an id below 1000, of the club from 1000; any other
// type or format, or a side that is not there, names nobody.
TEST_F(PlayerTablesTest, EachExtraNamesACaptainOnlyWhenItIsACaptaincyOfAFormat)
{
    for (int id : {3, 999}) {
        CCountry country;
        country.mi_id = id;
        db_countries.push_back(country);
    }
    for (int id : {1000, 1004}) {
        CTeam club;
        club.mi_id = id;
        db_teams.push_back(club);
    }
    // Each case gives the extra's type, side id and format, the side expected to name player 8 (""
    // none), the captains index (format - 1) expected to change, and the log line expected (""
    // none).
    const struct {
        int type, value, kind;
        const char* side;   // "" nobody
        int format;
        const char* log;
    } cases[] = {
        {40, 3, 1, "country 3", 0, ""},     {40, 3, 3, "country 3", 2, ""},   {40, 999, 2, "country 999", 1, ""},
        {40, 1000, 1, "club 1000", 0, ""},  {40, 1004, 3, "club 1004", 2, ""}, {40, 3, 0, "", 0, ""},
        {40, 3, 4, "", 0, ""},              {40, 1004, -1, "", 0, ""},         {41, 3, 1, "", 0, ""},
        {39, 1004, 2, "", 0, ""},           {0, 3, 1, "", 0, ""},
        {40, 5, 1, "", 0, "Captaincy of player 8 skipped: no country 5"},
        {40, 1001, 1, "", 0, "Captaincy of player 8 skipped: no club 1001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", side " << c.value << ", format " << c.kind);
        // All captains go back to -1 before each case, so each case is checked on its own.
        for (CCountry& country : db_countries)
            std::fill(std::begin(country.mi_captains), std::end(country.mi_captains), -1);
        for (CTeam& club : db_teams)
            std::fill(std::begin(club.mi_captains), std::end(club.mi_captains), -1);
        CPlayerExtra extra;
        extra.mi_player = 8;
        extra.mi_type = c.type;
        extra.mi_value = c.value;
        extra.mi_kind = c.kind;
        db_playerExtras = {extra};
        // Capture restarts so the log check sees only this case's lines.
        startLogCapture();
        applyPlayerExtras();
        for (const CCountry& country : db_countries)
            for (int f = 0; f < 3; ++f) {
                // A captains slot must hold 8 only for the named side at index c.format; every
                // other slot of every side must stay -1.
                const bool named = std::string(c.side) == "country " + std::to_string(country.mi_id) && f == c.format;
                EXPECT_EQ(named ? 8 : -1, country.mi_captains[f]) << country.mi_id << " format " << f;
            }
        for (const CTeam& club : db_teams)
            for (int f = 0; f < 3; ++f) {
                const bool named = std::string(c.side) == "club " + std::to_string(club.mi_id) && f == c.format;
                EXPECT_EQ(named ? 8 : -1, club.mi_captains[f]) << club.mi_id << " format " << f;
            }
        // An empty log text means no "Captaincy of player" line may appear at all.
        if (*c.log)
            EXPECT_TRUE(logContains(c.log)) << capturedLog();
        else
            EXPECT_FALSE(logContains("Captaincy of player")) << capturedLog();
    }
    db_playerExtras.clear();
}

// An extra's side may be any id the tables accept, up to the largest; a
// value past it is taken as the largest, one below -1 as -1 (nobody).
TEST_F(PlayerTablesTest, ExtrasKeepEverySideIdTheTablesAccept)
{
    db_players.push_back(namedPlayer("Amos", "Brack"));
    CTeam club;
    club.mi_id = kTableIdLimit - 1;
    db_teams.push_back(club);
    const std::string largest = std::to_string(kTableIdLimit - 1);
    const std::string beyond = std::to_string(kTableIdLimit);
    // The second row's kTableIdLimit is read as kTableIdLimit - 1 and the -7 as -1, so the first
    // two rows name the same club for formats 1 and 2.
    writeBase("pl_extra.csv", "Amos,Brack,3,4,1990,40," + largest + ",1\n"
                              "Amos,Brack,3,4,1990,40," + beyond + ",2\n"
                              "Amos,Brack,3,4,1990,40,-1,3\n"
                              "Amos,Brack,3,4,1990,40,-7,3\n");
    ASSERT_TRUE(Read_PlayerExtras());
    std::vector<int32_t> values;
    for (const CPlayerExtra& extra : db_playerExtras)
        values.push_back(extra.mi_value);
    EXPECT_EQ((std::vector<int32_t>{kTableIdLimit - 1, kTableIdLimit - 1, -1, -1}), values);
    applyPlayerExtras();
    // Both rows for the largest id reach the club; the format-3 rows have -1 and name nobody.
    EXPECT_EQ(0, db_teams[0].mi_captains[0]);
    EXPECT_EQ(0, db_teams[0].mi_captains[1]);
    EXPECT_EQ(-1, db_teams[0].mi_captains[2]);
}

TEST_F(PlayerTablesTest, FindingAPlayerBySurnameAndBirth)
{
    // An empty table gives -1; afterwards the surname must match whole and the birth day, month
    // and year must all match.
    EXPECT_EQ(-1, findPlayerBySurnameAndBirth("Brack", 3, 4, 1990));
    db_players.push_back(namedPlayer("Amos", "Brack"));
    EXPECT_EQ(0, findPlayerBySurnameAndBirth("Brack", 3, 4, 1990));
    EXPECT_EQ(-1, findPlayerBySurnameAndBirth("Brack", 4, 4, 1990));
    EXPECT_EQ(-1, findPlayerBySurnameAndBirth("Brackett", 3, 4, 1990));
    EXPECT_EQ(-1, findPlayerBySurnameAndBirth("", 3, 4, 1990));
}

TEST_F(PlayerTablesTest, DamagedExtrasLoadWithinBounds)
{
    db_players.push_back(namedPlayer("Amos", "Brack"));
    // The 400-letter surname matches no player and the line is dropped; the second line lacks its
    // format column and is refused with a log line.
    std::string text = "x," + std::string(400, 'B') + ",3,4,1990,40,7,2\n";
    text += "Amos,Brack,3,4,1990,40,7"; // cut short at the end of the file
    writeBase("pl_extra.csv", text);
    ASSERT_TRUE(Read_PlayerExtras());
    EXPECT_TRUE(db_playerExtras.empty()); // the line cut short is refused
    EXPECT_TRUE(logContains("the line lacks fields"));

    // With MIRROR in use and no copy there, the read fails, leaves the extras empty and logs the
    // notice.
    g_useMirror = 1;
    EXPECT_FALSE(Read_PlayerExtras());
    EXPECT_TRUE(db_playerExtras.empty());
    EXPECT_TRUE(logContains("Information: tables without a copy in MIRROR are read from BASE"));
}

// ---------------------------------------------------------------------------
// db291299.dbj

TEST_F(PlayerTablesTest, InjuriesReadTheirThreeFields)
{
    ByteWriter out;
    out.i32(2);
    CInjury a;
    a.mi_id = 0;
    copyFieldText(a.ms_name, "Hamstring strain");
    a.mi_days = 21;
    CInjury b;
    b.mi_id = 1;
    // The 32 letters are cut to the record's 28-byte name field when written; the reader returns
    // all 28.
    copyFieldText(b.ms_name, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef"); // cut to the 28-byte field
    b.mi_days = 3;
    writeInjuryRecord(out, a);
    writeInjuryRecord(out, b);
    writeBase("db291299.dbj", out.bytes());

    // Five leftover entries show that a successful read replaces the table.
    db_injuries.resize(5);
    ASSERT_TRUE(Read_Injuries());
    EXPECT_TRUE(logContains("SUCCESS reading injuries binary from BASE..."));
    ASSERT_EQ(2u, db_injuries.size());
    EXPECT_STREQ("Hamstring strain", db_injuries[0].ms_name);
    EXPECT_EQ(21, db_injuries[0].mi_days);
    EXPECT_STREQ("ABCDEFGHIJKLMNOPQRSTUVWXYZab", db_injuries[1].ms_name);
    EXPECT_EQ(1, db_injuries[1].mi_id);

    // A missing file leaves the table as it was.
    g_useMirror = 1;
    EXPECT_FALSE(Read_Injuries());
    EXPECT_EQ(2u, db_injuries.size());
    EXPECT_TRUE(logContains("Information: tables without a copy in MIRROR are read from BASE"));
}

TEST_F(PlayerTablesTest, DamagedInjuryTablesLoadWithinBounds)
{
    ByteWriter out;
    // A count of 0 gives an empty table and still counts as success.
    out.i32(0);
    writeBase("db291299.dbj", out.bytes());
    db_injuries.resize(3);
    ASSERT_TRUE(Read_Injuries());
    EXPECT_TRUE(db_injuries.empty());

    ByteWriter huge;
    // A count of 0x40000000 with one record and four stray bytes behind it loads only the one
    // whole record.
    huge.i32(0x40000000);
    CInjury injury;
    // The name fills its field with no zero byte; the reader still stops after 28 letters.
    memset(injury.ms_name, 'N', sizeof injury.ms_name); // no terminator at all
    writeInjuryRecord(huge, injury);
    huge.i32(99); // a part of a second record
    writeBase("db291299.dbj", huge.bytes());
    ASSERT_TRUE(Read_Injuries());
    ASSERT_EQ(1u, db_injuries.size());
    EXPECT_EQ(std::string(28, 'N'), db_injuries[0].ms_name);
}

// ---------------------------------------------------------------------------
// The default database

// The maker's tables, read the way the loader reads them: the text players
// from the game folder with their binary copy written into MIRROR.
class DefaultPlayersTest : public PlayerTablesTest {
protected:
    // g_basePath points at the shipped tables, and the assertion stops the test early when the
    // working folder is not the game folder.
    void SetUp() override
    {
        PlayerTablesTest::SetUp();
        copyFieldText(g_basePath, "db/wtt");
        ASSERT_TRUE(fileExists("db/wtt/players.cd9")) << "run from the game folder";
    }
};

TEST_F(DefaultPlayersTest, PlayersLoadFromTheGameFolderWithTheirBinaryCopy)
{
    // Reads the text players from BASE and writes their binary copy into MIRROR, which is empty in
    // each test, hence the MIRROR notice in the log.
    ASSERT_TRUE(readTextOrBinaryTable("players.cd9", Read_Players, Write_PlayersBinary, Read_PlayersBinary, {}));
    EXPECT_TRUE(logContains("Information: tables without a copy in MIRROR are read from BASE"));
    EXPECT_TRUE(logContains("SUCCESS reading players.cd9 from BASE..."));
    ASSERT_GT(db_players.size(), 1000u);
    // The players as read from text, compared record by record with both binary files.
    const std::vector<CPlayer> fromText = db_players;

    // The edits folder's binary copy, and the installed binary twin, both
    // hold the same players.
    for (const std::string& path : {m_mirror + "/db240782.dbj", std::string("db/wtt/db240782.dbj")}) {
        ASSERT_TRUE(Read_PlayersBinaryFile(path.c_str())) << path;
        ASSERT_EQ(fromText.size(), db_players.size()) << path;
        for (size_t i = 0; i < fromText.size(); ++i)
            ASSERT_EQ(recordBytes(fromText[i]), recordBytes(db_players[i])) << path << " player " << i;
    }
}

TEST_F(DefaultPlayersTest, EveryCountryCanPickItsSides)
{
    // With MIRROR off, the text players are read from BASE alone.
    g_useMirror = 0;
    ASSERT_TRUE(Read_Players());
    std::map<int, std::vector<const CPlayer*>> byCountry;
    std::map<int, int> clubSizes;
    for (const CPlayer& p : db_players) {
        byCountry[p.mi_nationality].push_back(&p);
        // A club id above 0 counts toward that club's squad size.
        if (p.mi_nhTeam > 0)
            ++clubSizes[p.mi_nhTeam];
        EXPECT_EQ(0, p.mi_shTeam);
        EXPECT_EQ(-1, p.mi_roleOverride);
        // Every skill of every shipped player lies in 1..100, and the first-class position in
        // 1..11.
        for (int skill : {p.mi_frontFoot, p.mi_backFoot, p.mi_offside, p.mi_onside, p.mi_vsPace, p.mi_vsSpin,
                          p.mi_aggression, p.mi_bowlSkill, p.mi_consistency, p.mi_variation, p.mi_movement,
                          p.mi_throwing, p.mi_speed, p.mi_catchingNear, p.mi_catchingFar}) {
            EXPECT_GE(skill, 1);
            EXPECT_LE(skill, 100);
        }
        EXPECT_GE(p.mi_fcPosition, 1);
        EXPECT_LE(p.mi_fcPosition, 11);
    }

    // Clubs 1001.. of the full sides' countries with squads of 18 to 22.
    EXPECT_EQ(60u, clubSizes.size());
    for (const auto& [club, size] : clubSizes) {
        EXPECT_GE(club, 1001);
        EXPECT_LE(club, 1060);
        EXPECT_GE(size, 18) << club;
        EXPECT_LE(size, 22) << club;
    }

    // The best eleven by general rating of every country: the full sides'
    // above the others', and every side with a squad's worth of each kind.
    g_battingAggressionWeight = 0.0f;
    float weakestFullSide = 1000.0f;
    float strongestOther = 0.0f;
    // Countries 1 to 10 are the full sides and need 25 players; countries 11 to 37 need 16, so at
    // least 11 are always there for the best eleven.
    for (int country = 1; country <= 37; ++country) {
        const std::vector<const CPlayer*>& players = byCountry[country];
        ASSERT_GE(players.size(), country <= 10 ? 25u : 16u) << country;
        int keepers = 0, seamers = 0, fingerSpinners = 0, wristSpinners = 0, openers = 0;
        std::vector<float> ratings;
        for (const CPlayer* p : players) {
            keepers += p->mi_keeper == 1;
            // Role class 4 counts as a bowler, split by bowling type: 1 to 4 seam, 5 finger spin,
            // 6 wrist spin; openers are role class 1 at position 1 or 2.
            seamers += p->mi_bowlingType >= 1 && p->mi_bowlingType <= 4 && p->getRoleClass() == 4;
            fingerSpinners += p->mi_bowlingType == 5 && p->getRoleClass() == 4;
            wristSpinners += p->mi_bowlingType == 6 && p->getRoleClass() == 4;
            openers += p->mi_fcPosition <= 2 && p->getRoleClass() == 1;
            ratings.push_back(p->getRating(0));
        }
        EXPECT_GE(keepers, 2) << country;
        EXPECT_GE(seamers, 4) << country;
        EXPECT_GE(fingerSpinners, 1) << country;
        EXPECT_GE(wristSpinners, 1) << country;
        EXPECT_GE(openers, 2) << country;
        // Reverse iterators sort the ratings from highest to lowest.
        std::sort(ratings.rbegin(), ratings.rend());
        float best11 = 0.0f;
        // Mean general rating of the top eleven.
        for (int i = 0; i < 11; ++i)
            best11 += ratings[static_cast<size_t>(i)] / 11.0f;
        if (country <= 10)
            weakestFullSide = std::min(weakestFullSide, best11);
        else
            strongestOther = std::max(strongestOther, best11);
    }
    EXPECT_GT(weakestFullSide, strongestOther);
}

TEST_F(DefaultPlayersTest, ExtrasAndInjuriesOfTheDefaultDatabase)
{
    g_useMirror = 0;
    ASSERT_TRUE(Read_Players());
    ASSERT_TRUE(Read_PlayerExtras());
    std::vector<uint8_t> text;
    ASSERT_TRUE(readWholeFile("db/wtt/pl_extra.csv", text));
    // Counting '\n' gives the file's lines when every line ends with one; an equal count of extras
    // means no line was dropped.
    const size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    EXPECT_EQ(lines, db_playerExtras.size()); // every extra names a player
    std::set<int> sides;
    for (const CPlayerExtra& extra : db_playerExtras) {
        EXPECT_EQ(kExtraCaptaincy, extra.mi_type);
        sides.insert(extra.mi_value);
    }
    // Every one of the 37 countries and 60 clubs has its captaincy named.
    EXPECT_EQ(37u + 60u, sides.size());

    ASSERT_TRUE(Read_Injuries());
    ASSERT_GE(db_injuries.size(), 20u);
    for (size_t i = 0; i < db_injuries.size(); ++i) {
        // Injury ids match their positions, which the id lookup at player load relies on.
        EXPECT_EQ(static_cast<int>(i), db_injuries[i].mi_id);
        EXPECT_GT(db_injuries[i].mi_days, 0);
        EXPECT_GT(strlen(db_injuries[i].ms_name), 2u);
    }
}

} // namespace

// Numbers outside the game's ranges are clamped with a line naming the
// file, the record and the field, in both players tables; nothing overflows
// while the load completes the record.
TEST_F(PlayerTablesTest, OutOfRangeNumbersAreClampedAndLogged)
{
    PlayerLine wild("Amos", "Brack");
    // Column 6 is the birth year and 4 the birth day; 14 and 22 are skills; 44 is block 0's first
    // count. Each holds a value outside its range: -2147483648 to 1900, 1000000000 and 2147483647
    // to 100, 99 to 31, -5 to 0.
    wild.set(6, "-2147483648").set(14, "1000000000").set(22, "2147483647").set(4, "99").set(44, "-5");
    // The valid first row makes the wild one record 1, so the log lines name that record and none
    // names record 0.
    writePlayersText({PlayerLine("Cyril", "Dunmore"), wild});
    ASSERT_TRUE(Read_Players());
    ASSERT_EQ(2u, db_players.size());
    const CPlayer& p = db_players[1];
    EXPECT_EQ(1900, p.mi_birthYear);
    EXPECT_EQ(31, p.mi_birthDay);
    EXPECT_EQ(100, p.mi_baseBatting);
    EXPECT_EQ(100, p.mi_frontFoot);
    EXPECT_EQ(0, p.mc_stats[0].mi_matches);
    for (const char* line : {"Clamped birth year of record 1 in ", "players.cd9: -2147483648 to 1900",
                             "Clamped skill of record 1 in ", "Clamped statistics count of record 1 in "})
        EXPECT_TRUE(logContains(line)) << line;
    EXPECT_FALSE(logContains("of record 0 in "));

    // The binary copy of the same extremes.
    ByteWriter image;
    image.i32(1);
    // The clean player read from text is used so only the fields set next are out of range.
    CPlayer binary = db_players[0];
    // INT32_MAX and INT32_MIN are read without overflow: the year goes to 2100, the skill into
    // 0..100, the club id to kTableIdLimit - 1.
    binary.mi_birthYear = INT32_MAX;
    binary.mi_bowlSkill = INT32_MIN;
    binary.mi_nhTeam = INT32_MAX;
    // Contract figures at the ends of their ranges stay; one past is clamped.
    binary.mc_nhContract.mc_dateJoined.mi_year = 1900;
    binary.mc_nhContract.mi_years = 20;
    binary.mc_shContract.mc_dateJoined.mi_year = 2101;
    binary.mc_shContract.mi_years = 21;
    writePlayerBinaryRecord(image, binary);
    writeBase("db240782.dbj", image);
    ASSERT_TRUE(Read_PlayersBinary());
    ASSERT_EQ(1u, db_players.size());
    EXPECT_EQ(2100, db_players[0].mi_birthYear);
    EXPECT_LE(db_players[0].mi_bowlSkill, 100);
    EXPECT_GE(db_players[0].mi_bowlSkill, 0);
    EXPECT_EQ(kTableIdLimit - 1, db_players[0].mi_nhTeam);
    EXPECT_TRUE(logContains("db240782.dbj: 2147483647 to 2100"));
    EXPECT_EQ(1900, db_players[0].mc_nhContract.mc_dateJoined.mi_year);
    EXPECT_EQ(20, db_players[0].mc_nhContract.mi_years);
    // He has no southern club, so that contract is cancelled after its
    // check: its clamps show in the log only.
    EXPECT_TRUE(logContains("db240782.dbj: 2101 to 2100"));
    EXPECT_TRUE(logContains("db240782.dbj: 21 to 20"));
}
