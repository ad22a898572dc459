// The national coach's team sheet, squad picking and central contracts
// submission, on a small side of plain players.
#include <gtest/gtest.h>

#include <cstdio>

#include "world/cricket.h"
#include "data/tables.h"
#include "people/country.h"
#include "people/country_posts.h"
#include "people/national_selection.h"
#include "people/playing_xi.h"
#include "people/player.h"
#include "people/staff.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// Side 5 plays from sheet format 2 with squad type 6 and a central-contract limit of 2. Players 0
// to 29 belong to it: 0 to 2 keep, 15 to 29 bowl with types 1 and 5 in turn, and skill = 30 + (i ×
// 17) % 60, so player 4 has 38 and player 15 has 45 with his batting cut to 15.
class NationalSelectionTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_saved = g_cricket;
        g_cricket = &m_game;
        m_game.mi_gameMode = kGameModeTournamentCareer;
        clearWorld();
        CCountry side;
        side.mi_id = 5;
        side.mf_quality = 50.0f;
        side.mi_xiFormat = 2;
        side.mi_squadType = 6;
        side.mb_usesCentralContracts = 1;
        side.mi_contractLimit = 2;
        // Every format's row is emptied to -1, the empty mark, not only format 2, so no other row
        // holds a stray player.
        for (auto& row : side.mi_xi)
            for (int32_t& slot : row)
                slot = -1;
        for (auto& row : side.mi_roleSlots)
            for (int32_t& slot : row)
                slot = -1;
        db_countries.push_back(side);
        // Players 0..29 of side 5: keepers first, then batsmen and bowlers.
        for (int i = 0; i < 30; ++i) {
            CPlayer p;
            p.mi_id = i;
            snprintf(p.ms_surname, sizeof p.ms_surname, "Player%02d", i);
            p.mi_nationality = 5;
            p.mi_secondNationality = -1;
            p.mi_birthYear = 1985;
            p.mi_birthMonth = 1;
            p.mi_birthDay = 1;
            p.mi_keeper = i < 3 ? 1 : 0;
            p.mi_bowlingType = i >= 15 ? (i % 2 ? 1 : 5) : 0;
            const int32_t skill = 30 + (i * 17) % 60;
            for (int32_t* s : {&p.mi_frontFoot, &p.mi_backFoot, &p.mi_offside, &p.mi_onside, &p.mi_vsPace,
                               &p.mi_vsSpin, &p.mi_aggression})
                *s = i < 15 ? skill : skill / 3;
            for (int32_t* s : {&p.mi_bowlSkill, &p.mi_consistency, &p.mi_variation, &p.mi_movement})
                *s = i >= 15 ? skill : 5;
            p.mi_baseBatting = p.mi_frontFoot;
            p.mi_baseBowling = p.mi_bowlSkill;
            p.mi_keepingCatching = p.mi_keepingMovement = i < 3 ? 70 : 10;
            // Batsmen take batting positions 1 to 7 in turn; bowlers all take 9.
            p.mi_fcPosition = i < 15 ? 1 + i % 7 : 9;
            p.mi_loPosition = p.mi_fcPosition;
            p.mf_fitness = 100.0f;
            p.mf_morale = 50.0f;
            p.mf_battingForm = p.mf_bowlingForm = 50.0f;
            db_players.push_back(p);
        }
        g_playerCount = static_cast<int32_t>(db_players.size());
        // A fixed seed keeps random squad and eleven picks repeatable from run to run.
        seedRandom(5);
        startLogCapture();
    }
    void TearDown() override
    {
        stopLogCapture();
        clearWorld();
        g_cricket = m_saved;
    }
    static void clearWorld()
    {
        db_players.clear();
        db_countries.clear();
        db_teams.clear();
        db_coaches.clear();
        db_staff.clear();
        g_playerCount = 0;
    }
    // xi() and roles() both read row 2, the side's mi_xiFormat; role slot 0 is keeper, 1 captain,
    // 2 and 3 the two opening bowlers.
    CCountry& side() { return db_countries[0]; }
    int32_t* xi() { return side().mi_xi[2]; }
    int32_t* roles() { return side().mi_roleSlots[2]; }

    CCricket m_game;
    CCricket* m_saved = nullptr;
};

