#pragma once
// An international side: a senior side (ids 1 to 99), its 'A' side (id + 100)
// or its U19 side (id + 200). Every side lives in db_countries.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "people/team.h"
#include "stats/records_basin.h"

class ByteReader;
class ByteWriter;
struct CSquadChanges;

// Kinds of international side.
enum : int32_t {
    COUNTRY_KIND_SENIOR = 0,
    COUNTRY_KIND_A = 1,
    COUNTRY_KIND_U19 = 2,
};

// The senior side of an international side: ids 200 and above are U19 sides
// (the senior's id + 200), 100 and above 'A' sides (+ 100), the rest senior.
int32_t seniorSide(int32_t side);

// The side's name; "" for an id no side has.
const char* countryName(int32_t id);

struct CCountry;
// The side of the id; nullptr for an id no side has.
CCountry* findCountry(int32_t id);

// One entry of a side's coaching job list.
struct CCountryJob {
    int32_t mi_kind = 0;   // 0 applied, 1 offered, 2 a former coach who lost the post
    int32_t mi_staff = -1; // staff id
};

struct CCountry {
    int32_t mi_id = 0;
    int32_t mi_kind = COUNTRY_KIND_SENIOR;
    uint8_t mb_spareFlagA = 1;         // kept and saved; 'A' and U19 sides copy the senior's
    char ms_name[20] = {};
    char ms_parentName[20] = {};       // the senior side's name for an 'A' or U19 side
    char ms_shortName[6] = {};
    int32_t mi_regionGroup = 0;        // sides of one group may share players
    float mf_quality = 0.0f;           // strength of the player stock
    int32_t mi_testStatus = 0;         // 1 plays Test matches
    int32_t mi_odiStatus = 0;          // 1..4 plays one-day internationals, 5 does not
    uint8_t mb_spareFlagB = 1;         // kept, not saved
    char ms_altName[20] = {};
    char ms_competitionName[20] = {};  // the name shown in competitions 502 to 504
    char ms_altShortName[6] = {};
    int32_t mi_coach = -1;             // staff id, -1 none
    float mf_jobSecurity = 100.0f;     // of the coach, 0..100
    std::vector<CCountryJob> mc_jobs;
    uint8_t mb_playingToday = 0;       // a fixture of the side is being played today
    uint8_t mb_squadConfirmed[4] = {}; // home Test, touring Test, one-day, twenty-over
    uint8_t mb_contractsLocked = 0;    // central contracts fixed until the next award; not saved
    uint8_t mb_usesCentralContracts = 0;
    int32_t mi_contractLimit = 0;      // largest central-contract list
    std::vector<int32_t> mi_centralContracts; // player ids
    uint8_t mb_regionEligibility = 0;
    uint8_t mb_acceptsHomeQualified = 0;
    // Further values of the countries table, kept and saved.
    int32_t mi_tableSetting1 = -1;
    int32_t mi_tableSetting2 = 0;
    uint8_t mb_tableSetting3 = 0;
    uint8_t mb_tableSetting4 = 0;
    int32_t mi_tableSetting5 = 0;
    uint8_t mb_tableSetting6 = 0;
    int32_t mi_tableSetting7 = 40;
    int32_t mi_tableSetting8 = 0;
    uint8_t mb_spareFlagC = 0;         // kept and saved; 0 for 'A' and U19 sides
    int32_t mi_spareCounter = 0;       // kept and saved
    int32_t mi_squadType = 1;          // 0 home Test, 2 touring Test, 1 or 3 one-day, 6 twenty-over
    int32_t mi_captains[kFormats];
    std::vector<int32_t> mi_squads[kFormats];         // Test, one-day, twenty-over
    std::vector<int32_t> mi_previousSquads[kFormats]; // each list before its last naming
    int32_t mi_xi[kFormats][kXiSlots];
    int32_t mi_xiFormat = 0;           // the format whose XI is current
    int32_t mi_matchSheet[kFormats][kXiSlots]; // the eleven of the last match made, in sheet order
    int32_t mi_matchXi[kFormats][kXiSlots];    // the XI chosen for the last match made
    int32_t mi_roleSlots[kFormats][kRoleSlots]; // keeper, captain, opening bowlers 1 and 2
    // Stores 0..2 all-time, 3..5 the current season, each by format.
    CSideRecords mo_records;

    CCountry();

    // Member-by-member copy, lists and records stores included.
    void copyFrom(const CCountry& other);

    // ms_competitionName for competitions 502, 503 and 504, else ms_name.
    const char* getNameForMatchType(int32_t competition) const;
    // The senior side's id of an 'A' or U19 side, else the side's own id.
    int32_t getParentCountryId() const;
    // Mean strength of the current XI (every filled slot counts).
    float getXiAverageRating() const;
    // Mean strength of the first ten slots of the current XI (slots holding 0
    // or less are skipped).
    float getXiTopTenRating() const;
    // Empties the current XI and its role slots.
    void clearXi();
    // Chooses the XI of the current format automatically, with its keeper,
    // captain and opening bowlers.
    void selectXi();
    // Whether the squad list of the current squad type holds the player.
    bool isInCurrentSquad(int32_t player) const;
    // The player's place in a side's squad of a format (0 Test, 1 one-day,
    // 2 twenty-over): 0 not in it, 1 named, 2 named and the squad confirmed
    // (for Test either the home or the touring flag). 0 for a side index or
    // format out of range.
    static int32_t getSquadStatusOfPlayer(int32_t format, int32_t countryIndex, int32_t player);

    // Central contracts (central_contracts.cpp). The offer and cancellation
    // answer whether the list changed.
    bool offerCentralContract(int32_t player);
    bool cancelCentralContract(int32_t player);
    void confirmCentralContracts();
    void awardCentralContracts();
    void reviewCentralContracts();
    void updateContractPlayerFlags();

    // The coaching post (country_posts.cpp). updateCoachSecurity takes a
    // result (1 won, 2 lost, 3 tied, 4 drawn) with the opponent's strength,
    // or a tournament event code in place of the strength.
    const char* getJobSecurityWord() const;
    void updateCoachSecurity(int32_t result, float value);
    void sackCoach();
    void applyForCoachJob(int32_t staffId);
    void appointCoach(int32_t staffId);

    // The national squad lifecycle (people/national_squads.cpp): naming,
    // checking, calling up and releasing the squads.
    bool addToSquad(int32_t player);
    bool dropFromSquad(int32_t player);
    bool validateSquad();
    void confirmTestSquad();
    void confirmOdiSquad();
    void confirmT20Squad();
    void releaseTestSquad();
    void releaseOdiSquad();
    void releaseT20Squad();
    void clearSquadOfCurrentType();
    void diffSquad(int32_t format, CSquadChanges& changes) const;

    // International captains (people/captains.cpp): kind 0 all formats,
    // 1 Test, 2 one-day, 3 twenty-over.
    void appointCaptain(int32_t player, int32_t kind);
    void removeCaptain(int32_t mode, int32_t kind, int32_t player);
    static void ensureCaptains(int32_t sideId, int32_t format);

    // The side's block in a save file, field by field.
    void write(ByteWriter& out) const;
    // Reads a side block written by write(); the lists are replaced. False
    // when the bytes end early or a count does not fit what is left.
    bool read(ByteReader& in);
};

// Bytes of a side's save block with every list empty (each list entry adds 4,
// each job entry 8).
constexpr size_t kCountrySaveSize = 666 + kSideRecordStores * kRecordsBasinBytes;
