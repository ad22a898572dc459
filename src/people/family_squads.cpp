/*
 * Implements the family scan with CCountry::getSquadStatusOfPlayer, reading status 0 as not in
 * that squad and 2 as confirmed.
 */
#include "people/family_squads.h"

#include "data/tables.h"
#include "people/country.h"

CFamilySquadRecord findFamilySquadRecord(int32_t shownIndex, const int32_t family[3], int32_t player)
{
    CFamilySquadRecord record;
    bool anyConfirmed = false;
    for (int k = 0; k < 3; ++k) {
        const int32_t index = family[k];
        if (index < 0 || index == shownIndex || static_cast<size_t>(index) >= db_countries.size())
            continue;
        // After a confirmation, a later side is scanned only when its Test squad holds the player.
        if (anyConfirmed && CCountry::getSquadStatusOfPlayer(0, index, player) == 0)
            continue;
        for (int32_t format = 0; format < kFormats; ++format) {
            const int32_t status = CCountry::getSquadStatusOfPlayer(format, index, player);
            if (status == 0)
                continue;
            // Each place found overwrites the record, so the last one found wins.
            record = {index, format, status == 2};
            if (status == 2) {
                anyConfirmed = true;
                break;
            }
        }
    }
    return record;
}
