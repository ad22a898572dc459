// The counts and figures of a saved match are held where the save is read
// to what a match can hold: a save whose match carries one beyond its range
// is refused with its section and the figure named, and the world is left
// empty; the same figure at the end of its range loads. The matches are the
// played world's (played_world.h): the user's match of the day stopped
// inside its second innings and the finished match of the day before.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/byte_io.h"
#include "match/match.h"
#include "played_world.h"
#include "save/save_game.h"

namespace {

class MatchBoundsTest : public PlayedWorldTest {
protected:
    void SetUp() override
    {
        PlayedWorldTest::SetUp();
        PlayedWorld world;
        playWorld(m_folder, world);
        ASSERT_FALSE(HasFatalFailure());
        m_image = world.image;
        m_matchStart[0] = world.starts.at(34) + 4;
        m_matchStart[1] = world.starts.at(35) + 4;
        m_match[0] = *db_matches.at(0);
        m_match[1] = *db_archivedMatches.at(0);
    }

    // The played world's save with one of its two matches (the match of the
    // day, or the finished one) written again after a change: the save
    // that carries the change. A match's image has the same length whatever
    // its figures.
    std::vector<uint8_t> savedWith(bool finished, const std::function<void(CMatch&)>& change)
    {
        CMatch changed = m_match[finished];
        change(changed);
        ByteWriter before, after;
        writeMatch(before, m_match[finished], !finished);
        writeMatch(after, changed, !finished);
        const std::vector<uint8_t> image = after.release();
        EXPECT_EQ(before.release().size(), image.size());
        std::vector<uint8_t> save = m_image;
        std::copy(image.begin(), image.end(), save.begin() + static_cast<long>(m_matchStart[finished]));
        return save;
    }

    std::vector<uint8_t> m_image;
    size_t m_matchStart[2] = {};
    CMatch m_match[2];
};

// One figure of a match, the value just past its range and the last value
// in it, and the name the refusal gives it.
struct Bound {
    const char* figure;
    std::function<void(CMatch&, int32_t)> set;
    int32_t outside;
    int32_t last;
};

// A bowler of 134,217,728 wickets, whose 20 ranking points a wicket would
// overflow once the match is filed, and the figures of each kind beside
// him.
TEST_F(MatchBoundsTest, AFigureBeyondWhatAMatchHoldsIsRefusedInItsSectionAndOneAtTheEndOfItsRangeLoads)
{
    // The innings in play of the match of the day, the first of the
    // finished one: the bowler of the current over, the striker, the
    // partnership of the first wicket.
    const Bound bounds[] = {
        {"bowling wickets", [](CMatch& m, int32_t v) { m.currentInnings().mc_bowling[m.mi_bowler].mi_wickets = v; },
         134217728, 10},
        {"bowling wickets", [](CMatch& m, int32_t v) { m.currentInnings().mc_bowling[3].mi_dismissalTallies[2] = v; },
         -1, 0},
        {"batting balls", [](CMatch& m, int32_t v) { m.currentInnings().mc_batting[m.mi_striker].mi_strokes[5] = v; },
         6001, 6000},
        {"partnership runs", [](CMatch& m, int32_t v) { m.currentInnings().mc_partnerships[0].mi_runsA = v; },
         INT32_MIN, 0},
        {"fall of wicket", [](CMatch& m, int32_t v) { m.currentInnings().mc_partnerships[0].mi_wicket = v; }, 11, 10},
        {"fall of wicket", [](CMatch& m, int32_t v) { m.currentInnings().mc_partnerships[0].mi_balls = v; }, 6, 5},
        {"innings balls", [](CMatch& m, int32_t v) { m.currentInnings().mi_legalBalls = v; }, 6001, 6000},
        {"extras", [](CMatch& m, int32_t v) { m.currentInnings().mi_extras[2] = v; }, -1, 0},
        {"over wickets", [](CMatch& m, int32_t v) { m.currentInnings().mvo_overRecords.at(0).mi_wickets = v; }, 11,
         10},
        {"powerplays", [](CMatch& m, int32_t v) { m.currentInnings().mi_powerplayStart[0] = v; }, 6001, 6000},
        {"powerplays", [](CMatch& m, int32_t v) { m.currentInnings().mi_powerplayBall[1] = v; }, 6, 5},
        {"powerplays", [](CMatch& m, int32_t v) { m.currentInnings().mi_powerplayCount = v; }, 4, 3},
        {"day counters", [](CMatch& m, int32_t v) { m.mi_matchDay = v; }, 16, 15},
        {"day counters", [](CMatch& m, int32_t v) { m.mi_session = v; }, 3, 2},
        {"session wickets", [](CMatch& m, int32_t v) { m.mc_sessions[0].mi_wickets = v; }, 41, 40},
    };
    for (bool finished : {false, true}) {
        const std::string section = finished ? "finished matches" : "matches of the day";
        for (const Bound& bound : bounds) {
            SCOPED_TRACE(section + ": " + bound.figure + " at " + std::to_string(bound.outside));
            EXPECT_FALSE(readSaveImage(savedWith(finished, [&bound](CMatch& m) { bound.set(m, bound.outside); }),
                                       false));
            EXPECT_EQ("The save file is damaged or incomplete (" + section + ": " + bound.figure + ")",
                      g_saveLoadError);
            EXPECT_TRUE(db_matches.empty() && db_archivedMatches.empty() && db_players.empty());
        }
        // Every figure at the end of its range at once: the match loads.
        EXPECT_TRUE(readSaveImage(savedWith(finished,
                                            [&bounds](CMatch& m) {
                                                for (const Bound& bound : bounds)
                                                    bound.set(m, bound.last);
                                            }),
                                  false))
            << section << ": " << g_saveLoadError;
        ASSERT_EQ(1u, (finished ? db_archivedMatches : db_matches).size());
        EXPECT_EQ(10, (finished ? db_archivedMatches : db_matches)[0]->currentInnings().mc_partnerships[0].mi_wicket);
    }
}

} // namespace
