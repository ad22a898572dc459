#pragma once
// A career of the default database in a folder of the test's own: the save
// folder and the player history files are kept there, and the game state,
// the day's match indices and the folders are put back at the end.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "career/day_simulation.h"
#include "career_runner.h"
#include "data/byte_io.h"
#include "data/loader.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "match/match_day_globals.h"
#include "people/history_files.h"
#include "people/staff.h"
#include "platform/random.h"
#include "save/save_game.h"
#include "world/cricket.h"
#include "world/shell_seam.h"

class SaveCareerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedGame = g_cricket;
        g_cricket = &m_game;
        m_savedCursor = g_dayFixtureCursor;
        m_savedWatched = g_watchedMatch;
        m_savedStepped = g_steppedMatch;
        char folder[] = "/tmp/kestrove_savecareer_XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(folder));
        m_folder = folder;
        copyFieldText(g_basePath, "db/wtt");
        copyFieldText(g_mirrorPath, folder);
        g_useMirror = 0;
        m_savedHistoryFolder = g_playerHistoryFolder;
        g_playerHistoryFolder = m_folder;
        m_savedSaveFolder = g_saveFolder;
        g_saveFolder = m_folder + "/saves";
        std::filesystem::create_directories(g_saveFolder);
    }

    void TearDown() override
    {
        installShellSeam(nullptr);
        resetGameState();
        resetDatabase();
        g_autosaveRequested = 0;
        // The day's indices a career and a load leave behind.
        g_dayFixtureCursor = m_savedCursor;
        g_watchedMatch = m_savedWatched;
        g_steppedMatch = m_savedStepped;
        g_cricket = m_savedGame;
        g_playerHistoryFolder = m_savedHistoryFolder;
        g_saveFolder = m_savedSaveFolder;
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }

    void loadWorld(unsigned seed)
    {
        seedRandom(seed);
        resetDatabase();
        ASSERT_EQ(kLoadComplete, runLoadSteps());
        rebuildTeamSquads();
        topUpTeamsWithNewPlayers();
    }

    // The October tournament career of side 1, its fixtures in the form a
    // load leaves them.
    void buildCareer(unsigned seed)
    {
        loadWorld(seed);
        ASSERT_TRUE(buildTournamentCareer(1));
        rewriteFixturesForTournament();
        g_nextMatchId = 100;
    }

    // A fresh program: no history files, an empty world, a new game state.
    void freshProgram()
    {
        std::filesystem::remove(getPlayerHistoryDataPath());
        std::filesystem::remove(getPlayerHistoryIndexPath());
        resetGameState();
        resetDatabase();
        m_game = CCricket();
        g_nextMatchId = 100;
    }

    // Runs the auto-simulation a step at a time, answering what the coach is
    // asked and starting it again whenever it stops, until `done` holds or
    // `calls` steps have run.
    template <typename Done>
    void autoSimulateUntil(int calls, Done done)
    {
        startAutoSimulation();
        for (int call = 0; call < calls && !done(); ++call) {
            if (!m_game.mb_autoSimulating) {
                for (CCoachMessage& m : db_coaches[0].mc_messages)
                    if (m.mb_needsAnswer)
                        m.mb_answered = 1;
                startAutoSimulation();
            }
            simulateDay();
        }
    }

    std::vector<uint8_t> saved(const std::string& name)
    {
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(writeSaveGame(name));
        EXPECT_TRUE(readWholeFile(g_saveFolder + "/" + name, bytes));
        return bytes;
    }

    CCricket m_game;
    std::string m_folder;

private:
    CCricket* m_savedGame = nullptr;
    std::string m_savedHistoryFolder;
    std::string m_savedSaveFolder;
    int32_t m_savedCursor = 0;
    int m_savedWatched = 0;
    int m_savedStepped = 0;
};
