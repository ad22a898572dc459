/*
 * Shows one farewell picture per entry with a single button. Enter loads picture g_advertIndex and
 * builds the button. On a click, update either moves the index on and asks for kExitScreen again,
 * or, at the last picture, stops the application and switches to the title screen. Because the
 * index is global, each entry shows the next picture.
 */
#include "screens/frontend/exit_screen.h"

#include <cstdio>

#include "app/screen_registry.h"
#include "gui/draw.h"
#include "gui/picture_files.h"

int g_advertIndex = 1;
CSprite g_advertPicture;
CButton* g_exitButton = nullptr;
CWidgetBlock g_exitWidgets;

void exitScreen_enter()
{
    if (g_application)
        g_application->mb_recordHistory = 0;
    g_advertPicture.freeSurface();
    char path[128];
    snprintf(path, sizeof path, kExitPictureFormat, g_advertIndex);
    g_advertPicture.load(path);
    // Any button left from before is deleted and the block emptied, so the block holds only this
    // button.
    delete g_exitButton;
    g_exitButton = new CButton;
    g_exitButton->setRect(20, 740, 984, 23);
    g_exitButton->setCaption(g_advertIndex >= kAdvertPictures ? "Exit" : "Continue...");
    g_exitWidgets.mvp_widgets.clear();
    g_exitWidgets.add(g_exitButton);
    if (g_window)
        g_window->mb_redraw = 1;
}

void exitScreen_overlay()
{
    fillRect(0, 0, 1024, 768, 5);
    g_advertPicture.blit(0, 0);
    if (g_application && g_window) {
        TTF_Font* font = g_application->map_fonts[11];
        drawText(512, 630, g_window, ALIGN_CENTRE, 7, font, "%s", "Thank you for playing Kestrove");
        drawText(512, 680, g_window, ALIGN_CENTRE, 7, font, "%s", "A cricket coaching game");
    }
    g_exitWidgets.draw();
}

void exitScreen_update()
{
    if (!g_exitButton || g_exitButton->mi_state != GUI_CLICKED)
        return;
    // The state goes back to normal, so one click acts only once.
    g_exitButton->mi_state = GUI_NORMAL;
    if (g_advertIndex >= kAdvertPictures) {
        if (g_application)
            g_application->mb_running = 0;
        setScreen(g_application, kTitleScreen);
        return;
    }
    ++g_advertIndex;
    setScreen(g_application, kExitScreen);
}

void exitScreen_leave()
{
    g_advertPicture.freeSurface();
    // The block is emptied before the delete, so it never holds a freed pointer.
    g_exitWidgets.mvp_widgets.clear();
    delete g_exitButton;
    g_exitButton = nullptr;
}

CScreenRecord exitScreenRecord(CSkinSet* skin, CWidgetBlock* navigationPanel)
{
    g_exitWidgets.mp_skin = skin;
    g_exitWidgets.mp_navigationPanel = navigationPanel;
    CScreenRecord record;
    record.mi_id = kExitScreen;
    record.mi_kind = 1;
    record.mp_enter = exitScreen_enter;
    record.mp_update = exitScreen_update;
    record.mp_overlay = exitScreen_overlay;
    record.mp_leave = exitScreen_leave;
    record.mp_widgets = &g_exitWidgets;
    return record;
}
