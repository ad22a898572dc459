#pragma once
// The national coach's hand on his side: the squad of the current squad type
// picked or cleared, the playing eleven set slot by slot with its captain,
// wicket-keeper and opening bowlers, the assistant's eleven, and the central
// contracts list with its orders and its yearly submission. The country
// screen calls these; they change the side's record and nothing else.

#include <cstdint>

struct CCountry;
struct CCoach;

// The squad list and the confirmed flag of a squad type (squadTypeKind,
// people/national_squads.h), an unlisted type taken as one-day.
int32_t squadListOfType(int32_t squadType);
int32_t squadFlagOfType(int32_t squadType);
// Whether the squad of the side's current squad type is confirmed.
bool isCurrentSquadConfirmed(const CCountry& side);

// Names the squad of the current type automatically and leaves it open (its
// confirmed byte cleared), then empties the XI of the current format.
// Nothing at all while that squad is confirmed; returns whether it acted.
bool autoSelectSquad(CCountry& side);

// Role items of the team sheet's role menu, by item index.
enum : int32_t {
    SHEET_ROLE_CAPTAIN = 0,
    SHEET_ROLE_KEEPER = 1,
    SHEET_ROLE_BOWLER1 = 2,
    SHEET_ROLE_BOWLER2 = 3,
    SHEET_ROLE_CANCEL = 4,
};

// A player dropped on slot 0..10 of the XI of the current format. When he
// already holds another slot the two swap places and the roles stay with
// their players; otherwise he takes the slot and the roles of the player he
// replaces (an empty slot hands over no role). False (nothing changed) for a
// slot or format out of range or a player index below 0.
bool dropPlayerOnSheet(CCountry& side, int32_t player, int32_t slot);
// Gives the player of the slot the role of the menu item; choosing an
// opening bowler who holds the other opening spot exchanges the two. False
// for an empty slot, a slot or format out of range, or Cancel.
bool assignSheetRole(CCountry& side, int32_t slot, int32_t item);
// Whether the role menu item is greyed for the player of the slot: keeper
// while he opens the bowling, either opening spot while he keeps wicket.
bool isSheetRoleGreyed(const CCountry& side, int32_t slot, int32_t item);

// The assistant coach's eleven for the current format at the ground (0
// none): the eleven and the four roles taken from the automatic selection;
// a role whose position is not 0..10 stays empty.
void applyAssistantXi(CCountry& side, int32_t groundId);

// The news kind of the request for the central contracts list.
constexpr int32_t kCentralContractsRequest = 6008;

// Orders of the contract menu.
enum : int32_t {
    CONTRACT_ORDER_REST = 0,
    CONTRACT_ORDER_PLAY = 1,
    CONTRACT_ORDER_DONE = 2,
    CONTRACT_ORDER_REMOVE = 3,
};
// Carries out the order for the contracted player; false when he is not on
// the list or the order changes nothing.
bool applyContractOrder(CCountry& side, int32_t player, int32_t order);

// Outcomes of a submission.
enum : int32_t {
    CONTRACTS_NO_REQUEST = 0,  // no open request message: nothing changed
    CONTRACTS_ACCEPTED = 1,
    CONTRACTS_TOO_MANY = 2,    // the list is longer than the limit
};
// The index in the coach's inbox of the first open request for the list, -1
// none.
int32_t findOpenContractsRequest(const CCoach& coach);
// The last request for the list in the inbox, open or handled; -1 none.
int32_t findLastContractsRequest(const CCoach& coach);
// Submits the side's central contracts list against the coach's first open
// request. Accepted: the list is locked, the contracts given, and the
// request answered "Central contracts have been chosen for the year.";
// too many: the request reads "You have selected too many centrally
// contracted players!" and stays open.
int32_t submitCentralContracts(CCountry& side, CCoach& coach);
