/*
 * Draws text, lines, filled rectangles and translucent panels on the window's screen surface
 * through SDL and SDL_ttf, and loads the four global fonts. Colour codes are looked up in a table
 * and mapped to the screen's pixel format at each call, with a few codes given a different shade
 * for text. Text is formatted into a fixed buffer, rendered to a new surface, placed by its
 * measured width and alignment, blitted and freed. Rectangles go through clampRect against the
 * screen size, which falls back to 1024 by 768 when there is no window.
 */
#include "gui/draw.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

#include "gui/toolkit_context.h"
#include "gui/window.h"
#include "platform/sdl/sdl_draw.h"

const char* const kFontFile = "misc/font.ttf";

TTF_Font* g_font18 = nullptr;
TTF_Font* g_font14 = nullptr;
TTF_Font* g_font12 = nullptr;
TTF_Font* g_font10 = nullptr;

const int kApplicationFontSizes[12] = {15, 15, 15, 15, 34, 11, 14, 15, 28, 15, 17, 20};

namespace {
constexpr int kTextBufferSize = 1024;

// Colour codes 1..26: the pixel colours, then the text colours where they
// differ.
const TextRgb kPixelColours[27] = {
    {255, 255, 255}, {195, 195, 20}, {255, 255, 255}, {40, 88, 158},  {255, 255, 0},
    {0, 0, 0},       {200, 200, 200}, {255, 255, 0},  {205, 205, 0},  {155, 155, 155},
    {220, 220, 220}, {155, 0, 0},    {0, 0, 155},     {0, 100, 0},    {255, 0, 0},
    {0, 0, 255},     {0, 0, 130},    {0, 130, 0},     {0, 225, 0},    {10, 94, 10},
    {4, 4, 4},       {250, 250, 0},  {100, 0, 0},     {35, 35, 35},   {123, 123, 123},
    {108, 108, 108}, {83, 83, 83}};

SDL_Surface* screenSurface()
{
    // Null when there is no window.
    return g_window ? g_window->mp_screen : nullptr;
}

int screenWidth()
{
    return g_window ? g_window->mi_width : 1024;
}

int screenHeight()
{
    return g_window ? g_window->mi_height : 768;
}

// Renders the finished text and blits it at x, y after alignment.
void renderText(TTF_Font* font, int alignment, SDL_Surface* target, int x, int y, int colour,
                const char* text)
{
    // A null font, target or text, or empty text, draws nothing.
    if (!font || !target || !text || !text[0])
        return;
    SDL_Surface* rendered = TTF_RenderText_Blended(font, text, textColour(colour));
    if (!rendered)
        return;
    int width = 0;
    int height = 0;
    // The text is measured separately so alignment can shift the start: centred at 200 with width
    // 60 it starts at 170.
    TTF_SizeText(font, text, &width, &height);
    x = alignedTextX(x, alignment, width);
    SDL_Rect where;
    where.x = static_cast<Sint16>(x);
    where.y = static_cast<Sint16>(y);
    SDL_BlitSurface(rendered, nullptr, target, &where);
    // The rendered surface is freed after each blit; nothing is kept between calls.
    SDL_FreeSurface(rendered);
}

void panel(int x1, int y1, int x2, int y2, Uint8 r, Uint8 g, Uint8 b)
{
    SDL_Surface* screen = screenSurface();
    if (!screen)
        return;
    // The panel is cut to the screen first; nothing is drawn when it comes out empty.
    ClampedRect rect = clampRect(x1, y1, x2, y2, screenWidth(), screenHeight());
    if (rect.w <= 0 || rect.h <= 0)
        return;
    // A surface of the clamped size in the screen's format with no alpha mask, so the per-surface
    // alpha of 50 out of 255 set below blends it over the screen.
    SDL_Surface* shade = SDL_CreateRGBSurface(SDL_SWSURFACE, rect.w, rect.h, screen->format->BitsPerPixel,
                                              screen->format->Rmask, screen->format->Gmask,
                                              screen->format->Bmask, 0);
    if (!shade)
        return;
    SDL_FillRect(shade, nullptr, SDL_MapRGB(shade->format, r, g, b));
    SDL_SetAlpha(shade, SDL_SRCALPHA, 50);
    SDL_Rect where;
    where.x = static_cast<Sint16>(rect.x);
    where.y = static_cast<Sint16>(rect.y);
    SDL_BlitSurface(shade, nullptr, screen, &where);
    SDL_FreeSurface(shade);
}
}

int loadFont()
{
    TTF_Font** handles[4] = {&g_font18, &g_font14, &g_font12, &g_font10};
    const int sizes[4] = {18, 14, 12, 10};
    for (int i = 0; i < 4; ++i) {
        // A second loading replaces the handles it opened before.
        if (*handles[i]) {
            TTF_CloseFont(*handles[i]);
            *handles[i] = nullptr;
        }
    }
    for (int i = 0; i < 4; ++i) {
        TTF_Font* font = TTF_OpenFont(kFontFile, sizes[i]);
        // Fonts opened before the failure stay open, this one and the later ones stay null, and 0
        // is returned either way, so only the null handles show the failure.
        if (!font) {
            logMessage("Couldn't load font from %s: %s\n", kFontFile, SDL_GetError());
            return 0;
        }
        TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
        *handles[i] = font;
    }
    return 0;
}

