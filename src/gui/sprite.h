#pragma once
// Pictures: a CSprite is one BMP or PNG file loaded once, converted to the
// screen format with magenta (255, 0, 255) as its transparent colour, and
// blitted whole or in part onto the screen surface.

#include <cstdint>
#include <vector>

#include "gui/picture_files.h"

struct SDL_Surface;
class CToolkitContext;

class CSprite {
public:
    CSprite() = default;
    ~CSprite();
    CSprite(const CSprite&) = delete;
    CSprite& operator=(const CSprite&) = delete;

    // Loads the file into the empty sprite: 1 on success, -1 on failure (a
    // message box first while mb_reportErrors is 1). Never frees an earlier
    // surface: the caller does that.
    int load(const char* fileName);
    // Draws the whole picture with its top-left corner at x, y; nothing when
    // the sprite is empty.
    void blit(int x, int y) const;
    // Draws the source rectangle of the picture at x, y.
    void blitPart(int x, int y, int sourceX, int sourceY, int sourceWidth, int sourceHeight) const;
    // Replaces the surface by a smoothed scaled copy; the loaded size stays in
    // mi_width and mi_height.
    void scale(float zoomX, float zoomY);
    void freeSurface();
    bool empty() const { return mp_surface == nullptr; }

    int mi_width = 0;
    int mi_height = 0;
    uint8_t mb_reportErrors = 1;
    SDL_Surface* mp_surface = nullptr;
};

// Frees the sprite's surface and deletes it; null is ignored.
void deleteSpriteHolder(CSprite* sprite);

extern CSprite* g_animSprites[kAnimSpriteCount];

// Loads one file into a new sprite and appends it to the list. A picture that
// cannot be loaded is replaced by the list's first entry, so later indices
// never shift; when the very first entry fails, an empty placeholder stands
// at index 0. Always true.
bool addSpriteToList(const char* fileName, CToolkitContext* context);

// The list entry at the index, or null outside the list.
CSprite* spriteAt(int index);

// A new sprite with the player's picture at width x height, or null; the
// caller deletes it with deleteSpriteHolder.
CSprite* createPlayerPictureSprite(int player, int width, int height);
