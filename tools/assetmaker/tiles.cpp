// The numbered list's pictures: balls, outcome and delivery tiles, shots,
// form arrows, weather, pitch surfaces, icons, umpire signals, stadium views.
#include <cmath>
#include <cstring>

#include "designs.h"

using namespace skin;

namespace {
// True when s ends with tail. The size test runs first because compare throws when its start lies
// past the end: s "ab" with tail "-new" returns false instead.
bool endsWith(const std::string& s, const char* tail)
{
    size_t n = strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

bool startsWith(const std::string& s, const char* head)
{
    // compare(0, len, head) sets the first strlen(head) characters of s (fewer if s is shorter)
    // against all of head, so a string shorter than head never matches: "WB" against "WBALL" is
    // false.
    return s.compare(0, strlen(head), head) == 0;
}

// A rounded tile with a border, the look of every small game tile.
SDL_Surface* tile(int w, int h, Rgb body, Rgb border)
{
    // The border is a full-size rounded box and the body a second one inset two pixels on every
    // side, so the border shows as a two-pixel rim. On 32 x 32 the body spans 2 to 29, and the
    // canvas's kMagenta fill stays in the corners outside the rounding.
    SDL_Surface* s = newCanvas(w, h, kMagenta);
    roundedBoxRGBA(s, 0, 0, static_cast<Sint16>(w - 1), static_cast<Sint16>(h - 1), 4, border.r, border.g, border.b, 255);
    roundedBoxRGBA(s, 2, 2, static_cast<Sint16>(w - 3), static_cast<Sint16>(h - 3), 3, body.r, body.g, body.b, 255);
    return s;
}

void ball(SDL_Surface* s, Rgb colour, float wear)
{
    // The radius and centre come from the canvas width. On the 24-pixel ball canvas r is 10 and
    // the centre (12, 12), so the highlight disc sits at (9, 9) with radius 2.
    int r = s->w / 2 - 2;
    int c = s->w / 2;
    // Wear darkens the body from factor 1.0 (new) to 0.5 (dead) and dims the highlight from 1.35
    // to 1.05.
    disc(s, c, c, r, shade(colour, 1.0f - wear * 0.5f));
    disc(s, c - r / 3, c - r / 3, r / 4, shade(colour, 1.35f - wear * 0.3f));
    // Of makeBall's wear values only old (0.8) and dead (1.0) exceed 0.6 and get the darker seam.
    // Oldish's 3 / 5.0f is the same float as 0.6f, so it keeps the light seam.
    Rgb seam = wear > 0.6f ? Rgb{170, 160, 140} : Rgb{245, 240, 225};
    // The seam across the ball with its stitches.
    line(s, c - r / 2, c - r + 2, c + r / 2, c + r - 2, seam);
    // Five short strokes cross the seam. With r = 10 the x offsets are -4, -2, 0, 2, 4 and the y
    // offsets -8, -4, 0, 4, 8.
    for (int i = -2; i <= 2; ++i) {
        int x = c + i * r / 5;
        int y = c + i * (r - 2) / 2 / 1;
        line(s, x - 2, y + 1, x + 2, y - 1, seam);
    }
}

void makeBall(const std::string& path, const std::string& base)
{
    // The suffix after "-" picks the wear as index / 5: new 0, newish 0.2, ave 0.4, oldish 0.6,
    // old 0.8, dead 1.0. A name with no listed suffix keeps wear 0.
    static const char* const kWear[6] = {"new", "newish", "ave", "oldish", "old", "dead"};
    bool white = startsWith(base, "WBALL");
    float wear = 0;
    // Every suffix is tested, but no suffix ends another with its dash ("-newish" does not end in
    // "-new"), so at most one matches.
    for (int i = 0; i < 6; ++i)
        if (endsWith(base, (std::string("-") + kWear[i]).c_str()))
            wear = i / 5.0f;
    SDL_Surface* s = newCanvas(24, 24, kMagenta);
    ball(s, white ? Rgb{236, 236, 228} : Rgb{190, 24, 30}, wear);
    emit(s, path);
}

void makeOutcome(const std::string& path, const std::string& base)
{
    struct Outcome {
        const char* name;
        const char* label;
        Rgb body;
    };
    // The outcome tiles are found by exact name, and each draws its label on a tile of its body
    // colour. A name that is neither an outline, CEL, CHA nor in this table emits nothing.
    static const Outcome kOutcomes[] = {
        {"RUN0", "0", {90, 96, 100}},  {"RUN1", "1", kField},  {"RUN2", "2", kField},       {"RUN3", "3", kField},
        {"RUN4", "4", {30, 90, 180}},  {"RUN5", "5", kField},  {"RUN6", "6", {120, 50, 160}}, {"runnb", "NB", {200, 120, 20}},
        {"runwlbw", "LBW", kRed},      {"runwb", "B", kRed},   {"runwct", "CT", kRed},      {"runwide", "WD", {200, 120, 20}},
        {"runbye", "BY", {60, 120, 120}}, {"runst", "ST", kRed}, {"runruno", "RO", kRed},
    };
    // Outline names give a hollow square two pixels thick, gold for "outline1" and white for any
    // other outline name.
    if (startsWith(base, "outline")) {
        SDL_Surface* s = newCanvas(32, 32, kMagenta);
        Rgb c = base == "outline1" ? kGold : kWhite;
        frame(s, 0, 0, 31, 31, c);
        frame(s, 1, 1, 30, 30, c);
        emit(s, path);
        return;
    }
    if (base == "CEL" || base == "CHA") {
        // The marks of a ball's replay, drawn two pixels right of and below
        // the ball's own picture: a badge in its top right corner, clear of
        // the picture's label, the rest see-through, so that the ball reads
        // as what it was (its runs, or how the batsman was out). A wicket's
        // celebration is a gold badge, a chance or an appeal survived an
        // orange one.
        SDL_Surface* s = newCanvas(32, 32, kMagenta);
        // A cream disc of radius 4 under a coloured disc of radius 3 leaves a one-pixel cream rim
        // around the badge.
        disc(s, 25, 3, 4, kCream);
        disc(s, 25, 3, 3, base == "CEL" ? Rgb{240, 200, 30} : Rgb{220, 110, 20});
        emit(s, path);
        return;
    }
    for (const Outcome& o : kOutcomes) {
        if (base == o.name) {
            SDL_Surface* s = tile(32, 32, o.body, kCream);
            // Labels longer than two characters, such as "LBW", drop from size 14 to 10 so they
            // fit the 32-pixel tile.
            centredText(s, o.label, strlen(o.label) > 2 ? 10 : 14, kWhite);
            emit(s, path);
            return;
        }
    }
}

void makeLength(const std::string& path, const std::string& base)
{
    // A strip of pitch with the ball's landing spot.
    SDL_Surface* s = tile(32, 32, {196, 170, 110}, kCream);
    // A lighter strip runs down the middle (x 12 to 19), with a white bar across its top rows 3
    // and 4.
    box(s, 12, 3, 19, 28, {216, 196, 140});
    box(s, 11, 3, 20, 4, kWhite);
    // The landing row defaults to 14. The suffix moves it to 7 for _yo, next to the white bar, to
    // 20 for _sh and to 25 for _bo.
    int y = 14;
    if (endsWith(base, "_sh"))
        y = 20;
    else if (endsWith(base, "_yo"))
        y = 7;
    else if (endsWith(base, "_bo"))
        y = 25;
    disc(s, 16, y, 3, {190, 24, 30});
    emit(s, path);
}

void makeMovement(const std::string& path, const std::string& base)
{
    SDL_Surface* s = tile(32, 32, kNavy, kCream);
    Rgb c = kGold;
    int bend = 0;
    const char* label = nullptr;
    // The sign of bend sets which way the path curves. Names with none of these suffixes stay
    // straight (bend 0).
    if (endsWith(base, "_in") || endsWith(base, "_legcut") || endsWith(base, "_offb"))
        bend = 6;
    else if (endsWith(base, "_out") || endsWith(base, "_offcut") || endsWith(base, "_legb") || endsWith(base, "_wro"))
        bend = -6;
    // _slow and _spe replace the curved path with a text label.
    if (endsWith(base, "_slow"))
        label = "SL";
    else if (endsWith(base, "_spe"))
        label = "SP";
    if (label) {
        centredText(s, label, 12, c);
    } else {
        // The Bezier runs from the bottom (16, 27) through (16 + bend, 16) to the tip (16 + bend /
        // 2, 6). With bend 6 the tip is at x 19 and the arrowhead's apex at (19, 3).
        Sint16 vx[3] = {16, static_cast<Sint16>(16 + bend), static_cast<Sint16>(16 + bend / 2)};
        Sint16 vy[3] = {27, 16, 6};
        bezierRGBA(s, vx, vy, 3, 8, c.r, c.g, c.b, 255);
        triangle(s, 16 + bend / 2 - 4, 8, 16 + bend / 2 + 4, 8, 16 + bend / 2, 3, c);
        // Any name ending in "cut" or "b" (_legcut, _offcut, _offb, _legb among them) gets a white
        // dot at the curve's widest point.
        if (endsWith(base, "cut") || endsWith(base, "b"))
            disc(s, 16 + bend, 17, 2, kWhite);
    }
    emit(s, path);
}

void makeShot(const std::string& path, const std::string& base)
{
    struct Shot {
        const char* name;
        int angle;  // of the bat, degrees from straight down
        const char* label;
    };
    static const Shot kShots[] = {
        {"SHOT_DRIVE", 20, "DR"},  {"SHOT_HOOK", 120, "HK"},  {"SHOT_PULL", 100, "PL"},  {"SHOT_CUT", -90, "CT"},
        {"SHOT_SWEEP", 70, "SW"},  {"SHOT_LEGGLANCE", 40, "GL"}, {"SHOT_ONDRIVE", 30, "ON"}, {"SHOT_FRDEF", 0, "FD"},
        {"SHOT_BDEF", 5, "BD"},    {"SHOT_LEAVE", 170, "LV"}, {"SHOT_STRDRV", 10, "SD"}, {"SHOT_CDRIVE", -30, "CD"},
    };
    std::string name = base;
    // An "_L" suffix is stripped before the table lookup and mirrors the bat by negating the
    // angle.
    bool left = endsWith(name, "_L");
    if (left)
        name = name.substr(0, name.size() - 2);
    for (const Shot& shot : kShots) {
        if (name != shot.name)
            continue;
        SDL_Surface* s = tile(40, 40, kField, kCream);
        // Angles are measured from straight down: the x offset is sin and the y offset is cos.
        // SHOT_DRIVE at 20 degrees gives sin 0.342 x 16 = 5.47 and cos 0.940 x 16 = 15.04.
        // Truncated, that is a line from (20, 12) to (25, 27), or to (15, 27) for "_L", since the
        // cast truncates toward zero.
        double a = (left ? -shot.angle : shot.angle) * M_PI / 180.0;
        int x1 = 20, y1 = 12;
        int x2 = x1 + static_cast<int>(std::sin(a) * 16);
        int y2 = y1 + static_cast<int>(std::cos(a) * 16);
        line(s, x1, y1, x2, y2, {222, 196, 140}, 4);
        // The ball sits three pixels above the line's fixed end at (20, 12). A name not in the
        // table emits nothing.
        disc(s, 20, 9, 3, kWhite);
        text(s, shot.label, 20, 26, 9, kCream);
        emit(s, path);
        return;
    }
}

void makeForm(const std::string& path, const std::string& base)
{
    SDL_Surface* s = newCanvas(16, 16, kMagenta);
    bool bat = startsWith(base, "bat");
    Rgb body = bat ? Rgb{222, 196, 140} : Rgb{190, 24, 30};
    if (bat)
        box(s, 1, 10, 5, 14, body);
    else
        disc(s, 3, 12, 2, body);
    // The level is read from the last character as a digit. The "norm" test comes first, so its
    // level is never used.
    int level = base.back() - '0';
    if (endsWith(base, "norm")) {
        box(s, 7, 7, 14, 9, {230, 200, 40});
    } else if (base.find("_up") != std::string::npos) {
        // Up arrows stack four pixels apart with their apex on top at (11, 1 + 4i). Down arrows
        // have their base on top and their apex at (11, 6 + 4i). Level 3 fills down to row 13 or
        // 14 of the 16.
        for (int i = 0; i < level; ++i)
            triangle(s, 11, 1 + i * 4, 15, 5 + i * 4, 7, 5 + i * 4, {40, 190, 70});
    } else {
        for (int i = 0; i < level; ++i)
            triangle(s, 7, 2 + i * 4, 15, 2 + i * 4, 11, 6 + i * 4, {210, 40, 40});
    }
    emit(s, path);
}

void cloud(SDL_Surface* s, int x, int y, int r, Rgb c)
{
    // Three discs make the bumps, and the box squares off the bottom from y + r/3 to y + r so the
    // cloud has a flat base.
    disc(s, x, y, r, c);
    disc(s, x + r, y + r / 3, r * 3 / 4, c);
    disc(s, x - r, y + r / 3, r * 3 / 4, c);
    box(s, x - r, y + r / 3, x + r, y + r, c);
}

void sun(SDL_Surface* s, int x, int y, int r, Rgb c)
{
    // Eight rays every 45 degrees run from 1.2r to 1.7r outside the disc. With r = 9 that is 10.8
    // and 15.3, truncated to 10 and 15.
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4;
        line(s, x + static_cast<int>(std::cos(a) * r * 1.2), y + static_cast<int>(std::sin(a) * r * 1.2),
             x + static_cast<int>(std::cos(a) * r * 1.7), y + static_cast<int>(std::sin(a) * r * 1.7), c);
    }
    disc(s, x, y, r, c);
}

void makeWeather(const std::string& path, const std::string& base, bool small)
{
    // Small icons fit the 20-pixel rows of the lists that show them.
    int n = small ? 18 : 48;
    SDL_Surface* s = tile(n, n, {110, 170, 220}, kCream);
    // The scenes are laid out on a 48-pixel grid, and K scales them. For the 18-pixel icon k is
    // 0.375, so K(24) = 9 and K(10) = 3.75, which truncates to 3.
    float k = n / 48.0f;
    auto K = [k](int v) { return static_cast<int>(v * k); };
    Rgb sunColour = {250, 210, 40};
    Rgb grey = {150, 154, 160};
    // The name's leading "1-" to "6-" or "RAIN" picks the scene. Any other name leaves the plain
    // sky tile.
    if (startsWith(base, "1-")) {
        cloud(s, K(24), K(22), K(10), grey);
        cloud(s, K(18), K(30), K(8), shade(grey, 0.8f));
    } else if (startsWith(base, "2-")) {
        cloud(s, K(24), K(24), K(11), grey);
    } else if (startsWith(base, "3-")) {
        // Overcast: a grey sky under a blanket of cloud, no sun.
        SDL_FreeSurface(s);
        // The blue tile is freed before s is reassigned, so it does not leak, and the greyer sky
        // replaces it.
        s = tile(n, n, {150, 156, 166}, kCream);
        cloud(s, K(16), K(20), K(9), {200, 203, 208});
        cloud(s, K(32), K(20), K(9), {200, 203, 208});
        cloud(s, K(24), K(30), K(10), {185, 188, 195});
    } else if (startsWith(base, "4-")) {
        sun(s, K(24), K(24), K(9), sunColour);
    } else if (startsWith(base, "5-")) {
        sun(s, K(24), K(24), K(11), {250, 150, 30});
    } else if (startsWith(base, "6-")) {
        sun(s, K(18), K(18), K(8), {250, 150, 30});
        for (int i = 0; i < 3; ++i)
            line(s, K(10 + i * 10), K(38), K(14 + i * 10), K(32), {40, 120, 200});
    } else if (startsWith(base, "RAIN")) {
        // RAIN draws 2 drops for LIGHT, 4 for MID and 6 for any other ending. The drops are 5 grid
        // units apart, and K scales them down for the small icon.
        int drops = endsWith(base, "LIGHT") ? 2 : endsWith(base, "MID") ? 4 : 6;
        cloud(s, K(24), K(18), K(10), grey);
        for (int i = 0; i < drops; ++i)
            line(s, K(12 + i * 5), K(32), K(10 + i * 5), K(41), {40, 90, 200}, small ? 1 : 2);
    }
    emit(s, path);
}

void makeBounce(const std::string& path, const std::string& base)
{
    // The level is parsed from the text after the 13-character "pitchsurface_" prefix.
    // makeListPicture sends every name from the bounce folder here, so base is read from index 13
    // on.
    int level = atoi(base.c_str() + strlen("pitchsurface_"));
    Rgb lush = {90, 150, 70};
    Rgb dusty = {206, 180, 120};
    // The blend weight (level - 1) / 8 runs from 0 at level 1 to 1 at level 9. Level 5 gives 0.5.
    SDL_Surface* s = tile(48, 48, mix(lush, dusty, (level - 1) / 8.0f), kCream);
    // One crack per level, scattered by modular steps. Cracks 0 to 3 start at (6, 8), (19, 15),
    // (32, 22) and (11, 29), since 39 % 34 = 5.
    for (int i = 0; i < level; ++i) {
        int x = 6 + (i * 13) % 34;
        int y = 8 + (i * 7) % 30;
        line(s, x, y, x + 6, y + 4, {120, 90, 50});
    }
    emit(s, path);
}

void makeTurn(const std::string& path, const std::string& base)
{
    int level = atoi(base.c_str() + strlen("turn"));
    SDL_Surface* s = tile(48, 48, {196, 170, 110}, kCream);
    // The curve's end moves 4 pixels right per level: level 3 ends at x 36. The red disc marks the
    // start at (12, 40).
    int bend = level * 4;
    Sint16 vx[3] = {12, 24, static_cast<Sint16>(24 + bend)};
    Sint16 vy[3] = {40, 20, 8};
    bezierRGBA(s, vx, vy, 3, 12, 190, 24, 30, 255);
    disc(s, 12, 40, 3, {190, 24, 30});
    emit(s, path);
}

// A stick figure of a cricketer in white at the size of the picture.
void figure(SDL_Surface* s, int cx, int top, int height, Rgb kit, Rgb skinTone)
{
    // All proportions come from height. At height 28 the head has radius 3, the body spans rows 6
    // to 17 (140 / 8 truncates to 17), and each leg runs from cx -/+ 1 to cx -/+ 3 and is 3 pixels
    // wide.
    int head = height / 8;
    disc(s, cx, top + head, head, skinTone);
    box(s, cx - height / 8, top + 2 * head, cx + height / 8, top + height * 5 / 8, kit);
    line(s, cx - height / 16, top + height * 5 / 8, cx - height / 8, top + height - 1, kit, height / 12 + 1);
    line(s, cx + height / 16, top + height * 5 / 8, cx + height / 8, top + height - 1, kit, height / 12 + 1);
}

// The umpire: black coat, white hat, arms as the signal needs.
void umpire(SDL_Surface* s, const std::string& signal)
{
    // The layout is fixed for makeUmpire's 96 x 128 canvas. Only the centre x comes from the
    // width.
    int cx = s->w / 2;
    Rgb coat = {30, 32, 40};
    Rgb trousers = {60, 60, 66};
    Rgb skinTone = {222, 178, 140};
    Rgb hat = {245, 245, 240};
    disc(s, cx, 28, 11, skinTone);
    box(s, cx - 14, 14, cx + 14, 19, hat);
    box(s, cx - 9, 8, cx + 9, 16, hat);
    box(s, cx - 16, 40, cx + 16, 88, coat);
    line(s, cx - 8, 88, cx - 10, 124, trousers, 7);
    line(s, cx + 8, 88, cx + 10, 124, trousers, 7);
    // The shoulders sit at x cx - 15 and cx + 15 on row 46. arm draws a six-pixel coat-coloured
    // line from a shoulder to the hand and puts a skin disc on the hand.
    int sx = cx - 15, sy = 46, dx = cx + 15;
    auto arm = [&](int fromX, int toX, int toY) { line(s, fromX, sy, toX, toY, coat, 6); disc(s, toX, toY, 4, skinTone); };
    // A signal name not listed below falls to the last branch, with both arms hanging down to row
    // 86.
    if (signal == "out") {
        arm(sx, sx - 8, 84);
        arm(dx, dx + 4, 8);
    } else if (signal == "six") {
        arm(sx, sx - 8, 6);
        arm(dx, dx + 8, 6);
    } else if (signal == "wide") {
        arm(sx, 4, sy);
        arm(dx, s->w - 5, sy);
    } else if (signal == "four1") {
        arm(sx, sx - 8, 84);
        arm(dx, s->w - 6, sy - 10);
    } else if (signal == "four2") {
        arm(sx, sx - 8, 84);
        arm(dx, s->w - 6, sy + 12);
    } else if (signal == "bye") {
        arm(sx, sx - 8, 84);
        arm(dx, dx + 2, 6);
    } else if (signal == "legbye") {
        arm(sx, sx - 8, 84);
        // legbye draws the right leg raised over the straight one already drawn, then puts the
        // right hand on the raised knee.
        line(s, cx + 8, 88, cx + 20, 100, trousers, 7);
        arm(dx, cx + 22, 98);
    } else if (signal == "noball" || signal == "noright" || signal == "noright2") {
        arm(sx, sx - 8, 84);
        // Only noright2 lifts the right arm 6 pixels above shoulder level. noball and noright hold
        // it level.
        arm(dx, s->w - 5, signal == "noright2" ? sy - 6 : sy);
    } else if (signal == "newball") {
        arm(sx, sx - 8, 84);
        arm(dx, dx + 4, 10);
        disc(s, dx + 4, 4, 4, {190, 24, 30});
    } else {
        arm(sx, sx - 4, 86);
        arm(dx, dx + 4, 86);
    }
}

void makeUmpire(const std::string& path, const std::string& base)
{
    // "umpbg" is a sky-and-grass backdrop: the sky gradient covers rows 0 to 80 and the green rows
    // 80 to 149. Every other name draws the umpire, with the name as the signal.
    if (base == "umpbg") {
        SDL_Surface* s = newCanvas(120, 150, kField);
        gradient(s, 0, 0, 119, 80, {120, 180, 230}, {190, 220, 240});
        gradient(s, 0, 80, 119, 149, kLeaf, kField);
        frame(s, 0, 0, 119, 149, kCream);
        emit(s, path);
        return;
    }
    SDL_Surface* s = newCanvas(96, 128, kMagenta);
    umpire(s, base);
    emit(s, path);
}

void stadium(SDL_Surface* s, int variant)
{
    int w = s->w, h = s->h;
    gradient(s, 0, 0, w - 1, h / 3, {110, 170, 225}, {200, 226, 245});
    // Variant 0 and variant 1 get their own stand colours, and any other value gets the third.
    Rgb stand = variant == 0 ? Rgb{130, 130, 140} : variant == 1 ? Rgb{150, 110, 90} : Rgb{100, 110, 130};
    box(s, 0, h / 4, w - 1, h / 2, stand);
    // Darker lines every 6 rows across the stand band suggest rows of seating.
    for (int y = h / 4 + 4; y < h / 2; y += 6)
        line(s, 0, y, w - 1, y, shade(stand, 0.8f));
    box(s, 0, h / 4 - 6, w - 1, h / 4, kNavy);
    // The field ellipse is drawn after the stand. On the 320 x 200 view it is centred at (160,
    // 150) with a vertical radius of 66, so it reaches up to row 84 and covers part of the stand's
    // lower rows before the white line at row 100 is drawn.
    filledEllipseRGBA(s, static_cast<Sint16>(w / 2), static_cast<Sint16>(h * 3 / 4), static_cast<Sint16>(w * 2 / 3),
                      static_cast<Sint16>(h / 3), kField.r, kField.g, kField.b, 255);
    box(s, 0, h / 2, w - 1, h / 2 + 2, kWhite);
    box(s, w / 2 - 8, h / 2 + 20, w / 2 + 8, h - 10, {210, 190, 130});
}

void icon(SDL_Surface* s, const std::string& base)
{
    Rgb red = {190, 24, 30};
    Rgb wood = {222, 196, 140};
    // The blade is a three-pixel line from (x, y) to (x + 7, y + 10). The handle is a dark stroke
    // from (x - 2, y - 3) to the blade's top.
    auto batShape = [&](int x, int y, Rgb c) { line(s, x, y, x + 7, y + 10, c, 3); line(s, x - 2, y - 3, x, y, {60, 40, 20}, 2); };
    // The "op" variants add a gold ring or frame to the plain picture. A name none of the branches
    // knows leaves the 16 x 16 canvas empty, and the caller still emits it.
    if (base == "icon_ball" || base == "icon_ballop") {
        disc(s, 8, 8, 6, red);
        if (base == "icon_ballop")
            ring(s, 8, 8, 7, kGold);
    } else if (base == "icon_ball_spin") {
        disc(s, 8, 8, 5, red);
        arcRGBA(s, 8, 8, 7, 200, 340, kGold.r, kGold.g, kGold.b, 255);
    } else if (base == "icon_bat") {
        batShape(4, 3, wood);
    } else if (base == "icon_bat_o") {
        batShape(4, 3, wood);
        ring(s, 8, 8, 7, kGold);
    } else if (base == "icon_ar" || base == "icon_arop") {
        batShape(2, 3, wood);
        disc(s, 12, 5, 3, red);
        if (base == "icon_arop")
            frame(s, 0, 0, 15, 15, kGold);
    } else if (base == "icon_wk" || base == "icon_wkop") {
        box(s, 3, 4, 7, 12, {240, 240, 230});
        box(s, 9, 4, 13, 12, {240, 240, 230});
        frame(s, 3, 4, 7, 12, {90, 90, 90});
        frame(s, 9, 4, 13, 12, {90, 90, 90});
        if (base == "icon_wkop")
            frame(s, 0, 0, 15, 15, kGold);
    } else if (base == "icon_isl") {
        box(s, 2, 2, 13, 13, kNavy);
        text(s, "L", 8, 1, 10, kGold);
    } else if (base == "icon_int" || base == "international") {
        disc(s, 8, 8, 6, {40, 110, 200});
        line(s, 2, 8, 14, 8, kWhite);
        line(s, 8, 2, 8, 14, kWhite);
    } else if (base == "icon_world") {
        disc(s, 8, 8, 7, {40, 110, 200});
        disc(s, 6, 6, 3, {60, 160, 80});
        disc(s, 11, 10, 2, {60, 160, 80});
    } else if (base == "icon_inj" || base == "injured") {
        box(s, 2, 2, 13, 13, kWhite);
        box(s, 6, 3, 9, 12, red);
        box(s, 3, 6, 12, 9, red);
    } else if (base == "central") {
        disc(s, 8, 8, 7, kGold);
        text(s, "C", 8, 1, 10, kInk);
    } else if (base == "contract") {
        box(s, 3, 1, 12, 14, kWhite);
        for (int y = 4; y < 12; y += 3)
            line(s, 5, y, 10, y, kGrey);
    } else if (base == "foreign") {
        box(s, 2, 3, 13, 12, {40, 110, 200});
        text(s, "F", 8, 1, 10, kWhite);
    } else if (base == "transferred") {
        line(s, 2, 8, 13, 8, kGold, 2);
        triangle(s, 10, 4, 14, 8, 10, 12, kGold);
    }
}

}

