// A finished match of the day written into the game: the state guard, the
// statistics, gate receipts, the competition routing, head-to-head rows and
// the playing-today flags.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "world/cricket.h"
#include "data/tables.h"
#include "match/finished_match.h"
#include "match/match.h"
#include "platform/log.h"
#include "platform/random.h"
#include "stats/broken_records.h"
#include "stats/player_rankings.h"

namespace {

constexpr int32_t kHome = 1001;
constexpr int32_t kAway = 1002;
constexpr int32_t kLandA = 1;
constexpr int32_t kLandB = 2;
constexpr int32_t kLeague = 12;

class FinishedMatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_teams = std::move(db_teams);
        m_countries = std::move(db_countries);
        m_players = std::move(db_players);
        m_playerCount = g_playerCount;
        m_matches = std::move(db_matches);
        m_coaches = std::move(db_coaches);
        m_competitions = std::move(db_competitions);
        m_tournaments = std::move(db_tournaments);
        m_series = std::move(db_series);
        m_triSeries = std::move(db_triSeries);
        m_intRecords = std::move(db_intRecords);
        m_cricket = g_cricket;
        for (int k = 0; k < 6; ++k) {
            m_globalStores[k] = *kGlobalStores[k];
            *kGlobalStores[k] = CRecordsBasin();
        }

        db_teams.assign(2, CTeam());
        db_teams[0].mi_id = kHome;
        db_teams[0].mi_country = kLandA;
        db_teams[1].mi_id = kAway;
        db_teams[1].mi_country = kLandA;
        db_countries.assign(2, CCountry());
        db_countries[0].mi_id = kLandA;
        db_countries[1].mi_id = kLandB;
        db_competitions.assign(1, CCompetition());
        db_competitions[0].mi_id = kLeague;
        db_players.assign(22, CPlayer());
        for (int32_t k = 0; k < 22; ++k) {
            db_players[k].mi_id = k;
            db_players[k].mi_nationality = kLandA;
            db_players[k].mf_morale = 50.0f;
        }
        g_playerCount = 22;

        m_game = CCricket();
        m_game.mo_date.mi_day = 14;
        m_game.mo_date.mi_month = 6;
        m_game.mo_date.mi_year = 2012;
        g_cricket = &m_game;

