#pragma once
// Country-level services: whether a side accepts a series invitation, the
// international player stock made at the start of a career, and counts of a
// country's clubs and a side's competitions.

#include <cstdint>

struct CCountry;

// Whether the invited side accepts a series offered by the side with id
// invitingId (the side shown on the country screen), in the game state's
// current month. Partly random: every call draws anew.
bool acceptsSeriesInvitation(const CCountry& invited, int32_t invitingId);

// Tops up every senior side's players so that it can field full squads:
// pass 0 for the senior sides, 1 for the 'A' sides (larger targets), 2 for
// the U19 sides (youth players, only players of 19 or less counted).
void generateInternationalPlayers(int32_t pass);

// Clubs of the country of kind 0 (senior), 1 (2nd XI) or 2 (U19); 0 for
// another kind.
int32_t countTeamsOfCountry(int32_t countryId, int32_t kind);
// Clubs of the country offered to coaches.
int32_t countFlaggedTeamsOfCountry(int32_t countryId);
// Active competitions below id 500 managed by the side.
int32_t countActiveCompetitionsOfSide(int32_t sideId);
