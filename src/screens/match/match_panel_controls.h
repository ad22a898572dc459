#pragma once
// The match screen's panel controls: the scoreboard's scroll bars, the
// information panel's selector and its hit areas, the aggression and plan
// buttons with the lock boxes, the innings spots, the view button and
// "Conditions". The screen's update polls them while no dialog is open.

#include <cstdint>

struct CMatch;

// What an information-panel selector item chooses: the view, whether the
// panel's scroll bar shows, and whether the graph counter restarts.
struct CInfoViewChoice {
    int32_t mi_view = 0;
    bool mb_scrollBar = false;
    bool mb_restartGraphs = false;
};
// False for an item id the selector does not hold.
bool infoViewOfItem(int32_t itemId, CInfoViewChoice& choice);

// The "Recent Overs" cell at a screen point: column 0..9 and row 0..3, or
// false (and -1, -1) outside the grid.
bool overGridCellAt(int x, int y, int& column, int& row);
// The "Recent Balls" row 0..3 at a screen point, -1 outside.
int recentBallsRowAt(int x, int y);
// Whether an event index names one of the match's ball records.
bool isReplayableIndex(const CMatch& match, int32_t index);

// The fielding user's plan buttons: the bowler of the current over's plan
// against batsman 1 or 2 one step on (+1) or back (-1). False when the crease
// or the bowler is not there.
bool stepBowlerPlan(CMatch& match, int batsman, int direction);

// One tick of the controls; the Up and Down keys with their latches already
// taken by the caller. True when the tick ends here.
bool handlePanelControls(bool upPressed, bool downPressed);