        g_playerRankings = CPlayerRankings();
        match = new CMatch();
        db_matches.assign(1, match);
        setUpMatch(kMatchTwenty, kHome, kAway, 0);
        startLogCapture();
    }

    void TearDown() override
    {
        stopLogCapture();
        for (CMatch* m : db_matches)
            delete m;
        db_matches = std::move(m_matches);
        db_teams = std::move(m_teams);
        db_countries = std::move(m_countries);
        db_players = std::move(m_players);
        g_playerCount = m_playerCount;
        db_coaches = std::move(m_coaches);
        db_competitions = std::move(m_competitions);
        db_tournaments = std::move(m_tournaments);
        db_series = std::move(m_series);
        db_triSeries = std::move(m_triSeries);
        db_intRecords = std::move(m_intRecords);
        g_cricket = m_cricket;
        for (int k = 0; k < 6; ++k)
            *kGlobalStores[k] = m_globalStores[k];
        g_playerRankings = CPlayerRankings();
        g_recordNotices.clear();
    }

    // A finished match: side 1 (players 0..10) 85 in slot 0, side 2 (11..21)
    // 45 all out in slot 1; side 1 wins.
    void setUpMatch(int32_t type, int32_t team1, int32_t team2, int32_t sidesKind)
    {
        CMatch& m = *match;
        m.mi_type = type;
        m.mi_team1 = team1;
        m.mi_team2 = team2;
        m.mi_sidesKind = sidesKind;
        m.mi_competition = kLeague;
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
            innings.mi_overs = 20;
            for (int k = 0; k < 11; ++k) {
                innings.mc_batting[k] = CBattingRecord();
                innings.mc_batting[k].mi_player = firstBats ? k : 11 + k;
                innings.mc_bowling[k] = CBowlingRecord();
                innings.mc_bowling[k].mi_player = firstBats ? 11 + k : k;
            }
            innings.mb_started = 0;
        }
        CInnings& first = m.mc_innings[0];
        first.mb_started = 1;
        first.mc_batting[0].mi_dismissal = kHowOutNotOut;
        first.mc_batting[0].mi_strokes[3] = 20;  // 80
        first.mc_batting[0].mi_dots = 10;
        first.mc_batting[1].mi_dismissal = kHowOutBowled;
        first.mc_batting[1].mi_strokes[0] = 5;
        first.mi_legalBalls = 120;
        first.mc_bowling[0].mi_balls = 24;
        first.mc_bowling[0].mi_wickets = 1;
        first.mc_bowling[0].mi_runs = 40;
        allOut(m.mc_innings[1], 45);
        m.mc_innings[1].mc_bowling[2].mi_balls = 24;
        m.mc_innings[1].mc_bowling[2].mi_wickets = 4;
        m.mc_innings[1].mc_bowling[2].mi_runs = 15;
        m.mi_winner = team1;
        m.mi_loser = team2;
        m.mi_result = 2;
    }

    // The match of setUpMatch played the other way round: side 2 batted
    // first (85 for 1) and won, side 1 was all out for 45 in slot 1.
    void battingOrderReversed()
    {
        CMatch& m = *match;
        for (int slot = 0; slot < 4; ++slot) {
            CInnings& innings = m.mc_innings[slot];
            std::swap(innings.mi_battingTeam, innings.mi_fieldingTeam);
            for (int k = 0; k < 11; ++k)
                std::swap(innings.mc_batting[k].mi_player, innings.mc_bowling[k].mi_player);
        }
        std::swap(m.mi_winner, m.mi_loser);
    }

    // Ten batsmen out and a total of `runs` (singles of the first batsman).
    static void allOut(CInnings& innings, int32_t runs)
    {
        innings.mb_started = 1;
        for (int k = 0; k < 10; ++k)
            innings.mc_batting[k].mi_dismissal = kHowOutBowled;
        innings.mc_batting[10].mi_dismissal = kHowOutNotOut;
        innings.mc_batting[0].mi_strokes[0] = runs;
        innings.mi_legalBalls = 90;
    }

    CMatch* match = nullptr;
    CCricket m_game;

    // The global stores a finished match may be written into, in one order.
    static inline CRecordsBasin* const kGlobalStores[6] = {&db_firstClassRecords, &db_testRecords,
                                                           &db_listARecords,      &db_odiRecords,
                                                           &db_t20Records,        &db_t20iRecords};

private:
    std::vector<CTeam> m_teams;
    std::vector<CCountry> m_countries;
    std::vector<CPlayer> m_players;
    int32_t m_playerCount = 0;
    std::vector<CMatch*> m_matches;
    std::vector<CCoach> m_coaches;
    std::vector<CCompetition> m_competitions;
    std::vector<CTournament> m_tournaments;
    std::vector<CSeries> m_series;
    std::vector<CTriSeries> m_triSeries;
    std::vector<CIntRecord> m_intRecords;
    CCricket* m_cricket = nullptr;
    CRecordsBasin m_globalStores[6];
};

TEST_F(FinishedMatchTest, MatchNotOverChangesNothing)
{
    setUpMatch(kMatchT20i, kLandA, kLandB, 1);
    db_countries[0].mb_playingToday = 1;
    for (int32_t state : {kStatePlay, kStateInningsBreak, kStateCloseOfPlay}) {
        match->mi_state = state;
        processFinishedMatch(0);
        EXPECT_EQ(0, db_players[0].mc_stats[5].mi_matches) << state;
        EXPECT_EQ(0, db_players[0].mc_stats[11].mi_runs) << state;
        EXPECT_FLOAT_EQ(50.0f, db_players[0].mf_morale) << state;
        EXPECT_EQ(0, match->mb_manOfTheMatchSet) << state;
        EXPECT_TRUE(db_intRecords.empty()) << state;
        EXPECT_EQ(1, db_countries[0].mb_playingToday) << state;
    }
    EXPECT_EQ(-1, db_countries[0].mo_records[2].mo_highestScores[0].mi_value);
}

TEST_F(FinishedMatchTest, IndexOutsideTheDayListDoesNothing)
{
    processFinishedMatch(-1);
    processFinishedMatch(1);
    EXPECT_EQ(0, db_players[0].mc_stats[2].mi_matches);
    EXPECT_FLOAT_EQ(0.0f, db_teams[0].mf_balance);
}

