/*
 * Builds and draws the news panels: a header with the date, clock and user coach, a Next Fixture
 * panel, and a three-row list of news lines. buildNewsLines fills g_newsLines from the coach's
 * club and country posts, or with vacant jobs, or with one tournament in tournament modes.
 * findUserNextFixture stores its pick in the g_ globals below. drawNewsPanels and the *Target
 * functions only read those globals, so both builders must run first. The *Target functions set
 * the selection globals of another screen and return that screen's id, or 0 when there is nothing
 * to open.
 */
#include "screens/news/news_panels.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/navigation_globals.h"
#include "app/screen_registry.h"
#include "app/options.h"
#include "world/cricket.h"
#include "career/job_market.h"
#include "competitions/competition.h"
#include "competitions/fixture.h"
#include "competitions/next_fixture.h"
#include "competitions/tour.h"
#include "competitions/tournament.h"
#include "data/helpers.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "gui/draw_list.h"
#include "gui/sprite.h"
#include "match/match.h"
#include "match/match_day_globals.h"
#include "people/country.h"
#include "people/staff.h"
#include "people/team.h"
#include "screens/career_panels.h"
#include "screens/tours/itinerary_screen.h"

// Rows for the news list, rebuilt from empty by each buildNewsLines call; in job mode each mi_id
// holds a side id rather than a competition id.
std::vector<CNewsLine> g_newsLines;
// -1 for none; a value below kNextTourEvent indexes db_fixtures, and kNextTourEvent plus n means
// the tour at db_tours index n.
int32_t g_userNextFixture = -1;
// Season day of the current pick; 9999 when there is none, so any tour of the season can beat it.
int32_t g_nextFixtureBestDay = 9999;
// Season day of the last search, which lets findUserNextFixture search at most once a day; -1
// before the first search.
int32_t g_nextFixtureCheckedDay = -1;
// These three are set only when a tour event wins the search and are read only while
// g_userNextFixture points at a tour.
CDate g_nextTourEventDate;
int32_t g_nextTourOpponent = -1;
int32_t g_nextTourUserSide = -1;

