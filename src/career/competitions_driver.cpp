// The daily competitions driver: the dated events of the competitions'
// calendars, and the tours under way advanced by a day.
#include <vector>

#include "world/cricket.h"
#include "career/day_steps.h"
#include "career/season_end.h"
#include "competitions/competition.h"
#include "competitions/fixture.h"
#include "competitions/tour.h"
#include "data/date.h"
#include "data/tables.h"
#include "people/team.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

bool selectorMatches(int32_t selector, int32_t season)
{
    // -1 matches even seasons, -2 odd ones and -3 every season; any other value matches only that
    // season number, so selector 7 runs only in season 7.
    if (selector == -1)
        return season % 2 == 0;
    if (selector == -2)
        return season % 2 != 0;
    if (selector == -3)
        return true;
    return selector == season;
}

// The sorted table of a competition (an unknown id reads the first one).
CCompetition& sortedTable(int32_t id)
{
    CCompetition& c = getCompetition(getCompetitionIndex(id));
    // Sorts the stored competition's standings in place, so every read made through this function
    // sees sorted rows.
    c.sortStandings();
    return c;
}

int32_t rowTeam(const CCompetition& c, size_t row)
{
    // A row past the end of the table gives -1.
    return row < c.mvo_standings.size() ? c.mvo_standings[row].mi_team : -1;
}

// The better of two rows by points, then runs for; ties go to the later one.
const CStandingsRow* better(const CStandingsRow* a, const CStandingsRow* b)
{
    if (a->mi_points != b->mi_points)
        return a->mi_points > b->mi_points ? a : b;
    if (a->mi_runsFor != b->mi_runsFor)
        return a->mi_runsFor > b->mi_runsFor ? a : b;
    // When both points and runs are equal, b wins.
    return b;
}

// The best of the three leagues' second-placed sides: the most points; runs
// for decide only when all three have the same points. Any other tie goes to
// the later league.
const CStandingsRow& bestOfThreeSeconds(const CStandingsRow& a, const CStandingsRow& b, const CStandingsRow& c)
{
    // Runs for decide only when all three points totals are equal.
    const bool level = a.mi_points == b.mi_points && b.mi_points == c.mi_points;
    auto ahead = [level](const CStandingsRow& x, const CStandingsRow& y) {
        return level ? x.mi_runsFor > y.mi_runsFor : x.mi_points > y.mi_points;
    };
    // The search starts from c and uses strict comparisons, so ties go to the later league. For
    // example, with points 10, 12 and 12, b does not beat c, and c is returned.
    const CStandingsRow* best = &c;
    if (ahead(b, *best))
        best = &b;
    if (ahead(a, *best))
        best = &a;
    return *best;
}

void carrySide(const CCompoEvent& e, CCompetition& dest)
{
    const int32_t sourceId = e.mai_args[0];
    const int32_t place = e.mai_args[1];
    int32_t side = -1;
    CCompetition& source = sortedTable(sourceId);
    // A place of -1 takes knockout slot 14; -2 takes whichever of slots 12 and 13 differs from
    // slot 14; 1 to 4 take that row of the sorted table. Any other place, or a table too short,
    // leaves -1.
    if (place == -1) {
        side = source.mai_knockout[14];
    } else if (place == -2) {
        side = source.mai_knockout[14] == source.mai_knockout[12] ? source.mai_knockout[13] : source.mai_knockout[12];
    } else if (place >= 1 && place <= 4 && source.mvo_standings.size() >= static_cast<size_t>(place)) {
        side = source.mvo_standings[static_cast<size_t>(place - 1)].mi_team;
    }
    if (side == -1)
        side = pickRandomTeamNotInCompetition(source.mi_country, dest.mi_id);
    const int32_t slot = e.mai_args[2];
    // Slots -1 and -2 fill knockout 12 and 13; -3 to -6 fill 8 to 11; -7 to -14 fill 0 to 7; 1 to
    // 9 fill teams 0 to 8. Any other value changes nothing. For example, slot -9 writes knockout
    // 2.
    if (slot == -1 || slot == -2)
        dest.mai_knockout[12 + (-slot - 1)] = side;
    else if (slot <= -3 && slot >= -6)
        dest.mai_knockout[8 + (-slot - 3)] = side;
    else if (slot <= -7 && slot >= -14)
        dest.mai_knockout[-slot - 7] = side;
    else if (slot >= 1 && slot <= 9)
        dest.mai_teams[slot - 1] = side;
}

