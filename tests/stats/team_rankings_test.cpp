// International team rankings: the one-day and twenty-over exchange of
// rating points, the series and row counts of a recorded match, and the
// yearly rebuild with its age weights.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "world/cricket.h"
#include "competitions/competition.h"
#include "competitions/tour.h"
#include "data/tables.h"
#include "people/country.h"
#include "people/player.h"
#include "people/staff.h"
#include "stats/team_rankings.h"

namespace {

constexpr int32_t kA = 1;
constexpr int32_t kB = 2;

class TeamRankingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_competitions = std::move(db_competitions);
        m_countries = std::move(db_countries);
        m_series = std::move(db_series);
        m_cricket = g_cricket;
        g_cricket = &m_game;
        for (int32_t id : {kTestRankingTable, kOdiRankingTable, kT20RankingTable}) {
            CCompetition c;
            c.mi_id = id;
            c.mvo_standings.emplace_back(kA, id);
            c.mvo_standings.emplace_back(kB, id);
            db_competitions.push_back(c);
        }
        db_countries.assign(2, CCountry());
        db_countries[0].mi_id = kA;
        db_countries[1].mi_id = kB;
    }

    void TearDown() override
    {
        db_competitions = std::move(m_competitions);
        db_countries = std::move(m_countries);
        db_series = std::move(m_series);
        g_cricket = m_cricket;
    }

    CStandingsRow& row(int32_t table, int32_t side) { return *findRankingRow(table, side); }

    // Sets a side's one-day rating in a table: 10 rated matches.
    void rate(int32_t table, int32_t side, int32_t rating)
    {
        row(table, side).mi_ratedMatches = 10;
        row(table, side).mi_ratingPoints = 10 * rating;
    }

    static CSeries series(int32_t format, int32_t side1, int32_t side2)
    {
        CSeries s;
        s.mi_format = format;
        s.mi_id = 600;
        s.mi_side1 = side1;
        s.mi_side2 = side2;
        s.mi_matches = 5;
        return s;
    }

    CCricket m_game;

private:
    std::vector<CCompetition> m_competitions;
    std::vector<CCountry> m_countries;
    std::vector<CSeries> m_series;
    CCricket* m_cricket = nullptr;
};

TEST_F(TeamRankingsTest, ExchangeAmounts)
{
    struct Case {
        int32_t ratingA, ratingB;
        int32_t winner;  // 0 a tie
        int32_t earnA, earnB;
    } cases[] = {
        {100, 100, kA, 150, 50},  // equal: the winner earns r + 50, the loser r - 50
        {100, 70, kB, 20, 150},   // gap under 40: the other side's rating +- 50
        {100, 80, kA, 130, 50},   // the winner earns the loser's rating + 50, not its own
        {80, 100, kA, 150, 30},
        {100, 70, 0, 70, 100},    // tie: each the other's rating
        {100, 60, kA, 110, 50},   // gap of exactly 40: the stronger wins
        {100, 60, kB, 10, 150},   // the weaker wins
        {100, 60, 0, 60, 100},    // tie
        {60, 100, kB, 50, 110},   // the same with the stronger as side 2
        {60, 100, kA, 150, 10},
        {60, 100, 0, 100, 60},
    };
    for (int32_t table : {kOdiRankingTable, kT20RankingTable}) {
        for (const Case& c : cases) {
            rate(table, kA, c.ratingA);
            rate(table, kB, c.ratingB);
            CSeries s = series(table == kOdiRankingTable ? 1 : 2, kA, kB);
            const int32_t result = c.winner == 0 ? 3 : 1;
            if (table == kOdiRankingTable)
                exchangeOdiRatingPoints(c.winner, s, result);
            else
                exchangeT20RatingPoints(c.winner, s, result);
            EXPECT_EQ(10 * c.ratingA + c.earnA, row(table, kA).mi_ratingPoints) << table << " " << c.ratingA;
            EXPECT_EQ(10 * c.ratingB + c.earnB, row(table, kB).mi_ratingPoints) << table << " " << c.ratingB;
            // Rows count every exchange; the series counts no tie.
            EXPECT_EQ(11, row(table, kA).mi_ratedMatches);
            EXPECT_EQ(11, row(table, kB).mi_ratedMatches);
            EXPECT_EQ(c.earnA, s.mi_ratingPoints1);
            EXPECT_EQ(c.earnB, s.mi_ratingPoints2);
            EXPECT_EQ(c.winner == 0 ? 0 : 1, s.mi_ratedMatches1);
            EXPECT_EQ(c.winner == 0 ? 0 : 1, s.mi_ratedMatches2);
        }
    }
    // The other table is untouched by an exchange of one.
    rate(kT20RankingTable, kA, 80);
    CSeries s = series(1, kA, kB);
    exchangeOdiRatingPoints(kA, s, 2);
    EXPECT_EQ(800, row(kT20RankingTable, kA).mi_ratingPoints);
}

