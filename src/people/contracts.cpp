/*
 * Ends a player's club contract, refreshes a franchise club's auction entries from its squad, and
 * builds the contract offers of computer-run clubs. makeAiContractOffers passes each club of
 * db_teams to makeContractOffers. That function lets a club act only in its own round and lowers
 * the role thresholds of offerThreshold by a keenness taken from the squad average. It then
 * appends one CContractOffer per eligible player to db_contractOffers. The entry points share the
 * tables db_players, db_teams, db_auctions and db_contractOffers.
 */
#include "people/contracts.h"

#include "data/tables.h"
#include "people/staff.h"
#include "platform/log.h"

namespace {

// The offer threshold of a player's role: false when no role sets one.
bool offerThreshold(const CPlayer& p, float keenness, float& threshold)
{
    const bool batsman = p.mi_fcPosition < 6;
    const bool keeper = p.mi_keeper == 1 || p.mi_keeper == 2;
    const bool bowler = p.mi_bowlSkill > 30;
    const bool young = p.getAge() <= 24;
    // The first matching role wins: a bowling batsman who does not keep, then any keeper or
    // bowler, then a plain batsman. A batsman who keeps therefore gets the keeper figures; for
    // example, at age 30 with keenness 2.5 the threshold is 35 - 2.5 = 32.5.
    if (batsman && bowler && !keeper)
        threshold = young ? 30.0f : 40.0f;
    else if (keeper || bowler)
        threshold = young ? 25.0f : 35.0f;
    else if (batsman)
        threshold = young ? 30.0f : 40.0f;
    else
        return false;
    threshold -= keenness;
    return true;
}

} // namespace

void cancelClubContract(int32_t player, int32_t clubId)
{
    if (!isPlayerRecord(player)) {
        logMessage("cancelClubContract: no player %d", player);
        return;
    }
    CPlayer& p = db_players[static_cast<size_t>(player)];
    // Any club id other than the northern club selects the southern contract, even a club the
    // player has no tie to.
    CPlayerContract& contract = clubId == p.mi_nhTeam ? p.mc_nhContract : p.mc_shContract;
    contract.mi_salary = 0;
    contract.mi_years = 0;
    if (contract.mi_status != 5)
        contract.mi_status = 0;
}

void refreshAuctionEntries(int32_t which, int32_t clubId)
{
    if (which != 3 && which != 4)
        return;
    const size_t auction = which == 3 ? 0 : 1;
    if (auction >= db_auctions.size() || !teamExists(clubId))
        return;
    const CTeam& club = db_teams[static_cast<size_t>(getTeamIndex(clubId))];
    for (CAuctionTeam& entry : db_auctions[auction].mv_teams) {
        if (entry.mi_team != clubId)
            continue;
        entry.mv_players.clear();
        for (int32_t slot : club.mi_squad) {
            if (slot >= 0)
                entry.mv_players.push_back(slot);
        }
    }
}

void makeContractOffers(int32_t round, const CTeam& club)
{
    if (!((round == 1 && club.mi_class == TEAM_CLASS_NORTHERN) ||
          (round == 2 && club.mi_class == TEAM_CLASS_SOUTHERN)))
        return;
    if (isTeamControlledByCoach(club.mi_id, 0))
        return;

    const float average = club.getSquadAverageAbility();
    // Example: a squad average of 30 gives (35 - 30) * 0.5 = 2.5, and any average of 35 or more
    // gives 0.
    const float keenness = average < kOfferKeennessAverage ? (kOfferKeennessAverage - average) * 0.5f : 0.0f;

    for (int32_t player : club.mi_squad) {
        if (player < 0)
            continue;
        if (!isPlayerRecord(player)) {
            logMessage("Error: illegal player number %d", player);
            continue;
        }
        const CPlayer& p = db_players[static_cast<size_t>(player)];
        const CPlayerContract& contract = club.mi_class == TEAM_CLASS_SOUTHERN ? p.mc_shContract : p.mc_nhContract;
        if (contract.mi_years != 0 || p.mb_retired)
            continue;
        float threshold = 0.0f;
        // A player whose role sets no threshold is offered a contract whatever his ability.
        if (offerThreshold(p, keenness, threshold) && p.getAbility() < threshold)
            continue;

        CContractOffer offer;
        offer.mb_offerKind = 1;
        offer.mi_player = player;
        offer.mb_offerFlagA = 0;
        offer.mb_offerFlagB = 0;
        offer.mi_offerValueA = -1;
        offer.mi_offerTeam = club.mi_id;
        offer.mi_offerStatus = 1;
        offer.mf_offerAmount = 0.0f;
        for (int32_t& term : offer.mi_offerTerms)
            term = -1;
        offer.mi_offerStage = 2;
        db_contractOffers.push_back(offer);
    }
}

void makeAiContractOffers(int32_t round)
{
    for (size_t i = 0; i < db_teams.size(); ++i)
        makeContractOffers(round, db_teams[i]);
}