void closeFonts()
{
    TTF_Font** handles[4] = {&g_font18, &g_font14, &g_font12, &g_font10};
    // Each handle is set to null so a later loadFont or closeFonts does not close it again.
    for (TTF_Font** handle : handles) {
        if (*handle)
            TTF_CloseFont(*handle);
        *handle = nullptr;
    }
}

TextRgb pixelRgb(int code)
{
    // Out-of-range codes fall back to index 0.
    if (code < 1 || code > 26)
        return kPixelColours[0];
    return kPixelColours[code];
}

TextRgb textRgb(int code)
{
    // Five codes have their own text shade; the rest share their pixel colour.
    switch (code) {
    case 3: return {0, 200, 0};
    case 6: return {205, 205, 205};
    case 18: return {0, 255, 0};
    case 25: return {118, 118, 118};
    case 26: return {103, 103, 103};
    default: return pixelRgb(code);
    }
}

uint32_t mapColour(int code)
{
    TextRgb rgb = pixelRgb(code);
    SDL_Surface* screen = screenSurface();
    // Without a screen there is no format to map to, so a fixed value is returned.
    if (!screen)
        return 0xFFFFFFu;
    return SDL_MapRGB(screen->format, rgb.r, rgb.g, rgb.b);
}

SDL_Color textColour(int code)
{
    TextRgb rgb = textRgb(code);
    SDL_Color colour;
    colour.r = rgb.r;
    colour.g = rgb.g;
    colour.b = rgb.b;
    colour.unused = 0;
    return colour;
}

int alignedTextX(int x, int alignment, int textWidth)
{
    if (alignment == ALIGN_RIGHT)
        return x - textWidth;
    // The cast truncates toward zero: width 61 gives -30.5, so the text starts 30 pixels left of
    // x.
    if (alignment == ALIGN_CENTRE)
        return x + static_cast<int>(textWidth * -0.5);
    return x;
}

void drawText(int x, int y, CWindow* target, int alignment, int colour, TTF_Font* font, const char* format,
              ...)
{
    // The start point must lie on the target; text starting off it is dropped, not clipped.
    if (!target || x < 0 || y < 0 || x >= target->mi_width || y >= target->mi_height)
        return;
    // These caps only take effect on a target wider than 1024 or taller than 768.
    if (x > 1023)
        x = 1023;
    if (y > 767)
        y = 767;
    char text[kTextBufferSize];
    va_list args;
    va_start(args, format);
    // vsnprintf truncates at 1023 characters and always terminates the buffer.
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    renderText(font, alignment, target->mp_screen, x, y, colour, text);
}

void drawTextAt(TTF_Font* font, int alignment, CWindow* target, int x, int y, int colour, const char* format,
                ...)
{
    // Without the position test, SDL's blit does the clipping.
    if (!target)
        return;
    char text[kTextBufferSize];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    renderText(font, alignment, target->mp_screen, x, y, colour, text);
}

std::vector<std::string> wrapTextLines(const char* text, int bandWidth, int wrap, int spaceWidth,
                                       const std::function<int(const std::string&)>& measure)
{
    // Starts with one empty line so lines.back() is always valid; room holds the width left on it.
    std::vector<std::string> lines(1);
    int room = bandWidth;
    const char* p = text ? text : "";
    while (*p) {
        const char* end = strchr(p, ' ');
        size_t length = end ? static_cast<size_t>(end - p) : strlen(p);
        // Repeated spaces give empty words, which are skipped. With wrap other than 1 a word that
        // does not fit is dropped without changing room, so a shorter later word can still join
        // the line.
        if (length > 0) {
            std::string word(p, length);
            int width = measure(word);
            // A fitting word is charged its width plus a space. With band 100, space 5 and words
            // 40, 40, 30: room goes 55, then 15, then 30 does not fit and opens a line with room
            // 65.
            if (room >= width) {
                lines.back() += word + " ";
                room -= width + spaceWidth;
            } else if (wrap == 1) {
                // A new line is opened only when the current one has text, so a too-wide first
                // word leaves no blank line.
                if (!lines.back().empty())
                    lines.emplace_back();
                // A word wider than the whole band (a file path, say) is
                // broken into pieces that fit, after a '/' where one falls.
                while (width > bandWidth && word.size() > 1) {
                    // The piece keeps at least one character even if that one does not fit, so
                    // each pass shortens the word.
                    size_t cut = 1;
                    while (cut < word.size() && measure(word.substr(0, cut + 1)) <= bandWidth)
                        ++cut;
                    // The last slash within the piece, if not at its start, ends the piece: for
                    // "/usr/share/x" cut at 8, the slash at 4 makes the piece "/usr/".
                    const size_t slash = word.rfind('/', cut - 1);
                    if (slash != std::string::npos && slash > 0)
                        cut = slash + 1;
                    // Here lines.back() is empty, from the opening above or the previous pass.
                    lines.back() = word.substr(0, cut);
                    lines.emplace_back();
                    word.erase(0, cut);
                    width = measure(word);
                }
                // The rest, now no wider than the band or one character long, opens the line with
                // the room it leaves.
                lines.back() = word + " ";
                room = bandWidth - width - spaceWidth;
            }
        }
        if (!end)
            break;
        p = end + 1;
    }
    return lines;
}

