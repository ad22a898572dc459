#pragma once
// The panels of the match screen that its draw list and overlay call: the
// full score panel, the batting and bowling panels, the scoreboard and the
// match graphs. Each adds its items to g_matchDrawLists (the graphs draw
// straight onto the screen) and reads the watched match.

void drawFullScorePanel();
void drawBattingPanel();
void drawBowlingPanel();
void drawScoreboard();
void drawMatchGraphs();
