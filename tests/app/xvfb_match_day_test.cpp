// The real program plays a user's twenty-over match under a virtual display:
// a saved career of an international side is loaded on its match day,
// "Continue" leads through today's fixtures to the team sheet, where a squad
// player is dragged onto the eleven, and on to the pre-match screen; then
// the toss, balls one at a time and then an over at a time, a bowler chosen
// at a prompt, the rest of the match at the fastest pace with every message
// and prompt answered, the end of the day, the scorecard, today's scoreboard
// and the next day's news. The career is saved and read back: the match played holds the dragged player where he
// was put, and its record gives the scores the scorecard showed.
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

#include "app/xvfb_match_day.h"
#include "app/xvfb_session.h"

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

// From the scorecard, "Continue" to today's scoreboard and on to the news
// screen of the next day.
const char* const kCloseTheDay = R"SH(
continue_until 114
shot day_scoreboard
continue_until 105
shot next_day
)SH";

using XvfbMatchDay = xvfb::MatchDayTest;

TEST_F(XvfbMatchDay, AUsersTwentyOverMatchFromTheTossToTheScorecard)
{
    ASSERT_NO_FATAL_FAILURE(play("match_day", std::string(kToPreMatch) + xvfb::kPlayUsersMatch + kCloseTheDay, 400));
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
}

} // namespace
