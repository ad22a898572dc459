#include "data/table_file.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/log.h"

char g_basePath[kTableFolderSize] = {};
char g_mirrorPath[kTableFolderSize] = {};
uint8_t g_useMirror = 0;

std::ifstream g_dbStream;
std::ofstream g_dbOutStream;

namespace {

// The table the range checks log against and how many lines they logged.
std::string g_checkedPath;
int g_checkLines = 0;
int32_t g_recordsLost = 0;
int32_t g_recordsRefused = 0;
// The whole records of a binary table that did not bear its count out; -1
// while it does.
int32_t g_wholeRecords = -1;
bool g_numberUnreadable = false;
bool g_capLogged = false;

// The line being read ended before a ',' field; the last line read was short.
bool g_lineEnded = false;
bool g_lastLineShort = false;
// Something of the line being read was consumed; the file ended inside a
// line.
bool g_lineHasText = false;
bool g_endedInsideLine = false;

// Counts one check line; false once the table has logged its share.
bool mayLogCheck()
{
    if (g_checkLines > kTableCheckLines)
        return false;
    if (g_checkLines++ == kTableCheckLines) {
        logMessage("More corrected values in %s are not logged", g_checkedPath.c_str());
        return false;
    }
    return true;
}

} // namespace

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

namespace {
// The MIRROR folder the notice below was given for ("" none yet).
std::string g_mirrorNoticeFolder;
bool g_mirrorNoticeLogged = false;
} // namespace

void logMirrorCopyMissing()
{
    // MIRROR holds copies the game writes as it goes: until one is written
    // the table comes from BASE, which is no error.
    const std::string folder(g_mirrorPath, strnlen(g_mirrorPath, kTableFolderSize));
    if (g_mirrorNoticeLogged && folder == g_mirrorNoticeFolder)
        return;
    g_mirrorNoticeLogged = true;
    g_mirrorNoticeFolder = folder;
    logMessage("Information: tables without a copy in MIRROR are read from BASE");
}

void resetMirrorNotice()
{
    g_mirrorNoticeLogged = false;
    g_mirrorNoticeFolder.clear();
}

void logTableError(const char* word)
{
    if (g_useMirror) {
        logMirrorCopyMissing();
        return;
    }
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
    startTableChecks(path);
    if (!readWholeFile(path, bytes)) {
        bytes.clear();
        logTableError(words.error);
        return false;
    }
    logTableSuccess(words.success);
    return true;
}

int32_t readTableCount(ByteReader& in, size_t minRecordBytes, const std::string& path, int32_t maxRecords)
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
    if (!in.canHold(count, minRecordBytes)) {
        const size_t fit = in.remaining() / minRecordBytes;
        const int32_t whole = fit > static_cast<size_t>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(fit);
        logMessage("Refused record count %d of %s: reading the %d whole records the file holds", count,
                   path.c_str(), whole);
        g_recordsLost += count - whole;
        g_wholeRecords = whole;
        count = whole;
    }
    if (count > maxRecords) {
        logMessage("Table %s holds %d records: only the first %d are read", path.c_str(), count, maxRecords);
        count = maxRecords;
    }
    return count;
}

