// The real program under a virtual display, where the career tells a
// national coach about his side: the news hub's header with his country's
// flag, the Team Selection box's next fixture before and after the side's
// match on its match day, and a record notice of a side bowled out cheaply.
#include <algorithm>
#include <string>

#include "app/career_home.h"
#include "app/xvfb_match_day.h"
#include "app/xvfb_session.h"
#include "career_runner.h"
#include "world/cricket.h"
#include "career/day_simulation.h"
#include "data/tables.h"
#include "people/staff.h"
#include "save/save_game.h"

namespace {

// The saved career loaded from the title screen ("Load Game" at (522, 661),
// the save at (307, 445)), on the news screen.
const char* const kLoadTheSave = R"SH(
wait_log 'Screen 103'
click 522 661
pause 1
click 307 445
wait_log 'Loaded saved game' 90
wait_log 'Screen 105' 30
pause 1
)SH";

// From the saved match day: the hub, the team sheet before the match, the
// match played, then from the day's scoreboard the "Squad" button of the
// navigation bar (74, 142) to the country screen the same evening.
const char* const kBeforeAndAfter = R"SH(
shot hub_header
continue_until 113
continue_until 123
pause 1
shot next_fixture_before
continue_until 117
)SH";

const char* const kAfterTheMatch = R"SH(
continue_until 114
pause 1
n=$(grep -c 'Country screen: side' "$LOG")
click 74 142
wait_log_count 'Country screen: side' $((n + 1)) 30
pause 1
shot next_fixture_after
)SH";

using XvfbCareerTruth = xvfb::MatchDayTest;

TEST_F(XvfbCareerTruth, HubHeaderAndTheNextFixtureBeforeAndAfterTheMatch)
{
    const std::string steps = std::string(kLoadTheSave) + kBeforeAndAfter + xvfb::kPlayUsersMatch + kAfterTheMatch;
    ASSERT_NO_FATAL_FAILURE(play("career_truth", steps, 600));
    const std::string& log = day.run.log;
    const size_t scoreboard = log.rfind("Screen 114");
    ASSERT_NE(std::string::npos, scoreboard) << day.tail();
    EXPECT_NE(std::string::npos, log.find("Country screen: side", scoreboard)) << day.tail();
}

// A spectator's career would show no flag: the notice is looked for in the
// career of a national coach, played without a screen until a side bowled
// out cheaply goes second or third on its list, and saved at the start of
// the next day with that notice the newest of the inbox.
using XvfbRecordNotice = xvfb::SessionTest;

TEST_F(XvfbRecordNotice, LowTotalRecordNoticeOnTheNewsScreen)
{
    int32_t notice = -1;
    const std::string steps = std::string(kLoadTheSave) + R"SH(
shot notice_hub
found=0
for r in 0 1 2 3 4 5 6 7; do
  click 600 $((286 + 20 * r))
  grep -q "Story of message $NOTICE," "$LOG" && { found=1; break; }
done
[ $found -eq 1 ] || { shot notice_missing; fail 'the notice is not in the first rows'; }
pause 1
shot record_notice
)SH" + xvfb::kSaveAndExit;
    xvfb::Run result = xvfb::run(
        "record_notice", "NOTICE=$(cat \"$(dirname \"$LOG\")/notice\")\n" + steps, 400,
        [&notice](const std::filesystem::path& home) {
            xvfb::CareerHome career(home);
            ASSERT_NO_FATAL_FAILURE(xvfb::startTournamentCareer(career, 31, 7, "Ines", "Varga"));
            auto placed = [] {
                for (const CCoachMessage& m : db_coaches[0].mc_messages)
                    if (m.mi_kind == 3023 && (m.mi_variant == 2 || m.mi_variant == 3))
                        return true;
                return false;
            };
            ASSERT_TRUE(runCareerUntil(placed));
            ASSERT_TRUE(runCareerUntil([] { return g_cricket->mi_nextStep == kStepNewDay; }));
            std::vector<CCoachMessage>& inbox = db_coaches[0].mc_messages;
            auto it = std::find_if(inbox.begin(), inbox.end(), [](const CCoachMessage& m) {
                return m.mi_kind == 3023 && (m.mi_variant == 2 || m.mi_variant == 3);
            });
            ASSERT_NE(inbox.end(), it);
            const CCoachMessage kept = *it;
            inbox.erase(it);
            inbox.push_back(kept);
            for (CCoachMessage& m : inbox)
                m.mb_read = m.mb_answered = 1;
            notice = static_cast<int32_t>(inbox.size()) - 1;
            FILE* f = fopen((home / "notice").c_str(), "w");
            ASSERT_NE(nullptr, f);
            fprintf(f, "%d\n", notice);
            fclose(f);
            EXPECT_TRUE(writeSaveGame("Notice.scc")) << g_saveLoadError;
        });
    ASSERT_TRUE(result.started);
    ASSERT_GE(notice, 0);
    EXPECT_TRUE(result.stepsPassed) << result.failedStep << "\n" << result.tail();
}

} // namespace
