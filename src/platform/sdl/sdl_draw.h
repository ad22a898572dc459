#pragma once
// Line and rectangle outline calls of the SDL_draw library, drawn here with
// SDL_gfx. Colours are pixel values in the surface's format.

#include <SDL/SDL.h>

void Draw_Pixel(SDL_Surface* surface, Sint16 x, Sint16 y, Uint32 colour);
void Draw_Line(SDL_Surface* surface, Sint16 x1, Sint16 y1, Sint16 x2, Sint16 y2, Uint32 colour);
// The outline of the w x h rectangle whose top-left corner is x, y.
void Draw_Rect(SDL_Surface* surface, Sint16 x, Sint16 y, Uint16 w, Uint16 h, Uint32 colour);
