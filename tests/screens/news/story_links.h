#pragma once
// Where the links of a message's story lie on the news screen, for tests
// that click them in the real program: the story is laid out with the
// game's own fonts and hot-linked text box exactly as the news screen lays
// it out (the box at 176, 501, 830 wide and 200 high, the large font, the
// news tags expanded for the message), so a link is found by what it leads
// to rather than by a fixed place that moves whenever the news does.

#include <SDL/SDL_ttf.h>

#include <cstdint>
#include <string>
#include <vector>

#include "career/news_tags.h"
#include "gui/draw.h"
#include "gui/hot_linked_text.h"
#include "people/staff.h"

namespace story_links {

// One link of a story: its kind and value (NEWS_LINK_*) and the middle of
// its word on the screen.
struct StoryLink {
    int32_t type = -1;
    int32_t value = -1;
    int x = 0;
    int y = 0;
};

// The fonts the layout measures with, open while one of these lives.
class Fonts {
public:
    Fonts() : m_open(TTF_Init() == 0)
    {
        if (m_open)
            loadFont();
    }
    ~Fonts()
    {
        if (m_open) {
            closeFonts();
            TTF_Quit();
        }
    }
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    bool open() const { return m_open; }

private:
    bool m_open;
};

inline CCoachMessage* g_layoutMessage = nullptr;

inline ExpandedTag expandForLayout(const std::string& tag)
{
    ExpandedTag expanded;
    int32_t kind = -1;
    int32_t value = -1;
    expanded.text = expandNewsTags(*g_layoutMessage, tag, kind, value);
    expanded.type = kind;
    expanded.value = value;
    return expanded;
}

// Every link of the message's story that lies within the text box, in
// the order of the text.
inline std::vector<StoryLink> storyLinksOf(const CCoachMessage& message)
{
    CCoachMessage copy = message;
    g_layoutMessage = &copy;
    CHotLinkedTextRectangle body;
    body.setRect(176, 501, 830, 200);
    body.mi_font = 0;
    body.mf_expandTag = expandForLayout;
    body.layoutTextLines(copy.storyText().c_str());
    g_layoutMessage = nullptr;
    std::vector<StoryLink> links;
    for (const CTextLink& link : body.mv_links) {
        if (link.mi_piece < 0 || link.mi_piece >= static_cast<int32_t>(body.mv_pieces.size()))
            continue;
        const CTextPiece& piece = body.mv_pieces[static_cast<size_t>(link.mi_piece)];
        StoryLink found;
        found.type = link.mi_type;
        found.value = link.mi_value;
        found.x = piece.mi_x + piece.mi_w / 2;
        found.y = piece.mi_y + piece.mi_h / 2;
        if (found.y < 501 + 200)
            links.push_back(found);
    }
    return links;
}

// The last link of the given kind in the story (and of the given value
// unless it is -1), or one of type -1.
inline StoryLink storyLinkOf(const CCoachMessage& message, int32_t type, int32_t value = -1)
{
    StoryLink wanted;
    for (const StoryLink& link : storyLinksOf(message))
        if (link.type == type && (value == -1 || link.value == value))
            wanted = link;
    return wanted;
}

} // namespace story_links
