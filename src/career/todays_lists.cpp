/*
 * Turns today's fixtures and the match table into the index rows of the today's fixtures and
 * scoreboard screens, and answers whether the user has a part in today's play. Each builder clears
 * its global row list and keeps every entry whose test passes under the filter code, in source
 * order. The scoreboard rows are then sorted by competition key. Last, each builder calls the
 * screen's callback if one is set. FILTER_LOCAL_AND_INT sends each entry to the tests measured
 * against todaysUserCountry, which is worked out once per build; other codes test competition id
 * ranges and ground or competition countries. All table lookups go through the guards below, which
 * answer kNoCountry or null on an empty table.
 */
#include "career/todays_lists.h"

#include <algorithm>

#include "data/helpers.h"
#include "world/cricket.h"
#include "career/day_fixtures.h"
#include "competitions/competition.h"
#include "competitions/fixture.h"
#include "data/places.h"
#include "data/tables.h"
#include "match/match.h"
#include "people/country.h"
#include "people/staff.h"
#include "people/team.h"

std::vector<int32_t> g_todaysRows;
// Starts as Local & Int, so the stored code has that value before either builder has run.
int32_t g_todaysFilter = FILTER_LOCAL_AND_INT;
std::vector<int32_t> g_scoreboardRows;
TodaysListWidgets g_todaysListWidgets;

