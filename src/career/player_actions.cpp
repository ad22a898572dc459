/*
 * Builds the menu of actions the user's coach can take on one player and carries out the chosen
 * ones. buildPlayerActions reads the coach's club and national post, the player's four club slots,
 * the squads, the captaincies and the central contracts, and gives each caption a code and a
 * disabled flag. The other public functions take those codes back: moves between a club's sides,
 * release, squad and central-contract changes, captaincies, scouting and the start of a
 * negotiation. Side ids put a country's 'A' team at its id plus 100 and its U19 side at plus 200.
 * The comparison player and the negotiation are held in globals shared with the rest of the career
 * code.
 */
#include "career/player_actions.h"

#include <algorithm>
#include <cstdio>

#include "people/affiliates.h"
#include "career/career_stamp.h"
#include "world/cricket.h"
#include "career/day_simulation.h"
#include "career/day_steps.h"
#include "world/news.h"
#include "data/tables.h"
#include "people/club_management.h"
#include "people/country.h"
#include "people/national_squads.h"
#include "people/player.h"
#include "people/staff.h"
#include "people/team.h"
#include "platform/log.h"
#include "stats/player_rankings.h"

// The player of the "Compare with" item; 0 means none, and only a positive, valid id is offered
// for comparison.
int32_t g_comparisonPlayer = 0;
// The negotiation fields are written together by storeNegotiation, which always restarts the round
// at 0.
int32_t g_negotiationClub = -1;
int32_t g_negotiationPlayer = -1;
CContractOffer g_negotiationOffer;
int32_t g_negotiationRound = 0;

namespace {

// The career of the comparison player: the stamp the game state got when
// the career was made.
CareerStamp g_comparisonCareer;


// Pointer into db_teams for the id, or nullptr for an id of 0 or below or one that teamExists
// rejects.
CTeam* clubOfId(int32_t id)
{
    if (id <= 0 || !teamExists(id))
        return nullptr;
    return &db_teams[static_cast<size_t>(getTeamIndex(id))];
}

CCountry* sideOfId(int32_t id)
{
    if (id <= 0 || !countryExists(id))
        return nullptr;
    return &db_countries[static_cast<size_t>(getCountryIndex(id))];
}

// The country a reserve side belongs to: 105 ('A' team) and 205 (U19) both give 5; any other id
// comes back unchanged.
int32_t baseSideId(int32_t id)
{
    if (id >= 100 && id <= 199)
        return id - 100;
    if (id >= 200 && id <= 299)
        return id - 200;
    return id;
}

// The squad list of the side's current type; an unlisted type reads the
// Test list.
const std::vector<int32_t>& squadOfCurrentType(const CCountry& side)
{
    // An unlisted squad type falls back to list 0, the Test list, as the comment above says.
    const SquadTypeKind kind = squadTypeKind(side.mi_squadType);
    return side.mi_squads[kind.listed() ? kind.list : 0];
}

// Whether the side's squad of its current type is confirmed; an unlisted
// type, or one of the tournament's one-day types 4 and 5, counts as open.
bool isSquadConfirmed(const CCountry& side)
{
    // Types 4 and 5 are checked first, so their flag is never read and their squads always count
    // as open.
    if (side.mi_squadType == 4 || side.mi_squadType == 5)
        return false;
    const SquadTypeKind kind = squadTypeKind(side.mi_squadType);
    return kind.listed() && side.mb_squadConfirmed[kind.flag] != 0;
}

bool isRetiredFromList(const CPlayer& p, int list)
{
    // Any list other than 0 and 1 reads the T20I retirement flag.
    switch (list) {
    case 0: return p.mb_retiredTest != 0;
    case 1: return p.mb_retiredOdi != 0;
    default: return p.mb_retiredT20i != 0;
    }
}

void add(std::vector<CPlayerAction>& items, const char* text, int32_t code, bool disabled = false)
{
    CPlayerAction item;
    item.ms_text = text;
    item.mi_code = code;
    item.mb_disabled = disabled ? 1 : 0;
    items.push_back(item);
}

// One squad's pair of items. `captionList` chooses the captions (0 test, 1
// ODI, 2 T20); `prefix` names the side ("full", "U19", "'A' team").
void addSquadPair(std::vector<CPlayerAction>& items, const CPlayer& p, int32_t player, const char* prefix,
                  int captionList, int32_t addCode, int32_t memberSide)
{
    static const char* const kFormatWords[3] = {"test", "ODI", "T20"};
    char text[96];
    // Membership is checked against memberSide, which callers derive from the player's nationality
    // and not from the coach's side.
    const bool member = isInSquadOfType(player, memberSide);
    std::snprintf(text, sizeof text, "Add to %s %s squad", prefix, kFormatWords[captionList]);
    // "Add" is disabled when the player is already in the squad or has retired from the format the
    // caption names; "Remove" at addCode + 1 is disabled when the player is not in the squad.
    add(items, text, addCode, member || isRetiredFromList(p, captionList));
    std::snprintf(text, sizeof text, "Remove from %s %s squad", prefix, kFormatWords[captionList]);
    add(items, text, addCode + 1, !member);
}

int captionListOfFullSquad(int32_t type)
{
    // Types 0 and 2 give the test caption, type 6 gives T20, and every other type gives ODI. The
    // reserve mapping below uses a different split: 1 and 3 give ODI, 6 gives T20, and the rest
    // give test.
    if (type == 0 || type == 2)
        return 0;
    if (type == 6)
        return 2;
    return 1;
}

int captionListOfReserveSquad(int32_t type)
{
    if (type == 1 || type == 3)
        return 1;
    if (type == 6)
        return 2;
    return 0;
}

bool isOfferLive(const CContractOffer& offer)
{
    // Only statuses 1 and 2 count as live. Status 6 is read separately by findSignedClub as a
    // completed signing.
    return offer.mi_offerStatus == 1 || offer.mi_offerStatus == 2;
}

void postSlotNews(int32_t kind, int32_t player, int32_t sideId, bool club)
{
    // The player and the side go both into the item's slots and into its entry list; `club` picks
    // whether the side is entered as a club or a country.
    CNewsItem item;
    item.setKindAndDate(kind);
    item.mi_player1 = player;
    item.mi_side1 = sideId;
    item.addEntry(NEWS_ENTRY_PLAYER, player);
    item.addEntry(club ? NEWS_ENTRY_CLUB : NEWS_ENTRY_COUNTRY, sideId);
    postNews(item);
}

} // namespace

