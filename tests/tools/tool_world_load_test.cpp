// The command-line tools (matchstats, careersim) load their world through
// one loader: a damaged database stops it, and what they print names the
// table that stopped the load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "data/loader.h"
#include "data/table_file.h"
#include "match_runner.h"
#include "platform/platform.h"

namespace {

TEST(ToolWorldLoad, ADamagedDatabaseStopsTheToolNamingTheTable)
{
    namespace fs = std::filesystem;
    ASSERT_TRUE(fileExists("db/wtt/info.dbj")) << "run from the game folder";
    CCricket* savedGame = g_cricket;
    char savedBase[kTableFolderSize];
    char savedMirror[kTableFolderSize];
    std::memcpy(savedBase, g_basePath, sizeof savedBase);
    std::memcpy(savedMirror, g_mirrorPath, sizeof savedMirror);
    CCricket game;
    g_cricket = &game;

    char root[] = "/tmp/kestrove_tool_world_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(root));
    const fs::path database = fs::path(root) / "wtt";
    fs::copy("db/wtt", database);
    // tournaments.csv cut at the end of its first line: tournament 505
    // only, and the tours visit 508.
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(readWholeFile((database / "tournaments.csv").string(), bytes));
    bytes.resize(static_cast<size_t>(std::find(bytes.begin(), bytes.end(), '\n') - bytes.begin()) + 1);
    ASSERT_TRUE(writeWholeFile((database / "tournaments.csv").string(), bytes));

    EXPECT_FALSE(loadDefaultWorld(database.c_str()));
    EXPECT_EQ("cannot load the database " + database.string() +
                  ": tournaments.csv has lost tournament 508, which the tours of db170795.dbj visit",
              worldLoadFailureText(database.c_str()));
    // A folder that is no database says where to run from.
    const std::string none = (fs::path(root) / "none").string();
    EXPECT_FALSE(loadDefaultWorld(none.c_str()));
    EXPECT_EQ("cannot load the database " + none + " (run from the game folder)", worldLoadFailureText(none.c_str()));

    resetDatabase();
    g_cricket = savedGame;
    std::memcpy(g_basePath, savedBase, sizeof savedBase);
    std::memcpy(g_mirrorPath, savedMirror, sizeof savedMirror);
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

} // namespace
