// Match titles, how-out words, event-log lines, top performers with their
// texts, highlight selections and the wagon-wheel list.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "world/cricket.h"
#include "data/tables.h"
#include "match/match_hud.h"
#include "match/display.h"
#include "match/match.h"
#include "match/match_texts.h"
#include "platform/log.h"
#include "platform/random.h"
#include "match/match_day_globals.h"

namespace {

// Team ids for the home and away sides, country ids for the series' host and visitor, and the ids
// placed in the competition and series tables that SetUp builds; the title cases key on these.
constexpr int32_t kHome = 1001;
constexpr int32_t kAway = 1002;
constexpr int32_t kHost = 3;
constexpr int32_t kVisitor = 7;
constexpr int32_t kLeague = 12;
constexpr int32_t kTournament = 505;
constexpr int32_t kPlate = 550;
constexpr int32_t kSeries = 600;

const char* const kSurnames[22] = {"Ash",   "Birch", "Cedar", "Dale",  "Elm",   "Fenn",  "Gorse", "Hazel",
                                   "Ivy",   "Juniper", "Kale", "Larch", "Maple", "Nettle", "Oak",  "Pine",
                                   "Quill", "Rowan", "Sedge", "Thorn", "Umber", "Vetch"};

// Swaps the global tables and game pointers for a small known world in SetUp and puts the
// originals back in TearDown, so each test starts from the same data and leaves nothing behind.
class MatchTextsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The originals are moved out before the globals are refilled, and TearDown moves them
        // back, so both lists must name the same globals.
        m_teams = std::move(db_teams);
        m_countries = std::move(db_countries);
        m_competitions = std::move(db_competitions);
        m_series = std::move(db_series);
        m_players = std::move(db_players);
        m_playerCount = g_playerCount;
        m_cricket = g_cricket;
        m_selectedInnings = g_selectedInnings;

        db_teams.assign(2, CTeam());
        db_teams[0].mi_id = kHome;
        // snprintf bounded by the buffer size keeps each name inside its fixed char array and
        // terminated.
        snprintf(db_teams[0].ms_name, sizeof db_teams[0].ms_name, "Northport");
        db_teams[1].mi_id = kAway;
        snprintf(db_teams[1].ms_name, sizeof db_teams[1].ms_name, "Eastvale");

        db_countries.assign(2, CCountry());
        db_countries[0].mi_id = kHost;
        snprintf(db_countries[0].ms_name, sizeof db_countries[0].ms_name, "Hostland");
        // Series titles take the host from its parent name: kSeries reads "Visitoria in Hostia",
        // the visitor's name followed by the host's parent name.
        snprintf(db_countries[0].ms_parentName, sizeof db_countries[0].ms_parentName, "Hostia");
        db_countries[1].mi_id = kVisitor;
        snprintf(db_countries[1].ms_name, sizeof db_countries[1].ms_name, "Visitoria");
        snprintf(db_countries[1].ms_parentName, sizeof db_countries[1].ms_parentName, "Visitorian");

        // Order matters here: a title for an id not in this table falls back to its first entry,
        // Northern League.
        const std::pair<int32_t, const char*> competitions[] = {
            {kLeague, "Northern League"}, {kTournament, "Twenty Cup"}, {kPlate, "Plate Trophy"}};
        for (const auto& [id, name] : competitions) {
            CCompetition c;
            c.mi_id = id;
            snprintf(c.ms_name, sizeof c.ms_name, "%s", name);
            db_competitions.push_back(c);
        }

        db_series.assign(1, CSeries());
        db_series[0].mi_id = kSeries;
        // Side 1 is the host country and side 2 the visitor, which gives the "Visitoria in Hostia"
        // wording.
        db_series[0].mi_side1 = kHost;
        db_series[0].mi_side2 = kVisitor;

        db_players.assign(22, CPlayer());
        // Each player's id equals its index and its initial is 'A' plus that index, so player 4 is
        // E Elm; ids such as 500 or 999 lie outside these 22 and drive the error-path tests.
        for (int32_t k = 0; k < 22; ++k) {
            db_players[k].mi_id = k;
            snprintf(db_players[k].ms_surname, sizeof db_players[k].ms_surname, "%s", kSurnames[k]);
            snprintf(db_players[k].ms_initials, sizeof db_players[k].ms_initials, "%c", 'A' + k);
        }
        g_playerCount = 22;

        // Texts read the game mode through g_cricket, so pointing it at the fixture's own game
        // lets a test switch modes while the saved pointer stays untouched.
        g_cricket = &m_game;
        m_game.mi_gameMode = kGameModeTournamentCareer;

