// The delivery animation on the match screen (SDL's dummy driver): which
// balls the watch options animate, the hold on play while one runs, the
// keys, highlight reels and a ball animated away from the screen.

#include <gtest/gtest.h>

#include "app/match_view.h"
#include "app/navigation_bar.h"
#include "app/sounds.h"
#include "app/options.h"
#include "match/delivery/match_view.h"
#include "match/display.h"
#include "screens/match/animation_hud.h"
#include "screens/match/delivery_animation.h"
#include "screens/match/match_animation.h"
#include "screens/match/match_panels.h"
#include "screens/match/match_screen_fixture.h"
#include "platform/random.h"
#include "platform/sdl/audio.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

class DeliveryAnimationTest : public MatchScreenFixture {
protected:
    void SetUp() override
    {
        MatchScreenFixture::SetUp();
        m_savedOptions = g_matchOptions;
        g_matchOptions = CMatchOptions{};
        g_matchOptions.mb_watchFours = g_matchOptions.mb_watchSixes = g_matchOptions.mb_watchWickets = 0;
        g_matchOptions.mb_watchChances = g_matchOptions.mb_watchCelebrations = 0;
        clearBallAnimationQueue();
        g_ballAnimationOn = 0;
    }

    void TearDown() override
    {
        g_matchOptions = m_savedOptions;
        clearBallAnimationQueue();
        g_ballAnimationOn = 0;
        MatchScreenFixture::TearDown();
    }

    // Plays balls with the main button in mode 2051 until the watched match
    // has `count` ball records, dismissing messages and prompts on the way.
    void playBalls(CMatch& m, size_t count)
    {
        for (int guard = 0; m.mvo_ballRecords.size() < count && guard < 400; ++guard) {
            clearMatchMessages();
            g_messageDialog->reset();
            if (g_playerSelectDialog->mb_visible) {
                g_playerSelectConfirmButton->mi_state = GUI_CLICKED;
                matchScreen_update();
            }
            click(g_mainButton);
            while (animationDialogVisible())
                matchScreen_postUpdate();
        }
        clearMatchMessages();
        g_messageDialog->reset();
        g_playerSelectDialog->reset();
    }

    // The newest ball record of the match made to look like `runs`, queued
    // as the engine queues the ball just played, and started.
    void startAs(CMatch& m, int32_t runs)
    {
        CMatchViewRecord& r = m.mvo_ballRecords.back();
        r.mi_runs = runs;
        r.mb_superseded = 0;
        r.mb_wicketMarker = 0;
        clearBallAnimationQueue();
        queueBallAnimation(m, static_cast<int32_t>(m.mvo_ballRecords.size()) - 1);
        startBallAnimation(1);
    }

    // Plays a ball with the main button and answers what the day loop posts
    // as a player does: each message, newest first, is shown in the message
    // dialog and handed to `look` (which may play its highlights), then
    // dismissed with "Continue"; then the choice the player selection dialog
    // offers (the next batsman, a new bowler) is taken.
    template <class Look>
    void playBallAnswering(CMatch& m, Look look)
    {
        click(g_mainButton);
        while (animationDialogVisible())
            matchScreen_postUpdate();
        for (int guard = 0; guard < 50 && !g_matchMessages.empty(); ++guard) {
            g_currentMessage = static_cast<int32_t>(g_matchMessages.size()) - 1;
            const CMatchMessage message = g_matchMessages.back();
            matchScreen_draw();
            matchMessageText(m);
            setMatchMessageButtons(message.mi_kind);
            g_messageDialog->show();
            look(message);
            dismissMatchMessage();
        }
        if (g_playerSelectDialog->mb_visible) {
            g_playerSelectConfirmButton->mi_state = GUI_CLICKED;
            matchScreen_update();
        }
        g_messageDialog->reset();
    }

    // "View Highlights" on the message shown; the hud's title is "-" before.
    void viewHighlights()
    {
        g_hudMessage = "-";
        click(g_viewHighlightsButton);
    }

    // Space through every ball of the reel running.
    void runReelOut()
    {
        for (int guard = 0; guard < 200 && animationDialogVisible(); ++guard) {
            m_window->mab_keys[57] = 1;
            matchScreen_update();
            m_window->mab_keys[57] = 0;
            matchScreen_update();
        }
    }

    CMatchOptions m_savedOptions;
};