void quartersFromThree(const CCompoEvent& e, CCompetition& dest)
{
    const int32_t ids[3] = {e.mai_args[0], e.mai_args[1], e.mai_args[2]};
    bool ok = true;
    // All three leagues must exist and have at least three rows. Otherwise the stage is still set
    // to 3, but no fixtures are made.
    for (int32_t id : ids)
        ok = ok && competitionExists(id) && sortedTable(id).mvo_standings.size() >= 3;
    if (!ok) {
        logMessage("Error grabbing quarters from 3 diff leagues");
        dest.mi_knockoutStage = 3;
        return;
    }
    const CCompetition& a = sortedTable(ids[0]);
    const CCompetition& b = sortedTable(ids[1]);
    const CCompetition& c = sortedTable(ids[2]);
    dest.mai_teams[0] = rowTeam(a, 0);
    // The two best thirds: the worst of the three drops out, ties going to
    // the later league.
    const CStandingsRow* thirds[3] = {&a.mvo_standings[2], &b.mvo_standings[2], &c.mvo_standings[2]};
    auto worse = [](const CStandingsRow* x, const CStandingsRow* y) { return better(x, y) == x ? y : x; };
    // The worst third is found by two pairwise comparisons. For example, if a's and b's thirds are
    // level on points and runs, b's counts as the better one, so a's can be the one that drops
    // out.
    const CStandingsRow* worst = worse(thirds[0], worse(thirds[1], thirds[2]));
    // The pool holds the three leagues' firsts, their seconds and the two remaining thirds: eight
    // sides, the number passed to randomDraw.
    std::vector<int32_t> qualifiers = {rowTeam(a, 0), rowTeam(b, 0), rowTeam(c, 0),
                                       rowTeam(a, 1), rowTeam(b, 1), rowTeam(c, 1)};
    for (const CStandingsRow* t : thirds)
        if (t != worst)
            qualifiers.push_back(t->mi_team);
    std::vector<bool> used(qualifiers.size(), false);
    auto draw = [&]() {
        // Every row names a side; the draw ends within a bounded number of tries.
        for (int tries = 0; tries < 100000; ++tries) {
            const int k = randomDraw(8);
            if (!used[static_cast<size_t>(k)]) {
                used[static_cast<size_t>(k)] = true;
                return qualifiers[static_cast<size_t>(k)];
            }
        }
        for (size_t k = 0; k < used.size(); ++k)
            if (!used[k]) {
                used[k] = true;
                return qualifiers[k];
            }
        return -1;
    };
    CDate date;
    // Fixtures get the first round's date only when the competition has round dates; the season is
    // set either way.
    const bool dated = !dest.mvo_roundDates.empty();
    if (dated)
        makeSeasonDate(g_cricket->mo_date.mi_season, dest.mvo_roundDates[0].mi_day, date);
    for (int k = 0; k < 4; ++k) {
        const int32_t home = draw();
        const int32_t away = draw();
        // Pair k goes into knockout slots 2k and 2k+1.
        dest.mai_knockout[2 * k] = home;
        dest.mai_knockout[2 * k + 1] = away;
        CFixture f;
        // The number is the list size plus one, taken before the fixture is added, so each new
        // fixture numbers one above the last.
        f.mi_number = static_cast<int32_t>(db_fixtures.size()) + 1;
        f.mi_homeTeam = home;
        f.mi_awayTeam = away;
        f.mi_compo = dest.mi_id;
        f.mi_round = -84;
        f.mi_state = 0;
        const int32_t ti = getTeamIndex(home);
        // The ground is set only when the home side's team index is valid.
        if (ti >= 0 && static_cast<size_t>(ti) < db_teams.size())
            f.mi_ground = db_teams[static_cast<size_t>(ti)].mi_homeGround;
        if (dated)
            f.mo_date = date;
        f.mo_date.mi_season = g_cricket->mo_date.mi_season;
        addFixture(f);
    }
    dest.mi_knockoutStage = 3;
}

