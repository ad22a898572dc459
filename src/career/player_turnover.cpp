// The yearly player turnover of the season end: retirements replaced, skills
// developed, youth trial contracts ended.

#include <algorithm>
#include <cstdio>

#include "world/cricket.h"
#include "career/season_end.h"
#include "data/tables.h"
#include "people/captains.h"
#include "people/club_management.h"
#include "people/clubs_table.h"
#include "people/country.h"
#include "people/generation.h"
#include "people/player.h"
#include "people/team.h"
#include "people/transfers.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// Contract status of a youth trial contract; releaseOverageYouthPlayers tests both of a player's
// contracts against it.
constexpr int32_t kYouthTrialContract = 6;
// Contract status that clearContract leaves in place when it empties a contract.
constexpr int32_t kCentralContract = 5;

// Returns null for an id of 0 or below (no club) before any lookup, and for an id with no club, so
// callers may pass a player's empty club fields straight in.
CTeam* clubById(int32_t id)
{
    if (id <= 0 || !teamExists(id))
        return nullptr;
    return &db_teams[getTeamIndex(id)];
}

CCountry* sideById(int32_t id)
{
    if (!countryExists(id))
        return nullptr;
    return &db_countries[getCountryIndex(id)];
}

// Clears only the first squad slot that holds the player and stops there; a second slot with the
// same id stays.
void clearFirstSquadSlot(CTeam& club, int32_t player)
{
    for (int32_t& slot : club.mi_squad) {
        if (slot == player) {
            slot = -1;
            return;
        }
    }
}

// Unlike the squad, every team-sheet slot of every format that holds the player is cleared.
void clearXiSlots(int32_t (&xi)[kFormats][kXiSlots], int32_t player)
{
    for (auto& format : xi)
        for (int32_t& slot : format)
            if (slot == player)
                slot = -1;
}

// Erase-remove: every occurrence of the player leaves the list, and an absent player leaves it
// unchanged.
void eraseAll(std::vector<int32_t>& list, int32_t player)
{
    list.erase(std::remove(list.begin(), list.end(), player), list.end());
}

// Records a move from the club to nowhere (-1), dated today. The name is copied as text while
// mi_player still names the player, then mi_player is set to -1, the mark storeTransferNames uses
// to skip records whose name is already stored.
void recordDeparture(int32_t player, int32_t club)
{
    CTransfer move;
    move.mo_date = currentGameDate();
    move.mi_from = club;
    move.mi_to = -1;
    move.mi_player = player;
    snprintf(move.ms_name, sizeof(move.ms_name), "%s", move.getPlayerName());
    move.mi_player = -1;
    db_transfers.push_back(move);
}

// Salary and years always go to zero; the status is reset to 0 unless it is a central contract
// (5), which keeps its status.
void clearContract(CPlayerContract& contract)
{
    contract.mi_salary = 0;
    contract.mi_years = 0;
    if (contract.mi_status != kCentralContract)
        contract.mi_status = 0;
}

// A retired player leaves every side, squad, team sheet and captaincy; his
// record is then reused for a new player of his country.
void retirePlayer(int32_t i)
{
    CPlayer& p = db_players[i];
    // Home clubs: every captaincy slot he holds is cleared directly, with no news.
    for (int32_t id : {p.mi_nhTeam, p.mi_shTeam}) {
        CTeam* club = clubById(id);
        if (club == nullptr)
            continue;
        clearFirstSquadSlot(*club, i);
        for (int32_t& captain : club->mi_captains)
            if (captain == i)
                captain = -1;
        clearXiSlots(club->mi_xi, i);
    }
    // League clubs: only captaincy slot 2 is checked, and it is cleared through removeCaptain
    // rather than directly.
    for (int32_t id : {p.mi_islTeam, p.mi_bblTeam}) {
        CTeam* club = clubById(id);
        if (club == nullptr)
            continue;
        clearFirstSquadSlot(*club, i);
        if (club->mi_captains[2] == i)
            club->removeCaptain(i, 3, 1);
        clearXiSlots(club->mi_xi, i);
    }
    // Captaincy kinds 1..3 sit in slots 0..2. Only the team sheet of the side's current format is
    // searched, and only when that format index is in range; every squad list and the
    // central-contract list lose him.
    if (CCountry* side = sideById(p.mi_nationality)) {
        for (int32_t kind = 1; kind <= 3; ++kind)
            if (side->mi_captains[kind - 1] == i)
                side->removeCaptain(CAPTAIN_REMOVAL_RESIGNED, kind, i);
        if (side->mi_xiFormat >= 0 && side->mi_xiFormat < kFormats)
            for (int32_t& slot : side->mi_xi[side->mi_xiFormat])
                if (slot == i)
                    slot = -1;
        for (auto& squad : side->mi_squads)
            eraseAll(squad, i);
        eraseAll(side->mi_centralContracts, i);
    }
    CPlayer& q = db_players[i]; // the captaincy news may not move the table, but stay safe
    q.mb_centralContract = 0;
    q.mb_restedByCountry = 0;
    // One departure is recorded for each club he held. This must happen before the club ids are
    // zeroed below, or no record would be written.
    for (int32_t id : {q.mi_nhTeam, q.mi_shTeam, q.mi_islTeam, q.mi_bblTeam})
        if (id > 0)
            recordDeparture(i, id);
    clearContract(q.mc_shContract);
    clearContract(q.mc_nhContract);
    q.mi_nhTeam = q.mi_shTeam = q.mi_islTeam = q.mi_bblTeam = 0;
    regeneratePlayer(i, 0, -1);
}

