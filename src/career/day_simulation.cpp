#include "career/day_simulation.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "career/club_selection.h"
#include "match/match_types.h"
#include "world/cricket.h"
#include "career/day_fixtures.h"
#include "career/day_steps.h"
#include "world/news.h"
#include "world/shell_seam.h"
#include "career/todays_lists.h"
#include "competitions/competition.h"
#include "competitions/fixture.h"
#include "competitions/tour.h"
#include "data/places.h"
#include "data/tables.h"
#include "match/finished_match.h"
#include "match/match.h"
#include "people/history_files.h"
#include "people/playing_xi.h"
#include "people/staff.h"
#include "people/team.h"
#include "people/country.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "match/match_day_globals.h"
#include "stats/broken_records.h"
#include "stats/player_rankings.h"

int32_t g_autoSimMode = 0;
int32_t g_autoSimSeason = 0;
uint8_t g_autoSimStopRequested = 0;
uint8_t g_stopForMessage = 0;
uint8_t g_tournamentEndPosted = 0;
ScoreboardDate g_lastScoreboardDate;
int32_t g_dayFixtureCursor = 0;
std::vector<CWatchedPlayer> db_watchedPlayers;
int32_t g_nextMatchId = 100;
int32_t g_selectedTeam = -1;
uint32_t g_selectedMessage = 0;

namespace {

constexpr int32_t kTournamentCompo = 508;
constexpr int32_t kFixtureMatchMade = 1;
constexpr int32_t kFixtureUserSide = 4;
constexpr int32_t kTournamentFormat = 8;
constexpr int32_t kLastTournamentDay = 27;

bool autoSim()
{
    return g_cricket->mb_autoSimulating != 0;
}

void poll()
{
    if (g_cricket->mb_autoSimulating == 1 && shellSeam().stopKeyHeld())
        g_autoSimStopRequested = 1;
}

void openScreen(int32_t screen)
{
    shellSeam().setScreen(screen);
}

bool isToday(const CDate& d, const CDate& today)
{
    return d.mi_day == today.mi_day && d.mi_month == today.mi_month && d.mi_year == today.mi_year;
}

// Whether the user's coach picks the team of `side`, one side of fixture `f`.
bool coachPicksSide(const CFixture& f, int32_t side)
{
    return isDutyHandledByCoach(side, fixtureMatchType(f));
}

// The pitch of the fixture's ground for the day's match; a fixture whose
// ground is not in the table leaves every pitch alone.
void setMatchDayPitch(const CFixture& f)
{
    for (CGround& g : db_grounds)
        if (g.mi_id == f.mi_ground) {
            generateMatchConditions(g, f);
            return;
        }
    logMessage("day: fixture %d has no ground %d for its pitch", f.mi_number, f.mi_ground);
}

bool matchHasUserSide(const CMatch& m)
{
    return m.mb_userSide1 || m.mb_userSide2;
}

bool anyMatchWithUserSide()
{
    for (const CMatch* m : db_matches)
        if (matchHasUserSide(*m))
            return true;
    return false;
}

// The today's fixtures screen has rows to show, or the user coach's post
// plays today.
bool fixturesToShow()
{
    buildTodaysFixtureRows(FILTER_LOCAL_AND_INT);
    return !g_todaysRows.empty() || isCoachInvolvedToday();
}

// The today's scoreboard has rows to show.
bool scoreboardToShow()
{
    buildTodaysScoreboardRows(FILTER_LOCAL_AND_INT);
    return !g_scoreboardRows.empty();
}

// Plays a match no user runs to its end (or its close of play), with a cap.
void playMatchToStop(size_t index)
{
    CMatch& m = *db_matches[index];
    m.mb_stepped = 0;
    int32_t calls = 0;
    while (m.mi_state != kStateMatchOver && m.mi_state != kStateCloseOfPlay) {
        if (++calls > kMaxPlayCallsPerMatch) {
            logMessage("Match %d stopped after %d calls without finishing", m.mi_id, kMaxPlayCallsPerMatch);
            break;
        }
        poll();
        g_steppedMatch = static_cast<int>(index);
        m.playToNextStop();
    }
}

} // namespace

void setMatchDayFlags(const CFixture& f)
{
    auto flagClub = [](int32_t id) {
        const int32_t i = getTeamIndex(id);
        if (i >= 0 && static_cast<size_t>(i) < db_teams.size() && db_teams[static_cast<size_t>(i)].mi_id == id)
            db_teams[static_cast<size_t>(i)].mb_playingToday = 1;
    };
    auto flagCountry = [](int32_t id) {
        const int32_t i = getCountryIndex(id);
        if (i >= 0 && static_cast<size_t>(i) < db_countries.size() &&
            db_countries[static_cast<size_t>(i)].mi_id == id)
            db_countries[static_cast<size_t>(i)].mb_playingToday = 1;
    };
    const int32_t c = f.mi_compo;
    if (c < 500) {
        flagClub(f.mi_homeTeam);
        flagClub(f.mi_awayTeam);
    } else if (c == 500 || c == 501 || c >= 505) {
        flagCountry(f.mi_homeTeam);
        flagCountry(f.mi_awayTeam);
    } else {
        flagClub(f.mi_homeTeam);
        flagCountry(f.mi_awayTeam);
    }
}

