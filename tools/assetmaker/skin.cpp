// The standard skin, the shell's embedded pictures, the title picture and
// the default player pictures.
#include <cmath>
#include <cstring>

#include "designs.h"
#include "gui/picture_files.h"

using namespace skin;

namespace {
bool has(const std::string& s, const char* part)
{
    return s.find(part) != std::string::npos;
}

// A horizontal bar of the height in three shades: light top edge, body,
// dark bottom edge.
void bar(SDL_Surface* s, Rgb body)
{
    gradient(s, 0, 0, s->w - 1, s->h - 1, shade(body, 1.25f), shade(body, 0.8f));
    line(s, 0, 0, s->w - 1, 0, shade(body, 1.6f));
    line(s, 0, s->h - 1, s->w - 1, s->h - 1, shade(body, 0.5f));
}

// One piece of a three-piece horizontal element: the left and right ends are
// rounded over magenta, the middle is one column repeated.
SDL_Surface* piece(int w, int h, Rgb body, int side)
{
    SDL_Surface* s = newCanvas(w, h, kMagenta);
    SDL_Surface* full = newCanvas(w * 2 + 30, h, kMagenta);
    roundedBoxRGBA(full, 0, 0, static_cast<Sint16>(full->w - 1), static_cast<Sint16>(h - 1), static_cast<Sint16>(w > 3 ? 4 : 1),
                   body.r, body.g, body.b, 255);
    SDL_Surface* shaded = newCanvas(full->w, h, kMagenta);
    bar(shaded, body);
    // Keep the rounded outline of the full shape, filled with the shaded bar.
    SDL_LockSurface(full);
    SDL_LockSurface(shaded);
    Uint32 key = SDL_MapRGB(full->format, 255, 0, 255);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < full->w; ++x) {
            Uint32* f = reinterpret_cast<Uint32*>(static_cast<Uint8*>(full->pixels) + y * full->pitch) + x;
            Uint32* g = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shaded->pixels) + y * shaded->pitch) + x;
            if (*f != key)
                *f = *g;
        }
    SDL_UnlockSurface(shaded);
    SDL_UnlockSurface(full);
    SDL_Rect src;
    src.x = static_cast<Sint16>(side < 0 ? 0 : side > 0 ? full->w - w : (full->w - w) / 2);
    src.y = 0;
    src.w = static_cast<Uint16>(w);
    src.h = static_cast<Uint16>(h);
    SDL_BlitSurface(full, &src, s, nullptr);
    SDL_FreeSurface(full);
    SDL_FreeSurface(shaded);
    return s;
}

int sideOf(const std::string& name)
{
    if (has(name, "left"))
        return -1;
    if (has(name, "right"))
        return 1;
    return 0;
}

// The navigation bar's picture buttons: an icon on a round plate.
void navIcon(SDL_Surface* s, const std::string& name, bool over)
{
    Rgb plate = over ? kGold : kNavy;
    Rgb ink = over ? kNavy : kCream;
    disc(s, 20, 20, 18, shade(plate, 0.7f));
    disc(s, 20, 20, 16, plate);
    if (has(name, "news")) {
        box(s, 10, 11, 30, 29, ink);
        for (int y = 14; y < 28; y += 4)
            line(s, 12, y, 28, y, plate);
    } else if (has(name, "jobs")) {
        box(s, 10, 15, 30, 29, ink);
        frame(s, 15, 11, 25, 15, ink);
    } else if (has(name, "team")) {
        for (int i = 0; i < 3; ++i) {
            disc(s, 12 + i * 8, 15, 3, ink);
            box(s, 9 + i * 8, 19, 15 + i * 8, 28, ink);
        }
    } else if (has(name, "world")) {
        ring(s, 20, 20, 11, ink);
        line(s, 9, 20, 31, 20, ink);
        line(s, 20, 9, 20, 31, ink);
        ellipseRGBA(s, 20, 20, 5, 11, ink.r, ink.g, ink.b, 255);
    } else if (has(name, "options")) {
        disc(s, 20, 20, 8, ink);
        disc(s, 20, 20, 3, plate);
        for (int i = 0; i < 8; ++i) {
            double a = i * M_PI / 4;
            disc(s, 20 + static_cast<int>(std::cos(a) * 10), 20 + static_cast<int>(std::sin(a) * 10), 2, ink);
        }
    } else if (has(name, "save")) {
        box(s, 11, 11, 29, 29, ink);
        box(s, 14, 11, 26, 17, plate);
        box(s, 14, 21, 26, 29, plate);
    } else if (has(name, "comps")) {
        box(s, 14, 10, 26, 20, ink);
        box(s, 18, 20, 22, 26, ink);
        box(s, 13, 26, 27, 29, ink);
    } else if (has(name, "search")) {
        ring(s, 17, 17, 7, ink);
        ring(s, 17, 17, 6, ink);
        line(s, 22, 22, 29, 29, ink, 3);
    }
}

