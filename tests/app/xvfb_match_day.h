#pragma once
// What the virtual-display runs that play a user's match share: a career of
// an international side saved at the start of its first tournament match day
// (its twenty-over squad named and submitted, its inbox answered, as a coach
// leaves it), the shell helpers that answer the match's messages and prompts,
// the steps that play the match from the pre-match screen's toss to the
// scorecard, and the saved career read back.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "app/career_home.h"
#include "app/xvfb_session.h"
#include "career/career_build.h"
#include "world/cricket.h"
#include "career/day_fixtures.h"
#include "career/day_simulation.h"
#include "career/news_answers.h"
#include "world/shell_seam.h"
#include "competitions/fixture.h"
#include "data/default_world.h"
#include "data/loader.h"
#include "data/tables.h"
#include "match/finished_match.h"
#include "match/match.h"
#include "people/country.h"
#include "people/history_files.h"
#include "people/squad_selection.h"
#include "people/staff.h"
#include "save/save_game.h"

namespace xvfb {

// The side coached and the date its match is played, filled by
// writeMatchDayCareer.
struct MatchDayCareer {
    int32_t side = 0;
    CDate matchDate;
};

// The first tournament fixture of a side from today on, or null.
inline const CFixture* firstFixtureOf(int32_t side)
{
    const CFixture* first = nullptr;
    for (const CFixture& f : db_fixtures) {
        if (f.mi_compo != 508 || (f.mi_homeTeam != side && f.mi_awayTeam != side))
            continue;
        if (!first || f.mo_date.mi_seasonDay < first->mo_date.mi_seasonDay)
            first = &f;
    }
    return first;
}

inline bool isSameDay(const CDate& a, const CDate& b)
{
    return a.mi_day == b.mi_day && a.mi_month == b.mi_month && a.mi_year == b.mi_year;
}

namespace detail {

// A headless stand-in for the screens while the career is carried to the
// match day: each screen asked for is on show at the next "Continue".
class EveSeam : public ShellSeam {
public:
    void setScreen(int32_t screen) override { m_current = screen; }
};

// Every message read and answered; a squad request is answered by
// submitting the squad named.
inline void answerInbox()
{
    for (CCoach& coach : db_coaches)
        for (CCoachMessage& message : coach.mc_messages) {
            if (message.mb_needsAnswer && !message.mb_answered && isSquadMessageKind(message.mi_kind))
                applyNewsResponse(message);
            message.mb_read = 1;
            message.mb_answered = 1;
        }
}

} // namespace detail

// Builds a tournament career of `side` in this process, names its
// twenty-over squad, plays the days before its first match without a screen
// and saves the career as `saveName` in the home's save folder. The save
// resumes at the start of the match day. `beforeSave`, when given, changes
// the career just before it is saved.
inline MatchDayCareer writeMatchDayCareer(const std::filesystem::path& home, int32_t side, const char* saveName,
                                          unsigned seed, const std::function<void()>& beforeSave = {})
{
    MatchDayCareer result;
    CareerHome career(home);
    CCricket& game = career.game();
    detail::EveSeam seam;
    installShellSeam(&seam);
    [&] {
        ASSERT_NO_FATAL_FAILURE(startTournamentCareer(career, seed, side, "Ines", "Varga"));
        ASSERT_EQ(side, game.mi_userTeam);
        ASSERT_TRUE(countryExists(side));
        CCountry& country = db_countries[static_cast<size_t>(getCountryIndex(side))];
        CCountry::ensureCaptains(side, 2);
        pickT20Squad(country, false);
        detail::answerInbox();
        const CFixture* found = firstFixtureOf(side);
        ASSERT_NE(nullptr, found) << "side " << side << " has no tournament fixture";
        const CFixture fixture = *found;
        const CFixture* first = &fixture;
        // The days before the match are played as the day loop plays them
        // without the user; the save resumes at the start of the match day.
        for (int calls = 0; calls < 40 && !isSameDay(game.mo_date, first->mo_date); ++calls) {
            simulateDay();
            detail::answerInbox();
        }
        ASSERT_TRUE(isSameDay(game.mo_date, first->mo_date));
        ASSERT_EQ(kStepNewDay, game.mi_nextStep);
        if (beforeSave)
            beforeSave();
        result.side = side;
        result.matchDate = first->mo_date;
    }();
    installShellSeam(nullptr);
    if (!::testing::Test::HasFatalFailure()) {
        EXPECT_TRUE(writeSaveGame(saveName)) << g_saveLoadError;
    }
    return result;
}

// A run of the program on the match-day career of side 7 (seed 31), saved
// as "Match day.scc" in the run's home.
struct MatchDayRun {
    Run run;
    MatchDayCareer career;   // its side is 0 when it could not be prepared

