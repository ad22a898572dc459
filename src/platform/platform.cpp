/*
 * Carries out the desktop platform's services with POSIX and the C++ standard library. Debug text
 * and unhandled message boxes go to standard error, and an installed handler takes over the
 * message boxes. The timers read the steady clock. The documents folder is found from the
 * environment and created level by level. Directory listings are filtered by fnmatch and sorted by
 * name.
 */
#include "platform/platform.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <sys/types.h>

namespace {
MessageBoxHandler g_messageBoxHandler = nullptr;

void copyTruncated(char* out, int size, const std::string& text)
{
    // snprintf always terminates within size; a size of 0 or below writes nothing.
    if (size <= 0)
        return;
    snprintf(out, static_cast<size_t>(size), "%s", text.c_str());
}

bool makeDirectories(const std::string& path)
{
    std::string partial;
    size_t pos = 0;
    while (pos != std::string::npos) {
        // Searching from pos + 1 skips a leading '/', so "/home/u/Documents" creates "/home",
        // "/home/u", then the full path once find returns npos.
        pos = path.find('/', pos + 1);
        partial = path.substr(0, pos);
        if (partial.empty())
            continue;
        // An existing level (EEXIST) is accepted; the closing directoryExists check fails if that
        // level is not a directory.
        if (mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
    }
    return directoryExists(path.c_str());
}
}

void outputDebugString(const char* text)
{
    fputs(text, stderr);
}

void showMessageBox(const char* title, const char* text)
{
    if (g_messageBoxHandler) {
        g_messageBoxHandler(title, text);
        return;
    }
    fprintf(stderr, "[%s] %s\n", title ? title : "", text ? text : "");
}

void setMessageBoxHandler(MessageBoxHandler handler)
{
    g_messageBoxHandler = handler;
}

int64_t queryPerformanceCounter()
{
    using namespace std::chrono;
    auto ns = duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
    // Nanoseconds divided by 100 give 100 ns ticks, 10,000,000 per second, which matches
    // queryPerformanceFrequency.
    return static_cast<int64_t>(ns / 100);
}

int64_t queryPerformanceFrequency()
{
    return 10000000;
}

uint32_t timeGetTime()
{
    using namespace std::chrono;
    auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    // Truncated to 32 bits, so the value wraps after about 49.7 days.
    return static_cast<uint32_t>(ms);
}

bool getDocumentsFolder(char* path, int size)
{
    std::string folder;
    const char* xdg = getenv("XDG_DOCUMENTS_DIR");
    if (xdg && *xdg) {
        folder = xdg;
    } else {
        const char* home = getenv("HOME");
        if (!home || !*home)
            return false;
        folder = std::string(home) + "/Documents";
    }
    // Strips trailing slashes but keeps a lone "/".
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    // A path that cannot fit with its terminator fails here instead of being cut, so copyTruncated
    // never shortens it.
    if (static_cast<int>(folder.size()) >= size)
        return false;
    if (!makeDirectories(folder))
        return false;
    copyTruncated(path, size, folder);
    return true;
}

MakeDirectoryResult makeDirectory(const char* path)
{
    if (mkdir(path, 0755) == 0)
        return kDirCreated;
    if (errno == EEXIST)
        return kDirExists;
    return kDirError;
}

std::vector<DirectoryEntry> listDirectory(const char* folder, const char* pattern)
{
    std::vector<DirectoryEntry> entries;
    DIR* dir = opendir(folder);
    if (!dir)
        return entries;
    while (dirent* entry = readdir(dir)) {
        if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0)
            continue;
        // A null pattern lists every entry; with flags 0 fnmatch also treats '[' sets and '\'
        // escapes as special.
        if (pattern && fnmatch(pattern, entry->d_name, 0) != 0)
            continue;
        std::string full = std::string(folder) + "/" + entry->d_name;
        entries.push_back({entry->d_name, directoryExists(full.c_str())});
    }
    closedir(dir);
    // std::string comparison orders names by bytes, so "B" sorts before "a".
    std::sort(entries.begin(), entries.end(),
              [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
    return entries;
}

bool fileExists(const char* path)
{
    struct stat st;
    return stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

bool directoryExists(const char* path)
{
    struct stat st;
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

void readAccessibilityKeys(AccessibilityKeys* keys)
{
    // Zeroes the whole struct; a null pointer is ignored.
    if (keys)
        memset(keys, 0, sizeof *keys);
}

void writeAccessibilityKeys(const AccessibilityKeys*)
{
}

std::string sanitiseFileName(const char* name)
{
    std::string s;
    if (name != nullptr) {
        for (const char* p = name; *p != '\0'; ++p) {
            const unsigned char c = static_cast<unsigned char>(*p);
            if (c < 32 || c == 127 || std::strchr("/\\:*?\"<>|", c) != nullptr)
                s += '_';
            else
                s += static_cast<char>(c);
        }
    }
    // A name of only dots becomes as many '_' ("..", "__"), and an empty or null name becomes a
    // single '_'.
    if (s.find_first_not_of('.') == std::string::npos)
        s.assign(s.empty() ? 1 : s.size(), '_');
    return s;
}
