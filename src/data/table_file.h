#pragma once
// Table files of a database and the conventions every reader and writer
// follows.
//
// Two folders take part: BASE, the installed database folder, and MIRROR,
// the edits folder of the same name in the user's documents. g_useMirror
// chooses the folder a reader opens its file in; every reader logs one line
// naming the table and the folder ("SUCCESS reading <word> from MIRROR..." or
// "Error reading <word> from BASE... returning false") and returns false only
// when its file does not open, so that the caller can try the other folder.
// Writers write into MIRROR only.
//
// Binary tables (.dbj, countries.dcc): little-endian, no header; an int32
// record count, then the records back to back, each a fixed sequence of
// int32, float, flag bytes and zero-padded character fields; a nested list
// is an int32 count followed by its items. Counts are never trusted: a count
// larger than the bytes that follow can hold is refused (logged) and only
// the whole records the file holds are read; a record cut short is dropped.
//
// Text tables (.csv, .cd9, .txt): one record per line, fields separated by
// commas, the last ending at the newline; no header, quoting or escaping.
// Each field is read into a 255-character buffer (at most 254 characters are
// kept; the rest of a longer field is skipped, never overrun); numbers are
// converted with atoi and atof (a text that is no number gives 0).

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "data/byte_io.h"

// Size of the folder path buffers.
constexpr size_t kTableFolderSize = 260;

// The most records a table may hold unless its reader names a smaller cap:
// generous for any world, but a database folder of any size loads in bounded
// memory and time. Tables of large records (clubs, sides) have caps of their
// own.
constexpr int32_t kTableRecordCap = 20000;
// Ids read from a table are positive and below this bound, so that an id
// plus one never overflows.
constexpr int32_t kTableIdLimit = 1 << 30;

// The installed database folder (BASE) and its edits folder (MIRROR), set
// before a database is loaded.
extern char g_basePath[kTableFolderSize];
extern char g_mirrorPath[kTableFolderSize];
// 1: the next reader opens its file in g_mirrorPath; 0: in g_basePath.
extern uint8_t g_useMirror;

// The shared text input stream of the text readers and of the existence
// tests, and the shared text output stream of the text writers.
extern std::ifstream g_dbStream;
extern std::ofstream g_dbOutStream;

// ---------------------------------------------------------------------------
// Folders, paths and log lines

// "MIRROR" or "BASE", by g_useMirror.
const char* tableFolderWord();
// The folder g_useMirror chooses.
const char* tableFolder();
// The folder and the file name joined by a slash.
std::string joinTablePath(const char* folder, const char* fileName);
// The file in the folder g_useMirror chooses.
std::string tablePath(const char* fileName);
// The file in MIRROR, whatever g_useMirror holds.
std::string mirrorTablePath(const char* fileName);

// "SUCCESS reading <word> from MIRROR..." (or "from BASE...").
void logTableSuccess(const char* word);
// "Error reading <word> from BASE... returning false"; a table missing
// from MIRROR gives the one notice below instead.
void logTableError(const char* word);
// A table with no copy in MIRROR (read from BASE instead): one line of
// information for the folder, however many tables lack their copy. The
// notice is armed again at the start of every load.
void logMirrorCopyMissing();
void resetMirrorNotice();

// The words a reader names its table with in its two log lines; most
// readers use the same word in both.
struct TableWords {
    const char* success;
    const char* error;
    TableWords(const char* word) : success(word), error(word) {}
    TableWords(const char* successWord, const char* errorWord) : success(successWord), error(errorWord) {}
};

// ---------------------------------------------------------------------------
// Fixed-width character members

// Copies a text into a member of width characters: at most width - 1
// characters are kept and the member is always terminated.
void copyFieldText(char* member, size_t width, const char* text);
template <size_t N>
void copyFieldText(char (&member)[N], const char* text)
{
    copyFieldText(member, N, text);
}

// ---------------------------------------------------------------------------
// Binary tables

