/*
 * Drives a tournament career with no screens, standing in for the user at each place the day waits
 * on him. buildTournamentCareer resets the game fields on g_cricket and turns the first free staff
 * member into the user's coach at the front of db_coaches. runOctoberCareer then calls simulateDay
 * repeatedly, with the recording seam installed, answering pending messages, confirming team
 * sheets and playing matches as computer-run. After the loop it tallies archives, fixtures,
 * placings and coach messages into a CareerRun. runCareerUntil steps one call at a time against a
 * condition, while todaysFixtureOf and todaysMatchIsOver read the shared fixture and match tables.
 */
#include "career_runner.h"
#include "career_run_requests.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "world/cricket.h"
#include "career/day_fixtures.h"
#include "career/day_simulation.h"
#include "career/day_steps.h"
#include "world/shell_seam.h"
#include "competitions/career_start.h"
#include "competitions/competition.h"
#include "competitions/fixture.h"
#include "competitions/tournament.h"
#include "data/tables.h"
#include "match/finished_match.h"
#include "match/match.h"
#include "people/country.h"
#include "people/playing_xi.h"
#include "people/squad_selection.h"
#include "people/staff.h"
#include "people/team.h"
#include "platform/log.h"
#include "match/match_day_globals.h"

namespace {

// The competition code whose final and first two placings runOctoberCareer reports.
constexpr int32_t kTournament = 508;
// The round value that runOctoberCareer treats as the final when setting finalPlayed.
constexpr int32_t kFinalRound = -90;

// Makes a user's match computer-run and plays it to its end. The bowler's
// values stay read as the game reads them in the coach's match (every ball).
void playForUser(CMatch& m, size_t index)
{
    if (m.mb_userSide1 || m.mb_userSide2) {
        // A batting team other than 0 is taken to mean the toss has happened. Otherwise the toss
        // is made here, and decision 1 makes the winner bat.
        const bool tossed = m.mi_battingTeam != 0;
        m.mb_userSide1 = m.mb_userSide2 = 0;
        m.mb_aiOnly = 1;
        if (!tossed) {
            m.autoToss();
            const int32_t other = m.mi_tossWinner == m.mi_team1 ? m.mi_team2 : m.mi_team1;
            m.mi_battingTeam = m.mi_tossDecision == 1 ? m.mi_tossWinner : other;
            m.mi_fieldingTeam = m.mi_tossDecision == 1 ? other : m.mi_tossWinner;
            m.lineUpInnings();
        }
    }
    // Capped at kMaxPlayCallsPerMatch calls so a match that never reaches kStateMatchOver cannot
    // hang the run. Close of play is reset to play so the next call carries on instead of stopping
    // again.
    for (int calls = 0; m.mi_state != kStateMatchOver && calls < kMaxPlayCallsPerMatch; ++calls) {
        // Set before every call to this match's index in db_matches.
        g_steppedMatch = static_cast<int>(index);
        m.playToNextStop();
        if (m.mi_state == kStateCloseOfPlay)
            m.mi_state = kStatePlay;
    }
    if (m.mi_state != kStateMatchOver)
        logMessage("careersim: match %d did not finish", m.mi_id);
}

// The user confirms the team sheet on show: the automatic eleven with its
// roles in the side's current format.
void confirmSheet(int32_t side)
{
    int32_t out[15];
    int32_t* xi = nullptr;
    int32_t* roles = nullptr;
    int32_t format = 2;
    // Side numbers from 1000 up are looked up as teams, and lower ones as countries. A stored
    // format outside 0 to kFormats - 1 falls back to 2.
    if (side >= 1000) {
        if (!teamExists(side))
            return;
        CTeam& t = db_teams[static_cast<size_t>(getTeamIndex(side))];
        format = t.mi_xiFormat >= 0 && t.mi_xiFormat < kFormats ? t.mi_xiFormat : 2;
        xi = t.mi_xi[format];
        roles = t.mi_roleSlots[format];
    } else {
        if (!countryExists(side))
            return;
        CCountry& c = db_countries[static_cast<size_t>(getCountryIndex(side))];
        format = c.mi_xiFormat >= 0 && c.mi_xiFormat < kFormats ? c.mi_xiFormat : 2;
        xi = c.mi_xi[format];
        roles = c.mi_roleSlots[format];
    }
    // out[0] < 0 means no eleven was chosen. For a country, pickT20Squad runs and the choice is
    // retried once. For a team, the function returns without changing the stored sheet.
    selectPlayingXi(out, side, format, 0, -1);
    if (out[0] < 0 && side < 1000) {
        // The user names the twenty-over squad he was asked for.
        pickT20Squad(db_countries[static_cast<size_t>(getCountryIndex(side))], false);
        selectPlayingXi(out, side, format, 0, -1);
    }
    if (getenv("CAREERSIM_TRACE")) {
        fprintf(stderr, "sheet side %d format %d:", side, format);
        for (int k = 0; k < 15; ++k) fprintf(stderr, " %d", out[k]);
        fprintf(stderr, "\n");
    }
    if (out[0] < 0)
        return;
    for (int k = 0; k < kXiSlots; ++k)
        xi[k] = out[k];
    // Entries 11 to 14 of out are slot positions, and at turns each into the player in that slot.
    // out[12] = 3 gives roles[0] = out[3], and a position outside 0 to kXiSlots - 1 falls back to
    // out[0].
    auto at = [&out](int32_t pos) { return pos >= 0 && pos < kXiSlots ? out[pos] : out[0]; };
    roles[0] = at(out[12]);
    roles[1] = at(out[11]);
    roles[2] = at(out[13]);
    roles[3] = at(out[14]);
}

// Keeps the requests the ShellSeam base collects in m_requests. When the day asks for Continue to
// be disabled, it records that in the flag that ends runOctoberCareer's loop.
class RecordingSeam : public ShellSeam {
public:
    bool disabled = false;
    void disableContinue() override { disabled = true; }
};

// One instance shared by all runs. runOctoberCareer clears its flag and requests at the start of
// each run.
RecordingSeam s_seam;

} // namespace

