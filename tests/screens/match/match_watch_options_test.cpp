// The watch options dialog on SDL's dummy driver: which box stands for which
// setting, "Select None" and "Select All" on the nine watch boxes only, and
// "Done" writing every box back.

#include "app/options.h"
#include "screens/match/match_screen_fixture.h"

namespace {

using WatchOptionsTest = MatchScreenFixture;

TEST_F(WatchOptionsTest, BoxesBindTheirSettingsAndSelectNoneLeavesTheDisplayRows)
{
    addMatch(0);
    enterMatch(1);
    const CMatchOptions saved = g_matchOptions;
    const uint8_t savedFormat = m_application->mb_australianScoreFormat;
    const uint8_t savedSounds = g_cricket->mb_matchSounds;
    g_matchOptions = CMatchOptions{};
    g_matchOptions.mb_watchChances = 1;
    g_matchOptions.mb_watchWickets = 0;
    m_application->mb_australianScoreFormat = 1;

    click(g_optionsButton);
    ASSERT_TRUE(g_watchOptionsDialog->mb_visible);
    EXPECT_TRUE(g_watchOptionsDialog->mb_fixed);
    // Row 7 is chances/appeals, row 8 wickets.
    EXPECT_EQ(1, g_watchOptionBoxes[6]->mb_checked);
    EXPECT_EQ(0, g_watchOptionBoxes[7]->mb_checked);
    EXPECT_EQ(1, g_watchOptionBoxes[9]->mb_checked);
    EXPECT_EQ(25, g_watchOptionBoxes[0]->mi_x);

    CGUIObject* all = g_watchOptionsDialog->mvp_children[12];
    CGUIObject* none = g_watchOptionsDialog->mvp_children[13];
    CGUIObject* done = g_watchOptionsDialog->mvp_children[14];
    click(all);
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(1, g_watchOptionBoxes[k]->mb_checked) << k;
    click(none);
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(0, g_watchOptionBoxes[k]->mb_checked) << k;
    EXPECT_EQ(1, g_watchOptionBoxes[9]->mb_checked);

    g_watchOptionBoxes[4]->mb_checked = 1;  // fours only
    g_watchOptionBoxes[9]->mb_checked = 0;
    g_watchOptionBoxes[10]->mb_checked = 1;  // the sounds on, the score format off
    click(done);
    EXPECT_FALSE(g_watchOptionsDialog->mb_visible);
    EXPECT_EQ(1, g_matchOptions.mb_watchFours);
    EXPECT_EQ(0, g_matchOptions.mb_watchSixes);
    EXPECT_EQ(0, g_matchOptions.mb_watchChances);
    EXPECT_EQ(0, m_application->mb_australianScoreFormat);
    EXPECT_EQ(1, g_cricket->mb_matchSounds);

    // Opening again shows the settings as applied.
    click(g_optionsButton);
    EXPECT_EQ(1, g_watchOptionBoxes[4]->mb_checked);
    EXPECT_EQ(0, g_watchOptionBoxes[9]->mb_checked);
    g_matchOptions = saved;
    m_application->mb_australianScoreFormat = savedFormat;
    g_cricket->mb_matchSounds = savedSounds;
}

// The first row (its box and its caption) starts below the title bar, which
// the dialog's frame draws 45 pixels tall.
// "Play Match Sounds?" shows the match-sounds option as it is when the
// dialog opens, and "Done" stores the box, turning the option on as well as
// off.
TEST_F(WatchOptionsTest, TheSoundsBoxReadsAndStoresTheOptionBothWays)
{
    addMatch(0);
    enterMatch(1);
    const uint8_t savedSounds = g_cricket->mb_matchSounds;
    CGUIObject* done = g_watchOptionsDialog->mvp_children[14];
    for (const uint8_t option : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(testing::Message() << "option " << int(option));
        g_cricket->mb_matchSounds = option;
        g_watchOptionBoxes[10]->mb_checked = option ? 0 : 1;
        click(g_optionsButton);
        ASSERT_TRUE(g_watchOptionsDialog->mb_visible);
        EXPECT_EQ(option, g_watchOptionBoxes[10]->mb_checked);
        g_watchOptionBoxes[10]->mb_checked = option ? 0 : 1;
        click(done);
        EXPECT_FALSE(g_watchOptionsDialog->mb_visible);
        EXPECT_EQ(option ? 0 : 1, g_cricket->mb_matchSounds);
    }
    g_cricket->mb_matchSounds = savedSounds;
}

TEST_F(WatchOptionsTest, TheFirstRowStandsBelowTheTitleBar)
{
    addMatch(0);
    enterMatch(1);
    click(g_optionsButton);
    ASSERT_TRUE(g_watchOptionsDialog->mb_visible);
    const int titleBottom = g_watchOptionsDialog->mi_y + 45;
    const int rowTop = g_watchOptionsDialog->mi_y + g_watchOptionsDialog->mi_titleHeight + g_watchOptionBoxes[0]->mi_y;
    EXPECT_GT(rowTop, titleBottom);
    // The last button keeps above the bottom frame.
    CGUIObject* done = g_watchOptionsDialog->mvp_children[14];
    EXPECT_LE(g_watchOptionsDialog->mi_titleHeight + done->mi_y + done->mi_h, g_watchOptionsDialog->mi_h - 22);
}

}  // namespace
