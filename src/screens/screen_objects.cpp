#include "screens/screen_objects.h"

#include "app/screen_registry.h"
#include "screens/frontend/title_screen.h"
#include "screens/news/news_screen.h"

const std::vector<ScreenObjects>& screenObjects()
{
    static const std::vector<ScreenObjects> objects = {
        {kTitleScreen, &g_titleWidgets, &g_titleDrawList},
        {kBlankScreen, nullptr, nullptr},
        {kNewsScreen, &g_newsWidgets, &g_newsDrawList},
    };
    return objects;
}

void resetScreenObjects()
{
    for (const ScreenObjects& objects : screenObjects()) {
        if (objects.widgets) {
            objects.widgets->mvp_widgets.clear();
            objects.widgets->mb_redraw = 0;
        }
        if (objects.drawList)
            objects.drawList->clear();
    }
}
