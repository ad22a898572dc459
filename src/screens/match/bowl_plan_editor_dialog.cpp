// The match screen's bowl plan editor (see bowl_plan_editor_dialog.h).

#include "screens/match/bowl_plan_editor_dialog.h"
#include "screens/match/player_dialog.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/application.h"
#include "data/helpers.h"
#include "data/places.h"
#include "data/tables.h"
#include "gui/dialog.h"
#include "gui/draw.h"
#include "gui/draw_list.h"
#include "gui/popup.h"
#include "gui/sprite.h"
#include "match/bowl_plan.h"
#include "match/field_editing.h"
#include "match/match.h"
#include "match/match_day.h"
#include "match/match_texts.h"
#include "match/match_types.h"
#include "match/plan_editing.h"
#include "people/player.h"
#include "platform/log.h"
#include "screens/match/field_editor_dialog.h"
#include "screens/match/match_panel_state.h"
#include "screens/match/panel_common.h"
#include "screens/match/match_screen.h"

// The editor's dialog, set by createBowlPlanEditorDialog and cleared by
// forgetBowlPlanEditorDialog; opening, returning, drawing and handling all return at once while it
// is null.
CDialog* g_bowlPlanEditorDialog = nullptr;
CEditText* g_bowlPlanNameEdit = nullptr;
// One clickable spot per ball row, 200 by 39 pixels and 40 pixels apart; refreshBallControls shows
// only the spots of balls the working plan has.
CHighlightedSpot* g_bowlPlanBallSpots[6] = {};
CButton* g_bowlPlanDoneButton = nullptr;
CButton* g_bowlPlanCancelButton = nullptr;
CButton* g_bowlPlanNewButton = nullptr;
CButton* g_bowlPlanUpButton = nullptr;
CButton* g_bowlPlanDownButton = nullptr;
CButton* g_bowlPlanAddButton = nullptr;
CButton* g_bowlPlanRemoveButton = nullptr;
CButton* g_bowlPlanSideButton = nullptr;
CButton* g_bowlPlanLengthButton = nullptr;
CButton* g_bowlPlanMovementButton = nullptr;
CButton* g_bowlPlanFieldButton = nullptr;
CButton* g_markUserFieldButton = nullptr;
CButton* g_bowlPlanFieldEditorButton = nullptr;

// Innings whose fielding side supplies the bowler, clamped to 0..3 when the editor opens.
int32_t g_bowlPlanInnings = 0;
int32_t g_bowlPlanBowlerSlot = 0;
// 0 for the batsman at mi_batsmanA, 1 for mi_batsmanB; any nonzero request becomes 1.
int32_t g_bowlPlanBatsman = 0;
// When set, closing calls g_reopenPlayerDialog and leaves the match panel's widgets hidden.
uint8_t g_bowlPlanFromPlayerDialog = 0;
void (*g_reopenPlayerDialog)() = nullptr;

