/*
 * Small helpers shared by the career pages. Each one either reads the global tables (teams,
 * countries, grounds, competitions) and the game world and returns display text, or draws into a
 * caller's CDrawList. The name lookups guard only against an empty table and index through the
 * table's own index helper. userCoachName and inningsScoreText return one static buffer each, so a
 * caller that needs two results at once must copy the first before asking for the second.
 */
#include "screens/today/career_page.h"

#include <cstdio>

#include "app/application.h"
#include "world/cricket.h"
#include "competitions/competition.h"
#include "competitions/conditions.h"
#include "data/places.h"
#include "data/tables.h"
#include "gui/draw_list.h"
#include "gui/lists.h"
#include "gui/sprite.h"
#include "match/match.h"
#include "career/todays_lists.h"
#include "people/country.h"
#include "people/staff.h"
#include "people/team.h"

void addCornerDate(CDrawList& list, const char* clock)
{
    // Without a game world nothing is drawn, neither the date nor the clock.
    if (!g_cricket)
        return;
    list.addText(13, 14, 1, 2, 1, "%s", g_cricket->mo_date.toText());
    list.addText(13, 34, 1, 2, 1, "%s", clock);
}

const char* userCoachName()
{
    static char name[48];
    // Cleared on every call, so a call with no user coach never hands back the previous coach's
    // name.
    name[0] = '\0';
    if (const CCoach* coach = userCoach())
        std::snprintf(name, sizeof name, "%s %s", coach->ms_firstName, coach->ms_surname);
    return name;
}

int32_t userCoachStaffId()
{
    const CCoach* coach = userCoach();
    return coach ? coach->mi_id : -1;
}

void fillTodaysFilter(CDropDownListBox& filter)
{
    filter.clearItems();
    filter.addItem("All Games", 0);
    filter.addItem("International Games", -1);
    // The first ten international sides; a smaller table offers what it has.
    for (size_t i = 0; i < db_countries.size() && i < 10; ++i)
        filter.addItem(db_countries[i].ms_name, static_cast<int>(i) + 1);
    // 99 is added last and then selected, so the filter opens on local and international games
    // rather than on "All Games".
    filter.addItem("Local & Int", 99);
    filter.selectById(99);
    filter.setCaption("Local & Int");
}

const char* todaysFilterCaption(int32_t value, const char* internationalCaption)
{
    if (value == 0)
        return "All games";
    if (value == 99)
        return "Local & Int";
    if (value == -1)
        return internationalCaption;
    // Ids 1 to 11 map to db_countries[id - 1]; for example, 3 gives the third side's name. Any
    // other id, or one past the table's end, yields an empty caption.
    if (value >= 1 && value <= 11 && static_cast<size_t>(value - 1) < db_countries.size())
        return db_countries[static_cast<size_t>(value - 1)].ms_name;
    return "";
}

void addWeatherIcon(CDrawList& list, int32_t ground, int x, int y)
{
    if (db_grounds.empty())
        return;
    const CGround& g = db_grounds[static_cast<size_t>(getGroundIndex(ground))];
    // With no weather regions the climate value stays 0, and the icon is chosen from the ground
    // alone.
    float value = 0.0f;
    if (!db_weatherRegions.empty()) {
        const CWeatherRegion& region = db_weatherRegions[static_cast<size_t>(getWeatherRegionIndex(g.mi_weatherRegion))];
        value = region.currentClimate();
    }
    CSprite* sprite = spriteAt(weatherIcon(g, value, true));
    // An empty sprite is passed on as null rather than as a blank picture.
    if (sprite && sprite->empty())
        sprite = nullptr;
    list.addSprite(sprite, x, y);
}

const char* clubName(int32_t id)
{
    return db_teams.empty() ? "" : db_teams[static_cast<size_t>(getTeamIndex(id))].ms_name;
}

const char* countryTouringName(int32_t id, int32_t competition)
{
    return db_countries.empty() ? ""
                                : db_countries[static_cast<size_t>(getCountryIndex(id))].getNameForMatchType(competition);
}

const char* competitionName(int32_t id)
{
    return db_competitions.empty() ? "" : db_competitions[static_cast<size_t>(getCompetitionIndex(id))].ms_name;
}

const char* groundName(int32_t id)
{
    return db_grounds.empty() ? "" : db_grounds[static_cast<size_t>(getGroundIndex(id))].ms_displayName;
}

const char* groundPlace(int32_t id)
{
    return db_grounds.empty() ? "" : db_grounds[static_cast<size_t>(getGroundIndex(id))].ms_town;
}

const char* sideName(int32_t id)
{
    // For example, 1004 is looked up among the clubs and 7 among the international sides.
    return id >= 1000 ? clubName(id) : countryName(id);
}

const char* inningsScoreText(const CInnings& innings)
{
    static char text[32];
    const int32_t wickets = innings.countWicketsFallen();
    if (wickets >= 10)
        std::snprintf(text, sizeof text, "%d all out", innings.getTotal());
    else if (innings.mi_closure == kInningsDeclared)
        std::snprintf(text, sizeof text, "%d/%d dec", innings.getTotal(), wickets);
    else
        std::snprintf(text, sizeof text, "%d/%d", innings.getTotal(), wickets);
    return text;
}

int32_t topScorerRuns(const CInnings& innings)
{
    // Entry 0 of the top-batsmen list is a batting line index. Outside 0 to 10 the runs count as
    // 0, so no batting line is read.
    const int32_t line = innings.mi_topBatsmen[0];
    return line >= 0 && line <= 10 ? innings.mc_batting[line].getRuns() : 0;
}

int32_t bestBowlerWickets(const CInnings& innings)
{
    // In the same way, entry 0 of the top-bowlers list must be a bowling line from 0 to 10 for its
    // wickets to count.
    const int32_t line = innings.mi_topBowlers[0];
    return line >= 0 && line <= 10 ? innings.mc_bowling[line].mi_wickets : 0;
}
