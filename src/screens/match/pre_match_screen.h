#pragma once
// The pre-match screen (id 117): the two team sheets, the conditions, the
// head to head and the toss of the watched match.

#include <cstdint>

#include "app/application.h"
#include "gui/draw_list.h"

extern CDrawList preMatchDrawList;
extern CWidgetBlock preMatchWidgets;
// TOSS_PENDING, TOSS_WON_SIDE1 or TOSS_WON_SIDE2; and the decision shown.
extern int32_t g_tossState;
extern int32_t g_tossDecision;

void preMatchScreen_enter();
void preMatchScreen_draw();
void preMatchScreen_overlay();
void preMatchScreen_update();
void preMatchScreen_leave();
CScreenRecord preMatchScreenRecord(CSkinSet* skin, CWidgetBlock* navigationPanel);
