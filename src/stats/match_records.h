#pragma once
// What a finished match gives the records stores and the international
// player rankings.

#include <cstdint>

struct CMatch;
struct CRecordsBasin;

// Updates a records store from a finished match (CRecordsBasin::updateFromMatch):
// from the innings batted by the side, or from every innings when the side
// id is -1.
void updateRecordsFromMatch(CRecordsBasin& store, const CMatch& match, int32_t sideId);

// After an international match of kind 1 (Test), 2 (one-day international)
// or 8 (twenty-over international): a rating entry for each of the 22
// players (stats/player_rankings.cpp).
void updatePlayerRankingsFromMatch(int32_t kind, const CMatch& match);
