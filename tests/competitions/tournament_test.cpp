// Tournaments on a small world of countries: the group draw and its
// schedule, the second stage, the knockout draws, results through the tables
// and slots, the close; squad requests and travel fatigue.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "world/cricket.h"
#include "world/news.h"
#include "competitions/competition.h"
#include "competitions/fixture.h"
#include "competitions/tour.h"
#include "competitions/tournament.h"
#include "competitions/standings_row_checks.h"
#include "data/tables.h"
#include "people/country.h"
#include "people/player.h"
#include "people/role_player.h"
#include "people/staff.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

constexpr int32_t kHost = 1;

// Countries 1..16; the host (1) has grounds 1..6 in that order of
// preference, country 2 ground 20 alone, country 3 grounds 30, 31, 32. The
// game on day 0 of season 374; one career coach, the user.
class TournamentTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_savedGame = g_cricket;
        g_cricket = &m_game;
        makeSeasonDate(374, 0, m_game.mo_date);
        m_game.mb_noSackings = 0;
        m_countries.swap(db_countries);
        m_grounds.swap(db_grounds);
        m_fixtures.swap(db_fixtures);
        m_competitions.swap(db_competitions);
        m_tournaments.swap(db_tournaments);
        m_coaches.swap(db_coaches);
        m_staff.swap(db_staff);
        m_players.swap(db_players);
        m_playerCount = g_playerCount;
        g_playerCount = 0;

        for (int32_t id = 1; id <= 16; ++id) {
            CCountry c;
            c.mi_id = id;
            c.mf_quality = 60.0f;
            db_countries.push_back(c);
        }
        auto addGround = [](int32_t id, int32_t country, int32_t importance) {
            CGround g;
            g.mi_id = id;
            g.mi_country = country;
            g.mi_importance = importance;
            db_grounds.push_back(g);
        };
        for (int32_t id = 1; id <= 6; ++id)
            addGround(id, kHost, 100 - id);
        addGround(20, 2, 50);
        for (int32_t id = 30; id <= 32; ++id)
            addGround(id, 3, 100 - id);
        db_coaches.emplace_back();
        m_game.mi_userCoach = 0;
    }

    void TearDown() override
    {
        stopLogCapture();
        m_countries.swap(db_countries);
        m_grounds.swap(db_grounds);
        m_fixtures.swap(db_fixtures);
        m_competitions.swap(db_competitions);
        m_tournaments.swap(db_tournaments);
        m_coaches.swap(db_coaches);
        m_staff.swap(db_staff);
        m_players.swap(db_players);
        g_playerCount = m_playerCount;
        g_cricket = m_savedGame;
    }

    // A tournament of `groups` first-stage groups with the sides' countries
    // as entrants (10000 + id), each group with round dates from day
    // g on, every 4 days; and its competition record.
    static CTournament& addTournament(int32_t id, const std::vector<std::vector<int32_t>>& groups,
                                      int32_t secondStageGroups = 0, int32_t host = kHost)
    {
        CCompetition c;
        c.mi_id = id;
        std::snprintf(c.ms_name, sizeof c.ms_name, "Cup %d", id);
        c.mi_kind = 2;
        c.mi_format = 8;
        c.mi_winPoints = 2;
        c.mi_tiePoints = 1;
        c.mi_drawPoints = 1;
        db_competitions.push_back(c);

        CTournament t;
        t.mi_id = id;
        t.mi_host = host;
        t.mi_startDay = 20;
        t.mi_curstage = kStageGroups;
        t.mi_firstStageGroupCount = static_cast<int32_t>(groups.size());
        t.mi_secondStageGroupCount = secondStageGroups;
        t.mvo_firstStage.resize(groups.size());
        t.mvo_secondStage.resize(static_cast<size_t>(secondStageGroups));
        for (size_t g = 0; g < groups.size(); ++g) {
            for (int32_t side : groups[g])
                t.mvo_entrants.push_back({static_cast<int32_t>(g) + 1, 10000 + side, 0});
            for (int32_t r = 0; r < 7; ++r)
                t.mvo_firstStage[g].mvo_roundDates.push_back({r + 1, static_cast<int32_t>(g) + 1,
                                                              static_cast<int32_t>(g) + 4 * r});
        }
        for (int32_t g = 0; g < secondStageGroups; ++g)
            for (int32_t r = 0; r < 3; ++r)
                t.mvo_secondStage[static_cast<size_t>(g)].mvo_roundDates.push_back({r + 1, 11 + g, 40 + g + 3 * r});
        for (int32_t k = 0; k < 4; ++k)
            t.mvo_quarterFinalDates.push_back({k + 1, 45, 60 + k});
        t.mvo_semiFinalDates = {{1, 50, 70}, {2, 50, 71}};
        t.mvo_finalDates = {{1, 75, 75}};
        db_tournaments.push_back(t);
        return db_tournaments.back();
    }

    static std::vector<CCoachMessage>& news() { return db_coaches[0].mc_messages; }

    // The fixtures of a tournament, as (home, away) pairs in table order.
    static std::vector<std::pair<int32_t, int32_t>> pairs(int32_t round)
    {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const CFixture& f : db_fixtures)
            if (f.mi_round == round)
                out.emplace_back(f.mi_homeTeam, f.mi_awayTeam);
        return out;
    }

    // Gives a group table its order: the sides in the order listed, by
    // points.
    static void setTable(CTournamentGroup& group, const std::vector<int32_t>& order, int32_t compo)
    {
        group.mvo_rows.clear();
        int32_t points = 100;
        for (int32_t side : order) {
            CStandingsRow row(side, compo);
            row.mi_points = points--;
            group.mvo_rows.push_back(row);
        }
    }

    CCricket m_game;
    CCricket* m_savedGame = nullptr;
    std::vector<CCountry> m_countries;
    std::vector<CGround> m_grounds;
    std::vector<CFixture> m_fixtures;
    std::vector<CCompetition> m_competitions;
    std::vector<CTournament> m_tournaments;
    std::vector<CCoach> m_coaches;
    std::vector<CStaff> m_staff;
    std::vector<CPlayer> m_players;
    int32_t m_playerCount = 0;
};

// ---------------------------------------------------------------------------
// The record

TEST_F(TournamentTest, ResetAndLookups)
{
    CTournament& t = addTournament(508, {{1, 2}, {3, 4}});
    t.mi_placings[0] = 7;
    t.mvo_firstStage[0].mvo_rows = {CStandingsRow(1, 508), CStandingsRow(2, 508)};
    t.mvo_firstStage[1].mvo_rows = {CStandingsRow(3, 508), CStandingsRow(4, 508)};
    EXPECT_EQ((std::array<int32_t, 3>{1, 0, -1}), t.findTeamsInCurrentStage(1, 3));
    EXPECT_EQ((std::array<int32_t, 3>{2, 1, 0}), t.findTeamsInCurrentStage(4, 3));
    EXPECT_EQ((std::array<int32_t, 3>{-1, -1, -1}), t.findTeamsInCurrentStage(9, 10));
    t.mi_curstage = kStageSecondGroups;
    EXPECT_EQ((std::array<int32_t, 3>{-1, -1, -1}), t.findTeamsInCurrentStage(1, 2));
    EXPECT_EQ((std::array<int32_t, 3>{1, 0, 1}), t.findTeamInFirstStage(1, 2));

    t.mi_semiFinalists[2] = 5;
    t.reset();
    EXPECT_EQ(kStageGroups, t.mi_curstage);
    EXPECT_TRUE(t.mvo_firstStage[0].mvo_rows.empty());
    EXPECT_EQ(7u, t.mvo_firstStage[0].mvo_roundDates.size());  // the groups' dates stay
    EXPECT_EQ(-1, t.mi_semiFinalists[2]);
    EXPECT_EQ(7, t.mi_placings[0]);  // placings stay
}

// Groups are lettered A to Z, then numbered from 27.
TEST(TournamentGroupLabels, LettersThenNumbers)
{
    const std::pair<int, const char*> cases[] = {{0, "Group A"}, {1, "Group B"},  {25, "Group Z"},
                                                 {26, "Group 27"}, {30, "Group 31"}, {-1, "Group 0"}};
    for (const auto& [index, label] : cases)
        EXPECT_EQ(label, groupLabel(index)) << index;
}

