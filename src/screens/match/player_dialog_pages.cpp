// The pages of the player dialog: a bowler's tactics, a batsman's innings
// statistics, and the statistics and skills of either (see player_dialog.h).

#include "screens/match/player_dialog.h"

#include <cstdio>

#include "app/options.h"
#include "world/cricket.h"
#include "data/helpers.h"
#include "data/tables.h"
#include "gui/draw_list.h"
#include "gui/lists.h"
#include "gui/sprite.h"
#include "match/bowl_plan.h"
#include "match/match.h"
#include "match/match_types.h"
#include "people/player.h"
#include "screens/match/match_panel_state.h"
#include "screens/match/match_panels.h"
#include "screens/match/match_screen.h"
#include "screens/match/panel_common.h"
#include "screens/match/player_stats_texts.h"

namespace {

using namespace panels;

// The one font index passed to every text on the pages below.
constexpr int kFont = 1;  // the 15-point font, also for the 14-point texts

// Clamps the innings slot set before opening into 0..3, so mc_innings is never indexed outside its
// four innings; for example, 5 reads as 3 and -1 reads as 0.
int32_t dialogInnings()
{
    return g_playerDialogInnings < 0 ? 0 : g_playerDialogInnings > 3 ? 3 : g_playerDialogInnings;
}

int32_t dialogSlot()
{
    return isSlot(g_playerDialogSlot) ? g_playerDialogSlot : 0;
}

bool twentyOver(const CMatch& m)
{
    return isTwentyOverType(m.mi_type);
}

// Sprite index for a ball length: codes kLengthGood through kLengthBouncer map onto consecutive
// sprites from 68 by their offset. Any other code gives -1, which addPicture skips.
int lengthPicture(int32_t code)
{
    return code >= kLengthGood && code <= kLengthBouncer ? 68 + (code - kLengthGood) : -1;
}

// Five movement codes have sprites of their own. The run from kMoveStraight to kMoveSlower maps
// onto consecutive sprites from 72, and anything else gives -1.
int movementPicture(int32_t code)
{
    switch (code) {
    case kMoveLegBreak: return 134;
    case kMoveOffBreak: return 133;
    case kMoveStraightOne: return 135;
    case kMoveWrongun: return 136;
    case kMoveSpeciality: return 137;
    default: return code >= kMoveStraight && code <= kMoveSlower ? 72 + (code - kMoveStraight) : -1;
    }
}

// Draws nothing for -1 or for an index that spriteAt has no sprite for, so an unknown length or
// movement code leaves its place blank.
void addPicture(CDrawList& list, int picture, int x, int y)
{
    if (picture < 0)
        return;
    if (CSprite* s = spriteAt(picture))
        list.addSprite(s, x, y);
}

// A field setup as white dots on the small pitch picture at (x, y).
void addFieldDiagram(CDrawList& list, int32_t field, int x, int y)
{
    // The pitch goes on as a rear sprite so the dots are drawn over it. It is drawn even when the
    // dots cannot be worked out.
    if (g_smallPitchPicture)
        list.addRearSprite(g_smallPitchPicture, x, y);
    int dx[9];
    int dy[9];
    if (!fieldDiagramDots(field, dx, dy))
        return;
    // Each of the nine fielders is a 3-pixel white square around his offset from the picture's
    // corner.
    for (int k = 0; k < 9; ++k)
        list.addRect(0, x + dx[k] - 1, y + dy[k] - 1, x + dx[k] + 2, y + dy[k] + 2, kWhite, -1);
}

// One plan row of the tactics page: the plan the bowler follows against the
// batsman at a batting position, drawn from its scroll bar's value, and the
// bar's range set from the plan's length.
void addPlanRow(CDrawList& list, const CMatch& m, int32_t planClass, int32_t position, int y, CScrollBar* bar)
{
    // Without a batting position or a loaded plan table for the class, no row is drawn and the
    // scroll bar keeps whatever state it had.
    if (!isSlot(position) || !g_curBowlPlans[planClass])
        return;
    // The bowler is line dialogSlot of the fielding side's sheet. His plan against each batting
    // position is an index into the class's table, and an index outside the table draws nothing.
    const CMatchPlayer& entry = const_cast<CMatch&>(m).fieldingSheet().mc_players[dialogSlot()];
    const std::vector<CBowlPlan>& table = *g_curBowlPlans[planClass];
    const int32_t index = entry.mi_bowlPlans[position];
    if (index < 0 || static_cast<size_t>(index) >= table.size())
        return;
    const CBowlPlan& plan = table[static_cast<size_t>(index)];
    // The bar's value is the first ball shown. With no bar, the row starts at the first ball.
    addBowlPlanBallsToList(list, plan, y, bar ? bar->mi_value : 0);
    // Balls beyond one page of four set the bar's range. For example, 7 balls give a maximum of 3,
    // so the last page shows balls 4 to 7. A plan of four or fewer balls disables the bar.
    const int32_t more = CBowlPlan::countBalls(plan.mvo_balls) - 4;
    if (!bar)
        return;
    if (more > 0) {
        bar->enable();
        bar->setMaximum(more);
    } else {
        bar->disable();
    }
}

// The statistics tables' row labels.
const char* rowLabel(int row, bool batsman, bool season, char* buffer, size_t size)
{
    // Row 2 has no fixed label; the row == 2 case below supplies it.
    static const char* const fixed[5] = {"First Class", "List A", "", "Test Match", "ODI"};
    // Rows 2 and 5 (for a batsman) are formatted into the caller's buffer. The returned pointer is
    // only good while that buffer lives.
    if (row == 2) {
        std::snprintf(buffer, size, "%s", g_shortFormatName);
        return buffer;
    }
    // Only the bowler's season table says "Tests"; the other tables say "Test Match".
    if (row == 3)
        return !batsman && season ? "Tests" : "Test Match";
    if (row == 5) {
        if (!batsman)
            return "T20I";
        std::snprintf(buffer, size, "Int %s", g_shortFormatName);
        return buffer;
    }
    return fixed[row];
}

// Draws one six-row table from p.mc_stats: blocks 0-5 for the career table and 6-11 for the season
// table. Rows 0-2 are the domestic formats and rows 3-5 the international ones.
void addStatsTable(CDrawList& list, const CPlayer& p, bool batsman, bool season, int headingY, bool seriesMode)
{
    // In series mode the season table becomes the series mode table, and the batting career table
    // is headed as the real-life career.
    const char* heading;
    if (batsman)
        heading = seriesMode ? (season ? "International Series Mode Batting & Fielding" : "Real Life Career Batting & Fielding")
                             : (season ? "Season Batting & Fielding" : "Career Batting & Fielding");
    else
        heading = season ? (seriesMode ? "International Series Mode Bowling" : "Season Bowling") : "Career Bowling";
    list.addText(240, headingY, kLeft, kWhite, kFont, "%s", heading);
    const int headsY = headingY + 30;
    if (batsman) {
        const char* const heads[12] = {"Mat", "Inn", "NO's", "Runs", "HS", "Ave", "100s", "50s", "4s", "6s", "Ca", "St"};
        for (int c = 0; c < 12; ++c)
            list.addText(390 + 50 * c, headsY, kRight, kHeading, kFont, "%s", heads[c]);
    } else {
        const char* const heads[10] = {"Ov", "Ru", "Wi", "Ave", "BBI", "BBM", "4/5", "5/10", "SR", "Econ"};
        // The bowling columns have uneven widths, so each right-aligned column has its own x. The
        // rows below repeat these positions.
        const int xs[10] = {390, 460, 510, 565, 630, 680, 740, 800, 850, 900};
        for (int c = 0; c < 10; ++c)
            list.addText(xs[c], headsY, kRight, kHeading, kFont, "%s", heads[c]);
    }
    // `shown` counts the rows drawn, so skipped rows leave no gap. The series-mode season table
    // skips the three domestic rows, which puts international rows 3, 4 and 5 at headsY+20, +40
    // and +60.
    int shown = 0;
    for (int row = 0; row < 6; ++row) {
        if (season && seriesMode && row < 3)
            continue;
        const int y = headsY + 20 + 20 * shown++;
        const CHistoryRecord& block = p.mc_stats[row + (season ? 6 : 0)];
        char buffer[64];
        list.addText(240, y, kLeft, kHeading, kFont, "%s", rowLabel(row, batsman, season, buffer, sizeof buffer));
        if (batsman) {
            const auto cells = battingStatCells(block);
            // The average column ("Ave": batting column 5, bowling column 3) is picked out in
            // yellow.
            for (int c = 0; c < 12; ++c)
                list.addText(390 + 50 * c, y, kRight, c == 5 ? kYellow : kWhite, kFont, "%s", cells[static_cast<size_t>(c)].c_str());
        } else {
            const auto cells = bowlingStatCells(block);
            const int xs[10] = {390, 460, 510, 565, 630, 680, 740, 800, 850, 900};
            for (int c = 0; c < 10; ++c)
                list.addText(xs[c], y, kRight, c == 3 ? kYellow : kWhite, kFont, "%s", cells[static_cast<size_t>(c)].c_str());
        }
    }
}

// A skill as its number plus a bar of 4 pixels per point over a grey track from 560 to 960. A
// value of 100 fills the track; 50 ends the bar at 760.
void addSkill(CDrawList& list, int labelX, int y, const char* label, int32_t value)
{
    list.addText(labelX, y, kLeft, kYellow, kFont, "%s", label);
    list.addText(480, y, kLeft, kWhite, kFont, "%d", value);
    list.addRect(0, 560, y + 5, 960, y + 13, kGrey, -1);
    list.addRect(0, 560, y + 7, 560 + 4 * value, y + 11, kFillDeepRed, -1);
}

}  // namespace

