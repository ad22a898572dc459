#pragma once
// Competitions: the domestic leagues and cups, the international
// competitions and the three international ranking tables, each one
// CCompetition in db_competitions; the league-table row that competitions,
// tournament groups, three-country series and the ranking tables share; the
// round dates and past winners a competition keeps; and the dated
// competition events of db_compoEvents.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/competition_tables.h"

class ByteReader;
class ByteWriter;

constexpr int kCompetitionTeamSlots = 64;

// News kinds of a competition's season.
enum : int32_t {
    kNewsLeagueChampions = 4001, // tags: champion, runner-up, competition
    kNewsRelegated = 4002,       // tags: side, competition
    kNewsPromoted = 4004,        // tags: side, competition
    kNewsCupWinners = 4005,      // sides: champion, runner-up
    kNewsCupRunnersUp = 4006,    // sides: runner-up, champion
    kNewsKnockoutWin = 4007,     // sides: the user's club, its beaten opponent
    kNewsKnockoutDefeat = 4008,  // sides: the user's club, the side that beat it
};
constexpr int kCompetitionKnockoutSlots = 15;

// One side's line of a league table. Its image (112 bytes) is stored whole
// wherever a save keeps a table.
struct CStandingsRow {
    int32_t mi_team = 0;            // side id
    int32_t mi_compo = 0;           // id of the competition or table
    int32_t mi_position = 0;        // 1-based position after the last recount
    int32_t mi_prevPosition = 0;    // position before the last recount
    int32_t mi_won = 0;
    int32_t mi_drawn = 0;           // draws and no results
    int32_t mi_tied = 0;
    int32_t mi_lost = 0;
    int32_t mi_points = 0;          // hundredths of a point under points system 5
    int32_t mi_battingBonus = 0;
    int32_t mi_bowlingBonus = 0;
    int32_t mi_winStreak = 0;       // current run of wins
    int32_t mi_lossStreak = 0;      // current run of defeats
    int32_t mi_winlessRun = 0;      // current run without a win
    int32_t mi_unbeatenRun = 0;     // current run without a defeat
    float mf_netRunRate = 0.0f;
    int32_t mi_testRatingPoints = 0; // rating points in the Test ranking table
    int32_t mi_ratingPoints = 0;     // rating points in the one-day and twenty-over ranking tables
    int32_t mi_testRatedMatches = 0; // divisor of mi_testRatingPoints
    int32_t mi_ratedMatches = 0;     // divisor of mi_ratingPoints
    int32_t mi_runsFor = 0;
    int32_t mi_ballsFaced = 0;      // the full quota when all out
    int32_t mi_runsAgainst = 0;
    int32_t mi_ballsBowled = 0;     // the full quota when the opponents were all out
    int32_t mi_wicketsLost = 0;
    int32_t mi_wicketsTaken = 0;
    int32_t mi_reserved[2] = {};    // kept in the image; nothing writes them

    CStandingsRow() = default;
    // A fresh row of a side in a table: both ids, every counter 0.
    CStandingsRow(int32_t team, int32_t compo) : mi_team(team), mi_compo(compo) {}

    // The start of a series: defeats, points, bonuses, the four run
    // counters, the net run rate and both rating point totals back to 0.
    void resetSeries();
    // Runs for per over less runs against per over (overs = balls / 6, no
    // balls counting 0), worked in double and rounded once to float: the
    // figure every table, page and save shows.
    float netRunRate() const;
    // netRunRate(), stored in mf_netRunRate.
    float computeNetRunRate();
    // A match's result on the won, lost, tied and drawn counters and the four
    // runs (wins, defeats, unbeaten, winless) that it extends or ends.
    void recordWin();
    void recordLoss();
    void recordLevel(bool tie);
    // (runs for / wickets lost) / (runs against / wickets taken), and the
    // difference of the two; 0 when either wicket count is 0.
    float runsPerWicketRatio() const;
    float runsPerWicketDifference() const;
    // mi_ratingPoints / mi_ratedMatches, 0 below one rated match.
    int32_t averageRating() const;
};

constexpr size_t kStandingsRowImageSize = 112;
void writeStandingsRow(ByteWriter& out, const CStandingsRow& row);
void readStandingsRow(ByteReader& in, CStandingsRow& row);

// A day on which a round of a competition is played.
struct CRoundDate {
    int32_t mi_round = 0;   // round number as read
    int32_t mi_compo = 0;   // competition id
    int32_t mi_day = 0;     // day within the season, 0 to 182
};

constexpr size_t kRoundDateImageSize = 12;
void writeRoundDate(ByteWriter& out, const CRoundDate& date);
void readRoundDate(ByteReader& in, CRoundDate& date);

// The result of one former season of a competition.
struct CCompetitionHistory {
    int32_t mi_season = 0;   // season id
    int32_t mi_compo = 0;    // competition id
    int32_t mi_champion = 0; // side id
    int32_t mi_runnerUp = 0; // side id
};

constexpr size_t kCompetitionHistoryImageSize = 16;
void writeCompetitionHistory(ByteWriter& out, const CCompetitionHistory& entry);
void readCompetitionHistory(ByteReader& in, CCompetitionHistory& entry);

