#pragma once
// The Duckworth-Lewis resource table and its lookup. The resources are
// percentages of a full fifty-over innings with no wicket lost (100.0), by
// balls left (300 down to 1) and wickets lost (0 to 8). The revised target of
// a match cut short, CMatch::computeDlTarget, is built on them.

#include <cstdint>

constexpr int kDlRows = 300;    // row r holds the resources for 300 - r balls left
constexpr int kDlColumns = 9;   // wickets lost 0..8

// The resource left with nine wickets down, which the table has no column
// for: the lookup gives the smaller of this and the eight-wicket value.
constexpr float kDlNineWicketResource = 4.7f;

// Filled once by readDuckworthLewis; zero until then.
extern float g_dlResources[kDlRows][kDlColumns];

// Reads "dl.dat" from the folder g_useMirror chooses into g_dlResources: 300
// lines, each of two integers, the nine resources and a last integer. Logs
// "SUCCESS reading DL from MIRROR..." (or BASE) and returns true, or logs the
// error line and returns false when the file does not open.
bool readDuckworthLewis();
// The number of whole rows the last readDuckworthLewis read (300 for a
// complete table).
int dlRowsRead();

struct CMatch;
// The resources an innings slot had: its resource at the start less what
// every stoppage in it took away.
float dlResourcesAvailable(const CMatch& match, int32_t slot);
// The runs the side batting second should have at its balls and wickets to
// be level: the first innings' total scaled by the share of the first
// side's resources the chase has used, plus one; before its first legal
// ball, scaled by the resource getDlResource gives for no balls.
int32_t dlParScore(const CMatch& match);

// The resource for b balls left and w wickets lost: b = 0 counts as 1 and b
// above 300 as 300; b below 0, or w outside 0..9, gives 0.
float getDlResource(int32_t ballsLeft, int32_t wicketsLost);
