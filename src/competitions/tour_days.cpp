// A tour's days: its start (the series it plays for and the fixtures of its
// itinerary), the squads named and released as its events fall due, and the
// stage changes of a tournament visit.

#include <algorithm>
#include <vector>

#include "world/cricket.h"
#include "world/news.h"
#include "competitions/competition.h"
#include "competitions/conditions.h"
#include "competitions/fixture.h"
#include "competitions/tour.h"
#include "competitions/tournament.h"
#include "data/table_index.h"
#include "data/tables.h"
#include "people/country.h"
#include "people/squad_selection.h"
#include "people/staff.h"
#include "people/team.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// Twenty-over tour games take the one-day tour-match id: no domestic
// competition's table receives them.
constexpr int32_t kTwentyTourGameCompetition = 503;

// Copies only day, month and year from the game's current date; with no g_cricket the caller gets
// a default-constructed CDate.
CDate todaysDate()
{
    CDate d;
    if (g_cricket != nullptr) {
        d.mi_day = g_cricket->mo_date.mi_day;
        d.mi_month = g_cricket->mo_date.mi_month;
        d.mi_year = g_cricket->mo_date.mi_year;
    }
    return d;
}

// A side's squad of the format named: by a coach who shares the duty through
// a request, else by the computer.
void nameSquad(int32_t side, int32_t format, int32_t squadType, int32_t flag, bool shared, int32_t role,
               int32_t other, void (*pick)(CCountry&, bool))
{
    // With no country for the side, the miss is logged and nothing else changes, so no squad type
    // is set and no request is posted.
    CCountry* c = findCountry(side);
    if (c == nullptr) {
        logMessage("tour: no international side %d to name a squad", side);
        return;
    }
    // The squad type is set and the format's confirmation flag is cleared before either branch,
    // whether the coach or the computer names the squad.
    c->mi_squadType = squadType;
    c->mb_squadConfirmed[flag] = 0;
    // A shared duty only posts the request news, passing format + 1 as its last argument, and
    // leaves the picking to the coach. Otherwise captains are ensured first so that the pick
    // function finds them in place.
    if (shared) {
        postSquadRequestNews(side, role, other, format + 1);
    } else {
        CCountry::ensureCaptains(side, format);
        pick(*c, false);
    }
}

// Formats 0, 1 and 2 reset the squad type to 0, 1 or 6 and release the matching squad. Any other
// format, including 3, leaves the side untouched.
void releaseSquad(int32_t side, int32_t format)
{
    CCountry* c = findCountry(side);
    if (c == nullptr)
        return;
    switch (format) {
    case 0: c->mi_squadType = 0; c->releaseTestSquad(); break;
    case 1: c->mi_squadType = 1; c->releaseOdiSquad(); break;
    case 2: c->mi_squadType = 6; c->releaseT20Squad(); break;
    default: break;
    }
}

// Indices into CCountry::mb_squadConfirmed: home Test, touring Test, one-day and twenty-over
// squads.
constexpr int32_t kFlagHomeTest = 0;
constexpr int32_t kFlagTourTest = 1;
constexpr int32_t kFlagOneDay = 2;
constexpr int32_t kFlagTwenty = 3;

// Squad naming of one side of a pairing or of the host (formats 0 to 2).
void nameHomeStyleSquad(int32_t side, int32_t format, int32_t role, int32_t other)
{
    // Maps the format to squad type 0, 1 or 6, to the home Test, one-day or twenty-over flag and
    // to the pick function. Format 3 and any other value name nothing.
    const bool shared = isDutySharedWithCoach(side, format);
    switch (format) {
    case 0: nameSquad(side, 0, 0, kFlagHomeTest, shared, role, other, pickHomeTestSquad); break;
    case 1: nameSquad(side, 1, 1, kFlagOneDay, shared, role, other, pickOdiSquad); break;
    case 2: nameSquad(side, 2, 6, kFlagTwenty, shared, role, other, pickT20Squad); break;
    default: break;
    }
}

// Gives position 1 when the ranking table does not exist. Otherwise the standings are sorted first
// so that the row index reflects the current order; row index 2 gives position 3.
int32_t rankPosition(int32_t table, int32_t side)
{
    if (!competitionExists(table))
        return 1;
    CCompetition& c = getCompetition(getCompetitionIndex(table));
    c.sortStandings();
    // A side without a row in the table starts from the top position.
    return std::max(c.findStandingsRow(side), 0) + 1;
}

} // namespace

