// The match screen's play controls driven as the coach drives them, on SDL's
// dummy driver: "Each Over" halting at the end of an over and not after an
// opening wide or no-ball, the "Lock agg" boxes through the mouse and a save
// and load, the new-bowler prompt's answer to a click on a bowler it does
// not offer, and the information panel's selector naming the view shown.

#include <memory>
#include <string>

#include "data/byte_io.h"
#include "gui/draw_list.h"
#include "gui/draw_list_probe.h"
#include "gui/lists.h"
#include "platform/random.h"
#include "screens/match/delivery_animation.h"
#include "screens/match/match_panel_controls.h"
#include "screens/match/match_panels.h"
#include "screens/match/match_screen_fixture.h"
#include "screens/match/player_selection_dialog.h"

namespace {

class MatchControlsTest : public MatchScreenFixture {
protected:
    void SetUp() override
    {
        MatchScreenFixture::SetUp();
        m_savedView = matchview_currentview;
    }

    void TearDown() override
    {
        MatchScreenFixture::TearDown();
        matchview_currentview = m_savedView;
    }

    // The middle of a widget on the screen; a dialog's child is placed
    // within the dialog, below its title.
    static void centre(const CGUIObject* w, const CDialog* dialog, int& x, int& y)
    {
        x = w->mi_x + w->mi_w / 2 + (dialog ? dialog->mi_x : 0);
        y = w->mi_y + w->mi_h / 2 + (dialog ? dialog->mi_y + dialog->mi_titleHeight : 0);
    }

    // The batsman's team-sheet entry at crease section 1 or 2.
    static CMatchPlayer& batsmanAt(CMatch& m, int section)
    {
        const CInnings& innings = m.currentInnings();
        CMatchSide& side = innings.mi_battingTeam == m.mi_team1 ? m.mc_side1 : m.mc_side2;
        return side.mc_players[innings.mi_battingOrder[section == 1 ? m.mi_batsmanA : m.mi_batsmanB]];
    }

