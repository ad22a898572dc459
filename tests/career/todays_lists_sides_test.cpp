// The today's lists read the user's side wherever it stands: at home or
// away in a fixture, as side 1 or side 2 of a match, the home club's country
// or the touring side of a tour match.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "todays_lists_fixture.h"

namespace {

using Rows = std::vector<int32_t>;

// Countries 1 to 4 and the 'A' side 103; clubs 1001 (country 1), 1010 and
// 1020 (country 2); ground 1 in country 1; competition 30 of country 4,
// twenty-over, with 1010 in its first slot, so that it is local only
// through the user's own side. Coach 0 is the user's and has no post.
class TodaysListsSidesTest : public TodaysListsWorld {
protected:
    void SetUp() override
    {
        TodaysListsWorld::SetUp();
        for (int32_t id : {1, 2, 3, 4})
            addCountry(id, COUNTRY_KIND_SENIOR);
        addCountry(103, COUNTRY_KIND_A);
        for (const auto& [id, country] : {std::pair<int32_t, int32_t>{1001, 1}, {1010, 2}, {1020, 2}})
            addClub(id, TEAM_KIND_SENIOR, -1, country);
        addGround(1, 1);
        addCompetition(30, 4, 8, 1010);
        addUserCoach();
    }

    // Every duty of the coach's posts left to his staff.
    void delegateEverything()
    {
        for (auto& kind : coach().mi_dutySettings)
            for (auto& level : kind)
                for (int32_t& duty : level)
                    duty = DUTY_DELEGATED;
    }
};

// The user's side plays today whether it is the home or the away side.
TEST_F(TodaysListsSidesTest, TheUsersSidePlaysAtHomeOrAway)
{
    coach().mi_countryPost = 3;
    struct Case {
        int32_t home, away;
        bool plays;
    } const cases[] = {{3, 4, true}, {4, 3, true}, {1, 4, false}};
    for (const Case& c : cases) {
        g_todaysFixtures.clear();
        addFixture(30, c.home, c.away);
        EXPECT_EQ(c.plays, isUserTeamPlayingToday()) << c.home << " v " << c.away;
    }
}

// A fixture of a competition that is not local to the user is listed under
// "Local & Int" when his own club plays in it, also as the visitors.
TEST_F(TodaysListsSidesTest, LocalFixturesTakeTheUsersClubAsTheVisitors)
{
    coach().mi_club = 1001;  // country 1; competition 30 is of neither
    addFixture(30, 1010, 1020);
    addFixture(30, 1010, 1001);
    addFixture(30, 1001, 1010);
    buildTodaysFixtureRows(FILTER_LOCAL_AND_INT);
    EXPECT_EQ((Rows{1, 2}), g_todaysRows);
}

// A tour match is local to a country's coach when his side (or its 'A'
// side) is the touring side, the away side of the fixture, even with every
// duty left to his staff; the home club's country is not his.
TEST_F(TodaysListsSidesTest, LocalTourFixturesTakeTheCoachsTouringSide)
{
    coach().mi_countryPost = 3;
    delegateEverything();
    addFixture(502, 1001, 3);
    addFixture(502, 1001, 4);
    addFixture(503, 1001, 103);
    buildTodaysFixtureRows(FILTER_LOCAL_AND_INT);
    EXPECT_EQ((Rows{0, 2}), g_todaysRows);
}

// The scoreboard takes a match of the user's side whichever side of the
// match it is.
TEST_F(TodaysListsSidesTest, ScoreboardTakesTheUsersSideAsSideOneOrTwo)
{
    coach().mi_club = 1001;
    addMatch(30, 1010, 1020);
    addMatch(30, 1001, 1010).mb_userSide1 = 1;
    addMatch(30, 1010, 1001).mb_userSide2 = 1;
    EXPECT_EQ((Rows{1, 2}), scoreboardRows());
}

// A tour match on the scoreboard: a club coach's when the home club is of
// his country, a country coach's when the touring side is his.
TEST_F(TodaysListsSidesTest, ScoreboardTourMatchesByTheHomeClubOrTheTouringSide)
{
    addMatch(502, 1020, 4);   // a club of country 2 hosts
    addMatch(503, 1001, 3);   // a club of country 1 hosts country 3
    addMatch(504, 1001, 103); // and its 'A' side
    struct Case {
        int32_t club, countryPost;
        Rows rows;
    } const cases[] = {
        {1010, -1, {0}},     // country 2: the first match's host
        {1001, -1, {1, 2}},  // country 1: the other two hosts
        {-1, 3, {1, 2}},     // the coach of the tourists 3 and 103
        {-1, 4, {0}},        // the coach of the tourists 4
    };
    for (const Case& c : cases) {
        coach().mi_club = c.club;
        coach().mi_countryPost = c.countryPost;
        EXPECT_EQ(c.rows, scoreboardRows()) << "club " << c.club << ", country " << c.countryPost;
    }
}

} // namespace