void CTour::processDay(int32_t pass)
{
    // Any pass other than 1 or 2 does nothing.
    if (pass != 1 && pass != 2)
        return;
    const int32_t day = currentSeasonDay();
    if (pass == 1) {
        // A tour whose mi_format is 505 to 508 starts on its first pass-1 call whatever the day.
        // mb_started keeps startSeries and generateFixtures from running a second time on the
        // start day.
        if (mi_format >= 505 && mi_format <= 508 && mb_started == 0) {
            startSeries();
            generateFixtures();
            mb_started = 1;
        }
        // On the start day an unstarted tour creates its series and fixtures before it is marked
        // started. The state is set even when the tour was started earlier.
        if (day == mi_startDay) {
            if (mb_started == 0) {
                startSeries();
                generateFixtures();
                mb_started = 1;
            }
            mi_state = kTourStarted;
        }
    }
    // Events are copied: a stage change may not touch this itinerary, but a
    // copy keeps the walk safe whatever the handlers do.
    const std::vector<CTourEvent> events = mvo_itinerary;
    // An event is due when mi_startDay + mi_day equals today. Several events due on the same day
    // run in itinerary order.
    for (const CTourEvent& e : events) {
        if (mi_startDay + e.mi_day != day)
            continue;
        // Pass 2 acts only on squad releases. Every other event is handled in pass 1, so naming
        // and releasing fall in different steps of the same day.
        if (pass == 2) {
            if (e.mi_code == TOUR_EVENT_HOST_RELEASE) {
                releaseSquad(mi_host, mi_format);
            } else if (e.mi_code == TOUR_EVENT_PAIRING_RELEASE) {
                // Fatigue treats mi_arg1 as the touring side and mi_arg2 as the other side, and is
                // applied before either squad is released.
                logMessage("FIXED_SQUAD_RELEASED");
                applyTravelFatigue(e.mi_arg1, e.mi_arg2);
                releaseSquad(e.mi_arg2, mi_format);
                releaseSquad(e.mi_arg1, mi_format);
            }
            continue;
        }
        switch (e.mi_code) {
        // The visitor's party is named with the format's squad type. A three-country tour names
        // both the visitor and the third side with one-day squads, the third side's sharing test
        // being isTeamControlledByCoach.
        case TOUR_EVENT_PARTY_NAMED: {
            switch (mi_format) {
            case 0:
                nameSquad(mi_visitor, 0, 2, kFlagTourTest, isDutySharedWithCoach(mi_visitor, 0), 1, mi_host,
                          pickTourTestSquad);
                break;
            case 1:
                nameSquad(mi_visitor, 1, 1, kFlagOneDay, isDutySharedWithCoach(mi_visitor, 1), 1, mi_host,
                          pickOdiSquad);
                break;
            case 2:
                nameSquad(mi_visitor, 2, 6, kFlagTwenty, isDutySharedWithCoach(mi_visitor, 2), 1, mi_host,
                          pickT20Squad);
                break;
            case 3:
                nameSquad(mi_visitor, 1, 1, kFlagOneDay, isDutySharedWithCoach(mi_visitor, 1), 1, mi_host,
                          pickOdiSquad);
                nameSquad(mi_third, 1, 1, kFlagOneDay, isTeamControlledByCoach(mi_third, 0), 1, mi_host,
                          pickOdiSquad);
                break;
            default: break;
            }
            // Maps format 0 to duty 0, format 2 to duty 2 and any other format to duty 1, so
            // format 1 gives duty 1.
            const int32_t duty = mi_format == 0 ? 0 : mi_format == 2 ? 2 : 1;
            // The party news is posted only for a bilateral tour whose visitor duty is not shared,
            // because a shared duty has already posted its own request news inside nameSquad.
            if (mi_format != 3 && !isDutySharedWithCoach(mi_visitor, duty)) {
                CNewsItem item;
                item.setKindAndDate(6012);
                item.mi_player2 = tableIndexOf(db_tours, *this);  // the tour tags read the tour from here
                item.mi_side1 = mi_host;
                item.mi_side2 = mi_visitor;
                item.mi_side3 = mi_format;
                postNews(item);
            }
            break;
        }
        // Each side of the pairing names its squad with the other as opponent: mi_arg1 with role 4
        // and mi_arg2 with role 6.
        case TOUR_EVENT_PAIRING_SQUADS:
            nameHomeStyleSquad(e.mi_arg1, mi_format, 4, e.mi_arg2);
            nameHomeStyleSquad(e.mi_arg2, mi_format, 6, e.mi_arg1);
            break;
        case TOUR_EVENT_HOST_SQUAD:
            nameHomeStyleSquad(mi_host, mi_format, 3, mi_visitor);
            break;
        // TOUR_EVENT_TOURNAMENT_NOTHING matches no branch below. It only checks that the
        // tournament exists and logs when it is missing.
        case TOUR_EVENT_TOURNAMENT_NOTHING:
        case TOUR_EVENT_SECOND_STAGE:
        case TOUR_EVENT_SEMIS_FROM_SECOND:
        case TOUR_EVENT_STRAIGHT_SEMIS:
        case TOUR_EVENT_SEMIS_FROM_QUARTERS:
        case TOUR_EVENT_QUARTERS: {
            if (!tournamentExists(mi_slot)) {
                logMessage("tour %d: no tournament %d for its stage event", mi_id, mi_slot);
                break;
            }
            CTournament& t = getTournament(getTournamentIndex(mi_slot));
            if (e.mi_code == TOUR_EVENT_SECOND_STAGE)
                t.startSecondStage();
            else if (e.mi_code == TOUR_EVENT_SEMIS_FROM_SECOND)
                t.drawSemiFinalsFromSecondStage();
            else if (e.mi_code == TOUR_EVENT_STRAIGHT_SEMIS)
                t.drawStraightSemi();
            else if (e.mi_code == TOUR_EVENT_SEMIS_FROM_QUARTERS)
                t.drawSemiFinalsFromQuarterFinals();
            else if (e.mi_code == TOUR_EVENT_QUARTERS)
                t.drawQuarterFinals();
            break;
        }
        default: break;
        }
    }
}

