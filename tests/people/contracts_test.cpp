/*
 * Tests club contracts: a blank offer, cancelling a club contract, the ability thresholds at which
 * clubs offer contracts, which clubs take part in an AI offer round, refilling a league's auction
 * entries after a release, and a youth trial contract. ContractsTest adds a random seed of 9 and
 * log capture to PeopleTablesTest. The helpers build clubs and players directly in the global
 * tables, with addPlayer setting skills so that getAbility returns the chosen number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/cricket.h"
#include "people/people_tables_fixture.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "people/club_management.h"
#include "people/contracts.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// A game state on 1 April 2012 and empty tables.
class ContractsTest : public PeopleTablesTest {
protected:
    void SetUp() override
    {
        PeopleTablesTest::SetUp();
        seedRandom(9);
        startLogCapture();
    }
};

// Sets only id, name and class; every other field, the kind included, keeps its default.
CTeam& addClub(int32_t id, int32_t clubClass)
{
    db_teams.emplace_back();
    CTeam& t = db_teams.back();
    t.mi_id = id;
    copyFieldText(t.ms_name, "Club");
    t.mi_class = clubClass;
    return t;
}

// A player of the ability (every skill behind the ability set to it), born
// in the year, in no role: a tail-end batsman who neither keeps nor bowls.
int32_t addPlayer(int32_t ability, int32_t birthYear = 1980)
{
    db_players.emplace_back();
    CPlayer& p = db_players.back();
    p.mi_id = static_cast<int32_t>(db_players.size()) - 1;
    copyFieldText(p.ms_surname, "Tolland");
    p.mi_birthDay = 1;
    p.mi_birthMonth = 6;
    p.mi_birthYear = birthYear;
    for (int32_t* skill : {&p.mi_frontFoot, &p.mi_backFoot, &p.mi_offside, &p.mi_onside, &p.mi_bowlSkill,
                           &p.mi_consistency, &p.mi_variation, &p.mi_movement, &p.mi_keepingCatching,
                           &p.mi_keepingMovement})
        *skill = ability;
    // Bowling skill 10, with the consistency making up the difference.
    p.mi_bowlSkill = 10;
    // Bowling skill plus consistency stays at twice the ability, the same balance the threshold
    // test keeps: ability 40 gives bowling 10 and consistency 70, which sum to 80.
    p.mi_consistency = 2 * ability - 10;
    p.mi_keeper = 0;
    // Position 9 with bowling 10 is below the bowler bound of 31, so the default player has no
    // role and so no threshold.
    p.mi_fcPosition = 9;
    p.mi_islTeam = -1;
    p.mi_bblTeam = -1;
    p.mb_retired = 0;
    g_playerCount = static_cast<int32_t>(db_players.size());
    return p.mi_id;
}

// Puts the player in the first slot holding a negative value; if the squad is full, the player is
// silently left out.
void putInSquad(CTeam& club, int32_t player)
{
    for (int32_t& slot : club.mi_squad) {
        if (slot < 0) {
            slot = player;
            return;
        }
    }
}

TEST_F(ContractsTest, BlankOffer)
{
    const CContractOffer offer;
    EXPECT_EQ(0, offer.mb_offerKind);
    EXPECT_EQ(-1, offer.mi_player);
    EXPECT_EQ(0, offer.mb_offerFlagA);
    EXPECT_EQ(0, offer.mb_offerFlagB);
    EXPECT_EQ(-1, offer.mi_offerValueA);
    EXPECT_EQ(-1, offer.mi_offerTeam);
    EXPECT_EQ(-1, offer.mi_offerStatus);
    EXPECT_EQ(-1, offer.mi_offerValueB);
    EXPECT_EQ(0.0f, offer.mf_offerAmount);
    EXPECT_EQ(-1, offer.mi_offerValueC);
    EXPECT_EQ(-1, offer.mi_offerValueD);
    for (int32_t term : offer.mi_offerTerms)
        EXPECT_EQ(-1, term);
    EXPECT_EQ(-1, offer.mi_offerStage);
}

// Cancelling clears salary, years and status only in the contract of the season that the club
// fills: 2001 is the player's southern club, so his northern contract stays intact.
TEST_F(ContractsTest, CancellingEndsTheContractWithThatClub)
{
    const int32_t p = addPlayer(50);
    CPlayer& player = db_players[p];
    player.mi_nhTeam = 1001;
    player.mi_shTeam = 2001;
    for (CPlayerContract* c : {&player.mc_nhContract, &player.mc_shContract}) {
        c->mi_salary = 30000;
        c->mi_years = 3;
        c->mi_status = 2;
    }
    cancelClubContract(p, 2001);
    EXPECT_EQ(0, player.mc_shContract.mi_salary);
    EXPECT_EQ(0, player.mc_shContract.mi_years);
    EXPECT_EQ(0, player.mc_shContract.mi_status);
    EXPECT_EQ(30000, player.mc_nhContract.mi_salary);

    // A central contract keeps its status.
    player.mc_nhContract.mi_status = 5;
    cancelClubContract(p, 1001);
    EXPECT_EQ(0, player.mc_nhContract.mi_salary);
    EXPECT_EQ(0, player.mc_nhContract.mi_years);
    EXPECT_EQ(5, player.mc_nhContract.mi_status);

    // An index with no player is logged and nothing else changes.
    cancelClubContract(42, 1001);
    EXPECT_TRUE(logContains("cancelClubContract: no player 42"));
}

TEST_F(ContractsTest, OfferThresholdsByRoleAgeAndKeenness)
{
    struct Case {
        const char* what;
        int32_t fcPosition, keeper, bowlSkill, birthYear;
        float threshold; // with no keenness
    };
    // Aged 31 (born 1980) or 22 (born 1989) on 1 April 2012.
    const Case cases[] = {
        {"batting all-rounder", 3, 0, 40, 1980, 40.0f},
        {"young batting all-rounder", 3, 0, 40, 1989, 30.0f},
        {"keeper who bats high", 3, 1, 10, 1980, 35.0f},
        {"young keeper", 8, 2, 40, 1989, 25.0f},
        // An occasional keeper counts as a keeper whether or not he bats or bowls.
        {"occasional keeper low in the order", 8, 2, 10, 1980, 35.0f},
        {"occasional keeper who bats high", 3, 2, 10, 1989, 25.0f},
        {"batsman", 5, 0, 30, 1980, 40.0f},
        {"young batsman", 1, 0, 10, 1989, 30.0f},
        {"bowler", 9, 0, 31, 1980, 35.0f},
        {"young bowler", 10, 0, 50, 1989, 25.0f},
        // The bounds of the roles and of youth.
        {"position 6, bowling 31", 6, 0, 31, 1980, 35.0f},
        {"position 5, bowling 30", 5, 0, 30, 1989, 30.0f},
        {"position 6, bowling 30: no role, always offered", 6, 0, 30, 1980, -1.0f},
        {"tail ender who does not bowl", 11, 0, 0, 1989, -1.0f},
        {"batsman aged 24", 5, 0, 10, 1987, 30.0f},
        {"batsman aged 25", 5, 0, 10, 1986, 40.0f},
    };
    // The squad's average ability sets the keenness: 35 none, 25 five.
    for (float average : {35.0f, 25.0f}) {
        // Keenness is half the amount by which the squad average falls below 35: an average of 25
        // gives 5, and any average of 35 or more gives 0.
        const float keenness = average < 35.0f ? (35.0f - average) * 0.5f : 0.0f;
        for (const Case& c : cases) {
            for (float delta : {0.0f, -1.0f}) {
                clearPeopleTables();
                CTeam& club = addClub(1001, TEAM_CLASS_NORTHERN);
                const bool none = c.threshold < 0.0f;
                // A no-role player is tried at 20 and 19, and both are offered; a role player is
                // tried at threshold minus keenness and one below, and only the first is offered.
                // For example, a batsman born in 1980 at an average of 25 is offered at 35 and
                // refused at 34.
                const int32_t target = none ? 20 + static_cast<int32_t>(delta)
                                            : static_cast<int32_t>(c.threshold - keenness + delta);
                const int32_t p = addPlayer(target, c.birthYear);
                {
                    CPlayer& player = db_players[p];
                    player.mi_fcPosition = c.fcPosition;
                    player.mi_keeper = c.keeper;
                    player.mi_bowlSkill = c.bowlSkill;
                    // Fix the ability at exactly target whatever the bowling skill.
                    player.mi_consistency = target + (target - c.bowlSkill);
                    player.mi_nhTeam = 1001;
                }
                putInSquad(club, p);
                // Two fillers hold the squad average at the chosen level.
                const int32_t fill = static_cast<int32_t>(3.0f * average) - target;
                for (int i = 0; i < 2; ++i) {
                    const int32_t f = addPlayer(fill / 2 + (i == 0 ? fill % 2 : 0));
                    // The fillers hold contracts, so the tested player is the only one out of
                    // contract and the round gives at most one offer.
                    db_players[f].mc_nhContract.mi_years = 2;
                    putInSquad(club, f);
                }
                ASSERT_NEAR(average, club.getSquadAverageAbility(), 0.01f) << c.what;
                ASSERT_NEAR(static_cast<float>(target), db_players[p].getAbility(), 0.001f) << c.what;

                makeContractOffers(1, db_teams[0]);
                const bool expected = none || delta == 0.0f;
                ASSERT_EQ(expected ? 1u : 0u, db_contractOffers.size())
                    << c.what << " average " << average << " ability " << target;
                if (expected) {
                    const CContractOffer& offer = db_contractOffers[0];
                    // A fresh offer comes with kind 1, status 1, stage 2 and an amount of 0.
                    EXPECT_EQ(1, offer.mb_offerKind);
                    EXPECT_EQ(p, offer.mi_player);
                    EXPECT_EQ(1001, offer.mi_offerTeam);
                    EXPECT_EQ(1, offer.mi_offerStatus);
                    EXPECT_EQ(-1, offer.mi_offerValueA);
                    EXPECT_EQ(0.0f, offer.mf_offerAmount);
                    EXPECT_EQ(2, offer.mi_offerStage);
                    EXPECT_EQ(-1, offer.mi_offerTerms[3]);
                }
            }
        }
    }
}

TEST_F(ContractsTest, WhoTakesPartInARound)
{
    // One out-of-contract player in no role (no threshold) at each club,
    // with a contracted and a retired team-mate.
    struct ClubCase {
        int32_t id, clubClass;
    };
    const ClubCase clubs[] = {{1001, 1}, {1002, 2}, {1003, 3}, {1004, 4}, {1005, 1}};
    for (const ClubCase& c : clubs) {
        addClub(c.id, c.clubClass);
    }
    // Club i's players are 3i, 3i+1 and 3i+2, free, contracted and retired in that order, so the
    // free player at 1002 is player 3.
    for (size_t i = 0; i < db_teams.size(); ++i) {
        CTeam& club = db_teams[i];
        const int32_t free = addPlayer(5);
        const int32_t contracted = addPlayer(90);
        const int32_t retired = addPlayer(90);
        db_players[retired].mb_retired = 1;
        CPlayer& f = db_players[free];
        // The contract that counts is the one of the club's season.
        if (club.mi_class == TEAM_CLASS_SOUTHERN) {
            f.mc_nhContract.mi_years = 3;
            db_players[contracted].mc_shContract.mi_years = 1;
        } else {
            f.mc_shContract.mi_years = 3;
            db_players[contracted].mc_nhContract.mi_years = 1;
        }
        for (int32_t p : {free, contracted, retired})
            putInSquad(club, p);
    }
    // The user runs club 1005.
    db_coaches.emplace_back();
    db_coaches[0].mi_id = 7;
    db_coaches[0].mi_club = 1005;
    db_coaches[0].mb_careerCoach = 1;

    makeAiContractOffers(1);
    ASSERT_EQ(1u, db_contractOffers.size());
    EXPECT_EQ(1001, db_contractOffers[0].mi_offerTeam);
    EXPECT_EQ(0, db_contractOffers[0].mi_player);

    db_contractOffers.clear();
    makeAiContractOffers(2);
    ASSERT_EQ(1u, db_contractOffers.size());
    EXPECT_EQ(1002, db_contractOffers[0].mi_offerTeam);
    EXPECT_EQ(3, db_contractOffers[0].mi_player);

    db_contractOffers.clear();
    // No club makes an offer in round 3, even though the class-3 and class-4 clubs each have a
    // free player.
    makeAiContractOffers(3);
    EXPECT_TRUE(db_contractOffers.empty());

    // A squad slot naming no player is logged and passed over.
    db_contractOffers.clear();
    // The free player is still offered after the bad slot is passed over.
    db_teams[0].mi_squad[5] = 500;
    makeContractOffers(1, db_teams[0]);
    EXPECT_EQ(1u, db_contractOffers.size());
    EXPECT_TRUE(logContains("Error: illegal player number 500"));
}

TEST_F(ContractsTest, LeagueReleaseRefillsTheAuctionEntriesOfTheClub)
{
    addClub(1401, TEAM_CLASS_SPRING_T20);
    addClub(1402, TEAM_CLASS_SPRING_T20);
    CTeam& league = db_teams[0];
    std::vector<int32_t> players;
    for (int i = 0; i < 4; ++i) {
        const int32_t p = addPlayer(50);
        db_players[p].mi_islTeam = 1401;
        putInSquad(league, p);
        players.push_back(p);
    }
    db_auctions.resize(2);
    CAuctionTeam entry;
    entry.mi_team = 1401;
    entry.mv_players = {7, 8};
    CAuctionTeam other;
    other.mi_team = 1402;
    other.mv_players = {9};
    db_auctions[0].mv_teams = {entry, other, entry};
    db_auctions[1].mv_teams = {entry};

    // Every auction 0 entry for club 1401 is refilled with its remaining squad in slot order, so
    // the released player drops out; the entry for 1402 is left alone.
    ASSERT_EQ(kReleaseDone, releaseFromClub(players[1], 3, 1));
    const std::vector<int32_t> expected = {players[0], players[2], players[3]};
    EXPECT_EQ(expected, db_auctions[0].mv_teams[0].mv_players);
    EXPECT_EQ(expected, db_auctions[0].mv_teams[2].mv_players);
    EXPECT_EQ(std::vector<int32_t>{9}, db_auctions[0].mv_teams[1].mv_players);
    // The winter league's auction is not touched.
    EXPECT_EQ((std::vector<int32_t>{7, 8}), db_auctions[1].mv_teams[0].mv_players);
    // The release also clears the player's league club to 0.
    EXPECT_EQ(0, db_players[players[1]].mi_islTeam);

    // Without the league's auction nothing is refilled.
    db_auctions.resize(1);
    refreshAuctionEntries(4, 1401);
    refreshAuctionEntries(1, 1401);
    EXPECT_EQ(expected, db_auctions[0].mv_teams[0].mv_players);
}

TEST_F(ContractsTest, YouthSideGivesATrialContract)
{
    CTeam& club = addClub(1003, TEAM_CLASS_NORTHERN);
    club.mi_kind = TEAM_KIND_U19;
    const int32_t p = addPlayer(40, 1995);
    db_players[p].mi_nhTeam = 1003;
    // setClubContract returns the club's kind and, for a U19 side, writes a trial contract of
    // status 6, one year and no salary into the northern contract.
    EXPECT_EQ(TEAM_KIND_U19, setClubContract(p, 1003));
    EXPECT_EQ(6, db_players[p].mc_nhContract.mi_status);
    EXPECT_EQ(1, db_players[p].mc_nhContract.mi_years);
    EXPECT_EQ(0, db_players[p].mc_nhContract.mi_salary);
}

} // namespace
