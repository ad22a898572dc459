/*
 * Names an international side's squad of one of four kinds from the player table. findCandidates
 * filters the eligible players. buildSquad then fills the squad in stages: keepers, openers,
 * batsmen, pace and spin, each stage sorting the candidates with a selection order and stopping at
 * a cumulative size from kKinds. In store mode the result replaces the side's list and, unless
 * only named, its players are called up and the XI is chosen. pickSquad uses compute-only builds
 * to keep 'A' and U19 sides apart from the levels above them, and retries once when a short side
 * had players made for it.
 */
#include "people/squad_selection.h"

#include <algorithm>

#include "data/tables.h"
#include "people/country.h"
#include "people/generation.h"
#include "people/national_squads.h"
#include "people/player.h"
#include "people/selection.h"
#include "platform/log.h"

namespace {

using Order = bool (*)(const int32_t&, const int32_t&);

// What tells the four kinds apart.
struct SquadKind {
    // list picks the side's squad, captain and retirement slot; both Test kinds share list 0.
    int32_t list;       // 0 Test, 1 one-day, 2 twenty-over (also the captain's format)
    int32_t confirmed;  // index into mb_squadConfirmed
    float weight;       // batting aggression weight of the format
    Order openerOrder;
    int32_t keepers;
    // The UpTo fields are cumulative squad sizes, not counts per role: the home Test kind takes 1
    // keeper, fills to 3 with openers (2 more), to 7 with batsmen, to 12 with pace and to 14 with
    // spin, which matches kHomeTestSquadSize.
    int32_t openersUpTo;
    int32_t batsmenUpTo;
    int32_t paceUpTo;
    int32_t spinUpTo;
    int32_t callUpCode;
    bool xiWhenNamed;   // the XI is chosen also when the squad is only named
};

// Rows follow the SQUAD_KIND_ values, and buildSquad indexes the table by them.
const SquadKind kKinds[4] = {
    {0, 0, 0.05f, comparePlayersAsTestSquadOpener, 1, 3, 7, 12, 14, 0, false},
    {0, 1, 0.05f, comparePlayersAsTestSquadOpener, 2, 4, 9, 14, 16, 0, true},
    {1, 2, 0.28f, comparePlayersAsLimitedSquadOpener, 1, 5, 9, 14, 16, 1, true},
    {2, 3, 0.45f, comparePlayersAsLimitedSquadOpener, 1, 5, 9, 13, 16, 2, true},
};

// Any list other than 0 or 1 reads the twenty-over flag.
bool retiredFrom(const CPlayer& p, int32_t list)
{
    switch (list) {
    case 0:
        return p.mb_retiredTest;
    case 1:
        return p.mb_retiredOdi;
    default:
        return p.mb_retiredT20i;
    }
}

// Uses the reference's position when it lies inside db_countries; otherwise it looks the side up
// by id.
int32_t indexOfSide(const CCountry& side)
{
    if (!db_countries.empty() && &side >= db_countries.data() && &side < db_countries.data() + db_countries.size())
        return static_cast<int32_t>(&side - db_countries.data());
    return getCountryIndex(side.mi_id);
}

std::vector<int32_t> findCandidates(const CCountry& side, int32_t list, const std::vector<int32_t>& exclusions)
{
    std::vector<int32_t> candidates;
    const int32_t s = side.mi_id;
    if (s >= 300)
        return candidates;
    // Sides 5, 105 and 205 all draw on nationality 5; ids of 300 or more have already returned no
    // candidates.
    const int32_t base = s >= 200 ? s - 200 : s >= 100 ? s - 100 : s;
    const int32_t sideIndex = indexOfSide(side);
    for (size_t i = 0; i < db_players.size(); ++i) {
        const CPlayer& p = db_players[i];
        if (p.mb_excluded || p.mi_nationality != base || p.mb_homeQualifiedAbroad || p.mb_injured ||
            retiredFrom(p, list))
            continue;
        // 1xx sides take players aged 30 or under, and 2xx sides players aged 19 or under.
        if (s >= 100 && s < 200 && p.getAge() > 30)
            continue;
        if (s >= 200 && p.getAge() > 19)
            continue;
        // Skips a player for whom isWithNationalSquad answers 1 for this side's index.
        if (p.isWithNationalSquad(sideIndex) == 1)
            continue;
        const int32_t id = static_cast<int32_t>(i);
        if (containsInt(exclusions, id))
            continue;
        candidates.push_back(id);
    }
    return candidates;
}

// Adds candidates in the order given until the squad holds upTo players.
void fillTo(std::vector<int32_t>& squad, std::vector<int32_t>& candidates, Order order, size_t upTo)
{
    // Players added by an earlier stage are skipped, so each stage only adds new names until the
    // size is reached.
    std::sort(candidates.begin(), candidates.end(), order);
    for (int32_t id : candidates) {
        if (squad.size() >= upTo)
            break;
        if (!containsInt(squad, id))
            squad.push_back(id);
    }
}

} // namespace

