// The custom game menu and the custom league set-up: the menu's buttons and
// the league list's rules, and the league record "Play" makes.
#include <gtest/gtest.h>

#include <cstdio>

#include "world/cricket.h"
#include "data/tables.h"
#include "app/screen_registry.h"
#include "gui/shell_fixture.h"
#include "screens/custom/custom_game_screen.h"

// Fixture for the custom game screens. It points g_cricket at a fresh game, fills the team table
// with 40 clubs and puts the previous game pointer back at the end.
class CustomGameScreens : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The old pointer is kept so TearDown can restore it. The tests read the game mode from
        // m_game, so the screens must reach it through g_cricket.
        m_saved = g_cricket;
        g_cricket = &m_game;
        db_teams.clear();
        db_fixtures.clear();
        // Forty clubs is more than the league's 32-club limit. Ids run 1001 to 1040, so list row r
        // holds club 1001 + r; row 3, for example, is club 1004.
        for (int i = 0; i < 40; ++i) {
            CTeam team;
            team.mi_id = 1001 + i;
            // The name is written with snprintf, bounded by the size of the name buffer.
            std::snprintf(team.ms_name, sizeof team.ms_name, "Club %d", i);
            db_teams.push_back(team);
        }
    }
    void TearDown() override
    {
        // Both screens are left before the tables are cleared and g_cricket is restored, so a test
        // may end with either screen entered.
        customLeagueScreen_leave();
        customGameScreen_leave();
        db_teams.clear();
        db_fixtures.clear();
        g_cricket = m_saved;
        ShellTest::TearDown();
    }

    CCricket m_game;
    CCricket* m_saved = nullptr;
};

// The menu disables Classic Match and Create Series but keeps Back live. The test then shows that
// a disabled button whose state is forced to GUI_CLICKED still acts.
TEST_F(CustomGameScreens, MenuOffersOnlyWhatThisEditionHas)
{
    customGameScreen_enter();
    EXPECT_TRUE(g_customGameControls.classicMatch->mb_disabled);
    // The custom-series set-up is not registered: its button is disabled.
    EXPECT_TRUE(g_customGameControls.createSeries->mb_disabled);
    EXPECT_FALSE(g_customGameControls.back->mb_disabled);
    // Pressed all the same, it sets the game mode before the switch.
    g_customGameControls.createSeries->mi_state = GUI_CLICKED;
    // The update reads the GUI_CLICKED state on the button and acts on it the same way as on a
    // press.
    customGameScreen_update();
    EXPECT_EQ(m_game.mi_gameMode, kGameModeCustomSeries);
}

TEST_F(CustomGameScreens, LeagueListTakesEachClubOnceAndAtMost32)
{
    customLeagueScreen_enter();
    CListBox& clubs = *g_customLeagueControls.clubs;
    CListBox& league = *g_customLeagueControls.league;
    // All 40 clubs are listed. The scroll maximum is the row count less one page, so the last page
    // of the list is full.
    ASSERT_EQ(clubs.mvp_items.size(), 40u);
    EXPECT_EQ(clubs.m_scrollBar.mi_maximum, 40 - clubs.mi_rowsPerPage);
    // Row 3 is club 1004. Adding the same row a second time is ignored, so the league holds one
    // entry, and one entry fits on a page, which leaves the league scroll maximum at 0.
    addCustomLeagueClub(3);
    addCustomLeagueClub(3);
    ASSERT_EQ(league.mvp_items.size(), 1u);
    EXPECT_EQ(league.mvp_items[0]->mi_id, 1004);
    EXPECT_EQ(league.m_scrollBar.mi_maximum, 0);
    // Adding every row stops at 32 entries, and the selection follows the last one added, index
    // 31. If the league list pages like the club list, the maximum of 22 means 32 - 22 = 10 rows a
    // page.
    for (int r = 0; r < 40; ++r)
        addCustomLeagueClub(r);
    EXPECT_EQ(league.mvp_items.size(), 32u);
    EXPECT_EQ(league.mi_selected, 31);
    EXPECT_EQ(league.m_scrollBar.mi_maximum, 22);
    // Row -1 and row 40 (one past the last) are out of range and add nothing.
    addCustomLeagueClub(-1);
    addCustomLeagueClub(40);
    EXPECT_EQ(league.mvp_items.size(), 32u);
    // "Play" leads only to a screen this edition does not have.
    EXPECT_TRUE(g_customLeagueControls.play->mb_disabled);

    // Leaving discards both lists; entering again starts an empty league.
    customLeagueScreen_leave();
    customLeagueScreen_enter();
    EXPECT_TRUE(g_customLeagueControls.league->mvp_items.empty());
}