// Shows the plan's name above the row and its description, then up to four balls side by side, 200
// pixels apart, starting from `first` once it has been clamped.
void addBowlPlanBallsToList(CDrawList& list, const CBowlPlan& plan, int y, int first)
{
    const int32_t n = CBowlPlan::countBalls(plan.mvo_balls);
    list.addText(713, y - 27, kLeft, kWhite, kFont, "%s", plan.ms_name);
    list.addText(558, y, kCentre, kWhite, kFont, "%s", plan.ms_description);
    // The clamp keeps a full page where possible. With n = 7 and first = 5 it starts at 3 and
    // shows balls 4-7. With n = 2 it starts at 0 and shows both.
    int s = first;
    if (s > n - 4)
        s = n - 4;
    if (s < 0)
        s = 0;
    for (int i = 0; i < 4 && i < n; ++i) {
        const int b = s + i;
        if (b >= n)
            break;
        const CBowlPlanBall& ball = plan.mvo_balls[static_cast<size_t>(b)];
        const int x0 = 213 + 200 * i;
        list.addText(x0, y + 30, kLeft, kYellow, kFont, "Ball %d of %d", b + 1, n);
        addFieldDiagram(list, ball.mi_fieldSetup, x0, y + 50);
        // Ten intensity squares, green up to and including the ball's intensity. An intensity of 3
        // gives four green squares and six red; -1 gives all red.
        for (int j = 0; j < 10; ++j)
            list.addRect(0, x0 + 20 + 10 * j, y + 165, x0 + 28 + 10 * j, y + 173,
                         j <= ball.mi_intensity ? kFillGreen : kFillRed, -1);
        addPicture(list, lengthPicture(ball.mi_ballLength), x0 + 130, y + 65);
        addPicture(list, movementPicture(ball.mi_ballMovement), x0 + 130, y + 105);
    }
}

