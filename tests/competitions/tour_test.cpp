// Tours and series: the start of a series and its fixtures by kind, the
// completion with its news, coaches and ranking movement, the three-country
// table, the texts of series and tours, the editor's checks, the country
// calendar and the match-day pitch.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "world/cricket.h"
#include "world/news.h"
#include "career/news_tags.h"
#include "competitions/competition.h"
#include "competitions/fixture.h"
#include "competitions/tour.h"
#include "data/date.h"
#include "data/places.h"
#include "data/tables.h"
#include "people/country.h"
#include "people/staff.h"
#include "people/team.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

constexpr int32_t kHost = 1;
constexpr int32_t kVisitor = 2;
constexpr int32_t kThird = 3;
constexpr int32_t kSeason = 374;  // April 2012

class TourTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_tours = std::move(db_tours);
        m_series = std::move(db_series);
        m_tri = std::move(db_triSeries);
        m_fixtures = std::move(db_fixtures);
        m_countries = std::move(db_countries);
        m_grounds = std::move(db_grounds);
        m_competitions = std::move(db_competitions);
        m_tournaments = std::move(db_tournaments);
        m_teams = db_teams;
        db_tours.clear();
        db_series.clear();
        db_triSeries.clear();
        db_fixtures.clear();
        db_tournaments.clear();
        m_saved = g_cricket;
        g_cricket = &m_game;
        makeSeasonDate(kSeason, 10, m_game.mo_date);
        const char* names[] = {"Northland", "Southland", "Eastland"};
        for (int32_t id = 1; id <= 3; ++id) {
            CCountry c;
            c.mi_id = id;
            std::snprintf(c.ms_name, sizeof c.ms_name, "%s", names[id - 1]);
            c.mi_testStatus = 1;
            c.mi_odiStatus = 1;
            c.mf_jobSecurity = 80.0f;
            db_countries.push_back(c);
        }
        for (int32_t k = 0; k < 4; ++k) {
            CGround g;
            g.mi_id = 11 + k;
            g.mi_country = kHost;
            g.mi_importance = 10 - k;
            g.mf_saved[0] = 5.0f;
            g.mf_saved[1] = 5.0f;
            db_grounds.push_back(g);
        }
        for (int32_t id : {500, 501, 509}) {
            CCompetition c;
            c.mi_id = id;
            // The visitor ranked above the host.
            c.mvo_standings.emplace_back(kVisitor, id);
            c.mvo_standings.emplace_back(kHost, id);
            c.mvo_standings[0].mi_ratedMatches = c.mvo_standings[0].mi_testRatedMatches = 10;
            c.mvo_standings[0].mi_ratingPoints = c.mvo_standings[0].mi_testRatingPoints = 1100;
            c.mvo_standings[1].mi_ratedMatches = c.mvo_standings[1].mi_testRatedMatches = 10;
            c.mvo_standings[1].mi_ratingPoints = c.mvo_standings[1].mi_testRatingPoints = 1000;
            db_competitions.push_back(c);
        }
    }
    void TearDown() override
    {
        db_tours = std::move(m_tours);
        db_series = std::move(m_series);
        db_triSeries = std::move(m_tri);
        db_fixtures = std::move(m_fixtures);
        db_countries = std::move(m_countries);
        db_grounds = std::move(m_grounds);
        db_competitions = std::move(m_competitions);
        db_tournaments = std::move(m_tournaments);
        db_teams = std::move(m_teams);
        g_cricket = m_saved;
    }

    static CTourEvent event(int32_t code, int32_t day, int32_t ground = -1)
    {
        CTourEvent e;
        e.mi_code = code;
        e.mi_day = day;
        e.mi_arg2 = ground;
        return e;
    }

    CTour& addTour(int32_t format, std::vector<CTourEvent> events)
    {
        CTour t;
        t.mi_id = static_cast<int32_t>(db_tours.size());
        t.mi_state = kTourWaiting;
        t.mi_slot = 1108;
        t.mi_season = t.mi_runSeason = kSeason;
        t.mi_startDay = 20;
        t.mi_host = kHost;
        t.mi_visitor = kVisitor;
        t.mi_third = format == 3 ? kThird : 0;
        t.mi_format = format;
        t.mvo_itinerary = std::move(events);
        t.countMatches();
        db_tours.push_back(t);
        return db_tours.back();
    }

    CCricket m_game;
    CCricket* m_saved = nullptr;
    std::vector<CTour> m_tours;
    std::vector<CSeries> m_series;
    std::vector<CTriSeries> m_tri;
    std::vector<CFixture> m_fixtures;
    std::vector<CCountry> m_countries;
    std::vector<CGround> m_grounds;
    std::vector<CCompetition> m_competitions;
    std::vector<CTournament> m_tournaments;
    std::vector<CTeam> m_teams;
};

std::vector<int32_t> roundsOf(int32_t compo)
{
    std::vector<int32_t> rounds;
    for (const CFixture& f : db_fixtures)
        if (f.mi_compo == compo)
            rounds.push_back(f.mi_round);
    return rounds;
}

} // namespace

TEST_F(TourTest, FiveTestsTakeTheirRoundsDatesAndGrounds)
{
    CTour& tour = addTour(0, {event(4, 0), event(4, 10), event(4, 20), event(4, 30), event(4, 40, 12)});
    tour.startSeries();
    tour.generateFixtures();
    ASSERT_EQ(1u, db_series.size());
    const CSeries& s = db_series[0];
    EXPECT_EQ(600, s.mi_id);
    EXPECT_EQ(600, tour.mi_seriesId);
    EXPECT_EQ(0, tour.mi_tableId);
    EXPECT_EQ(5, s.mi_matches);
    EXPECT_EQ((std::vector<int32_t>{-70, -69, -68, -67, -66}), roundsOf(600));
    EXPECT_EQ(db_fixtures[0].mo_date.mi_day, s.mo_startDate.mi_day);
    EXPECT_EQ(db_fixtures[0].mo_date.mi_month, s.mo_startDate.mi_month);
    CDate end;
    makeSeasonDate(kSeason, 20 + 40 + 5, end);
    EXPECT_EQ(end.mi_day, s.mo_endDate.mi_day);
    EXPECT_EQ(end.mi_month, s.mo_endDate.mi_month);
    // All in the running season: the last Test on the tour's day 40.
    EXPECT_EQ(end.mi_year, s.mo_endDate.mi_year);
    EXPECT_EQ(kSeason, s.mo_endDate.mi_season);
    CDate last;
    makeSeasonDate(kSeason, 20 + 40, last);
    EXPECT_EQ(kSeason, db_fixtures[4].mo_date.mi_season);
    EXPECT_EQ(last.mi_year, db_fixtures[4].mo_date.mi_year);
    EXPECT_EQ(last.mi_seasonDay, db_fixtures[4].mo_date.mi_seasonDay);
    // Grounds not yet used by the series, the given one kept.
    EXPECT_EQ(11, db_fixtures[0].mi_ground);
    EXPECT_EQ(12, db_fixtures[1].mi_ground);
    EXPECT_EQ(12, db_fixtures[4].mi_ground);
    // The host ranked second, the visitor first in table 500.
    EXPECT_EQ(2, tour.mi_hostStartRank);
    EXPECT_EQ(1, tour.mi_visitorStartRank);
    EXPECT_EQ(kHost, db_fixtures[0].mi_homeTeam);
    EXPECT_EQ(tour.mi_id, db_fixtures[0].mi_tourId);
    // Fixtures are numbered from 1 in the order they join the table.
    for (size_t i = 0; i < db_fixtures.size(); ++i)
        EXPECT_EQ(static_cast<int32_t>(i) + 1, db_fixtures[i].mi_number);
}

// An 'A' host plays its Tests at its senior country's grounds and its
// one-day internationals at grounds listed under its own id.
TEST_F(TourTest, AnASidesTestsAreAtItsSeniorCountrysGrounds)
{
    for (int32_t id : {40, 41}) {
        CGround own;
        own.mi_id = id;
        own.mi_country = 101;
        own.mi_importance = 50 - id;
        db_grounds.push_back(own);
    }
    for (int32_t format : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "format " << format);
        db_fixtures.clear();
        CTour& tour = addTour(format, {event(format == 0 ? 4 : 7, 0), event(format == 0 ? 4 : 7, 10)});
        tour.mi_host = 101;
        tour.mi_visitor = 102;
        tour.startSeries();
        tour.generateFixtures();
        ASSERT_EQ(2u, db_fixtures.size());
        if (format == 0) {
            EXPECT_EQ(11, db_fixtures[0].mi_ground);
            EXPECT_EQ(12, db_fixtures[1].mi_ground);
        } else {
            EXPECT_EQ(40, db_fixtures[0].mi_ground);
            EXPECT_EQ(41, db_fixtures[1].mi_ground);
        }
    }
}

// Each kind of tour game is a club of the host at home to the visitor, at
// the club's ground, in the tour-match competition of its kind.
TEST_F(TourTest, TourGamesAreAHostClubAtHomeToTheVisitor)
{
    db_teams.clear();
    CTeam club;
    club.mi_id = 1101;
    club.mi_country = kHost;
    club.mi_class = 1;
    club.mi_homeGround = 14;
    db_teams.push_back(club);
    CTour& tour = addTour(0, {event(TOUR_EVENT_FOUR_DAY_GAME, 0), event(TOUR_EVENT_THREE_DAY_GAME, 10),
                              event(TOUR_EVENT_ONE_DAY_GAME, 20), event(TOUR_EVENT_T20_GAME, 30)});
    tour.startSeries();
    tour.generateFixtures();
    ASSERT_EQ(4u, db_fixtures.size());
    const int32_t compos[] = {504, 502, 503, 503};
    for (size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(testing::Message() << "game " << k);
        const CFixture& f = db_fixtures[k];
        EXPECT_EQ(1101, f.mi_homeTeam);
        EXPECT_EQ(kVisitor, f.mi_awayTeam);
        EXPECT_EQ(compos[k], f.mi_compo);
        EXPECT_EQ(tour.mi_seriesId, f.mi_round);
        EXPECT_EQ(14, f.mi_ground);
        EXPECT_EQ(1101, tour.mvo_itinerary[k].mi_arg1);
        EXPECT_EQ(14, tour.mvo_itinerary[k].mi_arg2);
    }
}