namespace {

void clearMatchDayFlags()
{
    for (CTeam& t : db_teams)
        t.mb_playingToday = 0;
    for (CCountry& c : db_countries)
        c.mb_playingToday = 0;
}

// -- Start of the day --
void startOfDay(CCricket& game)
{
    game.mi_userCoach = 0;
    game.mi_pendingMessage = -1;
    if (!db_coaches.empty()) {
        const std::vector<CCoachMessage>& inbox = db_coaches[0].mc_messages;
        for (size_t i = 0; i < inbox.size(); ++i)
            if (inbox[i].mb_needsAnswer && !inbox[i].mb_answered)
                game.mi_pendingMessage = static_cast<int32_t>(i);
    }
    if (game.mi_pendingMessage != -1) {
        if (autoSim()) {
            game.mb_autoSimulating = 0;
            g_stopForMessage = 0;
            openScreen(kScreenNews);
            game.mi_nextStep = -1; // caller returns
        }
        return;
    }
    if (!db_coaches.empty())
        db_coaches[0].mb_options[0] = 1;
    game.newDay();
    clearMatchDayFlags();

    for (CMatch* m : db_matches) {
        if (m->mi_state == kStateCloseOfPlay) {
            m->mi_state = kStatePlay;
            m->mi_playState = kStatePlay;
        }
    }
    for (CFixture& f : db_fixtures) {
        if (!isToday(f.mo_date, game.mo_date))
            continue;
        g_todaysFixtures.push_back(f);
        f.mi_state = kFixtureMatchMade;
        setMatchDayPitch(f);
        const int32_t type = fixtureMatchType(f);
        setMatchDayFlags(f);
        bool user = false;
        if (coachPicksSide(f, f.mi_homeTeam)) {
            f.mi_state = kFixtureUserSide;
            user = true;
        }
        if (coachPicksSide(f, f.mi_awayTeam)) {
            if (user && !db_coaches.empty())
                db_coaches[0].delegateDuty(type, f.mi_awayTeam);
            f.mi_state = kFixtureUserSide;
            user = true;
        }
        if (user)
            game.mb_autoSimulating = 0;
    }
    game.mi_nextStep = db_matches.empty() && g_todaysFixtures.empty() ? kStepEndOfDay : kStepMorning;
}

// -- The day's matches without the user --
void playTheDay(CCricket& game)
{
    for (CFixture& f : g_todaysFixtures) {
        poll();
        if (f.mi_state != kFixtureMatchMade && f.mi_state != kFixturePlayed) {
            startMatchFromFixture(game, f.mi_number);
            f.mi_state = kFixtureMatchMade;
        }
    }
    ShellSeam& shell = shellSeam();
    shell.redraw("Simulation in progress...", 0);
    const size_t count = db_matches.size();
    for (size_t i = 0; i < db_matches.size(); ++i) {
        playMatchToStop(i);
        const CMatch& m = *db_matches[i];
        char text[160];
        snprintf(text, sizeof text, "%s vs %s: %s", m.getSideShortName(m.mi_team1), m.getSideShortName(m.mi_team2),
                 m.getResultText());
        shell.redraw(text, static_cast<int32_t>(100.0 / static_cast<double>(count) * static_cast<double>(i)));
    }
    shell.redraw(nullptr, 100);
    for (size_t i = 0; i < db_matches.size(); ++i)
        processFinishedMatch(static_cast<int32_t>(i));
    game.mi_nextStep = kStepEvening;
}

void postRecordsNews()
{
    for (const CRecordNotice& e : g_recordNotices) {
        CNewsItem item;
        int32_t kind = 0;
        switch (e.mi_table) {
        case 100: kind = 3010; break;
        case 101: kind = 3011; break;
        case 102: kind = 3012; break;
        case 103: kind = 3013; break;
        case 110: kind = 3014; break;
        case 111: kind = 3015; break;
        case 120: kind = 3016; break;
        case 121: kind = 3017; break;
        case 122: kind = 3018; break;
        case 123: kind = 3019; break;
        case 104: kind = 3020; break;
        case 105: kind = 3021; break;
        case 106: kind = 3023; break;
        case 107: kind = 3024; break;
        case 108: kind = 3022; break;
        default: continue;
        }
        // The store's kind and the table make the notice's number: a kind
        // no store holds names nothing (and would not fit the number).
        if (!isRecordsKind(e.mi_kind)) {
            logMessage("Record notice of table %d skipped: no store holds kind %d", static_cast<int>(e.mi_table),
                       static_cast<int>(e.mi_kind));
            continue;
        }
        item.setKindAndDate(kind);
        auto sideEntry = [&item](int32_t side) { item.addEntry(side >= 1000 ? 2 : 3, side); };
        int32_t matchType = 0;
        for (const CMatch* m : db_archivedMatches)
            if (m->mi_id == e.mi_match)
                matchType = m->mi_type;
        item.mi_side3 = matchType;
        const bool sideTable = (e.mi_table >= 104 && e.mi_table <= 108) || e.mi_table >= 120;
        const bool pairTable = e.mi_table == 104 || (e.mi_table >= 106 && e.mi_table <= 108);
        if (e.mi_table == 100) {
            item.addEntry(1, e.mi_who);
            item.addEntry(1, e.mi_value);
            item.mi_number1 = e.mi_position;
            item.mb_flag = 1;
            item.mi_number2 = e.mi_value2;
            item.mi_side3 = e.mi_value;
        } else if (!sideTable) {
            item.addEntry(1, e.mi_who);
            item.mi_variant = e.mi_position;
            item.mi_number1 = e.mi_value;
            if (e.mi_table == 101)
                item.mb_flag = e.mi_value2 == 0 ? 1 : 0;
            else
                item.mb_flag = 1;
            if (e.mi_table == 110 || e.mi_table == 111)
                item.mi_number2 = e.mi_value2;
        } else if (pairTable) {
            sideEntry(e.mi_who);
            sideEntry(e.mi_opponent);
            item.mi_variant = e.mi_position;
            item.mi_number1 = e.mi_value;
            item.mi_number2 = e.mi_value2;
            item.mb_flag = 1;
            item.mi_player1 = e.mi_who;
            item.mi_competition = e.mi_opponent;
        } else {
            sideEntry(e.mi_who);
            sideEntry(e.mi_value2);
            item.mi_variant = e.mi_position;
            item.mi_number1 = e.mi_value;
            item.mb_flag = 1;
            item.mi_player1 = e.mi_who;
            item.mi_competition = e.mi_value2;
        }
        item.addEntry(6, e.mi_match);
        item.addEntry(11, 1000 * e.mi_kind + e.mi_table);
        item.mi_match = e.mi_match;
        item.mi_player2 = 1000 * e.mi_kind + e.mi_table;
        item.mi_class = e.mi_kind;
        postNews(item);
    }
    g_recordNotices.clear();
}

// Whether a fixture dated `day` has a side whose team the user's coach
// picks himself (the test the start of that day makes).
bool coachSidePlaysOn(const CDate& day)
{
    for (const CFixture& f : db_fixtures) {
        if (isToday(f.mo_date, day) && (coachPicksSide(f, f.mi_homeTeam) || coachPicksSide(f, f.mi_awayTeam)))
            return true;
    }
    return false;
}

// -- End of the day --
void endOfDay(CCricket& game)
{
    game.mo_date.advanceDay();
    game.mo_date.mi_hour = 8;
    game.mo_date.mi_minute = 45;
    for (const CWatchedPlayer& w : db_watchedPlayers)
        postDailyRunsNews(w);
    // The watched and stepped matches, to follow them through the archiving
    // below.
    auto matchAt = [](int index) -> const CMatch* {
        return index >= 0 && static_cast<size_t>(index) < db_matches.size() ? db_matches[static_cast<size_t>(index)]
                                                                             : nullptr;
    };
    const CMatch* const watched = matchAt(g_watchedMatch);
    const CMatch* const stepped = matchAt(g_steppedMatch);
    for (size_t i = 0; i < db_matches.size();) {
        poll();
        CMatch* m = db_matches[i];
        if (m->mi_state != kStateMatchOver) {
            ++i;
            continue;
        }
        for (CMatchSide* side : {&m->mc_side1, &m->mc_side2})
            for (CMatchPlayer& p : side->mc_players) {
                int32_t n = p.mi_player;
                if (n < 0 || n >= static_cast<int32_t>(db_players.size())) {
                    logMessage("Error: illegal player number %d", n);
                    n = 0;
                }
                if (!db_players.empty())
                    db_players[static_cast<size_t>(n)].mi_currentMatch = -1;
            }
        // The archive keeps the scorecard, not the animation of every ball.
        for (CMatchViewRecord& record : m->mvo_ballRecords) {
            record.mvo_events.clear();
            record.mvo_tracks.clear();
        }
        std::vector<CMatchViewRecord>().swap(m->mvo_ballRecords);
        db_archivedMatches.push_back(m);
        for (CFixture& f : db_fixtures)
            if (f.mi_matchId == m->mi_id) {
                f.mi_state = kFixturePlayed;
                break;
            }
        if (m->mi_competition < 490 && competitionExists(m->mi_competition)) {
            CCompetition& c = getCompetition(getCompetitionIndex(m->mi_competition));
            if (c.allFixturesPlayed())
                c.finishSeason();
        }
        db_matches.erase(db_matches.begin() + static_cast<long>(i));
    }
    // With matches going on tomorrow, the two indices name one of them: the
    // match they named where it now stands, otherwise the first. (With none
    // left they point at nothing and stay as they were.)
    if (!db_matches.empty()) {
        auto follow = [](const CMatch* m) {
            const auto at = std::find(db_matches.begin(), db_matches.end(), m);
            return at == db_matches.end() ? 0 : static_cast<int>(at - db_matches.begin());
        };
        g_watchedMatch = follow(watched);
        g_steppedMatch = follow(stepped);
    }
    g_todaysFixtures.clear();
    for (uint8_t& b : g_playerRankings.mb_noMatchToday)
        b = 1;
    for (const CMatch* m : db_matches) {
        if (m->mi_type == kMatchTest)
            g_playerRankings.mb_noMatchToday[0] = 0;
        else if (m->mi_type == kMatchOdi)
            g_playerRankings.mb_noMatchToday[1] = 0;
        else if (m->mi_type == kMatchT20i)
            g_playerRankings.mb_noMatchToday[2] = 0;
    }
    updatePlayerRankingsDaily(g_playerRankings);
    postRecordsNews();
    if (game.mb_autosave == 1 && game.mo_date.mi_day == 15) {
        requestAutosave();
        // The player hears of a failed write on the screen the day ends on.
        if (g_autosaveWriter != nullptr && !g_autosaveWriter())
            shellSeam().popup(201, "The monthly autosave (Autosave.scc) could not be written.");
    }
    advanceCompetitionsDaily();
    if (!autoSim()) {
        openScreen(kScreenNews);
    } else if (coachSidePlaysOn(game.mo_date)) {
        // A side the coach runs plays on the new date: the run ends here,
        // on the news screen between the two days, as a "Continue" that
        // ends a day does, and the next "Continue" begins the match day
        // with its fixtures.
        game.mb_autoSimulating = 0;
        openScreen(kScreenNews);
    }
    game.mi_nextStep = kStepNewDay;
}

} // namespace

