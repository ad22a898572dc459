// Competitions on a small world of clubs: the table's order and lookups, the
// round robin, the knockout draws, results into the table and the knockout
// slots, the season end and promotion and relegation.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <cstdio>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "world/cricket.h"
#include "world/news.h"
#include "career/news_tags.h"
#include "competitions/competition.h"
#include "competitions/fixture.h"
#include "competitions/match_results.h"
#include "competitions/standings_row_checks.h"
#include "data/tables.h"
#include "people/player.h"
#include "people/staff.h"
#include "people/team.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

constexpr int32_t kLeagueId = 12;
constexpr int32_t kCountry = 3;

// Clubs 1001..1012 of country 3, club 10xx at home on ground xx; club 1001
// has coach 1 and club 1002 coach 2. The game on day 0 of season 374 (1
// April 2012), in June for the prize figures; one career coach, the user.
class CompetitionTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_savedGame = g_cricket;
        g_cricket = &m_game;
        makeSeasonDate(374, 70, m_game.mo_date);
        m_game.mb_noSackings = 0;
        m_competitions.swap(db_competitions);
        m_fixtures.swap(db_fixtures);
        m_teams.swap(db_teams);
        m_staff.swap(db_staff);
        m_coaches.swap(db_coaches);
        m_grounds.swap(db_grounds);
        m_events.swap(db_compoEvents);

        for (int32_t k = 1; k <= 12; ++k) {
            CTeam team;
            team.mi_id = 1000 + k;
            team.mi_country = kCountry;
            team.mi_homeGround = k;
            db_teams.push_back(team);
            CGround ground;
            ground.mi_id = k;
            ground.mi_country = kCountry;
            ground.mi_importance = 100 - k;  // ground 1 first in the country's list
            db_grounds.push_back(ground);
        }
        for (int32_t id : {1, 2}) {
            CStaff staff;
            staff.mi_id = id;
            staff.mi_club = 1000 + id;
            staff.mf_reputation = 50.0f;
            staff.mf_skill = 50.0f;
            db_staff.push_back(staff);
            club(1000 + id).mi_coach = id;
        }
        db_coaches.emplace_back();
        m_game.mi_userCoach = 0;
    }

    void TearDown() override
    {
        stopLogCapture();
        m_competitions.swap(db_competitions);
        m_fixtures.swap(db_fixtures);
        m_teams.swap(db_teams);
        m_staff.swap(db_staff);
        m_coaches.swap(db_coaches);
        m_grounds.swap(db_grounds);
        m_events.swap(db_compoEvents);
        g_cricket = m_savedGame;
    }

    static CTeam& club(int32_t id) { return getTeam(getTeamIndex(id)); }

    // A twenty-over league of the first n clubs in slot order, round dates
    // on days 10, 17, 24 ...
    static CCompetition& addLeague(int32_t n, int32_t roundDates, int32_t mode = 0, int32_t id = kLeagueId)
    {
        CCompetition c;
        c.mi_id = id;
        std::snprintf(c.ms_name, sizeof c.ms_name, "League %d", id);
        c.mi_country = kCountry;
        c.mi_kind = 1;
        c.mi_format = 7;
        c.mi_matchLength = 20;
        c.mi_roundRobinMode = mode;
        c.mi_teamCount = n;
        c.mi_newsCompo = id;
        c.mi_winPoints = 2;
        c.mi_tiePoints = 1;
        c.mi_drawPoints = 1;
        c.mb_awardsTitle = 1;
        c.mi_status = 2;
        for (int32_t k = 0; k < n; ++k)
            c.mai_teams[k] = 1001 + k;
        for (int32_t r = 0; r < roundDates; ++r)
            c.mvo_roundDates.push_back({r + 1, id, 10 + 7 * r});
        db_competitions.push_back(c);
        return db_competitions.back();
    }

    // The league's table built from its slots, as the season start does.
    static void buildTable(CCompetition& c)
    {
        c.mvo_standings.clear();
        for (int32_t k = 0; k < c.mi_teamCount; ++k)
            c.mvo_standings.emplace_back(c.mai_teams[k], c.mi_id);
    }

    // News posted today is in the user's inbox at once.
    static std::vector<CCoachMessage>& news() { return db_coaches[0].mc_messages; }

    static std::vector<int32_t> newsKinds()
    {
        std::vector<int32_t> kinds;
        for (const CCoachMessage& item : news())
            kinds.push_back(item.mi_kind);
        return kinds;
    }

    CCricket m_game;
    CCricket* m_savedGame = nullptr;
    std::vector<CCompetition> m_competitions;
    std::vector<CFixture> m_fixtures;
    std::vector<CTeam> m_teams;
    std::vector<CStaff> m_staff;
    std::vector<CCoach> m_coaches;
    std::vector<CGround> m_grounds;
    std::vector<CCompoEvent> m_events;
};

// ---------------------------------------------------------------------------
// The table

TEST(StandingsRowTest, DerivedFigures)
{
    CStandingsRow row(1001, 12);
    row.mi_runsFor = 300;
    row.mi_ballsFaced = 240;    // 40 overs: 7.5 an over
    row.mi_runsAgainst = 240;
    row.mi_ballsBowled = 240;   // 6 an over
    row.mi_wicketsLost = 10;
    row.mi_wicketsTaken = 12;
    EXPECT_FLOAT_EQ(1.5f, row.computeNetRunRate());
    EXPECT_FLOAT_EQ(1.5f, row.mf_netRunRate);
    EXPECT_FLOAT_EQ(1.5f, row.runsPerWicketRatio());      // 30 / 20
    EXPECT_FLOAT_EQ(10.0f, row.runsPerWicketDifference()); // 30 - 20

    // No balls bowled count nothing; no wickets make the quotients 0.
    row.mi_ballsBowled = 0;
    EXPECT_FLOAT_EQ(7.5f, row.computeNetRunRate());
    row.mi_wicketsTaken = 0;
    EXPECT_FLOAT_EQ(0.0f, row.runsPerWicketRatio());
    EXPECT_FLOAT_EQ(0.0f, row.runsPerWicketDifference());

    row.mi_ratingPoints = 250;
    row.mi_ratedMatches = 3;
    EXPECT_EQ(83, row.averageRating());
    row.mi_ratedMatches = 1;
    EXPECT_EQ(250, row.averageRating());
    row.mi_ratedMatches = 0;
    EXPECT_EQ(0, row.averageRating());

    // A series start keeps wins, draws, ties and the divisors.
    row.mi_won = 2;
    row.mi_lost = 1;
    row.mi_points = 4;
    row.mi_ratedMatches = 5;
    row.resetSeries();
    EXPECT_EQ(2, row.mi_won);
    EXPECT_EQ(0, row.mi_lost);
    EXPECT_EQ(0, row.mi_points);
    EXPECT_EQ(300, row.mi_runsFor);
    EXPECT_EQ(5, row.mi_ratedMatches);
}

// The rate the table sorts by, the save keeps and the pages print: worked in
// double and rounded once, so a side on an exact half-hundredth prints the
// same on every page (a float working puts 3.825 at "3.82" and 0.045 at
// "0.04").
TEST(StandingsRowTest, NetRunRateAtHalfHundredths)
{
    struct Case {
        int32_t runsFor, ballsFaced, runsAgainst, ballsBowled;
        const char* text;
    };
    const Case cases[] = {
        {91, 80, 103, 206, "3.83"},   // 6.825 - 3
        {341, 50, 327, 48, "0.05"},   // 40.92 - 40.875
        {290, 160, 158, 40, "-12.82"},
        {0, 0, 0, 0, "0.00"},
        {150, 120, 0, 0, "7.50"},     // nothing bowled counts 0
        {0, 0, 120, 60, "-12.00"},
        {1499, 5, 119, 887, "1797.99"},
    };
    for (const Case& c : cases) {
        CStandingsRow row(1001, 12);
        row.mi_runsFor = c.runsFor;
        row.mi_ballsFaced = c.ballsFaced;
        row.mi_runsAgainst = c.runsAgainst;
        row.mi_ballsBowled = c.ballsBowled;
        char text[32];
        std::snprintf(text, sizeof text, "%1.2f", static_cast<double>(row.netRunRate()));
        EXPECT_STREQ(c.text, text) << c.runsFor << "/" << c.ballsFaced << " " << c.runsAgainst << "/" << c.ballsBowled;
        EXPECT_EQ(row.netRunRate(), row.computeNetRunRate());
        EXPECT_EQ(row.netRunRate(), row.mf_netRunRate);
    }
}

