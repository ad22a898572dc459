#pragma once
// What the match view's ball animation shares with the match screen: the
// angle tables, the sixteen figures, the message line, the markers the cue
// events raise, the running between the wickets, and the per-tick step that
// applies the due events of the watched ball's view record.

#include <cstdint>
#include <string>

// The message line (g_hudMessage, setMatchHudMessage) lives with the match
// engine, which sets it.
#include "match/match_hud.h"

// Sine and cosine of the whole degrees 0..360.
extern float g_sinTable[361];
extern float g_cosTable[361];

// Figure kinds.
constexpr int kViewFigureBall = 60;
constexpr int kViewFigureBowler = 10;
constexpr int kViewFigureBatsman1 = 20;
constexpr int kViewFigureBatsman2 = 30;
constexpr int kViewFigureKeeper = 40;
constexpr int kViewFigureFielder = 50;
constexpr int kViewFigureUmpire1 = 70;
constexpr int kViewFigureUmpire2 = 80;
constexpr int kMatchViewFigureCount = 16;

struct CMatchViewFigure {
    int32_t mi_id = 0;
    int32_t mi_kind = 0;
    float mf_x = 0.0f;
    float mf_y = 0.0f;
    float mf_z = 0.0f;
    int32_t mi_state = 0;
};
extern CMatchViewFigure g_matchViewFigures[kMatchViewFigureCount];

// Markers and flags the cue events set (999 and 998 when idle).
extern int32_t g_viewMarker221;
extern int32_t g_viewMarker222;
extern uint8_t g_viewFlag211;
extern uint8_t g_viewFlag212;

// A run takes this many ticks of the animation.
constexpr int MATCHVIEW_BLINK_TICKS = 56;
extern uint8_t g_runInProgress;
extern int32_t g_runTicks;
extern int32_t g_runsCompleted;
extern uint8_t g_endsSwapped;
extern int32_t g_runEnd;
// The frame at which the batsmen start running and the end code of the run
// (0 or 2: the striker's end), both set with a run-out or stumping chance.
extern int32_t g_runStartFrame;
extern int32_t g_runEndCode;

// Builds the tables and resets the figures the first time only. Returns 50.
int initMatchViewTables();
// Builds the tables and resets the figures every time. Returns 50.
int resetMatchViewTables();
// One logic tick of the animation at the view record's current frame.
void animateMatchView();
// The same over a ball record of the day (a delivery being animated): each
// cue starts once, and is marked started so that a frame held still does not
// repeat its sounds.
struct CMatchViewRecord;
void animateMatchView(CMatchViewRecord& view);
// Where the next keyframe scan starts (tests put it back to 0).
extern int32_t g_keyframeScanStart;