TEST_F(TeamRankingsTest, RatingIsTruncatedAndZeroWithoutMatches)
{
    CStandingsRow r;
    EXPECT_EQ(0, oneDayRating(r));
    r.mi_ratingPoints = 299;
    r.mi_ratedMatches = 3;
    EXPECT_EQ(99, oneDayRating(r));
    r.mi_ratingPoints = -299;
    EXPECT_EQ(-99, oneDayRating(r));
    r.mi_testRatingPoints = 50;
    EXPECT_EQ(0, testRating(r));
}

TEST_F(TeamRankingsTest, RecordingAMatchCountsSeriesAndRows)
{
    rate(kOdiRankingTable, kA, 100);
    rate(kOdiRankingTable, kB, 100);
    CSeries s = series(1, kA, kB);
    recordInternationalResult(s, kB, 2);
    EXPECT_EQ(1, s.mi_wins2);
    EXPECT_EQ(1, s.mi_played);
    const CStandingsRow& a = row(kOdiRankingTable, kA);
    const CStandingsRow& b = row(kOdiRankingTable, kB);
    EXPECT_EQ(1, b.mi_won);
    EXPECT_EQ(1, b.mi_winStreak);
    EXPECT_EQ(1, b.mi_unbeatenRun);
    EXPECT_EQ(1, a.mi_lost);
    EXPECT_EQ(1, a.mi_lossStreak);
    EXPECT_EQ(1, a.mi_winlessRun);
    EXPECT_EQ(1000 + 150, b.mi_ratingPoints);
    EXPECT_EQ(1000 + 50, a.mi_ratingPoints);

    // A tie: both rows tied, the streaks broken, the unbeaten run goes on.
    recordInternationalResult(s, 0, 3);
    EXPECT_EQ(1, s.mi_ties);
    EXPECT_EQ(1, b.mi_tied);
    EXPECT_EQ(0, b.mi_winStreak);
    EXPECT_EQ(2, b.mi_unbeatenRun);
    EXPECT_EQ(0, a.mi_lossStreak);
    EXPECT_EQ(2, a.mi_winlessRun);
    EXPECT_EQ(12, a.mi_ratedMatches);

    // A twenty-over international without a result counts only as played.
    CSeries t = series(2, kA, kB);
    const CStandingsRow before = row(kT20RankingTable, kA);
    recordInternationalResult(t, 0, 6);
    EXPECT_EQ(1, t.mi_played);
    EXPECT_EQ(before.mi_ratedMatches, row(kT20RankingTable, kA).mi_ratedMatches);
    EXPECT_EQ(0, row(kT20RankingTable, kA).mi_drawn);

    // A Test draw moves no points; a pairing of a three-country series
    // touches no table.
    CSeries test = series(0, kA, kB);
    recordInternationalResult(test, 0, 4);
    EXPECT_EQ(1, test.mi_draws);
    EXPECT_EQ(1, row(kTestRankingTable, kA).mi_drawn);
    EXPECT_EQ(0, row(kTestRankingTable, kA).mi_testRatedMatches);
    CSeries pairing = series(3, kA, kB);
    recordInternationalResult(pairing, kA, 1);
    EXPECT_EQ(1, pairing.mi_played);
    EXPECT_EQ(0, pairing.mi_wins1);
    EXPECT_EQ(1, row(kOdiRankingTable, kB).mi_won);
}