namespace {

// Colour indices passed to the draw list's text calls.
constexpr int kWhite = 2;
constexpr int kYellow = 7;
constexpr int kGrey = 8;

// Screen id returned when a competition or tournament is to be opened.
constexpr int kCompetitionScreen = 110;


int gameMode()
{
    return g_cricket ? g_cricket->mi_gameMode : 0;
}

// Modes 4, 5 and 6 map to tournament ids 505, 508 and 507 in buildNewsLines.
bool tournamentMode()
{
    const int mode = gameMode();
    return mode >= 4 && mode <= 6;
}

// These lookups return nullptr for an unknown id, so callers can drop a line instead of indexing
// out of range.
const CCompetition* competitionById(int32_t id)
{
    return competitionExists(id) ? &db_competitions[static_cast<size_t>(getCompetitionIndex(id))] : nullptr;
}

const CTournament* tournamentById(int32_t id)
{
    return tournamentExists(id) ? &db_tournaments[static_cast<size_t>(getTournamentIndex(id))] : nullptr;
}

// The id check rejects a slot whose id differs from the one asked for, so an absent id gives
// nullptr.
const CSeries* seriesById(int32_t id)
{
    if (db_series.empty())
        return nullptr;
    const CSeries& s = db_series[static_cast<size_t>(getSeriesIndex(id))];
    return s.mi_id == id ? &s : nullptr;
}

const CTriSeries* triSeriesById(int32_t id)
{
    for (const CTriSeries& t : db_triSeries)
        if (t.mi_id == id)
            return &t;
    return nullptr;
}

const CTour* tourById(int32_t id)
{
    if (db_tours.empty())
        return nullptr;
    const CTour& t = db_tours[static_cast<size_t>(getTourIndex(id))];
    return t.mi_id == id ? &t : nullptr;
}

// Recovers the db_tours index from a pointer into it; null gives -1, which openTour rejects.
int32_t tourIndexOf(const CTour* tour)
{
    return tour ? static_cast<int32_t>(tour - db_tours.data()) : -1;
}

// A club's name from 1000, an international side's below.
const char* sideName(int32_t side)
{
    return getTeamOrCountryName(side);
}

const char* groundName(int32_t ground)
{
    if (db_grounds.empty())
        return "";
    const CGround& g = db_grounds[static_cast<size_t>(getGroundIndex(ground))];
    return g.mi_id == ground ? g.ms_name : "";
}

// Compares dates by year, then month, then day: -1, 0 or 1.
int compareDates(const CDate& a, const CDate& b)
{
    if (a.mi_year != b.mi_year)
        return a.mi_year < b.mi_year ? -1 : 1;
    if (a.mi_month != b.mi_month)
        return a.mi_month < b.mi_month ? -1 : 1;
    if (a.mi_day != b.mi_day)
        return a.mi_day < b.mi_day ? -1 : 1;
    return 0;
}

// A series that starts after today is still to come; one starting today or earlier, or any series
// when there is no world, counts as under way.
int32_t lineState(const CDate& start)
{
    return g_cricket && compareDates(start, g_cricket->mo_date) > 0 ? kNewsLineSeriesToCome : kNewsLineUnderWay;
}

// Only competitions with status 2 or 3 are listed. A competition counts as started once any
// standings row has a result. Because each slot is tested through parentSide, a club with two
// sides in one competition gets two lines.
void addClubLines(int32_t club)
{
    for (const CCompetition& c : db_competitions) {
        if (c.mi_status != 2 && c.mi_status != 3)
            continue;
        bool started = false;
        for (const CStandingsRow& row : c.mvo_standings)
            started = started || row.mi_won + row.mi_lost + row.mi_tied + row.mi_drawn > 0;
        for (int slot = 0; slot < c.teamCount(); ++slot) {
            const int32_t side = c.mai_teams[slot];
            if (side <= 0 || parentSide(side) != club)
                continue;
            CNewsLine line;
            line.mi_id = c.mi_id;
            line.mi_standingsRow = c.findStandingsRow(side);
            line.mi_state = started ? kNewsLineUnderWay : kNewsLineNotStarted;
            g_newsLines.push_back(line);
        }
    }
}

// Adds four kinds of line in this order: this season's tours in state 1001 (slots 505 to 508
// excluded), tournaments past stage 0, series in state 500 or 501, and tri-series. A tournament
// line is added for each first-stage row the country holds, so it may appear more than once.
void addCountryLines(int32_t country)
{
    const int32_t season = currentSeason();
    for (const CTour& t : db_tours) {
        if (t.mi_state != 1001 || t.mi_season != season || (t.mi_slot >= 505 && t.mi_slot <= 508))
            continue;
        if (parentSide(t.mi_host) != country && parentSide(t.mi_visitor) != country)
            continue;
        CNewsLine line;
        line.mi_id = t.mi_id;
        line.mi_state = kNewsLineTour;
        g_newsLines.push_back(line);
    }
    for (const CTournament& t : db_tournaments) {
        const CCompetition* c = competitionById(t.mi_id);
        if (!c || c->mi_season != season || t.mi_curstage == 0)
            continue;
        for (const CTournamentGroup& group : t.mvo_firstStage) {
            for (const CStandingsRow& row : group.mvo_rows) {
                if (parentSide(row.mi_team) != country)
                    continue;
                CNewsLine line;
                line.mi_id = t.mi_id;
                // For tournament lines the state is the current stage, not one of the kNewsLine
                // values.
                line.mi_state = t.mi_curstage;
                g_newsLines.push_back(line);
            }
        }
    }
    for (const CSeries& s : db_series) {
        if ((s.mi_state != 500 && s.mi_state != 501) || s.mi_season != season)
            continue;
        if (parentSide(s.mi_side1) != country && parentSide(s.mi_side2) != country)
            continue;
        CNewsLine line;
        line.mi_id = s.mi_id;
        line.mb_kind = 0;
        line.mi_state = lineState(s.mo_startDate);
        g_newsLines.push_back(line);
    }
    for (const CTriSeries& t : db_triSeries) {
        if (t.mi_season != season)
            continue;
        bool ours = false;
        for (int32_t side : t.mvi_sides)
            ours = ours || parentSide(side) == country;
        if (!ours)
            continue;
        CNewsLine line;
        line.mi_id = t.mi_id;
        line.mb_kind = 1;
        line.mi_state = lineState(t.mo_startDate);
        g_newsLines.push_back(line);
    }
}

// Sort key: tours use their start day, tournaments (ids 505 to 549) and series use their start
// date's season day. Tri-series and club lines get 0, so they sort ahead of everything dated.
int32_t sortDay(const CNewsLine& line)
{
    if (line.mi_state == kNewsLineTour) {
        const CTour* t = tourById(line.mi_id);
        return t ? t->mi_startDay : 0;
    }
    if (line.mi_id >= 505 && line.mi_id <= 549) {
        const CTournament* t = tournamentById(line.mi_id);
        return t ? t->mo_startDate.mi_seasonDay : 0;
    }
    if (line.mi_id >= 600 && line.mb_kind == 0) {
        const CSeries* s = seriesById(line.mi_id);
        return s ? s->mo_startDate.mi_seasonDay : 0;
    }
    return 0;
}

// The text of a fixture's kind on the second row of the Next Fixture panel; empty for
// none.
std::string fixtureKindText(const CFixture& f)
{
    // Chosen by id range: below 490 a competition name, 494 to 499 a friendly, 502 to 504 tour
    // matches, 509 a short-format international, 505 to 549 a tournament name, and from 600 a
    // series by format. 509 is tested before the 505 to 549 range, so it never shows a tournament
    // name. Ids 490 to 493, 500 and 501 give empty text, and so does an unknown format.
    const int32_t id = f.mi_compo;
    char text[96] = "";
    const CCompetition* c = competitionById(id);
    if (id < 490) {
        return c ? c->ms_name : "";
    } else if (id >= 494 && id <= 499) {
        return "Friendly";
    } else if (id == 502) {
        return "Tour Match - 3 day";
    } else if (id == 503) {
        return "Tour Match - 1 day";
    } else if (id == 504) {
        return "Tour Match - 4 day";
    } else if (id == 509) {
        snprintf(text, sizeof text, "%s International", g_shortFormatName);
        // The std::string return copies the local buffer before it goes out of scope.
        return text;
    } else if (id >= 505 && id <= 549) {
        return c ? c->ms_name : "";
    } else if (id >= 600) {
        const CSeries* s = seriesById(id);
        if (!s)
            return "";
        if (s->mi_format == 0)
            return "Test Match";
        if (s->mi_format == 1)
            return "One Day International";
        if (s->mi_format == 2)
            return "T20 International";
    }
    return "";
}

std::string tourEventText(int32_t code, int32_t opponent)
{
    // Opponent ids of 200 and up are youth sides and 100 to 199 are second-tier sides; below 100
    // is a senior side. For example, code 7 against side 150 gives "Unofficial ODI".
    const int32_t reduced = opponent >= 200 ? 200 : opponent >= 100 ? 100 : 0;
    switch (code) {
    case 4: return reduced == 100 ? "Unofficial Test" : reduced == 200 ? "Youth Test" : "Test Match";
    case 5: return "Tour Match - 3 day";
    case 7: return reduced == 100 ? "Unofficial ODI" : reduced == 200 ? "Youth ODI" : "One Day International";
    case 11: return "Tour Match - 4 day";
    case 12: return "Tour Match - 1 day";
    case 14: return reduced == 100 ? "T20 Match" : reduced == 200 ? "Youth T20" : "T20 International";
    default: return "";
    }
}

// The club post takes precedence over the country post. A flag sprite that is missing or empty is
// passed as nullptr.
void drawHeader(CDrawList& list, const CCoach* coach)
{
    if (!g_cricket)
        return;
    if (gameMode() != kGameModeCustomSeries)
        list.addText(13, 14, ALIGN_LEFT, kWhite, 1, "%s", g_cricket->mo_date.toText());
    list.addText(13, 34, ALIGN_LEFT, kWhite, 1, "%s", pageClockText());
    if (!coach)
        return;
    list.addText(512, 15, ALIGN_CENTRE, kWhite, 2, "%s %s", coach->ms_firstName, coach->ms_surname);
    if (coach->mi_club > 0)
        list.addText(512, 53, ALIGN_CENTRE, kWhite, 6, "Coach of %s", sideName(coach->mi_club));
    else if (coach->mi_countryPost > 0) {
        // The country's flag at the top right, where the coach screen has it.
        CSprite* flag = spriteAt(getTeamLogoSprite(coach->mi_countryPost, 0));
        list.addSprite(flag && !flag->empty() ? flag : nullptr, 932, 23);
        list.addText(512, 53, ALIGN_CENTRE, kWhite, 6, "Coach of %s", sideName(coach->mi_countryPost));
    }
    else
        list.addText(512, 53, ALIGN_CENTRE, kWhite, 6, "%s", "Currently unemployed");
}

// The title may go to a separate list from the rows, so a caller can draw it in another layer. A
// fixture shows its opponent only when one team's parent side is the user team. A tour event shows
// "Opposition TBC" when no opponent is known, and leaves out the ground when it is -1.
void drawNextFixture(CDrawList& titleList, CDrawList& list)
{
    constexpr int x = 190;
    // The three rows sit clear of the panel's frame line at y 141.
    constexpr int kRow1 = kNextFixtureRows[0];
    constexpr int kRow2 = kNextFixtureRows[1];
    constexpr int kRow3 = kNextFixtureRows[2];
    titleList.addText(x, 120, ALIGN_LEFT, kYellow, 1, "%s", "Next Fixture");
    const int32_t next = g_userNextFixture;
    const int32_t userSide = g_cricket ? g_cricket->mi_userTeam : 0;
    if (next >= 0 && next < kNextTourEvent && next < static_cast<int32_t>(db_fixtures.size())) {
        const CFixture& f = db_fixtures[static_cast<size_t>(next)];
        list.addText(x, kRow1, ALIGN_LEFT, kWhite, 1, "%s", f.mo_date.toText());
        const std::string kind = fixtureKindText(f);
        if (!kind.empty())
            list.addText(x, kRow2, ALIGN_LEFT, kWhite, 1, "%s", kind.c_str());
        int32_t opponent = 0;
        if (parentSide(f.mi_homeTeam) == userSide)
            opponent = f.mi_awayTeam;
        else if (parentSide(f.mi_awayTeam) == userSide)
            opponent = f.mi_homeTeam;
        if (opponent != 0) {
            const std::string name = sideName(opponent);
            list.addText(x, kRow3, ALIGN_LEFT, kWhite, 1, "vs %s (%s)", name.c_str(), groundName(f.mi_ground));
        }
        return;
    }
    if (next >= kNextTourEvent && next - kNextTourEvent < static_cast<int32_t>(db_tours.size())) {
        const CTour& t = db_tours[static_cast<size_t>(next - kNextTourEvent)];
        list.addText(x, kRow1, ALIGN_LEFT, kWhite, 1, "%s", g_nextTourEventDate.toText());
        const std::string kind = tourEventText(t.firstMatchCode(g_nextTourUserSide), g_nextTourOpponent);
        if (!kind.empty())
            list.addText(x, kRow2, ALIGN_LEFT, kWhite, 1, "%s", kind.c_str());
        if (g_nextTourOpponent == -1) {
            list.addText(x, kRow3, ALIGN_LEFT, kWhite, 1, "%s", "Opposition TBC");
        } else {
            const int32_t ground = t.firstMatchGround(g_nextTourUserSide);
            const std::string name = sideName(g_nextTourOpponent);
            if (ground == -1)
                list.addText(x, kRow3, ALIGN_LEFT, kWhite, 1, "vs %s", name.c_str());
            else
                list.addText(x, kRow3, ALIGN_LEFT, kWhite, 1, "vs %s (%s)", name.c_str(), groundName(ground));
        }
        return;
    }
    list.addText(x, kRow1, ALIGN_LEFT, kWhite, 1, "%s", "No fixtures scheduled");
}

// 0 when the coach holds no country post, so every tour and series then reads as an away one in
// drawNewsLine.
int32_t coachCountry()
{
    const CCoach* coach = userCoach();
    return coach && coach->mi_countryPost > 0 ? coach->mi_countryPost : 0;
}

// Tour counts are never singular. "Tests" and "ODIs" are used only when both sides are below 100,
// so host 3 with visitor 120 and two tests gives "2 Matches".
void tourCountText(char* text, size_t size, const CTour& t)
{
    const bool senior = t.mi_host < 100 && t.mi_visitor < 100;
    switch (t.mi_format) {
    case 0: snprintf(text, size, senior ? "%d Tests" : "%d Matches", t.mi_testCount); break;
    case 1: snprintf(text, size, senior ? "%d ODIs" : "%d Matches", t.mi_odiCount); break;
    case 2: snprintf(text, size, "%d T20s", t.mi_t20Count); break;
    default: text[0] = 0; break;
    }
}

// Like tourCountText, but a count of one is singular; for example, one ODI between senior sides
// gives "1 ODI".
void seriesCountText(char* text, size_t size, const CSeries& s)
{
    const bool senior = s.mi_side1 <= 99 && s.mi_side2 <= 99;
    const int n = s.mi_matches;
    switch (s.mi_format) {
    case 0:
        if (!senior)
            snprintf(text, size, n == 1 ? "1 Match" : "%d Matches", n);
        else
            snprintf(text, size, n == 1 ? "1 Test" : "%d Tests", n);
        break;
    case 1:
        if (!senior)
            snprintf(text, size, n == 1 ? "1 Match" : "%d Matches", n);
        else
            snprintf(text, size, n == 1 ? "1 ODI" : "%d ODIs", n);
        break;
    case 2: snprintf(text, size, n == 1 ? "1 T20" : "%d T20s", n); break;
    default: text[0] = 0; break;
    }
}

// Each line takes two rows, 20 apart. Lines are dispatched in this order: tour state, then
// competition id below 500, then tournament 505 to 549, then series from 600 with kind 0.
// Tri-series lines (kind 1) and job lines draw nothing here.
void drawNewsLine(CDrawList& list, const CNewsLine& line, int y)
{
    const int y2 = y + 20;
    char right[64] = "";
    const int32_t country = coachCountry();
    if (line.mi_state == kNewsLineTour) {
        const CTour* t = tourById(line.mi_id);
        if (!t)
            return;
        if (parentSide(t->mi_host) == country && country != 0)
            list.addText(600, y, ALIGN_LEFT, kWhite, 1, "Home vs %s", sideName(t->mi_visitor));
        else
            list.addText(600, y, ALIGN_LEFT, kWhite, 1, "Tour to %s", sideName(parentSide(t->mi_host)));
        tourCountText(right, sizeof right, *t);
        list.addText(875, y, ALIGN_LEFT, kWhite, 1, "%s", right);
        list.addText(600, y2, ALIGN_LEFT, kYellow, 1, "%s", t->dateRangeText());
        return;
    }
    if (line.mi_id < 500) {
        const CCompetition* c = competitionById(line.mi_id);
        if (!c)
            return;
        list.addText(600, y, ALIGN_LEFT, kYellow, 1, "%s", c->ms_name);
        if (line.mi_state == kNewsLineNotStarted) {
            list.addText(600, y2, ALIGN_LEFT, kGrey, 1, "%s", "Not started");
            return;
        }
        if (line.mi_state != kNewsLineUnderWay || line.mi_standingsRow < 0 ||
            line.mi_standingsRow >= static_cast<int32_t>(c->mvo_standings.size()))
            return;
        const CStandingsRow& row = c->mvo_standings[static_cast<size_t>(line.mi_standingsRow)];
        const int teams = c->teamCount();
        // The number of games in a full season. For example, 8 teams play 14 games in a double
        // round robin (mode 1), otherwise 7.
        const int full = c->mi_roundRobinMode == 1 ? 2 * (teams - 1) : teams - 1;
        list.addText(600, y2, ALIGN_LEFT, kYellow, 1, "%s", "Pos:");
        list.addText(680, y2, ALIGN_LEFT, kYellow, 1, "%s", ordinalSuffix(row.mi_position));
        list.addText(750, y2, ALIGN_LEFT, kYellow, 1, "%s", "Pld:");
        list.addText(840, y2, ALIGN_LEFT, kYellow, 1, "%d / %d", row.mi_won + row.mi_lost + row.mi_tied + row.mi_drawn,
                     full);
        list.addText(940, y2, ALIGN_LEFT, kYellow, 1, "%d pts", row.mi_points);
        return;
    }
    if (line.mi_id >= 505 && line.mi_id <= 549) {
        const CTournament* t = tournamentById(line.mi_id);
        const CCompetition* c = competitionById(line.mi_id);
        if (!t)
            return;
        const char* name = c ? c->ms_name : "";
        const int format = c ? c->mi_format : 0;
        if (t->mi_host > 0) {
            // A long name gives way to the short one before the host's.
            const char* host = sideName(parentSide(t->mi_host));
            // The short name is used only when one exists. For example, a 20-character name with a
            // 9-character host gives 29, which is over 26.
            const bool tooLong = c && strlen(name) + strlen(host) > 26 && c->ms_shortName[0];
            list.addTextBox(600, y, 870, y + 19, ALIGN_LEFT, kWhite, 1, "%s in %s", tooLong ? c->ms_shortName : name,
                            host);
            const char* words = format == 1 ? "Tests" : format == 2 ? "ODIs" : format == 8 ? "T20s" : "";
            list.addText(875, y, ALIGN_LEFT, kWhite, 1, "%s", words);
        } else {
            list.addText(600, y, ALIGN_LEFT, kWhite, 1, "%s", name);
            if (line.mi_state == 0) {
                list.addText(600, y2, ALIGN_LEFT, kYellow, 1, "%s", "Pos:");
                list.addText(800, y2, ALIGN_LEFT, kYellow, 1, "%s", "Pld:");
            } else {
                // A tournament with no host labels first-class play "FC", where a hosted one says
                // "Tests".
                const char* words = format == 1 ? "FC" : format == 2 ? "ODIs" : format == 8 ? "T20s" : "";
                list.addText(875, y, ALIGN_LEFT, kWhite, 1, "%s", words);
            }
        }
        list.addText(600, y2, ALIGN_LEFT, kYellow, 1, "%s", t->dateRangeText());
        return;
    }
    if (line.mi_id >= 600 && line.mb_kind == 0) {
        const CSeries* s = seriesById(line.mi_id);
        if (!s)
            return;
        if (parentSide(s->mi_side1) == country && country != 0)
            list.addText(600, y, ALIGN_LEFT, kWhite, 1, "Home vs %s", sideName(parentSide(s->mi_side2)));
        else
            list.addText(600, y, ALIGN_LEFT, kWhite, 1, "Tour to %s", sideName(parentSide(s->mi_side1)));
        seriesCountText(right, sizeof right, *s);
        list.addText(875, y, ALIGN_LEFT, kWhite, 1, "%s", right);
        list.addText(600, y2, ALIGN_LEFT, kYellow, 1, "%s",
                     line.mi_state == kNewsLineSeriesToCome ? s->dateRangeText() : s->stateText());
    }
}

// Both modes show at most three rows from first. Job rows are 25 apart and news rows 40 apart. A
// job row needs its index inside both g_newsLines and g_jobMarketList.
void drawNewsLines(CDrawList& list, int first)
{
    if (newsLinesAreJobs()) {
        list.addText(605, 120, ALIGN_LEFT, kYellow, 1, "%s", "Job News");
        if (g_newsLines.empty()) {
            list.addText(605, 140, ALIGN_LEFT, kWhite, 1, "%s", "No jobs");
            return;
        }
        for (int r = 0; r < 3; ++r) {
            const int m = first + r;
            if (m < 0 || m >= static_cast<int>(g_newsLines.size()) || m >= static_cast<int>(g_jobMarketList.size()))
                continue;
            const int y = 150 + 25 * r;
            list.addText(605, y, ALIGN_LEFT, kWhite, 1, "%s", sideName(g_jobMarketList[static_cast<size_t>(m)]));
            list.addText(920, y, ALIGN_LEFT, kYellow, 1, "%s", "Vacant");
        }
        return;
    }
    for (int r = 0; r < 3; ++r) {
        const int m = first + r;
        if (m < 0 || m >= static_cast<int>(g_newsLines.size()))
            continue;
        drawNewsLine(list, g_newsLines[static_cast<size_t>(m)], 120 + 40 * r);
    }
}

// Competitions and tournaments share one screen. A tri-series opens the series screen at page 3.
// Ids 500 to 504 and 550 to 599 give 0.
int openCompetitionOrSeries(int32_t id, bool threeCountry)
{
    if (id < 500 || (id >= 505 && id <= 549)) {
        g_selectedCompetition = id;
        return kCompetitionScreen;
    }
    if (id >= 600) {
        g_selectedSeries = id;
        g_seriesScreenPage = threeCountry ? 3 : 0;
        return kSeriesScreen;
    }
    return 0;
}

// The itinerary selection is cleared only when switching to a different tour, so reopening the
// same tour keeps its selected day and event.
int openTour(int32_t index)
{
    if (index < 0 || index >= static_cast<int32_t>(db_tours.size()))
        return 0;
    if (index != g_selectedTour) {
        g_itinerarySelectedDay = -1;
        g_itinerarySelectedEvent = -1;
    }
    g_selectedTour = index;
    g_itineraryReadOnly = 0;
    return kItineraryScreen;
}

// Side ids below 1000 are countries; all others are teams.
int openSide(int32_t side)
{
    if (side < 1000) {
        g_selectedCountry = side;
        return kCountryScreen;
    }
    g_selectedTeam = side;
    return kTeamScreen;
}

} // namespace