void makeSkinImage(const std::string& path, const std::string& name)
{
    SDL_Surface* s = nullptr;
    if (name == "background.png") {
        s = newCanvas(1024, 768, kDeep);
        // Mown stripes under a dark wash.
        for (int x = 0; x < 1024; x += 64)
            box(s, x, 0, x + 31, 767, shade(kDeep, 1.12f));
        gradient(s, 0, 0, 1023, 110, kNavy, shade(kNavy, 0.7f));
        line(s, 0, 110, 1023, 110, kGold);
        box(s, 0, 740, 1023, 767, shade(kNavy, 0.7f));
        line(s, 0, 740, 1023, 740, kGold);
    } else if (name == "Panels/simupdate.png") {
        s = newCanvas(300, 100, kNavy);
        gradient(s, 0, 0, 299, 99, shade(kNavy, 1.3f), shade(kNavy, 0.8f));
        frame(s, 0, 0, 299, 99, kGold);
        frame(s, 1, 1, 298, 98, shade(kGold, 0.6f));
    } else if (has(name, "Dialog/")) {
        // The title bar is 45 pixels high and the bottom frame 22: the body
        // lies between. Left pieces are 23 wide, middles 5, right pieces 18.
        int side = sideOf(name);
        int w = side < 0 ? 23 : side > 0 ? 18 : 5;
        if (has(name, "top_")) {
            s = piece(w, 45, kNavy, side);
            line(s, 0, 44, w - 1, 44, kGold);
        } else if (has(name, "bottom_")) {
            s = piece(w, 22, kNavy, side);
            line(s, 0, 0, w - 1, 0, kGold);
        } else {
            s = newCanvas(8, 8, {123, 123, 123});
        }
    } else if (has(name, "DropDown/")) {
        // 25 high: a 5-pixel left end, a one-pixel middle, an 18-pixel arrow.
        int side = sideOf(name);
        s = newCanvas(side > 0 ? 18 : side < 0 ? 5 : 1, 25, kCream);
        box(s, 0, 0, s->w - 1, 24, kNavy);
        line(s, 0, 0, s->w - 1, 0, kGold);
        line(s, 0, 24, s->w - 1, 24, kGold);
        if (side < 0)
            line(s, 0, 0, 0, 24, kGold);
        if (side > 0) {
            bar(s, shade(kNavy, 1.4f));
            line(s, 17, 0, 17, 24, kGold);
            triangle(s, 4, 10, 13, 10, 8, 16, kGold);
        }
    } else if (has(name, "Header/")) {
        bool major = has(name, "major");
        int h = major ? 30 : 24;
        int side = sideOf(name);
        s = piece(5, h, major ? kNavy : kField, side);
        if (major)
            line(s, 0, h - 1, s->w - 1, h - 1, kGold);
    } else if (has(name, "Buttons/general") || has(name, "Buttons/navbutton")) {
        bool nav = has(name, "navbutton");
        Rgb body = nav ? kNavy : kField;
        if (has(name, "over"))
            body = nav ? shade(kNavy, 1.6f) : kLeaf;
        if (has(name, "clicked"))
            body = kGold;
        int side = sideOf(name);
        // Ends of 10 pixels and a 5-pixel middle, repeated every 5.
        s = piece(side == 0 ? 5 : 10, nav ? 30 : 23, body, side);
    } else if (has(name, "Buttons/cont")) {
        Rgb body = kField;
        if (has(name, "over"))
            body = kLeaf;
        else if (has(name, "clicked"))
            body = kGold;
        else if (has(name, "disabled"))
            body = kGrey;
        s = newCanvas(130, 40, kMagenta);
        roundedBoxRGBA(s, 0, 0, 129, 39, 8, kGold.r, kGold.g, kGold.b, 255);
        roundedBoxRGBA(s, 2, 2, 127, 37, 7, body.r, body.g, body.b, 255);
        centredText(s, "Continue", 16, has(name, "clicked") ? kNavy : kCream);
    } else if (has(name, "Buttons/sp_bowl")) {
        Rgb body = has(name, "over") ? kLeaf : has(name, "down") ? kGold : has(name, "dis") ? kGrey : kField;
        s = newCanvas(100, 30, kMagenta);
        roundedBoxRGBA(s, 0, 0, 99, 29, 6, body.r, body.g, body.b, 255);
        disc(s, 18, 15, 7, {190, 24, 30});
        text(s, "Bowl", 58, 6, 13, kCream);
    } else if (has(name, "Buttons/")) {
        s = newCanvas(40, 40, kMagenta);
        navIcon(s, name, has(name, "_over"));
    } else if (has(name, "Scrollbar/")) {
        s = newCanvas(16, 16, kNavy);
        bar(s, kNavy);
        if (has(name, "leftbut"))
            triangle(s, 4, 8, 11, 3, 11, 13, kGold);
        else if (has(name, "rightbut"))
            triangle(s, 11, 8, 4, 3, 4, 13, kGold);
        else if (has(name, "topbut"))
            triangle(s, 8, 4, 3, 11, 13, 11, kGold);
        else if (has(name, "botbut"))
            triangle(s, 8, 11, 3, 4, 13, 4, kGold);
        // The thumb is these pieces laid every pixel or two along the bar:
        // each runs the piece's full length, so the thumb reads as one bar.
        else if (has(name, "scroller"))
            box(s, 3, 0, 12, 15, kGold);
        else if (has(name, "bh_mid"))
            box(s, 0, 3, 15, 12, kGold);
        else if (has(name, "_mid"))
            box(s, 3, 3, 12, 12, kGold);
    } else if (has(name, "Tickbox/")) {
        bool radio = has(name, "radio");
        bool over = has(name, "over");
        bool disabled = has(name, "disabled");
        s = newCanvas(16, 16, kMagenta);
        Rgb face = disabled ? Rgb{190, 190, 186} : kWhite;
        Rgb edge = over ? kGold : kNavy;
        if (radio) {
            disc(s, 8, 8, 7, edge);
            disc(s, 8, 8, 5, face);
            disc(s, 8, 8, 3, disabled ? kGrey : kField);
        } else {
            box(s, 0, 0, 15, 15, edge);
            box(s, 2, 2, 13, 13, face);
            if (has(name, "checked")) {
                line(s, 4, 8, 7, 11, disabled ? kGrey : kField, 2);
                line(s, 7, 11, 12, 4, disabled ? kGrey : kField, 2);
            }
        }
    }
    if (s)
        emit(s, path);
}

