#pragma once
// Bowling plans: named sequences of deliveries a bowler works through against
// one batsman, read from "bowlplans.csv" into twelve tables (data/tables.h:
// db_bowlPlans), and the field-setup services of the match engine.

#include <cstdint>
#include <vector>

struct CFieldSetup;

// Length codes of a delivery.
constexpr int32_t kLengthGood = 8001;
constexpr int32_t kLengthShortOutsideOff = 8002;
constexpr int32_t kLengthYorker = 8003;
constexpr int32_t kLengthBouncer = 8004;
// Movement codes of a delivery.
constexpr int32_t kMoveStraight = 9001;
constexpr int32_t kMoveInSwing = 9002;
constexpr int32_t kMoveOutSwing = 9003;
constexpr int32_t kMoveOffCutter = 9004;
constexpr int32_t kMoveLegCutter = 9005;
constexpr int32_t kMoveSlower = 9006;
constexpr int32_t kMoveLegBreak = 9007;
constexpr int32_t kMoveOffBreak = 9008;
constexpr int32_t kMoveStraightOne = 9009;
constexpr int32_t kMoveWrongun = 9010;
constexpr int32_t kMoveSpeciality = 9011;

// One delivery of a plan.
struct CBowlPlanBall {
    int32_t mi_fieldSetup = 0;  // id of a setup in the table of the plan's format group
    int32_t mi_bowlSide = 0;    // 0 over the wicket, 1 round the wicket
    int32_t mi_ballLength = 0;  // length code
    int32_t mi_ballMovement = 0; // movement code
    int32_t mi_reserved = 0;
    int32_t mi_intensity = 0;   // 0..10
};

struct CBowlPlan {
    int32_t mi_id = 0;
    char ms_name[30] = {};          // at most 28 characters from the file
    char ms_description[100] = {};  // at most 98 characters from the file
    int32_t mi_currentBall = 0;     // the plan's next delivery
    std::vector<CBowlPlanBall> mvo_balls;
    uint8_t mb_forClass[3] = {};    // may be bowled by bowlers of class 0 pace, 1 finger spin, 2 wrist spin
    uint8_t mb_firstPowerplayOk = 0; // may be bowled under the first fielding restriction
    uint8_t mb_laterPowerplayOk = 0; // may be bowled under the later fielding restrictions
    uint8_t mb_userPlan = 0;        // made or changed by the user
    int32_t mi_format = 0;          // 0 multi-day, 1 one-day, 2 twenty-over (0 in the format tables)
    float mf_meanIntensity = 0.0f;  // mean intensity of the deliveries; the tables' sort key

    CBowlPlan();
    CBowlPlan(const CBowlPlan& other);
    CBowlPlan& operator=(const CBowlPlan& other);
    ~CBowlPlan() = default;

    // Values of delivery i of the plan (match/bowl_plan_ball.cpp). The field
    // setup is 0 for an index outside the deliveries; the length, movement
    // and effort of such an index are an error: logged, and 0 is returned.
    int32_t getBallField(int32_t i) const;
    int32_t getBallLength(int32_t i) const;
    int32_t getBallMovement(int32_t i) const;
    int32_t getBallEffort(int32_t i) const;
    // The side of the delivery at the plan's own cursor (mi_currentBall); 0
    // when the cursor lies outside the deliveries.
    int32_t getCurrentBallSide() const;
    // The delivery a bowler's cursor into the plan names: a cursor outside
    // the deliveries starts the plan again from its first (0).
    int32_t ballAtCursor(int32_t cursor) const
    {
        return cursor < 0 || cursor >= countBalls(mvo_balls) ? 0 : cursor;
    }
    // The number of deliveries of a list, and delivery i of it (an empty
    // delivery, logged, for an index outside the list).
    static int32_t countBalls(const std::vector<CBowlPlanBall>& balls);
    static const CBowlPlanBall& getBall(const std::vector<CBowlPlanBall>& balls, int32_t i);
};

// The bowl-plan class of a bowling type: 1 finger spin (type 5), 2 wrist
// spin (type 6), 0 pace for every other type (type 7 bowls pace plans). Uses
// that read no plan for some types test those before asking.
inline int32_t bowlerClassOfType(int32_t type)
{
    return type == 5 ? 1 : (type == 6 ? 2 : 0);
}

// The labels the plan editor shows for length and movement codes and for the
// side of the wicket; "" for an unknown code.
const char* bowlPlanLengthLabel(int32_t code);
const char* bowlPlanMovementLabel(int32_t code);
const char* bowlPlanSideLabel(int32_t side);

// Joins the folder chosen by g_useMirror and "bowlplans.csv" and reads it.
bool loadBowlPlans();
// Reads a bowl-plan file into the twelve tables; false only when the file
// does not open (the tables are then kept).
bool readBowlPlans(const char* path);

// The two fielding-restriction flags of a plan from the setups its deliveries
// name in the field-setup table of its format group.
void computeBowlPlanRestrictions(CBowlPlan& plan);

// Field-setup services (the current format group's table, g_curFieldSetups).
// The ground-view x of a slot's position (782 - x when mirrored for a
// left-handed striker) and its y; 0 for a setup, slot or position outside its table.
int fieldSetupPositionX(bool mirror, int setupIndex, int slot);
int fieldSetupPositionY(int setupIndex, int slot);
// True when one of the setup's nine positions has this code.
bool fieldHasPosition(const CFieldSetup& setup, int32_t code);
// The number of the close-catching codes 12, 14..20, 22..29 and 31..36 held
// by the setup, each code counted once.
int countCloseFielders(const CFieldSetup& setup);
// The number of players inside the fielding restriction: the keeper and the
// bowler, and every fielder whose position carries the restriction flag.
int countRestrictedFielders(const CFieldSetup& setup);
// True when the setup carries the temporary mark.
bool isTemporaryFieldSetup(const CFieldSetup& setup);
// Removes every temporary setup from the table, logging each removal with
// its position; returns the number removed.
int removeTemporaryFieldSetups(std::vector<CFieldSetup>& table);