TEST_F(TournamentTest, EntrantSources)
{
    CCompetition league;
    league.mi_id = 7;
    league.mvo_standings = {CStandingsRow(1004, 7), CStandingsRow(1002, 7)};
    db_competitions.push_back(league);
    CTournament past;
    past.mi_id = 505;
    past.mi_placings[0] = 6;
    past.mi_placings[4] = 9;
    db_tournaments.push_back(past);

    struct Case {
        int32_t source, position, side;
    } cases[] = {{7, 2, 1002}, {7, 3, -1}, {7, 0, -1},  {505, 1, 6}, {505, 5, 9}, {505, 6, -1},
                 {503, 0, -1}, {1200, 0, 1200}, {10012, 0, 12}, {77, 1, -1}, {550, 1, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(c.side, tournamentEntrantSide({1, c.source, c.position})) << c.source << " " << c.position;
}

// ---------------------------------------------------------------------------
// Schedule and group stages

TEST_F(TournamentTest, GroupOfFourInItsRoundsAtTheHostsGrounds)
{
    CTournament& t = addTournament(508, {{5, 6, 7, 8}});
    t.generateSchedule();
    ASSERT_EQ(6u, db_fixtures.size());
    // Rows 1..4 are sides 5..8: 4 v 1, 3 v 2; 1 v 3, 4 v 2; 2 v 1, 4 v 3.
    const std::vector<std::pair<int32_t, int32_t>> expected = {{8, 5}, {7, 6}, {5, 7}, {8, 6}, {6, 5}, {8, 7}};
    EXPECT_EQ(expected, pairs(0));
    // The first round starts on the host's second ground; the second match
    // of the day finds it taken and moves on.
    EXPECT_EQ(2, db_fixtures[0].mi_ground);
    EXPECT_EQ(3, db_fixtures[1].mi_ground);
    EXPECT_EQ(4, db_fixtures[2].mi_ground);
    for (const CFixture& f : db_fixtures) {
        EXPECT_EQ(508, f.mi_compo);
        EXPECT_EQ(374, f.mo_date.mi_season);
    }
    EXPECT_EQ(20, db_fixtures[0].mo_date.mi_seasonDay);  // start day + offset 0
    EXPECT_EQ(24, db_fixtures[2].mo_date.mi_seasonDay);
    EXPECT_EQ(1, t.mb_started);
    EXPECT_EQ(kStageGroups, t.mi_curstage);
    EXPECT_EQ(20, t.mi_firstMatchDay);
    EXPECT_EQ(20, t.mi_firstDay);
    EXPECT_EQ(28, t.mi_lastDay);
    EXPECT_EQ(2012, t.mi_year);
    for (int32_t p : t.mi_placings)
        EXPECT_EQ(-1, p);
    // The competition lists the sides and runs this season; the start news.
    const CCompetition& c = getCompetition(getCompetitionIndex(508));
    EXPECT_EQ(374, c.mi_season);
    EXPECT_EQ((std::vector<int32_t>{5, 6, 7, 8}), std::vector<int32_t>(c.mai_teams, c.mai_teams + 4));
    ASSERT_FALSE(news().empty());
    EXPECT_EQ(6501, news().back().mi_kind);
    EXPECT_EQ(508, news().back().mi_competition);
}

TEST_F(TournamentTest, GroupOfFiveRestsOneSideARound)
{
    CTournament& t = addTournament(508, {{5, 6, 7, 8, 9}});
    t.generateSchedule();
    ASSERT_EQ(10u, db_fixtures.size());
    std::set<std::pair<int32_t, int32_t>> met;
    for (int32_t r = 0; r < 5; ++r) {
        std::set<int32_t> playing;
        for (const CFixture& f : db_fixtures) {
            if (f.mo_date.mi_seasonDay != 20 + 4 * r)
                continue;
            playing.insert(f.mi_homeTeam);
            playing.insert(f.mi_awayTeam);
            met.insert({std::min(f.mi_homeTeam, f.mi_awayTeam), std::max(f.mi_homeTeam, f.mi_awayTeam)});
        }
        EXPECT_EQ(4u, playing.size()) << r;
    }
    EXPECT_EQ(10u, met.size());
}

TEST_F(TournamentTest, EntrantWithoutASideIsLeftOut)
{
    CTournament& t = addTournament(508, {{5, 6, 7}});
    t.mvo_entrants.push_back({1, 77, 1});  // no competition 77
    t.mvo_entrants.push_back({3, 10009, 0}); // no third group
    startLogCapture();
    t.generateSchedule();
    EXPECT_TRUE(logContains("Tournament 508: no side for entrant of group 1 (source 77, position 1)"));
    EXPECT_EQ(3u, t.mvo_firstStage[0].mvo_rows.size());
    for (const CFixture& f : db_fixtures) {
        EXPECT_GT(f.mi_homeTeam, 0);
        EXPECT_GT(f.mi_awayTeam, 0);
    }
    EXPECT_EQ(3u, db_fixtures.size());
}

TEST_F(TournamentTest, GroupDrawNewsBySize)
{
    db_coaches[0].mi_countryPost = 5;
    const std::pair<std::vector<int32_t>, int32_t> cases[] = {
        {{5, 6, 7}, 65021},
        {{5, 6, 7, 8}, 6502},
        {{5, 6, 7, 8, 9, 10, 11}, 65025},
        {{5, 6, 7, 8, 9, 10, 11, 12}, kNewsUnset},
    };
    for (const auto& [sides, kind] : cases) {
        db_tournaments.clear();
        db_competitions.clear();
        db_fixtures.clear();
        news().clear();
        CTournament& t = addTournament(520, {sides});  // no start news for 520
        t.mvo_firstStage[0].mvo_roundDates.resize(8, {1, 1, 30});
        t.generateSchedule();
        ASSERT_EQ(1u, news().size()) << sides.size();
        const CCoachMessage& item = news()[0];
        EXPECT_EQ(kind, item.mi_kind) << sides.size();
        EXPECT_EQ(0, item.mi_number1);
        EXPECT_EQ(5, item.mi_number2);
        EXPECT_EQ(520, item.mi_competition);
        // The other sides in table order, the first two as the item's sides.
        std::vector<int32_t> others;
        for (const CStandingsRow& row : t.mvo_firstStage[0].mvo_rows)
            if (row.mi_team != 5)
                others.push_back(row.mi_team);
        EXPECT_EQ(others[0], item.mi_side1);
        EXPECT_EQ(others[1], item.mi_side2);
    }
}

// How many of each group go on, by the stage the groups lead to; the group
// draw's news says it.
TEST_F(TournamentTest, SidesThroughEachGroupFollowTheNextStage)
{
    const CTournamentRoundDate day = {1, 50, 30};
    const struct {
        int groups;
        int secondStageGroups;
        int quarterFinals;
        int semiFinals;
        int finals;
        int32_t through;
    } cases[] = {
        {4, 2, 0, 2, 1, 2},  // a second stage of the top two of four groups
        {2, 0, 4, 2, 1, 4},  // eight quarter-finalists from two groups
        {2, 0, 0, 2, 1, 2},  // straight semi-finals from two groups
        {4, 0, 0, 2, 1, 1},  // the four group winners in the semi-finals
        {2, 0, 0, 0, 1, 1},  // the group winners meet in the final
        {2, 0, 0, 0, 0, 0},  // groups that lead nowhere
    };
    for (const auto& c : cases) {
        db_tournaments.clear();
        db_competitions.clear();
        CTournament& t = addTournament(508, std::vector<std::vector<int32_t>>(static_cast<size_t>(c.groups)),
                                       c.secondStageGroups);
        t.mvo_secondStage.resize(static_cast<size_t>(c.secondStageGroups));
        t.mvo_quarterFinalDates.assign(static_cast<size_t>(c.quarterFinals), day);
        t.mvo_semiFinalDates.assign(static_cast<size_t>(c.semiFinals), day);
        t.mvo_finalDates.assign(static_cast<size_t>(c.finals), day);
        EXPECT_EQ(c.through, t.sidesThroughEachGroup())
            << c.groups << " groups, " << c.secondStageGroups << " second-stage groups";
    }
}

TEST_F(TournamentTest, GroupOrderRandomOnlyForTheContinentalAndLeagueTournaments)
{
    std::vector<int32_t> sides = {5, 6, 7, 8, 9, 10, 11, 12};
    CTournament& kept = addTournament(505, {sides});
    kept.mvo_firstStage[0].mvo_roundDates.resize(8, {1, 1, 30});
    kept.generateSchedule();
    std::vector<int32_t> order;
    for (const CStandingsRow& row : kept.mvo_firstStage[0].mvo_rows)
        order.push_back(row.mi_team);
    EXPECT_EQ(sides, order);

    bool shuffled = false;
    for (unsigned seed = 1; seed < 6 && !shuffled; ++seed) {
        seedRandom(seed);
        db_tournaments.clear();
        db_fixtures.clear();
        CTournament& t = addTournament(521, {sides});
        t.mvo_firstStage[0].mvo_roundDates.resize(8, {1, 1, 30});
        t.generateSchedule();
        order.clear();
        for (const CStandingsRow& row : t.mvo_firstStage[0].mvo_rows) {
            order.push_back(row.mi_team);
            EXPECT_EQ(0, row.mi_won);
        }
        shuffled = order != sides;
        EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), sides.begin()));
    }
    EXPECT_TRUE(shuffled);
}