void drawWrappedText(CWindow* target, int left, int top, int right, int wrap, int colour, TTF_Font* font,
                     const char* format, ...)
{
    if (!target || !font)
        return;
    char text[kTextBufferSize];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);

    int spaceWidth = 0;
    int spaceHeight = 0;
    TTF_SizeText(font, " ", &spaceWidth, &spaceHeight);
    // Each line is drawn lineSkip below the last with no limit at the bottom; lines starting below
    // the target are dropped by drawText.
    int lineSkip = TTF_FontLineSkip(font);
    auto measure = [font](const std::string& word) {
        int w = 0;
        int h = 0;
        TTF_SizeText(font, word.c_str(), &w, &h);
        return w;
    };
    std::vector<std::string> lines = wrapTextLines(text, right - left, wrap, spaceWidth, measure);
    int y = top;
    for (const std::string& line : lines) {
        drawText(left, y, target, ALIGN_LEFT, colour, font, "%s", line.c_str());
        y += lineSkip;
    }
}

void drawLine(int x1, int y1, int x2, int y2, int colour)
{
    int width = screenWidth();
    int height = screenHeight();
    // A line with any endpoint off the screen is not drawn at all rather than clipped.
    if (x1 < 0 || y1 < 0 || x2 < 0 || y2 < 0 || x1 >= width || x2 >= width || y1 >= height || y2 >= height)
        return;
    Draw_Line(screenSurface(), static_cast<Sint16>(x1), static_cast<Sint16>(y1), static_cast<Sint16>(x2),
              static_cast<Sint16>(y2), mapColour(colour));
}

ClampedRect clampRect(int x1, int y1, int x2, int y2, int width, int height)
{
    // On 1024 by 768, corners -10, 5 and 2000, 900 become x 0, y 5, width 1023, height 762, right
    // and bottom exclusive.
    if (x1 < 0)
        x1 = 0;
    if (y1 < 0)
        y1 = 0;
    if (x2 < 1)
        x2 = 1;
    if (y2 < 1)
        y2 = 1;
    if (x2 >= width)
        x2 = width - 1;
    // x1 is held at most width - 2 so it stays left of the clamped x2.
    if (x1 >= width - 1)
        x1 = width - 2;
    if (y2 >= height)
        y2 = height - 1;
    if (y1 >= height - 1)
        y1 = height - 2;
    return {x1, y1, x2 - x1, y2 - y1};
}

void fillRect(int x1, int y1, int x2, int y2, int colour)
{
    SDL_Surface* screen = screenSurface();
    if (!screen)
        return;
    ClampedRect rect = clampRect(x1, y1, x2, y2, screenWidth(), screenHeight());
    if (rect.w <= 0 || rect.h <= 0)
        return;
    SDL_Rect area;
    area.x = static_cast<Sint16>(rect.x);
    area.y = static_cast<Sint16>(rect.y);
    area.w = static_cast<Uint16>(rect.w);
    area.h = static_cast<Uint16>(rect.h);
    SDL_FillRect(screen, &area, mapColour(colour));
}

void drawRectOutline(CWindow* target, int x1, int y1, int x2, int y2)
{
    if (!target || !target->mp_screen)
        return;
    // Clamped against the target's own size, not the screen's, and drawn in colour code 2.
    ClampedRect rect = clampRect(x1, y1, x2, y2, target->mi_width, target->mi_height);
    if (rect.w <= 0 || rect.h <= 0)
        return;
    Draw_Rect(target->mp_screen, static_cast<Sint16>(rect.x), static_cast<Sint16>(rect.y),
              static_cast<Uint16>(rect.w), static_cast<Uint16>(rect.h), mapColour(2));
}

void drawPanel(int x1, int y1, int x2, int y2)
{
    panel(x1, y1, x2, y2, 0, 0, 0);
}

void drawTintedPanel(int x1, int y1, int x2, int y2, int colour)
{
    // The tint shows the code's own text colour.
    TextRgb rgb = textRgb(colour);
    panel(x1, y1, x2, y2, rgb.r, rgb.g, rgb.b);
}

int skillForDisplay(int skill)
{
    const CToolkitContext* context = toolkitContext();
    // Integer division: a skill of 87 shows as 17.
    if (context && context->mb_skillsOutOf20 == 1)
        return skill / 5;
    return skill;
}
