#include "match/fatigue.h"

#include <algorithm>

#include "data/tables.h"
#include "match/match.h"
#include "platform/log.h"

namespace {

// The player of a team-sheet entry; player 0 stands in for an index outside
// the table (logged). Null when there is no player at all.
const CPlayer* sheetPlayer(int32_t index)
{
    size_t i = static_cast<size_t>(checkPlayerIndex(index));
    return i < db_players.size() ? &db_players[i] : nullptr;
}

// Weather steps 1..6 of the batsmen's over cost, for three bands of batting
// skill: 70 and above, 50 to below 70, below 50.
const float kBatsmanWeatherCost[3][6] = {
    {1.0f, 1.03f, 1.07f, 1.11f, 1.18f, 1.32f},
    {1.0f, 1.05f, 1.10f, 1.15f, 1.28f, 1.60f},
    {1.2f, 1.25f, 1.30f, 1.45f, 1.55f, 1.85f},
};

// Pitch change per over by pace profile 0..5 and day 0..4 (day 4 for every
// later day): negative wears the pitch, positive restores it.
const float kPitchWear[6][5] = {
    {0.0f, -0.004f, -0.005f, -0.0063f, -0.0075f},
    {0.0f, -0.0015f, -0.0025f, -0.003f, -0.0035f},
    {0.0f, -0.013f, -0.015f, -0.017f, -0.019f},
    {0.0f, 0.005f, -0.004f, -0.01f, -0.018f},
    {0.0f, 0.0f, 0.0025f, 0.003f, 0.003f},
    {0.0f, 0.0f, 0.0045f, 0.005f, 0.007f},
};

} // namespace

void CMatchPlayer::tireBowler()
{
    const CPlayer* player = sheetPlayer(mi_player);
    float cost = 4.0f;
    switch (player ? player->mi_bowlingType : 0) {
    case 1: cost = 5.0f; break;
    case 2: cost = 4.8f; break;
    case 3: cost = 4.6f; break;
    case 4: cost = 3.0f; break;
    case 5:
    case 6: cost = 1.5f; break;
    default: break;
    }
    mf_stamina -= cost;
    mf_fatigue += cost / 10.0f;
    // Bowling wears the player's own fitness; a stale index changes no one.
    if (mi_player >= 0 && mi_player < g_playerCount && static_cast<size_t>(mi_player) < db_players.size())
        db_players[mi_player].mf_fitness -= cost / 10.0f;
    else
        logMessage("tireBowler: no player %d, fitness unchanged", mi_player);
    if (mf_stamina < kBowlerStaminaFloor)
        mf_stamina = kBowlerStaminaFloor;
}

void CMatchPlayer::tireBatsman(int32_t weatherType)
{
    const CPlayer* player = sheetPlayer(mi_player);
    const float skill = player ? player->getBattingSkill() : 0.0f;
    const int band = skill >= 70.0f ? 0 : (skill >= 50.0f ? 1 : 2);
    float cost;
    if (weatherType >= 1 && weatherType <= 6) {
        const float spread = band == 2 ? 50.0f : 110.0f;
        cost = (100.0f - skill) / spread + kBatsmanWeatherCost[band][weatherType - 1];
    } else {
        cost = band == 2 ? 1.2f : 1.0f;
    }
    const float before = mf_stamina;
    mf_stamina -= cost;
    if (mf_stamina < kBatsmanStaminaFloor)
        mf_stamina = kBatsmanStaminaFloor;
    // Fatigue counts the stamina the over really took; it never falls.
    if (before > mf_stamina)
        mf_fatigue += before - mf_stamina;
}

void CMatchPlayer::recover()
{
    const CPlayer* player = sheetPlayer(mi_player);
    float gain = 0.0f;
    switch (player ? player->mi_bowlingType : -1) {
    case 0: gain = 1.8f; break;
    case 1: gain = 1.97f; break;
    case 2:
    case 3: gain = 2.12f; break;
    case 4: gain = 2.2f; break;
    case 5:
    case 6: gain = 2.25f; break;
    default: break;
    }
    mf_stamina = std::min(mf_stamina + gain, 100.0f);
}

void CMatchConditions::wearPitch(int32_t day)
{
    const int32_t profile = static_cast<int32_t>(mf_pace);
    if (profile < 0 || profile > 5 || day < 0)
        return;
    const float change = kPitchWear[profile][std::min(day, 4)];
    mf_turn = std::clamp(mf_turn + change, 0.0f, 10.0f);
    mf_bounce = std::clamp(mf_bounce + change, 0.0f, 10.0f);
}

void CMatch::restAtInterval(int32_t kind)
{
    if (kind != kIntervalLunch && kind != kIntervalTea && kind != kIntervalNight)
        return;
    for (CMatchSide* side : {&mc_side1, &mc_side2}) {
        for (CMatchPlayer& entry : side->mc_players)
            entry.mf_stamina = 100.0f;
    }

    // The two batsmen at the crease lose some of how well they were set.
    const int32_t innings = mi_curInnings >= 0 && mi_curInnings < 4 ? mi_curInnings : 0;
    const int32_t battingTeam = mc_innings[innings].mi_battingTeam;
    CMatchSide* batting = nullptr;
    if (battingTeam == mi_team1)
        batting = &mc_side1;
    else if (battingTeam == mi_team2)
        batting = &mc_side2;
    if (!batting)
        return;
    for (int32_t position : {mi_batsmanA, mi_batsmanB}) {
        if (position < 0 || position > 10)
            continue;
        CMatchPlayer& batsman = batting->mc_players[position];
        const CPlayer* player = sheetPlayer(batsman.mi_player);
        const float skill = player ? player->getBattingSkill() : 0.0f;
        const float factor = skill / 1000.0f + (kind == kIntervalNight ? 0.18f : 0.6f);
        for (float& settled : batsman.mf_settled)
            settled *= factor;
    }
}
