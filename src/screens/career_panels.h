#pragma once
// Drawing that several career screens share: the lines of today's matches
// under the navigation panel's match list, and the standard background with
// the date.

class CDrawList;

// Up to three lines "<side> v <side>" of today's matches from the
// navigation panel's list position, at (10, 440 + 20 r); nothing in a custom
// series.
void drawTodaysMatchLines(CDrawList& list);
// Paints the standard background straight onto the screen: the content
// panel, the header, the navigation column, the tab strip and the footer,
// and the game date and clock while the application shows the date.
void drawStandardBackground();
