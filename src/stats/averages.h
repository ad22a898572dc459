#pragma once
// Averages: the orderings of aggregated statistics rows by batting and
// bowling average, a row's two averages as the screens and texts print them,
// and the refresh of one player's derived career figures with the two lists
// his profile shows (his match-by-match lines and his season history).

#include <cstdint>
#include <vector>

#include "people/player.h"

struct CPlayerStatsRow;

// True when row a ranks before row b: players without runs last, before
// them the players never dismissed, the rest by average, highest first.
bool compareBattingAverage(const CPlayerStatsRow& a, const CPlayerStatsRow& b);
// True when a's runs per wicket are fewer than b's; a row without wickets
// counts 10000 and ranks last.
bool compareBowlingAverage(const CPlayerStatsRow& a, const CPlayerStatsRow& b);

// Runs per completed innings; -1.0 without runs or without a completed
// innings.
float statsRowBattingAverage(const CPlayerStatsRow& row);
// Runs conceded per wicket; kNoFigure (9999.16) without wickets or without
// runs conceded.
float statsRowBowlingAverage(const CPlayerStatsRow& row);

// One line of a player's match list: a batting line (kind 0) or a bowling
// line (kind 1) of a finished match.
struct CProfileMatchEntry {
    int32_t mi_kind = 0;
    int32_t mi_matchId = 0;
    int32_t mi_inningsSlot = 0;
    int32_t mi_line = 0;
};

// The lists of the player passed last to updatePlayerCareerStats: his lines
// in the finished matches, the latest match first, and his season rows (the
// archived seasons and the current season's blocks with matches), the latest
// season first.
extern std::vector<CProfileMatchEntry> g_profileMatches;
extern std::vector<CHistoryRecord> g_profileSeasonHistory;

// The entry at the index of g_profileMatches; an index outside the list is
// logged and gives an empty entry (kind -1).
CProfileMatchEntry getProfileMatchEntry(int32_t index);

// Rewrites the averages and rates of the player's twelve statistics blocks
// and rebuilds the two profile lists. An id outside the player table is
// logged and changes nothing.
void updatePlayerCareerStats(int32_t player);
