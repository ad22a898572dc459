/*
 * Picks a side's playing eleven for a match of a format in two stages that selectPlayingXi runs in
 * turn. gatherPlayingXiPool fills a CXiPool with the available players of a club (with its 2nd XI
 * and U19 squads when senior) or of an international squad, notes a captain, and can cap the
 * players not eligible for the side's country. choosePlayingXi then reorders the pool through a
 * sequence of sorts, adding keeper, openers, batsmen, spinners and pace bowlers in turn, and
 * writes eleven ids and four positions. Before its opener and batsman sorts it sets
 * g_battingAggressionWeight for the format, and it overwrites each chosen player's mi_xiSlot.
 */
#include "people/playing_xi.h"

#include <algorithm>

#include "people/affiliates.h"
#include "data/tables.h"
#include "people/player.h"
#include "people/selection.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// Passing -10 as the overseas limit selects without the availability and injury checks and caps
// overseas players at 8; -1 means no cap at all.
constexpr int32_t kUnconditional = -10;
constexpr int32_t kUnconditionalLimit = 8;

// The share of aggression in the batting ratings of the format's selection;
// another format leaves the weight as it stands.
void setWeightForFormat(int32_t format)
{
    if (format == 0)
        g_battingAggressionWeight = 0.05f;
    else if (format == 1)
        g_battingAggressionWeight = 0.28f;
    else if (format == 2)
        g_battingAggressionWeight = 0.45f;
}

// A club's pool: its own squad and, for a senior club, its 2nd XI and U19
// squads slot by slot.
void gatherClubPool(CXiPool& pool, int32_t sideId, int32_t format, bool unconditional)
{
    const CTeam& club = db_teams[static_cast<size_t>(getTeamIndex(sideId))];
    // The captain is kept only if he is in the club's own squad; a format outside the range leaves
    // none.
    int32_t captain = format >= 0 && format < kFormats ? club.mi_captains[format] : -1;
    if (!containsInt(std::vector<int32_t>(std::begin(club.mi_squad), std::end(club.mi_squad)), captain))
        captain = -1;

    // The sides whose squads contribute, the club itself first.
    const CTeam* sides[3] = {&club, nullptr, nullptr};
    if (club.mi_kind == TEAM_KIND_SENIOR) {
        const int32_t affiliates[2] = {findAffiliateTeam(sideId, TEAM_KIND_SECOND_XI),
                                       findAffiliateTeam(sideId, TEAM_KIND_U19)};
        for (int k = 0; k < 2; ++k) {
            if (affiliates[k] != -1 && teamExists(affiliates[k]))
                sides[k + 1] = &db_teams[static_cast<size_t>(getTeamIndex(affiliates[k]))];
        }
    }

    // Slots are walked across the sides, so the pool alternates club, 2nd XI and U19 players slot
    // by slot. An affiliate player already in a match is left out even when unconditional; a club
    // player is left out for that only when availability is checked.
    for (int j = 0; j < kSquadSlots; ++j) {
        for (int s = 0; s < 3; ++s) {
            if (!sides[s])
                continue;
            const int32_t candidate = sides[s]->mi_squad[j];
            if (candidate < 0)
                continue;
            if (!isValidPlayer(candidate)) {
                logMessage("Error: illegal player number %d", candidate);
                continue;
            }
            // A player listed twice is taken once.
            if (containsInt(pool.mvi_players, candidate))
                continue;
            const CPlayer& p = db_players[static_cast<size_t>(candidate)];
            bool available;
            if (s == 0)
                available = unconditional || isAvailableForClub(p, format, sides[s]->mi_class);
            else if (p.mi_currentMatch >= 0)
                available = false;
            else
                available = unconditional || isAvailableForClub(p, format, sides[s]->mi_class);
            // A captain left out is dropped, so choosePlayingXi later takes the best leader
            // instead.
            if (available)
                pool.mvi_players.push_back(candidate);
            else if (candidate == captain)
                captain = -1;
        }
    }
    pool.mi_captain = captain;
}