        match = std::make_unique<CMatch>();
        CMatch& m = *match;
        m.mi_id = 41;
        m.mi_type = kMatchT20i;
        m.mi_team1 = kHome;
        m.mi_team2 = kAway;
        for (int32_t slot = 0; slot < 4; ++slot) {
            const bool homeBats = slot % 2 == 0;
            CInnings& innings = m.mc_innings[slot];
            // Each innings points back at the match that holds it.
            innings.mp_match = &m;
            innings.mi_battingTeam = homeBats ? kHome : kAway;
            innings.mi_fieldingTeam = homeBats ? kAway : kHome;
            for (int32_t k = 0; k < 11; ++k) {
                innings.mc_batting[k].mi_player = homeBats ? k : 11 + k;
                innings.mc_bowling[k].mi_player = homeBats ? 11 + k : k;
            }
        }
    }

    void TearDown() override
    {
        // The highlight queue and HUD flag are globals that getHighlightsText fills and queued()
        // reads, so they are cleared before the next test runs.
        clearBallAnimationQueue();
        g_hudMessageShown = 0;
        g_selectedInnings = m_selectedInnings;
        db_teams = std::move(m_teams);
        db_countries = std::move(m_countries);
        db_competitions = std::move(m_competitions);
        db_series = std::move(m_series);
        db_players = std::move(m_players);
        g_playerCount = m_playerCount;
        g_cricket = m_cricket;
    }

    // One ball: a view record and its summary in the innings of its slot.
    // Returns the ball record's index.
    int32_t addBall(int32_t slot, int32_t bowler, int32_t striker, int32_t nonStriker, int32_t outcome, int32_t runs,
                    int32_t day = 0, int32_t session = 0, bool marked = false)
    {
        // The new record's index is stored in its summary, so the summary and the record can be
        // matched up.
        CMatch& m = *match;
        CMatchViewRecord record;
        record.mi_innings = slot;
        record.mi_striker = striker;
        record.mi_bowler = bowler;
        record.mi_runs = runs;
        record.mb_highlight = marked ? 1 : 0;
        m.mvo_ballRecords.push_back(record);
        // Taken after push_back, so it is the new record's position.
        const int32_t index = static_cast<int32_t>(m.mvo_ballRecords.size()) - 1;
        addSummary(slot, bowler, striker, nonStriker, outcome, runs, day, session, index);
        return index;
    }

    void addSummary(int32_t slot, int32_t bowler, int32_t striker, int32_t nonStriker, int32_t outcome,
                    int32_t runs, int32_t day, int32_t session, int32_t ballRecord)
    {
        // Writes a summary only, so a test can point it at any ball record index, including one
        // past the end or -1, without adding a record.
        CInningsSummary s;
        s.mi_fields[kSumKind] = 1;
        s.mi_fields[kSumBowler] = bowler;
        s.mi_fields[kSumBatsman] = striker;
        s.mi_fields[kSumNonStriker] = nonStriker;
        s.mi_fields[kSumOutcome] = outcome;
        s.mi_fields[kSumRuns] = runs;
        s.mi_fields[kSumDay] = day;
        s.mi_fields[kSumSession] = session;
        s.mi_fields[kSumInnings] = slot;
        s.mi_fields[kSumBallRecord] = ballRecord;
        match->mc_innings[slot].mvo_summaries.push_back(s);
    }

    // The ball-record indices in the queue, front (newest) first.
    static std::vector<int32_t> queued()
    {
        // Reads the global queue, so the result reflects only the most recent getHighlightsText
        // call.
        std::vector<int32_t> balls;
        for (const CBallAnimationRef& ref : g_ballAnimationQueue)
            balls.push_back(ref.mi_ballRecord);
        return balls;
    }

    // Rebuilt in every SetUp; tests reach the match through this pointer.
    std::unique_ptr<CMatch> match;
    CCricket m_game;

private:
    // Originals saved by SetUp and restored by TearDown.
    std::vector<CTeam> m_teams;
    std::vector<CCountry> m_countries;
    std::vector<CCompetition> m_competitions;
    std::vector<CSeries> m_series;
    std::vector<CPlayer> m_players;
    int32_t m_playerCount = 0;
    CCricket* m_cricket = nullptr;
    int m_selectedInnings = -1;
};

// ---------------------------------------------------------------------------
// Titles

struct TitleCase {
    // The four status values are written to db_countries[0] (host) and db_countries[1] (visitor)
    // before each title is requested.
    int32_t competition;
    int32_t round;
    int32_t hostTest;
    int32_t visitorTest;
    int32_t hostOdi;
    int32_t visitorOdi;
    const char* expected;
};