// Starting a bilateral series sets the squads each side names for it.
TEST_F(TourTest, ASeriesStartSetsBothSquadTypes)
{
    const struct {
        int32_t format, host, visitor;
    } cases[] = {{0, 0, 2}, {1, 1, 1}, {2, 6, 6}};
    for (const auto& c : cases) {
        for (CCountry& country : db_countries)
            country.mi_squadType = 3;
        addTour(c.format, {event(7, 0, 11)}).startSeries();
        EXPECT_EQ(c.host, getCountry(getCountryIndex(kHost)).mi_squadType) << c.format;
        EXPECT_EQ(c.visitor, getCountry(getCountryIndex(kVisitor)).mi_squadType) << c.format;
    }
}

// Tours in the tournament slots start their tournament instead of a series;
// slot 509 is the twenty-over ranking table's, an ordinary series.
TEST_F(TourTest, TournamentSlotsStartNoSeries)
{
    const struct {
        int32_t slot;
        bool series;
    } cases[] = {{504, true}, {505, false}, {508, false}, {509, true}, {510, false}, {550, false}, {551, true}};
    for (const auto& c : cases) {
        db_series.clear();
        CTour& tour = addTour(2, {event(14, 0, 11)});
        tour.mi_slot = c.slot;
        startLogCapture();
        tour.startSeries();
        EXPECT_EQ(!c.series, logContains(("no tournament " + std::to_string(c.slot) + " to start").c_str())) << c.slot;
        stopLogCapture();
        EXPECT_EQ(c.series ? 1u : 0u, db_series.size()) << c.slot;
    }
}

TEST_F(TourTest, OneDaySeriesCountsBothKindsAndTwentyOverToursUse503)
{
    CTour& tour = addTour(1, {event(7, 0, 11), event(7, 2, 12), event(7, 4, 13), event(14, 6, 11), event(14, 8, 12)});
    tour.startSeries();
    tour.generateFixtures();
    EXPECT_EQ((std::vector<int32_t>{-60, -59, -58, -47, -46}), roundsOf(600));
    EXPECT_EQ(5, db_series[0].mi_matches);
    EXPECT_EQ(600, tour.mi_tableId);

    // A twenty-over tour with an ODI event (no fixture) and a tour game with
    // no club to play: only the real fixtures count.
    startLogCapture();
    for (CCompetition& c : db_competitions)
        if (c.mi_id == 509)
            std::erase_if(c.mvo_standings, [](const CStandingsRow& r) { return r.mi_team == kHost; });
    CTour& t20 = addTour(2, {event(7, 0, 11), event(14, 2, 11), event(13, 4)});
    t20.startSeries();
    t20.generateFixtures();
    EXPECT_TRUE(logContains("mi_seriesType 2"));
    stopLogCapture();
    ASSERT_EQ(2u, db_series.size());
    EXPECT_EQ(602, db_series[1].mi_id);
    EXPECT_EQ(1, db_series[1].mi_matches);
    EXPECT_EQ((std::vector<int32_t>{-50}), roundsOf(602));
    // The host has no row in the twenty-over table: he starts at rank 1.
    EXPECT_EQ(1, db_tours.back().mi_hostStartRank);
    EXPECT_EQ(1, db_tours.back().mi_visitorStartRank);
    for (const CFixture& f : db_fixtures)
        EXPECT_NE(13, f.mi_compo);
}

TEST_F(TourTest, ThreeCountrySeriesMakesATableAndThreePairingsButNoFixtures)
{
    startLogCapture();
    CTour& tour = addTour(3, {event(7, 0, 11), event(7, 2, 11)});
    tour.mi_triSetting1 = 4;
    tour.mi_triSetting2 = 3;
    tour.startSeries();
    tour.generateFixtures();
    EXPECT_TRUE(logContains("mi_seriesType 3"));
    stopLogCapture();
    EXPECT_TRUE(db_fixtures.empty());
    ASSERT_EQ(1u, db_triSeries.size());
    const CTriSeries& table = db_triSeries[0];
    EXPECT_EQ(600, table.mi_id);
    EXPECT_EQ(3, table.mi_finalsLeft);
    ASSERT_EQ(3u, table.mvo_table.size());
    EXPECT_EQ(kThird, table.mvo_table[2].mi_team);
    ASSERT_EQ(3u, db_series.size());
    const int32_t pairs[][2] = {{kHost, kVisitor}, {kThird, kVisitor}, {kHost, kThird}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(600, db_series[i].mi_id);
        EXPECT_EQ(600, db_series[i].mi_triSeriesId);
        EXPECT_EQ(3, db_series[i].mi_format);
        EXPECT_EQ(pairs[i][0], db_series[i].mi_side1);
        EXPECT_EQ(pairs[i][1], db_series[i].mi_side2);
    }
    // The next series made: six more than the table's id.
    CTour& next = addTour(2, {event(14, 0, 11)});
    next.startSeries();
    EXPECT_EQ(606, next.mi_seriesId);
}

// The end of a three-country tour closes its three pairings and no other
// series.
TEST_F(TourTest, AThreeCountryTourEndClosesItsOwnPairingsOnly)
{
    addTour(3, {event(7, 0, 11)}).startSeries();
    addTour(2, {event(14, 0, 11)}).startSeries();
    ASSERT_EQ(4u, db_series.size());
    db_tours[0].finishSeries();
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(kSeriesDone, db_series[i].mi_state) << i;
    EXPECT_EQ(kSeriesRunning, db_series[3].mi_state);
}