void buildTacticsPage(CDrawList& list, const CMatch& m)
{
    // The figures come from the bowling line chosen before opening, in the dialog's own innings.
    const CInnings& innings = m.mc_innings[dialogInnings()];
    const CBowlingRecord& line = innings.mc_bowling[dialogSlot()];
    const bool t20 = twentyOver(m);
    list.addText(211, 138, kLeft, kHeading, kFont, "Innings Figures:");
    // Balls are shown as overs.balls; 20 balls read "3.2".
    list.addText(371, 138, kLeft, kWhite, kFont, "Overs: %d.%d", line.mi_balls / 6, line.mi_balls % 6);
    // Twenty-over matches show dot balls instead of maidens, and the spell row then has no maidens
    // entry.
    if (t20)
        list.addText(480, 138, kLeft, kWhite, kFont, "Dot Balls: %d", line.mi_dots);
    else
        list.addText(480, 138, kLeft, kWhite, kFont, "Maidens: %d", line.mi_maidens);
    list.addText(609, 138, kLeft, kWhite, kFont, "Runs: %d", line.mi_runs);
    list.addText(808, 138, kLeft, kWhite, kFont, "Wickets: %d", line.mi_wickets);
    list.addText(211, 158, kLeft, kHeading, kFont, "This Spell Figures:");
    list.addText(371, 158, kLeft, kWhite, kFont, "Overs: %d.%d", line.mi_spellBalls / 6, line.mi_spellBalls % 6);
    if (!t20)
        list.addText(480, 158, kLeft, kWhite, kFont, "Maidens: %d", line.mi_spellMaidens);
    list.addText(609, 158, kLeft, kWhite, kFont, "Runs: %d", line.mi_spellRuns);
    list.addText(808, 158, kLeft, kWhite, kFont, "Wickets: %d", line.mi_spellWickets);

    // The batsmen named are the two at the crease in the current innings, not in the dialog's
    // innings. They are named only when the subject is one of the two bowlers at the crease.
    const CInnings& current = m.currentInnings();
    if (g_playerDialogKind == PLAYERDIALOG_BOWLER1 || g_playerDialogKind == PLAYERDIALOG_BOWLER2) {
        const int32_t positions[2] = {m.mi_batsmanA, m.mi_batsmanB};
        const int ys[2] = {200, 441};
        for (int k = 0; k < 2; ++k) {
            const CBattingRecord* batsman = lineAtPosition(current, positions[k]);
            // A position with no batting line falls back to player 0.
            const CPlayer& p = playerOf(checkPlayerIndex(batsman ? batsman->mi_player : 0));
            list.addText(205, ys[k], kLeft, kWhite, kFont, "Bowling to %s", p.ms_surname);
        }
    }

    // A bowling type with no plan class gets no plan rows, and both scroll bars keep their
    // previous state.
    const int32_t planClass = planClassOfBowlingType(playerOf(line.mi_player).mi_bowlingType);
    if (planClass < 0)
        return;
    // Each plan row sits under its "Bowling to" line and is paged by its own scroll bar.
    addPlanRow(list, m, planClass, m.mi_batsmanA, 226, g_planScrollBar1);
    addPlanRow(list, m, planClass, m.mi_batsmanB, 467, g_planScrollBar2);
}