    // The end of the program's log, for the failure messages.
    std::string tail() const { return run.tail(); }
};

inline MatchDayRun runMatchDay(const std::string& name, const std::string& steps, int timeoutSeconds)
{
    MatchDayRun day;
    day.run = run(name, steps, timeoutSeconds, [&day](const std::filesystem::path& home) {
        day.career = writeMatchDayCareer(home, 7, "Match day.scc", 31);
    });
    return day;
}

// Shell helpers of the match day. Positions are the widgets' centres:
// "Continue" on the navigation bar (951, 744), the match screen's main button
// and next-stage "Continue" (940, 745), "Change Bowler" (90, 621), the bowl
// plan arrows of the fielding panel (25 or 165, 319 and 359), the player
// selection rows (300, 219 + 25 r) and its "Confirm" (924, 680).
inline const char* const kMatchDayShell = R"SH(
# Nothing watched: the delivery animation would hold play at every boundary
# and wicket. Any message on show first (the note of plans set aside comes up
# as the match screen opens), then "Options", the ticked rows (fours, sixes,
# chances, wickets, celebrations) at (447, 195 + 30 k), "Done".
watch_nothing() {
  answer_all
  click 198 748; pause 0.5
  for k in 4 5 6 7 8; do click 447 $((195 + 30 * k)); done
  click 512 601
}
# The saved career loaded from the title screen ("Load Game" at (522, 661),
# the save at (307, 445)) and "Continue" through today's fixtures to the
# side's team sheet.
to_team_sheet() {
  wait_log 'Screen 103'
  click 522 661; pause 1
  click 307 445
  wait_log 'Loaded saved game' 90
  wait_log 'Screen 105' 30
  continue_until 113
  continue_until 123
  pause 1
}
# The pre-match screen's toss ("Toss" at (760, 651), the user bowls when he
# wins it at (860, 651)) and "Continue" to the match screen. When the toss
# set plans aside for the fielding restrictions, their note comes up with the
# match screen's opening: it is waited for and read, so that it takes none
# of the script's next clicks.
toss_and_start() {
  click 760 651
  pause 1
  click 860 651
  pause 0.5
  go_to 101 951 744
  set_aside=$(grep -c 'set aside for the fielding restrictions of match' "$LOG")
  if [ "$set_aside" -gt 0 ]; then
    wait_log_count 'Match message 1043: plans set aside' "$set_aside" 30
    answer_all
  fi
}
# A click in a dialog, which reacts within a tick: held as long as a click,
# with a shorter wait after it.
tap() { xdotool mousemove "$1" "$2"; sleep 0.1; xdotool mousedown 1; sleep 0.08; xdotool mouseup 1; sleep 0.15; }
opened() { grep -c "Player selection opened" "$LOG"; }
confirmed() { grep -c "Player selection confirmed" "$LOG"; }
# A prompt still open: its preselected row first, then any row that is
# accepted, the middle order first (a batsman there rarely bowled his
# quota, nor the last over).
answer_prompt() {
  [ "$(opened)" -gt "$(confirmed)" ] || return 0
  key Return
  [ "$(opened)" -gt "$(confirmed)" ] || return 0
  for r in 3 2 4 1 5 6 7 8 9 10 0; do
    tap 300 $((219 + 25 * r)); tap 924 680
    [ "$(opened)" -gt "$(confirmed)" ] || return 0
  done
}
# A match message is on show: the last of the message lines is a message
# posted, or a dismissal that left others.
message_open() {
  case "$(grep '^Match message' "$LOG" | tail -n 1)" in
    "" | *", 0 left" | "Match messages cleared"*) return 1 ;;
    *) return 0 ;;
  esac
}
# Every message and prompt on show answered, oldest prompt first.
answer_all() {
  i=0
  while [ $i -lt 40 ]; do
    i=$((i + 1))
    if message_open; then
      [ -f "$SHOTS/message.png" ] || shot message
      key Return
    elif [ "$(opened)" -gt "$(confirmed)" ]; then answer_prompt
    else break
    fi
  done
  fix_plan
}
# Messages posted so far.
posted() { grep -c '^Match message [0-9]*$' "$LOG"; }
# Presses the main button until a press is logged: a message or a prompt
# that came up meanwhile holds the button, so each try first answers them.
# On a loaded machine a message can come up after the last answer, and a
# single click would then be taken by it.
answer_and_click() { answer_all; click "$1" "$2"; }
press_main() { until_logged 'Main button:' 40 30 answer_and_click 940 745 || fail press_main; }
# "Fielding Restrictions" (message 1043) holds the ball until the bowler's
# plan suits the restrictions: the plans against both batsmen are stepped
# down one at a time to the first, then up, bowling after each step, until a
# ball is bowled without the message.
restrictions() { grep -c "^Match message 1043$" "$LOG"; }
seen_restrictions=0
fix_plan() {
  [ "$(restrictions)" -gt "$seen_restrictions" ] || return 0
  for x in 25 165; do
    for i in 1 2 3 4 5 6 7 8 9 10 11 12; do
      seen_restrictions=$(restrictions)
      key Return
      tap $x 319; tap $x 359
      click 940 745; pause 0.5
      [ "$(restrictions)" -gt "$seen_restrictions" ] || return 0
    done
  done
  seen_restrictions=$(restrictions)
  fail "no bowling plan suits the fielding restrictions"
}
# After a completed over: "Change Bowler" and another bowler than the one due.
change_bowler() {
  before=$(grep -c "Player selection opened: mode 61" "$LOG")
  click 90 621
  [ "$(grep -c "Player selection opened: mode 61" "$LOG")" -gt "$before" ] || return 1
  [ -f "$SHOTS/bowler_prompt.png" ] || shot bowler_prompt
  for r in 3 2 4 1 5 6 7 8 9 10 0; do
    tap 300 $((219 + 25 * r)); tap 924 680
    [ "$(opened)" -gt "$(confirmed)" ] || return 0
  done
  key Return
  return 0
}
# Waits until play has stopped: the log has not grown for a second and a
# half (at most a minute and a half).
settle() {
  i=0; s=-1
  while [ $i -lt 60 ]; do
    t=$(stat -c %s "$LOG"); [ "$t" = "$s" ] && return 0
    s=$t; sleep 1.5; i=$((i + 1))
  done
}
# One over at a time until a bowler has been changed at the prompt, at most
# `tries` overs. Each over is pressed for until the press is logged and
# waited out before its messages are answered: on a loaded machine a
# message that came up after a fixed pause would take the next click.
over_and_change() {
  n=0
  while [ $n -lt "$1" ]; do
    n=$((n + 1))
    press_main; settle; answer_all
    change_bowler && return 0
  done
  return 1
}
# Clicks (x, y) until the log shows "Screen N" once more, answering what is
# on show before each try.
go_to() { until_logged "Screen $1" 10 50 answer_and_click "$2" "$3" || fail "go_to $1"; }
# Whether the coach's side is in the field, as the match screen last logged
# it (as it opened, and as the next innings began).
coach_fields() { grep "^Match screen: the coach's side " "$LOG" | tail -n 1 | grep -q ' fields$'; }
# Into the field: when the coach's side bats first, its innings is played
# through at the fastest pace and the next innings begun.
into_the_field() {
  coach_fields && return 0
  pace 8
  play_until 1045
  click 940 745
  wait_log 'the next innings begins'
  pace 0
  pause 1
  answer_all
}
# Called when the user's match starts and when its second innings starts,
# with "toss" or "second": a test may give it its own steps.
powerplay_hook() { :; }
# Plays on at the fastest pace until the message given has been posted:
# play runs until a message halts it.
play_until() {
  n=0
  while ! grep -q "^Match message $1$" "$LOG"; do
    n=$((n + 1)); [ $n -gt 300 ] && fail "play_until $1"
    answer_all
    grep -q "^Match message $1$" "$LOG" && break
    m=$(posted)
    click 940 745
    j=0; while [ "$(posted)" -le "$m" ] && [ $j -lt 60 ]; do sleep 0.1; j=$((j + 1)); done
  done
  answer_all
}
)SH";

