#pragma once
// The screens' global objects: one widget block and usually one draw list per
// screen, constructed empty before main runs. They are gathered here so that
// a test can put every one back to empty between cases.

#include <vector>

#include "gui/draw_list.h"
#include "gui/widget.h"

struct ScreenObjects {
    int screenId;
    CWidgetBlock* widgets;  // null for the blank screen
    CDrawList* drawList;    // null when the screen has none
};

// Every screen's objects, in registration order.
const std::vector<ScreenObjects>& screenObjects();
// Empties every screen's block (the widgets themselves belong to the screens,
// which delete them on leaving) and draw list, and unlinks each block, and
// the block of every other screen, from the skin and navigation panel of the
// application that registered it.
void resetScreenObjects();
