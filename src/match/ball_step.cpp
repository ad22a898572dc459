// One ball of a match and what follows it: the ball step runs the delivery
// simulation in its fixed order; the committing half of the after-ball step
// closes the over, applies the computer's declarations, starts the next
// innings and halts play for the user; the end of the over files it, turns
// the strike and the ends, tires and rests the players, wears ball and pitch
// and brings on the next bowler.

#include <algorithm>

#include "competitions/conditions.h"
#include "match/match_types.h"
#include "data/helpers.h"
#include "data/tables.h"
#include "match/delivery/delivery_state.h"
#include "match/match.h"
#include "platform/log.h"

namespace {

constexpr int32_t kWeatherPlayPossible = 5001;
constexpr int32_t kEventNewBall = 3006;

bool hasUserSide(const CMatch& m) { return m.mb_userSide1 || m.mb_userSide2; }

// The current innings slot, kept within 0..3 for indexing.
int32_t currentSlot(const CMatch& m) { return std::clamp(m.mi_curInnings, 0, 3); }

// Is the side with this id run by the user.

// The team sheet of the side with this id: side 1 for team 1, else side 2.

// Adds a bowling line to the innings' order of bowlers after the last used
// place, unless it is there already or the order is full.
void addToBowlersUsed(CInnings& innings, int32_t line)
{
    if (!isSlot(line))
        return;
    int32_t next = 0;
    for (int32_t k = 0; k < 11; ++k) {
        if (innings.mi_bowlersUsed[k] == line)
            return;
        if (innings.mi_bowlersUsed[k] != -1)
            next = k + 1;
    }
    if (next < 11)
        innings.mi_bowlersUsed[next] = line;
}

// The player index and runs of the batsman at a batting position; 0 and 0
// for a position or line outside 0..10.
void batsmanAt(const CInnings& innings, int32_t position, int32_t& player, int32_t& runs)
{
    player = 0;
    runs = 0;
    if (!isSlot(position) || !isSlot(innings.mi_battingOrder[position]))
        return;
    const CBattingRecord& line = innings.mc_batting[innings.mi_battingOrder[position]];
    player = checkPlayerIndex(line.mi_player);
    runs = line.getRuns();
}

// Any of the messages that need the user's attention.
bool attentionWanted(const CMatch& m)
{
    return m.mb_followOnDecision || m.mb_newBallAvailable || m.mb_newBallTaken || m.mb_fieldNotCompliant ||
           m.mb_wicketFell || m.mb_declared || m.mb_followOnEnforced || m.mi_weatherMessage > 0;
}

// The weather type of the moment at the match's ground; 3 (no band) when
// the grounds table is empty.
int32_t groundWeatherType(const CMatch& m)
{
    if (db_grounds.empty())
        return 3;
    return weatherType(getGround(getGroundIndex(m.mi_ground)), m.mc_conditions.mf_climate);
}

} // namespace

void CMatch::bowlOneBall()
{
    // This edition plays every match as a twenty-over international.
    mi_type = kMatchT20i;
    if (mi_curInnings > 3)
        mi_curInnings = 3;
    if (mi_state != kStatePlay)
        return;
    selectFormatTables(kMatchT20i);

    prepareDelivery();
    placeFieldersForDelivery();
    simulateDelivery();
    simulateShot();
    if (!g_skipBallInPlay)
        runBallInPlay();
    applyBallResult();
}

void CMatch::commitAfterBall()
{
    CInnings& innings = mc_innings[currentSlot(*this)];
    const bool userMatch = hasUserSide(*this);

    if (mi_state != kStateInningsBreak && mi_state != kStateMatchOver) {
        // End of the over: the sixth legal ball of it, not an extra after it.
        if (mi_weather == kWeatherPlayPossible && innings.mi_legalBalls > 0 && innings.mi_legalBalls % 6 == 0 &&
            !mb_lastBallExtra)
            makeBowlingChange();
        if (!isRunByUser(innings.mi_battingTeam))
            applyDeclarationRules();
    }

    // The next innings, unless the user must first answer the follow-on
    // question.
    if (mi_state == kStateInningsBreak && !(userMatch && mb_followOnDecision))
        startNextInnings();

    // Halts for the user.
    if (mi_autoplaying == 1 && !mb_overByOver && mi_playState == kStatePlay)
        mi_playState = kStateHalted;
    if (!mb_overByOver && userMatch && mi_playState == kStatePlay)
        mi_playState = kStateHalted;
    if (userMatch && attentionWanted(*this))
        mi_playState = kStateHalted;
}

