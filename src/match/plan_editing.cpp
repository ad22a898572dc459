// The bowl plan editor's rules (see plan_editing.h).

#include "match/plan_editing.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "data/helpers.h"
#include "data/places.h"
#include "data/tables.h"
#include "match/field_editing.h"
#include "match/match.h"
#include "match/match_types.h"

namespace {

// The ball a new plan starts with: setup id 0, side 0, a good length and intensity 5. Class 0, and
// the no-class value -1, start on kMoveStraight; classes 1 and 2 start on kMoveStraightOne.
CBowlPlanBall defaultBall(int32_t planClass)
{
    CBowlPlanBall ball;
    ball.mi_fieldSetup = 0;
    ball.mi_bowlSide = 0;
    ball.mi_ballLength = kLengthGood;
    ball.mi_ballMovement = planClass <= 0 ? kMoveStraight : kMoveStraightOne;
    ball.mi_intensity = 5;
    return ball;
}

// Every edit below goes through this reference, so ball changes land in the working plan
// g_editedBowlPlan and never in a class table until saveEditedPlan copies it there.
std::vector<CBowlPlanBall>& balls()
{
    return g_editedBowlPlan.mvo_balls;
}

int32_t ballCount()
{
    return static_cast<int32_t>(balls().size());
}

// An out-of-range index is still recorded as the edited index, while g_editedBall then keeps its
// previous contents.
void loadEditedBall(int32_t i)
{
    g_editedBallIndex = i;
    if (i >= 0 && i < ballCount())
        g_editedBall = balls()[static_cast<size_t>(i)];
}

// Keeps the current tables' plan counts in step with a table that grew.
void noteTableSize(int32_t planClass)
{
    // The per-class count always follows the table. The flat count is updated only for the group
    // whose table is the current one: class 2 on db_bowlPlans[2] (group 1) writes
    // g_bowlPlanCounts[1 * 3 + 2], that is [5].
    const int32_t size = static_cast<int32_t>(g_curBowlPlans[planClass]->size());
    g_curBowlPlanCounts[planClass] = size;
    for (int group = 0; group < 3; ++group)
        if (g_curBowlPlans[planClass] == &db_bowlPlans[group + 1][planClass])
            g_bowlPlanCounts[group * 3 + planClass] = size;
}

// snprintf with "%s" cuts the text to fit the fixed field and always ends it with a terminator; a
// null text becomes an empty one.
void setText(char* field, size_t size, const char* text)
{
    std::snprintf(field, size, "%s", text ? text : "");
}

}  // namespace

// Classes are tried in order 0, 1, 2, so a plan marked for classes 1 and 2 answers 1.
int32_t planClassOf(const CBowlPlan& plan)
{
    for (int32_t c = 0; c < 3; ++c)
        if (plan.mb_forClass[c])
            return c;
    return -1;
}

// Steps one on; one past kLengthBouncer goes back round to kLengthGood.
int32_t nextPlanLength(int32_t length)
{
    ++length;
    return length > kLengthBouncer ? kLengthGood : length;
}

// The movement steps one on and is then folded into the class's own cycle. Class 1 wraps to
// kMoveOffBreak on reaching kMoveLegBreak or passing kMoveSpeciality. Class 2 lands on
// kMoveStraightOne instead of kMoveOffBreak and wraps past kMoveSpeciality to kMoveLegBreak. Class
// 0 wraps past kMoveSlower. Any other class (-1) runs through the full range up to
// kMoveSpeciality.
int32_t nextPlanMovement(int32_t movement, int32_t planClass)
{
    ++movement;
    switch (planClass) {
    case 0:
        return movement > kMoveSlower ? kMoveStraight : movement;
    case 1:
        if (movement == kMoveLegBreak || movement > kMoveSpeciality)
            return kMoveOffBreak;
        return movement;
    case 2:
        if (movement == kMoveOffBreak)
            return kMoveStraightOne;
        return movement > kMoveSpeciality ? kMoveLegBreak : movement;
    default:
        return movement > kMoveSpeciality ? kMoveStraight : movement;
    }
}

void openPlanEditing(const CBowlPlan& plan, int32_t planClass)
{
    g_editedBowlPlan = plan;
    g_editedPlanClass = planClass >= 0 && planClass < kBowlerClasses ? planClass : planClassOf(plan);
    if (g_editedPlanClass >= 0)
        g_editedBowlPlan.mb_forClass[g_editedPlanClass] = 1;
    g_bowlPlanOriginalName = plan.ms_name;
    g_editedBallIndex = 0;
    // A plan without balls gets its edited ball here, but the ball joins the plan only when
    // storeEditedBall first runs.
    g_editedBall = plan.mvo_balls.empty() ? CBowlPlanBall{0, 0, 5, 5, 0, 5} : plan.mvo_balls.front();
    g_bowlPlanModified = 0;
}