// The result lives in a static buffer that the next call overwrites.
const char* formatNewsDate(int day, int month, int year)
{
    static char text[32] = "";
    formatGameDate(text, sizeof text, day, month, year);
    return text;
}

// Only 1 to 24 are formatted; anything else gives "-". Because 11, 12 and 13 keep "th", 21 gives
// "21st" and 12 gives "12th". The static buffer is shared between calls.
const char* ordinalSuffix(int n)
{
    static char text[8];
    if (n < 1 || n > 24)
        return "-";
    const char* suffix = "th";
    if (n % 10 == 1 && n != 11)
        suffix = "st";
    else if (n % 10 == 2 && n != 12)
        suffix = "nd";
    else if (n % 10 == 3 && n != 13)
        suffix = "rd";
    snprintf(text, sizeof text, "%d%s", n, suffix);
    return text;
}

// A team of kind 1 or 2 maps to its parent team. An unknown team id is returned unchanged. Ids
// below 1000 go through seniorSide.
int32_t parentSide(int32_t side)
{
    if (side >= 1000) {
        if (!teamExists(side))
            return side;
        const CTeam& team = db_teams[static_cast<size_t>(getTeamIndex(side))];
        return team.mi_kind == 1 || team.mi_kind == 2 ? team.getParentTeamId() : side;
    }
    return seniorSide(side);
}

