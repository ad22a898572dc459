#pragma once
// A twenty-over club match of the default world on the match screen, on
// SDL's dummy driver: the user's side 1 (or 2 when asked), tossed and
// entered by enterMatch;
// click() puts a widget in the clicked state and runs one logic tick.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "app/options.h"
#include "app/screen_registry.h"
#include "app/startup.h"
#include "world/cricket.h"
#include "data/default_world.h"
#include "data/default_world_fixture.h"
#include "data/format_tables_guard.h"
#include "match/match_day_fixture.h"
#include "gui/dialog.h"
#include "gui/shell_fixture.h"
#include "match/flow.h"
#include "match/match.h"
#include "match/match_day.h"
#include "match/match_day_globals.h"
#include "match/match_hud.h"
#include "match/match_types.h"
#include "people/team.h"
#include "screens/match/delivery_animation.h"
#include "screens/match/match_screen.h"
#include "screens/match/player_selection_dialog.h"
#include "screens/match/pre_match_screen.h"
#include "stats/milestone_commentary.h"

namespace fs = std::filesystem;

// Puts back the hud's message and its shown flag, which the reels and the
// row menu's highlights set.
struct HudMessageGuard {
    std::string hud = g_hudMessage;
    uint8_t shown = g_hudMessageShown;
    ~HudMessageGuard()
    {
        g_hudMessage = hud;
        g_hudMessageShown = shown;
    }
};

class MatchScreenFixture : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        m_game.mi_gameMode = kGameModeTournamentCareer;
        ASSERT_NO_FATAL_FAILURE(m_world.load(5));
        m_savedMode = g_playMode;
        m_savedWatchOptions = g_matchOptions;   // the options dialog's "Done" sets them
        m_savedWatchedSeconds = g_watchedBallSeconds;
        // The information panel's view outlives a match screen: each test
        // starts on the game's first view and hands back the one it found.
        m_savedView = matchview_currentview;
        matchview_currentview = INFOVIEW_RECENT_OVERS;
        registerScreen(matchScreenRecord(&m_application->mo_skin, &m_application->mo_navigationPanel),
                       m_application->mvo_screens);
        registerScreen(preMatchScreenRecord(&m_application->mo_skin, &m_application->mo_navigationPanel),
                       m_application->mvo_screens);
        clearMatchMessages();
        clearMilestoneNotes();   // a wicket message would carry an earlier match's note
        g_matchStartDone = 0;
        g_sessionStartSeen = 0;
        g_newBowlerPending = g_nextBatsmanPending = 0;
        g_matchOverPosted = g_halfTimePosted = 0;
        g_watchedMatch = g_steppedMatch = 0;
    }

    // What stopped play answered as the coach answers it: the animation run
    // out, each message dismissed with its button, a prompt confirmed on its
    // selected row (or the first row it offers when none is selected). True
    // when anything had stopped play. `onMessage` sees each message before
    // it is dismissed.
    bool answerEverything(const std::function<void(const CMatchMessage&)>& onMessage = {})
    {
        bool answered = false;
        for (int guard = 0; guard < 100; ++guard) {
            if (animationDialogVisible()) {
                while (animationDialogVisible())
                    matchScreen_postUpdate();
            } else if (g_messageDialog->mb_visible) {
                if (onMessage)
                    onMessage(currentMatchMessage());
                click(g_messageContinueButton);
            } else if (g_playerSelectDialog->mb_visible) {
                for (int r = 0; r < 11 && !isSlot(g_selectedPlayerRow); ++r)
                    if (!g_playerSelectBoxes[r]->mb_disabled)
                        click(g_playerSelectBoxes[r]);
                click(g_playerSelectConfirmButton);
            } else {
                break;
            }
            answered = true;
        }
        return answered;
    }

    // Paints the screen through its overlay and keeps the picture to be
    // looked at, in $KESTROVE_SHOT_DIR when that is set.
    void paintScreen(const char* name)
    {
        const char* keep = std::getenv("KESTROVE_SHOT_DIR");
        const fs::path pictures = keep != nullptr ? fs::path(keep) : fs::path(m_world.folder()) / "pictures";
        fs::create_directories(pictures);
        clearScreen();
        m_window->mb_redraw = 1;
        g_window->mp_overlay();
        const std::string file = (pictures / (std::string(name) + ".bmp")).string();
        EXPECT_EQ(0, SDL_SaveBMP(m_window->mp_screen, file.c_str())) << file;
    }

    void TearDown() override
    {
        if (m_window)
            g_window->mp_leave();
        g_window->mp_leave = emptyScreenCallback;
        clearMatchMessages();
        clearMilestoneNotes();
        installMatchScreenSeam(nullptr);
        g_playMode = m_savedMode;
        g_matchOptions = m_savedWatchOptions;
        g_watchedBallSeconds = m_savedWatchedSeconds;
        matchview_currentview = m_savedView;
        m_world.unload();
        ShellTest::TearDown();
    }

    // A club match with the user's side `userSide` (1 home, 2 away), toss
    // still to come.
    CMatch& addMatch(int pair, int userSide = 1)
    {
        const std::vector<int32_t> clubs = defaultSeniorClubs();
        const int32_t home = clubs[static_cast<size_t>(2 * pair)];
        const int32_t away = clubs[static_cast<size_t>(2 * pair + 1)];
        return appendClubMatch(800000 + pair, home, away, userSide);
    }

    // The user's side wins the toss and takes `decision`, then the match
    // screen opens.
    CMatch& enterMatch(int32_t decision)
    {
        CMatch& m = *db_matches[0];
        m.mi_tossWinner = m.mb_userSide2 ? m.mi_team2 : m.mi_team1;
        int32_t state = 0, chosen = 0;
        bool won = false;
        tossTheCoin(m, state, chosen, won);
        chooseTossDecision(m, decision, chosen);
        recordFirstInningsStart(m);
        setScreen(m_application, kMatchScreen);
        if (!m_keepPlansNote)
            readPlansSetAsideNote();
        return m;
    }

    // The note of the coach's plans the fielding restrictions set aside,
    // told as the match screen opens, read with "Continue" when it is on show.
    void readPlansSetAsideNote()
    {
        if (g_messageDialog && g_messageDialog->mb_visible &&
            currentMatchMessage().mi_kind == kMessageFieldRestrictions &&
            currentMatchMessage().mi_value == kRestrictionsPlansMoved)
            click(g_messageContinueButton);
    }

    void click(CGUIObject* widget)
    {
        ASSERT_NE(nullptr, widget);
        widget->mi_state = GUI_CLICKED;
        matchScreen_update();
    }

    // A press and a release of the left button at a screen point, each
    // followed by a logic tick, as the main loop hands them on.
    void mouseClick(int x, int y)
    {
        m_window->mi_mouseX = x;
        m_window->mi_mouseY = y;
        for (int left : {1, 0}) {
            m_window->mb_leftButton = static_cast<uint8_t>(left);
            g_matchWidgets.handleMouse(x, y, left, 0);
            matchScreen_update();
        }
    }

    // Declared first so that it puts the tables back last.
    FormatTablesGuard m_formatTables;
    TestWorld m_world;
    CCricket& m_game = m_world.game;
    int32_t m_savedMode = 0;
    CMatchOptions m_savedWatchOptions;
    int32_t m_savedWatchedSeconds = 0;
    int32_t m_savedView = 0;
    bool m_keepPlansNote = false;   // enterMatch leaves the note of plans set aside open
};
