#pragma once
// The yearly retirement pass over the players: the chance by age, bowling
// type and role, the per-player earliest retirement age (player extra of
// type 60) and the news of a notable retirement. Only mb_retired is set here;
// the season end takes retired players out of squads and replaces them.

#include <cstdint>

struct CPlayer;

// Spring-league club ids whose players' retirements make no news.
constexpr int32_t kQuietSpringClubFirst = 4501;
constexpr int32_t kQuietSpringClubLast = 4599;

// Retirement chance in per cent by age and bowling type alone (before the
// corrections for wrist spinners, batsmen and spring-league players).
int32_t getBaseRetirementChance(int32_t age, int32_t bowlingType, int32_t fcPosition);

// The test for one player: may set his mb_retired and post the news.
// (Stands for the player's own considerRetirement operation.)
void considerRetirement(CPlayer& player);

// Runs considerRetirement for every player not excluded, in table order,
// unless the game state's "Stop player retirements and ageing" is set.
void processRetirements();