TEST_F(CompetitionTest, LimitedOversOrderPointsNetRunRateWinsDefeats)
{
    CCompetition& c = addLeague(4, 0);
    auto row = [&](int32_t team, int32_t points, int32_t runsFor, int32_t won, int32_t lost) {
        CStandingsRow r(team, kLeagueId);
        r.mi_points = points;
        r.mi_runsFor = runsFor;
        r.mi_ballsFaced = 6000;  // 1000 overs: the rate is a thousandth of the runs
        r.mi_ballsBowled = 6000;
        r.mi_won = won;
        r.mi_lost = lost;
        return r;
    };
    c.mvo_standings = {row(1001, 8, 412, 4, 0), row(1002, 8, 413, 3, 2), row(1003, 8, 412, 5, 1),
                       row(1004, 8, 412, 4, 1), row(1005, 10, 0, 5, 0)};
    c.sortStandings();
    std::vector<int32_t> order;
    for (const CStandingsRow& r : c.mvo_standings)
        order.push_back(r.mi_team);
    // 10 points first; then net run rate 0.413; then 0.412 by wins (5), then
    // four wins with fewer defeats.
    EXPECT_EQ((std::vector<int32_t>{1005, 1002, 1003, 1001, 1004}), order);
    EXPECT_NEAR(0.413f, c.mvo_standings[1].mf_netRunRate, 1e-6);
}

TEST_F(CompetitionTest, MultiDayOrderByPointsSystem)
{
    CCompetition& c = addLeague(3, 0);
    c.mi_format = 3;
    auto row = [&](int32_t team, int32_t points, int32_t won, int32_t lost, int32_t runsFor, int32_t wickets) {
        CStandingsRow r(team, kLeagueId);
        r.mi_points = points;
        r.mi_won = won;
        r.mi_lost = lost;
        r.mi_runsFor = runsFor;
        r.mi_wicketsLost = wickets;
        r.mi_runsAgainst = 200;
        r.mi_wicketsTaken = 10;
        r.mi_ballsFaced = 600;
        r.mi_ballsBowled = 600;
        return r;
    };
    // System 2: equal points, wins and defeats; the quotient decides, a side
    // with no wicket lost has quotient 0 and comes last; afterwards the field
    // shows the net run rate.
    c.mi_pointsSystem = 2;
    c.mvo_standings = {row(1001, 6, 1, 1, 300, 0), row(1002, 6, 1, 1, 250, 10), row(1003, 6, 1, 1, 300, 10)};
    c.sortStandings();
    EXPECT_EQ(1003, c.mvo_standings[0].mi_team);
    EXPECT_EQ(1002, c.mvo_standings[1].mi_team);
    EXPECT_EQ(1001, c.mvo_standings[2].mi_team);
    EXPECT_FLOAT_EQ(1.0f, c.mvo_standings[0].mf_netRunRate);  // (300 - 200) / 100 overs

    // System 3 by the difference: 25 - 20 beats 20 - 20.
    c.mi_pointsSystem = 3;
    c.mvo_standings = {row(1002, 6, 1, 1, 200, 10), row(1003, 6, 1, 1, 250, 10)};
    c.sortStandings();
    EXPECT_EQ(1003, c.mvo_standings[0].mi_team);

    // Where the quotient and the difference disagree each system takes its
    // own: 100 for 2 against 200 for 10 (2.5, +30) and 450 for 5 against 200
    // for 4 (1.8, +40).
    for (const auto& [system, first] : {std::pair{2, 1001}, std::pair{3, 1002}}) {
        c.mi_pointsSystem = system;
        c.mvo_standings = {row(1002, 6, 1, 1, 450, 5), row(1001, 6, 1, 1, 100, 2)};
        c.mvo_standings[0].mi_wicketsTaken = 4;
        c.sortStandings();
        EXPECT_EQ(first, c.mvo_standings[0].mi_team) << "points system " << system;
    }

    // System 5 (and others): points, wins, fewer defeats, then the bonuses.
    c.mi_pointsSystem = 5;
    c.mvo_standings = {row(1001, 6, 1, 2, 0, 0), row(1002, 6, 1, 1, 0, 0), row(1003, 6, 1, 1, 0, 0)};
    c.mvo_standings[2].mi_battingBonus = 3;
    c.mvo_standings[2].mi_bowlingBonus = 1;
    c.mvo_standings[1].mi_bowlingBonus = 2;
    c.sortStandings();
    EXPECT_EQ(1003, c.mvo_standings[0].mi_team);
    EXPECT_EQ(1002, c.mvo_standings[1].mi_team);
    EXPECT_EQ(1001, c.mvo_standings[2].mi_team);
    EXPECT_FLOAT_EQ(0.0f, c.mvo_standings[0].mf_netRunRate);  // not touched

    // The two bonuses count as one sum: 1 + 3 beats 3 + 0, whichever row
    // the table held first.
    for (bool bowlingBonusFirst : {true, false}) {
        c.mvo_standings = {row(1001, 6, 1, 1, 0, 0), row(1002, 6, 1, 1, 0, 0)};
        CStandingsRow& more = c.mvo_standings[bowlingBonusFirst ? 0 : 1];
        CStandingsRow& fewer = c.mvo_standings[bowlingBonusFirst ? 1 : 0];
        more.mi_battingBonus = 1;
        more.mi_bowlingBonus = 3;
        fewer.mi_battingBonus = 3;
        const int32_t expected = more.mi_team;
        c.sortStandings();
        EXPECT_EQ(expected, c.mvo_standings[0].mi_team) << bowlingBonusFirst;
    }
}

TEST_F(CompetitionTest, RankingTablesOrderByRating)
{
    CCompetition tests;
    tests.mi_id = 500;
    CStandingsRow a(1, 500), b(2, 500);
    a.mi_testRatingPoints = 250;  // rating 83
    a.mi_testRatedMatches = 3;
    b.mi_testRatingPoints = 168;  // rating 84
    b.mi_testRatedMatches = 2;
    tests.mvo_standings = {a, b};
    tests.sortStandings();
    EXPECT_EQ(2, tests.mvo_standings[0].mi_team);

    for (int32_t id : {501, 509}) {
        CCompetition odi;
        odi.mi_id = id;
        CStandingsRow x(1, id), y(2, id);
        x.mi_ratingPoints = 250;
        x.mi_ratedMatches = 3;
        y.mi_ratingPoints = 168;
        y.mi_ratedMatches = 2;
        odi.mvo_standings = {x, y};
        odi.sortStandings();
        EXPECT_EQ(2, odi.mvo_standings[0].mi_team) << id;
    }

    // Other international tables are left alone.
    CCompetition other;
    other.mi_id = 505;
    other.mi_format = 8;
    CStandingsRow low(1, 505), high(2, 505);
    high.mi_points = 4;
    other.mvo_standings = {low, high};
    other.sortStandings();
    EXPECT_EQ(1, other.mvo_standings[0].mi_team);
}

TEST_F(CompetitionTest, LookupsAndPositions)
{
    CCompetition& c = addLeague(3, 0);
    buildTable(c);
    EXPECT_EQ(2, c.findStandingsRow(1003));
    EXPECT_EQ(-1, c.findStandingsRow(1009));  // not the first row
    EXPECT_TRUE(c.findTeamSlot(1002));
    EXPECT_TRUE(c.hasTeam(1002));

    // A champion alone in knockout slot 14 is found by neither.
    c.mai_knockout[14] = 1009;
    EXPECT_FALSE(c.findTeamSlot(1009));
    EXPECT_FALSE(c.hasTeam(1009));
    c.mai_knockout[13] = 1010;
    EXPECT_TRUE(c.findTeamSlot(1010));
    EXPECT_TRUE(c.hasTeam(1010));

    // A fresh table: position and previous position equal.
    c.updatePositions();
    for (size_t i = 0; i < c.mvo_standings.size(); ++i) {
        EXPECT_EQ(static_cast<int32_t>(i) + 1, c.mvo_standings[i].mi_position);
        EXPECT_EQ(c.mvo_standings[i].mi_position, c.mvo_standings[i].mi_prevPosition);
    }
    std::swap(c.mvo_standings[0], c.mvo_standings[2]);
    c.updatePositions();
    EXPECT_EQ(1, c.mvo_standings[0].mi_position);
    EXPECT_EQ(3, c.mvo_standings[0].mi_prevPosition);

    // The side count is held to the 64 slots.
    c.mi_teamCount = 90;
    EXPECT_EQ(64, c.teamCount());
    c.mi_teamCount = -3;
    EXPECT_EQ(0, c.teamCount());
}

// ---------------------------------------------------------------------------
// The season start and the round robin

