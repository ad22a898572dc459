#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/tables.h"
#include "match/match.h"
#include "people/player.h"
#include "platform/log.h"
#include "platform/random.h"
#include "match/match_day_globals.h"

namespace {

constexpr int32_t kHome = 1001;
constexpr int32_t kAway = 1002;
constexpr int32_t kKeeper = 5;  // the away side's wicket-keeper slot

// Two clubs of eleven in db_players (home players 0..10, away players 11..21)
// and a twenty-over match in its first innings: the home side bats, the away
// side fields with its opening bowlers in slots 9 and 10 at the two ends.
// The away side's bowling ratings rise with the slot; slot 7 is a spinner.
class BowlerChoiceTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_savedPlayers = std::move(db_players);
        m_savedCount = g_playerCount;
        m_savedWatched = g_watchedMatch;
        m_savedStepped = g_steppedMatch;
        build();
    }

    void TearDown() override
    {
        match.reset();
        db_players = std::move(m_savedPlayers);
        g_playerCount = m_savedCount;
        g_watchedMatch = m_savedWatched;
        g_steppedMatch = m_savedStepped;
        stopLogCapture();
    }

    // A fresh world and match; the table tests start each case with one.
    void build()
    {
        db_players.assign(22, CPlayer());
        for (int32_t k = 0; k < 22; ++k) {
            CPlayer& p = db_players[k];
            p.mi_id = k;
            p.mi_bowlingType = 4;
            setRating(k, 20);
        }
        g_playerCount = 22;
        const int32_t awayRatings[11] = {20, 25, 30, 35, 40, 45, 50, 55, 60, 70, 65};
        for (int32_t k = 0; k < 11; ++k)
            setRating(11 + k, awayRatings[k]);
        db_players[11 + 7].mi_bowlingType = 5;
        db_players[11 + 8].mi_bowlingType = 2;

        match = std::make_unique<CMatch>();
        CMatch& m = *match;
        m.mi_type = kMatchT20i;
        m.mi_length = 20;
        m.mi_team1 = kHome;
        m.mi_team2 = kAway;
        m.mi_state = kStatePlay;
        m.mc_playingConditions.mi_maxBowlerOvers = 4;
        m.mc_conditions.mf_bounce = 5.0f;
        for (int32_t k = 0; k < 11; ++k) {
            m.mc_side1.mc_players[k].mi_player = k;
            m.mc_side1.mc_players[k].mf_stamina = 100.0f;
            m.mc_side2.mc_players[k].mi_player = 11 + k;
            m.mc_side2.mc_players[k].mf_stamina = 100.0f;
        }
        for (int32_t slot = 0; slot < 4; ++slot) {
            m.mc_side1.mi_keeperSlot[slot] = 0;
            m.mc_side2.mi_keeperSlot[slot] = kKeeper;
        }
        m.mc_side2.mi_openingBowler1 = 9;
        m.mc_side2.mi_openingBowler2 = 10;
        for (int32_t slot = 0; slot < 2; ++slot) {
            CInnings& innings = m.mc_innings[slot];
            innings.mp_match = &m;
            innings.mi_overs = 20;
            innings.mi_battingTeam = slot == 0 ? kHome : kAway;
            innings.mi_fieldingTeam = slot == 0 ? kAway : kHome;
            for (int32_t k = 0; k < 11; ++k) {
                innings.mi_battingOrder[k] = k;
                innings.mc_batting[k].mi_player = slot == 0 ? k : 11 + k;
                innings.mc_bowling[k].mi_player = slot == 0 ? 11 + k : k;
                innings.mi_bowlersUsed[k] = -1;
            }
        }
        m.mi_battingTeam = kHome;
        m.mi_fieldingTeam = kAway;
        m.mi_endBowler1 = 9;
        m.mi_endBowler2 = 10;
        m.mi_bowler = 9;
    }

    static void setRating(int32_t player, int32_t rating)
    {
        db_players[player].mi_bowlSkill = rating;
        db_players[player].mi_consistency = rating;
    }

    CInnings& innings() { return match->mc_innings[0]; }
    CBowlingRecord& line(int32_t slot) { return innings().mc_bowling[slot]; }

    // The situation after six overs: the opening bowlers have bowled three
    // each, and the one due at end 1 has a fresh, cheap spell of one over.
    void afterSixOvers()
    {
        innings().mi_legalBalls = 36;
        match->mi_ballAge = 6;
        for (int32_t slot : {9, 10}) {
            line(slot).mi_balls = 18;
            line(slot).mi_runs = 18;
            line(slot).mi_spellBalls = 6;
            line(slot).mi_spellRuns = 6;
        }
    }

    std::unique_ptr<CMatch> match;

