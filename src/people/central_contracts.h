#pragma once
// Central contracts: a side that uses them holds a list of up to
// mi_contractLimit players contracted to it directly. The list is kept by the
// CCountry members declared in people/country.h (offer, cancel, confirm,
// award and the two rest reviews); the operations over every side and the
// news to the clubs are here.
//
// A contracted player's home contract (the northern-season contract for the
// side with id 2, the southern-season one for every other side) shows the
// status "Central Contract" while he holds it.

#include <cstdint>

// News kind that tells a club's coach of a central contract.
constexpr int32_t NEWS_CENTRAL_CONTRACT = 5007;

// The side id whose home contract is the northern-season one.
constexpr int32_t kNorthernContractCountry = 2;

// Every side that uses central contracts awards them, in table order; then
// every side's list is locked.
void awardAllCentralContracts();

// Tells the career coaches of the player's northern and southern clubs, in
// db_coaches order (a coach of both clubs is named twice), that the side has
// given him a central contract: one news item dated tomorrow, filed with
// exactly those coaches; nothing when no coach runs either club.
void notifyClubsOfCentralContract(int32_t player, int32_t countryId);
