#pragma once
// Where the other sides of a national family (senior, 'A', U19) hold a
// player: read alike by the country screen's squad menu and by its squad
// table.

#include <cstdint>

// The last squad of the family that names the player: the side index, the
// format (0 Test, 1 one-day, 2 twenty-over) and whether that squad is
// confirmed; side -1 when none does.
struct CFamilySquadRecord {
    int32_t mi_side = -1;
    int32_t mi_format = 0;
    bool mb_confirmed = false;
};

// Scans the family sides in the order given (senior, 'A', U19), skipping an
// absent side (-1 or out of the table) and the side shown, through each
// one's Test, one-day and twenty-over squads. A named place is recorded and
// the scan of that side goes on; a confirmed place is recorded and ends that
// side. Once a confirmed place is recorded, a later side whose Test squad
// does not hold the player is passed over.
CFamilySquadRecord findFamilySquadRecord(int32_t shownIndex, const int32_t family[3], int32_t player);