void makePanel(const std::string& path, const std::string& file)
{
    SDL_Surface* s = nullptr;
    if (has(file, "sidebar")) {
        // The side bar of the pages fills the navigation panel's column
        // (165 wide, from under the header to the footer); the match
        // screen's batting and bowling sidebars hold the player panel from
        // the header to the footer, left of its score panels.
        const bool pages = has(file, "sidebar2");
        int w = pages ? 165 : 195;
        int h = 642;
        s = newCanvas(w, h, kNavy);
        gradient(s, 0, 0, w - 1, h - 1, shade(kNavy, 1.2f), shade(kNavy, 0.7f));
        frame(s, 0, 0, w - 1, h - 1, kGold);
        Rgb accent = has(file, "bat") ? Rgb{222, 196, 140} : has(file, "bowl") ? Rgb{190, 24, 30} : kLeaf;
        box(s, 1, 1, w - 2, 24, shade(accent, 0.8f));
        line(s, 1, 25, w - 2, 25, kGold);
    } else if (has(file, "navbar")) {
        s = newCanvas(1024, 110, kNavy);
        // No rule at its foot: the pages' tables start above it.
        gradient(s, 0, 0, 1023, 109, shade(kNavy, 1.3f), shade(kNavy, 0.75f));
    } else if (has(file, "footer")) {
        s = newCanvas(1024, 28, kNavy);
        bar(s, shade(kNavy, 0.9f));
        line(s, 0, 0, 1023, 0, kGold);
    } else if (has(file, "header")) {
        s = newCanvas(1024, 40, kField);
        bar(s, kField);
        line(s, 0, 39, 1023, 39, kGold);
    }
    if (s)
        emit(s, path);
}

