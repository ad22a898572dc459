// Pictures the asset maker draws that a player has to read at a glance: the
// wicket tile beside the chance tile, and the fielding circle on the ground.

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

// Shares of a tile's inner pixels: red ones (strong red, little green) and
// orange ones (strong red and middling green).
struct Shares {
    double red = 0, orange = 0;
};

Shares tileShares(const char* file)
{
    Shares out;
    SDL_Surface* s = SDL_LoadBMP(file);
    EXPECT_NE(nullptr, s) << file;
    if (!s)
        return out;
    int n = 0;
    for (int y = 4; y < s->h - 4; ++y)
        for (int x = 4; x < s->w - 4; ++x) {
            const Pixel p = pixelAt(s, x, y);
            ++n;
            out.red += p.r > 140 && p.g < 70 && p.b < 70;
            out.orange += p.r > 170 && p.g > 90 && p.g < 150 && p.b < 60;
        }
    SDL_FreeSurface(s);
    out.red /= n;
    out.orange /= n;
    return out;
}

TEST(AssetMakerPictures, TheWicketTileIsRedAndUnlikeTheOrangeChanceTile)
{
    const Shares wicket = tileShares("graphics/tiles/outcomes/CEL.bmp");
    const Shares chance = tileShares("graphics/tiles/outcomes/CHA.bmp");
    EXPECT_GT(wicket.red, 0.5);
    EXPECT_LT(wicket.orange, 0.05);
    EXPECT_GT(chance.orange, 0.5);
    // The stumps: light upright bars across the middle of the wicket tile.
    SDL_Surface* s = SDL_LoadBMP("graphics/tiles/outcomes/CEL.bmp");
    ASSERT_NE(nullptr, s);
    int lightColumns = 0;
    for (int x = 4; x < s->w - 4; ++x) {
        int light = 0;
        for (int y = 12; y < 26; ++y) {
            const Pixel p = pixelAt(s, x, y);
            light += p.r > 200 && p.g > 200 && p.b > 170;
        }
        lightColumns += light >= 12;
    }
    SDL_FreeSurface(s);
    EXPECT_GE(lightColumns, 6);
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