TEST_F(TourTest, ThreeCountryTable)
{
    CTriSeries t;
    t.mi_id = 600;
    t.mi_winPoints = 5;
    t.mi_tiePoints = 3;
    t.mi_lossPoints = 1;
    t.mi_noResultPoints = 3;
    t.mi_finalsLeft = 2;
    for (int32_t side : {kHost, kVisitor, kThird})
        t.mvo_table.emplace_back(side, 600);

    t.recordResult(kHost, kVisitor, kHost, 1, 1, 0, 250, 300, 200, 300);
    EXPECT_EQ(6, t.mvo_table[0].mi_points);
    EXPECT_EQ(0, t.mvo_table[1].mi_points);
    EXPECT_EQ(1, t.mvo_table[0].mi_won);
    EXPECT_EQ(1, t.mvo_table[1].mi_lost);
    EXPECT_EQ(200, t.mvo_table[1].mi_runsFor);
    EXPECT_EQ(250, t.mvo_table[1].mi_runsAgainst);

    t.recordResult(kHost, kThird, kThird, 2, 0, 0, 150, 300, 160, 280);
    EXPECT_EQ(5, t.mvo_table[2].mi_points);
    EXPECT_EQ(7, t.mvo_table[0].mi_points);  // no winner's bonus: the loser's point

    t.recordResult(kVisitor, kThird, 0, 3, 0, 0, 200, 300, 200, 300);
    EXPECT_EQ(3, t.mvo_table[1].mi_points);
    EXPECT_EQ(8, t.mvo_table[2].mi_points);
    EXPECT_EQ(1, t.mvo_table[1].mi_tied);

    // A side without a row updates the first row.
    t.recordResult(9, kVisitor, 0, 6, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(1, t.mvo_table[0].mi_drawn);
    EXPECT_EQ(10, t.mvo_table[0].mi_points);

    // Finals: a no-result lowers the finals left and nothing else; the first
    // finalist winning as side 2 counts as its win.
    t.mvi_finalists = {kVisitor, kThird};
    const std::vector<CStandingsRow> before = t.mvo_table;
    t.recordResult(kThird, kVisitor, 0, 6, 0, 0, 100, 100, 100, 100);
    EXPECT_EQ(1, t.mi_finalsLeft);
    t.recordResult(kThird, kVisitor, kVisitor, 1, 0, 0, 100, 100, 101, 90);
    EXPECT_EQ(1, t.mi_finalWins1);
    EXPECT_EQ(0, t.mi_finalWins2);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(before[i].mi_points, t.mvo_table[i].mi_points);
}

// A final moves the coaches' security by who won the match, whichever side
// of it the first finalist played as; ties and draws go into the coaches'
// records as tied and drawn.
TEST_F(TourTest, ThreeCountryFinalsAndLevelResultsReachTheRightCoach)
{
    m_game.mb_noSackings = 0;
    std::vector<CStaff> savedStaff = std::move(db_staff);
    db_staff.clear();
    for (int32_t id = 1; id <= 3; ++id) {
        CStaff coach;
        coach.mi_id = id;
        db_staff.push_back(coach);
        db_countries[static_cast<size_t>(id - 1)].mi_coach = id;
    }
    auto table = [](std::vector<int32_t> finalists) {
        CTriSeries t;
        t.mi_id = 600;
        t.mi_finalsLeft = 2;
        for (int32_t side : {kHost, kVisitor, kThird})
            t.mvo_table.emplace_back(side, 600);
        t.mvi_finalists = std::move(finalists);
        return t;
    };
    auto securities = [] {
        std::vector<float> values;
        for (CCountry& c : db_countries) {
            values.push_back(c.mf_jobSecurity);
            c.mf_jobSecurity = 80.0f;
        }
        return values;
    };
    // The first finalist beats the other as side 1, then as side 2: each
    // country's security moves alike.
    CTriSeries asSide1 = table({kVisitor, kThird});
    asSide1.recordResult(kVisitor, kThird, kVisitor, 1, 0, 0, 200, 300, 150, 300);
    const std::vector<float> bySide1 = securities();
    CTriSeries asSide2 = table({kVisitor, kThird});
    asSide2.recordResult(kThird, kVisitor, kVisitor, 1, 0, 0, 150, 300, 200, 300);
    const std::vector<float> bySide2 = securities();
    EXPECT_EQ(1, asSide1.mi_finalWins1);
    EXPECT_EQ(1, asSide2.mi_finalWins1);
    EXPECT_GT(bySide1[1], 80.0f);
    EXPECT_LT(bySide1[2], 80.0f);
    EXPECT_EQ(bySide1, bySide2);

    // A tie, then a draw, in the league phase.
    CTriSeries league = table({});
    league.recordResult(kHost, kThird, 0, 3, 0, 0, 200, 300, 200, 300);
    league.recordResult(kHost, kThird, 0, 4, 0, 0, 200, 300, 100, 150);
    for (size_t k : {size_t{0}, size_t{2}}) {
        const CCoachRecord& record = db_staff[k].mc_career;
        EXPECT_EQ(1, record.mi_results[1][COACH_TIED]) << k;
        EXPECT_EQ(1, record.mi_results[1][COACH_DRAWN]) << k;
    }
    db_staff = std::move(savedStaff);
    for (CCountry& c : db_countries)
        c.mi_coach = 0;
}

// A tie and a draw move both coaches' security alike, twice each; a no
// result once, by the table alone. A country whose coach id is 0 writes no
// coach record, even when a staff member has that id.
TEST_F(TourTest, ThreeCountryLevelResultsAndACoachOfIdZero)
{
    m_game.mb_noSackings = 0;
    std::vector<CStaff> savedStaff = std::move(db_staff);
    db_staff.clear();
    for (int32_t id = 0; id <= 2; ++id) {
        CStaff coach;
        coach.mi_id = id;
        db_staff.push_back(coach);
        db_countries[static_cast<size_t>(id)].mi_coach = id;
    }
    auto securityAfter = [](int32_t type) {
        for (CCountry& c : db_countries)
            c.mf_jobSecurity = 80.0f;
        CTriSeries t;
        t.mi_id = 600;
        for (int32_t side : {kHost, kVisitor, kThird})
            t.mvo_table.emplace_back(side, 600);
        t.recordResult(kVisitor, kThird, 0, type, 0, 0, 200, 300, 200, 300);
        return std::vector<float>{db_countries[1].mf_jobSecurity, db_countries[2].mf_jobSecurity};
    };
    const std::vector<float> tied = securityAfter(3);
    const std::vector<float> drawn = securityAfter(4);
    const std::vector<float> noResult = securityAfter(6);
    EXPECT_EQ(tied, drawn);
    for (size_t k = 0; k < 2; ++k) {
        EXPECT_GT(noResult[k], 80.0f) << k;
        EXPECT_GT(drawn[k], noResult[k]) << k;
    }

    // Country 1, coached by staff 0, beats country 2.
    CTriSeries t;
    t.mi_id = 600;
    for (int32_t side : {kHost, kVisitor, kThird})
        t.mvo_table.emplace_back(side, 600);
    t.recordResult(kHost, kVisitor, kHost, 1, 0, 0, 200, 300, 150, 300);
    auto results = [](const CStaff& staff) {
        int32_t sum = 0;
        for (const auto& group : staff.mc_career.mi_results)
            for (int32_t r : group)
                sum += r;
        return sum;
    };
    EXPECT_EQ(0, results(db_staff[0]));
    EXPECT_GT(results(db_staff[1]), 0);
    db_staff = std::move(savedStaff);
    for (CCountry& c : db_countries)
        c.mi_coach = 0;
}

TEST_F(TourTest, CompletionClosesTheTourAndMovesTheRankings)
{
    CTour& tour = addTour(2, {event(14, 0, 11), event(14, 2, 12), event(14, 4, 13)});
    tour.startSeries();
    tour.generateFixtures();
    CSeries& s = db_series[0];
    s.mi_played = 3;
    s.mi_wins1 = 3;
    // The host climbs above the visitor.
    db_competitions[2].mvo_standings[1].mi_ratingPoints = 2000;
    db_countries[0].mf_jobSecurity = 99.95f;
    db_countries[1].mf_jobSecurity = 75.01f;
    startLogCapture();
    tour.finishSeries();
    stopLogCapture();
    EXPECT_EQ(kTourFinished, tour.mi_state);
    EXPECT_TRUE(tour.mvo_itinerary.empty());
    EXPECT_EQ(kSeriesDone, s.mi_state);
    EXPECT_EQ(m_game.mo_date.mi_day, s.mo_endDate.mi_day);
    EXPECT_FLOAT_EQ(100.0f, db_countries[0].mf_jobSecurity);
    EXPECT_FLOAT_EQ(75.0f, db_countries[1].mf_jobSecurity);
    EXPECT_EQ(1, tour.mi_hostEndRank);
    EXPECT_EQ(2, tour.mi_visitorEndRank);
    EXPECT_EQ("Northland climbed from position 2 to position 1 meanwhile Southland dropped from position 1 to "
              "position 2",
              rankingMovementText(tour));
    EXPECT_STREQ("Northland won the series 3-0", s.stateText());

    tour.mi_hostStartRank = 3;
    tour.mi_hostEndRank = 2;
    tour.mi_visitorStartRank = 5;
    tour.mi_visitorEndRank = 5;
    EXPECT_EQ("Northland climbed from position 3 to position 2 meanwhile Southland stayed at position 5",
              rankingMovementText(tour));

    // A second call repeats nothing but the captaincy step.
    db_countries[0].mf_jobSecurity = 90.0f;
    tour.finishSeries();
    EXPECT_FLOAT_EQ(90.0f, db_countries[0].mf_jobSecurity);
}

TEST_F(TourTest, ADrawnTestSeriesIsRatedAndChangesNoSecurity)
{
    CTour& tour = addTour(0, {event(4, 0, 11), event(4, 10, 12)});
    tour.startSeries();
    tour.generateFixtures();
    CSeries& s = db_series[0];
    s.mi_played = 2;
    s.mi_wins1 = 1;
    s.mi_wins2 = 1;
    tour.finishSeries();
    EXPECT_FLOAT_EQ(80.0f, db_countries[0].mf_jobSecurity);
    EXPECT_FLOAT_EQ(80.0f, db_countries[1].mf_jobSecurity);
    EXPECT_STREQ("Series drawn 1-1", s.stateText());
    // Two Tests rated as three: both score 1.5, ratings 100 and 110.
    EXPECT_EQ(3, s.mi_ratedMatches1);
    EXPECT_EQ(13, db_competitions[0].mvo_standings[1].mi_testRatedMatches);
    EXPECT_EQ(1000 + s.mi_ratingPoints1, db_competitions[0].mvo_standings[1].mi_testRatingPoints);
    // The visitor's row takes the visitor's own points.
    EXPECT_NE(s.mi_ratingPoints1, s.mi_ratingPoints2);
    EXPECT_EQ(10 + s.mi_ratedMatches2, db_competitions[0].mvo_standings[0].mi_testRatedMatches);
    EXPECT_EQ(1100 + s.mi_ratingPoints2, db_competitions[0].mvo_standings[0].mi_testRatingPoints);
}

TEST_F(TourTest, SeriesMatchNamesAndStateTexts)
{
    CSeries s;
    s.mi_side1 = kHost;
    s.mi_side2 = kVisitor;
    s.mi_format = 1;
    s.mi_played = 2;
    EXPECT_STREQ("3rd One Day International", seriesMatchName(s, 0));
    EXPECT_STREQ("2nd One Day International", seriesMatchName(s, 1));
    s.mi_played = 8;
    EXPECT_STREQ("2nd One Day International", seriesMatchName(s, 0));  // the ninth has no name
    s.mi_triSeriesId = 600;
    s.mi_played = 0;
    EXPECT_STREQ("2nd One Day International", seriesMatchName(s, 0));

    const struct {
        int32_t format, side1, side2, played;
        const char* name;
    } cases[] = {{0, 1, 101, 0, "1st unofficial Test"}, {0, 201, 202, 0, "1st Youth Test"},
                 {2, 101, 2, 0, "1st T20"},               {2, 1, 2, 6, "7th T20I"},
                 {1, 150, 2, 7, "8th unofficial ODI"},    {0, 1, 2, 6, "7th Test Match"},
                 {0, 99, 2, 0, "1st Test Match"},         {0, 1, 100, 0, "1st unofficial Test"},
                 {1, 199, 2, 0, "1st unofficial ODI"},    {1, 2, 200, 0, "1st Youth ODI"},
                 {0, 199, 2, 0, "1st unofficial Test"},   {0, 200, 2, 0, "1st Youth Test"},
                 {1, 99, 2, 0, "1st One Day International"}, {1, 100, 2, 0, "1st unofficial ODI"},
                 {2, 99, 2, 0, "1st T20I"},               {2, 100, 2, 0, "1st T20"}};
    for (const auto& c : cases) {
        CSeries x;
        x.mi_format = c.format;
        x.mi_side1 = c.side1;
        x.mi_side2 = c.side2;
        x.mi_played = c.played;
        EXPECT_STREQ(c.name, seriesMatchName(x, 0)) << c.name;
    }

    s = CSeries();
    s.mi_side1 = kHost;
    s.mi_side2 = kVisitor;
    EXPECT_STREQ("The series is level at 0-0", s.stateText());
    s.mi_played = 3;
    s.mi_wins1 = 1;
    s.mi_wins2 = 2;
    EXPECT_STREQ("Southland lead the series 2-1", s.stateText());
    s.mi_wins1 = 2;
    s.mi_played = 4;
    EXPECT_STREQ("Series is level at 2-2", s.stateText());
    s.mi_state = kSeriesDone;
    EXPECT_STREQ("Series drawn 2-2", s.stateText());
}

TEST_F(TourTest, DateRangeTexts)
{
    const struct {
        int32_t m1, y1, m2, y2;
        const char* text;
    } cases[] = {{3, 2013, 4, 2013, "Mar - Apr 2013"},
                 {12, 2012, 1, 2013, "Dec 2012 - Jan 2013"},
                 {3, 2013, 3, 2014, "Mar 2013"}};
    for (const auto& c : cases) {
        CSeries s;
        s.mo_startDate.mi_month = c.m1;
        s.mo_startDate.mi_year = c.y1;
        s.mo_endDate.mi_month = c.m2;
        s.mo_endDate.mi_year = c.y2;
        EXPECT_STREQ(c.text, s.dateRangeText());
    }
    // A tour from day 10 to 20 of an April season; one from late May to early
    // July.
    CTour& tour = addTour(2, {event(14, 0), event(14, 10)});
    tour.mi_startDay = 10;
    EXPECT_STREQ("Apr 2012", tour.dateRangeText());
    tour.mi_startDay = 55;
    tour.mvo_itinerary[1].mi_day = 40;
    EXPECT_STREQ("May - Jul 2012", tour.dateRangeText());
}

TEST_F(TourTest, ItineraryQueriesAndEditorChecks)
{
    CTour& tour = addTour(0, {event(4, 30, 14), event(4, 10, 12), event(4, 20, -1), event(12, 5), event(6, 40)});
    EXPECT_EQ(3, tour.matchNumber(0));
    EXPECT_EQ(1, tour.matchNumber(1));
    EXPECT_EQ(2, tour.matchNumber(2));
    EXPECT_EQ(1, tour.matchNumber(3));
    EXPECT_EQ(1, tour.matchNumber(9));
    // Each kind of match is numbered among its own kind.
    CTour mixed;
    mixed.mvo_itinerary = {event(4, 1), event(7, 8), event(14, 10), event(4, 12), event(7, 20), event(14, 22)};
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(i < 3 ? 1 : 2, mixed.matchNumber(i)) << "entry " << i;
    EXPECT_EQ(30, tour.lastMatchDay());
    EXPECT_STREQ("The games will be played at <GR#0014>, <GR#0012> and (tbc)", tour.venueText());
    // The first match: the visitor's tour game, the host's Test.
    EXPECT_EQ(12, tour.firstMatchCode(kVisitor));
    EXPECT_EQ(-1, tour.firstMatchOpponent(kVisitor));
    EXPECT_EQ(kVisitor, tour.firstMatchOpponent(kHost));
    EXPECT_EQ(12, tour.firstMatchGround(kHost));
    EXPECT_EQ(4, tour.firstMatchCode(kHost));
    // The visitor's three- and four-day games count as its first match too.
    for (int32_t code : {5, 11}) {
        CTour early;
        early.mi_host = kHost;
        early.mi_visitor = kVisitor;
        early.mvo_itinerary = {event(4, 30, 14), event(12, 20, 12), event(code, 10, 13)};
        EXPECT_EQ(code, early.firstMatchCode(kVisitor)) << code;
        EXPECT_EQ(13, early.firstMatchGround(kVisitor)) << code;
        EXPECT_EQ(4, early.firstMatchCode(kHost)) << code;
    }

    EXPECT_FALSE(tour.canMoveEventEarlier(3, 3));
    EXPECT_FALSE(tour.canMoveEventEarlier(16, 2));  // the Test on day 10 holds days 10 to 14
    EXPECT_TRUE(tour.canMoveEventEarlier(17, 2));
    EXPECT_FALSE(tour.canMoveEventLater(7, 33, -1));  // the window reaches the tour's last day
    EXPECT_FALSE(tour.canMoveEventLater(7, 14, 1));   // the Test on day 20
    EXPECT_TRUE(tour.canMoveEventLater(2, 15, -1));

    CTour single;
    single.mvo_itinerary = {event(7, 3, 12)};
    EXPECT_STREQ("The game will be played at <GR#0012>", single.venueText());
    CTour two;
    two.mvo_itinerary = {event(14, 3, 12), event(12, 4, 13), event(14, 5, -1)};
    EXPECT_STREQ("The games will be played at <GR#0012> and (tbc)", two.venueText());

    EXPECT_EQ(-1, findTourBySlot(999));
    EXPECT_EQ(0, findTourBySlot(1108));
}

// The days each kind of event holds for the editor's window checks: one for
// the one-day and twenty-over matches and games, three for a three-day game,
// four for a four-day game, five for a Test, none for the other codes.
TEST_F(TourTest, DaysEachKindOfEventHolds)
{
    const struct {
        int32_t code;
        int32_t days;
    } cases[] = {{7, 1}, {14, 1}, {12, 1}, {13, 1}, {5, 3}, {11, 4}, {4, 5}, {1, 0}, {2, 0}, {3, 0}, {6, 0}};
    for (const auto& c : cases) {
        CTour tour;
        tour.mvo_itinerary = {event(c.code, 20), event(6, 60)};
        for (int32_t day = 17; day <= 27; ++day) {
            const bool held = day >= 20 && day < 20 + c.days;
            EXPECT_EQ(!held, tour.canMoveEventEarlier(day + 1, 1)) << "code " << c.code << ", day " << day;
            EXPECT_EQ(!held, tour.canMoveEventLater(1, day - 1, -1)) << "code " << c.code << ", day " << day;
        }
    }
}

TEST_F(TourTest, MatchWords)
{
    const struct {
        int32_t format, host, visitor, odiStatus;
        const char* one;
        const char* many;
    } cases[] = {{1, 1, 101, 1, "Match", "Matches"}, {1, 1, 2, 4, "ODI", "ODIs"}, {1, 1, 2, 5, "Match", "Matches"},
                 {0, 102, 203, 1, "Match", "Matches"}, {0, 1, 2, 1, "Test", "Tests"}, {2, 1, 2, 1, "T20", "T20s"},
                 {3, 1, 2, 1, "ODI", "ODIs"},         {7, 1, 2, 1, "-", "-"},
                 // A side from 100 up is no full member: its one-day games are matches.
                 {1, 100, 2, 1, "Match", "Matches"},  {1, 2, 100, 1, "Match", "Matches"},
                 {1, 99, 2, 1, "ODI", "ODIs"}};
    for (const auto& c : cases) {
        db_countries[1].mi_odiStatus = c.odiStatus;
        CTour t;
        t.mi_format = c.format;
        t.mi_host = c.host;
        t.mi_visitor = c.visitor;
        EXPECT_STREQ(c.one, t.matchWord());
        EXPECT_STREQ(c.many, t.matchesWord());
    }
    CTour t;
    t.mi_format = 7;
    EXPECT_EQ(-1, t.formatCode());
    t.mi_format = 3;
    t.mi_odiCount = 4;
    EXPECT_EQ(0, t.matchCount());
}

TEST_F(TourTest, CountryCalendar)
{
    std::vector<int32_t> calendar;
    buildCountryCalendar(kThird, calendar);
    ASSERT_EQ(184u, calendar.size());
    EXPECT_EQ(std::vector<int32_t>(184, -1), calendar);
    EXPECT_EQ(-1, nextCountryEngagement(kThird));

    addTour(2, {event(14, 0), event(14, 4)});                    // index 0, days 20..24
    CTour& world = addTour(2, {event(6, 10)});                    // index 1, every country
    world.mi_slot = 508;
    world.mi_startDay = 60;
    CTour& late = addTour(0, {event(4, 0), event(4, 30)});        // index 2, to day 183
    late.mi_startDay = 170;
    CTour& tri = addTour(3, {event(7, 0)});                       // index 3
    tri.mi_startDay = 100;
    buildCountryCalendar(kHost, calendar);
    EXPECT_EQ(0, calendar[20]);
    EXPECT_EQ(0, calendar[24]);
    EXPECT_EQ(-1, calendar[25]);
    EXPECT_EQ(1, calendar[65]);
    EXPECT_EQ(2, calendar[183]);
    EXPECT_EQ(3, calendar[100]);
    buildCountryCalendar(kThird, calendar);
    EXPECT_EQ(-1, calendar[20]);
    EXPECT_EQ(1, calendar[60]);
    EXPECT_EQ(-1, calendar[100]);  // a three-country tour: host and visitor only
    EXPECT_EQ(0, nextCountryEngagement(kHost));
    // The world tournaments run from slot 505 to 508.
    db_tours[1].mi_slot = 505;
    buildCountryCalendar(kThird, calendar);
    EXPECT_EQ(1, calendar[60]);

    EXPECT_EQ(2, countCountryToursOfFormat(kHost, -6));
    EXPECT_EQ(2, countCountryToursOfFormat(kVisitor, -4));
    EXPECT_EQ(2, countCountryToursOfFormat(kHost, kVisitor));
    EXPECT_EQ(2, countCountryToursOfFormat(kVisitor, kHost));  // from either side of the tours
    EXPECT_EQ(0, countCountryToursOfFormat(kHost, -9));
    // A code of 0 or more is an opponent's id, 0 included.
    EXPECT_EQ(0, countCountryToursOfFormat(kHost, 0));
    db_tours[0].mi_visitor = 0;
    EXPECT_EQ(1, countCountryToursOfFormat(kHost, 0));
    // An opponent's code counts the tours between the two only.
    EXPECT_EQ(0, countCountryToursOfFormat(kVisitor, kThird));
    // A one-day tour counts for one-day internationals only; one in a world
    // tournament's slot, 505 to 508, for nothing.
    addTour(1, {event(7, 0), event(7, 4), event(7, 8)});
    EXPECT_EQ(3, countCountryToursOfFormat(kHost, -5));
    EXPECT_EQ(2, countCountryToursOfFormat(kHost, -4));
    EXPECT_EQ(2, countCountryToursOfFormat(kHost, -6));
    for (int32_t slot : {504, 505, 508, 509}) {
        db_tours.back().mi_slot = slot;
        EXPECT_EQ(slot >= 505 && slot <= 508 ? 0 : 3, countCountryToursOfFormat(kHost, -5)) << "slot " << slot;
    }

    // A twenty-over tour that names a third side fills that side's calendar
    // as well as its host's and visitor's; the three-country series above
    // (day 100) still fills only its host's and visitor's.
    CTour& twenty = addTour(2, {event(7, 0), event(7, 2)});
    const int32_t twentyIndex = static_cast<int32_t>(db_tours.size()) - 1;
    twenty.mi_third = kThird;
    twenty.mi_startDay = 140;
    for (int32_t side : {kHost, kVisitor, kThird}) {
        buildCountryCalendar(side, calendar);
        EXPECT_EQ(twentyIndex, calendar[140]) << "side " << side;
        EXPECT_EQ(twentyIndex, calendar[142]) << "side " << side;
        EXPECT_EQ(-1, calendar[143]) << "side " << side;
        EXPECT_EQ(side == kThird ? -1 : 3, calendar[100]) << "side " << side;
    }
    buildCountryCalendar(4, calendar);
    EXPECT_EQ(-1, calendar[140]);
}

// A continental or league tournament fills the calendar of the sides in its
// first group only, and a tour on the same days takes them over.
TEST_F(TourTest, ATournamentFillsItsFirstGroupsCalendarsUnderAnyTour)
{
    CTournament t;
    t.mi_id = 521;
    t.mi_firstDay = 30;
    t.mi_lastDay = 39;
    t.mvo_firstStage.resize(2);
    t.mvo_firstStage[0].mvo_rows = {CStandingsRow(kHost, 521), CStandingsRow(kVisitor, 521)};
    t.mvo_firstStage[1].mvo_rows = {CStandingsRow(kThird, 521)};
    db_tournaments.push_back(t);
    CTour& tour = addTour(2, {event(14, 0), event(14, 2)});  // index 0, days 35..37
    tour.mi_startDay = 35;

    std::vector<int32_t> calendar;
    for (int32_t side : {kHost, kVisitor}) {
        SCOPED_TRACE(testing::Message() << "side " << side);
        buildCountryCalendar(side, calendar);
        EXPECT_EQ(-1, calendar[29]);
        EXPECT_EQ(521, calendar[30]);
        EXPECT_EQ(521, calendar[34]);
        EXPECT_EQ(0, calendar[35]);
        EXPECT_EQ(0, calendar[37]);
        EXPECT_EQ(521, calendar[38]);
        EXPECT_EQ(521, calendar[39]);
        EXPECT_EQ(-1, calendar[40]);
    }
    buildCountryCalendar(kThird, calendar);
    EXPECT_EQ(std::vector<int32_t>(184, -1), calendar);
}

TEST_F(TourTest, AcceptableMatchRanges)
{
    addTour(2, {event(14, 0), event(14, 2), event(14, 4)});
    db_tours[0].mi_visitor = kThird;
    CTour& tour = addTour(2, {event(14, 10), event(14, 12)});
    tour.setAcceptableMatchRange();
    // The visitor's two matches: from the count to 7.
    EXPECT_EQ(0, tour.mi_visitorRangeState);
    EXPECT_EQ(2, tour.mi_visitorMinMatches);
    EXPECT_EQ(7, tour.mi_visitorMaxMatches);
    // The host's five: the count less one to the count plus one.
    EXPECT_EQ(0, tour.mi_hostRangeState);
    EXPECT_EQ(1, tour.mi_hostMinMatches);
    EXPECT_EQ(3, tour.mi_hostMaxMatches);
    CTour& test = addTour(0, {event(4, 30)});
    test.mi_visitor = kThird;
    test.setAcceptableMatchRange();
    EXPECT_EQ(1, test.mi_hostMinMatches);
    EXPECT_EQ(5, test.mi_hostMaxMatches);
}

// Both sides of every threshold, for each format: a tour of two matches
// whose host and visitor play t matches of its format in this season's
// tours, the tour's own included.
TEST_F(TourTest, AcceptableMatchRangesAtEveryThreshold)
{
    const struct {
        int32_t format;
        int32_t hostMatches;
        int32_t visitorMatches;
        int32_t hostMin, hostMax, visitorMin, visitorMax;
    } cases[] = {
        {0, 2, 2, 2, 5, 2, 5},  {0, 3, 3, 1, 3, 1, 3},  {0, 6, 6, 1, 3, 1, 3},  {0, 7, 7, 1, 2, 1, 2},
        {1, 2, 2, 2, 5, 2, 7},  {1, 3, 3, 1, 3, 1, 3},  {1, 13, 6, 1, 3, 1, 3}, {1, 14, 7, 1, 2, 1, 2},
        {2, 2, 2, 2, 5, 2, 7},  {2, 7, 3, 1, 3, 1, 3},  {2, 19, 6, 1, 3, 1, 3}, {2, 20, 7, 1, 2, 1, 2},
    };
    for (const auto& c : cases) {
        db_tours.clear();
        const int32_t code = c.format == 0 ? 4 : c.format == 1 ? 7 : 14;
        auto matches = [code](int32_t n) {
            std::vector<CTourEvent> events;
            for (int32_t k = 0; k < n; ++k)
                events.push_back(event(code, 2 * k));
            return events;
        };
        // The host's other tour is against the third side, and so is the
        // visitor's.
        if (c.hostMatches > 2)
            addTour(c.format, matches(c.hostMatches - 2)).mi_visitor = kThird;
        if (c.visitorMatches > 2) {
            CTour& other = addTour(c.format, matches(c.visitorMatches - 2));
            other.mi_host = kThird;
        }
        CTour& tour = addTour(c.format, matches(2));
        tour.setAcceptableMatchRange();
        SCOPED_TRACE(testing::Message() << "format " << c.format << ", host " << c.hostMatches << ", visitor "
                                        << c.visitorMatches);
        EXPECT_EQ(0, tour.mi_hostRangeState);
        EXPECT_EQ(c.hostMin, tour.mi_hostMinMatches);
        EXPECT_EQ(c.hostMax, tour.mi_hostMaxMatches);
        EXPECT_EQ(0, tour.mi_visitorRangeState);
        EXPECT_EQ(c.visitorMin, tour.mi_visitorMinMatches);
        EXPECT_EQ(c.visitorMax, tour.mi_visitorMaxMatches);
    }

    // A three-country tour has no range to set.
    db_tours.clear();
    CTour& three = addTour(3, {event(7, 0), event(7, 2)});
    three.setAcceptableMatchRange();
    EXPECT_EQ(-1, three.mi_hostRangeState);
    EXPECT_EQ(-1, three.mi_hostMinMatches);
    EXPECT_EQ(-1, three.mi_visitorMaxMatches);
}

TEST_F(TourTest, MatchDayPitch)
{
    seedRandom(5);
    CGround& g = db_grounds[0];
    g.mf_saved[0] = 9.0f;
    g.mf_saved[1] = 6.0f;
    CFixture t20;
    t20.mi_compo = 509;
    CFixture odi;
    odi.mi_compo = 505;
    for (int k = 0; k < 50; ++k) {
        generateMatchConditions(g, t20);
        EXPECT_LE(g.mf_turn, 6.0f);
        EXPECT_GE(g.mf_turn, 3.8f);
        g.mf_saved[0] = 2.0f;
        generateMatchConditions(g, odi);
        EXPECT_GE(g.mf_turn, 5.8f);
        g.mf_saved[0] = 9.0f;
    }
    // A custom-series match of id 600: the draw less 0.8.
    m_game.mi_gameMode = kGameModeCustomSeries;
    CFixture custom;
    custom.mi_compo = 600;
    seedRandom(9);
    const float turn = 9.0f - 2.0f + static_cast<float>(randomDraw(32)) / 10.0f - 0.8f;
    seedRandom(9);
    generateMatchConditions(g, custom);
    EXPECT_FLOAT_EQ(turn, g.mf_turn);
}

// How a match of each kind moves the pitch drawn around the ground's base
// values.
enum class PitchRule { None, LessPoint8, LongForm, ShortForm, OneDay, Custom600 };

struct PitchValues {
    float turn;
    float bounce;
};

// The expected pitch for a seed: the two draws about the base values, then
// the rule of the match's kind.
PitchValues expectedPitch(PitchRule rule, float baseTurn, float baseBounce, unsigned seed)
{
    seedRandom(seed);
    float turn = baseTurn - 2.0f + static_cast<float>(randomDraw(32)) / 10.0f;
    float bounce = baseBounce - 2.0f + static_cast<float>(randomDraw(32)) / 10.0f;
    switch (rule) {
    case PitchRule::None: break;
    case PitchRule::LessPoint8:
    case PitchRule::Custom600:
        turn -= 0.8f;
        bounce -= 0.8f;
        break;
    case PitchRule::LongForm:
        if (turn < 8.5f) {
            turn -= 2.0f;
            bounce -= 2.0f;
            if (turn < 4.0f && randomDraw(5) == 2) {
                turn -= 1.0f;
                bounce -= 1.0f;
            }
        }
        turn -= 0.8f;
        bounce -= 0.8f;
        break;
    case PitchRule::ShortForm:
        turn = std::max(3.8f, std::min(6.0f, turn - 2.0f));
        break;
    case PitchRule::OneDay: turn = std::max(5.8f, turn); break;
    }
    return {turn, bounce};
}

TEST_F(TourTest, MatchDayPitchByTheKindOfEveryCompetitionId)
{
    // Sides 1 to 3 have one-day status 1; side 4 has 5, one too many for a
    // strong pairing.
    db_countries[2].mi_odiStatus = 4;
    CCountry weak;
    weak.mi_id = 4;
    weak.mi_odiStatus = 5;
    db_countries.push_back(weak);
    auto addCompetition = [](int32_t id, int32_t format) {
        CCompetition c;
        c.mi_id = id;
        c.mi_format = format;
        db_competitions.push_back(c);
    };
    // Ordinary competitions below 490 and international ones from 510 to
    // 550 by their own format; 490 is neither, whatever its format.
    addCompetition(10, 3);
    addCompetition(11, 1);
    addCompetition(12, 7);
    addCompetition(13, 2);
    addCompetition(14, 5);
    addCompetition(15, 9);
    addCompetition(16, 4);
    addCompetition(489, 1);
    addCompetition(490, 1);
    addCompetition(510, 3);
    addCompetition(528, 1);
    addCompetition(529, 7);
    addCompetition(539, 2);
    addCompetition(550, 1);
    addCompetition(551, 1);
    for (int32_t id : {502, 503, 505, 520, 521, 530})
        addCompetition(id, 1);  // a fixed kind whatever the format
    CSeries series;
    for (int32_t format : {0, 1, 2, 3}) {
        series.mi_id = 2000 + format;
        series.mi_format = format;
        db_series.push_back(series);
    }

    struct Case {
        int32_t compo;
        int32_t home;
        int32_t away;
        PitchRule rule;
    };
    const Case cases[] = {
        {10, 1, 2, PitchRule::LongForm},    {11, 1, 2, PitchRule::LessPoint8}, {12, 1, 2, PitchRule::ShortForm},
        {13, 1, 2, PitchRule::OneDay},      {14, 1, 2, PitchRule::LongForm},   {15, 1, 2, PitchRule::ShortForm},
        {16, 1, 2, PitchRule::None},        {17, 1, 2, PitchRule::None},       {489, 1, 2, PitchRule::LessPoint8},
        {490, 1, 2, PitchRule::None},       {493, 1, 2, PitchRule::None},      {494, 1, 2, PitchRule::LongForm},
        {497, 1, 2, PitchRule::LongForm},   {498, 1, 2, PitchRule::None},      {499, 1, 2, PitchRule::ShortForm},
        {500, 1, 2, PitchRule::None},       {501, 1, 2, PitchRule::None},      {502, 1, 2, PitchRule::LongForm},
        {503, 1, 2, PitchRule::None},       {504, 1, 2, PitchRule::LongForm},  {505, 1, 2, PitchRule::OneDay},
        {506, 1, 2, PitchRule::OneDay},     {507, 1, 2, PitchRule::OneDay},    {508, 1, 2, PitchRule::ShortForm},
        {509, 1, 2, PitchRule::ShortForm},  {510, 1, 2, PitchRule::LongForm},  {519, 1, 2, PitchRule::None},
        {520, 1, 2, PitchRule::LongForm},   {527, 1, 2, PitchRule::LongForm},  {521, 1, 3, PitchRule::OneDay},
        {526, 3, 1, PitchRule::OneDay},     {521, 1, 4, PitchRule::None},      {524, 4, 1, PitchRule::None},
        {526, 9, 1, PitchRule::None},       {528, 1, 2, PitchRule::LessPoint8}, {529, 1, 2, PitchRule::ShortForm},
        {530, 1, 3, PitchRule::ShortForm},  {538, 4, 1, PitchRule::ShortForm}, {539, 1, 2, PitchRule::OneDay},
        {550, 1, 2, PitchRule::LessPoint8}, {551, 1, 2, PitchRule::None},      {2000, 1, 2, PitchRule::LessPoint8},
        {2001, 1, 2, PitchRule::OneDay},    {2002, 1, 2, PitchRule::ShortForm}, {2003, 1, 2, PitchRule::None},
        {2004, 1, 2, PitchRule::None},
    };
    // A base turn of 5 draws 3.0 to 6.1: every rule moves some of these.
    CGround& g = db_grounds[0];
    g.mf_saved[0] = 5.0f;
    g.mf_saved[1] = 6.0f;
    auto check = [&g](const CFixture& f, PitchRule rule) {
        for (unsigned seed : {1u, 4u, 7u, 12u, 31u}) {
            const PitchValues want = expectedPitch(rule, 5.0f, 6.0f, seed);
            seedRandom(seed);
            generateMatchConditions(g, f);
            EXPECT_NEAR(want.turn, g.mf_turn, 1e-4f) << "seed " << seed;
            EXPECT_NEAR(want.bounce, g.mf_bounce, 1e-4f) << "seed " << seed;
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "competition " << c.compo << ", " << c.home << " v " << c.away);
        CFixture f;
        f.mi_compo = c.compo;
        f.mi_homeTeam = c.home;
        f.mi_awayTeam = c.away;
        check(f, c.rule);
    }

    // A custom series: 600 lowers both by 0.8 and nothing more, 505 is a
    // one-day match and every other id a twenty-over one.
    m_game.mi_gameMode = kGameModeCustomSeries;
    const Case custom[] = {
        {600, 1, 2, PitchRule::Custom600}, {505, 1, 2, PitchRule::OneDay},  {506, 1, 2, PitchRule::ShortForm},
        {10, 1, 2, PitchRule::ShortForm},  {2000, 1, 2, PitchRule::ShortForm},
    };
    for (const Case& c : custom) {
        SCOPED_TRACE(testing::Message() << "custom series, competition " << c.compo);
        CFixture f;
        f.mi_compo = c.compo;
        f.mi_homeTeam = c.home;
        f.mi_awayTeam = c.away;
        check(f, c.rule);
    }
}

// A club booked on day D is busy for a tour game on day D + delta: a
// multi-day match holds it for three days after its start, and a three-day
// tour game needs it for three days after its own start.
TEST_F(TourTest, TourOpponentClubIsBusyAroundItsOtherMatches)
{
    db_teams.clear();
    CTeam club;
    club.mi_id = 1101;
    club.mi_country = kHost;
    club.mi_class = 1;
    db_teams.push_back(club);
    CCompetition competition;
    for (int32_t format : {3, 5, 7}) {
        competition.mi_id = 40 + format;
        competition.mi_format = format;
        db_competitions.push_back(competition);
    }
    constexpr int32_t kDay = 50;
    // For delta -4 to 4: 'x' busy, '.' free.
    const struct {
        int32_t format;
        int32_t code;
        const char* busy;
    } cases[] = {
        {7, TOUR_EVENT_FOUR_DAY_GAME, "....x...."},  {7, TOUR_EVENT_ONE_DAY_GAME, "....x...."},
        {3, TOUR_EVENT_FOUR_DAY_GAME, ".xxxx...."},  {5, TOUR_EVENT_T20_GAME, ".xxxx...."},
        {7, TOUR_EVENT_THREE_DAY_GAME, "....xxxx."}, {3, TOUR_EVENT_THREE_DAY_GAME, ".xxxxxxx."},
        {5, TOUR_EVENT_THREE_DAY_GAME, ".xxxxxxx."},
    };
    for (const auto& c : cases) {
        for (int32_t delta = -4; delta <= 4; ++delta) {
            db_fixtures.clear();
            CFixture booked;
            booked.mi_homeTeam = delta % 2 == 0 ? 1101 : 7;
            booked.mi_awayTeam = delta % 2 == 0 ? 7 : 1101;
            booked.mi_compo = 40 + c.format;
            makeSeasonDate(kSeason, kDay + delta, booked.mo_date);
            db_fixtures.push_back(booked);
            const bool busy = c.busy[delta + 4] == 'x';
            EXPECT_EQ(busy ? -1 : 1101, pickTourOpponentClub(kHost, c.code, kDay))
                << "format " << c.format << ", code " << c.code << ", delta " << delta;
        }
    }

    // Only the host's senior first teams of class 1 or 2 are asked; one that
    // has not yet hosted the country comes first.
    db_fixtures.clear();
    const struct {
        int32_t id;
        int32_t country;
        int32_t teamClass;
        int32_t kind;
        int32_t parent;
    } others[] = {
        {1102, kHost, 2, TEAM_KIND_SENIOR, -1},   {1103, kHost, 3, TEAM_KIND_SENIOR, -1},
        {1104, kHost, 0, TEAM_KIND_SENIOR, -1},   {1105, kVisitor, 1, TEAM_KIND_SENIOR, -1},
        {1106, kHost, 1, TEAM_KIND_SENIOR, 1101}, {1107, kHost, 1, TEAM_KIND_SECOND_XI, -1},
    };
    for (const auto& o : others) {
        CTeam t;
        t.mi_id = o.id;
        t.mi_country = o.country;
        t.mi_class = o.teamClass;
        t.mi_kind = o.kind;
        t.mi_parent = o.parent;
        db_teams.push_back(t);
    }
    std::set<int32_t> picked;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        seedRandom(seed);
        picked.insert(pickTourOpponentClub(kHost, TOUR_EVENT_ONE_DAY_GAME, kDay));
    }
    EXPECT_EQ((std::set<int32_t>{1101, 1102}), picked);
    CFixture hosted;
    hosted.mi_homeTeam = 1101;
    hosted.mi_awayTeam = kHost;
    makeSeasonDate(kSeason, 10, hosted.mo_date);
    db_fixtures.push_back(hosted);
    picked.clear();
    for (unsigned seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        picked.insert(pickTourOpponentClub(kHost, TOUR_EVENT_ONE_DAY_GAME, kDay));
    }
    EXPECT_EQ((std::set<int32_t>{1102}), picked);
    // The fresh club busy: the one that hosted the country already.
    CFixture busy = hosted;
    busy.mi_homeTeam = 1102;
    busy.mi_awayTeam = 1104;
    makeSeasonDate(kSeason, kDay, busy.mo_date);
    db_fixtures.push_back(busy);
    EXPECT_EQ(1101, pickTourOpponentClub(kHost, TOUR_EVENT_ONE_DAY_GAME, kDay));
}

