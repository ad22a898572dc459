// The competition events that carry sides out of league tables into the
// knockout slots of another competition, over a small world of four leagues
// and one knockout competition.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "world/cricket.h"
#include "career/day_steps.h"
#include "competitions/competition.h"
#include "competitions/fixture.h"
#include "data/tables.h"
#include "people/team.h"
#include "platform/random.h"

namespace {

// Id of the knockout competition every event here targets; fire reads its slots back through
// getCompetitionIndex(kDest).
constexpr int32_t kDest = 40;
// Source leagues 41 to 44; league L's side in row r (1-based) is 1000 + 100 L + r.
int32_t side(int league, int row) { return 1000 + 100 * league + row; }

// One standings row given as points and runs for; addLeague assigns the side from the row's
// position, so a case only has to state the numbers.
struct Row {
    int32_t points;
    int32_t runs;
};

// The fixture swaps the global tables db_competitions, db_compoEvents, db_fixtures and db_teams,
// and g_cricket, for its own, so each test sees only what it adds. The real contents wait in the
// private members until TearDown swaps them back.
class CompetitionEventsTest : public ::testing::Test {
protected:
    // The date is season 375, day 3, the same day every event here is given, so a single
    // advanceCompetitionsDaily call reaches it. seedRandom(5) makes any random choice the events
    // take repeat from run to run.
    void SetUp() override
    {
        m_savedGame = g_cricket;
        g_cricket = &m_game;
        m_game.mo_date.mi_season = 375;
        m_game.mo_date.mi_seasonDay = 3;
        // The members are empty here, so each global starts empty and its old contents are held in
        // the member.
        std::swap(m_competitions, db_competitions);
        std::swap(m_events, db_compoEvents);
        std::swap(m_fixtures, db_fixtures);
        std::swap(m_teams, db_teams);
        seedRandom(5);
        // The destination is active and of country 1, the same country as the leagues and the two
        // spare clubs.
        CCompetition dest;
        dest.mi_id = kDest;
        dest.mb_active = 1;
        dest.mi_country = 1;
        db_competitions.push_back(dest);
        // Clubs of country 1 for the sides a place cannot supply.
        for (int32_t id : {1900, 1901}) {
            CTeam club;
            club.mi_id = id;
            club.mi_country = 1;
            db_teams.push_back(club);
        }
    }

    // Swapping back first leaves this test's world in the members, where it is cleared, and the
    // real tables in the globals. That makes a TearDown then SetUp pair inside a test reset the
    // world safely, and the framework's own TearDown still finds a world to restore after the last
    // case.
    void TearDown() override
    {
        std::swap(m_competitions, db_competitions);
        std::swap(m_events, db_compoEvents);
        std::swap(m_fixtures, db_fixtures);
        std::swap(m_teams, db_teams);
        // This test's world goes with it.
        m_competitions.clear();
        m_events.clear();
        m_fixtures.clear();
        m_teams.clear();
        g_cricket = m_savedGame;
    }

    // League 41 + k with the rows given best first (points decide the order).
    void addLeague(int k, const std::vector<Row>& rows)
    {
        // Example: addLeague(1, rows) makes league 42, whose second row holds side(2, 2) = 1000 +
        // 200 + 2 = 1202.
        CCompetition c;
        c.mi_id = 41 + k;
        c.mb_active = 1;
        c.mi_country = 1;
        for (size_t r = 0; r < rows.size(); ++r) {
            CStandingsRow row;
            row.mi_team = side(k + 1, static_cast<int>(r) + 1);
            row.mi_points = rows[r].points;
            row.mi_runsFor = rows[r].runs;
            c.mvo_standings.push_back(row);
        }
        // Stored worst first: the event sorts the table before reading it.
        std::reverse(c.mvo_standings.begin(), c.mvo_standings.end());
        db_competitions.push_back(c);
    }

    // Adds one event on day 3 for kDest, with the selector -3 that the last test shows running in
    // the current season. It runs one daily step, checks the event was marked done, and returns
    // the destination. Arguments past the fourth are dropped.
    CCompetition& fire(int32_t code, std::vector<int32_t> args)
    {
        CCompoEvent e;
        e.mi_seasonSelector = -3;
        e.mi_code = code;
        e.mi_day = 3;
        e.mi_compo = kDest;
        for (size_t k = 0; k < args.size() && k < 4; ++k)
            e.mai_args[k] = args[k];
        db_compoEvents.push_back(e);
        advanceCompetitionsDaily();
        EXPECT_EQ(1, db_compoEvents.back().mb_done);
        return getCompetition(getCompetitionIndex(kDest));
    }

