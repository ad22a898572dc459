// The batting panel of the match screen's left-hand column, shown while the
// user's side bats: the two batsmen at the crease with their energy and their
// aggression and confidence against each bowler, and the current bowler.

#include "screens/match/match_panels.h"

#include "screens/match/panel_common.h"
#include "match/aggression_lock.h"
#include "match/match_types.h"

using namespace panels;

namespace {

// Pointers into the match's own mc_side1 and mc_side2. side2Bats is true whenever side 1 is not
// the batting side.
struct Sides {
    const CMatchSide* batting;
    const CMatchSide* fielding;
    bool side2Bats;
};

Sides sidesOf(const CMatch& m)
{
    // Any batting team other than mi_team1 is taken to be side 2.
    const bool side1Bats = m.currentInnings().mi_battingTeam == m.mi_team1;
    return {side1Bats ? &m.mc_side1 : &m.mc_side2, side1Bats ? &m.mc_side2 : &m.mc_side1, !side1Bats};
}

// The heading, portrait and panels are drawn even when mi_bowler is not a valid slot. Only the
// name, the wickets/runs figures and the bowling type code need a valid slot.
void currentBowlerBlock(const CMatch& m, const CInnings& innings)
{
    list().addText(10, 507, kLeft, kYellow, 6, "Current Bowler");
    list().addSprite(g_panelPortraits[2], 5, 549);
    darkPanel(5, 525, 180, 546);
    darkPanel(100, 547, 180, 577);
    if (!isSlot(m.mi_bowler))
        return;
    const CBowlingRecord& line = innings.mc_bowling[m.mi_bowler];
    const CPlayer& bowler = playerOf(line.mi_player);
    list().addText(10, 527, kLeft, kWhite, 1, "%s", shortPlayerName(line.mi_player).c_str());
    list().addText(175, 546, kRight, kWhite, 8, "%d/%d", line.mi_wickets, line.mi_runs);
    list().addText(175, 581, kRight, kWhite, 6, "%s", bowler.getBowlingTypeCode());
}

// The energy bar of a batsman: track, start energy, energy.
void energyBar(const CMatchPlayer& entry, int d, bool first)
{
    // The track spans x 125..175, 50 pixels, and each value is halved, so 100 fills it. For
    // example, stamina 70 gives 35 pixels. Start energy is drawn in dark blue under the current
    // energy.
    const int top = 163 + d;
    const int bottom = 168 + d;
    const int start = static_cast<int>(entry.mf_startFitness / 2.0f);
    const int energy = static_cast<int>(entry.mf_stamina / 2.0f);
    filled(125, top, 175, bottom, kFillBlack);
    filled(125, top, 125 + start, bottom, kFillDarkBlue);
    int colour;
    // The two batsmen use different thresholds and reds. Stamina 70 (35 px) is green for the first
    // batsman but not for the second, who needs 72 or more (36 px).
    if (first)
        colour = energy > 34 ? kFillGreen : energy > 22 ? kFillRed : kFillDarkRed;
    else
        colour = energy > 35 ? kFillGreen : energy > 22 ? kFillDeepRed : kFillRed;
    filled(125, top, 125 + energy, bottom, colour);
}

void aggressionRow(const CMatchPlayer& entry, const CMatchSide& fielding, int32_t bowlerSlot, int d, int e,
                   bool shiftLeft)
{
    if (!isSlot(bowlerSlot))
        return;
    // a is the aggression toward this bowler, drawn one pixel per point across x 45..145. c is the
    // confidence; pip k is green once c reaches 2k, so c = 5 lights three pips.
    const float a = entry.mf_opponentValue[bowlerSlot];
    const float c = entry.mf_settled[bowlerSlot];
    const int shift = shiftLeft ? 10 : 0;
    // The bowler's surname ends a space clear of "Conf"; a longer one is cut.
    const int confLeft = 135 - shift - drawListTextWidth(6, "Conf");
    // The name room is measured back from the left edge of "Conf", less a space and a 10-pixel
    // margin, less the width of "vs ". fitDrawListText cuts a surname wider than that.
    const int room = confLeft - drawListTextWidth(6, " ") - 10 - drawListTextWidth(6, "vs ");
    list().addText(10, 191 + d + e, kLeft, kWhite, 6, "vs %s",
                   fitDrawListText(6, playerOf(fielding.mc_players[bowlerSlot].mi_player).ms_surname, room).c_str());

    const int top = 214 + d + e;
    const int bottom = 224 + d + e;
    filled(43, top, 45, bottom, kFillBlue);
    filled(45, top, 145, bottom, kFillNavy);
    filled(45, top, 45 + static_cast<int>(a), bottom, kFillBlue);

    for (int k = 0; k < 5; ++k) {
        const int x = 140 + 10 * k - shift;
        filled(x, 193 + d + e, x + 5, 203 + d + e, c >= static_cast<float>(2 * k) ? kFillGreen : kFillDeepRed);
    }
    list().addText(135 - shift, 193 + d + e, kRight, kWhite, 6, "Conf");
    list().addText(95, 212 + d + e, kCentre, kWhite, 3, "%s", aggressionWord(a));
}

void batsmanSection(const CMatch& m, const CInnings& innings, const Sides& sides, int which)
{
    // The second batsman's section sits 204 pixels below the first.
    const int d = which == 1 ? 0 : 204;
    const int32_t position = which == 1 ? m.mi_batsmanA : m.mi_batsmanB;
    list().addSprite(g_panelPortraits[which - 1], 5, 131 + d);
    list().addText(10, 278 + d, kLeft, kWhite, 6, "Lock agg");
    darkPanel(5, 107 + d, 180, 128 + d);

    const int32_t slot = slotAtPosition(innings, position);
    if (slot < 0)
        return;
    const CBattingRecord& line = innings.mc_batting[slot];
    const CPlayer& player = playerOf(line.mi_player);
    // The striker's name is yellow. The first batsman is shown by full name, the second by
    // initials and surname.
    const int nameColour = position == m.mi_striker ? kYellow : kWhite;
    if (which == 1)
        list().addText(10, 109 + d, kLeft, nameColour, 1, "%s", player.getFullName());
    else
        list().addText(10, 109 + d, kLeft, nameColour, 1, "%s %s", player.ms_initials, player.ms_surname);
    const CPlayer& handed = playerOf(line.mi_player);
    const char* hand = handed.mi_battingHand == 0 ? "RHB" : handed.mi_battingHand == 1 ? "LHB" : " ";
    list().addText(82, 132 + d, kCentre, kWhite, 6, "%s", hand);
    list().addText(175, 128 + d, kRight, kWhite, 8, "%d", line.getRuns());
    darkPanel(100, 129 + d, 180, 159 + d);

    const CMatchPlayer& entry = sides.batting->mc_players[slot];
    list().addText(110, 160 + d, kLeft, kWhite, 6, "Fit");
    energyBar(entry, d, which == 1);

    // Moves "Conf" and its pips 10 pixels left, only for the second batsman while side 2 bats.
    const bool shiftLeft = which == 2 && sides.side2Bats;
    // One row per end bowler, the second 40 pixels below the first. Each row is skipped when its
    // bowler is not a valid slot.
    aggressionRow(entry, *sides.fielding, m.mi_endBowler1, d, 0, shiftLeft);
    aggressionRow(entry, *sides.fielding, m.mi_endBowler2, d, 40, shiftLeft);
}

}  // namespace

