#pragma once
// Retained lists of what a screen shows: its draw callback refills them, its
// overlay paints them. Four layers, painted in order: rear sprites, shapes,
// texts, front sprites.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/log.h"

class CSprite;
struct CHistoryRecord;

struct CDrawSpriteItem {
    int x = 0;
    int y = 0;
    CSprite* sprite = nullptr;
};

// A filled rectangle, a translucent panel or (kind -99) a line.
constexpr int kDrawLineKind = -99;
struct CDrawRectItem {
    uint8_t isPanel = 0;
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    int colour = 0;
    int kind = 0;
};

struct CDrawTextItem {
    int x = 0;
    int y = 0;
    // The box's right edge, -1 for text without a box.
    int right = -1;
    int bottom = -1;
    // Font code 1 to 9.
    int font = 1;
    int alignment = 1;
    uint8_t wrap = 0;
    int colour = 2;
    std::string text;
};

enum DrawSpriteLayer { kRearSprites = 0, kFrontSprites = 1 };

class CDrawList {
public:
    void clear();
    void addRearSprite(CSprite* sprite, int x, int y);
    void addSprite(CSprite* sprite, int x, int y);
    void pushSpriteItem(int layer, const CDrawSpriteItem& item);
    void pushRectItem(const CDrawRectItem& item);
    void addRect(uint8_t isPanel, int x1, int y1, int x2, int y2, int colour, int kind);
    void addLine(int x1, int y1, int x2, int y2, int colour);
    // Text is formatted now, cut at 1023 characters.
    void addText(int x, int y, int alignment, int colour, int font, const char* format, ...)
        KESTROVE_PRINTF(7, 8);
    void addTextBox(int x1, int y1, int x2, int y2, int alignment, int colour, int font, const char* format,
                    ...) KESTROVE_PRINTF(9, 10);
    void addTextBoxWrapped(int x1, int y1, int x2, int y2, int alignment, int colour, int font,
                           const char* format, ...) KESTROVE_PRINTF(9, 10);
    void render() const;
    void renderTextItem(const CDrawTextItem& item) const;

    const std::vector<CDrawSpriteItem>& rearSprites() const { return mvo_rearSprites; }
    const std::vector<CDrawRectItem>& shapes() const { return mvo_shapes; }
    const std::vector<CDrawTextItem>& texts() const { return mvo_texts; }
    const std::vector<CDrawSpriteItem>& frontSprites() const { return mvo_frontSprites; }

private:
    std::vector<CDrawRectItem> mvo_shapes;
    std::vector<CDrawTextItem> mvo_texts;
    std::vector<CDrawSpriteItem> mvo_rearSprites;
    std::vector<CDrawSpriteItem> mvo_frontSprites;
};

// The application font slot a draw-list font code selects, -1 for none.
int drawListFontSlot(int fontCode);
// The width in pixels of a text in a draw-list font; 0 while no font is open.
int drawListTextWidth(int fontCode, const std::string& text);
// The line skip of a draw-list font; 0 while no font is open.
int drawListLineSkip(int fontCode);
// The end of the most whole words of the text that, with `mark` after them,
// are no wider than the width (the position of the space after the last of
// them); std::string::npos when not even the first word fits.
size_t lastWordBreakWithin(int fontCode, const std::string& text, int width, const std::string& mark);
// The text cut to the width, its end marked "...", when it is wider; whole
// while no font is open.
std::string fitDrawListText(int fontCode, const std::string& text, int width);
// The same, cut after the last whole word that fits with the mark; inside
// the first word only when even that one does not fit.
std::string fitDrawListTextAtWord(int fontCode, const std::string& text, int width);

// One row of the career statistics table of the player profile.
void addStatsRowToDrawList(CDrawList* list, bool isBatting, int y, const CHistoryRecord& record,
                           bool isHeader);