namespace {

// Slots into the application's font map, read through font().
constexpr int kFontTitle = 4;
constexpr int kFontText = 0;
constexpr int kFontSmall = 5;
constexpr int kFontSmallCode = 6;  // the same font as the draw lists name it
// Sprite drawn beside each row's number in the ball list.
constexpr int kBallPicture = 34;
// The ball list draws at most this many rows, though only six ball spots exist to click.
constexpr int kShownRows = 10;

// The bowler and batsman the open plan is for and the ball he bowls next,
// under "Editing Ball", fitted to the right-hand pane.
std::string g_editorHeading;
// Width in pixels the heading is fitted to by fitDrawListText.
constexpr int kHeadingWidth = 540;

// Makes the widget, records it in created and adds it to the editor dialog, so
// g_bowlPlanEditorDialog must already be set.
template <typename T>
T* child(std::vector<CGUIObject*>& created, int x, int y, int w, int h, const char* caption = nullptr,
         const char* hint = nullptr)
{
    T* widget = makeWidget<T>(created, x, y, w, h, caption, hint);
    g_bowlPlanEditorDialog->addChild(widget);
    return widget;
}

// Null when no application exists yet.
TTF_Font* font(int slot)
{
    return g_application ? g_application->map_fonts[slot] : nullptr;
}

// Showing also enables and hiding also disables, so the two states never differ; a null widget is
// ignored.
void setShown(CGUIObject* w, bool shown)
{
    if (!w)
        return;
    if (shown) {
        w->show();
        w->enable();
    } else {
        w->hide();
        w->disable();
    }
}

int32_t ballCount()
{
    return static_cast<int32_t>(g_editedBowlPlan.mvo_balls.size());
}

// Selects the format tables of the watched match's type; callers do this before each read of
// g_curFieldSetups or g_curBowlPlans, and with no watched match the tables stay as they were.
void selectWatchedTables()
{
    if (const CMatch* m = watchedMatch())
        selectFormatTables(m->mi_type);
}

// The setup a ball's field value names in the current table; null for none.
CFieldSetup* setupOfField(int32_t field)
{
    if (!g_curFieldSetups)
        return nullptr;
    // A negative index means the id is not in the table.
    const int32_t index = fieldSetupIndexOfId(*g_curFieldSetups, field);
    return index < 0 ? nullptr : &(*g_curFieldSetups)[static_cast<size_t>(index)];
}

// Negative numbers, which lengthPicture and movementPicture give for unknown values, draw nothing,
// as does a picture with no sprite.
void blitPicture(int picture, int x, int y)
{
    if (picture < 0)
        return;
    if (CSprite* s = spriteAt(picture))
        s->blit(x, y);
}

// The ball spots of the balls there are; Add, Remove, Up and Down by the
// number of balls.
void refreshBallControls()
{
    // Spot k is shown while k is below the ball count: with 3 balls, spots 0 to 2.
    for (int k = 0; k < 6; ++k)
        setShown(g_bowlPlanBallSpots[k], k < ballCount());
    // Add is offered only while the plan is below kMaxEditedPlanBalls.
    enableWidget(g_bowlPlanAddButton, ballCount() < kMaxEditedPlanBalls);
    // Remove, Up and Down are offered only with two balls or more.
    const bool several = ballCount() > 1;
    enableWidget(g_bowlPlanRemoveButton, several);
    enableWidget(g_bowlPlanUpButton, several);
    enableWidget(g_bowlPlanDownButton, several);
}

void requestRedraw()
{
    if (g_window)
        g_window->mb_redraw = 1;
}

// Reopens the player dialog when the editor came from it, then returns the screen to its view mode
// and redraws it.
void closeAndRefresh()
{
    if (g_bowlPlanFromPlayerDialog && g_reopenPlayerDialog)
        g_reopenPlayerDialog();
    setMatchViewMode();
    matchScreen_draw();
    requestRedraw();
}

// Resets the dialog, then saves the working plan under the edited name for the bowler and the
// position of the chosen batsman (-1 without a match); a non-negative result is the saved plan's
// number.
void finishPlan()
{
    g_bowlPlanEditorDialog->reset();
    selectWatchedTables();
    CMatch* m = watchedMatch();
    CMatchPlayer* bowler = m ? editedPlanBowler(*m) : nullptr;
    int32_t position = -1;
    if (m)
        position = g_bowlPlanBatsman == 0 ? m->mi_batsmanA : m->mi_batsmanB;
    const int32_t saved = finishPlanEditing(g_bowlPlanNameEdit->ms_caption, bowler, position);
    if (saved >= 0) {
        logMessage("Bowl plan saved: \"%s\", plan %d of class %d, for bowler %d against batsman %d",
                   g_editedBowlPlan.ms_name, saved, g_editedPlanClass, g_bowlPlanBowlerSlot, g_bowlPlanBatsman + 1);
    } else if (g_bowlPlanModified) {
        // A change with no plan table to keep it in: the coach is told, not
        // left to find the old plan on the spot.
        logMessage("Bowl plan \"%s\" not saved: the bowler has no bowling plans of his own",
                   g_editedBowlPlan.ms_name);
        postPopupMessage("This bowler's bowling type has no bowling plans, so the plan could not be saved.",
                         POPUP_OK);
        // The change is dropped with the popup, so the modified flag is cleared.
        g_bowlPlanModified = 0;
    } else {
        logMessage("Bowl plan editor closed without a change to save");
    }
    // Opened from the player dialog, the panel widgets stay hidden while that dialog is reopened.
    if (!g_bowlPlanFromPlayerDialog)
        showMatchPanelWidgets();
    closeAndRefresh();
}

// Only the coach's own setups can be marked; the mark is kept in mi_valueSum itself, so each click
// toggles it.
void toggleDeleteMark()
{
    CFieldSetup* setup = setupOfField(g_editedBall.mi_fieldSetup);
    if (!setup || !setup->mb_userSetup)
        return;
    if (setup->mi_valueSum == kTemporaryFieldSetupMark) {
        // Unmarked: the mark stood in the place of the positions' value sum.
        setup->mi_valueSum = 0;
        // The sum is rebuilt from the values of the setup's positions, skipping out-of-range
        // indices: positions worth 3 and 5 give 8.
        for (int32_t p : setup->mi_positions)
            if (p >= 0 && static_cast<size_t>(p) < db_fieldingPositions.size())
                setup->mi_valueSum += db_fieldingPositions[static_cast<size_t>(p)].mi_value;
    } else {
        setup->mi_valueSum = kTemporaryFieldSetupMark;
    }
}

// Opens the field editor on the edited ball's field, or on the table's first setup when that field
// is not found, or on an empty setup when there is no table; play is halted first.
void openFieldEditorOnBall()
{
    g_bowlPlanEditorDialog->reset();
    selectWatchedTables();
    CFieldSetup* setup = setupOfField(g_editedBall.mi_fieldSetup);
    if (!setup && g_curFieldSetups && !g_curFieldSetups->empty())
        setup = &g_curFieldSetups->front();
    haltPlay();
    // A field made since this plan was opened is changed in place; any other
    // is copied, so that the plans sharing it keep it as it is.
    const bool madeHere = setup && setup->mb_userSetup && setup->mi_id == g_fieldMadeInPlanEditor;
    openFieldEditor(setup ? *setup : CFieldSetup{}, madeHere);
    requestRedraw();
}

}  // namespace

