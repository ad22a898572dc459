#pragma once
// The club screen's fixture on the statistics world: club A coached by the
// user in a tournament career, fifteen fit players in its squad, the first
// eleven on its twenty-over sheet (keeper 1, captain 0, opening bowlers 9 and
// 10), the team-selection tab on show.

#include <cstdio>

#include "app/navigation_globals.h"
#include "people/staff.h"
#include "people/team.h"
#include "screens/club/club_screen.h"
#include "stats/stats_world.h"

class ClubScreen : public StatsWorld {
protected:
    void SetUp() override
    {
        StatsWorld::SetUp();
        db_coaches.clear();
        db_staff.clear();
        db_seasons.clear();
        db_seasons.push_back(CSeason{374, "2012"});
        db_seasons.push_back(CSeason{375, "2012/13"});
        m_game.mi_gameMode = kGameModeTournamentCareer;
        CCoach coach;
        coach.mi_id = 77;
        coach.mi_club = kClubA;
        std::snprintf(coach.ms_firstName, sizeof coach.ms_firstName, "Ann");
        std::snprintf(coach.ms_surname, sizeof coach.ms_surname, "Coach");
        db_coaches.push_back(coach);
        db_staff.push_back(static_cast<CStaff&>(coach));
        m_game.mi_userCoach = 0;
        CTeam& club = db_teams[0];
        club.mi_class = 1;
        club.mi_country = 1;
        club.mi_coach = 77;
        club.mi_homeGround = kGroundA;
        for (int k = 0; k < kSquadSlots; ++k)
            club.mi_squad[k] = k < 15 ? k : -1;
        club.mi_xiFormat = 2;
        for (int k = 0; k < kXiSlots; ++k)
            club.mi_xi[2][k] = k;
        const int32_t roles[4] = {1, 0, 9, 10};
        for (int r = 0; r < 4; ++r)
            club.mi_roleSlots[2][r] = roles[r];
        for (int i = 0; i < 15; ++i)
            db_players[static_cast<size_t>(i)].mf_fitness = 90.0f;
        g_selectedTeam = kClubA;
        g_teamScreenTab = kClubTabTeamSelection;
        g_squadView = 5095;
        g_squadScope = 0;
        g_teamScreenFormat = 3;
        g_squadScroll = -1;
    }
    void TearDown() override
    {
        teamScreen_leave();
        db_coaches.clear();
        db_staff.clear();
        db_seasons.clear();
        StatsWorld::TearDown();
    }
    CTeam& club() { return db_teams[0]; }
};
