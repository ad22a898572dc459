#pragma once
// The today's fixtures screen (113): at the start of a day, the matches that
// start today or the multi-day matches carried over, under competition
// headings, filtered by a drop-down. "Continue" on the navigation panel goes
// on with the day.

#include <cstdint>

#include "app/application.h"
#include "gui/buttons.h"
#include "gui/draw_list.h"
#include "gui/lists.h"

constexpr int32_t VIEW_STARTING_TODAY = 5001;
constexpr int32_t VIEW_IN_PROGRESS = 5002;

extern int32_t g_todaysView;
extern CDrawList g_todaysFixturesDrawList;
extern CWidgetBlock g_todaysFixturesWidgets;

// The screen's widgets while it is open (null otherwise).
struct TodaysFixturesWidgets {
    CButton* startingToday = nullptr;
    CButton* inProgress = nullptr;
    CHighlightedSpot* profile = nullptr;
    CDropDownListBox* filter = nullptr;
    CScrollBar* scrollBar = nullptr;
};
extern TodaysFixturesWidgets g_todaysFixturesUi;

void todaysFixturesScreen_enter();
void todaysFixturesScreen_draw();
void todaysFixturesScreen_overlay();
void todaysFixturesScreen_update();
void todaysFixturesScreen_leave();

// The heading of a row of "Starting Today" and of "In Progress" for its
// competition id and round code.
const char* startingTodayHeading(int32_t competition, int32_t round);
const char* inProgressHeading(int32_t competition);

CScreenRecord todaysFixturesScreenRecord();
