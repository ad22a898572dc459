/*
 * Builds a new career from the set-up choices. buildNewCareer prunes the tours, fills clubs and
 * national sides with players, awards contracts and budgets, stamps the career, sets the start
 * date, then creates and appoints the user's coach. It then switches competitions on and off,
 * seeds the tournament groups and runs the first calls of the day loop. The helpers it uses are
 * callable on their own: the coach-name defaults, the outsider test, group seeding and shuffling,
 * and the active-competition rules, all working on the global tables and g_cricket.
 */
#include "career/career_build.h"

#include <algorithm>
#include <ctime>
#include <utility>
#include <vector>

#include "world/cricket.h"
#include "career/day_simulation.h"
#include "career/day_steps.h"
#include "competitions/career_start.h"
#include "competitions/competition.h"
#include "competitions/tour.h"
#include "competitions/tournament.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "people/central_contracts.h"
#include "people/club_management.h"
#include "people/clubs_table.h"
#include "people/country.h"
#include "people/history_files.h"
#include "people/invitations.h"
#include "people/player.h"
#include "people/staff.h"
#include "people/team.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// Side ids from kFirstClubId up are clubs; lower positive ids other than kSpectateOnly are
// national sides.
constexpr int32_t kFirstClubId = 1000;
// An entrant's source is kSideCodeBase plus the side id, so side 5 becomes 10005.
constexpr int32_t kSideCodeBase = 10000;
constexpr int32_t kWorldTournament = 508;
constexpr int32_t kFirstSeasonBlock = 6;
constexpr int32_t kSeasonBlocks = 6;
// Calls of the day loop at the start (a call that stops on a screen ends
// before its day does).
constexpr int32_t kDayCallsAtStart = 4;

// The default groups of a seeded tournament: the group of each entry and
// its country, in entry order, and the entry an outsider user takes.
struct Seeding {
    int32_t tournament;
    std::vector<std::pair<int32_t, int32_t>> entries;   // {group, country}
    // userEntry is the index of the entrant whose side an outsider user replaces; it is skipped
    // when the tournament has fewer entrants.
    size_t userEntry;
};

const std::vector<Seeding>& seedings()
{
    static const std::vector<Seeding> table = {
        {505,
         {{1, 1}, {1, 5}, {1, 4}, {1, 7}, {1, 9}, {1, 14}, {1, 11},
          {2, 3}, {2, 6}, {2, 2}, {2, 8}, {2, 10}, {2, 16}, {2, 12}},
         5},
        {507, {{1, 1}, {1, 2}, {1, 8}, {1, 6}, {2, 3}, {2, 5}, {2, 7}, {2, 4}}, 7},
        {508,
         {{1, 3}, {1, 2}, {1, 37}, {2, 1}, {2, 16}, {2, 8}, {3, 6}, {3, 9}, {3, 7}, {4, 4}, {4, 5}, {4, 10}},
         2},
    };
    return table;
}

bool isBlank(const std::string& text)
{
    // An empty string also counts as blank, because find_first_not_of then finds nothing.
    return text.find_first_not_of(' ') == std::string::npos;
}

void show(CareerBuildProgress progress, const char* text, float percent)
{
    if (progress)
        progress(text, percent);
}

} // namespace

// Every competition is played, except the domestic ones and those of the
// other international calendars; missing ids are skipped.
void setActiveCompetitions()
{
    // There are three passes: everything on, then domestic ids under 500 whose country exists off,
    // then the fixed list (65 to 67, 520 to 527, 531 to 536) off; later passes override earlier
    // ones, so their order matters.
    for (CCompetition& competition : db_competitions)
        competition.mb_active = 1;
    // No country's domestic cricket is simulated in this career.
    for (CCompetition& competition : db_competitions)
        if (competition.mi_id < 500 && countryExists(competition.mi_country))
            competition.mb_active = 0;
    std::vector<int32_t> off = {65, 66, 67};
    for (int32_t id = 520; id <= 527; ++id)
        off.push_back(id);
    for (int32_t id = 531; id <= 536; ++id)
        off.push_back(id);
    for (int32_t id : off)
        for (CCompetition& competition : db_competitions)
            if (competition.mi_id == id)
                competition.mb_active = 0;
}

namespace {

void clearSeasonStatistics()
{
    // Only blocks kFirstSeasonBlock to kFirstSeasonBlock + kSeasonBlocks - 1 (6 to 11) are
    // cleared; every other block keeps its totals.
    for (CPlayer& player : db_players)
        for (int32_t block = kFirstSeasonBlock; block < kFirstSeasonBlock + kSeasonBlocks; ++block)
            player.mc_stats[block].clearTotals();
}

} // namespace

std::string coachFirstName(const std::string& box)
{
    // A blank first name becomes "Mr"; otherwise the box text is used unchanged, spaces included.
    return isBlank(box) ? std::string("Mr") : box;
}

std::string coachSurname(const std::string& box, size_t coaches)
{
    if (!isBlank(box))
        return box;
    // The default surname numbers the coach after those already in the table: with 3 coaches it is
    // "Player 4".
    return "Player " + std::to_string(coaches + 1);
}