// This does not set the modified flag. Callers that change the plan set it themselves, and
// finishPlanEditing compares names for that purpose.
void storeEditedBall()
{
    if (ballCount() == 0) {
        balls().push_back(g_editedBall);
        g_editedBallIndex = 0;
        return;
    }
    // With an index outside the balls the current edits are dropped.
    if (g_editedBallIndex >= 0 && g_editedBallIndex < ballCount())
        balls()[static_cast<size_t>(g_editedBallIndex)] = g_editedBall;
}

// The edited index moves with the ball, so the edits still held in g_editedBall are later stored
// into the ball's new place and not into its old neighbour.
void moveEditedBallUp()
{
    if (g_editedBallIndex <= 0 || g_editedBallIndex >= ballCount())
        return;
    std::swap(balls()[static_cast<size_t>(g_editedBallIndex)], balls()[static_cast<size_t>(g_editedBallIndex - 1)]);
    --g_editedBallIndex;
    g_bowlPlanModified = 1;
}

// The last ball (index ballCount() - 1) cannot move down.
void moveEditedBallDown()
{
    if (g_editedBallIndex < 0 || g_editedBallIndex >= ballCount() - 1)
        return;
    std::swap(balls()[static_cast<size_t>(g_editedBallIndex)], balls()[static_cast<size_t>(g_editedBallIndex + 1)]);
    ++g_editedBallIndex;
    g_bowlPlanModified = 1;
}

// The limit is checked before storing, because storing into an empty plan appends a ball. It is
// checked again because that append may have added one.
bool addEditedBall()
{
    if (ballCount() >= kMaxEditedPlanBalls)
        return false;
    storeEditedBall();
    if (ballCount() >= kMaxEditedPlanBalls)
        return false;
    // The new ball is a copy of the edited ball and becomes the edited one. Example: 5 balls with
    // ball 2 edited gives 6 balls, with ball 5 edited; the next add returns false.
    balls().push_back(g_editedBall);
    g_editedBallIndex = ballCount() - 1;
    g_bowlPlanModified = 1;
    return true;
}

// The edits of the removed ball are not stored first. The modified flag is set even when the only
// ball is kept.
void removeEditedBall()
{
    if (ballCount() > 1 && g_editedBallIndex >= 0 && g_editedBallIndex < ballCount())
        balls().erase(balls().begin() + g_editedBallIndex);
    loadEditedBall(0);
    g_bowlPlanModified = 1;
}

bool chooseEditedBall(int32_t i)
{
    if (i < 0 || i >= ballCount())
        return false;
    // The current edits are stored before switching, so they are not lost.
    storeEditedBall();
    loadEditedBall(i);
    return true;
}

void changeEditedSide()
{
    // Any side other than 0 becomes 0.
    g_editedBall.mi_bowlSide = g_editedBall.mi_bowlSide == 0 ? 1 : 0;
    g_bowlPlanModified = 1;
}

void changeEditedLength()
{
    g_editedBall.mi_ballLength = nextPlanLength(g_editedBall.mi_ballLength);
    g_bowlPlanModified = 1;
}

void changeEditedMovement()
{
    g_editedBall.mi_ballMovement = nextPlanMovement(g_editedBall.mi_ballMovement, g_editedPlanClass);
    g_bowlPlanModified = 1;
}

void changeEditedField(const std::vector<CFieldSetup>& table)
{
    if (!table.empty()) {
        // An id the table does not hold gives index -1, so next is 0. Example: in a table of 4
        // setups the setup at index 3 has next 4, which is not below 4, so the edit goes round to
        // index 0.
        const size_t next = static_cast<size_t>(fieldSetupIndexOfId(table, g_editedBall.mi_fieldSetup) + 1);
        g_editedBall.mi_fieldSetup = table[next < table.size() ? next : 0].mi_id;
    }
    g_bowlPlanModified = 1;
}

// The original name is set to the new name, so finishing with "New Plan" counts as no rename; the
// plan is already marked modified anyway.
void createNewPlan(int32_t matchType)
{
    g_bowlPlanModified = 1;
    setText(g_editedBowlPlan.ms_name, sizeof g_editedBowlPlan.ms_name, "New Plan");
    setText(g_editedBowlPlan.ms_description, sizeof g_editedBowlPlan.ms_description, "User created");
    g_bowlPlanOriginalName = "New Plan";
    g_editedBowlPlan.mb_userPlan = 1;
    balls().clear();
    g_editedBowlPlan.mi_format = formatGroupOfMatchType(matchType);
    const int32_t planClass = g_editedPlanClass;
    for (int32_t c = 0; c < kBowlerClasses; ++c)
        g_editedBowlPlan.mb_forClass[c] = c == planClass ? 1 : 0;
    g_editedBall = defaultBall(planClass);
    balls().push_back(g_editedBall);
    g_editedBallIndex = 0;
    // Without a class or a current table, the new plan lives only in the working copy.
    if (planClass < 0 || !g_curBowlPlans[planClass])
        return;
    std::vector<CBowlPlan>& table = *g_curBowlPlans[planClass];
    // The id is the plan's index in the table. saveEditedPlan therefore finds a user plan with
    // that id at that index and overwrites it, instead of appending a second copy.
    g_editedBowlPlan.mi_id = static_cast<int32_t>(table.size());
    table.push_back(g_editedBowlPlan);
    noteTableSize(planClass);
}

