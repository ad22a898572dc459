#pragma once
// A table of empty sprites standing in for the game's pictures: an
// application of its own holding them is the running one for the life of the
// object, and the one before it is put back when done.

#include <cstddef>
#include <vector>

#include "app/application.h"
#include "gui/draw_list.h"
#include "gui/sprite.h"

// The index in `sprites` of the front sprite the list draws at (x, y), -1
// for none.
inline int spriteIndexAt(const CDrawList& list, const std::vector<CSprite*>& sprites, int x, int y)
{
    for (const CDrawSpriteItem& item : list.frontSprites())
        if (item.x == x && item.y == y)
            for (size_t i = 0; i < sprites.size(); ++i)
                if (sprites[i] == item.sprite)
                    return static_cast<int>(i);
    return -1;
}

class SpriteTable {
public:
    explicit SpriteTable(int count) : m_saved(g_application)
    {
        for (int i = 0; i < count; ++i)
            m_application.mvp_sprites.push_back(new CSprite);
        g_application = &m_application;
    }
    ~SpriteTable()
    {
        for (CSprite* s : m_application.mvp_sprites)
            delete s;
        m_application.mvp_sprites.clear();
        g_application = m_saved;
    }
    SpriteTable(const SpriteTable&) = delete;
    SpriteTable& operator=(const SpriteTable&) = delete;
    // The table index of the front sprite at (x, y), -1 for none.
    int at(const CDrawList& list, int x, int y) const { return spriteIndexAt(list, m_application.mvp_sprites, x, y); }

private:
    CApplication m_application;
    CApplication* m_saved;
};
