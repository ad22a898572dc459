// The match flow: CMatch::playToNextStop moves a match on, pass by pass (a
// ball, or four minutes of a stoppage), until the next stop. Around it: the
// start of a day of play, the rain model with its inspections and lost time,
// reduced overs and the Duckworth-Lewis target, the abandonment of a
// limited-overs match, the sessions of a day, the user's bowler decisions,
// the bowl plans allowed under the fielding restrictions, the progress of a
// match and the declaration asked for by the match screen.

#include "match/flow.h"
#include "match/match_types.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "world/cricket.h"
#include "competitions/competition.h"
#include "data/helpers.h"
#include "data/places.h"
#include "data/tables.h"
#include "match/bowl_plan.h"
#include "match/duckworth_lewis.h"
#include "match/fatigue.h"
#include "match/field_editing.h"
#include "match/match.h"
#include "match/match_day_rules.h"
#include "people/player.h"
#include "platform/log.h"
#include "platform/random.h"

int32_t g_watchedBallSeconds = 0;
int32_t g_chosenBowler = 0;
int32_t g_resumeValue1 = 0;
int32_t g_resumeValue2 = 0;

namespace {

// Weather sub-states.
constexpr int32_t kWeatherPlayPossible = 5001;
constexpr int32_t kWeatherRainStopped = 5003;
constexpr int32_t kWeatherInspectionDue = 5005;
constexpr int32_t kWeatherAbandoned = 6000;
// Messages for the screen.
constexpr int32_t kMessageRainStopped = 6081;
constexpr int32_t kMessagePlayResumes = 6083;
// Play-pause states of a pending bowler decision.
constexpr int32_t kBowlerMustChangeEnd1 = 609;
constexpr int32_t kBowlerMustChangeEnd2 = 6091;
constexpr int32_t kBowlerTiredEnd1 = 6092;
constexpr int32_t kBowlerTiredEnd2 = 6093;
// A stop the clock rule lists with the innings break and the close of play.
constexpr int32_t kStateStopped604 = 604;
// Events and interval codes.
constexpr int32_t kIntervalSummaryEvent = 14;
constexpr int32_t kLastSession = 15;
constexpr float kNoMoreRain = -30.0f;

bool hasUserSide(const CMatch& m) { return m.mb_userSide1 || m.mb_userSide2; }

bool isBowlerDecision(int32_t playState)
{
    return playState == kBowlerMustChangeEnd1 || playState == kBowlerMustChangeEnd2 ||
           playState == kBowlerTiredEnd1 || playState == kBowlerTiredEnd2;
}

// Whole overs bowled in an innings.
int32_t oversBowled(const CInnings& innings) { return innings.mi_legalBalls / 6; }

// A time of day moved on by minutes, minute by minute with carries into the
// hour and, past midnight, the day.
void addClockMinutes(CDate& clock, int32_t minutes)
{
    for (int32_t k = 0; k < minutes; ++k) {
        clock.mi_minute += 1;
        if (clock.mi_minute > 59) {
            clock.mi_minute = 0;
            clock.mi_hour += 1;
            if (clock.mi_hour > 23) {
                clock.mi_hour = 0;
                clock.advanceDay();
            }
        }
    }
}

// The hour and minute of a time of day only, moved on by minutes.
void addTimeOfDayMinutes(CDate& time, int32_t minutes)
{
    for (int32_t k = 0; k < minutes; ++k) {
        time.mi_minute += 1;
        if (time.mi_minute > 59) {
            time.mi_minute = 0;
            time.mi_hour = (time.mi_hour + 1) % 24;
        }
    }
}

// The next inspection, 15 minutes after the clock's time. Past midnight the
// hour wraps to 0 (an hour of 24 would never be reached); a later inspection
// due at 23:30 or after is put at 00:15.
void scheduleInspection(CMatch& m, bool first)
{
    int32_t minute = m.mc_clock.mi_minute + 15;
    int32_t hour = m.mc_clock.mi_hour;
    if (minute > 59) {
        minute -= 60;
        hour += 1;
    }
    if (hour >= 24)
        hour = 0;
    if (!first && hour == 23 && minute >= 30) {
        hour = 0;
        minute = 15;
    }
    m.mc_inspection.mi_minute = minute;
    m.mc_inspection.mi_hour = hour;
}

bool inspectionReached(const CMatch& m)
{
    const CDate& c = m.mc_clock;
    const CDate& i = m.mc_inspection;
    return (c.mi_minute >= i.mi_minute && c.mi_hour >= i.mi_hour) || c.mi_hour > i.mi_hour;
}

// The conditions of the moment into a session record.
void snapshotSession(CMatch& m)
{
    const int32_t n = std::clamp(m.mi_sessionNo, 0, kLastSession);
    CSessionRecord& s = m.mc_sessions[n];
    s.mf_turn = m.mc_conditions.mf_turn;
    s.mf_bounce = m.mc_conditions.mf_bounce;
    s.mf_pace = m.mc_conditions.mf_pace;
    s.mi_weatherType = m.mc_conditions.mi_weatherType;
    s.mf_rain = m.mc_conditions.mf_rain;
}

void nextSessionNumber(CMatch& m) { m.mi_sessionNo = std::min(m.mi_sessionNo + 1, kLastSession); }

// The event 3004 of the end of a session.
void recordSessionEnd(CMatch& m, int32_t code)
{
    const CInnings& innings = m.currentInnings();
    auto batsman = [&innings](int32_t position, int32_t& player, int32_t& runs) {
        player = 0;
        runs = 0;
        if (!isSlot(position) || !isSlot(innings.mi_battingOrder[position]))
            return;
        const CBattingRecord& line = innings.mc_batting[innings.mi_battingOrder[position]];
        player = checkPlayerIndex(line.mi_player);
        runs = line.getRuns();
    };
    int32_t playerA, runsA, playerB, runsB;
    batsman(m.mi_batsmanA, playerA, runsA);
    batsman(m.mi_batsmanB, playerB, runsB);
    m.recordEvent(kEventSessionEnd, innings.mi_battingTeam, innings.getTotal(), innings.countWicketsFallen(),
                  innings.mi_legalBalls / 6, innings.mi_legalBalls % 6, playerA, runsA, playerB, runsB, code);
}

// The ground's weather region, or null when either table is empty.
const CWeatherRegion* regionOfMatch(const CMatch& m)
{
    if (db_grounds.empty() || db_weatherRegions.empty())
        return nullptr;
    const CGround& ground = getGround(getGroundIndex(m.mi_ground));
    return &getWeatherRegion(getWeatherRegionIndex(ground.mi_weatherRegion));
}

// The rain level 0..10 of the ground's region for the game's month; 0 when
// there is no region or month entry.
int32_t rainLevel(const CMatch& m)
{
    const CWeatherRegion* region = regionOfMatch(m);
    if (!region)
        return 0;
    const int32_t month = g_cricket ? g_cricket->mo_date.mi_month : m.mc_clock.mi_month;
    if (month < 1 || static_cast<size_t>(month) > region->mvo_monthly.size())
        return 0;
    return std::clamp(region->mvo_monthly[static_cast<size_t>(month - 1)].mi_kind, 0, 10);
}

// The first day of play of a call: the day's tallies and flags, and for the
// multi-day types the clock, the weather and the players' rest.
void startDay(CMatch& m)
{
    for (CInnings& innings : m.mc_innings) {
        for (CBattingRecord& line : innings.mc_batting) {
            line.mi_runsToday = 0;
            line.mi_ballsToday = 0;
            line.mf_dayValue = 0.0f;
        }
        for (CBowlingRecord& line : innings.mc_bowling) {
            line.mi_ballsToday = 0;
            line.mi_wicketsToday = 0;
            line.mi_runsToday = 0;
            line.mi_catchesToday = 0;
            line.mf_dayValue = 0.0f;
        }
    }
    if (isMultiDayType(m.mi_type)) {
        m.mi_oversLeftToday = m.mc_playingConditions.mi_oversInDay;
        m.mc_clock.mi_minute = m.mc_playingConditions.mc_startOfPlay.mi_minute;
        m.mc_clock.mi_hour = m.mc_playingConditions.mc_startOfPlay.mi_hour;
        m.mc_clock.mi_second = 0;
        if (g_cricket && m.mc_clock.mi_day != g_cricket->mo_date.mi_day) {
            m.mi_matchDay += 1;
            m.mc_clock.advanceDay();
        }
        m.restAtInterval(kIntervalNight);
        m.mc_conditions.mf_rain = 0.0f;
        m.mi_weather = kWeatherPlayPossible;
        if (const CWeatherRegion* region = regionOfMatch(m))
            m.mc_conditions.mf_climate = region->currentClimate();
        m.mi_weatherMessage = 0;
    }
    m.mi_lostMinutes = 0;
    m.mb_teaMoved = 0;
    m.mb_nightwatchmanUsed = 0;
    m.mb_dayStarted = 1;
}

// Rain stops play: the stoppage is recorded with the batting side's
// resource and the first inspection set.
void rainStopsPlay(CMatch& m)
{
    m.mi_weather = kWeatherRainStopped;
    if (hasUserSide(m))
        m.mi_weatherMessage = kMessageRainStopped;
    const CInnings& innings = m.currentInnings();
    CStoppage stop;
    stop.mi_kind = 0;
    stop.mi_innings = m.mi_curInnings;
    stop.mi_hour = m.mc_clock.mi_hour;
    stop.mi_minute = m.mc_clock.mi_minute;
    stop.mi_spare1 = -1;
    stop.mi_spare2 = -1;
    stop.mf_resourceAtStop = getDlResource(innings.ballsLeft(), innings.countWicketsFallen());
    stop.mf_resourceAtRestart = 0.0f;
    m.mvo_stoppages.push_back(stop);
    scheduleInspection(m, true);
}

void setRestartResource(CMatch& m, float resource)
{
    if (!m.mvo_stoppages.empty())
        m.mvo_stoppages.back().mf_resourceAtRestart = resource;
}

// Reduced overs, or the abandonment of a limited-overs match whose eight
// hours are used up, at the inspection that would resume play.
void reduceOvers(CMatch& m)
{
    CInnings& first = m.mc_innings[0];
    CInnings& second = m.mc_innings[1];
    const int32_t timeLeft = kLimitedOversAllowanceSeconds - m.mc_clock.mi_lostSeconds;
    if (timeLeft <= 0) {
        setRestartResource(m, 0.0f);
        m.computeDlTarget();
        m.mi_weather = kWeatherAbandoned;
        g_resumeValue1 = 0;
        if (m.mi_curInnings == 1)
            g_resumeValue2 = second.mi_target;
        return;
    }

    const int32_t overs =
        static_cast<int32_t>(std::ceil(static_cast<float>(timeLeft) / 60.0f / kMinutesPerReducedOver));
    int32_t perSide =
        static_cast<int32_t>(static_cast<float>(overs + oversBowled(first) + oversBowled(second)) * 0.5f);
    perSide = std::min(perSide, m.mi_length);

    if (m.mi_curInnings == 0) {
        first.mi_overs = perSide;
        second.mi_overs = perSide;
        second.mf_resourceAtStart = getDlResource(6 * perSide, 0);
        if (oversBowled(first) >= perSide)
            setRestartResource(m, 0.0f);
        else
            setRestartResource(m, getDlResource(first.ballsLeft(), first.countWicketsFallen()));
    } else {
        second.mi_overs = perSide;
        setRestartResource(m, getDlResource(second.ballsLeft(), second.countWicketsFallen()));
        m.computeDlTarget();
    }

    int32_t& most = m.mc_playingConditions.mi_maxBowlerOvers;
    most = std::min(std::min(most, 1 + perSide / 5), 10);

    g_resumeValue1 = perSide;
    if (m.mi_curInnings == 1)
        g_resumeValue2 = second.mi_target;
}

// Four minutes of a stoppage: the clock, lost time, tea moved back, and the
// inspections that end it.
void stoppageStep(CMatch& m)
{
    addClockMinutes(m.mc_clock, 4);
    m.mc_clock.mi_lostSeconds += 240;
    m.mi_lostMinutes += 4;
    m.mi_minutesLostAtStop += 4;

    if (isMultiDayType(m.mi_type)) {
        if (m.mi_lostMinutes >= 60) {
            m.mi_oversLeftToday -= 1;
            m.mi_oversLostAtStop += 1;
        }
        if (m.mc_clock.mi_hour >= 23) {
            m.mi_weather = kWeatherPlayPossible;
            m.mi_oversLeftToday = 0;
            m.mi_state = kStateCloseOfPlay;
        }
    }

    if ((m.mi_session == 1 || m.mi_session == 2) && !m.mb_teaMoved && m.mi_lostMinutes > 30) {
        m.mb_teaMoved = 1;
        addTimeOfDayMinutes(m.mc_playingConditions.mc_tea, 30);
        addTimeOfDayMinutes(m.mc_playingConditions.mc_endOfTea, 30);
    }

    if (m.mi_weather == kWeatherRainStopped) {
        if (inspectionReached(m)) {
            if (m.mc_conditions.mf_rain <= 0.0f)
                m.mi_weather = kWeatherInspectionDue;
            scheduleInspection(m, false);
        }
    } else if (m.mi_weather == kWeatherInspectionDue) {
        if (inspectionReached(m)) {
            if (hasUserSide(m))
                m.mi_weatherMessage = kMessagePlayResumes;
            if (!isMultiDayType(m.mi_type)) {
                reduceOvers(m);
            } else if (hasUserSide(m)) {
                g_resumeValue1 = m.mi_minutesLostAtStop;
                g_resumeValue2 = m.mi_oversLostAtStop;
            }
            if (m.mi_weather != kWeatherAbandoned) {
                m.mi_weather = kWeatherPlayPossible;
                m.mc_conditions.mf_rain = 0.0f;
            }
        }
    }
}

// The result of a limited-overs match abandoned for lack of time.
void endAbandonedMatch(CMatch& m)
{
    m.mi_state = kStateMatchOver;
    const CInnings& first = m.mc_innings[0];
    const CInnings& second = m.mc_innings[1];
    auto complete = [&m](const CInnings& innings) {
        return innings.countWicketsFallen() >= 10 || oversBowled(innings) >= m.mi_minOvers;
    };
    const bool stands = complete(first) && complete(second);
    if (!stands && !m.mb_resultRequired) {
        m.mi_result = kResultNoResult;
        m.mi_winner = 0;
        m.mi_margin = 0;
        return;
    }

    const int32_t batting = second.mi_battingTeam;
    const int32_t fielding = second.mi_fieldingTeam;
    const int32_t total = second.getTotal();
    const int32_t target = second.mi_target;
    auto tossDecides = [&]() {
        m.mi_winner = m.mi_tossWinner;
        m.mi_loser = m.mi_tossWinner == batting ? fielding : batting;
        m.mi_margin = kMarginCoinToss;
        m.mi_result = m.mi_tossWinner == batting ? kResultBattingLastWon : kResultFieldingLastWon;
    };
    if (!second.mb_started) {
        tossDecides();
    } else if (total >= target) {
        m.mi_result = kResultDlBattingLastWon;
        m.mi_winner = batting;
        m.mi_loser = fielding;
        m.mi_margin = 10 - second.countWicketsFallen();
    } else if (total < target - 1) {
        m.mi_result = kResultDlFieldingLastWon;
        m.mi_winner = fielding;
        m.mi_loser = batting;
        m.mi_margin = target - 1 - total;
    } else {
        tossDecides();
    }
}

// The last day of a multi-day match is over: a draw, or the first innings
// decide when a result is required (not in a Test).
void endLastDay(CMatch& m)
{
    m.mi_state = kStateMatchOver;
    if (!(m.mb_resultRequired && m.mi_type != kMatchTest)) {
        m.mi_result = kResultDraw;
        m.mi_winner = -1;
        m.mi_loser = -1;
        m.mi_margin = 0;
        return;
    }
    const CInnings& first = m.mc_innings[0];
    const CInnings& second = m.mc_innings[1];
    const int32_t t0 = first.getTotal();
    const int32_t t1 = second.getTotal();
    const CInnings* winner;
    if (t0 != t1) {
        winner = t0 > t1 ? &first : &second;
        m.mi_margin = kMarginFirstInningsTotal;
    } else {
        winner = first.getRunRate() > second.getRunRate() ? &first : &second;
        m.mi_margin = kMarginFirstInningsRate;
    }
    m.mi_winner = winner->mi_battingTeam;
    m.mi_loser = winner->mi_fieldingTeam;
    m.mi_result = m.mi_winner == m.mc_innings[3].mi_battingTeam ? kResultBattingLastWon : kResultFieldingLastWon;
}

// Takes an interval: the session moves on, its conditions are kept, the
// players rest and the event is recorded.
void takeInterval(CMatch& m, int32_t session, int32_t state, int32_t kind)
{
    m.mb_intervalDue = 0;
    nextSessionNumber(m);
    m.mi_session = session;
    snapshotSession(m);
    m.mi_state = state;
    m.restAtInterval(kind);
    recordSessionEnd(m, kind);
    if (hasUserSide(m)) {
        if (kind == kIntervalLunch)
            m.mb_lunchTaken = 1;
        else
            m.mb_teaTaken = 1;
    }
}

// Lunch, tea and the close of play of a multi-day match.
void sessionChecks(CMatch& m)
{
    const CDate& c = m.mc_clock;
    const CPlayingConditions& pc = m.mc_playingConditions;

    if (c.mi_hour == pc.mc_lunch.mi_hour && c.mi_minute >= pc.mc_lunch.mi_minute && m.mi_session != 1) {
        if (!m.mb_intervalDue)
            m.mb_intervalDue = 1;
        else
            takeInterval(m, 1, kStateLunch, kIntervalLunch);
    }
    if (c.mi_hour == pc.mc_tea.mi_hour && c.mi_minute >= pc.mc_tea.mi_minute && m.mi_session != 2) {
        if (!m.mb_intervalDue)
            m.mb_intervalDue = 1;
        else
            takeInterval(m, 2, kStateTea, kIntervalTea);
    }

    const CDate& close = pc.mc_closeOfPlay;
    const bool closeReached =
        c.mi_hour > close.mi_hour || (c.mi_hour == close.mi_hour && c.mi_minute >= close.mi_minute);
    if (m.mi_session == 0 || !closeReached)
        return;
    if (m.mi_oversLeftToday < 1) {
        nextSessionNumber(m);
        m.mi_session = 0;
        snapshotSession(m);
        if (hasUserSide(m))
            m.mb_closeOfPlay = 1;
        recordSessionEnd(m, kIntervalNight);
        m.mi_state = kStateCloseOfPlay;
        m.restAtInterval(kIntervalNight);
    }
    CDate late = close;
    addTimeOfDayMinutes(late, 30);
    const bool overdue = c.mi_hour > late.mi_hour || (c.mi_hour == late.mi_hour && c.mi_minute > late.mi_minute);
    if (overdue) {
        if (m.mi_session != 0)
            nextSessionNumber(m);
        snapshotSession(m);
        m.mi_session = 0;
        if (hasUserSide(m))
            m.mb_closeOfPlay = 1;
        recordSessionEnd(m, kIntervalNight);
        m.mi_state = kStateCloseOfPlay;
    }
}

// The seconds of the pass onto the match clock, kept in step with the
// watched match when the match-day step advances the match.
void advanceClock(CMatch& m)
{
    if (!m.mb_stepped) {
        m.mc_clock.addSeconds(m.mi_pendingSeconds);
        m.mi_pendingSeconds = 0;
        return;
    }
    if (!hasUserSide(m)) {
        if (m.mi_pendingSeconds < g_watchedBallSeconds)
            return;
        m.mi_syncCountdown = g_watchedBallSeconds - m.mi_pendingSeconds;
        m.mc_clock.addSeconds(m.mi_pendingSeconds);
        m.mi_pendingSeconds = 0;
        if (m.mi_state != kStateMatchOver)
            m.mi_state = kStateWaiting;
        return;
    }
    const int32_t s = m.mi_state;
    if (m.mi_playState == kStateHalted || s == kStateInningsBreak || s == kStateMatchOver ||
        s == kStateStopped604 || s == kStateCloseOfPlay) {
        g_watchedBallSeconds = m.mi_pendingSeconds;
        m.mc_clock.addSeconds(m.mi_pendingSeconds);
        m.mi_pendingSeconds = 0;
    }
}

// One pass of the play loop.
void playPass(CMatch& m)
{
    if (m.mi_weather == kWeatherPlayPossible) {
        m.mi_minutesLostAtStop = 0;
        m.mi_oversLostAtStop = 0;
        if (m.mc_conditions.mf_rain <= 0.5f) {
            m.bowlOneBall();
            m.updateBonusPoints();
        } else {
            rainStopsPlay(m);
        }
    } else {
        stoppageStep(m);
    }

    if (m.mi_playState == kStatePlay && m.mi_weather != kWeatherAbandoned)
        m.updateRain();
    m.afterBall(true);

    advanceClock(m);

    if (m.mi_state != kStateMatchOver) {
        if (isMultiDayType(m.mi_type)) {
            const bool overDone = m.currentInnings().mi_legalBalls % 6 == 0;
            const bool stoppage = m.mi_weather != kWeatherPlayPossible;
            const bool stopped = m.mi_state != kStatePlay && m.mi_state != kStateWaiting;
            if (overDone || stoppage || stopped)
                sessionChecks(m);
        }
        if (!isMultiDayType(m.mi_type) && m.mi_weather == kWeatherAbandoned)
            endAbandonedMatch(m);
    }

    if (m.mi_state == kStateCloseOfPlay) {
        if (m.mi_matchDay + 1 < m.mi_length) {
            m.recordEvent(kEventDayStart, m.mi_matchDay + 2);
            m.resumeAfterInterval();
        } else {
            endLastDay(m);
        }
    }
    if (m.mi_state == kStateMatchOver) {
        m.updateBonusPoints();
        if (!isMultiDayType(m.mi_type))
            m.computeInningsTotals();
    }
}

// The day's playing conditions from a competition's list: the entry for the
// match day, or the first one when the list is shorter. False when the
// competition is unknown or its list is empty.
bool takeConditions(CMatch& m, int32_t competition)
{
    if (!competitionExists(competition))
        return false;
    const std::vector<CPlayingConditions>& list = getCompetition(getCompetitionIndex(competition)).mvo_conditions;
    if (list.empty())
        return false;
    const size_t day = m.mi_matchDay >= 0 && static_cast<size_t>(m.mi_matchDay) < list.size()
                           ? static_cast<size_t>(m.mi_matchDay)
                           : 0;
    m.mc_playingConditions = list[day];
    return true;
}

// The plan a bowler uses against a batting position, in the table of his
// class in the current format tables; null when there is none.
const CBowlPlan* planOf(const CMatch& m, int32_t bowlerSlot, int32_t position)
{
    if (!isSlot(bowlerSlot) || !isSlot(position))
        return nullptr;
    const CInnings& innings = m.currentInnings();
    const CMatchPlayer& entry = m.sheetOf(innings.mi_fieldingTeam).mc_players[bowlerSlot];
    const int32_t player = checkPlayerNumber(entry.mi_player);
    if (static_cast<size_t>(player) >= db_players.size())
        return nullptr;
    const int32_t type = db_players[static_cast<size_t>(player)].mi_bowlingType;
    const std::vector<CBowlPlan>* table = g_curBowlPlans[bowlerClassOfType(type)];
    const int32_t index = entry.mi_bowlPlans[position];
    if (!table || index < 0 || static_cast<size_t>(index) >= table->size())
        return nullptr;
    return &(*table)[static_cast<size_t>(index)];
}

// The fielding restriction of the moment: an ODI's first or later
// powerplay, or the first restriction in the early part of a match of the
// types listed.
enum class Restriction { None, First, Later };

Restriction restrictionNow(const CMatch& m, std::initializer_list<int32_t> firstPowerplayTypes)
{
    const CInnings& innings = m.currentInnings();
    if (m.mi_type == kMatchOdi) {
        if (!innings.inPowerplay())
            return Restriction::None;
        return innings.mi_powerplayCount > 1 ? Restriction::Later : Restriction::First;
    }
    const bool listed = std::find(firstPowerplayTypes.begin(), firstPowerplayTypes.end(), m.mi_type) !=
                        firstPowerplayTypes.end();
    return listed && m.getProgressPercent() < 30.0f ? Restriction::First : Restriction::None;
}

// May a plan be bowled under the fielding restrictions of the moment; the
// first-powerplay rule applies to the types listed.
bool planAllowed(const CMatch& m, const CBowlPlan* plan, std::initializer_list<int32_t> firstPowerplayTypes)
{
    if (!plan) {
        logMessage("No bowl plan to check in match %d; allowed", m.mi_id);
        return true;
    }
    switch (restrictionNow(m, firstPowerplayTypes)) {
    case Restriction::First:
        return plan->mb_firstPowerplayOk != 0;
    case Restriction::Later:
        return plan->mb_laterPowerplayOk != 0;
    case Restriction::None:
        break;
    }
    return true;
}

// The fewest fielders inside the circle (with the keeper and the bowler, as
// countRestrictedFielders counts) a field needs under the first and the
// later fielding restrictions: a field of the user's own making at most two
// and three men out, a stock field as the plan reader counts it.
constexpr int kUserFieldFirstRestriction = 9;
constexpr int kUserFieldLaterRestriction = 8;
constexpr int kStockFieldFirstRestriction = 7;
constexpr int kStockFieldLaterRestriction = 6;

// The field of one ball of a plan keeps to the restriction in force; a ball
// whose field is not in the table is let through. Writes the field's count
// and the count needed for the log.
bool ballFieldAllowed(const CBowlPlan& plan, int32_t ball, Restriction restriction, int* count = nullptr,
                      int* needed = nullptr, const CFieldSetup** field = nullptr)
{
    if (restriction == Restriction::None || !g_curFieldSetups)
        return true;
    const int32_t index = fieldSetupIndexOfId(*g_curFieldSetups, plan.getBallField(ball));
    if (index < 0)
        return true;
    const CFieldSetup& setup = (*g_curFieldSetups)[static_cast<size_t>(index)];
    const bool later = restriction == Restriction::Later;
    const int need = setup.mb_userSetup ? (later ? kUserFieldLaterRestriction : kUserFieldFirstRestriction)
                                        : (later ? kStockFieldLaterRestriction : kStockFieldFirstRestriction);
    const int have = countRestrictedFielders(setup);
    if (count)
        *count = have;
    if (needed)
        *needed = need;
    if (field)
        *field = &setup;
    return have >= need;
}

// For a side the user runs, the field of the ball about to be bowled to the
// striker keeps to the restriction of the moment, whatever the plan's flags
// say: they are set when any one ball of the plan keeps to it.
bool nextBallAllowed(const CMatch& m, const CBowlPlan* plan, std::initializer_list<int32_t> firstPowerplayTypes)
{
    if (!plan || plan->mvo_balls.empty() || !isSlot(m.mi_bowler) || !isSlot(m.mi_striker))
        return true;
    // The delivery step wraps a cursor run past the plan's last ball back to
    // its first.
    const CMatchPlayer& bowler = m.sheetOf(m.currentInnings().mi_fieldingTeam).mc_players[m.mi_bowler];
    const int32_t ball = plan->ballAtCursor(bowler.mi_opponentCount[m.mi_striker]);
    int count = 0;
    int needed = 0;
    const CFieldSetup* field = nullptr;
    if (ballFieldAllowed(*plan, ball, restrictionNow(m, firstPowerplayTypes), &count, &needed, &field))
        return true;
    logMessage("Match %d: ball %d of plan \"%s\" sets the field \"%s\" with %d inside the circle, %d needed",
               m.mi_id, ball + 1, plan->ms_name, field ? field->ms_name : "", count, needed);
    return false;
}

// For a side the user runs, a plan keeps to the restriction of the moment
// when the field of every one of its balls does.
bool everyBallAllowed(const CMatch& m, const CBowlPlan* plan, std::initializer_list<int32_t> firstPowerplayTypes)
{
    if (!plan)
        return true;
    const Restriction restriction = restrictionNow(m, firstPowerplayTypes);
    const int32_t balls = CBowlPlan::countBalls(plan->mvo_balls);
    for (int32_t ball = 0; ball < balls; ++ball)
        if (!ballFieldAllowed(*plan, ball, restriction))
            return false;
    return true;
}

} // namespace

