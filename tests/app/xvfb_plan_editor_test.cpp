// The real program under a virtual display, in a user's twenty-over match
// while his side fields: the bowl plan editor opened from the bowling panel,
// the field of the plan's first ball changed in the field editor by dragging
// a fielder, the field and the plan saved under new names, the next ball
// bowled, and the editor opened again on the saved plan with its new field.
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/career_home.h"
#include "app/xvfb_match_day.h"
#include "app/xvfb_session.h"
#include "world/cricket.h"
#include "data/default_world.h"
#include "data/places.h"
#include "data/tables.h"
#include "match/bowl_plan.h"
#include "screens/match/field_editor_dialog.h"

namespace {

// Steps from the title screen to the match screen of the user's match: the
// saved career loaded on its match day, "Continue" through today's fixtures
// and the team sheet to the pre-match screen, the toss (the user bowls when
// he wins it) and "Continue". The match is played ball by ball. When the
// user's side bats first, the first innings is played through at the
// fastest pace and the editors are used at the start of the second (which
// side fields is read from the match screen's log).
const char* const kToFieldingMatch = R"SH(
to_team_sheet
continue_until 117
wait_log 'Screen 117'
toss_and_start
pause 1
watch_nothing
answer_all
pace 0
into_the_field
shot fielding
)SH";

// The field editor's ground starts at (210, 131) on the screen: the dialog
// at (180, 71) and the ground 30 and 60 pixels into it.
constexpr int kGroundLeft = 180 + 30;
constexpr int kGroundTop = kMatchEditorDialogY + 60;

// A shell function that answers, for the nine positions of each twenty-over
// field ("p0,p1,...,p8"), the screen points of a drag that moves one fielder
// to a free place (inside or outside the fielding circle as before,
// neither behind square on the leg side, inside it when it can), so that the
// field stays legal and the plan keeps to the fielding restrictions.
std::string fieldMoveFunction()
{
    std::string cases;
    for (const CFieldSetup& setup : db_fieldSetupsT20) {
        std::string key;
        for (int slot = 0; slot < 9; ++slot) {
            if (slot)
                key += ',';
            key += std::to_string(setup.mi_positions[slot]);
        }
        auto held = [&](size_t j) {
            for (int32_t p : setup.mi_positions)
                if (p == static_cast<int32_t>(j))
                    return true;
            return false;
        };
        // Best a fielder from outside the circle brought inside it (the
        // editor's restriction test is the stricter one), else one moved to
        // a place of the same kind.
        std::string found;
        for (int pass = 0; pass < 2 && found.empty(); ++pass) {
            for (int32_t from : setup.mi_positions) {
                if (from < 0 || static_cast<size_t>(from) >= db_fieldingPositions.size())
                    continue;
                const CFieldingPosition& a = db_fieldingPositions[static_cast<size_t>(from)];
                if (a.mb_legBehindSquare || (pass == 0 && a.mb_restricted))
                    continue;
                for (size_t j = 0; j < db_fieldingPositions.size() && found.empty(); ++j) {
                    const CFieldingPosition& b = db_fieldingPositions[j];
                    const bool kind = pass == 0 ? b.mb_restricted == 1 : b.mb_restricted == a.mb_restricted;
                    if (held(j) || b.mb_legBehindSquare || !kind)
                        continue;
                    char line[160];
                    std::snprintf(line, sizeof line, "  %s) echo %d %d %d %d;;\n", key.c_str(),
                                  kGroundLeft + a.mi_x, kGroundTop + a.mi_y, kGroundLeft + b.mi_x,
                                  kGroundTop + b.mi_y);
                    found = line;
                }
                if (!found.empty())
                    break;
            }
        }
        cases += found;
    }
    return "field_move() {\n case \"$1\" in\n" + cases + " esac\n}\n";
}

