// The match day without a screen: the autoplay clock and the main button,
// the per-ball step over the day's matches with its messages, the bowler and
// batsman choices, the toss, the head to head and the end of the day, on
// matches between clubs of the default world.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "match/match_day_fixture.h"
#include "career/day_simulation.h"
#include "world/shell_seam.h"
#include "data/default_world.h"
#include "data/helpers.h"
#include "data/tables.h"
#include "data/international.h"
#include "match/bowl_plan.h"
#include "match/delivery/match_view.h"
#include "match/flow.h"
#include "match/match.h"
#include "match/match_day.h"
#include "match/match_day_globals.h"
#include "match/match_texts.h"
#include "match/match_types.h"
#include "match/plan_editing.h"
#include "people/history_files.h"
#include "people/team.h"
#include "competitions/custom_series.h"
#include "save/save_game.h"
#include "platform/random.h"
#include "stats/milestone_commentary.h"
#include "app/application.h"
#include "gui/draw.h"
#include "screens/match/match_screen.h"

#include <SDL/SDL_ttf.h>

namespace {

class MatchDayTest : public MatchDayFixture {
protected:
    // Answers whatever the step left: dismisses every message (noting its
    // kind) and confirms every choice with its preselected row, or with the
    // first row that may bowl when that is refused.
    void answer(std::vector<int32_t>& kinds)
    {
        MatchScreenSeam& seam = matchScreenSeam();
        for (int guard = 0; guard < 50 && !g_matchMessages.empty(); ++guard) {
            kinds.push_back(currentMatchMessage().mi_kind);
            m_messages.push_back(currentMatchMessage());
            m_texts.push_back(matchMessageText(*watchedMatch()));
            const size_t choices = seam.m_choicesOpened.size();
            dismissMatchMessage();
            if (seam.m_choicesOpened.size() != choices)
                confirm(seam.m_choice);
        }
    }

    void confirm(const CPlayerChoice& choice)
    {
        CMatch& m = *watchedMatch();
        if (choice.mi_mode == SELECT_NEXT_BATSMAN) {
            int32_t row = choice.mi_selected;
            for (int32_t r = 0; r < 11 && m_lastBatsmanFirst; ++r)
                if (choice.mb_enabled[r])
                    row = r;
            ASSERT_TRUE(confirmNextBatsman(m, row));
            return;
        }
        bool confirmed = confirmNewBowler(m, choice.mi_selected, choice.mi_preselected);
        for (int32_t row = 0; row < 11 && !confirmed; ++row)
            confirmed = choice.mb_enabled[row] && confirmNewBowler(m, row, choice.mi_preselected);
        ASSERT_TRUE(confirmed) << "no bowler could be chosen";
        // As the dialog does once it has closed on the bowler.
        const size_t choices = matchScreenSeam().m_choicesOpened.size();
        promptPendingBatsman();
        if (matchScreenSeam().m_choicesOpened.size() != choices)
            confirm(matchScreenSeam().m_choice);
    }

    // Plays the watched match to its end in the play mode, answering every
    // message and prompt, and going on at the innings break (or stopping
    // there). Returns the kinds of every message posted, in the order the
    // dialog showed them.
    std::vector<int32_t> playToEnd(int32_t mode, bool stopAtInningsBreak = false)
    {
        matchScreenSeam().m_playMode = mode;
        std::vector<int32_t> kinds;
        for (int step = 0; step < 3000; ++step) {
            CMatch& m = *watchedMatch();
            if (m.mi_state == kStateMatchOver && g_matchMessages.empty())
                break;
            if (m.mi_state == kStateInningsBreak && g_matchMessages.empty()) {
                if (stopAtInningsBreak)
                    break;
                EXPECT_EQ(kStateInningsBreak, continueToNextStage());
                continue;
            }
            togglePlayPause();
            for (int tick = 0; tick < 400 && g_playState == PLAYSTATE_RUNNING; ++tick)
                matchDayClockTick();
            answer(kinds);
        }
        return kinds;
    }

    // The restrictions messages that refused a field among those the dialog
    // showed, from the `from`th on; the note of plans set aside refuses none.
    long refusedFields(size_t from = 0) const
    {
        return std::count_if(m_messages.begin() + static_cast<std::ptrdiff_t>(std::min(from, m_messages.size())),
                             m_messages.end(), [](const CMatchMessage& message) {
                                 return message.mi_kind == kMessageFieldRestrictions &&
                                        message.mi_value == kRestrictionsFieldBreaks;
                             });
    }