TEST_F(TournamentTest, WithoutAHostEachMatchIsAtTheHomeSidesGround)
{
    CTournament& t = addTournament(508, {{2, 3, 4}}, 0, -1);
    t.generateSchedule();
    ASSERT_EQ(3u, db_fixtures.size());
    for (const CFixture& f : db_fixtures) {
        const int32_t expected = f.mi_homeTeam == 2 ? 20 : f.mi_homeTeam == 3 ? 30 : 187;
        EXPECT_EQ(expected, f.mi_ground) << f.mi_homeTeam;
    }
}

TEST_F(TournamentTest, TooFewRoundDatesStopTheSchedule)
{
    CTournament& t = addTournament(508, {{5, 6, 7}, {8, 9, 10, 11}});
    t.mvo_firstStage[1].mvo_roundDates.resize(2);
    startLogCapture();
    t.generateSchedule();
    EXPECT_TRUE(logContains("Not enough round dates to generate schedule for competition 508"));
    EXPECT_EQ(3u, db_fixtures.size());  // the first group's remain
    EXPECT_TRUE(news().empty());        // no start news
    EXPECT_EQ(-1, getCompetition(getCompetitionIndex(508)).mai_teams[0]);
}

TEST_F(TournamentTest, SquadsPreparedForTheTwentyOverTournament)
{
    CTournament& t = addTournament(508, {{5, 6}});
    t.generateSchedule();
    EXPECT_EQ(6, db_countries[4].mi_squadType);
    EXPECT_EQ(6, db_countries[5].mi_squadType);
    EXPECT_EQ(1, db_countries[6].mi_squadType);  // not an entrant
}

// Each computer-run entrant names its squads for the tournament at once:
// the twenty-over squad and its captain for the world twenty-over event,
// the one-day squad and its captain for every event. A side whose coach
// keeps the squad duty of the tournament's format is asked for it instead
// and its squads are left to him. Every side starts from squads of its first
// eleven players and no captains, from which a captain can be chosen.
TEST_F(TournamentTest, ComputerRunEntrantsNameTheirSquadsAndTheUsersSideIsAsked)
{
    // Eighteen players of each of countries 5, 6 and 7: two keepers, seven
    // batsmen, five pace bowlers and four spinners. Returns the first eleven.
    auto addSquadStock = [](int32_t country) {
        std::vector<int32_t> eleven;
        const char* roles = "kkbbbbbbbpppppssss";
        for (int k = 0; roles[k]; ++k) {
            const char role = roles[k];
            const int32_t id = addRolePlayer(role, 26, 40 + (k * 13) % 50, country, k);
            if (eleven.size() < 11)
                eleven.push_back(id);
        }
        return eleven;
    };
    const auto ofCountry = [](const std::vector<int32_t>& squad, int32_t country) {
        return std::all_of(squad.begin(), squad.end(), [country](int32_t id) {
            return id >= 0 && static_cast<size_t>(id) < db_players.size() &&
                   db_players[static_cast<size_t>(id)].mi_nationality == country;
        });
    };
    const auto holds = [](const std::vector<int32_t>& squad, int32_t id) {
        return std::find(squad.begin(), squad.end(), id) != squad.end();
    };
    const auto askedFor = [](int32_t country) {
        return std::any_of(news().begin(), news().end(),
                           [country](const CCoachMessage& m) { return m.mi_kind == 6007 && m.mi_side1 == country; });
    };
    const auto country = [](int32_t id) -> CCountry& { return db_countries[static_cast<size_t>(id - 1)]; };

    const struct {
        int32_t tournament;
        bool delegated;  // the user's coach has left the twenty-over matches to his assistant
        bool twentyOver;
    } cases[] = {{508, false, true}, {508, true, true}, {505, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tournament " << c.tournament << (c.delegated ? " delegated" : ""));
        db_players.clear();
        db_fixtures.clear();
        db_competitions.clear();
        db_tournaments.clear();
        news().clear();
        std::vector<int32_t> before[8];
        for (int32_t id = 5; id <= 7; ++id) {
            const float quality = country(id).mf_quality;
            country(id) = CCountry();
            country(id).mi_id = id;
            country(id).mf_quality = quality;
            before[id] = addSquadStock(id);
            country(id).mi_squads[1] = before[id];
            country(id).mi_squads[2] = before[id];
        }
        db_coaches[0] = CCoach();
        db_coaches[0].mi_countryPost = 7;  // the user runs country 7
        if (c.delegated)
            db_coaches[0].delegateDuty(2, 7);
        CTournament& t = addTournament(c.tournament, {{5, 6, 7}});
        if (c.tournament == 505)
            db_competitions.back().mi_format = 2;  // one-day internationals
        t.generateSchedule();

        for (int32_t id : {5, 6}) {
            SCOPED_TRACE(testing::Message() << "computer-run country " << id);
            const CCountry& side = country(id);
            EXPECT_FALSE(askedFor(id));
            if (c.twentyOver) {
                EXPECT_EQ(16u, side.mi_squads[2].size());
                EXPECT_TRUE(ofCountry(side.mi_squads[2], id));
                EXPECT_EQ(1, side.mb_squadConfirmed[3]);
                EXPECT_TRUE(holds(side.mi_squads[2], side.mi_captains[2]));
            } else {
                EXPECT_EQ(before[id], side.mi_squads[2]);
                EXPECT_EQ(0, side.mb_squadConfirmed[3]);
                EXPECT_EQ(-1, side.mi_captains[2]);
            }
            EXPECT_EQ(16u, side.mi_squads[1].size());
            EXPECT_TRUE(ofCountry(side.mi_squads[1], id));
            EXPECT_EQ(1, side.mb_squadConfirmed[2]);
            EXPECT_TRUE(holds(side.mi_squads[1], side.mi_captains[1]));
        }

        // The user's country: asked for its squad unless its coach has left
        // the tournament's format to his assistant, in which case the
        // computer names it as for any other side.
        const CCountry& user = country(7);
        EXPECT_EQ(!c.delegated, askedFor(7));
        if (c.delegated) {
            EXPECT_EQ(16u, user.mi_squads[2].size());
            EXPECT_TRUE(ofCountry(user.mi_squads[2], 7));
            EXPECT_EQ(1, user.mb_squadConfirmed[3]);
            EXPECT_TRUE(holds(user.mi_squads[2], user.mi_captains[2]));
            EXPECT_EQ(16u, user.mi_squads[1].size());
            EXPECT_EQ(1, user.mb_squadConfirmed[2]);
            EXPECT_TRUE(holds(user.mi_squads[1], user.mi_captains[1]));
        } else {
            EXPECT_EQ(before[7], user.mi_squads[2]);
            EXPECT_EQ(before[7], user.mi_squads[1]);
            EXPECT_EQ(0, user.mb_squadConfirmed[2]);
            EXPECT_EQ(0, user.mb_squadConfirmed[3]);
            EXPECT_EQ(-1, user.mi_captains[1]);
            EXPECT_EQ(-1, user.mi_captains[2]);
        }
        for (int32_t id = 5; id <= 7; ++id)
            EXPECT_EQ(c.tournament == 508 ? 6 : 3, country(id).mi_squadType) << id;
    }
}

TEST_F(TournamentTest, ContinentalGroupMatchesPutSquadEventsOnTheirTour)
{
    // Last season's tour of the slot comes first in the table; only this
    // season's tour receives the events, after the events it already had.
    struct Case {
        int32_t id;
        bool tourThisSeason;
        int32_t releaseAfter;  // days after the round date; 0 for no events
    };
    const Case cases[] = {{527, true, 5}, {520, true, 5}, {521, true, 2}, {549, true, 2},
                          {508, true, 0}, {550, true, 0}, {521, false, 0}};
    struct ToursKept {
        std::vector<CTour> saved;
        ToursKept() { saved.swap(db_tours); }
        ~ToursKept() { db_tours.swap(saved); }
    } keep;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        db_tours.clear();
        db_tournaments.clear();
        db_fixtures.clear();
        db_competitions.clear();
        for (int32_t season : {373, 374}) {
            CTour tour;
            tour.mi_slot = c.id;
            tour.mi_season = c.tourThisSeason ? season : 373;
            tour.mvo_itinerary.push_back({c.id, TOUR_EVENT_TOURNAMENT_NOTHING, 3, 0, -1, -1});
            db_tours.push_back(tour);
        }
        CTournament& t = addTournament(c.id, {{5, 6, 7, 8}, {9, 10, 11}});
        startLogCapture();
        t.generateSchedule();
        ASSERT_EQ(9u, db_fixtures.size());  // six matches of the four, three of the three

        EXPECT_EQ(1u, db_tours[0].mvo_itinerary.size());  // last season's tour untouched
        const std::vector<CTourEvent>& events = db_tours[1].mvo_itinerary;
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(TOUR_EVENT_TOURNAMENT_NOTHING, events[0].mi_code);
        if (c.releaseAfter == 0) {
            EXPECT_EQ(1u, events.size());
            if (!c.tourThisSeason) {
                EXPECT_TRUE(logContains("no tour of this season"));
            }
            stopLogCapture();
            continue;
        }
        stopLogCapture();
        // Each match, in schedule order, calls up both squads four days
        // before its round date and releases them after it.
        ASSERT_EQ(1u + 2 * db_fixtures.size(), events.size());
        for (size_t i = 0; i < db_fixtures.size(); ++i) {
            const CFixture& f = db_fixtures[i];
            const int32_t offset = f.mo_date.mi_seasonDay - t.mi_startDay;
            const CTourEvent& callUp = events[1 + 2 * i];
            const CTourEvent& release = events[2 + 2 * i];
            EXPECT_EQ(TOUR_EVENT_PAIRING_SQUADS, callUp.mi_code) << i;
            EXPECT_EQ(offset - 4, callUp.mi_day) << i;
            EXPECT_EQ(TOUR_EVENT_PAIRING_RELEASE, release.mi_code) << i;
            EXPECT_EQ(offset + c.releaseAfter, release.mi_day) << i;
            for (const CTourEvent* e : {&callUp, &release}) {
                EXPECT_EQ(0, e->mi_slot);
                EXPECT_EQ(0, e->mb_flag);
                EXPECT_EQ(f.mi_awayTeam, e->mi_arg1) << i;
                EXPECT_EQ(f.mi_homeTeam, e->mi_arg2) << i;
            }
        }
        // The second group's rounds fall on its own dates (offsets 1, 5, 9).
        EXPECT_EQ(1 - 4, events[1 + 2 * 6].mi_day);
    }
}

