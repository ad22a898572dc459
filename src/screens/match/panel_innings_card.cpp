// The innings card of the match screen's detailed score panel: caption,
// batting rows in batting order, the total line and the fielding side's
// bowlers, scrolled four at a time.

#include "app/score_format.h"
#include <cstring>
#include <string>

#include "app/application.h"
#include "data/helpers.h"
#include "gui/buttons.h"
#include "gui/lists.h"
#include "match/match_texts.h"
#include "match/match_types.h"
#include "screens/match/match_panels.h"
#include "screens/match/panel_common.h"

using namespace panels;

namespace {

// The bowling table's names end here, clear of an over count as wide as
// "88.8" in the overs column.
constexpr int kBowlerNameRight = 800;

// The player's name as wide as the font code allows: initials and surname,
// else the surname, else as much of the surname as fits with "..." after
// it. Without the fonts the whole name.
std::string nameWithin(const CPlayer& p, int font, int width)
{
    // Both names are read with strnlen bounded by the array size, so a field filled to its full
    // length without a terminator still gives a bounded string.
    const std::string surname(p.ms_surname, strnlen(p.ms_surname, sizeof p.ms_surname));
    const std::string full = std::string(p.ms_initials, strnlen(p.ms_initials, sizeof p.ms_initials)) + " " + surname;
    if (drawListTextWidth(font, full) <= width)
        return full;
    if (drawListTextWidth(font, surname) <= width)
        return surname;
    return fitDrawListText(font, surname, width);
}

void caption(const CMatch& m, int s)
{
    // In limited overs only an innings other than slot 0 gets the over count and target, and both
    // are always read from slot 1.
    if (!isMultiDayType(m.mi_type)) {
        if (s != 0) {
            list().addText(560, 150, kLeft, kGrey, 4, "From %d overs", m.mc_innings[1].mi_overs);
            list().addText(560, 170, kLeft, kGrey, 4, "Target: %d", m.mc_innings[1].mi_target);
        }
    } else if (s < 2) {
        list().addText(560, 170, kLeft, kGrey, 4, "1st Innings");
    } else {
        list().addText(560, 170, kLeft, kGrey, 4, "2nd Innings");
        const int32_t t0 = m.mc_innings[0].getTotal();
        const int32_t t1 = m.mc_innings[1].getTotal();
        const int32_t t2 = m.mc_innings[2].getTotal();
        const int32_t t3 = m.mc_innings[3].getTotal();
        // At most one second innings carries a target, chosen by mb_followOnOrder; e.g. for slot 3
        // with mb_followOnOrder 0, totals 300 and 200 against 250 give 300 + 200 - 250 + 1 = 251.
        if (s == 2 && m.mb_followOnOrder == 1)
            list().addText(560, 140, kLeft, kGrey, 4, "Target: %d", t3 + t1 - t0 + 1);
        else if (s == 3 && m.mb_followOnOrder == 0)
            list().addText(560, 140, kLeft, kGrey, 4, "Target: %d", t0 + t2 - t1 + 1);
    }
    const CInnings& innings = m.mc_innings[s];
    list().addText(230, 155, kLeft, kWhite, 2, "%s", m.getSideName(innings.mi_battingTeam));
}

void battingRows(const CMatch& m, int s)
{
    const CInnings& innings = m.mc_innings[s];
    // The keeper and captain marks are batting positions, compared below with the row's position
    // j.
    const CBattingMarks marks = battingMarks(m, s);
    // All eleven positions, 0 to 10, get their three backing panels even when empty, so the card
    // keeps its grid.
    for (int j = 0; j <= 10; ++j) {
        const int y = 194 + 20 * j;
        darkPanel(203, y, 358, y + 19);
        darkPanel(360, y, 598, y + 19);
        darkPanel(600, y, 685, y + 19);
        // A negative slot means no batsman holds this position, leaving the row blank after its
        // panels.
        const int32_t slot = slotAtPosition(innings, j);
        if (slot < 0)
            continue;
        const CBattingRecord& line = innings.mc_batting[slot];
        int rowColour = kWhite;
        int ballsColour = kDimGrey;
        // Not out colours the row and the balls count alike; any other non-zero dismissal greys
        // the row; a dismissal of 0 keeps the row white and, below, shows no runs or balls.
        if (line.mi_dismissal == kHowOutNotOut) {
            rowColour = kNotOut;
            ballsColour = kNotOut;
        } else if (line.mi_dismissal != 0) {
            rowColour = kLightGrey;
        }
        const int32_t player = checkPlayerIndex(line.mi_player);
        // The keeper's position takes getPlayerRoleIcon, every other position the match role icon.
        list().addSprite(spriteAt(j == marks.mi_keeper ? getPlayerRoleIcon(player) : getMatchPlayerRoleIcon(player)),
                         210, y + 2);
        const CPlayer& p = playerOf(line.mi_player);
        if (j == marks.mi_captain)
            list().addText(230, y + 2, kLeft, rowColour, 4, "%s %s *", p.ms_initials, p.ms_surname);
        else
            list().addText(230, y + 2, kLeft, rowColour, 4, "%s %s", p.ms_initials, p.ms_surname);
        list().addText(380, y + 2, kLeft, rowColour, 7, "%s", dismissalText(innings, line).c_str());
        // Runs and balls appear for every non-zero dismissal, not out included.
        if (line.mi_dismissal != 0) {
            list().addText(630, y + 2, kRight, rowColour, 1, "%d", line.getRuns());
            list().addText(677, y + 2, kRight, ballsColour, 6, "(%d)", line.getBallsFaced());
        }
    }
}

void totalLine(const CInnings& innings)
{
    const int32_t t = innings.getTotal();
    const int32_t w = innings.countWicketsFallen();
    const bool declared = innings.mi_closure == kInningsDeclared;
    // The declared score text is drawn from x 575 rather than 605, giving it more room before the
    // card's edge.
    const int x = declared ? 575 : 605;
    list().addText(x, 422, kLeft, kWhite, 1, "%s", scoreText(t, w, declared, australianScoreFormat(), true).c_str());
    // Overs come from legal balls: 125 read "20.5 overs", 120 read "20 overs".
    const int32_t b = innings.mi_legalBalls;
    // The extras figure is the sum of every entry of mi_extras.
    int32_t extras = 0;
    for (int32_t e : innings.mi_extras)
        extras += e;
    if (b % 6 != 0)
        list().addText(230, 422, kLeft, kWhite, 1, "Total (after %d.%d overs, %d extras)", b / 6, b % 6, extras);
    else
        list().addText(230, 422, kLeft, kWhite, 1, "Total (after %d overs, %d extras)", b / 6, extras);
}

void bowlingRows(const CMatch& m, int s)
{
    const CInnings& innings = m.mc_innings[s];
    // Twenty-over matches drop the maidens column for dots (DB), shifting runs and wickets one
    // column left.
    const bool twenty = isTwentyOverType(m.mi_type);
    list().addText(710, 140, kLeft, kWhite, 6, "%s BOWLING", m.getSideShortName(innings.mi_fieldingTeam));
    list().addText(845, 140, kRight, kWhite, 6, "O");
    if (twenty) {
        list().addText(890, 140, kRight, kWhite, 6, "R");
        list().addText(935, 140, kRight, kWhite, 6, "W");
        list().addText(980, 140, kRight, kWhite, 6, "DB");
    } else {
        list().addText(890, 140, kRight, kWhite, 6, "M");
        list().addText(935, 140, kRight, kWhite, 6, "R");
        list().addText(980, 140, kRight, kWhite, 6, "W");
    }

    // The scroll bar's value counts the bowlers with balls to pass over before rows fill; without
    // a bar none are skipped.
    int skip = g_bowlingRowsScrollBar ? g_bowlingRowsScrollBar->mi_value : 0;
    int r = 0;
    // Lines are walked from index 10 down to 0, so the highest-indexed bowler with balls is listed
    // first.
    for (int lineIndex = 10; lineIndex >= 0; --lineIndex) {
        const CBowlingRecord& line = innings.mc_bowling[lineIndex];
        // For non-negative counts this holds only with no balls at all; such a line is neither
        // drawn nor counted toward the skip.
        if (line.mi_balls / 6 < 1 && line.mi_balls % 6 < 1)
            continue;
        if (skip > 0) {
            --skip;
            continue;
        }
        // Four rows at most; later lines are still walked but draw nothing.
        if (r >= 4)
            continue;
        const int y = 168 + 25 * r;
        // g_bowlingRowLines maps each drawn row to its bowling line, and that row's spot, where
        // one exists, is shown and enabled; spots of undrawn rows are not touched here.
        g_bowlingRowLines[r] = lineIndex;
        if (CHighlightedSpot* spot = g_bowlingRowSpots[r]) {
            spot->show();
            spot->enable();
        }
        list().addSprite(spriteAt(getMatchPlayerRoleIcon(checkPlayerIndex(line.mi_player))), 690, y);
        const CPlayer& p = playerOf(line.mi_player);
        // The line whose index equals mi_bowler, the bowler in action, is drawn yellow.
        const int colour = lineIndex == m.mi_bowler ? kYellow : kWhite;
        // The name gets the 90 pixels from x 710 to kBowlerNameRight.
        list().addText(710, y, kLeft, colour, 4, "%s", nameWithin(p, 4, kBowlerNameRight - 710).c_str());
        if (line.mi_balls % 6 != 0)
            list().addText(845, y, kRight, colour, 4, "%d.%d", line.mi_balls / 6, line.mi_balls % 6);
        else
            list().addText(845, y, kRight, colour, 4, "%d", line.mi_balls / 6);
        if (twenty) {
            list().addText(890, y, kRight, colour, 4, "%d", line.mi_runs);
            list().addText(935, y, kRight, colour, 4, "%d", line.mi_wickets);
            list().addText(980, y, kRight, colour, 4, "%d", line.mi_dots);
        } else {
            list().addText(890, y, kRight, colour, 4, "%d", line.mi_maidens);
            list().addText(935, y, kRight, colour, 4, "%d", line.mi_runs);
            list().addText(980, y, kRight, colour, 4, "%d", line.mi_wickets);
        }
        ++r;
    }
}

}  // namespace

void drawPanelInningsCard()
{
    const CMatch* m = watchedMatch();
    // A viewed innings outside 0 to 3 draws no card.
    if (!m || g_viewedInnings < 0 || g_viewedInnings > 3)
        return;
    const int s = g_viewedInnings;
    caption(*m, s);
    battingRows(*m, s);
    totalLine(m->mc_innings[s]);
    bowlingRows(*m, s);
}
