#pragma once
// The ball-by-ball commentary of the stroke and of the events at the bat:
// the lines of each stroke (clean and mishit) in four columns chosen by the
// ball's commentary draw, the edge and play-and-miss lines, and the fixed
// lines of a bowled ball and an lbw appeal. The lines are handed to the
// match view as text events, which only the watched match keeps
// (addMatchViewText); the draws that choose them are made in every match.

#include <cstddef>
#include <cstdint>

// Size of the ball's commentary buffer.
constexpr int kCommentaryLineSize = 256;

// The column of a stroke's four lines for the commentary draw c (0..99):
// 0 for c >= 81, 1 for 51..80, 2 for 21..50, 3 for 0..20.
int32_t commentaryColumn(int32_t draw);

// Mishit variants that change a stroke's mishit line: the straight drive
// that goes back to the bowler, and the high and the fine cut.
enum : int32_t {
    kMishitPlain = 0,
    kMishitBackToBowler = 1,
    kMishitCutHigh = 2,
    kMishitCutFine = 3,
};

// The printf format of a stroke's clean line in a column (0..3), with one
// "%s" for the striker's surname; nullptr for a stroke without lines or a
// column outside 0..3.
const char* strokeLineFormat(int32_t shot, int32_t column);
// The format of a stroke's mishit line for a variant; nullptr when the
// stroke has no mishit line of that variant. The cut has only the high and
// the fine variants; the straight drive the plain and back-to-bowler ones;
// the other strokes only the plain one. One line of the table names nobody.
const char* mishitLineFormat(int32_t shot, int32_t variant, int32_t column);

// The stroke's line into the buffer: "-" first, then the mishit line when
// the ball was mishit and the stroke has one for the variant, else the clean
// line, filled with the surname.
void composeStrokeLine(char* buffer, size_t size, int32_t shot, int32_t column, bool mishit, int32_t variant,
                       const char* surname);
// "%s edges it".
void composeEdgeLine(char* buffer, size_t size, const char* surname);
// The play-and-miss line for the draw rand() % 2: 0 "%s plays and misses",
// otherwise "%s swings and misses".
void composePlayAndMissLine(char* buffer, size_t size, int32_t draw, const char* surname);
// "%s leaves it", the leave shown on its own.
void composeLeaveLine(char* buffer, size_t size, const char* surname);

// The stroke's line is shown at the arrival frame unless the ball was bowled,
// brought an lbw appeal (given or not) or was left alone.
bool strokeLineShown(bool bowled, bool lbwAppeal, int32_t shot);

// Fixed lines. The draw is the caller's rand() % n for the table's size; a
// draw outside the table is taken as its nearest end.
extern const char* const kBowledLine;       // "OUT! Bowled" (style 7)
extern const char* const kNotOutLine;       // "NOT OUT!" (style 19)
const char* bowledFollowUpLine(int32_t draw);    // 3 lines, style 2
const char* lbwAppealLine(int32_t draw);         // 12 lines, style 21
const char* lbwPadLine(int32_t draw);            // 5 lines, style 2
const char* lbwGivenLine(int32_t draw);          // 4 lines, style 7
const char* lbwOverTheStumpsLine(int32_t draw);  // 3 lines, style 21