    // The batting prompt is answered with the last batsman offered rather
    // than the next in the order.
    bool m_lastBatsmanFirst = false;
    std::vector<CMatchMessage> m_messages;   // every message the dialog showed
    std::vector<CMessageText> m_texts;       // and its text as the dialog showed it
};

// One of the bowlers of the side in the field, as the coach sees them
// before any over is bowled: not the side's keeper in the innings, and a
// player with a bowling type (0 is none).
bool isSideBowler(const CMatch& m, int32_t slot)
{
    const CMatchSide& side = m.sheetOf(m.currentInnings().mi_fieldingTeam);
    const int32_t type = getPlayer(checkPlayerNumber(side.mc_players[slot].mi_player)).mi_bowlingType;
    return slot != side.mi_keeperSlot[m.mi_curInnings] && type >= 1 && type <= 6;
}

TEST(MatchDayClock, DelayAndCaptionFollowThePlayMode)
{
    struct Case {
        int32_t mode;
        int32_t legal;
        bool overEnded;
        bool bowls;
        int32_t delay;
    };
    const Case cases[] = {
        {PLAYMODE_MANUAL_BALL, 3, false, false, 0},
        {PLAYMODE_MANUAL_OVER, 0, true, false, 0},  // a new innings counts as a complete over
        {PLAYMODE_MANUAL_OVER, 6, true, false, 0},
        {PLAYMODE_MANUAL_OVER, 6, false, true, 0},  // after an opening wide the over goes on
        {PLAYMODE_MANUAL_OVER, 7, false, true, 0},
        {PLAYMODE_AUTO_SLOW, 0, true, true, 50},
        {PLAYMODE_AUTO_SLOW, 1, false, true, 25},
        {PLAYMODE_AUTO_NORMAL, 12, true, true, 35},
        {PLAYMODE_AUTO_FAST, 6, true, true, 21},
        {PLAYMODE_AUTO_FAST, 8, false, true, 0},
        {PLAYMODE_AUTO_MANIC, 0, true, true, 3},
        {PLAYMODE_AUTO_MANIC, 5, false, true, 0},
    };
    for (const Case& c : cases) {
        int32_t delay = -1;
        EXPECT_EQ(c.bowls, clockDelay(c.mode, c.legal, c.overEnded, delay)) << c.mode << " " << c.legal;
        if (c.bowls) {
            EXPECT_EQ(c.delay, delay) << c.mode << " " << c.legal;
        }
    }

    EXPECT_STREQ("Bowl Ball", mainButtonCaption(PLAYMODE_MANUAL_BALL, PLAYSTATE_RUNNING));
    EXPECT_STREQ("Bowl Over", mainButtonCaption(PLAYMODE_MANUAL_OVER, PLAYSTATE_HALTED));
    EXPECT_STREQ("Continue", mainButtonCaption(PLAYMODE_AUTO_MANIC, PLAYSTATE_HALTED));
    EXPECT_STREQ("Pause", mainButtonCaption(PLAYMODE_AUTO_SLOW, PLAYSTATE_RUNNING));
    EXPECT_STREQ("AUTO: Pretty Quick", playModeCaption(PLAYMODE_AUTO_PRETTY_QUICK));
    EXPECT_STREQ("", playModeCaption(2060));
}

TEST_F(MatchDayTest, ClockBowlsAtThePaceOfEachMode)
{
    addMatch(0, true);
    addMatch(1, false);
    CMatch& m = readyUserMatch(1);
    ASSERT_EQ(1, g_sessionStartSeen);
    ASSERT_EQ(0, m.currentInnings().mi_legalBalls);
    // The first step of a fresh match plays no ball of the watched match but
    // gives the other match its first call.
    EXPECT_EQ(1, db_matches[1]->mb_dayStarted);
    EXPECT_EQ(0, m.currentInnings().mi_legalBalls + m.currentInnings().mi_extraDeliveries);

    MatchScreenSeam& seam = matchScreenSeam();
    auto ticksToBall = [&]() {
        for (int tick = 1; tick <= 200; ++tick)
            if (matchDayClockTick())
                return tick;
        return -1;
    };

    // Mode 2051: the clock never bowls, and the main button plays one ball.
    seam.m_playMode = PLAYMODE_MANUAL_BALL;
    g_playState = PLAYSTATE_RUNNING;
    EXPECT_EQ(-1, ticksToBall());
    g_playState = PLAYSTATE_HALTED;
    const int32_t before = m.currentInnings().mi_legalBalls + m.currentInnings().mi_extraDeliveries;
    togglePlayPause();
    EXPECT_EQ(before + 1, m.currentInnings().mi_legalBalls + m.currentInnings().mi_extraDeliveries);
    EXPECT_EQ(PLAYSTATE_HALTED, g_playState);
    EXPECT_EQ("Bowl Ball", seam.m_mainCaption);
    std::vector<int32_t> kinds;
    answer(kinds);

    // Mode 2053 waits 50 ticks before the first ball of an over and 25
    // before each other ball; 2059 waits 3 and then bowls on every tick.
    struct Pace {
        int32_t mode;
        int32_t overStart;
        int32_t inOver;
    };
    for (const Pace& pace : {Pace{PLAYMODE_AUTO_SLOW, 50, 25}, Pace{PLAYMODE_AUTO_MANIC, 3, 1}}) {
        SCOPED_TRACE(pace.mode);
        seam.m_playMode = pace.mode;
        for (int guard = 0; guard < 12 && m.currentInnings().mi_legalBalls % 6 != 5; ++guard) {
            g_playState = PLAYSTATE_RUNNING;
            ticksToBall();
            answer(kinds);
        }
        g_playState = PLAYSTATE_RUNNING;
        g_ballTickCount = 0;
        const int32_t legal = m.currentInnings().mi_legalBalls;
        int32_t ticks = ticksToBall();
        if (m.currentInnings().mi_legalBalls == legal + 1 && legal % 6 == 5) {
            EXPECT_EQ(pace.inOver, ticks);
        }
        answer(kinds);
        // Now at the start of an over (unless an extra was bowled).
        if (m.currentInnings().mi_legalBalls % 6 == 0) {
            g_playState = PLAYSTATE_RUNNING;
            g_ballTickCount = 0;
            EXPECT_EQ(pace.overStart, ticksToBall());
            answer(kinds);
        }
    }

    // Mode 2052: at the start of an over the clock waits for the button;
    // one press plays the over and play halts when it is complete.
    seam.m_playMode = PLAYMODE_MANUAL_OVER;
    for (int guard = 0; guard < 20 && m.currentInnings().mi_legalBalls % 6 != 0; ++guard) {
        togglePlayPause();
        answer(kinds);
    }
    ASSERT_EQ(0, m.currentInnings().mi_legalBalls % 6);
    g_playState = PLAYSTATE_RUNNING;
    EXPECT_EQ(-1, ticksToBall());
    g_playState = PLAYSTATE_HALTED;
    const int32_t overStart = m.currentInnings().mi_legalBalls;
    for (int guard = 0; guard < 20 && m.currentInnings().mi_legalBalls < overStart + 6; ++guard) {
        if (g_playState == PLAYSTATE_HALTED)
            togglePlayPause();
        else
            matchDayClockTick();
        answer(kinds);
    }
    EXPECT_EQ(overStart + 6, m.currentInnings().mi_legalBalls);
    EXPECT_EQ(PLAYSTATE_HALTED, g_playState);
    EXPECT_EQ("Bowl Over", seam.m_mainCaption);
    EXPECT_EQ(1, m.mb_overByOver);

    // The main button halts a running automatic mode without a ball.
    seam.m_playMode = PLAYMODE_AUTO_NORMAL;
    g_playState = PLAYSTATE_RUNNING;
    const int32_t legal = m.currentInnings().mi_legalBalls;
    togglePlayPause();
    EXPECT_EQ(PLAYSTATE_HALTED, g_playState);
    EXPECT_EQ("Continue", seam.m_mainCaption);
    EXPECT_EQ(legal, m.currentInnings().mi_legalBalls);
    // Starting it plays a ball at once and shows "Pause".
    const int32_t deliveries = m.currentInnings().mi_legalBalls + m.currentInnings().mi_extraDeliveries;
    togglePlayPause();
    EXPECT_EQ(deliveries + 1, m.currentInnings().mi_legalBalls + m.currentInnings().mi_extraDeliveries);
    if (g_matchMessages.empty()) {
        EXPECT_EQ("Pause", seam.m_mainCaption);
    }

    // The graph growth count stops at 50.
    for (int k = 0; k < 80; ++k)
        matchDayClockTick();
    EXPECT_EQ(50, g_graphGrowthTicks);
}

// The clock counts the balls of the innings in play: in the second innings
// "Each Over" plays a whole over from its first ball and halts at its end,
// and the slow pace waits its longer delay before the next over.
TEST_F(MatchDayTest, TheClockFollowsTheOversOfTheSecondInnings)
{
    addMatch(0, true);
    CMatch& m = readyUserMatch(2);   // the user bowls first and bats second
    MatchScreenSeam& seam = matchScreenSeam();
    std::vector<int32_t> kinds;
    seam.m_playMode = PLAYMODE_AUTO_MANIC;
    for (int step = 0; step < 3000 && m.mi_curInnings == 0; ++step) {
        if (m.mi_state == kStateInningsBreak && g_matchMessages.empty()) {
            continueToNextStage();
            continue;
        }
        togglePlayPause();
        for (int tick = 0; tick < 400 && g_playState == PLAYSTATE_RUNNING && m.mi_curInnings == 0; ++tick)
            matchDayClockTick();
        answer(kinds);
    }
    ASSERT_EQ(1, m.mi_curInnings);
    for (int guard = 0; guard < 10 && (m.mi_state != kStatePlay || !g_matchMessages.empty()); ++guard) {
        if (m.mi_state == kStateInningsBreak && g_matchMessages.empty())
            continueToNextStage();
        answer(kinds);
    }
    g_playState = PLAYSTATE_HALTED;

    // Play on to a ball within an over the first innings did not end on.
    const int32_t firstEnd = m.mc_innings[0].mi_legalBalls % 6;
    seam.m_playMode = PLAYMODE_MANUAL_BALL;
    for (int guard = 0; guard < 20 && m.currentInnings().mi_legalBalls % 6 != 0; ++guard) {
        togglePlayPause();
        answer(kinds);
    }
    ASSERT_EQ(0, m.currentInnings().mi_legalBalls % 6);
    ASSERT_EQ(PLAYSTATE_HALTED, g_playState);

    seam.m_playMode = PLAYMODE_MANUAL_OVER;
    const int32_t overStart = m.currentInnings().mi_legalBalls;
    togglePlayPause();
    answer(kinds);
    for (int guard = 0; guard < 200 && g_playState == PLAYSTATE_RUNNING; ++guard) {
        matchDayClockTick();
        answer(kinds);
        if (g_playState == PLAYSTATE_HALTED && m.currentInnings().mi_legalBalls % 6 != 0)
            togglePlayPause();   // a message halted play within the over
    }
    EXPECT_EQ(overStart + 6, m.currentInnings().mi_legalBalls) << "the first innings ended on ball " << firstEnd;
    EXPECT_EQ(PLAYSTATE_HALTED, g_playState);

    // The slow pace waits 50 ticks before the first ball of an over.
    seam.m_playMode = PLAYMODE_AUTO_SLOW;
    g_playState = PLAYSTATE_RUNNING;
    g_ballTickCount = 0;
    int32_t ticks = -1;
    for (int tick = 1; tick <= 200 && ticks < 0; ++tick)
        if (matchDayClockTick())
            ticks = tick;
    EXPECT_EQ(50, ticks);
}

TEST_F(MatchDayTest, AWholeMatchPostsItsEndAndHalfTimeOnce)
{
    addMatch(0, true);
    addMatch(1, false);
    addMatch(2, false);
    CMatch& m = readyUserMatch(2);   // the user bowls first
    const std::vector<int32_t> kinds = playToEnd(PLAYMODE_AUTO_MANIC);
    ASSERT_EQ(kStateMatchOver, m.mi_state);
    EXPECT_EQ(1, std::count(kinds.begin(), kinds.end(), kMessageMatchCompleted));
    EXPECT_EQ(1, std::count(kinds.begin(), kinds.end(), kMessageHalfTime));
    // The user batted second: every wicket but the last of his innings
    // brought a batsman in at his choice, so all the lines add up.
    const CInnings& second = m.mc_innings[1];
    int32_t atCrease = 0;
    for (const CBattingRecord& line : second.mc_batting)
        atCrease += line.mi_dismissal == kHowOutNotOut;
    EXPECT_LE(atCrease, 2);
    EXPECT_EQ(1, matchScreenSeam().m_nextStageShown);
    // The other matches advanced alongside.
    for (size_t i = 1; i < db_matches.size(); ++i)
        EXPECT_GT(db_matches[i]->mc_innings[0].mi_legalBalls, 0);

    // The end of the day plays the others out and opens the scorecard.
    m_game.mi_nextStep = kStepUserMatch;
    EXPECT_EQ(kStateMatchOver, continueToNextStage());
    // Every match of the day, the watched one first, is played out and
    // processed: its players' figures counted and its award made.
    for (const CMatch* other : db_matches) {
        EXPECT_EQ(kStateMatchOver, other->mi_state);
        EXPECT_EQ(1, other->mb_manOfTheMatchSet) << "match " << other->mi_id << " was not processed";
    }
    for (size_t i = 1; i < db_matches.size(); ++i) {
        EXPECT_EQ(0, db_matches[i]->mb_dayStarted);
        EXPECT_EQ(1, db_matches[i]->mb_stepped);
    }
    EXPECT_EQ(kStepUserMatchOver, m_game.mi_nextStep);
    EXPECT_EQ(m.mi_id, matchScreenSeam().m_scorecardMatchId);
    EXPECT_TRUE(g_matchMessages.empty());
    EXPECT_EQ(-1, g_currentMessage);
    EXPECT_EQ(-1, matchview_currentview);
    EXPECT_EQ(m_game.mo_date.mi_day, g_dayEndDate[0]);
    // The game's clock, shown on the scorecard, reads the time the match
    // ended, not the time the user went out for the toss.
    EXPECT_EQ(m.mc_clock.mi_hour, m_game.mo_date.mi_hour);
    EXPECT_EQ(m.mc_clock.mi_minute, m_game.mo_date.mi_minute);
    EXPECT_GE(m.mc_clock.mi_hour * 60 + m.mc_clock.mi_minute, 11 * 60) << "a whole twenty-over match takes hours";
}

TEST_F(MatchDayTest, EndOfDayWaitsForAnotherUserMatch)
{
    addMatch(0, true);
    CMatch& other = addMatch(1, false);
    CMatch& second = addMatch(2, true);
    CMatch& m = readyUserMatch(1);
    m.mi_state = kStateMatchOver;
    m_game.mi_nextStep = kStepUserMatch;
    postMatchMessage(0, kMessageMatchCompleted, 0);
    endMatchDay();
    EXPECT_EQ(kScreenTodaysFixtures, matchScreenSeam().m_screen);
    EXPECT_EQ(kStepWalkQueue, m_game.mi_nextStep);
    EXPECT_TRUE(g_matchMessages.empty());
    EXPECT_EQ(-1, g_currentMessage);
    EXPECT_EQ(0, matchScreenSeam().m_busy);
    EXPECT_EQ(-1, matchScreenSeam().m_scorecardMatchId);
    EXPECT_NE(kStateMatchOver, other.mi_state);   // nothing played out
    EXPECT_EQ(0, other.mi_state == kStateCloseOfPlay);

    // The same when the user's side is the away side of its other match.
    second.mb_userSide1 = 0;
    second.mb_userSide2 = 1;
    matchScreenSeam().m_screen = -1;
    m_game.mi_nextStep = kStepUserMatch;
    endMatchDay();
    EXPECT_EQ(kScreenTodaysFixtures, matchScreenSeam().m_screen);
    EXPECT_EQ(kStepWalkQueue, m_game.mi_nextStep);
    EXPECT_EQ(-1, matchScreenSeam().m_scorecardMatchId);
    EXPECT_NE(kStateMatchOver, other.mi_state);

    // Once the other user match has stopped for the day, the unfinished
    // computer match holds nothing up: it is played out and the watched
    // match's scorecard opens.
    second.mi_state = kStateCloseOfPlay;
    m_game.mi_nextStep = kStepUserMatch;
    endMatchDay();
    EXPECT_EQ(m.mi_id, matchScreenSeam().m_scorecardMatchId);
    EXPECT_EQ(kStepUserMatchOver, m_game.mi_nextStep);
    EXPECT_EQ(kStateMatchOver, other.mi_state);
}

TEST_F(MatchDayTest, ACustomSeriesMatchEndsIntoItsSeries)
{
    addMatch(0, true);
    addMatch(1, false);
    CMatch& m = readyUserMatch(2);
    m_game.mi_gameMode = kGameModeCustomSeries;
    const std::vector<CCustomMatch> savedRows = db_customMatches;
    const int32_t savedCursor = g_customSeriesMatch;
    int32_t savedScore[5];
    std::copy(g_customSeriesScore, g_customSeriesScore + 5, savedScore);
    db_customMatches.assign(5, CCustomMatch());
    for (CCustomMatch& row : db_customMatches)
        row.mi_format = 807;
    g_customSeriesMatch = 2;
    const int32_t score[5] = {1, 1, 0, 0, 5};
    std::copy(score, score + 5, g_customSeriesScore);
    EXPECT_EQ("3rd T20", customSeriesMatchTitle());
    g_customSeriesScore[4] = 1;
    EXPECT_EQ("Only T20 Match", customSeriesMatchTitle());
    g_customSeriesScore[4] = 5;

    // Close of play: the date moves on and the match resumes later.
    const CDate before = m_game.mo_date;
    m.mi_state = kStateCloseOfPlay;
    endMatchDay();
    EXPECT_EQ(kStatePlay, m.mi_state);
    EXPECT_EQ(m.mi_id, matchScreenSeam().m_scorecardMatchId);
    EXPECT_NE(before.mi_day, m_game.mo_date.mi_day);
    EXPECT_EQ(2u, db_matches.size());

    // The finished match joins the archive and its scorecard opens; the
    // other match is not played out.
    playToEnd(PLAYMODE_AUTO_MANIC);
    ASSERT_EQ(kStateMatchOver, m.mi_state);
    const int32_t id = m.mi_id;
    endMatchDay();
    ASSERT_FALSE(db_archivedMatches.empty());
    EXPECT_EQ(id, db_archivedMatches.back()->mi_id);
    EXPECT_EQ(id, matchScreenSeam().m_scorecardMatchId);
    EXPECT_EQ(1u, db_matches.size());
    EXPECT_EQ(2, db_customMatches[2].mi_state);
    EXPECT_FALSE(std::string(g_customSeriesStatus).empty());

    db_customMatches = savedRows;
    g_customSeriesMatch = savedCursor;
    std::copy(savedScore, savedScore + 5, g_customSeriesScore);
    g_customSeriesStatus[0] = 0;
}

TEST_F(MatchDayTest, MessagesShowNewestFirstAndPromptsWaitForTheQueue)
{
    addMatch(0, true);
    readyUserMatch(1);
    MatchScreenSeam& seam = matchScreenSeam();
    g_playState = PLAYSTATE_RUNNING;
    postMatchMessage(0, kMessagePartnership, 0);
    postMatchMessage(0, kMessageWicket, 1);
    EXPECT_EQ(PLAYSTATE_HALTED, g_playState);
    EXPECT_EQ(kStateHalted, watchedMatch()->mi_playState);
    EXPECT_EQ(kMessageWicket, currentMatchMessage().mi_kind);
    EXPECT_EQ(1, seam.m_messageDialogOpen);

    g_newBowlerPending = 1;
    g_nextBatsmanPending = 1;
    dismissMatchMessage();
    EXPECT_EQ(kMessagePartnership, currentMatchMessage().mi_kind);
    EXPECT_TRUE(seam.m_choicesOpened.empty());
    dismissMatchMessage();
    EXPECT_EQ(0, seam.m_messageDialogOpen);
    EXPECT_EQ(-1, g_currentMessage);
    ASSERT_EQ(1u, seam.m_choicesOpened.size());
    EXPECT_EQ(SELECT_NEW_BOWLER, seam.m_choicesOpened[0]);
    EXPECT_EQ(1, g_nextBatsmanPending);
    EXPECT_EQ(PLAYSTATE_HALTED, g_playState);   // dismissing never resumes play

    // The batsman prompt opens once the bowler is confirmed, not before.
    postMatchMessage(0, kMessageNewBallTaken, 0);
    promptPendingBatsman();   // a message on show holds it back
    EXPECT_EQ(1u, seam.m_choicesOpened.size());
    clearMatchMessages();
    confirm(seam.m_choice);
    ASSERT_EQ(2u, seam.m_choicesOpened.size());
    EXPECT_EQ(SELECT_NEXT_BATSMAN, seam.m_choicesOpened[1]);
    EXPECT_EQ(0, g_nextBatsmanPending);

    // An empty queue: the dialog's text is an error title.
    EXPECT_EQ("Error", matchMessageText(*watchedMatch()).ms_title);
    dismissMatchMessage();   // nothing to dismiss
    EXPECT_EQ(-1, g_currentMessage);
}

// Each message comes up with the dialog set for its own kind: dismissing the
// newest of three shows the middle one, with the buttons of that kind.
TEST_F(MatchDayTest, TheDialogFollowsTheKindOfTheMessageNowShown)
{
    addMatch(0, true);
    readyUserMatch(1);
    MatchScreenSeam& seam = matchScreenSeam();
    postMatchMessage(0, kMessagePartnership, 0);
    postMatchMessage(0, kMessageWicket, 1);
    postMatchMessage(0, kMessageNewBallTaken, 0);
    EXPECT_EQ(kMessageNewBallTaken, seam.m_messageKind);
    for (int32_t shown : {kMessageWicket, kMessagePartnership}) {
        dismissMatchMessage();
        EXPECT_EQ(shown, currentMatchMessage().mi_kind);
        EXPECT_EQ(shown, seam.m_messageKind);
        EXPECT_EQ(1, seam.m_messageDialogOpen);
    }
    dismissMatchMessage();
    EXPECT_EQ(0, seam.m_messageDialogOpen);
}

TEST_F(MatchDayTest, MilestonesAreAnnouncedOncePerStep)
{
    addMatch(0, true);
    CMatch& m = readyUserMatch(1);
    CInnings& innings = m.currentInnings();
    // Hold the match so the step plays no ball and only reads the flags.
    auto step = [&]() {
        clearMatchMessages();
        m.mi_playState = kStateHalted;
        playWatchedBall();
        std::vector<int32_t> kinds;
        for (const CMatchMessage& message : g_matchMessages)
            kinds.push_back(message.mi_kind);
        return kinds;
    };
    CPartnership& p = innings.mc_partnerships[0];
    // From 40 to 110 in one ball: 50 and 100, two messages.
    p.mb_milestones[0] = 1;
    p.mb_milestones[1] = 1;
    std::vector<int32_t> kinds = step();
    EXPECT_EQ(2, std::count(kinds.begin(), kinds.end(), kMessagePartnership));
    EXPECT_EQ(100, p.mi_milestoneShown);
    kinds = step();
    EXPECT_EQ(0, std::count(kinds.begin(), kinds.end(), kMessagePartnership));

    // A batsman reaching 52 with his next milestone at 50: one message, then
    // the next is 100; a value off the ladder announces nothing.
    CBattingRecord& line = innings.mc_batting[innings.mi_battingOrder[m.mi_batsmanA]];
    ASSERT_EQ(50, line.mi_nextAnnounce);
    line.mi_strokes[3] = 13;
    kinds = step();
    EXPECT_EQ(1, std::count(kinds.begin(), kinds.end(), kMessageMilestone));
    EXPECT_EQ(100, line.mi_nextAnnounce);
    kinds = step();
    EXPECT_EQ(0, std::count(kinds.begin(), kinds.end(), kMessageMilestone));
    line.mi_nextAnnounce = 0;
    kinds = step();
    EXPECT_EQ(0, std::count(kinds.begin(), kinds.end(), kMessageMilestone));
    line.mi_nextAnnounce = 550;
    line.mi_strokes[5] = 100;
    kinds = step();
    EXPECT_EQ(0, std::count(kinds.begin(), kinds.end(), kMessageMilestone));

    // With the order changed from the team sheet (a batsman sent in out of
    // turn), the runs looked at are those of the line batting at each
    // position, and the message carries that position.
    std::swap(innings.mi_battingOrder[3], innings.mi_battingOrder[7]);
    ASSERT_NE(innings.mi_battingOrder[3], innings.mi_battingOrder[7]);
    CBattingRecord& seventh = innings.mc_batting[innings.mi_battingOrder[7]];
    ASSERT_EQ(50, seventh.mi_nextAnnounce);
    ASSERT_EQ(50, innings.mc_batting[innings.mi_battingOrder[3]].mi_nextAnnounce);
    seventh.mi_strokes[3] = 14;
    kinds = step();
    ASSERT_EQ(1, std::count(kinds.begin(), kinds.end(), kMessageMilestone));
    for (const CMatchMessage& message : g_matchMessages)
        if (message.mi_kind == kMessageMilestone) {
            EXPECT_EQ(7, message.mi_value);
        }
    EXPECT_EQ(100, seventh.mi_nextAnnounce);
    EXPECT_EQ(50, innings.mc_batting[innings.mi_battingOrder[3]].mi_nextAnnounce);
}

TEST_F(MatchDayTest, WicketsOfTheUserBattingSideWaitForTheNextBatsman)
{
    addMatch(0, true);
    CMatch& m = readyUserMatch(1);   // the user bats
    CInnings& innings = m.currentInnings();
    auto wicketStep = [&]() {
        clearMatchMessages();
        g_nextBatsmanPending = 0;
        m.mb_wicketFell = 1;
        m.mi_playState = kStateHalted;
        playWatchedBall();
    };
    // Batsman at position 0 out, caught, with 1 wicket down.
    CBattingRecord& out = innings.mc_batting[innings.mi_battingOrder[0]];
    out.mi_dismissal = kHowOutCaught;
    m.mi_dismissedPos = 0;
    wicketStep();
    ASSERT_EQ(1u, g_matchMessages.size());
    EXPECT_EQ(kMessageWicket, g_matchMessages[0].mi_kind);
    EXPECT_EQ(0, g_matchMessages[0].mi_value);
    EXPECT_EQ(1, g_nextBatsmanPending);

    // The prompt preselects the first batsman yet to bat; the two at the
    // crease are ticked and may not be chosen.
    CPlayerChoice choice = nextBatsmanChoice(m);
    EXPECT_EQ(2, choice.mi_selected);
    EXPECT_EQ(1, choice.mb_ticked[1]);
    EXPECT_EQ(0, choice.mb_enabled[1]);
    EXPECT_EQ(0, choice.mb_enabled[0]);
    EXPECT_EQ(0, choice.mb_declareShown);

    // Choosing the batsman at position 6 swaps him into position 2; the
    // keeper's mark of the innings swaps with the two lines.
    CMatchSide& side = m.battingSheet();
    const int32_t lineAt2 = innings.mi_battingOrder[2];
    const int32_t lineAt6 = innings.mi_battingOrder[6];
    side.setInningsSlotB(lineAt6, m.mi_curInnings);
    m.mi_striker = m.mi_batsmanA;   // the striker was out, mid-over
    innings.mi_legalBalls = 3;
    m.mc_delivery.mi_playOutcome = kOutcomeCaught;
    EXPECT_FALSE(confirmNextBatsman(m, 1));
    ASSERT_TRUE(confirmNextBatsman(m, 6));
    EXPECT_EQ(lineAt6, innings.mi_battingOrder[2]);
    EXPECT_EQ(lineAt2, innings.mi_battingOrder[6]);
    EXPECT_EQ(lineAt2, side.getInningsSlotB(m.mi_curInnings));
    EXPECT_EQ(2, m.mi_batsmanA);
    EXPECT_EQ(2, m.mi_striker);
    EXPECT_EQ(kHowOutNotOut, innings.mc_batting[lineAt6].mi_dismissal);
    EXPECT_EQ(kPartnershipInProgress, innings.mc_partnerships[1].mi_state);

    // A wicket on the last ball of an over: the new man goes to the other
    // end, unless the non-striker was the one out.
    struct Case {
        int32_t outcome;
        bool strikerIsA;
        bool newIsA;
        bool newOnStrike;
    };
    for (const Case& c : {Case{kOutcomeCaught, true, false, false}, Case{kOutcomeNonStrikerRunOut, true, true, true},
                          Case{kOutcomeCaught, false, true, false}}) {
        innings.mc_batting[innings.mi_battingOrder[3]].mi_dismissal = kHowOutDidNotBat;
        innings.mc_batting[innings.mi_battingOrder[4]].mi_dismissal = kHowOutDidNotBat;
        innings.mc_partnerships[1].mi_state = kPartnershipEnded;
        innings.mc_partnerships[1].mi_wicket = 2;
        innings.mc_batting[innings.mi_battingOrder[1]].mi_dismissal = kHowOutBowled;   // 2 down
        m.mi_batsmanA = 2;
        m.mi_batsmanB = 1;
        m.mi_striker = c.strikerIsA ? 2 : 1;
        innings.mi_legalBalls = 12;
        m.mb_lastBallExtra = 0;
        m.mc_delivery.mi_playOutcome = c.outcome;
        ASSERT_TRUE(confirmNextBatsman(m, 3));
        const int32_t n = innings.countWicketsFallen() + 1;
        EXPECT_EQ(c.newIsA, m.mi_batsmanA == n) << c.outcome << c.strikerIsA;
        EXPECT_EQ(c.newOnStrike, m.mi_striker == n) << c.outcome << c.strikerIsA;
        innings.mc_batting[innings.mi_battingOrder[1]].mi_dismissal = kHowOutNotOut;
    }
}

TEST_F(MatchDayTest, TheUserFieldingSideChoosesItsBowlers)
{
    addMatch(0, true);
    CMatch& m = readyUserMatch(2);   // the user bowls
    CInnings& innings = m.currentInnings();
    ASSERT_TRUE(m.isRunByUser(innings.mi_fieldingTeam));
    // A wicket of the batting computer side leaves no prompt pending.
    clearMatchMessages();
    m.mb_wicketFell = 1;
    m.mi_playState = kStateHalted;
    innings.mc_batting[innings.mi_battingOrder[0]].mi_dismissal = kHowOutBowled;
    playWatchedBall();
    EXPECT_EQ(0, g_nextBatsmanPending);

    const CMatchSide& side = m.sheetOf(innings.mi_fieldingTeam);
    const int32_t keeper = side.getInningsSlotB(m.mi_curInnings);
    m.mi_endBowler1 = keeper == 3 ? 4 : 3;
    m.mi_endBowler2 = keeper == 5 ? 6 : 5;
    m.mi_bowler = m.mi_endBowler1;
    CPlayerChoice choice = newBowlerChoice(m);
    EXPECT_EQ(0, choice.mb_enabled[keeper]);
    EXPECT_EQ(0, choice.mb_enabled[m.mi_endBowler2]);
    EXPECT_EQ(0, choice.mb_ticked[m.mi_endBowler2]) << "the bowler of the last over is no second choice";
    EXPECT_EQ(m.mi_endBowler1, choice.mi_selected);
    EXPECT_EQ(choice.mi_selected, choice.mi_preselected);

    // The keeper, the bowler of the last over and one past the limit are
    // refused, the preselected one too once he has bowled his overs.
    EXPECT_FALSE(confirmNewBowler(m, keeper, choice.mi_preselected));
    EXPECT_FALSE(confirmNewBowler(m, m.mi_endBowler2, choice.mi_preselected));
    int32_t other = 0;
    while (other == keeper || other == m.mi_endBowler1 || other == m.mi_endBowler2)
        ++other;
    innings.mc_bowling[other].mi_balls = 24;
    EXPECT_FALSE(confirmNewBowler(m, other, choice.mi_preselected));
    innings.mc_bowling[other].mi_balls = 12;
    innings.mc_bowling[other].mi_spellBalls = 7;
    ASSERT_TRUE(confirmNewBowler(m, other, choice.mi_preselected));
    EXPECT_EQ(other, m.mi_endBowler1);
    EXPECT_EQ(other, m.mi_bowler);
    EXPECT_EQ(0, innings.mc_bowling[other].mi_spellBalls);
    CBowlingRecord& due = innings.mc_bowling[other];
    due.mi_balls = 24;
    due.mi_spellBalls = 9;
    EXPECT_FALSE(confirmNewBowler(m, other, other));
    EXPECT_EQ(9, due.mi_spellBalls);

    // A required change posts its message and leaves the prompt pending.
    clearMatchMessages();
    m.mi_playState = 609;
    playWatchedBall();
    ASSERT_FALSE(g_matchMessages.empty());
    EXPECT_EQ(kMessageBowlingChange, g_matchMessages[0].mi_kind);
    EXPECT_EQ(1, g_matchMessages[0].mi_value);
    EXPECT_EQ(1, g_newBowlerPending);
    const CMessageText text = matchMessageText(m);
    EXPECT_EQ("Bowling Change Required", text.ms_title);
}

// A bowler too tired to go on is named in the message of the change the
// user must make, at whichever end he was due to bowl.
TEST_F(MatchDayTest, TheExhaustedMessageNamesTheBowlerDueAtHisEnd)
{
    addMatch(0, true);
    CMatch& m = readyUserMatch(2);   // the user bowls
    CInnings& innings = m.currentInnings();
    ASSERT_TRUE(m.isRunByUser(innings.mi_fieldingTeam));
    CMatchSide& side = m.sheetOf(innings.mi_fieldingTeam);
    const int32_t keeper = side.getInningsSlotB(m.mi_curInnings);
    const int32_t end1 = keeper == 3 ? 4 : 3;
    const int32_t end2 = keeper == 5 ? 6 : 5;
    auto surname = [&](int32_t slot) {
        return std::string(db_players[static_cast<size_t>(innings.mc_bowling[slot].mi_player)].ms_surname);
    };
    ASSERT_NE(surname(end1), surname(end2));
    for (const bool atEnd1 : {true, false}) {
        SCOPED_TRACE(atEnd1 ? "due at end 1" : "due at end 2");
        const int32_t tired = atEnd1 ? end1 : end2;
        const int32_t fresh = atEnd1 ? end2 : end1;
        m.mi_endBowler1 = end1;
        m.mi_endBowler2 = end2;
        m.mi_bowler = tired;
        side.mc_players[tired].mf_stamina = 30.0f;
        side.mc_players[fresh].mf_stamina = 100.0f;
        m.mi_playState = kStatePlay;
        g_newBowlerPending = 0;
        clearMatchMessages();
        playWatchedBall();
        EXPECT_EQ(1, g_newBowlerPending);
        int32_t found = -1;
        for (size_t k = 0; k < g_matchMessages.size(); ++k)
            if (g_matchMessages[k].mi_kind == kMessageBowlingChange)
                found = static_cast<int32_t>(k);
        ASSERT_GE(found, 0);
        const CMatchMessage& message = g_matchMessages[static_cast<size_t>(found)];
        EXPECT_EQ(2, message.mi_value);
        EXPECT_EQ(tired, message.mi_innings);
        g_currentMessage = found;
        const CMessageText text = matchMessageText(m);
        ASSERT_EQ(2u, text.mvo_lines.size());
        EXPECT_EQ(surname(tired) + " is exhausted, and unable to continue bowling", text.mvo_lines[1].ms_text);
    }
    clearMatchMessages();
}

// "Pausing at end of over" (Q while play runs on its own) halts play once
// the over in progress is complete, not before, and the request is then
// spent. An over cut short by a message (a wicket, the innings' end) halts
// for that instead, and the next over is tried.
TEST_F(MatchDayTest, APauseAskedForInTheOverHaltsPlayAtItsEnd)
{
    addMatch(0, true);
    CMatch& m = readyUserMatch(1);
    MatchScreenSeam& seam = matchScreenSeam();
    seam.m_playMode = PLAYMODE_AUTO_MANIC;
    std::vector<int32_t> kinds;
    int honoured = 0;
    for (int attempt = 0; attempt < 30 && honoured < 2 && m.mi_state == kStatePlay; ++attempt) {
        const int32_t overEnd = (m.currentInnings().mi_legalBalls / 6 + 1) * 6;
        g_pauseAtOverEnd = 1;
        g_playState = PLAYSTATE_RUNNING;
        g_ballTickCount = 0;
        for (int tick = 0; tick < 400 && g_playState == PLAYSTATE_RUNNING; ++tick) {
            matchDayClockTick();
            if (g_playState == PLAYSTATE_RUNNING) {
                ASSERT_LT(m.currentInnings().mi_legalBalls, overEnd) << "play ran on past the over's end";
                ASSERT_EQ(1, g_pauseAtOverEnd) << "the request was dropped within the over";
            }
        }
        ASSERT_EQ(PLAYSTATE_HALTED, g_playState) << "play never halted";
        if (!g_matchMessages.empty() || m.mi_state != kStatePlay) {
            answer(kinds);
            continue;
        }
        EXPECT_EQ(overEnd, m.currentInnings().mi_legalBalls);
        EXPECT_EQ(0, g_pauseAtOverEnd);
        EXPECT_EQ("Continue", seam.m_mainCaption);
        ++honoured;
    }
    EXPECT_EQ(2, honoured) << "no over ran to its end uninterrupted";
}

TEST_F(MatchDayTest, TheTossForAComputerAndAUserWin)
{
    CMatch& m = addMatch(0, true);
    m.mi_tossWinner = m.mi_team2;   // the computer's side wins
    int32_t state = TOSS_PENDING, decision = TOSS_DECISION_NONE;
    bool userWon = true;
    tossTheCoin(m, state, decision, userWon);
    EXPECT_EQ(TOSS_WON_SIDE2, state);
    EXPECT_FALSE(userWon);
    EXPECT_EQ(m.mi_tossDecision == 1 ? TOSS_DECISION_BAT : TOSS_DECISION_BOWL, decision);
    EXPECT_EQ(m.mi_tossDecision == 1 ? m.mi_team2 : m.mi_team1, m.mi_battingTeam);

    CMatch& n = addMatch(1, true);
    n.mi_tossWinner = n.mi_team1;
    state = TOSS_PENDING;
    decision = TOSS_DECISION_NONE;
    tossTheCoin(n, state, decision, userWon);
    EXPECT_EQ(TOSS_WON_SIDE1, state);
    EXPECT_TRUE(userWon);
    EXPECT_EQ(TOSS_DECISION_NONE, decision);
    chooseTossDecision(n, 2, decision);
    EXPECT_EQ(TOSS_DECISION_BOWL, decision);
    EXPECT_EQ(n.mi_team2, n.mi_battingTeam);
    EXPECT_EQ(n.mi_team1, n.mi_fieldingTeam);
    const size_t events = n.mvo_events.size();
    recordFirstInningsStart(n);
    ASSERT_EQ(events + 1, n.mvo_events.size());
    EXPECT_EQ(kEventInningsStart, n.mvo_events.back().mi_kind);
    EXPECT_EQ(-1, n.mvo_events.back().mi_values[0]);
    EXPECT_EQ(n.mi_team2, n.mvo_events.back().mi_values[1]);
}

TEST(MatchDayHeadToHead, LinesAndWinPercentages)
{
    CIntRecord none;
    std::vector<std::string> lines = headToHeadLines(kMatchT20i, none, none);
    ASSERT_EQ(6u, lines.size());
    EXPECT_EQ("T20I Matches", lines[0]);
    EXPECT_EQ("0 - WON - 0", lines[1]);
    EXPECT_EQ("0.00 - WinPer - 0.00", lines[5]);
    CIntRecord a, b;
    a.mi_won = 1;
    a.mi_lost = 1;
    b.mi_won = 1;
    b.mi_lost = 1;
    EXPECT_EQ("50.00", winPercentText(a));
    lines = headToHeadLines(kMatchTest, a, b);
    ASSERT_EQ(5u, lines.size());
    EXPECT_EQ("0 - DRAWN - 0", lines[2]);
    EXPECT_TRUE(headToHeadLines(kMatchYouthTwenty, a, b).empty());
}

// Every row of the head to head puts the first side's figure on the left and
// the second side's on the right, each from its own record, in both the
// Test and the limited-overs layouts. (Seen failing with the LOST row's sides
// swapped.)
TEST(MatchDayHeadToHead, EveryRowPutsEachSidesOwnFigureOnItsSide)
{
    CIntRecord a, b;
    a.mi_won = 7;
    a.mi_lost = 3;
    a.mi_drawn = 5;
    a.mi_tied = 1;
    a.mi_noResult = 2;
    b.mi_won = 3;
    b.mi_lost = 7;
    b.mi_drawn = 4;   // each side's draws, ties and no results are its own
    b.mi_tied = 0;
    b.mi_noResult = 6;
    const std::vector<std::string> test = {"Test Matches", "7 - WON - 3", "5 - DRAWN - 4", "3 - LOST - 7",
                                           "43.75 - WinPer - 21.43"};
    EXPECT_EQ(test, headToHeadLines(kMatchTest, a, b));
    const std::vector<std::string> odi = {"ODI Matches",   "7 - WON - 3", "1 - TIED - 0", "3 - LOST - 7",
                                          "2 - NR - 6",    "43.75 - WinPer - 21.43"};
    EXPECT_EQ(odi, headToHeadLines(kMatchOdi, a, b));
    std::vector<std::string> reversed = headToHeadLines(kMatchT20i, b, a);
    ASSERT_EQ(6u, reversed.size());
    EXPECT_EQ("3 - WON - 7", reversed[1]);
    EXPECT_EQ("0 - TIED - 1", reversed[2]);
    EXPECT_EQ("7 - LOST - 3", reversed[3]);
    EXPECT_EQ("6 - NR - 2", reversed[4]);
}

// Each line of a message has its place, alignment, colour and font.
TEST_F(MatchDayTest, MessageLinesKeepTheirPlacesAndColours)
{
    addMatch(0, true);
    CMatch& m = readyUserMatch(1);
    const int32_t savedType = m.mi_type;
    const int32_t savedResume1 = g_resumeValue1;
    const int32_t savedResume2 = g_resumeValue2;
    const CBowlingRecord& bowler = m.currentInnings().mc_bowling[4];
    const std::string surname = db_players[static_cast<size_t>(bowler.mi_player)].ms_surname;
    struct Line {
        int32_t x, y, alignment, colour, font;
        std::string text;
    };
    struct Case {
        int32_t kind, value;
        std::vector<Line> lines;
    };
    const Case cases[] = {
        {kMessageBowlingChange, 1,
         {{270, 60, 3, 2, 1, "You are required to select a new bowler"},
          {270, 95, 3, 7, 1,
           surname + " has bowled the maximum of " + std::to_string(m.mc_playingConditions.mi_maxBowlerOvers) +
               " overs"}}},
        {kMessageBowlingChange, 2,
         {{270, 60, 3, 2, 1, "You are required to select a new bowler"},
          {270, 95, 3, 7, 1, surname + " is exhausted, and unable to continue bowling"}}},
        {kMessageRainBackOn, 0,
         {{20, 45, 1, 7, 1, "The players are back on"},
          {20, 65, 1, 7, 1, "They were off the field for 40 minutes"},
          {20, 85, 1, 7, 1, "3 overs have been lost"}}},
        {kMessageLightInspection, 0, {{20, 45, 1, 7, 1, "The umpires are inspecting the light conditions"}}},
    };
    m.mi_type = kMatchFirstClass;   // the rain message of a multi-day match
    g_resumeValue1 = 40;
    g_resumeValue2 = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", value " << c.value);
        clearMatchMessages();
        postMatchMessage(4, c.kind, c.value);
        const CMessageText text = matchMessageText(m);
        ASSERT_EQ(c.lines.size(), text.mvo_lines.size());
        for (size_t k = 0; k < c.lines.size(); ++k) {
            const Line& e = c.lines[k];
            const CMessageLine& l = text.mvo_lines[k];
            EXPECT_EQ(e.text, l.ms_text);
            EXPECT_EQ(e.x, l.mi_x) << e.text;
            EXPECT_EQ(e.y, l.mi_y) << e.text;
            EXPECT_EQ(e.alignment, l.mi_alignment) << e.text;
            EXPECT_EQ(e.colour, l.mi_colour) << e.text;
            EXPECT_EQ(e.font, l.mi_font) << e.text;
        }
    }
    clearMatchMessages();
    m.mi_type = savedType;
    g_resumeValue1 = savedResume1;
    g_resumeValue2 = savedResume2;
}

