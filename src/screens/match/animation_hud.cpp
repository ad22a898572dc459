// The picture of a delivery being animated (see animation_hud.h).

#include "screens/match/animation_hud.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "app/application.h"
#include "app/match_view.h"
#include "app/score_format.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "gui/draw_list.h"
#include "gui/sprite.h"
#include "match/delivery/match_view.h"
#include "match/display.h"
#include "match/match.h"
#include "match/match_texts.h"
#include "people/player.h"
#include "screens/match/delivery_animation.h"

// The ground point shown at the screen centre. moveCamera changes it one unit per frame, and
// startHudDelivery resets it.
float g_groundCameraX = 392.0f;
float g_groundCameraY = 278.0f;

namespace {

constexpr float kCameraStartX = 392.0f;
constexpr float kCameraStartY = 278.0f;
constexpr float kGroundScale = 2.2f;

// Where each picture comes from: the numbered list or the animation's own.
struct PictureSource {
    const char* file;
    int listIndex;
    int animIndex;
};

// Indexed by the kHud picture constants. Entry 0 has no picture. Each other entry names either a
// numbered-list sprite or an animation sprite, never both, and hudSprite takes the animation index
// when it is set.
const PictureSource kPictures[kHudPictureCount] = {
    {"", -1, -1},
    {"graphics/sprites/stadiuma.png", 12, -1},
    {"graphics/sprites/stadiumb.png", 13, -1},
    {"graphics/sprites/stadiumc.png", 6, -1},
    {"graphics/sprites/pitch/default.png", 7, -1},
    {"graphics/sprites/playerb1.bmp", -1, 1},
    {"graphics/sprites/playerb2.bmp", -1, 2},
    {"graphics/sprites/playerbowler.bmp", -1, 0},
    {"graphics/sprites/playerwk.bmp", -1, 3},
    {"graphics/sprites/player.bmp", -1, 4},
    {"graphics/sprites/umpwi.bmp", -1, 14},
    {"graphics/sprites/umpsl.bmp", -1, 17},
    {"graphics/sprites/stumps_intact.bmp", -1, 15},
    {"graphics/sprites/stumps_broken.bmp", -1, 16},
    {"graphics/sprites/ballshadow.bmp", -1, 13},
    {"graphics/sprites/ball1.bmp", -1, 5},
    {"graphics/sprites/ball2.bmp", -1, 6},
    {"graphics/sprites/ball3.bmp", -1, 7},
    {"graphics/sprites/ball4.bmp", -1, 8},
    {"graphics/sprites/wball1.bmp", -1, 9},
    {"graphics/sprites/wball2.bmp", -1, 10},
    {"graphics/sprites/wball3.bmp", -1, 11},
    {"graphics/sprites/wball4.bmp", -1, 12},
    {"graphics/sprites/scoreb.bmp", 206, -1},
    {"graphics/sprites/scoreb2.bmp", 267, -1},
    {"graphics/sprites/umpire/umpbg.png", 232, -1},
    {"graphics/sprites/umpire/idle.png", 207, -1},
    {"graphics/sprites/umpire/four1.png", 208, -1},
    {"graphics/sprites/umpire/four2.png", 209, -1},
    {"graphics/sprites/umpire/six.png", 215, -1},
    {"graphics/sprites/umpire/legbye.png", 212, -1},
    {"graphics/sprites/umpire/newball.png", 211, -1},
    {"graphics/sprites/umpire/noball.png", 213, -1},
    {"graphics/sprites/umpire/out.png", 214, -1},
    {"graphics/sprites/umpire/wide.png", 216, -1},
    {"graphics/sprites/umpire/noright.png", 217, -1},
    {"graphics/sprites/umpire/noright2.png", 218, -1},
    {"graphics/sprites/thirdump.bmp", 203, -1},
    {"graphics/sprites/thirdump_son.bmp", 204, -1},
    {"graphics/sprites/thirdump_off.bmp", 205, -1},
    {"graphics/sprites/thirdump_batpitch.bmp", 219, -1},
    {"graphics/sprites/bat.bmp", 202, -1},
};

// Rebuilt in full on every build. The reference that the build functions return is valid only
// until the next build.
std::vector<CHudItem> g_items;

// The returned reference lasts only until the next push, because the vector may reallocate. Each
// helper fills its item before pushing again.
CHudItem& push(int32_t kind)
{
    g_items.emplace_back();
    g_items.back().mi_kind = kind;
    return g_items.back();
}

void blit(int32_t picture, int x, int y)
{
    CHudItem& item = push(kHudBlit);
    item.mi_picture = picture;
    item.mi_x = x;
    item.mi_y = y;
}

void blitPart(int32_t picture, int x, int y, int sx, int sy, int w, int h)
{
    CHudItem& item = push(kHudBlitPart);
    item.mi_picture = picture;
    item.mi_x = x;
    item.mi_y = y;
    item.mi_sourceX = sx;
    item.mi_sourceY = sy;
    item.mi_w = w;
    item.mi_h = h;
}

// The format is checked like printf. vsnprintf truncates the text to the size of the item's
// buffer.
void text(int x, int y, int alignment, int colour, int font, const char* format, ...) KESTROVE_PRINTF(6, 7);
void text(int x, int y, int alignment, int colour, int font, const char* format, ...)
{
    CHudItem& item = push(kHudText);
    item.mi_x = x;
    item.mi_y = y;
    item.mi_alignment = alignment;
    item.mi_colour = colour;
    item.mi_font = font;
    va_list args;
    va_start(args, format);
    std::vsnprintf(item.ms_text, sizeof item.ms_text, format, args);
    va_end(args);
}

void rect(int32_t kind, int x1, int y1, int x2, int y2, int colour)
{
    CHudItem& item = push(kind);
    item.mi_x = x1;
    item.mi_y = y1;
    item.mi_x2 = x2;
    item.mi_y2 = y2;
    item.mi_colour = colour;
}

const CPlayer* playerOf(int32_t id)
{
    // An empty table yields null, so the name helpers return empty text rather than index into
    // nothing.
    if (db_players.empty())
        return nullptr;
    return &db_players[static_cast<size_t>(checkPlayerIndex(id))];
}

const char* surnameOf(int32_t id)
{
    const CPlayer* p = playerOf(id);
    return p ? p->ms_surname : "";
}

const char* initialsOf(int32_t id)
{
    const CPlayer* p = playerOf(id);
    return p ? p->ms_initials : "";
}

// The camera's step toward the ball, once per painted frame.
void moveCamera()
{
    const CMatchViewFigure& ball = g_matchViewFigures[kFigureBall];
    // A ball at zero or negative x or y is treated as absent and puts the camera back at its
    // start. Otherwise the camera moves only while the ball is outside the box x 362–422 and y
    // 228–328. For example, a ball at x 450 pulls it right one unit a frame, up to the limit of
    // 489.
    if (ball.mf_x > 0.0f && ball.mf_y > 0.0f) {
        if (ball.mf_x < 362.0f || ball.mf_x > 422.0f)
            g_groundCameraX += ball.mf_x > g_groundCameraX ? 1.0f : -1.0f;
        if (ball.mf_y < 228.0f || ball.mf_y > 328.0f)
            g_groundCameraY += ball.mf_y > g_groundCameraY ? 1.0f : -1.0f;
        g_groundCameraX = std::clamp(g_groundCameraX, 295.0f, 489.0f);
        g_groundCameraY = std::clamp(g_groundCameraY, 149.0f, 407.0f);
    } else {
        g_groundCameraX = kCameraStartX;
        g_groundCameraY = kCameraStartY;
    }
}

void groundLine(float x1, float y1, float x2, float y2, int colour)
{
    int sx1 = 0, sy1 = 0, sx2 = 0, sy2 = 0;
    const bool first = groundToScreen(x1, y1, sx1, sy1);
    const bool second = groundToScreen(x2, y2, sx2, sy2);
    // A line is kept when either end is on screen. Both ends keep their mapped points, even one
    // that lies off screen.
    if (first || second) {
        CHudItem& item = push(kHudLine);
        item.mi_x = sx1;
        item.mi_y = sy1;
        item.mi_x2 = sx2;
        item.mi_y2 = sy2;
        item.mi_colour = colour;
    }
}

// The place in the field a label goes above rather than below.
bool labelAbove(int32_t position)
{
    switch (position) {
    case 23:
    case 24:
    case 25:
    case 28:
    case 34:
    case 36:
        return true;
    default:
        return false;
    }
}

int32_t nonStrikerOf(const CMatchViewRecord& r)
{
    // Whichever of the two batsmen is not on strike.
    return r.mi_striker == r.mi_batsman1 ? r.mi_batsman2 : r.mi_batsman1;
}

void drawFigures(const CMatchViewRecord& r)
{
    for (int i = 0; i < kGroundFigureCount; ++i) {
        const CMatchViewFigure& f = g_matchViewFigures[i];
        // Negative depth counts as zero. Each picture goes at the figure's point shifted up and
        // left by half its depth, truncated, so a ball at depth 10 is drawn 5 units above and left
        // of its shadow.
        const float size = f.mf_z > 0.0f ? f.mf_z : 0.0f;
        const float left = static_cast<float>(static_cast<int>(f.mf_x - size / 2.0f));
        const float top = static_cast<float>(static_cast<int>(f.mf_y - size / 2.0f));
        int sx = 0, sy = 0;
        if (i == kFigureBall) {
            // The ball is drawn only strictly inside 0–740 by 0–556. Its shadow goes at the ball's
            // own ground point whenever that point maps onto the screen.
            if (!(f.mf_x > 0.0f && f.mf_x < 740.0f && f.mf_y > 0.0f && f.mf_y < 556.0f))
                continue;
            int shadowX = 0, shadowY = 0;
            if (groundToScreen(f.mf_x, f.mf_y, shadowX, shadowY))
                blit(kHudBallShadow, shadowX - 4, shadowY - 2);
            if (!groundToScreen(left, top, sx, sy))
                continue;
            // The ball spins while it moves: a new picture every four frames.
            const int32_t spin = (r.mi_cursor / 4) % 4;
            const int32_t first = r.mi_format == 1 ? kHudRedBall1 : kHudWhiteBall1;
            blit(first + spin, sx - 4, sy - 4);
            continue;
        }
        if (f.mf_x < 0.0f || f.mf_y < 0.0f || !groundToScreen(left, top, sx, sy))
            continue;
        int32_t picture = kHudFielder;
        int32_t player = -1;
        // By default a label sits 14 pixels under the figure. The striker, the non-striker, the
        // keeper and some fielding positions move it.
        int labelX = sx, labelY = sy + 14, alignment = 3;
        if (i == kFigureStriker) {
            picture = kHudStriker;
            player = r.mi_striker;
            labelX = sx - 12;
            labelY = sy - 8;
            alignment = 2;
        } else if (i == kFigureNonStriker) {
            picture = kHudNonStriker;
            player = nonStrikerOf(r);
            // A non-striker right of x 396 is labelled to his right, and otherwise to his left,
            // with the matching alignment.
            labelX = f.mf_x > 396.0f ? sx + 25 : sx - 25;
            labelY = sy - 8;
            alignment = f.mf_x > 396.0f ? 1 : 2;
        } else if (i == kFigureBowler) {
            picture = kHudBowler;
            player = r.mc_placements[0].mi_player;
        } else if (i == kFigureKeeper) {
            picture = kHudKeeper;
            player = r.mc_placements[1].mi_player;
            labelY = sy - 24;
        } else if (i >= kFigureFirstFielder && i < kFigureBowlerUmpire) {
            // Placements 0 and 1 belong to the bowler and the keeper, so fielder figure k uses
            // placement 2 + k.
            const CFieldPlacement& place = r.mc_placements[2 + i - kFigureFirstFielder];
            player = place.mi_player;
            if (labelAbove(place.mi_position))
                labelY = sy - 24;
        } else {
            picture = i == kFigureBowlerUmpire ? kHudBowlerEndUmpire : kHudSquareLegUmpire;
        }
        blit(picture, sx - 8, sy - 8);
        // Umpires keep player −1 and so get no label.
        if (player >= 0)
            text(labelX, labelY, alignment, 2, 6, "%s", surnameOf(player));
    }
}

void drawGroundView(const CMatchViewRecord& r)
{
    // The stadium, with ground point (392, 278) kept over its own pixel.
    const int32_t stadium =
        r.mi_groundValue == 1 ? kHudStadiumA : r.mi_groundValue == 2 ? kHudStadiumB : kHudStadiumC;
    int cx = 0, cy = 0;
    // The source corner is chosen so that the stadium pixel (725, 669) lands on the screen point
    // of ground (392, 278). At the start camera that point is (512, 384), so the source is (213,
    // 285) and the full 1024 by 768 is copied. Further right or down, the part is cut so it ends
    // at source column 1450 or row 1337.
    groundToScreen(392.0f, 278.0f, cx, cy);
    const int sourceX = 725 - cx;
    const int sourceY = 669 - cy;
    const int width = sourceX >= 427 ? 1450 - sourceX : 1024;
    const int height = sourceY >= 570 ? 1337 - sourceY : 768;
    blitPart(stadium, 0, 0, sourceX, sourceY, width, height);
    // The camera.
    moveCamera();
    // The pitch.
    int px = 0, py = 0;
    if (groundToScreen(385.0f, 244.0f, px, py))
        blit(kHudPitch, px, py);
    // The boundary.
    int bx = 0, by = 0;
    groundToScreen(394.0f, 280.0f, bx, by);
    // The circle's radius is carried in mi_w. Its centre is mapped regardless of whether it lies
    // on screen.
    CHudItem& circle = push(kHudCircle);
    circle.mi_x = bx;
    circle.mi_y = by;
    circle.mi_w = 576;
    circle.mi_colour = 2;
    // The creases.
    groundLine(386.0f, 251.0f, 398.0f, 251.0f, 2);
    groundLine(386.0f, 304.0f, 398.0f, 304.0f, 2);
    groundLine(386.0f, 248.0f, 398.0f, 248.0f, 6);
    groundLine(386.0f, 307.0f, 398.0f, 307.0f, 6);
    // The stumps at both ends.
    const int32_t markers[2] = {g_viewMarker221, g_viewMarker222};
    const float stumpY[2] = {kStrikerStumpsY, kBowlerStumpsY};
    for (int end = 0; end < 2; ++end) {
        int32_t picture = kHudNoPicture;
        // Only the marker values 999 and 998 draw whole stumps, and 221 and 222 draw broken ones.
        // Any other value draws nothing at that end.
        if (markers[end] == 999 || markers[end] == 998)
            picture = kHudStumpsIntact;
        else if (markers[end] == 221 || markers[end] == 222)
            picture = kHudStumpsBroken;
        int sx = 0, sy = 0;
        if (picture != kHudNoPicture && groundToScreen(kStrikerStumpsX, stumpY[end], sx, sy))
            blit(picture, sx - 4, sy - 8);
    }
    // The figures.
    drawFigures(r);
}

bool creditsBowler(int32_t code)
{
    // Wicket codes 490 and 491 are left out here. They still lower the team's wickets below, but
    // not the bowler's count.
    return (code >= 300 && code <= 489) || (code >= 492 && code <= 600);
}

void drawScorePanel(const CMatchViewRecord& r)
{
    const bool illegal = r.mi_outcome == 180 || r.mi_outcome == 181;
    const int legal = illegal ? 0 : 1;
    // While the flag is 0, the record's figures already include the ball being shown. The panel
    // takes that ball back out, so it reads as before the delivery.
    const bool before = g_viewFlag211 == 0;
    const bool wicket = r.mi_outcome >= 300 && r.mi_outcome <= 600;
    // The runs the ball added to the total: off the bat plus the extra of a
    // wide or no-ball.
    const int32_t ballRuns = r.mi_runs + (illegal ? 1 : 0);

    blit(kHudScorePanel, 814, 8);
    if (g_hudMessageShown && !g_hudMessage.empty() && g_hudMessage != " ")
        text(512, 8, 3, 4, 1, "%.100s", g_hudMessage.c_str());

    // Overs: the record holds the over and the ball being bowled.
    const int32_t ballsBefore = r.mi_overNumber * 6 + std::max(0, r.mi_ballInOver - 1);
    const int32_t balls = ballsBefore + (before ? 0 : legal);
    text(1012, 88, 2, 6, 6, "%d.%d overs", balls / 6, balls % 6);

    if (r.mi_note == kNoteRunsAndBalls) {
        blit(kHudChasePanel, 814, 153);
        int32_t runs = r.mi_noteValue1;
        int32_t left = r.mi_noteValue2;
        // Before the ball, the runs needed grow back by the ball's runs, and the balls left grow
        // by one legal ball. A count of −2 means no ball limit and is never adjusted.
        if (before) {
            runs += ballRuns;
            if (left != -2)
                left += legal;
        }
        if (left == -2) {
            text(919, 165, 3, 2, 6, runs == 1 ? "%d run to win" : "%d runs to win", runs);
        } else {
            const char* format = runs == 1 ? (left == 1 ? "%d run to win from %d ball" : "%d run to win from %d balls")
                                           : (left == 1 ? "%d runs to win from %d ball" : "%d runs to win from %d balls");
            text(919, 165, 3, 2, 6, format, runs, left);
        }
    } else if (r.mi_note == kNotePartnership) {
        blit(kHudChasePanel, 814, 153);
        int32_t runs = r.mi_noteValue1;
        int32_t faced = r.mi_noteValue2;
        if (before) {
            runs -= ballRuns;
            faced -= legal;
        }
        text(919, 157, 3, 4, 6, "%s", "Current Partnership");
        const char* format = runs == 1 ? (faced == 1 ? "%d run from %d ball" : "%d run from %d balls")
                                       : (faced == 1 ? "%d runs from %d ball" : "%d runs from %d balls");
        text(919, 175, 3, 2, 6, format, runs, faced);
    }

    // Names and figures: the batsmen in their fixed rows, the striker
    // starred, then the bowler.
    const int32_t rows[2] = {r.mi_batsman1, r.mi_batsman2};
    for (int k = 0; k < 2; ++k) {
        const int32_t id = rows[k];
        const bool striker = id == r.mi_striker;
        const int y = 42 + 24 * k;
        text(822, y, 1, 2, 1, striker ? "%s %s*" : "%s %s", initialsOf(id), surnameOf(id));
        int32_t runs = striker ? r.mi_strikerRuns : r.mi_nonStrikerRuns;
        int32_t faced = striker ? r.mi_strikerBalls : r.mi_nonStrikerBalls;
        // Only the striker is adjusted, by runs off the bat alone. The one-run extra of a wide or
        // no-ball is not taken off his score.
        if (before && striker) {
            runs -= r.mi_runs;
            faced -= legal;
        }
        text(1012, y, 2, 2, 1, "%d (%d)", runs, faced);
    }
    int32_t bowlerWickets = r.mi_bowlerWickets;
    int32_t bowlerRuns = r.mi_bowlerRuns;
    // For example, a total of 150 after a four reads 146 before the ball, and a wicket ball also
    // shows one wicket fewer.
    int32_t total = r.mi_total;
    int32_t wickets = r.mi_wickets;
    if (before) {
        if (creditsBowler(r.mi_outcome))
            bowlerWickets -= 1;
        bowlerRuns -= ballRuns;
        total -= ballRuns;
        if (wicket)
            wickets -= 1;
    }
    text(822, 114, 1, 6, 1, "%s %s", initialsOf(r.mi_bowler), surnameOf(r.mi_bowler));
    text(1012, 114, 2, 6, 1, "%d/%d", bowlerWickets, bowlerRuns);
    text(822, 14, 1, 4, 1, "%s", sideShortName(r.mi_battingTeam));
    text(1012, 14, 2, 2, 1, "%s", runsWicketsText(total, wickets, australianScoreFormat()).c_str());
}

int32_t signalPicture(int32_t code, int32_t elapsed)
{
    switch (code) {
    case 240:
        // The first 20 frames show the idle picture, chosen by the caller. After that, code 240
        // switches every 32 frames, e.g. elapsed 20–51 shows the first picture and 52–83 the
        // second. Code 248 switches every 16 frames.
        return ((elapsed - 20) / 32) % 2 == 0 ? kHudUmpireFour1 : kHudUmpireFour2;
    case 241:
        return kHudUmpireSix;
    case 242:
        return kHudUmpireLegBye;
    case 243:
        return kHudUmpireNewBall;
    case 244:
        return kHudUmpireNoBall;
    case 245:
        return kHudUmpireOut;
    case 246:
        return kHudUmpireWide;
    case 247:
        return kHudUmpireIdle;
    case 248:
        return ((elapsed - 20) / 16) % 2 == 0 ? kHudUmpireNoRight : kHudUmpireNoRight2;
    default:
        return kHudNoPicture;
    }
}

void drawThirdUmpireReplay(int32_t t, int32_t gap)
{
    blit(kHudThirdUmpire, 362, 100);
    blit(kHudThirdUmpirePitch, 377, 255);
    // From frame 600 on, only the booth and pitch pictures show.
    if (t >= 600)
        return;
    // The bat's hidden top rows shrink by 1 per frame before frame 100, by 0.5 up to 300 and by
    // 0.25 up to 400, then stay fixed. For example, with gap 0 the offset is 133 at frame 0, so no
    // bat shows, and 129 at frame 4, so one row shows.
    float d = 0.0f;
    int32_t switchAt = 0;
    if (t < 100) {
        d = static_cast<float>(10 * gap + 133 - t);
        switchAt = 69;
    } else if (t < 300) {
        d = static_cast<float>(10 * gap + 133) - static_cast<float>(t - 100) * 0.5f;
        switchAt = 239;
    } else {
        d = t >= 401 ? static_cast<float>(10 * (gap + 8) - 25)
                     : static_cast<float>(10 * (gap + 8)) - static_cast<float>(t - 300) * 0.25f;
        switchAt = 399;
    }
    const int offset = static_cast<int>(d);
    // The bat is drawn from source row offset down, shifted by the same amount, so it rises into
    // view as the offset falls.
    if (offset >= 0 && offset < 130)
        blitPart(kHudBat, 407, 255 + offset, 0, offset, 40, 130 - offset);
    blit(t <= switchAt ? kHudThirdUmpireOn : kHudThirdUmpireOff, 377, 135);
}

void drawEvents(const CMatchViewRecord& r)
{
    const int32_t frame = r.mi_cursor;
    for (const CViewEvent& e : r.mvo_events) {
        // Signal events include their last frame. Codes 244 to 248 are drawn in the top-left
        // corner and the others at the centre. Code 249 gets only the background.
        if (e.mi_kind >= 240 && e.mi_kind <= 249 && frame >= e.mi_fromFrame && frame <= e.mi_toFrame) {
            const bool corner = e.mi_kind >= 244 && e.mi_kind <= 248;
            const int x = corner ? 5 : 387;
            const int y = corner ? 5 : 130;
            blit(kHudUmpireBackground, x, y);
            const int32_t elapsed = frame - e.mi_fromFrame;
            const int32_t picture = elapsed < 20 ? kHudUmpireIdle : signalPicture(e.mi_kind, elapsed);
            if (picture != kHudNoPicture && e.mi_kind != 249)
                blit(picture, x + 12, y + 11);
        } else if (e.mi_kind >= 300 && e.mi_kind <= 314 && frame >= e.mi_fromFrame && frame < e.mi_toFrame) {
            drawThirdUmpireReplay(frame - e.mi_fromFrame, static_cast<int32_t>(r.mf_replayMargin));
        }
    }
    // The commentary lines so far, stacking upward.
    int y = 683;
    for (const CViewEvent& e : r.mvo_events) {
        // Earlier texts take the lower rows, 683, 648 and so on, each 35 pixels higher. A text
        // that would start above row 60 is skipped.
        if (e.mi_kind != kViewEventText || frame < e.mi_fromFrame || y < 60)
            continue;
        // Flashing styles switch colour every 16 frames.
        const bool firstPhase = (frame / 16) % 2 == 0;
        int textColour = 2;
        switch (e.mi_style) {
        case 7:
            rect(kHudFill, 212, y, 812, y + 27, firstPhase ? 14 : 2);
            textColour = firstPhase ? 2 : 20;
            break;
        case 18:
            rect(kHudFill, 212, y, 812, y + 27, firstPhase ? 18 : 2);
            textColour = 20;
            break;
        case 19:
            rect(kHudFill, 212, y, 812, y + 27, 17);
            rect(kHudFill, 214, y + 2, 810, y + 25, 19);
            break;
        case 21:
            rect(kHudFill, 212, y, 812, y + 27, 22);
            rect(kHudFill, 214, y + 2, 810, y + 25, 11);
            break;
        default:
            rect(kHudPanel, 212, y, 812, y + 27, 0);
            break;
        }
        text(512, y + 5, 3, textColour, 1, "%.120s", e.ms_text.c_str());
        y -= 35;
    }
    // The clock.
    rect(kHudPanel, 252, 731, 337, 759, 0);
    // Hours and minutes under 10 get a leading zero, e.g. 9 and 5 give "09:05".
    const char* clock = r.mi_hour < 10 ? (r.mi_minute < 10 ? "0%d:0%d" : "0%d:%d")
                                       : (r.mi_minute < 10 ? "%d:0%d" : "%d:%d");
    text(294, 736, 3, 2, 1, clock, r.mi_hour, r.mi_minute);
    if (r.mi_kind == 301) {
        rect(kHudPanel, 342, 731, 772, 759, 0);
        text(557, 736, 3, 2, 1, "%d.%d %s to %s", r.mi_overNumber, r.mi_ballInOver, surnameOf(r.mi_bowler),
             surnameOf(r.mi_striker));
    }
}

void drawProgressBar()
{
    const int32_t left = static_cast<int32_t>(g_ballAnimationQueue.size());
    // No bar is drawn while at most one animation is left in the queue.
    if (left <= 1)
        return;
    rect(kHudFill, 0, 0, 1022, 1, 5);
    const int32_t started = g_ballAnimationsPlayed;
    // For example, 3 played with 5 left gives 100 × 4 / 8 = 50, a bar 500 pixels long. The length
    // is clamped to 1–1023.
    const int32_t p = 100 * (started + 1) / std::max(1, left + started);
    const int32_t length = std::clamp(10 * p, 1, 1023);
    rect(kHudFill, 0, 0, length - 1, 1, 7);
}

void plotCirclePoint(SDL_Surface* screen, int x, int y, uint32_t colour)
{
    // Points outside 1024 by 768, or outside the surface itself, are skipped, so the large
    // boundary circle can run off screen.
    if (x < 0 || x > 1023 || y < 0 || y > 767 || x >= screen->w || y >= screen->h)
        return;
    SDL_Rect r{static_cast<Sint16>(x), static_cast<Sint16>(y), 1, 1};
    SDL_FillRect(screen, &r, colour);
}

void drawWhiteCircle(int radius, int cx, int cy)
{
    if (!g_window || !g_window->mp_screen)
        return;
    SDL_Surface* screen = g_window->mp_screen;
    const uint32_t white = mapColour(2);
    // Midpoint circle: each step plots one point in every octant and moves y up. x moves in once
    // the error is no longer negative.
    int x = radius, y = 0, error = 1 - radius;
    while (x >= y) {
        const int points[8][2] = {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
        for (const auto& p : points)
            plotCirclePoint(screen, cx + p[0], cy + p[1], white);
        ++y;
        if (error < 0) {
            error += 2 * y + 1;
        } else {
            --x;
            error += 2 * (y - x) + 1;
        }
    }
}

}  // namespace

CSprite* hudSprite(int32_t picture)
{
    // Picture 0 and out-of-range numbers give null, and paintHudItems then skips the item.
    if (picture <= 0 || picture >= kHudPictureCount)
        return nullptr;
    const PictureSource& p = kPictures[picture];
    if (p.animIndex >= 0)
        return g_animSprites[p.animIndex];
    return spriteAt(p.listIndex);
}


const char* hudPictureFile(int32_t picture)
{
    if (picture <= 0 || picture >= kHudPictureCount)
        return "";
    return kPictures[picture].file;
}

bool groundToScreen(float x, float y, int& screenX, int& screenY)
{
    // Ground units are scaled by 2.2 about the camera point, which sits at screen (512, 384). For
    // example, ground x 385 with the camera at 392 maps to 496. The return value reports only
    // whether the point is on screen, and the coordinates are written either way.
    screenX = static_cast<int>((x - g_groundCameraX) * kGroundScale + 512.0f);
    screenY = static_cast<int>((y - g_groundCameraY) * kGroundScale + 384.0f);
    return screenX >= 0 && screenX <= 1023 && screenY >= 0 && screenY <= 767;
}

void startHudDelivery()
{
    g_groundCameraX = kCameraStartX;
    g_groundCameraY = kCameraStartY;
    // The square-leg umpire is not in the ball's keys: he stands at his
    // place beside the striker.
    CMatchViewFigure& umpire = g_matchViewFigures[kFigureSquareLegUmpire];
    umpire.mf_x = 520.0f;
    umpire.mf_y = 265.0f;
    umpire.mf_z = 0.0f;
}

const std::vector<CHudItem>& buildAnimationHudFor(const CMatchViewRecord& record)
{
    // The reserve is made only while the capacity is below 160, so a grown vector is kept across
    // frames.
    g_items.clear();
    if (g_items.capacity() < 160)
        g_items.reserve(160);
    // The call order is the painting order: ground, then score panel, then events, then progress
    // bar, with later items over earlier ones.
    drawGroundView(record);
    drawScorePanel(record);
    drawEvents(record);
    drawProgressBar();
    return g_items;
}

const std::vector<CHudItem>& buildAnimationHud()
{
    const CMatchViewRecord* record = currentAnimationRecord();
    // With no current record the list is empty, and drawAnimationHud then paints nothing.
    if (!record) {
        g_items.clear();
        return g_items;
    }
    return buildAnimationHudFor(*record);
}

void paintHudItems(const std::vector<CHudItem>& items)
{
    for (const CHudItem& item : items) {
        switch (item.mi_kind) {
        case kHudBlit:
            if (CSprite* s = hudSprite(item.mi_picture))
                s->blit(item.mi_x, item.mi_y);
            break;
        case kHudBlitPart:
            if (CSprite* s = hudSprite(item.mi_picture))
                s->blitPart(item.mi_x, item.mi_y, item.mi_sourceX, item.mi_sourceY, item.mi_w, item.mi_h);
            break;
        case kHudText: {
            // Text whose font maps to no slot is skipped.
            const int slot = drawListFontSlot(item.mi_font);
            if (slot >= 0 && g_application)
                drawTextAt(g_application->map_fonts[slot], item.mi_alignment, g_window, item.mi_x, item.mi_y,
                           item.mi_colour, "%s", item.ms_text);
            break;
        }
        case kHudLine:
            drawLine(item.mi_x, item.mi_y, item.mi_x2, item.mi_y2, item.mi_colour);
            break;
        case kHudFill:
            fillRect(item.mi_x, item.mi_y, item.mi_x2, item.mi_y2, item.mi_colour);
            break;
        case kHudPanel:
            drawPanel(item.mi_x, item.mi_y, item.mi_x2, item.mi_y2);
            break;
        case kHudCircle:
            drawWhiteCircle(item.mi_w, item.mi_x, item.mi_y);
            break;
        default:
            break;
        }
    }
}

void drawAnimationHud()
{
    // Builds and paints in one call, so the camera moves once per painted frame.
    paintHudItems(buildAnimationHud());
}
