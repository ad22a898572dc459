// The match screen with the coach's side at home (side 1) and away (side 2):
// the toss, the view the screen takes, the prompts and the panel buttons
// each go by the coach's own side, wherever it stands in the fixture.

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "gui/draw_list.h"
#include "gui/draw_list_probe.h"
#include "screens/match/bowl_plan_editor_dialog.h"
#include "screens/match/match_panels.h"
#include "screens/match/player_dialog.h"
#include "match/bowl_plan.h"
#include "screens/match/match_screen_fixture.h"
#include "screens/match/player_selection_dialog.h"

namespace {

class AwayUserSideTest : public MatchScreenFixture {
protected:
    // A club match in which the coach's side is side `userSide` (1 or 2),
    // the toss still to come.
    CMatch& addUserMatch(int userSide)
    {
        const std::vector<int32_t> clubs = defaultSeniorClubs();
        return appendClubMatch(820000 + static_cast<int32_t>(db_matches.size()), clubs[0], clubs[1], userSide);
    }

    // The coach's side wins the toss, takes `decision` (1 bat, 2 bowl) and
    // the match screen opens.
    CMatch& enterUserMatch(int userSide, int32_t decision)
    {
        CMatch& m = addUserMatch(userSide);
        m.mi_tossWinner = userSide == 1 ? m.mi_team1 : m.mi_team2;
        int32_t state = 0, chosen = 0;
        bool won = false;
        tossTheCoin(m, state, chosen, won);
        EXPECT_TRUE(won);
        chooseTossDecision(m, decision, chosen);
        recordFirstInningsStart(m);
        setScreen(m_application, kMatchScreen);
        readPlansSetAsideNote();
        return m;
    }