void CTour::startSeries()
{
    // Slots 505 to 550, except 509, belong to a tournament visit. The tournament is reset and
    // given the host and start day before its schedule is generated, and no CSeries is created. A
    // missing tournament is logged and leaves mi_seriesId at -1.
    if (mi_slot >= 505 && mi_slot <= 550 && mi_slot != 509) {
        if (!tournamentExists(mi_slot)) {
            logMessage("tour %d: no tournament %d to start", mi_id, mi_slot);
            return;
        }
        CTournament& t = getTournament(getTournamentIndex(mi_slot));
        t.reset();
        t.mi_host = mi_host;
        t.mi_startDay = mi_startDay;
        t.generateSchedule();
        return;
    }
    // Ids step by two from 600 on the number of stored series: with 3 series the new id is 606. A
    // three-country start stores three series, so the next id after it jumps by 6.
    const int32_t newId = 600 + 2 * static_cast<int32_t>(db_series.size());
    if (mi_format >= 0 && mi_format <= 2) {
        // Indexed by mi_format 0 to 2: host squad types 0, 1 and 6, visitor types 2, 1 and 6, and
        // ranking tables 500, 501 and 509.
        static const int32_t hostTypes[] = {0, 1, 6};
        static const int32_t visitorTypes[] = {2, 1, 6};
        static const int32_t tables[] = {500, 501, 509};
        if (CCountry* h = findCountry(mi_host))
            h->mi_squadType = hostTypes[mi_format];
        if (CCountry* v = findCountry(mi_visitor))
            v->mi_squadType = visitorTypes[mi_format];
        CSeries s;
        s.clear();
        s.mi_format = mi_format;
        s.mi_id = newId;
        s.mi_season = mi_season;
        s.mi_state = kSeriesRunning;
        s.mi_side1 = mi_host;
        s.mi_side2 = mi_visitor;
        s.mi_tourId = mi_id;
        s.mo_startDate = todaysDate();
        mi_seriesId = newId;
        // mi_tableId takes the series id only for one-day and twenty-over series; a Test tour
        // keeps its previous mi_tableId.
        if (mi_format != 0)
            mi_tableId = newId;
        db_series.push_back(s);
        // Start ranks are read from the format's ranking table as the series begins.
        mi_hostStartRank = rankPosition(tables[mi_format], mi_host);
        mi_visitorStartRank = rankPosition(tables[mi_format], mi_visitor);
        return;
    }
    // Any mi_format outside 0 to 3 creates nothing and leaves mi_seriesId unchanged.
    if (mi_format == 3) {
        for (int32_t side : {mi_host, mi_visitor, mi_third})
            if (CCountry* c = findCountry(side))
                c->mi_squadType = 1;
        CTriSeries table;
        table.mi_id = newId;
        table.mi_tourId = mi_id;
        table.mi_season = mi_season;
        table.mvi_sides = {mi_host, mi_visitor, mi_third};
        table.mi_host = mi_host;
        // Points for a win, tie, loss and no result: 5, 3, 1 and 3.
        table.mi_winPoints = 5;
        table.mi_tiePoints = 3;
        table.mi_lossPoints = 1;
        table.mi_noResultPoints = 3;
        table.mi_setting1 = mi_triSetting1;
        table.mi_finalsLeft = mi_triSetting2;
        table.mo_startDate = todaysDate();
        for (int32_t side : {mi_host, mi_visitor, mi_third})
            table.mvo_table.emplace_back(side, newId);
        mi_tableId = newId;
        db_triSeries.push_back(table);
        // The three pairings are host against visitor, third against visitor and host against
        // third. Each pairing carries the table id both as its own id and as mi_triSeriesId, and
        // its mi_tourId keeps the default 0.
        const int32_t pairs[3][2] = {{mi_host, mi_visitor}, {mi_third, mi_visitor}, {mi_host, mi_third}};
        for (const auto& pair : pairs) {
            CSeries s;
            s.clear();
            s.mi_format = 3;
            s.mi_id = newId;
            s.mi_triSeriesId = newId;
            s.mi_season = mi_season;
            s.mi_state = kSeriesRunning;
            s.mi_side1 = pair[0];
            s.mi_side2 = pair[1];
            s.mo_startDate = todaysDate();
            db_series.push_back(s);
        }
        mi_seriesId = newId;
    }
}