// The places of every line of the messages a whole watched match posts:
// the batting block of a fall of wicket and of a milestone (name, dismissal,
// runs at the right, the counts along y 115, the fall and the last
// partnership along y 145), the result of the finished match and of the
// first innings, each line found by its words; then the messages of one
// fixed line.
TEST_F(MatchDayTest, MessageBlocksOfAPlayedMatchKeepTheirPlaces)
{
    seedRandom(5);
    addMatch(0, true);
    CMatch& m = readyUserMatch(1);
    m.mb_viewed = 1;
    const std::vector<int32_t> kinds = playToEnd(PLAYMODE_AUTO_MANIC);
    ASSERT_EQ(kStateMatchOver, m.mi_state);
    ASSERT_EQ(kinds.size(), m_texts.size());

    struct Place {
        const char* prefix;
        int32_t x, y, alignment, colour, font;
    };
    const Place counts[] = {
        {"Minutes: ", 20, 115, 1, 2, 1},           {"Balls Faced: ", 170, 115, 1, 2, 1},
        {"Fours: ", 320, 115, 1, 2, 1},            {"Sixes: ", 470, 115, 1, 2, 1},
        {"Strike Rate: ", 620, 115, 1, 2, 1},      {"FOW: ", 20, 145, 1, 2, 1},
        {"Last Partnership: ", 170, 145, 1, 2, 1},
    };
    auto expectPlace = [](const CMessageLine& l, int32_t x, int32_t y, int32_t alignment, int32_t colour,
                          int32_t font) {
        EXPECT_EQ(x, l.mi_x) << l.ms_text;
        EXPECT_EQ(y, l.mi_y) << l.ms_text;
        EXPECT_EQ(alignment, l.mi_alignment) << l.ms_text;
        EXPECT_EQ(colour, l.mi_colour) << l.ms_text;
        EXPECT_EQ(font, l.mi_font) << l.ms_text;
    };
    int32_t wickets = 0, milestones = 0, results = 0;
    for (size_t k = 0; k < kinds.size(); ++k) {
        const CMessageText& text = m_texts[k];
        if (kinds[k] == kMessageWicket || kinds[k] == kMessageMilestone) {
            const bool wicket = kinds[k] == kMessageWicket;
            (wicket ? wickets : milestones) += 1;
            std::vector<const CMessageLine*> lines;
            for (const CMessageLine& l : text.mvo_lines)
                if (l.mi_colour != 10)   // the career notes have their own test
                    lines.push_back(&l);
            ASSERT_EQ(wicket ? 10u : 8u, lines.size()) << text.ms_title;
            expectPlace(*lines[0], 30, 45, 1, 2, 2);     // the batsman's name
            expectPlace(*lines[1], 30, 85, 1, 7, 1);     // how out
            if (!wicket) {
                EXPECT_EQ("not out", lines[1]->ms_text);
            }
            expectPlace(*lines[2], 740, 45, 2, 2, 2);    // his runs, ending at 740
            EXPECT_EQ(std::string::npos, lines[2]->ms_text.find_first_not_of("0123456789"));
            for (size_t c = 0; c + 3 < lines.size(); ++c) {
                const CMessageLine& l = *lines[c + 3];
                EXPECT_EQ(0u, l.ms_text.rfind(counts[c].prefix, 0)) << l.ms_text;
                expectPlace(l, counts[c].x, counts[c].y, counts[c].alignment, counts[c].colour, counts[c].font);
            }
        } else if (kinds[k] == kMessageMatchCompleted || kinds[k] == kMessageHalfTime) {
            ++results;
            ASSERT_FALSE(text.mvo_lines.empty());
            expectPlace(text.mvo_lines[0], 20, 45, 1, 2, 1);
            EXPECT_EQ(620, text.mvo_lines[0].mi_right);
            if (kinds[k] == kMessageHalfTime) {
                ASSERT_EQ(2u, text.mvo_lines.size());
                expectPlace(text.mvo_lines[1], 20, 75, 1, 2, 1);
                EXPECT_EQ(0u, text.mvo_lines[1].ms_text.rfind("At ", 0));
            }
        }
    }
    EXPECT_GT(wickets, 0);
    EXPECT_GT(milestones, 0);
    EXPECT_EQ(2, results);

    // The messages of one fixed line.
    const struct {
        int32_t kind;
        int32_t x, y, alignment, colour;
        const char* text;
    } fixed[] = {
        {kMessageDeclared, 270, 40, 3, 2, "The innings has been declared"},
        {kMessageFollowOn, 20, 40, 1, 2, "The follow on has been enforced"},
        {kMessageNewBallTaken, 20, 45, 1, 2, "The fielding side has taken the new ball."},
        {kMessageNewBallAvailable, 20, 45, 1, 2, "A new ball is now available."},
        {kMessageRainOff, 20, 45, 1, 7, "The players have gone off for rain"},
        {kMessageRainInspection, 20, 45, 1, 7, "The umpires are inspecting the pitch"},
        {kMessageLightOff, 20, 45, 1, 7, "The players have gone off bad light"},
    };
    for (const auto& f : fixed) {
        clearMatchMessages();
        postMatchMessage(0, f.kind, 0);
        const CMessageText text = matchMessageText(m);
        ASSERT_EQ(1u, text.mvo_lines.size()) << f.kind;
        EXPECT_EQ(f.text, text.mvo_lines[0].ms_text);
        expectPlace(text.mvo_lines[0], f.x, f.y, f.alignment, f.colour, 1);
    }

    // The rain picture follows how hard it rains: light to 15, heavy from 60.
    const float savedRain = m.mc_conditions.mf_rain;
    const struct {
        float rain;
        int32_t picture;
    } rains[] = {{0.0f, 111}, {15.0f, 111}, {15.5f, 112}, {59.5f, 112}, {60.0f, 113}, {100.0f, 113}};
    for (const auto& r : rains) {
        m.mc_conditions.mf_rain = r.rain;
        clearMatchMessages();
        postMatchMessage(0, kMessageRainOff, 0);
        const CMessageText text = matchMessageText(m);
        EXPECT_EQ(r.picture, text.mi_picture) << r.rain;
        EXPECT_EQ(360, text.mi_pictureX);
        EXPECT_EQ(45, text.mi_pictureY);
    }
    m.mc_conditions.mf_rain = savedRain;
    clearMatchMessages();
}

