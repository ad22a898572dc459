#pragma once
// The title screen (103), the first screen of every run: New game loads the
// first database and opens the new-game set-up, Load Game lists the saves
// and opens one, Exit goes to the exit screen.

#include "app/application.h"
#include "gui/buttons.h"
#include "gui/dialog.h"
#include "gui/draw_list.h"
#include "gui/lists.h"

class CSkinSet;

CScreenRecord titleScreenRecord(CSkinSet* skin, CWidgetBlock* navigationPanel);

// The title picture and draw list.
extern CSprite g_titlePicture;
extern CDrawList g_titleDrawList;
extern CWidgetBlock g_titleWidgets;

// The screen's widgets while it is entered.
struct CTitleWidgets {
    CButton mo_new;
    CButton mo_load;
    CButton mo_exit;
    CDialog mo_loadDialog;
    CDropDownListBox mo_saveList;
    CButton mo_loadOk;
    CButton mo_loadCancel;
    // The database panel: filled, never shown.
    CDialog mo_databasePanel;
    CDropDownListBox mo_databaseList;
    CButton mo_databaseLoad;
    CButton mo_databaseCancel;
};
// Null while the screen is not entered.
extern CTitleWidgets* g_title;
// Set the first time the title's update runs with no mouse button held since
// start-up; until then the title acts on no widget.
extern uint8_t g_titleInputGuard;

void titleScreen_enter();
void titleScreen_update();
void titleScreen_postUpdate();
void titleScreen_overlay();
void titleScreen_draw();
void titleScreen_leave();
void drawLoadGameDialog();
void showTitleButtons();

// Loads a career save from the save folder over a freshly loaded database and
// opens the news screen; false (with a pop-up saying why) when it fails.
bool loadCareerSave(const std::string& fileName);