void forgetComparisonOfOtherCareer()
{
    // The stamp stored last is compared with the current one, so the first call after a career
    // change clears the comparison player. An id that no longer passes isValidPlayer is cleared as
    // well. The stamp is then updated, so later calls in the same career keep the player.
    if (!(currentCareer() == g_comparisonCareer) || !isValidPlayer(g_comparisonPlayer))
        g_comparisonPlayer = 0;
    g_comparisonCareer = currentCareer();
}

int32_t userClubId()
{
    const CCoach* coach = userCoach();
    // 0 when there is no user coach or the coach has no club; callers treat 0 as "no club
    // actions".
    return coach != nullptr && coach->mi_club > 0 ? coach->mi_club : 0;
}

int32_t userCountryId()
{
    const CCoach* coach = userCoach();
    return coach != nullptr && coach->mi_countryPost > 0 ? coach->mi_countryPost : 0;
}

int32_t parentClubOf(int32_t clubId)
{
    const CTeam* club = clubOfId(clubId);
    // An id that is not a known club is returned unchanged, so comparing it with the user's club
    // id still works for a club without a parent.
    if (club == nullptr)
        return clubId;
    return club->getParentTeamId();
}

int32_t playerClubOfClass(const CPlayer& p, int32_t teamClass)
{
    // Classes 1 to 4 read the nh, sh, isl and bbl slots; any other class gives 0, which clubOfId
    // turns into nullptr.
    switch (teamClass) {
    case 1: return p.mi_nhTeam;
    case 2: return p.mi_shTeam;
    case 3: return p.mi_islTeam;
    case 4: return p.mi_bblTeam;
    default: return 0;
    }
}

int32_t findSignedClub(int32_t player)
{
    int32_t club = -1;
    // Every status-6 offer is visited, so the last one in db_contractOffers wins; the result is -1
    // when there is none.
    for (const CContractOffer& offer : db_contractOffers)
        if (offer.mi_player == player && offer.mi_offerStatus == 6)
            club = offer.mi_offerTeam;
    return club;
}

