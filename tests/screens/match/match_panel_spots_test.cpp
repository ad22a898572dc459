// The player panels' spots clicked in the chase of a match played through the
// screen, on SDL's dummy driver, at a ball where every "which one" differs:
// the over is bowled from the second end, the second batsman is on strike and
// the card of the first innings is on view. The name spots, the plan spots,
// the "Info" buttons, the aggression and plan buttons, the scoreboard and card
// rows and the player dialog's plan buttons each act on their own player of
// the innings being played; "Change Bowler" after an over from the second end
// replaces the bowler due at the first.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "data/helpers.h"
#include "gui/draw_list.h"
#include "gui/draw_list_probe.h"
#include "gui/lists.h"
#include "match/bowl_plan.h"
#include "platform/log.h"
#include "platform/random.h"
#include "screens/match/bowl_plan_editor_dialog.h"
#include "screens/match/delivery_animation.h"
#include "screens/match/match_panel_controls.h"
#include "screens/match/match_panel_state.h"
#include "screens/match/match_panels.h"
#include "screens/match/match_screen_fixture.h"
#include "screens/match/player_dialog.h"
#include "screens/match/player_selection_dialog.h"

namespace {

class PanelSpotsTest : public MatchScreenFixture {
protected:
    void SetUp() override
    {
        MatchScreenFixture::SetUp();
        m_savedScorePanel = g_scorePanelView;
        m_savedViewed = g_viewedInnings;
    }

    void TearDown() override
    {
        stopLogCapture();
        MatchScreenFixture::TearDown();
        g_scorePanelView = m_savedScorePanel;
        g_viewedInnings = m_savedViewed;
    }

    // Ball by ball through the screen, across the innings break, until
    // `stop` holds between balls with nothing open.
    bool playUntil(const std::function<bool(const CMatch&)>& stop)
    {
        CMatch& m = *db_matches[0];
        for (int guard = 0; guard < 2000 && m.mi_state != kStateMatchOver; ++guard) {
            answerEverything();
            if (m.mi_state == kStatePlay && g_playState == PLAYSTATE_HALTED && !g_playerDialogBox->mb_visible &&
                stop(m))
                return true;
            if (g_nextStageButton->mb_visible && !g_nextStageButton->mb_disabled)
                click(g_nextStageButton);
            else
                click(g_mainButton);
        }
        return false;
    }

    // A seeded match entered with the user's toss decision (1 bat, 2 field),
    // played into the chase to an over from the second end with the second
    // batsman on strike, and the card of the first innings put on view with
    // its spot.
    // Null when the match never reaches such a ball.
    CMatch* chaseAtTheSecondEnd(int32_t decision)
    {
        seedRandom(7);
        g_playMode = PLAYMODE_MANUAL_BALL;
        addMatch(0);
        CMatch& m = enterMatch(decision);
        const bool found = playUntil([](const CMatch& match) {
            return match.mi_curInnings == 1 && match.currentInnings().mi_legalBalls > 6 &&
                   isSlot(match.mi_bowler) && match.mi_bowler == match.mi_endBowler2 &&
                   match.mi_endBowler1 != match.mi_endBowler2 && match.mi_striker == match.mi_batsmanB &&
                   match.mi_batsmanA != match.mi_batsmanB;
        });
        if (!found)
            return nullptr;
        click(g_inningsSpots[0]);
        return g_viewedInnings == 0 ? &m : nullptr;
    }

    // The team-sheet entry of a bowler of the side fielding now.
    static const CMatchPlayer& entryOf(const CMatch& m, int32_t slot)
    {
        return m.sheetOf(m.currentInnings().mi_fieldingTeam).mc_players[slot];
    }

    static const std::vector<CBowlPlan>& tableOf(const CMatch& m, int32_t slot)
    {
        const CPlayer& p = getPlayer(checkPlayerNumber(entryOf(m, slot).mi_player));
        const int32_t planClass = planClassOfBowlingType(p.mi_bowlingType);
        return *g_curBowlPlans[planClass < 0 ? 0 : planClass];
    }

    static std::string planName(const CMatch& m, int32_t slot, int32_t position)
    {
        const std::vector<CBowlPlan>& table = tableOf(m, slot);
        const int32_t index = entryOf(m, slot).mi_bowlPlans[position];
        return index >= 0 && static_cast<size_t>(index) < table.size() ? table[static_cast<size_t>(index)].ms_name
                                                                       : std::string("<none>");
    }