// The wicket that ends an innings is shown once the next innings has begun:
// the message names the batsman and the fall of that innings, not the one in
// play.
TEST_F(MatchDayTest, LastWicketMessageReadsItsOwnInnings)
{
    seedRandom(5);
    addMatch(0, true);
    CMatch& m = readyUserMatch(1);
    m.mb_viewed = 1;
    playToEnd(PLAYMODE_AUTO_MANIC, true);
    ASSERT_EQ(kStateInningsBreak, m.mi_state);
    // The last fall of wicket of the first innings, as the engine posted it
    // and the dialog showed it.
    size_t last = m_messages.size();
    for (size_t k = 0; k < m_messages.size(); ++k)
        if (m_messages[k].mi_kind == kMessageWicket && m_messages[k].mi_innings == 0)
            last = k;
    ASSERT_LT(last, m_messages.size()) << "no wicket fell in the first innings";
    const CMatchMessage held = m_messages[last];
    const CMessageText shown = m_texts[last];

    // The second innings begun, a ball or more bowled, and the message read
    // again (as one left unanswered is): the same lines, from its own innings.
    ASSERT_EQ(kStateInningsBreak, continueToNextStage());
    ASSERT_EQ(1, m.mi_curInnings);
    std::vector<int32_t> kinds;
    for (int step = 0; step < 20 && m.mc_innings[1].mi_legalBalls < 6; ++step) {
        togglePlayPause();
        for (int tick = 0; tick < 400 && g_playState == PLAYSTATE_RUNNING; ++tick)
            matchDayClockTick();
        answer(kinds);
    }
    ASSERT_GT(m.mc_innings[1].mi_legalBalls, 0);
    g_matchMessages.push_back(held);
    g_currentMessage = 0;
    const CMessageText text = matchMessageText(m);
    EXPECT_EQ("Fall of Wicket", text.ms_title);
    // The career notes wrapped between the rules are those of the last ball
    // bowled; every other line is the message's own.
    const auto ownLines = [](const CMessageText& t) {
        std::vector<std::string> lines;
        for (const CMessageLine& l : t.mvo_lines)
            if (l.mi_right < 0)
                lines.push_back(l.ms_text);
        return lines;
    };
    EXPECT_EQ(ownLines(shown), ownLines(text));
    EXPECT_GE(ownLines(text).size(), 8u);
    clearMatchMessages();
}

// Batsmen sent in out of order take the next free batting places: each fall
// of wicket message names the batsman at the dismissed batting position.
TEST_F(MatchDayTest, FallOfWicketNamesTheBatsmanAtTheDismissedPosition)
{
    seedRandom(5);
    addMatch(0, true);
    CMatch& m = readyUserMatch(1);
    m.mb_viewed = 1;
    m_lastBatsmanFirst = true;
    playToEnd(PLAYMODE_AUTO_MANIC, true);
    const CInnings& innings = m.mc_innings[0];
    int outOfOrder = 0;
    for (size_t k = 0; k < m_messages.size(); ++k) {
        const CMatchMessage& message = m_messages[k];
        if (message.mi_kind != kMessageWicket || message.mi_innings != 0)
            continue;
        const int32_t line = innings.mi_battingOrder[message.mi_value];
        const CPlayer& p = db_players[static_cast<size_t>(innings.mc_batting[line].mi_player)];
        ASSERT_FALSE(m_texts[k].mvo_lines.empty());
        EXPECT_EQ(std::string(p.ms_initials) + " " + p.ms_surname, m_texts[k].mvo_lines[0].ms_text)
            << "batting position " << message.mi_value;
        outOfOrder += line != message.mi_value ? 1 : 0;
    }
    EXPECT_GT(outOfOrder, 0) << "no batsman out from a place not his line's";
    clearMatchMessages();
}

TEST_F(MatchDayTest, MessageTextsReadTheLiveMatch)
{
    addMatch(0, true);
    CMatch& m = readyUserMatch(1);
    CInnings& innings = m.currentInnings();
    // Caught and bowled: the bowler's surname once.
    CBattingRecord& line = innings.mc_batting[innings.mi_battingOrder[0]];
    CBowlingRecord& bowler = innings.mc_bowling[4];
    line.mi_dismissal = kHowOutCaught;
    line.mi_bowlerLine = 4;
    line.mi_fielder = bowler.mi_player;
    innings.mc_partnerships[0].mi_totalAtFall = 37;
    innings.mc_partnerships[0].mi_wicket = 1;
    postMatchMessage(0, kMessageWicket, 0);
    CMessageText text = matchMessageText(m);
    EXPECT_EQ("Fall of Wicket", text.ms_title);
    const std::string expected = std::string("c & b ") + db_players[static_cast<size_t>(bowler.mi_player)].ms_surname;
    bool found = false, fow = false;
    for (const CMessageLine& l : text.mvo_lines) {
        found = found || l.ms_text == expected;
        fow = fow || l.ms_text == "FOW: 37/1";
    }
    EXPECT_TRUE(found);
    EXPECT_TRUE(fow);
    EXPECT_EQ(kMessageWicket, g_shownMessage.mi_kind);
    // The Australian order: wickets first.
    text = matchMessageText(m, true);
    EXPECT_TRUE(std::any_of(text.mvo_lines.begin(), text.mvo_lines.end(),
                            [](const CMessageLine& l) { return l.ms_text == "FOW: 1/37"; }));

    // Session statistics: 24 balls are 4 overs, 27 are 4.3.
    clearMatchMessages();
    m.mi_sessionNo = 1;
    for (int32_t balls : {24, 27}) {
        m.mc_sessions[0].mi_balls = balls;
        postMatchMessage(0, kMessageLunch, 0);
        text = matchMessageText(m);
        EXPECT_EQ("Day 1 - Lunch", text.ms_title);
        const std::string overs = balls == 24 ? "Overs: 4" : "Overs: 4.3";
        EXPECT_TRUE(std::any_of(text.mvo_lines.begin(), text.mvo_lines.end(),
                                [&](const CMessageLine& l) { return l.ms_text == overs; }));
    }
}

// A match watched on the screen, played through: what the engine records
// of each ball reaches the screens. The pitch map lists where the balls
// pitched, the chances the engine marked are the balls' chance marks, every
// partnership step the engine reached is announced once, and a batting
// message prints the career notes of its ball.
TEST_F(MatchDayTest, AWatchedMatchFeedsThePitchMapChancesPartnershipsAndCareerNotes)
{
    seedRandom(5);
    addMatch(0, true);
    CMatch& m = readyUserMatch(1);
    m.mb_viewed = 1;   // as the match screen marks the match it shows
    const std::vector<int32_t> kinds = playToEnd(PLAYMODE_AUTO_MANIC);
    ASSERT_EQ(kStateMatchOver, m.mi_state);

    // The pitch map of each innings: one entry a ball, every one on the
    // pitch in front of the batsman, with the record's chance and wicket.
    const int32_t savedInnings = g_selectedInnings;
    size_t listed = 0, chances = 0, wickets = 0;
    for (int32_t innings = 0; innings < 2; ++innings) {
        std::vector<CPitchMapBall> list;
        g_selectedInnings = innings;
        m.listMatchRecords(list, -1);
        std::vector<const CMatchViewRecord*> records;
        for (const CMatchViewRecord& r : m.mvo_ballRecords)
            if (r.mi_innings == innings)
                records.push_back(&r);
        ASSERT_EQ(records.size(), list.size()) << innings;
        ASSERT_GE(list.size(), 20u) << innings;
        for (size_t k = 0; k < list.size(); ++k) {
            const CPitchMapBall& ball = list[k];
            EXPECT_GE(ball.mf_x, 0.0f) << innings << " ball " << k; // a wide may pitch on the edge
            EXPECT_LT(ball.mf_x, 20.0f) << innings << " ball " << k;
            EXPECT_GT(ball.mf_y, 0.0f) << innings << " ball " << k;
            EXPECT_LT(ball.mf_y, 48.0f) << innings << " ball " << k;
            EXPECT_EQ(records[k]->mb_appealMarker != 0, ball.mb_chance != 0);
            EXPECT_EQ(records[k]->mi_outcome >= 300 && records[k]->mi_outcome <= 600, ball.mb_wicket != 0);
            chances += ball.mb_chance;
            wickets += ball.mb_wicket;
        }
        listed += list.size();
    }
    g_selectedInnings = savedInnings;
    EXPECT_EQ(m.mvo_ballRecords.size(), listed);
    EXPECT_GT(chances, 0u) << "the engine marked no chance in a whole match";
    EXPECT_EQ(static_cast<size_t>(m.mc_innings[0].countWicketsFallen() + m.mc_innings[1].countWicketsFallen()),
              wickets);

    // One "Partnership" message for every step any partnership reached.
    int32_t steps = 0;
    for (const CInnings& innings : m.mc_innings)
        for (const CPartnership& p : innings.mc_partnerships)
            for (uint8_t reached : p.mb_milestones)
                steps += reached;
    ASSERT_GT(steps, 0) << "no partnership reached fifty: choose another seed";
    EXPECT_EQ(steps, std::count(kinds.begin(), kinds.end(), kMessagePartnership));

    // The career notes, drawn between the rules of the batting messages
    // only, and in the fall of some wicket.
    ASSERT_EQ(kinds.size(), m_texts.size());
    int notedWickets = 0;
    for (size_t k = 0; k < kinds.size(); ++k) {
        int notes = 0;
        for (const CMessageLine& line : m_texts[k].mvo_lines)
            if (line.mi_colour == 10) {
                ++notes;
                EXPECT_FALSE(line.ms_text.empty());
                EXPECT_EQ(660, line.mi_right);
                EXPECT_TRUE(line.mi_y == 195 || line.mi_y == 176 || line.mi_y == 209) << line.mi_y;
                // Below the rule at 172, and two lines of the 15-point font
                // (18 pixels apart) end inside the dialog's 245 pixels.
                EXPECT_GT(line.mi_y, 172);
                EXPECT_LE(line.mi_y + 2 * 18, 245) << line.ms_text;
            }
        if (kinds[k] != kMessageWicket && kinds[k] != kMessageMilestone) {
            EXPECT_EQ(0, notes) << kinds[k];
        }
        if (kinds[k] == kMessageWicket && notes > 0)
            ++notedWickets;
    }
    EXPECT_GT(notedWickets, 0) << "no fall of wicket showed a career note";

    // Laid out in our font in the Fall of Wicket dialog (245 pixels below
    // its title bar): every note row starts below the rule at 172 and ends
    // left of the rule at 663 and above the bottom edge, and each row
    // starts below the end of the row before, the second note's first row
    // below the first note's last.
    const bool started = TTF_WasInit() == 0;
    ASSERT_EQ(0, started ? TTF_Init() : 0);
    CApplication fonts;
    for (int slot = 0; slot < kApplicationFontCount; ++slot)
        fonts.map_fonts[slot] = TTF_OpenFont(kFontFile, kApplicationFontSizes[slot]);
    CApplication* const savedApplication = g_application;
    g_application = &fonts;
    int bothNotes = 0;
    for (size_t k = 0; k < kinds.size(); ++k) {
        if (kinds[k] != kMessageWicket)
            continue;
        int notes = 0;
        for (const CMessageLine& line : m_texts[k].mvo_lines)
            notes += line.mi_colour == 10;
        bothNotes += notes == 2;
        std::vector<MatchMessageRow> rows;
        for (const MatchMessageRow& row : layoutMatchMessage(m_texts[k], 245))
            if (row.colour == 10)
                rows.push_back(row);
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.y < b.y; });
        int end = 173;
        for (const MatchMessageRow& row : rows) {
            TTF_Font* font = fonts.map_fonts[row.fontSlot];
            ASSERT_NE(nullptr, font);
            int w = 0;
            int h = 0;
            TTF_SizeText(font, row.text.c_str(), &w, &h);
            EXPECT_GE(row.y, end) << row.text;
            EXPECT_LE(row.x + w, 663) << row.text;
            end = row.y + TTF_FontLineSkip(font);
            EXPECT_LE(end, 245) << row.text;
        }
    }
    g_application = savedApplication;
    for (TTF_Font*& font : fonts.map_fonts) {
        if (font)
            TTF_CloseFont(font);
        font = nullptr;
    }
    if (started)
        TTF_Quit();
    EXPECT_GT(bothNotes, 0) << "no fall of wicket showed both career notes";
}