int32_t squadSideOfAction(int32_t player, int32_t code)
{
    // 0 for an invalid player; sideOfId rejects 0, so callers fail cleanly on it.
    if (!isValidPlayer(player))
        return 0;
    const int32_t nationality = db_players[static_cast<size_t>(player)].mi_nationality;
    switch (code) {
    case ACTION_ADD_TO_U19_SQUAD:
    case ACTION_DROP_FROM_U19_SQUAD: return nationality + 200;
    case ACTION_ADD_TO_A_SQUAD:
    case ACTION_DROP_FROM_A_SQUAD: return nationality + 100;
    default: return nationality;
    }
}

bool isInSquadOfType(int32_t player, int32_t sideId)
{
    const CCountry* side = sideOfId(sideId);
    if (side == nullptr)
        return false;
    const std::vector<int32_t>& list = squadOfCurrentType(*side);
    return std::find(list.begin(), list.end(), player) != list.end();
}

std::vector<CPlayerAction> buildPlayerActions(int32_t player)
{
    std::vector<CPlayerAction> items;
    if (!isValidPlayer(player))
        return items;
    const CPlayer& p = db_players[static_cast<size_t>(player)];
    const int32_t u = userClubId();
    const int32_t n = userCountryId();
    // A player with a completed signing elsewhere gets no club items at all: neither the managing
    // branch nor "Approach to sign".
    const bool signedElsewhere = findSignedClub(player) > 0;

    if (u > 0) {
        // The nh and sh sides match through their parent club, so an affiliate of the user's club
        // counts. The isl and bbl sides must equal the user's club id itself.
        const bool byHomeClub = (p.mi_nhTeam > 0 && parentClubOf(p.mi_nhTeam) == u) ||
                                (p.mi_shTeam > 0 && parentClubOf(p.mi_shTeam) == u);
        const bool byLeagueClub = (p.mi_islTeam > 0 && p.mi_islTeam == u) || (p.mi_bblTeam > 0 && p.mi_bblTeam == u);
        if (!signedElsewhere && (byHomeClub || byLeagueClub)) {
            // The side the player is managed on, in order of preference: sh when its parent is the
            // user's club, then isl, then bbl, and otherwise nh.
            int32_t home = p.mi_nhTeam;
            if (p.mi_shTeam > 0 && parentClubOf(p.mi_shTeam) == u)
                home = p.mi_shTeam;
            else if (p.mi_islTeam == u)
                home = p.mi_islTeam;
            else if (p.mi_bblTeam == u)
                home = p.mi_bblTeam;
            const CTeam* homeClub = clubOfId(home);
            // A missing club is treated as a senior side. The captions tie kind 1 to a side that
            // can demote to the U19 side and kind 2 to one that can go up to the 2nd XI.
            const int kind = homeClub != nullptr ? homeClub->mi_kind : TEAM_KIND_SENIOR;
            if (kind == 1 || kind == 2) {
                // Affiliate kind -1 looks up the senior club of the side, and kinds 1 and 2 look
                // up its other sides. The items below are offered only when the senior club and
                // the target side both exist.
                const int32_t senior = findAffiliateTeam(home, -1);
                if (senior > 0) {
                    add(items, "Promote to 1st XI", ACTION_PROMOTE_FIRST_XI);
                    if (kind == 1 && p.isUnder19Eligible() && findAffiliateTeam(senior, 2) > 0)
                        add(items, "Demote to U19 squad", ACTION_DEMOTE_U19);
                    if (kind == 2 && findAffiliateTeam(senior, 1) > 0)
                        add(items, "Promote to 2nd XI", ACTION_SECOND_XI);
                }
            } else {
                if (findAffiliateTeam(home, 1) > 0)
                    add(items, "Demote to 2nd XI", ACTION_SECOND_XI);
                if (p.isUnder19Eligible() && findAffiliateTeam(home, 2) > 0)
                    add(items, "Demote to U19 squad", ACTION_DEMOTE_U19);
            }
            add(items, "Release from contract", ACTION_RELEASE);
            // League-club players (isl, bbl) can be released but are not offered a new contract.
            if (!byLeagueClub)
                add(items, "Offer new contract", ACTION_OFFER_CONTRACT);
            if (const CTeam* club = clubOfId(u)) {
                const int32_t* c = club->mi_captains;
                // Slot -1 means vacant. "All formats" is offered only when every slot is empty,
                // while each empty slot also gets its own item; the codes follow the slot order
                // FC, one day, T20.
                if (c[0] == -1 && c[1] == -1 && c[2] == -1)
                    add(items, "Appoint as captain for all formats", ACTION_APPOINT_ALL);
                static const char* const kAppoint[3] = {"Appoint as FC captain", "Appoint as One Day captain",
                                                        "Appoint as T20 captain"};
                static const char* const kSack[3] = {"Sack as FC captain", "Sack as OD captain",
                                                     "Sack as T20 captain"};
                for (int f = 0; f < 3; ++f)
                    if (c[f] == -1)
                        add(items, kAppoint[f], ACTION_APPOINT_ALL + 1 + f);
                // "Sack all" needs the player in all three slots; each slot the player holds also
                // gets its own sack item.
                if (c[0] == player && c[1] == player && c[2] == player)
                    add(items, "Sack as captain of all formats", ACTION_SACK_ALL);
                for (int f = 0; f < 3; ++f)
                    if (c[f] == player)
                        add(items, kSack[f], ACTION_SACK_ALL + 1 + f);
            }
        } else {
            const CTeam* club = clubOfId(u);
            // Only clubs of class 1 or 2 can approach a player, and only one not already on their
            // nh or sh side.
            const bool homeClass = club != nullptr && (club->mi_class == 1 || club->mi_class == 2);
            if (p.mi_nhTeam != u && p.mi_shTeam != u && !signedElsewhere && homeClass)
                add(items, "Approach to sign", ACTION_APPROACH);
        }
    }

    if (n > 0) {
        const CCountry* side = sideOfId(n);
        // The full-squad pair needs an open squad on the coach's side. The caption follows that
        // side's squad type, while membership is read from the player's nationality side.
        if (side != nullptr && !isSquadConfirmed(*side))
            addSquadPair(items, p, player, "full", captionListOfFullSquad(side->mi_squadType), ACTION_ADD_TO_SQUAD,
                         p.mi_nationality);
        // baseSideId lets a coach of a reserve side (for example 205) act on players whose
        // nationality is the base side 5. Excluded players and players with mb_homeQualifiedAbroad
        // set get none of the items below.
        if (side != nullptr && p.mb_excluded != 1 && p.mi_nationality == baseSideId(n) && p.mb_homeQualifiedAbroad == 0) {
            if (const CCountry* u19 = sideOfId(n + 200); u19 != nullptr && p.isUnder19Eligible() &&
                                                         !isSquadConfirmed(*u19))
                addSquadPair(items, p, player, "U19", captionListOfReserveSquad(u19->mi_squadType),
                             ACTION_ADD_TO_U19_SQUAD, p.mi_nationality + 200);
            if (const CCountry* a = sideOfId(n + 100); a != nullptr && !isSquadConfirmed(*a))
                addSquadPair(items, p, player, "'A' team", captionListOfReserveSquad(a->mi_squadType),
                             ACTION_ADD_TO_A_SQUAD, p.mi_nationality + 100);
            const int32_t* c = side->mi_captains;
            const bool retired[3] = {p.mb_retiredTest != 0, p.mb_retiredOdi != 0, p.mb_retiredT20i != 0};
            // "Appoint for all formats" also requires that the player has not retired from any
            // format. Each single-format appointment is skipped when the player has retired from
            // that format.
            if (c[0] == -1 && c[1] == -1 && c[2] == -1 && !retired[0] && !retired[1] && !retired[2])
                add(items, "Appoint as captain for all formats", ACTION_SIDE_APPOINT_ALL);
            static const char* const kAppoint[3] = {"Appoint as Test captain", "Appoint as One Day captain",
                                                    "Appoint as T20 captain"};
            static const char* const kSack[3] = {"Sack as Test captain", "Sack as One Day captain",
                                                 "Sack as T20 captain"};
            for (int f = 0; f < 3; ++f)
                if (c[f] == -1 && !retired[f])
                    add(items, kAppoint[f], ACTION_SIDE_APPOINT_ALL + 1 + f);
            if (c[0] == player && c[1] == player && c[2] == player)
                add(items, "Sack as captain for all formats", ACTION_SIDE_SACK_ALL);
            for (int f = 0; f < 3; ++f)
                if (c[f] == player)
                    add(items, kSack[f], ACTION_SIDE_SACK_ALL + 1 + f);
            // Central contracts belong to the player's own nationality side, not the coach's side.
            // The pair appears only while that side uses central contracts and its contracts are
            // not locked.
            if (const CCountry* own = sideOfId(p.mi_nationality);
                own != nullptr && own->mb_contractsLocked == 0 && own->mb_usesCentralContracts == 1) {
                const bool contracted = std::find(own->mi_centralContracts.begin(), own->mi_centralContracts.end(),
                                                  player) != own->mi_centralContracts.end();
                // Exactly one of the pair is enabled: "Add" is disabled when the player already
                // holds a contract, and "Remove" when the player does not.
                add(items, "Add to central contracts", ACTION_ADD_CENTRAL_CONTRACT, contracted);
                add(items, "Remove from central contracts", ACTION_REMOVE_CENTRAL_CONTRACT, !contracted);
            }
        }
    }

    // No comparison items are offered for the comparison player itself. "Compare with" also needs
    // a valid stored player; a long surname is cut to fit the 64-byte caption.
    if (player != g_comparisonPlayer) {
        add(items, "Set as comparison player", ACTION_SET_COMPARISON);
        if (g_comparisonPlayer > 0 && isValidPlayer(g_comparisonPlayer)) {
            char text[64];
            std::snprintf(text, sizeof text, "Compare with %s",
                          db_players[static_cast<size_t>(g_comparisonPlayer)].ms_surname);
            add(items, text, ACTION_COMPARE);
        }
    }
    add(items, isPlayerWatched(player) ? "Stop Scouting" : "Begin Scouting", ACTION_SCOUTING);
    return items;
}

