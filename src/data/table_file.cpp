#include "data/table_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/log.h"

char g_basePath[kTableFolderSize] = {};
char g_mirrorPath[kTableFolderSize] = {};
uint8_t g_useMirror = 0;

std::ifstream g_dbStream;
std::ofstream g_dbOutStream;

// ---------------------------------------------------------------------------
// Folders, paths and log lines

const char* tableFolderWord()
{
    return g_useMirror ? "MIRROR" : "BASE";
}

const char* tableFolder()
{
    return g_useMirror ? g_mirrorPath : g_basePath;
}

std::string joinTablePath(const char* folder, const char* fileName)
{
    std::string path(folder, strnlen(folder, kTableFolderSize));
    path += '/';
    path += fileName;
    return path;
}

std::string tablePath(const char* fileName)
{
    return joinTablePath(tableFolder(), fileName);
}

std::string mirrorTablePath(const char* fileName)
{
    return joinTablePath(g_mirrorPath, fileName);
}

void logTableSuccess(const char* word)
{
    logMessage("SUCCESS reading %s from %s...", word, tableFolderWord());
}

void logTableError(const char* word)
{
    logMessage("Error reading %s from %s... returning false", word, tableFolderWord());
}

// ---------------------------------------------------------------------------
// Fixed-width character members

void copyFieldText(char* member, size_t width, const char* text)
{
    if (width == 0)
        return;
    size_t n = text ? strnlen(text, width - 1) : 0;
    if (n > 0)
        memcpy(member, text, n);
    member[n] = 0;
}

// ---------------------------------------------------------------------------
// Binary tables

void writeCharField(ByteWriter& out, const char* member, size_t memberWidth, size_t width)
{
    size_t n = strnlen(member, memberWidth < width ? memberWidth : width);
    out.raw(member, n);
    out.zeros(width - n);
}

bool openBinaryTable(const std::string& path, const TableWords& words, std::vector<uint8_t>& bytes)
{
    if (!readWholeFile(path, bytes)) {
        bytes.clear();
        logTableError(words.error);
        return false;
    }
    logTableSuccess(words.success);
    return true;
}

int32_t readTableCount(ByteReader& in, size_t minRecordBytes, const std::string& path)
{
    int32_t count = in.i32();
    if (!in.ok()) {
        logMessage("No record count in %s: no record read", path.c_str());
        return 0;
    }
    if (count < 0) {
        logMessage("Refused record count %d of %s: no record read", count, path.c_str());
        return 0;
    }
    if (in.canHold(count, minRecordBytes))
        return count;
    int32_t whole = static_cast<int32_t>(in.remaining() / minRecordBytes);
    logMessage("Refused record count %d of %s: reading the %d whole records the file holds", count, path.c_str(),
               whole);
    return whole;
}

void logTableKept(int32_t kept, int32_t counted, const std::string& path)
{
    logMessage("Kept %d whole records of the %d counted in %s", kept, counted, path.c_str());
}

bool readListCount(ByteReader& in, size_t itemBytes, int32_t& count)
{
    count = in.i32();
    if (in.ok() && in.canHold(count, itemBytes))
        return true;
    count = 0;
    return false;
}

bool writeMirrorTable(const char* fileName, const ByteWriter& image)
{
    std::string path = mirrorTablePath(fileName);
    if (writeWholeFile(path, image.bytes()))
        return true;
    logMessage("Error writing %s", path.c_str());
    return false;
}

// ---------------------------------------------------------------------------
// Text tables

bool openTextTable(const std::string& path, const TableWords& words)
{
    if (g_dbStream.is_open())
        g_dbStream.close();
    g_dbStream.clear();
    g_dbStream.open(path, std::ios::in | std::ios::binary);
    if (!g_dbStream.is_open()) {
        logTableError(words.error);
        return false;
    }
    logTableSuccess(words.success);
    return true;
}

void closeTextTable()
{
    g_dbStream.close();
}

bool textTableHasMore()
{
    if (!g_dbStream.is_open() || !g_dbStream.good())
        return false;
    if (g_dbStream.rdbuf()->sgetc() == std::char_traits<char>::eof()) {
        g_dbStream.setstate(std::ios::eofbit);
        return false;
    }
    return true;
}

bool readTextField(char (&field)[kTextFieldSize], char delimiter)
{
    field[0] = 0;
    if (!g_dbStream.is_open() || !g_dbStream.good())
        return false;
    std::streambuf* in = g_dbStream.rdbuf();
    const int eof = std::char_traits<char>::eof();
    size_t n = 0;
    bool consumed = false;
    int c;
    while ((c = in->sbumpc()) != eof) {
        consumed = true;
        if (c == static_cast<unsigned char>(delimiter))
            break;
        if (n < kTextFieldSize - 1)
            field[n++] = static_cast<char>(c);
    }
    if (c == eof)
        g_dbStream.setstate(std::ios::eofbit);
    if (delimiter == '\n' && n > 0 && field[n - 1] == '\r')
        --n;
    field[n] = 0;
    return consumed;
}

int32_t readIntField(char delimiter)
{
    char field[kTextFieldSize];
    readTextField(field, delimiter);
    return atoi(field);
}

double readRealField(char delimiter)
{
    char field[kTextFieldSize];
    readTextField(field, delimiter);
    return atof(field);
}

void readTextFieldInto(char* member, size_t width, char delimiter)
{
    char field[kTextFieldSize];
    readTextField(field, delimiter);
    copyFieldText(member, width, field);
}

int readIntLine()
{
    return readIntField('\n');
}

bool textTableInFolder(const char* folder, const char* fileName)
{
    if (g_dbStream.is_open())
        g_dbStream.close();
    g_dbStream.clear();
    g_dbStream.open(joinTablePath(folder, fileName), std::ios::in | std::ios::binary);
    bool present = g_dbStream.is_open();
    if (present)
        g_dbStream.close();
    g_dbStream.clear();
    return present;
}

bool openMirrorTextOutput(const char* fileName)
{
    if (g_dbOutStream.is_open())
        g_dbOutStream.close();
    g_dbOutStream.clear();
    g_dbOutStream.open(mirrorTablePath(fileName), std::ios::out | std::ios::trunc | std::ios::binary);
    return g_dbOutStream.is_open();
}

bool closeTextOutput()
{
    g_dbOutStream.close();
    bool ok = !g_dbOutStream.fail();
    g_dbOutStream.clear();
    return ok;
}

// ---------------------------------------------------------------------------
// Reading a table from the two folders

bool readMirrorThenBase(const TableReader& reader)
{
    g_useMirror = 1;
    if (reader())
        return true;
    g_useMirror = 0;
    return reader();
}

bool readTextOrBinaryTable(const char* textFileName, const TableReader& readText, const TableReader& afterText,
                           const TableReader& readBinary, const TableReader& afterBinary)
{
    if (textTableInFolder(g_basePath, textFileName)) {
        bool read = readMirrorThenBase(readText);
        if (read && afterText)
            afterText();
        return read;
    }
    bool read = readMirrorThenBase(readBinary);
    if (read && afterBinary)
        afterBinary();
    return read;
}
