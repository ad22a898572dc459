#pragma once
// International tournaments (ids 505 to 550): groups in one or two stages,
// then knockout rounds, each tournament one CTournament in db_tournaments.
// The CCompetition of the same id carries its name, format, points and past
// winners.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "competitions/competition.h"
#include "data/date.h"

class ByteReader;
class ByteWriter;

// A dated round of a tournament: the kind files it (1 to 10 first-stage
// group kind, 11 to 20 second-stage group kind - 10, 25 extra, 45
// quarter-finals, 50 semi-finals, 75 final).
struct CTournamentRoundDate {
    int32_t mi_round = 0;   // round number as read
    int32_t mi_kind = 0;
    int32_t mi_day = 0;     // offset in days from the tournament's start day
};

constexpr size_t kTournamentRoundDateImageSize = 12;
void writeTournamentRoundDate(ByteWriter& out, const CTournamentRoundDate& date);
void readTournamentRoundDate(ByteReader& in, CTournamentRoundDate& date);

// An entry of a tournament's qualification list: the side comes from its
// source and position when the tournament starts.
struct CTournamentEntrant {
    int32_t mi_group = 0;    // first-stage group, counted from 1
    int32_t mi_source = 0;   // a competition, a tournament, a club or 10000 + a side id
    int32_t mi_position = 0; // the place in the source
};

constexpr size_t kTournamentEntrantImageSize = 12;
void writeTournamentEntrant(ByteWriter& out, const CTournamentEntrant& entrant);
void readTournamentEntrant(ByteReader& in, CTournamentEntrant& entrant);

// One group of a tournament stage.
struct CTournamentGroup {
    int32_t mi_reserved1 = 0;  // kept; the tournament logic does not use it
    int32_t mi_groundA = 0;    // first host ground of the group
    int32_t mi_groundB = 0;    // second host ground of the group
    int32_t mi_reserved2 = 0;  // kept; the tournament logic does not use it
    std::vector<CStandingsRow> mvo_rows;               // the group's table
    std::vector<CTournamentRoundDate> mvo_roundDates;  // one per round, in round order
};

// Gives a group an empty table and an empty round list (a group the
// tournaments table or a saved career creates).
void initTournamentSubRecord(CTournamentGroup& group);

// A tournament's group or overall table in its order: points, then net run
// rate (each row's brought up to date first), higher first. The world's
// tables and the screens' copies are sorted by this one rule.
void sortTournamentTable(std::vector<CStandingsRow>& rows);

struct CTournament {
    uint8_t mb_started = 0;         // the schedule has been generated
    int32_t mi_id = 0;              // 505 to 550
    int32_t mi_host = 0;            // host side id, -1 none
    int32_t mi_startDay = 0;        // day within the season the day offsets count from
    int32_t mi_option = 0;          // read with the tournament and kept
    int32_t mi_curstage = 0;        // 1 groups, 8 second groups, 6 quarter-finals, 3 semi-finals, 4 final
    int32_t mi_firstStageGroupCount = 0;
    int32_t mi_secondStageGroupCount = 0;
    int32_t mi_year = 0;            // year the schedule was generated in
    int32_t mi_firstDay = 0;        // first day of its unplayed fixtures
    int32_t mi_lastDay = 0;         // last such day
    std::vector<CTournamentGroup> mvo_firstStage;
    std::vector<CTournamentGroup> mvo_secondStage;
    std::vector<CStandingsRow> mvo_overallTable;
    std::vector<CTournamentEntrant> mvo_entrants;   // the qualification list
    int32_t mi_quarterFinalists[8]; // ties 0 v 1, 2 v 3, 4 v 5, 6 v 7
    int32_t mi_semiFinalists[4];    // ties 0 v 1, 2 v 3
    int32_t mi_finalists[2];
    int32_t mi_placings[5] = {-1, -1, -1, -1, -1}; // champion, runner-up, third to fifth place
    std::vector<CTournamentRoundDate> mvo_extraRoundDates;    // kind 25
    std::vector<CTournamentRoundDate> mvo_quarterFinalDates;  // kind 45, in tie order
    std::vector<CTournamentRoundDate> mvo_semiFinalDates;     // kind 50
    std::vector<CTournamentRoundDate> mvo_finalDates;         // kind 75
    CDate mo_startDate;             // the date of mi_firstDay
    int32_t mi_firstMatchDay = 0;   // day of the first round of the first group

