#include "competitions/career_start.h"

#include <algorithm>

#include "world/cricket.h"
#include "competitions/tournament_hosts.h"
#include "competitions/competition.h"
#include "data/places.h"
#include "data/tables.h"
#include "people/club_management.h"
#include "people/country.h"
#include "people/player.h"
#include "people/playing_xi.h"
#include "people/staff.h"
#include "people/team.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

constexpr int32_t kFirstClubId = 1000;
constexpr int32_t kCentralContract = 5;

struct StartDate {
    int32_t month;
    int32_t year;
    int32_t season;
};

StartDate startDateOfMode(int32_t mode)
{
    switch (mode) {
    case 4: return {10, 2014, 379};
    case 5: return {10, 2012, 375};
    case 6: return {4, 2013, 376};
    default: return {4, 2012, 374};
    }
}

// Whether the club, or a 2nd XI or U19 side of it, fills a slot of an
// ordinary competition that country 2 manages.
bool inCompetitionOfCountryTwo(int32_t clubId)
{
    for (const CCompetition& c : db_competitions) {
        if (c.mi_id >= 490 || c.mi_country != 2)
            continue;
        for (int32_t slot : c.mai_teams) {
            if (slot < kFirstClubId || !teamExists(slot))
                continue;
            const CTeam& team = db_teams[static_cast<size_t>(getTeamIndex(slot))];
            if (team.mi_id == clubId || team.getParentTeamId() == clubId)
                return true;
        }
    }
    return false;
}

bool octoberStart(int32_t userSide)
{
    if (userSide < kFirstClubId || !teamExists(userSide))
        return false;
    const CTeam& club = db_teams[static_cast<size_t>(getTeamIndex(userSide))];
    bool october = domesticSeasonStartMonth(club.mi_country) != 4;
    if (inCompetitionOfCountryTwo(club.getParentTeamId()))
        october = false;
    if (club.mi_class == TEAM_CLASS_SPRING_T20 || club.mi_class == TEAM_CLASS_WINTER_T20) {
        if (club.mi_country == 3)
            october = false;
        else if (club.mi_country == 1)
            october = true;
    }
    return october;
}

// The XI of a club in a format with its four role players (keeper, captain,
// opening bowlers), as the match set-up stores them.
void storeXi(CTeam& club, int32_t format, const int32_t* result)
{
    auto playerAt = [result](int32_t position) { return position >= 0 && position < kXiSlots ? result[position] : -1; };
    // The XI the game picks is also the advice a coach taking the club over
    // finds for the format.
    for (int k = 0; k < kXiSlots; ++k)
        club.mi_xi[format][k] = club.mi_sheetXi[format][k] = result[k];
    club.mi_roleSlots[format][0] = playerAt(result[12]);
    club.mi_roleSlots[format][1] = playerAt(result[11]);
    club.mi_roleSlots[format][2] = playerAt(result[13]);
    club.mi_roleSlots[format][3] = playerAt(result[14]);
}

void setUpClubs()
{
    const size_t clubs = std::min(db_teams.size(), static_cast<size_t>(std::max(g_teamCount, 0)));
    for (size_t i = 0; i < clubs; ++i) {
        CTeam& club = db_teams[i];
        int32_t result[15];
        for (int32_t format = 0; format < kFormats; ++format) {
            if (club.mi_captains[format] != -1)
                continue;
            selectPlayingXi(result, club.mi_id, format, -1, 4);
            if (result[11] >= 0 && result[11] <= 10)
                club.mi_captains[format] = result[result[11]];
        }
        int filled = 0;
        for (int32_t player : club.mi_squad)
            if (player != -1)
                ++filled;
        if (filled < 13)
            continue;
        const bool franchise = club.mi_class == TEAM_CLASS_SPRING_T20 || club.mi_class == TEAM_CLASS_WINTER_T20;
        if (!franchise) {
            for (int32_t format : {0, 1}) {
                selectPlayingXi(result, club.mi_id, format, 0, -1);
                storeXi(club, format, result);
            }
        }
        selectPlayingXi(result, club.mi_id, 2, 0, -1);
        storeXi(club, 2, result);
    }
}

// A contract block of a player with his club of the class (1 northern, 2
// southern).
void setUpContract(CPlayer& player, CPlayerContract& contract, int32_t clubId, int32_t clubClass)
{
    const bool hasClub = clubId >= kFirstClubId && teamExists(clubId) &&
                         db_teams[static_cast<size_t>(getTeamIndex(clubId))].mi_class == clubClass;
    if (!hasClub) {
        contract.mi_salary = 0;
        contract.mi_years = 0;
        if (contract.mi_status != kCentralContract)
            contract.mi_status = 0;
        return;
    }
    const CTeam& club = db_teams[static_cast<size_t>(getTeamIndex(clubId))];
    if (contract.mi_status != kCentralContract)
        contract.mi_status = player.isEligibleFor(club.mi_country) ? 1 : 2;
    setClubContract(player.mi_id, clubId);
}

