#pragma once
// Drawing surfaces for the asset maker: 32-bit SDL surfaces drawn with
// SDL_gfx and SDL_ttf, saved as BMP or PNG by the file's extension. Magenta
// (255, 0, 255) is the transparent colour of every picture.

#include <cstdint>
#include <string>

#include <SDL/SDL.h>
#include <SDL/SDL_gfxPrimitives.h>
#include <SDL/SDL_ttf.h>

struct Rgb {
    uint8_t r, g, b;
};

constexpr Rgb kMagenta = {255, 0, 255};

SDL_Surface* newCanvas(int w, int h, Rgb fill);
void box(SDL_Surface* s, int x1, int y1, int x2, int y2, Rgb c);
void frame(SDL_Surface* s, int x1, int y1, int x2, int y2, Rgb c);
void disc(SDL_Surface* s, int x, int y, int r, Rgb c);
void ring(SDL_Surface* s, int x, int y, int r, Rgb c);
void line(SDL_Surface* s, int x1, int y1, int x2, int y2, Rgb c, int width = 1);
void triangle(SDL_Surface* s, int x1, int y1, int x2, int y2, int x3, int y3, Rgb c);
// A vertical gradient from top to bottom colour over the rectangle.
void gradient(SDL_Surface* s, int x1, int y1, int x2, int y2, Rgb top, Rgb bottom);
Rgb shade(Rgb c, float factor);
Rgb mix(Rgb a, Rgb b, float t);

// Text, when the font opened; size in points; centred on x when centre is
// set, else x is the left edge.
void text(SDL_Surface* s, const char* words, int x, int y, int size, Rgb c, bool centre = true, bool bold = false);
// Text centred in the whole picture.
void centredText(SDL_Surface* s, const char* words, int size, Rgb c, bool bold = true);
void openFont(const std::string& path);
void closeFont();

// Saves by the name's extension (".png" or ".bmp"), creating the folders on
// the way; false on failure.
bool save(SDL_Surface* s, const std::string& path);
// Saves and frees.
bool emit(SDL_Surface* s, const std::string& path);