void CMatch::playToNextStop()
{
    selectFormatTables(mi_type);

    if (!mb_dayStarted) {
        startDay(*this);
        return;
    }

    if (isBowlerDecision(mi_playState) && checkNextBowler() == 0)
        mi_playState = kStatePlay;

    CInnings& innings = currentInnings();
    const bool userFields = isRunByUser(innings.mi_fieldingTeam);
    if (mi_playState != kStateHalted && !isBowlerDecision(mi_playState) && !mb_fieldNotCompliant) {
        if (!isMultiDayType(mi_type) && userFields && hasUserSide(*this) && !isBowlPlanCompliant())
            mb_fieldNotCompliant = 1;
        if (innings.mi_legalBalls == 0) {
            if (!userFields)
                chooseBowler();
            innings.mb_started = 1;
        }
    }

    if (mi_state == kStateWaiting || mi_state == kStateInningsBreak) {
        if (mi_syncCountdown > 0)
            mi_syncCountdown -= g_watchedBallSeconds;
        else
            mi_state = kStatePlay;
    }

    // A match found at an interval ends it and plays on.
    if (mi_state == kStateLunch || mi_state == kStateTea) {
        resumeAfterInterval();
        mi_state = kStatePlay;
    }

    if (userFields) {
        const int32_t r = checkNextBowler();
        if (mi_bowler == mi_endBowler1) {
            if (r == 1)
                mi_playState = kBowlerMustChangeEnd1;
            else if (r == 2)
                mi_playState = kBowlerTiredEnd1;
        } else {
            if (r == 1)
                mi_playState = kBowlerMustChangeEnd2;
            else if (r == 2)
                mi_playState = kBowlerTiredEnd2;
        }
    }

    int32_t passes = 0;
    while (mi_state == kStatePlay && mi_playState == kStatePlay && !mb_fieldNotCompliant) {
        if (passes >= kMaxPassesPerCall) {
            logMessage("playToNextStop: match %d still in play after %d passes; stopping the call", mi_id, passes);
            break;
        }
        passes += 1;
        if (passes > kRainGuardPasses) {
            mc_conditions.mf_rain = 0.0f;
            mi_weather = kWeatherPlayPossible;
        }
        const CInnings& before = currentInnings();
        const int32_t inningsBefore = mi_curInnings;
        const int32_t deliveries = before.mi_legalBalls + before.mi_extraDeliveries;
        playPass(*this);
        // The user's own plans come back on as soon as the fielding
        // restrictions they were set aside for allow them.
        givePlansBackAfterRestrictions(*this);
        // A match the user plays an over at a time still returns after each
        // ball, so that the screen can show every ball of the over.
        const CInnings& after = currentInnings();
        if (mb_overByOver && hasUserSide(*this) &&
            (mi_curInnings != inningsBefore || after.mi_legalBalls + after.mi_extraDeliveries != deliveries))
            break;
    }

    if (mi_state == kStateLunch || mi_state == kStateTea) {
        resumeAfterInterval();
        mi_state = kStatePlay;
    }
}

