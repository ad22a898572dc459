// The exit screen's five farewell pictures: a ground from morning to close
// of play. The bottom band stays dark for the screen's own text and button.
#include <cstdio>

#include "designs.h"
#include "gui/picture_files.h"

using namespace skin;

namespace {

struct Scene {
    Rgb skyTop;
    Rgb skyBottom;
    Rgb grass;
    const char* caption;
    bool lights;
};

void scene(SDL_Surface* s, const Scene& look, int index)
{
    gradient(s, 0, 0, 1023, 300, look.skyTop, look.skyBottom);
    // Stands and roof.
    box(s, 0, 220, 1023, 300, shade(kGrey, 0.8f));
    for (int y = 226; y < 300; y += 8)
        line(s, 0, y, 1023, y, shade(kGrey, 0.6f));
    box(s, 0, 214, 1023, 220, kNavy);
    if (look.lights)
        for (int x = 80; x < 1024; x += 288) {
            box(s, x - 2, 90, x + 2, 214, kGrey);
            box(s, x - 24, 74, x + 24, 90, {250, 244, 200});
        }
    // The outfield and the square.
    gradient(s, 0, 300, 1023, 600, look.grass, shade(look.grass, 0.6f));
    for (int y = 300; y < 600; y += 40)
        box(s, 0, y, 1023, y + 19, shade(look.grass, 0.9f));
    Sint16 px[4] = {480, 544, 600, 424};
    Sint16 py[4] = {310, 310, 600, 600};
    filledPolygonRGBA(s, px, py, 4, 200, 178, 120, 255);
    for (int i = 0; i < 3; ++i)
        box(s, 500 + i * 10, 380 + index * 4, 504 + i * 10, 440, kCream);
    // The bottom band: the screen writes its lines and button there.
    box(s, 0, 600, 1023, 767, kInk);
    box(s, 0, 600, 1023, 603, kGold);
    roundedBoxRGBA(s, 312, 120, 712, 196, 14, kNavy.r, kNavy.g, kNavy.b, 235);
    text(s, look.caption, 512, 140, 30, kGold, true, true);
}

}

void makeFarewellPictures(const std::string& game)
{
    const Scene scenes[5] = {
        {{120, 180, 230}, {210, 230, 245}, {60, 150, 70}, "Morning", false},
        {{70, 140, 220}, {190, 220, 245}, {56, 140, 66}, "Lunch", false},
        {{90, 130, 200}, {240, 200, 150}, {50, 128, 60}, "Tea", false},
        {{60, 50, 110}, {240, 140, 80}, {40, 104, 52}, "Evening", true},
        {{10, 14, 40}, {40, 50, 90}, {30, 80, 44}, "Close of play", true},
    };
    for (int k = 0; k < 5; ++k) {
        SDL_Surface* picture = newCanvas(1024, 768, kInk);
        scene(picture, scenes[k], k);
        char path[128];
        snprintf(path, sizeof path, kExitPictureFormat, k + 1);
        emit(picture, game + "/" + path);
    }
}
