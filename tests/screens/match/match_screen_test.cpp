// The match and pre-match screens on SDL's dummy driver, over a twenty-over
// match between two clubs of the default world: the widgets enter builds,
// the main button and the play mode, the message dialog's layouts, the
// player selection dialog, the header of the draw list, and the toss.

#include <gtest/gtest.h>

#include <SDL/SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/main_loop.h"
#include "app/navigation_globals.h"
#include "app/options.h"
#include "app/screen_registry.h"
#include "app/startup.h"
#include "world/cricket.h"
#include "competitions/conditions.h"
#include "competitions/custom_series.h"
#include "data/date.h"
#include "data/default_world.h"
#include "data/helpers.h"
#include "gui/draw_list_probe.h"
#include "gui/lists.h"
#include "gui/shell_fixture.h"
#include "gui/sprite.h"
#include "match/match.h"
#include "match/match_autoplay.h"
#include "match/match_day.h"
#include "match/match_day_globals.h"
#include "match/match_types.h"
#include "people/team.h"
#include "platform/random.h"
#include "screens/match/bowl_plan_editor_dialog.h"
#include "screens/match/delivery_animation.h"
#include "screens/match/field_editor_dialog.h"
#include "screens/match/match_autoplay_dialog.h"
#include "screens/match/match_panel_state.h"
#include "screens/match/match_panels.h"
#include "screens/match/player_dialog.h"
#include "screens/match/player_selection_dialog.h"
#include "screens/match/match_screen.h"
#include "screens/match/pre_match_screen.h"
#include "screens/match/match_screen_fixture.h"
#include "screens/match/screen_text_probe.h"

namespace fs = std::filesystem;

namespace {

using MatchScreenTest = MatchScreenFixture;

TEST_F(MatchScreenTest, EnterBuildsTheTwentyOverScreenAndStartsTheMatchOnce)
{
    addMatch(0);
    g_playMode = PLAYMODE_MANUAL_OVER;
    CMatch& m = enterMatch(1);
    EXPECT_EQ(kMatchScreen, m_application->mi_screenId);
    ASSERT_NE(nullptr, g_mainButton);
    EXPECT_STREQ("Bowl Over", g_mainButton->ms_caption);
    EXPECT_EQ(1, g_playModeSlider->mi_value);
    EXPECT_EQ(nullptr, g_declareButton);
    EXPECT_EQ(nullptr, g_powerplayButton);
    EXPECT_EQ(0, g_inningsSpots[2]->mb_visible);
    EXPECT_EQ(0, g_nextStageButton->mb_visible);
    EXPECT_EQ(USER_BATTING, g_userRole);
    // One match: no "Other Scores" in the information list.
    for (const CListItem& item : g_infoPanelList->mv_items)
        EXPECT_NE(5, item.mi_id);
    // The twenty-over views, graphs included, spelt right.
    std::vector<std::string> infoViews;
    for (const CListItem& item : g_infoPanelList->mv_items)
        infoViews.emplace_back(item.ms_text);
    EXPECT_EQ((std::vector<std::string>{"Recent Overs", "Recent Balls", "Playing Conditions", "Current Partnership",
                                        "Partnerships / Fall of Wickets", "Runs Each Over Manhattan Chart",
                                        "Run Rate Worm", "Cumulative Score Chart"}),
              infoViews);
    // The set-up step ran once.
    EXPECT_EQ(1, g_matchStartDone);
    EXPECT_EQ(1, g_sessionStartSeen);

    // The player selection views of a twenty-over club match.
    std::vector<int> views;
    for (const CListItem& item : g_playerSelectViewList->mv_items)
        views.push_back(item.mi_id);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 7}), views);
    EXPECT_STREQ("T20 - Seasonal Stats", g_playerSelectViewList->mv_items[2].ms_text);

    // The row menu: a batsman not out offers only his highlights, a bowler
    // without a wicket nothing, a batsman at the crease his figures.
    fillRowContextMenu(1, m.mi_batsmanA);
    ASSERT_EQ(1u, g_rowMenu->mv_items.size());
    EXPECT_STREQ("View innings highlights", g_rowMenu->mv_items[0].ms_text);
    fillRowContextMenu(2, 3);
    EXPECT_TRUE(g_rowMenu->mv_items.empty());
    EXPECT_EQ(2, g_rowMenuContext[0]);
    EXPECT_EQ(3, g_rowMenuContext[1]);
    fillRowContextMenu(3, 0);
    ASSERT_EQ(9u, g_rowMenu->mv_items.size());
    EXPECT_STREQ("Runs: 0", g_rowMenu->mv_items[1].ms_text);
    EXPECT_EQ(-1000, g_rowMenu->mv_items[7].mi_id);
    fillRowContextMenu(1, 11);
    EXPECT_TRUE(g_rowMenu->mv_items.empty());

    // The header of the draw list.
    EXPECT_TRUE(hasText(g_matchDrawLists, "20 Over Match"));
    // The match day's date as every screen writes it ("05 Jan 2012").
    char date[16];
    ASSERT_TRUE(formatGameDate(date, sizeof date, m.mc_clock.mi_day, m.mc_clock.mi_month, m.mc_clock.mi_year));
    EXPECT_EQ(11u, strlen(date));
    EXPECT_TRUE(hasText(g_matchDrawLists, date)) << date;
    EXPECT_TRUE(hasText(g_matchDrawLists, std::string(m.getSideName(m.mi_team1)) + " vs " +
                                              m.getSideName(m.mi_team2)));
    EXPECT_FALSE(hasText(g_matchDrawLists, "v"));   // clubs show no flags

    // Leaving and entering again before a ball runs no second set-up (it
    // would bowl the first ball); a play mode outside the nine leaves the
    // slider at 4 and "Continue".
    g_playMode = 2060;
    setScreen(m_application, kMatchScreen);
    EXPECT_EQ(1, g_sessionStartSeen);
    EXPECT_EQ(0, m.currentInnings().mi_legalBalls + m.currentInnings().mi_extraDeliveries);
    EXPECT_EQ(4, g_playModeSlider->mi_value);
    EXPECT_STREQ("Continue", g_mainButton->ms_caption);
}

// The mouse held at a point for some ticks, then let go, as the main loop
// hands it to the widgets and then to the screen's update.
void holdMouse(CApplication* application, int x, int y, int ticks)
{
    for (int t = 0; t <= ticks; ++t) {
        g_window->mi_mouseX = x;
        g_window->mi_mouseY = y;
        g_window->mb_leftButton = t < ticks ? 1 : 0;
        g_window->mf_clock += 0.01f;
        globalUiTick(application);
    }
}

// Controls that answer a click once: the pace selector steps once for a
// click however long it is held, the options dialog lies over the lower
// panel's drop-down, and "Main Screen" opens the user's side on its team
// selection page.
TEST_F(MatchScreenTest, ClicksOnThePaceSelectorTheOptionsAndMainScreen)
{
    addMatch(0);
    g_playMode = PLAYMODE_AUTO_SWIFT;
    enterMatch(1);
    const int arrowX = g_playModeSlider->mi_x + g_playModeSlider->mi_w - 8;
    const int arrowY = g_playModeSlider->mi_y + g_playModeSlider->mi_h / 2;
    for (int click = 1; click <= 2; ++click) {
        holdMouse(m_application, arrowX, arrowY, 40);   // 0.4 s, past the arrows' repeat delay
        EXPECT_EQ(PLAYMODE_AUTO_SWIFT + click, g_playMode) << click;
        EXPECT_EQ(4 + click, g_playModeSlider->mi_value) << click;
    }

    // "Select All" where it crosses the drop-down: the dialog takes it.
    click(g_optionsButton);
    ASSERT_TRUE(g_watchOptionsDialog->mb_visible);
    click(g_watchOptionsDialog->mvp_children[13]);   // "Select None"
    holdMouse(m_application, 480, 466, 2);
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(1, g_watchOptionBoxes[k]->mb_checked) << k;
    EXPECT_EQ(DROPDOWN_CLOSED, g_infoPanelList->mi_mode);
    click(g_watchOptionsDialog->mvp_children[14]);   // "Done"

    // Stand-ins for the two screens "Main Screen" can open.
    const int kCountryScreen = 123;
    for (int id : {static_cast<int>(kTeamScreen), kCountryScreen}) {
        CScreenRecord stand;
        stand.mi_id = id;
        registerScreen(stand, m_application->mvo_screens);
    }
    const int32_t savedCountry = g_selectedCountry;
    const int32_t savedPage = g_countryScreenPage;
    const int32_t savedTeam = g_selectedTeam;
    const int32_t savedTab = g_teamScreenTab;
    m_game.mi_userTeam = 7;
    g_selectedCountry = 3;
    g_countryScreenPage = 5501;
    click(g_leaveMatchButton);
    EXPECT_EQ(kCountryScreen, m_application->mi_screenId);
    EXPECT_EQ(7, g_selectedCountry);
    EXPECT_EQ(5504, g_countryScreenPage);

    // The lowest club id is a club: its squad tab.
    setScreen(m_application, kMatchScreen);
    m_game.mi_userTeam = 1000;
    g_selectedTeam = 1001;
    g_teamScreenTab = 5040;
    click(g_leaveMatchButton);
    EXPECT_EQ(kTeamScreen, m_application->mi_screenId);
    EXPECT_EQ(1000, g_selectedTeam);
    EXPECT_EQ(5041, g_teamScreenTab);
    g_selectedCountry = savedCountry;
    g_countryScreenPage = savedPage;
    g_selectedTeam = savedTeam;
    g_teamScreenTab = savedTab;
}

// Each match of a run gets its set-up step when the screen opens, so that
// the first "Bowl Over" of a later match bowls.
TEST_F(MatchScreenTest, TheFirstBowlOverOfALaterMatchBowls)
{
    addMatch(0);
    g_playMode = PLAYMODE_MANUAL_OVER;
    g_matchStartDone = 1;     // an earlier match of the run opened the screen
    g_sessionStartSeen = 0;   // and its day has ended
    CMatch& m = enterMatch(1);
    EXPECT_EQ(1, g_sessionStartSeen);
    click(g_mainButton);
    EXPECT_GT(m.currentInnings().mi_legalBalls + m.currentInnings().mi_extraDeliveries, 0);
    EXPECT_NE("Match not started", m.getResultText());
}

TEST_F(MatchScreenTest, MainButtonArrowKeysAndTheHeaderLines)
{
    addMatch(0);
    g_playMode = PLAYMODE_MANUAL_BALL;
    CMatch& m = enterMatch(1);
    const int32_t before = m.currentInnings().mi_legalBalls + m.currentInnings().mi_extraDeliveries;
    click(g_mainButton);
    EXPECT_EQ(before + 1, m.currentInnings().mi_legalBalls + m.currentInnings().mi_extraDeliveries);
    EXPECT_EQ(PLAYSTATE_HALTED, g_playState);
    while (animationDialogVisible())   // the ball may be one the options animate
        matchScreen_postUpdate();
    clearMatchMessages();
    g_messageDialog->reset();
    g_playerSelectDialog->reset();

    // Left at the slowest mode changes nothing; Right moves on and halts.
    m_window->mab_keys[203] = 1;
    matchScreen_update();
    m_window->mab_keys[203] = 0;
    EXPECT_EQ(PLAYMODE_MANUAL_BALL, g_playMode);
    m_window->mab_keys[205] = 1;
    matchScreen_update();
    matchScreen_update();   // held: acts once
    m_window->mab_keys[205] = 0;
    EXPECT_EQ(PLAYMODE_MANUAL_OVER, g_playMode);
    EXPECT_STREQ("Bowl Over", g_mainButton->ms_caption);

    // Rain: the line ends with the inspection time as plain numbers; at the
    // close of play it has no time.
    m.mi_weather = 5003;
    m.mc_inspection.mi_hour = 14;
    m.mc_inspection.mi_minute = 5;
    // Both forms stand right-aligned at the top right corner, font 6.
    auto expectInterruptionLine = [&](const char* text) {
        const CDrawTextItem* line = findText(g_matchDrawLists, text);
        ASSERT_NE(nullptr, line) << text;
        EXPECT_EQ(1014, line->x) << text;
        EXPECT_EQ(50, line->y) << text;
        EXPECT_EQ(ALIGN_RIGHT, line->alignment) << text;
        EXPECT_EQ(2, line->colour) << text;
        EXPECT_EQ(6, line->font) << text;
    };
    matchScreen_draw();
    expectInterruptionLine("Rain stopped play, next inspection at 14:5");
    m.mi_state = kStateCloseOfPlay;
    matchScreen_draw();
    expectInterruptionLine("Rain stopped play");
    m.mi_state = kStatePlay;
    m.mi_weather = 5001;
    m.currentInnings().mi_overs = 15;
    matchScreen_draw();
    EXPECT_TRUE(hasText(g_matchDrawLists, "15 Overs Maximum"));
    g_pauseAtOverEnd = 1;
    matchScreen_draw();
    g_pauseAtOverEnd = 0;
    // The line, measured with the game's font, ends above the button at its
    // foot ("Change Bowler" while fielding, "Declare" in a longer match).
    const CDrawTextItem* pausing = findText(g_matchDrawLists, "Pausing at end of over");
    ASSERT_NE(nullptr, pausing);
    ASSERT_NE(nullptr, g_changeBowlerButton);
    int w = 0, h = 0;
    TTF_SizeText(m_application->map_fonts[drawListFontSlot(pausing->font)], pausing->text.c_str(), &w, &h);
    const int left = pausing->x - w / 2;
    const bool crosses = left < g_changeBowlerButton->mi_x + g_changeBowlerButton->mi_w &&
                         g_changeBowlerButton->mi_x < left + w && pausing->y < g_changeBowlerButton->mi_y + g_changeBowlerButton->mi_h &&
                         g_changeBowlerButton->mi_y < pausing->y + h;
    EXPECT_FALSE(crosses) << "the line at y " << pausing->y << ", " << h << " high, runs under the button at y "
                          << g_changeBowlerButton->mi_y;
    EXPECT_GE(left, 0);
}