bool moveBetweenClubSides(int32_t player, int32_t code)
{
    if (!isValidPlayer(player))
        return false;
    const CTeam* club = clubOfId(userClubId());
    // With no user club the class is 0, so `from` is 0 and the move is logged and refused.
    const int32_t teamClass = club != nullptr ? club->mi_class : 0;
    const int32_t from = playerClubOfClass(db_players[static_cast<size_t>(player)], teamClass);
    const CTeam* source = clubOfId(from);
    if (source == nullptr) {
        logMessage("moveBetweenClubSides: player %d has no club of class %d", player, teamClass);
        return false;
    }
    // The senior club is the source itself when the source is senior, and otherwise the source's
    // affiliate parent. For example, a U19 player moved with ACTION_SECOND_XI goes to the 2nd XI
    // of that senior club.
    const int32_t senior = source->mi_kind == TEAM_KIND_SENIOR ? from : findAffiliateTeam(from, -1);
    int32_t to = -1;
    switch (code) {
    // Promoting a player who is already on a senior side yields -1, and the move is then rejected
    // below.
    case ACTION_PROMOTE_FIRST_XI: to = source->mi_kind == TEAM_KIND_SENIOR ? -1 : senior; break;
    case ACTION_SECOND_XI: to = senior > 0 ? findAffiliateTeam(senior, 1) : -1; break;
    case ACTION_DEMOTE_U19: to = senior > 0 ? findAffiliateTeam(senior, 2) : -1; break;
    default: break;
    }
    if (to <= 0 || to == from)
        return false;
    // moveSelectedPlayerToTeam acts on g_selectedPlayer, so the player is placed there for the
    // call. The previous selection is restored afterwards.
    const int32_t saved = g_selectedPlayer;
    g_selectedPlayer = player;
    moveSelectedPlayerToTeam(from, to);
    g_selectedPlayer = saved;
    return true;
}

