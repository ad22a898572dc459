/*
 * Answers questions about a club's next match from its team sheet and the fixture list. Problems
 * in the XI are counted from the team's current format; the next fixtures come from
 * findNextFixture, run with one predicate for any match and one for each format class. The format
 * a fixture asks for is read from its competition id, and choosing it writes that format back into
 * the team. Every index is checked against db_teams, db_players or db_fixtures before use, and an
 * out-of-range index gives the default result.
 */
#include "career/club_selection.h"

#include <cstdint>

#include "world/cricket.h"
#include "competitions/competition.h"
#include "competitions/fixture.h"
#include "competitions/next_fixture.h"
#include "data/tables.h"
#include "people/player.h"
#include "people/team.h"

namespace {

bool validTeamIndex(int32_t index)
{
    // The sign is checked before the cast to size_t, so a negative index cannot wrap round to a
    // huge one that passes the size test.
    return index >= 0 && static_cast<size_t>(index) < db_teams.size();
}

} // namespace

CXiProblems countXiProblems(int32_t teamIndex)
{
    CXiProblems problems;
    if (!validTeamIndex(teamIndex))
        return problems;
    const CTeam& team = db_teams[static_cast<size_t>(teamIndex)];
    const int32_t format = team.mi_xiFormat;
    // A format outside 0 to kFormats - 1 would index past mi_xi, so it gives empty counts.
    if (format < 0 || format >= kFormats)
        return problems;
    for (int slot = 0; slot < kXiSlots; ++slot) {
        const int32_t index = team.mi_xi[format][slot];
        if (index < 0 || static_cast<size_t>(index) >= db_players.size())
            continue;
        const CPlayer& player = db_players[static_cast<size_t>(index)];
        // A player can count in more than one category: an ineligible player who is also injured
        // adds one to both.
        if (!player.isEligibleFor(team.mi_country))
            ++problems.ineligible;
        if (player.mb_injured == 1)
            ++problems.injured;
        // Away kind 1 always counts; kind 500 counts unless the team is class 3, and kind 501
        // unless it is class 4. For example, a player away with kind 500 in a class-3 side is not
        // counted.
        if ((player.mb_away == 1 &&
             (player.mi_awayKind == 1 || (player.mi_awayKind == 500 && team.mi_class != 3) ||
              (player.mi_awayKind == 501 && team.mi_class != 4))) ||
            player.mb_restedByCountry == 1)
            ++problems.unavailable;
    }
    return problems;
}

CNextFixtures findNextFixtures(int32_t side)
{
    auto plays = [side](const CFixture& f) { return f.mi_homeTeam == side || f.mi_awayTeam == side; };
    // The ordinary competitions' fixtures of one match format group.
    auto inFormats = [&plays](int32_t a, int32_t b) {
        // The inner lambda holds plays by reference, which is valid only because each predicate is
        // used within this call.
        return [&plays, a, b](const CFixture& f) {
            // Competitions 500 and above are left out of the three class searches but still count
            // for next.any.
            if (!plays(f) || f.mi_compo >= 500)
                return false;
            const int32_t format = competitionFormat(f.mi_compo);
            return format == a || format == b;
        };
    };
    CNextFixtures next;
    next.any = findNextFixture(plays);
    next.firstClass = findNextFixture(inFormats(3, 5));
    next.oneDay = findNextFixture(inFormats(4, 6));
    next.twenty = findNextFixture(inFormats(7, 9));
    return next;
}

bool fixtureXiFormat(int32_t fixture, CFixtureFormat& out)
{
    if (fixture < 0 || static_cast<size_t>(fixture) >= db_fixtures.size())
        return false;
    const int32_t c = db_fixtures[static_cast<size_t>(fixture)].mi_compo;
    out.competition = c;
    // Ids below 490 take their format from the competition; from 490 up only the listed ids are
    // known. For example, 499 gives format 2, group 7, and 500 gives false.
    if (c < 490) {
        switch (competitionFormat(c)) {
        case 3:
        case 5: out.format = 0; out.group = 3; return true;
        case 4:
        case 6: out.format = 1; out.group = 4; return true;
        case 7:
        case 9: out.format = 2; out.group = 7; return true;
        default: return false;
        }
    }
    switch (c) {
    case 502:
    case 504:
    case 494:
    case 495:
    case 496:
    case 497: out.format = 0; out.group = 3; return true;
    case 503:
    case 498: out.format = 1; out.group = 4; return true;
    case 499: out.format = 2; out.group = 7; return true;
    default: return false;
    }
}

CFixtureFormat chooseNextFixtureFormat(int32_t teamIndex, int32_t nextFixture)
{
    CFixtureFormat chosen;
    if (!validTeamIndex(teamIndex))
        return chosen;
    CFixtureFormat found;
    // On failure the result keeps format 0, group 3, and carries the fixture's competition id only
    // when the fixture index is valid.
    if (!fixtureXiFormat(nextFixture, found)) {
        if (nextFixture >= 0 && static_cast<size_t>(nextFixture) < db_fixtures.size())
            chosen.competition = db_fixtures[static_cast<size_t>(nextFixture)].mi_compo;
        return chosen;
    }
    // The team's XI format changes only when the fixture's format was found.
    db_teams[static_cast<size_t>(teamIndex)].mi_xiFormat = found.format;
    return found;
}
