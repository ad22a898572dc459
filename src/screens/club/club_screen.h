#pragma once
// The club screen (102): one club side (a senior side, its 2nd XI or its U19
// side) on seven tabs: team selection with the squad table and the team
// sheet, fixtures and the day-by-day calendar with friendlies, finances,
// players in and out, records and general information.

#include <cstdint>
#include <string>
#include <vector>

#include "app/application.h"
#include "gui/buttons.h"
#include "gui/draw_list.h"
#include "gui/lists.h"
#include "gui/sprite.h"
#include "screens/team/player_table.h"
#include "screens/team/season_calendar.h"
#include "stats/stats_query.h"

class CSkinSet;

// Tabs.
enum : int32_t {
    kClubTabTeamSelection = 5041,
    kClubTabFixtures = 5002,
    kClubTabSchedule = 5042,
    kClubTabFinances = 5004,
    kClubTabTransfers = 5070,
    kClubTabInformation = 5061,
    kClubTabRecords = 5071,
};

// Friendlies waiting for a calendar day.
constexpr int32_t kNoFriendly = 300000;

// Screen state.
extern int32_t g_shownTeamIndex;
extern int32_t g_clubFirstXiId;
extern int32_t g_clubSecondXiId;
extern int32_t g_clubU19Id;
extern int32_t g_clubFirstXiIndex;
extern uint8_t g_userControlsShownSide;
extern int32_t g_teamScreenFormat;  // 1 First Class .. 6 Int T20
extern int32_t g_squadView;
extern int32_t g_squadScope;
extern int32_t g_salaryTotal;
extern int32_t g_salaryBudgetLeft;
extern int32_t g_recordsFormat;
extern int32_t g_clubRecordsKind;
extern int32_t g_clubRecordsStore;  // index of the side's records store shown
extern CSprite g_teamPicture;
extern uint8_t g_teamPictureLoaded;
extern int32_t g_squadScroll;
extern uint8_t g_seasonListsBuilt;
extern int32_t g_fixtureRowsSeason;
extern int32_t g_friendlyKind;
extern int32_t g_friendlyOpposition;
extern int32_t g_fixtureMenuTarget;

// Drag state.
extern int32_t g_dragging;
extern int32_t g_dragFromXi;
extern int32_t g_dragPlayer;
extern int32_t g_dragGrabX;
extern int32_t g_dragGrabY;
extern int32_t g_dragPressX;
extern int32_t g_dragPressY;
extern uint8_t g_clickArmed;
extern int32_t g_hoverXiSlot;

// Lists and counts.
extern std::vector<int32_t> g_squadRows;
extern int32_t g_squadRowCount;
extern std::vector<CRecentRow> g_recentRows;
extern std::vector<CStatsRow> g_fixtureRows;
extern std::vector<CCalendarRow> g_calendarRows;
extern int32_t g_calendarRestDays;
extern int32_t g_calendarOneDayDays;
extern int32_t g_calendarMultidayDays;
extern std::vector<int32_t> g_transfersIn;
extern std::vector<int32_t> g_transfersOut;
extern int32_t g_nextFixture;
extern int32_t g_nextFixtureFirstClass;
extern int32_t g_nextFixtureOneDay;
extern int32_t g_nextFixtureT20;
extern int32_t g_nextFixtureCompetition;
extern int32_t g_nextFixtureFormat;
extern int32_t g_xiIneligibleCount;
extern int32_t g_xiInjuredCount;
extern int32_t g_xiUnavailableCount;

extern CDrawList g_teamScreenDrawList;
extern CWidgetBlock g_teamScreenWidgets;

struct CClubWidgets {
    CHighlightedSpot* rows[25] = {};
    CButton* saveWebPage = nullptr;
    CHeader* sectionHeader = nullptr;
    CHighlightedSpot* userCoachSpot = nullptr;
    CHighlightedSpot* coachLinkSpot = nullptr;
    CDropDownListBox* viewSelector = nullptr;
    CDropDownListBox* sortSelector = nullptr;
    CDropDownListBox* fixtureSeasonSelector = nullptr;
    CDropDownListBox* recordsFormatSelector = nullptr;
    CDropDownListBox* transferSeasonSelector = nullptr;
    CButton* recordsTab = nullptr;
    CButton* fixturesTab = nullptr;
    CButton* teamSelectionTab = nullptr;
    CButton* autoSelect = nullptr;
    CButton* financesTab = nullptr;
    CButton* transfersTab = nullptr;
    CButton* infoTab = nullptr;
    CButton* apply = nullptr;
    CDropDownListBox* pitchTurn = nullptr;
    CDropDownListBox* pitchBounce = nullptr;
    CDropDownListBox* pitchPace = nullptr;
    CMenu* captainMenu = nullptr;
    CDropDownListBox* formatSelector = nullptr;
    CButton* formatTeams[3] = {};
    CDropDownListBox* scopeSelector = nullptr;
    CTickBox* fixtureListTick = nullptr;
    CTickBox* dayByDayTick = nullptr;
    CDropDownListBox* sideSelector = nullptr;
    CButton* scheduleGame = nullptr;
    CMenu* scheduleMenu = nullptr;
    CMenu* scheduleFormatMenu = nullptr;
    CScrollBar* listScroll = nullptr;
    CScrollBar* transfersInScroll = nullptr;
    CScrollBar* transfersOutScroll = nullptr;
};
extern CClubWidgets g_clubControls;

CScreenRecord teamScreenRecord(CSkinSet* skin, CWidgetBlock* navigationPanel);

void teamScreen_enter();
void teamScreen_update();
void teamScreen_draw();
void teamScreen_overlay();
// The box of the player being dragged on the team sheet, for the mouse at
// (mx, my); false when no player is being dragged.
bool addDraggedPlayerBox(CDrawList& live, int mx, int my);
void teamScreen_leave();
void showTeamScreenTab();
// The club picture's path for the club's name and a file extension.
std::string clubPicturePath(const char* clubName, const char* extension);
// True for the codes of the seven tabs.
bool isClubTab(int32_t tab);

// Lists (club_lists.cpp).
void rebuildSquadRows();
void appendSquadRows(int32_t side);
void buildRecentRows(int32_t group, uint8_t batting);
void buildSeasonSelectors();
void refreshFixtureRows(int32_t season);
void fillSortSelector(int32_t view);
void findClubNextFixtures();
void chooseClubNextFixtureFormat();
void countClubXiProblems();
// The statistics block of a per-format view (5005..5028), of 5095/5096 with
// the screen's format, or -1.
int32_t squadViewBlock(int32_t view);
// The per-format view codes (batting/bowling, career/season) for a format
// 1..6; a view outside them is returned unchanged.
int32_t squadViewForFormat(int32_t view, int32_t format);
// The friendly's competition and length in days.
int32_t friendlyCompetition(int32_t kind);
int32_t friendlyDays(int32_t kind);

// Actions (club_update.cpp).
void fillScheduleMenu(int32_t mode, int32_t kind);
void dropDraggedPlayer(int x, int y);
void chooseCaptainMenuItem(int32_t item);
void chooseSquadView(int32_t item);
void chooseClubFormat(int32_t format);
bool scheduleFriendlyOn(int32_t day);
void autoSelectClubXi();

// Drawing (club_draw.cpp).
void drawTeamSheet();
void drawClubFixtureList();
void drawClubCalendar();
void drawClubFinances();
void drawClubTransfers();
void drawClubInformation();

// The squad table is drawn by screens/team/player_table.h.
// Sorts g_squadRows by the view's column and captions the sort selector.
// False when the view has no such column.
bool sortSquadPlayers(int32_t view, int32_t column);
