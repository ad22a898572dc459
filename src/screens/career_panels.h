#pragma once
// Drawing that several career screens share: the lines of today's matches
// under the navigation panel's match list, and the standard background with
// the date.

class CDrawList;

// Up to three lines "<side> v <side>" of today's matches from the
// navigation panel's list position, at (10, 440 + 20 r); nothing in a custom
// series.
void drawTodaysMatchLines(CDrawList& list);

// The clock every page shows under the date: the watched match's clock while
// the user's match is on, "22:45" at the day's scoreboard, else the game's
// time (always the game's time in a custom series).
const char* pageClockText();
// The skin's panel picture slots of the screen frame.
constexpr int kFrameHeader = 1;
constexpr int kFrameSideBar = 2;
constexpr int kFrameSideBarBatting = 3;
constexpr int kFrameSideBarBowling = 4;
constexpr int kFrameNavigationBar = 5;
constexpr int kFrameFooter = 6;

// The four frame pictures of every in-game screen as rear sprites: the
// header at (0, 0), the side bar (the picture of slot sideBar) at (0, 81),
// the navigation bar at (navBarX, 81) and the footer at (0, 723). A picture
// that did not load is logged and left out.
void addScreenFrame(CDrawList& list, int navBarX = 165, int sideBar = kFrameSideBar);