namespace {

// A country no side has: what a lookup in an empty table answers.
constexpr int32_t kNoCountry = -9999;
// Only the first 14 knockout slots are scanned by knockoutHasUserClub, whatever the array holds
// beyond them.
constexpr int kKnockoutSlotsLooked = 14;

// Lookups by id answer the first record when no record has the id, as the
// id lookups do; an empty table answers nothing.
int32_t clubCountry(int32_t club)
{
    if (db_teams.empty())
        return kNoCountry;
    return db_teams[static_cast<size_t>(getTeamIndex(club))].mi_country;
}

int32_t clubParent(int32_t club)
{
    if (db_teams.empty())
        return kNoCountry;
    const CTeam& t = db_teams[static_cast<size_t>(getTeamIndex(club))];
    // 2nd XI and U19 sides answer their parent's id and other sides their own, so a club and its
    // affiliates give one value. For example, a U19 side with parent 1040 answers 1040, the same
    // as club 1040 itself.
    return (t.mi_kind == TEAM_KIND_SECOND_XI || t.mi_kind == TEAM_KIND_U19) ? t.mi_parent : t.mi_id;
}

int32_t groundCountry(int32_t ground)
{
    if (db_grounds.empty())
        return kNoCountry;
    return db_grounds[static_cast<size_t>(getGroundIndex(ground))].mi_country;
}

const CCompetition* competitionOf(int32_t id)
{
    if (db_competitions.empty())
        return nullptr;
    return &db_competitions[static_cast<size_t>(getCompetitionIndex(id))];
}

int32_t competitionCountry(int32_t id)
{
    const CCompetition* c = competitionOf(id);
    return c ? c->mi_country : kNoCountry;
}

// The country of the club in the competition's first team slot.
int32_t firstEntrantCountry(int32_t id)
{
    const CCompetition* c = competitionOf(id);
    return c ? clubCountry(c->mai_teams[0]) : kNoCountry;
}

bool knockoutHasUserClub(int32_t id, int32_t userCountry)
{
    const CCompetition* c = competitionOf(id);
    if (!c)
        return false;
    // Empty slots hold -1 and are skipped before any lookup. Without that check, an unknown id
    // would be answered with the first team's country and could match the user's.
    for (int k = 0; k < kKnockoutSlotsLooked; ++k)
        if (c->mai_knockout[k] != -1 && clubCountry(c->mai_knockout[k]) == userCountry)
            return true;
    return false;
}


// These id ranges are inclusive and are shared by every filter below: 505 to 549, 502 to 504, and
// the three ids 65 to 67.
bool isTournament(int32_t c)
{
    return c >= 505 && c <= 549;
}

bool isTourMatch(int32_t c)
{
    return c >= 502 && c <= 504;
}

bool isNamedLocal(int32_t c)
{
    return c == 65 || c == 66 || c == 67;
}

// The entries a filter other than "Local & Int" takes.
bool fixtureByFilter(const CFixture& f, int32_t filter)
{
    const int32_t c = f.mi_compo;
    // International takes 500, 501, the isTournament range and 600 upward. A country filter takes
    // a ground in that country, or, for ids below 490, a competition of that country. For example,
    // with filter 3, a fixture in competition 120 (country 3) at a ground in country 5 is taken.
    if (filter == FILTER_ALL_GAMES)
        return true;
    if (filter == FILTER_INTERNATIONAL)
        return c == 500 || c == 501 || isTournament(c) || c >= 600;
    if (filter >= 1 && filter <= 10)
        return groundCountry(f.mi_ground) == filter || (c < 490 && competitionCountry(c) == filter);
    return false;
}

bool fixtureLocalAndInt(const CFixture& f, int32_t userCountry)
{
    const int32_t c = f.mi_compo;
    const int type = fixtureMatchType(f);
    // The first test is whether the coach handles either side's duty for this match type; the id
    // tests below can only set the flag, never clear it.
    bool flag = isDutyHandledByCoach(f.mi_homeTeam, type) || isDutyHandledByCoach(f.mi_awayTeam, type);
    if (isNamedLocal(c) || c == 500 || c == 501 || c >= 600 || isTournament(c)) {
        flag = true;
    } else {
        bool tour = false;
        if (isTourMatch(c)) {
            if (clubCountry(f.mi_homeTeam) == userCountry) {
                // A tour match is the user's when the home club is in his country or the coach
                // controls the away side.
                flag = tour = true;
            } else if (isTeamControlledByCoach(f.mi_awayTeam, 0)) {
                flag = tour = true;
            }
        }
        // tour is set only when the tour test took the match, so an untaken tour match still gets
        // the first-entrant test.
        if (!tour && firstEntrantCountry(c) == userCountry)
            flag = true;
    }
    const CCompetition* compo = competitionOf(c);
    const int32_t format = compo ? compo->mi_format : 0;
    // Formats 5, 6 and 9 veto every take above, including the forced ids. A missing competition
    // gives format 0 and no veto.
    if (flag && (format == 5 || format == 6 || format == 9))
        flag = false;
    // The shared-duty and knockout tests come after the veto, so they take a fixture whatever its
    // format. Only the home team is checked for a shared duty.
    if (!flag && isDutySharedWithCoach(f.mi_homeTeam, formatGroupOfMatchType(format)))
        flag = true;
    if (knockoutHasUserClub(c, userCountry))
        flag = true;
    return flag;
}

bool inProgressByFilter(const CMatch& m, int32_t filter)
{
    const int32_t c = m.mi_competition;
    if (filter == FILTER_ALL_GAMES)
        return true;
    // Unlike the fixture and scoreboard tests, international here leaves out the isTournament ids,
    // and a country filter looks at the ground only.
    if (filter == FILTER_INTERNATIONAL)
        return c == 500 || c == 501 || c >= 600;
    if (filter >= 1 && filter <= 10)
        return groundCountry(m.mi_ground) == filter;
    return false;
}

bool inProgressLocalAndInt(const CMatch& m, int32_t userCountry)
{
    const int32_t c = m.mi_competition;
    if (c == 500 || c == 501 || c >= 600)
        return true;
    if (isTourMatch(c)) {
        // With a club, the coach is judged on team1's country; without one, only by his
        // international post being team2's id. No coach means no tour match is taken.
        const CCoach* coach = userCoach();
        if (coach && coach->mi_club > 0)
            return clubCountry(m.mi_team1) == userCountry;
        return coach && coach->mi_countryPost > 0 && coach->mi_countryPost == m.mi_team2;
    }
    return firstEntrantCountry(c) == userCountry;
}

bool scoreboardByFilter(const CMatch& m, int32_t filter)
{
    const int32_t c = m.mi_competition;
    if (filter == FILTER_ALL_GAMES)
        return true;
    if (filter == FILTER_INTERNATIONAL)
        return c == 500 || c == 501 || isTournament(c) || c >= 600;
    if (filter >= 1 && filter <= 10)
        return groundCountry(m.mi_ground) == filter || (c < 490 && competitionCountry(c) == filter);
    return false;
}

bool scoreboardLocalAndInt(const CMatch& m, int32_t userCountry)
{
    const int32_t c = m.mi_competition;
    bool flag = false;
    if (isNamedLocal(c) || c == 500 || c == 501 || isTournament(c) || c >= 600) {
        flag = true;
    } else if (isTourMatch(c)) {
        flag = clubCountry(m.mi_team1) == userCountry || isTeamControlledByCoach(m.mi_team2, 0);
    } else if (c < 490 && competitionCountry(c) == 99) {
        flag = true;
    }
    if (knockoutHasUserClub(c, userCountry))
        flag = true;
    // A match flagged as holding a user side is taken whatever the tests above found.
    return flag || m.mb_userSide1 || m.mb_userSide2;
}

int32_t scoreboardKey(int32_t row)
{
    if (row < 0 || static_cast<size_t>(row) >= db_matches.size() || !db_matches[static_cast<size_t>(row)])
        return 0;
    const int32_t c = db_matches[static_cast<size_t>(row)]->mi_competition;
    // The key moves 520 to 529 up to 1020 to 1029, so those ids sort after every other id; 525,
    // for example, lands after 600. Bad or null rows key 0 and sort first.
    return (c >= 520 && c <= 529) ? c + 500 : c;
}

} // namespace

int32_t todaysUserCountry()
{
    const CCoach* coach = userCoach();
    if (!coach)
        return 99;
    // Club comes before international post. An empty team table answers 99 here rather than
    // kNoCountry.
    if (coach->mi_club >= 1)
        return db_teams.empty() ? 99 : clubCountry(coach->mi_club);
    if (coach->mi_countryPost > 0)
        return coach->mi_countryPost;
    return 99;
}

