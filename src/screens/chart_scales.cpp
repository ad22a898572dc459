/*
 * Axis scales and pixel mapping for the innings charts. chartValueScale builds the CChartScale
 * that chartValueY and drawValueScale both read, so ticks and plotted points share one top.
 * chartOvers and matchChartOvers give the over count that drawOversScale spreads across the x
 * axis. chartOverBars and chartOverBar split an innings into one bar per filed over, plus a
 * trailing bar for balls not yet filed.
 */
#include "screens/chart_scales.h"

#include <algorithm>

#include <SDL/SDL_ttf.h>

#include "app/application.h"
#include "gui/chart_scale.h"
#include "gui/draw.h"
#include "gui/draw_list.h"
#include "match/display.h"
#include "match/match.h"
#include "match/match_types.h"

namespace {

constexpr int kWhite = 2;

}  // namespace

// Both inputs are raised to at least 1, and top is highest rounded up to a multiple of step. For
// example, if chartScaleStep gives 20 for highest 47, top = (47 + 19) / 20 * 20 = 60.
CChartScale chartValueScale(int32_t highest, int32_t marks)
{
    CChartScale scale;
    highest = std::max(highest, 1);
    scale.step = chartScaleStep(highest, std::max(marks, 1));
    scale.top = std::max(scale.step, (highest + scale.step - 1) / scale.step * scale.step);
    return scale;
}

int32_t chartOvers(int32_t balls, int32_t least)
{
    // Balls are rounded up to whole overs, and negative balls count as 0. For example, balls 40
    // with least 20 gives (40 + 5) / 6 = 7, so the result is 20.
    return std::max({1, least, (std::max(balls, 0) + 5) / 6});
}

int32_t matchChartOvers(const CMatch& m)
{
    if (isMultiDayType(m.mi_type))
        return 0;
    int32_t overs = 0;
    for (const CInnings& in : m.mc_innings)
        overs = std::max(overs, in.mi_overs);
    // Falls back to the scheduled length when no innings has overs yet.
    return overs > 0 ? overs : std::max(m.mi_length, 0);
}

float highestWormRate(const CInnings& innings)
{
    float highest = 0.0f;
    size_t cursor = 0;
    CScoreStep score;
    // A rate counts only once six legal balls are bowled, so one early boundary cannot set the
    // peak. For example, 10 runs off 6 balls gives 10.0.
    while (nextScoreStep(innings, cursor, score))
        if (score.mi_legalBalls >= 6)
            highest = std::max(highest, static_cast<float>(score.mi_runs) * 6.0f /
                                            static_cast<float>(score.mi_legalBalls));
    return highest;
}

int chartFontHalfHeight(int font)
{
    const int slot = drawListFontSlot(font);
    if (!g_application || slot < 0 || !g_application->map_fonts[slot])
        return 0;
    return TTF_FontHeight(g_application->map_fonts[slot]) / 2;
}

void drawOversScale(CDrawList& list, int left, int right, int axisY, int labelY, int32_t overs, int font)
{
    // Clamping overs to 1 avoids dividing by zero. The last tick lands on overs only when step
    // divides it.
    overs = std::max(overs, 1);
    const int32_t step = chartScaleStep(overs, 10);
    for (int32_t over = 0; over <= overs; over += step) {
        const int x = left + static_cast<int>(static_cast<float>(over) * static_cast<float>(right - left) /
                                              static_cast<float>(overs));
        list.addLine(x, axisY, x, axisY + 4, kWhite);
        list.addText(x, labelY, ALIGN_CENTRE, kWhite, font, "%d", over);
    }
}

int chartValueY(float value, int footY, int topY, const CChartScale& scale)
{
    // For example, footY 400, topY 100, top 60 and value 30 give 400 - 30 * 300 / 60 = 250.
    const float top = static_cast<float>(std::max(scale.top, 1));
    value = std::clamp(value, 0.0f, top);
    return footY - static_cast<int>(value * static_cast<float>(footY - topY) / top);
}

void drawValueScale(CDrawList& list, int axisX, int footY, int topY, const CChartScale& scale, int font, int gap,
                    int raise)
{
    const int32_t step = std::max(scale.step, 1);
    for (int32_t value = 0; value <= scale.top; value += step) {
        const int y = chartValueY(static_cast<float>(value), footY, topY, scale);
        list.addLine(axisX - 4, y, axisX, y, kWhite);
        list.addText(axisX - gap, y - raise, ALIGN_RIGHT, kWhite, font, "%d", value);
    }
}

int32_t chartOverBars(const CInnings& innings)
{
    const int32_t filed = static_cast<int32_t>(innings.mvo_overRecords.size());
    // For example, 44 legal balls with 7 filed records gives 44 % 6 = 2, so there are 8 bars.
    const bool extra = innings.mi_legalBalls % 6 > 0 || innings.mi_legalBalls / 6 != filed;
    return filed + (extra ? 1 : 0);
}

COverBar chartOverBar(const CInnings& innings, int32_t j)
{
    COverBar bar;
    const int32_t filed = static_cast<int32_t>(innings.mvo_overRecords.size());
    if (j >= 0 && j < filed) {
        bar.runs = innings.mvo_overRecords[static_cast<size_t>(j)].mi_runs;
        bar.wickets = innings.mvo_overRecords[static_cast<size_t>(j)].mi_wickets;
        return bar;
    }
    // The trailing bar is whatever the innings total and dismissals hold beyond the filed overs.
    bar.runs = innings.getTotal();
    for (const CBattingRecord& line : innings.mc_batting)
        if (line.mi_dismissal > 0)
            ++bar.wickets;
    for (const COverTally& over : innings.mvo_overRecords) {
        bar.runs -= over.mi_runs;
        bar.wickets -= over.mi_wickets;
    }
    return bar;
}
