/*
 * Registers the blank screen under kBlankScreen. All eight callbacks, from enter through both
 * releases, are empty functions, so while the screen is active each callback slot runs and does
 * nothing.
 */
#include "screens/frontend/blank_screen.h"

#include "app/screen_registry.h"

namespace {
void blankScreen_enter() {}
void blankScreen_update() {}
void blankScreen_postUpdate() {}
void blankScreen_overlay() {}
void blankScreen_draw() {}
void blankScreen_leave() {}
void blankScreen_release() {}
void blankScreen_release2() {}
}

CScreenRecord blankScreenRecord()
{
    CScreenRecord record;
    record.mi_id = kBlankScreen;
    record.mi_kind = 1;
    record.mp_enter = blankScreen_enter;
    record.mp_update = blankScreen_update;
    record.mp_postUpdate = blankScreen_postUpdate;
    record.mp_overlay = blankScreen_overlay;
    record.mp_draw = blankScreen_draw;
    record.mp_leave = blankScreen_leave;
    record.mp_release = blankScreen_release;
    record.mp_release2 = blankScreen_release2;
    return record;
}
