// The real program under a virtual display, in a user's match: a saved
// career is loaded on its match day and led through today's fixtures and the
// team sheet to the toss; on the match screen the upper player panel's name
// opens the player dialog (a batsman or the bowler, by who bats), its second
// tab is shown and it is closed; when the user fields, "Change Bowler" opens
// the player selection and the bowler due is confirmed; the career is left
// with Save & Exit.
#include <filesystem>
#include <string>

#include "app/xvfb_match_day.h"
#include "app/xvfb_session.h"

namespace {

namespace fs = std::filesystem;

// Title screen to the pre-match screen: the saved career loaded, "Continue"
// through today's fixtures and the team sheet.
const char* const kToMatchScreen = R"SH(
to_team_sheet
continue_until 117
toss_and_start
)SH";

// The dialogs, once any message on show is answered (the note of plans set
// aside comes up as the match screen opens). (100, 129) lies on the upper
// name spot of both panel layouts; the dialog's second tab is at (789, 99)
// and its "Close" at (913, 693).
const char* const kDialogs = R"SH(
answer_all
shot match_screen
click 100 129
wait_log 'Player dialog opened' 20
pause 0.5
shot player_dialog_first_tab
click 789 99
pause 0.5
shot player_dialog_statistics
click 913 693
pause 0.5
shot player_dialog_closed
if grep -q 'Player dialog opened: kind 504' "$LOG"; then
  click 90 621
  wait_log 'Player selection opened: mode 61' 20
  pause 0.5
  shot player_selection
  key Return
  wait_log 'Player selection confirmed: mode 61' 20
else
  click 92 323
  wait_log_count 'Player dialog opened' 2 20
  pause 0.5
  shot player_dialog_batsman2
  click 913 693
fi
pause 0.5
shot back_to_match
# "Main Screen" back to the side's screen, where the career is left.
click 69 748
wait_log 'Screen 123' 30
)SH";

// In the field (the user bowls when he wins the toss; when his side bats
// first, as the match screen's log says, its innings is played through), one
// over is bowled and "Change Bowler" (90, 621) opens the prompt; its rows are
// pressed from the top until one is refused as the bowler of the last over,
// and the dialog is photographed with the reason on it. The bowler due is
// then confirmed with Return.
const char* const kLastOverRefused = R"SH(
pause 1
watch_nothing
answer_all
pace 0
into_the_field
pace 1
# A wicket stops the over short: the main button again until the over is
# done and "Change Bowler" opens the prompt (at most three tries).
before=$(grep -c 'Player selection opened: mode 61' "$LOG")
for try in 1 2 3; do
  press_main; settle; answer_all
  click 90 621
  wait_until_opened=0
  for i in 1 2 3 4 5 6 7 8 9 10; do
    [ "$(grep -c 'Player selection opened: mode 61' "$LOG")" -gt "$before" ] && { wait_until_opened=1; break; }
    sleep 0.3
  done
  [ $wait_until_opened -eq 1 ] && break
done
wait_log_count 'Player selection opened: mode 61' $((before + 1)) 20
refusals() { grep -c 'bowled the last over' "$LOG"; }
seen=$(refusals)
for r in 0 1 2 3 4 5 6 7 8 9 10; do
  tap 300 $((219 + 25 * r))
  [ "$(refusals)" -gt "$seen" ] && break
done
[ "$(refusals)" -gt "$seen" ] || fail "no row refused as the bowler of the last over"
shot last_over_refused
key Return
click 69 748
wait_log 'Screen 123' 30
)SH";

using XvfbPlayerDialogs = xvfb::MatchDayTest;

// The coach presses the row of the bowler of the last over in "Select New
// Bowler": the dialog stays, the row is not taken, and the reason is on
// the dialog (the screenshot), as the log says.
TEST_F(XvfbPlayerDialogs, TheBowlerOfTheLastOverIsRefusedOnTheDialog)
{
    ASSERT_NO_FATAL_FAILURE(play("last_over_refused",
                                 std::string("to_team_sheet\ncontinue_until 117\nwait_log 'Screen 117'\n"
                                             "toss_and_start\n") +
                                     kLastOverRefused,
                                 400));
    const xvfb::Run& run = day.run;
    const std::string tail = day.tail();
    EXPECT_EQ(0, run.exitStatus) << tail;
    // The last press of the prompt on a row not offered: the bowler of the
    // last over.
    const size_t refused = run.log.rfind(" not offered: ");
    ASSERT_NE(std::string::npos, refused) << tail;
    const std::string line = run.log.substr(refused, run.log.find('\n', refused) - refused);
    EXPECT_NE(std::string::npos, line.find(" bowled the last over")) << line;
}

TEST_F(XvfbPlayerDialogs, ThePlayerDialogAndTheSelectionInAUsersMatch)
{
    ASSERT_NO_FATAL_FAILURE(play("player_dialogs", std::string(kToMatchScreen) + kDialogs, 200));
    const xvfb::Run& run = day.run;
    const std::string tail = day.tail();
    EXPECT_EQ(0, run.exitStatus) << tail;
    // The dialog opened on a batsman of the first innings or on its bowler.
    const size_t opened = run.log.find("Player dialog opened: kind ");
    ASSERT_NE(std::string::npos, opened) << tail;
    const std::string kind = run.log.substr(opened + 27, 3);
    EXPECT_TRUE(kind == "501" || kind == "504") << kind;
    if (kind == "504") {
        EXPECT_NE(std::string::npos, run.log.find("Player selection confirmed: mode 61"));
    }
}

} // namespace
