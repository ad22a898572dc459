/*
 * Defines the global record tables declared in the header and the helpers that read them. Index
 * accessors all go through one bounds-checked template that logs and aborts on a bad index. Id
 * lookups scan from the front through findFirst or findMatch, and indexOrFirst folds a miss into
 * index 0. The exists tests, findStaff and attachedCompetition use the raw -1 instead, so an
 * absent id stays distinct from the first record. A file-local object frees whatever matches
 * remain in the two match lists when static objects are destroyed, and name comparisons first copy
 * fixed-size char fields into strings bounded by their field size.
 */
#include "data/tables.h"

#include <cstdlib>
#include <cstring>

#include "platform/log.h"

std::vector<CPlayer> db_players;
std::vector<CTeam> db_teams;
std::vector<CCountry> db_countries;
std::vector<CStaff> db_staff;
std::vector<CCoach> db_coaches;
std::vector<CInjury> db_injuries;
std::vector<CPlayerExtra> db_playerExtras;
std::vector<CContractOffer> db_contractOffers;
std::vector<CTransfer> db_transfers;
std::vector<CAuction> db_auctions;

std::vector<CSeason> db_seasons;
std::vector<CGround> db_grounds;
std::vector<CWeatherRegion> db_weatherRegions;

std::vector<CIntRecord> db_intRecords;

std::vector<CCompetition> db_competitions;
std::vector<CTournament> db_tournaments;
std::vector<CCompoEvent> db_compoEvents;
std::vector<CTour> db_tours;
std::vector<CTour> db_tourTemplates;
std::vector<CTourEvent> db_tourEvents;
std::vector<CFixture> db_fixtures;
std::vector<CSeries> db_series;
std::vector<CTriSeries> db_triSeries;

std::vector<CMatch*> db_matches;
std::vector<CMatch*> db_archivedMatches;

void freeMatches(std::vector<CMatch*>& list)
{
    for (CMatch* match : list)
        delete match;
    list.clear();
}

void freeAllMatches()
{
    freeMatches(db_matches);
    freeMatches(db_archivedMatches);
}

namespace {

// Frees the matches still held at exit. Defined after the two lists, so it
// is destroyed before them.
struct MatchListsOwner {
    ~MatchListsOwner() { freeAllMatches(); }
};
const MatchListsOwner g_matchListsOwner;

} // namespace

std::vector<CFieldSetup> db_fieldSetupsMultiDay;
std::vector<CFieldSetup> db_fieldSetupsOneDay;
std::vector<CFieldSetup> db_fieldSetupsT20;
std::vector<CFieldingPosition> db_fieldingPositions;
// Holds the address of a vector, not a copy, so switching format groups only means re-pointing it;
// getFieldSetupIndex reads through it on every call.
std::vector<CFieldSetup>* g_curFieldSetups = &db_fieldSetupsT20;

std::vector<CBowlPlan> db_bowlPlans[kBowlPlanGroups][kBowlerClasses];
// A reference to the row db_bowlPlans[0], so db_allBowlPlans[c] and db_bowlPlans[0][c] are the
// same vector for each class c.
std::vector<CBowlPlan> (&db_allBowlPlans)[kBowlerClasses] = db_bowlPlans[0];

std::vector<CNewsTemplate> db_newsTemplates;

std::vector<CBallCommentRow> db_ballCommentary;
std::vector<CShotCommentRow> db_shotCommentary;

CRecordsBasin db_firstClassRecords;
CRecordsBasin db_testRecords;
CRecordsBasin db_listARecords;
CRecordsBasin db_odiRecords;
CRecordsBasin db_t20Records;
CRecordsBasin db_t20iRecords;
CRecordsBasin db_customTestRecords;
CRecordsBasin db_customOdiRecords;
CRecordsBasin db_customT20Records;

int32_t g_teamCount = 0;
int32_t g_playerCount = 0;

