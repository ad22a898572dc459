/*
 * Checks how side 2 awards, offers, cancels and reviews central contracts and sets its players'
 * rest flags. The fixture sets season 374 and seeds the random generator so runs repeat. It builds
 * players whose skills come from modular steps of their index, so every rating order the award
 * uses is fixed. The award test rebuilds the expected list phase by phase from
 * comparePlayersAsKeeper and the other comparators and compares it, order included, with
 * mi_centralContracts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "world/cricket.h"
#include "people/people_tables_fixture.h"
#include "data/tables.h"
#include "people/central_contracts.h"
#include "people/selection.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// A game state in an even season, side 2 using central contracts, and a
// pool of players with varied skills, all of nationality 2 unless changed.
class CentralContractsTest : public PeopleTablesTest {
protected:
    void SetUp() override
    {
        PeopleTablesTest::SetUp();
        // 374 is even, the half of the year in which side 2 rests its contracted players.
        m_game.mo_date.mi_season = 374;
        db_countries.emplace_back();
        db_countries[0].mi_id = 2;
        db_countries[0].mb_usesCentralContracts = 1;
        seedRandom(3);
        startLogCapture();
    }
    void addPlayers(int count)
    {
        for (int i = 0; i < count; ++i) {
            CPlayer p;
            p.mi_id = static_cast<int32_t>(db_players.size());
            p.mi_nationality = 2;
            // Every player has northern club 1000, which on cancellation gives status 1 rather
            // than the free agent's 0.
            p.mi_nhTeam = 1000;
            // Multipliers 37, 53, 29, 41 and 17 spread each skill over its range: player 1 bats
            // 57, plays pace and spin 73 and bowls 39. Keepers are players 3, 10, 17 and 24;
            // mi_fcPosition cycles 1 to 11.
            p.mi_frontFoot = p.mi_backFoot = p.mi_offside = p.mi_onside = 20 + (i * 37) % 60;
            p.mi_vsPace = p.mi_vsSpin = 20 + (i * 53) % 70;
            p.mi_aggression = 30 + (i * 11) % 50;
            p.mi_bowlSkill = 10 + (i * 29) % 80;
            p.mi_consistency = p.mi_variation = p.mi_movement = 10 + (i * 41) % 80;
            p.mi_keeper = i % 7 == 3 ? 1 : 0;
            p.mi_keepingCatching = p.mi_keepingMovement = 30 + (i * 17) % 60;
            p.mi_fcPosition = 1 + i % 11;
            p.mi_auxA = 0;
            db_players.push_back(p);
        }
        g_playerCount = static_cast<int32_t>(db_players.size());
    }

    CCountry& side() { return db_countries[0]; }
};

// Sorts a copy, so the candidate list stays in id order for the next comparator.
std::vector<int32_t> sortedBy(std::vector<int32_t> ids, bool (*order)(const int32_t&, const int32_t&))
{
    std::sort(ids.begin(), ids.end(), order);
    return ids;
}

// The award by phases: keeper, openers up to 3, batsmen up to t, bowlers up
// to the limit; never more than the limit, nothing with too few candidates.
TEST_F(CentralContractsTest, AwardFillsEachPhaseWithinTheLimit)
{
    addPlayers(30);
    std::vector<int32_t> candidates;
    for (int32_t i = 0; i < 30; ++i)
        candidates.push_back(i);

    struct Case {
        int32_t limit;
        size_t expected;
    };
    // With 30 candidates, limit 31 gives nobody. Limits up to 5 stop after keeper and openers, so
    // 5 gives 3 and smaller limits give themselves.
    const Case cases[] = {{20, 20}, {9, 9}, {6, 6}, {5, 3}, {3, 3}, {2, 2}, {1, 1}, {0, 0}, {31, 0}};
    for (const Case& c : cases) {
        side().mi_contractLimit = c.limit;
        side().awardCentralContracts();
        const std::vector<int32_t>& list = side().mi_centralContracts;
        ASSERT_EQ(c.expected, list.size()) << "limit " << c.limit;
        EXPECT_EQ(list.size(), std::set<int32_t>(list.begin(), list.end()).size()) << "no one twice";
        if (list.empty())
            continue;

        // Phase one: the best keeper.
        EXPECT_EQ(sortedBy(candidates, comparePlayersAsKeeper).front(), list[0]);
        // Phase two: the best openers not yet listed.
        g_battingAggressionWeight = 0.0f;
        // The keeper takes one of the three opening places, so at most two openers join him; with
        // limit 1 or 2 the cap is the limit itself.
        std::vector<int32_t> expect = {list[0]};
        for (int32_t id : sortedBy(candidates, comparePlayersAsOpener)) {
            if (expect.size() >= std::min<size_t>(3, c.expected))
                break;
            if (std::find(expect.begin(), expect.end(), id) == expect.end())
                expect.push_back(id);
        }
        if (c.limit > 5) {
            // Batsmen fill up to t = (limit - 3) / 2 + 3 places: limit 20 gives 11, 9 gives 6, 6
            // gives 4. Bowlers then fill the rest up to the limit.
            const size_t t = static_cast<size_t>((c.limit - 3) / 2 + 3);
            for (int32_t id : sortedBy(candidates, comparePlayersByBattingRating)) {
                if (expect.size() >= t)
                    break;
                if (std::find(expect.begin(), expect.end(), id) == expect.end())
                    expect.push_back(id);
            }
            for (int32_t id : sortedBy(candidates, comparePlayersByBowlingRating)) {
                if (expect.size() >= static_cast<size_t>(c.limit))
                    break;
                if (std::find(expect.begin(), expect.end(), id) == expect.end())
                    expect.push_back(id);
            }
        }
        EXPECT_EQ(expect, list) << "limit " << c.limit;
        for (int32_t id : list) {
            EXPECT_EQ(1, db_players[id].mb_centralContract);
            EXPECT_EQ(5, db_players[id].mc_nhContract.mi_status) << "side 2 uses the northern contract";
        }
    }
}

TEST_F(CentralContractsTest, AwardSkipsIneligiblePlayersAndResetsTheOldList)
{
    // Players 0 to 3 are each barred one way: another nationality, retired from Tests, mi_auxA
    // set, home qualified abroad. Only 4 and 5 remain for the two places.
    addPlayers(6);
    db_players[0].mi_nationality = 5;
    db_players[1].mb_retiredTest = 1;
    db_players[2].mi_auxA = 1;
    db_players[3].mb_homeQualifiedAbroad = 1;
    side().mi_contractLimit = 2;
    side().awardCentralContracts();
    ASSERT_EQ(2u, side().mi_centralContracts.size());
    for (int32_t id : side().mi_centralContracts)
        EXPECT_TRUE(id == 4 || id == 5) << id;

    // Too few candidates now: the old holders lose their contracts.
    db_players[4].mb_excluded = 1;
    // Clearing the club both drops player 5 from the candidates and, once his contract goes,
    // leaves him a free agent, status 0.
    db_players[5].mi_nhTeam = 0;
    side().awardCentralContracts();
    EXPECT_TRUE(side().mi_centralContracts.empty());
    EXPECT_EQ(0, db_players[4].mb_centralContract);
    EXPECT_EQ(1, db_players[4].mc_nhContract.mi_status) << "home qualified with a club";
    EXPECT_EQ(0, db_players[5].mc_nhContract.mi_status) << "free agent without a club";
}

TEST_F(CentralContractsTest, OnlyALaterAwardTellsTheClubs)
{
    addPlayers(6);
    db_coaches.emplace_back();
    db_coaches[0].mi_club = 1000;
    // The coach of club 1000 hears of each of the three holders, but only on the second award.
    side().mi_contractLimit = 3;
    side().awardCentralContracts();
    EXPECT_TRUE(db_coaches[0].mc_news.empty()) << "first award";
    side().awardCentralContracts();
    ASSERT_EQ(3u, db_coaches[0].mc_news.size());
    EXPECT_EQ(NEWS_CENTRAL_CONTRACT, db_coaches[0].mc_news[0].mi_kind);
}

TEST_F(CentralContractsTest, OfferAndCancel)
{
    addPlayers(4);
    side().mi_contractLimit = 2;
    db_players[1].mb_retiredTest = 1; // still plays one-day internationals
    db_players[2].mb_retiredTest = 1;
    db_players[2].mb_retiredOdi = 1;
    EXPECT_TRUE(side().offerCentralContract(1));
    EXPECT_FALSE(side().offerCentralContract(2));
    EXPECT_TRUE(side().offerCentralContract(0));
    EXPECT_FALSE(side().offerCentralContract(3)) << "list full";
    // Id 99 lies beyond the table.
    EXPECT_FALSE(side().offerCentralContract(99));

    side().confirmCentralContracts();
    EXPECT_EQ(1, db_players[1].mb_centralContract);
    // Confirmation in the even season also leaves player 1 resting.
    EXPECT_EQ(1, db_players[1].mb_restedByCountry);

    db_players[1].mi_nhTeam = 0;
    EXPECT_TRUE(side().cancelCentralContract(1));
    // A second cancel fails, as he is no longer on the list.
    EXPECT_FALSE(side().cancelCentralContract(1));
    EXPECT_EQ(0, db_players[1].mb_centralContract);
    EXPECT_EQ(0, db_players[1].mb_restedByCountry);
    EXPECT_EQ(0, db_players[1].mc_nhContract.mi_status) << "Free Agent";
}

TEST_F(CentralContractsTest, DailyRestReviewOfABowler)
{
    addPlayers(1);
    CPlayer& p = db_players[0];
    p.mi_fcPosition = 8;
    p.mf_bowlingForm = -1.0f;
    side().mi_centralContracts = {0};
    side().mi_xiFormat = 0;
    side().mi_xi[0][0] = 0;

    struct Case {
        float fitness;
        int32_t season;
        bool inXi;
        uint8_t rested;
    };
    // Fitness 60 rests the bowler and 70 does not; in the odd season 375, or outside the eleven,
    // he is not rested.
    const Case cases[] = {
        {60.0f, 374, true, 1}, {70.0f, 374, true, 0}, {60.0f, 375, true, 0}, {60.0f, 374, false, 0},
    };
    for (const Case& c : cases) {
        p.mf_fitness = c.fitness;
        m_game.mo_date.mi_season = c.season;
        side().mi_xi[0][0] = c.inXi ? 0 : -1;
        side().reviewCentralContracts();
        EXPECT_EQ(c.rested, p.mb_restedByCountry) << c.fitness << " " << c.season << " " << c.inXi;
    }

    // A batsman is judged by his batting form alone, and his fitness does not
    // keep him resting.
    p.mi_fcPosition = 3;
    p.mf_fitness = 60.0f;
    m_game.mo_date.mi_season = 374;
    side().mi_xi[0][0] = 0;
    for (float batting : {-1.0f, 1.0f}) {
        p.mf_battingForm = batting;
        // Bowling form is set opposite to batting form, so only batting form can explain the
        // result: the batsman rests when it is positive.
        p.mf_bowlingForm = -batting;
        side().reviewCentralContracts();
        EXPECT_EQ(batting < 0.0f ? 0 : 1, p.mb_restedByCountry) << "batsman in batting form " << batting;
    }
}

// After a squad is released: nobody rests in a franchise window; otherwise a
// batsman rests in good batting form, a bowler in good bowling form.
TEST_F(CentralContractsTest, RestAfterASquadIsReleased)
{
    addPlayers(2);
    db_players[0].mi_fcPosition = 2;
    db_players[1].mi_fcPosition = 10;
    db_players[1].mi_bowlSkill = 90;
    // Position 2 makes a batsman, role class 1; position 10 with bowl skill 90 makes role class 4.
    ASSERT_EQ(1, db_players[0].getRoleClass());
    ASSERT_EQ(4, db_players[1].getRoleClass());
    side().mi_centralContracts = {0, 1};
    for (CPlayer& p : db_players) {
        p.mf_battingForm = 1.0f;
        p.mf_bowlingForm = -1.0f;
    }
    // Day 100 lies outside the franchise window: the batsman in good batting form rests, the
    // bowler in poor bowling form does not.
    m_game.mo_date.mi_seasonDay = 100;
    side().updateContractPlayerFlags();
    EXPECT_EQ(1, db_players[0].mb_restedByCountry);
    EXPECT_EQ(0, db_players[1].mb_restedByCountry);

    m_game.mo_date.mi_seasonDay = 20; // the spring league's window of an even season
    side().updateContractPlayerFlags();
    EXPECT_EQ(0, db_players[0].mb_restedByCountry);
    EXPECT_EQ(0, db_players[1].mb_restedByCountry);
}

} // namespace
