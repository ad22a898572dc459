// The default world's domestic competitions: each league schedules its
// season, and one is played from its start to its champion with computer
// sides only, its events and fixtures taken day by day as the day loop takes
// them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "data/default_world.h"
#include "competitions/competition.h"
#include "competitions/fixture.h"
#include "data/date.h"
#include "data/loader.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "match/finished_match.h"
#include "match/match.h"
#include "people/clubs_table.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "match/match_day_globals.h"

namespace {

class DefaultLeagueSeasonTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = testing::TempDir() + "kestrove_compo_XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back(0);
        ASSERT_NE(nullptr, mkdtemp(buffer.data()));
        m_mirror = buffer.data();
        m_savedGame = g_cricket;
        g_cricket = &m_game;
        copyFieldText(g_basePath, "db/wtt");
        copyFieldText(g_mirrorPath, m_mirror.c_str());
        g_useMirror = 0;
        seedRandom(11);
        resetDatabase();
        ASSERT_EQ(kLoadComplete, runLoadSteps());
        makeSeasonDate(374, 0, m_game.mo_date);
    }

    void TearDown() override
    {
        for (CMatch* m : db_matches)
            delete m;
        db_matches.clear();
        resetDatabase();
        g_cricket = m_savedGame;
        g_useMirror = 0;
        std::error_code removeError;
        std::filesystem::remove_all(m_mirror, removeError);
    }

    CCricket m_game;
    std::string m_mirror;
    CCricket* m_savedGame = nullptr;
};

bool isRankingTable(int32_t id)
{
    return id == 500 || id == 501 || id == 509;
}

// The draw an event code calls for.
void runEvent(CCompetition& c, int32_t code)
{
    switch (code) {
    case 12: c.drawRound1(); break;
    case 11: c.drawRound2(); break;
    case 2: c.drawQuarterFinals(); break;
    case 3: c.drawSemiFinals(); break;
    case 4: c.drawFinal(); break;
    case 19: c.drawSemisFromLeague(); break;
    case 20: c.drawFinalFromLeague(); break;
    default: break;
    }
}

bool eventThisSeason(const CCompoEvent& e, int32_t season)
{
    switch (e.mi_seasonSelector) {
    case -1: return season % 2 == 0;
    case -2: return season % 2 == 1;
    case -3: return true;
    default: return e.mi_seasonSelector == season;
    }
}

} // namespace

TEST_F(DefaultLeagueSeasonTest, EveryLeagueSchedulesItsSeason)
{
    int leagues = 0;
    for (CCompetition& c : db_competitions) {
        // The ranking tables are tables of kind 1 but are never started.
        if (c.mi_kind != 1 || isRankingTable(c.mi_id))
            continue;
        ++leagues;
        ASSERT_TRUE(c.mi_roundRobinMode == 0 || c.mi_roundRobinMode == 1) << c.mi_id;
        const size_t before = db_fixtures.size();
        c.begin();
        c.start();
        const size_t n = static_cast<size_t>(c.mi_teamCount);
        const size_t perRound = n * (n - 1) / 2;
        EXPECT_EQ(perRound * (c.mi_roundRobinMode == 1 ? 2 : 1), db_fixtures.size() - before) << c.mi_id;
        EXPECT_EQ(n, c.mvo_standings.size());
        for (size_t i = before; i < db_fixtures.size(); ++i) {
            const CFixture& f = db_fixtures[i];
            EXPECT_TRUE(c.findTeamSlot(f.mi_homeTeam) && c.findTeamSlot(f.mi_awayTeam));
            EXPECT_NE(f.mi_homeTeam, f.mi_awayTeam);
            EXPECT_GT(f.mi_ground, 0);
        }
    }
    EXPECT_GT(leagues, 0);
}

