#pragma once
// The navigation bar: the column of buttons on the left, the bottom row, the
// quick search, the live-match rows, the competition and records menus, the
// Options dialog and the auto-simulation progress dialog, all in the
// application's navigation panel block; and what its controls do.

#include "gui/buttons.h"
#include "gui/dialog.h"
#include "gui/draw_list.h"
#include "gui/edit_text.h"
#include "gui/lists.h"

class CApplication;

struct CNavigationBar {
    CButton continueButton, optionsButton, saveExitButton, newsButton, squadButton, domesticButton, searchButton,
        internationalButton, recordsButton, rankingsButton, jobsButton, fastForwardButton, backButton,
        forwardButton, goButton;
    CEditText quickSearch;
    CHighlightedSpot liveMatchSpots[3];
    CScrollBar listScrollBar;
    CMenu internationalMenu, otherInternationalMenu, u19Menu, aTeamMenu, standAloneMenu, domesticMenu;
    CMenu domesticSubMenus[10];
    CMenu internationalExtraMenu;
    CMenu recordsMenu;
    // First-class, List-A, Test, ODI, domestic twenty-over, twenty-over
    // international.
    CMenu recordsSubMenus[6];
    CDialog autoSimDialog;
    CDialog optionsDialog;
    CButton optionsDone;
    CTickBox autosaveTick, windowedTick, soundsTick, skillsTick;
    CDropDownListBox skinList, almanacList;
};
extern CNavigationBar g_navigationBar;

// The records stores of the six records sub-menus, in their order.
extern const int kRecordsSubMenuStores[6];

// Creates the bar's widgets and puts them into the application's navigation
// panel block in drawing order.
void buildNavigationBar(CApplication* application);
// Empties the navigation panel block of the bar's widgets.
void clearNavigationBar(CApplication* application);
void hideNavigationBar();
void hideNavigationBarExceptContinue();
void showNavigationBar();
void fillRecordsMenu();
void fillDomesticSubMenu(int value);
// Refills the International and Domestic menus for the user's side and sets
// the game state's user side from the user coach's post.
void fillCareerMenus();
void layoutLiveMatchButtons();
void drawOptionsDialog();
// The Options dialog's labels as last drawn.
extern CDrawList g_optionsDialogTexts;
void drawAutoSimDate();
// Whether a screen with the id is registered.
bool isScreenRegistered(const CApplication* application, int id);
// Disables the bar's buttons that lead to screens not registered.
void disableUnregisteredTargets(const CApplication* application);

// The global actions of one logic tick after the screen's update: keys, the
// bar's buttons and menus, the Options dialog, the exit question, Continue.
void runGlobalActions(CApplication* application);
// The Save & Exit button.
void saveAndExit(CApplication* application);
// The save file name for the game state's user side and career stamp.
std::string saveFileName();
// The almanac folder name for the current season and user side.
std::string almanacName();

// Key latches: 1 when armed. Re-armed while the key is up.
struct CKeyLatches {
    uint8_t fullScreen = 0, almanac = 0, screenshot = 0, skills = 0, animationSkip = 0, animationStop = 0;
};
extern CKeyLatches g_keyLatches;
// The last global key action's report: the path written or the failure.
extern char g_lastGlobalReport[512];