namespace {

// The element at an index, or a logged stop for an index outside the table
// (negative indices fail the unsigned test like ones that are too large).
template <class T>
T& element(std::vector<T>& table, int32_t index, const char* tableName)
{
    if (static_cast<uint32_t>(index) >= table.size()) {
        logMessage("Error: index %d outside %s of %d records", index, tableName,
                   static_cast<int>(table.size()));
        // std::abort ends the process without running static destructors, so g_matchListsOwner
        // does not free the matches on this path.
        std::abort();
    }
    return table[static_cast<size_t>(index)];
}

// The index of the first record whose key equals the id, or -1.
template <class T, class Key>
int32_t findFirst(const std::vector<T>& table, int32_t id, Key key)
{
    // Linear scan from index 0: with duplicate keys the lowest index wins, and each lookup costs
    // one pass over the table.
    for (size_t i = 0; i < table.size(); ++i) {
        if (key(table[i]) == id)
            return static_cast<int32_t>(i);
    }
    return -1;
}

template <class T>
int32_t findById(const std::vector<T>& table, int32_t id)
{
    return findFirst(table, id, [](const T& record) { return record.mi_id; });
}

// A lookup's answer: the index found, 0 when there is none.
int32_t indexOrFirst(int32_t found)
{
    // For example, an unknown team id gives findById -1 and so index 0, the first team. On an
    // empty table 0 is not a valid index either, and getTeam(0) would then log and abort.
    return found < 0 ? 0 : found;
}

int32_t matchIdOf(const CMatch* match)
{
    return match->mi_id;
}

int32_t findMatch(const std::vector<CMatch*>& list, int32_t id)
{
    for (size_t i = 0; i < list.size(); ++i) {
        // Null slots are skipped, so a list may hold nulls without breaking lookups.
        if (list[i] && matchIdOf(list[i]) == id)
            return static_cast<int32_t>(i);
    }
    return -1;
}

// A name member copied into a terminated buffer: a name that fills its
// whole field carries no terminator.
template <size_t N>
std::string nameOf(const char (&field)[N])
{
    // strnlen never reads past N, so a char[4] field holding "ABCD" with no terminator yields
    // "ABCD", and "AB\0?" yields "AB".
    return std::string(field, strnlen(field, N));
}

bool nameBefore(const std::string& a, const std::string& b)
{
    // Byte comparison, so upper case sorts before lower case: "Zeta" comes before "alpha". The
    // strings hold no embedded nul because nameOf stops at the first one.
    return strcmp(a.c_str(), b.c_str()) < 0;
}

} // namespace

bool isValidPlayer(int32_t player)
{
    // Both bounds apply. With g_playerCount 500 and 600 records, player 550 fails here but passes
    // isPlayerRecord.
    return player >= 0 && player < g_playerCount && static_cast<size_t>(player) < db_players.size();
}

bool isPlayerRecord(int32_t player)
{
    return player >= 0 && static_cast<size_t>(player) < db_players.size();
}

// The table name string is used only in the log line when the index is out of range.
CPlayer& getPlayer(int32_t index) { return element(db_players, index, "db_players"); }
CTeam& getTeam(int32_t index) { return element(db_teams, index, "db_teams"); }
CCountry& getCountry(int32_t index) { return element(db_countries, index, "db_countries"); }
CStaff& getStaff(int32_t index) { return element(db_staff, index, "db_staff"); }
CCoach& getCoach(int32_t index) { return element(db_coaches, index, "db_coaches"); }
CCompetition& getCompetition(int32_t index) { return element(db_competitions, index, "db_competitions"); }
CTournament& getTournament(int32_t index) { return element(db_tournaments, index, "db_tournaments"); }
CSeason& getSeason(int32_t index) { return element(db_seasons, index, "db_seasons"); }
CCompoEvent& getCompoEvent(int32_t index) { return element(db_compoEvents, index, "db_compoEvents"); }
CSeries& getSeries(int32_t index) { return element(db_series, index, "db_series"); }
CTriSeries& getTriSeries(int32_t index) { return element(db_triSeries, index, "db_triSeries"); }
CGround& getGround(int32_t index) { return element(db_grounds, index, "db_grounds"); }
CWeatherRegion& getWeatherRegion(int32_t index) { return element(db_weatherRegions, index, "db_weatherRegions"); }
CFieldingPosition& getFieldingPosition(int32_t index)
{
    return element(db_fieldingPositions, index, "db_fieldingPositions");
}