// An international side's pool: its squad list of the format.
void gatherCountryPool(CXiPool& pool, int32_t sideId, int32_t format, bool unconditional)
{
    // An out-of-range format leaves the cleared pool empty and no captain.
    if (format < 0 || format >= kFormats) {
        pool.mi_captain = -1;
        return;
    }
    const CCountry& side = db_countries[static_cast<size_t>(getCountryIndex(sideId))];
    int32_t captain = side.mi_captains[format];
    const std::vector<int32_t>& squad = side.mi_squads[format];
    for (int32_t candidate : squad) {
        if (candidate < 0)
            continue;
        if (!isValidPlayer(candidate)) {
            logMessage("Error: illegal player number %d", candidate);
            continue;
        }
        if (containsInt(pool.mvi_players, candidate))
            continue;
        // Only injury is checked for international squads, and not at all when unconditional.
        if (db_players[static_cast<size_t>(candidate)].mb_injured && !unconditional) {
            if (candidate == captain)
                captain = -1;
            continue;
        }
        pool.mvi_players.push_back(candidate);
    }
    if (!containsInt(squad, captain))
        captain = -1;
    pool.mi_captain = captain;
}

// Keeps the best `limit` players not eligible for the country (by the
// format's overall rating) and drops the others.
void applyOverseasLimit(std::vector<int32_t>& players, int32_t format, int32_t country, int32_t limit)
{
    // Sorts the whole pool by the format's rating, which stays the pool's order, then keeps every
    // eligible player and the first `limit` non-eligible ones in that order. With limit 2 and
    // non-eligible players ranked 3rd, 5th and 8th, the 8th is dropped; a limit of 0 or below
    // drops them all.
    if (format == 0)
        std::sort(players.begin(), players.end(), comparePlayersByRating1);
    else if (format == 1)
        std::sort(players.begin(), players.end(), comparePlayersByRating2);
    else
        std::sort(players.begin(), players.end(), comparePlayersByT20Rating);
    int32_t counted = 0;
    std::vector<int32_t> kept;
    kept.reserve(players.size());
    for (int32_t player : players) {
        if (!db_players[static_cast<size_t>(player)].isEligibleFor(country)) {
            ++counted;
            if (counted > limit)
                continue;
        }
        kept.push_back(player);
    }
    players.swap(kept);
}

// Appends pool players in the list's order who are not yet among the eleven
// until the eleven holds `size` players or `count` have been added.
void addFromList(std::vector<int32_t>& eleven, const std::vector<int32_t>& list, size_t size, int32_t count)
{
    int32_t added = 0;
    for (int32_t player : list) {
        // Both limits are checked before each player, so a full eleven or a spent count adds
        // nothing.
        if (eleven.size() >= size || added >= count)
            return;
        if (containsInt(eleven, player))
            continue;
        eleven.push_back(player);
        ++added;
    }
}

int32_t positionIn(const std::vector<int32_t>& eleven, int32_t player, int32_t fallback)
{
    for (size_t k = 0; k < eleven.size(); ++k) {
        if (eleven[k] == player)
            return static_cast<int32_t>(k);
    }
    return fallback;
}

} // namespace

// Whether a club player may play in a match of the format for a side of the
// club class.
bool isAvailableForClub(const CPlayer& p, int32_t format, int32_t sideClass)
{
    // Checks in order: already in a match, the format's exclusion flag, extras 30/31 barring
    // formats 0 and 1 and extras 32/33 barring format 0 for northern and southern sides, injury,
    // absence, and a rest by the country. Away kind 1 bars every side; kinds 500 and 501 bar
    // northern and southern sides plus the winter or spring T20 class respectively; other kinds
    // bar none.
    if (p.mi_currentMatch >= 0)
        return false;
    if ((format == 0 && p.mb_noFirstClass) || (format == 1 && p.mb_noOneDay) || (format == 2 && p.mb_noT20))
        return false;
    // Contracts limited to the shorter formats.
    if (format == 0 || format == 1) {
        if ((sideClass == TEAM_CLASS_NORTHERN && p.hasExtra(30)) || (sideClass == TEAM_CLASS_SOUTHERN && p.hasExtra(31)))
            return false;
    }
    if (format == 0) {
        if ((sideClass == TEAM_CLASS_NORTHERN && p.hasExtra(32)) || (sideClass == TEAM_CLASS_SOUTHERN && p.hasExtra(33)))
            return false;
    }
    if (p.mb_injured)
        return false;
    if (p.mb_away) {
        if (p.mi_awayKind == 1)
            return false;
        if (p.mi_awayKind == 500 &&
            (sideClass == TEAM_CLASS_NORTHERN || sideClass == TEAM_CLASS_SOUTHERN || sideClass == TEAM_CLASS_WINTER_T20))
            return false;
        if (p.mi_awayKind == 501 &&
            (sideClass == TEAM_CLASS_NORTHERN || sideClass == TEAM_CLASS_SOUTHERN || sideClass == TEAM_CLASS_SPRING_T20))
            return false;
    }
    if (p.mb_restedByCountry)
        return false;
    return true;
}

