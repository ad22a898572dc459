// The scorecard screen registered and entered as the shell does it: its
// widgets, and clicks on tabs, spots, the view list and the scroll bar
// turned into pages by the update callback.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

#include "app/application.h"
#include "app/navigation_globals.h"
#include "app/options.h"
#include "app/screen_registry.h"
#include "gui/buttons.h"
#include "gui/lists.h"
#include "gui/popup.h"
#include "screens/scorecard/scorecard_screen.h"
#include "stats/player_rankings.h"
#include "stats/stats_world.h"

class ScorecardNavigation : public StatsWorld {
protected:
    void SetUp() override
    {
        StatsWorld::SetUp();
        g_application = &m_application;
        g_window = &m_window;
        registerScreen(scorecardScreenRecord(), m_application.mvo_screens);
        g_popupMessages.clear();
    }

    void TearDown() override
    {
        if (m_application.mi_screenId == kScorecardScreen)
            m_window.mp_leave();
        g_scorecardMatch = nullptr;
        g_scorecardDrawList.clear();
        g_popupMessages.clear();
        g_window = nullptr;
        g_application = nullptr;
        StatsWorld::TearDown();
    }

    // A finished twenty-over match: 14 for 1 against 9 for 10, the top
    // performers found by the screen.
    CMatch& limitedOvers()
    {
        CMatch& m = addMatch(500);
        m.mi_length = 20;
        m.mi_state = kStateMatchOver;
        m.mi_curInnings = 1;
        for (int s = 0; s < 2; ++s) {
            CInnings& in = m.mc_innings[s];
            in.mb_started = 1;
            in.mi_legalBalls = 12;
            for (int k = 0; k < 11; ++k) {
                in.mi_battingOrder[k] = k;
                in.mi_bowlersUsed[k] = -1;
            }
            // Line 3 bats at position 0 and line 0 at position 3.
            in.mi_battingOrder[0] = 3;
            in.mi_battingOrder[3] = 0;
            in.mi_bowlersUsed[0] = 4;
            in.mi_bowlersUsed[1] = 1;
            bowl(in.mc_bowling[4], 6, 1, 8);
            bowl(in.mc_bowling[1], 6, 0, 6);
        }
        bat(m.mc_innings[0].mc_batting[3], kHowOutNotOut, 10);
        bat(m.mc_innings[0].mc_batting[0], kHowOutBowled, 4);
        for (int k = 0; k < 10; ++k)
            bat(m.mc_innings[1].mc_batting[k], kHowOutBowled, 1);
        return m;
    }

    void open(CMatch& m)
    {
        openScorecardByMatchId(m.mi_id);
        ASSERT_EQ(kScorecardScreen, m_application.mi_screenId);
        ASSERT_NE(nullptr, g_scorecardViewList);
    }

    void click(CGUIObject* widget)
    {
        ASSERT_NE(nullptr, widget);
        ASSERT_TRUE(widget->mb_visible && !widget->mb_disabled) << widget->ms_caption;
        widget->mi_state = GUI_CLICKED;
        m_window.mp_update();
    }

    void pickView(int id)
    {
        CDropDownListBox* list = g_scorecardViewList;
        for (size_t i = 0; i < list->mv_items.size(); ++i)
            if (list->mv_items[i].mi_id == id)
                list->mi_selected = static_cast<int>(i);
        list->mi_mode = DROPDOWN_PICKED;
        m_window.mp_update();
    }

    static bool shownAt(const CGUIObject* w, int x, int y, int width, int height)
    {
        return w->mb_visible && !w->mb_disabled && w->mi_x == x && w->mi_y == y && w->mi_w == width &&
               w->mi_h == height;
    }

    static int visibleSpots()
    {
        int n = 0;
        for (const CHighlightedSpot* spot : g_scorecardRowSpots)
            n += spot->mb_visible;
        return n;
    }

    CApplication m_application;
    CWindow m_window;
};

