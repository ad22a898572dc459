// The rows of the today's fixtures and scoreboard screens and the two tests
// of the user's part in today's play, over a small world built by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/table_file.h"
#include "todays_lists_fixture.h"

namespace {

// Countries 1 to 5 with the 'A' side 103, the U19 side 203 and the 'A' side
// 104; clubs 1001 (country 1) with its 2nd XI 1002 and U19 side 1003, and
// 1010 (country 2); grounds 1, 2, 3 in the countries of the same id;
// competitions 10 (country 1, twenty-over, 1001 in its first slot), 20
// (country 2, format 5, 1010 first), 30 (no country, 99, 1010 first), and
// the international 500, 521 and 508 (1010 first). Coach 0 is the user's.
class TodaysListsTest : public TodaysListsWorld {
protected:
    void SetUp() override
    {
        TodaysListsWorld::SetUp();
        for (int32_t id = 1; id <= 5; ++id)
            addCountry(id, COUNTRY_KIND_SENIOR);
        addCountry(103, COUNTRY_KIND_A);
        addCountry(203, COUNTRY_KIND_U19);
        addCountry(104, COUNTRY_KIND_A);
        addClub(1001, TEAM_KIND_SENIOR, -1, 1);
        addClub(1002, TEAM_KIND_SECOND_XI, 1001, 1);
        addClub(1003, TEAM_KIND_U19, 1001, 1);
        addClub(1010, TEAM_KIND_SENIOR, -1, 2);
        for (int32_t id = 1; id <= 3; ++id)
            addGround(id, id);
        addCompetition(10, 1, 8, 1001);
        addCompetition(20, 2, 5, 1010);
        addCompetition(30, 99, 8, 1010);
        addCompetition(500, -1, 1, 1010);
        addCompetition(521, -1, 8, 1010);
        addCompetition(508, -1, 8, 1010);
        addUserCoach();
    }