// Lengths kLengthGood to kLengthBouncer map to consecutive pictures from 68, so kLengthGood + 2
// gives 70; any other length gives -1.
int lengthPicture(int32_t length)
{
    return length >= kLengthGood && length <= kLengthBouncer ? 68 + (length - kLengthGood) : -1;
}

// Five movements have fixed pictures; the range kMoveStraight to kMoveSlower maps to consecutive
// pictures from 72; any other value gives -1.
int movementPicture(int32_t movement)
{
    switch (movement) {
    case kMoveLegBreak: return 134;
    case kMoveOffBreak: return 133;
    case kMoveStraightOne: return 135;
    case kMoveWrongun: return 136;
    case kMoveSpeciality: return 137;
    default:
        return movement >= kMoveStraight && movement <= kMoveSlower ? 72 + (movement - kMoveStraight) : -1;
    }
}

const char* shortSide(int32_t side)
{
    // 0 gives "Over", 1 "Rnd", anything else an empty string.
    return side == 0 ? "Over" : side == 1 ? "Rnd" : "";
}

// Null unless the innings is 0..3 and the bowler slot is valid; the bowler comes from side 1 when
// team 1 fields in that innings, else from side 2, as a pointer into the match.
CMatchPlayer* editedPlanBowler(CMatch& match)
{
    if (g_bowlPlanInnings < 0 || g_bowlPlanInnings > 3 || !isSlot(g_bowlPlanBowlerSlot))
        return nullptr;
    const CInnings& innings = match.mc_innings[g_bowlPlanInnings];
    CMatchSide& side = innings.mi_fieldingTeam == match.mi_team1 ? match.mc_side1 : match.mc_side2;
    return &side.mc_players[g_bowlPlanBowlerSlot];
}