// Repeats the lookups in sortDay on every comparison.
bool compareNewsLines(const CNewsLine& a, const CNewsLine& b)
{
    return sortDay(a) < sortDay(b);
}

void buildVacantJobList()
{
    buildVacantCountryJobs();
}

// Also true when there is no coach at all; buildNewsLines then adds nothing, so the panel shows
// "No jobs".
bool newsLinesAreJobs()
{
    const CCoach* coach = userCoach();
    const bool post = coach && (coach->mi_club > 0 || coach->mi_countryPost > 0);
    return !post && !tournamentMode();
}

// Club lines are added first. When the coach also holds a country post, the sort covers them too,
// and at sortDay 0 they stay ahead of the dated lines. The job list is capped at four lines.
// Tournament mode then throws all of this away and keeps only its one tournament.
void buildNewsLines()
{
    g_newsLines.clear();
    const CCoach* coach = userCoach();
    if (coach && coach->mi_club > 0)
        addClubLines(coach->mi_club);
    if (coach && coach->mi_countryPost > 0) {
        addCountryLines(coach->mi_countryPost);
        std::stable_sort(g_newsLines.begin(), g_newsLines.end(), compareNewsLines);
    }
    if (coach && coach->mi_club <= 0 && coach->mi_countryPost <= 0) {
        buildVacantJobList();
        for (size_t k = 0; k < g_jobMarketList.size() && k < 4; ++k) {
            CNewsLine line;
            line.mi_id = g_jobMarketList[k];
            g_newsLines.push_back(line);
        }
    }
    if (tournamentMode()) {
        g_newsLines.clear();
        const int mode = gameMode();
        const int32_t id = mode == 4 ? 505 : mode == 5 ? 508 : 507;
        for (const CTournament& t : db_tournaments) {
            if (t.mi_id != id)
                continue;
            CNewsLine line;
            line.mi_id = t.mi_id;
            line.mi_state = t.mi_curstage;
            g_newsLines.push_back(line);
        }
    }
}

