#pragma once
// The global tables of the world: one growable array of plain records per
// kind, addressed by index, owned for the life of the process.

#include <cstdint>
#include <vector>

#include "career/news.h"
#include "competitions/competition.h"
#include "competitions/fixture.h"
#include "competitions/tour.h"
#include "data/competition_tables.h"
#include "data/international.h"
#include "data/places.h"
#include "data/player_tables.h"
#include "data/seasons.h"
#include "match/bowl_plan.h"
#include "match/match.h"
#include "people/country.h"
#include "people/player.h"
#include "people/staff.h"
#include "people/team.h"
#include "people/transfers.h"
#include "stats/records_basin.h"

extern std::vector<CPlayer> db_players;
extern std::vector<CTeam> db_teams;
extern std::vector<CCountry> db_countries;

extern int32_t g_teamCount;
extern int32_t g_playerCount;