// These report the vector sizes, which can differ from g_playerCount and g_teamCount.
int32_t getPlayerCount() { return static_cast<int32_t>(db_players.size()); }
int32_t getTeamCount() { return static_cast<int32_t>(db_teams.size()); }
int32_t getCoachCount() { return static_cast<int32_t>(db_coaches.size()); }
int32_t getCompetitionCount() { return static_cast<int32_t>(db_competitions.size()); }
int32_t getSeriesCount() { return static_cast<int32_t>(db_series.size()); }
int32_t getFieldingPositionCount() { return static_cast<int32_t>(db_fieldingPositions.size()); }

int32_t getTeamIndex(int32_t id) { return indexOrFirst(findById(db_teams, id)); }
int32_t getCountryIndex(int32_t id) { return indexOrFirst(findById(db_countries, id)); }
int32_t getCompetitionIndex(int32_t id) { return indexOrFirst(findById(db_competitions, id)); }
int32_t getTournamentIndex(int32_t id) { return indexOrFirst(findById(db_tournaments, id)); }
int32_t getStaffIndex(int32_t id) { return indexOrFirst(findById(db_staff, id)); }
int32_t getGroundIndex(int32_t id) { return indexOrFirst(findById(db_grounds, id)); }
int32_t getWeatherRegionIndex(int32_t id) { return indexOrFirst(findById(db_weatherRegions, id)); }
int32_t getSeasonIndex(int32_t id) { return indexOrFirst(findById(db_seasons, id)); }
int32_t getInjuryIndex(int32_t id) { return indexOrFirst(findById(db_injuries, id)); }
int32_t getTourIndex(int32_t id) { return indexOrFirst(findById(db_tours, id)); }
int32_t getSeriesIndex(int32_t id) { return indexOrFirst(findById(db_series, id)); }

int32_t getFixtureIndex(int32_t id)
{
    // Fixtures are keyed on mi_number rather than mi_id.
    return indexOrFirst(findFirst(db_fixtures, id, [](const CFixture& f) { return f.mi_number; }));
}

int32_t getMatchIndex(int32_t id) { return indexOrFirst(findMatch(db_matches, id)); }
int32_t getArchivedMatchIndex(int32_t id) { return indexOrFirst(findMatch(db_archivedMatches, id)); }

int32_t getFieldSetupIndex(int32_t id)
{
    // A null table pointer answers 0, the same as an id that is not found.
    if (!g_curFieldSetups)
        return 0;
    return indexOrFirst(findById(*g_curFieldSetups, id));
}

// These test findById's raw result, where -1 means absent, instead of the folded index, so id
// misses are not mistaken for record 0.
bool countryExists(int32_t id) { return findById(db_countries, id) >= 0; }
bool teamExists(int32_t id) { return findById(db_teams, id) >= 0; }
bool competitionExists(int32_t id) { return findById(db_competitions, id) >= 0; }
bool tournamentExists(int32_t id) { return findById(db_tournaments, id) >= 0; }
bool staffExists(int32_t id) { return findById(db_staff, id) >= 0; }
bool isTeamIdKnown(int32_t id) { return teamExists(id); }

const char* sideShortName(int32_t side)
{
    // For example, side 1005 is looked up in db_teams and side 42 in db_countries, while an
    // unknown club 1999 gives the first team's short name. The empty test keeps getTeam(0) from
    // aborting on an empty table.
    if (side >= 1000)
        return db_teams.empty() ? "" : getTeam(getTeamIndex(side)).ms_shortName;
    return db_countries.empty() ? "" : getCountry(getCountryIndex(side)).ms_shortName;
}

// Only the active list is searched, so an id used by an archived match still counts as free.
bool isMatchIdFree(int32_t id) { return findMatch(db_matches, id) < 0; }

int32_t findMatchListOfId(int32_t id)
{
    // The active list is searched first, so an id present in both lists gives 1.
    if (findMatch(db_matches, id) >= 0)
        return 1;
    if (findMatch(db_archivedMatches, id) >= 0)
        return 2;
    return 0;
}

int32_t findGroundIdByName(std::string text)
{
    for (const CGround& ground : db_grounds) {
        // A substring test, so "Oval" matches a ground named "Kennington Oval". A ground whose id
        // is 0 gives the same answer as no match.
        if (nameOf(ground.ms_name).find(text) != std::string::npos)
            return ground.mi_id;
    }
    return 0;
}

