#include "people/morale.h"

#include <cstddef>
#include <vector>

#include "career/cricket.h"
#include "career/news.h"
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

// The career coaches (indices into db_coaches) of the player's northern and
// southern clubs, in table order; a coach of both clubs is listed twice.
std::vector<int32_t> coachesOfPlayerClubs(const CPlayer& player)
{
    const int32_t northern = seniorClubOf(player.mi_nhTeam);
    const int32_t southern = seniorClubOf(player.mi_shTeam);
    std::vector<int32_t> coaches;
    for (size_t i = 0; i < db_coaches.size(); ++i) {
        const int32_t club = db_coaches[i].mi_club;
        // A coach without a club post hears nothing of club-less players.
        if (club <= 0)
            continue;
        if (club == northern)
            coaches.push_back(static_cast<int32_t>(i));
        if (club == southern)
            coaches.push_back(static_cast<int32_t>(i));
    }
    return coaches;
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
    const std::vector<int32_t> coaches = coachesOfPlayerClubs(player);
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