void rememberSquad(CCountry& side, int32_t format)
{
    if (format < 0 || format >= kFormats)
        return;
    side.mi_previousSquads[format] = side.mi_squads[format];
}

std::vector<int32_t> buildSquad(CCountry& side, int32_t kindIndex, bool nameOnly, int32_t storing,
                                std::vector<int32_t> exclusions)
{
    if (kindIndex < 0 || kindIndex > 3)
        return {};
    const SquadKind& kind = kKinds[kindIndex];
    // Any other storing value, kSquadComputeOnly included, leaves the confirmed flag, away flags,
    // call-ups and stored list contents alone.
    const bool store = storing == kSquadStore;
    std::vector<int32_t>& stored = side.mi_squads[kind.list];

    if (store && !nameOnly) {
        rememberSquad(side, kind.list);
        side.mb_squadConfirmed[kind.confirmed] = 1;
    }
    // Releases the previous squad's players before the new one is chosen.
    if (store)
        for (int32_t id : stored)
            if (isPlayerRecord(id))
                db_players[static_cast<size_t>(id)].mb_away = 0;

    std::vector<int32_t> candidates = findCandidates(side, kind.list, exclusions);
    const int32_t n = static_cast<int32_t>(candidates.size());
    // For example, 8 candidates make 7 new players, so a retry has 15 to draw from; players are
    // made in compute-only builds too.
    if (n < 11) {
        logMessage("Squad of side %d: %d candidates, making %d players", side.mi_id, n, 15 - n);
        generatePlayers(15 - n, side.mi_id, 1);
        if (store && !nameOnly)
            side.mb_squadConfirmed[kind.confirmed] = 0;
        return {};
    }

    std::vector<int32_t> squad;
    // Keepers come first, taken straight from the top of the keeper order; n is at least 11 here,
    // so the keeper count is always reached.
    std::sort(candidates.begin(), candidates.end(), comparePlayersAsSquadKeeper);
    for (int32_t k = 0; k < kind.keepers && k < n; ++k)
        squad.push_back(candidates[static_cast<size_t>(k)]);

    // The opener and batsman orders read this weight, so it must hold the kind's format before
    // those sorts.
    g_battingAggressionWeight = kind.weight;
    fillTo(squad, candidates, kind.openerOrder, static_cast<size_t>(kind.openersUpTo));
    g_battingAggressionWeight = kind.weight;
    fillTo(squad, candidates, comparePlayersAsSquadBatsman, static_cast<size_t>(kind.batsmenUpTo));
    fillTo(squad, candidates, comparePlayersAsSquadPaceBowler, static_cast<size_t>(kind.paceUpTo));
    fillTo(squad, candidates, comparePlayersAsSquadSpinBowler, static_cast<size_t>(kind.spinUpTo));

    // A designated captain left out takes the place of the weakest batsman,
    // or of the weakest bowler when he is a bowler himself.
    const int32_t captain = side.mi_captains[kind.list];
    if (captain != -1 && isPlayerRecord(captain) && !containsInt(squad, captain) && !squad.empty()) {
        const bool bowler = db_players[static_cast<size_t>(captain)].getRoleClass() == 4;
        // After this sort the weakest player of the captain's role is last, and the captain takes
        // that slot, so the squad size is unchanged.
        std::sort(squad.begin(), squad.end(), bowler ? comparePlayersBowlersLast : comparePlayersBatsmenLast);
        squad.back() = captain;
    }

    if (store) {
        if (kindIndex == SQUAD_KIND_ODI)
            logMessage("*** clearing then redoing ODI squad");
        stored = squad;
    }

    // comparePlayersBySurname reads this value, so it must be set before the sort; in compute-only
    // builds the side's existing stored list is re-sorted as well.
    g_squadListFirstPlayer = captain;
    std::sort(stored.begin(), stored.end(), comparePlayersBySurname);

    if (store && !nameOnly) {
        for (int32_t id : stored) {
            if (!isPlayerRecord(id))
                continue;
            CPlayer& p = db_players[static_cast<size_t>(id)];
            p.mb_away = 1;
            p.mi_awayKind = 1;
            p.mi_currentMatch = -1;
            notifyClubsOfCallUp(kind.callUpCode, id, side.mi_id);
        }
    }
    // The home Test kind picks its XI only when the squad is confirmed; the other kinds also pick
    // it when the squad is only named.
    if (store && (!nameOnly || kind.xiWhenNamed)) {
        side.mi_xiFormat = kind.callUpCode;
        side.selectXi();
    }
    // The returned list keeps selection order; only the stored copy is in surname order.
    return squad;
}

