#include "app/options.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/application.h"
#include "app/score_format.h"
#include "data/table_file.h"
#include "people/history_files.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "save/save_game.h"
#include "stats/html_page.h"

char g_myDocumentsPath[kDocumentsPathSize];
uint8_t g_hasDocumentsFolder = 0;
char g_documentsFolder[kFolderPathSize];
char g_outputFolder[kFolderPathSize];
char g_editsRootFolder[kFolderPathSize];
char g_optionsFolder[kFolderPathSize];

char g_optionsSkinName[256] = "std";
char g_shortFormatName[48] = "T20";

CMatchOptions g_matchOptions;
int32_t g_playMode = 2052;

namespace {

const char* const kOptionsFileName = "config12.ini";
const char* const kDefaultSkinName = "std";
const char* const kDefaultShortFormatName = "T20";

// The animation option the default file holds: 2 when the options folder has
// just been made, 3 when only the file was missing.
const int kAnimationOptionNewFolder = 2;
const int kAnimationOptionMissingFile = 3;

AccessibilityKeys g_savedAccessibilityKeys;

// The sixteen values of the options file, in file order.
struct OptionValues {
    const char* skinName;
    uint8_t watchAll;
    uint8_t watchCelebrations;
    uint8_t watchWickets;
    uint8_t watchDots;
    uint8_t watchFours;
    uint8_t watchSingles;
    uint8_t watchSixes;
    uint8_t watchTwosThreesFives;
    uint8_t watchChances;
    int playMode;
    uint8_t australianScoreFormat;
    int animationOption;
    const char* shortFormatName;
    uint8_t skillsOutOf20;
    uint8_t windowed;
};

OptionValues defaultValues(int animationOption)
{
    return OptionValues{kDefaultSkinName, 0, 1, 1, 0, 1, 0, 1, 0, 1, 2052, 0,
                        animationOption, kDefaultShortFormatName, 0, 0};
}

OptionValues currentValues()
{
    const CMatchOptions& m = g_matchOptions;
    OptionValues v{};
    v.skinName = g_application ? g_application->ms_skinName : g_optionsSkinName;
    v.watchAll = m.mb_watchAll;
    v.watchCelebrations = m.mb_watchCelebrations;
    v.watchWickets = m.mb_watchWickets;
    v.watchDots = m.mb_watchDots;
    v.watchFours = m.mb_watchFours;
    v.watchSingles = m.mb_watchSingles;
    v.watchSixes = m.mb_watchSixes;
    v.watchTwosThreesFives = m.mb_watchTwosThreesFives;
    v.watchChances = m.mb_watchChances;
    v.playMode = g_playMode;
    v.australianScoreFormat = g_application ? g_application->mb_australianScoreFormat : 0;
    v.animationOption = m.mi_animationOption;
    v.shortFormatName = g_shortFormatName;
    v.skillsOutOf20 = g_application ? g_application->mb_skillsOutOf20 : 0;
    // Windowed is written as on for any value but 0; the other flags only
    // for exactly 1.
    v.windowed = (g_window && g_window->mb_windowed != 0) ? 1 : 0;
    return v;
}

std::string optionsFilePath()
{
    return std::string(g_optionsFolder) + "/" + kOptionsFileName;
}

const char* flagText(uint8_t value)
{
    return value == 1 ? "1" : "0";
}

// Writes the sixteen lines; false when any write or the close fails.
bool writeOptionLines(FILE* file, const OptionValues& v)
{
    fprintf(file, "%s\n", v.skinName);
    fprintf(file, "%s\n", flagText(v.watchAll));
    fprintf(file, "%s\n", flagText(v.watchCelebrations));
    fprintf(file, "%s\n", flagText(v.watchWickets));
    fprintf(file, "%s\n", flagText(v.watchDots));
    fprintf(file, "%s\n", flagText(v.watchFours));
    fprintf(file, "%s\n", flagText(v.watchSingles));
    fprintf(file, "%s\n", flagText(v.watchSixes));
    fprintf(file, "%s\n", flagText(v.watchTwosThreesFives));
    fprintf(file, "%s\n", flagText(v.watchChances));
    fprintf(file, "%d\n", v.playMode);
    fprintf(file, "%s\n", flagText(v.australianScoreFormat));
    fprintf(file, "%d\n", v.animationOption);
    fprintf(file, "%s\n", v.shortFormatName);
    fprintf(file, "%s\n", flagText(v.skillsOutOf20));
    fprintf(file, "%s\n", flagText(v.windowed));
    bool ok = !ferror(file);
    if (fclose(file) != 0)
        ok = false;
    return ok;
}

// Writes the default file and takes its texts and window mode; the other
// values keep what they hold.
void writeDefaultOptions(int animationOption)
{
    std::string path = optionsFilePath();
    if (FILE* file = fopen(path.c_str(), "w"))
        writeOptionLines(file, defaultValues(animationOption));
    snprintf(g_optionsSkinName, sizeof g_optionsSkinName, "%s", kDefaultSkinName);
    snprintf(g_shortFormatName, sizeof g_shortFormatName, "%s", kDefaultShortFormatName);
    if (g_window)
        g_window->mb_windowed = 0;
}

// A skin name is the name of a folder under the skins folder: one plain
// name, with no separator, no "." or "..", and no control byte.
bool isPlainFolderName(const char* name)
{
    if (name[0] == 0 || strcmp(name, ".") == 0 || strcmp(name, "..") == 0)
        return false;
    for (const char* c = name; *c; ++c) {
        const unsigned char u = static_cast<unsigned char>(*c);
        if (u < 0x20 || u == 0x7f || u == '/' || u == '\\' || u == ':')
            return false;
    }
    return true;
}

// Reads the options line by line from the shared text input stream. A file
// that ends early leaves the values of its missing lines as they were.
void readOptions()
{
    CMatchOptions& m = g_matchOptions;
    uint8_t scratch = 0;
    auto flag = [](uint8_t* out) {
        if (textTableHasMore())
            *out = readIntLine() == 1 ? 1 : 0;
    };

    if (textTableHasMore()) {
        readTextFieldInto(g_optionsSkinName, kOptionsSkinNameChars + 1, '\n');
        if (!isPlainFolderName(g_optionsSkinName)) {
            logMessage("Options: skin name is no plain folder name; \"%s\" is used", kDefaultSkinName);
            snprintf(g_optionsSkinName, sizeof g_optionsSkinName, "%s", kDefaultSkinName);
        }
    }
    flag(&m.mb_watchAll);
    flag(&m.mb_watchCelebrations);
    flag(&m.mb_watchWickets);
    flag(&m.mb_watchDots);
    flag(&m.mb_watchFours);
    flag(&m.mb_watchSingles);
    flag(&m.mb_watchSixes);
    flag(&m.mb_watchTwosThreesFives);
    flag(&m.mb_watchChances);
    if (textTableHasMore()) {
        int playMode = readIntLine();
        g_playMode = (playMode >= 2051 && playMode <= 2059) ? playMode : 2052;
    }
    flag(g_application ? &g_application->mb_australianScoreFormat : &scratch);
    if (textTableHasMore()) {
        int animation = readIntLine();
        m.mi_animationOption = (animation >= 1 && animation <= 4) ? animation : 2;
    }
    if (textTableHasMore()) {
        // Shown in the match texts: a plain name, as the skin name is.
        readTextFieldInto(g_shortFormatName, kShortFormatNameChars + 1, '\n');
        if (!isPlainFolderName(g_shortFormatName)) {
            logMessage("Options: short-format name is no plain name; \"%s\" is used", kDefaultShortFormatName);
            snprintf(g_shortFormatName, sizeof g_shortFormatName, "%s", kDefaultShortFormatName);
        }
    }
    flag(g_application ? &g_application->mb_skillsOutOf20 : &scratch);
    flag(g_window ? &g_window->mb_windowed : &scratch);
}

// Builds "<documents>/<suffix>" into a folder buffer; false when it does not
// fit.
bool documentsSubfolder(char* out, const char* suffix)
{
    int n = snprintf(out, kFolderPathSize, "%s/%s", g_myDocumentsPath, suffix);
    return n >= 0 && n < kFolderPathSize;
}

// Sets the four folder paths under the documents folder, or the relative
// ones. Under the documents folder they must all fit their buffers.
bool setFolderPaths(bool underDocuments)
{
    if (underDocuments) {
        if (documentsSubfolder(g_documentsFolder, "Kestrove/Saves")
            && documentsSubfolder(g_outputFolder, "Kestrove/Output")
            && documentsSubfolder(g_editsRootFolder, "Kestrove/db2")
            && documentsSubfolder(g_optionsFolder, "Kestrove/Options"))
            return true;
    }
    snprintf(g_documentsFolder, kFolderPathSize, "%s", "saves");
    snprintf(g_outputFolder, kFolderPathSize, "%s", "output");
    snprintf(g_editsRootFolder, kFolderPathSize, "%s", "db2");
    snprintf(g_optionsFolder, kFolderPathSize, "%s", "options");
    return false;
}

} // namespace