TEST_F(CustomGameScreens, CreatedLeagueHoldsTheListedClubs)
{
    customLeagueScreen_enter();
    // Rows 5, 2 and 9 are clubs 1006, 1003 and 1010. The ids are sorted before the comparison, so
    // the test does not depend on the order the league keeps them in.
    for (int r : {5, 2, 9})
        addCustomLeagueClub(r);
    createCustomLeague();
    const CCompetition& league = g_customLeague;
    EXPECT_EQ(league.mi_id, 3);
    EXPECT_STREQ(league.ms_name, "Custom League");
    EXPECT_STREQ(league.ms_shortName, "CL");
    EXPECT_EQ(league.mi_kind, 1);
    EXPECT_EQ(league.mi_matchLength, 20);
    EXPECT_EQ(league.mi_format, 2);
    EXPECT_EQ(league.mi_teamCount, 3);
    std::vector<int32_t> teams(league.mai_teams, league.mai_teams + 3);
    std::sort(teams.begin(), teams.end());
    EXPECT_EQ(teams, (std::vector<int32_t>{1003, 1006, 1010}));
    // Three clubs give six round dates, two per club. Entry 1 is club 0's second date: round 0 + 3
    // - 1 = 2 on day 3. The last test states the rule in full.
    ASSERT_EQ(league.mvo_roundDates.size(), 6u);
    EXPECT_EQ(league.mvo_roundDates[1].mi_round, 2);
    EXPECT_EQ(league.mvo_roundDates[1].mi_day, 3);
    EXPECT_EQ(league.mvo_standings.size(), 3u);

    // With no clubs the league has no teams.
    customLeagueScreen_leave();
    customLeagueScreen_enter();
    // Creating a league with no clubs is allowed and yields no teams and no standings.
    createCustomLeague();
    EXPECT_EQ(g_customLeague.mi_teamCount, 0);
    EXPECT_TRUE(g_customLeague.mvo_standings.empty());
}

