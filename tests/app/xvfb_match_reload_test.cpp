// The real program under a virtual display keeps what its match screen showed
// over a save and a load: a user's match is played a few overs into its first
// innings, the window's close box saves the career and the program leaves;
// a second run loads that save, and the balls bowled before it still carry
// their Recent Overs marks and play their replays.
#include <filesystem>
#include <string>

#include "app/career_home.h"
#include "app/xvfb_match_day.h"
#include "app/xvfb_session.h"
#include "data/tables.h"
#include "match/delivery/match_view.h"
#include "match/match.h"

namespace {

namespace fs = std::filesystem;

// Waits for what each step needs rather than for a fixed time: play is read
// from the main button's log line, which gives the overs bowled when it was
// pressed. In the over-at-a-time pace play stops at the end of each over; a
// press while an over runs pauses it and the next press resumes it (the two
// lines then give the same count). So a press that logs a whole number of
// overs not logged before found play stopped at the end of that over.
const char* const kWaitHelpers = R"SH(
last_overs() { grep '^Main button:' "$LOG" | tail -n 1 | sed -E 's/.*, ([0-9]+\.[0-9]+) overs.*/\1/'; }
# Plays on an over at a time, every message and prompt answered, until a
# press finds play stopped after $1 whole overs; that press starts the next
# over, and one more press pauses it.
play_overs() {
  last=""
  rounds=0
  while :; do
    rounds=$((rounds + 1)); [ $rounds -gt 200 ] && fail "play_overs $1"
    answer_all
    press_main
    now=$(last_overs)
    if [ "$now" != "$last" ] && [ "${now#*.}" = 0 ] && [ "${now%.*}" -ge "$1" ]; then
      break
    fi
    last=$now
    sleep 0.3
  done
  answer_all
  press_main
}
# Waits until a file matching the pattern exists.
wait_file() {
  t=${2:-120}; i=0
  while ! ls $1 >/dev/null 2>&1; do
    i=$((i + 1)); [ $i -gt $((t * 10)) ] && fail "wait_file $1"; sleep 0.1
  done
}
)SH";

// The first run: to the match, three overs at the slow automatic pace with
// every message and prompt answered, then the close box, which saves the
// career and asks whether to leave; the question is answered "Yes".
std::string firstRunSteps(const fs::path& closer)
{
    return std::string(xvfb::kMatchDayShell) + kWaitHelpers + R"SH(
to_team_sheet
continue_until 117
toss_and_start
watch_nothing
pace 2
play_overs 3
shot before_save
SAVES="$(dirname "$LOG")/Documents/Kestrove/Saves"
')SH" + closer.string() + R"SH(' Kestrove 10 >/dev/null 2>&1
wait_log 'Close box during a career: Save & Exit' 60
wait_file "$SAVES/*.scc.views" 120
shot saved_question
)SH" + xvfb::kLeaveOnYes;
}

// The second run: the saved career loaded ("Load Game" (522, 661), its only
// save (307, 445)) and "Continue" on to the match screen; there a ball of
// the Recent Overs grid's top row, the newest over's (its tiles stand from
// x 492, 40 pixels apart, at y 512), is clicked for its replay, again until
// the replay is logged, and the replay is watched to its end.
const char* const kSecondRun = R"SH(
wait_log 'Screen 103'
click 522 661; pause 1
click 307 445
wait_log 'Loaded saved game' 90
shot loaded
continue_until 101
shot match_after_load
tries=0
until grep -qF 'Replay of delivery' "$LOG"; do
  tries=$((tries + 1)); [ $tries -gt 20 ] && fail "no replay"
  click 512 532
  j=0; while ! grep -qF 'Replay of delivery' "$LOG" && [ $j -lt 20 ]; do sleep 0.1; j=$((j + 1)); done
done
wait_log 'Delivery animation: ball record' 30
wait_log 'Delivery animation ended' 60
shot replay_after_load
)SH";

using XvfbMatchReload = xvfb::SessionTest;

TEST_F(XvfbMatchReload, RecentOversMarksAndReplaysOfBallsBeforeTheSaveSurviveALoad)
{
    const fs::path closer = fs::current_path().parent_path() / "tools" / "kestrove_closewindow";
    xvfb::MatchDayRun first;
    first.run = xvfb::run("match_reload_save", firstRunSteps(closer), 600, [&first](const fs::path& home) {
        first.career = xvfb::writeMatchDayCareer(home, 7, "Match day.scc", 31);
    });
    ASSERT_TRUE(first.run.started);
    ASSERT_GT(first.career.side, 0);
    ASSERT_TRUE(first.run.stepsPassed) << first.run.failedStep << "\n" << first.tail();

    // The save the close box wrote, with its views beside it.
    const fs::path saves = first.run.home / "Documents" / "Kestrove" / "Saves";
    fs::path saved;
    for (const auto& entry : fs::directory_iterator(saves))
        if (entry.path().extension() == ".scc" && entry.path().filename() != "Match day.scc")
            saved = entry.path();
    ASSERT_FALSE(saved.empty()) << "the close box saved nothing\n" << first.tail();
    ASSERT_TRUE(fs::exists(saved.string() + ".views")) << "no views beside " << saved;

    // What the saved match holds: its balls' records, marks among them.
    size_t records = 0;
    {
        xvfb::SavedCareer career(first.run.home, "Match day.scc");
        ASSERT_TRUE(career.loaded) << career.error;
        for (const CMatch* m : db_matches)
            if (m->mb_userSide1 || m->mb_userSide2)
                records = m->mvo_ballRecords.size();
    }
    ASSERT_GE(records, 12u) << "the user's match kept no ball records over the load";

    xvfb::Run second = xvfb::run("match_reload_load", kSecondRun, 600, [&saved](const fs::path& home) {
        const fs::path to = home / "Documents" / "Kestrove" / "Saves";
        fs::create_directories(to);
        fs::copy_file(saved, to / saved.filename());
        fs::copy_file(saved.string() + ".views", (to / saved.filename()).string() + ".views");
    });
    ASSERT_TRUE(second.started);
    EXPECT_TRUE(second.stepsPassed) << second.failedStep << "\n" << second.tail();
    EXPECT_EQ(std::string::npos, second.log.find("is gone")) << second.tail();
}

} // namespace