void buildTodaysFixtureRows(int32_t filter)
{
    g_todaysRows.clear();
    g_todaysFilter = filter;
    // Other filters never read the user country, so 0 is passed to them unused.
    const int32_t user = filter == FILTER_LOCAL_AND_INT ? todaysUserCountry() : 0;
    for (size_t i = 0; i < g_todaysFixtures.size(); ++i) {
        const CFixture& f = g_todaysFixtures[i];
        const bool take = filter == FILTER_LOCAL_AND_INT ? fixtureLocalAndInt(f, user) : fixtureByFilter(f, filter);
        if (take)
            g_todaysRows.push_back(static_cast<int32_t>(i));
    }
    // 12 is the count the fixture screen's range leaves out for this list.
    if (g_todaysListWidgets.fixtureRowsBuilt)
        g_todaysListWidgets.fixtureRowsBuilt(g_todaysRows.size(), 12);
}

void buildInProgressRows(int32_t filter)
{
    g_todaysRows.clear();
    g_todaysFilter = filter;
    const int32_t user = filter == FILTER_LOCAL_AND_INT ? todaysUserCountry() : 0;
    for (size_t i = 0; i < db_matches.size(); ++i) {
        const CMatch* m = db_matches[i];
        // Null slots are skipped, so rows stay positions in db_matches and can skip numbers.
        if (!m)
            continue;
        const bool take = filter == FILTER_LOCAL_AND_INT ? inProgressLocalAndInt(*m, user) : inProgressByFilter(*m, filter);
        if (take)
            g_todaysRows.push_back(static_cast<int32_t>(i));
    }
    if (g_todaysListWidgets.fixtureRowsBuilt)
        g_todaysListWidgets.fixtureRowsBuilt(g_todaysRows.size(), 3);
}

void buildTodaysScoreboardRows(int32_t filter)
{
    // The building callback runs before the rows are cleared, and the built callback runs only
    // after sorting, so the count it gets is the final one.
    if (g_todaysListWidgets.scoreboardRowsBuilding)
        g_todaysListWidgets.scoreboardRowsBuilding();
    g_scoreboardRows.clear();
    const int32_t user = filter == FILTER_LOCAL_AND_INT ? todaysUserCountry() : 0;
    for (size_t i = 0; i < db_matches.size(); ++i) {
        const CMatch* m = db_matches[i];
        if (!m)
            continue;
        const bool take = filter == FILTER_LOCAL_AND_INT ? scoreboardLocalAndInt(*m, user) : scoreboardByFilter(*m, filter);
        if (take)
            g_scoreboardRows.push_back(static_cast<int32_t>(i));
    }
    // std::sort is not stable, so matches sharing a key can come out in any order between builds.
    std::sort(g_scoreboardRows.begin(), g_scoreboardRows.end(), compareTodaysRows);
    if (g_todaysListWidgets.scoreboardRowsBuilt)
        g_todaysListWidgets.scoreboardRowsBuilt(g_scoreboardRows.size());
}

bool compareTodaysRows(int32_t a, int32_t b)
{
    return scoreboardKey(a) < scoreboardKey(b);
}

bool isUserTeamPlayingToday()
{
    for (const CFixture& f : g_todaysFixtures) {
        const int type = fixtureMatchType(f);
        // This is the same duty test that opens fixtureLocalAndInt, here without the format veto
        // or the other tests.
        if (isDutyHandledByCoach(f.mi_homeTeam, type) || isDutyHandledByCoach(f.mi_awayTeam, type))
            return true;
    }
    return false;
}

bool isCoachInvolvedToday()
{
    const CCoach* coach = userCoach();
    if (!coach)
        return false;
    // Without a post of a kind, no side's parent is his.
    const int32_t club = coach->mi_club >= 1 ? coach->mi_club : kNoCountry - 1;
    // kNoCountry - 1 differs from the kNoCountry that clubParent answers on an empty table, so an
    // empty table cannot make a fixture match.
    const int32_t country = coach->mi_countryPost >= 1 ? coach->mi_countryPost : kNoCountry - 1;
    for (const CFixture& f : g_todaysFixtures) {
        const int32_t c = f.mi_compo;
        // Ids below 500 match when either side is, or is an affiliate of, the coach's club. For
        // example, a 2nd XI whose parent is his club counts.
        if (c < 500) {
            if (clubParent(f.mi_homeTeam) == club || clubParent(f.mi_awayTeam) == club)
                return true;
        } else if (c == 500 || c == 501 || isTournament(c) || c >= 600) {
            if (seniorSide(f.mi_homeTeam) == country || seniorSide(f.mi_awayTeam) == country)
                return true;
        } else {
            // Ids that fall here (502 to 504 and 550 to 599) check the away side against the
            // national post and the home side against the club.
            if (seniorSide(f.mi_awayTeam) == country || clubParent(f.mi_homeTeam) == club)
                return true;
        }
    }
    return false;
}
