// The partnership views of the match screen's information area: the pair at
// the crease in the current innings, and every partnership of the viewed
// innings with the fall of its wicket.

#include "app/score_format.h"
#include "gui/lists.h"
#include "screens/match/match_panels.h"
#include "screens/match/panel_common.h"

using namespace panels;

namespace {

int32_t partnershipIndex(int32_t wickets)
{
    // Clamps the wicket count into 0 to 10, so 12 gives 10 and -1 gives 0, keeping the
    // mc_partnerships index in the range the other views also check.
    return wickets < 0 ? 0 : wickets > 10 ? 10 : wickets;
}

}  // namespace

void drawCurrentPartnership()
{
    // The view has no list to scroll, so the bar is hidden first, even when no match is watched.
    if (g_infoPanelScrollBar)
        g_infoPanelScrollBar->hide();
    const CMatch* m = watchedMatch();
    if (!m)
        return;
    const CInnings& innings = m->currentInnings();
    // The pair comes from the current innings, numbered by its wickets fallen, whatever innings is
    // viewed.
    const CPartnership& p = innings.mc_partnerships[partnershipIndex(innings.countWicketsFallen())];
    list().addText(611, 500, kCentre, kHeading, 4, "Current Partnership");
    list().addText(611, 565, kCentre, kWhite, 1, "%s from %s", countText(p.getRuns(), "run", "runs").c_str(),
                   countText(p.mi_ballsA + p.mi_ballsB, "ball", "balls").c_str());

    struct Column {
        int x;
        int32_t player;
        int32_t runs;
        int32_t balls;
    };
    // Batsman A of the partnership is drawn at x 341 and batsman B at x 881, each with his
    // partnership runs and balls.
    const Column columns[2] = {{341, p.mi_batsmanA, p.mi_runsA, p.mi_ballsA}, {881, p.mi_batsmanB, p.mi_runsB, p.mi_ballsB}};
    for (const Column& column : columns) {
        // A column is matched to the match's mi_batsmanA position by comparing players; failing
        // that it takes mi_batsmanB. That position gives the striker colour and the overall
        // figures.
        const CBattingRecord* first = lineAtPosition(innings, m->mi_batsmanA);
        const bool isFirst = first != nullptr && checkPlayerIndex(first->mi_player) == column.player;
        const int32_t q = isFirst ? m->mi_batsmanA : m->mi_batsmanB;
        list().addText(column.x, 535, kCentre, kHeading, 4, "Overall");
        const CPlayer& player = playerOf(column.player);
        list().addText(column.x, 500, kCentre, q == m->mi_striker ? kYellow : kWhite, 1, "%s %s", player.ms_firstName,
                       player.ms_surname);
        // With no batting line at the position, the overall runs and balls are left out while the
        // heading stays.
        if (const CBattingRecord* line = lineAtPosition(innings, q)) {
            list().addText(column.x, 555, kCentre, kWhite, 1, "%s", countText(line->getRuns(), "run", "runs").c_str());
            list().addText(column.x, 575, kCentre, kWhite, 1, "%s",
                           countText(line->getBallsFaced(), "ball", "balls").c_str());
        }
        list().addText(column.x, 620, kCentre, kHeading, 4, "Contribution");
        list().addText(column.x, 640, kCentre, kWhite, 1, "%s", countText(column.runs, "run", "runs").c_str());
        list().addText(column.x, 660, kCentre, kWhite, 1, "%s", countText(column.balls, "ball", "balls").c_str());
    }
}

void drawPartnershipTable()
{
    const CMatch* m = watchedMatch();
    if (!m || g_viewedInnings < 0 || g_viewedInnings > 3)
        return;
    const CInnings& innings = m->mc_innings[g_viewedInnings];
    list().addText(250, 490, kRight, kHeading, 1, "Wkt");
    list().addText(315, 490, kRight, kHeading, 1, "Fell");
    list().addText(380, 490, kRight, kHeading, 1, "Runs");
    list().addText(445, 490, kRight, kHeading, 1, "Ovs");
    list().addText(510, 490, kRight, kHeading, 1, "Mins");
    list().addText(575, 490, kRight, kHeading, 1, "RPO");
    list().addText(600, 490, kLeft, kHeading, 1, "Batsmen");

    // One row per fallen wicket plus the unbroken partnership, capped at 10: 4 down gives five
    // rows, the fifth with "-" under Fell.
    int rows = innings.countWicketsFallen() + 1;
    if (rows > 10)
        rows = 10;
    for (int i = 0; i < rows; ++i) {
        const CPartnership& p = innings.mc_partnerships[i];
        const int y = 510 + 20 * i;
        const int32_t runs = p.getRuns();
        const int32_t balls = p.mi_ballsA + p.mi_ballsB;
        list().addText(250, y, kRight, kWhite, 1, "%d", i + 1);
        // Only an ended partnership shows the total and wicket at its fall.
        if (p.mi_state == kPartnershipEnded)
            list().addText(315, y, kRight, kWhite, 1, "%s",
                           runsWicketsText(p.mi_totalAtFall, p.mi_wicket, australianScoreFormat()).c_str());
        else
            list().addText(315, y, kRight, kWhite, 1, "-");
        list().addText(380, y, kRight, kWhite, 1, "%d", runs);
        // Overs come from both batsmen's balls, so 17 read "2.5".
        list().addText(445, y, kRight, kWhite, 1, "%d.%d", balls / 6, balls % 6);
        // Seconds become whole minutes, truncated: 119 seconds show as 1.
        list().addText(510, y, kRight, kWhite, 1, "%d", p.mi_seconds / 60);
        // The rate needs at least one ball; a partnership without balls shows "-".
        if (balls < 1)
            list().addText(575, y, kRight, kWhite, 1, "-");
        else
            list().addText(575, y, kRight, kWhite, 1, "%2.1f", runRateOf(runs, balls));
        const CPlayer& a = playerOf(p.mi_batsmanA);
        const CPlayer& b = playerOf(p.mi_batsmanB);
        list().addText(600, y, kLeft, kWhite, 1, "%s %s (%d) / %s %s (%d)", a.ms_initials, a.ms_surname, p.mi_runsA,
                       b.ms_initials, b.ms_surname, p.mi_runsB);
    }
}