void pointer(SDL_Surface* s, bool busy)
{
    Sint16 vx[7] = {0, 0, 4, 7, 9, 7, 11};
    Sint16 vy[7] = {0, 15, 11, 17, 16, 10, 10};
    filledPolygonRGBA(s, vx, vy, 7, 250, 250, 250, 255);
    polygonRGBA(s, vx, vy, 7, 10, 10, 10, 255);
    if (busy) {
        disc(s, 14, 18, 5, kGold);
        line(s, 14, 18, 14, 14, kInk);
        line(s, 14, 18, 17, 18, kInk);
    }
}

void title(SDL_Surface* s)
{
    gradient(s, 0, 0, 1023, 330, {70, 130, 200}, {200, 225, 240});
    // Stands under the sky.
    box(s, 0, 250, 1023, 330, {120, 124, 136});
    for (int y = 256; y < 330; y += 8)
        line(s, 0, y, 1023, y, {100, 104, 116});
    box(s, 0, 244, 1023, 250, kNavy);
    for (int x = 0; x < 1024; x += 128) {
        box(s, x + 60, 200, x + 64, 250, kGrey);
        box(s, x + 52, 192, x + 72, 200, {240, 240, 220});
    }
    // The field in stripes, the square and a set of stumps.
    gradient(s, 0, 330, 1023, 767, {60, 140, 70}, {26, 80, 40});
    for (int y = 330; y < 768; y += 48)
        box(s, 0, y, 1023, y + 23, {52, 128, 64});
    Sint16 px[4] = {470, 554, 640, 384};
    Sint16 py[4] = {340, 340, 767, 767};
    filledPolygonRGBA(s, px, py, 4, 210, 188, 128, 255);
    box(s, 420, 500, 604, 503, kWhite);
    for (int i = 0; i < 3; ++i)
        box(s, 496 + i * 14, 420, 501 + i * 14, 500, {240, 228, 196});
    box(s, 494, 416, 530, 420, {200, 170, 110});
    disc(s, 600, 470, 9, {190, 24, 30});
    // The name plate.
    roundedBoxRGBA(s, 262, 60, 762, 190, 18, kNavy.r, kNavy.g, kNavy.b, 255);
    roundedRectangleRGBA(s, 266, 64, 758, 186, 16, kGold.r, kGold.g, kGold.b, 255);
    text(s, "KESTROVE", 512, 76, 72, kGold, true, true);
    text(s, "Cricket Coach", 512, 156, 20, kCream);
}

void personPicture(SDL_Surface* s, Rgb kit, const char* label)
{
    gradient(s, 0, 0, s->w - 1, s->h - 1, {120, 170, 210}, {200, 225, 240});
    filledEllipseRGBA(s, static_cast<Sint16>(s->w / 2), static_cast<Sint16>(s->h + 10), static_cast<Sint16>(s->w / 2 - 6),
                      static_cast<Sint16>(s->h / 2), kit.r, kit.g, kit.b, 255);
    disc(s, s->w / 2, s->h * 2 / 5, s->w / 5, {222, 178, 140});
    box(s, s->w / 2 - s->w / 5, s->h * 2 / 5 - s->w / 5, s->w / 2 + s->w / 5, s->h * 2 / 5 - s->w / 8, kNavy);
    if (label)
        text(s, label, s->w / 2, s->h - 18, 11, kNavy);
    frame(s, 0, 0, s->w - 1, s->h - 1, kGold);
}
}