TEST_F(DeliveryAnimationTest, OnlyFoursWatchedAnimatesAFourAndNotASixOrASingle)
{
    addMatch(0);
    g_playMode = PLAYMODE_MANUAL_BALL;
    CMatch& m = enterMatch(1);
    playBalls(m, 1);
    ASSERT_FALSE(m.mvo_ballRecords.empty());
    g_matchOptions.mb_watchFours = 1;

    for (int32_t runs : {6, 1, 0}) {
        startAs(m, runs);
        EXPECT_FALSE(animationDialogVisible()) << runs;
        EXPECT_EQ(PLAYSTATE_HALTED, g_playState);
    }
    startAs(m, 4);
    ASSERT_TRUE(animationDialogVisible());
    EXPECT_EQ(kStateHalted, m.mi_playState);
    // The controls under the ground view are hidden, the ">>" shown.
    EXPECT_EQ(0, g_mainButton->mb_visible);
    EXPECT_EQ(0, g_inningsSpots[0]->mb_visible);
    EXPECT_EQ(1, g_animationSkipButton->mb_visible);
    // The overlay paints the ground view, the HUD has the score panel.
    EXPECT_FALSE(buildAnimationHud().empty());

    // It runs to its last frame and gives the screen back.
    const int32_t frames = animationFrameCount(m.mvo_ballRecords.back());
    for (int k = 0; k < frames - 1; ++k)
        matchScreen_postUpdate();
    EXPECT_TRUE(animationDialogVisible());
    matchScreen_postUpdate();
    EXPECT_FALSE(animationDialogVisible());
    EXPECT_EQ(1, g_mainButton->mb_visible);
    EXPECT_EQ(1, g_inningsSpots[0]->mb_visible);
    EXPECT_EQ(kStatePlay, m.mi_playState);
    EXPECT_EQ(1, m.mvo_ballRecords.back().mb_superseded);
    EXPECT_TRUE(g_ballAnimationQueue.empty());
}

TEST_F(DeliveryAnimationTest, NoBallIsPlayedWhileAnAnimationRuns)
{
    addMatch(0);
    g_playMode = PLAYMODE_AUTO_MANIC;
    g_matchOptions.mb_watchAll = 1;
    CMatch& m = enterMatch(1);
    click(g_mainButton);
    ASSERT_EQ(1u, m.mvo_ballRecords.size());
    ASSERT_TRUE(animationDialogVisible());

    // The clock only steps the animation; the main button and Space take no
    // effect underneath it.
    const int32_t frames = animationFrameCount(m.mvo_ballRecords.back());
    ASSERT_GT(frames, 20);
    for (int k = 0; k < frames - 2; ++k) {
        matchScreen_postUpdate();
        g_mainButton->mi_state = GUI_CLICKED;
        matchScreen_update();
    }
    EXPECT_TRUE(animationDialogVisible());
    EXPECT_EQ(1u, m.mvo_ballRecords.size());

    // Once it has ended the clock bowls again, and that ball is animated.
    g_mainButton->mi_state = GUI_NORMAL;
    for (int k = 0; k < 5 && m.mvo_ballRecords.size() < 2; ++k)
        matchScreen_postUpdate();
    if (g_playState == PLAYSTATE_RUNNING) {
        EXPECT_EQ(2u, m.mvo_ballRecords.size());
        EXPECT_TRUE(animationDialogVisible());
    }
}

// "Each Over" with only sixes watched: every ball of the over is its own
// step, so a six hit in the middle of the over is shown as soon as it is
// hit, and the over goes on after it.
TEST_F(DeliveryAnimationTest, EachOverShowsASixHitInTheMiddleOfTheOver)
{
    seedRandom(3);
    addMatch(0);
    g_playMode = PLAYMODE_MANUAL_OVER;
    g_matchOptions.mb_watchSixes = 1;
    CMatch& m = enterMatch(1);   // the user's side bats
    int sixes = 0;
    int midOver = 0;
    for (int guard = 0; guard < 3000 && midOver == 0 && m.mi_curInnings == 0; ++guard) {
        clearMatchMessages();
        g_messageDialog->reset();
        if (g_playerSelectDialog->mb_visible) {
            g_playerSelectConfirmButton->mi_state = GUI_CLICKED;
            matchScreen_update();
            continue;
        }
        // The batsmen go for everything, so that sixes come.
        const CInnings& innings = m.currentInnings();
        CMatchSide& batting = innings.mi_battingTeam == m.mi_team1 ? m.mc_side1 : m.mc_side2;
        for (CMatchPlayer& p : batting.mc_players)
            std::fill(std::begin(p.mf_opponentValue), std::end(p.mf_opponentValue), 100.0f);
        const size_t before = m.mvo_ballRecords.size();
        if (g_playState == PLAYSTATE_HALTED)
            click(g_mainButton);
        else
            matchScreen_postUpdate();
        ASSERT_LE(m.mvo_ballRecords.size(), before + 1) << "one step played more than one ball";
        if (m.mvo_ballRecords.size() == before + 1 && m.mvo_ballRecords.back().mi_runs == 6) {
            ++sixes;
            EXPECT_TRUE(animationDialogVisible()) << "six " << sixes << " was not shown";
            if (innings.mi_legalBalls % 6 != 0)
                ++midOver;
        }
        while (animationDialogVisible())
            matchScreen_postUpdate();
    }
    EXPECT_GT(midOver, 0) << sixes << " sixes, none in the middle of an over";
}