// On the match screen while the user's side fields, before the first ball:
// the plan spot of bowler 1 against batsman 1 (95, 321); in the plan editor
// the name box (297, 171), "Field Editor" (702, 467) and "Done" (905, 688);
// in the field editor the name box (620, 688) and "Done" (880, 688).
const char* const kEditorSteps = R"SH(
clear_box() { click "$1" "$2"; for i in $(seq 1 30); do key BackSpace; done; }
opened_before=$(grep -c 'Bowl plan editor opened' "$LOG")
click 95 321
wait_log_count 'Bowl plan editor opened' $((opened_before + 1)) 20
shot plan_editor
click 702 467
wait_log 'Field editor opened on' 20
key z
i=0; while ! grep -qE '^[0-9]+(,[0-9]+){8},-1$' "$LOG"; do i=$((i+1)); [ $i -gt 200 ] && fail "no field dump"; sleep 0.1; done
fielders=$(grep -E '^[0-9]+(,[0-9]+){8},-1$' "$LOG" | tail -1)
move=$(field_move "${fielders%,-1}")
[ -n "$move" ] || fail "no move known for the field $fielders"
shot field_editor
drag $move
shot field_dragged
clear_box 620 688
type_text "sweeper out"
click 880 688
wait_log 'Field editor closed' 20
shot plan_with_field
clear_box 297 171
type_text "wide yorkers"
click 905 688
wait_log 'Bowl plan saved' 20
shot plan_saved
# The next ball, then the plan again: the saved plan with the new field.
press_main
pause 2
shot next_ball
key Return
answer_prompt
opened_before=$(grep -c 'Bowl plan editor opened' "$LOG")
click 95 321
wait_log_count 'Bowl plan editor opened' $((opened_before + 1)) 20
shot plan_again
click 755 688
# Back to the side's screen ("Main Screen"), where the career is saved and
# the program left.
click 69 748
pause 2
)SH";

// The fielding positions for the shell: "j x y restricted legBehind" on the
// screen of the field editor.
std::string positionTable()
{
    std::string table = "POSITIONS='";
    for (size_t j = 0; j < db_fieldingPositions.size(); ++j) {
        const CFieldingPosition& p = db_fieldingPositions[j];
        char line[96];
        std::snprintf(line, sizeof line, "%zu %d %d %d %d\n", j, kGroundLeft + p.mi_x, kGroundTop + p.mi_y,
                      p.mb_restricted ? 1 : 0, p.mb_legBehindSquare ? 1 : 0);
        table += line;
    }
    return table + "'\n";
}

