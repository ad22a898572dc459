#pragma once
// The striker's side of a ball (CMatch::simulateShot): his intent and stroke
// (match/delivery/intent.cpp), then the stroke's flight, the dismissals at
// the bat and the ball's outcome (match/delivery/shot.cpp). The stages below
// are the steps simulateShot runs in order; they are declared here so that
// each can be checked on its own.

#include <cstdint>

#include "match/delivery/commentary.h"

struct CMatch;
struct CPlayer;

namespace shot {

// Match type groups: 1, 3, 5 multi-day; 2, 4, 6 one-day; 7, 8, 9 twenty-over.

// Power of a stroke by intent (19000..19004): base and range.
struct CIntentPower {
    int32_t mi_intent;
    int32_t mi_basePower;
    int32_t mi_powerRange;
};
extern const CIntentPower kIntentPower[5];

// The batting side's aggression bonus from the pitch's batting value, the
// match type and the batting side's innings total.
int32_t aggressionBonus(float pitch, int32_t matchType, int32_t total);

// The five intent weights for a batting aggression (the band's row).
const float* intentWeightsFor(int32_t aggression);

// Draws the intent for a batting aggression, leaving the weights and their
// running sums in g_intentWeights.
int32_t drawIntent(int32_t aggression);

// The striker's skill for a stroke from his four stroke skills, with the
// one-day cap applied for match types 2, 4 and 6.
float strokeSkill(int32_t shot, int32_t frontFoot, int32_t backFoot, int32_t offside, int32_t onside,
                  int32_t matchType);

// True when the innings, the striker's batting position, his batting line and
// the bowler's slot are all in range, so that the striker can be read.
bool strikerInRange(const CMatch& m);
// The striker's player record (player 0 for an index out of range, logged).
const CPlayer& strikerRecord(CMatch& m);

// Steps of the striker's stage, in the order simulateShot runs them.
void resetShotState(CMatch& m);            // the ball's shot values cleared
// Aggression, settled, energy, skill; the innings total so far is the one
// simulateShot counts once for the ball.
void readStrikerValues(CMatch& m, int32_t inningsTotal);
void chooseIntent(CMatch& m);              // the intent, limited after two quick wickets
void chooseStroke(CMatch& m);              // leave or stroke; none at a wide or no ball
void computeStrokeSkill(CMatch& m);        // mf_shotSkill and g_shotToDeliveryRatio
// The corrections of a drawn stroke by the bowler and the field.
int32_t correctDrawnStroke(CMatch& m, int32_t shot);
// The risky-stroke marks of a drawn stroke (close field, dot balls).
void markRiskyStroke(CMatch& m);
// The stroke overrides by intent, match situation, length and bowler.
void applyStrokeOverrides(CMatch& m);

// The flight the shot step works on before writing it to the delivery.
struct CFlight {
    float direction = 0.0f;
    float power = 0.0f;
    float height = 0.0f;
    int32_t viewKind = 0;
    int32_t mishitVariant = kMishitPlain;
};
// The stroke's own direction, power and height (nothing for a leave).
void strokeFlight(CMatch& m, CFlight& f);
// A mishit replaces the stroke's flight.
void mishitFlight(int32_t shotCode, CFlight& f);
// The flight adjustments after the stroke's own values: the bowler's type,
// the delivery ratio, a left-handed striker, the twenty-over power and the
// attacking modes.
void adjustFlight(CMatch& m, bool leftHanded, CFlight& f);

// The draws of the events at the bat: a chance against a draw out of 1001
// (bowled, mishit); the lbw appeal against four times the chance, out only
// for a ball pitched at x 385 or more (0 no appeal, 1 out, 2 not out); the
// edge, whose draw out of 100 is compared with the chance itself.
bool drawPerMille(float chance);
enum : int32_t { kNoAppeal = 0, kLbwOut = 1, kLbwNotOut = 2 };
int32_t drawLbwAppeal(float chance, float pitchX);
bool drawEdge(float chance);
// A gentle stroke played straight (170 to 190 degrees, power below 80,
// height below 40) is kept on the ground on 28 draws out of 30; nothing is
// drawn for any other stroke.
bool drawHeldDown(float direction, float power, float height);

// The play and miss: the striker misses when a draw out of 4000 falls below
// this threshold, set by his intent and skill, eased in twenty-over matches
// and by how settled he is.
float playAndMissThreshold(int32_t intent, float skill, float settled, bool twentyOver);

// The final values of a struck ball. The speed of a ball the stroke left
// still (-0.1), by intent and power, raised by the match type (one-day by
// the overs allowed, the pitch in the others).
float stillBallSpeed(int32_t intent, float power, int32_t matchType, int32_t oversAllowed, float pitch);
// The carry of a lofted ball as a share of its power, by the ball's speed.
float carryShare(float ballSpeed);
// The weight h of a big hit (a draw out of 1000 at or below 10 h) by the
// match type, the striker's Aggression skill, the intent and how settled
// he is.
float bigHitWeight(int32_t matchType, int32_t aggressionSkill, int32_t intent, float settled);

} // namespace shot
