// The texts of a match row: dates, kinds of match, sides, verbs, result
// reasons and sentences from a fixture or a finished match, scores and
// schedule titles.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "competitions/competition.h"
#include "competitions/fixture.h"
#include "competitions/match_row_texts.h"
#include "competitions/tour.h"
#include "data/places.h"
#include "data/tables.h"
#include "match/match.h"
#include "people/country.h"
#include "people/team.h"
#include "stats/stats_query.h"

namespace {

// Ids shared by the tables below: team 1001 is the only club at first, and countries 1 to 3 are
// Avalon, Brenland and Corvia in that order.
constexpr int32_t kClub = 1001;
constexpr int32_t kFull = 1;      // Test status
constexpr int32_t kFull2 = 2;     // Test status
constexpr int32_t kAssociate = 3; // one-day status 6

// Gives each test a small world of clubs, countries, one competition, one ground and two series,
// while the real global tables wait in the private members until TearDown moves them back.
class MatchRowTextsTest : public ::testing::Test {
protected:
    // Moves each global table out before assigning a new one, so the originals are kept whole in
    // the members.
    void SetUp() override
    {
        m_teams = std::move(db_teams);
        m_countries = std::move(db_countries);
        m_competitions = std::move(db_competitions);
        m_series = std::move(db_series);
        m_fixtures = std::move(db_fixtures);
        m_archived = std::move(db_archivedMatches);
        m_tours = std::move(db_tours);
        m_grounds = std::move(db_grounds);

        db_teams.assign(1, CTeam());
        db_teams[0].mi_id = kClub;
        std::strcpy(db_teams[0].ms_name, "Harbour Town");
        db_countries.assign(3, CCountry());
        const char* names[3] = {"Avalon", "Brenland", "Corvia"};
        for (int i = 0; i < 3; ++i) {
            db_countries[static_cast<size_t>(i)].mi_id = i + 1;
            std::strcpy(db_countries[static_cast<size_t>(i)].ms_name, names[i]);
        }
        db_countries[0].mi_testStatus = 1;
        db_countries[1].mi_testStatus = 1;
        db_countries[2].mi_odiStatus = 6;
        db_competitions.assign(1, CCompetition());
        db_competitions[0].mi_id = 12;
        std::strcpy(db_competitions[0].ms_name, "Coastal League");
        std::strcpy(db_competitions[0].ms_shortName, "CL");
        db_grounds.assign(1, CGround());
        db_grounds[0].mi_id = 4;
        std::strcpy(db_grounds[0].ms_name, "The Dell");
        std::strcpy(db_grounds[0].ms_town, "Porthaven");
        // Both series are one-day format 1 with Avalon as first side. 600 pairs Avalon with
        // Corvia, which has only one-day status, and 602 pairs it with Brenland, which has Test
        // status like Avalon. So the same format yields different kinds and titles.
        for (int32_t id : {600, 602}) {
            CSeries s;
            s.mi_id = id;
            s.mi_format = 1;
            s.mi_side1 = kFull;
            s.mi_side2 = id == 600 ? kAssociate : kFull2;
            db_series.push_back(s);
        }
    }

    void TearDown() override
    {
        // Archived matches here were allocated by finished, so they are deleted before the saved
        // list is moved back; deleting after the move would free the saved matches instead.
        for (CMatch* m : db_archivedMatches)
            delete m;
        db_teams = std::move(m_teams);
        db_countries = std::move(m_countries);
        db_competitions = std::move(m_competitions);
        db_series = std::move(m_series);
        db_fixtures = std::move(m_fixtures);
        db_archivedMatches = std::move(m_archived);
        db_tours = std::move(m_tours);
        db_grounds = std::move(m_grounds);
    }

    // The state chooses where a row's result comes from. In these tests 0 is a row not begun and 1
    // is in progress. A row of 2 with a match id reads the archived matches, and 3 with a fixture
    // index reads db_fixtures.
    static CStatsRow rowOf(int32_t state, int32_t home, int32_t away, int32_t compo)
    {
        CStatsRow row;
        row.mi_state = state;
        row.mi_home = home;
        row.mi_away = away;
        row.mi_competition = compo;
        return row;
    }