// Shell helpers over the position table: `one_move "p0,...,p8"` answers the
// drag that moves one fielder to a free place of the same kind (inside or
// outside the circle, never behind square on the leg side);
// `three_out "p0,...,p8"` answers, one per line, the drags that leave
// exactly three fielders outside the circle.
const char* const kFieldMoves = R"SH(
field_moves() {
  printf '%s' "$POSITIONS" | awk -v field="$1" -v mode="$2" '
    { x[$1] = $2; y[$1] = $3; r[$1] = $4; leg[$1] = $5; n = $1 + 1 }
    END {
      split(field, slot, ",")
      for (s = 1; s <= 9; s++) held[slot[s]] = 1
      inside = 0
      for (s = 1; s <= 9; s++) inside += r[slot[s]]
      if (mode == "one") { want = inside; moves = 1 } else { want = 6; moves = 9 }
      for (m = 0; m < moves; m++) {
        if (mode != "one" && inside == want) break
        kind = mode == "one" ? -1 : (inside > want ? 1 : 0)
        done = 0
        for (s = 1; s <= 9 && !done; s++) {
          from = slot[s]
          if (leg[from] || (kind >= 0 && r[from] != kind)) continue
          for (j = 0; j < n && !done; j++) {
            if (held[j] || leg[j]) continue
            if (kind < 0 && r[j] != r[from]) continue
            if (kind >= 0 && r[j] == kind) continue
            print x[from], y[from], x[j], y[j]
            delete held[from]; held[j] = 1; slot[s] = j
            inside += r[j] - r[from]
            done = 1
          }
        }
        if (!done) break
      }
    }'
}
one_move() { field_moves "$1" one; }
three_out() { field_moves "$1" three; }
# The field the editor shows, dumped by the Z key ("p0,...,p8").
dump_field() {
  n=$(grep -cE '^[0-9]+(,[0-9]+){8},-1$' "$LOG")
  key z
  i=0; while [ "$(grep -cE '^[0-9]+(,[0-9]+){8},-1$' "$LOG")" -le "$n" ]; do
    i=$((i+1)); [ $i -gt 200 ] && fail "no field dump"; sleep 0.1; done
  f=$(grep -E '^[0-9]+(,[0-9]+){8},-1$' "$LOG" | tail -1)
  echo "${f%,-1}"
}
# In the plan editor: the row of the ball the bowler bowls next, from the
# editor's log line (rows of the ball list 40 pixels apart from y 291).
edit_next_ball() {
  next=$(grep 'Bowl plan editor opened' "$LOG" | tail -1 | sed -E 's/.*next ball ([0-9]+)$/\1/')
  click 240 $((251 + 40 * next))
}
# The plan spot of the batsman on strike, from the spot's log line: the
# editor open on it.
open_striker_plan() {
  before=$(grep -c 'Bowl plan editor opened' "$LOG")
  click 95 321
  wait_log_count 'Bowl plan editor opened' $((before + 1)) 20
  if grep 'Plan spot' "$LOG" | tail -1 | grep -q 'batsman 2 on strike'; then
    click 755 688; pause 0.5
    click 95 361
    wait_log_count 'Bowl plan editor opened' $((before + 2)) 20
  fi
}
# "Done" in the field editor (880, 688), then in the plan editor (905, 688):
# the field and the plan kept.
done_and_done() {
  closed=$(grep -c 'Field editor closed' "$LOG")
  click 880 688
  wait_log_count 'Field editor closed' $((closed + 1)) 20
  saved=$(grep -c 'Bowl plan saved' "$LOG")
  click 905 688
  wait_log_count 'Bowl plan saved' $((saved + 1)) 20
}
)SH";

// From the fielding view before a ball: overs bowled one at a time until an
// over is bowled from the second end; then in that over the plan against
// the striker opened from the panel, a fielder dragged ("Done", "Done", the
// plan keeping its name) and a ball bowled; then the field of the next ball
// dragged to three men out and the main button pressed.
const char* const kSecondEndSteps = R"SH(
pace 1
found=0
for over in 1 2 3 4; do
  click 940 745; pause 1; answer_all
  before=$(grep -c 'Plan spot 0:' "$LOG")
  click 95 321
  wait_log_count 'Plan spot 0:' $((before + 1)) 20
  set -- $(grep 'Plan spot 0:' "$LOG" | tail -1 | sed -E 's/.*over (-?[0-9]+), at the ends (-?[0-9]+) and (-?[0-9]+);.*/\1 \2 \3/')
  if [ "$1" = "$3" ] && [ "$2" != "$3" ]; then found=1; break; fi
  click 755 688; pause 0.5
done
[ $found -eq 1 ] || fail "no over from the second end"
click 755 688; pause 0.5
pace 0
open_striker_plan
shot second_end_plan
edit_next_ball
click 702 467
wait_log_count 'Field editor opened on' 1 20
before_drag=$(dump_field)
echo "Field before the drag: $before_drag" >> "${LOG%/*}/fields.txt"
move=$(one_move "$before_drag")
[ -n "$move" ] || fail "no move for $before_drag"
drag $move
after_drag=$(dump_field)
echo "Field after the drag: $after_drag" >> "${LOG%/*}/fields.txt"
shot second_end_dragged
done_and_done
shot second_end_saved
bowled=$(grep -c '^Ball bowled' "$LOG")
click 940 745
wait_log_count 'Ball bowled' $((bowled + 1)) 30
pause 1
shot second_end_next_ball
key Return
answer_prompt
# Three men out on the field of the next ball.
open_striker_plan
edit_next_ball
opened=$(grep -c 'Field editor opened on' "$LOG")
click 702 467
wait_log_count 'Field editor opened on' $((opened + 1)) 20
ring=$(dump_field)
three_out "$ring" > "${LOG%/*}/moves"
[ -s "${LOG%/*}/moves" ] || fail "no moves to three out from $ring"
while read -r a b c d; do drag "$a" "$b" "$c" "$d"; pause 0.3; done < "${LOG%/*}/moves"
out=$(dump_field)
echo "Field with three out: $out" >> "${LOG%/*}/fields.txt"
shot three_out
done_and_done
click 940 745
wait_log 'Match message 1043' 30
shot restrictions
key Return
pause 1
click 69 748
pause 2
)SH";