// Draws nothing without a watched match. Otherwise it draws the bowler block, then both batsman
// sections, all from the current innings.
void drawBattingPanel()
{
    const CMatch* m = watchedMatch();
    if (!m)
        return;
    const CInnings& innings = m->currentInnings();
    const Sides sides = sidesOf(*m);
    currentBowlerBlock(*m, innings);
    batsmanSection(*m, innings, sides, 1);
    batsmanSection(*m, innings, sides, 2);
}

namespace {

// The team-sheet slot of batsman 1 or 2 at the crease; -1 when there is
// none.
int32_t creaseSlot(const CMatch& match, int batsman)
{
    if (batsman != 1 && batsman != 2)
        return -1;
    // Batsman 1 is the one at mi_batsmanA and batsman 2 the one at mi_batsmanB. The slot is looked
    // up through the current innings' batting order.
    return slotAtPosition(match.currentInnings(), batsman == 1 ? match.mi_batsmanA : match.mi_batsmanB);
}

// His entry in the batting side's team sheet; null when there is none.
CMatchPlayer* creaseEntry(CMatch& match, int batsman)
{
    // The slot indexes the batting team's team sheet, the same sheet the panel reads its bars
    // from.
    const int32_t slot = creaseSlot(match, batsman);
    return slot < 0 ? nullptr : &match.sheetOf(match.currentInnings().mi_battingTeam).mc_players[slot];
}
const CMatchPlayer* creaseEntry(const CMatch& match, int batsman)
{
    const int32_t slot = creaseSlot(match, batsman);
    return slot < 0 ? nullptr : &match.sheetOf(match.currentInnings().mi_battingTeam).mc_players[slot];
}

}  // namespace

// Returns false, changing nothing, when no batsman is at the crease, the chosen end bowler is not
// a valid slot, or bowler is neither 1 nor 2. Any bowler value other than 1 picks the second end;
// the later check then rejects the bad values.
bool changeBattingAggression(CMatch& match, int batsman, int bowler, int direction)
{
    CMatchPlayer* entry = creaseEntry(match, batsman);
    const int32_t bowlerSlot = bowler == 1 ? match.mi_endBowler1 : match.mi_endBowler2;
    if (!entry || !isSlot(bowlerSlot) || (bowler != 1 && bowler != 2))
        return false;
    // Moves aggression 10 points up when direction is positive, otherwise down, and clamps it to
    // 0..100. For example, 95 becomes 100 and 5 becomes 0.
    float value = entry->mf_opponentValue[bowlerSlot] + (direction > 0 ? 10.0f : -10.0f);
    if (value > 100.0f)
        value = 100.0f;
    if (value < 0.0f)
        value = 0.0f;
    // The value is written through setBatsmanAggression rather than straight into
    // mf_opponentValue.
    setBatsmanAggression(*entry, bowlerSlot, value);
    return true;
}

bool battingAggressionLocked(const CMatch& match, int batsman)
{
    const CMatchPlayer* entry = creaseEntry(match, batsman);
    // False when no batsman is at the crease.
    return entry && aggressionLocked(*entry);
}

bool setBattingAggressionLocked(CMatch& match, int batsman, bool locked)
{
    CMatchPlayer* entry = creaseEntry(match, batsman);
    // Returns false when no batsman is at the crease, and true once the lock is set.
    if (!entry)
        return false;
    setAggressionLocked(*entry, locked);
    return true;
}
