#pragma once
// The country screen (id 123): one international side, full, 'A' or U19, on
// seven pages: team selection, the eligible players' pool, the fixtures as a
// list and day by day, central contracts, records and information. The user
// names squads, sets his eleven by dragging, gives roles and orders, submits
// his contracts list and arranges series only for the side his coach runs;
// any other side is shown read-only.

#include <cstdint>
#include <vector>

#include "app/application.h"
#include "gui/buttons.h"
#include "gui/dialog.h"
#include "gui/draw_list.h"
#include "gui/edit_text.h"
#include "gui/lists.h"
#include "people/staff.h"
#include "screens/team/season_calendar.h"
#include "stats/html_almanac.h"
#include "stats/stats_query.h"

// Pages.
enum : int32_t {
    kCountryPageRecords = 5000,
    kCountryPageFixtureList = 5002,
    kCountryPageInfo = 5004,
    kCountryPagePool = 5035,
    kCountryPageContracts = 5036,
    kCountryPageDayByDay = 5502,
    kCountryPageTeamSelection = 5504,
};

// The records page's format choices, ids 1 to 6 in this order.
inline const char* const kCountryRecordsChoices[6] = {"Tests",          "ODIs",          "T20Is",
                                                      "Tests (Season)", "ODIs (Season)", "T20Is (Season)"};

// Screen state; it keeps its values between visits.
extern int32_t g_countryView;
extern int32_t g_countryIndex;
extern int32_t g_countrySquadType;
extern int32_t g_countryFullSideIndex;
extern int32_t g_countryASideIndex;
extern int32_t g_countryU19SideIndex;
extern uint8_t g_shownSideIsUsers;
extern int32_t g_statsFormat;
extern int32_t g_countrySortKey;
extern int32_t g_countryPageScroll[4];
extern int32_t g_countryRestDays;
extern int32_t g_countryOneDayDays;
extern int32_t g_countryMultiDayDays;
extern int32_t g_countryDayListMode;
extern int32_t g_seriesWizardStep;
extern int32_t g_countryRecordsFormat;
extern int32_t g_countryRecordsBasin;
extern int32_t g_countryNextFixture;
extern int32_t g_countryLastShownId;
extern int32_t g_countryDragging;
extern int32_t g_countryDragPlayer;
extern int32_t g_countryDragOffsetX;
extern int32_t g_countryDragOffsetY;
extern int32_t g_countryDragFromSheet;
extern int32_t g_countryDragStartX;
extern int32_t g_countryDragStartY;
extern int32_t g_countryLastMouseX;
extern int32_t g_countryLastMouseY;
extern int32_t g_countryRoleSlot;
extern uint8_t g_countryMouseReleased;
// Set while the right button is up: a refusal answers one right press.
extern uint8_t g_countryRightReleased;
extern int32_t g_countryHoverRow;
extern int32_t g_countryMenuRow;
extern int32_t g_countryMenuPlayer;
extern CCoachSettings g_countryFilterSettings;

// Lists.
extern std::vector<int32_t> g_countryEligiblePlayers;
extern std::vector<int32_t> g_countrySquadPlayers;
extern std::vector<CHeadToHead> g_countryHeadToHead[3];
extern std::vector<CStatsRow> g_countrySeasonMatches;
extern std::vector<CStatsRow> g_countryCurrentMatches;
// The first row of g_countryCurrentMatches that is a match of the side still
// under way (not a fixture, not a match played to its end); null when none.
const CStatsRow* countryMatchUnderWay();
extern std::vector<CStatsRow> g_countryDayMatches;
// One entry per day of the current season; each names its row of
// g_countryDayMatches.
extern std::vector<CCalendarRow> g_countryDayList;
extern CDrawList g_countryDrawList;
extern CWidgetBlock g_countryWidgets;

// Widgets, alive between the screen's enter and leave.
extern CHeader* g_countryTitle;
extern CDropDownListBox* g_countrySideChooser;
extern CDropDownListBox* g_countryViewChooser;
extern CDropDownListBox* g_countrySortChooser;
extern CDropDownListBox* g_countrySeasonChooser;
extern CDropDownListBox* g_countryFormatChooser;
extern CMenu* g_countrySquadMenu;
extern CMenu* g_countryContractMenu;
extern CMenu* g_countryRoleMenu;
extern CButton* g_countryBackButton;
extern CButton* g_countryTeamSelectionButton;
extern CButton* g_countryEligibleButton;
extern CButton* g_countryFixturesButton;
extern CButton* g_countryContractsButton;
extern CButton* g_countryRecordsButton;
extern CButton* g_countryNewSeriesButton;
extern CTickBox* g_countryFixtureListTick;
extern CTickBox* g_countryDayByDayTick;
extern CDialog* g_seriesDialog;
extern CDropDownListBox* g_seriesKindChooser;
extern CDropDownListBox* g_seriesOpponentChooser;
extern CTickBox* g_seriesHomeTick;
extern CTickBox* g_seriesTourTick;
extern CDropDownListBox* g_seriesDateChooser;
extern CButton* g_seriesCancelButton;
extern CButton* g_seriesNextButton;
extern CButton* g_countryFiltersButton;
extern CButton* g_countryApplyButton;
extern CButton* g_countryAutoSquadButton;
extern CButton* g_countryClearSquadButton;
extern CButton* g_countryAutoTeamButton;
extern CButton* g_countryAdviceButton;
extern CButton* g_countryWebPageButton;
extern CScrollBar* g_countryListScrollBar;
extern CHighlightedSpot* g_countryRowSpots[25];
extern CHighlightedSpot* g_countryCoachLink;
extern CDialog* g_countryFilterDialog;
extern CButton* g_countryFilterOkButton;
extern CTickBox* g_countryFilterTicks[14];
extern CButton* g_countryInfoButton;
extern CEditText* g_countryFindEdit;
extern CButton* g_countryFindButton;

// The callbacks.
void countryScreen_enter();
void countryScreen_leave();
void countryScreen_update();
void countryScreen_postUpdate();
void countryScreen_overlay();
void countryScreen_draw();

// Page layout and its helpers; valid only while the screen is current.
void showCountryScreenPage();
void restoreCountryPageScroll();
void rememberCountryPageScroll();
void fillCountrySortChooser();
void setCountryViewCaption(int32_t itemIndex);
void fillCountryRecordsMenu();
void queryCountrySeasonMatches(int32_t season);
void prepareCountryDayByDay(int32_t season);

// The lists.
void filterCountryPool();
void buildCountrySquadList();
void sortCountryPlayers();
void buildCountryHeadToHead();
void buildSquadMenu();

// The series wizard's choosers.
void fillSeriesStartDates(int32_t minimumRun);
void fillSeriesOpponents(int32_t startDay, int32_t length);

// "-" for a row without a lowest total, else the number. Static text.
const char* lowestTotalText(const CIntRecord& row);

CScreenRecord countryScreenRecord(CSkinSet* skin, CWidgetBlock* navigationPanel);