// The nine positions of a "p0,...,p8" text after `label` in the log.
std::string fieldAfter(const std::string& log, const std::string& label, size_t from = 0)
{
    const size_t at = log.find(label, from);
    if (at == std::string::npos)
        return "";
    const size_t start = at + label.size();
    return log.substr(start, log.find('\n', start) - start);
}

// The first run of the reload: on the fielding view, the plan against
// batsman 1 opened, its first ball's field dragged and named "coach ring",
// the plan named "coach plan", both kept; then the close box, which saves
// the career and asks as Save & Exit does, answered "Yes" (407, 440).
const char* const kMakeAndClose = R"SH(
clear_box() { click "$1" "$2"; for i in $(seq 1 30); do key BackSpace; done; }
opened=$(grep -c 'Bowl plan editor opened' "$LOG")
click 95 321
wait_log_count 'Bowl plan editor opened' $((opened + 1)) 20
click 702 467
wait_log 'Field editor opened on' 20
ring=$(dump_field)
move=$(one_move "$ring")
[ -n "$move" ] || fail "no move for $ring"
drag $move
clear_box 620 688
type_text "coach ring"
done_field=$(grep -c 'Field editor closed' "$LOG")
click 880 688
wait_log_count 'Field editor closed' $((done_field + 1)) 20
clear_box 297 171
type_text "coach plan"
click 905 688
wait_log 'Bowl plan saved: "coach plan"' 20
shot made
../tools/kestrove_closewindow Kestrove 10 >/dev/null 2>&1
wait_log 'Close box during a career' 30
pause 2
shot close_box
click 407 440
wait_log 'Screen 199' 30
for i in 1 2 3 4 5; do click 512 751; done
)SH";

// The second run: the save loaded, "Continue" until the match screen, the
// plan against batsman 1 stepped down with "<" (25, 319) and up with ">"
// (165, 319) to the end of its table, and the editor opened on it.
const char* const kLoadAndStep = R"SH(
wait_log 'Screen 103'
click 522 661; pause 1
click 307 445
wait_log 'Loaded saved game' 90
i=0
while ! grep -q 'Screen 101' "$LOG"; do
  i=$((i + 1)); [ $i -gt 12 ] && fail "no match screen after the load"
  if grep -q 'Screen 117' "$LOG" && ! grep -q 'toss done' "${LOG%/*}/notes" 2>/dev/null; then
    toss_and_start; echo 'toss done' >> "${LOG%/*}/notes"
  else
    click 951 744; pause 2
  fi
done
pause 2
answer_all
shot loaded
for i in 1 2 3; do click 25 319; done
for i in $(seq 1 40); do click 165 319; done
shot stepped
opened=$(grep -c 'Bowl plan editor opened' "$LOG")
click 95 321
wait_log_count 'Bowl plan editor opened' $((opened + 1)) 20
shot plan_after_load
click 755 688
click 69 748
pause 2
)SH";

