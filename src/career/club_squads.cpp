// The squads of a computer club and its two affiliate sides.

#include <algorithm>
#include <vector>

#include "career/affiliates.h"
#include "career/cricket.h"
#include "data/tables.h"
#include "people/player.h"
#include "people/selection.h"
#include "people/team.h"
#include "platform/log.h"

namespace {

struct RoleGroup {
    int32_t seniorQuota;
    int32_t youthQuota;
    bool strictUnder19; // the U19 rule of the player record; else the age rule
};

// Batsmen, wicket-keepers, batsmen and all-rounders, bowlers, the rest.
constexpr RoleGroup kGroups[5] = {{6, 6, true}, {1, 2, false}, {2, 2, false}, {2, 2, false}, {5, 5, false}};

int groupOfRole(int32_t code)
{
    switch (code) {
    case 1:
    case 10: return 0;
    case 2: return 1;
    case 14:
    case 15: return 2;
    case 21: return 3;
    default: return 4;
    }
}

bool passesAgeRule(const CPlayer& p)
{
    const int32_t age = p.getAge();
    if (age != 19)
        return age < 19;
    const int32_t m = p.mi_birthMonth;
    const bool octoberToMarch = m <= 3 || m >= 10;
    return currentGameDate().mi_season % 2 == 0 ? octoberToMarch : !octoberToMarch;
}

bool hasRoom(const CTeam& side)
{
    for (int32_t slot : side.mi_squad)
        if (slot == -1)
            return true;
    return false;
}

} // namespace

void rebalanceClubSquads(int32_t clubId)
{
    if (!teamExists(clubId))
        return;
    const size_t clubIndex = static_cast<size_t>(getTeamIndex(clubId));
    if (db_teams[clubIndex].mi_class == 3 || db_teams[clubIndex].mi_class == 4)
        return;
    const int32_t aId = findAffiliateTeam(clubId, TEAM_KIND_SECOND_XI);
    const int32_t youthId = findAffiliateTeam(clubId, TEAM_KIND_U19);
    if (aId == -1 || youthId == -1 || !teamExists(aId) || !teamExists(youthId))
        return;
    CTeam& club = db_teams[clubIndex];
    CTeam& aSide = db_teams[static_cast<size_t>(getTeamIndex(aId))];
    CTeam& youth = db_teams[static_cast<size_t>(getTeamIndex(youthId))];

    std::vector<int32_t> groups[5];
    for (int slot = 0; slot < kSquadSlots; ++slot) {
        for (const CTeam* side : {&club, &aSide, &youth}) {
            const int32_t player = side->mi_squad[slot];
            if (player == -1)
                continue;
            if (!isValidPlayer(player)) {
                logMessage("rebalanceClubSquads: club %d holds no player %d", side->mi_id, player);
                continue;
            }
            groups[groupOfRole(db_players[player].getRoleCode())].push_back(player);
        }
    }
    for (auto& group : groups)
        std::stable_sort(group.begin(), group.end(), comparePlayersByRating1);

    club.clearSquad();
    aSide.clearSquad();
    youth.clearSquad();
    for (int g = 0; g < 5; ++g) {
        int32_t senior = kGroups[g].seniorQuota;
        int32_t young = kGroups[g].youthQuota;
        for (int32_t player : groups[g]) {
            const CPlayer& p = db_players[player];
            CTeam* target;
            if (senior > 0) {
                --senior;
                target = &club;
            } else if (young > 0 && (kGroups[g].strictUnder19 ? p.isUnder19Eligible() : passesAgeRule(p))) {
                --young;
                target = &youth;
            } else {
                target = &aSide;
            }
            // A full squad passes the player on to one with room: every
            // pooled player stays in one of the three.
            if (!hasRoom(*target)) {
                for (CTeam* other : {&aSide, &youth, &club}) {
                    if (hasRoom(*other)) {
                        target = other;
                        break;
                    }
                }
            }
            target->addToSquad(player);
        }
    }
}