    CTournament();

    // The first and last season day of its open (not cancelled) fixtures,
    // both 0 when it has none, and its start date from the first day
    // (competitions/fixture.cpp).
    void computeDateRange();

    // -- The record and its stages (tournament.cpp) --
    // Empties every group table and the overall table, every knockout slot
    // -1 and the stage back to 1; groups, round dates and placings stay.
    void reset();
    // {group counted from 1, row of side1, row of side2}, -1 for what is not
    // found: in the groups of the current stage (second stage in stage 8,
    // else the first), stopping at the first group holding either side.
    std::array<int32_t, 3> findTeamsInCurrentStage(int32_t side1, int32_t side2) const;
    std::array<int32_t, 3> findTeamInFirstStage(int32_t side1, int32_t side2) const;
    std::array<int32_t, 3> findTeamInSecondStage(int32_t side1, int32_t side2) const;
    // Every group table and the overall table by points, then net run rate.
    void updateTables();
    // How many sides of each first-stage group go on, by the stage that
    // follows: two into a second stage (the top two of four groups), the
    // eight quarter-finalists, the four semi-finalists or the two finalists
    // shared among the groups; 0 when the groups lead nowhere.
    int32_t sidesThroughEachGroup() const;

    // -- Schedule and group stages (tournament_schedule.cpp) --
    // The first stage from the qualification list: groups, news, fixtures at
    // the host's grounds, squads, the competition's entrants, the date range.
    // Expects reset() and the host and start day to be set.
    void generateSchedule();
    // "%b %Y" or "%s - %s" of the first and last days (tour_texts.cpp).
    const char* dateRangeText() const;
    // The second stage of two groups from the first four groups' top two.
    void startSecondStage();
    // Each first-stage side's squad: asked of the user or picked.
    void prepareSquads();

    // -- Knockout stages (tournament_knockouts.cpp) --
    void drawQuarterFinals();
    void drawSemiFinalsFromSecondStage();
    void drawStraightSemi();
    void drawSemiFinalsFromQuarterFinals();
    // Drawn by the result that settles the second finalist.
    void drawFinal();

    // -- Results and the close (tournament_results.cpp) --
    void recordResult(int32_t side1, int32_t side2, int32_t winner, int32_t result, int32_t batting1,
                      int32_t batting2, int32_t bowling1, int32_t bowling2, int32_t runs1, int32_t balls1,
                      int32_t runs2, int32_t balls2);
    // News, quality rewards, the competition's history and the coach's
    // honours of a finished tournament.
    void close();
};

// The stages of mi_curstage.
constexpr int32_t kStageGroups = 1;
constexpr int32_t kStageSemiFinals = 3;
constexpr int32_t kStageFinal = 4;
constexpr int32_t kStageQuarterFinals = 6;
constexpr int32_t kStageSecondGroups = 8;

// The side an entrant of the qualification list names: a place in a
// competition's table (source below 502), a placing of a tournament (505 to
// 549), a club (1001 to 6999) or a country (10000 + id); -1 when none.
int32_t tournamentEntrantSide(const CTournamentEntrant& entrant);

// Asks a coach to name a squad: role 1 touring party, 3 host, 4 and 6 the
// sides of a pairing, or a tournament id (505 to 549); format code 1 Test,
// 2 one-day, 3 twenty-over. Other combinations leave the kind unset.
void postSquadRequestNews(int32_t country, int32_t role, int32_t otherSide, int32_t formatCode);

// The name of group `index` (0 the first group of the first stage, the
// second stage's groups following on): "Group A" .. "Group Z", then
// "Group 27" and on.
std::string groupLabel(int index);