std::string documentsRelativePath(const std::string& path)
{
    const size_t n = strnlen(g_myDocumentsPath, sizeof g_myDocumentsPath);
    if (g_hasDocumentsFolder && n > 0 && path.size() > n + 1 && path.compare(0, n, g_myDocumentsPath, n) == 0 &&
        path[n] == '/')
        return path.substr(n + 1);
    return path;
}

void setUpDocumentFolders()
{
    readAccessibilityKeys(&g_savedAccessibilityKeys);

    snprintf(g_documentsFolder, kFolderPathSize, "%s", " ");
    g_hasDocumentsFolder = 0;

    if (g_window && g_window->mb_hasWindowHandle
        && getDocumentsFolder(g_myDocumentsPath, kDocumentsPathSize)) {
        g_hasDocumentsFolder = 1;
        // A documents path so long that the folders would not fit their
        // buffers is treated as no documents folder.
        if (!setFolderPaths(true)) {
            logMessage("Documents folder path too long, using the working folder");
            g_hasDocumentsFolder = 0;
        }
    }

    if (g_hasDocumentsFolder) {
        char root[kFolderPathSize];
        documentsSubfolder(root, "Kestrove");
        switch (makeDirectory(root)) {
        case kDirCreated:
            logMessage("Created root Brellum directory in my documents");
            break;
        case kDirExists:
            logMessage("Directory already exists no worries");
            break;
        case kDirError:
            logMessage("Error creating directory for save games");
            break;
        }
    }
    setFolderPaths(g_hasDocumentsFolder != 0);
    g_saveFolder = g_documentsFolder;
    // The career's player history files live beside its saves.
    g_playerHistoryFolder = g_documentsFolder;
    g_htmlOutputFolder = g_outputFolder;

    switch (makeDirectory(g_documentsFolder)) {
    case kDirCreated:
        logMessage("Created directory");
        break;
    case kDirExists:
        logMessage("Directory already exists no worries");
        break;
    case kDirError:
        logMessage("Error creating directory for save games");
        break;
    }

    switch (makeDirectory(g_outputFolder)) {
    case kDirCreated:
        logMessage("Created directory");
        break;
    case kDirExists:
        break;
    case kDirError:
        logMessage("Error creating directory for save games");
        break;
    }

    switch (makeDirectory(g_editsRootFolder)) {
    case kDirCreated:
        logMessage("Created directory");
        break;
    case kDirExists:
        break;
    case kDirError:
        logMessage("Error creating directory for db2");
        break;
    }

    switch (makeDirectory(g_optionsFolder)) {
    case kDirCreated:
        writeDefaultOptions(kAnimationOptionNewFolder);
        break;
    case kDirExists: {
        std::string path = optionsFilePath();
        if (g_dbStream.is_open())
            g_dbStream.close();
        g_dbStream.clear();
        g_dbStream.open(path, std::ios::in | std::ios::binary);
        if (g_dbStream.is_open())
            readOptions();
        else
            writeDefaultOptions(kAnimationOptionMissingFile);
        break;
    }
    case kDirError:
        // Nothing is read or written now.
        break;
    }

    if (g_dbStream.is_open())
        g_dbStream.close();
    g_dbStream.clear();
}

void restoreAccessibilityKeys()
{
    writeAccessibilityKeys(&g_savedAccessibilityKeys);
}

bool writeOptionsFile()
{
    std::string path = optionsFilePath();
    FILE* file = fopen(path.c_str(), "w");
    logMessage("%s", path.c_str());
    if (!file || !writeOptionLines(file, currentValues())) {
        logMessage("error writing options file");
        return false;
    }
    return true;
}

bool australianScoreFormat()
{
    return g_application != nullptr && g_application->mb_australianScoreFormat != 0;
}
