// The match day's play control: the play state, the autoplay clock, the
// per-ball step over the day's matches, the message queue and the bowler and
// batsman choices.

#include "match/match_day.h"
#include "match/match_day_rules.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/helpers.h"
#include "data/tables.h"
#include "match/bowl_plan.h"
#include "match/flow.h"
#include "match/match.h"
#include "match/match_day_globals.h"
#include "match/match_types.h"
#include "platform/log.h"
#include "stats/milestone_commentary.h"

int32_t g_playState = PLAYSTATE_HALTED;
uint8_t g_readyForBall = 1;
int32_t g_ballTickCount = 0;
int32_t g_graphGrowthTicks = 0;
uint8_t g_pauseAtOverEnd = 0;
int32_t g_viewedInnings = 0;
uint8_t g_sessionStartSeen = 0;
uint8_t g_matchOverPosted = 0;
uint8_t g_halfTimePosted = 0;
uint8_t g_newBowlerPending = 0;
uint8_t g_nextBatsmanPending = 0;
int32_t g_userRole = USER_BATTING;
int32_t g_scorePanelView = SCOREPANEL_SCOREBOARD;
int32_t matchview_currentview = INFOVIEW_RECENT_OVERS;
std::vector<CMatchMessage> g_matchMessages;
int32_t g_currentMessage = -1;
CMatchMessage g_shownMessage;
int32_t g_dayEndDate[3] = {};