TEST_F(FinishedMatchTest, ClubTwentyOverMatch)
{
    CCompetition& league = db_competitions[0];
    league.mi_kind = 1;
    league.mi_format = 7;
    league.mi_winPoints = 2;
    league.mvo_standings = {CStandingsRow(kAway, kLeague), CStandingsRow(kHome, kLeague)};
    db_teams[0].mb_playingToday = 1;
    db_teams[1].mb_playingToday = 1;
    seedRandom(321);
    const int32_t r = randomDraw(200);
    seedRandom(321);
    processFinishedMatch(0);

    // Statistics of the players, career and season.
    for (int k : {2, 8}) {
        EXPECT_EQ(1, db_players[0].mc_stats[k].mi_matches) << k;
        EXPECT_EQ(80, db_players[0].mc_stats[k].mi_runs) << k;
        EXPECT_EQ(4, db_players[2].mc_stats[k].mi_wickets) << k;
    }
    EXPECT_FLOAT_EQ(57.5f, db_players[0].mf_morale);

    // Gate receipts: 0.85 and 0.15 of 3550 less a draw below 200, in June.
    // The winner also takes the league's match prize of 400.
    const float amount = static_cast<float>(3550 - r);
    EXPECT_FLOAT_EQ(0.85f * amount + 400.0f, db_teams[0].mf_balance);
    EXPECT_FLOAT_EQ(0.85f * amount, db_teams[0].mf_gateReceipts[5]);
    EXPECT_FLOAT_EQ(400.0f, db_teams[0].mf_prizeMoney[5]);
    EXPECT_FLOAT_EQ(0.15f * amount, db_teams[1].mf_balance);
    EXPECT_FLOAT_EQ(0.15f * amount, db_teams[1].mf_gateReceipts[5]);
    EXPECT_GT(db_teams[0].mf_gateReceipts[5], 0.85f * 3350.0f);
    EXPECT_LE(db_teams[0].mf_gateReceipts[5], 0.85f * 3550.0f);

    // The league result in the table, the clubs' stores and no rankings or
    // head-to-heads.
    ASSERT_EQ(2u, league.mvo_standings.size());
    EXPECT_EQ(kHome, league.mvo_standings[0].mi_team);
    EXPECT_EQ(1, league.mvo_standings[0].mi_won);
    EXPECT_EQ(2, league.mvo_standings[0].mi_points);
    EXPECT_EQ(1, league.mvo_standings[1].mi_lost);
    // Each side's wickets lost are its own: one down for the winner, all out
    // for the loser.
    EXPECT_EQ(1, league.mvo_standings[0].mi_wicketsLost);
    EXPECT_EQ(10, league.mvo_standings[1].mi_wicketsLost);
    EXPECT_EQ(80, db_teams[0].mo_records[2].mo_highestScores[0].mi_value);
    EXPECT_EQ(80, db_teams[0].mo_records[5].mo_highestScores[0].mi_value);
    EXPECT_EQ(45, db_teams[1].mo_records[2].mo_highestScores[0].mi_value);
    EXPECT_EQ(0, g_playerRankings.mb_matchProcessed[2]);
    EXPECT_TRUE(db_intRecords.empty());
    EXPECT_EQ(0, db_teams[0].mb_playingToday);
    EXPECT_EQ(0, db_teams[1].mb_playingToday);
}

// The match engine plays every match as a twenty-over international: a club
// match so marked whose set-up type is not known (a save written before the
// type was kept) is still filed as a club match, and nothing is logged about
// international sides.
TEST_F(FinishedMatchTest, ClubFriendlyPlayedAsInternationalIsFiledForTheClubs)
{
    setUpMatch(kMatchT20i, kHome, kAway, 0);
    processFinishedMatch(0);
    EXPECT_EQ(80, db_teams[0].mo_records[2].mo_highestScores[0].mi_value);
    EXPECT_EQ(45, db_teams[1].mo_records[2].mo_highestScores[0].mi_value);
    EXPECT_FALSE(logContains("international side"));
    EXPECT_EQ(0, g_playerRankings.mb_matchProcessed[2]);
    EXPECT_TRUE(db_intRecords.empty());
}

