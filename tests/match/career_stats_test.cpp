// Players' statistics blocks, morale, form and the man of the match after a
// hand-built finished match.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "world/cricket.h"
#include "data/tables.h"
#include "match/finished_match.h"
#include "match/match.h"

namespace {

// Checks the bookkeeping done after a finished match, on a small world built by hand. The fixture
// swaps out the global team, country and player tables and the game pointer, then sets up two
// clubs of eleven players each. It restores all of them afterwards. Each test scripts batting and
// bowling lines on a match whose innings lines name the sheet players, then calls
// updateCareerStats (or computeMatchPoints directly). It then reads back statistics blocks, last
// match dates, morale, batting and bowling form and the man of the match. Every expected value is
// a figure worked from the scripted lines, so changing one script line moves several expectations.
constexpr int32_t kHome = 1001;  // players 0..10, bats in slots 0 and 2
constexpr int32_t kAway = 1002;  // players 11..21, bats in slots 1 and 3
constexpr int32_t kLand = 1;

class CareerStatsTest : public ::testing::Test {
protected:
    // The global tables are moved into the private members before the assign calls below overwrite
    // them, so TearDown can move the originals back. g_cricket is pointed at the fixture's own
    // m_game, which lives as long as the test.
    void SetUp() override
    {
        m_teams = std::move(db_teams);
        m_countries = std::move(db_countries);
        m_players = std::move(db_players);
        m_playerCount = g_playerCount;
        m_cricket = g_cricket;

        db_teams.assign(2, CTeam());
        db_teams[0].mi_id = kHome;
        db_teams[0].mi_country = kLand;
        db_teams[1].mi_id = kAway;
        db_teams[1].mi_country = kLand;
        db_countries.assign(1, CCountry());
        db_countries[0].mi_id = kLand;

        // Each player's id equals his index, so sheet entries 0..21 index db_players directly. All
        // players share the clubs' country, start at morale 50 and have back-foot skill 75, which
        // the batting form tests vary as the skill.
        db_players.assign(22, CPlayer());
        for (int32_t k = 0; k < 22; ++k) {
            db_players[k].mi_id = k;
            db_players[k].mi_nationality = kLand;
            db_players[k].mf_morale = 50.0f;
            db_players[k].mi_backFoot = 75;
        }
        // The count matches the table size; the out-of-range test relies on id 500 lying beyond
        // it.
        g_playerCount = 22;

        m_game = CCricket();
        // The last-match-date checks read this date back as day 14, month 6 and year 2012.
        m_game.mo_date.mi_day = 14;
        m_game.mo_date.mi_month = 6;
        m_game.mo_date.mi_year = 2012;
        g_cricket = &m_game;

        // Each test gets a fresh match, set by default to a twenty-over club match between the two
        // clubs.
        match = std::make_unique<CMatch>();
        setUpMatch(kMatchTwenty, kHome, kAway);
    }

    // Puts back the saved tables and game pointer so later tests see the original globals; gtest
    // still runs TearDown after a failed expectation.
    void TearDown() override
    {
        db_teams = std::move(m_teams);
        db_countries = std::move(m_countries);
        db_players = std::move(m_players);
        g_playerCount = m_playerCount;
        g_cricket = m_cricket;
    }

    // Sheets, and the lines of the four innings: side 1 bats in slots 0
    // and 2, side 2 in slots 1 and 3; every line's player is the sheet's.
    void setUpMatch(int32_t type, int32_t team1, int32_t team2)
    {
        // Only these fields are written; earlier batting and bowling figures on the same match
        // survive, so the loop tests reset their lines themselves. No innings counts as started
        // until a script sets mb_started.
        CMatch& m = *match;
        m.mi_type = type;
        m.mi_team1 = team1;
        m.mi_team2 = team2;
        m.mi_state = kStateMatchOver;
        for (int k = 0; k < 11; ++k) {
            m.mc_side1.mc_players[k].mi_player = k;
            m.mc_side2.mc_players[k].mi_player = 11 + k;
        }
        for (int slot = 0; slot < 4; ++slot) {
            CInnings& innings = m.mc_innings[slot];
            const bool firstBats = slot % 2 == 0;
            innings.mi_battingTeam = firstBats ? team1 : team2;
            innings.mi_fieldingTeam = firstBats ? team2 : team1;
            for (int k = 0; k < 11; ++k) {
                innings.mc_batting[k].mi_player = firstBats ? k : 11 + k;
                innings.mc_bowling[k].mi_player = firstBats ? 11 + k : k;
            }
        }
    }

