#pragma once
// The 2nd XI and U19 sides attached to a senior club.

#include <cstdint>

// Kind -1: the senior club of the club (-1 for a senior club). Kind 1 (2nd
// XI) or 2 (U19): the id of the first club of db_teams whose parent is the
// club and whose kind is the kind asked for. -1 when there is none.
int32_t findAffiliateTeam(int32_t clubId, int32_t kind);
