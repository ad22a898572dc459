#pragma once
// The picture of a delivery being animated: the top-down ground view that
// follows the ball, with the players, umpires, stumps and ball, and over it
// the score panel, the umpire's signal, the third umpire's replay, the
// commentary lines, the clock and the progress of a highlight reel. It is
// built afresh for every painted frame as a list of items (so tests read what
// would be drawn) and painted straight onto the screen.

#include <cstdint>
#include <vector>

struct CMatchViewRecord;

// The pictures the HUD uses.
enum HudPicture : int32_t {
    kHudNoPicture = 0,
    kHudStadiumA,
    kHudStadiumB,
    kHudStadiumC,
    kHudPitch,
    kHudStriker,
    kHudNonStriker,
    kHudBowler,
    kHudKeeper,
    kHudFielder,
    kHudBowlerEndUmpire,
    kHudSquareLegUmpire,
    kHudStumpsIntact,
    kHudStumpsBroken,
    kHudBallShadow,
    kHudRedBall1,   // .. kHudRedBall1 + 3
    kHudWhiteBall1 = kHudRedBall1 + 4,  // .. + 3
    kHudScorePanel = kHudWhiteBall1 + 4,
    kHudChasePanel,
    kHudUmpireBackground,
    kHudUmpireIdle,
    kHudUmpireFour1,
    kHudUmpireFour2,
    kHudUmpireSix,
    kHudUmpireLegBye,
    kHudUmpireNewBall,
    kHudUmpireNoBall,
    kHudUmpireOut,
    kHudUmpireWide,
    kHudUmpireNoRight,
    kHudUmpireNoRight2,
    kHudThirdUmpire,
    kHudThirdUmpireOn,
    kHudThirdUmpireOff,
    kHudThirdUmpirePitch,
    kHudBat,
    kHudPictureCount,
};
// The file of a HUD picture.
const char* hudPictureFile(int32_t picture);
// The loaded sprite of a HUD picture (null for none or when not loaded).
class CSprite;
CSprite* hudSprite(int32_t picture);

enum HudItemKind : int32_t {
    kHudBlit = 1,        // picture at x, y
    kHudBlitPart,        // picture's source rectangle sx, sy, w, h at x, y
    kHudText,            // text at x, y with alignment, colour and font codes
    kHudLine,            // x, y to x2, y2 in a colour code
    kHudFill,            // rectangle x, y to x2, y2 filled with a colour code
    kHudPanel,           // rectangle x, y to x2, y2 darkened
    kHudCircle,          // one-pixel white circle of radius w around x, y
};

struct CHudItem {
    int32_t mi_kind = 0;
    int32_t mi_picture = 0;
    int32_t mi_x = 0;
    int32_t mi_y = 0;
    int32_t mi_x2 = 0;
    int32_t mi_y2 = 0;
    int32_t mi_sourceX = 0;
    int32_t mi_sourceY = 0;
    int32_t mi_w = 0;
    int32_t mi_h = 0;
    int32_t mi_colour = 2;
    int32_t mi_font = 1;
    int32_t mi_alignment = 1;
    char ms_text[128] = {};
};

// The ground point shown at the centre of the screen.
extern float g_groundCameraX;
extern float g_groundCameraY;

// Maps a ground point to the screen; true when it lies on the screen.
bool groundToScreen(float x, float y, int& screenX, int& screenY);
// A new delivery: the camera back at its start, the square-leg umpire at his
// place.
void startHudDelivery();
// Builds the items of the current animation's picture (none without one);
// moves the camera one step toward the ball, as every painted frame does.
const std::vector<CHudItem>& buildAnimationHud();
// The same for a given record (tests).
const std::vector<CHudItem>& buildAnimationHudFor(const CMatchViewRecord& record);
// Builds and paints the picture onto the screen.
void drawAnimationHud();
// Paints items onto the screen.
void paintHudItems(const std::vector<CHudItem>& items);
