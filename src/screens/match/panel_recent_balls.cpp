// The Recent Balls list of the match screen: the viewed innings' summary
// records four at a time, newest first: balls with their pictures, wickets,
// intervals, milestones and the ends of overs.

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/score_format.h"
#include "gui/lists.h"
#include "match/display.h"
#include "screens/match/match_panels.h"
#include "screens/match/panel_common.h"

using namespace panels;

namespace {

void ballRow(const CMatch& m, const CInningsSummary& s, int r)
{
    // mi_fields is read by its kSum indices; each row stands 40 pixels below the last, its text at
    // 520 + 40r and its pictures at 510 + 40r.
    const int32_t* f = s.mi_fields;
    const int ty = 520 + 40 * r;
    const int py = 510 + 40 * r;
    list().addText(220, ty, kLeft, kWhite, 1, "%d.%d", f[kSumOver], f[kSumBallInOver]);
    list().addText(285, ty, kLeft, kWhite, 1, "%s", playerOf(f[kSumBowler]).ms_surname);
    list().addText(450, ty, kLeft, kYellow, 1, "to");
    list().addText(485, ty, kLeft, kWhite, 1, "%s", playerOf(f[kSumBatsman]).ms_surname);
    // The icon look-up gives 0 for a code without a picture.
    const int length = getBallIconIndex(kBallIconLength, s);
    if (length > 0)
        frontPicture(length, 660, py);
    const int movement = getBallIconIndex(kBallIconMovement, s);
    if (movement > 0)
        frontPicture(movement, 730, py);
    const int shot = getBallIconIndex(kBallIconShot, s);
    if (shot > 0)
        frontPicture(shot, 810, py);
    // The outcome tile is drawn for any non-negative index, unlike the three look-ups above, which
    // need a positive one.
    const int outcome = outcomeTile(s);
    if (outcome >= 0)
        frontPicture(outcome, 910, py);
    // A record index of -1 means the ball has no record; the mark is drawn only when the match
    // holds ball records, but the index is stored for the row either way.
    const int32_t replay = f[kSumBallRecord];
    if (replay != -1 && !m.mvo_ballRecords.empty())
        drawReplayMark(m, replay, 912, 512 + 40 * r);
    g_overGridEvents[r] = replay;
}

// A player's name for the wicket row: initials and surname, or the surname
// alone.
std::string wicketName(int32_t player, bool initials)
{
    const CPlayer& p = playerOf(player);
    const std::string surname(p.ms_surname, strnlen(p.ms_surname, sizeof p.ms_surname));
    if (!initials)
        return surname;
    return std::string(p.ms_initials, strnlen(p.ms_initials, sizeof p.ms_initials)) + " " + surname;
}

// The dismissal of a wicket row, in its box from x 370 to 678: "c", "st"
// or "lbw" with the fielder at x 380, then "b" with the bowler at x 520, or
// a space after the fielder where his name runs on past 520. Each name keeps
// its initials while both fit the box, the bowler's giving way first; the
// bowler's words are cut only when even the surnames do not fit.
void dismissalWords(const int32_t* f, int ty)
{
    const int32_t howOut = f[kSumWicketHowOut];
    constexpr int kFielderX = 380;
    constexpr int kBowlerX = 520;
    constexpr int kBoxRight = 678 - 4;
    // Initials of the fielder and of the bowler, in the order they give way.
    const bool forms[3][2] = {{true, true}, {true, false}, {false, false}};
    std::string fielder;
    std::string bowler;
    int bowlerX = kBowlerX;
    // Each pass rebuilds both strings and stops at the first form whose bowler words end within
    // kBoxRight; if none fits, the loop ends on both surnames alone.
    for (const auto& form : forms) {
        if (howOut == kHowOutCaught)
            fielder = "c " + wicketName(f[kSumWicketFielder], form[0]);
        else if (howOut == kHowOutStumped)
            fielder = "st " + wicketName(f[kSumWicketFielder], form[0]);
        else if (howOut == kHowOutLbw)
            fielder = "lbw";
        bowler = "b " + wicketName(f[kSumBowler], form[1]);
        // The bowler's words start at 520, or further right when the fielder's words and a space
        // run past it; without a fielder, as when bowled, they stay at 520.
        if (!fielder.empty())
            bowlerX = std::max(kBowlerX, kFielderX + drawListTextWidth(1, fielder + " "));
        if (bowlerX + drawListTextWidth(1, bowler) <= kBoxRight)
            break;
    }
    // Whatever form the loop ended on, the bowler's words are fitted to the room left between
    // bowlerX and kBoxRight.
    bowler = fitDrawListText(1, bowler, kBoxRight - bowlerX);
    if (!fielder.empty())
        list().addText(kFielderX, ty, kLeft, kYellow, 1, "%s", fielder.c_str());
    list().addText(bowlerX, ty, kLeft, kYellow, 1, "%s", bowler.c_str());
}

void wicketRow(const int32_t* f, int r)
{
    const int top = 508 + 40 * r;
    const int bottom = 546 + 40 * r;
    const int ty = 520 + 40 * r;
    darkPanel(208, top, 368, bottom);
    darkPanel(370, top, 678, bottom);
    darkPanel(680, top, 967, bottom);
    // The batsman in his box (to x 368): his initials give way before his
    // surname is cut.
    std::string batsman = wicketName(f[kSumBatsman], true);
    // The batsman has 144 pixels, from x 220 to 364; past that the surname alone is fitted.
    if (drawListTextWidth(1, batsman) > 368 - 4 - 220)
        batsman = fitDrawListText(1, wicketName(f[kSumBatsman], false), 368 - 4 - 220);
    list().addText(220, ty, kLeft, kYellow, 1, "%s", batsman.c_str());
    const int32_t howOut = f[kSumWicketHowOut];
    // A run out row holds only the batsman and "Run out", with no bowler or batting figures.
    if (howOut == kHowOutRunOut) {
        list().addText(380, ty, kLeft, kYellow, 1, "Run out");
        return;
    }
    dismissalWords(f, ty);
    list().addText(740, ty, kRight, kYellow, 1, "%d", f[kSumRuns]);
    list().addText(800, ty, kLeft, kYellow, 1, "%db", f[kSumWicketBalls]);
    list().addText(845, ty, kLeft, kYellow, 1, "%dm", f[kSumWicketMinutes]);
    list().addText(960, ty, kRight, kYellow, 1, "(%dx4, %dx6)", f[kSumWicketFours], f[kSumWicketSixes]);
}

void eventRow(const CInningsSummary& s, int r)
{
    const int32_t* f = s.mi_fields;
    // An event row has no ball record, so its entry in g_overGridEvents is cleared to -1 before
    // drawing.
    g_overGridEvents[r] = -1;
    const int ty = 520 + 40 * r;
    switch (f[kSumEventCode]) {
    // Event code 11 draws the wicket row.
    case 11:
        wicketRow(f, r);
        break;
    case kIntervalEvent: {
        darkPanel(208, 508 + 40 * r, 967, 546 + 40 * r);
        static const char* const kWords[4] = {"", "Lunch", "Tea", "Close"};
        // For intervals the kSumOver field holds a code from 1 to 3 naming the interval; any other
        // code leaves only the panel.
        const int32_t code = f[kSumOver];
        if (code >= 1 && code <= 3)
            list().addText(593, ty, kCentre, kYellow, 3, "%s", kWords[code]);
        break;
    }
    case kMilestoneEvent:
        darkPanel(208, 508 + 40 * r, 967, 546 + 40 * r);
        // Kind 1 names the batsman with his runs; every other kind names the bowler. Both take
        // their count from kSumRuns.
        if (f[kSumMilestoneKind] == 1)
            list().addText(593, ty, kCentre, kYellow, 3, "That's %d runs for %s", f[kSumRuns],
                           playerOf(f[kSumBatsman]).ms_surname);
        else
            list().addText(593, ty, kCentre, kYellow, 3, "That's %d wickets for %s", f[kSumRuns],
                           playerOf(f[kSumBowler]).ms_surname);
        break;
    default:
        break;
    }
}

void overEndRow(const CInningsSummary& s, int r)
{
    const int32_t* f = s.mi_fields;
    const int top = 508 + 40 * r;
    const int bottom = 546 + 40 * r;
    darkPanel(208, top, 333, bottom);
    darkPanel(335, top, 463, bottom);
    darkPanel(465, top, 708, bottom);
    darkPanel(710, top, 885, bottom);
    darkPanel(887, top, 967, bottom);
    g_overGridEvents[r] = -1;
    const int ty = 520 + 40 * r;
    // kSnapOver counts from zero, so the first over ends as "End Of Over 1".
    list().addText(220, ty, kLeft, kYellow, 1, "End Of Over %d", f[kSnapOver] + 1);
    // Exactly one run takes the singular.
    if (f[kSnapOverRuns] == 1)
        list().addText(401, ty, kCentre, kYellow, 1, "1 run");
    else
        list().addText(401, ty, kCentre, kYellow, 1, "%d runs", f[kSnapOverRuns]);
    list().addText(950, 513 + 40 * r, kRight, kYellow, 1, "%s",
                   runsWicketsText(f[kSnapTotal], f[kSnapWickets], australianScoreFormat()).c_str());

    struct Batsman {
        int player, runs, balls, fours, sixes, y;
    };
    const Batsman pair[2] = {
        {f[kSnapBatsmanA], f[kSnapRunsA], f[kSnapBallsA], f[kSnapFoursA], f[kSnapSixesA], 511 + 40 * r},
        {f[kSnapBatsmanB], f[kSnapRunsB], f[kSnapBallsB], f[kSnapFoursB], f[kSnapSixesB], 526 + 40 * r},
    };
    for (const Batsman& b : pair) {
        list().addText(475, b.y, kLeft, kYellow, 6, "%s", playerOf(b.player).ms_surname);
        list().addText(570, b.y, kLeft, kYellow, 6, "%d (%d)", b.runs, b.balls);
        // An empty boundaries text is not drawn.
        const std::string boundaries = boundariesText(b.fours, b.sixes);
        if (!boundaries.empty())
            list().addText(632, b.y, kLeft, kYellow, 6, "%s", boundaries.c_str());
    }
    list().addText(720, 519 + 40 * r, kLeft, kYellow, 6, "%s", playerOf(f[kSnapBowler]).ms_surname);
    // The bowler's figures read overs-maidens-runs-wickets.
    list().addText(825, 519 + 40 * r, kLeft, kYellow, 6, "%d-%d-%d-%d", f[kSnapBowlerOvers], f[kSnapBowlerMaidens],
                   f[kSnapBowlerRuns], f[kSnapBowlerWickets]);
}

}  // namespace

