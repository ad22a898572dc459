/*
 * Tests the playing-eleven selection against small tables built by hand. The fixture moves the
 * global player, team, country, ground and player-extra tables aside in SetUp and builds two
 * countries, a senior club and one ground. TearDown moves the saved tables back, so every test
 * starts from the same few rows. Tests add players by role through add(), then call
 * selectPlayingXi through select() and read its fifteen slots: eleven players in batting order,
 * then the slot indices of captain, keeper and the two opening bowlers. A second fixture loads the
 * default database into a temporary directory, and a free test checks isAvailableForClub case by
 * case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "world/cricket.h"
#include "data/default_world.h"
#include "data/loader.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "people/clubs_table.h"
#include "people/player.h"
#include "people/playing_xi.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// The same side argument of selectPlayingXi names either a country (kHome) or a club (kClub,
// kSecondXi), so the country ids and team ids here are kept apart.
constexpr int32_t kClub = 1001;
constexpr int32_t kSecondXi = 1002;
constexpr int32_t kHome = 1;     // the club's country
constexpr int32_t kAbroad = 2;
constexpr int32_t kGround = 10;  // turn and bounce set per test

// A label used only by the tests: add() turns it into batting, bowling and keeping skills and
// batting positions, with bowling type 5 for spin and 1 for pace, the two types count() looks for.
enum class Role { Opener, Batsman, Keeper, OpeningKeeper, Spinner, Pacer };

// The tables the selection reads, saved around every test and rebuilt small.
class PlayingXiTest : public ::testing::Test {
protected:
    // Each global table is moved into the fixture before it is cleared, so the tests never read or
    // alter the loaded data. g_battingAggressionWeight is saved as well because the selection
    // writes it: the first test expects 0.45 after a format-2 choice.
    void SetUp() override
    {
        m_players = std::move(db_players);
        m_teams = std::move(db_teams);
        m_countries = std::move(db_countries);
        m_grounds = std::move(db_grounds);
        m_extras = std::move(db_playerExtras);
        m_playerCount = g_playerCount;
        m_weight = g_battingAggressionWeight;
        db_players.clear();
        db_teams.clear();
        db_countries.clear();
        db_grounds.clear();
        db_playerExtras.clear();
        // add() keeps g_playerCount equal to db_players.size(), so zero matches the now empty
        // table.
        g_playerCount = 0;

        for (int32_t id : {kHome, kAbroad}) {
            CCountry country;
            country.mi_id = id;
            db_countries.push_back(country);
        }
        // A senior northern club of the home country with no parent. putInSquad fills its squad
        // wherever a slot holds -1.
        addClub(kClub, TEAM_KIND_SENIOR);
        CGround ground;
        ground.mi_id = kGround;
        db_grounds.push_back(ground);
        // A neutral pitch. In the pitch test, turn 5 and bounce 5 give seven batsmen, one spinner
        // and three pace bowlers.
        setPitch(5.0f, 5.0f);
    }

    void TearDown() override
    {
        db_players = std::move(m_players);
        db_teams = std::move(m_teams);
        db_countries = std::move(m_countries);
        db_grounds = std::move(m_grounds);
        db_playerExtras = std::move(m_extras);
        g_playerCount = m_playerCount;
        g_battingAggressionWeight = m_weight;
    }

    // Every club that is not senior gets kClub as its parent. That link is how the senior club
    // draws on 2nd XI players in the engaged-today test.
    static void addClub(int32_t id, int32_t kind)
    {
        CTeam club;
        club.mi_id = id;
        club.mi_country = kHome;
        club.mi_class = TEAM_CLASS_NORTHERN;
        club.mi_kind = kind;
        club.mi_parent = kind == TEAM_KIND_SENIOR ? -1 : kClub;
        db_teams.push_back(club);
    }

    // getTeamIndex maps a team id to its row. The cast assumes the id exists, and every caller
    // passes a club the fixture added.
    static CTeam& club(int32_t id = kClub) { return db_teams[static_cast<size_t>(getTeamIndex(id))]; }
    // Player ids equal table indices here, because add() takes each id from the table size.
    static CPlayer& player(int32_t index) { return db_players[static_cast<size_t>(index)]; }

    // Every test plays on the one ground at index 0, so this sets the pitch of kGround.
    static void setPitch(float turn, float bounce)
    {
        db_grounds[0].mf_turn = turn;
        db_grounds[0].mf_bounce = bounce;
    }

    // A player of the role, appended to the table and to the club's squad
    // (clubId 0: to no squad). Better players of a role have a higher quality.
    static int32_t add(Role role, int quality = 0, int32_t clubId = kClub)
    {
        CPlayer p;
        // The id is the index the player is about to take. This keeps the id and the index equal
        // for player(), the squad and count().
        p.mi_id = static_cast<int32_t>(db_players.size());
        snprintf(p.ms_surname, sizeof p.ms_surname, "P%d", p.mi_id);
        p.mi_nationality = kHome;
        p.mi_secondNationality = -1;
        p.mf_fitness = 100.0f;
        // -1 marks a free player. The 2nd XI test shows that match 0 already counts as engaged.
        p.mi_currentMatch = -1;
        // Defaults describe a tail-ender: bat 20, aggression 30, bowl 5, bowling type 0, position
        // 8. Each role overrides only what it needs.
        int bat = 20, aggression = 30, bowl = 5, type = 0, position = 8;
        switch (role) {
        case Role::Opener: bat = 70; aggression = 70; position = 1; break;
        case Role::Batsman: bat = 70; aggression = 70; position = 4; break;
        case Role::Keeper:
        case Role::OpeningKeeper:
            // An opening keeper bats at 1 and a plain keeper at 7. Quality raises
            // keeping-catching, so a better keeper ranks higher.
            bat = 50; aggression = 60; position = role == Role::Keeper ? 7 : 1;
            p.mi_keeper = 1;
            p.mi_keepingCatching = 80 + quality;
            p.mi_keepingMovement = 80;
            break;
        case Role::Spinner: bowl = 60; type = 5; position = 10; break;
        case Role::Pacer: bowl = 60; type = 1; position = 9; break;
        }
        // Quality lifts only the role's main skill: bat for batsmen, bowl for bowlers. For
        // example, add(Role::Pacer, 4) gives bowl 64, and add(Role::Batsman, -45) gives bat 25.
        if (role == Role::Opener || role == Role::Batsman)
            bat += quality;
        else if (role == Role::Spinner || role == Role::Pacer)
            bowl += quality;
        // All six batting ratings take the same value, so one number describes a batsman.
        p.mi_frontFoot = p.mi_backFoot = p.mi_offside = p.mi_onside = p.mi_vsPace = p.mi_vsSpin = bat;
        p.mi_aggression = aggression;
        p.mi_bowlSkill = bowl;
        // Consistency follows bowl, so a stronger bowler is also a steadier one.
        p.mi_consistency = bowl;
        p.mi_bowlingType = type;
        // Both positions are equal, so the batting order reads the same in every format unless a
        // test sets one of them.
        p.mi_fcPosition = position;
        p.mi_loPosition = position;
        // Everyone leads at 10, so raising one player makes him the clear choice as captain.
        p.mi_leadership = 10;
        db_players.push_back(p);
        // Updated after each push, so the global count never lags the table.
        g_playerCount = static_cast<int32_t>(db_players.size());
        // With clubId 0 the player is in the table but in no squad, which the
        // captain-outside-the-squad and international tests need.
        if (clubId != 0)
            putInSquad(clubId, p.mi_id);
        return p.mi_id;
    }

    static void putInSquad(int32_t clubId, int32_t index)
    {
        // Takes the first slot holding -1. When the squad is full, FAIL() records a fatal failure
        // and returns from this helper only, not from the calling test.
        for (int32_t& slot : club(clubId).mi_squad) {
            if (slot == -1) {
                slot = index;
                return;
            }
        }
        FAIL() << "squad full";
    }

    // Keeper, two openers, five batsmen, two spinners and five pace bowlers:
    // fifteen players.
    static void addBalancedSquad()
    {
        // Ids follow the order of the calls: keeper 0, openers 1 and 2, batsmen 3 to 7, spinners 8
        // and 9, pace bowlers 10 to 14. The highest id of each role is the strongest, and several
        // tests below name these ids directly.
        add(Role::Keeper);
        add(Role::Opener, 5);
        add(Role::Opener, 4);
        for (int k = 0; k < 5; ++k)
            add(Role::Batsman, k);
        for (int k = 0; k < 2; ++k)
            add(Role::Spinner, k);
        for (int k = 0; k < 5; ++k)
            add(Role::Pacer, k);
    }

    static std::vector<int32_t> select(int32_t side, int32_t format, int32_t ground, int32_t limit)
    {
        // Every slot is preset to 12345, so a slot the selection never writes cannot pass as a
        // valid index or id.
        int32_t out[15];
        for (int32_t& v : out)
            v = 12345;
        // selectPlayingXi must return the array it was given.
        EXPECT_EQ(out, selectPlayingXi(out, side, format, ground, limit));
        return std::vector<int32_t>(out, out + 15);
    }

    static std::vector<int32_t> eleven(const std::vector<int32_t>& result)
    {
        // Only the first eleven slots: the last four hold slot indices, not player ids.
        return std::vector<int32_t>(result.begin(), result.begin() + 11);
    }

    static bool in(const std::vector<int32_t>& list, int32_t id)
    {
        return std::find(list.begin(), list.end(), id) != list.end();
    }

    static int count(const std::vector<int32_t>& list, int32_t bowlingType)
    {
        // A player counts only with the given type and bowl above 20. Batsmen and keepers (bowl 5,
        // type 0) are never counted, and neither is a pacer made with quality -40 (bowl 20).
        return static_cast<int>(std::count_if(list.begin(), list.end(), [bowlingType](int32_t p) {
            return db_players[static_cast<size_t>(p)].mi_bowlingType == bowlingType &&
                   db_players[static_cast<size_t>(p)].mi_bowlSkill > 20;
        }));
    }

private:
    // Tables and globals saved by SetUp and moved back by TearDown.
    std::vector<CPlayer> m_players;
    std::vector<CTeam> m_teams;
    std::vector<CCountry> m_countries;
    std::vector<CGround> m_grounds;
    std::vector<CPlayerExtra> m_extras;
    int32_t m_playerCount = 0;
    float m_weight = 0.0f;
};

// Eleven distinct players from the pool, each with his place in mi_xiSlot,
// and every role a position inside the eleven.
void expectSoundEleven(const std::vector<int32_t>& result, const std::vector<int32_t>& pool, int32_t side)
{
    // ASSERT failures in this void helper end the helper, not the calling test.
    ASSERT_EQ(15u, result.size());
    std::set<int32_t> distinct(result.begin(), result.begin() + 11);
    EXPECT_EQ(11u, distinct.size()) << side;
    for (int k = 0; k < 11; ++k) {
        const int32_t p = result[static_cast<size_t>(k)];
        ASSERT_TRUE(std::find(pool.begin(), pool.end(), p) != pool.end()) << side << " player " << p;
        // mi_xiSlot of each chosen player must equal his batting position, k from 0 to 10.
        EXPECT_EQ(k, db_players[static_cast<size_t>(p)].mi_xiSlot) << side;
    }
    // Slots 11 to 14 are indices into the eleven, so each must lie in 0..10.
    for (int k = 11; k < 15; ++k) {
        EXPECT_GE(result[static_cast<size_t>(k)], 0) << side;
        EXPECT_LE(result[static_cast<size_t>(k)], 10) << side;
    }
    EXPECT_NE(result[13], result[14]) << side << ": one opening bowler twice";
}

TEST_F(PlayingXiTest, ChoosesElevenAvailablePlayersWithTheirRoles)
{
    // Balanced squad is ids 0 to 14, so the five unavailable players below take ids 15 to 19.
    addBalancedSquad();
    // Five who cannot play: injured, engaged today, barred from the format,
    // on international duty, rested by his country.
    const int32_t injured = add(Role::Batsman, 30);
    player(injured).mb_injured = 1;
    const int32_t engaged = add(Role::Batsman, 30);
    player(engaged).mi_currentMatch = 7;
    const int32_t barred = add(Role::Pacer, 30);
    player(barred).mb_noT20 = 1;
    const int32_t away = add(Role::Opener, 30);
    player(away).mb_away = 1;
    player(away).mi_awayKind = 1;
    const int32_t rested = add(Role::Spinner, 30);
    player(rested).mb_restedByCountry = 1;

    // Format 2 is the one mb_noT20 bars. The limit -1 lets every foreigner in, as the overseas
    // test shows.
    const std::vector<int32_t> result = select(kClub, 2, kGround, -1);
    std::vector<int32_t> available;
    // The pool the eleven must come from is exactly the balanced squad, ids 0 to 14.
    for (int32_t p = 0; p < 15; ++p)
        available.push_back(p);
    expectSoundEleven(result, available, kClub);
    // result[12] is the keeper's slot in the eleven, and id 0 is the only keeper.
    EXPECT_EQ(0, result[static_cast<size_t>(result[12])]) << "the only keeper keeps";
    EXPECT_FLOAT_EQ(0.45f, g_battingAggressionWeight);
    // Opening bowlers are the two best pace bowlers.
    std::set<int32_t> openers = {result[static_cast<size_t>(result[13])], result[static_cast<size_t>(result[14])]};
    // Pace bowlers 13 and 14 have bowl 63 and 64, the best of the five.
    EXPECT_EQ((std::set<int32_t>{13, 14}), openers);
    // The batting order follows the limited-overs positions.
    for (int k = 1; k < 11; ++k)
        EXPECT_LE(player(result[static_cast<size_t>(k - 1)]).mi_loPosition,
                  player(result[static_cast<size_t>(k)]).mi_loPosition);
}

TEST_F(PlayingXiTest, FewerThanElevenAvailableGivesAllMinusOne)
{
    // Twelve players with two injured leave ten, one short of an eleven.
    for (int k = 0; k < 12; ++k)
        add(k < 7 ? Role::Batsman : Role::Pacer, k);
    player(3).mb_injured = 1;
    player(8).mb_injured = 1;
    // Every player is marked 77, so the check below shows that a failed choice writes no
    // mi_xiSlot.
    for (CPlayer& p : db_players)
        p.mi_xiSlot = 77;

    // A failed choice fills all fifteen slots with -1.
    EXPECT_EQ(std::vector<int32_t>(15, -1), select(kClub, 2, kGround, -1));
    for (const CPlayer& p : db_players)
        EXPECT_EQ(77, p.mi_xiSlot) << "nothing written";

    // The unconditional mode takes the club's own players whatever their
    // state.
    const std::vector<int32_t> result = select(kClub, 2, kGround, -10);
    // With the limit -10 the two injured players count, so twelve are eligible.
    EXPECT_NE(-1, result[0]);
    EXPECT_EQ(11u, std::set<int32_t>(result.begin(), result.begin() + 11).size());

    // Unknown sides and a format an international side does not have.
    EXPECT_EQ(std::vector<int32_t>(15, -1), select(1999, 2, kGround, -1));
    // 77 matches neither a team nor a country.
    EXPECT_EQ(std::vector<int32_t>(15, -1), select(77, 2, kGround, -1));
    // The home country's format-2 list takes all twelve players and the injuries are lifted, so
    // that side has enough for format 2.
    for (int32_t p = 0; p < 12; ++p)
        db_countries[0].mi_squads[2].push_back(p);
    player(3).mb_injured = 0;
    player(8).mb_injured = 0;
    EXPECT_NE(-1, select(kHome, 2, kGround, -1)[0]);
    EXPECT_EQ(std::vector<int32_t>(15, -1), select(kHome, 3, kGround, -1));
}

TEST_F(PlayingXiTest, ExactlyElevenAllPlay)
{
    // Six batsmen and five pacers with no keeper. When exactly eleven are available, each of them
    // plays whatever the role balance.
    for (int k = 0; k < 11; ++k)
        add(k < 6 ? Role::Batsman : Role::Pacer, k);
    const std::vector<int32_t> result = select(kClub, 2, kGround, -1);
    std::vector<int32_t> all;
    for (int32_t p = 0; p < 11; ++p)
        all.push_back(p);
    expectSoundEleven(result, all, kClub);
    std::vector<int32_t> chosen = eleven(result);
    std::sort(chosen.begin(), chosen.end());
    EXPECT_EQ(all, chosen);
}

TEST_F(PlayingXiTest, PitchDecidesBatsmenAndSpinners)
{
    // Keeper, two openers, six batsmen, three spinners, six pace bowlers.
    add(Role::Keeper);
    add(Role::Opener, 2);
    add(Role::Opener, 1);
    for (int k = 0; k < 6; ++k)
        add(Role::Batsman, k);
    for (int k = 0; k < 3; ++k)
        add(Role::Spinner, k);
    for (int k = 0; k < 6; ++k)
        add(Role::Pacer, k);

    struct Case {
        float turn, bounce;
        int batsmen, spinners, pace;
    };
    // Each case gives the expected batsmen, spinners and pace bowlers. Batsmen here include the
    // keeper and both openers.
    const Case cases[] = {
        {2.0f, 9.5f, 7, 2, 2},  // the turn rule comes before the bounce rule
        {5.0f, 9.5f, 7, 0, 4},
        {5.0f, 5.0f, 7, 1, 3},
        {9.2f, 5.0f, 6, 1, 4},  // six batsmen, no draw
    };
    for (const Case& c : cases) {
        setPitch(c.turn, c.bounce);
        // Some pitches draw a random number to choose between six and seven batsmen, so the seed
        // is fixed before every choice.
        seedRandom(5);
        const std::vector<int32_t> chosen = eleven(select(kClub, 2, kGround, -1));
        EXPECT_EQ(c.spinners, count(chosen, 5)) << c.turn << " " << c.bounce;
        EXPECT_EQ(c.pace, count(chosen, 1)) << c.turn << " " << c.bounce;
        // Batsmen are counted as the eleven minus the counted bowlers.
        EXPECT_EQ(c.batsmen, 11 - count(chosen, 5) - count(chosen, 1)) << c.turn << " " << c.bounce;
    }
}

TEST_F(PlayingXiTest, BatsmenAndSpinnersOnBothSidesOfEveryPitchThreshold)
{
    add(Role::Keeper);
    add(Role::Opener, 2);
    add(Role::Opener, 1);
    for (int k = 0; k < 6; ++k)
        add(Role::Batsman, k);
    for (int k = 0; k < 3; ++k)
        add(Role::Spinner, k);
    for (int k = 0; k < 6; ++k)
        add(Role::Pacer, k);

    // Batsmen by turn: 7 below 7; from 7 and from 8 one draw (rand() % 4,
    // then rand() % 3, equal to 2 for seven); 6 from 9. With a ground it is
    // the first draw of the call.
    struct Batsmen {
        float turn;
        int outOf; // 0: no draw
        int fixed;
    };
    // Each pair of neighbouring turns sits on the two sides of a threshold: 6.9 and 7.0, 7.9 and
    // 8.0, 8.9 and 9.0.
    for (const Batsmen& b : {Batsmen{6.9f, 0, 7}, Batsmen{7.0f, 4, 0}, Batsmen{7.9f, 4, 0}, Batsmen{8.0f, 3, 0},
                             Batsmen{8.9f, 3, 0}, Batsmen{9.0f, 0, 6}}) {
        setPitch(b.turn, 5.0f);
        int sevens = 0;
        // For each of 24 seeds the expected outcome comes from replaying the draw with randomDraw.
        // The same seed is then set again, so the selection's first draw matches the prediction.
        for (unsigned seed = 1; seed <= 24; ++seed) {
            seedRandom(seed);
            // Without a draw the count is fixed. With one, a result of 2 means seven batsmen and
            // anything else six. For example, at turn 8.0 the draw is out of 3.
            const int expected = b.outOf == 0 ? b.fixed : randomDraw(b.outOf) == 2 ? 7 : 6;
            seedRandom(seed);
            const std::vector<int32_t> chosen = eleven(select(kClub, 2, kGround, -1));
            EXPECT_EQ(expected, 11 - count(chosen, 5) - count(chosen, 1)) << "turn " << b.turn << " seed " << seed;
            sevens += expected == 7;
        }
        // Both outcomes must occur across the 24 seeds, which shows the draw is really taken at
        // these turns.
        if (b.outOf != 0) {
            EXPECT_GT(sevens, 0) << b.turn;
            EXPECT_LT(sevens, 24) << b.turn;
        }
    }

    // Spinners: two below turn 3.5, else none above bounce 9, else one.
    struct Spin {
        float turn, bounce;
        int spinners;
    };
    // 3.4 and 3.5 bracket the two-spinner rule, and bounce 9.0 and 9.1 bracket the no-spinner
    // rule. All four turns are below 7, where the batsmen count needs no draw, so no seed is set.
    for (const Spin& c : {Spin{3.4f, 9.5f, 2}, Spin{3.5f, 5.0f, 1}, Spin{3.5f, 9.0f, 1}, Spin{3.5f, 9.1f, 0}}) {
        setPitch(c.turn, c.bounce);
        const std::vector<int32_t> chosen = eleven(select(kClub, 2, kGround, -1));
        EXPECT_EQ(c.spinners, count(chosen, 5)) << c.turn << " " << c.bounce;
    }
}

TEST_F(PlayingXiTest, ALeftOutCaptainTakesThePlaceOfHisOwnKind)
{
    // A designated batsman left out by the orders replaces the weakest
    // batsman, an all-rounder the weakest bowler.
    addBalancedSquad();
    // Quality -45 gives the batsman bat 25 and the pacer bowl 15, weak enough that neither is
    // chosen on merit.
    const int32_t batsman = add(Role::Batsman, -45);
    const int32_t allRounder = add(Role::Pacer, -45);
    // Batting of 12 under bowling of 15 makes this pacer the role class the test treats as an
    // all-rounder.
    for (int32_t* skill : {&player(allRounder).mi_frontFoot, &player(allRounder).mi_backFoot,
                           &player(allRounder).mi_offside, &player(allRounder).mi_onside,
                           &player(allRounder).mi_vsPace, &player(allRounder).mi_vsSpin})
        *skill = 12;
    // Both role classes are checked first, so the rest of the test runs only on the premise it
    // describes.
    ASSERT_EQ(1, player(batsman).getRoleClass());
    ASSERT_EQ(3, player(allRounder).getRoleClass());
    std::vector<int32_t> chosen = eleven(select(kClub, 2, kGround, -1));
    ASSERT_FALSE(in(chosen, batsman));
    ASSERT_FALSE(in(chosen, allRounder));
    // The bowler count of the eleven before any designated captain, the baseline for both swaps.
    const int bowlers = count(chosen, 5) + count(chosen, 1);

    club().mi_captains[2] = batsman;
    std::vector<int32_t> result = select(kClub, 2, kGround, -1);
    chosen = eleven(result);
    // result[11] is the captain's slot, so the designated batsman plays and leads.
    EXPECT_EQ(batsman, result[static_cast<size_t>(result[11])]);
    // He replaced a batsman, so the number of counted bowlers is unchanged.
    EXPECT_EQ(bowlers, count(chosen, 5) + count(chosen, 1));

    club().mi_captains[2] = allRounder;
    result = select(kClub, 2, kGround, -1);
    chosen = eleven(result);
    EXPECT_EQ(allRounder, result[static_cast<size_t>(result[11])]);
    // His bowling (15) is below what counts as a bowler here: one bowler
    // fewer, the batsmen all kept.
    EXPECT_EQ(bowlers - 1, count(chosen, 5) + count(chosen, 1));
}

TEST_F(PlayingXiTest, KeeperWhoOpensLeavesRoomForOneOpenerOnly)
{
    // A weak opener gets in only as the second opener; six batsmen outrank
    // him in the middle order. A keeper batting at 1 or 2 opens; at 3 he
    // does not. The first-class eleven reads the first-class position, the
    // others the limited-overs one (the other position says the opposite).
    for (const int32_t format : {0, 2}) {
        for (const int32_t position : {1, 2, 3, 7}) {
            SCOPED_TRACE(testing::Message() << "format " << format << ", keeper at " << position);
            db_players.clear();
            // Each of the eight runs empties both the table and the squad, so ids restart at 0 and
            // the keeper is always id 0.
            club().clearSquad();
            const int32_t keeper = add(Role::Keeper);
            // Positions 1 and 2 make the keeper an opener. Position 3 and position 7 do not.
            const bool opens = position < 3;
            (format == 0 ? player(keeper).mi_fcPosition : player(keeper).mi_loPosition) = position;
            (format == 0 ? player(keeper).mi_loPosition : player(keeper).mi_fcPosition) = opens ? 7 : 1;
            // The strong opener has bat 90 and the weak opener bat 60, below the six batsmen's 70
            // to 75, so the weak one gets in only through an opener slot.
            add(Role::Opener, 20);
            const int32_t weakOpener = add(Role::Opener, -10);
            for (int k = 0; k < 6; ++k)
                add(Role::Batsman, k);
            for (int k = 0; k < 5; ++k)
                add(Role::Pacer, k);
            add(Role::Spinner);
            const std::vector<int32_t> chosen = eleven(select(kClub, format, kGround, -1));
            ASSERT_TRUE(in(chosen, keeper));
            // When the keeper opens, the one remaining opener slot goes to the strong opener.
            EXPECT_EQ(!opens, in(chosen, weakOpener));
        }
    }
}

TEST_F(PlayingXiTest, OverseasLimitKeepsTheBestForeignersOnly)
{
    addBalancedSquad();
    // Three strong batsmen from abroad.
    std::vector<int32_t> foreigners;
    for (int k = 0; k < 3; ++k) {
        // Bat 90, 91 and 92, all above every home batsman.
        const int32_t p = add(Role::Batsman, 20 + k);
        player(p).mi_nationality = kAbroad;
        foreigners.push_back(p);
    }
    auto foreignersIn = [&](const std::vector<int32_t>& chosen) {
        return std::count_if(foreigners.begin(), foreigners.end(), [&](int32_t p) { return in(chosen, p); });
    };
    EXPECT_EQ(3, foreignersIn(eleven(select(kClub, 2, kGround, -1))));
    // The last argument caps the number of foreigners: -1 lets all three play, 0 lets none.
    EXPECT_EQ(0, foreignersIn(eleven(select(kClub, 2, kGround, 0))));
    const std::vector<int32_t> one = eleven(select(kClub, 2, kGround, 1));
    EXPECT_EQ(1, foreignersIn(one));
    // foreigners[2] has bat 92, the best of the three.
    EXPECT_TRUE(in(one, foreigners[2])) << "the best of them stays";
}

// Which foreigner keeps his place is judged by the rating of the match's
// format: the steady technician in first-class cricket, the hitter in the
// shorter games. Two pairs tell each format's rating from the other two.
TEST_F(PlayingXiTest, OverseasLimitRanksForeignersByTheFormatsRating)
{
    struct Foreigner {
        int technique, aggression;
    };
    struct Case {
        Foreigner steady, hitter;
        bool hitterKept[3]; // by format
    };
    // Ratings 0.95 / 0.72 / 0.55 of technique, the rest aggression:
    // 68 / 58.8 / 52 against 61.5 / 68.4 / 73.5, and 78 / 68.8 / 62 against 52 / 61.2 / 68.
    const Case cases[] = {
        {{70, 30}, {60, 90}, {false, true, true}},
        {{80, 40}, {50, 90}, {false, false, true}},
    };
    for (const Case& c : cases) {
        for (int32_t format = 0; format < 3; ++format) {
            SCOPED_TRACE(testing::Message() << "steady " << c.steady.technique << ", format " << format);
            // The squad is cleared by hand along with the table, so no id from an earlier case
            // stays in it.
            for (int32_t& slot : club().mi_squad)
                slot = -1;
            db_players.clear();
            addBalancedSquad();
            int32_t ids[2];
            const Foreigner both[2] = {c.steady, c.hitter};
            for (int k = 0; k < 2; ++k) {
                // The two foreigners take ids 15 and 16 after the balanced squad.
                ids[k] = add(Role::Batsman);
                CPlayer& p = player(ids[k]);
                p.mi_nationality = kAbroad;
                // Only these four ratings are set; vsPace and vsSpin keep the 70 that add() gave a
                // batsman.
                p.mi_frontFoot = p.mi_backFoot = p.mi_offside = p.mi_onside = both[k].technique;
                p.mi_aggression = both[k].aggression;
            }
            CXiPool pool;
            // With a limit of 1 the pool keeps the fifteen home players and one of the two
            // foreigners, sixteen in all.
            gatherPlayingXiPool(pool, kClub, format, 1);
            EXPECT_EQ(16u, pool.mvi_players.size());
            // The steady player is in the pool exactly when the hitter is not.
            EXPECT_EQ(!c.hitterKept[format], in(pool.mvi_players, ids[0]));
            EXPECT_EQ(c.hitterKept[format], in(pool.mvi_players, ids[1]));
        }
    }
}

TEST_F(PlayingXiTest, DesignatedCaptain)
{
    addBalancedSquad();
    player(5).mi_leadership = 90;  // a batsman, the best leader

    // No designated captain: the best leader of the eleven.
    std::vector<int32_t> result = select(kClub, 2, kGround, -1);
    EXPECT_EQ(5, result[static_cast<size_t>(result[11])]);

    // An injured designated captain: the captaincy order decides.
    const int32_t leader = add(Role::Batsman, 40);
    club().mi_captains[2] = leader;
    player(leader).mb_injured = 1;
    result = select(kClub, 2, kGround, -1);
    EXPECT_FALSE(in(eleven(result), leader));
    // With the designated captain out, the choice falls back to player 5, the best leader in the
    // eleven.
    EXPECT_EQ(5, result[static_cast<size_t>(result[11])]);

    // A fit bowler the orders leave out takes the weakest bowler's place.
    const int32_t bowler = add(Role::Pacer, -40);
    club().mi_captains[2] = bowler;
    result = select(kClub, 2, kGround, -1);
    std::vector<int32_t> chosen = eleven(result);
    EXPECT_TRUE(in(chosen, bowler));
    EXPECT_EQ(bowler, result[static_cast<size_t>(result[11])]);
    // Spinner 9 has bowl 61. The test expects the pace bowlers in the eleven to be stronger than
    // him.
    EXPECT_FALSE(in(chosen, 9)) << "the weakest bowler, the spinner, makes way";
    EXPECT_TRUE(in(chosen, 0)) << "never the keeper";

    // A captain outside the squad is no captain of it.
    club().mi_captains[2] = add(Role::Batsman, 50, 0);
    result = select(kClub, 2, kGround, -1);
    EXPECT_EQ(5, result[static_cast<size_t>(result[11])]);
}

TEST_F(PlayingXiTest, SecondXiPlayersEngagedTodayStayOutEvenUnconditionally)
{
    // The 2nd XI's parent is kClub, which lets the senior club call on its players.
    addClub(kSecondXi, TEAM_KIND_SECOND_XI);
    // Only nine senior players, so the club needs two from its 2nd XI to reach eleven.
    for (int k = 0; k < 9; ++k)
        add(k < 5 ? Role::Batsman : Role::Pacer, k);
    const int32_t second1 = add(Role::Batsman, 0, kSecondXi);
    const int32_t second2 = add(Role::Pacer, 0, kSecondXi);
    const int32_t playing = add(Role::Batsman, 50, kSecondXi);
    player(playing).mi_currentMatch = 3;
    // Match 0 is a match like any other.
    const int32_t inFirstMatch = add(Role::Batsman, 50, kSecondXi);
    player(inFirstMatch).mi_currentMatch = 0;

    // -1 is the normal mode and -10 the unconditional one. Engaged players stay out in both.
    for (int32_t limit : {-1, -10}) {
        const std::vector<int32_t> chosen = eleven(select(kClub, 2, kGround, limit));
        EXPECT_TRUE(in(chosen, second1)) << limit;
        EXPECT_TRUE(in(chosen, second2)) << limit;
        EXPECT_FALSE(in(chosen, playing)) << limit;
        EXPECT_FALSE(in(chosen, inFirstMatch)) << limit;
    }
    // The 2nd XI chooses from its own squad alone.
    EXPECT_EQ(std::vector<int32_t>(15, -1), select(kSecondXi, 2, kGround, -1));
}

TEST_F(PlayingXiTest, InternationalSideChoosesFromItsSquadList)
{
    addBalancedSquad();
    // Bat 130 and in no squad, so he plays only if the selection looks beyond the list.
    const int32_t outsider = add(Role::Batsman, 60, 0);
    CCountry& side = db_countries[0];
    for (int32_t p = 0; p < 15; ++p)
        side.mi_squads[2].push_back(p);
    player(3).mb_injured = 1;
    side.mi_captains[2] = outsider;  // not in the squad list

    // Ground 0 matches no ground row; the national side is chosen without a pitch.
    const std::vector<int32_t> result = select(kHome, 2, 0, -1);
    std::vector<int32_t> pool;
    // The expected pool is the list minus injured player 3.
    for (int32_t p = 0; p < 15; ++p) {
        if (p != 3)
            pool.push_back(p);
    }
    expectSoundEleven(result, pool, kHome);
    // A captain missing from the squad list is ignored.
    EXPECT_NE(outsider, result[static_cast<size_t>(result[11])]);

    // Player 14, a pace bowler in the list, is accepted as captain.
    side.mi_captains[2] = 14;
    const std::vector<int32_t> led = select(kHome, 2, 0, -1);
    EXPECT_EQ(14, led[static_cast<size_t>(led[11])]);
}

// Each format's eleven of an international side comes from that format's
// squad list and is led by that format's captain: three lists of fifteen
// with no player in common.
TEST_F(PlayingXiTest, EachFormatPicksFromItsOwnSquadAndCaptain)
{
    CCountry& side = db_countries[0];
    for (int32_t format = 0; format < 3; ++format) {
        const Role roles[] = {Role::Keeper,  Role::Opener,  Role::Opener,  Role::Batsman, Role::Batsman,
                              Role::Batsman, Role::Batsman, Role::Batsman, Role::Spinner, Role::Spinner,
                              Role::Pacer,   Role::Pacer,   Role::Pacer,   Role::Pacer,   Role::Pacer};
        // clubId 0 keeps these players out of the club. Ids run format * 15 + k, so the three
        // lists share no player. k % 5 varies the quality within each role.
        for (int k = 0; k < 15; ++k)
            side.mi_squads[format].push_back(add(roles[k], k % 5, 0));
        // Each format's captain is its list's last player, a pace bowler.
        side.mi_captains[format] = side.mi_squads[format].back();
    }
    for (int32_t format = 0; format < 3; ++format) {
        SCOPED_TRACE(testing::Message() << "format " << format);
        // An eleven must come from its own format's list and be led by that format's captain.
        const std::vector<int32_t> result = select(kHome, format, kGround, -1);
        expectSoundEleven(result, side.mi_squads[format], kHome);
        EXPECT_EQ(side.mi_captains[format], result[static_cast<size_t>(result[11])]);
    }
}

// A national side's eleven chosen automatically fills the format's sheet and
// names the players of its roles: keeper, captain and the two opening
// bowlers, as the team selection screen and the match read them.
TEST_F(PlayingXiTest, NationalElevenNamesItsKeeperCaptainAndOpeningBowlers)
{
    addBalancedSquad();
    CCountry& side = db_countries[0];
    for (int32_t p = 0; p < 15; ++p)
        side.mi_squads[2].push_back(p);
    side.mi_captains[2] = 14; // a pace bowler
    seedRandom(5); // the choice draws: both choices make the same draws
    // The reference eleven from selectPlayingXi for the same side, format and seed.
    const std::vector<int32_t> expected = select(kHome, 2, 0, -1);
    ASSERT_EQ(14, expected[static_cast<size_t>(expected[11])]);

    // selectXi chooses for the format named here, and only that format's sheet is written.
    side.mi_xiFormat = 2;
    seedRandom(5);
    side.selectXi();
    EXPECT_EQ(eleven(expected), std::vector<int32_t>(side.mi_xi[2], side.mi_xi[2] + 11));
    // The sheet holds keeper, captain and the two opening bowlers at indices 0 to 3, as the checks
    // below read them.
    const int32_t* roles = side.mi_roleSlots[2];
    EXPECT_EQ(0, roles[0]) << "the keeper keeps wicket";
    EXPECT_EQ(1, player(roles[0]).mi_keeper);
    EXPECT_EQ(14, roles[1]) << "the designated captain leads";
    // result[13] and result[14] are slots in the eleven, so they are turned into player ids before
    // comparing.
    EXPECT_EQ(expected[static_cast<size_t>(expected[13])], roles[2]);
    EXPECT_EQ(expected[static_cast<size_t>(expected[14])], roles[3]);
    for (int r = 2; r < 4; ++r)
        EXPECT_GT(player(roles[r]).mi_bowlSkill, 20) << "opening bowler " << r - 1;
    // The other formats' sheets are left alone.
    EXPECT_EQ(-1, side.mi_roleSlots[0][0]);
    EXPECT_EQ(-1, side.mi_roleSlots[1][1]);
}

TEST_F(PlayingXiTest, ShortContractsKeepPlayersOutOfLongerFormats)
{
    addBalancedSquad();
    CPlayerExtra t20Only;
    t20Only.mi_player = 1;
    t20Only.mi_type = 30;  // twenty-over matches only, northern clubs
    db_playerExtras.push_back(t20Only);
    CPlayerExtra limitedOnly;
    limitedOnly.mi_player = 2;
    limitedOnly.mi_type = 32;  // limited-overs matches only, northern clubs
    db_playerExtras.push_back(limitedOnly);

    struct Case {
        int32_t format;
        bool first, second;
    };
    // The club is northern (see addClub), so the northern contract types 30 and 32 apply to it.
    for (const Case& c : {Case{2, true, true}, Case{1, false, true}, Case{0, false, false}}) {
        const std::vector<int32_t> chosen = eleven(select(kClub, c.format, kGround, -1));
        EXPECT_EQ(c.first, in(chosen, 1)) << c.format;
        EXPECT_EQ(c.second, in(chosen, 2)) << c.format;
    }
}

TEST(IsIdInList, FindsTheId)
{
    EXPECT_TRUE(isIdInList(3, {1, 2, 3}));
    EXPECT_FALSE(isIdInList(4, {1, 2, 3}));
    // An empty list contains no id.
    EXPECT_FALSE(isIdInList(-1, {}));
}

// The default database: every club with players and every full side can
// field a sound eleven for a twenty-over match at home.
class PlayingXiDefaultWorldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp needs a writable buffer ending in XXXXXX and a terminating NUL, so the pattern
        // is copied into a char vector.
        std::string pattern = testing::TempDir() + "kestrove_xi_XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back(0);
        ASSERT_NE(nullptr, mkdtemp(buffer.data()));
        m_root = buffer.data();
        // A CCricket is made only when none exists, and only that one is deleted in TearDown.
        if (!g_cricket) {
            m_cricket = new CCricket();
            g_cricket = m_cricket;
        }
        // The base path points at db/wtt and the mirror path at the new temporary directory, both
        // set before resetDatabase runs.
        copyFieldText(g_basePath, "db/wtt");
        copyFieldText(g_mirrorPath, m_root.c_str());
        resetDatabase();
    }
    void TearDown() override
    {
        // The database is reset before the CCricket made here is deleted.
        resetDatabase();
        if (m_cricket) {
            g_cricket = nullptr;
            delete m_cricket;
        }
        std::error_code removeError;
        // The error_code overload keeps a failed removal from throwing during teardown.
        std::filesystem::remove_all(m_root, removeError);
    }

    std::string m_root;
    CCricket* m_cricket = nullptr;
};

TEST_F(PlayingXiDefaultWorldTest, EverySideFieldsASoundEleven)
{
    // A fixed seed makes the load and the top-up repeatable between runs.
    seedRandom(11);
    ASSERT_EQ(kLoadComplete, runLoadSteps());
    // Adds new players to the loaded teams before any selection is made.
    topUpTeamsWithNewPlayers();

    int clubs = 0;
    for (const CTeam& team : db_teams) {
        std::vector<int32_t> pool;
        // Squad slots of -1 and injured players are skipped.
        for (int32_t p : team.mi_squad) {
            if (p >= 0 && !db_players[static_cast<size_t>(p)].mb_injured)
                pool.push_back(p);
        }
        // A senior club also calls on its 2nd XI and U19 squads.
        for (const CTeam& other : db_teams) {
            // For a senior club, every squad whose parent is that club and that is not senior
            // joins the pool.
            if (team.mi_kind == TEAM_KIND_SENIOR && other.mi_parent == team.mi_id && other.mi_kind != TEAM_KIND_SENIOR)
                pool.insert(pool.end(), std::begin(other.mi_squad), std::end(other.mi_squad));
        }
        // Teams with fewer than eleven in the pool are skipped and not counted.
        if (pool.size() < 11)
            continue;
        ++clubs;
        for (int32_t format = 0; format < 3; ++format) {
            const std::vector<int32_t> result = [&] {
                int32_t out[15];
                // Each club plays on its own home ground, with no overseas limit (-1).
                selectPlayingXi(out, team.mi_id, format, team.mi_homeGround, -1);
                return std::vector<int32_t>(out, out + 15);
            }();
            if (result[0] == -1)
                continue;  // barred from the format or away: too few left
            expectSoundEleven(result, pool, team.mi_id);
        }
    }
    // More than ten clubs must have been tested, so an empty database cannot pass.
    EXPECT_GT(clubs, 10);

    int sides = 0;
    for (CCountry& side : db_countries) {
        // Only countries with ids 1 to 99 are treated as national sides here.
        if (side.mi_id < 1 || side.mi_id > 99)
            continue;
        // The format-2 list is rebuilt from every fit player of the side's nationality, replacing
        // what the load put there.
        side.mi_squads[2].clear();
        for (int32_t p = 0; p < g_playerCount; ++p) {
            const CPlayer& candidate = db_players[static_cast<size_t>(p)];
            if (candidate.mi_nationality == side.mi_id && !candidate.mb_injured)
                side.mi_squads[2].push_back(p);
        }
        if (side.mi_squads[2].size() < 11)
            continue;
        ++sides;
        int32_t out[15];
        // Ground 0 is passed for national sides, as in the international tests above.
        selectPlayingXi(out, side.mi_id, 2, 0, -1);
        expectSoundEleven(std::vector<int32_t>(out, out + 15), side.mi_squads[2], side.mi_id);
    }
    // At least ten national sides must have been tested.
    EXPECT_GE(sides, 10);
}

} // namespace

// Every availability rule of a club player, each in the formats and club
// classes where it holds and where it does not.
TEST(ClubAvailability, EveryRuleByFormatAndClubClass)
{
    // The loaded player extras are swapped out and swapped back at the end, so each case can set
    // its own.
    std::vector<CPlayerExtra> savedExtras;
    savedExtras.swap(db_playerExtras);
    struct Case {
        const char* what;
        // A captureless lambda that puts the player into the state the case describes.
        void (*set)(CPlayer&);
        int32_t extra;  // a player extra of this type, 0 none
        // Available in formats 0, 1, 2 (rows) for club classes 1..4 (columns).
        bool available[3][4];
    };
    // Short names keep the tables of expected availability readable.
    constexpr bool Y = true, N = false;
    const Case cases[] = {
        {"free", [](CPlayer&) {}, 0, {{Y, Y, Y, Y}, {Y, Y, Y, Y}, {Y, Y, Y, Y}}},
        {"playing today", [](CPlayer& p) { p.mi_currentMatch = 0; }, 0, {{N, N, N, N}, {N, N, N, N}, {N, N, N, N}}},
        {"no first-class", [](CPlayer& p) { p.mb_noFirstClass = 1; }, 0, {{N, N, N, N}, {Y, Y, Y, Y}, {Y, Y, Y, Y}}},
        {"no one-day", [](CPlayer& p) { p.mb_noOneDay = 1; }, 0, {{Y, Y, Y, Y}, {N, N, N, N}, {Y, Y, Y, Y}}},
        {"no T20", [](CPlayer& p) { p.mb_noT20 = 1; }, 0, {{Y, Y, Y, Y}, {Y, Y, Y, Y}, {N, N, N, N}}},
        {"T20 only (northern)", [](CPlayer&) {}, 30, {{N, Y, Y, Y}, {N, Y, Y, Y}, {Y, Y, Y, Y}}},
        {"T20 only (southern)", [](CPlayer&) {}, 31, {{Y, N, Y, Y}, {Y, N, Y, Y}, {Y, Y, Y, Y}}},
        {"limited overs only (northern)", [](CPlayer&) {}, 32, {{N, Y, Y, Y}, {Y, Y, Y, Y}, {Y, Y, Y, Y}}},
        {"limited overs only (southern)", [](CPlayer&) {}, 33, {{Y, N, Y, Y}, {Y, Y, Y, Y}, {Y, Y, Y, Y}}},
        {"injured", [](CPlayer& p) { p.mb_injured = 1; }, 0, {{N, N, N, N}, {N, N, N, N}, {N, N, N, N}}},
        {"on international duty",
         [](CPlayer& p) {
             p.mb_away = 1;
             p.mi_awayKind = 1;
         },
         0,
         {{N, N, N, N}, {N, N, N, N}, {N, N, N, N}}},
        {"in the spring league",
         [](CPlayer& p) {
             p.mb_away = 1;
             p.mi_awayKind = 500;
         },
         0,
         {{N, N, Y, N}, {N, N, Y, N}, {N, N, Y, N}}},
        {"in the winter league",
         [](CPlayer& p) {
             p.mb_away = 1;
             p.mi_awayKind = 501;
         },
         0,
         {{N, N, N, Y}, {N, N, N, Y}, {N, N, N, Y}}},
        {"away on another kind",
         [](CPlayer& p) {
             p.mb_away = 1;
             p.mi_awayKind = 7;
         },
         0,
         {{Y, Y, Y, Y}, {Y, Y, Y, Y}, {Y, Y, Y, Y}}},
        {"a league kind while not away", [](CPlayer& p) { p.mi_awayKind = 500; }, 0,
         {{Y, Y, Y, Y}, {Y, Y, Y, Y}, {Y, Y, Y, Y}}},
        {"rested by his country", [](CPlayer& p) { p.mb_restedByCountry = 1; }, 0,
         {{N, N, N, N}, {N, N, N, N}, {N, N, N, N}}},
    };
    for (const Case& c : cases) {
        CPlayer p;
        // Id 0 matches the mi_player of any extra the case adds.
        p.mi_id = 0;
        // -1 marks the player as free; the "playing today" case sets match 0.
        p.mi_currentMatch = -1;
        c.set(p);
        // The extras are cleared for every case, so no contract carries over to the next one.
        db_playerExtras.clear();
        if (c.extra != 0) {
            CPlayerExtra extra;
            extra.mi_player = 0;
            extra.mi_type = c.extra;
            db_playerExtras.push_back(extra);
        }
        // Every case is checked in all three formats and club classes 1 to 4, twelve checks each.
        for (int32_t format = 0; format < 3; ++format)
            for (int32_t sideClass = 1; sideClass <= 4; ++sideClass)
                EXPECT_EQ(c.available[format][sideClass - 1], isAvailableForClub(p, format, sideClass))
                    << c.what << ": format " << format << ", class " << sideClass;
    }
    db_playerExtras.swap(savedExtras);
}
