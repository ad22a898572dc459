#pragma once
// A small crafted world for the statistics queries: forty players, two clubs,
// three countries, three grounds, a few competitions and a game state, with
// helpers that build match records line by line. The tables are emptied (and
// the matches deleted) before and after each test.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "world/cricket.h"
#include "data/tables.h"
#include "match/match.h"

class StatsWorld : public ::testing::Test {
protected:
    static constexpr int kPlayers = 40;
    static constexpr int32_t kClubA = 1001;
    static constexpr int32_t kClubB = 1002;
    static constexpr int32_t kGroundA = 7;    // in country 1
    static constexpr int32_t kGroundB = 8;    // in country 2

    void SetUp() override
    {
        // A test may set the world up again over itself: the pointer it found
        // before the first set-up is the one put back.
        if (g_cricket != &m_game)
            m_savedGame = g_cricket;
        g_cricket = &m_game;
        clearWorld();
        makeSeasonDate(375, 10, m_game.mo_date);   // 11 October 2012

        db_players.resize(kPlayers);
        for (int i = 0; i < kPlayers; ++i) {
            CPlayer& p = db_players[static_cast<size_t>(i)];
            p.mi_id = i;
            std::snprintf(p.ms_firstName, sizeof p.ms_firstName, "First%d", i);
            std::snprintf(p.ms_initials, sizeof p.ms_initials, "F");
            std::snprintf(p.ms_surname, sizeof p.ms_surname, "Player%d", i);
            p.mi_nationality = 1;
            p.mi_birthDay = 1;
            p.mi_birthMonth = 1;
            p.mi_birthYear = 1985;
            p.mi_fcPosition = 5;
            p.mi_bowlingType = 4;
        }
        g_playerCount = kPlayers;

        addClub(kClubA, "Hamwick Town", "HAM");
        addClub(kClubB, "Oldbury Rovers", "OLD");
        g_teamCount = static_cast<int32_t>(db_teams.size());
        addCountry(1, "Eastland", "EAS");
        addCountry(2, "Westmark", "WES");
        addCountry(999, "Farhampton", "FAR");
        addGround(5, "Harbour Park", 2);
        addGround(kGroundA, "Mill Lane", 1);
        addGround(kGroundB, "Quarry Oval", 2);
    }

    void TearDown() override
    {
        clearWorld();
        g_cricket = m_savedGame;
    }

    static void clearWorld()
    {
        for (CMatch* m : db_matches)
            delete m;
        for (CMatch* m : db_archivedMatches)
            delete m;
        db_matches.clear();
        db_archivedMatches.clear();
        db_players.clear();
        db_teams.clear();
        db_countries.clear();
        db_grounds.clear();
        db_competitions.clear();
        db_fixtures.clear();
        db_series.clear();
        g_playerCount = 0;
        g_teamCount = 0;
    }

    static void addClub(int32_t id, const char* name, const char* shortName)
    {
        CTeam team;
        team.mi_id = id;
        std::snprintf(team.ms_name, sizeof team.ms_name, "%s", name);
        std::snprintf(team.ms_shortName, sizeof team.ms_shortName, "%s", shortName);
        db_teams.push_back(team);
    }

    static void addCountry(int32_t id, const char* name, const char* shortName)
    {
        CCountry country;
        country.mi_id = id;
        std::snprintf(country.ms_name, sizeof country.ms_name, "%s", name);
        std::snprintf(country.ms_shortName, sizeof country.ms_shortName, "%s", shortName);
        db_countries.push_back(country);
    }

    static void addGround(int32_t id, const char* name, int32_t country)
    {
        CGround ground;
        ground.mi_id = id;
        std::snprintf(ground.ms_name, sizeof ground.ms_name, "%s", name);
        ground.mi_country = country;
        db_grounds.push_back(ground);
    }

    static CCompetition& addCompetition(int32_t id, const char* name, int32_t parent, int32_t host)
    {
        CCompetition c;
        c.mi_id = id;
        std::snprintf(c.ms_name, sizeof c.ms_name, "%s", name);
        c.mi_newsCompo = parent;
        c.mi_country = host;
        db_competitions.push_back(c);
        return db_competitions.back();
    }

    // A match of two sides: side 1 fields players first .. first + 10, side
    // 2 the next eleven. Innings slot 0 is side 1 batting, slot 1 side 2
    // (and slots 2 and 3 the same again); every line holds its sheet's
    // player, nobody has batted or bowled yet.
    static CMatch& addMatch(int32_t id, int32_t type = kMatchTwenty, int32_t competition = 499, int32_t team1 = kClubA,
                            int32_t team2 = kClubB, int first = 0, bool finished = true)
    {
        CMatch* m = new CMatch;
        m->mi_id = id;
        m->mi_type = type;
        m->mi_competition = competition;
        m->mi_team1 = team1;
        m->mi_team2 = team2;
        m->mi_ground = kGroundA;
        m->mi_length = 1;
        makeSeasonDate(375, 5, m->mc_startDate);
        for (int k = 0; k < 11; ++k) {
            m->mc_side1.mc_players[k].mi_player = first + k;
            m->mc_side2.mc_players[k].mi_player = first + 11 + k;
        }
        for (int slot = 0; slot < 4; ++slot) {
            CInnings& in = m->mc_innings[slot];
            const bool side1Bats = slot % 2 == 0;
            in.mi_battingTeam = side1Bats ? team1 : team2;
            in.mi_fieldingTeam = side1Bats ? team2 : team1;
            in.mi_overs = 20;
            in.mp_match = m;
            for (int k = 0; k < 11; ++k) {
                in.mc_batting[k].mi_player = first + (side1Bats ? k : 11 + k);
                in.mc_bowling[k].mi_player = first + (side1Bats ? 11 + k : k);
            }
        }
        (finished ? db_archivedMatches : db_matches).push_back(m);
        return *m;
    }

    // A batting line of the runs given as fours, sixes and singles.
    static void bat(CBattingRecord& line, int32_t dismissal, int32_t singles, int32_t fours = 0, int32_t sixes = 0,
                    int32_t dots = 0)
    {
        line.mi_dismissal = dismissal;
        line.mi_strokes[0] = singles;
        line.mi_strokes[3] = fours;
        line.mi_strokes[5] = sixes;
        line.mi_dots = dots;
    }

    static void bowl(CBowlingRecord& line, int32_t balls, int32_t wickets, int32_t runs, int32_t maidens = 0)
    {
        line.mi_balls = balls;
        line.mi_wickets = wickets;
        line.mi_runs = runs;
        line.mi_maidens = maidens;
    }

    // A ball record of an innings' summary list.
    static void ball(CInnings& in, int32_t over, int32_t bowler, int32_t striker, int32_t runs, int32_t kind = 1)
    {
        CInningsSummary s;
        s.mi_fields[kSumKind] = kind;
        s.mi_fields[kSumOver] = over;
        s.mi_fields[kSumBowler] = bowler;
        s.mi_fields[kSumBatsman] = striker;
        s.mi_fields[kSumRuns] = runs;
        in.mvo_summaries.push_back(s);
    }

    CCricket m_game;
    CCricket* m_savedGame = nullptr;
};
