#pragma once
// Playing a custom series (game mode 2) outside the career calendar: the test
// of the user's eleven before a series match, and the start of the current
// match of the series.

#include "competitions/fixture.h"
#include "competitions/custom_series.h"

// The fixture every custom-series match is made from: all fields zero but the
// tour id (-1). Never changed; the copy that starts a match carries the
// series entry's two sides.
extern const CFixture g_customSeriesFixture;
// The entry of db_customMatches being played: the series' current match as
// the save keeps it.
inline int32_t& g_customMatchIndex = g_customSeriesMatch;

// Whether the user's side in the current series match may take the field
// with the XI picked for it: eleven fit players, and (for formats 0 to 2) a
// captain, a keeper and two different opening bowlers. False when the cursor
// names no entry. Changes nothing and posts nothing.
bool isTeamSelectionLegal();

// Starts the current match of the series: a user match opens the pre-match
// screen; a match of two computer sides is played to its end at once and its
// result recorded. Does nothing when the cursor names no entry.
void startCustomSeriesMatch();

// Finishes the series match that has just ended (db_matches element 0): the
// players' statistics, the result into its series row and the series score,
// the status text, the custom-series records, and the match into the archive.
void finishCustomSeriesMatch();