TEST_F(TeamRankingsTest, CoachRecordsCountTiesAndDrawsUnderTheirOwnCodes)
{
    std::vector<CStaff> savedStaff = std::move(db_staff);
    db_countries[0].mi_coach = 5;
    // Result 3 a tie, 4 a draw, in a one-day (group 1) and a Test (group 0)
    // series; a win of either side for side 1's coach.
    const struct {
        int32_t format, result, winner, group, counter;
    } cases[] = {{1, 3, 0, 1, COACH_TIED}, {0, 4, 0, 0, COACH_DRAWN}, {1, 1, kA, 1, COACH_WON},
                 {1, 1, kB, 1, COACH_LOST}, {2, 2, kB, 2, COACH_LOST}};
    for (const auto& c : cases) {
        db_staff.assign(1, CStaff());
        db_staff[0].mi_id = 5;
        CSeries s = series(c.format, kA, kB);
        recordInternationalResult(s, c.winner, c.result);
        const CCoachRecord& record = db_staff[0].mc_career;
        for (int32_t counter : {COACH_WON, COACH_TIED, COACH_LOST, COACH_DRAWN})
            EXPECT_EQ(counter == c.counter ? 1 : 0, record.mi_results[c.group][counter])
                << c.result << " " << c.winner << " " << counter;
    }
    db_staff = std::move(savedStaff);
}

// After a tie or a draw each side's security is weighed against the top
// ten of the other's XI (the eleventh man and player 0 left out).
TEST_F(TeamRankingsTest, LevelResultsWeighSecurityAgainstTheOpponentsTopTen)
{
    std::vector<CPlayer> savedPlayers = std::move(db_players);
    const int32_t savedCount = g_playerCount;
    db_players.assign(1, CPlayer());
    db_players[0].mi_keeper = 1;
    db_players[0].mi_keepingCatching = 60;
    g_playerCount = 1;
    m_game.mb_noSackings = 0;
    for (CCountry& c : db_countries) {
        c.mi_xiFormat = 0;
        c.mf_jobSecurity = 80.0f;
        c.mi_xi[0][0] = 0;  // counts in the average (60), not in the top ten (0)
    }
    ASSERT_FLOAT_EQ(60.0f, db_countries[0].getXiAverageRating());
    ASSERT_FLOAT_EQ(0.0f, db_countries[0].getXiTopTenRating());
    for (int32_t result : {3, 4}) {
        CSeries s = series(1, kA, kB);
        recordInternationalResult(s, 0, result);
        // Level with a side of equal top ten: the factor of the stronger side.
        for (CCountry& c : db_countries) {
            EXPECT_FLOAT_EQ(80.0f * 1.03125f, c.mf_jobSecurity) << result << " " << c.mi_id;
            c.mf_jobSecurity = 80.0f;
        }
    }
    db_players = std::move(savedPlayers);
    g_playerCount = savedCount;
}

TEST_F(TeamRankingsTest, SideWithoutARowExchangesNothing)
{
    rate(kOdiRankingTable, kA, 100);
    CSeries s = series(1, kA, 7);
    recordInternationalResult(s, kA, 1);
    EXPECT_EQ(1, s.mi_wins1);
    EXPECT_EQ(1000, row(kOdiRankingTable, kA).mi_ratingPoints);
    EXPECT_EQ(0, row(kOdiRankingTable, kA).mi_won);
    EXPECT_EQ(0, s.mi_ratedMatches1);
}

