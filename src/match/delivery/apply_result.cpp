// The last step of a ball: the outcome into the scorecard, the clock, the
// striker's settling, the ball's summary record, partnership and batting
// milestones, the halt for the user, the engine's after-ball evaluation and,
// for the watched match, the ball's view record and its animation.

#include "match/delivery/apply_result.h"
#include "match/match_types.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

#include "data/places.h"
#include "data/tables.h"
#include "match/delivery/commentary.h"
#include "match/delivery/delivery_state.h"
#include "match/delivery/geometry.h"
#include "match/delivery/match_view.h"
#include "match/delivery/view_events.h"
#include "match/display.h"
#include "match/finished_match.h"
#include "match/match.h"
#include "people/player.h"
#include "platform/log.h"
#include "platform/random.h"
#include "stats/milestone_commentary.h"

namespace {

// Places of the innings' extras counters.
constexpr int kExtraWides = 2;
constexpr int kExtraNoBalls = 3;

constexpr int32_t kSessionCount = 16;
constexpr int32_t kBallViewKind = 301;      // kind of a ball's view record
constexpr int32_t kViewFormat = 2;          // format flag of a ball's view record
constexpr int32_t kBattingMilestoneEvent = 3005;
constexpr int32_t kPartnershipEvent = 3007;
constexpr int32_t kMilestoneCue = 160;      // crowd cue of a milestone line
constexpr int32_t kRunOutCue = 403;         // run-out cue, at the frame of the direct hit
constexpr int32_t kMessageExtraFrames = 125;
constexpr int32_t kLastBattingMilestone = 550;
constexpr int32_t kLastPartnershipMilestone = 750;

// Seconds of a ball by bowling type 0..6.
constexpr int32_t kBallSeconds[] = {30, 37, 35, 35, 28, 25, 25};
constexpr int32_t kBallSecondsOther = 40;

// The milestone kinds of the career line for a batting milestone.
struct CMilestoneKind {
    int32_t mi_runs;
    int32_t mi_kind;
};
constexpr CMilestoneKind kBattingMilestoneKinds[] = {
    {50, 1}, {100, 2}, {150, 5}, {200, 6}, {250, 7}, {300, 8}, {350, 9}, {400, 10},
};

// The milestone lines of the watched match, filled with the milestone and
// the names.
constexpr const char* kPartnershipLine = "...and that's the %d partnership for %.20s and %.20s";
constexpr const char* kBattingMilestoneLine = "...and that's %d for %.20s! coming off %d balls in %d mins";

// The batting line at a batting position; nullptr when the position or the
// line it holds lies outside the eleven.
CBattingRecord* lineAt(CInnings& innings, int32_t position)
{
    if (!isSlot(position) || !isSlot(innings.mi_battingOrder[position]))
        return nullptr;
    return &innings.mc_batting[innings.mi_battingOrder[position]];
}

// The surname of a player (the index checked; player 0 for a bad one).
const char* surnameOf(int32_t player)
{
    if (getPlayerCount() <= 0)
        return "";
    return db_players[static_cast<size_t>(checkPlayerIndex(player))].ms_surname;
}

// A milestone line of the watched match: shown from 15 frames before the
// end of the ball's animation to 200 after it, with the crowd's cue.
void showMilestoneLine(const CMatch& m, const char* line)
{
    const int32_t end = m.mc_delivery.mi_endFrame;
    addMatchViewText(line, end - 15, end + 200, kTextNotOut);
    addMatchViewEvent(kMilestoneCue, -1, -1, -1, -1, end - 10, end, 0);
}

// One run of a no ball or a wide: the innings' counter, the bowler, the
// partnership's extras, the batsmen's time and the session.
void scoreExtra(CMatch& m, CInnings& innings, int extraPlace, bool wide, bool linesValid, int32_t seconds)
{
    innings.mi_extras[extraPlace] += 1;
    // The over's runs are all the runs scored in it, its wides and no-balls
    // too: the over's end and its tally add up to the innings total.
    innings.mi_overRuns += 1;
    if (linesValid) {
        CBowlingRecord& bowler = innings.mc_bowling[m.mi_bowler];
        bowler.mi_runs += 1;
        bowler.mi_spellRuns += 1;
        bowler.mi_spellExtras += 1;
        if (wide)
            bowler.mi_wides += 1;
        else
            bowler.mi_noBalls += 1;
        lineAt(innings, m.mi_batsmanA)->mi_seconds += seconds;
        lineAt(innings, m.mi_batsmanB)->mi_seconds += seconds;
    }
    innings.addPartnershipRuns(innings.currentPartnership(), -1, 1);
    if (m.mi_sessionNo >= 0 && m.mi_sessionNo < kSessionCount) {
        m.mc_sessions[m.mi_sessionNo].mi_runs += 1;
        m.mc_sessions[m.mi_sessionNo].mi_seconds += seconds;
    }
}

// Runs off the bat through the scorecard; returns the runs credited. Five
// runs all run go to the count of fives; more than six cannot be recorded
// and are credited as six.
int32_t scoreRunsOffBat(CMatch& m, int32_t runs)
{
    switch (runs) {
    case 0: m.scoreDotBall(); return 0;
    case 1: m.scoreOne(); return 1;
    case 2: m.scoreTwo(); return 2;
    case 3: m.scoreThree(); return 3;
    case 4: m.scoreFour(); return 4;
    case 5: m.scoreFive(); return 5;
    case 6: m.scoreSix(); return 6;
    default: break;
    }
    if (runs < 0) {
        logMessage("applyBallResult: %d runs completed, scored as a dot ball", runs);
        m.scoreDotBall();
        return 0;
    }
    logMessage("applyBallResult: %d runs completed, scored as 6", runs);
    m.scoreSix();
    return 6;
}

// The striker grows more settled against every bowler, most against the one
// who bowled to him.
void settleStriker(CMatchPlayer& striker, int32_t bowlerSlot)
{
    for (int32_t k = 0; k < 11; ++k) {
        float& settled = striker.mf_settled[k];
        if (k == bowlerSlot)
            settled += settled < 5.0f ? 0.13f : 0.11f;
        else
            settled += 0.1f;
        settled = std::min(settled, 10.0f);
    }
}

// Where the ball of a hit ended up for the ball record: the landing point of
// the stroke when a fielder chased it, else the ball figure's position (a
// four or a six always the ball figure's).
void ballLandingPoint(const CMatch& m, bool boundary, int32_t& x, int32_t& y)
{
    const CDeliveryState& d = m.mc_delivery;
    float lx = g_groundFigures[kFigureBall].mf_x;
    float ly = g_groundFigures[kFigureBall].mf_y;
    if (!boundary && d.mb_chaseStarted) {
        movePointByAngle(g_ballLineX, g_ballLineY, d.mf_shotDirection, d.mf_shotPower, lx, ly);
        if (!isInsidePlayingArea(lx, ly))
            movePointByAngle(g_ballLineX, g_ballLineY, d.mf_shotDirection, 245.0f, lx, ly);
    }
    x = static_cast<int32_t>(lx);
    y = static_cast<int32_t>(ly);
}

// The ball's summary record, ahead of the dismissal records the scorecard
// has already added for this ball.
void recordBallSummary(CMatch& m, CInnings& innings, int32_t runs, int32_t nonStriker, int32_t viewIndex)
{
    const CDeliveryState& d = m.mc_delivery;
    CInningsSummary record;
    int32_t* f = record.mi_fields;
    f[kSumKind] = 1;
    f[kSumOver] = d.mi_overNumber;
    f[kSumBallInOver] = d.mi_ballInOver;
    f[kSumBowler] = d.mi_bowlerPlayer;
    f[kSumBatsman] = d.mi_strikerPlayer;
    f[kSumOutcome] = d.mi_playOutcome;
    f[kSumRuns] = runs;
    f[10] = g_catcherPlayer;
    const CMatchSide& fielders = m.fieldingSheet();
    f[11] = checkPlayerIndex(fielders.mc_players[fielders.getInningsSlotB(m.mi_curInnings)].mi_player);
    f[kSumNonStriker] = nonStriker;
    f[13] = m.mi_battingTeam;
    f[14] = m.mi_fieldingTeam;
    const float chances = d.mf_bowledChance + d.mf_lbwChance + d.mf_otherChanceA + d.mf_mishitChance +
                          d.mf_edgeChance + d.mf_otherChanceB;
    std::memcpy(&f[kSumChances], &chances, sizeof chances);
    f[kSumSession] = m.mi_session;
    f[kSumDay] = m.mi_matchDay;
    f[kSumInnings] = m.mi_curInnings;
    f[kSumLength] = d.mi_length;
    f[kSumMovement] = d.mi_movement;
    f[kSumShot] = d.mi_shotCode;
    f[22] = m.mi_fieldSetup;
    const bool boundary = d.mi_playOutcome == kOutcomeNone && (runs == 4 || runs == 6);
    ballLandingPoint(m, boundary, f[23], f[24]);
    f[kSumBallRecord] = viewIndex;

    std::vector<CInningsSummary>& list = innings.mvo_summaries;
    const size_t after = static_cast<size_t>(std::max(d.mi_recordsAfterBall, 0));
    if (after > 0)
        list.insert(list.end() - static_cast<std::ptrdiff_t>(std::min(after, list.size())), record);
    else
        list.push_back(record);
}

// The partnership's next milestone once its flag is set; at most one a ball.
bool announcePartnership(CMatch& m, CInnings& innings, bool viewed)
{
    const int32_t wickets = std::clamp(innings.countWicketsFallen(), 0, 10);
    CPartnership& p = innings.mc_partnerships[wickets];
    if (p.getRuns() > kLastPartnershipMilestone)
        return false;
    // Only the milestone after the last one announced can be due.
    if (p.mi_lastMilestone < 0 || p.mi_lastMilestone % 50 != 0)
        return false;
    const int k = p.mi_lastMilestone / 50;
    if (k >= kPartnershipMilestones || !p.mb_milestones[k])
        return false;
    const int32_t milestone = 50 * (k + 1);
    p.mi_lastMilestone = milestone;
    // The note gives the partnership's runs as they stand, the parts after
    // them adding to it: the ball that passed the milestone may have gone
    // beyond it.
    m.recordEvent(kPartnershipEvent, wickets + 1, p.getRuns(), p.mi_ballsA + p.mi_ballsB, p.mi_batsmanA, p.mi_runsA,
                  p.mi_batsmanB, p.mi_runsB, p.mi_extras, 0, 0);
    if (viewed) {
        char line[kCommentaryLineSize];
        std::snprintf(line, sizeof line, kPartnershipLine, milestone, surnameOf(p.mi_batsmanA),
                      surnameOf(p.mi_batsmanB));
        showMilestoneLine(m, line);
    }
    return true;
}

// A batsman's next milestone when his runs have reached it; returns true when
// one was announced.
bool announceBattingMilestone(CMatch& m, CBattingRecord& line, bool viewed)
{
    const int32_t runs = line.getRuns();
    if (runs > kLastBattingMilestone || runs < line.mi_nextMilestone)
        return false;
    const int32_t next = std::min(line.mi_nextMilestone + 50, kLastBattingMilestone);
    // Once the last milestone is reached the mark no longer moves, and
    // nothing is announced again.
    if (next == line.mi_nextMilestone)
        return false;
    line.mi_nextMilestone = next;
    const int32_t milestone = next - 50;
    const int32_t player = checkPlayerIndex(line.mi_player);
    const int32_t balls = line.getBallsFaced();
    const int32_t minutes = line.mi_seconds / 60;
    m.recordEvent(kBattingMilestoneEvent, player, milestone, balls, minutes, line.mi_strokes[3], line.mi_strokes[5],
                  m.mi_battingTeam);
    if (viewed) {
        char text[kCommentaryLineSize];
        std::snprintf(text, sizeof text, kBattingMilestoneLine, milestone, surnameOf(player), balls, minutes);
        showMilestoneLine(m, text);
        for (const CMilestoneKind& row : kBattingMilestoneKinds) {
            if (row.mi_runs == milestone)
                milestoneCommentary(player, filedMatchType(m), m.mi_competition, row.mi_kind);
        }
    }
    m.logInningsEvent(kMilestoneEvent, 1, player, milestone);
    return true;
}

// The side flags of the view record from the match's side-kind setting.
void sideFlags(const CMatch& m, uint8_t& flag1, uint8_t& flag2)
{
    flag1 = 0;
    flag2 = 0;
    if (m.mi_sidesKind == 1) {
        flag1 = 1;
        flag2 = 1;
    } else if (m.mi_sidesKind == 2) {
        const bool team1Batting = m.mi_battingTeam == m.mi_team1;
        flag1 = team1Batting ? 0 : 1;
        flag2 = team1Batting ? 1 : 0;
    }
}

int32_t groundViewValue(const CMatch& m)
{
    if (db_grounds.empty())
        return 0;
    return getGround(getGroundIndex(m.mi_ground)).mi_viewValues[1];
}

// The note the view shows under the score: in the second innings the runs
// and balls still needed when the end is near, else now and then (and
// always near a round number) the partnership.
void setViewNote(CMatch& m, CInnings& innings, bool outcomeFrom300)
{
    CMatchViewRecord& view = g_matchViewEvents;
    view.mi_note = 0;
    view.mi_noteValue1 = 0;
    view.mi_noteValue2 = 0;
    if (m.mi_curInnings == 1) {
        const int32_t needed = innings.mi_target - innings.getTotal();
        const int32_t ballsLeft = innings.ballsLeft();
        if (needed <= 30 || ballsLeft <= 30 || ((needed <= 80 || ballsLeft <= 80) && randomDraw(5) == 2)) {
            view.mi_note = kNoteRunsAndBalls;
            view.mi_noteValue1 = needed;
            view.mi_noteValue2 = ballsLeft;
        }
    }
    if (view.mi_note != 0 || outcomeFrom300)
        return;
    const CPartnership& p = innings.currentPartnership();
    const int32_t runs = p.getRuns();
    // 46 to 50, 96 to 100, ... 396 to 400.
    const bool nearRound = runs >= 46 && runs <= 400 && (runs % 50 == 0 || runs % 50 >= 46);
    if (randomDraw(10) == 0 || nearRound) {
        view.mi_note = kNotePartnership;
        view.mi_noteValue1 = runs;
        view.mi_noteValue2 = p.mi_ballsA + p.mi_ballsB;
    }
}

}  // namespace