private:
    std::vector<CPlayer> m_savedPlayers;
    int32_t m_savedCount = 0;
    int m_savedWatched = 0;
    int m_savedStepped = 0;
};

// The factor of the ball's age for every bowling type on both sides of each
// band's bound: types 0 and 7 always 0.1, any other type 1.
TEST(BowlerChoiceRules, BallAgeFactorTable)
{
    const float table[6][6] = {
        {1.05f, 1.03f, 1.01f, 0.7f, 0.55f, 0.55f},    {1.01f, 1.015f, 1.023f, 0.96f, 0.95f, 0.95f},
        {0.89f, 0.86f, 0.83f, 0.7f, 1.1f, 1.1f},      {0.98f, 1.005f, 1.01f, 1.03f, 1.2f, 1.2f},
        {0.9f, 0.9f, 0.9f, 0.95f, 1.25f, 1.25f},      {1.4f, 1.2f, 1.0f, 0.95f, 0.5f, 0.5f},
    };
    const struct {
        int32_t age, row;
    } ages[] = {{0, 0},  {4, 0},  {5, 1},  {19, 1}, {20, 2}, {39, 2},
                {40, 3}, {55, 3}, {56, 4}, {79, 4}, {80, 5}, {200, 5}};
    for (const auto& a : ages) {
        for (int32_t type = 0; type <= 8; ++type) {
            const float expected =
                (type == 0 || type == 7) ? 0.1f : (type >= 1 && type <= 6 ? table[a.row][type - 1] : 1.0f);
            EXPECT_EQ(expected, ballAgeFactor(a.age, type)) << "age " << a.age << ", type " << type;
        }
    }
}

// The tests of a change, each draw made only where it is reached: the same
// seed drawn in the listed order gives the expected verdict, over every
// stamina band, spell rate and spell length.
TEST(BowlerChoiceRules, TiredExpensiveAndLongSpellByTheirBands)
{
    auto tired = [](float s) {
        if (s < 30.0f)
            return true;
        if (s < 45.0f && randomDraw(10) < 9)
            return true;
        if (s < 55.0f && randomDraw(10) < 7)
            return true;
        if (s < 65.0f && randomDraw(12) < 8)
            return true;
        return s < 80.0f && randomDraw(12) < 8;
    };
    auto expensive = [](int32_t runs, int32_t sb) {
        if (sb <= 5)
            return false;
        const int32_t r = runs / sb;
        if (r >= 3)
            return true;
        if (r >= 2 && randomDraw(12) < 7 && sb >= 12)
            return true;
        return r >= 2 && randomDraw(22) < 6 && sb >= 12;
    };
    auto longSpell = [](int32_t type, int32_t sb) {
        switch (type) {
        case kMatchOdi:
        case kMatchOneDay:
        case kMatchYouthOneDay:
            return (sb > 30 && randomDraw(20) < 18) || (sb > 18 && randomDraw(43) < 20);
        case kMatchTwenty:
        case kMatchT20i:
        case kMatchYouthTwenty:
            return sb >= 12;
        case kMatchTest:
        case kMatchFirstClass:
        case kMatchYouthMultiDay:
            return (sb > 42 && randomDraw(20) < 16) || (sb > 24 && randomDraw(33) < 7);
        default:
            return false;
        }
    };
    int32_t yes = 0;
    int32_t no = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        for (const float s : {0.0f, 29.9f, 30.0f, 44.9f, 45.0f, 54.9f, 55.0f, 64.9f, 65.0f, 79.9f, 80.0f, 100.0f}) {
            seedRandom(seed);
            const bool expected = tired(s);
            seedRandom(seed);
            EXPECT_EQ(expected, isTired(s)) << "seed " << seed << ", stamina " << s;
            (expected ? yes : no) += 1;
        }
        for (const int32_t sb : {5, 6, 11, 12, 18}) {
            for (const int32_t perBall : {1, 2, 3}) {
                for (const int32_t extra : {0, 1}) {
                    CBowlingRecord line;
                    line.mi_spellBalls = sb;
                    line.mi_spellRuns = perBall * sb + extra;
                    seedRandom(seed);
                    const bool expected = expensive(line.mi_spellRuns, sb);
                    seedRandom(seed);
                    EXPECT_EQ(expected, isExpensive(line))
                        << "seed " << seed << ", " << line.mi_spellRuns << " off " << sb;
                    (expected ? yes : no) += 1;
                }
            }
        }
        for (int32_t type = 0; type <= 9; ++type) {
            for (const int32_t sb : {11, 12, 18, 19, 24, 25, 30, 31, 42, 43}) {
                seedRandom(seed);
                const bool expected = longSpell(type, sb);
                seedRandom(seed);
                EXPECT_EQ(expected, isLongSpell(type, sb)) << "seed " << seed << ", type " << type << ", " << sb;
                (expected ? yes : no) += 1;
            }
        }
    }
    EXPECT_GT(yes, 100);
    EXPECT_GT(no, 100);
}