// Rounds -90, -87 and -84 add Final, Semi Final and Quarter Final, while -81 and positive rounds
// add nothing. For kSeries, rounds -70 to -61 number the match as round plus 71 (-68 gives 3rd),
// -60 to -51 as round plus 61 (-59 gives 2nd), and -50 to -41 as round plus 51 (-47 gives 4th).
// Whether it reads Test, ODI, T20 or Match follows the row's status values. Rounds -71 and 0 give
// the bare series name.
const TitleCase kTitleCases[] = {
    {kLeague, -90, 1, 1, 1, 1, "Northern League Final"},
    {kLeague, -87, 1, 1, 1, 1, "Northern League Semi Final"},
    {kLeague, -84, 1, 1, 1, 1, "Northern League Quarter Final"},
    {kLeague, 3, 1, 1, 1, 1, "Northern League"},
    {kLeague, -81, 1, 1, 1, 1, "Northern League"},
    {kTournament, -90, 1, 1, 1, 1, "Twenty Cup Final"},
    {kPlate, 0, 1, 1, 1, 1, "Plate Trophy"},
    {321, 0, 1, 1, 1, 1, "Northern League"},  // unknown id: the first competition
    {494, 0, 1, 1, 1, 1, "Friendly Match"},
    {496, -90, 1, 1, 1, 1, "Friendly Match"},
    {499, 0, 1, 1, 1, 1, "Friendly Match"},
    {502, 0, 1, 1, 1, 1, "3 Day Tour Match"},
    {503, 0, 1, 1, 1, 1, "One Day Tour Match"},
    {504, 0, 1, 1, 1, 1, "4 Day Tour Match"},
    {509, -90, 1, 1, 1, 1, "T20 International"},
    {490, 0, 1, 1, 1, 1, "-"},
    {493, 0, 1, 1, 1, 1, "-"},
    {500, 0, 1, 1, 1, 1, "-"},
    {501, 0, 1, 1, 1, 1, "-"},
    {551, 0, 1, 1, 1, 1, "-"},
    {599, -90, 1, 1, 1, 1, "-"},
    {kSeries, -70, 1, 1, 1, 1, "Visitoria in Hostia Test Series, 1st Test"},
    {kSeries, -68, 1, 1, 1, 1, "Visitoria in Hostia Test Series, 3rd Test"},
    {kSeries, -68, 1, 0, 1, 1, "Visitoria in Hostia Series, 3rd Match"},
    {kSeries, -64, 0, 1, 1, 1, "Visitoria in Hostia Series, 7th Match"},
    {kSeries, -60, 0, 0, 4, 1, "Visitoria in Hostia ODI Series, 1st ODI"},
    {kSeries, -59, 1, 1, 1, 5, "Visitoria in Hostia Series, 2nd Match"},
    {kSeries, -54, 1, 1, 5, 1, "Visitoria in Hostia Series, 7th Match"},
    {kSeries, -50, 0, 0, 5, 5, "Visitoria in Hostia T20 Series, 1st T20"},
    {kSeries, -47, 0, 0, 5, 5, "Visitoria in Hostia T20 Series, 4th T20"},
    {kSeries, -44, 1, 1, 1, 1, "Visitoria in Hostia T20 Series, 7th T20"},
    {kSeries, -71, 1, 1, 1, 1, "Visitoria in Hostia"},
    {kSeries, 0, 1, 1, 1, 1, "Visitoria in Hostia"},
};

TEST_F(MatchTextsTest, TitlesByCompetitionAndRound)
{
    // A single loop covers the whole table; the streamed competition and round name the failing
    // row.
    for (const TitleCase& c : kTitleCases) {
        match->mi_competition = c.competition;
        match->mi_round = c.round;
        db_countries[0].mi_testStatus = c.hostTest;
        db_countries[1].mi_testStatus = c.visitorTest;
        db_countries[0].mi_odiStatus = c.hostOdi;
        db_countries[1].mi_odiStatus = c.visitorOdi;
        EXPECT_STREQ(match->getTitle(), c.expected) << c.competition << " round " << c.round;
    }
}

TEST_F(MatchTextsTest, CustomSeriesTitleWhateverTheMatch)
{
    // Custom series mode gives the same title whatever the competition; id 500 on its own would
    // give "-".
    m_game.mi_gameMode = kGameModeCustomSeries;
    match->mi_competition = 500;
    EXPECT_STREQ(match->getTitle(), "International Series");
}

TEST_F(MatchTextsTest, TitleWithoutTablesKeepsTheDash)
{
    // With both tables empty, even a league or series id gives "-", unlike an unknown id with a
    // filled table, which falls back to the first competition.
    db_competitions.clear();
    db_series.clear();
    match->mi_competition = kLeague;
    EXPECT_STREQ(match->getTitle(), "-");
    match->mi_competition = kSeries;
    EXPECT_STREQ(match->getTitle(), "-");
}

// ---------------------------------------------------------------------------
// How-out words

