#pragma once
// The counts and figures of a match read from a save, each held to what a
// match can hold: wickets to ten an innings, balls and overs to a thousand
// overs an innings (far beyond any innings the model plays, a five-day one
// included), runs to ten a delivery, seconds to ten days. Within these
// bounds every sum, product and average the game makes of them (the runs of
// a line from its strokes, 20 points a wicket in the player rankings, the
// totals of four innings) stays far inside an int32.

#include <cstdint>

class ByteReader;
struct CMatch;

constexpr int32_t kMostMatchWickets = 10;          // of an innings, a line, a spell, a day's line
constexpr int32_t kMostMatchOvers = 1000;          // of an innings, and so of a bowler or a day
constexpr int32_t kMostMatchBalls = 6 * kMostMatchOvers;       // legal balls of an innings
constexpr int32_t kMostMatchDeliveries = 2 * kMostMatchBalls;  // with the wides and no-balls
constexpr int32_t kMostMatchRuns = 10 * kMostMatchDeliveries;  // off those deliveries
constexpr int32_t kMostMatchSeconds = 10 * 86400;  // of play, at the crease or in a partnership

// True when every count and figure of the match just read lies in its
// range; otherwise false, the reader refused under the name of the first
// that does not ("bowling wickets", "partnership runs", ...).
bool matchFiguresFit(ByteReader& in, const CMatch& match);
