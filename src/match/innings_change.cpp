// The change of innings: the innings just ended is closed (its last over
// filed, the Duckworth-Lewis numbers of a chase fixed) and the next one is set
// up with its openers, refreshed team sheets, a new ball, the opening bowlers,
// the fielding side's order of bowlers and the interval on the clock.

#include <algorithm>

#include "data/tables.h"
#include "match/match_types.h"
#include "match/duckworth_lewis.h"
#include "match/match.h"
#include "match/match_day_rules.h"
#include "people/player.h"
#include "platform/log.h"

namespace {

// Minutes between the innings by match type.
int32_t inningsIntervalMinutes(int32_t type)
{
    if (isOneDayType(type))
        return 45;
    if (isTwentyOverType(type))
        return 15;
    return 10;
}

} // namespace

void CMatch::rateBowlingPreference()
{
    if (mi_curInnings < 0 || mi_curInnings > 3)
        return;
    const CMatchSide& fielding = sheetOf(mc_innings[mi_curInnings].mi_fieldingTeam);
    const int32_t keeper = fielding.getInningsSlotB(mi_curInnings);
    float rating[11];
    for (int32_t k = 0; k < 11; ++k) {
        const CPlayer& player = getPlayer(checkPlayerNumber(fielding.mc_players[k].mi_player));
        rating[k] = k == keeper ? 0.0f : static_cast<float>(player.mi_bowlSkill) + player.mf_bowlingForm;
        mi_bowlingPreference[k] = k;
    }
    std::stable_sort(std::begin(mi_bowlingPreference), std::end(mi_bowlingPreference),
                     [&rating](int32_t a, int32_t b) { return rating[a] > rating[b]; });
}

void CMatch::startNextInnings()
{
    const int32_t ended = mi_curInnings;
    if (ended < 0 || ended > 3) {
        logMessage("Error - no innings follows innings %d", ended);
        return;
    }

    if (!isMultiDayType(mi_type)) {
        // An innings that ended with its last over had no end-of-over step.
        const CInnings& last = mc_innings[ended];
        if (last.mi_legalBalls / 6 == last.mi_overs)
            recordInningsSnapshot();
        computeDlTarget();
        CInnings& chase = mc_innings[1];
        chase.mf_resourceAtStart = chase.mi_overs < 0 ? 0.0f : getDlResource(chase.mi_overs * 6, 0);
    }

    updateBonusPoints();

    int32_t next = ended + 1;
    if (mi_followOn == kFollowOnEnforced) {
        mb_followOnOrder = 1;
        if (ended == 1)
            next = 3;
        else if (ended == 3)
            next = 2;
    }
    if (next > 3) {
        logMessage("Error - no innings follows innings %d", ended);
        return;
    }
    mi_curInnings = next;
    CInnings& innings = mc_innings[next];

    if (!isMultiDayType(mi_type)) {
        recordEvent(kEventInningsStart, -1, innings.mi_battingTeam);
        if (mi_type == kMatchOdi)
            innings.takePowerplay(0);
    } else {
        recordEvent(kEventInningsStart, next, innings.mi_battingTeam);
    }

    // The openers go in.
    mi_battingTeam = innings.mi_battingTeam;
    mi_fieldingTeam = innings.mi_fieldingTeam;
    mi_batsmanA = 0;
    mi_batsmanB = 1;
    mi_striker = 0;
    const int32_t lineA = isSlot(innings.mi_battingOrder[0]) ? innings.mi_battingOrder[0] : 0;
    const int32_t lineB = isSlot(innings.mi_battingOrder[1]) ? innings.mi_battingOrder[1] : 0;
    innings.mc_batting[lineA].mi_dismissal = kHowOutNotOut;
    innings.mc_batting[lineB].mi_dismissal = kHowOutNotOut;
    innings.mb_started = 1;
    for (int32_t& line : innings.mi_bowlersUsed)
        line = -1;

    const int32_t fallen = std::clamp(innings.countWicketsFallen(), 0, 10);
    CPartnership& first = innings.mc_partnerships[fallen];
    first.mi_batsmanA = checkPlayerIndex(innings.mc_batting[lineA].mi_player);
    first.mi_batsmanB = checkPlayerIndex(innings.mc_batting[lineB].mi_player);
    first.mi_state = kPartnershipInProgress;

    // Both team sheets: the batsmen start fresh, the fielders get a breather.
    CMatchSide& batting = (mi_battingTeam == mi_team1) ? mc_side1 : mc_side2;
    CMatchSide& fielding = (mi_fieldingTeam == mi_team1) ? mc_side1 : mc_side2;
    for (int32_t k = 0; k < 11; ++k) {
        CMatchPlayer& batsman = batting.mc_players[k];
        batsman.mf_stamina = 100.0f;
        for (int32_t j = 0; j < 11; ++j) {
            batsman.mf_opponentValue[j] = 40.0f;
            batsman.mf_settled[j] = 0.0f;
        }
        batsman.mi_deliveryValue1 = 0;
        batsman.mi_deliveryValue2 = 0;

        CMatchPlayer& fielder = fielding.mc_players[k];
        fielder.mf_stamina = std::max(fielder.mf_stamina, 92.0f);
        fielder.resetBowlPlans();
        for (int32_t j = 0; j < 11; ++j)
            fielder.mi_opponentCount[j] = 0;
    }

    mi_ballAge = 0;
    mf_ballCondition = 100.0f;
    // An innings that ended inside an over leaves that over's extras behind;
    // the first over of this one has had none.
    mi_overExtras = 0;

    // The opening bowlers take the first two overs.
    mi_endBowler1 = isSlot(fielding.mi_openingBowler1) ? fielding.mi_openingBowler1 : 9;
    mi_endBowler2 = isSlot(fielding.mi_openingBowler2) ? fielding.mi_openingBowler2 : 10;
    if (mi_endBowler1 == mi_endBowler2) {
        mi_endBowler1 = 9;
        mi_endBowler2 = 10;
    }
    mi_bowler = mi_endBowler1;

    for (CMatchPlayer& batsman : batting.mc_players)
        for (float& settled : batsman.mf_settled)
            settled = 0.0f;
    rateBowlingPreference();

    mi_oversLeftToday -= mc_playingConditions.mi_oversDeductedAtChange;

    // The interval between the innings runs on the clock and is added to the
    // time of the next ball.
    const int32_t minutes = inningsIntervalMinutes(mi_type);
    mc_clock.addSeconds(minutes * 60);
    mi_ballSeconds += minutes * 60;

    mi_state = (mb_userSide1 || mb_userSide2) ? kStateInningsBreak : kStatePlay;

    mb_newBallAvailable = 0;
    mb_newBallTaken = 0;
    mb_fieldNotCompliant = 0;
    mi_weatherMessage = 0;

    // A user's side that takes the field starts on plans that keep to the
    // fielding restrictions of the first overs.
    keepOpeningPlansToRestrictions(*this);
}
