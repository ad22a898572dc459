#include "people/captains.h"

#include <algorithm>

#include "world/news.h"
#include "data/tables.h"
#include "people/country.h"
#include "people/playing_xi.h"
#include "platform/log.h"

namespace {

// The automatic choice lets this many players from outside the side's
// country into the eleven it picks the captain from.
constexpr int32_t kCaptainXiOverseasAllowance = 4;

// The captain position taken when the selection names none.
constexpr int32_t kDefaultCaptainPosition = 4;

constexpr float kMoraleCeiling = 99.9f;

// Morale lost with the post, by kind (all formats, Test, one-day,
// twenty-over): sacked, and removed any other way.
constexpr float kSackedMoraleLoss[4] = {40.0f, 40.0f, 30.0f, 25.0f};
constexpr float kOtherMoraleLoss[4] = {15.0f, 15.0f, 10.0f, 5.0f};

void postCaptainNews(int32_t kind, int32_t player, int32_t sideId)
{
    CNewsItem item;
    item.setKindAndDate(kind);
    item.mi_player1 = player;
    item.mi_side1 = sideId;
    item.addEntry(NEWS_ENTRY_PLAYER, player);
    item.addEntry(NEWS_ENTRY_COUNTRY, sideId);
    postNews(item);
}

// Whether the player once captained the side in the format and lost the post.
bool isFormerCaptain(int32_t player, int32_t sideId, int32_t format)
{
    if (!isValidPlayer(player))
        return false;
    const CPlayerExtra record = db_players[static_cast<size_t>(player)].findFormerCaptaincy(sideId, format);
    return !(record.mi_value == -999 && record.mi_kind == -999);
}

} // namespace

void CCountry::appointCaptain(int32_t player, int32_t kind)
{
    if (!isValidPlayer(player))
        return;
    if (kind == 0) {
        for (int32_t& captain : mi_captains)
            captain = player;
    } else if (kind >= 1 && kind <= 3) {
        mi_captains[kind - 1] = player;
    } else {
        return;
    }
    postCaptainNews(NEWS_CAPTAIN_APPOINTED + kind, player, mi_id);
}

void CCountry::removeCaptain(int32_t mode, int32_t kind, int32_t player)
{
    if (kind < 0 || kind > 3)
        return;

    const int first = kind == 0 ? 0 : kind - 1;
    const int last = kind == 0 ? kFormats - 1 : kind - 1;
    for (int format = first; format <= last; ++format) {
        if (mi_captains[format] == -1)
            continue;
        // The record holds the side id and the format index.
        addPlayerExtra(mi_captains[format], mi_id, format);
        mi_captains[format] = -1;
    }

    if (mode == CAPTAIN_REMOVAL_SACKED)
        postCaptainNews(NEWS_CAPTAIN_SACKED + kind, player, mi_id);
    else if (mode == CAPTAIN_REMOVAL_RESIGNED)
        postCaptainNews(NEWS_CAPTAIN_RESIGNED + kind, player, mi_id);

    if (!isValidPlayer(player)) {
        logMessage("removeCaptain: no player %d to lose morale", player);
        return;
    }
    CPlayer& p = db_players[static_cast<size_t>(player)];
    const float loss = mode == CAPTAIN_REMOVAL_SACKED ? kSackedMoraleLoss[kind] : kOtherMoraleLoss[kind];
    p.mf_morale = std::min(kMoraleCeiling, std::max(0.0f, p.mf_morale - loss));
}

void CCountry::ensureCaptains(int32_t sideId, int32_t format)
{
    if (format < 0 || format >= kFormats)
        return;
    if (!countryExists(sideId)) {
        logMessage("ensureCaptains: no international side %d", sideId);
        return;
    }
    if (db_countries[static_cast<size_t>(getCountryIndex(sideId))].mi_captains[format] != -1)
        return;

    int32_t xi[15];
    selectPlayingXi(xi, sideId, format, -1, kCaptainXiOverseasAllowance);
    for (int k = 0; k < kXiSlots; ++k)
        if (xi[k] < 0)
            return;

    int32_t position = xi[11];
    if (position < 0 || position >= kXiSlots)
        position = kDefaultCaptainPosition;
    int32_t chosen = xi[position];
    if (isFormerCaptain(chosen, sideId, format)) {
        // The best leader among the rest who never lost the post; the
        // former captain after all when every one of them did.
        int32_t best = -1;
        for (int k = 0; k < kXiSlots; ++k) {
            const int32_t candidate = xi[k];
            if (k == position || !isValidPlayer(candidate) || isFormerCaptain(candidate, sideId, format))
                continue;
            if (best == -1 ||
                db_players[static_cast<size_t>(candidate)].mi_leadership >
                    db_players[static_cast<size_t>(best)].mi_leadership)
                best = candidate;
        }
        if (best != -1)
            chosen = best;
    }
    db_countries[static_cast<size_t>(getCountryIndex(sideId))].appointCaptain(chosen, format + 1);
}
