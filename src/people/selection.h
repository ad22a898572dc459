#pragma once
// Orders of player indices for the automatic selections (playing XIs,
// national squads, central contracts). Each predicate returns true when the
// first player belongs in front of the second; all but the batting orders and
// the surname order put the higher score first. Every predicate is a strict
// weak order: players with equal scores are ordered by index, so a sort gives
// the same list whatever the algorithm.
//
// The batting scores read g_battingAggressionWeight (people/player.h); the
// caller sets it for the format it chooses for before sorting.

#include <cstdint>

// The player whom comparePlayersBySurname puts first (the captain of the
// squad being listed); -1 none.
extern int32_t g_squadListFirstPlayer;

// Playing XI orders.
bool comparePlayersAsMatchOpener(const int32_t& a, const int32_t& b);
bool comparePlayersAsLimitedMatchOpener(const int32_t& a, const int32_t& b);
// False unless both indices are valid players.
bool comparePlayersAsMatchBatsman(const int32_t& a, const int32_t& b);
bool comparePlayersAsMatchKeeper(const int32_t& a, const int32_t& b);
bool comparePlayersAsT20MatchKeeper(const int32_t& a, const int32_t& b);
bool comparePlayersAsOpeningBowler(const int32_t& a, const int32_t& b);
bool comparePlayersAsPaceBowler(const int32_t& a, const int32_t& b);
bool comparePlayersAsSpinBowler(const int32_t& a, const int32_t& b);
bool comparePlayersByCaptaincy(const int32_t& a, const int32_t& b);
bool comparePlayersByBattingOrder(const int32_t& a, const int32_t& b);
bool comparePlayersByLimitedOversBattingOrder(const int32_t& a, const int32_t& b);
bool comparePlayersBatsmenLast(const int32_t& a, const int32_t& b);
bool comparePlayersBowlersLast(const int32_t& a, const int32_t& b);
bool comparePlayersByRating1(const int32_t& a, const int32_t& b);
bool comparePlayersByRating2(const int32_t& a, const int32_t& b);
bool comparePlayersByT20Rating(const int32_t& a, const int32_t& b);

// Central contract orders.
bool comparePlayersByBattingRating(const int32_t& a, const int32_t& b);
bool comparePlayersByBowlingRating(const int32_t& a, const int32_t& b);
bool comparePlayersAsOpener(const int32_t& a, const int32_t& b);
bool comparePlayersAsKeeper(const int32_t& a, const int32_t& b);

// National squad orders.
bool comparePlayersAsSquadKeeper(const int32_t& a, const int32_t& b);
bool comparePlayersAsTestSquadOpener(const int32_t& a, const int32_t& b);
bool comparePlayersAsLimitedSquadOpener(const int32_t& a, const int32_t& b);
bool comparePlayersAsSquadBatsman(const int32_t& a, const int32_t& b);
bool comparePlayersAsSquadPaceBowler(const int32_t& a, const int32_t& b);
bool comparePlayersAsSquadSpinBowler(const int32_t& a, const int32_t& b);

// Stored squad lists: ascending upper-cased surname, g_squadListFirstPlayer
// in front.
bool comparePlayersBySurname(const int32_t& a, const int32_t& b);