TEST_F(NationalSelectionTest, DroppingOnTheSheetSwapsOrHandsOverRoles)
{
    for (int k = 0; k < 11; ++k)
        xi()[k] = k;
    roles()[0] = 0;  // keeper
    roles()[1] = 3;  // captain
    roles()[2] = 9;  // opening bowlers
    roles()[3] = 10;

    // A sheet player onto another occupied slot: the two swap, the roles stay.
    ASSERT_TRUE(dropPlayerOnSheet(side(), 3, 7));
    EXPECT_EQ(3, xi()[7]);
    EXPECT_EQ(7, xi()[3]);
    EXPECT_EQ(3, roles()[1]);
    EXPECT_EQ(0, roles()[0]);

    // A squad player onto an occupied slot takes the occupant's roles.
    ASSERT_TRUE(dropPlayerOnSheet(side(), 20, 0));
    EXPECT_EQ(20, xi()[0]);
    EXPECT_EQ(20, roles()[0]);
    EXPECT_EQ(3, roles()[1]);

    // An empty slot hands over every role nobody holds, and only those.
    xi()[5] = -1;
    roles()[1] = -1;
    ASSERT_TRUE(dropPlayerOnSheet(side(), 21, 5));
    EXPECT_EQ(21, xi()[5]);
    EXPECT_EQ(21, roles()[1]);
    EXPECT_EQ(20, roles()[0]);
    EXPECT_EQ(9, roles()[2]);
    EXPECT_EQ(10, roles()[3]);

    // Out of range: nothing changes.
    EXPECT_FALSE(dropPlayerOnSheet(side(), 22, 11));
    EXPECT_FALSE(dropPlayerOnSheet(side(), 22, -1));
    // Format 3 lies past the sheets the side has, so even a valid slot is refused.
    side().mi_xiFormat = 3;
    EXPECT_FALSE(dropPlayerOnSheet(side(), 22, 1));
}