// The season's experience: Tests weigh most, domestic twenty-over least.
float seasonExperience(const CPlayer& p)
{
    // Blocks 6..11 hold this season's totals (closeSeason clears them each season). Example: 10
    // first-class, 5 one-day, 8 twenty-over and 1 block-9 match give 10 + 2 + 2 + 7 = 21, which is
    // under the 27 the development rules treat as low experience.
    const int32_t fc = p.mc_stats[6].mi_matches;
    const int32_t oneDay = p.mc_stats[7].mi_matches;
    const int32_t t20 = p.mc_stats[8].mi_matches;
    float e = static_cast<float>(fc);
    if (oneDay > 0)
        e += static_cast<float>(static_cast<int32_t>(static_cast<float>(oneDay) * 0.5f));
    if (t20 > 0)
        e += static_cast<float>(t20 / 3);
    e += 7.0f * static_cast<float>(p.mc_stats[9].mi_matches);
    e += 2.0f * static_cast<float>(p.mc_stats[10].mi_matches);
    e += static_cast<float>(p.mc_stats[11].mi_matches);
    return e;
}

int32_t clampSkill(int32_t v)
{
    return std::clamp(v, 1, 100);
}

// Peak age is 27 for a player under 21 with potential above 82, else 29. c counts the years to the
// peak, and 0 becomes 1 to avoid dividing by zero. Below 75 the gain is half the gap to potential
// spread over those years; from 75 to 94 it is a quarter. Example: age 22, rating 60, potential 80
// gives c 7 and g = 20 / 14 = 1.43. International play raises that to 1.77, and under 27
// experience cuts it to 1.33.
void developBatting(CPlayer& p, int32_t age, int32_t bat, int32_t x, bool international, float e)
{
    const int32_t peak = (age < 21 && x > 82) ? 27 : 29;
    float g = 0.0f;
    const int32_t gap = x - bat;
    int32_t c = peak - age;
    if (c == 0)
        c = 1;
    if (age <= peak) {
        bool grew = false;
        if (bat < 75 && bat < x) {
            g = static_cast<float>(x - bat) / static_cast<float>(2 * c);
            if (international)
                g *= 1.24f;
            grew = true;
        } else if (bat < 95 && bat < x) {
            g = static_cast<float>(x - bat) / static_cast<float>(4 * c);
            if (!international)
                g *= 0.75f;
            grew = true;
        }
        if (grew && e < 27.0f)
            g *= 0.75f;
    } else if (age >= 34) {
        if (!international)
            g = -1.0f;
        if (e < 27.0f)
            g -= 1.7f;
        if (age > 37)
            g -= static_cast<float>(age - 36);
    }
    // Only gains are capped here (5 before 23, 4 up to 29); a negative g passes through unchanged.
    if (age < 23)
        g = std::min(g, 5.0f);
    else if (age <= 29)
        g = std::min(g, 4.0f);

    int32_t* skills[6] = {&p.mi_backFoot, &p.mi_frontFoot, &p.mi_offside, &p.mi_onside, &p.mi_vsPace, &p.mi_vsSpin};
    bool growth;
    // Within 8 of potential, more than 4 seasons from the peak and due more than 1, the gain is
    // held to exactly 1.
    if (gap < 8 && c > 4 && g > 1.0f) {
        g = 1.0f;
        growth = true;
    } else {
        // A decline is limited to 5 points a season.
        if (g < -5.0f)
            g = -5.0f;
        growth = g > 0.0f;
    }
    // Skills above 97 are left alone. A skill under potential gains the truncated g, so a g below
    // 1 adds nothing. Any skill that is then above potential, including one that was already above
    // it, is redrawn near potential, and the result is clamped to 1..100.
    if (growth) {
        for (int32_t* skill : skills) {
            if (*skill > 97)
                continue;
            if (x > *skill)
                *skill += static_cast<int32_t>(g);
            if (*skill > x)
                *skill = x - 2 + randomDraw(4);
            *skill = clampSkill(*skill);
        }
    } else {
        // With no growth every skill moves by the truncated g, but never below a floor of 70% of
        // batting potential, or 75% when potential is above 85. Example: potential 90 gives a
        // floor of 67, so a skill of 60 is raised to 67 even when g is 0.
        const float potential = static_cast<float>(p.mi_battingPotential);
        const int32_t floor = static_cast<int32_t>(p.mi_battingPotential > 85 ? potential * 0.75f : potential * 0.7f);
        for (int32_t* skill : skills) {
            *skill += static_cast<int32_t>(g);
            if (*skill > 100)
                *skill = 100;
            if (*skill < floor)
                *skill = floor;
        }
    }
}

