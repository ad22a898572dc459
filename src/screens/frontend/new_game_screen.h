#pragma once
// The new-game set-up screen (104): the coach's name, the international side
// to coach (or "Spectate only") and the tournament's groups and host;
// Continue builds the career and opens the news screen.

#include <vector>

#include "app/application.h"
#include "gui/buttons.h"
#include "gui/draw_list.h"
#include "gui/edit_text.h"
#include "gui/lists.h"

CScreenRecord newGameScreenRecord(CSkinSet* skin, CWidgetBlock* navigationPanel);

// 1 the "Select Team" page, 2 the "Game Options" page.
extern int g_setupPage;
// The chosen side: -1 none yet, -2 "Spectate only", else the side's id.
extern int g_setupTeam;
// Which sides the list shows: always the international sides (-2).
extern int g_setupTeamFilter;
// The listed side ids in display order, and the rows in use (at most 10).
extern std::vector<int> g_setupTeamList;
extern int g_setupTeamRows;

constexpr int kSetupRows = 10;

struct CNewGameWidgets {
    CButton mo_selectTeamTab;
    CButton mo_optionsTab;
    CButton mo_back;
    CButton mo_continue;
    CEditText mo_firstName;
    CEditText mo_surname;
    CHighlightedSpot mo_rows[kSetupRows];
    CScrollBar mo_scroll;
    CTickBox mo_spectate;
    CTickBox mo_defaultGroups;
    CTickBox mo_randomGroups;
    CDropDownListBox mo_host;
};
// Null while the screen is not entered.
extern CNewGameWidgets* g_newGame;
extern CDrawList g_newGameDrawList;
extern CWidgetBlock g_newGameWidgets;

void newGameScreen_enter();
void newGameScreen_update();
void newGameScreen_draw();
void newGameScreen_overlay();
void newGameScreen_leave();
void buildSetupTeamList();
void showSetupPage();
// The career build behind Continue, with its progress on screen, ending on
// the news screen.
void runCareerBuild();