TEST_F(TourTest, ATourStartsOnlyOnItsExactStartDay)
{
    CTour& tour = addTour(2, {event(14, 2, 11), event(6, 4)});
    makeSeasonDate(kSeason, 21, m_game.mo_date);  // a day late, as after a load
    tour.processDay(1);
    EXPECT_EQ(kTourWaiting, tour.mi_state);
    EXPECT_EQ(0, tour.mb_started);
    EXPECT_TRUE(db_series.empty());

    makeSeasonDate(kSeason, 20, m_game.mo_date);
    tour.processDay(3);  // not a pass
    EXPECT_EQ(0, tour.mb_started);
    tour.processDay(1);
    EXPECT_EQ(kTourStarted, tour.mi_state);
    EXPECT_EQ(1, tour.mb_started);
    ASSERT_EQ(1u, db_series.size());
    EXPECT_EQ(1u, db_fixtures.size());
    // Started once: a second first pass makes nothing more.
    tour.processDay(1);
    EXPECT_EQ(1u, db_series.size());
    EXPECT_EQ(1u, db_fixtures.size());
}

// A tour game that no club can host is dropped with news that names its
// class where the class tag reads it.
// A tournament visit's stage events run on their day: code 9 changes
// nothing, code 91 draws the semi-finals straight from the two groups.
TEST_F(TourTest, ATournamentVisitDrawsItsStraightSemiFinalsOnTheDay)
{
    CTournament cup;
    cup.mi_id = 507;
    cup.mi_host = kHost;
    cup.mi_startDay = 20;
    cup.mi_curstage = kStageGroups;
    cup.mvo_firstStage.resize(2);
    int32_t points = 10;
    for (size_t g = 0; g < 2; ++g) {
        for (int32_t side : {g == 0 ? 1 : 2, g == 0 ? 4 : 5}) {
            CStandingsRow row(side, 507);
            row.mi_points = points--;
            cup.mvo_firstStage[g].mvo_rows.push_back(row);
        }
    }
    cup.mvo_semiFinalDates = {{1, 50, 30}, {2, 50, 31}};
    db_tournaments.push_back(cup);
    CTour& tour = addTour(1, {event(TOUR_EVENT_TOURNAMENT_NOTHING, 4), event(TOUR_EVENT_STRAIGHT_SEMIS, 5)});
    tour.mi_slot = 507;
    tour.mb_started = 1;
    const CTournament& t = db_tournaments.back();

    makeSeasonDate(kSeason, 24, m_game.mo_date);
    tour.processDay(1);
    EXPECT_EQ(kStageGroups, t.mi_curstage);
    EXPECT_TRUE(db_fixtures.empty());
    makeSeasonDate(kSeason, 25, m_game.mo_date);
    tour.processDay(1);
    EXPECT_EQ(kStageSemiFinals, t.mi_curstage);
    EXPECT_EQ((std::vector<int32_t>{1, 5, 2, 4}), std::vector<int32_t>(t.mi_semiFinalists, t.mi_semiFinalists + 4));
    EXPECT_EQ(2u, db_fixtures.size());
}