// The fixtures of one round (all on the round's day), as home-away slot
// pairs of the competition.
std::vector<std::pair<int32_t, int32_t>> roundPairs(const CCompetition& c, int32_t day)
{
    std::map<int32_t, int32_t> slotOf;
    for (int32_t k = 0; k < c.mi_teamCount; ++k)
        slotOf[c.mai_teams[k]] = k;
    std::vector<std::pair<int32_t, int32_t>> pairs;
    for (const CFixture& f : db_fixtures)
        if (f.mi_compo == c.mi_id && f.mo_date.mi_seasonDay == day)
            pairs.emplace_back(slotOf[f.mi_homeTeam], slotOf[f.mi_awayTeam]);
    return pairs;
}

TEST_F(CompetitionTest, RoundRobinOfFourEntrants)
{
    CCompetition& c = addLeague(4, 3);
    c.generateRoundRobin();
    ASSERT_EQ(6u, db_fixtures.size());
    using P = std::vector<std::pair<int32_t, int32_t>>;
    EXPECT_EQ((P{{3, 0}, {2, 1}}), roundPairs(c, 10));
    EXPECT_EQ((P{{0, 2}, {3, 1}}), roundPairs(c, 17));
    EXPECT_EQ((P{{1, 0}, {3, 2}}), roundPairs(c, 24));
    for (size_t i = 0; i < db_fixtures.size(); ++i) {
        const CFixture& f = db_fixtures[i];
        EXPECT_EQ(static_cast<int32_t>(i) + 1, f.mi_number);
        EXPECT_EQ(kLeagueId, f.mi_compo);
        EXPECT_EQ(0, f.mi_round);
        EXPECT_EQ(kFixtureScheduled, f.mi_state);
        EXPECT_EQ(-1, f.mi_tourId);
        EXPECT_EQ(374, f.mo_date.mi_season);
        EXPECT_EQ(f.mi_homeTeam - 1000, f.mi_ground);  // the home club's ground
    }
    EXPECT_EQ(11, db_fixtures[0].mo_date.mi_day);  // day 10 of the season: 11 April
    EXPECT_EQ(4, db_fixtures[0].mo_date.mi_month);

    // The double round robin: round r + 3 is round r with home and away
    // exchanged.
    db_fixtures.clear();
    c.mi_roundRobinMode = 1;
    c.mvo_roundDates.clear();
    for (int32_t r = 0; r < 6; ++r)
        c.mvo_roundDates.push_back({r + 1, kLeagueId, 10 + 7 * r});
    c.generateRoundRobin();
    ASSERT_EQ(12u, db_fixtures.size());
    for (int32_t r = 0; r < 3; ++r) {
        auto first = roundPairs(c, 10 + 7 * r);
        auto second = roundPairs(c, 10 + 7 * (r + 3));
        ASSERT_EQ(first.size(), second.size());
        for (size_t k = 0; k < first.size(); ++k) {
            EXPECT_EQ(first[k].first, second[k].second);
            EXPECT_EQ(first[k].second, second[k].first);
        }
    }
}

TEST_F(CompetitionTest, RoundRobinOfFiveEntrantsHasAByeEachRound)
{
    CCompetition& c = addLeague(5, 5);
    c.generateRoundRobin();
    ASSERT_EQ(10u, db_fixtures.size());
    std::set<std::pair<int32_t, int32_t>> met;
    std::map<int32_t, int> homeGames;
    for (int32_t r = 0; r < 5; ++r) {
        auto pairs = roundPairs(c, 10 + 7 * r);
        ASSERT_EQ(2u, pairs.size()) << r;
        std::set<int32_t> playing;
        for (auto [home, away] : pairs) {
            playing.insert(home);
            playing.insert(away);
            met.insert({std::min(home, away), std::max(home, away)});
            ++homeGames[home];
        }
        EXPECT_EQ(4u, playing.size());  // one entrant rests
        // The resting entrant is the one paired with the dummy position 6.
        if (r == 0) {
            EXPECT_EQ(0u, playing.count(0));
        }
    }
    EXPECT_EQ(10u, met.size());  // every pair meets once
    for (auto [slot, games] : homeGames)
        EXPECT_LE(games, 3) << slot;
}

TEST_F(CompetitionTest, RoundRobinNeedsItsRoundDates)
{
    startLogCapture();
    CCompetition& c = addLeague(6, 9, 1);
    c.generateRoundRobin();
    EXPECT_TRUE(db_fixtures.empty());
    EXPECT_TRUE(logContains("Not enough round dates to generate schedule for competition League 12 (12) 10  actual 9"));
    EXPECT_TRUE(news().empty());

    // Not a league: no schedule at all, and no line.
    stopLogCapture();
    startLogCapture();
    c.mi_kind = 2;
    c.generateRoundRobin();
    EXPECT_TRUE(db_fixtures.empty());
    EXPECT_FALSE(logContains("Not enough round dates"));
}

TEST_F(CompetitionTest, RoundRobinGrounds)
{
    // Competitions 65 to 67 play at their country's grounds in list order
    // from the second one, bye pairs using up grounds too; the others at the
    // home club's ground.
    for (int32_t id : {64, 65, 66, 67, 68}) {
        SCOPED_TRACE(testing::Message() << "competition " << id);
        db_fixtures.clear();
        CCompetition& league = addLeague(3, 3, 0, id);
        league.generateRoundRobin();
        ASSERT_EQ(3u, db_fixtures.size());
        // Grounds listed 1..12 best first; cursor 1, 2 in round 0 (the pair
        // with the dummy skipped), 3, 4 in round 1, 5, 6 in round 2.
        std::vector<int32_t> grounds, homeGrounds;
        for (const CFixture& f : db_fixtures) {
            grounds.push_back(f.mi_ground);
            homeGrounds.push_back(f.mi_homeTeam - 1000);
        }
        // Row 0 is 1 2 3 4: pair (1, 4) is the bye, (2, 3) plays on ground 3.
        // Row 1 is 1 4 2 3: (1, 3) on ground 4, (4, 2) the bye. Row 2 is
        // 1 3 4 2: (1, 2) on ground 6, (3, 4) the bye.
        if (id >= 65 && id <= 67)
            EXPECT_EQ((std::vector<int32_t>{3, 4, 6}), grounds);
        else
            EXPECT_EQ(homeGrounds, grounds);
    }

    // The home ground is taken the day before by a three-day match: the
    // away club's ground, without a second test.
    db_fixtures.clear();
    CCompetition threeDay;
    threeDay.mi_id = 30;
    threeDay.mi_format = 3;
    threeDay.mi_matchLength = 3;
    db_competitions.push_back(threeDay);
    CFixture taken;
    taken.mi_compo = 30;
    taken.mi_ground = 4;  // club 1004's ground, day 9
    taken.mo_date.mi_seasonDay = 9;
    db_fixtures.push_back(taken);
    taken.mi_ground = 1;  // club 1001's ground is taken too
    db_fixtures.push_back(taken);
    CCompetition& league = addLeague(4, 3, 0, 40);
    league.mi_format = 3;
    league.mi_matchLength = 3;
    league.generateRoundRobin();
    // Round 0 on day 10: slot 3 (1004) v slot 0 (1001) goes to 1001's ground.
    ASSERT_EQ(8u, db_fixtures.size());
    EXPECT_EQ(1004, db_fixtures[2].mi_homeTeam);
    EXPECT_EQ(1, db_fixtures[2].mi_ground);
    EXPECT_EQ(3, db_fixtures[3].mi_ground);  // 1003 at home, free

    // A one-day match keeps a home ground taken from the next day on.
    db_fixtures.clear();
    taken.mi_ground = 4;
    taken.mo_date.mi_seasonDay = 11;
    db_fixtures.push_back(taken);
    addLeague(4, 3, 0, 41).generateRoundRobin();
    int found = 0;
    for (const CFixture& f : db_fixtures)
        if (f.mi_compo == 41 && f.mi_homeTeam == 1004 && f.mo_date.mi_seasonDay == 10) {
            EXPECT_EQ(4, f.mi_ground);
            ++found;
        }
    EXPECT_EQ(1, found);
}