bool makeListPicture(const std::string& game, const std::string& path)
{
    std::string full = game + "/" + path;
    // The path splits into folder (up to and including the last slash), file and base (file
    // without its extension). Without a slash, rfind's npos + 1 wraps to 0, so the folder is empty
    // and the file is the whole path. Without a dot, the base is the whole file.
    size_t slash = path.rfind('/');
    std::string folder = path.substr(0, slash + 1);
    std::string file = path.substr(slash + 1);
    std::string base = file.substr(0, file.rfind('.'));
    // A flag name ending "_s" is small. Otherwise a trailing "s" also marks small ("xs" becomes
    // "x"), except for the names up, down and same.
    if (folder == "graphics/pics/flags/") {
        std::string name = base;
        bool small = false;
        if (endsWith(name, "_s")) {
            name = name.substr(0, name.size() - 2);
            small = true;
        } else if (endsWith(name, "s") && name != "up" && name != "down" && name != "same") {
            name = name.substr(0, name.size() - 1);
            small = true;
        }
        makeFlag(full, name, small);
    } else if (folder == "graphics/tiles/ball/") {
        makeBall(full, base);
    } else if (folder == "graphics/tiles/outcomes/") {
        makeOutcome(full, base);
    } else if (folder == "graphics/tiles/balltypesl/") {
        makeLength(full, base);
    } else if (folder == "graphics/tiles/balltypesm/") {
        makeMovement(full, base);
    } else if (folder == "graphics/tiles/shots/") {
        makeShot(full, base);
    } else if (folder == "graphics/tiles/form/") {
        makeForm(full, base);
    } else if (folder == "graphics/tiles/weather/norm/") {
        makeWeather(full, base, false);
    } else if (folder == "graphics/tiles/weather/small/") {
        makeWeather(full, base, true);
    } else if (folder == "graphics/tiles/bounce/") {
        makeBounce(full, base);
    } else if (folder == "graphics/tiles/turn/") {
        makeTurn(full, base);
    } else if (folder == "graphics/sprites/umpire/") {
        makeUmpire(full, base);
    } else if (folder == "graphics/sprites/Selection/") {
        // A selection badge writes the base name itself on a navy disc with a gold ring.
        SDL_Surface* s = newCanvas(20, 20, kMagenta);
        disc(s, 10, 10, 9, kNavy);
        ring(s, 10, 10, 9, kGold);
        text(s, base.c_str(), 10, 3, 10, kCream);
        emit(s, full);
    } else if (folder == "graphics/sprites/Icons/" || startsWith(base, "icon_")) {
        SDL_Surface* s = newCanvas(16, 16, kMagenta);
        icon(s, base);
        emit(s, full);
    } else if (folder == "graphics/sprites/pitch/") {
        // The strip of the ground view at its scale (2.2 pixels a ground
        // unit) from ground point (385, 244): creases at ground y 248 and
        // 307, the stumps at x 392.
        SDL_Surface* s = newCanvas(31, 148, kMagenta);
        // Every position here follows the scale above. Creases at ground y 248 and 307 are (307 -
        // 248) x 2.2 = 129.8 rows apart, which is the 130 between rows 9 and 139. Crease 248 lies
        // (248 - 244) x 2.2 = 8.8, about row 9. The stumps at x 392 give (392 - 385) x 2.2 = 15.4,
        // the middle of the 14 to 16 stump mark.
        box(s, 2, 0, 28, 147, {214, 192, 132});
        for (int x = 4; x < 27; x += 6)
            line(s, x, 2, x, 145, {204, 182, 122});
        for (int y : {9, 139}) {
            box(s, 0, y, 30, y, kWhite);
            box(s, 14, y - 1, 16, y + 1, {240, 226, 190});
        }
        emit(s, full);
    } else if (startsWith(base, "stadium")) {
        SDL_Surface* s = newCanvas(320, 200, kField);
        // The last letter picks the variant: "stadiuma" is 0, "stadiumb" is 1, and later letters
        // get the third stand colour.
        stadium(s, base.back() - 'a');
        emit(s, full);
    } else if (base == "face") {
        SDL_Surface* s = newCanvas(64, 64, kMagenta);
        disc(s, 32, 32, 26, {222, 178, 140});
        disc(s, 23, 27, 3, kInk);
        disc(s, 41, 27, 3, kInk);
        arcRGBA(s, 32, 36, 12, 30, 150, 90, 40, 30, 255);
        box(s, 8, 6, 56, 14, kNavy);
        emit(s, full);
    } else if (base == "noplayer") {
        // The field editor's marker of a free fielding place (16 x 16).
        SDL_Surface* s = newCanvas(16, 16, kMagenta);
        ring(s, 8, 8, 6, {235, 235, 225});
        ring(s, 8, 8, 5, {120, 124, 130});
        disc(s, 8, 8, 1, {235, 235, 225});
        emit(s, full);
    } else if (base == "bat") {
        // The bat of the third umpire's replay, upright, handle at the top.
        SDL_Surface* s = newCanvas(40, 130, kMagenta);
        box(s, 17, 0, 22, 40, {60, 40, 20});
        for (int y = 4; y < 40; y += 5)
            line(s, 17, y, 22, y + 2, {120, 90, 50});
        roundedBoxRGBA(s, 9, 38, 30, 129, 4, 222, 196, 140, 255);
        line(s, 20, 44, 20, 124, {196, 168, 112});
        emit(s, full);
    } else if (startsWith(base, "thirdump")) {
        if (base == "thirdump") {
            // The television of the replay: 300 x 300 at (362, 100).
            SDL_Surface* s = newCanvas(300, 300, {40, 40, 46});
            frame(s, 0, 0, 299, 299, kGrey);
            box(s, 12, 12, 287, 287, {12, 14, 20});
            text(s, "THIRD UMPIRE", 150, 16, 12, kCream);
            emit(s, full);
        } else if (base == "thirdump_batpitch") {
            // The popping crease close up, 270 x 140 at (377, 255): the
            // line the bat must reach lies 110 pixels down.
            SDL_Surface* s = newCanvas(270, 140, {214, 192, 132});
            for (int x = 0; x < 270; x += 9)
                line(s, x, 0, x, 139, {204, 182, 122});
            // The white crease spans rows 108 to 112, centred on row 110.
            box(s, 0, 108, 269, 112, kWhite);
            // Three stump marks 30 pixels apart at x 150, 180 and 210, each 40 rows tall.
            for (int k = 0; k < 3; ++k)
                box(s, 150 + 30 * k, 0, 156 + 30 * k, 40, {236, 220, 180});
            emit(s, full);
        } else {
            // The verdict screen above the crease, lit and dark in turn.
            const bool lit = base == "thirdump_son";
            SDL_Surface* s = newCanvas(270, 115, lit ? Rgb{30, 70, 140} : Rgb{16, 24, 44});
            frame(s, 0, 0, 269, 114, kGrey);
            centredText(s, "REPLAY", 28, lit ? kGold : shade(kGold, 0.45f));
            emit(s, full);
        }
    } else if (startsWith(base, "scoreb")) {
        SDL_Surface* s = newCanvas(320, 60, kMagenta);
        // A gold rounded box with a dark one inset two pixels on every side leaves a two-pixel
        // gold rim. scoreb2 adds a navy band over rows 40 to 55.
        roundedBoxRGBA(s, 0, 0, 319, 59, 6, kGold.r, kGold.g, kGold.b, 255);
        roundedBoxRGBA(s, 2, 2, 317, 57, 5, 14, 20, 30, 255);
        if (base == "scoreb2")
            box(s, 4, 40, 315, 55, kNavy);
        emit(s, full);
    } else {
        // The caller learns the path is unknown only here. A known folder whose maker finds no
        // match for the name still returns true.
        return false;
    }
    return true;
}