TEST_F(DeliveryAnimationTest, PHoldsTheFrameAndSpaceSkipsToTheNextOfAReel)
{
    addMatch(0);
    g_playMode = PLAYMODE_MANUAL_BALL;
    CMatch& m = enterMatch(1);
    playBalls(m, 5);
    ASSERT_GE(m.mvo_ballRecords.size(), 5u);

    // A reel of five earlier balls plays them all, whatever the options.
    clearBallAnimationQueue();
    for (int32_t k = 0; k < 5; ++k)
        queueBallAnimation(m, k);
    m.mvo_ballRecords[4].mb_superseded = 1;
    playHighlightReel("Reel");
    ASSERT_TRUE(animationDialogVisible());
    EXPECT_EQ(0, g_currentAnimation.mi_ballRecord);
    EXPECT_EQ(0, g_matchOptions.mb_watchAll);

    // P holds the picture on its frame, a second P lets it run on.
    matchScreen_postUpdate();
    matchScreen_postUpdate();
    const int32_t frame = currentAnimationRecord()->mi_cursor;
    m_window->mab_keys[25] = 1;
    matchScreen_update();
    m_window->mab_keys[25] = 0;
    matchScreen_update();
    EXPECT_EQ(1, g_animationPaused);
    for (int k = 0; k < 10; ++k)
        matchScreen_postUpdate();
    EXPECT_EQ(frame, currentAnimationRecord()->mi_cursor);
    m_window->mab_keys[25] = 1;
    matchScreen_update();
    m_window->mab_keys[25] = 0;
    matchScreen_postUpdate();
    EXPECT_EQ(frame + 1, currentAnimationRecord()->mi_cursor);

    // Space moves on to the next ball; held, it acts once.
    m_window->mab_keys[57] = 1;
    matchScreen_update();
    matchScreen_update();
    m_window->mab_keys[57] = 0;
    matchScreen_update();
    EXPECT_EQ(1, g_currentAnimation.mi_ballRecord);
    EXPECT_EQ(4u, g_ballAnimationQueue.size());

    // The rest play out back to back with no ball between them.
    const size_t balls = m.mvo_ballRecords.size();
    int ticks = 0;
    while (animationDialogVisible() && ticks < 20000) {
        matchScreen_postUpdate();
        ++ticks;
    }
    EXPECT_FALSE(animationDialogVisible());
    EXPECT_EQ(4, g_currentAnimation.mi_ballRecord);
    EXPECT_EQ(balls, m.mvo_ballRecords.size());
    EXPECT_EQ(5, g_ballAnimationsPlayed);
}

TEST_F(DeliveryAnimationTest, AReplayRelabelsTheMainButtonAndTheRightButtonEndsIt)
{
    addMatch(0);
    g_playMode = PLAYMODE_MANUAL_OVER;
    CMatch& m = enterMatch(1);
    playBalls(m, 1);
    ASSERT_FALSE(m.mvo_ballRecords.empty());
    g_mainButton->setCaption("Pause");
    // A ball seen before, chosen again, plays whatever the options.
    m.mvo_ballRecords[0].mb_superseded = 1;
    clearBallAnimationQueue();
    queueBallAnimation(m, 0);
    startBallAnimation(1);
    EXPECT_TRUE(animationDialogVisible());
    EXPECT_STREQ("Bowl Over", g_mainButton->ms_caption);
    // The right button ends it (one delivery left).
    m_window->mb_rightButton = 1;
    matchScreen_update();
    m_window->mb_rightButton = 0;
    EXPECT_FALSE(animationDialogVisible());
}

