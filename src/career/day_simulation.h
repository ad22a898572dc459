#pragma once
// The career day loop: "Continue" and auto-simulation run simulateDay, which
// carries the career through one game day in resumable steps (mi_nextStep of
// the game state), starts and plays the day's matches, hands the user his
// team sheets and his match through the shell seam, and closes the day.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

struct CCricket;
struct CWatchedPlayer;
struct CFixture;

// Step codes of CCricket::mi_nextStep.
enum : int32_t {
    kStepNewDay = 0,
    kStepMorning = 1,
    kStepPlayDay = 2,
    kStepBuildQueue = 3,
    kStepCheckSheet = 4,
    kStepGoToMatch = 5,
    kStepUserMatch = 7,
    kStepUserMatchOver = 8,
    kStepEvening = 9,
    kStepScoreboard = 10,
    kStepEndOfDay = 15,
    kStepWalkQueue = 20,
};
// A tournament career is played in October up to this day of its season.
constexpr int32_t kLastSimulatedSeasonDay = 50;
// Whether the day loop has a step of this code.
bool knownStep(int32_t step);

// Kind of auto-simulation (every starter sets 2: until the season changes or
// the user has a fixture), the season it began in, and the stop key held.
extern int32_t g_autoSimMode;
extern int32_t g_autoSimSeason;
extern uint8_t g_autoSimStopRequested;
// Set while the day works through a transfer window; every repaint then
// shows the transfer-window notice.
inline uint8_t g_transferWindowNotice = 0;
// Set by the new day when a message needing an answer arrives during
// auto-simulation; consumed by the day simulation.
extern uint8_t g_stopForMessage;
// The end-of-career notice has been posted in this run (not saved).
extern uint8_t g_tournamentEndPosted;
// Date for which the today's scoreboard was last opened.
struct ScoreboardDate {
    int32_t mi_day = 0;
    int32_t mi_month = 0;
    int32_t mi_year = 0;
};
extern ScoreboardDate g_lastScoreboardDate;
// Position reached in g_dayFixtureQueue (career/day_fixtures.h).
extern int32_t g_dayFixtureCursor;


// A player the user follows: kind 1 a player.
struct CWatchedPlayer {
    int32_t mi_kind = 1;
    int32_t mi_player = 0;
};
extern std::vector<CWatchedPlayer> db_watchedPlayers;

// The first match id of a career; ids come from a counter that only grows.
extern int32_t g_nextMatchId;
// The next match id: at least 100 + the matches held, and above every id
// given before.
int32_t takeNextMatchId();

// Every loop that plays a match to its end stops after this many calls of
// CMatch::playToNextStop, with a log line.
constexpr int32_t kMaxPlayCallsPerMatch = 20000;

// The October days on which a new day posts the career calendar's notices,
// news kinds kFirstCalendarNoticeKind on in this order.
inline constexpr int32_t kCalendarNoticeDays[7] = {2, 5, 7, 12, 16, 20, 25};
constexpr int32_t kFirstCalendarNoticeKind = 10500;

// One step of the career's day ("Continue"). Runs up to the next point where
// the user must look or act, or to the end of the day.
void simulateDay();
// Auto-simulation until the season changes (mode 2, from the game's season).
// Nothing starts once the career has ended.
void startAutoSimulation();
void startAutoSimulation(CCricket& game);

// Whether the tournament career has ended: from the 27th of October (or day
// 27 of the half) the day simulation only posts the closing notice and keeps
// "Continue" disabled. A custom series never ends this way.
bool careerHasEnded(const CCricket& game);

// The prologue's rewrite of ordinary fixtures into tournament fixtures
// (competition 508, sides drawn from 1..10, never a side against itself) and
// the twenty-over format of every competition; also run after a load.
void rewriteFixturesForTournament();

// Reference to entry i of g_dayFixtureQueue (bounds-checked).
std::pair<int32_t, int32_t>& getDayFixtureSlot(size_t i);

// Marks the sides of a fixture of the day as playing today: both clubs below
// competition 500, both international sides for 500, 501 and from 505 on,
// else (the tour matches 502 to 504) the home club and the visiting side.
void setMatchDayFlags(const CFixture& f);

// The user's sides' duty of a fixture: 0 first-class or Test, 1 one-day,
// 2 twenty-over, and the squad kind of an international side (-1 none).
void fixtureDutyAndSquadKind(int32_t compo, int32_t homeSide, int32_t side, int32_t& duty, int32_t& squadKind);
// The rule above for a fixture, a Test series hosted by its tour's host.
void fixtureDutyAndSquadKind(const CFixture& f, int32_t side, int32_t& duty, int32_t& squadKind);
// The squad kind an international side plays the fixture with (0 home Test,
// 2 touring Test, 1 and 3 to 5 one-day, 6 twenty-over; -1 none).
int32_t fixtureSquadKind(const CFixture& f, int32_t side);

// The autosave request of the day's end ("Autosave.scc" is written by the
// save code): set here, taken and cleared by whoever writes the save.
extern uint8_t g_autosaveRequested;
void requestAutosave();
// The writer of the requested autosave, handed in by the save code (which
// builds on the day loop, not the other way round); false when the write
// failed. Null: the request waits for the next writer.
using AutosaveWriter = bool (*)();
extern AutosaveWriter g_autosaveWriter;

// The match view's current view (the selected message, g_selectedMessage,
// lives with the day loop): kept in every save.
inline int32_t g_matchViewCurrentView = 0;

// The club shown on the club screen and the news screen's selected message,
// kept here until the shell's screens hold them.
extern int32_t g_selectedTeam;
// The club screen's tab, and the side and page of the country screen, that
// the day loop sets when it hands the user a team sheet.
inline int32_t g_teamScreenTab = 0;
inline int32_t g_selectedCountry = -1;
inline int32_t g_countryScreenPage = 0;
constexpr int32_t kClubTabTeamSheet = 5041;
constexpr int32_t kCountryPageTeamSheet = 5504;
extern uint32_t g_selectedMessage;