void CMatch::makeBowlingChange()
{
    CInnings& innings = mc_innings[currentSlot(*this)];

    // The same completed over may be met again by a pass without a ball: it
    // is closed only while its bowler is still the current one.
    for (auto it = innings.mvo_summaries.rbegin(); it != innings.mvo_summaries.rend(); ++it) {
        if (it->kind() != 1)
            continue;
        if (isSlot(mi_bowler) && innings.mc_bowling[mi_bowler].mi_player != it->mi_fields[kSumBowler])
            return;
        break;
    }

    recordInningsSnapshot();

    // The strike changes.
    const int32_t other = mi_striker == mi_batsmanA ? mi_batsmanB : mi_batsmanA;
    mi_striker = isSlot(other) ? other : 0;

    // The over is filed.
    COverTally tally;
    tally.mi_runs = innings.mi_overRuns;
    tally.mi_wickets = innings.mi_overWickets;
    tally.mi_bowler = innings.mi_seqNo;
    tally.mf_bounce = innings.mf_overBounce;
    tally.mf_turn = innings.mf_overTurn;
    tally.mi_weatherType = innings.mi_overWeatherType;
    innings.mvo_overRecords.push_back(tally);
    innings.mi_overRuns = 0;
    innings.mi_overWickets = 0;
    innings.mi_seqNo = -1;

    if (isSlot(mi_bowler)) {
        CBowlingRecord& line = innings.mc_bowling[mi_bowler];
        if (line.mi_overRunsConceded == 0) {
            line.mi_maidens += 1;
            line.mi_spellMaidens += 1;
        }
        line.mi_overRunsConceded = 0;
    }

    mb_end = mb_end ? 0 : 1;
    mi_overExtras = 0;
    addToBowlersUsed(innings, mi_bowler);

    // Fatigue: the bowler tires, the rest of the field recovers; the batsmen
    // waiting get a breather and the two at the crease tire by the weather.
    CMatchSide& fielding = sheetOf(innings.mi_fieldingTeam);
    CMatchSide& batting = innings.mi_fieldingTeam == mi_team1 ? mc_side2 : mc_side1;
    if (isSlot(mi_bowler))
        fielding.mc_players[mi_bowler].tireBowler();
    for (int32_t k = 0; k < 11; ++k) {
        if (k != mi_bowler && k != mi_endBowler1 && k != mi_endBowler2)
            fielding.mc_players[k].recover();
    }
    if (isSlot(mi_batsmanA) && isSlot(mi_batsmanB)) {
        const int32_t lineA = innings.mi_battingOrder[mi_batsmanA];
        const int32_t lineB = innings.mi_battingOrder[mi_batsmanB];
        for (int32_t k = 0; k < 11; ++k) {
            if (k == lineA || k == lineB)
                continue;
            CMatchPlayer& waiting = batting.mc_players[k];
            waiting.mf_stamina = std::min(waiting.mf_stamina * 1.25f, 100.0f);
        }
        const int32_t weather = groundWeatherType(*this);
        if (isSlot(lineA))
            batting.mc_players[lineA].tireBatsman(weather);
        if (isSlot(lineB))
            batting.mc_players[lineB].tireBatsman(weather);
    }

    // The bowlers change ends.
    const int32_t next = mi_bowler == mi_endBowler1 ? mi_endBowler2 : mi_endBowler1;
    mi_bowler = isSlot(next) ? next : 0;

    // Ball wear.
    mi_ballAge += 1;
    mf_ballCondition -= isMultiDayType(mi_type) ? 1.104f : 1.386f;

    // The new ball, multi-day matches only.
    if (isMultiDayType(mi_type) && mi_ballAge >= mc_playingConditions.mi_newBallOvers) {
        if (isRunByUser(innings.mi_fieldingTeam)) {
            mb_newBallAvailable = 1;
        } else {
            mf_ballCondition = 100.0f;
            mi_ballAge = 0;
            int32_t playerA, runsA, playerB, runsB;
            batsmanAt(innings, mi_batsmanA, playerA, runsA);
            batsmanAt(innings, mi_batsmanB, playerB, runsB);
            recordEvent(kEventNewBall, innings.mi_battingTeam, innings.getTotal(), innings.countWicketsFallen(),
                        innings.mi_legalBalls / 6, innings.mi_legalBalls % 6, playerA, runsA, playerB, runsB, 0);
            if (hasUserSide(*this))
                mb_newBallTaken = 1;
        }
    }

    // The pitch.
    if (isMultiDayType(mi_type)) {
        mc_conditions.wearPitch(mi_matchDay);
    } else {
        mc_conditions.mf_turn = std::clamp(mc_conditions.mf_turn, 0.0f, 10.0f);
        mc_conditions.mf_bounce = std::clamp(mc_conditions.mf_bounce, 0.0f, 10.0f);
    }

    if (mi_oversLeftToday > 0)
        mi_oversLeftToday -= 1;

    if (!isRunByUser(innings.mi_fieldingTeam))
        chooseBowler();

    // The mandatory powerplays of a one-day international.
    if (mi_type == kMatchOdi) {
        const int32_t overs = innings.mi_legalBalls / 6;
        if (overs >= 40 && !innings.mb_powerplayTaken[1] && !innings.mb_powerplayTaken[2])
            innings.takePowerplay(1);
        if (overs >= 45) {
            if (!innings.mb_powerplayTaken[1])
                innings.takePowerplay(1);
            else if (!innings.mb_powerplayTaken[2])
                innings.takePowerplay(2);
        }
    }

    if (hasUserSide(*this) || mi_autoplaying == 1)
        mi_playState = kStateHalted;

    if (isSlot(mi_bowler))
        innings.mi_seqNo = innings.mc_bowling[mi_bowler].mi_player;
}