// A ball passed over with ">>" has been seen: chosen again later it plays
// whatever the watch options, as a replay.
TEST_F(DeliveryAnimationTest, ABallSkippedWithTheButtonCountsAsSeen)
{
    addMatch(0);
    g_playMode = PLAYMODE_MANUAL_OVER;
    CMatch& m = enterMatch(1);
    playBalls(m, 1);
    ASSERT_FALSE(m.mvo_ballRecords.empty());
    g_matchOptions.mb_watchFours = 1;
    startAs(m, 4);
    ASSERT_TRUE(animationDialogVisible());
    click(g_animationSkipButton);
    EXPECT_FALSE(animationDialogVisible());
    EXPECT_EQ(1, m.mvo_ballRecords.back().mb_superseded);

    g_matchOptions.mb_watchFours = 0;
    g_mainButton->setCaption("Pause");
    clearBallAnimationQueue();
    queueBallAnimation(m, static_cast<int32_t>(m.mvo_ballRecords.size()) - 1);
    startBallAnimation(1);
    EXPECT_TRUE(animationDialogVisible());
    EXPECT_STREQ("Bowl Over", g_mainButton->ms_caption);
    click(g_animationSkipButton);
}

TEST_F(DeliveryAnimationTest, ABallAwayFromTheMatchScreenRunsUnseen)
{
    addMatch(0);
    g_playMode = PLAYMODE_MANUAL_BALL;
    CMatch& m = enterMatch(1);
    playBalls(m, 1);
    g_matchOptions.mb_watchAll = 1;
    m_application->mi_screenId = kNewsScreen;
    clearBallAnimationQueue();
    queueBallAnimation(m, 0);
    startBallAnimation(1);
    EXPECT_FALSE(animationDialogVisible());
    EXPECT_EQ(1, g_ballAnimationOn);
    int ticks = 0;
    while (g_ballAnimationOn && ticks < 5000) {
        stepBallAnimation(0);
        ++ticks;
    }
    EXPECT_EQ(0, g_ballAnimationOn);
    EXPECT_EQ(animationFrameCount(m.mvo_ballRecords[0]), ticks);
    EXPECT_FALSE(animationDialogVisible());
    EXPECT_TRUE(g_ballAnimationQueue.empty());
    m_application->mi_screenId = kMatchScreen;
}