TEST_F(BowlerChoiceTest, FirstBallGoesToTheOpeningBowlers)
{
    CMatch& m = *match;
    m.mc_side2.mi_openingBowler1 = 3;
    m.mc_side2.mi_openingBowler2 = 7;
    m.chooseBowler();
    EXPECT_EQ(3, m.mi_endBowler1);
    EXPECT_EQ(7, m.mi_endBowler2);
    // The first ball's choice stops there: the order of bowlers waits for
    // the first over.
    EXPECT_EQ(-1, innings().mi_bowlersUsed[0]);

    startLogCapture();
    m.mc_side2.mi_openingBowler1 = -1;
    m.mc_side2.mi_openingBowler2 = 11;
    m.chooseBowler();
    EXPECT_EQ(9, m.mi_endBowler1);
    EXPECT_EQ(10, m.mi_endBowler2);
    const std::string log = capturedLog();
    const std::string line = "Error - Illegal bowler, setting to defaults\n";
    EXPECT_EQ(line + line, log);
}

// One situation after six overs, with the bowler due at end 1 (slot 9) or
// end 2 (slot 10), and who bowls the next over.
TEST_F(BowlerChoiceTest, SituationsAfterSixOvers)
{
    struct Case {
        const char* name;
        int32_t bowler;              // due at this end
        int32_t legalBalls;          // bowled in the innings
        int32_t spellBalls, spellRuns, balls;  // of the bowler due
        float stamina;
        int32_t ballAge;
        float bounce;
        void (*arrange)(CMatch&);    // anything else
        int32_t expected;            // bowler of the next over
    };
    auto none = [](CMatch&) {};
    const Case cases[] = {
        {"nothing calls for a change", 9, 36, 6, 6, 18, 100.0f, 6, 5.0f, none, 9},
        {"under three overs nothing changes", 9, 12, 12, 36, 18, 20.0f, 0, 5.0f, none, 9},
        {"a spell of two overs ends", 9, 36, 12, 12, 18, 100.0f, 6, 5.0f, none, 8},
        {"the same at end 2", 10, 36, 12, 12, 18, 100.0f, 6, 5.0f, none, 8},
        {"four overs bowled", 9, 36, 6, 6, 24, 100.0f, 6, 5.0f, none, 8},
        {"three runs a ball", 9, 36, 6, 18, 18, 100.0f, 6, 5.0f, none, 8},
        {"two runs a ball in a short spell", 9, 36, 6, 12, 18, 100.0f, 6, 5.0f, none, 9},
        {"an exhausted bowler", 9, 36, 6, 6, 18, 25.0f, 6, 5.0f, none, 8},
        {"a new ball", 9, 36, 6, 6, 18, 100.0f, 1, 5.0f, none, 8},
        {"the best has bowled his four overs", 9, 36, 12, 12, 18, 100.0f, 6, 5.0f,
         [](CMatch& m) { m.mc_innings[0].mc_bowling[8].mi_balls = 24; }, 7},
        {"a tie goes to the later slot", 9, 36, 12, 12, 18, 100.0f, 6, 5.0f,
         [](CMatch&) { setRating(11 + 7, 60); }, 8},
        {"the keeper only when everyone else scores less", 9, 36, 12, 12, 18, 100.0f, 6, 5.0f,
         [](CMatch& m) {
             for (int32_t k : {0, 1, 2, 3, 4, 6, 7, 8})
                 m.mc_innings[0].mc_bowling[k].mi_balls = 24;
         },
         kKeeper},
        {"the keeper is passed over however well he rates, the captain is not", 9, 36, 12, 12, 18, 100.0f, 6, 5.0f,
         [](CMatch& m) {
             setRating(11 + kKeeper, 95);
             setRating(11 + 3, 90);
             for (int32_t& captain : m.mc_side2.mi_captainSlot)
                 captain = 3;
         },
         3},
        {"a spinner on a dead pitch", 9, 36, 12, 12, 18, 100.0f, 6, 0.5f, none, 7},
        {"a spinner on a low pitch", 9, 36, 12, 12, 18, 100.0f, 6, 2.0f, none, 7},
        {"a better spinner on a true pitch", 9, 36, 12, 12, 18, 100.0f, 6, 5.0f,
         [](CMatch&) { setRating(11 + 7, 65); }, 7},
        {"a better spinner on a bouncy pitch", 9, 36, 12, 12, 18, 100.0f, 6, 8.0f,
         [](CMatch&) { setRating(11 + 7, 65); }, 8},
    };
    for (const Case& c : cases) {
        build();
        CMatch& m = *match;
        afterSixOvers();
        innings().mi_legalBalls = c.legalBalls;
        m.mi_bowler = c.bowler;
        m.mi_ballAge = c.ballAge;
        m.mc_conditions.mf_bounce = c.bounce;
        line(c.bowler).mi_spellBalls = c.spellBalls;
        line(c.bowler).mi_spellRuns = c.spellRuns;
        line(c.bowler).mi_balls = c.balls;
        m.mc_side2.mc_players[c.bowler].mf_stamina = c.stamina;
        if (c.expected != c.bowler) {
            // Figures of an earlier spell, which a new spell clears.
            line(c.expected).mi_spellBalls = 30;
            line(c.expected).mi_spellRuns = 40;
            line(c.expected).mi_spellWickets = 2;
            line(c.expected).mi_overRunsConceded = 7;
            line(c.expected).mi_spellMaidens = 1;
        }
        c.arrange(m);
        seedRandom(7);

        m.chooseBowler();

        EXPECT_EQ(c.expected, m.mi_bowler) << c.name;
        const int32_t other = c.bowler == 9 ? 10 : 9;
        EXPECT_EQ(c.bowler == 9 ? c.expected : other, m.mi_endBowler1) << c.name;
        EXPECT_EQ(c.bowler == 10 ? c.expected : other, m.mi_endBowler2) << c.name;
        if (c.expected != c.bowler) {
            EXPECT_EQ(c.bowler == 9 ? 1 : 2, m.mi_changedEnd) << c.name;
            const CBowlingRecord& fresh = line(c.expected);
            EXPECT_EQ(0, fresh.mi_spellBalls) << c.name;
            EXPECT_EQ(0, fresh.mi_spellRuns) << c.name;
            EXPECT_EQ(0, fresh.mi_spellWickets) << c.name;
            EXPECT_EQ(0, fresh.mi_overRunsConceded) << c.name;
            EXPECT_EQ(0, fresh.mi_spellMaidens) << c.name;
        } else {
            EXPECT_EQ(c.spellBalls, line(c.bowler).mi_spellBalls) << c.name;
        }
        EXPECT_EQ(c.expected, innings().mi_bowlersUsed[0]) << c.name;
    }
}