// The rows of a real wicket, partnership and half-time message as the
// dialog lays them out in its 245 pixels: each line that is not wrapped
// stands as it is, in the point size of its font (15, 34 or 28); the
// half-time's two wrapped lines start at their own places in the message's
// own font while they fit.
TEST_F(MatchScreenTest, MessageRowsKeepTheirPlacesAndFonts)
{
    addMatch(0);
    CMatch& m = enterMatch(1);
    const auto pointsOf = [](int32_t font) { return font == 2 ? 34 : font == 8 ? 28 : 15; };
    std::set<int32_t> fonts;
    for (const int32_t kind : {kMessageWicket, kMessagePartnership, kMessageHalfTime}) {
        postMatchMessage(0, kind, 0);
        const CMessageText text = matchMessageText(m);
        const std::vector<MatchMessageRow> rows = layoutMatchMessage(text, 245);
        int wrapped = 0;
        for (const CMessageLine& line : text.mvo_lines) {
            const MatchMessageRow* found = nullptr;
            for (const MatchMessageRow& row : rows)
                if (row.x == line.mi_x && row.y == line.mi_y && (line.mi_right > 0 || row.text == line.ms_text))
                    found = &row;
            ASSERT_NE(nullptr, found) << kind << ": " << line.ms_text;
            if (line.mi_right > 0) {
                ++wrapped;
                EXPECT_EQ(0, found->fontSlot) << line.ms_text;
                EXPECT_EQ(0u, line.ms_text.rfind(found->text.substr(0, found->text.find(' ')), 0)) << line.ms_text;
                continue;
            }
            fonts.insert(line.mi_font);
            EXPECT_EQ(pointsOf(line.mi_font), kApplicationFontSizes[found->fontSlot]) << line.ms_text;
            EXPECT_EQ((std::vector<int>{line.mi_alignment, line.mi_colour}),
                      (std::vector<int>{found->alignment, found->colour}))
                << line.ms_text;
        }
        EXPECT_EQ(kind == kMessageHalfTime ? 2 : 0, wrapped) << kind;
        clearMatchMessages();
    }
    EXPECT_EQ((std::set<int32_t>{1, 2, 8}), fonts);
}

// The Fall of Wicket dialog of a real wicket stands inside the information
// panel, clear of the screen's right edge, and the frame round its career
// notes (a rule along y 172 of the content and one down x 663) ends where
// the dialog's body ends, above its bottom band.
TEST_F(MatchScreenTest, TheFallOfWicketDialogKeepsItsFrameInItsBody)
{
    addMatch(0);
    enterMatch(1);
    postMatchMessage(0, kMessageWicket, 0);
    ASSERT_TRUE(g_messageDialog->mb_visible);
    const int left = g_messageDialog->mi_x;
    const int right = left + g_messageDialog->mi_w;
    EXPECT_GE(left, 203);
    EXPECT_LE(right, 1019);
    EXPECT_GE(1024 - right, 5) << "clear of the screen's edge";
    const int top = g_messageDialog->mi_y + g_messageDialog->mi_titleHeight;
    const int bodyEnd = g_messageDialog->mi_y + g_messageDialog->mi_h - kDialogBottomBand;
    clearScreen();
    drawMatchMessageDialog();
    EXPECT_GT(litPixels(left + 663, top + 172, left + 664, bodyEnd), 40) << "the rule down the notes";
    EXPECT_EQ(0, litPixels(left + 663, bodyEnd, left + 664, g_messageDialog->mi_y + g_messageDialog->mi_h))
        << "the rule runs into the bottom band";
    if (std::getenv("KESTROVE_SHOT_DIR"))
        paintScreen("fall_of_wicket");
}

TEST_F(MatchScreenTest, MessageDialogLayoutsAndDismissal)
{
    addMatch(0);
    enterMatch(1);
    postMatchMessage(0, kMessageMatchCompleted, 0);
    EXPECT_EQ(1, g_messageDialog->mb_visible);
    EXPECT_EQ(0, g_viewHighlightsButton->mb_visible);
    EXPECT_EQ(0, g_viewWicketButton->mb_visible);
    EXPECT_EQ(675, g_messageContinueButton->mi_x);
    postMatchMessage(0, kMessageWicket, 0);
    EXPECT_EQ(1, g_viewHighlightsButton->mb_visible);
    EXPECT_EQ(1, g_viewWicketButton->mb_visible);
    EXPECT_EQ(140, g_viewHighlightsButton->mi_y);
    // A batting message has 245 pixels of content above its bottom band,
    // the room its career notes are laid out in.
    EXPECT_EQ(245, g_messageDialog->mi_h - g_messageDialog->mi_titleHeight - kDialogBottomBand);
    EXPECT_LE(g_messageDialog->mi_y + g_messageDialog->mi_h, 725) << "clear of the navigation bar";
    postMatchMessage(0, kMessageFieldRestrictions, 0);
    EXPECT_EQ(300, g_messageDialog->mi_x);
    EXPECT_EQ(430, g_messageDialog->mi_h);
    EXPECT_STREQ("Fielding Restrictions", g_messageDialog->ms_caption);
    EXPECT_EQ(190, g_messageContinueButton->mi_x);

    // Continue, then Return (once per press), then the right button.
    click(g_messageContinueButton);
    EXPECT_EQ(2u, g_matchMessages.size());
    EXPECT_EQ(140, g_viewHighlightsButton->mi_y);   // the wicket shows again
    m_window->mab_keys[28] = 1;
    matchScreen_update();
    matchScreen_update();
    m_window->mab_keys[28] = 0;
    EXPECT_EQ(1u, g_matchMessages.size());
    m_window->mb_rightButton = 1;
    matchScreen_update();
    m_window->mb_rightButton = 0;
    EXPECT_TRUE(g_matchMessages.empty());
    EXPECT_EQ(0, g_messageDialog->mb_visible);
}

// The message dialog laid out for every kind of message: its place, the
// "Continue" button's place and style, and which of "View Highlights" and
// "View Wicket" show and where.
TEST_F(MatchScreenTest, MessageDialogLayoutOfEveryKind)
{
    addMatch(0);
    enterMatch(1);
    struct Rect {
        int x, y, w, h;
    };
    auto expectRect = [](const CGUIObject* w, Rect r, const std::string& what) {
        EXPECT_EQ(r.x, w->mi_x) << what;
        EXPECT_EQ(r.y, w->mi_y) << what;
        EXPECT_EQ(r.w, w->mi_w) << what;
        EXPECT_EQ(r.h, w->mi_h) << what;
    };
    const Rect framed = {675, 205, 127, 27};
    const int32_t withHighlights[] = {kMessagePartnership, kMessageMilestone, kMessageCloseOfPlay, kMessageLunch,
                                      kMessageTea};
    const int32_t plain[] = {kMessageBowlingChange, kMessageDeclared,       kMessageNewBallTaken,
                             kMessageNewBallAvailable, kMessageRainOff,     kMessageRainInspection,
                             kMessageRainBackOn,    kMessageLightOff,       kMessageLightInspection,
                             kMessageLightBackOn,   kMessageMatchCompleted};
    auto dialogAsUsual = [&](int32_t kind, const std::string& what) {
        // Centred over the information panel (x 203 to 1019).
        EXPECT_EQ(g_messageDialog->mi_x - 203, 1019 - (g_messageDialog->mi_x + g_messageDialog->mi_w)) << what;
        EXPECT_EQ(812, g_messageDialog->mi_w) << what;
        // A batting message stands taller; every one ends on the same line.
        EXPECT_EQ(452 + 270, g_messageDialog->mi_y + g_messageDialog->mi_h) << what;
        if (kind != kMessageWicket && kind != kMessageMilestone) {
            EXPECT_EQ(452, g_messageDialog->mi_y) << what;
        }
    };

    setMatchMessageButtons(kMessageWicket);
    dialogAsUsual(kMessageWicket, "wicket");
    expectRect(g_messageContinueButton, framed, "wicket: continue");
    EXPECT_EQ(4, g_messageContinueButton->mi_style);
    EXPECT_TRUE(g_viewHighlightsButton->mb_visible);
    expectRect(g_viewHighlightsButton, {675, 140, 127, 23}, "wicket: highlights");
    EXPECT_STREQ("View Highlights", g_viewHighlightsButton->ms_caption);
    EXPECT_TRUE(g_viewWicketButton->mb_visible);
    expectRect(g_viewWicketButton, {675, 172, 127, 23}, "wicket: wicket");
    EXPECT_STREQ("View Wicket", g_viewWicketButton->ms_caption);

    for (const int32_t kind : withHighlights) {
        const std::string what = "kind " + std::to_string(kind);
        g_viewHighlightsButton->setCaption("x");
        setMatchMessageButtons(kind);
        dialogAsUsual(kind, what);
        expectRect(g_messageContinueButton, framed, what + ": continue");
        EXPECT_EQ(4, g_messageContinueButton->mi_style) << what;
        EXPECT_TRUE(g_viewHighlightsButton->mb_visible) << what;
        expectRect(g_viewHighlightsButton, {675, 172, 127, 23}, what + ": highlights");
        EXPECT_STREQ("View Highlights", g_viewHighlightsButton->ms_caption) << what;
        EXPECT_FALSE(g_viewWicketButton->mb_visible) << what;
    }
    for (const int32_t kind : plain) {
        const std::string what = "kind " + std::to_string(kind);
        setMatchMessageButtons(kind);
        dialogAsUsual(kind, what);
        expectRect(g_messageContinueButton, framed, what + ": continue");
        EXPECT_EQ(4, g_messageContinueButton->mi_style) << what;
        EXPECT_FALSE(g_viewHighlightsButton->mb_visible) << what;
        EXPECT_FALSE(g_viewWicketButton->mb_visible) << what;
        EXPECT_STREQ("-", g_messageDialog->ms_caption) << what;
    }
    // Any other kind: the plain "Continue", the highlights button where it
    // was last put.
    for (const int32_t kind : {kMessageFollowOn, kMessageHalfTime}) {
        const std::string what = "kind " + std::to_string(kind);
        setMatchMessageButtons(kMessageLunch);
        setMatchMessageButtons(kind);
        dialogAsUsual(kind, what);
        expectRect(g_messageContinueButton, {250, 180, 160, 20}, what + ": continue");
        EXPECT_EQ(0, g_messageContinueButton->mi_style) << what;
        EXPECT_TRUE(g_viewHighlightsButton->mb_visible) << what;
        expectRect(g_viewHighlightsButton, {675, 172, 127, 23}, what + ": highlights");
        EXPECT_FALSE(g_viewWicketButton->mb_visible) << what;
    }
    setMatchMessageButtons(kMessageFieldRestrictions);
    expectRect(g_messageDialog, {300, 220, 540, 430}, "restrictions");
    EXPECT_STREQ("Fielding Restrictions", g_messageDialog->ms_caption);
    expectRect(g_messageContinueButton, {190, 360, 160, 20}, "restrictions: continue");
    EXPECT_EQ(0, g_messageContinueButton->mi_style);
    EXPECT_FALSE(g_viewHighlightsButton->mb_visible);
    EXPECT_FALSE(g_viewWicketButton->mb_visible);
}

// Q while the match runs at an automatic pace asks for a halt at the end of
// the over, once per press; halted, or at a manual pace, it asks nothing.
TEST_F(MatchScreenTest, QAsksForAHaltAtTheOversEndOnlyWhileRunningAutomatically)
{
    addMatch(0);
    enterMatch(1);
    const struct {
        int32_t mode, state;
        uint8_t asked;
    } cases[] = {
        {PLAYMODE_AUTO_SLOW, PLAYSTATE_RUNNING, 1},
        {PLAYMODE_AUTO_NORMAL, PLAYSTATE_RUNNING, 1},
        {PLAYMODE_AUTO_SLOW, PLAYSTATE_HALTED, 0},
        {PLAYMODE_MANUAL_OVER, PLAYSTATE_RUNNING, 0},
        {PLAYMODE_MANUAL_BALL, PLAYSTATE_RUNNING, 0},
    };
    for (const auto& c : cases) {
        g_playMode = c.mode;
        g_playState = c.state;
        g_pauseAtOverEnd = 0;
        m_window->mab_keys[16] = 0;
        matchScreen_update();  // the key up: its latch is set again
        m_window->mab_keys[16] = 1;
        matchScreen_update();
        EXPECT_EQ(c.asked, g_pauseAtOverEnd) << c.mode << " " << c.state;
        // Held on, it asks no more.
        g_pauseAtOverEnd = 0;
        matchScreen_update();
        EXPECT_EQ(0, g_pauseAtOverEnd) << c.mode << " " << c.state;
        m_window->mab_keys[16] = 0;
    }
    g_playState = PLAYSTATE_HALTED;
    g_pauseAtOverEnd = 0;
    matchScreen_update();
}

TEST_F(MatchScreenTest, TheBowlerPromptChangesTheBowler)
{
    addMatch(0);
    CMatch& m = enterMatch(2);   // the user fields
    EXPECT_EQ(USER_FIELDING, g_userRole);
    EXPECT_EQ(1, g_changeBowlerButton->mb_visible);
    EXPECT_EQ(0, g_changeBowlerButton->mb_disabled);   // before the first ball
    click(g_changeBowlerButton);
    ASSERT_EQ(1, g_playerSelectDialog->mb_visible);
    EXPECT_STREQ("Select New Bowler", g_playerSelectDialog->ms_caption);
    const CMatchSide& side = m.sheetOf(m.currentInnings().mi_fieldingTeam);
    const int32_t keeper = side.getInningsSlotB(0);
    EXPECT_EQ(1, g_playerSelectBoxes[keeper]->mb_disabled);
    int32_t row = 0;
    while (row == keeper || row == m.mi_endBowler1 || row == m.mi_endBowler2)
        ++row;
    // The keeper cannot be ticked; another bowler can, and Confirm puts him on.
    click(g_playerSelectBoxes[row]);
    EXPECT_EQ(row, g_selectedPlayerRow);
    click(g_playerSelectConfirmButton);
    EXPECT_EQ(0, g_playerSelectDialog->mb_visible);
    EXPECT_EQ(row, m.mi_bowler);
}