namespace {

MatchScreenSeam g_headlessSeam;
MatchScreenSeam* g_seam = nullptr;

struct ModeRow {
    int32_t mode;
    const char* caption;
    const char* halted;
    int32_t ticks;
    int32_t extra;
};

// Ticks per ball and the extra when the over is complete; 2051 never bowls
// and 2052 bowls on every tick inside an over.
constexpr ModeRow kModes[] = {
    {PLAYMODE_MANUAL_BALL, "MANUAL: Each Ball", "Bowl Ball", 0, 0},
    {PLAYMODE_MANUAL_OVER, "MANUAL: Each Over", "Bowl Over", 0, 0},
    {PLAYMODE_AUTO_SLOW, "AUTO: Slow", "Continue", 25, 25},
    {PLAYMODE_AUTO_NORMAL, "AUTO: Normal", "Continue", 15, 20},
    {PLAYMODE_AUTO_SWIFT, "AUTO: Swift", "Continue", 10, 17},
    {PLAYMODE_AUTO_FASTER, "AUTO: Faster", "Continue", 7, 13},
    {PLAYMODE_AUTO_PRETTY_QUICK, "AUTO: Pretty Quick", "Continue", 4, 10},
    {PLAYMODE_AUTO_FAST, "AUTO: Fast", "Continue", 0, 6},
    {PLAYMODE_AUTO_MANIC, "AUTO: Manic", "Continue", 0, 3},
};

const ModeRow* modeRow(int32_t mode)
{
    for (const ModeRow& row : kModes)
        if (row.mode == mode)
            return &row;
    return nullptr;
}

bool isStopState(int32_t state)
{
    return state == kStateInningsBreak || state == kStateMatchOver || state == kStateCloseOfPlay;
}

bool isUserSide(const CMatch& m, int32_t team)
{
    return team == m.mi_team1 ? m.mb_userSide1 != 0 : m.mb_userSide2 != 0;
}

// The field a user side's ball was bowled with, for the log's reader: its
// place in the current setup table, its name and its nine positions.
void logUserField(const char* what, int32_t place)
{
    if (!g_curFieldSetups || place < 0 || static_cast<size_t>(place) >= g_curFieldSetups->size())
        return;
    const CFieldSetup& setup = (*g_curFieldSetups)[static_cast<size_t>(place)];
    const int32_t* p = setup.mi_positions;
    logMessage("%s: field %d \"%s\" %d,%d,%d,%d,%d,%d,%d,%d,%d", what, place, setup.ms_name, p[0], p[1], p[2], p[3],
               p[4], p[5], p[6], p[7], p[8]);
}

CBattingRecord* lineAtPosition(CInnings& innings, int32_t position)
{
    if (!isSlot(position) || !isSlot(innings.mi_battingOrder[position]))
        return nullptr;
    return &innings.mc_batting[innings.mi_battingOrder[position]];
}

// The innings a ball's milestones belong to: the ball's own and, when the
// ball ended it, the one that began.
std::vector<int32_t> inningsOfBall(const CMatch& m, int32_t ballInnings)
{
    std::vector<int32_t> slots;
    for (int32_t s : {ballInnings, m.mi_curInnings})
        if (s >= 0 && s <= 3 && std::find(slots.begin(), slots.end(), s) == slots.end())
            slots.push_back(s);
    return slots;
}

// Partnership milestones reached by the ball, one message per step. The
// ball may have taken a wicket or ended the innings, so every partnership of
// its innings is looked at; the message names the innings, the partnership
// and the step.
void postPartnershipMilestones(CMatch& m, int32_t ballInnings)
{
    for (int32_t s : inningsOfBall(m, ballInnings)) {
        for (int32_t w = 0; w < 11; ++w) {
            CPartnership& p = m.mc_innings[s].mc_partnerships[w];
            for (int32_t k = 1; k <= kPartnershipMilestones; ++k) {
                if (p.mb_milestones[k - 1] && p.mi_milestoneShown == 50 * (k - 1)) {
                    p.mi_milestoneShown = 50 * k;
                    postMatchMessage(s, kMessagePartnership, w, 50 * k);
                }
            }
        }
    }
}

// Batting milestones reached by the ball: 50, 100 .. 500, each announced
// once; a value off that ladder announces nothing. Every line of the ball's
// innings is looked at, as the batsman may have been out on the ball or the
// ball may have ended the innings.
void postBattingMilestones(CMatch& m, int32_t ballInnings)
{
    for (int32_t s : inningsOfBall(m, ballInnings)) {
        for (int32_t position = 0; position < 11; ++position) {
            CBattingRecord* line = lineAtPosition(m.mc_innings[s], position);
            if (!line)
                continue;
            const int32_t next = line->mi_nextAnnounce;
            if (next < 50 || next > 500 || next % 50 != 0)
                continue;
            if (line->getRuns() >= next) {
                line->mi_nextAnnounce = next + 50;
                postMatchMessage(s, kMessageMilestone, position);
            }
        }
    }
}

// Whether the player in a side slot of the current innings' fielding side
// may be put on to bowl in it: not its keeper, and in a limited-overs match
// not one who has bowled the most overs a bowler may bowl.
bool mayBowlInInnings(const CMatch& m, int32_t slot)
{
    if (!isSlot(slot))
        return false;
    const CInnings& innings = m.currentInnings();
    const CMatchSide& side = m.sheetOf(innings.mi_fieldingTeam);
    if (!isMultiDayType(m.mi_type) && m.mc_playingConditions.mi_maxBowlerOvers > 0 &&
        innings.mc_bowling[slot].mi_balls / 6 >= m.mc_playingConditions.mi_maxBowlerOvers)
        return false;
    return slot != side.getInningsSlotB(m.mi_curInnings);
}

// Whether he may bowl the next over: as above, and not the bowler of the
// last over.
bool bowlerMayBowl(const CMatch& m, int32_t slot)
{
    const int32_t otherEnd = m.mi_bowler == m.mi_endBowler1 ? m.mi_endBowler2 : m.mi_endBowler1;
    return mayBowlInInnings(m, slot) && slot != otherEnd;
}

// One of the bowlers of the side in the field: a player who may bowl in the
// innings and bowls at all (a bowling type of 1..6; 0 is none).
bool isSideBowler(const CMatch& m, int32_t slot)
{
    if (!mayBowlInInnings(m, slot))
        return false;
    const CMatchSide& side = m.sheetOf(m.currentInnings().mi_fieldingTeam);
    const int32_t type = getPlayer(checkPlayerNumber(side.mc_players[slot].mi_player)).mi_bowlingType;
    return type >= 1 && type <= 6;
}

// Whether the user's side is in the field of a match under way.
bool userFields(const CMatch& m)
{
    return m.mi_state != kStateMatchOver && m.mi_tossDecision > 0 &&
           isUserSide(m, m.currentInnings().mi_fieldingTeam);
}

// A plan set aside and a bowler who goes back to it: the plan's line in the
// note (its name, and whose it is when that is known) and his surname.
struct MovedPlan {
    std::string plan;
    std::string bowler;
};

// The plan's line in the note: its name, "your own plan" for a plan the user
// made in the editor, and for the plan each innings starts the bowler on
// (the middle one of his table) that it is that one.
std::string movedPlanLine(const CBowlPlan& plan, int32_t index, const CMatchPlayer& entry)
{
    std::string line(plan.ms_name, strnlen(plan.ms_name, sizeof plan.ms_name));
    if (plan.mb_userPlan)
        line += " (your own plan)";
    else if (index == entry.startingBowlPlan())
        line += " (each innings starts on it)";
    return line;
}

// A bowler of the user's side in the field bowls, against each batsman
// whose plan breaks the fielding restrictions of the moment, the first plan
// of his table that keeps to them (a plan that keeps to them, or a table
// without one, is left alone), so that play does not stop at his ball. The
// plan he was on is kept, to be given back once the restrictions allow it;
// a plan already kept is not replaced. Returns the plans moved off, with the
// bowler's surname.
std::vector<MovedPlan> keepPlansToRestrictions(CMatch& m, int32_t slot)
{
    std::vector<MovedPlan> moved;
    if (!isSlot(slot) || !userFields(m))
        return moved;
    selectFormatTables(m.mi_type);
    // The sheet the plans are read from: the current innings' side in the
    // field.
    CMatchPlayer& entry = m.sheetOf(m.currentInnings().mi_fieldingTeam).mc_players[slot];
    for (int32_t position = 0; position < 11; ++position) {
        const CBowlPlan* own = m.bowlPlanAgainst(slot, position);
        if (!own || m.canUseBowlPlan(slot, position))
            continue;
        const int32_t kept = entry.mi_bowlPlans[position];
        const std::string line = movedPlanLine(*own, kept, entry);
        bool found = false;
        for (int32_t plan = 0; !found; ++plan) {
            entry.mi_bowlPlans[position] = plan;
            if (!m.bowlPlanAgainst(slot, position))
                break;
            found = m.canUseBowlPlan(slot, position);
        }
        if (!found) {
            entry.mi_bowlPlans[position] = kept;
            continue;
        }
        entry.mi_opponentCount[position] = 0;
        logMessage("Bowler %d against position %d: plan %d keeps to the fielding restrictions", slot, position,
                   entry.mi_bowlPlans[position]);
        if (entry.ownBowlPlan(position) >= 0)
            continue;
        if (entry.keepOwnBowlPlan(position, kept)) {
            // A plan was found for him, so he is a player of the table.
            const CPlayer& bowler = db_players[static_cast<size_t>(checkPlayerNumber(entry.mi_player))];
            moved.push_back(
                {line, std::string(bowler.ms_surname, strnlen(bowler.ms_surname, sizeof bowler.ms_surname))});
        } else {
            logMessage("Bowler %d against position %d: plan %d is past the plans that can be given back", slot,
                       position, kept);
        }
    }
    return moved;
}

// The rule above for a bowler whose spell has not begun (no legal ball since
// he was put on at an end). A bowler in the middle of his spell keeps what
// he is on: a plan the user changes for him then must keep to the
// restrictions, or it is refused at his ball.
std::vector<MovedPlan> keepSpellToRestrictions(CMatch& m, int32_t slot)
{
    if (!isSlot(slot) || m.currentInnings().mc_bowling[slot].mi_spellBalls > 0)
        return {};
    return keepPlansToRestrictions(m, slot);
}

// The note of the plans moved: one line a plan, with the surnames of the
// bowlers who go back to it, in the order of the sheet.
std::vector<std::string> movedPlansNote(const std::vector<MovedPlan>& moved)
{
    std::vector<std::string> lines;
    std::vector<std::vector<std::string>> bowlers;
    for (const MovedPlan& move : moved) {
        const size_t at = static_cast<size_t>(std::find(lines.begin(), lines.end(), move.plan) - lines.begin());
        if (at == lines.size()) {
            lines.push_back(move.plan);
            bowlers.emplace_back();
        }
        if (std::find(bowlers[at].begin(), bowlers[at].end(), move.bowler) == bowlers[at].end())
            bowlers[at].push_back(move.bowler);
    }
    for (size_t k = 0; k < lines.size(); ++k) {
        lines[k] += ":";
        for (size_t b = 0; b < bowlers[k].size(); ++b)
            lines[k] += (b == 0 ? " " : ", ") + bowlers[k][b];
    }
    return lines;
}

// The plans just moved, noted on the match for the user (tellMovedPlans); a
// note not yet told takes them on.
void noteMovedPlans(CMatch& m, const std::vector<MovedPlan>& moved)
{
    if (moved.empty())
        return;
    const std::vector<std::string> lines = movedPlansNote(moved);
    if (!m.mb_movedPlansUntold)
        m.mvs_movedPlans.clear();
    m.mvs_movedPlans.insert(m.mvs_movedPlans.end(), lines.begin(), lines.end());
    m.mb_movedPlansUntold = 1;
    logMessage("%zu bowling plans set aside for the fielding restrictions of match %d", moved.size(), m.mi_id);
    for (const std::string& line : lines)
        logMessage("Plan set aside: %s", line.c_str());
}

// The innings a wicket that ended its innings belongs to.
int32_t inningsOfLastWicket(const CMatch& m)
{
    const int32_t c = m.mi_curInnings;
    if (c == 3)
        return m.mb_followOnOrder ? 1 : 2;
    if (c == 2 && m.mb_followOnOrder)
        return 3;
    return std::max(c - 1, 0);
}

} // namespace