void drawRecentBalls()
{
    const CMatch* m = watchedMatch();
    if (!m || g_viewedInnings < 0 || g_viewedInnings > 3)
        return;
    const std::vector<CInningsSummary>& records = m->mc_innings[g_viewedInnings].mvo_summaries;
    const int n = static_cast<int>(records.size());

    // The four row backings are laid first, so empty rows still show.
    for (int r = 0; r < 4; ++r)
        darkPanel(208, 508 + 40 * r, 967, 546 + 40 * r);
    darkPanel(969, 452, 1019, 695);
    darkPanel(203, 508, 206, 666);
    darkPanel(203, 452, 967, 506);
    darkPanel(203, 670, 967, 695);
    list().addText(285, 490, kLeft, kWhite, 6, "Bowler");
    list().addText(485, 490, kLeft, kWhite, 6, "Batsman");
    list().addText(675, 490, kCentre, kWhite, 6, "Pitch");
    list().addText(745, 490, kCentre, kWhite, 6, "Movement");
    list().addText(825, 490, kCentre, kWhite, 6, "Shot");
    list().addText(925, 490, kCentre, kWhite, 6, "Outcome");

    CScrollBar* bar = g_infoPanelScrollBar;
    bool scrolling = false;
    // With more than four records the bar is enabled, its maximum set to n - 4 when that exceeds
    // the minimum (10 records give 6), and a value above the maximum is pulled back to it.
    if (n > 4) {
        scrolling = true;
        if (bar) {
            bar->enable();
            if (bar->mi_minimum < n - 4)
                bar->mi_maximum = n - 4;
            if (bar->mi_maximum < bar->mi_value && bar->mi_maximum >= bar->mi_minimum)
                bar->mi_value = bar->mi_maximum;
        }
    } else if (bar) {
        bar->disable();
    }

    if (n == 0)
        list().addText(574, 516, kCentre, kOlive, 1, "No balls bowled");

    const int value = bar ? bar->mi_value : 0;
    // Rows run newest first from a start index that the bar's value moves back: 10 records with
    // value 2 show records 7, 6, 5 and 4. Without scrolling the newest four are shown.
    const int start = (!scrolling || value < 1) ? n - 1 : n - 1 - value;
    for (int r = 0; r < 4; ++r) {
        const int i = start - r;
        // With fewer than four records the indices below zero leave their rows empty.
        if (i < 0 || i >= n)
            continue;
        const CInningsSummary& s = records[static_cast<size_t>(i)];
        // Kind 1 is a ball, 2 an event and 3 an over's end; any other kind leaves its row empty.
        switch (s.kind()) {
        case 1: ballRow(*m, s, r); break;
        case 2: eventRow(s, r); break;
        case 3: overEndRow(s, r); break;
        default: break;
        }
    }
}
