// The real program plays a user's twenty-over match under a virtual display:
// a saved career of an international side is loaded on its match day,
// "Continue" leads through today's fixtures to the team sheet, where a squad
// player is dragged onto the eleven, and on to the pre-match screen; then
// the toss, balls one at a time and then an over at a time, a bowler chosen
// at a prompt, the rest of the match at the fastest pace with every message
// and prompt answered, the end of the day, the scorecard, today's scoreboard
// and the next day's news. In the powerplay of the innings the user's side
// fields, the bowler's plans against both batsmen are edited: fielders are
// dropped on named positions in the field editor until three men are out,
// and the field and the plan are saved; the next ball is held by the
// fielding restrictions' message. The career is saved and read back: the
// match played holds the dragged player where he was put, and its record
// gives the scores the scorecard showed.
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/career_home.h"
#include "app/xvfb_match_day.h"
#include "app/xvfb_session.h"
#include "data/places.h"
#include "data/tables.h"
#include "screens/match/field_editor_dialog.h"

namespace {

namespace fs = std::filesystem;

// Steps from the title screen to the pre-match screen of the user's match:
// the saved career loaded, "Continue" through today's fixtures to the team
// sheet on the country screen, the fifth squad row dragged onto the sixth
// slot of the eleven, and "Continue" on to the match.
const char* const kToPreMatch = R"SH(
wait_log 'Screen 103'
click 522 661
pause 1
click 307 445
wait_log 'Loaded saved game' 90
wait_log 'Screen 105' 30
shot news
continue_until 113
shot fixtures
continue_until 123
pause 1
shot sheet
drag 300 380 850 362
wait_log 'placed in slot' 20
shot dragged
continue_until 117
)SH";

// From the scorecard (its "Cumulative" tab (839, 97) looked at), "Continue"
// to today's scoreboard and on to the news screen of the next day, and its
// "Record of Achievement" tab (916, 97).
const char* const kCloseTheDay = R"SH(
click 839 97
pause 1
shot cumulative
continue_until 114
shot day_scoreboard
continue_until 105
shot next_day
click 916 97
pause 1
shot record_of_achievement
)SH";

// The field editor's ground on the screen: the dialog at (180,
// kMatchEditorDialogY), the ground 30 and 60 pixels into it.
constexpr int kGroundLeft = 180 + 30;
constexpr int kGroundTop = kMatchEditorDialogY + 60;

std::string fieldKey(const int32_t (&positions)[9])
{
    std::string key;
    for (int slot = 0; slot < 9; ++slot) {
        if (slot)
            key += ',';
        key += std::to_string(positions[slot]);
    }
    return key;
}

// The drops that take a twenty-over field to three men out: two fielders
// first moved to free places of their own kind (one inside the circle, one
// outside), then men taken across the circle's edge until three are out.
// No fielder behind square on the leg side is moved, nor one moved there, so
// the field stays acceptable. Each drop is let go 2 pixels right of and 1
// above the place, as a hand lets go. `after` holds the field after each.
struct FieldDrops {
    std::string points;              // "x1 y1 x2 y2 ..." for the shell
    std::vector<std::string> after;  // the field after each drop
    std::vector<std::string> names;  // the places dropped on
};