const std::vector<ShellRequest>& lastCareerRunRequests()
{
    // The list holds only the last runOctoberCareer call's requests. After runCareerUntil, that is
    // just its final single call.
    return s_seam.m_requests;
}

bool buildTournamentCareer(int32_t userSide)
{
    if (!g_cricket)
        return false;
    CCricket& game = *g_cricket;
    game.mi_gameMode = kGameModeTournamentCareer;
    game.mi_transferRule = 2;
    game.mi_daysSimulated = 0;
    game.mi_userCoach = 0;
    game.mb_autoSimulating = 0;
    game.mi_nextStep = 0;
    game.mi_tournamentHost = 0;
    // A positive side must name an existing country. The mode fields above are already set when
    // this returns false.
    if (userSide > 0 && !countryExists(userSide))
        return false;
    CStaff* free = nullptr;
    // The user's coach is the first staff member with no club, no country post and no career-coach
    // mark. With none, the build fails.
    for (CStaff& s : db_staff)
        if (s.mi_club <= 0 && s.mi_countryPost <= 0 && !s.mb_careerCoach) {
            free = &s;
            break;
        }
    if (!free)
        return false;
    free->mb_careerCoach = 1;
    if (userSide > 0)
        free->mi_countryPost = userSide;
    CCoach coach;
    // Only the CStaff part is copied into a new CCoach. Inserting it at the front makes
    // db_coaches[0], whose messages runOctoberCareer answers and counts.
    static_cast<CStaff&>(coach) = *free;
    db_coaches.insert(db_coaches.begin(), coach);
    // A side of 0 or less makes the career run with user team -1.
    game.mi_userTeam = userSide > 0 ? userSide : -1;
    setUpCareerStart(0, 0);
    g_tournamentEndPosted = 0;
    g_stopForMessage = 0;
    return true;
}

