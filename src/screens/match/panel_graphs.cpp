// The graphs of the match screen's information area: the run-rate worm, the
// runs worm and the runs-per-over bars, drawn straight onto the screen on
// every painted frame from the watched match's records.

#include <algorithm>

#include <SDL/SDL_ttf.h>

#include "app/application.h"
#include "app/score_format.h"
#include "gui/chart_scale.h"
#include "match/display.h"
#include "match/match_texts.h"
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
    const int slot = drawListFontSlot(kAxisFont);
    if (!g_application || slot < 0 || !g_application->map_fonts[slot])
        return 0;
    return TTF_FontHeight(g_application->map_fonts[slot]) / 2;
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

void runRateWorm(CDrawList& list, const CMatch& m)
{
    // The rate axis rises to the cap of 12 an over, where the top label
    // stands; each label beside the height the worm has at that rate.
    list.addLine(329, 661, 930, 661, kWhite);
    list.addLine(329, 661, 329, 659 - 12 * 15, kWhite);
    for (int rate = 12; rate >= 0; rate -= 2)
        scaleMark(list, 329, 659 - 15 * rate, rate);
    list.addText(230, 570, kLeft, kWhite, kAxisFont, "Run Rate");

    // The overs scale under the axis, six balls an over, and its title below
    // it.
    const int32_t d = graphBalls(m);
    const int32_t overs = d / 6;
    const int32_t overStep = overs <= 20 ? 2 : overs <= 50 ? 5 : 10;
    for (int32_t over = 0; over <= overs; over += overStep) {
        const int x = 330 + 6 * over * 600 / d;
        list.addLine(x, 661, x, 664, kWhite);
        list.addText(x, 665, kCentre, kWhite, kAxisFont, "%d", over);
    }
    list.addText(630, 665 + 2 * axisHalfHeight() + 1, kLeft, kWhite, kAxisFont, "Overs");
    for (int k = 0; k <= lastGraphInnings(m); ++k) {
        int px = 330;
        int py = 659;
        size_t cursor = 0;
        CScoreStep score;
        while (nextScoreStep(m.mc_innings[k], cursor, score)) {
            // No rate stands before the first legal ball.
            const int32_t n = score.mi_legalBalls;
            if (n == 0)
                continue;
            const float rate =
                std::min(static_cast<float>(score.mi_runs) * 6.0f / static_cast<float>(n), 12.0f);
            const int x = 330 + (n - 1) * 600 / d;
            const int y = 659 - static_cast<int>(rate * 15.0f);
            thickLine(list, px, py, x, y, inningsColour(k));
            px = x;
            py = y;
        }
    }
}

void runsWorm(CDrawList& list, const CMatch& m)
{
    int32_t most = m.mc_innings[0].getTotal();
    if (m.mi_curInnings >= 1)
        most = std::max(most, m.mc_innings[1].getTotal());
    most = std::max(most, 100);
    const int32_t d = graphBalls(m);

    // The runs axis rises to the height of the highest total.
    list.addLine(249, 666, 999, 666, kWhite);
    list.addLine(249, 666, 249, 664 - 180, kWhite);
    list.addText(570, 680, kLeft, kWhite, kAxisFont, "Overs");
    list.addText(250, 680, kLeft, kWhite, kAxisFont, "0");
    list.addText(850, 680, kLeft, kWhite, kAxisFont, "%d", d / 6 - 1);
    // The run scale left of the axis, each label beside the height of its
    // runs; its title above it.
    const int32_t step = chartScaleStep(most, 5);
    for (int32_t runs = 0; runs <= most; runs += step)
        scaleMark(list, 249, 664 - runs * 180 / most, runs);
    list.addText(230, 462, kLeft, kWhite, kAxisFont, "Runs");

    for (int k = 0; k <= lastGraphInnings(m); ++k) {
        int px = 250;
        int py = 664;
        size_t cursor = 0;
        CScoreStep score;
        while (nextScoreStep(m.mc_innings[k], cursor, score)) {
            const int x = 250 + std::max(score.mi_legalBalls - 1, 0) * 600 / d;
            const int y = 664 - score.mi_runs * 180 / most;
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
    const float slotWidth = 600.0f / static_cast<float>(m.mi_length);
    const int barWidth = std::min(static_cast<int>(slotWidth), 12);
    const int half = static_cast<int>(slotWidth / 2.0f);
    for (int k = 0; k <= std::min(lastGraphInnings(m), 1); ++k) {
        const int baseline = k == 0 ? 680 : 585;
        const std::vector<COverTally>& overs = m.mc_innings[k].mvo_overRecords;
        for (size_t j = 0; j < overs.size(); ++j) {
            const int x = 380 + static_cast<int>(j) * barWidth;
            int h = std::min(overs[j].mi_runs, g_graphGrowthTicks);
            if (h > 12) {
                h = 12;
                list.addText(x + half, baseline - 96, kCentre, kWhite, kAxisFont, "+");
            }
            h = std::max(h, 0);
            list.addRect(0, x, baseline - 16 - 6 * h, x + barWidth, baseline - 14, inningsColour(k), -1);
            for (int w = 0; w < overs[j].mi_wickets; ++w)
                list.addText(x + half, baseline - 30 - 15 * w, kCentre, kWhite, kAxisFont, "W");
            const int label = x + half - 380;
            if (j % 4 == 1 && (label < 270 || label > 330))
                list.addText(x + half, baseline - 9, kCentre, kWhite, kAxisFont, "%d", static_cast<int>(j) + 1);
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