TEST_F(ScorecardNavigation, EnteringLaysOutTabsTitleAndSummarySpots)
{
    CMatch& m = limitedOvers();
    open(m);
    EXPECT_EQ(0, m_application.mb_recordHistory);
    EXPECT_EQ(1, m_application.mb_showDate);
    EXPECT_STREQ("Hamwick Town", g_scorecardPageTabs[1]->ms_caption);
    EXPECT_TRUE(shownAt(g_scorecardPageTabs[2], 439, 81, 153, 33));
    EXPECT_STREQ("Over by Over", g_scorecardPageTabs[3]->ms_caption);
    EXPECT_TRUE(shownAt(g_scorecardPageTabs[3], 592, 81, 103, 33));
    EXPECT_STREQ("Run Rate", g_scorecardPageTabs[4]->ms_caption);
    EXPECT_TRUE(shownAt(g_scorecardPageTabs[5], 798, 81, 103, 33));
    EXPECT_STREQ("Match Played: 06 Oct 2012", g_scorecardTitle->ms_caption);
    EXPECT_TRUE(shownAt(g_scorecardTitle, 160, 125, 864, 25));
    EXPECT_FALSE(g_scorecardViewList->mb_visible);
    EXPECT_FALSE(g_scorecardScrollBar->mb_visible);
    // Headings of both innings, two top batsmen and a bowler of slot 0, the
    // ten batsmen of slot 1 give three and its one wicket-taker one.
    EXPECT_TRUE(shownAt(g_scorecardRowSpots[0], 167, 175, 852, 49));
    EXPECT_TRUE(shownAt(g_scorecardRowSpots[1], 167, 405, 852, 49));
    EXPECT_TRUE(shownAt(g_scorecardRowSpots[4], 175, 240, 330, 29));
    EXPECT_TRUE(shownAt(g_scorecardRowSpots[5], 175, 270, 330, 29));
    EXPECT_FALSE(g_scorecardRowSpots[6]->mb_visible);
    EXPECT_TRUE(shownAt(g_scorecardRowSpots[10], 662, 240, 330, 29));
    EXPECT_TRUE(shownAt(g_scorecardRowSpots[13], 662, 470, 330, 29));
    EXPECT_EQ(2 + 2 + 3 + 1 + 1, visibleSpots());
    // Not a career's competition: the link is off.
    EXPECT_TRUE(g_scorecardCompetitionSpot->mb_disabled);
}

TEST_F(ScorecardNavigation, FromTheSummaryToACardABatsmanAndBack)
{
    CMatch& m = limitedOvers();
    open(m);
    // The top batsman of slot 0 is line 3, who bats at position 0.
    click(g_scorecardRowSpots[4]);
    EXPECT_EQ(21, g_scorecardPage);
    EXPECT_EQ(200, g_scorecardView);
    EXPECT_EQ(0, g_scorecardInnings);
    EXPECT_EQ(0, g_scorecardLine);
    EXPECT_STREQ("Hamwick Town Innings - F Player3 - Batting", g_scorecardTitle->ms_caption);
    EXPECT_EQ(2u, g_scorecardViewList->mv_items.size());
    EXPECT_TRUE(shownAt(g_scorecardRowSpots[0], 411, 163, 400, 35));
    EXPECT_TRUE(shownAt(g_scorecardRowSpots[1], 835, 207, 175, 20));
    // The spider view, then back to the card of the innings.
    pickView(201);
    EXPECT_EQ(201, g_scorecardView);
    EXPECT_STREQ("Spider", g_scorecardViewList->ms_caption);
    EXPECT_EQ(DROPDOWN_CLOSED, g_scorecardViewList->mi_mode);
    click(g_scorecardRowSpots[1]);
    EXPECT_EQ(11, g_scorecardPage);
    EXPECT_EQ(111, g_scorecardView);
    EXPECT_EQ(4u, g_scorecardViewList->mv_items.size());
    EXPECT_STREQ("Hamwick Town Innings", g_scorecardTitle->ms_caption);
    // The batting card's spots stand for batting positions: position 0 is
    // the same batsman the summary opened.
    EXPECT_TRUE(shownAt(g_scorecardRowSpots[10], 167, 378, 852, 19));
    click(g_scorecardRowSpots[0]);
    EXPECT_EQ(21, g_scorecardPage);
    EXPECT_STREQ("Hamwick Town Innings - F Player3 - Batting", g_scorecardTitle->ms_caption);
    // The batsman's own spot opens his profile.
    click(g_scorecardRowSpots[0]);
    EXPECT_EQ(3, g_selectedPlayer);
}

