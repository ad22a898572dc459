/*
 * Puts every career-level global back to its starting value in one function, grouped by the part
 * of the program that owns it: the day loop, the match day, the news screen and the player
 * actions. Each line either assigns a constant, assigns a default-constructed value, or clears a
 * container, and none reads another global, so the order of the assignments does not matter.
 */
#include "career/career_reset.h"

#include "career/day_fixtures.h"
#include "career/day_simulation.h"
#include "world/news.h"
#include "career/news_globals.h"
#include "career/player_actions.h"
#include "career/todays_lists.h"
#include "match/match_day.h"
#include "match/match_day_globals.h"
#include "match/match_hud.h"
#include "people/player.h"
#include "people/staff.h"
#include "stats/broken_records.h"
#include "stats/player_rankings.h"

void resetCareerGlobals()
{
    // The day loop.
    g_autoSimMode = 0;
    g_autoSimSeason = 0;
    g_autoSimStopRequested = 0;
    g_transferWindowNotice = 0;
    g_stopForMessage = 0;
    g_tournamentEndPosted = 0;
    // A default-constructed date, so the first scoreboard of the new career finds no earlier date
    // to compare with.
    g_lastScoreboardDate = ScoreboardDate();
    // The two fixture lists and their cursor are reset together, so the cursor never points into a
    // queue that has since been emptied.
    g_todaysFixtures.clear();
    g_dayFixtureQueue.clear();
    g_dayFixtureCursor = 0;
    db_watchedPlayers.clear();
    g_nextMatchId = 100;
    g_autosaveRequested = 0;
    g_selectedTeam = -1;
    g_selectedMessage = 0;
    g_teamScreenTab = 0;
    g_selectedCountry = -1;
    g_countryScreenPage = 0;
    g_todaysRows.clear();
    g_scoreboardRows.clear();
    g_todaysFilter = FILTER_LOCAL_AND_INT;
    g_recordNotices.clear();

    // The match day.
    g_watchedMatch = 0;
    g_steppedMatch = 0;
    g_bowlerOffPlayer = 0;
    g_bowlerOnPlayer = 0;
    g_selectedInnings = -1;
    // Play starts halted but ready for the next ball, with every tick counter at zero.
    g_playState = PLAYSTATE_HALTED;
    g_readyForBall = 1;
    g_ballTickCount = 0;
    g_graphGrowthTicks = 0;
    g_pauseAtOverEnd = 0;
    g_viewedInnings = 0;
    g_sessionStartSeen = 0;
    g_matchOverPosted = 0;
    g_halfTimePosted = 0;
    g_newBowlerPending = 0;
    g_nextBatsmanPending = 0;
    g_userRole = USER_BATTING;
    g_scorePanelView = SCOREPANEL_SCOREBOARD;
    g_matchMessages.clear();
    // -1 means no current match message; the shown message is also reset, so the earlier career's
    // last message does not remain.
    g_currentMessage = -1;
    g_shownMessage = CMatchMessage();
    for (int32_t& part : g_dayEndDate)
        part = 0;
    g_hudMessage.clear();
    g_hudMessageShown = 0;
    g_matchViewCurrentView = 0;

    // News.
    g_shownNewsMessage = -1;
    g_newsScreenSelection = 0;
    g_messageCounter = 0;
    g_unreadMessages = 0;

    // The player shown and the player actions' subjects, and the batting
    // aggression weight the last selection left.
    g_selectedPlayer = -1;
    g_battingAggressionWeight = 0.0f;
    g_comparisonPlayer = 0;
    // A club and player of -1, a default offer and round 0 together stand for no open contract
    // negotiation.
    g_negotiationClub = -1;
    g_negotiationPlayer = -1;
    g_negotiationOffer = CContractOffer();
    g_negotiationRound = 0;
}