TEST_F(TeamRankingsTest, YearlyRebuildWeightsSeriesByAge)
{
    m_game.mo_date.mi_year = 2017;
    struct Case {
        int32_t format;
        int32_t startYear;
        int32_t state;
    } cases[] = {{0, 2013, 501}, {0, 2014, 501}, {0, 2015, 501}, {0, 2018, 501}, {0, 2016, 500},
                 {1, 2014, 501}, {1, 2015, 501}, {1, 2016, 501}, {1, 2013, 501}, {3, 2016, 501}};
    for (const Case& c : cases) {
        CSeries s = series(c.format, kA, kB);
        s.mi_state = c.state;
        s.mo_startDate.mi_year = c.startYear;
        s.mi_ratedMatches1 = 100;
        s.mi_ratingPoints1 = 10000;
        s.mi_ratedMatches2 = 100;
        s.mi_ratingPoints2 = 5000;
        db_series.push_back(s);
    }
    rate(kOdiRankingTable, kA, 7);
    recomputeTeamRankings(0);
    recomputeTeamRankings(1);

    // Tests: 2014 counts a half, 2015 and 2018 fully; 2013 retires; a running
    // series does not count.
    EXPECT_EQ(250, row(kTestRankingTable, kA).mi_testRatedMatches);
    EXPECT_EQ(25000, row(kTestRankingTable, kA).mi_testRatingPoints);
    EXPECT_EQ(12500, row(kTestRankingTable, kB).mi_testRatingPoints);
    EXPECT_EQ(502, db_series[0].mi_state);
    EXPECT_EQ(501, db_series[1].mi_state);
    // One-day: 2014 counts 0.33, 2015 0.66, 2016 fully, replacing the old pair.
    EXPECT_EQ(199, row(kOdiRankingTable, kA).mi_ratedMatches);
    EXPECT_EQ(19900, row(kOdiRankingTable, kA).mi_ratingPoints);
    EXPECT_EQ(502, db_series[8].mi_state);
    // Twenty-over: no series, both pairs 0.
    recomputeTeamRankings(2);
    EXPECT_EQ(0, row(kT20RankingTable, kA).mi_ratedMatches);
    // A retired series never comes back.
    m_game.mo_date.mi_year = 2016;
    recomputeTeamRankings(0);
    EXPECT_EQ(502, db_series[0].mi_state);
    EXPECT_EQ(300, row(kTestRankingTable, kA).mi_testRatedMatches);
}

// After a win each side's security is weighed against the other's top ten:
// the side with the weaker XI loses less and gains more.
TEST_F(TeamRankingsTest, WinsWeighSecurityAgainstTheOpponentsTopTen)
{
    std::vector<CPlayer> savedPlayers = std::move(db_players);
    const int32_t savedCount = g_playerCount;
    db_players.assign(3, CPlayer());
    for (int32_t k : {1, 2})
        db_players[static_cast<size_t>(k)].mi_keeper = 1;
    db_players[1].mi_keepingCatching = 80;  // side A's XI
    db_players[2].mi_keepingCatching = 40;  // side B's XI
    g_playerCount = 3;
    m_game.mb_noSackings = 0;
    db_countries[0].mi_xi[0][0] = 1;
    db_countries[1].mi_xi[0][0] = 2;
    ASSERT_FLOAT_EQ(80.0f, db_countries[0].getXiTopTenRating());
    ASSERT_FLOAT_EQ(40.0f, db_countries[1].getXiTopTenRating());
    const struct {
        int32_t winner;
        float factorA, factorB;
    } cases[] = {{kA, 1.0375f, 0.9825f},  // the stronger wins, the weaker loses
                 {kB, 0.9775f, 1.05f}};   // the weaker wins, the stronger loses
    for (const auto& c : cases) {
        for (CCountry& side : db_countries) {
            side.mi_xiFormat = 0;
            side.mf_jobSecurity = 80.0f;
        }
        CSeries s = series(1, kA, kB);
        recordInternationalResult(s, c.winner, 1);
        EXPECT_FLOAT_EQ(80.0f * c.factorA, db_countries[0].mf_jobSecurity) << c.winner;
        EXPECT_FLOAT_EQ(80.0f * c.factorB, db_countries[1].mf_jobSecurity) << c.winner;
    }
    db_players = std::move(savedPlayers);
    g_playerCount = savedCount;
}