TEST_F(DefaultLeagueSeasonTest, OneLeaguePlaysFromItsStartToItsChampion)
{
    rebuildTeamSquads();
    topUpTeamsWithNewPlayers();
    const int32_t id = 1;
    ASSERT_TRUE(competitionExists(id));
    CCompetition& c = getCompetition(getCompetitionIndex(id));
    ASSERT_EQ(1, c.mi_kind);
    c.begin();
    c.start();

    std::map<size_t, int> timesPlayed;
    int32_t finalWinner = -1;
    int32_t nextMatchId = 500000;
    const int32_t season = m_game.mo_date.mi_season;
    for (int32_t day = 0; day <= 182 && c.mi_status != 3; ++day) {
        makeSeasonDate(season, day, m_game.mo_date);
        for (CCompoEvent& e : db_compoEvents) {
            if (e.mi_compo == id && !e.mb_done && e.mi_day == day && eventThisSeason(e, season)) {
                runEvent(c, e.mi_code);
                e.mb_done = 1;
            }
        }
        for (size_t i = 0; i < db_fixtures.size(); ++i) {
            CFixture& f = db_fixtures[i];
            if (f.mi_compo != id || f.mi_state != kFixtureScheduled || f.mo_date.mi_seasonDay != day)
                continue;
            ++timesPlayed[i];
            CMatch* m = new CMatch;
            db_matches.push_back(m);
            m->mi_fixture = static_cast<int32_t>(i);
            m->setUpFromFixture(nextMatchId++, f.mi_compo, f.mi_ground, f.mi_homeTeam, f.mi_awayTeam,
                                f.mo_date.mi_day, f.mo_date.mi_month, f.mo_date.mi_year, 0);
            m->selectEleven(f.mi_homeTeam, 2, 0);
            m->selectEleven(f.mi_awayTeam, 2, 0);
            m->prepareMatchStart();
            ASSERT_EQ(0, m->mb_userSide1 + m->mb_userSide2);
            g_steppedMatch = 0;
            for (int calls = 0; m->mi_state != kStateMatchOver && calls < 5000; ++calls) {
                m->playToNextStop();
                if (m->mi_state == kStateCloseOfPlay)
                    m->mi_state = kStatePlay;
            }
            ASSERT_EQ(kStateMatchOver, m->mi_state) << "fixture " << i;
            f.mi_matchId = m->mi_id;
            f.mi_state = kFixturePlayed;
            if (f.mi_round == -90)
                finalWinner = m->mi_winner;
            processFinishedMatch(0);
            delete m;
            db_matches.clear();
        }
        if (c.allFixturesPlayed())
            c.finishSeason();
    }

    // Every fixture of the competition was played, once.
    int leagueFixtures = 0;
    int knockouts = 0;
    for (size_t i = 0; i < db_fixtures.size(); ++i) {
        const CFixture& f = db_fixtures[i];
        if (f.mi_compo != id)
            continue;
        EXPECT_EQ(kFixturePlayed, f.mi_state) << i;
        EXPECT_EQ(1, timesPlayed[i]) << i;
        if (f.mi_round == 0)
            ++leagueFixtures;
        else
            ++knockouts;
    }
    const int32_t n = c.mi_teamCount;
    EXPECT_EQ(n * (n - 1) / 2 * (c.mi_roundRobinMode == 1 ? 2 : 1), leagueFixtures);

    // The table's columns add up to the league fixtures: each has a winner
    // and a loser, or two sides with a tie or a draw.
    int won = 0, lost = 0, shared = 0;
    for (const CStandingsRow& row : c.mvo_standings) {
        won += row.mi_won;
        lost += row.mi_lost;
        shared += row.mi_tied + row.mi_drawn;
    }
    EXPECT_EQ(won, lost);
    EXPECT_EQ(0, shared % 2);
    EXPECT_EQ(leagueFixtures, won + shared / 2);

    // The season ended with its knockout: the final's winner is the champion.
    EXPECT_EQ(3, c.mi_status);
    EXPECT_EQ(3, knockouts);  // two semi-finals and the final
    const int32_t champion = c.mai_knockout[14];
    ASSERT_GT(champion, 0);
    EXPECT_TRUE(champion == c.mai_knockout[12] || champion == c.mai_knockout[13]);
    if (finalWinner == c.mai_knockout[12] || finalWinner == c.mai_knockout[13]) {
        EXPECT_EQ(finalWinner, champion);
    }
    ASSERT_FALSE(c.mvo_history.empty());
    EXPECT_EQ(season, c.mvo_history[0].mi_season);
    EXPECT_EQ(champion, c.mvo_history[0].mi_champion);
    EXPECT_NE(champion, c.mvo_history[0].mi_runnerUp);
    // The finalists came from the semi-finals, which came from the table's top four.
    for (int k = 8; k < 12; ++k)
        EXPECT_GE(c.findStandingsRow(c.mai_knockout[k]), 0);
}

