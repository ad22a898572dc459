#pragma once
// The default world of a test that plays real matches in it: the world
// loaded into a folder of the test's own (its clubs' squads filled unless
// asked not to), a game state of its own, and everything put back at the end
// (the matches in play and the finished ones deleted, the tables emptied,
// the game state and the stepped match as they were, the folder removed).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "world/cricket.h"
#include "data/default_world.h"
#include "match/match.h"
#include "match/match_day_globals.h"

class TestWorld {
public:
    TestWorld() = default;
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;
    ~TestWorld() { unload(); }

    // Points the game state at this world's own and loads the default world
    // with `seed`. A fixture calls it from SetUp (it asserts).
    void load(unsigned seed, bool fillSquads = true)
    {
        if (!m_loaded) {
            m_loaded = true;
            m_saved = g_cricket;
            m_stepped = g_steppedMatch;
        }
        g_cricket = &game;
        ASSERT_NE(nullptr, mkdtemp(m_folder));
        m_made = true;
        ASSERT_TRUE(loadDefaultWorld(m_folder, seed));
        if (fillSquads)
            fillDefaultSquads();
    }

    // Everything put back; a fixture calls it from TearDown.
    void unload()
    {
        if (!m_loaded)
            return;
        m_loaded = false;
        for (CMatch* m : db_matches)
            delete m;
        db_matches.clear();
        for (CMatch* m : db_archivedMatches)
            delete m;
        db_archivedMatches.clear();
        resetDatabase();
        g_cricket = m_saved;
        g_steppedMatch = m_stepped;
        std::error_code ignored;
        if (m_made)
            std::filesystem::remove_all(m_folder, ignored);
        m_made = false;
        std::snprintf(m_folder, sizeof m_folder, "%s", kFolderPattern);
    }

    // The folder the world was loaded into.
    const char* folder() const { return m_folder; }

    CCricket game;

private:
    bool m_loaded = false;
    bool m_made = false;
    CCricket* m_saved = nullptr;
    int m_stepped = 0;
    static constexpr const char* kFolderPattern = "/tmp/kestrove_world_XXXXXX";
    char m_folder[40] = "/tmp/kestrove_world_XXXXXX";
};

class DefaultWorldTest : public ::testing::Test {
protected:
    explicit DefaultWorldTest(unsigned seed) : m_seed(seed) {}

    void SetUp() override { m_world.load(m_seed); }
    void TearDown() override { m_world.unload(); }

    // The folder the world was loaded into (removed at the end).
    const char* folder() const { return m_world.folder(); }

    TestWorld m_world;
    CCricket& m_game = m_world.game;

private:
    unsigned m_seed;
};
