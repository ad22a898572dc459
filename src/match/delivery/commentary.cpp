/*
 * Turns a ball's events into commentary text: clean and mishit stroke lines, edges, play-and-miss,
 * leaves, and the fixed lines of a bowled ball or an lbw appeal. Each stroke row holds four printf
 * formats, and commentaryColumn maps a 0..99 draw to one of them. composeStrokeLine tries the
 * mishit table first and falls back to the clean table. Every surname passes through fill, which
 * caps it at 20 characters. The fixed-line getters clamp their draw into the table, so no index
 * leaves the array.
 */
#include "match/delivery/commentary.h"

#include <algorithm>
#include <cstdio>

#include "match/delivery/delivery_state.h"

namespace {

// One clean row: a shot code and four formats, indexed by the column from commentaryColumn.
struct CStrokeLines {
    int32_t mi_shot;
    const char* ms_lines[4];
};

// Searched in order by strokeLineFormat, so the first row with a matching shot wins; a shot with
// no row here gives no line at all.
const CStrokeLines kCleanLines[] = {
    {kShotLeave, {"%s leaves it", "%s leaves the ball alone", "%s plays no shot", "%s lets the ball pass"}},
    {kShotForwardDefensive,
     {"%s is forward, plays a defensive shot", "%s plays a defensive shot", "%s is on the defence",
      "%s is onto the front foot"}},
    {kShotBackFootDefensive,
     {"%s is back on the defence", "%s plays a back foot defensive shot", "%s is on the defence",
      "%s is onto the back foot"}},
    {kShotStraightDrive,
     {"%s drives the ball down the ground", "Straight drive by %s", "Driven down the ground by %s",
      "%s hits the ball straight back down the wicket"}},
    {kShotCoverDrive,
     {"%s strokes the ball through the covers", "Cover drive by %s", "Driven through the covers by %s",
      "%s attempts a cover drive"}},
    {kShotOnDrive,
     {"%s strokes the ball through the leg side", "On drive by %s", "Driven through the leg side by %s",
      "%s attempts an on drive"}},
    {kShotOffDrive,
     {"%s plays an off drive", "Off drive by %s", "Driven through the off side by %s", "%s attempts an off drive"}},
    {kShotCut, {"%s cuts the ball", "%s cuts", "%s plays the ball onto the off side", "%s plays the cut"}},
    {kShotLegGlance,
     {"Delicate leg glance by %s", "%s leg glances the ball away", "%s glances the ball onto the leg side",
      "Leg glance by %s"}},
    {kShotPull, {"%s plays the pull shot", "%s pulls the ball away", "%s pulls", "Pull shot by %s"}},
    {kShotHook, {"%s plays the hook shot", "%s hooks the ball", "%s hooks", "Aggressive hook shot by %s"}},
    {kShotSweep, {"%s sweeps", "%s plays the sweep", "Classy sweep by %s", "Sweep shot by %s"}},
};

// One mishit row, matched on the shot and the variant together.
struct CMishitLines {
    int32_t mi_shot;
    int32_t mi_variant;
    const char* ms_lines[4];
};

// A shot/variant pair not listed here falls back to the clean line. For example, kShotCut with
// kMishitPlain finds no row, because the cut has only the high and fine rows.
const CMishitLines kMishitLines[] = {
    {kShotStraightDrive, kMishitPlain,
     {"%s hits down the ground, ", "%s swings the bat, not a good shot",
      "%s drives down the ground, didn't get hold of it", "Mishit straight drive by %s"}},
    {kShotStraightDrive, kMishitBackToBowler,
     {"%s chips straight back to the bowler!", "%s completely miss times that!", "%s gets a leading edge!",
      "Mishit straight drive, straight to bowler!"}},
    {kShotCoverDrive, kMishitPlain,
     {"%s hits an unimpressive cover drive", "%s swings the bat, not a good shot",
      "%s drives towards the covers, didn't get hold of it", "Mishit cover drive by %s"}},
    {kShotOnDrive, kMishitPlain,
     {"%s drives but doesnt get hold of it", "%s drives, didn't get good contact",
      "%s tries to drive the ball, not a great shot", "Mishit on drive by %s"}},
    {kShotOffDrive, kMishitPlain,
     {"%s drives but doesnt get hold of it", "%s drives, didn't hit it cleanly",
      "%s tries to drive the ball, miss cue!", "Mishit off drive by %s"}},
    {kShotCut, kMishitCutHigh,
     {"%s completely miss cues!", "%s swings and gets an upper edge", "%s cuts but its gone high!",
      "Mis-timed cut shot by %s!"}},
    {kShotCut, kMishitCutFine,
     {"%s gets a top edge", "%s cuts fine", "Oh top edge by %s", "%s cuts but completely miss hit it"}},
    {kShotLegGlance, kMishitPlain,
     {"%s attempts a leg glance", "%s tries to glance the ball away", "%s glances the ball away",
      "delicate leg glance by %s"}},
    {kShotPull, kMishitPlain,
     {"%s pulls, he miss hit it", "%s pulls unsuccessfully", "%s pulls but didn't get hold of it",
      "Mishit pull shot by %s"}},
    {kShotHook, kMishitPlain,
     {"%s gets a top edge", "%s misjudges the hook", "%s hooks, but gets an edge", "Miss hit hook by %s"}},
    {kShotSweep, kMishitPlain,
     {"%s miss hits the sweep", "%s sweeps unsuccessfully", "%s sweeps but didn't get hold of it",
      "Miss hit sweep by %s"}},
};

// Each of these fixed tables is read only through pick, so its size is fixed by its initialiser.
const char* const kBowledFollowUps[] = {"He completely missed the ball there", "He played all around it",
                                        "The stumps are all over the place"};
const char* const kAppealLines[] = {"Howzaaat!!!",
                                    "Big appeal for lbw",
                                    "Surely that's lbw!",
                                    "All the fielders appeal for the lbw...",
                                    "Massive lbw appeal",
                                    "The bowler appeals loudly",
                                    "Howzat?...",
                                    "Must be lbw surely??...",
                                    "Huge LBW appeal by all the fielders...",
                                    "Big LBW appeal by all the fielders...",
                                    "The keeper appeals but not the bowler so much...",
                                    "Surely must be close to lbw!"};
const char* const kPadLines[] = {"The ball thumped into the batsman's pads!", "That looks like it hit the pad!",
                                 "The ball seemed to ricochet off the batsman's pad!",
                                 "The ball rapped the batsman on the knee roll!",
                                 "The ball seems to have hit both bat and pad"};
const char* const kGivenLines[] = {"OUT! It's been given!", "OUT! The finger goes up!", "OUT! The umpire has given it!",
                                   "OUT!"};
const char* const kOverTheStumpsLines[] = {"The ball was definitely going over the stumps",
                                           "The ball was bouncing too high", "Going over for certain"};

// Clamps the draw instead of wrapping it. With kPadLines (N = 5), draw 7 gives index 4 and draw -1
// gives index 0.
template <size_t N>
const char* pick(const char* const (&lines)[N], int32_t draw)
{
    return lines[std::clamp<int32_t>(draw, 0, static_cast<int32_t>(N) - 1)];
}

// A surname field fills at most 20 characters and may carry no terminator.
void fill(char* buffer, size_t size, const char* format, const char* surname)
{
    // Writes nothing when there is no buffer, so callers may pass a null or empty buffer.
    if (buffer == nullptr || size == 0)
        return;
    // Twenty characters plus the terminator that snprintf always writes.
    char name[21];
    // %.20s reads at most 20 bytes, so a surname field with no terminator is not read past. A null
    // surname becomes the empty string.
    std::snprintf(name, sizeof name, "%.20s", surname != nullptr ? surname : "");
    // The result is cut to size, and the format's single %s takes the bounded name.
    std::snprintf(buffer, size, format, name);
}

}  // namespace

