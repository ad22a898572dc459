// Finding the installed databases, loading the first with its progress, and
// listing the save files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/options.h"
#include "world/cricket.h"
#include "data/loader.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "gui/lists.h"
#include "save/save_game.h"
#include "screens/frontend/database_discovery.h"

namespace fs = std::filesystem;

namespace {

// Creates the file or truncates it, then writes the text. An ASSERT in this void helper returns
// only from the helper, so the calling test carries on.
void touch(const fs::path& path, const char* text = "x")
{
    FILE* file = fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, file) << path;
    fputs(text, file);
    fclose(file);
}

// Each test gets a fresh temp folder, with db/ for databases and db2/ as the edits root. The edits
// root, the save folder and g_cricket are all saved and restored.
class DatabaseDiscovery : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp rewrites the XXXXXX tail of m_folder in place, so the buffer must be writable
        // and end with those six characters.
        ASSERT_NE(nullptr, mkdtemp(m_folder));
        m_root = fs::path(m_folder) / "db";
        fs::create_directories(m_root);
        // g_editsRootFolder is a fixed buffer of kFolderPathSize. snprintf cuts a long path short
        // instead of writing past the end.
        snprintf(m_savedEdits, sizeof m_savedEdits, "%s", g_editsRootFolder);
        snprintf(g_editsRootFolder, kFolderPathSize, "%s", (fs::path(m_folder) / "db2").c_str());
        fs::create_directories(fs::path(m_folder) / "db2");
        m_savedSaveFolder = g_saveFolder;
        m_savedGame = g_cricket;
        g_cricket = &m_game;
    }

    void TearDown() override
    {
        snprintf(g_editsRootFolder, kFolderPathSize, "%s", m_savedEdits);
        g_saveFolder = m_savedSaveFolder;
        g_cricket = m_savedGame;
        // Discovery and loading fill these globals and tables. They are emptied so the next test
        // starts from nothing.
        g_databasePaths.clear();
        g_databaseEditPaths.clear();
        g_saveFileNames.clear();
        g_selectedDatabase = -1;
        resetDatabase();
        // The error_code overload keeps a failed cleanup from throwing.
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    // A folder under db/ holding the named files.
    fs::path folder(const std::string& name, const std::vector<std::string>& files)
    {
        fs::path path = m_root / name;
        fs::create_directories(path);
        for (const std::string& file : files)
            touch(path / file);
        return path;
    }

    char m_folder[64] = "/tmp/kestrove_discovery_XXXXXX";
    fs::path m_root;
    char m_savedEdits[kFolderPathSize] = "";
    std::string m_savedSaveFolder;
    CCricket m_game;
    CCricket* m_savedGame = nullptr;
};

TEST_F(DatabaseDiscovery, FolderTruthTable)
{
    struct Case {
        const char* name;
        std::vector<std::string> files;
        bool database;
    };
    const Case cases[] = {
        {"both", {"db040511.dbj", "players.cd9", "db240782.dbj"}, true},
        {"text_players", {"db040511.dbj", "players.cd9"}, true},
        {"binary_players", {"db040511.dbj", "db240782.dbj"}, true},
        {"no_marker", {"players.cd9", "db240782.dbj"}, false},
        {"marker_only", {"db040511.dbj"}, false},
        {"empty", {}, false},
    };
    for (const Case& c : cases) {
        const fs::path path = folder(c.name, c.files);
        EXPECT_EQ(c.database, checkDatabaseFolder(c.name, path.c_str())) << c.name;
    }
    // A folder standing where the marker file should be is no file.
    const fs::path odd = folder("odd", {"players.cd9"});
    // The marker's name is taken by a directory, so the folder is not a database.
    fs::create_directories(odd / "db040511.dbj");
    EXPECT_FALSE(checkDatabaseFolder("odd", odd.c_str()));
    // "." and ".." never count, whatever they hold.
    touch(m_root / "db040511.dbj");
    touch(m_root / "players.cd9");
    EXPECT_FALSE(checkDatabaseFolder(".", m_root.c_str()));
    EXPECT_FALSE(checkDatabaseFolder("..", m_root.c_str()));
    EXPECT_TRUE(checkDatabaseFolder("db", m_root.c_str()));
}

