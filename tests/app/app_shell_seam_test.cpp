// The program's handler of the simulation's requests: switches through the
// registry, screens this build lacks, "Continue" by the career's end, the
// live-match rows, pop-ups and the space bar.
#include <gtest/gtest.h>

#include <cstring>

#include "app/app_shell_seam.h"
#include "app/navigation_bar.h"
#include "app/screen_registry.h"
#include "world/cricket.h"
#include "career/day_simulation.h"
#include "world/shell_seam.h"
#include "data/loader.h"
#include "data/tables.h"
#include "match/match.h"
#include "people/history_files.h"
#include "people/staff.h"
#include "gui/popup.h"
#include "gui/shell_fixture.h"
#include "screens/today/auto_sim_screen.h"

namespace {

class AppShellSeamTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        CScreenRecord news;
        news.mi_id = kNewsScreen;
        news.mi_kind = 2;
        registerScreen(news, m_application->mvo_screens);
        registerScreen(autoSimScreenRecord(), m_application->mvo_screens);
        g_popupMessages.clear();
    }
    void TearDown() override
    {
        if (g_window->mp_leave)
            g_window->mp_leave();
        g_window->mp_leave = emptyScreenCallback;
        g_navigationBar.continueButton.enable();
        g_popupMessages.clear();
        ShellTest::TearDown();
    }
    CAppShellSeam m_seam;
};

TEST_F(AppShellSeamTest, SwitchesThroughTheRegistryAndStandsInForMissingScreens)
{
    // From a page without the navigation panel (the set-up screen building a
    // career) the request is only remembered.
    CScreenRecord setup;
    setup.mi_id = kNewGameScreen;
    setup.mi_kind = 1;
    registerScreen(setup, m_application->mvo_screens);
    setScreen(m_application, kNewGameScreen);
    m_seam.setScreen(kAutoSimScreen);
    EXPECT_EQ(kNewGameScreen, m_application->mi_screenId);
    EXPECT_EQ(kAutoSimScreen, m_seam.currentScreen());
    setScreen(m_application, kNewsScreen);
    EXPECT_EQ(kNewsScreen, m_seam.currentScreen());

    m_seam.setScreen(kAutoSimScreen);
    EXPECT_EQ(kAutoSimScreen, m_application->mi_screenId);
    m_seam.setScreen(kNewsScreen);
    EXPECT_EQ(kNewsScreen, m_application->mi_screenId);
    EXPECT_EQ(kNewsScreen, m_seam.currentScreen());
    // A screen this build lacks: the day may go on as though it were shown,
    // until the user moves elsewhere.
    m_seam.setScreen(kTodaysScoreboardScreen);
    EXPECT_EQ(kNewsScreen, m_application->mi_screenId);
    EXPECT_EQ(kTodaysScoreboardScreen, m_seam.currentScreen());
    setScreen(m_application, kAutoSimScreen);
    EXPECT_EQ(kAutoSimScreen, m_seam.currentScreen());
}

// "Continue" is disabled exactly when the career has ended, whoever sets
// the bar afterwards: the day loop's end, the auto-simulation giving the
// panel back, the news screen.
TEST_F(AppShellSeamTest, ContinueIsDisabledExactlyWhenTheCareerHasEnded)
{
    CCricket game;
    CCricket* saved = g_cricket;
    g_cricket = &game;
    game.mi_gameMode = kGameModeTournamentCareer;
    struct Case {
        int32_t day, month, seasonDay;
        bool ended;
    } const cases[] = {
        {1, 10, 0, false}, {26, 10, 25, false}, {27, 10, 26, true}, {20, 10, 27, true},
        {31, 10, 30, true}, {30, 9, 181, false},
    };
    for (const Case& c : cases) {
        game.mo_date.mi_day = c.day;
        game.mo_date.mi_month = c.month;
        game.mo_date.mi_seasonDay = c.seasonDay;
        EXPECT_EQ(c.ended, careerHasEnded(game)) << c.day << "/" << c.month;
        setScreen(m_application, kAutoSimScreen);
        if (c.ended)
            m_seam.disableContinue();
        m_seam.setScreen(kNewsScreen);
        EXPECT_EQ(kNewsScreen, m_application->mi_screenId);
        EXPECT_EQ(c.ended, g_navigationBar.continueButton.mb_disabled != 0) << c.day << "/" << c.month;
        enableCareerNavigation();
        EXPECT_EQ(c.ended, g_navigationBar.continueButton.mb_disabled != 0) << c.day << "/" << c.month;
    }
    // A custom series never ends this way.
    game.mi_gameMode = kGameModeCustomSeries;
    EXPECT_FALSE(careerHasEnded(game));
    g_cricket = saved;
}

