/*
 * Collects shapes, texts and sprites for a frame as plain records, then draws them all in render
 * and empties them in clear. render draws rear sprites first, then shapes, then texts, then front
 * sprites, so later layers cover earlier ones. Text items keep their formatted string and a font
 * code from 1 to 9, which drawListFontSlot turns into an index of the toolkit context's fonts; the
 * width helpers measure with the same fonts to shorten text with a trailing "...".
 * addStatsRowToDrawList lays out one batting or bowling career row, or its headings, as
 * right-aligned texts at fixed column edges.
 */
#include "gui/draw_list.h"

#include <cstdarg>
#include <cstdio>

#include <SDL/SDL_ttf.h>

#include "gui/draw.h"
#include "gui/sprite.h"
#include "gui/toolkit_context.h"
#include "gui/window.h"
#include "people/player.h"

namespace {
std::string formatText(const char* format, va_list args)
{
    // Formatted text longer than 1023 characters is truncated.
    char text[1024];
    vsnprintf(text, sizeof text, format, args);
    return text;
}

void pushText(std::vector<CDrawTextItem>& texts, int x, int y, int right, int bottom, int alignment,
              int colour, int font, uint8_t wrap, std::string text)
{
    CDrawTextItem item;
    item.x = x;
    item.y = y;
    // right and bottom -1 mark a plain text item; renderTextItem draws any other as a box.
    item.right = right;
    item.bottom = bottom;
    item.font = font;
    item.alignment = alignment;
    item.wrap = wrap;
    item.colour = colour;
    item.text = std::move(text);
    texts.push_back(std::move(item));
}
}

int drawListFontSlot(int fontCode)
{
    // Index 0 is a placeholder; codes 3 and 7 share slot 7.
    static const int kSlots[10] = {-1, 0, 4, 7, 3, 1, 5, 7, 8, 11};
    if (fontCode < 1 || fontCode > 9)
        return -1;
    return kSlots[fontCode];
}

int drawListTextWidth(int fontCode, const std::string& text)
{
    const int slot = drawListFontSlot(fontCode);
    const CToolkitContext* context = toolkitContext();
    // A code or font that cannot be found measures 0, so such text always counts as fitting.
    if (slot < 0 || !context || !context->map_fonts[slot])
        return 0;
    int w = 0;
    int h = 0;
    if (TTF_SizeText(context->map_fonts[slot], text.c_str(), &w, &h) != 0)
        return 0;
    return w;
}

int drawListLineSkip(int fontCode)
{
    const int slot = drawListFontSlot(fontCode);
    const CToolkitContext* context = toolkitContext();
    if (slot < 0 || !context || !context->map_fonts[slot])
        return 0;
    return TTF_FontLineSkip(context->map_fonts[slot]);
}

size_t lastWordBreakWithin(int fontCode, const std::string& text, int width, const std::string& mark)
{
    // Tries each space from the right; the whole text is never tried, since the callers test it
    // first, and a space at index 0 ends the scan. find_last_not_of steps back over a run of
    // spaces, so the length returned ends on a word's last character: with "Old Town Road", if
    // "Old Town..." fits it returns 8.
    for (size_t end = text.rfind(' '); end != std::string::npos && end > 0; end = text.rfind(' ', end - 1)) {
        const size_t kept = text.find_last_not_of(' ', end);
        if (kept != std::string::npos && drawListTextWidth(fontCode, text.substr(0, kept + 1) + mark) <= width)
            return kept + 1;
    }
    return std::string::npos;
}

std::string fitDrawListText(int fontCode, const std::string& text, int width)
{
    if (drawListTextWidth(fontCode, text) <= width)
        return text;
    std::string cut = text;
    // Characters are dropped one at a time until the rest plus "..." fits; if even "..." alone is
    // too wide the result is just "...". Trailing spaces are then trimmed so the mark follows a
    // character.
    while (!cut.empty() && drawListTextWidth(fontCode, cut + "...") > width)
        cut.pop_back();
    while (!cut.empty() && cut.back() == ' ')
        cut.pop_back();
    return cut + "...";
}

std::string fitDrawListTextAtWord(int fontCode, const std::string& text, int width)
{
    if (drawListTextWidth(fontCode, text) <= width)
        return text;
    // The most whole words that fit with the mark; a first word too wide
    // for the column is cut inside it.
    const size_t end = lastWordBreakWithin(fontCode, text, width, "...");
    if (end != std::string::npos)
        return text.substr(0, end) + "...";
    return fitDrawListText(fontCode, text, width);
}

void CDrawList::clear()
{
    mvo_shapes.clear();
    mvo_texts.clear();
    mvo_rearSprites.clear();
    mvo_frontSprites.clear();
}