// Both sides' teams are named alike, by first name and surname, whatever
// the players' nationalities (some go by first name in most lists), in
// white; the captain's name carries a star.
TEST_F(MatchScreenTest, PreMatchNamesBothSidesAlike)
{
    CMatch& m = addMatch(0);
    std::vector<std::pair<int32_t, int32_t>> nationalities;
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < 11; ++k) {
            const int32_t index = (s == 0 ? m.mc_side1 : m.mc_side2).mc_players[k].mi_player;
            CPlayer& p = db_players[static_cast<size_t>(index)];
            nationalities.push_back({index, p.mi_nationality});
            p.mi_nationality = s == 0 ? 5 : 1;
        }
    setScreen(m_application, kPreMatchScreen);
    for (int s = 0; s < 2; ++s) {
        const CMatchSide& side = s == 0 ? m.mc_side1 : m.mc_side2;
        for (int k = 0; k < 11; ++k) {
            const CPlayer& p = db_players[static_cast<size_t>(side.mc_players[k].mi_player)];
            const std::string name = std::string(p.ms_firstName) + " " + p.ms_surname;
            const CDrawTextItem* row = nullptr;
            for (const CDrawTextItem& t : preMatchDrawList.texts())
                if (t.x == (s == 0 ? 420 : 680) && t.y == 200 + 25 * k)
                    row = &t;
            ASSERT_NE(nullptr, row) << s << " " << k;
            EXPECT_EQ(k == side.getInningsSlotA(0) ? name + " *" : name, row->text) << s << " " << k;
            EXPECT_EQ((std::vector<int>{ALIGN_LEFT, 2, 1}), (std::vector<int>{row->alignment, row->colour, row->font}))
                << row->text;
        }
    }
    for (const auto& [index, nationality] : nationalities)
        db_players[static_cast<size_t>(index)].mi_nationality = nationality;
}

// A name wider than its column is cut with "..." to fit: the home side's
// before the away side's icons (232 pixels from 420), the away side's before
// the band's end (314 from 680), the captain's leaving room for his star. A
// name exactly as wide as the room is shown whole, one a pixel wider is cut.
TEST_F(MatchScreenTest, PreMatchNamesFitTheirColumns)
{
    CMatch& m = addMatch(0);
    const int star = drawListTextWidth(1, " *");
    ASSERT_GT(star, 0);
    const struct {
        int side;
        bool captain;
        int room;
    } rows[] = {{0, false, 232}, {1, false, 314}, {0, true, 232 - star}, {1, true, 314 - star}};
    // A first name and surname (each at most 19 letters) as wide as asked.
    const auto nameOfWidth = [](int width, std::string& first, std::string& surname) {
        for (int w = 0; w <= 19; ++w)
            for (int e = 0; e <= 19; ++e)
                for (int i = 0; i + e <= 19; ++i) {
                    first = std::string(static_cast<size_t>(w), 'W');
                    if (first.empty())
                        first = "J";
                    surname = std::string(static_cast<size_t>(e), 'e') + std::string(static_cast<size_t>(i), 'i');
                    if (surname.empty())
                        continue;
                    if (drawListTextWidth(1, first + " " + surname) == width)
                        return true;
                }
        return false;
    };
    for (const auto& r : rows) {
        const CMatchSide& side = r.side == 0 ? m.mc_side1 : m.mc_side2;
        const int captain = side.getInningsSlotA(0);
        const int k = r.captain ? captain : (captain == 0 ? 1 : 0);
        CPlayer& p = db_players[static_cast<size_t>(side.mc_players[k].mi_player)];
        // The player's own names come back however the rows end.
        struct Names {
            CPlayer& player;
            const std::string first = player.ms_firstName;
            const std::string surname = player.ms_surname;
            ~Names()
            {
                std::snprintf(player.ms_firstName, sizeof player.ms_firstName, "%s", first.c_str());
                std::snprintf(player.ms_surname, sizeof player.ms_surname, "%s", surname.c_str());
            }
        } names{p};
        for (const int over : {0, 1}) {
            std::string first, surname;
            ASSERT_TRUE(nameOfWidth(r.room + over, first, surname)) << r.room + over;
            std::snprintf(p.ms_firstName, sizeof p.ms_firstName, "%s", first.c_str());
            std::snprintf(p.ms_surname, sizeof p.ms_surname, "%s", surname.c_str());
            setScreen(m_application, kPreMatchScreen);
            const std::string name = first + " " + surname;
            const std::string shown = textAtOr(preMatchDrawList, r.side == 0 ? 420 : 680, 200 + 25 * k);
            const std::string mark = r.captain ? " *" : "";
            if (over == 0) {
                EXPECT_EQ(name + mark, shown) << r.side << " " << r.captain;
            } else {
                ASSERT_GT(shown.size(), 3 + mark.size()) << shown;
                const std::string cut = shown.substr(0, shown.size() - mark.size());
                EXPECT_EQ("...", cut.substr(cut.size() - 3)) << shown;
                EXPECT_EQ(0u, name.rfind(cut.substr(0, cut.size() - 3), 0)) << shown;
                EXPECT_LE(drawListTextWidth(1, cut), r.room) << shown;
                EXPECT_EQ(mark, shown.substr(shown.size() - mark.size())) << shown;
            }
        }
    }
}

// In a custom series the pre-match page titles the match by its place in
// the series, where other matches give their title and ground; a row of a
// format without a title word leaves the line out.
TEST_F(MatchScreenTest, PreMatchTitleOfACustomSeriesMatch)
{
    CMatch& m = addMatch(0);
    const std::vector<CCustomMatch> savedRows = db_customMatches;
    const int32_t savedCursor = g_customSeriesMatch;
    int32_t savedScore[5];
    std::copy(g_customSeriesScore, g_customSeriesScore + 5, savedScore);
    m_game.mi_gameMode = kGameModeCustomSeries;
    db_customMatches.assign(5, CCustomMatch());
    for (CCustomMatch& row : db_customMatches)
        row.mi_format = 803;
    g_customSeriesMatch = 1;
    const int32_t score[5] = {1, 0, 0, 0, 5};
    std::copy(score, score + 5, g_customSeriesScore);

    setScreen(m_application, kPreMatchScreen);
    const CDrawTextItem* item = findText(preMatchDrawList, "2nd ODI");
    if (item == nullptr) {
        ADD_FAILURE() << "no series title";
    } else {
        EXPECT_EQ(512, item->x);
        EXPECT_EQ(55, item->y);
        EXPECT_EQ(ALIGN_CENTRE, item->alignment);
        EXPECT_EQ(2, item->colour);
        EXPECT_EQ(6, item->font);
    }
    const std::string plainTitle = std::string(m.getTitle()) + ", " + getGround(getGroundIndex(m.mi_ground)).ms_name;
    EXPECT_FALSE(hasText(preMatchDrawList, plainTitle));

    db_customMatches[1].mi_format = 0;
    preMatchScreen_draw();
    EXPECT_EQ(nullptr, textAt(preMatchDrawList, 512, 55));

    db_customMatches = savedRows;
    g_customSeriesMatch = savedCursor;
    std::copy(savedScore, savedScore + 5, g_customSeriesScore);
}

// Without a watched match, or without the application, the pre-match
// The whole pre-match page of a club match before and after the toss: every
// text in its place, font and colour, a box behind each row of side 1's list
// reaching across both columns, and neither logos nor head to head.
TEST_F(MatchScreenTest, PreMatchPageOfAClubMatchAroundTheToss)
{
    CMatch& m = addMatch(0);
    setScreen(m_application, kPreMatchScreen);
    const CGround& ground = getGround(getGroundIndex(m.mi_ground));
    char time[8];
    std::snprintf(time, sizeof time, "%02d:%02d", m.mc_clock.mi_hour, m.mc_clock.mi_minute);
    const struct {
        int x, y, alignment, colour, font;
        std::string text;
    } texts[] = {
        {13, 14, ALIGN_LEFT, 2, 1, m.mc_clock.toText()},
        {13, 34, ALIGN_LEFT, 2, 1, time},
        {512, 15, ALIGN_CENTRE, 7, 2, std::string(m.getSideName(m.mi_team1)) + " vs " + m.getSideName(m.mi_team2)},
        {512, 55, ALIGN_CENTRE, 2, 6, std::string(m.getTitle()) + ", " + ground.ms_name},
        {540, 170, ALIGN_CENTRE, 2, 1, m.getSideName(m.mi_team1)},
        {800, 170, ALIGN_CENTRE, 2, 1, m.getSideName(m.mi_team2)},
        {690, 130, ALIGN_CENTRE, 7, 9, "The Teams"},
        {760, 480, ALIGN_CENTRE, 7, 9, "The Toss"},
        {180, 140, ALIGN_LEFT, 2, 6, "Confirmed pitch and weather conditions"},
        {180, 155, ALIGN_LEFT, 2, 6, "reported by the captain at the toss"},
        {760, 510, ALIGN_CENTRE, 2, 1, "The captains are ready and the toss is about to take place."},
    };
    for (const auto& t : texts) {
        const CDrawTextItem* item = findText(preMatchDrawList, t.text);
        ASSERT_NE(nullptr, item) << t.text;
        EXPECT_EQ(t.x, item->x) << t.text;
        EXPECT_EQ(t.y, item->y) << t.text;
        EXPECT_EQ(t.alignment, item->alignment) << t.text;
        EXPECT_EQ(t.colour, item->colour) << t.text;
        EXPECT_EQ(t.font, item->font) << t.text;
    }
    // The three condition lines, each boxed beside its picture.
    const struct {
        int y;
        const char* start;
    } conditions[] = {{190, "Pitch Condition: "}, {270, "Spin Info: "}, {350, "Weather: "}};
    for (const auto& c : conditions) {
        const CDrawTextItem* item = textAt(preMatchDrawList, 240, c.y);
        ASSERT_NE(nullptr, item) << c.start;
        EXPECT_EQ(0u, item->text.rfind(c.start, 0)) << item->text;
        EXPECT_EQ(390, item->right) << c.start;
        EXPECT_EQ(c.y + 70, item->bottom) << c.start;
        EXPECT_EQ(6, item->font) << c.start;
    }
    EXPECT_FALSE(hasText(preMatchDrawList, "v"));
    EXPECT_FALSE(hasText(preMatchDrawList, "Head To Head"));
    int rows = 0;
    for (int k = 0; k < 11; ++k) {
        if (m.mc_side1.mc_players[k].mi_player < 0)
            continue;
        ++rows;
        const int y = 200 + 25 * k;
        bool boxed = false;
        for (const CDrawRectItem& r : preMatchDrawList.shapes())
            boxed = boxed || (r.isPanel == 1 && r.x1 == 395 && r.y1 == y - 2 && r.x2 == 1000 && r.y2 == y + 21 &&
                              r.colour == 5);
        EXPECT_TRUE(boxed) << "row " << k;
    }
    EXPECT_EQ(11, rows);
    int boxes = 0;
    for (const CDrawRectItem& r : preMatchDrawList.shapes())
        boxes += r.x1 == 395 ? 1 : 0;
    EXPECT_EQ(rows, boxes);

    // After the toss, won by the user who bats: the winner in yellow, then
    // the captain's choice below it.
    m.mi_tossWinner = m.mi_team1;
    preMatchWidgets.mvp_widgets[2]->mi_state = GUI_CLICKED;
    preMatchScreen_update();
    preMatchWidgets.mvp_widgets[3]->mi_state = GUI_CLICKED;
    preMatchScreen_update();
    ASSERT_EQ(TOSS_DECISION_BAT, g_tossDecision);
    const CPlayer& captain =
        db_players[static_cast<size_t>(m.mc_side1.mc_players[m.mc_side1.getInningsSlotA(0)].mi_player)];
    const struct {
        int y, colour;
        std::string text;
    } toss[] = {
        {510, 7, std::string(m.getSideName(m.mi_team1)) + " have won the toss"},
        {540, 2, std::string("Their captain ") + captain.ms_firstName + " " + captain.ms_surname +
                     " has chosen to bat first"},
    };
    for (const auto& t : toss) {
        const CDrawTextItem* item = findText(preMatchDrawList, t.text);
        ASSERT_NE(nullptr, item) << t.text;
        EXPECT_EQ(760, item->x) << t.text;
        EXPECT_EQ(t.y, item->y) << t.text;
        EXPECT_EQ(ALIGN_CENTRE, item->alignment) << t.text;
        EXPECT_EQ(t.colour, item->colour) << t.text;
        EXPECT_EQ(1, item->font) << t.text;
    }
    EXPECT_FALSE(hasText(preMatchDrawList, "The captains are ready and the toss is about to take place."));
}

// screen draws nothing.
TEST_F(MatchScreenTest, PreMatchDrawsNothingWithoutAMatchOrTheApplication)
{
    ASSERT_TRUE(db_matches.empty());
    preMatchDrawList.addText(1, 1, ALIGN_LEFT, 2, 1, "stale");
    preMatchScreen_draw();
    EXPECT_TRUE(preMatchDrawList.texts().empty());
    addMatch(0);
    g_application = nullptr;
    preMatchScreen_draw();
    g_application = m_application;
    EXPECT_TRUE(preMatchDrawList.texts().empty());
    preMatchScreen_draw();
    EXPECT_FALSE(preMatchDrawList.texts().empty());
    preMatchDrawList.clear();
}

