#include "screens/screen_objects.h"

#include "app/screen_registry.h"
#include "screens/coach/coach_screen.h"
#include "screens/coach/job_market_screen.h"
#include "screens/frontend/title_screen.h"
#include "screens/news/news_screen.h"
#include "screens/today/auto_sim_screen.h"
#include "screens/today/todays_fixtures_screen.h"
#include "screens/today/todays_scoreboard_screen.h"

const std::vector<ScreenObjects>& screenObjects()
{
    static const std::vector<ScreenObjects> objects = {
        {kTitleScreen, &g_titleWidgets, &g_titleDrawList},
        {kBlankScreen, nullptr, nullptr},
        {kNewsScreen, &g_newsWidgets, &g_newsDrawList},
        {kTodaysFixturesScreen, &g_todaysFixturesWidgets, &g_todaysFixturesDrawList},
        {kTodaysScoreboardScreen, &g_todaysScoreboardWidgets, &g_todaysScoreboardDrawList},
        {kAutoSimScreen, &g_autoSimWidgets, &g_autoSimDrawList},
        {kCoachScreen, &g_coachWidgets, &g_coachDrawList},
        {kJobMarketScreen, &g_jobMarketWidgets, &g_jobMarketDrawList},
    };
    return objects;
}

void resetScreenObjects()
{
    for (const ScreenObjects& objects : screenObjects()) {
        if (objects.widgets) {
            objects.widgets->mvp_widgets.clear();
            objects.widgets->mb_redraw = 0;
            // The links into the application that registered the screen.
            objects.widgets->mp_skin = nullptr;
            objects.widgets->mp_navigationPanel = nullptr;
        }
        if (objects.drawList)
            objects.drawList->clear();
    }
}
