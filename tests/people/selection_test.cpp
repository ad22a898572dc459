/*
 * Checks the player orders used in squad and team selection, and the pace and spin ratings of
 * CPlayer. Each order is a comparator that takes two indices into the global db_players and
 * returns whether the first player goes ahead. The fixture empties db_players and resets
 * g_playerCount, g_battingAggressionWeight and g_squadListFirstPlayer before and after every test;
 * add appends a player built from a Skills row and keeps the count in step. Tests either sort an
 * index list with std::sort and compare whole orders, or set two players against each other on
 * either side of a position, fitness, form or weight boundary.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

#include "data/tables.h"
#include "people/player.h"
#include "people/selection.h"

namespace {

using Order = bool (*)(const int32_t&, const int32_t&);

// One player's inputs for add. The batting value fills all six batting skills; fcPosition and
// loPosition are the first-class and one-day batting positions.
struct Skills {
    const char* surname;
    int batting;    // all six batting skills
    int aggression;
    int bowling;
    int consistency;
    int bowlingType;
    int keeper;
    int keepingCatching;
    int keepingMovement;
    int fcPosition;
    int loPosition;
    int leadership;
};

class SelectionTest : public ::testing::Test {
protected:
    // A value of -1 leaves no player pinned at the front of the surname order; two tests below set
    // it to 4.
    void SetUp() override
    {
        db_players.clear();
        g_playerCount = 0;
        g_battingAggressionWeight = 0.0f;
        g_squadListFirstPlayer = -1;
    }
    void TearDown() override
    {
        db_players.clear();
        g_playerCount = 0;
        g_battingAggressionWeight = 0.0f;
        g_squadListFirstPlayer = -1;
    }

    // Builds a player from s with an id equal to its index and appends it. The returned reference
    // is valid only until the next add, because push_back may move the vector's storage, so
    // callers set extra fields before adding again. The surname must fit ms_surname for strcpy.
    static CPlayer& add(const Skills& s)
    {
        CPlayer p;
        p.mi_id = static_cast<int32_t>(db_players.size());
        strcpy(p.ms_surname, s.surname);
        p.mi_frontFoot = p.mi_backFoot = p.mi_offside = p.mi_onside = s.batting;
        p.mi_vsPace = p.mi_vsSpin = s.batting;
        p.mi_aggression = s.aggression;
        p.mi_bowlSkill = s.bowling;
        p.mi_consistency = s.consistency;
        p.mi_bowlingType = s.bowlingType;
        p.mi_keeper = s.keeper;
        p.mi_keepingCatching = s.keepingCatching;
        p.mi_keepingMovement = s.keepingMovement;
        p.mi_fcPosition = s.fcPosition;
        p.mi_loPosition = s.loPosition;
        p.mi_leadership = s.leadership;
        db_players.push_back(p);
        g_playerCount = static_cast<int32_t>(db_players.size());
        return db_players.back();
    }

    // The squad of the order table. Player 6 is a copy of player 0 under the
    // same name, so every order meets a tie and must put 0 before 6.
    static void addSquad()
    {
        // Player 0 holds first-class and one-day position 1, and he heads every opener order in
        // the table below.
        add({"Ashby", 70, 60, 10, 10, 0, 0, 5, 5, 1, 1, 40});      // 0 opener
        // The lower-case surname lands between Bell and Cole in the surname order, so that order
        // ignores letter case. He is also the only player with keeper 1, and he heads every keeper
        // order.
        add({"brook", 50, 55, 5, 5, 0, 1, 80, 70, 6, 6, 30});      // 1 wicket-keeper
        add({"Cole", 74, 80, 20, 20, 0, 2, 30, 20, 4, 3, 70});     // 2 batsman, occasional keeper
        add({"Abbot", 30, 40, 80, 70, 1, 0, 0, 0, 9, 9, 20});      // 3 fast bowler
        add({"Dunn", 25, 36, 75, 75, 5, 0, 0, 0, 10, 10, 50});     // 4 spinner
        add({"Bell", 55, 65, 60, 50, 3, 0, 0, 0, 7, 2, 60});       // 5 all-rounder
        add({"Ashby", 70, 60, 10, 10, 0, 0, 5, 5, 1, 1, 40});      // 6 copy of 0
    }

    static std::vector<int32_t> sorted(Order order)
    {
        // Indices 0 to n - 1, which the comparators read as positions in db_players.
        std::vector<int32_t> list(db_players.size());
        std::iota(list.begin(), list.end(), 0);
        // Start from the reverse so that a predicate that leaves ties alone
        // would show it.
        std::reverse(list.begin(), list.end());
        std::sort(list.begin(), list.end(), order);
        return list;
    }
};

// One row of the order table: the comparator, the aggression weight set before sorting, and the
// full expected order.
struct OrderCase {
    const char* name;
    Order order;
    float weight;
    bool squadAdjustments; // player 5 holds a central contract, player 4 has mi_auxA set
    std::vector<int32_t> expected;
};

// Two players alike but for their forms: each squad order reads the form of
// its own kind, batting or bowling.
TEST_F(SelectionTest, SquadOrdersReadTheFormOfTheirOwnKind)
{
    // The two players have identical skills and differ only in their forms, so the form each order
    // reads decides alone which player leads.
    CPlayer& bowlingInForm = add({"Abbot", 50, 50, 60, 60, 1, 0, 0, 0, 5, 5, 40});
    bowlingInForm.mf_bowlingForm = 10.0f;
    bowlingInForm.mf_battingForm = -10.0f;
    // The first player's forms are set before this call, because its reference may not outlive the
    // push_back.
    CPlayer& battingInForm = add({"Abbot", 50, 50, 60, 60, 1, 0, 0, 0, 5, 5, 40});
    battingInForm.mf_bowlingForm = -10.0f;
    battingInForm.mf_battingForm = 10.0f;
    const struct {
        const char* name;
        Order order;
        int32_t first;
    } cases[] = {
        {"SquadPaceBowler", comparePlayersAsSquadPaceBowler, 0},
        {"SquadSpinBowler", comparePlayersAsSquadSpinBowler, 0},
        {"SquadBatsman", comparePlayersAsSquadBatsman, 1},
        {"TestSquadOpener", comparePlayersAsTestSquadOpener, 1},
        {"LimitedSquadOpener", comparePlayersAsLimitedSquadOpener, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.first, sorted(c.order).front()) << c.name;
}

// Each case rebuilds the squad so the contract and mi_auxA changes of one case cannot reach the
// next. It then sets the weight it names and expects the full order of the seven players. In every
// expected order, players 0 and 6 sit side by side with 0 first.
TEST_F(SelectionTest, OrdersOfASmallSquad)
{
    const OrderCase cases[] = {
        // Playing XI orders.
        {"MatchOpener", comparePlayersAsMatchOpener, 0.05f, false, {0, 6, 2, 5, 1, 3, 4}},
        {"LimitedMatchOpener", comparePlayersAsLimitedMatchOpener, 0.45f, false, {0, 6, 5, 2, 1, 3, 4}},
        {"MatchBatsman", comparePlayersAsMatchBatsman, 0.05f, false, {2, 0, 6, 5, 1, 3, 4}},
        {"MatchKeeper", comparePlayersAsMatchKeeper, 0.05f, false, {1, 2, 5, 3, 4, 0, 6}},
        {"T20MatchKeeper", comparePlayersAsT20MatchKeeper, 0.45f, false, {1, 2, 5, 3, 4, 0, 6}},
        {"OpeningBowler", comparePlayersAsOpeningBowler, 0.05f, false, {3, 5, 4, 2, 0, 6, 1}},
        {"PaceBowler", comparePlayersAsPaceBowler, 0.28f, false, {3, 5, 4, 2, 0, 6, 1}},
        {"SpinBowler", comparePlayersAsSpinBowler, 0.45f, false, {4, 3, 5, 2, 0, 6, 1}},
        {"Captaincy", comparePlayersByCaptaincy, 0.05f, false, {2, 5, 4, 0, 6, 1, 3}},
        {"BattingOrder", comparePlayersByBattingOrder, 0.05f, false, {0, 6, 2, 1, 5, 3, 4}},
        {"LimitedOversBattingOrder", comparePlayersByLimitedOversBattingOrder, 0.45f, false, {0, 6, 5, 2, 1, 3, 4}},
        {"BatsmenLast", comparePlayersBatsmenLast, 0.05f, false, {1, 2, 3, 4, 0, 6, 5}},
        {"BowlersLast", comparePlayersBowlersLast, 0.05f, false, {2, 1, 0, 6, 3, 4, 5}},
        {"Rating1", comparePlayersByRating1, 0.0f, false, {1, 3, 4, 2, 0, 6, 5}},
        {"Rating2", comparePlayersByRating2, 0.0f, false, {1, 3, 2, 4, 0, 6, 5}},
        {"T20Rating", comparePlayersByT20Rating, 0.0f, false, {1, 3, 2, 4, 0, 6, 5}},
        // Central contract orders (weight 0).
        {"BattingRating", comparePlayersByBattingRating, 0.0f, false, {2, 0, 6, 5, 1, 3, 4}},
        {"BowlingRating", comparePlayersByBowlingRating, 0.0f, false, {3, 4, 5, 2, 0, 6, 1}},
        {"Opener", comparePlayersAsOpener, 0.0f, false, {0, 6, 2, 5, 1, 3, 4}},
        {"Keeper", comparePlayersAsKeeper, 0.0f, false, {1, 2, 5, 3, 4, 0, 6}},
        // National squad orders.
        {"SquadKeeper", comparePlayersAsSquadKeeper, 0.05f, true, {1, 2, 5, 3, 4, 0, 6}},
        {"TestSquadOpener", comparePlayersAsTestSquadOpener, 0.05f, true, {0, 6, 2, 5, 1, 3, 4}},
        {"LimitedSquadOpener", comparePlayersAsLimitedSquadOpener, 0.28f, true, {0, 6, 5, 2, 1, 3, 4}},
        {"SquadBatsman", comparePlayersAsSquadBatsman, 0.05f, true, {2, 1, 0, 6, 5, 3, 4}},
        {"SquadPaceBowler", comparePlayersAsSquadPaceBowler, 0.28f, true, {3, 5, 2, 0, 6, 1, 4}},
        {"SquadSpinBowler", comparePlayersAsSquadSpinBowler, 0.45f, true, {3, 5, 2, 0, 6, 1, 4}},
        // Stored squad lists.
        {"Surname", comparePlayersBySurname, 0.0f, false, {3, 0, 6, 5, 1, 2, 4}},
    };
    for (const OrderCase& c : cases) {
        db_players.clear();
        addSquad();
        if (c.squadAdjustments) {
            db_players[5].mb_centralContract = 1;
            db_players[4].mi_auxA = 1;
        }
        g_battingAggressionWeight = c.weight;
        EXPECT_EQ(sorted(c.order), c.expected) << c.name;
    }
}

// For every weight and order, over all pairs and triples of the squad: no player goes before
// himself, and of two different players exactly one goes first, even for the identical players 0
// and 6. The order must also be transitive, as std::sort requires of a comparator.
TEST_F(SelectionTest, EveryOrderIsStrictAndTotal)
{
    const Order orders[] = {
        comparePlayersAsMatchOpener,     comparePlayersAsLimitedMatchOpener, comparePlayersAsMatchBatsman,
        comparePlayersAsMatchKeeper,     comparePlayersAsT20MatchKeeper,     comparePlayersAsOpeningBowler,
        comparePlayersAsPaceBowler,      comparePlayersAsSpinBowler,         comparePlayersByCaptaincy,
        comparePlayersByBattingOrder,    comparePlayersByLimitedOversBattingOrder,
        comparePlayersBatsmenLast,       comparePlayersBowlersLast,          comparePlayersByRating1,
        comparePlayersByRating2,         comparePlayersByT20Rating,          comparePlayersByBattingRating,
        comparePlayersByBowlingRating,   comparePlayersAsOpener,             comparePlayersAsKeeper,
        comparePlayersAsSquadKeeper,     comparePlayersAsTestSquadOpener,    comparePlayersAsLimitedSquadOpener,
        comparePlayersAsSquadBatsman,    comparePlayersAsSquadPaceBowler,    comparePlayersAsSquadSpinBowler,
        comparePlayersBySurname,
    };
    addSquad();
    // Pins player 4 for the surname order so that its special case is checked too.
    g_squadListFirstPlayer = 4;
    const int32_t n = static_cast<int32_t>(db_players.size());
    for (float weight : {0.0f, 0.05f, 0.28f, 0.45f}) {
        g_battingAggressionWeight = weight;
        // Runs over every entry of orders, 27 comparators.
        for (size_t k = 0; k < sizeof orders / sizeof orders[0]; ++k) {
            const Order order = orders[k];
            for (int32_t a = 0; a < n; ++a) {
                EXPECT_FALSE(order(a, a)) << "order " << k;
                for (int32_t b = 0; b < n; ++b) {
                    if (a != b) {
                        EXPECT_NE(order(a, b), order(b, a)) << "order " << k << " players " << a << ", " << b;
                    }
                    for (int32_t c = 0; c < n; ++c) {
                        if (order(a, b) && order(b, c)) {
                            EXPECT_TRUE(order(a, c)) << "order " << k;
                        }
                    }
                }
            }
        }
    }
}

TEST_F(SelectionTest, SurnameOrderPutsTheCaptainFirst)
{
    addSquad();
    g_squadListFirstPlayer = 4;
    // Player 4, Dunn, leads, and the others keep their alphabetical order.
    EXPECT_EQ(sorted(comparePlayersBySurname), (std::vector<int32_t>{4, 3, 0, 6, 5, 1, 2}));
    // A surname that sorts before the captain's stand-in still goes first.
    strcpy(db_players[2].ms_surname, "Aaa");
    // Renamed to Aaa, player 2 comes first and player 4 second; the rest are unchanged.
    EXPECT_EQ(sorted(comparePlayersBySurname), (std::vector<int32_t>{2, 4, 3, 0, 6, 5, 1}));
}

TEST_F(SelectionTest, OpenerFactorFollowsTheWeight)
{
    // Skills equal to aggression keep each batting rating the same at every
    // weight: the opener 55, the other 72 or 90.
    struct Case {
        int other;
        float weight;
        bool openerFirst;
    };
    // From these numbers: at weight 0.05 the opener's factor is 2.5 and the other's 0.5. At 0.45
    // they are 1.2 and 0.8, and at 0.70 they are 1.13 and 0.9. The gap narrows as the weight
    // grows, so at 0.45 a 90 already overtakes a 55 opener.
    const Case cases[] = {
        {72, 0.05f, true},  // 137.5 against 36
        {72, 0.45f, true},  // 66 against 57.6
        {72, 0.70f, false}, // 62.15 against 64.8
        {90, 0.05f, true},  // 137.5 against 45
        {90, 0.45f, false}, // 66 against 72
    };
    for (const Case& c : cases) {
        db_players.clear();
        // The opener has first-class position 2 and one-day position 5, and the other 4 and 4. So
        // all three opener orders class the same player as the opener and must agree.
        add({"Open", 55, 55, 0, 0, 0, 0, 0, 0, 2, 5, 0});
        add({"Other", c.other, c.other, 0, 0, 0, 0, 0, 0, 4, 4, 0});
        g_battingAggressionWeight = c.weight;
        SCOPED_TRACE(testing::Message() << "other " << c.other << " weight " << c.weight);
        EXPECT_EQ(comparePlayersAsOpener(0, 1), c.openerFirst);
        EXPECT_EQ(comparePlayersAsMatchOpener(0, 1), c.openerFirst);
        EXPECT_EQ(comparePlayersAsLimitedMatchOpener(0, 1), c.openerFirst);
    }
}

TEST_F(SelectionTest, BattingPositionBandsOfEveryOpenerAndBatsmanOrder)
{
    // Two players alike in all but their positions: the order puts one in
    // front when his position's factor is the larger.
    struct Case {
        const char* name;
        Order order;
        bool limited; // the position is tried as the one-day position too
        float (*factor)(int fc, int lo);
    };
    // The expected factor of each order by position. For example, MatchBatsman gives 0.92 to
    // positions 1 and 2, 1.0 to 3 to 7 and 0.7 to 8 to 11, so at a = 2 against b = 5 it must put
    // player B first.
    const Case cases[] = {
        {"MatchOpener", comparePlayersAsMatchOpener, false, [](int fc, int) { return fc < 3 ? 2.5f : 0.5f; }},
        {"Opener", comparePlayersAsOpener, false, [](int fc, int) { return fc < 3 ? 2.5f : 0.5f; }},
        {"LimitedMatchOpener", comparePlayersAsLimitedMatchOpener, true,
         [](int fc, int lo) { return fc < 3 || lo < 3 ? 2.5f : 0.5f; }},
        {"MatchBatsman", comparePlayersAsMatchBatsman, true,
         [](int fc, int) { return fc < 3 ? 0.92f : fc > 7 ? 0.7f : 1.0f; }},
        {"TestSquadOpener", comparePlayersAsTestSquadOpener, true, [](int fc, int) { return fc < 3 ? 1.35f : 0.65f; }},
        {"LimitedSquadOpener", comparePlayersAsLimitedSquadOpener, true,
         [](int fc, int lo) { return fc >= 3 && lo >= 3 ? 0.85f : 1.1f; }},
        {"SquadBatsman", comparePlayersAsSquadBatsman, true,
         [](int fc, int) { return fc < 3 ? 0.75f : fc <= 6 ? 1.25f : 0.65f; }},
    };
    // At this weight the opener factors are 2.5 and 0.5, the values the cases list.
    g_battingAggressionWeight = 0.05f;
    for (const Case& c : cases) {
        // The one-day pass runs only for cases marked limited, and in it both players' first-class
        // position is held at 11.
        for (bool byLimited : {false, true}) {
            if (byLimited && !c.limited)
                continue;
            for (int a = 1; a <= 11; ++a) {
                for (int b = 1; b <= 11; ++b) {
                    db_players.clear();
                    // The other position is 11 for both.
                    const int fcA = byLimited ? 11 : a, loA = byLimited ? a : 11;
                    const int fcB = byLimited ? 11 : b, loB = byLimited ? b : 11;
                    add({"A", 60, 60, 0, 0, 0, 0, 0, 0, fcA, loA, 0});
                    add({"B", 60, 60, 0, 0, 0, 0, 0, 0, fcB, loB, 0});
                    const float fa = c.factor(fcA, loA), fb = c.factor(fcB, loB);
                    SCOPED_TRACE(testing::Message() << c.name << (byLimited ? " one-day " : " first-class ") << a
                                                    << " against " << b);
                    // Where the two factors match, the test asks only that exactly one player
                    // comes first, not which one.
                    if (fa == fb) {
                        EXPECT_NE(c.order(0, 1), c.order(1, 0)); // a tie is broken either way
                    } else {
                        EXPECT_EQ(fa > fb, c.order(0, 1));
                        EXPECT_EQ(fb > fa, c.order(1, 0));
                    }
                }
            }
        }
    }
}

// With skills equal to aggression, the batting ratings are 60 and 70.
TEST_F(SelectionTest, LimitedOpenerCountsEitherPosition)
{
    add({"First", 60, 60, 0, 0, 0, 0, 0, 0, 5, 1, 0});  // opens only in limited-overs cricket
    add({"Second", 70, 70, 0, 0, 0, 0, 0, 0, 5, 5, 0});
    g_battingAggressionWeight = 0.05f;
    // Both have first-class position 5, which gives factor 0.5: 30 against 35, so Second leads.
    EXPECT_FALSE(comparePlayersAsMatchOpener(0, 1));
    // First's one-day position 1 earns factor 2.5 in the limited order: 150 against 35.
    EXPECT_TRUE(comparePlayersAsLimitedMatchOpener(0, 1));
}

TEST_F(SelectionTest, FitnessFactorsOfTheMatchOrders)
{
    // Opener A (60, fitness f) against opener B (40, fully fit).
    struct Case {
        float fitness;
        bool aFirstInMatch;
    };
    const Case cases[] = {
        {70.0f, false}, // rating 51 -> 127.5 x 0.70 = 89.25 against 100
        {80.0f, true},  // rating 57 -> 142.5 x 0.85 = 121.1 against 100
        {90.0f, true},
    };
    for (const Case& c : cases) {
        db_players.clear();
        // The reference from add is used at once, before B is appended.
        add({"A", 60, 60, 0, 0, 0, 0, 0, 0, 1, 1, 0}).mf_fitness = c.fitness;
        add({"B", 40, 40, 0, 0, 0, 0, 0, 0, 1, 1, 0});
        g_battingAggressionWeight = 0.05f;
        SCOPED_TRACE(c.fitness);
        EXPECT_TRUE(comparePlayersAsOpener(0, 1)); // no fitness factor
        EXPECT_EQ(comparePlayersAsMatchOpener(0, 1), c.aFirstInMatch);
    }

    // Keepers: A keeping 100 (score 154) at fitness f against B keeping 80
    // (score 124) fully fit; both have batting 50.
    struct KeeperCase {
        float fitness;
        bool aFirstFirstClass; // below 70: x f / 100; below 87: x (f + 7) / 100
        bool aFirstT20;        // below 70: x f / 100; below 83: x (f + 10) / 100
    };
    // Traced: at fitness 69 the first-class factor is 0.69, giving 106.3 against 124. At 75 the
    // factors are 0.82 and, for T20, 0.85, giving 126.3 and 130.9. At 86 the first-class factor is
    // 0.93, giving 143.2, and 86 lies past the T20 middle band.
    const KeeperCase keeperCases[] = {
        {69.0f, false, false},
        {75.0f, true, true},
        {86.0f, true, true},
    };
    for (const KeeperCase& c : keeperCases) {
        db_players.clear();
        add({"A", 50, 50, 0, 0, 0, 1, 50, 50, 7, 7, 0}).mf_fitness = c.fitness;
        add({"B", 50, 50, 0, 0, 0, 1, 40, 40, 7, 7, 0});
        SCOPED_TRACE(c.fitness);
        EXPECT_EQ(comparePlayersAsMatchKeeper(0, 1), c.aFirstFirstClass);
        EXPECT_EQ(comparePlayersAsT20MatchKeeper(0, 1), c.aFirstT20);
        // In the plain and squad keeper orders, A leads even at fitness 69, where any factor of
        // 0.69 would have dropped 154 below 124.
        EXPECT_TRUE(comparePlayersAsKeeper(0, 1));
        EXPECT_TRUE(comparePlayersAsSquadKeeper(0, 1));
    }
    // In the middle band the factor is (f + 7) / 100 exactly: 154 x 0.87 =
    // 133.98 falls just behind a fully fit 136.
    db_players.clear();
    add({"A", 50, 50, 0, 0, 0, 1, 50, 50, 7, 7, 0}).mf_fitness = 80.0f;
    add({"B", 50, 50, 0, 0, 0, 1, 44, 44, 7, 7, 0});
    EXPECT_FALSE(comparePlayersAsMatchKeeper(0, 1));
    EXPECT_TRUE(comparePlayersAsMatchKeeper(1, 0));
}

TEST_F(SelectionTest, T20KeeperOrderCountsAggressionTwice)
{
    // Two non-keepers with equal keeping: technique decides the first-class
    // order, aggression the twenty-over one.
    add({"Technique", 80, 35, 0, 0, 0, 0, 10, 10, 5, 5, 0});
    // Both have keeper 0 and keeping 10 and 10, so their keeping terms match and only the batting
    // part differs.
    add({"Hitter", 50, 90, 0, 0, 0, 0, 10, 10, 5, 5, 0});
    EXPECT_TRUE(comparePlayersAsMatchKeeper(0, 1));    // -20 + 6.4 against -20 + 4
    EXPECT_FALSE(comparePlayersAsT20MatchKeeper(0, 1)); // -20 + 9.2 against -20 + 11.2
    EXPECT_TRUE(comparePlayersAsT20MatchKeeper(1, 0));
}

TEST_F(SelectionTest, ListWithoutKeepersPrefersTheLeastKeepingSkill)
{
    add({"Gloves", 40, 40, 0, 0, 0, 0, 30, 30, 5, 5, 0});
    add({"Nothing", 40, 40, 0, 0, 0, 0, 0, 0, 5, 5, 0});
    add({"Batter", 60, 40, 0, 0, 0, 0, 0, 0, 5, 5, 0});
    // No player has keeper set. Batter, with the best batting and no keeping skill, leads. Of the
    // two equal batsmen, the one with no keeping skill goes ahead of Gloves.
    EXPECT_EQ(sorted(comparePlayersAsKeeper), (std::vector<int32_t>{2, 1, 0}));
    EXPECT_EQ(sorted(comparePlayersAsMatchKeeper), (std::vector<int32_t>{2, 1, 0}));
}

TEST_F(SelectionTest, MatchPaceRatingByFitness)
{
    // Bowling skill 80 gives 400 before the type factor. Type 1 gives 1.32 in the match rating,
    // 1.3 in the squad rating and 0.1 in the spin rating.
    add({"Quick", 30, 40, 80, 70, 1, 0, 0, 0, 9, 9, 0});
    EXPECT_FLOAT_EQ(CPlayer::getMatchPaceRating(0), 528.0f);
    EXPECT_FLOAT_EQ(CPlayer::getSquadPaceRating(0), 520.0f);
    EXPECT_FLOAT_EQ(CPlayer::getSpinRating(0), 40.0f);
    db_players[0].mf_fitness = 95.0f;
    // Fitness 95 keeps the whole rating; 90 takes (90 + 4) / 100, and 79, below 80, takes 0.79.
    EXPECT_FLOAT_EQ(CPlayer::getMatchPaceRating(0), 528.0f);
    db_players[0].mf_fitness = 90.0f;
    EXPECT_FLOAT_EQ(CPlayer::getMatchPaceRating(0), 528.0f * 94.0f / 100.0f);
    db_players[0].mf_fitness = 79.0f;
    EXPECT_FLOAT_EQ(CPlayer::getMatchPaceRating(0), 528.0f * 79.0f / 100.0f);
    // Type 8 lies outside the seven listed types, so every rating takes factor 1 and gives 400.
    db_players[0].mi_bowlingType = 8; // unknown type: factor 1
    db_players[0].mf_fitness = 100.0f;
    EXPECT_FLOAT_EQ(CPlayer::getMatchPaceRating(0), 400.0f);
    EXPECT_FLOAT_EQ(CPlayer::getSpinRating(0), 400.0f);
    // Only index 0 exists, so 1, -1 and 7 are out of range and every rating gives 0.
    EXPECT_FLOAT_EQ(CPlayer::getMatchPaceRating(1), 0.0f);
    EXPECT_FLOAT_EQ(CPlayer::getSquadPaceRating(-1), 0.0f);
    EXPECT_FLOAT_EQ(CPlayer::getSpinRating(7), 0.0f);
}

TEST_F(SelectionTest, SpinRatingByBowlingType)
{
    // Bowling skill 80 gives 400 before the factor of the type.
    const float factors[] = {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 1.8f, 1.8f, 1.0f};
    add({"Bowler", 30, 40, 80, 70, 0, 0, 0, 0, 9, 9, 0});
    for (int type = 0; type < 8; ++type) {
        db_players[0].mi_bowlingType = type;
        EXPECT_FLOAT_EQ(400.0f * factors[type], CPlayer::getSpinRating(0)) << "type " << type;
    }
}

TEST_F(SelectionTest, SquadCandidateWithAuxAScoresOnlyHisForm)
{
    // With mi_auxA set, Star's skills of 80 count for nothing in the squad batsman order; only his
    // form does. So at form 0, Plain's 20 × 1.25 = 25 wins.
    add({"Star", 80, 80, 0, 0, 0, 0, 0, 0, 4, 4, 0}).mi_auxA = 1;
    add({"Plain", 20, 20, 0, 0, 0, 0, 0, 0, 4, 4, 0});
    g_battingAggressionWeight = 0.05f;
    EXPECT_FALSE(comparePlayersAsSquadBatsman(0, 1));
    EXPECT_TRUE(comparePlayersAsSquadBatsman(1, 0));
    // The form term still counts against the other's 20 x 1.25 = 25.
    db_players[0].mf_battingForm = 34.0f; // 24.3
    EXPECT_FALSE(comparePlayersAsSquadBatsman(0, 1));
    db_players[0].mf_battingForm = 36.0f; // 25.7
    EXPECT_TRUE(comparePlayersAsSquadBatsman(0, 1));
}

TEST_F(SelectionTest, FormMovesTheOrders)
{
    add({"A", 50, 50, 50, 50, 1, 0, 0, 0, 4, 4, 0});
    add({"B", 50, 50, 50, 50, 1, 0, 0, 0, 4, 4, 0});
    g_battingAggressionWeight = 0.05f;
    EXPECT_TRUE(comparePlayersAsMatchBatsman(0, 1)); // equal: by index
    // One point of batting form is enough to lift player 1 ahead.
    db_players[1].mf_battingForm = 1.0f;
    EXPECT_TRUE(comparePlayersAsMatchBatsman(1, 0));
    EXPECT_TRUE(comparePlayersAsOpeningBowler(0, 1));
    // One point of bowling form moves both the opening bowler order and the spin bowler order.
    db_players[1].mf_bowlingForm = 1.0f;
    EXPECT_TRUE(comparePlayersAsOpeningBowler(1, 0));
    EXPECT_TRUE(comparePlayersAsSpinBowler(1, 0));
}

TEST_F(SelectionTest, MatchBatsmanRefusesInvalidPlayers)
{
    addSquad();
    // 7 is one past the last of the seven squad players. A bad index on either side gives false.
    for (int32_t bad : {-1, 7, 1000}) {
        EXPECT_FALSE(comparePlayersAsMatchBatsman(bad, 0));
        EXPECT_FALSE(comparePlayersAsMatchBatsman(0, bad));
    }
}

} // namespace

// The limited-overs batting order reads the one-day position when it is 1
// to 11, else the first-class position.
TEST_F(SelectionTest, LimitedOversOrderUsesTheOneDayPositionFromOneToEleven)
{
    // One-day positions 1, 4, 11 and 6 lie in range and decide alone, so lo 6 with fc 1 still goes
    // after 5. Positions 0, 12 and -1 fall back to the first-class position: fc 1 goes before 5,
    // and fc 9 goes after.
    const struct {
        int32_t lo, fc;
        bool beforeFive;  // against a player at one-day position 5
    } cases[] = {{1, 9, true}, {11, 1, false}, {0, 1, true}, {12, 1, true}, {-1, 9, false}, {4, 9, true},
                 {6, 1, false}};
    for (const auto& c : cases) {
        db_players.clear();
        add({"Avery", 50, 50, 10, 10, 0, 0, 0, 0, c.fc, c.lo, 40});
        add({"Baird", 50, 50, 10, 10, 0, 0, 0, 0, 5, 5, 40});
        EXPECT_EQ(c.beforeFive, comparePlayersByLimitedOversBattingOrder(0, 1)) << c.lo << "/" << c.fc;
        EXPECT_EQ(!c.beforeFive, comparePlayersByLimitedOversBattingOrder(1, 0)) << c.lo << "/" << c.fc;
    }
}

// Every cell of the bowling-rating table: bowling skill x 5 times the
// factor of each bowling type, 1 for any other type (fitness 100).
TEST_F(SelectionTest, BowlingRatingFactorsOfEveryType)
{
    // Per-type factors for types 0 to 6; the squad and match pace rows differ only at types 1 and
    // 4.
    const float squadPace[7] = {0.2f, 1.3f, 1.25f, 1.25f, 1.15f, 0.6f, 0.6f};
    const float matchPace[7] = {0.2f, 1.32f, 1.25f, 1.25f, 1.25f, 0.6f, 0.6f};
    const float spin[7] = {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 1.8f, 1.8f};
    // Types -1 and 7 sit just outside the table on each side and must take factor 1. Bowling skill
    // 40 gives 200 before the factor.
    for (int32_t type = -1; type <= 7; ++type) {
        db_players.clear();
        CPlayer& p = add({"Avery", 50, 50, 40, 40, 0, 0, 0, 0, 9, 9, 40});
        p.mi_bowlingType = type;
        p.mf_fitness = 100.0f;
        const bool listed = type >= 0 && type <= 6;
        EXPECT_FLOAT_EQ(200.0f * (listed ? squadPace[type] : 1.0f), CPlayer::getSquadPaceRating(0)) << type;
        EXPECT_FLOAT_EQ(200.0f * (listed ? matchPace[type] : 1.0f), CPlayer::getMatchPaceRating(0)) << type;
        EXPECT_FLOAT_EQ(200.0f * (listed ? spin[type] : 1.0f), CPlayer::getSpinRating(0)) << type;
    }
}

// The match pace rating by fitness on both sides of its bounds: below 80
// times the fitness, from 80 to below 95 times fitness + 4, from 95 whole.
TEST_F(SelectionTest, MatchPaceRatingAtTheFitnessBounds)
{
    // The cases sit at 79 and 80 and at 94 and 95, the two edges of the middle band.
    const struct {
        float fitness, factor;
    } cases[] = {{79.0f, 0.79f}, {80.0f, 0.84f}, {94.0f, 0.98f}, {95.0f, 1.0f}, {100.0f, 1.0f}};
    for (const auto& c : cases) {
        db_players.clear();
        // Bowling type 4 gives the match factor 1.25, so each expected value is 250 times the
        // fitness factor.
        CPlayer& p = add({"Avery", 50, 50, 40, 40, 4, 0, 0, 0, 9, 9, 40});
        p.mf_fitness = c.fitness;
        // A tolerance of 1e-3 absorbs float rounding in the products.
        EXPECT_NEAR(200.0f * 1.25f * c.factor, CPlayer::getMatchPaceRating(0), 1e-3) << c.fitness;
    }
}
