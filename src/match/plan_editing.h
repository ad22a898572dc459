#pragma once
// The bowl plan editor's rules on a working copy of a plan: the edited ball,
// its movement through the plan (up, down, add, remove, choose), the change
// cycles of side, length, movement and field, a new plan, and saving a
// changed plan as a user plan of its bowler class. The editor dialog of the
// match screen drives these.

#include <cstdint>
#include <string>
#include <vector>

#include "match/bowl_plan.h"

struct CFieldSetup;
struct CMatchPlayer;

// The most and fewest balls of a plan edited here.
constexpr int32_t kMaxEditedPlanBalls = 6;

// The editor's state.
inline CBowlPlan g_editedBowlPlan;
inline CBowlPlanBall g_editedBall;
inline int32_t g_editedBallIndex = 0;
inline std::string g_bowlPlanOriginalName;
inline uint8_t g_bowlPlanModified = 0;
// The bowler class (0, 1, 2) whose table the working plan came from and is
// saved in; -1 for none.
inline int32_t g_editedPlanClass = -1;

// The first bowler class (0, 1, 2) the plan is for; -1 for none.
int32_t planClassOf(const CBowlPlan& plan);
// The next length (8001..8004, round) and the next movement in the class's
// cycle (-1: every movement).
int32_t nextPlanLength(int32_t length);
int32_t nextPlanMovement(int32_t movement, int32_t planClass);

// Opens the editor on a plan of a bowler class's table: the working copy
// (marked for that class), its name as the original name, its first ball (or
// the default ball for a plan without balls) as the edited ball, no change
// yet. Without a class (-1) the plan's own first class is taken.
void openPlanEditing(const CBowlPlan& plan, int32_t planClass = -1);
// The edited ball stored back into its place in the working plan; for a plan
// without balls it is appended.
void storeEditedBall();
void moveEditedBallUp();
void moveEditedBallDown();
// False (nothing added) at the limit.
bool addEditedBall();
// Removes the edited ball unless it is the last one; the first ball is then
// edited.
void removeEditedBall();
// Makes ball i the edited one (the current edits stored first); false for an
// index beyond the balls.
bool chooseEditedBall(int32_t i);
void changeEditedSide();
void changeEditedLength();
void changeEditedMovement();
// The next setup of the table (round), by its id; an id the table does not
// hold goes to the first.
void changeEditedField(const std::vector<CFieldSetup>& table);
// "Create New Bowling Plan" for a match type: the new plan, for the working
// class alone, with one default ball, appended at once to the current table
// of that class.
void createNewPlan(int32_t matchType);
// "Done": the edited ball stored, the name taken (a new name is a change),
// the mean level and the two field tests set from the current setup table,
// and a changed plan saved (see saveEditedPlan). Returns the index the plan
// has in its class table after saving, or -1 when nothing was saved.
int32_t finishPlanEditing(const char* name, CMatchPlayer* bowler, int32_t position);
// Saves the working plan in the current table of the working class: over the
// table's entry at the plan's id only when both the working plan and that
// entry are user plans with that id; otherwise appended as a new user plan
// named `name`. Either way the bowler then follows the saved plan against the
// batting position. Returns the plan's index, -1 when there is no class (or
// its table is not selected).
int32_t saveEditedPlan(const char* name, CMatchPlayer* bowler, int32_t position);