FieldDrops threeOutDrops(const CFieldSetup& setup)
{
    FieldDrops drops;
    int32_t field[9];
    for (int slot = 0; slot < 9; ++slot)
        field[slot] = setup.mi_positions[slot];
    auto place = [](int32_t j) -> const CFieldingPosition& { return db_fieldingPositions[static_cast<size_t>(j)]; };
    auto held = [&field](int32_t j) {
        for (int32_t p : field)
            if (p == j)
                return true;
        return false;
    };
    auto inside = [&field, &place]() {
        int n = 0;
        for (int32_t p : field)
            n += p >= 0 && static_cast<size_t>(p) < db_fieldingPositions.size() && place(p).mb_restricted == 1;
        return n;
    };
    // Moves a fielder from a place of one kind to a free place of another;
    // false when there is none.
    auto move = [&](bool fromInside, bool toInside) {
        for (int slot = 0; slot < 9; ++slot) {
            const int32_t from = field[slot];
            if (from < 0 || static_cast<size_t>(from) >= db_fieldingPositions.size())
                continue;
            if (place(from).mb_legBehindSquare || (place(from).mb_restricted == 1) != fromInside)
                continue;
            for (size_t j = 0; j < db_fieldingPositions.size(); ++j) {
                const int32_t to = static_cast<int32_t>(j);
                if (held(to) || place(to).mb_legBehindSquare || (place(to).mb_restricted == 1) != toInside)
                    continue;
                char line[64];
                std::snprintf(line, sizeof line, "%d %d %d %d ", kGroundLeft + place(from).mi_x,
                              kGroundTop + place(from).mi_y, kGroundLeft + place(to).mi_x + 2,
                              kGroundTop + place(to).mi_y - 1);
                drops.points += line;
                field[slot] = to;
                drops.after.push_back(fieldKey(field));
                drops.names.push_back(place(to).ms_name);
                return true;
            }
        }
        return false;
    };
    move(true, true);
    move(false, false);
    for (int k = 0; k < 9 && inside() != 6; ++k)
        if (!move(inside() > 6, inside() < 6))
            break;
    while (drops.after.size() < 3 && move(true, true)) {
    }
    if (inside() != 6)
        drops.points.clear();
    return drops;
}

// A shell function that answers, for the nine positions of a field
// ("p0,p1,...,p8"), the points of its drops.
std::string fieldDropsFunction(const std::map<std::string, FieldDrops>& drops)
{
    std::string cases;
    for (const auto& [key, field] : drops)
        if (!field.points.empty())
            cases += "  " + key + ") echo " + field.points + ";;\n";
    return "field_drops() {\n case \"$1\" in\n" + cases + " esac\n}\n";
}

