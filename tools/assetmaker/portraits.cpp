// The portraits of the default world's players: one picture per player of
// the players table the database maker wrote, under the name the game looks
// a player's own picture up by. Each face is drawn from the player himself:
// the skin, hair and eyes of his country's people, his age (lines, grey
// hair, a receding hairline), his role (a fast bowler's shoulders, a
// keeper's sun hat, a batsman's cap) and his country's kit. The features
// come from a hash of his names and birth date, so a player keeps his face
// whatever the order of the table; two players of one club or one country
// never share the same set of features, and two players of one squad do not
// look alike.
//
// Faces are drawn three times over and averaged down, which smooths their
// edges at the size the profile shows (116 x 116) and at half of it on the
// match screen.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <dirent.h>
#include <unistd.h>

#include "canvas.h"
#include "data/helpers.h"
#include "data/player_tables.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "designs.h"
#include "portraits.h"
#include "gui/picture_files.h"
#include "people/player.h"

namespace {

constexpr int kPortraitSize = 116;
constexpr int kOversample = 3;
// The year the default world starts in: ages are taken at its start.
constexpr int kWorldStartYear = 2012;

// ---------------------------------------------------------------------------
// Features

// A small generator of the maker's own, seeded by the player.
struct Stream {
    uint64_t state;
    int next(int bound)
    {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return bound > 0 ? static_cast<int>((state >> 33) % static_cast<uint64_t>(bound)) : 0;
    }
    // lo..hi in steps of a hundredth.
    float between(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(next(101)) / 100.0f; }
    bool chance(int percent) { return next(100) < percent; }
    template <size_t N>
    int weighted(const int (&weights)[N])
    {
        int total = 0;
        for (int w : weights)
            total += w;
        int pick = next(total);
        for (size_t k = 0; k < N; ++k) {
            if (pick < weights[k])
                return static_cast<int>(k);
            pick -= weights[k];
        }
        return 0;
    }
};

uint64_t hashText(uint64_t h, const char* text, size_t size)
{
    for (size_t k = 0; k < size && text[k]; ++k) {
        h ^= static_cast<unsigned char>(text[k]);
        h *= 1099511628211ULL;
    }
    return h;
}

// Where a side's people come from, for their looks.
enum class Region { NorthernEurope, Oceania, SouthernAfrica, SouthAsia, WestAsia, Caribbean, Africa, Pacific, EastAsia, Americas, SouthAmerica };

Region regionOf(int country)
{
    switch (country) {
    case 2: case 7: return Region::Oceania;
    case 3: case 10: case 17: return Region::SouthernAfrica;
    case 4: case 5: case 9: case 19: case 18: case 21: return Region::SouthAsia;
    case 6: case 12: return Region::WestAsia;
    case 8: case 24: return Region::Caribbean;
    case 15: case 26: case 35: case 36: return Region::Africa;
    case 22: case 33: case 37: return Region::Pacific;
    case 20: case 27: case 28: return Region::EastAsia;
    case 16: case 23: return Region::Americas;
    case 34: return Region::SouthAmerica;
    default: return Region::NorthernEurope;
    }
}

// Skin tones from light to deep.
constexpr Rgb kSkins[] = {{242, 208, 182}, {228, 186, 152}, {214, 168, 126}, {190, 142, 102},
                          {164, 116, 78},  {138, 94, 62},   {108, 72, 48},   {82, 54, 38}};
constexpr int kSkinCount = 8;

const int (&skinWeights(Region r))[kSkinCount]
{
    static const int northernEurope[kSkinCount] = {30, 32, 15, 7, 6, 5, 3, 2};
    static const int oceania[kSkinCount] = {24, 28, 16, 12, 10, 6, 3, 1};
    static const int southernAfrica[kSkinCount] = {16, 16, 10, 8, 10, 12, 16, 12};
    static const int southAsia[kSkinCount] = {0, 0, 6, 22, 30, 26, 12, 4};
    static const int westAsia[kSkinCount] = {0, 6, 20, 32, 26, 12, 4, 0};
    static const int caribbean[kSkinCount] = {1, 2, 4, 7, 12, 20, 30, 24};
    static const int africa[kSkinCount] = {0, 0, 1, 3, 8, 20, 34, 34};
    static const int pacific[kSkinCount] = {0, 0, 2, 6, 18, 32, 30, 12};
    static const int eastAsia[kSkinCount] = {4, 12, 26, 24, 18, 10, 5, 1};
    static const int americas[kSkinCount] = {8, 8, 8, 16, 20, 16, 14, 10};
    static const int southAmerica[kSkinCount] = {20, 30, 28, 14, 5, 2, 1, 0};
    switch (r) {
    case Region::Oceania: return oceania;
    case Region::SouthernAfrica: return southernAfrica;
    case Region::SouthAsia: return southAsia;
    case Region::WestAsia: return westAsia;
    case Region::Caribbean: return caribbean;
    case Region::Africa: return africa;
    case Region::Pacific: return pacific;
    case Region::EastAsia: return eastAsia;
    case Region::Americas: return americas;
    case Region::SouthAmerica: return southAmerica;
    default: return northernEurope;
    }
}

constexpr Rgb kHairColours[] = {{26, 22, 20}, {56, 38, 28}, {96, 64, 40}, {140, 98, 60}, {200, 164, 100}, {164, 80, 38}};
constexpr int kHairColourCount = 6;

// A side's kit: the shirt, and its collar and trim.
struct Kit {
    Rgb shirt, trim;
};

Kit kitOf(int country)
{
    constexpr Rgb white = {240, 240, 236}, red = {200, 32, 44}, green = {0, 118, 64}, yellow = {250, 200, 34},
                  navy = {28, 48, 120}, black = {26, 26, 30}, blue = {36, 88, 186};
    switch (country) {
    case 1: return {{30, 62, 146}, red};
    case 2: return {yellow, {0, 104, 58}};
    case 3: return {green, yellow};
    case 4: return {blue, {240, 128, 30}};
    case 5: return {{28, 58, 150}, yellow};
    case 6: return {{26, 136, 78}, white};
    case 7: return {black, {150, 150, 156}};
    case 8: return {{120, 22, 42}, yellow};
    case 9: return {{0, 108, 70}, red};
    case 10: return {red, yellow};
    case 11: return {{0, 140, 82}, white};
    case 12: return {{30, 70, 170}, red};
    case 13: return {{70, 44, 118}, {112, 164, 224}};
    case 14: return {{240, 120, 22}, navy};
    case 15: return {green, red};
    case 16: return {red, white};
    case 17: return {{30, 72, 162}, green};
    case 18: return {{118, 120, 126}, red};
    case 19: return {{30, 60, 160}, red};
    case 20: return {red, white};
    case 21: return {red, green};
    case 22: return {black, yellow};
    case 23: return {navy, red};
    case 24: return {{30, 64, 150}, {232, 120, 164}};
    case 25: return {red, white};
    case 26: return {yellow, black};
    case 27: return {red, white};
    case 28: return {yellow, navy};
    case 29: return {blue, white};
    case 30: return {red, white};
    case 31: return {green, yellow};
    case 32: return {black, red};
    case 33: return {white, black};
    case 34: return {{110, 180, 230}, white};
    case 35: return {{0, 130, 72}, white};
    case 36: return {{30, 112, 182}, green};
    case 37: return {green, red};
    default: return {{120, 124, 128}, white};
    }
}

enum class Role { Batsman, Keeper, AllRounder, PaceBowler, Spinner };

Role roleOf(int player)
{
    switch (getPlayerRoleIcon(player)) {
    case 59: case 139: return Role::Keeper;
    case 58: case 138: return Role::AllRounder;
    case 34: case 140: return Role::PaceBowler;
    case 233: return Role::Spinner;
    default: return Role::Batsman;
    }
}

enum Hair { kCrop, kSidePart, kBuzz, kReceding, kBald, kSwept, kQuiff, kCurly, kTwists, kHighTop, kHairStyles };
enum Beard { kShaven, kStubble, kMoustache, kGoatee, kFullBeard, kBeards };
enum Headwear { kBareHead, kCap, kSunHat, kHeadband };

struct Look {
    // Features that tell faces apart at a glance.
    int skin = 0, hairColour = 0, hair = 0, beard = 0, headwear = 0, faceShape = 0;
    // Finer features.
    Rgb skinTone{}, hairTone{}, eyeTone{};
    float faceWidth = 0, faceLength = 0, jaw = 0, eyeGap = 0, browWeight = 0, browTilt = 0, noseWidth = 0,
          noseLength = 0, mouthWidth = 0, smile = 0, earSize = 0, shoulders = 0, neck = 0, headX = 0, headY = 0,
          grey = 0, lines = 0;
    Kit kit{};

