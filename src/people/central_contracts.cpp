/*
 * Keeps each side's central-contract list and the player flags that follow from it.
 * offerCentralContract and cancelCentralContract edit the list one player at a time, and
 * confirmCentralContracts then marks every listed player and tells his clubs.
 * awardCentralContracts instead undoes the old list and rebuilds it by role (a keeper, openers,
 * batters, then bowlers), marks the new players and runs reviewCentralContracts. The two rest
 * reviews recompute mb_restedByCountry from form, fitness, the side's current eleven and the half
 * of the season, and they log and skip ids that are not valid players.
 */
#include "people/central_contracts.h"

#include <algorithm>
#include <vector>

#include "world/cricket.h"
#include "world/news.h"
#include "data/tables.h"
#include "people/national_squads.h"
#include "people/selection.h"
#include "platform/log.h"

namespace {

constexpr int32_t kStatusFreeAgent = 0;
constexpr int32_t kStatusHomeQualified = 1;
// releaseFromClub in club_management leaves this status in place when it clears a home contract.
constexpr int32_t kStatusCentralContract = 5;

// A first-class position above this one is a bowler's for the rest rules.
constexpr int32_t kLastBattingPosition = 6;
// A contracted bowler in poor form still rests below this fitness.
constexpr float kRestFitness = 65.0f;

// The contract that carries the central-contract status for the side.
CPlayerContract& homeContract(CPlayer& p, int32_t countryId)
{
    // Side 2 gets the northern-season contract, and any other id, including an unknown one, gets
    // the southern-season contract.
    return countryId == kNorthernContractCountry ? p.mc_nhContract : p.mc_shContract;
}

// The home contract after a central contract ends: home qualified when he has
// a club of that season, else a free agent.
void resetHomeContract(CPlayer& p, int32_t countryId)
{
    // Only a club id above 0 counts as a club. For example, side 2 with mi_nhTeam 0 sets the
    // status to 0, a free agent.
    const int32_t club = countryId == kNorthernContractCountry ? p.mi_nhTeam : p.mi_shTeam;
    homeContract(p, countryId).mi_status = club > 0 ? kStatusHomeQualified : kStatusFreeAgent;
}

// Only the first nationality counts, and a player qualified at home abroad
// is out.
bool isEligible(const CPlayer& p, const CCountry& side)
{
    // A true mb_homeQualifiedAbroad rules him out even when his first nationality matches the
    // parent country.
    return !p.mb_excluded && p.mi_nationality == side.getParentCountryId() && !p.mb_homeQualifiedAbroad;
}

// The northern-season (even ids) half for side 2, the southern one (odd ids)
// for every other side.
bool isHomeHalf(int32_t countryId)
{
    // With no running game no side is in its home half, so reviewCentralContracts clears every
    // rest flag.
    if (!g_cricket)
        return false;
    const bool even = g_cricket->mo_date.mi_season % 2 == 0;
    // Example: in season 6 (even), side 2 is in its home half and every other side is not; season
    // 7 reverses this.
    return countryId == kNorthernContractCountry ? even : !even;
}

bool isInXi(const CCountry& side, int32_t player)
{
    // If no eleven format has been chosen, nobody counts as in the eleven.
    if (side.mi_xiFormat < 0 || side.mi_xiFormat >= kFormats)
        return false;
    const int32_t* xi = side.mi_xi[side.mi_xiFormat];
    return std::find(xi, xi + kXiSlots, player) != xi + kXiSlots;
}

bool isListed(const std::vector<int32_t>& list, int32_t player)
{
    return std::find(list.begin(), list.end(), player) != list.end();
}

// Appends candidates in the order of `order`, skipping listed ones, until the
// list holds `target` players or the candidates run out.
void fillTo(std::vector<int32_t>& list, const std::vector<int32_t>& order, size_t target)
{
    // The size is checked before each append, so the list stops at exactly `target`. A list
    // already at or above target gains nobody, and a short candidate list leaves it below target.
    for (int32_t player : order) {
        if (list.size() >= target)
            return;
        if (!isListed(list, player))
            list.push_back(player);
    }
}

} // namespace