// Each button's rectangle is checked against the table. SCOPED_TRACE names the case that fails. A
// null button stops the test at the ASSERT, before any of its fields are read.
TEST_F(CustomGameScreens, ButtonsSitWhereTheyAreDrawn)
{
    customGameScreen_enter();
    customLeagueScreen_enter();
    const CCustomGameWidgets& m = g_customGameControls;
    const CCustomLeagueWidgets& l = g_customLeagueControls;
    const struct {
        const char* name;
        const CButton* button;
        int x, y, w, h;
    } cases[] = {
        {"menu Back", m.back, 20, 730, 110, 23},
        {"Create Series", m.createSeries, 362, 150, 300, 23},
        {"Play Classic Match", m.classicMatch, 362, 300, 300, 23},
        {"league Back", l.back, 20, 725, 160, 30},
        {"Play", l.play, 894, 725, 110, 30},
        {"Add", l.add, 400, 310, 110, 30},
        {"Remove", l.remove, 600, 310, 110, 30},
        {"Setup", l.tabs[0], 160, 120, 150, 23},
        {"Statistics", l.tabs[3], 640, 120, 150, 23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(nullptr, c.button);
        EXPECT_EQ(c.x, c.button->mi_x);
        EXPECT_EQ(c.y, c.button->mi_y);
        EXPECT_EQ(c.w, c.button->mi_w);
        EXPECT_EQ(c.h, c.button->mi_h);
    }
}

namespace {
// Counts how often the stub title screen is entered, so the test can tell that menu Back reached
// it exactly once.
int s_titleEntries = 0;
void titleEnter()
{
    ++s_titleEntries;
}
} // namespace

// The menu and the league set-up lead to each other and back to the title.
TEST_F(CustomGameScreens, MenuAndLeagueSetupSwitchScreens)
{
    // Only the two custom screens and a stub title are registered. The title record's enter
    // callback is titleEnter.
    std::vector<CScreenRecord>& registry = m_application->mvo_screens;
    registerScreen(customGameScreenRecord(&m_application->mo_skin, &m_application->mo_navigationPanel), registry);
    registerScreen(customLeagueScreenRecord(&m_application->mo_skin, &m_application->mo_navigationPanel), registry);
    CScreenRecord title;
    title.mi_id = kTitleScreen;
    title.mi_kind = 1;
    title.mp_enter = titleEnter;
    registerScreen(title, registry);
    // The count is reset after registration, so the final value of 1 comes from the Back press
    // alone.
    s_titleEntries = 0;

    setScreen(m_application, 120);
    ASSERT_EQ(120, m_application->mi_screenId);
    // Pressed although disabled, "Play Classic Match" still does its work.
    g_customGameControls.classicMatch->mi_state = GUI_CLICKED;
    // g_window->mp_update runs the current screen's registered update. Pressing through it
    // therefore tests the registry's callbacks, not a direct call to the screen's function.
    g_window->mp_update();
    EXPECT_EQ(kGameModeClassicMatch, m_game.mi_gameMode);
    EXPECT_EQ(118, m_application->mi_screenId);
    // The switch must have entered the league screen for its Back button to exist.
    ASSERT_NE(nullptr, g_customLeagueControls.back);

    g_customLeagueControls.back->mi_state = GUI_CLICKED;
    g_window->mp_update();
    EXPECT_EQ(120, m_application->mi_screenId);

    g_customGameControls.back->mi_state = GUI_CLICKED;
    g_window->mp_update();
    EXPECT_EQ(kTitleScreen, m_application->mi_screenId);
    EXPECT_EQ(1, s_titleEntries);
    setScreen(m_application, 0);
}

// Every button's caption and place, the two lists' places, and every entry
// the league record gets: its points, both legs and two round dates a club.
TEST_F(CustomGameScreens, EveryCaptionPlaceAndLeagueEntry)
{
    customGameScreen_enter();
    customLeagueScreen_enter();
    const CCustomGameWidgets& m = g_customGameControls;
    const CCustomLeagueWidgets& l = g_customLeagueControls;
    EXPECT_STREQ("Back", m.back->ms_caption);
    EXPECT_STREQ("Create Series", m.createSeries->ms_caption);
    EXPECT_STREQ("Play Classic Match", m.classicMatch->ms_caption);
    EXPECT_STREQ("Back", l.back->ms_caption);
    EXPECT_STREQ("Play", l.play->ms_caption);
    EXPECT_STREQ("Add", l.add->ms_caption);
    EXPECT_STREQ("Remove", l.remove->ms_caption);
    const char* const tabs[] = {"Setup", "League Table", "Fixtures", "Statistics"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(tabs[i]);
        EXPECT_STREQ(tabs[i], l.tabs[i]->ms_caption);
        // Tabs sit 160 apart, starting at x 160; tab 2 (Fixtures), for example, is at 480.
        EXPECT_EQ((std::vector<int>{160 + 160 * i, 120, 150, 23}),
                  (std::vector<int>{l.tabs[i]->mi_x, l.tabs[i]->mi_y, l.tabs[i]->mi_w, l.tabs[i]->mi_h}));
    }
    EXPECT_EQ(30, l.clubs->mi_x);
    EXPECT_EQ(700, l.league->mi_x);
    EXPECT_EQ(l.clubs->mi_y, l.league->mi_y);
    EXPECT_EQ(std::string(db_teams[0].ms_name), l.clubs->mvp_items[0]->ms_text);
    EXPECT_EQ(db_teams[0].mi_id, l.clubs->mvp_items[0]->mi_id);

    // "Add" takes the club of the selected row.
    l.clubs->mi_selected = 6;
    l.add->mi_state = GUI_CLICKED;
    customLeagueScreen_update();
    ASSERT_EQ(1u, l.league->mvp_items.size());
    EXPECT_EQ(1007, l.league->mvp_items[0]->mi_id);
    EXPECT_EQ(std::string("Club 6"), l.league->mvp_items[0]->ms_text);

    // Rows 2, 9 and 11 add clubs 1003, 1010 and 1012, which makes four clubs with 1007.
    for (int r : {2, 9, 11})
        addCustomLeagueClub(r);
    createCustomLeague();
    const CCompetition& league = g_customLeague;
    const int n = 4;
    EXPECT_EQ(n, league.mi_teamCount);
    EXPECT_EQ(3, league.mi_winPoints);
    EXPECT_EQ(1, league.mi_tiePoints);
    EXPECT_EQ(0, league.mi_lossPoints);
    EXPECT_EQ(1, league.mi_roundRobinMode);
    // Every slot past the team count holds -1. std::size gives the array's full length.
    for (int k = n; k < static_cast<int>(std::size(league.mai_teams)); ++k)
        EXPECT_EQ(-1, league.mai_teams[k]) << k;
    // There are two dates per club. For slot i, the first is round i on day i + 1 and the second
    // is round i + n - 1 on day i + n. With n = 4 and i = 1 these are rounds 1 and 4 on days 2 and
    // 5.
    ASSERT_EQ(static_cast<size_t>(2 * n), league.mvo_roundDates.size());
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        const CRoundDate& first = league.mvo_roundDates[static_cast<size_t>(2 * i)];
        const CRoundDate& second = league.mvo_roundDates[static_cast<size_t>(2 * i + 1)];
        EXPECT_EQ((std::vector<int>{i, 3, i + 1}), (std::vector<int>{first.mi_round, first.mi_compo, first.mi_day}));
        EXPECT_EQ((std::vector<int>{i + n - 1, 3, i + n}),
                  (std::vector<int>{second.mi_round, second.mi_compo, second.mi_day}));
    }
}
