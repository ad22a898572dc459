#pragma once
// The match flow: the globals CMatch::playToNextStop shares with the match
// screen, and the limits of one call. The operations are members of CMatch
// (match/match.h, defined in match/flow.cpp and match/ball_step.cpp).

#include <cstdint>

// Seconds by which the watched match advanced in the current match-day step;
// the step sets it to 0 before the watched ball.
extern int32_t g_watchedBallSeconds;
// Team-sheet slot of the bowler the user chose in the player selection dialog.
extern int32_t g_chosenBowler;
// The two numbers of the message with which play resumes after rain: the
// minutes and overs lost (multi-day), or the new overs per side and the new
// target of the second innings (limited overs).
extern int32_t g_resumeValue1;
extern int32_t g_resumeValue2;

// From this pass of one call on, rain is cleared before every pass so that
// play goes on.
constexpr int32_t kRainGuardPasses = 1500;
// A call never plays more passes than this; reaching it is logged.
constexpr int32_t kMaxPassesPerCall = 20000;

// Time a limited-overs match may take, stoppages included, in seconds, and
// the minutes an over takes when the overs are reduced.
constexpr int32_t kLimitedOversAllowanceSeconds = 28800;
constexpr float kMinutesPerReducedOver = 4.2f;