// Steps from the pre-match screen to the scorecard: the toss, four balls
// one at a time, overs one at a time until a bowler has been changed at
// the prompt, and the rest at the fastest pace with every message and prompt
// answered.
inline const char* const kPlayUsersMatch = R"SH(
wait_log 'Screen 117'
shot prematch
click 760 651
pause 1
click 860 651
pause 0.5
shot toss
click 951 744
wait_log 'Screen 101'
watch_nothing
shot match_start
powerplay_hook toss
# One ball at a time.
pace 0
for i in 1 2 3 4; do press_main; done
answer_all
shot balls
# An over at a time, and a new bowler at the prompt when the user fields.
pace 1
changed=0
over_and_change 3 && changed=1
pace 8
play_until 1045
shot half_time
click 940 745
wait_log 'the next innings begins'
powerplay_hook second
if [ $changed -eq 0 ]; then
  pace 1
  over_and_change 6 || fail "no bowler was changed at the prompt"
  pace 8
fi
grep -q "Player selection confirmed: mode 61" "$LOG" || fail "no bowler confirmed"
play_until 1044
shot match_over
click 940 745
wait_log 'Screen 115' 300
shot scorecard
)SH";

// "Yes" to the Save & Exit question on show, and the exit screen's five
// pictures; kSaveAndExit saves first (Save & Exit on the navigation bar).
inline const char* const kLeaveOnYes = R"SH(
click 407 440
wait_log 'Screen 199' 30
click 512 751
click 512 751
click 512 751
click 512 751
click 512 751
)SH";
inline const std::string kSaveAndExit = std::string("save_game\n") + kLeaveOnYes;

