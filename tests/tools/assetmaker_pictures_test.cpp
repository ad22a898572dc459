// Pictures the asset maker draws that a player has to read at a glance: the
// marks over a ball's picture, and the fielding circle on the ground.

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <vector>

#include <SDL/SDL.h>

#include "data/places.h"
#include "data/tables.h"

namespace {

struct Pixel {
    int r, g, b;
};

Pixel pixelAt(SDL_Surface* s, int x, int y)
{
    const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    Uint32 value = 0;
    const int bpp = s->format->BytesPerPixel;
    for (int k = 0; k < bpp; ++k)
        value |= static_cast<Uint32>(row[x * bpp + k]) << (8 * k);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(value, s->format, &r, &g, &b);
    return {r, g, b};
}

bool isKey(const Pixel& p)
{
    return p.r == 255 && p.g == 0 && p.b == 255;
}

// The marks of a ball's replay are drawn over the ball's own picture, two
// pixels right and down (the Recent Overs grid, the Recent Balls list, the
// scorecard's ball by ball): each is see-through but for a badge in the
// picture's top right corner, so the ball's label (its runs, how the batsman
// was out) still reads under it. The celebration's badge is gold, the
// chance's orange.
TEST(AssetMakerPictures, TheReplayMarksLeaveTheBallsPictureReadable)
{
    struct Mark {
        const char* file;
        bool gold;
    } const marks[] = {{"graphics/tiles/outcomes/CEL.bmp", true}, {"graphics/tiles/outcomes/CHA.bmp", false}};
    for (const Mark& mark : marks) {
        SCOPED_TRACE(mark.file);
        SDL_Surface* s = SDL_LoadBMP(mark.file);
        ASSERT_NE(nullptr, s);
        int badge = 0;
        int gold = 0;
        int orange = 0;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                const Pixel p = pixelAt(s, x, y);
                if (isKey(p))
                    continue;
                // On the ball's picture (from -2, -2) the badge keeps to the
                // corner above and right of the middle, where the label is.
                EXPECT_TRUE(x + 2 >= 20 && y + 2 <= 11) << x << "," << y;
                ++badge;
                gold += p.r > 200 && p.g > 170 && p.b < 80;
                orange += p.r > 190 && p.g > 80 && p.g < 140 && p.b < 60;
            }
        SDL_FreeSurface(s);
        EXPECT_GE(badge, 20) << "a badge to be seen";
        EXPECT_GT(mark.gold ? gold : orange, badge / 2);
        EXPECT_EQ(0, mark.gold ? orange : gold);
    }
}

TEST(AssetMakerPictures, TheFieldingCircleIsDrawnBetweenTheRingAndTheDeepPositions)
{
    // The default world's positions, the table put back afterwards.
    const std::vector<CFieldingPosition> saved = db_fieldingPositions;
    ASSERT_TRUE(Read_FieldingPositionsFile("db/wtt/db080106.dbj"));
    const std::vector<CFieldingPosition> positions = db_fieldingPositions;
    db_fieldingPositions = saved;
    ASSERT_FALSE(positions.empty());
    SDL_Surface* s = SDL_LoadBMP("graphics/pics/pitchSF.bmp");
    ASSERT_NE(nullptr, s);
    // The ground's centre, from the positions: the middle of the deep ones.
    const double cx = 394, cy = 280;
    double innerMost = 1e9;
    double restrictedFarthest = 0;
    for (const CFieldingPosition& p : positions) {
        const double d = std::hypot(p.mi_x - cx, p.mi_y - cy);
        if (p.mb_restricted)
            restrictedFarthest = std::max(restrictedFarthest, d);
        else
            innerMost = std::min(innerMost, d);
    }
    // Walk out from the centre along sixteen bearings: on each a white line
    // crosses the way beyond the farthest ring position and short of the
    // nearest deep one.
    for (int k = 0; k < 16; ++k) {
        const double a = k * 3.14159265358979 / 8;
        bool crossed = false;
        for (double r = restrictedFarthest + 4; r < innerMost - 4 && !crossed; r += 0.5) {
            const int x = static_cast<int>(std::lround(cx + r * std::cos(a)));
            const int y = static_cast<int>(std::lround(cy + r * std::sin(a)));
            const Pixel p = pixelAt(s, x, y);
            crossed = p.r > 220 && p.g > 220 && p.b > 220;
        }
        EXPECT_TRUE(crossed) << "bearing " << k;
    }
    SDL_FreeSurface(s);
}

} // namespace