void makeAnimation(const std::string& game, const std::string& path)
{
    // Unlike makeListPicture, no folder is checked: the base name alone picks the picture, and any
    // unmatched name becomes a player figure.
    std::string file = path.substr(path.rfind('/') + 1);
    std::string base = file.substr(0, file.rfind('.'));
    std::string full = game + "/" + path;
    Rgb whiteKit = {244, 244, 236};
    Rgb skinTone = {222, 178, 140};
    if (startsWith(base, "ball") && base != "ballshadow") {
        SDL_Surface* s = newCanvas(8, 8, kMagenta);
        disc(s, 4, 4, 3, {190, 24, 30});
        // The highlight pixel moves one column per frame number: "ball1" puts it at x 2 and
        // "ball3" at x 4.
        pixelRGBA(s, static_cast<Sint16>(2 + (base.back() - '1')), 3, 250, 220, 210, 255);
        emit(s, full);
    } else if (startsWith(base, "wball")) {
        SDL_Surface* s = newCanvas(8, 8, kMagenta);
        disc(s, 4, 4, 3, {240, 240, 232});
        pixelRGBA(s, static_cast<Sint16>(2 + (base.back() - '1')), 5, 120, 120, 120, 255);
        emit(s, full);
    } else if (base == "ballshadow") {
        SDL_Surface* s = newCanvas(8, 4, kMagenta);
        filledEllipseRGBA(s, 4, 2, 3, 1, 20, 40, 24, 255);
        emit(s, full);
    } else if (startsWith(base, "stumps")) {
        SDL_Surface* s = newCanvas(12, 22, kMagenta);
        // The stumps stand at x 2, 6 and 10, each two pixels wide. When broken, the middle one
        // starts at row 8 instead of 4, and the bails become two displaced pieces instead of one
        // bar over rows 2 and 3.
        bool broken = base == "stumps_broken";
        for (int i = 0; i < 3; ++i) {
            int x = 2 + i * 4;
            box(s, x, broken && i == 1 ? 8 : 4, x + 1, 21, {236, 220, 180});
        }
        if (broken) {
            box(s, 0, 1, 4, 2, {200, 170, 110});
            box(s, 8, 3, 11, 4, {200, 170, 110});
        } else {
            box(s, 2, 2, 11, 3, {200, 170, 110});
        }
        emit(s, full);
    } else if (startsWith(base, "ump")) {
        SDL_Surface* s = newCanvas(14, 28, kMagenta);
        figure(s, 7, 0, 28, {30, 32, 40}, skinTone);
        box(s, 3, 0, 10, 2, {245, 245, 240});
        emit(s, full);
    } else {
        SDL_Surface* s = newCanvas(14, 28, kMagenta);
        figure(s, 7, 0, 28, whiteKit, skinTone);
        if (base == "playerwk") {
            box(s, 1, 10, 3, 13, {240, 240, 230});
            box(s, 10, 10, 12, 13, {240, 240, 230});
        } else if (base == "playerb1" || base == "playerb2") {
            // playerb1's bat runs from the hand at (10, 8) down to (13, 20), and playerb2's runs
            // up to (12, 2).
            line(s, 10, 8, base == "playerb1" ? 13 : 12, base == "playerb1" ? 20 : 2, {222, 196, 140}, 2);
        } else if (base == "playerbowler") {
            line(s, 9, 7, 12, 0, whiteKit, 2);
        }
        emit(s, full);
    }
}