MatchScreenSeam& matchScreenSeam()
{
    return g_seam ? *g_seam : g_headlessSeam;
}

void installMatchScreenSeam(MatchScreenSeam* seam)
{
    g_seam = seam;
    if (!seam)
        g_headlessSeam = MatchScreenSeam();
}

const char* playModeCaption(int32_t mode)
{
    const ModeRow* row = modeRow(mode);
    return row ? row->caption : "";
}

const char* mainButtonCaption(int32_t mode, int32_t state)
{
    if (mode == PLAYMODE_MANUAL_BALL)
        return "Bowl Ball";
    if (mode == PLAYMODE_MANUAL_OVER)
        return "Bowl Over";
    return state == PLAYSTATE_RUNNING ? "Pause" : "Continue";
}

bool clockDelay(int32_t mode, int32_t legalBalls, bool overEnded, int32_t& delay)
{
    delay = 0;
    if (mode == PLAYMODE_MANUAL_BALL)
        return false;
    if (mode == PLAYMODE_MANUAL_OVER)
        return !overEnded;
    const bool overComplete = legalBalls % 6 == 0;
    const ModeRow* row = modeRow(mode);
    if (!row)
        return true;
    delay = row->ticks;
    if (mode == PLAYMODE_AUTO_FAST)
        delay = overComplete ? 15 : 0;
    if (overComplete)
        delay += row->extra;
    return true;
}

