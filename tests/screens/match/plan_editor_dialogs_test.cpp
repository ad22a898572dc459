// The bowl plan editor and the field editor on the match screen, on SDL's
// dummy driver: opened from the fielding panel's plan spots, the ball list's
// controls, saving and choosing plans, the field editor's drags, its
// leg-side rule and a field made there bowled on the next ball; and the
// plan drawings the player dialog shares.

#include <algorithm>
#include <cstring>
#include <iterator>
#include <sstream>
#include <string>

#include <SDL/SDL_ttf.h>

#include "app/main_loop.h"
#include "data/helpers.h"
#include "data/places.h"
#include "data/tables.h"
#include "match/field_editing.h"
#include "match/plan_editing.h"
#include "people/history_files.h"
#include "platform/log.h"
#include "save/save_game.h"
#include "screens/match/bowl_plan_editor_dialog.h"
#include "screens/match/player_dialog.h"
#include "screens/match/field_editor_dialog.h"
#include "screens/match/delivery_animation.h"
#include "screens/match/player_selection_dialog.h"
#include "gui/draw.h"
#include "gui/popup.h"
#include "gui/picture_files.h"
#include "gui/draw_list_probe.h"
#include "screens/match/match_panel_state.h"
#include "screens/match/match_screen_fixture.h"
#include "screens/match/screen_text_probe.h"

namespace {

// The field editor drawn on black: its ground picture and the fielders'
// picture (when an earlier screen loaded them) are left out and the names
// switch is off; all three come back, with no fielder marked, at the end.
struct FieldEditorOnBlack {
    explicit FieldEditorOnBlack(CSprite& picture) : ground(picture)
    {
        ground.mp_surface = nullptr;
        g_animSprites[4] = nullptr;
        g_fieldShowNames = 0;
    }
    ~FieldEditorOnBlack()
    {
        ground.mp_surface = groundSurface;
        g_animSprites[4] = fielder;
        g_fieldShowNames = showNames;
        g_fieldSelectedSlot = -1;
    }
    FieldEditorOnBlack(const FieldEditorOnBlack&) = delete;
    FieldEditorOnBlack& operator=(const FieldEditorOnBlack&) = delete;

    CSprite& ground;
    SDL_Surface* groundSurface = ground.mp_surface;
    CSprite* fielder = g_animSprites[4];
    uint8_t showNames = g_fieldShowNames;
};

class PlanEditorDialogsTest : public MatchScreenFixture {
protected:
    void SetUp() override
    {
        MatchScreenFixture::SetUp();
        g_playMode = PLAYMODE_MANUAL_BALL;
        addMatch(0);
        m_match = &enterMatch(2);
        ASSERT_EQ(USER_FIELDING, g_userRole);
        ASSERT_TRUE(isSlot(m_match->mi_endBowler1));
        ASSERT_NE(nullptr, g_curFieldSetups);
        m_setupsBefore = g_curFieldSetups->size();
    }

    CMatchPlayer& bowler1()
    {
        CMatch& m = *m_match;
        return m.sheetOf(m.currentInnings().mi_fieldingTeam).mc_players[m.mi_endBowler1];
    }

    std::vector<CBowlPlan>& planTable()
    {
        const CPlayer& p = db_players[static_cast<size_t>(checkPlayerIndex(bowler1().mi_player))];
        const int32_t planClass = planClassOfBowlingType(p.mi_bowlingType);
        return *g_curBowlPlans[planClass < 0 ? 0 : planClass];
    }

    // The plan table of the class of the bowler in a fielding slot.
    std::vector<CBowlPlan>& tableOf(int32_t slot)
    {
        CMatch& m = *m_match;
        const CMatchPlayer& entry = m.sheetOf(m.currentInnings().mi_fieldingTeam).mc_players[slot];
        const CPlayer& p = db_players[static_cast<size_t>(checkPlayerIndex(entry.mi_player))];
        const int32_t planClass = planClassOfBowlingType(p.mi_bowlingType);
        return *g_curBowlPlans[planClass < 0 ? 0 : planClass];
    }

    // The spot of bowler 1 against the batsman on strike.
    int strikerSpot() const { return m_match->mi_striker == m_match->mi_batsmanA ? 0 : 1; }

    void typeName(CEditText* box, const char* name) { box->setCaption(name); }

    // The mouse at a screen point with the left button up or down, one tick.
    void mouse(int x, int y, bool left)
    {
        m_window->mi_mouseX = x;
        m_window->mi_mouseY = y;
        m_window->mb_leftButton = left ? 1 : 0;
        matchScreen_update();
    }

    // The screen point of a fielding position in the field editor.
    static int screenX(int32_t position)
    {
        return g_fieldEditorDialog->mi_x + 30 + db_fieldingPositions[static_cast<size_t>(position)].mi_x;
    }
    static int screenY(int32_t position)
    {
        return g_fieldEditorDialog->mi_y + 60 + db_fieldingPositions[static_cast<size_t>(position)].mi_y;
    }

    // Drags the fielder of a slot and drops him on a position.
    void drag(int slot, int32_t to)
    {
        const int32_t from = g_editedFieldSetup.mi_positions[slot];
        mouse(screenX(from), screenY(from), true);
        ASSERT_EQ(1, g_fieldDragging);
        ASSERT_EQ(slot, g_fieldSelectedSlot);
        mouse(screenX(to), screenY(to), false);
        ASSERT_EQ(0, g_fieldDragging);
    }

    static int fieldSlotOfPosition(int32_t position)
    {
        for (int slot = 0; slot < 9; ++slot)
            if (g_editedFieldSetup.mi_positions[slot] == position)
                return slot;
        return -1;
    }

    // A position no fielder of the working field holds, behind square on the
    // leg side or not.
    static int32_t freePosition(bool legBehind)
    {
        for (size_t j = 0; j < db_fieldingPositions.size(); ++j) {
            if ((db_fieldingPositions[j].mb_legBehindSquare != 0) != legBehind)
                continue;
            bool used = false;
            for (int32_t p : g_editedFieldSetup.mi_positions)
                used = used || p == static_cast<int32_t>(j);
            if (!used)
                return static_cast<int32_t>(j);
        }
        return -1;
    }

    // Bowls on (past the messages of the start of play) until a ball is
    // down.
    void bowlOneBall()
    {
        CMatch& m = *m_match;
        auto delivered = [&m] { return m.currentInnings().mi_legalBalls + m.currentInnings().mi_extraDeliveries; };
        const int32_t balls = delivered();
        for (int k = 0; k < 5 && delivered() == balls; ++k) {
            clearMatchMessages();
            g_messageDialog->reset();
            click(g_mainButton);
        }
        ASSERT_EQ(balls + 1, delivered());
    }

    // Bowls on, answering every message and choosing the bowler due (or
    // the first free one) at each change of ends, until an over is being
    // bowled from the second end.
    void bowlToTheSecondEnd()
    {
        CMatch& m = *m_match;
        for (int k = 0; k < 300; ++k) {
            if (m.mi_bowler == m.mi_endBowler2 && m.mi_endBowler2 != m.mi_endBowler1 && isSlot(m.mi_bowler) &&
                !g_playerSelectDialog->mb_visible)
                return;
            clearMatchMessages();
            g_messageDialog->reset();
            if (g_playerSelectDialog->mb_visible) {
                if (!isSlot(g_selectedPlayerRow)) {
                    const int32_t keeper = m.fieldingSheet().getInningsSlotB(m.mi_curInnings);
                    int32_t row = 0;
                    while (row == keeper || row == m.mi_endBowler1)
                        ++row;
                    click(g_playerSelectBoxes[row]);
                }
                click(g_playerSelectConfirmButton);
                continue;
            }
            click(g_mainButton);
            while (animationDialogVisible())
                matchScreen_postUpdate();
        }
        FAIL() << "no over from the second end: bowler " << m.mi_bowler << ", ends " << m.mi_endBowler1 << " and "
               << m.mi_endBowler2 << ", " << m.currentInnings().mi_legalBalls << " balls, play state "
               << m.mi_playState << ", select " << g_playerSelectDialog->mb_visible << ", messages "
               << g_matchMessages.size();
    }

    // A fielder moved to a free place of the same kind (inside or outside
    // the fielding circle, not behind square on the leg side), so that the
    // plan keeps to the fielding restrictions.
    void moveOneFielder()
    {
        int slot = 0;
        int32_t target = -1;
        for (; slot < 9 && target < 0; ++slot) {
            const CFieldingPosition& from =
                db_fieldingPositions[static_cast<size_t>(g_editedFieldSetup.mi_positions[slot])];
            if (from.mb_legBehindSquare)
                continue;
            for (size_t j = 0; j < db_fieldingPositions.size() && target < 0; ++j)
                if (db_fieldingPositions[j].mb_restricted == from.mb_restricted &&
                    !db_fieldingPositions[j].mb_legBehindSquare && fieldSlotOfPosition(static_cast<int32_t>(j)) < 0)
                    target = static_cast<int32_t>(j);
        }
        ASSERT_GE(target, 0);
        drag(slot - 1, target);
        ASSERT_EQ(1, g_fieldModified);
    }

