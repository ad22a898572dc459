/*
 * Tests the squad picker for a country's senior side and for the 'A' and U19 sides that draw on
 * the same nationals, using the global player, country and team tables as a small world. The
 * fixture points g_cricket at its own game state, empties the tables, adds countries 5, 105 and
 * 205, seeds the random source and captures the log; teardown undoes each step. Tests add players
 * through addRolePlayer, then call either the pick functions, which write the country's squad
 * lists and flags, or the build functions with kSquadComputeOnly, which return a list to inspect.
 * The build functions' last argument is a list of another level's picks to leave out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "world/cricket.h"
#include "data/helpers.h"
#include "data/tables.h"
#include "people/country.h"
#include "people/player.h"
#include "people/selection.h"
#include "people/squad_selection.h"
#include "platform/log.h"
#include "platform/random.h"
#include "people/role_player.h"

namespace {

// True when id occurs at least once in list; the search does not depend on the list's order.
bool holds(const std::vector<int32_t>& list, int32_t id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Country 5 with its 'A' side 105 and U19 side 205, on 1 April 2012.
class SquadSelectionTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The previous game state is saved before g_cricket is repointed, so TearDown can put it
        // back whatever the test did to m_game.
        m_saved = g_cricket;
        g_cricket = &m_game;
        // Emptying the tables first makes ids and indices start at 0 even if an earlier suite left
        // rows behind.
        clearWorld();
        for (int32_t id : {5, 105, 205}) {
            CCountry c;
            c.mi_id = id;
            // Integer division gives kind 0, 1 and 2 for ids 5, 105 and 205.
            c.mi_kind = id / 100;
            c.mf_quality = 50.0f;
            snprintf(c.ms_name, sizeof c.ms_name, "Side %d", id);
            db_countries.push_back(c);
        }
        // A fixed seed makes each pick repeat from run to run, so exact lists can be asserted.
        seedRandom(7);
        // The captured log is what logContains searches in the naming-only test.
        startLogCapture();
    }
    void TearDown() override
    {
        // Capture stops before the tables are emptied, and the game pointer is restored last, the
        // reverse of SetUp.
        stopLogCapture();
        clearWorld();
        g_cricket = m_saved;
    }
    static void clearWorld()
    {
        db_players.clear();
        db_countries.clear();
        db_teams.clear();
        db_playerExtras.clear();
        // The player count is reset with the table; tests that shrink db_players reset it too, so
        // the two stay equal.
        g_playerCount = 0;
    }
    // Looks the side up by id through getCountryIndex. The reference points into db_countries, so
    // it must not be held across a push_back that can reallocate the vector.
    CCountry& side(int32_t id) { return db_countries[static_cast<size_t>(getCountryIndex(id))]; }

    // A player of country 5: role 'k' keeper, 'b' batsman, 'p' pace bowler,
    // 's' spinner; skill shifts every rating.
    static int32_t addPlayer(char role, int32_t age, int32_t skill, int32_t nationality = 5)
    {
        // The new player's id is the table size before the push, so ids equal indices into
        // db_players, which the tests rely on whenever they index the table by id.
        return addRolePlayer(role, age, skill, nationality, static_cast<int32_t>(db_players.size()));
    }
    // A full senior stock: 3 keepers, 10 batsmen, 7 pace bowlers, 4 spinners.
    void seniorStock(int32_t age = 26)
    {
        // 24 roles. The skill 40 + (i * 13) % 50 spreads ratings over 40 to 89: i = 0 gives 40, i
        // = 1 gives 53, i = 4 gives 40 + 52 % 50 = 42.
        const char* roles = "kkkbbbbbbbbbbpppppppssss";
        for (int i = 0; roles[i]; ++i)
            addPlayer(roles[i], age, 40 + (i * 13) % 50);
    }

    // The game state g_cricket points to during each test; m_saved holds the one it pointed to
    // before.
    CCricket m_game;
    CCricket* m_saved = nullptr;
};

// Each kind of squad has its own list slot, confirmed flag, size and least keeper count: the two
// Test kinds share list 0 but set flags 0 and 1, and a touring Test squad needs at least two
// keepers. Each picked player is marked away with away kind 1.
TEST_F(SquadSelectionTest, SizesByKindWithTheirKeepers)
{
    seniorStock();
    struct Case {
        void (*pick)(CCountry&, bool);
        int32_t list, flag;
        size_t size;
        int keepers;
    } cases[] = {
        {pickHomeTestSquad, 0, 0, kHomeTestSquadSize, 1},
        {pickTourTestSquad, 0, 1, kTourSquadSize, 2},
        {pickOdiSquad, 1, 2, kTourSquadSize, 1},
        {pickT20Squad, 2, 3, kTourSquadSize, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "list " << c.list << " flag " << c.flag);
        CCountry& s = side(5);
        // false asks for a confirming pick, which sets the flag and calls players up; true only
        // names the squad, as the naming-only test shows.
        c.pick(s, false);
        const std::vector<int32_t>& list = s.mi_squads[c.list];
        ASSERT_EQ(c.size, list.size());
        EXPECT_EQ(1, s.mb_squadConfirmed[c.flag]);
        int keepers = 0;
        for (int32_t id : list) {
            keepers += db_players[static_cast<size_t>(id)].mi_keeper;
            EXPECT_EQ(1, db_players[static_cast<size_t>(id)].mb_away);
            EXPECT_EQ(1, db_players[static_cast<size_t>(id)].mi_awayKind);
        }
        // A lower bound: more keepers than this still pass.
        EXPECT_GE(keepers, c.keepers);
        // Release before the next kind so that its players are candidates again.
        for (int32_t id : list)
            db_players[static_cast<size_t>(id)].mb_away = 0;
    }
}

// Twelve eligible players, ids 0 to 11 with skills 50 to 61, then three skill-90 batsmen kept out
// of the ODI squad: one of another country with a second nationality of 5, one injured and one
// retired from one-day cricket only.
TEST_F(SquadSelectionTest, TwelveCandidatesAreAllNamed)
{
    const char* roles = "kbbbbbpppsss";
    for (int i = 0; roles[i]; ++i)
        addPlayer(roles[i], 25, 50 + i);
    addPlayer('b', 25, 90, 6);   // another country ...
    db_players.back().mi_secondNationality = 5; // ... whatever his second nationality
    addPlayer('b', 25, 90);
    db_players.back().mb_injured = 1;
    addPlayer('b', 25, 90);
    db_players.back().mb_retiredOdi = 1; // retired from one-day cricket only
    // Both picks only name, so nobody is marked away and the ODI pick sees the same pool as the
    // Test pick.
    for (void (*pick)(CCountry&, bool) : {pickHomeTestSquad, pickOdiSquad}) {
        pick(side(5), true);
    }
    // 13 is the 12 plus the one-day retiree; the foreigner and the injured player are left out.
    EXPECT_EQ(13u, side(5).mi_squads[0].size()); // the one-day retiree plays Tests
    // The ODI list is exactly the 12 eligible ids, though a one-day squad elsewhere in these tests
    // holds 16.
    ASSERT_EQ(12u, side(5).mi_squads[1].size());
    for (int32_t id = 0; id < 12; ++id)
        EXPECT_TRUE(holds(side(5).mi_squads[1], id)) << id;
}

// Each kind of squad leaves out the players retired from its own format
// and from it alone: the three best batsmen of the stock have each retired
// from one format.
TEST_F(SquadSelectionTest, EachSquadLeavesOutOnlyItsOwnFormatsRetirees)
{
    // The retirees get ids 24, 25 and 26 and skill 99, above every stock player, so each is picked
    // wherever his format allows.
    seniorStock();
    const int32_t fromTests = addPlayer('b', 26, 99);
    db_players.back().mb_retiredTest = 1;
    const int32_t fromOdis = addPlayer('b', 26, 99);
    db_players.back().mb_retiredOdi = 1;
    const int32_t fromT20s = addPlayer('b', 26, 99);
    db_players.back().mb_retiredT20i = 1;
    struct Case {
        void (*pick)(CCountry&, bool);
        int32_t list;
        int32_t retired;
    } cases[] = {
        {pickHomeTestSquad, 0, fromTests},
        {pickTourTestSquad, 0, fromTests},
        {pickOdiSquad, 1, fromOdis},
        {pickT20Squad, 2, fromT20s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "list " << c.list << " retiree " << c.retired);
        CCountry& s = side(5);
        // Every list is emptied so that each case starts as if no squad had been named.
        for (std::vector<int32_t>& squad : s.mi_squads)
            squad.clear();
        c.pick(s, false);
        const std::vector<int32_t>& list = s.mi_squads[c.list];
        ASSERT_FALSE(list.empty());
        for (int32_t id : {fromTests, fromOdis, fromT20s})
            EXPECT_EQ(id != c.retired, holds(list, id)) << "player " << id;
        // Released so that the next case's pick can choose these players again.
        for (int32_t id : list)
            db_players[static_cast<size_t>(id)].mb_away = 0;
    }
}

TEST_F(SquadSelectionTest, ASquadLeavesOutSeniorPicksAndPlayersOverThirty)
{
    // Three stocks of 24 at ages 26, 24 and 33 give 72 candidates. The senior tour list is only
    // computed, so side 5 keeps no list; the 'A' pick receives no exclusion list, yet leaves out
    // those 16 and everyone over 30, so it works out the senior picks on its own.
    seniorStock(26);
    seniorStock(24);
    seniorStock(33);
    const std::vector<int32_t> senior = buildTourTestSquad(side(5), true, kSquadComputeOnly, {});
    ASSERT_EQ(16u, senior.size());
    pickTourTestSquad(side(105), true);
    const std::vector<int32_t>& a = side(105).mi_squads[0];
    ASSERT_EQ(16u, a.size());
    for (int32_t id : a) {
        EXPECT_FALSE(holds(senior, id)) << id;
        EXPECT_LE(db_players[static_cast<size_t>(id)].getAge(), 30);
    }
    // Only named: nothing confirmed, nobody called up, the senior list untouched.
    EXPECT_EQ(0, side(105).mb_squadConfirmed[1]);
    EXPECT_TRUE(side(5).mi_squads[0].empty());
    for (const CPlayer& p : db_players)
        EXPECT_EQ(0, p.mb_away);
}

TEST_F(SquadSelectionTest, U19SquadLeavesOutSeniorAndAPicksAndPlayersOverNineteen)
{
    // Four stocks at 25, 18, 19 and 20 give 96 candidates. The senior T20 list is computed, then
    // the 'A' list with the senior one left out; the U19 confirming pick must avoid both and take
    // no one over 19.
    seniorStock(25);
    seniorStock(18);
    seniorStock(19);
    seniorStock(20);
    const std::vector<int32_t> senior = buildT20Squad(side(5), true, kSquadComputeOnly, {});
    const std::vector<int32_t> a = buildT20Squad(side(105), true, kSquadComputeOnly, senior);
    ASSERT_EQ(16u, senior.size());
    ASSERT_EQ(16u, a.size());
    pickT20Squad(side(205), false);
    const std::vector<int32_t>& u19 = side(205).mi_squads[2];
    ASSERT_FALSE(u19.empty());
    for (int32_t id : u19) {
        EXPECT_FALSE(holds(senior, id)) << id;
        EXPECT_FALSE(holds(a, id)) << id;
        EXPECT_LE(db_players[static_cast<size_t>(id)].getAge(), 19);
    }
    // The confirming T20 pick sets flag 3 and mi_xiFormat 2 on the U19 side.
    EXPECT_EQ(1, side(205).mb_squadConfirmed[3]);
    EXPECT_EQ(2, side(205).mi_xiFormat);
}

TEST_F(SquadSelectionTest, EveryLevelPicksFromItsSeniorSidesNationals)
{
    // Country 0's sides sit on the edges of the levels' id ranges.
    for (int32_t id : {0, 100, 200}) {
        // Countries 0, 100 and 200 put id / 100 and id % 100 at the edges of each level's range.
        CCountry c;
        c.mi_id = id;
        c.mi_kind = id / 100;
        c.mf_quality = 50.0f;
        db_countries.push_back(c);
    }
    // Two identical stocks of 24, all aged 18 so every level may use them, one of nationality 0
    // and one of 5.
    const char* roles = "kkkbbbbbbbbbbpppppppssss";
    for (int32_t nationality : {0, 5})
        for (int i = 0; roles[i]; ++i)
            addPlayer(roles[i], 18, 40 + (i * 13) % 50, nationality);
    // The table size before any build, to check that no side made filler players.
    const size_t stock = db_players.size();
    for (int32_t id : {0, 100, 200, 5, 105, 205}) {
        const std::vector<int32_t> squad = buildT20Squad(side(id), true, kSquadComputeOnly, {});
        EXPECT_EQ(stock, db_players.size()) << "side " << id << " made players";
        ASSERT_EQ(16u, squad.size()) << id;
        for (int32_t p : squad)
            EXPECT_EQ(id % 100, db_players[static_cast<size_t>(p)].mi_nationality) << "side " << id;
    }
}

TEST_F(SquadSelectionTest, ShortSideGetsPlayersAndNamesItsSquad)
{
    // Only five players of country 5, far fewer than a squad.
    for (char role : {'k', 'b', 'b', 'p', 's'})
        addPlayer(role, 27, 50);
    // A compute-only build for too few players returns no list but still adds players: 10 here,
    // each of nationality 5 and marked mi_filler.
    EXPECT_TRUE(buildHomeTestSquad(side(5), true, kSquadComputeOnly, {}).empty());
    EXPECT_EQ(15u, db_players.size()); // 15 - 5 made
    for (size_t i = 5; i < db_players.size(); ++i) {
        EXPECT_EQ(5, db_players[i].mi_nationality);
        EXPECT_EQ(1, db_players[i].mi_filler);
    }
    // The picker makes players on its first try and names the squad on its second.
    db_players.resize(5);
    // The count is cut back with the table so the two stay in step before the picker runs again.
    g_playerCount = 5;
    pickHomeTestSquad(side(5), false);
    EXPECT_EQ(15u, db_players.size());
    // The confirming pick again fills the table to 15 and names 14 of them.
    EXPECT_EQ(14u, side(5).mi_squads[0].size());
    EXPECT_EQ(1, side(5).mb_squadConfirmed[0]);
}

TEST_F(SquadSelectionTest, CaptainReplacesTheWeakestAndHeadsTheList)
{
    seniorStock();
    // Captain id 24 with skill 5 would never be chosen on merit; as home Test captain he replaces
    // one player, keeping the list at 14, and stands first.
    const int32_t captain = addPlayer('b', 30, 5); // too weak to be picked
    side(5).mi_captains[0] = captain;
    pickHomeTestSquad(side(5), true);
    const std::vector<int32_t>& list = side(5).mi_squads[0];
    ASSERT_EQ(14u, list.size());
    EXPECT_EQ(captain, list[0]);
    // From index 1 on the list is in strictly rising surname order, so no two named surnames are
    // equal.
    for (size_t i = 2; i < list.size(); ++i)
        EXPECT_LT(strcmp(db_players[static_cast<size_t>(list[i - 1])].ms_surname,
                         db_players[static_cast<size_t>(list[i])].ms_surname),
                  0);
    // A captain outside the table is ignored.
    side(5).mi_captains[1] = 9999;
    // 9999 lies past the end of the 25-player table, so the ODI list is the plain 16 without it.
    pickOdiSquad(side(5), true);
    EXPECT_FALSE(holds(side(5).mi_squads[1], 9999));
    EXPECT_EQ(16u, side(5).mi_squads[1].size());
}

// A captain the selectors left out displaces the weakest of his own kind: a
// batting captain the weakest batsman, a bowling captain the weakest bowler,
// so the squad keeps its balance.
TEST_F(SquadSelectionTest, LeftOutCaptainDisplacesTheWeakestOfHisOwnKind)
{
    seniorStock();
    // Both extra players have skill 5, so neither is in the list built without a captain.
    const int32_t batsman = addPlayer('b', 30, 5); // both too weak to be picked
    const int32_t bowler = addPlayer('p', 30, 5);
    const std::vector<int32_t> without = buildHomeTestSquad(side(5), true, kSquadComputeOnly, {});
    ASSERT_FALSE(holds(without, batsman));
    ASSERT_FALSE(holds(without, bowler));
    // A bowler has any bowling type other than 0; a batsman is neither a bowler nor a keeper.
    auto isBowler = [](int32_t id) { return db_players[static_cast<size_t>(id)].mi_bowlingType != 0; };
    auto isBatsman = [&](int32_t id) { return !isBowler(id) && db_players[static_cast<size_t>(id)].mi_keeper == 0; };
    // The weakest of a kind in the squad named without the captain.
    auto weakest = [&](auto ofKind, int32_t CPlayer::*skill) {
        // -1 means none found; on equal skill the earlier player in the list is kept, because only
        // a strictly lower value replaces found.
        int32_t found = -1;
        for (int32_t id : without)
            if (ofKind(id) && (found == -1 || db_players[static_cast<size_t>(id)].*skill <
                                                  db_players[static_cast<size_t>(found)].*skill))
                found = id;
        return found;
    };
    // Batsmen are measured by front-foot rating and bowlers by bowling skill.
    const int32_t weakestBatsman = weakest(isBatsman, &CPlayer::mi_frontFoot);
    const int32_t weakestBowler = weakest(isBowler, &CPlayer::mi_bowlSkill);
    ASSERT_NE(-1, weakestBatsman);
    ASSERT_NE(-1, weakestBowler);

    const struct {
        const char* what;
        int32_t captain;
        int32_t displaced;
    } cases[] = {{"batting captain", batsman, weakestBatsman}, {"bowling captain", bowler, weakestBowler}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        side(5).mi_captains[0] = c.captain;
        const std::vector<int32_t> squad = buildHomeTestSquad(side(5), true, kSquadComputeOnly, {});
        // The same size as without, so the captain took exactly one place.
        ASSERT_EQ(without.size(), squad.size());
        EXPECT_TRUE(holds(squad, c.captain));
        for (int32_t id : without)
            EXPECT_EQ(id != c.displaced, holds(squad, id)) << db_players[static_cast<size_t>(id)].ms_surname;
    }
    side(5).mi_captains[0] = -1;
}

TEST_F(SquadSelectionTest, NamingOnlyReleasesThePreviousSquadAndCallsNobodyUp)
{
    seniorStock();
    // The first confirming T20 pick names 16 and has no earlier list to remember.
    pickT20Squad(side(5), false);
    const std::vector<int32_t> first = side(5).mi_squads[2];
    ASSERT_EQ(16u, first.size());
    EXPECT_TRUE(side(5).mi_previousSquads[2].empty());
    // A naming-only pick releases the first pick's players, leaves flag 3 as the first pick set it
    // and calls nobody up, so no player is away afterwards.
    pickT20Squad(side(5), true);
    EXPECT_EQ(1, side(5).mb_squadConfirmed[3]); // left as it was
    for (const CPlayer& p : db_players)
        EXPECT_EQ(0, p.mb_away);
    // A confirming build remembers the list it replaces.
    pickT20Squad(side(5), false);
    // The confirming pick stores the list it replaces in mi_previousSquads[2]; its size matches
    // the first list's.
    EXPECT_EQ(first.size(), side(5).mi_previousSquads[2].size());
    // ODI builds announce the redo.
    pickOdiSquad(side(5), true);
    EXPECT_TRUE(logContains("*** clearing then redoing ODI squad"));
}

} // namespace

// The built squad in its building order: the keepers, then openers, other
// batsmen, pace bowlers and spinners up to each kind's counts (keepers 1 or
// 2; openers up to 3, 4, 5, 5; batsmen up to 7, 9, 9, 9; pace up to 12, 14,
// 14, 13; spinners up to 14, 16, 16, 16).
TEST_F(SquadSelectionTest, EachKindsSectionsUpToItsCounts)
{
    // 3 keepers, 6 openers and 8 middle-order batsmen of one skill, 9 pace
    // bowlers, 6 spinners.
    for (int i = 0; i < 3; ++i)
        addPlayer('k', 26, 45);
    for (int i = 0; i < 14; ++i) {
        // Batsmen 0 to 5 bat at position 1 and count as openers, the other 8 at position 4; equal
        // skill and aggression leave only position to tell them apart.
        const int32_t id = addPlayer('b', 26, 60);
        db_players[static_cast<size_t>(id)].mi_fcPosition = i < 6 ? 1 : 4;
        db_players[static_cast<size_t>(id)].mi_loPosition = i < 6 ? 1 : 4;
        db_players[static_cast<size_t>(id)].mi_aggression = 60;
    }
    // Nine pace bowlers of skill 50 to 58, then six spinners of 50 to 55.
    for (int i = 0; i < 9; ++i)
        addPlayer('p', 26, 50 + i);
    for (int i = 0; i < 6; ++i)
        addPlayer('s', 26, 50 + i);
    // The counts are running totals in building order, as the comment above the test gives them.
    const struct {
        int32_t kind;
        int keepers, openers, batsmen, pace, spin;
    } kinds[] = {
        {SQUAD_KIND_HOME_TEST, 1, 3, 7, 12, 14},
        {SQUAD_KIND_TOUR_TEST, 2, 4, 9, 14, 16},
        {SQUAD_KIND_ODI, 1, 5, 9, 14, 16},
        {SQUAD_KIND_T20, 1, 5, 9, 13, 16},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        const std::vector<int32_t> squad = buildSquad(side(5), k.kind, true, kSquadComputeOnly, {});
        ASSERT_EQ(static_cast<size_t>(k.spin), squad.size());
        std::string shape;
        for (int32_t id : squad) {
            const CPlayer& p = db_players[static_cast<size_t>(id)];
            // Letters by role: keeper first, then bowling type 1 as pace and 5 as spin, then a
            // position below 3 as opener.
            shape += p.mi_keeper == 1 ? 'k' : p.mi_bowlingType == 1 ? 'p' : p.mi_bowlingType == 5 ? 's'
                                                 : p.mi_fcPosition < 3 ? 'o' : 'b';
        }
        // Each section's length is its running total less the one before: a home Test squad gives
        // 1 k, 2 o, 4 b, 5 p and 2 s, 14 in all; a touring one 2, 2, 5, 5 and 2, 16 in all.
        const std::string expected = std::string(k.keepers, 'k') + std::string(k.openers - k.keepers, 'o') +
                                     std::string(k.batsmen - k.openers, 'b') + std::string(k.pace - k.batsmen, 'p') +
                                     std::string(k.spin - k.pace, 's');
        EXPECT_EQ(expected, shape);
    }
}
