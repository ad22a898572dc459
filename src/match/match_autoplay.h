#pragma once
// Autoplay to a stop point: the watched match is played without watching, in
// one call, up to the point the user chose in the autoplay dialog; every other
// match of the day without a user side is then played to its own stop. The
// match screen draws the dialog and calls runAutoplayToStop on "Yes"; the
// shell is reached through the match screen seam (busy mark, progress,
// next-stage controls, redraw).

#include <cstdint>
#include <string>

struct CMatch;

// Stop points (g_autoplayStopPoint).
enum : int32_t {
    AUTOPLAY_END_OF_MATCH = 1,    // end of day for the multi-day types
    AUTOPLAY_END_OF_INNINGS = 2,
    AUTOPLAY_END_OF_SESSION = 3,  // multi-day types only
    AUTOPLAY_NEXT_WICKET = 4,
    AUTOPLAY_LAST_TEN_OVERS = 5,  // end of the over at which 10 overs of the first innings remain
    AUTOPLAY_THIRTY_TO_WIN = 6,   // 30 runs or fewer to win
};

// The chosen stop point; 1 again after every autoplay.
inline int32_t g_autoplayStopPoint = AUTOPLAY_END_OF_MATCH;

// The label drawn beside box 1..4 of the dialog for the match ("" when the
// box has no label now).
std::string autoplayBoxLabel(const CMatch& match, int box);
// The stop point box 1..4 stands for in the match; 0 for another box.
int32_t autoplayStopPointOfBox(const CMatch& match, int box);

// Which of the dialog's four boxes are offered for the match now (shown and
// enabled): all for the multi-day types; otherwise end of innings not in the
// second innings, the third box not once its point is passed, next wicket not
// before the innings' first legal ball.
void autoplayBoxesOffered(const CMatch& match, bool offered[4]);
// The stop point the dialog opens on: 1 when the stored point's box is not
// offered, else the stored point.
int32_t autoplayOpeningStopPoint(const CMatch& match, int32_t stored);

// The autoplay of the watched match to g_autoplayStopPoint, then the other
// matches, the milestone markers and the message queue. Returns false (and
// does nothing) when there is no watched match.
bool runAutoplayToStop();

// The first multiple of 50 above a batsman's runs (50 for 0..49), or the
// current marker for 500 runs or more.
int32_t nextFiftyMarker(int32_t runs, int32_t current);
