#pragma once
// The player profile screen (id 106): one player, g_selectedPlayer, on tabbed
// pages (details, form, career and season figures, contracts, history and a
// comparison with another player), with the Actions menu of what the user's
// coach may do with him.

#include <string>
#include <vector>

#include "app/application.h"
#include "app/navigation_globals.h"
#include "gui/buttons.h"
#include "gui/dialog.h"
#include "gui/draw_list.h"
#include "gui/lists.h"
#include "people/player.h"

// Tab codes.
enum : int32_t {
    kProfileTabDetails = 99001,
    kProfileTabForm = 99002,
    kProfileTabSeason = 99003,
    kProfileTabCareer = 99004,
    kProfileTabContract = 99005,
    kProfileTabHistory = 99006,
    kProfileTabComparison = 99007,
};
// History views 99101..99112: first-class, List A, twenty-over, Test, ODI and
// twenty-over international, batting (odd) then bowling (even).
constexpr int32_t kProfileHistoryFirst = 99101;
constexpr int32_t kProfileHistoryLast = 99112;
// The profile shows skills out of 20 by this divisor.
constexpr int kProfileSkillDivisor = 5;
// The contract negotiation screen that the contract actions would open.
constexpr int kNegotiationScreen = 126;

extern int32_t g_profileTab;
extern int32_t g_profileHistoryView;
extern int32_t g_profileSignedClub;
extern uint8_t g_profileHideSkills;
extern uint8_t g_profilePictureShown;
extern std::vector<CHistoryRecord> g_historyRows;
extern CDrawList g_profileDrawList;

// The screen's widgets; they exist between the enter and the leave.
struct CProfileWidgets {
    CHeader header;
    CButton tabs[6]; // Details, Form, Career Stats, Season Stats, Contract, History
    CButton actionsTab;
    CDialog releaseDialog;
    CButton releaseYes, releaseNo;
    CMenu actionsMenu;
    CHighlightedSpot teamSpots[4];
    CHighlightedSpot countrySpots[2];
    CHighlightedSpot formSpots[20];
    CButton webPageButton;
    CDropDownListBox historyList;
    CScrollBar historyScroll;
    CSprite* picture = nullptr;
};
extern CProfileWidgets* g_profileWidgets;
// The screen's widget block (the widgets' drawing and mouse order).
extern CWidgetBlock g_profileBlock;

// The frame.
void showProfileTab();
void filterProfileHistory();
// The Actions menu rebuilt for the shown player; the contract items are
// greyed while no negotiation screen is registered.
void buildPlayerActionsMenu();
// Carries out the action of a menu code as if it had been chosen.
void chooseProfileAction(int32_t code);
// The answer to the release question.
void answerReleaseDialog(bool yes);

// The pages.
void profileScreen_draw();
void drawProfileHeader();
// The header's line of the player's clubs ("Free agent" without any).
std::string profileTeamLine(const CPlayer& p);
void drawProfileFormPage();
void drawProfileStatsPage(bool career);
void drawProfileContractPage();
void drawProfileHistoryPage();
void drawProfileDetailsPage();
void drawProfileComparisonPage();
void drawComparisonBar(int32_t difference, int32_t y);

// The path of the player's web page.
std::string profilePagePath(const std::string& folder, const CPlayer& p, const std::string& stamp);

CScreenRecord profileScreenRecord();