// The away side batted first, made 85 for 1 and won; the home side was all
// out for 45. Every side's figures are its own whatever slot it batted in;
// the home side still takes the home share of the gate.
TEST_F(FinishedMatchTest, AnAwaySideThatBattedFirstAndWonIsFiledAsItself)
{
    battingOrderReversed();
    CCompetition& league = db_competitions[0];
    league.mi_kind = 1;
    league.mi_format = 7;
    league.mi_winPoints = 2;
    league.mvo_standings = {CStandingsRow(kHome, kLeague), CStandingsRow(kAway, kLeague)};
    seedRandom(321);
    const float amount = static_cast<float>(3550 - randomDraw(200));
    seedRandom(321);
    processFinishedMatch(0);

    ASSERT_EQ(2u, league.mvo_standings.size());
    const CStandingsRow& first = league.mvo_standings[0];
    const CStandingsRow& second = league.mvo_standings[1];
    EXPECT_EQ(kAway, first.mi_team);
    EXPECT_EQ(1, first.mi_won);
    EXPECT_EQ(2, first.mi_points);
    EXPECT_EQ(85, first.mi_runsFor);
    EXPECT_EQ(45, first.mi_runsAgainst);
    EXPECT_EQ(1, first.mi_wicketsLost);
    EXPECT_EQ(10, first.mi_wicketsTaken);
    EXPECT_EQ(kHome, second.mi_team);
    EXPECT_EQ(1, second.mi_lost);
    EXPECT_EQ(45, second.mi_runsFor);
    EXPECT_EQ(120, second.mi_ballsFaced);  // all out: the full allowance
    EXPECT_EQ(10, second.mi_wicketsLost);

    EXPECT_EQ(80, db_players[11].mc_stats[2].mi_runs);
    EXPECT_EQ(4, db_players[13].mc_stats[2].mi_wickets);  // bowled at the home side
    EXPECT_EQ(80, db_teams[1].mo_records[2].mo_highestScores[0].mi_value);
    EXPECT_EQ(45, db_teams[0].mo_records[2].mo_highestScores[0].mi_value);
    EXPECT_FLOAT_EQ(0.85f * amount, db_teams[0].mf_gateReceipts[5]);
    EXPECT_FLOAT_EQ(0.15f * amount + 400.0f, db_teams[1].mf_balance);

    // Between international sides the head-to-head rows take each side's
    // own result and totals.
    setUpMatch(kMatchT20i, kLandA, kLandB, 1);
    battingOrderReversed();
    match->mi_competition = 509;
    processFinishedMatch(0);
    ASSERT_EQ(2u, db_intRecords.size());
    const CIntRecord& a = db_intRecords[findOrAddIntRecord(kLandA, kLandB, kMatchT20i)];
    const CIntRecord& b = db_intRecords[findOrAddIntRecord(kLandB, kLandA, kMatchT20i)];
    EXPECT_EQ(1, a.mi_lost);
    EXPECT_EQ(45, a.mi_highestTotal);
    EXPECT_EQ(45, a.mi_lowestTotal);
    EXPECT_EQ(1, b.mi_won);
    EXPECT_EQ(85, b.mi_highestTotal);
    EXPECT_EQ(-1, b.mi_lowestTotal);
}

TEST_F(FinishedMatchTest, GateReceiptsByMatchType)
{
    struct Case {
        int32_t type;
        int32_t base;  // 0: none
    } cases[] = {{kMatchFirstClass, 1800}, {kMatchYouthMultiDay, 1800}, {kMatchOneDay, 2050},
                 {kMatchYouthOneDay, 2050}, {kMatchYouthTwenty, 3550}};
    for (const Case& c : cases) {
        setUpMatch(c.type, kHome, kAway, 0);
        db_teams[0].mf_gateReceipts[5] = 0.0f;
        processFinishedMatch(0);
        EXPECT_GT(db_teams[0].mf_gateReceipts[5], 0.85f * static_cast<float>(c.base - 200)) << c.type;
        EXPECT_LE(db_teams[0].mf_gateReceipts[5], 0.85f * static_cast<float>(c.base)) << c.type;
    }
    // An international side as side 2 takes no share.
    setUpMatch(kMatchOneDay, kHome, kLandB, 2);
    db_teams[1].mf_balance = 0.0f;
    processFinishedMatch(0);
    EXPECT_FLOAT_EQ(0.0f, db_teams[1].mf_balance);
}

