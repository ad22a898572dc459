// The hosts of the world tournaments' tours and the tour programme's cycles,
// on small tour records of their own and on the game's tours.

#include <gtest/gtest.h>

#include <vector>

#include "world/cricket.h"
#include "career/season_end.h"
#include "competitions/tournament_hosts.h"
#include "competitions/tour.h"
#include "data/tables.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// Carries only the fields pickHostsIn is tested on; reset() counts its calls, so a test can check
// that a copied template is reset exactly once.
struct TestTour {
    int32_t mi_id = 0;
    int32_t mi_state = 0;
    int32_t mi_slot = 0;
    int32_t mi_season = 0;
    int32_t mi_runSeason = 0;
    int32_t mi_startDay = 0;
    int32_t mi_host = 0;
    int32_t mi_visitor = 0;
    int32_t mi_third = 0;
    int32_t mi_format = 0;
    int32_t mi_tableId = 0;
    int32_t mi_triSetting1 = 0;
    int32_t mi_triSetting2 = 0;
    int32_t mi_firstMatchDay = 0;
    int resets = 0;
    void reset() { ++resets; }
};

// Builds a tour of the given slot, season and host with state 1001, the state the copied templates
// are also expected to carry.
TestTour worldTour(int32_t slot, int32_t season, int32_t host)
{
    TestTour t;
    t.mi_slot = slot;
    t.mi_season = season;
    t.mi_host = host;
    t.mi_state = 1001;
    return t;
}

// Builds one standings row per side, in the order given, with only the team set.
std::vector<CStandingsRow> testTable(std::vector<int32_t> sides)
{
    std::vector<CStandingsRow> rows;
    for (int32_t s : sides) {
        CStandingsRow row;
        row.mi_team = s;
        rows.push_back(row);
    }
    return rows;
}

} // namespace

// Each case gives a tour's host before and after one call with beginning season 377. Listed
// editions of slots 505, 507 and 508 get their host whatever they held, and 505 in 379 keeps 6.
// Slot 508 in 399 keeps 5 because its season is not the beginning one, and slot 506 is left alone.
TEST(TournamentHostsTest, FixedEditionsHaveTheirHostsAtEveryCall)
{
    struct Case {
        int32_t slot, season, before, after;
    };
    const Case cases[] = {
        {508, 383, 0, 3}, {508, 391, 0, 1}, {505, 379, 6, 6}, {505, 387, 0, 2},
        {505, 395, 0, 8}, {507, 376, 0, 2}, {507, 384, 0, 10}, {507, 392, 0, 4},
        {508, 399, 5, 5},  // a later edition is drawn only when its season begins
        {506, 376, 9, 9},  // not a world event
    };
    for (const Case& c : cases) {
        std::vector<TestTour> tours = {worldTour(c.slot, c.season, c.before)};
        // No templates and no table are passed, so only hosts can change; mode 5 with chosen host
        // 4.
        pickHostsIn(tours, std::vector<TestTour>{}, nullptr, 377, 5, 4);
        EXPECT_EQ(c.after, tours[0].mi_host) << c.slot << " in " << c.season;
    }
}

TEST(TournamentHostsTest, TheCareersTournamentTakesTheChosenHostElseSeven)
{
    struct Case {
        int32_t mode, chosen, host;
    };
    // Only mode 5 with a nonzero chosen host passes that host on to the 375 edition of slot 508;
    // chosen 0, or any other mode such as 1, gives 7.
    for (const Case& c : {Case{5, 4, 4}, Case{5, 0, 7}, Case{1, 4, 7}}) {
        std::vector<TestTour> tours = {worldTour(508, 375, 0)};
        pickHostsIn(tours, std::vector<TestTour>{}, nullptr, 375, c.mode, c.chosen);
        EXPECT_EQ(c.host, tours[0].mi_host);
    }
}

TEST(TournamentHostsTest, EditionsOfTheBeginningSeasonDrawOneHostEach)
{
    // A fixed seed makes the draws the same on every run.
    seedRandom(5);
    std::vector<TestTour> tours;
    for (int k = 0; k < 30; ++k)
        tours.push_back(worldTour(505 + 2 * (k % 2), 399, 0));
    tours.push_back(worldTour(508, 399, 0));
    tours.push_back(worldTour(508, 401, 0));
    pickHostsIn(tours, std::vector<TestTour>{}, nullptr, 399, 5, 0);
    bool differ = false;
    // Stops before the last tour, the 401 edition, which is checked separately below.
    for (size_t k = 0; k + 1 < tours.size(); ++k) {
        EXPECT_GE(tours[k].mi_host, 1);
        EXPECT_LE(tours[k].mi_host, 10);
        differ = differ || tours[k].mi_host != tours[0].mi_host;
    }
    // With 31 draws from 1 to 10, this expects the hosts not to all be the same.
    EXPECT_TRUE(differ);
    EXPECT_EQ(0, tours.back().mi_host);  // season 401 has not begun
}

