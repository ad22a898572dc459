#pragma once
// The player record: every cricketer of the world is one CPlayer in
// db_players, his id being his index there. The record holds no pointers and
// is copied as plain data; its save image is written field by field.

#include <cstddef>
#include <cstdint>

#include "data/date.h"

class ByteReader;
class ByteWriter;
struct CAuction;
struct CInjury;
struct CPlayerExtra;

// True for the nationalities whose players go by first name and surname.
bool isFirstNameFirstCountry(int32_t nationality);

// A player's contract with one club.
struct CPlayerContract {
    CDate mc_dateJoined;  // "Date Joined"
    int32_t mi_status = 0; // 0 free agent .. 6 youth trial contract
    int32_t mi_salary = 0; // pounds per season
    int32_t mi_years = 0;  // seasons left; 0 = no contract with the club
};

// One statistics block of a player, and one record of the player history
// file.
struct CHistoryRecord {
    int32_t mi_teams[3];
    int32_t mi_player;
    int32_t mi_matches;
    int32_t mi_innings;
    int32_t mi_notOuts;
    int32_t mi_runs;
    int32_t mi_highScore;
    uint8_t mb_highScoreNotOut;
    int32_t mi_ballsFaced;
    int32_t mi_hundreds;
    int32_t mi_fifties;
    int32_t mi_catches;
    int32_t mi_stumpings;
    int32_t mi_fours;
    int32_t mi_sixes;
    int32_t mi_ballsBowled;
    int32_t mi_maidens;
    int32_t mi_runsConceded;
    int32_t mi_wickets;
    int32_t mi_bestWickets;
    int32_t mi_bestRuns;
    int32_t mi_bestMatchWickets;
    int32_t mi_bestMatchRuns;
    int32_t mi_fourWickets;
    int32_t mi_fiveWickets;
    int32_t mi_tenWicketMatches;
    float mf_battingAverage;
    float mf_bowlingAverage;
    float mf_bowlingStrikeRate;
    float mf_runsPerBall;
    double md_economyRate;
    int32_t mi_extraA; // season block: season id
    int32_t mi_extraB; // season block: match type

    CHistoryRecord();
    // Team ids to -1, every count, total and best figure to 0; the player,
    // the averages and rates and the two extra values are kept.
    void clearTotals();
    // Defined with the player history files.
    void addInnings(int32_t dismissal, int32_t runs, int32_t balls, int32_t fours, int32_t sixes);
    void addBowling(int32_t balls, int32_t wickets, int32_t maidens, int32_t runs, int32_t catches,
                    int32_t stumpings, int32_t firstWickets, int32_t firstRuns, bool combine);

    // Runs / completed innings (innings less not outs); -1 when no innings
    // was completed.
    void calcBattingAverage();
    // Runs conceded / wickets; 9999.16 when no wicket.
    void calcBowlingAverage();
    // Runs conceded / balls bowled x 6; 9999.16 when no ball bowled.
    void calcEconomyRate();
    // Balls bowled / 6 in whole overs.
    int32_t getOvers() const;
};

// The value of an average or rate that has no figure to stand on.
constexpr float kNoFigure = 9999.16f;

// Counters of a side's players by role.
struct CPlayerComposition {
    int32_t mi_openers = 0;
    int32_t mi_batsmen = 0;
    int32_t mi_keepers = 0;
    int32_t mi_allRounders = 0;
    int32_t mi_seamers = 0;
    int32_t mi_spinners = 0;
};

// The share of the aggression skill in the selection batting rating. A
// selection sets it for the format it chooses for (0.05 first-class, 0.28
// one-day, 0.45 twenty-over) and it keeps the value last set.
extern float g_battingAggressionWeight;