// assignSheetRole(side, slot, role) gives the role to the player in that slot; slot k holds player
// 10 + k, with slot 4 empty.
TEST_F(NationalSelectionTest, RolesFromTheMenuAndTheirGreying)
{
    for (int k = 0; k < 11; ++k)
        xi()[k] = 10 + k;
    xi()[4] = -1;
    roles()[2] = 11;  // opening bowler 1 in slot 1
    roles()[3] = 12;  // opening bowler 2 in slot 2

    // Opening bowler 1 for the player who is opening bowler 2 exchanges them.
    ASSERT_TRUE(assignSheetRole(side(), 2, SHEET_ROLE_BOWLER1));
    EXPECT_EQ(12, roles()[2]);
    EXPECT_EQ(11, roles()[3]);
    ASSERT_TRUE(assignSheetRole(side(), 1, SHEET_ROLE_BOWLER1));
    EXPECT_EQ(11, roles()[2]);
    EXPECT_EQ(12, roles()[3]);
    // And the same from the other side; a third player simply takes the role.
    ASSERT_TRUE(assignSheetRole(side(), 1, SHEET_ROLE_BOWLER2));
    EXPECT_EQ(12, roles()[2]);
    EXPECT_EQ(11, roles()[3]);
    // Player 15 was neither opener, so he takes opening bowler 2 outright and player 11 simply
    // loses it.
    ASSERT_TRUE(assignSheetRole(side(), 5, SHEET_ROLE_BOWLER2));
    EXPECT_EQ(12, roles()[2]);
    EXPECT_EQ(15, roles()[3]);
    ASSERT_TRUE(assignSheetRole(side(), 1, SHEET_ROLE_BOWLER2));
    ASSERT_TRUE(assignSheetRole(side(), 2, SHEET_ROLE_BOWLER1));
    EXPECT_EQ(12, roles()[2]);
    EXPECT_EQ(11, roles()[3]);
    ASSERT_TRUE(assignSheetRole(side(), 2, SHEET_ROLE_BOWLER2));
    ASSERT_TRUE(assignSheetRole(side(), 1, SHEET_ROLE_BOWLER1));
    EXPECT_EQ(11, roles()[2]);
    EXPECT_EQ(12, roles()[3]);

    // Slot 0 is player 10 and slot 3 is player 13.
    ASSERT_TRUE(assignSheetRole(side(), 0, SHEET_ROLE_CAPTAIN));
    ASSERT_TRUE(assignSheetRole(side(), 3, SHEET_ROLE_KEEPER));
    EXPECT_EQ(10, roles()[1]);
    EXPECT_EQ(13, roles()[0]);
    EXPECT_FALSE(assignSheetRole(side(), 4, SHEET_ROLE_CAPTAIN)) << "empty slot";
    // SHEET_ROLE_CANCEL is refused and leaves the captaincy with player 10.
    EXPECT_FALSE(assignSheetRole(side(), 0, SHEET_ROLE_CANCEL));
    EXPECT_EQ(10, roles()[1]);

    // Greying stops one player being keeper and opening bowler at once, while the captaincy
    // combines with either.
    EXPECT_TRUE(isSheetRoleGreyed(side(), 1, SHEET_ROLE_KEEPER)) << "an opening bowler cannot keep";
    EXPECT_FALSE(isSheetRoleGreyed(side(), 1, SHEET_ROLE_BOWLER2));
    EXPECT_TRUE(isSheetRoleGreyed(side(), 3, SHEET_ROLE_BOWLER1)) << "the keeper cannot open the bowling";
    EXPECT_TRUE(isSheetRoleGreyed(side(), 3, SHEET_ROLE_BOWLER2));
    EXPECT_FALSE(isSheetRoleGreyed(side(), 3, SHEET_ROLE_CAPTAIN));
    EXPECT_FALSE(isSheetRoleGreyed(side(), 4, SHEET_ROLE_KEEPER)) << "an empty slot greys nothing";
    EXPECT_FALSE(isSheetRoleGreyed(side(), 11, SHEET_ROLE_KEEPER));
    EXPECT_FALSE(isSheetRoleGreyed(side(), 0, SHEET_ROLE_CANCEL));

    // Player 0 is a player like any other.
    xi()[6] = 0;
    EXPECT_TRUE(assignSheetRole(side(), 6, SHEET_ROLE_CAPTAIN));
    EXPECT_EQ(0, roles()[1]);

    // Slots outside the eleven, and a sheet of no format, take no role.
    for (auto& row : side().mi_xi)
        for (int32_t& slot : row)
            if (slot < 0)
                slot = 30;
    const int32_t format = side().mi_xiFormat;
    side().mi_xiFormat = 1;  // a sheet with sheets on both sides of it
    EXPECT_FALSE(assignSheetRole(side(), 11, SHEET_ROLE_CAPTAIN));
    EXPECT_FALSE(assignSheetRole(side(), -1, SHEET_ROLE_CAPTAIN));
    // kFormats and -1 lie one past each end of the format range.
    side().mi_xiFormat = kFormats;
    EXPECT_FALSE(assignSheetRole(side(), 0, SHEET_ROLE_CAPTAIN));
    side().mi_xiFormat = -1;
    EXPECT_FALSE(assignSheetRole(side(), 0, SHEET_ROLE_CAPTAIN));
    side().mi_xiFormat = format;
    // After the refusals and the restored format, the captain set earlier is still player 0.
    EXPECT_EQ(0, roles()[1]);
}