void logTableKept(int32_t kept, int32_t counted, const std::string& path)
{
    logMessage("Kept %d whole records of the %d counted in %s", kept, counted, path.c_str());
    if (counted > kept) {
        g_recordsLost += counted - kept;
        g_wholeRecords = kept;
    }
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
// Range checks

void startTableChecks(const std::string& path)
{
    g_checkedPath = path;
    g_checkLines = 0;
    g_recordsLost = 0;
    g_recordsRefused = 0;
    g_wholeRecords = -1;
    g_capLogged = false;
}

const std::string& checkedTablePath()
{
    return g_checkedPath;
}

int32_t checkedInt(int32_t value, int32_t lo, int32_t hi, int32_t record, const char* field)
{
    const int32_t clamped = value < lo ? lo : (value > hi ? hi : value);
    if (clamped != value && mayLogCheck())
        logMessage("Clamped %s of record %d in %s: %d to %d", field, record, g_checkedPath.c_str(), value, clamped);
    return clamped;
}

double checkedReal(double value, double lo, double hi, double fallback, int32_t record, const char* field)
{
    double clamped = value;
    if (!std::isfinite(value))
        clamped = fallback;
    else if (value < lo)
        clamped = lo;
    else if (value > hi)
        clamped = hi;
    if (!(clamped == value) && mayLogCheck())
        logMessage("Clamped %s of record %d in %s: %g to %g", field, record, g_checkedPath.c_str(), value, clamped);
    return clamped;
}

float checkedReal(float value, float lo, float hi, float fallback, int32_t record, const char* field)
{
    return static_cast<float>(checkedReal(static_cast<double>(value), static_cast<double>(lo), static_cast<double>(hi),
                                          static_cast<double>(fallback), record, field));
}

int32_t checkedFlag(int32_t value, int32_t record, const char* field)
{
    if ((value < 0 || value > 1) && mayLogCheck())
        logMessage("Flag %s of record %d in %s is %d: read as a flag", field, record, g_checkedPath.c_str(), value);
    return value;
}

namespace {

__attribute__((format(printf, 3, 0))) void logRecordLine(const char* what, int32_t record, const char* reasonFormat,
                                                         va_list args)
{
    if (!mayLogCheck())
        return;
    char reason[256];
    vsnprintf(reason, sizeof reason, reasonFormat, args);
    logMessage("%s record %d of %s: %s", what, record, g_checkedPath.c_str(), reason);
}

} // namespace

void logRecordRefused(int32_t record, const char* reasonFormat, ...)
{
    ++g_recordsLost;
    ++g_recordsRefused;
    va_list args;
    va_start(args, reasonFormat);
    logRecordLine("Refused", record, reasonFormat, args);
    va_end(args);
}

void logRecordDropped(int32_t record, const char* reasonFormat, ...)
{
    va_list args;
    va_start(args, reasonFormat);
    logRecordLine("Dropped", record, reasonFormat, args);
    va_end(args);
}

int32_t recordsLostFromTable()
{
    return g_recordsLost;
}

int32_t recordsRefusedFromTable()
{
    return g_recordsRefused;
}

int32_t tableWholeRecords()
{
    return g_wholeRecords;
}

bool tableHasRoom(size_t records, int32_t maxRecords)
{
    if (records < static_cast<size_t>(maxRecords))
        return true;
    if (!g_capLogged) {
        g_capLogged = true;
        logMessage("Table %s holds more than %d records: only the first %d are read", g_checkedPath.c_str(),
                   maxRecords, maxRecords);
    }
    return false;
}

// ---------------------------------------------------------------------------
// Text tables

namespace {

// A read of the stream's buffer failed (a folder, or an error of the
// device): the table ends there. The stream is marked bad, so that every
// later read ends at once, and the failure is logged.
void textReadFailed()
{
    g_dbStream.setstate(std::ios::badbit);
    logMessage("Error reading %s: the table ends here", g_checkedPath.c_str());
}

} // namespace

bool openTableStream(const std::string& path)
{
    if (g_dbStream.is_open())
        g_dbStream.close();
    g_dbStream.clear();
    // A folder opens as a file but cannot be read: it is no table.
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return false;
    g_dbStream.open(path, std::ios::in | std::ios::binary);
    return g_dbStream.is_open();
}

bool openTextTable(const std::string& path, const TableWords& words)
{
    startTableChecks(path);
    g_lineEnded = false;
    g_lastLineShort = false;
    g_lineHasText = false;
    g_endedInsideLine = false;
    if (!openTableStream(path)) {
        logTableError(words.error);
        return false;
    }
    logTableSuccess(words.success);
    try {
        // A UTF-8 byte-order mark is no part of the first field.
        std::streambuf* in = g_dbStream.rdbuf();
        static const unsigned char kMark[3] = {0xEF, 0xBB, 0xBF};
        int matched = 0;
        while (matched < 3 && in->sgetc() == kMark[matched]) {
            in->sbumpc();
            ++matched;
        }
        if (matched != 0 && matched != 3)
            g_dbStream.seekg(0);
        if (in->sgetc() == std::char_traits<char>::eof())
            logMessage("Table %s is empty", path.c_str());
    } catch (const std::ios_base::failure&) {
        textReadFailed();
    }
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
    try {
        if (g_dbStream.rdbuf()->sgetc() == std::char_traits<char>::eof()) {
            g_dbStream.setstate(std::ios::eofbit);
            return false;
        }
    } catch (const std::ios_base::failure&) {
        textReadFailed();
        return false;
    }
    return true;
}

namespace {

// The file ends inside the line being read: noted once, with a log line.
void fileEndedInsideLine()
{
    if (g_endedInsideLine)
        return;
    g_endedInsideLine = true;
    if (mayLogCheck())
        logMessage("The last line of %s has no line end", g_checkedPath.c_str());
}

// readTextField without its guard against a failed read.
bool readTextFieldFromStream(char (&field)[kTextFieldSize], char delimiter)
{
    field[0] = 0;
    if (!g_dbStream.is_open() || !g_dbStream.good()) {
        if (delimiter == ',')
            g_lineEnded = true;
        else if (delimiter == '\n') {
            g_lastLineShort = g_lineEnded;
            g_lineEnded = false;
        }
        return false;
    }
    std::streambuf* in = g_dbStream.rdbuf();
    const int eof = std::char_traits<char>::eof();
    size_t n = 0;
    bool consumed = false;
    int c;
    if (delimiter == ',') {
        // A ',' field ends at the line end and leaves it for the line's last
        // field; once the line has ended its further fields read empty.
        if (g_lineEnded)
            return false;
        while ((c = in->sgetc()) != eof) {
            if (c == '\n') {
                g_lineEnded = true;
                if (n > 0 && field[n - 1] == '\r')
                    --n;
                break;
            }
            in->sbumpc();
            consumed = true;
            if (c == ',')
                break;
            if (n < kTextFieldSize - 1)
                field[n++] = static_cast<char>(c);
        }
        if (consumed)
            g_lineHasText = true;
        if (c == eof) {
            g_lineEnded = true;
            g_dbStream.setstate(std::ios::eofbit);
            if (g_lineHasText)
                fileEndedInsideLine();
        }
        field[n] = 0;
        return consumed;
    }
    while ((c = in->sbumpc()) != eof) {
        consumed = true;
        if (c == static_cast<unsigned char>(delimiter))
            break;
        if (n < kTextFieldSize - 1)
            field[n++] = static_cast<char>(c);
    }
    if (consumed)
        g_lineHasText = true;
    if (c == eof) {
        g_dbStream.setstate(std::ios::eofbit);
        // A file cut short ends in the middle of its last line.
        if (delimiter == '\n' && g_lineHasText)
            fileEndedInsideLine();
    }
    if (delimiter == '\n' && c != eof)
        g_lineHasText = false;
    if (delimiter == '\n') {
        g_lastLineShort = g_lineEnded;
        g_lineEnded = false;
    }
    if (delimiter == '\n' && n > 0 && field[n - 1] == '\r')
        --n;
    field[n] = 0;
    return consumed;
}

} // namespace

bool readTextField(char (&field)[kTextFieldSize], char delimiter)
{
    try {
        return readTextFieldFromStream(field, delimiter);
    } catch (const std::ios_base::failure&) {
        // What the failed read left of the field is dropped: read again from
        // the stream now marked bad, the field is empty and the line ends.
        textReadFailed();
        return readTextFieldFromStream(field, delimiter);
    }
}

namespace {

// True when nothing but blanks follows the number.
bool onlyBlanksAfter(const char* end)
{
    while (*end == ' ' || *end == '\t' || *end == '\r')
        ++end;
    return *end == 0;
}

// The value of a plain decimal of one to nine digits, a minus sign allowed
// first: the form nearly every number field has, read here without the C
// library's general parse. False for any other text.
bool readPlainDecimal(const char* field, int32_t& value)
{
    const char* p = field;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    int32_t v = 0;
    int digits = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        if (++digits > 9)
            return false;
        v = v * 10 + (*p - '0');
    }
    if (digits == 0 || *p != 0)
        return false;
    value = negative ? -v : v;
    return true;
}

} // namespace