CareerRun runOctoberCareer(int32_t callCap, int32_t dayCap)
{
    CareerRun run;
    CCricket& game = *g_cricket;
    s_seam.disabled = false;
    s_seam.m_requests.clear();
    installShellSeam(&s_seam);
    int32_t lastDay = -1;
    const int32_t firstDay = game.mi_daysSimulated;
    for (; run.calls < callCap && !s_seam.disabled; ++run.calls) {
        // The day cap is checked only at a new-day step, so no day is cut off partway, and a
        // negative dayCap means no limit. With dayCap 3 and firstDay 10, the loop stops at the
        // first new-day step where mi_daysSimulated reaches 13.
        if (dayCap >= 0 && game.mi_nextStep == kStepNewDay && game.mi_daysSimulated - firstDay >= dayCap)
            break;
        if (game.mi_nextStep == kStepNewDay && game.mo_date.mi_day != lastDay) {
            lastDay = game.mo_date.mi_day;
            // Once per calendar day, the start time is recorded as hour x 100 + minute, so 10:30
            // becomes 1030.
            run.dayHours.push_back(game.mo_date.mi_hour * 100 + game.mo_date.mi_minute);
        }
        simulateDay();
        if (getenv("CAREERSIM_TRACE")) fprintf(stderr, "call %d step %d date %d/%d sd %d %02d:%02d matches %zu today %zu\n", run.calls, game.mi_nextStep, game.mo_date.mi_day, game.mo_date.mi_month, game.mo_date.mi_seasonDay, game.mo_date.mi_hour, game.mo_date.mi_minute, db_matches.size(), g_todaysFixtures.size());
        // The stand-in for the screens the day stops on. A message awaiting
        // an answer is answered (the news screen's first answer).
        if (game.mi_pendingMessage != -1 && !db_coaches.empty()) {
            for (CCoachMessage& m : db_coaches[0].mc_messages)
                if (m.mb_needsAnswer && !m.mb_answered)
                    m.mb_answered = 1;
            game.mi_pendingMessage = -1;
        }
        // The bounds test keeps the cursor inside the queue before its entry's side (the pair's
        // second) is read.
        if (game.mi_nextStep == kStepCheckSheet && !g_dayFixtureQueue.empty() &&
            static_cast<size_t>(g_dayFixtureCursor) < g_dayFixtureQueue.size())
            confirmSheet(g_dayFixtureQueue[static_cast<size_t>(g_dayFixtureCursor)].second);
        if (game.mi_nextStep == kStepUserMatch) {
            // Every unfinished match is played, not only the user's. userMatches counts just those
            // with a user side.
            for (size_t i = 0; i < db_matches.size(); ++i) {
                CMatch& m = *db_matches[i];
                if (m.mi_state == kStateMatchOver)
                    continue;
                run.userMatches += (m.mb_userSide1 || m.mb_userSide2) ? 1 : 0;
                playForUser(m, i);
            }
            // processFinishedMatch runs for every index after all are played. Moving on to
            // kStepUserMatchOver keeps the next simulateDay from stopping at this step again.
            for (size_t i = 0; i < db_matches.size(); ++i)
                processFinishedMatch(static_cast<int32_t>(i));
            game.mi_nextStep = kStepUserMatchOver;
        }
    }
    installShellSeam(nullptr);
    run.stopped = s_seam.disabled;
    run.daysSimulated = game.mi_daysSimulated;
    run.matchesPlayed = static_cast<int32_t>(db_archivedMatches.size());
    for (const CMatch* m : db_archivedMatches)
        ++run.timesArchived[m->mi_id];
    for (const CFixture& f : db_fixtures) {
        // selfFixtures counts fixtures with the same side home and away.
        if (f.mi_homeTeam == f.mi_awayTeam)
            ++run.selfFixtures;
        if (f.mi_compo == kTournament && f.mi_round == kFinalRound && f.mi_state == kFixturePlayed)
            run.finalPlayed = true;
    }
    if (getenv("CAREERSIM_TRACE"))
        for (const CFixture& f : db_fixtures)
            if (f.mi_compo == kTournament)
                fprintf(stderr, "fixture %d round %d %d v %d state %d day %d/%d match %d\n", f.mi_number, f.mi_round,
                        f.mi_homeTeam, f.mi_awayTeam, f.mi_state, f.mo_date.mi_day, f.mo_date.mi_month, f.mi_matchId);
    if (tournamentExists(kTournament)) {
        const CTournament& t = getTournament(getTournamentIndex(kTournament));
        run.champion = t.mi_placings[0];
        run.runnerUp = t.mi_placings[1];
    }
    if (!db_coaches.empty())
        for (const CCoachMessage& m : db_coaches[0].mc_messages)
            run.endNotices += m.mi_kind == 9996;
    return run;
}

bool runCareerUntil(const std::function<bool()>& reached, int32_t callCap)
{
    // Each pass runs one simulateDay call. A stopped run returns whether the condition then holds,
    // a met condition returns true at once, and callCap passes without either return false.
    for (int32_t calls = 0; calls < callCap; ++calls) {
        if (runOctoberCareer(1).stopped)
            return reached();
        if (reached())
            return true;
    }
    return false;
}

int32_t todaysFixtureOf(int32_t side)
{
    const CDate& today = g_cricket->mo_date;
    // Returns the index in db_fixtures, not the fixture's number, of the first fixture on today's
    // date (year, month and day) with side home or away, or -1 if there is none.
    for (size_t i = 0; i < db_fixtures.size(); ++i) {
        const CFixture& f = db_fixtures[i];
        if ((f.mi_homeTeam == side || f.mi_awayTeam == side) && f.mo_date.mi_year == today.mi_year &&
            f.mo_date.mi_month == today.mi_month && f.mo_date.mi_day == today.mi_day)
            return static_cast<int32_t>(i);
    }
    return -1;
}

bool todaysMatchIsOver(int32_t fixture)
{
    // An index outside db_fixtures gives false. So does a fixture whose match id is 0 or less, or
    // whose match is not in db_matches.
    if (fixture < 0 || static_cast<size_t>(fixture) >= db_fixtures.size())
        return false;
    const int32_t id = db_fixtures[static_cast<size_t>(fixture)].mi_matchId;
    for (const CMatch* m : db_matches)
        if (id > 0 && m->mi_id == id)
            return m->mi_state == kStateMatchOver;
    return false;
}