// The second innings' top batsman and top bowler open that innings' pages,
// not a line of the first innings standing next to them.
TEST_F(ScorecardNavigation, SecondInningsTopPlayersOpenTheirOwnInnings)
{
    struct Case {
        int spot;
        int page;
    };
    const Case cases[] = {{7, 21}, {13, 22}};
    CMatch& m = limitedOvers();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spot);
        open(m);
        click(g_scorecardRowSpots[c.spot]);
        EXPECT_EQ(c.page, g_scorecardPage);
        EXPECT_EQ(1, g_scorecardInnings);
        if (c.page == 22) {
            EXPECT_EQ(4, g_scorecardLine);
        }
    }
}

// On a player's page his name at the top opens his own profile: the
// batsman's on the batting page, the bowler's on the bowling page (never the
// batsman batting at the bowler's line), in either innings.
TEST_F(ScorecardNavigation, NameOnAPlayersPageOpensThatPlayersProfile)
{
    struct Case {
        int spot;   // the summary's top-performer spot
        int page;
        int innings;
    };
    const Case cases[] = {{4, 21, 0}, {10, 22, 0}, {7, 21, 1}, {13, 22, 1}};
    struct Keep {
        int32_t saved = g_selectedPlayer;
        ~Keep() { g_selectedPlayer = saved; }
    } keep;
    CMatch& m = limitedOvers();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spot);
        open(m);
        click(g_scorecardRowSpots[c.spot]);
        ASSERT_EQ(c.page, g_scorecardPage);
        ASSERT_EQ(c.innings, g_scorecardInnings);
        const CInnings& in = m.mc_innings[c.innings];
        const int32_t line = g_scorecardLine;
        const int32_t batsman = in.mc_batting[in.mi_battingOrder[line]].mi_player;
        const int32_t bowler = in.mc_bowling[line].mi_player;
        ASSERT_NE(batsman, bowler);
        g_selectedPlayer = -1;
        click(g_scorecardRowSpots[0]);
        EXPECT_EQ(c.page == 22 ? bowler : batsman, g_selectedPlayer);
    }
}

TEST_F(ScorecardNavigation, BowlingCardSpotsFollowTheBowlingOrder)
{
    CMatch& m = limitedOvers();
    // A bowler named first who never bowled a ball has no row.
    CInnings& chase = m.mc_innings[1];
    ASSERT_EQ(0, chase.mc_bowling[7].mi_balls);
    chase.mi_bowlersUsed[2] = chase.mi_bowlersUsed[1];
    chase.mi_bowlersUsed[1] = chase.mi_bowlersUsed[0];
    chase.mi_bowlersUsed[0] = 7;
    open(m);
    click(g_scorecardRowSpots[1]);   // the heading of slot 1
    EXPECT_EQ(12, g_scorecardPage);
    pickView(1);
    EXPECT_EQ(112, g_scorecardView);
    EXPECT_STREQ("Oldbury Rovers Innings - Partnerships", g_scorecardTitle->ms_caption);
    pickView(2);
    EXPECT_EQ(113, g_scorecardView);
    EXPECT_STREQ("Oldbury Rovers Innings - Bowling Figures", g_scorecardTitle->ms_caption);
    EXPECT_TRUE(shownAt(g_scorecardRowSpots[11], 207, 198, 762, 19));
    EXPECT_TRUE(shownAt(g_scorecardRowSpots[12], 207, 218, 762, 19));
    EXPECT_EQ(2, visibleSpots());
    // The second bowler used bowls from line 1.
    click(g_scorecardRowSpots[12]);
    EXPECT_EQ(22, g_scorecardPage);
    EXPECT_EQ(1, g_scorecardInnings);
    EXPECT_EQ(1, g_scorecardLine);
    EXPECT_FALSE(g_scorecardViewList->mb_visible);
    EXPECT_STREQ("Oldbury Rovers Innings - F Player1 - Bowling", g_scorecardTitle->ms_caption);
    click(g_scorecardRowSpots[1]);
    EXPECT_EQ(12, g_scorecardPage);
    EXPECT_EQ(111, g_scorecardView);
    // The ball list's scroll bar: one row per record of the innings' log.
    for (int k = 0; k < 20; ++k)
        ball(m.mc_innings[1], 0, 1, 11, 1);
    pickView(4);
    EXPECT_EQ(116, g_scorecardView);
    EXPECT_TRUE(shownAt(g_scorecardScrollBar, 985, 210, 18, 478));
    EXPECT_EQ(8, g_scorecardScrollBar->mi_maximum);
}

