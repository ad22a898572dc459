// Results and match-state texts, first-innings totals, bonus points and the
// news of a finished match, over hand-built matches between two clubs.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "world/cricket.h"
#include "world/news.h"
#include "data/tables.h"
#include "match/match.h"
#include "match/match_texts.h"
#include "platform/log.h"

namespace {

// Team id stored at db_teams[0] and used as mi_team1 of the fixture match, so its players are ids
// 0 to 10.
constexpr int32_t kHome = 1001;   // bats in slots 0 and 2
constexpr int32_t kAway = 1002;   // bats in slots 1 and 3
// Id of the only competition that resetWorld creates; every fresh match points at it until a test
// changes mi_competition.
constexpr int32_t kLeague = 12;
// Competition id that resetWorld gives no record for; the one-day series bonus tests put the match
// in it.
constexpr int32_t kSeries = 600;

// Swaps the global tables out for a small hand-built world for each test and puts the originals
// back afterwards, so tests neither see nor disturb the real data.
class ResultTextsTest : public ::testing::Test {
protected:
    // The globals must be moved into the members before resetWorld runs, because resetWorld
    // reassigns them and would otherwise throw the originals away.
    void SetUp() override
    {
        m_teams = std::move(db_teams);
        m_competitions = std::move(db_competitions);
        m_players = std::move(db_players);
        m_playerCount = g_playerCount;
        m_matches = std::move(db_matches);
        m_coaches = std::move(db_coaches);
        m_cricket = g_cricket;
        // SetUp runs after construction, so this virtual call reaches a derived override such as
        // the one in ResultNewsTest.
        resetWorld();
    }

    // Restoring db_matches also removes any raw pointer to the fixture's match before that match
    // is destroyed with the fixture, and g_cricket stops pointing at the member m_game.
    void TearDown() override
    {
        db_matches = std::move(m_matches);
        db_coaches = std::move(m_coaches);
        db_teams = std::move(m_teams);
        db_competitions = std::move(m_competitions);
        db_players = std::move(m_players);
        g_playerCount = m_playerCount;
        g_cricket = m_cricket;
    }

    // Two clubs, one league, 22 players, the game date and a fresh
    // twenty-over match between the clubs (the home club bats in slots 0
    // and 2).
    virtual void resetWorld()
    {
        // assign replaces the whole table, so nothing from an earlier case survives; index 0 is
        // the home club and index 1 the away club.
        db_teams.assign(2, CTeam());
        db_teams[0].mi_id = kHome;
        // snprintf cuts the name to fit the fixed buffer and always ends it with a terminator.
        snprintf(db_teams[0].ms_name, sizeof db_teams[0].ms_name, "Northport");
        db_teams[1].mi_id = kAway;
        snprintf(db_teams[1].ms_name, sizeof db_teams[1].ms_name, "Eastvale");

        db_competitions.assign(1, CCompetition());
        db_competitions[0].mi_id = kLeague;

        // Each player's id equals its index, so home players are 0 to 10 and away players 11 to
        // 21, as the innings loop below assumes.
        db_players.assign(22, CPlayer());
        for (int32_t k = 0; k < 22; ++k)
            db_players[k].mi_id = k;
        g_playerCount = 22;

        // A fresh CCricket clears any mode, coach or date that an earlier case set; g_cricket then
        // points at this member until TearDown.
        m_game = CCricket();
        g_cricket = &m_game;
        m_game.mo_date.mi_day = 14;
        m_game.mo_date.mi_month = 6;
        m_game.mo_date.mi_year = 2012;

        // Every reset builds a new match object, so each innings' back pointer and any db_matches
        // entry must be set again from this new object.
        match = std::make_unique<CMatch>();
        CMatch& m = *match;
        m.mi_id = 77;
        m.mi_type = kMatchT20i;
        m.mi_competition = kLeague;
        m.mi_team1 = kHome;
        m.mi_team2 = kAway;
        m.mi_state = kStatePlay;
        // Slots alternate, so even slots bat the home club and odd slots the away club; multi-day
        // cases also rely on this fixed order.
        for (int32_t slot = 0; slot < 4; ++slot) {
            const bool homeBats = slot % 2 == 0;
            CInnings& innings = m.mc_innings[slot];
            // The back pointer is to the match object created just above; it goes stale if match
            // is replaced without this loop running again.
            innings.mp_match = &m;
            innings.mi_overs = 20;
            innings.mi_battingTeam = homeBats ? kHome : kAway;
            innings.mi_fieldingTeam = homeBats ? kAway : kHome;
            for (int32_t k = 0; k < 11; ++k) {
                // Batting and bowling lines name players by id: when home bats its lines are
                // players 0 to 10 and the bowlers are 11 to 21, and the reverse when away bats.
                innings.mc_batting[k].mi_player = homeBats ? k : 11 + k;
                innings.mc_bowling[k].mi_player = homeBats ? 11 + k : k;
            }
        }
    }

    // An innings total made of byes alone, after so many legal balls.
    static void setTotal(CInnings& innings, int32_t runs, int32_t balls)
    {
        // Runs placed here add to whatever batting strokes a test sets separately, so a test can
        // split a total between byes and a batter.
        innings.mi_extras[0] = runs;
        innings.mi_legalBalls = balls;
        // mb_started is set only once balls are bowled and is never cleared here, so a slot with
        // zero balls keeps its earlier flag; the loops therefore reset the world for each case.
        innings.mb_started = balls > 0 ? 1 : innings.mb_started;
    }

    static void setWickets(CInnings& innings, int32_t wickets)
    {
        for (int32_t k = 0; k < 11; ++k)
            innings.mc_batting[k].mi_dismissal = k < wickets ? kHowOutBowled : kHowOutNotOut;
    }