// In the powerplay of the innings the user's side fields, for the plans of
// the bowler on strike against batsman 1 and batsman 2 (spots (95, 321) and
// (95, 361); nothing while the match screen's log says the user bats): the
// plan editor, "Field Editor" (702, 467), the field dumped ("z") and dropped on
// the places field_drops gives, dumped after each drop; the field named in
// its box (620, 688) and kept ("Done" (880, 688)), the plan named (297, 171)
// and saved ("Done" (905, 688)). Then a ball: the fielding restrictions'
// message comes and holds it, and the plans are stepped on by fix_plan.
const char* const kPowerplayField = R"SH(
dumps() { grep -cE '^[0-9]+(,[0-9]+){8},-1$' "$LOG"; }
dump_field() {
  n=$(dumps); key z
  i=0; while [ "$(dumps)" -le "$n" ]; do i=$((i+1)); [ $i -gt 100 ] && fail "no field dump"; sleep 0.1; done
}
clear_box() { click "$1" "$2"; for i in $(seq 1 30); do key BackSpace; done; }
powerplay_done=0
edit_plan_field() {
  opened_before=$(grep -c 'Bowl plan editor opened' "$LOG")
  coach_fields || return 1
  click 95 "$1"
  wait_log_count 'Bowl plan editor opened' $((opened_before + 1)) 20
  click 702 467
  wait_log_count 'Field editor opened on' $((edits + 1)) 20
  edits=$((edits + 1))
  dump_field
  fielders=$(grep -E '^[0-9]+(,[0-9]+){8},-1$' "$LOG" | tail -1)
  set -- $(field_drops "${fielders%,-1}")
  [ $# -ge 12 ] || fail "no drops known for the field $fielders"
  while [ $# -ge 4 ]; do drag $1 $2 $3 $4; dump_field; shift 4; done
  shot "field_three_out_$edits"
  clear_box 620 688
  type_text "three out $edits"
  click 880 688
  wait_log_count 'Field editor closed' $edits 20
  clear_box 297 171
  type_text "powerplay $edits"
  click 905 688
  wait_log_count 'Bowl plan saved' $edits 20
  return 0
}
edits=0
powerplay_hook() {
  [ $powerplay_done -eq 0 ] || return 0
  pace 0
  answer_all
  # A ball of the bowler's spell first: a plan changed for a bowler in his
  # spell must keep to the restrictions (one changed before his spell begins
  # is set aside with a note).
  if coach_fields; then
    until_logged 'Ball bowled' 5 30 answer_and_click 940 745 || fail "no ball was bowled"
    answer_all
  fi
  if edit_plan_field 361; then
    edit_plan_field 321 || fail "the plan against batsman 1 did not open"
    powerplay_done=1
    held=$(grep -c 'Match message 1043' "$LOG")
    click 940 745
    wait_log_count 'Match message 1043' $((held + 1)) 20
    shot restrictions
    answer_all
  fi
  [ "$1" = second ] && pace 8
  return 0
}
)SH";

using XvfbMatchDay = xvfb::MatchDayTest;

TEST_F(XvfbMatchDay, AUsersTwentyOverMatchFromTheTossToTheScorecard)
{
    // The drops of every twenty-over field of the world the program loads,
    // by the field's positions.
    std::map<std::string, FieldDrops> fieldDrops;
    {
        const xvfb::ScratchWorld world(3);
        ASSERT_TRUE(world.loaded);
        for (const CFieldSetup& setup : db_fieldSetupsT20)
            fieldDrops[fieldKey(setup.mi_positions)] = threeOutDrops(setup);
    }
    ASSERT_NO_FATAL_FAILURE(play("match_day",
                                 std::string(kToPreMatch) + fieldDropsFunction(fieldDrops) + kPowerplayField +
                                     xvfb::kPlayUsersMatch + kCloseTheDay,
                                 500));
    const xvfb::Run& run = day.run;
    const xvfb::MatchDayCareer& career = day.career;
    const std::string tail = day.tail();
    EXPECT_EQ(0, run.exitStatus) << tail;

    // Balls one at a time, a bowler chosen, one end and one half-time
    // message, and the scorecard after the end of the day.
    EXPECT_NE(run.log.find("Main button: innings 1, 0."), std::string::npos);
    EXPECT_NE(run.log.find("Player selection confirmed: mode 61"), std::string::npos);
    size_t ends = 0;
    for (size_t at = run.log.find("Match message 1044"); at != std::string::npos;
         at = run.log.find("Match message 1044", at + 1))
        ++ends;
    EXPECT_EQ(1u, ends);
    EXPECT_EQ(std::string::npos, run.log.find("Match message 1045", run.log.find("Match message 1044")));
    std::smatch over;
    ASSERT_TRUE(std::regex_search(run.log, over, std::regex("Match day over: match (\\d+), ([^\\n]*)"))) << tail;
    const int32_t matchId = std::stoi(over[1]);
    const std::string result = over[2];
    std::smatch card;
    ASSERT_TRUE(std::regex_search(run.log, card, std::regex("Scorecard of match (\\d+):([^\\n]*)"))) << tail;
    EXPECT_EQ(matchId, std::stoi(card[1]));
    EXPECT_NE(run.log.find("Screen 115", static_cast<size_t>(card.position(0))), std::string::npos);
    std::smatch drop;
    ASSERT_TRUE(std::regex_search(run.log, drop, std::regex("player (\\d+) placed in slot (\\d+)"))) << tail;
    const int32_t player = std::stoi(drop[1]);
    const int32_t slot = std::stoi(drop[2]);

    // The saved career: the match played holds the result and the scores
    // the screens showed, and the user's side took the field with the
    // dragged player in his slot.
    xvfb::SavedCareer saved(run.home, "Match day.scc");
    ASSERT_TRUE(saved.loaded) << saved.error;
    // The day was closed: the career is on the next day and the match is
    // among the finished ones.
    EXPECT_FALSE(xvfb::isSameDay(g_cricket->mo_date, career.matchDate));
    EXPECT_EQ(kStepNewDay, g_cricket->mi_nextStep);
    const CMatch* match = xvfb::savedMatch(matchId);
    ASSERT_NE(nullptr, match);
    EXPECT_EQ(2, findMatchListOfId(matchId));
    EXPECT_EQ(kStateMatchOver, match->mi_state);
    EXPECT_EQ(result, match->getResultText());
    EXPECT_EQ(std::string(card[2]), xvfb::scoresLine(*match));
    ASSERT_TRUE(match->mi_team1 == career.side || match->mi_team2 == career.side);
    const CMatchSide& sheet = match->sheetOf(career.side);
    ASSERT_GE(slot, 0);
    ASSERT_LT(slot, 11);
    EXPECT_EQ(player, sheet.mc_players[slot].mi_player);

    // The powerplay's fields: each editor's first dump is a field of the
    // table, and after each drop the dumped field holds the fielder on the
    // place he was dropped on.
    std::vector<std::string> dumps;
    const std::regex dumpLine("^(\\d+(,\\d+){8}),-1$");
    std::istringstream lines(run.log);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_match(line, m, dumpLine))
            dumps.push_back(m[1]);
    }
    int editors = 0;
    for (size_t at = 0; at < dumps.size(); ++editors) {
        const auto found = fieldDrops.find(dumps[at]);
        ASSERT_NE(found, fieldDrops.end()) << "a field not of the table: " << dumps[at];
        const FieldDrops& drops = found->second;
        ASSERT_GE(drops.after.size(), 3u);
        for (size_t k = 0; k < drops.after.size(); ++k) {
            ASSERT_LT(at + 1 + k, dumps.size()) << "no dump after the drop on " << drops.names[k];
            EXPECT_EQ(drops.after[k], dumps[at + 1 + k]) << "dropped on " << drops.names[k];
        }
        at += 1 + drops.after.size();
    }
    EXPECT_EQ(2, editors);
    // Both fields kept as made, both plans saved, and the ball after them
    // held by the fielding restrictions' message.
    const size_t field = run.log.find("Field editor closed: the ball's field is \"three out 2\"");
    ASSERT_NE(std::string::npos, field) << tail;
    const size_t plan = run.log.find("Bowl plan saved: \"powerplay 2\"", field);
    ASSERT_NE(std::string::npos, plan) << tail;
    EXPECT_NE(std::string::npos, run.log.find("Match message 1043\n", plan)) << tail;
}