// The competition link opens the competition or the series the match
// belongs to, in a career only; the tours and the ids between lead nowhere.
TEST_F(ScorecardNavigation, CompetitionLinkByCompetitionId)
{
    constexpr int kCompetition = 110;
    constexpr int kSeries = 127;
    for (int id : {kCompetition, kSeries}) {
        CScreenRecord target;
        target.mi_id = id;
        target.mi_kind = 2;
        registerScreen(target, m_application.mvo_screens);
    }
    struct Selections {
        int32_t competition = g_selectedCompetition;
        int32_t series = g_selectedSeries;
        ~Selections()
        {
            g_selectedCompetition = competition;
            g_selectedSeries = series;
        }
    } kept;
    struct Case {
        int32_t competition;
        int screen;   // 0: the scorecard stays
    };
    const Case cases[] = {{1, kCompetition},   {492, kCompetition}, {493, 0},          {499, 0},
                          {504, 0},            {505, kCompetition}, {598, kCompetition}, {599, 0},
                          {600, kSeries},      {750, kSeries}};
    CMatch& m = limitedOvers();
    m_game.mi_gameMode = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.competition);
        m.mi_competition = c.competition;
        g_selectedCompetition = -1;
        g_selectedSeries = -1;
        open(m);
        EXPECT_TRUE(shownAt(g_scorecardCompetitionSpot, 340, 53, 344, 23));
        EXPECT_EQ(512, g_scorecardCompetitionSpot->mi_captionX);
        EXPECT_EQ(56, g_scorecardCompetitionSpot->mi_captionY);
        click(g_scorecardCompetitionSpot);
        EXPECT_EQ(c.screen == 0 ? kScorecardScreen : c.screen, m_application.mi_screenId);
        EXPECT_EQ(c.screen == kCompetition ? c.competition : -1, g_selectedCompetition);
        EXPECT_EQ(c.screen == kSeries ? c.competition : -1, g_selectedSeries);
    }
    // In the other game modes the link is off.
    for (int32_t mode : {kGameModeCustomSeries, kGameModeClassicMatch, kGameModeTournamentCareer}) {
        m_game.mi_gameMode = mode;
        open(m);
        EXPECT_TRUE(g_scorecardCompetitionSpot->mb_disabled) << mode;
    }
}

TEST_F(ScorecardNavigation, TabsOpenChartsAndNotesWheelStaysInRange)
{
    CMatch& m = limitedOvers();
    for (int k = 0; k < 30; ++k) {
        CMatchEvent e;
        e.mi_kind = 3003;
        m.mvo_events.push_back(e);
    }
    open(m);
    // The notes' scroll bar is made with its range, hidden, before any page
    // needs it.
    EXPECT_FALSE(g_scorecardScrollBar->mb_visible);
    EXPECT_EQ(2, g_scorecardScrollBar->mi_maximum);
    click(g_scorecardPageTabs[3]);
    EXPECT_EQ(23, g_scorecardPage);
    EXPECT_STREQ("Over by Over Analysis", g_scorecardTitle->ms_caption);
    click(g_scorecardPageTabs[4]);
    EXPECT_EQ(24, g_scorecardPage);
    click(g_scorecardPageTabs[5]);
    EXPECT_EQ(25, g_scorecardPage);
    click(g_scorecardPageTabs[6]);
    EXPECT_EQ(15, g_scorecardPage);
    EXPECT_TRUE(shownAt(g_scorecardScrollBar, 1000, 152, 18, 550));
    EXPECT_EQ(1009, g_scorecardScrollBar->mi_captionX);
    EXPECT_EQ(419, g_scorecardScrollBar->mi_captionY);
    EXPECT_EQ(2, g_scorecardScrollBar->mi_maximum);
    for (int notch = 0; notch < 5; ++notch) {
        m_window.mi_wheel = -1;
        m_window.mp_update();
    }
    EXPECT_EQ(2, g_scorecardScrollBar->mi_value);
    EXPECT_EQ(2, g_scorecardScroll);
    for (int notch = 0; notch < 5; ++notch) {
        m_window.mi_wheel = 1;
        m_window.mp_update();
    }
    EXPECT_EQ(0, g_scorecardScrollBar->mi_value);
    m_window.mi_wheel = 0;
    click(g_scorecardPageTabs[0]);
    EXPECT_EQ(10, g_scorecardPage);
    EXPECT_FALSE(g_scorecardScrollBar->mb_visible);
}

