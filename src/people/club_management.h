#pragma once
// The rules that change a club while a career runs, beside the CTeam members
// declared with the record (captains, the coach's job security, appointments
// and applications, the salary total, the lists of moves): salary budgets,
// player contracts with clubs and releases, the friendlies count and the
// accessors of the moves and offers tables.

#include <cstdint>

#include "people/team.h"
#include "people/transfers.h"

// News kinds filed by the club rules.
enum : int32_t {
    NEWS_CLUB_COACH_APPOINTED = 1,
    NEWS_CLUB_COACH_REPLACED = 2,
    NEWS_CLUB_COACH_SACKED = 7,
    NEWS_CLUB_JOB_APPLICATION = 10,
    NEWS_PLAYER_RELEASED = 5001,
    NEWS_PLAYER_RELEASE_REFUSED = 5004,
    NEWS_CLUB_CAPTAIN_APPOINTED = 9201, // + format kind 0..3
    NEWS_CLUB_CAPTAIN_REMOVED = 9205,   // + format kind 0..3
    NEWS_CLUB_HAS_SECOND_XI = 13001,
    NEWS_CLUB_HAS_U19 = 13002,
};

// The job security below which a club coach is sacked.
constexpr float kCoachSackingSecurity = 75.0f;

// Results of releaseFromClub.
constexpr int32_t kReleaseDone = 41;
constexpr int32_t kReleaseRefused = 43;
// A release that is not forced goes ahead only while the club holds at least
// this many players (counted before the release).
constexpr int kReleaseMinimumSquad = 14;

// The player screen's words for a refused release, naming the minimum squad.
// Static buffer.
const char* getReleaseRefusalText();

// Sets the salary and seasons of the player's contract with the club (the
// northern-season contract when the club is his northern club, else the
// southern one); a U19 club gives a youth trial contract of one season
// without salary. Returns the club's kind; 0, after a log line, when the
// player or the club does not exist.
int32_t setClubContract(int32_t player, int32_t clubId);

// Releases the player from one of his clubs: which 1 northern, 2 southern,
// 3 spring league, 4 winter league. Unless forced, the club must keep
// kReleaseMinimumSquad players. Returns kReleaseDone or kReleaseRefused.
int32_t releaseFromClub(int32_t player, int32_t which, uint8_t forced);

// Every club of class 1 or 2: the salary budget is half the balance.
void resetSalaryBudgets();

// The club's fixtures of the current season: kind 1 the multi-day
// friendlies (494 to 497), 2 the one-day friendly (498), 3 the twenty-over
// friendly (499); 0 for another kind.
int countTeamFixturesThisSeason(int32_t clubId, int32_t kind);

// Element i of db_transfers; an index outside the table is logged and stops
// the program.
CTransfer& getTransfer(int32_t index);
int32_t getContractOfferCount();
CContractOffer& getContractOffer(int32_t index);
