#pragma once
// A test that plays real matches of the default world: the world loaded
// into a folder of the test's own with its clubs' squads filled, a game
// state of its own, and everything put back at the end (the matches in play
// and the finished ones deleted, the tables emptied, the game state and the stepped match as they
// were, the folder removed).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "career/cricket.h"
#include "data/default_world.h"
#include "match/match.h"
#include "match/match_day_globals.h"

class DefaultWorldTest : public ::testing::Test {
protected:
    explicit DefaultWorldTest(unsigned seed) : m_seed(seed) {}

    void SetUp() override
    {
        m_saved = g_cricket;
        g_cricket = &m_game;
        m_stepped = g_steppedMatch;
        ASSERT_NE(nullptr, mkdtemp(m_folder));
        ASSERT_TRUE(loadDefaultWorld(m_folder, m_seed));
        fillDefaultSquads();
    }

    void TearDown() override
    {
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
        std::filesystem::remove_all(m_folder, ignored);
    }

    // The folder the world was loaded into (removed at the end).
    const char* folder() const { return m_folder; }

    CCricket m_game;

private:
    unsigned m_seed;
    CCricket* m_saved = nullptr;
    int m_stepped = 0;
    char m_folder[40] = "/tmp/kestrove_world_test_XXXXXX";
};