void CDrawList::addRearSprite(CSprite* sprite, int x, int y)
{
    // Null sprites are logged and not stored.
    if (!sprite) {
        logMessage("ERROR: Attempted to add null sprite to rear sprite draw list");
        return;
    }
    mvo_rearSprites.push_back({x, y, sprite});
}

void CDrawList::addSprite(CSprite* sprite, int x, int y)
{
    if (!sprite) {
        logMessage("ERROR: Attempted to add null sprite to draw list");
        return;
    }
    mvo_frontSprites.push_back({x, y, sprite});
}

void CDrawList::pushSpriteItem(int layer, const CDrawSpriteItem& item)
{
    // Any layer other than kRearSprites goes to the front list.
    if (layer == kRearSprites)
        mvo_rearSprites.push_back(item);
    else
        mvo_frontSprites.push_back(item);
}

void CDrawList::pushRectItem(const CDrawRectItem& item)
{
    mvo_shapes.push_back(item);
}

void CDrawList::addRect(uint8_t isPanel, int x1, int y1, int x2, int y2, int colour, int kind)
{
    // The record fields run isPanel, the two corners, colour, kind; kind kDrawLineKind makes
    // render draw a line instead.
    mvo_shapes.push_back({isPanel, x1, y1, x2, y2, colour, kind});
}

void CDrawList::addLine(int x1, int y1, int x2, int y2, int colour)
{
    mvo_shapes.push_back({0, x1, y1, x2, y2, colour, kDrawLineKind});
}

void CDrawList::addText(int x, int y, int alignment, int colour, int font, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = formatText(format, args);
    va_end(args);
    // right -1 makes this plain text drawn at x, y with the alignment.
    pushText(mvo_texts, x, y, -1, -1, alignment, colour, font, 0, std::move(text));
}

void CDrawList::addTextBox(int x1, int y1, int x2, int y2, int alignment, int colour, int font,
                           const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = formatText(format, args);
    va_end(args);
    // A box with wrap 0: drawWrappedText sets it between x1 and x2, leaving out words that do not
    // fit, and the alignment is not passed on.
    pushText(mvo_texts, x1, y1, x2, y2, alignment, colour, font, 0, std::move(text));
}

void CDrawList::addTextBoxWrapped(int x1, int y1, int x2, int y2, int alignment, int colour, int font,
                                  const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = formatText(format, args);
    va_end(args);
    // Wrap 1: words that do not fit move to a new line and over-wide words are broken.
    pushText(mvo_texts, x1, y1, x2, y2, alignment, colour, font, 1, std::move(text));
}

void CDrawList::renderTextItem(const CDrawTextItem& item) const
{
    int slot = drawListFontSlot(item.font);
    const CToolkitContext* context = toolkitContext();
    if (slot < 0 || !context)
        return;
    // A slot whose font is not loaded gives null, which both drawing calls turn into nothing
    // drawn.
    TTF_Font* font = context->map_fonts[slot];
    if (item.right == -1)
        drawTextAt(font, item.alignment, g_window, item.x, item.y, item.colour, "%s", item.text.c_str());
    else
        drawWrappedText(g_window, item.x, item.y, item.right, item.wrap, item.colour, font, "%s",
                        item.text.c_str());
}

void CDrawList::render() const
{
    for (const CDrawSpriteItem& item : mvo_rearSprites)
        if (item.sprite)
            item.sprite->blit(item.x, item.y);
    // The same 1024 by 768 fallback as the drawing calls when there is no window.
    int width = g_window ? g_window->mi_width : 1024;
    int height = g_window ? g_window->mi_height : 768;
    for (const CDrawRectItem& shape : mvo_shapes) {
        if (shape.kind == kDrawLineKind) {
            // Lines with any endpoint off the window are skipped here, as drawLine would skip them
            // against the screen.
            if (shape.x1 >= 0 && shape.y1 >= 0 && shape.x2 >= 0 && shape.y2 >= 0 && shape.x1 < width &&
                shape.x2 < width && shape.y1 < height && shape.y2 < height)
                drawLine(shape.x1, shape.y1, shape.x2, shape.y2, shape.colour);
        } else if (shape.isPanel == 1) {
            // Panels take no colour: drawPanel always uses a translucent black.
            drawPanel(shape.x1, shape.y1, shape.x2, shape.y2);
        } else {
            fillRect(shape.x1, shape.y1, shape.x2, shape.y2, shape.colour);
        }
    }
    for (const CDrawTextItem& item : mvo_texts)
        renderTextItem(item);
    // Front sprites are also skipped when empty(), which the rear ones are not.
    for (const CDrawSpriteItem& item : mvo_frontSprites)
        if (item.sprite && !item.sprite->empty())
            item.sprite->blit(item.x, item.y);
}