    // The plan entry of a bowler against a batting position.
    static int32_t planOf(const CMatch& m, int32_t slot, int32_t position)
    {
        return entryOf(m, slot).mi_bowlPlans[position];
    }

    static std::string bowlerName(const CMatch& m, int32_t slot)
    {
        const CPlayer& p = getPlayer(checkPlayerNumber(m.currentInnings().mc_bowling[slot].mi_player));
        return std::string(p.ms_firstName) + " " + p.ms_surname;
    }

    // The dialog's heading, built as it is drawn.
    static std::string dialogHeading(const CMatch& m)
    {
        CDrawList content;
        buildPlayerDialogContent(content, m);
        return textAtOr(content, 588, 48);
    }

    // A press and a release of the left button on the middle of a screen
    // widget, each followed by a logic tick.
    void mouseClick(const CGUIObject* w)
    {
        MatchScreenFixture::mouseClick(w->mi_x + w->mi_w / 2, w->mi_y + w->mi_h / 2);
    }

    void closeDialog()
    {
        click(g_playerDialogClose);
        ASSERT_FALSE(g_playerDialogBox->mb_visible);
    }

    int32_t m_savedScorePanel = 0;
    int32_t m_savedViewed = 0;
};

// The user fields in the chase: the bowling panel shows the bowler of the
// over from the innings being played; its name spot opens the dialog on him,
// whose plan buttons and "Edit" work his plans against their own batsman; the
// lower name spot opens nothing.
TEST_F(PanelSpotsTest, TheFieldingNameSpotOpensTheBowlerOfTheOver)
{
    CMatch* played = chaseAtTheSecondEnd(1);
    ASSERT_NE(nullptr, played) << "no ball of the chase from the second end to the second batsman";
    CMatch& m = *played;
    ASSERT_EQ(USER_FIELDING, g_userRole);
    const int32_t on = m.mi_bowler;
    const int32_t other = m.mi_endBowler1;
    const CPlayer& shown = getPlayer(checkPlayerNumber(m.currentInnings().mc_bowling[on].mi_player));
    EXPECT_EQ(shown.ms_surname, textAtOr(g_matchDrawLists, 75, 148)) << "the panel shows the bowler of the over";

    click(g_panelNameSpots[1]);
    EXPECT_FALSE(g_playerDialogBox->mb_visible) << "the lower name spot is no batsman's while the user fields";

    click(g_panelNameSpots[0]);
    ASSERT_TRUE(g_playerDialogBox->mb_visible);
    EXPECT_EQ(on, g_playerDialogSlot);
    EXPECT_EQ(1, g_playerDialogInnings) << "the innings being played, not the card on view";
    EXPECT_EQ(PLAYERDIALOG_BOWLER1, g_playerDialogKind);
    EXPECT_EQ(bowlerName(m, on), dialogHeading(m));
    ASSERT_EQ(1, g_playerDialogTab) << "the tactics of a bowler of the user's side";

    // The second row's ">" steps his plan against the second batsman only.
    const int32_t a = m.mi_batsmanA, b = m.mi_batsmanB;
    const int32_t planA = planOf(m, on, a), planB = planOf(m, on, b);
    const int32_t otherA = planOf(m, other, a), otherB = planOf(m, other, b);
    const bool last = planB + 1 >= static_cast<int32_t>(tableOf(m, on).size());
    click(last ? g_planPrevButton2 : g_planNextButton2);
    EXPECT_EQ(last ? planB - 1 : planB + 1, planOf(m, on, b));
    EXPECT_EQ(planA, planOf(m, on, a));
    EXPECT_EQ(otherA, planOf(m, other, a));
    EXPECT_EQ(otherB, planOf(m, other, b));

    // "Edit" on that row hands that plan of his to the editor.
    click(g_planEditButton2);
    ASSERT_TRUE(g_bowlPlanEditorDialog->mb_visible);
    EXPECT_EQ(on, g_bowlPlanBowlerSlot);
    EXPECT_EQ(1, g_bowlPlanBatsman);
    EXPECT_EQ(1, g_bowlPlanInnings);
    EXPECT_EQ(planName(m, on, b), g_bowlPlanNameEdit->ms_caption);
    click(g_bowlPlanCancelButton);
}

// The user fields in the chase: the panel's ">" beside the second batsman
// steps the plan of the bowler of the over against him, and each plan spot
// opens the editor on its bowler's plan against its batsman (the first two
// the bowler of the over's, the other two the other end's), in the innings
// being played, and logs who is on.
TEST_F(PanelSpotsTest, EachPlanSpotOpensItsBowlersPlanAgainstItsBatsman)
{
    CMatch* played = chaseAtTheSecondEnd(1);
    ASSERT_NE(nullptr, played) << "no ball of the chase from the second end to the second batsman";
    CMatch& m = *played;
    ASSERT_EQ(USER_FIELDING, g_userRole);
    const int32_t on = m.mi_bowler, other = m.mi_endBowler1;
    const int32_t a = m.mi_batsmanA, b = m.mi_batsmanB;
    const int32_t planB = planOf(m, on, b), otherB = planOf(m, other, b);
    const bool last = planB + 1 >= static_cast<int32_t>(tableOf(m, on).size());
    click(g_aggressionButtons[last ? 2 : 3]);   // the second batsman's "<" or ">"
    EXPECT_EQ(last ? planB - 1 : planB + 1, planOf(m, on, b));
    EXPECT_EQ(otherB, planOf(m, other, b)) << "the other end's bowler keeps his plan";
    ASSERT_NE(planName(m, on, a), planName(m, on, b)) << "the two batsmen's plans must differ to tell them apart";

    const struct {
        int spot;
        int32_t bowler, position;
    } spots[] = {{0, on, a}, {1, on, b}, {2, other, a}, {3, other, b}};
    for (const auto& s : spots) {
        SCOPED_TRACE("spot " + std::to_string(s.spot));
        startLogCapture();
        click(g_bowlPlanSpots[s.spot]);
        const std::string log = capturedLog();
        stopLogCapture();
        ASSERT_TRUE(g_bowlPlanEditorDialog->mb_visible);
        EXPECT_EQ(s.bowler, g_bowlPlanBowlerSlot);
        EXPECT_EQ(s.spot % 2, g_bowlPlanBatsman);
        EXPECT_EQ(1, g_bowlPlanInnings);
        EXPECT_EQ(planName(m, s.bowler, s.position), g_bowlPlanNameEdit->ms_caption);
        char line[160];
        std::snprintf(line, sizeof line,
                      "Plan spot %d: the bowler of the over %d, at the ends %d and %d; batsman 2 on strike", s.spot,
                      on, other, on);
        EXPECT_NE(std::string::npos, log.find(line)) << log;
        click(g_bowlPlanCancelButton);
        EXPECT_FALSE(g_bowlPlanEditorDialog->mb_visible);
    }
}

// The user bats in the chase with the second batsman on strike: each name
// spot, "Info" button and aggression button is its own batsman's (the upper
// the first batsman's, not the striker's), each aggression pair its own end's
// bowler; the scoreboard's third row opens the bowler of the over, the card's
// rows of the current innings the batsmen by their place, and the bowling
// rows the bowlers by their end.
TEST_F(PanelSpotsTest, TheBattingSpotsNameTheirOwnBatsmanAndBowler)
{
    CMatch* played = chaseAtTheSecondEnd(2);
    ASSERT_NE(nullptr, played) << "no ball of the chase from the second end to the second batsman";
    CMatch& m = *played;
    ASSERT_EQ(USER_BATTING, g_userRole);
    const CInnings& innings = m.currentInnings();
    const int32_t a = m.mi_batsmanA, b = m.mi_batsmanB;
    const int32_t lineA = innings.mi_battingOrder[a], lineB = innings.mi_battingOrder[b];
    const int32_t on = m.mi_bowler, other = m.mi_endBowler1;

    // The panel, drawn with the first innings' card on view, is the
    // innings being played: the first batsman above, in white, the second
    // below in the striker's yellow, and the bowler of the over.
    const CPlayer& pa = getPlayer(checkPlayerNumber(innings.mc_batting[lineA].mi_player));
    const CPlayer& pb = getPlayer(checkPlayerNumber(innings.mc_batting[lineB].mi_player));
    const CDrawTextItem* upper = textAt(g_matchDrawLists, 10, 109);
    const CDrawTextItem* lower = textAt(g_matchDrawLists, 10, 313);
    ASSERT_NE(nullptr, upper);
    ASSERT_NE(nullptr, lower);
    EXPECT_EQ(std::string(pa.getFullName()), upper->text);
    EXPECT_EQ(2, upper->colour);
    EXPECT_EQ(std::string(pb.ms_initials) + " " + pb.ms_surname, lower->text);
    EXPECT_EQ(7, lower->colour);
    EXPECT_EQ(shortPlayerName(innings.mc_bowling[on].mi_player), textAtOr(g_matchDrawLists, 10, 527));

    const struct {
        int spot;
        int32_t kind, line;
    } names[] = {{0, 501, lineA}, {1, 502, lineB}};
    for (const auto& n : names) {
        SCOPED_TRACE("name spot " + std::to_string(n.spot));
        click(g_panelNameSpots[n.spot]);
        ASSERT_TRUE(g_playerDialogBox->mb_visible);
        EXPECT_EQ(n.kind, g_playerDialogKind);
        EXPECT_EQ(n.line, g_playerDialogSlot);
        EXPECT_EQ(1, g_playerDialogInnings) << "the innings being played, not the card on view";
        ASSERT_NO_FATAL_FAILURE(closeDialog());
    }
    for (int k = 0; k < 2; ++k) {
        click(g_batsmanInfoButtons[k]);
        ASSERT_TRUE(g_rowMenu->mb_visible) << k;
        EXPECT_EQ(3, g_rowMenuContext[0]) << k;
        EXPECT_EQ(k == 0 ? lineA : lineB, g_rowMenuContext[1]) << k;
        g_rowMenu->close();
    }

    // The first batsman unlocked: his ">" against bowler 1 moves his
    // aggression against the first end's bowler, against bowler 2 the
    // second end's; the striker's values stay.
    CMatchSide& batting = m.sheetOf(innings.mi_battingTeam);
    CMatchPlayer& first = batting.mc_players[lineA];
    const CMatchPlayer& second = batting.mc_players[lineB];
    mouseClick(g_lockAggressionBoxes[0]);
    ASSERT_FALSE(battingAggressionLocked(m, 1));
    const std::vector<float> secondBefore(std::begin(second.mf_opponentValue), std::end(second.mf_opponentValue));
    const struct {
        int button;
        int32_t moved, kept;
    } pairs[] = {{1, other, on}, {3, on, other}};
    for (const auto& p : pairs) {
        SCOPED_TRACE("button " + std::to_string(p.button));
        first.mf_opponentValue[p.moved] = 50.0f;
        first.mf_opponentValue[p.kept] = 50.0f;
        click(g_aggressionButtons[p.button]);
        EXPECT_FLOAT_EQ(60.0f, first.mf_opponentValue[p.moved]);
        EXPECT_FLOAT_EQ(50.0f, first.mf_opponentValue[p.kept]);
    }
    EXPECT_EQ(secondBefore, std::vector<float>(std::begin(second.mf_opponentValue), std::end(second.mf_opponentValue)));

    // The scoreboard: the first two rows are the batsmen, the third the
    // bowler of the over, from the second end.
    click(g_viewModeButton);
    ASSERT_EQ(SCOREPANEL_SCOREBOARD, g_scorePanelView);
    const struct {
        int row;
        int32_t kind, line;
    } board[] = {{0, 501, lineA}, {1, 502, lineB}, {2, 505, on}};
    for (const auto& r : board) {
        SCOPED_TRACE("scoreboard row " + std::to_string(r.row));
        click(g_battingRowSpots[r.row]);
        ASSERT_TRUE(g_playerDialogBox->mb_visible);
        EXPECT_EQ(r.kind, g_playerDialogKind);
        EXPECT_EQ(r.line, g_playerDialogSlot);
        EXPECT_EQ(1, g_playerDialogInnings);
        ASSERT_NO_FATAL_FAILURE(closeDialog());
    }

    // The card of the innings being played: a batsman's row by his place,
    // a bowler's row by his end.
    click(g_viewModeButton);
    ASSERT_EQ(SCOREPANEL_CARD, g_scorePanelView);
    ASSERT_EQ(1, g_viewedInnings);
    for (const int32_t position : {a, b}) {
        SCOPED_TRACE("card row " + std::to_string(position));
        click(g_battingRowSpots[position]);
        ASSERT_TRUE(g_playerDialogBox->mb_visible);
        EXPECT_EQ(position == a ? 501 : 502, g_playerDialogKind);
        EXPECT_EQ(innings.mi_battingOrder[position], g_playerDialogSlot);
        ASSERT_NO_FATAL_FAILURE(closeDialog());
    }
    int bowlersClicked = 0;
    for (int r = 0; r < 5; ++r) {
        const int32_t line = g_bowlingRowLines[r];
        if (!g_bowlingRowSpots[r]->mb_visible || (line != on && line != other))
            continue;
        SCOPED_TRACE("bowling row " + std::to_string(r));
        click(g_bowlingRowSpots[r]);
        ASSERT_TRUE(g_playerDialogBox->mb_visible);
        EXPECT_EQ(line == other ? 504 : 505, g_playerDialogKind);
        EXPECT_EQ(line, g_playerDialogSlot);
        EXPECT_EQ(bowlerName(m, line), dialogHeading(m));
        ASSERT_NO_FATAL_FAILURE(closeDialog());
        ++bowlersClicked;
    }
    EXPECT_EQ(2, bowlersClicked) << "both end bowlers have a row on the card";
}

// "Change Bowler" once an over from the second end is done: the bowler of
// that over may not be chosen, the one due at the first end is offered, and
// the bowler chosen instead takes the first end and bowls the next ball; the
// second end keeps its bowler.
TEST_F(PanelSpotsTest, ChangeBowlerAfterAnOverFromTheSecondEndReplacesTheFirstEnd)
{
    seedRandom(7);
    g_playMode = PLAYMODE_MANUAL_BALL;
    addMatch(0);
    CMatch& m = enterMatch(2);
    ASSERT_EQ(USER_FIELDING, g_userRole);
    ASSERT_TRUE(playUntil([](const CMatch& match) { return match.currentInnings().mi_legalBalls == 12; }));
    const int32_t end1 = m.mi_endBowler1, end2 = m.mi_endBowler2;
    ASSERT_NE(end1, end2);
    ASSERT_EQ(end1, m.mi_bowler) << "the first end is due";
    ASSERT_EQ(6, m.currentInnings().mc_bowling[end2].mi_balls) << "the second over was bowled from the second end";
    ASSERT_FALSE(g_changeBowlerButton->mb_disabled);

    click(g_changeBowlerButton);
    ASSERT_TRUE(g_playerSelectDialog->mb_visible);
    EXPECT_TRUE(g_playerSelectBoxes[end2]->mb_disabled) << "the bowler of the last over";
    EXPECT_FALSE(g_playerSelectBoxes[end1]->mb_disabled);
    EXPECT_EQ(end1, g_selectedPlayerRow) << "the bowler due";
    const int32_t keeper = m.fieldingSheet().getInningsSlotB(m.mi_curInnings);
    int32_t fresh = -1;
    for (int32_t r = 0; r < 11 && fresh < 0; ++r)
        if (r != end1 && r != end2 && r != keeper && !g_playerSelectBoxes[r]->mb_disabled)
            fresh = r;
    ASSERT_GE(fresh, 0);
    click(g_playerSelectBoxes[fresh]);
    click(g_playerSelectConfirmButton);
    ASSERT_FALSE(g_playerSelectDialog->mb_visible);
    EXPECT_EQ(fresh, m.mi_endBowler1);
    EXPECT_EQ(end2, m.mi_endBowler2);
    EXPECT_EQ(fresh, m.mi_bowler);

    const size_t records = m.mvo_ballRecords.size();
    ASSERT_TRUE(playUntil([&](const CMatch& match) { return match.mvo_ballRecords.size() > records; }));
    EXPECT_EQ(m.currentInnings().mc_bowling[fresh].mi_player, m.mvo_ballRecords[records].mi_bowler)
        << "the next ball is the new bowler's";
    EXPECT_EQ(6, m.currentInnings().mc_bowling[end1].mi_balls);
    EXPECT_EQ(6, m.currentInnings().mc_bowling[end2].mi_balls);
}

}  // namespace
