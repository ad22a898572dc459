#pragma once
// The automatic choice of a side's playing eleven.

#include <cstdint>
#include <vector>

// Chooses the eleven of a club (id 1000 and above) or an international side
// for a match of the format (0 first-class or Test, 1 one-day, 2 twenty-over)
// at the ground (0 or less: none), with at most maxOverseas players not
// eligible for the side's country (-1 no limit; -10 the unconditional mode).
// out[0..10] receive the eleven in batting order, out[11..14] the positions
// within them of the captain, the wicket-keeper and the two opening bowlers;
// all fifteen are -1 when no eleven can be chosen. Returns out.
int32_t* selectPlayingXi(int32_t* out, int32_t sideId, int32_t format, int32_t groundId, int32_t maxOverseas);

// The two halves of selectPlayingXi, for callers that must add players to a
// short side before the choice.
//
// The players a side may choose from: its available players after the
// overseas limit, in the order the limit leaves them, and the captain the side
// has designated for the format (-1 none, or when he cannot play).
struct CXiPool {
    std::vector<int32_t> mvi_players;
    int32_t mi_captain = -1;
};

// Gathers the pool of a side as selectPlayingXi does (same arguments); an
// unknown side gives an empty pool.
void gatherPlayingXiPool(CXiPool& pool, int32_t sideId, int32_t format, int32_t maxOverseas);

// Chooses the eleven from a pool (which it sorts) for the format at the
// ground, with the result of selectPlayingXi: all fifteen -1 when the pool
// holds fewer than eleven players. Returns out.
int32_t* choosePlayingXi(int32_t* out, CXiPool& pool, int32_t format, int32_t groundId);

// A player dropped on slot `slot` (0..10) of a team sheet (eleven players in
// batting order, -1 empty) with its four roles (player indices, -1 none), as
// the club and country screens do it: a player already on the sheet swaps
// places with the slot's occupant (the roles stay with their players);
// anyone else takes the slot and every role the occupant held, which on an
// empty slot is every role nobody holds. False for a slot outside the sheet
// or a negative player.
bool placeOnTeamSheet(int32_t* xi, int32_t* roles, int32_t player, int32_t slot);

class CPlayer;
// Whether a club player may play in a match of the format (0, 1 or 2) for a
// side of the club class (1..4): not playing today, allowed the format by his
// flags and his contract extras, fit, not away where the side cannot reach
// him, not rested by his country. (For its tests.)
bool isAvailableForClub(const CPlayer& p, int32_t format, int32_t sideClass);

// True when the id stands in the list.
bool isIdInList(int32_t id, std::vector<int32_t> list);
