/*
 * Answers country-level questions for series invitations and career set-up.
 * acceptsSeriesInvitation decides from the two side ids, both sides' test and one-day statuses in
 * db_countries and, for invited sides with test status, a table of busy months. Most of its cases
 * end in a randomDraw, so repeated calls can differ. generateInternationalPlayers counts each
 * senior country's eligible players by role and calls createRandomPlayer until every role target
 * is met. The counting helpers scan db_teams and db_competitions.
 */
#include "people/invitations.h"

#include "world/cricket.h"
#include "competitions/competition.h"
#include "data/tables.h"
#include "people/country.h"
#include "people/generation.h"
#include "people/player.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// An id with no country counts as not playing tests.
bool sidePlaysTests(int32_t id)
{
    return countryExists(id) && db_countries[getCountryIndex(id)].mi_testStatus == 1;
}

int32_t sideOdiStatus(int32_t id)
{
    return countryExists(id) ? db_countries[getCountryIndex(id)].mi_odiStatus : 0;
}

// Only the sides with ids 1, 2 and 3 have busy months. With no game state the month is 0, so no
// side is busy.
bool isBusy(int32_t id, int32_t month)
{
    switch (id) {
    case 3:
        return month == 4 || month == 5;
    case 2:
        return month >= 5 && month <= 8;
    case 1:
        return month == 11 || month == 12 || month == 1 || month == 2;
    default:
        return false;
    }
}

} // namespace

bool acceptsSeriesInvitation(const CCountry& invited, int32_t a)
{
    const int32_t t = invited.mi_id;
    const int32_t month = g_cricket ? g_cricket->mo_date.mi_month : 0;
    const bool busy = isBusy(t, month);

    // Busy months matter only for invited sides with test status, and such a side always refuses
    // an inviter above id 100.
    if (invited.mi_testStatus == 1) {
        if (a > 100)
            return false;
        if (sidePlaysTests(a))
            return !busy && randomDraw(3) == 1;
        if (sideOdiStatus(a) > 4 || busy)
            return false;
        return randomDraw(15) == 3;
    }

    // An 'A' or U19 side invited by a senior side.
    if (t > 200 && a < 100) {
        if (sidePlaysTests(a))
            return true;
        if (sideOdiStatus(a) > 4)
            return false;
        // A failed draw falls through to the later checks, which end in refusal because t is above
        // 100.
        if (randomDraw(2) == 1)
            return true;
    } else if (t > 100 && a < 100) {
        if (sidePlaysTests(a))
            return true;
        if (sideOdiStatus(a) > 4)
            return false;
        if (randomDraw(3) == 1)
            return true;
    }
    // An 'A' or U19 side invited by another 'A' or U19 side.
    if (t > 200 && a > 200) {
        if (randomDraw(3) == 2)
            return true;
    } else if (t > 100 && a > 100) {
        if (randomDraw(3) == 2)
            return true;
    }
    // Any invited id of 100 or more not accepted above is refused. Past this point only invited
    // ids below 100 without test status remain.
    if (t >= 100)
        return false;

    if (invited.mi_odiStatus <= 4) {
        if (a > 200)
            return false;
        // An inviter with id 101..200 is judged by the side 100 below it.
        if (a > 100)
            return sidePlaysTests(a - 100) ? randomDraw(10) < 7 : randomDraw(30) < 3;
        if (sidePlaysTests(a))
            return true;
        if (sideOdiStatus(a) <= 4)
            return randomDraw(3) == 2;
        return randomDraw(40) < 3;
    }
    if (sidePlaysTests(a))
        return true;
    if (sideOdiStatus(a) <= 4 && randomDraw(2) == 1)
        return true;
    return randomDraw(3) == 1;
}

