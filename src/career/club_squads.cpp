// The squads of a club and its 'A' and U19 sides, moves between them, and
// whether a player is of interest to the user.
#include <algorithm>
#include <vector>

#include "people/affiliates.h"
#include "world/cricket.h"
#include "career/day_steps.h"
#include "data/tables.h"
#include "people/player.h"
#include "people/selection.h"
#include "people/staff.h"
#include "people/team.h"
#include "platform/log.h"
#include "stats/player_rankings.h"

namespace {

CTeam* findClub(int32_t id)
{
    // The index from getTeamIndex is used only when the team there has the same id; any mismatch
    // gives null.
    const int32_t i = getTeamIndex(id);
    if (i < 0 || static_cast<size_t>(i) >= db_teams.size() || db_teams[static_cast<size_t>(i)].mi_id != id)
        return nullptr;
    return &db_teams[static_cast<size_t>(i)];
}

int32_t roleGroup(int32_t role)
{
    // Role codes fall into five groups, 0 to 4, and any code not listed goes to group 4.
    if (role == 1 || role == 10)
        return 0;
    if (role == 2)
        return 1;
    if (role == 14 || role == 15)
        return 2;
    if (role == 21)
        return 3;
    return 4;
}

// The age rule of the U19 squad.
bool youngEnough(const CPlayer& p)
{
    const int32_t age = p.getAge();
    if (age < 19)
        return true;
    if (age > 19)
        return false;
    // A 19-year-old qualifies by birth month and season parity. In an even season he must be born
    // in January to March or October to December; in an odd season, in April to September. With no
    // game state the season counts as odd.
    const bool evenSeason = g_cricket && g_cricket->mo_date.mi_season % 2 == 0;
    const bool outerMonths = p.mi_birthMonth <= 3 || p.mi_birthMonth >= 10;
    return evenSeason ? outerMonths : !outerMonths;
}

int32_t* clubField(CPlayer& p, int k)
{
    // k must be 0 to 3, the four club fields in a fixed order.
    int32_t* fields[4] = {&p.mi_nhTeam, &p.mi_shTeam, &p.mi_islTeam, &p.mi_bblTeam};
    return fields[k];
}

bool hasRoom(const CTeam& side)
{
    // A slot of -1 is free.
    for (int32_t slot : side.mi_squad)
        if (slot == -1)
            return true;
    return false;
}

} // namespace

void rebalanceClubSquads(int32_t clubId)
{
    CTeam* club = findClub(clubId);
    // Clubs of class 3 or 4 are not rebalanced, and neither is any club that lacks an 'A' side or
    // a U19 side.
    if (!club || club->mi_class == 3 || club->mi_class == 4)
        return;
    CTeam* aSide = findClub(findAffiliateTeam(clubId, TEAM_KIND_SECOND_XI));
    CTeam* u19 = findClub(findAffiliateTeam(clubId, TEAM_KIND_U19));
    if (!aSide || !u19)
        return;
    std::vector<int32_t> groups[5];
    // Slots form the outer loop, so the three squads are pooled slot by slot; stable_sort then
    // keeps that order among players of equal rating.
    for (int slot = 0; slot < kSquadSlots; ++slot)
        for (CTeam* t : {club, aSide, u19}) {
            const int32_t p = t->mi_squad[slot];
            if (p == -1)
                continue;
            // An invalid id is logged and left out of the pool, so once the squads are cleared it
            // is put back in none of them.
            if (!isValidPlayer(p)) {
                logMessage("rebalanceClubSquads: club %d holds no player %d", t->mi_id, p);
                continue;
            }
            groups[roleGroup(db_players[static_cast<size_t>(p)].getRoleCode())].push_back(p);
        }
    for (std::vector<int32_t>& g : groups)
        std::stable_sort(g.begin(), g.end(), comparePlayersByRating1);
    club->clearSquad();
    aSide->clearSquad();
    u19->clearSquad();
    // Within each group, in rating order, the club takes its quota first, then the U19 side takes
    // eligible players up to its quota, and the rest go to the A side. For example, 15 players in
    // group 0 give the best 6 to the club and up to 6 eligible ones to the U19 side.
    static const int32_t seniorQuota[5] = {6, 1, 2, 2, 5};
    static const int32_t youthQuota[5] = {6, 2, 2, 2, 5};
    for (int g = 0; g < 5; ++g) {
        int32_t senior = seniorQuota[g], youth = youthQuota[g];
        for (int32_t p : groups[g]) {
            const CPlayer& player = db_players[static_cast<size_t>(p)];
            CTeam* target;
            if (senior > 0) {
                --senior;
                target = club;
            } else if (youth > 0 && (g == 0 ? player.isUnder19Eligible() : youngEnough(player))) {
                --youth;
                target = u19;
            } else {
                target = aSide;
            }
            // A full squad passes the player on to one with room: every
            // pooled player stays in one of the three.
            if (!hasRoom(*target))
                for (CTeam* other : {aSide, u19, club})
                    if (hasRoom(*other)) {
                        target = other;
                        break;
                    }
            target->addToSquad(p);
        }
    }
}

bool moveSelectedPlayerToTeam(int32_t fromSide, int32_t toSide)
{
    const int32_t p = g_selectedPlayer;
    // Acts on g_selectedPlayer; the result is true on every path, including an invalid selection.
    if (p < 0 || p >= static_cast<int32_t>(db_players.size()))
        return true;
    CPlayer& player = db_players[static_cast<size_t>(p)];
    // Only the first of the four club fields that holds fromSide is changed.
    for (int k = 0; k < 4; ++k)
        if (*clubField(player, k) == fromSide) {
            *clubField(player, k) = toSide;
            break;
        }
    if (CTeam* from = findClub(fromSide)) {
        for (int32_t& slot : from->mi_squad)
            if (slot == p)
                slot = -1;
        // Removing a captain also resets the player's batting form to zero.
        for (int32_t& captain : from->mi_captains)
            if (captain == p) {
                captain = -1;
                player.mf_battingForm = 0.0f;
            }
        for (auto& xi : from->mi_xi)
            for (int32_t& slot : xi)
                if (slot == p)
                    slot = -1;
        from->compactSquad();
    }
    if (CTeam* to = findClub(toSide)) {
        // The player goes into the first slot holding a negative value.
        for (int32_t& slot : to->mi_squad)
            if (slot < 0) {
                slot = p;
                break;
            }
        to->compactSquad();
    }
    return true;
}

bool isPlayerWithUserTeam(int32_t player)
{
    if (player < 0 || player >= static_cast<int32_t>(db_players.size()))
        return false;
    CPlayer& p = db_players[static_cast<size_t>(player)];
    for (int k = 0; k < 4; ++k) {
        const int32_t side = *clubField(p, k);
        // Side ids of 0 or below are not looked up.
        if (side > 0 && isTeamControlledByCoach(side, 0))
            return true;
    }
    // Without a side controlled by coach 0, a player still qualifies by match totals: 60 in stats
    // 3, or 160 in stats 4 or 5.
    return p.mc_stats[3].mi_matches >= 60 || p.mc_stats[4].mi_matches >= 160 || p.mc_stats[5].mi_matches >= 160;
}
