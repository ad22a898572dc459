#include "people/national_squads.h"

#include <algorithm>
#include <initializer_list>

#include "world/cricket.h"
#include "world/news.h"
#include "data/table_index.h"
#include "data/tables.h"
#include "people/country.h"
#include "people/staff.h"
#include "platform/log.h"

int32_t g_squadProblemPlayer = -1;
int32_t g_squadProblemCode = 0;

namespace {

// Franchise-league kinds of CPlayer::mi_awayKind.
constexpr int32_t kAwayInternational = 1;
constexpr int32_t kAwaySpringLeague = 500;
constexpr int32_t kAwayWinterLeague = 501;

// Morale bounds and the lift of a first Test call-up.
constexpr float kMoraleCeiling = 99.9f;
constexpr float kFirstTestCallUpMorale = 70.0f;

// The longest injury a player may be named with, and the longest one a
// confirmed squad may carry.
constexpr int32_t kMaxInjuryDaysToName = 15;
constexpr int32_t kMaxInjuryDaysToConfirm = 21;

// First statistics block of the international careers (Test, one-day,
// twenty-over).
constexpr int kInternationalStatsBlock = 3;

// The squad operations on the side know the types of the table above;
// the tournament's one-day types 4 and 5 count for the validation only.
SquadTypeKind squadKindOf(int32_t squadType)
{
    if (squadType == 4 || squadType == 5)
        return {};
    return squadTypeKind(squadType);
}

bool isRetiredFrom(const CPlayer& p, int list)
{
    switch (list) {
    case 0: return p.mb_retiredTest != 0;
    case 1: return p.mb_retiredOdi != 0;
    case 2: return p.mb_retiredT20i != 0;
    default: return false;
    }
}

// A player leaving a national squad goes back to his club, or on to a
// franchise league whose window is open.
void returnPlayer(int32_t player)
{
    if (!isValidPlayer(player)) {
        logMessage("returnPlayer: no player %d", player);
        return;
    }
    CPlayer& p = db_players[static_cast<size_t>(player)];
    p.mb_away = 0;
    if (p.mi_islTeam > 0 && isSeasonPhase(0)) {
        p.mb_away = 1;
        p.mi_awayKind = kAwaySpringLeague;
    }
    if (p.mi_bblTeam > 0 && isSeasonPhase(1)) {
        p.mb_away = 1;
        p.mi_awayKind = kAwayWinterLeague;
    }
}

// The side's index in db_countries (-1 when it is in no table).
int32_t indexOfSide(const CCountry& side)
{
    return tableIndexOf(db_countries, side);
}

// A squad news item about the player and the side, dated tomorrow.
CNewsItem squadNewsItem(int32_t kind, int32_t player, int32_t countryId)
{
    CNewsItem item;
    item.setKindDatedTomorrow(kind);
    item.mi_player1 = player;
    item.mi_side1 = countryId;
    item.addEntry(NEWS_ENTRY_PLAYER, player);
    item.addEntry(NEWS_ENTRY_COUNTRY, countryId);
    return item;
}

} // namespace

SquadTypeKind squadTypeKind(int32_t squadType)
{
    switch (squadType) {
    case 0: return {0, 0, 14};
    case 2: return {0, 1, 16};
    case 1:
    case 3:
    case 4:
    case 5: return {1, 2, 16};
    case 6: return {2, 3, 16};
    default: return {};
    }
}

bool isSeasonPhase(int32_t phase)
{
    if (!g_cricket)
        return false;
    const int32_t season = g_cricket->mo_date.mi_season;
    const int32_t day = g_cricket->mo_date.mi_seasonDay;
    if (phase == 0)
        return season % 2 == 0 && day > 6 && day < 46;
    if (phase == 1)
        return season % 2 != 0 && day > 69 && day < 94;
    return false;
}