void setUpPlayers(const CDate& today, int32_t season, bool randomForm)
{
    for (CPlayer& player : db_players)
        player.mb_auxM = 0;
    const size_t count = std::min(db_players.size(), static_cast<size_t>(std::max(g_playerCount, 0)));
    static const int32_t kBlockClasses[6] = {3, 4, 7, 1, 2, 8};
    for (size_t i = 0; i < count; ++i) {
        CPlayer& player = db_players[i];
        player.mc_lastMatchDate = today;
        setUpContract(player, player.mc_nhContract, player.mi_nhTeam, TEAM_CLASS_NORTHERN);
        setUpContract(player, player.mc_shContract, player.mi_shTeam, TEAM_CLASS_SOUTHERN);
        if (randomForm) {
            player.mf_battingForm = static_cast<float>(randomDraw(20) - 10);
            player.mf_bowlingForm = static_cast<float>(randomDraw(20) - 10);
            player.mf_fitness = static_cast<float>(87 + randomDraw(12));
            if (randomDraw(24) == 2)
                player.mf_fitness = static_cast<float>(67 + randomDraw(20));
            player.mf_morale = static_cast<float>(20 + randomDraw(60));
        } else {
            player.mf_battingForm = 0.0f;
            player.mf_bowlingForm = 0.0f;
            player.mf_fitness = 100.0f;
            player.mf_morale = 50.0f;
        }
        for (int b = 0; b < 6; ++b) {
            CHistoryRecord& block = player.mc_stats[6 + b];
            block.mi_player = player.mi_id;
            block.mi_extraA = season;
            block.mi_extraB = kBlockClasses[b];
        }
    }
}

void recountClubs()
{
    for (CTeam& club : db_teams) {
        club.mi_overseasCount = 0;
        for (int32_t player : club.mi_squad) {
            if (player < 0 || static_cast<size_t>(player) >= db_players.size())
                continue;
            if (!db_players[static_cast<size_t>(player)].isEligibleFor(club.mi_country))
                ++club.mi_overseasCount;
        }
        club.mi_seasonCounter = 0;
        club.mf_xiStrength = club.getXiAverageRating();
    }
}

void openJob(CStaff& staff, int32_t side, const CDate& today)
{
    CStaffJob job;
    job.mi_side = side;
    job.mo_start = today;
    if (job.mo_start.mi_day == 0)
        job.mo_start.mi_day = 1;
    staff.mc_jobHistory.push_back(job);
}

void setUpParentNames()
{
    for (CCountry& country : db_countries) {
        int32_t parent = country.mi_id;
        if (country.mi_kind == COUNTRY_KIND_A)
            parent = country.mi_id - 100;
        else if (country.mi_kind == COUNTRY_KIND_U19)
            parent = country.mi_id - 200;
        if (!countryExists(parent)) {
            logMessage("setUpCareerStart: no parent side %d for side %d", parent, country.mi_id);
            continue;
        }
        const CCountry& senior = db_countries[static_cast<size_t>(getCountryIndex(parent))];
        snprintf(country.ms_parentName, sizeof country.ms_parentName, "%s", senior.ms_name);
    }
}

} // namespace

int32_t domesticSeasonStartMonth(int32_t countryId)
{
    bool any = false;
    for (const CCompetition& c : db_competitions) {
        if (c.mi_id >= 490 || c.mi_country != countryId || !c.mb_active)
            continue;
        if (c.mi_seasonHalf != 2)
            return 4;
        any = true;
    }
    return any ? 10 : 4;
}

void setUpCareerStart(uint8_t startOption, int32_t sideOption)
{
    if (!g_cricket) {
        logMessage("setUpCareerStart: no game state");
        return;
    }
    CCricket& game = *g_cricket;

    // Start date and season.
    StartDate start = startDateOfMode(game.mi_gameMode);
    if (startOption || octoberStart(game.mi_userTeam)) {
        start.month = 10;
        start.season = 375;
    }
    CDate& date = game.mo_date;
    date.mi_hour = 8;
    date.mi_minute = 0;
    date.mi_day = 0;
    date.mi_seasonDay = 0;
    date.mi_month = start.month;
    date.mi_year = start.year;
    date.mi_season = start.season;
    // The daily weather of the start month: the first week's forecasts are
    // drawn from the month before (a week that the days then turn over until
    // the month's end), so a weather month of April would give an October
    // tournament March's climate everywhere.
    game.mi_weatherMonth = date.mi_month - 1;

    // The twenty-over format label needs nothing here: the shell's reads
    // "T20" from the start.

    // Captains and elevens of the clubs.
    setUpClubs();

    // The day's weather.
    for (CWeatherRegion& region : db_weatherRegions)
        region.updateDailyWeather();

    // Players' contracts, form, fitness and season blocks.
    setUpPlayers(date, date.mi_season, game.mb_randomForm != 0);

    // Clubs' counts and strength.
    recountClubs();

    // Staff in post start their current jobs.
    for (CStaff& staff : db_staff) {
        if (staff.mi_club > 0)
            openJob(staff, staff.mi_club, date);
        if (staff.mi_countryPost > 0)
            openJob(staff, staff.mi_countryPost, date);
    }

    // Grounds: base and target pitch values from the current ones.
    for (CGround& ground : db_grounds) {
        const float now[3] = {ground.mf_turn, ground.mf_bounce, ground.mf_pace};
        for (int k = 0; k < 3; ++k) {
            ground.mf_saved[k] = now[k];
            ground.mf_target[k] = now[k];
        }
    }

    // Game mode 1 with side option 0 plays full sides only.
    if (game.mi_gameMode == 1 && sideOption == 0) {
        db_countries.erase(std::remove_if(db_countries.begin(), db_countries.end(),
                                          [](const CCountry& c) { return c.mi_kind != COUNTRY_KIND_SENIOR; }),
                           db_countries.end());
    }

    // Game modes 4 to 6 take the side option as the tournament host.
    if (game.mi_gameMode >= 4 && game.mi_gameMode <= 6)
        game.mi_tournamentHost = sideOption;

    // The hosts of the season's tournaments.
    pickTournamentHosts();

    // Parent names of the national sides.
    setUpParentNames();
}