    // Stroke slots 0, 3 and 5 hold the counts of ones, fours and sixes. Runs come to ones + 4 x
    // fours + 6 x sixes, and balls faced to those strokes plus dots: 8 ones and 2 sixes with 4
    // dots give 20 off 14. The fielder is a player id.
    static void bat(CInnings& innings, int line, int32_t dismissal, int32_t ones, int32_t fours, int32_t sixes,
                    int32_t dots, int32_t fielder = 0)
    {
        CBattingRecord& b = innings.mc_batting[line];
        b.mi_dismissal = dismissal;
        b.mi_strokes[0] = ones;
        b.mi_strokes[3] = fours;
        b.mi_strokes[5] = sixes;
        b.mi_dots = dots;
        b.mi_fielder = fielder;
    }

    // The line is an index into the innings' bowling lines, not a player id. Balls are counted
    // singly, so 24 balls make four overs.
    static void bowl(CInnings& innings, int line, int32_t balls, int32_t maidens, int32_t wickets, int32_t runs)
    {
        CBowlingRecord& b = innings.mc_bowling[line];
        b.mi_balls = balls;
        b.mi_maidens = maidens;
        b.mi_wickets = wickets;
        b.mi_runs = runs;
    }

    // A twenty-over match the home side wins: 85 against 45.
    void scriptHomeWin()
    {
        // The totals follow from the lines. The first innings is 50 + 30 + 0 plus 5 extras, giving
        // 85; the second is 20 + 5 + 20, giving 45. The catch by 3 and the stumping by 4 credit
        // home fielders.
        CMatch& m = *match;
        CInnings& first = m.mc_innings[0];
        first.mb_started = 1;
        bat(first, 0, kHowOutNotOut, 10, 10, 0, 10);          // player 0: 50* off 30
        bat(first, 1, kHowOutCaught, 30, 0, 0, 5, 11);        // player 1: 30 off 35, caught by 11
        bat(first, 2, kHowOutBowled, 0, 0, 0, 3);             // player 2: 0 off 3
        first.mi_extras[0] = 5;
        bowl(first, 0, 24, 0, 1, 30);                         // player 11: 1 for 30
        bowl(first, 1, 24, 0, 1, 50);                         // player 12: 1 for 50

        CInnings& second = m.mc_innings[1];
        second.mb_started = 1;
        bat(second, 0, kHowOutCaught, 8, 0, 2, 4, 3);         // player 11: 20 off 14, caught by 3
        bat(second, 1, kHowOutStumped, 5, 0, 0, 2, 4);        // player 12: 5 off 7, stumped by 4
        bat(second, 2, kHowOutNotOut, 20, 0, 0, 6);           // player 13: 20* off 26
        bowl(second, 3, 24, 1, 2, 20);                        // player 3: 2 for 20
        bowl(second, 5, 18, 0, 0, 25);                        // player 5: 0 for 25

        m.mi_winner = kHome;
        m.mi_loser = kAway;
        m.mi_result = 2;
    }

    // Returns statistics block k of a player by reference, so a test can seed it before the update
    // and read it afterwards. Here a club twenty-over match writes blocks 2 and 8, a Test writes
    // 3, 0, 9 and 6, and a custom-series T20i writes 11 and 8.
    CHistoryRecord& block(int32_t player, int k) { return db_players[player].mc_stats[k]; }