void notifyClubsOfCallUp(int32_t format, int32_t player, int32_t countryId)
{
    if (!isValidPlayer(player)) {
        logMessage("notifyClubsOfCallUp: no player %d", player);
        return;
    }
    CPlayer& p = db_players[static_cast<size_t>(player)];
    const std::vector<int32_t> coaches = coachesOfClubs({p.mi_nhTeam, p.mi_shTeam, p.mi_islTeam, p.mi_bblTeam});
    if (!coaches.empty())
        postNewsToCoaches(squadNewsItem(NEWS_SQUAD_CALL_UP, player, countryId), coaches);

    // A first Test call-up lifts the player; the limited-overs sides do not.
    if (format == 0 && p.mc_stats[kInternationalStatsBlock].mi_matches == 0)
        p.mf_morale = std::min(kMoraleCeiling, std::max(0.0f, p.mf_morale + kFirstTestCallUpMorale));
}

void notifyClubsOfRelease(int32_t player, int32_t countryId)
{
    if (!isValidPlayer(player)) {
        logMessage("notifyClubsOfRelease: no player %d", player);
        return;
    }
    const CPlayer& p = db_players[static_cast<size_t>(player)];
    const std::vector<int32_t> coaches = coachesOfClubs({p.mi_nhTeam, p.mi_shTeam});
    if (!coaches.empty())
        postNewsToCoaches(squadNewsItem(NEWS_SQUAD_RELEASE, player, countryId), coaches);
}

bool CCountry::addToSquad(int32_t player)
{
    if (!isValidPlayer(player)) {
        logMessage("addToSquad: no player %d", player);
        return false;
    }
    const CPlayer& p = db_players[static_cast<size_t>(player)];
    if (p.mb_excluded == 1)
        return false;

    int32_t parent = mi_id;
    if (mi_id >= 100 && mi_id <= 199)
        parent = mi_id - 100;
    else if (mi_id >= 200 && mi_id <= 299)
        parent = mi_id - 200;
    if (parent != p.mi_nationality || p.mb_homeQualifiedAbroad != 0)
        return false;
    if (p.mb_injured && p.mi_injuryDays > kMaxInjuryDaysToName)
        return false;
    if (mi_id >= 200 && mi_id <= 299 && !p.isUnder19Eligible())
        return false;
    if (isInCurrentSquad(player))
        return false;

    const SquadTypeKind kind = squadKindOf(mi_squadType);
    if (kind.list < 0)
        return false;
    if (isRetiredFrom(p, kind.list) || mb_squadConfirmed[kind.flag])
        return false;
    mi_squads[kind.list].push_back(player);
    return true;
}

bool CCountry::dropFromSquad(int32_t player)
{
    const SquadTypeKind kind = squadKindOf(mi_squadType);
    if (kind.list < 0 || mb_squadConfirmed[kind.flag])
        return false;
    std::vector<int32_t>& squad = mi_squads[kind.list];
    const auto it = std::find(squad.begin(), squad.end(), player);
    if (it == squad.end())
        return false;
    squad.erase(it);
    returnPlayer(player);
    for (int32_t& slot : mi_xi[kind.list])
        if (slot == player)
            slot = -1;
    return true;
}

bool CCountry::validateSquad()
{
    const int list = squadTypeKind(mi_squadType).list;
    if (list < 0 || mi_squads[list].empty()) {
        g_squadProblemPlayer = -1;
        g_squadProblemCode = SQUAD_PROBLEM_TOO_FEW;
        return false;
    }

    const int32_t sideIndex = indexOfSide(*this);
    int fit = 0;
    for (int32_t player : mi_squads[list]) {
        if (!isValidPlayer(player)) {
            logMessage("validateSquad: side %d lists no player %d", mi_id, player);
            continue;
        }
        const CPlayer& p = db_players[static_cast<size_t>(player)];
        if (p.mb_injured) {
            if (p.mi_injuryDays > kMaxInjuryDaysToConfirm) {
                g_squadProblemPlayer = player;
                g_squadProblemCode = SQUAD_PROBLEM_INJURED;
                return false;
            }
        } else {
            ++fit;
        }
        if (isRetiredFrom(p, list)) {
            g_squadProblemPlayer = player;
            g_squadProblemCode = SQUAD_PROBLEM_RETIRED;
            return false;
        }
        if (p.isWithNationalSquad(sideIndex) == 1) {
            g_squadProblemPlayer = player;
            g_squadProblemCode = SQUAD_PROBLEM_AWAY;
            return false;
        }
    }
    if (fit > 10)
        return true;
    g_squadProblemPlayer = -1;
    g_squadProblemCode = SQUAD_PROBLEM_TOO_FEW;
    return false;
}