TEST_F(ScorecardNavigation, NotesScrollBarOnlyPastTwentyEightRecords)
{
    CMatch& m = limitedOvers();
    m.mvo_events.resize(28);
    for (CMatchEvent& e : m.mvo_events)
        e.mi_kind = 3003;
    open(m);
    click(g_scorecardPageTabs[6]);
    ASSERT_EQ(15, g_scorecardPage);
    EXPECT_FALSE(g_scorecardScrollBar->mb_visible);
    EXPECT_EQ(0, g_scorecardScrollBar->mi_maximum);
    m.mvo_events.push_back(m.mvo_events.back());
    click(g_scorecardPageTabs[6]);
    EXPECT_TRUE(g_scorecardScrollBar->mb_visible);
    EXPECT_EQ(1, g_scorecardScrollBar->mi_maximum);
}

TEST_F(ScorecardNavigation, MultiDayTabsAndTheFollowOnHeading)
{
    CMatch& m = addMatch(501, kMatchFirstClass);
    m.mi_followOn = 401;
    m.mb_followOnOrder = 1;
    for (int s : {0, 1, 3}) {
        m.mc_innings[s].mb_started = 1;
        m.mc_innings[s].mi_legalBalls = 30;
    }
    open(m);
    EXPECT_STREQ("HAM 1st Inn", g_scorecardPageTabs[1]->ms_caption);
    EXPECT_STREQ("OLD 2nd Inn", g_scorecardPageTabs[4]->ms_caption);
    EXPECT_TRUE(g_scorecardPageTabs[3]->mb_disabled);
    EXPECT_FALSE(g_scorecardPageTabs[4]->mb_disabled);
    // Slot 3 follows on in the third row: heading spot 2 opens it.
    EXPECT_TRUE(shownAt(g_scorecardRowSpots[2], 167, 397, 852, 49));
    EXPECT_FALSE(g_scorecardRowSpots[3]->mb_visible);
    click(g_scorecardRowSpots[2]);
    EXPECT_EQ(14, g_scorecardPage);
    EXPECT_STREQ("Oldbury Rovers 2nd Innings (following on)", g_scorecardTitle->ms_caption);
    click(g_scorecardPageTabs[4]);
    EXPECT_EQ(14, g_scorecardPage);
    // Shift on a heading opens the batting side's club.
    click(g_scorecardPageTabs[0]);
    m_window.mab_keys[42] = 1;
    click(g_scorecardRowSpots[1]);
    m_window.mab_keys[42] = 0;
    EXPECT_EQ(kClubB, g_selectedTeam);
}

TEST_F(ScorecardNavigation, SaveButtonWritesThePage)
{
    CMatch& m = limitedOvers();
    const std::string dir = std::string(testing::TempDir()) + "kestrove_scorecard_button";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::snprintf(g_outputFolder, sizeof g_outputFolder, "%s", dir.c_str());
    open(m);
    click(g_scorecardSaveButton);
    EXPECT_EQ(GUI_NORMAL, g_scorecardSaveButton->mi_state);
    ASSERT_EQ(1u, g_popupMessages.size());
    EXPECT_EQ(0u, std::string(g_popupMessages[0].ms_text).rfind("Scorecard saved to: " + dir + "/HAM v OLD ", 0));
    std::filesystem::remove_all(dir);
}

