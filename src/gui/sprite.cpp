/*
 * Loads pictures into CSprite objects and draws them onto the window's screen surface; each sprite
 * owns one SDL surface, which freeSurface releases. addSpriteToList builds the toolkit context's
 * numbered list, filling any failed file so that indices stay fixed, and spriteAt reads it back.
 * createPlayerPictureSprite tries a chain of pictures for a player, from his own file down to a
 * team, role or bad-picture file. It scales the first one that loads to the size asked for.
 */
#include "gui/sprite.h"

#include <cstdio>
#include <cstring>
#include <string>

#include <SDL/SDL.h>
#include <SDL/SDL_image.h>
#include <SDL/SDL_rotozoom.h>

#include "data/date.h"
#include "data/helpers.h"
#include "data/tables.h"
#include "gui/toolkit_context.h"
#include "gui/window.h"
#include "match/match.h"
#include "platform/platform.h"
#include "world/cricket.h"

CSprite* g_animSprites[kAnimSpriteCount] = {};

namespace {
// The one surname whose players always show the default picture.
const char* const kDefaultPictureSurname = "Anonymous";

void setMagentaKey(SDL_Surface* surface)
{
    SDL_SetColorKey(surface, SDL_SRCCOLORKEY, SDL_MapRGB(surface->format, 255, 0, 255));
}

SDL_Surface* screenSurface()
{
    // Null while there is no window, so blits then do nothing.
    return g_window ? g_window->mp_screen : nullptr;
}
}

CSprite::~CSprite()
{
    freeSurface();
}

int CSprite::load(const char* fileName)
{
    SDL_Surface* loaded = IMG_Load(fileName ? fileName : "");
    if (!loaded) {
        if (mb_reportErrors == 1) {
            char text[1024];
            snprintf(text, sizeof text, "Error creating sprite - %s - %s", fileName ? fileName : "",
                     SDL_GetError());
            showMessageBox("Error", text);
        }
        return -1;
    }
    // The key goes on before conversion; SDL_DisplayFormat carries it over to the converted
    // surface.
    setMagentaKey(loaded);
    SDL_Surface* converted = SDL_DisplayFormat(loaded);
    // The loaded surface is freed in either case; a failed conversion returns -1 with no message
    // box.
    SDL_FreeSurface(loaded);
    if (!converted)
        return -1;
    mp_surface = converted;
    mi_width = converted->w;
    mi_height = converted->h;
    return 1;
}

void CSprite::blit(int x, int y) const
{
    SDL_Surface* screen = screenSurface();
    if (!mp_surface || !screen)
        return;
    SDL_Rect where;
    where.x = static_cast<Sint16>(x);
    where.y = static_cast<Sint16>(y);
    SDL_BlitSurface(mp_surface, nullptr, screen, &where);
}

void CSprite::blitPart(int x, int y, int sourceX, int sourceY, int sourceWidth, int sourceHeight) const
{
    SDL_Surface* screen = screenSurface();
    // Zero or negative source sizes draw nothing.
    if (!mp_surface || !screen || sourceWidth <= 0 || sourceHeight <= 0)
        return;
    SDL_Rect source;
    source.x = static_cast<Sint16>(sourceX);
    source.y = static_cast<Sint16>(sourceY);
    source.w = static_cast<Uint16>(sourceWidth);
    source.h = static_cast<Uint16>(sourceHeight);
    SDL_Rect where;
    where.x = static_cast<Sint16>(x);
    where.y = static_cast<Sint16>(y);
    SDL_BlitSurface(mp_surface, &source, screen, &where);
}

void CSprite::scale(float zoomX, float zoomY)
{
    if (!mp_surface)
        return;
    // The zoomed copy gets its own key below; a failed zoom leaves the picture unchanged.
    SDL_Surface* copy = rotozoomSurfaceXY(mp_surface, 0.0, zoomX, zoomY, SMOOTHING_ON);
    if (!copy)
        return;
    setMagentaKey(copy);
    SDL_FreeSurface(mp_surface);
    mp_surface = copy;
}

void CSprite::freeSurface()
{
    if (mp_surface)
        SDL_FreeSurface(mp_surface);
    // Nulled so that a later call or the destructor does not free it twice.
    mp_surface = nullptr;
}

void deleteSpriteHolder(CSprite* sprite)
{
    if (!sprite)
        return;
    sprite->freeSurface();
    delete sprite;
}

bool addSpriteToList(const char* fileName, CToolkitContext* context)
{
    // Without a context nothing is loaded or added.
    if (!context)
        return true;
    CSprite* sprite = new CSprite;
    if (sprite->load(fileName) == 1) {
        context->mvp_sprites.push_back(sprite);
        return true;
    }
    delete sprite;
    char text[512];
    snprintf(text, sizeof text, "Error: Failed to load %s", fileName ? fileName : "");
    showMessageBox("Kestrove", text);
    if (context->mvp_sprites.empty()) {
        // Nothing can stand in for the first entry: an empty picture keeps
        // its index so that every later entry keeps its own.
        context->mvp_sprites.push_back(new CSprite);
        return true;
    }
    showMessageBox("Kestrove", "Adding previous sprite to fill gap...");
    // The slot holds the same CSprite pointer as entry 0, not a copy.
    context->mvp_sprites.push_back(context->mvp_sprites[0]);
    return true;
}

