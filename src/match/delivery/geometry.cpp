/*
 * Builds the degree tables and the distance helpers of the ground view, and fills the watched
 * ball's view record. addMatchViewText checks the stepped match through isCurrentMatchViewed;
 * recordFigureTracks checks the match's own flag and compares each figure against the last values
 * it recorded.
 */
#include "match/delivery/geometry.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "data/tables.h"
#include "match/delivery/match_view.h"
#include "match/match.h"
#include "match/match_day_globals.h"

namespace {

// The square of a difference truncated to a whole number, held within the
// range of an int.
int64_t truncatedSquare(float d)
{
    double square = static_cast<double>(d) * static_cast<double>(d);
    // A NaN square fails this comparison too, so it also gives INT_MAX.
    if (!(square < static_cast<double>(INT_MAX)))
        return INT_MAX;
    return static_cast<int64_t>(square);
}

} // namespace

geometry_detail::AngleTables::AngleTables()
{
    const double degree = 3.14159265358979323846 / 180.0;
    for (int k = 0; k < kAngleTableSize; ++k) {
        sine[k] = static_cast<float>(std::sin(k * degree));
        cosine[k] = static_cast<float>(std::cos(k * degree));
    }
}

const float* sineTable()
{
    return geometry_detail::angleTables().sine;
}

const float* cosineTable()
{
    return geometry_detail::angleTables().cosine;
}

float fastInvSqrt(float x)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    bits = 0x5f3759dfu - (bits >> 1);
    float y = 0.0f;
    std::memcpy(&y, &bits, sizeof y);
    return y * (1.5f - 0.5f * x * y * y);
}

float fastDistance(float x1, float y1, float x2, float y2)
{
    // Each square is truncated before the sum: for differences 3.7 and 4.2 this gives 13 + 17 =
    // 30, so about 5.48 rather than about 5.60.
    int64_t s = truncatedSquare(y1 - y2) + truncatedSquare(x1 - x2);
    return 1.0f / fastInvSqrt(static_cast<float>(s));
}

bool isCurrentMatchViewed()
{
    // A stepped-match index outside db_matches counts as not viewed and is never read.
    if (g_steppedMatch < 0 || static_cast<size_t>(g_steppedMatch) >= db_matches.size())
        return false;
    const CMatch* match = db_matches[g_steppedMatch];
    return match != nullptr && match->mb_viewed != 0;
}

void addMatchViewText(const char* text, int32_t fromFrame, int32_t toFrame, int32_t style)
{
    if (!isCurrentMatchViewed())
        return;
    CViewEvent event;
    initShotTrack(event);
    event.mi_kind = kViewEventText;
    event.mi_fromFrame = fromFrame;
    event.mi_toFrame = toFrame;
    event.mi_style = style;
    const char* shown = text != nullptr ? text : "";
    // A null text is stored as empty; a longer text keeps only its first kViewTextSize - 1
    // characters.
    event.ms_text.assign(shown, strnlen(shown, kViewTextSize - 1));
    g_matchViewEvents.mvo_events.push_back(event);
}

void recordFigureTracks(CMatch& m)
{
    if (!m.mb_viewed)
        return;
    // The loop stops at kFigureBowlerUmpire, so the square-leg umpire is never tracked.
    for (int32_t k = 0; k < kFigureBowlerUmpire + 1; ++k) {
        CGroundFigure& figure = g_groundFigures[k];
        // The comparison is exact, and the last values start at -1, so a figure's first call
        // records it unless it sits at (-1, -1) at height -1.
        if (figure.mf_x == figure.mf_lastX && figure.mf_y == figure.mf_lastY &&
            figure.mf_height == figure.mf_lastHeight)
            continue;
        CFigureTrack track;
        track.mi_figure = k;
        track.mi_frame = m.mc_delivery.mvo_frame;
        track.mf_x = figure.mf_x;
        track.mf_y = figure.mf_y;
        track.mf_height = figure.mf_height;
        g_matchViewEvents.mvo_tracks.push_back(track);
        figure.mf_lastX = figure.mf_x;
        figure.mf_lastY = figure.mf_y;
        figure.mf_lastHeight = figure.mf_height;
    }
}
