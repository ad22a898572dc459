/*
 * Builds a fixed statistics world for the HTML page tests on top of StatsWorld. SetUp runs the
 * base setup first, empties the extra tables and then refills them: one season, a two-club league,
 * a two-side tournament, three played matches, a series, mirrored head-to-head records and player
 * 3's name, squad place and two statistics blocks. TearDown empties the same tables before the
 * base teardown, so no rows carry over into the next test. playedMatch builds each scorecard from
 * the base's addMatch, bat and bowl, and readFile reads a written page back whole.
 */
#pragma once
// A small fixed world for the HTML pages: the statistics world with a
// season, a domestic twenty-over league of the two clubs, a tournament of
// two international sides with a group match and a final, a series, a
// national squad and a player with a name that needs escaping.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "competitions/fixture.h"
#include "competitions/tour.h"
#include "competitions/tournament.h"
#include "data/seasons.h"
#include "stats_world.h"

class HtmlWorld : public StatsWorld {
protected:
    // Each id is used twice: kLeague and kTournament are both the competition id and the third
    // addCompetition argument, and kTournament is also the tournament's id, so the tournament row
    // and its competition share one id.
    static constexpr int32_t kLeague = 10;
    static constexpr int32_t kTournament = 505;
    static constexpr int32_t kSeason = 375;

    void SetUp() override
    {
        StatsWorld::SetUp();
        // The tables below are filled with push_back and assignment, so they are emptied first to
        // keep rows left from earlier runs out of the queries.
        clearExtras();
        CSeason season;
        season.mi_id = kSeason;
        std::snprintf(season.ms_name, sizeof season.ms_name, "2012/13");
        db_seasons.push_back(season);
        // Putting the game date in kSeason makes the current season the one just added, with its
        // name.
        m_game.mo_date.mi_season = kSeason;

        // A surname that needs escaping and a Latin-1 first name.
        std::snprintf(db_players[3].ms_surname, sizeof db_players[3].ms_surname, "O'Hare <&>");
        std::snprintf(db_players[3].ms_firstName, sizeof db_players[3].ms_firstName, "J\xF6rn");
        // Squad slot 2 of country 0 holds players 0, 1 and 3, so player 3 appears in a national
        // squad.
        db_countries[0].mi_squads[2] = {0, 1, 3};

        CCompetition& league = addCompetition(kLeague, "Eastland Twenty", kLeague, 1);
        league.mi_kind = 1;
        league.mi_format = 8;
        league.mi_season = kSeason;
        league.mi_promotionPlaces = 1;
        std::snprintf(league.ms_shortName, sizeof league.ms_shortName, "ET");
        league.mai_teams[0] = kClubA;
        league.mai_teams[1] = kClubB;
        league.mvo_standings = {CStandingsRow(kClubA, kLeague), CStandingsRow(kClubB, kLeague)};
        league.mvo_standings[0].mi_won = 1;
        league.mvo_standings[0].mi_points = 2;
        league.mvo_standings[1].mi_lost = 1;
        league.mai_knockout[14] = kClubA;

        CCompetition& cup = addCompetition(kTournament, "Cup of Nations", kTournament, -1);
        cup.mi_format = 8;
        cup.mi_season = kSeason;
        cup.mi_promotionPlaces = 1;
        std::snprintf(cup.ms_shortName, sizeof cup.ms_shortName, "CON");

        CTournament t;
        t.mi_id = kTournament;
        t.mi_year = 2012;
        // One first-stage group of sides 1 and 2, in which side 1 has won the only game for 2
        // points.
        t.mvo_firstStage.resize(1);
        t.mvo_firstStage[0].mvo_rows = {CStandingsRow(1, kTournament), CStandingsRow(2, kTournament)};
        t.mvo_firstStage[0].mvo_rows[0].mi_won = 1;
        t.mvo_firstStage[0].mvo_rows[0].mi_points = 2;
        t.mvo_firstStage[0].mvo_rows[1].mi_lost = 1;
        // Sides 1 and 2 are the finalists and side 1 is in the first placing.
        t.mi_finalists[0] = 1;
        t.mi_finalists[1] = 2;
        t.mi_placings[0] = 1;
        db_tournaments.push_back(t);

        // Fixture records giving the matches their rounds: a group match and
        // the final (kept out of the queries by their competition).
        CFixture group;
        group.mi_round = 0;
        group.mi_compo = 9999;
        CFixture final;
        final.mi_round = -90;
        final.mi_compo = 9999;
        // Index 0 is the group fixture and index 1 the final; these are the fixture values that
        // matches 200 and 201 pass to playedMatch.
        db_fixtures = {group, final};

        // Match 100 starts its players at 20, so its not-out 45 belongs to player 23. The two
        // tournament matches start at 0, so player 3 makes that score in both.
        playedMatch(100, kMatchTwenty, kLeague, kClubA, kClubB, 20, 0);
        playedMatch(200, kMatchT20i, kTournament, 1, 2, 0, 0);
        playedMatch(201, kMatchT20i, kTournament, 1, 2, 0, 1);

        CSeries series;
        series.mi_format = 2;
        series.mi_id = 600;
        series.mi_season = kSeason;
        series.mi_side1 = 1;
        series.mi_side2 = 2;
        db_series.push_back(series);

        // The same record is pushed twice with only the sides and results changed: side 1 won 2
        // and lost 1 against side 2, and side 2 has the mirror image.
        CIntRecord record;
        record.mi_format = 2;
        record.mi_team = 1;
        record.mi_opponent = 2;
        record.mi_won = 2;
        record.mi_lost = 1;
        db_intRecords.push_back(record);
        record.mi_team = 2;
        record.mi_opponent = 1;
        record.mi_won = 1;
        record.mi_lost = 2;
        db_intRecords.push_back(record);

        // Player 3's season and career in twenty-over internationals.
        for (int block : {5, 11}) {
            CHistoryRecord& r = db_players[3].mc_stats[block];
            r.mi_matches = 2;
            r.mi_innings = 2;
            r.mi_notOuts = 1;
            r.mi_runs = 57;
            r.mi_highScore = 45;
            r.mb_highScoreNotOut = 1;
            r.mi_ballsFaced = 40;
            r.mi_ballsBowled = 30;
            r.mi_runsConceded = 26;
            r.mi_wickets = 0;
            r.mi_teams[0] = 1;
            r.mi_teams[1] = -1;
            r.mi_teams[2] = -1;
            r.mi_extraA = kSeason;
            r.mi_extraB = 8;
            // The figures agree with the fields above: 57 runs over 2 innings with 1 not out gives
            // 57/(2-1) = 57.0. 26 runs off 30 balls (5 overs) gives an economy of 5.2. No wickets
            // leaves the bowling average and strike rate as kNoFigure.
            r.mf_battingAverage = 57.0f;
            r.mf_bowlingAverage = kNoFigure;
            r.mf_bowlingStrikeRate = kNoFigure;
            r.md_economyRate = 5.2;
        }
    }

