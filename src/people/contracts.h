#pragma once
// Player contracts with clubs: cancelling a contract, refreshing a
// franchise-league auction entry after a release, and the contract offers
// that computer-run clubs make to the squad players whose contract has run
// out. The terms of a new contract (setClubContract) and releases
// (releaseFromClub) are with the club rules in people/club_management.h.

#include <cstdint>

#include "people/team.h"
#include "people/transfers.h"

// Ends the player's contract with the club (the northern-season contract
// when the club is his northern club, else the southern one): salary 0,
// seasons 0, and status 0 unless it is a central contract (5). An unknown
// player is logged and skipped.
void cancelClubContract(int32_t player, int32_t clubId);

// After a release from a franchise-league club (which 3 spring league, 4
// winter league): in that league's auction (element 0 of db_auctions for the
// spring league, 1 for the winter league) every entry of the club has its
// player list refilled with the club's current squad in slot order. Nothing
// happens for another which, a missing auction or an unknown club.
void refreshAuctionEntries(int32_t which, int32_t clubId);

// The offer thresholds are lowered by this keenness while the club's squad
// average ability is below kOfferKeennessAverage: (35 - average) / 2.
constexpr float kOfferKeennessAverage = 35.0f;

// A computer club's contract offers for a round (1 the northern-season clubs
// in April, 2 the southern-season clubs in October): every squad player
// whose contract with the club has no season left, who is not retired and
// whose ability reaches the threshold of his role, gets an offer appended to
// db_contractOffers (kind 1, status 1, stage 2). League clubs and the club
// the user runs make none.
void makeContractOffers(int32_t round, const CTeam& club);

// makeContractOffers for every club of db_teams in table order.
void makeAiContractOffers(int32_t round);