void carryOut(const CCompoEvent& e, CCompetition& c)
{
    const int32_t* a = e.mai_args;
    switch (e.mi_code) {
    case 2: c.drawQuarterFinals(); break;
    case 3: c.drawSemiFinals(); break;
    case 4: c.drawFinal(); break;
    case 11: c.drawRound2(); break;
    case 12: c.drawRound1(); break;
    case 19: c.drawSemisFromLeague(); break;
    case 20: c.drawFinalFromLeague(); break;
    case 21:
    case 22: {
        // Code 21 needs two rows in each table and code 22 needs one.
        const size_t need = e.mi_code == 21 ? 2 : 1;
        if (!competitionExists(a[0]) || !competitionExists(a[1])) {
            logMessage("Error competition doesn't exist");
            break;
        }
        const CCompetition& A = sortedTable(a[0]);
        const CCompetition& B = sortedTable(a[1]);
        if (A.mvo_standings.size() < need || B.mvo_standings.size() < need) {
            logMessage("error with size of competitions selected");
            break;
        }
        if (e.mi_code == 21) {
            // The semi-final slots cross the leagues: A's first with B's second, and B's first
            // with A's second.
            c.mai_knockout[8] = rowTeam(A, 0);
            c.mai_knockout[9] = rowTeam(B, 1);
            c.mai_knockout[10] = rowTeam(B, 0);
            c.mai_knockout[11] = rowTeam(A, 1);
            c.drawSemiFinals();
        } else {
            c.mai_knockout[12] = rowTeam(A, 0);
            c.mai_knockout[13] = rowTeam(B, 0);
            c.drawFinal();
        }
        break;
    }
    case 23: quartersFromThree(e, c); break;
    case 24: {
        const CCompetition& A = sortedTable(a[0]);
        const CCompetition& B = sortedTable(a[1]);
        const CCompetition& C = sortedTable(a[2]);
        const CCompetition& D = sortedTable(a[3]);
        // When a table has fewer than two rows, the slots keep their earlier sides and the
        // quarter-final draw still runs.
        if (A.mvo_standings.size() >= 2 && B.mvo_standings.size() >= 2 && C.mvo_standings.size() >= 2 &&
            D.mvo_standings.size() >= 2) {
            const int32_t slots[8] = {rowTeam(A, 0), rowTeam(D, 1), rowTeam(D, 0), rowTeam(A, 1),
                                      rowTeam(C, 0), rowTeam(B, 1), rowTeam(B, 0), rowTeam(C, 1)};
            for (int k = 0; k < 8; ++k)
                c.mai_knockout[k] = slots[k];
        }
        c.drawQuarterFinals();
        break;
    }
    case 25: {
        const CCompetition& A = sortedTable(a[0]);
        const CCompetition& B = sortedTable(a[1]);
        if (A.mvo_standings.size() >= 4 && B.mvo_standings.size() >= 4) {
            // Slots pair A's 1st with B's 4th, B's 2nd with A's 3rd, A's 2nd with B's 3rd, and B's
            // 1st with A's 4th.
            const int32_t slots[8] = {rowTeam(A, 0), rowTeam(B, 3), rowTeam(B, 1), rowTeam(A, 2),
                                      rowTeam(A, 1), rowTeam(B, 2), rowTeam(B, 0), rowTeam(A, 3)};
            for (int k = 0; k < 8; ++k)
                c.mai_knockout[k] = slots[k];
        }
        c.drawQuarterFinals();
        break;
    }
    case 26: {
        // Existence is checked before any table is sorted, and the size checks stop at the first
        // failure.
        bool ok = competitionExists(a[0]) && competitionExists(a[1]) && competitionExists(a[2]);
        for (int k = 0; ok && k < 3; ++k)
            ok = sortedTable(a[k]).mvo_standings.size() >= 2;
        if (!ok) {
            logMessage("Error grabbing semis from 3 diff leagues");
            break;
        }
        const CCompetition& A = sortedTable(a[0]);
        const CCompetition& B = sortedTable(a[1]);
        const CCompetition& C = sortedTable(a[2]);
        c.mai_knockout[8] = rowTeam(A, 0);
        c.mai_knockout[9] = rowTeam(B, 0);
        c.mai_knockout[10] = rowTeam(C, 0);
        // The fourth semi-final slot goes to the best second-placed side of the three leagues.
        c.mai_knockout[11] = bestOfThreeSeconds(A.mvo_standings[1], B.mvo_standings[1], C.mvo_standings[1]).mi_team;
        c.drawSemiFinals();
        break;
    }
    case 27: carrySide(e, c); break;
    case 28:
        // begin is called before start.
        c.begin();
        c.start();
        break;
    default: return;
    }
}

