#pragma once
// The player rankings screen's view logic that needs no window: the order in
// which a table is shown (a list of entry indices; the table itself keeps its
// order), the title and the movement since the previous ranking.

#include <cstdint>
#include <string>
#include <vector>

struct CPlayerRanking;
struct CDate;

constexpr int32_t kRankingsBatting = 5501;
constexpr int32_t kRankingsBowling = 5502;

// Indices of the entries: active before inactive, then by the discipline's
// rating, highest first; equal entries keep their table order.
std::vector<int> rankingsDisplayOrder(const std::vector<CPlayerRanking>& table, bool batting);
// Rank position in the last history record less that in the one before (a
// rise is negative); 0 with fewer than two records.
int rankingMovement(const CPlayerRanking& entry, bool batting);
// "Test Batting Rankings - as of 05 Apr 2012", without the date part when the
// table is empty. Format 1 Tests, 2 ODIs, 3 T20s.
std::string rankingsTitleText(int32_t format, bool batting, bool hasEntries, const CDate& asOf);