TEST_F(DatabaseDiscovery, DatabasesAreListedInNameOrderWithAnEditsFolderEach)
{
    folder("zeta", {"db040511.dbj", "players.cd9"});
    folder("alpha", {"db040511.dbj", "db240782.dbj"});
    folder("broken", {"players.cd9"});
    // A loose file is not a folder, and "broken" has no marker, so only two entries are listed.
    touch(m_root / "loose.dbj");
    CDropDownListBox panel;
    g_selectedDatabase = -1;
    // Paths come back in name order, though zeta was created first. An edits folder is created
    // under db2 for each one. Items read "#n name" with id n - 1, and the first item is selected
    // and shown as the caption.
    Find_DatabasesAvailable(&panel, m_root.c_str());

    ASSERT_EQ(2u, g_databasePaths.size());
    EXPECT_EQ((m_root / "alpha").string(), g_databasePaths[0]);
    EXPECT_EQ((m_root / "zeta").string(), g_databasePaths[1]);
    ASSERT_EQ(2u, g_databaseEditPaths.size());
    for (const char* name : {"alpha", "zeta"})
        EXPECT_TRUE(fs::is_directory(fs::path(m_folder) / "db2" / name)) << name;
    EXPECT_EQ((fs::path(m_folder) / "db2" / "alpha").string(), g_databaseEditPaths[0]);
    ASSERT_EQ(2u, panel.mv_items.size());
    EXPECT_STREQ("#1 alpha", panel.mv_items[0].ms_text);
    EXPECT_EQ(0, panel.mv_items[0].mi_id);
    EXPECT_STREQ("#2 zeta", panel.mv_items[1].ms_text);
    EXPECT_EQ(1, panel.mv_items[1].mi_id);
    EXPECT_STREQ("#1 alpha", panel.ms_caption);
    EXPECT_EQ(0, g_selectedDatabase);

    // A search that cannot start leaves the lists empty.
    Find_DatabasesAvailable(&panel, (fs::path(m_folder) / "missing").c_str());
    EXPECT_TRUE(g_databasePaths.empty());
    EXPECT_TRUE(g_databaseEditPaths.empty());
    EXPECT_TRUE(panel.mv_items.empty());
}

// Step s gives s × 100 / 18 percent for s below 17, while step 17 gives 100 instead of about
// 94.44. For example, step 9 gives 9 × 5.5556 = 50.
TEST_F(DatabaseDiscovery, ProgressPassesEveryStepAndEndsAtAHundred)
{
    // An eighteenth of the bar a step (100 / 18 per cent), and the whole of
    // it before the last step, 17.
    const struct {
        int step;
        float percent;
    } cases[] = {{0, 0.0f},      {1, 5.5556f},   {2, 11.1111f},  {3, 16.6667f}, {8, 44.4444f},
                 {9, 50.0f},     {15, 83.3333f}, {16, 88.8889f}, {17, 100.0f}};
    for (const auto& c : cases)
        EXPECT_NEAR(c.percent, databaseLoadPercent(c.step), 0.001f) << c.step;
    // Every step moves the bar on.
    for (int step = 1; step < 18; ++step)
        EXPECT_GT(databaseLoadPercent(step), databaseLoadPercent(step - 1)) << step;
}

// Collects every percentage the loader reports, in order.
std::vector<float> g_shown;
void recordStep(const char*, float percent)
{
    g_shown.push_back(percent);
}

TEST_F(DatabaseDiscovery, TheFirstDatabaseLoadsFromAFullResetStepByStep)
{
    // The game folder's own database, with its edits folder in the test's.
    Find_DatabasesAvailable(nullptr, "db");
    ASSERT_FALSE(g_databasePaths.empty());
    EXPECT_EQ("db/wtt", g_databasePaths[0]);
    db_staff.resize(3);    // left over from an earlier game
    g_shown.clear();
    ASSERT_TRUE(loadSelectedDatabase(recordStep));
    EXPECT_STREQ("db/wtt", g_basePath);
    EXPECT_EQ(g_databaseEditPaths[0], std::string(g_mirrorPath));
    // There are 19 reports: a leading 0, then one for each of steps 0 to 17, each equal to
    // databaseLoadPercent(step). The first two reports are therefore both 0.
    ASSERT_EQ(19u, g_shown.size());
    EXPECT_FLOAT_EQ(0.0f, g_shown[0]);
    for (int step = 0; step < 18; ++step)
        EXPECT_FLOAT_EQ(databaseLoadPercent(step), g_shown[static_cast<size_t>(step) + 1]) << step;
    EXPECT_EQ(1, g_databaseInfo.mb_valid);
    EXPECT_FALSE(db_players.empty());
    EXPECT_GT(db_staff.size(), 3u);
    EXPECT_EQ(-50, m_game.mo_date.mi_day);
}

