#pragma once
// The user's folders (saves, output, edited databases, options) and the
// options file "config12.ini": set up and read once at start-up, written once
// at a normal exit.

#include <cstdint>
#include <string>

// Folder paths: 259 characters including the terminator (the documents path
// buffer holds 260).
constexpr int kFolderPathSize = 259;
constexpr int kDocumentsPathSize = 260;

// The user's documents folder as the platform reports it (no trailing
// separator).
extern char g_myDocumentsPath[kDocumentsPathSize];
// 1 when the documents folder was found and the folders live under it.
extern uint8_t g_hasDocumentsFolder;
// Save games: "<documents>/Kestrove/Saves", or "saves" in the working folder.
extern char g_documentsFolder[kFolderPathSize];
// HTML pages, almanacs and screenshots: ".../Kestrove/Output" or "output".
extern char g_outputFolder[kFolderPathSize];
// The edits folders of the databases: ".../Kestrove/db2" or "db2".
extern char g_editsRootFolder[kFolderPathSize];
// Where "config12.ini" lives: ".../Kestrove/Options" or "options".
extern char g_optionsFolder[kFolderPathSize];

// Longest texts the options file gives the skin name and the short-format
// word.
constexpr int kOptionsSkinNameChars = 49;
constexpr int kShortFormatNameChars = 47;

// The skin name read from the options file; start-up copies it into the
// application object.
extern char g_optionsSkinName[256];
// The display word of the twenty-over format ("T20").
extern char g_shortFormatName[48];

// The match-day watch options: which deliveries the delivery animation shows,
// and the animation option (1..4). The play mode lives beside them in
// g_playMode. Their start values stand until the options file is read.
struct CMatchOptions {
    uint8_t mb_watchAll = 0;
    uint8_t mb_watchDots = 0;
    uint8_t mb_watchSingles = 0;
    uint8_t mb_watchTwosThreesFives = 0;
    uint8_t mb_watchFours = 1;
    uint8_t mb_watchSixes = 1;
    uint8_t mb_watchWickets = 1;
    uint8_t mb_watchChances = 1;
    uint8_t mb_watchCelebrations = 1;
    int32_t mi_animationOption = 1;
};
extern CMatchOptions g_matchOptions;
// Play mode of the match day, 2051..2059.
extern int32_t g_playMode;

// Saves the accessibility key settings, finds the documents folder, creates
// the folder tree and reads "config12.ini" (writing it with defaults when it
// is missing). Needs g_window; sets its mb_windowed and the application's
// option bytes from the file.
void setUpDocumentFolders();

// A file's path as the user is told it: relative to the documents folder
// when the file lies under it ("Kestrove/Output/page.html"), so that no
// message spells out his home folder; any other path as it stands.
std::string documentsRelativePath(const std::string& path);

// Puts the accessibility key settings back as setUpDocumentFolders found them.
void restoreAccessibilityKeys();

// Writes "config12.ini" in the options folder from the current values. False
// (and a log line) when the file cannot be written.
bool writeOptionsFile();
