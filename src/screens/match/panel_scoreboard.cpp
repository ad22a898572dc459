// The batting and bowling scoreboard of the match screen: the batting side's
// score, the two batsmen, the bowler of the over, the rates and the
// conditions of the day.

#include "app/score_format.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "competitions/conditions.h"
#include "match/match_types.h"
#include "screens/match/match_panels.h"
#include "screens/match/panel_common.h"

using namespace panels;

namespace {

constexpr int kBowlerIcon = 34;
constexpr int kBatsmanIcon = 35;

// One player row of the grid: icon, name, main and secondary figures.
void rowPanels(int top, int bottom)
{
    darkPanel(372, top, 394, bottom);
    darkPanel(396, top, 569, bottom);
    darkPanel(571, top, 659, bottom);
    darkPanel(661, top, 780, bottom);
}

// A player's name in a row's name cell, from x 402 to `right`: his surname
// in the large font whenever it fits, as the board's other names are; else
// his initials and surname, or his surname alone, in the small font, cut
// only when even that is too wide.
void boardName(const CPlayer& player, int top, int right, int bottom)
{
    const int width = right - 402;
    if (drawListTextWidth(8, player.ms_surname) <= width) {
        list().addTextBox(402, top - 2, right, bottom, kLeft, kWhite, 8, "%s", player.ms_surname);
        return;
    }
    std::string name = std::string(player.ms_initials) + " " + player.ms_surname;
    if (drawListTextWidth(1, name) > width)
        name = fitDrawListText(1, player.ms_surname, width);
    list().addTextBox(402, top + 10, right, bottom, kLeft, kWhite, 1, "%s", name.c_str());
}

void batsmanRow(const CMatch& m, const CInnings& innings, int32_t position, int top, int right)
{
    const CBattingRecord* line = lineAtPosition(innings, position);
    if (!line)
        return;
    if (position == m.mi_striker)
        frontPicture(kBatsmanIcon, 376, top + 5);
    boardName(playerOf(line->mi_player), top, right, top + 28);
    list().addText(651, top - 2, kRight, kWhite, 8, "%d", line->getRuns());
    list().addText(676, top + 5, kLeft, kGrey, 1, "%s", countText(line->getBallsFaced(), "ball", "balls").c_str());
}

void bowlerRow(const CInnings& innings, int32_t slot)
{
    if (slot < 0 || slot > 10)
        return;
    const CBowlingRecord& line = innings.mc_bowling[slot];
    boardName(playerOf(line.mi_player), 282, 568, 308);
    if (line.mi_runs < 100)
        list().addText(651, 280, kRight, kWhite, 8, "%d/%d", line.mi_wickets, line.mi_runs);
    else
        list().addText(651, 287, kRight, kWhite, 1, "%d/%d", line.mi_wickets, line.mi_runs);
    list().addText(676, 287, kLeft, kGrey, 1, "%d.%d overs", line.mi_balls / 6, line.mi_balls % 6);
}

// One field of the rates band, a label and its value `offset` pixels right
// of it (no value when empty), in the small grey font: at x, or further
// right by as little as keeps two spaces of our font between it and the
// field before, which ends at `end`. Returns where the field ends.
int rateField(int x, int end, const char* label, int offset, const char* value)
{
    x = std::max(x, end + drawListTextWidth(1, "  "));
    list().addText(x, 318, kLeft, kGrey, 1, "%s", label);
    if (value[0] == '\0')
        return x + drawListTextWidth(1, label);
    list().addText(x + offset, 318, kLeft, kGrey, 1, "%s", value);
    return x + offset + drawListTextWidth(1, value);
}

}  // namespace

void drawScoreboard()
{
    const CMatch* m = watchedMatch();
    if (!m)
        return;
    const CInnings& innings = m->currentInnings();

    darkPanel(372, 139, 780, 186);
    darkPanel(372, 188, 780, 203);
    rowPanels(205, 233);
    rowPanels(235, 263);
    darkPanel(372, 265, 780, 280);
    rowPanels(282, 310);
    darkPanel(372, 312, 780, 340);
    darkPanel(372, 342, 780, 437);

    list().addText(391, 188, kLeft, kGrey, 6, "BATTING");
    list().addText(391, 265, kLeft, kGrey, 6, "BOWLING");

    drawBallAgeIcon(481, 348);
    list().addText(391, 358, kLeft, kWhite, 6, "Ball Age: %d", m->mi_ballAge);
    drawWeatherIcon(711, 348);
    if (const CGround* ground = groundOf(*m))
        list().addText(581, 358, kLeft, kWhite, 6, "%s",
                       weatherWord(weatherIcon(*ground, m->mc_conditions.mf_climate, false)));
    drawPitchBounceIcon(481, 388);
    list().addText(391, 398, kLeft, kWhite, 6, "Pitch Condition:");
    drawPitchTurnIcon(711, 388);
    list().addText(641, 398, kLeft, kWhite, 6, "Spin Info:");

    batsmanRow(*m, innings, m->mi_batsmanA, 205, 618);
    batsmanRow(*m, innings, m->mi_batsmanB, 235, 568);

    frontPicture(kBowlerIcon, 376, 287);
    if (m->mi_endBowler1 == m->mi_bowler)
        bowlerRow(innings, m->mi_endBowler1);
    if (m->mi_endBowler2 == m->mi_bowler)
        bowlerRow(innings, m->mi_endBowler2);

    const int32_t total = innings.getTotal();
    const int32_t wickets = innings.countWicketsFallen();
    list().addText(429, 148, kLeft, kWhite, 8, "%s", m->getSideShortName(innings.mi_battingTeam));
    list().addText(681, 148, kLeft, kWhite, 8, "%s", scoreText(total, wickets, false, australianScoreFormat(), false).c_str());

    // The rates band, left to right: the over line and, in the chase, the
    // required rate (or the partnership of a multi-day match), then the run
    // rate.
    int end = 0;
    char text[32];
    if (!isMultiDayType(m->mi_type)) {
        int32_t over = 0;
        int32_t length = 0;
        overLineNumbers(innings.mi_legalBalls, innings.mi_overs, over, length);
        const int32_t balls = innings.mi_legalBalls;
        // A finished innings shows the overs it lasted, not an over to come.
        if (!inningsOver(*m, innings))
            std::snprintf(text, sizeof text, "Over %d/%d", over, length);
        else if (balls % 6 == 0)
            std::snprintf(text, sizeof text, "Overs %d/%d", balls / 6, length);
        else
            std::snprintf(text, sizeof text, "Overs %d.%d/%d", balls / 6, balls % 6, length);
        end = rateField(377, end, text, 0, "");
        float required = 0.0f;
        if (m->mi_curInnings == 1 && shownRequiredRate(*m, required)) {
            std::snprintf(text, sizeof text, "%2.2f", required);
            end = rateField(489, end, "R.R. Req", 70, text);
        }
    } else if (wickets < 10) {
        std::snprintf(text, sizeof text, "Partnership: %d", innings.mc_partnerships[wickets].getRuns());
        end = rateField(399, end, text, 0, "");
    }
    std::snprintf(text, sizeof text, "%2.2f", runRateOf(total, innings.mi_legalBalls));
    rateField(620, end, "Run Rate", 75, text);
}