// Head to head of two international sides: each international format reads
// its own records, side 1's figure first; any other type shows the heading
// alone.
TEST_F(MatchScreenTest, PreMatchHeadToHeadReadsTheRecordsOfTheMatchesFormat)
{
    CMatch& m = addMatch(0);
    ASSERT_GE(db_countries.size(), 2u);
    const int32_t one = db_countries[0].mi_id, two = db_countries[1].mi_id;
    ASSERT_LT(one, 1000);
    ASSERT_LT(two, 1000);
    const std::vector<CIntRecord> savedRecords = db_intRecords;
    const int32_t team1 = m.mi_team1, team2 = m.mi_team2, type = m.mi_type;
    db_intRecords.clear();
    for (int format = 0; format < 3; ++format)
        for (int s = 0; s < 2; ++s) {
            CIntRecord r;
            r.mi_format = format;
            r.mi_team = s == 0 ? one : two;
            r.mi_opponent = s == 0 ? two : one;
            r.mi_won = 10 * (s + 1) + format;
            r.mi_lost = 40 + format;
            db_intRecords.push_back(r);
        }
    m.mi_team1 = one;
    m.mi_team2 = two;
    setScreen(m_application, kPreMatchScreen);
    const struct {
        int32_t type;
        const char* title;
        const char* won;
    } cases[] = {{kMatchTest, "Test Matches", "10 - WON - 20"},
                 {kMatchOdi, "ODI Matches", "11 - WON - 21"},
                 {kMatchT20i, "T20I Matches", "12 - WON - 22"},
                 {kMatchTwenty, nullptr, nullptr},
                 {kMatchOneDay, nullptr, nullptr}};
    for (const auto& c : cases) {
        m.mi_type = c.type;
        preMatchScreen_draw();
        // The heading over the box's left edge, in the big font.
        const CDrawTextItem* heading = textAt(preMatchDrawList, 180, 450);
        ASSERT_NE(nullptr, heading) << c.type;
        EXPECT_EQ("Head To Head", heading->text) << c.type;
        EXPECT_EQ(ALIGN_LEFT, heading->alignment);
        EXPECT_EQ(2, heading->colour);
        EXPECT_EQ(1, heading->font);
        if (!c.title) {
            EXPECT_FALSE(hasText(preMatchDrawList, "10 - WON - 20")) << c.type;
            EXPECT_FALSE(hasText(preMatchDrawList, "11 - WON - 21")) << c.type;
            EXPECT_FALSE(hasText(preMatchDrawList, "12 - WON - 22")) << c.type;
            continue;
        }
        EXPECT_EQ(c.title, textAtOr(preMatchDrawList, 282, 475)) << c.type;
        EXPECT_EQ(c.won, textAtOr(preMatchDrawList, 282, 495)) << c.type;
    }
    m.mi_team1 = team1;
    m.mi_team2 = team2;
    m.mi_type = type;
    db_intRecords = savedRecords;
}

// A country against a club (a touring side's warm-up) is no international:
// the page shows neither the two logos nor the head to head, whichever side
// the country is.
TEST_F(MatchScreenTest, PreMatchOfACountryAgainstAClubHasNoLogosNorHeadToHead)
{
    CMatch& m = addMatch(0);
    ASSERT_FALSE(db_countries.empty());
    const int32_t country = db_countries[0].mi_id;
    ASSERT_LT(country, 1000);
    const int32_t team1 = m.mi_team1, team2 = m.mi_team2;
    ASSERT_GE(team1, 1000);
    ASSERT_GE(team2, 1000);
    setScreen(m_application, kPreMatchScreen);
    for (int side = 0; side < 2; ++side) {
        m.mi_team1 = side == 0 ? country : team1;
        m.mi_team2 = side == 0 ? team2 : country;
        preMatchScreen_draw();
        EXPECT_FALSE(hasText(preMatchDrawList, "v")) << "country as side " << side + 1;
        EXPECT_FALSE(hasText(preMatchDrawList, "Head To Head")) << "country as side " << side + 1;
        EXPECT_TRUE(hasText(preMatchDrawList, std::string(m.getSideName(m.mi_team1)) + " vs " +
                                                  m.getSideName(m.mi_team2)));
    }
    m.mi_team1 = team1;
    m.mi_team2 = team2;
}

// The captain's pitch report before the toss and the Playing Conditions box
// of the match screen give one reading of one pitch: its bounce (read two
// points higher in a twenty-over match, by both), never the pace value,
// which only a preparation sets.
TEST_F(MatchScreenTest, PreMatchPitchReportAndConditionsBoxReadThePitchAlike)
{
    CMatch& m = addMatch(0);
    struct Case {
        int32_t type;
        float bounce;
        const char* reading;
    };
    const Case cases[] = {
        {kMatchOdi, 7.5f, "Even bounce, good for batting"},
        {kMatchTwenty, 7.5f, "Pitch doing nothing, batting paradise"},
        {kMatchTwenty, 6.5f, "Pitch doing very little, great for batting"},
        {kMatchOdi, 3.2f, "Low bounce and unpredictable, good for bowling"},
    };
    for (const Case& c : cases) {
        m.mi_type = c.type;
        m.mc_conditions.mf_bounce = c.bounce;
        m.mc_conditions.mf_pace = 0.0f;
        setScreen(m_application, kPreMatchScreen);
        EXPECT_TRUE(hasText(preMatchDrawList, std::string("Pitch Condition: ") + c.reading)) << c.type << " " << c.bounce;
        g_matchDrawLists.clear();
        drawConditionsBox();
        // At 650, or moved left as far as the panel needs.
        std::string box = "<none>";
        for (const CDrawTextItem& item : g_matchDrawLists.texts())
            if (item.y == 505 && item.x >= 400 && item.x <= 650)
                box = item.text;
        EXPECT_EQ(c.reading, box) << c.type << " " << c.bounce;
        g_matchDrawLists.clear();
    }
}

// The keeper of a team sheet carries the wicket-keeper's mark on the list
// before the toss, a batsman given the gloves included; the others carry
// their match role.
TEST_F(MatchScreenTest, PreMatchMarksWhoeverKeepsWicket)
{
    ASSERT_EQ(0, loadSprites(m_application));
    CMatch& m = addMatch(0);
    int slot = -1;
    for (int k = 0; k < 11 && slot < 0; ++k)
        if (db_players[static_cast<size_t>(m.mc_side1.mc_players[k].mi_player)].mi_keeper != 1)
            slot = k;
    ASSERT_GE(slot, 0);
    const int32_t player = m.mc_side1.mc_players[slot].mi_player;
    m.mc_side1.setInningsSlotB(slot, 0);
    setScreen(m_application, kPreMatchScreen);
    const CSprite* icon = nullptr;
    for (const CDrawSpriteItem& item : preMatchDrawList.frontSprites())
        if (item.x == 398 && item.y == 200 + 25 * slot)
            icon = item.sprite;
    ASSERT_NE(nullptr, icon);
    const int32_t position = db_players[static_cast<size_t>(player)].mi_fcPosition;
    const int keeperIcon = position == 1 || position == 2 ? 139 : 59;
    EXPECT_EQ(spriteAt(keeperIcon), icon);
    EXPECT_NE(spriteAt(getMatchPlayerRoleIcon(player)), icon);

    // The pitch report before the toss and the match screen's Playing
    // Conditions of the same match, painted to be looked at.
    paintScreen("prematch_report");
    enterMatch(1);
    const int savedView = matchview_currentview;
    matchview_currentview = INFOVIEW_CONDITIONS;
    matchScreen_draw();
    paintScreen("match_conditions");
    matchview_currentview = savedView;
    freeApplicationResources(m_application);
}

// The pre-match screen's five buttons in their places and states after
// enter.
TEST_F(MatchScreenTest, PreMatchButtonsInTheirPlaces)
{
    addMatch(0);
    setScreen(m_application, kPreMatchScreen);
    ASSERT_EQ(5u, preMatchWidgets.mvp_widgets.size());
    const struct {
        const char* caption;
        int x, y, w, h;
        bool shown, enabled;
    } buttons[] = {
        {"Continue", 888, 731, 127, 27, true, false}, {"Main Menu", 20, 735, 110, 23, true, false},
        {"Toss the coin", 650, 640, 220, 23, true, true}, {"Bat", 590, 640, 140, 23, false, false},
        {"Bowl", 790, 640, 140, 23, false, false},
    };
    for (size_t k = 0; k < 5; ++k) {
        const CGUIObject* b = preMatchWidgets.mvp_widgets[k];
        EXPECT_STREQ(buttons[k].caption, b->ms_caption);
        EXPECT_EQ(buttons[k].x, b->mi_x) << buttons[k].caption;
        EXPECT_EQ(buttons[k].y, b->mi_y) << buttons[k].caption;
        EXPECT_EQ(buttons[k].w, b->mi_w) << buttons[k].caption;
        EXPECT_EQ(buttons[k].h, b->mi_h) << buttons[k].caption;
        EXPECT_EQ(buttons[k].shown, b->mb_visible != 0) << buttons[k].caption;
        EXPECT_EQ(buttons[k].enabled, b->mb_disabled == 0) << buttons[k].caption;
    }
    EXPECT_EQ(TOSS_PENDING, g_tossState);
    EXPECT_EQ(TOSS_DECISION_NONE, g_tossDecision);
}

TEST_F(MatchScreenTest, PreMatchTossForTheUserAndTheComputer)
{
    CMatch& m = addMatch(0);
    m.mi_tossWinner = m.mi_team1;   // the user's side wins the coming toss
    setScreen(m_application, kPreMatchScreen);
    ASSERT_EQ(5u, preMatchWidgets.mvp_widgets.size());
    CGUIObject* cont = preMatchWidgets.mvp_widgets[0];
    CGUIObject* menu = preMatchWidgets.mvp_widgets[1];
    CGUIObject* toss = preMatchWidgets.mvp_widgets[2];
    CGUIObject* bat = preMatchWidgets.mvp_widgets[3];
    CGUIObject* bowl = preMatchWidgets.mvp_widgets[4];
    EXPECT_EQ(1, cont->mb_disabled);
    EXPECT_TRUE(hasText(preMatchDrawList, "The captains are ready and the toss is about to take place."));
    EXPECT_FALSE(hasText(preMatchDrawList, "Head To Head"));   // clubs
    toss->mi_state = GUI_CLICKED;
    preMatchScreen_update();
    EXPECT_EQ(TOSS_WON_SIDE1, g_tossState);
    EXPECT_EQ(1, bat->mb_visible);
    EXPECT_EQ(1, bowl->mb_visible);
    EXPECT_EQ(1, cont->mb_disabled);
    EXPECT_TRUE(hasText(preMatchDrawList, std::string(m.getSideName(m.mi_team1)) + " have won the toss"));
    bowl->mi_state = GUI_CLICKED;
    preMatchScreen_update();
    EXPECT_EQ(TOSS_DECISION_BOWL, g_tossDecision);
    EXPECT_EQ(0, cont->mb_disabled);
    EXPECT_EQ(0, menu->mb_disabled);
    EXPECT_EQ(m.mi_team2, m.mi_battingTeam);
    const size_t events = m.mvo_events.size();
    cont->mi_state = GUI_CLICKED;
    preMatchScreen_update();
    EXPECT_EQ(kMatchScreen, m_application->mi_screenId);
    ASSERT_EQ(events + 1, m.mvo_events.size());
    EXPECT_EQ(kEventInningsStart, m.mvo_events.back().mi_kind);

    // The computer's win goes straight to its choice.
    CMatch& n = addMatch(1);
    g_watchedMatch = 1;
    n.mi_tossWinner = n.mi_team2;
    // Side 2's captain and keeper are other men than side 1's, and apart.
    n.mc_side1.mi_captainSlot[0] = 1;
    n.mc_side2.mi_captainSlot[0] = 3;
    n.mc_side2.mi_keeperSlot[0] = 5;
    setScreen(m_application, kPreMatchScreen);
    preMatchWidgets.mvp_widgets[2]->mi_state = GUI_CLICKED;
    preMatchScreen_update();
    EXPECT_EQ(TOSS_WON_SIDE2, g_tossState);
    EXPECT_NE(TOSS_DECISION_NONE, g_tossDecision);
    EXPECT_EQ(0, preMatchWidgets.mvp_widgets[3]->mb_visible);
    EXPECT_EQ(0, preMatchWidgets.mvp_widgets[0]->mb_disabled);
    // The page names the computer's side as the winner, and its own
    // captain with the choice it made.
    ASSERT_EQ(n.mi_team2, n.mi_tossWinner);
    EXPECT_EQ(std::string(n.getSideName(n.mi_team2)) + " have won the toss", textAtOr(preMatchDrawList, 760, 510));
    const CPlayer& theirs = db_players[static_cast<size_t>(n.mc_side2.mc_players[3].mi_player)];
    EXPECT_EQ(std::string("Their captain ") + theirs.ms_firstName + " " + theirs.ms_surname +
                  (n.mi_tossDecision == 1 ? " has chosen to bat first" : " has chosen to bowl first"),
              textAtOr(preMatchDrawList, 760, 540));

    // Two international sides that never met: zeros and 0.00.
    n.mi_team1 = 1;
    n.mi_team2 = 2;
    n.mi_type = kMatchT20i;
    preMatchScreen_draw();
    EXPECT_TRUE(hasText(preMatchDrawList, "Head To Head"));
    EXPECT_TRUE(hasText(preMatchDrawList, "T20I Matches"));

    // The three conditions wrap in the column between their pictures and
    // the team sheets, in the small white text of the column's heading.
    int boxes = 0;
    for (const CDrawTextItem& item : preMatchDrawList.texts()) {
        if (item.text.rfind("Pitch Condition: ", 0) != 0 && item.text.rfind("Spin Info: ", 0) != 0 &&
            item.text.rfind("Weather: ", 0) != 0)
            continue;
        ++boxes;
        EXPECT_EQ(1, item.wrap) << item.text;
        EXPECT_EQ(240, item.x) << item.text;
        EXPECT_GT(item.right, item.x + 100) << item.text;
        EXPECT_LT(item.right, 395) << item.text;   // the team sheets start there
        EXPECT_GT(item.bottom, item.y) << item.text;
        EXPECT_EQ(ALIGN_LEFT, item.alignment) << item.text;
        EXPECT_EQ(2, item.colour) << item.text;
        EXPECT_EQ(6, item.font) << item.text;
    }
    EXPECT_EQ(3, boxes);
}

