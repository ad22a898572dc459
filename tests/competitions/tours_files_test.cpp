// The tour tables: record lengths by format, the keep rule, the events
// file's dropped codes and short files, the text table's checks, and the
// itinerary pipeline (squad events, host grounds, counters).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "world/cricket.h"
#include "competitions/tour.h"
#include "competitions/tours_files.h"
#include "data/byte_io.h"
#include "data/places.h"
#include "data/tables.h"
#include "people/country.h"
#include "platform/log.h"
#include "data/table_folders.h"

namespace {

class ToursFilesTest : public TableFoldersTest {
protected:
    void SetUp() override
    {
        TableFoldersTest::SetUp();
        m_tours = std::move(db_tours);
        m_templates = std::move(db_tourTemplates);
        m_events = std::move(db_tourEvents);
        m_grounds = std::move(db_grounds);
        m_countries = std::move(db_countries);
        db_tours.clear();
        db_tourTemplates.clear();
        db_tourEvents.clear();
        // Country 5 with ten grounds, ids 51..60, the first the most important.
        for (int32_t k = 0; k < 10; ++k) {
            CGround g;
            g.mi_id = 51 + k;
            g.mi_country = 5;
            g.mi_importance = 100 - k;
            db_grounds.push_back(g);
        }
        for (int32_t id : {5, 6}) {
            CCountry c;
            c.mi_id = id;
            db_countries.push_back(c);
        }
    }
    void TearDown() override
    {
        db_tours = std::move(m_tours);
        db_tourTemplates = std::move(m_templates);
        db_tourEvents = std::move(m_events);
        db_grounds = std::move(m_grounds);
        db_countries = std::move(m_countries);
        TableFoldersTest::TearDown();
    }

    static CTourEvent event(int32_t code, int32_t day)
    {
        CTourEvent e;
        e.mi_code = code;
        e.mi_day = day;
        return e;
    }

    std::vector<CTour> m_tours, m_templates;
    std::vector<CTourEvent> m_events;
    std::vector<CGround> m_grounds;
    std::vector<CCountry> m_countries;
};

void tourRecord(ByteWriter& out, int32_t slot, int32_t format, int32_t season, int32_t day, int32_t host,
                std::vector<int32_t> tail)
{
    for (int32_t v : {slot, format, season, day, host})
        out.i32(v);
    for (int32_t v : tail)
        out.i32(v);
}

} // namespace

TEST_F(ToursFilesTest, RecordLengthsFollowTheFormatAndOnlyWorldTwentyToursFrom374AreKept)
{
    ByteWriter out;
    out.i32(6);
    tourRecord(out, 301, 0, 380, 10, 1, {2});           // 24 bytes, discarded
    tourRecord(out, 103, 3, 380, 20, 2, {3, 4, 5});     // 32 bytes, discarded
    tourRecord(out, 508, 5, 374, 30, 5, {});            // 20 bytes, kept, format 2
    tourRecord(out, 508, 1, 373, 40, 5, {6});           // season 373: discarded
    tourRecord(out, 508, 0, 375, 50, 6, {5});           // 24 bytes, kept
    tourRecord(out, 1108, 2, 380, 60, 5, {6});          // bilateral: discarded
    writeBase("db170795.dbj", out);

    ASSERT_TRUE(readToursBinary());
    ASSERT_EQ(2u, db_tours.size());
    ASSERT_EQ(2u, db_tourTemplates.size());
    EXPECT_EQ(374, db_tours[0].mi_season);
    EXPECT_EQ(374, db_tours[0].mi_runSeason);
    EXPECT_EQ(30, db_tours[0].mi_startDay);
    EXPECT_EQ(5, db_tours[0].mi_host);
    EXPECT_EQ(2, db_tours[0].mi_format);
    EXPECT_EQ(kTourWaiting, db_tours[0].mi_state);
    EXPECT_EQ(1, db_tours[0].mi_fromFile);
    EXPECT_EQ(0, db_tours[0].mi_id);
    EXPECT_EQ(375, db_tours[1].mi_season);
    EXPECT_EQ(6, db_tours[1].mi_host);
    EXPECT_EQ(5, db_tours[1].mi_visitor);
    EXPECT_EQ(2, db_tours[1].mi_format);
    EXPECT_EQ(1, db_tours[1].mi_id);
}

