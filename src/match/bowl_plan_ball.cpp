// The deliveries of a bowling plan as the delivery simulation and the match
// screens read them.

#include "match/bowl_plan.h"

#include <cstddef>

#include "platform/log.h"

namespace {

// Bounds test behind every accessor here: the sign is checked before the cast to std::size_t, so
// an index of -1 cannot wrap to a huge unsigned value and pass the size comparison.
bool holdsBall(const std::vector<CBowlPlanBall>& balls, int32_t i)
{
    return i >= 0 && static_cast<std::size_t>(i) < balls.size();
}

// Delivery i of a plan, or null (logged) when the plan has no such delivery.
const CBowlPlanBall* planBall(const CBowlPlan& plan, int32_t i)
{
    if (holdsBall(plan.mvo_balls, i))
        return &plan.mvo_balls[static_cast<std::size_t>(i)];
    logMessage("Bowl plan %d has no ball %d", plan.mi_id, i);
    return nullptr;
}

} // namespace

// Bounds are checked quietly here, without the log line that planBall writes for the length,
// movement and effort getters.
int32_t CBowlPlan::getBallField(int32_t i) const
{
    return holdsBall(mvo_balls, i) ? mvo_balls[static_cast<std::size_t>(i)].mi_fieldSetup : 0;
}

int32_t CBowlPlan::getBallLength(int32_t i) const
{
    const CBowlPlanBall* ball = planBall(*this, i);
    return ball ? ball->mi_ballLength : 0;
}

int32_t CBowlPlan::getBallMovement(int32_t i) const
{
    const CBowlPlanBall* ball = planBall(*this, i);
    return ball ? ball->mi_ballMovement : 0;
}

int32_t CBowlPlan::getBallEffort(int32_t i) const
{
    const CBowlPlanBall* ball = planBall(*this, i);
    return ball ? ball->mi_intensity : 0;
}

int32_t CBowlPlan::getCurrentBallSide() const
{
    // The plan's own mi_currentBall is not moved by this read; an out-of-range cursor gives side 0
    // without a log entry.
    return holdsBall(mvo_balls, mi_currentBall) ? mvo_balls[static_cast<std::size_t>(mi_currentBall)].mi_bowlSide : 0;
}

int32_t CBowlPlan::countBalls(const std::vector<CBowlPlanBall>& balls)
{
    return static_cast<int32_t>(balls.size());
}

const CBowlPlanBall& CBowlPlan::getBall(const std::vector<CBowlPlanBall>& balls, int32_t i)
{
    // One shared default-constructed delivery, so the reference returned for any bad index stays
    // valid after the call returns.
    static const CBowlPlanBall kNoBall;
    if (holdsBall(balls, i))
        return balls[static_cast<std::size_t>(i)];
    logMessage("Bowl plan list has no ball %d", i);
    return kNoBall;
}