std::vector<int32_t> buildHomeTestSquad(CCountry& side, bool nameOnly, int32_t storing, std::vector<int32_t> exclusions)
{
    return buildSquad(side, SQUAD_KIND_HOME_TEST, nameOnly, storing, std::move(exclusions));
}

std::vector<int32_t> buildTourTestSquad(CCountry& side, bool nameOnly, int32_t storing, std::vector<int32_t> exclusions)
{
    return buildSquad(side, SQUAD_KIND_TOUR_TEST, nameOnly, storing, std::move(exclusions));
}

std::vector<int32_t> buildOdiSquad(CCountry& side, bool nameOnly, int32_t storing, std::vector<int32_t> exclusions)
{
    return buildSquad(side, SQUAD_KIND_ODI, nameOnly, storing, std::move(exclusions));
}

std::vector<int32_t> buildT20Squad(CCountry& side, bool nameOnly, int32_t storing, std::vector<int32_t> exclusions)
{
    return buildSquad(side, SQUAD_KIND_T20, nameOnly, storing, std::move(exclusions));
}

namespace {

// The squad another level of the same country would name now; empty when
// that side does not exist.
std::vector<int32_t> computeSquadOf(int32_t sideId, int32_t kind, bool nameOnly, std::vector<int32_t> exclusions)
{
    // A missing side gives no exclusions, so the lower side picks without being kept apart from
    // it.
    if (!countryExists(sideId)) {
        logMessage("Squad selection: no side %d to keep apart from", sideId);
        return {};
    }
    CCountry& other = db_countries[static_cast<size_t>(getCountryIndex(sideId))];
    return buildSquad(other, kind, nameOnly, kSquadComputeOnly, std::move(exclusions));
}

} // namespace

void pickSquad(CCountry& side, int32_t kind, bool nameOnly)
{
    const int32_t s = side.mi_id;
    std::vector<int32_t> exclusions;
    if (s >= 100 && s < 200) {
        // An 'A' side (id 1xx) leaves out the squad its senior side would name.
        exclusions = computeSquadOf(s - 100, kind, nameOnly, {});
    } else if (s >= 200 && s < 300) {
        exclusions = computeSquadOf(s - 200, kind, nameOnly, {});
        // The 'A' squad is computed without the senior players, so the two exclusion lists do not
        // overlap. For example, side 205 excludes the squads of sides 5 and 105.
        const std::vector<int32_t> aSquad = computeSquadOf(s - 100, kind, nameOnly, exclusions);
        exclusions.insert(exclusions.end(), aSquad.begin(), aSquad.end());
    } else if (s >= 300) {
        return;
    }
    // The first attempt may only have made players for a short side.
    if (buildSquad(side, kind, nameOnly, kSquadStore, exclusions).empty())
        buildSquad(side, kind, nameOnly, kSquadStore, exclusions);
}

void pickHomeTestSquad(CCountry& side, bool nameOnly)
{
    pickSquad(side, SQUAD_KIND_HOME_TEST, nameOnly);
}

void pickTourTestSquad(CCountry& side, bool nameOnly)
{
    pickSquad(side, SQUAD_KIND_TOUR_TEST, nameOnly);
}

void pickOdiSquad(CCountry& side, bool nameOnly)
{
    pickSquad(side, SQUAD_KIND_ODI, nameOnly);
}

void pickT20Squad(CCountry& side, bool nameOnly)
{
    pickSquad(side, SQUAD_KIND_T20, nameOnly);
}