void CMatch::resumeAfterInterval()
{
    if (mi_state == kStateMatchOver)
        return;
    if (mi_session == 1 || mi_session == 2) {
        logInningsEvent(kIntervalSummaryEvent, mi_session, 0, 0);
        const CDate& end =
            mi_session == 1 ? mc_playingConditions.mc_endOfLunch : mc_playingConditions.mc_endOfTea;
        mc_clock.mi_minute = end.mi_minute;
        mc_clock.mi_hour = end.mi_hour;
        mc_clock.mi_second = 0;
        return;
    }

    // The end of a day: the next day's playing conditions.
    logInningsEvent(kIntervalSummaryEvent, kIntervalNight, 0, 0);
    int32_t competition = mi_competition;
    if (mi_type == kMatchTest)
        competition = 500;
    else if (mi_type == kMatchOdi)
        competition = 501;
    else if (mi_type == kMatchT20i)
        competition = 509;
    if (!takeConditions(*this, competition)) {
        const int32_t format = competitionFormat(mi_competition);
        if (format == 4) {
            if (takeConditions(*this, 501) && mi_length == 40)
                mc_playingConditions.mi_maxBowlerOvers = 8;
        } else if (format == 3 || format == 5) {
            takeConditions(*this, 500);
        } else if (takeConditions(*this, 501)) {
            mc_playingConditions.mi_maxBowlerOvers = 4;
        }
    }
    mi_pendingSeconds = 0;
    mi_syncCountdown = 0;
    mb_dayStarted = 0;
}

