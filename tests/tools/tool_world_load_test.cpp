// The command-line tools (matchstats, careersim) load their world through
// one loader: a damaged database stops it, and what they print names the
// table that stopped the load (a lost tournament, a tour or an event on a
// day the game cannot count).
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
    const std::vector<uint8_t> whole = bytes;
    bytes.resize(static_cast<size_t>(std::find(bytes.begin(), bytes.end(), '\n') - bytes.begin()) + 1);
    ASSERT_TRUE(writeWholeFile((database / "tournaments.csv").string(), bytes));

    EXPECT_FALSE(loadDefaultWorld(database.c_str()));
    EXPECT_EQ("cannot load the database " + database.string() +
                  ": tournaments.csv has lost tournament 508, which the tours of db170795.dbj visit",
              worldLoadFailureText(database.c_str()));
    ASSERT_TRUE(writeWholeFile((database / "tournaments.csv").string(), whole));

    // A tour's start day or an event's day beyond the days the game counts,
    // written at a record's day field: the tools name the table that lost it.
    const struct {
        const char* file;
        size_t at;  // the day of the first record (after the count)
        const char* reason;
    } days[] = {
        {"db170795.dbj", 4 + 12, "db170795.dbj is damaged: 1 record could not be read"},
        {"db010105.dbj", 4 + 8, "db010105.dbj is damaged: 1 record could not be read"},
    };
    for (const auto& day : days) {
        SCOPED_TRACE(day.file);
        std::vector<uint8_t> table;
        ASSERT_TRUE(readWholeFile((database / day.file).string(), table));
        std::vector<uint8_t> damaged = table;
        const int32_t far = 2147483632;
        std::memcpy(damaged.data() + day.at, &far, sizeof far);
        ASSERT_TRUE(writeWholeFile((database / day.file).string(), damaged));
        EXPECT_FALSE(loadDefaultWorld(database.c_str()));
        EXPECT_EQ("cannot load the database " + database.string() + ": " + day.reason,
                  worldLoadFailureText(database.c_str()));
        ASSERT_TRUE(writeWholeFile((database / day.file).string(), table));
    }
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