bool overHasEnded(const CMatch& m)
{
    return m.currentInnings().mi_legalBalls % 6 == 0 && m.mi_overExtras == 0;
}

CMatch* watchedMatch()
{
    if (g_watchedMatch < 0 || static_cast<size_t>(g_watchedMatch) >= db_matches.size())
        return nullptr;
    return db_matches[static_cast<size_t>(g_watchedMatch)];
}

void relabelMainButton()
{
    matchScreenSeam().setMainCaption(mainButtonCaption(matchScreenSeam().playMode(), PLAYSTATE_HALTED));
}

void haltPlay()
{
    g_playState = PLAYSTATE_HALTED;
    g_pauseAtOverEnd = 0;
    relabelMainButton();
}

bool matchDayClockTick()
{
    MatchScreenSeam& seam = matchScreenSeam();
    g_graphGrowthTicks = std::min(g_graphGrowthTicks + 1, 50);
    g_ballTickCount += 1;
    if (seam.animationVisible()) {
        g_ballTickCount = 0;
        seam.stepAnimation();
        return false;
    }
    if (g_playState == PLAYSTATE_HALTED) {
        g_ballTickCount = 0;
        return false;
    }
    const CMatch* m = watchedMatch();
    if (!m)
        return false;
    int32_t delay = 0;
    if (!clockDelay(seam.playMode(), m->currentInnings().mi_legalBalls, overHasEnded(*m), delay))
        return false;
    if (g_ballTickCount < delay)
        return false;
    const bool bowl = g_readyForBall == 1;
    g_ballTickCount = 0;
    if (bowl)
        bowlNextBall();
    return bowl;
}

void togglePlayPause()
{
    MatchScreenSeam& seam = matchScreenSeam();
    if (g_playState == PLAYSTATE_RUNNING) {
        haltPlay();
        return;
    }
    g_playState = PLAYSTATE_RUNNING;
    seam.setMainCaption(mainButtonCaption(seam.playMode(), PLAYSTATE_RUNNING));
    CMatch* m = watchedMatch();
    if (!m)
        return;
    m->mb_overByOver = seam.playMode() == PLAYMODE_MANUAL_OVER ? 1 : 0;
    bowlNextBall();
    selectFormatTables(m->mi_type);
}

void bowlNextBall()
{
    MatchScreenSeam& seam = matchScreenSeam();
    CMatch* watched = watchedMatch();
    if (!watched)
        return;
    seam.mainButtonToNormal();
    g_readyForBall = 0;
    g_viewedInnings = watched->mi_curInnings;
    g_watchedBallSeconds = 0;
    g_steppedMatch = g_watchedMatch;

    playWatchedBall();

    for (size_t i = 0; i < db_matches.size(); ++i) {
        CMatch& m = *db_matches[i];
        m.mb_stepped = 1;
        if (!m.mb_userSide1 && !m.mb_userSide2) {
            g_steppedMatch = static_cast<int>(i);
            m.playToNextStop();
        }
        if (matchview_currentview == INFOVIEW_OTHER_SCORES)
            for (CInnings& innings : m.mc_innings)
                if (innings.mb_started)
                    innings.findTopPerformers();
    }

    g_steppedMatch = g_watchedMatch;
    if (watched->mi_playState == kStateHalted)
        watched->mi_playState = kStatePlay;

    const int32_t state = watched->mi_state;
    if (isStopState(state))
        haltPlay();

    // An opening wide or no-ball leaves the legal balls a multiple of six,
    // but the over it begins has not ended.
    const bool overEnded = overHasEnded(*watched);
    if (!overEnded || isStopState(state)) {
        seam.setChangeBowlerEnabled(false);
    } else {
        if (g_pauseAtOverEnd) {
            g_playState = PLAYSTATE_HALTED;
            relabelMainButton();
            g_pauseAtOverEnd = 0;
        }
        seam.setChangeBowlerEnabled(true);
    }

    const int32_t mode = seam.playMode();
    if (mode == PLAYMODE_MANUAL_BALL || (mode == PLAYMODE_MANUAL_OVER && overEnded)) {
        g_pauseAtOverEnd = 0;
        g_playState = PLAYSTATE_HALTED;
        relabelMainButton();
    }

    g_readyForBall = 1;
    seam.redraw();
}