// Whole watched matches in which fifties come on the ball that ends an
// innings: every partnership step and every batting step the engine
// reached is announced once, and each "Partnership" message names the step
// of its own partnership, in its own innings. The seeds are chosen for such
// a ball (the test says so when a change to the engine moves them).
class MatchDayStepsTest : public MatchDayTest, public ::testing::WithParamInterface<int> {};

TEST_P(MatchDayStepsTest, EveryFiftyIsAnnouncedOnceEvenOnTheInningsLastBall)
{
    seedRandom(static_cast<unsigned>(GetParam()));
    addMatch(0, true);
    CMatch& m = readyUserMatch(1);
    m.mb_viewed = 1;
    const std::vector<int32_t> kinds = playToEnd(PLAYMODE_AUTO_MANIC);
    ASSERT_EQ(kStateMatchOver, m.mi_state);
    ASSERT_EQ(kinds.size(), m_texts.size());

    // What the engine reached: the steps of each partnership ("50
    // Partnership" and on), the batting steps, and whether one of them came
    // with the innings' last ball (the partnership or batsman still in).
    std::multiset<std::string> steps;
    int32_t battingSteps = 0;
    bool onLastBall = false;
    for (int32_t s = 0; s < 2; ++s) {
        const CInnings& innings = m.mc_innings[s];
        const int32_t last = std::clamp(innings.countWicketsFallen(), 0, 10);
        for (int32_t w = 0; w < 11; ++w)
            for (int32_t k = 0; k < kPartnershipMilestones; ++k)
                if (innings.mc_partnerships[w].mb_milestones[k]) {
                    steps.insert(std::to_string(50 * (k + 1)) + " Partnership");
                    onLastBall = onLastBall || (w == last && innings.mc_partnerships[w].getRuns() < 50 * (k + 1) + 6);
                }
        for (const CBattingRecord& line : innings.mc_batting) {
            battingSteps += std::min(line.getRuns(), 500) / 50;
            onLastBall = onLastBall || (line.mi_dismissal == kHowOutNotOut && line.getRuns() >= 50 &&
                                        line.getRuns() % 50 < 6);
        }
    }
    ASSERT_TRUE(onLastBall) << "no fifty came near the end of an innings: choose another seed";

    std::multiset<std::string> shown;
    for (size_t k = 0; k < kinds.size(); ++k)
        if (kinds[k] == kMessagePartnership)
            for (const CMessageLine& line : m_texts[k].mvo_lines)
                if (line.ms_text.find(" Partnership") != std::string::npos)
                    shown.insert(line.ms_text);
    EXPECT_EQ(steps, shown);
    EXPECT_EQ(battingSteps, std::count(kinds.begin(), kinds.end(), kMessageMilestone));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MatchDayStepsTest, ::testing::Values(62, 52));

// A bowler the user brings on while the fielding restrictions hold starts
// on the first plan of his table that keeps to them, whatever plans he was
// left on, so that play goes on without the restrictions message.
TEST_F(MatchDayTest, ABowlerBroughtOnInThePowerplayKeepsToTheRestrictions)
{
    seedRandom(6);
    addMatch(0, true);
    CMatch& m = readyUserMatch(2);   // the user's side fields
    matchScreenSeam().m_playMode = PLAYMODE_MANUAL_OVER;
    selectFormatTables(m.mi_type);
    std::vector<int32_t> kinds;
    int broughtOn = 0;
    for (int over = 0; over < 5 && m.mi_curInnings == 0; ++over) {
        togglePlayPause();
        for (int tick = 0; tick < 400 && g_playState == PLAYSTATE_RUNNING; ++tick)
            matchDayClockTick();
        answer(kinds);
        if (m.currentInnings().mi_legalBalls % 6 != 0)
            continue;
        // "Change Bowler" for one who has not bowled, left on plans that
        // break the restrictions against every batsman.
        promptNewBowler();
        const CPlayerChoice choice = matchScreenSeam().m_choice;
        int32_t row = -1;
        for (int32_t r = 0; r < 11 && row < 0; ++r)
            if (choice.mb_enabled[r] && r != choice.mi_preselected && m.currentInnings().mc_bowling[r].mi_balls == 0)
                row = r;
        if (row < 0)
            continue;
        CMatchPlayer& entry = m.fieldingSheet().mc_players[row];
        for (int32_t position = 0; position < 11; ++position) {
            bool breaks = false;
            for (int32_t plan = 0; !breaks; ++plan) {
                entry.mi_bowlPlans[position] = plan;
                ASSERT_NE(nullptr, m.bowlPlanAgainst(row, position)) << "every plan keeps to the restrictions";
                breaks = !m.canUseBowlPlan(row, position);
            }
        }
        ASSERT_TRUE(confirmNewBowler(m, row, choice.mi_preselected));
        EXPECT_EQ(row, m.mi_bowler);
        for (int32_t position = 0; position < 11; ++position)
            EXPECT_TRUE(m.canUseBowlPlan(row, position)) << position;
        ++broughtOn;
    }
    EXPECT_GT(broughtOn, 0);
    EXPECT_EQ(0, refusedFields());

    // A plan the user then picks for the bowler in the middle of his spell
    // that breaks them stops play, and the message shows that plan's field
    // and names it.
    matchScreenSeam().m_playMode = PLAYMODE_MANUAL_BALL;
    for (int press = 0; press < 4 && m.currentInnings().mc_bowling[m.mi_bowler].mi_spellBalls == 0; ++press) {
        togglePlayPause();
        answer(kinds);
    }
    ASSERT_GT(m.currentInnings().mc_bowling[m.mi_bowler].mi_spellBalls, 0);
    ASSERT_EQ(0, m.mi_curInnings);
    ASSERT_LT(m.getProgressPercent(), 30.0f);
    CMatchPlayer& bowler = m.fieldingSheet().mc_players[m.mi_bowler];
    bool breaks = false;
    for (int32_t plan = 0; !breaks; ++plan) {
        bowler.mi_bowlPlans[m.mi_striker] = plan;
        ASSERT_NE(nullptr, m.bowlPlanAgainst(m.mi_bowler, m.mi_striker));
        breaks = !m.canUseBowlPlan(m.mi_bowler, m.mi_striker);
    }
    const CBowlPlan& chosen = *m.bowlPlanAgainst(m.mi_bowler, m.mi_striker);
    bowler.mi_opponentCount[m.mi_striker] = 0;
    togglePlayPause();
    ASSERT_FALSE(g_matchMessages.empty());
    ASSERT_EQ(kMessageFieldRestrictions, currentMatchMessage().mi_kind);
    const CMessageText text = matchMessageText(m);
    EXPECT_EQ(-3, text.mi_picture);
    EXPECT_EQ(chosen.getBallField(0), text.mi_field);
    EXPECT_TRUE(std::any_of(text.mvo_lines.begin(), text.mvo_lines.end(), [&](const CMessageLine& l) {
        return l.ms_text == std::string("Bowling plan: ") + chosen.ms_name;
    }));
}

// The table position of the first stock field of the current format whose
// count inside the circle (keeper and bowler included) passes the test.
int32_t stockFieldId(bool (*wanted)(int count))
{
    for (const CFieldSetup& field : *g_curFieldSetups)
        if (!field.mb_userSetup && wanted(countRestrictedFielders(field)))
            return field.mi_id;
    return -1;
}

// A plan of the coach's own, appended to a bowler's table for a test and
// taken out again.
struct AddedPlan {
    AddedPlan(std::vector<CBowlPlan>& table, const CBowlPlan& plan) : m_table(table)
    {
        m_table.push_back(plan);
        index = static_cast<int32_t>(m_table.size()) - 1;
    }
    ~AddedPlan() { m_table.pop_back(); }
    std::vector<CBowlPlan>& m_table;
    int32_t index = -1;
};

// The user's fielding side bowls each ball with a field that keeps to the
// restriction in force: a plan of his whose first ball keeps to the
// powerplay and whose later balls do not (its flags set, as one ball
// keeps) bowls its first ball with the field of that ball and stops at its
// second with the restrictions message, no ball bowled; the panel's check
// calls the plan one that breaks them. A computer side goes by the flags.
TEST_F(MatchDayTest, EachBallOfTheUserFieldingSideKeepsToTheRestrictions)
{
    seedRandom(6);
    addMatch(0, true);
    CMatch& m = readyUserMatch(2);   // the user's side fields
    matchScreenSeam().m_playMode = PLAYMODE_MANUAL_BALL;
    std::vector<int32_t> kinds;
    togglePlayPause();   // the first ball, on the plans the side starts with
    answer(kinds);
    ASSERT_EQ(0, m.mi_curInnings);
    ASSERT_EQ(0, refusedFields());

    selectFormatTables(m.mi_type);
    ASSERT_NE(nullptr, g_curFieldSetups);
    const int32_t keeps = stockFieldId([](int count) { return count >= 9; });
    const int32_t breaks = stockFieldId([](int count) { return count < 7; });
    ASSERT_GE(keeps, 0);
    ASSERT_GE(breaks, 0);
    const CPlayer& bowlerPlayer = getPlayer(m.fieldingSheet().mc_players[m.mi_bowler].mi_player);
    const int planClass = bowlerPlayer.mi_bowlingType == 5 ? 1 : bowlerPlayer.mi_bowlingType == 6 ? 2 : 0;
    CBowlPlan own = (*g_curBowlPlans[planClass])[0];
    snprintf(own.ms_name, sizeof own.ms_name, "%s", "Ring then Rope");
    own.mb_userPlan = 1;
    own.mvo_balls.resize(3, own.mvo_balls.front());
    own.mvo_balls[0].mi_fieldSetup = keeps;
    own.mvo_balls[1].mi_fieldSetup = breaks;
    own.mvo_balls[2].mi_fieldSetup = breaks;
    own.mb_firstPowerplayOk = 1;
    own.mb_laterPowerplayOk = 1;
    const AddedPlan added(*g_curBowlPlans[planClass], own);
    CMatchPlayer& entry = m.fieldingSheet().mc_players[m.mi_bowler];
    for (int32_t position = 0; position < 11; ++position) {
        entry.mi_bowlPlans[position] = added.index;
        entry.mi_opponentCount[position] = 0;
    }
    EXPECT_FALSE(m.canUseBowlPlan(m.mi_bowler, m.mi_batsmanA));
    m.mb_userSide1 = 0;
    EXPECT_TRUE(m.canUseBowlPlan(m.mi_bowler, m.mi_batsmanA)) << "the computer goes by the plan's flags";
    m.mb_userSide1 = 1;

    const int32_t bowler = m.mi_bowler;
    bool bowledFirst = false;
    bool refused = false;
    for (int press = 0; press < 6 && !refused && m.mi_bowler == bowler && m.mi_curInnings == 0; ++press) {
        const int32_t ball = entry.mi_opponentCount[m.mi_striker];
        const int32_t deliveries = m.currentInnings().mi_legalBalls + m.currentInnings().mi_extraDeliveries;
        togglePlayPause();
        const bool message = !g_matchMessages.empty() && currentMatchMessage().mi_kind == kMessageFieldRestrictions;
        const int32_t after = m.currentInnings().mi_legalBalls + m.currentInnings().mi_extraDeliveries;
        if (ball == 0) {
            EXPECT_FALSE(message) << "press " << press;
            EXPECT_EQ(deliveries + 1, after);
            EXPECT_EQ(getFieldSetupIndex(keeps), m.mi_fieldSetup);
            bowledFirst = true;
        } else {
            EXPECT_TRUE(message) << "ball " << ball + 1 << " of the plan was bowled";
            EXPECT_EQ(deliveries, after);
            refused = message;
        }
        answer(kinds);
    }
    EXPECT_TRUE(bowledFirst);
    EXPECT_TRUE(refused);
}

// The opening bowlers of the user's fielding side carried into a match on
// plans that break the powerplay are moved, before the first ball, onto
// plans that keep to it, as a bowler brought on is: the first over is
// bowled without the restrictions message.
TEST_F(MatchDayTest, TheOpeningBowlersStartOnPlansThatKeepToTheRestrictions)
{
    seedRandom(6);
    addMatch(0, true);
    CMatch& m = *db_matches[static_cast<size_t>(g_watchedMatch)];
    m.mi_tossWinner = m.mi_team1;
    int32_t state = 0, chosen = 0;
    bool userWon = false;
    tossTheCoin(m, state, chosen, userWon);
    chooseTossDecision(m, 2, chosen);   // the user's side fields
    matchScreenSeam().m_playMode = PLAYMODE_MANUAL_OVER;
    selectFormatTables(m.mi_type);
    for (int32_t opener : {m.mi_endBowler1, m.mi_endBowler2}) {
        ASSERT_TRUE(isSlot(opener));
        CMatchPlayer& entry = m.fieldingSheet().mc_players[opener];
        for (int32_t position = 0; position < 11; ++position) {
            bool breaks = false;
            for (int32_t plan = 0; !breaks; ++plan) {
                entry.mi_bowlPlans[position] = plan;
                ASSERT_NE(nullptr, m.bowlPlanAgainst(opener, position)) << "every plan keeps to the restrictions";
                breaks = !m.canUseBowlPlan(opener, position);
            }
        }
    }
    // The first innings starts and the match screen makes its set-up step.
    recordFirstInningsStart(m);
    bowlNextBall();
    std::vector<int32_t> kinds;
    answer(kinds);   // the note of the plans set aside
    togglePlayPause();
    for (int tick = 0; tick < 400 && g_playState == PLAYSTATE_RUNNING; ++tick)
        matchDayClockTick();
    answer(kinds);
    EXPECT_EQ(0, refusedFields());
    EXPECT_GE(m.currentInnings().mi_legalBalls, 6);
    for (int32_t opener : {m.mi_endBowler1, m.mi_endBowler2})
        for (int32_t position = 0; position < 11; ++position)
            EXPECT_TRUE(m.canUseBowlPlan(opener, position)) << opener << " against " << position;
}

// The first plan of a bowler's table that breaks the fielding restrictions
// of the moment against a batting position, put on him there (his cursor at
// its first ball); false when every plan keeps to them.
bool putBreakingPlan(CMatch& m, int32_t slot, int32_t position)
{
    CMatchPlayer& entry = m.fieldingSheet().mc_players[slot];
    for (int32_t plan = 0;; ++plan) {
        entry.mi_bowlPlans[position] = plan;
        if (!m.bowlPlanAgainst(slot, position))
            return false;
        if (!m.canUseBowlPlan(slot, position)) {
            entry.mi_opponentCount[position] = 0;
            return true;
        }
    }
}

