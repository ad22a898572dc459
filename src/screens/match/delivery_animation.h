#pragma once
// The delivery animation of the match screen: the deliveries queued by the
// match engine (the watched ball after each ball of the user's match, or a
// highlight reel) are played one after the other on the ground view, frame
// by frame from each ball's own view record. While one is shown the
// "Highlights" dialog covers the screen, the watched match is held and the
// clock only steps the animation. The ground view and its panels are the
// animation HUD (animation_hud.h).

#include <cstdint>
#include <vector>

#include "match/display.h"
#include "screens/match/match_panel_state.h"

class CButton;
class CDialog;
class CGUIObject;
class CWidgetBlock;
struct CMatchViewRecord;

// The dialog itself is g_animationDialog (match_panel_state.h).
CDialog* animationDialog();
extern CButton* g_animationSkipButton;
// Held by the P key: frames do not advance.
extern uint8_t g_animationPaused;
// The delivery being animated (its match and ball record); a record index
// of -1 before the first animation.
extern CBallAnimationRef g_currentAnimation;

// The record being animated, or null (none yet, or its match is gone).
CMatchViewRecord* currentAnimationRecord();
// Frames of a record's animation: through its last frame and the end of its
// umpire's signal and third-umpire review.
int32_t animationFrameCount(const CMatchViewRecord& record);
// Whether the watch options choose the record (a record seen before always).
bool isRecordAnimated(const CMatchViewRecord& record);

// Makes the hidden "Highlights" dialog with its ">>" button, appending every
// widget made to `created`; resets the match view tables and marks the
// watched match as viewed, so that its balls keep their view records.
CDialog* createAnimationDialog(std::vector<CGUIObject*>& created);
// Puts the dialog first in the screen's widget block.
void addAnimationDialog(CWidgetBlock& block);
// Forgets the widgets (after the screen deleted them) and any animation;
// frees the frames of the finished matches' balls.
void forgetAnimationDialog();
bool animationDialogVisible();

// Starts the last delivery of the queue; show 1 asks for the dialog (only on
// the match screen). Nothing for an empty queue; a delivery the watch
// options pass over leaves the screen as it is.
void startBallAnimation(uint8_t show);
// One frame (one logic tick): shown 1 from the match screen's clock while
// the dialog is visible, 0 from the shell while g_ballAnimationOn is set.
void stepBallAnimation(uint8_t shown);
// Ends the animation view; close 1 takes the dialog down and gives the
// screen back its controls.
void endBallAnimation(uint8_t close);
// ">>", Space and the right button: the delivery shown counts as seen and
// leaves the queue; the next one starts, or the view ends.
void skipBallAnimation();

// The screen's input while the dialog is open: P holds or releases the
// picture, a skip request moves on. The ">>" button is polled here too.
void handleAnimationInput(bool pPressed, bool skipRequested);
// After a ball of the watched match: starts the animation of the ball the
// engine queued when the match has a new ball record since the last call.
// Returns true when an animation is now shown.
bool startAnimationForNewBall();
// The screen's overlay while the dialog is visible: draws it and returns
// true.
bool drawAnimationOverlay();

// Plays the highlight reel the engine has queued with the title on the
// message line, whatever the watch options.
void playHighlightReel(const char* title);
// The message dialog's "View Highlights" (the reel of the message shown:
// the batsman's innings, the partnership or the session) and "View Wicket"
// (wicketOnly: the wicket ball of the dismissed batsman).
void playMessageHighlights(bool wicketOnly);