    // The game state that g_cricket points at while a test runs; SetUp sets its date.
    CCricket m_game;

private:
    // These hold the real globals while a test runs, and stay empty between tests.
    CCricket* m_savedGame = nullptr;
    std::vector<CCompetition> m_competitions;
    std::vector<CCompoEvent> m_events;
    std::vector<CFixture> m_fixtures;
    std::vector<CTeam> m_teams;
};

// Runs are level, so points alone order the table: row 1 on 10 points is first and row 4 on 4
// points is last.
const std::vector<Row> kFourRows = {{10, 100}, {8, 100}, {6, 100}, {4, 100}};

} // namespace

TEST_F(CompetitionEventsTest, LeagueTablesFillTheKnockoutSlots)
{
    struct Case {
        const char* name;
        int32_t code;
        int leagues;           // leagues of four rows added, 41 on
        std::vector<int32_t> slots;
        std::vector<int32_t> expected;  // -1: the slot stays empty
    };
    // The pairings cross leagues. For code 21, slot 8 holds league 41's first and slot 9 league
    // 42's second, then slot 10 league 42's first against slot 11 league 41's second. Code 25
    // pairs 1st against 4th and 2nd against 3rd across the two tables.
    const std::vector<Case> cases = {
        {"semis from two leagues", 21, 2, {8, 9, 10, 11}, {side(1, 1), side(2, 2), side(2, 1), side(1, 2)}},
        {"final from two leagues", 22, 2, {12, 13}, {side(1, 1), side(2, 1)}},
        {"quarters from four leagues", 24, 4, {0, 1, 2, 3, 4, 5, 6, 7},
         {side(1, 1), side(4, 2), side(4, 1), side(1, 2), side(3, 1), side(2, 2), side(2, 1), side(3, 2)}},
        {"quarters from two leagues", 25, 2, {0, 1, 2, 3, 4, 5, 6, 7},
         {side(1, 1), side(2, 4), side(2, 2), side(1, 3), side(1, 2), side(2, 3), side(2, 1), side(1, 4)}},
        {"semis from three leagues", 26, 3, {8, 9, 10}, {side(1, 1), side(2, 1), side(3, 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh world, so one case's leagues and slots cannot leak into the next.
        TearDown();
        SetUp();
        std::vector<int32_t> args;
        for (int k = 0; k < c.leagues; ++k) {
            addLeague(k, kFourRows);
            args.push_back(41 + k);
        }
        // The source league ids go in as the event's arguments, in league order.
        const CCompetition& dest = fire(c.code, args);
        for (size_t k = 0; k < c.slots.size(); ++k)
            EXPECT_EQ(c.expected[k], dest.mai_knockout[c.slots[k]]) << "slot " << c.slots[k];
    }
}

TEST_F(CompetitionEventsTest, ShortOrMissingTablesLeaveTheSlotsAsTheyWere)
{
    struct Case {
        const char* name;
        int32_t code;
        std::vector<std::vector<Row>> leagues;
        std::vector<int32_t> args;   // a source id no league has: 99
        int32_t slot;
    };
    // These tables are shorter than the places the events read, so the needed row is missing.
    const std::vector<Row> one = {{4, 10}};
    const std::vector<Row> two = {{4, 10}, {2, 10}};
    const std::vector<Case> cases = {
        {"semis, one row", 21, {kFourRows, one}, {41, 42}, 8},
        {"semis, missing league", 21, {kFourRows}, {41, 99}, 8},
        {"final, missing league", 22, {kFourRows}, {99, 41}, 12},
        {"quarters of four, short", 24, {kFourRows, kFourRows, kFourRows, one}, {41, 42, 43, 44}, 0},
        {"quarters of two, short", 25, {kFourRows, two}, {41, 42}, 0},
        {"semis of three, short", 26, {kFourRows, kFourRows, one}, {41, 42, 43}, 8},
        {"semis of three, missing", 26, {kFourRows, kFourRows}, {41, 42, 99}, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        for (size_t k = 0; k < c.leagues.size(); ++k)
            addLeague(static_cast<int>(k), c.leagues[k]);
        const CCompetition& dest = fire(c.code, c.args);
        // A slot the event could not fill keeps the -1 it started with.
        EXPECT_EQ(-1, dest.mai_knockout[c.slot]);
    }
}

TEST_F(CompetitionEventsTest, BestSecondOfThreeLeaguesGoesByPointsThenRunsWhenAllLevel)
{
    struct Case {
        Row a, b, c;
        int league;   // whose second takes slot 11
    };
    // In the first case the seconds stand on 6, 6 and 4 points. Leagues 41 and 42 are level, and
    // the later league, 42, takes slot 11 even with fewer runs (80 against 90).
    const std::vector<Case> cases = {
        {{6, 90}, {6, 80}, {4, 200}, 2},   // two level on points: the later league
        {{6, 200}, {6, 80}, {4, 90}, 2},   // runs do not break a two-way tie
        {{4, 90}, {6, 80}, {6, 70}, 3},
        {{8, 10}, {6, 80}, {6, 70}, 1},    // most points
        {{6, 90}, {6, 120}, {6, 100}, 2},  // all level: most runs
        {{6, 100}, {6, 100}, {6, 100}, 3}, // all level twice over: the last league
        {{6, 130}, {6, 100}, {6, 130}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a.points << "/" << c.b.points << "/" << c.c.points);
        TearDown();
        SetUp();
        // The 20-point row keeps each case row in second place.
        addLeague(0, {{20, 1}, c.a});
        addLeague(1, {{20, 1}, c.b});
        addLeague(2, {{20, 1}, c.c});
        const CCompetition& dest = fire(26, {41, 42, 43});
        EXPECT_EQ(side(c.league, 2), dest.mai_knockout[11]);
    }
}

// Code 23 takes three firsts, three seconds and the two best thirds. Here league 43's third, on 1
// point, is left out despite its 900 runs.
TEST_F(CompetitionEventsTest, QuartersFromThreeLeaguesDrawTheEightQualifiers)
{
    addLeague(0, {{10, 1}, {8, 1}, {3, 50}});
    addLeague(1, {{10, 1}, {8, 1}, {3, 60}});
    addLeague(2, {{10, 1}, {8, 1}, {1, 900}});
    const CCompetition& dest = fire(23, {41, 42, 43});
    EXPECT_EQ(3, dest.mi_knockoutStage);
    EXPECT_EQ(side(1, 1), dest.mai_teams[0]);
    // Compared as a set, because the draw decides which slot each qualifier lands in.
    const std::set<int32_t> drawn(dest.mai_knockout, dest.mai_knockout + 8);
    const std::set<int32_t> expected = {side(1, 1), side(2, 1), side(3, 1), side(1, 2),
                                        side(2, 2), side(3, 2), side(1, 3), side(2, 3)};
    EXPECT_EQ(expected, drawn);
    ASSERT_EQ(4u, db_fixtures.size());
    for (int k = 0; k < 4; ++k) {
        // Each fixture pairs adjacent slots, home from the even slot and away from the odd one,
        // all in round -84.
        EXPECT_EQ(dest.mai_knockout[2 * k], db_fixtures[static_cast<size_t>(k)].mi_homeTeam);
        EXPECT_EQ(dest.mai_knockout[2 * k + 1], db_fixtures[static_cast<size_t>(k)].mi_awayTeam);
        EXPECT_EQ(-84, db_fixtures[static_cast<size_t>(k)].mi_round);
    }
}

TEST_F(CompetitionEventsTest, QuartersFromThreeLeaguesWithAShortTableMakeNoFixture)
{
    addLeague(0, kFourRows);
    addLeague(1, kFourRows);
    addLeague(2, {{4, 1}, {2, 1}});
    const CCompetition& dest = fire(23, {41, 42, 43});
    // The stage is still set to 3, but no slot is filled and no fixture is made.
    EXPECT_EQ(3, dest.mi_knockoutStage);
    EXPECT_TRUE(db_fixtures.empty());
    EXPECT_EQ(-1, dest.mai_knockout[0]);
}

TEST_F(CompetitionEventsTest, CarriedSideByPlaceAndDestinationSlot)
{
    struct Case {
        const char* name;
        int32_t place;
        int32_t destination;
        int32_t slot;          // -1: no slot may change
        bool teamSlot;
        int32_t expected;      // 0: a club of the source's country outside the destination
    };
    // The cases show how destinations map. Negative values name knockout slots: -1 and -2 give 12
    // and 13, -3 to -6 give 8 to 11, and -7 to -14 give 0 to 7. A positive value d gives team slot
    // d - 1, and 10 changes nothing.
    const std::vector<Case> cases = {
        {"champion to finalist", -1, -1, 12, false, side(1, 4)},
        {"runner-up after the slot-12 side won", -2, -2, 13, false, side(1, 4)},
        {"second to semi-final", 2, -4, 9, false, side(1, 2)},
        {"first to quarter-final", 1, -7, 0, false, side(1, 1)},
        {"fourth to the last quarter-final", 4, -14, 7, false, side(1, 4)},
        {"third to a team slot", 3, 1, 0, true, side(1, 3)},
        {"a place past the table", 3, 9, 8, true, 0},
        {"an unknown place", 7, -3, 8, false, 0},
        {"an unknown slot", 1, 10, -1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Only the place-past-the-table case gets a two-row league, so its third place does not
        // exist.
        const bool shortTable = c.place == 3 && c.destination == 9;
        addLeague(0, shortTable ? std::vector<Row>{{4, 1}, {2, 1}} : kFourRows);
        CCompetition& source = db_competitions.back();
        // Slot 14 names the winner of the final between slots 12 and 13. With place -1 the winner
        // is side(1, 4). With place -2 the slot-12 side won, so the runner-up is side(1, 4).
        source.mai_knockout[12] = side(1, 3);
        source.mai_knockout[13] = side(1, 4);
        source.mai_knockout[14] = c.place == -1 ? side(1, 4) : side(1, 3);
        // A copy, so the whole arrays can be compared when no slot may change.
        const CCompetition before = getCompetition(getCompetitionIndex(kDest));
        const CCompetition& dest = fire(27, {41, c.place, c.destination});
        if (c.slot < 0) {
            EXPECT_TRUE(std::equal(std::begin(before.mai_knockout), std::end(before.mai_knockout),
                                   std::begin(dest.mai_knockout)));
            EXPECT_TRUE(std::equal(std::begin(before.mai_teams), std::end(before.mai_teams),
                                   std::begin(dest.mai_teams)));
            continue;
        }
        const int32_t got = c.teamSlot ? dest.mai_teams[c.slot] : dest.mai_knockout[c.slot];
        if (c.expected != 0)
            EXPECT_EQ(c.expected, got);
        else
            EXPECT_TRUE(got == 1900 || got == 1901) << got;
    }
}

// The dated events of a competition that is not active this season wait: no
// draw fills its slots or adds its fixtures, it does not begin, and the event
// is still to do once the competition is active again. Events of another
// season's selector wait the same way.
TEST_F(CompetitionEventsTest, EventsOfAnInactiveCompetitionOrAnotherSeasonWait)
{
    struct Case {
        const char* name;
        int32_t code;
        int32_t selector;
        bool active;
    };
    const std::vector<Case> cases = {
        {"semis from two leagues, inactive", 21, -3, false},
        {"final from two leagues, inactive", 22, -3, false},
        {"quarters from two leagues, inactive", 25, -3, false},
        {"carried first, inactive", 27, -3, false},
        {"begin and start, inactive", 28, -3, false},
        {"semis from two leagues, another season", 21, 376, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        addLeague(0, kFourRows);
        addLeague(1, kFourRows);
        // Status 1 and season 374 are checked afterwards to show the competition did not begin.
        CCompetition& dest = getCompetition(getCompetitionIndex(kDest));
        dest.mb_active = c.active ? 1 : 0;
        dest.mi_status = 1;
        dest.mi_season = 374;
        std::fill(std::begin(dest.mai_knockout), std::end(dest.mai_knockout), -1);
        CCompoEvent e;
        e.mi_seasonSelector = c.selector;
        e.mi_code = c.code;
        e.mi_day = 3;
        e.mi_compo = kDest;
        // The carried side: the first of league 41 into semi-final slot 8.
        e.mai_args[0] = 41;
        // For code 27 the arguments read as place 1 into destination -3, which is slot 8. The
        // other codes read them as source leagues 41 and 42.
        e.mai_args[1] = c.code == 27 ? 1 : 42;
        e.mai_args[2] = c.code == 27 ? -3 : 0;
        db_compoEvents.push_back(e);
        advanceCompetitionsDaily();

        const CCompetition& after = getCompetition(getCompetitionIndex(kDest));
        for (int32_t slot : after.mai_knockout)
            EXPECT_EQ(-1, slot);
        EXPECT_TRUE(db_fixtures.empty());
        EXPECT_EQ(1, after.mi_status);
        EXPECT_EQ(374, after.mi_season);
        EXPECT_EQ(0, db_compoEvents.back().mb_done);
    }

    // Active again, the waiting draw is made on its day.
    getCompetition(getCompetitionIndex(kDest)).mb_active = 1;
    // Only the last case's event is left, the one for another season; its competition is already
    // active, so moving it to selector -3 lets it run today.
    db_compoEvents.back().mi_seasonSelector = -3;
    advanceCompetitionsDaily();
    EXPECT_EQ(1, db_compoEvents.back().mb_done);
    EXPECT_EQ(side(1, 1), getCompetition(getCompetitionIndex(kDest)).mai_knockout[8]);
}