void CMatch::updateRain()
{
    static const int32_t kChance[11] = {2, 4, 7, 10, 20, 30, 35, 60, 70, 140, 300};
    static const int32_t kLength[11] = {10, 14, 20, 35, 40, 45, 60, 80, 90, 110, 130};

    float& rain = mc_conditions.mf_rain;
    const int32_t option = g_cricket ? g_cricket->mi_transferRule : 0;
    if (option == 100 || option == 101 || option == 102 || option == 300 || option == 301 || option == 302)
        rain = kNoMoreRain;
    if (!isMultiDayType(mi_type) && mi_curInnings == 1)
        rain = kNoMoreRain;
    if (mi_curInnings < 0 || mi_curInnings > 3 || rain == kNoMoreRain || !mc_innings[mi_curInnings].mb_started)
        return;
    if (rain > 0.0f) {
        rain -= 1.0f;
        if (!isMultiDayType(mi_type) && rain <= 0.0f)
            rain = kNoMoreRain;
        return;
    }
    rain = 0.0f;
    // The chances rise with the level, so a draw at or above the highest one
    // brings no rain whatever the ground's region: the region is looked up
    // only for a draw below it.
    const int32_t draw = randomDraw(10000);
    if (draw >= kChance[10])
        return;
    const int32_t level = rainLevel(*this);
    if (draw < kChance[level] && randomDraw(6) == 2)
        rain = static_cast<float>(5 + randomDraw(kLength[level]));
}

