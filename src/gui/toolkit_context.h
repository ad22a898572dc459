#pragma once
// What the widgets draw with and the program owns: the font slots, the
// numbered picture list and the skill scale. The program's own object derives
// from this and hands it in through toolkitContext().

#include <cstdint>
#include <vector>

class CSprite;
typedef struct _TTF_Font TTF_Font;

constexpr int kApplicationFontCount = 12;

class CToolkitContext {
public:
    uint8_t mb_skillsOutOf20 = 0;
    TTF_Font* map_fonts[kApplicationFontCount] = {};
    // The numbered sprite list, owned.
    std::vector<CSprite*> mvp_sprites;
};

// The running program's context, null when there is none. Defined by the
// program that uses the widgets.
CToolkitContext* toolkitContext();