void playWatchedBall()
{
    CMatch* watched = watchedMatch();
    if (!watched)
        return;
    CMatch& m = *watched;
    MatchScreenSeam& seam = matchScreenSeam();

    // Plans set aside before the screen took the match up (the toss, a
    // load) are told before its first ball; the message is the stop at the
    // session's start. So are those of the bowler of the over when his
    // spell begins with this ball: the ball waits for the note.
    noteMovedPlans(m, keepSpellToRestrictions(m, m.mi_bowler));
    const int32_t session = std::clamp(m.mi_sessionNo, 0, 15);
    const bool sessionStart = m.mc_sessions[session].mi_balls == 0 && !g_sessionStartSeen;
    if (tellMovedPlans(m) || sessionStart) {
        if (sessionStart)
            g_sessionStartSeen = 1;
        return;
    }

    // The innings the ball is bowled in: it may end with the ball.
    const int32_t ballInnings = m.mi_curInnings;
    if (m.mi_state != kStateMatchOver && m.mi_playState != kStateHalted) {
        g_steppedMatch = g_watchedMatch;
        // The career notes the messages print are the ball's own.
        clearMilestoneNotes();
        const int32_t innings = ballInnings;
        const int32_t deliveries = m.currentInnings().mi_legalBalls + m.currentInnings().mi_extraDeliveries;
        if (!m.mb_dayStarted)
            m.playToNextStop();
        m.playToNextStop();
        if (m.mi_curInnings == innings && isUserSide(m, m.mi_fieldingTeam) &&
            m.currentInnings().mi_legalBalls + m.currentInnings().mi_extraDeliveries != deliveries)
            logUserField("Ball bowled", m.mi_fieldSetup);
    }

    // The end of the match and the break between the innings of a
    // limited-overs match, each announced once.
    if (m.mi_state != kStateMatchOver)
        g_matchOverPosted = 0;
    if (m.mi_state == kStateMatchOver && !g_matchOverPosted) {
        g_halfTimePosted = 0;
        g_matchOverPosted = 1;
        postMatchMessage(m.mi_curInnings, kMessageMatchCompleted, 0);
    } else if (isLimitedOversType(m.mi_type) && m.mi_state == kStateInningsBreak && !g_halfTimePosted) {
        g_halfTimePosted = 1;
        postMatchMessage(m.mi_curInnings, kMessageHalfTime, 0);
    }

    m.mb_bowlingChangeEvent = 0;

    auto post = [&m](uint8_t& flag, int32_t kind) {
        if (flag) {
            flag = 0;
            postMatchMessage(m.mi_curInnings, kind, 0);
        }
    };
    post(m.mb_lunchTaken, kMessageLunch);
    post(m.mb_teaTaken, kMessageTea);
    post(m.mb_closeOfPlay, kMessageCloseOfPlay);
    post(m.mb_followOnEnforced, kMessageFollowOn);
    post(m.mb_declared, kMessageDeclared);

    switch (m.mi_playState) {
    case 6092:
        g_newBowlerPending = 1;
        postMatchMessage(m.mi_endBowler1, kMessageBowlingChange, 2);
        break;
    case 6093:
        g_newBowlerPending = 1;
        postMatchMessage(m.mi_endBowler2, kMessageBowlingChange, 2);
        break;
    case 609:
        g_newBowlerPending = 1;
        postMatchMessage(m.mi_endBowler1, kMessageBowlingChange, 1);
        break;
    case 6091:
        g_newBowlerPending = 1;
        postMatchMessage(m.mi_endBowler2, kMessageBowlingChange, 1);
        break;
    default:
        break;
    }

    if (m.mb_fieldNotCompliant)
        if (const CBowlPlan* plan = nextPlanToStriker(m))
            logUserField("Fielding restrictions", getFieldSetupIndex(plan->getBallField(nextPlanBallToStriker(m))));
    post(m.mb_fieldNotCompliant, kMessageFieldRestrictions);
    // The plans the innings change set aside.
    tellMovedPlans(m);

    postPartnershipMilestones(m, ballInnings);
    postBattingMilestones(m, ballInnings);

    post(m.mb_newBallTaken, kMessageNewBallTaken);
    if (m.mb_newBallAvailable && !seam.newBallButtonVisible()) {
        postMatchMessage(m.mi_curInnings, kMessageNewBallAvailable, 0);
        seam.showNewBallButton();
    }

    if (m.mi_weatherMessage >= 6081 && m.mi_weatherMessage <= 6086) {
        const int32_t kind = kMessageRainOff + (m.mi_weatherMessage - 6081);
        m.mi_weatherMessage = 0;
        postMatchMessage(m.mi_curInnings, kind, 0);
    }

    if (m.mb_wicketFell) {
        m.mb_wicketFell = 0;
        const int32_t w = m.currentInnings().countWicketsFallen();
        const int32_t innings = w == 0 ? inningsOfLastWicket(m) : m.mi_curInnings;
        postMatchMessage(innings, kMessageWicket, m.mi_dismissedPos);
        if (w > 0 && m.mi_state != kStateMatchOver && isUserSide(m, m.mi_battingTeam))
            g_nextBatsmanPending = 1;
    }

    if (m.mb_followOnDecision) {
        haltPlay();
        m.mb_followOnDecision = 0;
        seam.showFollowOnDialog();
    }

    seam.refreshView();

    if (isStopState(m.mi_state))
        seam.showNextStage();
}