// Only appends to the list; the flags and the home-contract status are set later by
// confirmCentralContracts. A player retired from only one of Tests and one-day cricket may still
// be offered a contract.
bool CCountry::offerCentralContract(int32_t player)
{
    if (!isValidPlayer(player)) {
        logMessage("offerCentralContract: no player %d for side %d", player, mi_id);
        return false;
    }
    const CPlayer& p = db_players[static_cast<size_t>(player)];
    if (!isEligible(p, *this) || (p.mb_retiredTest && p.mb_retiredOdi))
        return false;
    // A limit of 0 or below refuses every offer. The widening to 64 bits keeps the size comparison
    // exact.
    if (static_cast<int64_t>(mi_centralContracts.size()) >= mi_contractLimit)
        return false;
    mi_centralContracts.push_back(player);
    return true;
}

// Removes only the first matching entry. The player loses both flags and his home contract falls
// back to home qualified or free agent.
bool CCountry::cancelCentralContract(int32_t player)
{
    const auto it = std::find(mi_centralContracts.begin(), mi_centralContracts.end(), player);
    if (it == mi_centralContracts.end())
        return false;
    mi_centralContracts.erase(it);
    if (isValidPlayer(player)) {
        CPlayer& p = db_players[static_cast<size_t>(player)];
        p.mb_centralContract = 0;
        p.mb_restedByCountry = 0;
        resetHomeContract(p, mi_id);
    } else {
        logMessage("cancelCentralContract: side %d listed player %d, who does not exist", mi_id, player);
    }
    return true;
}

// Sets all three marks on every listed player and sends the clubs' news for each one of them.
void CCountry::confirmCentralContracts()
{
    for (int32_t player : mi_centralContracts) {
        if (!isValidPlayer(player)) {
            logMessage("confirmCentralContracts: side %d lists player %d, who does not exist", mi_id, player);
            continue;
        }
        CPlayer& p = db_players[static_cast<size_t>(player)];
        p.mb_centralContract = 1;
        p.mb_restedByCountry = 1;
        homeContract(p, mi_id).mi_status = kStatusCentralContract;
        notifyClubsOfCentralContract(player, mi_id);
    }
}

void CCountry::awardCentralContracts()
{
    // The clubs hear of the new contracts only when the side already had a list, so a side's first
    // award sends no news.
    const bool hadList = !mi_centralContracts.empty();
    for (int32_t player : mi_centralContracts) {
        if (!isValidPlayer(player))
            continue;
        CPlayer& p = db_players[static_cast<size_t>(player)];
        p.mb_restedByCountry = 0;
        p.mb_centralContract = 0;
        resetHomeContract(p, mi_id);
    }
    mi_centralContracts.clear();

    std::vector<int32_t> candidates;
    // Scans the smaller of the table size and g_playerCount; a negative count scans nobody.
    const size_t bound = std::min(db_players.size(), static_cast<size_t>(std::max(g_playerCount, 0)));
    for (size_t i = 0; i < bound; ++i) {
        const CPlayer& p = db_players[i];
        // Unlike an offer, retiring from Tests alone rules a player out here.
        if (isEligible(p, *this) && !p.mb_retiredTest && !p.isInactive())
            candidates.push_back(static_cast<int32_t>(i));
    }

    // Too few candidates leave the list empty. The list never grows past the
    // limit, and each step stops when the candidates run out.
    const size_t limit = mi_contractLimit > 0 ? static_cast<size_t>(mi_contractLimit) : 0;
    // Example: with limit 10 and only 8 candidates, the list stays empty.
    if (!candidates.empty() && candidates.size() >= limit && limit > 0) {
        // The keeper is the front entry after the keeper ordering.
        std::sort(candidates.begin(), candidates.end(), comparePlayersAsKeeper);
        mi_centralContracts.push_back(candidates.front());

        // The opener ordering is taken with this global at 0, and the global is left at 0
        // afterwards.
        g_battingAggressionWeight = 0.0f;
        std::sort(candidates.begin(), candidates.end(), comparePlayersAsOpener);
        // Adds up to two openers after the keeper, never repeating him. With limit 2 the list ends
        // as the keeper and one opener.
        fillTo(mi_centralContracts, candidates, std::min<size_t>(3, limit));

        // This runs only when the limit is above 5, so a limit of 4 or 5 still stops at 3 players.
        // Example: limit 12 gives t = 9/2 + 3 = 7, so batters fill the list to 7 and bowlers fill
        // it to 12.
        if (mi_contractLimit - 3 > 2) {
            const size_t t = static_cast<size_t>((mi_contractLimit - 3) / 2 + 3);
            std::sort(candidates.begin(), candidates.end(), comparePlayersByBattingRating);
            fillTo(mi_centralContracts, candidates, t);
            std::sort(candidates.begin(), candidates.end(), comparePlayersByBowlingRating);
            fillTo(mi_centralContracts, candidates, limit);
        }

        // Every entry here comes from the candidates, which are below the scan bound. The rest
        // flag is left to reviewCentralContracts.
        for (int32_t player : mi_centralContracts) {
            CPlayer& p = db_players[static_cast<size_t>(player)];
            p.mb_centralContract = 1;
            homeContract(p, mi_id).mi_status = kStatusCentralContract;
            if (hadList)
                notifyClubsOfCentralContract(player, mi_id);
        }
    }
    reviewCentralContracts();
}