struct CPlayer {
    int32_t mi_id;
    int32_t mi_currentMatch;
    char ms_firstName[20];
    char ms_initials[6];
    char ms_surname[20];
    char ms_altSurname[20];
    int32_t mi_auxA;  // 1 or more: inactive (see isInactive)
    int32_t mi_islTeam;
    int32_t mi_islSeasons;
    int32_t mi_islWage;
    int32_t mi_auxB;
    int32_t mi_auxC;
    int32_t mi_bblTeam;
    int32_t mi_bblSeasons;
    int32_t mi_bblWage;
    int32_t mi_auxD;
    int32_t mi_filler;
    int32_t mi_roleOverride;
    int32_t mi_birthDay;
    int32_t mi_birthMonth;
    int32_t mi_birthYear;
    int32_t mi_nationality;
    int32_t mi_secondNationality;
    int32_t mi_nhTeam;
    int32_t mi_shTeam;
    CPlayerContract mc_nhContract;
    CPlayerContract mc_shContract;
    int32_t mi_baseBatting;
    int32_t mi_baseAggression;
    int32_t mi_baseBowling;
    int32_t mi_baseFielding;
    int32_t mi_leadership;
    int32_t mi_auxE;
    int32_t mi_auxF;
    int32_t mi_injuryProneness;
    int32_t mi_battingHand;
    int32_t mi_fcPosition;
    int32_t mi_loPosition;
    int32_t mi_auxG;
    int32_t mi_frontFoot;
    int32_t mi_backFoot;
    int32_t mi_offside;
    int32_t mi_onside;
    int32_t mi_vsPace;
    int32_t mi_vsSpin;
    int32_t mi_aggression;
    int32_t mi_battingPotential;
    int32_t mi_bowlingArm;
    int32_t mi_bowlingType;
    int32_t mi_auxH;
    int32_t mi_bowlSkill;
    int32_t mi_consistency;
    int32_t mi_variation;
    int32_t mi_movement;
    int32_t mi_bowlingPotential;
    int32_t mi_fieldingPreference;
    int32_t mi_keeper;
    int32_t mi_keepingCatching;
    int32_t mi_keepingMovement;
    int32_t mi_throwing;
    int32_t mi_speed;
    int32_t mi_catchingNear;
    int32_t mi_catchingFar;
    int32_t mi_catchRating;
    float mf_battingForm;
    float mf_bowlingForm;
    float mf_auxI;
    int32_t mi_auxJ;
    int32_t mi_auxK;
    int32_t mi_auxL;
    float mf_morale;
    float mf_fitness;
    uint8_t mb_injured;
    int32_t mi_injuryId;
    int32_t mi_injuryDays;
    uint8_t mb_centralContract;
    uint8_t mb_restedByCountry;
    uint8_t mb_retiredTest;
    uint8_t mb_retiredOdi;
    uint8_t mb_retiredT20i;
    uint8_t mb_noFirstClass;
    uint8_t mb_noOneDay;
    uint8_t mb_noT20;
    uint8_t mb_retired;  // retires at the end of the current season
    uint8_t mb_excluded;
    uint8_t mb_homeQualifiedAbroad;
    CDate mc_lastMatchDate;
    uint8_t mb_auxM;
    int32_t mi_xiSlot;
    int32_t mi_daysInjuredThisSeason;
    uint8_t mb_away;
    int32_t mi_awayKind; // with mb_away: 1 international duty, 500 / 501 franchise leagues
    uint8_t mb_generated;
    CHistoryRecord mc_stats[12];
    int32_t mi_missedMatches[3];

    // Construction and reset.
    CPlayer();
    void initStats();
    // Completes a record just read from a players table.
    void setLoadDefaults();

    // Names, each in its own static buffer.
    const char* getFullName() const;
    const char* getShortFullName() const;
    const char* getDisplayName() const;
    const char* getLongName() const;
    // isFirstNameFirstCountry of the player's nationality.
    bool isNamedFirstNameFirst() const;
    // An inactive player takes no part in the career: he is drawn in grey,
    // left out of the player searches and of national squads. Not to be
    // confused with mb_retired, a player who retires at the season's end.
    bool isInactive() const { return mi_auxA >= 1; }