void developKeeping(CPlayer& p, int32_t age, bool international, float e)
{
    const int32_t keeping = p.mi_keepingCatching;
    // The target comes from the catching skill alone, with a smaller random spread above 70.
    const int32_t target = keeping > 70 ? keeping + randomDraw(8) - 3 : keeping + randomDraw(13) - 5;
    if (age > 30)
        return;
    // The thresholds are tested against the sum of both keeping skills, so growth happens only
    // while that sum is below both the target and 88. Both skills gain the same truncated g. c is
    // the seasons left to age 30, with 0 made 1.
    const int32_t s = p.mi_keepingCatching + p.mi_keepingMovement;
    int32_t c = 30 - age;
    if (c == 0)
        c = 1;
    float g = 0.0f;
    bool grew = false;
    if (s < 75 && s < target) {
        g = static_cast<float>(target - s) / static_cast<float>(2 * c);
        if (international)
            g *= 1.1f;
        grew = true;
    } else if (s < 88 && s < target) {
        g = static_cast<float>(target - s) / static_cast<float>(4 * c);
        if (!international)
            g *= 0.75f;
        grew = true;
    }
    if (grew && e < 27.0f)
        g *= 0.75f;
    // Keeping only ever grows here; past 30 the early return leaves it unchanged.
    if (g > 0.0f) {
        p.mi_keepingCatching = clampSkill(p.mi_keepingCatching + static_cast<int32_t>(g));
        p.mi_keepingMovement = clampSkill(p.mi_keepingMovement + static_cast<int32_t>(g));
    }
}

// The same shape as batting, with a peak of 27 for bowling potential above 80 before age 24, else
// 28, an upper band ending at 88, an international factor of 1.1 and a low-experience factor of
// 0.8. There is no cap on the gain and no limit on the decline.
void developBowling(CPlayer& p, int32_t age, int32_t bowl, int32_t y, bool international, float e)
{
    const int32_t peak = (y > 80 && age < 24) ? 27 : 28;
    float g = 0.0f;
    int32_t c = peak - age;
    if (c == 0)
        c = 1;
    if (age <= peak) {
        bool grew = false;
        if (bowl < 75 && bowl < y) {
            g = static_cast<float>(y - bowl) / static_cast<float>(2 * c);
            if (international)
                g *= 1.1f;
            grew = true;
        } else if (bowl < 88 && bowl < y) {
            g = static_cast<float>(y - bowl) / static_cast<float>(4 * c);
            if (!international)
                g *= 0.75f;
            grew = true;
        }
        if (grew && e < 27.0f)
            g *= 0.8f;
    } else if (age >= 33) {
        if (!international)
            g = -1.0f;
        if (e < 27.0f)
            g -= 3.5f;
        if (p.mi_bowlingType == 1 || p.mi_bowlingType == 2)
            g -= static_cast<float>(age - 30) + (e < 27.0f ? 1.0f : 1.5f);
    }

    int32_t* skills[4] = {&p.mi_bowlSkill, &p.mi_movement, &p.mi_variation, &p.mi_consistency};
    // Unlike batting, a skill already above potential is not redrawn; only a skill pushed past
    // potential by this gain is pulled back.
    if (g > 0.0f) {
        for (int32_t* skill : skills) {
            if (*skill > 97)
                continue;
            if (y > *skill) {
                *skill += static_cast<int32_t>(g);
                if (*skill > y)
                    *skill = y - 2 + randomDraw(2);
            }
            *skill = clampSkill(*skill);
        }
    } else {
        const float potential = static_cast<float>(p.mi_bowlingPotential);
        // The floor depends on y, which falls back to the bowling skill, being above 80, where
        // batting instead tests a potential above 85.
        const int32_t floor = static_cast<int32_t>(y > 80 ? potential * 0.75f : potential * 0.7f);
        for (int32_t* skill : skills) {
            *skill += static_cast<int32_t>(g);
            if (*skill > 100)
                *skill = 100;
            if (*skill < floor)
                *skill = floor;
        }
    }
}