void buildInningsStatsPage(CDrawList& list, const CMatch& m)
{
    const CInnings& innings = m.mc_innings[dialogInnings()];
    const CBattingRecord& line = innings.mc_batting[dialogSlot()];
    // Four panels: the header strip, the spider panel, the pitch map panel and the bottom strip.
    list.addRect(1, 190, 123, 986, 178, 0, -1);
    list.addRect(1, 190, 180, 587, 666, 0, -1);
    list.addRect(1, 590, 180, 986, 666, 0, -1);
    list.addRect(1, 190, 668, 986, 716, 0, -1);

    const int32_t runs = line.getRuns();
    const int32_t balls = line.getBallsFaced();
    list.addText(588, 133, kCentre, kYellow, kFont, "Basic Innings Data");
    list.addText(245, 153, kLeft, kWhite, kFont, "Runs: %d", runs);
    list.addText(365, 153, kLeft, kWhite, kFont, "Balls: %d", balls);
    list.addText(485, 153, kLeft, kWhite, kFont, "Mins: %d", line.mi_seconds / 60);
    list.addText(605, 153, kLeft, kWhite, kFont, "4s: %d", line.mi_strokes[3]);
    list.addText(725, 153, kLeft, kWhite, kFont, "6s: %d", line.mi_strokes[5]);
    // Strike rate is runs per 100 balls; 45 off 30 gives 150.0. With no balls faced it shows 0.0
    // rather than dividing by zero.
    const double rate = balls > 0 ? 100.0 * runs / balls : 0.0;
    list.addText(845, 153, kLeft, kWhite, kFont, "SR: %2.1f", rate);

    // The spider diagram on the ground picture, half the ground view's scale.
    list.addText(388, 190, kCentre, kYellow, kFont, "Spider Diagram");
    if (g_matchPictures[kPicturePitch])
        list.addRearSprite(g_matchPictures[kPicturePitch], 193, 225);
    // The legend's colours are the ones the switch below gives each run count.
    const struct {
        const char* text;
        int x, y, colour;
    } legend[6] = {{"0s", 260, 450, 5},  {"1s", 260, 466, 21}, {"2s", 260, 482, 18},
                   {"3s", 540, 450, 19}, {"4s", 540, 466, 14}, {"6s", 540, 482, 15}};
    for (const auto& l : legend) {
        list.addText(l.x, l.y, kLeft, kWhite, kFont, "%s", l.text);
        list.addRect(0, l.x - 35, l.y + 8, l.x - 5, l.y + 10, l.colour, -1);
    }
    const int32_t batsman = checkPlayerIndex(line.mi_player);
    // Each summary of kind 1 for this batsman draws a line from (389, 351) to the ball's position.
    // Fields 23 and 24 are halved from the picture's corner, so (400, 250) lands at (393, 350).
    // Run counts outside the legend, such as 5, are drawn in colour 2.
    for (const CInningsSummary& s : innings.mvo_summaries) {
        if (s.mi_fields[kSumKind] != 1 || s.mi_fields[kSumBatsman] != batsman)
            continue;
        int colour;
        switch (s.mi_fields[kSumRuns]) {
        case 0: colour = 5; break;
        case 1: colour = 21; break;
        case 2: colour = 18; break;
        case 3: colour = 19; break;
        case 4: colour = 14; break;
        case 6: colour = 15; break;
        default: colour = 2; break;
        }
        const int x = static_cast<int>(193.0f + static_cast<float>(s.mi_fields[23]) * 0.5f);
        const int y = static_cast<int>(225.0f + static_cast<float>(s.mi_fields[24]) * 0.5f);
        list.addLine(389, 351, x, y, colour);
    }
    // The six wagon-wheel counts, in two columns of three, over the ground picture.
    const int sectorX[6] = {320, 450, 280, 490, 320, 450};
    const int sectorY[6] = {270, 270, 360, 360, 440, 440};
    for (int k = 0; k < 6; ++k)
        list.addText(sectorX[k], sectorY[k], kCentre, kWhite, kFont, "%d", line.mi_wagonWheel[k]);

    // The pitch map: 10 pixels per ground-view unit from the picture's corner.
    if (g_matchPictures[kPicturePitchMap])
        list.addRearSprite(g_matchPictures[kPicturePitchMap], 648, 240);
    list.addText(789, 190, kCentre, kYellow, kFont, "Pitch Map");
    for (const CPitchMapBall& ball : g_pitchMapBalls) {
        // Coordinates are ten pixels per unit from the map's corner, so mf_x = 5.5 gives x = 703.
        const int cx = static_cast<int>(648.0f + 10.0f * ball.mf_x);
        const int cy = static_cast<int>(240.0f + 10.0f * ball.mf_y);
        // A point off the map's panel would smear across the screen's edge.
        if (cx < 592 || cx > 984 || cy < 182 || cy > 664)
            continue;
        // A run count outside 0-6 draws no runs square, but its wicket or chance mark is still
        // drawn.
        int colour = -1;
        switch (ball.mi_runs) {
        case 0: colour = 2; break;
        case 1:
        case 2:
        case 3:
        case 5: colour = 7; break;
        case 4: colour = 14; break;
        case 6: colour = 8; break;
        default: break;
        }
        if (colour >= 0)
            list.addRect(0, cx - 2, cy - 2, cx + 2, cy + 2, colour, -1);
        // A wicket over the runs colour, a chance over a wicket.
        if (ball.mb_wicket)
            list.addRect(0, cx - 2, cy - 2, cx + 2, cy + 2, 5, -1);
        if (ball.mb_chance)
            list.addRect(0, cx - 2, cy - 2, cx + 2, cy + 2, 19, -1);
    }
    // The key repeats the colours of the pitch map's switch and marks.
    const struct {
        int y, colour;
        const char* text;
    } key[6] = {{250, 2, "Dot Ball"}, {280, 7, "1,2,3 or 5 runs"}, {310, 14, "4 runs"},
                {340, 8, "6 runs"},   {370, 5, "Wicket"},          {400, 19, "Chance"}};
    for (const auto& k : key) {
        list.addRect(0, 858, k.y, 864, k.y + 6, k.colour, -1);
        list.addText(870, k.y - 5, kLeft, kWhite, kFont, "%s", k.text);
    }
}