namespace {

// The right edges of the batting columns. The counts up to the high score
// stand 15 pixels left of the 50-pixel grid of the others: in our font a
// three-figure average ("116.00") would otherwise run into a three-figure
// high score not out ("112*") beside it; so it keeps the 10 pixels that a
// four-figure run count keeps from the not-outs.
enum : int {
    kBatMatches = 415,
    kBatInnings = 465,
    kBatNotOuts = 515,
    kBatRuns = 565,
    kBatHighScore = 615,
    kBatAverage = 680,
};

} // namespace

void addStatsRowToDrawList(CDrawList* list, bool isBatting, int y, const CHistoryRecord& record,
                           bool isHeader)
{
    if (!list)
        return;
    // Headings use colour 4 in font 4, right-aligned at the same edges as the values below.
    if (isHeader) {
        struct Heading {
            int x;
            const char* text;
        };
        static const Heading kBatting[] = {{kBatMatches, "Mat"},   {kBatInnings, "Inn"},  {kBatNotOuts, "NO's"},
                                           {kBatRuns, "Runs"},     {kBatHighScore, "HS"}, {kBatAverage, "Ave"},
                                           {730, "100s"},          {780, "50s"},          {830, "4s"},
                                           {880, "6s"},            {930, "Ca"},           {980, "St"}};
        static const Heading kBowling[] = {{430, "Ov"},  {500, "Ru"},  {550, "Wi"},   {612, "Ave"},
                                           {670, "BBI"}, {720, "BBM"}, {775, "5wi"},  {830, "10wm"},
                                           {880, "SR"},  {930, "Econ"}};
        if (isBatting)
            for (const Heading& h : kBatting)
                list->addText(h.x, y, ALIGN_RIGHT, 4, 4, "%s", h.text);
        else
            for (const Heading& h : kBowling)
                list->addText(h.x, y, ALIGN_RIGHT, 4, 4, "%s", h.text);
        return;
    }
    // Counts are drawn in colour 2, font 1; averages and rates in colour 7.
    auto count = [&](int x, int value) { list->addText(x, y, ALIGN_RIGHT, 2, 1, "%d", value); };
    auto rate = [&](int x, double value) {
        // Values are compared as float so double fields can match kNoFigure; a match shows as a
        // dash.
        if (static_cast<float>(value) == kNoFigure)
            list->addText(x, y, ALIGN_RIGHT, 7, 1, "-");
        else
            list->addText(x, y, ALIGN_RIGHT, 7, 1, "%1.2f", value);
    };
    if (isBatting) {
        count(kBatMatches, record.mi_matches);
        count(kBatInnings, record.mi_innings);
        count(kBatNotOuts, record.mi_notOuts);
        count(kBatRuns, record.mi_runs);
        // A not-out high score gets a star: 112 not out shows as "112*".
        if (record.mb_highScoreNotOut)
            list->addText(kBatHighScore, y, ALIGN_RIGHT, 2, 1, "%d*", record.mi_highScore);
        else
            count(kBatHighScore, record.mi_highScore);
        // The batting average marks a missing figure with -1.0 rather than kNoFigure.
        if (record.mf_battingAverage == -1.0f)
            list->addText(kBatAverage, y, ALIGN_RIGHT, 7, 1, "-");
        else
            list->addText(kBatAverage, y, ALIGN_RIGHT, 7, 1, "%1.2f", record.mf_battingAverage);
        count(730, record.mi_hundreds);
        count(780, record.mi_fifties);
        count(830, record.mi_fours);
        count(880, record.mi_sixes);
        count(930, record.mi_catches);
        count(980, record.mi_stumpings);
        return;
    }
    // Overs from balls: 23 balls show as "3.5".
    list->addText(430, y, ALIGN_RIGHT, 2, 1, "%d.%d", record.mi_ballsBowled / 6, record.mi_ballsBowled % 6);
    count(500, record.mi_runsConceded);
    count(550, record.mi_wickets);
    rate(612, record.mf_bowlingAverage);
    // Best figures show as wickets-runs, such as "4-37", and as a dash before any wicket.
    if (record.mi_bestWickets < 1)
        list->addText(670, y, ALIGN_RIGHT, 2, 1, "-");
    else
        list->addText(670, y, ALIGN_RIGHT, 2, 1, "%d-%d", record.mi_bestWickets, record.mi_bestRuns);
    if (record.mi_bestMatchWickets < 1)
        list->addText(720, y, ALIGN_RIGHT, 2, 1, "-");
    else
        list->addText(720, y, ALIGN_RIGHT, 2, 1, "%d-%d", record.mi_bestMatchWickets, record.mi_bestMatchRuns);
    count(775, record.mi_fiveWickets);
    count(830, record.mi_tenWicketMatches);
    rate(880, record.mf_bowlingStrikeRate);
    rate(930, record.md_economyRate);
}
