#pragma once
// The starting state of a new career, set once when the user begins the
// game after the database is loaded and the extra players and squads exist:
// start date and season, the clubs' captains and elevens, the day's weather,
// every player's contracts, form, fitness and season statistics blocks, the
// clubs' counts and strength, the staff's current jobs, the grounds' pitch
// targets, the national sides and their parent names.

#include <cstdint>

// startOption: the new-game screen's start-option tick box (an October
// start); sideOption: the value chosen in its side list.
void setUpCareerStart(uint8_t startOption, int32_t sideOption);

// The month in which the domestic season of a country begins: 10 when every
// ordinary competition it manages is played in the October half, else 4.
int32_t domesticSeasonStartMonth(int32_t countryId);
