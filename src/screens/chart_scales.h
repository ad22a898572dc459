#pragma once
// The scales of the match charts, one reckoning for the match screen's
// graphs and the scorecard's chart pages: a value scale (runs, or a run
// rate) up a vertical axis and an overs scale along the foot.

#include <cstdint>

class CDrawList;
struct CInnings;
struct CMatch;

// A value scale from 0 to `top`, marked every `step`.
struct CChartScale {
    int32_t top = 1;
    int32_t step = 1;
};

// The scale of values up to `highest`: marks 1, 2 or 5 times a power of
// ten apart, at most `marks` steps of them up to `highest`, the top the
// first mark at or above it (one step at least).
CChartScale chartValueScale(int32_t highest, int32_t marks);

// The overs an overs scale spans: the whole overs `balls` legal balls reach,
// at least `least` and at least one.
int32_t chartOvers(int32_t balls, int32_t least);

// The overs a limited-overs innings of the match may last: the most any of
// its innings is allowed, else the match's length; 0 for a multi-day match.
int32_t matchChartOvers(const CMatch& m);

// The highest run rate (runs x 6 / legal balls after each delivery) the
// innings reaches once its first over is bowled; the rates of the first
// over's balls, one six off one ball making 36, say nothing of the innings.
// 0 before the sixth legal ball.
float highestWormRate(const CInnings& innings);

// The overs scale under a horizontal axis at `axisY`: over 0 at `left` and
// over `overs` at `right`, a tick four pixels down from the axis and the
// over's number centred under it with its top at `labelY`, every step of
// the scale (1, 2 or 5 times a power of ten, at most ten steps).
void drawOversScale(CDrawList& list, int left, int right, int axisY, int labelY, int32_t overs, int font);

// The value scale left of a vertical axis at `axisX`, 0 at `footY` and the
// scale's top at `topY`: at every mark a tick four pixels left of the axis
// and the value right-aligned `gap` pixels left of it, its top `raise`
// pixels above the tick (half the font's height stands it centred on it).
void drawValueScale(CDrawList& list, int axisX, int footY, int topY, const CChartScale& scale, int font, int gap,
                    int raise);

// The height of `value` on a value scale from `footY` (0) up to `topY` (the
// scale's top); values above the top stand at the top.
int chartValueY(float value, int footY, int topY, const CChartScale& scale);

// Half the height of a line of the font: a label stands centred on the height
// of its value.
int chartFontHalfHeight(int font);

// The bars of an over-by-over chart of the innings: one for each over filed
// and one more when its legal balls stop inside an over or run past the
// overs filed (the over in progress, or an innings' last over that ended
// before it was filed).
int32_t chartOverBars(const CInnings& innings);

// The runs and wickets of bar j (0-based): a filed over's own; the bar after
// the filed overs has the innings' total and wickets less theirs.
struct COverBar {
    int32_t runs = 0;
    int32_t wickets = 0;
};
COverBar chartOverBar(const CInnings& innings, int32_t j);