bool placeOnTeamSheet(int32_t* xi, int32_t* roles, int32_t player, int32_t slot)
{
    // Null arrays, a slot outside the sheet or a negative player return false with nothing
    // changed. A player already elsewhere swaps slots with the occupant and roles stay put, as
    // both ids remain on the sheet; a new player replaces the occupant and takes over any role the
    // occupant held.
    if (xi == nullptr || roles == nullptr || slot < 0 || slot >= kXiSlots || player < 0)
        return false;
    for (int j = 0; j < kXiSlots; ++j) {
        if (xi[j] == player && j != slot) {
            xi[j] = xi[slot];
            xi[slot] = player;
            return true;
        }
    }
    if (xi[slot] != player) {
        for (int r = 0; r < kRoleSlots; ++r)
            if (roles[r] == xi[slot])
                roles[r] = player;
        xi[slot] = player;
    }
    return true;
}

bool isIdInList(int32_t id, std::vector<int32_t> list)
{
    return containsInt(list, id);
}

void gatherPlayingXiPool(CXiPool& pool, int32_t sideId, int32_t format, int32_t maxOverseas)
{
    pool.mvi_players.clear();
    pool.mi_captain = -1;
    const bool unconditional = maxOverseas == kUnconditional;
    if (unconditional)
        maxOverseas = kUnconditionalLimit;

    int32_t country;
    // Ids from 1000 up are clubs, lower ids international sides; a missing side is logged and
    // leaves an empty pool with no captain.
    if (sideId >= 1000) {
        if (!teamExists(sideId)) {
            logMessage("selectPlayingXi: no club %d", sideId);
            return;
        }
        gatherClubPool(pool, sideId, format, unconditional);
        country = db_teams[static_cast<size_t>(getTeamIndex(sideId))].mi_country;
    } else {
        if (!countryExists(sideId)) {
            logMessage("selectPlayingXi: no international side %d", sideId);
            return;
        }
        gatherCountryPool(pool, sideId, format, unconditional);
        country = sideId;
    }
    if (maxOverseas != -1)
        applyOverseasLimit(pool.mvi_players, format, country, maxOverseas);
}