// Loaded tours run by season, then by the day of their first match.
TEST_F(ToursFilesTest, LoadedToursRunBySeasonThenFirstMatchDay)
{
    db_tourEvents = {event(14, 2)};
    db_tourEvents[0].mi_slot = 508;
    ByteWriter out;
    out.i32(4);
    tourRecord(out, 508, 5, 375, 40, 5, {});
    tourRecord(out, 508, 5, 374, 60, 5, {});
    tourRecord(out, 508, 5, 375, 30, 6, {});
    tourRecord(out, 508, 5, 374, 10, 6, {});
    writeBase("db170795.dbj", out);

    ASSERT_TRUE(readToursBinary());
    std::vector<std::pair<int32_t, int32_t>> order;
    for (const CTour& t : db_tours)
        order.emplace_back(t.mi_runSeason, t.mi_firstMatchDay);
    const std::vector<std::pair<int32_t, int32_t>> expected = {{374, 12}, {374, 62}, {375, 32}, {375, 42}};
    EXPECT_EQ(expected, order);
}

TEST_F(ToursFilesTest, ShortOrMissingToursFiles)
{
    // A count far beyond the bytes: the whole records are read, the rest not.
    ByteWriter out;
    out.i32(1000000);
    tourRecord(out, 508, 5, 374, 30, 5, {});
    out.i32(508);
    writeBase("db170795.dbj", out);
    ASSERT_TRUE(readToursBinary());
    EXPECT_EQ(1u, db_tours.size());
    // The records the count promised beyond the file are lost from it.
    EXPECT_EQ(999999, recordsLostFromTable());

    // A count the file can hold at the smallest record, its second record
    // (a three-country series) cut short: the first is kept, one lost.
    ByteWriter cut;
    cut.i32(2);
    tourRecord(cut, 508, 5, 374, 30, 5, {});
    for (int32_t v : {508, 3, 375, 30, 5})
        cut.i32(v);
    writeBase("db170795.dbj", cut);
    ASSERT_TRUE(readToursBinary());
    EXPECT_EQ(1u, db_tours.size());
    EXPECT_EQ(1, recordsLostFromTable());

    startLogCapture();
    g_useMirror = 1;
    EXPECT_FALSE(readToursBinary());
    EXPECT_TRUE(logContains("Information: tables without a copy in MIRROR are read from BASE"));
    EXPECT_FALSE(readTourEventsBinary());
    EXPECT_TRUE(logContains("Information: tables without a copy in MIRROR are read from BASE"));
    EXPECT_FALSE(readTourEventsCsv());
    EXPECT_TRUE(logContains("Information: tables without a copy in MIRROR are read from BASE"));
    stopLogCapture();
    EXPECT_TRUE(db_tours.empty());
}

TEST_F(ToursFilesTest, EventsDropSquadAndTwentyGameCodesAndStartThePartyOnDayZero)
{
    ByteWriter out;
    out.i32(8);
    const int32_t rows[][5] = {{508, 1, 7, 0, 0},  {508, 0, 3, -1, -1}, {508, 2, 3, -1, -1}, {508, 3, 4, -1, -1},
                               {508, 13, 5, -1, -1}, {508, 14, 9, -1, 17}, {1108, 6, 11, -1, -1}};
    for (const auto& r : rows)
        for (int32_t v : r)
            out.i32(v);
    out.i32(508);  // a short eighth record
    writeBase("db010105.dbj", out);
    ASSERT_TRUE(readTourEventsBinary());
    ASSERT_EQ(3u, db_tourEvents.size());
    // The dropped codes are no loss; the short record is.
    EXPECT_EQ(1, recordsLostFromTable());
    EXPECT_EQ(1, db_tourEvents[0].mi_code);
    EXPECT_EQ(0, db_tourEvents[0].mi_day);
    EXPECT_EQ(14, db_tourEvents[1].mi_code);
    EXPECT_EQ(9, db_tourEvents[1].mi_day);
    EXPECT_EQ(17, db_tourEvents[1].mi_arg2);
    EXPECT_EQ(0, db_tourEvents[1].mb_flag);
    EXPECT_EQ(1108, db_tourEvents[2].mi_slot);
}