TEST_F(TourTest, ADroppedTourGameNewsCarriesItsMatchClass)
{
    std::vector<CCoach> savedCoaches;
    savedCoaches.swap(db_coaches);
    db_coaches.resize(1);
    CTour& t20 = addTour(2, {event(7, 0, 11), event(13, 4)});
    t20.startSeries();
    t20.generateFixtures();
    // The day's news became the coach's message.
    CCoachMessage* dropped = nullptr;
    for (CCoachMessage& message : db_coaches[0].mc_messages)
        if (message.mi_kind == 6150)
            dropped = &message;
    ASSERT_NE(nullptr, dropped);
    EXPECT_EQ(7, dropped->mi_class);
    int32_t linkKind = 0, linkValue = 0;
    EXPECT_EQ(std::string(g_newsShortFormatName), expandNewsTags(*dropped, "<class>", linkKind, linkValue));
    db_coaches.swap(savedCoaches);
}

// A side's next engagement is news from its own side of the tour: a tour at
// home for the host, a tour abroad for the visitor, each naming the other
// side and the tour. A world tournament is no tour of either; a side below
// Test status with nothing ahead hears that it has nothing.
TEST_F(TourTest, TheNextEngagementIsATourAtHomeForTheHostAndAbroadForTheVisitor)
{
    std::vector<CCoach> savedCoaches;
    savedCoaches.swap(db_coaches);
    db_coaches.resize(1);
    addTour(2, {event(14, 0), event(14, 4)});  // index 0
    CTour& second = addTour(0, {event(4, 0)});  // index 1, the visitor hosts
    second.mi_host = kVisitor;
    second.mi_visitor = kHost;
    second.mi_startDay = 40;
    makeSeasonDate(kSeason, 30, m_game.mo_date);  // past the first tour
    db_countries[2].mi_testStatus = 0;

    const struct {
        int32_t side;
        int32_t kind, opponent;
    } cases[] = {{kVisitor, 10002, kHost}, {kHost, 10003, kVisitor}, {kThird, 10001, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side);
        db_coaches[0].mc_messages.clear();
        EXPECT_EQ(-1, newsCountryNextEngagement(c.side));
        ASSERT_EQ(1u, db_coaches[0].mc_messages.size());
        const CCoachMessage& m = db_coaches[0].mc_messages[0];
        EXPECT_EQ(c.kind, m.mi_kind);
        EXPECT_EQ(c.side, m.mi_side1);
        EXPECT_EQ(c.opponent, m.mi_side2);
        if (c.kind != 10001) {
            EXPECT_EQ(1, m.mi_player2);
            EXPECT_EQ(40, m.mi_player3);
        }
    }

    // A Test-playing country with nothing ahead hears nothing.
    db_countries[2].mi_testStatus = 1;
    db_coaches[0].mc_messages.clear();
    newsCountryNextEngagement(kThird);
    EXPECT_TRUE(db_coaches[0].mc_messages.empty());

    // A world tournament ahead: no tour news.
    second.mi_slot = 506;
    db_coaches[0].mc_messages.clear();
    newsCountryNextEngagement(kHost);
    EXPECT_TRUE(db_coaches[0].mc_messages.empty());
    db_coaches.swap(savedCoaches);
}

