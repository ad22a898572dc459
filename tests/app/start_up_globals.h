#pragma once
// The environment and the globals the start-up's folder and options work
// change, kept by a test and put back when it ends.

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "app/options.h"
#include "people/history_files.h"
#include "save/save_game.h"
#include "stats/html_page.h"

inline std::optional<std::string> getEnv(const char* name)
{
    const char* value = getenv(name);
    if (!value)
        return std::nullopt;
    return std::string(value);
}

inline void restoreEnv(const char* name, const std::optional<std::string>& value)
{
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

// Every global the start-up's folder and options work writes, kept and put
// back so that no later test of the run sees this test's folders.
struct StartUpGlobals {
    char myDocuments[kDocumentsPathSize];
    uint8_t hasDocuments;
    char folders[4][kFolderPathSize];
    char skin[256];
    char shortFormat[48];
    CMatchOptions matchOptions;
    int32_t playMode;
    std::string saveFolder, historyFolder, htmlFolder;

    StartUpGlobals()
        : hasDocuments(g_hasDocumentsFolder), matchOptions(g_matchOptions), playMode(g_playMode),
          saveFolder(g_saveFolder), historyFolder(g_playerHistoryFolder), htmlFolder(g_htmlOutputFolder)
    {
        std::memcpy(myDocuments, g_myDocumentsPath, sizeof myDocuments);
        char* live[4] = {g_documentsFolder, g_outputFolder, g_editsRootFolder, g_optionsFolder};
        for (int k = 0; k < 4; ++k)
            std::memcpy(folders[k], live[k], kFolderPathSize);
        std::memcpy(skin, g_optionsSkinName, sizeof skin);
        std::memcpy(shortFormat, g_shortFormatName, sizeof shortFormat);
    }

    ~StartUpGlobals()
    {
        std::memcpy(g_myDocumentsPath, myDocuments, sizeof myDocuments);
        g_hasDocumentsFolder = hasDocuments;
        char* live[4] = {g_documentsFolder, g_outputFolder, g_editsRootFolder, g_optionsFolder};
        for (int k = 0; k < 4; ++k)
            std::memcpy(live[k], folders[k], kFolderPathSize);
        std::memcpy(g_optionsSkinName, skin, sizeof skin);
        std::memcpy(g_shortFormatName, shortFormat, sizeof shortFormat);
        g_matchOptions = matchOptions;
        g_playMode = playMode;
        g_saveFolder = saveFolder;
        g_playerHistoryFolder = historyFolder;
        g_htmlOutputFolder = htmlFolder;
    }
};