int32_t releaseFromUserClub(int32_t player)
{
    if (!isValidPlayer(player))
        return 0;
    const CPlayer& p = db_players[static_cast<size_t>(player)];
    const int32_t u = userClubId();
    // Classes are tried in order 1 to 4, and only the first club whose parent is the user's club
    // is released. The result is 0 when no slot matches or there is no user club.
    for (int32_t which = 1; which <= 4; ++which) {
        const int32_t club = playerClubOfClass(p, which);
        if (club > 0 && u > 0 && parentClubOf(club) == u)
            return releaseFromClub(player, which, 0);
    }
    return 0;
}

bool changeNationalSquad(int32_t player, int32_t code)
{
    const int32_t sideId = squadSideOfAction(player, code);
    // An invalid player gives side id 0, which sideOfId rejects, so the call is logged and returns
    // false.
    CCountry* side = sideOfId(sideId);
    if (side == nullptr) {
        logMessage("changeNationalSquad: no side %d", sideId);
        return false;
    }
    const bool adding = code == ACTION_ADD_TO_SQUAD || code == ACTION_ADD_TO_U19_SQUAD || code == ACTION_ADD_TO_A_SQUAD;
    if (adding)
        side->addToSquad(player);
    else
        side->dropFromSquad(player);
    // Returns membership after the change, not success. A completed add gives true and a completed
    // drop gives false, so a caller must read the result against `adding`.
    return isInSquadOfType(player, sideId);
}