// Type 6 fills list 2 with 16 players but leaves flag 3 clear for the coach; once flag 3 is set
// the pick is refused and neither list nor eleven changes.
TEST_F(NationalSelectionTest, AutoSquadLeavesItOpenAndRefusesAConfirmedOne)
{
    xi()[0] = 4;
    ASSERT_TRUE(autoSelectSquad(side()));
    EXPECT_EQ(16u, side().mi_squads[2].size());
    EXPECT_EQ(0, side().mb_squadConfirmed[3]) << "the coach may still change it";
    EXPECT_EQ(-1, xi()[0]) << "the eleven is cleared";

    side().mb_squadConfirmed[3] = 1;
    xi()[0] = 4;
    const std::vector<int32_t> before = side().mi_squads[2];
    EXPECT_FALSE(autoSelectSquad(side()));
    EXPECT_EQ(before, side().mi_squads[2]);
    EXPECT_EQ(4, xi()[0]) << "a confirmed squad leaves the eleven alone too";
}

TEST_F(NationalSelectionTest, AssistantElevenTakesOnlyPositionsWithinTheEleven)
{
    // The squad is players 2 to 17, so player 2 is the only keeper on hand.
    side().mi_squads[2] = {};
    for (int i = 0; i < 16; ++i)
        side().mi_squads[2].push_back(i + 2);
    seedRandom(41);
    int32_t chosen[15];
    // selectPlayingXi fills 15 entries: 0 to 10 are the eleven, and 11 to 14 are positions within
    // those eleven for captain, keeper and the two opening bowlers.
    selectPlayingXi(chosen, side().mi_id, side().mi_xiFormat, 0, -1);
    // Reseeding to 41 makes applyAssistantXi repeat the very choice just recorded.
    seedRandom(41);
    applyAssistantXi(side(), 0);
    // The roles are the players at the positions the choice gives for the
    // captain, the keeper and the two opening bowlers.
    for (int k = 0; k < 11; ++k)
        EXPECT_EQ(chosen[k], xi()[k]) << k;
    // Roles are read through those positions: chosen[11] = 3 would make chosen[3] captain.
    EXPECT_EQ(chosen[chosen[11]], roles()[1]) << "captain";
    EXPECT_EQ(chosen[chosen[12]], roles()[0]) << "keeper";
    EXPECT_EQ(chosen[chosen[13]], roles()[2]) << "opening bowler";
    EXPECT_EQ(chosen[chosen[14]], roles()[3]) << "second opening bowler";
    int filled = 0;
    for (int k = 0; k < 11; ++k)
        filled += xi()[k] >= 0 ? 1 : 0;
    ASSERT_EQ(11, filled);
    for (int r = 0; r < 4; ++r) {
        bool inXi = false;
        for (int k = 0; k < 11; ++k)
            inXi = inXi || xi()[k] == roles()[r];
        EXPECT_TRUE(inXi || roles()[r] == -1) << "role " << r;
    }

    // The side's own choice of its eleven fills the roles the same way; a
    // designated captain who does not keep tells the two roles apart.
    const int32_t keeper = chosen[chosen[12]];
    side().mi_captains[side().mi_xiFormat] = chosen[0] != keeper ? chosen[0] : chosen[1];
    seedRandom(41);
    selectPlayingXi(chosen, side().mi_id, side().mi_xiFormat, 0, -1);
    // Were captain and keeper one player, a swap of role slots 0 and 1 would go unnoticed.
    ASSERT_NE(chosen[chosen[11]], chosen[chosen[12]]) << "captain and keeper must differ";
    // Roles are emptied so selectXi must set every one itself.
    for (int r = 0; r < 4; ++r)
        roles()[r] = -1;
    seedRandom(41);
    side().selectXi();
    EXPECT_EQ(chosen[chosen[11]], roles()[1]) << "captain";
    EXPECT_EQ(chosen[chosen[12]], roles()[0]) << "keeper";
    EXPECT_EQ(chosen[chosen[13]], roles()[2]) << "opening bowler";
    EXPECT_EQ(chosen[chosen[14]], roles()[3]) << "second opening bowler";
    // The designation is undone before the next case.
    side().mi_captains[side().mi_xiFormat] = -1;

    // With no eleven to choose, every slot and role is emptied.
    for (CPlayer& p : db_players)
        p.mb_excluded = 1;
    side().mi_squads[2].clear();
    applyAssistantXi(side(), 0);
    for (int k = 0; k < 11; ++k)
        EXPECT_EQ(-1, xi()[k]);
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(-1, roles()[r]);
}

