#include <gtest/gtest.h>

#include <cstring>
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
        db_players.clear();
        db_countries.clear();
        db_injuries.clear();
        db_countries.emplace_back();
        db_countries[0].mi_id = 3;
        std::strcpy(db_countries[0].ms_name, "Westland");
        db_players.emplace_back();
        db_players[0].mi_id = 0;
        db_players[0].mi_nationality = 3;
        g_playerCount = 1;
    }
    void TearDown() override
    {
        db_players.clear();
        db_countries.clear();
        db_injuries.clear();
        g_playerCount = 0;
        g_cricket = m_savedGame;
        g_battingAggressionWeight = m_savedAggressionWeight;
    }

    CPlayer& player() { return db_players[0]; }

    CCricket m_game;
    CCricket* m_savedGame = nullptr;
    float m_savedAggressionWeight = 0.0f;
};

// Twenty-over career sentences; the seed keeps the caps sentence out (the
// first draw of seed 1 is checked below).
TEST_F(DescribeTest, TwentyOverCareerSentences)
{
    const bool batting = isBattingRoleIcon(getPlayerRoleIcon(0));
    ASSERT_TRUE(batting) << "a player without skills reads as a batsman";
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
        seedRandom(1);
        const bool capsDrawn = randomDraw(3) == 0;
        ASSERT_FALSE(capsDrawn);
        seedRandom(1);
        CHistoryRecord& t20i = player().mc_stats[5];
        t20i.mi_innings = c.t20iInnings;
        t20i.mi_matches = c.t20iMatches;
        t20i.mi_runs = c.t20iRuns;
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
    EXPECT_EQ(text.size() - 5, text.rfind(" out."));
    EXPECT_EQ(std::string::npos, text.find("averaging"));
}

TEST_F(DescribeTest, CapsAndRetirementInTheAllFormatsMode)
{
    m_game.mi_gameMode = 1;
    player().mb_retiredTest = 1;
    player().mc_stats[3].mi_matches = 4;
    player().mc_stats[4].mi_matches = 9;
    player().mc_stats[0].mi_innings = 2;
    // Find a seed whose first draw gives the caps sentence.
    unsigned seed = 1;
    for (;; ++seed) {
        seedRandom(seed);
        if (randomDraw(3) == 0)
            break;
    }
    seedRandom(seed);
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
    for (int32_t side : {home, away}) {
        CCountry& country = getCountry(getCountryIndex(side));
        country.mi_squads[2].clear();
        for (CPlayer& p : db_players) {
            if (p.mi_nationality != side || country.mi_squads[2].size() >= 14)
                continue;
            country.mi_squads[2].push_back(p.mi_id);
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
    for (int calls = 0; m->mi_state != kStateMatchOver && calls < 5000; ++calls)
        m->playToNextStop();
    ASSERT_EQ(kStateMatchOver, m->mi_state);
    processFinishedMatch(0);

    int moved = 0;
    int played = 0;
    for (int32_t id : squad) {
        CPlayer& p = db_players[static_cast<size_t>(id)];
        const CHistoryRecord block = p.mc_stats[5];
        if (block.mi_matches != 11)
            continue;
        ++played;
        const bool batting = isBattingRoleIcon(getPlayerRoleIcon(id));
        std::string expected;
        int whole = 0;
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
        seedRandom(5);
        const std::string text = p.describe(2);
        EXPECT_NE(std::string::npos, text.find(expected)) << id << ": " << text;
    }
    EXPECT_EQ(22, played);
    EXPECT_GE(moved, 5) << "the match should move most of the averages";
}

} // namespace
