// Autoplay to a stop point (see match_autoplay.h).

#include "match/match_autoplay.h"

#include <cstdio>

#include "data/helpers.h"
#include "data/tables.h"
#include "match/match.h"
#include "match/match_day.h"
#include "match/match_day_rules.h"
#include "match/match_day_globals.h"
#include "match/match_types.h"
#include "people/staff.h"
#include "platform/log.h"

namespace {

// A match engine call moves a match by at least one ball or interval; no
// day of twenty-over or longer cricket needs anything like this many.
constexpr int32_t kAutoplayCallCap = 200000;

bool isDayStop(int32_t state)
{
    return state == kStateMatchOver || state == kStateCloseOfPlay;
}

bool hasUserSide(const CMatch& m)
{
    return m.mb_userSide1 || m.mb_userSide2;
}

int32_t completeOvers(const CInnings& innings)
{
    return innings.mi_legalBalls / 6;
}

// Plays a match without a user side on to its day's stop.
void playOutOther(size_t index)
{
    CMatch& m = *db_matches[index];
    if (!isDayStop(m.mi_state))
        m.mi_state = kStatePlay;
    // A watched match left halted after its last autoplayed ball goes on.
    if (m.mi_playState == kStateHalted)
        m.mi_playState = kStatePlay;
    int32_t calls = 0;
    while (!isDayStop(m.mi_state)) {
        if (++calls > kAutoplayCallCap) {
            logMessage("Autoplay: match %d stopped after %d calls without reaching its stop", m.mi_id,
                       kAutoplayCallCap);
            break;
        }
        g_steppedMatch = static_cast<int>(index);
        m.playToNextStop();
    }
    m.mb_dayStarted = 0;
}

// No message may announce a milestone passed while nobody watched: the
// batting lines and the partnerships of every innings played so far, the
// current one included, move their shown markers past what was reached; the
// interval flags go.
void markMilestonesPassed(CMatch& m)
{
    const int32_t current = m.mi_curInnings < 0 ? 0 : m.mi_curInnings > 3 ? 3 : m.mi_curInnings;
    for (int32_t s = 0; s <= current; ++s) {
        CInnings& innings = m.mc_innings[s];
        for (CBattingRecord& line : innings.mc_batting)
            line.mi_nextAnnounce = nextFiftyMarker(line.getRuns(), line.mi_nextAnnounce);
        for (CPartnership& p : innings.mc_partnerships)
            for (int k = 0; k < kPartnershipMilestones; ++k)
                if (p.mi_milestoneShown == 50 * k && p.mb_milestones[k])
                    p.mi_milestoneShown = 50 * (k + 1);
    }
    m.mb_lunchTaken = 0;
    m.mb_teaTaken = 0;
    m.mb_closeOfPlay = 0;
}

}  // namespace

int32_t nextFiftyMarker(int32_t runs, int32_t current)
{
    if (runs >= 500)
        return current;
    return (runs < 0 ? 0 : runs / 50 + 1) * 50;
}

std::string autoplayBoxLabel(const CMatch& m, int box)
{
    const bool multiDay = isMultiDayType(m.mi_type);
    switch (box) {
    case 1:
        return multiDay ? "End of Day" : "End of Match";
    case 2:
        return "End of Innings";
    case 3: {
        if (multiDay)
            return "End of Session";
        const CInnings& innings = m.currentInnings();
        if (m.mi_curInnings <= 0)
            return completeOvers(innings) < m.mi_length - 10 ? "Last 10 overs" : "";
        return innings.getTotal() <= m.mc_innings[0].getTotal() - 30 ? "30 runs to win" : "";
    }
    case 4:
        return "Next wicket";
    default:
        return "";
    }
}

int32_t autoplayStopPointOfBox(const CMatch& m, int box)
{
    switch (box) {
    case 1:
        return AUTOPLAY_END_OF_MATCH;
    case 2:
        return AUTOPLAY_END_OF_INNINGS;
    case 3:
        if (isMultiDayType(m.mi_type))
            return AUTOPLAY_END_OF_SESSION;
        return m.mi_curInnings <= 0 ? AUTOPLAY_LAST_TEN_OVERS : AUTOPLAY_THIRTY_TO_WIN;
    case 4:
        return AUTOPLAY_NEXT_WICKET;
    default:
        return 0;
    }
}

void autoplayBoxesOffered(const CMatch& m, bool offered[4])
{
    for (int k = 0; k < 4; ++k)
        offered[k] = true;
    if (isMultiDayType(m.mi_type))
        return;
    const CInnings& innings = m.currentInnings();
    if (m.mi_curInnings == 1)
        offered[1] = false;
    if (m.mi_curInnings <= 0)
        offered[2] = innings.mi_legalBalls <= 6 * (m.mi_length - 10);
    else
        offered[2] = innings.getTotal() < m.mc_innings[0].getTotal() - 30;
    offered[3] = innings.mi_legalBalls > 0;
}

int32_t autoplayOpeningStopPoint(const CMatch& m, int32_t stored)
{
    bool offered[4];
    autoplayBoxesOffered(m, offered);
    int box = 0;
    if (stored == AUTOPLAY_END_OF_INNINGS)
        box = 2;
    else if (stored == AUTOPLAY_NEXT_WICKET)
        box = 4;
    else if (stored == AUTOPLAY_END_OF_SESSION || stored == AUTOPLAY_LAST_TEN_OVERS || stored == AUTOPLAY_THIRTY_TO_WIN)
        box = 3;
    if (box > 0 && !offered[box - 1])
        return AUTOPLAY_END_OF_MATCH;
    return stored;
}

