#pragma once
// A small world built by hand for the tests of today's lists: a game state
// of the test's own, the user's coach without a post, and the countries,
// clubs, competitions, fixtures and matches of the day each test adds;
// everything put back at the end.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "career/day_fixtures.h"
#include "career/todays_lists.h"
#include "competitions/competition.h"
#include "competitions/fixture.h"
#include "data/loader.h"
#include "data/places.h"
#include "data/tables.h"
#include "match/match.h"
#include "people/country.h"
#include "people/staff.h"
#include "people/team.h"
#include "world/cricket.h"

class TodaysListsWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = g_cricket;
        g_cricket = &m_game;
        resetDatabase();
        g_todaysFixtures.clear();
    }

    void TearDown() override
    {
        for (CMatch* m : db_matches)
            delete m;
        db_matches.clear();
        g_todaysFixtures.clear();
        g_todaysRows.clear();
        g_scoreboardRows.clear();
        g_todaysListWidgets = {};
        resetDatabase();
        g_cricket = m_saved;
    }

    // Coach 0, the user's, with neither a club nor a country post.
    void addUserCoach()
    {
        CCoach coach;
        coach.mi_id = 1;
        coach.mi_club = -1;
        coach.mi_countryPost = -1;
        db_coaches.push_back(coach);
        m_game.mi_userCoach = 0;
    }

    static void addCountry(int32_t id, int32_t kind)
    {
        CCountry c;
        c.mi_id = id;
        c.mi_kind = kind;
        db_countries.push_back(c);
    }

    static void addClub(int32_t id, int32_t kind, int32_t parent, int32_t country)
    {
        CTeam t;
        t.mi_id = id;
        t.mi_kind = kind;
        t.mi_parent = parent;
        t.mi_country = country;
        db_teams.push_back(t);
        g_teamCount = static_cast<int32_t>(db_teams.size());
    }

    static void addGround(int32_t id, int32_t country)
    {
        CGround g;
        g.mi_id = id;
        g.mi_country = country;
        db_grounds.push_back(g);
    }

    static void addCompetition(int32_t id, int32_t country, int32_t format, int32_t firstTeam)
    {
        CCompetition c;
        c.mi_id = id;
        c.mi_country = country;
        c.mi_format = format;
        c.mai_teams[0] = firstTeam;
        db_competitions.push_back(c);
    }

    static void addFixture(int32_t compo, int32_t home, int32_t away, int32_t ground = 1)
    {
        CFixture f;
        f.mi_compo = compo;
        f.mi_homeTeam = home;
        f.mi_awayTeam = away;
        f.mi_ground = ground;
        g_todaysFixtures.push_back(f);
    }

    // A match of the day between side 1 and side 2.
    static CMatch& addMatch(int32_t compo, int32_t side1, int32_t side2, int32_t ground = 1)
    {
        CMatch* m = new CMatch;
        m->mi_competition = compo;
        m->mi_team1 = side1;
        m->mi_team2 = side2;
        m->mi_ground = ground;
        m->mi_id = 100 + static_cast<int32_t>(db_matches.size());
        db_matches.push_back(m);
        return *m;
    }

    // The scoreboard's rows under `filter`, in id order.
    static std::vector<int32_t> scoreboardRows(int32_t filter = FILTER_LOCAL_AND_INT)
    {
        buildTodaysScoreboardRows(filter);
        std::vector<int32_t> rows = g_scoreboardRows;
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    CCoach& coach() { return db_coaches[0]; }

    CCricket m_game;

private:
    CCricket* m_saved = nullptr;
};
