#include "match/bbb_files.h"

#include <cstring>

#include "data/table_file.h"
#include "data/tables.h"

namespace {

// The folder part of a path: everything before its last '/', or "." when it
// has none.
std::string folderOf(const char* path)
{
    const char* slash = strrchr(path, '/');
    if (!slash)
        return ".";
    return std::string(path, static_cast<size_t>(slash - path));
}

// Reads the records of the open file, calling addRow(text) for each record
// that is not a comment, with the stream standing at its first value.
template <class AddRow>
void readRecords(AddRow&& addRow)
{
    char text[kTextFieldSize];
    size_t rows = 0;
    while (textTableHasMore() && tableHasRoom(rows++)) {
        readTextField(text, '#');
        // An empty text ends the file; so does a text that ran to the end of
        // the file without its '#'.
        if (text[0] == 0 || g_dbStream.eof())
            break;
        if (text[0] == '%') {
            char rest[kTextFieldSize];
            readTextField(rest, '\n');
            continue;
        }
        addRow(text);
    }
}

} // namespace

bool loadBallByBallData()
{
    return readBallByBall(tablePath("bbbc_ball.csv").c_str());
}

bool readBallByBall(const char* path)
{
    // The loader's second try reads the other folder into the same tables:
    // start them empty so a retry does not add every row again.
    db_ballCommentary.clear();
    db_shotCommentary.clear();
    if (!openTextTable(path, "bbx"))
        return false;
    readRecords([](const char* text) {
        int32_t first = readIntField(',');
        int32_t second = readIntField(',');
        int32_t third = readIntField('\n');
        CBallCommentRow row;
        row.ms_text = text;
        row.mi_values[0] = third;
        row.mi_values[1] = first;
        row.mi_values[2] = second;
        row.mi_reserved = 0;
        db_ballCommentary.push_back(std::move(row));
    });
    closeTextTable();

    const std::string shotPath = joinTablePath(folderOf(path).c_str(), "bbbc_shot.csv");
    if (!openTextTable(shotPath, "bbs"))
        return false;
    readRecords([](const char* text) {
        int32_t v[5];
        for (int i = 0; i < 4; ++i)
            v[i] = readIntField(',');
        v[4] = readIntField('\n');
        CShotCommentRow row;
        row.ms_text = text;
        row.mi_values[0] = v[0];
        row.mi_values[1] = v[1];
        row.mi_values[2] = v[3];
        row.mi_values[3] = v[2];
        row.mi_values[4] = v[4];
        db_shotCommentary.push_back(std::move(row));
    });
    closeTextTable();
    return true;
}