TEST_F(NationalSelectionTest, ContractsSubmissionAndOrders)
{
    // The coach holds an unrelated message at index 0 and the open contracts request at index 1.
    CCoach coach;
    CCoachMessage other;
    other.mi_kind = 6003;
    CCoachMessage request;
    request.mi_kind = kCentralContractsRequest;
    coach.mc_messages = {other, request};

    // No open request: nothing happens.
    CCoach empty;
    side().mi_centralContracts = {1, 2};
    EXPECT_EQ(CONTRACTS_NO_REQUEST, submitCentralContracts(side(), empty));
    EXPECT_EQ(0, side().mb_contractsLocked);

    // One more than the limit is refused, and the request stays open.
    side().mi_centralContracts = {1, 2, 3};
    EXPECT_EQ(CONTRACTS_TOO_MANY, submitCentralContracts(side(), coach));
    EXPECT_EQ("You have selected too many centrally contracted players!", coach.mc_messages[1].ms_headline);
    EXPECT_EQ(coach.mc_messages[1].ms_headline, coach.mc_messages[1].ms_body);
    EXPECT_EQ(0, coach.mc_messages[1].mb_answered);
    EXPECT_EQ(0, side().mb_contractsLocked);
    EXPECT_EQ(0, db_players[1].mb_centralContract);

    // Orders only set the rest flag; removal takes him off the list.
    EXPECT_TRUE(applyContractOrder(side(), 3, CONTRACT_ORDER_REST));
    EXPECT_EQ(1, db_players[3].mb_restedByCountry);
    EXPECT_TRUE(applyContractOrder(side(), 3, CONTRACT_ORDER_PLAY));
    EXPECT_EQ(0, db_players[3].mb_restedByCountry);
    EXPECT_EQ(3u, side().mi_centralContracts.size());
    // Player 7 is not on the list, and CONTRACT_ORDER_DONE is not an order these calls apply.
    EXPECT_FALSE(applyContractOrder(side(), 7, CONTRACT_ORDER_REST)) << "not on the list";
    EXPECT_FALSE(applyContractOrder(side(), 3, CONTRACT_ORDER_DONE));
    EXPECT_TRUE(applyContractOrder(side(), 3, CONTRACT_ORDER_REMOVE));
    EXPECT_EQ((std::vector<int32_t>{1, 2}), side().mi_centralContracts);

    // A list at the limit is accepted once.
    EXPECT_EQ(CONTRACTS_ACCEPTED, submitCentralContracts(side(), coach));
    EXPECT_EQ(1, side().mb_contractsLocked);
    EXPECT_EQ(1, db_players[1].mb_centralContract);
    EXPECT_EQ(1, coach.mc_messages[1].mb_answered);
    EXPECT_EQ("Central contracts have been chosen for the year.", coach.mc_messages[1].ms_body);
    EXPECT_EQ(-1, findOpenContractsRequest(coach));
    EXPECT_EQ(1, findLastContractsRequest(coach));
    EXPECT_EQ(CONTRACTS_NO_REQUEST, submitCentralContracts(side(), coach));

    // A request that is the first message is found like any other.
    CCoach first;
    // The local request was copied into the first coach's list, so this copy is still unanswered;
    // the lock is cleared so a submission can be accepted again, and index 0 must count as found.
    first.mc_messages = {request, other};
    side().mb_contractsLocked = 0;
    EXPECT_EQ(0, findOpenContractsRequest(first));
    EXPECT_EQ(CONTRACTS_ACCEPTED, submitCentralContracts(side(), first));
    EXPECT_EQ(1, first.mc_messages[0].mb_answered);
}

