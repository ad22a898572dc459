// Placeholders for the match screen's panels until they are drawn in full:
// each draws nothing.

#include "screens/match/match_panels.h"

void drawFullScorePanel() {}
void drawBattingPanel() {}
void drawBowlingPanel() {}
void drawScoreboard() {}
void drawMatchGraphs() {}
