#pragma once
// The rows behind the today's fixtures and today's scoreboard screens, the
// filter codes both screens offer, and the two tests of whether the user has
// a part in today's play. The day loop calls the same builders and tests to
// decide where to stop, so the rows come out the same with or without a
// screen open.

#include <cstddef>
#include <cstdint>
#include <vector>

struct CFixture;
struct CMatch;

// Filter codes: every entry, international matches, one country (1 to 10),
// the matches that concern the user. Any other code takes nothing.
constexpr int32_t FILTER_ALL_GAMES = 0;
constexpr int32_t FILTER_INTERNATIONAL = -1;
constexpr int32_t FILTER_LOCAL_AND_INT = 99;

// The rows of the today's fixtures screen: indices into g_todaysFixtures
// ("Starting Today") or into db_matches ("In Progress").
extern std::vector<int32_t> g_todaysRows;
// The filter code last used by either builder of g_todaysRows.
extern int32_t g_todaysFilter;
// The rows of the today's scoreboard: indices into db_matches.
extern std::vector<int32_t> g_scoreboardRows;

// The screens' part of a rebuild: their scroll bars follow the rows. Each
// entry is set by the screen while its widgets exist and null otherwise.
struct TodaysListWidgets {
    // After g_todaysRows was rebuilt: the row count and how many rows the
    // bar's range leaves out (12 starting today, 3 in progress).
    void (*fixtureRowsBuilt)(size_t rows, int32_t visible) = nullptr;
    // Before g_scoreboardRows is rebuilt, and after.
    void (*scoreboardRowsBuilding)() = nullptr;
    void (*scoreboardRowsBuilt)(size_t rows) = nullptr;
};
extern TodaysListWidgets g_todaysListWidgets;

// "Starting Today" rows from g_todaysFixtures; stores the filter.
void buildTodaysFixtureRows(int32_t filter);
// "In Progress" rows from db_matches; stores the filter.
void buildInProgressRows(int32_t filter);
// The scoreboard rows from db_matches, sorted; the filter is not stored.
void buildTodaysScoreboardRows(int32_t filter);

// Some fixture of today names a side whose career coach picks that kind of
// match himself.
bool isUserTeamPlayingToday();
// Some fixture of today is one of the user coach's side or of its 'A', U19,
// 2nd XI or U19 affiliate.
bool isCoachInvolvedToday();

// The scoreboard order: by competition id, the ids 520 to 529 counted 500
// higher. Both arguments are indices into db_matches.
bool compareTodaysRows(int32_t a, int32_t b);

// The country the "Local & Int" rows are about: the user coach's club's
// country, else his international side's id, else 99 (no side).
int32_t todaysUserCountry();
