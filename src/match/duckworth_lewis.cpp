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

float dlResourcesAvailable(const CMatch& match, int32_t slot)
{
    if (slot < 0 || slot > 3)
        return 0.0f;
    float r = match.mc_innings[slot].mf_resourceAtStart;
    for (const CStoppage& stop : match.mvo_stoppages) {
        if (stop.mi_innings == slot)
            r -= stop.mf_resourceAtStop - stop.mf_resourceAtRestart;
    }
    return r;
}

int32_t dlParScore(const CMatch& match)
{
    if (match.mi_curInnings < 0 || match.mi_curInnings > 3)
        return 1;
    const CInnings& innings = match.mc_innings[match.mi_curInnings];
    int32_t ballsLeft = innings.ballsLeft();
    if (ballsLeft > kDlRows)
        ballsLeft = kDlRows;
    int32_t wickets = 0;
    for (const CBattingRecord& line : innings.mc_batting)
        if (line.mi_dismissal > 0)
            ++wickets;
    if (wickets > 9)
        wickets = 9;
    const float total = static_cast<float>(match.mc_innings[0].getTotal());
    // Before the first legal ball of the chase the par is the first total
    // scaled by the resource the lookup gives for no balls (which it reads
    // as one ball) at the wickets down, plus one.
    if (innings.mi_legalBalls == 0)
        return static_cast<int32_t>(total * (getDlResource(0, wickets) / 100.0f)) + 1;
    // The share of the first side's resources the chase has used so far:
    // what the chasing side had, less what it still has at these balls and
    // wickets.
    const float first = dlResourcesAvailable(match, 0);
    if (first <= 0.0f)
        return 1;
    float used = (dlResourcesAvailable(match, match.mi_curInnings) - getDlResource(ballsLeft, wickets)) / first * 100.0f;
    used = std::clamp(used, 0.0f, 100.0f);
    return static_cast<int32_t>(total * (used / 100.0f)) + 1;
}

void CMatch::computeDlTarget()
{
    if (mi_type == kMatchTest || mi_type == kMatchFirstClass || mi_type == kMatchYouthMultiDay)
        return;

    const double r1 = dlResourcesAvailable(*this, 0);
    const double r2 = dlResourcesAvailable(*this, 1);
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
