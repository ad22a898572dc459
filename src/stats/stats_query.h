#pragma once
// The statistics engine's shared vocabulary: the query records that callers
// fill and pass by value, their filter predicates, the query kinds, the
// three kinds of result row with their display texts, and the bounded
// insertion that keeps a ranked list at its limit.
//
// The queries themselves: queryMatches (match lists, stats/match_query.cpp),
// queryPlayerStats (player performances and aggregates,
// stats/player_stats_query.cpp) and queryTeamStats (innings totals,
// stats/team_stats_query.cpp).

#include <algorithm>
#include <cstdint>
#include <vector>

#include "data/date.h"

// Query kinds.
enum : int32_t {
    kQueryHighestScores = 1001,     // best individual innings
    kQueryBestBowling = 1002,       // best bowling figures in an innings
    kQueryMostFours = 1003,         // in an innings
    kQueryMostSixes = 1004,
    kQueryMostBoundaries = 1005,
    kQueryMostRunsOffOver = 1006,
    kQueryHighestTotals = 1007,     // team innings totals
    kQueryLowestTotals = 1008,      // completed team innings totals
    kQueryBattingAverages = 1009,   // players ranked by batting average
    kQueryBowlingAverages = 1010,
    kQueryMostRuns = 1011,
    kQueryMostWickets = 1012,
    kQueryAllMatches = 2001,        // finished, running and scheduled matches
    kQueryComingMatches = 2002,     // as 2001 without the finished matches
};

struct CPlayerStatsRow;
struct CTeamTotalRow;

// A filter list accepts a value when it is empty or holds the value.
bool filterAccepts(const std::vector<int32_t>& list, int32_t value);

// A player statistics query (queryPlayerStats, queryTeamStats).
struct CStatsQuery {
    // Only the milestone lines set it: the aggregation kinds take their
    // players from the matches in progress and add the career blocks instead
    // of walking the finished matches.
    uint8_t mb_careerTotals = 0;
    std::vector<int32_t> mvi_competitions;
    std::vector<int32_t> mvi_teams;
    std::vector<int32_t> mvi_players;
    std::vector<int32_t> mvi_matchTypes;
    std::vector<int32_t> mvi_grounds;
    std::vector<int32_t> mvi_seasons;          // the season a match was set up in
    std::vector<int32_t> mvi_groundCountries;  // the country of a match's ground
    // The caller's result list: player rows for queryPlayerStats, team totals
    // for queryTeamStats (the other stays unused). The query empties it first.
    std::vector<CPlayerStatsRow>* mp_results = nullptr;
    std::vector<CTeamTotalRow>* mp_teamResults = nullptr;
    int32_t mi_kind = 0;
    int32_t mi_limit = 0;   // rows kept by the ranked kinds 1001 .. 1008

    bool acceptsCompetition(int32_t id) const { return filterAccepts(mvi_competitions, id); }
    bool acceptsTeam(int32_t id) const { return filterAccepts(mvi_teams, id); }
    bool acceptsPlayer(int32_t id) const { return filterAccepts(mvi_players, id); }
    bool acceptsMatchType(int32_t type) const { return filterAccepts(mvi_matchTypes, type); }
    bool acceptsGround(int32_t id) const { return filterAccepts(mvi_grounds, id); }
    bool acceptsSeason(int32_t id) const { return filterAccepts(mvi_seasons, id); }
    // Takes a ground id and tests the country of that ground (the first
    // ground of the table for an id no ground has).
    bool acceptsGroundCountry(int32_t ground) const;

    // Empties the seven lists and clears the career-totals flag; the result
    // list, the kind and the limit stay.
    void reset();
};

// The filter of the match-list query.
struct CMatchQuery {
    std::vector<int32_t> mvi_competitions;
    std::vector<int32_t> mvi_teams;
    std::vector<int32_t> mvi_seasons;
    std::vector<int32_t> mvi_matchTypes;
    std::vector<int32_t> mvi_grounds;
    std::vector<int32_t> mvi_groundCountries;

    bool acceptsCompetition(int32_t id) const { return filterAccepts(mvi_competitions, id); }
    bool acceptsTeam(int32_t id) const { return filterAccepts(mvi_teams, id); }
    bool acceptsMatchType(int32_t type) const { return filterAccepts(mvi_matchTypes, type); }
    bool acceptsGround(int32_t id) const { return filterAccepts(mvi_grounds, id); }
    bool acceptsSeason(int32_t id) const { return filterAccepts(mvi_seasons, id); }
    bool acceptsGroundCountry(int32_t ground) const;

    void reset();
};

// Row states of a match list.
enum : int32_t {
    kRowScheduled = 0,
    kRowInProgress = 1,
    kRowFinished = 2,
    kRowResultStored = 3,   // a fixture whose result was stored at a season end
};

