// The match screen's autoplay dialog on SDL's dummy driver: the boxes offered
// when it opens, the radio group, "No", and "Yes" playing the watched match to
// the next wicket with the screen's controls following.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/options.h"
#include "app/screen_registry.h"
#include "app/startup.h"
#include "career/cricket.h"
#include "data/default_world.h"
#include "gui/dialog.h"
#include "gui/shell_fixture.h"
#include "match/match.h"
#include "match/match_autoplay.h"
#include "match/match_day.h"
#include "match/match_day_globals.h"
#include "match/match_types.h"
#include "people/team.h"
#include "platform/random.h"
#include "screens/match/match_autoplay_dialog.h"
#include "screens/match/match_screen.h"
#include "screens/match/pre_match_screen.h"

namespace fs = std::filesystem;

namespace {

class AutoplayDialogTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        m_saved = g_cricket;
        g_cricket = &m_game;
        m_game.mi_gameMode = kGameModeTournamentCareer;
        ASSERT_NE(nullptr, mkdtemp(m_folder));
        ASSERT_TRUE(loadDefaultWorld(m_folder, 5));
        fillDefaultSquads();
        m_savedMode = g_playMode;
        registerScreen(matchScreenRecord(&m_application->mo_skin, &m_application->mo_navigationPanel),
                       m_application->mvo_screens);
        registerScreen(preMatchScreenRecord(&m_application->mo_skin, &m_application->mo_navigationPanel),
                       m_application->mvo_screens);
        clearMatchMessages();
        g_matchStartDone = 0;
        g_sessionStartSeen = 0;
        g_newBowlerPending = g_nextBatsmanPending = 0;
        g_matchOverPosted = g_halfTimePosted = 0;
        g_watchedMatch = g_steppedMatch = 0;
    }

    void TearDown() override
    {
        if (m_window)
            g_window->mp_leave();
        g_window->mp_leave = emptyScreenCallback;
        for (CMatch* m : db_matches)
            delete m;
        db_matches.clear();
        clearMatchMessages();
        installMatchScreenSeam(nullptr);
        g_playMode = m_savedMode;
        resetDatabase();
        g_cricket = m_saved;
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
        ShellTest::TearDown();
    }

    // A club match with the user's side 1, toss still to come.
    CMatch& addMatch(int pair)
    {
        const std::vector<int32_t> clubs = defaultSeniorClubs();
        const int32_t home = clubs[static_cast<size_t>(2 * pair)];
        const int32_t away = clubs[static_cast<size_t>(2 * pair + 1)];
        CMatch* m = new CMatch;
        m->mi_fixture = -1;
        m->setUpFromFixture(800000 + pair, 499, getTeam(getTeamIndex(home)).mi_homeGround, home, away, 14, 5, 2013,
                            0);
        m->selectEleven(home, 2, 0);
        m->selectEleven(away, 2, 0);
        m->prepareMatchStart();
        m->mb_userSide1 = 1;
        m->mb_userSide2 = 0;
        m->mb_aiOnly = 0;
        m->mb_commentary = 1;
        m->mi_bowlerRefresh = 0;
        m->mi_tossWinner = 0;
        m->mi_tossDecision = 0;
        db_matches.push_back(m);
        return *m;
    }

    // The user wins the toss and takes `decision`, then the match screen
    // opens.
    CMatch& enterMatch(int32_t decision)
    {
        CMatch& m = *db_matches[0];
        m.mi_tossWinner = m.mi_team1;
        int32_t state = 0, chosen = 0;
        bool won = false;
        tossTheCoin(m, state, chosen, won);
        chooseTossDecision(m, decision, chosen);
        recordFirstInningsStart(m);
        setScreen(m_application, kMatchScreen);
        return m;
    }

    void click(CGUIObject* widget)
    {
        ASSERT_NE(nullptr, widget);
        widget->mi_state = GUI_CLICKED;
        matchScreen_update();
    }

    CCricket m_game;
    char m_folder[64] = "/tmp/kestrove_autoplaydlg_XXXXXX";
    int32_t m_savedMode = 0;

private:
    CCricket* m_saved = nullptr;
};

CTickBox* box(int k)
{
    return static_cast<CTickBox*>(g_autoplayDialog->mvp_children[static_cast<size_t>(k)]);
}

TEST_F(AutoplayDialogTest, OpensOnTheOfferedBoxesAndNoLeavesTheMatchAlone)
{
    addMatch(0);
    CMatch& m = enterMatch(1);
    ASSERT_NE(nullptr, g_autoplayDialog);
    g_autoplayStopPoint = AUTOPLAY_NEXT_WICKET;
    click(g_autoplayButton);
    ASSERT_TRUE(g_autoplayDialog->mb_visible);
    // No legal ball yet: next wicket is hidden, so the first box is ticked.
    EXPECT_FALSE(box(3)->mb_visible);
    EXPECT_TRUE(box(0)->mb_checked);
    EXPECT_EQ(AUTOPLAY_END_OF_MATCH, g_autoplayStopPoint);

    click(box(2));
    EXPECT_EQ(AUTOPLAY_LAST_TEN_OVERS, g_autoplayStopPoint);
    EXPECT_TRUE(box(2)->mb_checked);
    EXPECT_FALSE(box(0)->mb_checked);
    // The screen's own widgets take no input while the dialog is open.
    const int32_t balls = m.currentInnings().mi_legalBalls;
    click(g_mainButton);
    EXPECT_EQ(balls, m.currentInnings().mi_legalBalls);

    click(g_autoplayDialog->mvp_children[5]);  // "No"
    EXPECT_FALSE(g_autoplayDialog->mb_visible);
    EXPECT_EQ(balls, m.currentInnings().mi_legalBalls);
}

TEST_F(AutoplayDialogTest, YesPlaysToTheLastTenOvers)
{
    seedRandom(11);
    addMatch(0);
    db_coaches.emplace_back();
    db_coaches.back().mi_club = db_matches[0]->mi_team1;
    CMatch& m = enterMatch(1);
    click(g_autoplayButton);
    click(box(2));
    click(g_autoplayDialog->mvp_children[4]);  // "Yes"
    EXPECT_FALSE(g_autoplayDialog->mb_visible);
    EXPECT_EQ(AUTOPLAY_END_OF_MATCH, g_autoplayStopPoint);
    EXPECT_EQ(1, m.mb_userSide1);
    if (m.mi_curInnings == 0 && m.currentInnings().countWicketsFallen() < 10) {
        EXPECT_EQ(60, m.currentInnings().mi_legalBalls);
    }
    EXPECT_TRUE(g_matchMessages.empty());
    EXPECT_TRUE(g_mainButton->mb_visible);
}

}  // namespace
