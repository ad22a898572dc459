// The commentary lines of a stroke and of the events at the bat.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "match/delivery/commentary.h"
#include "match/delivery/delivery_state.h"

namespace {

// Each row pairs a draw with its column on both sides of every bound. Above 80 gives column 0, 51
// to 80 gives column 1, 21 to 50 gives column 2, and 20 or less gives column 3. So 81 maps to 0
// while 80 maps to 1, and 21 maps to 2 while 20 maps to 3.
TEST(CommentaryTest, TheDrawChoosesTheColumn)
{
    const struct {
        int32_t draw;
        int32_t column;
    } cases[] = {{99, 0}, {81, 0}, {80, 1}, {51, 1}, {50, 2}, {21, 2}, {20, 3}, {0, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(c.column, commentaryColumn(c.draw)) << c.draw;
}

// Turns the draw into a column before composing, so callers can think in draws. The stack buffer
// is copied into the returned string before it goes out of scope. The defaults give a clean stroke
// by "Khan".
std::string strokeLine(int32_t shot, int32_t draw, bool mishit = false, int32_t variant = kMishitPlain,
                       const char* name = "Khan")
{
    char buffer[kCommentaryLineSize];
    // The buffer's own size is passed, so composeStrokeLine bounds what it writes by it.
    composeStrokeLine(buffer, sizeof buffer, shot, commentaryColumn(draw), mishit, variant, name);
    return buffer;
}

// The cover drive rows at draws 90, 80, 50 and 20 reach all four columns, so each of the stroke's
// column lines is pinned. The mishit rows pair a stroke with a variant, so the same stroke and
// column can yield different lines.
TEST(CommentaryTest, StrokeLinesByStrokeColumnAndMishit)
{
    const struct {
        int32_t shot;
        int32_t draw;
        bool mishit;
        int32_t variant;
        const char* line;
    } cases[] = {
        {kShotLeave, 81, false, kMishitPlain, "Khan leaves it"},
        {kShotCoverDrive, 90, false, kMishitPlain, "Khan strokes the ball through the covers"},
        {kShotCoverDrive, 80, false, kMishitPlain, "Cover drive by Khan"},
        {kShotCoverDrive, 50, false, kMishitPlain, "Driven through the covers by Khan"},
        {kShotCoverDrive, 20, false, kMishitPlain, "Khan attempts a cover drive"},
        {kShotOnDrive, 60, false, kMishitPlain, "On drive by Khan"},
        {kShotOffDrive, 30, false, kMishitPlain, "Driven through the off side by Khan"},
        {kShotSweep, 10, false, kMishitPlain, "Sweep shot by Khan"},
        {kShotHook, 95, false, kMishitPlain, "Khan plays the hook shot"},
        // Mishits replace the clean line; the variants of the straight drive
        // and the cut choose their own lines.
        {kShotStraightDrive, 85, true, kMishitPlain, "Khan hits down the ground, "},
        {kShotStraightDrive, 5, true, kMishitBackToBowler, "Mishit straight drive, straight to bowler!"},
        {kShotStraightDrive, 40, true, kMishitBackToBowler, "Khan gets a leading edge!"},
        {kShotCut, 81, true, kMishitCutHigh, "Khan completely miss cues!"},
        {kShotCut, 81, true, kMishitCutFine, "Khan gets a top edge"},
        {kShotLegGlance, 0, true, kMishitPlain, "delicate leg glance by Khan"},
        {kShotPull, 70, true, kMishitPlain, "Khan pulls unsuccessfully"},
        // A stroke without a mishit line keeps its clean one.
        {kShotForwardDefensive, 70, true, kMishitPlain, "Khan plays a defensive shot"},
        {kShotBackFootDefensive, 25, false, kMishitPlain, "Khan is on the defence"},
        // No stroke: the buffer keeps its dash.
        {20110, 50, false, kMishitPlain, "-"},
        {kIntentBalanced, 50, false, kMishitPlain, "-"},
    };
    // The stroke and draw go into the failure message so the failing row can be found.
    for (const auto& c : cases)
        EXPECT_EQ(c.line, strokeLine(c.shot, c.draw, c.mishit, c.variant)) << c.shot << " " << c.draw;
}

// Covers two bounds: a source name read only as far as its field width, and a destination too
// small for the whole line.
TEST(CommentaryTest, LinesStayWithinTheirBuffer)
{
    // A surname filling its whole field carries no terminator.
    char surname[20];
    // All 20 bytes are 'X' with no terminator after them. The expected text shows composeEdgeLine
    // stops after exactly 20 characters.
    std::memset(surname, 'X', sizeof surname);
    char buffer[kCommentaryLineSize];
    composeEdgeLine(buffer, sizeof buffer, surname);
    EXPECT_EQ(std::string(20, 'X') + " edges it", buffer);

    // Draw 80 gives column 1, whose cover drive line is "Cover drive by Khan". With 12 bytes only
    // the 11 characters of "Cover drive" fit beside the terminator.
    char small[12];
    composeStrokeLine(small, sizeof small, kShotCoverDrive, 1, false, kMishitPlain, "Khan");
    EXPECT_STREQ("Cover drive", small);
}

// Covers the play-and-miss line chosen by its variant, the leave line, the fixed bowled and
// not-out strings, and lines picked by index from the lbw tables.
TEST(CommentaryTest, EventLines)
{
    char buffer[kCommentaryLineSize];
    composePlayAndMissLine(buffer, sizeof buffer, 0, "Lee");
    EXPECT_STREQ("Lee plays and misses", buffer);
    composePlayAndMissLine(buffer, sizeof buffer, 1, "Lee");
    EXPECT_STREQ("Lee swings and misses", buffer);
    composeLeaveLine(buffer, sizeof buffer, "Lee");
    EXPECT_STREQ("Lee leaves it", buffer);

    EXPECT_STREQ("OUT! Bowled", kBowledLine);
    EXPECT_STREQ("NOT OUT!", kNotOutLine);
    EXPECT_STREQ("He played all around it", bowledFollowUpLine(1));
    EXPECT_STREQ("Howzaaat!!!", lbwAppealLine(0));
    EXPECT_STREQ("Surely must be close to lbw!", lbwAppealLine(11));
    EXPECT_STREQ("The ball seems to have hit both bat and pad", lbwPadLine(4));
    EXPECT_STREQ("OUT!", lbwGivenLine(3));
    EXPECT_STREQ("Going over for certain", lbwOverTheStumpsLine(2));
    // A draw outside a table is taken at its nearest end.
    EXPECT_STREQ("OUT! It's been given!", lbwGivenLine(-1));
    EXPECT_STREQ("Surely must be close to lbw!", lbwAppealLine(12));
}

// Each false case flips exactly one condition away from the shown case: the first flag, the second
// flag, or a leave.
TEST(CommentaryTest, TheStrokeLineIsShownUnlessBowledAppealedOrLeft)
{
    EXPECT_TRUE(strokeLineShown(false, false, kShotPull));
    EXPECT_FALSE(strokeLineShown(true, false, kShotPull));
    EXPECT_FALSE(strokeLineShown(false, true, kShotPull));
    EXPECT_FALSE(strokeLineShown(false, false, kShotLeave));
}

}  // namespace