bool changeCentralContract(int32_t player, int32_t code)
{
    if (!isValidPlayer(player))
        return false;
    CCountry* side = sideOfId(db_players[static_cast<size_t>(player)].mi_nationality);
    if (side == nullptr)
        return false;
    // Any code other than the two contract codes returns false without touching the side.
    if (code == ACTION_ADD_CENTRAL_CONTRACT)
        return side->offerCentralContract(player);
    if (code == ACTION_REMOVE_CENTRAL_CONTRACT)
        return side->cancelCentralContract(player);
    return false;
}

bool isCaptaincyAction(int32_t code)
{
    // Covers the four appointment codes and the four sacking codes of both the club and the
    // national side.
    return (code >= ACTION_APPOINT_ALL && code <= ACTION_SACK_ALL + 3) ||
           (code >= ACTION_SIDE_APPOINT_ALL && code <= ACTION_SIDE_SACK_ALL + 3);
}

namespace {

// True when the player holds the captaincy that a sacking of `format`
// (0 all formats, else the slot format - 1) names: every slot for all
// formats, else that slot.
bool holdsCaptaincy(const int32_t* captains, int32_t player, int32_t format)
{
    // Format 0 means all formats and needs all three slots. Any other format names slot format -
    // 1, so ACTION_SACK_ALL + 2 checks slot 1, the one-day captaincy.
    if (format == 0)
        return captains[0] == player && captains[1] == player && captains[2] == player;
    return captains[format - 1] == player;
}

void applyClubCaptaincy(CTeam& club, int32_t player, int32_t code)
{
    const bool valid = isValidPlayer(player);
    // Only sackings are checked against the current holder; appointments go ahead without it.
    if (code >= ACTION_SACK_ALL && !holdsCaptaincy(club.mi_captains, player, code - ACTION_SACK_ALL)) {
        logMessage("Captaincy: player %d does not hold the captaincy %d of club %d", player, code, club.mi_id);
        return;
    }
    switch (code) {
    case 10:
    case 11:
    // Cases 10 to 12 pass slot code - 10 to appointCaptain. Case 13 writes the T20 slot directly
    // and posts its own news.
    case 12: club.appointCaptain(player, code - 10); break;
    case 13:
        if (valid) {
            club.mi_captains[2] = player;
            postSlotNews(NEWS_T20_CAPTAIN_APPOINTED, player, club.mi_id, true);
        }
        break;
    case 14:
    case 15: club.removeCaptain(player, code - 14, 1); break;
    case 16:
    case 17:
        if (valid) {
            // Case 16 clears slot 1 and case 17 clears slot 2. Either one posts its sacking news
            // and drops the player's morale to 0.
            club.mi_captains[code - 15] = -1;
            postSlotNews(code == 16 ? NEWS_ONE_DAY_CAPTAIN_SACKED : NEWS_T20_CAPTAIN_SACKED, player, club.mi_id, true);
            db_players[static_cast<size_t>(player)].mf_morale = 0.0f;
        }
        break;
    default: break;
    }
}

void applySideCaptaincy(CCountry& side, int32_t player, int32_t code)
{
    const bool valid = isValidPlayer(player);
    if (code >= ACTION_SIDE_SACK_ALL &&
        !holdsCaptaincy(side.mi_captains, player, code - ACTION_SIDE_SACK_ALL)) {
        logMessage("Captaincy: player %d does not hold the captaincy %d of side %d", player, code, side.mi_id);
        return;
    }
    // Shifting the code by the distance between the two ranges lets the side's codes reuse the
    // club's case numbers.
    switch (code - (ACTION_SIDE_APPOINT_ALL - ACTION_APPOINT_ALL)) {
    case 10:
    case 11:
    case 12: side.appointCaptain(player, code - ACTION_SIDE_APPOINT_ALL); break;
    case 13:
        if (valid) {
            side.mi_captains[2] = player;
            postSlotNews(NEWS_T20_CAPTAIN_APPOINTED, player, side.mi_id, false);
        }
        break;
    case 14:
    case 15:
    case 16: side.removeCaptain(1, code - ACTION_SIDE_SACK_ALL, player); break;
    case 17:
        if (valid) {
            // The holder of the T20 slot is recorded with addPlayerExtra before the slot is
            // cleared. Morale then drops by 25 within 0 to 99.9: for example, 60 becomes 35 and 20
            // becomes 0.
            addPlayerExtra(side.mi_captains[2], side.mi_id, 2);
            side.mi_captains[2] = -1;
            postSlotNews(NEWS_T20_CAPTAIN_SACKED, player, side.mi_id, false);
            CPlayer& p = db_players[static_cast<size_t>(player)];
            p.mf_morale = std::clamp(p.mf_morale - 25.0f, 0.0f, 99.9f);
        }
        break;
    default: break;
    }
}

} // namespace

