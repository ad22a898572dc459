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
// Puts the information panel selector on the item of the view the panel
// shows (matchview_currentview, kept from an earlier visit or a load); a
// view the selector does not offer here gives way to "Recent Overs".
void selectShownInfoView();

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

// Replays one delivery of the watched match: play halted, the record marked
// seen, the replay list holding it alone, and the animation started. False
// (nothing done) for an index outside the match's ball records.
bool replayDelivery(CMatch& match, int32_t index);
// Starts the delivery animation on the replay list; null while the screen
// has no animation, when a replay only fills the list.
inline void (*g_startDeliveryAnimation)() = nullptr;

// What a panel control opens the player dialog on: the kind (501..506), the
// innings slot and the batting or bowling line. False when there is nothing
// to open (a crease place or line outside 0..10).
struct CPlayerDialogSubject {
    int32_t mi_kind = 0;
    int32_t mi_innings = 0;
    int32_t mi_line = 0;
};
// Batting spot r of the scoreboard (view 5006) or the card (view 1).
bool battingSpotSubject(const CMatch& match, int32_t scorePanelView, int32_t viewedInnings, int32_t userRole,
                        int32_t spot, CPlayerDialogSubject& subject);
// The bowler shown in a bowling row of the card (his bowling line).
bool bowlingSpotSubject(const CMatch& match, int32_t scorePanelView, int32_t viewedInnings, int32_t line,
                        CPlayerDialogSubject& subject);
// Opens the player dialog on a subject (a batsman's balls listed first).
void openPlayerDialogOn(const CMatch& match, const CPlayerDialogSubject& subject);

// One tick of the controls; the Up and Down keys with their latches already
// taken by the caller. True when the tick ends here.
bool handlePanelControls(bool upPressed, bool downPressed);