namespace {

// Calls up every player of the format's list; XI slots of players no longer
// listed are emptied. The confirmed flag is the caller's to set.
void confirmSquad(CCountry& side, int format)
{
    const std::vector<int32_t> squad = side.mi_squads[format];
    for (int32_t player : squad) {
        if (!isValidPlayer(player)) {
            logMessage("confirmSquad: side %d lists no player %d", side.mi_id, player);
            continue;
        }
        CPlayer& p = db_players[static_cast<size_t>(player)];
        p.mb_away = 1;
        p.mi_awayKind = kAwayInternational;
        notifyClubsOfCallUp(format, player, side.mi_id);
    }
    side.mi_xiFormat = format;
    for (int32_t& slot : side.mi_xi[format])
        if (!containsInt(squad, slot))
            slot = -1;
}

// Sends the format's list back: the confirmed flag (when given) is cleared,
// every player still away is returned with news to his clubs, and the XI of
// the format is emptied. The list stays for the next naming.
void releaseSquad(CCountry& side, int format, int flag)
{
    if (flag >= 0)
        side.mb_squadConfirmed[flag] = 0;
    for (int32_t player : side.mi_squads[format]) {
        if (!isValidPlayer(player)) {
            logMessage("releaseSquad: side %d lists no player %d", side.mi_id, player);
            continue;
        }
        if (db_players[static_cast<size_t>(player)].mb_away != 1)
            continue;
        returnPlayer(player);
        notifyClubsOfRelease(player, side.mi_id);
    }
    side.mi_xiFormat = format;
    side.clearXi();
    // A computer side gives its centrally contracted players their rest
    // orders after the release.
    if (!isTeamControlledByCoach(side.mi_id, 0))
        side.updateContractPlayerFlags();
}

} // namespace

void CCountry::confirmTestSquad()
{
    confirmSquad(*this, 0);
}

void CCountry::confirmOdiSquad()
{
    confirmSquad(*this, 1);
}

void CCountry::confirmT20Squad()
{
    confirmSquad(*this, 2);
}

void CCountry::releaseTestSquad()
{
    int flag = -1;
    if (mi_squadType == 0)
        flag = 0;
    else if (mi_squadType == 2)
        flag = 1;
    releaseSquad(*this, 0, flag);
}

void CCountry::releaseOdiSquad()
{
    releaseSquad(*this, 1, 2);
}

void CCountry::releaseT20Squad()
{
    releaseSquad(*this, 2, 3);
}

void CCountry::clearSquadOfCurrentType()
{
    const SquadTypeKind kind = squadKindOf(mi_squadType);
    if (kind.list < 0 || mb_squadConfirmed[kind.flag])
        return;
    for (int32_t player : mi_squads[kind.list])
        returnPlayer(player);
    mi_squads[kind.list].clear();
    mi_xiFormat = kind.list;
    clearXi();
}

void CCountry::diffSquad(int32_t format, CSquadChanges& changes) const
{
    changes.mi_calledInCount = 0;
    changes.mi_droppedCount = 0;
    changes.mvi_calledIn.clear();
    changes.mvi_dropped.clear();
    if (format < 0 || format >= kFormats)
        return;

    const std::vector<int32_t>& current = mi_squads[format];
    const std::vector<int32_t>& previous = mi_previousSquads[format];
    for (int32_t player : current) {
        if (!containsInt(previous, player))
            changes.mvi_calledIn.push_back(player);
    }
    for (int32_t player : previous) {
        if (!containsInt(current, player))
            changes.mvi_dropped.push_back(player);
    }
    changes.mi_calledInCount = static_cast<int32_t>(changes.mvi_calledIn.size());
    changes.mi_droppedCount = static_cast<int32_t>(changes.mvi_dropped.size());

    // A wholly new squad reports no changes. Both counts are measured
    // against the size of the current list.
    const int32_t size = static_cast<int32_t>(current.size());
    if (changes.mi_calledInCount == size) {
        changes.mi_calledInCount = 0;
        changes.mvi_calledIn.clear();
    }
    if (changes.mi_droppedCount == size) {
        changes.mi_droppedCount = 0;
        changes.mvi_dropped.clear();
    }
}
