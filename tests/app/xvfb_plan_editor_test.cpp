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
#include "screens/match/field_editor_dialog.h"

namespace {

// Steps from the title screen to the match screen of the user's match: the
// saved career loaded on its match day, "Continue" through today's fixtures
// and the team sheet to the pre-match screen, the toss (the user bowls when
// he wins it) and "Continue". The match is played ball by ball. When the
// user's side bats first, the first innings is played through at the
// fastest pace and the editors are used at the start of the second. Plan
// spot 2 (95, 361) opens the editor only in the fielding view and lies on
// no control in the batting view; "Cancel" is at (755, 688).
const char* const kToFieldingMatch = R"SH(
to_team_sheet
continue_until 117
wait_log 'Screen 117'
toss_and_start
pause 1
watch_nothing
answer_all
key Left Left Left Left Left Left Left Left
click 95 361
sleep 2
if grep -q 'Bowl plan editor opened' "$LOG"; then
  click 755 688
else
  key Right Right Right Right Right Right Right Right
  play_until 1045
  click 940 745
  wait_log 'the next innings begins'
  key Left Left Left Left Left Left Left Left
  pause 1
  answer_all
fi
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
balls=$(grep -c 'Main button:' "$LOG")
click 940 745
wait_log_count 'Main button:' $((balls + 1)) 30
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
    EXPECT_EQ(run.log.find("Match message 1043", saved), std::string::npos);
}

}  // namespace
