/*
 * Fills the global service table with the career's real functions, once during static
 * initialisation through the constructor of a file-local object and again whenever
 * resetShellServices is called, for example after a test has installed its own entries. Each entry
 * is a plain function pointer, so a caller reads the table at the moment it acts.
 */
#include "app/shell_services.h"

#include "world/cricket.h"
#include "career/custom_series_play.h"
#include "career/day_simulation.h"
#include "data/tables.h"
#include "people/staff.h"
#include "platform/log.h"
#include "screens/scorecard/scorecard_screen.h"
#include "screens/search/search_screen.h"

namespace {
// With no user coach the inbox counts as handled; otherwise a single unread message, or one that
// needs an answer and has none, makes it unhandled.
bool userInboxHandled()
{
    const CCoach* coach = userCoach();
    if (!coach)
        return true;
    for (const CCoachMessage& message : coach->mc_messages)
        if (message.mb_read == 0 || (message.mb_needsAnswer && !message.mb_answered))
            return false;
    return true;
}

void openScorecard(int32_t matchId)
{
    openScorecardByMatchId(matchId);
}

}

CShellServices g_shellServices;

void resetShellServices()
{
    g_shellServices.simulateDay = simulateDay;
    g_shellServices.startAutoSimulation = startAutoSimulation;
    g_shellServices.isNewsInboxHandled = userInboxHandled;
    g_shellServices.isTeamSelectionLegal = isTeamSelectionLegal;
    g_shellServices.startCustomSeriesMatch = startCustomSeriesMatch;
    g_shellServices.openScorecardByMatchId = openScorecard;
    g_shellServices.runQuickSearch = runQuickSearchFromNavigation;
    g_shellServices.openSearch = openSearchFromNavigation;
}

namespace {
struct InstallDefaults {
    InstallDefaults() { resetShellServices(); }
} g_installDefaults;
}