uint8_t g_autosaveRequested = 0;
AutosaveWriter g_autosaveWriter = nullptr;

void requestAutosave()
{
    g_autosaveRequested = 1;
}

int32_t takeNextMatchId()
{
    const int32_t floor = 100 + static_cast<int32_t>(db_archivedMatches.size() + db_matches.size());
    if (g_nextMatchId < floor)
        g_nextMatchId = floor;
    for (const CMatch* m : db_matches)
        if (m->mi_id >= g_nextMatchId)
            g_nextMatchId = m->mi_id + 1;
    for (const CMatch* m : db_archivedMatches)
        if (m->mi_id >= g_nextMatchId)
            g_nextMatchId = m->mi_id + 1;
    return g_nextMatchId++;
}

std::pair<int32_t, int32_t>& getDayFixtureSlot(size_t i)
{
    return g_dayFixtureQueue.at(i);
}

// The one rule for the squad an international side plays a fixture with.
// The morning's current format of every side and the team sheet of a day
// both read it, so the squad the country screen shows is the squad the side
// takes into its next match.
void fixtureDutyAndSquadKind(int32_t compo, int32_t homeSide, int32_t side, int32_t& duty, int32_t& squadKind)
{
    squadKind = -1;
    auto byFormat = [&](bool international) {
        const int32_t format = competitionFormat(compo);
        if (isMultiDayType(format)) {
            duty = 0;
            squadKind = international ? 2 : -1;
        } else if (international && isTwentyOverType(format)) {
            duty = 2;
            squadKind = 6;
        } else if (isOneDayType(format)) {
            duty = 1;
            squadKind = international ? 1 : -1;
        } else {
            duty = 2;
            squadKind = international ? 1 : -1;
        }
    };
    if (compo < 490) {
        byFormat(false);
    } else if (compo >= 494 && compo <= 497) {
        duty = 0;
        squadKind = 2;
    } else if (compo == 498) {
        duty = 1;
        squadKind = 1;
    } else if (compo == 499) {
        duty = 2;
        squadKind = 6;
    } else if (compo == 502 || compo == 504) {
        duty = 0;
        squadKind = 2;
    } else if (compo == 503) {
        duty = 1;
        squadKind = 1;
    } else if (compo == 505) {
        duty = 1;
        squadKind = 3;
    } else if (compo == 506 || compo == 507) {
        duty = 1;
        squadKind = compo == 506 ? 4 : 5;
    } else if (compo == 508 || compo == 509) {
        duty = 2;
        squadKind = 6;
    } else if (compo >= 510 && compo <= 550) {
        byFormat(true);
    } else {
        duty = 2;
        int32_t type = -1;
        // An id that names no series (a ranking table, an unknown id) gives
        // no squad kind rather than the first series' format.
        const int32_t i = getSeriesIndex(compo);
        if (i >= 0 && static_cast<size_t>(i) < db_series.size() && db_series[static_cast<size_t>(i)].mi_id == compo)
            type = db_series[static_cast<size_t>(i)].mi_format;
        if (type == 0) {
            duty = 0;
            squadKind = homeSide == side ? 0 : 2;
        } else if (type == 1) {
            duty = 1;
            squadKind = 1;
        } else if (type == 2) {
            squadKind = 6;
        } else if (type == 3) {
            // The three sides of a three-country series name one-day squads.
            squadKind = 1;
        }
    }
}

