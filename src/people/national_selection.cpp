/*
 * Carries out the national coach's orders on a CCountry: naming the squad of the current squad
 * type, placing players and roles on the eleven of the current format, taking the assistant's
 * eleven, and handling the central contracts list. The sheet operations index mi_xi and
 * mi_roleSlots by mi_xiFormat and refuse a format outside 0..kFormats-1. The squad type maps
 * through squadTypeKind to a list and a confirmed flag. Submitting contracts pairs the side's list
 * with the first unanswered request message in the coach's inbox, and answering that message is
 * what marks the yearly list as done.
 */
#include "people/national_selection.h"

#include "data/tables.h"
#include "people/country.h"
#include "people/national_squads.h"
#include "people/playing_xi.h"
#include "people/squad_selection.h"
#include "people/staff.h"
#include "platform/log.h"

namespace {

// Role slots of CCountry::mi_roleSlots.
constexpr int kKeeper = 0;
constexpr int kCaptain = 1;
constexpr int kBowler1 = 2;
constexpr int kBowler2 = 3;

// Writes the side's format into format even when it is out of range; only the return value says
// whether it may be used as an index.
bool currentFormat(const CCountry& side, int32_t& format)
{
    format = side.mi_xiFormat;
    return format >= 0 && format < kFormats;
}

bool isSlot(int32_t slot)
{
    return slot >= 0 && slot < kXiSlots;
}

} // namespace

int32_t squadListOfType(int32_t squadType)
{
    const SquadTypeKind kind = squadTypeKind(squadType);
    // An unlisted type falls back to list 1, the one-day list, so the caller still gets an index
    // it can use.
    return kind.listed() ? kind.list : 1;
}

int32_t squadFlagOfType(int32_t squadType)
{
    const SquadTypeKind kind = squadTypeKind(squadType);
    // In the same way, an unlisted type yields flag 2, the one-day confirmed byte.
    return kind.listed() ? kind.flag : 2;
}

bool isCurrentSquadConfirmed(const CCountry& side)
{
    return side.mb_squadConfirmed[squadFlagOfType(side.mi_squadType)] != 0;
}

bool autoSelectSquad(CCountry& side)
{
    // A confirmed squad is never replaced: the caller gets false and the side is untouched.
    if (isCurrentSquadConfirmed(side))
        return false;
    const int32_t flag = squadFlagOfType(side.mi_squadType);
    // Types 0, 2 and 6 have their own pickers; every other type, unlisted ones included, gets the
    // one-day picker.
    switch (side.mi_squadType) {
    case 0: pickHomeTestSquad(side, true); break;
    case 2: pickTourTestSquad(side, true); break;
    case 6: pickT20Squad(side, true); break;
    default: pickOdiSquad(side, true); break;
    }
    // A picked squad stays open to the coach's changes.
    side.mb_squadConfirmed[flag] = 0;
    // The old eleven may name players the new squad lacks, so it is emptied.
    side.clearXi();
    return true;
}

bool dropPlayerOnSheet(CCountry& side, int32_t player, int32_t slot)
{
    int32_t format = 0;
    if (!currentFormat(side, format))
        return false;
    // The swap rules and the hand-over of roles are done by placeOnTeamSheet; this only supplies
    // the format's eleven and its role slots.
    return placeOnTeamSheet(side.mi_xi[format], side.mi_roleSlots[format], player, slot);
}

bool assignSheetRole(CCountry& side, int32_t slot, int32_t item)
{
    int32_t format = 0;
    if (!currentFormat(side, format) || !isSlot(slot))
        return false;
    const int32_t p = side.mi_xi[format][slot];
    if (p < 0)
        return false;
    int32_t* roles = side.mi_roleSlots[format];
    switch (item) {
    // Captain and keeper are set with no check against the other roles, so one player may hold
    // both.
    case SHEET_ROLE_CAPTAIN: roles[kCaptain] = p; return true;
    case SHEET_ROLE_KEEPER: roles[kKeeper] = p; return true;
    // Example: the openers are 7 and 9, and slot player 9 is chosen as first opener. Bowler1
    // becomes 9, and because bowler2 was 9, bowler2 takes the old 7, so the pair is exchanged
    // instead of naming 9 twice.
    case SHEET_ROLE_BOWLER1: {
        const int32_t old = roles[kBowler1];
        roles[kBowler1] = p;
        if (roles[kBowler2] == p)
            roles[kBowler2] = old;
        return true;
    }
    case SHEET_ROLE_BOWLER2: {
        const int32_t old = roles[kBowler2];
        roles[kBowler2] = p;
        if (roles[kBowler1] == p)
            roles[kBowler1] = old;
        return true;
    }
    default: return false;
    }
}

