/*
 * Looks up club links in db_teams: kind -1 goes from a side to its parent senior club, and the 2nd
 * XI and U19 kinds go from a club to its first matching child side.
 */
#include "people/affiliates.h"

#include "data/tables.h"

int32_t findAffiliateTeam(int32_t clubId, int32_t kind)
{
    if (kind == -1) {
        for (const CTeam& team : db_teams) {
            if (team.mi_id == clubId)
                return team.mi_kind == TEAM_KIND_SENIOR ? -1 : team.mi_parent;
        }
        return -1;
    }
    if (kind != TEAM_KIND_SECOND_XI && kind != TEAM_KIND_U19)
        return -1;
    for (const CTeam& team : db_teams) {
        if (team.mi_parent == clubId && team.mi_kind == kind)
            return team.mi_id;
    }
    return -1;
}