    // Held by unique_ptr so resetWorld can replace the match; the news fixture stores the raw
    // pointer in db_matches.
    std::unique_ptr<CMatch> match;
    CCricket m_game;

private:
    // Copies of the global tables taken in SetUp and given back in TearDown.
    std::vector<CTeam> m_teams;
    std::vector<CCompetition> m_competitions;
    std::vector<CPlayer> m_players;
    int32_t m_playerCount = 0;
    std::vector<CMatch*> m_matches;
    std::vector<CCoach> m_coaches;
    CCricket* m_cricket = nullptr;
};

// ---------------------------------------------------------------------------
// Result and state texts

struct TextCase {
    const char* name;
    int32_t type;
    int32_t state;
    int32_t current;            // mi_curInnings
    int32_t totals[4];
    int32_t balls[4];           // legal balls per slot
    int32_t target;             // of slot 1
    // Result code written to mi_result; the rows pair each code with the text it should produce,
    // for example 3 with a tie and 4 with a draw.
    int32_t result;
    // Winning margin; the rows pair negative values with tie-break wording such as better run rate
    // or coin toss instead of a count of runs or wickets.
    int32_t margin;
    // Team id of the winner, or 0 when a row has none.
    int32_t winner;
    bool dl;
    float rain;
    // Written to mi_followOn; multi-day rows that set it expect texts that count slot 3 as the
    // away side's second innings, batted straight after slot 1.
    int32_t followOn;
    const char* expected;
};

// Short aliases keep each table row on one or two lines.
constexpr int32_t P = kStatePlay;
constexpr int32_t O = kStateMatchOver;
constexpr int32_t T20 = kMatchT20i;
constexpr int32_t FC = kMatchFirstClass;

// Each row runs on a fresh world. For example, "chase of ten from sixteen" needs 150-140=10 runs
// from 120-104=16 balls. A need of 80 keeps the balls and 81 drops them. "Following on, fifty
// behind" sets 400 against 150+200=350. "Fourth innings after the follow-on" gives the away side
// 150+300=450, a lead of 50, so home with 30 needs 21. "Fourth innings chase" sets home
// 250+250=500 against away 300+150=450, so away needs 51.
const TextCase kTextCases[] = {
    // Not started: before the first legal ball, whatever the state.
    {"not started", T20, P, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0, 0, 0, false, 0.0f, 0, "Match not started"},
    {"abandoned before a ball", T20, O, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, 0, 6, 0, 0, false, 1.0f, 0,
     "Match not started"},
    // Limited-overs results.
    {"wickets", T20, O, 1, {150, 151, 0, 0}, {120, 100, 0, 0}, 151, 1, 6, kAway, false, 0.0f, 0,
     "Eastvale won by 6 wickets"},
    {"one wicket", T20, O, 1, {150, 151, 0, 0}, {120, 119, 0, 0}, 151, 1, 1, kAway, false, 0.0f, 0,
     "Eastvale won by 1 wicket"},
    {"runs", T20, O, 1, {150, 127, 0, 0}, {120, 120, 0, 0}, 151, 2, 23, kHome, false, 0.0f, 0,
     "Northport won by 23 runs"},
    {"one run", T20, O, 1, {150, 149, 0, 0}, {120, 120, 0, 0}, 151, 2, 1, kHome, false, 0.0f, 0,
     "Northport won by 1 run"},
    {"D/L wickets", T20, O, 1, {150, 120, 0, 0}, {120, 80, 0, 0}, 118, 7, 4, kAway, true, 0.0f, 0,
     "Eastvale won by 4 wickets (D/L Method)"},
    {"D/L runs", T20, O, 1, {150, 100, 0, 0}, {120, 80, 0, 0}, 118, 8, 17, kHome, true, 0.0f, 0,
     "Northport won by 17 runs (D/L Method)"},
    {"better run rate", T20, O, 1, {150, 150, 0, 0}, {120, 110, 0, 0}, 151, 1, -25, kAway, false, 0.0f, 0,
     "Eastvale won by better run rate"},
    {"fewer wickets down", T20, O, 1, {150, 150, 0, 0}, {120, 120, 0, 0}, 151, 2, -50, kHome, false, 0.0f, 0,
     "Northport won on fewer wickets down"},
    {"coin toss", T20, O, 1, {150, 150, 0, 0}, {120, 120, 0, 0}, 151, 2, -125, kHome, false, 0.0f, 0,
     "Northport won on coin toss"},
    {"first-innings total in limited overs", T20, O, 1, {150, 150, 0, 0}, {120, 120, 0, 0}, 151, 2, -75, kHome,
     false, 0.0f, 0, "Northport won"},
    {"first-innings rate in limited overs", T20, O, 1, {150, 150, 0, 0}, {120, 120, 0, 0}, 151, 1, -100, kAway,
     false, 0.0f, 0, "Eastvale won"},
    {"tie", T20, O, 1, {150, 150, 0, 0}, {120, 120, 0, 0}, 151, 3, 0, 0, false, 0.0f, 0, "Match tied"},
    {"tie under D/L", T20, O, 1, {150, 110, 0, 0}, {120, 80, 0, 0}, 111, 3, 0, 0, true, 0.0f, 0,
     "Match tied (D/L Method)"},
    {"no result, second innings not begun", T20, O, 0, {40, 0, 0, 0}, {30, 0, 0, 0}, 0, 6, 0, 0, false, 0.0f, 0,
     "No result, match abandoned"},
    {"no result after the second innings began", T20, O, 1, {150, 20, 0, 0}, {120, 18, 0, 0}, 151, 6, 0, 0, false,
     0.0f, 0, "-"},
    {"finished match ignores the rain", T20, O, 1, {150, 151, 0, 0}, {120, 100, 0, 0}, 151, 1, 6, kAway, false,
     2.0f, 0, "Eastvale won by 6 wickets"},
    // Limited overs in play.
    {"first innings lead of none", T20, P, 0, {0, 0, 0, 0}, {5, 0, 0, 0}, 0, 0, 0, 0, false, 0.0f, 0,
     "Northport have scored 0 runs"},
    {"first innings lead of one", T20, P, 0, {1, 0, 0, 0}, {5, 0, 0, 0}, 0, 0, 0, 0, false, 0.0f, 0,
     "Northport have scored 1 run"},
    {"chase of ten from sixteen", T20, P, 1, {149, 140, 0, 0}, {120, 104, 0, 0}, 150, 0, 0, 0, false, 0.0f, 0,
     "Eastvale require another 10 runs to win from 16 balls"},
    {"chase of seventy", T20, P, 1, {149, 80, 0, 0}, {120, 6, 0, 0}, 150, 0, 0, 0, false, 0.0f, 0,
     "Eastvale require another 70 runs to win from 114 balls"},
    {"chase of eighty", T20, P, 1, {159, 80, 0, 0}, {120, 6, 0, 0}, 160, 0, 0, 0, false, 0.0f, 0,
     "Eastvale require another 80 runs to win from 114 balls"},
    {"chase of eighty-one", T20, P, 1, {160, 80, 0, 0}, {120, 6, 0, 0}, 161, 0, 0, 0, false, 0.0f, 0,
     "Eastvale require another 81 runs to win"},
    {"one run from the last ball", T20, P, 1, {149, 149, 0, 0}, {120, 119, 0, 0}, 150, 0, 0, 0, false, 0.0f, 0,
     "Eastvale require another 1 run to win from 1 ball"},
    {"one run from five balls", T20, P, 1, {149, 149, 0, 0}, {120, 115, 0, 0}, 150, 0, 0, 0, false, 0.0f, 0,
     "Eastvale require another 1 run to win from 5 balls"},
    {"five runs from the last ball", T20, P, 1, {149, 145, 0, 0}, {120, 119, 0, 0}, 150, 0, 0, 0, false, 0.0f, 0,
     "Eastvale require another 5 runs to win from 1 ball"},
    {"rain in play", T20, P, 1, {149, 140, 0, 0}, {120, 104, 0, 0}, 150, 0, 0, 0, false, 0.6f, 0,
     "Eastvale require another 10 runs to win from 16 balls. Rain stopped play"},
    // Multi-day results.
    {"multi-day wicket", FC, O, 3, {300, 250, 200, 251}, {600, 500, 400, 300}, 0, 1, 1, kAway, true, 0.0f, 0,
     "Eastvale won by 1 wicket"},
    {"multi-day wickets, no D/L note", FC, O, 3, {300, 250, 200, 251}, {600, 500, 400, 300}, 0, 1, 3, kAway, true,
     0.0f, 0, "Eastvale won by 3 wickets"},
    {"multi-day run", FC, O, 3, {300, 250, 200, 249}, {600, 500, 400, 300}, 0, 2, 1, kHome, false, 0.0f, 0,
     "Northport won by 1 run"},
    {"multi-day first-innings total", FC, O, 3, {300, 250, 200, 100}, {600, 500, 400, 300}, 0, 2, -75, kHome,
     false, 0.0f, 0, "Northport won by first innings total"},
    {"multi-day first-innings rate", FC, O, 3, {300, 250, 200, 100}, {600, 500, 400, 300}, 0, 1, -100, kAway,
     false, 0.0f, 0, "Eastvale won by first innings run rate"},
    {"innings and one run", FC, O, 3, {400, 150, 0, 249}, {600, 500, 0, 300}, 0, 5, 1, kHome, false, 0.0f, 401,
     "Northport won by an innings and 1 run"},
    {"innings and runs", FC, O, 3, {400, 150, 0, 200}, {600, 500, 0, 300}, 0, 5, 50, kHome, false, 0.0f, 401,
     "Northport won by an innings and 50 runs"},
    {"multi-day draw", FC, O, 3, {400, 150, 0, 200}, {600, 500, 0, 300}, 0, 4, 0, 0, false, 0.0f, 401,
     "Match drawn"},
    // Multi-day in play.
    {"first innings level at nought", FC, P, 0, {0, 0, 0, 0}, {12, 0, 0, 0}, 0, 0, 0, 0, false, 0.0f, 0,
     "Scores are level"},
    {"first innings one run", FC, P, 0, {1, 0, 0, 0}, {12, 0, 0, 0}, 0, 0, 0, 0, false, 0.0f, 0,
     "Northport lead by 1 run"},
    {"second innings one behind", FC, P, 1, {300, 299, 0, 0}, {600, 500, 0, 0}, 0, 0, 0, 0, false, 0.0f, 0,
     "Northport lead by 1 run"},
    {"second innings ahead", FC, P, 1, {300, 320, 0, 0}, {600, 500, 0, 0}, 0, 0, 0, 0, false, 0.0f, 0,
     "Eastvale lead by 20 runs"},
    {"third innings ahead", FC, P, 2, {300, 320, 40, 0}, {600, 500, 90, 0}, 0, 0, 0, 0, false, 0.0f, 0,
     "Northport lead by 20 runs"},
    {"third innings behind", FC, P, 2, {300, 320, 10, 0}, {600, 500, 30, 0}, 0, 0, 0, 0, false, 0.0f, 0,
     "Eastvale lead by 10 runs"},
    {"following on, fifty behind", FC, P, 3, {400, 150, 0, 200}, {600, 300, 0, 400}, 0, 0, 0, 0, false, 0.0f, 401,
     "Eastvale trail by 50 runs"},
    {"following on, one behind", FC, P, 3, {400, 150, 0, 249}, {600, 300, 0, 400}, 0, 0, 0, 0, false, 0.0f, 401,
     "Eastvale trail by 1 run"},
    {"following on, ahead", FC, P, 3, {400, 150, 0, 270}, {600, 300, 0, 400}, 0, 0, 0, 0, false, 0.0f, 401,
     "Eastvale lead by 20 runs"},
    {"fourth innings after the follow-on", FC, P, 2, {400, 150, 30, 300}, {600, 300, 50, 400}, 0, 0, 0, 0, false,
     0.0f, 401, "Northport need 21 more runs to win"},
    {"fourth innings chase", FC, P, 3, {250, 300, 250, 150}, {600, 500, 400, 300}, 0, 0, 0, 0, false, 0.0f, 0,
     "Eastvale need 51 more runs to win"},
    {"fourth innings level", FC, P, 3, {250, 300, 250, 200}, {600, 500, 400, 300}, 0, 0, 0, 0, false, 0.0f, 0,
     "Scores are level"},
    {"fourth innings already ahead", FC, P, 3, {250, 300, 250, 210}, {600, 500, 400, 300}, 0, 0, 0, 0, false, 0.0f,
     0, "-"},
    {"multi-day rain", FC, P, 1, {300, 299, 0, 0}, {600, 500, 0, 0}, 0, 0, 0, 0, false, 1.0f, 0,
     "Northport lead by 1 run. Rain stopped play"},
    // A type with no texts keeps the dash, rain note included.
    {"unknown type", 0, P, 1, {300, 299, 0, 0}, {600, 500, 0, 0}, 0, 0, 0, 0, false, 0.0f, 0, "-"},
    {"unknown type in rain", 0, P, 1, {300, 299, 0, 0}, {600, 500, 0, 0}, 0, 0, 0, 0, false, 1.0f, 0,
     "-. Rain stopped play"},
};

// Sets every field a row names on a freshly reset match and checks the text, reporting the row's
// name when it fails.
TEST_F(ResultTextsTest, ResultAndStateTexts)
{
    for (const TextCase& c : kTextCases) {
        // Reset for each row because setTotal never clears mb_started and rows leave result,
        // winner and rain fields behind.
        resetWorld();
        CMatch& m = *match;
        m.mi_type = c.type;
        m.mi_state = c.state;
        m.mi_curInnings = c.current;
        for (int32_t k = 0; k < 4; ++k)
            setTotal(m.mc_innings[k], c.totals[k], c.balls[k]);
        // Only slot 1 gets a target; multi-day rows leave it 0 and still expect chase texts worked
        // out from the totals.
        m.mc_innings[1].mi_target = c.target;
        m.mi_result = c.result;
        m.mi_margin = c.margin;
        m.mi_winner = c.winner;
        m.mb_dlApplied = c.dl ? 1 : 0;
        m.mc_conditions.mf_rain = c.rain;
        m.mi_followOn = c.followOn;
        // Compared at once because getResultText hands back a buffer that the next call
        // overwrites, as the following test shows.
        EXPECT_STREQ(m.getResultText(), c.expected) << c.name;
    }
}

// Two calls return the same pointer, and the first text is replaced in place, so a caller must
// copy the text before it asks for another.
TEST_F(ResultTextsTest, ResultTextIsOneSharedBuffer)
{
    CMatch& m = *match;
    setTotal(m.mc_innings[0], 120, 60);
    const char* first = m.getResultText();
    EXPECT_STREQ(first, "Northport have scored 120 runs");
    // With 61 balls the innings is still in play, so only the run count in the text changes.
    setTotal(m.mc_innings[0], 7, 61);
    EXPECT_EQ(m.getResultText(), first);
    EXPECT_STREQ(first, "Northport have scored 7 runs");
}

// An away name that fills its whole buffer still gives the full chase text followed by the rain
// note, with nothing cut off.
TEST_F(ResultTextsTest, LongestClubNameKeepsTheRainNote)
{
    std::memset(db_teams[1].ms_name, 'W', sizeof db_teams[1].ms_name - 1);
    // memset leaves no terminator, so the last byte is set to one by hand to keep the name one
    // character short of the buffer.
    db_teams[1].ms_name[sizeof db_teams[1].ms_name - 1] = '\0';
    CMatch& m = *match;
    setTotal(m.mc_innings[0], 149, 120);
    setTotal(m.mc_innings[1], 140, 104);
    m.mc_innings[1].mi_target = 150;
    m.mi_curInnings = 1;
    m.mc_conditions.mf_rain = 1.0f;
    const std::string name(sizeof db_teams[1].ms_name - 1, 'W');
    EXPECT_EQ(std::string(m.getResultText()),
              name + " require another 10 runs to win from 16 balls. Rain stopped play");
}

// ---------------------------------------------------------------------------
// First-innings totals

TEST_F(ResultTextsTest, InningsTotalsCountAnAllOutSideAtItsFullAllowance)
{
    // An innings that is all out counts at the full allowance of balls; one that is not all out
    // keeps the balls it faced.
    struct Case {
        int32_t wickets;
        int32_t balls;
        int32_t expectedBalls;
    };
    // 10 down after 273 balls counts as 300, the full 50 overs. 8 down after 300 stays 300, and 8
    // down after 273 stays 273, because only an all-out side is lifted.
    const Case cases[] = {{10, 273, 300}, {8, 300, 300}, {8, 273, 273}};
    for (const Case& c : cases) {
        CMatch& m = *match;
        m.mi_type = kMatchOdi;
        m.mc_innings[0].mi_overs = 50;
        m.mc_innings[1].mi_overs = 50;
        setTotal(m.mc_innings[0], 180, c.balls);
        setWickets(m.mc_innings[0], c.wickets);
        setTotal(m.mc_innings[1], 181, 250);
        setWickets(m.mc_innings[1], 4);
        // The totals hold runs then balls for mi_team1 in entries 0 and 1 and for mi_team2 in
        // entries 2 and 3.
        m.computeInningsTotals();
        EXPECT_EQ(m.mi_sideTotals[0], 180);
        EXPECT_EQ(m.mi_sideTotals[1], c.expectedBalls) << c.wickets << " down after " << c.balls;
        EXPECT_EQ(m.mi_sideTotals[2], 181);
        EXPECT_EQ(m.mi_sideTotals[3], 250);
    }
}

// After the swap mi_team1 is the away club, which batted in slot 1, so its 140 runs off 117 balls
// come first and slot 0's 160 off 120 come second.
TEST_F(ResultTextsTest, InningsTotalsFollowTheSideThatBattedFirst)
{
    CMatch& m = *match;
    std::swap(m.mi_team1, m.mi_team2);  // team 1 now bats second
    setTotal(m.mc_innings[0], 160, 120);
    setTotal(m.mc_innings[1], 140, 117);
    m.computeInningsTotals();
    EXPECT_EQ(m.mi_sideTotals[0], 140);
    EXPECT_EQ(m.mi_sideTotals[1], 117);
    EXPECT_EQ(m.mi_sideTotals[2], 160);
    EXPECT_EQ(m.mi_sideTotals[3], 120);
}

// ---------------------------------------------------------------------------
// Bonus points

TEST_F(ResultTextsTest, FirstInningsBonusPointsOfSystemOne)
{
    // System 1 in the only competition; the match's competition id is kLeague, which matches it.
    db_competitions[0].mi_pointsSystem = 1;
    CMatch& m = *match;
    m.mi_type = kMatchFirstClass;
    CInnings& first = m.mc_innings[0];
    setTotal(first, 260, 500);
    setWickets(first, 6);
    // Bonus points are laid out as batting for mi_team1 and mi_team2 in entries 0 and 1, then
    // bowling for them in 2 and 3; so home batting goes to 0 and away bowling to 3.
    m.updateBonusPoints();
    EXPECT_EQ(m.mi_bonusPoints[0], 2);  // home batting
    EXPECT_EQ(m.mi_bonusPoints[1], 0);
    EXPECT_EQ(m.mi_bonusPoints[2], 0);
    EXPECT_EQ(m.mi_bonusPoints[3], 2);  // away bowling

    // 110 whole overs still count; beyond them the points stand.
    setTotal(first, 410, 665);
    // At 665 balls, one short of 111 whole overs, 410 runs and 9 wickets still count and give 5
    // and 3.
    setWickets(first, 9);
    m.updateBonusPoints();
    EXPECT_EQ(m.mi_bonusPoints[0], 5);
    EXPECT_EQ(m.mi_bonusPoints[3], 3);
    // At 666 balls the innings has passed 110 overs, so 200 for 2 leaves the earlier 5 and 3 in
    // place.
    setTotal(first, 200, 666);
    setWickets(first, 2);
    m.updateBonusPoints();
    EXPECT_EQ(m.mi_bonusPoints[0], 5);
    EXPECT_EQ(m.mi_bonusPoints[3], 3);
}

TEST_F(ResultTextsTest, BonusPointScales)
{
    struct Case {
        int32_t system;
        int32_t runs;
        int32_t wickets;
        int32_t batting;
        int32_t bowling;
    };
    // System 1 gives a batting point at each of 200, 250, 300, 350 and 400 runs and a bowling
    // point at 3, 6 and 9 wickets. System 5 gives 100, 160 and 200 at 150, 180 and 200 runs and a
    // point for wickets at 3, 5, 7 and 9. Systems 0 and 2 give nothing.
    const Case cases[] = {
        {1, 199, 2, 0, 0}, {1, 200, 3, 1, 1}, {1, 249, 5, 1, 1}, {1, 250, 6, 2, 2}, {1, 300, 8, 3, 2},
        {1, 350, 9, 4, 3}, {1, 400, 10, 5, 3},
        {5, 149, 2, 0, 0}, {5, 150, 3, 100, 1}, {5, 180, 4, 160, 1}, {5, 200, 5, 200, 2}, {5, 200, 7, 200, 3},
        {5, 200, 9, 200, 4},
        {0, 400, 10, 0, 0}, {2, 400, 10, 0, 0},
    };
    for (const Case& c : cases) {
        resetWorld();
        db_competitions[0].mi_pointsSystem = c.system;
        CMatch& m = *match;
        // The away side bats in slot 1 here, so its runs go to entry 1 and home's wickets to entry
        // 2, while entries 0 and 3 stay 0.
        m.mi_curInnings = 1;
        setTotal(m.mc_innings[1], c.runs, 300);
        setWickets(m.mc_innings[1], c.wickets);
        m.updateBonusPoints();
        EXPECT_EQ(m.mi_bonusPoints[1], c.batting) << "system " << c.system << ", " << c.runs;
        EXPECT_EQ(m.mi_bonusPoints[2], c.bowling) << "system " << c.system << ", " << c.wickets << " wickets";
        EXPECT_EQ(m.mi_bonusPoints[0], 0);
        EXPECT_EQ(m.mi_bonusPoints[3], 0);
    }
}

TEST_F(ResultTextsTest, SystemFiveStopsAfterAHundredOvers)
{
    db_competitions[0].mi_pointsSystem = 5;
    CMatch& m = *match;
    // 605 balls is still inside the 101st over, so 180 runs give 160.
    setTotal(m.mc_innings[0], 180, 605);
    m.updateBonusPoints();
    EXPECT_EQ(m.mi_bonusPoints[0], 160);
    // 606 balls completes 101 overs; 250 would earn 200 but the points stay at 160.
    setTotal(m.mc_innings[0], 250, 606);
    m.updateBonusPoints();
    EXPECT_EQ(m.mi_bonusPoints[0], 160);
}

TEST_F(ResultTextsTest, TwentyOverGamesEarnTheirCompetitionsBonusPoints)
{
    db_competitions[0].mi_pointsSystem = 1;
    CMatch& m = *match;
    m.mi_type = kMatchT20i;
    // 205 runs give one batting point and 3 wickets one bowling point, so home batting and away
    // bowling get 1 each.
    setTotal(m.mc_innings[0], 205, 120);
    setWickets(m.mc_innings[0], 3);
    m.updateBonusPoints();
    EXPECT_EQ(m.mi_bonusPoints[0], 1);
    EXPECT_EQ(m.mi_bonusPoints[3], 1);

    // Second innings in play: the chasing side's points follow it; the
    // first innings' points stay.
    m.mi_curInnings = 1;
    // 150 runs earn no batting point for the away side, while 6 wickets give the home club 2
    // bowling points.
    setTotal(m.mc_innings[1], 150, 90);
    setWickets(m.mc_innings[1], 6);
    m.updateBonusPoints();
    EXPECT_EQ(m.mi_bonusPoints[0], 1);
    EXPECT_EQ(m.mi_bonusPoints[1], 0);
    EXPECT_EQ(m.mi_bonusPoints[2], 2);
    EXPECT_EQ(m.mi_bonusPoints[3], 1);

    // A later innings changes nothing.
    m.mi_curInnings = 2;
    // The third slot lies outside a twenty-over match's two innings, so even 400 runs leave the
    // home batting point at 1.
    setTotal(m.mc_innings[2], 400, 100);
    m.updateBonusPoints();
    EXPECT_EQ(m.mi_bonusPoints[0], 1);
}

TEST_F(ResultTextsTest, UnknownCompetitionReadsTheFirstCompetitionsSystem)
{
    db_competitions[0].mi_pointsSystem = 1;
    CMatch& m = *match;
    // No competition has id 321, yet system 1 of db_competitions[0] still applies, so 210 runs
    // give a point.
    m.mi_competition = 321;
    setTotal(m.mc_innings[0], 210, 100);
    m.updateBonusPoints();
    EXPECT_EQ(m.mi_bonusPoints[0], 1);

    // No competitions at all: none awarded.
    db_competitions.clear();
    // Cleared by hand so the check shows that nothing is awarded, not the 1 left by the previous
    // call.
    m.mi_bonusPoints[0] = 0;
    m.updateBonusPoints();
    EXPECT_EQ(m.mi_bonusPoints[0], 0);
}

TEST_F(ResultTextsTest, OneDaySeriesBonusForAHeavyWin)
{
    struct Case {
        const char* name;
        int32_t winner;         // team 1 (kHome) or team 2 (kAway)
        bool winnerBatsFirst;
        int32_t loserRuns;
        int32_t loserWickets;
        bool awarded;
    };
    // Rates are whole runs per whole over, and the winner's must be more than 1.25 times the
    // loser's. 250/50 gives 5. 180 all out counts at 50 overs, giving 3, and 5/3 is above 1.25.
    // 210/8 gives 4, and 5/4 is exactly 1.25, so no point.
    const Case cases[] = {
        {"250/5 against 180 all out", kHome, true, 180, 10, true},
        {"250/5 against 210/8: exactly 1.25", kHome, true, 210, 8, false},
        {"team 1 batting second", kHome, false, 180, 10, true},
        {"team 2 batting first", kAway, true, 180, 10, true},
        {"team 2 batting second, exactly 1.25", kAway, false, 210, 8, false},
        // 45 all out is a whole rate of 0: no quotient, no point, whichever
        // side batted first.
        {"team 1 batting first against a rate of 0", kHome, true, 45, 10, false},
        {"team 1 batting second against a rate of 0", kHome, false, 45, 10, false},
        {"team 2 batting first against a rate of 0", kAway, true, 45, 10, false},
        {"team 2 batting second against a rate of 0", kAway, false, 45, 10, false},
    };
    for (const Case& c : cases) {
        resetWorld();
        CMatch& m = *match;
        m.mi_type = kMatchOdi;
        m.mi_competition = kSeries;
        m.mi_state = kStateMatchOver;
        m.mi_curInnings = 1;
        m.mi_winner = c.winner;
        // Team id of the losing side, used to set batting and fielding teams on the two innings
        // whichever order they batted in.
        const int32_t loserSide = c.winner == kHome ? kAway : kHome;
        // The winner made 250 for 5 in 50 overs.
        CInnings& winner = m.mc_innings[c.winnerBatsFirst ? 0 : 1];
        CInnings& loser = m.mc_innings[c.winnerBatsFirst ? 1 : 0];
        // Chained assignments give each innings a consistent batting and fielding pair for the
        // chosen order.
        winner.mi_battingTeam = loser.mi_fieldingTeam = c.winner;
        loser.mi_battingTeam = winner.mi_fieldingTeam = loserSide;
        setTotal(winner, 250, 300);
        setWickets(winner, 5);
        // An all-out loser faces 273 balls, so a point is awarded only when its rate is taken over
        // the full 50 overs; counted over 45 overs, 180 runs would give 4 and no point.
        setTotal(loser, c.loserRuns, c.loserWickets == 10 ? 273 : 300);
        setWickets(loser, c.loserWickets);
        m.updateBonusPoints();
        // The point lands in the batting entry of the winner's team, chosen from mi_team1 and not
        // from the slot the winner batted in.
        const int32_t slot = c.winner == m.mi_team1 ? 0 : 1;
        EXPECT_EQ(m.mi_bonusPoints[slot], c.awarded ? 1 : 0) << c.name;
        EXPECT_EQ(m.mi_bonusPoints[1 - slot], 0) << c.name;
        // The series bonus never touches the bowling entries.
        EXPECT_EQ(m.mi_bonusPoints[2] + m.mi_bonusPoints[3], 0) << c.name;
    }

    // A side that scored inside its first over and batted no further has no
    // whole rate either: no point, and no division by its overs.
    resetWorld();
    CMatch& m = *match;
    m.mi_type = kMatchOdi;
    m.mi_competition = kSeries;
    m.mi_state = kStateMatchOver;
    m.mi_curInnings = 1;
    m.mi_winner = kHome;
    CInnings& winner = m.mc_innings[0];
    CInnings& loser = m.mc_innings[1];
    winner.mi_battingTeam = loser.mi_fieldingTeam = kHome;
    loser.mi_battingTeam = winner.mi_fieldingTeam = kAway;
    setTotal(winner, 250, 300);
    setWickets(winner, 5);
    // 5 balls is zero whole overs, so this side has no whole rate to compare against.
    setTotal(loser, 9, 5);
    setWickets(loser, 1);
    m.updateBonusPoints();
    EXPECT_EQ(m.mi_bonusPoints[0] + m.mi_bonusPoints[1], 0);
}

TEST_F(ResultTextsTest, SeriesBonusOnlyForAFinishedOneDayInternational)
{
    // 250 off 300 balls against 100 off 300 gives rates of 5 and 2, well above 1.25, so only the
    // match type and state decide the point.
    CMatch& m = *match;
    m.mi_competition = kSeries;
    m.mi_winner = kHome;
    setTotal(m.mc_innings[0], 250, 300);
    setTotal(m.mc_innings[1], 100, 300);
    // A finished twenty-over match earns no series point.
    m.mi_type = kMatchT20i;
    m.mi_state = kStateMatchOver;
    m.updateBonusPoints();
    EXPECT_EQ(m.mi_bonusPoints[0], 0);
    m.mi_type = kMatchOdi;
    // A one-day international still in play earns none either.
    m.mi_state = kStatePlay;
    m.updateBonusPoints();
    EXPECT_EQ(m.mi_bonusPoints[0], 0);
    m.mi_state = kStateMatchOver;
    m.updateBonusPoints();
    EXPECT_EQ(m.mi_bonusPoints[0], 1);
}

// ---------------------------------------------------------------------------
// Result news

class ResultNewsTest : public ResultTextsTest {
protected:
    // Three career coaches (the user's is coach 1) and the finished match as
    // the only match of the day. In the tournament career every coach hears
    // every match report.
    void resetWorld() override
    {
        // The base reset runs first because it replaces match; only then can db_matches hold the
        // new pointer.
        ResultTextsTest::resetWorld();
        db_coaches.assign(3, CCoach());
        m_game.mi_userCoach = 1;
        m_game.mi_gameMode = kGameModeTournamentCareer;
        match->mi_state = kStateMatchOver;
        // The one finished match sits at index 0, the index the tests pass to postMatchResultNews.
        db_matches.assign(1, match.get());
    }