bool isOutsiderSide(int32_t side)
{
    // Sides 0 to 999 count as outsiders when above 16 or equal to 13 or 15; 14 and 16 do not, and
    // clubs (1000 up) and negative ids never do.
    return side >= 0 && side <= 999 && (side > 16 || side == 13 || side == 15);
}

int32_t createUserCoach(const CareerSetup& setup)
{
    // The new id is one above the highest staff id, or 1 when the table is empty.
    int32_t highest = 0;
    for (const CStaff& staff : db_staff)
        highest = std::max(highest, staff.mi_id);
    CStaff staff;
    staff.mi_id = highest + 1;
    staff.mi_birthDay = 1;
    staff.mi_birthMonth = 1;
    staff.mi_birthYear = 1960;
    staff.mi_nationality = 2;
    // Skill is centred on country 1's quality: a quality of 70 gives 65 plus randomDraw(10); with
    // no country 1 the centre is 0.
    const float quality = countryExists(1) ? db_countries[static_cast<size_t>(getCountryIndex(1))].mf_quality : 0.0f;
    staff.mf_skill = quality - 5.0f + static_cast<float>(randomDraw(10));
    staff.mf_reputation = 60.0f + static_cast<float>(randomDraw(20));
    const bool clubPost = setup.mi_team >= kFirstClubId;
    // A country post needs a positive id below kFirstClubId that is not kSpectateOnly; spectating
    // or 0 leaves the coach unemployed, with both post fields at -1.
    const bool countryPost = setup.mi_team < kFirstClubId && setup.mi_team != kSpectateOnly && setup.mi_team > 0;
    staff.mi_employed = clubPost || countryPost ? 1 : 0;
    copyFieldText(staff.ms_firstName, coachFirstName(setup.ms_firstName).c_str());
    copyFieldText(staff.ms_surname, coachSurname(setup.ms_surname, db_coaches.size()).c_str());
    staff.mi_club = clubPost ? setup.mi_team : -1;
    staff.mi_countryPost = countryPost ? setup.mi_team : -1;
    staff.mb_careerCoach = 1;
    CStaff::clearCareer(staff.mc_career);

    CCoach coach;
    // The coach's staff part is assigned from the same record, so the staff table and the coach
    // table each receive their own copy of it.
    static_cast<CStaff&>(coach) = staff;
    db_staff.push_back(staff);
    db_coaches.push_back(coach);
    logMessage("User coach %s %s, staff id %d", staff.ms_firstName, staff.ms_surname, staff.mi_id);
    return staff.mi_id;
}

void seedTournamentGroups(int32_t host, int32_t userSide)
{
    const bool outsider = isOutsiderSide(userSide);
    for (const Seeding& seeding : seedings()) {
        for (CTournament& tournament : db_tournaments) {
            if (tournament.mi_id != seeding.tournament)
                continue;
            tournament.mi_host = host;
            std::vector<CTournamentEntrant>& entrants = tournament.mvo_entrants;
            // Too few entrants is only logged; the seeding below stops at the shorter of the two
            // lists.
            if (entrants.size() < seeding.entries.size())
                logMessage("Tournament %d has %zu entries, %zu seeded: the rest are skipped", tournament.mi_id,
                           entrants.size(), seeding.entries.size());
            for (size_t k = 0; k < seeding.entries.size() && k < entrants.size(); ++k) {
                entrants[k].mi_group = seeding.entries[k].first;
                entrants[k].mi_source = kSideCodeBase + seeding.entries[k].second;
            }
            // An outsider user takes the seeded slot userEntry, keeping that slot's group but
            // replacing its country; the host is set even on a tournament with no entrants.
            if (outsider && seeding.userEntry < entrants.size())
                entrants[seeding.userEntry].mi_source = kSideCodeBase + userSide;
        }
    }
}

void randomiseTournamentGroups()
{
    // Only the sources are swapped, so groups stay fixed while sides move between them; 3n random
    // pair swaps are made, and a pair with i equal to j changes nothing.
    for (int32_t id : {505, 508, 507}) {
        for (CTournament& tournament : db_tournaments) {
            if (tournament.mi_id != id || tournament.mvo_entrants.empty())
                continue;
            std::vector<CTournamentEntrant>& entrants = tournament.mvo_entrants;
            const int n = static_cast<int>(entrants.size());
            for (int round = 0; round < 3 * n; ++round) {
                const int i = randomDraw(n);
                const int j = randomDraw(n);
                std::swap(entrants[static_cast<size_t>(i)].mi_source, entrants[static_cast<size_t>(j)].mi_source);
            }
        }
    }
}

