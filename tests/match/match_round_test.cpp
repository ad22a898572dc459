// A round of whole computer-only twenty-over matches between the default
// world's clubs (the clubs' twenty-over type 7 of competition 509), each
// processed as the day loop processes it: the players' twenty-over statistics
// blocks must add up to what the scorecards hold.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "data/default_world_fixture.h"
#include "data/date.h"
#include "data/default_world.h"
#include "data/loader.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "match/finished_match.h"
#include "match/match.h"
#include "people/clubs_table.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "match/match_day_globals.h"

namespace {

// Per-player sums read from the scorecards of the round, keyed by player id in the map below; each
// field starts at zero, so operator[] gives a fresh entry for a player's first appearance.
struct Tally {
    long runs = 0;
    long balls = 0;
    long wickets = 0;
    long conceded = 0;
};

class MatchRoundTest : public DefaultWorldTest {
protected:
    MatchRoundTest() : DefaultWorldTest(3) {}
};

} // namespace

TEST_F(MatchRoundTest, ProcessedMatchesAddUpInTheStatisticsBlocks)
{
    // Match i pairs clubs 2i and 2i+1, so six matches need twelve distinct clubs (indices 0 to
    // 11).
    std::vector<int32_t> clubs = defaultSeniorClubs();
    ASSERT_GE(clubs.size(), 12u);

    // Career and season twenty-over blocks before the round.
    std::vector<CHistoryRecord> before;
    // Copies each player's block 2 in db_players order, so before[id] lines up with db_players[id]
    // when the comparison reads both by the same index.
    for (const CPlayer& p : db_players)
        before.push_back(p.mc_stats[2]);

    std::map<int32_t, Tally> fromScorecards;
    const int kMatches = 6;
    for (int i = 0; i < kMatches; ++i) {
        const int32_t home = clubs[static_cast<size_t>(2 * i)];
        const int32_t away = clubs[static_cast<size_t>(2 * i + 1)];
        CMatch* m = new CMatch;
        m->mi_fixture = -1;
        // Ids 300000 to 300005 keep the six matches distinct; each is played at the home club's
        // own ground.
        m->setUpFromFixture(300000 + i, 509, getTeam(getTeamIndex(home)).mi_homeGround, home, away, 14, 5, 2013, 0);
        // Format row 2 here is the same row as the mc_stats[2] blocks being checked; the last
        // argument 0 marks a club side, not an international one.
        m->selectEleven(home, 2, 0);
        m->selectEleven(away, 2, 0);
        m->prepareMatchStart();
        db_matches.push_back(m);
        // Holds the index of the match just pushed, so it names the match being stepped.
        g_steppedMatch = static_cast<int>(db_matches.size()) - 1;
        int calls = 0;
        // The cap of 5000 calls turns a match that never reaches kStateMatchOver into a failed
        // assertion instead of an endless loop.
        while (m->mi_state != kStateMatchOver && calls < 5000) {
            m->playToNextStop();
            ++calls;
        }
        ASSERT_EQ(kStateMatchOver, m->mi_state) << "match " << i;
        // A twenty-over match has only innings slots 0 and 1 in play.
        for (int k = 0; k < 2; ++k) {
            const CInnings& in = m->mc_innings[k];
            for (const CBattingRecord& bat : in.mc_batting) {
                // Players who did not bat are skipped so they get no tally entry from batting.
                if (bat.mi_dismissal == kHowOutDidNotBat)
                    continue;
                Tally& t = fromScorecards[bat.mi_player];
                t.runs += bat.getRuns();
            }
            for (const CBowlingRecord& bowl : in.mc_bowling) {
                // Bowlers with no balls are left out, so a player who neither batted nor bowled
                // never enters the map.
                if (bowl.mi_balls == 0)
                    continue;
                Tally& t = fromScorecards[bowl.mi_player];
                t.balls += bowl.mi_balls;
                t.wickets += bowl.mi_wickets;
            }
        }
    }
    // Processing runs only after all six matches are over, in db_matches order, and covers every
    // match in db_matches, including any that were there before the round.
    const size_t matches = db_matches.size();
    for (size_t i = 0; i < matches; ++i)
        processFinishedMatch(static_cast<int32_t>(i));

    long runsInBlocks = 0, runsOnCards = 0, wicketsInBlocks = 0, wicketsOnCards = 0;
    // Only players who appear on a scorecard are checked; the block difference must equal the
    // scorecard sum for each of them.
    for (const auto& [player, t] : fromScorecards) {
        ASSERT_GE(player, 0);
        ASSERT_LT(player, g_playerCount);
        const CHistoryRecord& now = db_players[static_cast<size_t>(player)].mc_stats[2];
        const CHistoryRecord& was = before[static_cast<size_t>(player)];
        EXPECT_EQ(t.runs, now.mi_runs - was.mi_runs) << "player " << player;
        EXPECT_EQ(t.wickets, now.mi_wickets - was.mi_wickets) << "player " << player;
        EXPECT_EQ(t.balls, now.mi_ballsBowled - was.mi_ballsBowled) << "player " << player;
        // Whatever the round added, a block may never show more not-outs than innings or more
        // innings than matches.
        EXPECT_LE(now.mi_notOuts, now.mi_innings);
        EXPECT_LE(now.mi_innings, now.mi_matches);
        runsInBlocks += now.mi_runs - was.mi_runs;
        runsOnCards += t.runs;
        wicketsInBlocks += now.mi_wickets - was.mi_wickets;
        wicketsOnCards += t.wickets;
    }
    EXPECT_EQ(runsOnCards, runsInBlocks);
    EXPECT_EQ(wicketsOnCards, wicketsInBlocks);
    // Without this, a round in which nobody scored would let the equal totals pass with nothing
    // compared.
    EXPECT_GT(runsOnCards, 0);
}