// A kept tour's start day and an event's day lie within the days the game
// counts (-365 to 365): one beyond them refuses its record, lost from the
// table; a tour the table leaves out by its slot or season, or an event
// dropped by its code, is no loss whatever its day, and a party-named event
// starts on day 0 whatever it says.
TEST_F(ToursFilesTest, DaysBeyondTheGamesDaysRefuseTheirRecords)
{
    ByteWriter tours;
    tours.i32(5);
    tourRecord(tours, 508, 5, 374, 2147483632, 5, {});
    tourRecord(tours, 1105, 2, 374, 2147483632, 5, {6});
    tourRecord(tours, 508, 5, 373, -400, 5, {});
    tourRecord(tours, 508, 5, 375, 365, 6, {});
    tourRecord(tours, 508, 5, 376, -365, 7, {});
    writeBase("db170795.dbj", tours);
    ASSERT_TRUE(readToursBinary());
    ASSERT_EQ(2u, db_tours.size());
    EXPECT_EQ(365, db_tours[0].mi_startDay);
    EXPECT_EQ(-365, db_tours[1].mi_startDay);
    EXPECT_EQ(1, recordsLostFromTable());
    EXPECT_EQ(1, recordsRefusedFromTable());

    ByteWriter events;
    events.i32(5);
    const int32_t rows[][5] = {{508, 14, 366, -1, -1},        {508, 14, -365, -1, -1}, {508, 1, 2147483632, -1, -1},
                               {508, 0, 2147483632, -1, -1}, {508, 14, -366, -1, -1}};
    for (const auto& r : rows)
        for (int32_t v : r)
            events.i32(v);
    writeBase("db010105.dbj", events);
    ASSERT_TRUE(readTourEventsBinary());
    ASSERT_EQ(2u, db_tourEvents.size());
    EXPECT_EQ(-365, db_tourEvents[0].mi_day);
    EXPECT_EQ(1, db_tourEvents[1].mi_code);
    EXPECT_EQ(0, db_tourEvents[1].mi_day);
    EXPECT_EQ(2, recordsLostFromTable());
}

TEST_F(ToursFilesTest, SlotNamesAndTheTextTable)
{
    const struct {
        const char* name;
        int32_t code;
    } cases[] = {
        {"AUS_EARLY_TEST", 101}, {"AUS_LATE_TEST", 102}, {"AUS_ODI_TRI", 103}, {"AUS_EARLY_ASHES_TEST", 104},
        {"AUS_ASHES_TEST", 105}, {"AUS_ODI_ASHES_TRI", 106}, {"AUS_MID_TEST", 107}, {"AUS_LATE_ODI", 108},
        {"BAN_FEB_TEST", 203}, {"BAN_FEB_ODI", 204}, {"BAN_APR_TEST", 201}, {"BAN_APR_ODI", 202},
        {"ENG_EARLY_TEST", 301}, {"ENG_EARLY_ODI", 302}, {"ENG_MAIN_TEST", 303}, {"ENG_MAIN_ODI", 304},
        {"ENG_EARLY_ASHES_TEST", 305}, {"ENG_EARLY_ASHES_ODI", 306}, {"ENG_ASHES_TEST", 307},
        {"ENG_ASHES_ODI", 308}, {"IND_OCT_TEST", 401}, {"IND_OCT_ODI", 402}, {"IND_FEB_TEST", 403},
        {"IND_FEB_ODI", 404}, {"NZL_MAIN_TEST", 561}, {"NZL_MAIN_ODI", 562}, {"NZL_DEC_TEST", 563},
        {"NZL_DEC_ODI", 564}, {"NZL_CHAP_ODIS", 565}, {"PAK_NOV_TEST", 601}, {"PAK_NOV_ODI", 602},
        {"PAK_JAN_TEST", 603}, {"PAK_JAN_ODI", 604}, {"SRI_AUG_TEST", 701}, {"SRI_AUG_ODI", 702},
        {"SRI_OCT_TEST", 703}, {"SRI_OCT_ODI", 704}, {"SRI_MARCH_TEST", 705}, {"SRI_MARCH_ODI", 706},
        {"SAF_EARLY_ODI", 801}, {"SAF_MAIN_TEST", 802}, {"SAF_MAIN_ODI", 803}, {"SAF_LATE_TEST", 804},
        {"WIN_EARLY_TEST", 901}, {"WIN_EARLY_ODI", 902}, {"WIN_LATE_TEST", 903}, {"WIN_LATE_ODI", 904},
        {"ZIM_EARLY_TEST", 1001}, {"ZIM_LATE_ODI", 1004}, {"ZIM_LATE_TEST", 1003}, {"GEN_TOUR_1ODI", 1101},
        {"GEN_TOUR_1TEST", 1102}, {"GEN_TOUR_2ODI", 1103}, {"GEN_TOUR_7ODI", 1104}, {"GEN_TOUR_2T20", 1105},
        {"GEN_TOUR_3ODI", 1106}, {"GEN_TOUR_6ODI", 1109}, {"GEN_TOUR_1T20", 1107}, {"GEN_TOUR_3T20", 1108},
        {"WORLDCUP", 505}, {"CHAMPIONS", 507}, {"WORLD20", 508}, {"ICCTROPHY", 506}, {"INTCONT", 520},
        {"INTCONT2", 527}, {"WCL_DIV1", 521}, {"WCL_DIV2", 522}, {"WCL_DIV3", 523}, {"WCL_DIV4", 524},
        {"WCL_DIV5", 525}, {"WCL_DIV6", 526},
        // Exact and whole names only; there is no code 1002.
        {"world20", -99}, {"", -99}, {"WORLD", -99}, {"WORLD20 ", -99}, {"ZIM_MID_TEST", -99}};
    for (const auto& c : cases)
        EXPECT_EQ(c.code, tourSlotCode(c.name)) << c.name;
}