// Writes a character field of width bytes from a member of memberWidth
// characters: the member's text, as much of it as the field holds, then zero
// bytes up to the width (a text that fills the field has no terminator).
void writeCharField(ByteWriter& out, const char* member, size_t memberWidth, size_t width);
template <size_t N>
void writeCharField(ByteWriter& out, const char (&member)[N], size_t width)
{
    writeCharField(out, member, N, width);
}

// Reads a character field of width bytes into a member of memberWidth
// characters: at most memberWidth - 1 characters are kept and the member is
// always terminated (a field of N characters reads back whole into a member
// of N + 1).
inline void readCharField(ByteReader& in, char* member, size_t memberWidth, size_t width)
{
    in.chars(member, memberWidth, width);
}
template <size_t N>
void readCharField(ByteReader& in, char (&member)[N], size_t width)
{
    in.chars(member, N, width);
}

// Reads the whole file at path and logs the reader's success or error line;
// false when the file does not open.
bool openBinaryTable(const std::string& path, const TableWords& words, std::vector<uint8_t>& bytes);

// Reads a table's int32 record count and returns how many records to read:
// the count itself when the bytes that follow can hold that many records of
// at least minRecordBytes each. A missing or negative count gives 0; a count
// larger than the file can hold is refused and replaced by the number of
// whole records the bytes hold; no more than maxRecords are ever read. Each
// is logged with the path.
int32_t readTableCount(ByteReader& in, size_t minRecordBytes, const std::string& path,
                       int32_t maxRecords = kTableRecordCap);

// Logs how many whole records of a table were kept when a record ran short
// or was damaged.
void logTableKept(int32_t kept, int32_t counted, const std::string& path);

// Reads a nested list's int32 count: false, and count 0, when it is negative
// or larger than the items of itemBytes each that the bytes left can hold
// (the record holding it is then damaged and must not be kept).
bool readListCount(ByteReader& in, size_t itemBytes, int32_t& count);

// Reads a binary table of fixed-size records: opens and logs, reads the
// count, then calls readRecord(ByteReader& record, int32_t index) once per
// whole record, with a reader over exactly that record's recordBytes bytes.
// The callback reads the fields over its working record, applies its
// fix-ups and appends (or skips) the record. False only when the file does
// not open.
template <class ReadRecord>
bool readBinaryTable(const std::string& path, const TableWords& words, size_t recordBytes, ReadRecord&& readRecord,
                     int32_t maxRecords = kTableRecordCap)
{
    std::vector<uint8_t> bytes;
    if (!openBinaryTable(path, words, bytes))
        return false;
    ByteReader in(bytes);
    int32_t count = readTableCount(in, recordBytes, path, maxRecords);
    for (int32_t i = 0; i < count; ++i) {
        ByteReader record(bytes.data() + in.position(), recordBytes);
        in.skip(recordBytes);
        readRecord(record, i);
    }
    return true;
}

// Reads a binary table whose records vary in size (nested lists): opens and
// logs, reads the count (bounded by records of at least minRecordBytes),
// then for each record calls readRecord(ByteReader& in, int32_t index) over
// the rest of the file. The callback reads one record into its working
// record and returns false when the record is damaged (a nested count
// refused by readListCount); a record is whole when the callback did not
// return false and the reader did not run out of bytes, and only then is
// keep(int32_t index) called to append it. Reading stops at the first record
// that is not whole. False only when the file does not open.
template <class ReadRecord, class KeepRecord>
bool readVariableBinaryTable(const std::string& path, const TableWords& words, size_t minRecordBytes,
                             ReadRecord&& readRecord, KeepRecord&& keep, int32_t maxRecords = kTableRecordCap)
{
    std::vector<uint8_t> bytes;
    if (!openBinaryTable(path, words, bytes))
        return false;
    ByteReader in(bytes);
    int32_t count = readTableCount(in, minRecordBytes, path, maxRecords);
    for (int32_t i = 0; i < count; ++i) {
        bool whole;
        if constexpr (std::is_void_v<std::invoke_result_t<ReadRecord&, ByteReader&, int32_t>>) {
            readRecord(in, i);
            whole = in.ok();
        } else {
            whole = readRecord(in, i) && in.ok();
        }
        if (!whole) {
            logTableKept(i, count, path);
            break;
        }
        keep(i);
    }
    return true;
}