void CTour::generateFixtures()
{
    // Level 0 when both sides' ids are under 100, 1 when both are under 200, else 2. For example,
    // host 45 and visitor 150 give level 1.
    const int32_t level = (mi_host < 100 && mi_visitor < 100) ? 0 : (mi_host < 200 && mi_visitor < 200) ? 1 : 2;
    const int32_t season = currentSeason();
    for (CTourEvent& e : mvo_itinerary) {
        const int32_t code = e.mi_code;
        const int32_t day = mi_startDay + e.mi_day;
        CFixture f;
        // Fixture numbers are one-based on the count of stored fixtures.
        f.mi_number = static_cast<int32_t>(db_fixtures.size()) + 1;
        makeSeasonDate(season, day, f.mo_date);
        f.mo_date.mi_season = season;
        f.mi_state = kFixtureScheduled;
        f.mi_matchId = 0;
        f.mi_tourId = mi_id;

        if (code == TOUR_EVENT_TEST || code == TOUR_EVENT_ODI || code == TOUR_EVENT_T20I) {
            // ODI events make fixtures only in a one-day tour (format 1). In a three-country tour
            // they are skipped here.
            if (code == TOUR_EVENT_ODI) {
                logMessage("mi_seriesType %d", mi_format);
                if (mi_format != 1)
                    continue;
            }
            if (db_series.empty() || getSeries(getSeriesIndex(mi_seriesId)).mi_id != mi_seriesId) {
                logMessage("tour %d: no series %d for its match", mi_id, mi_seriesId);
                continue;
            }
            CSeries& s = getSeries(getSeriesIndex(mi_seriesId));
            f.mi_homeTeam = mi_host;
            f.mi_awayTeam = mi_visitor;
            f.mi_compo = mi_seriesId;
            // Rounds run from a per-type base: the first Test gets round -70, the first ODI -60
            // and the first T20I -50, each later match one more.
            const int32_t base = code == TOUR_EVENT_TEST ? -71 : code == TOUR_EVENT_ODI ? -61 : -51;
            f.mi_round = s.mi_matches + 1 + base;
            // A ground given in the event is kept. Otherwise the first listed ground of the host
            // is taken, using the senior side for Tests, with the grounds already used by this
            // series' fixtures passed in; an empty list gives ground 0.
            if (e.mi_arg2 != -1) {
                f.mi_ground = e.mi_arg2;
            } else {
                std::vector<int32_t> used;
                for (const CFixture& other : db_fixtures)
                    if (other.mi_compo == mi_seriesId)
                        used.push_back(other.mi_ground);
                std::vector<int32_t> grounds;
                listCountryGrounds(grounds, code == TOUR_EVENT_TEST ? seniorSide(mi_host) : mi_host, 1, level,
                                   used);
                f.mi_ground = grounds.empty() ? 0 : grounds.front();
            }
            // A series counts only the matches it really has.
            if (!fixtureIsValid(f))
                continue;
            // The first valid match sets the series start date. Each valid match moves the end
            // date to its own day, plus 5 for a Test, so a Test on day 40 ends the series on day
            // 45.
            if (s.mi_matches == 0)
                s.mo_startDate = f.mo_date;
            makeSeasonDate(season, day + (code == TOUR_EVENT_TEST ? 5 : 0), s.mo_endDate);
            s.mo_endDate.mi_season = season;
            ++s.mi_matches;
            db_fixtures.push_back(f);
            continue;
        }

        int32_t compo;
        int32_t newsCode;
        switch (code) {
        // Tour games go to competitions 504, 502, 503 and 503. newsCode is the match class for the
        // news posted when no opponent can be found.
        case TOUR_EVENT_FOUR_DAY_GAME: compo = 504; newsCode = 1; break;
        case TOUR_EVENT_THREE_DAY_GAME: compo = 502; newsCode = 1; break;
        case TOUR_EVENT_ONE_DAY_GAME: compo = 503; newsCode = 3; break;
        case TOUR_EVENT_T20_GAME: compo = kTwentyTourGameCompetition; newsCode = 7; break;
        default: continue;
        }
        // With no free club, news 6150 records the day and the sides and the game is dropped from
        // the fixtures.
        const int32_t club = pickTourOpponentClub(mi_host, code, day);
        if (club == -1) {
            CNewsItem item;
            item.setKindAndDate(6150);
            item.mi_class = newsCode;  // the class tag's match class
            item.mi_player3 = day;
            item.mi_side1 = mi_host;
            item.mi_side2 = mi_visitor;
            postNews(item);
            continue;
        }
        // The event keeps the chosen club and its home ground (0 when the team is missing), so the
        // itinerary records where the game is played. The fixture's round carries the tour's
        // series id.
        e.mi_arg1 = club;
        e.mi_arg2 = teamExists(club) ? db_teams[static_cast<size_t>(getTeamIndex(club))].mi_homeGround : 0;
        f.mi_homeTeam = club;
        f.mi_awayTeam = mi_visitor;
        f.mi_compo = compo;
        f.mi_round = mi_seriesId;
        f.mi_ground = e.mi_arg2;
        if (fixtureIsValid(f))
            db_fixtures.push_back(f);
    }
}