TEST_F(NationalSelectionTest, LeavingThePostSettlesTheSquadsAskedFor)
{
    db_coaches.emplace_back();
    CCoach& coach = db_coaches[0];
    // A career coach holding side 5's post, with a squad request for side 5, one naming side 77
    // that is in no table, and an unrelated kind 11.
    coach.mb_careerCoach = 1;
    coach.mi_countryPost = 5;
    CCoachMessage t20;
    t20.mi_kind = 60041;
    t20.mi_side1 = 5;
    CCoachMessage missing;
    missing.mi_kind = 6003;
    missing.mi_side1 = 77;
    CCoachMessage unrelated;
    unrelated.mi_kind = 11;
    coach.mc_messages = {t20, missing, unrelated};

    // Leaving the post settles the side-5 request by naming and confirming the T20 squad, closes
    // both squad messages, keeps the unrelated one, clears the post to 0 and logs the side it
    // cannot find.
    releaseCareerCoachesFromCountry(5);
    EXPECT_EQ(16u, side().mi_squads[2].size()) << "the T20 squad asked for is named";
    EXPECT_EQ(1, side().mb_squadConfirmed[3]) << "and confirmed without the coach";
    EXPECT_TRUE(side().mi_squads[0].empty());
    EXPECT_EQ(kClosedMessageKind, coach.mc_messages[0].mi_kind);
    EXPECT_EQ(kClosedMessageKind, coach.mc_messages[1].mi_kind);
    EXPECT_EQ(11, coach.mc_messages[2].mi_kind);
    EXPECT_EQ(0, coach.mi_countryPost);
    EXPECT_TRUE(logContains("names side 77"));
}

TEST(SquadTypeTest, ListsAndFlags)
{
    const struct {
        int32_t type, list, flag;
    } cases[] = {{0, 0, 0}, {2, 0, 1}, {1, 1, 2}, {3, 1, 2}, {4, 1, 2}, {5, 1, 2}, {6, 2, 3}, {9, 1, 2}};
    for (const auto& c : cases) {
        // Type 2 reads list 0 and flag 1, while the unlisted type 9 falls back to list 1 and flag
        // 2.
        EXPECT_EQ(c.list, squadListOfType(c.type)) << c.type;
        EXPECT_EQ(c.flag, squadFlagOfType(c.type)) << c.type;
    }
}

} // namespace

// Each squad request still open when the coach leaves is settled by its own
// squad: the home and touring Test requests, the one-day ones and the
// twenty-over ones, each confirming only its own flag.
TEST_F(NationalSelectionTest, EveryOpenSquadRequestIsSettledByItsOwnSquad)
{
    // Each request kind is paired with the one list it must fill and the one flag it must confirm.
    const struct {
        int32_t kind;
        int list, flag;
    } requests[] = {{6003, 0, 0},  {60039, 0, 0}, {6005, 0, 1},   {60059, 0, 1},  {6004, 1, 2},
                    {60049, 1, 2}, {6006, 1, 2},  {60069, 1, 2},  {6007, 1, 2},   {60041, 2, 3},
                    {600419, 2, 3}, {60061, 2, 3}, {600619, 2, 3}};
    for (const auto& r : requests) {
        SCOPED_TRACE(r.kind);
        // Squads, flags, away marks and coaches are reset each round so only the one request acts
        // on the side.
        for (auto& squad : side().mi_squads)
            squad.clear();
        for (uint8_t& confirmed : side().mb_squadConfirmed)
            confirmed = 0;
        for (CPlayer& p : db_players)
            p.mb_away = 0;
        db_coaches.clear();
        db_coaches.emplace_back();
        CCoach& coach = db_coaches[0];
        coach.mb_careerCoach = 1;
        coach.mi_countryPost = 5;
        CCoachMessage request;
        request.mi_kind = r.kind;
        request.mi_side1 = 5;
        coach.mc_messages = {request};
        releaseCareerCoachesFromCountry(5);
        // Exactly one list is filled and exactly one flag set per kind.
        for (int list = 0; list < 3; ++list)
            EXPECT_EQ(list == r.list, !side().mi_squads[list].empty()) << "list " << list;
        for (int flag = 0; flag < 4; ++flag)
            EXPECT_EQ(flag == r.flag ? 1 : 0, side().mb_squadConfirmed[flag]) << "flag " << flag;
    }
    db_coaches.clear();
}