TEST_F(CompetitionTest, BeginAndStart)
{
    CCompetition& c = addLeague(4, 3);
    c.mi_status = 1;
    c.mai_knockout[14] = 1001;
    c.mvo_standings.emplace_back(1009, kLeagueId);
    c.begin();
    EXPECT_EQ(2, c.mi_status);
    EXPECT_EQ(374, c.mi_season);
    EXPECT_EQ(0, c.mi_knockoutStage);
    seedRandom(17);
    c.start();
    std::set<int32_t> entrants(c.mai_teams, c.mai_teams + 4);
    EXPECT_EQ((std::set<int32_t>{1001, 1002, 1003, 1004}), entrants);
    ASSERT_EQ(4u, c.mvo_standings.size());
    for (int32_t k = 0; k < 4; ++k) {
        EXPECT_EQ(c.mai_teams[k], c.mvo_standings[static_cast<size_t>(k)].mi_team);  // shuffled order
        EXPECT_EQ(kLeagueId, c.mvo_standings[static_cast<size_t>(k)].mi_compo);
    }
    for (int32_t slot : c.mai_knockout)
        EXPECT_EQ(-1, slot);
    EXPECT_EQ(6u, db_fixtures.size());

    // The shuffle is 3n pairs of draws of the one random sequence.
    seedRandom(17);
    int32_t expected[4] = {1001, 1002, 1003, 1004};
    for (int k = 0; k < 12; ++k) {
        const int i = randomDraw(4);
        const int j = randomDraw(4);
        std::swap(expected[i], expected[j]);
    }
    EXPECT_TRUE(std::equal(expected, expected + 4, c.mai_teams));

    // A cup is begun undrawn.
    c.mi_kind = 2;
    c.begin();
    EXPECT_EQ(-1, c.mi_knockoutStage);
}

TEST_F(CompetitionTest, PredictionNewsForTheUsersClub)
{
    // Squad ratings cannot be set up without players here: every club rates
    // 0, so the user's club ranks at the top index of the equal values.
    CCompetition& c = addLeague(4, 3);
    db_coaches[0].mi_club = 1003;
    c.generateRoundRobin();
    ASSERT_EQ(1u, news().size());
    const CCoachMessage& item = news()[0];
    EXPECT_EQ(12, item.mi_kind);
    // The expected-position code rides where the <exppos> tag reads it.
    EXPECT_EQ(c.predictFinish(1003), item.mi_side3);
    const char* const words[5] = {"", "win", "achieve a midtable position in", "avoid relegation from",
                                  "achieve a respectable position in"};
    ASSERT_GE(item.mi_side3, 1);
    ASSERT_LE(item.mi_side3, 4);
    CCoachMessage copy = item;
    int32_t linkKind = 0, linkValue = 0;
    EXPECT_EQ(words[item.mi_side3], expandNewsTags(copy, "<exppos>", linkKind, linkValue));
    ASSERT_EQ(2u, item.mv_entries.size());
    EXPECT_EQ(NEWS_ENTRY_EVENT, item.mv_entries[0].mi_kind);
    EXPECT_EQ(kLeagueId, item.mv_entries[0].mi_value);
    EXPECT_EQ(NEWS_ENTRY_CLUB, item.mv_entries[1].mi_kind);
    EXPECT_EQ(1003, item.mv_entries[1].mi_value);

    // A competition that shares another's news posts none.
    news().clear();
    db_fixtures.clear();
    c.mi_newsCompo = 99;
    c.generateRoundRobin();
    EXPECT_TRUE(news().empty());
}

// The prediction ranks the clubs by their squads' average rating for the
// league's kind of match, weakest first, and reads the code from the side's
// place: the last of equal ratings, an empty slot rating 0.
TEST_F(CompetitionTest, PredictionCodesFollowTheSidesPlaceByRating)
{
    struct PlayersKept {
        std::vector<CPlayer> players = std::move(db_players);
        int32_t count = g_playerCount;
        ~PlayersKept()
        {
            db_players = std::move(players);
            g_playerCount = count;
        }
    } kept;
    // One player a club. Bowlers rate their bowling in every kind of match;
    // club 1007's batsman (no technique, aggression 100) rates 45 in
    // twenty-over matches (100 x 0.45) but 28 in one-day ones (100 x 0.28).
    const int32_t bowling[10] = {20, 30, 40, 40, 50, 60, -1, 80, 90, 100};
    db_players.assign(10, CPlayer());
    for (int32_t k = 0; k < 10; ++k) {
        CPlayer& p = db_players[static_cast<size_t>(k)];
        p.mi_keeper = 0;
        p.mi_frontFoot = p.mi_backFoot = p.mi_offside = p.mi_onside = 0;
        p.mi_aggression = bowling[k] < 0 ? 100 : 0;
        p.mi_bowlSkill = bowling[k] < 0 ? 0 : bowling[k];
        CTeam& team = club(1001 + k);
        std::fill(std::begin(team.mi_squad), std::end(team.mi_squad), -1);
        team.mi_squad[0] = k;
    }
    g_playerCount = 10;

    // Twenty overs, weakest first: 1001 20 (place 0), 1002 30, 1003 and 1004
    // 40 (places 2 and 3), 1007 45, 1005 50, 1006 60, 1008 80, 1009 90, 1010
    // 100 (place 9).
    CCompetition& c = addLeague(10, 0);
    ASSERT_EQ(7, c.mi_format);
    const struct {
        int32_t side;
        int code;
    } noRelegation[] = {{1001, 1}, {1002, 1}, {1003, 2}, {1004, 2}, {1007, 2},
                        {1008, 2}, {1009, 4}, {1010, 4}};  // 1 up to place 2, 4 from place 8 (10 - 2)
    for (const auto& e : noRelegation)
        EXPECT_EQ(e.code, c.predictFinish(e.side)) << e.side;

    // Two relegation places: 3 from place 7 (10 - 2 - 1), else 4 above place 2.
    c.mi_relegationPlaces = 2;
    const struct {
        int32_t side;
        int code;
    } twoDown[] = {{1002, 1}, {1003, 4}, {1006, 4}, {1008, 3}, {1010, 3}};
    for (const auto& e : twoDown)
        EXPECT_EQ(e.code, c.predictFinish(e.side)) << e.side;

    // An empty slot rates 0 and still counts: without 1010, 1008 is at place 8.
    c.mi_relegationPlaces = 0;
    c.mai_teams[9] = 0;
    EXPECT_EQ(4, c.predictFinish(1008));
    EXPECT_EQ(1, c.predictFinish(1002));
    c.mai_teams[9] = 1010;

    // One-day ratings: 1007 (28) at place 1, 1003 and 1004 at 3 and 4.
    c.mi_format = 2;
    EXPECT_EQ(1, c.predictFinish(1007));
    EXPECT_EQ(2, c.predictFinish(1003));

    // Only the slots below the team count: six clubs, 1003 and 1004 at
    // places 2 and 3.
    c.mi_format = 7;
    c.mi_teamCount = 6;
    EXPECT_EQ(1, c.predictFinish(1001));
    EXPECT_EQ(2, c.predictFinish(1003));  // 3 < 6 - 2
    EXPECT_EQ(4, c.predictFinish(1005));
    c.mi_relegationPlaces = 2;
    EXPECT_EQ(3, c.predictFinish(1004));  // 3 >= 6 - 2 - 1
}

// ---------------------------------------------------------------------------
// Knockout draws

TEST_F(CompetitionTest, CupDrawsUseTheLastRoundDates)
{
    CCompetition& c = addLeague(8, 9);
    c.mi_kind = 2;
    startLogCapture();
    c.drawQuarterFinals();
    EXPECT_TRUE(logContains("League 12 - DRAWING QUARTERS"));
    EXPECT_EQ(3, c.mi_knockoutStage);
    ASSERT_EQ(4u, db_fixtures.size());
    for (int k = 0; k < 4; ++k) {
        const CFixture& f = db_fixtures[static_cast<size_t>(k)];
        EXPECT_EQ(1001 + 2 * k, f.mi_homeTeam);
        EXPECT_EQ(1002 + 2 * k, f.mi_awayTeam);
        EXPECT_EQ(-84, f.mi_round);
        EXPECT_EQ(10 + 7 * 6, f.mo_date.mi_seasonDay);  // entry 6
        EXPECT_EQ(f.mi_homeTeam - 1000, f.mi_ground);
    }

    for (int k = 8; k < 12; ++k)
        c.mai_knockout[k] = 1001 + k - 8;
    c.drawSemiFinals();
    EXPECT_EQ(4, c.mi_knockoutStage);
    ASSERT_EQ(6u, db_fixtures.size());
    EXPECT_EQ(-87, db_fixtures[4].mi_round);
    EXPECT_EQ(10 + 7 * 7, db_fixtures[4].mo_date.mi_seasonDay);
    EXPECT_EQ(1003, db_fixtures[5].mi_homeTeam);

    // The final: at the first ground of the home club's country.
    c.mai_knockout[12] = 1005;
    c.mai_knockout[13] = 1002;
    c.drawFinal();
    EXPECT_EQ(5, c.mi_knockoutStage);
    ASSERT_EQ(7u, db_fixtures.size());
    EXPECT_EQ(-90, db_fixtures[6].mi_round);
    EXPECT_EQ(10 + 7 * 8, db_fixtures[6].mo_date.mi_seasonDay);
    EXPECT_EQ(1, db_fixtures[6].mi_ground);
    EXPECT_EQ(374, db_fixtures[6].mo_date.mi_season);

    // Rounds 1 and 2: slot 0 v slot 1 on the first date.
    c.drawRound1();
    EXPECT_EQ(1, c.mi_knockoutStage);
    EXPECT_EQ(-78, db_fixtures.back().mi_round);
    EXPECT_EQ(10, db_fixtures.back().mo_date.mi_seasonDay);
    c.drawRound2();
    EXPECT_EQ(2, c.mi_knockoutStage);
    EXPECT_EQ(-81, db_fixtures.back().mi_round);
}

