#pragma once
// Runs the October tournament career of a loaded world without any screen:
// builds the least career (the user's coach, the start state) and calls
// simulateDay day by day, confirming the user's team sheets and playing
// his matches automatically. Shared by careersim, the tests and the bench.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

// The least career over a loaded database: coach 0 is a free staff member
// who takes the international side userSide (0 or below: no post), the start
// state of a tournament career (mode 5, 1 October 2012), the tournament's
// host. False when no staff member is free or the side does not exist.
bool buildTournamentCareer(int32_t userSide);

struct CareerRun {
    int32_t champion = -1;
    int32_t runnerUp = -1;
    int32_t matchesPlayed = 0;    // matches archived
    int32_t daysSimulated = 0;    // days begun
    int32_t calls = 0;            // calls of simulateDay
    int32_t userMatches = 0;      // matches the stand-in played for the user
    int32_t endNotices = 0;       // news items of kind 9996 posted to coach 0
    bool stopped = false;         // "Continue" was disabled
    bool finalPlayed = false;     // the tournament's final fixture was played
    int32_t selfFixtures = 0;     // fixtures naming a side against itself
    std::vector<int32_t> dayHours;   // the clock at the start of each day (hour * 100 + minute)
    std::map<int32_t, int> timesArchived; // match id -> times archived
};

// Calls simulateDay until "Continue" is disabled (or callCap calls); with a
// dayCap of 0 or more, also stops before the day after dayCap days begun.
CareerRun runOctoberCareer(int32_t callCap = 2000, int32_t dayCap = -1);

// Goes on with the career one call of simulateDay at a time, as
// runOctoberCareer does, until `reached` holds after a call; false when it
// never did within callCap calls or the career stopped first.
bool runCareerUntil(const std::function<bool()>& reached, int32_t callCap = 2000);

// The position in db_fixtures of the side's fixture dated today, -1 none.
int32_t todaysFixtureOf(int32_t side);
// True once the match made from the fixture today has been played to its
// end (it stays in db_matches until the day ends).
bool todaysMatchIsOver(int32_t fixture);