// The ways the user's side, batting first, comes to the start of its
// fielding innings.
enum class IntoTheField {
    WatchedBall,           // the last ball of the batting innings watched
    AutoplayEndOfInnings,  // Autoplay "End of Innings"
    AutoplayNextWicket,    // Autoplay "Next wicket", wicket after wicket
    AutoplayLastTenOvers,  // Autoplay "Last 10 overs", the side out before
    LoadAtTheBreak,        // a save made at the innings break, loaded
};

std::string intoTheFieldName(const ::testing::TestParamInfo<IntoTheField>& info)
{
    static const char* const kNames[] = {"WatchedBall", "AutoplayEndOfInnings", "AutoplayNextWicket",
                                         "AutoplayLastTenOvers", "LoadAtTheBreak"};
    return kNames[static_cast<int>(info.param)];
}

// The middle plan of each bowler class's table of a format, the one an
// innings change leaves every fielder on, made one that breaks the first
// overs' fielding restrictions: every ball's field a stock field with fewer
// than seven inside the circle, its flags cleared. Put back at the end.
struct BreakingMiddlePlans {
    // `names`, when given, names the three plans (pace, finger and wrist
    // spin) and makes them the coach's own (user plans).
    explicit BreakingMiddlePlans(int32_t matchType, const char* const* names = nullptr)
    {
        selectFormatTables(matchType);
        const int32_t field = stockFieldId([](int count) { return count < 7; });
        for (int c = 0; c < 3; ++c) {
            m_tables[c] = g_curBowlPlans[c];
            m_index[c] = g_curBowlPlanCounts[c] / 2;
            if (!m_tables[c] || field < 0 || static_cast<size_t>(m_index[c]) >= m_tables[c]->size())
                continue;
            CBowlPlan& plan = (*m_tables[c])[static_cast<size_t>(m_index[c])];
            m_saved[c] = plan;
            for (CBowlPlanBall& ball : plan.mvo_balls)
                ball.mi_fieldSetup = field;
            plan.mb_firstPowerplayOk = 0;
            plan.mb_laterPowerplayOk = 0;
            if (names) {
                snprintf(plan.ms_name, sizeof plan.ms_name, "%s", names[c]);
                plan.mb_userPlan = 1;
            }
            m_field = field;
            ++made;
        }
    }
    ~BreakingMiddlePlans()
    {
        for (int c = 0; c < 3; ++c)
            if (m_tables[c] && static_cast<size_t>(m_index[c]) < m_tables[c]->size() && !m_saved[c].mvo_balls.empty())
                (*m_tables[c])[static_cast<size_t>(m_index[c])] = m_saved[c];
    }
    int made = 0;   // the tables whose middle plan was made to break
    int32_t m_field = -1;   // the id of the field every ball of them sets
    std::vector<CBowlPlan>* m_tables[3] = {};
    int32_t m_index[3] = {};
    CBowlPlan m_saved[3];
};

// The player history files a load writes go to the test's own folder.
struct HistoryFolderKept {
    explicit HistoryFolderKept(const char* folder) { g_playerHistoryFolder = folder; }
    ~HistoryFolderKept() { g_playerHistoryFolder = m_saved; }
    std::string m_saved = g_playerHistoryFolder;
};

class IntoTheFieldTest : public MatchDayTest, public ::testing::WithParamInterface<IntoTheField> {};

// However the user's batting innings ends, his side takes the field on
// plans that keep to the powerplay's restrictions: the plans carried into
// the innings that break them are moved before its first ball, for every
// bowler against every batsman, and the first overs are bowled without the
// restrictions message. A plan the user then picks that breaks them is still
// refused. The carried plans are the ones the innings change leaves (the
// middle plan of each table, here made to break them); a save made at the
// break is given plans that break them against every batsman, as a save of
// a match whose plans were never moved holds.
TEST_P(IntoTheFieldTest, TheUsersSideTakesTheFieldOnPlansThatKeepToTheRestrictions)
{
    const IntoTheField path = GetParam();
    const bool collapse = path == IntoTheField::AutoplayNextWicket || path == IntoTheField::AutoplayLastTenOvers;
    seedRandom(collapse ? 3 : 6);
    addMatch(0, 1);
    CMatch& first = *db_matches[static_cast<size_t>(g_watchedMatch)];
    // The coach handles the match himself: an autoplay gives him his side
    // back.
    db_coaches.emplace_back();
    db_coaches.back().mi_club = first.mi_team1;
    // A low, uneven pitch brings the side out inside the first ten overs.
    if (collapse)
        first.mc_conditions.mf_bounce = 3.0f;
    const BreakingMiddlePlans carried(first.mi_type);
    ASSERT_EQ(3, carried.made);
    readyUserMatch(1);   // the user's side bats
    ASSERT_EQ(first.mi_team1, first.mi_battingTeam);

    std::vector<int32_t> kinds;
    switch (path) {
    case IntoTheField::WatchedBall:
    case IntoTheField::LoadAtTheBreak:
        kinds = playToEnd(PLAYMODE_AUTO_MANIC, true);
        ASSERT_EQ(kStateInningsBreak, first.mi_state);
        break;
    case IntoTheField::AutoplayEndOfInnings:
    case IntoTheField::AutoplayNextWicket:
    case IntoTheField::AutoplayLastTenOvers: {
        const int32_t stop = path == IntoTheField::AutoplayEndOfInnings ? AUTOPLAY_END_OF_INNINGS
                             : path == IntoTheField::AutoplayNextWicket ? AUTOPLAY_NEXT_WICKET
                                                                        : AUTOPLAY_LAST_TEN_OVERS;
        for (int k = 0; k < 11 && first.mi_curInnings == 0; ++k) {
            g_autoplayStopPoint = stop;
            ASSERT_TRUE(runAutoplayToStop());
        }
        if (path == IntoTheField::AutoplayLastTenOvers) {
            ASSERT_LT(first.mc_innings[0].mi_legalBalls, 60) << "the side was not out before the last ten overs";
        }
        ASSERT_EQ(1, first.mb_userSide1) << "the autoplay did not give the side back";
        break;
    }
    }
    ASSERT_EQ(1, first.mi_curInnings);

    if (path == IntoTheField::LoadAtTheBreak) {
        for (int32_t slot = 0; slot < 11; ++slot)
            for (int32_t position = 0; position < 11; ++position)
                ASSERT_TRUE(putBreakingPlan(first, slot, position));
        const HistoryFolderKept history(folder());
        const std::vector<uint8_t> image = buildSaveImage();
        ASSERT_TRUE(readSaveImage(image, false)) << g_saveLoadError;
    }
    CMatch& m = *watchedMatch();
    if (m.mi_state == kStateInningsBreak) {
        ASSERT_EQ(kStateInningsBreak, continueToNextStage());
    }
    ASSERT_EQ(1, m.mi_curInnings);
    ASSERT_EQ(m.mi_team1, m.mi_fieldingTeam);
    ASSERT_EQ(0, m.currentInnings().mi_legalBalls + m.currentInnings().mi_extraDeliveries);
    ASSERT_LT(m.getProgressPercent(), 30.0f);

    // The first ball of every bowler against every batsman keeps to them
    // (the keeper and the players who do not bowl are left as they were).
    const int32_t bowler = m.mi_bowler;
    const int32_t striker = m.mi_striker;
    for (int32_t slot = 0; slot < 11; ++slot) {
        if (!isSideBowler(m, slot))
            continue;
        for (int32_t position = 0; position < 11; ++position) {
            m.mi_bowler = slot;
            m.mi_striker = position;
            EXPECT_TRUE(m.isBowlPlanCompliant()) << "bowler " << slot << " against position " << position;
        }
    }
    m.mi_bowler = bowler;
    m.mi_striker = striker;

    // Three overs bowled an over at a time (a press at a session's start
    // bowls nothing), a new bowler brought on at each prompt, without the
    // restrictions message.
    kinds.clear();
    const size_t shown = m_messages.size();
    matchScreenSeam().m_playMode = PLAYMODE_MANUAL_OVER;
    for (int press = 0; press < 8 && m.currentInnings().mi_legalBalls < 18 && m.mi_curInnings == 1; ++press) {
        togglePlayPause();
        for (int tick = 0; tick < 400 && g_playState == PLAYSTATE_RUNNING; ++tick)
            matchDayClockTick();
        answer(kinds);
    }
    EXPECT_GE(m.currentInnings().mi_legalBalls, 18);
    EXPECT_EQ(0, refusedFields(shown));

    // A plan the user picks that breaks them is refused: no ball is bowled.
    ASSERT_EQ(1, m.mi_curInnings);
    ASSERT_LT(m.getProgressPercent(), 30.0f);
    ASSERT_TRUE(putBreakingPlan(m, m.mi_bowler, m.mi_striker));
    const int32_t deliveries = m.currentInnings().mi_legalBalls + m.currentInnings().mi_extraDeliveries;
    togglePlayPause();
    ASSERT_FALSE(g_matchMessages.empty());
    EXPECT_EQ(kMessageFieldRestrictions, currentMatchMessage().mi_kind);
    EXPECT_EQ(deliveries, m.currentInnings().mi_legalBalls + m.currentInnings().mi_extraDeliveries);
}

// A day's match saved before its toss has no side in the field yet: a load
// leaves every plan of both sides as it was saved, and ends at once. The
// user's side is the second: the side its first innings names in the field
// before the toss.
TEST_F(MatchDayTest, ALoadBeforeTheTossLeavesBothSidesPlansAsSaved)
{
    seedRandom(6);
    addMatch(0, 2);
    CMatch& m = *db_matches[static_cast<size_t>(g_watchedMatch)];
    ASSERT_EQ(1, m.mb_userSide2);
    ASSERT_EQ(0, m.mi_tossDecision) << "the toss is made";
    db_coaches.emplace_back();
    db_coaches.back().mi_club = m.mi_team2;
    const BreakingMiddlePlans carried(m.mi_type);
    ASSERT_EQ(3, carried.made);
    // Every plan of both sheets the middle one of its table, which breaks the
    // restrictions.
    std::vector<int32_t> plans;
    for (CMatchSide* side : {&m.mc_side1, &m.mc_side2}) {
        for (CMatchPlayer& entry : side->mc_players) {
            const CPlayer& player = getPlayer(checkPlayerNumber(entry.mi_player));
            const int32_t planClass = std::clamp(bowlerClassOfType(player.mi_bowlingType), 0, 2);
            for (int32_t& plan : entry.mi_bowlPlans) {
                plan = carried.m_index[planClass];
                plans.push_back(plan);
            }
        }
    }
    const HistoryFolderKept history(folder());
    const std::vector<uint8_t> image = buildSaveImage();
    ASSERT_TRUE(readSaveImage(image, false)) << g_saveLoadError;
    ASSERT_EQ(1u, db_matches.size());
    const CMatch& loaded = *db_matches[0];
    std::vector<int32_t> after;
    for (const CMatchSide* side : {&loaded.mc_side1, &loaded.mc_side2})
        for (const CMatchPlayer& entry : side->mc_players)
            after.insert(after.end(), std::begin(entry.mi_bowlPlans), std::end(entry.mi_bowlPlans));
    EXPECT_EQ(plans, after);
}

INSTANTIATE_TEST_SUITE_P(Paths, IntoTheFieldTest,
                         ::testing::Values(IntoTheField::WatchedBall, IntoTheField::AutoplayEndOfInnings,
                                           IntoTheField::AutoplayNextWicket, IntoTheField::AutoplayLastTenOvers,
                                           IntoTheField::LoadAtTheBreak),
                         intoTheFieldName);

// How the coach's side comes to the fielding innings whose plans the rule
// sets aside, and where the match is taken up again.
enum class SetAside {
    TossField,              // he fields first: the toss's "Continue"
    TossFieldAutoplay,      // he fields first, Autoplay "Next wicket" inside the powerplay
    TossFieldLoad,          // he fields first, a save made inside the powerplay loaded
    BreakWatchedBall,       // he bats first: the last ball of his innings watched
    BreakAutoplay,          // he bats first, Autoplay "End of Innings"
    BreakLoad,              // he bats first, a save made at the break loaded
    BreakLoadMidPowerplay,  // he bats first, a save made in the third over loaded
};

// What the middle plan of each table, the one every innings starts a bowler
// on, is to the coach.
enum class Middle {
    Own,       // his own plans (made in the editor), breaking the powerplay's restrictions
    Shifted,   // two new pace plans of his moved the pace middle onto a stock plan
};

struct SetAsideCase {
    SetAside path;
    int coachSide;   // 1 the home side, 2 the away side
    Middle middle;
    const char* name;
};

// Two new pace plans made with the bowl plan editor ("Create New Bowling
// Plan", "Done"), which join the end of the twenty-over pace table as the
// coach's own. The table and the editor's state are put back at the end.
struct TwoNewPacePlans {
    explicit TwoNewPacePlans(int32_t matchType)
        : m_plan(g_editedBowlPlan), m_ball(g_editedBall), m_index(g_editedBallIndex),
          m_name(g_bowlPlanOriginalName), m_modified(g_bowlPlanModified), m_class(g_editedPlanClass)
    {
        selectFormatTables(matchType);
        m_table = g_curBowlPlans[0];
        m_size = m_table->size();
        std::copy(std::begin(g_bowlPlanCounts), std::end(g_bowlPlanCounts), m_counts);
        for (const char* name : {"Slower Ball Web", "Hard Into The Pitch"}) {
            openPlanEditing((*m_table)[0], 0);
            createNewPlan(matchType);
            finishPlanEditing(name, nullptr, -1);
        }
    }
    ~TwoNewPacePlans()
    {
        m_table->resize(m_size);
        std::copy(std::begin(m_counts), std::end(m_counts), g_bowlPlanCounts);
        g_curBowlPlanCounts[0] = static_cast<int32_t>(m_size);
        g_editedBowlPlan = m_plan;
        g_editedBall = m_ball;
        g_editedBallIndex = m_index;
        g_bowlPlanOriginalName = m_name;
        g_bowlPlanModified = m_modified;
        g_editedPlanClass = m_class;
    }
    std::vector<CBowlPlan>* m_table = nullptr;
    size_t m_size = 0;
    int32_t m_counts[9] = {};
    CBowlPlan m_plan;
    CBowlPlanBall m_ball;
    int32_t m_index;
    std::string m_name;
    uint8_t m_modified;
    int32_t m_class;
};

// The plan each innings starts a bowler of a class on: the middle one of
// his table.
const CBowlPlan& startingPlan(int planClass)
{
    return (*g_curBowlPlans[planClass])[static_cast<size_t>(g_curBowlPlanCounts[planClass] / 2)];
}

int planClassOf(const CMatchSide& side, int32_t slot)
{
    const CPlayer& player = getPlayer(checkPlayerNumber(side.mc_players[slot].mi_player));
    return std::clamp(bowlerClassOfType(player.mi_bowlingType), 0, 2);
}

const char* const kSetAsideHeading =
    "These bowling plans break the fielding restrictions of the first overs. Until the restrictions end, each "
    "bowler named bowls the first plan of his list that keeps to them, then goes back to the plan named:";

// The lines the note of plans set aside shows under its heading, as the
// dialog showed it; empty when the message is another.
std::vector<std::string> setAsideLines(const CMessageText& text)
{
    std::vector<std::string> lines;
    if (text.ms_title != "Fielding Restrictions" || text.mvo_lines.empty() ||
        text.mvo_lines[0].ms_text != kSetAsideHeading)
        return lines;
    for (size_t k = 1; k < text.mvo_lines.size(); ++k)
        lines.push_back(text.mvo_lines[k].ms_text);
    return lines;
}

// The match day of the coach's side taking the field, with the steps the
// tests of its plans take.
class SetAsideBase : public MatchDayTest {
protected:
    // Bowls over after over an over at a time until the legal balls reach
    // `balls` (or the innings ends), answering every message and prompt.
    void bowlTo(CMatch& m, int32_t balls)
    {
        std::vector<int32_t> kinds;
        matchScreenSeam().m_playMode = PLAYMODE_MANUAL_OVER;
        for (int press = 0; press < 40 && m.currentInnings().mi_legalBalls < balls && m.mi_curInnings == m_innings;
             ++press) {
            togglePlayPause();
            for (int tick = 0; tick < 400 && g_playState == PLAYSTATE_RUNNING; ++tick)
                matchDayClockTick();
            answer(kinds);
        }
    }