void findUserNextFixture()
{
    const CCoach* coach = userCoach();
    // A coach with no post is reset to none, but the search below still runs.
    if (!coach || (coach->mi_club <= 0 && coach->mi_countryPost <= 0))
        g_userNextFixture = -1;
    if (!g_cricket)
        return;
    const CDate today = g_cricket->mo_date;
    // Once a day; sooner when the fixture found has been played since.
    const int32_t last = g_userNextFixture;
    // Only a fixture pick can be detected as played; a tour pick waits for the next day.
    const bool lastPlayed = last >= 0 && last < kNextTourEvent && last < static_cast<int32_t>(db_fixtures.size()) &&
                            !isFixtureToCome(db_fixtures[static_cast<size_t>(last)]);
    if (today.mi_seasonDay == g_nextFixtureCheckedDay && !lastPlayed)
        return;
    g_nextFixtureCheckedDay = today.mi_seasonDay;
    // Any fixture where either team's duty for that match type belongs to the coach qualifies.
    g_userNextFixture = findNextFixture([](const CFixture& f) {
        if (f.mi_homeTeam <= 0 || f.mi_awayTeam <= 0)
            return false;
        const int t = fixtureMatchType(f);
        return isDutyHandledByCoach(f.mi_homeTeam, t) || isDutyHandledByCoach(f.mi_awayTeam, t);
    });
    g_nextFixtureBestDay =
        g_userNextFixture >= 0 ? db_fixtures[static_cast<size_t>(g_userNextFixture)].mo_date.mi_seasonDay : 9999;
    if (!coach || coach->mi_countryPost <= 0)
        return;
    // For a country coach, a tour replaces the fixture only when its start day is strictly earlier
    // than the best so far. Both sides of each tour are tried as the user's side.
    int32_t best = g_nextFixtureBestDay;
    for (size_t i = 0; i < db_tours.size(); ++i) {
        const CTour& t = db_tours[i];
        if (t.mi_season != today.mi_season || t.mi_state != 1001)
            continue;
        // A format outside 0 to 2 is treated as 1 when checking the coach's duty.
        const int32_t format = t.mi_format >= 0 && t.mi_format <= 2 ? t.mi_format : 1;
        const int32_t sides[2][2] = {{t.mi_host, t.mi_visitor}, {t.mi_visitor, t.mi_host}};
        for (const auto& pair : sides) {
            if (!isDutyHandledByCoach(pair[0], format) || t.mi_startDay >= best)
                continue;
            best = t.mi_startDay;
            g_nextTourEventDate = t.firstMatchDate(pair[0]);
            // The best day becomes the first match's season day, while the next comparison still
            // uses the tour's start day.
            g_nextFixtureBestDay = g_nextTourEventDate.mi_seasonDay;
            g_userNextFixture = kNextTourEvent + static_cast<int32_t>(i);
            g_nextTourOpponent = t.firstMatchOpponent(pair[0]);
            g_nextTourUserSide = t.firstMatchOpponent(pair[1]);
        }
    }
}

