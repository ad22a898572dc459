#include "screens/frontend/title_screen.h"

#include "app/screen_registry.h"
#include "gui/draw.h"
#include "gui/skin.h"

CSprite g_titlePicture;
CDrawList g_titleDrawList;
CWidgetBlock g_titleWidgets;

namespace {
void titleScreen_draw()
{
    g_titleDrawList.clear();
    g_titleDrawList.addText(999, 25, ALIGN_RIGHT, 2, 1, "v1.0.0");
    g_titleDrawList.addText(512, 742, ALIGN_CENTRE, 2, 6, "Kestrove - a cricket coaching game");
    if (g_window)
        g_window->mb_redraw = 1;
}

void titleScreen_enter()
{
    if (g_application)
        g_application->mb_showDate = 0;
    g_titlePicture.freeSurface();
    g_titlePicture.load(kTitlePictureFile);
    titleScreen_draw();
}

void titleScreen_overlay()
{
    if (g_application)
        g_application->mo_skin.image(kSkinBackground).blit(0, 0);
    g_titlePicture.blit(0, 0);
    g_titleDrawList.render();
    SDL_Surface* screen = g_window ? g_window->mp_screen : nullptr;
    if (screen && g_window->mi_width > 1023) {
        for (int y = 550; y <= 552; ++y)
            if (g_window->mi_height > y)
                drawLine(0, y, 1023, y, 2);
    }
    drawPanel(0, 550, 1023, 767);
    g_titleWidgets.draw();
}

void titleScreen_release()
{
    g_titlePicture.freeSurface();
}
}

CScreenRecord titleScreenRecord(CSkinSet* skin, CWidgetBlock* navigationPanel)
{
    g_titleWidgets.mp_skin = skin;
    g_titleWidgets.mp_navigationPanel = navigationPanel;
    CScreenRecord record;
    record.mi_id = kTitleScreen;
    record.mi_kind = 1;
    record.mp_enter = titleScreen_enter;
    record.mp_overlay = titleScreen_overlay;
    record.mp_draw = titleScreen_draw;
    record.mp_leave = titleScreen_release;
    record.mp_release = titleScreen_release;
    record.mp_release2 = titleScreen_release;
    record.mp_widgets = &g_titleWidgets;
    return record;
}