namespace {

// The people a series' end touches, emptied for a test and put back after:
// one player (index 0) who captains the beaten side, one coach with no post
// who reads the news, and the winner's coach.
class SeriesEndTest : public TourTest {
protected:
    void SetUp() override
    {
        TourTest::SetUp();
        m_players.swap(db_players);
        m_extras.swap(db_playerExtras);
        m_coaches.swap(db_coaches);
        m_staff.swap(db_staff);
        m_playerCount = g_playerCount;
        db_players.resize(1);
        g_playerCount = 1;
        db_coaches.resize(1);
        CStaff coach;
        coach.mi_id = 7;
        db_staff.push_back(coach);
        db_countries[0].mi_coach = 7;
        db_countries[1].mi_coach = 7;
    }
    void TearDown() override
    {
        db_players.swap(m_players);
        db_playerExtras.swap(m_extras);
        db_coaches.swap(m_coaches);
        db_staff.swap(m_staff);
        g_playerCount = m_playerCount;
        TourTest::TearDown();
    }

    // A finished tour of the format whose series stands at wins1-wins2 of
    // `played` matches.
    CTour& finishedTour(int32_t format, int32_t played, int32_t wins1, int32_t wins2)
    {
        const int32_t code = format == 0 ? 4 : format == 1 ? 7 : 14;
        CTour& tour = addTour(format, {event(code, 0, 11), event(code, 10, 12)});
        tour.startSeries();
        tour.generateFixtures();
        CSeries& s = db_series.back();
        s.mi_played = played;
        s.mi_wins1 = wins1;
        s.mi_wins2 = wins2;
        tour.finishSeries();
        return tour;
    }