    // What sets the face apart at a glance: neighbouring skin tones and
    // hair colours count as one, under a cap or a hat the hair's style hardly
    // shows, and neither does stubble.
    std::tuple<int, int, int, int, int, int> key() const
    {
        const int shownBeard = beard == kStubble ? kShaven : beard;
        const bool hairShows = headwear == kBareHead || headwear == kHeadband;
        return {skin / 2, hairColour / 2, hairShows ? hair : -1, shownBeard, headwear, faceShape};
    }
};

Look drawLook(const CPlayer& p, Role role, uint64_t salt)
{
    uint64_t seed = 14695981039346656037ULL ^ salt * 0x9E3779B97F4A7C15ULL;
    seed = hashText(seed, p.ms_firstName, sizeof p.ms_firstName);
    seed = hashText(seed, p.ms_surname, sizeof p.ms_surname);
    seed = (seed ^ static_cast<uint64_t>(p.mi_birthYear * 400 + p.mi_birthMonth * 32 + p.mi_birthDay)) *
           1099511628211ULL;
    Stream rng{seed};
    rng.next(1);

    Look l;
    const Region region = regionOf(p.mi_nationality);
    const int age = std::clamp(kWorldStartYear - p.mi_birthYear, 15, 50);
    l.kit = kitOf(p.mi_nationality);

    l.skin = rng.weighted(skinWeights(region));
    const Rgb base = kSkins[l.skin];
    auto jitter = [&rng](uint8_t v) { return static_cast<uint8_t>(std::clamp(v + rng.next(13) - 6, 0, 255)); };
    l.skinTone = {jitter(base.r), jitter(base.g), jitter(base.b)};

    // Hair: fair colours on fair skins only; tightly curled hair where the
    // region's darker-skinned people have it.
    if (l.skin <= 1) {
        static const int fair[kHairColourCount] = {10, 28, 26, 16, 14, 6};
        l.hairColour = rng.weighted(fair);
    } else if (l.skin == 2) {
        static const int olive[kHairColourCount] = {30, 40, 22, 8, 0, 0};
        l.hairColour = rng.weighted(olive);
    } else {
        static const int dark[kHairColourCount] = {72, 28, 0, 0, 0, 0};
        l.hairColour = rng.weighted(dark);
    }
    const bool coiled = l.skin >= 5 && region != Region::SouthAsia && region != Region::WestAsia &&
                        region != Region::EastAsia;
    if (coiled) {
        static const int styles[kHairStyles] = {0, 0, 30, 0, 10, 0, 0, 22, 18, 20};
        l.hair = rng.weighted(styles);
    } else {
        static const int styles[kHairStyles] = {24, 22, 12, 6, 2, 12, 14, 8, 0, 0};
        l.hair = rng.weighted(styles);
    }
    // With age the hairline goes back and the hair greys.
    if (age >= 31 && !coiled && l.hair != kBald && rng.chance((age - 28) * 6))
        l.hair = rng.chance(25) ? kBald : kReceding;
    if (age >= 31 && coiled && rng.chance((age - 28) * 4))
        l.hair = rng.chance(25) ? kBald : kBuzz;
    l.grey = age >= 32 ? std::min(0.75f, (age - 31) * rng.between(0.02f, 0.08f)) : 0.0f;
    l.lines = age >= 29 ? std::min(1.0f, (age - 28) / 9.0f) : 0.0f;
    const Rgb hairBase = kHairColours[l.hairColour];
    l.hairTone = mix({jitter(hairBase.r), jitter(hairBase.g), jitter(hairBase.b)}, {182, 180, 176}, l.grey);

    static const int youngBeards[kBeards] = {60, 26, 4, 8, 2};
    static const int beards[kBeards] = {36, 24, 10, 12, 18};
    l.beard = age <= 21 ? rng.weighted(youngBeards) : rng.weighted(beards);

    const bool fairEyes = l.skin <= 1 && rng.chance(55);
    static const Rgb lightEyes[] = {{70, 110, 160}, {90, 130, 100}, {110, 90, 60}};
    l.eyeTone = fairEyes ? lightEyes[rng.next(3)] : Rgb{static_cast<uint8_t>(50 + rng.next(30)), 34, 24};

    // Build and headwear by role.
    float shoulderLo = 40, shoulderHi = 47;
    int capChance = 25, hatChance = 0;
    switch (role) {
    case Role::PaceBowler: shoulderLo = 46, shoulderHi = 54, capChance = 15; break;
    case Role::Spinner: shoulderLo = 37, shoulderHi = 43, capChance = 30; break;
    case Role::Keeper: shoulderLo = 43, shoulderHi = 49, capChance = 10, hatChance = 50; break;
    case Role::AllRounder: shoulderLo = 43, shoulderHi = 50, capChance = 25; break;
    case Role::Batsman: shoulderLo = 40, shoulderHi = 47, capChance = 35; break;
    }
    const int hat = rng.next(100);
    l.headwear = hat < hatChance ? kSunHat : hat < hatChance + capChance ? kCap : hat >= 90 ? kHeadband : kBareHead;
    l.shoulders = rng.between(shoulderLo, shoulderHi);
    l.neck = rng.between(7.5f, 9.5f) + (l.shoulders - 44) * 0.15f;

    l.faceShape = rng.next(3);
    l.faceWidth = rng.between(18.5f, 21.0f) + (l.faceShape == 0 ? 1.5f : 0.0f) - (age <= 21 ? 0.8f : 0.0f);
    l.faceLength = rng.between(24.0f, 26.5f) + (l.faceShape == 2 ? 1.8f : 0.0f);
    l.jaw = rng.between(0.68f, 0.9f) + (l.faceShape == 0 ? 0.05f : 0.0f);
    l.eyeGap = rng.between(7.4f, 8.8f);
    l.browWeight = rng.between(1.4f, 2.8f);
    l.browTilt = rng.between(-1.2f, 1.2f);
    l.noseWidth = rng.between(2.6f, 4.6f) + (l.skin >= 5 ? 0.8f : 0.0f);
    l.noseLength = rng.between(8.0f, 11.0f);
    l.mouthWidth = rng.between(6.0f, 8.5f);
    l.smile = rng.between(-0.5f, 2.5f);
    l.earSize = rng.between(5.5f, 7.0f);
    l.headX = rng.between(-2.0f, 2.0f);
    l.headY = rng.between(-1.5f, 1.5f) - (l.shoulders - 44) * 0.2f;
    return l;
}

// ---------------------------------------------------------------------------
// Drawing, in portrait units (0..116), on the oversampled canvas.

// The figure is drawn a little larger than its units, about a point above
// the head, so that the face fills the picture as a portrait's does.
constexpr float kZoom = 1.12f;
constexpr float kZoomX = 58.0f, kZoomY = 24.0f;

struct Painter {
    SDL_Surface* s;
    static Sint16 u(float v) { return static_cast<Sint16>(std::lround(v * kZoom * kOversample)); }
    static Sint16 ux(float x) { return static_cast<Sint16>(std::lround((kZoomX + (x - kZoomX) * kZoom) * kOversample)); }
    static Sint16 uy(float y) { return static_cast<Sint16>(std::lround((kZoomY + (y - kZoomY) * kZoom) * kOversample)); }