// Every spot of the summary where its row puts it: four rows of a multi-day
// match (slots 2 and 3 change rows once the follow-on is played), two
// blocks of a limited-overs one. Each innings has three top batsmen and
// three top bowlers, so every spot of the layout is in use.
TEST_F(ScorecardNavigation, SummarySpotsStandInTheRowsOfTheirInnings)
{
    using Place = std::vector<int>; // x, y, width, height, caption x, caption y
    auto fill = [](CMatch& m, int slots) {
        for (int s = 0; s < slots; ++s) {
            CInnings& in = m.mc_innings[s];
            in.mb_started = 1;
            in.mi_legalBalls = 60;
            for (int k = 0; k < 3; ++k) {
                bat(in.mc_batting[k], kHowOutBowled, 30 - 10 * k);
                bowl(in.mc_bowling[k], 24, 3 - k, 20);
            }
        }
    };
    auto expectSpots = [](const std::map<int, Place>& shown) {
        for (int i = 0; i < 35; ++i) {
            SCOPED_TRACE(i);
            const CHighlightedSpot* spot = g_scorecardRowSpots[i];
            auto it = shown.find(i);
            if (it == shown.end()) {
                EXPECT_FALSE(spot->mb_visible);
                continue;
            }
            EXPECT_TRUE(spot->mb_visible && !spot->mb_disabled);
            EXPECT_EQ((Place{spot->mi_x, spot->mi_y, spot->mi_w, spot->mi_h, spot->mi_captionX, spot->mi_captionY}),
                      it->second);
        }
    };
    const int batsmen[4] = {4, 7, 16, 19};
    const int bowlers[4] = {10, 13, 22, 25};

    for (bool followOn : {false, true}) {
        SCOPED_TRACE(followOn ? "follow-on" : "in turn");
        CMatch& m = addMatch(600 + followOn, kMatchFirstClass);
        fill(m, 4);
        if (followOn) {
            m.mi_followOn = 401;
            m.mb_followOnOrder = 1;
        }
        open(m);
        std::map<int, Place> shown;
        for (int slot = 0; slot < 4; ++slot) {
            const int row = followOn && slot >= 2 ? 5 - slot : slot;
            shown[row] = {167, 157 + 120 * row, 852, 49, 593, 173 + 120 * row};
            for (int k = 0; k < 3; ++k) {
                const int y = 210 + 120 * row + 20 * k;
                shown[batsmen[slot] + k] = {175, y, 330, 19, 340, y + 1};
                shown[bowlers[slot] + k] = {662, y, 330, 19, 827, y + 1};
            }
        }
        expectSpots(shown);
    }

    CMatch& m = limitedOvers();
    fill(m, 2);
    open(m);
    std::map<int, Place> shown;
    for (int slot = 0; slot < 2; ++slot) {
        shown[slot] = {167, 175 + 230 * slot, 852, 49, 593, 191 + 230 * slot};
        for (int k = 0; k < 3; ++k) {
            const int y = 240 + 230 * slot + 30 * k;
            shown[batsmen[slot] + k] = {175, y, 330, 29, 340, y + 6};
            shown[bowlers[slot] + k] = {662, y, 330, 29, 827, y + 6};
        }
    }
    expectSpots(shown);
}

// A batsman's page and a bowler's page: the link to the player and the way
// back, and a scroll bar that pages the player's deliveries (nine rows of a
// batsman's, eight of a bowler's).
TEST_F(ScorecardNavigation, PlayerPagesPlaceTheirLinksAndPageTheirDeliveries)
{
    using Place = std::vector<int>;
    auto placeOf = [](const CGUIObject* w) {
        return Place{w->mi_x, w->mi_y, w->mi_w, w->mi_h, w->mi_captionX, w->mi_captionY};
    };
    CMatch& m = limitedOvers();
    struct Case {
        int deliveries;
        int batsmanMaximum; // 0: nothing to page, the bar disabled
        int bowlerMaximum;
    };
    for (const Case& c : {Case{8, 0, 0}, Case{9, 0, 1}, Case{10, 1, 2}}) {
        SCOPED_TRACE(c.deliveries);
        // Player 3 (who bats at position 0) faces them all from player 15
        // (bowling line 4, the top bowler).
        m.mc_innings[0].mvo_summaries.clear();
        for (int b = 0; b < c.deliveries; ++b)
            ball(m.mc_innings[0], b / 6, 15, 3, 1);
        for (bool bowler : {false, true}) {
            SCOPED_TRACE(bowler ? "bowler" : "batsman");
            open(m);
            click(g_scorecardRowSpots[bowler ? 10 : 4]);
            ASSERT_EQ(bowler ? 22 : 21, g_scorecardPage);
            EXPECT_TRUE(g_scorecardRowSpots[0]->mb_visible && g_scorecardRowSpots[1]->mb_visible);
            EXPECT_EQ(placeOf(g_scorecardRowSpots[0]), (Place{411, 163, 400, 35, 611, 172}));
            EXPECT_EQ(placeOf(g_scorecardRowSpots[1]), (Place{835, 207, 175, 20, 922, 209}));
            for (int i = 2; i < 35; ++i)
                EXPECT_FALSE(g_scorecardRowSpots[i]->mb_visible) << i;
            const CScrollBar* bar = g_scorecardScrollBar;
            EXPECT_TRUE(bar->mb_visible);
            EXPECT_EQ(placeOf(bar), (Place{985, 288, 18, 358, 994, 459}));
            const int maximum = bowler ? c.bowlerMaximum : c.batsmanMaximum;
            EXPECT_EQ(bar->mb_disabled, maximum == 0 ? 1 : 0);
            if (maximum > 0) {
                EXPECT_EQ(bar->mi_maximum, maximum);
            }
            if (bowler) {
                EXPECT_FALSE(g_scorecardViewList->mb_visible);
            } else {
                EXPECT_TRUE(g_scorecardViewList->mb_visible && !g_scorecardViewList->mb_disabled);
                EXPECT_EQ(placeOf(g_scorecardViewList), (Place{700, 123, 100, 20, 750, 125}));
                pickView(201);
                EXPECT_FALSE(g_scorecardScrollBar->mb_visible) << "the spider pages nothing";
            }
        }
    }
}