// Every way a delivery animation ends stops the sounds it started, also
// when the match-sounds option was turned off while they played: a looping
// crowd does not play on into the match. Shown on the match screen it ends
// at its last frame or with ">>"; animated unseen away from the screen it
// ends at its last frame or with Escape.
TEST_F(DeliveryAnimationTest, EveryEndOfAnAnimationStopsItsSoundsWithTheOptionOff)
{
    m_window->mp_audioDevice = AdrOpenDevice();
    ASSERT_NE(nullptr, m_window->mp_audioDevice);
    struct SoundsBack {
        CApplication* application;
        CWindow* window;
        ~SoundsBack()
        {
            releaseSounds(application);
            releaseAudioDevice(window->mp_audioDevice);
        }
    } back{m_application, m_window};
    ASSERT_EQ(kSoundCount, loadSounds(m_application));
    const auto playing = [&](bool loopingOnly) {
        for (size_t i = 0; i < m_application->mvo_sounds.size(); ++i) {
            AdrSound* sound = m_application->mvo_sounds[i];
            if (sound != nullptr && sound->isPlaying() && (!loopingOnly || kSoundFiles[i].mb_repeat))
                return true;
        }
        return false;
    };

    addMatch(0);
    g_playMode = PLAYMODE_MANUAL_BALL;
    CMatch& m = enterMatch(1);
    playBalls(m, 12);
    // The balls whose animation starts a looping sound before its last frame.
    std::vector<int32_t> looping;
    for (size_t k = 0; k < m.mvo_ballRecords.size(); ++k) {
        const CMatchViewRecord& r = m.mvo_ballRecords[k];
        for (const CViewEvent& e : r.mvo_events) {
            const int index = soundIndexForEvent(e.mi_kind);
            if (e.mi_kind >= 101 && e.mi_kind <= 199 && index >= 0 && kSoundFiles[index].mb_repeat &&
                e.mi_fromFrame < animationFrameCount(r) - 1) {
                looping.push_back(static_cast<int32_t>(k));
                break;
            }
        }
    }
    enum End { RunsOut, SkipButton, UnseenRunsOut, EscapeKey };
    const struct {
        const char* name;
        End end;
    } ends[] = {{"shown, runs out", RunsOut},
                {"shown, \">>\"", SkipButton},
                {"unseen, runs out", UnseenRunsOut},
                {"unseen, Escape", EscapeKey}};
    ASSERT_GE(looping.size(), std::size(ends));
    const uint8_t armed = g_keyLatches.animationStop;
    for (size_t c = 0; c < std::size(ends); ++c) {
        SCOPED_TRACE(ends[c].name);
        const bool shown = ends[c].end == RunsOut || ends[c].end == SkipButton;
        m_game.mb_matchSounds = 1;
        m_application->mi_screenId = shown ? kMatchScreen : kNewsScreen;
        // A ball seen before: it plays whatever the watch options.
        CMatchViewRecord& record = m.mvo_ballRecords[static_cast<size_t>(looping[c])];
        record.mb_superseded = 1;
        clearBallAnimationQueue();
        queueBallAnimation(m, looping[c]);
        startBallAnimation(1);
        const auto running = [&] { return shown ? animationDialogVisible() : g_ballAnimationOn != 0; };
        ASSERT_TRUE(running());
        for (int frame = 0; frame < animationFrameCount(record) && running() && !playing(true); ++frame) {
            if (shown)
                matchScreen_postUpdate();
            else
                stepBallAnimation(0);
        }
        ASSERT_TRUE(running());
        ASSERT_TRUE(playing(true));

        m_game.mb_matchSounds = 0;
        switch (ends[c].end) {
        case RunsOut:
            for (int guard = 0; guard < 5000 && running(); ++guard)
                matchScreen_postUpdate();
            break;
        case SkipButton: click(g_animationSkipButton); break;
        case UnseenRunsOut:
            for (int guard = 0; guard < 5000 && running(); ++guard)
                stepBallAnimation(0);
            break;
        case EscapeKey:
            g_keyLatches.animationStop = 1;
            m_window->mab_keys[1] = 1;
            runGlobalActions(m_application);
            m_window->mab_keys[1] = 0;
            break;
        }
        EXPECT_FALSE(running());
        EXPECT_FALSE(playing(false));
        stopAllSounds();
    }
    g_keyLatches.animationStop = armed;
    m_application->mi_screenId = kMatchScreen;
}

} // namespace

namespace {

// A record runs to its last frame, or on to the end of an umpire's signal or
// a third-umpire replay that outlasts it; no other event lengthens it.
TEST_F(DeliveryAnimationTest, OnlySignalsAndReviewsLengthenARecord)
{
    addMatch(0);
    g_playMode = PLAYMODE_MANUAL_BALL;
    CMatch& m = enterMatch(1);
    playBalls(m, 1);
    ASSERT_FALSE(m.mvo_ballRecords.empty());
    const CMatchViewRecord played = m.mvo_ballRecords[0];
    const int32_t base = animationFrameCount(played);
    ASSERT_LT(base, 1000);
    const int32_t end = base + 200;
    const struct {
        int32_t kind;
        bool lengthens;
    } cases[] = {{100, false}, {239, false}, {240, true}, {249, true}, {250, false},
                 {299, false}, {300, true}, {314, true}, {315, false}};
    for (const auto& c : cases) {
        CMatchViewRecord r = played;
        CViewEvent e;
        e.mi_kind = c.kind;
        e.mi_fromFrame = 0;
        e.mi_toFrame = end;
        r.mvo_events.push_back(e);
        EXPECT_EQ(c.lengthens ? end + 1 : base, animationFrameCount(r)) << "kind " << c.kind;
    }
}

TEST_F(DeliveryAnimationTest, LeavingFreesTheFramesOfFinishedMatchesOnly)
{
    addMatch(0);
    g_playMode = PLAYMODE_MANUAL_BALL;
    CMatch& m = enterMatch(1);
    playBalls(m, 2);
    ASSERT_EQ(2u, m.mvo_ballRecords.size());
    CMatch finished;
    finished.mvo_ballRecords = m.mvo_ballRecords;
    finished.mvo_ballRecords[1].mb_appealMarker = 1;
    ASSERT_FALSE(finished.mvo_ballRecords[0].mvo_tracks.empty());
    db_archivedMatches.push_back(&finished);
    setScreen(m_application, kMatchScreen);  // leave and enter again
    db_archivedMatches.pop_back();
    EXPECT_TRUE(finished.mvo_ballRecords[0].mvo_tracks.empty());
    EXPECT_TRUE(finished.mvo_ballRecords[1].mvo_events.empty());
    EXPECT_TRUE(finished.mvo_ballRecords[1].isChance());
    EXPECT_FALSE(m.mvo_ballRecords[0].mvo_tracks.empty());
    EXPECT_EQ(1, m.mb_viewed);
}

} // namespace