    void ellipse(float x, float y, float rx, float ry, Rgb c, uint8_t a = 255) const
    {
        filledEllipseRGBA(s, ux(x), uy(y), std::max<Sint16>(1, u(rx)), std::max<Sint16>(1, u(ry)), c.r, c.g, c.b, a);
    }
    void polygon(const std::vector<std::pair<float, float>>& points, Rgb c, uint8_t a = 255) const
    {
        std::vector<Sint16> xs, ys;
        for (const auto& p : points) {
            xs.push_back(ux(p.first));
            ys.push_back(uy(p.second));
        }
        filledPolygonRGBA(s, xs.data(), ys.data(), static_cast<int>(xs.size()), c.r, c.g, c.b, a);
    }
    void stroke(float x1, float y1, float x2, float y2, float width, Rgb c, uint8_t a = 255) const
    {
        thickLineRGBA(s, ux(x1), uy(y1), ux(x2), uy(y2), static_cast<Uint8>(std::max<Sint16>(1, u(width))), c.r, c.g,
                      c.b, a);
    }
    // A curve through three points (a quadratic), as short strokes.
    void curve(float x1, float y1, float cx, float cy, float x2, float y2, float width, Rgb c, uint8_t a = 255) const
    {
        float px = x1, py = y1;
        for (int k = 1; k <= 8; ++k) {
            const float t = k / 8.0f;
            const float x = (1 - t) * (1 - t) * x1 + 2 * (1 - t) * t * cx + t * t * x2;
            const float y = (1 - t) * (1 - t) * y1 + 2 * (1 - t) * t * cy + t * t * y2;
            stroke(px, py, x, y, width, c, a);
            px = x;
            py = y;
        }
    }
    // Points of an ellipse's arc from angle a0 to a1 (radians, y down).
    static void arc(std::vector<std::pair<float, float>>& out, float x, float y, float rx, float ry, float a0, float a1)
    {
        for (int k = 0; k <= 24; ++k) {
            const float a = a0 + (a1 - a0) * k / 24.0f;
            out.push_back({x + rx * std::cos(a), y + ry * std::sin(a)});
        }
    }
};

constexpr float kPi = 3.14159265f;

// The hair over the top of the head: the outer outline `volume` beyond the
// skull, down to `sideburn` below the eye line at the sides, the hairline at
// `hairline` above the eyes in the middle (deeper at the temples by `temple`).
void hairCap(const Painter& pt, float cx, float cy, const Look& l, float volume, float hairline, float temple,
             float sideburn, Rgb c)
{
    std::vector<std::pair<float, float>> points;
    const float rx = l.faceWidth + volume, ry = l.faceLength + volume;
    const float drop = std::asin(std::clamp(sideburn / ry, -0.9f, 0.9f));
    Painter::arc(points, cx, cy, rx, ry, kPi - drop, 2 * kPi + drop);
    const float w = l.faceWidth;
    points.push_back({cx + w - 1.0f, cy + sideburn});
    points.push_back({cx + w - 2.5f, cy - hairline * 0.45f});
    points.push_back({cx + w * 0.62f, cy - hairline + temple});
    points.push_back({cx + w * 0.3f, cy - hairline - 0.8f});
    points.push_back({cx, cy - hairline - 1.0f});
    points.push_back({cx - w * 0.3f, cy - hairline - 0.8f});
    points.push_back({cx - w * 0.62f, cy - hairline + temple});
    points.push_back({cx - w + 2.5f, cy - hairline * 0.45f});
    points.push_back({cx - w + 1.0f, cy + sideburn});
    pt.polygon(points, c);
}

void drawHair(const Painter& pt, float cx, float cy, const Look& l, bool covered)
{
    const Rgb c = l.hairTone;
    const Rgb dark = shade(c, 0.75f);
    const Rgb light = mix(c, {255, 255, 255}, 0.18f);
    const float top = cy - l.faceLength;
    switch (l.hair) {
    case kCrop:
        hairCap(pt, cx, cy, l, 2.2f, 15.0f, 2.0f, 2.0f, c);
        break;
    case kSidePart:
        hairCap(pt, cx, cy, l, 3.0f, 15.5f, 2.0f, 1.5f, c);
        if (!covered) {
            pt.polygon({{cx - l.faceWidth + 2, cy - 13}, {cx - 4, top + 1}, {cx + l.faceWidth - 1, cy - 15},
                        {cx + 4, cy - 17.5f}},
                       c);
            pt.curve(cx - 6, top + 0.5f, cx - 8, cy - 18, cx - 9, cy - 14, 0.8f, light, 140);
        }
        break;
    case kBuzz:
        hairCap(pt, cx, cy, l, 0.8f, 15.5f, 1.5f, 0.5f, mix(c, l.skinTone, 0.3f));
        break;
    case kReceding:
        hairCap(pt, cx, cy, l, 1.8f, 21.0f, 4.5f, 1.5f, c);
        if (!covered)
            pt.ellipse(cx, cy - 20.5f, l.faceWidth * 0.35f, 3.2f, l.skinTone);
        break;
    case kBald:
        for (int side : {-1, 1})
            pt.ellipse(cx + side * (l.faceWidth - 1.2f), cy - 5, 2.6f, 8.0f, c);
        if (!covered)
            pt.ellipse(cx - 5, top + 6, 6.0f, 3.0f, {255, 255, 255}, 45);
        break;
    case kSwept:
        hairCap(pt, cx, cy, l, 4.0f, 14.0f, 1.5f, 4.0f, c);
        if (!covered) {
            pt.polygon({{cx + l.faceWidth - 1, cy - 16}, {cx + 3, top - 1}, {cx - l.faceWidth + 1, cy - 11},
                        {cx - 8, cy - 15}},
                       c);
            pt.curve(cx + 8, top + 1, cx, cy - 18, cx - 10, cy - 12, 0.8f, light, 140);
            pt.curve(cx + 12, top + 4, cx + 3, cy - 17, cx - 5, cy - 14, 0.7f, dark, 150);
        }
        break;
    case kQuiff:
        hairCap(pt, cx, cy, l, 2.0f, 16.0f, 2.0f, 1.0f, c);
        if (!covered) {
            pt.ellipse(cx + 2, top - 1, l.faceWidth * 0.7f, 6.0f, c);
            pt.curve(cx - 8, top - 2, cx + 2, top - 7, cx + 12, top - 1, 0.8f, light, 150);
        }
        break;
    case kCurly:
        hairCap(pt, cx, cy, l, 4.0f, 15.0f, 1.5f, 1.0f, c);
        if (!covered)
            for (int k = 0; k < 14; ++k) {
                const float a = kPi + kPi * k / 13.0f;
                pt.ellipse(cx + (l.faceWidth + 3) * std::cos(a), cy - 2 + (l.faceLength + 3) * std::sin(a), 3.0f,
                           3.0f, k % 2 ? dark : c);
            }
        break;
    case kTwists:
        hairCap(pt, cx, cy, l, 5.0f, 15.0f, 1.5f, 1.0f, c);
        if (!covered)
            for (int k = 0; k < 9; ++k) {
                const float x = cx - l.faceWidth + 3 + k * (l.faceWidth * 2 - 6) / 8.0f;
                pt.stroke(x, top - 4 + std::fabs(x - cx) * 0.25f, x + 1, cy - 14, 1.2f, dark);
            }
        break;
    case kHighTop:
        hairCap(pt, cx, cy, l, 2.5f, 15.0f, 1.0f, 0.5f, c);
        if (!covered) {
            pt.polygon({{cx - l.faceWidth + 1, top + 6}, {cx - l.faceWidth + 2.5f, top - 5}, {cx - l.faceWidth + 5, top - 7.5f},
                        {cx + l.faceWidth - 5, top - 7.5f}, {cx + l.faceWidth - 2.5f, top - 5}, {cx + l.faceWidth - 1, top + 6}},
                       c);
            pt.stroke(cx - l.faceWidth + 4, top - 7, cx + l.faceWidth - 4, top - 7, 0.8f, light, 110);
        }
        break;
    default:
        break;
    }
}

void drawHeadwear(const Painter& pt, float cx, float cy, const Look& l)
{
    const float top = cy - l.faceLength;
    const Rgb cap = l.kit.shirt;
    const Rgb edge = shade(cap, 0.7f);
    std::vector<std::pair<float, float>> crown;
    if (l.headwear == kCap) {
        Painter::arc(crown, cx, cy - 9, l.faceWidth + 2.5f, l.faceLength - 6, kPi, 2 * kPi);
        pt.polygon(crown, cap);
        pt.stroke(cx, top - 2, cx, cy - 10, 0.6f, edge, 160);
        pt.ellipse(cx, top + 1, 1.6f, 1.2f, l.kit.trim);
        // The peak, seen from the front.
        pt.ellipse(cx, cy - 10, l.faceWidth + 4, 3.6f, edge);
        pt.ellipse(cx, cy - 10.8f, l.faceWidth + 3, 2.6f, cap);
        pt.ellipse(cx, cy - 7.5f, l.faceWidth - 2, 1.5f, {0, 0, 0}, 50);
        pt.ellipse(cx, cy - 13, 3.0f, 2.0f, l.kit.trim);
    } else if (l.headwear == kHeadband) {
        // A sweatband across the forehead, in the kit's trim.
        pt.curve(cx - l.faceWidth - 0.8f, cy - 12.5f, cx, cy - 17.5f, cx + l.faceWidth + 0.8f, cy - 12.5f, 3.4f,
                 l.kit.trim);
    } else if (l.headwear == kSunHat) {
        Painter::arc(crown, cx, cy - 11, l.faceWidth + 1.5f, l.faceLength - 5, kPi, 2 * kPi);
        pt.polygon(crown, cap);
        pt.stroke(cx - l.faceWidth, cy - 14, cx + l.faceWidth, cy - 14, 2.2f, l.kit.trim);
        pt.ellipse(cx, cy - 11, l.faceWidth + 11, 4.5f, edge);
        pt.ellipse(cx, cy - 11.8f, l.faceWidth + 10, 3.4f, cap);
        pt.ellipse(cx, cy - 7.8f, l.faceWidth - 1, 1.6f, {0, 0, 0}, 55);
    }
}

// The jaw: the lower of the two ellipses the face is drawn as.
struct Jaw {
    float x, y, rx, ry;
};

Jaw jawOf(float cx, float cy, const Look& l)
{
    return {cx, cy + 6, l.faceWidth * l.jaw, l.faceLength * 0.72f};
}

// The bearded part of the jaw, from the sideburns round the chin and up
// over the lip, kept a little inside the jaw's edge.
std::vector<std::pair<float, float>> beardOutline(float cx, float cy, const Look& l)
{
    const Jaw jaw = jawOf(cx, cy, l);
    const float rx = jaw.rx * 0.96f, ry = jaw.ry * 0.96f;
    const float mouthY = cy + 14.5f;
    // From the sideburn on the right (y = cy + 4) under the chin to the left.
    const float top = std::asin(std::clamp((cy + 4 - jaw.y) / ry, -1.0f, 0.0f));
    std::vector<std::pair<float, float>> outline;
    Painter::arc(outline, jaw.x, jaw.y, rx, ry, top, kPi - top);
    outline.push_back({cx - l.mouthWidth - 2, mouthY - 3});
    outline.push_back({cx + l.mouthWidth + 2, mouthY - 3});
    return outline;
}

// Beards are painted opaque and stay on the jaw: stubble as a shade of the
// skin towards the hair, a full beard in the hair's colour.
void drawBeard(const Painter& pt, float cx, float cy, const Look& l)
{
    const Rgb c = l.hairTone;
    const float mouthY = cy + 14.5f;
    switch (l.beard) {
    case kStubble: {
        const Rgb shadow = mix(l.skinTone, c, 0.3f);
        pt.polygon(beardOutline(cx, cy, l), shadow);
        pt.ellipse(cx, mouthY - 2.5f, l.mouthWidth * 0.9f, 2.0f, mix(l.skinTone, c, 0.35f));
        break;
    }
    case kMoustache:
        pt.curve(cx - l.mouthWidth - 0.5f, mouthY + 1, cx, mouthY - 5, cx + l.mouthWidth + 0.5f, mouthY + 1, 2.2f, c);
        break;
    case kGoatee:
        pt.curve(cx - l.mouthWidth + 0.5f, mouthY, cx, mouthY - 4.5f, cx + l.mouthWidth - 0.5f, mouthY, 1.6f, c);
        pt.ellipse(cx, mouthY + 5.0f, 3.8f, 3.2f, c);
        break;
    case kFullBeard:
        pt.polygon(beardOutline(cx, cy, l), c);
        break;
    default:
        break;
    }
}

// Draws on `s`, the oversampled canvas (the backdrop covers all of it), and
// returns the portrait.
SDL_Surface* drawPortrait(SDL_Surface* s, const Look& l)
{
    const int big = kPortraitSize * kOversample;
    const Painter pt{s};
    // A studio backdrop, tinted by the kit's trim, lit behind the head.
    const Rgb backTop = mix({150, 168, 184}, l.kit.trim, 0.12f);
    gradient(s, 0, 0, big - 1, big - 1, backTop, shade(backTop, 0.62f));
    pt.ellipse(58, 48, 44, 42, {255, 255, 255}, 16);

    const float cx = 58 + l.headX, cy = 52 + l.headY;
    const Rgb skin = l.skinTone;
    const Rgb skinShade = shade(skin, 0.82f);
    const Rgb skinDeep = shade(skin, 0.68f);
    const bool covered = l.headwear == kCap || l.headwear == kSunHat;

    // Shoulders and shirt, collar in the trim colour.
    const Rgb shirt = l.kit.shirt;
    pt.ellipse(58, 132, l.shoulders, 40, shade(shirt, 0.8f));
    pt.ellipse(58, 134, l.shoulders - 3, 39, shirt);
    pt.ellipse(58 - l.shoulders * 0.45f, 106, l.shoulders * 0.3f, 6, mix(shirt, {255, 255, 255}, 0.18f), 120);
    for (int side : {-1, 1})
        pt.curve(58 + side * (l.neck + 4), 95, 58 + side * l.shoulders * 0.6f, 96, 58 + side * (l.shoulders - 4), 112,
                 2.2f, l.kit.trim);
    // The neck, its shadow under the jaw, and the collar around it.
    pt.polygon({{cx - l.neck, cy + 14}, {cx + l.neck, cy + 14}, {58 + l.neck + 1, 99}, {58 - l.neck - 1, 99}},
               skinShade);
    pt.ellipse(cx, cy + l.faceLength * 0.8f, l.neck + 1, 5, skinDeep, 160);
    pt.polygon({{58 - l.neck - 5, 93}, {58, 108}, {58 + l.neck + 5, 93}, {58 + l.neck + 1, 91}, {58, 103},
                {58 - l.neck - 1, 91}},
               l.kit.trim);
    pt.polygon({{58 - l.neck - 1, 91}, {58, 103}, {58 + l.neck + 1, 91}, {58 + l.neck - 1, 97}, {58, 99},
                {58 - l.neck + 1, 97}},
               skinShade);

    // Ears, head and jaw.
    for (int side : {-1, 1}) {
        pt.ellipse(cx + side * (l.faceWidth - 0.5f), cy + 1, 3.6f, l.earSize, skinShade);
        pt.ellipse(cx + side * (l.faceWidth + 0.3f), cy + 1.5f, 1.6f, l.earSize * 0.6f, skinDeep, 150);
    }
    pt.ellipse(cx, cy - 4, l.faceWidth, l.faceLength * 0.82f, skin);
    const Jaw jaw = jawOf(cx, cy, l);
    pt.ellipse(jaw.x, jaw.y, jaw.rx, jaw.ry, skin);
    // The lit side of the face.
    pt.ellipse(cx - l.faceWidth * 0.35f, cy - 6, l.faceWidth * 0.45f, l.faceLength * 0.5f, {255, 255, 255}, 22);
    pt.ellipse(cx + l.faceWidth * 0.72f, cy + 2, l.faceWidth * 0.26f, l.faceLength * 0.5f, {0, 0, 0}, 12);

    drawHair(pt, cx, cy, l, covered);

    // Eyes and eyebrows.
    const float eyeY = cy - 2;
    for (int side : {-1, 1}) {
        const float ex = cx + side * l.eyeGap;
        pt.ellipse(ex, eyeY + 0.3f, 3.4f, 1.9f, {236, 234, 228});
        pt.ellipse(ex, eyeY + 0.2f, 1.75f, 1.75f, l.eyeTone);
        pt.ellipse(ex, eyeY + 0.2f, 0.8f, 0.8f, {12, 10, 10});
        pt.curve(ex - 3.8f, eyeY + 0.4f, ex, eyeY - 2.8f, ex + 3.8f, eyeY + 0.4f, 0.9f, skinDeep);
        pt.curve(ex - 4.2f * side, eyeY - 5 + l.browTilt, ex, eyeY - 7, ex + 4.6f * side, eyeY - 5.5f - l.browTilt * 0.5f,
                 l.browWeight, shade(l.hairColour >= 4 && l.grey < 0.3f ? shade(l.hairTone, 0.7f) : l.hairTone, 0.9f));
        if (l.lines > 0)
            pt.curve(ex - 2.5f, eyeY + 3.2f, ex, eyeY + 4.5f, ex + 2.5f, eyeY + 3.2f, 0.5f, skinDeep,
                     static_cast<uint8_t>(70 + 80 * l.lines));
    }

    // Nose.
    pt.curve(cx - 0.8f, eyeY + 1, cx - 1.6f, eyeY + l.noseLength * 0.6f, cx - l.noseWidth * 0.5f,
             eyeY + l.noseLength, 0.8f, skinDeep, 160);
    pt.ellipse(cx, eyeY + l.noseLength + 0.6f, l.noseWidth, 1.7f, skinShade);
    pt.ellipse(cx - l.noseWidth * 0.55f, eyeY + l.noseLength + 1, 0.9f, 0.7f, skinDeep);
    pt.ellipse(cx + l.noseWidth * 0.55f, eyeY + l.noseLength + 1, 0.9f, 0.7f, skinDeep);

    // Mouth.
    const float mouthY = cy + 14.5f;
    const Rgb lip = mix(skin, {150, 66, 70}, l.skin >= 5 ? 0.25f : 0.4f);
    pt.ellipse(cx, mouthY + 0.9f, l.mouthWidth * 0.75f, 1.6f, lip);
    pt.curve(cx - l.mouthWidth, mouthY - l.smile * 0.5f, cx, mouthY + l.smile, cx + l.mouthWidth,
             mouthY - l.smile * 0.5f, 0.9f, shade(lip, 0.55f));

    // Age lines: the forehead, and from the nose to the mouth.
    if (l.lines > 0) {
        const uint8_t a = static_cast<uint8_t>(50 + 90 * l.lines);
        if (!covered && l.hair != kSwept && l.hair != kSidePart) {
            pt.curve(cx - 8, cy - 12.5f, cx, cy - 13.5f, cx + 8, cy - 12.5f, 0.5f, skinDeep, a);
            if (l.lines > 0.5f)
                pt.curve(cx - 6, cy - 10.5f, cx, cy - 11.3f, cx + 6, cy - 10.5f, 0.5f, skinDeep, a);
        }
        for (int side : {-1, 1})
            pt.curve(cx + side * (l.noseWidth + 1.5f), eyeY + l.noseLength, cx + side * (l.noseWidth + 3.5f),
                     mouthY - 2, cx + side * (l.mouthWidth + 1.5f), mouthY + 2, 0.6f, skinDeep, a);
    }

    drawBeard(pt, cx, cy, l);
    // The lips show through the beard.
    if (l.beard == kFullBeard || l.beard == kStubble) {
        pt.ellipse(cx, mouthY + 0.9f, l.mouthWidth * 0.72f, 1.5f, lip);
        pt.curve(cx - l.mouthWidth * 0.9f, mouthY, cx, mouthY + l.smile * 0.8f, cx + l.mouthWidth * 0.9f, mouthY, 0.8f,
                 shade(lip, 0.55f));
    }
    drawHeadwear(pt, cx, cy, l);

    // Averaged down to the portrait's size, framed. Both canvases hold
    // 0x00RRGGBB pixels.
    SDL_Surface* out = newCanvas(kPortraitSize, kPortraitSize, {0, 0, 0});
    SDL_LockSurface(s);
    SDL_LockSurface(out);
    constexpr uint32_t n = kOversample * kOversample;
    for (int y = 0; y < kPortraitSize; ++y) {
        uint32_t* target = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < kPortraitSize; ++x) {
            uint32_t r = 0, g = 0, b = 0;
            for (int dy = 0; dy < kOversample; ++dy) {
                const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                                        (y * kOversample + dy) * s->pitch) +
                                      x * kOversample;
                for (int dx = 0; dx < kOversample; ++dx) {
                    r += (row[dx] >> 16) & 0xFF;
                    g += (row[dx] >> 8) & 0xFF;
                    b += row[dx] & 0xFF;
                }
            }
            target[x] = (r / n) << 16 | (g / n) << 8 | b / n;
        }
    }
    SDL_UnlockSurface(out);
    SDL_UnlockSurface(s);
    frame(out, 0, 0, kPortraitSize - 1, kPortraitSize - 1, shade(l.kit.shirt, 0.6f));
    return out;
}