TEST_F(MatchTextsTest, HowOutWords)
{
    // Codes 1 to 11 each have a short and a long word, and -1 reads "Not Out" in both forms; 0, 12
    // and -2 give a single space.
    const struct {
        int32_t code;
        const char* shortWord;
        const char* longWord;
    } cases[] = {
        {1, "b", "Bowled"},        {2, "c", "Caught"},
        {3, "lbw", "LBW"},         {4, "st", "Stumped"},
        {5, "run out", "Run Out"}, {6, "handled ball", "Handled Ball"},
        {7, "hit wicket", "Hit Wicket"}, {8, "hit ball twice", "Hit Ball twice"},
        {9, "obst field", "Obst field"}, {10, "timed out", "Timed out"},
        {11, "retired out", "Retired out"}, {-1, "Not Out", "Not Out"},
        {0, " ", " "},             {12, " ", " "},
        {-2, " ", " "},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(howOutShortText(c.code), c.shortWord) << c.code;
        EXPECT_STREQ(howOutLongText(c.code), c.longWord) << c.code;
    }
}

// ---------------------------------------------------------------------------
// Event texts

TEST_F(MatchTextsTest, EventLines)
{
    // The milestone lines use the player's full name from getFullName while the other lines use
    // bare surnames, so the expected milestone texts are built from it.
    const std::string fullName = db_players[4].getFullName();
    // Field lists by kind, as the expected texts show. 3002 takes an innings number (-1 for none;
    // 4 gives a blank) and a team or country id. 3004 takes a team, runs, wickets, overs, balls,
    // two player-score pairs and a break code from 1 to 3 (4 gives a blank). 3005 writes "ball",
    // "minute" and "4" in the singular only at 1. 3007 takes a wicket number, runs, balls, two
    // player-score pairs and extras. 3101 shows bounce and turn in tenths, so 65 reads 6.5.
    const struct {
        CMatchEvent event;
        std::string expected;
    } cases[] = {
        {{3001, {2}}, "Day 2"},
        {{3002, {-1, kHome}}, "Northport innings"},
        {{3002, {1, kAway}}, "Eastvale 1st innings"},
        {{3002, {2, kVisitor}}, "Visitoria 2nd innings"},
        {{3002, {4, kHome}}, " "},
        {{3004, {kHome, 120, 3, 30, 2, 0, 45, 1, 12, 1}}, "Lunch: Northport 120/3 after 30.2 overs (Ash 45, Birch 12)"},
        {{3004, {kAway, 80, 1, 20, 0, 11, 40, 12, 30, 2}}, "Tea: Eastvale 80/1 after 20.0 overs (Larch 40, Maple 30)"},
        {{3004, {kHome, 300, 7, 90, 0, 5, 10, 6, 2, 3}},
         "End of Day: Northport 300/7 after 90.0 overs (Fenn 10, Gorse 2)"},
        {{3004, {kHome, 300, 7, 90, 0, 5, 10, 6, 2, 4}}, " "},
        {{3005, {4, 100, 120, 150, 9, 2}}, fullName + " 100: 120 balls, 150 minutes (9 x 4's, 2 x 6's)"},
        {{3005, {4, 50, 61, 70, 1, 1}}, fullName + " 50: 61 balls, 70 minutes (1 x 4, 1 x 6)"},
        {{3005, {4, 50, 1, 1, 0, 8}}, fullName + " 50: 1 ball, 1 minute (0 x 4's, 8 x 6's)"},
        {{3006, {kAway, 250, 4, 80, 0, 13, 70, 14, 22}},
         "New Ball Taken: Eastvale 250/4 after 80.0 overs (Nettle 70, Oak 22)"},
        {{3007, {1, 50, 61, 0, 20, 1, 28, 2}}, "1st Wicket: 50 runs in 61 balls (Ash 20, Birch 28, Extras 2)"},
        {{3007, {2, 100, 90, 1, 60, 2, 35, 5}}, "2nd Wicket: 100 runs in 90 balls (Birch 60, Cedar 35, Extras 5)"},
        {{3007, {3, 50, 40, 2, 25, 3, 25, 0}}, "3rd Wicket: 50 runs in 40 balls (Cedar 25, Dale 25, Extras 0)"},
        {{3007, {4, 50, 40, 3, 25, 4, 25, 0}}, "4th Wicket: 50 runs in 40 balls (Dale 25, Elm 25, Extras 0)"},
        {{3007, {10, 50, 40, 9, 25, 10, 25, 0}}, "10th Wicket: 50 runs in 40 balls (Juniper 25, Kale 25, Extras 0)"},
        {{3008, {0, 6, 0}}, "1st Powerplay Taken after 6.0 overs"},
        {{3008, {1, 10, 3}}, "Fielding Side Powerplay Taken after 10.3 overs"},
        {{3008, {2, 36, 1}}, "Batting Side Powerplay Taken after 36.1 overs"},
        {{3008, {3, 36, 1}}, " "},
        {{3101, {40, 65, 12}}, "Debug: Pitch conditions after 40 overs, 6.5 bounce 1.2 turn"},
        {{3003, {1, 2, 3}}, " "},
    };
    // mi_kind is streamed so a failure shows which kind of event produced it.
    for (const auto& c : cases)
        EXPECT_EQ(std::string(c.event.getText()), c.expected) << c.event.mi_kind;
}

