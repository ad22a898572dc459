// Series the user arranges: free start days, free opponents and the tour made.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "world/cricket.h"
#include "world/news.h"
#include "competitions/arranged_tours.h"
#include "competitions/tour.h"
#include "data/tables.h"
#include "people/staff.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// A calendar of 184 days with every entry -1, which these tests treat as free; a day given any
// other value, such as 7 or 3 below, counts as busy.
std::vector<int32_t> freeCalendar()
{
    return std::vector<int32_t>(184, -1);
}

TEST(ArrangedTourDaysTest, LatestEarliestAndBusyDays)
{
    const std::vector<int32_t> all = freeCalendar();
    for (int32_t kind : {0, 1, 2}) {
        const int32_t run = arrangedSeriesRun(kind);
        const std::vector<int32_t> days = offeredSeriesStartDays(all, 10, run);
        ASSERT_FALSE(days.empty());
        // Today is day 10 in each case, so the earliest start the test expects is 12.
        EXPECT_EQ(12, days.front()) << "today + 2";
        EXPECT_EQ(kind == 0 ? 172 : 175, days.back());
    }
    // A busy day 100 takes away the starts whose run would reach it.
    std::vector<int32_t> busy = all;
    busy[100] = 7;
    // With busy day 100 and a run of 5, starts 95 to 100 must be absent, while 94 and 101 are
    // still offered.
    const std::vector<int32_t> days = offeredSeriesStartDays(busy, 10, 5);
    for (int32_t d = 95; d <= 100; ++d)
        EXPECT_EQ(days.end(), std::find(days.begin(), days.end(), d)) << d;
    EXPECT_NE(days.end(), std::find(days.begin(), days.end(), 94));
    EXPECT_NE(days.end(), std::find(days.begin(), days.end(), 101));
    // A short calendar offers nothing past its end, and late in the half
    // nothing at all.
    EXPECT_TRUE(offeredSeriesStartDays(all, 175, 5).empty());
    // A 50-day calendar from day 0 with a run of 8 offers fewer than 50 starts, so starts whose
    // run would pass day 49 are dropped.
    EXPECT_TRUE(offeredSeriesStartDays(std::vector<int32_t>(50, -1), 0, 8).size() < 50u);
}

TEST(ArrangedTourDaysTest, CalendarRuns)
{
    std::vector<int32_t> calendar = freeCalendar();
    calendar[20] = 3;
    // Day 20 is busy: a 10-day run from day 10 must be free, but the same run from day 11 must not
    // be.
    EXPECT_TRUE(isCalendarRunFree(calendar, 10, 10));
    EXPECT_FALSE(isCalendarRunFree(calendar, 11, 10));
    EXPECT_FALSE(isCalendarRunFree(calendar, -1, 2));
    EXPECT_FALSE(isCalendarRunFree(calendar, 180, 4)) << "runs past the calendar";
    EXPECT_TRUE(isCalendarRunFree(calendar, 178, 5));
}

class ArrangedTourTest : public testing::Test {
protected:
    // Points g_cricket at this fixture's own game in tournament-career mode and season 376, and
    // empties the tours and coaches, so the season checks and db_tours.size() below see only what
    // this test makes; TearDown restores the saved pointer.
    void SetUp() override
    {
        m_saved = g_cricket;
        g_cricket = &m_game;
        m_game.mi_gameMode = kGameModeTournamentCareer;
        m_game.mo_date.mi_season = 376;
        db_tours.clear();
        db_coaches.clear();
        startLogCapture();
    }
    void TearDown() override
    {
        stopLogCapture();
        db_tours.clear();
        db_coaches.clear();
        g_cricket = m_saved;
    }
    CCricket m_game;
    CCricket* m_saved = nullptr;
};

TEST_F(ArrangedTourTest, MadeWithItsSlotAndFormatOrRefused)
{
    // A side of 0 or an opponent of -1 is refused with -1.
    EXPECT_EQ(-1, createArrangedTour(TOUR_ARRANGED_HOME, 0, 40, 5, 0));
    EXPECT_EQ(-1, createArrangedTour(TOUR_ARRANGED_AWAY, 5, 40, -1, 0));
    EXPECT_TRUE(db_tours.empty()) << "no other tour is made in its place";

    const struct {
        int32_t kind, slot, format;
    } cases[] = {{0, 1102, 0}, {1, 1106, 1}, {2, 1105, 2}};
    for (const auto& c : cases) {
        const int32_t index = createArrangedTour(TOUR_ARRANGED_AWAY, 5, 60, 8, c.kind);
        // Each accepted call appends one tour and returns its index, which is also its mi_id.
        ASSERT_EQ(static_cast<int32_t>(db_tours.size()) - 1, index);
        const CTour& tour = db_tours[static_cast<size_t>(index)];
        EXPECT_EQ(index, tour.mi_id);
        EXPECT_EQ(kTourWaiting, tour.mi_state);
        EXPECT_EQ(c.slot, tour.mi_slot);
        EXPECT_EQ(c.format, tour.mi_format);
        EXPECT_EQ(8, tour.mi_host) << "an overseas tour: the opponent hosts";
        EXPECT_EQ(5, tour.mi_visitor);
        EXPECT_EQ(60, tour.mi_startDay);
        EXPECT_EQ(376, tour.mi_season);
        EXPECT_EQ(376, tour.mi_runSeason);
        EXPECT_EQ(TOUR_ARRANGED_AWAY, tour.mi_fromFile);
    }
}

} // namespace