    // A save of the day made now, loaded; the match screen goes on with the
    // loaded match.
    CMatch& saveAndLoad()
    {
        const HistoryFolderKept history(folder());
        const std::vector<uint8_t> image = buildSaveImage();
        EXPECT_TRUE(readSaveImage(image, false)) << g_saveLoadError;
        return *watchedMatch();
    }

    // From the innings' current ball, the rest of the powerplay and overs 7
    // to 11 bowled a ball at a time: every ball of the powerplay on a field
    // that keeps to its restrictions, every plan the one the innings started
    // on again once the sixth over has ended, every later ball on that
    // plan's field; then the note told once, naming the plans set aside,
    // each with the bowlers who go back to it: `labels` gives, by bowler
    // class, what the line says the plan is. The keeper and the players who
    // do not bowl are named on no line.
    void checkPowerplayAndAfter(CMatch& m, const char* const labels[3])
    {
        selectFormatTables(m.mi_type);
        CMatchSide& side = m.sheetOf(m.currentInnings().mi_fieldingTeam);
        int32_t starting[3] = {};
        int32_t startField[3] = {};
        for (int c = 0; c < 3; ++c) {
            starting[c] = g_curBowlPlanCounts[c] / 2;
            startField[c] = getFieldSetupIndex(startingPlan(c).getBallField(0));
            ASSERT_LT(countRestrictedFielders((*g_curFieldSetups)[static_cast<size_t>(startField[c])]), 7)
                << startingPlan(c).ms_name << " keeps to the restrictions";
        }
        std::vector<int32_t> kinds;
        matchScreenSeam().m_playMode = PLAYMODE_MANUAL_BALL;
        bool backChecked = false;
        int32_t laterBalls = 0;
        for (int press = 0; press < 300 && m.mi_curInnings == m_innings && m.currentInnings().mi_legalBalls < 66;
             ++press) {
            const int32_t legal = m.currentInnings().mi_legalBalls;
            const int32_t deliveries = legal + m.currentInnings().mi_extraDeliveries;
            const int32_t bowler = m.mi_bowler;
            togglePlayPause();
            for (int tick = 0; tick < 400 && g_playState == PLAYSTATE_RUNNING; ++tick)
                matchDayClockTick();
            if (m.mi_curInnings != m_innings)
                break;
            const CInnings& innings = m.currentInnings();
            if (innings.mi_legalBalls + innings.mi_extraDeliveries != deliveries) {
                const CFieldSetup& field = (*g_curFieldSetups)[static_cast<size_t>(m.mi_fieldSetup)];
                if (legal < 36) {
                    EXPECT_GE(countRestrictedFielders(field), 7) << "ball " << legal + 1 << " of the powerplay";
                } else {
                    EXPECT_EQ(startField[planClassOf(side, bowler)], m.mi_fieldSetup)
                        << "ball " << legal % 6 + 1 << " of over " << legal / 6 + 1;
                    ++laterBalls;
                }
            }
            if (!backChecked && innings.mi_legalBalls >= 36) {
                backChecked = true;
                for (int32_t slot = 0; slot < 11; ++slot)
                    for (int32_t position = 0; position < 11; ++position)
                        EXPECT_EQ(starting[planClassOf(side, slot)], side.mc_players[slot].mi_bowlPlans[position])
                            << "bowler " << slot << " against position " << position << " after over 6";
            }
            answer(kinds);
        }
        EXPECT_TRUE(backChecked) << "the innings did not reach over 7";
        EXPECT_GE(laterBalls, 24) << "overs 7 to 11 were not bowled";

        // The note, told once, and no field refused.
        std::vector<size_t> notes;
        for (size_t k = 0; k < m_messages.size(); ++k) {
            if (m_messages[k].mi_kind != kMessageFieldRestrictions)
                continue;
            EXPECT_EQ(kRestrictionsPlansMoved, m_messages[k].mi_value) << "a field was refused";
            notes.push_back(k);
        }
        ASSERT_EQ(1u, notes.size());
        // One line a class of the side's bowlers: the starting plan, what it
        // is, and the surnames of the bowlers of that class in sheet order.
        std::map<int, std::string> byClass;
        for (int32_t slot = 0; slot < 11; ++slot) {
            if (!isSideBowler(m, slot))
                continue;
            const int c = planClassOf(side, slot);
            std::string& line = byClass[c];
            line += line.empty() ? std::string(startingPlan(c).ms_name) + labels[c] + ": " : std::string(", ");
            line += getPlayer(checkPlayerNumber(side.mc_players[slot].mi_player)).ms_surname;
        }
        std::set<std::string> expected;
        for (const auto& entry : byClass)
            expected.insert(entry.second);
        const std::vector<std::string> lines = setAsideLines(m_texts[notes[0]]);
        EXPECT_EQ(expected, std::set<std::string>(lines.begin(), lines.end()));
        EXPECT_EQ(expected.size(), lines.size());
    }

    int32_t m_innings = 0;
};

class PlansSetAsideTest : public SetAsideBase, public ::testing::WithParamInterface<SetAsideCase> {};