void keepOpeningPlansToRestrictions(CMatch& m)
{
    // Before the toss no side has taken the field.
    if (!userFields(m))
        return;
    givePlansBackAfterRestrictions(m);
    std::vector<MovedPlan> moved;
    for (int32_t slot = 0; slot < 11; ++slot) {
        if (!isSideBowler(m, slot))
            continue;
        const std::vector<MovedPlan> more = keepPlansToRestrictions(m, slot);
        moved.insert(moved.end(), more.begin(), more.end());
    }
    noteMovedPlans(m, moved);
}

void givePlansBackAfterRestrictions(CMatch& m)
{
    const CInnings& innings = m.currentInnings();
    if (m.mi_state == kStateMatchOver || !isUserSide(m, innings.mi_fieldingTeam))
        return;
    CMatchSide& side = m.sheetOf(innings.mi_fieldingTeam);
    bool tablesSelected = false;
    for (int32_t slot = 0; slot < 11; ++slot) {
        CMatchPlayer& entry = side.mc_players[slot];
        for (int32_t position = 0; position < 11; ++position) {
            const int32_t own = entry.ownBowlPlan(position);
            if (own < 0)
                continue;
            if (!tablesSelected) {
                selectFormatTables(m.mi_type);
                tablesSelected = true;
            }
            const int32_t now = entry.mi_bowlPlans[position];
            entry.mi_bowlPlans[position] = own;
            if (!m.bowlPlanAgainst(slot, position)) {
                entry.mi_bowlPlans[position] = now;
                entry.keepOwnBowlPlan(position, -1);
                logMessage("Bowler %d against position %d: the plan %d set aside is not in his table; dropped", slot,
                           position, own);
                continue;
            }
            if (!m.canUseBowlPlan(slot, position)) {
                entry.mi_bowlPlans[position] = now;
                continue;
            }
            entry.keepOwnBowlPlan(position, -1);
            if (own != now)
                entry.mi_opponentCount[position] = 0;
            logMessage("Bowler %d against position %d: plan %d given back", slot, position, own);
        }
    }
}

bool tellMovedPlans(CMatch& m)
{
    if (!m.mb_movedPlansUntold || watchedMatch() != &m)
        return false;
    m.mb_movedPlansUntold = 0;
    postMatchMessage(m.mi_curInnings, kMessageFieldRestrictions, kRestrictionsPlansMoved);
    return true;
}

const CBowlPlan* nextPlanToStriker(const CMatch& m)
{
    const CBowlPlan* plan = m.bowlPlanAgainst(m.mi_bowler, m.mi_striker);
    return plan && !plan->mvo_balls.empty() && isSlot(m.mi_bowler) && isSlot(m.mi_striker) ? plan : nullptr;
}

int32_t nextPlanBallToStriker(const CMatch& m)
{
    const CBowlPlan* plan = nextPlanToStriker(m);
    if (!plan)
        return 0;
    const CMatchSide& fielding = m.sheetOf(m.currentInnings().mi_fieldingTeam);
    return plan->ballAtCursor(fielding.mc_players[m.mi_bowler].mi_opponentCount[m.mi_striker]);
}

// ---------------------------------------------------------------------------
// Messages

void postMatchMessage(int32_t innings, int32_t kind, int32_t value, int32_t detail)
{
    // The note of plans set aside shares its kind with the refusal of a
    // field: its line says which of the two it is.
    if (kind == kMessageFieldRestrictions && value == kRestrictionsPlansMoved)
        logMessage("Match message %d: plans set aside", kind);
    else
        logMessage("Match message %d", kind);
    // The career notes a batting message prints, for the log's reader.
    if (kind == kMessageWicket || kind == kMessageMilestone) {
        if (g_battingMilestonePending)
            logMessage("Career note: %s", g_battingMilestoneText);
        if (g_bowlingMilestonePending)
            logMessage("Career note: %s", g_bowlingMilestoneText);
    }
    CMatchMessage message;
    message.mi_kind = kind;
    message.mi_innings = innings;
    message.mi_value = value;
    message.mi_detail = detail;
    g_matchMessages.push_back(message);
    matchScreenSeam().showMessageDialog(kind);
    g_currentMessage = static_cast<int32_t>(g_matchMessages.size()) - 1;
    if (CMatch* m = watchedMatch())
        m->mi_playState = kStateHalted;
    g_playState = PLAYSTATE_HALTED;
    relabelMainButton();
}

void dismissMatchMessage()
{
    MatchScreenSeam& seam = matchScreenSeam();
    if (g_matchMessages.empty() || g_currentMessage < 0 ||
        static_cast<size_t>(g_currentMessage) >= g_matchMessages.size())
        return;
    g_matchMessages[static_cast<size_t>(g_currentMessage)].mb_shown = 1;
    g_matchMessages.erase(g_matchMessages.begin() + g_currentMessage);
    g_currentMessage = static_cast<int32_t>(g_matchMessages.size()) - 1;
    logMessage("Match message dismissed, %zu left", g_matchMessages.size());
    if (!g_matchMessages.empty()) {
        seam.showMessageDialog(g_matchMessages.back().mi_kind);
        return;
    }
    seam.hideMessageDialog();
    g_currentMessage = -1;
    if (seam.followOnDialogVisible())
        seam.raiseFollowOnDialog();
    if (g_newBowlerPending) {
        g_newBowlerPending = 0;
        promptNewBowler();
    } else if (g_nextBatsmanPending) {
        g_nextBatsmanPending = 0;
        promptNextBatsman();
    }
}

