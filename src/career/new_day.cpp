// The new day of a career and its season calendar step.
#include <vector>

#include "people/affiliates.h"
#include "world/cricket.h"
#include "career/day_simulation.h"
#include "career/day_steps.h"
#include "world/news.h"
#include "world/shell_seam.h"
#include "competitions/competition.h"
#include "competitions/fixture.h"
#include "competitions/tour.h"
#include "data/places.h"
#include "data/tables.h"
#include "people/country.h"
#include "people/staff.h"
#include "people/team.h"
#include "platform/random.h"
#include "stats/player_rankings.h"

namespace {

// The placeholder away ids run from kOwnOpposition (-5000) down to kBestOpposition (-5003);
// resolvePlaceholders leaves alone any fixture whose away id lies outside that range.
constexpr int32_t kOwnOpposition = -5000;
constexpr int32_t kBestOpposition = -5003;

// The candidates for an own-opposition friendly of the club screen's club.
std::vector<int32_t> ownOppositionCandidates(int32_t homeSide)
{
    std::vector<int32_t> list;
    // An unknown home side gives an empty list, and resolvePlaceholders then cancels the fixture.
    const int32_t ti = getTeamIndex(homeSide);
    if (ti < 0 || static_cast<size_t>(ti) >= db_teams.size())
        return list;
    const int32_t kind = db_teams[static_cast<size_t>(ti)].mi_kind;
    const int32_t club = g_selectedTeam;
    int32_t first = -1, second = -1;
    // The home side's kind picks which two affiliates of g_selectedTeam are tried. A senior side
    // tries the second XI and the under-19s, a second XI tries the kind -1 lookup and the
    // under-19s, and an under-19 side tries the second XI and the kind -1 lookup. Any other kind
    // leaves both at -1.
    if (kind == TEAM_KIND_SENIOR) {
        first = findAffiliateTeam(club, TEAM_KIND_SECOND_XI);
        second = findAffiliateTeam(club, TEAM_KIND_U19);
    } else if (kind == TEAM_KIND_SECOND_XI) {
        first = findAffiliateTeam(club, -1);
        second = findAffiliateTeam(club, TEAM_KIND_U19);
    } else if (kind == TEAM_KIND_U19) {
        first = findAffiliateTeam(club, TEAM_KIND_SECOND_XI);
        second = findAffiliateTeam(club, -1);
    }
    // A lookup that finds nothing (-1) is left out, so the list holds zero, one or two ids.
    if (first != -1)
        list.push_back(first);
    if (second != -1)
        list.push_back(second);
    return list;
}

void resolvePlaceholders()
{
    for (CFixture& f : db_fixtures) {
        // A -5002 away id passes both range tests, since it is neither above -5000 nor below
        // -5003. A cancelled fixture is skipped even if it still holds a placeholder.
        if (f.mi_state == kFixtureCancelled || f.mi_awayTeam > kOwnOpposition || f.mi_awayTeam < kBestOpposition)
            continue;
        std::vector<int32_t> candidates;
        // Only -5000 depends on the fixture's club. -5001 draws from three fixed ids, while -5002
        // and the default case (-5003) each have a single fixed id.
        switch (f.mi_awayTeam) {
        case -5000: candidates = ownOppositionCandidates(f.mi_homeTeam); break;
        case -5001: candidates = {1315, 1316, 1317}; break;
        case -5002: candidates = {10}; break;
        default: candidates = {2}; break;
        }
        // The news kind follows the outcome: 12000 when the fixture has just been cancelled for
        // want of candidates, 12002 when an opponent was drawn. Only 12002 also names the drawn
        // side in mi_side2.
        int32_t kind = 12002;
        if (candidates.empty()) {
            f.mi_state = kFixtureCancelled;
            kind = 12000;
        } else {
            // The draw's result indexes the candidate list directly, so it is taken to lie below
            // the list's size.
            f.mi_awayTeam = candidates[static_cast<size_t>(randomDraw(static_cast<int>(candidates.size())))];
        }
        // News goes out only for a coach-controlled home side, and only when the first coach's
        // duty setting 5 for that side is 0. The empty check guards the db_coaches[0] lookup.
        if (isTeamControlledByAnyCoach(f.mi_homeTeam) && !db_coaches.empty() &&
            db_coaches[0].getDutySetting(5, f.mi_homeTeam) == 0) {
            CNewsItem item;
            item.setKindAndDate(kind);
            item.mi_side1 = f.mi_homeTeam;
            // mi_player3 carries the fixture's season day, not a player.
            item.mi_player3 = f.mo_date.mi_seasonDay;
            if (kind == 12002)
                item.mi_side2 = f.mi_awayTeam;
            postNews(item);
        }
    }
}

// The dates are compared by year, then month, then day, and the same day counts as not before.
// Example: 3/5 against 28/4 of one year is decided by month, 5 > 4, so it returns true.
bool notBefore(const CDate& d, const CDate& today)
{
    if (d.mi_year != today.mi_year)
        return d.mi_year > today.mi_year;
    if (d.mi_month != today.mi_month)
        return d.mi_month > today.mi_month;
    return d.mi_day >= today.mi_day;
}

// The current format of every international side: the squad kind of its
// next fixture, by the same rule as the day's team sheets, and the XI format
// of that squad. A side with no fixture ahead keeps the squad it last
// played with.
void setCountryFormats(const CDate& today)
{
    for (CCountry& c : db_countries) {
        const CFixture* next = nullptr;
        int32_t best = 9999;
        // Among fixtures from today on, the lowest season day wins. On a tie the first fixture
        // found is kept, because the test skips any season day equal to best.
        for (const CFixture& f : db_fixtures) {
            if (f.mi_homeTeam != c.mi_id && f.mi_awayTeam != c.mi_id)
                continue;
            if (!notBefore(f.mo_date, today) || f.mo_date.mi_seasonDay >= best)
                continue;
            best = f.mo_date.mi_seasonDay;
            next = &f;
        }
        if (!next)
            continue;
        const int32_t squad = fixtureSquadKind(*next, c.mi_id);
        // A negative squad kind leaves the side's squad type and XI format unchanged.
        if (squad < 0)
            continue;
        c.mi_squadType = squad;
        // Squad 0 or 2 gives format 0, squad 6 gives format 2, and any other squad gives format 1;
        // squad 4, for example, gives 1.
        c.mi_xiFormat = squad == 0 || squad == 2 ? 0 : squad == 6 ? 2 : 1;
    }
}

} // namespace

