/*
 * Defines the globals that the steps of a ball share and the scorecard reads, and gives each its
 * starting value.
 */
#include "match/delivery/delivery_state.h"

float g_aiBattingAggression = 50.0f;
float g_aiBowlingAttack = 50.0f;
int32_t g_attackMode = 0;
float g_ballLineX = 391.0f;
float g_ballLineY = 255.0f;
uint8_t g_keeperTakeSet = 0;
int32_t g_keeperTakeFrame = 0;
int32_t g_keeperTakeX = 0;
uint8_t g_skipBallInPlay = 0;
uint8_t g_ballHit = 0;

int32_t g_boundaryFrame = -1;
int32_t g_dismissalFielder = 0;
int32_t g_viewBallRuns = 0;

int32_t g_aggressionBonus = 0;
float g_intentWeights[10] = {};
// Starts at 1, the ratio when stroke skill equals delivery quality.
float g_shotToDeliveryRatio = 1.0f;
uint8_t g_bowledFlag = 0;
uint8_t g_lbwOutFlag = 0;
uint8_t g_lbwNotOutFlag = 0;
float g_carryDistance = -1.0f;