int32_t ballSecondsForType(int32_t bowlerType)
{
    if (bowlerType < 0 || bowlerType >= static_cast<int32_t>(std::size(kBallSeconds)))
        return kBallSecondsOther;
    return kBallSeconds[bowlerType];
}

void startFigureWalk(int32_t mode, int32_t n)
{
    if (n < 0 || n >= kGroundFigureCount)
        return;
    const CGroundFigure& target = g_groundFigures[n];
    if (mode == kWalkToFigure) {
        for (int32_t i = kFigureBowler; i < kFigureBowlerUmpire; ++i) {
            if (i == n)
                continue;
            CGroundFigure& figure = g_groundFigures[i];
            figure.mi_state = kFigureWalking;
            figure.mf_targetX = target.mf_x;
            figure.mf_targetY = target.mf_y;
            figure.mf_startX = figure.mf_x;
            figure.mf_startY = figure.mf_y;
            figure.mi_step = 0;
            const float distance = fastDistance(figure.mf_x, figure.mf_y, target.mf_x, target.mf_y);
            figure.mi_stepCount = 2 + static_cast<int32_t>(distance / 0.2f);
            if (figure.mi_stepCount > 250)
                figure.mi_state = kFigureStanding;
        }
    } else if (mode == kWalkOff) {
        CGroundFigure& figure = g_groundFigures[n];
        figure.mi_state = kFigureWalking;
        figure.mf_targetX = 100.0f;
        figure.mf_targetY = 200.0f;
        figure.mf_startX = figure.mf_x;
        figure.mf_startY = figure.mf_y;
        figure.mi_step = 0;
        const float distance = fastDistance(figure.mf_x, figure.mf_y, figure.mf_targetX, figure.mf_targetY);
        figure.mi_stepCount = static_cast<int32_t>(distance / 0.2f + 2.0f);
    }
}