// Builds the hidden, fixed, non-modal editor and its widgets; the dialog is stored before any
// child is made, since child adds to it, and openBowlPlanEditor later shows it and makes it modal.
CDialog* createBowlPlanEditorDialog(std::vector<CGUIObject*>& created)
{
    CDialog* d = new CDialog;
    d->setRect(180, kMatchEditorDialogY, 816, kMatchEditorDialogHeight);
    d->setCaption(" ");
    d->mb_fixed = 1;
    d->mb_modal = 0;
    d->mb_visible = 0;
    // Children count from below the title bar, as in every dialog: the ball
    // spots then lie over the rows the content draws.
    d->mb_closeArea = 0;
    d->mf_drawContent = drawBowlPlanEditorDialog;
    created.push_back(d);
    g_bowlPlanEditorDialog = d;
    g_bowlPlanNameEdit = child<CEditText>(created, 20, 60, 195, 30);
    // Plan names are limited to 25 characters in the edit box.
    g_bowlPlanNameEdit->mi_maxLength = 25;
    for (int k = 0; k < 6; ++k) {
        g_bowlPlanBallSpots[k] = child<CHighlightedSpot>(created, 15, 170 + 40 * k, 200, 39);
        g_bowlPlanBallSpots[k]->hide();
    }
    g_bowlPlanAddButton = child<CButton>(created, 15, 506, 100, 23, "Add", "Add a new ball to the plan");
    g_bowlPlanRemoveButton =
        child<CButton>(created, 125, 506, 100, 23, "Remove", "Remove the selected ball from the plan");
    g_bowlPlanUpButton = child<CButton>(created, 15, 546, 100, 23, "Up", "Move the selected ball up in the plan");
    g_bowlPlanDownButton =
        child<CButton>(created, 125, 546, 100, 23, "Down", "Move the selected ball down in the plan");
    g_bowlPlanNewButton =
        child<CButton>(created, 20, kMatchEditorBottomRowY, 200, 23, "Create New Bowling Plan", "Create a new bowl plan");
    g_bowlPlanCancelButton = child<CButton>(created, 505, kMatchEditorBottomRowY, 140, 23, "Cancel", "Cancel all changes");
    g_bowlPlanDoneButton = child<CButton>(created, 655, kMatchEditorBottomRowY, 140, 23, "Done", "Confirm changes");
    g_bowlPlanSideButton = child<CButton>(created, 655, 145, 150, 23, "Change");
    g_bowlPlanLengthButton = child<CButton>(created, 655, 195, 150, 23, "Change");
    g_bowlPlanMovementButton = child<CButton>(created, 655, 245, 150, 23, "Change");
    g_bowlPlanFieldButton = child<CButton>(created, 655, 340, 150, 23, "Change");
    g_bowlPlanFieldEditorButton = child<CButton>(created, 447, 360, 150, 23, "Field Editor");
    g_markUserFieldButton = child<CButton>(created, 417, 400, 210, 23, "Mark user field for deletion");
    return d;
}

// Clears every widget pointer without deleting anything; afterwards the guarded entry points do
// nothing until the dialog is created again.
void forgetBowlPlanEditorDialog()
{
    g_bowlPlanEditorDialog = nullptr;
    g_bowlPlanNameEdit = nullptr;
    std::fill(std::begin(g_bowlPlanBallSpots), std::end(g_bowlPlanBallSpots), nullptr);
    g_bowlPlanDoneButton = g_bowlPlanCancelButton = g_bowlPlanNewButton = nullptr;
    g_bowlPlanUpButton = g_bowlPlanDownButton = g_bowlPlanAddButton = g_bowlPlanRemoveButton = nullptr;
    g_bowlPlanSideButton = g_bowlPlanLengthButton = g_bowlPlanMovementButton = g_bowlPlanFieldButton = nullptr;
    g_markUserFieldButton = g_bowlPlanFieldEditorButton = nullptr;
}