    static std::vector<int32_t> fixtureRows(int32_t filter)
    {
        buildTodaysFixtureRows(filter);
        return g_todaysRows;
    }
    static std::vector<int32_t> inProgressRows(int32_t filter)
    {
        buildInProgressRows(filter);
        return g_todaysRows;
    }
};

using Rows = std::vector<int32_t>;

TEST_F(TodaysListsTest, EmptyDayGivesNoRowsAndNoInvolvement)
{
    coach().mi_countryPost = 1;
    for (int32_t filter : {0, -1, 1, 99})
        EXPECT_TRUE(fixtureRows(filter).empty()) << filter;
    EXPECT_FALSE(isCoachInvolvedToday());
    EXPECT_FALSE(isUserTeamPlayingToday());
}

TEST_F(TodaysListsTest, UnknownFilterCodesTakeNothingAndReportNoRows)
{
    addFixture(10, 1001, 1010, 1);
    addFixture(521, 1, 2, 3);
    addMatch(10, 1001, 1010, 1);
    addMatch(521, 1, 2, 3);
    static size_t reported = 99;
    static int32_t visible = 0;
    g_todaysListWidgets.fixtureRowsBuilt = [](size_t rows, int32_t beyond) {
        reported = rows;
        visible = beyond;
    };
    for (int32_t filter : {11, -2, 98, 100}) {
        EXPECT_TRUE(fixtureRows(filter).empty()) << filter;
        EXPECT_EQ(0u, reported);
        EXPECT_EQ(12, visible);
        EXPECT_EQ(filter, g_todaysFilter);
        EXPECT_TRUE(inProgressRows(filter).empty()) << filter;
        EXPECT_EQ(3, visible);
        EXPECT_TRUE(scoreboardRows(filter).empty()) << filter;
    }
    EXPECT_EQ((Rows{0, 1}), fixtureRows(FILTER_ALL_GAMES));
    EXPECT_EQ(2u, reported);
}

TEST_F(TodaysListsTest, CountryFiltersEndAtTheTenthSide)
{
    // Grounds and domestic competitions of countries 10 and 11: the filter
    // of side 10 takes its own, a code of 11 names no side and takes nothing.
    for (int32_t id : {10, 11}) {
        CGround g;
        g.mi_id = id;
        g.mi_country = id;
        db_grounds.push_back(g);
        addCompetition(id * 10, id, 8, 1001);
    }
    addFixture(100, 1001, 1010, 1);  // competition of country 10
    addFixture(521, 1, 2, 10);       // ground of country 10
    addFixture(110, 1001, 1010, 1);  // competition of country 11
    addFixture(521, 3, 4, 11);       // ground of country 11
    addMatch(100, 1001, 1010, 1);
    addMatch(521, 1, 2, 10);
    addMatch(110, 1001, 1010, 1);
    addMatch(521, 3, 4, 11);
    EXPECT_EQ((Rows{0, 1}), fixtureRows(10));
    EXPECT_EQ((Rows{0, 1}), scoreboardRows(10));
    EXPECT_EQ((Rows{1}), inProgressRows(10));
    EXPECT_TRUE(fixtureRows(11).empty());
    EXPECT_TRUE(scoreboardRows(11).empty());
    EXPECT_TRUE(inProgressRows(11).empty());
}

TEST_F(TodaysListsTest, InternationalFilterLeavesTournamentMatchesInProgressOut)
{
    addFixture(10, 1001, 1010, 1);
    addFixture(521, 1, 2, 3);
    addFixture(500, 1, 2, 2);
    addFixture(650, 3, 4, 3);
    addMatch(10, 1001, 1010, 1);
    addMatch(521, 1, 2, 3);
    addMatch(500, 1, 2, 2);
    addMatch(650, 3, 4, 3);
    EXPECT_EQ((Rows{1, 2, 3}), fixtureRows(FILTER_INTERNATIONAL));
    EXPECT_EQ((Rows{1, 2, 3}), scoreboardRows(FILTER_INTERNATIONAL));
    EXPECT_EQ((Rows{2, 3}), inProgressRows(FILTER_INTERNATIONAL));
}

TEST_F(TodaysListsTest, CountryFilterTakesTheGroundOrTheDomesticCompetition)
{
    addFixture(10, 1001, 1010, 2);   // competition of country 1 at a ground of 2
    addFixture(521, 1, 2, 1);        // ground of country 1
    addFixture(20, 1010, 1001, 3);   // neither
    addMatch(10, 1001, 1010, 2);
    addMatch(521, 1, 2, 1);
    addMatch(20, 1010, 1001, 3);
    EXPECT_EQ((Rows{0, 1}), fixtureRows(1));
    EXPECT_EQ((Rows{0, 1}), scoreboardRows(1));
    EXPECT_EQ((Rows{1}), inProgressRows(1));
    EXPECT_EQ((Rows{0, 2}), fixtureRows(2));
    EXPECT_EQ((Rows{2}), fixtureRows(3));
}

TEST_F(TodaysListsTest, LocalAndIntFixturesFollowTheUsersCountry)
{
    coach().mi_club = 1010;  // country 2
    addFixture(10, 1001, 1002, 1);   // a competition whose first entrant is of country 1
    addFixture(30, 1001, 1002, 1);   // first entrant 1010, of country 2
    addFixture(521, 4, 5, 3);        // international tournaments always
    addFixture(600, 4, 5, 3);        // series always
    EXPECT_EQ((Rows{1, 2, 3}), fixtureRows(FILTER_LOCAL_AND_INT));
    // A club of the user's country in a knockout slot takes the competition;
    // the champion's slot after the finalists' does not.
    db_competitions[static_cast<size_t>(getCompetitionIndex(10))].mai_knockout[14] = 1010;
    EXPECT_EQ((Rows{1, 2, 3}), fixtureRows(FILTER_LOCAL_AND_INT));
    db_competitions[static_cast<size_t>(getCompetitionIndex(10))].mai_knockout[13] = 1010;
    EXPECT_EQ((Rows{0, 1, 2, 3}), fixtureRows(FILTER_LOCAL_AND_INT));
}

TEST_F(TodaysListsTest, FormatFiveCompetitionNeedsASharedDutyOrAKnockoutSlot)
{
    // The user coaches 1010, whose competition 20 plays format 5: handling
    // the side himself does not list the fixture, sharing the duty of the
    // format group does (format 5 is group 0).
    coach().mi_club = 1010;
    addFixture(20, 1010, 1001, 2);
    for (auto& level : coach().mi_dutySettings[1])
        for (int32_t& duty : level)
            duty = DUTY_DELEGATED;
    coach().mi_dutySettings[1][0][2] = DUTY_SELF;   // twenty-over matches, not group 0
    EXPECT_TRUE(fixtureRows(FILTER_LOCAL_AND_INT).empty());
    coach().mi_dutySettings[1][0][0] = DUTY_SHARED;
    EXPECT_EQ((Rows{0}), fixtureRows(FILTER_LOCAL_AND_INT));
    coach().mi_dutySettings[1][0][0] = DUTY_DELEGATED;
    db_competitions[static_cast<size_t>(getCompetitionIndex(20))].mai_knockout[0] = 1010;
    EXPECT_EQ((Rows{0}), fixtureRows(FILTER_LOCAL_AND_INT));
}

// Formats 5, 6 and 9 alike: a competition of the user's country is not
// listed without a shared duty; one of another format is.
TEST_F(TodaysListsTest, FormatsFiveSixAndNineAreListedOnlyThroughASharedDuty)
{
    coach().mi_club = 1010;
    addFixture(20, 1010, 1001, 2);
    for (auto& level : coach().mi_dutySettings[1])
        for (int32_t& duty : level)
            duty = DUTY_DELEGATED;
    for (const int32_t format : {5, 6, 9, 8}) {
        db_competitions[static_cast<size_t>(getCompetitionIndex(20))].mi_format = format;
        EXPECT_EQ(fixtureRows(FILTER_LOCAL_AND_INT).empty(), format != 8) << "format " << format;
    }
}

TEST_F(TodaysListsTest, LocalAndIntScoreboardTakesTheUsersOwnMatch)
{
    coach().mi_club = 1001;  // country 1
    addMatch(20, 1010, 1010, 2);                   // no rule takes it
    CMatch& own = addMatch(20, 1010, 1001, 2);     // the same, with a user side
    own.mb_userSide2 = 1;
    addMatch(30, 1010, 1010, 2);                   // a competition of no country
    addMatch(521, 4, 5, 3);
    EXPECT_EQ((Rows{1, 2, 3}), scoreboardRows(FILTER_LOCAL_AND_INT));
    // "In Progress" has no user-side rule: it takes by the first entrant.
    EXPECT_EQ((Rows{}), inProgressRows(FILTER_LOCAL_AND_INT));
    coach().mi_club = 1010;
    EXPECT_EQ((Rows{0, 1, 2, 3}), inProgressRows(FILTER_LOCAL_AND_INT));
}

TEST_F(TodaysListsTest, InternationalMatchesInProgressAreAlwaysLocalAndInt)
{
    // Competitions whose first entrant is of another country than the user's.
    addCompetition(501, -1, 1, 1010);
    addCompetition(600, -1, 1, 1010);
    addCompetition(599, -1, 1, 1010);
    coach().mi_club = 1001;  // country 1
    addMatch(500, 4, 5, 3);
    addMatch(501, 4, 5, 2);
    addMatch(600, 4, 5, 1);
    addMatch(599, 4, 5, 1);
    EXPECT_EQ((Rows{0, 1, 2}), inProgressRows(FILTER_LOCAL_AND_INT));
}

TEST_F(TodaysListsTest, TourMatchesInProgressGoByTheCoachsPost)
{
    addMatch(502, 1001, 3, 1);
    coach().mi_countryPost = 3;
    EXPECT_EQ((Rows{0}), inProgressRows(FILTER_LOCAL_AND_INT));
    coach().mi_countryPost = 103;   // only the exact away side counts
    EXPECT_EQ((Rows{}), inProgressRows(FILTER_LOCAL_AND_INT));
    coach().mi_club = 1010;         // a club coach: the home club's country
    EXPECT_EQ((Rows{}), inProgressRows(FILTER_LOCAL_AND_INT));
    coach().mi_club = 1001;
    EXPECT_EQ((Rows{0}), inProgressRows(FILTER_LOCAL_AND_INT));
}

TEST_F(TodaysListsTest, ScoreboardPutsCompetitions520To529AfterSeries)
{
    addMatch(521, 1, 2, 3);
    addMatch(600, 3, 4, 3);
    addMatch(10, 1001, 1010, 1);
    addMatch(1019, 3, 4, 3);
    addMatch(1022, 3, 4, 3);
    addMatch(508, 1, 2, 3);
    static int built = 0;
    static int building = 0;
    built = 0;  // the counters outlive a run: a repeated run counts afresh
    building = 0;
    g_todaysListWidgets.scoreboardRowsBuilding = [] { ++building; };
    g_todaysListWidgets.scoreboardRowsBuilt = [](size_t rows) { built = static_cast<int>(rows); };
    buildTodaysScoreboardRows(FILTER_ALL_GAMES);
    std::vector<int32_t> compos;
    for (int32_t row : g_scoreboardRows)
        compos.push_back(db_matches[static_cast<size_t>(row)]->mi_competition);
    EXPECT_EQ((Rows{10, 508, 600, 1019, 521, 1022}), compos);
    EXPECT_EQ(1, building);
    EXPECT_EQ(6, built);
    EXPECT_TRUE(compareTodaysRows(1, 0));
    EXPECT_FALSE(compareTodaysRows(0, 1));
    // The scoreboard builder keeps the fixtures' filter.
    g_todaysFilter = 5;
    buildTodaysScoreboardRows(FILTER_INTERNATIONAL);
    EXPECT_EQ(5, g_todaysFilter);
}

TEST_F(TodaysListsTest, CoachOfACountryIsInvolvedWithItsAAndU19Sides)
{
    coach().mi_countryPost = 3;
    struct Case {
        int32_t compo, home, away;
        bool involved;
    };
    const Case cases[] = {
        {500, 3, 4, true},    {521, 5, 103, true}, {600, 203, 1, true},
        {521, 104, 5, false}, {500, 1, 2, false},
        {502, 1001, 103, true},   // a tour: the touring side's parent
        {502, 1001, 4, false},
        {10, 1001, 1010, false},  // club fixtures are not his
    };
    for (const Case& c : cases) {
        g_todaysFixtures.clear();
        addFixture(c.compo, c.home, c.away, 1);
        EXPECT_EQ(c.involved, isCoachInvolvedToday()) << c.compo << " " << c.home << " v " << c.away;
    }
}

TEST_F(TodaysListsTest, CoachOfAClubIsInvolvedWithItsAffiliates)
{
    coach().mi_club = 1001;
    struct Case {
        int32_t compo, home, away;
        bool involved;
    };
    const Case cases[] = {
        {10, 1002, 1010, true}, {20, 1010, 1003, true}, {10, 1001, 1010, true},
        {20, 1010, 1010, false}, {503, 1002, 4, true}, {521, 1, 2, false},
    };
    for (const Case& c : cases) {
        g_todaysFixtures.clear();
        addFixture(c.compo, c.home, c.away, 1);
        EXPECT_EQ(c.involved, isCoachInvolvedToday()) << c.compo << " " << c.home << " v " << c.away;
    }
    // An unemployed coach is involved in nothing, whatever the sides.
    coach().mi_club = -1;
    g_todaysFixtures.clear();
    addFixture(10, 1002, 1010, 1);
    EXPECT_FALSE(isCoachInvolvedToday());
}

TEST_F(TodaysListsTest, UserTeamPlaysWhenItsCoachPicksThatKindOfMatch)
{
    coach().mi_countryPost = 3;
    addFixture(508, 1, 2, 1);
    EXPECT_FALSE(isUserTeamPlayingToday());
    addFixture(508, 4, 3, 1);
    EXPECT_TRUE(isUserTeamPlayingToday());
    coach().mi_dutySettings[0][0][2] = DUTY_DELEGATED;
    EXPECT_FALSE(isUserTeamPlayingToday());
}

} // namespace

// A tour match is local when the touring side plays a club of the user's
// country, and not otherwise.
TEST_F(TodaysListsTest, LocalAndIntTourMatchesByTheHomeClubsCountry)
{
    addClub(1020, TEAM_KIND_SENIOR, -1, 2);
    coach().mi_club = 1010;  // country 2
    addFixture(502, 1020, 4, 2);   // a club of country 2 hosts the tourists
    addFixture(503, 1001, 5, 1);   // a club of country 1 does
    addFixture(504, 1020, 3, 2);
    EXPECT_EQ((Rows{0, 2}), fixtureRows(FILTER_LOCAL_AND_INT));
}