    // The items filed with a coach, and what reached his inbox.
    size_t filed(int32_t coach) { return db_coaches[static_cast<size_t>(coach)].mc_news.size(); }
    size_t messages(int32_t coach) { return db_coaches[static_cast<size_t>(coach)].mc_messages.size(); }
    // Callers check filed(coach) first, because front() needs a list that is not empty.
    const CNewsItem& item(int32_t coach) { return db_coaches[static_cast<size_t>(coach)].mc_news.front(); }
};

TEST_F(ResultNewsTest, DefendedTotalNamesTheFirstOfTheBestBowlers)
{
    CMatch& m = *match;
    setTotal(m.mc_innings[0], 160, 120);
    setTotal(m.mc_innings[1], 120, 117);
    m.mi_result = 2;
    m.mi_margin = 40;
    m.mi_winner = kHome;
    CInnings& chase = m.mc_innings[1];
    chase.mc_bowling[2].mi_wickets = 4;
    chase.mc_bowling[2].mi_runs = 30;
    chase.mc_bowling[5].mi_wickets = 4;
    chase.mc_bowling[5].mi_runs = 12;
    // Index 0 into db_matches, the finished match set up by the fixture.
    postMatchResultNews(0);

    ASSERT_EQ(filed(0), 1u);
    ASSERT_EQ(filed(2), 1u);
    const CNewsItem& news = item(0);
    EXPECT_EQ(news.mi_kind, 2021);
    EXPECT_EQ(news.mi_bodyKind, 2021);
    EXPECT_EQ(news.mi_spareA, kNewsUnset);
    EXPECT_EQ(news.mi_spareB, kNewsUnset);
    EXPECT_EQ(news.mi_player1, chase.mc_bowling[2].mi_player);
    // number1 carries the star's runs conceded and number2 his wickets.
    EXPECT_EQ(news.mi_number1, 30);
    EXPECT_EQ(news.mi_number2, 4);
    EXPECT_EQ(news.mb_flag, 1);
    EXPECT_EQ(news.mi_side1, kHome);
    EXPECT_EQ(news.mi_side2, kAway);
    EXPECT_EQ(news.mi_competition, kLeague);
    EXPECT_EQ(news.mi_match, 77);
    EXPECT_EQ(news.mi_day, 14);
    EXPECT_EQ(news.mi_month, 6);
    EXPECT_EQ(news.mi_year, 2012);
    ASSERT_EQ(news.mv_entries.size(), 3u);
    EXPECT_EQ(news.mv_entries[0].mi_kind, NEWS_ENTRY_MATCH);
    EXPECT_EQ(news.mv_entries[0].mi_value, 77);
    EXPECT_EQ(news.mv_entries[1].mi_kind, NEWS_ENTRY_EVENT);
    EXPECT_EQ(news.mv_entries[1].mi_value, kLeague);
    EXPECT_EQ(news.mv_entries[2].mi_kind, NEWS_ENTRY_PLAYER);
    EXPECT_EQ(news.mv_entries[2].mi_value, chase.mc_bowling[2].mi_player);

    // The user's coach has it in his messages of the day at once, once.
    EXPECT_EQ(filed(1), 0u);
    EXPECT_EQ(messages(1), 1u);
    EXPECT_EQ(messages(0), 0u);

    // The top performers of both first innings are filled on the way.
    EXPECT_EQ(m.mc_innings[1].mi_topBowlers[0], 5);
}

TEST_F(ResultNewsTest, StarPerformerThresholds)
{
    struct Case {
        const char* name;
        int32_t firstTotal;
        int32_t chaseTotal;
        int32_t bestRuns;          // chase's top scorer (line 3)
        int32_t bestDismissal;
        int32_t bestWickets;       // chase's best bowler (line 1)
        int32_t kind;
        int32_t flag;
    };
    // A top score of 40 gives no star and 41 does; a not-out star has flag 0 and a dismissed one
    // flag 1. A tie for the winner goes to the chasing side, and defending bowlers need 3 wickets.
    const Case cases[] = {
        {"top scorer of 40 in a winning chase", 150, 151, 40, kHowOutNotOut, 0, 20022, 0},
        {"top scorer of 41 not out", 150, 151, 41, kHowOutNotOut, 0, 2020, 0},
        {"top scorer of 41, out", 150, 151, 41, kHowOutCaught, 0, 2020, 1},
        {"level scores go to the chase", 150, 150, 60, kHowOutBowled, 5, 2020, 1},
        {"two wickets defending", 150, 120, 60, kHowOutBowled, 2, 20022, 0},
        {"three wickets defending", 150, 120, 60, kHowOutBowled, 3, 2021, 1},
    };
    for (const Case& c : cases) {
        resetWorld();
        CMatch& m = *match;
        // Reaching or passing the first total counts as a chase win with result 1; anything less
        // is a defence with result 2.
        m.mi_result = c.chaseTotal >= c.firstTotal ? 1 : 2;
        m.mi_winner = c.chaseTotal >= c.firstTotal ? kAway : kHome;
        CInnings& chase = m.mc_innings[1];
        chase.mc_batting[3].mi_strokes[0] = c.bestRuns;
        chase.mc_batting[3].mi_dismissal = c.bestDismissal;
        chase.mc_batting[5].mi_strokes[0] = c.bestRuns;  // equal later line: the first one wins
        chase.mc_batting[5].mi_dismissal = kHowOutNotOut;
        chase.mc_bowling[1].mi_wickets = c.bestWickets;
        setTotal(m.mc_innings[0], c.firstTotal, 120);
        // Byes make up the rest, so the total still equals chaseTotal; for example 151-2*41=69
        // byes plus 41 and 41.
        setTotal(chase, c.chaseTotal - 2 * c.bestRuns, 110);
        postMatchResultNews(0);
        ASSERT_EQ(filed(0), 1u) << c.name;
        EXPECT_EQ(item(0).mi_kind, c.kind) << c.name;
        EXPECT_EQ(item(0).mb_flag, c.flag) << c.name;
        if (c.kind == 2020) {
            EXPECT_EQ(item(0).mi_player1, chase.mc_batting[3].mi_player) << c.name;
            EXPECT_EQ(item(0).mi_number1, c.bestRuns) << c.name;
        }
        if (c.kind == 20022) {
            EXPECT_EQ(item(0).mv_entries.size(), 2u) << c.name;
        }
    }
}

TEST_F(ResultNewsTest, MultiDayMatchesHaveNoStar)
{
    CMatch& m = *match;
    m.mi_type = kMatchFirstClass;
    m.mi_result = 1;
    m.mi_winner = kAway;
    // 30 runs for a batter, below the star threshold in the twenty-over cases, and a first-class
    // match gives kind 20022 with no player named.
    m.mc_innings[1].mc_batting[0].mi_strokes[3] = 30;
    postMatchResultNews(0);
    ASSERT_EQ(filed(0), 1u);
    EXPECT_EQ(item(0).mi_kind, 20022);
    EXPECT_EQ(item(0).mi_player1, 0);
}

TEST_F(ResultNewsTest, NothingForUnfinishedTiedDrawnOrAbandonedMatches)
{
    // The result codes that the text table pairs with a tie, a draw and an abandoned match.
    const int32_t results[] = {3, 4, 6};
    for (int32_t result : results) {
        resetWorld();
        match->mi_result = result;
        postMatchResultNews(0);
        EXPECT_EQ(filed(0) + filed(1) + filed(2), 0u) << result;
        EXPECT_EQ(messages(1), 0u) << result;
    }
    // Reuses the world left by the last loop pass, where nothing was filed, and checks that a win
    // recorded at close of play is not reported yet.
    match->mi_state = kStateCloseOfPlay;
    match->mi_result = 1;
    match->mi_winner = kHome;
    postMatchResultNews(0);
    EXPECT_EQ(filed(0), 0u);
    EXPECT_EQ(messages(1), 0u);
}

TEST_F(ResultNewsTest, NoWinnerNamesTheFieldingSideFirst)
{
    CMatch& m = *match;
    // Result 8 with no winner: the first side in the item is the match's fielding team and the
    // second its batting team.
    m.mi_result = 8;
    m.mi_winner = 0;
    m.mi_battingTeam = kAway;
    m.mi_fieldingTeam = kHome;
    postMatchResultNews(0);
    ASSERT_EQ(filed(0), 1u);
    EXPECT_EQ(item(0).mi_side1, kHome);
    EXPECT_EQ(item(0).mi_side2, kAway);
}

TEST_F(ResultNewsTest, AnIndexOutsideTheMatchesIsLoggedAndSkipped)
{
    match->mi_result = 1;
    match->mi_winner = kHome;
    startLogCapture();
    // With one match, both 1 and -1 fall outside db_matches; only the message for 1 is checked,
    // and neither call files anything.
    postMatchResultNews(1);
    postMatchResultNews(-1);
    EXPECT_TRUE(logContains("no match 1 for the result news"));
    stopLogCapture();
    EXPECT_EQ(filed(0), 0u);
}

TEST_F(ResultNewsTest, AMissingUserCoachStillFilesTheNews)
{
    match->mi_result = 1;
    match->mi_winner = kAway;
    // Coach 9 does not exist among the three coaches; the miss is logged and the news is still
    // filed.
    m_game.mi_userCoach = 9;
    startLogCapture();
    postMatchResultNews(0);
    EXPECT_TRUE(logContains("no user coach 9"));
    stopLogCapture();
    EXPECT_EQ(filed(0), 1u);
    // With no user coach found, coach 1 has the item filed like the others, not sent to its
    // messages.
    EXPECT_EQ(filed(1), 1u);
}

} // namespace
