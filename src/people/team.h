#pragma once
// A domestic side: a senior club, or the 2nd XI or U19 side attached to a
// senior club. Club ids are 1000 and above; every club lives in db_teams.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "stats/records_basin.h"

class ByteReader;
class ByteWriter;

// Club classes: which domestic structure a club plays in, and which club id
// of a player names it.
enum : int32_t {
    TEAM_CLASS_NORTHERN = 1,   // the player's mi_nhTeam
    TEAM_CLASS_SOUTHERN = 2,   // the player's mi_shTeam
    TEAM_CLASS_SPRING_T20 = 3, // the player's mi_islTeam
    TEAM_CLASS_WINTER_T20 = 4, // the player's mi_bblTeam
};

// Kinds of club.
enum : int32_t {
    TEAM_KIND_SENIOR = -1,
    TEAM_KIND_SECOND_XI = 1,
    TEAM_KIND_U19 = 2,
};

constexpr int kSquadSlots = 40;
constexpr int kXiSlots = 11;
constexpr int kFormats = 3;       // 0 first-class, 1 one-day, 2 twenty-over
constexpr int kRoleSlots = 4;     // keeper, captain, opening bowler 1, opening bowler 2

// One entry of a club's coaching job list.
struct CTeamJob {
    int32_t mi_kind = 0;   // 0 an application, 2 a former coach removed from the post
    int32_t mi_staff = -1; // staff id
};

struct CTeam {
    int32_t mi_id = 0;                 // club id, 1000 or more
    char ms_name[50] = {};
    char ms_shortName[6] = {};
    int32_t mi_country = 0;            // id of the club's country
    int32_t mi_homeGround = -1;        // ground id
    int32_t mi_coach = -1;             // staff id of the coach; below 1 none
    int32_t mi_squad[kSquadSlots];     // player indices, -1 an empty slot
    int32_t mi_tier = 10;              // 5..20 once the finances are opened
    float mf_xiStrength = 0.0f;        // average XI rating, stored at the season roll-over
    uint8_t mb_offered = 0;            // offered to coach; in the daily job market
    int32_t mi_class = 0;              // 1..4, see TEAM_CLASS_*
    int32_t mi_kind = TEAM_KIND_SENIOR;
    int32_t mi_parent = -1;            // senior club of a 2nd XI or U19 side
    int32_t mi_counterA = 0;           // kept and saved
    int32_t mi_u19Ground = -1;         // home ground of the U19 side when it is made
    int32_t mi_spareGround = -1;       // a third ground, kept and saved
    int32_t mi_secondXiGround = -1;    // home ground of the 2nd XI when it is made
    int32_t mi_xi[kFormats][kXiSlots]; // the current XI per format
    int32_t mi_xiFormat = 0;           // the format whose XI is shown and rated
    int32_t mi_sheetXi[kFormats][kXiSlots];  // XI the match set-up checks against club ids
    int32_t mi_fieldedXi[kFormats][kXiSlots]; // XI last sent onto the field
    int32_t mi_captains[kFormats];
    int32_t mi_roleSlots[kFormats][kRoleSlots];
    uint8_t mb_playingToday = 0;       // a fixture of the club is being played today
    int32_t mi_counterB = 0;           // kept and saved
    int32_t mi_youthCounter = 0;       // zeroed when overage U19 players are released
    float mf_jobSecurity = 100.0f;     // of the club coach, 0..100
    std::vector<CTeamJob> mc_jobs;
    // The finance block: pounds; monthly arrays indexed by month - 1.
    float mf_balance = 0.0f;
    int32_t mi_salaryBudget = 0;
    float mf_handouts[12] = {};
    float mf_prizeMoney[12] = {};
    float mf_gateReceipts[12] = {};
    float mf_wages[12] = {};
    float mf_penalties[12] = {};
    int32_t mi_overseasCount = 0;      // squad players not eligible for the club's country
    int32_t mi_seasonCounter = 0;      // zeroed by the season set-up and roll-over
    // Stores 0..2 all-time, 3..5 the current season, each by format.
    CSideRecords mo_records;

    CTeam();

    // Back to the values a reader fills over; names, job list and finances
    // are left as they are.
    void reset();
    // Completes a record read from a table: clears the selection state, opens
    // the balance by tier (plus a random part) and fills missing grounds.
    void initFinances();

    void clearSquad();
    // Puts the player into the first empty slot and records the club in his
    // club id of the club's class; a full squad changes nothing.
    void addToSquad(int32_t player);
    // Packs the squad to the front in order and recounts mi_overseasCount.
    void compactSquad();
    // 1-based place of the player in the squad by general rating, -1 when he
    // is not in the squad.
    int getPlayerRank(int32_t player) const;

    // Mean rating of the squad for format kind 1..3.
    float getSquadAverageRating(int kind) const;
    // Mean ability of the squad; never below 1.0 when nobody counts.
    float getSquadAverageAbility() const;
    // Mean rating of the XI of mi_xiFormat; 0.0 for a format outside 0..2.
    float getXiAverageRating() const;

    // Squad players who are fit, not rested by their country and present.
    int countAvailablePlayers() const;

    // -1, 1 or 2; 0 for any other stored value.
    int getKind() const;
    // The senior club of a 2nd XI or U19 side, else the club itself.
    int32_t getParentTeamId() const;

    // "Vacant", "Very insecure", "Insecure", "Secure", "Very secure" or "-".
    const char* getJobSecurityWord() const;

    // Squad filling (clubs_table.cpp): up to count players from the pool
    // are given to the club id, free players of the club's country first.
    void assignPlayers(int32_t count, int32_t clubId);

    // Club management (club_management.cpp). Format kinds of the captaincy:
    // 0 all formats, 1 first-class, 2 one-day, 3 twenty-over. The player
    // screen names the new captain (its selected player).
    void appointCaptain(int32_t player, int32_t formatKind);
    void removeCaptain(int32_t player, int32_t formatKind, uint8_t notify);
    // Mode -1 picks all three captains again, -2 only the missing ones.
    void ensureCaptains(int32_t mode);
    // After a domestic result: 1 won, 2 lost, 3 tied, 4 drawn.
    void updateCoachSecurity(int32_t resultKind, float opponentStrength);
    void cancelCoachOrders();
    void appointCoach(int32_t staffId);
    void applyForCoachJob(int32_t staffId);
    // The salaries of the squad in the contracts of the club's season.
    int32_t getSalaryTotal() const;
    // The year's player wages and home-board penalties: the twelve months summed.
    float getYearWages() const;
    float getYearPenalties() const;
    // Indices into db_transfers of the moves into (incoming 1) or out of the
    // club, of one season (season id above 0) or of every season.
    void listTransfers(int32_t season, uint8_t incoming, std::vector<int32_t>& out) const;

    // The club's block in a save file, field by field.
    void write(ByteWriter& out) const;
    // Reads a club block written by write(); the job list is replaced. False
    // when the bytes end early or a count does not fit what is left.
    bool read(ByteReader& in);
};

// Bytes of a club's save block with no job list entries (each entry adds 8).
constexpr size_t kTeamSaveSize = 1146 + kSideRecordStores * kRecordsBasinBytes;

// True when the general rating of player a is higher than that of player b.
bool compareSquadRating(int32_t a, int32_t b);
