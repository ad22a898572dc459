// The match screen's autoplay dialog on SDL's dummy driver: the boxes offered
// when it opens, the radio group, "No", and "Yes" playing the watched match to
// the last ten overs with the user side given back.

#include "match/match_autoplay.h"
#include "platform/random.h"
#include "screens/match/delivery_animation.h"
#include "screens/match/match_autoplay_dialog.h"
#include "screens/match/match_screen_fixture.h"
#include "screens/match/screen_text_probe.h"

namespace {

using AutoplayDialogTest = MatchScreenFixture;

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
    // A stop not offered has no label either: the fourth row is blank.
    const int x = g_autoplayDialog->mi_x;
    const int y = g_autoplayDialog->mi_y;
    clearScreen();
    drawAutoplayDialog();
    EXPECT_GT(litPixels(x + 50, y + 110, x + 250, y + 128), 0);
    EXPECT_EQ(0, litPixels(x + 50, y + 200, x + 250, y + 218));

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
    EXPECT_FALSE(g_autoplayButton->mb_disabled);

    // To the end of the match: "Continue" is all that is left.
    click(g_autoplayButton);
    click(box(0));
    click(g_autoplayDialog->mvp_children[4]);
    EXPECT_EQ(kStateMatchOver, m.mi_state);
    EXPECT_TRUE(g_nextStageButton->mb_visible);
    EXPECT_FALSE(g_mainButton->mb_visible);
    EXPECT_TRUE(g_autoplayButton->mb_disabled);
}

// Played to the end of the first innings, "Continue" starts the second and
// the screen is drawn afresh in the same tick.
TEST_F(AutoplayDialogTest, TheNextInningsIsDrawnAtOnce)
{
    seedRandom(11);
    addMatch(0);
    db_coaches.emplace_back();
    db_coaches.back().mi_club = db_matches[0]->mi_team1;
    CMatch& m = enterMatch(1);
    click(g_autoplayButton);
    click(box(2));
    click(g_autoplayDialog->mvp_children[4]);  // "Yes": to the last ten overs
    // The rest of the innings ball by ball, as the coach plays it.
    for (int guard = 0; m.mi_state != kStateInningsBreak && m.mi_curInnings == 0 && guard < 400; ++guard) {
        clearMatchMessages();
        g_messageDialog->reset();
        if (g_playerSelectDialog->mb_visible)
            click(g_playerSelectConfirmButton);
        click(g_mainButton);
        while (animationDialogVisible())
            matchScreen_postUpdate();
    }
    ASSERT_EQ(kStateInningsBreak, m.mi_state);
    ASSERT_EQ(1, m.mi_curInnings);
    ASSERT_TRUE(g_nextStageButton->mb_visible);
    clearMatchMessages();
    g_messageDialog->reset();
    matchScreen_update();
    g_matchDrawLists.clear();
    m_window->mb_redraw = 0;
    click(g_nextStageButton);
    EXPECT_EQ(kStatePlay, m.mi_state);
    EXPECT_EQ(1, g_viewedInnings);
    EXPECT_FALSE(g_matchDrawLists.texts().empty());
    EXPECT_EQ(1, m_window->mb_redraw);
}

// The labels of the offered stops beside their boxes, 30 pixels apart from
// 110 below the dialog's top, and each box choosing its own stop point.
TEST_F(AutoplayDialogTest, LabelsBesideTheBoxesAndTheStopPointOfEachBox)
{
    addMatch(0);
    CMatch& m = enterMatch(1);
    const int32_t savedStop = g_autoplayStopPoint;
    g_autoplayStopPoint = AUTOPLAY_END_OF_MATCH;
    click(g_autoplayButton);
    ASSERT_TRUE(g_autoplayDialog->mb_visible);
    const int x = g_autoplayDialog->mi_x;
    const int y = g_autoplayDialog->mi_y;
    clearScreen();
    drawAutoplayDialog();
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(box(k)->mb_visible) << k;
        EXPECT_TRUE(textDrawnAt(m_window->mp_screen, m_application->map_fonts[0], ALIGN_LEFT, x + 50, y + 110 + 30 * k,
                                2, autoplayBoxLabel(m, k + 1)))
            << k;
    }
    const int32_t stops[3] = {AUTOPLAY_END_OF_MATCH, AUTOPLAY_END_OF_INNINGS, AUTOPLAY_LAST_TEN_OVERS};
    for (int k : {1, 0, 2, 1}) {
        click(box(k));
        EXPECT_EQ(stops[k], g_autoplayStopPoint) << k;
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(j == k, box(j)->mb_checked != 0) << k << "/" << j;
    }
    click(g_autoplayDialog->mvp_children[5]);  // "No"
    g_autoplayStopPoint = savedStop;
}

}  // namespace
