#pragma once
// What the user's coach may do with one player from the profile screen: the
// list of actions (with the ones that cannot be taken now greyed), and the
// actions themselves: moves between a club's sides, release, national squads,
// captaincy, central contracts, comparison, scouting and the contract offer
// that a negotiation would start from.

#include <cstdint>
#include <string>
#include <vector>

#include "people/transfers.h"

// Action codes.
enum : int32_t {
    ACTION_RELEASE = 0,
    ACTION_OFFER_CONTRACT = 1,
    ACTION_ADD_TO_SQUAD = 2,
    ACTION_DROP_FROM_SQUAD = 3,
    ACTION_APPROACH = 4,
    ACTION_ADD_CENTRAL_CONTRACT = 6,
    ACTION_REMOVE_CENTRAL_CONTRACT = 7,
    ACTION_SET_COMPARISON = 8,
    ACTION_COMPARE = 9,
    ACTION_APPOINT_ALL = 10,   // the user's club; 11..13 first-class, one-day, twenty-over
    ACTION_SACK_ALL = 14,      // 15..17 the same formats
    ACTION_SCOUTING = 20,
    ACTION_ADD_TO_U19_SQUAD = 21,
    ACTION_DROP_FROM_U19_SQUAD = 22,
    ACTION_ADD_TO_A_SQUAD = 23,
    ACTION_DROP_FROM_A_SQUAD = 24,
    ACTION_SIDE_APPOINT_ALL = 30, // the user's national side; 31..33 Test, one-day, twenty-over
    ACTION_SIDE_SACK_ALL = 34,    // 35..37 the same formats
    ACTION_PROMOTE_FIRST_XI = 500,
    ACTION_SECOND_XI = 501,
    ACTION_DEMOTE_U19 = 502,
};

// News kinds of the captaincy actions that set a slot directly.
enum : int32_t {
    NEWS_T20_CAPTAIN_APPOINTED = 9204,
    NEWS_ONE_DAY_CAPTAIN_SACKED = 9207,
    NEWS_T20_CAPTAIN_SACKED = 9208,
};

struct CPlayerAction {
    std::string ms_text;
    int32_t mi_code = 0;
    uint8_t mb_disabled = 0;
};

// The player chosen with "Set as comparison player"; 0 none. Kept for the run
// of the program.
extern int32_t g_comparisonPlayer;

// Forgets the comparison player when the career is not the one he was
// chosen in (a new or loaded career).
void forgetComparisonOfOtherCareer();

// The user's coach's club id and international side id; 0 when he has none
// (or there is no valid coach).
int32_t userClubId();
// True for the captaincy codes of the club (10..17) and of the side (30..37).
bool isCaptaincyAction(int32_t code);
int32_t userCountryId();

// The senior club of a 2nd XI or U19 side, else the club itself.
int32_t parentClubOf(int32_t clubId);

// The club id the player holds for team class 1..4; 0 for another class.
int32_t playerClubOfClass(const struct CPlayer& p, int32_t teamClass);

// The club of the player's signed offer (status 6) that he joins later, the
// last such offer winning; -1 when there is none.
int32_t findSignedClub(int32_t player);

// The actions on the player, in menu order, with the add / remove pairs
// greyed by the player's situation.
std::vector<CPlayerAction> buildPlayerActions(int32_t player);

// The side id in the squad lists of which the squad actions of the code act:
// the player's nationality, + 200 for the U19 codes, + 100 for the 'A' codes.
int32_t squadSideOfAction(int32_t player, int32_t code);
// The player is in the side's squad list chosen by the side's squad type.
bool isInSquadOfType(int32_t player, int32_t sideId);

// Moves the player between the user's club's sides (500 to 1st XI, 501 to
// 2nd XI, 502 to U19). False when there was no move to make.
bool moveBetweenClubSides(int32_t player, int32_t code);
// Releases the player from the user's club: 41 released, 43 refused, 0 when
// none of his clubs belongs to the user's club.
int32_t releaseFromUserClub(int32_t player);
// Adds to (add codes) or drops from (remove codes) the squad of the side of
// the code; returns whether the player is in that squad afterwards.
bool changeNationalSquad(int32_t player, int32_t code);
// Gives (6) or takes (7) a central contract; returns whether it succeeded.
bool changeCentralContract(int32_t player, int32_t code);
// Captaincy: codes 10..17 act on the user's club only, 30..37 on his national
// side only; a sacking clears a slot only when the player holds it.
void applyCaptaincyAction(int32_t player, int32_t code);
// Scouting: the watched-player entry of kind 1.
bool isPlayerWatched(int32_t player);
void toggleScouting(int32_t player);

// The offer a negotiation starts from: for "Offer new contract" (1) the live
// offer for the player from a side of the user's club, else a fresh offer of
// kind 1; for "Approach to sign" (4) the live offer of the user's club
// itself, else a fresh approach. `club` receives the negotiating club.
CContractOffer findNegotiationOffer(int32_t player, int32_t code, int32_t& club);

// The hand-over read by a contract negotiation.
extern int32_t g_negotiationClub;
extern int32_t g_negotiationPlayer;
extern CContractOffer g_negotiationOffer;
extern int32_t g_negotiationRound;
// Stores the hand-over: the offer's second flag cleared and its first value
// unset.
void storeNegotiation(int32_t club, int32_t player, CContractOffer offer);
