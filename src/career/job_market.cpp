/*
 * Fills the shared g_jobMarketList with ids for the job screens: senior clubs and national sides
 * whose job security is below kJobMarketSecurityLimit, least secure first; every staff index,
 * highest reputation first; or senior sides with no coach. Each builder clears the list first, so
 * the most recent call decides its contents.
 */
#include "career/job_market.h"

#include <algorithm>

#include "data/tables.h"
#include "people/country.h"
#include "people/staff.h"
#include "people/team.h"

std::vector<int32_t> g_jobMarketList;

float postSecurity(int32_t side)
{
    // Ids from 1000 on are looked up as clubs, lower ids as countries; an empty table gives 0.
    if (side >= 1000)
        return db_teams.empty() ? 0.0f : db_teams[static_cast<size_t>(getTeamIndex(side))].mf_jobSecurity;
    return db_countries.empty() ? 0.0f : db_countries[static_cast<size_t>(getCountryIndex(side))].mf_jobSecurity;
}

bool compareJobTeams(int32_t a, int32_t b)
{
    return postSecurity(a) < postSecurity(b);
}

bool compareJobStaff(int32_t a, int32_t b)
{
    const size_t n = db_staff.size();
    // An index outside db_staff compares as not less than any other.
    if (a < 0 || b < 0 || static_cast<size_t>(a) >= n || static_cast<size_t>(b) >= n)
        return false;
    return db_staff[static_cast<size_t>(a)].mf_reputation > db_staff[static_cast<size_t>(b)].mf_reputation;
}

void buildJobMarketList()
{
    g_jobMarketList.clear();
    for (const CTeam& t : db_teams)
        if (t.mi_kind == TEAM_KIND_SENIOR && t.mf_jobSecurity < kJobMarketSecurityLimit)
            g_jobMarketList.push_back(t.mi_id);
    for (const CCountry& c : db_countries)
        if (c.mi_kind == COUNTRY_KIND_SENIOR && c.mf_jobSecurity < kJobMarketSecurityLimit)
            g_jobMarketList.push_back(c.mi_id);
    // Ascending security, so the least secure post comes first.
    std::sort(g_jobMarketList.begin(), g_jobMarketList.end(), compareJobTeams);
}

void buildCoachPerformanceList()
{
    g_jobMarketList.clear();
    for (size_t i = 0; i < db_staff.size(); ++i)
        g_jobMarketList.push_back(static_cast<int32_t>(i));
    // Descending reputation, best-rated staff first.
    std::sort(g_jobMarketList.begin(), g_jobMarketList.end(), compareJobStaff);
}

void buildVacantCountryJobs()
{
    g_jobMarketList.clear();
    // Countries go in before clubs, and the list is left unsorted.
    for (const CCountry& c : db_countries)
        if (c.mi_kind == COUNTRY_KIND_SENIOR && c.mi_coach < 0)
            g_jobMarketList.push_back(c.mi_id);
    for (const CTeam& t : db_teams)
        if (t.mi_kind == TEAM_KIND_SENIOR && t.mi_coach < 0)
            g_jobMarketList.push_back(t.mi_id);
}