TEST_F(MatchTextsTest, EventWithAnUnknownPlayerNamesPlayerZero)
{
    // Capture starts before getText so the error it logs about the unknown id is caught.
    startLogCapture();
    // Player 999 lies outside the table, and the text falls back to player 0, Ash.
    const CMatchEvent event{3007, {5, 50, 40, 999, 25, 1, 25, 0}};
    EXPECT_STREQ(event.getText(), "5th Wicket: 50 runs in 40 balls (Ash 25, Birch 25, Extras 0)");
    EXPECT_TRUE(logContains("Error with mi_player 999"));
    stopLogCapture();
}

// ---------------------------------------------------------------------------
// Top performers

TEST_F(MatchTextsTest, TopBatsmenRankNotOutAboveOutOnEqualScores)
{
    // mi_strokes index i counts strokes worth i+1 runs: 30 at index 0 is 30 runs, and 2 at index 3
    // is 8 runs in the next test.
    CInnings& innings = match->mc_innings[0];
    auto bat = [&](int32_t line, int32_t runs, int32_t dismissal) {
        innings.mc_batting[line].mi_strokes[0] = runs;
        innings.mc_batting[line].mi_dismissal = dismissal;
    };
    bat(0, 30, kHowOutBowled);
    bat(1, 45, kHowOutCaught);
    bat(2, 30, kHowOutNotOut);
    bat(3, 45, kHowOutLbw);
    bat(4, 10, kHowOutNotOut);
    innings.mc_batting[5].mi_strokes[0] = 99;  // did not bat: never ranked
    innings.findTopPerformers();
    EXPECT_EQ(innings.mi_topBatsmen[0], 1);
    EXPECT_EQ(innings.mi_topBatsmen[1], 3);
    EXPECT_EQ(innings.mi_topBatsmen[2], 2);
    EXPECT_STREQ(innings.topScorerText(), "Birch 45");

    bat(4, 45, kHowOutNotOut);
    innings.findTopPerformers();
    EXPECT_EQ(innings.mi_topBatsmen[0], 4);
    EXPECT_STREQ(innings.topScorerText(), "Elm 45*");
}

TEST_F(MatchTextsTest, TopBatsmenOfAShortInningsLeaveEmptyPlaces)
{
    CInnings& innings = match->mc_innings[1];
    innings.mc_batting[0].mi_dismissal = kHowOutNotOut;
    innings.mc_batting[0].mi_strokes[3] = 2;
    innings.findTopPerformers();
    // Places with no batsman hold -1.
    EXPECT_EQ(innings.mi_topBatsmen[0], 0);
    EXPECT_EQ(innings.mi_topBatsmen[1], -1);
    EXPECT_EQ(innings.mi_topBatsmen[2], -1);
    EXPECT_STREQ(innings.topScorerText(), "Larch 8*");

    CInnings& unbatted = match->mc_innings[2];
    // No line in this innings has a dismissal set, so nobody ranks and the text is "=".
    unbatted.findTopPerformers();
    EXPECT_STREQ(unbatted.topScorerText(), "=");
}

TEST_F(MatchTextsTest, TopScorerWithAnInvalidPlayerNamesPlayerZero)
{
    CInnings& innings = match->mc_innings[1];
    innings.mc_batting[2].mi_player = 500;
    innings.mc_batting[2].mi_dismissal = kHowOutBowled;
    innings.mc_batting[2].mi_strokes[0] = 12;
    innings.findTopPerformers();
    // Capture starts after findTopPerformers, so the error for id 500 is logged when the text is
    // built; the name falls back to player 0.
    startLogCapture();
    EXPECT_STREQ(innings.topScorerText(), "Ash 12");
    EXPECT_TRUE(logContains("Error with mi_player 500"));
    stopLogCapture();
}

TEST_F(MatchTextsTest, EqualBowlersGoAheadOfTheFirstTwoPlacesOnly)
{
    CInnings& innings = match->mc_innings[0];
    auto bowl = [&](int32_t line, int32_t wickets, int32_t runs) {
        innings.mc_bowling[line].mi_wickets = wickets;
        innings.mc_bowling[line].mi_runs = runs;
        innings.mc_bowling[line].mi_balls = 24;
    };
    bowl(0, 2, 20);
    bowl(1, 2, 20);  // ahead of line 0
    bowl(2, 1, 10);
    bowl(3, 1, 10);  // not ahead of the third place
    bowl(4, 0, 5);   // no wicket: not ranked in the first pass
    innings.findTopPerformers();
    EXPECT_EQ(innings.mi_topBowlers[0], 1);
    EXPECT_EQ(innings.mi_topBowlers[1], 0);
    EXPECT_EQ(innings.mi_topBowlers[2], 2);
    EXPECT_STREQ(innings.bestBowlerText(), "Maple 2-20");

    bowl(5, 1, 9);   // fewer runs: ahead of the third place
    bowl(6, 3, 40);  // more wickets: first
    innings.findTopPerformers();
    EXPECT_EQ(innings.mi_topBowlers[0], 6);
    EXPECT_EQ(innings.mi_topBowlers[1], 1);
    EXPECT_EQ(innings.mi_topBowlers[2], 0);
    EXPECT_STREQ(innings.bestBowlerText(), "Rowan 3-40");
}