    static int32_t userTeam(const CMatch& m) { return m.mb_userSide1 ? m.mi_team1 : m.mi_team2; }
    static int32_t otherTeam(const CMatch& m) { return m.mb_userSide1 ? m.mi_team2 : m.mi_team1; }
};

// The toss on the pre-match screen: "Bat" and "Bowl" come up only when the
// coach's own side wins it, at home or away; otherwise the computer's choice
// is made at once and "Continue" is free. The match screen then opens on the
// coach's side's view: the fielding view (with "Change Bowler") when it is in
// the field, the batting view when it bats.
struct TossCase {
    int userSide;      // 1 home, 2 away
    int winnerSide;    // the side that wins the toss
    int32_t decision;  // the coach's choice when his side wins
};

class AwayUserTossTest : public AwayUserSideTest, public ::testing::WithParamInterface<TossCase> {};

TEST_P(AwayUserTossTest, TheTossAndTheViewGoByTheCoachsSide)
{
    const TossCase c = GetParam();
    CMatch& m = addUserMatch(c.userSide);
    m.mi_tossWinner = c.winnerSide == 1 ? m.mi_team1 : m.mi_team2;
    setScreen(m_application, kPreMatchScreen);
    ASSERT_EQ(5u, preMatchWidgets.mvp_widgets.size());
    CGUIObject* cont = preMatchWidgets.mvp_widgets[0];
    CGUIObject* toss = preMatchWidgets.mvp_widgets[2];
    CGUIObject* bat = preMatchWidgets.mvp_widgets[3];
    CGUIObject* bowl = preMatchWidgets.mvp_widgets[4];
    toss->mi_state = GUI_CLICKED;
    preMatchScreen_update();
    const bool userWon = c.userSide == c.winnerSide;
    EXPECT_EQ(c.winnerSide == 1 ? TOSS_WON_SIDE1 : TOSS_WON_SIDE2, g_tossState);
    EXPECT_EQ(userWon ? 1 : 0, bat->mb_visible);
    EXPECT_EQ(userWon ? 1 : 0, bowl->mb_visible);
    EXPECT_EQ(userWon ? 1 : 0, cont->mb_disabled);
    if (userWon) {
        EXPECT_EQ(TOSS_DECISION_NONE, g_tossDecision);
        (c.decision == 1 ? bat : bowl)->mi_state = GUI_CLICKED;
        preMatchScreen_update();
        EXPECT_EQ(c.decision == 1 ? userTeam(m) : otherTeam(m), m.mi_battingTeam);
        EXPECT_EQ(0, cont->mb_disabled);
    }
    cont->mi_state = GUI_CLICKED;
    preMatchScreen_update();
    ASSERT_EQ(kMatchScreen, m_application->mi_screenId);

    const bool userFields = m.currentInnings().mi_fieldingTeam == userTeam(m);
    if (userWon) {
        EXPECT_EQ(c.decision == 2, userFields);
    }
    EXPECT_EQ(userFields ? USER_FIELDING : USER_BATTING, g_userRole);
    EXPECT_EQ(userFields ? 1 : 0, g_changeBowlerButton->mb_visible);
    EXPECT_EQ(userFields ? 0 : 1, g_lockAggressionBoxes[0]->mb_visible);
}

INSTANTIATE_TEST_SUITE_P(BothEnds, AwayUserTossTest,
                         ::testing::Values(TossCase{1, 1, 2}, TossCase{1, 2, 0}, TossCase{2, 2, 2}, TossCase{2, 2, 1},
                                           TossCase{2, 1, 0}),
                         [](const ::testing::TestParamInfo<TossCase>& info) {
                             return "User" + std::to_string(info.param.userSide) + "Winner" +
                                    std::to_string(info.param.winnerSide) + "Decision" +
                                    std::to_string(info.param.decision);
                         });

// The away side in the field picks its bowler among its own men: its own
// keeper's box is shut and his row says he cannot bowl, while the row at the
// home side's keeper mark is an ordinary bowler's; each bar shows the
// stamina of the away side's own player in that row.
TEST_F(AwayUserSideTest, TheAwaySideInTheFieldChoosesAmongItsOwnBowlers)
{
    CMatch& m = enterUserMatch(2, 2);
    ASSERT_EQ(m.mi_team2, m.currentInnings().mi_fieldingTeam);
    ASSERT_EQ(USER_FIELDING, g_userRole);
    const int32_t keeper = m.mc_side2.getInningsSlotB(m.mi_curInnings);
    // The home side's keeper mark of this innings on another row, one that
    // bowls at neither end.
    int32_t homeMark = 0;
    while (homeMark == keeper || homeMark == m.mi_endBowler1 || homeMark == m.mi_endBowler2)
        ++homeMark;
    m.mc_side1.setInningsSlotB(homeMark, m.mi_curInnings);
    // The home side's players all but spent, the away side's fresh.
    for (CMatchPlayer& p : m.mc_side1.mc_players)
        p.mf_stamina = 12.0f;
    ASSERT_GT(m.mc_side2.mc_players[homeMark].mf_stamina, 50.0f);

    click(g_changeBowlerButton);
    ASSERT_EQ(1, g_playerSelectDialog->mb_visible);
    EXPECT_EQ(1, g_playerSelectBoxes[keeper]->mb_disabled);
    EXPECT_EQ(0, g_playerSelectBoxes[homeMark]->mb_disabled);

    g_playerSelectView = VIEW_INNINGS_FIGURES;
    CDrawList list;
    buildPlayerSelectContent(list, m, 0, 0);
    EXPECT_EQ("Wicket Keeper cannot bowl", textAtOr(list, 270, 92 + 25 * keeper));
    EXPECT_NE("Wicket Keeper cannot bowl", textAtOr(list, 270, 92 + 25 * homeMark));
    const int energy = static_cast<int>(m.mc_side2.mc_players[homeMark].mf_stamina);
    const CDrawRectItem* bar = filledRectAt(list, 641, 95 + 25 * homeMark, energy > 70 ? 18 : 11);
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(639 + energy, bar->x2);

    // The row at the home side's mark is a bowler like any other.
    click(g_playerSelectBoxes[homeMark]);
    EXPECT_EQ(homeMark, g_selectedPlayerRow);
    click(g_playerSelectConfirmButton);
    EXPECT_EQ(0, g_playerSelectDialog->mb_visible);
    EXPECT_EQ(homeMark, m.mi_bowler);
}

// The plan controls move the coach's own bowler. Away in the field, the
// panel's ">", the tactics tab's ">" and a plan saved from the editor each
// change the plan of the away side's bowler, not the home player in his row.
TEST_F(AwayUserSideTest, TheAwayFieldingSidesPlanControlsMoveItsOwnBowler)
{
    CMatch& m = enterUserMatch(2, 2);
    ASSERT_EQ(USER_FIELDING, g_userRole);
    ASSERT_TRUE(isSlot(m.mi_bowler));
    ASSERT_EQ(m.mi_bowler, m.mi_endBowler1);
    const int32_t a = m.mi_batsmanA;
    ASSERT_TRUE(isSlot(a));
    CMatchPlayer& bowler = m.mc_side2.mc_players[m.mi_bowler];
    CMatchPlayer& namesake = m.mc_side1.mc_players[m.mi_bowler];
    bowler.mi_bowlPlans[a] = 0;
    namesake.mi_bowlPlans[a] = 0;
    const CPlayer& p = db_players[static_cast<size_t>(checkPlayerIndex(bowler.mi_player))];
    const int32_t planClass = planClassOfBowlingType(p.mi_bowlingType);
    const std::vector<CBowlPlan>& table = *g_curBowlPlans[planClass < 0 ? 0 : planClass];
    const size_t size = table.size();
    click(g_aggressionButtons[1]);   // the panel's ">" against batsman 1
    EXPECT_EQ(1, bowler.mi_bowlPlans[a]);
    EXPECT_EQ(0, namesake.mi_bowlPlans[a]);
    // The panel counts the away bowler's plan.
    matchScreen_draw();
    EXPECT_EQ("2/" + std::to_string(size), textAtOr(g_matchDrawLists, 175, 291));

    // The bowler's name opens his dialog; its upper ">" steps on.
    click(g_panelNameSpots[0]);
    ASSERT_TRUE(g_playerDialogBox->mb_visible);
    click(g_planNextButton1);
    EXPECT_EQ(2, bowler.mi_bowlPlans[a]);
    EXPECT_EQ(0, namesake.mi_bowlPlans[a]);
    click(g_playerDialogClose);
    ASSERT_FALSE(g_playerDialogBox->mb_visible);

    // A plan renamed in the editor is saved as a new plan, and the away
    // bowler follows it against batsman 1.
    click(g_bowlPlanSpots[0]);
    ASSERT_TRUE(g_bowlPlanEditorDialog->mb_visible);
    ASSERT_EQ(0, g_bowlPlanBatsman);
    g_bowlPlanNameEdit->setCaption("Away side's own plan");
    click(g_bowlPlanDoneButton);
    ASSERT_EQ(size + 1, table.size());
    EXPECT_EQ(table.back().mi_id, bowler.mi_bowlPlans[a]);
    EXPECT_EQ(0, namesake.mi_bowlPlans[a]);
}

// Away at the crease, ">" raises the away batsman's aggression and the lock
// box locks him; the home player in his team-sheet row keeps his own.
TEST_F(AwayUserSideTest, TheAwayBattingSidesButtonsMoveItsOwnBatsman)
{
    CMatch& m = enterUserMatch(2, 1);
    ASSERT_EQ(USER_BATTING, g_userRole);
    const CInnings& innings = m.currentInnings();
    ASSERT_EQ(m.mi_team2, innings.mi_battingTeam);
    const int32_t b1 = m.mi_endBowler1;
    ASSERT_TRUE(isSlot(b1));
    const int32_t line = innings.mi_battingOrder[m.mi_batsmanA];
    CMatchPlayer& batsman = m.mc_side2.mc_players[line];
    CMatchPlayer& namesake = m.mc_side1.mc_players[line];
    setBattingAggressionLocked(m, 1, false);
    batsman.mf_opponentValue[b1] = 50.0f;
    namesake.mf_opponentValue[b1] = 50.0f;
    click(g_aggressionButtons[1]);   // batsman 1 against bowler 1, ">"
    EXPECT_FLOAT_EQ(60.0f, batsman.mf_opponentValue[b1]);
    EXPECT_FLOAT_EQ(50.0f, namesake.mf_opponentValue[b1]);

    const int32_t namesakeMark = namesake.mi_unused[0];
    g_lockAggressionBoxes[0]->mb_checked = 1;   // the coach ticks the box
    click(g_lockAggressionBoxes[0]);
    EXPECT_TRUE(battingAggressionLocked(m, 1));
    EXPECT_EQ(0, batsman.mi_unused[0]);
    EXPECT_EQ(namesakeMark, namesake.mi_unused[0]);
}

// A wicket of the coach's side at the crease, at home or away, brings the
// next-batsman prompt once its message is dismissed; a wicket taken by his
// side in the field does not. Played ball by ball from the main button until
// the first wicket falls.
struct WicketCase {
    int userSide;
    int32_t decision;
};

class AwayUserWicketTest : public AwayUserSideTest, public ::testing::WithParamInterface<WicketCase> {};

TEST_P(AwayUserWicketTest, OnlyTheCoachsBattingSideIsAskedForTheNextBatsman)
{
    const WicketCase c = GetParam();
    g_playMode = PLAYMODE_MANUAL_BALL;
    CMatch& m = enterUserMatch(c.userSide, c.decision);
    const bool userBats = m.currentInnings().mi_battingTeam == userTeam(m);
    ASSERT_EQ(c.decision == 1, userBats);
    bool wicket = false;
    for (int guard = 0; guard < 3000 && !wicket; ++guard) {
        if (animationDialogVisible()) {
            while (animationDialogVisible())
                matchScreen_postUpdate();
        } else if (g_messageDialog->mb_visible) {
            wicket = currentMatchMessage().mi_kind == kMessageWicket;
            click(g_messageContinueButton);
        } else if (g_playerSelectDialog->mb_visible) {
            ASSERT_STREQ("Select New Bowler", g_playerSelectDialog->ms_caption);
            click(g_playerSelectConfirmButton);
        } else {
            ASSERT_EQ(0, m.mi_curInnings) << "the first innings ended without a wicket";
            click(g_mainButton);
        }
    }
    ASSERT_TRUE(wicket);
    while (g_messageDialog->mb_visible)
        click(g_messageContinueButton);
    EXPECT_EQ(userBats ? 1 : 0, g_playerSelectDialog->mb_visible);
    if (userBats) {
        EXPECT_STREQ("Select Next Batsman", g_playerSelectDialog->ms_caption);
    }
}

INSTANTIATE_TEST_SUITE_P(BothEnds, AwayUserWicketTest,
                         ::testing::Values(WicketCase{1, 1}, WicketCase{1, 2}, WicketCase{2, 1}, WicketCase{2, 2}),
                         [](const ::testing::TestParamInfo<WicketCase>& info) {
                             return "User" + std::to_string(info.param.userSide) +
                                    (info.param.decision == 1 ? "Bats" : "Fields");
                         });

}  // namespace
