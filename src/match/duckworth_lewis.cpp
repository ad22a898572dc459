#include "match/duckworth_lewis.h"

#include <algorithm>

#include "data/table_file.h"
#include "match/match.h"

float g_dlResources[kDlRows][kDlColumns] = {};

namespace {
int g_dlRowsRead = 0;
}

int dlRowsRead()
{
    return g_dlRowsRead;
}

bool readDuckworthLewis()
{
    g_dlRowsRead = 0;
    if (!openTextTable(tablePath("dl.dat"), TableWords("DL")))
        return false;
    // Exactly 300 lines are read; a short file reads its missing fields as
    // empty (0), and anything after the 300th line is ignored.
    for (int row = 0; row < kDlRows; ++row) {
        readIntField();
        readIntField();
        for (int w = 0; w < kDlColumns; ++w)
            g_dlResources[row][w] = static_cast<float>(
                checkedReal(readRealField(), 0.0, 100.0, 0.0, row, "resource"));
        readIntField('\n');
        if (textLineWasShort()) {
            if (g_dlRowsRead == row)
                logRecordRefused(row, "the line lacks fields");
        } else if (g_dlRowsRead == row) {
            ++g_dlRowsRead;
        }
    }
    closeTextTable();
    return true;
}

float getDlResource(int32_t ballsLeft, int32_t wicketsLost)
{
    if (ballsLeft < 0)
        return 0.0f;
    if (ballsLeft == 0)
        ballsLeft = 1;
    if (ballsLeft > kDlRows)
        ballsLeft = kDlRows;
    if (wicketsLost < 0 || wicketsLost > 9)
        return 0.0f;
    const float* row = g_dlResources[kDlRows - ballsLeft];
    if (wicketsLost == 9)
        return std::min(row[8], kDlNineWicketResource);
    return row[wicketsLost];
}

void CMatch::computeDlTarget()
{
    if (mi_type == kMatchTest || mi_type == kMatchFirstClass || mi_type == kMatchYouthMultiDay)
        return;

    // The resources each side had: its resource at the start less what every
    // stoppage in its innings took away.
    float resources[2];
    for (int slot = 0; slot < 2; ++slot) {
        float r = mc_innings[slot].mf_resourceAtStart;
        for (const CStoppage& stop : mvo_stoppages) {
            if (stop.mi_innings == slot)
                r -= stop.mf_resourceAtStop - stop.mf_resourceAtRestart;
        }
        resources[slot] = r;
    }
    const double r1 = resources[0];
    const double r2 = resources[1];
    const int32_t total = mc_innings[0].getTotal();

    // 235 is the average score of a full first innings.
    if (r1 > r2)
        mc_innings[1].mi_target = static_cast<int32_t>(total * r2 / r1 + 1.0);
    else if (r1 < r2)
        mc_innings[1].mi_target = static_cast<int32_t>(total + (r2 - r1) * 235.0 / 100.0 + 1.0);
    else
        mc_innings[1].mi_target = total + 1;

    if ((r1 < 100.0 || r2 < 100.0)
        && (mc_innings[0].mi_overs != mi_length || mc_innings[1].mi_overs != mi_length))
        mb_dlApplied = 1;
}