// A limited-overs line of more than three overs loses weight by its economy
// while the innings is under three quarters through: slot 8 (rated 80) with
// four overs against the spinner in slot 7 (55).
TEST_F(BowlerChoiceTest, LimitedOversEconomyBands)
{
    struct Case {
        int32_t economy;
        int32_t expected;
    };
    // Runs an over: 4 keeps 80, 5 gives 64, 6 gives 48, 7 gives 36.
    const Case cases[] = {{4, 8}, {5, 8}, {6, 7}, {7, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.economy << " an over");
        build();
        CMatch& m = *match;
        afterSixOvers();
        m.mc_playingConditions.mi_maxBowlerOvers = 10;
        innings().mi_legalBalls = 80;   // two thirds in: past the workload rule
        setRating(11 + 8, 80);
        line(9).mi_spellBalls = 12;   // his spell of two overs ends
        line(9).mi_spellRuns = 12;
        line(8).mi_balls = 24;
        line(8).mi_runs = 4 * c.economy;
        seedRandom(7);
        m.chooseBowler();
        EXPECT_EQ(c.expected, m.mi_bowler);
    }
}

// A multi-day match weighs the age of the ball: an old ball favours the
// spinner in slot 7 over the seamer in slot 8.
TEST_F(BowlerChoiceTest, OldBallFavoursTheSpinnerInAMultiDayMatch)
{
    CMatch& m = *match;
    m.mi_type = kMatchFirstClass;
    m.mi_length = 4;
    m.mc_playingConditions.mi_oversInDay = 90;
    m.mi_oversLeftToday = 80;
    afterSixOvers();
    // A session has just begun: the captain thinks again.
    m.mi_sessionNo = 1;
    m.mc_sessions[1].mi_balls = 4;
    for (auto [age, expected] : {std::pair{60, 7}, std::pair{10, 8}}) {
        m.mi_bowler = 9;
        m.mi_endBowler1 = 9;
        m.mi_ballAge = age;
        m.chooseBowler();
        EXPECT_EQ(expected, m.mi_bowler) << "ball " << age << " overs old";
    }
}

