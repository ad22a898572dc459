#pragma once
// The end of a season half: the world tournaments seeded for the next
// editions, the associate leagues' promotions, the records frozen, the
// finished matches archived into their fixtures, the players turned over and
// developed, the contracts counted down, the hosts of the coming tournaments
// picked and the national squads renewed; then the first day of the new half.
//
// The season calendar step of the day runs runSeasonEnd on the last day of a
// half (day 183 of an even season id, 182 of an odd one).

#include <cstdint>
#include <string>

struct CCricket;

// The whole season end: closeSeason, the first day of the new half
// (CCricket::newDay) and openNewHalf.
void runSeasonEnd(CCricket& game);

// Everything before the first day of the new half. Leaves the date on day 0
// of April (new season id even) or October (odd). Returns whether some coach
// has a side that plays in the new half.
bool closeSeason(CCricket& game);

// Everything after the first day of the new half: starts the auto-simulation
// when no coach has a side that plays, makes competitions 65 to 67 active,
// recomputes the tournaments' date ranges and rebalances the computer clubs'
// squads.
void openNewHalf(CCricket& game, bool anyCoachActive);

// The almanac folder of the half that ends: "Alm_<season>_<side>_<id>_<stamp>"
// or "Alm_<season>_Unemployed_<id>_<stamp>", sanitised for a file name.
std::string almanacFolderName(const CCricket& game);

// Once a year, when the new season id is odd: retired players leave their
// sides and are replaced by new players of their country, then every active
// player's skills develop or decline by his age, role and the season's
// experience.
void updatePlayersAtSeasonEnd();

// Ends the youth trial contracts of players grown too old for them: a
// generated player is replaced, any other is released from that club.
void releaseOverageYouthPlayers();