// A portrait reduced to 29 x 29 mean colours, and the share of those cells
// whose colour differs clearly between two portraits: faces of one club or
// one country differ in more than kLeastDifference of them.
constexpr int kThumb = 29;
constexpr int kCell = kPortraitSize / kThumb;
constexpr double kLeastDifference = 0.05;
// Draws of one player's features before the last is kept whatever it is.
constexpr int kMostDraws = 150;

struct Thumbnail {
    std::vector<int> rgb;
};

Thumbnail thumbnailOf(SDL_Surface* s)
{
    Thumbnail t;
    t.rgb.assign(kThumb * kThumb * 3, 0);
    SDL_LockSurface(s);
    for (int y = 0; y < kThumb * kCell; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < kThumb * kCell; ++x) {
            int* cell = &t.rgb[static_cast<size_t>(((y / kCell) * kThumb + x / kCell) * 3)];
            cell[0] += (row[x] >> 16) & 0xFF;
            cell[1] += (row[x] >> 8) & 0xFF;
            cell[2] += row[x] & 0xFF;
        }
    }
    SDL_UnlockSurface(s);
    for (int& v : t.rgb)
        v /= kCell * kCell;
    return t;
}

double differingShare(const Thumbnail& a, const Thumbnail& b)
{
    int differing = 0;
    for (size_t k = 0; k < a.rgb.size(); k += 3) {
        const int most = std::max({std::abs(a.rgb[k] - b.rgb[k]), std::abs(a.rgb[k + 1] - b.rgb[k + 1]),
                                   std::abs(a.rgb[k + 2] - b.rgb[k + 2])});
        differing += most > 24;
    }
    return static_cast<double>(differing) / (kThumb * kThumb);
}

