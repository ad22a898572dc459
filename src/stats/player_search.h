#pragma once
// The searches of the player search screen and of the country screen's list
// of eligible players: clubs, international sides and competitions by name,
// and players by a criteria record (surname text, nationality, age group and
// the allowances by flags, batting band, bowling type, keeping and injury).

#include <cstdint>
#include <string>
#include <vector>

#include "people/staff.h"

// Kinds of a search result.
enum : int32_t {
    kSearchAll = -1,
    kSearchPlayer = 1,      // id: index in db_players
    kSearchClub = 2,        // id: club id
    kSearchCountry = 3,     // id: international side id
    kSearchCompetition = 4, // id: competition id
};

struct CSearchResult {
    int32_t mi_kind = 0;
    int32_t mi_id = 0;
};

// The search screen's results and its criteria record. At start-up the
// first two flag allowances are 0, so that until the first criteria search
// the name search leaves out players with either of those flags set.
extern std::vector<CSearchResult> g_searchResults;
extern CCoachSettings g_searchCriteria;

// Empties g_searchResults and fills it, for the kinds asked for (all four
// with kSearchAll) and in this order: the players who pass g_searchCriteria
// (the text is not used for them), then the clubs, international sides and
// competitions whose names contain the text, case ignored.
void searchByName(int32_t kind, std::string text);

// Empties the record's result vector and appends every player who passes
// its criteria, in table order. Nothing when the record has no vector.
void searchPlayers(CCoachSettings criteria);
