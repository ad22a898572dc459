// The end of a season half (see season_end.h).

#include "career/season_end.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "career/day_steps.h"
#include "world/cricket.h"
#include "career/day_simulation.h"
#include "world/news.h"
#include "competitions/competition.h"
#include "competitions/fixture.h"
#include "competitions/tour.h"
#include "competitions/tournament.h"
#include "competitions/tournament_hosts.h"
#include "data/helpers.h"
#include "data/seasons.h"
#include "data/tables.h"
#include "match/match.h"
#include "people/clubs_table.h"
#include "people/country.h"
#include "people/history_files.h"
#include "people/player.h"
#include "people/squad_selection.h"
#include "people/staff.h"
#include "people/team.h"
#include "people/transfers.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "stats/html_almanac.h"
#include "stats/html_page.h"

namespace {

// The ranking competitions: Tests, one-day and twenty-over.
constexpr int32_t kTestTable = 500;
constexpr int32_t kOneDayTable = 501;
constexpr int32_t kT20Table = 509;
// The two intercontinental tournaments, which exchange sides with each other at the season end.
constexpr int32_t kFirstIntercontinental = 520;
constexpr int32_t kSecondIntercontinental = 527;
// A seeding entry names a side as this base plus the side id.
constexpr int32_t kSideCodeBase = 10000;

CTournament* tournamentById(int32_t id)
{
    if (!tournamentExists(id))
        return nullptr;
    return &db_tournaments[getTournamentIndex(id)];
}

CCompetition* competitionById(int32_t id)
{
    if (!competitionExists(id))
        return nullptr;
    return &db_competitions[getCompetitionIndex(id)];
}

CCountry* sideById(int32_t id)
{
    if (!countryExists(id))
        return nullptr;
    return &db_countries[getCountryIndex(id)];
}

// The table of a tournament's first first-stage group; null when it has no
// such group.
const std::vector<CStandingsRow>* groupTable(int32_t tournament)
{
    const CTournament* t = tournamentById(tournament);
    if (t == nullptr || t->mvo_firstStage.empty())
        return nullptr;
    return &t->mvo_firstStage[0].mvo_rows;
}

// The side in row `position` (from 1) of a tournament's first-stage group
// table; -1 when the tournament, its group or the row is missing.
int32_t groupSide(int32_t tournament, size_t position)
{
    const std::vector<CStandingsRow>* rows = groupTable(tournament);
    // Rows count from 1; position 0 and a row past the end both give -1.
    if (rows == nullptr || position < 1 || rows->size() < position)
        return -1;
    return (*rows)[position - 1].mi_team;
}

bool tableHolds(const std::vector<CStandingsRow>* rows, int32_t side)
{
    if (rows == nullptr)
        return false;
    for (const CStandingsRow& row : *rows)
        if (row.mi_team == side)
            return true;
    return false;
}

// Every entry of a tournament's seeding list that holds side `from` gets side
// `to`; returns how many entries changed.
int replaceSeeded(int32_t tournament, int32_t from, int32_t to)
{
    CTournament* t = tournamentById(tournament);
    if (t == nullptr)
        return 0;
    int changed = 0;
    for (CTournamentEntrant& entry : t->mvo_entrants) {
        if (entry.mi_source == kSideCodeBase + from) {
            entry.mi_source = kSideCodeBase + to;
            ++changed;
        }
    }
    return changed;
}

// The caller's numbers and sides are saved and written back after setKindDatedTomorrow, so they
// survive whatever it resets. The news goes out with an empty list as its second argument.
void postDatedTomorrow(CNewsItem item, int32_t kind)
{
    const CNewsItem fields = item;
    item.setKindDatedTomorrow(kind);
    item.mi_number1 = fields.mi_number1;
    item.mi_number2 = fields.mi_number2;
    item.mi_side1 = fields.mi_side1;
    item.mi_side2 = fields.mi_side2;
    postNewsToCoaches(item, {});
}

// ---------------------------------------------------------------------------
// Seeding of the world tournaments from the one-day rankings.

struct SeedRule {
    int32_t group;
    int32_t rank;        // rank in the one-day table, or 0 for a division side
    int32_t division;    // tournament whose group table gives the side
    int32_t position;    // its row in that table
    int32_t fallback;    // side code stored when the table is too short
    int32_t selector;
};

// The top eight one-day sides, four to a group: ranks 1, 8, 4 and 5 go into group 1.
const SeedRule kChampionsSeeds[] = {
    {1, 1, 0, 0, 0, 1}, {1, 8, 0, 0, 0, 8}, {1, 4, 0, 0, 0, 4}, {1, 5, 0, 0, 0, 5},
    {2, 2, 0, 0, 0, 2}, {2, 7, 0, 0, 0, 7}, {2, 3, 0, 0, 0, 3}, {2, 6, 0, 0, 0, 6},
};
// The top ten one-day sides plus the first two of tournament 531, in four groups.
const SeedRule kWorldT20Seeds[] = {
    {1, 1, 0, 0, 0, 1},   {1, 8, 0, 0, 0, 8},  {1, 0, 531, 2, 10030, 4}, {2, 2, 0, 0, 0, 2},
    {2, 7, 0, 0, 0, 7},   {2, 0, 531, 1, 10031, 1}, {3, 3, 0, 0, 0, 3},  {3, 6, 0, 0, 0, 6},
    {3, 10, 0, 0, 0, 10}, {4, 4, 0, 0, 0, 4},  {4, 5, 0, 0, 0, 5},       {4, 9, 0, 0, 0, 9},
};
// The top ten one-day sides plus rows 1, 2 and 4 of tournament 521 and rows 1 and 2 of tournament
// 522: 14 entries.
const SeedRule kWorldOneDaySeeds[] = {
    {1, 1, 0, 0, 0, 1},   {1, 5, 0, 0, 0, 5},       {1, 0, 521, 2, 10033, 2}, {1, 0, 522, 2, 10034, 6},
    {2, 2, 0, 0, 0, 2},   {2, 8, 0, 0, 0, 8},       {2, 0, 521, 1, 10025, 1}, {2, 0, 522, 1, 10026, 5},
    {3, 3, 0, 0, 0, 3},   {3, 7, 0, 0, 0, 7},       {3, 10, 0, 0, 0, 10},     {3, 0, 521, 4, 10036, 4},
    {4, 4, 0, 0, 0, 4},   {4, 6, 0, 0, 0, 6},
};

template <size_t N>
void seedTournament(int32_t id, const SeedRule (&rules)[N], const std::vector<CStandingsRow>& ranks)
{
    CTournament* t = tournamentById(id);
    if (t == nullptr) {
        logMessage("Season end: no tournament %d to seed", id);
        return;
    }
    int32_t deepest = 0;
    for (const SeedRule& rule : rules)
        deepest = std::max(deepest, rule.rank);
    // All or nothing: too few seeding entries, or a ranking shorter than the deepest rank used,
    // leaves the list untouched. Entries past N are never written.
    if (t->mvo_entrants.size() < N || ranks.size() < static_cast<size_t>(deepest)) {
        logMessage("Season end: tournament %d not seeded: %d seeding entries for %d, %d ranked sides for %d", id,
                   static_cast<int>(t->mvo_entrants.size()), static_cast<int>(N), static_cast<int>(ranks.size()),
                   static_cast<int>(deepest));
        return;
    }
    for (size_t k = 0; k < N; ++k) {
        const SeedRule& rule = rules[k];
        int32_t code;
        if (rule.rank > 0) {
            code = kSideCodeBase + ranks[rule.rank - 1].mi_team;
        } else {
            const int32_t side = groupSide(rule.division, rule.position);
            // A missing division row stores the rule's fallback code as it stands.
            code = side == -1 ? rule.fallback : kSideCodeBase + side;
        }
        t->mvo_entrants[k] = {rule.group, code, rule.selector};
    }
}

void seedWorldTournaments()
{
    const CCompetition* oneDay = competitionById(kOneDayTable);
    // The one-day ranking and the groups of 521 and 522 must exist; a short 531 table falls back
    // on the rule's codes.
    if (oneDay == nullptr || oneDay->mvo_standings.empty() || groupTable(521) == nullptr ||
        groupTable(522) == nullptr)
        return;
    const std::vector<CStandingsRow> ranks = oneDay->mvo_standings;
    seedTournament(507, kChampionsSeeds, ranks);
    seedTournament(508, kWorldT20Seeds, ranks);
    seedTournament(505, kWorldOneDaySeeds, ranks);
}

// ---------------------------------------------------------------------------
// The associate leagues.

void appendHonours(int32_t endingSeason)
{
    // Each tournament's first and second, either of which may be -1, are appended to its
    // competition's history. The stable sort keeps it newest first, which reviewTestStatus relies
    // on.
    const int32_t ids[] = {520, 527, 521, 522, 523, 524, 525, 526, 531, 532, 533, 534, 535, 536};
    for (int32_t id : ids) {
        const int32_t first = groupSide(id, 1);
        const int32_t second = groupSide(id, 2);
        if (CCompetition* c = competitionById(id)) {
            c->mvo_history.push_back({endingSeason, id, first, second});
            std::stable_sort(c->mvo_history.begin(), c->mvo_history.end(),
                             [](const CCompetitionHistory& a, const CCompetitionHistory& b) {
                                 return a.mi_season > b.mi_season;
                             });
        } else {
            logMessage("Season end: no competition %d for the honours of its tournament", id);
        }
        if (id == kFirstIntercontinental || id == kSecondIntercontinental) {
            CNewsItem item;
            item.mi_number2 = id;
            item.mi_side1 = first;
            item.mi_side2 = second;
            postDatedTomorrow(item, id == kFirstIntercontinental ? 9904 : 9909);
        }
    }
}

// The sixth of 520 and the winner of 527 swap places in each other's seeding lists; neither list
// changes when either table is short.
void exchangeIntercontinental()
{
    const int32_t sixth520 = groupSide(kFirstIntercontinental, 6);
    const int32_t first527 = groupSide(kSecondIntercontinental, 1);
    if (sixth520 == -1 || first527 == -1) {
        logMessage("Season end: tournaments 520 and 527 exchange no sides: a table is short");
        return;
    }
    replaceSeeded(kFirstIntercontinental, sixth520, first527);
    replaceSeeded(kSecondIntercontinental, first527, sixth520);
}

// The promoted side is the first row, scanning divisions from 521 downward, that is neither among
// the first ten Test-table slots nor in the 520 or 527 tables. It replaces 527's sixth, and the
// two sides' quality moves by 10 for each seeding entry changed, so nothing moves when no entry
// held the sixth.
void promoteInto527()
{
    const int32_t sixth = groupSide(kSecondIntercontinental, 6);
    if (sixth == -1) {
        logMessage("Season end: tournament 527 has no sixth side to replace");
        return;
    }
    const CCompetition* tests = competitionById(kTestTable);
    auto isFullMember = [tests](int32_t side) {
        if (tests == nullptr)
            return false;
        for (int k = 0; k < 10 && k < kCompetitionTeamSlots; ++k)
            if (tests->mai_teams[k] == side)
                return true;
        return false;
    };
    const std::vector<CStandingsRow>* table520 = groupTable(kFirstIntercontinental);
    const std::vector<CStandingsRow>* table527 = groupTable(kSecondIntercontinental);
    int32_t promoted = -1;
    for (int32_t division : {521, 522, 523, 524, 525, 526, 527}) {
        const std::vector<CStandingsRow>* rows = groupTable(division);
        if (rows == nullptr)
            continue;
        for (const CStandingsRow& row : *rows) {
            if (!isFullMember(row.mi_team) && !tableHolds(table520, row.mi_team) &&
                !tableHolds(table527, row.mi_team)) {
                promoted = row.mi_team;
                break;
            }
        }
        if (promoted != -1)
            break;
    }
    if (promoted == -1)
        return;
    const int changed = replaceSeeded(kSecondIntercontinental, sixth, promoted);
    CCountry* up = sideById(promoted);
    CCountry* down = sideById(sixth);
    for (int k = 0; k < changed; ++k) {
        if (up != nullptr)
            up->mf_quality += 10.0f;
        if (down != nullptr)
            down->mf_quality -= 10.0f;
    }
}

// Division d sends its first two up into d - 1 (kind 9902) and its fifth and sixth down into d + 1
// (kind 9903). Rows that are missing reach the news as -1.
void postDivisionNews(int32_t upFirst, int32_t upLast, int32_t downFirst, int32_t downLast)
{
    for (int32_t d = upFirst; d <= upLast; ++d) {
        CNewsItem item;
        item.mi_side1 = groupSide(d, 1);
        item.mi_side2 = groupSide(d, 2);
        item.mi_number2 = d - 1;
        item.mi_number1 = d;
        postDatedTomorrow(item, 9902);
    }
    for (int32_t d = downFirst; d <= downLast; ++d) {
        CNewsItem item;
        item.mi_side1 = groupSide(d, 5);
        item.mi_side2 = groupSide(d, 6);
        item.mi_number2 = d + 1;
        item.mi_number1 = d;
        postDatedTomorrow(item, 9903);
    }
}

// Promotion and relegation in one chain of divisions: every side is read
// before any list changes.
void exchangeDivisions(int32_t top, int32_t bottom)
{
    struct Places {
        int32_t first, second, fifth, sixth;
    };
    std::vector<Places> places;
    for (int32_t d = top; d <= bottom; ++d)
        places.push_back({groupSide(d, 1), groupSide(d, 2), groupSide(d, 5), groupSide(d, 6)});
    auto at = [&](int32_t d) { return places[static_cast<size_t>(d - top)]; };
    auto swapIn = [](int32_t division, int32_t from, int32_t to) {
        if (from == -1 || to == -1) {
            logMessage("Season end: division %d keeps its list: a division table is short", division);
            return;
        }
        replaceSeeded(division, from, to);
    };
    // Example with 521 and 522: 521's list takes 522's first and second in place of its own fifth
    // and sixth, and 522's list takes 521's fifth and sixth in place of its first and second. A
    // swap with a missing side is skipped with a log.
    for (int32_t u = top; u < bottom; ++u) {
        swapIn(u, at(u).fifth, at(u + 1).first);
        swapIn(u, at(u).sixth, at(u + 1).second);
    }
    for (int32_t v = top + 1; v <= bottom; ++v) {
        swapIn(v, at(v).first, at(v - 1).fifth);
        swapIn(v, at(v).second, at(v - 1).sixth);
    }
}

// The incoming side takes the outgoing side's slots and rows. Its row starts with no rating points
// or rated matches, in the Test fields for table 500 and in the general fields for the others.
void replaceRankingSide(int32_t competition, int32_t from, int32_t to)
{
    CCompetition* c = competitionById(competition);
    if (c == nullptr)
        return;
    for (int32_t& slot : c->mai_teams)
        if (slot == from)
            slot = to;
    for (CStandingsRow& row : c->mvo_standings) {
        if (row.mi_team != from)
            continue;
        row.mi_team = to;
        if (competition == kTestTable) {
            row.mi_testRatingPoints = 0;
            row.mi_testRatedMatches = 0;
        } else {
            row.mi_ratingPoints = 0;
            row.mi_ratedMatches = 0;
        }
    }
}

template <class Tour> void moveToursToNewMember(std::vector<Tour>& tours, int32_t from, int32_t to)
{
    // Decided at compile time: a tour type with a state, a third side and host-ground assignment
    // has its state-1001 tours moved to the new side, and grounds are reassigned only when the
    // host changes. Any other type is left as it is.
    if constexpr (requires(Tour t) {
                      t.mi_state;
                      t.mi_third;
                      t.assignHostGrounds();
                  }) {
        for (Tour& tour : tours) {
            if (tour.mi_state != 1001)
                continue;
            if (tour.mi_host == from) {
                tour.mi_host = to;
                tour.assignHostGrounds();
            }
            if (tour.mi_visitor == from)
                tour.mi_visitor = to;
            if (tour.mi_third == from)
                tour.mi_third = to;
        }
    } else {
        (void)tours;
        (void)from;
        (void)to;
    }
}

// Three titles in a row in tournament 520 bring Test status, at the cost of
// the tenth side of the Test table.
void reviewTestStatus()
{
    const CCompetition* honours = competitionById(kFirstIntercontinental);
    if (honours == nullptr || honours->mvo_history.size() < 3)
        return;
    // The history is kept newest first.
    const int32_t winner = honours->mvo_history[0].mi_champion;
    // The winner must be a positive id and the champion in each of the three newest seasons.
    if (winner <= 0 || honours->mvo_history[1].mi_champion != winner ||
        honours->mvo_history[2].mi_champion != winner)
        return;
    const CCompetition* tests = competitionById(kTestTable);
    if (tests == nullptr || tests->mvo_standings.size() < 10) {
        logMessage("Season end: side %d keeps its status: the Test table has fewer than ten rows", winner);
        return;
    }
    // The tenth row of the Test table loses its status.
    const int32_t demoted = tests->mvo_standings[9].mi_team;
    CCountry* up = sideById(winner);
    CCountry* down = sideById(demoted);
    if (up == nullptr || down == nullptr) {
        logMessage("Season end: no side %d or %d for the change of Test status", winner, demoted);
        return;
    }
    down->mi_testStatus = 2;
    up->mi_testStatus = 1;
    up->mf_quality += 20.0f;
    down->mf_quality -= 20.0f;
    CNewsItem gained;
    gained.mi_side1 = winner;
    postDatedTomorrow(gained, 9907);
    CNewsItem lost;
    lost.mi_side1 = demoted;
    postDatedTomorrow(lost, 9908);
    // The demoted side takes the winner's place in every associate seeding list except 527's, and
    // the winner takes the demoted side's place in the three rankings and its live tours.
    for (int32_t id : {520, 521, 522, 523, 524, 525, 526, 531, 532, 533, 534, 535, 536})
        replaceSeeded(id, winner, demoted);
    for (int32_t id : {kTestTable, kOneDayTable, kT20Table})
        replaceRankingSide(id, demoted, winner);
    moveToursToNewMember(db_tours, demoted, winner);
}

void reviewOneDayStatus()
{
    // Every side is first set to status 5. Only sides in the one-day ranking or in the group of
    // 521 get status 1.
    for (CCountry& side : db_countries)
        side.mi_odiStatus = 5;
    if (const CCompetition* oneDay = competitionById(kOneDayTable))
        for (const CStandingsRow& row : oneDay->mvo_standings)
            if (row.mi_team > 0)
                if (CCountry* side = sideById(row.mi_team))
                    side->mi_odiStatus = 1;
    if (const std::vector<CStandingsRow>* rows = groupTable(521))
        for (const CStandingsRow& row : *rows)
            if (row.mi_team >= 0)
                if (CCountry* side = sideById(row.mi_team))
                    side->mi_odiStatus = 1;
}

void runAssociateStructure(int32_t endingSeason)
{
    // A missing 521 group is logged; an empty 521 table returns without a log.
    const CTournament* top = tournamentById(521);
    if (top == nullptr || top->mvo_firstStage.empty()) {
        logMessage("Season end: tournament 521 has no first-stage group; the associate leagues are not updated");
        return;
    }
    if (top->mvo_firstStage[0].mvo_rows.empty())
        return;
    // The honours must be appended first, since reviewTestStatus reads the newest entries of 520's
    // history.
    appendHonours(endingSeason);
    exchangeIntercontinental();
    promoteInto527();
    postDivisionNews(522, 526, 521, 525);
    postDivisionNews(532, 536, 531, 535);
    exchangeDivisions(521, 526);
    exchangeDivisions(531, 536);
    if (CTournament* t = tournamentById(kFirstIntercontinental))
        t->updateTables();
    reviewTestStatus();
    reviewOneDayStatus();
}

// ---------------------------------------------------------------------------
// Records, transfers, archive, clubs.

void freezeRecords()
{
    // The six global stores keep their names as text. A side's or club's stores 0..2 are frozen
    // the same way, and the rest are emptied.
    for (CRecordsBasin* store :
         {&db_testRecords, &db_firstClassRecords, &db_odiRecords, &db_listARecords, &db_t20Records, &db_t20iRecords})
        store->storeNamesAsText();
    // A side's stores that were never used hold no entry to freeze or empty.
    auto roll = [](CSideRecords& stores) {
        if (!stores.inUse())
            return;
        for (int k = 0; k < 3; ++k)
            stores[k].storeNamesAsText();
        for (int k = 3; k < kSideRecordStores; ++k)
            stores[k].reset();
    };
    for (CCountry& side : db_countries)
        roll(side.mo_records);
    for (CTeam& club : db_teams)
        roll(club.mo_records);
}

void storeTransferNames()
{
    for (CTransfer& move : db_transfers) {
        // A player id of -1 means the name is already stored as text, as recordDeparture leaves
        // it.
        if (move.mi_player == -1)
            continue;
        char name[sizeof(move.ms_name)];
        snprintf(name, sizeof(name), "%s", move.getPlayerName());
        memcpy(move.ms_name, name, sizeof(name));
        move.mi_player = -1;
    }
}

void archiveMatches(int32_t endingSeason)
{
    // Each fixture of an archived match from the ending season takes its result, state 2 and a
    // match id of -1. Afterwards every archived match is freed, whatever its season.
    for (const CMatch* match : db_archivedMatches) {
        if (match == nullptr || match->mc_startDate.mi_season != endingSeason)
            continue;
        for (CFixture& fixture : db_fixtures) {
            if (fixture.mi_matchId != match->mi_id)
                continue;
            fixture.mi_matchId = -1;
            fixture.mi_state = 2;
            fixture.mi_resultType = match->mi_result;
            fixture.mi_margin = match->mi_margin;
            fixture.mi_winner = match->mi_winner;
        }
    }
    freeMatches(db_archivedMatches);
}

int32_t calendarCodeOf(int32_t country)
{
    // Returns 0 for an empty side table; otherwise it looks the country up without first checking
    // that it exists.
    if (db_countries.empty())
        return 0;
    return db_countries[getCountryIndex(country)].mi_regionGroup;
}

// Whether some coach has a side that plays in the half that begins.
bool anyCoachActive(int32_t newSeason)
{
    // Any coach with a national post counts as active. A club coach counts in an even half when
    // his club is in region group 4 or of class 3, and in an odd half when it is neither. He also
    // counts when his club is in any competition of the half.
    const bool evenHalf = newSeason % 2 == 0;
    bool active = false;
    for (const CCoach& coach : db_coaches) {
        if (coach.mi_countryPost > 0)
            active = true;
        if (coach.mi_club <= 0)
            continue;
        if (teamExists(coach.mi_club)) {
            const CTeam& club = db_teams[getTeamIndex(coach.mi_club)];
            const int32_t code = calendarCodeOf(club.mi_country);
            if (evenHalf && (code == 4 || club.mi_class == 3))
                active = true;
            if (!evenHalf && code != 4 && club.mi_class != 3)
                active = true;
        }
        if (isTeamInAnyCompetition(coach.mi_club, evenHalf))
            active = true;
    }
    return active;
}

void renewNationalSquads()
{
    for (size_t i = 0; i < db_countries.size(); ++i) {
        CCountry& side = db_countries[i];
        // Sides run by a coach keep their squads. For the others the contracts are locked, and
        // then one-day, Test-tour and twenty-over squads are each picked and released in turn.
        if (isTeamControlledByCoach(side.mi_id, 0))
            continue;
        if (side.mb_usesCentralContracts)
            side.awardCentralContracts();
        side.mb_contractsLocked = 1;
        pickOdiSquad(db_countries[i], true);
        db_countries[i].releaseOdiSquad();
        pickTourTestSquad(db_countries[i], true);
        db_countries[i].releaseTestSquad();
        pickT20Squad(db_countries[i], true);
        db_countries[i].releaseT20Squad();
    }
}

} // namespace

