#pragma once
// Fonts, colours, text and flat shapes over the screen surface. Nothing is
// cached: every text call renders, blits and frees a surface of its own.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/log.h"

struct SDL_Surface;
struct SDL_Color;
typedef struct _TTF_Font TTF_Font;
class CWindow;

// The one font file, opened at every size.
extern const char* const kFontFile;  // "misc/font.ttf"

// The widgets' fonts, opened by loadFont.
extern TTF_Font* g_font18;
extern TTF_Font* g_font14;
extern TTF_Font* g_font12;
extern TTF_Font* g_font10;

// Sizes of the application's twelve font slots.
extern const int kApplicationFontSizes[12];

// Alignment codes; any other value draws as left.
constexpr int ALIGN_LEFT = 1;
constexpr int ALIGN_RIGHT = 2;
constexpr int ALIGN_CENTRE = 3;

// Opens the four global fonts at 18, 14, 12 and 10; at the first that cannot
// be opened logs and leaves it and the later ones closed. Returns 0.
int loadFont();
// Closes the four global fonts.
void closeFonts();

struct TextRgb {
    uint8_t r, g, b;
};
// Colour codes 1 to 26; any other code is white.
TextRgb pixelRgb(int code);
TextRgb textRgb(int code);
// The code's pixel value in the screen's format (white without a screen).
uint32_t mapColour(int code);
SDL_Color textColour(int code);

// Formatted text at x, y when that point lies on the target; the text is cut
// at 1023 characters.
void drawText(int x, int y, CWindow* target, int alignment, int colour, TTF_Font* font,
              const char* format, ...) KESTROVE_PRINTF(7, 8);
// The same without the position test.
void drawTextAt(TTF_Font* font, int alignment, CWindow* target, int x, int y, int colour,
                const char* format, ...) KESTROVE_PRINTF(7, 8);
// Formatted text set word by word in the band left..right from top down.
// With wrap 1 a word that does not fit starts a new line; with wrap 0 it is
// left out.
void drawWrappedText(CWindow* target, int left, int top, int right, int wrap, int colour,
                     TTF_Font* font, const char* format, ...) KESTROVE_PRINTF(8, 9);

// The x at which text of the width starts for the alignment at x.
int alignedTextX(int x, int alignment, int textWidth);

// The lines drawWrappedText sets: the words of the text (split at spaces,
// empty words dropped) measured by the function, each followed by one space.
// With wrap on, a word wider than the band is broken into pieces that fit,
// after its last '/' within the piece when it has one.
std::vector<std::string> wrapTextLines(const char* text, int bandWidth, int wrap, int spaceWidth,
                                       const std::function<int(const std::string&)>& measure);

void drawLine(int x1, int y1, int x2, int y2, int colour);
// Right and bottom edges exclusive; corners clamped to the screen.
void fillRect(int x1, int y1, int x2, int y2, int colour);
// A one-pixel white outline, clamped to the target.
void drawRectOutline(CWindow* target, int x1, int y1, int x2, int y2);
// A translucent black panel.
void drawPanel(int x1, int y1, int x2, int y2);
// A translucent panel in the colour.
void drawTintedPanel(int x1, int y1, int x2, int y2, int colour);

// The clamped rectangle the rectangle calls draw: x, y, width, height.
struct ClampedRect {
    int x, y, w, h;
};
ClampedRect clampRect(int x1, int y1, int x2, int y2, int width, int height);

// A 0..100 skill as shown: out of 20 while that option is on.
int skillForDisplay(int skill);
