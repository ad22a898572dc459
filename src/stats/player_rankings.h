#pragma once
// The international player rankings: one list per format (Test, one-day,
// twenty-over) of batting and bowling ratings built from a value pair per
// international match, recomputed once a day; and beside them the three
// rating-pair tables with their counts.

#include <cstdint>
#include <vector>

#include "data/date.h"
#include "stats/records_basin.h"

struct CMatch;

// One international match of a player: his country's rating-pair count, the
// batting value (runs) and the bowling value (20 a wicket).
struct CPlayerRankingMatch {
    int32_t mi_count = 0;
    int32_t mi_batting = 0;
    int32_t mi_bowling = 0;
};

// The ratings and positions of a player on the day of a recomputation.
struct CPlayerRankingHistory {
    float mf_batting = 0.0f;
    int32_t mi_battingPosition = 0;  // 1-based
    float mf_bowling = 0.0f;
    int32_t mi_bowlingPosition = 0;  // 1-based
    int32_t mi_year = 0;
    int32_t mi_day = 0;
    int32_t mi_month = 0;
};

// A player's entry in one list.
struct CPlayerRanking {
    uint8_t mb_active = 0;      // entries are kept active first
    uint8_t mb_hasResults = 0;  // a match value has been appended
    int32_t mi_player = -1;
    float mf_batting = 0.0f;
    float mf_bowling = 0.0f;
    float mf_bestBatting = 0.0f;
    float mf_bestBowling = 0.0f;
    CMatchReference mo_ref1;    // carried and saved, not written here
    CMatchReference mo_ref2;
    int32_t mi_refMonth = 0;    // -1 when made by findPlayerRanking
    int32_t mi_refYear = 0;
    std::vector<CPlayerRankingMatch> mvo_matches;
    std::vector<CPlayerRankingHistory> mvo_history;
};

// The rankings object: per format (0 Test, 1 one-day, 2 twenty-over) the
// new-results flag, the quiet flag (no match of the format still in play),
// the list and its "as of" date.
struct CPlayerRankings {
    uint8_t mb_matchProcessed[3] = {};
    uint8_t mb_noMatchToday[3] = {};
    std::vector<CPlayerRanking> db_testPlayerRankings;
    std::vector<CPlayerRanking> db_odiPlayerRankings;
    std::vector<CPlayerRanking> db_t20PlayerRankings;
    CDate mo_asOf[3];

    // The list of format 0, 1 or 2.
    std::vector<CPlayerRanking>& list(int format);
};

// Lives for the whole process.
inline CPlayerRankings g_playerRankings;

// The player selected for the player screens, -1 none.
inline int32_t g_selectedPlayer = -1;

// Empties the three lists and zeroes the three "as of" dates.
void initPlayerRankings();
// Empties the three lists, twenty-over first.
void destroyPlayerRankings();

// Index of the selected player's entry in the list of match type 1, 2 or 8;
// -1 when he has none, or for another type.
int32_t findSelectedPlayerRanking(int32_t matchType);
// Index of the player's first entry in the list of type 1 (Test), 2
// (one-day) or 3 (twenty-over); appended (active, ratings 0, reference month
// and year -1) when there is none. Another type gives 0 and adds nothing.
int32_t findPlayerRanking(int32_t type, int32_t player);

// Once a day, after the day's matches: recomputes each list that has new
// results and no match still in play, keeps the best ratings, sorts, and
// dates a history record of every active entry. The list ends in bowling
// order.
void updatePlayerRankingsDaily(CPlayerRankings& rankings);

// Participation factor of a player's number of ranked matches.
float participationFactor(int32_t matches);

// A rating-pair row (56 bytes in the save file).
struct CRatingPair {
    CDate mo_date;
    int32_t mi_side1 = 0;
    int32_t mi_side2 = 0;
    int32_t mi_value1 = 0;
    int32_t mi_value2 = 0;
    uint8_t mb_unused[4] = {};
};

inline std::vector<CRatingPair> db_testRatingPairs;
inline std::vector<CRatingPair> db_odiRatingPairs;
inline std::vector<CRatingPair> db_t20RatingPairs;

// Times the side stands as either side of the rows (twice for a row of the
// side against itself).
int32_t countTestPairRows(int32_t sideId);
int32_t countOdiPairRows(int32_t sideId);
int32_t countT20PairRows(int32_t sideId);
