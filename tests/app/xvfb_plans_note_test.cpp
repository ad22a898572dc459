// The real program under a virtual display, on a match-day career whose
// coach has made bowling plans of his own: two new twenty-over pace plans,
// which move the middle of the pace table (the plan every innings starts a
// pace bowler on) onto a stock plan that breaks the powerplay's fielding
// restrictions, and, for each kind of spin, plans saved under names of his
// that break them, the first of them now the middle of its table. The
// "Fielding Restrictions" note that comes up as the coach's side takes the
// field names each plan set aside with the bowlers who go back to it, calls
// only his own plans his, and names neither the keeper nor a player who
// does not bowl. No bowler is changed until the one due at his end has
// bowled his overs: "Change Bowler" then marks a bowler who may bowl.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/career_home.h"
#include "app/xvfb_match_day.h"
#include "app/xvfb_session.h"
#include "data/helpers.h"
#include "data/tables.h"
#include "match/bowl_plan.h"
#include "match/match.h"
#include "match/match_types.h"
#include "match/plan_editing.h"

namespace {

namespace fs = std::filesystem;

// The coach's plans, made with the bowl plan editor as he makes them:
// "Create New Bowling Plan" and "Done" twice for pace; for each spin class
// the stock plan in the middle of its table (one that breaks the
// restrictions) opened and saved under a name of his, as many times as the
// table held plans, so that his first copy is the new middle. The editor's
// state is put back.
void makeCoachsPlans()
{
    const CBowlPlan plan = g_editedBowlPlan;
    const CBowlPlanBall ball = g_editedBall;
    const int32_t index = g_editedBallIndex;
    const std::string name = g_bowlPlanOriginalName;
    const uint8_t modified = g_bowlPlanModified;
    const int32_t planClass = g_editedPlanClass;
    selectFormatTables(kMatchT20i);
    for (const char* pace : {"Slower Ball Web", "Hard Into The Pitch"}) {
        openPlanEditing((*g_curBowlPlans[0])[0], 0);
        createNewPlan(kMatchT20i);
        finishPlanEditing(pace, nullptr, -1);
    }
    for (int c = 1; c <= 2; ++c) {
        const size_t stock = g_curBowlPlans[c]->size();
        const CBowlPlan breaking = (*g_curBowlPlans[c])[stock / 2];
        for (size_t k = 0; k < stock; ++k) {
            const std::string own = std::string(c == 1 ? "Off Spin Trap" : "Leg Spin Trap") +
                                    (k == 0 ? "" : " " + std::to_string(k + 1));
            openPlanEditing(breaking, c);
            finishPlanEditing(own.c_str(), nullptr, -1);
        }
    }
    g_editedBowlPlan = plan;
    g_editedBall = ball;
    g_editedBallIndex = index;
    g_bowlPlanOriginalName = name;
    g_bowlPlanModified = modified;
    g_editedPlanClass = planClass;
}

// The toss (the coach bowls when he wins it) and "Continue" to the match
// screen; when his side bats first, its innings at the fastest pace and the
// next one begun. The note is photographed as it comes up. Then an over at
// a time, each message answered as it comes (a prompt on the bowler due),
// and after each over "Change Bowler": while it marks the bowler due it is
// confirmed as he is; the first time it marks another (the one due has
// bowled his overs) it is photographed and confirmed. The close box then
// saves the career and leaves.
std::string steps(const fs::path& closer)
{
    return std::string(xvfb::kMatchDayShell) + R"SH(
mark() { echo "$1 $(wc -c < "$LOG")" >> "$LOG.marks"; }
to_team_sheet
continue_until 117
wait_log 'Screen 117'
click 760 651
pause 1
click 860 651
pause 0.5
go_to 101 951 744
if ! coach_fields; then
  answer_all
  pace 8
  play_until 1045
  click 940 745
  wait_log 'the next innings begins'
  pace 0
fi
wait_log 'Match message 1043: plans set aside' 60
pause 1
shot plans_note
mark note
watch_nothing
answer_all
pace 1
overs=0
found=0
while [ $overs -lt 14 ] && [ $found -eq 0 ]; do
  overs=$((overs + 1))
  press_main; settle; answer_all
  before=$(grep -c "Player selection opened: mode 61" "$LOG")
  until_logged 'Player selection opened: mode 61' 5 20 click 90 621 || continue
  line=$(grep 'Player selection opened: mode 61' "$LOG" | tail -n 1)
  marked=$(echo "$line" | sed -E 's/.*row (-?[0-9]+) marked.*/\1/')
  due=$(echo "$line" | sed -E 's/.*row (-?[0-9]+) due.*/\1/')
  if [ "$marked" != "$due" ]; then
    found=1
    pause 0.5
    shot bowled_out_prompt
    mark prompt
  fi
  until_logged 'Player selection confirmed: mode 61' 5 20 key Return || fail "the prompt was not confirmed"
done
[ $found -eq 1 ] || fail "no bowler due had bowled his overs"
settle
answer_all
SAVES="$(dirname "$LOG")/Documents/Kestrove/Saves"
')SH" + closer.string() + R"SH(' Kestrove 10 >/dev/null 2>&1
wait_log 'Close box during a career: Save & Exit' 60
until ls "$SAVES"/*.scc.views >/dev/null 2>&1; do sleep 0.2; done
)SH" + xvfb::kLeaveOnYes;
}

using XvfbPlansNote = xvfb::SessionTest;

TEST_F(XvfbPlansNote, TheNoteNamesTheBowlersPlansTrulyAndTheBowledOutPromptMarksABowler)
{
    const fs::path closer = fs::current_path().parent_path() / "tools" / "kestrove_closewindow";
    xvfb::MatchDayRun day;
    day.run = xvfb::run("plans_note", steps(closer), 600, [&day](const fs::path& home) {
        day.career = xvfb::writeMatchDayCareer(home, 7, "Match day.scc", 31, makeCoachsPlans);
    });
    ASSERT_TRUE(day.run.started);
    ASSERT_GT(day.career.side, 0) << "the career could not be prepared";
    ASSERT_TRUE(day.run.stepsPassed) << day.run.failedStep << "\n" << day.tail();
    const std::string& log = day.run.log;

    std::map<std::string, size_t> marks;
    {
        std::istringstream in(xvfb::readText(day.run.home / "run.log.marks"));
        std::string name;
        size_t at = 0;
        while (in >> name >> at)
            marks[name] = std::min(at, log.size());
    }
    ASSERT_EQ(1u, marks.count("note"));
    ASSERT_EQ(1u, marks.count("prompt"));

    // The lines of the note told as the side took the field.
    const size_t told = log.rfind("Match message 1043: plans set aside", marks["note"]);
    ASSERT_NE(std::string::npos, told);
    const size_t from = log.rfind("bowling plans set aside for the fielding restrictions of match", told);
    ASSERT_NE(std::string::npos, from);
    std::set<std::string> lines;
    for (size_t at = log.find("Plan set aside: ", from); at != std::string::npos && at < told;
         at = log.find("Plan set aside: ", at + 1))
        lines.insert(log.substr(at + 16, log.find('\n', at) - at - 16));

    // No field was refused from the note to the prompt.
    EXPECT_EQ(std::string::npos, log.find("Match message 1043\n", told));

    // The prompt: the row marked and the bowler due.
    const size_t opened = log.rfind("Player selection opened: mode 61", marks["prompt"]);
    ASSERT_NE(std::string::npos, opened);
    int marked = -1, due = -1;
    ASSERT_EQ(2, sscanf(log.c_str() + opened, "Player selection opened: mode 61, row %d marked, row %d due", &marked,
                        &due));

    // The saved match: its side in the field, the coach's.
    xvfb::SavedCareer saved(day.run.home, "Match day.scc");
    ASSERT_TRUE(saved.loaded) << saved.error;
    const CMatch* match = nullptr;
    for (const CMatch* m : db_matches)
        if (m->mb_userSide1 || m->mb_userSide2)
            match = m;
    ASSERT_NE(nullptr, match);
    const CInnings& innings = match->currentInnings();
    const CMatchSide& side = match->sheetOf(innings.mi_fieldingTeam);
    const int32_t keeper = side.mi_keeperSlot[match->mi_curInnings];

    // One line a kind of bowler: the plan, what it is, and the side's
    // bowlers of that kind (not the keeper, nor a player without a bowling
    // type) in sheet order.
    const char* const kLines[3] = {"Protect the Rope (each innings starts on it): ",
                                   "Off Spin Trap (your own plan): ", "Leg Spin Trap (your own plan): "};
    std::map<int, std::string> byClass;
    for (int32_t slot = 0; slot < 11; ++slot) {
        const CPlayer& player = getPlayer(checkPlayerNumber(side.mc_players[slot].mi_player));
        if (slot == keeper || player.mi_bowlingType < 1 || player.mi_bowlingType > 6)
            continue;
        std::string& line = byClass[bowlerClassOfType(player.mi_bowlingType)];
        line += line.empty() ? std::string() : std::string(", ");
        line += player.ms_surname;
    }
    std::set<std::string> expected;
    for (const auto& entry : byClass)
        expected.insert(kLines[entry.first] + entry.second);
    EXPECT_EQ(expected, lines);
    EXPECT_EQ(std::string::npos, log.find("his own plan")) << "the log still calls plans his own";

    // The bowler due had bowled his overs; the one marked may bowl: not the
    // keeper, a bowler with overs left, nor the first row.
    ASSERT_TRUE(isSlot(due));
    ASSERT_TRUE(isSlot(marked));
    const int32_t most = match->mc_playingConditions.mi_maxBowlerOvers;
    EXPECT_GE(innings.mc_bowling[due].mi_balls / 6, most);
    EXPECT_NE(keeper, marked);
    EXPECT_NE(0, marked);
    EXPECT_GE(getPlayer(checkPlayerNumber(side.mc_players[marked].mi_player)).mi_bowlingType, 1);
    EXPECT_NE(std::string::npos, log.find("Player selection confirmed: mode 61 row " + std::to_string(marked), opened));
}

} // namespace