int32_t pickTourOpponentClub(int32_t country, int32_t eventCode, int32_t day)
{
    std::vector<int32_t> candidates;
    // Candidates are the country's senior clubs of class 1 or 2 that have no parent club.
    for (const CTeam& club : db_teams)
        if (club.mi_country == country && (club.mi_class == 1 || club.mi_class == 2) && club.mi_parent == -1 &&
            club.mi_kind == TEAM_KIND_SENIOR)
            candidates.push_back(club.mi_id);

    // A club is busy when it has a fixture that same day or within 3 days after a long-format
    // fixture (format 3 or 5). A three-day game also needs the next 3 days free, and against long
    // fixtures 3 days either side: a three-day game on day 50 clashes with a long fixture on day
    // 47.
    auto busy = [&](int32_t club) {
        for (const CFixture& f : db_fixtures) {
            if (f.mi_homeTeam != club && f.mi_awayTeam != club)
                continue;
            const int32_t d = f.mo_date.mi_seasonDay;
            const int32_t format = competitionFormat(f.mi_compo);
            const bool long1 = format == 3 || format == 5;
            if (d == day)
                return true;
            if (long1 && day >= d + 1 && day <= d + 3)
                return true;
            if (eventCode == TOUR_EVENT_THREE_DAY_GAME && d >= day + 1 && d <= day + 3)
                return true;
            if (eventCode == TOUR_EVENT_THREE_DAY_GAME && long1) {
                // day + k == d + m for k, m in 1..4: |day - d| at most 3.
                if (day - d <= 3 && d - day <= 3)
                    return true;
            }
        }
        return false;
    };
    // Fresh means the club has never been home team in a fixture whose away team is the country id
    // passed in.
    auto fresh = [&](int32_t club) {
        for (const CFixture& f : db_fixtures)
            if (f.mi_homeTeam == club && f.mi_awayTeam == country)
                return false;
        return true;
    };
    std::vector<int32_t> freshFree;
    std::vector<int32_t> free;
    for (int32_t club : candidates) {
        if (busy(club))
            continue;
        free.push_back(club);
        if (fresh(club))
            freshFree.push_back(club);
    }
    // A free club not yet met is drawn at random first, then any free club. -1 is returned only
    // when every candidate is busy or there are none.
    if (!freshFree.empty())
        return freshFree[static_cast<size_t>(randomDraw(static_cast<int32_t>(freshFree.size())))];
    if (!free.empty())
        return free[static_cast<size_t>(randomDraw(static_cast<int32_t>(free.size())))];
    return -1;
}