// With no fixtureList, the Next Fixture title and rows go to the same list as everything else.
void drawNewsPanels(CDrawList& list, int firstLine, CDrawList* fixtureList)
{
    drawHeader(list, userCoach());
    drawNextFixture(list, fixtureList ? *fixtureList : list);
    drawNewsLines(list, firstLine);
}

// A tour pick opens its itinerary. A fixture opens its competition or series, except competition
// 509, which has no screen.
int nextFixtureCompetitionTarget()
{
    const int32_t next = g_userNextFixture;
    if (next >= kNextTourEvent)
        return openTour(next - kNextTourEvent);
    if (next < 0 || next >= static_cast<int32_t>(db_fixtures.size()))
        return 0;
    const int32_t id = db_fixtures[static_cast<size_t>(next)].mi_compo;
    if (id == 509)
        return 0;
    return openCompetitionOrSeries(id, false);
}

int nextFixtureOppositionTarget()
{
    const int32_t next = g_userNextFixture;
    if (next >= kNextTourEvent) {
        if (next - kNextTourEvent >= static_cast<int32_t>(db_tours.size()) || g_nextTourOpponent == -1)
            return 0;
        return openSide(g_nextTourOpponent);
    }
    if (next < 0 || next >= static_cast<int32_t>(db_fixtures.size()))
        return 0;
    const CFixture& f = db_fixtures[static_cast<size_t>(next)];
    const int32_t userSide = g_cricket ? g_cricket->mi_userTeam : 0;
    // The away team is picked only when the home team id equals the user team exactly; in every
    // other case the home team is opened.
    return openSide(f.mi_homeTeam == userSide ? f.mi_awayTeam : f.mi_homeTeam);
}

// In job mode the line's id is a side to open. Tour lines open by db_tours index. A tri-series
// opens only if it exists. Everything else goes by id range.
int newsLineTarget(int m)
{
    if (m < 0 || m >= static_cast<int>(g_newsLines.size()))
        return 0;
    const CNewsLine& line = g_newsLines[static_cast<size_t>(m)];
    if (newsLinesAreJobs())
        return openSide(line.mi_id);
    if (line.mi_state == kNewsLineTour)
        return openTour(tourIndexOf(tourById(line.mi_id)));
    if (line.mi_id >= 600 && line.mb_kind == 1) {
        if (!triSeriesById(line.mi_id))
            return 0;
        return openCompetitionOrSeries(line.mi_id, true);
    }
    return openCompetitionOrSeries(line.mi_id, false);
}
