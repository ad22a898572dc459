#pragma once
// The auto-simulation screen (128): one day simulated per logic tick until
// the half-season ends, a side whose career coach picks its matches plays
// today, or the space bar is held; meanwhile the progress and the user
// coach's latest headlines.

#include <cstdint>

#include "app/application.h"
#include "gui/draw_list.h"

// The progress shown, 0 to 100.
extern float g_autoSimPercent;
extern CDrawList g_autoSimDrawList;
extern CWidgetBlock g_autoSimWidgets;

// "05 Jan 2012" (a day below 10 with a leading 0). One static buffer that the
// next call overwrites; a month outside 1 to 12 leaves it as it was.
const char* formatAutoSimDate(int32_t day, int32_t month, int32_t year);

// The navigation panel's widgets are all disabled while the days run, and
// back afterwards (disableNavigationPanel, restoreNavigationPanel).
#include "app/navigation_bar.h"

// The progress of a day within the half-season: day / 181 x 100, at most 100.
float autoSimPercentForDay(int32_t seasonDay);

void autoSimScreen_enter();
void autoSimScreen_draw();
void autoSimScreen_overlay();
void autoSimScreen_update();
void autoSimScreen_postUpdate();
void autoSimScreen_leave();

CScreenRecord autoSimScreenRecord();