int32_t CMatch::checkNextBowler() const
{
    if (!isSlot(mi_bowler))
        return 1;
    const CInnings& innings = currentInnings();
    const CMatchSide& side = sheetOf(innings.mi_fieldingTeam);
    if (!isMultiDayType(mi_type) && innings.mc_bowling[mi_bowler].mi_balls / 6 >= mc_playingConditions.mi_maxBowlerOvers)
        return 1;
    if (mi_bowler == mi_endBowler1 && mi_bowler == mi_endBowler2)
        return 1;
    if (mi_bowler == side.getInningsSlotB(mi_curInnings))
        return 1;
    if (side.mc_players[mi_bowler].mf_stamina < 40.0f)
        return 2;
    return 0;
}

bool CMatch::setChosenBowler()
{
    const int32_t slot = isSlot(g_chosenBowler) ? g_chosenBowler : 0;
    CInnings& innings = currentInnings();
    const CMatchSide& side = sheetOf(innings.mi_fieldingTeam);
    CBowlingRecord& line = innings.mc_bowling[slot];

    bool allowed = true;
    if (!isMultiDayType(mi_type) && line.mi_balls / 6 >= mc_playingConditions.mi_maxBowlerOvers)
        allowed = false;
    const int32_t otherEnd = mi_bowler == mi_endBowler1 ? mi_endBowler2 : mi_endBowler1;
    if (slot == otherEnd)
        allowed = false;
    if (slot == side.getInningsSlotB(mi_curInnings))
        allowed = false;
    if (!allowed)
        return false;

    if (mi_bowler == mi_endBowler1)
        mi_endBowler1 = slot;
    else
        mi_endBowler2 = slot;
    mi_bowler = slot;
    line.mi_spellBalls = 0;
    line.mi_spellWickets = 0;
    line.mi_spellRuns = 0;
    line.mi_overRunsConceded = 0;
    line.mi_spellMaidens = 0;

    int32_t next = 0;
    for (int32_t k = 0; k < 11; ++k) {
        if (innings.mi_bowlersUsed[k] == slot)
            return true;
        if (innings.mi_bowlersUsed[k] != -1)
            next = k + 1;
    }
    if (next < 11)
        innings.mi_bowlersUsed[next] = slot;
    return true;
}

