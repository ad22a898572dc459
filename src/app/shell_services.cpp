#include "app/shell_services.h"

#include "career/cricket.h"
#include "data/tables.h"
#include "people/staff.h"
#include "platform/log.h"

namespace {
void noDaySimulation()
{
    logMessage("The day simulation is not available: no day was simulated");
}

void noAutoSimulation()
{
    logMessage("The auto-simulation is not available");
}

bool userInboxHandled()
{
    if (!g_cricket)
        return true;
    int32_t coach = g_cricket->mi_userCoach;
    if (coach < 0 || coach >= static_cast<int32_t>(db_coaches.size()))
        return true;
    for (const CCoachMessage& message : db_coaches[static_cast<size_t>(coach)].mc_messages)
        if (message.mb_read == 0 || (message.mb_needsAnswer && !message.mb_answered))
            return false;
    return true;
}

bool noTeamSelection()
{
    return false;
}

void noCustomSeriesMatch()
{
    logMessage("The custom series match cannot be started in this build");
}

void noScorecard(int32_t matchId)
{
    logMessage("No scorecard screen: match %d not shown", matchId);
}

void noQuickSearch(const char*) {}
void noSearch() {}
}

CShellServices g_shellServices;

void resetShellServices()
{
    g_shellServices.simulateDay = noDaySimulation;
    g_shellServices.startAutoSimulation = noAutoSimulation;
    g_shellServices.isNewsInboxHandled = userInboxHandled;
    g_shellServices.isTeamSelectionLegal = noTeamSelection;
    g_shellServices.startCustomSeriesMatch = noCustomSeriesMatch;
    g_shellServices.openScorecardByMatchId = noScorecard;
    g_shellServices.runQuickSearch = noQuickSearch;
    g_shellServices.openSearch = noSearch;
}

namespace {
struct InstallDefaults {
    InstallDefaults() { resetShellServices(); }
} g_installDefaults;
}