// The result step weighs each side against the other's top ten, not its XI
// average: side B's eleventh man drags its average (50) below side A's top
// ten (60) while its top ten (80) stays above it.
TEST_F(TeamRankingsTest, ResultStepWeighsTheTopTenNotTheXiAverage)
{
    std::vector<CPlayer> savedPlayers = std::move(db_players);
    const int32_t savedCount = g_playerCount;
    db_players.assign(3, CPlayer());
    const int32_t ratings[3] = {20, 60, 80};
    for (int32_t k : {0, 1, 2}) {
        db_players[static_cast<size_t>(k)].mi_keeper = 1;
        db_players[static_cast<size_t>(k)].mi_keepingCatching = ratings[k];
    }
    g_playerCount = 3;
    m_game.mb_noSackings = 0;
    db_countries[0].mi_xi[0][0] = 1;
    db_countries[1].mi_xi[0][0] = 2;
    db_countries[1].mi_xi[0][10] = 0;
    db_countries[0].mi_xiFormat = 0;
    db_countries[1].mi_xiFormat = 0;
    ASSERT_FLOAT_EQ(60.0f, db_countries[0].getXiTopTenRating());
    ASSERT_FLOAT_EQ(80.0f, db_countries[1].getXiTopTenRating());
    ASSERT_FLOAT_EQ(50.0f, db_countries[1].getXiAverageRating());
    const struct {
        int32_t winner, result;
        float factorA, factorB;
    } cases[] = {{kA, 1, 1.05f, 0.9775f},      // A, the weaker by top ten, wins
                 {kB, 1, 0.9825f, 1.0375f},    // B, the stronger, wins
                 {0, 4, 1.0375f, 1.03125f}};   // a draw
    for (const auto& c : cases) {
        for (CCountry& side : db_countries)
            side.mf_jobSecurity = 80.0f;
        CSeries s = series(1, kA, kB);
        recordInternationalResult(s, c.winner, c.result);
        EXPECT_FLOAT_EQ(80.0f * c.factorA, db_countries[0].mf_jobSecurity) << c.winner << " " << c.result;
        EXPECT_FLOAT_EQ(80.0f * c.factorB, db_countries[1].mf_jobSecurity) << c.winner << " " << c.result;
    }
    db_players = std::move(savedPlayers);
    g_playerCount = savedCount;
}

// The rebuild takes each side's own pair of the series accumulators.
TEST_F(TeamRankingsTest, YearlyRebuildTakesEachSidesOwnAccumulators)
{
    m_game.mo_date.mi_year = 2017;
    for (int32_t format : {0, 1}) {
        CSeries s = series(format, kB, kA);  // A is side 2
        s.mi_state = 501;
        s.mo_startDate.mi_year = 2017;
        s.mi_ratedMatches1 = 4;
        s.mi_ratingPoints1 = 400;
        s.mi_ratedMatches2 = 6;
        s.mi_ratingPoints2 = 300;
        db_series.push_back(s);
    }
    recomputeTeamRankings(0);
    recomputeTeamRankings(1);
    EXPECT_EQ(6, row(kTestRankingTable, kA).mi_testRatedMatches);
    EXPECT_EQ(300, row(kTestRankingTable, kA).mi_testRatingPoints);
    EXPECT_EQ(4, row(kTestRankingTable, kB).mi_testRatedMatches);
    EXPECT_EQ(400, row(kTestRankingTable, kB).mi_testRatingPoints);
    EXPECT_EQ(6, row(kOdiRankingTable, kA).mi_ratedMatches);
    EXPECT_EQ(300, row(kOdiRankingTable, kA).mi_ratingPoints);
    EXPECT_EQ(4, row(kOdiRankingTable, kB).mi_ratedMatches);
    EXPECT_EQ(400, row(kOdiRankingTable, kB).mi_ratingPoints);
}

} // namespace