// The plans the innings starts the coach's bowlers on, made to break the
// powerplay's restrictions, are set aside for its six overs only: every
// ball of the powerplay keeps to the restrictions, every plan is the
// starting one again once the sixth over ends, and every ball of overs 7 to
// 11 is bowled on its field. The coach is told once, by the restrictions
// message, which plans were set aside and for which bowlers (not the keeper,
// nor a player who does not bowl); a plan is called his own only when it is
// one he made: with the middle plans his own, and with two new pace plans of
// his moving the pace middle onto a stock plan. A load does not tell him
// again. Each way into the fielding innings, the coach's side home and away.
TEST_P(PlansSetAsideTest, TheStartingPlansAreSetAsideForThePowerplayOnly)
{
    const SetAsideCase& c = GetParam();
    const bool fieldsFirst =
        c.path == SetAside::TossField || c.path == SetAside::TossFieldAutoplay || c.path == SetAside::TossFieldLoad;
    seedRandom(c.path == SetAside::TossFieldAutoplay ? 3 : 6);
    // The coach's new plans were made before the match: its players start
    // on the middle plan of the tables as they are then.
    std::optional<TwoNewPacePlans> added;
    if (c.middle == Middle::Shifted) {
        const int32_t before = g_bowlPlanCounts[6];
        added.emplace(kMatchTwenty);
        ASSERT_EQ(before + 2, g_bowlPlanCounts[6]);
        // The pace middle is now a plan of the stock table.
        EXPECT_STREQ("Protect the Rope", startingPlan(0).ms_name);
        EXPECT_EQ(0, startingPlan(0).mb_userPlan);
    }
    addMatch(0, c.coachSide);
    CMatch& first = *db_matches[static_cast<size_t>(g_watchedMatch)];
    ASSERT_EQ(20, first.mi_length);
    const int32_t coachTeam = c.coachSide == 1 ? first.mi_team1 : first.mi_team2;
    db_coaches.emplace_back();
    db_coaches.back().mi_club = coachTeam;
    if (c.path == SetAside::TossFieldAutoplay)
        first.mc_conditions.mf_bounce = 3.0f;   // a wicket inside the powerplay
    static const char* const kNames[3] = {"Rope Trick", "Slow Noose", "Wrong Un Ring"};
    static const char* const kOwn[3] = {" (your own plan)", " (your own plan)", " (your own plan)"};
    static const char* const kStarting[3] = {" (each innings starts on it)", " (each innings starts on it)",
                                             " (each innings starts on it)"};
    std::optional<BreakingMiddlePlans> own;
    if (c.middle == Middle::Own) {
        own.emplace(first.mi_type, kNames);
        ASSERT_EQ(3, own->made);
    }
    // The coach wins the toss and bats or fields; the match screen opens.
    first.mi_tossWinner = coachTeam;
    int32_t state = 0, chosen = 0;
    bool userWon = false;
    tossTheCoin(first, state, chosen, userWon);
    ASSERT_TRUE(userWon);
    chooseTossDecision(first, fieldsFirst ? 2 : 1, chosen);
    if (c.path == SetAside::TossField) {
        // His keeper bowls a little too: as keeper he is still no bowler of
        // the side. A medium pacer of his is a fast bowler (type 1, a
        // bowler), and one of his players who does not bowl has type 7 (no
        // bowler either).
        CMatchSide& sheet = first.sheetOf(coachTeam);
        bool fast = false, none = false;
        for (int32_t slot = 0; slot < 11; ++slot) {
            CPlayer& player = db_players[static_cast<size_t>(checkPlayerNumber(sheet.mc_players[slot].mi_player))];
            if (slot == sheet.mi_keeperSlot[0]) {
                player.mi_bowlingType = 4;
                player.mi_bowlSkill = 70;
            } else if (!fast && player.mi_bowlingType >= 2 && player.mi_bowlingType <= 4) {
                player.mi_bowlingType = 1;
                fast = true;
            } else if (!none && player.mi_bowlingType == 0) {
                player.mi_bowlingType = 7;
                none = true;
            }
        }
        ASSERT_TRUE(fast);
        // The away side's players other than its keeper all bowl a little.
        ASSERT_EQ(c.coachSide == 1, none);
    }
    recordFirstInningsStart(first);
    bowlNextBall();
    std::vector<int32_t> kinds;
    answer(kinds);
    ASSERT_EQ(fieldsFirst ? coachTeam : (c.coachSide == 1 ? first.mi_team2 : first.mi_team1),
              first.mi_fieldingTeam);

    CMatch* match = &first;
    switch (c.path) {
    case SetAside::TossField:
        break;
    case SetAside::TossFieldAutoplay:
        g_autoplayStopPoint = AUTOPLAY_NEXT_WICKET;
        ASSERT_TRUE(runAutoplayToStop());
        ASSERT_EQ(0, first.mi_curInnings);
        ASSERT_LT(first.mc_innings[0].mi_legalBalls, 30) << "no wicket inside the powerplay";
        answer(kinds);
        break;
    case SetAside::TossFieldLoad:
        bowlTo(first, 12);
        ASSERT_LT(first.currentInnings().mi_legalBalls, 36);
        match = &saveAndLoad();
        break;
    case SetAside::BreakWatchedBall:
    case SetAside::BreakLoad:
    case SetAside::BreakLoadMidPowerplay:
        playToEnd(PLAYMODE_AUTO_MANIC, true);
        ASSERT_EQ(kStateInningsBreak, first.mi_state);
        if (c.path == SetAside::BreakLoad)
            match = &saveAndLoad();
        break;
    case SetAside::BreakAutoplay:
        for (int k = 0; k < 3 && first.mi_curInnings == 0; ++k) {
            g_autoplayStopPoint = AUTOPLAY_END_OF_INNINGS;
            ASSERT_TRUE(runAutoplayToStop());
            answer(kinds);
        }
        break;
    }
    CMatch& m = *match;
    if (m.mi_state == kStateInningsBreak) {
        ASSERT_EQ(kStateInningsBreak, continueToNextStage());
    }
    m_innings = fieldsFirst ? 0 : 1;
    ASSERT_EQ(m_innings, m.mi_curInnings);
    CMatch* current = &m;
    if (c.path == SetAside::BreakLoadMidPowerplay) {
        bowlTo(m, 12);
        ASSERT_LT(m.currentInnings().mi_legalBalls, 36);
        current = &saveAndLoad();
        ASSERT_EQ(m_innings, current->mi_curInnings);
    }
    checkPowerplayAndAfter(*current, c.middle == Middle::Own ? kOwn : kStarting);
    if (c.middle == Middle::Own) {
        for (int k = 0; k < 3; ++k)
            EXPECT_STREQ(kNames[k], startingPlan(k).ms_name);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PlansSetAsideTest,
    ::testing::Values(SetAsideCase{SetAside::TossField, 1, Middle::Own, "FieldsFirstHome"},
                      SetAsideCase{SetAside::TossField, 2, Middle::Own, "FieldsFirstAway"},
                      SetAsideCase{SetAside::TossFieldAutoplay, 1, Middle::Own, "FieldsFirstAutoplayHome"},
                      SetAsideCase{SetAside::TossFieldAutoplay, 2, Middle::Own, "FieldsFirstAutoplayAway"},
                      SetAsideCase{SetAside::TossFieldLoad, 1, Middle::Own, "FieldsFirstLoadHome"},
                      SetAsideCase{SetAside::TossFieldLoad, 2, Middle::Own, "FieldsFirstLoadAway"},
                      SetAsideCase{SetAside::BreakWatchedBall, 1, Middle::Own, "BatsFirstHome"},
                      SetAsideCase{SetAside::BreakWatchedBall, 2, Middle::Own, "BatsFirstAway"},
                      SetAsideCase{SetAside::BreakAutoplay, 1, Middle::Own, "BatsFirstAutoplayHome"},
                      SetAsideCase{SetAside::BreakAutoplay, 2, Middle::Own, "BatsFirstAutoplayAway"},
                      SetAsideCase{SetAside::BreakLoad, 1, Middle::Own, "BatsFirstLoadAtBreakHome"},
                      SetAsideCase{SetAside::BreakLoad, 2, Middle::Own, "BatsFirstLoadAtBreakAway"},
                      SetAsideCase{SetAside::BreakLoadMidPowerplay, 1, Middle::Own, "BatsFirstLoadInPowerplayHome"},
                      SetAsideCase{SetAside::BreakLoadMidPowerplay, 2, Middle::Own, "BatsFirstLoadInPowerplayAway"},
                      SetAsideCase{SetAside::TossField, 1, Middle::Shifted, "ShiftedFieldsFirst"},
                      SetAsideCase{SetAside::TossFieldAutoplay, 2, Middle::Shifted, "ShiftedFieldsFirstAutoplay"},
                      SetAsideCase{SetAside::TossFieldLoad, 1, Middle::Shifted, "ShiftedFieldsFirstLoad"},
                      SetAsideCase{SetAside::BreakWatchedBall, 2, Middle::Shifted, "ShiftedBatsFirst"},
                      SetAsideCase{SetAside::BreakLoad, 1, Middle::Shifted, "ShiftedBatsFirstLoadAtBreak"}),
    [](const ::testing::TestParamInfo<SetAsideCase>& info) { return std::string(info.param.name); });

// Whether a plan breaks the first overs' fielding restrictions as a stock
// field counts them: a ball's field with fewer than seven inside the circle.
bool planBreaksRestrictions(const CBowlPlan& plan)
{
    for (const CBowlPlanBall& ball : plan.mvo_balls) {
        const int32_t field = getFieldSetupIndex(ball.mi_fieldSetup);
        if (field >= 0 && countRestrictedFielders((*g_curFieldSetups)[static_cast<size_t>(field)]) < 7)
            return true;
    }
    return false;
}

// How a bowler the coach left on a plan that breaks the powerplay's
// restrictions comes on inside it, and how the coach's side came into the
// field.
enum class ComesOn {
    SecondOpener,      // fields first; the second opener bowls the second over
    ChangeBowler,      // fields first; "Change Bowler" after the first over puts him on
    Autoplay,          // fields first; Autoplay "Next wicket" inside the powerplay gives the side back
    Load,              // fields first; a save made after the first over loaded
    AfterWatchedBall,  // bats first to the last ball watched; "Change Bowler" after the first over
};

struct PickCase {
    ComesOn path;
    const char* name;
};

class BreakingPickTest : public SetAsideBase, public ::testing::WithParamInterface<PickCase> {
protected:
    // Plays the current over out, an over at a time.
    void bowlOver(CMatch& m)
    {
        m_innings = m.mi_curInnings;
        bowlTo(m, (m.currentInnings().mi_legalBalls / 6 + 1) * 6);
    }
};

// A plan the coach picks, before a bowler is on, that breaks the powerplay's
// restrictions (stepped to against every batsman as the plan arrows step)
// is set aside when he comes on inside the powerplay, however he comes on,
// and the coach is told once, by the note naming that plan and that bowler
// alone: no field is refused, and the plan is his again once the
// restrictions end.
TEST_P(BreakingPickTest, APickForABowlerNotYetOnIsSetAsideWithANote)
{
    const ComesOn path = GetParam().path;
    seedRandom(path == ComesOn::Autoplay ? 3 : 6);
    addMatch(0, 1);
    CMatch& first = *db_matches[static_cast<size_t>(g_watchedMatch)];
    db_coaches.emplace_back();
    db_coaches.back().mi_club = first.mi_team1;
    if (path == ComesOn::Autoplay)
        first.mc_conditions.mf_bounce = 3.0f;   // a wicket inside the powerplay
    std::vector<int32_t> kinds;
    if (path == ComesOn::AfterWatchedBall) {
        readyUserMatch(1);
        answer(kinds);
        playToEnd(PLAYMODE_AUTO_MANIC, true);
        ASSERT_EQ(kStateInningsBreak, first.mi_state);
        ASSERT_EQ(kStateInningsBreak, continueToNextStage());
    } else {
        readyUserMatch(2);
    }
    answer(kinds);   // the note of the plans the innings starts on
    ASSERT_EQ(first.mi_team1, first.mi_fieldingTeam);
    ASSERT_EQ(0, first.currentInnings().mi_legalBalls);
    selectFormatTables(first.mi_type);

    // The bowler: the second opener, or the first bowler of the sheet at
    // neither end.
    const CMatchSide& side = first.fieldingSheet();
    int32_t bowler = path == ComesOn::SecondOpener ? first.mi_endBowler2 : -1;
    for (int32_t slot = 0; slot < 11 && bowler < 0; ++slot)
        if (isSideBowler(first, slot) && slot != first.mi_endBowler1 && slot != first.mi_endBowler2)
            bowler = slot;
    ASSERT_TRUE(isSlot(bowler));
    // The first plan of his table that breaks them, stepped to.
    const int c = planClassOf(side, bowler);
    int32_t picked = 0;
    while (static_cast<size_t>(picked) < g_curBowlPlans[c]->size() &&
           !planBreaksRestrictions((*g_curBowlPlans[c])[static_cast<size_t>(picked)]))
        ++picked;
    ASSERT_LT(static_cast<size_t>(picked), g_curBowlPlans[c]->size());
    ASSERT_NE(g_curBowlPlanCounts[c] / 2, picked) << "the pick is the plan the innings starts on";
    CMatchPlayer& entry = first.fieldingSheet().mc_players[bowler];
    for (int32_t position = 0; position < 11; ++position) {
        for (int step = 0; step < 20 && entry.mi_bowlPlans[position] != picked; ++step) {
            if (entry.mi_bowlPlans[position] < picked)
                entry.nextBowlPlan(position);
            else
                entry.prevBowlPlan(position);
        }
        ASSERT_EQ(picked, entry.mi_bowlPlans[position]);
    }
    const CPlayer& player = getPlayer(checkPlayerNumber(entry.mi_player));
    const std::vector<std::string> expected = {std::string((*g_curBowlPlans[c])[static_cast<size_t>(picked)].ms_name) +
                                               ": " + player.ms_surname};
    const size_t shown = m_messages.size();

    CMatch* match = &first;
    std::vector<std::string> told;
    switch (path) {
    case ComesOn::SecondOpener: {
        bowlOver(first);
        ASSERT_EQ(6, first.currentInnings().mi_legalBalls);
        ASSERT_EQ(bowler, first.mi_bowler);
        // The press for his first ball brings the note, and no ball.
        togglePlayPause();
        EXPECT_EQ(6, first.currentInnings().mi_legalBalls + first.currentInnings().mi_extraDeliveries);
        ASSERT_FALSE(g_matchMessages.empty());
        told = setAsideLines(matchMessageText(first));
        break;
    }
    case ComesOn::ChangeBowler:
    case ComesOn::AfterWatchedBall: {
        bowlOver(first);
        ASSERT_EQ(6, first.currentInnings().mi_legalBalls);
        promptNewBowler();
        ASSERT_TRUE(confirmNewBowler(first, bowler, matchScreenSeam().m_choice.mi_preselected));
        ASSERT_EQ(bowler, first.mi_bowler);
        // Told as he is put on.
        ASSERT_FALSE(g_matchMessages.empty());
        told = setAsideLines(matchMessageText(first));
        break;
    }
    case ComesOn::Autoplay: {
        g_autoplayStopPoint = AUTOPLAY_NEXT_WICKET;
        ASSERT_TRUE(runAutoplayToStop());
        ASSERT_LT(first.currentInnings().mi_legalBalls, 30) << "no wicket inside the powerplay";
        // Told as the side is given back.
        ASSERT_FALSE(g_matchMessages.empty());
        told = setAsideLines(matchMessageText(first));
        break;
    }
    case ComesOn::Load: {
        bowlOver(first);
        match = &saveAndLoad();
        // Told before the next ball, which waits on it.
        const int32_t balls = match->currentInnings().mi_legalBalls + match->currentInnings().mi_extraDeliveries;
        togglePlayPause();
        EXPECT_EQ(balls, match->currentInnings().mi_legalBalls + match->currentInnings().mi_extraDeliveries);
        ASSERT_FALSE(g_matchMessages.empty());
        told = setAsideLines(matchMessageText(*match));
        break;
    }
    }
    EXPECT_EQ(expected, told);
    CMatch& m = *match;
    answer(kinds);

    // The powerplay bowled out: no field refused, no further note; after
    // it, every plan set aside is the one he was given back.
    CMatchPlayer& after = m.fieldingSheet().mc_players[bowler];
    std::vector<int32_t> setAside;
    for (int32_t position = 0; position < 11; ++position)
        if (after.ownBowlPlan(position) == picked)
            setAside.push_back(position);
    EXPECT_FALSE(setAside.empty());
    m_innings = m.mi_curInnings;
    bowlTo(m, 36);
    ASSERT_GE(m.currentInnings().mi_legalBalls, 36);
    EXPECT_EQ(0, refusedFields(shown));
    long notes = 0;
    for (size_t k = shown; k < m_messages.size(); ++k)
        notes += m_messages[k].mi_kind == kMessageFieldRestrictions;
    EXPECT_EQ(1, notes) << "the note is told once";
    for (int32_t position : setAside)
        EXPECT_EQ(picked, after.mi_bowlPlans[position]) << "against position " << position;
}

INSTANTIATE_TEST_SUITE_P(Paths, BreakingPickTest,
                         ::testing::Values(PickCase{ComesOn::SecondOpener, "SecondOpener"},
                                           PickCase{ComesOn::ChangeBowler, "ChangeBowler"},
                                           PickCase{ComesOn::Autoplay, "Autoplay"},
                                           PickCase{ComesOn::Load, "Load"},
                                           PickCase{ComesOn::AfterWatchedBall, "AfterWatchedBall"}),
                         [](const ::testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

// When the bowler due at his end has bowled his overs, the prompt, from
// "Change Bowler" at the end of the over and after "Bowling Change
// Required", marks the best bowler of the side's bowling order (bowling
// skill and form) who may bowl the over, never the first row nor a player
// who does not bowl, and confirming it puts him on. Played live and from a save made as the over
// ends, as the save does not hold the side's bowling order.
class BowledOutPromptTest : public SetAsideBase, public ::testing::WithParamInterface<bool> {};

TEST_P(BowledOutPromptTest, MarksABowlerWhoMayBowlTheOver)
{
    const bool loaded = GetParam();
    seedRandom(6);
    addMatch(0, 1);
    db_coaches.emplace_back();   // a save holds the user's coach
    db_coaches.back().mi_club = db_matches[static_cast<size_t>(g_watchedMatch)]->mi_team1;
    CMatch* match = &readyUserMatch(2);
    std::vector<int32_t> kinds;
    answer(kinds);
    matchScreenSeam().m_playMode = PLAYMODE_MANUAL_OVER;
    const int32_t most = match->mc_playingConditions.mi_maxBowlerOvers;
    ASSERT_GT(most, 0);
    auto dueBowledOut = [&]() {
        const CInnings& innings = match->currentInnings();
        return innings.mi_legalBalls % 6 == 0 && innings.mc_bowling[match->mi_bowler].mi_balls / 6 >= most;
    };
    for (int press = 0; press < 40 && match->mi_curInnings == 0 && !dueBowledOut(); ++press) {
        togglePlayPause();
        for (int tick = 0; tick < 400 && g_playState == PLAYSTATE_RUNNING; ++tick)
            matchDayClockTick();
        answer(kinds);
    }
    ASSERT_TRUE(dueBowledOut()) << "no bowler was due with his overs bowled";

    // The side's players by bowling skill and form, best first, who are not
    // the keeper, have overs left and did not bowl the last over. The best
    // of them is made a player who does not bowl (bowling type 0), his
    // skill kept, so that he still heads the bowling order: the next is
    // marked.
    int32_t expected = -1, nonBowler = -1;
    {
        CMatch& before = *match;
        const int32_t last = before.mi_bowler == before.mi_endBowler1 ? before.mi_endBowler2 : before.mi_endBowler1;
        const CMatchSide& side = before.fieldingSheet();
        std::vector<std::pair<float, int32_t>> left;
        for (int32_t slot = 0; slot < 11; ++slot) {
            const CPlayer& player = getPlayer(checkPlayerNumber(side.mc_players[slot].mi_player));
            if (slot == side.mi_keeperSlot[0] || slot == last ||
                before.currentInnings().mc_bowling[slot].mi_balls / 6 >= most)
                continue;
            left.emplace_back(static_cast<float>(player.mi_bowlSkill) + player.mf_bowlingForm, slot);
        }
        std::stable_sort(left.begin(), left.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        ASSERT_GE(left.size(), 2u);
        nonBowler = left[0].second;
        expected = left[1].second;
        db_players[static_cast<size_t>(checkPlayerNumber(side.mc_players[nonBowler].mi_player))].mi_bowlingType = 0;
        ASSERT_GT(expected, 0) << "the best bowler left is the first row";
        EXPECT_GE(getPlayer(checkPlayerNumber(side.mc_players[expected].mi_player)).mi_bowlingType, 1);
    }
    if (loaded)
        match = &saveAndLoad();
    CMatch& m = *match;
    const int32_t due = m.mi_bowler;

    // "Change Bowler" at the end of the over.
    promptNewBowler();
    CPlayerChoice choice = matchScreenSeam().m_choice;
    EXPECT_EQ(expected, choice.mi_selected);
    EXPECT_EQ(1, choice.mb_ticked[expected]);
    EXPECT_EQ(0, choice.mb_ticked[due]);
    EXPECT_EQ(0, choice.mb_ticked[0]);
    EXPECT_EQ(0, choice.mb_ticked[nonBowler]);
    EXPECT_EQ(1, choice.mb_enabled[nonBowler]) << "he may still be chosen";
    EXPECT_EQ(due, choice.mi_preselected);

    // Left unanswered, the next press brings "Bowling Change Required" and,
    // once it is read, the same prompt.
    const size_t opened = matchScreenSeam().m_choicesOpened.size();
    togglePlayPause();
    ASSERT_FALSE(g_matchMessages.empty());
    ASSERT_EQ(kMessageBowlingChange, currentMatchMessage().mi_kind);
    dismissMatchMessage();
    ASSERT_EQ(opened + 1, matchScreenSeam().m_choicesOpened.size());
    choice = matchScreenSeam().m_choice;
    EXPECT_EQ(expected, choice.mi_selected);
    EXPECT_EQ(0, choice.mb_ticked[due]);

    // Confirmed as marked: he bowls the over.
    ASSERT_TRUE(confirmNewBowler(m, choice.mi_selected, choice.mi_preselected));
    EXPECT_EQ(expected, m.mi_bowler);
    const int32_t balls = m.currentInnings().mc_bowling[expected].mi_balls;
    answer(kinds);
    togglePlayPause();
    for (int tick = 0; tick < 400 && g_playState == PLAYSTATE_RUNNING; ++tick)
        matchDayClockTick();
    EXPECT_GT(m.currentInnings().mc_bowling[expected].mi_balls, balls);
}

INSTANTIATE_TEST_SUITE_P(Paths, BowledOutPromptTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Loaded" : "Live"; });

// Every line of the rain and bad-light messages: the rain picture by the
// rain's amount, the time off and the overs lost (none, one, more) of a
// multi-day match and of the light, and a limited-overs match cut in its
// first innings or given a new target in its second.
TEST_F(MatchDayTest, RainAndLightMessagesLineByLine)
{
    addMatch(0, true);
    CMatch& m = readyUserMatch(1);
    const int32_t savedType = m.mi_type;
    const int32_t savedInnings = m.mi_curInnings;
    const int32_t savedOvers = m.mc_innings[0].mi_overs;
    const float savedRain = m.mc_conditions.mf_rain;
    const int32_t savedResume1 = g_resumeValue1;
    const int32_t savedResume2 = g_resumeValue2;
    auto textOf = [&](int32_t kind) {
        clearMatchMessages();
        postMatchMessage(0, kind, 0);
        return matchMessageText(m);
    };
    auto lines = [](const CMessageText& text) {
        std::vector<std::string> out;
        for (const CMessageLine& l : text.mvo_lines) {
            EXPECT_EQ(20, l.mi_x) << l.ms_text;
            EXPECT_EQ(1, l.mi_alignment) << l.ms_text;
            EXPECT_EQ(7, l.mi_colour) << l.ms_text;
            EXPECT_EQ(45 + 20 * static_cast<int32_t>(out.size()), l.mi_y) << l.ms_text;
            out.push_back(l.ms_text);
        }
        return out;
    };
    using Lines = std::vector<std::string>;

    // The rain picture: light up to 15, heavy from 60.
    for (const auto& [rain, picture] : {std::pair{0.0f, 111}, std::pair{15.0f, 111}, std::pair{15.5f, 112},
                                        std::pair{59.5f, 112}, std::pair{60.0f, 113}, std::pair{90.0f, 113}}) {
        m.mc_conditions.mf_rain = rain;
        const CMessageText text = textOf(kMessageRainOff);
        EXPECT_EQ("Rain Delay", text.ms_title);
        EXPECT_EQ(Lines{"The players have gone off for rain"}, lines(text));
        EXPECT_EQ(picture, text.mi_picture) << rain;
        EXPECT_EQ(360, text.mi_pictureX);
        EXPECT_EQ(45, text.mi_pictureY);
    }
    CMessageText text = textOf(kMessageRainInspection);
    EXPECT_EQ("Rain Delay - Inspection", text.ms_title);
    EXPECT_EQ(Lines{"The umpires are inspecting the pitch"}, lines(text));
    text = textOf(kMessageLightOff);
    EXPECT_EQ("Bad Light - Off", text.ms_title);
    EXPECT_EQ(Lines{"The players have gone off bad light"}, lines(text));

    // Back on after rain in a multi-day match, and after bad light.
    m.mi_type = kMatchFirstClass;
    g_resumeValue1 = 35;
    m.mi_minutesLostAtStop = 50;
    for (const auto& [lost, words] : {std::pair{0, "No overs have been lost"}, std::pair{1, "1 overs have been lost"},
                                      std::pair{2, "2 overs have been lost"}}) {
        g_resumeValue2 = lost;
        text = textOf(kMessageRainBackOn);
        EXPECT_EQ("Rain Delay - Back On", text.ms_title);
        EXPECT_EQ((Lines{"The players are back on", "They were off the field for 35 minutes", words}), lines(text));
        m.mi_oversLostAtStop = lost;
        text = textOf(kMessageLightBackOn);
        EXPECT_EQ("Bad Light - Back On", text.ms_title);
        EXPECT_EQ((Lines{"The players are back on", "They were off the field for 50 minutes", words}), lines(text));
    }

    // A limited-overs match: cut in the first innings (nothing said when
    // the innings keeps the match's length), a new target in the chase.
    m.mi_type = kMatchT20i;
    g_resumeValue1 = 16;
    g_resumeValue2 = 141;
    m.mi_curInnings = 0;
    m.mc_innings[0].mi_overs = m.mi_length;
    EXPECT_EQ(Lines{"The players are back on"}, lines(textOf(kMessageRainBackOn)));
    m.mc_innings[0].mi_overs = 16;
    EXPECT_EQ((Lines{"The players are back on", "Match reduced to 16 overs per side"}),
              lines(textOf(kMessageRainBackOn)));
    m.mi_curInnings = 1;
    EXPECT_EQ((Lines{"The players are back on", "Match reduced to 16 overs per side", "New DL target is 141 to win"}),
              lines(textOf(kMessageRainBackOn)));

    clearMatchMessages();
    m.mi_type = savedType;
    m.mi_curInnings = savedInnings;
    m.mc_innings[0].mi_overs = savedOvers;
    m.mc_conditions.mf_rain = savedRain;
    g_resumeValue1 = savedResume1;
    g_resumeValue2 = savedResume2;
}

} // namespace