// The events text table is only checked: its line checks report nothing and
// keep nothing, so what a caller sees is the answer, the log line and the
// tables left as they were. A file that opens answers true, also when a bad
// type name stops the reading (and the edits folder's line says "tours
// events"); a file that does not open answers false.
TEST_F(ToursFilesTest, TheEventsTextTableIsCheckedAndNothingOfItKept)
{
    db_tourEvents = {event(14, 2)};
    db_tourEvents[0].mi_slot = 508;
    db_tours.resize(1);
    db_tours[0].mi_slot = 508;
    const std::string text = "NOWHERE,BAD_TYPE,1,2,3\nWORLD20,TOUR_END,29,-1,-1\n"
                             "AUS_EARLY_TEST,NOT_A_TYPE,1,2,3\nWORLD20,TEST_MATCH,1,2,3\nWORLD20,,4,5,6\n";
    writeBaseText("tour_events.csv", text);
    writeMirrorText("tour_events.csv", "WORLD20,TEST_MATCH,3,-1,-1\nZIM_MID_TEST,TEST_MATCH,1,2,3\n");

    startLogCapture();
    EXPECT_TRUE(readTourEventsCsv());
    EXPECT_TRUE(logContains("SUCCESS reading tour events csv from BASE..."));
    g_useMirror = 1;
    EXPECT_TRUE(readTourEventsCsv());
    EXPECT_TRUE(logContains("SUCCESS reading tours events csv from MIRROR..."));
    stopLogCapture();
    ASSERT_EQ(1u, db_tourEvents.size());
    EXPECT_EQ(508, db_tourEvents[0].mi_slot);
    EXPECT_EQ(14, db_tourEvents[0].mi_code);
    EXPECT_EQ(2, db_tourEvents[0].mi_day);
    ASSERT_EQ(1u, db_tours.size());
    EXPECT_TRUE(db_tours[0].mvo_itinerary.empty());

    // Without the file.
    std::filesystem::remove(m_mirror + "/tour_events.csv");
    std::filesystem::remove(m_base + "/tour_events.csv");
    startLogCapture();
    EXPECT_FALSE(readTourEventsCsv());
    EXPECT_TRUE(logContains("Information: tables without a copy in MIRROR are read from BASE"));
    g_useMirror = 0;
    EXPECT_FALSE(readTourEventsCsv());
    EXPECT_TRUE(logContains("Error reading tour events csv from BASE... returning false"));
    stopLogCapture();
}

TEST_F(ToursFilesTest, NormalisingAddsTheHostSquadEvents)
{
    CTour tour;
    tour.mvo_itinerary = {event(4, 10), event(2, 99), event(7, 20), event(3, 98)};
    tour.normaliseItinerary();
    ASSERT_EQ(6u, tour.mvo_itinerary.size());
    const int32_t expected[][2] = {{4, 10}, {7, 20}, {2, 11}, {3, 16}, {2, 21}, {3, 21}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(expected[i][0], tour.mvo_itinerary[i].mi_code) << i;
        EXPECT_EQ(expected[i][1], tour.mvo_itinerary[i].mi_day) << i;
    }
    EXPECT_EQ(-1, tour.mvo_itinerary[2].mi_arg1);
    EXPECT_EQ(0, tour.mvo_itinerary[2].mi_slot);
}

