/*
 * Checks how start-up finds or makes the game's folders and reads the sixteen-line config12.ini,
 * and how writeOptionsFile writes it back, using a temporary Documents folder named through
 * XDG_DOCUMENTS_DIR. SetUp saves the environment, working directory, window and application
 * pointers and holds a StartUpGlobals object; TearDown puts the saved values back and deletes the
 * temporary tree. SetUp also resets the defaults every test compares against: play mode 2052, skin
 * "std" and short format "T20". Most tests write a file, call setUpDocumentFolders again so it
 * reads that file, then check the globals line by line against kFirstRunFile.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/application.h"
#include "app/options.h"
#include "app/start_up_globals.h"
#include "app/score_format.h"
#include "people/history_files.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "save/save_game.h"
#include "stats/html_page.h"

namespace {

// The sixteen lines a first run writes. By index: 0 skin, 1 to 9 the watch flags, 10 play mode, 11
// Australian score format, 12 animation option, 13 short-format name, 14 skills out of 20, 15
// windowed.
const std::vector<std::string> kFirstRunFile = {
    "std", "0", "1", "1", "0", "1", "0", "1", "0", "1", "2052", "0", "2", "T20", "0", "0"};

// A missing file gives an empty vector because the first getline fails. A last line without a line
// feed is still returned.
std::vector<std::string> readLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

void writeText(const std::string& path, const std::string& text)
{
    // Binary mode with truncation makes the file hold exactly the test's bytes and nothing left
    // from an older file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Every line gets a line feed, the last one too, so the reader sees whole lines.
std::string joinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

class OptionsTest : public testing::Test {
protected:
    void SetUp() override
    {
        savedGlobals_ = std::make_unique<StartUpGlobals>();
        savedXdg_ = getEnv("XDG_DOCUMENTS_DIR");
        savedHome_ = getEnv("HOME");
        // The tests chdir into work folders, so TearDown needs the starting directory to return
        // to.
        char cwd[4096];
        ASSERT_NE(nullptr, getcwd(cwd, sizeof cwd));
        savedCwd_ = cwd;

        // mkdtemp replaces the six X's in place, so it needs a writable, NUL-terminated copy of
        // the pattern.
        std::string pattern = testing::TempDir() + "kestrove_options_XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        ASSERT_NE(nullptr, mkdtemp(buffer.data()));
        temp_ = buffer.data();
        docs_ = temp_ + "/Documents";
        setenv("XDG_DOCUMENTS_DIR", docs_.c_str(), 1);

        savedWindow_ = g_window;
        savedApplication_ = g_application;
        // With a window handle the documents folder is used;
        // WithoutDocumentsFolderTheRelativeFoldersAreUsed shows that 0 switches to relative
        // folders.
        window_.mb_hasWindowHandle = 1;
        g_window = &window_;
        g_application = &application_;

        // Start from the values the first-run file holds, so each test sees only the changes it
        // makes itself.
        g_matchOptions = CMatchOptions{};
        g_playMode = 2052;
        snprintf(g_optionsSkinName, sizeof g_optionsSkinName, "%s", "std");
        snprintf(g_shortFormatName, sizeof g_shortFormatName, "%s", "T20");
    }

    void TearDown() override
    {
        // Ends any log capture that a failed ASSERT left open by returning before its own stop.
        stopLogCapture();
        EXPECT_EQ(0, chdir(savedCwd_.c_str()));
        restoreEnv("XDG_DOCUMENTS_DIR", savedXdg_);
        restoreEnv("HOME", savedHome_);
        g_window = savedWindow_;
        g_application = savedApplication_;
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::error_code removeError;
        std::filesystem::remove_all(temp_, removeError);
        savedGlobals_.reset();
    }

    std::string optionsFile() const { return docs_ + "/Kestrove/Options/config12.ini"; }

    // Runs the start-up once so the folders exist, then replaces the file.
    void startWithFile(const std::string& text)
    {
        // The first call makes the folders and writes the default file. The match options and play
        // mode are then reset, so the second call's values can only come from the new text.
        setUpDocumentFolders();
        writeText(optionsFile(), text);
        g_matchOptions = CMatchOptions{};
        g_playMode = 2052;
        setUpDocumentFolders();
    }

    std::unique_ptr<StartUpGlobals> savedGlobals_;
    std::optional<std::string> savedXdg_, savedHome_;
    std::string savedCwd_, temp_, docs_;
    CWindow window_;
    CApplication application_;
    CWindow* savedWindow_ = nullptr;
    CApplication* savedApplication_ = nullptr;
};

TEST_F(OptionsTest, FirstRunMakesTheFolderTreeAndWritesTheDefaults)
{
    // "old" and windowed = 1 are set so the test can see the first run overwrite both.
    snprintf(g_optionsSkinName, sizeof g_optionsSkinName, "%s", "old");
    window_.mb_windowed = 1;
    startLogCapture();
    setUpDocumentFolders();
    stopLogCapture();

    EXPECT_EQ(1, g_hasDocumentsFolder);
    EXPECT_STREQ(docs_.c_str(), g_myDocumentsPath);
    EXPECT_EQ(docs_ + "/Kestrove/Saves", g_documentsFolder);
    EXPECT_EQ(docs_ + "/Kestrove/Output", g_outputFolder);
    // The season-end almanac goes with the other web pages, not the saves.
    EXPECT_EQ(docs_ + "/Kestrove/Output", g_htmlOutputFolder);
    EXPECT_EQ(docs_ + "/Kestrove/db2", g_editsRootFolder);
    EXPECT_EQ(docs_ + "/Kestrove/Options", g_optionsFolder);
    // Each folder must exist on disk, not only be named in its global.
    for (const char* folder : {g_documentsFolder, g_outputFolder, g_editsRootFolder, g_optionsFolder})
        EXPECT_TRUE(directoryExists(folder)) << folder;
    // Saves and the career's player history files share the save folder.
    EXPECT_EQ(docs_ + "/Kestrove/Saves", g_saveFolder);
    EXPECT_EQ(docs_ + "/Kestrove/Saves", g_playerHistoryFolder);
    EXPECT_EQ(g_playerHistoryFolder + "/playerhistories_data.hist", getPlayerHistoryDataPath());
    EXPECT_TRUE(logContains("Created root Brellum directory in my documents"));
    EXPECT_TRUE(logContains("Created directory\n"));

    // The file written on a first run matches kFirstRunFile, and the skin and short-format names
    // go back to "std" and "T20".
    EXPECT_EQ(kFirstRunFile, readLines(optionsFile()));
    EXPECT_STREQ("std", g_optionsSkinName);
    EXPECT_STREQ("T20", g_shortFormatName);
    EXPECT_EQ(0, window_.mb_windowed);
    // The file's animation option does not reach the running value.
    EXPECT_EQ(1, g_matchOptions.mi_animationOption);
}

TEST_F(OptionsTest, MissingFileInAnExistingFolderIsWrittenWithThreeOnLine13)
{
    setUpDocumentFolders();
    ASSERT_EQ(0, remove(optionsFile().c_str()));
    snprintf(g_optionsSkinName, sizeof g_optionsSkinName, "%s", "old");
    snprintf(g_shortFormatName, sizeof g_shortFormatName, "%s", "X");
    startLogCapture();
    setUpDocumentFolders();
    stopLogCapture();

    std::vector<std::string> expected = kFirstRunFile;
    // When the folders already exist, the rewritten file has "3" at index 12 instead of the first
    // run's "2"; every other line is the same.
    expected[12] = "3";
    EXPECT_EQ(expected, readLines(optionsFile()));
    EXPECT_STREQ("std", g_optionsSkinName);
    EXPECT_STREQ("T20", g_shortFormatName);
    EXPECT_TRUE(logContains("Directory already exists no worries"));
    EXPECT_FALSE(logContains("Created root"));
}

TEST_F(OptionsTest, EveryLineReadsIntoItsValue)
{
    // Each line holds a value that differs from kFirstRunFile, so a value read from the wrong line
    // would show up.
    startWithFile(joinLines({"blue", "1", "0", "0", "1", "0", "1", "0", "1", "0", "2057", "1",
                             "4", "Twenty", "1", "1"}));
    EXPECT_STREQ("blue", g_optionsSkinName);
    const CMatchOptions& m = g_matchOptions;
    EXPECT_EQ(1, m.mb_watchAll);
    EXPECT_EQ(0, m.mb_watchCelebrations);
    EXPECT_EQ(0, m.mb_watchWickets);
    EXPECT_EQ(1, m.mb_watchDots);
    EXPECT_EQ(0, m.mb_watchFours);
    EXPECT_EQ(1, m.mb_watchSingles);
    EXPECT_EQ(0, m.mb_watchSixes);
    EXPECT_EQ(1, m.mb_watchTwosThreesFives);
    EXPECT_EQ(0, m.mb_watchChances);
    EXPECT_EQ(2057, g_playMode);
    EXPECT_EQ(1, application_.mb_australianScoreFormat);
    EXPECT_EQ(4, m.mi_animationOption);
    EXPECT_STREQ("Twenty", g_shortFormatName);
    EXPECT_EQ(1, application_.mb_skillsOutOf20);
    EXPECT_EQ(1, window_.mb_windowed);
}

TEST_F(OptionsTest, OutOfRangeValuesFollowTheReadRules)
{
    // Rules the cases establish. A play mode is kept only from 2051 to 2059; "2050", "2060",
    // "20590" and "abc" give 2052. A flag is on when its text reads as 1, ignoring leading spaces
    // and trailing characters, so " 1" and "1x" are on; "2", "-1", "yes" and an empty line are
    // off. An animation value of 1, 2 or 4 is kept; 0, 5 and -3 give 2.
    struct Case {
        const char* playMode;
        const char* flag;
        const char* animation;
        int expectedPlayMode;
        uint8_t expectedFlag;
        int expectedAnimation;
    } cases[] = {
        {"2060", "2", "0", 2052, 0, 2},
        {"2050", "-1", "5", 2052, 0, 2},
        {"2051", " 1", "1", 2051, 1, 1},
        {"2059", "1x", "4", 2059, 1, 4},
        {"abc", "yes", "-3", 2052, 0, 2},
        {"20590", "", "2", 2052, 0, 2},
    };
    // The folders are made once; each case then only replaces the file and reads it.
    setUpDocumentFolders();
    for (const Case& c : cases) {
        std::vector<std::string> lines = kFirstRunFile;
        lines[1] = c.flag;
        lines[10] = c.playMode;
        lines[12] = c.animation;
        writeText(optionsFile(), joinLines(lines));
        // Only the match options are reset. g_playMode carries over, so the "abc" case, which
        // follows 2059, shows that a refused mode becomes 2052 instead of keeping the earlier
        // value.
        g_matchOptions = CMatchOptions{};
        setUpDocumentFolders();
        EXPECT_EQ(c.expectedPlayMode, g_playMode) << c.playMode;
        EXPECT_EQ(c.expectedFlag, g_matchOptions.mb_watchAll) << "flag '" << c.flag << "'";
        EXPECT_EQ(c.expectedAnimation, g_matchOptions.mi_animationOption) << c.animation;
    }
}

TEST_F(OptionsTest, LongTextsAreCutAndTheNextLinesStillRead)
{
    std::vector<std::string> lines = kFirstRunFile;
    // A 53-character line keeps its first 49 characters. The "1" on the next line still reaches
    // mb_watchAll, so the cut-off tail is not read as the next line.
    lines[0] = std::string(49, 's') + "TAIL";
    lines[1] = "1";
    lines[13] = std::string(47, 'w') + "TAIL";
    lines[14] = "1";
    startWithFile(joinLines(lines));
    EXPECT_EQ(std::string(49, 's'), g_optionsSkinName);
    EXPECT_EQ(1, g_matchOptions.mb_watchAll);
    EXPECT_EQ(std::string(47, 'w'), g_shortFormatName);
    EXPECT_EQ(1, application_.mb_skillsOutOf20);
}

TEST_F(OptionsTest, ShortFileKeepsTheValuesOfItsMissingLines)
{
    // Five lines, the last without its line feed.
    startWithFile("red\n1\n0\n0\n1");
    EXPECT_STREQ("red", g_optionsSkinName);
    EXPECT_EQ(1, g_matchOptions.mb_watchAll);
    EXPECT_EQ(0, g_matchOptions.mb_watchCelebrations);
    EXPECT_EQ(0, g_matchOptions.mb_watchWickets);
    EXPECT_EQ(1, g_matchOptions.mb_watchDots);
    EXPECT_EQ(1, g_matchOptions.mb_watchFours);
    EXPECT_EQ(2052, g_playMode);
    EXPECT_EQ(1, g_matchOptions.mi_animationOption);
    EXPECT_STREQ("T20", g_shortFormatName);

    // An empty file changes nothing.
    startWithFile("");
    EXPECT_STREQ("red", g_optionsSkinName);
    EXPECT_EQ(1, g_matchOptions.mb_watchFours);
    EXPECT_EQ(2052, g_playMode);
}

TEST_F(OptionsTest, WithoutDocumentsFolderTheRelativeFoldersAreUsed)
{
    // Three ways the documents folder is refused: no documents or home variable, no window handle,
    // or a documents path too long for the subfolder names.
    enum Kind { kNoDocuments, kNoWindowHandle, kDocumentsPathTooLong };
    for (Kind kind : {kNoDocuments, kNoWindowHandle, kDocumentsPathTooLong}) {
        // Each kind runs in its own work folder, so the relative folders one kind makes cannot
        // satisfy the next.
        std::string work = temp_ + "/work" + std::to_string(kind);
        ASSERT_EQ(kDirCreated, makeDirectory(work.c_str()));
        ASSERT_EQ(0, chdir(work.c_str()));
        window_.mb_hasWindowHandle = kind == kNoWindowHandle ? 0 : 1;
        if (kind == kNoDocuments) {
            setenv("XDG_DOCUMENTS_DIR", "", 1);
            setenv("HOME", "", 1);
        } else if (kind == kDocumentsPathTooLong) {
            // Fits the documents buffer, but ".../Kestrove/Options" would not
            // fit a folder buffer.
            std::string longDocs = temp_ + "/" + std::string(245 - temp_.size() - 1, 'd');
            ASSERT_EQ(245u, longDocs.size());
            setenv("XDG_DOCUMENTS_DIR", longDocs.c_str(), 1);
        }
        setUpDocumentFolders();
        EXPECT_EQ(0, g_hasDocumentsFolder);
        EXPECT_STREQ("saves", g_documentsFolder);
        EXPECT_STREQ("output", g_outputFolder);
        EXPECT_STREQ("db2", g_editsRootFolder);
        EXPECT_STREQ("options", g_optionsFolder);
        for (const char* folder : {"saves", "output", "db2", "options"})
            EXPECT_TRUE(directoryExists((work + "/" + folder).c_str())) << folder;
        // The relative options folder gets the same first-run file as the documents tree.
        EXPECT_EQ(kFirstRunFile, readLines(work + "/options/config12.ini"));
        // No Documents/Kestrove tree may appear in any of the three cases.
        EXPECT_FALSE(directoryExists((docs_ + "/Kestrove").c_str()));
        // The working directory, window handle and environment are put back before the next kind.
        ASSERT_EQ(0, chdir(savedCwd_.c_str()));
        window_.mb_hasWindowHandle = 1;
        restoreEnv("HOME", savedHome_);
        setenv("XDG_DOCUMENTS_DIR", docs_.c_str(), 1);
    }
}

TEST_F(OptionsTest, OptionsFolderThatCannotBeMadeLeavesTheOptionsAlone)
{
    // A plain file named Kestrove means none of the subfolders below it can be made.
    ASSERT_EQ(kDirCreated, makeDirectory(docs_.c_str()));
    writeText(docs_ + "/Kestrove", "not a folder");
    window_.mb_windowed = 1;
    startLogCapture();
    setUpDocumentFolders();
    stopLogCapture();
    EXPECT_TRUE(logContains("Error creating directory for save games"));
    EXPECT_TRUE(logContains("Error creating directory for db2"));
    // When the folders cannot be made, the options file is not read or written: windowed and play
    // mode keep their values.
    EXPECT_EQ(1, window_.mb_windowed);
    EXPECT_EQ(2052, g_playMode);

    startLogCapture();
    // A later write fails too and reports it through both the return value and the log.
    EXPECT_FALSE(writeOptionsFile());
    stopLogCapture();
    EXPECT_TRUE(logContains("error writing options file"));
}

// A disk that fills up shows only when the buffered lines reach it as the
// file closes: that is a failed write too.
TEST_F(OptionsTest, ExitWriterReportsAFileThatCannotBeFlushed)
{
    setUpDocumentFolders();
    std::filesystem::remove(optionsFile());
    // /dev/full lets the file open and accepts buffered output, but any write that reaches it
    // fails.
    std::filesystem::create_symlink("/dev/full", optionsFile());
    startLogCapture();
    EXPECT_FALSE(writeOptionsFile());
    stopLogCapture();
    EXPECT_TRUE(logContains("error writing options file"));
}

TEST_F(OptionsTest, ExitWriterWritesTheCurrentValues)
{
    setUpDocumentFolders();
    // The skin name is written from the application's ms_skinName; g_optionsSkinName is set to
    // "notthis" so a write from it would show.
    snprintf(application_.ms_skinName, sizeof application_.ms_skinName, "%s", "green");
    snprintf(g_optionsSkinName, sizeof g_optionsSkinName, "%s", "notthis");
    CMatchOptions& m = g_matchOptions;
    m.mb_watchAll = 1;
    m.mb_watchCelebrations = 0;
    m.mb_watchWickets = 2;  // only exactly 1 is written as on
    m.mb_watchDots = 1;
    m.mb_watchSingles = 1;
    m.mi_animationOption = 4;
    g_playMode = 2058;
    application_.mb_australianScoreFormat = 1;
    application_.mb_skillsOutOf20 = 1;
    window_.mb_windowed = 2;  // any value but 0 is windowed
    snprintf(g_shortFormatName, sizeof g_shortFormatName, "%s", "Twenty20");

    startLogCapture();
    EXPECT_TRUE(writeOptionsFile());
    stopLogCapture();
    // A successful write logs the full path of the file.
    EXPECT_TRUE(logContains(optionsFile().c_str()));
    std::vector<std::string> expected = {"green", "1", "0", "0", "1", "1", "1", "1", "0",
                                         "1", "2058", "1", "4", "Twenty20", "1", "1"};
    EXPECT_EQ(expected, readLines(optionsFile()));

    // And the next start-up reads them back.
    g_matchOptions = CMatchOptions{};
    g_playMode = 2052;
    window_.mb_windowed = 0;
    setUpDocumentFolders();
    EXPECT_STREQ("green", g_optionsSkinName);
    EXPECT_EQ(2058, g_playMode);
    EXPECT_EQ(4, g_matchOptions.mi_animationOption);
    EXPECT_EQ(1, g_matchOptions.mb_watchSingles);
    EXPECT_EQ(1, window_.mb_windowed);
}

// Each on/off value goes to its own line and nowhere else: with one value
// on and the rest off, only that value's line reads "1", and the next
// start-up turns on only that value.
TEST_F(OptionsTest, EachFlagIsWrittenOnItsOwnLineAndReadBackAlone)
{
    setUpDocumentFolders();
    CMatchOptions& m = g_matchOptions;
    struct Flag {
        // The line is an index into the file's lines, as in kFirstRunFile.
        size_t line; // index into the file's lines
        uint8_t* value;
    };
    const std::vector<Flag> flags = {
        {1, &m.mb_watchAll},          {2, &m.mb_watchCelebrations},
        {3, &m.mb_watchWickets},      {4, &m.mb_watchDots},
        {5, &m.mb_watchFours},        {6, &m.mb_watchSingles},
        {7, &m.mb_watchSixes},        {8, &m.mb_watchTwosThreesFives},
        {9, &m.mb_watchChances},      {11, &application_.mb_australianScoreFormat},
        {14, &application_.mb_skillsOutOf20}, {15, &window_.mb_windowed},
    };
    auto allOff = [&]() {
        for (const Flag& flag : flags)
            *flag.value = 0;
    };
    for (const Flag& on : flags) {
        SCOPED_TRACE(on.line);
        allOff();
        *on.value = 1;
        // Every write has to produce all sixteen lines, whichever flag is on.
        ASSERT_TRUE(writeOptionsFile());
        const std::vector<std::string> lines = readLines(optionsFile());
        ASSERT_EQ(16u, lines.size());
        for (const Flag& flag : flags)
            EXPECT_EQ(flag.line == on.line ? "1" : "0", lines[flag.line]) << "line " << flag.line;

        // All flags are cleared before the read, so the single 1 that comes back has to be the one
        // the file holds.
        allOff();
        setUpDocumentFolders();
        for (const Flag& flag : flags)
            EXPECT_EQ(flag.line == on.line ? 1 : 0, *flag.value) << "value of line " << flag.line;
    }
}

} // namespace

// The skin name (line 1) and the short-format name (line 14) are read alike:
// a name that is no plain name gives the default ("std", "T20") and a log line.
TEST_F(OptionsTest, SkinAndShortFormatNamesArePlainNamesOrTheDefault)
{
    // From the cases, a name is refused when it is empty, "." or "..", or contains '/', '\\' or a
    // control character such as \x01 or a tab. "..blue" and names with spaces are kept.
    struct Case {
        std::string name;
        const char* expected;
    } cases[] = {
        {"blue", "blue"},
        {"..", "std"},
        {"../..", "std"},
        {"/etc", "std"},
        {"skins/blue", "std"},
        {"a\\b", "std"},
        {".", "std"},
        {"", "std"},
        {std::string("bl") + '\x01' + "ue", "std"},
        {std::string("tab") + '\t', "std"},
        {"..blue", "..blue"},
        {"Blue Sky 2", "Blue Sky 2"},
    };
    setUpDocumentFolders();
    for (const Case& c : cases) {
        std::vector<std::string> lines = kFirstRunFile;
        lines[0] = c.name;
        // The same text goes on both name lines, so one case checks both readers.
        lines[13] = c.name;
        writeText(optionsFile(), joinLines(lines));
        startLogCapture();
        setUpDocumentFolders();
        stopLogCapture();
        // Refusal is taken from the expected skin being "std". The short-format name then has to
        // be "T20", and both log lines have to appear.
        const bool refused = strcmp(c.expected, "std") == 0;
        EXPECT_STREQ(c.expected, g_optionsSkinName) << c.name;
        EXPECT_EQ(refused, logContains("skin name is no plain folder name")) << c.name;
        EXPECT_EQ(refused ? std::string("T20") : c.name, g_shortFormatName) << c.name;
        EXPECT_EQ(refused, logContains("short-format name is no plain name")) << c.name;
    }
}

namespace {

// Scores are shown the Australian way (wickets first) only when the option
// is on, and never without an application.
TEST_F(OptionsTest, TheAustralianScoreFormatFollowsItsOption)
{
    application_.mb_australianScoreFormat = 0;
    EXPECT_FALSE(australianScoreFormat());
    application_.mb_australianScoreFormat = 1;
    EXPECT_TRUE(australianScoreFormat());
    // A null g_application gives false. The application pointer and the option are put back
    // afterwards for the tests that follow.
    CApplication* const kept = g_application;
    g_application = nullptr;
    EXPECT_FALSE(australianScoreFormat());
    g_application = kept;
    application_.mb_australianScoreFormat = 0;
}

} // namespace
