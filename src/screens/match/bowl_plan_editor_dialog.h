#pragma once
// The match screen's bowl plan editor: the plan one bowler follows against
// one of the two batsmen at the crease, its balls listed, reordered, added
// and removed, each ball's side, length, movement and field changed, new
// plans made and a changed plan saved as a user plan. Also the two drawings
// the player dialog shares: a plan's balls side by side and a field setup as
// dots on the small pitch. The rules are the simulation's
// (match/plan_editing.h); this file owns the dialog, its drawing and input.

#include <cstdint>
#include <vector>

class CButton;
class CDialog;
class CEditText;
class CGUIObject;
class CHighlightedSpot;
struct CBowlPlan;
struct CMatch;
struct CMatchPlayer;

extern CDialog* g_bowlPlanEditorDialog;
extern CEditText* g_bowlPlanNameEdit;
extern CHighlightedSpot* g_bowlPlanBallSpots[6];
extern CButton* g_bowlPlanDoneButton;
extern CButton* g_bowlPlanCancelButton;
extern CButton* g_bowlPlanNewButton;
extern CButton* g_bowlPlanUpButton;
extern CButton* g_bowlPlanDownButton;
extern CButton* g_bowlPlanAddButton;
extern CButton* g_bowlPlanRemoveButton;
extern CButton* g_bowlPlanSideButton;
extern CButton* g_bowlPlanLengthButton;
extern CButton* g_bowlPlanMovementButton;
extern CButton* g_bowlPlanFieldButton;
extern CButton* g_markUserFieldButton;
extern CButton* g_bowlPlanFieldEditorButton;

// Whose plan is edited: the innings slot, the bowler's entry in the fielding
// side's team sheet, the batsman (0 the one at the first crease place, 1 the
// other), and whether the editor returns to the player dialog.
extern int32_t g_bowlPlanInnings;
extern int32_t g_bowlPlanBowlerSlot;
extern int32_t g_bowlPlanBatsman;
extern uint8_t g_bowlPlanFromPlayerDialog;
// Opens the player dialog on the bowler again when the editor closes after
// being opened from it; set by the player dialog (null: nothing to reopen).
extern void (*g_reopenPlayerDialog)();

// Makes the dialog hidden, appending every widget made to `created`.
CDialog* createBowlPlanEditorDialog(std::vector<CGUIObject*>& created);
void forgetBowlPlanEditorDialog();

// The team-sheet entry of the editor's bowler in the watched match, null when
// the slot is not one.
CMatchPlayer* editedPlanBowler(CMatch& match);
// Opens the editor on a bowler's current plan against batsman 0 or 1 of the
// current innings. A bowler of no class keeps the previous working plan.
void openBowlPlanEditor(int32_t bowlerSlot, int32_t batsman, bool fromPlayerDialog);
// The panels' four plan spots: bowler 1 or 2 (by end) against batsman 1 or 2.
void openBowlPlanEditorFromSpot(int spot);
// The field editor's way back: the editor shown again with its buttons set
// for the working plan and ball.
void returnToBowlPlanEditor();
// "Mark user field for deletion" shown only for a ball whose field is a user
// field.
void showMarkUserFieldButton();

// The content callback.
void drawBowlPlanEditorDialog();
// One tick while the editor is open.
void handleBowlPlanEditor();
// Up to four of a plan's balls side by side at screen row y, from ball
// `first` (kept within the plan).
void drawBowlPlanBalls(const CBowlPlan& plan, int y, int first);
// The field setup of a ball's field value as white dots on the small pitch
// at screen position (x, y).
void drawPlanFieldDiagram(int32_t field, int x, int y);

// The application pictures of a ball's length (68..71) and movement (72..77,
// 133..137), -1 for a code without one; the ball list's short side text.
int lengthPicture(int32_t length);
int movementPicture(int32_t movement);
const char* shortSide(int32_t side);