namespace {

TEST_F(DeliveryAnimationTest, TheWicketMessageShowsTheBatsmansReelAndHisWicket)
{
    addMatch(0);
    g_playMode = PLAYMODE_MANUAL_BALL;
    CMatch& m = enterMatch(1);
    auto wicketPosted = [] {
        for (const CMatchMessage& message : g_matchMessages)
            if (message.mi_kind == kMessageWicket)
                return true;
        return false;
    };
    for (int guard = 0; guard < 400 && !wicketPosted(); ++guard) {
        clearMatchMessages();
        g_messageDialog->reset();
        if (g_playerSelectDialog->mb_visible) {
            g_playerSelectConfirmButton->mi_state = GUI_CLICKED;
            matchScreen_update();
        }
        click(g_mainButton);
    }
    ASSERT_TRUE(wicketPosted());
    // The wicket's message on top of the queue, as the dialog shows it.
    while (g_matchMessages.back().mi_kind != kMessageWicket)
        g_matchMessages.pop_back();
    g_currentMessage = static_cast<int32_t>(g_matchMessages.size()) - 1;
    matchScreen_draw();
    matchMessageText(m);
    setMatchMessageButtons(kMessageWicket);
    g_messageDialog->show();

    click(g_viewHighlightsButton);
    ASSERT_TRUE(animationDialogVisible());
    EXPECT_NE(std::string::npos, g_hudMessage.find("'s innings highlights")) << g_hudMessage;
    EXPECT_EQ(0, g_matchOptions.mb_watchAll);
    // While it runs the message's buttons do nothing; Space ends it when it
    // is the last of the reel.
    while (g_ballAnimationQueue.size() > 1) {
        m_window->mab_keys[57] = 1;
        matchScreen_update();
        m_window->mab_keys[57] = 0;
        matchScreen_update();
    }
    m_window->mab_keys[57] = 1;
    matchScreen_update();
    m_window->mab_keys[57] = 0;
    EXPECT_FALSE(animationDialogVisible());
    EXPECT_TRUE(g_messageDialog->mb_visible);

    click(g_viewWicketButton);
    ASSERT_TRUE(animationDialogVisible());
    EXPECT_EQ(1u, g_ballAnimationQueue.size());
    EXPECT_NE(std::string::npos, g_hudMessage.find("'s wicket")) << g_hudMessage;
    EXPECT_EQ(1, currentAnimationRecord()->mb_wicketMarker);
}

// A partnership's message plays the balls the two batsmen faced together
// under "<one> & <other> partnership"; a batsman's milestone plays his own
// balls under "<name>'s highlights". Both come from a match played, and its
// messages answered, until the day loop has posted each.
TEST_F(DeliveryAnimationTest, PartnershipAndMilestoneMessagesPlayTheirBatsmensReels)
{
    addMatch(0);
    g_playMode = PLAYMODE_MANUAL_BALL;
    CMatch& m = enterMatch(1);
    const HudMessageGuard restore;
    bool partnership = false, milestone = false;
    auto look = [&](const CMatchMessage& message) {
        if (message.mi_kind == kMessagePartnership && !partnership) {
            partnership = true;
            const CPartnership& p = m.currentInnings().currentPartnership();
            const int32_t a = p.mi_batsmanA, b = p.mi_batsmanB;
            EXPECT_NE(a, b);
            const std::string nameA = db_players[static_cast<size_t>(a)].getFullName();
            const std::string nameB = db_players[static_cast<size_t>(b)].getFullName();
            viewHighlights();
            EXPECT_EQ(nameA + " & " + nameB + " partnership", g_hudMessage);
            EXPECT_TRUE(animationDialogVisible());
            EXPECT_FALSE(g_ballAnimationQueue.empty());
            for (const CBallAnimationRef& ref : g_ballAnimationQueue) {
                const CMatchViewRecord& r = m.mvo_ballRecords[static_cast<size_t>(ref.mi_ballRecord)];
                EXPECT_TRUE(r.mi_striker == a || r.mi_striker == b) << "ball " << ref.mi_ballRecord;
                EXPECT_EQ(message.mi_innings, r.mi_innings) << "ball " << ref.mi_ballRecord;
            }
            runReelOut();
        } else if (message.mi_kind == kMessageMilestone && !milestone) {
            milestone = true;
            const CInnings& innings = m.mc_innings[message.mi_innings];
            const int32_t player = innings.mc_batting[innings.mi_battingOrder[message.mi_value]].mi_player;
            viewHighlights();
            EXPECT_EQ(std::string(db_players[static_cast<size_t>(player)].getFullName()) + "'s highlights",
                      g_hudMessage);
            EXPECT_TRUE(animationDialogVisible());
            EXPECT_FALSE(g_ballAnimationQueue.empty());
            for (const CBallAnimationRef& ref : g_ballAnimationQueue)
                EXPECT_EQ(player, m.mvo_ballRecords[static_cast<size_t>(ref.mi_ballRecord)].mi_striker)
                    << "ball " << ref.mi_ballRecord;
            runReelOut();
        }
    };
    for (int guard = 0; guard < 600 && !(partnership && milestone) && m.mi_state != kStateMatchOver; ++guard)
        playBallAnswering(m, look);
    EXPECT_TRUE(partnership);
    EXPECT_TRUE(milestone);
}

// Lunch, tea and the close of play: the message the day loop posts for each
// interval plays the balls of the session just ended under that session's
// title. Each session is played until it holds a ball every reel shows (a
// six, a dismissal or a marked ball); the interval is the flag the match
// raises, posted by the next step of the day loop.
TEST_F(DeliveryAnimationTest, SessionMessagesPlayTheSessionJustEndedUnderItsTitle)
{
    addMatch(0);
    g_playMode = PLAYMODE_MANUAL_BALL;
    CMatch& m = enterMatch(1);
    const HudMessageGuard restore;
    auto sureOfAReel = [&m](int32_t session) {
        for (const CMatchViewRecord& r : m.mvo_ballRecords)
            if (r.mi_session == session &&
                (r.mi_runs == 6 || (r.mi_outcome >= 300 && r.mi_outcome <= 499) || r.mb_highlight == 1))
                return true;
        return false;
    };
    const struct {
        int32_t kind;
        uint8_t CMatch::*flag;
        int32_t played, after;  // the session played and the one the interval starts
        const char* title;
    } cases[] = {
        {kMessageLunch, &CMatch::mb_lunchTaken, 0, 1, "Morning session highlights"},
        {kMessageTea, &CMatch::mb_teaTaken, 1, 2, "Afternoon session highlights"},
        {kMessageCloseOfPlay, &CMatch::mb_closeOfPlay, 2, 0, "Evening session highlights"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        m.mi_session = c.played;
        for (int guard = 0; guard < 200 && !sureOfAReel(c.played) && m.mi_state != kStateMatchOver; ++guard)
            playBallAnswering(m, [](const CMatchMessage&) {});
        ASSERT_TRUE(sureOfAReel(c.played));
        ASSERT_NE(kStateMatchOver, m.mi_state);

        m.mi_session = c.after;
        m.*c.flag = 1;
        int viewed = 0;
        playBallAnswering(m, [&](const CMatchMessage& message) {
            if (message.mi_kind != c.kind)
                return;
            ++viewed;
            viewHighlights();
            EXPECT_EQ(c.title, g_hudMessage);
            EXPECT_TRUE(animationDialogVisible());
            EXPECT_FALSE(g_ballAnimationQueue.empty());
            for (const CBallAnimationRef& ref : g_ballAnimationQueue) {
                ASSERT_GE(ref.mi_ballRecord, 0);
                ASSERT_LT(static_cast<size_t>(ref.mi_ballRecord), m.mvo_ballRecords.size());
                EXPECT_EQ(c.played, m.mvo_ballRecords[static_cast<size_t>(ref.mi_ballRecord)].mi_session)
                    << "ball " << ref.mi_ballRecord;
            }
            runReelOut();
        });
        EXPECT_EQ(0, m.*c.flag);
        EXPECT_EQ(1, viewed) << "the interval's message, once";
    }
}

} // namespace

namespace {

// The watch options read the engine's own marks of each ball: "Watch
// chances/appeals?" animates the balls on which the engine saw a chance go
// begging (an appeal turned down, a catch dropped or falling short, a close
// run-out), "Watch celebrations?" the balls that took a wicket.
TEST_F(DeliveryAnimationTest, ChancesAndCelebrationsAreTheBallsTheEngineMarked)
{
    seedRandom(3);
    addMatch(0);
    g_playMode = PLAYMODE_MANUAL_BALL;
    CMatch& m = enterMatch(2);
    playBalls(m, 48);
    ASSERT_GE(m.mvo_ballRecords.size(), 48u);

    auto animated = [](CMatchViewRecord record) {
        record.mb_superseded = 0;   // as when the ball is first played
        return isRecordAnimated(record);
    };
    size_t chances = 0, wickets = 0;
    for (size_t k = 0; k < m.mvo_ballRecords.size(); ++k) {
        const CMatchViewRecord& r = m.mvo_ballRecords[k];
        const CMatchViewRecord* before = k > 0 ? &m.mvo_ballRecords[k - 1] : nullptr;
        const bool wicket = r.mi_wickets > (before && before->mi_innings == r.mi_innings ? before->mi_wickets : 0);
        g_matchOptions = CMatchOptions{};
        g_matchOptions.mb_watchFours = g_matchOptions.mb_watchSixes = g_matchOptions.mb_watchWickets = 0;
        g_matchOptions.mb_watchCelebrations = 0;
        EXPECT_EQ(r.mb_appealMarker != 0, animated(r)) << "ball " << k;
        g_matchOptions.mb_watchChances = 0;
        g_matchOptions.mb_watchCelebrations = 1;
        EXPECT_EQ(wicket, animated(r)) << "ball " << k;
        chances += r.mb_appealMarker != 0;
        wickets += wicket;
    }
    EXPECT_GT(chances, 0u);
    EXPECT_GT(wickets, 0u);
}

// The bowling panel names the end the bowler runs in from in the commentary
// of the same over.
TEST_F(DeliveryAnimationTest, ThePanelAndTheCommentaryNameTheSameEnd)
{
    seedRandom(8);
    addMatch(0);
    g_playMode = PLAYMODE_MANUAL_BALL;
    CMatch& m = enterMatch(2);
    const char* const runsIn = " runs in from the ";
    int compared = 0;
    for (size_t balls = 1; balls <= 90 && compared < 6; ++balls) {
        playBalls(m, balls);
        if (m.mvo_ballRecords.size() < balls || m.currentInnings().mi_legalBalls % 6 == 0)
            continue;   // the over is over: the bowlers have changed ends
        for (const CViewEvent& e : m.mvo_ballRecords.back().mvo_events) {
            const char* at = std::strstr(e.ms_text.c_str(), runsIn);
            if (!at)
                continue;
            const std::string end = at + std::strlen(runsIn);
            g_matchDrawLists.clear();
            drawBowlingPanel();
            std::string panel;
            for (const CDrawTextItem& item : g_matchDrawLists.texts())
                if (item.text.rfind("Bowling from: ", 0) == 0)
                    panel = item.text.substr(14);
            EXPECT_EQ(end, panel) << e.ms_text;
            ++compared;
        }
    }
    g_matchDrawLists.clear();
    EXPECT_GT(compared, 0) << "no commentary named an end";
}

// ">>" stands at (863, 360) on the screen, 80 by 23, over the ground view.
TEST_F(DeliveryAnimationTest, TheSkipButtonStandsAtItsScreenPlace)
{
    addMatch(0);
    enterMatch(1);
    ASSERT_NE(nullptr, g_animationDialog);
    ASSERT_NE(nullptr, g_animationSkipButton);
    EXPECT_EQ(863, g_animationDialog->mi_x + g_animationSkipButton->mi_x);
    EXPECT_EQ(360, g_animationDialog->mi_y + static_cast<CDialog*>(g_animationDialog)->mi_titleHeight +
                       g_animationSkipButton->mi_y);
    EXPECT_EQ(80, g_animationSkipButton->mi_w);
    EXPECT_EQ(23, g_animationSkipButton->mi_h);
    EXPECT_STREQ(">>", g_animationSkipButton->ms_caption);
}

} // namespace