int32_t readIntField(char delimiter)
{
    char field[kTextFieldSize];
    const bool read = readTextField(field, delimiter);
    g_numberUnreadable = true;
    if (field[0] == 0) {
        // An empty number reads as 0; within a line that is a value lost.
        if (read && (delimiter == ',' ? !g_lineEnded : !g_lastLineShort) && mayLogCheck())
            logMessage("Empty number field in %s: read as 0", g_checkedPath.c_str());
        return 0;
    }
    int32_t plain = 0;
    if (readPlainDecimal(field, plain)) {
        g_numberUnreadable = false;
        return plain;
    }
    // atoi's value, without its undefined behaviour beyond the int32 range;
    // a text that is no whole number is logged.
    char* end = nullptr;
    errno = 0;
    const long long value = strtoll(field, &end, 10);
    int32_t result = value > INT32_MAX ? INT32_MAX : (value < INT32_MIN ? INT32_MIN : static_cast<int32_t>(value));
    if (end == field)
        result = 0;
    g_numberUnreadable = end == field;
    if ((end == field || !onlyBlanksAfter(end) || errno == ERANGE || result != value) && mayLogCheck())
        logMessage("Field \"%.40s\" in %s is no whole number: read as %d", field, g_checkedPath.c_str(), result);
    return result;
}