// In the powerplay, once the bowler's spell is under way (a legal ball
// bowled), the plan of bowler 1 against the batsman on strike opened from
// the panel, the ball after the one he bowls next given the stock field
// $BREAKING with the field's "Change" (910, 447), the plan named and kept. The same plan, the last of its table,
// is stepped to with ">" against the other batsman too, so that a wicket
// before the striker's second ball from this bowler does not end the run
// untried. Then balls are bowled one at a time, answering what comes, until
// the restrictions message.
const char* const kBreakOnTheSecondBall = R"SH(
clear_box() { click "$1" "$2"; for i in $(seq 1 30); do key BackSpace; done; }
# The bowler's spell under way first (a plan changed before it begins is
# set aside with a note): balls one at a time until a press finds a legal
# ball bowled.
presses=$(grep -c '^Main button:' "$LOG")
legal=0
for i in $(seq 1 10); do
  answer_all
  press_main
  settle
  if [ "$(grep -c '^Main button:' "$LOG")" -gt $((presses + 1)) ] &&
     ! grep '^Main button:' "$LOG" | tail -n 1 | grep -q ', 0\.0 overs'; then
    legal=1; break
  fi
done
answer_all
[ $legal -eq 1 ] || fail "no legal ball was bowled"
open_striker_plan
shot own_plan_opened
# The ball after the one bowled next (rows of the ball list 34 pixels apart,
# ball 2 at y 331).
next=$(grep 'Bowl plan editor opened' "$LOG" | tail -1 | sed -E 's/.*next ball ([0-9]+)$/\1/')
[ "$next" -lt 6 ] || fail "the next ball is the plan's last"
second=$((next + 1))
click 240 $((263 + 34 * second))
pause 0.5
on_breaking() { grep "Bowl plan editor: ball $second of" "$LOG" | tail -1 | grep -q "field \"$BREAKING\""; }
for i in $(seq 1 40); do on_breaking && break; click 910 447; pause 0.2; done
on_breaking || fail "ball $second never set to $BREAKING"
shot own_plan_second_ball
clear_box 297 171
type_text "ring then rope"
click 905 688
wait_log 'Bowl plan saved: "ring then rope"' 20
pause 1
shot own_plan_red
other_row=359
grep 'Plan spot' "$LOG" | tail -1 | grep -q 'batsman 2 on strike' && other_row=319
for i in $(seq 1 60); do
  grep 'Bowl plan of bowler' "$LOG" | tail -1 | grep -q '"ring then rope"' && break
  click 165 "$other_row"
done
grep 'Bowl plan of bowler' "$LOG" | tail -1 | grep -q '"ring then rope"' || fail "the other batsman never had the plan"
for k in $(seq 1 60); do
  [ "$(restrictions)" -gt 0 ] && break
  press_main
  pause 1
  [ "$(restrictions)" -gt 0 ] && break
  answer_all
done
[ "$(restrictions)" -gt 0 ] || fail "no restrictions message"
shot second_ball_refused
key Return
pause 1
click 69 748
pause 2
)SH";

// The close box's save of the first run, alone in the second run's saves.
void copyCloseBoxSave(const std::filesystem::path& from, const std::filesystem::path& to)
{
    namespace fs = std::filesystem;
    const fs::path saves = fs::path("Documents") / "Kestrove" / "Saves";
    std::error_code error;
    fs::create_directories(to / saves, error);
    for (const auto& entry : fs::directory_iterator(from / saves, error))
        if (entry.path().filename() != "Match day.scc")
            fs::copy_file(entry.path(), to / saves / entry.path().filename(), error);
}

using XvfbPlanEditor = xvfb::MatchDayTest;

TEST_F(XvfbPlanEditor, AFieldAndABowlPlanAreMadeSavedAndChosenInAUsersMatch)
{
    // The default world the program loads, for the fields and the positions.
    std::string moves;
    {
        const xvfb::ScratchWorld world(3);
        ASSERT_TRUE(world.loaded);
        moves = fieldMoveFunction();
    }

    ASSERT_NO_FATAL_FAILURE(play("plan_editor", moves + kToFieldingMatch + kEditorSteps, 400));
    const xvfb::Run& run = day.run;
    // The new field kept, the plan saved with it, a ball bowled, and the
    // bowler's plan against batsman 1 then the saved one with that field.
    const size_t field = run.log.find("New field has been created....");
    ASSERT_NE(field, std::string::npos);
    const size_t saved = run.log.find("Bowl plan saved: \"wide yorkers\"", field);
    ASSERT_NE(saved, std::string::npos);
    const size_t ball = run.log.find("Main button: innings", saved);
    ASSERT_NE(ball, std::string::npos);
    EXPECT_NE(run.log.find("plan \"wide yorkers\", first ball's field \"sweeper out\"", ball), std::string::npos);
    // The field kept the plan within the fielding restrictions.
    EXPECT_EQ(run.log.find("Match message 1043\n", saved), std::string::npos);
}