    // A seed whose first draw of 100 outcomes is `draw`.
    static unsigned seedDrawing(int draw)
    {
        for (unsigned seed = 1; seed < 100000; ++seed) {
            seedRandom(seed);
            if (randomDraw(100) == draw)
                return seed;
        }
        ADD_FAILURE() << "no seed draws " << draw;
        return 1;
    }

    // The reader's messages of the kind (the day's news becomes messages).
    std::vector<CCoachMessage> newsOfKind(int32_t kind) const
    {
        std::vector<CCoachMessage> items;
        for (const CCoachMessage& item : db_coaches[0].mc_messages)
            if (item.mi_kind == kind)
                items.push_back(item);
        return items;
    }

    std::vector<CPlayer> m_players;
    std::vector<CPlayerExtra> m_extras;
    std::vector<CCoach> m_coaches;
    std::vector<CStaff> m_staff;
    int32_t m_playerCount = 0;
};

} // namespace

// The captain's chance by the series result: a clean sweep, one short of it
// over more than three matches, one short of it over three or fewer, and
// anything closer; the host losing at home costs more.
TEST(SeriesCaptaincyChance, EveryMarginByTheSideThatWon)
{
    const struct {
        int32_t margin, played, host, visitor;
    } cases[] = {
        {3, 3, 50, 70}, {2, 3, 10, 20}, {1, 3, 0, 0}, {3, 4, 30, 40}, {2, 4, 0, 0},
        {4, 4, 50, 70}, {4, 5, 30, 40}, {2, 2, 50, 70}, {1, 2, 10, 20}, {0, 2, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.host, captaincyChance(c.margin, c.played, true)) << c.margin << " of " << c.played;
        EXPECT_EQ(c.visitor, captaincyChance(c.margin, c.played, false)) << c.margin << " of " << c.played;
    }
}

