/*
 * Implements the filter tests and resets of the two query records, the lookup of a match by id,
 * and the display texts of a player statistics row. A filter list accepts everything while empty,
 * so a query narrows only on the lists the caller fills. Each row text turns an id into a name
 * through the data tables, answering "-" for a negative id, a missing match or an empty table.
 * Side names come from the club table for ids of 1000 and up and from the country table below
 * that. Several texts are copied into static buffers, so each result holds only until the same
 * accessor runs again.
 */
#include "stats/stats_query.h"

#include <cstdio>

#include "data/tables.h"
#include "match/match.h"

// Linear scan, so duplicate values in the list are harmless; the first match ends the search.
bool filterAccepts(const std::vector<int32_t>& list, int32_t value)
{
    if (list.empty())
        return true;
    for (int32_t v : list)
        if (v == value)
            return true;
    return false;
}

namespace {

// The country of the ground with the id; the first ground's for an unknown
// id, 0 when there is no ground at all.
int32_t groundCountryOf(int32_t ground)
{
    if (db_grounds.empty())
        return 0;
    return getGround(getGroundIndex(ground)).mi_country;
}

// The club's or international side's record text: the name or the short
// name; "-" for a negative id or an empty table.
const char* sideText(int32_t side, bool shortName)
{
    if (side < 0)
        return "-";
    // Club ids start at 1000; anything from 0 to 999 is looked up as a country.
    if (side >= 1000) {
        if (db_teams.empty())
            return "-";
        const CTeam& team = getTeam(getTeamIndex(side));
        return shortName ? team.ms_shortName : team.ms_name;
    }
    if (db_countries.empty())
        return "-";
    const CCountry& country = getCountry(getCountryIndex(side));
    return shortName ? country.ms_shortName : country.ms_name;
}

} // namespace

bool CStatsQuery::acceptsGroundCountry(int32_t ground) const
{
    // The empty test comes first and short-circuits, so an unset country filter never reads the
    // ground table.
    return mvi_groundCountries.empty() || filterAccepts(mvi_groundCountries, groundCountryOf(ground));
}

void CStatsQuery::reset()
{
    mb_careerTotals = 0;
    mvi_competitions.clear();
    mvi_teams.clear();
    mvi_players.clear();
    mvi_matchTypes.clear();
    mvi_grounds.clear();
    mvi_seasons.clear();
    mvi_groundCountries.clear();
}

bool CMatchQuery::acceptsGroundCountry(int32_t ground) const
{
    return mvi_groundCountries.empty() || filterAccepts(mvi_groundCountries, groundCountryOf(ground));
}

void CMatchQuery::reset()
{
    mvi_competitions.clear();
    mvi_teams.clear();
    mvi_seasons.clear();
    mvi_matchTypes.clear();
    mvi_grounds.clear();
    mvi_groundCountries.clear();
}

const CMatch* findStatsMatch(int32_t matchId)
{
    // An id that no match in progress uses is looked up among the finished matches; the index from
    // either getter is used directly as a vector subscript.
    if (isMatchIdFree(matchId)) {
        if (db_archivedMatches.empty())
            return nullptr;
        return db_archivedMatches[static_cast<size_t>(getArchivedMatchIndex(matchId))];
    }
    return db_matches[static_cast<size_t>(getMatchIndex(matchId))];
}

const char* CPlayerStatsRow::playerName() const
{
    static char buffer[64];
    // The isPlayerRecord test must come before the lookup, because mi_player indexes db_players
    // directly.
    if (mi_player < 0 || !isPlayerRecord(mi_player))
        return "-";
    // Copying through snprintf truncates a full name longer than 63 characters instead of
    // overrunning the buffer.
    std::snprintf(buffer, sizeof buffer, "%s", db_players[static_cast<size_t>(mi_player)].getFullName());
    return buffer;
}

const char* CPlayerStatsRow::teamShortName() const
{
    return sideText(mi_team, true);
}

const char* CPlayerStatsRow::teamName() const
{
    return sideText(mi_team, false);
}

const char* CPlayerStatsRow::groundName() const
{
    static char buffer[64];
    if (mi_matchId < 0)
        return "-";
    const CMatch* match = findStatsMatch(mi_matchId);
    // The match can exist while the ground table is empty, so both are tested before the ground
    // lookup.
    if (match == nullptr || db_grounds.empty())
        return "-";
    std::snprintf(buffer, sizeof buffer, "%s", getGround(getGroundIndex(match->mi_ground)).ms_name);
    return buffer;
}

const char* CPlayerStatsRow::matchLabel() const
{
    static char buffer[128];
    if (mi_matchId < 0)
        return "-";
    const CMatch* match = findStatsMatch(mi_matchId);
    if (match == nullptr)
        return "-";
    // Each side named by its own id: a club from 1000 up, else a country.
    std::snprintf(buffer, sizeof buffer, "%s v %s", sideText(match->mi_team1, false),
                  sideText(match->mi_team2, false));
    return buffer;
}

const char* CPlayerStatsRow::matchTitle() const
{
    static char buffer[128];
    if (mi_matchId < 0)
        return "-";
    const CMatch* match = findStatsMatch(mi_matchId);
    if (match == nullptr)
        return "-";
    // Unlike matchLabel, the names come from the match itself through getSideName rather than from
    // the club and country tables.
    std::snprintf(buffer, sizeof buffer, "%s v %s", match->getSideName(match->mi_team1),
                  match->getSideName(match->mi_team2));
    return buffer;
}

const char* CPlayerStatsRow::scoreText() const
{
    static char buffer[16];
    if (mi_runs < 0)
        return "-";
    // mi_wickets of 1 marks a not-out innings, so runs 57 with wickets 1 gives "57*" and with any
    // other value "57".
    std::snprintf(buffer, sizeof buffer, mi_wickets == 1 ? "%d*" : "%d", mi_runs);
    return buffer;
}

const char* CPlayerStatsRow::matchDate() const
{
    if (mi_matchId < 0)
        return "-";
    const CMatch* match = findStatsMatch(mi_matchId);
    if (match == nullptr)
        return "-";
    // The text is CDate::toText's own buffer, not a copy.
    return match->mc_startDate.toText();
}