// Writes a table image into MIRROR under fileName, replacing the file; false,
// after a log line, when it cannot be written.
bool writeMirrorTable(const char* fileName, const ByteWriter& image);

// Writes a binary table into MIRROR: the int32 count of the records that
// include(record) accepts, then writeRecord(ByteWriter&, const T&) for each
// of them in table order.
template <class T, class WriteRecord, class Include>
bool writeBinaryTable(const char* fileName, const std::vector<T>& table, WriteRecord&& writeRecord, Include&& include)
{
    int32_t count = 0;
    for (const T& record : table) {
        if (include(record))
            ++count;
    }
    ByteWriter out;
    out.i32(count);
    // The image is sized from its first record, so that it is written into
    // one block rather than grown as it goes.
    bool sized = false;
    for (const T& record : table) {
        if (!include(record))
            continue;
        writeRecord(out, record);
        if (!sized) {
            const size_t recordBytes = out.bytes().size() - 4;
            out.reserve(4 + recordBytes * static_cast<size_t>(count));
            sized = true;
        }
    }
    return writeMirrorTable(fileName, out);
}

template <class T, class WriteRecord>
bool writeBinaryTable(const char* fileName, const std::vector<T>& table, WriteRecord&& writeRecord)
{
    return writeBinaryTable(fileName, table, writeRecord, [](const T&) { return true; });
}

// ---------------------------------------------------------------------------
// Range checks of the values read from a table
//
// openBinaryTable and openTextTable name the table being read; the checks
// below log against it: "Clamped <field> of record <n> in <path>: <value> to
// <value>" or "Refused record <n> of <path>: <reason>". At most
// kTableCheckLines such lines are logged per table, then one line saying
// that more were not logged.

constexpr int kTableCheckLines = 40;

// Names the table the following checks log against (the open calls do it).
void startTableChecks(const std::string& path);
// The path of the table being checked.
const std::string& checkedTablePath();
// value clamped into lo..hi, logged when it was outside.
int32_t checkedInt(int32_t value, int32_t lo, int32_t hi, int32_t record, const char* field);
// value clamped into lo..hi; a value that is no finite number becomes
// fallback. Logged when it changed.
float checkedReal(float value, float lo, float hi, float fallback, int32_t record, const char* field);
double checkedReal(double value, double lo, double hi, double fallback, int32_t record, const char* field);
// A flag field: logs a value other than 0 and 1 and returns it unchanged
// (the reader's own rule then turns it into a flag).
int32_t checkedFlag(int32_t value, int32_t record, const char* field);
// Logs "Refused record <n> of <path>: <reason>" (a printf format). The
// record counts as lost from the table.
void logRecordRefused(int32_t record, const char* reasonFormat, ...) __attribute__((format(printf, 2, 3)));
// Logs "Dropped record <n> of <path>: <reason>" for a record that a rule of
// its table leaves out (a club of class 0): no loss.
void logRecordDropped(int32_t record, const char* reasonFormat, ...) __attribute__((format(printf, 2, 3)));
// How many records the table being checked holds that were not read: the
// records refused, those a record count promised but the file did not hold,
// and those after a damaged record. Started again with each table.
int32_t recordsLostFromTable();
// How many of those were refused (logRecordRefused).
int32_t recordsRefusedFromTable();
// The whole records a binary table held when its record count promised more
// than its bytes hold, or when a damaged record ended it (those before it);
// -1 when the file bore its count out. What the file held, for a message
// that must not repeat a count the file made up.
int32_t tableWholeRecords();
// True while records may still be added to a table of records entries
// (below maxRecords); logs once when the cap is reached.
bool tableHasRoom(size_t records, int32_t maxRecords = kTableRecordCap);

// ---------------------------------------------------------------------------
// Text tables

// The field buffer of the text readers.
constexpr size_t kTextFieldSize = 255;