// The user's side, batting first, has its innings autoplayed ("Autoplay"
// (325, 748), "End of Innings", the dialog's second box (447, 331), "Yes"
// (452, 431)) and takes the field on the plans its bowlers carry: the
// fielding panel is photographed at the first ball and three overs are
// bowled; "Main Screen" (69, 748) leaves the match for the save. The side wins the toss and bats ("Bat" (660, 651)).
const char* const kAutoplayedInnings = R"SH(
to_team_sheet
continue_until 117
wait_log 'Screen 117'
click 760 651
pause 1
click 660 651
pause 0.5
go_to 101 951 744
watch_nothing
pace 0
answer_all
click 325 748
pause 1
click 447 331
pause 0.5
click 452 431
wait_log 'Autoplay: stop point 2' 20
settle
answer_all
shot fielding_after_autoplay
pace 1
for over in 1 2 3; do press_main; settle; answer_all; done
shot fielding_three_overs
click 69 748
pause 2
)SH";

TEST_F(XvfbMatchDay, AfterAnAutoplayedBattingInningsTheFieldingSideBowlsWithoutTheRestrictionsMessage)
{
    ASSERT_NO_FATAL_FAILURE(play("autoplayed_innings", kAutoplayedInnings, 400));
    const xvfb::Run& run = day.run;
    const std::string tail = day.tail();
    EXPECT_EQ(0, run.exitStatus) << tail;
    const size_t autoplay = run.log.find("Autoplay: stop point 2");
    ASSERT_NE(std::string::npos, autoplay) << tail;
    const size_t fielding = run.log.find("Main button: innings 2", autoplay);
    ASSERT_NE(std::string::npos, fielding) << "no ball of the fielding innings was bowled\n" << tail;
    EXPECT_EQ(std::string::npos, run.log.find("Match message 1043\n", autoplay)) << tail;
}

} // namespace