TEST_F(BowlerChoiceTest, BowlingChangeMessageOnlyForTheWatchedUserMatch)
{
    struct Case {
        uint8_t userSide1;
        int watched;
        int stepped;
        bool message;
    };
    const Case cases[] = {
        {1, 2, 2, true},
        {1, 2, 3, false},
        {0, 2, 2, false},
    };
    for (const Case& c : cases) {
        build();
        CMatch& m = *match;
        afterSixOvers();
        line(9).mi_spellBalls = 12;
        m.mb_userSide1 = c.userSide1;
        g_watchedMatch = c.watched;
        g_steppedMatch = c.stepped;
        g_bowlerOffPlayer = -5;
        g_bowlerOnPlayer = -5;
        m.chooseBowler();
        ASSERT_EQ(8, m.mi_bowler);
        EXPECT_EQ(c.message ? 1 : 0, m.mb_bowlingChangeEvent);
        EXPECT_EQ(c.message ? 11 + 9 : -5, g_bowlerOffPlayer);
        EXPECT_EQ(c.message ? 11 + 8 : -5, g_bowlerOnPlayer);
    }
}

TEST_F(BowlerChoiceTest, OrderOfBowlersGrowsWithNewBowlersOnly)
{
    CMatch& m = *match;
    afterSixOvers();
    innings().mi_bowlersUsed[0] = 9;
    innings().mi_bowlersUsed[1] = 10;
    m.chooseBowler();  // keeps 9
    EXPECT_EQ(-1, innings().mi_bowlersUsed[2]);
    line(9).mi_spellBalls = 12;
    m.chooseBowler();  // brings on 8
    EXPECT_EQ(9, innings().mi_bowlersUsed[0]);
    EXPECT_EQ(10, innings().mi_bowlersUsed[1]);
    EXPECT_EQ(8, innings().mi_bowlersUsed[2]);
    EXPECT_EQ(-1, innings().mi_bowlersUsed[3]);
}