    CMatch* m_match = nullptr;
    size_t m_setupsBefore = 0;
};

TEST_F(PlanEditorDialogsTest, ASpotOpensTheEditorOnTheBowlersPlanAndCancelKeepsTheTable)
{
    CMatch& m = *m_match;
    const std::vector<CBowlPlan> before = planTable();
    const int32_t index = bowler1().mi_bowlPlans[m.mi_batsmanA];
    ASSERT_LT(static_cast<size_t>(index), before.size());
    const CBowlPlan& plan = before[static_cast<size_t>(index)];

    click(g_bowlPlanSpots[0]);
    ASSERT_EQ(1, g_bowlPlanEditorDialog->mb_visible);
    EXPECT_EQ(1, g_bowlPlanEditorDialog->mb_modal);
    EXPECT_EQ(PLAYSTATE_HALTED, g_playState);
    EXPECT_STREQ(plan.ms_name, g_bowlPlanNameEdit->ms_caption);
    EXPECT_EQ(plan.mvo_balls.size(), g_editedBowlPlan.mvo_balls.size());
    EXPECT_EQ(0, g_editedBallIndex);
    const int balls = static_cast<int>(plan.mvo_balls.size());
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(k < balls ? 1 : 0, g_bowlPlanBallSpots[k]->mb_visible) << k;
    EXPECT_EQ(balls < 6 ? 0 : 1, g_bowlPlanAddButton->mb_disabled);
    EXPECT_EQ(balls > 1 ? 0 : 1, g_bowlPlanRemoveButton->mb_disabled);

    // While the editor is open the screen's own buttons take no input.
    const int32_t legal = m.currentInnings().mi_legalBalls + m.currentInnings().mi_extraDeliveries;
    click(g_mainButton);
    EXPECT_EQ(legal, m.currentInnings().mi_legalBalls + m.currentInnings().mi_extraDeliveries);

    click(g_bowlPlanSideButton);
    click(g_bowlPlanLengthButton);
    EXPECT_EQ(1, g_bowlPlanModified);
    click(g_bowlPlanCancelButton);
    EXPECT_EQ(0, g_bowlPlanEditorDialog->mb_visible);
    EXPECT_EQ(0, g_bowlPlanModified);
    ASSERT_EQ(before.size(), planTable().size());
    EXPECT_EQ(before[static_cast<size_t>(index)].mvo_balls[0].mi_bowlSide,
              planTable()[static_cast<size_t>(index)].mvo_balls[0].mi_bowlSide);
    EXPECT_EQ(index, bowler1().mi_bowlPlans[m.mi_batsmanA]);
}

TEST_F(PlanEditorDialogsTest, DoneSavesAChangedPlanTheBowlerThenFollows)
{
    CMatch& m = *m_match;
    const size_t size = planTable().size();
    const int32_t builtIn = bowler1().mi_bowlPlans[m.mi_batsmanB];
    const std::string builtInName = planTable()[static_cast<size_t>(builtIn)].ms_name;

    // Done on an unchanged plan saves nothing.
    click(g_bowlPlanSpots[1]);
    click(g_bowlPlanDoneButton);
    EXPECT_EQ(0, g_bowlPlanEditorDialog->mb_visible);
    EXPECT_EQ(size, planTable().size());

    // Renamed: a new user plan, chosen for batsman 2 and shown on the panel.
    click(g_bowlPlanSpots[1]);
    typeName(g_bowlPlanNameEdit, "Leg stump yorkers");
    click(g_bowlPlanDoneButton);
    ASSERT_EQ(size + 1, planTable().size());
    const CBowlPlan& saved = planTable().back();
    EXPECT_STREQ("Leg stump yorkers", saved.ms_name);
    EXPECT_STREQ("User created", saved.ms_description);
    EXPECT_EQ(1, saved.mb_userPlan);
    EXPECT_EQ(static_cast<int32_t>(size), saved.mi_id);
    EXPECT_EQ(saved.mi_id, bowler1().mi_bowlPlans[m.mi_batsmanB]);
    EXPECT_STREQ(builtInName.c_str(), planTable()[static_cast<size_t>(builtIn)].ms_name);
    // Too wide for its spot, the name is shown cut to it.
    const CDrawTextItem* shown = textAt(g_matchDrawLists, 95, 351);
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ("Leg stump york...", shown->text);

    // Opened again it is the user plan; a change is written in place.
    click(g_bowlPlanSpots[1]);
    EXPECT_STREQ("Leg stump yorkers", g_bowlPlanNameEdit->ms_caption);
    const int32_t length = g_editedBall.mi_ballLength;
    click(g_bowlPlanLengthButton);
    click(g_bowlPlanDoneButton);
    ASSERT_EQ(size + 1, planTable().size());
    EXPECT_EQ(nextPlanLength(length), planTable().back().mvo_balls[0].mi_ballLength);
    EXPECT_EQ(static_cast<int32_t>(size), bowler1().mi_bowlPlans[m.mi_batsmanB]);
}

// A click on a drawn row of the ball list edits that ball, and a click on a
// button lands on the button drawn there: the dialogs' children count from
// below their title bars, as the content callbacks draw.
TEST_F(PlanEditorDialogsTest, AClickOnADrawnRowEditsThatBall)
{
    click(g_bowlPlanSpots[0]);
    for (int k = 0; k < 8; ++k)
        click(g_bowlPlanAddButton);
    ASSERT_EQ(6u, g_editedBowlPlan.mvo_balls.size());
    const int x = g_bowlPlanEditorDialog->mi_x;
    const int y = g_bowlPlanEditorDialog->mi_y;
    // The mouse as the main loop hands it on: the widgets first, then the
    // screen's update.
    auto press = [this](int px, int py, bool left) {
        m_window->mi_mouseX = px;
        m_window->mi_mouseY = py;
        m_window->mb_leftButton = left ? 1 : 0;
        globalUiTick(m_application);
    };
    // Row i is drawn from y + 200 + 40 i to 40 pixels below; a click in its
    // upper and its lower part.
    for (int row : {2, 0, 4, 1}) {
        for (int dy : {6, 34}) {
            press(x + 60, y + 200 + 40 * row + dy, true);
            press(x + 60, y + 200 + 40 * row + dy, false);
            EXPECT_EQ(row, g_editedBallIndex) << "row " << row << " at " << dy;
        }
    }
    // "Cancel", drawn at (505, bottom row) below the 25-pixel title bar.
    press(x + 505 + 70, y + 25 + kMatchEditorBottomRowY + 11, true);
    press(x + 505 + 70, y + 25 + kMatchEditorBottomRowY + 11, false);
    EXPECT_EQ(0, g_bowlPlanEditorDialog->mb_visible);
}

TEST_F(PlanEditorDialogsTest, BallListControlsAndANewPlan)
{
    click(g_bowlPlanSpots[0]);
    // From one ball up to six: Add is then disabled.
    for (int k = 0; k < 12; ++k)
        click(g_bowlPlanRemoveButton);
    ASSERT_EQ(1u, g_editedBowlPlan.mvo_balls.size());
    for (int k = 0; k < 8; ++k)
        click(g_bowlPlanAddButton);
    EXPECT_EQ(6u, g_editedBowlPlan.mvo_balls.size());
    EXPECT_EQ(1, g_bowlPlanAddButton->mb_disabled);
    EXPECT_EQ(5, g_editedBallIndex);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(1, g_bowlPlanBallSpots[k]->mb_visible);
    // The ball controls leave the plan's name box alone.
    EXPECT_EQ(1, g_bowlPlanNameEdit->mb_visible);
    EXPECT_EQ(0, g_bowlPlanNameEdit->mb_disabled);

    // A ball spot makes its ball the edited one; the edit goes with it up.
    click(g_bowlPlanBallSpots[3]);
    EXPECT_EQ(3, g_editedBallIndex);
    const int32_t side = g_editedBall.mi_bowlSide;
    click(g_bowlPlanSideButton);
    click(g_bowlPlanUpButton);
    EXPECT_EQ(2, g_editedBallIndex);
    click(g_bowlPlanBallSpots[0]);
    EXPECT_EQ(side == 0 ? 1 : 0, g_editedBowlPlan.mvo_balls[2].mi_bowlSide);

    // Down to one ball: Remove, Up and Down are disabled, Add enabled.
    for (int k = 0; k < 8; ++k)
        click(g_bowlPlanRemoveButton);
    EXPECT_EQ(1u, g_editedBowlPlan.mvo_balls.size());
    EXPECT_EQ(1, g_bowlPlanRemoveButton->mb_disabled);
    EXPECT_EQ(1, g_bowlPlanUpButton->mb_disabled);
    EXPECT_EQ(1, g_bowlPlanDownButton->mb_disabled);
    EXPECT_EQ(0, g_bowlPlanAddButton->mb_disabled);
    EXPECT_EQ(0, g_bowlPlanBallSpots[1]->mb_visible);
    EXPECT_EQ(1, g_bowlPlanNameEdit->mb_visible);
    EXPECT_EQ(0, g_bowlPlanNameEdit->mb_disabled);

    // A new plan joins the table at once; Cancel leaves it there.
    const size_t size = planTable().size();
    click(g_bowlPlanNewButton);
    EXPECT_STREQ("New Plan", g_bowlPlanNameEdit->ms_caption);
    ASSERT_EQ(size + 1, planTable().size());
    EXPECT_STREQ("New Plan", planTable().back().ms_name);
    EXPECT_EQ(1u, planTable().back().mvo_balls.size());
    click(g_bowlPlanCancelButton);
    EXPECT_EQ(size + 1, planTable().size());
}

TEST_F(PlanEditorDialogsTest, AFieldMadeInTheEditorIsBowledOnTheNextBall)
{
    CMatch& m = *m_match;
    ASSERT_EQ(m.mi_endBowler1, m.mi_bowler);
    click(g_bowlPlanSpots[strikerSpot()]);
    // One ball, so that the next delivery is that ball whatever the cursor.
    for (int k = 0; k < 6; ++k)
        click(g_bowlPlanRemoveButton);
    ASSERT_EQ(1u, g_editedBowlPlan.mvo_balls.size());
    const int32_t oldField = g_editedBall.mi_fieldSetup;

    click(g_bowlPlanFieldEditorButton);
    EXPECT_EQ(0, g_bowlPlanEditorDialog->mb_visible);
    ASSERT_EQ(1, g_fieldEditorDialog->mb_visible);
    EXPECT_STREQ((*g_curFieldSetups)[static_cast<size_t>(getFieldSetupIndex(oldField))].ms_name,
                 g_fieldEditorNameEdit->ms_caption);
    // A fielder moved to a free place of the same kind (inside or outside
    // the fielding circle, not behind square on the leg side), so that the
    // plan keeps to the fielding restrictions.
    int slot = 0;
    int32_t target = -1;
    for (; slot < 9 && target < 0; ++slot) {
        const CFieldingPosition& from = db_fieldingPositions[static_cast<size_t>(g_editedFieldSetup.mi_positions[slot])];
        if (from.mb_legBehindSquare)
            continue;
        for (size_t j = 0; j < db_fieldingPositions.size() && target < 0; ++j)
            if (db_fieldingPositions[j].mb_restricted == from.mb_restricted &&
                !db_fieldingPositions[j].mb_legBehindSquare && fieldSlotOfPosition(static_cast<int32_t>(j)) < 0)
                target = static_cast<int32_t>(j);
    }
    --slot;
    ASSERT_GE(target, 0);
    drag(slot, target);
    EXPECT_EQ(target, g_editedFieldSetup.mi_positions[slot]);
    EXPECT_EQ(1, g_fieldModified);
    typeName(g_fieldEditorNameEdit, "Sweeper out");
    click(g_fieldEditorDoneButton);
    EXPECT_EQ(0, g_fieldEditorDialog->mb_visible);
    ASSERT_EQ(1, g_bowlPlanEditorDialog->mb_visible);
    ASSERT_EQ(m_setupsBefore + 1, g_curFieldSetups->size());
    const CFieldSetup& made = g_curFieldSetups->back();
    EXPECT_STREQ("Sweeper out", made.ms_name);
    EXPECT_EQ(1, made.mb_userSetup);
    EXPECT_EQ(made.mi_id, g_editedBall.mi_fieldSetup);
    // The ball now uses a user field: it may be marked for deletion.
    EXPECT_EQ(1, g_markUserFieldButton->mb_visible);
    click(g_markUserFieldButton);
    EXPECT_EQ(kTemporaryFieldSetupMark, g_curFieldSetups->back().mi_valueSum);
    click(g_markUserFieldButton);
    EXPECT_NE(kTemporaryFieldSetupMark, g_curFieldSetups->back().mi_valueSum);

    click(g_bowlPlanDoneButton);
    EXPECT_EQ(0, g_bowlPlanEditorDialog->mb_visible);
    ASSERT_NO_FATAL_FAILURE(bowlOneBall());
    EXPECT_EQ(static_cast<int32_t>(g_curFieldSetups->size()) - 1, m.mi_fieldSetup);
}

// With the plan's first ball bowled to the striker, the editor opens on its
// second, the ball he bowls next, and says so with the bowler's and the
// batsman's names in the right-hand pane; a field dragged there is the
// field of the next ball bowled, and the first ball keeps its own.
TEST_F(PlanEditorDialogsTest, TheEditorOpensOnTheBallBowledNextAndNamesTheBowler)
{
    CMatch& m = *m_match;
    ASSERT_NO_FATAL_FAILURE(bowlOneBall());
    ASSERT_EQ(m.mi_endBowler1, m.mi_bowler);
    CMatchPlayer& bowler = bowler1();
    const CBowlPlan* plan = m.bowlPlanAgainst(m.mi_bowler, m.mi_striker);
    ASSERT_NE(nullptr, plan);
    ASSERT_GE(plan->mvo_balls.size(), 2u);
    const CBowlPlanBall first = plan->mvo_balls[0];
    const CBowlPlanBall second = plan->mvo_balls[1];
    bowler.mi_opponentCount[m.mi_striker] = 1;   // as after his first ball to him
    while (animationDialogVisible())
        matchScreen_postUpdate();
    clearMatchMessages();
    g_messageDialog->reset();
    g_playerSelectDialog->reset();
    setMatchViewMode();
    matchScreen_draw();
    click(g_bowlPlanSpots[strikerSpot()]);
    ASSERT_EQ(1, g_bowlPlanEditorDialog->mb_visible);
    EXPECT_EQ(1, g_editedBallIndex);
    EXPECT_EQ(second.mi_fieldSetup, g_editedBall.mi_fieldSetup);
    EXPECT_EQ(second.mi_ballLength, g_editedBall.mi_ballLength);
    EXPECT_EQ(second.mi_ballMovement, g_editedBall.mi_ballMovement);

    const CPlayer& bowlerPlayer = db_players[static_cast<size_t>(checkPlayerIndex(bowler.mi_player))];
    const CInnings& innings = m.currentInnings();
    const CBattingRecord& line = innings.mc_batting[innings.mi_battingOrder[m.mi_striker]];
    const CPlayer& batsman = db_players[static_cast<size_t>(checkPlayerIndex(line.mi_player))];
    const std::string heading = std::string(bowlerPlayer.ms_initials) + " " + bowlerPlayer.ms_surname + " to " +
                                batsman.ms_initials + " " + batsman.ms_surname + ": ball 2 is bowled next";
    const int x = g_bowlPlanEditorDialog->mi_x;
    const int y = g_bowlPlanEditorDialog->mi_y;
    clearScreen();
    drawBowlPlanEditorDialog();
    TTF_Font* small = m_application->map_fonts[5];
    EXPECT_TRUE(textDrawnAt(m_window->mp_screen, small, ALIGN_CENTRE, x + 522, y + 70, 7, heading)) << heading;
    int w = 0, h = 0;
    TTF_SizeText(small, heading.c_str(), &w, &h);
    EXPECT_LE(x + 522 + w / 2, x + 805);
    EXPECT_GE(x + 522 - w / 2, x + 240);
    EXPECT_LE(y + 70 + h, y + 89) << "above the pane's rule";

    click(g_bowlPlanFieldEditorButton);
    ASSERT_EQ(1, g_fieldEditorDialog->mb_visible);
    ASSERT_NO_FATAL_FAILURE(moveOneFielder());
    typeName(g_fieldEditorNameEdit, "Next ball field");
    click(g_fieldEditorDoneButton);
    ASSERT_EQ(1, g_bowlPlanEditorDialog->mb_visible);
    const CFieldSetup made = g_curFieldSetups->back();
    ASSERT_STREQ("Next ball field", made.ms_name);
    typeName(g_bowlPlanNameEdit, "Second ball moved");
    click(g_bowlPlanDoneButton);
    ASSERT_EQ(0, g_bowlPlanEditorDialog->mb_visible);
    const CBowlPlan* saved = m.bowlPlanAgainst(m.mi_bowler, m.mi_striker);
    ASSERT_NE(nullptr, saved);
    ASSERT_STREQ("Second ball moved", saved->ms_name);
    EXPECT_EQ(first.mi_fieldSetup, saved->mvo_balls[0].mi_fieldSetup);
    EXPECT_EQ(made.mi_id, saved->mvo_balls[1].mi_fieldSetup);
    bowler.mi_opponentCount[m.mi_striker] = 1;
    ASSERT_NO_FATAL_FAILURE(bowlOneBall());
    EXPECT_EQ(getFieldSetupIndex(made.mi_id), m.mi_fieldSetup);
}

TEST_F(PlanEditorDialogsTest, AFielderDroppedNearANamedPositionLandsOnIt)
{
    click(g_bowlPlanSpots[0]);
    click(g_bowlPlanFieldEditorButton);
    ASSERT_EQ(1, g_fieldEditorDialog->mb_visible);
    ASSERT_FALSE(db_fieldingPositions.empty());
    // Slot 0's fielder picked up where he is drawn and let go a little off
    // each position in turn, as a hand drops him: he stands on it (or has
    // changed places with the fielder there).
    const int kNudges[][2] = {{0, 0}, {2, -2}, {-2, 1}};
    for (size_t j = 0; j < db_fieldingPositions.size(); ++j) {
        for (const auto& nudge : kNudges) {
            SCOPED_TRACE(db_fieldingPositions[j].ms_name);
            const int32_t from = g_editedFieldSetup.mi_positions[0];
            mouse(screenX(from), screenY(from), true);
            ASSERT_EQ(1, g_fieldDragging);
            ASSERT_EQ(0, g_fieldSelectedSlot);
            mouse(screenX(static_cast<int32_t>(j)) + nudge[0], screenY(static_cast<int32_t>(j)) + nudge[1], false);
            ASSERT_EQ(0, g_fieldDragging);
            EXPECT_EQ(static_cast<int32_t>(j), g_editedFieldSetup.mi_positions[0]);
            mouse(0, 0, false);
        }
    }
}

// The ground area's left edge (30 pixels into the dialog) is outside it: a
// fielder let go there is still held and lands once the mouse is inside. The
// selected fielder's frame is drawn where he stands.
TEST_F(PlanEditorDialogsTest, TheGroundsEdgeHoldsTheDropAndTheFrameMarksTheFielder)
{
    click(g_bowlPlanSpots[0]);
    click(g_bowlPlanFieldEditorButton);
    ASSERT_EQ(1, g_fieldEditorDialog->mb_visible);
    const int32_t from = g_editedFieldSetup.mi_positions[0];

    // The frame: the pixels around the fielder differ with him selected.
    mouse(screenX(from), screenY(from), false);
    ASSERT_EQ(0, g_fieldSelectedSlot);
    auto box = [&] {
        std::vector<Uint32> pixels;
        for (int py = screenY(from) - 8; py <= screenY(from) + 8; ++py)
            for (int px = screenX(from) - 8; px <= screenX(from) + 8; ++px) {
                const SDL_Color c = pixel(px, py);
                pixels.push_back((Uint32(c.r) << 16) | (Uint32(c.g) << 8) | c.b);
            }
        return pixels;
    };
    // On a grey-green ground, so that the dark frame shows wherever it falls.
    clearScreen(90, 140, 90);
    drawFieldEditorDialog();
    const std::vector<Uint32> selected = box();
    g_fieldSelectedSlot = -1;
    clearScreen(90, 140, 90);
    drawFieldEditorDialog();
    const std::vector<Uint32> plain = box();
    int changed = 0;
    for (size_t k = 0; k < plain.size(); ++k)
        changed += plain[k] != selected[k] ? 1 : 0;
    EXPECT_GT(changed, 20);

    mouse(screenX(from), screenY(from), true);
    ASSERT_EQ(1, g_fieldDragging);
    const int edge = g_fieldEditorDialog->mi_x + 30;
    mouse(edge, screenY(from), false);
    EXPECT_EQ(1, g_fieldDragging) << "let go on the edge: still held";
    mouse(edge + 1, screenY(from), false);
    EXPECT_EQ(0, g_fieldDragging) << "inside: the drop is made";
    mouse(0, 0, false);
}

TEST_F(PlanEditorDialogsTest, AUserFieldWithThreeMenOutInThePowerplayStopsPlay)
{
    CMatch& m = *m_match;
    // The bowler's spell under way: a plan changed for him now is not set
    // aside as his spell begins, it must keep to the restrictions.
    for (int k = 0; k < 10 && m.currentInnings().mc_bowling[m.mi_bowler].mi_spellBalls == 0; ++k)
        if (!answerEverything())
            click(g_mainButton);
    answerEverything();
    ASSERT_GT(m.currentInnings().mc_bowling[m.mi_bowler].mi_spellBalls, 0);
    ASSERT_LT(m.getProgressPercent(), 30.0f);
    click(g_bowlPlanSpots[strikerSpot()]);
    ASSERT_EQ(1, g_bowlPlanEditorDialog->mb_visible);
    // The ball the editor opens on is the next one bowled.
    const int32_t cursor = m.fieldingSheet().mc_players[m.mi_bowler].mi_opponentCount[m.mi_striker];
    ASSERT_EQ(cursor, g_editedBallIndex);

    // Fielders moved across the circle's edge (never behind square on the
    // leg side) until three men are out.
    click(g_bowlPlanFieldEditorButton);
    ASSERT_EQ(1, g_fieldEditorDialog->mb_visible);
    for (int move = 0; move < 9 && countRestrictedFielders(g_editedFieldSetup) != 8; ++move) {
        const bool bringOut = countRestrictedFielders(g_editedFieldSetup) > 8;
        int slot = 0;
        while (slot < 9 && (db_fieldingPositions[static_cast<size_t>(g_editedFieldSetup.mi_positions[slot])].mb_restricted !=
                                (bringOut ? 1 : 0) ||
                            db_fieldingPositions[static_cast<size_t>(g_editedFieldSetup.mi_positions[slot])].mb_legBehindSquare))
            ++slot;
        ASSERT_LT(slot, 9);
        int32_t to = -1;
        for (size_t j = 0; j < db_fieldingPositions.size() && to < 0; ++j)
            if (db_fieldingPositions[j].mb_restricted == (bringOut ? 0 : 1) && !db_fieldingPositions[j].mb_legBehindSquare &&
                fieldSlotOfPosition(static_cast<int32_t>(j)) < 0)
                to = static_cast<int32_t>(j);
        ASSERT_GE(to, 0);
        drag(slot, to);
    }
    ASSERT_EQ(8, countRestrictedFielders(g_editedFieldSetup));
    typeName(g_fieldEditorNameEdit, "Three out");
    click(g_fieldEditorDoneButton);
    ASSERT_EQ(1, g_bowlPlanEditorDialog->mb_visible);
    const CFieldSetup made = g_curFieldSetups->back();
    ASSERT_STREQ("Three out", made.ms_name);
    // A second ball on the plan's usual field, so that the plan as a whole
    // may still be bowled inside the restrictions.
    click(g_bowlPlanAddButton);
    typeName(g_bowlPlanNameEdit, "Ring and three out");
    click(g_bowlPlanDoneButton);
    ASSERT_EQ(0, g_bowlPlanEditorDialog->mb_visible);
    const CBowlPlan* plan = m.bowlPlanAgainst(m.mi_bowler, m.mi_striker);
    ASSERT_NE(nullptr, plan);
    ASSERT_STREQ("Ring and three out", plan->ms_name);
    ASSERT_EQ(made.mi_id, plan->getBallField(cursor));
    // One of its balls breaks the restrictions: the panel's check calls
    // the plan one that breaks them, though its other ball keeps to them.
    EXPECT_FALSE(m.canUseBowlPlan(m.mi_bowler, m.mi_striker));

    // The main button: the ball with the user's field is not bowled, and
    // the fielding-restrictions message names that field.
    const int32_t balls = m.currentInnings().mi_legalBalls + m.currentInnings().mi_extraDeliveries;
    bool stopped = false;
    for (int k = 0; k < 5 && !stopped; ++k) {
        clearMatchMessages();
        g_messageDialog->reset();
        click(g_mainButton);
        stopped = !g_matchMessages.empty() && currentMatchMessage().mi_kind == kMessageFieldRestrictions;
    }
    ASSERT_TRUE(stopped);
    EXPECT_EQ(balls, m.currentInnings().mi_legalBalls + m.currentInnings().mi_extraDeliveries);
    EXPECT_EQ(made.mi_id, matchMessageText(m).mi_field);

    // The message laid out for the dialog: the plan's line as it is; the
    // notice wrapped within its 480 pixels from (20, 45), one line skip
    // apart, losing no word, in the message's own font while it fits, then
    // in the 14-point and the 11-point fonts, and last only the rows that
    // fit.
    const CMessageText text = matchMessageText(m);
    ASSERT_FALSE(text.mvo_lines.empty());
    const auto wordsOf = [](const std::string& line, std::vector<std::string>& words) {
        std::istringstream in(line);
        for (std::string word; in >> word;)
            words.push_back(word);
    };
    std::vector<std::string> sentence;
    wordsOf(text.mvo_lines[0].ms_text, sentence);
    struct Laid {
        int slot = -1;
        int bottom = 0;
        int rows = 0;
        std::vector<std::string> words;
        bool plan = false;
    };
    const auto lay = [&](int height) {
        Laid laid;
        for (const MatchMessageRow& row : layoutMatchMessage(text, height)) {
            if (row.colour == 7) {
                EXPECT_EQ((std::vector<int>{75, 215, ALIGN_LEFT, 0}),
                          (std::vector<int>{row.x, row.y, row.alignment, row.fontSlot}));
                EXPECT_EQ("Bowling plan: Ring and three out", row.text);
                laid.plan = true;
                continue;
            }
            TTF_Font* font = m_application->map_fonts[row.fontSlot];
            const int skip = TTF_FontLineSkip(font);
            if (laid.slot < 0)
                laid.bottom = 45;
            EXPECT_TRUE(laid.slot < 0 || laid.slot == row.fontSlot) << height;
            laid.slot = row.fontSlot;
            EXPECT_EQ((std::vector<int>{20, laid.bottom, ALIGN_LEFT, 2}),
                      (std::vector<int>{row.x, row.y, row.alignment, row.colour}))
                << height << " " << row.text;
            int w = 0, h = 0;
            TTF_SizeText(font, row.text.c_str(), &w, &h);
            EXPECT_LE(w, 480) << row.text;
            wordsOf(row.text, laid.words);
            laid.bottom += skip;
            ++laid.rows;
        }
        EXPECT_TRUE(laid.plan) << height;
        return laid;
    };
    const int dialogHeight = g_messageDialog->mi_h - g_messageDialog->mi_titleHeight - kDialogBottomBand;
    const Laid own = lay(dialogHeight);
    EXPECT_EQ(0, own.slot);
    EXPECT_EQ(sentence, own.words);
    ASSERT_GE(own.rows, 2);
    EXPECT_EQ(0, lay(own.bottom).slot);
    const Laid large = lay(own.bottom - 1);
    EXPECT_EQ(6, large.slot);
    EXPECT_EQ(sentence, large.words);
    EXPECT_LE(large.bottom, own.bottom - 1);
    EXPECT_EQ(6, lay(large.bottom).slot);
    const Laid small = lay(large.bottom - 1);
    EXPECT_EQ(5, small.slot);
    EXPECT_EQ(sentence, small.words);
    EXPECT_LE(small.bottom, large.bottom - 1);
    ASSERT_GE(small.rows, 2);
    // Too low even for the 11-point font: its rows that end inside.
    const int skip = TTF_FontLineSkip(m_application->map_fonts[5]);
    const Laid cut = lay(45 + skip);
    EXPECT_EQ(5, cut.slot);
    EXPECT_EQ(1, cut.rows);
    EXPECT_EQ(0, lay(45 + skip - 1).rows);
}

TEST_F(PlanEditorDialogsTest, TheFieldEditorsLegSideRuleSwapsAndPendingDrops)
{
    click(g_bowlPlanSpots[0]);
    click(g_bowlPlanFieldEditorButton);
    ASSERT_EQ(1, g_fieldEditorDialog->mb_visible);
    const int32_t field = g_editedBall.mi_fieldSetup;

    // Swapping two fielders is no change: Done keeps the field as it was.
    const int32_t first = g_editedFieldSetup.mi_positions[0];
    const int32_t fifth = g_editedFieldSetup.mi_positions[4];
    drag(0, fifth);
    EXPECT_EQ(fifth, g_editedFieldSetup.mi_positions[0]);
    EXPECT_EQ(first, g_editedFieldSetup.mi_positions[4]);
    EXPECT_EQ(0, g_fieldModified);
    click(g_fieldEditorDoneButton);
    EXPECT_EQ(0, g_fieldEditorDialog->mb_visible);
    EXPECT_EQ(m_setupsBefore, g_curFieldSetups->size());
    EXPECT_EQ(field, g_editedBall.mi_fieldSetup);

    // Three behind square on the leg side are refused, two accepted.
    click(g_bowlPlanFieldEditorButton);
    int placed = countLegBehindSquare(g_editedFieldSetup);
    int slot = 0;
    while (placed < 3) {
        ASSERT_LT(slot, 9);
        if (!db_fieldingPositions[static_cast<size_t>(g_editedFieldSetup.mi_positions[slot])].mb_legBehindSquare) {
            const int32_t to = freePosition(true);
            ASSERT_GE(to, 0);
            drag(slot, to);
            ++placed;
        }
        ++slot;
    }
    ASSERT_EQ(3, countLegBehindSquare(g_editedFieldSetup));
    click(g_fieldEditorDoneButton);
    EXPECT_EQ(1, g_fieldEditorDialog->mb_visible);
    EXPECT_EQ(m_setupsBefore, g_curFieldSetups->size());

    // Released outside the ground the drop waits until the mouse is back.
    --slot;
    while (!db_fieldingPositions[static_cast<size_t>(g_editedFieldSetup.mi_positions[slot])].mb_legBehindSquare)
        --slot;
    const int32_t from = g_editedFieldSetup.mi_positions[slot];
    const int32_t to = freePosition(false);
    mouse(screenX(from), screenY(from), true);
    mouse(g_fieldEditorDialog->mi_x + 10, g_fieldEditorDialog->mi_y + 100, false);
    EXPECT_EQ(1, g_fieldDragging);
    EXPECT_EQ(from, g_editedFieldSetup.mi_positions[slot]);
    mouse(screenX(to), screenY(to), false);
    EXPECT_EQ(0, g_fieldDragging);
    EXPECT_EQ(to, g_editedFieldSetup.mi_positions[slot]);
    EXPECT_EQ(2, countLegBehindSquare(g_editedFieldSetup));
    click(g_fieldEditorDoneButton);
    EXPECT_EQ(0, g_fieldEditorDialog->mb_visible);
    EXPECT_EQ(m_setupsBefore + 1, g_curFieldSetups->size());
}

TEST_F(PlanEditorDialogsTest, CreateNewFieldTwiceThenDoneUpdatesTheSecond)
{
    click(g_bowlPlanSpots[0]);
    click(g_bowlPlanFieldEditorButton);
    click(g_fieldEditorNewButton);
    click(g_fieldEditorNewButton);
    EXPECT_EQ(1, g_fieldEditorDialog->mb_visible);
    EXPECT_STREQ("New field", g_fieldEditorNameEdit->ms_caption);
    ASSERT_EQ(m_setupsBefore + 2, g_curFieldSetups->size());
    const int32_t second = g_curFieldSetups->back().mi_id;
    EXPECT_EQ(second, g_editedBall.mi_fieldSetup);
    typeName(g_fieldEditorNameEdit, "Ring field");
    click(g_fieldEditorDoneButton);
    ASSERT_EQ(m_setupsBefore + 2, g_curFieldSetups->size());
    EXPECT_STREQ("New field", (*g_curFieldSetups)[m_setupsBefore].ms_name);
    EXPECT_STREQ("Ring field", g_curFieldSetups->back().ms_name);
    EXPECT_EQ(second, g_editedBall.mi_fieldSetup);
}

// A user field kept with an earlier plan is shared: opened again from a
// later editing and changed, it is copied into a field of its own, and the
// first stays as it was.
TEST_F(PlanEditorDialogsTest, AUserFieldOfAnEarlierEditingIsCopiedNotChanged)
{
    click(g_bowlPlanSpots[0]);
    click(g_bowlPlanFieldEditorButton);
    click(g_fieldEditorNewButton);
    click(g_fieldEditorDoneButton);
    ASSERT_EQ(m_setupsBefore + 1, g_curFieldSetups->size());
    const CFieldSetup kept = g_curFieldSetups->back();
    ASSERT_EQ(kept.mi_id, g_editedBall.mi_fieldSetup);
    click(g_bowlPlanDoneButton);
    ASSERT_EQ(0, g_bowlPlanEditorDialog->mb_visible);

    click(g_bowlPlanSpots[0]);
    ASSERT_EQ(kept.mi_id, g_editedBall.mi_fieldSetup);
    click(g_bowlPlanFieldEditorButton);
    const int32_t to = freePosition(false);
    ASSERT_GE(to, 0);
    drag(0, to);
    click(g_fieldEditorDoneButton);
    ASSERT_EQ(m_setupsBefore + 2, g_curFieldSetups->size());
    const CFieldSetup& first = (*g_curFieldSetups)[m_setupsBefore];
    EXPECT_EQ(kept.mi_id, first.mi_id);
    EXPECT_TRUE(std::equal(std::begin(kept.mi_positions), std::end(kept.mi_positions), std::begin(first.mi_positions)));
    EXPECT_EQ(to, g_curFieldSetups->back().mi_positions[0]);
    EXPECT_EQ(g_curFieldSetups->back().mi_id, g_editedBall.mi_fieldSetup);
}

TEST_F(PlanEditorDialogsTest, TheNamesBoxAndTheZKeyDump)
{
    const uint8_t showNames = g_fieldShowNames;
    click(g_bowlPlanSpots[0]);
    click(g_bowlPlanFieldEditorButton);
    click(g_fieldNamesBox);
    EXPECT_EQ(g_fieldNamesBox->mb_checked, g_fieldShowNames);
    // A held key dumps once.
    g_fieldDumpKeyLatch = 1;
    m_window->mab_keys[44] = 1;
    matchScreen_update();
    EXPECT_EQ(0, g_fieldDumpKeyLatch);
    matchScreen_update();
    m_window->mab_keys[44] = 0;
    matchScreen_update();
    EXPECT_EQ(1, g_fieldDumpKeyLatch);
    g_fieldShowNames = showNames;
}

TEST_F(PlanEditorDialogsTest, PlanBallsAndFieldDiagramsAreDrawnFromThePlan)
{
    auto green = [this](int x, int y) {
        const SDL_Color c = pixel(x, y);
        return c.g > 100 && c.r < 100;
    };
    auto red = [this](int x, int y) {
        const SDL_Color c = pixel(x, y);
        return c.r > 100 && c.g < 100;
    };
    // Six balls of levels 0, 2, 4, 6, 8, 10; asked from the sixth, the
    // columns start at the third so that four are shown.
    CBowlPlan plan;
    for (int k = 0; k < 6; ++k)
        plan.mvo_balls.push_back(CBowlPlanBall{0, 0, kLengthGood, kMoveStraight, 0, 2 * k});
    const int y = 300;
    clearScreen();
    drawBowlPlanBalls(plan, y, 5);
    for (int column = 0; column < 4; ++column) {
        const int level = 2 * (column + 2);
        const int x0 = 213 + 200 * column;
        for (int j = 0; j < 10; ++j) {
            const int sx = x0 + 24 + 10 * j;
            EXPECT_TRUE(j <= level ? green(sx, y + 169) : red(sx, y + 169)) << column << "/" << j;
            EXPECT_EQ(64, litPixels(x0 + 20 + 10 * j, y + 165, x0 + 28 + 10 * j, y + 173)) << column << "/" << j;
        }
        // Ten squares of 8 by 8, two pixels apart, and nothing else between
        // the field diagram above and the next column.
        EXPECT_EQ(640, litPixels(x0 + 10, y + 163, x0 + 128, y + 180)) << column;
    }
    // Two balls: two columns from the first, nothing in the third.
    plan.mvo_balls.resize(2);
    clearScreen();
    drawBowlPlanBalls(plan, y, 0);
    EXPECT_TRUE(green(213 + 24, y + 169));
    EXPECT_TRUE(red(213 + 24 + 10, y + 169));
    EXPECT_TRUE(green(413 + 24 + 10, y + 169));
    EXPECT_EQ(0, litPixels(613, y + 30, 1013, y + 180));

    // The diagram's dots sit at the setup's positions scaled down.
    const CFieldSetup& setup = (*g_curFieldSetups)[1];
    clearScreen();
    drawPlanFieldDiagram(setup.mi_id, 100, 100);
    for (int32_t index : setup.mi_positions) {
        const CFieldingPosition& p = db_fieldingPositions[static_cast<size_t>(index)];
        const SDL_Color c = pixel(100 + static_cast<int>(p.mi_x / 4.84 - 15), 100 + static_cast<int>(p.mi_y / 4.84));
        EXPECT_GT(c.r, 200);
        EXPECT_GT(c.g, 200);
        EXPECT_GT(c.b, 200);
    }
}

// Both editors stand below the header's three lines (the texts of the match
// screen's draw list above the side panels, measured in our font, the third
// the subtitle) and their bottom buttons above the footer bar; the names box
// has its label beside it.
TEST_F(PlanEditorDialogsTest, TheEditorsClearTheHeaderAndTheFooterAndTheNamesBoxIsLabelled)
{
    int headerBottom = 40;  // the header picture
    bool subtitle = false;
    for (const CDrawTextItem& t : g_matchDrawLists.texts()) {
        if (t.y > 53)
            continue;
        const int slot = drawListFontSlot(t.font);
        ASSERT_GE(slot, 0);
        int w = 0, h = 0;
        ASSERT_EQ(0, TTF_SizeText(m_application->map_fonts[slot], t.text.c_str(), &w, &h));
        const int left = alignedTextX(t.x, t.alignment, w);
        if (left + w <= 180 || left >= 996)
            continue;
        subtitle = subtitle || t.y == 53;
        headerBottom = std::max(headerBottom, t.y + h);
    }
    EXPECT_TRUE(subtitle) << "no third header line drawn";
    // The subtitle of a custom series match is drawn in the 15-point font.
    int w = 0, h = 0;
    ASSERT_EQ(0, TTF_SizeText(m_application->map_fonts[0], "Custom Series, Seldale Park", &w, &h));
    headerBottom = std::max(headerBottom, 53 + h);
    // The whole dialog, its 22-pixel bottom frame included, ends above the
    // footer bar and the main button ("Bowl"); every child stands on the
    // body above that frame.
    const int footerTop = 723;
    ASSERT_NE(nullptr, g_mainButton);
    for (CDialog* d : {g_bowlPlanEditorDialog, g_fieldEditorDialog}) {
        EXPECT_GE(d->mi_y, headerBottom);
        EXPECT_LE(d->mi_y + d->mi_h, footerTop);
        const bool apart = d->mi_y + d->mi_h <= g_mainButton->mi_y || d->mi_x + d->mi_w <= g_mainButton->mi_x;
        EXPECT_TRUE(apart) << "the dialog covers the main button";
        for (CGUIObject* child : d->mvp_children)
            if (child->mb_visible || d == g_fieldEditorDialog) {
                EXPECT_LE(d->mi_y + d->mi_titleHeight + child->mi_y + child->mi_h, d->mi_y + d->mi_h - 22)
                    << child->ms_caption;
            }
    }
    // The field editor's bottom row stands below the ground picture (60
    // pixels into the dialog) and its label fits the row, in our font.
    {
        SDL_Surface* ground = SDL_LoadBMP(kPitchPictureFile);
        ASSERT_NE(nullptr, ground);
        const int groundBottom = g_fieldEditorDialog->mi_y + 60 + ground->h;
        SDL_FreeSurface(ground);
        int lw = 0, lh = 0;
        ASSERT_EQ(0, TTF_SizeText(m_application->map_fonts[0], "Field Name", &lw, &lh));
        const int rowTop = g_fieldEditorDialog->mi_y + g_fieldEditorDialog->mi_titleHeight + kMatchEditorBottomRowY;
        EXPECT_GE(rowTop, groundBottom);
        EXPECT_LE(rowTop + lh, g_fieldEditorDialog->mi_y + g_fieldEditorDialog->mi_h - 22);
        EXPECT_LE(g_fieldEditorDialog->mi_x + 260 + lw, g_fieldEditorDialog->mi_x + g_fieldEditorNameEdit->mi_x);
    }

    // The ground picture the maker wrote, 30 pixels into the field editor,
    // ends inside its frame (4 pixels wide).
    SDL_Surface* ground = SDL_LoadBMP(kPitchPictureFile);
    ASSERT_NE(nullptr, ground);
    EXPECT_LE(30 + ground->w, g_fieldEditorDialog->mi_w - 4);
    SDL_FreeSurface(ground);

    click(g_bowlPlanSpots[0]);
    click(g_bowlPlanFieldEditorButton);
    ASSERT_EQ(1, g_fieldEditorDialog->mb_visible);
    const int bx = g_fieldEditorDialog->mi_x + g_fieldNamesBox->mi_x;
    const int by = g_fieldEditorDialog->mi_y + g_fieldEditorDialog->mi_titleHeight + g_fieldNamesBox->mi_y;
    clearScreen();
    drawFieldEditorDialog();
    // Yellow text right of the box, on the box's row.
    int yellow = 0;
    for (int px = bx + 22; px < bx + 140; ++px)
        for (int py = by; py < by + 18; ++py) {
            const SDL_Color c = pixel(px, py);
            yellow += c.r > 150 && c.g > 150 && c.b < 100 ? 1 : 0;
        }
    EXPECT_GT(yellow, 20);
}

// The plan editor's buttons in their columns (the bottom row stands on the
// editors' shared bottom line), and the content: the rule under the editing
// line and the edited ball's movement named under its heading.
TEST_F(PlanEditorDialogsTest, ThePlanEditorsButtonsRuleAndMovementLabel)
{
    const struct {
        CButton* const* button;
        int x, y, w, h;
    } buttons[] = {
        {&g_bowlPlanNewButton, 20, kMatchEditorBottomRowY, 200, 23},
        {&g_bowlPlanCancelButton, 505, kMatchEditorBottomRowY, 140, 23},
        {&g_bowlPlanDoneButton, 655, kMatchEditorBottomRowY, 140, 23},
        {&g_bowlPlanSideButton, 655, 145, 150, 23},
        {&g_bowlPlanLengthButton, 655, 195, 150, 23},
        {&g_bowlPlanMovementButton, 655, 245, 150, 23},
        {&g_bowlPlanFieldButton, 655, 340, 150, 23},
        {&g_bowlPlanFieldEditorButton, 447, 360, 150, 23},
        {&g_markUserFieldButton, 417, 400, 210, 23},
    };
    for (const auto& b : buttons) {
        const CButton* button = *b.button;
        ASSERT_NE(nullptr, button);
        EXPECT_EQ(b.x, button->mi_x) << button->ms_caption << " at y " << b.y;
        EXPECT_EQ(b.y, button->mi_y) << button->ms_caption << " at y " << b.y;
        EXPECT_EQ(b.w, button->mi_w) << button->ms_caption << " at y " << b.y;
        EXPECT_EQ(b.h, button->mi_h) << button->ms_caption << " at y " << b.y;
    }
    // The name boxes: the plan's at the top of its list, the field's on the
    // bottom row as high as the buttons beside it.
    ASSERT_NE(nullptr, g_bowlPlanNameEdit);
    EXPECT_EQ(20, g_bowlPlanNameEdit->mi_x);
    EXPECT_EQ(60, g_bowlPlanNameEdit->mi_y);
    EXPECT_EQ(195, g_bowlPlanNameEdit->mi_w);
    EXPECT_EQ(30, g_bowlPlanNameEdit->mi_h);
    ASSERT_NE(nullptr, g_fieldEditorNameEdit);
    ASSERT_NE(nullptr, g_fieldEditorDoneButton);
    EXPECT_EQ(350, g_fieldEditorNameEdit->mi_x);
    EXPECT_EQ(180, g_fieldEditorNameEdit->mi_w);
    EXPECT_EQ(g_fieldEditorDoneButton->mi_y, g_fieldEditorNameEdit->mi_y);
    EXPECT_EQ(g_fieldEditorDoneButton->mi_h, g_fieldEditorNameEdit->mi_h);
    EXPECT_EQ(kMatchEditorBottomRowY, g_fieldEditorDoneButton->mi_y);
    EXPECT_EQ(23, g_fieldEditorDoneButton->mi_h);

    click(g_bowlPlanSpots[strikerSpot()]);
    ASSERT_EQ(1, g_bowlPlanEditorDialog->mb_visible);
    const int x = g_bowlPlanEditorDialog->mi_x;
    const int y = g_bowlPlanEditorDialog->mi_y;
    clearScreen();
    drawBowlPlanEditorDialog();
    // The rule runs from the divider (x + 235) to the right edge at y + 89.
    for (int px : {x + 240, x + 500, x + 805}) {
        EXPECT_FALSE(isBlack(px, y + 89)) << px - x;
        EXPECT_TRUE(isBlack(px, y + 86)) << px - x;
    }
    // The movement's name, centred at x + 522 on the row at y + 270.
    EXPECT_GT(litPixels(x + 440, y + 272, x + 605, y + 288), 20);
}

// The log has one "Bowl plan saved" line for each "Done" that saves a plan
// (a field kept from the field editor first included), none for a "Done"
// with nothing changed.
TEST_F(PlanEditorDialogsTest, EachDoneThatSavesLogsOneLine)
{
    auto saves = [] {
        int n = 0;
        for (const char* at = capturedLog(); (at = std::strstr(at, "Bowl plan saved")) != nullptr; ++at)
            ++n;
        return n;
    };
    startLogCapture();
    click(g_bowlPlanSpots[1]);
    click(g_bowlPlanDoneButton);
    EXPECT_EQ(0, saves()) << "nothing changed";
    click(g_bowlPlanSpots[1]);
    typeName(g_bowlPlanNameEdit, "Off stump line");
    click(g_bowlPlanDoneButton);
    EXPECT_EQ(1, saves());
    click(g_bowlPlanSpots[0]);
    click(g_bowlPlanFieldEditorButton);
    ASSERT_EQ(1, g_fieldEditorDialog->mb_visible);
    ASSERT_NO_FATAL_FAILURE(moveOneFielder());
    click(g_fieldEditorDoneButton);
    ASSERT_EQ(1, g_bowlPlanEditorDialog->mb_visible);
    EXPECT_EQ(1, saves()) << "the field editor's Done saves no plan";
    click(g_bowlPlanDoneButton);
    EXPECT_EQ(2, saves());
    for (int tick = 0; tick < 5; ++tick)
        matchScreen_update();
    EXPECT_EQ(2, saves()) << "later ticks save nothing more";
    stopLogCapture();
}

// In an over from the second end the plan spots open the plans of the
// bowler the panel shows; a field dragged there and kept by "Done" and
// "Done" is a change of the plan, which the bowler then bowls on the next
// ball.
TEST_F(PlanEditorDialogsTest, ADraggedFieldIsSavedWithThePlanOfTheBowlerOn)
{
    CMatch& m = *m_match;
    ASSERT_NO_FATAL_FAILURE(bowlToTheSecondEnd());
    const int32_t on = m.mi_bowler;
    CMatchPlayer& entry = m.fieldingSheet().mc_players[on];
    const int32_t otherPlan =
        m.fieldingSheet().mc_players[m.mi_endBowler1].mi_bowlPlans[m.mi_striker];
    const int spot = m.mi_striker == m.mi_batsmanA ? 0 : 1;
    click(g_bowlPlanSpots[spot]);
    ASSERT_EQ(1, g_bowlPlanEditorDialog->mb_visible);
    EXPECT_EQ(on, g_bowlPlanBowlerSlot);
    const std::vector<CBowlPlan>& table = tableOf(on);
    const int32_t before = entry.mi_bowlPlans[m.mi_striker];
    EXPECT_STREQ(table[static_cast<size_t>(before)].ms_name, g_bowlPlanNameEdit->ms_caption);
    const size_t plans = table.size();
    const std::string name = g_bowlPlanNameEdit->ms_caption;
    // The ball bowled next is edited (choosing it is no change).
    int32_t cursor = entry.mi_opponentCount[m.mi_striker];
    if (cursor >= static_cast<int32_t>(g_editedBowlPlan.mvo_balls.size()))
        cursor = 0;
    ASSERT_LT(cursor, 6);
    click(g_bowlPlanBallSpots[cursor]);
    ASSERT_EQ(cursor, g_editedBallIndex);
    ASSERT_EQ(0, g_bowlPlanModified);

    click(g_bowlPlanFieldEditorButton);
    ASSERT_EQ(1, g_fieldEditorDialog->mb_visible);
    ASSERT_NO_FATAL_FAILURE(moveOneFielder());
    CFieldSetup dragged = g_editedFieldSetup;
    click(g_fieldEditorDoneButton);
    ASSERT_EQ(1, g_bowlPlanEditorDialog->mb_visible);
    ASSERT_EQ(m_setupsBefore + 1, g_curFieldSetups->size());
    // The field editor once more in the same plan: the field just made is
    // changed where it stands, not copied again.
    click(g_bowlPlanFieldEditorButton);
    ASSERT_NO_FATAL_FAILURE(moveOneFielder());
    dragged = g_editedFieldSetup;
    click(g_fieldEditorDoneButton);
    ASSERT_EQ(m_setupsBefore + 1, g_curFieldSetups->size());
    const CFieldSetup& made = g_curFieldSetups->back();
    EXPECT_TRUE(std::equal(std::begin(dragged.mi_positions), std::end(dragged.mi_positions),
                           std::begin(made.mi_positions)));
    EXPECT_EQ(made.mi_id, g_editedBall.mi_fieldSetup);

    click(g_bowlPlanDoneButton);
    EXPECT_EQ(0, g_bowlPlanEditorDialog->mb_visible);
    ASSERT_EQ(plans + 1, tableOf(on).size());
    const CBowlPlan& saved = tableOf(on).back();
    EXPECT_EQ(name, saved.ms_name);
    EXPECT_EQ(1, saved.mb_userPlan);
    EXPECT_EQ(saved.mi_id, entry.mi_bowlPlans[m.mi_striker]);
    // The bowler at the other end keeps his plan.
    EXPECT_EQ(otherPlan, m.fieldingSheet().mc_players[m.mi_endBowler1].mi_bowlPlans[m.mi_striker]);
    EXPECT_EQ(made.mi_id, saved.mvo_balls[static_cast<size_t>(cursor)].mi_fieldSetup);
    ASSERT_NO_FATAL_FAILURE(bowlOneBall());
    EXPECT_EQ(static_cast<int32_t>(g_curFieldSetups->size()) - 1, m.mi_fieldSetup);
}

// "Cancel" gives the lower panel its widgets back, as "Done" does.
TEST_F(PlanEditorDialogsTest, CancelShowsThePanelWidgetsAgain)
{
    for (CButton* close : {g_bowlPlanCancelButton, g_bowlPlanDoneButton}) {
        click(g_bowlPlanSpots[0]);
        ASSERT_EQ(1, g_bowlPlanEditorDialog->mb_visible);
        EXPECT_EQ(0, g_infoPanelList->mb_visible);
        click(close);
        EXPECT_EQ(0, g_bowlPlanEditorDialog->mb_visible);
        EXPECT_EQ(1, g_infoPanelList->mb_visible) << close->ms_caption;
        EXPECT_EQ(1, g_viewModeButton->mb_visible) << close->ms_caption;
    }
}

// A plan made with "Create New Bowling Plan" and kept with "Done" is the
// bowler's plan against that batsman, and the panel names it.
TEST_F(PlanEditorDialogsTest, ANewPlanKeptWithDoneIsTheBowlersPlan)
{
    CMatch& m = *m_match;
    click(g_bowlPlanSpots[1]);
    const size_t size = planTable().size();
    click(g_bowlPlanNewButton);
    ASSERT_EQ(size + 1, planTable().size());
    click(g_bowlPlanLengthButton);
    typeName(g_bowlPlanNameEdit, "Short stuff");
    click(g_bowlPlanDoneButton);
    ASSERT_EQ(size + 1, planTable().size());
    EXPECT_STREQ("Short stuff", planTable().back().ms_name);
    EXPECT_EQ(static_cast<int32_t>(size), bowler1().mi_bowlPlans[m.mi_batsmanB]);
    EXPECT_TRUE(hasText(g_matchDrawLists, "Short stuff"));
}

// The bowler at end 1 made a bowler of a class (0 pace, 1 finger spin, 2
// wrist spin) by his bowling type, on the first plan of that class against
// each batting position.
void makeBowlerOfClass(CMatchPlayer& entry, int32_t planClass)
{
    const int32_t types[3] = {2, 5, 6};
    db_players[static_cast<size_t>(checkPlayerIndex(entry.mi_player))].mi_bowlingType = types[planClass];
    entry.mi_bowlerClass = planClass;
    for (int32_t& plan : entry.mi_bowlPlans)
        plan = 0;
}

// The plan name the bowling panel shows against batsman 1.
std::string planOnTheSpot()
{
    g_matchDrawLists.clear();
    drawBowlingPanel();
    const CDrawTextItem* shown = textAt(g_matchDrawLists, 95, 311);
    return shown ? shown->text : std::string();
}

// The coach makes a new plan for a bowler of each class, and changes one of
// the stock plans, with the editor's buttons and "Done"; then the career is
// saved and loaded and he does it all again. Each time the plan is the last
// of the bowler's own class table, named as he named it, and the one the
// bowler follows against the batsman, shown on the spot; after the load the
// plans made before it are still there.
TEST_F(PlanEditorDialogsTest, EveryClassOfBowlerKeepsTheCoachsPlansBeforeAndAfterALoad)
{
    const char* const classNames[3] = {"Pace", "Finger", "Wrist"};
    std::vector<std::string> madeBefore[3];
    auto makeAndChange = [&](const char* when) {
        CMatch& m = *m_match;
        for (int32_t c = 0; c < 3; ++c) {
            SCOPED_TRACE(testing::Message() << classNames[c] << " " << when);
            makeBowlerOfClass(bowler1(), c);
            std::vector<CBowlPlan>& table = *g_curBowlPlans[c];
            const size_t size = table.size();

            // "Create New Bowling Plan", a change, a name, "Done".
            click(g_bowlPlanSpots[0]);
            ASSERT_TRUE(g_bowlPlanEditorDialog->mb_visible);
            click(g_bowlPlanNewButton);
            ASSERT_EQ(size + 1, table.size());
            click(g_bowlPlanLengthButton);
            const std::string made = std::string(classNames[c]) + " new " + when;
            ASSERT_LE(drawListTextWidth(6, made), 100) << "a name the spot shows whole";
            typeName(g_bowlPlanNameEdit, made.c_str());
            click(g_bowlPlanDoneButton);
            EXPECT_FALSE(g_bowlPlanEditorDialog->mb_visible);
            ASSERT_EQ(size + 1, table.size());
            EXPECT_EQ(made, table.back().ms_name);
            EXPECT_EQ(1, table.back().mb_userPlan);
            EXPECT_EQ(1, table.back().mb_forClass[c]);
            EXPECT_EQ(static_cast<int32_t>(size), bowler1().mi_bowlPlans[m.mi_batsmanA]);
            EXPECT_EQ(made, planOnTheSpot());
            madeBefore[c].push_back(made);

            // A stock plan changed is kept as a new plan of his own.
            bowler1().mi_bowlPlans[m.mi_batsmanA] = 0;
            click(g_bowlPlanSpots[0]);
            ASSERT_TRUE(g_bowlPlanEditorDialog->mb_visible);
            EXPECT_STREQ(table[0].ms_name, g_bowlPlanNameEdit->ms_caption);
            click(g_bowlPlanSideButton);
            const std::string changed = std::string(classNames[c]) + " own " + when;
            ASSERT_LE(drawListTextWidth(6, changed), 100) << "a name the spot shows whole";
            typeName(g_bowlPlanNameEdit, changed.c_str());
            click(g_bowlPlanDoneButton);
            ASSERT_EQ(size + 2, table.size());
            EXPECT_EQ(changed, table.back().ms_name);
            EXPECT_EQ(static_cast<int32_t>(size + 1), bowler1().mi_bowlPlans[m.mi_batsmanA]);
            EXPECT_EQ(changed, planOnTheSpot());
            madeBefore[c].push_back(changed);
        }
    };
    makeAndChange("1");

    // Saved as a career of all formats (a tournament career saves in
    // October only) and loaded.
    g_window->mp_leave();
    m_game.mi_gameMode = 1;
    db_coaches.emplace_back();
    db_coaches.back().mi_club = m_match->mi_team1;
    {
        struct HistoryKept {
            std::string saved = g_playerHistoryFolder;
            ~HistoryKept() { g_playerHistoryFolder = saved; }
        } kept;
        g_playerHistoryFolder = m_world.folder();
        const std::vector<uint8_t> image = buildSaveImage();
        ASSERT_TRUE(readSaveImage(image, false)) << g_saveLoadError;
    }
    ASSERT_EQ(1u, db_matches.size());
    g_watchedMatch = g_steppedMatch = 0;
    m_match = db_matches[0];
    setScreen(m_application, kMatchScreen);
    readPlansSetAsideNote();
    ASSERT_EQ(USER_FIELDING, g_userRole);
    selectFormatTables(m_match->mi_type);
    for (int32_t c = 0; c < 3; ++c) {
        const std::vector<CBowlPlan>& table = *g_curBowlPlans[c];
        ASSERT_GE(table.size(), 2u);
        EXPECT_EQ(madeBefore[c][0], table[table.size() - 2].ms_name) << classNames[c];
        EXPECT_EQ(madeBefore[c][1], table.back().ms_name) << classNames[c];
        for (const CBowlPlan& plan : table)
            EXPECT_EQ(1, plan.mb_forClass[c]) << classNames[c] << " plan " << plan.ms_name;
    }
    makeAndChange("2");
}

// A bowler whose bowling type has no plan table: a change made in the
// editor cannot be kept, and the coach is told so on screen rather than
// finding the old plan on the spot; no table grows.
TEST_F(PlanEditorDialogsTest, AChangeThatCannotBeSavedIsToldOnScreen)
{
    const std::vector<CPopupMessage> keptPopups = g_popupMessages;
    g_popupMessages.clear();
    CPlayer& player = db_players[static_cast<size_t>(checkPlayerIndex(bowler1().mi_player))];
    const int32_t keptType = player.mi_bowlingType;
    player.mi_bowlingType = 8;
    size_t sizes[3];
    for (int c = 0; c < 3; ++c)
        sizes[c] = g_curBowlPlans[c]->size();
    click(g_bowlPlanSpots[0]);
    ASSERT_TRUE(g_bowlPlanEditorDialog->mb_visible);
    click(g_bowlPlanLengthButton);
    typeName(g_bowlPlanNameEdit, "Nowhere");
    click(g_bowlPlanDoneButton);
    EXPECT_FALSE(g_bowlPlanEditorDialog->mb_visible);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(sizes[c], g_curBowlPlans[c]->size()) << "class " << c;
    ASSERT_EQ(1u, g_popupMessages.size());
    EXPECT_STREQ("This bowler's bowling type has no bowling plans, so the plan could not be saved.",
                 g_popupMessages[0].ms_text);
    player.mi_bowlingType = keptType;
    g_popupMessages = keptPopups;
}

// A field copied in the field editor keeps the name it was given; the plan
// editor names the coach's own fields in yellow, the stock ones in white.
TEST_F(PlanEditorDialogsTest, TheCoachsOwnFieldIsToldApartByItsColour)
{
    click(g_bowlPlanSpots[0]);
    auto yellowInLabel = [this] {
        clearScreen();
        drawBowlPlanEditorDialog();
        const int x = g_bowlPlanEditorDialog->mi_x + 522;
        const int y = g_bowlPlanEditorDialog->mi_y + 345;
        int yellow = 0;
        for (int px = x - 150; px < x + 150; ++px)
            for (int py = y; py < y + 16; ++py) {
                const SDL_Color c = pixel(px, py);
                yellow += c.r > 200 && c.g > 200 && c.b < 100 ? 1 : 0;
            }
        return yellow;
    };
    const CFieldSetup& stock = (*g_curFieldSetups)[static_cast<size_t>(getFieldSetupIndex(g_editedBall.mi_fieldSetup))];
    ASSERT_EQ(0, stock.mb_userSetup);
    const std::string stockName = stock.ms_name;
    EXPECT_EQ(0, yellowInLabel());

    click(g_bowlPlanFieldEditorButton);
    ASSERT_NO_FATAL_FAILURE(moveOneFielder());
    click(g_fieldEditorDoneButton);
    ASSERT_EQ(m_setupsBefore + 1, g_curFieldSetups->size());
    EXPECT_STREQ(stockName.c_str(), g_curFieldSetups->back().ms_name);
    EXPECT_GT(yellowInLabel(), 20);
}

// The pictures of every length and movement code, and the ball list's side
// texts; codes outside the lists have none.
TEST(BowlPlanPictures, EveryLengthMovementAndSide)
{
    const struct {
        int32_t code;
        int picture;
    } lengths[] = {{kLengthGood - 1, -1}, {kLengthGood, 68},   {kLengthShortOutsideOff, 69},
                   {kLengthYorker, 70},   {kLengthBouncer, 71}, {kLengthBouncer + 1, -1}};
    for (const auto& c : lengths)
        EXPECT_EQ(c.picture, lengthPicture(c.code)) << c.code;
    const struct {
        int32_t code;
        int picture;
    } movements[] = {{kMoveStraight - 1, -1}, {kMoveStraight, 72},     {kMoveInSwing, 73},  {kMoveOutSwing, 74},
                     {kMoveOffCutter, 75},    {kMoveLegCutter, 76},    {kMoveSlower, 77},   {kMoveLegBreak, 134},
                     {kMoveOffBreak, 133},    {kMoveStraightOne, 135}, {kMoveWrongun, 136}, {kMoveSpeciality, 137},
                     {kMoveSpeciality + 1, -1}};
    for (const auto& c : movements)
        EXPECT_EQ(c.picture, movementPicture(c.code)) << c.code;
    EXPECT_STREQ("Over", shortSide(0));
    EXPECT_STREQ("Rnd", shortSide(1));
    EXPECT_STREQ("", shortSide(2));
    EXPECT_STREQ("", shortSide(-1));
}

// Every text of the plan editor in its place, font and colour: the fixed
// texts, the ball list with the edited row marked and showing its pending
// change, and the edited ball's details.
TEST_F(PlanEditorDialogsTest, TheEditorsTextsStandInTheirPlaces)
{
    click(g_bowlPlanSpots[0]);
    ASSERT_EQ(1, g_bowlPlanEditorDialog->mb_visible);
    while (g_editedBowlPlan.mvo_balls.size() < 3)
        click(g_bowlPlanAddButton);
    click(g_bowlPlanBallSpots[1]);
    ASSERT_EQ(1, g_editedBallIndex);
    click(g_bowlPlanSideButton);  // pending: the list's row 2 shows it, the plan does not hold it yet
    const int count = static_cast<int>(g_editedBowlPlan.mvo_balls.size());
    ASSERT_NE(g_editedBall.mi_bowlSide, g_editedBowlPlan.mvo_balls[1].mi_bowlSide);

    const int x = g_bowlPlanEditorDialog->mi_x;
    const int y = g_bowlPlanEditorDialog->mi_y;
    clearScreen();
    drawBowlPlanEditorDialog();
    SDL_Surface* screen = m_window->mp_screen;
    TTF_Font* const* fonts = m_application->map_fonts;
    const struct {
        int font, alignment, x, y, colour;
        std::string text;
    } texts[] = {
        {4, ALIGN_CENTRE, 408, 5, 2, "Bowl Plan Editor"},
        {5, ALIGN_LEFT, 20, 47, 4, "Bowl Plan Name"},
        {0, ALIGN_LEFT, 20, 160, 4, "Bowling Plan has " + std::to_string(count) + (count == 1 ? " ball" : " balls")},
        {5, ALIGN_LEFT, 20, 491, 4, "Ball order functions"},
        {0, ALIGN_CENTRE, 522, 50, 2, "Editing Ball: 2 of " + std::to_string(count)},
        {0, ALIGN_CENTRE, 522, 150, 4, "Bowl Side"},
        {0, ALIGN_CENTRE, 522, 200, 4, "Ball Length"},
        {0, ALIGN_CENTRE, 522, 250, 4, "Ball Movement"},
        {0, ALIGN_CENTRE, 522, 320, 4, "Field"},
        {0, ALIGN_CENTRE, 522, 566, 7, "Hint - The skill of a bowler will affect his ability to follow the plan"},
        {0, ALIGN_CENTRE, 522, 170, 2, bowlPlanSideLabel(g_editedBall.mi_bowlSide)},
        {0, ALIGN_CENTRE, 522, 220, 2, bowlPlanLengthLabel(g_editedBall.mi_ballLength)},
        {0, ALIGN_CENTRE, 522, 270, 2, bowlPlanMovementLabel(g_editedBall.mi_ballMovement)},
    };
    for (const auto& t : texts)
        EXPECT_TRUE(textDrawnAt(screen, fonts[t.font], t.alignment, x + t.x, y + t.y, t.colour, t.text));
    // The field's name with its place in the table, white for a stock field.
    const int32_t field = fieldSetupIndexOfId(*g_curFieldSetups, g_editedBall.mi_fieldSetup);
    ASSERT_GE(field, 0);
    const CFieldSetup& setup = (*g_curFieldSetups)[static_cast<size_t>(field)];
    ASSERT_EQ(0, setup.mb_userSetup);
    EXPECT_TRUE(textDrawnAt(screen, fonts[5], ALIGN_CENTRE, x + 522, y + 345, 2,
                            std::string(setup.ms_name) + " (" + std::to_string(field + 1) + "/" +
                                std::to_string(g_curFieldSetups->size()) + ")"));
    EXPECT_EQ(0, litPixels(x + 240, y + 455, x + 805, y + 480)) << "no deletion line for a stock field";

    // The ball list: number, marker and short side on each row, 40 apart.
    for (int i = 0; i < count; ++i) {
        const int r = y + 200 + 40 * i;
        const bool edited = i == 1;
        const CBowlPlanBall& ball = edited ? g_editedBall : g_editedBowlPlan.mvo_balls[static_cast<size_t>(i)];
        EXPECT_TRUE(textDrawnAt(screen, fonts[0], ALIGN_LEFT, x + 22, r + 5, edited ? 7 : 2, std::to_string(i + 1)));
        EXPECT_TRUE(textDrawnAt(screen, fonts[0], ALIGN_CENTRE, x + 72, r + 5, 2, shortSide(ball.mi_bowlSide)));
        if (edited)
            EXPECT_TRUE(textDrawnAt(screen, fonts[0], ALIGN_LEFT, x + 190, r + 5, 7, "<<"));
        else
            EXPECT_EQ(0, litPixels(x + 185, r, x + 232, r + 30)) << "a marker on row " << i + 1;
    }

    // A plan of one ball says so in the singular.
    while (g_editedBowlPlan.mvo_balls.size() > 1)
        click(g_bowlPlanRemoveButton);
    clearScreen();
    drawBowlPlanEditorDialog();
    EXPECT_TRUE(textDrawnAt(screen, fonts[0], ALIGN_LEFT, x + 20, y + 160, 4, "Bowling Plan has 1 ball"));
    int width = 0, height = 0;
    TTF_SizeText(fonts[0], "Bowling Plan has 1 ball", &width, &height);
    EXPECT_EQ(0, litPixels(x + 21 + width, y + 160, x + 40 + width, y + 160 + height)) << "nothing after \"ball\"";
    click(g_bowlPlanCancelButton);
}

// The field editor's texts in their places: the title, the rule, the two
// labels, and under each fielder his position's name, yellow for the one
// under the mouse; with the names box ticked every position is named on its
// spot and the fielders' labels go.
TEST_F(PlanEditorDialogsTest, TheFieldEditorsTextsStandInTheirPlaces)
{
    click(g_bowlPlanSpots[0]);
    click(g_bowlPlanFieldEditorButton);
    ASSERT_EQ(1, g_fieldEditorDialog->mb_visible);
    const int x = g_fieldEditorDialog->mi_x;
    const int y = g_fieldEditorDialog->mi_y;
    SDL_Surface* screen = m_window->mp_screen;
    TTF_Font* const* fonts = m_application->map_fonts;
    // The texts are read on black: the ground picture and the fielders'
    // pictures (when an earlier screen loaded them) are left out.
    const FieldEditorOnBlack kept(m_application->mao_panelSprites[8]);
    // A freshly opened editor marks no fielder.
    clearScreen();
    drawFieldEditorDialog();
    for (int slot = 0; slot < 9; ++slot) {
        const CFieldingPosition& p =
            db_fieldingPositions[static_cast<size_t>(g_editedFieldSetup.mi_positions[slot])];
        EXPECT_TRUE(textDrawnAt(screen, fonts[5], ALIGN_CENTRE, x + 22 + p.mi_x, y + 70 + p.mi_y, 2, p.ms_name))
            << "slot " << slot << " marked on opening";
    }
    const int32_t selected = 3;
    g_fieldSelectedSlot = selected;

    clearScreen();
    drawFieldEditorDialog();
    EXPECT_TRUE(textDrawnAt(screen, fonts[4], ALIGN_CENTRE, x + 408, y + 5, 2, "Field Editor"));
    EXPECT_TRUE(textDrawnAt(screen, fonts[5], ALIGN_CENTRE, x + 408, y + 40, 2,
                            "Only 2 players are allowed behind square on the legside"));
    EXPECT_TRUE(textDrawnAt(screen, fonts[0], ALIGN_LEFT, x + 260,
                            y + g_fieldEditorDialog->mi_titleHeight + kMatchEditorBottomRowY, 7, "Field Name"));
    EXPECT_TRUE(textDrawnAt(screen, fonts[0], ALIGN_LEFT, x + 35, y + 36, 7, "Show Names"));
    for (int slot = 0; slot < 9; ++slot) {
        const CFieldingPosition& p =
            db_fieldingPositions[static_cast<size_t>(g_editedFieldSetup.mi_positions[slot])];
        EXPECT_TRUE(textDrawnAt(screen, fonts[5], ALIGN_CENTRE, x + 22 + p.mi_x, y + 70 + p.mi_y,
                                slot == selected ? 7 : 2, p.ms_name))
            << "slot " << slot;
    }

    g_fieldShowNames = 1;
    clearScreen();
    drawFieldEditorDialog();
    g_fieldShowNames = 0;
    int named = 0;
    for (const CFieldingPosition& p : db_fieldingPositions)
        named += textDrawnAt(screen, fonts[5], ALIGN_CENTRE, x + 22 + p.mi_x, y + 52 + p.mi_y, 7, p.ms_name) ? 1 : 0;
    // Names of neighbouring spots may cross; many stand clear.
    EXPECT_GT(named, static_cast<int>(db_fieldingPositions.size()) / 4);
    for (int slot = 0; slot < 9; ++slot) {
        const CFieldingPosition& p =
            db_fieldingPositions[static_cast<size_t>(g_editedFieldSetup.mi_positions[slot])];
        EXPECT_FALSE(textDrawnAt(screen, fonts[5], ALIGN_CENTRE, x + 22 + p.mi_x, y + 70 + p.mi_y, 2, p.ms_name))
            << "slot " << slot;
    }
}

// Ticking "Show Names" names every place on the ground and
// drops the fielders' own labels; taking the tick off brings them back.
TEST_F(PlanEditorDialogsTest, TheNamesBoxTickedNamesEveryPlace)
{
    click(g_bowlPlanSpots[0]);
    click(g_bowlPlanFieldEditorButton);
    ASSERT_EQ(1, g_fieldEditorDialog->mb_visible);
    const int x = g_fieldEditorDialog->mi_x;
    const int y = g_fieldEditorDialog->mi_y;
    SDL_Surface* screen = m_window->mp_screen;
    TTF_Font* small = m_application->map_fonts[5];
    const FieldEditorOnBlack kept(m_application->mao_panelSprites[8]);

    // A click on the box: it turns its tick over, then the screen takes
    // the click.
    auto press = [this] {
        g_fieldNamesBox->mb_checked = g_fieldNamesBox->mb_checked ? 0 : 1;
        click(g_fieldNamesBox);
    };
    auto placesNamed = [&] {
        clearScreen();
        drawFieldEditorDialog();
        int named = 0;
        for (const CFieldingPosition& p : db_fieldingPositions)
            named += textDrawnAt(screen, small, ALIGN_CENTRE, x + 22 + p.mi_x, y + 52 + p.mi_y, 7, p.ms_name) ? 1 : 0;
        return named;
    };
    auto fieldersLabelled = [&] {
        int labelled = 0;
        for (int slot = 0; slot < 9; ++slot) {
            const CFieldingPosition& p =
                db_fieldingPositions[static_cast<size_t>(g_editedFieldSetup.mi_positions[slot])];
            labelled += textDrawnAt(screen, small, ALIGN_CENTRE, x + 22 + p.mi_x, y + 70 + p.mi_y, 2, p.ms_name) ? 1 : 0;
        }
        return labelled;
    };

    EXPECT_EQ(0, placesNamed());
    EXPECT_EQ(9, fieldersLabelled());
    press();
    ASSERT_EQ(1, g_fieldNamesBox->mb_checked);
    // Names of neighbouring spots may cross; many stand clear.
    EXPECT_GT(placesNamed(), static_cast<int>(db_fieldingPositions.size()) / 4);
    EXPECT_EQ(0, fieldersLabelled());
    press();
    ASSERT_EQ(0, g_fieldNamesBox->mb_checked);
    EXPECT_EQ(0, placesNamed());
    EXPECT_EQ(9, fieldersLabelled());
}

// While a fielder is dragged every free place shows the empty-place
// picture, and the same picture follows the mouse; it goes with the drop.
TEST_F(PlanEditorDialogsTest, ADragShowsTheEmptyPlacesAndTheMarkerUnderTheMouse)
{
    click(g_bowlPlanSpots[0]);
    click(g_bowlPlanFieldEditorButton);
    ASSERT_EQ(1, g_fieldEditorDialog->mb_visible);
    // The numbered pictures stood in for by blank sprites; the empty
    // place's own one is red.
    const std::vector<CSprite*> keptSprites = m_application->mvp_sprites;
    std::vector<CSprite> blanks(200);
    m_application->mvp_sprites.clear();
    for (CSprite& blank : blanks)
        m_application->mvp_sprites.push_back(&blank);
    struct KeptSprites {
        CApplication& application;
        const std::vector<CSprite*>& sprites;
        ~KeptSprites() { application.mvp_sprites = sprites; }
    } keptList{*m_application, keptSprites};
    CSprite* empty = spriteAt(141);
    ASSERT_EQ(&blanks[141], empty);
    SDL_Surface* screen = m_window->mp_screen;
    SDL_Surface* red = SDL_CreateRGBSurface(SDL_SWSURFACE, 16, 16, screen->format->BitsPerPixel,
                                            screen->format->Rmask, screen->format->Gmask, screen->format->Bmask, 0);
    ASSERT_NE(nullptr, red);
    SDL_FillRect(red, nullptr, SDL_MapRGB(red->format, 255, 0, 0));
    struct Kept {
        CSprite& ground;
        CSprite& empty;
        SDL_Surface* red;
        SDL_Surface* groundSurface = ground.mp_surface;
        SDL_Surface* emptySurface = empty.mp_surface;
        CSprite* fielder = g_animSprites[4];
        uint8_t showNames = g_fieldShowNames;
        ~Kept()
        {
            ground.mp_surface = groundSurface;
            empty.mp_surface = emptySurface;
            SDL_FreeSurface(red);
            g_animSprites[4] = fielder;
            g_fieldShowNames = showNames;
            g_fieldSelectedSlot = -1;
            g_fieldDragging = 0;
        }
    } kept{m_application->mao_panelSprites[8], *empty, red};
    kept.ground.mp_surface = nullptr;
    kept.empty.mp_surface = red;
    g_animSprites[4] = nullptr;
    g_fieldShowNames = 0;
    const int x = g_fieldEditorDialog->mi_x;
    const int y = g_fieldEditorDialog->mi_y;
    auto isRed = [this](int px, int py) {
        const SDL_Color c = pixel(px, py);
        return c.r > 200 && c.g < 60 && c.b < 60;
    };
    auto freePlaces = [] {
        std::vector<size_t> free;
        for (size_t j = 0; j < db_fieldingPositions.size(); ++j)
            if (fieldSlotOfPosition(static_cast<int32_t>(j)) < 0)
                free.push_back(j);
        return free;
    };

    clearScreen();
    drawFieldEditorDialog();
    drawFieldEditorDragMarker();
    for (size_t j : freePlaces()) {
        const CFieldingPosition& p = db_fieldingPositions[j];
        EXPECT_FALSE(isRed(x + p.mi_x + 30, y + p.mi_y + 60)) << p.ms_name << " before the drag";
    }

    const int32_t from = g_editedFieldSetup.mi_positions[2];
    mouse(screenX(from), screenY(from), true);
    ASSERT_EQ(1, g_fieldDragging);
    m_window->mi_mouseX = 100;
    m_window->mi_mouseY = 100;
    clearScreen();
    drawFieldEditorDialog();
    drawFieldEditorDragMarker();
    const std::vector<size_t> free = freePlaces();
    ASSERT_FALSE(free.empty());
    for (size_t j : free) {
        const CFieldingPosition& p = db_fieldingPositions[j];
        EXPECT_TRUE(isRed(x + p.mi_x + 22, y + p.mi_y + 52)) << p.ms_name;
        EXPECT_TRUE(isRed(x + p.mi_x + 37, y + p.mi_y + 67)) << p.ms_name;
    }
    EXPECT_TRUE(isRed(92, 92));
    EXPECT_TRUE(isRed(107, 107));
    EXPECT_FALSE(isRed(108, 108));

    mouse(screenX(from), screenY(from), false);
    ASSERT_EQ(0, g_fieldDragging);
    clearScreen();
    drawFieldEditorDragMarker();
    EXPECT_FALSE(isRed(screenX(from) - 8, screenY(from) - 8));
}

// The field editor's picture: the hint wrapped in its narrow band below the
// ground, the fielder's picture on each of the nine places and nowhere else,
// darkened under the one chosen.
TEST_F(PlanEditorDialogsTest, TheFieldEditorsHintAndItsNineFielders)
{
    click(g_bowlPlanSpots[0]);
    click(g_bowlPlanFieldEditorButton);
    ASSERT_EQ(1, g_fieldEditorDialog->mb_visible);
    const int x = g_fieldEditorDialog->mi_x;
    const int y = g_fieldEditorDialog->mi_y;
    SDL_Surface* screen = m_window->mp_screen;
    TTF_Font* small = m_application->map_fonts[5];
    CSprite fielder;
    fielder.mp_surface = SDL_CreateRGBSurface(SDL_SWSURFACE, 16, 16, screen->format->BitsPerPixel,
                                              screen->format->Rmask, screen->format->Gmask, screen->format->Bmask, 0);
    ASSERT_NE(nullptr, fielder.mp_surface);
    SDL_FillRect(fielder.mp_surface, nullptr, SDL_MapRGB(fielder.mp_surface->format, 0, 0, 255));
    const FieldEditorOnBlack kept(m_application->mao_panelSprites[8]);
    g_animSprites[4] = &fielder;
    g_fieldSelectedSlot = -1;
    auto blue = [this](int px, int py) {
        const SDL_Color c = pixel(px, py);
        return c.b > 200 && c.r < 60 && c.g < 60;
    };
    clearScreen();
    drawFieldEditorDialog();

    int space = 0, height = 0;
    TTF_SizeText(small, " ", &space, &height);
    const auto measure = [small](const std::string& word) {
        int w = 0, h = 0;
        TTF_SizeText(small, word.c_str(), &w, &h);
        return w;
    };
    const std::vector<std::string> lines =
        wrapTextLines("Click and drag fielders to move them into new positions", 90, 1, space, measure);
    ASSERT_GT(lines.size(), 1u);
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(textDrawnAt(screen, small, ALIGN_LEFT, x + 90, y + 525 + static_cast<int>(i) * TTF_FontLineSkip(small),
                                7, lines[i]))
            << i;

    std::vector<int32_t> slots(g_editedFieldSetup.mi_positions, g_editedFieldSetup.mi_positions + 9);
    for (size_t j = 0; j < db_fieldingPositions.size(); ++j) {
        const CFieldingPosition& p = db_fieldingPositions[j];
        const bool taken = std::find(slots.begin(), slots.end(), static_cast<int32_t>(j)) != slots.end();
        if (taken) {
            EXPECT_TRUE(blue(x + p.mi_x + 22, y + p.mi_y + 52)) << p.ms_name;
            EXPECT_TRUE(blue(x + p.mi_x + 37, y + p.mi_y + 67)) << p.ms_name;
            continue;
        }
        // An empty place shows nothing, unless a fielder's picture nearby covers it.
        bool covered = false;
        for (int32_t s : slots) {
            const CFieldingPosition& q = db_fieldingPositions[static_cast<size_t>(s)];
            covered = covered || (std::abs(q.mi_x - p.mi_x) < 18 && std::abs(q.mi_y - p.mi_y) < 18);
        }
        if (!covered) {
            EXPECT_FALSE(blue(x + p.mi_x + 30, y + p.mi_y + 60)) << p.ms_name;
        }
    }

    g_fieldSelectedSlot = 3;
    clearScreen();
    drawFieldEditorDialog();
    for (int slot = 0; slot < 9; ++slot) {
        const CFieldingPosition& p = db_fieldingPositions[static_cast<size_t>(slots[static_cast<size_t>(slot)])];
        const SDL_Color c = pixel(x + p.mi_x + 30, y + p.mi_y + 60);
        if (slot == 3) {
            EXPECT_LT(c.b, 250) << "the chosen fielder is darkened";
            EXPECT_GT(c.b, 0);
        } else {
            EXPECT_TRUE(blue(x + p.mi_x + 30, y + p.mi_y + 60)) << slot;
        }
    }
}

// A coach's own field marked for deletion says so under its diagram; with
// the mark taken off again the line goes.
TEST_F(PlanEditorDialogsTest, AFieldMarkedForDeletionSaysSo)
{
    click(g_bowlPlanSpots[0]);
    click(g_bowlPlanFieldEditorButton);
    ASSERT_NO_FATAL_FAILURE(moveOneFielder());
    click(g_fieldEditorDoneButton);
    const int32_t index = fieldSetupIndexOfId(*g_curFieldSetups, g_editedBall.mi_fieldSetup);
    ASSERT_GE(index, 0);
    CFieldSetup& setup = (*g_curFieldSetups)[static_cast<size_t>(index)];
    ASSERT_EQ(1, setup.mb_userSetup);
    ASSERT_NE(kTemporaryFieldSetupMark, setup.mi_valueSum);
    const int x = g_bowlPlanEditorDialog->mi_x;
    const int y = g_bowlPlanEditorDialog->mi_y;
    TTF_Font* text = m_application->map_fonts[0];
    const char* line = "Field will be deleted after game";

    click(g_markUserFieldButton);
    EXPECT_EQ(kTemporaryFieldSetupMark, setup.mi_valueSum);
    clearScreen();
    drawBowlPlanEditorDialog();
    EXPECT_TRUE(textDrawnAt(m_window->mp_screen, text, ALIGN_CENTRE, x + 522, y + 460, 22, line));

    click(g_markUserFieldButton);
    EXPECT_NE(kTemporaryFieldSetupMark, setup.mi_valueSum);
    clearScreen();
    drawBowlPlanEditorDialog();
    EXPECT_FALSE(textDrawnAt(m_window->mp_screen, text, ALIGN_CENTRE, x + 522, y + 460, 22, line));
    click(g_bowlPlanCancelButton);
}

// Each fielder of the plan's field diagram is a dot of three by three
// pixels centred on his place scaled down.
TEST_F(PlanEditorDialogsTest, TheFieldDiagramsDotsAreThreePixelsSquare)
{
    CSprite* const pitch = g_smallPitchPicture;
    g_smallPitchPicture = nullptr;
    const CFieldSetup& setup = (*g_curFieldSetups)[1];
    clearScreen();
    drawPlanFieldDiagram(setup.mi_id, 100, 100);
    g_smallPitchPicture = pitch;
    std::vector<std::pair<int, int>> dots;
    for (int32_t index : setup.mi_positions) {
        const CFieldingPosition& p = db_fieldingPositions[static_cast<size_t>(index)];
        dots.emplace_back(100 + static_cast<int>(p.mi_x / 4.84 - 15), 100 + static_cast<int>(p.mi_y / 4.84));
    }
    for (const auto& [cx, cy] : dots) {
        bool alone = true;
        for (const auto& [ox, oy] : dots)
            alone = alone && ((ox == cx && oy == cy) || std::abs(ox - cx) > 4 || std::abs(oy - cy) > 4);
        if (!alone)
            continue;
        EXPECT_EQ(9, litPixels(cx - 1, cy - 1, cx + 2, cy + 2)) << cx << "," << cy;
        EXPECT_EQ(9, litPixels(cx - 2, cy - 2, cx + 3, cy + 3)) << cx << "," << cy;
    }
}

// Every child of the two editors as built: captions and hints, the six ball
// spots hidden over the list's rows, the name boxes' 25 characters, the
// field editor's names box and its two buttons on the bottom row.
TEST_F(PlanEditorDialogsTest, EveryEditorChildsCaptionHintAndPlace)
{
    const struct {
        CButton* const* button;
        const char* caption;
        const char* hint;
    } buttons[] = {
        {&g_bowlPlanAddButton, "Add", "Add a new ball to the plan"},
        {&g_bowlPlanRemoveButton, "Remove", "Remove the selected ball from the plan"},
        {&g_bowlPlanUpButton, "Up", "Move the selected ball up in the plan"},
        {&g_bowlPlanDownButton, "Down", "Move the selected ball down in the plan"},
        {&g_bowlPlanNewButton, "Create New Bowling Plan", "Create a new bowl plan"},
        {&g_bowlPlanCancelButton, "Cancel", "Cancel all changes"},
        {&g_bowlPlanDoneButton, "Done", "Confirm changes"},
        {&g_bowlPlanSideButton, "Change", " "},
        {&g_bowlPlanLengthButton, "Change", " "},
        {&g_bowlPlanMovementButton, "Change", " "},
        {&g_bowlPlanFieldButton, "Change", " "},
        {&g_bowlPlanFieldEditorButton, "Field Editor", " "},
        {&g_markUserFieldButton, "Mark user field for deletion", " "},
        {&g_fieldEditorDoneButton, "Done", "Select this field"},
        {&g_fieldEditorNewButton, "Create New Field", "Create a new field based upon the current one"},
    };
    for (const auto& b : buttons) {
        ASSERT_NE(nullptr, *b.button) << b.caption;
        EXPECT_STREQ(b.caption, (*b.button)->ms_caption);
        EXPECT_STREQ(b.hint, (*b.button)->ms_hint) << b.caption;
    }
    // Add and Remove side by side, Up and Down under them, all 100 wide.
    EXPECT_EQ(15, g_bowlPlanAddButton->mi_x);
    EXPECT_EQ(125, g_bowlPlanRemoveButton->mi_x);
    EXPECT_EQ(15, g_bowlPlanUpButton->mi_x);
    EXPECT_EQ(125, g_bowlPlanDownButton->mi_x);
    EXPECT_EQ(g_bowlPlanAddButton->mi_y, g_bowlPlanRemoveButton->mi_y);
    EXPECT_EQ(g_bowlPlanUpButton->mi_y, g_bowlPlanDownButton->mi_y);
    EXPECT_EQ(g_bowlPlanAddButton->mi_y + 40, g_bowlPlanUpButton->mi_y);
    for (const CButton* b : {g_bowlPlanAddButton, g_bowlPlanRemoveButton, g_bowlPlanUpButton, g_bowlPlanDownButton}) {
        EXPECT_EQ(100, b->mi_w) << b->ms_caption;
        EXPECT_EQ(23, b->mi_h) << b->ms_caption;
        EXPECT_LT(b->mi_y + b->mi_h, kMatchEditorBottomRowY) << b->ms_caption;
    }
    for (int k = 0; k < 6; ++k) {
        const CHighlightedSpot* spot = g_bowlPlanBallSpots[k];
        ASSERT_NE(nullptr, spot) << k;
        EXPECT_EQ(15, spot->mi_x) << k;
        EXPECT_EQ(170 + 40 * k, spot->mi_y) << k;
        EXPECT_EQ(200, spot->mi_w) << k;
        EXPECT_EQ(39, spot->mi_h) << k;
        EXPECT_FALSE(spot->mb_visible) << k;
    }
    EXPECT_EQ(25, g_bowlPlanNameEdit->mi_maxLength);
    EXPECT_EQ(25, g_fieldEditorNameEdit->mi_maxLength);
    ASSERT_NE(nullptr, g_fieldNamesBox);
    EXPECT_EQ(10, g_fieldNamesBox->mi_x);
    EXPECT_EQ(10, g_fieldNamesBox->mi_y);
    EXPECT_EQ(20, g_fieldNamesBox->mi_w);
    EXPECT_EQ(20, g_fieldNamesBox->mi_h);
    EXPECT_FALSE(g_fieldNamesBox->mb_checked);
    EXPECT_EQ(20, g_fieldEditorNewButton->mi_x);
    EXPECT_EQ(600, g_fieldEditorDoneButton->mi_x);
    for (const CButton* b : {g_fieldEditorNewButton, g_fieldEditorDoneButton}) {
        EXPECT_EQ(kMatchEditorBottomRowY, b->mi_y) << b->ms_caption;
        EXPECT_EQ(200, b->mi_w) << b->ms_caption;
        EXPECT_EQ(23, b->mi_h) << b->ms_caption;
    }
}

}  // namespace