void developPlayer(int32_t i)
{
    CPlayer& p = db_players[i];
    const int32_t age = p.getAge();
    const int32_t bat = CPlayer::getBattingRating(i);
    const int32_t bowl = CPlayer::getBowlingRating(i);
    // A potential of 0 or 1 is treated as unset, and the current rating stands in for it, so
    // growth then stops at the present level.
    const int32_t x = p.mi_battingPotential > 1 ? p.mi_battingPotential : bat;
    const int32_t y = p.mi_bowlingPotential > 1 ? p.mi_bowlingPotential : p.mi_bowlSkill;
    const float e = seasonExperience(p);
    // International means at least one match in block 9 or block 10 this season.
    const bool international = p.mc_stats[9].mi_matches > 0 || p.mc_stats[10].mi_matches > 0;
    // A keeper is role 2 whatever his ratings. Otherwise a lead of more than 15 in batting gives
    // 1, in bowling gives 4, and anything else gives 3. Example: batting 70 and bowling 50 give
    // role 1, so bowling does not develop.
    int32_t role;
    if (p.mi_keeper == 1)
        role = 2;
    else if (bat - bowl > 15)
        role = 1;
    else if (bat - bowl < -15)
        role = 4;
    else
        role = 3;

    if (role != 4)
        developBatting(p, age, bat, x, international, e);
    // Keeping develops for a keeper and for anyone whose catching is above 30.
    if (role == 2 || p.mi_keepingCatching > 30)
        developKeeping(p, age, international, e);
    if (role == 3 || role == 4)
        developBowling(p, age, bowl, y, international, e);
}

// Too old for a youth trial contract at this season end.
bool isTooOldForYouthContract(const CPlayer& p, int32_t season)
{
    // At 19 the answer turns on the season's parity. In an odd season a player born October to
    // March is too old; in an even season one born April to September is. A month outside 1..12
    // counts as April to September.
    const int32_t age = p.getAge();
    if (age >= 20)
        return true;
    if (age < 19)
        return false;
    const int32_t m = p.mi_birthMonth;
    const bool octoberHalf = m >= 10 || (m >= 1 && m <= 3);
    return (season % 2 != 0) ? octoberHalf : !octoberHalf;
}

} // namespace

void updatePlayersAtSeasonEnd()
{
    // The count is fixed before the loops, and each step also checks the live table size, so a
    // table that shrinks during retirement is not read past its end.
    g_playerCount = static_cast<int32_t>(db_players.size());
    const int32_t count = g_playerCount;
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(db_players.size()); ++i) {
        CPlayer& p = db_players[i];
        if (p.isInactive())
            continue;
        p.mi_daysInjuredThisSeason = 0;
        p.mb_away = 0;
        // Retirements come first, and the teams and squads are rebuilt before any development, so
        // a regenerated record is developed from its new state. Excluded players are not
        // developed.
        if (p.mb_retired)
            retirePlayer(i);
    }
    assignPlayersToTeams();
    rebuildTeamSquads();
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(db_players.size()); ++i) {
        const CPlayer& p = db_players[i];
        if (p.mb_excluded || p.isInactive())
            continue;
        developPlayer(i);
    }
}

void releaseOverageYouthPlayers()
{
    // Home contracts are ended by age at this season end, and second-home contracts by under-19
    // eligibility.
    const int32_t season = currentGameDate().mi_season;
    for (size_t n = 0; n < db_players.size(); ++n) {
        const auto i = static_cast<int32_t>(n);
        CPlayer& p = db_players[n];
        if (p.isInactive())
            continue;
        // A generated player's record is regenerated at the same club, and any other player is
        // released. The continue means a player handled here is not tested for his second
        // contract.
        if (p.mc_nhContract.mi_status == kYouthTrialContract && isTooOldForYouthContract(p, season)) {
            if (p.mb_generated)
                regeneratePlayer(i, 1, p.mi_nhTeam);
            else
                releaseFromClub(i, 1, 1);
            continue;
        }
        if (p.mc_shContract.mi_status == kYouthTrialContract && !p.isUnder19Eligible()) {
            if (p.mb_generated)
                regeneratePlayer(i, 1, p.mi_shTeam);
            else
                releaseFromClub(i, 2, 1);
        }
    }
    // Club membership is rebuilt once after all releases.
    assignPlayersToTeams();
}
