/*
 * Checks a loaded world for values out of range and for references to players, sides, grounds,
 * series, staff and tournaments that the tables do not hold. It covers the game state and its
 * date, the sides, bowling plans, fixtures, matches and competitions, and it checks that ids are
 * unique. A Checker keeps the first fault as "section: field"; later requires still run but leave
 * that text alone. checkLoadedWorld runs the checks in a fixed order and returns the fault, which
 * is empty when all pass.
 */
#include "save/save_checks.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "world/cricket.h"
#include "career/day_fixtures.h"
#include "career/day_simulation.h"
#include "competitions/competition.h"
#include "competitions/fixture.h"
#include "competitions/tour.h"
#include "competitions/tournament.h"
#include "data/competition_readers.h"
#include "data/date.h"
#include "data/places.h"
#include "data/seasons.h"
#include "data/tables.h"
#include "match/bowl_plan.h"
#include "match/match.h"
#include "people/country.h"
#include "people/player.h"
#include "people/staff.h"
#include "people/team.h"
#include "stats/records_basin.h"

namespace {

struct Checker {
    // Empty until the first failed require; later faults leave it unchanged.
    std::string fault;

    // Records the first fault; true while none is found.
    bool require(bool condition, const char* section, const char* field)
    {
        if (!condition && fault.empty())
            fault = std::string(section) + ": " + field;
        // Returns false after any earlier fault, even when this condition holds, so a caller that
        // stops on false stops at the first fault anywhere.
        return fault.empty();
    }
};

int32_t playerCount() { return static_cast<int32_t>(db_players.size()); }

// Player indices are places in db_players, from 0 to its size less one.
bool isPlayer(int32_t index) { return index >= 0 && index < playerCount(); }
// A player index or the -1 of an empty place.
bool isPlayerOrNone(int32_t index) { return index >= -1 && index < playerCount(); }

// An international side or a club that the world holds.
bool isSide(int32_t id)
{
    // Ids of 1000 and up name clubs, and ids 1 to 999 name international sides; 0 and below name
    // neither.
    if (id >= 1000)
        return teamExists(id);
    return id > 0 && countryExists(id);
}

bool isGroundOrNone(int32_t id)
{
    // An id of 0 or below passes without a lookup.
    if (id <= 0)
        return true;
    for (const CGround& ground : db_grounds) {
        if (ground.mi_id == id)
            return true;
    }
    return false;
}

bool isSeries(int32_t id)
{
    // A series id may sit in either the series table or the tri-series table.
    for (const CSeries& series : db_series) {
        if (series.mi_id == id)
            return true;
    }
    for (const CTriSeries& table : db_triSeries) {
        if (table.mi_id == id)
            return true;
    }
    return false;
}

bool isStaffOrNone(int32_t id) { return id <= 0 || staffExists(id); }

// A slot is a place 0..10 in an eleven.
bool isSlot(int32_t slot) { return slot >= 0 && slot < 11; }

bool inRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

// A career's date fields, each in its range, also agree with each other:
// the day of the season counts the days from day 0 of the half's first
// month (the day the career starts on), and the year is the season's. A
// date that disagrees would skip or replay fixture days.
void checkCareerDate(Checker& c, const CDate& date, int64_t seasonYear, const char* section)
{
    // A day of the season out of range is left to checkGameState's own require, and nothing is
    // checked after an earlier fault.
    if (!c.fault.empty() || !inRange(date.mi_seasonDay, 0, 363))
        return;
    // Odd season numbers are the half begun in October, running October to March; even ones start
    // in April.
    const bool octoberHalf = date.mi_season % 2 != 0;
    if (!c.require(octoberHalf == (date.mi_month >= 10 || date.mi_month <= 3), section, "season against the month"))
        return;
    CDate expected;
    expected.mi_day = 0;
    expected.mi_month = octoberHalf ? 10 : 4;
    expected.mi_year = static_cast<int32_t>(seasonYear);
    // Walks forward one day at a time with CDate's own calendar, at most 363 steps, so month
    // lengths and the turn of the year agree with the clock.
    for (int32_t k = 0; k < date.mi_seasonDay; ++k)
        expected.advanceDay();
    if (!c.require(date.mi_year == expected.mi_year, section, "year against the season"))
        return;
    c.require(date.mi_day == expected.mi_day && date.mi_month == expected.mi_month, section,
              "day of the season against the day and month");
}

void checkGameState(Checker& c)
{
    // Needs g_cricket to be set; checkLoadedWorld tests it first.
    const CCricket& game = *g_cricket;
    const char* const section = "game state";
    const int32_t mode = game.mi_gameMode;
    // Modes 0 and 1 and three named modes are accepted.
    c.require(mode == 0 || mode == 1 || mode == kGameModeCustomSeries || mode == kGameModeClassicMatch ||
                  mode == kGameModeTournamentCareer,
              section, "game mode");
    const CDate& date = game.mo_date;
    const bool monthKnown = inRange(date.mi_month, 1, 12);
    c.require(monthKnown, section, "month");
    bool season = false;
    for (const CSeason& s : db_seasons)
        season = season || s.mi_id == date.mi_season;
    c.require(season, section, "season");
    // A season's months lie in its year; January to March of a half begun
    // in October in the next.
    const int64_t seasonYear = (static_cast<int64_t>(date.mi_season) - 50) / 2 + 1850;
    c.require(date.mi_year == seasonYear || date.mi_year == seasonYear + 1, section, "year");
    // Day 0 is shown as the 1st.
    c.require(!monthKnown || inRange(date.mi_day, 0, daysInMonth(date.mi_month)), section, "day");
    c.require(inRange(date.mi_seasonDay, 0, 363), section, "day of the season");
    // The day loop plays a tournament career in October only.
    if (mode == kGameModeTournamentCareer) {
        c.require(date.mi_month == 10, section, "month");
        c.require(date.mi_seasonDay <= kLastSimulatedSeasonDay, section, "day of the season");
        // Only a tournament career has its date fields checked against each other.
        checkCareerDate(c, date, seasonYear, section);
    }
    c.require(inRange(date.mi_hour, 0, 23), section, "hour");
    c.require(inRange(date.mi_minute, 0, 59), section, "minute");
    c.require(inRange(date.mi_second, 0, 59), section, "second");
    // Only a match's clock counts lost seconds.
    c.require(date.mi_lostSeconds == 0, section, "lost seconds");
    // The stamp's day and month each allow 0 beside their usual ranges.
    c.require(inRange(game.mi_stampDay, 0, 31) && inRange(game.mi_stampMonth, 0, 12) &&
                  inRange(game.mi_stampNumber, 0, 776),
              section, "stamp");
    // The new day counts on from here; it stops at the top of the range.
    c.require(game.mi_daysSimulated >= 0, section, "days simulated");
    const int32_t rule = game.mi_transferRule;
    // The allowed transfer rules are three groups of three: 0..2, 100..102 and 300..302.
    c.require(inRange(rule, 0, 2) || inRange(rule, 100, 102) || inRange(rule, 300, 302), section, "transfer rule");
    c.require(game.mi_userTeam <= 0 || isSide(game.mi_userTeam), section, "user side");
    c.require(game.mi_tournamentHost == 0 || countryExists(game.mi_tournamentHost), section, "host");
    // The user coach is 0 or an index within db_coaches.
    c.require(game.mi_userCoach == 0 ||
                  (game.mi_userCoach > 0 && static_cast<size_t>(game.mi_userCoach) < db_coaches.size()),
              section, "user coach");
    c.require(inRange(game.mi_weatherMonth, 0, 11), section, "weather month");
    // The pending message is -1 or an index into the first coach's messages; with no coaches only
    // -1 fits.
    const int32_t messages = db_coaches.empty() ? 0 : static_cast<int32_t>(db_coaches[0].mc_messages.size());
    c.require(inRange(game.mi_pendingMessage, -1, messages - 1), section, "pending message");
    c.require(knownStep(game.mi_nextStep), section, "next step");
    // Every option flag must be 0 or 1.
    for (uint8_t flag : {game.mb_keepLowPlayerValues, game.mb_useAltSurnames, game.mb_autoSimulating, game.mb_autosave,
                         game.mb_spareOption, game.mb_matchSounds, game.mb_allSkillsVisible, game.mb_randomForm,
                         game.mb_regenerationAppends, game.mb_noRetirements, game.mb_noSackings,
                         game.mb_fictionalNames, game.mb_noAuctionsYearOne})
        c.require(flag <= 1, section, "options");
    c.require(inRange(game.mi_simulateReserveSides, 0, 2) && inRange(game.mi_simulateAssociates, 0, 2) &&
                  inRange(game.mi_almanacMode, 0, 2),
              section, "options");
    // This comes after the pending-message check, which already treats an empty coach list as
    // holding no messages.
    c.require(!db_coaches.empty(), "coaches", "the user's coach");
    for (const CCoach& coach : db_coaches)
        c.require(coach.mc_messages.size() <= kMaxCoachMessages, "coaches", "messages");
}

void checkMatch(Checker& c, const CMatch& m, const char* section)
{
    c.require(isSide(m.mi_team1) && isSide(m.mi_team2), section, "sides");
    // A match's fixture is -1 or an index of db_fixtures.
    c.require(m.mi_fixture >= -1 && m.mi_fixture < static_cast<int32_t>(db_fixtures.size()), section, "fixture");
    c.require(isGroundOrNone(m.mi_ground), section, "ground");
    c.require(m.mi_curInnings >= 0 && m.mi_curInnings < 4, section, "innings");
    c.require(m.mi_sessionNo >= 0 && m.mi_sessionNo < 16, section, "session");
    c.require(isSlot(m.mi_bowler) && isSlot(m.mi_striker) && isSlot(m.mi_batsmanA) && isSlot(m.mi_batsmanB),
              section, "batsmen and bowler");
    // Every place on both team sheets must hold a player; -1 is not allowed here.
    for (const CMatchSide* side : {&m.mc_side1, &m.mc_side2}) {
        for (const CMatchPlayer& player : side->mc_players)
            c.require(isPlayer(player.mi_player), section, "team sheet");
    }
    for (const CInnings& innings : m.mc_innings) {
        // All 11 lines of every innings are checked, whether that innings has been played or not.
        for (int k = 0; k < 11; ++k) {
            c.require(isPlayer(innings.mc_batting[k].mi_player) && isPlayer(innings.mc_bowling[k].mi_player), section,
                      "innings lines");
            // A batting line's fielder may be -1, and a used bowler may be -1 or a slot.
            c.require(isPlayerOrNone(innings.mc_batting[k].mi_fielder), section, "fielder");
            c.require(isSlot(innings.mi_battingOrder[k]), section, "batting order");
            c.require(innings.mi_bowlersUsed[k] >= -1 && innings.mi_bowlersUsed[k] < 11, section, "bowlers used");
        }
    }
}

void checkFixture(Checker& c, const CFixture& f, const char* section)
{
    // A side still to be decided is a placeholder of 0 or below.
    c.require(f.mi_homeTeam <= 0 || isSide(f.mi_homeTeam), section, "home side");
    c.require(f.mi_awayTeam <= 0 || isSide(f.mi_awayTeam), section, "away side");
    c.require(isGroundOrNone(f.mi_ground), section, "ground");
    // Competition ids from 600 up are series, and 505..508 and 510..550 are tournaments; other ids
    // are not checked here.
    if (f.mi_compo >= 600)
        c.require(isSeries(f.mi_compo), section, "series");
    else if ((f.mi_compo >= 505 && f.mi_compo <= 508) || (f.mi_compo >= 510 && f.mi_compo <= 550))
        c.require(tournamentExists(f.mi_compo), section, "tournament");
}

// A side's stores never take a kind of their own: each holds 0, as made.
void checkSideStores(Checker& c, const CSideRecords& stores, const char* section)
{
    if (!stores.inUse())
        return;
    for (const CRecordsBasin& store : stores)
        c.require(store.mi_kind == 0, section, "records kind");
}

void checkSides(Checker& c)
{
    for (const CTeam& team : db_teams) {
        checkSideStores(c, team.mo_records, "clubs");
        c.require(isStaffOrNone(team.mi_coach), "clubs", "coach");
        // A club's squad may hold -1 places; a national squad and the central contracts may not,
        // while a national eleven may.
        for (int32_t player : team.mi_squad)
            c.require(isPlayerOrNone(player), "clubs", "squad");
    }
    for (const CCountry& side : db_countries) {
        checkSideStores(c, side.mo_records, "international sides");
        c.require(isStaffOrNone(side.mi_coach), "international sides", "coach");
        for (const std::vector<int32_t>& squad : side.mi_squads) {
            for (int32_t player : squad)
                c.require(isPlayer(player), "international sides", "squad");
        }
        for (int32_t player : side.mi_centralContracts)
            c.require(isPlayer(player), "international sides", "central contracts");
        for (const auto& xi : side.mi_xi) {
            for (int32_t player : xi)
                c.require(isPlayerOrNone(player), "international sides", "eleven");
        }
    }
}

void checkCompetitions(Checker& c)
{
    for (const CTour& tour : db_tours) {
        // A tour's visit of a tournament holds the tournament's id.
        if (tour.mi_format >= 505)
            c.require(tournamentExists(tour.mi_format), "tours", "tournament");
        // The series id is checked only once the tour has started.
        if (tour.mb_started && tour.mi_seriesId >= 600)
            c.require(isSeries(tour.mi_seriesId), "tours", "series");
    }
    for (const CSeries& series : db_series)
        c.require(isSide(series.mi_side1) && isSide(series.mi_side2), "series", "sides");
    for (const CTournament& tournament : db_tournaments) {
        c.require(tournament.mvo_firstStage.size() <= static_cast<size_t>(kMaxTournamentGroups) &&
                      tournament.mvo_secondStage.size() <= static_cast<size_t>(kMaxTournamentGroups),
                  "tournaments", "groups");
        // The started flag is compared with 1, so any value above it is refused.
        c.require(tournament.mb_started <= 1, "tournaments", "started");
        c.require(tournament.mi_curstage >= 0 && tournament.mi_curstage <= 8, "tournaments", "stage");
        c.require(tournament.mi_firstStageGroupCount >= 0 && tournament.mi_firstStageGroupCount <= kMaxTournamentGroups &&
                      tournament.mi_secondStageGroupCount >= 0 &&
                      tournament.mi_secondStageGroupCount <= kMaxTournamentGroups,
                  "tournaments", "group counts");
        c.require(tournament.mi_host <= 0 || countryExists(tournament.mi_host), "tournaments", "host");
        // A knockout place holds a side, or -1 (or 0) while it is open.
        for (const int32_t* slots : {tournament.mi_quarterFinalists, tournament.mi_semiFinalists,
                                     tournament.mi_finalists, tournament.mi_placings}) {
            // The length of each array: 8 quarter-finalists, 4 semi-finalists, 2 finalists and 5
            // placings.
            const size_t n = slots == tournament.mi_quarterFinalists ? 8
                             : slots == tournament.mi_semiFinalists  ? 4
                             : slots == tournament.mi_finalists      ? 2
                                                                     : 5;
            for (size_t k = 0; k < n; ++k)
                c.require(slots[k] <= 0 || isSide(slots[k]), "tournaments", "knockout sides");
        }
        // A round date sits in the list of its kind.
        const std::pair<const std::vector<CTournamentRoundDate>*, int32_t> knockouts[] = {
            {&tournament.mvo_extraRoundDates, 25},
            {&tournament.mvo_quarterFinalDates, 45},
            {&tournament.mvo_semiFinalDates, 50},
            {&tournament.mvo_finalDates, 75}};
        // Each knockout date list may hold only its own kind: 25, 45, 50 or 75.
        for (const auto& [dates, kind] : knockouts) {
            for (const CTournamentRoundDate& date : *dates)
                c.require(date.mi_kind == kind, "tournaments", "round dates");
        }
        // A group row may hold 0 or below as well as a side.
        for (const std::vector<CTournamentGroup>* stage : {&tournament.mvo_firstStage, &tournament.mvo_secondStage}) {
            for (const CTournamentGroup& group : *stage) {
                for (const CStandingsRow& row : group.mvo_rows)
                    c.require(row.mi_team <= 0 || isSide(row.mi_team), "tournaments", "group sides");
            }
        }
    }
}

// No two records of a table share an id (a lookup would find only the first).
template <class T> bool uniqueIds(const std::vector<T>& table)
{
    // Ids are copied and sorted so that equal ids sit side by side; any adjacent equal pair is a
    // duplicate. An empty table passes.
    std::vector<int32_t> ids;
    ids.reserve(table.size());
    for (const T& record : table)
        ids.push_back(record.mi_id);
    std::sort(ids.begin(), ids.end());
    return std::adjacent_find(ids.begin(), ids.end()) == ids.end();
}

void checkBowlPlans(Checker& c)
{
    const std::vector<CFieldSetup>* setups[3] = {&db_fieldSetupsMultiDay, &db_fieldSetupsOneDay, &db_fieldSetupsT20};
    for (const std::vector<CBowlPlan>& plans : db_allBowlPlans) {
        for (const CBowlPlan& plan : plans) {
            // The format picks one of three setup lists, so a bad format ends the bowling-plan
            // checks before any list is indexed; later plans go unchecked.
            if (!c.require(plan.mi_format >= 0 && plan.mi_format < 3, "bowling plans", "format"))
                return;
            const int32_t fields = static_cast<int32_t>(setups[plan.mi_format]->size());
            for (const CBowlPlanBall& ball : plan.mvo_balls) {
                // A field setup is an index into the setup list of the plan's format.
                c.require(ball.mi_fieldSetup >= 0 && ball.mi_fieldSetup < fields, "bowling plans", "field setup");
                c.require(ball.mi_bowlSide == 0 || ball.mi_bowlSide == 1, "bowling plans", "side of the wicket");
                c.require(ball.mi_intensity >= 0 && ball.mi_intensity <= 10, "bowling plans", "effort");
            }
        }
    }
}

} // namespace