// An over from the second end: the plan spot opens the plan of the bowler on
// (the log names his slot), a dragged field kept by "Done" and "Done" is the
// field of the next ball, and three men out in the powerplay bring the
// fielding-restrictions message for that field.
TEST_F(XvfbPlanEditor, TheBowlerOnFromTheSecondEndBowlsTheFieldDraggedForHim)
{
    std::string table;
    {
        const xvfb::ScratchWorld world(3);
        ASSERT_TRUE(world.loaded);
        table = positionTable();
    }
    ASSERT_NO_FATAL_FAILURE(play("plan_second_end", table + kFieldMoves + kToFieldingMatch + kSecondEndSteps, 500));
    const std::string& log = day.run.log;
    // The spot found the over from the second end and opened its bowler.
    const size_t spot = log.rfind("Plan spot ", log.find("Field editor opened on"));
    ASSERT_NE(spot, std::string::npos);
    int spotIndex = -1, over = -1, end1 = -1, end2 = -1, striker = 0;
    ASSERT_EQ(5, std::sscanf(log.c_str() + spot,
                             "Plan spot %d: the bowler of the over %d, at the ends %d and %d; batsman %d on strike",
                             &spotIndex, &over, &end1, &end2, &striker));
    EXPECT_EQ(end2, over);
    EXPECT_NE(end1, end2);
    const std::string opened = "Bowl plan editor opened: bowler " + std::to_string(over) + " against batsman " +
                               std::to_string(striker);
    EXPECT_NE(log.find(opened, spot), std::string::npos);
    // "Done" and "Done" saved the plan with the dragged field, for him. The
    // steps noted the field editor's dumps of the field in a file of their
    // own.
    const std::string notes = xvfb::readText(day.run.home / "fields.txt");
    const std::string before = fieldAfter(notes, "Field before the drag: ");
    const std::string after = fieldAfter(notes, "Field after the drag: ");
    ASSERT_FALSE(after.empty());
    EXPECT_NE(before, after);
    const size_t saved = log.find("Bowl plan saved: ", spot);
    ASSERT_NE(saved, std::string::npos);
    EXPECT_NE(log.find("for bowler " + std::to_string(over) + " against batsman", saved), std::string::npos);
    // The next ball was bowled with the dragged field.
    const size_t ball = log.find("Ball bowled: field ", saved);
    ASSERT_NE(ball, std::string::npos);
    const size_t ballEnd = log.find('\n', ball);
    EXPECT_EQ(ball + log.substr(ball, ballEnd - ball).rfind(after) + after.size(), ballEnd)
        << log.substr(ball, ballEnd - ball) << " for " << after;
    // Three out: message 1043, for that field.
    const std::string out = fieldAfter(notes, "Field with three out: ");
    ASSERT_FALSE(out.empty());
    const size_t restricted = log.find("Fielding restrictions: field ", ball);
    ASSERT_NE(restricted, std::string::npos);
    const size_t restrictedEnd = log.find('\n', restricted);
    EXPECT_NE(log.substr(restricted, restrictedEnd - restricted).find(" " + out), std::string::npos)
        << log.substr(restricted, restrictedEnd - restricted) << " for " << out;
    EXPECT_NE(log.find("Match message 1043\n", restricted), std::string::npos);
}

