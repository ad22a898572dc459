#pragma once
// Stand-ins for the desktop platform's services: debugger output, message
// boxes, the high-resolution counter, the documents folder, directories and
// the accessibility key settings.

#include <cstdint>
#include <string>
#include <vector>

// Writes the text to the debugger output (standard error here).
void outputDebugString(const char* text);

// Shows a message to the user. Without a window system the message goes to
// standard error; the shell may install a graphical handler.
void showMessageBox(const char* title, const char* text);
using MessageBoxHandler = void (*)(const char* title, const char* text);
void setMessageBoxHandler(MessageBoxHandler handler);

// The high-resolution counter runs at 10 MHz.
int64_t queryPerformanceCounter();
int64_t queryPerformanceFrequency();
// Milliseconds since an arbitrary start, the multimedia timer's stand-in.
uint32_t timeGetTime();

// The user's documents folder: $XDG_DOCUMENTS_DIR, else $HOME/Documents,
// created when missing. False when neither can be had or created. The path is
// cut to fit and always terminated.
bool getDocumentsFolder(char* path, int size);

// Result of makeDirectory.
enum MakeDirectoryResult { kDirCreated = 0, kDirExists = 1, kDirError = -1 };
MakeDirectoryResult makeDirectory(const char* path);

// Entries of a folder whose names match a pattern with '*' and '?' wildcards
// (byte comparison), sorted by name; "." and ".." are never listed.
struct DirectoryEntry {
    std::string name;
    bool isDirectory;
};
std::vector<DirectoryEntry> listDirectory(const char* folder, const char* pattern);

bool fileExists(const char* path);
bool directoryExists(const char* path);

// Accessibility key settings (sticky, toggle and filter keys): there is
// nothing to save or restore on this platform, and nothing is remembered.
struct AccessibilityKeys {
    uint8_t stickyKeys[8];
    uint8_t toggleKeys[8];
    uint8_t filterKeys[24];
};
void readAccessibilityKeys(AccessibilityKeys* keys);
void writeAccessibilityKeys(const AccessibilityKeys* keys);

// A name made safe as one file or folder name: path separators, control
// characters and the characters reserved on common file systems become '_',
// a name made only of dots becomes '_' characters, an empty or null name "_".
std::string sanitiseFileName(const char* name);