TEST_F(TournamentTest, SecondStageTakesTheTopTwoOfFourGroups)
{
    CTournament& t = addTournament(508, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}}, 2);
    t.generateSchedule();
    setTable(t.mvo_firstStage[0], {1, 2, 3}, 508);
    setTable(t.mvo_firstStage[1], {6, 5, 4}, 508);
    setTable(t.mvo_firstStage[2], {7, 9, 8}, 508);
    setTable(t.mvo_firstStage[3], {12, 10, 11}, 508);
    const size_t before = db_fixtures.size();
    t.startSecondStage();
    EXPECT_EQ(kStageSecondGroups, t.mi_curstage);
    std::vector<int32_t> one, two;
    for (const CStandingsRow& r : t.mvo_secondStage[0].mvo_rows)
        one.push_back(r.mi_team);
    for (const CStandingsRow& r : t.mvo_secondStage[1].mvo_rows)
        two.push_back(r.mi_team);
    EXPECT_EQ((std::vector<int32_t>{1, 5, 7, 10}), one);
    EXPECT_EQ((std::vector<int32_t>{2, 6, 9, 12}), two);
    ASSERT_EQ(before + 12, db_fixtures.size());
    for (size_t i = before; i < db_fixtures.size(); ++i)
        EXPECT_EQ(-81, db_fixtures[i].mi_round);
    // Each group's cursor starts again: both first rounds begin on ground 2.
    EXPECT_EQ(2, db_fixtures[before].mi_ground);
    EXPECT_EQ(2, db_fixtures[before + 6].mi_ground);

    // A second-stage result between the two groups is ignored.
    t.recordResult(1, 2, 1, 2, 0, 0, 0, 0, 100, 120, 90, 120);
    for (const CStandingsRow& r : t.mvo_secondStage[0].mvo_rows)
        EXPECT_EQ(0, r.mi_won + r.mi_lost + r.mi_runsFor);
}

TEST_F(TournamentTest, SecondStageNeedsFourGroups)
{
    CTournament& t = addTournament(508, {{1, 2, 3}, {4, 5, 6}}, 2);
    t.generateSchedule();
    startLogCapture();
    const size_t before = db_fixtures.size();
    t.startSecondStage();
    EXPECT_TRUE(logContains("no second stage"));
    EXPECT_EQ(kStageGroups, t.mi_curstage);
    EXPECT_EQ(before, db_fixtures.size());
}

// ---------------------------------------------------------------------------
// Knockouts

TEST_F(TournamentTest, QuarterFinalsFromTwoGroupsOfFour)
{
    CTournament& t = addTournament(505, {{1, 2, 3, 4}, {5, 6, 7, 8}});
    t.generateSchedule();
    setTable(t.mvo_firstStage[0], {1, 2, 3, 4}, 505);
    setTable(t.mvo_firstStage[1], {5, 6, 7, 8}, 505);
    db_fixtures.clear();
    t.drawQuarterFinals();
    EXPECT_EQ(kStageQuarterFinals, t.mi_curstage);
    // A1 v B4, A3 v B2, A2 v B3, A4 v B1.
    const std::vector<std::pair<int32_t, int32_t>> expected = {{1, 8}, {3, 6}, {2, 7}, {4, 5}};
    EXPECT_EQ(expected, pairs(-84));
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(k + 1, db_fixtures[static_cast<size_t>(k)].mi_ground);
        EXPECT_EQ(20 + 60 + k, db_fixtures[static_cast<size_t>(k)].mo_date.mi_seasonDay);
    }
    const CCompetition& c = getCompetition(getCompetitionIndex(505));
    EXPECT_EQ((std::vector<int32_t>{1, 8, 3, 6, 2, 7, 4, 5}), std::vector<int32_t>(c.mai_knockout, c.mai_knockout + 8));

    // Groups of three: no draw.
    CTournament& small = addTournament(507, {{1, 2, 3}, {4, 5, 6}});
    startLogCapture();
    db_fixtures.clear();
    small.drawQuarterFinals();
    EXPECT_TRUE(logContains("quarter-finals not drawn"));
    EXPECT_TRUE(db_fixtures.empty());
    EXPECT_EQ(kStageGroups, small.mi_curstage);
}

