#pragma once
// Whether a text stands on the screen surface exactly where a drawing put it,
// for the dialogs that paint straight onto the screen: the text is rendered
// alone onto a black surface of the screen's format, as the text drawing
// does it, and every pixel it lights must be the same on the screen. A text
// one pixel off, in another colour or font, or missing fails. The screen
// must have been cleared to black before the drawing, or the picture under
// the text be given as the background (a copy of the screen drawn without
// it).

#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

#include <cstring>
#include <string>

#include "gui/draw.h"

inline ::testing::AssertionResult textDrawnAt(SDL_Surface* screen, TTF_Font* font, int alignment, int x, int y,
                                              int colour, const std::string& text,
                                              SDL_Surface* background = nullptr)
{
    if (!screen || !font || text.empty())
        return ::testing::AssertionFailure() << "no screen, font or text";
    SDL_Surface* alone = SDL_CreateRGBSurface(SDL_SWSURFACE, screen->w, screen->h, screen->format->BitsPerPixel,
                                              screen->format->Rmask, screen->format->Gmask, screen->format->Bmask,
                                              0);
    SDL_FillRect(alone, nullptr, 0);
    if (background)
        SDL_BlitSurface(background, nullptr, alone, nullptr);
    SDL_Surface* rendered = TTF_RenderText_Blended(font, text.c_str(), textColour(colour));
    int width = 0, height = 0;
    TTF_SizeText(font, text.c_str(), &width, &height);
    SDL_Rect where;
    where.x = static_cast<Sint16>(alignedTextX(x, alignment, width));
    where.y = static_cast<Sint16>(y);
    SDL_BlitSurface(rendered, nullptr, alone, &where);
    SDL_FreeSurface(rendered);

    int lit = 0, wrong = 0;
    SDL_LockSurface(screen);
    const int bytes = screen->format->BytesPerPixel;
    for (int py = 0; py < screen->h; ++py)
        for (int px = 0; px < screen->w; ++px) {
            Uint32 want = 0, got = 0, under = 0;
            std::memcpy(&want, static_cast<Uint8*>(alone->pixels) + py * alone->pitch + px * bytes,
                        static_cast<size_t>(bytes));
            if (background)
                std::memcpy(&under, static_cast<Uint8*>(background->pixels) + py * background->pitch + px * bytes,
                            static_cast<size_t>(bytes));
            if (want == under)
                continue;
            std::memcpy(&got, static_cast<Uint8*>(screen->pixels) + py * screen->pitch + px * bytes,
                        static_cast<size_t>(bytes));
            ++lit;
            wrong += got != want ? 1 : 0;
        }
    SDL_UnlockSurface(screen);
    SDL_FreeSurface(alone);
    if (lit == 0)
        return ::testing::AssertionFailure() << "\"" << text << "\" lights nothing at " << x << "," << y;
    if (wrong > 0)
        return ::testing::AssertionFailure() << "\"" << text << "\" at " << x << "," << y << ": " << wrong << " of "
                                             << lit << " pixels differ";
    return ::testing::AssertionSuccess();
}
