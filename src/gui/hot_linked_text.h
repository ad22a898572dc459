#pragma once
// A paragraph of word-wrapped text in which some words are links.

#include <string>
#include <vector>

#include "gui/widget.h"

struct CTextPiece {
    std::string ms_word;
    int32_t mi_link = -1;
    int32_t mi_x = 0;
    int32_t mi_y = 0;
    int32_t mi_w = 0;
    int32_t mi_h = 0;
};

struct CTextLink {
    int32_t mi_type = -1;
    int32_t mi_value = -1;
    int32_t mi_hover = 0;
    int32_t mi_piece = -1;
};

// What a tag word stands for: its display text and its link (type and value
// -1 for none).
struct ExpandedTag {
    std::string text;
    int type = -1;
    int value = -1;
};
using LinkClickCallback = void (*)(int type, int value);
using ExpandTagCallback = ExpandedTag (*)(const std::string& word);

class CHotLinkedTextRectangle : public CGUIObject {
public:
    void draw() override;
    int handleMouse(int x, int y, int left, int right) override;
    void resetState(int left, int right) override;
    // Lays the text out into pieces and links.
    void layoutTextLines(const char* text);

    int32_t mi_font = 0;
    std::vector<CTextPiece> mv_pieces;
    std::vector<CTextLink> mv_links;
    LinkClickCallback mf_onLinkClick = nullptr;
    ExpandTagCallback mf_expandTag = nullptr;
};
