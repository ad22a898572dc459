// The highlight reels of the match message dialog (see delivery_animation.h).

#include <cstdio>
#include <string>

#include "data/tables.h"
#include "match/match.h"
#include "match/match_day.h"
#include "people/player.h"
#include "platform/log.h"
#include "screens/match/delivery_animation.h"

namespace {

// The reel kinds given to getHighlightsText as its first argument: a batsman's reel, a session's
// reel and a partnership's reel.
enum : int32_t { kReelBatsman = 500, kReelSession = 506, kReelPartnership = 508 };

// The name the match screens show: first name and surname for the
// nationalities that go by them, else initials and surname.
std::string displayName(int32_t player)
{
    // An index outside db_players is logged and replaced by 0. For example, with 30 players, index
    // 30 shows player 0's name. The empty-table check after this is still needed, because index 0
    // is out of range there too.
    if (player < 0 || static_cast<size_t>(player) >= db_players.size()) {
        logMessage("Error with mi_player %d", player);
        player = 0;
    }
    if (db_players.empty())
        return "";
    return db_players[static_cast<size_t>(player)].getFullName();
}

// The batting line the message's batting position names, -1 for none.
int32_t battingLineOf(const CMatch& m, const CMatchMessage& message)
{
    // mi_innings must name one of the four innings (0..3) and mi_value a batting position (0..10).
    // The order entry is then checked the same way, so a stored -1 also yields -1.
    if (message.mi_innings < 0 || message.mi_innings > 3 || message.mi_value < 0 || message.mi_value > 10)
        return -1;
    const int32_t line = m.mc_innings[message.mi_innings].mi_battingOrder[message.mi_value];
    return line >= 0 && line <= 10 ? line : -1;
}

}  // namespace

// With wicketOnly set, only a wicket message plays, as its wicket reel; any other message plays
// nothing. Without it, wicket, milestone, partnership and session messages each play their own
// reel.
void playMessageHighlights(bool wicketOnly)
{
    CMatch* m = watchedMatch();
    if (!m)
        return;
    const CMatchMessage& message = g_shownMessage;
    char title[160];
    title[0] = '\0';
    const int32_t kind = message.mi_kind;
    // wicketOnly enters this branch for every kind, so the next check is what turns non-wicket
    // messages away.
    if (wicketOnly || kind == kMessageWicket || kind == kMessageMilestone) {
        if (wicketOnly && kind != kMessageWicket)
            return;
        const int32_t line = battingLineOf(*m, message);
        if (line < 0)
            return;
        const std::string name =
            displayName(m->mc_innings[message.mi_innings].mc_batting[line].mi_player);
        // The last argument is 0 for the wicket reel and 1 for the batsman's wider reel. The title
        // chosen below follows the same split.
        m->getHighlightsText(kReelBatsman, message.mi_innings, line, wicketOnly ? 0 : 1);
        const char* format = wicketOnly ? "%s's wicket"
                             : kind == kMessageWicket ? "%s's innings highlights"
                                                      : "%s's highlights";
        std::snprintf(title, sizeof title, format, name.c_str());
    } else if (kind == kMessagePartnership) {
        // Same bounds as battingLineOf, but here mi_value indexes the innings' partnerships, not a
        // batting position.
        if (message.mi_innings < 0 || message.mi_innings > 3 || message.mi_value < 0 || message.mi_value > 10)
            return;
        const CPartnership& p = m->mc_innings[message.mi_innings].mc_partnerships[message.mi_value];
        m->getHighlightsText(kReelPartnership, message.mi_innings, p.mi_batsmanA, p.mi_batsmanB);
        std::snprintf(title, sizeof title, "%s & %s partnership", displayName(p.mi_batsmanA).c_str(),
                      displayName(p.mi_batsmanB).c_str());
    } else if (kind == kMessageLunch || kind == kMessageTea || kind == kMessageCloseOfPlay) {
        // Close of play always asks for session 2. Lunch and tea ask for the session before the
        // current one; for example, mi_session 2 at tea gives 1, titled the afternoon session.
        const int32_t session = kind == kMessageCloseOfPlay ? 2 : m->mi_session - 1;
        m->getHighlightsText(kReelSession, m->mi_matchDay, session, 1);
        std::snprintf(title, sizeof title, "%s",
                      kind == kMessageLunch ? "Morning session highlights"
                      : kind == kMessageTea ? "Afternoon session highlights"
                                            : "Evening session highlights");
    } else {
        // Any other message kind plays nothing.
        return;
    }
    // snprintf has cut the title to fit its 160-byte buffer.
    playHighlightReel(title);
}
