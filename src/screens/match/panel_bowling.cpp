// The bowling panel of the match screen's left-hand column, shown while the
// user's side fields: the bowler of the over with his figures and energy, his
// plans against the two batsmen and the field of the plan to the striker.

#include <cstring>
#include <string>

#include "match/bowl_plan.h"
#include "match/match_types.h"
#include "data/helpers.h"
#include "screens/match/match_panels.h"
#include "screens/match/panel_common.h"

using namespace panels;

namespace {

// A plan's name stands on one line over its spot, the hot spot that opens
// the editor (x 45 to 145, between the "<" and ">" buttons), centred on it;
// a name too wide for the spot is cut to it, as every overlong text is. Two
// lines would run into the next plan heading.
constexpr int kPlanSpotLeft = 45;
constexpr int kPlanSpotWidth = 100;
constexpr int kPlanNameCentre = kPlanSpotLeft + kPlanSpotWidth / 2;

void planName(const CBowlPlan& plan, int r, int colour)
{
    const std::string name(plan.ms_name, strnlen(plan.ms_name, sizeof plan.ms_name));
    list().addText(kPlanNameCentre, 311 + r, kCentre, colour, 6, "%s",
                   fitDrawListText(6, name, kPlanSpotWidth).c_str());
}

// The plan table of a bowling type's class; null for a type above 7 (the
// panel then shows no plans) or a table not loaded.
const std::vector<CBowlPlan>* planTableOf(int32_t bowlingType)
{
    if (bowlingType > 7)
        return nullptr;
    return g_curBowlPlans[bowlerClassOfType(bowlingType)];
}

const CBowlPlan* planAt(const std::vector<CBowlPlan>& table, int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= table.size())
        return nullptr;
    return &table[static_cast<size_t>(index)];
}

}  // namespace