TEST_F(ToursFilesTest, HostGroundsGoRoundTheTopTenAndTheCountersFollow)
{
    CTour tour;
    tour.mi_host = 5;
    tour.mi_visitor = 6;
    tour.mi_startDay = 40;
    tour.mvo_itinerary.push_back(event(12, 1));
    for (int32_t k = 0; k < 12; ++k)
        tour.mvo_itinerary.push_back(event(7, 3 + 2 * k));
    tour.mvo_itinerary.push_back(event(13, 2));
    tour.assignHostGrounds();
    tour.countMatches();
    for (int32_t k = 0; k < 12; ++k)
        EXPECT_EQ(51 + k % 10, tour.mvo_itinerary[static_cast<size_t>(k) + 1].mi_arg2) << k;
    EXPECT_EQ(-1, tour.mvo_itinerary[0].mi_arg2);
    EXPECT_EQ(12, tour.mi_odiCount);
    EXPECT_EQ(1, tour.mi_oneDayGameCount);
    EXPECT_EQ(1, tour.mi_t20GameCount);
    EXPECT_EQ(43, tour.mi_firstMatchDay);
}

// The home Ashes series (slot 105 hosted by side 1) plays its first five
// Tests at the five named grounds; a sixth keeps its ground, and the next
// match takes up the list where the five left it.
TEST_F(ToursFilesTest, AshesTestsGoToTheirNamedGrounds)
{
    const char* names[] = {"Sydney Cricket Ground", "Melbourne Cricket Ground", "Adelaide Oval", "Perth Stadium",
                           "Brisbane Cricket Ground", "Hobart Oval", "Cairns Oval"};
    for (int32_t k = 0; k < 7; ++k) {
        CGround g;
        g.mi_id = 11 + k;
        g.mi_country = 1;
        g.mi_importance = 90 - k;
        std::snprintf(g.ms_name, sizeof g.ms_name, "%s", names[k]);
        db_grounds.push_back(g);
    }
    CCountry host;
    host.mi_id = 1;
    db_countries.push_back(host);
    for (int32_t slot : {105, 104}) {
        SCOPED_TRACE(testing::Message() << "slot " << slot);
        CTour tour;
        tour.mi_slot = slot;
        tour.mi_host = 1;
        tour.mi_visitor = 6;
        for (int32_t k = 0; k < 6; ++k)
            tour.mvo_itinerary.push_back(event(4, 10 * k));
        tour.mvo_itinerary[5].mi_arg2 = 99;
        tour.mvo_itinerary.push_back(event(7, 70));
        tour.assignHostGrounds();
        std::vector<int32_t> grounds;
        for (const CTourEvent& e : tour.mvo_itinerary)
            grounds.push_back(e.mi_arg2);
        if (slot == 105)
            EXPECT_EQ((std::vector<int32_t>{15, 13, 14, 12, 11, 99, 16}), grounds);
        else
            EXPECT_EQ((std::vector<int32_t>{11, 12, 13, 14, 15, 16, 17}), grounds);
    }
}

