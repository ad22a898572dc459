/*
 * Draws pixels, lines and rectangle outlines with SDL_gfx at full opacity, first turning each
 * pixel value into red, green and blue through the surface's format; a null surface draws nothing.
 */
#include "platform/sdl/sdl_draw.h"

#include <SDL/SDL_gfxPrimitives.h>

namespace {
void toRgb(SDL_Surface* surface, Uint32 colour, Uint8* r, Uint8* g, Uint8* b)
{
    SDL_GetRGB(colour, surface->format, r, g, b);
}
}

void Draw_Pixel(SDL_Surface* surface, Sint16 x, Sint16 y, Uint32 colour)
{
    if (!surface)
        return;
    Uint8 r, g, b;
    toRgb(surface, colour, &r, &g, &b);
    pixelRGBA(surface, x, y, r, g, b, 255);
}

void Draw_Line(SDL_Surface* surface, Sint16 x1, Sint16 y1, Sint16 x2, Sint16 y2, Uint32 colour)
{
    if (!surface)
        return;
    Uint8 r, g, b;
    toRgb(surface, colour, &r, &g, &b);
    lineRGBA(surface, x1, y1, x2, y2, r, g, b, 255);
}

void Draw_Rect(SDL_Surface* surface, Sint16 x, Sint16 y, Uint16 w, Uint16 h, Uint32 colour)
{
    if (!surface || w == 0 || h == 0)
        return;
    Uint8 r, g, b;
    toRgb(surface, colour, &r, &g, &b);
    // The far corner is inclusive: x 10 with w 4 gives a right edge at 13.
    rectangleRGBA(surface, x, y, static_cast<Sint16>(x + w - 1), static_cast<Sint16>(y + h - 1), r, g, b,
                  255);
}