// One row of a match list (queryMatches).
struct CStatsRow {
    uint8_t mb_scheduled = 0;   // a fixture of db_fixtures
    int32_t mi_fixture = 0;     // fixture index; a negative code for a tour entry
    int32_t mi_matchId = 0;     // -1 for fixtures and tour entries
    int32_t mi_state = 0;
    int32_t mi_home = 0;        // -2 for a tour match of the visitors against another side
    int32_t mi_away = 0;
    int32_t mi_competition = 0;
    int32_t mi_ground = 0;
    CDate mo_start;
    CDate mo_end;
};

// One row of a player statistics query. One record serves every kind; where
// a field's meaning depends on the kind, the named accessors below give the
// kind's reading of it.
struct CPlayerStatsRow {
    int32_t mi_player = -1;
    int32_t mi_matchId = -1;
    int32_t mi_team = -1;
    int32_t mi_runs = -1;
    int32_t mi_wickets = -1;
    int32_t mi_innings = 0;
    int32_t mi_dismissalOther = 0;
    int32_t mi_matches = 0;
    int32_t mi_notOuts = 0;
    int32_t mi_highScore = 0;
    uint8_t mb_highScoreNotOut = 0;
    int32_t mi_fifties = 0;
    int32_t mi_hundreds = 0;
    int32_t mi_ducks = 0;
    int32_t mi_areaRuns[6] = {};
    int32_t mi_fours = 0;
    int32_t mi_sixes = 0;
    int32_t mi_catches = 0;
    int32_t mi_stumpings = 0;
    int32_t mi_balls = 0;
    int32_t mi_maidens = 0;
    int32_t mi_runsConceded = 0;
    int32_t mi_bestWickets = 0;
    int32_t mi_bestRuns = 0;
    int32_t mi_fiveWickets = 0;
    int32_t mi_tenWickets = 0;

    // Innings performances (1001 .. 1005): the figure ranked (score, runs
    // conceded, fours, sixes or boundaries) and whether a score was not out.
    int32_t performance() const { return mi_runs; }
    bool notOut() const { return mi_wickets == 1; }

    // Runs off an over (1006).
    int32_t overBowlingSide() const { return mi_player; }
    int32_t overNumber() const { return mi_wickets; }
    int32_t overInningsSlot() const { return mi_innings; }
    int32_t overLastBallRecord() const { return mi_dismissalOther; }
    int32_t overBowler() const { return mi_maidens; }
    // The first, second and third batsman on strike in the over (0..2); -1
    // where there was none.
    int32_t overBatsman(int k) const { return k == 0 ? mi_hundreds : k == 1 ? mi_fifties : mi_catches; }

    // Bowling aggregates (1010, 1012): the dismissals by kind of batsmen at
    // positions 1 to 7 (top) and 8 to 11 (tail), and the innings of four or
    // more wickets.
    int32_t bowledTop() const { return mi_notOuts; }
    int32_t lbwTop() const { return mi_runs; }
    int32_t caughtTop() const { return mi_highScore; }
    int32_t otherTop() const { return mi_dismissalOther; }
    int32_t bowledTail() const { return mi_ducks; }
    int32_t lbwTail() const { return mi_fifties; }
    int32_t caughtTail() const { return mi_hundreds; }
    int32_t otherTail() const { return mi_sixes; }
    int32_t fourWicketInnings() const { return mi_fours; }

    // Display texts. playerName, groundName, matchLabel, matchTitle and
    // scoreText each write a static buffer of their own that their next call
    // overwrites; matchDate returns the buffer of CDate::toText; the two side
    // names return the club's or country's own text.
    const char* playerName() const;
    const char* teamShortName() const;
    const char* teamName() const;
    const char* groundName() const;
    const char* matchLabel() const;
    const char* matchTitle() const;
    const char* scoreText() const;
    const char* matchDate() const;
};

// One innings total of a side (queryTeamStats).
struct CTeamTotalRow {
    int32_t mi_matchId = 0;
    int32_t mi_team = 0;        // the batting side
    int32_t mi_total = 0;       // runs of the batting lines plus extras
    int32_t mi_wickets = 0;     // batting lines out
    int32_t mi_legalBalls = 0;
    int32_t mi_inningsSlot = 0; // 0..3
};

// Offers a candidate row to a ranked list kept sorted by `before` (true when
// a ranks ahead of b): the row goes in at its place and, when the list
// already held `limit` rows or more, the last row is dropped again. A limit
// of 0 or less keeps the list empty. Rows that rank equal may end in any
// order.
template <class Row, class Before>
void insertRanked(std::vector<Row>& list, const Row& row, int32_t limit, Before before)
{
    const size_t count = list.size();
    list.insert(std::upper_bound(list.begin(), list.end(), row, before), row);
    if (limit < 0 || count >= static_cast<size_t>(limit))
        list.pop_back();
}

struct CMatch;
// The match with the id, as the row texts find it: among the matches in
// progress when one has the id, else among the finished matches (the first
// of the list when none has it). Null only when the list searched is empty.
const CMatch* findStatsMatch(int32_t matchId);

// The queries.
void queryMatches(std::vector<CStatsRow>& results, int32_t kind, CMatchQuery query);
void queryPlayerStats(CStatsQuery query);
void queryTeamStats(CStatsQuery query);
