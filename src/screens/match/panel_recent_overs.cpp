// The Recent Overs grid of the match screen: the last four overs of the viewed
// innings, newest at the top, one outcome picture per ball, and the cell
// table that maps a click to the ball's stored replay.

#include <vector>

#include "gui/lists.h"
#include "screens/match/match_panels.h"
#include "screens/match/panel_common.h"

using namespace panels;

namespace {

// Picture numbers that drawReplayMark passes to frontPicture for a ball record flagged as a
// celebration or as a chance.
constexpr int kCelebrationMark = 200;
constexpr int kChanceMark = 201;

// Only summaries of kind 1 are balls. Every scan in this file skips the other kinds, so they never
// take a grid cell or add to an over's figures.
bool isBall(const CInningsSummary& s)
{
    return s.kind() == 1;
}

// The runs and balls of the over of the ball at index i, counted back from it.
void overFigures(const std::vector<CInningsSummary>& list, int i, int& balls, int& runs)
{
    balls = 0;
    runs = 0;
    const int32_t over = list[static_cast<size_t>(i)].mi_fields[kSumOver];
    // Walks back from i, skipping non-balls, and stops at the first ball of another over. Only
    // balls of i's over at or before i count, which is the whole over when i is its newest ball.
    for (int k = i; k >= 0; --k) {
        const CInningsSummary& s = list[static_cast<size_t>(k)];
        if (!isBall(s))
            continue;
        if (s.mi_fields[kSumOver] != over)
            break;
        ++balls;
        runs += s.mi_fields[kSumRuns];
        const int32_t outcome = s.mi_fields[kSumOutcome];
        // These three outcomes, which outcomeTile shows as no ball, wide and bye, add one run on
        // top of the ball's runs field: a wide with runs 0 counts 1.
        if (outcome == 180 || outcome == 181 || outcome == 298)
            ++runs;
    }
}

}  // namespace

namespace panels {

void drawReplayMark(const CMatch& m, int32_t replay, int x, int y)
{
    // An index outside the match's ball records draws nothing. A record that is both a celebration
    // and a chance gets only the celebration mark.
    if (replay < 0 || static_cast<size_t>(replay) >= m.mvo_ballRecords.size())
        return;
    const CMatchViewRecord& record = m.mvo_ballRecords[static_cast<size_t>(replay)];
    if (record.isCelebration())
        frontPicture(kCelebrationMark, x, y);
    else if (record.isChance())
        frontPicture(kChanceMark, x, y);
}

}  // namespace panels

