// The match flow: whole twenty-over matches between computer sides played by
// playToNextStop, replayed from the same seed, in step with a watched match
// and for the user; rain, inspections, reduced overs, Duckworth-Lewis
// targets and abandonment; the multi-day day start, lost time, sessions and
// close of play; the bowler decisions, bowl-plan compliance, progress and
// declarations.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "world/cricket.h"
#include "data/default_world.h"
#include "data/helpers.h"
#include "data/loader.h"
#include "data/places.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "match/bowl_plan.h"
#include "match/delivery/ball_in_play.h"
#include "match/duckworth_lewis.h"
#include "match/flow.h"
#include "match/innings_fixture.h"
#include "people/team.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "match/match_day_globals.h"

namespace {

constexpr int32_t kGroundId = 1;
constexpr int kCallCap = 5000;

// Whole matches on the default database's places, field setups, bowl plans
// and resource table, with two hand-made sides: batsmen at the top, the
// keeper at slot 5, bowlers of every kind below.
class FlowTest : public InningsFixture {
protected:
    void SetUp() override
    {
        InningsFixture::SetUp();
        m_positions = std::move(db_fieldingPositions);
        m_setups[0] = std::move(db_fieldSetupsMultiDay);
        m_setups[1] = std::move(db_fieldSetupsOneDay);
        m_setups[2] = std::move(db_fieldSetupsT20);
        for (int g = 0; g < kBowlPlanGroups; ++g)
            for (int c = 0; c < kBowlerClasses; ++c)
                m_plans[g][c] = std::move(db_bowlPlans[g][c]);
        m_grounds = std::move(db_grounds);
        m_regions = std::move(db_weatherRegions);
        m_competitions = std::move(db_competitions);
        m_matches = std::move(db_matches);
        std::memcpy(m_dl, g_dlResources, sizeof m_dl);
        m_savedGame = g_cricket;
        m_steppedMatch = g_steppedMatch;
        m_watchedMatch = g_watchedMatch;
        m_watchedSeconds = g_watchedBallSeconds;

        copyFieldText(g_basePath, "db/wtt");
        copyFieldText(g_mirrorPath, "db/no-such-edits-folder");
        g_useMirror = 0;
        db_fieldingPositions.clear();
        db_grounds.clear();
        db_weatherRegions.clear();
        db_competitions.clear();
        ASSERT_TRUE(Read_FieldingPositions());
        ASSERT_TRUE(Read_FieldSetups());
        ASSERT_TRUE(loadBowlPlans());
        ASSERT_TRUE(Read_Grounds());
        ASSERT_TRUE(Read_WeatherRegions());
        ASSERT_TRUE(readDuckworthLewis());
        ASSERT_FALSE(db_grounds.empty());
        ASSERT_FALSE(db_weatherRegions.empty());
        db_grounds[0].mi_id = kGroundId;

        m_game = CCricket();
        g_cricket = &m_game;
        g_watchedBallSeconds = 0;
        setUpMatch();
    }

    void TearDown() override
    {
        db_matches.clear();
        db_fieldingPositions = std::move(m_positions);
        db_fieldSetupsMultiDay = std::move(m_setups[0]);
        db_fieldSetupsOneDay = std::move(m_setups[1]);
        db_fieldSetupsT20 = std::move(m_setups[2]);
        for (int g = 0; g < kBowlPlanGroups; ++g)
            for (int c = 0; c < kBowlerClasses; ++c)
                db_bowlPlans[g][c] = std::move(m_plans[g][c]);
        db_grounds = std::move(m_grounds);
        db_weatherRegions = std::move(m_regions);
        db_competitions = std::move(m_competitions);
        db_matches = std::move(m_matches);
        std::memcpy(g_dlResources, m_dl, sizeof m_dl);
        g_cricket = m_savedGame;
        g_steppedMatch = m_steppedMatch;
        g_watchedMatch = m_watchedMatch;
        g_watchedBallSeconds = m_watchedSeconds;
        selectFormatTables(kMatchT20i);
        InningsFixture::TearDown();
    }

    // Players with skills by their place in the side.
    void makePlayers()
    {
        static const int32_t kBowlingTypes[11] = {0, 0, 4, 5, 0, 0, 6, 5, 3, 2, 1};
        for (int32_t k = 0; k < 22; ++k) {
            CPlayer& p = db_players[k];
            const int32_t slot = k % 11;
            const int32_t bat = slot < 6 ? 72 - 3 * slot : 40 - 4 * (slot - 6);
            const int32_t bowl = slot >= 6 ? 74 - 2 * (10 - slot) : (slot == 2 || slot == 3 ? 50 : 20);
            p.mi_frontFoot = p.mi_backFoot = p.mi_offside = p.mi_onside = p.mi_vsPace = p.mi_vsSpin = bat;
            p.mi_aggression = 55;
            p.mi_bowlingType = kBowlingTypes[slot];
            p.mi_bowlSkill = bowl;
            p.mi_consistency = bowl;
            p.mi_variation = 50;
            p.mi_movement = 50;
            p.mi_keeper = slot == 5 ? 80 : 10;
            p.mi_keepingCatching = slot == 5 ? 80 : 20;
            p.mi_keepingMovement = slot == 5 ? 80 : 20;
            p.mi_throwing = 60;
            p.mi_speed = 60;
            p.mi_catchingNear = 60;
            p.mi_catchingFar = 60;
            p.mi_catchRating = 60;
            p.mi_battingHand = k % 3 == 0 ? 1 : 0;
            p.mf_fitness = 100.0f;
            p.mf_morale = 60.0f;
            p.mf_battingForm = 0.0f;
            p.mf_bowlingForm = 0.0f;
            std::snprintf(p.ms_surname, sizeof p.ms_surname, "Player%d", k);
        }
    }

    // A twenty-over match between two computer sides as the set-up leaves
    // it: toss made (the home side bats), innings lined up, the first day not
    // yet started, played out alone (not stepped).
    void setUpMatch()
    {
        resetMatch();
        makePlayers();
        CMatch& m = *match;
        m.mi_id = 100;
        m.mi_type = kMatchT20i;
        m.mi_length = 20;
        m.mi_minOvers = 5;
        m.mi_ground = kGroundId;
        m.mi_state = kStatePlay;
        m.mi_playState = kStatePlay;
        m.mi_weather = 5001;
        m.mb_stepped = 0;
        m.mb_aiOnly = 1;
        m.mi_tossWinner = kHome;
        m.mi_tossDecision = 1;
        m.mb_end = 1;
        m.mc_conditions.mf_climate = 60.0f;
        m.mc_conditions.mf_turn = 4.0f;
        m.mc_conditions.mf_bounce = 5.0f;
        m.mc_conditions.mf_pace = 2.0f;
        m.mc_playingConditions.mi_maxBowlerOvers = 4;
        m.mc_playingConditions.mc_startOfPlay.mi_hour = 14;
        m.mc_clock.mi_hour = 14;
        m.mc_clock.mi_day = 10;
        m.mc_clock.mi_month = 6;
        m.mc_clock.mi_year = 2012;
        m_game.mo_date.mi_day = 10;
        m_game.mo_date.mi_month = 6;

        selectFormatTables(kMatchT20i);
        for (CMatchSide* side : {&m.mc_side1, &m.mc_side2}) {
            for (CMatchPlayer& entry : side->mc_players) {
                const CPlayer& p = db_players[entry.mi_player];
                entry.mi_bowlerClass = p.mi_bowlingType == 5 ? 1 : (p.mi_bowlingType == 6 ? 2 : 0);
                entry.mf_stamina = p.mf_fitness;
                entry.mf_startFitness = p.mf_fitness;
                entry.mf_morale = p.mf_morale;
                entry.resetBowlPlans();
                for (int32_t j = 0; j < 11; ++j) {
                    entry.mf_opponentValue[j] = 40.0f;
                    entry.mi_opponentValue[j] = 40;
                    entry.mf_settled[j] = 0.75f;
                }
            }
            for (int32_t slot = 0; slot < 4; ++slot) {
                side->mi_captainSlot[slot] = 0;
                side->mi_keeperSlot[slot] = 5;
            }
            side->mi_openingBowler1 = 10;
            side->mi_openingBowler2 = 9;
        }
        for (int32_t slot = 0; slot < 2; ++slot) {
            CInnings& innings = m.mc_innings[slot];
            innings.mf_resourceAtStart = getDlResource(120, 0);
            for (CBattingRecord& line : innings.mc_batting) {
                line.mi_nextAnnounce = 50;
                line.mi_nextMilestone = 50;
            }
        }
        for (int32_t& line : m.mc_innings[0].mi_bowlersUsed)
            line = -1;
        for (int32_t k = 0; k < 11; ++k)
            m.mi_bowlingPreference[k] = 10 - k;
        db_matches.clear();
        db_matches.push_back(match.get());
        g_steppedMatch = 0;
        g_watchedMatch = 0;

        // What the delivery steps keep from ball to ball, from any match.
        g_catcherPlayer = 0;
        g_strikerRestFrames = 0;
        g_nonStrikerRestFrames = 0;
        for (CGroundFigure& figure : g_groundFigures)
            figure = CGroundFigure();
        g_matchViewEvents = CMatchViewRecord();
    }

