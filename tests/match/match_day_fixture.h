#pragma once
// The match day without a screen, on twenty-over matches between clubs of
// the default world: the day's globals put back before and after each test,
// a match appended to the day's matches, and the user's match tossed and
// opened as the match screen opens it.

#include <gtest/gtest.h>

#include <vector>

#include "data/default_world.h"
#include "data/default_world_fixture.h"
#include "data/helpers.h"
#include "data/tables.h"
#include "match/flow.h"
#include "match/match.h"
#include "match/match_autoplay.h"
#include "match/match_day.h"
#include "match/match_day_globals.h"
#include "match/match_types.h"
#include "people/team.h"
#include "stats/milestone_commentary.h"

// A twenty-over match between clubs `home` and `away`, appended to the day's
// matches with the id given; `userSide` 1 or 2 makes that side the user's,
// with the toss still to come.
inline CMatch& appendClubMatch(int32_t id, int32_t home, int32_t away, int userSide)
{
    CMatch* m = new CMatch;
    m->mi_fixture = -1;
    m->setUpFromFixture(id, 499, getTeam(getTeamIndex(home)).mi_homeGround, home, away, 14, 5, 2013, 0);
    m->selectEleven(home, 2, 0);
    m->selectEleven(away, 2, 0);
    m->prepareMatchStart();
    if (userSide != 0) {
        m->mb_userSide1 = userSide == 1 ? 1 : 0;
        m->mb_userSide2 = userSide == 2 ? 1 : 0;
        m->mb_aiOnly = 0;
        m->mb_commentary = 1;
        m->mi_bowlerRefresh = 0;
        m->mi_tossWinner = 0;
        m->mi_tossDecision = 0;
    }
    db_matches.push_back(m);
    return *m;
}

class MatchDayFixture : public DefaultWorldTest {
protected:
    MatchDayFixture() : DefaultWorldTest(7) {}

    void SetUp() override
    {
        DefaultWorldTest::SetUp();
        if (HasFatalFailure())
            return;
        m_clubs = defaultSeniorClubs();
        ASSERT_GE(m_clubs.size(), 6u);
        installMatchScreenSeam(nullptr);
        resetDayState();
    }

    void TearDown() override
    {
        installMatchScreenSeam(nullptr);
        resetDayState();
        DefaultWorldTest::TearDown();
    }

    static void resetDayState()
    {
        clearMatchMessages();
        g_playState = PLAYSTATE_HALTED;
        g_readyForBall = 1;
        g_ballTickCount = 0;
        g_graphGrowthTicks = 0;
        g_pauseAtOverEnd = 0;
        g_sessionStartSeen = 0;
        g_matchOverPosted = 0;
        g_halfTimePosted = 0;
        g_newBowlerPending = 0;
        g_nextBatsmanPending = 0;
        g_watchedMatch = 0;
        g_steppedMatch = 0;
        g_watchedBallSeconds = 0;
        g_autoplayStopPoint = AUTOPLAY_END_OF_MATCH;
        matchview_currentview = INFOVIEW_RECENT_OVERS;
        clearMilestoneNotes();
    }

    // The clubs of pair `pair` of the default world's senior clubs, appended
    // as a match of the day (see appendClubMatch for `userSide`).
    CMatch& addMatch(size_t pair, int userSide)
    {
        return appendClubMatch(700000 + static_cast<int32_t>(db_matches.size()), m_clubs[2 * pair],
                               m_clubs[2 * pair + 1], userSide);
    }

    // The watched match tossed (side 1, the user's, wins and takes
    // `decision`) and given the set-up step the match screen makes when it
    // opens.
    CMatch& readyUserMatch(int32_t decision)
    {
        CMatch& m = *db_matches[static_cast<size_t>(g_watchedMatch)];
        tossForSide1AndOpen(m, decision);
        return m;
    }

    // Side 1 of `m` wins the toss and takes `decision`; the match is given
    // the set-up step the match screen makes when it opens.
    static void tossForSide1AndOpen(CMatch& m, int32_t decision)
    {
        m.mi_tossWinner = m.mi_team1;
        int32_t state = 0, chosen = 0;
        bool userWon = false;
        tossTheCoin(m, state, chosen, userWon);
        chooseTossDecision(m, decision, chosen);
        recordFirstInningsStart(m);
        bowlNextBall();
    }

    std::vector<int32_t> m_clubs;
};
