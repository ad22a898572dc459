#pragma once
// A career built or read in a test's own process, beside the program that a
// virtual-display run starts: a game of its own in place of the process's,
// with the save and player-history folders it uses, all put back (and the
// tables reset) when it goes.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "world/cricket.h"
#include <gtest/gtest.h>

#include "career/career_build.h"
#include "data/default_world.h"
#include "data/loader.h"
#include "people/history_files.h"
#include "save/save_game.h"

namespace xvfb {

class CareerHome {
public:
    // The saves go to the home's save folder, the player histories to the
    // folder `edits` in the home; both are made.
    explicit CareerHome(const std::filesystem::path& home, const char* edits = "maker_edits")
        : m_saves(home / "Documents" / "Kestrove" / "Saves"), m_edits(home / edits), m_savedGame(g_cricket),
          m_savedFolder(g_saveFolder), m_savedHistory(g_playerHistoryFolder)
    {
        std::error_code ignored;
        std::filesystem::create_directories(m_saves, ignored);
        std::filesystem::create_directories(m_edits, ignored);
        g_cricket = &m_game;
        g_saveFolder = m_saves.string();
        g_playerHistoryFolder = m_edits.string();
    }
    ~CareerHome()
    {
        resetDatabase();
        g_saveFolder = m_savedFolder;
        g_playerHistoryFolder = m_savedHistory;
        g_cricket = m_savedGame;
    }
    CareerHome(const CareerHome&) = delete;
    CareerHome& operator=(const CareerHome&) = delete;

    CCricket& game() { return m_game; }
    // The folder the default world is loaded with (its edits and histories).
    const std::filesystem::path& edits() const { return m_edits; }
    const std::filesystem::path& saves() const { return m_saves; }

private:
    std::filesystem::path m_saves;
    std::filesystem::path m_edits;
    CCricket m_game;
    CCricket* m_savedGame;
    std::string m_savedFolder;
    std::string m_savedHistory;
};

// A new tournament career of `side` (kSpectateOnly for a spectator's),
// coached by `firstName surname`, over the default world loaded with `seed`
// into the home's edits folder.
inline void startTournamentCareer(CareerHome& career, unsigned seed, int32_t side, const char* firstName,
                                  const char* surname)
{
    ASSERT_TRUE(loadDefaultWorld(career.edits().c_str(), seed));
    CCricket& game = career.game();
    game = CCricket();
    game.mi_gameMode = kGameModeTournamentCareer;
    CareerSetup setup;
    setup.mi_team = side;
    setup.ms_firstName = firstName;
    setup.ms_surname = surname;
    buildNewCareer(setup, nullptr);
}

// The default world loaded with a seed into a scratch home of its own (a
// fresh temporary folder), for as long as this lives; the folder goes with it.
class ScratchWorld {
public:
    explicit ScratchWorld(unsigned seed) : m_folder(makeFolder()), m_home(m_folder)
    {
        loaded = !m_folder.empty() && loadDefaultWorld(m_home.edits().c_str(), seed);
    }
    ~ScratchWorld()
    {
        std::error_code ignored;
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder, ignored);
    }
    ScratchWorld(const ScratchWorld&) = delete;
    ScratchWorld& operator=(const ScratchWorld&) = delete;

    bool loaded = false;

private:
    static std::filesystem::path makeFolder()
    {
        char pattern[] = "/tmp/kestrove_world_XXXXXX";
        const char* made = mkdtemp(pattern);
        return made ? std::filesystem::path(made) : std::filesystem::path();
    }

    std::filesystem::path m_folder;
    CareerHome m_home;
};

// The career a run saved (any save in its home but the one it was given),
// loaded over a fresh default world for as long as this lives.
class SavedCareer {
public:
    SavedCareer(const std::filesystem::path& home, const std::string& given) : m_home(home, "check_edits")
    {
        namespace fs = std::filesystem;
        std::error_code ignored;
        if (!loadDefaultWorld(m_home.edits().c_str(), 31)) {
            error = "the default world did not load";
            return;
        }
        std::string name;
        for (const auto& entry : fs::directory_iterator(g_saveFolder, ignored))
            if (entry.path().extension() == ".scc" && entry.path().filename() != given)
                name = entry.path().filename().string();
        if (name.empty()) {
            error = "no save was written";
            return;
        }
        loaded = readSaveGame(name, false);
        if (!loaded)
            error = g_saveLoadError;
    }
    SavedCareer(const SavedCareer&) = delete;
    SavedCareer& operator=(const SavedCareer&) = delete;

    bool loaded = false;
    std::string error;

private:
    CareerHome m_home;
};

} // namespace xvfb