    // A finished match of id 50 between two countries, side 1 batting first.
    CMatch* finished(int32_t type, int32_t result, int32_t margin, int32_t winner)
    {
        // The match belongs to db_archivedMatches from here and is freed in TearDown; tests change
        // its fields through the returned pointer.
        CMatch* m = new CMatch();
        m->mi_id = 50;
        m->mi_type = type;
        m->mi_competition = 600;
        m->mi_team1 = kFull;
        m->mi_team2 = kAssociate;
        m->mi_result = result;
        m->mi_margin = margin;
        m->mi_winner = winner;
        db_archivedMatches.push_back(m);
        return m;
    }

private:
    std::vector<CTeam> m_teams;
    std::vector<CCountry> m_countries;
    std::vector<CCompetition> m_competitions;
    std::vector<CSeries> m_series;
    std::vector<CFixture> m_fixtures;
    std::vector<CMatch*> m_archived;
    std::vector<CTour> m_tours;
    std::vector<CGround> m_grounds;
};

// Start and end in one month share the month name, while across months each date gets its own.
// When both dates are the same, including both days 0, a single date with two-digit day and year
// is shown, with day 0 shown as 01.
TEST_F(MatchRowTextsTest, Dates)
{
    struct Case {
        int32_t d1, m1, d2, m2;
        const char* text;
    } cases[] = {{12, 6, 14, 6, "12 - 14 Jun"}, {30, 5, 1, 6, "30 May - 1 Jun"}, {0, 8, 0, 8, "01 Aug 2013"},
                 {9, 3, 9, 3, "09 Mar 2013"}};
    for (const Case& c : cases) {
        CStatsRow row;
        row.mo_start.mi_day = c.d1;
        row.mo_start.mi_month = c.m1;
        row.mo_start.mi_year = 2013;
        row.mo_end.mi_day = c.d2;
        row.mo_end.mi_month = c.m2;
        row.mo_end.mi_year = 2013;
        EXPECT_STREQ(c.text, matchRowDateText(row));
    }
    // With only the start date set, the row still reads as that single date.
    CStatsRow fixtureOnly;
    fixtureOnly.mo_start.mi_day = 5;
    fixtureOnly.mo_start.mi_month = 12;
    fixtureOnly.mo_start.mi_year = 2012;
    EXPECT_STREQ("05 Dec 2012", matchRowDateText(fixtureOnly));
}

// Competition 12 gives its full name, ids 494 to 499 give friendlies with their length, 503 a tour
// match and 509 a plain T20. A series builds its kind from its format and its sides' status:
// format 1 reads ODI for two Test sides and Limited Overs once Corvia plays.
TEST_F(MatchRowTextsTest, KindsSidesAndGround)
{
    struct Case {
        int32_t compo;
        const char* kind;
    } cases[] = {{503, "Tour Match - 1 day"}, {499, "Friendly - T20"}, {494, "Friendly - 5 day"},
                 {509, "T20"}, {12, "Coastal League"}, {600, "Limited Overs Match"}, {602, "ODI Match"}};
    for (const Case& c : cases)
        EXPECT_STREQ(c.kind, matchRowKindText(rowOf(0, kClub, kFull, c.compo))) << c.compo;
    // Format 0 reads Test Match for two Test-status sides and First Class Match when Corvia plays;
    // for series 600, format 2 reads T20 Match.
    db_series[1].mi_format = 0;
    EXPECT_STREQ("Test Match", matchRowKindText(rowOf(0, kFull, kFull2, 602)));
    db_series[0].mi_format = 0;
    EXPECT_STREQ("First Class Match", matchRowKindText(rowOf(0, kFull, kAssociate, 600)));
    db_series[0].mi_format = 2;
    EXPECT_STREQ("T20 Match", matchRowKindText(rowOf(0, kFull, kAssociate, 600)));

    // A club at home to a country on tour, two countries, TBC sides.
    EXPECT_STREQ("Harbour Town v Avalon", matchRowTeamsText(rowOf(0, kClub, kFull, 503)));
    // A negative id on either side turns the whole pair into TBC. A single side reads TBC at home
    // but To be confirmed away.
    EXPECT_STREQ("Avalon v Corvia", matchRowTeamsText(rowOf(0, kFull, kAssociate, 600)));
    EXPECT_STREQ("TBC", matchRowTeamsText(rowOf(0, -1, kFull, 600)));
    EXPECT_STREQ("TBC", matchRowHomeName(rowOf(0, -1, kFull, 600)));
    EXPECT_STREQ("To be confirmed", matchRowAwayName(rowOf(0, kFull, -1, 600)));
    // fixtureSideName names the side given as its third argument: as a country when it is the away
    // id, as the club when it is the home club id.
    EXPECT_STREQ("Avalon", fixtureSideName(kClub, kFull, kFull));
    EXPECT_STREQ("Harbour Town", fixtureSideName(kClub, kFull, kClub));

    // Ground 4 gives its name and town; ground -1 reads TBC.
    CStatsRow row = rowOf(0, kClub, kFull, 12);
    row.mi_ground = 4;
    EXPECT_STREQ("The Dell", matchRowGroundText(row));
    EXPECT_STREQ("Porthaven", matchRowGroundPlaceText(row));
    row.mi_ground = -1;
    EXPECT_STREQ("TBC", matchRowGroundText(row));
}

// Competitions 489, 505 and 549 read their names from their records. 494 to 499, 502 to 504 and
// 509 get fixed texts without any record. Friendly lengths run from 5 days for 494 down to 1 day
// for 498, then T20 for 499.
TEST_F(MatchRowTextsTest, EveryKindOfMatchByCompetitionId)
{
    for (int32_t id : {489, 505, 549}) {
        CCompetition c;
        c.mi_id = id;
        std::snprintf(c.ms_name, sizeof c.ms_name, "Cup %d", id);
        db_competitions.push_back(c);
    }
    struct Case {
        int32_t compo;
        const char* kind;
    } cases[] = {
        {12, "Coastal League"},        {489, "Cup 489"},
        {494, "Friendly - 5 day"},     {495, "Friendly - 4 day"},
        {496, "Friendly - 3 day"},     {497, "Friendly - 2 day"},
        {498, "Friendly - 1 day"},     {499, "Friendly - T20"},
        {502, "Tour Match - 3 day"},   {503, "Tour Match - 1 day"},
        {504, "Tour Match - 4 day"},   {505, "Cup 505"},
        {509, "T20"},                  {549, "Cup 549"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.kind, matchRowKindText(rowOf(0, kFull, kFull2, c.compo))) << c.compo;
}

// Sides by competition: clubs below 500, a club at home to a country from
// 502 to 504, countries above 504; only a negative id is not yet known, and
// 0 is an international side like any other.
TEST_F(MatchRowTextsTest, SidesByCompetitionAndTheUnknownSide)
{
    // A country of id 0 shows that 0 is looked up like any other id; team 1002 gives the club
    // pairs a second club.
    CCountry zero;
    zero.mi_id = 0;
    std::strcpy(zero.ms_name, "Zeroland");
    db_countries.push_back(zero);
    db_teams.push_back(CTeam());
    db_teams.back().mi_id = 1002;
    std::strcpy(db_teams.back().ms_name, "Quay Rovers");
    struct Case {
        int32_t compo;
        int32_t home;
        int32_t away;
        const char* teams;
    } cases[] = {
        {12, kClub, 1002, "Harbour Town v Quay Rovers"}, {499, kClub, 1002, "Harbour Town v Quay Rovers"},
        {502, kClub, kFull, "Harbour Town v Avalon"},    {504, kClub, 0, "Harbour Town v Zeroland"},
        {505, kFull, kAssociate, "Avalon v Corvia"},     {600, 0, kFull2, "Zeroland v Brenland"},
        {600, kFull, 0, "Avalon v Zeroland"},            {600, -1, kFull, "TBC"},
        {600, kFull, -1, "TBC"},                         {12, -1, -1, "TBC"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.teams, matchRowTeamsText(rowOf(0, c.home, c.away, c.compo)))
            << c.compo << ": " << c.home << " v " << c.away;
    EXPECT_STREQ("Zeroland", matchRowHomeName(rowOf(0, 0, kFull, 600)));
    EXPECT_STREQ("Zeroland", matchRowAwayName(rowOf(0, kFull, 0, 600)));
    EXPECT_STREQ("To be confirmed", matchRowAwayName(rowOf(0, kFull, -1, 600)));
}

// mi_fixture 0 on a row of state 3 makes every text read db_fixtures[0]. Type 1 with margin -25 is
// a win on run rate for Corvia, so home side Avalon lost to them.
TEST_F(MatchRowTextsTest, ResultsFromAFixture)
{
    CFixture f;
    f.mi_homeTeam = kFull;
    f.mi_awayTeam = kAssociate;
    f.mi_compo = 600;
    f.mi_resultType = 1;
    f.mi_margin = -25;
    f.mi_winner = kAssociate;
    db_fixtures.push_back(f);
    CStatsRow row = rowOf(3, kFull, kAssociate, 600);
    row.mi_fixture = 0;
    EXPECT_STREQ("lost to", matchRowResultVerb(row));
    EXPECT_STREQ("Lost on worse run rate", matchRowResultReason(row, kFull));
    EXPECT_STREQ("Won on better run rate", matchRowResultReason(row, kAssociate));
    EXPECT_STREQ("Corvia won on better run rate", matchRowResultText(row));
    // A fixture has no innings, so its score text is a dash.
    EXPECT_STREQ("-", matchRowHomeScoreText(row));

    struct Case {
        int32_t type, margin;
        const char* loser;
        const char* sentence;
    } cases[] = {{-1, -50, "Lost on number of wickets down", "Corvia won on fewer wickets down"},
                 {1, 1, "Lost by 1 wicket", "Corvia won by 1 wkt"},
                 {7, 4, "Lost by 4 wickets (D/L Method)", "Corvia won by 4 wkts (D/L)"},
                 {2, 23, "Lost by 23 runs", "Corvia won by 23 runs"},
                 {8, 1, "Lost by 1 run (D/L Method)", "Corvia won by 1 run (D/L)"},
                 {5, 1, "Lost by an inns and 1 run", "Corvia won by an innings and 1 run"},
                 {4, 0, "Match Drawn", "Match Drawn"},
                 {3, 0, "Match Tied", "Match Tied"},
                 {6, 0, "No result", "No Result"},
                 {9, 0, "-", "-"}};
    // A case type of -1 is stored as type 1, which with margin -50 is a win on wickets down. The
    // unknown type 9 gives dashes for both texts.
    for (const Case& c : cases) {
        db_fixtures[0].mi_resultType = c.type == -1 ? 1 : c.type;
        db_fixtures[0].mi_margin = c.margin;
        EXPECT_STREQ(c.loser, matchRowResultReason(row, kFull)) << c.type;
        EXPECT_STREQ(c.sentence, matchRowResultText(row)) << c.type;
    }
    db_fixtures[0].mi_winner = kFull;
    db_fixtures[0].mi_resultType = 2;
    EXPECT_STREQ("beat", matchRowResultVerb(row));
    // Winner 0 reads as drawn with a result type of 2. A row of state 0 has no result yet, so its
    // verb is vs and its reason a dash.
    db_fixtures[0].mi_winner = 0;
    EXPECT_STREQ("drew with", matchRowResultVerb(row));
    EXPECT_STREQ("vs", matchRowResultVerb(rowOf(0, kFull, kAssociate, 600)));
    EXPECT_STREQ("-", matchRowResultReason(rowOf(0, kFull, kAssociate, 600), kFull));
}

// Every result kept in a fixture, as the winner and the loser read it and as
// the sentence gives it: each deciding code of a negative margin, each win
// type with a plural and a singular margin, and the level results.
TEST_F(MatchRowTextsTest, EveryResultKeptInAFixture)
{
    CFixture f;
    f.mi_homeTeam = kFull;
    f.mi_awayTeam = kAssociate;
    f.mi_compo = 600;
    f.mi_winner = kAssociate;
    db_fixtures.push_back(f);
    CStatsRow row = rowOf(3, kFull, kAssociate, 600);
    row.mi_fixture = 0;
    const struct {
        int32_t type;
        int32_t margin;
        const char* won;
        const char* lost;
        const char* sentence;
    } cases[] = {
        {1, -25, "Won on better run rate", "Lost on worse run rate", "Corvia won on better run rate"},
        {2, -50, "Won on fewer wickets down", "Lost on number of wickets down", "Corvia won on fewer wickets down"},
        {1, -75, "Won on first innings total", "Lost on first innings total", "Corvia won on first innings total"},
        {2, -100, "Won on first innings run rate", "Lost on first innings run rate",
         "Corvia won on first innings run rate"},
        {1, -125, "Won on coin toss", "Lost on coin toss", "Corvia won on coin toss"},
        {1, -7, "Won", "Lost", "Corvia won"},
        {1, 3, "Won by 3 wickets", "Lost by 3 wickets", "Corvia won by 3 wkts"},
        {1, 1, "Won by 1 wicket", "Lost by 1 wicket", "Corvia won by 1 wkt"},
        {7, 2, "Won by 2 wickets (D/L Method)", "Lost by 2 wickets (D/L Method)", "Corvia won by 2 wkts (D/L)"},
        {7, 1, "Won by 1 wicket (D/L Method)", "Lost by 1 wicket (D/L Method)", "Corvia won by 1 wkt (D/L)"},
        {2, 23, "Won by 23 runs", "Lost by 23 runs", "Corvia won by 23 runs"},
        {2, 1, "Won by 1 run", "Lost by 1 run", "Corvia won by 1 run"},
        {8, 12, "Won by 12 runs (D/L Method)", "Lost by 12 runs (D/L Method)", "Corvia won by 12 runs (D/L)"},
        {8, 1, "Won by 1 run (D/L Method)", "Lost by 1 run (D/L Method)", "Corvia won by 1 run (D/L)"},
        {5, 40, "Won by an inns and 40 runs", "Lost by an inns and 40 runs", "Corvia won by an innings and 40 runs"},
        {5, 1, "Won by an inns and 1 run", "Lost by an inns and 1 run", "Corvia won by an innings and 1 run"},
        {4, 0, "Match Drawn", "Match Drawn", "Match Drawn"},
        {3, 0, "Match Tied", "Match Tied", "Match Tied"},
        {6, 0, "No result", "No result", "No Result"},
        {0, 0, "-", "-", "-"},
    };
    // The margin decides before the type. Margins -25, -50, -75, -100 and -125 each name a
    // deciding rule under type 1 or 2, another negative margin gives a bare Won or Lost, and a
    // margin of 1 takes the singular. The sentence shortens wickets to wkts and the D/L note but
    // spells innings out.
    for (const auto& c : cases) {
        db_fixtures[0].mi_resultType = c.type;
        db_fixtures[0].mi_margin = c.margin;
        EXPECT_STREQ(c.won, matchRowResultReason(row, kAssociate)) << c.type << " by " << c.margin;
        EXPECT_STREQ(c.lost, matchRowResultReason(row, kFull)) << c.type << " by " << c.margin;
        EXPECT_STREQ(c.sentence, matchRowResultText(row)) << c.type << " by " << c.margin;
    }
}

// State 2 with match id 50 reads the archived match: result 5, margin 1 and winner Avalon give
// home an innings win and Corvia an innings defeat.
TEST_F(MatchRowTextsTest, ResultsAndScoresOfAFinishedMatch)
{
    CMatch* m = finished(kMatchTest, 5, 1, kFull);
    CStatsRow row = rowOf(2, kFull, kAssociate, 600);
    row.mi_matchId = 50;
    EXPECT_STREQ("beat", matchRowResultVerb(row));
    EXPECT_STREQ("Won by an inns and 1 run", matchRowResultReason(row, kFull));
    EXPECT_STREQ("Lost by an inns and 1 run", matchRowResultReason(row, kAssociate));

    // Scores: one innings, two innings all out, two innings not.
    for (int s = 0; s < 4; ++s) {
        // Innings 0 and 2 go to Avalon and innings 1 and 3 to Corvia. Each total is set through
        // the first batter's first entry, 100 plus the innings index. Innings 2 has 4 dismissals
        // and the others 10.
        CInnings& in = m->mc_innings[s];
        in.mi_battingTeam = s % 2 == 0 ? kFull : kAssociate;
        in.mb_started = 1;
        in.mc_batting[0].mi_strokes[0] = 100 + s;
        for (int k = 0; k < (s == 2 ? 4 : 10); ++k)
            in.mc_batting[k].mi_dismissal = kHowOutBowled;
    }
    // Each side's innings are joined with &, and an innings not started is left out, so unstarting
    // innings 3 leaves Corvia with 101 alone.
    EXPECT_STREQ("100/10 & 102/4", matchRowHomeScoreText(row));
    EXPECT_STREQ("101 & 103", matchRowAwayScoreText(row));
    m->mc_innings[3].mb_started = 0;
    EXPECT_STREQ("101", matchRowAwayScoreText(row));
    // The away side batting first and the home side following on: each
    // side's score comes from the innings it batted, in their order.
    const int32_t order[4] = {kAssociate, kFull, kFull, kAssociate};
    for (int s = 0; s < 4; ++s)
        m->mc_innings[s].mi_battingTeam = order[s];
    m->mc_innings[3].mb_started = 1;
    EXPECT_STREQ("101/10 & 102/4", matchRowHomeScoreText(row));
    EXPECT_STREQ("100 & 103", matchRowAwayScoreText(row));

    // A finished one-day match knows its own results only.
    m->mi_type = kMatchOdi;
    // A one-day match reads only the result types of its own kind. Result 5 gives a dash, a tie is
    // spelt Match tied, and margin -50 gives the loser more wickets down instead of the fixture's
    // number of wickets down.
    m->mi_result = 5;
    EXPECT_STREQ("-", matchRowResultReason(row, kFull));
    m->mi_result = 3;
    EXPECT_STREQ("Match tied", matchRowResultReason(row, kFull));
    m->mi_result = 1;
    m->mi_margin = -50;
    EXPECT_STREQ("Lost on more wickets down", matchRowResultReason(row, kAssociate));
    m->mi_result = 2;
    m->mi_margin = 9;
    EXPECT_STREQ("Won by 9 runs", matchRowResultReason(row, kFull));

    // Sides and start date are looked up in the archived matches by id; id -1 finds nothing and
    // gives a dash, and start day 0 shows as 01.
    EXPECT_STREQ("Avalon v Corvia", matchRowVersusText(50));
    EXPECT_STREQ("Corvia", archivedMatchSideName(50, kAssociate));
    EXPECT_STREQ("-", archivedMatchSideName(-1, kAssociate));
    EXPECT_STREQ("-", matchRowVersusText(-1));
    m->mc_startDate.mi_day = 0;
    m->mc_startDate.mi_month = 8;
    m->mc_startDate.mi_year = 2013;
    EXPECT_STREQ("01 Aug 2013", archivedMatchDateText(50));
    EXPECT_STREQ("-", archivedMatchDateText(-1));

    // A match no longer stored reads as still playing.
    row.mi_matchId = 51;
    // A row whose match id is not in the archive falls back to its state: state 2 gives are
    // playing and a dash, and state 1 gives In progress.
    EXPECT_STREQ("are playing", matchRowResultVerb(row));
    EXPECT_STREQ("-", matchRowResultReason(row, kFull));
    row.mi_state = 1;
    EXPECT_STREQ("In progress", matchRowResultReason(row, kFull));
}

// A finished match reads its result by its own kind: a multi-day match
// knows types 1 to 5, a one-day match 1, 2, 3, 6, 7 and 8.
TEST_F(MatchRowTextsTest, FinishedResultsByTheKindOfMatch)
{
    // One archived match is retyped case by case. A result type outside its kind's set gives a
    // dash to both sides, while the negative margin codes work for both kinds.
    CMatch* m = finished(kMatchTest, 1, 3, kAssociate);
    CStatsRow row = rowOf(2, kFull, kAssociate, 600);
    row.mi_matchId = 50;
    const struct {
        int32_t matchType;
        int32_t result;
        int32_t margin;
        const char* won;
        const char* lost;
    } cases[] = {
        {kMatchTest, 1, 3, "Won by 3 wickets", "Lost by 3 wickets"},
        {kMatchTest, 2, 1, "Won by 1 run", "Lost by 1 run"},
        {kMatchTest, 5, 12, "Won by an inns and 12 runs", "Lost by an inns and 12 runs"},
        {kMatchTest, 4, 0, "Match Drawn", "Match Drawn"},
        {kMatchTest, 3, 0, "Match Tied", "Match Tied"},
        {kMatchTest, 6, 0, "-", "-"},
        {kMatchTest, 7, 2, "-", "-"},
        {kMatchTest, 8, 2, "-", "-"},
        {kMatchTest, 2, -25, "Won on better run rate", "Lost on worse run rate"},
        {kMatchOdi, 1, 1, "Won by 1 wicket", "Lost by 1 wicket"},
        {kMatchOdi, 2, 40, "Won by 40 runs", "Lost by 40 runs"},
        {kMatchOdi, 3, 0, "Match tied", "Match tied"},
        {kMatchOdi, 6, 0, "No result", "No result"},
        {kMatchOdi, 7, 1, "Won by 1 wicket (D/L Method)", "Lost by 1 wicket (D/L Method)"},
        {kMatchOdi, 8, 9, "Won by 9 runs (D/L Method)", "Lost by 9 runs (D/L Method)"},
        {kMatchOdi, 4, 0, "-", "-"},
        {kMatchOdi, 5, 3, "-", "-"},
        {kMatchOdi, 1, -50, "Won on fewer wickets down", "Lost on more wickets down"},
        {kMatchOdi, 1, -75, "Won on first innings total", "Lost on first innings total"},
        {kMatchOdi, 1, -100, "Won on first innings run rate", "Lost on first innings run rate"},
        {kMatchOdi, 1, -125, "Won on coin toss", "Lost on coin toss"},
        {kMatchOdi, 1, -3, "Won", "Lost"},
    };
    for (const auto& c : cases) {
        m->mi_type = c.matchType;
        m->mi_result = c.result;
        m->mi_margin = c.margin;
        EXPECT_STREQ(c.won, matchRowResultReason(row, kAssociate)) << c.matchType << ": " << c.result << " by " << c.margin;
        EXPECT_STREQ(c.lost, matchRowResultReason(row, kFull)) << c.matchType << ": " << c.result << " by " << c.margin;
    }
    // A finished match's sentence keeps the short inns of the reason texts, where a fixture's
    // sentence spells innings out.
    m->mi_type = kMatchTest;
    m->mi_result = 5;
    m->mi_margin = 12;
    EXPECT_STREQ("Corvia won by an inns and 12 runs", matchRowResultText(row));
    m->mi_margin = 1;
    EXPECT_STREQ("Corvia won by an inns and 1 run", matchRowResultText(row));
}

// A negative first argument gives a dash. Ten wickets show the runs alone, and fewer add a slash
// and the wickets.
TEST_F(MatchRowTextsTest, InningsScoreTexts)
{
    EXPECT_STREQ("145", inningsScoreText(3, 145, 10));
    EXPECT_STREQ("145/7", inningsScoreText(3, 145, 7));
    EXPECT_STREQ("-", inningsScoreText(-1, 145, 7));
}

// Every row of the title rules: competitions by id range, the three round
// ranges of a series at both ends and just outside them, and every ordinal
// of a tour's itinerary entries.
TEST_F(MatchRowTextsTest, ScheduleTitlesOverEveryRange)
{
    // Competitions with records get short names of C plus their id; ids 494 to 499, 502 to 504 and
    // 509 get fixed titles without one.
    for (int32_t id : {489, 505, 508, 510, 549}) {
        CCompetition c;
        c.mi_id = id;
        std::snprintf(c.ms_shortName, sizeof c.ms_shortName, "C%d", id);
        db_competitions.push_back(c);
    }
    const struct {
        int32_t compo;
        const char* title;
    } competitions[] = {
        {12, "CL"},     {489, "C489"},  {494, "Frdly"}, {499, "Frdly"}, {502, "Tour"},  {504, "Tour"},
        {505, "C505"},  {508, "C508"},  {509, "T20"},   {510, "C510"},  {549, "C549"},
    };
    for (const auto& c : competitions)
        EXPECT_STREQ(c.title, matchRowTitleText(1, 0, c.compo)) << c.compo;
    // A row of kind 0 is a tour entry only for a negative value: value 0 is
    // the first fixture.
    EXPECT_STREQ("CL", matchRowTitleText(0, 0, 12));
    // Fixture 0 gets round -69 in series 602. The Test range starts at -70, so -69 is the 2nd
    // Test.
    db_fixtures.assign(1, CFixture());
    db_fixtures[0].mi_round = -69;
    EXPECT_STREQ("2nd Test", matchRowTitleText(0, 0, 602));

    // Series 602 is of two Test sides, series 600 has a side of one-day
    // status 6.
    const struct {
        int32_t series;
        int32_t round;
        const char* title;
    } rounds[] = {
        {602, -71, "1 602 0"},   {602, -70, "1st Test"}, {602, -64, "7th Test"},  {600, -70, "1st Match"},
        {600, -64, "7th Match"}, {602, -63, "1 602 0"},  {602, -61, "1 602 0"},   {602, -60, "1st ODI"},
        {602, -54, "7th ODI"},   {600, -60, "1st LO"},   {600, -54, "7th LO"},    {602, -53, "1 602 0"},
        {602, -51, "1 602 0"},   {602, -50, "1st T20"},  {602, -44, "7th T20"},   {600, -47, "4th T20"},
        {602, -43, "1 602 0"},
    };
    // Rounds -70 to -64 number Tests, -60 to -54 ODIs and -50 to -44 T20s, counted from the start
    // of each range, so -70 is 1st and -64 is 7th. Without two Test sides, Test becomes Match and
    // ODI becomes LO, but T20 stays. A round just outside a range gives kind, series and value
    // joined by spaces, as in 1 602 0.
    for (const auto& r : rounds) {
        db_fixtures.assign(1, CFixture());
        db_fixtures[0].mi_round = r.round;
        EXPECT_STREQ(r.title, matchRowTitleText(1, 0, r.series)) << r.series << " round " << r.round;
    }

    // Kind 0 with value -n reads entry n of the tour whose id is the third argument. Its format 2
    // gives T20, with ordinals up to 10th and xth beyond.
    CTour tour;
    tour.mi_id = 3;
    tour.mi_host = kFull;
    tour.mi_visitor = kFull2;
    tour.mi_format = 2;
    db_tours.push_back(tour);
    const char* ordinals[] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th", "xth"};
    for (int32_t n = 1; n <= 11; ++n)
        EXPECT_STREQ((std::string(ordinals[n - 1]) + " T20").c_str(), matchRowTitleText(0, -n, 3)) << n;
    // Values -1000 to -1002 title the entry Tour, while -999 and -1003 on either side fall back to
    // the xth ordinal.
    for (int32_t value : {-1000, -1001, -1002})
        EXPECT_STREQ("Tour", matchRowTitleText(0, value, 3)) << value;
    EXPECT_STREQ("xth T20", matchRowTitleText(0, -999, 3));
    EXPECT_STREQ("xth T20", matchRowTitleText(0, -1003, 3));
    // Format 1 gives ODI between two Test sides and LO once the host lacks Test status.
    db_tours[0].mi_format = 1;
    EXPECT_STREQ("4th ODI", matchRowTitleText(0, -4, 3));
    db_tours[0].mi_host = kAssociate;
    EXPECT_STREQ("4th LO", matchRowTitleText(0, -4, 3));
}

TEST_F(MatchRowTextsTest, ScheduleTitles)
{
    // Without a series, kind 1 with value 0 reads the competition alone: its short name, Frdly,
    // Tour or T20 by id.
    EXPECT_STREQ("CL", matchRowTitleText(1, 0, 12));
    EXPECT_STREQ("Frdly", matchRowTitleText(1, 0, 497));
    EXPECT_STREQ("Tour", matchRowTitleText(1, 0, 503));
    EXPECT_STREQ("T20", matchRowTitleText(1, 0, 509));
    EXPECT_STREQ("Tour", matchRowTitleText(0, -1001, 3));

    // Series fixtures by round code.
    struct Case {
        int32_t series, round;
        const char* title;
    } cases[] = {{600, -59, "2nd LO"}, {602, -59, "2nd ODI"}, {602, -70, "1st Test"}, {600, -64, "7th Match"},
                 {602, -44, "7th T20"}, {602, -10, "1 602 0"}};
    // Round -10 lies in none of the series ranges, so it falls back to the argument text.
    for (const Case& c : cases) {
        db_fixtures.assign(1, CFixture());
        db_fixtures[0].mi_round = c.round;
        EXPECT_STREQ(c.title, matchRowTitleText(1, 0, c.series)) << c.round;
    }

    // Tour itinerary entries by the tour's format.
    CTour tour;
    // Format 0 gives Test between two Test-status sides and Match once Corvia visits. With format
    // 1 and Corvia visiting, entry 11 reads xth LO.
    tour.mi_id = 3;
    tour.mi_host = kFull;
    tour.mi_visitor = kFull2;
    tour.mi_format = 0;
    db_tours.push_back(tour);
    EXPECT_STREQ("3rd Test", matchRowTitleText(0, -3, 3));
    db_tours[0].mi_visitor = kAssociate;
    EXPECT_STREQ("3rd Match", matchRowTitleText(0, -3, 3));
    db_tours[0].mi_format = 1;
    EXPECT_STREQ("xth LO", matchRowTitleText(0, -11, 3));  // beyond the 10th
    db_tours[0].mi_format = 2;
    EXPECT_STREQ("2nd T20", matchRowTitleText(0, -2, 3));
}

} // namespace