void buildNewCareer(const CareerSetup& setup, CareerBuildProgress progress)
{
    if (!g_cricket) {
        logMessage("buildNewCareer: no game state");
        return;
    }
    CCricket& game = *g_cricket;
    logMessage("Building career: side %d, host %d", setup.mi_team, setup.mi_host);

    // The tournament host chosen on the set-up screen.
    game.mi_tournamentHost = setup.mi_host;

    // Only the world tournament's tours are kept.
    db_tours.erase(std::remove_if(db_tours.begin(), db_tours.end(),
                                  [](const CTour& tour) { return tour.mi_slot != kWorldTournament; }),
                   db_tours.end());

    // Clubs, players and national sides.
    game.mo_date.mi_day = -50;
    // The progress percentages are fixed labels, shown before each step and not measured from its
    // work; two labels share 50.
    show(progress, "Creating extra players.....", 25);
    show(progress, "Building club teams.....", 50);
    std::vector<int32_t> clubs;
    for (const CTeam& team : db_teams)
        clubs.push_back(team.mi_id);
    // Club ids are copied out before rebalancing, so each club in the table at this point is
    // rebalanced exactly once, by id.
    for (int32_t club : clubs)
        rebalanceClubSquads(club);
    topUpTeamsWithNewPlayers();
    show(progress, "Creating international players.....", 50);
    generateInternationalPlayers(0);
    // Reserve-side players are generated only when reserve sides are simulated; g_playerCount is
    // taken after all generation is done.
    if (game.mi_simulateReserveSides == 1) {
        generateInternationalPlayers(1);
        generateInternationalPlayers(2);
    }
    g_playerCount = static_cast<int32_t>(db_players.size());
    show(progress, "Choosing squads.....", 75);
    awardAllCentralContracts();
    show(progress, "Calculating wage budgets.....", 95);
    resetSalaryBudgets();

    // Options and the career stamp.
    game.mi_transferRule = 2;
    game.mb_randomForm = 0;
    const time_t now = time(nullptr);
    struct tm local = {};
    localtime_r(&now, &local);
    game.mi_stampDay = local.tm_mday;
    game.mi_stampMonth = local.tm_mon + 1;
    game.mi_stampNumber = randomDraw(770) + 7;
    game.mi_userTeam = setup.mi_team;
    game.mi_daysSimulated = 0;
    game.mi_userCoach = 0;

    // The start date and the world's starting state.
    show(progress, "Initialising game world.....", 97);
    setUpCareerStart(0, setup.mi_host);

    // The user's coach, appointed to his side.
    const int32_t staffId = createUserCoach(setup);
    // A missing club or country is only logged; the coach keeps the post fields that
    // createUserCoach set.
    if (setup.mi_team >= kFirstClubId) {
        if (teamExists(setup.mi_team))
            db_teams[static_cast<size_t>(getTeamIndex(setup.mi_team))].appointCoach(staffId);
        else
            logMessage("buildNewCareer: no club %d to coach", setup.mi_team);
    } else if (setup.mi_team != kSpectateOnly && setup.mi_team > 0) {
        if (countryExists(setup.mi_team))
            db_countries[static_cast<size_t>(getCountryIndex(setup.mi_team))].appointCoach(staffId);
        else
            logMessage("buildNewCareer: no side %d to coach", setup.mi_team);
    }

    // The day's messages of every coach.
    for (CCoach& coach : db_coaches)
        coach.buildDayMessage(game.mo_date.mi_day, game.mo_date.mi_month, game.mo_date.mi_year);

    // The user's side follows his post.
    if (setup.mi_team != kSpectateOnly && !db_coaches.empty()) {
        // The side is read from the first coach in the table: its club when that is 1 or above,
        // otherwise its country post, which is -1 when it has none.
        const CCoach& user = db_coaches[0];
        game.mi_userTeam = user.mi_club >= 1 ? user.mi_club : user.mi_countryPost;
    }
    game.mb_autoSimulating = 0;

    // Empty player histories.
    if (!Write_PlayerHistoriesFromSave({}))
        logMessage("buildNewCareer: the player history files could not be written");

    // Options, competitions, season statistics.
    game.mb_noRetirements = 0;
    game.mb_noSackings = 0;
    game.mb_fictionalNames = 0;
    game.mi_almanacMode = 0;
    setActiveCompetitions();
    clearSeasonStatistics();

    // The host (the real-life one when none was chosen) and the tournament
    // groups.
    if (game.mi_tournamentHost == 0)
        game.mi_tournamentHost = kRealLifeHost;
    seedTournamentGroups(game.mi_tournamentHost, game.mi_userTeam);
    // Randomising runs after seeding, so it shuffles the seeded sources, the outsider user's
    // included.
    if (setup.mb_randomiseGroups)
        randomiseTournamentGroups();

    // The first days are simulated.
    for (int32_t day = 0; day < kDayCallsAtStart; ++day)
        simulateDay();
    // Every country's XI format is set to 2 only after the opening days have run.
    for (CCountry& country : db_countries)
        country.mi_xiFormat = 2;

    // Date ranges and the tours' acceptable match counts.
    for (CTournament& tournament : db_tournaments)
        tournament.computeDateRange();
    for (CTour& tour : db_tours)
        tour.setAcceptableMatchRange();

    logMessage("Career built: game mode %d, %d days simulated, user side %d", game.mi_gameMode,
               game.mi_daysSimulated, game.mi_userTeam);
}