void drawBowlingPanel()
{
    const CMatch* m = watchedMatch();
    if (!m)
        return;
    const CInnings& innings = m->currentInnings();
    const CMatchSide& fielding = innings.mi_fieldingTeam == m->mi_team1 ? m->mc_side1 : m->mc_side2;
    const bool shownIsFirst = m->mi_bowler == m->mi_endBowler1;
    const int32_t shownSlot = shownIsFirst ? m->mi_endBowler1 : m->mi_endBowler2;

    darkPanel(5, 292, 180, 304);
    darkPanel(5, 332, 180, 344);

    if (isSlot(m->mi_bowler)) {
        const CBowlingRecord& current = innings.mc_bowling[m->mi_bowler];
        list().addText(10, 220, kLeft, kWhite, 1, "Innings: %d.%d - %d - %d - %d", current.mi_balls / 6,
                       current.mi_balls % 6, current.mi_maidens, current.mi_runs, current.mi_wickets);
        list().addText(10, 240, kLeft, kWhite, 1, "Spell: %d.%d - %d - %d - %d", current.mi_spellBalls / 6,
                       current.mi_spellBalls % 6, current.mi_spellMaidens, current.mi_spellRuns,
                       current.mi_spellWickets);
    }

    const bool shownValid = isSlot(shownSlot);
    if (shownValid) {
        const CPlayer& shown = playerOf(innings.mc_bowling[shownSlot].mi_player);
        list().addText(10, 200, kLeft, kWhite, 1, "%s", shown.getBowlingTypeText());
    }
    list().addSprite(g_panelPortraits[shownIsFirst ? 0 : 1], 5, 131);
    if (shownValid) {
        const CPlayer& shown = playerOf(innings.mc_bowling[shownSlot].mi_player);
        list().addText(75, 128, kLeft, kWhite, 1, "%s", shown.ms_firstName);
        list().addText(75, 148, kLeft, kWhite, 1, "%s", shown.ms_surname);
    }

    // The current bowler bowls from the end the engine's over is bowled from
    // (the end its commentary names), the other end bowler from the other.
    const CGround* ground = groundOf(*m);
    const bool secondEnd = shownSlot == m->mi_bowler ? m->mb_end != 0 : m->mb_end == 0;
    if (ground && ground->mb_namedEnds)
        list().addText(100, 105, kCentre, kWhite, 6, "Bowling from: %.*s", static_cast<int>(sizeof ground->ms_endName1),
                       secondEnd ? ground->ms_endName2 : ground->ms_endName1);
    else
        list().addText(100, 105, kCentre, kWhite, 6, shownIsFirst ? "Bowler 1" : "Bowler 2");

    const int32_t positions[2] = {m->mi_batsmanA, m->mi_batsmanB};
    // The current bowler's plan table.
    const std::vector<CBowlPlan>* table =
        isSlot(m->mi_bowler) ? planTableOf(playerOf(innings.mc_bowling[m->mi_bowler].mi_player).mi_bowlingType)
                             : nullptr;
    // The line keeps a space's gap before the plan count centred at 175 (its
    // widest, the table's size twice); a long name is cut to the room.
    int countRoom = drawListTextWidth(6, "99/99");
    if (table) {
        const std::string widest = std::to_string(table->size()) + "/" + std::to_string(table->size());
        countRoom = drawListTextWidth(6, widest);
    }
    const int nameRoom = 175 - (countRoom + 1) / 2 - drawListTextWidth(6, " ") - 10;
    // The two headings name their batsmen in one form: "Bowl plan to" with
    // initials and surname, or with the surnames alone for both as soon as
    // either needs it; a surname too wide even then is cut with a mark.
    std::string forms[2][2];
    int form = 0;
    for (int b = 0; b < 2; ++b) {
        const CBattingRecord* line = lineAtPosition(innings, positions[b]);
        const CPlayer& batsman = playerOf(line ? line->mi_player : -1);
        const std::string initials(batsman.ms_initials, strnlen(batsman.ms_initials, sizeof batsman.ms_initials));
        const std::string surname(batsman.ms_surname, strnlen(batsman.ms_surname, sizeof batsman.ms_surname));
        forms[b][0] = "Bowl plan to " + initials + " " + surname;
        forms[b][1] = "Bowl plan to " + surname;
        while (form < 1 && drawListTextWidth(6, forms[b][form]) > nameRoom)
            ++form;
    }
    for (int b = 0; b < 2; ++b)
        list().addText(10, 291 + 40 * b, kLeft, kWhite, 6, "%s", fitDrawListText(6, forms[b][form], nameRoom).c_str());

    // The plan rows, and the field of the plan to the striker.
    bool haveField = false;
    int32_t field = 0;
    const bool atAnEnd = m->mi_bowler == m->mi_endBowler1 || m->mi_bowler == m->mi_endBowler2;
    if (atAnEnd && isSlot(m->mi_bowler)) {
        const CMatchPlayer& entry = fielding.mc_players[m->mi_bowler];
        if (table) {
            for (int b = 0; b < 2; ++b) {
                const int r = 40 * b;
                if (!isSlot(positions[b]))
                    continue;
                const int32_t p = entry.mi_bowlPlans[positions[b]];
                list().addText(175, 291 + r, kCentre, kWhite, 6, "%d/%d", p + 1, static_cast<int>(table->size()));
                if (const CBowlPlan* plan = planAt(*table, p)) {
                    const int allowedIndex = (shownIsFirst ? 0 : 2) + b;
                    int colour = plan->mb_userPlan == 1 ? kYellow : kWhite;
                    if (g_planAllowed[allowedIndex] == 0)
                        colour = kFillRed;
                    planName(*plan, r, colour);
                }
                if (b == 0 && isSlot(m->mi_striker)) {
                    const CBowlPlan* toStriker = planAt(*table, entry.mi_bowlPlans[m->mi_striker]);
                    if (toStriker && toStriker->mi_currentBall >= 0 &&
                        static_cast<size_t>(toStriker->mi_currentBall) < toStriker->mvo_balls.size()) {
                        field = toStriker->mvo_balls[static_cast<size_t>(toStriker->mi_currentBall)].mi_fieldSetup;
                        haveField = true;
                    }
                }
            }
        }
    }

    if (shownValid) {
        const CMatchPlayer& shownEntry = fielding.mc_players[shownSlot];
        const int start = static_cast<int>(shownEntry.mf_startFitness > 100.0f ? 100.0f : shownEntry.mf_startFitness);
        const int energy = static_cast<int>(shownEntry.mf_stamina > 100.0f ? 100.0f : shownEntry.mf_stamina);
        filled(68, 172, 172, 182, kFillBlack);
        filled(69, 173, 71 + start, 181, kFillDarkBlue);
        const int colour = energy > 70 ? kFillGreen : energy > 45 ? kFillDarkRed : kFillRed;
        filled(70, 174, 70 + energy, 180, colour);
    }

    if (haveField)
        drawFieldSetupDiagram(field);
}

void drawFieldSetupDiagram(int32_t fieldSetupId)
{
    list().addRearSprite(g_smallPitchPicture, 35, 400);
    int dx[9];
    int dy[9];
    if (!fieldDiagramDots(fieldSetupId, dx, dy))
        return;
    for (int k = 0; k < 9; ++k)
        filled(dx[k] + 34, dy[k] + 399, dx[k] + 36, dy[k] + 401, kFillRed);
}