bool isKnownCode(int32_t code)
{
    // The same set of codes as carryOut handles. Events with other codes are skipped here and
    // never marked done.
    return (code >= 2 && code <= 4) || code == 11 || code == 12 || (code >= 19 && code <= 28);
}

} // namespace

int32_t pickRandomTeamNotInCompetition(int32_t countryId, int32_t compoId)
{
    // With no teams there is nothing to pick, so the result is -1.
    if (db_teams.empty())
        return -1;
    // A competition that does not exist gives null, and then no team counts as in it.
    const CCompetition* c =
        competitionExists(compoId) ? &getCompetition(getCompetitionIndex(compoId)) : nullptr;
    auto inCompo = [c](int32_t side) {
        if (!c)
            return false;
        for (int32_t t : c->mai_teams)
            if (t == side)
                return true;
        for (int32_t t : c->mai_knockout)
            if (t == side)
                return true;
        return false;
    };
    // The search prefers the country's teams that are not in the competition, then any team that
    // is not in it, then the first team even if it is.
    std::vector<int32_t> list;
    for (const CTeam& t : db_teams)
        if (t.mi_country == countryId && !inCompo(t.mi_id))
            list.push_back(t.mi_id);
    if (list.empty())
        for (const CTeam& t : db_teams)
            if (!inCompo(t.mi_id))
                list.push_back(t.mi_id);
    if (list.empty())
        return db_teams.front().mi_id;
    return list[static_cast<size_t>(randomDraw(static_cast<int>(list.size())))];
}

void advanceToursForDay(int32_t phase)
{
    if (!g_cricket)
        return;
    const int32_t season = g_cricket->mo_date.mi_season;
    // By index: a tour's day may add fixtures and series, never tours.
    for (size_t i = 0; i < db_tours.size(); ++i) {
        CTour& tour = db_tours[i];
        // Only tours that are waiting or started and set to run in the current season take the
        // day.
        if ((tour.mi_state == kTourWaiting || tour.mi_state == kTourStarted) && tour.mi_runSeason == season)
            tour.processDay(phase);
    }
}

void runSeasonEnd()
{
    if (g_cricket)
        runSeasonEnd(*g_cricket);
}

void advanceCompetitionsDaily()
{
    if (!g_cricket)
        return;
    // Tours advance, with phase 2, before any competition event of the day is carried out.
    advanceToursForDay(2);
    const int32_t season = g_cricket->mo_date.mi_season;
    const int32_t day = g_cricket->mo_date.mi_seasonDay;
    for (size_t i = 0; i < db_compoEvents.size(); ++i) {
        CCompoEvent& e = db_compoEvents[i];
        // Only events of today's season day that are not yet done are looked at.
        if (e.mi_day != day || e.mb_done)
            continue;
        // An event of a missing competition is marked done without being run.
        if (!competitionExists(e.mi_compo)) {
            e.mb_done = 1;
            continue;
        }
        CCompetition& c = getCompetition(getCompetitionIndex(e.mi_compo));
        // A selector that does not match, or an inactive competition, leaves the event not done,
        // so it is looked at again whenever its day comes round.
        if (!selectorMatches(e.mi_seasonSelector, season) || !c.mb_active)
            continue;
        if (!isKnownCode(e.mi_code))
            continue;
        // The event is copied: a draw may add fixtures but never events.
        const CCompoEvent copy = e;
        carryOut(copy, c);
        // The event is marked done after carryOut whatever the outcome, including draws that only
        // logged an error.
        db_compoEvents[i].mb_done = 1;
    }
}