bool CMatch::isBowlPlanCompliant() const
{
    const CBowlPlan* plan = planOf(*this, mi_bowler, mi_striker);
    const std::initializer_list<int32_t> firstPowerplayTypes = {kMatchOneDay, kMatchYouthOneDay, kMatchTwenty,
                                                                kMatchT20i, kMatchYouthTwenty};
    if (isRunByUser(currentInnings().mi_fieldingTeam))
        return nextBallAllowed(*this, plan, firstPowerplayTypes);
    return planAllowed(*this, plan, firstPowerplayTypes);
}

const CBowlPlan* CMatch::bowlPlanAgainst(int32_t bowlerSlot, int32_t position) const
{
    return planOf(*this, bowlerSlot, position);
}

bool CMatch::canUseBowlPlan(int32_t bowlerSlot, int32_t position) const
{
    selectFormatTables(mi_type);
    const std::initializer_list<int32_t> firstPowerplayTypes = {kMatchOneDay, kMatchYouthOneDay, kMatchTwenty,
                                                                kMatchT20i};
    const CBowlPlan* plan = planOf(*this, bowlerSlot, position);
    // A side the user runs is offered what the ball check lets through.
    if (isRunByUser(currentInnings().mi_fieldingTeam))
        return everyBallAllowed(*this, plan, {kMatchOneDay, kMatchYouthOneDay, kMatchTwenty, kMatchT20i,
                                              kMatchYouthTwenty});
    return planAllowed(*this, plan, firstPowerplayTypes);
}

