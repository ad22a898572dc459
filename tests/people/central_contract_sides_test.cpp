// Central contracts by side: side 2 holds them on the northern-season
// contract and rests its players in the even seasons; every other side
// uses the southern-season contract and the odd seasons. The new-career
// award goes only to the sides that use central contracts, and locks all.

#include <gtest/gtest.h>

#include "people/people_tables_fixture.h"
#include "data/tables.h"
#include "people/central_contracts.h"
#include "people/player.h"

namespace {

class CentralContractSidesTest : public PeopleTablesTest {
protected:
    void SetUp() override
    {
        PeopleTablesTest::SetUp();
        m_savedWeight = g_battingAggressionWeight;
        for (int32_t id : {2, 3}) {
            db_countries.emplace_back();
            db_countries.back().mi_id = id;
            db_countries.back().mb_usesCentralContracts = 1;
        }
    }
    void TearDown() override
    {
        g_battingAggressionWeight = m_savedWeight;
        PeopleTablesTest::TearDown();
    }

    CCountry& side(int32_t id) { return db_countries[id == 2 ? 0 : 1]; }

    // A bowler of `nationality` with a northern club and no southern one;
    // both contracts start as overseas contracts (status 2), so a status the
    // rules write shows on the contract they chose.
    int32_t addBowler(int32_t nationality, int32_t skill)
    {
        CPlayer p;
        p.mi_id = static_cast<int32_t>(db_players.size());
        p.mi_nationality = nationality;
        p.mi_nhTeam = 1000;
        p.mi_shTeam = 0;
        p.mc_nhContract.mi_status = 2;
        p.mc_shContract.mi_status = 2;
        p.mi_frontFoot = p.mi_backFoot = p.mi_offside = p.mi_onside = p.mi_vsPace = p.mi_vsSpin = skill;
        p.mi_bowlSkill = p.mi_consistency = p.mi_variation = p.mi_movement = skill;
        p.mi_keepingCatching = p.mi_keepingMovement = skill;
        p.mi_fcPosition = 9;
        p.mf_fitness = 60.0f;
        p.mf_bowlingForm = -1.0f;
        p.mi_auxA = 0;
        db_players.push_back(p);
        g_playerCount = static_cast<int32_t>(db_players.size());
        return p.mi_id;
    }

    float m_savedWeight = 0.0f;
};

// Each side writes, rests and resets on its own contract and in its own half
// of the year: the same player treated by side 2 and by side 3 comes out on
// the other contract, resting in the other season, and reset by the other
// season's club.
TEST_F(CentralContractSidesTest, EachSideUsesItsOwnContractAndHalfOfTheYear)
{
    const struct {
        int32_t side;
        bool northern;
        int32_t restingSeason, freeSeason;
        int32_t statusAfterCancel; // home qualified with a club that season, else a free agent
    } cases[] = {
        {2, true, 374, 375, 1},
        {3, false, 375, 374, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side);
        db_players.clear();
        const int32_t id = addBowler(c.side, 60);
        CCountry& s = side(c.side);
        s.mi_centralContracts.clear();
        s.mi_contractLimit = 1;
        s.mi_xiFormat = 0;
        for (int32_t& slot : s.mi_xi[0])
            slot = -1;
        s.mi_xi[0][0] = id;

        ASSERT_TRUE(s.offerCentralContract(id));
        s.confirmCentralContracts();
        const CPlayer& p = db_players[static_cast<size_t>(id)];
        EXPECT_EQ(c.northern ? 5 : 2, p.mc_nhContract.mi_status);
        EXPECT_EQ(c.northern ? 2 : 5, p.mc_shContract.mi_status);

        // A bowler in the eleven, out of form but unfit, rests only in the
        // side's home half.
        m_game.mo_date.mi_season = c.restingSeason;
        s.reviewCentralContracts();
        EXPECT_EQ(1, p.mb_restedByCountry) << "home half";
        m_game.mo_date.mi_season = c.freeSeason;
        s.reviewCentralContracts();
        EXPECT_EQ(0, p.mb_restedByCountry) << "the other half";

        ASSERT_TRUE(s.cancelCentralContract(id));
        EXPECT_EQ(c.northern ? c.statusAfterCancel : 2, p.mc_nhContract.mi_status);
        EXPECT_EQ(c.northern ? 2 : c.statusAfterCancel, p.mc_shContract.mi_status);
    }
}

// The award of a new career: a side that does not use central contracts
// names nobody and changes none of its players' contracts, yet every side is
// locked. Only the first nationality makes a candidate.
TEST_F(CentralContractSidesTest, TheNewCareerAwardSkipsSidesWithoutContractsAndLocksEvery)
{
    side(3).mb_usesCentralContracts = 0;
    side(2).mi_contractLimit = 2;
    side(3).mi_contractLimit = 2;
    // The best player of the world is of country 4 with a second nationality
    // of 2: no candidate of side 2.
    const int32_t dual = addBowler(4, 95);
    db_players[static_cast<size_t>(dual)].mi_secondNationality = 2;
    for (int i = 0; i < 3; ++i)
        addBowler(2, 40 + i);
    for (int i = 0; i < 3; ++i)
        addBowler(3, 70 + i);

    awardAllCentralContracts();

    EXPECT_EQ(2u, side(2).mi_centralContracts.size());
    for (int32_t id : side(2).mi_centralContracts)
        EXPECT_EQ(2, db_players[static_cast<size_t>(id)].mi_nationality) << id;
    EXPECT_TRUE(side(3).mi_centralContracts.empty());
    for (const CPlayer& p : db_players) {
        if (p.mi_nationality == 2)
            continue;
        EXPECT_EQ(0, p.mb_centralContract) << p.mi_id;
        EXPECT_EQ(2, p.mc_nhContract.mi_status) << p.mi_id;
        EXPECT_EQ(2, p.mc_shContract.mi_status) << p.mi_id;
    }
    EXPECT_EQ(1, side(2).mb_contractsLocked);
    EXPECT_EQ(1, side(3).mb_contractsLocked);
}

} // namespace