int32_t* choosePlayingXi(int32_t* out, CXiPool& pool, int32_t format, int32_t groundId)
{
    // out must hold 15 values; with fewer than 11 pool players all stay -1. A pool from
    // gatherPlayingXiPool holds no duplicates, so the pace fill below always completes eleven
    // distinct players.
    for (int k = 0; k < 15; ++k)
        out[k] = -1;
    std::vector<int32_t>& players = pool.mvi_players;
    if (players.size() < 11)
        return out;

    std::vector<int32_t> eleven;
    eleven.reserve(11);

    // The wicket-keeper goes in first; a keeper who opens leaves one opener
    // to find.
    std::vector<int32_t> keepers = players;
    std::sort(keepers.begin(), keepers.end(),
              format == 2 ? comparePlayersAsT20MatchKeeper : comparePlayersAsMatchKeeper);
    const int32_t keeper = keepers.front();
    eleven.push_back(keeper);
    const CPlayer& keeperRecord = db_players[static_cast<size_t>(keeper)];
    const int32_t keeperPosition = format == 0 ? keeperRecord.mi_fcPosition : keeperRecord.mi_loPosition;
    // A keeper batting at 1 or 2 in the format counts as one of the openers, so only one more
    // opener is added.
    const int32_t openersNeeded = keeperPosition < 3 ? 1 : 2;

    // Openers.
    setWeightForFormat(format);
    std::sort(players.begin(), players.end(),
              format == 0 ? comparePlayersAsMatchOpener : comparePlayersAsLimitedMatchOpener);
    addFromList(eleven, players, 11, openersNeeded);

    // The pool in order of middle-order batting.
    setWeightForFormat(format);
    std::sort(players.begin(), players.end(), comparePlayersAsMatchBatsman);

    // The pitch decides how many batsmen and spinners play.
    float turn;
    float bounce;
    if (groundId > 0 && !db_grounds.empty()) {
        const CGround& ground = db_grounds[static_cast<size_t>(getGroundIndex(groundId))];
        turn = ground.mf_turn;
        bounce = ground.mf_bounce;
    } else {
        turn = static_cast<float>(randomDraw(80) + 15) / 10.0f;
        bounce = static_cast<float>(randomDraw(80) + 15) / 10.0f;
    }
    // Below turn 7 seven batsmen play, counting keeper and openers already in; up to turn 9 a draw
    // can still give seven, else six. With keeper and two openers in, seven batsmen means four
    // more from the batting order.
    size_t batsmen;
    if (turn < 7.0f)
        batsmen = 7;
    else if (turn < 8.0f)
        batsmen = randomDraw(4) == 2 ? 7 : 6;
    else if (turn < 9.0f)
        batsmen = randomDraw(3) == 2 ? 7 : 6;
    else
        batsmen = 6;
    if (players.size() > batsmen && eleven.size() < batsmen)
        addFromList(eleven, players, batsmen, 11);

    int32_t spinners;
    // Turn below 3.5 gives two spinners; otherwise bounce above 9 gives none and any other pitch
    // one.
    if (turn < 3.5f)
        spinners = 2;
    else if (bounce > 9.0f)
        spinners = 0;
    else
        spinners = 1;
    std::vector<int32_t> bowlers = players;
    std::sort(bowlers.begin(), bowlers.end(), comparePlayersAsSpinBowler);
    addFromList(eleven, bowlers, 11, spinners);

    std::sort(bowlers.begin(), bowlers.end(), comparePlayersAsPaceBowler);
    if (eleven.size() < 11)
        addFromList(eleven, bowlers, 11, 11);

    // Captain: the designated one, taking the place of the weakest batsman
    // (or bowler) when the orders left him out; else the best leader.
    int32_t captain = pool.mi_captain;
    // Without a designated captain the best under the captaincy order leads; the later sorts undo
    // that order.
    if (captain == -1) {
        std::sort(eleven.begin(), eleven.end(), comparePlayersByCaptaincy);
        captain = eleven.front();
    } else if (isValidPlayer(captain) && !containsInt(eleven, captain)) {
        // A class 3 or 4 captain goes through the bowlers-last order, any other through
        // batsmen-last, and replaces whoever sorts last.
        const int32_t roleClass = db_players[static_cast<size_t>(captain)].getRoleClass();
        std::sort(eleven.begin(), eleven.end(),
                  roleClass == 3 || roleClass == 4 ? comparePlayersBowlersLast : comparePlayersBatsmenLast);
        eleven.back() = captain;
    }

    // The first two under the opening-bowler order are recorded before the eleven is resorted into
    // batting order.
    std::sort(eleven.begin(), eleven.end(), comparePlayersAsOpeningBowler);
    int32_t opener1 = eleven[0];
    int32_t opener2 = eleven[1];

    std::sort(eleven.begin(), eleven.end(),
              format == 0 ? comparePlayersByBattingOrder : comparePlayersByLimitedOversBattingOrder);

    // A pick that is not a valid player falls back to a fixed batting position: keeper and captain
    // to the 7th, the two opening-bowler picks to the 10th and 11th.
    int32_t keeperChosen = keeper;
    if (!isValidPlayer(keeperChosen))
        keeperChosen = eleven[6];
    if (!isValidPlayer(captain))
        captain = eleven[6];
    if (!isValidPlayer(opener1))
        opener1 = eleven[9];
    if (!isValidPlayer(opener2))
        opener2 = eleven[10];

    // A negative id is written as 0; each valid chosen player records his batting position in
    // mi_xiSlot.
    for (int k = 0; k < 11; ++k) {
        out[k] = eleven[static_cast<size_t>(k)] < 0 ? 0 : eleven[static_cast<size_t>(k)];
        if (isValidPlayer(out[k]))
            db_players[static_cast<size_t>(out[k])].mi_xiSlot = k;
    }
    // Slots 11..14 hold the batting positions of captain, keeper and the two opening-bowler picks,
    // with positions 4, 5, 9 and 10 if a pick is not in the eleven.
    out[11] = positionIn(eleven, captain, 4);
    out[12] = positionIn(eleven, keeperChosen, 5);
    out[13] = positionIn(eleven, opener1, 9);
    out[14] = positionIn(eleven, opener2, 10);
    return out;
}

int32_t* selectPlayingXi(int32_t* out, int32_t sideId, int32_t format, int32_t groundId, int32_t maxOverseas)
{
    CXiPool pool;
    gatherPlayingXiPool(pool, sideId, format, maxOverseas);
    return choosePlayingXi(out, pool, format, groundId);
}