void CMatch::applyBallResult()
{
    CDeliveryState& d = mc_delivery;
    if (mi_curInnings < 0 || mi_curInnings > 3) {
        logMessage("applyBallResult: no innings %d in match %d", mi_curInnings, mi_id);
        return;
    }
    CInnings& innings = mc_innings[mi_curInnings];
    const bool viewed = mb_viewed != 0;
    const bool userMatch = mb_userSide1 != 0 || mb_userSide2 != 0;
    const int32_t outcome = d.mi_playOutcome;

    // Nothing is indexed with a bowler or batsman outside the eleven: such a
    // ball leaves the batting and bowling lines alone.
    const bool linesValid = isSlot(mi_bowler) && lineAt(innings, mi_striker) != nullptr &&
                            lineAt(innings, mi_batsmanA) != nullptr && lineAt(innings, mi_batsmanB) != nullptr;
    if (!linesValid)
        logMessage("applyBallResult: illegal bowler %d or batsmen %d, %d, %d in match %d", mi_bowler, mi_striker,
                   mi_batsmanA, mi_batsmanB, mi_id);

    // The batsman who faced and his partner, before the scorecard changes
    // the strike or sends in a new batsman.
    const int32_t strikerPosition = mi_striker;
    const int32_t nonStriker =
        linesValid ? checkPlayerIndex(lineAt(innings, mi_striker == mi_batsmanA ? mi_batsmanB : mi_batsmanA)->mi_player)
                   : 0;
    CBattingRecord* strikerLine = linesValid ? lineAt(innings, strikerPosition) : nullptr;
    CBattingRecord* nonStrikerLine =
        linesValid ? lineAt(innings, mi_striker == mi_batsmanA ? mi_batsmanB : mi_batsmanA) : nullptr;
    const int32_t strikerSheetSlot = linesValid ? innings.mi_battingOrder[strikerPosition] : 0;

    // Conditions of the latest ball.
    innings.mf_overBounce = mc_conditions.mf_bounce;
    innings.mf_overTurn = mc_conditions.mf_turn;
    innings.mi_overWeatherType = mc_conditions.mi_weatherType;

    // The ball's seconds on the clock.
    const int32_t seconds = ballSecondsForType(d.mi_bowlerType);
    mi_pendingSeconds += seconds;
    mc_clock.mi_lostSeconds += seconds;
    mi_ballSeconds = seconds;
    if (viewed) {
        g_matchViewEvents.mi_hour = mc_clock.mi_hour;
        g_matchViewEvents.mi_minute = mc_clock.mi_minute;
        g_matchViewEvents.mi_format = kViewFormat;
    }

    // Run-out cue.
    const bool runOut = outcome == kOutcomeStrikerRunOut || outcome == kOutcomeNonStrikerRunOut;
    if (viewed && runOut) {
        const int32_t frame = g_matchViewEvents.mi_replayFrame;
        addMatchViewEvent(kRunOutCue, -1, -1, -1, -1, frame, frame, 0);
        g_matchViewEvents.mb_runOut = 1;
    }

    // No ball or wide: one extra run (never both on one ball).
    if (outcome == kOutcomeNoBall || d.mb_noBall)
        scoreExtra(*this, innings, kExtraNoBalls, false, linesValid, seconds);
    else if (outcome == kOutcomeWide || d.mb_wide)
        scoreExtra(*this, innings, kExtraWides, true, linesValid, seconds);

    // The scorecard.
    int32_t runs = 0;
    const bool wicket = outcome >= 300 && outcome <= 600;
    if (wicket) {
        if (linesValid) {
            scoreWicket(outcome);
            if (viewed) {
                CBattingRecord* out = lineAt(innings, mi_dismissedPos);
                if (out != nullptr)
                    milestoneCommentary(checkPlayerIndex(out->mi_player), filedMatchType(*this), mi_competition,
                                        kMilestoneDismissal);
                if (!runOut)
                    milestoneCommentary(checkPlayerIndex(innings.mc_bowling[mi_bowler].mi_player),
                                        filedMatchType(*this), mi_competition, kMilestoneWicket);
            }
        }
    } else if (outcome == kOutcomeNone && linesValid) {
        runs = scoreRunsOffBat(*this, d.mi_runsCompleted);
    }

    // The striker settles.
    if (linesValid)
        settleStriker(battingSheet().mc_players[strikerSheetSlot], mi_bowler);

    // The ball's summary record.
    const int32_t viewIndex = viewed ? static_cast<int32_t>(mvo_ballRecords.size()) : -1;
    recordBallSummary(*this, innings, runs, nonStriker, viewIndex);

    // Milestones of the partnership and of the two batsmen.
    bool message = announcePartnership(*this, innings, viewed);
    if (linesValid) {
        if (announceBattingMilestone(*this, *lineAt(innings, mi_batsmanA), viewed))
            message = true;
        if (announceBattingMilestone(*this, *lineAt(innings, mi_batsmanB), viewed))
            message = true;
    }

    // A message in the watched match halts the user's play and lets the
    // animation run on.
    if (viewed && message) {
        if (userMatch && mi_playState == kStatePlay)
            mi_playState = kStateHalted;
        d.mi_endFrame += kMessageExtraFrames;
    }

    // The engine's evaluation of the innings and the match.
    if (afterBall(false)) {
        if (mi_pendingResult[4] == kStateInningsBreak || mi_pendingResult[4] == kStateMatchOver)
            message = true;
        mi_pendingResult[4] = kStatePlay;
    }

    // Only the watched match keeps the ball's view record.
    if (!viewed)
        return;
    CMatchViewRecord& view = g_matchViewEvents;
    if (message)
        view.mb_message = 1;
    view.mi_striker = d.mi_strikerPlayer;
    view.mi_bowler = d.mi_bowlerPlayer;
    view.mi_ballInOver = d.mi_ballInOver;
    view.mi_overNumber = d.mi_overNumber;
    view.mi_total = innings.getTotal();
    view.mi_wickets = innings.countWicketsFallen();
    view.mi_battingTeam = mi_battingTeam;
    view.mi_bowlingTeam = mi_fieldingTeam;
    view.mi_outcome = outcome;
    view.mi_day = mi_matchDay;
    view.mi_session = mi_session;
    view.mi_runs = runs;
    // The two batsmen's figures after every ball, a wicket ball included: a
    // replay of a dismissal shows them, and the figures of an earlier ball
    // would belong to the batsmen as they stood then.
    if (strikerLine != nullptr && nonStrikerLine != nullptr) {
        view.mi_strikerRuns = strikerLine->getRuns();
        view.mi_strikerBalls = strikerLine->getBallsFaced();
        view.mi_nonStrikerRuns = nonStrikerLine->getRuns();
        view.mi_nonStrikerBalls = nonStrikerLine->getBallsFaced();
    }
    if (linesValid) {
        view.mi_bowlerWickets = innings.mc_bowling[mi_bowler].mi_wickets;
        view.mi_bowlerRuns = innings.mc_bowling[mi_bowler].mi_runs;
    }
    view.mi_innings = mi_curInnings;
    view.mi_kind = kBallViewKind;
    sideFlags(*this, view.mb_side1Flag, view.mb_side2Flag);
    view.mi_groundValue = groundViewValue(*this);
    view.mi_competition = mi_competition;

    // The note under the score.
    setViewNote(*this, innings, outcome >= 300);

    // The record is kept and, in the user's match, animated.
    resetMatchViewPlayback(view);
    if (view.mi_lastFrame < d.mi_endFrame)
        view.mi_lastFrame = d.mi_endFrame;
    if (!mvo_ballRecords.empty())
        mvo_ballRecords.back().mb_superseded = 1;
    mvo_ballRecords.push_back(view);
    if (userMatch) {
        clearBallAnimationQueue();
        queueBallAnimation(*this, viewIndex);
    }
}