void applyCaptaincyAction(int32_t player, int32_t code)
{
    // Club codes need a user club and national codes need a user national side; a missing one is
    // logged and nothing changes.
    if (code >= ACTION_APPOINT_ALL && code <= ACTION_SACK_ALL + 3) {
        if (CTeam* club = clubOfId(userClubId()))
            applyClubCaptaincy(*club, player, code);
        else
            logMessage("Captaincy: the user's coach has no club");
    } else if (code >= ACTION_SIDE_APPOINT_ALL && code <= ACTION_SIDE_SACK_ALL + 3) {
        if (CCountry* side = sideOfId(userCountryId()))
            applySideCaptaincy(*side, player, code);
        else
            logMessage("Captaincy: the user's coach has no national side");
    }
}

bool isPlayerWatched(int32_t player)
{
    // Only entries of kind 1 count as scouting; other kinds in db_watchedPlayers are ignored here
    // and left alone by toggleScouting.
    for (const CWatchedPlayer& entry : db_watchedPlayers)
        if (entry.mi_kind == 1 && entry.mi_player == player)
            return true;
    return false;
}

void toggleScouting(int32_t player)
{
    if (isPlayerWatched(player)) {
        // Removes every kind-1 entry for the player, duplicates included, so the player is no
        // longer watched after one toggle.
        db_watchedPlayers.erase(std::remove_if(db_watchedPlayers.begin(), db_watchedPlayers.end(),
                                               [player](const CWatchedPlayer& e) {
                                                   return e.mi_kind == 1 && e.mi_player == player;
                                               }),
                                db_watchedPlayers.end());
        return;
    }
    CWatchedPlayer entry;
    entry.mi_kind = 1;
    entry.mi_player = player;
    db_watchedPlayers.push_back(entry);
}

CContractOffer findNegotiationOffer(int32_t player, int32_t code, int32_t& club)
{
    const int32_t u = userClubId();
    CContractOffer offer;
    // A new contract offer matches a live offer from any club whose parent is the user's club,
    // such as an affiliate. The negotiating club is that offer's team when the copied offer names
    // one, and otherwise the user's club.
    if (code == ACTION_OFFER_CONTRACT) {
        offer.mb_offerKind = 1;
        offer.mi_player = player;
        for (const CContractOffer& o : db_contractOffers)
            if (o.mi_player == player && parentClubOf(o.mi_offerTeam) == u && isOfferLive(o)) {
                offer = o;
                break;
            }
        club = offer.mi_offerTeam != -1 ? offer.mi_offerTeam : u;
        return offer;
    }
    // Other codes need a live offer from the user's club itself. When there is none, the default
    // offer comes back, and the club is always the user's club.
    for (const CContractOffer& o : db_contractOffers)
        if (o.mi_player == player && o.mi_offerTeam == u && isOfferLive(o)) {
            offer = o;
            break;
        }
    club = u;
    return offer;
}

void storeNegotiation(int32_t club, int32_t player, CContractOffer offer)
{
    g_negotiationClub = club;
    g_negotiationPlayer = player;
    g_negotiationOffer = offer;
    g_negotiationRound = 0;
    // Only the stored copy is changed: the round restarts at 0, flag B is cleared and value A is
    // set to -1.
    g_negotiationOffer.mb_offerFlagB = 0;
    g_negotiationOffer.mi_offerValueA = -1;
}