// The world cup's quarter-final draw moves the security of every coach in
// its groups: those through by one amount, those out by another. Other
// tournaments' draws leave it alone.
TEST_F(TournamentTest, TheWorldCupQuarterFinalDrawMovesTheSecurityOfEverySide)
{
    for (int32_t id : {505, 507}) {
        SCOPED_TRACE(testing::Message() << "tournament " << id);
        db_tournaments.clear();
        db_competitions.clear();
        CTournament& t = addTournament(id, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}});
        t.generateSchedule();
        setTable(t.mvo_firstStage[0], {1, 2, 3, 4, 5}, id);
        setTable(t.mvo_firstStage[1], {6, 7, 8, 9, 10}, id);
        for (CCountry& c : db_countries)
            c.mf_jobSecurity = 50.0f;
        t.drawQuarterFinals();
        ASSERT_EQ(kStageQuarterFinals, t.mi_curstage);
        for (const CCountry& c : db_countries) {
            float expected = 50.0f;
            if (id == 505 && c.mi_id <= 10)
                expected += (c.mi_id == 5 || c.mi_id == 10) ? 15.0f : 10.0f;  // fifth in a group: out
            EXPECT_FLOAT_EQ(expected, c.mf_jobSecurity) << "country " << c.mi_id;
        }
    }
}

TEST_F(TournamentTest, SemiFinalsAndFinalGrounds)
{
    // Two second-stage groups: A1 v B2 and B1 v A2, at the host's second
    // and third grounds; the final at its first.
    CTournament& t = addTournament(508, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}}, 2);
    setTable(t.mvo_secondStage[0], {1, 5, 7, 10}, 508);
    setTable(t.mvo_secondStage[1], {6, 2, 12, 9}, 508);
    t.drawSemiFinalsFromSecondStage();
    EXPECT_EQ(kStageSemiFinals, t.mi_curstage);
    EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {6, 5}}), pairs(-87));
    ASSERT_EQ(2u, db_fixtures.size());
    EXPECT_EQ(2, db_fixtures[0].mi_ground);
    EXPECT_EQ(3, db_fixtures[1].mi_ground);
    EXPECT_EQ(90, db_fixtures[0].mo_date.mi_seasonDay);
    EXPECT_EQ(91, db_fixtures[1].mo_date.mi_seasonDay);
    const CCompetition& c = getCompetition(getCompetitionIndex(508));
    EXPECT_EQ((std::vector<int32_t>{1, 2, 6, 5}), std::vector<int32_t>(c.mai_knockout + 8, c.mai_knockout + 12));

    t.mi_finalists[0] = 2;
    t.mi_finalists[1] = 6;
    t.drawFinal();
    EXPECT_EQ(kStageFinal, t.mi_curstage);
    ASSERT_EQ(3u, db_fixtures.size());
    EXPECT_EQ(1, db_fixtures[2].mi_ground);
    EXPECT_EQ(-90, db_fixtures[2].mi_round);
    EXPECT_EQ(95, db_fixtures[2].mo_date.mi_seasonDay);
    EXPECT_EQ(2, c.mai_knockout[12]);
    EXPECT_EQ(6, c.mai_knockout[13]);
    EXPECT_EQ(-1, c.mai_knockout[14]);

    // A host with one ground: both semi-finals at 187, the final at home;
    // four second-stage groups give their winners in order.
    db_fixtures.clear();
    CTournament& other = addTournament(507, {{1}}, 4, 2);
    setTable(other.mvo_secondStage[0], {3}, 507);
    setTable(other.mvo_secondStage[1], {4}, 507);
    setTable(other.mvo_secondStage[2], {5}, 507);
    setTable(other.mvo_secondStage[3], {6}, 507);
    other.drawSemiFinalsFromSecondStage();
    EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>{{3, 4}, {5, 6}}), pairs(-87));
    EXPECT_EQ(187, db_fixtures[0].mi_ground);
    EXPECT_EQ(187, db_fixtures[1].mi_ground);
    other.mi_finalists[0] = 3;
    other.mi_finalists[1] = 6;
    other.drawFinal();
    EXPECT_EQ(20, db_fixtures.back().mi_ground);
}

TEST_F(TournamentTest, KnockoutDrawsNeedTheirSidesAndDates)
{
    CTournament& t = addTournament(508, {{1, 2}, {3, 4}}, 2);
    startLogCapture();
    t.drawSemiFinalsFromSecondStage();  // empty second stage
    t.mi_finalists[0] = 3;
    t.drawFinal();                      // one finalist
    t.mvo_semiFinalDates.resize(1);
    setTable(t.mvo_firstStage[0], {1, 2}, 508);
    setTable(t.mvo_firstStage[1], {3, 4}, 508);
    t.drawStraightSemi();               // one date
    EXPECT_TRUE(db_fixtures.empty());
    EXPECT_EQ(kStageGroups, t.mi_curstage);
    EXPECT_TRUE(logContains("final not drawn"));
    EXPECT_TRUE(logContains("semi-finals not drawn"));
}

// The semi-finals take the first two semi-final dates, which are all they
// need, whether drawn from the second stage, straight from the groups or from
// the quarter-final winners.
TEST_F(TournamentTest, SemiFinalsOnTheFirstTwoSemiFinalDates)
{
    const char* const draws[] = {"from the second stage, ", "from the groups, ", "from the quarter-finals, "};
    for (int draw = 0; draw < 3; ++draw)
        for (size_t dates : {2u, 3u}) {
            SCOPED_TRACE(testing::Message() << draws[draw] << dates << " dates");
            db_tournaments.clear();
            db_competitions.clear();
            db_fixtures.clear();
            CTournament& t = addTournament(508, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}}, 2);
            t.mvo_semiFinalDates = {{1, 50, 70}, {2, 50, 71}, {3, 50, 72}};
            t.mvo_semiFinalDates.resize(dates);
            CCompetition& c = getCompetition(getCompetitionIndex(508));
            std::fill(std::begin(c.mai_knockout), std::end(c.mai_knockout), -5);
            if (draw == 2) {
                const int32_t winners[4] = {3, 8, 5, 11};
                std::copy(winners, winners + 4, t.mi_semiFinalists);
                t.drawSemiFinalsFromQuarterFinals();
            } else if (draw == 1) {
                for (size_t g = 0; g < 4; ++g)
                    setTable(t.mvo_firstStage[g], {static_cast<int32_t>(3 * g + 1), static_cast<int32_t>(3 * g + 2),
                                                   static_cast<int32_t>(3 * g + 3)},
                             508);
                t.drawStraightSemi();
            } else {
                setTable(t.mvo_secondStage[0], {1, 5, 7, 10}, 508);
                setTable(t.mvo_secondStage[1], {6, 2, 12, 9}, 508);
                t.drawSemiFinalsFromSecondStage();
            }
            EXPECT_EQ(kStageSemiFinals, t.mi_curstage);
            ASSERT_EQ(2u, db_fixtures.size());
            EXPECT_EQ(20 + 70, db_fixtures[0].mo_date.mi_seasonDay);
            EXPECT_EQ(20 + 71, db_fixtures[1].mo_date.mi_seasonDay);
            // The four semi-finalists in slots 8 to 11, the slots either side
            // untouched.
            const std::vector<int32_t> semis = {db_fixtures[0].mi_homeTeam, db_fixtures[0].mi_awayTeam,
                                                db_fixtures[1].mi_homeTeam, db_fixtures[1].mi_awayTeam};
            EXPECT_EQ(semis, std::vector<int32_t>(c.mai_knockout + 8, c.mai_knockout + 12));
            if (draw == 2) {
                EXPECT_EQ((std::vector<int32_t>{3, 8, 5, 11}), semis);
            }
            EXPECT_EQ(-5, c.mai_knockout[7]);
            EXPECT_EQ(-5, c.mai_knockout[12]);
        }
}