double readRealField(char delimiter)
{
    char field[kTextFieldSize];
    const bool read = readTextField(field, delimiter);
    if (field[0] == 0) {
        if (read && (delimiter == ',' ? !g_lineEnded : !g_lastLineShort) && mayLogCheck())
            logMessage("Empty number field in %s: read as 0", g_checkedPath.c_str());
        return 0.0;
    }
    char* end = nullptr;
    double value = strtod(field, &end);
    if (end == field || !onlyBlanksAfter(end) || !std::isfinite(value)) {
        if (mayLogCheck())
            logMessage("Field \"%.40s\" in %s is no finite number: read as %g", field, g_checkedPath.c_str(),
                       std::isfinite(value) ? value : 0.0);
        if (!std::isfinite(value))
            value = 0.0;
    }
    return value;
}

void readTextFieldInto(char* member, size_t width, char delimiter)
{
    char field[kTextFieldSize];
    readTextField(field, delimiter);
    copyFieldText(member, width, field);
}

bool textLineEnded()
{
    return g_lineEnded;
}

bool numberFieldWasUnreadable()
{
    return g_numberUnreadable;
}

bool textLineWasShort()
{
    return g_lastLineShort;
}

bool textTableEndedInsideLine()
{
    return g_endedInsideLine;
}

bool textTableHasUnreadText()
{
    if (!g_dbStream.is_open() || g_dbStream.bad())
        return false;
    try {
        std::streambuf* in = g_dbStream.rdbuf();
        for (int c = in->sbumpc(); c != std::char_traits<char>::eof(); c = in->sbumpc()) {
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
                return true;
        }
    } catch (const std::ios_base::failure&) {
        textReadFailed();
    }
    return false;
}

int readIntLine()
{
    return readIntField('\n');
}

bool textTableInFolder(const char* folder, const char* fileName)
{
    bool present = openTableStream(joinTablePath(folder, fileName));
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

namespace {

// A file's change time; false when it cannot be read.
bool changeTime(const std::string& path, std::filesystem::file_time_type& time)
{
    std::error_code error;
    time = std::filesystem::last_write_time(path, error);
    return !error;
}

} // namespace

bool mirrorCopyIsFresh(const char* binaryFileName, const std::vector<std::string>& sources)
{
    std::filesystem::file_time_type copy;
    if (!changeTime(mirrorTablePath(binaryFileName), copy))
        return false;
    for (const std::string& source : sources) {
        std::filesystem::file_time_type time;
        if (!changeTime(source, time) || time > copy)
            return false;
    }
    return true;
}

bool readTextOrBinaryTable(const char* textFileName, const TableReader& readText, const TableReader& afterText,
                           const TableReader& readBinary, const TableReader& afterBinary, const char* binaryFileName)
{
    if (textTableInFolder(g_basePath, textFileName)) {
        bool read = readMirrorThenBase(readText);
        // The binary copy is written again only when it is missing or
        // older than the text it was made from (or the database's info
        // file): a fresh copy already holds the same bytes.
        if (read && afterText &&
            !(binaryFileName &&
              mirrorCopyIsFresh(binaryFileName, {tablePath(textFileName), joinTablePath(g_basePath, "info.dbj")})))
            afterText();
        return read;
    }
    bool read = readMirrorThenBase(readBinary);
    if (read && afterBinary)
        afterBinary();
    return read;
}