// Halts play, records innings, bowler and batsman, loads the bowler's plan for that batsman or
// keeps the working plan, then shows the editor modal with its heading; with no bowler it returns
// after recording the choice.
void openBowlPlanEditor(int32_t bowlerSlot, int32_t batsman, bool fromPlayerDialog)
{
    CMatch* m = watchedMatch();
    if (!m || !g_bowlPlanEditorDialog)
        return;
    selectWatchedTables();
    haltPlay();
    g_bowlPlanInnings = std::clamp(m->mi_curInnings, 0, 3);
    g_bowlPlanBowlerSlot = bowlerSlot;
    g_bowlPlanBatsman = batsman == 0 ? 0 : 1;
    g_bowlPlanFromPlayerDialog = fromPlayerDialog ? 1 : 0;
    CMatchPlayer* bowler = editedPlanBowler(*m);
    if (!bowler)
        return;
    const int32_t player = checkPlayerNumber(bowler->mi_player);
    // checkPlayerNumber's result is bounds-checked as size_t, so a negative number also fails and
    // gives type -1.
    const int32_t type = static_cast<size_t>(player) < db_players.size()
                             ? db_players[static_cast<size_t>(player)].mi_bowlingType
                             : -1;
    const int32_t planClass = planClassOfBowlingType(type);
    const int32_t position = g_bowlPlanBatsman == 0 ? m->mi_batsmanA : m->mi_batsmanB;
    bool loaded = false;
    // The plan index comes from the bowler's mi_bowlPlans at the batsman's position and is used
    // only when it lies inside the class's plan table.
    if (planClass >= 0 && g_curBowlPlans[planClass] && isSlot(position)) {
        const std::vector<CBowlPlan>& table = *g_curBowlPlans[planClass];
        const int32_t index = bowler->mi_bowlPlans[position];
        if (index >= 0 && static_cast<size_t>(index) < table.size()) {
            // Edited and saved for the bowler's class: the plan's own class
            // flags may name another class first, or none.
            openPlanEditing(table[static_cast<size_t>(index)], planClass);
            loaded = true;
        }
    }
    if (!loaded) {
        // The previous working plan stays, edited again from its first ball.
        const CBowlPlan previous = g_editedBowlPlan;
        openPlanEditing(previous, planClass);
    }
    // A bowler whose type has no plan table saves nothing, whatever class
    // the working plan was made for.
    g_editedPlanClass = planClass;
    g_fieldModified = 0;
    // -1 means no field has been made in this session, so openFieldEditorOnBall copies any field
    // until one is.
    g_fieldMadeInPlanEditor = -1;
    g_bowlPlanNameEdit->setCaption(g_editedBowlPlan.ms_name);
    refreshBallControls();
    g_bowlPlanEditorDialog->show();
    // The dialog is made modal only after being shown.
    g_bowlPlanEditorDialog->mb_modal = 1;
    // The editor opens on the ball of the plan the bowler bowls next to
    // this batsman, so that a field changed here is the next one set.
    const int32_t next = g_editedBowlPlan.ballAtCursor(isSlot(position) ? bowler->mi_opponentCount[position] : 0);
    // The logged field is the first ball's, or the edited ball's when the plan has none, taken
    // before chooseEditedBall moves the edit.
    const CFieldSetup* setup =
        setupOfField(ballCount() > 0 ? g_editedBowlPlan.mvo_balls.front().mi_fieldSetup : g_editedBall.mi_fieldSetup);
    // With next at 0 the edit stays on the ball openPlanEditing chose.
    if (next > 0)
        chooseEditedBall(next);
    showMarkUserFieldButton();
    const CPlayer& bowlerPlayer = getPlayer(checkPlayerNumber(bowler->mi_player));
    // The batsman's name is added only when a batting line exists at his position.
    const CBattingRecord* line = isSlot(position) ? panels::lineAtPosition(m->currentInnings(), position) : nullptr;
    std::string heading = std::string(bowlerPlayer.ms_initials) + " " + bowlerPlayer.ms_surname;
    if (line) {
        const CPlayer& batsmanPlayer = getPlayer(checkPlayerNumber(line->mi_player));
        heading += std::string(" to ") + batsmanPlayer.ms_initials + " " + batsmanPlayer.ms_surname;
    }
    // The heading numbers balls from 1: next 2 reads "ball 3 is bowled next".
    heading += ": ball " + std::to_string(next + 1) + " is bowled next";
    g_editorHeading = fitDrawListText(kFontSmallCode, heading, kHeadingWidth);
    logMessage("Bowl plan editor opened: bowler %d against batsman %d, plan \"%s\", first ball's field \"%s\", "
               "editing ball %d, next ball %d",
               bowlerSlot, g_bowlPlanBatsman + 1, g_editedBowlPlan.ms_name, setup ? setup->ms_name : "",
               g_editedBallIndex + 1, next + 1);
    requestRedraw();
}

// Spots 0 to 3 name a bowler and a batsman: spots 0 and 1 the bowler of the over, 2 and 3 the
// other end's bowler; even spots batsman A, odd spots batsman B.
void openBowlPlanEditorFromSpot(int spot)
{
    CMatch* m = watchedMatch();
    if (!m || spot < 0 || spot > 3)
        return;
    selectWatchedTables();
    hideScoreboardWidgets();
    // The first two spots belong to the bowler the bowling panel shows, the
    // bowler of the current over; the other two to the bowler at the other
    // end.
    const bool currentAtAnEnd =
        isSlot(m->mi_bowler) && (m->mi_bowler == m->mi_endBowler1 || m->mi_bowler == m->mi_endBowler2);
    // When the over's bowler is at neither end, the first end's bowler is taken as the shown one.
    const int32_t shown = currentAtAnEnd ? m->mi_bowler : m->mi_endBowler1;
    const int32_t other = shown == m->mi_endBowler1 ? m->mi_endBowler2 : m->mi_endBowler1;
    logMessage("Plan spot %d: the bowler of the over %d, at the ends %d and %d; batsman %d on strike", spot,
               m->mi_bowler, m->mi_endBowler1, m->mi_endBowler2, m->mi_striker == m->mi_batsmanB ? 2 : 1);
    openBowlPlanEditor(spot < 2 ? shown : other, spot % 2, false);
}