// The innings pages: the batting card's eleven row links, the view list's
// place, and the ball list's scroll bar (twelve rows in view).
TEST_F(ScorecardNavigation, InningsCardLinksAndTheBallListScrollBar)
{
    using Place = std::vector<int>;
    auto placeOf = [](const CGUIObject* w) {
        return Place{w->mi_x, w->mi_y, w->mi_w, w->mi_h, w->mi_captionX, w->mi_captionY};
    };
    CMatch& m = limitedOvers();
    open(m);
    click(g_scorecardPageTabs[1]);
    ASSERT_EQ(11, g_scorecardPage);
    EXPECT_EQ(placeOf(g_scorecardViewList), (Place{700, 123, 104, 25, 752, 127}));
    for (int i = 0; i < 35; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(g_scorecardRowSpots[i]->mb_visible, i < 11 ? 1 : 0);
        if (i < 11) {
            EXPECT_EQ(placeOf(g_scorecardRowSpots[i]), (Place{167, 178 + 20 * i, 852, 19, 593, 179 + 20 * i}));
        }
    }
    pickView(2);
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(placeOf(g_scorecardRowSpots[11 + k]), (Place{207, 198 + 20 * k, 762, 19, 588, 199 + 20 * k}));
    for (int records : {12, 13}) {
        SCOPED_TRACE(records);
        m.mc_innings[0].mvo_summaries.clear();
        for (int k = 0; k < records; ++k)
            ball(m.mc_innings[0], k / 6, 15, 3, 1);
        pickView(4);
        const CScrollBar* bar = g_scorecardScrollBar;
        EXPECT_TRUE(bar->mb_visible);
        EXPECT_EQ(placeOf(bar), (Place{985, 210, 18, 478, 994, 441}));
        EXPECT_EQ(bar->mb_disabled, records == 12 ? 1 : 0);
        if (records == 13) {
            EXPECT_EQ(bar->mi_maximum, 1);
        }
        for (int i = 0; i < 35; ++i)
            EXPECT_FALSE(g_scorecardRowSpots[i]->mb_visible) << i;
    }
}

