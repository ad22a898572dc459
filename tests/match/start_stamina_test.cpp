// A player's stamina at the start of a match comes from his fitness, kept
// within 10 to 100: travel and long runs of matches leave fitness far below
// 0, which must not multiply the dismissal chances of the first ball.
#include <gtest/gtest.h>

#include <vector>

#include "data/default_world_fixture.h"
#include "data/tables.h"
#include "match/match.h"
#include "match/match_day_globals.h"
#include "platform/random.h"

namespace {

class StartStaminaTest : public DefaultWorldTest {
protected:
    StartStaminaTest() : DefaultWorldTest(5) {}

    void SetUp() override
    {
        DefaultWorldTest::SetUp();
        for (const CPlayer& p : db_players)
            m_loadedFitness.push_back(p.mf_fitness);
    }

    // What the first ball of a club friendly read, with every player of both
    // elevens at the given fitness when the team sheets are filled.
    struct FirstBall {
        std::vector<float> stamina;   // both sheets, at the start
        float bowled = 0;
        float lbw = 0;
        float mishit = 0;
        float strikerEnergy = 0;
        float bowlerEnergy = 0;
    };

    FirstBall firstBallAt(float fitness)
    {
        FirstBall out;
        const std::vector<int32_t> clubs = defaultSeniorClubs();
        EXPECT_GE(clubs.size(), 2u);
        if (clubs.size() < 2)
            return out;
        const int32_t home = clubs[0];
        const int32_t away = clubs[1];
        // The same elevens every time: the selection reads fitness too.
        for (size_t i = 0; i < m_loadedFitness.size(); ++i)
            db_players[i].mf_fitness = m_loadedFitness[i];
        seedRandom(11);
        CMatch* m = new CMatch;
        db_matches.push_back(m);
        g_steppedMatch = static_cast<int>(db_matches.size()) - 1;
        m->mi_fixture = -1;
        m->setUpFromFixture(700000, 499, getTeam(getTeamIndex(home)).mi_homeGround, home, away, 14, 5, 2013, 0);
        m->selectEleven(home, 2, 0);
        m->selectEleven(away, 2, 0);
        for (int side = 1; side <= 2; ++side) {
            CMatchSide& sheet = side == 1 ? m->mc_side1 : m->mc_side2;
            int32_t eleven[11];
            for (int k = 0; k < 11; ++k) {
                eleven[k] = sheet.mc_players[k].mi_player;
                db_players[static_cast<size_t>(eleven[k])].mf_fitness = fitness;
            }
            m->fillTeamSheet(side, eleven, sheet.mi_captainSlot[0], sheet.mi_keeperSlot[0], sheet.mi_openingBowler1,
                             sheet.mi_openingBowler2);
            for (const CMatchPlayer& entry : sheet.mc_players)
                out.stamina.push_back(entry.mf_stamina);
        }
        m->prepareMatchStart();
        m->bowlOneBall();
        const CDeliveryState& d = m->mc_delivery;
        out.bowled = d.mf_bowledChance;
        out.lbw = d.mf_lbwChance;
        out.mishit = d.mf_mishitChance;
        out.strikerEnergy = d.mf_strikerEnergy;
        out.bowlerEnergy = d.mf_bowlerEnergy;
        // The players leave the match, as the finished-match processing
        // releases them, for the next call to pick them again.
        for (const CMatchSide* side : {&m->mc_side1, &m->mc_side2})
            for (const CMatchPlayer& entry : side->mc_players)
                db_players[static_cast<size_t>(entry.mi_player)].mi_currentMatch = -1;
        db_matches.pop_back();
        delete m;
        return out;
    }

private:
    std::vector<float> m_loadedFitness;
};

TEST_F(StartStaminaTest, FitnessOutsideTheRangeStartsAtItsBound)
{
    struct Case {
        float fitness;
        float bound;
    };
    const Case cases[] = {{-50.0f, 10.0f}, {-590.0f, 10.0f}, {150.0f, 100.0f}};
    for (const Case& c : cases) {
        const FirstBall out = firstBallAt(c.fitness);
        const FirstBall bounded = firstBallAt(c.bound);
        ASSERT_EQ(22u, out.stamina.size());
        for (float stamina : out.stamina)
            EXPECT_EQ(c.bound, stamina) << "fitness " << c.fitness;
        EXPECT_EQ(c.bound, out.strikerEnergy) << "fitness " << c.fitness;
        EXPECT_EQ(c.bound, out.bowlerEnergy) << "fitness " << c.fitness;
        EXPECT_GT(out.bowled, 0.0f);
        EXPECT_EQ(bounded.bowled, out.bowled) << "fitness " << c.fitness;
        EXPECT_EQ(bounded.lbw, out.lbw) << "fitness " << c.fitness;
        EXPECT_EQ(bounded.mishit, out.mishit) << "fitness " << c.fitness;
    }
    // Within the range the fitness is the stamina, and a fresher striker is
    // harder to get out.
    const FirstBall tired = firstBallAt(40.0f);
    const FirstBall fresh = firstBallAt(95.0f);
    EXPECT_EQ(40.0f, tired.strikerEnergy);
    EXPECT_EQ(95.0f, fresh.strikerEnergy);
    EXPECT_LT(fresh.bowled, tired.bowled);
}

} // namespace