// A test that plays on the match-day career in a virtual display.
class MatchDayTest : public SessionTest {
protected:
    // Runs the program on the career with the match day's shell helpers,
    // `steps` and Save & Exit. The run must start on the prepared career and
    // go through every step; `day` holds it.
    void play(const std::string& name, const std::string& steps, int timeoutSeconds)
    {
        day = runMatchDay(name, std::string(kMatchDayShell) + steps + kSaveAndExit, timeoutSeconds);
        ASSERT_TRUE(day.run.started);
        ASSERT_GT(day.career.side, 0) << "the career could not be prepared";
        EXPECT_TRUE(day.run.stepsPassed) << day.run.failedStep << "\n" << day.tail();
    }

    MatchDayRun day;
};

// The match of an id among the day's matches (a career saved on the match
// day's scorecard still holds them) and the finished ones, or null.
inline const CMatch* savedMatch(int32_t id)
{
    for (const std::vector<CMatch*>* list : {&db_matches, &db_archivedMatches})
        for (const CMatch* m : *list)
            if (m && m->mi_id == id)
                return m;
    return nullptr;
}

// The scores of a match's started innings as the scorecard logs them
// (" <side> <runs>/<wickets>", joined by commas).
inline std::string scoresLine(const CMatch& m)
{
    std::string line;
    for (const CInnings& innings : m.mc_innings) {
        if (!innings.mb_started)
            continue;
        char score[96];
        snprintf(score, sizeof score, "%s %s %d/%d", line.empty() ? "" : ",",
                 m.getSideShortName(innings.mi_battingTeam), innings.getTotal(), innings.countWicketsFallen());
        line += score;
    }
    return line;
}

} // namespace xvfb