CSprite* spriteAt(int index)
{
    const CToolkitContext* context = toolkitContext();
    if (!context || index < 0 || index >= static_cast<int>(context->mvp_sprites.size()))
        return nullptr;
    return context->mvp_sprites[static_cast<size_t>(index)];
}

namespace {
bool tryLoad(CSprite* sprite, const char* path)
{
    sprite->freeSurface();
    return sprite->load(path) == 1;
}

bool tryTeamPicture(CSprite* sprite, int team)
{
    char path[64];
    snprintf(path, sizeof path, kTeamPictureFormat, team);
    return tryLoad(sprite, path);
}

// Scales only when the size differs and the loaded size is positive. A 100 by 50 picture asked for
// at 50 by 50 zooms by 0.5 and 1.0.
CSprite* finish(CSprite* sprite, int width, int height)
{
    if (sprite->mi_width != width || sprite->mi_height != height) {
        if (sprite->mi_width > 0 && sprite->mi_height > 0)
            sprite->scale(static_cast<float>(width) / static_cast<float>(sprite->mi_width),
                          static_cast<float>(height) / static_cast<float>(sprite->mi_height));
    }
    return sprite;
}
}

CSprite* createPlayerPictureSprite(int player, int width, int height)
{
    CSprite* sprite = new CSprite;
    // Silent loading: no failed try in the chain below shows a message box.
    sprite->mb_reportErrors = 0;
    // Out-of-range indices and the surname kDefaultPictureSurname go straight to the default
    // picture.
    if (player < 0 || player >= static_cast<int>(db_players.size()) ||
        strncmp(db_players[static_cast<size_t>(player)].ms_surname, kDefaultPictureSurname,
                sizeof db_players[0].ms_surname) == 0) {
        if (!tryLoad(sprite, kDefaultPlayerPicture)) {
            deleteSpriteHolder(sprite);
            return nullptr;
        }
        return finish(sprite, width, height);
    }
    const CPlayer& p = db_players[static_cast<size_t>(player)];
    // A generated player tries the shared generated picture; any other player tries his own BMP,
    // named by his names and birth date.
    const std::string path =
        p.mb_generated == 1 ? kGeneratedPlayerPicture : playerPictureFile(kPlayerPictureBmpFormat, p);
    if (tryLoad(sprite, path.c_str()))
        return finish(sprite, width, height);
    // Then his own PNG, then the default picture. Team and role pictures are reached only when the
    // default picture fails too.
    if (tryLoad(sprite, playerPictureFile(kPlayerPicturePngFormat, p).c_str()) ||
        tryLoad(sprite, kDefaultPlayerPicture))
        return finish(sprite, width, height);

    // Months 4 to 9 pick mi_nhTeam as his own club, and the other months pick mi_shTeam. In month
    // 6 with mi_nhTeam 12, side 12 is tried and then his nationality. With no club that season,
    // his nationality comes first and the other club second, or his nationality again when he has
    // no other club.
    int month = currentGameDate().mi_month;
    bool summer = month >= 4 && month <= 9;
    int ownClub = summer ? p.mi_nhTeam : p.mi_shTeam;
    int otherClub = summer ? p.mi_shTeam : p.mi_nhTeam;
    int firstSide;
    int secondSide;
    if (ownClub != -1) {
        firstSide = ownClub;
        secondSide = p.mi_nationality;
    } else {
        firstSide = p.mi_nationality;
        secondSide = otherClub != -1 ? otherClub : p.mi_nationality;
    }
    if (tryTeamPicture(sprite, firstSide) || tryTeamPicture(sprite, secondSide))
        return finish(sprite, width, height);

    // Role icon 35 loads the batsman picture, 34 the bowler picture, and 58 or 59 the all-rounder
    // picture; any other icon tries the second side's picture again.
    int icon = getPlayerRoleIcon(player);
    bool loaded = false;
    if (icon == 35)
        loaded = tryLoad(sprite, kBatsmanTypePicture);
    else if (icon == 34)
        loaded = tryLoad(sprite, kBowlerTypePicture);
    else if (icon == 58 || icon == 59)
        loaded = tryLoad(sprite, kAllrounderTypePicture);
    else
        loaded = tryTeamPicture(sprite, secondSide);
    // kBadPictureFile is the last try; when even it fails, the sprite is deleted and null is
    // returned.
    if (loaded || tryLoad(sprite, kBadPictureFile))
        return finish(sprite, width, height);
    deleteSpriteHolder(sprite);
    return nullptr;
}
