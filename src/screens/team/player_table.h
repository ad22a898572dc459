#pragma once
// The player table of the club and country screens and their next-fixture
// box: the table's headings for a data view, its rows from the screen's
// list scroll position, and the box at the lower right.

#include <cstdint>
#include <vector>

class CDrawList;

// "Format:", "Sort By:", "Name" and the column captions of the view: the
// club views 201..209 and the data views 5001, 5005..5028, 5062..5065, 5095
// and 5096.
void drawPlayerTableHeader(int32_t view, CDrawList& list);
// Up to 13 rows of the list from the screen's scroll position (negative
// entries skipped): the band, fitness, icons, name and the view's columns.
// Mode 0 is the club screen (its view, scroll bar and side); mode 1 the
// country screen: the band marks the shown side's eleven on Team Selection
// or its squad in the pool, and the players named (blue) or confirmed
// (grey) in a squad of another side of the family.
void drawPlayerTableRows(CDrawList& list, const std::vector<int32_t>& rows, int32_t mode);
// The next-fixture box (x 797..1018, y 507..665) for the side: the fixture
// of db_fixtures at fixtureIndex, or else the ground and opponent given
// (-1 none, -2 to be confirmed) with the season day of the match (-1 none).
void drawNextFixturePanel(int32_t groundId, CDrawList& list, int32_t sideId, int32_t fixtureIndex, int32_t opponentId,
                          int32_t day);
// The team sheet's hint for the user's coach: dragging while he has fewer
// than two matches behind him, the roles menu until his fourth, then none.
void drawTeamSheetHint(CDrawList& list);
