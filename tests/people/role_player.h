#pragma once
// A made-up player of a role for the squad tests: 'k' keeper, 'b' batsman,
// 'p' pace bowler, 's' spinner, with every rating shifted by his skill.

#include <cstdint>
#include <cstdio>

#include "data/tables.h"
#include "people/player.h"

// Appends the player to db_players with the next id (his surname "NameNNN"
// from it) and counts him in; `order` spreads the batsmen over the first six
// batting positions. Returns his id.
inline int32_t addRolePlayer(char role, int32_t age, int32_t skill, int32_t nationality, int32_t order)
{
    CPlayer p;
    const int32_t id = static_cast<int32_t>(db_players.size());
    p.mi_id = id;
    std::snprintf(p.ms_surname, sizeof p.ms_surname, "Name%03d", id);
    std::snprintf(p.ms_firstName, sizeof p.ms_firstName, "First");
    p.mi_nationality = nationality;
    p.mi_secondNationality = -1;
    p.mi_birthDay = 1;
    p.mi_birthMonth = 1;
    p.mi_birthYear = 2012 - age;
    const int32_t bat = role == 'b' || role == 'k' ? skill : skill / 3;
    for (int32_t* s : {&p.mi_frontFoot, &p.mi_backFoot, &p.mi_offside, &p.mi_onside, &p.mi_vsPace, &p.mi_vsSpin})
        *s = bat;
    p.mi_baseBatting = bat;
    p.mi_battingPotential = bat;
    p.mi_keeper = role == 'k' ? 1 : 0;
    p.mi_keepingCatching = role == 'k' ? skill : 10;
    p.mi_keepingMovement = role == 'k' ? skill : 10;
    p.mi_bowlingType = role == 'p' ? 1 : role == 's' ? 5 : 0;
    const int32_t bowl = role == 'p' || role == 's' ? skill : 5;
    p.mi_bowlSkill = p.mi_baseBowling = p.mi_consistency = p.mi_variation = p.mi_movement = bowl;
    p.mi_fcPosition = role == 'b' ? 1 + order % 6 : role == 'k' ? 6 : 9;
    p.mi_loPosition = p.mi_fcPosition;
    p.mf_fitness = 100.0f;
    p.mf_morale = 50.0f;
    p.mf_battingForm = 50.0f;
    p.mf_bowlingForm = 50.0f;
    db_players.push_back(p);
    g_playerCount = static_cast<int32_t>(db_players.size());
    return id;
}