// Shown directly, not through a format, so it takes no surname.
const char* const kBowledLine = "OUT! Bowled";
const char* const kNotOutLine = "NOT OUT!";

// Boundary example: 81 gives 0, 80 gives 1, 50 gives 2, 21 gives 2, and 20 gives 3. Draws above 99
// fall into column 0 and negative draws into column 3.
int32_t commentaryColumn(int32_t draw)
{
    if (draw >= 81)
        return 0;
    if (draw >= 51)
        return 1;
    if (draw >= 21)
        return 2;
    return 3;
}

const char* strokeLineFormat(int32_t shot, int32_t column)
{
    // The column is checked first, so ms_lines is never indexed outside 0..3.
    if (column < 0 || column > 3)
        return nullptr;
    for (const CStrokeLines& row : kCleanLines) {
        if (row.mi_shot == shot)
            return row.ms_lines[column];
    }
    return nullptr;
}

const char* mishitLineFormat(int32_t shot, int32_t variant, int32_t column)
{
    if (column < 0 || column > 3)
        return nullptr;
    for (const CMishitLines& row : kMishitLines) {
        // Both keys must match. A stroke with several variants has one row for each variant.
        if (row.mi_shot == shot && row.mi_variant == variant)
            return row.ms_lines[column];
    }
    return nullptr;
}

void composeStrokeLine(char* buffer, size_t size, int32_t shot, int32_t column, bool mishit, int32_t variant,
                       const char* surname)
{
    if (buffer == nullptr || size == 0)
        return;
    // The buffer holds "-" when neither table has a format for the shot, and fill overwrites it
    // otherwise.
    std::snprintf(buffer, size, "-");
    // A clean ball skips the mishit table; a mishit with no row for its variant gets the clean
    // line.
    const char* format = mishit ? mishitLineFormat(shot, variant, column) : nullptr;
    if (format == nullptr)
        format = strokeLineFormat(shot, column);
    if (format != nullptr)
        fill(buffer, size, format, surname);
}

void composeEdgeLine(char* buffer, size_t size, const char* surname)
{
    fill(buffer, size, "%s edges it", surname);
}

void composePlayAndMissLine(char* buffer, size_t size, int32_t draw, const char* surname)
{
    // Only a draw of exactly 0 gives "plays"; any other value gives "swings".
    fill(buffer, size, draw == 0 ? "%s plays and misses" : "%s swings and misses", surname);
}

void composeLeaveLine(char* buffer, size_t size, const char* surname)
{
    fill(buffer, size, "%s leaves it", surname);
}

bool strokeLineShown(bool bowled, bool lbwAppeal, int32_t shot)
{
    // A leave is excluded because composeLeaveLine gives it its own line.
    return !bowled && !lbwAppeal && shot != kShotLeave;
}

// Each getter returns a pointer into a static table, valid for the whole run; the caller must not
// free it.
const char* bowledFollowUpLine(int32_t draw) { return pick(kBowledFollowUps, draw); }
const char* lbwAppealLine(int32_t draw) { return pick(kAppealLines, draw); }
const char* lbwPadLine(int32_t draw) { return pick(kPadLines, draw); }
const char* lbwGivenLine(int32_t draw) { return pick(kGivenLines, draw); }
const char* lbwOverTheStumpsLine(int32_t draw) { return pick(kOverTheStumpsLines, draw); }
