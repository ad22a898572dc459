#pragma once
// The country screen's fixture on SDL's dummy driver: the default world
// loaded into a folder of the test's own, a tournament career whose user is
// the career coach 900 "Pat Coach" with the post of side 2, the team-selection
// page first, and the log captured. Everything it sets goes back when the
// test ends: the screen left, the day's fixtures and the shell seam cleared,
// the world unloaded and the folder removed.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "career/day_fixtures.h"
#include "career/day_simulation.h"
#include "data/default_world.h"
#include "data/tables.h"
#include "gui/popup.h"
#include "gui/shell_fixture.h"
#include "gui/widget.h"
#include "people/country.h"
#include "platform/log.h"
#include "save/save_game.h"
#include "screens/country/country_screen.h"
#include "world/cricket.h"
#include "world/shell_seam.h"

class CountryScreenFixture : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        m_saved = g_cricket;
        g_cricket = &m_game;
        m_game.mi_gameMode = kGameModeTournamentCareer;
        char folder[] = "/tmp/kestrove_country_XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(folder));
        m_folder = folder;
        ASSERT_TRUE(loadDefaultWorld(folder, 21));
        db_coaches.clear();
        db_coaches.emplace_back();
        db_coaches[0].mi_id = 900;
        db_coaches[0].mb_careerCoach = 1;
        db_coaches[0].mi_countryPost = 2;
        snprintf(db_coaches[0].ms_firstName, sizeof db_coaches[0].ms_firstName, "Pat");
        snprintf(db_coaches[0].ms_surname, sizeof db_coaches[0].ms_surname, "Coach");
        m_game.mi_userCoach = 0;
        m_game.mi_userTeam = 2;
        g_countryScreenPage = kCountryPageTeamSelection;
        g_countryLastShownId = 0;
        g_countryListScrollBar = nullptr;
        startLogCapture();
    }
    void TearDown() override
    {
        countryScreen_leave();
        installShellSeam(nullptr);
        stopLogCapture();
        g_popupMessages.clear();
        g_dayFixtureQueue.clear();
        g_todaysFixtures.clear();
        g_dayFixtureCursor = 0;
        db_coaches.clear();
        // The default world each test loads goes with it.
        resetForLoad();
        g_cricket = m_saved;
        if (!m_folder.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(m_folder, ignored);
        }
        ShellTest::TearDown();
    }

    static CCountry& country(int32_t id) { return db_countries[static_cast<size_t>(getCountryIndex(id))]; }

    // The mouse at (x, y) with its buttons as given, for one update.
    void mouse(int x, int y, bool left, bool right = false)
    {
        m_window->mi_mouseX = x;
        m_window->mi_mouseY = y;
        m_window->mb_leftButton = left ? 1 : 0;
        m_window->mb_rightButton = right ? 1 : 0;
        countryScreen_update();
    }
    void click(CGUIObject* widget)
    {
        widget->mi_state = GUI_CLICKED;
        countryScreen_update();
    }

    std::string m_folder;
    CCricket m_game;
    CCricket* m_saved = nullptr;
};