    void TearDown() override
    {
        // The extra tables are emptied before the base teardown runs.
        clearExtras();
        StatsWorld::TearDown();
    }

    // Touches only these six tables; the players, matches and competitions are not changed here.
    static void clearExtras()
    {
        db_seasons.clear();
        db_tournaments.clear();
        db_intRecords.clear();
        db_fixtures.clear();
        db_series.clear();
        db_tours.clear();
    }

    // A finished twenty-over match won by the side batting last by 6
    // wickets: side 1 makes 120/6 (player first+3 not out on 45), side 2
    // 121/4; every bowler of side 1 is first + 7 .. first + 10.
    static CMatch& playedMatch(int32_t id, int32_t type, int32_t competition, int32_t team1, int32_t team2, int first,
                               int32_t fixture)
    {
        CMatch& m = addMatch(id, type, competition, team1, team2, first);
        m.mi_fixture = fixture;
        m.mi_state = kStateMatchOver;
        m.mi_curInnings = 1;
        m.mi_result = 1;
        m.mi_winner = team2;
        m.mi_margin = 6;
        // All three matches start on day 5 of kSeason.
        makeSeasonDate(kSeason, 5, m.mc_startDate);
        m.mc_innings[0].mb_started = 1;
        m.mc_innings[1].mb_started = 1;
        CInnings& a = m.mc_innings[0];
        bat(a.mc_batting[0], 3, 10, 5);
        bat(a.mc_batting[1], 3, 5, 2);
        bat(a.mc_batting[2], 3, 2);
        bat(a.mc_batting[3], -1, 9, 3, 4, 3);
        bat(a.mc_batting[4], 3, 4);
        bat(a.mc_batting[5], 3, 0, 0, 0, 4);
        bat(a.mc_batting[6], 3, 3);
        // Side 1 bats the full 120 legal balls (20 overs); side 2 reaches its total after 110.
        a.mi_legalBalls = 120;
        bowl(a.mc_bowling[0], 24, 3, 30);
        bowl(a.mc_bowling[1], 24, 3, 25);
        CInnings& b = m.mc_innings[1];
        bat(b.mc_batting[0], 3, 21, 10);
        bat(b.mc_batting[1], -1, 20, 6);
        bat(b.mc_batting[2], 3, 2, 1);
        bat(b.mc_batting[3], 3, 0);
        bat(b.mc_batting[4], 3, 2);
        bat(b.mc_batting[5], -1, 1);
        b.mi_legalBalls = 110;
        bowl(b.mc_bowling[3], 30, 0, 26);
        bowl(b.mc_bowling[7], 24, 2, 40);
        bowl(b.mc_bowling[8], 24, 2, 30);
        return m;
    }

    // Binary mode keeps the bytes as written, so the Latin-1 name and any line endings compare
    // exactly.
    static std::string readFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};