    // Calls playToNextStop until the match is over; the number of calls, or
    // -1 when the cap was reached first.
    int playOut()
    {
        for (int calls = 1; calls <= kCallCap; ++calls) {
            match->playToNextStop();
            if (match->mi_state == kStateMatchOver)
                return calls;
        }
        return -1;
    }

    // The ball records (kind 1) of an innings.
    static std::vector<const CInningsSummary*> balls(const CInnings& innings)
    {
        std::vector<const CInningsSummary*> list;
        for (const CInningsSummary& s : innings.mvo_summaries)
            if (s.kind() == 1)
                list.push_back(&s);
        return list;
    }

    static bool isExtra(const CInningsSummary& ball)
    {
        return ball.mi_fields[kSumOutcome] == 180 || ball.mi_fields[kSumOutcome] == 181;
    }

    // Sets an innings' total (singles of line 2 plus the given extras), its
    // wickets (lines from 3 on) and its legal balls.
    void setInnings(int32_t slot, int32_t runs, int32_t wickets, int32_t legalBalls)
    {
        CInnings& innings = match->mc_innings[slot];
        for (CBattingRecord& line : innings.mc_batting) {
            std::fill(std::begin(line.mi_strokes), std::end(line.mi_strokes), 0);
            line.mi_dismissal = kHowOutDidNotBat;
        }
        innings.mc_batting[0].mi_dismissal = kHowOutNotOut;
        innings.mc_batting[1].mi_dismissal = kHowOutNotOut;
        innings.mc_batting[2].mi_strokes[0] = runs;
        for (int32_t w = 0; w < wickets; ++w)
            innings.mc_batting[w < 8 ? 3 + w : w - 8].mi_dismissal = kHowOutBowled;
        innings.mi_legalBalls = legalBalls;
        innings.mb_started = 1;
    }

    // A stoppage whose inspection is due at the next pass: rain over, the
    // clock at the inspection less four minutes.
    void inspectionDueNextPass()
    {
        CMatch& m = *match;
        m.mb_dayStarted = 1;
        m.mi_weather = 5005;
        m.mc_conditions.mf_rain = -30.0f;
        m.mc_clock.mi_hour = 16;
        m.mc_clock.mi_minute = 0;
        m.mc_inspection.mi_hour = 16;
        m.mc_inspection.mi_minute = 4;
        CStoppage stop;
        stop.mi_innings = m.mi_curInnings;
        m.mvo_stoppages.push_back(stop);
    }