// Removes the portraits of an earlier run, so that a player renamed or gone
// leaves no picture behind. The folder's other pictures stay.
void removeOldPortraits(const std::string& folder)
{
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return;
    std::vector<std::string> old;
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0)
            old.push_back(folder + "/" + name);
    }
    closedir(dir);
    for (const std::string& path : old)
        unlink(path.c_str());
}

// The sample face: the narrowest jaw and the widest mouth of the features.
Look sampleLook(int beard)
{
    Look l;
    l.faceWidth = 17.7f;
    l.faceLength = 24.0f;
    l.jaw = 0.68f;
    l.mouthWidth = 8.5f;
    l.skinTone = kSkins[2];
    l.hairTone = kHairColours[1];
    l.beard = beard;
    return l;
}

constexpr float kSampleX = 58.0f, kSampleY = 52.0f;

} // namespace

int portraitCanvasSize()
{
    return kPortraitSize * kOversample;
}

void drawSampleBeard(SDL_Surface* canvas, int beard)
{
    drawBeard(Painter{canvas}, kSampleX, kSampleY, sampleLook(beard));
}

bool onSampleJaw(int x, int y)
{
    const Jaw jaw = jawOf(kSampleX, kSampleY, sampleLook(kShaven));
    // The pixel's centre in portrait units, the painter's zoom undone.
    const float zx = (static_cast<float>(x) + 0.5f) / kOversample;
    const float zy = (static_cast<float>(y) + 0.5f) / kOversample;
    const float dx = (kZoomX + (zx - kZoomX) / kZoom - jaw.x) / jaw.rx;
    const float dy = (kZoomY + (zy - kZoomY) / kZoom - jaw.y) / jaw.ry;
    return dx * dx + dy * dy <= 1.0f;
}