// Every match type against every records store it may reach: the sides' six
// stores, the six global stores, the rankings and the head-to-head rows.
TEST_F(FinishedMatchTest, RecordsStoresByMatchType)
{
    enum { FC = 1, TEST = 2, LISTA = 4, ODI = 8, T20 = 16, T20I = 32 };
    struct Case {
        int32_t type;
        int allTime;  // the sides' store pair (allTime, allTime + 3), -1 for none
        int global;   // the global stores written
        int ranking;  // the rankings format marked processed, -1 for none
    } cases[] = {
        {kMatchTest, 0, TEST | FC, 0},    {kMatchOdi, 1, ODI | LISTA, 1},   {kMatchFirstClass, 0, FC, -1},
        {kMatchOneDay, 1, LISTA, -1},     {kMatchTwenty, 2, T20, -1},       {kMatchT20i, 2, T20I | T20, 2},
        {kMatchYouthMultiDay, -1, 0, -1}, {kMatchYouthOneDay, -1, 0, -1},   {kMatchYouthTwenty, -1, 0, -1},
    };
    const int globalBit[6] = {FC, TEST, LISTA, ODI, T20, T20I};
    const int32_t none = CRecordsBasin().mo_highestScores[0].mi_value;
    for (const Case& c : cases) {
        const bool international = c.type == kMatchTest || c.type == kMatchOdi || c.type == kMatchT20i;
        for (CTeam& club : db_teams)
            std::fill(std::begin(club.mo_records), std::end(club.mo_records), CRecordsBasin());
        for (CCountry& side : db_countries)
            std::fill(std::begin(side.mo_records), std::end(side.mo_records), CRecordsBasin());
        for (CRecordsBasin* store : kGlobalStores)
            *store = CRecordsBasin();
        g_playerRankings = CPlayerRankings();
        db_intRecords.clear();
        if (international)
            setUpMatch(c.type, kLandA, kLandB, 1);
        else
            setUpMatch(c.type, kHome, kAway, 0);
        match->mi_competition = 509;
        processFinishedMatch(0);

        for (int k = 0; k < 6; ++k) {
            const bool written = c.allTime >= 0 && (k == c.allTime || k == c.allTime + 3);
            const CRecordsBasin& side1 = international ? db_countries[0].mo_records[k] : db_teams[0].mo_records[k];
            const CRecordsBasin& side2 = international ? db_countries[1].mo_records[k] : db_teams[1].mo_records[k];
            EXPECT_EQ(written ? 80 : none, side1.mo_highestScores[0].mi_value) << c.type << " side 1 store " << k;
            EXPECT_EQ(written ? 45 : none, side2.mo_highestScores[0].mi_value) << c.type << " side 2 store " << k;
            const bool global = (c.global & globalBit[k]) != 0;
            EXPECT_EQ(global ? 80 : none, kGlobalStores[k]->mo_highestScores[0].mi_value) << c.type << " global " << k;
            EXPECT_EQ(global ? 45 : none, kGlobalStores[k]->mo_highestScores[1].mi_value) << c.type << " global " << k;
        }
        for (int f = 0; f < 3; ++f)
            EXPECT_EQ(f == c.ranking ? 1 : 0, g_playerRankings.mb_matchProcessed[f]) << c.type << " rankings " << f;
        EXPECT_EQ(international ? 2u : 0u, db_intRecords.size()) << c.type;
    }
}

