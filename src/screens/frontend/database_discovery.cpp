/*
 * Finds the database folders under a root, pairs each one with an edits folder, loads the selected
 * one step by step, and lists the save files. Find_DatabasesAvailable fills g_databasePaths and
 * g_databaseEditPaths in step, so one index picks both. loadSelectedDatabase copies that pair into
 * g_basePath and g_mirrorPath, then calls loadDatabase once per step until it reports completion.
 * fillSavedGameList keeps g_saveFileNames index-aligned with the ids of the list it fills.
 */
#include "screens/frontend/database_discovery.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/navigation_globals.h"
#include "app/options.h"
#include "world/cricket.h"
#include "data/loader.h"
#include "data/table_file.h"
#include "gui/lists.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "save/save_game.h"

std::vector<std::string> g_databasePaths;
std::vector<std::string> g_databaseEditPaths;
std::vector<std::string> g_saveFileNames;

namespace {

// Opens the file and closes it again: true when it could be read.
bool opens(const std::string& path)
{
    // Existence is checked first, then a read open that is closed at once; if either fails the
    // result is false.
    if (!fileExists(path.c_str()))
        return false;
    FILE* file = fopen(path.c_str(), "rb");
    if (!file)
        return false;
    fclose(file);
    return true;
}

const char* editsRoot()
{
    // An empty g_editsRootFolder falls back to the relative folder db2.
    return g_editsRootFolder[0] ? g_editsRootFolder : "db2";
}

} // namespace

bool checkDatabaseFolder(const char* name, const char* path)
{
    logMessage("Checking: %s", path ? path : "");
    if (!name || !path || strcmp(name, ".") == 0 || strcmp(name, "..") == 0)
        return false;
    const std::string folder = path;
    // The first file is required; after it, either of the other two is enough.
    if (!opens(folder + "/db040511.dbj"))
        return false;
    return opens(folder + "/players.cd9") || opens(folder + "/db240782.dbj");
}

void Find_DatabasesAvailable(CDropDownListBox* panelList, const char* root)
{
    logMessage("Find_DatabasesAvailable");
    g_databasePaths.clear();
    g_databaseEditPaths.clear();
    if (panelList)
        panelList->clearItems();
    // A missing root leaves both vectors and the list empty; the logged code is errno, or ENOENT
    // when errno is 0.
    if (!directoryExists(root)) {
        logMessage("Error: %u", static_cast<unsigned>(errno ? errno : ENOENT));
        logMessage("End of Find_DatabasesAvailable");
        return;
    }
    const std::vector<DirectoryEntry> entries = listDirectory(root, "*");
    if (!entries.empty())
        logMessage("Directory found... now checking: %s", entries.front().name.c_str());
    for (const DirectoryEntry& entry : entries) {
        if (!entry.isDirectory)
            continue;
        const std::string path = std::string(root) + "/" + entry.name;
        if (!checkDatabaseFolder(entry.name.c_str(), path.c_str()))
            continue;
        logMessage("Seems ok Directory: %s", path.c_str());
        g_databasePaths.push_back(path);
        // n is the 1-based count so far; the first database found gets the caption and sets
        // g_selectedDatabase to 0.
        const int n = static_cast<int>(g_databasePaths.size());

        // The edits folder always has a path: the documents' db2 folder, or
        // the relative one when there are no documents.
        logMessage("creating directory in mydocs-db2 if it doesnt exist");
        char edits[kFolderPathSize];
        snprintf(edits, sizeof edits, "%s/%s", editsRoot(), entry.name.c_str());
        logMessage("dbPathToCreate = %s", edits);
        // The edits path is stored whether makeDirectory succeeds or fails, so both vectors keep
        // the same length and indexes.
        g_databaseEditPaths.push_back(edits);
        if (makeDirectory(edits) != kDirError)
            logMessage("Created directory for edits");
        else
            logMessage("failed, but I guess it doesn't matter");

        if (panelList) {
            char item[300];
            snprintf(item, sizeof item, "#%d %s", n, entry.name.c_str());
            // Item id n - 1 is the entry's index in g_databasePaths.
            panelList->addItem(item, n - 1);
            if (n == 1)
                panelList->setCaption(item);
        }
        if (n == 1)
            g_selectedDatabase = 0;
    }
    logMessage("End of Find_DatabasesAvailable");
}

float databaseLoadPercent(int step)
{
    // Every step from kLoadSteps - 1 on shows kLoadSteps; step 3 shows about 16.7.
    const int shown = step >= kLoadSteps - 1 ? kLoadSteps : step;
    return static_cast<float>(shown) * 5.5555553f;
}

bool loadSelectedDatabase(LoadProgress progress)
{
    g_selectedDatabase = 0;
    // A new game and a load start with no selection of an earlier career.
    resetNavigationSelections();
    resetDatabase();
    if (g_cricket)
        g_cricket->mo_date.mi_day = -50;
    if (progress)
        progress("Loading database...", 0.0f);
    const size_t selected = static_cast<size_t>(g_selectedDatabase);
    // An index past the end of either vector leaves that path as it was.
    if (selected < g_databasePaths.size())
        copyFieldText(g_basePath, g_databasePaths[selected].c_str());
    if (selected < g_databaseEditPaths.size())
        copyFieldText(g_mirrorPath, g_databaseEditPaths[selected].c_str());
    logMessage("Loading database %s (edits %s)", g_basePath, g_mirrorPath);

    int step = 0;
    while (step >= 0 && step < kLoadComplete) {
        if (progress)
            progress("Loading database...", databaseLoadPercent(step));
        const int next = loadDatabase(step);
        // Every step must move on by one; anything else ends the load.
        if (next != step + 1) {
            step = next;
            break;
        }
        step = next;
    }
    // Only kLoadComplete counts as success: a return of -1 at step 4 ends the loop with step at
    // -1, and the tables are reset again.
    if (step != kLoadComplete) {
        logMessage("Database load failed at step result %d: the tables are reset", step);
        resetDatabase();
        return false;
    }
    logMessage("Database loaded");
    return true;
}

void fillSavedGameList(CDropDownListBox* list)
{
    g_saveFileNames.clear();
    if (list) {
        list->clearItems();
        list->setCaption(" ");
    }
    // The selection is reset even when no save file is found.
    g_selectedSave = 0;
    const std::vector<DirectoryEntry> files = listDirectory(g_saveFolder.c_str(), "*.scc");
    int n = 0;
    for (const DirectoryEntry& file : files) {
        if (file.isDirectory)
            continue;
        // n counts files only, so folders matching the pattern take no number; id n - 1 is the
        // name's index in g_saveFileNames.
        ++n;
        g_saveFileNames.push_back(file.name);
        const CSaveHeader header = readSaveHeader(file.name);
        const std::string text = saveListEntryText(n, file.name, header);
        if (list) {
            list->addItem(text.c_str(), n - 1);
            if (n == 1)
                list->setCaption(text.c_str());
        }
    }
}