float CMatch::getProgressPercent() const
{
    if (!isMultiDayType(mi_type)) {
        const CInnings& innings = currentInnings();
        const int32_t balls = 6 * (innings.mi_overs > 0 ? innings.mi_overs : mi_length);
        if (balls <= 0)
            return 0.0f;
        return static_cast<float>(innings.mi_legalBalls) * 100.0f / static_cast<float>(balls);
    }
    float dayShare = 100.0f;
    float dayPart = 0.0f;
    if (mi_length > 0) {
        dayShare = 100.0f / static_cast<float>(mi_length);
        dayPart = dayShare * static_cast<float>(mi_matchDay);
    }
    int32_t oversInDay = mc_playingConditions.mi_oversInDay;
    if (oversInDay == 0)
        oversInDay = 1;
    return dayPart + static_cast<float>(oversInDay - mi_oversLeftToday) * dayShare / static_cast<float>(oversInDay);
}

bool CMatch::declareInnings()
{
    if (!isMultiDayType(mi_type))
        return false;
    const int32_t c = mi_curInnings;
    if (c < 0 || c > 3)
        return false;
    const int32_t t0 = mc_innings[0].getTotal();
    const int32_t t1 = mc_innings[1].getTotal();
    const int32_t t2 = mc_innings[2].getTotal();
    const int32_t t3 = mc_innings[3].getTotal();
    if (mi_followOn == kFollowOnEnforced) {
        if (c == 2)
            return false;
        if (c == 3 && t2 + t0 > t1 + t3)
            return false;
    } else {
        if (c == 3)
            return false;
        if (c == 2 && t2 + t0 < t1)
            return false;
        if (c == 1 && t1 < t0 - mi_followOnMargin)
            return false;
    }
    CInnings& innings = mc_innings[c];
    innings.mb_started = 1;
    innings.mi_closure = kInningsDeclared;
    startNextInnings();
    return true;
}
