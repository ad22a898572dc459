#pragma once
// The matches of a custom series (game mode 2): filled from a custom-series
// save, read by the code that decides who runs a side.

#include <cstdint>
#include <vector>

// One match of a custom series.
struct CCustomMatch {
    int32_t mi_format = 0;        // 802 Test, 803 one-day international, 807 twenty-over international
    int32_t mi_word2 = 0;
    int32_t mi_word3 = 0;
    int32_t mi_state = 0;         // 1 started, 2 finished
    int32_t mi_result = 0;        // 1 side 1 won, 2 side 2 won, 3 drawn, 4 tied
    int32_t mi_side1 = 0;         // international side ids
    int32_t mi_side2 = 0;
    uint8_t mb_userSide1 = 0;     // the user plays side 1
    uint8_t mb_userSide2 = 0;     // the user plays side 2
    float mf_values[3] = {};
};

extern std::vector<CCustomMatch> db_customMatches;

// Custom-series state, filled only from a custom-series save.
inline char g_customSeriesName[255] = "-";
inline char g_customSeriesStatus[255] = "";
inline int32_t g_customSeriesScore[5] = {};
inline int32_t g_customSeriesMatch = -1;
inline int32_t g_customSeriesSides[2] = {1, 0};

// The number of matches of the custom series.
int customMatchCount();
// The match at an index; an index outside the list is logged and stops the
// program.
CCustomMatch& customMatchAt(int index);