// The day loop's end of the career stops Fast Forward as it stops Continue:
// the button is disabled on every screen the bar is set for afterwards, and
// an auto-simulation asked for another way (a news item's action) starts
// nothing.
TEST_F(AppShellSeamTest, FastForwardStopsWithTheCareer)
{
    CCricket game;
    CCricket* saved = g_cricket;
    g_cricket = &game;
    game.mi_gameMode = kGameModeTournamentCareer;
    game.mo_date.mi_day = 26;
    game.mo_date.mi_month = 10;
    game.mo_date.mi_seasonDay = 25;
    const uint8_t savedValid = g_databaseInfo.mb_valid;
    const uint8_t savedEndPosted = g_tournamentEndPosted;
    const std::string historyFolder = g_playerHistoryFolder;
    g_databaseInfo.mb_valid = 1;
    g_tournamentEndPosted = 1;  // the notice was posted: this test is about the buttons
    db_coaches.emplace_back();
    CButton& fastForward = g_navigationBar.fastForwardButton;
    setScreen(m_application, kNewsScreen);
    EXPECT_FALSE(fastForward.mb_disabled) << "the day before the end";

    // The day loop reaches the last day.
    game.mo_date.mi_day = 27;
    game.mo_date.mi_seasonDay = 26;
    installShellSeam(&m_seam);
    simulateDay();
    installShellSeam(nullptr);
    EXPECT_EQ(kNewsScreen, m_application->mi_screenId);
    EXPECT_TRUE(g_navigationBar.continueButton.mb_disabled);
    EXPECT_TRUE(fastForward.mb_disabled);
    setScreen(m_application, kAutoSimScreen);
    setScreen(m_application, kNewsScreen);
    enableCareerNavigation();
    EXPECT_TRUE(fastForward.mb_disabled);

    startAutoSimulation();
    EXPECT_EQ(0, game.mb_autoSimulating);

    if (g_window->mp_leave)
        g_window->mp_leave();
    g_window->mp_leave = emptyScreenCallback;
    fastForward.enable();
    db_coaches.clear();
    g_databaseInfo.mb_valid = savedValid;
    g_tournamentEndPosted = savedEndPosted;
    g_playerHistoryFolder = historyFolder;
    g_cricket = saved;
}

// Every call of the day loop lays out the bar's list of the matches in
// play, even one that runs only the prologue.
TEST_F(AppShellSeamTest, TheDayLoopLaysOutTheLiveMatchRows)
{
    CCricket game;
    CCricket* saved = g_cricket;
    g_cricket = &game;
    game.mo_date.mi_month = 9;  // outside the tournament: the prologue only
    const std::string historyFolder = g_playerHistoryFolder;
    setScreen(m_application, kNewsScreen);
    installShellSeam(&m_seam);
    CNavigationBar& bar = g_navigationBar;
    const int32_t maximum = bar.listScrollBar.mi_maximum;
    for (int n : {4, 1}) {
        while (static_cast<int>(db_matches.size()) < n)
            db_matches.push_back(new CMatch);
        while (static_cast<int>(db_matches.size()) > n) {
            delete db_matches.back();
            db_matches.pop_back();
        }
        simulateDay();
        EXPECT_EQ(n >= 4, bar.listScrollBar.mb_visible != 0) << n;
        if (n >= 4) {
            EXPECT_EQ(1, bar.listScrollBar.mi_maximum);
        }
        EXPECT_FALSE(bar.liveMatchSpots[0].mb_disabled) << n;
        EXPECT_EQ(n < 2, bar.liveMatchSpots[1].mb_disabled != 0) << n;
    }
    installShellSeam(nullptr);
    for (CMatch* m : db_matches)
        delete m;
    db_matches.clear();
    bar.listScrollBar.hide();
    bar.listScrollBar.mi_maximum = maximum;
    for (CHighlightedSpot& spot : bar.liveMatchSpots)
        spot.enable();
    g_playerHistoryFolder = historyFolder;
    g_cricket = saved;
}

TEST_F(AppShellSeamTest, PopupsAndTheStopKey)
{
    m_seam.popup(POPUP_OK, "Career over");
    ASSERT_EQ(1u, g_popupMessages.size());
    EXPECT_STREQ("Career over", g_popupMessages[0].ms_text);
    EXPECT_EQ(POPUP_OK, g_popupMessages[0].mi_kind);
    EXPECT_FALSE(m_seam.stopKeyHeld());
    m_window->mab_keys[57] = 1;
    EXPECT_TRUE(m_seam.stopKeyHeld());
    m_window->mab_keys[57] = 0;
}

} // namespace

// The day loop's no-history-push byte reaches the application: the screen
// left while it is set is not one "<<<" goes back to.
TEST_F(AppShellSeamTest, SkippedHistoryPushKeepsTodaysFixturesOffTheBackButton)
{
    for (int id : {kTodaysFixturesScreen, kTeamScreen}) {
        CScreenRecord record;
        record.mi_id = id;
        record.mi_kind = 2;
        registerScreen(record, m_application->mvo_screens);
    }
    setScreen(m_application, kNewsScreen);
    m_application->mvi_backHistory.clear();
    for (uint8_t skip : {0, 1}) {
        m_seam.setSkipHistoryPush(0);
        m_seam.setScreen(kTodaysFixturesScreen);
        m_seam.setSkipHistoryPush(skip);
        EXPECT_EQ(skip, m_application->mb_skipHistoryPush);
        m_seam.setScreen(kTeamScreen);
        EXPECT_EQ(0, m_application->mb_skipHistoryPush);
        navigateHistory(kHistoryBack, m_application);
        EXPECT_EQ(skip ? kNewsScreen : kTodaysFixturesScreen, m_application->mi_screenId) << int(skip);
        setScreen(m_application, kNewsScreen);
        m_application->mvi_backHistory.clear();
    }
}
