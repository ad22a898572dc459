#pragma once
// Orders of player indices (db_players) that the player lists sort by: each
// is a strict comes-before test; indices outside the table come after every
// player, in index order. The statistics orders read one of the twelve statistics blocks.

#include <cstdint>
#include <vector>

enum PlayerOrdering : int32_t {
    kOrderName = 0,          // CPlayer::getLongName, byte order, A before Z
    kOrderBattingForm,       // larger first (so every plain field below)
    kOrderBowlingForm,
    kOrderFitness,
    kOrderForm,              // the morale figure
    kOrderBattingPosition,   // smaller first
    kOrderBattingHand,       // smaller first
    kOrderBowlingType,       // smaller first, 0 (none) counted as 10
    kOrderBattingSum,        // the six batting skills added
    kOrderBowlingSum,        // the four bowling skills added
    kOrderFrontFoot,
    kOrderBackFoot,
    kOrderOffSide,
    kOrderOnSide,
    kOrderVsPace,
    kOrderVsSpin,
    kOrderScoringSpeed,
    kOrderBowlingSkill,
    kOrderConsistency,
    kOrderVariation,
    kOrderMovement,
    // Statistics block orders.
    kOrderMatches,
    kOrderInnings,
    kOrderNotOuts,
    kOrderRuns,
    kOrderHighScore,
    kOrderHundreds,
    kOrderFifties,
    kOrderCatches,
    kOrderStumpings,
    kOrderBallsBowled,
    kOrderRunsConceded,
    kOrderWickets,
    kOrderFiveWickets,
    kOrderTenWicketMatches,
    kOrderBattingAverage,    // larger first
    kOrderBowlingAverage,    // smaller first
    kOrderBestInnings,       // more wickets first, then fewer runs
    kOrderBestMatch,
};

// True when player a comes before player b in the ordering; block 0..11
// selects the statistics block of the statistics orders.
bool playerComesBefore(PlayerOrdering ordering, int32_t block, int32_t a, int32_t b);

// Sorts the list by the ordering. The name order is computed once per
// player, so a long list sorts quickly; the sort is unstable.
void sortPlayersBy(std::vector<int32_t>& players, PlayerOrdering ordering, int32_t block);
