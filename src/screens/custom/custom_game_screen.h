#pragma once
// Games outside a career: the custom game menu (120) and the custom league
// set-up (118), both pages without the navigation panel.

#include "app/application.h"
#include "competitions/competition.h"
#include "gui/buttons.h"
#include "gui/draw_list.h"
#include "gui/lists.h"

class CSkinSet;

extern CWidgetBlock g_customGameWidgets;
extern CWidgetBlock g_customLeagueWidgets;
extern CDrawList g_customLeagueDrawList;

struct CCustomGameWidgets {
    CButton* back = nullptr;
    CButton* createSeries = nullptr;
    CButton* classicMatch = nullptr;
};
extern CCustomGameWidgets g_customGameControls;

struct CCustomLeagueWidgets {
    CButton* back = nullptr;
    CButton* play = nullptr;
    CButton* add = nullptr;
    CButton* remove = nullptr;
    CButton* tabs[4] = {};
    CListBox* clubs = nullptr;
    CListBox* league = nullptr;
};
extern CCustomLeagueWidgets g_customLeagueControls;

// The custom league, kept apart from the career's competitions.
extern CCompetition g_customLeague;
// The most clubs a custom league takes.
constexpr int kCustomLeagueMaxClubs = 32;

CScreenRecord customGameScreenRecord(CSkinSet* skin, CWidgetBlock* navigationPanel);
CScreenRecord customLeagueScreenRecord(CSkinSet* skin, CWidgetBlock* navigationPanel);

void customGameScreen_enter();
void customGameScreen_update();
void customGameScreen_overlay();
void customGameScreen_leave();

void customLeagueScreen_enter();
void customLeagueScreen_update();
void customLeagueScreen_draw();
void customLeagueScreen_overlay();
void customLeagueScreen_leave();
// Adds the club of row `row` of the clubs list to the league list.
void addCustomLeagueClub(int32_t row);
// Fills the custom league record from the league list and starts it.
void createCustomLeague();
