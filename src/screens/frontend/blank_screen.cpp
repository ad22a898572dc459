#include "screens/frontend/blank_screen.h"

#include "app/screen_registry.h"
#include "gui/draw.h"

namespace {
void blankScreen_enter()
{
    if (g_window)
        g_window->mb_redraw = 1;
}

void blankScreen_overlay()
{
    fillRect(0, 0, 1024, 768, 5);
}
}

CScreenRecord blankScreenRecord()
{
    CScreenRecord record;
    record.mi_id = kBlankScreen;
    record.mi_kind = 1;
    record.mp_enter = blankScreen_enter;
    record.mp_overlay = blankScreen_overlay;
    return record;
}
