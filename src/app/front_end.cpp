/*
 * Builds the shell's front end at start and takes it down at exit. setUpFrontEnd loads the
 * sprites, registers the screens into the application's list, builds and hides the navigation bar,
 * creates the pop-up dialog and installs g_appShellSeam, then loads the sounds; it returns false
 * without an application or when loadSprites reports a failure. shutDownFrontEnd removes the seam
 * first, then frees the sounds, the application's resources, the pop-up dialog, the navigation bar
 * and the matches.
 */
#include "app/front_end.h"

#include "app/app_shell_seam.h"
#include "app/application.h"
#include "app/navigation_bar.h"
#include "app/sounds.h"
#include "app/screen_registry.h"
#include "app/startup.h"
#include "data/tables.h"
#include "gui/popup.h"
#include "gui/sprite.h"
#include "match/match.h"
#include "screens/country/country_screen.h"
#include "screens/coach/coach_screen.h"
#include "screens/coach/job_market_screen.h"
#include "screens/frontend/blank_screen.h"
#include "screens/frontend/exit_screen.h"
#include "screens/frontend/ground_screen.h"
#include "screens/frontend/new_game_screen.h"
#include "screens/frontend/title_screen.h"
#include "screens/club/club_screen.h"
#include "screens/match/match_screen.h"
#include "screens/match/pre_match_screen.h"
#include "screens/competition/competition_screen.h"
#include "screens/rankings/rankings_screen.h"
#include "screens/records/records_screen.h"
#include "screens/custom/custom_game_screen.h"
#include "screens/scorecard/scorecard_screen.h"
#include "screens/tours/itinerary_screen.h"
#include "screens/tours/series_screen.h"
#include "screens/news/news_screen.h"
#include "screens/player/profile_screen.h"
#include "screens/search/search_screen.h"
#include "screens/today/auto_sim_screen.h"
#include "screens/today/todays_fixtures_screen.h"
#include "screens/today/todays_scoreboard_screen.h"

// Each record is appended to application->mvo_screens in this order; the screens built with the
// skin and navigation panel are handed pointers to the application's own members rather than
// copies of them.
void registerScreens(CApplication* application)
{
    std::vector<CScreenRecord>& registry = application->mvo_screens;
    registerScreen(titleScreenRecord(&application->mo_skin, &application->mo_navigationPanel), registry);
    registerScreen(blankScreenRecord(), registry);
    registerScreen(teamScreenRecord(&application->mo_skin, &application->mo_navigationPanel), registry);
    registerScreen(matchScreenRecord(&application->mo_skin, &application->mo_navigationPanel), registry);
    registerScreen(preMatchScreenRecord(&application->mo_skin, &application->mo_navigationPanel), registry);
    registerScreen(competitionScreenRecord(), registry);
    registerScreen(rankingsScreenRecord(), registry);
    registerScreen(recordsScreenRecord(), registry);
    registerScreen(newGameScreenRecord(&application->mo_skin, &application->mo_navigationPanel), registry);
    registerScreen(exitScreenRecord(&application->mo_skin, &application->mo_navigationPanel), registry);
    registerScreen(groundScreenRecord(), registry);
    registerScreen(itineraryScreenRecord(&application->mo_skin, &application->mo_navigationPanel), registry);
    registerScreen(seriesScreenRecord(&application->mo_skin, &application->mo_navigationPanel), registry);
    registerScreen(customGameScreenRecord(&application->mo_skin, &application->mo_navigationPanel), registry);
    registerScreen(customLeagueScreenRecord(&application->mo_skin, &application->mo_navigationPanel), registry);
    registerScreen(scorecardScreenRecord(), registry);
    registerScreen(newsScreenRecord(&application->mo_skin, &application->mo_navigationPanel), registry);
    registerScreen(countryScreenRecord(&application->mo_skin, &application->mo_navigationPanel), registry);
    registerScreen(profileScreenRecord(), registry);
    registerScreen(searchScreenRecord(), registry);
    registerScreen(todaysFixturesScreenRecord(), registry);
    registerScreen(todaysScoreboardScreenRecord(), registry);
    registerScreen(autoSimScreenRecord(), registry);
    registerScreen(coachScreenRecord(), registry);
    registerScreen(jobMarketScreenRecord(), registry);
}

bool setUpFrontEnd()
{
    if (!g_application)
        return false;
    // A non-zero result from loadSprites ends the start before any screen is registered or the bar
    // is built.
    if (loadSprites(g_application) != 0)
        return false;
    // The panel is flagged before the screens and bar that are given it are set up.
    g_application->mo_navigationPanel.mb_isNavigationPanel = 1;
    registerScreens(g_application);
    buildNavigationBar(g_application);
    hideNavigationBar();
    // Runs only once every screen above is registered, so it works on the full screen list.
    disableUnregisteredTargets(g_application);
    createPopupDialog(&g_application->mo_navigationPanel);
    // From here on the simulation's seam calls reach the shell through g_appShellSeam.
    installShellSeam(&g_appShellSeam);
    // Missing sounds leave the match view silent; they never stop the start.
    if (g_window && g_window->mb_soundOff == 0)
        loadSounds(g_application);
    return true;
}

void shutDownFrontEnd()
{
    // The seam is removed before anything else, so seam calls made while the front end is torn
    // down no longer reach it.
    installShellSeam(nullptr);
    releaseSounds(g_application);
    freeApplicationResources(g_application);
    deletePopupDialog();
    clearNavigationBar(g_application);
    freeAllMatches();
}