bool isSheetRoleGreyed(const CCountry& side, int32_t slot, int32_t item)
{
    int32_t format = 0;
    if (!currentFormat(side, format) || !isSlot(slot))
        return false;
    const int32_t p = side.mi_xi[format][slot];
    if (p < 0)
        return false;
    const int32_t* roles = side.mi_roleSlots[format];
    // Keeping wicket and opening the bowling exclude each other; the captain item is never greyed.
    if (item == SHEET_ROLE_KEEPER)
        return roles[kBowler1] == p || roles[kBowler2] == p;
    if (item == SHEET_ROLE_BOWLER1 || item == SHEET_ROLE_BOWLER2)
        return roles[kKeeper] == p;
    return false;
}

void applyAssistantXi(CCountry& side, int32_t groundId)
{
    int32_t format = 0;
    if (!currentFormat(side, format))
        return;
    int32_t result[15];
    // Fills 15 entries: the eleven in 0..10 and the role positions in 11..14.
    selectPlayingXi(result, side.mi_id, format, groundId, -1);
    // The advice is also the selector's choice for the coming match.
    for (int k = 0; k < kXiSlots; ++k)
        side.mi_xi[format][k] = side.mi_matchXi[format][k] = result[k];
    // Result entries 11..14 are positions in the eleven of the captain, the
    // keeper and the two opening bowlers.
    const int roleOfEntry[4] = {kCaptain, kKeeper, kBowler1, kBowler2};
    for (int e = 0; e < 4; ++e) {
        const int32_t position = result[11 + e];
        // Example: result[12] = 3 makes the keeper the player at result[3]; a position of -1 or 11
        // leaves the keeper slot at -1.
        side.mi_roleSlots[format][roleOfEntry[e]] = isSlot(position) ? result[position] : -1;
    }
}

bool applyContractOrder(CCountry& side, int32_t player, int32_t order)
{
    bool listed = false;
    // The whole list is scanned, so a player listed twice still counts as listed.
    for (int32_t p : side.mi_centralContracts)
        if (p == player)
            listed = true;
    if (!listed)
        return false;
    // CONTRACT_ORDER_DONE and any unknown order fall to default and change nothing.
    switch (order) {
    case CONTRACT_ORDER_REST:
    case CONTRACT_ORDER_PLAY:
        if (!isValidPlayer(player)) {
            logMessage("Contract order: side %d lists player %d, who does not exist", side.mi_id, player);
            return false;
        }
        // A rest order sets mb_restedByCountry to 1; a play order clears it.
        db_players[static_cast<size_t>(player)].mb_restedByCountry = order == CONTRACT_ORDER_REST ? 1 : 0;
        return true;
    // Removal is handed to the side, and its result is what the caller gets.
    case CONTRACT_ORDER_REMOVE: return side.cancelCentralContract(player);
    default: return false;
    }
}

int32_t findOpenContractsRequest(const CCoach& coach)
{
    // Scans from the front, so when several requests are open, the one earliest in the inbox is
    // answered first.
    for (size_t m = 0; m < coach.mc_messages.size(); ++m) {
        const CCoachMessage& message = coach.mc_messages[m];
        if (message.mi_kind == kCentralContractsRequest && message.mb_answered == 0)
            return static_cast<int32_t>(m);
    }
    return -1;
}

int32_t findLastContractsRequest(const CCoach& coach)
{
    int32_t found = -1;
    // The index keeps being overwritten, so the last matching message wins whatever its answered
    // state.
    for (size_t m = 0; m < coach.mc_messages.size(); ++m)
        if (coach.mc_messages[m].mi_kind == kCentralContractsRequest)
            found = static_cast<int32_t>(m);
    return found;
}

int32_t submitCentralContracts(CCountry& side, CCoach& coach)
{
    const int32_t m = findOpenContractsRequest(coach);
    if (m < 0)
        return CONTRACTS_NO_REQUEST;
    CCoachMessage& message = coach.mc_messages[static_cast<size_t>(m)];
    // The limit itself is allowed: with a limit of 20, a list of 20 is accepted and 21 is refused.
    // A refused request keeps mb_answered at 0, so the next submission finds the same message
    // again.
    if (static_cast<int32_t>(side.mi_centralContracts.size()) > side.mi_contractLimit) {
        message.ms_headline = "You have selected too many centrally contracted players!";
        message.ms_body = message.ms_headline;
        return CONTRACTS_TOO_MANY;
    }
    side.mb_contractsLocked = 1;
    side.confirmCentralContracts();
    message.ms_headline = "Central contracts have been chosen for the year.";
    message.ms_body = message.ms_headline;
    // Marking the message answered is what stops findOpenContractsRequest from returning it again.
    message.mb_answered = 1;
    return CONTRACTS_ACCEPTED;
}
