#pragma once
// The players the database maker wrote, read from the default database in
// the game folder the tests run in (a career's generator names its own new
// players from the lists later).

#include <gtest/gtest.h>

#include "data/table_file.h"
#include "data/tables.h"
#include "platform/log.h"

class MakerPlayersFixture : public testing::Test {
protected:
    void SetUp() override
    {
        db_players.clear();
        g_playerCount = 0;
        copyFieldText(g_basePath, "db/wtt");
        g_useMirror = 0;
        startLogCapture();
    }
    void TearDown() override
    {
        stopLogCapture();
        db_players.clear();
        g_playerCount = 0;
    }
};
