// Flags: simple designs in each side's colours, large (40 x 26) and small
// (20 x 13).
#include <map>

#include "designs.h"

namespace {
// The kind of flag layout; draw gives a, b and c their roles for each kind.
enum Design { kHorizontal, kVertical, kNordic, kCentreCross, kSaltire, kDiscOnField, kHoistBand, kDiagonal, kCanton, kGlobe };

struct FlagDesign {
    Design design;
    Rgb a, b, c;
};

constexpr Rgb W = {250, 250, 250};
constexpr Rgb K = {20, 20, 20};
constexpr Rgb R = {200, 30, 45};
constexpr Rgb G = {0, 122, 61};
constexpr Rgb Y = {250, 204, 20};
constexpr Rgb B = {20, 50, 140};
constexpr Rgb L = {110, 180, 230};
constexpr Rgb O = {240, 128, 30};
constexpr Rgb M = {128, 24, 48};

const std::map<std::string, FlagDesign>& designs()
{
    // Built on the first call and shared after that; keys are side numbers or side names.
    static const std::map<std::string, FlagDesign> table = {
        {"1", {kCentreCross, W, R, R}},        {"2", {kHorizontal, G, Y, G}},
        // The large flag of side 2 has a file of its own.
        {"eng", {kHorizontal, G, Y, G}},         {"3", {kDiagonal, G, Y, K}},
        {"4", {kHorizontal, O, W, G}},         {"5", {kCanton, M, Y, O}},
        {"6", {kHoistBand, G, W, W}},          {"7", {kDiscOnField, K, W, W}},
        {"8", {kDiscOnField, M, Y, Y}},        {"9", {kDiscOnField, G, R, R}},
        {"10", {kHorizontal, G, Y, R}},        {"11", {kVertical, G, W, O}},
        {"12", {kVertical, K, R, G}},          {"afg", {kVertical, K, R, G}},
        {"13", {kSaltire, B, W, W}},           {"14", {kHorizontal, O, W, B}},
        {"15", {kHorizontal, K, R, G}},        {"16", {kVertical, R, W, R}},
        {"17", {kDiagonal, B, R, G}},          {"18", {kHoistBand, G, W, R}},
        {"uae", {kHoistBand, G, W, R}},        {"cay", {kDiscOnField, B, R, W}},
        {"arg", {kHorizontal, L, W, L}},       {"jersey", {kSaltire, W, R, R}},
        {"ger", {kHorizontal, K, R, Y}},       {"gib", {kHorizontal, W, W, R}},
        {"hkg", {kDiscOnField, R, W, W}},      {"guernsey", {kCentreCross, W, R, Y}},
        {"ita", {kVertical, G, W, R}},         {"mal", {kCanton, R, W, B}},
        {"oman", {kHoistBand, W, R, G}},       {"nep", {kDiagonal, R, B, R}},
        {"png", {kDiagonal, R, K, Y}},         {"sin", {kHorizontal, R, R, W}},
        {"uga", {kHorizontal, K, Y, R}},       {"usa", {kCanton, R, W, B}},
        {"van", {kHoistBand, R, G, K}},        {"def", {kDiscOnField, {150, 150, 150}, W, W}},
        {"den", {kNordic, R, W, W}},           {"fij", {kCanton, L, W, B}},
        {"nigeria", {kVertical, G, W, G}},     {"tan", {kDiagonal, G, K, B}},
        {"kuwait", {kHoistBand, G, W, R}},     {"norway", {kNordic, R, W, B}},
        {"bot", {kHorizontal, L, K, L}},       {"jap", {kDiscOnField, W, R, R}},
        {"bah", {kHoistBand, {0, 160, 180}, Y, K}}, {"zamibia", {kCanton, G, O, K}},
        {"suriname", {kHorizontal, G, R, W}},  {"world", {kGlobe, B, L, W}},
    };
    return table;
}

void draw(SDL_Surface* s, const FlagDesign& d)
{
    int w = s->w;
    int h = s->h;
    // Every layout is scaled from the surface size, so one design serves both the 40 x 26 and the
    // 20 x 13 flag.
    switch (d.design) {
    case kHorizontal:
        // The boxes are inclusive and each later one overwrites the shared edge row: at h 26 the
        // bands are rows 0-7, 8-16 and 17-25.
        box(s, 0, 0, w - 1, h / 3, d.a);
        box(s, 0, h / 3, w - 1, 2 * h / 3, d.b);
        box(s, 0, 2 * h / 3, w - 1, h - 1, d.c);
        break;
    case kVertical:
        box(s, 0, 0, w / 3, h - 1, d.a);
        box(s, w / 3, 0, 2 * w / 3, h - 1, d.b);
        box(s, 2 * w / 3, 0, w - 1, h - 1, d.c);
        break;
    case kNordic: {
        box(s, 0, 0, w - 1, h - 1, d.a);
        // At 40 x 26, t is 6: the upright is x 9-15 and the bar y 10-16, with the cross set
        // off-centre at three tenths of the width.
        int t = h / 4;
        box(s, w * 3 / 10 - t / 2, 0, w * 3 / 10 + t / 2, h - 1, d.b);
        box(s, 0, h / 2 - t / 2, w - 1, h / 2 + t / 2, d.b);
        // The narrower inner cross, half as thick, is drawn only when c differs from b in some
        // channel.
        if (d.c.r != d.b.r || d.c.g != d.b.g || d.c.b != d.b.b) {
            box(s, w * 3 / 10 - t / 4, 0, w * 3 / 10 + t / 4, h - 1, d.c);
            box(s, 0, h / 2 - t / 4, w - 1, h / 2 + t / 4, d.c);
        }
        break;
    }
    case kCentreCross: {
        box(s, 0, 0, w - 1, h - 1, d.a);
        // At least one pixel thick.
        int t = h / 5 > 1 ? h / 5 : 1;
        box(s, w / 2 - t / 2, 0, w / 2 + t / 2, h - 1, d.b);
        box(s, 0, h / 2 - t / 2, w - 1, h / 2 + t / 2, d.b);
        // An upright in c, four times t long, is drawn only when c's green differs from b's:
        // "guernsey" (red cross, yellow c) gets it, "1" (c equal to b) does not.
        if (d.c.g != d.b.g)
            box(s, w / 2 - t / 4, h / 2 - t * 2, w / 2 + t / 4, h / 2 + t * 2, d.c);
        break;
    }
    case kSaltire: {
        box(s, 0, 0, w - 1, h - 1, d.a);
        // The width is t + 1, so h 13 gives lines of width 3 and h 26 of width 5, both taking the
        // thick-line path.
        int t = h / 6 > 1 ? h / 6 : 1;
        line(s, 0, 0, w - 1, h - 1, d.b, t + 1);
        line(s, 0, h - 1, w - 1, 0, d.b, t + 1);
        break;
    }
    case kDiscOnField:
        box(s, 0, 0, w - 1, h - 1, d.a);
        // The radius is three tenths of the height: 7 on the large flag, 3 on the small one.
        disc(s, w / 2, h / 2, h * 3 / 10, d.b);
        break;
    case kHoistBand:
        box(s, 0, 0, w - 1, h / 2, d.b);
        box(s, 0, h / 2, w - 1, h - 1, d.a);
        // b fills the top half and a the bottom, then c covers the hoist quarter over both.
        box(s, 0, 0, w / 4, h - 1, d.c);
        break;
    case kDiagonal:
        box(s, 0, 0, w - 1, h - 1, d.a);
        // c fills the lower-right triangle, then the b band runs along its diagonal from bottom
        // left to top right.
        triangle(s, w - 1, 0, w - 1, h - 1, 0, h - 1, d.c);
        line(s, 0, h - 1, w - 1, 0, d.b, h / 5 + 1);
        break;
    case kCanton:
        for (int i = 0; i < 7; ++i)
            box(s, 0, i * h / 7, w - 1, (i + 1) * h / 7, i % 2 ? d.b : d.a);
        box(s, 0, 0, w * 2 / 5, h * 4 / 7, d.c);
        break;
    case kGlobe:
        box(s, 0, 0, w - 1, h - 1, d.a);
        disc(s, w / 2, h / 2, h * 2 / 5, d.b);
        ring(s, w / 2, h / 2, h * 2 / 5, d.c);
        line(s, w / 2 - h * 2 / 5, h / 2, w / 2 + h * 2 / 5, h / 2, d.c);
        line(s, w / 2, h / 2 - h * 2 / 5, w / 2, h / 2 + h * 2 / 5, d.c);
        break;
    }
    // A grey border drawn last, over the edge of every design.
    frame(s, 0, 0, w - 1, h - 1, {60, 60, 60});
}

void arrow(SDL_Surface* s, bool up, Rgb c)
{
    int w = s->w;
    int h = s->h;
    // A one-pixel margin on each side; the point is at the top centre when up, at the bottom
    // centre when down.
    if (up)
        triangle(s, w / 2, 1, w - 2, h - 2, 1, h - 2, c);
    else
        triangle(s, 1, 1, w - 2, 1, w / 2, h - 2, c);
}
}

void makeFlag(const std::string& path, const std::string& name, bool small)
{
    // Movement markers are 12 x 12 on magenta: green up, red down, and a yellow bar for "same".
    if (name == "up" || name == "down" || name == "same") {
        SDL_Surface* s = newCanvas(12, 12, kMagenta);
        if (name == "same")
            box(s, 2, 5, 9, 7, {230, 200, 40});
        else
            arrow(s, name == "up", name == "up" ? Rgb{40, 190, 70} : Rgb{210, 40, 40});
        emit(s, path);
        return;
    }
    auto it = designs().find(name);
    // Names without a design get the same grey disc as "def".
    FlagDesign d = it != designs().end() ? it->second : FlagDesign{kDiscOnField, {150, 150, 150}, W, W};
    SDL_Surface* s = small ? newCanvas(20, 13, kMagenta) : newCanvas(40, 26, kMagenta);
    draw(s, d);
    emit(s, path);
}