    // Queries.
    int32_t getAge() const;
    bool isUnder19Eligible() const;
    bool isEligibleFor(int32_t sideId) const;
    bool isHomeQualifiedAbroad(int32_t countryId) const;
    int32_t getCurrentClub() const;
    int32_t getClubSquadStatus(int32_t sideId) const;
    int32_t isWithNationalSquad(int32_t countryIndex) const;
    bool hasExtra(int32_t type) const;
    CPlayerExtra getRetirementAgeFloor() const;
    CPlayerExtra findFormerCaptaincy(int32_t sideId, int32_t kind) const;

    // Ratings.
    float getRating(int32_t kind) const;
    float getAbility() const;
    // The fitness as the ratings and selections read it: travel may leave
    // mf_fitness below 0, which counts as 0.
    float ratedFitness() const { return mf_fitness < 0.0f ? 0.0f : mf_fitness; }
    // The batting rating at the weight of aggression the last selection set
    // (g_battingAggressionWeight), or at the weight given.
    static int32_t getBattingRating(int32_t player);
    static int32_t getBattingRating(int32_t player, float aggressionWeight);
    static int32_t getBowlingRating(int32_t player);
    float getMeanBattingSkill() const;
    float getBattingSkill() const;
    // Bowling ratings of the selections: 0 for an index outside the table.
    static float getSquadPaceRating(int32_t player);
    static float getMatchPaceRating(int32_t player);
    static float getSpinRating(int32_t player);

    // Roles: class 1 batsman, 2 wicket-keeper, 3 all-rounder, 4 bowler.
    int32_t getRoleClass() const;
    int32_t getRoleCode() const;
    void addToComposition(CPlayerComposition& composition) const;

    // Statistics.
    void recalcCareerAverages();

    // Morale and injury news (morale.cpp). Every change of mf_morale goes
    // through adjustMorale; the announcements tell the coaches of the
    // player's clubs.
    void adjustMorale(int32_t event, float amount, float factor);
    static void announceInjury(int32_t player);
    static void announceRecovery(int32_t player);

    // Texts.
    const char* getFirstClassPositionText() const;
    const char* getLimitedPositionText() const;
    const char* getBowlingTypeCode() const;
    const char* getBowlingTypeText() const;
    const char* getFieldingPositionText() const;
    const char* getMoraleWord() const;
    const char* getInjuryLengthText() const;
    static const char* getContractStatusText(int32_t status);
    // A paragraph about the player for news texts, for format 0 first-class,
    // 1 List A or 2 twenty-over (describe.cpp). Recomputes the averages it
    // reads. Static buffer.
    const char* describe(int32_t format);

private:
    void moveBattingPotentialOfBowler();
};

// Element accessors of the injury kinds and the auctions, bounds-checked like
// the other table accessors: an index outside the table is logged and the
// program stops.
CInjury& getInjury(int32_t index);
CAuction& getAuction(int32_t index);

// Byte images of the records in save and history files.
constexpr size_t kContractImageSize = 48;
constexpr size_t kHistoryRecordImageSize = 144;
constexpr size_t kPlayerImageSize = 2288;

void writeContract(ByteWriter& out, const CPlayerContract& contract);
void readContract(ByteReader& in, CPlayerContract& contract);
void writeHistoryRecord(ByteWriter& out, const CHistoryRecord& record);
void readHistoryRecord(ByteReader& in, CHistoryRecord& record);
void writePlayer(ByteWriter& out, const CPlayer& player);
// Reads a whole player image; on a short read the reader's ok() turns false.
// Text fields come back terminated whatever the bytes held.
void readPlayer(ByteReader& in, CPlayer& player);

// The birth dates the game knows: day 1..31, month 1..12, year
// kFirstBirthYear..kLastBirthYear. The tables bring every player into them;
// a save holding a player outside them is refused, since an age is counted
// as a difference of years.
constexpr int32_t kFirstBirthYear = 1900;
constexpr int32_t kLastBirthYear = 2100;
bool hasKnownBirthDate(const CPlayer& player);
