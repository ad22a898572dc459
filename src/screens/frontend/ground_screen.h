#pragma once
// The ground screen (132): the name, place and end names of one ground.

#include <cstdint>

#include "app/application.h"
#include "gui/draw_list.h"

CScreenRecord groundScreenRecord();

// The id of the ground shown; set before the switch.
extern int32_t g_selectedGround;
extern CDrawList g_groundDrawList;

void groundScreen_enter();
void groundScreen_draw();
void groundScreen_overlay();