TEST_F(CompetitionTest, QuarterFinalsKeepFilledSlots)
{
    CCompetition& c = addLeague(8, 3);
    c.mai_knockout[3] = 1007;
    startLogCapture();
    c.drawQuarterFinals();
    EXPECT_EQ(1007, c.mai_knockout[3]);
    EXPECT_EQ(-1, c.mai_knockout[0]);
    // Only the tie of slots 2 and 3 has one side; the others are empty: every
    // fixture is rejected.
    EXPECT_TRUE(db_fixtures.empty());
    EXPECT_TRUE(logContains("EROOR Adding fixture"));
}

TEST_F(CompetitionTest, DrawsWithoutRoundDatesMakeNoFixture)
{
    CCompetition& c = addLeague(8, 2);
    c.mi_kind = 2;
    startLogCapture();
    c.drawQuarterFinals();  // needs three dates
    EXPECT_TRUE(db_fixtures.empty());
    EXPECT_TRUE(logContains("Not enough round dates to draw the quarter-finals of competition League 12 (12)"));

    c.mvo_roundDates.clear();
    c.drawRound1();
    c.drawSemiFinals();
    EXPECT_TRUE(db_fixtures.empty());
    EXPECT_TRUE(logContains("Not enough round dates to draw the first round"));
    c.mi_knockoutStage = 4;
    c.mai_knockout[12] = 1001;
    c.mai_knockout[13] = 1002;
    c.drawFinal();
    EXPECT_TRUE(db_fixtures.empty());
    EXPECT_EQ(4, c.mi_knockoutStage);  // nothing drawn, stage kept

    // An inactive competition draws nothing at all.
    stopLogCapture();
    startLogCapture();
    c.mb_active = 0;
    c.mvo_roundDates.push_back({1, kLeagueId, 50});
    c.drawFinal();
    c.drawQuarterFinals();
    EXPECT_TRUE(db_fixtures.empty());
    EXPECT_FALSE(logContains("DRAWING"));
}

TEST_F(CompetitionTest, PlayOffsFromTheLeague)
{
    CCompetition& c = addLeague(6, 3);
    buildTable(c);
    // Points put 1006 first, 1005 second, 1004 third, 1003 fourth.
    for (CStandingsRow& r : c.mvo_standings)
        r.mi_points = r.mi_team - 1000;
    c.drawSemisFromLeague();
    EXPECT_EQ(4, c.mi_knockoutStage);
    EXPECT_EQ(1006, c.mai_knockout[8]);
    EXPECT_EQ(1003, c.mai_knockout[9]);
    EXPECT_EQ(1005, c.mai_knockout[10]);
    EXPECT_EQ(1004, c.mai_knockout[11]);
    ASSERT_EQ(2u, db_fixtures.size());
    EXPECT_EQ(17, db_fixtures[0].mo_date.mi_seasonDay);  // entry 1
    EXPECT_EQ(6, db_fixtures[0].mi_ground);
    EXPECT_EQ(5, db_fixtures[1].mi_ground);

    c.drawFinalFromLeague();
    EXPECT_EQ(5, c.mi_knockoutStage);
    ASSERT_EQ(3u, db_fixtures.size());
    EXPECT_EQ(1006, db_fixtures[2].mi_homeTeam);
    EXPECT_EQ(1005, db_fixtures[2].mi_awayTeam);
    EXPECT_EQ(24, db_fixtures[2].mo_date.mi_seasonDay);
    EXPECT_EQ(1006, c.mai_knockout[12]);
    EXPECT_EQ(1005, c.mai_knockout[13]);

    // Exactly two round dates and exactly four rows: the semi-finals on
    // entry 0. Too few rows: nothing, stage unchanged.
    db_fixtures.clear();
    c.mvo_roundDates.resize(2);
    c.mvo_standings.resize(4);
    c.mi_knockoutStage = 0;
    c.drawSemisFromLeague();
    EXPECT_EQ(4, c.mi_knockoutStage);
    ASSERT_EQ(2u, db_fixtures.size());
    EXPECT_EQ(10, db_fixtures[0].mo_date.mi_seasonDay);
    c.mi_knockoutStage = 0;
    c.mvo_standings.resize(3);
    c.drawSemisFromLeague();
    EXPECT_EQ(0, c.mi_knockoutStage);
    EXPECT_EQ(2u, db_fixtures.size());
}

// ---------------------------------------------------------------------------
// Results

