/*
 * Checks screen switching: setScreen leaves the current screen and enters the new one, copies its
 * id and kind, and pushes the screen it left onto mvi_backHistory. navigateHistory moves screens
 * between the back and forward histories. The fixture registers ten screen records whose enter and
 * leave callbacks are template instances writing "enter N" or "leave N" to g_journal, so the order
 * of the calls can be compared as strings. SetUp clears the journal after registering, and tests
 * clear it again before the switch they check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/application.h"
#include "app/screen_registry.h"

namespace {

// Screens whose callbacks write what they were asked into a journal.
std::vector<std::string> g_journal;

// One instance per id gives each screen its own function pointer and its own journal text.
template <int Id>
void enterScreen()
{
    g_journal.push_back("enter " + std::to_string(Id));
}

template <int Id>
void leaveScreen()
{
    g_journal.push_back("leave " + std::to_string(Id));
}

// Kind defaults to 2; SetUp gives screens 103 and 100 kind 1, so a copied kind shows which record
// was used.
template <int Id>
CScreenRecord record(int kind = 2)
{
    CScreenRecord r;
    r.mi_id = Id;
    r.mi_kind = kind;
    r.mp_enter = enterScreen<Id>;
    r.mp_leave = leaveScreen<Id>;
    return r;
}

class ScreenSwitchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_window = &m_window;
        g_application = &m_application;
        auto& registry = m_application.mvo_screens;
        registerScreen(record<103>(1), registry);
        registerScreen(record<100>(1), registry);
        registerScreen(record<102>(), registry);
        registerScreen(record<105>(), registry);
        registerScreen(record<106>(), registry);
        registerScreen(record<110>(), registry);
        registerScreen(record<113>(), registry);
        registerScreen(record<115>(), registry);
        registerScreen(record<117>(), registry);
        registerScreen(record<128>(), registry);
        g_journal.clear();
    }

    void TearDown() override
    {
        g_window = nullptr;
        g_application = nullptr;
    }

    void go(std::initializer_list<int> ids)
    {
        for (int id : ids)
            setScreen(&m_application, id);
    }

    std::vector<int>& back() { return m_application.mvi_backHistory; }
    std::vector<int>& forward() { return m_application.mvi_forwardHistory; }

    CWindow m_window;
    CApplication m_application;
};

// With no screen current yet, there is nothing to leave or record.
TEST_F(ScreenSwitchTest, FirstSwitchRecordsNothingAndCopiesTheRecord)
{
    setScreen(&m_application, 103);
    EXPECT_EQ(m_application.mi_screenId, 103);
    EXPECT_EQ(m_application.mi_screenKind, 1);
    EXPECT_TRUE(back().empty());
    EXPECT_EQ(g_journal, (std::vector<std::string>{"enter 103"}));
    setScreen(&m_application, 105);
    EXPECT_EQ(m_application.mi_screenKind, 2);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"enter 103", "leave 103", "enter 105"}));
    EXPECT_EQ(back(), (std::vector<int>{103}));
}

TEST_F(ScreenSwitchTest, BackHistoryKeepsTheFiveMostRecentScreens)
{
    // Seven screens are left: 103, 100, 102, 105, 106, 110 and 102. Only the last five are kept:
    // 102, 105, 106, 110, 102.
    go({103, 100, 102, 105, 106, 110, 102, 105});
    EXPECT_EQ(back(), (std::vector<int>{102, 105, 106, 110, 102}));
}

TEST_F(ScreenSwitchTest, SameScreenIsLeftAndEnteredWithoutARecord)
{
    go({103, 105});
    g_journal.clear();
    // A switch to the current screen runs both callbacks but pushes nothing.
    setScreen(&m_application, 105);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"leave 105", "enter 105"}));
    EXPECT_EQ(back(), (std::vector<int>{103}));
}

TEST_F(ScreenSwitchTest, UnregisteredScreenReentersTheCurrentOne)
{
    go({103, 105});
    g_journal.clear();
    // 119 is not registered, so 105 stays current and is left and entered again, yet 105 is still
    // pushed onto the back history.
    setScreen(&m_application, 119);
    EXPECT_EQ(m_application.mi_screenId, 105);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"leave 105", "enter 105"}));
    // The switch was recorded as asked.
    EXPECT_EQ(back(), (std::vector<int>{103, 105}));
}

TEST_F(ScreenSwitchTest, LeavingPreMatchScorecardOrAutoSimEmptiesTheBackHistory)
{
    for (int id : {115, 117, 128}) {
        SCOPED_TRACE(id);
        back().clear();
        // After 102 and 105 are pushed, leaving 115, 117 or 128 for 106 clears the back history.
        go({102, 105, id, 106});
        EXPECT_TRUE(back().empty());
    }
}

TEST_F(ScreenSwitchTest, SkippedPushRecordsNothingOnce)
{
    go({103, 105});
    // The skip flag stops exactly one push and is reset to 0 by the switch that uses it.
    m_application.mb_skipHistoryPush = 1;
    setScreen(&m_application, 106);
    EXPECT_EQ(back(), (std::vector<int>{103}));
    EXPECT_EQ(m_application.mb_skipHistoryPush, 0);
    setScreen(&m_application, 110);
    EXPECT_EQ(back(), (std::vector<int>{103, 106}));
}

TEST_F(ScreenSwitchTest, BackAndForward)
{
    go({103, 105, 106, 110});
    // Going back pops 106 from the back history and moves the screen that was current, 110, onto
    // the forward history; going forward does the reverse.
    navigateHistory(kHistoryBack, &m_application);
    EXPECT_EQ(m_application.mi_screenId, 106);
    EXPECT_EQ(back(), (std::vector<int>{103, 105}));
    EXPECT_EQ(forward(), (std::vector<int>{110}));
    navigateHistory(kHistoryForward, &m_application);
    EXPECT_EQ(m_application.mi_screenId, 110);
    EXPECT_EQ(back(), (std::vector<int>{103, 105, 106}));
    EXPECT_TRUE(forward().empty());
    // Other directions do nothing.
    navigateHistory(12, &m_application);
    EXPECT_EQ(m_application.mi_screenId, 110);
}

// A forward move does not record the screen it leaves when the back history
// already ends with it (as after a switch that skipped its record).
TEST_F(ScreenSwitchTest, GoingForwardRecordsNoScreenTwiceInARow)
{
    // After these calls the back history is {103, 105}. Going back reaches 105 with forward {106},
    // and the skipped switch to 103 leaves the back history at {103}.
    go({103, 105, 106});
    navigateHistory(kHistoryBack, &m_application);
    m_application.mb_skipHistoryPush = 1;
    setScreen(&m_application, 103);
    ASSERT_EQ(back(), (std::vector<int>{103}));
    navigateHistory(kHistoryForward, &m_application);
    EXPECT_EQ(m_application.mi_screenId, 106);
    EXPECT_EQ(back(), (std::vector<int>{103}));
    EXPECT_TRUE(forward().empty());
}

TEST_F(ScreenSwitchTest, GoingBackFromTodaysFixturesRecordsTheNewsScreen)
{
    // Going back from 113 puts 105 on the forward history, not 113.
    go({103, 106, 113});
    navigateHistory(kHistoryBack, &m_application);
    EXPECT_EQ(m_application.mi_screenId, 106);
    EXPECT_EQ(forward(), (std::vector<int>{105}));
}

TEST_F(ScreenSwitchTest, GoingBackFromScorecardOrPreMatchRecordsNothingForward)
{
    for (int id : {115, 117}) {
        SCOPED_TRACE(id);
        forward().clear();
        go({103, 106});
        // Leaving 115 or 117 clears the back history, so it is filled again after the switch; the
        // test sets mb_recordHistory before the back move.
        back() = {105};
        setScreen(&m_application, id);
        // Leaving 115 or 117 empties the back history; put one back.
        back() = {105};
        m_application.mb_recordHistory = 1;
        navigateHistory(kHistoryBack, &m_application);
        EXPECT_EQ(m_application.mi_screenId, 105);
        EXPECT_TRUE(forward().empty());
    }
}

TEST_F(ScreenSwitchTest, EmptyHistoriesDoNothing)
{
    go({103});
    g_journal.clear();
    // Both histories are empty after a single switch, so neither move calls a callback or changes
    // the screen.
    navigateHistory(kHistoryBack, &m_application);
    navigateHistory(kHistoryForward, &m_application);
    EXPECT_TRUE(g_journal.empty());
    EXPECT_EQ(m_application.mi_screenId, 103);
}

TEST_F(ScreenSwitchTest, ForwardHistoryIsTrimmedToFiveBeforeEachBackMove)
{
    go({103, 105});
    // Forward holds six entries. The back move first cuts them to the last five (102, 106, 110,
    // 102, 106), then adds 105; 102 is popped from the back history.
    back() = {102, 106, 110, 102, 106, 110, 102};
    forward() = {100, 102, 106, 110, 102, 106};
    navigateHistory(kHistoryBack, &m_application);
    EXPECT_EQ(forward(), (std::vector<int>{102, 106, 110, 102, 106, 105}));
    EXPECT_EQ(m_application.mi_screenId, 102);
}

}
