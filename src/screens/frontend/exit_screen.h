#pragma once
// The exit screen (199): five farewell pictures, one per entry, before the
// program ends; the fifth comes with the "Exit" button.

#include "app/application.h"
#include "gui/buttons.h"

CScreenRecord exitScreenRecord(CSkinSet* skin, CWidgetBlock* navigationPanel);

// Which picture (1 to 5) the next entry shows; never reset during a run.
extern int g_advertIndex;
constexpr int kAdvertPictures = 5;
// The picture of the entry, and its one button; the button is null while
// the screen is not entered.
extern CSprite g_advertPicture;
extern CButton* g_exitButton;
extern CWidgetBlock g_exitWidgets;

void exitScreen_enter();
void exitScreen_update();
void exitScreen_overlay();
void exitScreen_leave();
