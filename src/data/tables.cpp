#include "data/tables.h"

std::vector<CPlayer> db_players;
std::vector<CTeam> db_teams;
std::vector<CCountry> db_countries;

int32_t g_teamCount = 0;
int32_t g_playerCount = 0;