std::string almanacFolderName(const CCricket& game)
{
    const int32_t season = game.mo_date.mi_season;
    const char* side = nullptr;
    // A user team id below 1000 is a national side and a larger one a club. A missing side gives
    // an empty name, and no user team gives null.
    if (game.mi_userTeam > 0) {
        if (game.mi_userTeam < 1000)
            side = countryExists(game.mi_userTeam) ? db_countries[getCountryIndex(game.mi_userTeam)].ms_name : "";
        else
            side = teamExists(game.mi_userTeam) ? db_teams[getTeamIndex(game.mi_userTeam)].ms_name : "";
    }
    return almanacFolderName(getSeason(getSeasonIndex(season)).ms_name, side, season, game.mi_stampDay,
                             game.mi_stampMonth, game.mi_stampNumber);
}

bool closeSeason(CCricket& game)
{
    const int32_t endingSeason = game.mo_date.mi_season;

    // The tables are brought up to date before they are read for seeding and honours.
    for (CTournament& t : db_tournaments)
        t.updateTables();
    for (int32_t id : {505, 507, 508})
        if (CTournament* t = tournamentById(id))
            t->mb_started = 0;
    seedWorldTournaments();
    if (game.mi_simulateAssociates == 1)
        runAssociateStructure(endingSeason);

    // The almanac is written while the season still holds the ending season, so it is named after
    // that season.
    if (game.mi_almanacMode == 1 || game.mi_almanacMode == 2) {
        const std::string name = almanacFolderName(game);
        const int written = writeAlmanac(g_htmlOutputFolder, name, game.mi_almanacMode == 2 ? 1 : 0, 0);
        if (written != 0)
            logMessage("Season almanac %s not written in full (%d)", name.c_str(), written);
    }

    // The number advances before the records freeze. An odd new half opens in October and an even
    // one in April, and the weather month is set one before it.
    game.mo_date.mi_season = endingSeason + 1;
    const int32_t newSeason = game.mo_date.mi_season;
    const bool oddHalf = newSeason % 2 != 0;

    freezeRecords();
    storeTransferNames();

    game.mo_date.mi_seasonDay = 0;
    game.mo_date.mi_day = 0;
    game.mo_date.mi_month = oddHalf ? 10 : 4;
    game.mi_weatherMonth = game.mo_date.mi_month - 1;

    archiveMatches(endingSeason);
    if (!updatePlayerHistories())
        logMessage("Season end: the player history files could not be written");
    // Players age, develop and lose youth contracts only when the new half is odd.
    if (oddHalf) {
        updatePlayersAtSeasonEnd();
        releaseOverageYouthPlayers();
    }
    assignPlayersToTeams();
    rebuildTeamSquads();

    // Only the first g_teamCount clubs are handled here; the counts are refreshed just after.
    const size_t clubs = std::min(db_teams.size(), static_cast<size_t>(std::max(g_teamCount, 0)));
    for (size_t i = 0; i < clubs; ++i) {
        if (!isTeamControlledByCoach(db_teams[i].mi_id, 0))
            db_teams[i].ensureCaptains(-1);
        db_teams[i].compactSquad();
        db_teams[i].mf_xiStrength = db_teams[i].getXiAverageRating();
    }
    g_playerCount = static_cast<int32_t>(db_players.size());
    g_teamCount = static_cast<int32_t>(db_teams.size());

    for (CPlayer& p : db_players) {
        // The home contract and BBL seasons count down into an odd half, and the second-home
        // contract and ISL seasons into an even half; neither goes below zero.
        CPlayerContract& contract = oddHalf ? p.mc_nhContract : p.mc_shContract;
        int32_t& seasons = oddHalf ? p.mi_bblSeasons : p.mi_islSeasons;
        if (contract.mi_years > 0)
            --contract.mi_years;
        if (seasons > 0)
            --seasons;
    }
    for (CTeam& club : db_teams) {
        std::fill(std::begin(club.mf_handouts), std::end(club.mf_handouts), 0.0f);
        std::fill(std::begin(club.mf_prizeMoney), std::end(club.mf_prizeMoney), 0.0f);
        std::fill(std::begin(club.mf_gateReceipts), std::end(club.mf_gateReceipts), 0.0f);
        std::fill(std::begin(club.mf_wages), std::end(club.mf_wages), 0.0f);
    }
    for (CPlayer& p : db_players) {
        // The season blocks 6..11 are emptied and stamped with the new season.
        for (int block = 6; block < 12; ++block) {
            p.mc_stats[block].clearTotals();
            p.mc_stats[block].mi_extraA = newSeason;
        }
    }
    retireOldStaff();
    for (CCompoEvent& event : db_compoEvents)
        event.mb_done = 0;
    for (CCountry& side : db_countries)
        if (side.mb_usesCentralContracts && !isTeamControlledByCoach(side.mi_id, 0))
            side.awardCentralContracts();

    // Activity is judged before the hosts are picked and the squads renewed, and it is returned
    // for openNewHalf.
    const bool active = anyCoachActive(newSeason);
    pickTournamentHosts();
    renewNationalSquads();
    return active;
}

void openNewHalf(CCricket& game, bool anyCoachActive)
{
    if (!anyCoachActive) {
        // No coach has a side in the new half: it is simulated to its end.
        startAutoSimulation(game);
    }
    // Competitions 65, 66 and 67 are switched on whenever a half opens.
    for (int32_t id : {65, 66, 67})
        if (CCompetition* c = competitionById(id))
            c->mb_active = 1;
    for (CTournament& t : db_tournaments)
        t.computeDateRange();
    // Every club except the user's team is rebalanced, including clubs of other coaches.
    for (size_t i = 0; i < db_teams.size(); ++i)
        if (db_teams[i].mi_id != game.mi_userTeam)
            rebalanceClubSquads(db_teams[i].mi_id);
}