void CCricket::newDay()
{
    // The count stops at the top of its range rather than wrapping.
    if (mi_daysSimulated < INT32_MAX)
        ++mi_daysSimulated;
    // Placeholders are resolved first in the day, so setCountryFormats already sees the drawn away
    // side when it matches fixtures to countries.
    resolvePlaceholders();
    for (CGround& g : db_grounds)
        g.driftPitch();
    // Monthly finances run only on a date whose day is 28.
    if (mo_date.mi_day == 28)
        applyMonthlyTeamFinances();
    handleSeasonBoundary();
    if (mo_date.mi_seasonDay == 0)
        advanceCompetitionsDaily();
    advanceToursForDay(1);
    setCountryFormats(mo_date);
    recoverPlayersDaily();
    // The weather month counts from zero: January (month 1) gives 0.
    mi_weatherMonth = mo_date.mi_month - 1;
    for (CWeatherRegion& r : db_weatherRegions)
        r.updateDailyWeather();
    for (CCoach& coach : db_coaches) {
        // The date is copied before advancing, so each coach's message is built for tomorrow while
        // mo_date itself stays on today.
        CDate next = mo_date;
        next.advanceDay();
        coach.buildDayMessage(next.mi_day, next.mi_month, next.mi_year);
    }
    // During auto-simulation every message in every inbox is marked read, and g_selectedMessage
    // ends on the last index seen. An unanswered message that needs an answer stops the run and
    // switches to the news screen, but the loops still go on marking the remaining messages read.
    if (mb_autoSimulating) {
        for (CCoach& coach : db_coaches) {
            for (size_t i = 0; i < coach.mc_messages.size(); ++i) {
                CCoachMessage& m = coach.mc_messages[i];
                m.mb_read = 1;
                g_selectedMessage = static_cast<uint32_t>(i);
                if (m.mb_needsAnswer && !m.mb_answered) {
                    mb_autoSimulating = 0;
                    shellSeam().setScreen(kScreenNews);
                    g_stopForMessage = 1;
                }
            }
        }
    }
    for (CCoach& coach : db_coaches)
        for (int k = 0; k < 4; ++k)
            coach.mb_options[k] = 0;
    // The user team comes from the first coach: his country post when that is positive, otherwise
    // his club.
    mi_userCoach = 0;
    if (!db_coaches.empty())
        mi_userTeam = db_coaches[0].mi_countryPost > 0 ? db_coaches[0].mi_countryPost : db_coaches[0].mi_club;
    for (CStaff& s : db_staff)
        s.countDayInPost();
}

// Any event of the competition with code 28 is enough. Such a competition is never begun, started
// or promoted and relegated here, though its season is still finished.
bool competitionSkipsAutoSchedule(int32_t compoId)
{
    for (const CCompoEvent& e : db_compoEvents)
        if (e.mi_compo == compoId && e.mi_code == 28)
            return true;
    return false;
}

void CCricket::handleSeasonBoundary()
{
    const int32_t season = mo_date.mi_season;
    // Even seasons end on season day 183 and odd seasons on 182. Example: in season 7 the call
    // acts only on days 0 and 182.
    const int32_t lastDay = season % 2 == 0 ? 183 : 182;
    const int32_t day = mo_date.mi_seasonDay;
    if (day != 0 && day != lastDay)
        return;
    auto takesPart = [season](const CCompetition& c) {
        // A competition takes part when its id is below 490 and it is active. Half 3 plays every
        // season, half 1 only in even seasons and half 2 only in odd seasons.
        if (c.mi_id >= 490 || !c.mb_active)
            return false;
        const bool even = season % 2 == 0;
        return c.mi_seasonHalf == 3 || (even && c.mi_seasonHalf == 1) || (!even && c.mi_seasonHalf == 2);
    };
    for (CCompetition& c : db_competitions) {
        if (!takesPart(c))
            continue;
        if (day == 0) {
            if (!competitionSkipsAutoSchedule(c.mi_id))
                c.begin();
        } else {
            c.finishSeason();
            if (!competitionSkipsAutoSchedule(c.mi_id))
                c.applyPromotionRelegation();
        }
    }
    // Season start runs in two passes, so every eligible competition has called begin() before any
    // calls start().
    if (day == 0) {
        for (CCompetition& c : db_competitions)
            if (takesPart(c) && !competitionSkipsAutoSchedule(c.mi_id))
                c.start();
        return;
    }
    // runSeasonEnd runs only on the last day, after every eligible competition has finished its
    // season.
    runSeasonEnd();
}
