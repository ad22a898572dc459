#pragma once
// A small crafted world of people for a test: a game state of its own for
// a tournament career, and the tables of players, sides, staff, coaches and
// their dealings emptied before and after the test (the log capture a test
// starts is stopped).

#include <gtest/gtest.h>

#include "world/cricket.h"
#include "data/tables.h"
#include "platform/log.h"

inline void clearPeopleTables()
{
    db_teams.clear();
    db_players.clear();
    db_countries.clear();
    db_transfers.clear();
    db_contractOffers.clear();
    db_auctions.clear();
    db_staff.clear();
    db_coaches.clear();
    db_grounds.clear();
    db_fixtures.clear();
    g_playerCount = 0;
}

class PeopleTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedGame = g_cricket;
        g_cricket = &m_game;
        m_game.mi_gameMode = kGameModeTournamentCareer;
        clearPeopleTables();
    }

    void TearDown() override
    {
        stopLogCapture();
        clearPeopleTables();
        g_cricket = m_savedGame;
    }

    CCricket m_game;

private:
    CCricket* m_savedGame = nullptr;
};