int makePlayerPortraits(const std::string& game)
{
    copyFieldText(g_basePath, (game + "/db/wtt").c_str());
    copyFieldText(g_mirrorPath, (game + "/db/wtt").c_str());
    g_useMirror = 0;
    if (!Read_Players() || db_players.empty()) {
        fprintf(stderr, "assetmaker: no players in %s/db/wtt\n", game.c_str());
        return -1;
    }
    removeOldPortraits(game + "/graphics/pics/players");

    // Faces already drawn, by country and by club. A player whose features
    // repeat one of his country's or his club's is drawn again with other
    // features, and so is one whose picture comes out too close to one of
    // his squad's: his club's, or his country's when he has no club (such
    // a country's players are its squad).
    struct Drawn {
        std::set<decltype(Look().key())> keys;
        std::vector<Thumbnail> faces;
    };
    std::map<int, Drawn> byCountry, byClub;
    int made = 0;
    SDL_Surface* canvas = newCanvas(kPortraitSize * kOversample, kPortraitSize * kOversample, {0, 0, 0});
    for (size_t k = 0; k < db_players.size(); ++k) {
        const CPlayer& p = db_players[k];
        const Role role = roleOf(static_cast<int>(k));
        std::vector<Drawn*> groups = {&byCountry[p.mi_nationality]};
        // Club ids start at 1000; the table gives 0 or -1 for no club.
        for (int32_t club : {p.mi_nhTeam, p.mi_shTeam})
            if (club > 0)
                groups.push_back(&byClub[club]);
        std::vector<Drawn*> squads(groups.begin() + (groups.size() > 1 ? 1 : 0), groups.end());
        Look look;
        SDL_Surface* portrait = nullptr;
        Thumbnail face;
        for (int salt = 0;; ++salt) {
            look = drawLook(p, role, static_cast<uint64_t>(salt));
            const bool last = salt >= kMostDraws;
            bool taken = false;
            for (const Drawn* g : groups)
                taken = taken || g->keys.count(look.key()) > 0;
            if (taken && !last)
                continue;
            portrait = drawPortrait(canvas, look);
            face = thumbnailOf(portrait);
            bool close = false;
            for (const Drawn* g : squads)
                for (const Thumbnail& other : g->faces)
                    close = close || differingShare(face, other) < kLeastDifference;
            if (!close || last)
                break;
            SDL_FreeSurface(portrait);
        }
        for (Drawn* g : groups)
            g->keys.insert(look.key());
        for (Drawn* g : squads)
            g->faces.push_back(face);
        if (emit(portrait, game + "/" + playerPictureFile(kPlayerPicturePngFormat, p)))
            ++made;
    }
    SDL_FreeSurface(canvas);
    db_players.clear();
    return made;
}