int32_t finishPlanEditing(const char* name, CMatchPlayer* bowler, int32_t position)
{
    storeEditedBall();
    const std::string newName = name ? name : "";
    if (newName != g_bowlPlanOriginalName)
        g_bowlPlanModified = 1;
    setText(g_editedBowlPlan.ms_name, sizeof g_editedBowlPlan.ms_name, newName.c_str());
    float sum = 0.0f;
    for (const CBowlPlanBall& ball : balls())
        sum += static_cast<float>(ball.mi_intensity);
    // Example: intensities 5, 7 and 6 give 18 / 3 = 6.0.
    g_editedBowlPlan.mf_meanIntensity = balls().empty() ? 0.0f : sum / static_cast<float>(ballCount());
    g_editedBowlPlan.mb_firstPowerplayOk = 0;
    g_editedBowlPlan.mb_laterPowerplayOk = 0;
    for (const CBowlPlanBall& ball : balls()) {
        // The count starts at 2, and each restricted position of the ball's setup adds one. A
        // setup id not in the current table leaves the count at 2, which passes neither test. One
        // ball that passes is enough for the whole plan.
        int count = 2;
        const int32_t setup = g_curFieldSetups ? fieldSetupIndexOfId(*g_curFieldSetups, ball.mi_fieldSetup) : -1;
        if (setup >= 0) {
            for (int32_t p : (*g_curFieldSetups)[static_cast<size_t>(setup)].mi_positions)
                if (p >= 0 && static_cast<size_t>(p) < db_fieldingPositions.size() &&
                    db_fieldingPositions[static_cast<size_t>(p)].mb_restricted == 1)
                    ++count;
        }
        // Example: 6 restricted positions give 8, which sets only the later-powerplay flag; 7 give
        // 9, which sets both.
        if (count >= 9)
            g_editedBowlPlan.mb_firstPowerplayOk = 1;
        if (count >= 8)
            g_editedBowlPlan.mb_laterPowerplayOk = 1;
    }
    // The mean and the flags are computed even for an unchanged plan, but only in the working
    // copy.
    if (!g_bowlPlanModified)
        return -1;
    return saveEditedPlan(newName.c_str(), bowler, position);
}

namespace {

// The bowler takes up the plan he was edited on against the batsman: the
// coach's newest choice there, so a plan kept for him while the fielding
// restrictions held is not given back over it.
void takeUpPlan(CMatchPlayer* bowler, int32_t position, int32_t plan)
{
    // For a null bowler or a position outside 0..10 the plan is still saved; only the bowler is
    // left as he was.
    if (!bowler || !isSlot(position))
        return;
    bowler->mi_bowlPlans[position] = plan;
    bowler->keepOwnBowlPlan(position, -1);
}

}  // namespace

int32_t saveEditedPlan(const char* name, CMatchPlayer* bowler, int32_t position)
{
    const int32_t planClass = g_editedPlanClass;
    if (planClass < 0 || !g_curBowlPlans[planClass])
        return -1;
    std::vector<CBowlPlan>& table = *g_curBowlPlans[planClass];
    const int32_t id = g_editedBowlPlan.mi_id;
    const bool inTable = id >= 0 && static_cast<size_t>(id) < table.size();
    // The overwrite needs all four tests. A built-in plan, or a table entry whose own id does not
    // match its index, is never overwritten.
    if (inTable && g_editedBowlPlan.mb_userPlan && table[static_cast<size_t>(id)].mb_userPlan &&
        table[static_cast<size_t>(id)].mi_id == id) {
        table[static_cast<size_t>(id)] = g_editedBowlPlan;
        table[static_cast<size_t>(id)].mb_userPlan = 1;
        // A plan made with "Create New Bowling Plan" joined the table before
        // it was saved: the bowler takes it up now, as any saved plan.
        takeUpPlan(bowler, position, id);
        return id;
    }
    // Example: editing built-in plan 3 in a table of 12 appends the copy as plan 12.
    CBowlPlan plan = g_editedBowlPlan;
    setText(plan.ms_name, sizeof plan.ms_name, name);
    setText(plan.ms_description, sizeof plan.ms_description, "User created");
    plan.mb_userPlan = 1;
    plan.mi_id = static_cast<int32_t>(table.size());
    table.push_back(plan);
    noteTableSize(planClass);
    // The working copy takes the new id and the user mark, so saving it again overwrites plan 12
    // instead of appending another copy.
    g_editedBowlPlan.mi_id = plan.mi_id;
    g_editedBowlPlan.mb_userPlan = 1;
    takeUpPlan(bowler, position, plan.mi_id);
    return plan.mi_id;
}