    CCricket m_game;

private:
    std::vector<CFieldingPosition> m_positions;
    std::vector<CFieldSetup> m_setups[3];
    std::vector<CBowlPlan> m_plans[kBowlPlanGroups][kBowlerClasses];
    std::vector<CGround> m_grounds;
    std::vector<CWeatherRegion> m_regions;
    std::vector<CCompetition> m_competitions;
    std::vector<CMatch*> m_matches;
    float m_dl[kDlRows][kDlColumns] = {};
    CCricket* m_savedGame = nullptr;
    int m_steppedMatch = 0;
    int m_watchedMatch = 0;
    int32_t m_watchedSeconds = 0;
};

// ---------------------------------------------------------------------------
// Whole matches

TEST_F(FlowTest, ComputerMatchPlaysToTheEndWithinTheRules)
{
    m_game.mi_transferRule = 100;   // no rain
    seedRandom(2024);
    const int calls = playOut();
    ASSERT_GT(calls, 0) << "the match did not end";
    EXPECT_LE(calls, 3);   // the day's start, then the whole match at once
    CMatch& m = *match;
    EXPECT_EQ(m.mi_playState, kStatePlay);

    for (int32_t slot = 0; slot < 2; ++slot) {
        SCOPED_TRACE(testing::Message() << "innings " << slot);
        const CInnings& innings = m.mc_innings[slot];
        EXPECT_LE(innings.mi_legalBalls, 120);
        EXPECT_LE(innings.countWicketsFallen(), 10);
        EXPECT_GT(innings.mi_legalBalls, 0);

        // Every over has one bowler, never the bowler of the over before,
        // and nobody bowls more than four.
        std::map<int32_t, int32_t> bowlerOfOver;
        for (const CInningsSummary* ball : balls(innings)) {
            const int32_t over = ball->mi_fields[kSumOver];
            const int32_t bowler = ball->mi_fields[kSumBowler];
            auto [it, added] = bowlerOfOver.emplace(over, bowler);
            EXPECT_EQ(it->second, bowler) << "over " << over;
        }
        for (const auto& [over, bowler] : bowlerOfOver) {
            auto previous = bowlerOfOver.find(over - 1);
            if (previous != bowlerOfOver.end()) {
                EXPECT_NE(previous->second, bowler) << "over " << over;
            }
        }
        for (const CBowlingRecord& line : innings.mc_bowling)
            EXPECT_LE(line.mi_balls, 24) << "player " << line.mi_player;

        // Each completed over is closed once, except the one that ended the
        // innings, which no end-of-over step follows.
        const std::vector<const CInningsSummary*> list = balls(innings);
        ASSERT_FALSE(list.empty());
        const bool endedOnLegalBall = !isExtra(*list.back());
        const int32_t overs = innings.mi_legalBalls / 6;
        const int32_t closed = overs - (endedOnLegalBall && innings.mi_legalBalls % 6 == 0 ? 1 : 0);
        EXPECT_EQ(static_cast<int32_t>(innings.mvo_overRecords.size()), closed);

        // Maidens only on overs without runs off the bat: the snapshots of
        // the closed overs, in order.
        std::map<int32_t, int32_t> runlessOvers;
        int32_t seen = 0;
        for (const CInningsSummary& s : innings.mvo_summaries) {
            if (s.kind() != 3 || seen >= closed)
                continue;
            ++seen;
            if (s.mi_fields[kSnapOverRuns] == 0)
                runlessOvers[s.mi_fields[kSnapBowler]] += 1;
        }
        EXPECT_EQ(seen, closed);
        for (const CBowlingRecord& line : innings.mc_bowling)
            EXPECT_EQ(line.mi_maidens, runlessOvers[line.mi_player]) << "player " << line.mi_player;

        // The strike changes at the end of each over: after the last legal
        // ball of an over that took no wicket, the batsman who did not face
        // it faces next, unless he ran an odd number.
        for (size_t k = 0; k + 1 < list.size(); ++k) {
            const int32_t* f = list[k]->mi_fields;
            if (f[kSumBallInOver] != 6 || isExtra(*list[k]) || f[kSumOutcome] != 0)
                continue;
            const int32_t next = list[k + 1]->mi_fields[kSumBatsman];
            const int32_t expected = f[kSumRuns] % 2 == 0 ? f[kSumNonStriker] : f[kSumBatsman];
            EXPECT_EQ(next, expected) << "after over " << f[kSumOver];
        }
    }

    // A result the rules allow, with a winner and a loser that fit.
    const CInnings& chase = m.mc_innings[1];
    EXPECT_EQ(chase.mi_target, m.mc_innings[0].getTotal() + 1);
    EXPECT_EQ(m.mb_dlApplied, 0);
    switch (m.mi_result) {
    case 1:
        EXPECT_GE(chase.getTotal(), chase.mi_target);
        EXPECT_EQ(m.mi_winner, chase.mi_battingTeam);
        EXPECT_EQ(m.mi_loser, chase.mi_fieldingTeam);
        EXPECT_EQ(m.mi_margin, 10 - chase.countWicketsFallen());
        break;
    case 2:
        EXPECT_LE(chase.getTotal(), chase.mi_target - 2);
        EXPECT_EQ(m.mi_winner, chase.mi_fieldingTeam);
        EXPECT_EQ(m.mi_loser, chase.mi_battingTeam);
        EXPECT_EQ(m.mi_margin, chase.mi_target - 1 - chase.getTotal());
        break;
    case 3:
        EXPECT_EQ(chase.getTotal(), chase.mi_target - 1);
        break;
    default:
        ADD_FAILURE() << "result code " << m.mi_result;
    }
    EXPECT_TRUE(chase.countWicketsFallen() >= 10 || chase.mi_legalBalls == 120 ||
                chase.getTotal() >= chase.mi_target);
    // The first-innings totals are filled at the end.
    EXPECT_EQ(m.mi_sideTotals[0], m.mc_innings[0].getTotal());
}

TEST_F(FlowTest, SeveralSeedsEndWithinTheRules)
{
    std::set<int32_t> results;
    for (unsigned int seed : {1u, 7u, 99u, 1234u, 40000u}) {
        SCOPED_TRACE(seed);
        setUpMatch();
        seedRandom(seed);
        ASSERT_GT(playOut(), 0);
        const CMatch& m = *match;
        results.insert(m.mi_result);
        EXPECT_TRUE(m.mi_result == 1 || m.mi_result == 2 || m.mi_result == 3 || m.mi_result == 7 ||
                    m.mi_result == 8 || m.mi_result == 6)
            << m.mi_result;
        for (int32_t slot = 0; slot < 2; ++slot) {
            const CInnings& innings = m.mc_innings[slot];
            EXPECT_LE(innings.mi_legalBalls, 6 * innings.mi_overs);
            EXPECT_LE(innings.countWicketsFallen(), 10);
            for (const CBowlingRecord& line : innings.mc_bowling)
                EXPECT_LE(line.mi_balls / 6, 4);
        }
    }
    EXPECT_GE(results.size(), 1u);
}

TEST_F(FlowTest, SameSeedReplaysTheSameScorecard)
{
    struct Card {
        std::vector<int32_t> numbers;
    };
    auto play = [this](unsigned int seed) {
        setUpMatch();
        seedRandom(seed);
        EXPECT_GT(playOut(), 0);
        Card card;
        const CMatch& m = *match;
        card.numbers = {m.mi_result, m.mi_winner, m.mi_margin, m.mc_clock.mi_hour, m.mc_clock.mi_minute};
        for (int32_t slot = 0; slot < 2; ++slot) {
            const CInnings& innings = m.mc_innings[slot];
            card.numbers.push_back(innings.getTotal());
            card.numbers.push_back(innings.mi_legalBalls);
            for (const CBattingRecord& line : innings.mc_batting) {
                card.numbers.push_back(line.getRuns());
                card.numbers.push_back(line.mi_dismissal);
                card.numbers.push_back(line.mi_dots);
            }
            for (const CBowlingRecord& line : innings.mc_bowling) {
                card.numbers.push_back(line.mi_balls);
                card.numbers.push_back(line.mi_runs);
                card.numbers.push_back(line.mi_wickets);
                card.numbers.push_back(line.mi_maidens);
            }
            for (const CInningsSummary& s : innings.mvo_summaries)
                card.numbers.insert(card.numbers.end(), std::begin(s.mi_fields), std::end(s.mi_fields));
        }
        return card;
    };
    const Card first = play(77);
    const Card again = play(77);
    const Card other = play(78);
    EXPECT_EQ(first.numbers, again.numbers);
    EXPECT_NE(first.numbers, other.numbers);
}

TEST_F(FlowTest, SteppedMatchWaitsForTheWatchedClockBallByBall)
{
    m_game.mi_transferRule = 100;
    CMatch& m = *match;
    m.mb_stepped = 1;
    seedRandom(7);
    m.playToNextStop();   // the day's start
    EXPECT_EQ(m.mi_state, kStatePlay);
    EXPECT_EQ(m.mc_innings[0].mi_legalBalls, 0);

    // The watched match moved on 40 seconds: one ball of about that length
    // and the match waits.
    g_watchedBallSeconds = 40;
    const CDate before = m.mc_clock;
    m.playToNextStop();
    EXPECT_EQ(m.mi_state, kStateWaiting);
    const int32_t deliveries = static_cast<int32_t>(balls(m.mc_innings[0]).size());
    EXPECT_GE(deliveries, 1);
    EXPECT_EQ(m.mi_pendingSeconds, 0);
    EXPECT_NE(m.mc_clock.mi_minute * 60 + m.mc_clock.mi_second, before.mi_minute * 60 + before.mi_second);
    EXPECT_LE(m.mi_syncCountdown, 0);

    // Each later call plays on to the watched clock; the match still ends.
    int calls = 0;
    while (m.mi_state != kStateMatchOver && calls < kCallCap) {
        m.playToNextStop();
        ++calls;
    }
    EXPECT_EQ(m.mi_state, kStateMatchOver);
    EXPECT_GT(calls, 100);
}

TEST_F(FlowTest, UserMatchHaltsAfterEachBallOrEachOver)
{
    m_game.mi_transferRule = 100;
    CMatch& m = *match;
    m.mb_userSide1 = 1;   // the user's side bats first
    m.mb_commentary = 1;
    seedRandom(9);
    m.playToNextStop();
    CInnings& innings = m.mc_innings[0];
    for (int k = 0; k < 6; ++k) {
        const size_t before = balls(innings).size();
        m.playToNextStop();
        EXPECT_EQ(balls(innings).size(), before + 1);
        EXPECT_EQ(m.mi_playState, kStateHalted);
        // The screen posts the messages and plays on.
        m.mi_playState = kStatePlay;
        m.mb_wicketFell = 0;
    }

    // Each over: every call still plays one ball (the screen shows each),
    // and play halts at the end of every over.
    m.mb_overByOver = 1;
    for (int k = 0; k < 4 && m.mi_curInnings == 0; ++k) {
        int calls = 0;
        do {
            const size_t before = balls(innings).size();
            m.playToNextStop();
            EXPECT_EQ(balls(innings).size(), before + 1);
            ++calls;
        } while (m.mi_playState != kStateHalted && calls < 12);
        EXPECT_EQ(m.mi_playState, kStateHalted);
        if (!m.mb_wicketFell) {
            EXPECT_EQ(innings.mi_legalBalls % 6, 0);
            // A whole over after the first (which the balls above began).
            if (k > 0) {
                EXPECT_GE(calls, 6);
            }
        }
        m.mi_playState = kStatePlay;
        m.mb_wicketFell = 0;
    }
}

TEST_F(FlowTest, ACallThatCannotReachAStopEndsAtTheCapAndSaysSo)
{
    // A limited-overs match left in a third innings, which no rule ends.
    CMatch& m = *match;
    m_game.mi_transferRule = 100;
    for (int32_t& line : m.mc_innings[3].mi_bowlersUsed)
        line = -1;
    startInnings(3);
    m.mb_dayStarted = 1;
    seedRandom(8);
    startLogCapture();
    m.playToNextStop();
    EXPECT_TRUE(logContains("still in play after 20000 passes"));
    stopLogCapture();
    EXPECT_EQ(m.mi_state, kStatePlay);
}

// ---------------------------------------------------------------------------
// Rain

TEST_F(FlowTest, RainAboveHalfStopsPlay)
{
    CMatch& m = *match;
    m.mb_stepped = 1;
    m.playToNextStop();
    seedRandom(3);
    for (float rain : {0.5f, 0.6f}) {
        SCOPED_TRACE(rain);
        m.mi_state = kStatePlay;
        m.mc_conditions.mf_rain = rain;
        m.mc_clock.mi_hour = 10;
        m.mc_clock.mi_minute = 50;
        m.mc_clock.mi_second = 0;
        const size_t before = balls(m.mc_innings[0]).size();
        m.playToNextStop();
        if (rain == 0.5f) {
            EXPECT_EQ(balls(m.mc_innings[0]).size(), before + 1);
            EXPECT_EQ(m.mi_weather, 5001);
            EXPECT_TRUE(m.mvo_stoppages.empty());
            continue;
        }
        EXPECT_EQ(balls(m.mc_innings[0]).size(), before);
        EXPECT_EQ(m.mi_weather, 5003);
        ASSERT_EQ(m.mvo_stoppages.size(), 1u);
        const CStoppage& stop = m.mvo_stoppages[0];
        const CInnings& innings = m.mc_innings[0];
        EXPECT_EQ(stop.mi_innings, 0);
        EXPECT_EQ(stop.mi_hour, 10);
        EXPECT_EQ(stop.mi_minute, 50);
        EXPECT_FLOAT_EQ(stop.mf_resourceAtStop,
                        getDlResource(120 - innings.mi_legalBalls, innings.countWicketsFallen()));
        EXPECT_EQ(m.mc_inspection.mi_hour, 11);
        EXPECT_EQ(m.mc_inspection.mi_minute, 5);
        // A limited-overs match has one spell of rain at most.
        EXPECT_FLOAT_EQ(m.mc_conditions.mf_rain, -30.0f);
    }
}

TEST_F(FlowTest, InspectionsEveryFifteenMinutes)
{
    struct Case {
        int32_t hour, minute;          // the clock four minutes before the inspection
        int32_t nextHour, nextMinute;  // the inspection after it
    };
    const Case cases[] = {{14, 46, 15, 5}, {23, 16, 0, 15}, {9, 0, 9, 19}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
        setUpMatch();
        CMatch& m = *match;
        m.mb_stepped = 1;
        m.mb_dayStarted = 1;
        m.mc_innings[0].mb_started = 1;
        m.mi_weather = 5003;
        m.mc_conditions.mf_rain = 5.0f;
        m.mc_clock.mi_hour = c.hour;
        m.mc_clock.mi_minute = c.minute;
        m.mc_inspection.mi_hour = c.hour;
        m.mc_inspection.mi_minute = c.minute + 4;
        m.mvo_stoppages.push_back(CStoppage());
        m.playToNextStop();
        EXPECT_EQ(m.mi_weather, 5003);   // still raining
        EXPECT_EQ(m.mc_inspection.mi_hour, c.nextHour);
        EXPECT_EQ(m.mc_inspection.mi_minute, c.nextMinute);
        EXPECT_EQ(m.mi_lostMinutes, 4);
        EXPECT_EQ(m.mc_clock.mi_lostSeconds, 240);
    }

    // Once the rain is over the next inspection allows play, the one after
    // it restarts play.
    setUpMatch();
    CMatch& m = *match;
    m.mb_stepped = 1;
    m.mb_dayStarted = 1;
    m.mc_innings[0].mb_started = 1;
    m.mi_weather = 5003;
    m.mc_conditions.mf_rain = -30.0f;
    m.mc_clock.mi_hour = 15;
    m.mc_inspection.mi_hour = 15;
    m.mc_inspection.mi_minute = 4;
    m.mvo_stoppages.push_back(CStoppage());
    m.playToNextStop();
    EXPECT_EQ(m.mi_weather, 5005);
    EXPECT_EQ(m.mc_inspection.mi_minute, 19);
    int passes = 0;
    while (m.mi_weather != 5001 && passes++ < 10) {
        m.mi_state = kStatePlay;
        m.playToNextStop();
    }
    EXPECT_EQ(m.mi_weather, 5001);
    EXPECT_EQ(m.mc_clock.mi_minute, 20);
    EXPECT_EQ(m.mc_innings[0].mi_overs, 20);   // time enough: no overs lost

    // Rain just before midnight: the first inspection falls after it and is
    // reached at the next step instead of never.
    setUpMatch();
    CMatch& late = *match;
    late.mb_stepped = 1;
    late.playToNextStop();
    late.mc_clock.mi_hour = 23;
    late.mc_clock.mi_minute = 50;
    late.mc_conditions.mf_rain = 0.6f;
    late.playToNextStop();
    EXPECT_EQ(late.mi_weather, 5003);
    EXPECT_EQ(late.mc_inspection.mi_hour, 0);
    EXPECT_EQ(late.mc_inspection.mi_minute, 5);
    late.playToNextStop();
    EXPECT_EQ(late.mi_weather, 5005);
}

// Eight overs, then a long stoppage late in the day's allowance: the
// target comes from the resources both sides had, the first innings losing
// what the stoppage took and the second having its reduced overs from the
// start. Where the two resources come out almost equal the target is the
// total plus one, so the seeds are tried in turn for a match where they
// differ enough to move it off that.
TEST_F(FlowTest, RainShortenedMatchGetsADuckworthLewisTarget)
{
    bool moved = false;
    for (unsigned seed = 43; seed < 83 && !moved; ++seed) {
        setUpMatch();
        m_game.mi_transferRule = 0;
        CMatch& m = *match;
        seedRandom(seed);
        m.mb_stepped = 1;
        m.playToNextStop();
        int guard = 0;
        while (m.mc_innings[0].mi_legalBalls < 48 && m.mi_curInnings == 0 && guard++ < 2000) {
            m.mi_state = kStatePlay;
            m.mc_conditions.mf_rain = 0.0f;
            m.playToNextStop();
        }
        ASSERT_EQ(m.mi_curInnings, 0) << "seed " << seed;
        m.mi_state = kStatePlay;
        m.mc_clock.mi_lostSeconds = 22000;
        m.mc_conditions.mf_rain = 6.0f;
        m.mb_stepped = 0;
        ASSERT_GT(playOut(), 0) << "seed " << seed;

        const CInnings& first = m.mc_innings[0];
        const CInnings& second = m.mc_innings[1];
        ASSERT_EQ(m.mvo_stoppages.size(), 1u) << "seed " << seed;
        EXPECT_LT(second.mi_overs, 20);
        EXPECT_EQ(first.mi_overs, second.mi_overs);
        EXPECT_EQ(g_resumeValue1, second.mi_overs);
        EXPECT_LE(first.mi_legalBalls, 6 * first.mi_overs);
        EXPECT_LE(second.mi_legalBalls, 6 * second.mi_overs);
        EXPECT_EQ(m.mb_dlApplied, 1);
        EXPECT_LE(m.mc_playingConditions.mi_maxBowlerOvers, 1 + second.mi_overs / 5);
        const CStoppage& stop = m.mvo_stoppages[0];
        EXPECT_EQ(stop.mi_innings, 0);
        EXPECT_GT(stop.mf_resourceAtStop, stop.mf_resourceAtRestart);
        EXPECT_FLOAT_EQ(second.mf_resourceAtStart, getDlResource(6 * second.mi_overs, 0));
        const double r1 = first.mf_resourceAtStart - (stop.mf_resourceAtStop - stop.mf_resourceAtRestart);
        const double r2 = second.mf_resourceAtStart;
        const int32_t s = first.getTotal();
        const double expected = r1 > r2 ? s * r2 / r1 + 1.0 : s + (r2 - r1) * 2.35 + 1.0;
        EXPECT_NEAR(second.mi_target, expected, 1.0) << "first innings " << s << ", resources " << r1 << " and " << r2;
        EXPECT_TRUE(m.mi_result == 7 || m.mi_result == 8 || m.mi_result == 3) << m.mi_result;
        if (std::fabs(expected - (s + 1)) >= 2.0) {
            moved = true;
            EXPECT_NE(second.mi_target, s + 1) << "seed " << seed << ": first innings " << s << ", resources "
                                               << r1 << " and " << r2;
        }
    }
    EXPECT_TRUE(moved) << "no seed gave resources far enough apart to move the target";
}

// The chase of a match shortened by rain in the first innings: whenever the
// ball's note gives the runs and balls still needed, it reads as the
// scoreboard's own chase text does, from the reduced overs.
TEST_F(FlowTest, TheChaseNoteOfARainShortenedMatchReadsAsTheScoreboard)
{
    CMatch& m = *match;
    m_game.mi_transferRule = 0;
    seedRandom(43);
    m.mb_stepped = 1;
    m.playToNextStop();
    for (int guard = 0; m.mc_innings[0].mi_legalBalls < 48 && m.mi_curInnings == 0 && guard < 2000; ++guard) {
        m.mi_state = kStatePlay;
        m.mc_conditions.mf_rain = 0.0f;
        m.playToNextStop();
    }
    ASSERT_EQ(0, m.mi_curInnings);
    m.mi_state = kStatePlay;
    m.mc_clock.mi_lostSeconds = 22000;
    m.mc_conditions.mf_rain = 6.0f;
    // Only the watched match keeps a view record, with its note, per ball.
    m.mb_viewed = 1;

    const CInnings& chase = m.mc_innings[1];
    int notes = 0;
    for (int calls = 0; calls < kCallCap && m.mi_state != kStateMatchOver; ++calls) {
        const size_t before = m.mvo_ballRecords.size();
        m.playToNextStop();
        // One delivery of the chase, with the match still on.
        if (m.mi_curInnings != 1 || m.mi_state == kStateMatchOver || m.mvo_ballRecords.size() != before + 1)
            continue;
        const CMatchViewRecord& ball = m.mvo_ballRecords.back();
        if (ball.mi_note != 401)
            continue;
        ++notes;
        ASSERT_LT(chase.mi_overs, 20) << "the rain took no overs";
        const int32_t runs = ball.mi_noteValue1;
        const int32_t left = ball.mi_noteValue2;
        char expected[96];
        if (runs > 80)
            std::snprintf(expected, sizeof expected, "require another %d runs to win", runs);
        else if (runs == 1)
            std::snprintf(expected, sizeof expected, "require another 1 run to win from %d ball%s", left,
                          left == 1 ? "" : "s");
        else
            std::snprintf(expected, sizeof expected, "require another %d runs to win from %d ball%s", runs, left,
                          left == 1 ? "" : "s");
        const std::string text = m.getResultText();
        EXPECT_NE(std::string::npos, text.find(expected)) << "note " << expected << ", scoreboard " << text;
        EXPECT_EQ(chase.ballsLeft(), left);
    }
    ASSERT_EQ(kStateMatchOver, m.mi_state);
    EXPECT_EQ(1, m.mb_dlApplied);
    EXPECT_GT(notes, 0) << "the chase gave no note of runs and balls";
}

TEST_F(FlowTest, ReducedOversInTheFirstInningsOfAOneDayMatch)
{
    // 28,000 seconds used at the inspection: 800 left, 4 overs more, so
    // (4 + 30 + 0) / 2 = 17 overs each; the first innings has had its 17.
    CMatch& m = *match;
    m.mi_type = kMatchOneDay;
    m.mi_length = 50;
    m.mi_minOvers = 20;
    m.mb_stepped = 1;
    m.mc_playingConditions.mi_maxBowlerOvers = 10;
    m.mc_innings[0].mi_overs = 50;
    m.mc_innings[1].mi_overs = 50;
    m.mc_innings[0].mf_resourceAtStart = getDlResource(300, 0);
    m.mc_innings[1].mf_resourceAtStart = getDlResource(300, 0);
    setInnings(0, 150, 3, 180);
    inspectionDueNextPass();
    m.mc_clock.mi_lostSeconds = 28000 - 240;
    m.playToNextStop();
    EXPECT_EQ(g_resumeValue1, 17);
    EXPECT_EQ(m.mc_innings[0].mi_overs, 17);
    EXPECT_EQ(m.mc_innings[1].mi_overs, 17);
    EXPECT_EQ(m.mc_playingConditions.mi_maxBowlerOvers, 4);
    EXPECT_FLOAT_EQ(m.mvo_stoppages.back().mf_resourceAtRestart, 0.0f);
    // The first innings ends at once and the chase is priced.
    EXPECT_EQ(m.mi_curInnings, 1);
    EXPECT_EQ(m.mb_dlApplied, 1);
    EXPECT_LT(m.mc_innings[1].mi_target, 151);
}

TEST_F(FlowTest, AbandonedMatchResults)
{
    struct Case {
        const char* name;
        bool required;
        int32_t slot;                   // the innings in play
        int32_t firstBalls, firstWickets;
        int32_t chaseRuns, chaseWickets, chaseBalls;
        float resourceAtStop;           // of the stoppage, in the innings in play
        bool reducedBefore;             // the overs were cut at an earlier stoppage
        int32_t target;
        int32_t result, winner, loser, margin;
    };
    // The first innings made 150; both innings started with a resource of
    // 50. The home side bats first and won the toss.
    const int32_t H = kHome;
    const int32_t A = kAway;
    const Case cases[] = {
        {"too few overs: no result", false, 1, 24, 2, 20, 1, 24, 0.0f, false, 151, 6, 0, 0, 0},
        {"too few overs, result required", true, 1, 24, 2, 20, 1, 24, 0.0f, false, 151, 8, H, A, 130},
        {"first innings in play, result required: the toss", true, 0, 60, 5, 0, 0, 0, 0.0f, false, 151, 2, H, A,
         -125},
        {"first innings in play: no result", false, 0, 60, 5, 0, 0, 0, 0.0f, false, 151, 6, 0, 0, 0},
        // The revised target is already reached: the evaluation after the
        // pass ends the match as won by the chasing side.
        {"revised target reached", false, 1, 120, 5, 100, 4, 60, 20.0f, false, 91, 1, A, H, 6},
        {"revised target reached after cut overs", false, 1, 120, 5, 100, 4, 60, 20.0f, true, 91, 7, A, H, 6},
        {"well short", false, 1, 120, 5, 120, 4, 60, 0.0f, true, 151, 8, H, A, 30},
        {"one short: the toss", false, 1, 120, 5, 150, 4, 60, 0.0f, true, 151, 2, H, A, -125},
        {"first side all out early, chase short", false, 1, 40, 10, 100, 2, 30, 0.0f, false, 151, 8, H, A, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setUpMatch();
        CMatch& m = *match;
        m.mb_resultRequired = c.required;
        m.mb_dlApplied = c.reducedBefore;
        m.mb_stepped = 1;
        m.mc_innings[0].mf_resourceAtStart = 50.0f;
        m.mc_innings[1].mf_resourceAtStart = 50.0f;
        m.mc_innings[1].mi_target = 151;
        setInnings(0, 150, c.firstWickets, c.firstBalls);
        if (c.slot == 1) {
            startInnings(1);
            setInnings(1, c.chaseRuns, c.chaseWickets, c.chaseBalls);
        }
        inspectionDueNextPass();
        m.mvo_stoppages.back().mf_resourceAtStop = c.resourceAtStop;
        m.mc_clock.mi_lostSeconds = 28800 - 240;
        m.playToNextStop();
        EXPECT_EQ(m.mi_weather, 6000);
        EXPECT_EQ(m.mi_state, kStateMatchOver);
        EXPECT_FLOAT_EQ(m.mvo_stoppages.back().mf_resourceAtRestart, 0.0f);
        EXPECT_EQ(m.mc_innings[1].mi_target, c.target);
        EXPECT_EQ(m.mi_result, c.result);
        EXPECT_EQ(m.mi_winner, c.winner);
        EXPECT_EQ(m.mi_loser, c.loser);
        EXPECT_EQ(m.mi_margin, c.margin);
    }
}

TEST_F(FlowTest, RainModel)
{
    CMatch& m = *match;
    CInnings& innings = m.mc_innings[0];
    innings.mb_started = 1;

    // The options that rule rain out, and the second innings of a
    // limited-overs match.
    for (int32_t option : {100, 101, 102, 300, 301, 302}) {
        m_game.mi_transferRule = option;
        m.mc_conditions.mf_rain = 3.0f;
        m.updateRain();
        EXPECT_FLOAT_EQ(m.mc_conditions.mf_rain, -30.0f) << option;
    }
    m_game.mi_transferRule = 0;
    m.mi_curInnings = 1;
    m.mc_innings[1].mb_started = 1;
    m.mc_conditions.mf_rain = 3.0f;
    m.updateRain();
    EXPECT_FLOAT_EQ(m.mc_conditions.mf_rain, -30.0f);

    // Rain counts down a pass at a time; when it is over in a limited-overs
    // match no more falls.
    m.mi_curInnings = 0;
    m.mc_conditions.mf_rain = 2.0f;
    m.updateRain();
    EXPECT_FLOAT_EQ(m.mc_conditions.mf_rain, 1.0f);
    m.updateRain();
    EXPECT_FLOAT_EQ(m.mc_conditions.mf_rain, -30.0f);
    // In a multi-day match the rain can come back.
    m.mi_type = kMatchFirstClass;
    m.mc_conditions.mf_rain = 1.0f;
    m.updateRain();
    EXPECT_FLOAT_EQ(m.mc_conditions.mf_rain, 0.0f);

    // A dry pass draws for new rain by the region's level for the month;
    // the wettest level brings rain of 5 to 134 passes now and then.
    CWeatherRegion& region = getWeatherRegion(getWeatherRegionIndex(db_grounds[0].mi_weatherRegion));
    region.mvo_monthly[5].mi_kind = 10;
    seedRandom(1);
    int showers = 0;
    for (int k = 0; k < 20000; ++k) {
        m.mc_conditions.mf_rain = 0.0f;
        m.updateRain();
        const float rain = m.mc_conditions.mf_rain;
        if (rain > 0.0f) {
            ++showers;
            EXPECT_GE(rain, 5.0f);
            EXPECT_LT(rain, 135.0f);
        }
    }
    EXPECT_GT(showers, 40);   // 3% and then one in six: about 100 in 20,000
    EXPECT_LT(showers, 180);

    // Not before the innings has begun.
    innings.mb_started = 0;
    m.mc_conditions.mf_rain = 4.0f;
    m.updateRain();
    EXPECT_FLOAT_EQ(m.mc_conditions.mf_rain, 4.0f);
}

// ---------------------------------------------------------------------------
// Multi-day days and sessions

class MultiDayFlowTest : public FlowTest {
protected:
    // A first-class match in its first session, stepped, with a stoppage on
    // so that passes only move the clock.
    void multiDay()
    {
        CMatch& m = *match;
        m.mi_type = kMatchFirstClass;
        m.mi_length = 4;
        m.mi_minOvers = 0;
        m.mb_stepped = 1;
        m.mb_dayStarted = 1;
        m.mi_oversLeftToday = 50;
        m.mc_innings[0].mi_overs = 0;
        m.mc_innings[0].mb_started = 1;
        CPlayingConditions& pc = m.mc_playingConditions;
        pc.mc_startOfPlay.mi_hour = 10;
        pc.mc_startOfPlay.mi_minute = 30;
        pc.mc_lunch.mi_hour = 12;
        pc.mc_lunch.mi_minute = 30;
        pc.mc_endOfLunch.mi_hour = 13;
        pc.mc_endOfLunch.mi_minute = 10;
        pc.mc_tea.mi_hour = 15;
        pc.mc_tea.mi_minute = 30;
        pc.mc_endOfTea.mi_hour = 15;
        pc.mc_endOfTea.mi_minute = 50;
        pc.mc_closeOfPlay.mi_hour = 18;
        pc.mc_closeOfPlay.mi_minute = 0;
        pc.mi_oversInDay = 90;
        m.mi_weather = 5003;
        m.mc_conditions.mf_rain = 100.0f;
        m.mc_inspection.mi_hour = 23;
        m.mc_inspection.mi_minute = 59;
        m.mvo_stoppages.push_back(CStoppage());
    }

    void pass()
    {
        if (match->mi_state == kStateWaiting)
            match->mi_state = kStatePlay;
        match->playToNextStop();
    }
};

TEST_F(MultiDayFlowTest, FirstCallOfADayBowlsNoBall)
{
    CMatch& m = *match;
    multiDay();
    m.mi_weather = 5001;
    m.mc_conditions.mf_rain = 0.0f;
    m.mb_dayStarted = 0;
    m.mc_clock.mi_hour = 19;
    m.mc_clock.mi_day = 10;
    m_game.mo_date.mi_day = 11;
    m_game.mi_transferRule = 100;
    CInnings& innings = m.mc_innings[0];
    innings.mc_batting[0].mi_runsToday = 30;
    innings.mc_batting[0].mi_ballsToday = 40;
    innings.mc_bowling[10].mi_ballsToday = 60;
    innings.mc_bowling[10].mi_wicketsToday = 2;
    m.mi_lostMinutes = 20;
    m.mc_side1.mc_players[0].mf_stamina = 50.0f;

    m.playToNextStop();
    EXPECT_EQ(innings.mi_legalBalls, 0);
    EXPECT_TRUE(balls(innings).empty());
    EXPECT_EQ(m.mc_clock.mi_hour, 10);
    EXPECT_EQ(m.mc_clock.mi_minute, 30);
    EXPECT_EQ(m.mc_clock.mi_day, 11);
    EXPECT_EQ(m.mi_matchDay, 1);
    EXPECT_EQ(m.mi_oversLeftToday, 90);
    EXPECT_EQ(innings.mc_batting[0].mi_runsToday, 0);
    EXPECT_EQ(innings.mc_batting[0].mi_ballsToday, 0);
    EXPECT_EQ(innings.mc_bowling[10].mi_ballsToday, 0);
    EXPECT_EQ(innings.mc_bowling[10].mi_wicketsToday, 0);
    EXPECT_EQ(m.mi_lostMinutes, 0);
    EXPECT_FLOAT_EQ(m.mc_side1.mc_players[0].mf_stamina, 100.0f);
    EXPECT_EQ(m.mb_dayStarted, 1);

    seedRandom(4);
    m.playToNextStop();
    EXPECT_EQ(balls(innings).size(), 1u);
}

TEST_F(MultiDayFlowTest, LostHourCostsAnOverEveryFourMinutes)
{
    CMatch& m = *match;
    multiDay();
    m.mc_clock.mi_hour = 11;
    m.mi_lostMinutes = 52;
    pass();
    EXPECT_EQ(m.mi_lostMinutes, 56);
    EXPECT_EQ(m.mi_oversLeftToday, 50);
    pass();
    EXPECT_EQ(m.mi_lostMinutes, 60);
    EXPECT_EQ(m.mi_oversLeftToday, 49);
    EXPECT_EQ(m.mi_oversLostAtStop, 1);
    pass();
    EXPECT_EQ(m.mi_oversLeftToday, 48);
    EXPECT_EQ(m.mi_minutesLostAtStop, 12);
}

TEST_F(MultiDayFlowTest, LunchIsTakenAtTheSecondCheck)
{
    CMatch& m = *match;
    multiDay();
    m.mc_clock.mi_hour = 12;
    m.mc_clock.mi_minute = 26;
    pass();   // 12:30: the first check only marks it
    EXPECT_EQ(m.mi_session, 0);
    EXPECT_EQ(m.mb_intervalDue, 1);
    const size_t events = m.mvo_events.size();
    pass();   // 12:34: lunch, ended within the call
    EXPECT_EQ(m.mi_session, 1);
    EXPECT_EQ(m.mb_intervalDue, 0);
    EXPECT_EQ(m.mi_sessionNo, 1);
    EXPECT_EQ(m.mi_state, kStatePlay);
    EXPECT_EQ(m.mc_clock.mi_hour, 13);
    EXPECT_EQ(m.mc_clock.mi_minute, 10);
    ASSERT_EQ(m.mvo_events.size(), events + 1);
    EXPECT_EQ(m.mvo_events.back().mi_kind, kEventSessionEnd);
    EXPECT_EQ(m.mvo_events.back().mi_values[9], 1);
    EXPECT_EQ(m.mb_lunchTaken, 0);   // no user side to tell
    EXPECT_FLOAT_EQ(m.mc_sessions[1].mf_rain, 98.0f);   // two passes of rain counted down
}

// The session's end names the batsman at each end with his own runs: an
// opener out, number three on 7 at batsman A's end, the other opener on 19
// at B's.
TEST_F(MultiDayFlowTest, TheSessionEndNamesEachBatsmanWithHisOwnRuns)
{
    CMatch& m = *match;
    multiDay();
    CInnings& innings = m.mc_innings[0];
    innings.mc_batting[0].mi_dismissal = kHowOutBowled;
    innings.mc_batting[0].mi_strokes[0] = 2;
    innings.mc_batting[2].mi_dismissal = kHowOutNotOut;
    innings.mc_batting[2].mi_strokes[0] = 3;
    innings.mc_batting[2].mi_strokes[3] = 1;
    innings.mc_batting[1].mi_strokes[0] = 5;
    innings.mc_batting[1].mi_strokes[1] = 1;
    innings.mc_batting[1].mi_strokes[3] = 3;
    m.mi_batsmanA = 2;
    m.mi_batsmanB = 1;
    m.mc_clock.mi_hour = 12;
    m.mc_clock.mi_minute = 26;
    pass();
    pass();   // lunch
    ASSERT_EQ(m.mvo_events.back().mi_kind, kEventSessionEnd);
    const int32_t* values = m.mvo_events.back().mi_values;
    EXPECT_EQ(innings.mc_batting[2].mi_player, values[5]);
    EXPECT_EQ(7, values[6]);
    EXPECT_EQ(innings.mc_batting[1].mi_player, values[7]);
    EXPECT_EQ(19, values[8]);
}

// In the user's match the interval taken is flagged for the screen by its
// own kind: lunch raises only the lunch flag, tea only the tea flag, at the
// check that takes it. The user's match halts after each pass of the
// stoppage, which moves the clock on. (Seen failing with the two flags
// swapped.)
TEST_F(MultiDayFlowTest, TheUsersMatchIsToldWhichIntervalWasTaken)
{
    struct Case {
        int32_t session;   // the session in play before the interval
        int32_t hour;
        int32_t minute;    // four minutes before the interval is due
        const char* interval;
        int32_t lunch;
        int32_t tea;
    };
    const Case cases[] = {
        {0, 12, 26, "lunch", 1, 0},
        {1, 15, 26, "tea", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        setUpMatch();
        CMatch& m = *match;
        multiDay();
        m.mb_userSide1 = 1;
        m.mb_stepped = 0;
        m.mi_session = c.session;
        m.mi_sessionNo = c.session;
        m.mc_clock.mi_hour = c.hour;
        m.mc_clock.mi_minute = c.minute;
        m.playToNextStop();   // the first check only marks the interval as due
        EXPECT_EQ(c.session, m.mi_session);
        EXPECT_EQ(0, m.mb_lunchTaken);
        EXPECT_EQ(0, m.mb_teaTaken);
        m.mi_playState = kStatePlay;   // as the user's next step leaves it
        m.playToNextStop();   // the second takes it
        EXPECT_EQ(c.session + 1, m.mi_session);
        EXPECT_EQ(c.session + 1, m.mi_sessionNo);
        EXPECT_EQ(0, m.mc_innings[0].mi_legalBalls);   // still raining: no ball between
        EXPECT_EQ(c.lunch, m.mb_lunchTaken);
        EXPECT_EQ(c.tea, m.mb_teaTaken);
    }
}

TEST_F(MultiDayFlowTest, TeaMovesBackAfterHalfAnHourLost)
{
    CMatch& m = *match;
    multiDay();
    m.mi_session = 1;
    m.mc_clock.mi_hour = 14;
    m.mi_lostMinutes = 28;
    pass();
    EXPECT_EQ(m.mb_teaMoved, 1);
    EXPECT_EQ(m.mc_playingConditions.mc_tea.mi_hour, 16);
    EXPECT_EQ(m.mc_playingConditions.mc_tea.mi_minute, 0);
    EXPECT_EQ(m.mc_playingConditions.mc_endOfTea.mi_hour, 16);
    EXPECT_EQ(m.mc_playingConditions.mc_endOfTea.mi_minute, 20);
}

TEST_F(MultiDayFlowTest, CloseOfPlayHalfAnHourLateWhateverTheOvers)
{
    CMatch& m = *match;
    multiDay();
    m.mi_session = 2;
    m.mi_sessionNo = 2;
    m.mc_clock.mi_hour = 18;
    m.mc_clock.mi_minute = 22;
    pass();   // 18:26: overs left, not yet half an hour late
    EXPECT_EQ(m.mi_state, kStateWaiting);
    pass();   // 18:30
    EXPECT_EQ(m.mi_state, kStateWaiting);
    pass();   // 18:34
    EXPECT_EQ(m.mi_state, kStateCloseOfPlay);
    EXPECT_EQ(m.mi_session, 0);
    EXPECT_EQ(m.mi_sessionNo, 3);
    EXPECT_EQ(m.mb_dayStarted, 0);   // the next call starts the next day
    ASSERT_GE(m.mvo_events.size(), 2u);
    EXPECT_EQ(m.mvo_events[m.mvo_events.size() - 2].mi_kind, kEventSessionEnd);
    EXPECT_EQ(m.mvo_events.back().mi_kind, kEventDayStart);
    EXPECT_EQ(m.mvo_events.back().mi_values[0], 2);
}

TEST_F(MultiDayFlowTest, LastDayEndsDrawnOrOnFirstInnings)
{
    struct Case {
        const char* name;
        int32_t type;
        bool required;
        int32_t t0, t1;
        int32_t balls0, balls1;
        int32_t result, winner, loser, margin;
    };
    const Case cases[] = {
        {"drawn", kMatchFirstClass, false, 300, 200, 500, 500, 4, -1, -1, 0},
        {"a Test is drawn", kMatchTest, true, 300, 200, 500, 500, 4, -1, -1, 0},
        {"first innings decide", kMatchFirstClass, true, 300, 200, 500, 500, 2, kHome, kAway, -75},
        {"the side batting second led", kMatchFirstClass, true, 200, 300, 500, 500, 1, kAway, kHome, -75},
        {"level: the faster first innings", kMatchFirstClass, true, 300, 300, 480, 500, 2, kHome, kAway, -100},
        {"level: the faster second innings", kMatchFirstClass, true, 300, 300, 500, 480, 1, kAway, kHome, -100},
        {"level at the same rate: the second", kMatchFirstClass, true, 300, 300, 500, 500, 1, kAway, kHome, -100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setUpMatch();
        CMatch& m = *match;
        multiDay();
        m.mi_type = c.type;
        m.mb_resultRequired = c.required;
        m.mi_matchDay = 3;
        m.mi_session = 2;
        m.mi_oversLeftToday = 0;
        setInnings(0, c.t0, 10, c.balls0);
        setInnings(1, c.t1, 10, c.balls1);
        startInnings(2);
        setInnings(2, 50, 2, 60);
        m.mc_clock.mi_hour = 17;
        m.mc_clock.mi_minute = 58;
        pass();
        EXPECT_EQ(m.mi_state, kStateMatchOver);
        EXPECT_EQ(m.mi_result, c.result);
        EXPECT_EQ(m.mi_winner, c.winner);
        EXPECT_EQ(m.mi_loser, c.loser);
        EXPECT_EQ(m.mi_margin, c.margin);
    }
}

// ---------------------------------------------------------------------------
// Bowler decisions, plans, progress, declarations

TEST_F(FlowTest, NextBowlerChecks)
{
    CMatch& m = *match;
    CInnings& innings = m.mc_innings[0];
    CMatchSide& field = m.mc_side2;
    m.mi_bowler = 10;
    m.mi_endBowler1 = 10;
    m.mi_endBowler2 = 9;
    EXPECT_EQ(m.checkNextBowler(), 0);
    innings.mc_bowling[10].mi_balls = 24;
    EXPECT_EQ(m.checkNextBowler(), 1);   // four overs bowled
    innings.mc_bowling[10].mi_balls = 18;
    field.mc_players[10].mf_stamina = 39.0f;
    EXPECT_EQ(m.checkNextBowler(), 2);
    field.mc_players[10].mf_stamina = 80.0f;
    m.mi_bowler = 5;
    EXPECT_EQ(m.checkNextBowler(), 1);   // the keeper
    m.mi_bowler = -1;
    EXPECT_EQ(m.checkNextBowler(), 1);
    m.mi_bowler = 9;
    m.mi_endBowler1 = 9;
    EXPECT_EQ(m.checkNextBowler(), 1);   // at both ends

    // The user picks: not the bowler at the other end, not the keeper, not
    // one who has bowled his overs.
    m.mi_bowler = 10;
    m.mi_endBowler1 = 10;
    m.mi_endBowler2 = 9;
    for (int32_t& line : innings.mi_bowlersUsed)
        line = -1;
    innings.mi_bowlersUsed[0] = 10;
    innings.mi_bowlersUsed[1] = 9;
    innings.mc_bowling[8].mi_balls = 24;
    for (int32_t refused : {9, 5, 8}) {
        g_chosenBowler = refused;
        EXPECT_FALSE(m.setChosenBowler()) << refused;
        EXPECT_EQ(m.mi_bowler, 10);
    }
    innings.mc_bowling[7].mi_spellBalls = 12;
    innings.mc_bowling[7].mi_spellRuns = 20;
    g_chosenBowler = 7;
    EXPECT_TRUE(m.setChosenBowler());
    EXPECT_EQ(m.mi_bowler, 7);
    EXPECT_EQ(m.mi_endBowler1, 7);
    EXPECT_EQ(m.mi_endBowler2, 9);
    EXPECT_EQ(innings.mc_bowling[7].mi_spellBalls, 0);
    EXPECT_EQ(innings.mc_bowling[7].mi_spellRuns, 0);
    EXPECT_EQ(innings.mi_bowlersUsed[2], 7);
    g_chosenBowler = 42;   // outside the sheet: slot 0
    EXPECT_TRUE(m.setChosenBowler());
    EXPECT_EQ(m.mi_bowler, 0);
    // A bowler back for another spell is taken too, and listed only once.
    g_chosenBowler = 10;
    EXPECT_TRUE(m.setChosenBowler());
    EXPECT_EQ(m.mi_bowler, 10);
    EXPECT_EQ(m.mi_endBowler1, 10);
    EXPECT_EQ(innings.mi_bowlersUsed[3], 0);
    EXPECT_EQ(innings.mi_bowlersUsed[4], -1);
}

TEST_F(FlowTest, UserFieldingSideWaitsForABowlerDecision)
{
    CMatch& m = *match;
    m.mb_userSide2 = 1;   // the user's side fields first
    m.mb_overByOver = 1;
    m.mb_dayStarted = 1;
    m.mi_bowler = 10;
    m.mi_endBowler1 = 10;
    m.mi_endBowler2 = 9;
    m.mc_innings[0].mi_legalBalls = 48;   // past the fielding restrictions
    m.mc_innings[0].mc_bowling[10].mi_balls = 24;
    m.playToNextStop();
    EXPECT_EQ(m.mi_playState, 609);
    EXPECT_EQ(m.mc_innings[0].mi_legalBalls, 48);   // no ball until he is changed
    m.mi_bowler = 9;
    m.mi_endBowler2 = 9;
    m.mc_side2.mc_players[9].mf_stamina = 30.0f;
    m.mi_playState = 600;
    m.playToNextStop();
    EXPECT_EQ(m.mi_playState, 6093);
    // Rested, he may bowl: the decision clears itself.
    m.mc_side2.mc_players[9].mf_stamina = 90.0f;
    seedRandom(2);
    m.playToNextStop();
    EXPECT_NE(m.mi_playState, 6093);
    EXPECT_FALSE(balls(m.mc_innings[0]).empty());
}

// The pending decision names the end of the bowler due and why he must go:
// 609 and 6091 when he has bowled his overs, 6092 and 6093 when he is tired.
TEST_F(FlowTest, BowlerDecisionStateNamesTheEndAndTheReason)
{
    struct Case {
        bool atEnd1, tired;
        int32_t state;
    };
    const Case cases[] = {{true, false, 609}, {false, false, 6091}, {true, true, 6092}, {false, true, 6093}};
    CMatch& m = *match;
    m.mb_userSide2 = 1;   // the user's side fields first
    m.mb_overByOver = 1;
    m.mb_dayStarted = 1;
    m.mc_innings[0].mi_legalBalls = 48;   // past the fielding restrictions
    m.mi_endBowler1 = 10;
    m.mi_endBowler2 = 9;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.atEnd1 ? "end 1" : "end 2") << (c.tired ? ", tired" : ", bowled out"));
        const int32_t due = c.atEnd1 ? 10 : 9;
        for (int32_t k : {9, 10}) {
            m.mc_innings[0].mc_bowling[k].mi_balls = k == due && !c.tired ? 24 : 0;
            m.mc_side2.mc_players[k].mf_stamina = k == due && c.tired ? 30.0f : 100.0f;
        }
        m.mi_bowler = due;
        m.mi_playState = 600;
        m.playToNextStop();
        EXPECT_EQ(m.mi_playState, c.state);
        EXPECT_EQ(m.mc_innings[0].mi_legalBalls, 48);
    }
}

TEST_F(FlowTest, BowlPlanOutsideTheRestrictionsStopsAUsersMatch)
{
    CMatch& m = *match;
    m.mb_userSide2 = 1;
    m.mb_dayStarted = 1;
    selectFormatTables(kMatchT20i);
    // Find a pace plan allowed in the first powerplay and one that is not.
    const std::vector<CBowlPlan>& table = *g_curBowlPlans[0];
    int32_t allowed = -1;
    int32_t barred = -1;
    for (size_t k = 0; k < table.size(); ++k) {
        if (table[k].mb_firstPowerplayOk && allowed < 0)
            allowed = static_cast<int32_t>(k);
        if (!table[k].mb_firstPowerplayOk && barred < 0)
            barred = static_cast<int32_t>(k);
    }
    ASSERT_GE(allowed, 0);
    ASSERT_GE(barred, 0);
    CMatchPlayer& bowler = m.mc_side2.mc_players[10];
    bowler.mi_bowlPlans[0] = barred;
    bowler.mi_bowlPlans[1] = allowed;
    EXPECT_FALSE(m.isBowlPlanCompliant());
    EXPECT_FALSE(m.canUseBowlPlan(10, 0));
    EXPECT_TRUE(m.canUseBowlPlan(10, 1));
    // Past 30% of the innings every plan may be bowled.
    m.mc_innings[0].mi_legalBalls = 36;
    EXPECT_TRUE(m.isBowlPlanCompliant());
    m.mc_innings[0].mi_legalBalls = 0;

    m.playToNextStop();
    EXPECT_EQ(m.mb_fieldNotCompliant, 1);
    EXPECT_EQ(m.mc_innings[0].mi_legalBalls, 0);
    EXPECT_TRUE(balls(m.mc_innings[0]).empty());
}

TEST_F(FlowTest, ProgressPercent)
{
    CMatch& m = *match;
    m.mc_innings[0].mi_legalBalls = 30;
    EXPECT_FLOAT_EQ(m.getProgressPercent(), 25.0f);
    m.mc_innings[0].mi_overs = 0;   // falls back on the match length
    EXPECT_FLOAT_EQ(m.getProgressPercent(), 25.0f);
    m.mi_type = kMatchFirstClass;
    m.mi_length = 4;
    m.mi_matchDay = 2;
    m.mc_playingConditions.mi_oversInDay = 90;
    m.mi_oversLeftToday = 45;
    EXPECT_FLOAT_EQ(m.getProgressPercent(), 62.5f);
    // Without a length the whole match counts as one day, whatever day it is.
    for (const int32_t length : {0, -1}) {
        m.mi_length = length;
        EXPECT_FLOAT_EQ(m.getProgressPercent(), 50.0f) << "length " << length;
    }
    // No overs in a day counts as one.
    m.mc_playingConditions.mi_oversInDay = 0;
    m.mi_oversLeftToday = 0;
    EXPECT_FLOAT_EQ(m.getProgressPercent(), 100.0f);
}

TEST_F(FlowTest, DeclarationsAskedForByTheScreen)
{
    struct Case {
        const char* name;
        int32_t type;
        int32_t slot;
        bool followOn;
        int32_t totals[4];
        bool allowed;
    };
    const Case cases[] = {
        {"limited overs", kMatchT20i, 0, false, {100, 0, 0, 0}, false},
        {"first innings", kMatchFirstClass, 0, false, {100, 0, 0, 0}, true},
        {"180 behind, follow-on margin 150", kMatchFirstClass, 1, false, {400, 220, 0, 0}, false},
        {"140 behind", kMatchFirstClass, 1, false, {400, 260, 0, 0}, true},
        {"third innings still behind", kMatchFirstClass, 2, false, {200, 400, 150, 0}, false},
        {"third innings ahead", kMatchFirstClass, 2, false, {200, 400, 250, 0}, true},
        {"last innings", kMatchFirstClass, 3, false, {200, 400, 250, 10}, false},
        {"follow-on, last innings", kMatchFirstClass, 2, true, {400, 150, 10, 200}, false},
        {"follow-on, still behind", kMatchFirstClass, 3, true, {400, 150, 0, 200}, false},
        {"follow-on, ahead", kMatchFirstClass, 3, true, {400, 150, 0, 300}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setUpMatch();
        CMatch& m = *match;
        m.mi_type = c.type;
        m.mi_length = c.type == kMatchT20i ? 20 : 4;
        m.mi_followOnMargin = 150;
        m.mi_followOn = c.followOn ? 401 : 0;
        m.mb_userSide1 = 1;
        for (int32_t k = 0; k < 4; ++k)
            setInnings(k, c.totals[k], 3, 300);
        startInnings(c.slot);
        EXPECT_EQ(m.declareInnings(), c.allowed);
        EXPECT_EQ(m.mc_innings[c.slot].mi_closure, c.allowed ? 402 : 0);
        EXPECT_EQ(m.mi_curInnings != c.slot, c.allowed);
    }
}

// ---------------------------------------------------------------------------
// The whole road: the default database, the set-up of a match between two of
// its clubs, and the flow to the end

class DefaultWorldFlowTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = testing::TempDir() + "kestrove_flow_XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back(0);
        ASSERT_NE(nullptr, mkdtemp(buffer.data()));
        m_mirror = buffer.data();
        m_savedGame = g_cricket;
        g_cricket = &m_game;
        copyFieldText(g_basePath, "db/wtt");
        copyFieldText(g_mirrorPath, m_mirror.c_str());
        g_useMirror = 0;
        resetDatabase();
        ASSERT_EQ(kLoadComplete, runLoadSteps());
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

TEST_F(DefaultWorldFlowTest, FriendlyBetweenTwoClubsPlaysToAResult)
{
    ASSERT_GE(db_teams.size(), 2u);
    const CTeam& home = db_teams[0];
    const CTeam& away = db_teams[1];
    seedRandom(606);
    auto* m = new CMatch();
    db_matches.push_back(m);
    m->setUpFromFixture(150, 499, home.mi_homeGround, home.mi_id, away.mi_id, 14, 5, 2013, 0);
    m->selectEleven(home.mi_id, 2, 0);
    m->selectEleven(away.mi_id, 2, 0);
    m->prepareMatchStart();
    ASSERT_EQ(m->mi_state, kStatePlay);
    ASSERT_EQ(m->mb_userSide1 + m->mb_userSide2, 0);

    // The day simulation plays matches without a user side out alone.
    m->mb_stepped = 0;
    int calls = 0;
    while (m->mi_state != kStateMatchOver && calls < kCallCap) {
        m->playToNextStop();
        if (m->mi_state == kStateCloseOfPlay)
            m->mi_state = kStatePlay;
        ++calls;
    }
    ASSERT_EQ(m->mi_state, kStateMatchOver);
    EXPECT_EQ(m->mi_type, kMatchT20i);
    const std::set<int32_t> allowed = {1, 2, 3, 6, 7, 8};
    EXPECT_TRUE(allowed.count(m->mi_result)) << m->mi_result;
    for (int32_t slot = 0; slot < 2; ++slot) {
        const CInnings& innings = m->mc_innings[slot];
        EXPECT_LE(innings.mi_legalBalls, 6 * innings.mi_overs);
        EXPECT_LE(innings.countWicketsFallen(), 10);
        for (const CBowlingRecord& line : innings.mc_bowling)
            EXPECT_LE(line.mi_balls, 6 * m->mc_playingConditions.mi_maxBowlerOvers);
    }
    if (m->mi_result != 3 && m->mi_result != 6) {
        EXPECT_TRUE(m->mi_winner == home.mi_id || m->mi_winner == away.mi_id);
        EXPECT_EQ(m->mi_loser, m->mi_winner == home.mi_id ? away.mi_id : home.mi_id);
    }
}

} // namespace

// Frames passed together while nobody waits to start (a run in progress, a
// ball rolling on, a ball held before the throw, a ball in the air above the
// fielders) end where stepping would meet the next event, so with the
// batsmen's waits stepped the matches come out ball for ball as with every
// frame stepped: a fielder who could touch the ball, a batsman home or the
// ball at the rope inside a pass would change a ball's record.
TEST_F(FlowTest, PassedFramesWithoutAWaitPlayExactlyLikeSteppedFrames)
{
    auto play = [this](bool passTogether, unsigned int seed) {
        g_passQuietFrames = passTogether;
        g_passWaitingFrames = false;
        setUpMatch();
        seedRandom(seed);
        const int calls = playOut();
        g_passQuietFrames = true;
        g_passWaitingFrames = true;
        EXPECT_GT(calls, 0);
        std::vector<int32_t> record;
        for (int32_t slot = 0; slot < 2; ++slot)
            for (const CInningsSummary& s : match->mc_innings[slot].mvo_summaries)
                record.insert(record.end(), std::begin(s.mi_fields), std::end(s.mi_fields));
        return record;
    };
    for (unsigned int seed = 70; seed < 76; ++seed) {
        const std::vector<int32_t> stepped = play(false, seed);
        ASSERT_GT(stepped.size(), 200u * kSummaryFields) << "seed " << seed;
        EXPECT_EQ(stepped, play(true, seed)) << "seed " << seed;
    }
}

// An unwatched match passes frames of steady motion together, and one draw
// picks the frame of the batsmen's start instead of a draw in every frame:
// over many matches the balls come out as stepping every frame makes them.
// The counts of dots, ones, twos, threes, fours, sixes and run-outs of the
// two ways are set against each other in a chi-square with a generous bound
// (seeded, so the figure is fixed); a start chance or a reckoning taken
// wrongly moves the ones, twos and threes far beyond it.
TEST_F(FlowTest, QuietFramesPassedTogetherPlayLikeSteppedFrames)
{
    constexpr int kMatches = 40;
    auto tally = [this](bool passTogether, unsigned int firstSeed) {
        std::vector<double> counts(8, 0.0);
        for (int i = 0; i < kMatches; ++i) {
            g_passQuietFrames = passTogether;
            setUpMatch();
            seedRandom(firstSeed + static_cast<unsigned int>(i));
            EXPECT_GT(playOut(), 0);
            g_passQuietFrames = true;
            for (int32_t slot = 0; slot < 2; ++slot) {
                for (const CBattingRecord& bat : match->mc_innings[slot].mc_batting) {
                    counts[0] += bat.mi_dots;
                    for (int k = 0; k < 6; ++k)
                        if (k != 4)
                            counts[static_cast<size_t>(k + 1)] += bat.mi_strokes[k];
                    if (bat.mi_dismissal == kHowOutRunOut)
                        counts[7] += 1;
                }
            }
        }
        counts.erase(counts.begin() + 5);   // no five is ever run
        return counts;
    };
    const std::vector<double> stepped = tally(false, 1000);
    const std::vector<double> passed = tally(true, 5000);
    double steppedAll = 0.0;
    double passedAll = 0.0;
    for (size_t k = 0; k < stepped.size(); ++k) {
        steppedAll += stepped[k];
        passedAll += passed[k];
    }
    ASSERT_GT(steppedAll, 3000.0);
    double chiSquare = 0.0;
    for (size_t k = 0; k < stepped.size(); ++k) {
        const double both = stepped[k] + passed[k];
        ASSERT_GT(both, 10.0) << "kind " << k;
        const double expectStepped = both * steppedAll / (steppedAll + passedAll);
        const double expectPassed = both * passedAll / (steppedAll + passedAll);
        chiSquare += (stepped[k] - expectStepped) * (stepped[k] - expectStepped) / expectStepped +
                     (passed[k] - expectPassed) * (passed[k] - expectPassed) / expectPassed;
    }
    // Six degrees of freedom: 22.5 is the one-in-a-thousand mark.
    EXPECT_LT(chiSquare, 22.5) << "dots, 1s, 2s, 3s, 4s, 6s, run-outs stepped vs passed";
}
