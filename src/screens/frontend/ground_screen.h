#pragma once
// The ground screen (132): the name, place and end names of one ground.

#include <cstdint>

#include "app/application.h"
// g_selectedGround, the id of the ground shown, is set before the switch.
#include "app/navigation_globals.h"
#include "gui/draw_list.h"

CScreenRecord groundScreenRecord();

extern CDrawList g_groundDrawList;

void groundScreen_enter();
void groundScreen_draw();
void groundScreen_overlay();