TEST_F(DatabaseDiscovery, AFailedLoadLeavesTheTablesReset)
{
    // A database folder without its description file.
    folder("nodesc", {"db040511.dbj", "players.cd9"});
    Find_DatabasesAvailable(nullptr, m_root.c_str());
    ASSERT_EQ(1u, g_databasePaths.size());
    db_players.resize(5);
    // The load fails without the description file. db_players, filled on purpose beforehand, ends
    // up empty, and mb_valid is 0.
    EXPECT_FALSE(loadSelectedDatabase(nullptr));
    EXPECT_TRUE(db_players.empty());
    EXPECT_EQ(0, g_databaseInfo.mb_valid);
}

// New game always loads the first database found, and its own edits folder,
// whatever else lies beside it.
TEST_F(DatabaseDiscovery, NewGameTakesTheFirstOfTwoDatabases)
{
    // The global path buffers are saved because even the failing load sets them; they are copied
    // back at the end.
    char savedBase[sizeof g_basePath];
    char savedMirror[sizeof g_mirrorPath];
    memcpy(savedBase, g_basePath, sizeof savedBase);
    memcpy(savedMirror, g_mirrorPath, sizeof savedMirror);
    // Neither has a description file, so the load stops after the paths are set.
    folder("zeta", {"db040511.dbj", "players.cd9"});
    folder("alpha", {"db040511.dbj", "players.cd9"});
    Find_DatabasesAvailable(nullptr, m_root.c_str());
    ASSERT_EQ(2u, g_databasePaths.size());
    // The load picks index 0, which is alpha because of the name order. Its base path and db2
    // edits path are set before the failure.
    EXPECT_FALSE(loadSelectedDatabase(nullptr));
    EXPECT_EQ(0, g_selectedDatabase);
    EXPECT_EQ((m_root / "alpha").string(), std::string(g_basePath));
    EXPECT_EQ((fs::path(m_folder) / "db2" / "alpha").string(), std::string(g_mirrorPath));
    memcpy(g_basePath, savedBase, sizeof savedBase);
    memcpy(g_mirrorPath, savedMirror, sizeof savedMirror);
}

TEST_F(DatabaseDiscovery, SaveListNamesEachFileOrMarksItIncompatible)
{
    // An empty save folder gives empty name and item lists.
    const fs::path saves = fs::path(m_folder) / "saves";
    fs::create_directories(saves);
    g_saveFolder = saves.string();
    CDropDownListBox list;
    fillSavedGameList(&list);
    EXPECT_TRUE(g_saveFileNames.empty());
    EXPECT_TRUE(list.mv_items.empty());

    // A career save of a coach without a post is listed by its name.
    std::vector<uint8_t> head(400, 0);
    memcpy(head.data(), kCareerSaveMagic, strlen(kCareerSaveMagic));
    const int32_t noPost = -2;
    memcpy(head.data() + kSaveGameStateOffset + 80, &noPost, sizeof noPost);
    FILE* file = fopen((saves / "Unemployed 1112.scc").c_str(), "wb");
    ASSERT_NE(nullptr, file);
    fwrite(head.data(), 1, head.size(), file);
    fclose(file);
    // A .scc file holding plain text is still listed, but captioned as incompatible; notes.txt is
    // not a .scc file and is skipped.
    touch(saves / "Autosave.scc", "not a save at all, just text");
    touch(saves / "notes.txt");

    g_selectedSave = -1;
    fillSavedGameList(&list);
    // Names are sorted and the first is selected. Items are numbered "#n", with id n - 1.
    ASSERT_EQ(2u, g_saveFileNames.size());
    EXPECT_EQ("Autosave.scc", g_saveFileNames[0]);
    EXPECT_EQ("Unemployed 1112.scc", g_saveFileNames[1]);
    EXPECT_EQ(0, g_selectedSave);
    ASSERT_EQ(2u, list.mv_items.size());
    EXPECT_STREQ("#1 Incompatible with this version", list.mv_items[0].ms_text);
    EXPECT_STREQ("#2 Unemployed 1112.scc", list.mv_items[1].ms_text);
    EXPECT_EQ(1, list.mv_items[1].mi_id);
    EXPECT_STREQ("#1 Incompatible with this version", list.ms_caption);
}

} // namespace