const CMatchMessage& currentMatchMessage()
{
    static const CMatchMessage none;
    if (g_currentMessage < 0 || static_cast<size_t>(g_currentMessage) >= g_matchMessages.size())
        return none;
    return g_matchMessages[static_cast<size_t>(g_currentMessage)];
}

void clearMatchMessages()
{
    if (!g_matchMessages.empty())
        logMessage("Match messages cleared");
    g_matchMessages.clear();
    g_currentMessage = -1;
}

// ---------------------------------------------------------------------------
// Bowler and batsman choices

CPlayerChoice newBowlerChoice(const CMatch& m)
{
    CPlayerChoice choice;
    choice.mi_mode = SELECT_NEW_BOWLER;
    std::fill(std::begin(choice.mb_enabled), std::end(choice.mb_enabled), 1);
    const CMatchSide& side = m.sheetOf(m.currentInnings().mi_fieldingTeam);
    choice.mb_enabled[side.getInningsSlotB(m.mi_curInnings)] = 0;
    const bool end1 = m.mi_bowler == m.mi_endBowler1;
    const int32_t last = end1 ? m.mi_endBowler2 : m.mi_endBowler1;
    const int32_t next = end1 ? m.mi_endBowler1 : m.mi_endBowler2;
    // The bowler of the last over may not be chosen: his row is shown as
    // such, without a tick that would read as a second choice.
    if (isSlot(last))
        choice.mb_enabled[last] = 0;
    if (isSlot(next)) {
        choice.mb_ticked[next] = 1;
        choice.mi_selected = next;
    }
    choice.mi_preselected = choice.mi_selected;
    // A bowler due who may not bowl (his overs bowled) is not offered: the
    // first of the side's bowling order who may bowl is selected instead, one
    // of the side's bowlers (as the note of plans set aside names them)
    // before a player who does not bowl. The bowler due stays the
    // preselected row, so that confirming the selection puts the new bowler
    // on.
    if (isSlot(next) && !bowlerMayBowl(m, next)) {
        choice.mb_ticked[next] = 0;
        choice.mi_selected = -1;
        for (const bool sideBowlersOnly : {true, false})
            for (int32_t k = 0; k < 11 && choice.mi_selected < 0; ++k) {
                const int32_t row = m.mi_bowlingPreference[k];
                if (isSlot(row) && choice.mb_enabled[row] && bowlerMayBowl(m, row) &&
                    (!sideBowlersOnly || isSideBowler(m, row)))
                    choice.mi_selected = row;
            }
        for (int32_t row = 0; row < 11 && choice.mi_selected < 0; ++row)
            if (choice.mb_enabled[row] && bowlerMayBowl(m, row))
                choice.mi_selected = row;
        if (choice.mi_selected >= 0)
            choice.mb_ticked[choice.mi_selected] = 1;
    }
    return choice;
}

std::string bowlerRefusalText(const CMatch& m, int32_t row)
{
    if (!isSlot(row))
        return "Choose a bowler";
    const CInnings& innings = m.currentInnings();
    const CMatchSide& side = m.sheetOf(innings.mi_fieldingTeam);
    const CPlayer& player = getPlayer(checkPlayerNumber(side.mc_players[row].mi_player));
    // The player as the dialog's row names him: the keeper's row by initials
    // and surname, every other row by his full name of the match day.
    const bool keeper = row == side.getInningsSlotB(m.mi_curInnings);
    const std::string name =
        keeper ? std::string(player.ms_initials) + " " + player.ms_surname : std::string(player.getFullName());
    if (keeper)
        return name + " keeps wicket and cannot bowl";
    const int32_t limit = m.mc_playingConditions.mi_maxBowlerOvers;
    if (!isMultiDayType(m.mi_type) && limit > 0 && innings.mc_bowling[row].mi_balls / 6 >= limit)
        return name + " has bowled his " + std::to_string(limit) + (limit == 1 ? " over" : " overs");
    const int32_t otherEnd = m.mi_bowler == m.mi_endBowler1 ? m.mi_endBowler2 : m.mi_endBowler1;
    if (row == otherEnd)
        return name + " bowled the last over";
    return std::string();
}