TEST_F(TournamentTest, StraightSemiFinalsAndTheUsersNews)
{
    db_coaches[0].mi_countryPost = 3;
    CTournament& t = addTournament(507, {{1, 2, 3}, {4, 5, 6}});
    setTable(t.mvo_firstStage[0], {1, 2, 3}, 507);
    setTable(t.mvo_firstStage[1], {4, 5, 6}, 507);
    startLogCapture();
    t.drawStraightSemi();
    EXPECT_TRUE(logContains("drawStraightSemi()  -- mi_curstage = 1  moving onto 3"));
    EXPECT_EQ(kStageSemiFinals, t.mi_curstage);
    EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>{{1, 5}, {4, 2}}), pairs(-87));
    // A1 v B2 on the first semi-final date at the host's second ground, B1 v
    // A2 on the second date at its third; both in the knockout slots.
    ASSERT_EQ(2u, db_fixtures.size());
    EXPECT_EQ(2, db_fixtures[0].mi_ground);
    EXPECT_EQ(3, db_fixtures[1].mi_ground);
    EXPECT_EQ(20 + 70, db_fixtures[0].mo_date.mi_seasonDay);
    EXPECT_EQ(20 + 71, db_fixtures[1].mo_date.mi_seasonDay);
    const CCompetition& c = getCompetition(getCompetitionIndex(507));
    EXPECT_EQ((std::vector<int32_t>{1, 5, 4, 2}), std::vector<int32_t>(c.mai_knockout + 8, c.mai_knockout + 12));
    ASSERT_EQ(1u, news().size());
    EXPECT_EQ(6504, news()[0].mi_kind);  // out in the groups
    EXPECT_EQ(3, news()[0].mi_side1);
    // A user's country through to either semi-final hears of it.
    for (int32_t country : {1, 5, 4, 2}) {
        SCOPED_TRACE(testing::Message() << "through: country " << country);
        news().clear();
        db_coaches[0].mi_countryPost = country;
        t.drawStraightSemi();
        ASSERT_EQ(1u, news().size());
        EXPECT_EQ(6503, news()[0].mi_kind);
        EXPECT_EQ(country, news()[0].mi_side1);
    }

    // The user's country reaches the final: 6505 when it is drawn.
    news().clear();
    db_coaches[0].mi_countryPost = 5;
    t.recordResult(4, 2, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0);
    t.recordResult(1, 5, 5, 1, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(5, t.mi_finalists[0]);
    EXPECT_EQ(2, t.mi_finalists[1]);
    EXPECT_EQ(kStageFinal, t.mi_curstage);
    ASSERT_EQ(1u, news().size());
    EXPECT_EQ(6505, news()[0].mi_kind);

    // The final drawn again for a user's country that is the second
    // finalist (6505), one beaten in a semi-final (6506), and one that never
    // reached them (no news).
    for (const auto& [country, kind] :
         {std::pair{2, 6505}, std::pair{1, 6506}, std::pair{4, 6506}, std::pair{3, 0}}) {
        SCOPED_TRACE(testing::Message() << "country " << country);
        news().clear();
        db_coaches[0].mi_countryPost = country;
        t.drawFinal();
        if (kind == 0) {
            EXPECT_TRUE(news().empty());
            continue;
        }
        ASSERT_EQ(1u, news().size());
        EXPECT_EQ(kind, news()[0].mi_kind);
        EXPECT_EQ(country, news()[0].mi_side1);
    }
}

// ---------------------------------------------------------------------------
// Results and the close

TEST_F(TournamentTest, GroupResultsInTheTable)
{
    struct Case {
        int32_t result, winner;
        int32_t points1, points2, won1, lost2, tied1, drawn1;
    } cases[] = {
        {2, 1, 2 + 3, 0 + 1, 1, 1, 0, 0},   // a win: points and own bonuses
        {3, 0, 1 + 3, 1 + 1, 0, 0, 1, 0},   // a tie
        {6, 0, 1 + 3, 1 + 1, 0, 0, 0, 1},   // no result counts as a draw
        {2, 9, 0, 0, 0, 0, 0, 0},           // a winner who is neither side
    };
    for (const Case& k : cases) {
        db_tournaments.clear();
        db_competitions.clear();
        CTournament& t = addTournament(508, {{1, 2}});
        t.mvo_firstStage[0].mvo_rows = {CStandingsRow(1, 508), CStandingsRow(2, 508)};
        t.mvo_firstStage[0].mvo_rows[0].mi_winStreak = 2;
        t.mvo_firstStage[0].mvo_rows[0].mi_lossStreak = 1;  // as if
        t.recordResult(1, 2, k.winner, k.result, 2, 1, 1, 0, 150, 120, 140, 114);
        const CStandingsRow& a = t.mvo_firstStage[0].mvo_rows[0];
        const CStandingsRow& b = t.mvo_firstStage[0].mvo_rows[1];
        SCOPED_TRACE(testing::Message() << "result " << k.result << " winner " << k.winner);
        EXPECT_EQ(k.points1, a.mi_points);
        EXPECT_EQ(k.points2, b.mi_points);
        EXPECT_EQ(k.won1, a.mi_won);
        EXPECT_EQ(k.lost2, b.mi_lost);
        EXPECT_EQ(k.tied1, a.mi_tied);
        EXPECT_EQ(k.drawn1, a.mi_drawn);
        if (k.result == 3 || k.result == 6) {
            EXPECT_EQ(0, a.mi_winStreak);
            EXPECT_EQ(0, a.mi_lossStreak);
            EXPECT_EQ(1, b.mi_unbeatenRun);
        }
        // Runs and balls every time, both ways; no wickets in these tables.
        EXPECT_EQ(150, a.mi_runsFor);
        EXPECT_EQ(114, a.mi_ballsBowled);
        EXPECT_EQ(150, b.mi_runsAgainst);
        EXPECT_EQ(0, a.mi_wicketsLost);
    }
}

// A group win by the match's second side, listed first in its group: each
// row takes its own side's result, bonuses, runs and balls, whatever the
// order of the rows.
TEST_F(TournamentTest, AGroupWinByTheSecondSideCountsOnEachSidesOwnRow)
{
    CTournament& t = addTournament(508, {{1, 2}});
    getCompetition(getCompetitionIndex(508)).mi_lossPoints = 1;
    t.mvo_firstStage[0].mvo_rows = {CStandingsRow(2, 508), CStandingsRow(1, 508)};
    t.mvo_firstStage[0].mvo_rows[1].mi_winStreak = 2;   // side 1 had won twice
    // Side 1 made 150 in 120 balls, side 2 151 in 114; batting bonuses 1
    // and 2, bowling bonuses 3 and 4.
    t.recordResult(1, 2, 2, 1, 1, 2, 3, 4, 150, 120, 151, 114);
    const CStandingsRow* rows[2] = {nullptr, nullptr};
    for (const CStandingsRow& row : t.mvo_firstStage[0].mvo_rows)
        if (row.mi_team == 1 || row.mi_team == 2)
            rows[row.mi_team - 1] = &row;
    ASSERT_NE(nullptr, rows[0]);
    ASSERT_NE(nullptr, rows[1]);
    expectSecondSideWinRows(*rows[0], *rows[1]);
}

// A group's tie and draw points come from the tournament's competition and
// are two settings: a tie earns the tie points and a tie, a draw or a no
// result the draw points and a draw, each side with its own bonus on top.
TEST_F(TournamentTest, LevelGroupResultsEarnTheirOwnPoints)
{
    struct Case {
        int32_t result;
        int32_t points;  // before bonuses
        int32_t tied, drawn;
    } cases[] = {{3, 5, 1, 0}, {4, 2, 0, 1}, {6, 2, 0, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "result " << k.result);
        db_tournaments.clear();
        db_competitions.clear();
        CTournament& t = addTournament(508, {{1, 2}});
        CCompetition& c = getCompetition(getCompetitionIndex(508));
        c.mi_tiePoints = 5;
        c.mi_drawPoints = 2;
        t.mvo_firstStage[0].mvo_rows = {CStandingsRow(1, 508), CStandingsRow(2, 508)};
        t.recordResult(1, 2, 0, k.result, 1, 0, 0, 3, 150, 120, 140, 114);
        const CStandingsRow& a = t.mvo_firstStage[0].mvo_rows[0];
        const CStandingsRow& b = t.mvo_firstStage[0].mvo_rows[1];
        EXPECT_EQ(k.points + 1, a.mi_points);
        EXPECT_EQ(k.points + 3, b.mi_points);
        for (const CStandingsRow* r : {&a, &b}) {
            EXPECT_EQ(k.tied, r->mi_tied);
            EXPECT_EQ(k.drawn, r->mi_drawn);
            EXPECT_EQ(0, r->mi_won + r->mi_lost);
        }
    }
}