void fixtureDutyAndSquadKind(const CFixture& f, int32_t side, int32_t& duty, int32_t& squadKind)
{
    // A series is hosted by its tour's host, who names the home Test squad.
    int32_t host = f.mi_homeTeam;
    if (f.mi_compo >= 600 && f.mi_tourId >= 0 && static_cast<size_t>(f.mi_tourId) < db_tours.size()) {
        const int32_t ti = getTourIndex(f.mi_tourId);
        if (ti >= 0 && static_cast<size_t>(ti) < db_tours.size())
            host = db_tours[static_cast<size_t>(ti)].mi_host;
    }
    fixtureDutyAndSquadKind(f.mi_compo, host, side, duty, squadKind);
}

int32_t fixtureSquadKind(const CFixture& f, int32_t side)
{
    int32_t duty = 2, squadKind = -1;
    fixtureDutyAndSquadKind(f, side, duty, squadKind);
    return squadKind;
}

namespace {

// Queues each side of today's fixture `index` whose team the coach picks,
// the home side first.
void queueCoachSides(size_t index, const CFixture& f)
{
    for (const int32_t team : {f.mi_homeTeam, f.mi_awayTeam}) {
        if (coachPicksSide(f, team))
            g_dayFixtureQueue.emplace_back(static_cast<int32_t>(index), team);
    }
}

void buildQueue(CCricket& game)
{
    g_dayFixtureQueue.clear();
    for (size_t i = 0; i < g_todaysFixtures.size(); ++i) {
        CFixture& f = g_todaysFixtures[i];
        if (f.mi_state == kFixtureMatchMade || f.mi_state == kFixturePlayed || f.mi_state == kFixtureUserSide)
            continue;
        f.mi_state = kFixtureUserSide;
        queueCoachSides(i, f);
    }
    // Fixtures the start of the day marked for the user's sheets.
    if (g_dayFixtureQueue.empty()) {
        for (size_t i = 0; i < g_todaysFixtures.size(); ++i) {
            const CFixture& f = g_todaysFixtures[i];
            if (f.mi_state == kFixtureUserSide)
                queueCoachSides(i, f);
        }
    }
    g_dayFixtureCursor = 0;
    game.mi_nextStep = kStepWalkQueue;
}

int32_t coachCountry()
{
    return db_coaches.empty() ? -1 : db_coaches[0].mi_countryPost;
}

int32_t coachClub()
{
    return db_coaches.empty() ? -1 : db_coaches[0].mi_club;
}

// Opens the team sheet of a side (skipped during auto-simulation), telling
// the country or club screen which side and page to show.
void openSheet(int32_t side)
{
    if (side < 1000 && seniorSide(side) == coachCountry()) {
        g_selectedCountry = side;
        g_countryScreenPage = kCountryPageTeamSheet;
        if (!autoSim())
            openScreen(kScreenCountry);
        else
            logMessage("here");
    } else {
        g_selectedTeam = side;
        g_teamScreenTab = kClubTabTeamSheet;
        if (!autoSim())
            openScreen(kScreenClub);
    }
}

// The competition of the fixture a queue entry picks a team for, or nullptr.
const CCompetition* sheetCompetition(int32_t todayIndex)
{
    if (todayIndex < 0 || static_cast<size_t>(todayIndex) >= g_todaysFixtures.size())
        return nullptr;
    const int32_t id = g_todaysFixtures[static_cast<size_t>(todayIndex)].mi_compo;
    return competitionExists(id) ? &getCompetition(getCompetitionIndex(id)) : nullptr;
}

// Returns true when the walk opened a sheet (the call returns).
bool walkQueue(CCricket& game)
{
    if (g_dayFixtureCursor >= 0 && static_cast<size_t>(g_dayFixtureCursor) < g_dayFixtureQueue.size()) {
        const std::pair<int32_t, int32_t> e = getDayFixtureSlot(static_cast<size_t>(g_dayFixtureCursor));
        if (e.first >= 0 && static_cast<size_t>(e.first) < g_todaysFixtures.size()) {
            const CFixture& f = g_todaysFixtures[static_cast<size_t>(e.first)];
            int32_t duty = 2, squadKind = -1;
            fixtureDutyAndSquadKind(f, e.second, duty, squadKind);
            if (isDutyHandledByCoach(e.second, duty) && squadKind >= 0 && e.second < 1000) {
                const int32_t ci = getCountryIndex(e.second);
                if (ci >= 0 && static_cast<size_t>(ci) < db_countries.size() &&
                    db_countries[static_cast<size_t>(ci)].mi_id == e.second)
                    db_countries[static_cast<size_t>(ci)].mi_squadType = squadKind;
            }
        }
        game.mi_nextStep = kStepCheckSheet;
        game.mi_userCoach = 0;
        game.mi_userTeam = e.second;
        openSheet(e.second);
        return true;
    }
    for (CFixture& f : g_todaysFixtures) {
        poll();
        if (f.mi_state == kFixtureMatchMade || f.mi_state == kFixturePlayed)
            continue;
        startMatchFromFixture(game, f.mi_number);
        f.mi_state = kFixtureMatchMade;
        const int32_t fi = getFixtureIndex(f.mi_number);
        if (fi >= 0 && static_cast<size_t>(fi) < db_fixtures.size())
            db_fixtures[static_cast<size_t>(fi)].mi_state = kFixtureMatchMade;
    }
    game.mi_nextStep = kStepGoToMatch;
    return false;
}

// Checks the confirmed sheet of the current queue entry. Returns true when
// the call must return.
bool checkSheet(CCricket& game)
{
    if (g_dayFixtureCursor < 0 || static_cast<size_t>(g_dayFixtureCursor) >= g_dayFixtureQueue.size()) {
        game.mi_nextStep = kStepWalkQueue;
        return false;
    }
    const std::pair<int32_t, int32_t> entry = getDayFixtureSlot(static_cast<size_t>(g_dayFixtureCursor));
    const int32_t side = entry.second;
    const int32_t screen = shellSeam().currentScreen();
    const bool onSheet = (screen == kScreenClub || screen == kScreenCountry || autoSim());
    if (!onSheet) {
        openSheet(side);
        return true;
    }
    bool legal = true;
    int32_t available = 100;
    const bool club = coachClub() > 0 && side >= 1000;
    int32_t* xi = nullptr;
    int32_t* roles = nullptr;
    int32_t* advice = nullptr;  // the XI the game hands the coach for the format
    int32_t format = 2;
    int32_t injuredCount = 0, unavailableCount = 0, overseasCount = 0, overseasLimit = -1;
    if (club) {
        const int32_t ti = getTeamIndex(side);
        if (ti < 0 || static_cast<size_t>(ti) >= db_teams.size())
            return false;
        CTeam& t = db_teams[static_cast<size_t>(ti)];
        available = t.countAvailablePlayers();
        format = t.mi_xiFormat >= 0 && t.mi_xiFormat < kFormats ? t.mi_xiFormat : 2;
        xi = t.mi_xi[format];
        roles = t.mi_roleSlots[format];
        advice = t.mi_sheetXi[format];
        for (int k = 0; k < kXiSlots; ++k)
            if (xi[k] < 0 || xi[k] >= static_cast<int32_t>(db_players.size()))
                legal = false;
        // The same counts the club screen shows: injured players, and players
        // away with the national side or a franchise league the club does not
        // play in.
        const CXiProblems problems = countXiProblems(ti);
        injuredCount = problems.injured;
        unavailableCount = problems.unavailable;
        if (injuredCount > 0 || unavailableCount > 0)
            legal = false;
        // Players not qualified for the club's country, against the limit of
        // the competition the sheet is for (a negative limit: none).
        if (const CCompetition* c = sheetCompetition(entry.first)) {
            if (c->mi_overseasLimit >= 0 && c->mi_country >= 0) {
                overseasLimit = c->mi_overseasLimit;
                overseasCount = problems.ineligible;
                if (overseasCount > overseasLimit)
                    legal = false;
            }
        }
        // Player 0 is accepted in a role slot, as on the national sheet.
        if (format <= 2 && (roles[0] < 0 || roles[1] < 0 || roles[2] < 0 || roles[3] < 0 || roles[2] == roles[3]))
            legal = false;
    } else {
        const int32_t ci = getCountryIndex(side);
        if (ci < 0 || static_cast<size_t>(ci) >= db_countries.size())
            return false;
        CCountry& c = db_countries[static_cast<size_t>(ci)];
        format = c.mi_xiFormat >= 0 && c.mi_xiFormat < kFormats ? c.mi_xiFormat : 2;
        xi = c.mi_xi[format];
        roles = c.mi_roleSlots[format];
        advice = c.mi_matchXi[format];
        for (int k = 0; k < kXiSlots; ++k) {
            const int32_t p = xi[k];
            if (p < 0 || p >= static_cast<int32_t>(db_players.size()) || db_players[static_cast<size_t>(p)].mb_injured)
                legal = false;
        }
        if (format <= 2 && (roles[0] < 0 || roles[1] < 0 || roles[2] < 0 || roles[3] < 0 || roles[2] == roles[3]))
            legal = false;
        if (!legal)
            logMessage("International team unacceptable %d", format);
    }
    if (!legal && (autoSim() || available < 11)) {
        int32_t out[15];
        selectPlayingXi(out, side, format, 0, -1);
        // The game picked this XI, not the coach: it is also the advice the
        // match start measures the coach's own choices against.
        for (int k = 0; k < kXiSlots; ++k)
            xi[k] = advice[k] = out[k];
        legal = true;
    }
    if (legal) {
        ++g_dayFixtureCursor;
        game.mi_nextStep = kStepWalkQueue;
        return true;
    }
    char text[200];
    if (!club) {
        snprintf(text, sizeof text, "%s",
                 "Illegal team selection. Please select 11 fit players, then assign a captain, wicket keeper and "
                 "two opening bowlers");
    } else if (injuredCount == 1) {
        snprintf(text, sizeof text, "Illegal team selection. You have selected an injured player.");
    } else if (injuredCount > 1) {
        snprintf(text, sizeof text, "Illegal team selection. You have selected %d injured players.", injuredCount);
    } else if (unavailableCount == 1) {
        snprintf(text, sizeof text, "Illegal team selection. You have selected a player who is unavailable due to "
                                    "other playing commitments.");
    } else if (unavailableCount > 1) {
        snprintf(text, sizeof text,
                 "Illegal team selection. You have selected %d players who are unavailable due to other playing "
                 "commitments.",
                 unavailableCount);
    } else if (overseasLimit >= 0 && overseasCount == 1 && overseasCount > overseasLimit) {
        snprintf(text, sizeof text,
                 "Illegal team selection. You have selected a non qualified/overseas player. The maximum for this "
                 "competition is %d",
                 overseasLimit);
    } else if (overseasLimit >= 0 && overseasCount > overseasLimit) {
        snprintf(text, sizeof text,
                 "Illegal team selection. You have selected %d non qualified/overseas players. The maximum for this "
                 "competition is %d",
                 overseasCount, overseasLimit);
    } else {
        snprintf(text, sizeof text, "Illegal team selection. Please select 11 fit players, then assign a captain, "
                                    "wicket keeper and two opening bowlers.");
    }
    shellSeam().popup(201, text);
    if (!autoSim() && shellSeam().currentScreen() != (club ? kScreenClub : kScreenCountry))
        openSheet(side);
    return true;
}

// Hands the user his match. Returns true when it did; otherwise the day's
// matches are played and the day goes on to its evening.
bool goToMatch(CCricket& game)
{
    for (size_t i = 0; i < db_matches.size(); ++i) {
        poll();
        CMatch& m = *db_matches[i];
        if (m.mi_state == kStateMatchOver || m.mi_state == kStateCloseOfPlay || !matchHasUserSide(m))
            continue;
        g_watchedMatch = g_steppedMatch = static_cast<int>(i);
        game.mi_nextStep = kStepUserMatch;
        const CInnings& first = m.mc_innings[0];
        const bool begun = first.mb_started && (first.mi_legalBalls >= 6 || first.mi_closure == 402);
        if (begun) {
            m.playToNextStop();
            game.mo_date.mi_hour = m.mc_clock.mi_hour;
            game.mo_date.mi_minute = m.mc_clock.mi_minute;
            if (!autoSim())
                openScreen(kScreenMatch);
        } else {
            int32_t hour = m.mc_clock.mi_hour, minute = m.mc_clock.mi_minute - 15;
            if (minute < 0) {
                minute += 60;
                --hour;
            }
            game.mo_date.mi_hour = hour;
            game.mo_date.mi_minute = minute;
            if (!autoSim())
                openScreen(kScreenPreMatch);
        }
        return true;
    }
    // No match of the day is the user's to go to (none has his side, or his
    // is over): the day never waits on this step, its matches are played
    // without him.
    logMessage("Go to match: no match of the day has a side of the user's; the day's matches are played");
    playTheDay(game);
    return false;
}

// Whether a news item of the kind dated today has reached a coach already:
// a day whose start waits for an answer runs the prologue again on the next
// "Continue", and the calendar notice of the day is posted once.
bool postedToday(int32_t kind, const CDate& today)
{
    auto sameDay = [&](int32_t day, int32_t month, int32_t year) {
        return day == today.mi_day && month == today.mi_month && year == today.mi_year;
    };
    for (const CCoach& coach : db_coaches) {
        for (const CNewsItem& item : coach.mc_news)
            if (item.mi_kind == kind && sameDay(item.mi_day, item.mi_month, item.mi_year))
                return true;
        for (const CCoachMessage& message : coach.mc_messages)
            if (message.mi_kind == kind && sameDay(message.mi_day, message.mi_month, message.mi_year))
                return true;
    }
    return false;
}

// The prologue; false when the call ends with it.
bool prologue(CCricket& game)
{
    game.mi_gameMode = kGameModeTournamentCareer;
    if (game.mo_date.mi_seasonDay % 30 == 1) {
        for (const CTeam& t : db_teams)
            if (t.mi_id != game.mi_userTeam)
                rebalanceClubSquads(t.mi_id);
    }
    poll();
    shellSeam().layoutLiveMatches();
    if (game.mi_nextStep == kStepNewDay && game.mo_date.mi_month == 10) {
        for (int32_t k = 0; k < 7; ++k) {
            const int32_t kind = kFirstCalendarNoticeKind + k;
            if (game.mo_date.mi_day == kCalendarNoticeDays[k] && !postedToday(kind, game.mo_date)) {
                CNewsItem item;
                item.setKindAndDate(kind);
                postNews(item);
            }
        }
    }
    rewriteFixturesForTournament();
    if (game.mo_date.mi_month != 10 || game.mo_date.mi_seasonDay > kLastSimulatedSeasonDay)
        return false;
    if (careerHasEnded(game)) {
        if (!g_tournamentEndPosted) {
            CNewsItem item;
            item.setKindAndDate(9996);
            postNews(item);
            g_tournamentEndPosted = 1;
        }
        shellSeam().disableContinue();
        openScreen(kScreenNews);
        return false;
    }
    if (game.mi_nextStep == kStepUserMatch && shellSeam().currentScreen() != kScreenMatch) {
        if (!autoSim())
            openScreen(kScreenMatch);
        return false;
    }
    return true;
}

} // namespace

