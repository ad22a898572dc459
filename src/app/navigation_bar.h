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

// The enabled states of the bar: every screen, the shell and the day loop's
// requests set them through these, nothing else does.
// "<<<" enabled exactly when the back history holds an entry, ">>>" when the
// forward history does.
void updateHistoryButtons(const CApplication* application);
// Fast Forward by the screen and the day: disabled on the title, set-up and
// blank screens, on the scorecard and today's scoreboard, in a custom series
// and while the user coach's club or side has its match today, and once the
// career has ended.
void updateFastForwardButton(const CApplication* application);
// "Continue": disabled exactly when the career has ended (Fast Forward with
// it; Fast Forward is enabled only by its own rules).
void updateContinueButton();
// "Squad" captioned with the user coach's side (his international side first,
// then his club) and enabled, or "No team" and disabled.
void updateSquadButton();
// The news screen's set: the bar's buttons enabled for a career (those whose
// screens this build lacks stay disabled), Continue and Squad by their rules.
void enableCareerNavigation();
// During an auto-simulation every widget of the bar is disabled; restored
// afterwards with the history buttons off.
void disableNavigationPanel();
void restoreNavigationPanel();
// A contract negotiation holds the bar until a screen enables it again.
void disableNavigationForNegotiation();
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
// The Save & Exit button, and the window's close box during a career: when
// the save fails, the button keeps the game going; the close box asks
// whether to leave without saving.
void saveAndExit(CApplication* application, bool closeBox = false);
// The almanac folder name for the current season and user side.
std::string almanacName();

// Key latches: 1 when armed. Re-armed while the key is up.
struct CKeyLatches {
    uint8_t fullScreen = 0, almanac = 0, screenshot = 0, skills = 0, animationSkip = 0, animationStop = 0;
};
extern CKeyLatches g_keyLatches;
// The last global key action's report: the path written or the failure.
extern char g_lastGlobalReport[512];