// Three sides who beat one another once each are level on points: the
// group is ordered by net run rate, higher first, and the screens' copy of
// the table comes out in the world's order.
TEST_F(TournamentTest, LevelSidesAreOrderedByNetRunRate)
{
    CTournament& t = addTournament(508, {{1, 2, 3}});
    t.mvo_firstStage[0].mvo_rows = {CStandingsRow(1, 508), CStandingsRow(2, 508), CStandingsRow(3, 508)};
    // 1 beats 2 by 60 runs, 2 beats 3 by 10, 3 beats 1 by 5: net run rates
    // 1 about +2.75, 2 about -2.5, 3 about -0.25.
    t.recordResult(1, 2, 1, 2, 0, 0, 0, 0, 180, 120, 120, 120);
    t.recordResult(2, 3, 2, 2, 0, 0, 0, 0, 150, 120, 140, 120);
    t.recordResult(3, 1, 3, 2, 0, 0, 0, 0, 160, 120, 155, 120);
    t.updateTables();
    const std::vector<CStandingsRow>& rows = t.mvo_firstStage[0].mvo_rows;
    ASSERT_EQ(3u, rows.size());
    EXPECT_EQ(1, rows[0].mi_team);
    EXPECT_EQ(3, rows[1].mi_team);
    EXPECT_EQ(2, rows[2].mi_team);
    for (const CStandingsRow& row : rows)
        EXPECT_EQ(2, row.mi_points);
    EXPECT_GT(rows[0].mf_netRunRate, rows[1].mf_netRunRate);
    EXPECT_GT(rows[1].mf_netRunRate, rows[2].mf_netRunRate);
    // A win on points still counts before any rate.
    t.recordResult(2, 3, 2, 2, 0, 0, 0, 0, 121, 120, 120, 120);
    t.updateTables();
    EXPECT_EQ(2, rows[0].mi_team);
    EXPECT_EQ(1, rows[1].mi_team);
}

// A final without a winner between two group winners (both placed first)
// goes to the first-named side.
TEST_F(TournamentTest, LevelPlacedFinalGoesToTheFirstNamedSide)
{
    CTournament& t = addTournament(505, {{1, 2, 3, 4}, {5, 6, 7, 8}});
    t.generateSchedule();
    setTable(t.mvo_firstStage[0], {1, 2, 3, 4}, 505);
    setTable(t.mvo_firstStage[1], {5, 6, 7, 8}, 505);
    t.drawQuarterFinals();
    t.recordResult(1, 8, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0);
    t.recordResult(3, 6, 6, 2, 0, 0, 0, 0, 0, 0, 0, 0);
    t.recordResult(2, 7, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0);
    t.recordResult(4, 5, 5, 2, 0, 0, 0, 0, 0, 0, 0, 0);
    t.drawSemiFinalsFromQuarterFinals();
    t.recordResult(1, 6, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0);
    t.recordResult(2, 5, 5, 2, 0, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(kStageFinal, t.mi_curstage);
    t.recordResult(1, 5, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0);   // tied
    EXPECT_EQ(1, t.mi_placings[0]);
    EXPECT_EQ(5, t.mi_placings[1]);
}

// A country's coach is judged against the opponent's eleven: a defeat by a
// stronger side costs less than one by a weaker side.
TEST_F(TournamentTest, CoachSecurityWeighsTheOpponentsEleven)
{
    CTournament& t = addTournament(505, {{1, 2, 3, 4}});
    t.generateSchedule();   // names the squads: the elevens are set after it
    CPlayer keeper;
    keeper.mi_keeper = 1;
    keeper.mi_keepingCatching = 80;
    db_players.push_back(keeper);
    g_playerCount = static_cast<int32_t>(db_players.size());
    CCountry& strong = db_countries[1];   // country 2: an eleven rated 80
    CCountry& weak = db_countries[0];     // country 1: no eleven
    for (CCountry* c : {&strong, &weak}) {
        c->mi_xiFormat = 0;
        std::fill(std::begin(c->mi_xi[0]), std::end(c->mi_xi[0]), -1);
        c->mf_jobSecurity = 50.0f;
    }
    strong.mi_xi[0][0] = g_playerCount - 1;
    t.recordResult(1, 2, 2, 2, 0, 0, 0, 0, 100, 120, 101, 110);
    EXPECT_FLOAT_EQ(50.0f * 0.9825f, db_countries[0].mf_jobSecurity);   // lost to a stronger side
    EXPECT_FLOAT_EQ(50.0f * 1.0375f, db_countries[1].mf_jobSecurity);   // beat a weaker one
    t.recordResult(2, 1, 1, 2, 0, 0, 0, 0, 100, 120, 101, 110);
    EXPECT_FLOAT_EQ(50.0f * 1.0375f * 0.9775f, db_countries[1].mf_jobSecurity);
    EXPECT_FLOAT_EQ(50.0f * 0.9825f * 1.05f, db_countries[0].mf_jobSecurity);
}

// Each country's coach counts a tournament result under the tournament's
// format: a tie as a tie and a draw or a no result as a draw; the
// twenty-over tournament (508) as twenty-over, the others as one-day.
TEST_F(TournamentTest, CoachesCountTheResultUnderTheTournamentsFormat)
{
    const struct {
        int32_t id, result, winner;
        int group;
        int counter1, counter2;
    } cases[] = {{505, 3, 0, 1, COACH_TIED, COACH_TIED},   {505, 4, 0, 1, COACH_DRAWN, COACH_DRAWN},
                 {505, 6, 0, 1, COACH_DRAWN, COACH_DRAWN}, {508, 3, 0, 2, COACH_TIED, COACH_TIED},
                 {508, 2, 2, 2, COACH_LOST, COACH_WON}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "tournament " << k.id << " result " << k.result);
        db_tournaments.clear();
        db_competitions.clear();
        db_staff.clear();
        for (int32_t side : {1, 2}) {
            CStaff coach;
            coach.mi_id = 40 + side;
            db_staff.push_back(coach);
            db_countries[static_cast<size_t>(side - 1)].mi_coach = 40 + side;
        }
        CTournament& t = addTournament(k.id, {{1, 2}});
        t.mvo_firstStage[0].mvo_rows = {CStandingsRow(1, k.id), CStandingsRow(2, k.id)};
        t.recordResult(1, 2, k.winner, k.result, 0, 0, 0, 0, 150, 120, 140, 120);
        for (int32_t side : {1, 2}) {
            const auto& results = findStaff(40 + side)->mc_career.mi_results;
            const int counter = side == 1 ? k.counter1 : k.counter2;
            for (int group = 0; group < 3; ++group) {
                EXPECT_EQ(group == k.group ? 1 : 0, results[group][COACH_PLAYED]) << "side " << side;
                EXPECT_EQ(group == k.group ? 1 : 0, results[group][counter]) << "side " << side;
            }
        }
    }
}