TEST_F(MatchTextsTest, WicketlessInningsStillHasABestBowler)
{
    CInnings& innings = match->mc_innings[0];
    auto bowl = [&](int32_t line, int32_t balls, int32_t runs) {
        innings.mc_bowling[line].mi_balls = balls;
        innings.mc_bowling[line].mi_runs = runs;
    };
    // Line 0 has not bowled; lines 4 to 10 neither.
    bowl(1, 24, 30);
    bowl(2, 24, 18);
    bowl(3, 12, 18);
    innings.findTopPerformers();
    // Line 1 displaces the idle line 0, line 2 concedes fewer than line 1,
    // line 3 bowled fewer balls for the same runs, and the idle line 4 has
    // conceded nothing at all.
    EXPECT_EQ(innings.mi_topBowlers[0], 4);
    EXPECT_EQ(innings.mi_topBowlers[1], 2);
    EXPECT_EQ(innings.mi_topBowlers[2], 1);
    EXPECT_STREQ(innings.bestBowlerText(), "Pine 0-0");

    // With everyone bowling, the most economical over the most balls.
    for (int32_t line = 0; line < 11; ++line)
        bowl(line, 24, 30 + line);
    bowl(7, 18, 20);
    bowl(8, 24, 20);
    innings.findTopPerformers();
    EXPECT_EQ(innings.mi_topBowlers[0], 8);
    EXPECT_EQ(innings.mi_topBowlers[1], 7);
    EXPECT_EQ(innings.mi_topBowlers[2], 0);
}

TEST_F(MatchTextsTest, BestBowlerTextOfAnEmptyList)
{
    CInnings& innings = match->mc_innings[0];
    // Sets every place to -1 directly, without a findTopPerformers call.
    for (int32_t& place : innings.mi_topBowlers)
        place = -1;
    EXPECT_STREQ(innings.bestBowlerText(), "=");
}

// ---------------------------------------------------------------------------
// Highlights

TEST_F(MatchTextsTest, BatsmanHighlightsEarliestBallLast)
{
    // Batting line 3 of innings 0 is player 3.
    const int32_t p = 3;
    const int32_t dot = addBall(0, 11, p, 4, 0, 0);
    const int32_t single = addBall(0, 11, p, 4, 0, 1);
    addBall(0, 11, 4, p, 0, 4);  // the partner's four
    const int32_t four = addBall(0, 11, p, 4, 0, 4);
    // Summaries pointing at record 99, past the end, and at -1 have no record behind them and add
    // nothing to the queue.
    addSummary(0, 11, p, 4, 0, 6, 0, 0, 99);  // its ball record is missing
    addSummary(0, 11, p, 4, 0, 6, 0, 0, -1);
    addBall(0, 11, p, 4, 0, 2);
    const int32_t out = addBall(0, 12, p, 4, 400, 0);
    (void)dot;
    match->getHighlightsText(500, 0, 3, 1);
    EXPECT_EQ(queued(), (std::vector<int32_t>{out, four, single}));
    // Asking for highlights resets the played count to 0.
    EXPECT_EQ(g_ballAnimationsPlayed, 0);
}

TEST_F(MatchTextsTest, BatsmanWithFewHighlightsIsSelectedAgainFromTwos)
{
    const int32_t p = 13;  // batting line 2 of innings 1
    const int32_t two = addBall(1, 0, p, 14, 0, 2);
    addBall(1, 0, p, 14, 0, 1);
    const int32_t marked = addBall(1, 0, p, 14, 0, 0, 0, 0, true);
    const int32_t three = addBall(1, 0, p, 14, 0, 3);
    // First pass: the two (queue empty) and the marked ball only.
    match->getHighlightsText(500, 1, 2, 1);
    EXPECT_EQ(queued(), (std::vector<int32_t>{three, marked, two}));

    // Dismissals only.
    match->getHighlightsText(500, 1, 2, 0);
    EXPECT_TRUE(queued().empty());
    // Level 0 on the same balls selects nothing until a dismissal with outcome 330 is added.
    const int32_t out = addBall(1, 0, p, 14, 330, 0);
    match->getHighlightsText(500, 1, 2, 0);
    EXPECT_EQ(queued(), (std::vector<int32_t>{out}));

    // A negative level selects nothing.
    match->getHighlightsText(500, 1, 2, -1);
    EXPECT_TRUE(queued().empty());
}

