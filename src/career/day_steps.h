#pragma once
// The calendar work of a career day: new-day helpers, recovery and finances,
// the season boundary, the competitions driver with its tours hook, the
// match start of a fixture, club squads and the news of watched players.

#include <cstdint>

struct CCricket;
struct CWatchedPlayer;

// -- Recovery and finances (career/recovery.cpp) --
void recoverPlayersDaily();
void applyMonthlyTeamFinances();

// -- Season boundary (career/new_day.cpp) --
bool competitionSkipsAutoSchedule(int32_t compoId);

// -- Competitions driver (career/competitions_driver.cpp) --
void advanceCompetitionsDaily();
int32_t pickRandomTeamNotInCompetition(int32_t countryId, int32_t compoId);
// The tours under way (waiting or started, of the current season) advanced
// by one day in the phase: 1 from the new day, 2 from the competitions driver.
void advanceToursForDay(int32_t phase);
// The season end of a half's last day: handed to the season-end code once it
// is in; until then a no-op (a tournament career never reaches it).
void runSeasonEnd();

// -- Match start (career/start_match.cpp) --
void startMatchFromFixture(CCricket& game, int32_t fixtureNumber);

// -- Club squads (career/club_squads.cpp) --
// Divides the players of a senior club and its 'A' and U19 sides afresh: the
// best of each role to the club, young players to the U19 side, the rest to
// the 'A' side. Nothing for a franchise-league club or a club without both
// affiliates.
void rebalanceClubSquads(int32_t clubId);
bool moveSelectedPlayerToTeam(int32_t fromSide, int32_t toSide);
bool isPlayerWithUserTeam(int32_t player);

// -- Watched players (career/watched_news.cpp) --
void postDailyRunsNews(const CWatchedPlayer& entry);