void makeSkin(const std::string& game, const std::string& name)
{
    for (const SkinFile& file : kSkinFiles) {
        if (file.outsideSkinFolder)
            continue;
        makeSkinImage(game + "/graphics/gui/" + name + "/" + file.name, file.name);
    }
    for (const SkinPanelFile& panel : kSkinPanelFiles) {
        char path[256];
        snprintf(path, sizeof path, panel.format, name.c_str());
        makePanel(game + "/" + path, path);
    }
    char bowl[256];
    snprintf(bowl, sizeof bowl, kSkinChangeBowlSidebarFormat, name.c_str());
    makePanel(game + "/" + bowl, bowl);
}

// The fielding circle's radius on the ground picture.
constexpr int kFieldingCircleRadius = 125;

void makeEmbedded(const std::string& game)
{
    SDL_Surface* bad = newCanvas(32, 32, {60, 60, 66});
    line(bad, 4, 4, 27, 27, {220, 40, 40}, 3);
    line(bad, 4, 27, 27, 4, {220, 40, 40}, 3);
    emit(bad, game + "/" + kBadPictureFile);

    // The ground from above, as the scorecard's spider of a batsman's shots
    // shows it: the field of play around the ground centre (394, 280) with
    // the boundary at radius 262, the square and the pitch in the middle.
    // 780 wide, so that at 30 pixels into the field editor it ends inside
    // the dialog's frame.
    SDL_Surface* pitch = newCanvas(780, 545, kDeep);
    disc(pitch, 394, 280, 266, kWhite);
    disc(pitch, 394, 280, 262, kField);
    for (int r = 240; r > 0; r -= 40)
        ring(pitch, 394, 280, r, shade(kField, 1.08f));
    // The fielding circle, plain to see: every close and ring position lies
    // inside it, every deep one well outside.
    for (int r = kFieldingCircleRadius - 1; r <= kFieldingCircleRadius + 1; ++r)
        ring(pitch, 394, 280, r, kWhite);
    box(pitch, 360, 220, 428, 340, kLeaf);
    box(pitch, 386, 240, 402, 320, {214, 192, 132});
    for (int y : {252, 308})
        box(pitch, 382, y, 406, y + 1, kWhite);
    emit(pitch, game + "/" + kPitchPictureFile);

    // The small pitch picture the scorecard screen keeps loaded.
    SDL_Surface* small = newCanvas(100, 200, kField);
    box(small, 35, 15, 65, 185, {214, 192, 132});
    for (int y : {30, 170})
        box(small, 31, y, 69, y + 1, kWhite);
    emit(small, game + "/graphics/pics/pitch_small.bmp");

    SDL_Surface* mouse = newCanvas(20, 24, kMagenta);
    pointer(mouse, false);
    emit(mouse, game + "/" + kMousePointerFile);
    SDL_Surface* busy = newCanvas(20, 24, kMagenta);
    pointer(busy, true);
    emit(busy, game + "/" + kMousePointerBusyFile);

    SDL_Surface* icon = newCanvas(32, 32, kMagenta);
    disc(icon, 16, 16, 14, {190, 24, 30});
    arcRGBA(icon, 2, 16, 14, 300, 60, 245, 240, 225, 255);
    arcRGBA(icon, 30, 16, 14, 120, 240, 245, 240, 225, 255);
    emit(icon, game + "/" + kWindowIconFile);

    SDL_Surface* picture = newCanvas(1024, 768, kDeep);
    title(picture);
    emit(picture, game + "/" + kTitlePictureFile);
}

void makePlayerPictures(const std::string& game)
{
    struct Picture {
        const char* path;
        Rgb kit;
        const char* label;
    };
    const Picture pictures[] = {
        {kDefaultPlayerPicture, {244, 244, 236}, nullptr},
        {kGeneratedPlayerPicture, {244, 244, 236}, nullptr},
        {kBatsmanTypePicture, {244, 244, 236}, "Batsman"},
        {kBowlerTypePicture, {244, 244, 236}, "Bowler"},
        {kAllrounderTypePicture, {244, 244, 236}, "All-rounder"},
    };
    for (const Picture& p : pictures) {
        SDL_Surface* s = newCanvas(100, 120, kMagenta);
        personPicture(s, p.kit, p.label);
        emit(s, game + "/" + p.path);
    }
}
