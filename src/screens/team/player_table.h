#pragma once
// The player table and next-fixture box of the club screen, which the
// country screen draws with as well: the table's headings for a view, its
// rows from the country list scroll position, and the next-fixture box at
// the lower right.

#include <cstdint>
#include <vector>

class CDrawList;

// "Format:", "Sort By:", "Name" and the column captions of the view.
void drawPlayerTableHeader(int32_t view, CDrawList& list);
// Up to 13 rows of the list from the first row (negative entries skipped):
// the name band and the view's columns. Mode 1 is the country screen: the
// band marks the players of the shown side's XI (page 5504) or squad (page
// 5035) and the injured.
void drawPlayerTableRows(CDrawList& list, const std::vector<int32_t>& players, int32_t mode, int32_t firstRow);
// The next-fixture box (x 797..1018, y 507..665) for the side: the fixture
// of db_fixtures at fixtureIndex, or else the opponent (-1 none, -2 to be
// confirmed) and ground given.
void drawNextFixturePanel(int32_t groundId, CDrawList& list, int32_t sideId, int32_t fixtureIndex, int32_t opponentId,
                          int32_t seriesRef);
