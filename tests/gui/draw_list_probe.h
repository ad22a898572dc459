#pragma once
// Look-ups over a screen's draw list for the screen tests.

#include <string>
#include <vector>

#include "gui/draw.h"
#include "gui/draw_list.h"

inline const CDrawTextItem* findText(const CDrawList& list, const std::string& text)
{
    for (const CDrawTextItem& item : list.texts())
        if (item.text == text)
            return &item;
    return nullptr;
}

inline bool hasText(const CDrawList& list, const std::string& text)
{
    return findText(list, text) != nullptr;
}

inline const CDrawTextItem* textAt(const CDrawList& list, int x, int y)
{
    for (const CDrawTextItem& item : list.texts())
        if (item.x == x && item.y == y)
            return &item;
    return nullptr;
}

inline std::string textAtOr(const CDrawList& list, int x, int y, const char* none = "<none>")
{
    const CDrawTextItem* item = textAt(list, x, y);
    return item != nullptr ? item->text : std::string(none);
}

// Texts drawn at column x, top to bottom in drawing order.
inline std::vector<std::string> column(const CDrawList& list, int x, int fromY = 0)
{
    std::vector<std::string> out;
    for (const CDrawTextItem& item : list.texts())
        if (item.x == x && item.y >= fromY)
            out.push_back(item.text);
    return out;
}

inline int countFilledRects(const CDrawList& list, int colour)
{
    int n = 0;
    for (const CDrawRectItem& r : list.shapes())
        n += r.isPanel == 0 && r.colour == colour ? 1 : 0;
    return n;
}

inline const CDrawRectItem* filledRectAt(const CDrawList& list, int x1, int y1, int colour)
{
    for (const CDrawRectItem& r : list.shapes())
        if (r.isPanel == 0 && r.x1 == x1 && r.y1 == y1 && r.colour == colour)
            return &r;
    return nullptr;
}

// Pairs of unboxed texts on one line (the same y) whose spans, measured in
// our font, come closer than gap pixels, each as "left|right". Empty when
// every text keeps clear; needs the application's fonts open.
inline std::vector<std::string> crowdedTexts(const CDrawList& list, int gap = 4)
{
    struct Span {
        int left, right;
        const CDrawTextItem* item;
    };
    std::vector<Span> spans;
    for (const CDrawTextItem& item : list.texts()) {
        if (item.right >= 0 || item.text.empty())
            continue;
        const int width = drawListTextWidth(item.font, item.text);
        const int left = alignedTextX(item.x, item.alignment, width);
        spans.push_back({left, left + width, &item});
    }
    std::vector<std::string> out;
    for (size_t a = 0; a < spans.size(); ++a)
        for (size_t b = a + 1; b < spans.size(); ++b) {
            const Span& p = spans[a].left <= spans[b].left ? spans[a] : spans[b];
            const Span& q = spans[a].left <= spans[b].left ? spans[b] : spans[a];
            if (p.item->y == q.item->y && q.left < p.right + gap)
                out.push_back(p.item->text + "|" + q.item->text);
        }
    return out;
}
