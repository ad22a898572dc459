// The beards of the players' portraits: painted opaque, so the skin does not
// show through them as a grey veil, and kept on the jaw, off the neck.

#include <gtest/gtest.h>

#include <cstdint>

#include <SDL/SDL.h>

#include "../../tools/assetmaker/canvas.h"
#include "../../tools/assetmaker/portraits.h"

namespace {

uint32_t pixelAt(SDL_Surface* s, int x, int y)
{
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x] & 0xFFFFFF;
}

// On the jaw or beside it: a filled shape's edge pixels may round either way.
bool byTheJaw(int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (onSampleJaw(x + dx, y + dy))
                return true;
    return false;
}

} // namespace

// Each beard drawn alone over two backgrounds that no beard colour matches:
// where it paints, it paints the same colour over both (nothing of what is
// beneath shows through), and it paints only on the jaw.
TEST(AssetMakerBeards, BeardsArePaintedOpaqueAndStayOnTheJaw)
{
    const int size = portraitCanvasSize();
    const Rgb backgrounds[2] = {{0, 255, 0}, {0, 0, 255}};
    for (int beard = 1; beard < kPortraitBeardKinds; ++beard) {
        SCOPED_TRACE(testing::Message() << "beard " << beard);
        SDL_Surface* canvas[2];
        for (int k = 0; k < 2; ++k) {
            canvas[k] = newCanvas(size, size, backgrounds[k]);
            ASSERT_NE(nullptr, canvas[k]);
            drawSampleBeard(canvas[k], beard);
            SDL_LockSurface(canvas[k]);
        }
        const uint32_t ground[2] = {pixelAt(canvas[0], 0, 0), pixelAt(canvas[1], 0, 0)};
        int painted = 0, seeThrough = 0, offTheJaw = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const uint32_t a = pixelAt(canvas[0], x, y);
                const uint32_t b = pixelAt(canvas[1], x, y);
                if (a == ground[0] && b == ground[1])
                    continue;
                ++painted;
                seeThrough += a != b ? 1 : 0;
                offTheJaw += byTheJaw(x, y) ? 0 : 1;
            }
        EXPECT_GT(painted, 100);
        EXPECT_EQ(0, seeThrough);
        EXPECT_EQ(0, offTheJaw);
        for (SDL_Surface* s : canvas) {
            SDL_UnlockSurface(s);
            SDL_FreeSurface(s);
        }
    }
}
