#pragma once
// The match screen's state that its panels read: the retained draw lists,
// the chosen views, the user's role, the widgets and pictures the screen makes
// on enter. The screen owns all of it; the panels only read it, apart from
// the scroll bars and row spots they are told to drive.

#include <cstdint>

#include "gui/draw_list.h"

class CGUIObject;
class CHighlightedSpot;
class CScrollBar;
class CSprite;

// What the score panel area shows (g_scorePanelView).
enum : int {
    SCOREPANEL_CARD = 1,
    SCOREPANEL_SCOREBOARD = 5006,
    SCOREPANEL_PITCH = 5007,
};

// What the information area shows (matchview_currentview).
enum : int {
    INFOVIEW_RECENT_OVERS = 5001,
    INFOVIEW_RECENT_BALLS = 5002,
    INFOVIEW_CONDITIONS = 5003,
    INFOVIEW_OTHER_SCORES = 5004,
    INFOVIEW_PARTNERSHIP = 5005,
    INFOVIEW_FALL_OF_WICKETS = 5008,
    INFOVIEW_MANHATTAN = 5020,
    INFOVIEW_WORM = 5021,
    INFOVIEW_CUMULATIVE = 5022,
};

// Whether the user's side bats or fields in the watched match's innings.
enum : int {
    USER_BATTING = 5101,
    USER_FIELDING = 5102,
};

// The match screen's retained draw lists.
inline CDrawList g_matchDrawLists;

inline int g_scorePanelView = SCOREPANEL_SCOREBOARD;
inline int matchview_currentview = INFOVIEW_RECENT_OVERS;
// The innings slot 0..3 the card, the scoreboard and the innings views show.
inline int g_viewedInnings = 0;
inline int g_userRole = USER_BATTING;

// Logic ticks since a graph view was chosen, at most 50.
inline int g_graphGrowthTicks = 0;

// The Recent Overs cell under the mouse: column and row, -1 outside.
inline int g_overGridCell[2] = {-1, -1};

// Whether each bowler's plan against each batsman keeps the fielding
// restrictions: bowler 1 v batsman 1, bowler 1 v batsman 2, bowler 2 v
// batsman 1, bowler 2 v batsman 2.
inline uint8_t g_planAllowed[4] = {1, 1, 1, 1};

// The portraits of the players on view (batting view: batsman 1, batsman 2,
// the current bowler; fielding view: bowler 1, bowler 2, the striker); null
// when none.
inline CSprite* g_panelPortraits[3] = {};
// The small pitch picture of the field diagrams; null when not loaded.
inline CSprite* g_smallPitchPicture = nullptr;

// Widgets of the screen the panels drive; null while the screen has not made
// them, and the panels then leave them alone.
inline CScrollBar* g_infoPanelScrollBar = nullptr;
inline CScrollBar* g_bowlingRowsScrollBar = nullptr;
inline CHighlightedSpot* g_bowlingRowSpots[5] = {};

// The screen's large dialogs; a null one counts as hidden.
inline CGUIObject* g_animationDialog = nullptr;
inline CGUIObject* g_playerDialog = nullptr;
inline CGUIObject* g_bowlPlanEditor = nullptr;
inline CGUIObject* g_fieldEditor = nullptr;
