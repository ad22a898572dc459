#pragma once
// What a club's team sheet and calendar say about its next match, as the
// club screen shows it and the day loop judges it: the problems in the XI of
// the side's current format, the side's next fixtures by class, and the XI
// format the next fixture asks for.

#include <cstdint>

// Problems in the current XI of a club side; empty slots count for none.
struct CXiProblems {
    int32_t ineligible = 0;   // not eligible for the club's country
    int32_t injured = 0;
    int32_t unavailable = 0;  // away with a national squad or a franchise club, or kept back by his board
};

// Counts the problems in the XI of the side's XI format. A team index
// outside db_teams gives no problems.
CXiProblems countXiProblems(int32_t teamIndex);

// The side's next fixtures (positions in db_fixtures, -1 none): any
// competition, and the next in an ordinary competition (id below 500) by the
// competition's match format: 3 or 5 first-class, 4 or 6 one-day, 7 or 9
// twenty-over. Each is the search of findNextFixture: fixtures still to be
// played, from today on, by their full dates.
struct CNextFixtures {
    int32_t any = -1;
    int32_t firstClass = -1;
    int32_t oneDay = -1;
    int32_t twenty = -1;
};
CNextFixtures findNextFixtures(int32_t side);

// The XI format (0 first-class, 1 one-day, 2 twenty-over) and match-type
// group (3, 4, 7) of a fixture, by its competition; false when the
// competition says nothing about the format.
struct CFixtureFormat {
    int32_t competition = 0;
    int32_t format = 0;
    int32_t group = 3;
};
bool fixtureXiFormat(int32_t fixture, CFixtureFormat& out);

// Sets the side's XI format to the one its next fixture asks for; returns
// the format and group chosen (format 0, group 3 without a next fixture,
// leaving the side's XI format as it was). A team index outside db_teams
// changes nothing.
CFixtureFormat chooseNextFixtureFormat(int32_t teamIndex, int32_t nextFixture);
