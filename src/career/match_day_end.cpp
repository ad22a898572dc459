// The end of a match day: when the watched match is over or has reached the
// close of play, the day's other matches are played out and every match is
// processed, unless another match of the user's is still to be played.

#include <cstdio>

#include "world/cricket.h"
#include "career/custom_series_play.h"
#include "career/day_simulation.h"
#include "world/shell_seam.h"
#include "data/tables.h"
#include "match/finished_match.h"
#include "match/match.h"
#include "match/match_day.h"
#include "match/match_day_globals.h"
#include "platform/log.h"

namespace {

// The series screen, where a custom series goes when there is no scorecard
// to show.
constexpr int32_t kSeriesScreen = 127;

bool isDayStop(int32_t state)
{
    return state == kStateMatchOver || state == kStateCloseOfPlay;
}

bool hasUserSide(const CMatch& m)
{
    return m.mb_userSide1 || m.mb_userSide2;
}

// Plays a match no user runs on to its own stop, with a cap on the calls.
void playOut(size_t index)
{
    CMatch& m = *db_matches[index];
    m.mb_stepped = 0;
    if (!isDayStop(m.mi_state))
        m.mi_state = kStatePlay;
    int32_t calls = 0;
    while (!isDayStop(m.mi_state)) {
        if (++calls > kEndOfDayCallCap) {
            logMessage("End of day: match %d stopped after %d calls without reaching its stop", m.mi_id,
                       kEndOfDayCallCap);
            break;
        }
        g_steppedMatch = static_cast<int>(index);
        m.playToNextStop();
    }
    m.mb_stepped = 1;
    m.mb_dayStarted = 0;
}

} // namespace

void endMatchDay()
{
    MatchScreenSeam& seam = matchScreenSeam();
    haltPlay();
    CMatch* watched = watchedMatch();
    if (watched && watched->mi_state == kStateMatchOver)
        matchview_currentview = -1;
    g_sessionStartSeen = 0;
    if (!watched || !g_cricket)
        return;
    CCricket& game = *g_cricket;

    // A custom series plays one match at a time outside the calendar.
    if (game.mi_gameMode == kGameModeCustomSeries) {
        if (watched->mi_state == kStateMatchOver) {
            logMessage("Match day over: match %d, %s", watched->mi_id, watched->getResultText());
            finishCustomSeriesMatch();
            clearMatchMessages();
            if (!db_archivedMatches.empty())
                seam.openScorecard(db_archivedMatches.back()->mi_id);
            else
                seam.setScreen(kSeriesScreen);
        } else {
            game.mo_date.advanceDay();
            game.mi_nextStep = kStepUserMatchOver;
            seam.openScorecard(watched->mi_id);
            watched->mi_state = kStatePlay;
            watched->mi_playState = kStatePlay;
        }
        return;
    }

    seam.setBusy(true);
    for (const CMatch* m : db_matches) {
        if (!isDayStop(m->mi_state) && hasUserSide(*m)) {
            clearMatchMessages();
            game.mi_nextStep = kStepWalkQueue;
            seam.setBusy(false);
            seam.setScreen(kScreenTodaysFixtures);
            return;
        }
    }

    const int32_t watchedId = watched->mi_id;
    logMessage("Match day over: match %d, %s", watchedId, watched->getResultText());
    // The day has run to the end of the user's play: the game's clock reads
    // the time play stopped, not the time the user went out to the toss.
    game.mo_date.mi_hour = watched->mc_clock.mi_hour;
    game.mo_date.mi_minute = watched->mc_clock.mi_minute;
    size_t others = 0;
    for (const CMatch* m : db_matches)
        others += hasUserSide(*m) ? 0 : 1;
    size_t done = 0;
    for (size_t i = 0; i < db_matches.size(); ++i) {
        if (hasUserSide(*db_matches[i]))
            continue;
        if (others > 1) {
            char text[160];
            std::snprintf(text, sizeof text, "Simulation in progress... %s vs %s",
                          db_matches[i]->getSideShortName(db_matches[i]->mi_team1),
                          db_matches[i]->getSideShortName(db_matches[i]->mi_team2));
            seam.showProgress(text, static_cast<int32_t>(100 * done / others));
        }
        playOut(i);
        ++done;
    }
    if (others > 1)
        seam.showProgress(nullptr, 100);

    for (size_t i = 0; i < db_matches.size(); ++i)
        processFinishedMatch(static_cast<int32_t>(i));

    seam.hideNextStage();
    seam.setBusy(false);
    clearMatchMessages();
    g_steppedMatch = g_watchedMatch;
    g_dayEndDate[0] = game.mo_date.mi_day;
    g_dayEndDate[1] = game.mo_date.mi_month;
    g_dayEndDate[2] = game.mo_date.mi_year;
    game.mi_nextStep = kStepUserMatchOver;
    g_currentMessage = -1;
    seam.openScorecard(watchedId);
}

int32_t continueToNextStage()
{
    haltPlay();
    CMatch* m = watchedMatch();
    if (!m)
        return 0;
    const int32_t state = m->mi_state;
    if (state == kStateMatchOver)
        matchview_currentview = -1;
    if (state == kStateInningsBreak) {
        g_sessionStartSeen = 0;
        m->mi_state = kStatePlay;
        g_viewedInnings = m->mi_curInnings;
    } else if (isDayStop(state)) {
        endMatchDay();
    } else {
        return 0;
    }
    return state;
}
