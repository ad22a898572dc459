/*
 * Tests queryMatches, which replaces a row vector with the matches, due fixtures and tour
 * itinerary entries chosen by a query kind and filter. Each test builds its world with
 * StatsWorld's addMatch and addCompetition and the local addFixture, then run calls queryMatches
 * and returns the rows. The checks cover which entries are kept, their date order and state, their
 * fixture codes and sides, and their last day, which comes from the match length, the competition
 * id or the series type. Tests that add tours clear db_tours themselves at the end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "competitions/tour.h"
#include "match/match.h"
#include "stats/stats_query.h"
#include "stats/stats_world.h"

namespace {

class MatchQueryTest : public StatsWorld {
protected:
    // A fixture of two clubs in competition 12 on the given day of the
    // current season (day 10 is today, 11 October 2012).
    static CFixture& addFixture(int32_t day, int32_t state, int32_t compo = 12)
    {
        CFixture f;
        f.mi_homeTeam = kClubA;
        f.mi_awayTeam = kClubB;
        f.mi_compo = compo;
        f.mi_state = state;
        f.mi_ground = kGroundA;
        makeSeasonDate(375, day, f.mo_date);
        db_fixtures.push_back(f);
        return db_fixtures.back();
    }

    static std::vector<CStatsRow> run(int32_t kind, const CMatchQuery& q = {})
    {
        // The vector starts with two rows, so an empty result also shows that queryMatches
        // discards what the vector held.
        std::vector<CStatsRow> rows(2);
        queryMatches(rows, kind, q);
        return rows;
    }
};

} // namespace

TEST_F(MatchQueryTest, AnEmptyQueryListsMatchesAndDueFixturesInDateOrder)
{
    CCompetition& league = addCompetition(12, "Shires League", 12, 1);
    league.mi_format = kMatchTwenty;
    addMatch(1).mc_startDate.mi_day = 4;                       // finished, 4 Oct
    // Match 2 is created with the last argument false and dated today; it is the one row counted
    // in progress below.
    makeSeasonDate(375, 10, addMatch(2, kMatchTwenty, 12, kClubA, kClubB, 0, false).mc_startDate);
    addFixture(20, 0);       // 21 Oct: listed
    addFixture(9, 0);        // yesterday: gone
    addFixture(9, 4);        // yesterday with a user side: listed
    addFixture(-5, 4);       // 2 October, this month: listed
    addFixture(2, 2);        // result stored: listed whatever its date
    addFixture(30, 5);       // cancelled
    // Step 0 means today has not yet begun, which decides whether the state-1 fixture is listed.
    m_game.mi_nextStep = 0;
    addFixture(12, 1);       // match created: listed while the day has not begun

    auto rows = run(kQueryAllMatches);
    // Two matches plus five fixtures: days 20, 9 and -5 with states 0, 4 and 4, the stored result
    // and the state-1 fixture. The state-0 fixture of yesterday and the cancelled one are dropped.
    ASSERT_EQ(7u, rows.size());
    // The order is the 2 Oct fixture, the stored result on day 2 (3 Oct), and then match 1 on 4
    // Oct.
    EXPECT_EQ(1, rows[2].mi_matchId);    // after the 2 Oct fixture and the 3 Oct stored result
    for (size_t i = 1; i < rows.size(); ++i) {
        const CDate& a = rows[i - 1].mo_start;
        const CDate& b = rows[i].mo_start;
        // day + 31 * month grows with the date within one year, and every row here falls in the
        // same year.
        EXPECT_LE(a.mi_day + 31 * a.mi_month, b.mi_day + 31 * b.mi_month);
    }
    int finished = 0, running = 0, stored = 0, scheduled = 0;
    for (const CStatsRow& r : rows) {
        finished += r.mi_state == kRowFinished;
        running += r.mi_state == kRowInProgress;
        stored += r.mi_state == kRowResultStored;
        scheduled += r.mi_state == kRowScheduled;
        if (r.mb_scheduled) {
            EXPECT_EQ(-1, r.mi_matchId);
            EXPECT_EQ(12, r.mi_competition);
        }
    }
    EXPECT_EQ(1, finished);
    EXPECT_EQ(1, running);
    EXPECT_EQ(1, stored);
    // The four scheduled rows are the fixtures with states 0, 4, 4 and 1.
    EXPECT_EQ(4, scheduled);

    // Once the day has begun a fixture whose match exists is not listed;
    // kind 2002 leaves out the finished matches.
    m_game.mi_nextStep = 2;
    // The state-1 fixture and the finished match 1 both drop out, leaving 7 - 2 = 5 rows.
    rows = run(kQueryComingMatches);
    EXPECT_EQ(5u, rows.size());
    for (const CStatsRow& r : rows)
        EXPECT_NE(kRowFinished, r.mi_state);
}

TEST_F(MatchQueryTest, FixturesOfEarlierMonthsAreGoneEvenWithAUserSide)
{
    // Day 0 is 1 October; it is moved to 30 September so the fixture falls in the month before,
    // and its user side (state 4) does not keep it.
    CFixture& f = addFixture(0, 4);
    f.mo_date.mi_month = 9;
    f.mo_date.mi_day = 30;
    EXPECT_TRUE(run(kQueryAllMatches).empty());
}

TEST_F(MatchQueryTest, LastDaysFollowTheMatchLengthAndTheCompetition)
{
    CMatch& fiveDay = addMatch(1, kMatchTest, 12);
    fiveDay.mi_length = 5;
    // A five-day match from 28 February 2013 runs 28 Feb and 1 to 4 March, since 2013 has no 29
    // February; hence the end of 4 March.
    fiveDay.mc_startDate.mi_day = 28;
    fiveDay.mc_startDate.mi_month = 2;
    fiveDay.mc_startDate.mi_year = 2013;
    // Five rows in all: three matches and two fixtures. The Test in 600 ends four days after it
    // starts, the ODI on its start day, the fixture of championship 14 after its length minus one
    // (3 days), and the fixture of 494 after 4 days.
    CMatch& seriesTest = addMatch(2, kMatchTest, 600, 1, 2, 0, false);
    seriesTest.mi_length = 5;
    addMatch(3, kMatchOdi, 600, 1, 2, 0, false);
    CCompetition& championship = addCompetition(14, "County Championship", 14, 1);
    championship.mi_format = kMatchFirstClass;
    championship.mi_matchLength = 4;
    addFixture(20, 0, 14);
    addFixture(21, 0, 494);

    const auto rows = run(kQueryAllMatches);
    ASSERT_EQ(5u, rows.size());
    for (const CStatsRow& r : rows) {
        if (r.mi_matchId == 1) {
            EXPECT_EQ(4, r.mo_end.mi_day);
            EXPECT_EQ(3, r.mo_end.mi_month);
        } else if (r.mi_matchId == 2) {
            EXPECT_EQ(r.mo_start.mi_day + 4, r.mo_end.mi_day);
        } else if (r.mi_matchId == 3) {
            EXPECT_EQ(r.mo_start.mi_day, r.mo_end.mi_day);
        } else if (r.mi_competition == 14) {
            EXPECT_EQ(r.mo_start.mi_day + 3, r.mo_end.mi_day);
        } else {
            EXPECT_EQ(r.mo_start.mi_day + 4, r.mo_end.mi_day);
        }
    }
}

TEST_F(MatchQueryTest, FiltersTestEitherSideAndTheSeasonOfTheMatch)
{
    // Match 1 is club A against side 1; match 2 is sides 2 and 1 in season 377, so only match 2
    // meets both filters below.
    addMatch(1, kMatchTwenty, 499, kClubA, 1);
    addMatch(2, kMatchTwenty, 499, 2, 1).mc_startDate.mi_season = 377;
    CMatchQuery q;
    q.mvi_teams = {kClubA};
    auto rows = run(kQueryAllMatches, q);
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(1, rows[0].mi_matchId);
    // reset clears the team filter before the next filters are set.
    q.reset();
    q.mvi_teams = {1};
    q.mvi_seasons = {377};
    rows = run(kQueryAllMatches, q);
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(2, rows[0].mi_matchId);
}

// A waiting tour's itinerary shows its international matches numbered by
// kind and its visitors' tour games, only when an international side is asked
// for; entries carry the tour's dates from its start day.
TEST_F(MatchQueryTest, TourItinerariesListTheirEntriesForInternationalSides)
{
    CTour tour;
    tour.mi_id = 900;
    tour.mi_state = kTourWaiting;
    tour.mi_season = 375;
    tour.mi_startDay = 20;
    tour.mi_host = 1;
    tour.mi_visitor = 2;
    // Each pair is an itinerary code and a day from the tour's start. With the host asked for, the
    // three code-4 entries come back as fixtures -1, -2 and -3 and the code-7 and code-14 entries
    // as -1 each. The code-12 entry is the visitors' game, and code 99 gives no row.
    const int32_t events[][2] = {{12, 0}, {4, 3}, {4, 9}, {4, 15}, {7, 21}, {14, 24}, {99, 25}};
    for (const auto& e : events) {
        CTourEvent event;
        event.mi_code = e[0];
        event.mi_day = e[1];
        event.mi_arg2 = kGroundA;
        tour.mvo_itinerary.push_back(event);
    }
    db_tours.push_back(tour);
    // This copy is not in the waiting state, and the five-row count shows its entries are not
    // listed.
    CTour finished = tour;
    finished.mi_state = 1004;
    db_tours.push_back(finished);

    EXPECT_TRUE(run(2001).empty()) << "an empty query lists no tour entries";
    CMatchQuery clubs;
    clubs.mvi_teams = {kClubA};
    EXPECT_TRUE(run(2001, clubs).empty());

    CMatchQuery host;
    host.mvi_teams = {1};
    const std::vector<CStatsRow> rows = run(2002, host);
    ASSERT_EQ(5u, rows.size()) << "the visitors' tour game needs the visitors asked for";
    const int32_t fixtures[] = {-1, -2, -3, -1, -1};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(fixtures[i], rows[i].mi_fixture) << i;
        EXPECT_EQ(900, rows[i].mi_competition);
        EXPECT_EQ(1, rows[i].mi_home);
        EXPECT_EQ(2, rows[i].mi_away);
        EXPECT_EQ(kGroundA, rows[i].mi_ground);
        EXPECT_EQ(-1, rows[i].mi_matchId);
    }
    CDate first;
    // The first code-4 entry is on start day 20 plus entry day 3, which is season day 23.
    makeSeasonDate(375, 23, first);
    EXPECT_EQ(first.mi_day, rows[0].mo_start.mi_day);
    CDate fifthDay = first;
    for (int k = 0; k < 4; ++k)
        fifthDay.advanceDay();
    EXPECT_EQ(fifthDay.mi_day, rows[0].mo_end.mi_day) << "a Test lasts five days";

    CMatchQuery visitor;
    visitor.mvi_teams = {2};
    // With the visitors and the one-day type only the code-12 game is left; its home side is -2
    // and its fixture code is -1000.
    visitor.mvi_matchTypes = {kMatchOneDay};
    const std::vector<CStatsRow> games = run(2001, visitor);
    ASSERT_EQ(1u, games.size());
    EXPECT_EQ(-1000, games[0].mi_fixture);
    EXPECT_EQ(-2, games[0].mi_home);
    EXPECT_EQ(2, games[0].mi_away);
    db_tours.clear();
}

// The last day of a fixture by its competition id, row by row; ids that name
// no competition of their own take the type of the series found for them
// (the first series when none has the id).
TEST_F(MatchQueryTest, FixtureLastDayForEveryKindOfCompetitionId)
{
    // Competitions with their format and match length. 489 has format 5 and length 3 and ends 2
    // days after it starts, the same rule as the first-class 12 with length 4 ending after 3.
    const struct {
        int32_t id;
        int32_t format;
        int32_t length;
    } competitions[] = {{12, kMatchFirstClass, 4}, {13, kMatchTwenty, 20}, {15, kMatchTest, 5}, {489, 5, 3},
                        {520, kMatchTest, 5},      {599, kMatchTest, 5},   {550, kMatchFirstClass, 4},
                        {490, kMatchTwenty, 20},   {510, kMatchTwenty, 20}};
    for (const auto& c : competitions) {
        CCompetition& added = addCompetition(c.id, "Competition", c.id, 1);
        added.mi_format = c.format;
        added.mi_matchLength = c.length;
    }
    CSeries testSeries;
    testSeries.mi_id = 600;
    testSeries.mi_format = 0;
    CSeries oneDay = testSeries;
    oneDay.mi_id = 601;
    oneDay.mi_format = 1;
    // 602 names no series, so it takes the first series' type (format 0) and, like 600, ends four
    // days later; 601's one-day type ends on its start day.
    db_series = {testSeries, oneDay};

    const struct {
        int32_t compo;
        int32_t days;
    } cases[] = {
        {12, 3},  {13, 0},  {15, 4},  {489, 2}, {494, 4}, {495, 3}, {496, 2}, {497, 1}, {498, 0}, {499, 0},
        {502, 2}, {503, 0}, {504, 3}, {505, 0}, {506, 0}, {507, 0}, {508, 0}, {509, 0}, {520, 3}, {599, 3},
        {550, 0}, {560, 0}, {490, 4}, {493, 4}, {500, 4}, {501, 4}, {510, 4}, {519, 4}, {600, 4}, {601, 0},
        {602, 4},
    };
    for (const auto& c : cases) {
        // Only this case's fixture is left, so the query returns exactly one row.
        db_fixtures.clear();
        addFixture(20, 0, c.compo);
        const auto rows = run(kQueryAllMatches);
        ASSERT_EQ(1u, rows.size()) << c.compo;
        CDate last = rows[0].mo_start;
        for (int k = 0; k < c.days; ++k)
            last.advanceDay();
        EXPECT_EQ(last.mi_day, rows[0].mo_end.mi_day) << c.compo;
        EXPECT_EQ(last.mi_month, rows[0].mo_end.mi_month) << c.compo;
    }
}

// A match in progress lasts its length for a multi-day match of a domestic
// competition or of 505 to 549, five days for a Test of a series, and one
// day otherwise.
TEST_F(MatchQueryTest, LastDayOfAMatchInProgressByItsCompetition)
{
    const struct {
        int32_t compo;
        int32_t type;
        int32_t days;
    } cases[] = {
        {12, kMatchFirstClass, 3}, {12, kMatchTest, 3},         {12, 5, 3},    {12, kMatchTwenty, 0},
        {499, kMatchFirstClass, 3}, {500, kMatchFirstClass, 0}, {504, kMatchFirstClass, 0},
        {505, kMatchFirstClass, 3}, {549, kMatchFirstClass, 3}, {550, kMatchFirstClass, 0},
        {599, kMatchTest, 0},       {600, kMatchTest, 4},       {600, kMatchFirstClass, 0},
        {600, kMatchOdi, 0},
    };
    for (const auto& c : cases) {
        // db_matches holds pointers that are deleted here, so each case starts with only match 1.
        for (CMatch* m : db_matches)
            delete m;
        db_matches.clear();
        CMatch& m = addMatch(1, c.type, c.compo, 1, 2, 0, false);
        // Every case uses length 4, so 3 days marks a match that ends after its length. The Test
        // in 600 still gives 4 days, which shows a series Test uses five days and not its length.
        m.mi_length = 4;
        const auto rows = run(kQueryAllMatches);
        ASSERT_EQ(1u, rows.size()) << c.compo;
        CDate last = rows[0].mo_start;
        for (int k = 0; k < c.days; ++k)
            last.advanceDay();
        EXPECT_EQ(last.mi_day, rows[0].mo_end.mi_day) << c.compo << " type " << c.type;
    }
}

// Every kind of itinerary entry for the visitors: its fixture code, its
// sides, its last day and the match type a type filter tests it by.
TEST_F(MatchQueryTest, EveryKindOfTourEntryWithItsCodeLengthAndType)
{
    CTour tour;
    tour.mi_id = 901;
    tour.mi_state = kTourWaiting;
    tour.mi_season = 375;
    tour.mi_startDay = 30;
    tour.mi_host = 1;
    tour.mi_visitor = 2;
    const struct {
        int32_t code, day, fixture, home, extraDays, type;
    } entries[] = {
        {12, 0, -1000, -2, 0, kMatchOneDay},     {11, 2, -1002, -2, 3, kMatchFirstClass},
        {5, 7, -1001, -2, 2, kMatchFirstClass},   {4, 11, -1, 1, 4, kMatchTest},
        {7, 17, -1, 1, 0, kMatchOdi},             {14, 19, -1, 1, 0, kMatchT20i},
        {4, 22, -2, 1, 4, kMatchTest},
    };
    for (const auto& e : entries) {
        CTourEvent event;
        event.mi_code = e.code;
        event.mi_day = e.day;
        event.mi_arg2 = kGroundA;
        tour.mvo_itinerary.push_back(event);
    }
    db_tours.push_back(tour);
    CMatchQuery visitor;
    visitor.mvi_teams = {2};
    const std::vector<CStatsRow> rows = run(2001, visitor);
    ASSERT_EQ(std::size(entries), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(entries[i].code);
        EXPECT_EQ(entries[i].fixture, rows[i].mi_fixture);
        EXPECT_EQ(entries[i].home, rows[i].mi_home);
        EXPECT_EQ(2, rows[i].mi_away);
        EXPECT_EQ(901, rows[i].mi_competition);
        CDate start, end;
        // Entries start at tour start day 30 plus their own day, so the later entries run into the
        // next month; day and month are compared together.
        makeSeasonDate(375, 30 + entries[i].day, start);
        end = start;
        for (int k = 0; k < entries[i].extraDays; ++k)
            end.advanceDay();
        EXPECT_EQ((std::vector<int>{start.mi_day, start.mi_month}),
                  (std::vector<int>{rows[i].mo_start.mi_day, rows[i].mo_start.mi_month}));
        EXPECT_EQ((std::vector<int>{end.mi_day, end.mi_month}),
                  (std::vector<int>{rows[i].mo_end.mi_day, rows[i].mo_end.mi_month}));
    }
    // Each single-type filter must return just that type's entries in itinerary order; for
    // example, first-class gives -1002 and then -1001.
    for (const int32_t type : {kMatchOneDay, kMatchFirstClass, kMatchTest, kMatchOdi, kMatchT20i}) {
        SCOPED_TRACE(type);
        CMatchQuery typed = visitor;
        typed.mvi_matchTypes = {type};
        std::vector<int32_t> codes, expected;
        for (const CStatsRow& row : run(2001, typed))
            codes.push_back(row.mi_fixture);
        for (const auto& e : entries)
            if (e.type == type)
                expected.push_back(e.fixture);
        EXPECT_EQ(expected, codes);
    }
    db_tours.clear();
}