std::string checkLoadedWorld()
{
    Checker c;
    // Without a game state nothing else is checked, and this text is returned at once.
    if (!g_cricket)
        return "game state: none";
    checkGameState(c);
    // The order of these calls decides which fault is reported when there are several: game state,
    // counts, ids, sides, bowling plans, fixtures, matches, then competitions.
    c.require(!db_players.empty(), "players", "count");
    c.require(!db_countries.empty(), "international sides", "count");
    c.require(!db_seasons.empty(), "seasons", "count");
    c.require(uniqueIds(db_teams), "clubs", "id");
    c.require(uniqueIds(db_countries), "international sides", "id");
    c.require(uniqueIds(db_competitions), "competitions", "id");
    c.require(uniqueIds(db_tournaments), "tournaments", "id");
    for (const CTournament& tournament : db_tournaments)
        c.require(tournament.mi_id >= 505 && tournament.mi_id <= 550, "tournaments", "id");
    checkSides(c);
    checkBowlPlans(c);
    for (const CFixture& fixture : db_fixtures)
        checkFixture(c, fixture, "fixtures");
    for (const CFixture& fixture : g_todaysFixtures)
        checkFixture(c, fixture, "today's fixtures");
    for (const CMatch* match : db_matches)
        checkMatch(c, *match, "matches of the day");
    for (const CMatch* match : db_archivedMatches)
        checkMatch(c, *match, "finished matches");
    checkCompetitions(c);
    // Empty when every check passed; otherwise the first fault, such as "clubs: coach".
    return c.fault;
}
