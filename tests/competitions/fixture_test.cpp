/*
 * Checks the fixture record and the code around it against a small world built for each test. It
 * covers the 84-byte save image and its round trip, and how a fixture's competition id resolves to
 * a match format and type through the competition, series and custom-match tables. It also covers
 * which fixtures addFixture refuses, when a ground counts as booked, a tournament's span of days,
 * and which fixture comes next. FixtureTest swaps the global game pointer and every global table
 * it touches with its own before each test and swaps them back after, so each test fills the
 * tables from empty.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "world/cricket.h"
#include "competitions/custom_series.h"
#include "competitions/tournament.h"
#include "competitions/fixture.h"
#include "competitions/next_fixture.h"
#include "data/byte_io.h"
#include "data/tables.h"
#include "platform/log.h"
#include "match/match.h"

namespace {

// Builds a fixture between sides 1001 and 1002 with every other field at its default, so a test
// sets only what its case depends on; ground and season day default to 0.
CFixture makeFixture(int32_t compo, int32_t ground = 0, int32_t seasonDay = 0)
{
    CFixture f;
    f.mi_homeTeam = 1001;
    f.mi_awayTeam = 1002;
    f.mi_compo = compo;
    f.mi_ground = ground;
    f.mo_date.mi_seasonDay = seasonDay;
    return f;
}

// A world of a few competitions and series, the game in season 374 (2012,
// from 1 April), on 15 June.
class FixtureTest : public testing::Test {
protected:
    // Points g_cricket at this test's own game, dated 15 June 2012 in season 374. Each global
    // table is then swapped with an empty member vector, so the globals start empty and their old
    // contents wait in the members until TearDown.
    void SetUp() override
    {
        m_savedGame = g_cricket;
        g_cricket = &m_game;
        m_game.mo_date.mi_season = 374;
        m_game.mo_date.mi_year = 2012;
        m_game.mo_date.mi_month = 6;
        m_game.mo_date.mi_day = 15;
        m_savedCompetitions.swap(db_competitions);
        m_savedSeries.swap(db_series);
        m_savedFixtures.swap(db_fixtures);
        m_savedCustom.swap(db_customMatches);

        // Order matters: an id missing from the table resolves to the first record, so 12 with
        // format 3 must stay first.
        addCompetition(12, 3, 3);   // three-day, the first record
        addCompetition(40, 2, 50);  // one-day
        addCompetition(41, 7, 20);  // twenty-over
        addCompetition(44, 5, 4);   // four-day
        addCompetition(495, 4, 50);
        addCompetition(506, 8, 20);
        addCompetition(520, 6, 50);
        addCompetition(499, 9, 20); // the ends of the international ranges
        addCompetition(505, 1, 5);
        addCompetition(508, 7, 20);
        addCompetition(510, 3, 4);
        addCompetition(549, 9, 20);
        // Series 600 must stay first for the same reason: a series id with no record of its own
        // resolves to it, giving format 2 and type 1.
        addSeries(600, 1);          // one-day, the first record
        addSeries(602, 0);          // Test
        addSeries(604, 2);          // twenty-over
        addSeries(606, 3);          // pairing of a three-country series
    }
    void TearDown() override
    {
        // Swaps every table back in the same pairs as SetUp, which restores the saved contents and
        // drops whatever the test added.
        stopLogCapture();
        m_savedCompetitions.swap(db_competitions);
        m_savedSeries.swap(db_series);
        m_savedFixtures.swap(db_fixtures);
        m_savedCustom.swap(db_customMatches);
        g_cricket = m_savedGame;
    }
    static void addCompetition(int32_t id, int32_t format, int32_t length)
    {
        CCompetition c;
        c.mi_id = id;
        c.mi_format = format;
        c.mi_matchLength = length;
        db_competitions.push_back(c);
    }
    // The series type is stored in mi_format; the cases below read 0 as Test, 1 as one-day and 2
    // as twenty-over.
    static void addSeries(int32_t id, int32_t type)
    {
        CSeries s;
        s.mi_id = id;
        s.mi_format = type;
        db_series.push_back(s);
    }
    // Only the kind, kept in mi_format, is read by the custom-series cases.
    static void addCustomMatch(int32_t kind)
    {
        CCustomMatch m;
        m.mi_format = kind;
        db_customMatches.push_back(m);
    }

    CCricket m_game;
    CCricket* m_savedGame = nullptr;
    std::vector<CCompetition> m_savedCompetitions;
    std::vector<CSeries> m_savedSeries;
    std::vector<CFixture> m_savedFixtures;
    std::vector<CCustomMatch> m_savedCustom;
};

} // namespace

// A default fixture is all zeros except mi_tourId, which is -1, the same value an accepted fixture
// keeps when given no tour.
TEST(FixtureRecordTest, BuiltEmptyWithNoTour)
{
    CFixture f;
    EXPECT_EQ(0, f.mi_homeTeam);
    EXPECT_EQ(0, f.mi_awayTeam);
    EXPECT_EQ(0, f.mi_state);
    EXPECT_EQ(0, f.mi_matchId);
    EXPECT_EQ(0, f.mo_date.mi_seasonDay);
    EXPECT_EQ(0, f.mo_date.mi_year);
    EXPECT_EQ(-1, f.mi_tourId);
}

// Every field gets a distinct value, some negative, so a misplaced or cut-short field shows up at
// a fixed offset of the image.
TEST(FixtureRecordTest, SaveImageLayoutAndRoundTrip)
{
    CFixture f;
    f.mi_homeTeam = 1203;
    f.mi_awayTeam = -5000;
    f.mi_compo = 602;
    f.mi_round = -68;
    f.mi_number = 917;
    f.mi_state = 2;
    f.mi_ground = 31;
    f.mo_date.mi_minute = 30;
    f.mo_date.mi_hour = 10;
    f.mo_date.mi_day = 9;
    f.mo_date.mi_month = 7;
    f.mo_date.mi_year = 2013;
    f.mo_date.mi_season = 376;
    f.mo_date.mi_seasonDay = 99;
    f.mi_tourId = 44;
    f.mi_matchId = -1;
    f.mi_resultType = 3;
    f.mi_margin = -2;
    f.mi_winner = 1203;

    ByteWriter out;
    writeFixture(out, f);
    ASSERT_EQ(kFixtureImageSize, out.size());
    ASSERT_EQ(84u, out.size());

    // Decodes one signed 32-bit field at a byte offset through a reader limited to those four
    // bytes, so a read cannot run into the next field.
    auto at = [&](size_t offset) {
        ByteReader in(out.bytes().data() + offset, 4);
        return in.i32();
    };
    EXPECT_EQ(1203, at(0));
    EXPECT_EQ(-5000, at(4));
    EXPECT_EQ(-68, at(12));
    EXPECT_EQ(31, at(24));
    // Offset 28 holds none of the values set above and comes out as zero.
    EXPECT_EQ(0, at(28));
    EXPECT_EQ(30, at(32));
    EXPECT_EQ(10, at(36));
    EXPECT_EQ(9, at(44));
    EXPECT_EQ(7, at(48));
    EXPECT_EQ(2013, at(52));
    EXPECT_EQ(376, at(56));
    EXPECT_EQ(99, at(60));
    EXPECT_EQ(44, at(64));
    EXPECT_EQ(-1, at(68));
    EXPECT_EQ(1203, at(80));

    // Reading back must use up exactly the 84 bytes, and writing the result again must give the
    // same bytes, which also covers the offsets not checked one by one.
    ByteReader in(out.bytes());
    CFixture back;
    readFixture(in, back);
    ASSERT_TRUE(in.ok());
    EXPECT_EQ(0u, in.remaining());
    ByteWriter again;
    writeFixture(again, back);
    EXPECT_EQ(out.bytes(), again.bytes());

    // One byte short: the reader must report failure rather than pass the fixture as fully read.
    ByteReader shortIn(out.bytes().data(), 83);
    CFixture partial;
    readFixture(shortIn, partial);
    EXPECT_FALSE(shortIn.ok());
}

// Formats 1, 3 and 5 give type 0, formats 2, 4 and 6 give type 1, and formats 7, 8 and 9 give type
// 2. Ids 502 to 504 and 509 answer without a record. A series id takes format 1, 2 or 8 from its
// type 0, 1 or 2: for example, 604 has type 2, so it gives format 8 and type 2.
TEST_F(FixtureTest, FormatAndTypeByCompetitionId)
{
    struct Case {
        int32_t compo;
        int format;
        int type;
    };
    const Case cases[] = {
        {12, 3, 0},   // ordinary competitions by their format
        {40, 2, 1},
        {41, 7, 2},
        {44, 5, 0},
        {77, 3, 0},   // unknown id: the first competition
        {-3, 3, 0},
        {495, 4, 1},  // international competitions
        {506, 8, 2},
        {520, 6, 1},
        {499, 9, 2},
        {505, 1, 0},
        {508, 7, 2},
        {510, 3, 0},
        {549, 9, 2},
        {509, 8, 2},  // fixed ids
        {502, 3, 0},
        {504, 3, 0},
        {503, 4, 1},
        {602, 1, 0},  // series by type
        {600, 2, 1},
        {604, 8, 2},
        {500, 2, 1},  // no series of that id: the first series
        {501, 2, 1},
        {550, 2, 1},
        {777, 2, 1},
    };
    for (const Case& c : cases) {
        CFixture f = makeFixture(c.compo);
        EXPECT_EQ(c.format, fixtureMatchFormat(f)) << "compo " << c.compo;
        EXPECT_EQ(c.type, fixtureMatchType(f)) << "compo " << c.compo;
    }
}

// Series 606 has type 3, outside 0 to 2. The format lookup returns 0 without logging, and only the
// type lookup writes the error line naming the compo.
TEST_F(FixtureTest, SeriesOfAnotherTypeGivesFormatZeroAndLogsForType)
{
    startLogCapture();
    CFixture f = makeFixture(606);
    EXPECT_EQ(0, fixtureMatchFormat(f));
    EXPECT_FALSE(logContains("Error getting fixture format"));
    EXPECT_EQ(0, fixtureMatchType(f));
    EXPECT_TRUE(logContains("Error getting fixture format: compo: 606"));
}

// With the competition table cleared, the fixed ids still give their format and type, so they do
// not depend on any record.
TEST_F(FixtureTest, FixedIdsNeedNoCompetitionRecord)
{
    db_competitions.clear();
    EXPECT_EQ(8, fixtureMatchFormat(makeFixture(509)));
    EXPECT_EQ(2, fixtureMatchType(makeFixture(509)));
    EXPECT_EQ(3, fixtureMatchFormat(makeFixture(502)));
    EXPECT_EQ(4, fixtureMatchFormat(makeFixture(503)));
    EXPECT_EQ(1, fixtureMatchType(makeFixture(503)));
}

// The fallback to a first record needs one to exist: with both tables empty, competition 12 gives
// format 0 but type 2, and series 600 gives 0 for both and logs the error.
TEST_F(FixtureTest, EmptyTablesDoNotStandInForUnknownIds)
{
    db_competitions.clear();
    db_series.clear();
    startLogCapture();
    EXPECT_EQ(0, fixtureMatchFormat(makeFixture(12)));
    EXPECT_EQ(2, fixtureMatchType(makeFixture(12)));
    EXPECT_EQ(0, fixtureMatchFormat(makeFixture(600)));
    EXPECT_EQ(0, fixtureMatchType(makeFixture(600)));
    EXPECT_TRUE(logContains("Error getting fixture format: compo: 600"));
}

// In custom-series mode every series id, including ids without a series record, takes its format
// from the first custom match, and gives 1 while the custom list is still empty.
TEST_F(FixtureTest, CustomSeriesFormatFromItsFirstMatch)
{
    m_game.mi_gameMode = kGameModeCustomSeries;
    for (int32_t compo : {500, 501, 550, 604})
        EXPECT_EQ(1, fixtureMatchFormat(makeFixture(compo))) << "compo " << compo;
    // Competitions and the fixed ids do not look at the custom list.
    EXPECT_EQ(7, fixtureMatchFormat(makeFixture(41)));
    EXPECT_EQ(8, fixtureMatchFormat(makeFixture(509)));

    struct Case {
        int32_t kind;
        int format;
    };
    // Each case puts its own kind first and 807 second, so a result of 8 for any kind but 807
    // would mean the second match was read. Kinds 801 and 802 give 1, 803 gives 2 and 807 gives 8.
    for (const Case& c : {Case{802, 1}, Case{803, 2}, Case{807, 8}, Case{801, 1}}) {
        db_customMatches.clear();
        addCustomMatch(c.kind);
        addCustomMatch(807);
        EXPECT_EQ(c.format, fixtureMatchFormat(makeFixture(500))) << "kind " << c.kind;
        // The match type still comes from the series table.
        EXPECT_EQ(0, fixtureMatchType(makeFixture(602)));
    }
}

// A fixture with the same side at home and away is refused. The log line gives number, both sides,
// day, month, year, season and season day in that order, and the expected text must match exactly.
TEST_F(FixtureTest, AddFixtureRejectsSameOrMissingSides)
{
    startLogCapture();
    CFixture same = makeFixture(12);
    same.mi_homeTeam = 1203;
    same.mi_awayTeam = 1203;
    same.mi_number = 5;
    same.mo_date.mi_day = 3;
    same.mo_date.mi_month = 5;
    same.mo_date.mi_year = 2012;
    same.mo_date.mi_season = 374;
    same.mo_date.mi_seasonDay = 32;
    addFixture(same);
    EXPECT_TRUE(db_fixtures.empty());
    EXPECT_TRUE(logContains("EROOR Adding fixture: 5 1203 v 1203 3 5 2012 374 32"));

    // Away side -5000 and home side 0 are refused without being stored, while home side 1 below is
    // accepted as an international side.
    CFixture placeholder = makeFixture(12);
    placeholder.mi_awayTeam = -5000;
    addFixture(placeholder);
    CFixture noHome = makeFixture(12);
    noHome.mi_homeTeam = 0;
    addFixture(noHome);
    EXPECT_TRUE(db_fixtures.empty());

    // The accepted fixture is stored as given, with its negative round code and season day kept
    // and mi_tourId left at -1.
    CFixture good = makeFixture(40, 7, 60);
    good.mi_homeTeam = 1;  // an international side
    good.mi_number = 1;
    good.mi_round = -87;
    addFixture(good);
    ASSERT_EQ(1u, db_fixtures.size());
    EXPECT_EQ(1, db_fixtures[0].mi_homeTeam);
    EXPECT_EQ(-87, db_fixtures[0].mi_round);
    EXPECT_EQ(60, db_fixtures[0].mo_date.mi_seasonDay);
    EXPECT_EQ(-1, db_fixtures[0].mi_tourId);
}

// A booked fixture holds its ground from its season day for as many days as its match lasts: 3 for
// competition 12 (days 10 to 12), 1 for competition 40, 5 for Test series 602 (days 20 to 24) and
// 1 for series 600.
TEST_F(FixtureTest, GroundClashesByLengthOfTheBookedMatch)
{
    db_fixtures.push_back(makeFixture(12, 7, 10));   // three days, 10 to 12
    db_fixtures.push_back(makeFixture(40, 8, 10));   // one day
    db_fixtures.push_back(makeFixture(602, 9, 20));  // Test series match: five days
    db_fixtures.push_back(makeFixture(600, 9, 40));  // one-day series match

    struct Case {
        int32_t ground;
        int32_t day;
        int32_t days;
        bool clash;
    };
    // A query for a number of days from a given day clashes when that range meets a booked day at
    // the same ground: ground 7 from day 8 for 3 days covers 8, 9 and 10, and day 10 is booked.
    // Ground 8 from day 2 for 30 days covers day 10 yet expects no clash, so the check is more
    // than a plain overlap of ranges.
    const Case cases[] = {
        {7, 12, 1, true},   // last day of the three-day match
        {7, 13, 1, false},
        {7, 8, 2, false},   // 8 and 9
        {7, 8, 3, true},    // 8 to 10
        {7, 10, 1, true},   // same day
        {8, 12, 1, false},  // the one-day match is over
        {8, 11, 1, false},
        {8, 8, 3, true},    // 8 to 10 covers it
        {8, 2, 30, false},  // eight days apart: never a clash
        {8, 18, 1, false},
        {9, 24, 1, true},   // fifth day of the Test
        {9, 25, 1, false},
        {9, 41, 1, false},
        {9, 36, 5, true},   // 36 to 40
        {6, 10, 5, false},  // no fixture at that ground
        {0, 10, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.clash, hasFixtureClash(c.ground, c.day, c.days))
            << "ground " << c.ground << " day " << c.day << " for " << c.days;
}

// Neither season nor state is checked: a released fixture of season 370 and a cancelled fixture
// still book their grounds on their season days.
TEST_F(FixtureTest, FormerSeasonAndCancelledFixturesStillClash)
{
    CFixture old = makeFixture(40, 7, 50);
    old.mo_date.mi_season = 370;
    old.mi_state = kFixtureReleased;
    db_fixtures.push_back(old);
    CFixture cancelled = makeFixture(40, 8, 60);
    cancelled.mi_state = kFixtureCancelled;
    db_fixtures.push_back(cancelled);

    EXPECT_TRUE(hasFixtureClash(7, 50, 1));
    EXPECT_TRUE(hasFixtureClash(8, 60, 1));
    EXPECT_FALSE(hasFixtureClash(7, 51, 1));
}

// Only fixtures of compo 506 that are not cancelled count. The cancelled one on day 5 and the
// compo 507 one on day 2 are ignored, while the played one on day 50 still sets the last day.
TEST_F(FixtureTest, TournamentDateRangeOfOpenFixtures)
{
    db_fixtures.push_back(makeFixture(506, 1, 30));
    db_fixtures.push_back(makeFixture(506, 1, 12));
    db_fixtures.push_back(makeFixture(506, 1, 45));
    CFixture cancelled = makeFixture(506, 1, 5);
    cancelled.mi_state = kFixtureCancelled;
    db_fixtures.push_back(cancelled);
    CFixture played = makeFixture(506, 1, 50);
    played.mi_state = kFixturePlayed;
    db_fixtures.push_back(played);
    db_fixtures.push_back(makeFixture(507, 1, 2));

    CTournament t;
    t.mi_id = 506;
    computeTournamentDateRange(t);
    EXPECT_EQ(12, t.mi_firstDay);
    EXPECT_EQ(50, t.mi_lastDay);
    // The start date is taken in the game's season: season day 12, counted from 1 April as day 0,
    // is 13 April 2012 in season 374.
    EXPECT_EQ(12, t.mo_startDate.mi_seasonDay);
    EXPECT_EQ(13, t.mo_startDate.mi_day);
    EXPECT_EQ(4, t.mo_startDate.mi_month);
    EXPECT_EQ(2012, t.mo_startDate.mi_year);
    EXPECT_EQ(374, t.mo_startDate.mi_season);

    // With no fixtures of its id the range resets to 0 instead of keeping 77 and 88, and the start
    // date becomes season day 0, which is 1 April.
    CTournament none;
    none.mi_id = 520;
    none.mi_firstDay = 77;
    none.mi_lastDay = 88;
    none.computeDateRange();
    EXPECT_EQ(0, none.mi_firstDay);
    EXPECT_EQ(0, none.mi_lastDay);
    EXPECT_EQ(1, none.mo_startDate.mi_day);
    EXPECT_EQ(4, none.mo_startDate.mi_month);
    EXPECT_EQ(2012, none.mo_startDate.mi_year);
}

// A side's next fixture is the earliest dated today or later that is still to
// be played: a released, played or cancelled one before it is passed over.
TEST_F(FixtureTest, NextFixtureSkipsTheOnesNoLongerToCome)
{
    const struct {
        int32_t state;
        bool toCome;
    } cases[] = {{kFixtureScheduled, true},
                 {kFixtureReleased, false},
                 {kFixturePlayed, false},
                 {kFixtureCancelled, false}};
    // Fixture 0 is dated before today, 15 June, so it never counts. Fixture 1 carries the case's
    // state, so the search returns index 1 only when that state is still to come, and otherwise
    // index 2, the later scheduled fixture.
    for (const auto& c : cases) {
        db_fixtures.clear();
        // One before today, the fixture of the case on 20 June, a scheduled
        // one on 25 June.
        for (int32_t day : {10, 20, 25}) {
            CFixture f = makeFixture(40);
            f.mo_date.mi_year = 2012;
            f.mo_date.mi_month = 6;
            f.mo_date.mi_day = day;
            f.mi_state = day == 20 ? c.state : kFixtureScheduled;
            db_fixtures.push_back(f);
        }
        EXPECT_EQ(c.toCome, isFixtureToCome(db_fixtures[1])) << "state " << c.state;
        EXPECT_EQ(c.toCome ? 1 : 2, findNextFixture([](const CFixture&) { return true; })) << "state " << c.state;
    }
}

// Today's matches stay in the match list until the day ends: a fixture whose
// match is over there is no longer to come, one whose match is still in play
// is.
TEST_F(FixtureTest, NextFixturePassesOverAMatchFinishedToday)
{
    // db_matches will hold pointers to locals here, so it is swapped out first and swapped back
    // before those locals go out of scope.
    std::vector<CMatch*> savedMatches;
    savedMatches.swap(db_matches);
    CMatch over;
    over.mi_id = 72;
    over.mi_state = kStateMatchOver;
    CMatch inPlay;
    inPlay.mi_id = 71;
    // A state just short of kStateMatchOver stands for a match still in play.
    inPlay.mi_state = kStateMatchOver - 1;
    db_matches = {&inPlay, &over};

    db_fixtures.clear();
    // Two fixtures today are linked by match id to the finished match and to the one in play, then
    // one on 20 June has no match. The in-play fixture at index 1 is next even though index 0
    // comes first in the list.
    for (int32_t matchId : {72, 71, 0}) {
        CFixture f = makeFixture(40);
        f.mo_date.mi_year = 2012;
        f.mo_date.mi_month = 6;
        f.mo_date.mi_day = matchId == 0 ? 20 : 15;
        f.mi_state = kFixtureScheduled;
        f.mi_matchId = matchId;
        db_fixtures.push_back(f);
    }
    EXPECT_FALSE(isFixtureToCome(db_fixtures[0]));
    EXPECT_TRUE(isFixtureToCome(db_fixtures[1]));
    EXPECT_EQ(1, findNextFixture([](const CFixture&) { return true; }));

    db_matches.swap(savedMatches);
}
