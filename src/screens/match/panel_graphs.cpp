// The graphs of the match screen's information area: the run-rate worm, the
// runs worm and the runs-per-over bars, drawn straight onto the screen on
// every painted frame from the watched match's records.

#include <algorithm>
#include <cmath>

#include "app/application.h"
#include "app/score_format.h"
#include "match/display.h"
#include "match/match_texts.h"
#include "screens/chart_scales.h"
#include "screens/match/match_panels.h"
#include "screens/match/panel_common.h"

using namespace panels;

namespace {

constexpr int kAxisFont = 6;
constexpr int kInningsColour[2] = {kFillDarkRed, kFillNavy};

int lastGraphInnings(const CMatch& m)
{
    return std::clamp(m.mi_curInnings, 0, 3);
}

int inningsColour(int slot)
{
    return kInningsColour[slot % 2];
}

// The legal balls the worms spread over: the longer of the two first
// innings, at least 120. A wide or a no-ball moves no worm along.
int32_t graphBalls(const CMatch& m)
{
    int32_t balls = m.mc_innings[0].mi_legalBalls;
    if (m.mi_curInnings >= 1)
        balls = std::max(balls, m.mc_innings[1].mi_legalBalls);
    return std::max(balls, 120);
}

// Half the height of a line of the axis font: a scale label stands centred
// on the height of its value.
int axisHalfHeight()
{
    return chartFontHalfHeight(kAxisFont);
}

// A mark of the scale left of a vertical axis at x: a short tick at height y
// and the value's label centred on it, clear of the tick.
void scaleMark(CDrawList& list, int axisX, int y, int value)
{
    list.addLine(axisX - 4, y, axisX, y, kWhite);
    list.addText(axisX - 7, y - axisHalfHeight(), kRight, kWhite, kAxisFont, "%d", value);
}

// A worm segment: three lines one pixel apart.
void thickLine(CDrawList& list, int x1, int y1, int x2, int y2, int colour)
{
    for (int k = 0; k < 3; ++k)
        list.addLine(x1, y1 + k, x2, y2 + k, colour);
}

// The top of the worms' plots: below the information list's box, which
// covers y 460 to 490 over the middle of the area.
constexpr int kPlotTop = 500;

void runRateWorm(CDrawList& list, const CMatch& m)
{
    // The rate axis rises to a rate of 12 an over, or to the highest rate a
    // worm reaches after its first over when that is more.
    float highest = 12.0f;
    for (int k = 0; k <= lastGraphInnings(m); ++k)
        highest = std::max(highest, highestWormRate(m.mc_innings[k]));
    const CChartScale scale = chartValueScale(static_cast<int32_t>(std::ceil(highest)), 8);
    constexpr int kFoot = 659;
    list.addLine(329, 661, 930, 661, kWhite);
    list.addLine(329, 661, 329, kPlotTop, kWhite);
    drawValueScale(list, 329, kFoot, kPlotTop, scale, kAxisFont, 7, axisHalfHeight());
    list.addText(230, 570, kLeft, kWhite, kAxisFont, "Run Rate");

    // The overs scale under the axis, six balls an over, and its title below
    // it.
    const int32_t d = graphBalls(m);
    const int32_t overs = chartOvers(d, 0);
    drawOversScale(list, 330, 330 + 6 * overs * 600 / d, 661, 665, overs, kAxisFont);
    list.addText(630, 665 + 2 * axisHalfHeight() + 1, kLeft, kWhite, kAxisFont, "Overs");
    for (int k = 0; k <= lastGraphInnings(m); ++k) {
        int px = 330;
        int py = kFoot;
        size_t cursor = 0;
        CScoreStep score;
        while (nextScoreStep(m.mc_innings[k], cursor, score)) {
            // No rate stands before the first legal ball.
            const int32_t n = score.mi_legalBalls;
            if (n == 0)
                continue;
            const float rate = static_cast<float>(score.mi_runs) * 6.0f / static_cast<float>(n);
            const int x = 330 + (n - 1) * 600 / d;
            const int y = chartValueY(rate, kFoot, kPlotTop, scale);
            thickLine(list, px, py, x, y, inningsColour(k));
            px = x;
            py = y;
        }
    }
}

void runsWorm(CDrawList& list, const CMatch& m)
{
    // The runs scale reaches the highest total (100 at least), the overs
    // scale the overs the match allows or the longest innings, whichever is
    // more: each ball one step along it.
    int32_t most = 100;
    int32_t balls = 0;
    for (int k = 0; k <= std::min(lastGraphInnings(m), 1); ++k) {
        most = std::max(most, m.mc_innings[k].getTotal());
        balls = std::max(balls, m.mc_innings[k].mi_legalBalls);
    }
    const CChartScale scale = chartValueScale(most, 5);
    const int32_t overs = chartOvers(balls, matchChartOvers(m));
    constexpr int kLeftX = 250;
    constexpr int kRightX = 999;
    constexpr int kFoot = 664;
    const float step = static_cast<float>(kRightX - kLeftX) / static_cast<float>(6 * overs);

    list.addLine(249, 666, kRightX, 666, kWhite);
    list.addLine(249, 666, 249, kPlotTop, kWhite);
    drawOversScale(list, kLeftX, kRightX, 666, 668, overs, kAxisFont);
    list.addText((kLeftX + kRightX) / 2, 668 + 2 * axisHalfHeight() + 1, kCentre, kWhite, kAxisFont, "Overs");
    // The run scale left of the axis, each label beside the height of its
    // runs; its title above it.
    drawValueScale(list, 249, kFoot, kPlotTop, scale, kAxisFont, 7, axisHalfHeight());
    list.addText(230, kPlotTop - 3 * axisHalfHeight() - 3, kLeft, kWhite, kAxisFont, "Runs");

    for (int k = 0; k <= std::min(lastGraphInnings(m), 1); ++k) {
        int px = kLeftX;
        int py = kFoot;
        size_t cursor = 0;
        CScoreStep score;
        while (nextScoreStep(m.mc_innings[k], cursor, score)) {
            const int x = kLeftX + static_cast<int>(static_cast<float>(std::min(score.mi_legalBalls, 6 * overs)) * step);
            const int y = chartValueY(static_cast<float>(score.mi_runs), kFoot, kPlotTop, scale);
            thickLine(list, px, py, x, y, inningsColour(k));
            px = x;
            py = y;
        }
    }
}

void inningsHeading(CDrawList& list, const CMatch& m, int slot, int y)
{
    const CInnings& innings = m.mc_innings[slot];
    // The side's name ends a space before the run scale's labels.
    const int room = 379 - 7 - drawListTextWidth(kAxisFont, "12") - drawListTextWidth(kAxisFont, " ") - 230;
    list.addText(230, y, kLeft, kWhite, kAxisFont, "%s",
                 fitDrawListText(kAxisFont, m.getSideName(innings.mi_battingTeam), room).c_str());
    int32_t out = 0;
    for (const CBattingRecord& line : innings.mc_batting)
        if (line.mi_dismissal > 0)
            ++out;
    if (out < 10)
        list.addText(230, y + 20, kLeft, kWhite, kAxisFont, "%s",
                     runsWicketsText(innings.getTotal(), out, australianScoreFormat()).c_str());
    else
        list.addText(230, y + 20, kLeft, kWhite, kAxisFont, "%d all out", innings.getTotal());
    list.addText(230, y + 40, kLeft, kWhite, kAxisFont, "Run Rate: %2.2f",
                 runRateOf(innings.getTotal(), innings.mi_legalBalls));
}

void overBars(CDrawList& list, const CMatch& m)
{
    list.addLine(379, 666, 980, 666, kWhite);
    list.addLine(379, 571, 980, 571, kWhite);
    list.addLine(379, 666, 379, 591, kWhite);
    list.addLine(379, 571, 379, 496, kWhite);
    list.addText(680, 670, kLeft, kWhite, kAxisFont, "Overs");
    list.addText(680, 575, kLeft, kWhite, kAxisFont, "Overs");

    inningsHeading(list, m, 0, 585);
    if (m.mc_innings[1].mb_started)
        inningsHeading(list, m, 1, 490);

    // The run scale of each panel: each label level with the top of a bar
    // of its runs (six pixels a run up from the bars' foot), its title above.
    for (int runs = 12; runs > 0; runs -= 3) {
        scaleMark(list, 379, 585 - 16 - 6 * runs, runs);
        scaleMark(list, 379, 680 - 16 - 6 * runs, runs);
    }
    list.addText(369, std::min(481, 585 - 16 - 72 - 3 * axisHalfHeight() - 1), kLeft, kWhite, kAxisFont, "R");

    // A match without a length has no over slots to draw.
    if (m.mi_length <= 0)
        return;
    // Each over of the match has its slot along the 600 pixels of the axis,
    // its bar filling the slot but for a gap of two pixels.
    const float slotWidth = 600.0f / static_cast<float>(m.mi_length);
    const int barWidth = std::max(static_cast<int>(slotWidth) - 3, 0);
    const int half = static_cast<int>(slotWidth / 2.0f);
    for (int k = 0; k <= std::min(lastGraphInnings(m), 1); ++k) {
        const int baseline = k == 0 ? 680 : 585;
        // The overs filed, and the innings' last over when it ended before
        // being filed (or the over in progress), as the scorecard counts them.
        const CInnings& innings = m.mc_innings[k];
        const int32_t bars = std::min(chartOverBars(innings), m.mi_length);
        for (int32_t j = 0; j < bars; ++j) {
            const COverBar over = chartOverBar(innings, j);
            const int x = 380 + static_cast<int>(static_cast<float>(j) * slotWidth);
            int h = std::min(over.runs, g_graphGrowthTicks);
            if (h > 12) {
                h = 12;
                list.addText(x + half, baseline - 96, kCentre, kWhite, kAxisFont, "+");
            }
            h = std::max(h, 0);
            list.addRect(0, x, baseline - 16 - 6 * h, x + barWidth, baseline - 14, inningsColour(k), -1);
            for (int w = 0; w < over.wickets; ++w)
                list.addText(x + half, baseline - 30 - 15 * w, kCentre, kWhite, kAxisFont, "W");
            const int label = x + half - 380;
            if (j % 4 == 1 && (label < 270 || label > 330))
                list.addText(x + half, baseline - 9, kCentre, kWhite, kAxisFont, "%d", j + 1);
        }
    }
}

}  // namespace

void buildMatchGraphs(CDrawList& list)
{
    const CMatch* m = watchedMatch();
    if (!m)
        return;
    switch (matchview_currentview) {
    case INFOVIEW_WORM: runRateWorm(list, *m); break;
    case INFOVIEW_CUMULATIVE: runsWorm(list, *m); break;
    case INFOVIEW_MANHATTAN: overBars(list, *m); break;
    default: break;
    }
}

void drawMatchGraphs()
{
    if (matchview_currentview != INFOVIEW_WORM && matchview_currentview != INFOVIEW_CUMULATIVE &&
        matchview_currentview != INFOVIEW_MANHATTAN)
        return;
    // One list kept between frames, so that painting a graph does not
    // allocate once the list has grown to the graph's size.
    static CDrawList graph;
    graph.clear();
    buildMatchGraphs(graph);
    graph.render();
    if (g_window)
        g_window->mb_redraw = 1;
}