TEST_F(FinishedMatchTest, HeadToHeadRowsCountResults)
{
    // A one-day international side 1 wins: a new row for each side.
    setUpMatch(kMatchOdi, kLandA, kLandB, 1);
    match->mi_competition = 509;
    processFinishedMatch(0);
    ASSERT_EQ(2u, db_intRecords.size());
    const CIntRecord& a = db_intRecords[0];
    EXPECT_EQ(1, a.mi_format);
    EXPECT_EQ(kLandA, a.mi_team);
    EXPECT_EQ(kLandB, a.mi_opponent);
    EXPECT_EQ(-1, a.mi_idA);
    EXPECT_EQ(1, a.mi_won);
    EXPECT_EQ(0, a.mi_lost);
    EXPECT_EQ(85, a.mi_highestTotal);
    EXPECT_EQ(-1, a.mi_lowestTotal);  // never all out
    const CIntRecord& b = db_intRecords[1];
    EXPECT_EQ(1, b.mi_lost);
    EXPECT_EQ(45, b.mi_highestTotal);
    EXPECT_EQ(45, b.mi_lowestTotal);
    EXPECT_EQ(1, g_playerRankings.mb_matchProcessed[1]);

    // A no result and then a tie add to the same rows.
    setUpMatch(kMatchOdi, kLandB, kLandA, 1);
    match->mi_winner = 0;
    match->mi_loser = 0;
    match->mi_result = 6;
    updateHeadToHeadRecords(*match);
    match->mi_result = 3;
    updateHeadToHeadRecords(*match);
    ASSERT_EQ(2u, db_intRecords.size());
    EXPECT_EQ(1, db_intRecords[0].mi_noResult);
    EXPECT_EQ(1, db_intRecords[1].mi_noResult);
    EXPECT_EQ(1, db_intRecords[0].mi_drawn);
    EXPECT_EQ(0, db_intRecords[0].mi_tied);
    EXPECT_EQ(1, db_intRecords[1].mi_drawn);
}

TEST_F(FinishedMatchTest, TestTotalsAndTie)
{
    setUpMatch(kMatchTest, kLandA, kLandB, 1);
    match->mi_competition = 509;
    // Side 1: 300 in slot 0, 120 all out in slot 2.
    match->mc_innings[0].mc_batting[0].mi_strokes[3] = 70;  // 280 + 15 + 5
    match->mc_innings[0].mc_batting[0].mi_strokes[0] = 15;
    allOut(match->mc_innings[2], 120);
    match->mi_winner = 0;
    match->mi_loser = 0;
    match->mi_result = 3;
    const int32_t a = findOrAddIntRecord(kLandA, kLandB, kMatchTest);
    db_intRecords[a].mi_lowestTotal = 100;
    db_intRecords[a].mi_highestTotal = 250;
    processFinishedMatch(0);
    ASSERT_EQ(2u, db_intRecords.size());
    EXPECT_EQ(0, db_intRecords[a].mi_format);
    EXPECT_EQ(300, db_intRecords[a].mi_highestTotal);
    EXPECT_EQ(100, db_intRecords[a].mi_lowestTotal);  // already lower
    EXPECT_EQ(1, db_intRecords[a].mi_drawn);
    EXPECT_EQ(0, db_intRecords[a].mi_tied);
    EXPECT_EQ(1, db_intRecords[1].mi_drawn);
    // The last matching row is the one used.
    db_intRecords.push_back(db_intRecords[a]);
    EXPECT_EQ(2, findOrAddIntRecord(kLandA, kLandB, kMatchTest));
    EXPECT_EQ(3, findOrAddIntRecord(kLandA, kLandB, 5));
    EXPECT_EQ(-1, db_intRecords[3].mi_format);
}

TEST_F(FinishedMatchTest, CompetitionRouting)
{
    // An unknown domestic competition is passed over, not recorded in the
    // first entry.
    match->mi_competition = 13;
    processFinishedMatch(0);
    EXPECT_TRUE(logContains("no competition 13"));
    EXPECT_FLOAT_EQ(0.0f, db_teams[0].mf_prizeMoney[5]);

    // Friendlies, the ranking table 509 and 550 to 599 go nowhere.
    for (int32_t c : {494, 499, 509, 560}) {
        setUpMatch(kMatchTwenty, kHome, kAway, 0);
        match->mi_competition = c;
        processFinishedMatch(0);
    }
    EXPECT_FLOAT_EQ(0.0f, db_teams[0].mf_prizeMoney[5]);
    EXPECT_FALSE(logContains("recordTournamentResult"));
    EXPECT_FALSE(logContains("recordInternationalResult"));

    // A tournament match only when there are tournaments.
    setUpMatch(kMatchT20i, kLandA, kLandB, 1);
    match->mi_competition = 520;
    processFinishedMatch(0);
    EXPECT_FALSE(logContains("recordTournamentResult"));
    db_tournaments.assign(1, CTournament());
    CTournament& cup = db_tournaments[0];
    cup.mi_id = 520;
    cup.mi_curstage = 1;
    cup.mvo_firstStage.resize(1);
    cup.mvo_firstStage[0].mvo_rows = {CStandingsRow(kLandB, 520), CStandingsRow(kLandA, 520)};
    processFinishedMatch(0);
    EXPECT_EQ(1, cup.mvo_firstStage[0].mvo_rows[1].mi_won);
    EXPECT_EQ(1, cup.mvo_firstStage[0].mvo_rows[0].mi_lost);
}