// The long work of a match day (its end, an autoplay) is shown as busy: the
// frame drawn before it carries the busy mouse pointer where the mouse is,
// and the mark goes with the work.
// The screen's block draws and takes the mouse in its order: the animation
// dialog first, the autoplay dialog after the watch options, and the player
// dialog after the bowling rows' scroll bar, before the plan editor.
// A multi-day match: four innings spots in their places, shown again when the
// panels come back; the dialogs' buttons where the player finds them; and
// "Declare" in the second innings only while the follow-on is out of reach.
TEST_F(MatchScreenTest, TheMultiDayScreensSpotsDialogButtonsAndDeclare)
{
    CMatch& added = addMatch(0);
    added.mi_type = kMatchTest;
    added.mi_followOnMargin = 200;
    CMatch& m = enterMatch(1);

    const int spotX[4] = {275, 519, 359, 603};
    for (int k = 0; k < 4; ++k) {
        ASSERT_NE(nullptr, g_inningsSpots[k]);
        EXPECT_EQ(spotX[k], g_inningsSpots[k]->mi_x) << "spot " << k + 1;
        EXPECT_EQ(85, g_inningsSpots[k]->mi_y) << "spot " << k + 1;
        EXPECT_EQ(82, g_inningsSpots[k]->mi_w) << "spot " << k + 1;
        EXPECT_EQ(25, g_inningsSpots[k]->mi_h) << "spot " << k + 1;
    }
    hidePanelWidgets();
    showMatchPanelWidgets();
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(1, g_inningsSpots[k]->mb_visible) << "spot " << k + 1;

    // Children of the follow-on and declare dialogs, relative to the dialog.
    for (CDialog* d : {g_followOnDialog, g_declareDialog}) {
        ASSERT_NE(nullptr, d);
        ASSERT_EQ(2u, d->mvp_children.size());
        const int x[2] = {120, 320};
        for (int k = 0; k < 2; ++k) {
            const CGUIObject* b = d->mvp_children[static_cast<size_t>(k)];
            EXPECT_EQ(x[k], b->mi_x) << d->ms_caption << " " << b->ms_caption;
            EXPECT_EQ(90, b->mi_y) << d->ms_caption << " " << b->ms_caption;
            EXPECT_EQ(100, b->mi_w) << d->ms_caption << " " << b->ms_caption;
            EXPECT_EQ(23, b->mi_h) << d->ms_caption << " " << b->ms_caption;
        }
    }
    // The message dialog's three buttons in one column before any message
    // places them.
    const struct {
        CButton* const* button;
        int y;
    } column[] = {{&g_viewHighlightsButton, 100}, {&g_viewWicketButton, 140}, {&g_messageContinueButton, 180}};
    for (const auto& c : column) {
        const CButton* b = *c.button;
        ASSERT_NE(nullptr, b) << c.y;
        EXPECT_EQ(485, b->mi_x) << b->ms_caption;
        EXPECT_EQ(c.y, b->mi_y) << b->ms_caption;
        EXPECT_EQ(140, b->mi_w) << b->ms_caption;
        EXPECT_EQ(23, b->mi_h) << b->ms_caption;
    }

    // Second innings, first innings 300: the reply may declare from 100 on.
    ASSERT_NE(nullptr, g_declareButton);
    m.mc_innings[0].mc_batting[0].mi_strokes[0] = 300;
    m.mi_curInnings = 1;
    const struct {
        int32_t reply;
        bool enabled;
    } cases[] = {{99, false}, {100, true}, {250, true}};
    for (const auto& c : cases) {
        m.mc_innings[1].mc_batting[0].mi_strokes[0] = c.reply;
        layoutBattingViewPanels();
        EXPECT_EQ(c.enabled, g_declareButton->mb_disabled == 0) << "reply " << c.reply;
    }
    // Ahead on the first innings (300 to 250): the third innings may declare
    // only without a follow-on, the fourth only after one.
    const struct {
        int32_t innings;
        bool followOn;
        bool enabled;
    } later[] = {{2, false, true}, {2, true, false}, {3, true, true}, {3, false, false}};
    for (const auto& c : later) {
        m.mi_curInnings = c.innings;
        m.mb_followOnOrder = c.followOn;
        layoutBattingViewPanels();
        EXPECT_EQ(c.enabled, g_declareButton->mb_disabled == 0)
            << "innings " << c.innings + 1 << " follow-on " << c.followOn;
    }
    m.mb_followOnOrder = 0;

    // The second innings' spot opens with the second innings.
    for (int32_t innings : {0, 1}) {
        m.mi_curInnings = innings;
        setMatchViewMode();
        EXPECT_EQ(0, g_inningsSpots[0]->mb_disabled) << "innings " << innings;
        EXPECT_EQ(innings >= 1, g_inningsSpots[1]->mb_disabled == 0) << "innings " << innings;
    }
}

// The pace is named under the play-mode slider in every mode, the slowest
// and the fastest included.
TEST_F(MatchScreenTest, ThePaceIsNamedUnderTheSliderInEveryMode)
{
    addMatch(0);
    enterMatch(1);
    auto paint = [&](int32_t mode) {
        g_playMode = mode;
        clearScreen();
        m_window->mb_redraw = 1;
        g_window->mp_overlay();
    };
    // The screen without a pace named is the background of each caption.
    paint(0);
    SDL_Surface* screen = m_window->mp_screen;
    SDL_Surface* unnamed = SDL_ConvertSurface(screen, screen->format, SDL_SWSURFACE);
    ASSERT_NE(nullptr, unnamed);
    const struct {
        int32_t mode;
        const char* caption;
        int colour;
    } modes[] = {
        {PLAYMODE_MANUAL_BALL, "MANUAL: Each Ball", 7},   {PLAYMODE_MANUAL_OVER, "MANUAL: Each Over", 7},
        {PLAYMODE_AUTO_SLOW, "AUTO: Slow", 18},            {PLAYMODE_AUTO_NORMAL, "AUTO: Normal", 18},
        {PLAYMODE_AUTO_SWIFT, "AUTO: Swift", 18},          {PLAYMODE_AUTO_FASTER, "AUTO: Faster", 18},
        {PLAYMODE_AUTO_PRETTY_QUICK, "AUTO: Pretty Quick", 18}, {PLAYMODE_AUTO_FAST, "AUTO: Fast", 18},
        {PLAYMODE_AUTO_MANIC, "AUTO: Manic", 18},
    };
    // Centred under the slider (10, 680, 170 x 18), clear of its knob.
    for (const auto& m : modes) {
        paint(m.mode);
        EXPECT_TRUE(textDrawnAt(screen, m_application->map_fonts[6], ALIGN_CENTRE, 97, 701, m.colour, m.caption,
                                unnamed))
            << m.mode;
    }
    SDL_FreeSurface(unnamed);
}

// Left and Right step the pace by one, held at the slowest and the fastest,
// and each step halts play with the main button named for the new pace.
TEST_F(MatchScreenTest, ArrowKeysStepThePaceOneAtATime)
{
    addMatch(0);
    g_playMode = PLAYMODE_MANUAL_BALL;
    enterMatch(1);
    // No message or prompt in front of the screen.
    clearMatchMessages();
    g_messageDialog->reset();
    g_playerSelectDialog->reset();
    matchScreen_update();  // a frame with no key down
    auto press = [&](int key) {
        m_window->mab_keys[key] = 1;
        matchScreen_update();
        matchScreen_update();  // held: acts once
        m_window->mab_keys[key] = 0;
        matchScreen_update();
    };
    for (int k = 1; k <= 9; ++k) {
        g_playState = PLAYSTATE_RUNNING;
        press(205);
        const int32_t mode = std::min(PLAYMODE_MANUAL_BALL + k, static_cast<int32_t>(PLAYMODE_AUTO_MANIC));
        EXPECT_EQ(mode, g_playMode) << k;
        EXPECT_EQ(mode - PLAYMODE_MANUAL_BALL, g_playModeSlider->mi_value) << k;
        EXPECT_EQ(PLAYSTATE_HALTED, g_playState) << k;
    }
    EXPECT_STREQ("Continue", g_mainButton->ms_caption);
    for (int k = 1; k <= 9; ++k) {
        press(203);
        const int32_t mode = std::max(PLAYMODE_AUTO_MANIC - k, static_cast<int32_t>(PLAYMODE_MANUAL_BALL));
        EXPECT_EQ(mode, g_playMode) << k;
        EXPECT_EQ(mode - PLAYMODE_MANUAL_BALL, g_playModeSlider->mi_value) << k;
    }
    EXPECT_STREQ("Bowl Ball", g_mainButton->ms_caption);
}

// The innings chosen on the card lasts for the visit only: the screen entered
// again (back from a scorecard or a profile, or the next day) shows the
// innings in play.
TEST_F(MatchScreenTest, EnteringAgainShowsTheInningsInPlay)
{
    addMatch(0);
    CMatch& m = enterMatch(1);
    EXPECT_EQ(0, g_viewedInnings);
    // The second innings under way; the user looks back at the first.
    m.mc_innings[1].mb_started = 1;
    m.mi_curInnings = 1;
    setScreen(m_application, kMatchScreen);
    EXPECT_EQ(1, g_viewedInnings);
    click(g_inningsSpots[0]);
    ASSERT_EQ(0, g_viewedInnings);
    setScreen(m_application, kMatchScreen);
    EXPECT_EQ(1, g_viewedInnings);
}

// Coming back to the screen with messages queued, the dialog is laid out
// for the newest of them, the one on show.
TEST_F(MatchScreenTest, EnteringAgainOpensTheDialogOfTheNewestMessage)
{
    addMatch(0);
    enterMatch(1);
    clearMatchMessages();
    postMatchMessage(0, kMessageWicket, 1);
    postMatchMessage(0, kMessageFieldRestrictions, 0);
    g_messageDialog->reset();
    setScreen(m_application, kMatchScreen);
    EXPECT_TRUE(g_messageDialog->mb_visible);
    EXPECT_EQ(300, g_messageDialog->mi_x);
    EXPECT_EQ(540, g_messageDialog->mi_w);
    EXPECT_FALSE(g_viewWicketButton->mb_visible);
    clearMatchMessages();
}

// The header's overs line reads the innings in play: a chase cut short shows
// its own maximum, and a full-length chase after a shortened first innings
// is a full match again.
TEST_F(MatchScreenTest, HeaderOversLineFollowsTheInningsInPlay)
{
    addMatch(0);
    CMatch& m = enterMatch(1);
    ASSERT_EQ(20, m.mi_length);
    m.mc_innings[1].mb_started = 1;
    m.mi_curInnings = 1;
    m.mc_innings[0].mi_overs = 20;
    m.mc_innings[1].mi_overs = 15;
    matchScreen_draw();
    EXPECT_TRUE(hasText(g_matchDrawLists, "15 Overs Maximum"));
    EXPECT_FALSE(hasText(g_matchDrawLists, "20 Over Match"));
    m.mc_innings[0].mi_overs = 17;
    m.mc_innings[1].mi_overs = 20;
    matchScreen_draw();
    EXPECT_TRUE(hasText(g_matchDrawLists, "20 Over Match"));
    EXPECT_FALSE(hasText(g_matchDrawLists, "17 Overs Maximum"));
}

// The scoreboard's row spots by view: on the card eleven batting rows 20
// apart and four bowling rows 25 apart, as many enabled as bowlers have
// bowled, with the bowlers' scroll bar from the fifth; on the scoreboard
// only its three rows.
TEST_F(MatchScreenTest, ScoreRowSpotsOfTheCardAndTheScoreboard)
{
    addMatch(0);
    CMatch& m = enterMatch(1);
    g_viewedInnings = m.mi_curInnings;
    CInnings& innings = m.currentInnings();
    auto rectIs = [](const CGUIObject* w, int x, int y, int width, int height) {
        return w->mi_x == x && w->mi_y == y && w->mi_w == width && w->mi_h == height;
    };
    g_scorePanelView = SCOREPANEL_CARD;
    for (int bowled : {0, 3, 4, 5, 6}) {
        for (int k = 0; k < 11; ++k)
            innings.mc_bowling[k].mi_balls = k < bowled ? 6 : 0;
        g_bowlingRowsScrollBar->setMaximum(0);
        layoutScoreRowSpots();
        for (int i = 0; i < 11; ++i) {
            EXPECT_TRUE(rectIs(g_battingRowSpots[i], 205, 195 + 20 * i, 478, 19)) << i;
            EXPECT_FALSE(g_battingRowSpots[i]->mb_disabled) << i;
        }
        for (int k = 0; k < 5; ++k) {
            EXPECT_TRUE(rectIs(g_bowlingRowSpots[k], 689, 165 + 25 * k, 300, 24)) << k;
            EXPECT_EQ(k == 4 || k >= bowled, g_bowlingRowSpots[k]->mb_disabled != 0)
                << bowled << " bowlers, spot " << k;
        }
        EXPECT_EQ(bowled > 4, g_bowlingRowsScrollBar->mb_visible != 0) << bowled;
        if (bowled > 4) {
            EXPECT_EQ(bowled - 4, g_bowlingRowsScrollBar->mi_maximum) << bowled;
            EXPECT_EQ(0, g_bowlingRowsScrollBar->mi_value) << bowled;
        }
    }
    g_scorePanelView = SCOREPANEL_SCOREBOARD;
    layoutScoreRowSpots();
    const int rows[3] = {205, 235, 282};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(i >= 3, g_battingRowSpots[i]->mb_disabled != 0) << i;
        if (i < 3) {
            EXPECT_TRUE(rectIs(g_battingRowSpots[i], 371, rows[i], 409, 29)) << i;
        }
    }
    for (int k = 0; k < 5; ++k)
        EXPECT_TRUE(g_bowlingRowSpots[k]->mb_disabled) << k;
    EXPECT_FALSE(g_bowlingRowsScrollBar->mb_visible);
}

