/*
 * Keeps the screens' global widget blocks and draw lists in one place so that all of them can be
 * emptied together. screenObjects builds a static table once, pairing each registered screen id
 * with its block and draw list. otherScreenBlocks lists the blocks of the remaining screens.
 * resetScreenObjects walks both lists. The other screens' blocks are only unlinked from the
 * application's skin and navigation panel. The registered blocks are also emptied, their redraw
 * flag is cleared, and their draw lists are cleared.
 */
#include "screens/screen_objects.h"

#include "app/screen_registry.h"
#include "screens/coach/coach_screen.h"
#include "screens/coach/job_market_screen.h"
#include "screens/club/club_screen.h"
#include "screens/competition/competition_screen.h"
#include "screens/country/country_screen.h"
#include "screens/custom/custom_game_screen.h"
#include "screens/frontend/exit_screen.h"
#include "screens/frontend/new_game_screen.h"
#include "screens/match/match_screen.h"
#include "screens/match/pre_match_screen.h"
#include "screens/player/profile_screen.h"
#include "screens/rankings/rankings_screen.h"
#include "screens/records/records_screen.h"
#include "screens/scorecard/scorecard_screen.h"
#include "screens/search/search_screen.h"
#include "screens/tours/itinerary_screen.h"
#include "screens/tours/series_screen.h"
#include "screens/frontend/title_screen.h"
#include "screens/news/news_screen.h"
#include "screens/today/auto_sim_screen.h"
#include "screens/today/todays_fixtures_screen.h"
#include "screens/today/todays_scoreboard_screen.h"

const std::vector<ScreenObjects>& screenObjects()
{
    // Built on the first call and returned by reference afterwards. The blank screen's entry
    // carries neither a block nor a draw list, so every user must test both pointers for null.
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

namespace {

// The blocks of the other screens, which keep their own widget lists between
// visits but are linked to the skin and navigation panel of the application
// that registered them all the same.
const std::vector<CWidgetBlock*>& otherScreenBlocks()
{
    // Only the skin and navigation panel links of these blocks are dropped on reset; their
    // mvp_widgets lists are left as they are.
    static const std::vector<CWidgetBlock*> blocks = {
        &g_competitionWidgets, &g_recordsWidgets,    &g_rankingsWidgets,  &g_teamScreenWidgets,
        &g_newGameWidgets,     &g_exitWidgets,       &g_searchBlock,      &g_scorecardWidgets,
        &g_customGameWidgets,  &g_customLeagueWidgets, &g_matchWidgets,   &preMatchWidgets,
        &g_profileBlock,       &g_countryWidgets,    &g_seriesWidgets,    &g_itineraryWidgets,
    };
    return blocks;
}

} // namespace

void resetScreenObjects()
{
    // Runs before the registered screens' loop, but the two loops touch different blocks, so their
    // order does not matter.
    for (CWidgetBlock* block : otherScreenBlocks()) {
        block->mp_skin = nullptr;
        block->mp_navigationPanel = nullptr;
    }
    for (const ScreenObjects& objects : screenObjects()) {
        if (objects.widgets) {
            // Only the pointers are dropped here; no widget is deleted, because the screens own
            // them.
            objects.widgets->mvp_widgets.clear();
            // A reset block starts with no redraw pending.
            objects.widgets->mb_redraw = 0;
            // The links into the application that registered the screen.
            objects.widgets->mp_skin = nullptr;
            objects.widgets->mp_navigationPanel = nullptr;
        }
        // The blank screen's entry has a null draw list, and so may any screen without one.
        if (objects.drawList)
            objects.drawList->clear();
    }
}
