/*
 * Tests for the readers that fill the global competition, tournament and competition-event tables
 * from the CSV text tables and the binary .dbj tables in the BASE or MIRROR folder, along with the
 * byte images of their records. Each fixture test gets its own folders from TableFoldersTest,
 * writes a table with writeBase or writeBaseText, runs a reader and checks both the table and the
 * captured log. A reader empties its own table before it loads. The readers that add conditions,
 * history, placings and round dates only attach to competitions or tournaments that are already
 * loaded, so those tables are set up first. The last test loads the shipped database from db/wtt
 * in the same order.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "data/byte_io.h"
#include "data/competition_readers.h"
#include "data/ranking_tables.h"
#include "data/table_file.h"
#include "data/table_folders.h"
#include "data/tables.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace {

// Empties the three global tables the readers fill. Because they are globals, a record left by one
// test would otherwise show up in the next test's counts and indexes.
void clearCompetitionTables()
{
    db_competitions.clear();
    db_tournaments.clear();
    db_compoEvents.clear();
}

// A BASE and a MIRROR folder of its own for every test; the competition
// tables start and end empty.
class CompetitionReadersTest : public TableFoldersTest {
protected:
    // The base fixture runs first so the folders exist before anything else. Log capture starts
    // last, so logContains only sees lines written by this test.
    void SetUp() override
    {
        TableFoldersTest::SetUp();
        clearCompetitionTables();
        startLogCapture();
    }
    // Teardown runs in the reverse order of SetUp, and the folders go last.
    void TearDown() override
    {
        stopLogCapture();
        clearCompetitionTables();
        TableFoldersTest::TearDown();
    }

    // Competitions with the ids, in order, and nothing else set.
    static void addCompetitions(std::initializer_list<int32_t> ids)
    {
        // Only the id is set, so every other field keeps its constructor default. The tests index
        // db_competitions by position, so the order of the ids given is the order the attachment
        // readers see.
        for (int32_t id : ids) {
            CCompetition c;
            c.mi_id = id;
            db_competitions.push_back(c);
        }
    }
    // A tournament with its groups.
    static void addTournament(int32_t id, int32_t firstStage, int32_t secondStage)
    {
        // The group vectors are sized to the counts, as the text reader does. A round-date reader
        // can then put a date into group k, which it could not do if the vector were empty.
        CTournament t;
        t.mi_id = id;
        t.mi_firstStageGroupCount = firstStage;
        t.mi_secondStageGroupCount = secondStage;
        t.mvo_firstStage.resize(static_cast<size_t>(firstStage));
        t.mvo_secondStage.resize(static_cast<size_t>(secondStage));
        db_tournaments.push_back(t);
    }
};

// A table of fixed records of int32 values.
ByteWriter intTable(const std::vector<std::vector<int32_t>>& records)
{
    // The layout is one int32 record count followed by every value as an int32 in order. The inner
    // lists are not checked against each other, so each must match the reader's record size. For
    // example, intTable({{507, 1, 3}}) gives 16 bytes: 1, 507, 1, 3.
    ByteWriter out;
    out.i32(static_cast<int32_t>(records.size()));
    for (const std::vector<int32_t>& record : records) {
        for (int32_t v : record)
            out.i32(v);
    }
    return out;
}

// A competitions.csv line: fields 1 to 20, the sides, then the nine last
// fields.
std::string competitionLine(const std::string& head, const std::vector<int32_t>& sides, const std::string& tail)
{
    // The head is fields 1 to 20 as one string. Each side gets a leading comma, and the tail
    // follows. For example, ("X", {1, 0}, "T") gives "X,1,0,T\n", and no sides gives "X,T\n". The
    // reader takes the number of sides from field 14, so that field must match the list.
    std::string line = head;
    for (int32_t side : sides)
        line += "," + std::to_string(side);
    return line + "," + tail + "\n";
}

// Each field gets a value different from its default, so a wrong offset in the binary layout shows
// up. Slot 1 holds -1, an empty slot between two sides. A team count of 3 makes the writer emit
// three side words after the fixed part.
CCompetition fullCompetition(int32_t id)
{
    CCompetition c;
    c.mi_id = id;
    c.mi_seasonHalf = 2;
    c.mb_awardsTitle = 1;
    c.mb_resultRequired = 1;
    c.mi_newsCompo = 77;
    c.mi_linkedCompo = 41;
    c.mi_country = 6;
    c.mi_overseasLimit = 3;
    copyFieldText(c.ms_name, "Coastal Shield");
    copyFieldText(c.ms_shortName, "COAST");
    c.mi_kind = 2;
    c.mi_roundRobinMode = 1;
    c.mi_matchLength = 50;
    c.mi_format = 4;
    c.mi_teamCount = 3;
    c.mi_promotionPlaces = 1;
    c.mi_relegationPlaces = 2;
    c.mi_winPoints = 4;
    c.mi_drawPoints = 2;
    c.mi_tiePoints = 3;
    c.mi_lossPoints = 2;
    c.mai_extraValues[0] = 8;
    c.mai_extraValues[1] = 9;
    c.mai_settings[0] = 10;
    c.mai_settings[1] = 11;
    c.mai_settings[2] = 12;
    c.mai_settings[3] = 13;
    c.mi_pointsSystem = 5;
    c.mi_extraValue4 = 14;
    c.mai_teams[0] = 1001;
    c.mai_teams[1] = -1;
    c.mai_teams[2] = 1003;
    return c;
}

} // namespace

// ---------------------------------------------------------------------------
// Records

TEST(CompetitionRecordsTest, ConstructorsGiveTheTableDefaults)
{
    // These are the defaults the tables rely on: active, no season, no linked competition, the
    // four settings 100, 50, 25 and 0, and every side and knockout slot set to -1.
    CCompetition c;
    EXPECT_EQ(1, c.mb_active);
    EXPECT_EQ(-1, c.mi_season);
    EXPECT_EQ(-1, c.mi_linkedCompo);
    EXPECT_EQ(-1, c.mi_extraValue4);
    EXPECT_EQ(0, c.mi_pointsSystem);
    EXPECT_EQ(100, c.mai_settings[0]);
    EXPECT_EQ(50, c.mai_settings[1]);
    EXPECT_EQ(25, c.mai_settings[2]);
    EXPECT_EQ(0, c.mai_settings[3]);
    for (int32_t slot : c.mai_teams)
        EXPECT_EQ(-1, slot);
    for (int32_t slot : c.mai_knockout)
        EXPECT_EQ(-1, slot);

    CTournament t;
    for (int32_t slot : t.mi_quarterFinalists)
        EXPECT_EQ(-1, slot);
    for (int32_t slot : t.mi_semiFinalists)
        EXPECT_EQ(-1, slot);
    for (int32_t slot : t.mi_finalists)
        EXPECT_EQ(-1, slot);
    EXPECT_EQ(0, t.mo_startDate.mi_year);
    EXPECT_TRUE(t.mvo_firstStage.empty() && t.mvo_entrants.empty() && t.mvo_finalDates.empty());

    // The row constructor takes the side and then the competition. Every count and the net run
    // rate start at zero.
    CStandingsRow row(7, 500);
    EXPECT_EQ(7, row.mi_team);
    EXPECT_EQ(500, row.mi_compo);
    EXPECT_EQ(0, row.mi_points);
    EXPECT_EQ(0.0f, row.mf_netRunRate);

    CTournamentGroup group;
    group.mvo_rows.emplace_back(3, 505);
    group.mvo_roundDates.push_back({1, 1, 4});
    // This clears a group's rows and round dates. It leaves the group itself in place, ready to be
    // filled again.
    initTournamentSubRecord(group);
    EXPECT_TRUE(group.mvo_rows.empty());
    EXPECT_TRUE(group.mvo_roundDates.empty());
}

TEST(CompetitionRecordsTest, SaveImagesHaveTheirSizesAndReadBack)
{
    // The fields are spread across the whole image so that an offset error anywhere in it changes
    // a value checked below.
    CStandingsRow row(12, 505);
    row.mi_position = 2;
    row.mi_lost = 3;
    row.mf_netRunRate = 0.413f;
    row.mi_testRatingPoints = 1200;
    row.mi_ratingPoints = 980;
    row.mi_testRatedMatches = 10;
    row.mi_ratedMatches = 9;
    row.mi_wicketsTaken = 44;
    row.mi_reserved[1] = 5;
    ByteWriter out;
    writeStandingsRow(out, row);
    ASSERT_EQ(kStandingsRowImageSize, out.size());
    ByteReader at(out.bytes());
    // In the row image the net run rate is the float at byte 60. The four rating ints follow it at
    // 64, 68, 72 and 76.
    at.skip(60);
    EXPECT_EQ(0.413f, at.f32());
    EXPECT_EQ(1200, at.i32()); // Test rating points at 64
    EXPECT_EQ(980, at.i32());
    EXPECT_EQ(10, at.i32());
    EXPECT_EQ(9, at.i32());
    ByteReader in(out.bytes());
    CStandingsRow back;
    readStandingsRow(in, back);
    ASSERT_TRUE(in.ok());
    EXPECT_EQ(12, back.mi_team);
    EXPECT_EQ(3, back.mi_lost);
    EXPECT_EQ(44, back.mi_wicketsTaken);
    EXPECT_EQ(5, back.mi_reserved[1]);

    CCompoEvent event;
    event.mi_seasonSelector = -2;
    event.mi_code = 28;
    event.mai_args[3] = 9;
    event.mb_done = 1;
    ByteWriter eventOut;
    writeCompoEvent(eventOut, event);
    ASSERT_EQ(kCompoEventImageSize, eventOut.size());
    ByteReader eventIn(eventOut.bytes());
    CCompoEvent eventBack;
    readCompoEvent(eventIn, eventBack);
    EXPECT_TRUE(eventIn.ok());
    EXPECT_EQ(-2, eventBack.mi_seasonSelector);
    EXPECT_EQ(9, eventBack.mai_args[3]);
    EXPECT_EQ(1, eventBack.mb_done);

    // Several small images are written end to end into one writer. Each size is checked as the
    // image is added.
    ByteWriter small;
    writeRoundDate(small, CRoundDate{1, 2, 3});
    EXPECT_EQ(kRoundDateImageSize, small.size());
    writeCompetitionHistory(small, CCompetitionHistory{374, 2, 3, 4});
    EXPECT_EQ(kRoundDateImageSize + kCompetitionHistoryImageSize, small.size());
    writeTournamentRoundDate(small, CTournamentRoundDate{1, 45, 22});
    writeTournamentEntrant(small, CTournamentEntrant{2, 501, 3});
    // 28 is the size of the round date and the history already written, so this check also
    // requires those two sizes to add up to 28.
    EXPECT_EQ(28u + kTournamentRoundDateImageSize + kTournamentEntrantImageSize, small.size());
    // The images carry no tags, so they must be read back in exactly the order they were written.
    // Reading one out of order would shift every later field.
    ByteReader smallIn(small.bytes());
    CRoundDate date;
    readRoundDate(smallIn, date);
    CCompetitionHistory history;
    readCompetitionHistory(smallIn, history);
    CTournamentRoundDate tDate;
    readTournamentRoundDate(smallIn, tDate);
    CTournamentEntrant entrant;
    readTournamentEntrant(smallIn, entrant);
    EXPECT_TRUE(smallIn.ok());
    EXPECT_EQ(3, date.mi_day);
    EXPECT_EQ(4, history.mi_runnerUp);
    EXPECT_EQ(45, tDate.mi_kind);
    EXPECT_EQ(501, entrant.mi_source);
}

// ---------------------------------------------------------------------------
// Competitions

TEST_F(CompetitionReadersTest, CompetitionsTextReadsEveryFieldWithItsFixUps)
{
    // The name has 60 characters and is expected to come back as 39. The short name
    // "LONGSHORTNAME" is expected as "LONGSHO". This shows that over-long text fields are cut and
    // the line is still kept.
    const std::string longName(60, 'N');
    std::string text = competitionLine("12,6,3,2,1,7,77," + longName + ",LONGSHORTNAME,1,1,20,7,3,1,2,4,2,3,2",
                                       {1001, 0, 1003}, "41,8,9,13,10,11,12,-1,14");
    text += competitionLine("13,-1,-1,3,2,0,13,Plate,PL,2,0,20,8,0,0,0,2,1,1,0", {}, "-1,0,0,0,100,50,25,1,-1");
    writeBaseText("competitions.csv", text);
    // If the reader appended instead of emptying the table first, the three default records would
    // remain and the size would be 5.
    db_competitions.resize(3); // emptied first

    ASSERT_TRUE(Read_Competitions());
    EXPECT_TRUE(logContains("SUCCESS reading competitions.csv from BASE..."));
    ASSERT_EQ(2u, db_competitions.size());
    const CCompetition& c = db_competitions[0];
    EXPECT_EQ(12, c.mi_id);
    EXPECT_EQ(6, c.mi_country);
    EXPECT_EQ(3, c.mi_overseasLimit);
    EXPECT_EQ(2, c.mi_seasonHalf);
    EXPECT_EQ(1, c.mb_awardsTitle);
    EXPECT_EQ(1, c.mb_resultRequired);
    EXPECT_EQ(77, c.mi_newsCompo);
    EXPECT_EQ(std::string(39, 'N'), c.ms_name);
    EXPECT_STREQ("LONGSHO", c.ms_shortName);
    EXPECT_EQ(1, c.mi_kind);
    EXPECT_EQ(1, c.mi_roundRobinMode);
    EXPECT_EQ(20, c.mi_matchLength);
    EXPECT_EQ(7, c.mi_format);
    EXPECT_EQ(3, c.mi_teamCount);
    EXPECT_EQ(1, c.mi_promotionPlaces);
    EXPECT_EQ(2, c.mi_relegationPlaces);
    EXPECT_EQ(4, c.mi_winPoints);
    EXPECT_EQ(2, c.mi_drawPoints);
    EXPECT_EQ(3, c.mi_tiePoints);
    EXPECT_EQ(0, c.mi_lossPoints); // the text table's loss points are not taken
    EXPECT_EQ(1001, c.mai_teams[0]);
    EXPECT_EQ(-1, c.mai_teams[1]); // 0 is an empty slot
    EXPECT_EQ(1003, c.mai_teams[2]);
    EXPECT_EQ(-1, c.mai_teams[3]);
    EXPECT_EQ(41, c.mi_linkedCompo);
    EXPECT_EQ(8, c.mai_extraValues[0]);
    EXPECT_EQ(9, c.mai_extraValues[1]);
    EXPECT_EQ(10, c.mai_settings[0]);
    EXPECT_EQ(11, c.mai_settings[1]);
    EXPECT_EQ(12, c.mai_settings[2]);
    EXPECT_EQ(13, c.mai_settings[3]);
    EXPECT_EQ(0, c.mi_pointsSystem); // -1 reads as none
    EXPECT_EQ(14, c.mi_extraValue4);
    // The reader sets the status to 1 for every record it keeps. The season is not in the text
    // table and stays at the default -1.
    EXPECT_EQ(1, c.mi_status);
    EXPECT_EQ(-1, c.mi_season);

    // The second line uses -1 for the points system and a 2 in the title-flag field, which checks
    // the other side of each fix-up.
    const CCompetition& plate = db_competitions[1];
    EXPECT_EQ(13, plate.mi_id);
    EXPECT_EQ(0, plate.mb_awardsTitle); // only a 1 sets the flag
    EXPECT_EQ(0, plate.mb_resultRequired);
    EXPECT_EQ(1, plate.mi_pointsSystem);
    EXPECT_EQ(-1, plate.mi_extraValue4);
}

// The third line's name field is empty. That ends the table, so the fourth line is never read,
// even though it is well formed.
TEST_F(CompetitionReadersTest, CompetitionsTextEndsAtAnEmptyName)
{
    const std::string tail = "-1,0,0,0,100,50,25,0,-1";
    std::string text = competitionLine("1,1,2,1,1,0,1,First,F1,1,1,20,7,0,0,0,2,1,1,0", {}, tail);
    text += competitionLine("2,1,2,1,1,0,2,Second,F2,1,1,20,7,0,0,0,2,1,1,0", {}, tail);
    text += competitionLine("3,1,2,1,1,0,3,,F3,1,1,20,7,0,0,0,2,1,1,0", {}, tail);
    text += competitionLine("4,1,2,1,1,0,4,Fourth,F4,1,1,20,7,0,0,0,2,1,1,0", {}, tail);
    writeBaseText("competitions.csv", text);
    ASSERT_TRUE(Read_Competitions());
    ASSERT_EQ(2u, db_competitions.size());
    EXPECT_EQ(2, db_competitions[1].mi_id);

    // The table is emptied even when the file does not open.
    g_useMirror = 1;
    // No competitions.csv exists in MIRROR, so the read fails and logs the information line. The
    // table has still been emptied.
    EXPECT_FALSE(Read_Competitions());
    EXPECT_TRUE(logContains("Information: tables without a copy in MIRROR are read from BASE"));
    EXPECT_TRUE(db_competitions.empty());
}

// The upper bound is 2^30 - 1 = 1073741823. The ids 0, -3 and 1073741824 are refused one line at a
// time and logged, and the lines after each refusal are still read. An empty name, by contrast,
// ends the whole table.
TEST_F(CompetitionReadersTest, CompetitionsWithoutAUsableIdAreRefused)
{
    const std::string tail = "-1,0,0,0,100,50,25,0,-1";
    std::string text;
    for (const char* id : {"0", "1", "-3", "1073741823", "1073741824"})
        text += competitionLine(std::string(id) + ",1,2,1,1,0,1,Cup,C1,1,1,20,7,0,0,0,2,1,1,0", {}, tail);
    writeBaseText("competitions.csv", text);
    ASSERT_TRUE(Read_Competitions());
    ASSERT_EQ(2u, db_competitions.size());
    EXPECT_EQ(1, db_competitions[0].mi_id);
    EXPECT_EQ(1073741823, db_competitions[1].mi_id);
    EXPECT_TRUE(logContains("competition id 0 outside 1..1073741823"));
}

// Field 14 says 70 and 70 sides follow. Only 64 are stored and the team count is lowered to match,
// but the reader still steps over the 6 extra fields. That is why linkedCompo reads 33 rather than
// 1065. The next line then starts in the right place.
TEST_F(CompetitionReadersTest, CompetitionNamingMoreThanSixtyFourSidesKeepsSixtyFour)
{
    std::vector<int32_t> sides;
    for (int32_t k = 0; k < 70; ++k)
        sides.push_back(1001 + k);
    std::string text = competitionLine("20,1,2,1,1,0,20,Big League,BIG,1,0,20,7,70,0,0,2,1,1,0", sides,
                                       "33,0,0,0,100,50,25,0,-1");
    text += competitionLine("21,1,2,1,1,0,21,Next,NX,1,0,20,7,1,0,0,2,1,1,0", {1099}, "-1,0,0,0,100,50,25,0,-1");
    writeBaseText("competitions.csv", text);
    ASSERT_TRUE(Read_Competitions());
    ASSERT_EQ(2u, db_competitions.size());
    const CCompetition& big = db_competitions[0];
    EXPECT_EQ(64, big.mi_teamCount);
    EXPECT_EQ(1001, big.mai_teams[0]);
    EXPECT_EQ(1064, big.mai_teams[63]);
    EXPECT_EQ(33, big.mi_linkedCompo); // the fields after the sides stay in step
    EXPECT_TRUE(logContains("Competition 20 names 70 sides: the first 64 are kept, 6 dropped"));
    EXPECT_EQ(1099, db_competitions[1].mai_teams[0]);
}

TEST_F(CompetitionReadersTest, BinaryCompetitionRecordHasItsLayout)
{
    // The offsets below follow the writer: the title flag at byte 8, the result flag at 9, the
    // name at 26 and the short name at 65, each compared with its terminating zero. After that
    // come ints read from known positions.
    const CCompetition c = fullCompetition(508);
    ByteWriter out;
    writeCompetitionBinaryRecord(out, c);
    ASSERT_EQ(kCompetitionBinaryFixedSize + 3 * 4, out.size());
    const std::vector<uint8_t>& b = out.bytes();
    EXPECT_EQ(1, b[8]); // title flag
    EXPECT_EQ(1, b[9]); // result flag
    EXPECT_EQ(0, memcmp(b.data() + 26, "Coastal Shield", 15));
    EXPECT_EQ(0, memcmp(b.data() + 65, "COAST", 6));
    ByteReader at(b);
    // After the skip, the news competition, linked competition and country are at 10, 14 and 18.
    // This leaves the reader at 22, which explains the skip of 88 - 22.
    at.skip(10);
    EXPECT_EQ(77, at.i32());
    EXPECT_EQ(41, at.i32());
    EXPECT_EQ(6, at.i32());
    at.skip(88 - 22);
    EXPECT_EQ(3, at.i32()); // sides at 88
    at.skip(112 - 92);
    EXPECT_EQ(2, at.i32());  // loss points at 112
    at.skip(124 - 116);
    // The binary record stores setting D before settings A to C, the same order as the text
    // table's tail.
    EXPECT_EQ(13, at.i32()); // setting D at 124
    EXPECT_EQ(10, at.i32()); // setting A
    at.skip(140 - 132);
    EXPECT_EQ(5, at.i32());  // points system at 140
    // The points system at 140 is followed by the last extra value at 144 and then the first side
    // word at 148.
    EXPECT_EQ(14, at.i32());
    EXPECT_EQ(1001, at.i32());
}

TEST_F(CompetitionReadersTest, BinaryCompetitionsKeepOnlyTheTwentyOverCompetition)
{
    // Three records are written, but only id 508 is kept.
    ByteWriter out;
    out.i32(3);
    for (int32_t id : {1, 508, 600})
        writeCompetitionBinaryRecord(out, fullCompetition(id));
    writeBase("db090358.dbj", out);

    ASSERT_TRUE(Read_CompetitionsBinary());
    EXPECT_TRUE(logContains("SUCCESS reading competitions from BASE..."));
    ASSERT_EQ(1u, db_competitions.size());
    const CCompetition& c = db_competitions[0];
    EXPECT_EQ(508, c.mi_id);
    // fullCompetition set format 4 and length 50. The reader replaces them with 8 and 20 for this
    // competition, while the loss points stay as the binary table gives them, unlike the text
    // table.
    EXPECT_EQ(8, c.mi_format);
    EXPECT_EQ(20, c.mi_matchLength);
    EXPECT_EQ(1, c.mi_status);
    EXPECT_EQ(2, c.mi_lossPoints); // kept from the binary table
    EXPECT_STREQ("Coastal Shield", c.ms_name);
    EXPECT_EQ(5, c.mi_pointsSystem);
    EXPECT_EQ(-1, c.mai_teams[1]);

    g_useMirror = 1;
    EXPECT_FALSE(Read_CompetitionsBinary());
    EXPECT_TRUE(logContains("Information: tables without a copy in MIRROR are read from BASE"));
}

TEST_F(CompetitionReadersTest, CompetitionsRoundTripThroughTheirBinaryCopy)
{
    // Field 14 says two sides, 1 and 0. The 0 becomes an empty slot, and the third slot keeps its
    // default, so both read back as -1 from the binary copy.
    std::string text = competitionLine("508,-1,-1,3,1,1,508,World Twenty,WT,2,0,20,8,2,0,0,2,1,1,0", {1, 0},
                                       "-1,4,5,6,7,8,9,-1,3");
    writeBaseText("competitions.csv", text);
    ASSERT_TRUE(Read_Competitions());
    ASSERT_EQ(1u, db_competitions.size());
    const CCompetition fromText = db_competitions[0];
    // The binary copy is written into MIRROR. Setting the flag then makes the binary reader take
    // it from there, as the log line confirms.
    ASSERT_TRUE(Write_CompetitionsBinary());

    g_useMirror = 1;
    ASSERT_TRUE(Read_CompetitionsBinary());
    EXPECT_TRUE(logContains("SUCCESS reading competitions from MIRROR..."));
    ASSERT_EQ(1u, db_competitions.size());
    const CCompetition& c = db_competitions[0];
    EXPECT_STREQ(fromText.ms_name, c.ms_name);
    EXPECT_STREQ(fromText.ms_shortName, c.ms_shortName);
    EXPECT_EQ(fromText.mb_awardsTitle, c.mb_awardsTitle);
    EXPECT_EQ(fromText.mb_resultRequired, c.mb_resultRequired);
    EXPECT_EQ(fromText.mi_teamCount, c.mi_teamCount);
    EXPECT_EQ(1, c.mai_teams[0]);
    EXPECT_EQ(-1, c.mai_teams[1]);
    EXPECT_EQ(-1, c.mai_teams[2]);
    EXPECT_EQ(fromText.mai_extraValues[1], c.mai_extraValues[1]);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(fromText.mai_settings[k], c.mai_settings[k]) << k;
    EXPECT_EQ(fromText.mi_pointsSystem, c.mi_pointsSystem);
    EXPECT_EQ(3, c.mi_extraValue4);
}

// ---------------------------------------------------------------------------
// Tournaments

TEST_F(CompetitionReadersTest, TournamentsTextCreatesGroupsAndEntrants)
{
    writeBaseText("tournaments.csv", "505,2,0,0,1,1,1,30,99\n"
                                     "508,4,2,7,3,1,501,1,2,10012,0,4,505,2,0\n"
                                     "551,1,0,0,0,0\n"
                                     "507,1,0,0,0,0\n");
    ASSERT_TRUE(Read_Tournaments());
    EXPECT_TRUE(logContains("SUCCESS reading Read Tournaments from BASE..."));
    EXPECT_TRUE(logContains("added 505"));
    ASSERT_EQ(2u, db_tournaments.size()); // 551 ends the table
    const CTournament& cup = db_tournaments[0];
    EXPECT_EQ(505, cup.mi_id);
    EXPECT_EQ(2, cup.mi_firstStageGroupCount);
    ASSERT_EQ(2u, cup.mvo_firstStage.size());
    EXPECT_TRUE(cup.mvo_firstStage[1].mvo_rows.empty());
    EXPECT_TRUE(cup.mvo_secondStage.empty());
    EXPECT_EQ(0, cup.mi_option);
    ASSERT_EQ(1u, cup.mvo_entrants.size());
    EXPECT_EQ(1, cup.mvo_entrants[0].mi_group);
    EXPECT_EQ(1, cup.mvo_entrants[0].mi_source);
    EXPECT_EQ(30, cup.mvo_entrants[0].mi_position);

    const CTournament& twenty = db_tournaments[1];
    EXPECT_EQ(4u, twenty.mvo_firstStage.size());
    EXPECT_EQ(2u, twenty.mvo_secondStage.size());
    EXPECT_EQ(7, twenty.mi_option);
    ASSERT_EQ(3u, twenty.mvo_entrants.size());
    EXPECT_EQ(10012, twenty.mvo_entrants[1].mi_source);
    EXPECT_EQ(505, twenty.mvo_entrants[2].mi_source);
    EXPECT_EQ(2, twenty.mvo_entrants[2].mi_position);
    // The text table has no placings, so they keep the -1 default until the game-fix table sets
    // them.
    EXPECT_EQ(-1, twenty.mi_placings[0]);

    // Id 504 on the first line ends the table at once, so nothing is kept, not even the valid 505
    // that follows. This also shows the earlier records were removed.
    writeBaseText("tournaments.csv", "504,2,0,0,0,0\n505,2,0,0,0,0\n");
    ASSERT_TRUE(Read_Tournaments());
    EXPECT_TRUE(db_tournaments.empty());

    g_useMirror = 1;
    EXPECT_FALSE(Read_Tournaments());
    EXPECT_TRUE(logContains("Information: tables without a copy in MIRROR are read from BASE"));
}

TEST_F(CompetitionReadersTest, TournamentGroupCountsAreBounded)
{
    // The first-stage count of 2000000000 is cut to the limit of 10 groups and logged. The
    // negative second-stage count becomes 0 with no groups.
    writeBaseText("tournaments.csv", "506,2000000000,-4,0,0,0\n");
    ASSERT_TRUE(Read_Tournaments());
    ASSERT_EQ(1u, db_tournaments.size());
    EXPECT_EQ(kMaxTournamentGroups, db_tournaments[0].mi_firstStageGroupCount);
    EXPECT_EQ(10u, db_tournaments[0].mvo_firstStage.size());
    EXPECT_EQ(0, db_tournaments[0].mi_secondStageGroupCount);
    EXPECT_TRUE(db_tournaments[0].mvo_secondStage.empty());
    EXPECT_TRUE(logContains("Tournament 506 has 2000000000 first-stage groups: 10 kept"));
}

TEST_F(CompetitionReadersTest, BinaryTournamentsAreReadFromBaseAndRoundTrip)
{
    CTournament t;
    t.mi_id = 560; // no range test in the binary table
    t.mi_firstStageGroupCount = 3;
    t.mi_secondStageGroupCount = 1;
    t.mi_option = 4;
    t.mvo_entrants = {{1, 501, 1}, {2, 10011, 0}, {3, 505, 2}};
    ByteWriter out;
    out.i32(1);
    writeTournamentBinaryRecord(out, t);
    // The file is a 4-byte count, the fixed part and three entrant images. This size is what
    // Write_TournamentsBinary must reproduce byte for byte below.
    EXPECT_EQ(4 + kTournamentBinaryFixedSize + 3 * kTournamentEntrantImageSize, out.size());
    writeBase("db141202.dbj", out);

    g_useMirror = 1; // the folder word follows the flag; the file is BASE's
    ASSERT_TRUE(Read_TournamentsBinary());
    EXPECT_TRUE(logContains("SUCCESS reading tournaments binary from MIRROR..."));
    EXPECT_TRUE(logContains("added 560"));
    ASSERT_EQ(1u, db_tournaments.size());
    const CTournament& back = db_tournaments[0];
    EXPECT_EQ(560, back.mi_id);
    EXPECT_EQ(3u, back.mvo_firstStage.size());
    EXPECT_EQ(1u, back.mvo_secondStage.size());
    EXPECT_EQ(4, back.mi_option);
    ASSERT_EQ(3u, back.mvo_entrants.size());
    EXPECT_EQ(10011, back.mvo_entrants[1].mi_source);
    EXPECT_EQ(2, back.mvo_entrants[2].mi_position);

    // The binary copy written into MIRROR is the same table.
    ASSERT_TRUE(Write_TournamentsBinary());
    std::vector<uint8_t> copy;
    ASSERT_TRUE(readWholeFile(m_mirror + "/db141202.dbj", copy));
    EXPECT_EQ(out.bytes(), copy);

    // A text table read keeps the same fields through the copy.
    g_useMirror = 0;
    // The option is 3 and two entrants follow; the trailing 0 is ignored. The copy is moved from
    // MIRROR into BASE because that is where the binary reader looks.
    writeBaseText("tournaments.csv", "507,2,0,3,2,1,501,1,2,501,2,0\n");
    ASSERT_TRUE(Read_Tournaments());
    ASSERT_TRUE(Write_TournamentsBinary());
    ASSERT_TRUE(readWholeFile(m_mirror + "/db141202.dbj", copy));
    writeBase("db141202.dbj", copy);
    ASSERT_TRUE(Read_TournamentsBinary());
    ASSERT_EQ(1u, db_tournaments.size());
    EXPECT_EQ(507, db_tournaments[0].mi_id);
    EXPECT_EQ(2u, db_tournaments[0].mvo_firstStage.size());
    EXPECT_EQ(3, db_tournaments[0].mi_option);
    ASSERT_EQ(2u, db_tournaments[0].mvo_entrants.size());
    EXPECT_EQ(2, db_tournaments[0].mvo_entrants[1].mi_position);
}

TEST_F(CompetitionReadersTest, GameFixPresetsPlacings)
{
    // Each record is (tournament, place number from 1, value), so place 5 fills mi_placings[4].
    // The first read has no tournaments loaded, so every record is ignored, and the reader still
    // succeeds.
    writeBase("db090803.dbj", intTable({{507, 1, 3}, {507, 2, 6}, {507, 5, 9}, {507, 6, 4}, {505, 1, 2}}));
    // No tournament: every record is ignored.
    ASSERT_TRUE(Read_GameFix());
    EXPECT_TRUE(logContains("SUCCESS reading gamefix binary from BASE..."));

    addTournament(505, 2, 0);
    addTournament(507, 2, 0);
    ASSERT_TRUE(Read_GameFix());
    // The tournaments are at indexes 0 and 1 in the order addTournament gave them. Place 3 of 507
    // is never set and stays -1.
    const CTournament& shield = db_tournaments[1];
    EXPECT_EQ(3, shield.mi_placings[0]);
    EXPECT_EQ(6, shield.mi_placings[1]);
    EXPECT_EQ(-1, shield.mi_placings[2]);
    EXPECT_EQ(9, shield.mi_placings[4]);
    EXPECT_EQ(2, db_tournaments[0].mi_placings[0]);

    // A tournament the table does not hold gets nothing; the first is not
    // changed in its place.
    writeBase("db090803.dbj", intTable({{530, 1, 8}}));
    // Tournament 530 is not loaded, so its record is skipped and logged. The first tournament's
    // place 1 is still 2, which shows the record was not applied to index 0 instead.
    ASSERT_TRUE(Read_GameFix());
    EXPECT_TRUE(logContains("Skipped placing of tournament 530: no such tournament"));
    EXPECT_EQ(2, db_tournaments[0].mi_placings[0]);

    g_useMirror = 1;
    EXPECT_FALSE(Read_GameFix());
    EXPECT_TRUE(logContains("Information: tables without a copy in MIRROR are read from BASE"));
}

TEST_F(CompetitionReadersTest, TournamentRoundsGoToTheListOfTheirKind)
{
    // Two first-stage groups and one second-stage group decide which kinds of round date can land.
    addTournament(505, 2, 1);
    // tournament, round, kind, day
    writeBase("db281159.dbj", intTable({{505, 1, 3, 10},
                                        {505, 1, 2, 11},
                                        {505, 2, 2, 14},
                                        {505, 1, 30, 15},
                                        {505, 1, 0, 16},
                                        {505, 1, -2, 17},
                                        {505, 1, 11, 18},
                                        {505, 1, 12, 19},
                                        {505, 1, 25, 20},
                                        {505, 1, 45, 21},
                                        {505, 1, 50, 22},
                                        {505, 1, 75, 23},
                                        {599, 1, 1, 24}}));
    g_useMirror = 1; // read from BASE whatever the flag holds
    ASSERT_TRUE(Read_TournamentRounds());
    EXPECT_TRUE(logContains("SUCCESS reading tournament rounds binary from MIRROR..."));
    EXPECT_TRUE(logContains("Skipped round date of tournament 599: no such tournament"));
    // Kind 2 goes to first-stage group 2 whatever the round, so group 1 stays empty. Kind 11 goes
    // to the only second-stage group. Kind 75 gives the final its date. Of the remaining kinds,
    // exactly three land, one each in the extra, quarter-final and semi-final lists. The others
    // are dropped, and tournament 599 is skipped with a log line.
    const CTournament& t = db_tournaments[0];
    EXPECT_TRUE(t.mvo_firstStage[0].mvo_roundDates.empty());
    ASSERT_EQ(2u, t.mvo_firstStage[1].mvo_roundDates.size());
    EXPECT_EQ(2, t.mvo_firstStage[1].mvo_roundDates[1].mi_round);
    EXPECT_EQ(2, t.mvo_firstStage[1].mvo_roundDates[1].mi_kind);
    EXPECT_EQ(14, t.mvo_firstStage[1].mvo_roundDates[1].mi_day);
    ASSERT_EQ(1u, t.mvo_secondStage[0].mvo_roundDates.size());
    EXPECT_EQ(18, t.mvo_secondStage[0].mvo_roundDates[0].mi_day);
    ASSERT_EQ(1u, t.mvo_extraRoundDates.size());
    ASSERT_EQ(1u, t.mvo_quarterFinalDates.size());
    ASSERT_EQ(1u, t.mvo_semiFinalDates.size());
    ASSERT_EQ(1u, t.mvo_finalDates.size());
    EXPECT_EQ(23, t.mvo_finalDates[0].mi_day);
}

TEST_F(CompetitionReadersTest, CompoEventsAreReadInFileOrder)
{
    // The reader empties the table first, so the two default events do not remain ahead of the
    // file's two.
    db_compoEvents.resize(2); // emptied first
    // code, day, season selector, competition, four arguments
    writeBase("db010170.dbj", intTable({{28, 3, -1, 12, 0, 0, 0, 0}, {27, 60, 376, 14, 12, 2, 5, 0}}));
    ASSERT_TRUE(Read_CompoEvents());
    EXPECT_TRUE(logContains("SUCCESS reading compo events binary from BASE..."));
    ASSERT_EQ(2u, db_compoEvents.size());
    const CCompoEvent& e = db_compoEvents[1];
    EXPECT_EQ(27, e.mi_code);
    EXPECT_EQ(60, e.mi_day);
    EXPECT_EQ(376, e.mi_seasonSelector);
    EXPECT_EQ(14, e.mi_compo);
    EXPECT_EQ(12, e.mai_args[0]);
    EXPECT_EQ(5, e.mai_args[2]);
    EXPECT_EQ(0, e.mb_done);

    // Rebuilding the file from the loaded events with the record writer gives the same bytes as
    // the file, so reader and writer share one layout and keep the file order.
    ByteWriter copy;
    copy.i32(2);
    for (const CCompoEvent& event : db_compoEvents)
        writeCompoEventRecord(copy, event);
    std::vector<uint8_t> file;
    ASSERT_TRUE(readWholeFile(m_base + "/db010170.dbj", file));
    EXPECT_EQ(file, copy.bytes());
}

// A damaged event is held to its fields' ranges: a day of the season 0 to
// 363, a season selector from -3 and a competition id from -1 (none) up to
// the highest id, arguments within a million either way; values at the
// ends stay as they are.
TEST_F(CompetitionReadersTest, CompoEventNumbersAreHeldToTheirRanges)
{
    // top is 2^30 - 1, the highest competition id. Record 0 holds every lower end and record 1
    // every upper end. Record 2 is below each range and comes back at the lower ends, with
    // INT32_MAX and INT32_MIN cut to plus and minus a million. Record 3 is above the range and
    // comes back at the upper ends.
    const int32_t top = (1 << 30) - 1;
    writeBase("db010170.dbj", intTable({{28, 0, -3, -1, 1000000, -1000000, 0, 0},
                                        {28, 363, top, top, 5, 5, 5, 5},
                                        {28, -1, -4, -2, 1000001, -1000001, INT32_MAX, INT32_MIN},
                                        {28, 364, INT32_MAX, top + 1, 0, 0, 0, 0}}));
    startLogCapture();
    ASSERT_TRUE(Read_CompoEvents());
    ASSERT_EQ(4u, db_compoEvents.size());
    const struct {
        int day, season, compo;
        int args[4];
    } expected[] = {{0, -3, -1, {1000000, -1000000, 0, 0}},
                    {363, top, top, {5, 5, 5, 5}},
                    {0, -3, -1, {1000000, -1000000, 1000000, -1000000}},
                    {363, top, top, {0, 0, 0, 0}}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const CCompoEvent& e = db_compoEvents[i];
        EXPECT_EQ(expected[i].day, e.mi_day);
        EXPECT_EQ(expected[i].season, e.mi_seasonSelector);
        EXPECT_EQ(expected[i].compo, e.mi_compo);
        for (int a = 0; a < 4; ++a)
            EXPECT_EQ(expected[i].args[a], e.mai_args[a]) << a;
    }
    // Values exactly at the ends are not clamped, so records 0 and 1 write no clamp line. Record
    // 3's competition of top + 1 does.
    EXPECT_FALSE(logContains("of record 0 in")) << capturedLog();
    EXPECT_FALSE(logContains("of record 1 in")) << capturedLog();
    EXPECT_TRUE(logContains("Clamped competition of record 3 in ")) << capturedLog();
}

TEST_F(CompetitionReadersTest, ConditionsBecomeTheDaysOfTheirCompetition)
{
    // The competitions are at indexes 0 and 1. Competition 3 gets no record, and competition 44,
    // which is not loaded, is skipped with a log line.
    addCompetitions({3, 500});
    // competition, second, six (hour, minute), five overs values
    writeBase("db290806.dbj", intTable({{500, 7, 10, 30, 12, 30, 13, 10, 15, 10, 15, 30, 17, 30, 90, 90, 2, 5, 80},
                                        {500, 7, 11, 0, 13, 0, 13, 40, 15, 40, 16, 0, 18, 0, 90, 96, 2, 5, 80},
                                        {44, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4, 40, 0, 0, 0}}));
    ASSERT_TRUE(Read_Conditions());
    EXPECT_TRUE(logContains("SUCCESS reading conditions binary from BASE..."));
    EXPECT_TRUE(logContains("Skipped playing conditions of competition 44: no such competition"));
    EXPECT_TRUE(db_competitions[0].mvo_conditions.empty());
    // Each record for a competition adds one day in file order. In a record, the first of the six
    // times is the start of play, the third is the end of lunch, the fifth is the end of tea and
    // the sixth is the close of play. Of the five overs values, the first is the maximum per
    // bowler, the second the overs in the day, the fourth the further value and the fifth the
    // new-ball overs.
    const std::vector<CPlayingConditions>& days = db_competitions[1].mvo_conditions;
    ASSERT_EQ(2u, days.size());
    EXPECT_EQ(10, days[0].mc_startOfPlay.mi_hour);
    EXPECT_EQ(30, days[0].mc_startOfPlay.mi_minute);
    EXPECT_EQ(0, days[0].mc_startOfPlay.mi_day);
    EXPECT_EQ(17, days[0].mc_closeOfPlay.mi_hour);
    EXPECT_EQ(7, days[0].mi_second);
    EXPECT_EQ(90, days[0].mi_maxBowlerOvers);
    EXPECT_EQ(5, days[0].mi_further);
    EXPECT_EQ(80, days[0].mi_newBallOvers);
    EXPECT_EQ(11, days[1].mc_startOfPlay.mi_hour);
    EXPECT_EQ(40, days[1].mc_endOfLunch.mi_minute);
    EXPECT_EQ(96, days[1].mi_oversInDay);

    // The record writer is the reader's layout.
    ByteWriter copy;
    writeConditionsRecord(copy, days[1]);
    ASSERT_EQ(kConditionsRecordSize, copy.size());
    ByteReader in(copy.bytes());
    CPlayingConditions back;
    readConditionsRecord(in, back);
    EXPECT_EQ(16, back.mc_endOfTea.mi_hour);
    EXPECT_EQ(96, back.mi_oversInDay);
}

TEST_F(CompetitionReadersTest, HistoryIsNewestFirstAndCompetition506AttachesNowhere)
{
    // Records are (season, competition, champion, runner-up). Competition 12 gets seasons 2001,
    // 2003 and 2002 in that order. Competitions 506 and 77 are not loaded, and 77 is logged as
    // skipped.
    addCompetitions({505, 12});
    writeBase("db190804.dbj",
              intTable({{2001, 12, 1001, 1002}, {2003, 12, 1003, 1001}, {2002, 12, 1002, 1003}, {2004, 506, 3, 4},
                        {2000, 505, 1, 2}, {2005, 77, 5, 6}}));
    ASSERT_TRUE(Read_CompetitionsHistory());
    EXPECT_TRUE(logContains("SUCCESS reading competitions history binary from BASE..."));
    EXPECT_TRUE(logContains("Skipped history of competition 77: no such competition"));
    ASSERT_EQ(1u, db_competitions[0].mvo_history.size());
    EXPECT_EQ(2000, db_competitions[0].mvo_history[0].mi_season);
    // The seasons come back newest first, 2003, 2002, 2001, whatever the file order, and champion
    // and runner-up stay paired with their season.
    const std::vector<CCompetitionHistory>& h = db_competitions[1].mvo_history;
    ASSERT_EQ(3u, h.size());
    EXPECT_EQ(2003, h[0].mi_season);
    EXPECT_EQ(2002, h[1].mi_season);
    EXPECT_EQ(2001, h[2].mi_season);
    EXPECT_EQ(1003, h[0].mi_champion);
    EXPECT_EQ(1001, h[0].mi_runnerUp);

    g_useMirror = 1;
    EXPECT_FALSE(Read_CompetitionsHistory());
    EXPECT_TRUE(logContains("Information: tables without a copy in MIRROR are read from BASE"));
}

// ---------------------------------------------------------------------------
// Damaged files: a file cut short, a count far beyond the file and an
// over-long field; each reader ends, keeps only whole records and returns
// true.

TEST_F(CompetitionReadersTest, DamagedBinaryFilesLoadWithoutHarm)
{
    addCompetitions({500, 508});
    addTournament(505, 2, 0);

    // Each case pairs a binary file with its reader and the reader's fixed record size. This lets
    // the same three damaged images be tried on every table.
    struct Case {
        const char* file;
        bool (*reader)();
        size_t recordBytes;
    };
    const Case cases[] = {
        {"db090803.dbj", Read_GameFix, kGameFixRecordSize},
        {"db281159.dbj", Read_TournamentRounds, kTournamentRoundRecordSize},
        {"db010170.dbj", Read_CompoEvents, kCompoEventRecordSize},
        {"db290806.dbj", Read_Conditions, kConditionsRecordSize},
        {"db190804.dbj", Read_CompetitionsHistory, kHistoryRecordSize},
    };
    // Every record starts with 505 or 500, a loaded tournament and a loaded competition. The rest
    // is filled with 1s, so both whole records can match whichever kind of id the reader looks up.
    for (const Case& c : cases) {
        // Two whole records of competition/tournament ids and a third cut short.
        ByteWriter cut;
        cut.i32(3);
        for (int r = 0; r < 2; ++r) {
            cut.i32(r == 0 ? 505 : 500);
            for (size_t k = 4; k < c.recordBytes; k += 4)
                cut.i32(1);
        }
        cut.i32(505);
        writeBase(c.file, cut);
        EXPECT_TRUE(c.reader()) << c.file;
        EXPECT_TRUE(logContains("reading the 2 whole records")) << c.file;

        // The count 0x7fffffff is far more than the file's one word could hold. The reader refuses
        // it and logs the count, and the read still succeeds.
        ByteWriter huge;
        huge.i32(0x7fffffff);
        huge.i32(505);
        writeBase(c.file, huge);
        EXPECT_TRUE(c.reader()) << c.file;
        EXPECT_TRUE(logContains("Refused record count 2147483647")) << c.file;

        // Two bytes are too short for the 4-byte count.
        writeBase(c.file, std::vector<uint8_t>{1, 0});
        EXPECT_TRUE(c.reader()) << c.file;
        EXPECT_TRUE(logContains("No record count")) << c.file;
    }
}

TEST_F(CompetitionReadersTest, DamagedCompetitionAndTournamentTablesLoadWithoutHarm)
{
    // Binary competitions: a side count beyond the file, then a huge table
    // count with one whole 508 record.
    ByteWriter sides;
    // The first record is whole. The second is a copy whose side-count bytes at offset 88 are
    // changed so the count runs far past the end of the file. Only the first record is kept, and
    // the log line gives both numbers.
    sides.i32(2);
    writeCompetitionBinaryRecord(sides, fullCompetition(508));
    CCompetition liar = fullCompetition(508);
    ByteWriter liarBytes;
    writeCompetitionBinaryRecord(liarBytes, liar);
    std::vector<uint8_t> bad = liarBytes.bytes();
    bad[88] = 0xff; // side count 0x7fffff03
    bad[91] = 0x7f;
    sides.raw(bad.data(), bad.size());
    writeBase("db090358.dbj", sides);
    ASSERT_TRUE(Read_CompetitionsBinary());
    EXPECT_EQ(1u, db_competitions.size());
    EXPECT_TRUE(logContains("Kept 1 whole records of the 2 counted"));

    // A huge table count followed by one whole record loads that one record, the same as a correct
    // count would.
    ByteWriter huge;
    huge.i32(0x7fffffff);
    writeCompetitionBinaryRecord(huge, fullCompetition(508));
    writeBase("db090358.dbj", huge);
    ASSERT_TRUE(Read_CompetitionsBinary());
    EXPECT_EQ(1u, db_competitions.size());

    // Binary tournaments: an entrant count beyond the file.
    ByteWriter tournaments;
    tournaments.i32(1);
    // The words are the id, two groups, none in the second stage, option 0 and an entrant count of
    // 0x7fffffff, with only one entrant's worth of words after it. The record is dropped, leaving
    // the table empty.
    for (int32_t v : {505, 2, 0, 0, 0x7fffffff, 1, 1, 1})
        tournaments.i32(v);
    writeBase("db141202.dbj", tournaments);
    ASSERT_TRUE(Read_TournamentsBinary());
    EXPECT_TRUE(db_tournaments.empty());

    // Text tables: an over-long field is cut; a count of sides beyond the
    // line stops at the line's end, and the line, short of its fields, is
    // refused without taking the next line with it.
    const std::string longField(5000, '7');
    // The first line claims 2000000000 sides, runs out at the end of the line and lacks the tail,
    // so it is refused as record 0. The second line is still read, with its 5000-character name
    // cut to 39 characters.
    writeBaseText("competitions.csv", "1,1,2,1,1,0,1," + longField + ",S,1,1,20,7,2000000000,0,0,2,1,1,0,1001,1002\n" +
                                          "2,1,2,1,1,0,1," + longField +
                                          ",T,1,1,20,7,2,0,0,2,1,1,0,1001,1002,-1,0,0,0,100,50,25,0,-1\n");
    ASSERT_TRUE(Read_Competitions());
    ASSERT_EQ(1u, db_competitions.size());
    EXPECT_EQ(2, db_competitions[0].mi_id);
    EXPECT_EQ(std::string(39, '7'), db_competitions[0].ms_name);
    EXPECT_EQ(1002, db_competitions[0].mai_teams[1]);
    EXPECT_TRUE(logContains("Refused record 0 of "));

    // The 505 line has an entrant count far beyond the line and a 5000-character field, and is
    // refused. The 507 line after it is kept with its one entrant.
    writeBaseText("tournaments.csv", "505,2,0,0,2000000000,1,501," + std::string(5000, 'x') + ",2\n507,2,0,0,1,1,501,1,0");
    ASSERT_TRUE(Read_Tournaments());
    ASSERT_EQ(1u, db_tournaments.size());
    EXPECT_EQ(507, db_tournaments[0].mi_id);
    EXPECT_EQ(1u, db_tournaments[0].mvo_entrants.size());

    // A line with only two fields is refused. Because the table was emptied first, nothing is
    // left.
    writeBaseText("competitions.csv", "3,1");
    ASSERT_TRUE(Read_Competitions());
    EXPECT_TRUE(db_competitions.empty());
}

// ---------------------------------------------------------------------------
// The default database

TEST(DefaultCompetitionsTest, TheMakersTablesLoadFromTheGameFolder)
{
    // This is a plain test without the fixture, so it sets its own paths and cleans up at the end.
    // MIRROR points to a folder the test never creates, so with the flag at 0 every table comes
    // from the game's BASE folder.
    clearCompetitionTables();
    copyFieldText(g_basePath, "db/wtt");
    copyFieldText(g_mirrorPath, "db/no-mirror");
    g_useMirror = 0;
    startLogCapture();

    // Competitions and tournaments are read before the tables that attach conditions, history,
    // placings, events and round dates to them. Reading them later would leave those records with
    // nothing to attach to.
    ASSERT_TRUE(textTableInFolder(g_basePath, "competitions.csv"));
    ASSERT_TRUE(Read_Competitions());
    ASSERT_TRUE(Read_Tournaments());
    ASSERT_TRUE(Read_GameFix());
    ASSERT_TRUE(textTableInFolder(g_basePath, "rounds.csv"));
    ASSERT_TRUE(Read_Rounds());
    ASSERT_TRUE(Read_Conditions());
    ASSERT_TRUE(Read_CompetitionsHistory());
    ASSERT_TRUE(Read_CompoEvents());
    ASSERT_TRUE(Read_TournamentRounds());
    for (const char* line :
         {"SUCCESS reading competitions.csv from BASE...", "SUCCESS reading Read Tournaments from BASE...",
          "SUCCESS reading gamefix binary from BASE...", "reading text rounds",
          "SUCCESS reading rounds.csv from BASE...", "SUCCESS reading conditions binary from BASE...",
          "SUCCESS reading competitions history binary from BASE...",
          "SUCCESS reading compo events binary from BASE...",
          "SUCCESS reading tournament rounds binary from BASE...", "added 505", "added 507", "added 508"})
        EXPECT_TRUE(logContains(line)) << line;
    // The shipped tables should load with no record skipped for a missing owner and none refused
    // as damaged.
    EXPECT_FALSE(logContains("Skipped"));
    EXPECT_FALSE(logContains("Refused"));

    // The reserved international ids.
    for (int32_t id : {494, 495, 496, 497, 498, 499, 500, 501, 505, 507, 508, 509})
        EXPECT_TRUE(competitionExists(id)) << id;
    const CCompetition& twenty = getCompetition(getCompetitionIndex(508));
    EXPECT_EQ(8, twenty.mi_format);
    EXPECT_EQ(20, twenty.mi_matchLength);

    // Every competition that plays matches has conditions; the twenty-over
    // ones allow four overs a bowler.
    for (const CCompetition& c : db_competitions) {
        EXPECT_EQ(1, c.mi_status) << c.mi_id;
        EXPECT_FALSE(c.mvo_conditions.empty()) << c.mi_id;
        if (!c.mvo_conditions.empty() && (c.mi_format == 7 || c.mi_format == 8)) {
            EXPECT_EQ(4, c.mvo_conditions[0].mi_maxBowlerOvers) << c.mi_id;
        }
    }
    EXPECT_EQ(5u, getCompetition(getCompetitionIndex(500)).mvo_conditions.size());

    // A league for the clubs of every full side, with round dates for its
    // double round robin and its two knockout rounds, and its past winners
    // among its clubs.
    std::set<int32_t> clubsInLeagues;
    int leagues = 0;
    for (const CCompetition& c : db_competitions) {
        if (c.mi_id >= 490)
            continue;
        ++leagues;
        EXPECT_EQ(1, c.mi_kind);
        ASSERT_GE(c.mi_teamCount, 2);
        // A double round robin of n sides needs 2n - 2 rounds, and a single one needs n - 1. Two
        // knockout rounds are added on top. For example, 6 sides in double mode need at least 12
        // dates.
        const size_t rounds = c.mi_roundRobinMode == 1 ? 2u * c.mi_teamCount - 2 : c.mi_teamCount - 1u;
        EXPECT_GE(c.mvo_roundDates.size(), rounds + 2) << c.mi_id;
        for (const CRoundDate& d : c.mvo_roundDates) {
            EXPECT_EQ(c.mi_id, d.mi_compo);
            EXPECT_GE(d.mi_day, 0);
            EXPECT_LE(d.mi_day, 182);
        }
        // The league sides must fall between 1001 and 1060. With 10 leagues, the set below must
        // reach 60 distinct clubs, so no club plays in two leagues.
        for (int32_t k = 0; k < c.mi_teamCount; ++k) {
            EXPECT_TRUE((c.mai_teams[k] >= 1001 && c.mai_teams[k] <= 1060)) << c.mai_teams[k];
            clubsInLeagues.insert(c.mai_teams[k]);
        }
        ASSERT_FALSE(c.mvo_history.empty());
        // The history is newest first, so the first season is at least the last. Every season is
        // before 374, the season used in the history image test.
        EXPECT_GE(c.mvo_history[0].mi_season, c.mvo_history.back().mi_season);
        EXPECT_LT(c.mvo_history[0].mi_season, 374);
    }
    EXPECT_EQ(10, leagues);
    EXPECT_EQ(60u, clubsInLeagues.size());
    EXPECT_EQ(20u, db_compoEvents.size());
    for (const CCompoEvent& e : db_compoEvents)
        EXPECT_TRUE(competitionExists(e.mi_compo));

    // The three tournaments with their entrants, groups and round dates.
    const std::pair<int32_t, size_t> entrants[] = {{505, 14}, {507, 8}, {508, 12}};
    for (const auto& [id, count] : entrants) {
        ASSERT_TRUE(tournamentExists(id));
        const CTournament& t = getTournament(getTournamentIndex(id));
        EXPECT_GE(t.mvo_entrants.size(), count) << id;
        ASSERT_FALSE(t.mvo_firstStage.empty());
        // Entrants are counted per first-stage group. A group number must be between 1 and the
        // number of groups, or the index below would fall outside the vector.
        std::vector<size_t> sides(t.mvo_firstStage.size(), 0);
        for (const CTournamentEntrant& e : t.mvo_entrants) {
            ASSERT_GE(e.mi_group, 1) << id;
            ASSERT_LE(static_cast<size_t>(e.mi_group), sides.size()) << id;
            ++sides[static_cast<size_t>(e.mi_group - 1)];
        }
        for (size_t g = 0; g < sides.size(); ++g) {
            ASSERT_GE(sides[g], 2u) << id;
            // An odd number of sides is rounded up to an even number of positions, and a round
            // robin of p positions needs p - 1 rounds. For example, 5 sides give 6 positions and
            // at least 5 dates.
            const size_t positions = sides[g] % 2 == 0 ? sides[g] : sides[g] + 1;
            EXPECT_GE(t.mvo_firstStage[g].mvo_roundDates.size(), positions - 1) << id << " group " << g + 1;
        }
        for (const CTournamentGroup& g : t.mvo_secondStage)
            EXPECT_GE(g.mvo_roundDates.size(), 3u) << id;
        EXPECT_EQ(2u, t.mvo_semiFinalDates.size()) << id;
        EXPECT_EQ(1u, t.mvo_finalDates.size()) << id;
        EXPECT_GT(t.mi_placings[0], 0) << id;
        EXPECT_TRUE(competitionExists(id));
    }
    EXPECT_EQ(4u, getTournament(getTournamentIndex(505)).mvo_quarterFinalDates.size());
    EXPECT_EQ(2u, getTournament(getTournamentIndex(508)).mvo_secondStage.size());

    // Stops the log capture and empties the tables, since no fixture teardown does it for this
    // test.
    stopLogCapture();
    clearCompetitionTables();
}
