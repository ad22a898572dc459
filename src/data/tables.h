#pragma once
// The global tables of the world: one growable array of plain records per
// kind, addressed by index, owned for the life of the process.
//
// Ids and indices differ except for players (a player's id is his index in
// db_players). -1 marks an empty id or slot everywhere. Side ids of 1000 and
// above are clubs (db_teams), below 1000 international sides (db_countries).
//
// Id lookups scan their table from the first record and return the index of
// the first record with the id, or 0 when none has it (or the table is
// empty): callers that must tell an absent id from the first record test
// existence first.

#include <cstdint>
#include <string>
#include <vector>

#include "world/news.h"
#include "competitions/competition.h"
#include "competitions/tournament.h"
#include "competitions/fixture.h"
#include "competitions/tour.h"
#include "data/competition_tables.h"
#include "data/international.h"
#include "data/places.h"
#include "data/player_tables.h"
#include "data/seasons.h"
#include "match/bbb_files.h"
#include "match/bowl_plan.h"
#include "match/match.h"
#include "people/country.h"
#include "people/player.h"
#include "people/staff.h"
#include "people/team.h"
#include "people/transfers.h"
#include "stats/records_basin.h"

// People.
extern std::vector<CPlayer> db_players;
extern std::vector<CTeam> db_teams;
extern std::vector<CCountry> db_countries;
extern std::vector<CStaff> db_staff;
extern std::vector<CCoach> db_coaches;
extern std::vector<CInjury> db_injuries;
extern std::vector<CPlayerExtra> db_playerExtras;
extern std::vector<CContractOffer> db_contractOffers;
extern std::vector<CTransfer> db_transfers;
extern std::vector<CAuction> db_auctions;

// Calendar and places.
extern std::vector<CSeason> db_seasons;
extern std::vector<CGround> db_grounds;
extern std::vector<CWeatherRegion> db_weatherRegions;

// International head-to-head rows.
extern std::vector<CIntRecord> db_intRecords;

// Competitions, tours and fixtures.
extern std::vector<CCompetition> db_competitions;
extern std::vector<CTournament> db_tournaments;
extern std::vector<CCompoEvent> db_compoEvents;
extern std::vector<CTour> db_tours;
extern std::vector<CTour> db_tourTemplates;
extern std::vector<CTourEvent> db_tourEvents;
extern std::vector<CFixture> db_fixtures;
extern std::vector<CSeries> db_series;
extern std::vector<CTriSeries> db_triSeries;

// Matches: allocated with new, held in db_matches for their day, then moved
// to db_archivedMatches. The two lists own their matches: a match leaves
// them only by moving from one to the other or through freeMatches, and
// whatever is left in them is freed at exit.
extern std::vector<CMatch*> db_matches;
extern std::vector<CMatch*> db_archivedMatches;

// Deletes every match of the list and empties it.
void freeMatches(std::vector<CMatch*>& list);
// Deletes the matches of db_matches and db_archivedMatches and empties both.
void freeAllMatches();

// Fielding shapes, one field-setup table per format group.
extern std::vector<CFieldSetup> db_fieldSetupsMultiDay;
extern std::vector<CFieldSetup> db_fieldSetupsOneDay;
extern std::vector<CFieldSetup> db_fieldSetupsT20;
extern std::vector<CFieldingPosition> db_fieldingPositions;

// The field-setup table of the current format group; points at
// db_fieldSetupsT20 until the format tables are first selected.
extern std::vector<CFieldSetup>* g_curFieldSetups;

// The twelve bowling-plan tables by table group and bowler class (0, 1, 2):
// group 0 holds every format, groups 1 to 3 the multi-day, one-day and
// twenty-over plans.
constexpr int kBowlPlanGroups = 4;
constexpr int kBowlerClasses = 3;
extern std::vector<CBowlPlan> db_bowlPlans[kBowlPlanGroups][kBowlerClasses];
// The three all-format tables, db_bowlPlans[0].
extern std::vector<CBowlPlan> (&db_allBowlPlans)[kBowlerClasses];

// News templates.
extern std::vector<CNewsTemplate> db_newsTemplates;

// Ball-by-ball data rows, in file order.
extern std::vector<CBallCommentRow> db_ballCommentary;
extern std::vector<CShotCommentRow> db_shotCommentary;

// The nine global records stores.
extern CRecordsBasin db_firstClassRecords;
extern CRecordsBasin db_testRecords;
extern CRecordsBasin db_listARecords;
extern CRecordsBasin db_odiRecords;
extern CRecordsBasin db_t20Records;
extern CRecordsBasin db_t20iRecords;
extern CRecordsBasin db_customTestRecords;
extern CRecordsBasin db_customOdiRecords;
extern CRecordsBasin db_customT20Records;

