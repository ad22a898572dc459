#pragma once
// The job market screen (122): the coaching posts open or at risk, and every
// staff member of the world by reputation. A row leads to the side's page
// (where the application is made) or to the staff member's profile.

#include <cstdint>

#include "app/application.h"
#include "gui/buttons.h"
#include "gui/draw_list.h"
#include "gui/lists.h"

constexpr int32_t kJobMarketPageJobs = 4001;
constexpr int32_t kJobMarketPageCoaches = 4002;
constexpr int kJobMarketRows = 25;

struct JobMarketWidgets {
    CHeader header;
    CHighlightedSpot profile;
    CButton jobsTab, coachesTab;
    CHighlightedSpot rows[kJobMarketRows];
    CScrollBar scrollBar;
};
// Null while the screen is closed.
extern JobMarketWidgets* g_jobMarketUi;
extern CDrawList g_jobMarketDrawList;
extern CWidgetBlock g_jobMarketWidgets;

// Fits the scroll bar and the row spots to the rows of g_jobMarketList.
void resetJobListScroll();

void jobMarketScreen_enter();
void jobMarketScreen_draw();
void jobMarketScreen_update();
void jobMarketScreen_leave();

CScreenRecord jobMarketScreenRecord();
