#pragma once
// Look-ups over what a screen test painted on the window's surface.

#include <SDL/SDL.h>

#include <algorithm>

// The colour of the pixel at (x, y).
inline SDL_Color pixelColour(SDL_Surface* surface, int x, int y)
{
    SDL_Color colour = {0, 0, 0, 0};
    if (surface == nullptr || x < 0 || y < 0 || x >= surface->w || y >= surface->h)
        return colour;
    const int bytes = surface->format->BytesPerPixel;
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 pixel = 0;
    if (bytes == 2)
        pixel = reinterpret_cast<const Uint16*>(row)[x];
    else if (bytes == 4)
        pixel = reinterpret_cast<const Uint32*>(row)[x];
    else
        return colour;
    SDL_GetRGB(pixel, surface->format, &colour.r, &colour.g, &colour.b);
    return colour;
}

// How white the whitest pixel of the box (x1, y1)-(x2, y2) is: the highest of
// its pixels' lowest channel. A white text scores 255 where a stroke is drawn
// whole; greyed or dimmed, less.
inline int whitestIn(SDL_Surface* surface, int x1, int y1, int x2, int y2)
{
    int best = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            const SDL_Color c = pixelColour(surface, x, y);
            best = std::max(best, static_cast<int>(std::min({c.r, c.g, c.b})));
        }
    return best;
}
