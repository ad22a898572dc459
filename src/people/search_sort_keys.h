#pragma once
// The sorting of the player search's results: for every data view of its
// Players table, the "Sort by" items with their sort codes, keys and
// captions; and the keys that only the search and the squad table's
// contract columns use: the club of each team class, nationality, date of
// birth, and the seasons left and salary of the contract with the club of
// each class.

#include <cstdint>
#include <vector>

#include "people/player_sort_keys.h"

// The search's own keys.
enum class SearchSortKey : int32_t {
    Shared,          // a key of player_sort_keys.h
    Club1,           // class-1 club, ascending; no club counts as 9999
    Club2,
    Club3,
    Club4,
    Nationality,     // ascending; 0 counts as 99
    DateOfBirth,     // latest first
    YearsLeft1,      // northern contract's seasons left, ascending; 0 without a club counts as 10
    YearsLeft2,
    Salary1,         // descending
    Salary2,
    YearsLeft3,      // class-3 club's contract seasons left, as the others
    YearsLeft4,
    Salary3,         // class-3 club's contract salary, descending
    Salary4,
};

struct CSearchSortRow {
    int32_t mi_item = 0;
    const char* ms_text = "";
    int32_t mi_code = 0;
    SearchSortKey me_key = SearchSortKey::Shared;
    CPlayerSortKey mo_shared;
    const char* ms_caption = "";
};

// Data views of the Players table.
constexpr int32_t kSearchDataBasic = 8101;
constexpr int32_t kSearchDataContract = 8102;
constexpr int32_t kSearchDataBatSkills = 8103;
constexpr int32_t kSearchDataBowlSkills = 8104;
constexpr int32_t kSearchDataFirstStats = 8105;
constexpr int32_t kSearchDataLastStats = 8128;
// Sort codes that every view offering them shares.
constexpr int32_t kSearchSortName = 9501;

// The "Sort by" rows of a data view in list order; empty for another code.
std::vector<CSearchSortRow> searchSortRows(int32_t dataView);
// True when a goes before b under the row's key.
bool compareSearchPlayers(const CSearchSortRow& row, int32_t a, int32_t b);
// Sorts the ids under the row's key (not stable).
void sortSearchIds(std::vector<int32_t>& ids, const CSearchSortRow& row);
// The contract key of a club of the class (1..4): the seasons left,
// ascending, or the salary, descending. False for another class.
bool contractSortKey(int32_t clubClass, bool salary, SearchSortKey& key);
