/*
 * Shows one ground. Draw fills g_groundDrawList with a frame and the name, town and country of the
 * ground whose id is g_selectedGround, plus its end names when it has them. Enter only calls draw,
 * and the overlay blits the background and renders the list.
 */
#include "screens/frontend/ground_screen.h"

#include "app/screen_registry.h"
#include "data/places.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "gui/skin.h"
#include "screens/career_panels.h"

CDrawList g_groundDrawList;

void groundScreen_draw()
{
    CDrawList& list = g_groundDrawList;
    list.clear();
    list.addRect(1, 167, 150, 1019, 715, 0, 0);
    addScreenFrame(list, 167);
    // An empty ground table leaves only the frame.
    if (!db_grounds.empty()) {
        // An unknown id shows the table's first ground.
        const CGround& ground = db_grounds[static_cast<size_t>(getGroundIndex(g_selectedGround))];
        list.addText(512, 15, ALIGN_CENTRE, 2, 9, "%s", ground.ms_name);
        list.addText(512, 53, ALIGN_CENTRE, 2, 6, "%s, %s", ground.ms_town, ground.ms_countryText);
        if (ground.mb_namedEnds) {
            list.addText(612, 380, ALIGN_CENTRE, 2, 6, "End Names");
            list.addText(612, 410, ALIGN_CENTRE, 2, 6, "%s", ground.ms_endName1);
            list.addText(612, 440, ALIGN_CENTRE, 2, 6, "%s", ground.ms_endName2);
        }
    }
    if (g_window)
        g_window->mb_redraw = 1;
}

void groundScreen_enter()
{
    groundScreen_draw();
}

void groundScreen_overlay()
{
    if (g_application)
        g_application->mo_skin.image(kSkinBackground).blit(0, 0);
    g_groundDrawList.render();
}

// No update or leave callback is set; the screen only draws.
CScreenRecord groundScreenRecord()
{
    CScreenRecord record;
    record.mi_id = kGroundScreen;
    record.mi_kind = 2;
    record.mp_enter = groundScreen_enter;
    record.mp_draw = groundScreen_draw;
    record.mp_overlay = groundScreen_overlay;
    return record;
}
