#include "people/morale.h"

#include <cstddef>
#include <vector>

#include "world/cricket.h"
#include "world/news.h"
#include "data/tables.h"
#include "platform/log.h"
#include "platform/random.h"

void CPlayer::adjustMorale(int32_t event, float amount, float factor)
{
    if (event >= kMoraleResultEventLow && event <= kMoraleResultEventHigh)
        amount = amount * static_cast<float>(randomDraw(30) + 85) / 100.0f;
    if (factor == kMoraleAdd)
        mf_morale = mf_morale + amount;
    else
        mf_morale = mf_morale * factor;
    if (mf_morale > kMoraleMax)
        mf_morale = kMoraleMax;
    if (mf_morale < kMoraleMin)
        mf_morale = kMoraleMin;
}

namespace {

// The senior club of a club id: the parent of a 2nd XI or U19 side, else the
// id itself. 0 for no club.
int32_t seniorClubOf(int32_t club)
{
    if (club <= 0)
        return 0;
    if (!teamExists(club))
        return club;
    return getTeam(getTeamIndex(club)).getParentTeamId();
}

void announce(int32_t playerId, int32_t kind)
{
    if (playerId < 0 || static_cast<size_t>(playerId) >= db_players.size()) {
        logMessage("Player news of kind %d: no player %d", kind, playerId);
        return;
    }
    if (!g_cricket) {
        logMessage("Player news of kind %d for player %d: no game state", kind, playerId);
        return;
    }
    const CPlayer& player = db_players[static_cast<size_t>(playerId)];
    // The coaches of his senior clubs; a coach of both hears it twice.
    const std::vector<int32_t> coaches =
        coachesOfClubs({seniorClubOf(player.mi_nhTeam), seniorClubOf(player.mi_shTeam)});
    // An empty list would file the item with every coach.
    if (coaches.empty())
        return;

    CNewsItem item;
    item.setKindDatedTomorrow(kind);
    item.addEntry(NEWS_ENTRY_PLAYER, playerId);
    item.addEntry(NEWS_ENTRY_CLUB, player.getCurrentClub());
    postNewsToCoaches(item, coaches);
}

} // namespace

void CPlayer::announceInjury(int32_t player)
{
    announce(player, NEWS_PLAYER_INJURED);
}

void CPlayer::announceRecovery(int32_t player)
{
    announce(player, NEWS_PLAYER_RECOVERED);
}
