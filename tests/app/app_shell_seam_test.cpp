// The program's handler of the simulation's requests: switches through the
// registry, screens this build lacks, "Continue" disabled across the
// auto-simulation's end, pop-ups and the space bar.
#include <gtest/gtest.h>

#include <cstring>

#include "app/app_shell_seam.h"
#include "app/navigation_bar.h"
#include "app/screen_registry.h"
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

TEST_F(AppShellSeamTest, ContinueStaysDisabledWhenTheDayEndsAnAutoSimulation)
{
    setScreen(m_application, kAutoSimScreen);
    m_seam.disableContinue();
    m_seam.setScreen(kNewsScreen);
    EXPECT_EQ(kNewsScreen, m_application->mi_screenId);
    EXPECT_TRUE(g_navigationBar.continueButton.mb_disabled);
    // Leaving the auto-simulation otherwise gives "Continue" back.
    setScreen(m_application, kAutoSimScreen);
    m_seam.setScreen(kNewsScreen);
    EXPECT_FALSE(g_navigationBar.continueButton.mb_disabled);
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
