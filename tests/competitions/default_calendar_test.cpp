// The tournament career's calendar notices against the default schedule:
// the world twenty-over tournament as the tour of the career's season starts
// it, its later rounds on their round dates, and each notice's claim checked
// on the October day the new day posts it, before and after that day's
// matches.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "career/day_simulation.h"
#include "competitions/fixture.h"
#include "competitions/tour.h"
#include "competitions/tournament.h"
#include "data/date.h"
#include "data/default_world.h"
#include "data/default_world_fixture.h"
#include "data/tables.h"
#include "world/cricket.h"
#include "world/news.h"

namespace {

constexpr int32_t kTournament = 508;
constexpr int32_t kCareerSeason = 375;

// The matches of each stage of the tournament, by day of October.
struct Schedule {
    std::map<int32_t, int> groups;       // first stage
    std::map<int32_t, int> secondRound;  // second-stage groups
    std::map<int32_t, int> semiFinals;
    std::map<int32_t, int> final;
};

int32_t octoberDay(int32_t seasonDay)
{
    CDate date;
    makeSeasonDate(kCareerSeason, seasonDay, date);
    EXPECT_EQ(10, date.mi_month) << "season day " << seasonDay;
    return date.mi_day;
}

int before(const std::map<int32_t, int>& stage, int32_t day)
{
    int n = 0;
    for (const auto& [d, count] : stage)
        n += d < day ? count : 0;
    return n;
}
int through(const std::map<int32_t, int>& stage, int32_t day)
{
    return before(stage, day + 1);
}
int total(const std::map<int32_t, int>& stage)
{
    return before(stage, 32);
}
int32_t firstDay(const std::map<int32_t, int>& stage)
{
    return stage.empty() ? 0 : stage.begin()->first;
}
int32_t lastDay(const std::map<int32_t, int>& stage)
{
    return stage.empty() ? 0 : stage.rbegin()->first;
}

// The default world of seed 21, its squads filled once the date is set.
class DefaultCalendarTest : public testing::Test {
protected:
    void SetUp() override { m_world.load(21, false); }
    void TearDown() override { m_world.unload(); }

    TestWorld m_world;
    CCricket& m_game = m_world.game;
};

TEST_F(DefaultCalendarTest, EachCalendarNoticeIsTrueOnItsDay)
{
    makeSeasonDate(kCareerSeason, 0, m_game.mo_date);
    fillDefaultSquads();

    // The tour of the career's season that starts the tournament.
    const int32_t tourIndex = findTourBySlot(kTournament);
    ASSERT_GE(tourIndex, 0);
    const CTour& tour = db_tours[static_cast<size_t>(tourIndex)];
    ASSERT_TRUE(tournamentExists(kTournament));
    CTournament& t = getTournament(getTournamentIndex(kTournament));
    t.reset();
    t.mi_host = tour.mi_host;
    t.mi_startDay = tour.mi_startDay;
    t.generateSchedule();

    // The group-draw news says two of each group of three go through: the
    // second stage takes the top two of each.
    EXPECT_EQ(2, t.sidesThroughEachGroup());

    Schedule s;
    for (const CFixture& f : db_fixtures) {
        if (f.mi_compo == kTournament) {
            EXPECT_EQ(10, f.mo_date.mi_month);
            ++s.groups[f.mo_date.mi_day];
        }
    }
    ASSERT_EQ(12, total(s.groups));
    // The later rounds come on their round dates from the same start day:
    // two matches a round in a second-stage group of four, one a semi-final.
    for (const CTournamentGroup& group : t.mvo_secondStage)
        for (const CTournamentRoundDate& round : group.mvo_roundDates)
            s.secondRound[octoberDay(t.mi_startDay + round.mi_day)] += 2;
    for (const CTournamentRoundDate& round : t.mvo_semiFinalDates)
        ++s.semiFinals[octoberDay(t.mi_startDay + round.mi_day)];
    for (const CTournamentRoundDate& round : t.mvo_finalDates)
        ++s.final[octoberDay(t.mi_startDay + round.mi_day)];
    ASSERT_EQ(12, total(s.secondRound));
    ASSERT_EQ(2, total(s.semiFinals));
    ASSERT_EQ(1, total(s.final));
    // Each stage is drawn by the itinerary between the one before and its own
    // first day.
    for (const CTourEvent& e : tour.mvo_itinerary) {
        const int32_t day = octoberDay(tour.mi_startDay + e.mi_day);
        if (e.mi_code == TOUR_EVENT_SECOND_STAGE) {
            EXPECT_GT(day, lastDay(s.groups));
            EXPECT_LE(day, firstDay(s.secondRound));
        } else if (e.mi_code == TOUR_EVENT_SEMIS_FROM_SECOND) {
            EXPECT_GT(day, lastDay(s.secondRound));
            EXPECT_LE(day, firstDay(s.semiFinals));
        }
    }

    // What each notice claims, before and after the matches of its day.
    struct Claim {
        const char* says;
        std::function<bool(int32_t)> holds;
    };
    const Claim claims[7] = {
        {"the first group games are played today", [&](int32_t d) { return firstDay(s.groups) == d; }},
        {"half of the group games are done",
         [&](int32_t d) {
             return 2 * before(s.groups, d) <= total(s.groups) && 2 * through(s.groups, d) >= total(s.groups) &&
                    through(s.groups, d) < total(s.groups);
         }},
        {"the last group games are played today, the second round next",
         [&](int32_t d) { return lastDay(s.groups) == d && firstDay(s.secondRound) > d; }},
        {"the second round goes on, the semi-final places still open",
         [&](int32_t d) { return before(s.secondRound, d) > 0 && through(s.secondRound, d) < total(s.secondRound); }},
        {"the second round is over, the semi-finals next",
         [&](int32_t d) { return lastDay(s.secondRound) < d && firstDay(s.semiFinals) > d; }},
        {"the semi-finals are done, the final to come",
         [&](int32_t d) { return lastDay(s.semiFinals) < d && lastDay(s.final) >= d; }},
        {"the trophy has been lifted after three weeks of cricket",
         [&](int32_t d) {
             const int32_t days = lastDay(s.final) - firstDay(s.groups) + 1;
             return lastDay(s.final) < d && days > 14 && days <= 21;
         }},
    };
    for (int k = 0; k < 7; ++k)
        EXPECT_TRUE(claims[k].holds(kCalendarNoticeDays[k]))
            << "kind " << kFirstCalendarNoticeKind + k << " on " << kCalendarNoticeDays[k] << " October: "
            << claims[k].says;
}

} // namespace