// With sixteen grounds the cursor still turns back after the tenth; a tour
// with a side of id 100 or more leaves out the country's ten leading grounds.
TEST_F(ToursFilesTest, HostGroundsOfSidesFromAHundredLeaveOutTheTopTen)
{
    for (int32_t k = 0; k < 6; ++k) {
        CGround g;
        g.mi_id = 61 + k;
        g.mi_country = 5;
        g.mi_importance = 80 - k;
        db_grounds.push_back(g);
    }
    CCountry aSide;
    aSide.mi_id = 105;
    aSide.mi_kind = COUNTRY_KIND_A;
    db_countries.push_back(aSide);

    const std::vector<int32_t> topTen = {51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 51, 52};
    const std::vector<int32_t> theRest = {61, 62, 63, 64, 65, 66, 61, 62, 63, 64, 61, 62};
    const struct {
        int32_t host;
        int32_t visitor;
        const std::vector<int32_t>& grounds;
    } cases[] = {
        {5, 6, topTen}, {5, 99, topTen}, {5, 100, theRest}, {5, 206, theRest}, {105, 6, theRest},
    };
    // An 'A' side of id exactly 100 hosts on the grounds of side 0: eleven
    // of them, of which the top ten are left out while more than five stay.
    for (int32_t k = 0; k < 11; ++k) {
        CGround g;
        g.mi_id = 1 + k;
        g.mi_country = 0;
        g.mi_importance = 50 - k;
        db_grounds.push_back(g);
    }
    CCountry hundred;
    hundred.mi_id = 100;
    hundred.mi_kind = COUNTRY_KIND_A;
    db_countries.push_back(hundred);
    const std::vector<int32_t> lastFive = {7, 8, 9, 10, 11, 7, 8, 9, 10, 11, 7, 8};
    CTour fromHundred;
    fromHundred.mi_host = 100;
    fromHundred.mi_visitor = 6;
    for (int32_t k = 0; k < 12; ++k)
        fromHundred.mvo_itinerary.push_back(event(7, 3 + 2 * k));
    fromHundred.assignHostGrounds();
    std::vector<int32_t> hundredGrounds;
    for (const CTourEvent& e : fromHundred.mvo_itinerary)
        hundredGrounds.push_back(e.mi_arg2);
    EXPECT_EQ(lastFive, hundredGrounds);

    for (const auto& c : cases) {
        CTour tour;
        tour.mi_host = c.host;
        tour.mi_visitor = c.visitor;
        for (int32_t k = 0; k < 12; ++k)
            tour.mvo_itinerary.push_back(event(k % 2 == 0 ? 7 : 14, 3 + 2 * k));
        tour.assignHostGrounds();
        std::vector<int32_t> grounds;
        for (const CTourEvent& e : tour.mvo_itinerary)
            grounds.push_back(e.mi_arg2);
        EXPECT_EQ(c.grounds, grounds) << c.host << " v " << c.visitor;
    }
}

TEST_F(ToursFilesTest, ResetLoadsTheSlotsEvents)
{
    db_tourEvents = {event(14, 3), event(14, 6), event(6, 8)};
    for (CTourEvent& e : db_tourEvents)
        e.mi_slot = 1105;
    db_tourEvents.push_back(event(14, 1));  // another slot's
    CTour tour;
    tour.mi_id = 0;
    tour.mi_slot = 1105;
    tour.mi_host = 5;
    tour.mi_visitor = 6;
    tour.mi_startDay = 100;
    tour.mb_started = 1;
    db_tours.push_back(tour);
    db_tours[0].reset();
    const CTour& t = db_tours[0];
    EXPECT_EQ(0, t.mb_started);
    EXPECT_EQ(7u, t.mvo_itinerary.size());  // three events and two squad events per match
    EXPECT_EQ(2, t.mi_t20Count);
    EXPECT_EQ(103, t.mi_firstMatchDay);
    EXPECT_EQ(51, t.mvo_itinerary[0].mi_arg2);
    EXPECT_EQ(52, t.mvo_itinerary[1].mi_arg2);
    EXPECT_EQ(108, t.lastDay());
}

TEST_F(ToursFilesTest, SaveImagesOfEventsAndSeries)
{
    CTourEvent e;
    e.mi_slot = 1108;
    e.mi_code = 14;
    e.mi_day = 9;
    e.mi_arg1 = -1;
    e.mi_arg2 = 17;
    ByteWriter out;
    writeTourEvent(out, e);
    ASSERT_EQ(kTourEventImageSize, out.size());
    EXPECT_EQ(17, out.bytes()[20]);
    ByteReader in(out.bytes());
    CTourEvent back;
    readTourEvent(in, back);
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(9, back.mi_day);
    EXPECT_EQ(17, back.mi_arg2);

    CSeries s;
    s.mi_format = 2;
    s.mi_id = 604;
    s.mi_wins2 = 3;
    s.mi_triSeriesId = 600;
    s.mo_startDate.mi_year = 2012;
    s.mo_endDate.mi_month = 6;
    ByteWriter series;
    writeSeries(series, s);
    ASSERT_EQ(kSeriesImageSize, series.size());
    EXPECT_EQ(0x5C, series.bytes()[4]);   // 604 = 0x25C
    EXPECT_EQ(3, series.bytes()[40]);     // wins of side 2
    EXPECT_EQ(0x58, series.bytes()[68]);  // 600 = 0x258
    ByteReader seriesIn(series.bytes());
    CSeries copy;
    readSeries(seriesIn, copy);
    EXPECT_TRUE(seriesIn.ok());
    EXPECT_EQ(2012, copy.mo_startDate.mi_year);
    EXPECT_EQ(6, copy.mo_endDate.mi_month);
    EXPECT_EQ(600, copy.mi_triSeriesId);
}