// Shows the editor again modal, without reloading the plan or the ball controls.
void returnToBowlPlanEditor()
{
    if (!g_bowlPlanEditorDialog)
        return;
    g_bowlPlanEditorDialog->show();
    g_bowlPlanEditorDialog->mb_modal = 1;
    // With six balls or more, Add is turned off.
    if (ballCount() > 5)
        enableWidget(g_bowlPlanAddButton, false);
    showMarkUserFieldButton();
}

// The deletion-mark button appears only when the edited ball's field is one of the coach's own
// setups.
void showMarkUserFieldButton()
{
    selectWatchedTables();
    const CFieldSetup* setup = setupOfField(g_editedBall.mi_fieldSetup);
    setShown(g_markUserFieldButton, setup && setup->mb_userSetup);
}

// Draws the small pitch, then each fielder of the setup as a small square of colour 2; invalid
// fields or position indices draw no fielders.
void drawPlanFieldDiagram(int32_t field, int x, int y)
{
    selectWatchedTables();
    if (g_smallPitchPicture)
        g_smallPitchPicture->blit(x, y);
    if (!g_curFieldSetups || g_curFieldSetups->empty())
        return;
    const int32_t k = getFieldSetupIndex(field);
    if (k < 0 || static_cast<size_t>(k) >= g_curFieldSetups->size())
        return;
    for (int32_t index : (*g_curFieldSetups)[static_cast<size_t>(k)].mi_positions) {
        if (index < 0 || static_cast<size_t>(index) >= db_fieldingPositions.size())
            continue;
        const CFieldingPosition& p = db_fieldingPositions[static_cast<size_t>(index)];
        // Ground coordinates are divided by 4.84 and truncated toward zero, with x shifted 15
        // left: x 242 gives 35, y 484 gives 100.
        const int cx = x + static_cast<int>(std::trunc(p.mi_x / 4.84 - 15));
        const int cy = y + static_cast<int>(std::trunc(p.mi_y / 4.84));
        fillRect(cx - 1, cy - 1, cx + 2, cy + 2, 2);
    }
}

// Draws up to four ball columns, 200 pixels apart, at fixed window coordinates, starting at first.
void drawBowlPlanBalls(const CBowlPlan& plan, int y, int first)
{
    if (!g_window)
        return;
    const int n = static_cast<int>(plan.mvo_balls.size());
    drawTextAt(font(kFontText), ALIGN_LEFT, g_window, 713, y - 27, 2, "%s", plan.ms_name);
    drawTextAt(font(kFontText), ALIGN_CENTRE, g_window, 558, y, 2, "%s", plan.ms_description);
    int s = first;
    // The start is pulled back so four columns fill where possible: 6 balls with first 5 start at
    // index 2, showing balls 3 to 6; with 3 balls n - 4 is negative and the start becomes 0.
    if (s > n - 4)
        s = n - 4;
    if (s < 0)
        s = 0;
    for (int i = 0; i < std::min(n, 4); ++i) {
        const int b = s + i;
        if (b >= n)
            continue;
        const CBowlPlanBall& ball = plan.mvo_balls[static_cast<size_t>(b)];
        const int x0 = 213 + 200 * i;
        drawTextAt(font(kFontText), ALIGN_LEFT, g_window, x0, y + 30, 7, "Ball %d of %d", b + 1, n);
        drawPlanFieldDiagram(ball.mi_fieldSetup, x0, y + 50);
        // Ten cells, lit (colour 18) up to and including the intensity: intensity 3 lights four
        // cells.
        for (int j = 0; j < 10; ++j)
            fillRect(x0 + 20 + 10 * j, y + 165, x0 + 28 + 10 * j, y + 173, j <= ball.mi_intensity ? 18 : 14);
        blitPicture(lengthPicture(ball.mi_ballLength), x0 + 130, y + 65);
        blitPicture(movementPicture(ball.mi_ballMovement), x0 + 130, y + 105);
    }
}