// A plan of the coach's whose first ball keeps to the powerplay and whose
// second sets a stock field that breaks it: the panel names it in red, its
// first ball is bowled with its field, and its second is refused with the
// restrictions message, no ball bowled.
TEST_F(XvfbPlanEditor, ThePlansSecondBallBreakingThePowerplayIsRefused)
{
    std::string table;
    std::string breaking;
    {
        const xvfb::ScratchWorld world(3);
        ASSERT_TRUE(world.loaded);
        table = positionTable();
        for (const CFieldSetup& setup : db_fieldSetupsT20)
            if (breaking.empty() && countRestrictedFielders(setup) < 7)
                breaking = setup.ms_name;
    }
    ASSERT_FALSE(breaking.empty());
    ASSERT_NO_FATAL_FAILURE(play("plan_second_ball",
                                 table + "BREAKING='" + breaking + "'\n" + kFieldMoves + kToFieldingMatch +
                                     kBreakOnTheSecondBall,
                                 500));
    const std::string& log = day.run.log;
    const size_t saved = log.find("Bowl plan saved: \"ring then rope\"");
    ASSERT_NE(saved, std::string::npos);
    // The ball of the plan bowled next was bowled to that batsman before
    // the one after it, with the field that breaks them, was refused.
    const size_t opened = log.rfind("Bowl plan editor opened", saved);
    ASSERT_NE(opened, std::string::npos);
    const size_t nextAt = log.find("next ball ", opened);
    ASSERT_LT(nextAt, saved);
    const std::string second = "ball " + std::to_string(std::stoi(log.substr(nextAt + 10)) + 1) + " ";
    const size_t refused = log.find("of plan \"ring then rope\" sets the field \"" + breaking + "\"", saved);
    ASSERT_NE(refused, std::string::npos) << day.tail();
    EXPECT_EQ(0u, log.compare(log.rfind("ball ", refused), second.size(), second))
        << log.substr(log.rfind('\n', refused));
    EXPECT_NE(log.find("Ball bowled", saved), std::string::npos);
    EXPECT_LT(log.find("Ball bowled", saved), refused);
    const size_t message = log.find("Match message 1043\n", refused);
    ASSERT_NE(message, std::string::npos);
    EXPECT_EQ(log.find("Match message 1043\n", saved), message) << "a ball of the plan was refused before its second";
}

// A plan and a field the coach made survive the close box's save and a
// load: ">" reaches his plan at the end of its table, and its first ball
// still has his field.
TEST_F(XvfbPlanEditor, ThePlanAndFieldMadeSurviveTheCloseBoxAndALoad)
{
    std::string table;
    {
        const xvfb::ScratchWorld world(3);
        ASSERT_TRUE(world.loaded);
        table = positionTable();
    }
    const xvfb::MatchDayRun first = xvfb::runMatchDay(
        "plan_reload_make", std::string(xvfb::kMatchDayShell) + table + kFieldMoves + kToFieldingMatch + kMakeAndClose,
        400);
    ASSERT_TRUE(first.run.started);
    ASSERT_GT(first.career.side, 0);
    ASSERT_TRUE(first.run.stepsPassed) << first.run.failedStep << "\n" << first.tail();
    const xvfb::Run second =
        xvfb::run("plan_reload_load", std::string(xvfb::kMatchDayShell) + kLoadAndStep, 400,
                  [&first](const std::filesystem::path& home) { copyCloseBoxSave(first.run.home, home); });
    ASSERT_TRUE(second.started);
    ASSERT_TRUE(second.stepsPassed) << second.failedStep << "\n" << second.tail();
    // The last step of ">" names the coach's plan, the last of the table.
    const size_t last = second.log.rfind("Bowl plan of bowler ");
    ASSERT_NE(last, std::string::npos);
    const std::string line = second.log.substr(last, second.log.find('\n', last) - last);
    int bowler = -1, batsman = 0, index = 0, count = 0;
    ASSERT_EQ(4, std::sscanf(line.c_str(), "Bowl plan of bowler %d against batsman %d: %d/%d", &bowler, &batsman,
                             &index, &count))
        << line;
    EXPECT_EQ(index, count) << line;
    EXPECT_NE(line.find("\"coach plan\""), std::string::npos) << line;
    EXPECT_NE(second.log.find("plan \"coach plan\", first ball's field \"coach ring\"", last), std::string::npos);
}

}  // namespace