CPlayerChoice nextBatsmanChoice(const CMatch& m)
{
    CPlayerChoice choice;
    choice.mi_mode = SELECT_NEXT_BATSMAN;
    CInnings& innings = const_cast<CMatch&>(m).currentInnings();
    for (int32_t i = 0; i < 11; ++i) {
        const CBattingRecord* line = lineAtPosition(innings, i);
        const int32_t howOut = line ? line->mi_dismissal : 1;
        if (howOut == kHowOutNotOut) {
            choice.mb_ticked[i] = 1;
        } else if (howOut == kHowOutDidNotBat) {
            choice.mb_enabled[i] = 1;
            if (choice.mi_selected < 0) {
                choice.mi_selected = i;
                choice.mb_ticked[i] = 1;
            }
        }
    }
    choice.mi_preselected = choice.mi_selected;
    if (isMultiDayType(m.mi_type)) {
        const int32_t c = m.mi_curInnings;
        if (c == 0 || c == 1)
            choice.mb_declareShown = 1;
        else if (c == 2)
            choice.mb_declareShown = m.mi_followOn != kFollowOnEnforced;
        else if (c == 3)
            choice.mb_declareShown = m.mi_followOn == kFollowOnEnforced &&
                                     m.mc_innings[1].getTotal() + m.mc_innings[3].getTotal() > m.mc_innings[0].getTotal();
    }
    return choice;
}

void promptNewBowler()
{
    haltPlay();
    if (const CMatch* m = watchedMatch())
        matchScreenSeam().openPlayerChoice(newBowlerChoice(*m));
}

void promptNextBatsman()
{
    if (const CMatch* m = watchedMatch())
        matchScreenSeam().openPlayerChoice(nextBatsmanChoice(*m));
}

void promptPendingBatsman()
{
    if (!g_nextBatsmanPending || !g_matchMessages.empty())
        return;
    g_nextBatsmanPending = 0;
    promptNextBatsman();
}

bool confirmNewBowler(CMatch& m, int32_t row, int32_t preselected)
{
    if (!bowlerMayBowl(m, row))
        return false;
    // The bowler already due at this end carries on with his spell.
    if (row != preselected) {
        g_chosenBowler = row;
        if (!m.setChosenBowler())
            return false;
    }
    // A bowler put on inside the fielding restrictions starts his spell on
    // plans that keep to them; the user is told at once which were set aside.
    noteMovedPlans(m, keepSpellToRestrictions(m, row));
    tellMovedPlans(m);
    return true;
}

bool confirmNextBatsman(CMatch& m, int32_t row)
{
    CInnings& innings = m.currentInnings();
    const CBattingRecord* chosen = lineAtPosition(innings, row);
    if (!chosen || chosen->mi_dismissal != kHowOutDidNotBat)
        return false;

    // The chosen batsman takes the next free batting position; the keeper's
    // and captain's marks of this batting innings, batting positions, go
    // with the two batsmen to their new places.
    CMatchSide& side = m.battingSheet();
    int32_t keeper = side.getInningsSlotB(m.mi_curInnings);
    int32_t captain = side.getInningsSlotA(m.mi_curInnings);
    int32_t j = -1;
    for (int32_t i = 0; i < 11; ++i) {
        const CBattingRecord* line = lineAtPosition(innings, i);
        if (line && line->mi_dismissal == kHowOutDidNotBat) {
            j = i;
            break;
        }
    }
    if (j >= 0 && j != row) {
        const int32_t a = innings.mi_battingOrder[j];
        const int32_t b = innings.mi_battingOrder[row];
        keeper = keeper == j ? row : keeper == row ? j : keeper;
        captain = captain == j ? row : captain == row ? j : captain;
        innings.mi_battingOrder[j] = b;
        innings.mi_battingOrder[row] = a;
        side.setInningsSlotB(keeper, m.mi_curInnings);
        side.setInningsSlotA(captain, m.mi_curInnings);
    }

    // The new batsman comes in at the end the wicket left open.
    const int32_t w = innings.countWicketsFallen();
    const int32_t n = w + 1 > 10 ? 0 : w + 1;
    if (CBattingRecord* line = lineAtPosition(innings, n))
        line->mi_dismissal = kHowOutNotOut;
    const bool overEnded = innings.mi_legalBalls > 0 && innings.mi_legalBalls % 6 == 0 && !m.mb_lastBallExtra;
    const bool nonStrikerOut = m.mc_delivery.mi_playOutcome == kOutcomeNonStrikerRunOut;
    const bool strikerIsA = m.mi_striker == m.mi_batsmanA;
    const bool replacesA = overEnded == nonStrikerOut ? strikerIsA : !strikerIsA;
    const bool onStrike = overEnded == nonStrikerOut;
    if (replacesA)
        m.mi_batsmanA = n;
    else
        m.mi_batsmanB = n;
    m.mi_striker = onStrike ? n : (replacesA ? m.mi_batsmanB : m.mi_batsmanA);

    CPartnership& fresh = innings.mc_partnerships[std::clamp(w, 0, 10)];
    const CBattingRecord* a = lineAtPosition(innings, m.mi_batsmanA);
    const CBattingRecord* b = lineAtPosition(innings, m.mi_batsmanB);
    fresh.mi_batsmanA = checkPlayerIndex(a ? a->mi_player : 0);
    fresh.mi_batsmanB = checkPlayerIndex(b ? b->mi_player : 0);
    fresh.mi_state = kPartnershipInProgress;
    return true;
}