// Under the delivery animation: the scoreboard's widgets go, and of the
// panels' the lock boxes and "Declare" while batting, "Change Bowler" while
// fielding, and in both views the spots, the aggression buttons, the main
// button and the pace slider.
TEST_F(MatchScreenTest, WidgetsHiddenUnderTheAnimationByView)
{
    addMatch(0);
    enterMatch(1);
    ASSERT_EQ(USER_BATTING, g_userRole);
    for (int32_t role : {USER_BATTING, USER_FIELDING}) {
        g_userRole = role;
        const bool batting = role == USER_BATTING;
        std::vector<CGUIObject*> hidden = {g_inningsSpots[0], g_inningsSpots[1], g_inningsSpots[2],
                                           g_inningsSpots[3], g_viewModeButton,  g_conditionsButton,
                                           g_infoPanelList,  g_infoPanelScrollBar, g_panelNameSpots[0],
                                           g_panelNameSpots[1], g_mainButton,   g_playModeSlider};
        for (CGUIObject* w : g_battingRowSpots)
            hidden.push_back(w);
        for (CGUIObject* w : g_bowlingRowSpots)
            hidden.push_back(w);
        for (CGUIObject* w : g_bowlPlanSpots)
            hidden.push_back(w);
        for (CGUIObject* w : g_aggressionButtons)
            hidden.push_back(w);
        for (CGUIObject* w : hidden)
            if (w)
                w->show();
        for (CGUIObject* w : std::initializer_list<CGUIObject*>{g_lockAggressionBoxes[0], g_lockAggressionBoxes[1],
                                                                g_declareButton, g_changeBowlerButton})
            if (w)
                w->show();
        hideScoreboardWidgets();
        hidePanelWidgets();
        for (const CGUIObject* w : hidden) {
            ASSERT_NE(nullptr, w);
            EXPECT_FALSE(w->mb_visible) << w->ms_caption << " (" << w->mi_x << "," << w->mi_y << ")";
        }
        EXPECT_EQ(!batting, g_lockAggressionBoxes[0]->mb_visible != 0) << role;
        EXPECT_EQ(!batting, g_lockAggressionBoxes[1]->mb_visible != 0) << role;
        if (g_declareButton) {
            EXPECT_EQ(!batting, g_declareButton->mb_visible != 0) << role;
        }
        EXPECT_EQ(batting, g_changeBowlerButton->mb_visible != 0) << role;
    }
    g_userRole = USER_BATTING;
}

// The player panels' widgets in each view: batting, eight aggression
// buttons in four rows, both name spots, the lock boxes and "Info"; in the
// field, four buttons in two rows, the upper name spot over the bowler, the
// first two plan spots and "Change Bowler".
TEST_F(MatchScreenTest, PanelWidgetsOfTheBattingAndFieldingViews)
{
    addMatch(0);
    enterMatch(1);
    auto at = [](const CGUIObject* w, int x, int y) { return w->mi_x == x && w->mi_y == y; };
    layoutBattingViewPanels();
    const int battingRows[4] = {208, 248, 412, 452};
    for (int k = 0; k < 4; ++k) {
        for (int side = 0; side < 2; ++side) {
            const CButton* b = g_aggressionButtons[2 * k + side];
            EXPECT_TRUE(at(b, side == 0 ? 10 : 150, battingRows[k])) << k << "/" << side;
            EXPECT_EQ(30, b->mi_w);
            EXPECT_EQ(20, b->mi_h);
            EXPECT_TRUE(b->mb_visible);
            EXPECT_FALSE(b->mb_disabled);
        }
    }
    EXPECT_TRUE(at(g_panelNameSpots[0], 5, 109));
    EXPECT_TRUE(at(g_panelNameSpots[1], 5, 313));
    for (const CGUIObject* spot : g_panelNameSpots) {
        EXPECT_EQ(175, spot->mi_w);
        EXPECT_EQ(21, spot->mi_h);
        EXPECT_TRUE(spot->mb_visible);
    }
    for (const CGUIObject* spot : g_bowlPlanSpots)
        EXPECT_FALSE(spot->mb_visible);
    for (int k = 0; k < 2; ++k) {
        EXPECT_TRUE(g_lockAggressionBoxes[k]->mb_visible) << k;
        EXPECT_TRUE(g_batsmanInfoButtons[k]->mb_visible) << k;
    }
    EXPECT_FALSE(g_changeBowlerButton->mb_visible);
    EXPECT_TRUE(g_changeBowlerButton->mb_disabled);

    layoutFieldingViewPanels();
    const int fieldingRows[2] = {308, 348};
    for (int k = 0; k < 4; ++k) {
        const CButton* b = g_aggressionButtons[k];
        EXPECT_TRUE(at(b, k % 2 == 0 ? 10 : 150, fieldingRows[k / 2])) << k;
        EXPECT_TRUE(b->mb_visible) << k;
        EXPECT_FALSE(b->mb_disabled) << k;
    }
    for (int k = 4; k < 8; ++k)
        EXPECT_FALSE(g_aggressionButtons[k]->mb_visible) << k;
    EXPECT_TRUE(at(g_panelNameSpots[0], 70, 128));
    EXPECT_EQ(105, g_panelNameSpots[0]->mi_w);
    EXPECT_EQ(45, g_panelNameSpots[0]->mi_h);
    EXPECT_TRUE(g_panelNameSpots[0]->mb_visible);
    EXPECT_FALSE(g_panelNameSpots[1]->mb_visible);
    const int planRows[2] = {311, 351};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(k < 2, g_bowlPlanSpots[k]->mb_visible != 0) << k;
        if (k < 2) {
            EXPECT_TRUE(at(g_bowlPlanSpots[k], 45, planRows[k])) << k;
            EXPECT_EQ(100, g_bowlPlanSpots[k]->mi_w);
            EXPECT_EQ(20, g_bowlPlanSpots[k]->mi_h);
        }
    }
    for (int k = 0; k < 2; ++k) {
        EXPECT_FALSE(g_lockAggressionBoxes[k]->mb_visible) << k;
        EXPECT_FALSE(g_batsmanInfoButtons[k]->mb_visible) << k;
    }
    EXPECT_TRUE(g_changeBowlerButton->mb_visible);
    layoutBattingViewPanels();
}

// The panel pictures show the players the panels are about and follow
// them ball by ball: the two batsmen at the crease and the bowler of the
// over when the user's side bats, the bowlers at the two ends when it
// fields.
class PanelPicturesTest : public MatchScreenFixture {
protected:
    void playAndCheck(int32_t decision)
    {
        addMatch(0);
        g_playMode = PLAYMODE_MANUAL_BALL;
        CMatch& m = enterMatch(decision);
        ASSERT_EQ(decision == 1 ? USER_BATTING : USER_FIELDING, g_userRole);
        std::set<int32_t> seen[3];
        for (int ball = 0; ball < 16; ++ball) {
            clearMatchMessages();
            g_messageDialog->reset();
            if (g_playerSelectDialog->mb_visible) {
                g_playerSelectConfirmButton->mi_state = GUI_CLICKED;
                matchScreen_update();
            }
            click(g_mainButton);
            while (g_animationDialog->mb_visible)
                matchScreen_postUpdate();
            const CInnings& in = m.currentInnings();
            const auto batsman = [&](int32_t position) {
                return checkPlayerIndex(in.mc_batting[in.mi_battingOrder[position]].mi_player);
            };
            const auto bowler = [&](int32_t slot) { return checkPlayerIndex(in.mc_bowling[slot].mi_player); };
            int32_t expected[3] = {-1, -1, -1};
            if (decision == 1) {
                expected[0] = batsman(m.mi_batsmanA);
                expected[1] = batsman(m.mi_batsmanB);
                expected[2] = bowler(m.mi_bowler);
            } else if (isSlot(m.mi_endBowler2)) {
                expected[0] = bowler(m.mi_endBowler1);
                expected[1] = bowler(m.mi_endBowler2);
            } else {
                continue;
            }
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(expected[k], g_panelPortraitIds[k]) << "picture " << k + 1 << ", ball " << ball;
                seen[k].insert(g_panelPortraitIds[k]);
            }
        }
        // Past the first over: two bowlers have been pictured.
        if (decision == 1)
            EXPECT_EQ(2u, seen[2].size());
        else
            EXPECT_FALSE(seen[1].empty() || seen[0] == seen[1]);
    }
};

TEST_F(PanelPicturesTest, BattingTheBatsmenAndTheBowlerOfTheOver)
{
    playAndCheck(1);
}

TEST_F(PanelPicturesTest, FieldingTheBowlersAtTheTwoEnds)
{
    playAndCheck(2);
}

// A declaration, answered "Yes" to the "Declare" button's question or made
// from the next batsman's choice, closes the user's innings of a multi-day
// match: the message says so, the main button gives way to "Continue", and
// "Continue" starts the next innings. Each ball is bowled as a twenty-over
// international, so the match is made a Test again before the choice.
class DeclarationTest : public MatchScreenFixture {
protected:
    void TearDown() override
    {
        if (m_match)
            m_match->mi_type = m_savedType;
        MatchScreenFixture::TearDown();
    }

    CMatch& enterTestMatch()
    {
        seedRandom(4);
        CMatch& added = addMatch(0);
        m_savedType = added.mi_type;
        added.mi_type = kMatchTest;
        g_playMode = PLAYMODE_MANUAL_BALL;
        m_match = &enterMatch(1);   // the user's side bats
        return *m_match;
    }

    void ball(CMatch& m)
    {
        click(g_mainButton);
        while (g_animationDialog->mb_visible)
            matchScreen_postUpdate();
        m.mi_type = kMatchTest;
    }

    void expectDeclaredAndMovedOn(CMatch& m)
    {
        EXPECT_EQ(kInningsDeclared, m.mc_innings[0].mi_closure);
        EXPECT_EQ(1, m.mi_curInnings);
        ASSERT_FALSE(g_matchMessages.empty());
        EXPECT_EQ(kMessageDeclared, g_matchMessages.back().mi_kind);
        EXPECT_FALSE(g_mainButton->mb_visible);
        ASSERT_TRUE(g_nextStageButton->mb_visible);
        ASSERT_FALSE(g_nextStageButton->mb_disabled);
        while (!g_matchMessages.empty())
            dismissMatchMessage();
        click(g_nextStageButton);
        EXPECT_EQ(kStatePlay, m.mi_state);
        EXPECT_TRUE(g_mainButton->mb_visible);
        EXPECT_FALSE(g_nextStageButton->mb_visible);
    }

    CMatch* m_match = nullptr;
    int32_t m_savedType = 0;
};

TEST_F(DeclarationTest, YesToTheDeclareQuestion)
{
    CMatch& m = enterTestMatch();
    for (int k = 0; k < 6; ++k) {
        clearMatchMessages();
        g_messageDialog->reset();
        g_playerSelectDialog->reset();
        ball(m);
    }
    clearMatchMessages();
    g_messageDialog->reset();
    g_playerSelectDialog->reset();
    ASSERT_EQ(0, m.mi_curInnings);
    setMatchViewMode();
    ASSERT_FALSE(g_declareButton->mb_disabled);
    click(g_declareButton);
    ASSERT_TRUE(g_declareDialog->mb_visible);
    click(g_declareDialog->mvp_children[0]);   // "Yes"
    EXPECT_FALSE(g_declareDialog->mb_visible);
    expectDeclaredAndMovedOn(m);
}

TEST_F(DeclarationTest, DeclareInTheNextBatsmansChoice)
{
    CMatch& m = enterTestMatch();
    for (int guard = 0; guard < 2000 && !g_playerSelectDialog->mb_visible; ++guard) {
        CInnings& innings = m.currentInnings();
        CMatchSide& batting = innings.mi_battingTeam == m.mi_team1 ? m.mc_side1 : m.mc_side2;
        for (CMatchPlayer& p : batting.mc_players)
            std::fill(std::begin(p.mf_opponentValue), std::end(p.mf_opponentValue), 100.0f);
        ball(m);
        while (!g_matchMessages.empty())
            dismissMatchMessage();
    }
    ASSERT_TRUE(g_playerSelectDialog->mb_visible);
    ASSERT_EQ(SELECT_NEXT_BATSMAN, g_playerSelectMode);
    ASSERT_EQ(0, m.mi_curInnings);
    ASSERT_TRUE(g_playerSelectDeclareButton->mb_visible);
    click(g_playerSelectDeclareButton);
    EXPECT_FALSE(g_playerSelectDialog->mb_visible);
    expectDeclaredAndMovedOn(m);
}

// The screen's own widgets where enter puts them (those no view layout
// moves), and the two question dialogs with their buttons.
TEST_F(MatchScreenTest, ScreenWidgetsStandInTheirPlaces)
{
    addMatch(0);
    enterMatch(1);
    const struct {
        const CGUIObject* widget;
        const char* name;
        int x, y, w, h;
    } widgets[] = {
        {g_mainButton, "main", 873, 723, 170, 45},
        {g_nextStageButton, "next stage", 895, 730, 127, 27},
        {g_optionsButton, "options", 138, 737, 120, 23},
        {g_leaveMatchButton, "leave", 10, 737, 118, 23},
        {g_autoplayButton, "autoplay", 266, 737, 118, 23},
        {g_newBallButton, "new ball", 15, 640, 150, 23},
        {g_changeBowlerButton, "change bowler", 15, 610, 150, 23},
        {g_viewModeButton, "view", 780, 87, 180, 23},
        {g_conditionsButton, "conditions", 900, 85, 82, 23},
        {g_inningsSpots[0], "innings 1", 275, 85, 166, 25},
        {g_inningsSpots[1], "innings 2", 519, 85, 166, 25},
        {g_playModeSlider, "pace", 10, 680, 170, 18},
        {g_infoPanelList, "information list", 461, 460, 300, 30},
        {g_infoPanelScrollBar, "information bar", 985, 460, 18, 225},
        {g_bowlingRowsScrollBar, "bowling bar", 993, 170, 18, 100},
        {g_lockAggressionBoxes[0], "lock 1", 70, 273, 20, 23},
        {g_lockAggressionBoxes[1], "lock 2", 70, 477, 20, 23},
        {g_batsmanInfoButtons[0], "info 1", 100, 273, 60, 23},
        {g_batsmanInfoButtons[1], "info 2", 100, 477, 60, 23},
        {g_followOnDialog, "follow-on", 300, 480, 540, 160},
        {g_declareDialog, "declare", 300, 480, 540, 160},
        {animationDialog(), "highlights", 203, 103, 816, 592},
    };
    for (const auto& w : widgets) {
        ASSERT_NE(nullptr, w.widget) << w.name;
        EXPECT_EQ(w.x, w.widget->mi_x) << w.name;
        EXPECT_EQ(w.y, w.widget->mi_y) << w.name;
        EXPECT_EQ(w.w, w.widget->mi_w) << w.name;
        EXPECT_EQ(w.h, w.widget->mi_h) << w.name;
    }
    for (const CDialog* d : {g_followOnDialog, g_declareDialog}) {
        ASSERT_EQ(2u, d->mvp_children.size());
        const int xs[2] = {120, 320};
        for (int k = 0; k < 2; ++k) {
            const CGUIObject* b = d->mvp_children[static_cast<size_t>(k)];
            EXPECT_EQ(xs[k], b->mi_x) << d->ms_caption;
            EXPECT_EQ(90, b->mi_y) << d->ms_caption;
            EXPECT_EQ(100, b->mi_w) << d->ms_caption;
            EXPECT_EQ(23, b->mi_h) << d->ms_caption;
        }
    }
    EXPECT_EQ(0, g_playModeSlider->mi_minimum);
    EXPECT_EQ(8, g_playModeSlider->mi_maximum);
    EXPECT_FALSE(g_inningsSpots[2]->mb_visible);
    EXPECT_FALSE(g_inningsSpots[3]->mb_visible);
    EXPECT_TRUE(g_lockAggressionBoxes[0]->mb_checked);
    EXPECT_TRUE(g_lockAggressionBoxes[1]->mb_checked);
}

