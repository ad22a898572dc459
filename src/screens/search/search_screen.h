#pragma once
// The player search screen (id 108): players found by surname and criteria,
// clubs, international sides and competitions by name, listed in views
// (Overview, Players, Teams, Competitions, Matches); the Players view is a
// table with data views and a "Sort by" list. Every row leads to its own
// screen. The screen's state is kept in the user's coach between visits.

#include <cstdint>
#include <string>
#include <vector>

#include "app/application.h"
#include "gui/buttons.h"
#include "gui/dialog.h"
#include "gui/draw_list.h"
#include "gui/edit_text.h"
#include "gui/lists.h"
#include "stats/player_search.h"

// Views.
enum : int32_t {
    kSearchViewNone = 8001,
    kSearchViewOverview = 8004,
    kSearchViewPlayers = 8005,
    kSearchViewTeams = 8006,
    kSearchViewCompetitions = 8007,
    kSearchViewMatches = 8008,
};
// The kind of a match entry of the result list.
constexpr int32_t kSearchMatch = 6;
constexpr int kSearchRows = 20;

extern int32_t g_searchView;
extern int32_t g_searchDataView;
extern int32_t g_searchSortCode;
extern std::vector<int32_t> g_searchPlayerIds;
extern bool g_searchVisited;
extern int32_t g_searchCountryId;
extern int32_t g_searchAgeGroup;
// The Matches view's filter: matches played in this country (an international
// side id) only; 0 or less lists every match. Set by Apply in that view.
extern int32_t g_searchMatchCountry;
extern CDrawList g_searchDrawList;
// The filter panel's labels, rebuilt each time the panel is drawn.
extern CDrawList g_searchFilterLabels;
extern CWidgetBlock g_searchBlock;

struct CSearchWidgets {
    CHeader header;
    CButton tabs[5]; // Overview, Players, Teams, Competitions, Matches
    CHighlightedSpot coachSpot;
    CButton filterButton;
    CEditText nameEdit;
    CButton findButton;
    CDropDownListBox dataViewList;
    CDropDownListBox sortList;
    CScrollBar scroll;
    CHighlightedSpot rowSpots[25];
    CDialog filterPanel;
    CTickBox bandTicks[5];
    CTickBox injuriesTick;
    CTickBox bowlTicks[6];
    CTickBox noneTick;
    CTickBox keepersTick;
    CTickBox availableTick;
    CDropDownListBox countryList;
    CDropDownListBox ageList;
    CButton applyButton;
};
// The widgets; they exist between the enter and the leave.
extern CSearchWidgets* g_searchWidgets;

void setSearchView(int32_t view);
void updateSearchScrollBar();
void searchScreen_draw();
void runNameSearch(int32_t kind, const std::string& text);
void runCriteriaSearch();
void rebuildSearchPlayerIds();
void fillSearchSortList(int32_t dataView);
void sortSearchPlayersByColumn(int32_t item);
void sortSearchPlayers();
void updateDataViewCaption();
// The Players view chooses an item of the View list (its item id).
void chooseSearchDataView(int32_t item);
// The title bar's caption for a view.
const char* searchViewTitle(int32_t view);
// Rebuilds g_searchFilterLabels for the panel where it stands.
void buildFilterPanelLabels();
// The first visible row's entry index.
int searchScrollPosition();

// The navigation bar's entries: the Search button and the quick search.
void openSearchFromNavigation();
void runQuickSearchFromNavigation(const char* text);

CScreenRecord searchScreenRecord();