TEST_F(SeriesEndTest, TheBeatenSideLosesItsCaptainByTheMargin)
{
    // The chance in 100 that the beaten side's Test captain goes: he goes
    // when the draw is below it. The repeated call runs only that step.
    const struct {
        int32_t played, wins1, wins2;
        int chance;
        int32_t beaten;
    } cases[] = {
        {3, 3, 0, 50, kVisitor}, {3, 2, 0, 10, kVisitor}, {4, 3, 0, 30, kVisitor}, {4, 3, 1, 0, kVisitor},
        {3, 0, 3, 70, kHost},    {3, 0, 2, 20, kHost},    {4, 0, 3, 40, kHost},    {4, 1, 3, 0, kHost},
        {1, 1, 0, 0, kVisitor},  {1, 0, 1, 0, kHost},     {2, 1, 1, 0, kHost},
    };
    const unsigned savedSeed = 11;
    for (const auto& c : cases) {
        CTour& tour = finishedTour(0, c.played, c.wins1, c.wins2);
        CCountry& beaten = db_countries[static_cast<size_t>(c.beaten - 1)];
        CCountry& winner = db_countries[static_cast<size_t>((c.beaten == kHost ? kVisitor : kHost) - 1)];
        for (int draw : {c.chance - 1, c.chance}) {
            if (draw < 0)
                continue;
            beaten.mi_captains[0] = 0;
            winner.mi_captains[0] = 0;
            seedRandom(seedDrawing(draw));
            tour.finishSeries();
            EXPECT_EQ(draw < c.chance ? -1 : 0, beaten.mi_captains[0])
                << c.wins1 << "-" << c.wins2 << " of " << c.played << ", draw " << draw;
            EXPECT_EQ(0, winner.mi_captains[0]);
        }
        db_tours.clear();
        db_series.clear();
        db_fixtures.clear();
    }
    seedRandom(savedSeed);
}

TEST_F(SeriesEndTest, ABeatenTwentyOverCaptainIsNewsAndLosesForm)
{
    // A 3-0 win by the host: below 50 the visitor's captain goes.
    const struct {
        float form;
        float after;
    } cases[] = {{60.0f, 35.0f}, {20.0f, 0.0f}, {25.0f, 0.0f}};
    for (const auto& c : cases) {
        CTour& tour = finishedTour(2, 3, 3, 0);
        db_coaches[0].mc_news.clear();
        db_coaches[0].mc_messages.clear();
        db_playerExtras.clear();
        CCountry& visitor = db_countries[1];
        visitor.mi_captains[2] = 0;
        db_players[0].mf_battingForm = c.form;
        db_players[0].mf_bowlingForm = c.form;
        seedRandom(seedDrawing(49));
        tour.finishSeries();
        EXPECT_EQ(-1, visitor.mi_captains[2]);
        EXPECT_FLOAT_EQ(c.after, db_players[0].mf_battingForm) << c.form;
        EXPECT_FLOAT_EQ(c.after, db_players[0].mf_bowlingForm) << c.form;
        const std::vector<CCoachMessage> news = newsOfKind(9208);
        ASSERT_EQ(1u, news.size());
        EXPECT_EQ(0, news[0].mi_player1);
        EXPECT_EQ(kVisitor, news[0].mi_side1);
        ASSERT_EQ(1u, db_playerExtras.size());
        EXPECT_EQ(0, db_playerExtras[0].mi_player);
        EXPECT_EQ(kVisitor, db_playerExtras[0].mi_value);

        // Drawn 50: he keeps the captaincy and his form.
        visitor.mi_captains[2] = 0;
        db_players[0].mf_battingForm = c.form;
        seedRandom(seedDrawing(50));
        tour.finishSeries();
        EXPECT_EQ(0, visitor.mi_captains[2]);
        EXPECT_FLOAT_EQ(c.form, db_players[0].mf_battingForm);
        EXPECT_EQ(1u, newsOfKind(9208).size());
        db_tours.clear();
        db_series.clear();
        db_fixtures.clear();
    }
    seedRandom(11);
}

// The end of a series sets each side's squad type by the format: after a
// Test series the host goes back to 0 and the visitor to 2; after one-day
// and twenty-over series both sides alike. (Seen failing with the host's
// and the visitor's Test types swapped.)
TEST_F(SeriesEndTest, EachSideTakesItsOwnSquadTypeAfterTheSeries)
{
    const struct {
        int32_t format, host, visitor;
    } cases[] = {{0, 0, 2}, {1, 1, 1}, {2, 6, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE("format " + std::to_string(c.format));
        finishedTour(c.format, 2, 1, 0);
        ASSERT_NE(nullptr, findCountry(kHost));
        ASSERT_NE(nullptr, findCountry(kVisitor));
        EXPECT_EQ(c.host, findCountry(kHost)->mi_squadType);
        EXPECT_EQ(c.visitor, findCountry(kVisitor)->mi_squadType);
        db_tours.clear();
        db_series.clear();
        db_fixtures.clear();
    }
}

// The journey home tires the visitor's squad of the series' format; the
// host's players stay as they were.
TEST_F(SeriesEndTest, TheJourneyHomeTiresOnlyTheVisitorsSquad)
{
    db_players.resize(3);
    g_playerCount = 3;
    for (CPlayer& p : db_players)
        p.mf_fitness = 100.0f;
    db_countries[0].mi_squads[0] = {1};  // the host's Test squad
    db_countries[1].mi_squads[0] = {2};  // the visitor's
    db_countries[0].mi_regionGroup = 3;
    db_countries[1].mi_regionGroup = 3;  // one region: 4 to 7
    finishedTour(0, 2, 1, 0);
    EXPECT_FLOAT_EQ(100.0f, db_players[1].mf_fitness);
    EXPECT_GE(db_players[2].mf_fitness, 93.0f);
    EXPECT_LE(db_players[2].mf_fitness, 96.0f);
}

// A captaincy is at stake only for a side the user does not run: beating
// the user's side costs it nothing, and the user's win still costs the
// beaten side its captain.
TEST_F(SeriesEndTest, OnlyABeatenSideTheUserDoesNotRunLosesItsCaptain)
{
    for (int32_t user : {kVisitor, kHost}) {
        SCOPED_TRACE(testing::Message() << "the user runs " << user);
        db_coaches[0].mi_countryPost = user;
        CTour& tour = finishedTour(0, 3, 3, 0);  // a clean sweep by the host: 50 in 100
        db_countries[1].mi_captains[0] = 0;
        seedRandom(seedDrawing(0));
        tour.finishSeries();
        EXPECT_EQ(user == kVisitor ? 0 : -1, db_countries[1].mi_captains[0]);
        db_tours.clear();
        db_series.clear();
        db_fixtures.clear();
    }
    seedRandom(11);
}

// A three-country league result moves each coach's security against the
// opponent's eleven: a weak side's win over a strong one counts for more.
TEST_F(SeriesEndTest, AThreeCountryLeagueResultWeighsTheOpponentsEleven)
{
    m_game.mb_noSackings = 0;
    CTour& tour = addTour(3, {event(7, 0)});
    tour.startSeries();
    ASSERT_EQ(1u, db_triSeries.size());
    db_players.resize(2);
    g_playerCount = 2;
    db_players[1].mi_keeper = 1;
    db_players[1].mi_keepingCatching = 80;
    for (CCountry* c : {&db_countries[0], &db_countries[1]}) {
        c->mi_xiFormat = 0;
        std::fill(std::begin(c->mi_xi[0]), std::end(c->mi_xi[0]), -1);
        c->mf_jobSecurity = 80.0f;
    }
    db_countries[1].mi_xi[0][0] = 1;  // the visitor has an eleven, the host none
    db_triSeries[0].recordResult(kHost, kVisitor, kHost, 1, 0, 0, 150, 120, 140, 120);
    // Each side is judged twice: against the opponent's top ten and its
    // average.
    EXPECT_FLOAT_EQ(80.0f * 1.05f * 1.05f, db_countries[0].mf_jobSecurity);      // beat a stronger side
    EXPECT_FLOAT_EQ(80.0f * 0.9775f * 0.9775f, db_countries[1].mf_jobSecurity);  // lost to a weaker one
}

TEST_F(SeriesEndTest, TheWinnersCoachIsHonouredAndADrawIsNewsWithTheHostFirst)
{
    // format, wins1, wins2: the honour's side and opponent code (none for a
    // draw), the news kind and its two countries in order.
    const struct {
        int32_t format, wins1, wins2;
        int32_t side, code;
        int32_t kind, first, second;
    } cases[] = {
        {0, 2, 0, kHost, 2000 + kVisitor, 6001, kHost, kVisitor},
        {0, 0, 2, kVisitor, 2000 + kHost, 6001, kVisitor, kHost},
        {1, 2, 1, kHost, 3000 + kVisitor, 6001, kHost, kVisitor},
        {2, 1, 2, kVisitor, 3000 + kHost, 6001, kVisitor, kHost},
        {0, 1, 1, 0, 0, 6002, kHost, kVisitor},
        {2, 0, 0, 0, 0, 6002, kHost, kVisitor},
    };
    for (const auto& c : cases) {
        db_coaches[0].mc_news.clear();
        db_coaches[0].mc_messages.clear();
        db_staff[0].mc_achievements.clear();
        CTour& tour = finishedTour(c.format, 2, c.wins1, c.wins2);
        const std::string what = std::to_string(c.format) + ": " + std::to_string(c.wins1) + "-" +
                                 std::to_string(c.wins2);
        const std::vector<CStaffAchievement>& honours = db_staff[0].mc_achievements;
        if (c.side == 0) {
            EXPECT_TRUE(honours.empty()) << what;
        } else {
            ASSERT_EQ(1u, honours.size()) << what;
            EXPECT_EQ(c.side, honours[0].mi_side) << what;
            EXPECT_EQ(c.code, honours[0].mi_code) << what;
            EXPECT_EQ(1, honours[0].mb_won) << what;
            EXPECT_EQ(m_game.mo_date.mi_day, honours[0].mo_date.mi_day) << what;
            EXPECT_EQ(m_game.mo_date.mi_year, honours[0].mo_date.mi_year) << what;
        }
        const std::vector<CCoachMessage> news = newsOfKind(c.kind);
        ASSERT_EQ(1u, news.size()) << what;
        EXPECT_TRUE(newsOfKind(c.kind == 6001 ? 6002 : 6001).empty()) << what;
        ASSERT_EQ(3u, news[0].mv_entries.size()) << what;
        EXPECT_EQ(c.first, news[0].mv_entries[0].mi_value) << what;
        EXPECT_EQ(c.second, news[0].mv_entries[1].mi_value) << what;
        EXPECT_EQ(tour.mi_seriesId, news[0].mv_entries[2].mi_value) << what;
        db_tours.clear();
        db_series.clear();
        db_fixtures.clear();
    }
}