// Each player starts rested, and the later checks overwrite the earlier ones. Being outside the
// eleven or outside the home half always ends with him not rested.
void CCountry::reviewCentralContracts()
{
    const bool homeHalf = isHomeHalf(mi_id);
    for (int32_t player : mi_centralContracts) {
        if (!isValidPlayer(player)) {
            logMessage("reviewCentralContracts: side %d lists player %d, who does not exist", mi_id, player);
            continue;
        }
        CPlayer& p = db_players[static_cast<size_t>(player)];
        p.mb_restedByCountry = 1;
        // Positions up to 6 are judged on batting form; a higher position counts as a bowler.
        if (p.mi_fcPosition <= kLastBattingPosition) {
            if (p.mf_battingForm < 0.0f)
                p.mb_restedByCountry = 0;
        } else {
            if (p.mf_bowlingForm < 0.0f)
                p.mb_restedByCountry = 0;
            // For a bowler, low fitness overrides poor form. Example: bowling form -0.5 clears the
            // flag, and fitness 60 then sets it again.
            if (p.mf_fitness < kRestFitness)
                p.mb_restedByCountry = 1;
        }
        if (!isInXi(*this, player))
            p.mb_restedByCountry = 0;
        if (!homeHalf)
            p.mb_restedByCountry = 0;
    }
}

// In season phase 0 or 1 every listed player is cleared. At any other time, non-negative form
// means rested, the reverse of reviewCentralContracts.
void CCountry::updateContractPlayerFlags()
{
    const bool franchiseWindow = isSeasonPhase(0) || isSeasonPhase(1);
    for (int32_t player : mi_centralContracts) {
        if (!isValidPlayer(player)) {
            logMessage("updateContractPlayerFlags: side %d lists player %d, who does not exist", mi_id, player);
            continue;
        }
        CPlayer& p = db_players[static_cast<size_t>(player)];
        if (franchiseWindow) {
            p.mb_restedByCountry = 0;
            continue;
        }
        bool rest = false;
        switch (p.getRoleClass()) {
        case 1: rest = p.mf_battingForm >= 0.0f; break;
        case 4: rest = p.mf_bowlingForm >= 0.0f; break;
        // Any other role class uses the mean of both forms. Example: batting 0.4 and bowling -0.6
        // give -0.1, so he is not rested.
        default: rest = (p.mf_battingForm + p.mf_bowlingForm) * 0.5f >= 0.0f; break;
        }
        p.mb_restedByCountry = rest ? 1 : 0;
    }
}

void awardAllCentralContracts()
{
    for (CCountry& side : db_countries) {
        if (side.mb_usesCentralContracts)
            side.awardCentralContracts();
    }
    // The locking pass runs only after every award, and it locks sides that do not use central
    // contracts too.
    for (CCountry& side : db_countries)
        side.mb_contractsLocked = 1;
}

void notifyClubsOfCentralContract(int32_t player, int32_t countryId)
{
    if (!isValidPlayer(player)) {
        logMessage("notifyClubsOfCentralContract: no player %d", player);
        return;
    }
    const CPlayer& p = db_players[static_cast<size_t>(player)];
    const std::vector<int32_t> coaches = coachesOfClubs({p.mi_nhTeam, p.mi_shTeam});
    // When neither club has a coach, no news item is made at all.
    if (coaches.empty())
        return;

    CNewsItem item;
    item.setKindDatedTomorrow(NEWS_CENTRAL_CONTRACT);
    item.addEntry(NEWS_ENTRY_PLAYER, player);
    item.addEntry(NEWS_ENTRY_COUNTRY, countryId);
    postNewsToCoaches(item, coaches);
}
