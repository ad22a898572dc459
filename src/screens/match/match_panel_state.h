#pragma once
// The match screen's state that its panels read: the retained draw lists,
// the chosen views, the user's role, the widgets and pictures the screen makes
// on enter. The screen owns all of it; the panels only read it, apart from
// the scroll bars and row spots they are told to drive.

#include <cstdint>

#include "gui/draw_list.h"
#include "match/match_day.h"

class CGUIObject;
class CHighlightedSpot;
class CScrollBar;
class CSprite;

// The views, the user's role, the viewed innings and the graphs' growth
// count are the match day's (match/match_day.h).

// The match screen's retained draw lists.
inline CDrawList g_matchDrawLists;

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

// The screen's large dialogs; a null one counts as hidden. The field editor
// is g_fieldEditorDialog (field_editor_dialog.h), the bowl plan editor
// g_bowlPlanEditorDialog (bowl_plan_editor_dialog.h), the player dialog
// g_playerDialogBox (player_dialog.h).
inline CGUIObject* g_animationDialog = nullptr;