// Closes g_dbStream, clears its error state and opens the file at path with
// it; false when the file does not open or is a folder (which is no table).
bool openTableStream(const std::string& path);
// The same, and logs the success or error line; false when the file does
// not open. A UTF-8 byte-order mark at the start of the file is skipped.
// From here on a read that fails (an error of the device) ends the table as
// its end would, with a log line, and no reader sees an exception.
bool openTextTable(const std::string& path, const TableWords& words);
// Closes g_dbStream.
void closeTextTable();
// True while g_dbStream has something left to read: it is open, not failed
// and not at the end of the file.
bool textTableHasMore();

// Reads one field from g_dbStream: the characters up to the delimiter, which
// is consumed (',' for a field, '\n' for the last field of a line). A ','
// field ends at the line end too, which is then left for the line's last
// field: the line is short (fields are missing) and every further ',' field
// of it reads empty. At most 254 characters are kept and the rest of a
// longer field is skipped; a '\r' before a '\n' delimiter is dropped. False,
// with an empty field, when nothing was left to read.
bool readTextField(char (&field)[kTextFieldSize], char delimiter = ',');
// A field converted with atoi (0 when it is no number or missing).
int32_t readIntField(char delimiter = ',');
// True when the last number field read was empty or held no number, so
// that its 0 was never written in the file.
bool numberFieldWasUnreadable();
// A field converted with atof.
double readRealField(char delimiter = ',');
// A field copied into a fixed-width member: cut to width - 1 characters and
// terminated.
void readTextFieldInto(char* member, size_t width, char delimiter = ',');
template <size_t N>
void readTextFieldInto(char (&member)[N], char delimiter = ',')
{
    readTextFieldInto(member, N, delimiter);
}

// True when the line being read has ended before a ',' field (fields are
// missing); cleared when the line's last field ('\n') is read.
bool textLineEnded();
// True when the line whose last field was read last lacked fields.
bool textLineWasShort();
// True when the text table being read ended inside a line: its file's last
// line has no line end (the file was cut there, or written without one).
// Logged once per table: "The last line of <path> has no line end".
bool textTableEndedInsideLine();
// Reads what is left of g_dbStream and returns whether any of it is more
// than blanks and line ends: a reader that stopped at its end mark calls it
// to learn whether the file held lines after it.
bool textTableHasUnreadText();

// Reads one line (at most 254 characters are kept) from g_dbStream and
// returns its integer value (atoi).
int readIntLine();

// The loader's existence test: true when the file opens in the folder with
// g_dbStream (it is closed again).
bool textTableInFolder(const char* folder, const char* fileName);

// Opens g_dbOutStream on the file in MIRROR, replacing it; false when it
// cannot be opened.
bool openMirrorTextOutput(const char* fileName);
// Closes g_dbOutStream; false when something could not be written.
bool closeTextOutput();

// ---------------------------------------------------------------------------
// Reading a table from the two folders

using TableReader = std::function<bool()>;

// The two-folder try: sets g_useMirror to 1 and calls the reader; when it
// returns false (its file did not open in MIRROR), sets g_useMirror to 0
// and calls it once more. True when either call read the table.
bool readMirrorThenBase(const TableReader& reader);

// A table with a text and a binary form. When the text file is in BASE, the
// text form is read with the two-folder try (a MIRROR copy of the text file
// still wins) and, when it was read, afterText (the writer of the binary
// copy into MIRROR) is called; otherwise the binary form is read with the
// two-folder try and, when it was read, afterBinary is called. Either
// follow-up may be empty. True when the table was read.
// With binaryFileName (the copy afterText writes into MIRROR), afterText is
// skipped while that copy is fresh (see mirrorCopyIsFresh).
bool readTextOrBinaryTable(const char* textFileName, const TableReader& readText, const TableReader& afterText,
                           const TableReader& readBinary, const TableReader& afterBinary,
                           const char* binaryFileName = nullptr);
// Whether the MIRROR copy binaryFileName exists and no source file is newer
// (a source that cannot be read makes it stale).
bool mirrorCopyIsFresh(const char* binaryFileName, const std::vector<std::string>& sources);