// Every tab and header widget as entering lays them out, in the multi-day
// layout (an innings tab per slot, those not begun disabled) and in the
// limited-overs one (two wide side tabs, then the three charts).
TEST_F(ScorecardNavigation, EveryTabAndHeaderWidgetInBothLayouts)
{
    struct Placed {
        int x, y, w, h, cx, cy;
        const char* caption;
        bool disabled;
    };
    const auto check = [](const CGUIObject* w, const Placed& p, const char* what) {
        SCOPED_TRACE(what);
        ASSERT_NE(nullptr, w);
        EXPECT_EQ(p.x, w->mi_x);
        EXPECT_EQ(p.y, w->mi_y);
        EXPECT_EQ(p.w, w->mi_w);
        EXPECT_EQ(p.h, w->mi_h);
        EXPECT_EQ(p.cx, w->mi_captionX);
        EXPECT_EQ(p.cy, w->mi_captionY);
        if (p.caption != nullptr) {
            EXPECT_STREQ(p.caption, w->ms_caption);
        }
        EXPECT_EQ(p.disabled, w->mb_disabled != 0);
    };
    const auto checkHeader = [&]() {
        check(g_scorecardSaveButton, {870, 125, 143, 23, 941, 128, "Save As Web Page", false}, "save");
        check(g_scorecardGroundSpot, {800, 53, 218, 23, 909, 56, nullptr, false}, "ground");
        EXPECT_STREQ("View ground information", g_scorecardGroundSpot->ms_hint);
        check(g_scorecardCompetitionSpot, {340, 53, 344, 23, 512, 56, nullptr, true}, "competition");
        EXPECT_STREQ("View competition screen", g_scorecardCompetitionSpot->ms_hint);
        check(g_scorecardViewList, {700, 123, 104, 25, 752, 127, nullptr, true}, "view list");
        check(g_scorecardScrollBar, {1000, 152, 18, 550, 1009, 419, nullptr, false}, "scroll bar");
        for (int i = 0; i < 4; ++i)
            EXPECT_STREQ("Hold LEFT SHIFT and click to view team screen", g_scorecardRowSpots[i]->ms_hint) << i;
    };

    CMatch& multi = addMatch(503, kMatchFirstClass);
    for (int s : {0, 1}) {
        multi.mc_innings[s].mb_started = 1;
        multi.mc_innings[s].mi_legalBalls = 30;
    }
    multi.mc_innings[2].mi_battingTeam = multi.mc_innings[0].mi_battingTeam;
    multi.mc_innings[3].mi_battingTeam = multi.mc_innings[1].mi_battingTeam;
    open(multi);
    const Placed multiDayTabs[kScorecardTabCount] = {
        {160, 81, 126, 33, 223, 89, "Summary", false},     {286, 81, 123, 33, 347, 89, "HAM 1st Inn", false},
        {409, 81, 123, 33, 470, 89, "OLD 1st Inn", false}, {532, 81, 123, 33, 593, 89, "HAM 2nd Inn", true},
        {655, 81, 123, 33, 716, 89, "OLD 2nd Inn", true},  {778, 81, 123, 33, 839, 89, "Cumulative", false},
        {901, 81, 123, 33, 962, 89, "Match Notes", false}};
    for (int t = 0; t < kScorecardTabCount; ++t)
        check(g_scorecardPageTabs[t], multiDayTabs[t], ("multi-day tab " + std::to_string(t)).c_str());
    checkHeader();

    CMatch& limited = limitedOvers();
    open(limited);
    const Placed limitedTabs[kScorecardTabCount] = {
        {160, 81, 126, 33, 223, 89, "Summary", false},        {286, 81, 153, 33, 362, 89, "Hamwick Town", false},
        {439, 81, 153, 33, 515, 89, "Oldbury Rovers", false}, {592, 81, 103, 33, 643, 89, "Over by Over", false},
        {695, 81, 103, 33, 746, 89, "Run Rate", false},       {798, 81, 103, 33, 849, 89, "Cumulative", false},
        {901, 81, 123, 33, 962, 89, "Match Notes", false}};
    for (int t = 0; t < kScorecardTabCount; ++t)
        check(g_scorecardPageTabs[t], limitedTabs[t], ("limited-overs tab " + std::to_string(t)).c_str());
    checkHeader();
}

// A side id of 1000 or more is a club; below it a country, opened on its
// team selection.
TEST_F(ScorecardNavigation, TeamLinkSplitsClubsFromCountriesAtOneThousand)
{
    struct Kept {
        int32_t team = g_selectedTeam, country = g_selectedCountry, page = g_countryScreenPage;
        ~Kept()
        {
            g_selectedTeam = team;
            g_selectedCountry = country;
            g_countryScreenPage = page;
        }
    } kept;
    g_selectedTeam = -1;
    g_selectedCountry = -1;
    g_countryScreenPage = 0;
    openTeamFromScorecard(1000);
    EXPECT_EQ(1000, g_selectedTeam);
    EXPECT_EQ(-1, g_selectedCountry);
    EXPECT_EQ(0, g_countryScreenPage);
    g_selectedTeam = -1;
    openTeamFromScorecard(999);
    EXPECT_EQ(-1, g_selectedTeam);
    EXPECT_EQ(999, g_selectedCountry);
    EXPECT_EQ(5504, g_countryScreenPage);
}