TEST_F(TournamentTest, StagesFromGroupsToTheChampion)
{
    CStaff coach;
    coach.mi_id = 40;
    db_staff.push_back(coach);
    db_countries[7].mi_coach = 40;  // country 8
    db_countries[7].mf_quality = 73.0f;

    // Two groups of four: 1 -> 6 -> 3 -> 4.
    CTournament& t = addTournament(505, {{1, 2, 3, 4}, {5, 6, 7, 8}});
    t.generateSchedule();
    std::vector<int32_t> stages = {t.mi_curstage};
    setTable(t.mvo_firstStage[0], {1, 2, 3, 4}, 505);
    setTable(t.mvo_firstStage[1], {5, 6, 7, 8}, 505);
    t.drawQuarterFinals();
    stages.push_back(t.mi_curstage);
    // Ties 1 v 8, 3 v 6, 2 v 7, 4 v 5: winners 8, 3, 7 and (tied) 4.
    t.recordResult(1, 8, 8, 2, 0, 0, 0, 0, 0, 0, 0, 0);
    t.recordResult(3, 6, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0);
    t.recordResult(7, 2, 7, 1, 0, 0, 0, 0, 0, 0, 0, 0);
    t.recordResult(4, 5, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0);  // 5 placed higher (B1) goes through
    EXPECT_EQ((std::vector<int32_t>{8, 3, 7, 5}), std::vector<int32_t>(t.mi_semiFinalists, t.mi_semiFinalists + 4));
    t.drawSemiFinalsFromQuarterFinals();
    stages.push_back(t.mi_curstage);
    // The second semi-final first: finalist 1, and no final yet.
    t.recordResult(7, 5, 7, 2, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(7, t.mi_finalists[1]);
    EXPECT_EQ(kStageSemiFinals, t.mi_curstage);
    t.recordResult(3, 8, 8, 1, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(8, t.mi_finalists[0]);
    stages.push_back(t.mi_curstage);
    EXPECT_EQ((std::vector<int32_t>{1, 6, 3, 4}), stages);
    EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>{{8, 7}}), pairs(-90));

    // The final closes the tournament.
    news().clear();
    t.recordResult(8, 7, 8, 2, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(8, t.mi_placings[0]);
    EXPECT_EQ(7, t.mi_placings[1]);
    EXPECT_EQ(kStageFinal, t.mi_curstage);
    ASSERT_EQ(1u, news().size());
    EXPECT_EQ(6507, news()[0].mi_kind);
    ASSERT_EQ(3u, news()[0].mv_entries.size());
    EXPECT_EQ(505, news()[0].mv_entries[0].mi_value);
    EXPECT_EQ(8, news()[0].mv_entries[1].mi_value);   // the champion, then the runner-up
    EXPECT_EQ(7, news()[0].mv_entries[2].mi_value);
    EXPECT_FLOAT_EQ(81.0f, db_countries[7].mf_quality);  // 73 + 8
    EXPECT_FLOAT_EQ(63.0f, db_countries[6].mf_quality);  // the runner-up, below 70: + 3
    const CCompetition& c = getCompetition(getCompetitionIndex(505));
    ASSERT_EQ(1u, c.mvo_history.size());
    EXPECT_EQ(374, c.mvo_history[0].mi_season);
    EXPECT_EQ(8, c.mvo_history[0].mi_champion);
    EXPECT_EQ(7, c.mvo_history[0].mi_runnerUp);
    const CStaff& honoured = *findStaff(40);
    ASSERT_EQ(1u, honoured.mc_achievements.size());
    EXPECT_EQ(505, honoured.mc_achievements[0].mi_code);
    EXPECT_EQ(8, honoured.mc_achievements[0].mi_side);
    // The coach's record counts the tournament's matches.
    EXPECT_EQ(3, honoured.mc_career.mi_results[1][COACH_PLAYED]);  // format 2: one-day
    EXPECT_EQ(3, honoured.mc_career.mi_results[1][COACH_WON]);

    // A second final result changes nothing.
    t.recordResult(8, 7, 7, 2, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(8, t.mi_placings[0]);
    EXPECT_EQ(1u, c.mvo_history.size());

    // Four groups: 1 -> 8 -> 3.
    CTournament& big = addTournament(508, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}}, 2);
    big.generateSchedule();
    big.startSecondStage();
    EXPECT_EQ(kStageSecondGroups, big.mi_curstage);
    big.drawSemiFinalsFromSecondStage();
    EXPECT_EQ(kStageSemiFinals, big.mi_curstage);
}

TEST_F(TournamentTest, QualityRewardsOnTheClose)
{
    struct Case {
        int32_t id;
        float champion, runnerUp, championAfter, runnerUpAfter;
    } cases[] = {
        {505, 73.0f, 69.0f, 81.0f, 72.0f}, {505, 74.0f, 70.0f, 74.0f, 70.0f},
        {507, 60.0f, 60.0f, 63.5f, 62.5f}, {508, 60.0f, 60.0f, 65.0f, 63.5f},
        {520, 60.0f, 60.0f, 60.0f, 60.0f},
    };
    for (const Case& k : cases) {
        db_countries[0].mf_quality = k.champion;
        db_countries[1].mf_quality = k.runnerUp;
        CTournament t;
        t.mi_id = k.id;
        t.mi_placings[0] = 1;
        t.mi_placings[1] = 2;
        t.close();
        EXPECT_FLOAT_EQ(k.championAfter, db_countries[0].mf_quality) << k.id;
        EXPECT_FLOAT_EQ(k.runnerUpAfter, db_countries[1].mf_quality) << k.id;
    }
}

// ---------------------------------------------------------------------------
// Squad requests and travel fatigue

TEST_F(TournamentTest, SquadRequestKinds)
{
    struct Case {
        int32_t role, format, kind;
    } cases[] = {{1, 1, 6005},     {1, 2, 6006},     {1, 3, 60061},    {3, 1, 6003},   {3, 3, 60041},
                 {4, 2, 60069},    {4, 3, 600619},   {6, 1, 60039},    {6, 3, 600419}, {508, 1, 6007},
                 {505, 9, 6007},   {2, 1, kNewsUnset}, {1, 4, kNewsUnset}};
    for (const Case& c : cases) {
        news().clear();
        postSquadRequestNews(4, c.role, 9, c.format);
        ASSERT_EQ(1u, news().size());
        const CCoachMessage& item = news()[0];
        EXPECT_EQ(c.kind, item.mi_kind) << c.role << " " << c.format;
        EXPECT_EQ(4, item.mi_side1);
        EXPECT_EQ(9, item.mi_side2);
        const bool tournament = c.role >= 505;
        ASSERT_EQ(tournament ? 3u : 2u, item.mv_entries.size());
        EXPECT_EQ(NEWS_ENTRY_COUNTRY, item.mv_entries[0].mi_kind);
        if (tournament) {
            EXPECT_EQ(NEWS_ENTRY_EVENT, item.mv_entries[1].mi_kind);
            EXPECT_EQ(c.role, item.mv_entries[1].mi_value);
        }
        EXPECT_EQ(9, item.mv_entries.back().mi_value);
        // The request reaches the coach in today's message, dated today.
        EXPECT_EQ(std::max(1, m_game.mo_date.mi_day), item.mi_day);
        EXPECT_EQ(m_game.mo_date.mi_month, item.mi_month);
    }
}

TEST_F(TournamentTest, TravelFatigue)
{
    db_players.resize(4);
    g_playerCount = 4;
    for (CPlayer& p : db_players)
        p.mf_fitness = 100.0f;
    db_countries[0].mi_regionGroup = 2;
    db_countries[1].mi_regionGroup = 2;
    db_countries[2].mi_regionGroup = 4;
    db_countries[0].mi_squads[2] = {0, 1};
    db_countries[0].mi_squads[1] = {2};
    CTour tour;
    tour.mi_format = 2;
    seedRandom(5);
    tour.applyTravelFatigue(1, 2);  // the same region: 4 to 7
    for (int k = 0; k < 2; ++k) {
        EXPECT_GE(db_players[static_cast<size_t>(k)].mf_fitness, 93.0f);
        EXPECT_LE(db_players[static_cast<size_t>(k)].mf_fitness, 96.0f);
    }
    EXPECT_FLOAT_EQ(100.0f, db_players[2].mf_fitness);  // not in the twenty-over squad
    tour.mi_format = 1;
    for (int k = 0; k < 5; ++k)
        tour.applyTravelFatigue(1, 3);  // another region: 12 to 26 each time
    EXPECT_LE(db_players[2].mf_fitness, 100.0f - 5 * 12);
    EXPECT_GE(db_players[2].mf_fitness, 100.0f - 5 * 26);
    // Fitness is not held at 0 here; ratings read a negative one as 0.
    db_players[2].mf_fitness = -15.0f;
    db_players[2].mi_bowlSkill = 60;
    db_players[2].mi_bowlingType = 1;
    EXPECT_FLOAT_EQ(0.0f, db_players[2].ratedFitness());
    EXPECT_FLOAT_EQ(0.0f, CPlayer::getMatchPaceRating(2));
    tour.mi_format = 3;
    tour.applyTravelFatigue(1, 3);
    EXPECT_FLOAT_EQ(-15.0f, db_players[2].mf_fitness);
}

} // namespace
