#pragma once
// The two ball-by-ball data files of a database, "bbbc_ball.csv" and
// "bbbc_shot.csv", read into db_ballCommentary and db_shotCommentary. The
// tables are loaded and kept until the next load; nothing writes them back.
//
// File layout (both files): a record's text runs from its start to the next
// '#' (consumed); it may span lines and keeps at most 254 characters. A text
// beginning with '%' makes the record a comment: the rest of its line is
// skipped. Otherwise the integers follow the '#', separated by commas, the
// last one ended by the line end: three in the ball file, five in the shot
// file. An empty text, or a text that runs to the end of the file without a
// '#', ends the reading.

#include <cstdint>
#include <string>

// A row of db_ballCommentary.
struct CBallCommentRow {
    std::string ms_text;
    // The line's values in the order third, first, second.
    int32_t mi_values[3] = {0, 0, 0};
    int32_t mi_reserved = 0;  // always 0
};

// A row of db_shotCommentary.
struct CShotCommentRow {
    std::string ms_text;
    // The line's values in the order first, second, fourth, third, fifth.
    int32_t mi_values[5] = {0, 0, 0, 0, 0};
};

// Reads "bbbc_ball.csv" and "bbbc_shot.csv" from the folder g_useMirror
// chooses. The loader calls it with the two-folder try.
bool loadBallByBallData();

// Reads the ball file at path, then "bbbc_shot.csv" of the same folder,
// appending rows to the two tables (neither is emptied). Logs
// "SUCCESS reading bbx ..." / "Error reading bbx ..." for the ball file and
// the same with "bbs" for the shot file, naming the folder by g_useMirror.
// True only when both files opened; the shot file is not tried when the
// ball file does not open, and rows read from the ball file stay when the
// shot file does not.
bool readBallByBall(const char* path);