TEST_F(MatchTextsTest, BowlerHighlightsAreHisWickets)
{
    // Bowling line 1 of innings 0 is player 12.
    const int32_t first = addBall(0, 12, 0, 1, 320, 0);
    addBall(0, 12, 1, 0, 0, 6);
    addBall(0, 13, 1, 0, 345, 0);
    const int32_t second = addBall(0, 12, 2, 1, 490, 1);
    match->getHighlightsText(501, 0, 1, 0);
    EXPECT_EQ(queued(), (std::vector<int32_t>{second, first}));
    match->getHighlightsText(501, 0, 1, -1);
    EXPECT_TRUE(queued().empty());
}

TEST_F(MatchTextsTest, SessionHighlightsTakeEachFourByChance)
{
    // Day 1, session 2 in two innings; other sessions around them.
    const int32_t six = addBall(0, 11, 0, 1, 0, 6, 1, 2);
    const int32_t four1 = addBall(0, 11, 0, 1, 0, 4, 1, 2);
    addBall(0, 11, 0, 1, 0, 6, 1, 1);
    const int32_t markedFour = addBall(0, 11, 0, 1, 0, 4, 1, 2, true);
    const int32_t out = addBall(1, 0, 11, 12, 400, 0, 1, 2);
    const int32_t four2 = addBall(1, 0, 11, 12, 0, 4, 1, 2);
    const int32_t four3 = addBall(1, 0, 11, 12, 0, 5, 1, 2);
    addBall(1, 0, 11, 12, 0, 3, 1, 2);
    addBall(1, 0, 11, 12, 0, 6, 2, 2);

    // The draws the selection makes: one per four or five that nothing else
    // selects, in ball order.
    seedRandom(2024);
    std::vector<int32_t> expected;
    for (int32_t ball : {six, four1, markedFour, out, four2, four3}) {
        const bool always = ball == six || ball == markedFour || ball == out;
        if (always || randomDraw(5) == 1)
            expected.insert(expected.begin(), ball);
    }
    // A draw taken afterwards checks that the selection used exactly as many draws as predicted.
    const int32_t after = randomDraw(1000);

    seedRandom(2024);
    // Day and session arguments are 0-based, so day 1 session 2 is titled "Day 2 Session 3
    // Highlights".
    match->getHighlightsText(506, 1, 2, 1);
    EXPECT_EQ(queued(), expected);
    EXPECT_EQ(randomDraw(1000), after);
    EXPECT_EQ(g_hudMessage, "Day 2 Session 3 Highlights");
    EXPECT_EQ(g_hudMessageShown, 1);

    // Dismissals only: no draw.
    seedRandom(2024);
    // The first draw from the seed; getting it again after the call shows that the dismissals-only
    // selection drew nothing.
    const int32_t first = randomDraw(1000);
    seedRandom(2024);
    match->getHighlightsText(506, 1, 2, 0);
    EXPECT_EQ(queued(), (std::vector<int32_t>{out}));
    EXPECT_EQ(randomDraw(1000), first);
}

TEST_F(MatchTextsTest, PartnershipHighlights)
{
    // Players 0 and 1 bat together in innings 0; a ball counts for the pair whichever of them is
    // on strike.
    const int32_t six = addBall(0, 11, 0, 1, 0, 6);
    addBall(0, 11, 1, 0, 0, 1);
    const int32_t marked = addBall(0, 11, 1, 0, 0, 2, 0, 0, true);
    addBall(0, 11, 2, 1, 0, 6);   // another partnership
    addBall(2, 11, 0, 1, 0, 6);   // another innings
    const int32_t out = addBall(0, 11, 1, 0, 491, 0);
    const int32_t unnamed = addBall(0, 11, 1, 500, 0, 6);
    // For mode 508 the last two arguments name the pair, Birch (1) and Ash (0). Their six, marked
    // two and dismissal (491) are taken, while the single is not.
    match->getHighlightsText(508, 0, 1, 0);
    EXPECT_EQ(queued(), (std::vector<int32_t>{out, marked, six}));
    // The title names the two players in the order they were passed.
    EXPECT_EQ(g_hudMessage, "Partnership between Birch and Ash");

    // An unnamed batsman still selects his balls; only the title falls back.
    match->getHighlightsText(508, 0, 1, 500);
    EXPECT_EQ(queued(), (std::vector<int32_t>{unnamed}));
    EXPECT_EQ(g_hudMessage, "Partnership Highlights");
}

