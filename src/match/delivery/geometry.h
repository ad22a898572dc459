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

#include <cstdint>

struct CMatch;

// Sine and cosine of the whole degrees 0..360.
constexpr int kAngleTableSize = 361;
const float* sineTable();
const float* cosineTable();

// 1 / sqrt(x) by the bit trick, with one Newton step.
float fastInvSqrt(float x);

// The distance between two points from the squares of the differences, each
// truncated to a whole number first: points less than one unit apart on both
// axes are at distance (nearly) 0.
float fastDistance(float x1, float y1, float x2, float y2);

// The point at the distance from (x, y) along the bearing. The bearing is
// taken in whole degrees and never exactly along an axis (0 and 360 become 1,
// 90 becomes 89, 180 179, 270 269).
void movePointByAngle(float x, float y, float bearing, float distance, float& outX, float& outY);

// True inside the playing area, and for the no-position point (-1, -1).
bool isInsidePlayingArea(float x, float y);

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
