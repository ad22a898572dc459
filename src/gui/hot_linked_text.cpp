/*
 * Lays a text out as positioned word pieces, turns tagged words into clickable links, and then
 * hit-tests and paints them. layoutTextLines splits the text on spaces and '|'. It passes each
 * word containing '<' to mf_expandTag, which replaces the word and may give it a link, and wraps
 * pieces to the box width. Pieces and links refer to each other by index into mv_pieces and
 * mv_links, so both vectors are rebuilt together. handleMouse sets each link's hover and reports
 * clicks through mf_onLinkClick, and draw reads that hover to colour or panel the linked pieces.
 */
#include "gui/hot_linked_text.h"

#include <cstring>

#include <SDL/SDL_ttf.h>

#include "gui/draw.h"
#include "gui/window.h"

namespace {
// Font codes 0 and 1 select g_font18 and g_font10. Any other code gives no font, so measuring
// yields 0 and draw paints nothing.
TTF_Font* fontOf(int code)
{
    if (code == 0)
        return g_font18;
    if (code == 1)
        return g_font10;
    return nullptr;
}

// Returns the width of at most the word's first 255 characters and stores the height when height
// is given. Both are 0 without a font.
int measure(TTF_Font* font, const std::string& word, int* height)
{
    int w = 0;
    int h = 0;
    if (font) {
        std::string cut = word.substr(0, 255);
        TTF_SizeText(font, cut.c_str(), &w, &h);
    }
    if (height)
        *height = h;
    return w;
}
}

void CHotLinkedTextRectangle::layoutTextLines(const char* text)
{
    mv_pieces.clear();
    mv_links.clear();
    TTF_Font* font = fontOf(mi_font);
    int lineHeight = 0;
    // The line height is the height of a sample glyph plus 2 pixels of spacing.
    measure(font, "Q", &lineHeight);
    lineHeight += 2;
    int x = mi_x;
    int y = mi_y;
    std::string word;
    bool tag = false;
    const char* p = text ? text : "";
    size_t length = strlen(p);
    // A piece ends at each space or '|', and also at the last character so that the final word is
    // kept. A separator right after another still produces an empty piece, which adds a 4-pixel
    // gap.
    for (size_t i = 0; i < length; ++i) {
        char c = p[i];
        bool separator = c == ' ' || c == '|';
        bool last = i + 1 == length;
        if (!separator) {
            word += c;
            if (c == '<')
                tag = true;
        }
        if (!separator && !last)
            continue;
        CTextPiece piece;
        piece.ms_word = word;
        // A word holding '<' anywhere is replaced by the callback's text. It becomes a link only
        // when its type or value is not -1, and the link and the piece then record each other's
        // index.
        if (tag && mf_expandTag) {
            ExpandedTag expanded = mf_expandTag(word);
            piece.ms_word = expanded.text;
            if (expanded.type != -1 || expanded.value != -1) {
                CTextLink link;
                link.mi_type = expanded.type;
                link.mi_value = expanded.value;
                link.mi_piece = static_cast<int32_t>(mv_pieces.size());
                piece.mi_link = static_cast<int32_t>(mv_links.size());
                mv_links.push_back(link);
            }
        }
        int width = measure(font, piece.ms_word, nullptr);
        // A piece that would pass the right edge starts a new line indented 4 pixels. The first
        // line starts at mi_x without indent.
        if (x + width > mi_x + mi_w) {
            y += lineHeight;
            x = mi_x + 4;
        }
        piece.mi_x = x;
        piece.mi_y = y;
        piece.mi_w = width;
        piece.mi_h = lineHeight;
        mv_pieces.push_back(piece);
        x += width + 4;
        // '|' forces a line break after its word.
        if (c == '|') {
            y += lineHeight;
            x = mi_x + 4;
        }
        word.clear();
        tag = false;
    }
    mb_dirty = 1;
}

// Hit-tests only linked pieces, edges included. A left press on one calls mf_onLinkClick when it
// is set and returns GUI_CLICK_TAKEN at once, leaving later links' hover unchanged. Otherwise each
// link's hover becomes 2 under the point and 0 elsewhere, with a redraw asked only on a change.
int CHotLinkedTextRectangle::handleMouse(int x, int y, int left, int)
{
    for (CTextLink& link : mv_links) {
        if (link.mi_piece < 0 || link.mi_piece >= static_cast<int>(mv_pieces.size()))
            continue;
        const CTextPiece& piece = mv_pieces[static_cast<size_t>(link.mi_piece)];
        bool inside = !(x < piece.mi_x || y < piece.mi_y || x > piece.mi_x + piece.mi_w || y > piece.mi_y + piece.mi_h);
        if (inside && left) {
            if (mf_onLinkClick)
                mf_onLinkClick(link.mi_type, link.mi_value);
            return GUI_CLICK_TAKEN;
        }
        int hover = inside ? 2 : 0;
        if (link.mi_hover != hover)
            mb_dirty = 1;
        link.mi_hover = hover;
    }
    return 0;
}

// Clears every link's hover and asks for a redraw if any link had hover set.
void CHotLinkedTextRectangle::resetState(int, int)
{
    for (CTextLink& link : mv_links) {
        if (link.mi_hover != 0)
            mb_dirty = 1;
        link.mi_hover = 0;
    }
}

// Unlinked pieces draw in colour 2. A linked piece with hover 1 draws in colour 16, and one with
// hover 2 gets a tinted panel 2 pixels around it before its text.
void CHotLinkedTextRectangle::draw()
{
    TTF_Font* font = fontOf(mi_font);
    if (!font)
        return;
    for (const CTextPiece& piece : mv_pieces) {
        int colour = 2;
        if (piece.mi_link >= 0 && piece.mi_link < static_cast<int>(mv_links.size())) {
            int hover = mv_links[static_cast<size_t>(piece.mi_link)].mi_hover;
            if (hover == 1)
                colour = 16;
            else if (hover == 2)
                drawTintedPanel(piece.mi_x - 2, piece.mi_y - 2, piece.mi_x + piece.mi_w + 2, piece.mi_y + piece.mi_h + 2,
                                2);
        }
        drawTextAt(font, ALIGN_LEFT, g_window, piece.mi_x, piece.mi_y, colour, "%s", piece.ms_word.c_str());
    }
}
