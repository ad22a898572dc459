// The news that asks a coach to name a squad, and the fitness a touring
// squad loses on its travels.

#include "world/news.h"
#include "competitions/tour.h"
#include "competitions/tournament.h"
#include "data/tables.h"
#include "people/country.h"
#include "people/player.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// The news kind of a squad request; unset for a role or format outside the
// table.
int32_t squadRequestKind(int32_t role, int32_t formatCode)
{
    if (role >= 505 && role <= 549)
        return 6007;  // a tournament, whatever the format
    static const int32_t kinds[][4] = {
        {1, 6005, 6006, 60061},
        {3, 6003, 6004, 60041},
        {4, 60059, 60069, 600619},
        {6, 60039, 60049, 600419},
    };
    if (formatCode < 1 || formatCode > 3)
        return kNewsUnset;
    for (const auto& row : kinds)
        if (row[0] == role)
            return row[formatCode];
    return kNewsUnset;
}

} // namespace

void postSquadRequestNews(int32_t country, int32_t role, int32_t otherSide, int32_t formatCode)
{
    // postNews dates the request today and builds today's message from it:
    // the coach is asked on the day the squad is needed, whatever date the
    // item was made with.
    CNewsItem item;
    item.setKindDatedTomorrow(squadRequestKind(role, formatCode));
    item.mi_side1 = country;
    item.mi_side2 = otherSide;
    item.addEntry(NEWS_ENTRY_COUNTRY, country);
    if (role >= 505 && role <= 549)
        item.addEntry(NEWS_ENTRY_EVENT, role);
    item.addEntry(NEWS_ENTRY_COUNTRY, otherSide);
    postNews(item);
}

void CTour::applyTravelFatigue(int32_t touringSide, int32_t otherSide) const
{
    if (mi_format < 0 || mi_format > 2)
        return;
    if (!countryExists(touringSide)) {
        logMessage("applyTravelFatigue: no international side %d", touringSide);
        return;
    }
    const CCountry& side = db_countries[static_cast<size_t>(getCountryIndex(touringSide))];
    const bool sameRegion = countryExists(otherSide) &&
                            db_countries[static_cast<size_t>(getCountryIndex(otherSide))].mi_regionGroup ==
                                side.mi_regionGroup;
    for (int32_t player : side.mi_squads[mi_format]) {
        if (player < 0 || static_cast<size_t>(player) >= db_players.size())
            continue;
        const int32_t loss = sameRegion ? 4 + randomDraw(4) : 12 + randomDraw(15);
        db_players[static_cast<size_t>(player)].mf_fitness -= static_cast<float>(loss);
    }
}