// Whole innings of twenty overs with random runs and tiring bowlers: the
// ends change after each over as the end-of-over step does, and the captain
// chooses for the end now due. Nobody bowls two overs in a row or more than
// four overs, and each bowler used is in the order of bowlers once.
TEST_F(BowlerChoiceTest, WholeInningsKeepsTheRules)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        build();
        CMatch& m = *match;
        seedRandom(seed);
        m.chooseBowler();
        int32_t previous = -1;
        for (int32_t over = 0; over < 20; ++over) {
            const int32_t bowler = m.mi_bowler;
            ASSERT_TRUE(bowler >= 0 && bowler <= 10) << "seed " << seed << " over " << over;
            ASSERT_NE(previous, bowler) << "seed " << seed << " over " << over;
            const int32_t runs = randomDraw(19);
            CBowlingRecord& l = line(bowler);
            l.mi_balls += 6;
            l.mi_runs += runs;
            l.mi_spellBalls += 6;
            l.mi_spellRuns += runs;
            m.mc_side2.mc_players[bowler].mf_stamina -= static_cast<float>(randomDraw(12));
            innings().mi_legalBalls += 6;
            m.mi_ballAge += 1;
            ASSERT_LE(l.mi_balls, 24) << "seed " << seed << " over " << over;
            previous = bowler;
            // The ends change, then the captain chooses for the end now due.
            m.mi_bowler = (bowler == m.mi_endBowler1) ? m.mi_endBowler2 : m.mi_endBowler1;
            if (over < 19)
                m.chooseBowler();
        }
        for (int32_t k = 0; k < 11; ++k) {
            int32_t listed = 0;
            for (int32_t used : innings().mi_bowlersUsed)
                listed += used == k ? 1 : 0;
            EXPECT_EQ(line(k).mi_balls > 0 ? 1 : 0, listed) << "seed " << seed << " slot " << k;
        }
    }
}

// A one-day line is weighed by its workload while the innings is under
// halfway: slot 8 (rated 100, four runs an over, which the economy bands
// leave alone) against a fresh rival in slot 7 rated just under, then just
// over, what slot 8's factor leaves him.
TEST_F(BowlerChoiceTest, OneDayWorkloadBands)
{
    struct Case {
        const char* name;
        int32_t overs;        // of slot 8
        int32_t legalBalls;   // of the innings, 300 in all
        float factor;
    };
    const Case cases[] = {
        {"four overs", 4, 36, 1.0f},
        {"five overs", 5, 36, 0.65f},
        {"six overs", 6, 36, 0.65f * 0.55f},
        {"seven overs", 7, 36, 0.65f * 0.55f * 0.45f},
        {"seven overs at halfway", 7, 150, 1.0f},
    };
    for (const Case& c : cases) {
        for (const int side : {-1, 1}) {
            const int32_t rival = static_cast<int32_t>(100.0f * c.factor + 0.5f) + side;
            SCOPED_TRACE(testing::Message() << c.name << ", rival rated " << rival);
            build();
            CMatch& m = *match;
            m.mi_type = kMatchOneDay;
            m.mi_length = 50;
            m.mc_playingConditions.mi_maxBowlerOvers = 10;
            innings().mi_overs = 50;
            afterSixOvers();
            innings().mi_legalBalls = c.legalBalls;
            // Three runs a ball in his spell: the bowler due is taken off.
            line(9).mi_spellRuns = 18;
            for (int32_t k = 0; k < 11; ++k) {
                setRating(11 + k, 1);
                db_players[11 + k].mi_bowlingType = 2;
            }
            setRating(11 + 8, 100);
            setRating(11 + 7, rival);
            line(8).mi_balls = 6 * c.overs;
            line(8).mi_runs = 4 * c.overs;
            seedRandom(7);
            m.chooseBowler();
            EXPECT_EQ(side < 0 ? 8 : 7, m.mi_bowler);
        }
    }
}

