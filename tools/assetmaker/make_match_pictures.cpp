// The pictures of the match-day screens, drawn to the places the screens put
// them: the ground, pitch-map and small-pitch pictures of the panels and the
// player dialog, the fielding-restrictions picture of the message dialog,
// the score panel backgrounds of the ball animation and its three stadium
// views, whose ground point (392, 278) sits at pixel (725, 669) at 2.2
// pixels per ground unit.

#include <cmath>
#include <string>

#include "canvas.h"
#include "designs.h"

using namespace skin;

namespace {

constexpr Rgb kPitchSoil = {214, 192, 132};
constexpr Rgb kOuterGrass = {46, 120, 66};
constexpr Rgb kInnerGrass = {58, 138, 76};

// A ground seen from above: the outfield inside the boundary around
// (cx, cy) of radius r, the inner ring at half of it, and the pitch strip
// whose creases lie at y1 and y2.
void ground(SDL_Surface* s, int cx, int cy, int r, int pitchX, int y1, int y2, int halfWidth)
{
    disc(s, cx, cy, r, kOuterGrass);
    for (int k = r; k > 0; k -= std::max(2, r / 8))
        ring(s, cx, cy, k, shade(kOuterGrass, k % 2 ? 1.05f : 0.95f));
    ring(s, cx, cy, r, kWhite);
    ring(s, cx, cy, r / 2, shade(kWhite, 0.85f));
    box(s, pitchX - halfWidth, y1 - halfWidth, pitchX + halfWidth, y2 + halfWidth, kPitchSoil);
    line(s, pitchX - halfWidth, y1, pitchX + halfWidth, y1, kWhite);
    line(s, pitchX - halfWidth, y2, pitchX + halfWidth, y2, kWhite);
}

// The stands around a stadium's field, three colour schemes.
void stadiumView(SDL_Surface* s, int variant)
{
    const int w = s->w, h = s->h;
    const Rgb stand = variant == 0 ? Rgb{128, 128, 138} : variant == 1 ? Rgb{150, 110, 90} : Rgb{98, 110, 132};
    box(s, 0, 0, w - 1, h - 1, shade(stand, 0.7f));
    for (int y = 0; y < h; y += 14)
        line(s, 0, y, w - 1, y, shade(stand, 0.55f));
    for (int x = 0; x < w; x += 90)
        line(s, x, 0, x, h - 1, shade(stand, 0.5f), 3);
    // The boundary of 576 pixels around ground point (394, 280), the field
    // a little beyond it, the pitch at ground (392, 248)..(392, 307).
    const int cx = 729, cy = 673;
    disc(s, cx, cy, 610, shade(kOuterGrass, 0.85f));
    disc(s, cx, cy, 576, kOuterGrass);
    for (int k = 0; k < 12; ++k) {
        const int x1 = cx - 576 + k * 96;
        for (int x = x1; x < x1 + 48; ++x) {
            const double dx = x - cx;
            if (std::fabs(dx) >= 576)
                continue;
            const int half = static_cast<int>(std::sqrt(576.0 * 576.0 - dx * dx));
            line(s, x, cy - half + 1, x, cy + half - 1, shade(kOuterGrass, 1.06f));
        }
    }
    ring(s, cx, cy, 576, kWhite);
    ring(s, cx, cy, 575, kWhite);
    ring(s, cx, cy, 300, shade(kWhite, 0.8f));
    box(s, 725 - 14, 669 - 68, 725 + 14, 669 + 62, kPitchSoil);
    // Sight screens at both ends and the crowd's colour in the stands.
    box(s, cx - 60, cy - 600, cx + 60, cy - 585, kWhite);
    box(s, cx - 60, cy + 585, cx + 60, cy + 600, kWhite);
    for (int k = 0; k < 400; ++k) {
        const double a = k * 0.0157;
        const int x = cx + static_cast<int>(650 * std::cos(a));
        const int y = cy + static_cast<int>(640 * std::sin(a));
        if (x > 2 && x < w - 3 && y > 2 && y < h - 3)
            disc(s, x, y, 2, k % 3 == 0 ? kCream : k % 3 == 1 ? kGold : kRed);
    }
}

} // namespace