bool knownStep(int32_t step)
{
    switch (step) {
    case kStepNewDay:
    case kStepMorning:
    case kStepPlayDay:
    case kStepBuildQueue:
    case kStepCheckSheet:
    case kStepGoToMatch:
    case kStepUserMatch:
    case kStepUserMatchOver:
    case kStepEvening:
    case kStepScoreboard:
    case kStepEndOfDay:
    case kStepWalkQueue:
        return true;
    default:
        return false;
    }
}

void rewriteFixturesForTournament()
{
    for (CFixture& f : db_fixtures) {
        if (f.mi_compo >= 500)
            continue;
        f.mi_compo = kTournamentCompo;
        f.mi_homeTeam = randomDraw(10) + 1;
        // A side never plays itself: the away side is drawn again until it
        // differs.
        do
            f.mi_awayTeam = randomDraw(10) + 1;
        while (f.mi_awayTeam == f.mi_homeTeam);
    }
    for (CCompetition& c : db_competitions) {
        c.mi_format = kTournamentFormat;
        c.mi_matchLength = 20;
    }
}

bool careerHasEnded(const CCricket& game)
{
    const CDate& date = game.mo_date;
    if (game.mi_gameMode == kGameModeCustomSeries || date.mi_month != 10 || date.mi_seasonDay > kLastSimulatedSeasonDay)
        return false;
    return date.mi_seasonDay >= kLastTournamentDay || date.mi_day >= kLastTournamentDay;
}