void drawRecentOvers()
{
    const CMatch* m = watchedMatch();
    // Only innings 0 to 3 are indexed in mc_innings; any other viewed innings draws nothing.
    if (!m || g_viewedInnings < 0 || g_viewedInnings > 3)
        return;
    const std::vector<CInningsSummary>& records = m->mc_innings[g_viewedInnings].mvo_summaries;
    const int n = static_cast<int>(records.size());

    for (int r = 0; r < 4; ++r) {
        darkPanel(208, 508 + 40 * r, 270, 546 + 40 * r);
        darkPanel(272, 508 + 40 * r, 890, 546 + 40 * r);
        darkPanel(892, 508 + 40 * r, 967, 546 + 40 * r);
    }
    darkPanel(969, 452, 1019, 695);
    darkPanel(203, 508, 206, 666);
    darkPanel(203, 452, 967, 506);
    darkPanel(203, 670, 967, 695);
    list().addText(215, 490, kLeft, kWhite, 6, "Over");
    list().addText(280, 490, kLeft, kWhite, 6, "Bowler");
    list().addText(920, 490, kCentre, kWhite, 6, "Runs");

    // newest is the last ball entry. With none it stays 0, which may be a non-ball, so latestOver
    // checks isBall again and falls back to over 0.
    int newest = 0;
    for (int i = n - 1; i >= 0; --i)
        if (isBall(records[static_cast<size_t>(i)])) {
            newest = i;
            break;
        }
    const int32_t latestOver = n > 0 && isBall(records[static_cast<size_t>(newest)])
                                   ? records[static_cast<size_t>(newest)].mi_fields[kSumOver]
                                   : 0;

    // Every cell is cleared first, so a click on a cell left empty this frame finds no replay
    // (-1).
    for (int32_t& cell : g_overGridEvents)
        cell = -1;

    int start = newest;
    CScrollBar* bar = g_infoPanelScrollBar;
    // The bar scrolls whole overs back from the newest. With minimum 0 and latestOver 10, the
    // maximum becomes 7 and the value is clamped to it. Value v starts the grid at the newest ball
    // of the (v+1)th distinct over met going back. If there are fewer overs, the scan ends and
    // start stays at newest.
    if (latestOver < 5) {
        if (bar)
            bar->disable();
    } else if (bar) {
        bar->enable();
        if (bar->mi_minimum < latestOver - 3)
            bar->mi_maximum = latestOver - 3;
        if (bar->mi_maximum < bar->mi_value && bar->mi_maximum >= bar->mi_minimum)
            bar->mi_value = bar->mi_maximum;
        // Back to the newest ball of the over the value names.
        int count = 0;
        bool seen = false;
        int32_t previous = 0;
        for (int i = newest; i >= 0; --i) {
            const CInningsSummary& s = records[static_cast<size_t>(i)];
            if (!isBall(s))
                continue;
            if (!seen || s.mi_fields[kSumOver] != previous)
                ++count;
            seen = true;
            previous = s.mi_fields[kSumOver];
            if (count == bar->mi_value + 1) {
                start = i;
                break;
            }
        }
    }

    // The grid cells and the scroll bar are reset before this point, so an empty innings leaves no
    // stale cells.
    if (n == 0) {
        list().addText(574, 516, kCentre, kOlive, 1, "No balls bowled");
        return;
    }

    // r starts at -1 so the first over met takes row 0; reaching a fifth over stops the loop.
    int r = -1;
    bool haveOver = false;
    int32_t currentOver = 0;
    int k = 0;
    int balls = 0;
    for (int i = start; i >= 0; --i) {
        const CInningsSummary& s = records[static_cast<size_t>(i)];
        if (!isBall(s))
            continue;
        const int32_t over = s.mi_fields[kSumOver];
        if (!haveOver || over != currentOver) {
            ++r;
            if (r >= 4)
                break;
            k = 0;
            haveOver = true;
            currentOver = over;
            int runs = 0;
            overFigures(records, i, balls, runs);
            const int y = 516 + 40 * r;
            list().addText(215, y, kLeft, kWhite, 1, "%s", ordinalText(over + 1).c_str());
            list().addText(280, y, kLeft, kWhite, 1, "%s", playerOf(s.mi_fields[kSumBowler]).ms_surname);
            list().addText(920, y, kCentre, kWhite, 1, "%d", runs);
        } else {
            ++k;
        }
        // k counts balls back from the over's newest, so the newest sits at column balls. In a
        // six-ball over the newest is column 6 and the oldest is column 1.
        const int c = balls - k;
        const int32_t replay = s.mi_fields[kSumBallRecord];
        // Cells are stored four rows per column, so column 6, row 1 is index 25.
        if (k <= 9 && r <= 3 && c >= 0 && c < 10)
            g_overGridEvents[c * 4 + r] = replay;
        const int tile = outcomeTile(s);
        if (tile >= 0)
            frontPicture(tile, 452 + 40 * c, 512 + 40 * r);
        // Only balls with a stored replay get the selection highlight and a mark.
        if (replay != -1) {
            if (g_overGridCell[0] == c && g_overGridCell[1] == r)
                filled(449 + 40 * c, 508 + 40 * r, 487 + 40 * c, 546 + 40 * r, kYellow);
            if (!m->mvo_ballRecords.empty())
                drawReplayMark(*m, replay, 454 + 40 * c, 514 + 40 * r);
        }
    }
}