void makeMatchPictures(const std::string& game)
{
    // The player dialog's ground, at half the ground view's scale: ground
    // point (392, 252) at pixel (196, 126).
    SDL_Surface* s = newCanvas(394, 280, kInk);
    ground(s, 197, 140, 131, 196, 124, 153, 4);
    emit(s, game + "/graphics/pics/pitch2.bmp");

    // The pitch map, 10 pixels per ground unit from ground (385, 244): the
    // batsman's end of the strip as the deliveries see it, the stumps on the
    // middle line (ground x 393) at ground y 248, the popping crease in
    // front, and the lengths where the balls pitch (full 255-266, good
    // 264-273, short 274-284).
    s = newCanvas(200, 400, kInk);
    box(s, 20, 0, 139, 399, kPitchSoil);
    line(s, 0, 40, 159, 40, kWhite);
    box(s, 76, 37, 84, 43, kCream);
    line(s, 0, 52, 159, 52, kWhite);
    for (int x : {38, 121})
        line(s, x, 40, x, 80, kWhite);
    for (int y : {150, 290})
        line(s, 20, y, 139, y, shade(kPitchSoil, 0.85f));
    text(s, "Full", 170, 185, 9, kWhite);
    text(s, "Good", 170, 235, 9, kWhite);
    text(s, "Short", 170, 330, 9, kWhite);
    emit(s, game + "/graphics/pics/pitchmap.bmp");

    // The bowling panel's small pitch at (35, 400): one pixel for 4.84
    // ground units, ground x less 15 pixels.
    s = newCanvas(132, 116, kMagenta);
    ground(s, 66, 58, 54, 66, 51, 63, 2);
    emit(s, game + "/graphics/pics/pitch_small2.bmp");

    // The fielding restrictions: the inner circle that the field must keep
    // its men inside, with the two men allowed out.
    s = newCanvas(390, 250, kInk);
    ground(s, 195, 125, 118, 195, 110, 140, 4);
    ring(s, 195, 125, 60, {250, 220, 60});
    ring(s, 195, 125, 61, {250, 220, 60});
    for (int k = 0; k < 7; ++k) {
        const double a = k * 0.9;
        disc(s, 195 + static_cast<int>(40 * std::cos(a)), 125 + static_cast<int>(40 * std::sin(a)), 4, kWhite);
    }
    disc(s, 195 + 95, 125 - 40, 4, kRed);
    disc(s, 195 - 90, 125 + 50, 4, kRed);
    text(s, "30 yards", 195, 190, 10, {250, 220, 60});
    emit(s, game + "/graphics/pics/pitchrestrict2.bmp");

    // The score panels of the ball animation at (814, 8) and (814, 153).
    s = newCanvas(210, 140, kMagenta);
    roundedBoxRGBA(s, 0, 0, 209, 139, 6, kGold.r, kGold.g, kGold.b, 255);
    roundedBoxRGBA(s, 2, 2, 207, 137, 5, 14, 20, 30, 255);
    line(s, 6, 30, 203, 30, shade(kGold, 0.7f));
    line(s, 6, 100, 203, 100, shade(kGold, 0.7f));
    emit(s, game + "/graphics/sprites/scoreb.bmp");
    s = newCanvas(210, 44, kMagenta);
    roundedBoxRGBA(s, 0, 0, 209, 43, 6, kGold.r, kGold.g, kGold.b, 255);
    roundedBoxRGBA(s, 2, 2, 207, 41, 5, kNavy.r, kNavy.g, kNavy.b, 255);
    emit(s, game + "/graphics/sprites/scoreb2.bmp");

    // The three stadium views of the ball animation, 1450 x 1337.
    const char* const names[3] = {"stadiuma", "stadiumb", "stadiumc"};
    for (int v = 0; v < 3; ++v) {
        s = newCanvas(1450, 1337, kInk);
        stadiumView(s, v);
        emit(s, game + "/graphics/sprites/" + names[v] + ".png");
    }
}
