#pragma once
// A career built or read in a test's own process, beside the program that a
// virtual-display run starts: a game of its own in place of the process's,
// with the save and player-history folders it uses, all put back (and the
// tables reset) when it goes.

#include <filesystem>
#include <string>

#include "world/cricket.h"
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