void startAutoSimulation(CCricket& game)
{
    // Once the career has ended no day passes: there is nothing to run.
    if (careerHasEnded(game)) {
        logMessage("The tournament is over: no auto-simulation");
        return;
    }
    g_autoSimMode = 2;
    g_autoSimSeason = game.mo_date.mi_season;
    game.mb_autoSimulating = 1;
}

void startAutoSimulation()
{
    if (g_cricket)
        startAutoSimulation(*g_cricket);
}

void simulateDay()
{
    if (!g_cricket)
        return;
    CCricket& game = *g_cricket;
    if (!knownStep(game.mi_nextStep)) {
        logMessage("Error: the day cannot go on from unknown step %d", static_cast<int>(game.mi_nextStep));
        return;
    }
    if (!prologue(game))
        return;
    if (game.mi_nextStep == kStepNewDay) {
        startOfDay(game);
        if (game.mi_nextStep == -1) {
            game.mi_nextStep = kStepNewDay;
            return;
        }
    }
    // The dispatcher: the steps in this order within one call.
    if (game.mi_nextStep == kStepMorning) {
        game.mo_date.mi_hour = 8;
        game.mo_date.mi_minute = 45;
        if (autoSim()) {
            game.mi_nextStep = kStepPlayDay;
        } else if (fixturesToShow()) {
            if (shellSeam().currentScreen() != kScreenTodaysFixtures) {
                shellSeam().setSkipHistoryPush(0);
                if (!g_stopForMessage) {
                    openScreen(kScreenTodaysFixtures);
                    return;
                }
            } else {
                game.mi_nextStep = isUserTeamPlayingToday() || anyMatchWithUserSide() ? kStepBuildQueue : kStepPlayDay;
                // The day goes on from today's fixtures: the screen it opens
                // next does not lead back to them.
                shellSeam().setSkipHistoryPush(1);
            }
        } else {
            game.mi_nextStep = anyMatchWithUserSide() ? kStepBuildQueue : kStepPlayDay;
            shellSeam().setSkipHistoryPush(1);
        }
    }
    // A message that must be read stops the day at whichever step it is.
    if (g_stopForMessage == 1) {
        game.mb_autoSimulating = 0;
        g_stopForMessage = 0;
        openScreen(kScreenNews);
        return;
    }
    if (game.mi_nextStep == kStepPlayDay)
        playTheDay(game);
    if (game.mi_nextStep == kStepBuildQueue)
        buildQueue(game);
    if (game.mi_nextStep == kStepWalkQueue && walkQueue(game))
        return;
    if (game.mi_nextStep == kStepCheckSheet && checkSheet(game))
        return;
    if (game.mi_nextStep == kStepGoToMatch && goToMatch(game))
        return;
    if (game.mi_nextStep == kStepEvening) {
        game.mo_date.mi_hour = 22;
        game.mo_date.mi_minute = 45;
        game.mi_nextStep = kStepScoreboard;
        if (!autoSim()) {
            if (!scoreboardToShow()) {
                game.mi_nextStep = kStepEndOfDay;
                openScreen(kScreenNews);
            } else {
                g_lastScoreboardDate = {game.mo_date.mi_day, game.mo_date.mi_month, game.mo_date.mi_year};
                openScreen(kScreenTodaysScoreboard);
            }
            return;
        }
    }
    if (game.mi_nextStep == kStepUserMatchOver) {
        game.mi_nextStep = kStepScoreboard;
        g_lastScoreboardDate = {game.mo_date.mi_day, game.mo_date.mi_month, game.mo_date.mi_year};
        openScreen(kScreenTodaysScoreboard);
        return;
    }
    if (game.mi_nextStep == kStepScoreboard) {
        if (autoSim())
            game.mi_nextStep = kStepEndOfDay;
        if (shellSeam().currentScreen() != kScreenTodaysScoreboard) {
            // During auto-simulation the end of the day is the next call's.
            if (!autoSim()) {
                if (!scoreboardToShow()) {
                    game.mi_nextStep = kStepEndOfDay;
                } else {
                    g_lastScoreboardDate = {game.mo_date.mi_day, game.mo_date.mi_month, game.mo_date.mi_year};
                    openScreen(kScreenTodaysScoreboard);
                }
            }
            return;
        }
        game.mi_nextStep = kStepEndOfDay;
    }
    if (game.mi_nextStep == kStepEndOfDay)
        endOfDay(game);
}
