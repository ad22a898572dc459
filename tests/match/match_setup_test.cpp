/*
 * Tests how CMatch sets up a match from a fixture: how it chooses type and length from the
 * competition or series and the sides, how it fills the ground, weather, dates and bowling limits,
 * how it picks elevens and fills short squads, and how it makes the toss and lines up the innings.
 * The fixture replaces every global table with a small world built in SetUp and puts the old
 * tables back in TearDown. Most tests call setUp, which runs setUpFromFixture, then picks or
 * selects each eleven, then calls prepareMatchStart, in that order. Several tests call the single
 * steps themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "world/cricket.h"
#include "data/helpers.h"
#include "data/tables.h"
#include "match/duckworth_lewis.h"
#include "match/match.h"
#include "people/player.h"
#include "people/playing_xi.h"
#include "people/staff.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// Club ids are 1000 or more because setUp treats any side below 1000 as an international one.
constexpr int32_t kHomeClub = 1001;
constexpr int32_t kAwayClub = 1002;
constexpr int32_t kCountryA = 1;   // Test side, one-day standing 1
constexpr int32_t kCountryB = 2;   // Test side, one-day standing 2
constexpr int32_t kCountryC = 3;   // no Test status, one-day standing 5
constexpr int32_t kLeague = 1;     // a domestic twenty-over league
constexpr int32_t kLeague40 = 2;   // a domestic 40-over cup
constexpr int32_t kGround = 10;
constexpr int32_t kRegion = 4;
// The id that set-up writes into mi_currentMatch of each engaged player; several tests reset that
// field to -1 before setting up the next match.
constexpr int32_t kMatchId = 150;

// A small world: three countries with their 'A' and U19 sides, two clubs of
// sixteen players, a ground with its weather region, the competitions and
// series a match may name. Every table the set-up touches is saved around
// each test.
class MatchSetupTest : public ::testing::Test {
protected:
    // Moves every table the set-up reads or writes into members, so each test starts from the
    // world built below and the previous contents come back in TearDown.
    void SetUp() override
    {
        m_players = std::move(db_players);
        m_teams = std::move(db_teams);
        m_countries = std::move(db_countries);
        m_grounds = std::move(db_grounds);
        m_regions = std::move(db_weatherRegions);
        m_competitions = std::move(db_competitions);
        m_series = std::move(db_series);
        m_fixtures = std::move(db_fixtures);
        m_coaches = std::move(db_coaches);
        m_extras = std::move(db_playerExtras);
        m_playerCount = g_playerCount;
        m_cricket = g_cricket;
        // Tests set the game mode on m_game, which stays in place for the whole test.
        g_cricket = &m_game;
        // A match set-up makes its format's field and plan tables current.
        m_curSetups = g_curFieldSetups;
        // Three bowling-plan tables and counts are saved as pointers and counts and are put back
        // in TearDown, whichever formats the test made current.
        for (int c = 0; c < 3; ++c) {
            m_curPlans[c] = g_curBowlPlans[c];
            m_curPlanCounts[c] = g_curBowlPlanCounts[c];
        }
        // Moved-from vectors are valid but unspecified, so they are cleared before the small world
        // is filled in.
        clearTables();

        // Each base country also gets an 'A' side (id + 100) and a U19 side (id + 200) copied from
        // it, with the same Test and one-day status. For example, 202 is kCountryB's U19 side,
        // with Test status 1 and one-day standing 2.
        for (int32_t id : {kCountryA, kCountryB, kCountryC}) {
            CCountry country;
            country.mi_id = id;
            country.mi_testStatus = id == kCountryC ? 0 : 1;
            country.mi_odiStatus = id == kCountryC ? 5 : id;
            db_countries.push_back(country);
            for (int32_t offset : {100, 200}) {
                country.mi_id = id + offset;
                country.mi_kind = offset == 100 ? COUNTRY_KIND_A : COUNTRY_KIND_U19;
                db_countries.push_back(country);
            }
        }
        // Players get ids equal to their index, so the home club holds players 0 to 15 and the
        // away club players 16 to 31, and each club's keeper is its k == 0 player (0 and 16).
        for (int32_t id : {kHomeClub, kAwayClub}) {
            CTeam club;
            club.mi_id = id;
            club.mi_country = kCountryA;
            club.mi_class = TEAM_CLASS_NORTHERN;
            club.mi_homeGround = kGround;
            db_teams.push_back(club);
            for (int k = 0; k < 16; ++k)
                addPlayer(id, k);
        }

        // The fixture test expects 62 (the first daily value) as the match climate and 7 (the
        // variation) as the region value; the five thresholds are the weather bands used by the
        // toss tests.
        CWeatherRegion region;
        region.mi_id = kRegion;
        region.mf_variation = 7.0f;
        const int32_t thresholds[5] = {20, 40, 50, 70, 90};
        std::copy(thresholds, thresholds + 5, region.mi_thresholds);
        region.mvf_daily = {62.0f, 30.0f};
        db_weatherRegions.push_back(region);
        CGround ground;
        ground.mi_id = kGround;
        ground.mi_weatherRegion = kRegion;
        // A turn above 10 lets the fixture test see the read value kept in mf_startTurn while the
        // playing value is held at 10.
        ground.mf_turn = 11.5f;
        ground.mf_bounce = 6.0f;
        ground.mf_pace = 3.25f;
        db_grounds.push_back(ground);

        // kLeague gives four overs a bowler, 40 overs a day and an 18:30 start. 500 and 501 hold
        // the conditions the Test and international cases expect (90/90 and 10/50). 505, 508 and
        // 509 have no conditions of their own.
        addCompetition(kLeague, kMatchTwenty, 20, conditions(4, 40, 18));
        addCompetition(kLeague40, kMatchOneDay, 40, conditions(10, 40, 11));
        addCompetition(500, kMatchTest, 5, conditions(90, 90, 10));
        addCompetition(501, kMatchOdi, 50, conditions(10, 50, 9));
        addCompetition(505, kMatchOdi, 50, {});
        addCompetition(508, kMatchT20i, 20, {});
        addCompetition(509, kMatchT20i, 20, {});

        // Row 0 is the fixture setUp points at, so matches set up through it take season 376 and
        // season day 44.
        CFixture fixture;
        fixture.mo_date.mi_season = 376;
        fixture.mo_date.mi_seasonDay = 44;
        db_fixtures.push_back(fixture);
        // Captures the log so that tests can look for set-up messages with logContains.
        startLogCapture();
    }

    // Undoes SetUp step for step, putting back the tables, the player count, g_cricket and the
    // current field and plan tables.
    void TearDown() override
    {
        stopLogCapture();
        db_players = std::move(m_players);
        db_teams = std::move(m_teams);
        db_countries = std::move(m_countries);
        db_grounds = std::move(m_grounds);
        db_weatherRegions = std::move(m_regions);
        db_competitions = std::move(m_competitions);
        db_series = std::move(m_series);
        db_fixtures = std::move(m_fixtures);
        db_coaches = std::move(m_coaches);
        db_playerExtras = std::move(m_extras);
        g_playerCount = m_playerCount;
        g_cricket = m_cricket;
        g_curFieldSetups = m_curSetups;
        for (int c = 0; c < 3; ++c) {
            g_curBowlPlans[c] = m_curPlans[c];
            g_curBowlPlanCounts[c] = m_curPlanCounts[c];
        }
    }

    // Also resets g_playerCount, which addPlayer keeps equal to db_players.size().
    static void clearTables()
    {
        db_players.clear();
        db_teams.clear();
        db_countries.clear();
        db_grounds.clear();
        db_weatherRegions.clear();
        db_competitions.clear();
        db_series.clear();
        db_fixtures.clear();
        db_coaches.clear();
        db_playerExtras.clear();
        g_playerCount = 0;
    }

    // Conditions starting at the hour with most overs per bowler and overs
    // in a day.
    static std::vector<CPlayingConditions> conditions(int32_t maxOvers, int32_t oversInDay, int32_t hour)
    {
        CPlayingConditions c;
        c.mi_maxBowlerOvers = maxOvers;
        c.mi_oversInDay = oversInDay;
        c.mc_startOfPlay.mi_hour = hour;
        c.mc_startOfPlay.mi_minute = 30;
        return {c};
    }

    // An overseas limit of -1 means no limit, as the overseas test expects; that test sets
    // kLeague's limit afterwards.
    static void addCompetition(int32_t id, int32_t type, int32_t length, std::vector<CPlayingConditions> list)
    {
        CCompetition c;
        c.mi_id = id;
        c.mi_format = type;
        c.mi_matchLength = length;
        c.mi_overseasLimit = -1;
        c.mvo_conditions = std::move(list);
        db_competitions.push_back(c);
    }

    // The tests read the series formats this way: 0 gives multi-day matches, 1 one-day matches, 2
    // twenty-over matches and 3 no type at all (type 0, length 0).
    static void addSeries(int32_t id, int32_t format, int32_t side1, int32_t side2)
    {
        CSeries s;
        s.mi_id = id;
        s.mi_format = format;
        s.mi_side1 = side1;
        s.mi_side2 = side2;
        db_series.push_back(s);
    }

    // A player of a club's squad (clubId 0: of none): keeper first, then
    // batsmen and bowlers, some of them spinners.
    static int32_t addPlayer(int32_t clubId, int k)
    {
        CPlayer p;
        // The id equals the player's index, so player(id) and db_players[id] name the same record.
        p.mi_id = static_cast<int32_t>(db_players.size());
        p.mi_nationality = kCountryA;
        p.mi_secondNationality = -1;
        p.mi_currentMatch = -1;
        p.mf_fitness = 90.0f + static_cast<float>(k % 5);
        p.mf_morale = 50.0f + static_cast<float>(k);
        p.mf_battingForm = static_cast<float>(k % 7) - 2.0f;
        p.mf_bowlingForm = static_cast<float>(k % 3);
        const bool batsman = k < 8;
        const int bat = batsman ? 60 + k : 25;
        p.mi_frontFoot = p.mi_backFoot = p.mi_offside = p.mi_onside = p.mi_vsPace = p.mi_vsSpin = bat;
        p.mi_aggression = batsman ? 65 : 30;
        p.mi_bowlSkill = batsman ? 10 : 50 + k;
        p.mi_consistency = p.mi_bowlSkill;
        p.mi_bowlingType = batsman ? 0 : (k % 4 == 0 ? 5 : (k % 4 == 1 ? 6 : 2));
        p.mi_keeper = k == 0 ? 1 : 0;
        p.mi_keepingCatching = k == 0 ? 80 : 5;
        p.mi_keepingMovement = k == 0 ? 80 : 5;
        p.mi_fcPosition = p.mi_loPosition = batsman ? 1 + k : 9;
        p.mi_leadership = 10 + k;
        db_players.push_back(p);
        g_playerCount = static_cast<int32_t>(db_players.size());
        // The player takes the club's first squad slot that holds -1; if no slot is free, the
        // player is added to db_players but to no squad.
        if (clubId != 0) {
            for (int32_t& slot : club(clubId).mi_squad) {
                if (slot == -1) {
                    slot = p.mi_id;
                    break;
                }
            }
        }
        return p.mi_id;
    }

    // These look up by id through getTeamIndex and getCountryIndex and return a reference into the
    // table, which stays valid only until that table next grows.
    static CTeam& club(int32_t id) { return db_teams[static_cast<size_t>(getTeamIndex(id))]; }
    static CCountry& country(int32_t id) { return db_countries[static_cast<size_t>(getCountryIndex(id))]; }
    static CPlayer& player(int32_t index) { return db_players[static_cast<size_t>(index)]; }

    // The steps of the set-up as the day simulation calls them for two
    // computer sides.
    std::unique_ptr<CMatch> setUp(int32_t competition, int32_t home, int32_t away)
    {
        auto match = std::make_unique<CMatch>();
        match->mi_fixture = 0;
        match->setUpFromFixture(kMatchId, competition, kGround, home, away, 14, 5, 2013, 9);
        for (int32_t side : {home, away}) {
            // Country ids here are 1 to 3, 101 to 103 and 201 to 203, all below 1000; clubs are
            // 1001 and 1002.
            const uint8_t international = side < 1000 ? 1 : 0;
            // Multi-day types use format row 0 and every other type uses row 2, including 40- and
            // 50-over matches.
            const int32_t format = match->mi_type == kMatchTest || match->mi_type == kMatchFirstClass ||
                                           match->mi_type == kMatchYouthMultiDay
                                       ? 0
                                       : 2;
            if (isTeamControlledByCoach(side, 0))
                match->pickPlayingEleven(side, international);
            else
                match->selectEleven(side, format, international);
        }
        match->prepareMatchStart();
        return match;
    }

    // Player ids in sheet order, so position k of the result is sheet slot k.
    static std::vector<int32_t> sheet(const CMatchSide& side)
    {
        std::vector<int32_t> players;
        for (const CMatchPlayer& p : side.mc_players)
            players.push_back(p.mi_player);
        return players;
    }

    // Compares only the first two values of each event.
    static bool hasEvent(const CMatch& m, int32_t kind, int32_t v1, int32_t v2)
    {
        return std::any_of(m.mvo_events.begin(), m.mvo_events.end(), [&](const CMatchEvent& e) {
            return e.mi_kind == kind && e.mi_values[0] == v1 && e.mi_values[1] == v2;
        });
    }

    // Squad players belong to no club and take the side's id modulo 100 as their nationality; for
    // example, giveSquad(201, 0, 14) makes fourteen players of nationality 1 and adds them to
    // country 201's format-0 list.
    static void giveSquad(int32_t side, int32_t format, int count)
    {
        for (int k = 0; k < count; ++k) {
            const int32_t p = addPlayer(0, k);
            player(p).mi_nationality = side % 100;
            country(side).mi_squads[format].push_back(p);
        }
    }

    // The game object that g_cricket points to for the test.
    CCricket m_game;

private:
    // Saved tables and globals, filled by SetUp and moved back by TearDown.
    std::vector<CPlayer> m_players;
    std::vector<CTeam> m_teams;
    std::vector<CCountry> m_countries;
    std::vector<CGround> m_grounds;
    std::vector<CWeatherRegion> m_regions;
    std::vector<CCompetition> m_competitions;
    std::vector<CSeries> m_series;
    std::vector<CFixture> m_fixtures;
    std::vector<CCoach> m_coaches;
    std::vector<CPlayerExtra> m_extras;
    int32_t m_playerCount = 0;
    CCricket* m_cricket = nullptr;
    std::vector<CFieldSetup>* m_curSetups = nullptr;
    std::vector<CBowlPlan>* m_curPlans[3] = {};
    int32_t m_curPlanCounts[3] = {};
};

TEST_F(MatchSetupTest, TypeAndLengthByCompetitionAndSides)
{
    addSeries(600, 0, kCountryA, kCountryB);
    addSeries(601, 0, kCountryA, kCountryC);
    addSeries(602, 0, kCountryA + 200, kCountryB + 200);
    addSeries(603, 0, kCountryA + 100, kCountryB + 100);
    addSeries(604, 1, kCountryA, kCountryB);
    addSeries(605, 1, kCountryA, kCountryC);
    addSeries(606, 1, kCountryA + 200, kCountryB + 200);
    addSeries(607, 2, kCountryA, kCountryB);
    addSeries(608, 2, kCountryA, kCountryC);
    addSeries(609, 2, kCountryA + 100, kCountryB + 100);
    addSeries(610, 2, kCountryA + 200, kCountryB + 200);
    addSeries(611, 3, kCountryA, kCountryB);
    // Competitions that give their own format whatever the sides.
    for (int32_t id : {510, 519, 528, 529, 540, 550, 551})
        addCompetition(id, kMatchOneDay, 45, {});

    struct Case {
        int32_t competition, home, away, gameMode, type, length;
    };
    // Ids with no competition row (494 to 499, 502 to 504, 520, 523, 531) are still expected to
    // give a type and length, so they are derived from the id. For 509, A v B gives T20i, A v C
    // gives Twenty because C has no Test status, A against B's U19 side gives YouthTwenty, and A's
    // 'A' side v B gives Twenty.
    const Case cases[] = {
        {kLeague, kHomeClub, kAwayClub, 0, kMatchTwenty, 20},
        {494, kHomeClub, kAwayClub, 0, kMatchYouthMultiDay, 5},
        {495, kHomeClub, kAwayClub, 0, kMatchYouthMultiDay, 4},
        {496, kHomeClub, kAwayClub, 0, kMatchYouthMultiDay, 3},
        {497, kHomeClub, kAwayClub, 0, kMatchYouthMultiDay, 2},
        {498, kHomeClub, kAwayClub, 0, kMatchYouthOneDay, 50},
        {499, kHomeClub, kAwayClub, 0, kMatchYouthTwenty, 20},
        {502, kCountryA, kCountryB, 0, kMatchFirstClass, 3},
        {503, kCountryA, kCountryB, 0, kMatchOneDay, 50},
        {504, kCountryA, kCountryB, 0, kMatchFirstClass, 4},
        {505, kCountryA, kCountryB, 0, kMatchOdi, 50},
        {508, kCountryA, kCountryB, 0, kMatchT20i, 20},
        {509, kCountryA, kCountryB, 0, kMatchT20i, 20},
        {509, kCountryA, kCountryC, 0, kMatchTwenty, 20},
        {509, kCountryA, kCountryB + 200, 0, kMatchYouthTwenty, 20},
        {509, kCountryA + 100, kCountryB, 0, kMatchTwenty, 20},
        {520, kCountryA, kCountryB, 0, kMatchFirstClass, 4},
        {523, kCountryA, kCountryB, 0, kMatchOdi, 50},
        {523, kCountryC, kCountryB, 0, kMatchOneDay, 50},
        {531, kCountryA, kCountryB, 0, kMatchT20i, 20},
        {531, kCountryA, kCountryC, 0, kMatchTwenty, 20},
        {510, kCountryA, kCountryB, 0, kMatchOneDay, 45},
        {519, kCountryA, kCountryB, 0, kMatchOneDay, 45},
        {528, kCountryA, kCountryB, 0, kMatchOneDay, 45},
        {529, kCountryA, kCountryB, 0, kMatchOneDay, 45},
        {540, kCountryA, kCountryB, 0, kMatchOneDay, 45},
        {550, kCountryA, kCountryB, 0, kMatchOneDay, 45},
        {551, kCountryA, kCountryB, 0, 0, 0},   // a series id: there is no such series
        {600, kCountryA, kCountryB, 0, kMatchTest, 5},
        {601, kCountryA, kCountryC, 0, kMatchFirstClass, 4},
        {602, kCountryA, kCountryB, 0, kMatchYouthMultiDay, 4},
        {603, kCountryA, kCountryB, 0, kMatchFirstClass, 4},
        {604, kCountryA, kCountryB, 0, kMatchOdi, 50},
        {605, kCountryA, kCountryC, 0, kMatchOneDay, 50},
        {606, kCountryA, kCountryB, 0, kMatchYouthOneDay, 50},
        {607, kCountryA, kCountryB, 0, kMatchT20i, 20},
        {608, kCountryA, kCountryC, 0, kMatchTwenty, 20},
        {609, kCountryA, kCountryB, 0, kMatchTwenty, 20},
        {610, kCountryA, kCountryB, 0, kMatchYouthTwenty, 20},
        {611, kCountryA, kCountryB, 0, 0, 0},
        // A custom series overrides every competition.
        {600, kCountryA, kCountryC, kGameModeCustomSeries, kMatchTest, 5},
        {505, kCountryA, kCountryC, kGameModeCustomSeries, kMatchOdi, 50},
        {kLeague40, kCountryA, kCountryC, kGameModeCustomSeries, kMatchT20i, 20},
    };
    for (const Case& c : cases) {
        // m_game keeps its mode between cases, so each case sets it; only the last three use the
        // custom series mode.
        m_game.mi_gameMode = c.gameMode;
        // A fresh match for each case, with no fixture index set, since only type and length are
        // checked.
        CMatch m;
        m.setUpFromFixture(kMatchId, c.competition, kGround, c.home, c.away, 14, 5, 2013, 0);
        EXPECT_EQ(c.type, m.mi_type) << c.competition << " " << c.home << " v " << c.away;
        EXPECT_EQ(c.length, m.mi_length) << c.competition << " " << c.home << " v " << c.away;
    }
}

// A club's eleven in a domestic competition keeps to the competition's
// overseas limit; without a limit (-1) the best players play wherever they
// come from.
TEST_F(MatchSetupTest, ClubElevenKeepsToTheCompetitionsOverseasLimit)
{
    // Four of the home club's best batsmen are not qualified for its country.
    for (int32_t p : {3, 4, 5, 6}) {
        // With their second nationality -1 they have nothing else that qualifies them for country
        // A.
        db_players[static_cast<size_t>(p)].mi_nationality = kCountryB;
        db_players[static_cast<size_t>(p)].mi_secondNationality = -1;
    }
    // Each limit gets the same seed and freed players, so the runs differ only in the overseas
    // limit.
    for (const int32_t limit : {-1, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "limit " << limit);
        // Changes kLeague's row in place, and the next iteration overwrites it again.
        for (CCompetition& c : db_competitions)
            if (c.mi_id == kLeague)
                c.mi_overseasLimit = limit;
        for (CPlayer& p : db_players)
            p.mi_currentMatch = -1;
        seedRandom(4);
        std::unique_ptr<CMatch> match = setUp(kLeague, kHomeClub, kAwayClub);
        int32_t overseas = 0;
        for (int32_t p : sheet(match->mc_side1))
            overseas += db_players[static_cast<size_t>(p)].mi_nationality == kCountryB ? 1 : 0;
        // With no limit, all four of these batsmen are expected to be picked.
        if (limit < 0)
            EXPECT_EQ(4, overseas);
        else
            EXPECT_EQ(limit, overseas);
    }
}

TEST_F(MatchSetupTest, FixtureGivesGroundWeatherDatesAndLimits)
{
    CMatch m;
    m.mi_fixture = 0;
    // Competition 498 is a youth one-day match of 50 overs, which the checks below rely on.
    m.setUpFromFixture(kMatchId, 498, kGround, kHomeClub, kAwayClub, 14, 5, 2013, 9);
    EXPECT_EQ(kMatchId, m.mi_id);
    EXPECT_EQ(kHomeClub, m.mi_team1);
    EXPECT_EQ(kAwayClub, m.mi_team2);
    EXPECT_EQ(kGround, m.mi_ground);
    EXPECT_EQ(498, m.mi_competition);
    EXPECT_EQ(9, m.mi_startKey);
    // Each innings points back at its own match.
    for (const CInnings& innings : m.mc_innings)
        EXPECT_EQ(&m, innings.mp_match);

    // The pitch as read, held within 0..10 for play.
    EXPECT_FLOAT_EQ(10.0f, m.mc_conditions.mf_turn);
    EXPECT_FLOAT_EQ(11.5f, m.mc_conditions.mf_startTurn);
    EXPECT_FLOAT_EQ(6.0f, m.mc_conditions.mf_bounce);
    EXPECT_FLOAT_EQ(3.25f, m.mc_conditions.mf_pace);
    EXPECT_FLOAT_EQ(62.0f, m.mc_conditions.mf_climate);
    EXPECT_FLOAT_EQ(7.0f, m.mc_conditions.mf_regionValue);
    EXPECT_EQ(5001, m.mi_weather);
    EXPECT_FLOAT_EQ(10.0f, m.mc_sessions[0].mf_turn);
    EXPECT_FLOAT_EQ(3.25f, m.mc_sessions[0].mf_pace);

    // A 50-over match: both first innings with the full resource.
    for (int slot = 0; slot < 2; ++slot) {
        EXPECT_EQ(50, m.mc_innings[slot].mi_overs);
        // 300 is 50 overs of six balls, and the second argument is 0.
        EXPECT_FLOAT_EQ(getDlResource(300, 0), m.mc_innings[slot].mf_resourceAtStart);
    }
    // A 50-over match needs at least 20 overs; a follow-on margin of 150 is set even though a
    // one-day match has no follow-on.
    EXPECT_EQ(20, m.mi_minOvers);
    EXPECT_EQ(150, m.mi_followOnMargin);

    // One day; the season comes with the fixture.
    for (const CDate* date : {&m.mc_startDate, &m.mc_endDate, &m.mc_clock}) {
        EXPECT_EQ(14, date->mi_day);
        EXPECT_EQ(5, date->mi_month);
        EXPECT_EQ(2013, date->mi_year);
        EXPECT_EQ(44, date->mi_seasonDay);
        EXPECT_EQ(376, date->mi_season);
    }
    EXPECT_EQ(kStatePlay, m.mi_playState);
    EXPECT_EQ(1, m.mb_stepped);

    // Multi-day matches end length - 1 days later; twenty overs allow 5 as
    // the least.
    struct Case {
        int32_t competition, endDay, minOvers, followOn;
    };
    addSeries(600, 0, kCountryA, kCountryB);
    // The end day is 14 + length - 1; for example, 494 (length 5) ends on day 18 and 497 (length
    // 2) on day 15. Only the Test raises the follow-on margin to 200, and only twenty-over types
    // get a minimum of 5 overs.
    for (const Case& c : {Case{497, 15, 0, 150}, Case{494, 18, 0, 150}, Case{600, 18, 0, 200}, Case{499, 14, 5, 150},
                          Case{503, 14, 20, 150}, Case{505, 14, 20, 150}, Case{508, 14, 5, 150},
                          Case{kLeague, 14, 5, 150}}) {
        CMatch other;
        // No fixture index is set here, and the two countries are used even for club competition
        // ids.
        other.setUpFromFixture(kMatchId, c.competition, kGround, kCountryA, kCountryB, 14, 5, 2013, 0);
        EXPECT_EQ(14, other.mc_startDate.mi_day) << c.competition;
        EXPECT_EQ(c.endDay, other.mc_endDate.mi_day) << c.competition;
        EXPECT_EQ(c.minOvers, other.mi_minOvers) << c.competition;
        EXPECT_EQ(c.followOn, other.mi_followOnMargin) << c.competition;
    }
}

TEST_F(MatchSetupTest, ComputerSidesGetSheetsConditionsAndToss)
{
    // The seed fixes the toss and selection, so the expectations below repeat from run to run.
    seedRandom(4);
    std::unique_ptr<CMatch> match = setUp(kLeague, kHomeClub, kAwayClub);
    const CMatch& m = *match;

    // Two sheets of eleven distinct players of their own club, engaged today.
    const std::vector<int32_t> home = sheet(m.mc_side1);
    const std::vector<int32_t> away = sheet(m.mc_side2);
    std::set<int32_t> all(home.begin(), home.end());
    all.insert(away.begin(), away.end());
    // 22 distinct ids means no player is on both sheets or twice on one sheet.
    EXPECT_EQ(22u, all.size());
    // By construction the home club holds players 0 to 15 and the away club players 16 to 31.
    for (int32_t p : home)
        EXPECT_TRUE(p >= 0 && p < 16) << p;
    for (int32_t p : away)
        EXPECT_TRUE(p >= 16 && p < 32) << p;
    for (int32_t p : all)
        EXPECT_EQ(kMatchId, player(p).mi_currentMatch);

    // The roles, as positions on the sheet; the keeper is the club's keeper.
    EXPECT_EQ(0, home[static_cast<size_t>(m.mc_side1.mi_keeperSlot[0])]);
    EXPECT_EQ(16, away[static_cast<size_t>(m.mc_side2.mi_keeperSlot[0])]);
    for (const CMatchSide* side : {&m.mc_side1, &m.mc_side2}) {
        for (int k = 0; k < 4; ++k) {
            // A computer side holds the same captain and keeper in all four role entries.
            EXPECT_EQ(side->mi_captainSlot[0], side->mi_captainSlot[k]);
            EXPECT_EQ(side->mi_keeperSlot[0], side->mi_keeperSlot[k]);
        }
        EXPECT_NE(side->mi_openingBowler1, side->mi_openingBowler2);
    }
    // The club keeps the eleven and its roles in its twenty-over row.
    for (int k = 0; k < 11; ++k)
        EXPECT_EQ(home[static_cast<size_t>(k)], club(kHomeClub).mi_xi[2][k]);
    EXPECT_EQ(0, club(kHomeClub).mi_roleSlots[2][0]);
    EXPECT_EQ(home[static_cast<size_t>(m.mc_side1.mi_captainSlot[0])], club(kHomeClub).mi_roleSlots[2][1]);

    // The sheet entry starts from the player.
    const CMatchPlayer& entry = m.mc_side1.mc_players[3];
    const CPlayer& p = player(entry.mi_player);
    // Stamina and start fitness both begin at the player's fitness; the settled value is (form +
    // 15) / 20, for example form 1 gives 0.8, and is held at 0 or above.
    EXPECT_FLOAT_EQ(p.mf_fitness, entry.mf_stamina);
    EXPECT_FLOAT_EQ(p.mf_fitness, entry.mf_startFitness);
    EXPECT_FLOAT_EQ(p.mf_morale, entry.mf_morale);
    EXPECT_FLOAT_EQ(40.0f, entry.mf_opponentValue[5]);
    EXPECT_EQ(40, entry.mi_opponentValue[5]);
    EXPECT_FLOAT_EQ(std::max(0.0f, (p.mf_battingForm + 15.0f) / 20.0f), entry.mf_settled[5]);

    // Toss made, innings lined up from the sheets.
    EXPECT_TRUE(m.mi_tossWinner == kHomeClub || m.mi_tossWinner == kAwayClub);
    // Decision 1 means batting, so the toss winner bats first.
    EXPECT_EQ(1, m.mi_tossDecision);
    EXPECT_EQ(m.mi_tossWinner, m.mi_battingTeam);
    EXPECT_NE(m.mi_battingTeam, m.mi_fieldingTeam);
    const std::vector<int32_t>& batting = m.mi_battingTeam == kHomeClub ? home : away;
    const std::vector<int32_t>& fielding = m.mi_battingTeam == kHomeClub ? away : home;
    // Slots 0 and 2 follow the first-batting side and slots 1 and 3 the other side; each lists its
    // batsmen in sheet order and the opponents in mc_bowling, with batting order 0 to 10.
    for (int slot = 0; slot < 4; ++slot) {
        const CInnings& innings = m.mc_innings[slot];
        const bool first = slot % 2 == 0;
        EXPECT_EQ(first ? m.mi_battingTeam : m.mi_fieldingTeam, innings.mi_battingTeam);
        for (int i = 0; i < 11; ++i) {
            EXPECT_EQ((first ? batting : fielding)[static_cast<size_t>(i)], innings.mc_batting[i].mi_player);
            EXPECT_EQ((first ? fielding : batting)[static_cast<size_t>(i)], innings.mc_bowling[i].mi_player);
            EXPECT_EQ(i, innings.mi_battingOrder[i]);
        }
    }
    // Only the two openers start not out; everyone else starts as did not bat.
    EXPECT_EQ(kHowOutNotOut, m.mc_innings[0].mc_batting[0].mi_dismissal);
    EXPECT_EQ(kHowOutNotOut, m.mc_innings[0].mc_batting[1].mi_dismissal);
    EXPECT_EQ(kHowOutDidNotBat, m.mc_innings[0].mc_batting[2].mi_dismissal);
    EXPECT_EQ(batting[0], m.mc_innings[0].mc_partnerships[0].mi_batsmanA);
    EXPECT_EQ(batting[1], m.mc_innings[0].mc_partnerships[0].mi_batsmanB);
    EXPECT_EQ(kPartnershipInProgress, m.mc_innings[0].mc_partnerships[0].mi_state);
    const CMatchSide& fieldingSide = m.mi_fieldingTeam == kHomeClub ? m.mc_side1 : m.mc_side2;
    EXPECT_EQ(fieldingSide.mi_openingBowler1, m.mi_endBowler1);
    EXPECT_EQ(fieldingSide.mi_openingBowler2, m.mi_endBowler2);
    EXPECT_EQ(m.mi_endBowler1, m.mi_bowler);
    // The keeper is expected to be last in the bowling preference.
    EXPECT_EQ(fieldingSide.mi_keeperSlot[0], m.mi_bowlingPreference[10]) << "the keeper bowls last";

    // Twenty overs, four a bowler, the league's conditions and clock.
    EXPECT_EQ(kMatchTwenty, m.mi_type);
    EXPECT_EQ(20, m.mc_innings[0].mi_overs);
    EXPECT_EQ(20, m.mc_innings[1].mi_overs);
    EXPECT_EQ(4, m.mc_playingConditions.mi_maxBowlerOvers);
    // The 40 overs a day and the 18:30 start come from kLeague's conditions.
    EXPECT_EQ(40, m.mi_oversLeftToday);
    EXPECT_EQ(18, m.mc_clock.mi_hour);
    EXPECT_EQ(30, m.mc_clock.mi_minute);
    EXPECT_EQ(kStatePlay, m.mi_state);
    EXPECT_EQ(1, m.mb_aiOnly);
    EXPECT_EQ(1, m.mi_bowlerRefresh);   // the bowler is read once an over
    EXPECT_EQ(0, m.mb_commentary);
    EXPECT_EQ(0, m.mb_userSide1 + m.mb_userSide2);
    EXPECT_TRUE(hasEvent(m, kEventInningsStart, -1, m.mi_battingTeam));
    // The sessions fit three a day, numbered from 1: index 4 is session 5 on day 2, and index 14
    // falls on day 14 / 3 + 1 = 5.
    EXPECT_EQ(1, m.mc_sessions[0].mi_day);
    EXPECT_EQ(2, m.mc_sessions[4].mi_day);
    EXPECT_EQ(5, m.mc_sessions[4].mi_sessionNumber);
    EXPECT_EQ(5, m.mc_sessions[14].mi_day);
}

TEST_F(MatchSetupTest, BowlerLimitsAndOversInADay)
{
    addSeries(600, 0, kCountryA, kCountryB);
    addSeries(601, 0, kCountryA + 200, kCountryB + 200);
    addSeries(602, 1, kCountryA, kCountryB);
    addSeries(603, 2, kCountryA, kCountryB);
    // Countries need squad lists for the rows setUp asks for: row 0 for the Test and youth
    // multi-day cases, and row 2 for the limited-overs ones.
    giveSquad(kCountryA, 0, 14);
    giveSquad(kCountryB, 0, 14);
    giveSquad(kCountryA + 200, 0, 14);
    giveSquad(kCountryB + 200, 0, 14);
    for (int32_t side : {kCountryA, kCountryB}) {
        giveSquad(side, 1, 14);
        giveSquad(side, 2, 14);
    }

    struct Case {
        int32_t competition, home, away, maxOvers, oversInDay;
    };
    // Case 509 takes 501's 50 overs a day but limits bowlers to four. Case 601 gets 110 overs a
    // day even though 500 says 90. Case 499 is played by clubs with no competition row and still
    // gets four overs and 50 a day.
    const Case cases[] = {
        {kLeague, kHomeClub, kAwayClub, 4, 40},     // its own conditions
        {kLeague40, kHomeClub, kAwayClub, 8, 40},   // a 40-over competition
        {509, kCountryA, kCountryB, 4, 50},         // the one-day rankings' conditions, four overs
        {600, kCountryA, kCountryB, 90, 90},        // a Test
        {601, kCountryA + 200, kCountryB + 200, 90, 110},  // youth multi-day: 110 overs a day
        {499, kHomeClub, kAwayClub, 4, 50},         // twenty overs whatever the conditions say
        {602, kCountryA, kCountryB, 10, 50},        // a one-day international: the rankings' conditions
        {603, kCountryA, kCountryB, 4, 50},         // a twenty-over international: the same, four overs
    };
    for (const Case& c : cases) {
        // The previous case's setUp marked its players as engaged, so they are freed before the
        // next selection.
        for (CPlayer& p : db_players)
            p.mi_currentMatch = -1;
        std::unique_ptr<CMatch> m = setUp(c.competition, c.home, c.away);
        EXPECT_EQ(c.maxOvers, m->mc_playingConditions.mi_maxBowlerOvers) << c.competition;
        EXPECT_EQ(c.oversInDay, m->mi_oversLeftToday) << c.competition;
    }
}

TEST_F(MatchSetupTest, OneDayInternationalTakesItsFirstPowerplay)
{
    giveSquad(kCountryA, 2, 12);
    giveSquad(kCountryB, 2, 12);
    // Competition 505 has no conditions of its own.
    std::unique_ptr<CMatch> m = setUp(505, kCountryA, kCountryB);
    ASSERT_EQ(kMatchOdi, m->mi_type);
    // Powerplay 0 of the first innings is expected to be taken already at set-up, with an event
    // recorded for it.
    EXPECT_EQ(1, m->mc_innings[0].mb_powerplayTaken[0]);
    EXPECT_TRUE(std::any_of(m->mvo_events.begin(), m->mvo_events.end(),
                            [](const CMatchEvent& e) { return e.mi_kind == kEventPowerplay; }));
}

TEST_F(MatchSetupTest, ShortSidesGetFillersBeforeTheMatch)
{
    // The away club has nine fit players: two fillers join its squad.
    for (int32_t p = 16; p < 23; ++p)
        player(p).mb_injured = 1;
    // An international side with six in its squad list: five fillers join it.
    giveSquad(kCountryC, 2, 6);
    // New players are appended, so any id at or above this count is one made during set-up.
    const size_t before = db_players.size();

    std::unique_ptr<CMatch> clubMatch = setUp(kLeague, kHomeClub, kAwayClub);
    EXPECT_TRUE(logContains("fillers made"));
    std::vector<int32_t> away = sheet(clubMatch->mc_side2);
    EXPECT_EQ(11u, std::set<int32_t>(away.begin(), away.end()).size());
    int fillers = 0;
    for (int32_t p : away) {
        EXPECT_FALSE(player(p).mb_injured) << p;
        // Player 0 is the home keeper, so an away sheet holding 0 would mean an empty place was
        // left unfilled.
        EXPECT_NE(0, p) << "no empty place filled with player 0";
        if (static_cast<size_t>(p) >= before) {
            ++fillers;
            EXPECT_EQ(1, player(p).mb_generated);
            EXPECT_TRUE(isIdInList(p, std::vector<int32_t>(std::begin(club(kAwayClub).mi_squad),
                                                           std::end(club(kAwayClub).mi_squad))));
        }
    }
    EXPECT_EQ(2, fillers);
    // Injured squad players left out have missed a match; a fit one left out
    // has not.
    EXPECT_EQ(1, player(16).mi_missedMatches[2]);
    const std::vector<int32_t> home = sheet(clubMatch->mc_side1);
    // Five fit home players are left out each time, and none of them counts a missed match.
    for (int32_t p = 0; p < 16; ++p) {
        if (!isIdInList(p, home)) {
            EXPECT_EQ(0, player(p).mi_missedMatches[2]) << p;
        }
    }

    giveSquad(kCountryA, 2, 12);
    const size_t beforeSide = db_players.size();
    // Country A plays country C in 509, which makes a twenty-over match of row 2; C's six-player
    // list must grow to eleven.
    std::unique_ptr<CMatch> sideMatch = setUp(509, kCountryA, kCountryC);
    const std::vector<int32_t> visitors = sheet(sideMatch->mc_side2);
    EXPECT_EQ(11u, std::set<int32_t>(visitors.begin(), visitors.end()).size());
    const std::vector<int32_t>& squad = country(kCountryC).mi_squads[2];
    EXPECT_EQ(11u, squad.size());
    for (int32_t p : visitors) {
        EXPECT_TRUE(isIdInList(p, squad)) << p;
        if (static_cast<size_t>(p) >= beforeSide) {
            EXPECT_EQ(kCountryC, player(p).mi_nationality);
        }
    }
    for (int k = 0; k < 11; ++k)
        EXPECT_EQ(visitors[static_cast<size_t>(k)], country(kCountryC).mi_xi[2][k]);
}

TEST_F(MatchSetupTest, MissingRankingConditionsFallBackToTwentyOverOnes)
{
    // With 500 and 501 gone, neither the Test nor the international lookup finds any conditions.
    db_competitions.erase(std::remove_if(db_competitions.begin(), db_competitions.end(),
                                         [](const CCompetition& c) { return c.mi_id == 500 || c.mi_id == 501; }),
                          db_competitions.end());
    addSeries(600, 0, kCountryA, kCountryB);
    giveSquad(kCountryA, 0, 12);
    giveSquad(kCountryB, 0, 12);
    giveSquad(kCountryA, 2, 12);
    giveSquad(kCountryB, 2, 12);

    std::unique_ptr<CMatch> t20 = setUp(509, kCountryA, kCountryB);
    EXPECT_TRUE(logContains("Error no playing conditions in competition 501"));
    // The values used instead (four overs, 40 a day, 17:00) are not kLeague's, which starts at
    // 18:30.
    EXPECT_EQ(4, t20->mc_playingConditions.mi_maxBowlerOvers);
    EXPECT_EQ(40, t20->mi_oversLeftToday);
    EXPECT_EQ(17, t20->mc_clock.mi_hour);
    EXPECT_EQ(0, t20->mc_clock.mi_minute);

    // Frees the players engaged by the first match so the Test can pick them again.
    for (CPlayer& p : db_players)
        p.mi_currentMatch = -1;
    std::unique_ptr<CMatch> test = setUp(600, kCountryA, kCountryB);
    ASSERT_EQ(kMatchTest, test->mi_type);
    EXPECT_TRUE(logContains("Error no playing conditions for tests"));
    EXPECT_EQ(4, test->mc_playingConditions.mi_maxBowlerOvers);
    EXPECT_EQ(17, test->mc_clock.mi_hour);
}

TEST_F(MatchSetupTest, UserSideUsesItsOwnElevenAndWaitsForTheToss)
{
    // Any coach whose club is kHomeClub makes that club a user side for setUp.
    CCoach coach;
    coach.mi_club = kHomeClub;
    db_coaches.push_back(coach);
    ASSERT_TRUE(isTeamControlledByCoach(kHomeClub, 0));

    // The user's twenty-over eleven: players 15 down to 5, with his roles;
    // the day simulation has made twenty-over the club's current format.
    CTeam& home = club(kHomeClub);
    // The current format is set to 2 so that the stored twenty-over row is the one used.
    home.mi_xiFormat = 2;
    for (int k = 0; k < 11; ++k)
        home.mi_xi[2][k] = 15 - k;
    home.mi_roleSlots[2][0] = 6;   // keeper at position 9
    home.mi_roleSlots[2][1] = 14;  // captain at position 1
    home.mi_roleSlots[2][2] = 12;  // opening bowlers at positions 3 and 4
    home.mi_roleSlots[2][3] = 11;

    std::unique_ptr<CMatch> match = setUp(kLeague, kHomeClub, kAwayClub);
    const CMatch& m = *match;
    for (int k = 0; k < 11; ++k)
        EXPECT_EQ(15 - k, m.mc_side1.mc_players[k].mi_player);
    EXPECT_EQ(1, m.mc_side1.mi_captainSlot[0]);
    EXPECT_EQ(9, m.mc_side1.mi_keeperSlot[0]);
    EXPECT_EQ(3, m.mc_side1.mi_openingBowler1);
    EXPECT_EQ(4, m.mc_side1.mi_openingBowler2);

    EXPECT_EQ(1, m.mb_userSide1);
    EXPECT_EQ(0, m.mb_userSide2);
    EXPECT_EQ(1, m.mb_commentary);
    EXPECT_EQ(0, m.mb_aiOnly);
    EXPECT_EQ(0, m.mi_bowlerRefresh);   // the bowler is read every ball
    // Toss winner 0 means the toss waits for the user, so no innings start is recorded.
    EXPECT_EQ(0, m.mi_tossWinner);
    EXPECT_FALSE(std::any_of(m.mvo_events.begin(), m.mvo_events.end(),
                             [](const CMatchEvent& e) { return e.mi_kind == kEventInningsStart; }));
}

TEST_F(MatchSetupTest, UserElevenWithAnEmptyPlaceIsChosenAutomatically)
{
    // The row of the current format is complete, the twenty-over row that
    // would be used is not.
    CTeam& home = club(kHomeClub);
    // The current format is 0, but a twenty-over match reads row 2.
    home.mi_xiFormat = 0;
    for (int k = 0; k < 11; ++k) {
        home.mi_xi[0][k] = k;
        home.mi_xi[2][k] = k;
    }
    home.mi_xi[2][6] = -1;

    CMatch m;
    m.setUpFromFixture(kMatchId, kLeague, kGround, kHomeClub, kAwayClub, 14, 5, 2013, 0);
    // Called without prepareMatchStart, so only the eleven is chosen here.
    m.pickPlayingEleven(kHomeClub, 0);
    const std::vector<int32_t> players = sheet(m.mc_side1);
    EXPECT_EQ(11u, std::set<int32_t>(players.begin(), players.end()).size());
    for (int k = 0; k < 11; ++k)
        EXPECT_NE(-1, home.mi_xi[2][k]);
}

TEST_F(MatchSetupTest, EqualOpeningBowlersOfAUserElevenAreSeparated)
{
    struct Case {
        int32_t position, first, second;
    };
    // When both openers share one position, the second keeps it and the first moves: from 9 to 10,
    // or from 4 to 9.
    for (const Case& c : {Case{9, 10, 9}, Case{4, 9, 4}}) {
        CTeam& home = club(kHomeClub);
        home.mi_xiFormat = 2;
        for (int k = 0; k < 11; ++k)
            home.mi_xi[2][k] = k;
        home.mi_roleSlots[2][2] = c.position;
        home.mi_roleSlots[2][3] = c.position;
        CMatch m;
        m.setUpFromFixture(kMatchId, kLeague, kGround, kHomeClub, kAwayClub, 14, 5, 2013, 0);
        m.pickPlayingEleven(kHomeClub, 0);
        EXPECT_EQ(c.first, m.mc_side1.mi_openingBowler1) << c.position;
        EXPECT_EQ(c.second, m.mc_side1.mi_openingBowler2) << c.position;
    }
}

TEST_F(MatchSetupTest, TossWeightsFollowWeatherAndPitch)
{
    CMatch m;
    m.setUpFromFixture(kMatchId, kLeague, kGround, kHomeClub, kAwayClub, 14, 5, 2013, 0);
    // Both sheets must be filled before doToss, which lines up the innings from them.
    m.selectEleven(kHomeClub, 2, 0);
    m.selectEleven(kAwayClub, 2, 0);

    // Tropical weather on a flat pitch: a computer winner always bats.
    m.mc_conditions.mf_climate = 95.0f;
    m.mc_conditions.mf_turn = 8.0f;
    // Fifty seeds make it likely that a single bowl decision would show.
    for (unsigned seed = 1; seed <= 50; ++seed) {
        seedRandom(seed);
        m.mi_tossWinner = 0;
        m.mi_tossDecision = 0;
        m.doToss();
        EXPECT_EQ(1, m.mi_tossDecision) << seed;
        EXPECT_EQ(m.mi_tossWinner, m.mi_battingTeam);
    }
    // Very cloudy on a turning pitch: bat only when rand() % 190 <= 5.
    m.mc_conditions.mf_climate = 10.0f;
    m.mc_conditions.mf_turn = 2.0f;
    int bats = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        seedRandom(seed);
        // Reseeding before and after the draw gives doToss the same first value, which works only
        // if doToss's first draw is this one.
        const int32_t expected = randomDraw(190) <= 5 ? 1 : 2;
        seedRandom(seed);
        // Away wins the toss, so bowling makes the home side bat.
        m.mi_tossWinner = kAwayClub;
        m.doToss();
        EXPECT_EQ(expected, m.mi_tossDecision) << seed;
        EXPECT_EQ(expected == 1 ? kAwayClub : kHomeClub, m.mi_battingTeam) << seed;
        bats += m.mi_tossDecision == 1;
    }
    // Six of 190 values bat, about 3 percent, or roughly 9 of 300 seeds; 30 is a loose bound.
    EXPECT_LT(bats, 30);

    // A user winner keeps his choice; without one nothing is lined up.
    m.mb_userSide1 = 1;
    m.mi_tossWinner = kHomeClub;
    m.mi_tossDecision = 0;
    m.mi_battingTeam = 0;
    m.doToss();
    EXPECT_EQ(0, m.mi_battingTeam);
    // A decision of 2 means bowling, so the away side bats.
    m.mi_tossDecision = 2;
    m.doToss();
    EXPECT_EQ(kAwayClub, m.mi_battingTeam);
    EXPECT_EQ(kHomeClub, m.mi_fieldingTeam);
}

// The side the user runs keeps the choice he made at the toss whether it is
// the home or the away side; a toss the computer's side wins is decided by
// the weights, also when the user runs the other side. The sky and pitch
// here make a computer winner always bat; the user chose to bowl.
TEST_F(MatchSetupTest, OnlyTheUsersOwnTossWinKeepsHisChoice)
{
    struct Case {
        int32_t userClub;   // 0: no user side
        int32_t winner;
        bool kept;
    };
    const Case cases[] = {
        {kHomeClub, kHomeClub, true},  {kAwayClub, kAwayClub, true},  {kHomeClub, kAwayClub, false},
        {kAwayClub, kHomeClub, false}, {0, kHomeClub, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "user " << c.userClub << ", toss won by " << c.winner);
        // Coaches are cleared for each case so only that case's user side is set up.
        db_coaches.clear();
        for (CPlayer& p : db_players)
            p.mi_currentMatch = -1;   // free again after the last case's match
        if (c.userClub != 0) {
            CCoach coach;
            coach.mi_club = c.userClub;
            db_coaches.push_back(coach);
        }
        std::unique_ptr<CMatch> match = setUp(kLeague, kHomeClub, kAwayClub);
        CMatch& m = *match;
        EXPECT_EQ(c.userClub == kHomeClub ? 1 : 0, m.mb_userSide1);
        EXPECT_EQ(c.userClub == kAwayClub ? 1 : 0, m.mb_userSide2);
        // The sky and pitch are set after setUp so that doToss, not set-up, decides from them.
        m.mc_conditions.mf_climate = 95.0f;
        m.mc_conditions.mf_turn = 8.0f;
        seedRandom(7);
        m.mi_tossWinner = c.winner;
        // Decision 2 stands for the user's choice to bowl; it is kept only when the user's own
        // side won.
        m.mi_tossDecision = 2;
        m.doToss();
        const int32_t loser = c.winner == kHomeClub ? kAwayClub : kHomeClub;
        EXPECT_EQ(c.kept ? 2 : 1, m.mi_tossDecision);
        EXPECT_EQ(c.kept ? loser : c.winner, m.mi_battingTeam);
        EXPECT_EQ(c.kept ? c.winner : loser, m.mi_fieldingTeam);
        // The innings are lined up for the side that bats first: its
        // players bat in the first innings and bowl in the second.
        const CMatchSide& bats = m.mi_battingTeam == kHomeClub ? m.mc_side1 : m.mc_side2;
        const CMatchSide& fields = m.mi_battingTeam == kHomeClub ? m.mc_side2 : m.mc_side1;
        ASSERT_NE(bats.mc_players[0].mi_player, fields.mc_players[0].mi_player);
        EXPECT_EQ(m.mi_battingTeam, m.mc_innings[0].mi_battingTeam);
        EXPECT_EQ(m.mi_fieldingTeam, m.mc_innings[1].mi_battingTeam);
        for (int k : {0, 10}) {
            EXPECT_EQ(bats.mc_players[k].mi_player, m.mc_innings[0].mc_batting[k].mi_player) << k;
            EXPECT_EQ(fields.mc_players[k].mi_player, m.mc_innings[0].mc_bowling[k].mi_player) << k;
            EXPECT_EQ(fields.mc_players[k].mi_player, m.mc_innings[1].mc_batting[k].mi_player) << k;
            EXPECT_EQ(bats.mc_players[k].mi_player, m.mc_innings[1].mc_bowling[k].mi_player) << k;
        }
    }
}

// On a pitch that neither turns much nor little, the weather type alone
// weighs batting against bowling: a computer winner bats when a draw of
// the summed weights is at most the batting weight. The region's bands are
// 20, 40, 50, 70 and 90.
TEST_F(MatchSetupTest, TossWeightsOfEachWeatherType)
{
    CMatch m;
    m.setUpFromFixture(kMatchId, kLeague, kGround, kHomeClub, kAwayClub, 14, 5, 2013, 0);
    m.selectEleven(kHomeClub, 2, 0);
    m.selectEleven(kAwayClub, 2, 0);
    struct Case {
        float climate;
        int32_t bat, bowl;
    };
    // Climate 45 lies between the bands 40 and 50, giving a draw over 75 that bats at 50 or less.
    // With the same sky, the turning pitch in the earlier test is expected to draw over 190, which
    // implies 90 more bowling weight.
    const Case cases[] = {{10.0f, 5, 95}, {30.0f, 10, 45}, {45.0f, 50, 25},
                          {60.0f, 60, 20}, {80.0f, 80, 10}, {95.0f, 100, 0}};
    // Turn 5 leaves the pitch neutral, so only the weather bands matter.
    m.mc_conditions.mf_turn = 5.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "climate " << c.climate);
        m.mc_conditions.mf_climate = c.climate;
        for (unsigned seed = 1; seed <= 60; ++seed) {
            seedRandom(seed);
            const int32_t expected = randomDraw(c.bat + c.bowl) <= c.bat ? 1 : 2;
            seedRandom(seed);
            m.mi_tossWinner = kAwayClub;
            m.doToss();
            EXPECT_EQ(expected, m.mi_tossDecision) << seed;
        }
    }
}

TEST_F(MatchSetupTest, AutoTossBowlsWhenTheRegionSaysSo)
{
    CMatch m;
    m.setUpFromFixture(kMatchId, kLeague, kGround, kHomeClub, kAwayClub, 14, 5, 2013, 0);
    // The values 49 and 50 are either side of the point where autoToss starts to bowl.
    for (int32_t value : {0, 49, 50, 80}) {
        db_weatherRegions[0].mi_extra = value;
        m.autoToss();
        EXPECT_EQ(value >= 50 ? 2 : 1, m.mi_tossDecision) << value;
        EXPECT_TRUE(m.mi_tossWinner == kHomeClub || m.mi_tossWinner == kAwayClub);
    }
}

TEST_F(MatchSetupTest, LineUpEndBowlersAndBowlingPreference)
{
    CMatch m;
    m.setUpFromFixture(kMatchId, kLeague, kGround, kHomeClub, kAwayClub, 14, 5, 2013, 0);
    int32_t home[11], away[11];
    for (int k = 0; k < 11; ++k) {
        home[k] = k;
        away[k] = 16 + k;
    }
    // The arguments 0 and 0 put captain and keeper at position 0, and 9 and 10 are the openers.
    m.fillTeamSheet(1, home, 0, 0, 9, 10);
    m.fillTeamSheet(2, away, 0, 0, 9, 10);
    // The home side bats, so the away side's openers are the ones read.
    m.mi_battingTeam = kHomeClub;
    m.mi_fieldingTeam = kAwayClub;

    struct Case {
        int32_t opener1, opener2, end1, end2;
    };
    // A negative first opener becomes position 9, a negative second becomes 10, and equal openers
    // fall back to 9 and 10; distinct valid openers are kept.
    for (const Case& c : {Case{-1, 3, 9, 3}, Case{4, -1, 4, 10}, Case{4, 4, 9, 10}, Case{2, 7, 2, 7}}) {
        m.mc_side2.mi_openingBowler1 = c.opener1;
        m.mc_side2.mi_openingBowler2 = c.opener2;
        m.lineUpInnings();
        EXPECT_EQ(c.end1, m.mi_endBowler1) << c.opener1 << " " << c.opener2;
        EXPECT_EQ(c.end2, m.mi_endBowler2) << c.opener1 << " " << c.opener2;
        EXPECT_EQ(c.end1, m.mi_bowler);
    }

    // Best bowlers first; equal values keep their sheet order; the keeper
    // (valued 0) behind every bowler of positive value.
    for (int k = 0; k < 11; ++k) {
        // Positions 0 to 4 get skill 10 and 5 to 10 get skill 40, then position 2 is raised to 90,
        // and the keeper is moved to position 7.
        player(16 + k).mi_bowlSkill = k < 5 ? 10 : 40;
        player(16 + k).mf_bowlingForm = 0.0f;
    }
    player(16 + 2).mi_bowlSkill = 90;
    m.mc_side2.mi_keeperSlot[0] = 7;
    m.lineUpInnings();
    // First 2 (skill 90), then the 40s in sheet order without the keeper at 7, then the 10s, and
    // the keeper last.
    const int32_t expected[11] = {2, 5, 6, 8, 9, 10, 0, 1, 3, 4, 7};
    for (int k = 0; k < 11; ++k)
        EXPECT_EQ(expected[k], m.mi_bowlingPreference[k]) << k;
}

TEST_F(MatchSetupTest, TeamSheetReplacesEmptyAndUnknownPlayers)
{
    CMatch m;
    // The id and type are set directly, with no fixture set-up, before the sheet is filled.
    m.mi_id = kMatchId;
    m.mi_type = kMatchT20i;
    // Entries -1 and 9999 are not players, so both are expected to become player 0.
    int32_t eleven[11] = {3, -1, 5, 9999, 7, 8, 9, 10, 11, 12, 13};
    player(5).mi_bowlingType = 5;
    player(7).mi_bowlingType = 6;
    // Captain 12, keeper -3 and second opener 40 lie outside 0 to 10, so each is expected to
    // become position 0, while opener 4 is kept.
    m.fillTeamSheet(2, eleven, 12, -3, 4, 40);
    EXPECT_EQ(0, eleven[1]) << "the caller's entry too";
    EXPECT_EQ(0, m.mc_side2.mc_players[1].mi_player);
    EXPECT_EQ(0, m.mc_side2.mc_players[3].mi_player);
    // Bowling type 5 gives class 1 and type 6 gives class 2; player 3, a batsman of type 0, gets
    // class 0.
    EXPECT_EQ(1, m.mc_side2.mc_players[2].mi_bowlerClass);
    EXPECT_EQ(2, m.mc_side2.mc_players[4].mi_bowlerClass);
    EXPECT_EQ(0, m.mc_side2.mc_players[0].mi_bowlerClass);
    EXPECT_EQ(0, m.mc_side2.mi_captainSlot[2]);
    EXPECT_EQ(0, m.mc_side2.mi_keeperSlot[1]);
    EXPECT_EQ(4, m.mc_side2.mi_openingBowler1);
    EXPECT_EQ(0, m.mc_side2.mi_openingBowler2);
    EXPECT_EQ(kMatchId, player(13).mi_currentMatch);

    // A side number other than 1 or 2 fills nothing.
    int32_t other[11] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    m.fillTeamSheet(3, other, 0, 0, 9, 10);
    // Player 1 was not in the first eleven, so a -1 here shows that side 3 engaged nobody.
    EXPECT_EQ(-1, player(1).mi_currentMatch);
}

} // namespace