    int32_t m_savedView = 0;
};

// "Each Over" bowls the whole over from one press and halts, with a bowling
// change offered, only once six legal balls of it are bowled: an over that
// opens with a wide or a no-ball goes on after it, "Change Bowler" staying
// disabled, as the clock keeps bowling.
TEST_F(MatchControlsTest, EachOverHaltsOnlyWhenTheOverHasEnded)
{
    seedRandom(1);   // the fifth over opens with a wide
    addMatch(0);
    g_playMode = PLAYMODE_MANUAL_OVER;
    CMatch& m = enterMatch(2);   // the user's side fields
    ASSERT_EQ(USER_FIELDING, g_userRole);
    int openedWithExtra = 0;
    int overEnds = 0;
    int32_t overStart = 0;
    for (int guard = 0; guard < 5000 && m.mi_curInnings == 0 && m.mi_state == kStatePlay; ++guard) {
        const CInnings& innings = m.currentInnings();
        const int32_t legalBefore = innings.mi_legalBalls;
        const int32_t extrasBefore = innings.mi_extraDeliveries;
        if (g_playState == PLAYSTATE_HALTED)
            click(g_mainButton);
        else
            matchScreen_postUpdate();
        if (m.mi_curInnings != 0)
            break;
        const bool delivered = innings.mi_legalBalls + innings.mi_extraDeliveries != legalBefore + extrasBefore;
        if (delivered) {
            const std::string over = "over " + std::to_string(overStart / 6 + 1);
            // A message or a prompt halts play wherever it comes.
            const bool asked =
                !g_matchMessages.empty() || g_messageDialog->mb_visible || g_playerSelectDialog->mb_visible;
            const bool halted = g_playState == PLAYSTATE_HALTED;
            if (innings.mi_legalBalls == overStart + 6) {
                ++overEnds;
                EXPECT_TRUE(halted) << over << " ended and play went on";
                EXPECT_FALSE(g_changeBowlerButton->mb_disabled) << over;
                overStart = innings.mi_legalBalls;
            } else {
                EXPECT_FALSE(halted && !asked)
                    << over << " halted after " << innings.mi_legalBalls - overStart << " legal balls";
                EXPECT_TRUE(g_changeBowlerButton->mb_disabled) << over << " offers a bowling change";
                if (innings.mi_legalBalls == overStart && ++openedWithExtra == 1 && !asked) {
                    // The screen opened again there (a visit elsewhere, a
                    // load) lays the panel out with no bowling change either.
                    answerEverything();
                    g_window->mp_leave();
                    setScreen(m_application, kMatchScreen);
                    EXPECT_TRUE(g_changeBowlerButton->mb_disabled) << over << " reopened";
                }
            }
        }
        answerEverything();
    }
    EXPECT_GT(overEnds, 5);
    EXPECT_GT(openedWithExtra, 0) << "no over opened with a wide or a no-ball in " << overEnds;
}

// The coach unticks batsman 1's "Lock agg" box with the mouse: from then
// on ">" moves his aggression against bowler 1 alone, while batsman 2,
// still locked, moves against every bowler. Saved and loaded, the screen
// comes back with the boxes as he left them and acting so.
TEST_F(MatchControlsTest, TheLockBoxesKeepTheCoachsSettingThroughASaveAndALoad)
{
    addMatch(0);
    CMatch& entered = enterMatch(1);   // the user's side bats
    ASSERT_EQ(USER_BATTING, g_userRole);
    ASSERT_EQ(1, g_lockAggressionBoxes[0]->mb_checked);
    ASSERT_EQ(1, g_lockAggressionBoxes[1]->mb_checked);
    int x = 0, y = 0;
    centre(g_lockAggressionBoxes[0], nullptr, x, y);
    mouseClick(x, y);
    EXPECT_EQ(0, g_lockAggressionBoxes[0]->mb_checked);
    EXPECT_EQ(1, g_lockAggressionBoxes[1]->mb_checked);
    EXPECT_FALSE(battingAggressionLocked(entered, 1));
    EXPECT_TRUE(battingAggressionLocked(entered, 2));
    const int32_t first = batsmanAt(entered, 1).mi_player;
    const int32_t second = batsmanAt(entered, 2).mi_player;

    // The screen left, the match written as a save writes a match of the
    // day and read back in its place, and the match day opened again.
    g_window->mp_leave();
    ByteWriter out;
    writeMatch(out, entered, true);
    auto loaded = std::make_unique<CMatch>();
    ByteReader in(out.bytes());
    ASSERT_TRUE(readMatch(in, *loaded, true));
    ASSERT_TRUE(in.ok());
    delete db_matches[static_cast<size_t>(g_watchedMatch)];
    db_matches[static_cast<size_t>(g_watchedMatch)] = loaded.release();
    setScreen(m_application, kMatchScreen);
    CMatch& m = *db_matches[static_cast<size_t>(g_watchedMatch)];
    ASSERT_EQ(first, batsmanAt(m, 1).mi_player);
    ASSERT_EQ(second, batsmanAt(m, 2).mi_player);
    EXPECT_EQ(0, g_lockAggressionBoxes[0]->mb_checked) << "unticked at the save";
    EXPECT_EQ(1, g_lockAggressionBoxes[1]->mb_checked);

    // Each box acts as it shows: ">" against bowler 1 for each batsman.
    const int32_t b1 = m.mi_endBowler1;
    ASSERT_TRUE(isSlot(b1));
    const int32_t other = b1 == 0 ? 1 : 0;
    click(g_aggressionButtons[1]);   // batsman 1, bowler 1, ">"
    click(g_aggressionButtons[5]);   // batsman 2, bowler 1, ">"
    EXPECT_FLOAT_EQ(50.0f, batsmanAt(m, 1).mf_opponentValue[b1]);
    EXPECT_FLOAT_EQ(40.0f, batsmanAt(m, 1).mf_opponentValue[other]) << "batsman 1 is not locked";
    EXPECT_FLOAT_EQ(50.0f, batsmanAt(m, 2).mf_opponentValue[b1]);
    EXPECT_FLOAT_EQ(50.0f, batsmanAt(m, 2).mf_opponentValue[other]) << "batsman 2 is locked";

    // Ticked again, the lock holds batsman 1 alike against every bowler.
    mouseClick(x, y);
    EXPECT_EQ(1, g_lockAggressionBoxes[0]->mb_checked);
    click(g_aggressionButtons[3]);   // batsman 1, bowler 2, ">"
    const float value = batsmanAt(m, 1).mf_opponentValue[0];
    for (float each : batsmanAt(m, 1).mf_opponentValue)
        EXPECT_FLOAT_EQ(value, each);
}

// Asked for a new bowler, the coach clicks the bowler of the last over: his
// row, not selectable and without a tick beside the selected one, says why
// and keeps the selection; a click on a bowler who may bowl picks him.
TEST_F(MatchControlsTest, ClickingTheBowlerOfTheLastOverSaysWhy)
{
    seedRandom(2);
    addMatch(0);
    g_playMode = PLAYMODE_MANUAL_OVER;
    CMatch& m = enterMatch(2);   // the user's side fields
    for (int guard = 0; guard < 200 && m.currentInnings().mi_legalBalls < 6; ++guard) {
        if (g_playState == PLAYSTATE_HALTED)
            click(g_mainButton);
        else
            matchScreen_postUpdate();
        answerEverything();
    }
    ASSERT_EQ(6, m.currentInnings().mi_legalBalls);
    ASSERT_EQ(0, m.mi_curInnings);
    click(g_changeBowlerButton);
    ASSERT_TRUE(g_playerSelectDialog->mb_visible);
    ASSERT_STREQ("Select New Bowler", g_playerSelectDialog->ms_caption);
    // The bowler of the last over: the one line with balls bowled.
    int32_t last = -1;
    for (int32_t r = 0; r < 11; ++r)
        if (m.currentInnings().mc_bowling[r].mi_balls > 0)
            last = last < 0 ? r : 11;
    ASSERT_TRUE(isSlot(last));
    const int32_t selected = g_selectedPlayerRow;
    ASSERT_NE(last, selected);
    EXPECT_TRUE(g_playerSelectBoxes[last]->mb_disabled);
    const CMatchSide& fielding = m.sheetOf(m.currentInnings().mi_fieldingTeam);
    CPlayer& bowler = db_players[static_cast<size_t>(fielding.mc_players[last].mi_player)];
    struct KeptNationality {
        CPlayer& player;
        int32_t nationality;
        ~KeptNationality() { player.mi_nationality = nationality; }
    } kept{bowler, bowler.mi_nationality};
    bowler.mi_nationality = 5;
    int ticked = 0;
    for (const CTickBox* box : g_playerSelectBoxes)
        ticked += box->mb_checked ? 1 : 0;
    EXPECT_EQ(1, ticked) << "one mark, on the bowler selected";
    EXPECT_EQ(1, g_playerSelectBoxes[selected]->mb_checked);

    int x = 0, y = 0;
    centre(g_playerSelectBoxes[last], g_playerSelectDialog, x, y);
    // The pointer comes onto the row first, and the frame that asks for is
    // drawn; the press then changes no widget, so the refusal itself must
    // ask for the frame that shows it (the main loop draws when the window
    // or the widgets ask).
    m_window->mi_mouseX = x;
    m_window->mi_mouseY = y;
    g_matchWidgets.handleMouse(x, y, 0, 0);
    matchScreen_update();
    for (int tick = 0; tick < 20; ++tick) {   // every change drawn
        g_matchWidgets.mb_redraw = 0;
        g_matchWidgets.takeDirty();
        if (!g_matchWidgets.mb_redraw)
            break;
    }
    ASSERT_EQ(0, g_matchWidgets.mb_redraw);
    m_window->mb_redraw = 0;
    mouseClick(x, y);
    g_matchWidgets.takeDirty();
    EXPECT_TRUE(m_window->mb_redraw || g_matchWidgets.mb_redraw) << "the refusal waits for some other frame";
    EXPECT_TRUE(g_playerSelectDialog->mb_visible);
    EXPECT_EQ(selected, g_selectedPlayerRow);
    EXPECT_EQ(0, g_playerSelectBoxes[last]->mb_checked);
    // The reason names the bowler as his row does: by first name, his side
    // being one whose players are named so.
    const std::string name = std::string(bowler.ms_firstName) + " " + bowler.ms_surname;
    const std::string why = name + " bowled the last over";
    CDrawList content;
    buildPlayerSelectContent(content, m, g_playerSelectDialog->mi_x, g_playerSelectDialog->mi_y);
    EXPECT_TRUE(hasText(content, why)) << why;
    EXPECT_TRUE(hasText(content, name + " (B1)") || hasText(content, name + " (B2)")) << name << " on his row";
    paintScreen("select_new_bowler_last_over");

    // A bowler who may bowl, clicked, is picked and the reason goes.
    int32_t free = -1;
    for (int32_t r = 0; r < 11 && free < 0; ++r)
        if (r != selected && !g_playerSelectBoxes[r]->mb_disabled)
            free = r;
    ASSERT_GE(free, 0);
    centre(g_playerSelectBoxes[free], g_playerSelectDialog, x, y);
    mouseClick(x, y);
    EXPECT_EQ(free, g_selectedPlayerRow);
    content.clear();
    buildPlayerSelectContent(content, m, g_playerSelectDialog->mi_x, g_playerSelectDialog->mi_y);
    EXPECT_FALSE(hasText(content, why.c_str()));
}

// The coach picks "Recent Balls" in the information panel's selector; when
// the screen opens again on the match (after a visit elsewhere, or a save
// loaded) the selector still names the view the panel shows. A view it does
// not offer there gives way to "Recent Overs".
TEST_F(MatchControlsTest, TheSelectorNamesTheViewThePanelShows)
{
    addMatch(0);
    addMatch(1);
    enterMatch(1);
    ASSERT_STREQ("Recent Overs", g_infoPanelList->ms_caption);
    int x = 0, y = 0;
    centre(g_infoPanelList, nullptr, x, y);
    y = g_infoPanelList->mi_y + g_infoPanelList->mi_closedHeight / 2;
    mouseClick(x, y);   // opens the list
    ASSERT_NE(DROPDOWN_CLOSED, g_infoPanelList->mi_mode);
    mouseClick(x, g_infoPanelList->mi_y + g_infoPanelList->mi_closedHeight + 20 + 10);   // its second row
    EXPECT_EQ(INFOVIEW_RECENT_BALLS, matchview_currentview);
    EXPECT_STREQ("Recent Balls", g_infoPanelList->ms_caption);

    g_window->mp_leave();
    setScreen(m_application, kMatchScreen);
    EXPECT_EQ(INFOVIEW_RECENT_BALLS, matchview_currentview);
    EXPECT_STREQ("Recent Balls", g_infoPanelList->ms_caption);
    EXPECT_EQ(2, g_infoPanelList->getSelectedId());

    // "Other Scores" with one match of the day left: not offered.
    g_window->mp_leave();
    delete db_matches.back();
    db_matches.pop_back();
    matchview_currentview = INFOVIEW_OTHER_SCORES;
    setScreen(m_application, kMatchScreen);
    EXPECT_EQ(INFOVIEW_RECENT_OVERS, matchview_currentview);
    EXPECT_STREQ("Recent Overs", g_infoPanelList->ms_caption);
}

}  // namespace