TEST_F(FinishedMatchTest, SeriesRouting)
{
    db_series.assign(3, CSeries());
    db_series[0].mi_id = 600;
    db_series[0].mi_format = 3;
    db_series[0].mi_triSeriesId = 600;
    db_series[0].mi_side1 = kLandB;
    db_series[0].mi_side2 = kLandA;
    db_series[1].mi_id = 600;
    db_series[1].mi_format = 3;
    db_series[1].mi_triSeriesId = 600;
    db_series[1].mi_side1 = kLandA;
    db_series[1].mi_side2 = 3;
    db_series[2].mi_id = 610;
    db_series[2].mi_format = 0;
    db_series[2].mi_side1 = kLandA;
    db_series[2].mi_side2 = kLandB;
    db_triSeries.assign(1, CTriSeries());
    db_triSeries[0].mi_id = 600;
    db_triSeries[0].mi_winPoints = 5;
    db_triSeries[0].mi_lossPoints = 1;
    for (int32_t side : {kLandB, kLandA, 3})
        db_triSeries[0].mvo_table.emplace_back(side, 600);

    // A three-country series: its table, then the pairing of the two sides
    // in either order, not the first series of the id.
    setUpMatch(kMatchOdi, kLandA, kLandB, 1);
    match->mi_competition = 600;
    processFinishedMatch(0);
    EXPECT_EQ(1, db_triSeries[0].mvo_table[1].mi_won + db_triSeries[0].mvo_table[0].mi_won);
    EXPECT_EQ(1, db_series[0].mi_played);
    EXPECT_EQ(0, db_series[1].mi_played);

    // The second pairing of the same series, its sides the other way round:
    // the match counts on its own pairing, the first pairing of the id keeps
    // what it had.
    setUpMatch(kMatchOdi, 3, kLandA, 1);
    match->mi_competition = 600;
    processFinishedMatch(0);
    EXPECT_EQ(1, db_series[1].mi_played);
    EXPECT_EQ(1, db_series[0].mi_played);

    // A Test series records the series found.
    setUpMatch(kMatchTest, kLandA, kLandB, 1);
    match->mi_competition = 610;
    processFinishedMatch(0);
    EXPECT_EQ(1, db_series[2].mi_wins1);

    // An unknown series id is passed over.
    stopLogCapture();
    startLogCapture();
    match->mi_competition = 650;
    processFinishedMatch(0);
    EXPECT_TRUE(logContains("no series 650"));
    EXPECT_EQ(1, db_series[2].mi_played);
}

TEST_F(FinishedMatchTest, UserMatchDropsTemporaryFieldSetups)
{
    std::vector<CFieldSetup> saved = db_fieldSetupsT20;
    db_fieldSetupsT20.assign(4, CFieldSetup());
    db_fieldSetupsT20[1].mi_valueSum = kTemporaryFieldSetupMark;
    db_fieldSetupsT20[2].mi_valueSum = kTemporaryFieldSetupMark;
    match->mb_userSide2 = 1;
    processFinishedMatch(0);
    EXPECT_EQ(2u, db_fieldSetupsT20.size());
    EXPECT_TRUE(logContains("found a field setup that we can delete 1"));
    db_fieldSetupsT20 = saved;
}

TEST_F(FinishedMatchTest, MixedSidesClearBothFlags)
{
    setUpMatch(kMatchTwenty, kHome, kLandB, 2);
    db_teams[0].mb_playingToday = 1;
    db_countries[1].mb_playingToday = 1;
    processFinishedMatch(0);
    EXPECT_EQ(0, db_teams[0].mb_playingToday);
    EXPECT_EQ(0, db_countries[1].mb_playingToday);
}

} // namespace