TEST_F(CompetitionTest, LeagueResultsByPointsSystem)
{
    struct Case {
        int32_t system;
        int32_t result;
        int32_t winner;
        int32_t batting1, bowling1;
        int32_t points1, points2;
        int32_t won1, lost2, tied1, drawn1;
    } cases[] = {
        // A win: 2 points, the loser 0.
        {0, 2, 1001, 0, 0, 2, 0, 1, 1, 0, 0},
        // A tie: both sides the tie points.
        {0, 3, 0, 0, 0, 1, 1, 0, 0, 1, 0},
        // A no result counts as a draw.
        {0, 6, 0, 0, 0, 1, 1, 0, 0, 0, 1},
        {0, 4, 0, 0, 0, 1, 1, 0, 0, 0, 1},
        // Every kind of win: by wickets, runs, an innings, under D/L.
        {0, 1, 1001, 0, 0, 2, 0, 1, 1, 0, 0},
        {0, 5, 1001, 0, 0, 2, 0, 1, 1, 0, 0},
        {0, 7, 1001, 0, 0, 2, 0, 1, 1, 0, 0},
        {0, 8, 1001, 0, 0, 2, 0, 1, 1, 0, 0},
        // No result type at all: nothing but the runs.
        {0, 0, 1001, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 9, 1001, 0, 0, 0, 0, 0, 0, 0, 0},
        // Integer bonus points add to the points.
        {1, 1, 1001, 3, 2, 7, 0, 1, 1, 0, 0},
        // Hundredths: (16 + 3) x 100 + 150.
        {5, 2, 1001, 150, 3, 2050, 0, 1, 1, 0, 0},
        // A winner who is neither side: only the bonuses.
        {1, 2, 1005, 3, 2, 5, 0, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        db_competitions.clear();
        CCompetition& c = addLeague(2, 0);
        c.mi_pointsSystem = k.system;
        if (k.system == 5)
            c.mi_winPoints = 16;
        buildTable(c);
        c.recordResult(1001, 1002, k.winner, k.result, k.batting1, 0, k.bowling1, 0, 150, 120, 4, 140, 120, 8);
        const CStandingsRow& r1 = c.mvo_standings[static_cast<size_t>(c.findStandingsRow(1001))];
        const CStandingsRow& r2 = c.mvo_standings[static_cast<size_t>(c.findStandingsRow(1002))];
        SCOPED_TRACE(testing::Message() << "system " << k.system << " result " << k.result);
        EXPECT_EQ(k.points1, r1.mi_points);
        EXPECT_EQ(k.points2, r2.mi_points);
        EXPECT_EQ(k.won1, r1.mi_won);
        EXPECT_EQ(k.lost2, r2.mi_lost);
        EXPECT_EQ(k.tied1, r1.mi_tied);
        EXPECT_EQ(k.drawn1, r1.mi_drawn);
        EXPECT_EQ(k.batting1, r1.mi_battingBonus);
        EXPECT_EQ(k.bowling1, r1.mi_bowlingBonus);
        // Runs, balls and wickets, mirrored.
        EXPECT_EQ(150, r1.mi_runsFor);
        EXPECT_EQ(140, r1.mi_runsAgainst);
        EXPECT_EQ(4, r1.mi_wicketsLost);
        EXPECT_EQ(8, r1.mi_wicketsTaken);
        EXPECT_EQ(140, r2.mi_runsFor);
        EXPECT_EQ(150, r2.mi_runsAgainst);
        EXPECT_EQ(120, r2.mi_ballsBowled);
        // Positions 1..n after every result.
        EXPECT_EQ(1, c.mvo_standings[0].mi_position);
        EXPECT_EQ(2, c.mvo_standings[1].mi_position);
    }
}

// Tie points and draw points are two settings: a tie earns both sides the
// tie points and a tie in the table; a draw or a no result the draw points
// and a draw. Each side keeps its own bonus points on top.
TEST_F(CompetitionTest, LevelResultsEarnTheirOwnPoints)
{
    struct Case {
        int32_t result;
        int32_t points;  // before bonuses
        int32_t tied, drawn;
    } cases[] = {{3, 5, 1, 0}, {4, 2, 0, 1}, {6, 2, 0, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "result " << k.result);
        db_competitions.clear();
        CCompetition& c = addLeague(2, 0);
        c.mi_pointsSystem = 1;
        c.mi_tiePoints = 5;
        c.mi_drawPoints = 2;
        buildTable(c);
        c.recordResult(1001, 1002, 0, k.result, 1, 0, 0, 3, 150, 120, 4, 140, 120, 8);
        const CStandingsRow& r1 = c.mvo_standings[static_cast<size_t>(c.findStandingsRow(1001))];
        const CStandingsRow& r2 = c.mvo_standings[static_cast<size_t>(c.findStandingsRow(1002))];
        EXPECT_EQ(k.points + 1, r1.mi_points);
        EXPECT_EQ(k.points + 3, r2.mi_points);
        for (const CStandingsRow* r : {&r1, &r2}) {
            EXPECT_EQ(k.tied, r->mi_tied);
            EXPECT_EQ(k.drawn, r->mi_drawn);
            EXPECT_EQ(0, r->mi_won + r->mi_lost);
        }
    }
}

TEST_F(CompetitionTest, LeagueRunsAndStreaks)
{
    CCompetition& c = addLeague(2, 0);
    buildTable(c);
    c.recordResult(1001, 1002, 1001, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    c.recordResult(1001, 1002, 1001, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    const CStandingsRow& winner = c.mvo_standings[static_cast<size_t>(c.findStandingsRow(1001))];
    const CStandingsRow& loser = c.mvo_standings[static_cast<size_t>(c.findStandingsRow(1002))];
    EXPECT_EQ(2, winner.mi_winStreak);
    EXPECT_EQ(2, winner.mi_unbeatenRun);
    EXPECT_EQ(2, loser.mi_lossStreak);
    EXPECT_EQ(2, loser.mi_winlessRun);
    c.recordResult(1001, 1002, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);  // a tie
    EXPECT_EQ(0, winner.mi_winStreak);
    EXPECT_EQ(3, winner.mi_unbeatenRun);
    EXPECT_EQ(1, winner.mi_winlessRun);
    EXPECT_EQ(0, loser.mi_lossStreak);
    EXPECT_EQ(3, loser.mi_winlessRun);
    EXPECT_EQ(1, loser.mi_unbeatenRun);
}

// A win by the match's second side: every figure lands on the row of the
// side it belongs to. Each side has its own runs, balls, wickets and bonuses,
// so a figure read from the other side or the other column shows.
TEST_F(CompetitionTest, AWinByTheSecondSideCountsOnEachSidesOwnRow)
{
    CCompetition& c = addLeague(2, 0);
    c.mi_pointsSystem = 1;
    c.mi_lossPoints = 1;
    buildTable(c);
    // 1001 made 150 in 120 balls, all out; 1002 chased 151 in 114 balls for 4.
    // Batting bonuses 1 and 2, bowling bonuses 3 and 4.
    c.recordResult(1001, 1002, 1002, 1, 1, 2, 3, 4, 150, 120, 10, 151, 114, 4);
    const CStandingsRow& r1 = c.mvo_standings[static_cast<size_t>(c.findStandingsRow(1001))];
    const CStandingsRow& r2 = c.mvo_standings[static_cast<size_t>(c.findStandingsRow(1002))];
    expectSecondSideWinRows(r1, r2);
    EXPECT_EQ(10, r1.mi_wicketsLost);
    EXPECT_EQ(4, r1.mi_wicketsTaken);
    EXPECT_EQ(4, r2.mi_wicketsLost);
    EXPECT_EQ(10, r2.mi_wicketsTaken);
    // The prize goes to the winner, who heads the table.
    EXPECT_FLOAT_EQ(400.0f, club(1002).mf_balance);
    EXPECT_FLOAT_EQ(0.0f, club(1001).mf_balance);
    EXPECT_EQ(1002, c.mvo_standings[0].mi_team);
    EXPECT_EQ(1, r2.mi_position);
    EXPECT_EQ(2, r1.mi_position);
}

TEST_F(CompetitionTest, ResultForASideWithoutARowIsSkipped)
{
    CCompetition& c = addLeague(2, 0);
    buildTable(c);
    startLogCapture();
    c.recordResult(1009, 1002, 1009, 2, 0, 0, 0, 0, 150, 120, 4, 140, 120, 8);
    EXPECT_TRUE(logContains("has no table row for side 1009"));
    const CStandingsRow& first = c.mvo_standings[static_cast<size_t>(c.findStandingsRow(1001))];
    EXPECT_EQ(0, first.mi_won);
    EXPECT_EQ(0, first.mi_runsFor);
    const CStandingsRow& other = c.mvo_standings[static_cast<size_t>(c.findStandingsRow(1002))];
    EXPECT_EQ(1, other.mi_lost);
}

// A prize counts in the month it was won: January in the first entry,
// December in the last.
TEST_F(CompetitionTest, PrizeMoneyByTheMonthOfTheWin)
{
    CCompetition& c = addLeague(2, 0);
    buildTable(c);
    for (const int32_t month : {1, 12}) {
        m_game.mo_date.mi_month = month;
        c.recordResult(1002, 1001, 1001, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        EXPECT_FLOAT_EQ(400.0f, club(1001).mf_prizeMoney[month - 1]) << month;
    }
    EXPECT_FLOAT_EQ(800.0f, club(1001).mf_balance);
}

TEST_F(CompetitionTest, MatchPrizeAndCoaches)
{
    CCompetition& c = addLeague(2, 0);
    buildTable(c);
    c.recordResult(1002, 1001, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);  // drawn
    EXPECT_FLOAT_EQ(0.0f, club(1001).mf_balance);
    CStaff& coach1 = *findStaff(1);
    EXPECT_EQ(1, coach1.mc_career.mi_results[2][COACH_DRAWN]);
    EXPECT_EQ(0, coach1.mc_career.mi_results[2][COACH_TIED]);

    c.recordResult(1002, 1001, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);  // tied
    EXPECT_EQ(1, coach1.mc_career.mi_results[2][COACH_TIED]);

    c.recordResult(1002, 1001, 1001, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(400.0f, club(1001).mf_balance);
    EXPECT_FLOAT_EQ(400.0f, club(1001).mf_prizeMoney[5]);  // June
    EXPECT_FLOAT_EQ(0.0f, club(1002).mf_balance);
    EXPECT_EQ(1, coach1.mc_career.mi_results[2][COACH_WON]);
    EXPECT_EQ(1, findStaff(2)->mc_career.mi_results[2][COACH_LOST]);
    EXPECT_EQ(3, coach1.mc_career.mi_results[2][COACH_PLAYED]);
    // The loser's coach is less secure; a no result moves nobody.
    const float security = club(1002).mf_jobSecurity;
    EXPECT_LT(security, 100.0f);
    c.recordResult(1002, 1001, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(security, club(1002).mf_jobSecurity);
    EXPECT_EQ(3, coach1.mc_career.mi_results[2][COACH_PLAYED]);
}

// A coach id below 1 names nobody; an id of no staff member is logged.
TEST_F(CompetitionTest, ResultsOfClubsWithoutACoach)
{
    CCompetition& c = addLeague(4, 0);
    buildTable(c);
    club(1003).mi_coach = 0;
    club(1004).mi_coach = 99;
    startLogCapture();
    c.recordResult(1003, 1001, 1001, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_FALSE(logContains("names coach"));
    EXPECT_EQ(1, findStaff(1)->mc_career.mi_results[2][COACH_WON]);
    EXPECT_LT(club(1003).mf_jobSecurity, 100.0f);   // the post is less secure, held or not
    c.recordResult(1004, 1002, 1002, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_TRUE(logContains("club 1004 names coach 99, who does not exist"));
    stopLogCapture();
}

TEST_F(CompetitionTest, KnockoutProgressionWithPrizesAndNews)
{
    CCompetition& c = addLeague(8, 3);
    c.mi_kind = 2;
    c.mi_knockoutStage = 1;
    m_game.mi_userTeam = 1001;

    // Round 1 winners into team slots 47 onwards.
    c.recordResult(1003, 1004, 1004, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(1004, c.mai_teams[47]);
    c.mi_knockoutStage = 2;
    c.recordResult(1003, 1004, 1003, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(1003, c.mai_knockout[0]);

    // A quarter-final won by the user's club: 5000 and the 4007 news; one
    // lost by it: the 4008 news.
    c.mi_knockoutStage = 3;
    c.recordResult(1002, 1001, 1001, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(1001, c.mai_knockout[8]);
    EXPECT_FLOAT_EQ(400.0f + 5000.0f, club(1001).mf_balance);
    ASSERT_EQ(1u, news().size());
    EXPECT_EQ(kNewsKnockoutWin, news()[0].mi_kind);
    EXPECT_EQ(1001, news()[0].mi_side1);
    EXPECT_EQ(1002, news()[0].mi_side2);
    EXPECT_EQ(kLeagueId, news()[0].mi_competition);
    c.recordResult(1001, 1005, 1005, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(1005, c.mai_knockout[9]);
    ASSERT_EQ(2u, news().size());
    EXPECT_EQ(kNewsKnockoutDefeat, news()[1].mi_kind);
    EXPECT_EQ(1001, news()[1].mi_side1);
    EXPECT_EQ(1005, news()[1].mi_side2);

    // Semi-finals: 10000 each.
    c.mi_knockoutStage = 4;
    c.recordResult(1006, 1007, 1006, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    c.recordResult(1008, 1005, 1005, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(1006, c.mai_knockout[12]);
    EXPECT_EQ(1005, c.mai_knockout[13]);
    EXPECT_FLOAT_EQ(400.0f + 5000.0f + 400.0f + 10000.0f, club(1005).mf_balance);
    EXPECT_EQ(2u, news().size());  // no user club in them

    // The final ends the season: the cup's news, prizes and history.
    c.mi_knockoutStage = 5;
    c.recordResult(1006, 1005, 1005, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(1005, c.mai_knockout[14]);
    EXPECT_EQ(3, c.mi_status);
    ASSERT_EQ(4u, news().size());
    EXPECT_EQ(kNewsCupWinners, news()[2].mi_kind);
    EXPECT_EQ(1005, news()[2].mi_side1);
    EXPECT_EQ(1006, news()[2].mi_side2);
    EXPECT_EQ(kNewsCupRunnersUp, news()[3].mi_kind);
    EXPECT_EQ(1006, news()[3].mi_side1);
    EXPECT_FLOAT_EQ(400.0f + 5000.0f + 400.0f + 10000.0f + 400.0f + 150000.0f, club(1005).mf_balance);
    EXPECT_FLOAT_EQ(400.0f + 10000.0f + 50000.0f, club(1006).mf_balance);
    ASSERT_FALSE(c.mvo_history.empty());
    EXPECT_EQ(374, c.mvo_history[0].mi_season);
    EXPECT_EQ(1005, c.mvo_history[0].mi_champion);
    EXPECT_EQ(1006, c.mvo_history[0].mi_runnerUp);

    // The final again while slot 14 is filled: only the coaches' records.
    const float balance = club(1006).mf_balance;
    const int32_t played = findStaff(1)->mc_career.mi_results[2][COACH_PLAYED];
    c.recordResult(1006, 1001, 1001, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(1005, c.mai_knockout[14]);
    EXPECT_EQ(1u, c.mvo_history.size());
    EXPECT_FLOAT_EQ(balance, club(1006).mf_balance);
    EXPECT_EQ(played + 1, findStaff(1)->mc_career.mi_results[2][COACH_PLAYED]);
}

// A round's winners fill that round's slots and no further: a result
// beyond the round's ties leaves the next round's slots alone.
TEST_F(CompetitionTest, KnockoutWinnersStayWithinTheirRoundsSlots)
{
    CCompetition& c = addLeague(8, 3);
    c.mi_kind = 2;
    c.mi_knockoutStage = 3;
    for (int k = 0; k < 5; ++k)
        c.recordResult(1001 + k, 1006, 1001 + k, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ((std::vector<int32_t>{1001, 1002, 1003, 1004}),
              (std::vector<int32_t>{c.mai_knockout[8], c.mai_knockout[9], c.mai_knockout[10], c.mai_knockout[11]}));
    EXPECT_EQ(-1, c.mai_knockout[12]);
    c.mi_knockoutStage = 4;
    for (int k = 0; k < 3; ++k)
        c.recordResult(1001 + k, 1007, 1001 + k, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(1001, c.mai_knockout[12]);
    EXPECT_EQ(1002, c.mai_knockout[13]);
    EXPECT_EQ(-1, c.mai_knockout[14]);
    EXPECT_NE(3, c.mi_status) << "no final was played";
}

TEST_F(CompetitionTest, KnockoutWithoutAWinnerAdvancesTheSidePlacedHigher)
{
    // A league's play-off: the better league position goes through.
    CCompetition& league = addLeague(4, 3);
    buildTable(league);
    league.mvo_standings[2].mi_points = 6;  // 1003 top
    league.mvo_standings[3].mi_points = 4;
    league.mvo_standings[1].mi_points = 2;
    league.sortStandings();
    league.updatePositions();
    league.mi_knockoutStage = 4;
    league.recordResult(1001, 1003, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(1003, league.mai_knockout[12]);
    league.recordResult(1002, 1004, -1, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(1004, league.mai_knockout[13]);
    // A drawn play-off: 1004 (4 points) is placed above 1002 (2 points).
    EXPECT_FLOAT_EQ(10000.0f, club(1003).mf_balance);  // the stage prize, no match prize
    // A cup has no placings: the first-named side, and the final's tie
    // crowns a real side.
    CCompetition& cup = addLeague(4, 3, 0, 13);
    cup.mi_kind = 2;
    cup.mi_knockoutStage = 5;
    cup.mai_knockout[12] = 1004;
    cup.mai_knockout[13] = 1002;
    // Even with table rows placing the second-named side higher.
    buildTable(cup);
    cup.mvo_standings[static_cast<size_t>(cup.findStandingsRow(1002))].mi_position = 1;
    cup.mvo_standings[static_cast<size_t>(cup.findStandingsRow(1004))].mi_position = 2;
    cup.recordResult(1004, 1002, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(1004, cup.mai_knockout[14]);
    ASSERT_EQ(1u, cup.mvo_history.size());
    EXPECT_EQ(1004, cup.mvo_history[0].mi_champion);
    EXPECT_EQ(1002, cup.mvo_history[0].mi_runnerUp);
}

TEST_F(CompetitionTest, FinishedMatchReachesTheCompetition)
{
    CCompetition& c = addLeague(2, 0);
    buildTable(c);
    CMatchResultFigures f;
    f.mi_side1 = 1002;
    f.mi_side2 = 1001;
    f.mi_winner = 1002;
    f.mi_result = 2;
    f.mi_bonus[0] = 1;  // batting of side 1
    f.mi_bonus[3] = 2;  // bowling of side 2
    f.mi_side1Runs = 170;
    f.mi_side1Balls = 120;
    f.mi_side1Wickets = 6;
    f.mi_side2Runs = 150;
    f.mi_side2Balls = 120;
    f.mi_side2Wickets = 10;
    recordCompetitionResult(c, f);
    const CStandingsRow& top = c.mvo_standings[0];
    EXPECT_EQ(1002, top.mi_team);
    EXPECT_EQ(3, top.mi_points);
    EXPECT_EQ(1, top.mi_battingBonus);
    EXPECT_EQ(170, top.mi_runsFor);
    EXPECT_EQ(10, top.mi_wicketsTaken);
    EXPECT_EQ(2, c.mvo_standings[1].mi_bowlingBonus);
    EXPECT_EQ(2, c.mvo_standings[1].mi_points);
}

// ---------------------------------------------------------------------------
// The season end

TEST_F(CompetitionTest, LeagueSeasonEnd)
{
    CCompetition& c = addLeague(4, 0);
    buildTable(c);
    for (CStandingsRow& r : c.mvo_standings)
        r.mi_points = r.mi_team - 1000;  // 1004 first, 1003 second
    c.finishSeason();
    EXPECT_EQ(3, c.mi_status);
    ASSERT_EQ(1u, c.mvo_history.size());
    EXPECT_EQ(1004, c.mvo_history[0].mi_champion);
    EXPECT_EQ(1003, c.mvo_history[0].mi_runnerUp);
    ASSERT_EQ(1u, news().size());
    EXPECT_EQ(kNewsLeagueChampions, news()[0].mi_kind);
    ASSERT_EQ(3u, news()[0].mv_entries.size());
    EXPECT_EQ(1004, news()[0].mv_entries[0].mi_value);
    EXPECT_EQ(1003, news()[0].mv_entries[1].mi_value);
    EXPECT_EQ(NEWS_ENTRY_EVENT, news()[0].mv_entries[2].mi_kind);
    EXPECT_FLOAT_EQ(150000.0f, club(1004).mf_balance);
    EXPECT_FLOAT_EQ(50000.0f, club(1003).mf_prizeMoney[5]);

    // Once only: a second end pays nothing more.
    c.finishSeason();
    EXPECT_EQ(1u, c.mvo_history.size());
    EXPECT_FLOAT_EQ(150000.0f, club(1004).mf_balance);
    EXPECT_EQ(1u, news().size());
}

TEST_F(CompetitionTest, LeagueFinalDecidesTheTitleAndCoachesKeepIt)
{
    CCompetition& c = addLeague(4, 0);
    buildTable(c);
    c.mvo_standings[3].mi_points = 10;  // 1004 tops the table
    c.mai_knockout[12] = 1002;
    c.mai_knockout[13] = 1001;
    c.mai_knockout[14] = 1001;
    c.mvo_history.push_back({370, kLeagueId, 1003, 1004});
    c.mvo_history.push_back({372, kLeagueId, 1004, 1003});
    c.finishSeason();
    ASSERT_EQ(3u, c.mvo_history.size());
    EXPECT_EQ(374, c.mvo_history[0].mi_season);  // newest first
    EXPECT_EQ(372, c.mvo_history[1].mi_season);
    EXPECT_EQ(1001, c.mvo_history[0].mi_champion);
    EXPECT_EQ(1002, c.mvo_history[0].mi_runnerUp);
    const CStaff& winner = *findStaff(1);
    ASSERT_EQ(1u, winner.mc_achievements.size());
    EXPECT_EQ(1001, winner.mc_achievements[0].mi_side);
    EXPECT_EQ(kLeagueId, winner.mc_achievements[0].mi_code);
    EXPECT_EQ(1, winner.mc_achievements[0].mb_won);
    EXPECT_EQ(2012, winner.mc_achievements[0].mo_date.mi_year);
    ASSERT_EQ(1u, findStaff(2)->mc_achievements.size());
    EXPECT_EQ(0, findStaff(2)->mc_achievements[0].mb_won);
}

TEST_F(CompetitionTest, LeagueOfInternationalSidesCrownsTheWinnerOfItsFinal)
{
    // Side 1 is the lowest side id there is: a final it won still decides
    // the title over the table.
    CCompetition& c = addLeague(4, 0);
    for (int32_t k = 0; k < 4; ++k)
        c.mai_teams[k] = 1 + k;
    buildTable(c);
    c.mvo_standings[3].mi_points = 10;  // side 4 tops the table
    c.mai_knockout[12] = 2;
    c.mai_knockout[13] = 1;
    c.mai_knockout[14] = 1;
    c.finishSeason();
    ASSERT_EQ(1u, c.mvo_history.size());
    EXPECT_EQ(1, c.mvo_history[0].mi_champion);
    EXPECT_EQ(2, c.mvo_history[0].mi_runnerUp);
}

TEST_F(CompetitionTest, EmptyTableCrownsNobody)
{
    CCompetition& c = addLeague(0, 0);
    c.finishSeason();
    EXPECT_TRUE(c.mvo_history.empty());
    EXPECT_TRUE(news().empty());
    for (const CTeam& t : db_teams)
        EXPECT_FLOAT_EQ(0.0f, t.mf_balance);

    // A cup whose final was never played: nobody either.
    CCompetition& cup = addLeague(4, 0, 0, 13);
    cup.mi_kind = 2;
    cup.finishSeason();
    EXPECT_TRUE(cup.mvo_history.empty());
    EXPECT_TRUE(news().empty());
    EXPECT_EQ(3, cup.mi_status);
}

TEST_F(CompetitionTest, RelegationAndPromotionNews)
{
    CCompetition& upper = addLeague(10, 0, 0, 20);
    (void)upper;
    CCompetition& c = addLeague(10, 0);
    buildTable(c);
    for (CStandingsRow& r : c.mvo_standings)
        r.mi_points = 100 - r.mi_team;  // 1001 first .. 1010 last
    c.mb_awardsTitle = 0;
    c.mi_relegationPlaces = 2;
    c.mi_promotionPlaces = 3;
    c.mi_linkedCompo = 20;
    c.finishSeason();
    EXPECT_TRUE(c.mvo_history.empty());
    EXPECT_EQ((std::vector<int32_t>{4002, 4002, 4004, 4004, 4004}), newsKinds());
    EXPECT_EQ(1010, news()[0].mv_entries[0].mi_value);
    EXPECT_EQ(1009, news()[1].mv_entries[0].mi_value);
    EXPECT_EQ(1001, news()[2].mv_entries[0].mi_value);
    EXPECT_EQ(1003, news()[4].mv_entries[0].mi_value);
    for (const CTeam& t : db_teams)
        EXPECT_FLOAT_EQ(0.0f, t.mf_balance);

    // More places than rows stay within the table.
    news().clear();
    db_competitions.back().mi_status = 2;
    db_competitions.back().mi_promotionPlaces = 30;
    db_competitions.back().mi_relegationPlaces = 30;
    db_competitions.back().mvo_standings.resize(4);
    db_competitions.back().finishSeason();
    EXPECT_EQ(8u, news().size());
}

TEST_F(CompetitionTest, PromotionAndRelegationSwapSlots)
{
    CCompetition& upperRef = addLeague(4, 0, 0, 20);
    buildTable(upperRef);
    for (CStandingsRow& r : upperRef.mvo_standings)
        r.mi_points = 100 - r.mi_team;  // 1001 .. 1004 in order
    CCompetition& lowerRef = addLeague(4, 0);
    for (int k = 0; k < 4; ++k)
        lowerRef.mai_teams[k] = 1005 + k;
    buildTable(lowerRef);
    for (CStandingsRow& r : lowerRef.mvo_standings)
        r.mi_points = r.mi_team - 1000;  // 1008 first .. 1005 last
    lowerRef.mi_promotionPlaces = 2;
    lowerRef.mi_linkedCompo = 20;
    lowerRef.applyPromotionRelegation();
    const CCompetition& upper = db_competitions[0];
    const CCompetition& lower = db_competitions[1];
    // The lower division's best two go to the upper's last and second-last
    // slots; those two come down to slots 0 and 1.
    EXPECT_EQ((std::vector<int32_t>{1001, 1002, 1007, 1008}), std::vector<int32_t>(upper.mai_teams, upper.mai_teams + 4));
    EXPECT_EQ((std::vector<int32_t>{1004, 1003, 1006, 1005}), std::vector<int32_t>(lower.mai_teams, lower.mai_teams + 4));

    // Clamped to the smaller table; an unknown division above does nothing.
    db_competitions[1].mi_promotionPlaces = 9;
    db_competitions[0].mvo_standings.resize(1);
    db_competitions[1].applyPromotionRelegation();
    EXPECT_EQ(1007, db_competitions[0].mai_teams[2]);
    EXPECT_EQ(-1, db_competitions[0].mai_teams[4]);
    startLogCapture();
    db_competitions[1].mi_linkedCompo = 77;
    db_competitions[1].applyPromotionRelegation();
    EXPECT_TRUE(logContains("has no division 77 above it"));
}

TEST_F(CompetitionTest, AllFixturesPlayed)
{
    CCompetition& c = addLeague(4, 3);
    c.generateRoundRobin();
    EXPECT_FALSE(db_competitions[0].allFixturesPlayed());
    for (CFixture& f : db_fixtures)
        f.mi_state = kFixturePlayed;
    db_fixtures[0].mi_state = kFixtureReleased;
    db_fixtures[1].mi_state = kFixtureCancelled;
    EXPECT_TRUE(db_competitions[0].allFixturesPlayed());

    // Play-offs from the league still to come.
    CCompoEvent event;
    event.mi_compo = kLeagueId;
    event.mi_code = 19;
    db_compoEvents.push_back(event);
    EXPECT_FALSE(db_competitions[0].allFixturesPlayed());
    db_compoEvents.clear();

    // Only a running league below 500.
    db_competitions[0].mi_status = 3;
    EXPECT_FALSE(db_competitions[0].allFixturesPlayed());
    db_competitions[0].mi_status = 2;
    db_competitions[0].mi_kind = 2;
    EXPECT_FALSE(db_competitions[0].allFixturesPlayed());
}

} // namespace
