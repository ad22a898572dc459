#include "app/front_end.h"

#include "app/application.h"
#include "app/screen_registry.h"
#include "app/startup.h"
#include "data/tables.h"
#include "gui/popup.h"
#include "gui/sprite.h"
#include "match/match.h"
#include "screens/frontend/blank_screen.h"
#include "screens/frontend/title_screen.h"

void registerScreens(CApplication* application)
{
    std::vector<CScreenRecord>& registry = application->mvo_screens;
    registerScreen(titleScreenRecord(&application->mo_skin, &application->mo_navigationPanel), registry);
    registerScreen(blankScreenRecord(), registry);
}

bool setUpFrontEnd()
{
    if (!g_application)
        return false;
    if (loadSprites(g_application) != 0)
        return false;
    g_application->mo_navigationPanel.mb_isNavigationPanel = 1;
    createPopupDialog(&g_application->mo_navigationPanel);
    registerScreens(g_application);
    return true;
}

void shutDownFrontEnd()
{
    freeApplicationResources(g_application);
    deletePopupDialog();
    for (CMatch* match : db_matches)
        delete match;
    db_matches.clear();
    for (CMatch* match : db_archivedMatches)
        delete match;
    db_archivedMatches.clear();
}
