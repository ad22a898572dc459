#pragma once
// The tour itinerary screen (129): one tour's day-by-day calendar, which the
// coach of either side may reshape (move the tour, lengthen or shorten it,
// add, move or cancel matches and tour games), with the season strip that
// sets the tour against both sides' other tours of the half-season.

#include <cstdint>
#include <vector>

#include "app/application.h"
#include "data/date.h"
#include "gui/buttons.h"
#include "gui/draw_list.h"
#include "gui/lists.h"

class CSkinSet;
struct CTour;

// Another tour of one of the two sides in the same half-season.
struct CItineraryOtherTour {
    int32_t mi_side = 0;      // 1 the host, 2 the visitor of the tour shown
    int32_t mi_opponent = 0;  // the other side of that tour
    int32_t mi_startDay = 0;  // day of the half-season
    int32_t mi_lastDay = 0;
    int32_t mi_tourId = 0;
};

// Per side of the tour shown: the nearest other tours before and after it.
struct CItineraryNeighbour {
    int32_t mi_side = 0;
    int32_t mi_previousLastDay = -1;  // -1 none
    int32_t mi_nextStartDay = 9999;   // 9999 none
};

// The tour shown (g_selectedTour) and the read-only flag are set by the
// screen that switches here (app/navigation_globals.h).
extern int32_t g_itinerarySelectedDay;    // day offset from the tour's start; -1 none
extern int32_t g_itinerarySelectedEvent;  // index in the itinerary; -1 none
// 0 full international sides, 1 'A' or a side without the format's status,
// 2 under-19 sides: chooses the words of event names.
extern int32_t g_itineraryTourClass;
extern CItineraryNeighbour g_itineraryNeighbours[2];  // host first
extern std::vector<CItineraryOtherTour> g_itineraryOtherTours;
extern CDate g_itineraryStartDate;

extern CDrawList g_itineraryDrawList;
extern CWidgetBlock g_itineraryWidgets;

// The screen's widgets, alive between enter and leave.
struct CItineraryWidgets {
    CHeader* header = nullptr;
    CButton* itineraryTab = nullptr;
    CButton* overviewTab = nullptr;
    CButton* statsTab = nullptr;
    CButton* earlier = nullptr;   // "<<< 1 Day"
    CButton* later = nullptr;     // ">>> 1 Day"
    CButton* shorter = nullptr;   // "-1 Day"
    CButton* longer = nullptr;    // "+1 Day"
    CButton* addEvent = nullptr;
    CButton* eventBack = nullptr;     // "<"
    CButton* eventForward = nullptr;  // ">"
    CButton* cancelEvent = nullptr;
    CScrollBar* scrollBar = nullptr;
    CHighlightedSpot* rows[18] = {};
    CMenu* kindMenu = nullptr;
};
extern CItineraryWidgets g_itineraryControls;

CScreenRecord itineraryScreenRecord(CSkinSet* skin, CWidgetBlock* navigationPanel);

// Bounds-checked access to the other tours: null past the end.
CItineraryOtherTour* itineraryEntryAt(int32_t index);
void initItineraryEntryVector();
void destroyItineraryEntryVector();

// The tour shown, or null for an index outside db_tours.
CTour* itineraryTour();

void itineraryScreen_enter();
void itineraryScreen_update();
void itineraryScreen_draw();
void itineraryScreen_overlay();
void itineraryScreen_leave();

// The tour class of the tour shown (0, 1 or 2).
int32_t itineraryTourClass(const CTour& tour);
void buildItineraryEvents();
void formatItineraryDate();
void buildItineraryCalendar();
void tourEventKindName();
void drawItineraryLabels();

// The actions of the controls, as the update runs them.
void itineraryChooseKind(int32_t item);
void itineraryMoveTour(int32_t days);
void itineraryMoveEventBack();
void itineraryMoveEventForward();
void itineraryCancelEvent();
void itineraryLengthen();
void itineraryShorten();
void itinerarySelectRow(int32_t row);

// The label of an itinerary entry on a given day of it (0 its first), or
// empty for an entry that is not drawn.
const char* itineraryEventLabel(const CTour& tour, int32_t entry, int32_t dayOfEvent);
