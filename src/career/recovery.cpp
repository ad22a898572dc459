// Daily recovery of the players and the clubs' monthly books.
#include "world/cricket.h"
#include "career/day_steps.h"
#include "competitions/career_start.h"
#include "data/tables.h"
#include "people/player.h"
#include "people/team.h"
#include "platform/random.h"

namespace {

// The amount a player recovers by his age.
int32_t recoveryAmount(int32_t age)
{
    // Younger players recover most. Over 31 the amount drops to 10 plus a draw, against about 40
    // or more below that age.
    if (age < 20)
        return randomDraw(15) + 50;
    if (age <= 23)
        return randomDraw(10) + 43;
    if (age <= 27)
        return randomDraw(8) + 40;
    if (age <= 31)
        return randomDraw(10) + 37;
    return randomDraw(7) + 10;
}

// The riskier the player, the lower the threshold. recoverPlayersDaily subtracts the risk from it
// to get the divisor of a daily draw that must come out as 13, so a smaller divisor makes an
// injury likelier. Example: risk 0 gives 600, risk 85 gives 114 - 85 = 29, and risk 100 gives 14.
int32_t injuryThreshold(int32_t risk)
{
    if (risk < 4)
        return 600;
    if (risk < 10)
        return 450;
    if (risk < 15)
        return 350;
    if (risk < 20)
        return 290;
    if (risk < 30)
        return 250;
    if (risk < 50)
        return 180;
    if (risk < 80)
        return 130;
    return 114;
}

// Away of kind 1 is taken as being with a national squad, and such players are spared new
// injuries.
bool inNationalSquad(const CPlayer& p)
{
    return p.mb_away && p.mi_awayKind == 1;
}

void strike(int32_t index)
{
    CPlayer& p = db_players[static_cast<size_t>(index)];
    // The kind is drawn as an index into the table and stored by its id.
    const CInjury& injury = db_injuries[static_cast<size_t>(randomDraw(static_cast<int>(db_injuries.size())))];
    p.mi_injuryId = injury.mi_id;
    p.mi_injuryDays = injury.mi_days;
    // The injury is announced only after its kind, length and flag are set on the player.
    p.mb_injured = 1;
    CPlayer::announceInjury(index);
    // Batting form falls 1 per injury day, for at most 20 days, and never below 5. Example: a
    // 30-day injury takes a form of 40 down to 20.
    for (int32_t k = 0; k < injury.mi_days && k < 20; ++k)
        p.mf_battingForm -= 1.0f;
    if (p.mf_battingForm < 5.0f)
        p.mf_battingForm = 5.0f;
}

} // namespace

void recoverPlayersDaily()
{
    // Injured players and those in a match gain no fitness. Bowling types 5 and up gain a ninth of
    // the amount and the rest a tenth, capped at 100.
    for (CPlayer& p : db_players) {
        if (p.mb_injured || p.mi_currentMatch >= 0)
            continue;
        const int32_t a = recoveryAmount(p.getAge());
        p.mf_fitness += static_cast<float>(a) / (p.mi_bowlingType >= 5 ? 9.0f : 10.0f);
        if (p.mf_fitness > 100.0f)
            p.mf_fitness = 100.0f;
    }
    // Without an injury table the day ends here, so injured players' day counters are not updated
    // either.
    if (db_injuries.empty())
        return;
    for (size_t i = 0; i < db_players.size(); ++i) {
        CPlayer& p = db_players[i];
        if (!p.mb_injured)
            continue;
        ++p.mi_daysInjuredThisSeason;
        --p.mi_injuryDays;
        // Recovery is announced once the days fall below zero, so a 3-day injury clears on the
        // fourth day.
        if (p.mi_injuryDays < 0) {
            p.mb_injured = 0;
            CPlayer::announceRecovery(static_cast<int32_t>(i));
        }
    }
    const int32_t playerCount = static_cast<int32_t>(db_players.size());
    for (CTeam& team : db_teams) {
        int32_t players = 0, injured = 0, unavailable = 0;
        // Squad slots outside the player table count as empty.
        for (int32_t slot : team.mi_squad) {
            if (slot < 0 || slot >= playerCount)
                continue;
            ++players;
            const CPlayer& p = db_players[static_cast<size_t>(slot)];
            if (p.mb_injured)
                ++injured;
            else if (p.mb_away)
                ++unavailable;
        }
        int32_t available = players - unavailable - injured;
        // New injuries strike only squads with at least 13 available, not playing today and with
        // fewer than 3 injured.
        if (available < 13 || team.mb_playingToday || injured >= 3)
            continue;
        for (int32_t slot : team.mi_squad) {
            if (slot < 0 || slot >= playerCount)
                continue;
            const CPlayer& p = db_players[static_cast<size_t>(slot)];
            // A risk outside 0..100 is clamped; a player whose threshold leaves
            // no positive divisor has no chance and is skipped.
            int32_t risk = p.mi_injuryProneness;
            risk = risk < 0 ? 0 : risk > 100 ? 100 : risk;
            const int32_t divisor = injuryThreshold(risk) - risk;
            if (divisor <= 0)
                continue;
            // The draw is made for every player before the other checks.
            const bool drawn = randomDraw(divisor) == 13;
            if (!drawn || available < 13)
                continue;
            if (p.mb_injured || inNationalSquad(p) || findMatchOfPlayer(slot) >= 0)
                continue;
            // available is lowered with each injury, so a squad of exactly 13 available loses at
            // most one player a day.
            --available;
            strike(slot);
        }
    }
}

void applyMonthlyTeamFinances()
{
    // The month indexes the 12-month arrays, so a month outside 1..12 adds and deducts nothing.
    if (g_teamCount <= 0 || !g_cricket)
        return;
    const int32_t month = g_cricket->mo_date.mi_month;
    if (month < 1 || month > 12)
        return;
    const int32_t playerCount = static_cast<int32_t>(db_players.size());
    for (int32_t t = 0; t < g_teamCount && static_cast<size_t>(t) < db_teams.size(); ++t) {
        CTeam& team = db_teams[static_cast<size_t>(t)];
        // Only classes 1 and 2 receive the monthly 10000 handout and pay wages.
        if (team.mi_class != 1 && team.mi_class != 2)
            continue;
        team.mf_balance += 10000.0f;
        team.mf_handouts[month - 1] += 10000.0f;
        // Clubs of a country whose season is played from October pay full
        // wages from October to March.
        const bool octoberCountry = domesticSeasonStartMonth(team.mi_country) == 10;
        const bool winterMonth = month >= 10 || month <= 3;
        const bool fullWage = octoberCountry ? winterMonth : !winterMonth;
        for (int32_t slot : team.mi_squad) {
            if (slot < 0 || slot >= playerCount)
                continue;
            const CPlayer& p = db_players[static_cast<size_t>(slot)];
            // In full-wage months a twelfth of the home salary is paid; in the other months a
            // quarter of a twelfth of the second-home salary. Example: a second-home salary of
            // 48000 costs 1000 a month.
            const float w = fullWage ? static_cast<float>(p.mc_nhContract.mi_salary) / 12.0f
                                     : static_cast<float>(p.mc_shContract.mi_salary) / 12.0f * 0.25f;
            team.mf_balance -= w;
            team.mf_wages[month - 1] -= w;
        }
    }
}