// Every screen widget enter builds, as built: caption, hint, rectangle and
// skin style; the power-play button only in a one-day international and
// "Declare" only in a match that may declare; the aggression pairs in the
// widget block with ">" before "<".
TEST_F(MatchScreenTest, EveryScreenWidgetAsBuilt)
{
    struct Want {
        const CGUIObject* widget;
        const char* caption;
        const char* hint;
        int x, y, w, h, style;
    };
    auto expectWidget = [](const Want& want, const char* type) {
        ASSERT_NE(nullptr, want.widget) << want.caption << " " << type;
        const CGUIObject& w = *want.widget;
        EXPECT_STREQ(want.caption, w.ms_caption) << type;
        EXPECT_STREQ(want.hint, w.ms_hint) << want.caption << " " << type;
        EXPECT_EQ(want.x, w.mi_x) << want.caption << " " << type;
        if (want.y >= 0) {  // the panel layouts move some of them down
            EXPECT_EQ(want.y, w.mi_y) << want.caption << " " << type;
        }
        EXPECT_EQ(want.w, w.mi_w) << want.caption << " " << type;
        if (want.h >= 0) {  // and set their heights
            EXPECT_EQ(want.h, w.mi_h) << want.caption << " " << type;
        }
        EXPECT_EQ(want.style, w.mi_style) << want.caption << " " << type;
    };
    for (const int32_t type : {kMatchOdi, kMatchTest}) {
        CMatch& added = addMatch(0);
        added.mi_type = type;
        enterMatch(1);
        const char* name = type == kMatchOdi ? "one-day international" : "Test";
        const Want fixed[] = {
            {g_mainButton, g_mainButton->ms_caption, "Continue the simulation", 873, 723, 170, 45, 15},
            {g_nextStageButton, "Continue", "Move on to the next stage of the game", 895, 730, 127, 27, 4},
            {g_optionsButton, "Options", " ", 138, 737, 120, 23, 0},
            {g_leaveMatchButton, "Main Screen", "Return to the main screen", 10, 737, 118, 23, 0},
            {g_autoplayButton, "Autoplay", "Fast forward without watching game", 266, 737, 118, 23, 0},
            {g_newBallButton, "Take new ball", "Accept the offer of a brand new ball", 15, 640, 150, 23, 0},
            {g_changeBowlerButton, "Change Bowler", "Make a bowling change", 15, 610, 150, 23, 0},
            {g_conditionsButton, "Conditions", "View pitch conditions", 900, 85, 82, 23, 0},
            {g_batsmanInfoButtons[0], "Info", " ", 100, 273, 60, 23, 0},
            {g_batsmanInfoButtons[1], "Info", " ", 100, 477, 60, 23, 0},
            {g_panelNameSpots[0], g_panelNameSpots[0]->ms_caption, g_panelNameSpots[0]->ms_hint, 5, -1, 175, -1, 0},
            {g_panelNameSpots[1], g_panelNameSpots[1]->ms_caption, g_panelNameSpots[1]->ms_hint, 5, -1, 175, -1, 0},
        };
        for (const Want& w : fixed)
            expectWidget(w, name);
        const int rows[4] = {208, 248, 412, 452};
        for (int k = 0; k < 4; ++k) {
            expectWidget({g_aggressionButtons[2 * k], "<", "Decrease aggression", 10, rows[k], 30, -1, 0}, name);
            expectWidget({g_aggressionButtons[2 * k + 1], ">", "Increase aggression", 150, rows[k], 30, -1, 0}, name);
            ASSERT_NE(nullptr, g_bowlPlanSpots[k]);
            EXPECT_EQ(45, g_bowlPlanSpots[k]->mi_x) << k;
            EXPECT_EQ(rows[k], g_bowlPlanSpots[k]->mi_y) << k;
            EXPECT_EQ(100, g_bowlPlanSpots[k]->mi_w) << k;
            EXPECT_EQ(20, g_bowlPlanSpots[k]->mi_h) << k;
        }
        for (int k = 0; k < 4; ++k) {
            const std::string caption = std::to_string(k + 1);
            const std::string hint = "View innings " + caption;
            ASSERT_NE(nullptr, g_inningsSpots[k]) << name;
            EXPECT_EQ(caption, g_inningsSpots[k]->ms_caption) << name;
            EXPECT_EQ(hint, g_inningsSpots[k]->ms_hint) << name;
        }
        const std::vector<CGUIObject*>& block = g_matchWidgets.mvp_widgets;
        auto at = [&](const CGUIObject* widget) {
            const auto found = std::find(block.begin(), block.end(), widget);
            return found == block.end() ? -1 : static_cast<int>(found - block.begin());
        };
        for (int k = 0; k < 4; ++k) {
            ASSERT_GE(at(g_aggressionButtons[2 * k + 1]), 0) << k;
            EXPECT_EQ(at(g_aggressionButtons[2 * k + 1]) + 1, at(g_aggressionButtons[2 * k])) << k;
            if (k > 0) {
                EXPECT_EQ(at(g_aggressionButtons[2 * k - 2]) + 1, at(g_aggressionButtons[2 * k + 1])) << k;
            }
        }
        if (type == kMatchOdi) {
            expectWidget({g_powerplayButton, "Take Power Play", "Take one of the two optional powerplays", 15, 640, 150,
                          23, 0},
                         name);
            EXPECT_GE(at(g_powerplayButton), 0);
            EXPECT_EQ(-1, at(g_declareButton));
        } else {
            expectWidget({g_declareButton, "Declare", "End this innings prematurely", 15, 610, 150, 23, 0}, name);
            EXPECT_GE(at(g_declareButton), 0);
            EXPECT_EQ(-1, at(g_powerplayButton));
        }
        ASSERT_NE(nullptr, g_rowMenu);
        EXPECT_FALSE(g_rowMenu->mb_visible);
        EXPECT_EQ(130, g_rowMenu->mi_w);
        g_window->mp_leave();
        g_window->mp_leave = emptyScreenCallback;
        for (CMatch* m : db_matches)
            delete m;
        db_matches.clear();
        g_matchStartDone = 0;
    }
}

// The conditions column of the pre-match page: the bounce report and its
// picture read 2 more in the twenty-over types; the weather's words by its
// kind; while rain stops play the rain picture by the rain, heavy above 60,
// rain from 15, light below.
TEST_F(MatchScreenTest, PreMatchConditionsPicturesAndWords)
{
    ASSERT_EQ(0, loadSprites(m_application));
    CMatch& m = addMatch(0);
    auto pictureAt = [](int x, int y) -> const CSprite* {
        for (const CDrawSpriteItem& item : preMatchDrawList.frontSprites())
            if (item.x == x && item.y == y)
                return item.sprite;
        return nullptr;
    };
    for (const int32_t type : {kMatchTwenty, kMatchT20i, kMatchOdi}) {
        m.mi_type = type;
        m.mc_conditions.mf_bounce = 4.6f;
        setScreen(m_application, kPreMatchScreen);
        const float read = type == kMatchOdi ? 4.6f : 6.6f;
        EXPECT_EQ(std::string("Pitch Condition: ") + pitchBounceText(read), textAtOr(preMatchDrawList, 240, 190))
            << type;
        EXPECT_EQ(spriteAt(pitchBounceIcon(read)), pictureAt(180, 190)) << type;
        EXPECT_EQ(spriteAt(pitchTurnIcon(m.mc_conditions.mf_turn)), pictureAt(180, 270)) << type;
    }

    const char* const words[7] = {"Raining",
                                  "Very cloudy. Big help for pace bowlers.",
                                  "Cloudy. Some help for fast bowlers.",
                                  "Overcast. Will suit seamers",
                                  "A sunny day. Good for batting",
                                  "A very hot day. Excellent for batting",
                                  "Tropical conditions. Ideal for batting"};
    const CGround& ground = getGround(getGroundIndex(m.mi_ground));
    const int32_t weather = m.mi_weather;
    const float climate = m.mc_conditions.mf_climate;
    const float rain = m.mc_conditions.mf_rain;
    m.mi_weather = 5001;
    std::set<int> kinds;
    for (float value = 0.0f; value <= 100.0f; value += 2.5f) {
        m.mc_conditions.mf_climate = value;
        const int kind = weatherType(ground, value);
        if (kind < 1 || kind > 6 || !kinds.insert(kind).second)
            continue;
        setScreen(m_application, kPreMatchScreen);
        EXPECT_EQ(std::string("Weather: ") + words[kind], textAtOr(preMatchDrawList, 240, 350)) << value;
        EXPECT_EQ(spriteAt(weatherIcon(ground, value, false)), pictureAt(180, 350)) << value;
    }
    EXPECT_GE(kinds.size(), 2u);
    m.mc_conditions.mf_climate = climate;
    m.mi_weather = 5002;
    const struct {
        float rain;
        int picture;
    } rains[] = {{14.9f, 111}, {15.0f, 112}, {60.0f, 112}, {60.1f, 113}};
    for (const auto& r : rains) {
        m.mc_conditions.mf_rain = r.rain;
        setScreen(m_application, kPreMatchScreen);
        EXPECT_EQ(spriteAt(r.picture), pictureAt(180, 350)) << r.rain;
    }
    m.mi_weather = weather;
    m.mc_conditions.mf_rain = rain;
    freeApplicationResources(m_application);
}

// Every dialog enter builds for the screen: its caption, hidden, fixed in
// place and, open, holding the input from the widgets under it.
TEST_F(MatchScreenTest, EveryDialogOfTheScreenAsBuilt)
{
    addMatch(0);
    enterMatch(1);
    const struct {
        const CDialog* dialog;
        const char* caption;
    } dialogs[] = {
        {g_watchOptionsDialog, "Options"},
        {g_autoplayDialog, "Autoplay"},
        {g_followOnDialog, "Enforce the follow on?"},
        {g_declareDialog, "Are you sure you want to declare?"},
        {g_messageDialog, "Kestrove"},
        {g_playerSelectDialog, "Select Bowler"},
    };
    for (const auto& d : dialogs) {
        ASSERT_NE(nullptr, d.dialog) << d.caption;
        EXPECT_STREQ(d.caption, d.dialog->ms_caption);
        EXPECT_FALSE(d.dialog->mb_visible) << d.caption;
        EXPECT_TRUE(d.dialog->mb_fixed) << d.caption;
        EXPECT_TRUE(d.dialog->mb_modal) << d.caption;
    }
    EXPECT_EQ(291, g_messageDialog->mi_x);
    EXPECT_EQ(400, g_messageDialog->mi_y);
    EXPECT_EQ(640, g_messageDialog->mi_w);
    EXPECT_EQ(240, g_messageDialog->mi_h);
}

// The children of the screen's own dialogs, in the order they are added,
// each with its place in the dialog, caption, hint and id: the watch
// options' twelve boxes and three buttons, the two questions' Yes and No,
// and the message's three buttons.
TEST_F(MatchScreenTest, EveryChildOfTheScreensDialogsAsBuilt)
{
    addMatch(0);
    enterMatch(1);
    struct Child {
        int x, y, w, h;
        const char* caption;
        const char* hint;
        int32_t id;
    };
    std::vector<Child> options;
    for (int k = 0; k < 9; ++k)
        options.push_back({25, 25 + 30 * k, 100, 20, " ", " ", -1});
    for (int k = 0; k < 3; ++k)
        options.push_back({25, 335 + 30 * k, 100, 20, " ", " ", -1});
    options.push_back({13, 295, 120, 23, "Select All", "View all highlights", 1});
    options.push_back({148, 295, 120, 23, "Select None", "View no highlights", 2});
    options.push_back({90, 430, 100, 23, "Done", "Return to match", 3});
    const struct {
        const CDialog* dialog;
        int x, y, w, h;
        std::vector<Child> children;
    } dialogs[] = {
        {g_watchOptionsDialog, 372, 140, 280, 500, options},
        {g_followOnDialog, 300, 480, 540, 160,
         {{120, 90, 100, 23, "Yes", "Enforce the batting team to bat again immediately", -1},
          {320, 90, 100, 23, "No", "Do not force them to bat again immediately", -1}}},
        {g_declareDialog, 300, 480, 540, 160,
         {{120, 90, 100, 23, "Yes", "Declare the innings closed", -1},
          {320, 90, 100, 23, "No", "Do not declare, return to the action", -1}}},
        {g_messageDialog, 291, 400, 640, 240,
         {{485, 100, 140, 23, "View Highlights", " ", -1},
          {485, 140, 140, 23, "View Wicket", " ", -1},
          {485, 180, 140, 23, "Continue", " ", -1}}},
    };
    for (const auto& d : dialogs) {
        ASSERT_NE(nullptr, d.dialog);
        const std::string name = d.dialog->ms_caption;
        EXPECT_EQ((std::vector<int>{d.x, d.y, d.w, d.h}),
                  (std::vector<int>{d.dialog->mi_x, d.dialog->mi_y, d.dialog->mi_w, d.dialog->mi_h}))
            << name;
        ASSERT_EQ(d.children.size(), d.dialog->mvp_children.size()) << name;
        for (size_t k = 0; k < d.children.size(); ++k) {
            const Child& c = d.children[k];
            const CGUIObject* o = d.dialog->mvp_children[k];
            EXPECT_EQ((std::vector<int>{c.x, c.y, c.w, c.h}), (std::vector<int>{o->mi_x, o->mi_y, o->mi_w, o->mi_h}))
                << name << " " << k;
            EXPECT_STREQ(c.caption, o->ms_caption) << name << " " << k;
            EXPECT_STREQ(c.hint, o->ms_hint) << name << " " << k;
            EXPECT_EQ(c.id, o->mi_id) << name << " " << k;
        }
    }
    EXPECT_EQ(g_viewHighlightsButton, g_messageDialog->mvp_children[0]);
    EXPECT_EQ(g_viewWicketButton, g_messageDialog->mvp_children[1]);
    EXPECT_EQ(g_messageContinueButton, g_messageDialog->mvp_children[2]);
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(g_watchOptionBoxes[k], g_watchOptionsDialog->mvp_children[static_cast<size_t>(k)]) << k;
}

