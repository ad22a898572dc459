#pragma once
// The coach screen (116): the profile of one staff member (the user's coach
// or anyone else): personal details and career totals, his record in each
// post with his trophies, and, for the user's coach, his job settings (how
// much of each side's work he runs himself, two options, resigning and
// holidays). The caller sets g_selectedStaff and g_coachScreenPage.

#include <cstdint>

#include "app/application.h"
#include "gui/buttons.h"
#include "gui/dialog.h"
#include "gui/draw_list.h"
#include "gui/lists.h"

constexpr int32_t kCoachPageOverview = 2000;
constexpr int32_t kCoachPageAchievements = 2001;
constexpr int32_t kCoachPageJobSettings = 2002;
constexpr int kDutyDropDowns = 18;

// The confirmation the dialog waits for.
enum CoachConfirmation : int32_t {
    kConfirmNone = 0,
    kConfirmResign = 1,
    kConfirmHolidaySeason = 2,
    kConfirmHolidayUntil = 3,
};

// The screen's widgets while it is open.
struct CoachScreenWidgets {
    CButton newsTab, overviewTab, settingsTab, recordTab;
    CHeader header;
    CButton resign, holidaySeason, holidayUntil;
    CHighlightedSpot nationalitySpot, otherNationalitySpot, clubSpot, countrySpot;
    CTickBox auctions, jobOffers;
    CDropDownListBox duties[kDutyDropDowns];
    CDialog dialog;
    CButton yes, no;
    CScrollBar jobBar, trophyBar;
};
// Null while the screen is closed.
extern CoachScreenWidgets* g_coachUi;
extern CDrawList g_coachDrawList;
extern CWidgetBlock g_coachWidgets;
extern int32_t g_coachConfirmation;

void coachScreen_enter();
void coachScreen_draw();
void coachScreen_update();
void coachScreen_leave();
// Captions the header and shows the widgets of the current page.
void coachScreenTabSetup();

CScreenRecord coachScreenRecord();