// Paints the dialog's text, rules, ball list and edited ball at offsets from the dialog's corner;
// the widgets paint themselves.
void drawBowlPlanEditorDialog()
{
    if (!g_bowlPlanEditorDialog || !g_application || !g_window)
        return;
    selectWatchedTables();
    const int x = g_bowlPlanEditorDialog->mi_x;
    const int y = g_bowlPlanEditorDialog->mi_y;
    const int count = ballCount();
    TTF_Font* text = font(kFontText);
    drawTextAt(font(kFontTitle), ALIGN_CENTRE, g_window, x + 408, y + 5, 2, "%s", "Bowl Plan Editor");
    drawTextAt(font(kFontSmall), ALIGN_LEFT, g_window, x + 20, y + 47, 4, "%s", "Bowl Plan Name");
    drawTextAt(text, ALIGN_LEFT, g_window, x + 20, y + 160, 4, "Bowling Plan has %s",
               countText(count, "ball", "balls").c_str());
    drawTextAt(font(kFontSmall), ALIGN_LEFT, g_window, x + 20, y + 491, 4, "%s", "Ball order functions");
    drawTextAt(text, ALIGN_CENTRE, g_window, x + 522, y + 50, 2, "Editing Ball: %d of %d", g_editedBallIndex + 1,
               count);
    drawTextAt(font(kFontSmall), ALIGN_CENTRE, g_window, x + 522, y + 70, 7, "%s", g_editorHeading.c_str());
    const char* headings[4] = {"Bowl Side", "Ball Length", "Ball Movement", "Field"};
    const int headingRows[4] = {150, 200, 250, 320};
    for (int k = 0; k < 4; ++k)
        drawTextAt(text, ALIGN_CENTRE, g_window, x + 522, y + headingRows[k], 4, "%s", headings[k]);
    drawTextAt(text, ALIGN_CENTRE, g_window, x + 522, y + 566, 7, "%s",
               "Hint - The skill of a bowler will affect his ability to follow the plan");
    // The rule over the bottom row of buttons, 6 pixels above it.
    const int rule = y + g_bowlPlanEditorDialog->mi_titleHeight + kMatchEditorBottomRowY - 6;
    drawLine(x + 235, y + 39, x + 235, rule, 2);
    drawLine(x + 235, y + 89, x + 810, y + 89, 2);
    drawLine(x + 5, rule, x + 810, rule, 2);

    // The ball list; the edited row shows the pending edits.
    for (int i = 0; i < std::min(count, kShownRows); ++i) {
        // Rows are 40 pixels apart from 200 below the dialog's top.
        const int r = 200 + 40 * i;
        const bool edited = i == g_editedBallIndex;
        // The edited row is drawn from g_editedBall, so changes not yet in the plan are seen.
        const CBowlPlanBall& ball = edited ? g_editedBall : g_editedBowlPlan.mvo_balls[static_cast<size_t>(i)];
        blitPicture(kBallPicture, x + 35, y + r + 5);
        drawTextAt(text, ALIGN_LEFT, g_window, x + 22, y + r + 5, edited ? 7 : 2, "%d", i + 1);
        if (edited)
            drawTextAt(text, ALIGN_LEFT, g_window, x + 190, y + r + 5, 7, "%s", "<<");
        drawTextAt(text, ALIGN_CENTRE, g_window, x + 72, y + r + 5, 2, "%s", shortSide(ball.mi_bowlSide));
        blitPicture(lengthPicture(ball.mi_ballLength), x + 100, y + r);
        blitPicture(movementPicture(ball.mi_ballMovement), x + 150, y + r);
    }

    // The edited ball.
    drawTextAt(text, ALIGN_CENTRE, g_window, x + 522, y + 170, 2, "%s", bowlPlanSideLabel(g_editedBall.mi_bowlSide));
    blitPicture(lengthPicture(g_editedBall.mi_ballLength), x + 350, y + 220);
    drawTextAt(text, ALIGN_CENTRE, g_window, x + 522, y + 220, 2, "%s",
               bowlPlanLengthLabel(g_editedBall.mi_ballLength));
    blitPicture(movementPicture(g_editedBall.mi_ballMovement), x + 350, y + 270);
    drawTextAt(text, ALIGN_CENTRE, g_window, x + 522, y + 270, 2, "%s",
               bowlPlanMovementLabel(g_editedBall.mi_ballMovement));
    drawPlanFieldDiagram(g_editedBall.mi_fieldSetup, x + 310, y + 320);
    const int setups = g_curFieldSetups ? static_cast<int>(g_curFieldSetups->size()) : 0;
    const int32_t index = g_curFieldSetups ? fieldSetupIndexOfId(*g_curFieldSetups, g_editedBall.mi_fieldSetup) : -1;
    // The field's name is shown with its place in the table, as "(3/12)", only when the edited
    // ball's field id is found.
    if (index >= 0) {
        const CFieldSetup& setup = (*g_curFieldSetups)[static_cast<size_t>(index)];
        // The coach's own fields in yellow, as his plans are on the panel.
        drawTextAt(font(kFontSmall), ALIGN_CENTRE, g_window, x + 522, y + 345, setup.mb_userSetup ? 7 : 2, "%s (%d/%d)",
                   setup.ms_name, index + 1, setups);
        if (setup.mb_userSetup && setup.mi_valueSum == kTemporaryFieldSetupMark)
            drawTextAt(text, ALIGN_CENTRE, g_window, x + 522, y + 460, 22, "%s", "Field will be deleted after game");
    }
}