void generateInternationalPlayers(int32_t pass)
{
    static const float kFactors[7] = {1.05f, 1.03f, 0.96f, 0.93f, 0.95f, 0.85f, 1.1f};
    if (!g_cricket) {
        logMessage("generateInternationalPlayers: no game state");
        return;
    }
    const int32_t a = pass == 1 ? 50 : 25;
    // A country that already holds weakFrom or more counted players gets each new player at 45% of
    // the factored quality.
    const int32_t weakFrom = pass == 0 ? 18 : pass == 1 ? 25 : 2;

    // The table grows while players are made; walk it by index.
    for (size_t c = 0; c < db_countries.size(); ++c) {
        const int32_t id = db_countries[c].mi_id;
        const float quality = db_countries[c].mf_quality;
        if (db_countries[c].mi_kind != COUNTRY_KIND_SENIOR)
            continue;
        // Passes 1 and 2 top up only countries that have a side at id+100 or id+200, yet the
        // players are still made under the senior id.
        if (pass == 1 && !countryExists(id + 100))
            continue;
        if (pass == 2 && !countryExists(id + 200))
            continue;

        CPlayerComposition have;
        // n counts only the players present before any are made, so the weakening below applies to
        // all or none of this country's new players.
        int32_t n = 0;
        for (const CPlayer& p : db_players) {
            if (p.mb_excluded || p.mi_nationality != id || p.mb_homeQualifiedAbroad)
                continue;
            if (pass == 2 && p.getAge() > 19)
                continue;
            p.addToComposition(have);
            ++n;
        }

        // Needs in the order players are made: openers, all-rounders, other
        // batsmen, seamers, spinners, keepers.
        struct Need {
            int32_t role;
            int32_t count;
        };
        // With a at 25 (passes 0 and 2), the targets are 4 openers, 3 all-rounders, 7 batsmen, 8
        // seamers, 3 spinners and 3 keepers, less those already held. With a at 50, they are 8, 6,
        // 13, 16, 6 and 6.
        Need needs[6] = {
            {kRoleOpener, 1 + (a * 15) / 100 - have.mi_openers},
            {kRoleAllRounder, 1 + (a * 10) / 100 - have.mi_allRounders},
            {kRoleBatsman, 1 + (a * 25) / 100 - have.mi_batsmen},
            {kRoleSeamer, 1 + (a * 30) / 100 - have.mi_seamers},
            {kRoleSpinner, 1 + (a * 10) / 100 - have.mi_spinners},
            {kRoleKeeper, 1 + (a * 10) / 100 - have.mi_keepers},
        };

        int32_t position = -1;
        // Each round serves the first role in table order that still needs players; a role whose
        // count starts at zero or below is never served.
        for (;;) {
            Need* next = nullptr;
            for (Need& need : needs)
                if (need.count > 0) {
                    next = &need;
                    break;
                }
            if (!next)
                break;
            // The first factor index is drawn at random; after that, indexes cycle through all
            // seven factors and wrap from 6 to 0.
            position = position < 0 ? randomDraw(6) : (position + 1) % 7;
            float value = quality * kFactors[position];
            if (n >= weakFrom)
                value *= 0.45f;
            const int32_t made = createRandomPlayer(id, pass == 2 ? kAgeClassYouth : kAgeClassSenior, next->role, value,
                                                    -1, 0);
            --next->count;
            if (made < 0)
                break; // no game state: nothing can be made
        }
    }
}

int32_t countTeamsOfCountry(int32_t countryId, int32_t kind)
{
    int32_t teamKind;
    switch (kind) {
    case 0:
        teamKind = TEAM_KIND_SENIOR;
        break;
    case 1:
        teamKind = TEAM_KIND_SECOND_XI;
        break;
    case 2:
        teamKind = TEAM_KIND_U19;
        break;
    default:
        // Any other kind returns 0 without scanning the clubs.
        return 0;
    }
    int32_t count = 0;
    for (const CTeam& team : db_teams)
        if (team.mi_country == countryId && team.mi_kind == teamKind)
            ++count;
    return count;
}

int32_t countFlaggedTeamsOfCountry(int32_t countryId)
{
    int32_t count = 0;
    for (const CTeam& team : db_teams)
        if (team.mi_country == countryId && team.mb_offered == 1)
            ++count;
    return count;
}

int32_t countActiveCompetitionsOfSide(int32_t sideId)
{
    int32_t count = 0;
    for (const CCompetition& c : db_competitions)
        if (c.mi_id < 500 && c.mb_active && c.mi_country == sideId)
            ++count;
    return count;
}