bool runAutoplayToStop()
{
    CMatch* watched = watchedMatch();
    if (!watched)
        return false;
    CMatch& m = *watched;
    MatchScreenSeam& seam = matchScreenSeam();
    seam.setBusy(true);

    // The engine makes every choice itself while nobody watches.
    m.mb_userSide1 = 0;
    m.mb_userSide2 = 0;
    m.mi_playState = kStatePlay;

    const bool multiDay = isMultiDayType(m.mi_type);
    int32_t stop = g_autoplayStopPoint;
    int32_t recorded = -1;
    if (stop == AUTOPLAY_END_OF_INNINGS) {
        recorded = m.mi_curInnings;
    } else if (stop == AUTOPLAY_NEXT_WICKET) {
        recorded = m.currentInnings().countWicketsFallen();
        if (recorded == 9) {
            // The next wicket ends the innings anyway.
            stop = AUTOPLAY_END_OF_INNINGS;
            recorded = m.mi_curInnings;
        }
    } else if (stop == AUTOPLAY_END_OF_SESSION && multiDay) {
        recorded = m.mi_session;
        if (recorded == 2)
            stop = AUTOPLAY_END_OF_MATCH;
    } else if (stop == AUTOPLAY_LAST_TEN_OVERS && !multiDay) {
        recorded = m.mi_length - 10;
    }

    const int32_t startInnings = m.mi_curInnings;
    const uint8_t savedOverByOver = m.mb_overByOver;
    m.mb_overByOver = 0;
    m.mi_autoplaying = 1;

    bool done = false;
    int32_t calls = 0;
    for (;;) {
        if (isDayStop(m.mi_state)) {
            done = true;
            m.mb_dayStarted = 0;
        }
        bool reached = false;
        const CInnings& innings = m.currentInnings();
        switch (stop) {
        case AUTOPLAY_END_OF_INNINGS:
            if (m.mi_curInnings != recorded) {
                if (multiDay)
                    logMessage("Autoplay stopped: innings %d has begun", m.mi_curInnings + 1);
                reached = true;
            }
            break;
        case AUTOPLAY_END_OF_SESSION:
            if (m.mi_session != recorded && m.mi_state == kStatePlay) {
                m.resumeAfterInterval();
                reached = true;
            }
            break;
        case AUTOPLAY_NEXT_WICKET: {
            const int32_t wickets = innings.countWicketsFallen();
            if (wickets != recorded) {
                logMessage("Autoplay stopped: wicket %d has fallen", wickets);
                reached = true;
            }
            break;
        }
        case AUTOPLAY_LAST_TEN_OVERS:
            if (m.mi_curInnings != startInnings)
                done = true;
            else if (innings.mi_legalBalls == recorded * 6)
                reached = true;
            break;
        case AUTOPLAY_THIRTY_TO_WIN:
            if (m.mi_curInnings != startInnings)
                done = true;
            else if (innings.getTotal() >= m.mc_innings[1].mi_target - 30)
                reached = true;
            break;
        default:
            break;
        }
        if (reached || done)
            break;
        if (++calls > kAutoplayCallCap) {
            logMessage("Autoplay: match %d stopped after %d calls without reaching its stop", m.mi_id,
                       kAutoplayCallCap);
            break;
        }
        if (m.mi_playState == kStateHalted)
            m.mi_playState = kStatePlay;
        g_steppedMatch = g_watchedMatch;
        m.playToNextStop();
    }

    m.mb_overByOver = savedOverByOver;
    m.mi_autoplaying = 0;

    // The user sides come back where the coach handles the match himself.
    const int32_t duty = formatGroupOfMatchType(m.mi_type);
    if (isDutyHandledByCoach(m.mi_team2, duty))
        m.mb_userSide2 = 1;
    if (isDutyHandledByCoach(m.mi_team1, duty)) {
        m.mb_userSide2 = 0;
        m.mb_userSide1 = 1;
    }
    // An innings begun while nobody watched: the user's side, back in the
    // field, starts on plans that keep to the fielding restrictions.
    keepOpeningPlansToRestrictions(m);
    g_autoplayStopPoint = AUTOPLAY_END_OF_MATCH;

    // The other matches of the day (and the watched one when it has no user
    // now) to their own stops.
    const size_t count = db_matches.size();
    if (count > 1)
        seam.showProgress("Simulation in progress...", 0);
    for (size_t t = 0; t < count; ++t) {
        if (hasUserSide(*db_matches[t]))
            continue;
        playOutOther(t);
        const CMatch& other = *db_matches[t];
        char text[200];
        std::snprintf(text, sizeof text, "%s vs %s: %s", other.getSideShortName(other.mi_team1),
                      other.getSideShortName(other.mi_team2), other.getResultText());
        seam.showProgress(text, static_cast<int32_t>(100.0f / static_cast<float>(count) * static_cast<float>(t)));
    }
    if (count > 1)
        seam.showProgress(nullptr, 100);
    g_steppedMatch = g_watchedMatch;

    markMilestonesPassed(m);
    clearMatchMessages();
    // The plans set aside as the user's side was given back, told once.
    tellMovedPlans(m);
    g_viewedInnings = m.mi_curInnings;

    if (isDayStop(m.mi_state))
        seam.showNextStage();
    seam.setBusy(false);
    seam.refreshView();
    seam.redraw();
    return true;
}