TEST_F(MatchTextsTest, PartnershipHighlightsTakeEachFourByChanceAndNothingLess)
{
    // The pair's fours and fives, each between balls of fewer runs.
    std::vector<int32_t> boundaries;
    // Each round adds a ball of 0 to 3 runs by 11 and 12, which is never selected, then a 4 or a 5
    // with the striker alternating between them; only these 12 boundaries go through a draw.
    for (int32_t k = 0; k < 12; ++k) {
        addBall(1, 0, 11, 12, 0, k % 4);
        boundaries.push_back(addBall(1, 0, k % 2 ? 12 : 11, k % 2 ? 11 : 12, 0, 4 + k % 2));
    }
    // The draws the selection makes: one in three, one per boundary.
    seedRandom(99);
    std::vector<int32_t> expected;
    for (int32_t ball : boundaries)
        if (randomDraw(3) == 1)
            expected.insert(expected.begin(), ball);
    const int32_t after = randomDraw(1000);
    // These checks keep the seed meaningful: a result that is empty or takes every boundary would
    // not tell chance apart from a fixed rule.
    ASSERT_FALSE(expected.empty());
    ASSERT_LT(expected.size(), boundaries.size());

    seedRandom(99);
    match->getHighlightsText(508, 1, 11, 12);
    EXPECT_EQ(queued(), expected);
    EXPECT_EQ(randomDraw(1000), after);
}

TEST_F(MatchTextsTest, AnotherModeOnlyClearsTheQueue)
{
    addBall(0, 11, 0, 1, 0, 6);
    match->getHighlightsText(501, 0, 0, 1);
    ASSERT_EQ(queued().size(), 0u);
    match->getHighlightsText(506, 0, 0, 1);
    ASSERT_EQ(queued().size(), 1u);
    // Set to a nonzero value so the reset to 0 can be seen.
    g_ballAnimationsPlayed = 4;
    match->getHighlightsText(503, 0, 0, 1);
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(g_ballAnimationsPlayed, 0);
    // The HUD message is left as a single space.
    EXPECT_EQ(g_hudMessage, " ");
}

// ---------------------------------------------------------------------------
// Wagon wheel

TEST_F(MatchTextsTest, WagonWheelOfOneBatsmanInOneInnings)
{
    CMatch& m = *match;
    // Each record's bowler is 50 plus its index, so an mi_ballValue of 51 identifies record 1; an
    // mb_appealMarker of 1 is read back as mb_chance.
    auto ball = [&](int32_t slot, int32_t striker, int32_t runs, float x, float y) {
        CMatchViewRecord record;
        record.mi_innings = slot;
        record.mi_striker = striker;
        record.mi_bowler = 50 + static_cast<int32_t>(m.mvo_ballRecords.size());
        record.mi_runs = runs;
        record.mb_appealMarker = 1;
        record.mf_pitchX = x;
        record.mf_pitchY = y;
        m.mvo_ballRecords.push_back(record);
    };
    ball(0, 11, 4, 500.0f, 100.0f);
    ball(1, 3, 1, 400.0f, 250.0f);
    ball(1, 4, 2, 300.0f, 300.0f);
    ball(1, 3, 6, 385.0f, 0.0f);
    ball(2, 3, 4, 10.0f, 10.0f);
    ball(1, 3, 0, 1.0f, 1.0f);  // after a later innings: never reached

    // The list starts with 3 entries; listMatchRecords leaves it holding the matching records, 2
    // here.
    std::vector<CPitchMapBall> list(3);
    g_selectedInnings = 1;
    // Batsman 3 in g_selectedInnings 1: batsman 4's ball and the balls of innings 0 and 2 are
    // excluded.
    m.listMatchRecords(list, 3);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].mi_innings, 1);
    EXPECT_EQ(list[0].mi_ballValue, 51);
    EXPECT_EQ(list[0].mi_batsman, 3);
    EXPECT_EQ(list[0].mi_runs, 1);
    EXPECT_EQ(list[0].mb_chance, 1);
    EXPECT_EQ(list[0].mb_wicket, 0);
    // The expected points equal the pitch position minus 385 in x and 244 in y: (400, 250) becomes
    // (15, 6) and (385, 0) becomes (0, -244).
    EXPECT_FLOAT_EQ(list[0].mf_x, 15.0f);
    EXPECT_FLOAT_EQ(list[0].mf_y, 6.0f);
    EXPECT_EQ(list[1].mi_runs, 6);
    EXPECT_FLOAT_EQ(list[1].mf_x, 0.0f);
    EXPECT_FLOAT_EQ(list[1].mf_y, -244.0f);

    // Every batsman of every innings.
    g_selectedInnings = -1;
    m.listMatchRecords(list, -1);
    EXPECT_EQ(list.size(), 6u);
    g_selectedInnings = 0;
    m.listMatchRecords(list, -1);
    EXPECT_EQ(list.size(), 1u);
}

} // namespace