int32_t findMatchOfPlayer(int32_t player)
{
    for (size_t m = 0; m < db_matches.size(); ++m) {
        const CMatch* match = db_matches[m];
        if (!match)
            continue;
        // Matches are searched in list order, side 1 before side 2, and the first hit is returned.
        for (const CMatchSide* side : {&match->mc_side1, &match->mc_side2}) {
            for (const CMatchPlayer& entry : side->mc_players) {
                int32_t number = entry.mi_player;
                // An out-of-range entry becomes 0, so a search for player 0 also hits any match
                // whose sheet holds such an entry, and each such entry logs a line as it is
                // passed.
                if (number < 0 || number >= g_playerCount) {
                    logMessage("Error: illegal player number %d", number);
                    number = 0;
                }
                if (number == player)
                    return static_cast<int32_t>(m);
            }
        }
    }
    return -1;
}

void addPlayerExtra(int32_t player, int32_t id, int32_t kind)
{
    CPlayerExtra extra;
    extra.mi_player = player;
    extra.mi_type = 41;
    extra.mi_value = id;
    extra.mi_kind = kind;
    // Rows are always appended, never merged, so two calls with the same arguments leave two rows.
    db_playerExtras.push_back(extra);
}

bool containsInt(const std::vector<int32_t>& list, int32_t value)
{
    for (int32_t held : list) {
        if (held == value)
            return true;
    }
    return false;
}

CStaff* findStaff(int32_t id)
{
    // The exists test comes first so that an absent id returns null rather than the record at
    // index 0. That costs two scans of db_staff.
    return staffExists(id) ? &getStaff(getStaffIndex(id)) : nullptr;
}

CCompetition* attachedCompetition(int32_t id, const char* what)
{
    // Logging here lets table loaders skip an orphan row with a single null test.
    if (!competitionExists(id)) {
        logMessage("Skipped %s of competition %d: no such competition", what, id);
        return nullptr;
    }
    return &getCompetition(getCompetitionIndex(id));
}

void addUniqueInt(int32_t value, std::vector<int32_t>& list)
{
    // Linear check, so the list keeps first-insertion order and each value appears once.
    if (containsInt(list, value))
        return;
    list.push_back(value);
}

CIntRecord& sumIntRecords(CIntRecord& total, int32_t side, int32_t format, int32_t opponent)
{
    // The total is reset from a default-constructed record before the sentinels are set. A lowest
    // total of -1 means "not yet set" and is replaced by the first matching row.
    total = CIntRecord();
    total.mi_format = -1;
    total.mi_valueA = 0;
    total.mi_valueB = 0;
    total.mi_team = -1;
    total.mi_opponent = -1;
    total.mi_idA = -1;
    total.mi_idB = -1;
    total.mi_highestTotal = 0;
    total.mi_lowestTotal = -1;
    for (const CIntRecord& row : db_intRecords) {
        if (row.mi_format != format)
            continue;
        if (side != -1 && row.mi_team != side)
            continue;
        if (opponent != -1 && row.mi_opponent != opponent)
            continue;
        total.mi_won += row.mi_won;
        total.mi_lost += row.mi_lost;
        total.mi_tied += row.mi_tied;
        total.mi_drawn += row.mi_drawn;
        total.mi_noResult += row.mi_noResult;
        if (row.mi_highestTotal > total.mi_highestTotal)
            total.mi_highestTotal = row.mi_highestTotal;
        // For example, matching rows with lowest totals 0, 85 and 60 trace as -1 to 0 (unset),
        // then 0 to 85 (a total of 0 or less is always replaced), then 85 to 60 (positive and
        // lower). Once the total is positive, a row value of 0 is ignored.
        if ((row.mi_lowestTotal >= 1 && row.mi_lowestTotal < total.mi_lowestTotal) ||
            total.mi_lowestTotal <= 0)
            total.mi_lowestTotal = row.mi_lowestTotal;
    }
    return total;
}

bool compareCountriesByName(int32_t a, int32_t b)
{
    return nameBefore(nameOf(getCountry(a).ms_name), nameOf(getCountry(b).ms_name));
}

bool compareTeamsByName(int32_t a, int32_t b)
{
    return nameBefore(nameOf(getTeam(a).ms_name), nameOf(getTeam(b).ms_name));
}