    // Held by pointer so a test can replace the match with a fresh one partway through.
    std::unique_ptr<CMatch> match;
    // Owned by the fixture so g_cricket points at a live object; tests set its game mode directly.
    CCricket m_game;

private:
    // The original globals, held only between SetUp and TearDown.
    std::vector<CTeam> m_teams;
    std::vector<CCountry> m_countries;
    std::vector<CPlayer> m_players;
    int32_t m_playerCount = 0;
    CCricket* m_cricket = nullptr;
};

// A plain test without the fixture: the point functions take numbers alone and read no global
// table.
TEST(MatchPointsTest, BattingAndBowlingLines)
{
    struct BatCase {
        int32_t runs, total;
        bool notOut, won;
        int32_t points;
    } batCases[] = {
        {50, 200, true, true, 162},   // share 25: 50 x 1.4 x 1.25 + 75 = 162.5
        {50, 200, false, false, 70},
        {4, 200, false, false, 2},    // share 2: 0.5
        {0, 0, false, true, 75},      // a total of 0 counts as 1
        {60, 100, false, false, 150}, // share 60: 2.5
    };
    // The streamed runs and total label whichever case fails.
    for (const BatCase& c : batCases)
        EXPECT_EQ(c.points, battingMatchPoints(c.runs, c.total, c.notOut, c.won)) << c.runs << " of " << c.total;

    EXPECT_EQ(135, bowlingMatchPoints(3, 45, false));
    EXPECT_EQ(0, bowlingMatchPoints(0, 60, false));
    EXPECT_EQ(75, bowlingMatchPoints(1, 80, true));  // below 0 becomes 0 before the winners' 75
}

TEST_F(CareerStatsTest, ClubTwentyOverMatchFillsCareerAndSeasonBlocks)
{
    scriptHomeWin();
    // The average fields are checked only after each player's recalcCareerAverages has also run.
    updateCareerStats(*match);
    for (CPlayer& p : db_players)
        p.recalcCareerAverages();

    // Blocks 2 and 8 both take a club twenty-over match and must hold identical figures.
    for (int k : {2, 8}) {
        SCOPED_TRACE(k);
        const CHistoryRecord& b0 = block(0, k);
        EXPECT_EQ(1, b0.mi_matches);
        EXPECT_EQ(1, b0.mi_innings);
        EXPECT_EQ(1, b0.mi_notOuts);
        EXPECT_EQ(50, b0.mi_runs);
        EXPECT_EQ(30, b0.mi_ballsFaced);
        EXPECT_EQ(10, b0.mi_fours);
        EXPECT_EQ(1, b0.mi_fifties);
        EXPECT_EQ(50, b0.mi_highScore);
        EXPECT_EQ(1, b0.mb_highScoreNotOut);
        EXPECT_EQ(kHome, b0.mi_teams[0]);
        EXPECT_FLOAT_EQ(-1.0f, b0.mf_battingAverage);  // never out

        const CHistoryRecord& b1 = block(1, k);
        EXPECT_EQ(30, b1.mi_runs);
        EXPECT_FLOAT_EQ(30.0f, b1.mf_battingAverage);
        // Player 1's 30 ones plus 5 dots make 35 balls faced.
        EXPECT_FLOAT_EQ(30.0f / 35.0f, b1.mf_runsPerBall);

        const CHistoryRecord& b3 = block(3, k);
        EXPECT_EQ(24, b3.mi_ballsBowled);
        EXPECT_EQ(2, b3.mi_wickets);
        EXPECT_EQ(20, b3.mi_runsConceded);
        EXPECT_EQ(1, b3.mi_maidens);
        EXPECT_EQ(1, b3.mi_catches);
        EXPECT_EQ(2, b3.mi_bestWickets);
        EXPECT_EQ(20, b3.mi_bestRuns);
        // The worked figures are 20 runs over 2 wickets = 10, 24 balls over 2 wickets = 12, and 20
        // runs over 4 overs = 5 an over.
        EXPECT_FLOAT_EQ(10.0f, b3.mf_bowlingAverage);
        EXPECT_FLOAT_EQ(12.0f, b3.mf_bowlingStrikeRate);
        EXPECT_DOUBLE_EQ(5.0, b3.md_economyRate);
        // Player 3 appears only as a bowler and as the catcher of player 11.
        EXPECT_EQ(0, b3.mi_innings);  // did not bat

        // The keeper did not bowl: his stumping counts, no ball bowled.
        EXPECT_EQ(1, block(4, k).mi_stumpings);
        EXPECT_EQ(0, block(4, k).mi_ballsBowled);

        const CHistoryRecord& b11 = block(11, k);
        // Player 11 caught player 1, hit 2 of his 20 runs in sixes, and took 1 wicket bowling in
        // the first innings.
        EXPECT_EQ(1, b11.mi_catches);
        EXPECT_EQ(2, b11.mi_sixes);
        EXPECT_EQ(20, b11.mi_runs);
        EXPECT_EQ(1, b11.mi_wickets);
        EXPECT_EQ(kAway, b11.mi_teams[0]);
        EXPECT_EQ(1, block(21, k).mi_matches);  // in the sheet though he did nothing
    }
    // Other formats are untouched.
    for (int k : {0, 1, 3, 4, 5, 6, 7, 9, 10, 11})
        EXPECT_EQ(0, block(0, k).mi_matches) << k;

    // The date is copied from the game's date set in SetUp.
    EXPECT_EQ(14, db_players[0].mc_lastMatchDate.mi_day);
    EXPECT_EQ(6, db_players[0].mc_lastMatchDate.mi_month);

    // The not-out fifty (share 58.8) outscores the two-wicket bowler.
    EXPECT_EQ(0, match->mi_manOfTheMatch);
    EXPECT_EQ(1, match->mb_manOfTheMatchSet);
}

// Lines level on match points: the award goes to the first of them, in the
// order of the innings and of the lines; a line a point better still wins it.
TEST_F(CareerStatsTest, ManOfTheMatchIsTheFirstOfEqualLines)
{
    scriptHomeWin();
    // Player 0's 50* of 85 in a win is worth 231; 4 for 176 in the win is
    // worth 200 - 44 + 75 = 231 too, and comes later (the second innings).
    bowl(match->mc_innings[1], 3, 24, 0, 4, 176);
    // With the two lines level at 231, the first innings' line comes first in order and keeps the
    // award.
    updateCareerStats(*match);
    EXPECT_EQ(0, match->mi_manOfTheMatch);

    // A fresh match is needed because the update above has already run on the first one. Conceding
    // four fewer runs, 172 instead of 176, lifts the bowling line by one point.
    match = std::make_unique<CMatch>();
    setUpMatch(kMatchTwenty, kHome, kAway);
    scriptHomeWin();
    bowl(match->mc_innings[1], 3, 24, 0, 4, 172);  // 232
    updateCareerStats(*match);
    EXPECT_EQ(3, match->mi_manOfTheMatch);
}

TEST_F(CareerStatsTest, LastMatchDateNeedsEligibilityForTheClubsCountry)
{
    // Player 21 gets a nationality other than the clubs' country; player 20, on the same side, is
    // the control.
    db_players[21].mi_nationality = 9;
    scriptHomeWin();
    updateCareerStats(*match);
    EXPECT_EQ(0, db_players[21].mc_lastMatchDate.mi_year);
    EXPECT_EQ(2012, db_players[20].mc_lastMatchDate.mi_year);
}

TEST_F(CareerStatsTest, MoraleMovesByTheResult)
{
    scriptHomeWin();
    // The 95 x 1.15 gives 109.25, above the 99.9 limit. From 50, the winning player 1 goes to 57.5
    // and the losing player 11 to 44.5.
    db_players[0].mf_morale = 95.0f;
    updateCareerStats(*match);
    EXPECT_FLOAT_EQ(99.9f, db_players[0].mf_morale);  // 95 x 1.15, clamped
    EXPECT_FLOAT_EQ(57.5f, db_players[1].mf_morale);
    EXPECT_FLOAT_EQ(44.5f, db_players[11].mf_morale);
}

// The same match won by the away side, which batted second: the winners'
// bonus goes to its lines, batting and bowling, and its players' morale rises
// while the home side's falls.
TEST_F(CareerStatsTest, AnAwayWinRewardsTheAwaySide)
{
    scriptHomeWin();
    match->mi_winner = kAway;
    match->mi_loser = kHome;

    // The first index is the innings slot and the second the line, as the case labels show:
    // bowling[0][0] is player 11 in the first innings. The home 50* of 85 is worth 231 in a win
    // and 156 here, 75 fewer.
    CMatchPoints points;
    computeMatchPoints(*match, points);
    struct Case {
        const char* line;
        int32_t got, expected;
    };
    const Case cases[] = {
        {"home 50* of 85, lost", points.mi_batting[0][0], 156},
        {"away bowler 1 for 30, won", points.mi_bowling[0][0], 95},
        {"away 20* of 45, won", points.mi_batting[1][2], 120},
        {"home bowler 2 for 20, lost", points.mi_bowling[1][3], 90},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, c.got) << c.line;

    updateCareerStats(*match);
    // Morale follows the winner even for players with no line at all, such as 21 and 10.
    EXPECT_FLOAT_EQ(57.5f, db_players[11].mf_morale);
    EXPECT_FLOAT_EQ(57.5f, db_players[21].mf_morale);
    EXPECT_FLOAT_EQ(44.5f, db_players[0].mf_morale);
    EXPECT_FLOAT_EQ(44.5f, db_players[10].mf_morale);
}

TEST_F(CareerStatsTest, TieMovesMoraleTowardTheMiddle)
{
    // Only the first innings is started, and no line is scripted. Morale alone is checked: 70 goes
    // to 67.9 (0.97 times), 40 goes to 41.2 (1.03 times), and 50 stays.
    match->mc_innings[0].mb_started = 1;
    match->mi_winner = 0;
    match->mi_result = 3;
    for (int32_t p : {0, 11})
        db_players[p].mf_morale = 70.0f;
    for (int32_t p : {1, 12})
        db_players[p].mf_morale = 40.0f;
    updateCareerStats(*match);
    EXPECT_NEAR(67.9f, db_players[0].mf_morale, 1e-4);
    EXPECT_NEAR(67.9f, db_players[11].mf_morale, 1e-4);
    EXPECT_NEAR(41.2f, db_players[1].mf_morale, 1e-4);
    EXPECT_NEAR(41.2f, db_players[12].mf_morale, 1e-4);
    EXPECT_FLOAT_EQ(50.0f, db_players[2].mf_morale);
}

TEST_F(CareerStatsTest, BattingAndBowlingFormBands)
{
    CInnings& first = match->mc_innings[0];
    first.mb_started = 1;
    bat(first, 0, kHowOutBowled, 0, 30, 0, 0);     // player 0: 120
    bat(first, 1, kHowOutBowled, 2, 0, 0, 5);      // player 1: 2, skill 75
    bat(first, 2, kHowOutBowled, 2, 0, 0, 5);      // player 2: 2, skill 75, from -18
    bat(first, 3, kHowOutBowled, 25, 0, 0, 5);     // player 3: 25, skill 75, from 3
    db_players[2].mf_battingForm = -18.0f;
    db_players[3].mf_battingForm = 3.0f;
    db_players[5].mf_battingForm = 2.0f;           // did not bat

    CInnings& second = match->mc_innings[1];
    second.mb_started = 1;
    bowl(second, 0, 24, 0, 0, 80);                 // player 0
    bowl(second, 1, 24, 0, 0, 40);                 // player 1
    bowl(second, 2, 18, 0, 0, 20);                 // player 2
    bowl(second, 3, 12, 0, 0, 20);                 // player 3
    bowl(second, 4, 24, 0, 6, 30);                 // player 4: 6 + 1.5
    bowl(second, 6, 24, 0, 4, 30);                 // player 6: 4 x 0.5 + 2
    // No winner is set, so the outcome adds nothing to these lines.
    match->mi_winner = 0;

    updateCareerStats(*match);
    EXPECT_FLOAT_EQ(8.0f, db_players[0].mf_battingForm);   // 8.54 limited to 8
    EXPECT_FLOAT_EQ(-4.0f, db_players[1].mf_battingForm);
    EXPECT_FLOAT_EQ(-20.0f, db_players[2].mf_battingForm);
    EXPECT_FLOAT_EQ(1.8f, db_players[3].mf_battingForm);   // a good skill's middling score: -1.2
    // Player 5 faced no ball, so his form drifts 0.3 from 2 toward nothing. Player 7 started at 0
    // and stays there.
    EXPECT_FLOAT_EQ(1.7f, db_players[5].mf_battingForm);
    EXPECT_FLOAT_EQ(0.0f, db_players[7].mf_battingForm);

    // Without a wicket, 80 runs off 24 balls costs 3.75 and 40 runs costs 2.5. Player 3's 12 balls
    // for 20 leave his form unchanged, like the 12-ball row of the bowling band test.
    EXPECT_FLOAT_EQ(-3.75f, db_players[0].mf_bowlingForm);
    EXPECT_FLOAT_EQ(-2.5f, db_players[1].mf_bowlingForm);
    EXPECT_FLOAT_EQ(-1.2f, db_players[2].mf_bowlingForm);
    EXPECT_FLOAT_EQ(0.0f, db_players[3].mf_bowlingForm);
    EXPECT_FLOAT_EQ(7.5f, db_players[4].mf_bowlingForm);
    EXPECT_FLOAT_EQ(4.0f, db_players[6].mf_bowlingForm);
}

// The batting form over every band of runs and of skill, both ways, with
// the change and the form limits and the drift of a batsman who faced no
// ball; eleven batsmen of side 1 per match.
TEST_F(CareerStatsTest, BattingFormOverEveryBandOfRunsAndSkill)
{
    struct Row {
        int32_t runs, dots, skill;
        float from, to;
    };
    const Row rows[] = {
        // Below 5 runs, by skill.
        {0, 4, 49, 0, -2.5f}, {4, 4, 50, 0, -3.0f}, {0, 4, 59, 0, -3.0f}, {0, 4, 60, 0, -3.5f},
        {0, 4, 69, 0, -3.5f}, {0, 4, 70, 0, -4.0f}, {0, 4, 79, 0, -4.0f}, {0, 4, 80, 0, -5.0f},
        // 5 to 20.
        {5, 4, 49, 0, -0.5f}, {5, 4, 50, 0, -1.0f}, {20, 4, 59, 0, -1.0f}, {5, 4, 60, 0, -1.7f},
        {5, 4, 69, 0, -1.7f}, {5, 4, 70, 0, -2.3f}, {5, 4, 79, 0, -2.3f}, {20, 4, 80, 0, -2.8f},
        // 21 to 37: toward nothing, by skill.
        {21, 4, 64, -5, -4.0f}, {37, 4, 64, 5, 3.8f}, {21, 4, 63, -5, -3.5f}, {37, 4, 63, 5, 4.7f},
        {30, 4, 70, 0, 0.0f},
        // 38 to 99, and 100 or more, the change at most 8.
        {38, 4, 75, 0, 1.0f / 23.0f + 2.0f}, {99, 4, 75, 0, 62.0f / 23.0f + 2.0f}, {100, 4, 75, 0, 7.0f},
        {113, 4, 75, 0, 8.0f}, {139, 4, 75, 0, 8.0f},
        // The form stays within -20 .. 20.
        {100, 4, 75, 19, 20.0f}, {0, 4, 80, -19, -20.0f},
        // No ball faced: 0.3 back toward nothing.
        {0, 0, 75, -5, -4.7f}, {0, 0, 75, 5, 4.7f}, {0, 0, 75, 0, 0.0f},
    };
    // Side 1 has eleven batting lines, so the 31 rows run as three matches of 11, 11 and 9 rows.
    const size_t count = sizeof rows / sizeof rows[0];
    for (size_t first = 0; first < count; first += 11) {
        setUpMatch(kMatchTwenty, kHome, kAway);
        CInnings& innings = match->mc_innings[0];
        innings.mb_started = 1;
        for (int k = 0; k < 11; ++k) {
            innings.mc_batting[k] = CBattingRecord();
            innings.mc_batting[k].mi_player = k;
            db_players[k].mf_battingForm = 0.0f;
        }
        for (size_t i = first; i < count && i < first + 11; ++i) {
            const Row& r = rows[i];
            const int k = static_cast<int>(i - first);
            bat(innings, k, kHowOutBowled, r.runs, 0, 0, r.dots);
            // The back-foot rating is the skill that the rows vary.
            db_players[k].mi_backFoot = r.skill;
            db_players[k].mf_battingForm = r.from;
        }
        updateCareerStats(*match);
        for (size_t i = first; i < count && i < first + 11; ++i) {
            const Row& r = rows[i];
            // Under the 38-to-99 band, 38 runs give 2 + 1/23 and 99 give 2 + 62/23, about 4.70.
            EXPECT_NEAR(r.to, db_players[i - first].mf_battingForm, 1e-5f)
                << r.runs << " runs off " << r.runs + r.dots << ", skill " << r.skill << ", from " << r.from;
        }
    }
}

// The bowling form over every band of wickets and, without a wicket, of
// runs and balls; the change at most 8.
TEST_F(CareerStatsTest, BowlingFormOverEveryBandOfWicketsRunsAndBalls)
{
    struct Row {
        int32_t balls, wickets, runs;
        float from, to;
    };
    // The 14 rows run as two matches of 11 and 3. The last two rows hit the form limits: 15 + 7.5
    // = 22.5 becomes 20, and -18 - 3.75 = -21.75 becomes -20.
    const Row rows[] = {
        {24, 7, 30, 0, 8.0f},   {24, 6, 30, 0, 7.5f},    {24, 5, 30, 0, 4.5f},  {24, 3, 30, 0, 3.5f},
        {24, 2, 30, 0, 2.0f},   {24, 1, 30, 0, 0.5f},    {24, 0, 76, 0, -3.75f}, {24, 0, 75, 0, -2.5f},
        {24, 0, 36, 0, -2.5f},  {24, 0, 35, 0, -1.2f},   {13, 0, 10, 0, -1.2f}, {12, 0, 10, 0, 0.0f},
        {24, 6, 30, 15, 20.0f}, {24, 0, 80, -18, -20.0f},
    };
    const size_t count = sizeof rows / sizeof rows[0];
    for (size_t first = 0; first < count; first += 11) {
        setUpMatch(kMatchTwenty, kHome, kAway);
        CInnings& innings = match->mc_innings[1];
        innings.mb_started = 1;
        for (int k = 0; k < 11; ++k) {
            innings.mc_bowling[k] = CBowlingRecord();
            innings.mc_bowling[k].mi_player = k;
            db_players[k].mf_bowlingForm = 0.0f;
        }
        for (size_t i = first; i < count && i < first + 11; ++i) {
            const Row& r = rows[i];
            const int k = static_cast<int>(i - first);
            bowl(innings, k, r.balls, 0, r.wickets, r.runs);
            db_players[k].mf_bowlingForm = r.from;
        }
        updateCareerStats(*match);
        for (size_t i = first; i < count && i < first + 11; ++i) {
            const Row& r = rows[i];
            EXPECT_NEAR(r.to, db_players[i - first].mf_bowlingForm, 1e-5f)
                << r.wickets << " for " << r.runs << " off " << r.balls << ", from " << r.from;
        }
    }
}

// The last match is dated by the type: always for the three international
// types, for the club types when eligible, never for the youth types.
TEST_F(CareerStatsTest, LastMatchDateByMatchType)
{
    const struct {
        int32_t type;
        bool dated;
    } cases[] = {{kMatchTest, true},        {kMatchOdi, true},          {kMatchT20i, true},
                 {kMatchFirstClass, true},  {kMatchOneDay, true},       {kMatchTwenty, true},
                 {kMatchYouthMultiDay, false}, {kMatchYouthOneDay, false}, {kMatchYouthTwenty, false}};
    for (const auto& c : cases) {
        // The same match object is reused, and scriptHomeWin writes the same lines again on each
        // pass.
        setUpMatch(c.type, kHome, kAway);
        scriptHomeWin();
        // The dates are cleared because the previous case has already set them.
        for (CPlayer& p : db_players)
            p.mc_lastMatchDate = CDate();
        updateCareerStats(*match);
        // Players 3 and 14 check one player from each side.
        EXPECT_EQ(c.dated ? 2012 : 0, db_players[3].mc_lastMatchDate.mi_year) << "type " << c.type;
        EXPECT_EQ(c.dated ? 2012 : 0, db_players[14].mc_lastMatchDate.mi_year) << "type " << c.type;
    }
}

TEST_F(CareerStatsTest, TestMatchCombinesBothInningsIntoMatchFigures)
{
    // The sides take ids kLand and 2 here, and the first team recorded in the blocks is kLand.
    setUpMatch(kMatchTest, kLand, 2);
    for (int slot = 0; slot < 4; ++slot)
        match->mc_innings[slot].mb_started = 1;
    bowl(match->mc_innings[1], 3, 90, 5, 6, 40);  // player 3: 6 for 40
    bowl(match->mc_innings[3], 3, 80, 3, 5, 50);  // player 3: 5 for 50
    match->mi_winner = kLand;

    updateCareerStats(*match);
    for (int k : {3, 0, 9, 6}) {
        SCOPED_TRACE(k);
        const CHistoryRecord& b = block(3, k);
        EXPECT_EQ(1, b.mi_matches);
        EXPECT_EQ(11, b.mi_wickets);
        EXPECT_EQ(11, b.mi_bestMatchWickets);
        EXPECT_EQ(90, b.mi_bestMatchRuns);
        EXPECT_EQ(1, b.mi_tenWicketMatches);
        EXPECT_EQ(6, b.mi_bestWickets);
        EXPECT_EQ(2, b.mi_fiveWickets);
        EXPECT_EQ(kLand, b.mi_teams[0]);
    }
    // Blocks 4 and 2 belong to other formats and stay empty.
    EXPECT_EQ(0, block(3, 4).mi_matches);
    EXPECT_EQ(0, block(3, 2).mi_matches);
}

TEST_F(CareerStatsTest, CustomSeriesWritesSeasonBlocksOnly)
{
    // The mode must be set before the update runs. Only blocks 11 and 8 then receive the 10 runs
    // scored off 15 balls.
    m_game.mi_gameMode = kGameModeCustomSeries;
    setUpMatch(kMatchT20i, kLand, 2);
    match->mc_innings[0].mb_started = 1;
    bat(match->mc_innings[0], 0, kHowOutBowled, 10, 0, 0, 5);
    updateCareerStats(*match);
    for (int k = 0; k < 12; ++k) {
        const bool written = k == 11 || k == 8;
        EXPECT_EQ(written ? 1 : 0, block(0, k).mi_matches) << k;
        EXPECT_EQ(written ? 10 : 0, block(0, k).mi_runs) << k;
    }
}

TEST_F(CareerStatsTest, FourthSideOverwritesTheThirdPlace)
{
    // The season block already lists three other sides, so the home club takes the third place.
    CHistoryRecord& season = block(0, 8);
    season.mi_teams[0] = 1005;
    season.mi_teams[1] = 1006;
    season.mi_teams[2] = 1007;
    CHistoryRecord& career = block(0, 2);
    career.mi_teams[0] = 1005;
    career.mi_teams[1] = kHome;
    // No line is scripted, yet player 0 is in the sheet and the match still reaches his blocks.
    match->mc_innings[0].mb_started = 1;
    updateCareerStats(*match);
    EXPECT_EQ(1005, season.mi_teams[0]);
    EXPECT_EQ(1006, season.mi_teams[1]);
    EXPECT_EQ(kHome, season.mi_teams[2]);
    // A side already listed keeps its place.
    EXPECT_EQ(kHome, career.mi_teams[1]);
    // A place never filled reads -1.
    EXPECT_EQ(-1, career.mi_teams[2]);
}

TEST_F(CareerStatsTest, YouthMatchChangesNoBlockButStillMovesForm)
{
    setUpMatch(kMatchYouthTwenty, kHome, kAway);
    scriptHomeWin();
    updateCareerStats(*match);
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(0, block(0, k).mi_matches) << k;
    // No block and no date change for a youth match, but the 50* still lifts batting form and the
    // win still lifts player 1's morale.
    EXPECT_EQ(0, db_players[0].mc_lastMatchDate.mi_year);
    EXPECT_GT(db_players[0].mf_battingForm, 0.0f);
    EXPECT_FLOAT_EQ(57.5f, db_players[1].mf_morale);
}

TEST_F(CareerStatsTest, PlayerOutOfRangeFallsToPlayerZero)
{
    match->mc_innings[0].mb_started = 1;
    // Id 500 lies beyond the 22 players. His 7 runs land in player 0's block 2, since player 0's
    // own line is empty in this match.
    match->mc_innings[0].mc_batting[4].mi_player = 500;
    bat(match->mc_innings[0], 4, kHowOutBowled, 7, 0, 0, 1);
    updateCareerStats(*match);
    EXPECT_EQ(7, block(0, 2).mi_runs);
}

} // namespace