// Takes the editor's clicks once per pass; Done, Cancel and Field Editor end the pass since they
// reset the dialog, while other clicks are all taken in the same pass.
void handleBowlPlanEditor()
{
    if (!g_bowlPlanEditorDialog)
        return;
    if (takeClick(g_bowlPlanDoneButton)) {
        finishPlan();
        return;
    }
    if (takeClick(g_bowlPlanCancelButton)) {
        // Cancel clears the modified flag and skips finishPlanEditing, so the working plan is not
        // saved.
        g_bowlPlanEditorDialog->reset();
        g_bowlPlanModified = 0;
        logMessage("Bowl plan editor cancelled");
        // The lower panel's widgets come back as after "Done".
        if (!g_bowlPlanFromPlayerDialog)
            showMatchPanelWidgets();
        closeAndRefresh();
        return;
    }
    if (takeClick(g_bowlPlanNewButton)) {
        selectWatchedTables();
        const CMatch* m = watchedMatch();
        // The new plan is made for the watched match's type, or type 0 without a match.
        createNewPlan(m ? m->mi_type : 0);
        g_bowlPlanNameEdit->setCaption("New Plan");
        refreshBallControls();
        showMarkUserFieldButton();
    }
    if (takeClick(g_bowlPlanUpButton))
        moveEditedBallUp();
    if (takeClick(g_bowlPlanDownButton))
        moveEditedBallDown();
    if (takeClick(g_bowlPlanAddButton)) {
        addEditedBall();
        refreshBallControls();
    }
    if (takeClick(g_bowlPlanRemoveButton)) {
        removeEditedBall();
        refreshBallControls();
        showMarkUserFieldButton();
    }
    if (takeClick(g_bowlPlanSideButton))
        changeEditedSide();
    if (takeClick(g_bowlPlanMovementButton))
        changeEditedMovement();
    if (takeClick(g_bowlPlanLengthButton))
        changeEditedLength();
    if (takeClick(g_markUserFieldButton)) {
        // Tables are selected first because the mark is looked up in g_curFieldSetups.
        selectWatchedTables();
        toggleDeleteMark();
    }
    if (takeClick(g_bowlPlanFieldButton)) {
        selectWatchedTables();
        // Without a field table the ball's field stays unchanged, though the button and log still
        // refresh.
        if (g_curFieldSetups)
            changeEditedField(*g_curFieldSetups);
        showMarkUserFieldButton();
        const CFieldSetup* setup = setupOfField(g_editedBall.mi_fieldSetup);
        logMessage("Bowl plan editor: ball %d of %d set to the field \"%s\"", g_editedBallIndex + 1, ballCount(),
                   setup ? setup->ms_name : "");
    }
    if (takeClick(g_bowlPlanFieldEditorButton)) {
        openFieldEditorOnBall();
        return;
    }
    for (int k = 0; k < 6; ++k) {
        if (!takeClick(g_bowlPlanBallSpots[k]))
            continue;
        // The deletion-mark button is refreshed only when the choice succeeds.
        if (chooseEditedBall(k))
            showMarkUserFieldButton();
        logMessage("Bowl plan editor: editing ball %d of %d", g_editedBallIndex + 1, ballCount());
    }
}
