#pragma once
// The records of player moves, contract offers and franchise-league auctions.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/date.h"

class ByteReader;
class ByteWriter;

// A contract offer of a club to a player, in db_contractOffers. A blank
// record: kind 0, both flags 0, amount 0.0, every other field -1.
struct CContractOffer {
    uint8_t mb_offerKind = 0;      // 0 blank, 1 an offer (the open flag)
    int32_t mi_player = -1;        // player id
    uint8_t mb_offerFlagA = 0;
    uint8_t mb_offerFlagB = 0;
    int32_t mi_offerValueA = -1;
    int32_t mi_offerTeam = -1;     // club making the offer
    int32_t mi_offerStatus = -1;   // 1 and 2 are live offers
    int32_t mi_offerValueB = -1;
    float mf_offerAmount = 0.0f;
    int32_t mi_offerValueC = -1;
    int32_t mi_offerValueD = -1;
    int32_t mi_offerTerms[4] = {-1, -1, -1, -1};
    int32_t mi_offerStage = -1;    // 2 for an offer made by a computer club
};

// One move of a player into or out of a club, in db_transfers: the club
// screen's lists of signings and departures.
struct CTransfer {
    CDate mo_date;           // the day of the move; its season id is the move's season
    int32_t mi_from = 0;     // club left, or 0 none, -2 youth intake, -3 bought by the
                             // chairman, -4 bought at a player auction
    int32_t mi_to = 0;       // club joined, or 0 released, -1 retired, -2 contract ended
    int32_t mi_player = -1;  // player index; below 0: a player no longer in db_players
    char ms_name[52] = {};   // the player's name, used when the index is below 0

    // The stored name when the index is below 0, else "first surname".
    // Static buffer.
    const char* getPlayerName() const;
};

// Bytes of a move's image in a save file.
constexpr size_t kTransferImageSize = 100;
void writeTransfer(ByteWriter& out, const CTransfer& transfer);
void readTransfer(ByteReader& in, CTransfer& transfer);

// A club's entry in a franchise-league auction: the club and its players.
struct CAuctionTeam {
    int32_t mi_team = -1;               // club id
    std::vector<int32_t> mv_players;    // the club's squad, in slot order
};

// A franchise-league player auction, in db_auctions: element 0 belongs to the
// spring league, element 1 to the winter league. Constructed with every list
// empty.
struct CAuction {
    int32_t mi_kind = 0;       // 3 the spring league's auction, 1 the winter league's
    int32_t mi_valueA = 0;
    int32_t mi_setting = 0;    // 10 once the loader has made the auction
    int32_t mi_valueB = 0;
    uint8_t mb_flagA = 0;
    uint8_t mb_flagB = 0;
    uint8_t mb_watched = 0;    // watched by the user
    int32_t mi_id = -1;        // the auction id: the competition id of its league
    std::vector<CAuctionTeam> mv_teams;
};

