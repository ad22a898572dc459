/*
 * Follows the link stored by onHotLinkClicked. The type chooses a handler, the value is checked
 * against the matching table, and the selection global is set. open then switches to the target
 * screen only if that screen is registered, and otherwise logs and stays. Competition, match and
 * records links have their own helpers. A type-10 value is itself a screen id, except for the user
 * coach's Job Settings code.
 */
#include "screens/hot_links.h"

#include "app/navigation_bar.h"
#include "app/navigation_globals.h"
#include "app/screen_registry.h"
#include "world/cricket.h"
#include "competitions/tour.h"
#include "data/tables.h"
#include "people/staff.h"
#include "platform/log.h"
#include "screens/scorecard/scorecard_screen.h"
#include "stats/player_rankings.h"

int32_t g_hotLinkType = 0;
int32_t g_hotLinkValue = 0;
uint8_t g_hotLinkPending = 0;

namespace {

constexpr int kCompetitionScreen = 110;
constexpr int kRecordsScreen = 131;
constexpr int kOwnJobSettings = 5116;
constexpr int kJobSettingsPage = 2002;

// Switches when the screen is there; a screen still to come is left alone
// rather than re-entering the current one.
void open(int screen)
{
    // An unregistered screen is logged, and the current screen stays as it is.
    if (!isScreenRegistered(g_application, screen)) {
        logMessage("Link to screen %d, which is not available", screen);
        return;
    }
    setScreen(g_application, screen);
}

bool seriesExists(int32_t id)
{
    // Trusts the index look-up and confirms the id at the returned slot. An empty table always
    // counts as missing.
    return !db_series.empty() && db_series[static_cast<size_t>(getSeriesIndex(id))].mi_id == id;
}

bool groundExists(int32_t id)
{
    return !db_grounds.empty() && db_grounds[static_cast<size_t>(getGroundIndex(id))].mi_id == id;
}

void followCompetition(int32_t value)
{
    // The ranking tables (500, 501 and 509) have no competition page.
    if (value < 500 || (value >= 505 && value <= 550 && value != 509)) {
        if (!competitionExists(value) && !tournamentExists(value)) {
            logMessage("Link to competition %d, which does not exist", value);
            return;
        }
        g_selectedCompetition = value;
        open(kCompetitionScreen);
    } else if (value >= 600) {
        if (!seriesExists(value)) {
            logMessage("Link to series %d, which does not exist", value);
            return;
        }
        g_selectedSeries = value;
        open(kSeriesScreen);
    }
}

void followMatch(int32_t id)
{
    // The list number decides the look-up: 0 means the match is in neither list, 1 means today's
    // matches (opened with mode 2), and anything else means the archive (mode 1).
    const int32_t list = findMatchListOfId(id);
    if (list == 0) {
        logMessage("Link to match %d, which is not kept", id);
        return;
    }
    if (!isScreenRegistered(g_application, kScorecardScreen)) {
        logMessage("Link to screen %d, which is not available", kScorecardScreen);
        return;
    }
    // Today's matches first, as the scorecard's own look-up goes.
    if (list == 1)
        openScorecardByIndex(getMatchIndex(id), 2);
    else
        openScorecardByIndex(getArchivedMatchIndex(id), 1);
}

void followRecords(int32_t value)
{
    // Splits the value into a store and a table. For example, 3012 gives store 3 and table 12.
    // Values under 1000, of 9000 or more, or in stores 5 or 6 fall back to basin 0, store 4 and
    // table 0.
    const int32_t store = value / 1000;
    const bool known = value >= 1000 && value < 9000 && store != 5 && store != 6;
    g_recordsBasin = known ? store : 0;
    g_recordsStore = known ? store : 4;
    g_recordsKind = known ? value - store * 1000 : 0;
    open(kRecordsScreen);
}

} // namespace

void onHotLinkClicked(int type, int value)
{
    // Only records the link. The owning screen calls followHotLink later, at the end of its
    // update.
    g_hotLinkType = type;
    g_hotLinkValue = value;
    g_hotLinkPending = 1;
}

void followHotLink()
{
    const int32_t value = g_hotLinkValue;
    switch (g_hotLinkType) {
    case 1:
        // Player links are table indexes, not ids, so the check is a range test on db_players.
        if (value < 0 || value >= static_cast<int32_t>(db_players.size())) {
            logMessage("Link to player %d, who does not exist", value);
            return;
        }
        g_selectedPlayer = value;
        open(kProfileScreen);
        return;
    case 2:
        if (!teamExists(value)) {
            logMessage("Link to club %d, which does not exist", value);
            return;
        }
        g_selectedTeam = value;
        open(kTeamScreen);
        return;
    case 3:
        if (!countryExists(value)) {
            logMessage("Link to side %d, which does not exist", value);
            return;
        }
        g_selectedCountry = value;
        open(kCountryScreen);
        return;
    case 4:
        if (!staffExists(value)) {
            logMessage("Link to staff member %d, who does not exist", value);
            return;
        }
        g_selectedStaff = value;
        open(kCoachScreen);
        return;
    case 5: followCompetition(value); return;
    case 6: followMatch(value); return;
    case 7:
        if (!groundExists(value)) {
            logMessage("Link to ground %d, which does not exist", value);
            return;
        }
        g_selectedGround = value;
        open(kGroundScreen);
        return;
    case 10:
        // This code needs the user's coach. With no coach the link does nothing, and the page is
        // set only when a coach exists.
        if (value == kOwnJobSettings) {
            const CCoach* coach = userCoach();
            if (!coach)
                return;
            g_selectedStaff = coach->mi_id;
            g_coachScreenPage = kJobSettingsPage;
            open(kCoachScreen);
            return;
        }
        open(value);
        return;
    case 11: followRecords(value); return;
    default: return;
    }
}