// A multi-day line of more than six overs is weighed by its economy, and
// every bowler by his stamina: slot 8 (rated 100) against a fresh rival in
// slot 7 rated just under, then just over, what slot 8's factor leaves him.
TEST_F(BowlerChoiceTest, MultiDayEconomyAndStaminaBands)
{
    struct Case {
        const char* name;
        int32_t runs;      // in slot 8's overs (0 overs when negative)
        float stamina;     // of slot 8
        float factor;      // what the bands make of his 100
        int32_t balls = 42;   // seven overs
    };
    const Case cases[] = {
        {"eight an over", 56, 100.0f, 0.4f},  {"seven an over", 49, 100.0f, 0.7f},
        {"six an over", 42, 100.0f, 0.7f},    {"five an over", 35, 100.0f, 0.8f},
        {"four an over", 28, 100.0f, 1.0f},   {"three an over", 21, 100.0f, 1.0f},
        {"two an over", 14, 100.0f, 1.05f},   {"stamina 20", -1, 20.0f, 0.1f},
        {"stamina 29.5", -1, 29.5f, 0.025f},  {"stamina 40", -1, 40.0f, 0.25f},
        {"stamina 60", -1, 60.0f, 0.6f},      {"stamina 84", -1, 84.0f, 0.8f},
        {"stamina 85", -1, 85.0f, 1.0f},
        {"eight an over in only six overs", 48, 100.0f, 1.0f, 36},
    };
    for (const Case& c : cases) {
        for (const int side : {-1, 1}) {
            // The rival's rating, one point under or over slot 8's score
            // (its factor of the ball's age is the same for both).
            const int32_t rival = static_cast<int32_t>(100.0f * c.factor + 0.5f) + side;
            SCOPED_TRACE(testing::Message() << c.name << ", rival rated " << rival);
            if (rival < 1)
                continue;
            build();
            CMatch& m = *match;
            m.mi_type = kMatchFirstClass;
            m.mi_length = 4;
            m.mc_playingConditions.mi_oversInDay = 90;
            m.mi_oversLeftToday = 80;
            afterSixOvers();
            m.mi_sessionNo = 1;
            m.mc_sessions[1].mi_balls = 4;   // a session has just begun
            m.mi_ballAge = 10;
            for (int32_t k = 0; k < 11; ++k) {
                setRating(11 + k, 1);
                db_players[11 + k].mi_bowlingType = 2;
            }
            setRating(11 + 8, 100);
            setRating(11 + 7, rival);
            if (c.runs >= 0) {
                line(8).mi_balls = c.balls;
                line(8).mi_runs = c.runs;
            }
            m.mc_side2.mc_players[8].mf_stamina = c.stamina;
            seedRandom(7);
            m.chooseBowler();
            EXPECT_EQ(side < 0 ? 8 : 7, m.mi_bowler);
        }
    }
}

// With the first two slots bowling at the two ends the search starts from
// slot 2: the bowler at the other end is never brought on again, however
// well he rates.
TEST_F(BowlerChoiceTest, TheOtherEndsBowlerIsNeverTheChoice)
{
    CMatch& m = *match;
    innings().mi_legalBalls = 36;
    m.mi_ballAge = 6;
    m.mi_endBowler1 = 0;
    m.mi_endBowler2 = 1;
    m.mi_bowler = 0;
    line(0).mi_balls = 18;
    line(0).mi_runs = 18;
    line(0).mi_spellBalls = 12;   // his spell ends
    line(0).mi_spellRuns = 12;
    setRating(11 + 1, 90);
    seedRandom(7);
    m.chooseBowler();
    EXPECT_EQ(9, m.mi_bowler) << "the best of slots 2 to 10";
    EXPECT_EQ(9, m.mi_endBowler1);
    EXPECT_EQ(1, m.mi_endBowler2);
}

} // namespace