void buildStatsAndSkillsPage(CDrawList& list, const CMatch& m, bool batsman)
{
    const CInnings& innings = m.mc_innings[dialogInnings()];
    // A batsman's index goes through checkPlayerIndex, while a bowler's is used as stored in his
    // line.
    const int32_t index = batsman ? checkPlayerIndex(innings.mc_batting[dialogSlot()].mi_player)
                                  : innings.mc_bowling[dialogSlot()].mi_player;
    const CPlayer& p = playerOf(index);
    // Series mode needs g_cricket. Without it, the tables use the domestic headings.
    const bool seriesMode = g_cricket && g_cricket->mi_gameMode == kGameModeCustomSeries;
    // The career table is at y 143 and the season table at 343.
    addStatsTable(list, p, batsman, false, 143, seriesMode);
    addStatsTable(list, p, batsman, true, 343, seriesMode);
    if (batsman) {
        const char* const labels[7] = {"Front foot", "Back foot", "Offside shots", "Onside shots",
                                       "Playing pace", "Playing spin", "Scoring speed"};
        const int32_t values[7] = {p.mi_frontFoot, p.mi_backFoot, p.mi_offside, p.mi_onside,
                                   p.mi_vsPace,    p.mi_vsSpin,   p.mi_aggression};
        // Seven batting skill rows at 20-pixel steps from 523 to 643, with the form icon below at
        // 668.
        for (int k = 0; k < 7; ++k)
            addSkill(list, 280, 523 + 20 * k, labels[k], values[k]);
        list.addText(280, 668, kLeft, kYellow, kFont, "Batting Form");
        addPicture(list, getBattingFormIcon(index), 480, 666);
    } else {
        list.addText(240, 523, kLeft, kWhite, kFont, "Bowling Skills");
        const char* const labels[4] = {"Skill", "Consistency", "Variation", "Movement"};
        const int32_t values[4] = {p.mi_bowlSkill, p.mi_consistency, p.mi_variation, p.mi_movement};
        // Four bowling skill rows from 553 to 613, then the form label and icon at 633.
        for (int k = 0; k < 4; ++k)
            addSkill(list, 240, 553 + 20 * k, labels[k], values[k]);
        list.addText(240, 633, kLeft, kYellow, kFont, "Bowling Form");
        addPicture(list, getBowlingFormIcon(index), 480, 633);
    }
}
