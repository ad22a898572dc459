/*
 * Tests how CPlayer::describe builds a player's note from the game mode, the format asked for, the
 * role read from the ratings, the stat blocks, an injury, retirement flags and caps. The fixture
 * points g_cricket at its own game, zeroes the batting aggression weight and leaves one player, id
 * 0, of country 3, restoring every global in TearDown. Before each describe the tests reseed the
 * generator, because the first randomDraw(3) decides whether a caps sentence is written; seeds for
 * either outcome are found by trying them in turn. One test plays a whole twenty-over
 * international and checks the note after processFinishedMatch.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>
#include <string>

#include "world/cricket.h"
#include "data/default_world_fixture.h"
#include "data/helpers.h"
#include "data/tables.h"
#include "match/finished_match.h"
#include "match/match.h"
#include "people/country.h"
#include "people/describe.h"
#include "people/player.h"
#include "platform/random.h"

namespace {

// Each test sees one player, db_players[0] with id 0 and nationality 3, inside the fixture's own
// game; the globals it replaces are put back in TearDown so other suites see the state they had.
class DescribeTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_savedGame = g_cricket;
        g_cricket = &m_game;
        // The role read from the ratings weighs batting aggression by the
        // last selection's weight: none here, as at program start.
        m_savedAggressionWeight = g_battingAggressionWeight;
        g_battingAggressionWeight = 0.0f;
        m_game.mi_gameMode = kGameModeTournamentCareer;
        // Clearing the injury table too keeps an injury left by another test from being looked up
        // for this player.
        db_players.clear();
        db_countries.clear();
        db_injuries.clear();
        // Country id 3 matches the player's nationality set below, so caps sentences name
        // Westland.
        db_countries.emplace_back();
        db_countries[0].mi_id = 3;
        std::strcpy(db_countries[0].ms_name, "Westland");
        db_players.emplace_back();
        db_players[0].mi_id = 0;
        db_players[0].mi_nationality = 3;
        // The player count is kept equal to the table's size; TearDown sets it back to zero.
        g_playerCount = 1;
    }
    void TearDown() override
    {
        db_players.clear();
        db_countries.clear();
        db_injuries.clear();
        g_playerCount = 0;
        // The saved pointer must go back because m_game is destroyed with the fixture.
        g_cricket = m_savedGame;
        g_battingAggressionWeight = m_savedAggressionWeight;
    }

    CPlayer& player() { return db_players[0]; }

    CCricket m_game;
    // Both saved values hold their defaults until SetUp fills them.
    CCricket* m_savedGame = nullptr;
    float m_savedAggressionWeight = 0.0f;
};

// Twenty-over career sentences; the seed keeps the caps sentence out (the
// first draw of seed 1 is checked below).
TEST_F(DescribeTest, TwentyOverCareerSentences)
{
    // Every rating is at its default, so the role icon reads as batting and each case below
    // expects a batting sentence.
    const bool batting = isBattingRoleIcon(getPlayerRoleIcon(0));
    ASSERT_TRUE(batting) << "a player without skills reads as a batsman";
    // The t20i fields fill block 5, the others block 2. Traced: with five international innings
    // the note uses block 2, 349 / 10 = 34.9, written as 34 from 12 matches; with six it uses
    // block 5, 150 / 6 = 25 from 7 matches. Three innings of 61 runs with a top score of 50 give
    // 20, while 60 with a top score of 49 give no impact.
    const struct {
        int32_t t20iInnings, t20iMatches, t20iRuns, innings, matches, runs, notOuts, highScore;
        const char* text;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, 0, 0, "<PLF#000000> has yet to make any real impact as a batsman in T20 cricket."},
        {0, 0, 0, 3, 3, 60, 0, 49, "<PLF#000000> has yet to make any real impact as a batsman in T20 cricket."},
        // A fifty is an impact, however few the innings: 82 not out in
        // his only innings averages his runs; 50 and two low scores.
        {1, 1, 82, 1, 1, 82, 1, 82, "<PLF#000000> is averaging 82 from 1 matches in T20 cricket."},
        {0, 0, 0, 3, 3, 61, 0, 50, "<PLF#000000> is averaging 20 from 3 matches in T20 cricket."},
        {5, 5, 200, 10, 12, 349, 0, 70, "<PLF#000000> is averaging 34 from 12 matches in T20 cricket."},
        {6, 7, 150, 10, 12, 349, 0, 70, "<PLF#000000> is averaging 25 from 7 matches in T20 International cricket."},
    };
    for (const auto& c : cases) {
        // The first draw of seed 1 is checked to leave the caps sentence out, then the generator
        // is reseeded so describe makes that same draw.
        seedRandom(1);
        const bool capsDrawn = randomDraw(3) == 0;
        ASSERT_FALSE(capsDrawn);
        seedRandom(1);
        CHistoryRecord& t20i = player().mc_stats[5];
        t20i.mi_innings = c.t20iInnings;
        t20i.mi_matches = c.t20iMatches;
        t20i.mi_runs = c.t20iRuns;
        // The stored international average follows runs per innings, or -1 when there are no
        // innings.
        t20i.mf_battingAverage = c.t20iInnings ? static_cast<float>(c.t20iRuns) / c.t20iInnings : -1.0f;
        CHistoryRecord& t20 = player().mc_stats[2];
        t20.mi_innings = c.innings;
        t20.mi_matches = c.matches;
        t20.mi_runs = c.runs;
        t20.mi_notOuts = c.notOuts;
        t20.mi_highScore = c.highScore;
        EXPECT_STREQ(c.text, player().describe(2));
    }
}

// The injury is found by mi_injuryId in db_injuries; with it set, no averaging sentence follows,
// although the 30 innings in block 2 would otherwise give one.
TEST_F(DescribeTest, InjuredPlayerGetsOnlyTheInjury)
{
    CInjury injury;
    injury.mi_id = 12;
    std::strcpy(injury.ms_name, "a torn hamstring");
    injury.mi_days = 20;
    db_injuries.push_back(injury);
    player().mb_injured = 1;
    player().mi_injuryId = 12;
    player().mi_injuryDays = 20;
    player().mc_stats[2].mi_innings = 30;
    const std::string text = player().describe(2);
    EXPECT_EQ(0u, text.find("<PLF#000000> is currently out injured with a torn hamstring and faces "));
    // The note must end with the injury sentence's closing words; the length of the spell between
    // them is not checked.
    EXPECT_EQ(text.size() - 5, text.rfind(" out."));
    EXPECT_EQ(std::string::npos, text.find("averaging"));
}

TEST_F(DescribeTest, CapsAndRetirementInTheAllFormatsMode)
{
    // In mode 1 the note carries retirement and caps. The 4 test and 9 ODI matches come from
    // blocks 3 and 4, and two innings in block 0 are too few for an average, so the no-impact
    // sentence follows.
    m_game.mi_gameMode = 1;
    player().mb_retiredTest = 1;
    player().mc_stats[3].mi_matches = 4;
    player().mc_stats[4].mi_matches = 9;
    player().mc_stats[0].mi_innings = 2;
    // Find a seed whose first draw gives the caps sentence.
    unsigned seed = 1;
    // The search ends only once some seed makes the first draw 0; reseeding with that seed lets
    // describe make the same draw.
    for (;; ++seed) {
        seedRandom(seed);
        if (randomDraw(3) == 0)
            break;
    }
    seedRandom(seed);
    // The retirement clause ends in a space and the caps sentence begins with one, hence the two
    // spaces.
    EXPECT_STREQ("<PLF#000000>, who is retired from test cricket,  has 4 test caps and 9 ODI caps for Westland. "
                 "<PLF#000000> has yet to make any real impact as a batsman at first-class level.",
                 player().describe(0));
}

// A note written after a twenty-over international gives the averages that
// match left in the player's international block, not those of its start.
class DescribeAfterMatchTest : public DefaultWorldTest {
protected:
    DescribeAfterMatchTest() : DefaultWorldTest(11) {}
};

TEST_F(DescribeAfterMatchTest, TheInternationalNoteGivesTheAverageAfterTheMatch)
{
    m_game.mi_gameMode = kGameModeTournamentCareer;
    const int32_t home = 1;
    const int32_t away = 2;
    // Each side's twenty-over squad, every man with ten innings of thirty
    // and twelve wickets at thirty behind him.
    std::vector<int32_t> squad;
    // Both countries' twenty-over squads take up to 14 nationals, each with block 5 at 10 innings
    // of 30 and 12 wickets costing 30, so any average other than 30 afterwards comes from this
    // match.
    for (int32_t side : {home, away}) {
        CCountry& country = getCountry(getCountryIndex(side));
        country.mi_squads[2].clear();
        for (CPlayer& p : db_players) {
            if (p.mi_nationality != side || country.mi_squads[2].size() >= 14)
                continue;
            country.mi_squads[2].push_back(p.mi_id);
            // squad gathers both sides' men for the checks after the match.
            squad.push_back(p.mi_id);
            CHistoryRecord& block = p.mc_stats[5];
            block.mi_matches = 10;
            block.mi_innings = 10;
            block.mi_notOuts = 0;
            block.mi_runs = 300;
            block.mi_wickets = 12;
            block.mi_runsConceded = 360;
            p.mb_injured = 0;
        }
        country.mi_squadType = 6;
    }
    CMatch* m = new CMatch;
    m->mi_fixture = -1;
    m->setUpFromFixture(420000, 508, db_grounds[0].mi_id, home, away, 14, 5, 2013, 0);
    ASSERT_EQ(kMatchT20i, m->mi_type);
    m->selectEleven(home, 2, 1);
    m->selectEleven(away, 2, 1);
    m->prepareMatchStart();
    db_matches.push_back(m);
    g_steppedMatch = 0;
    // At most 5000 steps, so a match that never ends fails the assertion below instead of hanging
    // the test.
    for (int calls = 0; m->mi_state != kStateMatchOver && calls < 5000; ++calls)
        m->playToNextStop();
    ASSERT_EQ(kStateMatchOver, m->mi_state);
    // The blocks checked below are read only after processFinishedMatch has run on the match.
    processFinishedMatch(0);

    int moved = 0;
    int played = 0;
    for (int32_t id : squad) {
        CPlayer& p = db_players[static_cast<size_t>(id)];
        const CHistoryRecord block = p.mc_stats[5];
        // Only men who played show 11 matches; the rest are skipped and not counted.
        if (block.mi_matches != 11)
            continue;
        ++played;
        const bool batting = isBattingRoleIcon(getPlayerRoleIcon(id));
        std::string expected;
        int whole = 0;
        // The expected average uses the block after the match, truncated as the note writes it.
        // Traced: a batsman out for 40 has 340 runs over 11 outs, 30.9, written 30, so he does not
        // count as moved; a bowler with none for 30 has 390 over 12 wickets, 32.5, written 32, and
        // does.
        if (batting) {
            const int32_t outs = block.mi_innings - block.mi_notOuts;
            whole = static_cast<int>(static_cast<float>(block.mi_runs) / static_cast<float>(outs));
            expected = " is averaging " + std::to_string(whole) + " from 11 matches in T20 International cricket";
        } else {
            whole = static_cast<int>(static_cast<float>(block.mi_runsConceded) / static_cast<float>(block.mi_wickets));
            expected = " is averaging " + std::to_string(whole) + " with " + std::to_string(block.mi_wickets) +
                       " wickets in T20 International cricket";
        }
        if (whole != 30)
            ++moved;
        // find is used, so a caps sentence drawn before the average does not affect the check.
        seedRandom(5);
        const std::string text = p.describe(2);
        EXPECT_NE(std::string::npos, text.find(expected)) << id << ": " << text;
    }
    // Both elevens, eleven men each, must have played.
    EXPECT_EQ(22, played);
    // Five or more of the 22 averages must differ from 30, so the note cannot simply be repeating
    // the figures from before the match.
    EXPECT_GE(moved, 5) << "the match should move most of the averages";
}

} // namespace

namespace {

// A block of figures: innings averaging 30 over one match more than the
// innings, wickets costing 25 each.
void setBlock(CHistoryRecord& r, int32_t innings, int32_t wickets)
{
    // Traced: 7 innings give 8 matches and 210 runs, 30 each; 16 wickets give 400 runs conceded,
    // 25 each.
    r.mi_innings = innings;
    r.mi_matches = innings + 1;
    r.mi_notOuts = 0;
    r.mi_runs = 30 * innings;
    r.mi_highScore = innings > 0 ? 40 : 0;
    r.mi_wickets = wickets;
    r.mi_runsConceded = 25 * wickets;
    r.mi_bestWickets = wickets > 0 ? 3 : 0;
}

// A seed whose first draw leaves the caps sentence out (want false) or
// brings it in.
unsigned seedForCaps(bool want)
{
    // Seeds are tried from 1 upward, and the loop ends only when some seed gives the wanted first
    // draw.
    for (unsigned seed = 1;; ++seed) {
        seedRandom(seed);
        if ((randomDraw(3) == 0) == want)
            return seed;
    }
}

} // namespace

// Every sentence of every mode and role, each on both sides of the count
// that chooses it.
TEST_F(DescribeTest, SentencesOfEveryModeAndRoleAtTheirBounds)
{
    // The role is not set directly but read from the ratings set for each case.
    enum Role { kBatsman, kBowler, kAllRounder };
    struct Case {
        int32_t mode;
        Role role;
        int32_t format;
        // {block, innings, wickets} set before the call; every other block empty.
        std::vector<std::array<int32_t, 3>> blocks;
        const char* text;  // after the tag, before the full stop
    };
    // Traced from the cases: in mode 1 a batsman's season block (6, 7 or 8 for formats 0, 1, 2)
    // needs 7 innings, or else the career block (0, 1, 2) needs 5; a bowler needs 16 wickets in
    // either. In mode 4 the ODI block 4 needs 6 innings or 11 wickets, and mode 6 then reads List
    // A block 1 with 4 innings or 11 wickets. Mode 5 reads block 5, then block 2, each with 11
    // wickets.
    const Case cases[] = {
        // First-class careers, batsmen.
        {1, kBatsman, 0, {{6, 7, 0}}, " is averaging 30 from 8 matches in first class cricket so far this season"},
        {1, kBatsman, 0, {{6, 6, 0}, {0, 5, 0}}, " is averaging 30 from 6 matches in first class cricket"},
        {1, kBatsman, 0, {{6, 6, 0}, {0, 4, 0}}, " has yet to make any real impact as a batsman at first-class level"},
        {1, kBatsman, 1, {{7, 7, 0}}, " is averaging 30 from 8 matches in List A cricket so far this season"},
        {1, kBatsman, 1, {{1, 5, 0}}, " is averaging 30 from 6 matches in List A cricket"},
        {1, kBatsman, 1, {{1, 4, 0}}, " has yet to make any real impact as a batsman in limited overs cricket"},
        {1, kBatsman, 2, {{8, 7, 0}}, " is averaging 30 from 8 matches in T20 cricket so far this season"},
        {1, kBatsman, 2, {{2, 5, 0}}, " is averaging 30 from 6 matches in T20 cricket"},
        {1, kBatsman, 2, {{2, 4, 0}}, " has yet to make any real impact as a batsman in T20 cricket"},
        // First-class careers, bowlers.
        {1, kBowler, 0, {{6, 0, 16}}, " is averaging 25 with 16 wickets in first class cricket so far this season"},
        {1, kBowler, 0, {{6, 0, 15}, {0, 0, 16}}, " is averaging 25 with 16 wickets in first class cricket in his career so far"},
        {1, kBowler, 0, {{6, 0, 15}, {0, 0, 15}}, " has yet to make any real impact as a bowler so far in his career"},
        {1, kBowler, 1, {{7, 0, 16}}, " is averaging 25 with 16 wickets in List A cricket so far this season"},
        {1, kBowler, 1, {{1, 0, 16}}, " is averaging 25 with 16 wickets in List A cricket"},
        {1, kBowler, 2, {{8, 0, 16}}, " is averaging 25 with 16 wickets in T20 cricket so far this season"},
        {1, kBowler, 2, {{2, 0, 16}}, " is averaging 25 with 16 wickets in T20 cricket"},
        // First-class careers, all-rounders: the batting sentence, then the ball.
        {1, kAllRounder, 0, {{6, 7, 9}},
         " is averaging 30 from 8 matches in first class cricket so far this season and is averaging 25 with 9 wickets "
         "in first class cricket so far this season"},
        {1, kAllRounder, 1, {{7, 7, 8}, {1, 0, 16}},
         " is averaging 30 from 8 matches in List A cricket so far this season and is averaging 25 with 16 wickets in "
         "List A cricket in his career so far"},
        {1, kAllRounder, 2, {{8, 7, 8}, {2, 0, 15}},
         " is averaging 30 from 8 matches in T20 cricket so far this season and hasn't impressed with the ball, "
         "despite labelling himself as an allrounder"},
        // Limited-overs careers.
        {4, kBatsman, 0, {{4, 6, 0}}, " is averaging 30 from 7 matches in One Day International cricket"},
        {6, kBatsman, 0, {{4, 5, 0}, {1, 4, 0}}, " is averaging 30 from 5 matches in List A cricket"},
        {4, kBatsman, 0, {{4, 5, 0}, {1, 3, 0}}, " has yet to make any real impact as a batsman in limited overs cricket"},
        {4, kBowler, 0, {{4, 0, 11}}, " is averaging 25 with 11 wickets in One Day International cricket"},
        {6, kBowler, 0, {{4, 0, 10}, {1, 0, 11}}, " is averaging 25 with 11 wickets in List A cricket"},
        {4, kBowler, 0, {{4, 0, 10}, {1, 0, 10}}, " has yet to make any real impact as a bowler so far in his career"},
        // Twenty-over careers, bowlers.
        {5, kBowler, 2, {{5, 0, 11}}, " is averaging 25 with 11 wickets in T20 International cricket"},
        {5, kBowler, 2, {{5, 0, 10}, {2, 0, 11}}, " is averaging 25 with 11 wickets in T20 cricket"},
        {5, kBowler, 2, {{5, 0, 10}, {2, 0, 10}}, " has yet to make any real impact as a bowler so far in his T20 career"},
        // A mode without sentences of its own: the tag and the full stop.
        {2, kBatsman, 0, {{0, 9, 0}}, ""},
    };
    // One seed serves every case: reseeding before each describe repeats the same first draw,
    // which leaves caps out.
    const unsigned seed = seedForCaps(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        m_game.mi_gameMode = c.mode;
        CPlayer& p = player();
        // Every block is reset so one case's figures cannot choose the sentence of the next.
        for (CHistoryRecord& r : p.mc_stats)
            r = CHistoryRecord();
        // Ratings of 60 batting and 10 bowling read as a batsman, 15 and 80 as a bowler, 60 and 60
        // as an all-rounder; the assertions check that reading before any text is compared.
        const int32_t bat = c.role == kBowler ? 15 : 60;
        const int32_t ball = c.role == kBatsman ? 10 : c.role == kBowler ? 80 : 60;
        for (int32_t* s : {&p.mi_frontFoot, &p.mi_backFoot, &p.mi_offside, &p.mi_onside, &p.mi_vsPace, &p.mi_vsSpin,
                           &p.mi_aggression})
            *s = bat;
        for (int32_t* s : {&p.mi_bowlSkill, &p.mi_consistency, &p.mi_variation, &p.mi_movement})
            *s = ball;
        p.mi_bowlingType = 4;
        const int icon = getPlayerRoleIcon(0);
        ASSERT_EQ(c.role != kBowler, isBattingRoleIcon(icon)) << icon;
        ASSERT_EQ(c.role == kAllRounder, isAllRounderRoleIcon(icon)) << icon;
        for (const auto& b : c.blocks)
            setBlock(p.mc_stats[b[0]], b[1], b[2]);
        seedRandom(seed);
        // The expected note is the tag, the case's text and a full stop.
        EXPECT_EQ(std::string("<PLF#000000>") + c.text + ".", p.describe(c.format));
    }
}

// The retirement clause of every combination, and the caps sentence of each
// mode on both sides of its counts.
TEST_F(DescribeTest, RetirementClausesAndCapsSentences)
{
    // Mode 1, whose first-class notes carry the retirement clause.
    m_game.mi_gameMode = 1;
    const struct {
        uint8_t test, odi, t20;
        const char* clause;
    } clauses[] = {
        {1, 1, 1, ", who is retired from all forms of international cricket, "},
        {1, 1, 0, ", who is retired from test and one day international cricket, "},
        {1, 0, 1, ", who is retired from test and T20 international cricket, "},
        {0, 1, 1, ", who is retired from ODI and T20 international cricket, "},
        {1, 0, 0, ", who is retired from test cricket, "},
        {0, 1, 0, ", who is retired from one day international cricket, "},
        {0, 0, 1, ", who is retired from T20 internationals, "},
        {0, 0, 0, ""},
    };
    const std::string tag = "<PLF#000000>";
    const std::string noImpact = " has yet to make any real impact as a batsman at first-class level.";
    for (const auto& c : clauses) {
        player().mb_retiredTest = c.test;
        player().mb_retiredOdi = c.odi;
        player().mb_retiredT20i = c.t20;
        // The seed keeps caps out, so only the clause sits between the tag and the no-impact
        // sentence.
        seedRandom(seedForCaps(false));
        EXPECT_EQ(tag + c.clause + noImpact, player().describe(0));
        // Outside a first-class career no clause is written.
        m_game.mi_gameMode = 5;
        seedRandom(seedForCaps(false));
        EXPECT_EQ(tag + " has yet to make any real impact as a batsman in T20 cricket.", player().describe(2));
        // Mode 1 is restored for the next combination.
        m_game.mi_gameMode = 1;
    }
    // The flags are cleared so no clause appears before the caps sentences below.
    player().mb_retiredTest = player().mb_retiredOdi = player().mb_retiredT20i = 0;

    // From the cases: in mode 1 test caps are written from 2, ODI caps are added from 2, and T20
    // caps appear only beside both of those; with fewer than 2 tests, 2 or more ODIs are written
    // as one day appearances. Modes 4 and 6 count ODIs and mode 5 counts T20Is, each from 2.
    const struct {
        int32_t mode, tests, odis, t20is;
        const char* caps;  // nullptr: none
    } caps[] = {
        {1, 2, 2, 2, " has 2 test caps, 2 ODI caps, and 2 T20 caps for Westland. "},
        {1, 3, 2, 1, " has 3 test caps and 2 ODI caps for Westland. "},
        {1, 2, 1, 5, " has 2 test caps for Westland. "},
        {1, 2, 2, 1, " has 2 test caps and 2 ODI caps for Westland. "},
        {1, 2, 1, 2, " has 2 test caps for Westland. "},
        {1, 1, 4, 9, " has made 4 one day appearances for Westland. "},
        {1, 1, 2, 0, " has made 2 one day appearances for Westland. "},
        {1, 1, 1, 9, nullptr},
        {1, 0, 0, 0, nullptr},
        {4, 9, 2, 0, " has made 2 one day appearances for Westland. "},
        {4, 9, 1, 9, nullptr},
        {6, 0, 2, 0, " has made 2 one day appearances for Westland. "},
        {6, 9, 1, 9, nullptr},
        {5, 9, 9, 2, " has made 2 T20 appearances for Westland. "},
        {5, 9, 9, 1, nullptr},
    };
    for (const auto& c : caps) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " caps " << c.tests << "/" << c.odis << "/" << c.t20is);
        m_game.mi_gameMode = c.mode;
        player().mc_stats[3].mi_matches = c.tests;
        player().mc_stats[4].mi_matches = c.odis;
        player().mc_stats[5].mi_matches = c.t20is;
        seedRandom(seedForCaps(true));
        // Mode 5 is asked for the twenty-over note, every other mode for format 0.
        const std::string text = player().describe(c.mode == 5 ? 2 : 0);
        // A caps sentence ends with a full stop and a space, and the tag opens the sentence after
        // it; without caps the note simply begins with the tag.
        const std::string expected = c.caps == nullptr ? tag : tag + c.caps + tag;
        EXPECT_EQ(0u, text.find(expected)) << text;
        if (c.caps == nullptr) {
            EXPECT_EQ(std::string::npos, text.find("caps")) << text;
            EXPECT_EQ(std::string::npos, text.find("appearances")) << text;
        }
        // Without the draw there is never a caps sentence.
        seedRandom(seedForCaps(false));
        // The same counts with a seed that leaves caps out must not name the country anywhere.
        EXPECT_EQ(std::string::npos, std::string(player().describe(c.mode == 5 ? 2 : 0)).find("for Westland")) << c.mode;
    }
}
