#include "career/club_selection.h"

#include <cstdint>

#include "world/cricket.h"
#include "competitions/competition.h"
#include "competitions/fixture.h"
#include "data/tables.h"
#include "people/player.h"
#include "people/team.h"

namespace {

bool validTeamIndex(int32_t index)
{
    return index >= 0 && static_cast<size_t>(index) < db_teams.size();
}

// Year, month and day as one number, for ordering dates.
int64_t dateKey(const CDate& date)
{
    return static_cast<int64_t>(date.mi_year) * 10000 + date.mi_month * 100 + date.mi_day;
}

int32_t competitionFormat(int32_t competition)
{
    if (!competitionExists(competition))
        return 0;
    return getCompetition(getCompetitionIndex(competition)).mi_format;
}

} // namespace

CXiProblems countXiProblems(int32_t teamIndex)
{
    CXiProblems problems;
    if (!validTeamIndex(teamIndex))
        return problems;
    const CTeam& team = db_teams[static_cast<size_t>(teamIndex)];
    const int32_t format = team.mi_xiFormat;
    if (format < 0 || format >= kFormats)
        return problems;
    for (int slot = 0; slot < kXiSlots; ++slot) {
        const int32_t index = team.mi_xi[format][slot];
        if (index < 0 || static_cast<size_t>(index) >= db_players.size())
            continue;
        const CPlayer& player = db_players[static_cast<size_t>(index)];
        if (!player.isEligibleFor(team.mi_country))
            ++problems.ineligible;
        if (player.mb_injured == 1)
            ++problems.injured;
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
    CNextFixtures next;
    if (!g_cricket)
        return next;
    const int64_t today = dateKey(g_cricket->mo_date);
    int64_t best[4] = {INT64_MAX, INT64_MAX, INT64_MAX, INT64_MAX};
    for (size_t i = 0; i < db_fixtures.size(); ++i) {
        const CFixture& f = db_fixtures[i];
        if (f.mi_homeTeam != side && f.mi_awayTeam != side)
            continue;
        if (f.mi_state == kFixtureReleased || f.mi_state == kFixturePlayed || f.mi_state == kFixtureCancelled)
            continue;
        const int64_t key = dateKey(f.mo_date);
        if (key < today)
            continue;
        const int32_t position = static_cast<int32_t>(i);
        if (f.mi_compo < 500) {
            const int32_t format = competitionFormat(f.mi_compo);
            int slot = -1;
            if (format == 3 || format == 5)
                slot = 1;
            else if (format == 4 || format == 6)
                slot = 2;
            else if (format == 7 || format == 9)
                slot = 3;
            if (slot > 0 && key < best[slot]) {
                best[slot] = key;
                (slot == 1 ? next.firstClass : slot == 2 ? next.oneDay : next.twenty) = position;
            }
        }
        if (key < best[0]) {
            best[0] = key;
            next.any = position;
        }
    }
    return next;
}

bool fixtureXiFormat(int32_t fixture, CFixtureFormat& out)
{
    if (fixture < 0 || static_cast<size_t>(fixture) >= db_fixtures.size())
        return false;
    const int32_t c = db_fixtures[static_cast<size_t>(fixture)].mi_compo;
    out.competition = c;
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
    if (!fixtureXiFormat(nextFixture, found)) {
        if (nextFixture >= 0 && static_cast<size_t>(nextFixture) < db_fixtures.size())
            chosen.competition = db_fixtures[static_cast<size_t>(nextFixture)].mi_compo;
        return chosen;
    }
    db_teams[static_cast<size_t>(teamIndex)].mi_xiFormat = found.format;
    return found;
}