// One league, cup, international competition or ranking table.
struct CCompetition {
    int32_t mi_id = 0;              // below 490 ordinary; 490 to 549 international; 500, 501, 509 ranking tables
    uint8_t mb_active = 1;          // the competition is played in this database
    int32_t mi_seasonHalf = 0;      // 1 halves from 1 April, 2 from 1 October, 3 both
    int32_t mi_country = 0;         // side that manages it, -1 none
    char ms_name[40] = {};          // display name, zero-terminated
    char ms_shortName[8] = {};
    int32_t mi_status = 0;          // 1 loaded, 2 running, 3 finished
    int32_t mi_season = -1;         // season id of the current or last run, -1 never run
    uint8_t mb_resultRequired = 0;  // every fixture must produce a winner
    int32_t mi_newsCompo = 0;       // competition whose statistics and news it shares
    int32_t mi_overseasLimit = 0;   // most players in an eleven not qualified for the side's country
    int32_t mi_pointsSystem = 0;    // 0 default; 1, 2, 3, 5 the bonus and tie-break schemes
    int32_t mai_settings[4] = {100, 50, 25, 0}; // read from the table and kept
    int32_t mi_linkedCompo = -1;    // division promotion and relegation exchange with, -1 none
    int32_t mai_extraValues[2] = {}; // extra values 2 and 3: read from the table and kept
    int32_t mi_extraValue4 = -1;    // read from the table and kept
    uint8_t mb_awardsTitle = 0;     // the season end records a champion and a runner-up
    int32_t mi_kind = 0;            // 1 league, 2 cup
    int32_t mi_matchLength = 0;     // days for the multi-day formats, overs per side otherwise
    int32_t mi_format = 0;          // match format code 1 to 9
    int32_t mi_roundRobinMode = 0;  // 0 single round robin, 1 double
    int32_t mi_teamCount = 0;       // entrants in team slots 0 .. mi_teamCount - 1, at most 64
    int32_t mi_knockoutStage = 0;   // 0 league phase, -1 cup not drawn, 1 to 5 the stage last drawn
    int32_t mi_promotionPlaces = 0;
    int32_t mi_relegationPlaces = 0;
    int32_t mi_winPoints = 0;
    int32_t mi_tiePoints = 0;
    int32_t mi_drawPoints = 0;      // for a draw or no result
    int32_t mi_lossPoints = 0;
    int32_t mai_teams[kCompetitionTeamSlots];  // side ids, -1 empty
    std::vector<CStandingsRow> mvo_standings;
    std::vector<CPlayingConditions> mvo_conditions; // by match day
    std::vector<CRoundDate> mvo_roundDates;         // in table order
    std::vector<CCompetitionHistory> mvo_history;   // newest first
    int32_t mai_knockout[kCompetitionKnockoutSlots]; // 0-7 quarter-finalists, 8-11 semi-finalists, 12-13 finalists, 14 champion

    CCompetition();

    // The entrant count clamped to the 64 team slots.
    int32_t teamCount() const;

    // -- The table (competition.cpp) --
    // True when the side is in a team slot or in knockout slots 0 to 13.
    bool findTeamSlot(int32_t side) const;
    // Index of the side's row; -1 when the table has none.
    int32_t findStandingsRow(int32_t side) const;
    // True when the side has a row or is in knockout slots 0 to 13.
    bool hasTeam(int32_t side) const;
    // Orders the table, best first: ranking tables by rating; limited-overs
    // tables by points, net run rate, wins and fewer defeats; the others by
    // their points system's keys.
    void sortStandings();
    // Rewrites every row's position (1..n in table order) and keeps the
    // previous one.
    void updatePositions();

    // -- A season run and its schedule (competition_schedule.cpp) --
    // Marks the competition running in the current season.
    void begin();
    // Shuffles the entrants, writes the league schedule and builds a fresh
    // table; every knockout slot empty.
    void start();
    void shuffleTeams();
    // The circle-method round robin of a league on its round dates, and the
    // pre-season prediction news for the user's club.
    void generateRoundRobin();
    // 1 to 4: how the side is expected to finish, by squad ratings.
    int predictFinish(int32_t side) const;

    // -- Knockout draws (competition_schedule.cpp) --
    void drawRound1();
    void drawRound2();
    void drawQuarterFinals();
    void drawSemiFinals();
    void drawSemisFromLeague();
    void drawFinalFromLeague();
    void drawFinal();

    // -- Results and the season end (competition_results.cpp) --
    // One finished match: side 1, side 2, the winner, the result type, the
    // batting bonuses of sides 1 and 2, the bowling bonuses of sides 1 and 2,
    // then runs, balls and wickets lost of side 1 and of side 2.
    void recordResult(int32_t side1, int32_t side2, int32_t winner, int32_t result, int32_t batting1,
                      int32_t batting2, int32_t bowling1, int32_t bowling2, int32_t runs1, int32_t balls1,
                      int32_t wickets1, int32_t runs2, int32_t balls2, int32_t wickets2);
    // Prize money: type 0 400, 1 5000, 2 10000, to the club's balance and the
    // month's prize figure; anything else or a side that is no club nothing.
    static void rewardClub(int32_t club, int32_t rewardType);
    // True when a running league below 500 has every fixture played or
    // cancelled and no play-off event still to come.
    bool allFixturesPlayed() const;
    // Ends the season run once: champion, runner-up, news and prize money.
    void finishSeason();
    // On the lower division: its best sides change places with the worst of
    // the division above (mi_linkedCompo).
    void applyPromotionRelegation();
};

// The match format code (mi_format) of the competition with the id; 0 when
// no competition has the id.
int32_t competitionFormat(int32_t id);

// A dated event of a competition's calendar. Its save image is 36 bytes.
struct CCompoEvent {
    int32_t mi_seasonSelector = 0; // -1 even seasons, -2 odd seasons, -3 every season, else one season id
    int32_t mi_code = 0;           // what the event does
    int32_t mi_day = 0;            // day within the season half it fires on
    int32_t mi_compo = 0;          // competition it acts on
    int32_t mai_args[4] = {};      // meaning by event code
    uint8_t mb_done = 0;           // carried out this season half
};

constexpr size_t kCompoEventImageSize = 36;
void writeCompoEvent(ByteWriter& out, const CCompoEvent& event);
void readCompoEvent(ByteReader& in, CCompoEvent& event);