TEST(TournamentHostsTest, NewCycleCopiesTheTemplatesMovedOnWithTheFullMembers)
{
    std::vector<TestTour> templates;
    TestTour bilateral;
    bilateral.mi_slot = 3;
    bilateral.mi_season = 375;
    bilateral.mi_runSeason = 375;
    bilateral.mi_startDay = 40;
    bilateral.mi_host = 2;
    bilateral.mi_visitor = 9;
    bilateral.mi_third = 12;    // not a full member's value: none
    bilateral.mi_format = 2;
    bilateral.mi_tableId = 77;
    bilateral.mi_triSetting1 = 3;
    bilateral.mi_triSetting2 = 4;
    bilateral.mi_firstMatchDay = 45;
    templates.push_back(bilateral);
    templates.push_back(worldTour(530, 375, 0));  // associate tournament: not copied
    templates.push_back(worldTour(505, 379, 6));

    // Twelve sides, so all ten full members sit in the first ten rows and nothing is replaced.
    const std::vector<CStandingsRow> allTen = testTable({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    struct Case {
        int32_t season;
        size_t added;
        int32_t shift;
    };
    // Seasons 382 and 390 append copies with seasons moved on by 8 and 16, so template 375 becomes
    // 383 or 391. Seasons 374 and 386 append none.
    for (const Case& c : {Case{382, 2, 8}, Case{390, 2, 16}, Case{374, 0, 0}, Case{386, 0, 0}}) {
        std::vector<TestTour> tours = {worldTour(508, 391, 0)};
        pickHostsIn(tours, templates, &allTen, c.season, 5, 0);
        ASSERT_EQ(1 + c.added, tours.size()) << c.season;
        if (c.added == 0)
            continue;
        // Copies follow the existing tour and take ids 1 and 2 in template order. The associate
        // slot 530 is skipped, and third side 12 becomes 0.
        const TestTour& copy = tours[1];
        EXPECT_EQ(1, copy.mi_id);
        EXPECT_EQ(1001, copy.mi_state);
        EXPECT_EQ(375 + c.shift, copy.mi_season);
        EXPECT_EQ(375 + c.shift, copy.mi_runSeason);
        EXPECT_EQ(40, copy.mi_startDay);
        EXPECT_EQ(2, copy.mi_host);
        EXPECT_EQ(9, copy.mi_visitor);
        EXPECT_EQ(0, copy.mi_third);
        EXPECT_EQ(77, copy.mi_tableId);
        EXPECT_EQ(45, copy.mi_firstMatchDay);
        EXPECT_EQ(1, copy.resets);
        EXPECT_EQ(379 + c.shift, tours[2].mi_season);
        EXPECT_EQ(505, tours[2].mi_slot);
        EXPECT_EQ(2, tours[2].mi_id);
    }
}

// A full member 1 to 10 missing from the first ten rows is replaced by the sides above 10 found in
// those rows, in row order, each used once; once they run out, 1 is used.
TEST(TournamentHostsTest, MissingFullMembersAreReplacedFromTheTestTable)
{
    // Side 9 lost its place to 14.
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 14, 10}),
              fullMemberMap(testTable({1, 2, 3, 14, 5, 6, 7, 8, 10, 4, 9})));
    // Three lost places and one side above 10 to fill them: the rest go to 1.
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 11, 1, 1}),
              fullMemberMap(testTable({1, 2, 3, 4, 5, 6, 7, 11, -1, -1, 8, 9, 10})));
    // Two lost places take the sides above 10 in row order, each once.
    EXPECT_EQ((std::vector<int32_t>{15, 2, 3, 4, 5, 6, 7, 8, 9, 11}),
              fullMemberMap(testTable({15, 2, 3, 4, 5, 6, 7, 8, 9, 11, 1, 10})));
}

// A six-row table at season 382, or no table at 390, leaves the tours empty, and the first case is
// logged.
TEST(TournamentHostsTest, ShortTestTableWritesNoCycle)
{
    std::vector<TestTour> tours;
    const std::vector<TestTour> templates = {worldTour(3, 375, 1)};
    const std::vector<CStandingsRow> short6 = testTable({1, 2, 3, 4, 5, 6});
    // Capturing the log lets logContains see the message written during the calls.
    startLogCapture();
    pickHostsIn(tours, templates, &short6, 382, 5, 0);
    pickHostsIn(tours, templates, nullptr, 390, 5, 0);
    stopLogCapture();
    EXPECT_TRUE(tours.empty());
    EXPECT_TRUE(logContains("Tour programme of season 382 not written"));
}

// The game's own tours: every world-event tour of the season that begins
// gets a host.
TEST(TournamentHostsTest, GameToursOfTheBeginningSeasonAllGetAHost)
{
    // Swaps a local game in for g_cricket and empties db_tours, restoring both at the end so that
    // later tests see the original globals.
    CCricket game;
    CCricket* saved = g_cricket;
    g_cricket = &game;
    // The game's season matches the tours' season, so all three are editions of the beginning
    // season.
    game.mo_date.mi_season = 399;
    const std::vector<CTour> savedTours = db_tours;
    db_tours.clear();
    for (int32_t slot : {505, 507, 508}) {
        CTour t;
        t.mi_slot = slot;
        t.mi_season = 399;
        t.mi_host = 0;
        db_tours.push_back(t);
    }
    pickTournamentHosts();
    for (const CTour& t : db_tours) {
        EXPECT_GE(t.mi_host, 1);
        EXPECT_LE(t.mi_host, 10);
    }
    db_tours = savedTours;
    g_cricket = saved;
}