TEST_F(MatchScreenTest, TheWidgetBlockKeepsItsOrder)
{
    addMatch(0);
    enterMatch(1);
    const std::vector<CGUIObject*>& widgets = g_matchWidgets.mvp_widgets;
    auto at = [&](const CGUIObject* widget) {
        const auto found = std::find(widgets.begin(), widgets.end(), widget);
        return found == widgets.end() ? -1 : static_cast<int>(found - widgets.begin());
    };
    ASSERT_NE(nullptr, animationDialog());
    EXPECT_EQ(0, at(animationDialog()));
    EXPECT_EQ(1, at(g_watchOptionsDialog));
    EXPECT_EQ(2, at(g_autoplayDialog));
    EXPECT_EQ(3, at(g_followOnDialog));
    EXPECT_EQ(at(g_fieldEditorDialog) + 1, at(g_bowlingRowsScrollBar));
    EXPECT_EQ(at(g_bowlingRowsScrollBar) + 1, at(g_playerDialogBox));
    EXPECT_EQ(at(g_playerDialogBox) + 1, at(g_bowlPlanEditorDialog));
}

TEST_F(MatchScreenTest, TheBusyFrameShowsTheBusyPointer)
{
    ASSERT_EQ(0, loadSprites(m_application));
    addMatch(0);
    enterMatch(1);
    m_window->mi_mouseX = 600;
    m_window->mi_mouseY = 300;
    auto frame = [&]() {
        std::vector<Uint32> pixels;
        for (int y = 300; y < 324; ++y)
            for (int x = 600; x < 620; ++x) {
                const SDL_Color c = pixel(x, y);
                pixels.push_back((Uint32(c.r) << 16) | (Uint32(c.g) << 8) | c.b);
            }
        return pixels;
    };
    matchScreenSeam().setBusy(false);
    EXPECT_EQ(0, m_application->mb_busy);
    m_window->mb_redraw = 1;
    renderFrame(m_application);
    const std::vector<Uint32> idle = frame();
    matchScreenSeam().setBusy(true);
    EXPECT_EQ(1, m_application->mb_busy);
    const std::vector<Uint32> busy = frame();
    size_t changed = 0;
    for (size_t k = 0; k < idle.size(); ++k)
        changed += idle[k] != busy[k] ? 1 : 0;
    EXPECT_GT(changed, 40u) << "the busy pointer is drawn at the mouse";
    matchScreenSeam().setBusy(false);
    EXPECT_EQ(0, m_application->mb_busy);
    m_window->mb_redraw = 1;
    renderFrame(m_application);
    EXPECT_EQ(idle, frame());
    freeApplicationResources(m_application);
}

TEST_F(MatchScreenTest, PaintsTheScreenWithItsMessageAndPrompt)
{
    ASSERT_EQ(0, loadSprites(m_application));
    addMatch(0);
    g_playMode = PLAYMODE_AUTO_NORMAL;
    CMatch& m = enterMatch(2);
    for (int k = 0; k < 8; ++k) {
        togglePlayPause();
        while (!g_matchMessages.empty())
            dismissMatchMessage();
        if (g_playerSelectDialog->mb_visible)
            g_playerSelectDialog->reset();
    }
    paintScreen("match_screen");
    EXPECT_GT(litPixels(0, 0, 1024, 768), 100000);
    m.currentInnings().mc_partnerships[m.currentInnings().countWicketsFallen()].mi_milestoneShown = 50;
    postMatchMessage(m.mi_curInnings, kMessagePartnership, 0);
    paintScreen("match_message");
    // The message's title bar and lines light the dialog's area.
    EXPECT_GT(litPixels(209, 452, 1021, 722), 20000);
    clearMatchMessages();
    g_messageDialog->reset();
    promptNewBowler();
    paintScreen("match_prompt");
    EXPECT_GT(litPixels(209, 117, 1021, 722), 30000);
    freeApplicationResources(m_application);
}

// The line of an interruption in each weather state, in play and once play
// has stopped for the day or the match; the powerplay line of a one-day
// international in each powerplay taken; the header lines by type and the
// subtitle by competition, each in its place, colour and font.
TEST_F(MatchScreenTest, InterruptionPowerplayHeaderAndSubtitleLines)
{
    addMatch(0);
    CMatch& m = enterMatch(1);
    const int32_t keptType = m.mi_type;
    const int32_t keptState = m.mi_state;
    const int32_t keptCompetition = m.mi_competition;
    m.mc_inspection.mi_hour = 14;
    m.mc_inspection.mi_minute = 15;
    auto expectLine = [](int x, int y, int alignment, int colour, int font, const std::string& text) {
        const CDrawTextItem* item = textAt(g_matchDrawLists, x, y);
        ASSERT_NE(nullptr, item) << text;
        EXPECT_EQ(text, item->text);
        EXPECT_EQ(alignment, item->alignment) << text;
        EXPECT_EQ(colour, item->colour) << text;
        EXPECT_EQ(font, item->font) << text;
    };
    const struct {
        int32_t weather;
        int32_t state;
        const char* line;
    } interruptions[] = {
        {5002, kStatePlay, "Off for bad light, next inspection at 14:15"},
        {5003, kStatePlay, "Rain stopped play, next inspection at 14:15"},
        {5004, kStatePlay, "Off for bad light, play due to resume at 14:15"},
        {5005, kStatePlay, "Rain stopped play, play due to resume at 14:15"},
        {5002, kStateCloseOfPlay, "Off for bad light."},
        {5003, kStateCloseOfPlay, "Rain stopped play"},
        {5004, kStateCloseOfPlay, "Off for bad light, play due to resume at 14:15"},
        {5005, kStateCloseOfPlay, "Rain stopped play"},
        {5002, kStateMatchOver, "Off for bad light."},
        {5005, kStateMatchOver, "Rain stopped play"},
        {5001, kStatePlay, nullptr},
        {5006, kStatePlay, nullptr},
    };
    for (const auto& c : interruptions) {
        SCOPED_TRACE(std::to_string(c.weather) + " in state " + std::to_string(c.state));
        m.mi_weather = c.weather;
        m.mi_state = c.state;
        matchScreen_draw();
        if (c.line)
            expectLine(1014, 50, ALIGN_RIGHT, 2, 6, c.line);
        else
            EXPECT_EQ(nullptr, textAt(g_matchDrawLists, 1014, 50));
    }
    m.mi_weather = 5001;
    m.mi_state = kStatePlay;

    // Powerplays of a one-day international, taken through the innings.
    CInnings& in = m.currentInnings();
    const CInnings keptInnings = in;
    m.mi_type = kMatchOdi;
    matchScreen_draw();
    EXPECT_EQ(nullptr, textAt(g_matchDrawLists, 10, 90)) << "no powerplay taken";
    in.mi_legalBalls = 0;
    in.takePowerplay(0);
    matchScreen_draw();
    expectLine(10, 90, ALIGN_LEFT, 2, 6, "POWERPLAY 1 (until 10.0 ov)");
    m.mi_type = kMatchT20i;
    matchScreen_draw();
    EXPECT_EQ(nullptr, textAt(g_matchDrawLists, 10, 90)) << "only a one-day international";
    m.mi_type = kMatchOdi;
    in.mi_legalBalls = 62;   // the first powerplay is over
    matchScreen_draw();
    EXPECT_EQ(nullptr, textAt(g_matchDrawLists, 10, 90));
    in.mi_legalBalls = 123;
    in.takePowerplay(1);     // fielding, from 20.3
    matchScreen_draw();
    expectLine(10, 90, ALIGN_LEFT, 2, 6, "FIELDING POWERPLAY (until 25.3 ov)");
    in.mi_legalBalls = 200;
    in.takePowerplay(2);     // batting, from 33.2
    matchScreen_draw();
    expectLine(10, 90, ALIGN_LEFT, 2, 6, "BATTING POWERPLAY (until 38.2 ov)");
    in = keptInnings;
    in.mi_legalBalls = 0;
    in.takePowerplay(0);
    in.mi_legalBalls = 100;
    in.takePowerplay(2);     // batting, from 16.4, with no fielding one
    matchScreen_draw();
    expectLine(10, 90, ALIGN_LEFT, 2, 6, "BATTING POWERPLAY (until 21.4 ov)");
    in = keptInnings;

    // The third header line by type and overs; the subtitle by competition.
    m.mi_type = kMatchT20i;
    const int32_t keptOvers = in.mi_overs;
    in.mi_overs = m.mi_length;
    matchScreen_draw();
    expectLine(13, 51, ALIGN_LEFT, 2, 6, std::to_string(m.mi_length) + " Over Match");
    char date[16];
    ASSERT_TRUE(formatGameDate(date, sizeof date, m.mc_clock.mi_day, m.mc_clock.mi_month, m.mc_clock.mi_year));
    expectLine(13, 14, ALIGN_LEFT, 2, 1, date);
    expectLine(13, 34, ALIGN_LEFT, 2, 1,
               (m.mc_clock.mi_hour < 10 ? "0" : "") + std::to_string(m.mc_clock.mi_hour) + ":" +
                   (m.mc_clock.mi_minute < 10 ? "0" : "") + std::to_string(m.mc_clock.mi_minute));
    in.mi_overs = m.mi_length - 3;
    matchScreen_draw();
    expectLine(13, 51, ALIGN_LEFT, 2, 6, std::to_string(m.mi_length - 3) + " Overs Maximum");
    in.mi_overs = keptOvers;
    // A multi-day match counts its days instead, in the larger font.
    const int32_t keptDay = m.mi_matchDay, keptLength = m.mi_length;
    m.mi_type = kMatchFirstClass;
    m.mi_matchDay = 1;
    m.mi_length = 4;
    matchScreen_draw();
    expectLine(13, 51, ALIGN_LEFT, 2, 1, "Day 2 of 4");
    m.mi_type = kMatchT20i;
    m.mi_matchDay = keptDay;
    m.mi_length = keptLength;
    const std::string ground = getGround(getGroundIndex(m.mi_ground)).ms_name;
    m.mi_competition = 503;
    matchScreen_draw();
    expectLine(512, 53, ALIGN_CENTRE, 2, 6, "Tour Match, " + ground);
    for (int32_t quiet : {500, 501, 550, 599}) {
        m.mi_competition = quiet;
        matchScreen_draw();
        EXPECT_EQ(nullptr, textAt(g_matchDrawLists, 512, 53)) << quiet;
    }
    m.mi_competition = keptCompetition;
    matchScreen_draw();
    expectLine(512, 53, ALIGN_CENTRE, 2, 6, std::string(m.getTitle()) + ", " + ground);
    expectLine(512, 15, ALIGN_CENTRE, 7, 2,
               std::string(m.getSideName(m.mi_team1)) + " vs " + m.getSideName(m.mi_team2));
    m.mi_type = keptType;
    m.mi_state = keptState;
}

} // namespace

// In a one-day international the user's side takes its own powerplay from
// the button: the fielding powerplay when it fields, the batting one when it
// bats; the header names it with the over it runs until, and the button
// stays off once the side has had it.
class TakePowerPlayButtonTest : public MatchScreenFixture {
protected:
    void takeFromTheButton(int32_t decision, int kind, const char* line)
    {
        addMatch(0).mi_type = kMatchOdi;
        CMatch& m = enterMatch(decision);
        CInnings& in = m.currentInnings();
        ASSERT_TRUE(in.mb_powerplayTaken[0]);
        in.mi_legalBalls = 123;  // 20.3 overs, the first powerplay long over
        setMatchViewMode();
        ASSERT_NE(nullptr, g_powerplayButton);
        ASSERT_FALSE(g_powerplayButton->mb_disabled);
        click(g_powerplayButton);
        EXPECT_TRUE(in.mb_powerplayTaken[kind]);
        EXPECT_FALSE(in.mb_powerplayTaken[3 - kind]);
        EXPECT_EQ(20, in.mi_powerplayOver[kind]);
        EXPECT_EQ(3, in.mi_powerplayBall[kind]);
        EXPECT_TRUE(g_powerplayButton->mb_disabled);
        matchScreen_draw();
        EXPECT_EQ(line, textAtOr(g_matchDrawLists, 10, 90));
        // Its five overs run out: the side has had its powerplay.
        in.mi_legalBalls = 153;
        setMatchViewMode();
        EXPECT_TRUE(g_powerplayButton->mb_disabled);
    }
};

TEST_F(TakePowerPlayButtonTest, FieldingSideTakesTheFieldingPowerplay)
{
    takeFromTheButton(2, 1, "FIELDING POWERPLAY (until 25.3 ov)");
}

TEST_F(TakePowerPlayButtonTest, BattingSideTakesTheBattingPowerplay)
{
    takeFromTheButton(1, 2, "BATTING POWERPLAY (until 25.3 ov)");
}
