#pragma once
// The geometry kit of the ground view (distances, moving a point along a
// bearing, the playing-area test) and the two lists the simulation of a ball
// fills for the delivery animation of the watched match: timed texts and the
// figure tracks. Cue events are added with addMatchViewEvent
// (match/delivery/view_events.h).
//
// Coordinates are floats with the ground's centre at (394, 280); the playing
// area is the disc of radius 262 around it. Bearings are degrees clockwise
// from the direction of decreasing y (0 behind the striker, 90 growing x,
// 180 straight past the bowler). The point (-1, -1) means no position.

#include <cmath>
#include <cstdint>

#include "match/delivery/match_view.h"

struct CMatch;

// Sine and cosine of the whole degrees 0..360.
constexpr int kAngleTableSize = 361;
const float* sineTable();
const float* cosineTable();

namespace geometry_detail {

// The tables behind sineTable() and cosineTable(), filled on first use. The
// ball in play reads them every frame, so the readers below are inline.
struct AngleTables {
    float sine[kAngleTableSize];
    float cosine[kAngleTableSize];
    AngleTables();
};

inline const AngleTables& angleTables()
{
    static const AngleTables tables;
    return tables;
}

} // namespace geometry_detail

// 1 / sqrt(x) by the bit trick, with one Newton step.
float fastInvSqrt(float x);

// The distance between two points from the squares of the differences, each
// truncated to a whole number first: points less than one unit apart on both
// axes are at distance (nearly) 0.
float fastDistance(float x1, float y1, float x2, float y2);

// A bearing as movePointByAngle uses it: the quarter turn it lies in and
// the sine and cosine of its whole degrees within that quarter.
struct CBearing {
    int quarter = 0;
    float sine = 0.0f;
    float cosine = 0.0f;
};

inline CBearing bearingFor(float bearing)
{
    int b = 0;
    if (std::isfinite(bearing) && std::fabs(bearing) < 1.0e6f)
        b = static_cast<int>(bearing);
    if (b > 360)
        b -= 360;
    if (b < 0)
        b += 360;
    // A bearing more than a turn away from 0..360 would index outside the
    // tables: bring it into range.
    if (b < 0 || b > 360) {
        b %= 360;
        if (b < 0)
            b += 360;
    }

    if (b == 0 || b == 360)
        b = 1;
    else if (b == 90)
        b = 89;
    else if (b == 180)
        b = 179;
    else if (b == 270)
        b = 269;

    int q = b / 90;
    int a = b - 90 * q;
    if (a == 0)
        a = 1;

    const geometry_detail::AngleTables& tables = geometry_detail::angleTables();
    CBearing result;
    result.quarter = q;
    result.sine = tables.sine[a];
    result.cosine = tables.cosine[a];
    return result;
}

// The point at the distance from (x, y) along a bearing already worked out.
inline void movePointAlong(const CBearing& bearing, float x, float y, float distance, float& outX, float& outY)
{
    float s = bearing.sine;
    float c = bearing.cosine;
    float d = distance;
    switch (bearing.quarter) {
    case 0:
        outX = x + d * s;
        outY = y - d * c;
        break;
    case 1:
        outX = x + d * c;
        outY = y + d * s;
        break;
    case 2:
        outX = x - d * s;
        outY = y + d * c;
        break;
    default:
        outX = x - d * c;
        outY = y - d * s;
        break;
    }
}

// The point at the distance from (x, y) along the bearing. The bearing is
// taken in whole degrees and never exactly along an axis (0 and 360 become 1,
// 90 becomes 89, 180 179, 270 269).
inline void movePointByAngle(float x, float y, float bearing, float distance, float& outX, float& outY)
{
    movePointAlong(bearingFor(bearing), x, y, distance, outX, outY);
}

// True inside the playing area, and for the no-position point (-1, -1).
inline bool isInsidePlayingArea(float x, float y)
{
    if (x == -1.0f && y == -1.0f)
        return true;
    float dy = y - kGroundCentreY;
    float dx = x - kGroundCentreX;
    return dy * dy + dx * dx < kPlayingAreaRadius * kPlayingAreaRadius;
}

// True when the match being simulated (db_matches at g_steppedMatch) is the
// one on the match screen; the view's lists are filled only then.
bool isCurrentMatchViewed();

// Text styles of the view's text events.
enum : int32_t {
    kTextPlain = 0,
    kTextCommentary = 2,
    kTextWicket = 7,
    kTextBoundary = 18,
    kTextNotOut = 19,
    kTextAppeal = 21,
};

// Appends a text event (cut to the event's text field) to the watched ball's
// view record when the current match is viewed; otherwise does nothing.
void addMatchViewText(const char* text, int32_t fromFrame, int32_t toFrame, int32_t style);

// For a viewed match: appends a track record for every figure 0..14 whose
// position or height changed since it was last recorded, and makes the
// current values the recorded ones.
void recordFigureTracks(CMatch& m);