// A league fixture between two clubs is played as every match is (a
// twenty-over international by type) and filed as the clubs' twenty-over
// match it was set up as: the home club takes 85 per cent of the gate and
// the away club 15, and the players' twenty-over blocks count it while their
// twenty-over international blocks do not.
TEST_F(DefaultLeagueSeasonTest, ALeagueMatchIsFiledAsTheClubsTwentyOverMatch)
{
    rebuildTeamSquads();
    topUpTeamsWithNewPlayers();
    const int32_t id = 1;
    ASSERT_TRUE(competitionExists(id));
    CCompetition& c = getCompetition(getCompetitionIndex(id));
    c.begin();
    c.start();
    const CFixture* fixture = nullptr;
    for (const CFixture& f : db_fixtures)
        if (f.mi_compo == id && f.mi_state == kFixtureScheduled &&
            (fixture == nullptr || f.mo_date.mi_seasonDay < fixture->mo_date.mi_seasonDay))
            fixture = &f;
    ASSERT_NE(nullptr, fixture);
    const CFixture f = *fixture;
    makeSeasonDate(m_game.mo_date.mi_season, f.mo_date.mi_seasonDay, m_game.mo_date);
    const int32_t month = m_game.mo_date.mi_month;
    ASSERT_GE(month, 1);
    ASSERT_LE(month, 12);

    CMatch* m = new CMatch;
    db_matches.push_back(m);
    m->setUpFromFixture(700000, f.mi_compo, f.mi_ground, f.mi_homeTeam, f.mi_awayTeam, f.mo_date.mi_day,
                        f.mo_date.mi_month, f.mo_date.mi_year, 0);
    m->selectEleven(f.mi_homeTeam, 2, 0);
    m->selectEleven(f.mi_awayTeam, 2, 0);
    m->prepareMatchStart();
    ASSERT_EQ(kMatchTwenty, m->mi_type) << "a league match is set up as a club twenty-over match";

    ASSERT_EQ(f.mi_homeTeam, m->mi_team1);
    const CTeam& home = getTeam(getTeamIndex(m->mi_team1));
    const CTeam& away = getTeam(getTeamIndex(m->mi_team2));
    const float homeBalance = home.mf_balance, awayBalance = away.mf_balance;
    const float homeGate = home.mf_gateReceipts[month - 1], awayGate = away.mf_gateReceipts[month - 1];
    std::map<int32_t, std::vector<CHistoryRecord>> before;
    for (const CMatchSide* sheet : {&m->mc_side1, &m->mc_side2})
        for (const CMatchPlayer& entry : sheet->mc_players) {
            ASSERT_GE(entry.mi_player, 0);
            ASSERT_LT(static_cast<size_t>(entry.mi_player), db_players.size());
            const CPlayer& p = db_players[static_cast<size_t>(entry.mi_player)];
            before[entry.mi_player].assign(std::begin(p.mc_stats), std::end(p.mc_stats));
        }
    ASSERT_EQ(22u, before.size());

    g_steppedMatch = 0;
    for (int calls = 0; m->mi_state != kStateMatchOver && calls < 5000; ++calls)
        m->playToNextStop();
    ASSERT_EQ(kStateMatchOver, m->mi_state);
    ASSERT_EQ(kMatchT20i, m->mi_type) << "play sets every match to the twenty-over international type";
    EXPECT_EQ(kMatchTwenty, filedMatchType(*m));
    processFinishedMatch(0);

    // The gate: 85 and 15 per cent of one amount of 3,351 to 3,550, in the
    // month's receipts and in the balances (which the result may move too).
    const float homeGateNow = home.mf_gateReceipts[month - 1] - homeGate;
    const float awayGateNow = away.mf_gateReceipts[month - 1] - awayGate;
    EXPECT_GE(homeGateNow, 0.85f * 3351.0f - 0.1f);
    EXPECT_LE(homeGateNow, 0.85f * 3550.0f + 0.1f);
    EXPECT_NEAR(homeGateNow / 0.85f, awayGateNow / 0.15f, 1.0f);
    EXPECT_GE(home.mf_balance - homeBalance, homeGateNow - 1.0f);
    EXPECT_GE(away.mf_balance - awayBalance, awayGateNow - 1.0f);

    // The blocks: twenty-over (career 2, season 8) count the match, the
    // twenty-over international ones (5 and 11) are as they were.
    for (const auto& [player, was] : before) {
        const CPlayer& p = db_players[static_cast<size_t>(player)];
        for (int block : {2, 8})
            EXPECT_EQ(was[static_cast<size_t>(block)].mi_matches + 1, p.mc_stats[block].mi_matches)
                << "player " << player << " block " << block;
        for (int block : {5, 11}) {
            EXPECT_EQ(was[static_cast<size_t>(block)].mi_matches, p.mc_stats[block].mi_matches)
                << "player " << player << " block " << block;
            EXPECT_EQ(was[static_cast<size_t>(block)].mi_runs, p.mc_stats[block].mi_runs) << "player " << player;
            EXPECT_EQ(was[static_cast<size_t>(block)].mi_ballsBowled, p.mc_stats[block].mi_ballsBowled)
                << "player " << player;
        }
    }
}