// The number of clubs (kept up to date by the club code) and the bound of a
// valid player number everywhere.
extern int32_t g_teamCount;
extern int32_t g_playerCount;

// A player number below the player count that the table holds.
bool isValidPlayer(int32_t player);
// An index into the player table, whatever the player count says.
bool isPlayerRecord(int32_t player);

// Element accessors: the record at an index of its table. An index outside
// the table is a programming error: it is logged and the program stops.
CPlayer& getPlayer(int32_t index);
CTeam& getTeam(int32_t index);
CCountry& getCountry(int32_t index);
CStaff& getStaff(int32_t index);
CCoach& getCoach(int32_t index);
CCompetition& getCompetition(int32_t index);
CTournament& getTournament(int32_t index);
CSeason& getSeason(int32_t index);
CCompoEvent& getCompoEvent(int32_t index);
CSeries& getSeries(int32_t index);
CTriSeries& getTriSeries(int32_t index);
CGround& getGround(int32_t index);
CWeatherRegion& getWeatherRegion(int32_t index);
CFieldingPosition& getFieldingPosition(int32_t index);

// Count accessors.
int32_t getPlayerCount();
int32_t getTeamCount();
int32_t getCoachCount();
int32_t getCompetitionCount();
int32_t getSeriesCount();
int32_t getFieldingPositionCount();

// Id lookups (index of the first record with the id; 0 when none has it).
int32_t getTeamIndex(int32_t id);
int32_t getCountryIndex(int32_t id);
int32_t getCompetitionIndex(int32_t id);
int32_t getTournamentIndex(int32_t id);
int32_t getStaffIndex(int32_t id);
int32_t getGroundIndex(int32_t id);
int32_t getWeatherRegionIndex(int32_t id);
int32_t getSeasonIndex(int32_t id);
int32_t getInjuryIndex(int32_t id);
int32_t getTourIndex(int32_t id);
int32_t getSeriesIndex(int32_t id);
// By fixture number.
int32_t getFixtureIndex(int32_t id);
// By the match id of the pointed-to match.
int32_t getMatchIndex(int32_t id);
int32_t getArchivedMatchIndex(int32_t id);
// In the current format group's field-setup table.
int32_t getFieldSetupIndex(int32_t id);

// The short name of a side: a club (id 1000 and above) or an international
// side, the record its id lookup gives (the first for an unknown id); "" while
// that table is empty.
const char* sideShortName(int32_t side);

// Exists tests.
bool countryExists(int32_t id);
bool teamExists(int32_t id);
bool competitionExists(int32_t id);
bool tournamentExists(int32_t id);
bool staffExists(int32_t id);
// The same test as teamExists.
bool isTeamIdKnown(int32_t id);

// True when no match of db_matches has the id (the archive is not searched).
bool isMatchIdFree(int32_t id);
// 1 when a match of db_matches has the id, else 2 when one of
// db_archivedMatches has it, else 0.
int32_t findMatchListOfId(int32_t id);

// The id of the first ground whose name contains the text (case-sensitive
// bytes); 0 when none does.
int32_t findGroundIdByName(std::string text);

// The index in db_matches of the first match whose team sheets (side 1's
// eleven, then side 2's) hold the player; -1 when none does. A sheet entry
// outside the valid player numbers is logged and taken as player 0.
int32_t findMatchOfPlayer(int32_t player);

// Records a former captaincy: appends {player, 41, side id, format kind} to
// db_playerExtras.
void addPlayerExtra(int32_t player, int32_t id, int32_t kind);

// Appends the value unless the list already holds it.
void addUniqueInt(int32_t value, std::vector<int32_t>& list);
// Whether the list holds the value.
bool containsInt(const std::vector<int32_t>& list, int32_t value);

// The staff member with the id; null when none has it.
CStaff* findStaff(int32_t id);

// The competition a record read from a table belongs to; null, with a log
// line naming what was skipped, when no competition has the id.
CCompetition* attachedCompetition(int32_t id, const char* what);

// Fills the total with the sum of the head-to-head rows of the format whose
// side is the side and whose opponent is the opponent (-1 takes any side or
// opponent): the five counters added, the highest total the largest, the
// lowest completed total the lowest positive one (or the last row's value
// when none is positive). Returns the total.
CIntRecord& sumIntRecords(CIntRecord& total, int32_t side, int32_t format, int32_t opponent);

// Sort predicates over indices into db_countries and db_teams: true when the
// name of a sorts before the name of b (byte order).
bool compareCountriesByName(int32_t a, int32_t b);
bool compareTeamsByName(int32_t a, int32_t b);
