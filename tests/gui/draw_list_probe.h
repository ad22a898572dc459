#pragma once
// Look-ups over a screen's draw list for the screen tests.

#include <string>
#include <vector>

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
